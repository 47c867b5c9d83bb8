// Mappings for controllers SDL does not know, from gamecontrollerdb.txt in the data folder.
#include <SDL.h>
#include <gtest/gtest.h>

#include "ControllerInput.h"
#include "support/TestSupport.h"

namespace {

TEST(ControllerMappings, TheDataFoldersFileIsAddedAndItsAbsenceIsNothing) {
    // The controller part of SDL must run before mappings can be looked up; SDL_Quit at the end
    // drops the added ones again.
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    testing_support::TempDir data;
    // The folder is still empty: a missing file counts as 0 mappings added.
    EXPECT_EQ(leapling::loadControllerMappings(data.path().string()), 0);
    const char* guid = "03000000aabb0000ccdd000000000000";
    testing_support::writeFile(data.file("gamecontrollerdb.txt"),
                               "# a pad of our own\n" + std::string(guid) +
                                   ",Leapling Test Pad,a:b0,b:b1,x:b2,y:b3,start:b7,dpleft:h0.8,dpright:h0.2,"
                                   "leftx:a0,lefty:a1,platform:Linux,\n");
    // The comment line does not count, only the mapping.
    EXPECT_EQ(leapling::loadControllerMappings(data.path().string()), 1);
    char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid));
    // SDL allocates the string, hence the SDL_free below; a null one must stop the test before
    // std::string reads it.
    ASSERT_NE(mapping, nullptr);
    EXPECT_NE(std::string(mapping).find("Leapling Test Pad"), std::string::npos);
    SDL_free(mapping);
    SDL_Quit();
}

}  // namespace
