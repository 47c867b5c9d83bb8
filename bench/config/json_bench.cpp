// Parsing content JSON through the safe reader: the real configuration file, and the cost of
// refusing a hostile, deeply nested document.
#include <benchmark/benchmark.h>

#include <string>

#include "config/ContentIssues.h"
#include "config/Json.h"
#include "engine/assets/FileUtils.h"

namespace {

// Swallows every reported issue, so that the refusal benchmark does not time or print any
// reporting.
class IgnoreIssues : public ContentIssueReceiver {
public:
    void contentIssue(IssueSeverityEnum, const std::string&, const std::string&,
                      const std::string&) override {}
};

std::string resourceText(const std::string& relative) {
    // A file that cannot be read becomes an empty object, so the benchmark still runs but counts
    // no members.
    return engine::FileUtils::readText(std::string(LEAPLING_RESOURCES) + "/" + relative).value_or("{}");
}

// Parses and visits every member, as the configuration reader does.
void parseAndWalk(benchmark::State& state, const std::string& file) {
    const std::string text = resourceText(file);
    for (auto _ : state) {
        // The document is built anew in each iteration, while the text was read once outside the
        // loop.
        JsonDocument document(file, text);
        int members = 0;
        document.root().forEachMember([&](const std::string&, const JsonNode&) { ++members; });
        benchmark::DoNotOptimize(members);
    }
    // Iterations times file size lets the report show a throughput in bytes per second.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_ParseGameConfig(benchmark::State& state) { parseAndWalk(state, "json/gameconfig.json"); }
BENCHMARK(BM_ParseGameConfig);

void BM_ParseWorlds(benchmark::State& state) { parseAndWalk(state, "json/worlds.json"); }
BENCHMARK(BM_ParseWorlds);

void BM_RefuseDeepNesting(benchmark::State& state) {
    // Nothing but opening brackets: an argument of 200000 asks for that many nested arrays.
    const std::string text(static_cast<size_t>(state.range(0)), '[');
    IgnoreIssues ignore;
    // Declared after the receiver it refers to, so it is destroyed first and never outlives it.
    ScopedContentIssueReceiver scope(ignore);
    for (auto _ : state) {
        JsonDocument document("deep.json", text);
        benchmark::DoNotOptimize(document.isValid());
    }
}
BENCHMARK(BM_RefuseDeepNesting)->Arg(200000);

}  // namespace
