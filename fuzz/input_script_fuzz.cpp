// An input script: whatever parses must format back into a script that parses to the same events.
#include <cstddef>
#include <cstdint>
#include <string>

#include "InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const leapling::ParsedScript first = leapling::parseInputScript(text, "fuzzed.txt");
    // Rejected input is a normal outcome; only accepted scripts have to survive the round trip.
    if (!first.error.empty()) return 0;
    std::string formatted;
    for (const leapling::TimedInputEvent& event : first.events) formatted += leapling::formatScriptLine(event) + "\n";
    const leapling::ParsedScript second = leapling::parseInputScript(formatted, "formatted.txt");
    // The trap ends the process, which is how the fuzzer learns of a failing input. Checking the
    // counts first keeps the loop below within both lists.
    if (!second.error.empty() || second.events.size() != first.events.size()) __builtin_trap();
    for (size_t i = 0; i < first.events.size(); ++i) {
        // Events are compared through their formatted lines, so a difference the format does not
        // write goes unnoticed.
        if (leapling::formatScriptLine(first.events[i]) != leapling::formatScriptLine(second.events[i]))
            __builtin_trap();
    }
    return 0;
}
