<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="characters" tilewidth="32" tileheight="32" tilecount="32" columns="8" objectalignment="bottomleft">
 <image source="characters.png" width="256" height="128"/>
 <tile id="0" type="player"/>
 <tile id="1" type="crawler"/>
 <tile id="2" type="beetle"/>
 <tile id="3" type="toad"/>
 <tile id="4" type="bat"/>
 <tile id="5" type="boar"/>
 <tile id="6" type="spitter"/>
 <tile id="7" type="thorn"/>
 <tile id="8" type="icegrub"/>
 <tile id="9" type="snowbat"/>
 <tile id="10" type="saw"/>
 <tile id="11" type="spikeball"/>
 <tile id="12" type="crusher"/>
 <tile id="13" type="coin"/>
 <tile id="14" type="heart"/>
 <tile id="15" type="sword"/>
 <tile id="16" type="blaster"/>
 <tile id="17" type="finish"/>
 <tile id="18" type="hint"/>
 <tile id="19" type="mole"/>
 <tile id="20" type="glowbat"/>
 <tile id="21" type="puff"/>
 <tile id="22" type="hawk"/>
 <tile id="23" type="guard"/>
 <tile id="24" type="archer"/>
 <tile id="25" type="warden"/>
</tileset>
