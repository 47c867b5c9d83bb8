/*
 * Breaks one file in a temporary copy of the fixture, runs the program's check before and after,
 * and compares the two outputs. The run on the unbroken copy has to come first, since its number
 * of problem lines is the baseline for the second. Output is judged by how its lines begin.
 */
#include "e2e/CheckFaults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/RunLeapling.h"
#include "support/TestSupport.h"

namespace {

// Replaces the first occurrence alone, so the text to replace has to be long enough to pick out
// the intended place.
void replaceIn(const std::string& path, const std::string& from, const std::string& to) {
    std::string text = testing_support::readFile(path);
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " not in " << path;
    text.replace(at, from.size(), to);
    testing_support::writeFile(path, text);
}

int linesStartingWith(const std::string& output, const std::string& prefix) {
    int count = 0;
    // A match in the middle of a line is found too, but not counted, as no newline stands before
    // it.
    for (size_t at = output.find(prefix); at != std::string::npos; at = output.find(prefix, at + 1)) {
        if (at == 0 || output[at - 1] == '\n') ++count;
    }
    return count;
}

int problemLines(const std::string& output) {
    return linesStartingWith(output, "error: ") + linesStartingWith(output, "warning: ");
}

testing_support::ProgramResult check(const testing_support::TempDir& resources) {
    return testing_support::runLeapling({"--check", "--resources", resources.path().string()});
}

}  // namespace

void expectOnlyTheFaultsLine(const CheckFault& fault) {
    testing_support::TempDir copy;
    std::filesystem::copy(testing_support::fixture("check/clean"), copy.path(),
                          std::filesystem::copy_options::recursive);
    // Measured against the unbroken copy, so the other checkers' findings do not count.
    const int before = problemLines(check(copy).output);
    replaceIn(copy.file(fault.file), fault.original, fault.broken);
    const testing_support::ProgramResult run = check(copy);
    if (before == 0) EXPECT_EQ(run.exitCode, fault.exitCode) << run.output;
    EXPECT_EQ(linesStartingWith(run.output, fault.line), 1) << run.output;
    // With 2 problem lines before, the broken copy must print 3: a fourth would mean the fault set
    // off a follow-on report.
    EXPECT_EQ(problemLines(run.output), before + 1) << run.output;
}
