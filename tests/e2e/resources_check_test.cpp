// The repository's own content passes `leapling --check`: every file the game reads is there,
// parses and has what the game asks of it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

TEST(ResourcesCheck, ShippedContentHasNoErrors) {
    std::string command =
        std::string(LEAPLING_BINARY) + " --check --resources '" LEAPLING_RESOURCES "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_EQ(output.find("error: "), std::string::npos) << output;
    EXPECT_NE(output.find(": 0 errors"), std::string::npos) << output;
}
