// Loads a text DXF of 200 MB. The yardstick is `gzip -1` on the same file, of whose time loading may take
// half.

#include "bench/figures/Workloads.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/dxf/DxfReader.h"
#include "runtime/system/files/Files.h"
#include "tests/support/Process.h"

#include <benchmark/benchmark.h>

#include <fstream>

namespace sheetwright::bench {
namespace {

constexpr double kFileSize = 200e6;

// Returns the size in bytes, taken from the stream position after the last write.
std::uint64_t writeDrawing(const std::string& path, int entities) {
    std::ofstream file(path);
    mixedEntities(file, entities);
    return static_cast<std::uint64_t>(file.tellp());
}

// Both statics are initialised on the first call, so the two benchmarks share one file, and
// writing it falls outside their timed loops. The folder comes first because the path's
// initialiser writes into it.
const std::string& largeDrawing() {
    static const test::ScratchFolder folder;
    static const std::string path = [] {
        constexpr int kTrialEntities = 20'000;
        const auto trialSize = static_cast<double>(writeDrawing(folder / "trial.dxf", kTrialEntities));
        // The trial gives the bytes per entity. Had its 20,000 entities taken 4 MB, the large file
        // would get 20,000 * 200 / 4 = 1,000,000.
        writeDrawing(folder / "large.dxf", static_cast<int>(kTrialEntities * kFileSize / trialSize));
        return folder / "large.dxf";
    }();
    return path;
}

void load(benchmark::State& state) {
    const std::string& path = largeDrawing();
    for (auto _ : state) {
        auto database = std::make_unique<AcDbDatabase>();
        dxf::read(path, *database);
        // Counting the objects, looking up the size and destroying the database stay out of the
        // measured time.
        state.PauseTiming();
        state.counters["objects"] = static_cast<double>(database->approxNumObjects());
        state.counters["bytes"] = static_cast<double>(fileInfo(path)->size);
        database.reset();
        state.ResumeTiming();
    }
}

void gzipFastest(benchmark::State& state) {
    const std::string& path = largeDrawing();
    for (auto _ : state)
        if (test::runCommand({"sh", "-c", "gzip -1 < \"$0\" > /dev/null", path}).status != 0)
            state.SkipWithError("gzip failed");
}

// Wall time, because gzip works in a child process, whose CPU time does not count as this one's.
BENCHMARK(load)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(gzipFastest)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

} // namespace sheetwright::bench
