// Times the real program on generated drawings. Every figure is a ratio to a floor that is measured
// in the same run, so that it says something about the program and little about the machine.
//
//     figures [WORD]              the figures whose name holds the word
//     figures --write FOLDER      only writes the largest drawings, for a profiler or a comparison

#include "bench/figures/Workloads.h"
#include "tests/support/Images.h"
#include "tests/support/Process.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

namespace sheetwright::bench {
namespace {

using namespace test;

constexpr double kMegabyte = 1e6;

// Memory and sizes are in bytes. The seconds start far above any real run, so that std::min
// accepts the first one. costOf leaves both sizes at zero, and GeneratedDrawing::convert fills
// them in.
struct Cost {
    double seconds = 1e9;
    double peakMemory = 0;
    double inputSize = 0;
    double outputSize = 0;
};

/// The best of several runs, which is the one that the rest of the machine disturbed least.
Cost costOf(const Arguments& command, int runs = 3) {
    Cost cost;
    while (runs-- > 0) {
        const auto start = std::chrono::steady_clock::now();
        const Outcome outcome = runCommand(command);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        // One failed run ends the whole measurement, so that no figure rests on a command that
        // stopped early.
        if (outcome.status != 0)
            throw std::runtime_error(command.front() + " failed: " + outcome.errors);
        // Keeps the least time so far, but the memory of the latest run.
        cost = {std::min(cost.seconds, elapsed.count()), outcome.peakMemory};
    }
    return cost;
}

/// In a process of its own, because the peak memory of this one is handed down to those that it measures.
void writeFile(const std::string& path, Workload workload, int size) {
    // The child writes the file and ends, and the parent waits for it. The memory that a workload
    // needs to build its drawing is therefore never part of the parent's own peak.
    const pid_t writer = fork();
    if (writer == 0) {
        std::ofstream file(path, std::ios::binary);
        workload(file, size);
        // _exit runs no destructors and no exit handlers, so the child leaves alone what it
        // inherited from the parent, such as scratch folders. For the same reason the file has to
        // be flushed by hand, and the result of that flush becomes the exit status.
        _exit(file.flush() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    // The status is zero only after a normal exit with code 0, so a child that was killed by a
    // signal counts as a failure too.
    if (int status = 0; writer < 0 || waitpid(writer, &status, 0) < 0 || status != 0)
        throw std::runtime_error("cannot write " + path);
}

// A drawing that is written on construction into a scratch folder of its own. Several costs can be
// taken from the same file, and the folder lives as long as the object.
class GeneratedDrawing {
public:
    GeneratedDrawing(Workload workload, int size) { writeFile(input_, workload, size); }

    Cost convert(const Arguments& options = {}, int runs = 3) const {
        const std::string output = folder_ / "drawing.pdf";
        Cost cost = costOf(Arguments{builtProgram(), "convert", input_, "-o", output} + options, runs);
        // Read after the runs, when the output exists. All runs write to the same path, so this is
        // the size of the last one.
        cost.inputSize = static_cast<double>(std::filesystem::file_size(input_));
        cost.outputSize = static_cast<double>(std::filesystem::file_size(output));
        return cost;
    }

    // Without --keep the first run would remove the input, which the later runs and convert still
    // need. Without --force the second run would stop at the compressed file that the first left
    // behind.
    Cost gzip() const { return costOf({"gzip", "-1", "--keep", "--force", input_}); }

private:
    // Has to be declared before the path, whose initialiser uses it. Both are ready when the
    // constructor's body writes the file.
    ScratchFolder folder_;
    std::string input_ = folder_ / "drawing.dxf";
};

// A goal is an upper bound and counts as met when the figure equals it. A missed one is only
// printed: it neither throws nor changes the exit status of the program.
void report(std::string_view name, double figure, double goal, std::string_view detail) {
    fmt::print("{:<52} {:>6.2f}  (goal {:>4})  {:<7} {}\n", name, figure, goal,
               figure <= goal ? "met" : "MISSED", detail);
    // Into a pipe or a file, stdout is buffered in full. Flushing shows each figure as soon as it
    // is known, which may be long before the next.
    std::fflush(stdout);
}

// A cost of 1.2 s over a floor of 1.0 s prints 1.20, which misses a goal of 1.
void reportTimes(std::string_view name, const Cost& cost, const Cost& floor, double goal) {
    report(name, cost.seconds / floor.seconds, goal,
           fmt::format("{:.3f} s / {:.3f} s", cost.seconds, floor.seconds));
}

void measureMixed() {
    const GeneratedDrawing small(mixedEntities, 100'000);
    const Cost smallCost = small.convert();
    reportTimes("100,000 entities / gzip -1", smallCost, small.gzip(), 1);
    report("output of 100,000 entities in MB", smallCost.outputSize / kMegabyte, 9,
           fmt::format("from {:.1f} MB", smallCost.inputSize / kMegabyte));

    const GeneratedDrawing large(mixedEntities, 1'000'000);
    const Cost cost = large.convert();
    reportTimes("1,000,000 entities / gzip -1", cost, large.gzip(), 1);
    report("memory for 1,000,000 entities / input", cost.peakMemory / cost.inputSize, 2.5,
           fmt::format("{:.0f} MB / {:.0f} MB", cost.peakMemory / kMegabyte, cost.inputSize / kMegabyte));
    // The small drawing's cost serves a second time, now as the floor. Strictly linear growth
    // would give 10, so the goal of 12 leaves a fifth for what grows faster.
    reportTimes("ten times the entities", cost, smallCost, 12);
}

// Both workloads place their labels with equally seeded dice, so the word in the label is what
// differs between them.
void measureScripts() {
    const Cost latin = GeneratedDrawing(latinLabels, 100'000).convert();
    reportTimes("100,000 Arabic labels / Latin ones", GeneratedDrawing(arabicLabels, 100'000).convert(),
                latin, 3);
}

// The entities are the same on both sides, because both workloads make them with the same calls on
// equally seeded dice. What is compared is the detour through the block.
void measureBlock() {
    reportTimes("100,000 entities in a block / in the model",
                GeneratedDrawing(mixedEntitiesInABlock, 100'000).convert(),
                GeneratedDrawing(mixedEntities, 100'000).convert(), 1.5);
}

void measureNotes() {
    const GeneratedDrawing notes(manyNotes, 100'000);
    const Cost cost = notes.convert();
    reportTimes("100,000 stroked notes / gzip -1", cost, notes.gzip(), 4);
    report("output of 100,000 stroked notes in MB", cost.outputSize / kMegabyte, 25,
           fmt::format("{:.0f} MB of memory", cost.peakMemory / kMegabyte));
}

// Returns the measurement without running it, so that the table in measure() can be built before
// any drawing is written. The arguments are captured by value because they are used after this
// call has returned. With a size of 2,000 it compares 20,000 things to 2,000. Work that grew with
// the square would come near 100 and miss the goal of 12 by far.
std::function<void()> growth(const char* things, Workload workload, int size) {
    return [=] {
        reportTimes(fmt::format("ten times the {}", things), GeneratedDrawing(workload, 10 * size).convert(),
                    GeneratedDrawing(workload, size).convert(), 12);
    };
}

// Plain seconds with no floor beneath them, so this figure does depend on the machine.
void measureIslands() {
    const Cost cost = GeneratedDrawing(hatchOfManyIslands, 80'000).convert();
    report("seconds for a hatch of 80,000 islands", cost.seconds, 1,
           fmt::format("{:.0f} MB of memory", cost.peakMemory / kMegabyte));
}

void measureViewports() {
    // Both sheets lie over the same million entities, so the ratio shows what further viewports
    // cost. Two runs instead of three, as each has to load that million.
    const auto sheetWith = [](int count) {
        return GeneratedDrawing(viewportsOntoAMillion, count).convert({"--layout", "Sheet"}, 2);
    };
    reportTimes("200 viewports / one, onto 1,000,000 entities", sheetWith(200), sheetWith(1), 3);
}

void measureImage() {
    constexpr int kSide = 10'000;
    // Three bytes for each pixel: 3 * 10,000 * 10,000 is 300 MB, so the goal of 2 allows a peak of
    // 600 MB.
    constexpr double kDecodedSize = 3.0 * kSide * kSide;
    const ScratchFolder folder;
    const std::string photograph = folder / "photograph.tif";
    writeFile(photograph, aerialPhotograph, kSide);
    const std::string drawing =
        folder.write("drawing.dxf", drawingWithImage(photograph).add(image(photograph)).dxf());
    // A single run, as the figure is about memory and the time is only printed beside it.
    const Cost cost = costOf({builtProgram(), "convert", drawing, "-o", folder / "drawing.pdf"}, 1);
    report("memory for 100 megapixels / decoded size", cost.peakMemory / kDecodedSize, 2,
           fmt::format("{:.0f} MB, in {:.1f} s, to a PDF of {:.0f} MB", cost.peakMemory / kMegabyte,
                       cost.seconds,
                       static_cast<double>(std::filesystem::file_size(folder / "drawing.pdf")) / kMegabyte));
}

/// What the image adds to the PDF, beside the page that holds it: no more than the file and the few bytes of
/// the image's dictionary.
void measurePhotograph() {
    constexpr int kSide = 6'000;
    const ScratchFolder folder;
    const std::string tiff = folder / "photograph.tif";
    writeFile(tiff, aerialPhotograph, kSide);
    const std::string pixels = contentOf(tiff);
    // The rows are the last thing in the TIFF, so its final 3 * 6,000 * 6,000 = 108,000,000 bytes
    // are the bare pixels, however long the header is.
    const std::string photograph = folder.write(
        "photograph.jpg",
        jpegFile(kSide, kSide, std::string_view(pixels).substr(pixels.size() - 3ul * kSide * kSide)));
    // Each call overwrites the drawing and the PDF of the call before, so the size is read before
    // returning.
    const auto pdfSize = [&](const Drawing& drawing) {
        const std::string pdf = folder / "drawing.pdf";
        costOf({builtProgram(), "convert", folder.write("drawing.dxf", drawing.dxf()), "-o", pdf}, 1);
        return static_cast<double>(std::filesystem::file_size(pdf));
    };
    // The second drawing has a line in place of the image, so the subtraction removes the page and
    // whatever else the two PDFs share.
    const double added = pdfSize(drawingWithImage(photograph).add(image(photograph))) -
                         pdfSize(drawingWithImage(photograph).add(line({-40, -40}, {40, 40})));
    const auto fileSize = static_cast<double>(std::filesystem::file_size(photograph));
    // For a photograph of 10 MB, the goal leaves 10 KB for everything beside the file's own bytes.
    report("PDF of a JPEG photograph / its file", added / fileSize, 1.001,
           fmt::format("{:.2f} MB / {:.2f} MB", added / kMegabyte, fileSize / kMegabyte));
}

void measureStartUp() {
    // Both commands are short, so a small disturbance weighs heavily. More runs make an
    // undisturbed one likelier.
    constexpr int kRuns = 30;
    reportTimes("one line / qpdf --version", GeneratedDrawing(oneLine, 1).convert({}, kRuns),
                costOf({"qpdf", "--version"}, kRuns), 4);
}

void measurePlotRoute() {
    const GeneratedDrawing drawing(mixedEntities, 100'000);
    reportTimes("plot route / vector route, 100,000 entities", drawing.convert({"--method", "plot"}),
                drawing.convert(), 10);
}

/// With room for so few open files, one that is left open for each drawing fails the run.
Cost costOfBatch(int count, bool combined) {
    // The drawings are written anew for each call and vanish with the folder. Each links to the
    // next number, so the last one, 99.dxf out of 100, links to a file that is not there.
    const ScratchFolder folder;
    for (int number = 0; number < count; ++number)
        writeFile(folder / fmt::format("{}.dxf", number), numberedDrawing, number);
    return costOf({"prlimit", "--nofile=20", builtProgram(), "batch", folder.path(),
                   combined ? "--combine" : "-o", folder / "out"},
                  2);
}

/// A quarter of what one core took for them, so that the goal needs several.
constexpr double kSecondsForTwoThousandDrawings = 17.0 / 4;

void measureBatch() {
    const Cost large = costOfBatch(2'000, false);
    report("seconds for a batch of 2,000 drawings", large.seconds, kSecondsForTwoThousandDrawings,
           fmt::format("{:.0f} MB of memory", large.peakMemory / kMegabyte));
    // Each way of writing the batch is compared with itself at a tenth of the size, so the two do
    // not serve as floors for each other.
    for (const bool combined : {false, true}) {
        const std::string name = fmt::format("1,000 drawings / 100{}", combined ? ", combined" : "");
        const Cost few = costOfBatch(100, combined);
        const Cost many = costOfBatch(1'000, combined);
        reportTimes(name, many, few, 12);
        // What stays of each drawing is its entry in the link table, and in the collection.
        report("KB of memory for each further drawing", (many.peakMemory - few.peakMemory) / 900 / 1e3, 12,
               fmt::format("{:.0f} MB / {:.0f} MB", many.peakMemory / kMegabyte, few.peakMemory / kMegabyte));
    }
}

// Runs, in the order of the table, the measurements whose key contains the word. The keys are
// matched, not the names that get printed: "at" picks "hatch" and "batch". An empty word is found
// in every key and runs them all, and a word found in none prints nothing.
void measure(std::string_view word) {
    const std::pair<std::string_view, std::function<void()>> figures[] = {
        {"mixed", measureMixed},
        {"block", measureBlock},
        {"notes", measureNotes},
        {"scripts", measureScripts},
        {"layers", growth("layers", manyLayers, 2'000)},
        {"texts", growth("texts", manyTexts, 10'000)},
        {"references", growth("references of distinct scales", referencesOfDistinctScales, 5'000)},
        {"polyline", growth("vertices of a dashed polyline", longDashedPolyline, 20'000)},
        {"hatch", growth("edges of a hatch", hatchOfManyEdges, 20'000)},
        {"islands", measureIslands},
        {"viewports", measureViewports},
        {"batch", measureBatch},
        {"image", measureImage},
        {"photograph", measurePhotograph},
        {"start-up", measureStartUp},
        {"plot", measurePlotRoute}};
    for (const auto& [name, measureFigure] : figures)
        if (name.find(word) != std::string_view::npos)
            measureFigure();
}

} // namespace
} // namespace sheetwright::bench

// The try block spans the whole function, so a failed command or an unwritable file ends the
// program with its message and status 1.
int main(int argumentCount, char** arguments) try {
    using namespace sheetwright::bench;
    // The folder has to exist already, because the first drawings go straight into it.
    if (argumentCount == 3 && std::string_view(arguments[1]) == "--write") {
        const auto write = [&](const char* name, Workload workload, int size) {
            // The size is part of the name, which keeps the two mixed drawings apart:
            // mixed-100000.dxf and mixed-1000000.dxf.
            writeFile(fmt::format("{}/{}-{}.dxf", arguments[2], name, size), workload, size);
        };
        write("mixed", mixedEntities, 100'000);
        write("mixed", mixedEntities, 1'000'000);
        write("notes", manyNotes, 100'000);
        write("latin", latinLabels, 100'000);
        write("arabic", arabicLabels, 100'000);
        write("islands", hatchOfManyIslands, 80'000);
        const std::string batch = fmt::format("{}/batch", arguments[2]);
        // The batch gets a folder to itself, since its drawings are named by number alone and link
        // to each other by those names.
        std::filesystem::create_directories(batch);
        for (int number = 0; number < 2'000; ++number)
            writeFile(fmt::format("{}/{}.dxf", batch, number), numberedDrawing, number);
    } else
        measure(argumentCount > 1 ? arguments[1] : "");
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
