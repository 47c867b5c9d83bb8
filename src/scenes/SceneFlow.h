#pragma once

// The ways from one scene to the next. They are declared where the popups see them, since the
// popups lead out of a level too; the menus define them.
#include "popups/SceneExits.h"
