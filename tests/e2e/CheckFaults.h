#pragma once

#include <ostream>

// One fault put into a copy of the clean check fixture (tests/fixtures/check/clean), and the one
// line `leapling --check` must print for it.
struct CheckFault {
    const char* name;
    const char* file;      // relative to the resources folder
    const char* original;  // text replaced in that file
    const char* broken;
    const char* line;  // the start of the line the check must print
    int exitCode;
};

// Test names and failure messages show the case by its name.
inline void PrintTo(const CheckFault& fault, std::ostream* out) { *out << fault.name; }

// Breaks the copy as the fault says and expects exactly its line on top of what the unbroken copy
// reports, and the fault's exit code when the unbroken copy is clean.
void expectOnlyTheFaultsLine(const CheckFault& fault);
