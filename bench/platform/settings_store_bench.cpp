#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/platform/SettingsStore.h"

namespace {

std::filesystem::path freshFolder() {
    auto folder = std::filesystem::temp_directory_path() / ("leapling-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

// A store in a fresh folder under the temp directory, removed afterwards.
class BenchStore {
public:
    BenchStore() : _folder(freshFolder()), _store((_folder / "settings.db").string()) {}
    ~BenchStore() {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    engine::SettingsStore& store() { return _store; }

private:
    std::filesystem::path _folder;
    engine::SettingsStore _store;
};

// One durable commit: what saving the money after a coin costs.
void BM_SettingsWriteInteger(benchmark::State& state) {
    BenchStore bench;
    int value = 0;
    for (auto _ : state) benchmark::DoNotOptimize(bench.store().setIntegerForKey(" player_cash", ++value));
}
BENCHMARK(BM_SettingsWriteInteger)->Unit(benchmark::kMicrosecond);

// A world's star codes, 40 levels of 4 bytes, as the level-end popup writes them.
void BM_SettingsWriteBlob(benchmark::State& state) {
    BenchStore bench;
    engine::Data stars(std::vector<uint8_t>(160, 1));
    for (auto _ : state) benchmark::DoNotOptimize(bench.store().setDataForKey("stars0", stars));
}
BENCHMARK(BM_SettingsWriteBlob)->Unit(benchmark::kMicrosecond);

void BM_SettingsReadInteger(benchmark::State& state) {
    BenchStore bench;
    bench.store().setIntegerForKey(" player_cash", 15);
    for (auto _ : state) benchmark::DoNotOptimize(bench.store().getIntegerForKey(" player_cash"));
}
BENCHMARK(BM_SettingsReadInteger)->Unit(benchmark::kMicrosecond);

}  // namespace
