// Records written by another version of the catalogue: shorter ones fill what they cover, longer
// ones copy only what fits.
#include <gtest/gtest.h>

#include <functional>

#include "game/progress/ProgressFixture.h"
#include "progress/Gamedata.h"

namespace {

// One stored record and its outcome: the bytes are put under the key before loading, then expect
// looks at the loaded Gamedata. The name also becomes part of the test's name.
struct RecordCase {
    const char* name;
    const char* key;
    std::vector<uint8_t> bytes;
    std::function<void(Gamedata&)> expect;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in messages
// instead of dumping the struct's bytes.
void PrintTo(const RecordCase& c, std::ostream* out) { *out << c.name; }

// Each value is a 32-bit 1 with its low byte first, so ones(2) is eight bytes and ones(7) is 28.
std::vector<uint8_t> ones(int count) {
    std::vector<uint8_t> bytes;
    for (int i = 0; i < count; ++i) bytes.insert(bytes.end(), {1, 0, 0, 0});
    return bytes;
}

const RecordCase CASES[] = {
    {"EightBytesSetTwoLevels", "unlocked_level1", ones(2),
     [](Gamedata& data) {
         // Two values cover levels 0 and 1; the levels after them keep their locked default.
         EXPECT_TRUE(data.isLevelUnlocked(1, 0));
         EXPECT_TRUE(data.isLevelUnlocked(1, 1));
         EXPECT_FALSE(data.isLevelUnlocked(1, 2));
         EXPECT_FALSE(data.isLevelUnlocked(1, 4));
     }},
    {"SixBytesCopyOneValue",
     "unlocked_level1",
     {7, 0, 0, 0, 1, 0},
     [](Gamedata& data) {
         EXPECT_FALSE(data.isLevelUnlocked(1, 0));  // 7 is not 1
         EXPECT_FALSE(data.isLevelUnlocked(1, 1));
         // Six bytes hold one whole value and half of another. The 7 replaces the default 1 of the
         // first level just as it was stored, and the half value is dropped.
         EXPECT_EQ(data.getUnlockedLevels().at(1)[0], 7);
     }},
    {"ThreeBytesCopyNothing",
     "unlocked_level1",
     {9, 9, 9},
     [](Gamedata& data) {
         // Three bytes are less than one value, so nothing is copied and the default stays, with
         // the first level open.
         EXPECT_TRUE(data.isLevelUnlocked(1, 0));
         EXPECT_EQ(data.getUnlockedLevels().at(1), (std::vector<int32_t>{1, 0, 0, 0, 0}));
     }},
    {"LongerLevelRecordCopiesWhatFits", "unlocked_level0", ones(7),
     [](Gamedata& data) {
         // This world has four levels, so three of the seven stored values find no place and the
         // list keeps its length.
         EXPECT_EQ(data.getUnlockedLevels().at(0), (std::vector<int32_t>{1, 1, 1, 1}));
         EXPECT_FALSE(data.isLevelUnlocked(0, 4));
     }},
    {"LongerStarRecordCopiesWhatFits",
     "stars0",
     {111, 0, 0, 0, 11, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 111, 0, 0, 0},
     [](Gamedata& data) {
         // Five values for four levels: the last 111 is left out and does not lengthen the list.
         EXPECT_EQ(data.getStarMap().at(0), (std::vector<int32_t>{111, 11, 1, 0}));
     }},
    {"LongerWorldRecordCopiesWhatFits", "unlocked_world", ones(5),
     [](Gamedata& data) {
         EXPECT_EQ(data.getUnlockedWorlds(), (std::vector<int32_t>{1, 1, 1}));
         EXPECT_FALSE(data.isWorldUnlocked(3));
     }},
    {"NegativeValuesAreSignedLittleEndian",
     "stars2",
     {0xFF, 0xFF, 0xFF, 0xFF, 0x34, 0x12, 0, 0},
     [](Gamedata& data) {
         // Four 0xFF bytes are -1 as a signed 32-bit value. 0x34, 0x12, 0, 0 reads as 0x34 + 0x12
         // * 256 = 0x1234, so a reader that takes the high byte first fails here.
         EXPECT_EQ(data.getStarMap().at(2)[0], -1);
         EXPECT_EQ(data.getStarMap().at(2)[1], 0x1234);
     }},
};

class StoredRecord : public ProgressTest, public testing::WithParamInterface<RecordCase> {};

}  // namespace

TEST_P(StoredRecord, LoadsAsExpected) {
    // The record has to be in the store before loadData runs, since that call copies it into
    // memory.
    store().setDataForKey(GetParam().key, blob(GetParam().bytes));
    Gamedata& data = Gamedata::getInstance();
    data.loadData();
    GetParam().expect(data);
}

// GoogleTest accepts only letters, digits and underscores in these names and needs each one to be
// different, so a new case needs a name of that kind.
INSTANTIATE_TEST_SUITE_P(Cases, StoredRecord, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<RecordCase>& info) {
                             return std::string(info.param.name);
                         });
