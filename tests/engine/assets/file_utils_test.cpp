/*
 * Checks how file names are turned into full paths and how files are read, using real files
 * written to a temporary directory. Lookups depend on two lists held by the FileUtils singleton,
 * the search paths and the resolution directories, so the fixture resets it before and after each
 * test. Failures come back as empty strings, null data or a reason text.
 */
#include <gtest/gtest.h>

#include "engine/assets/FileUtils.h"
#include "support/TestSupport.h"

namespace {

using engine::FileUtils;
using testing_support::TempDir;
using testing_support::writeFile;

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override { files.reset(); }
    void TearDown() override { files.reset(); }

    FileUtils& files = FileUtils::getInstance();
    TempDir dir;
};

// Every search path tries the plain name first, then each resolution directory, before the
// next search path is tried.
TEST_F(FileUtilsTest, ResolutionOrderIsPlainPathThenFolderWithinEachSearchPath) {
    const std::string a = dir.file("a/"), b = dir.file("b/");
    // both.png exists plain and in the resolution folder of a, so the plain one must win.
    // only-b.png is missing from a altogether, and folder.png exists only in the resolution folder
    // of b, the last place tried.
    for (const char* file : {"a/img/medium/sheet.plist", "a/img/medium/both.png", "a/both.png",
                             "b/only-b.png", "b/img/medium/only-b.png", "b/img/medium/folder.png"})
        writeFile(dir.file(file), "x");
    files.setSearchPaths({dir.file("a"), dir.file("b")});
    files.addSearchResolutionsOrder("img/medium");

    struct Case {
        const char* name;
        std::string expected;
    } cases[] = {
        {"sheet.plist", a + "img/medium/sheet.plist"},
        {"both.png", a + "both.png"},
        {"only-b.png", b + "only-b.png"},
        {"folder.png", b + "img/medium/folder.png"},
        {"missing.png", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(files.fullPathForFilename(c.name), c.expected) << c.name;
    // The empty entry stands for the plain path and stays first; the added folder gains its
    // trailing slash.
    EXPECT_EQ(files.getSearchResolutionsOrder(), (std::vector<std::string>{"", "img/medium/"}));
}

TEST_F(FileUtilsTest, AbsolutePathsAndDirectories) {
    writeFile(dir.file("here.txt"), "hello");
    EXPECT_EQ(files.fullPathForFilename(dir.file("here.txt")), dir.file("here.txt"));
    EXPECT_EQ(files.fullPathForFilename(dir.file("gone.txt")), "");
    // A folder is not a file, even when the name matches.
    files.setSearchPaths({dir.path().string()});
    writeFile(dir.file("sub/inner.txt"), "x");
    EXPECT_FALSE(files.isFileExist("sub"));
    EXPECT_TRUE(files.isFileExist("sub/inner.txt"));
}

TEST_F(FileUtilsTest, ReadsWholeFilesUpToTheSizeCap) {
    // The length is passed because the second byte is zero and would end the string at "a". The CR
    // LF pair would show up any newline translation on reading.
    const std::string binary("a\0b\r\nc", 6);
    writeFile(dir.file("data.bin"), binary);
    files.setSearchPaths({dir.path().string()});
    EXPECT_EQ(files.getStringFromFile("data.bin"), binary);
    EXPECT_EQ(files.getDataFromFile("data.bin").bytes(), std::vector<uint8_t>(binary.begin(), binary.end()));
    // The cap is inclusive: six bytes pass a cap of 6, and a cap of 5 gives nothing at all rather
    // than the first five bytes.
    EXPECT_EQ(files.getStringFromFile("data.bin", 6), binary);
    EXPECT_EQ(files.getStringFromFile("data.bin", 5), "");
    EXPECT_TRUE(files.getDataFromFile("data.bin", 5).isNull());
    EXPECT_EQ(files.getStringFromFile("none.bin"), "");

    std::string why;
    // readText gives a reason, which tells a file over the cap from one that is absent;
    // getStringFromFile returns an empty string for both.
    EXPECT_FALSE(FileUtils::readText(dir.file("data.bin"), 5, &why));
    EXPECT_NE(why.find("larger"), std::string::npos) << why;
    EXPECT_FALSE(FileUtils::readText(dir.file("none.bin"), 5, &why));
    EXPECT_EQ(why, "not found");
}

TEST_F(FileUtilsTest, ListsKeepOneEntryPerFolderAndResetRestoresDefaults) {
    // With and without the slash this is one folder, so the second call adds nothing. The true
    // flag then puts "first" ahead of it.
    files.addSearchPath("res");
    files.addSearchPath("res/");
    files.addSearchPath("first", true);
    EXPECT_EQ(files.getSearchPaths(), (std::vector<std::string>{"first/", "res/"}));
    files.addSearchResolutionsOrder("img/large/");
    files.addSearchResolutionsOrder("img/large");
    EXPECT_EQ(files.getSearchResolutionsOrder(), (std::vector<std::string>{"", "img/large/"}));
    files.reset();
    EXPECT_TRUE(files.getSearchPaths().empty());
    // Reset keeps the empty entry, without which plain names would not be tried.
    EXPECT_EQ(files.getSearchResolutionsOrder(), std::vector<std::string>{""});
}

TEST(FileUtilsPaths, DirectoryOfKeepsTheTrailingSlash) {
    EXPECT_EQ(FileUtils::directoryOf("a/b/c.png"), "a/b/");
    // A file in the root keeps "/", which tells it apart from a bare name with no directory.
    EXPECT_EQ(FileUtils::directoryOf("/c.png"), "/");
    EXPECT_EQ(FileUtils::directoryOf("c.png"), "");
}

}  // namespace
