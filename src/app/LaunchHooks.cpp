#include "app/LaunchHooks.h"

#include "engine/scene/Scene.h"

engine::Scene* createFirstScene(const LaunchRequest&) { return engine::Scene::create(); }

void levelDidEnterBackground(engine::Node*) {}

std::string levelReportMembers() { return {}; }
