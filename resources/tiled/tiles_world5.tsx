<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="tiles_world5" tilewidth="32" tileheight="32" tilecount="40" columns="8">
 <image source="../img/small/tiles_world5.png" width="256" height="160"/>
</tileset>
