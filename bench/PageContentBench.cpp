// A million separate lines in twenty alternating colours, from the first element to the saved file. The
// yardstick is what zlib's level 6, which is gzip's, takes only to compress the same operators.

#include "module/platform/folium/FoliumSession.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/platform/folium/PdfObjects.h"
#include "runtime/system/files/TempFolder.h"
#include "tests/support/InstallFolium.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <array>
#include <random>

namespace sheetwright {

namespace {

constexpr int kLines = 1'000'000;
constexpr int kColors = 20;

// The random generator keeps its default seed, so every call draws the same lines. The caller owns
// the document through the returned holder.
DocumentHolder drawLines() {
    test::installFolium();
    OpenFoliumSession();
    DocumentHolder document(DocTree.newDoc());
    folium::Page* page = DocTree.createPage(document.get(), folium::kAfterLastPage, {0, 0, 1200, 1200});
    const folium::Ref<folium::Content> content = PageBody.acquireContent(page);

    folium::GraphicsState state = PageScan.defaultGState();
    state.stroke.space = PageCraft.newColorSpaceByName("DeviceRGB"_atom);
    std::minstd_rand random;
    // Fixed-point numbers from 0 to just under 1200, the side of the page.
    const auto coordinate = [&] { return static_cast<folium::Fixed>(random() % (1200 * folium::kFixedOne)); };
    for (int i = 0; i < kLines; ++i) {
        state.stroke.components[0] = i % kColors * folium::kFixedOne / kColors;
        // The elements of a braced list are evaluated from left to right, so the random numbers
        // land in a fixed order.
        const std::array<folium::PathWord, 6> line{folium::kMoveTo, coordinate(), coordinate(),
                                                   folium::kLineTo, coordinate(), coordinate()};
        const folium::Ref<folium::Element> path = PageCraft.newPath();
        PageCraft.setPathData(path, line);
        PageCraft.setGState(path, state);
        PageCraft.setPaintOp(path, folium::PaintOp::Stroke);
        PageCraft.contentAddElem(content, folium::kAtEnd, path);
    }
    PageBody.setContent(page);
    PageBody.releaseContent(page);
    return document;
}

void writeAMillionLines(benchmark::State& state) {
    const TempFile output(u"bench");
    for (auto _ : state) {
        // Building, saving and destroying the document are all timed, and every pass saves to the
        // same path.
        const DocumentHolder document = drawLines();
        DocTree.saveDocEx(document.get(), {.path = WidePathToFoliumPath(output.path())});
    }
}

void onlyCompressThemWithZlib(benchmark::State& state) {
    // Built before the timed loop, which is left with nothing but the compression.
    const DocumentHolder document = drawLines();
    const folium::Object streams =
        DictGet(DocTree.pageDict(DocTree.acquirePage(document.get(), 0)), "Contents");
    std::string operators;
    for (int i = 0; i < ObjLayer.arrayLength(streams); ++i)
        operators += ObjLayer.streamData(ObjLayer.arrayGet(streams, i));

    // Room for the worst case, so that no pass can run out of it.
    std::vector<Bytef> compressed(compressBound(operators.size()));
    for (auto _ : state) {
        // compress2 reads the capacity from here and puts the compressed length in its place, so
        // it is set anew for each pass.
        uLongf size = compressed.size();
        compress2(compressed.data(), &size, reinterpret_cast<const Bytef*>(operators.data()),
                  operators.size(), 6);
    }
}

// The process's CPU time includes that of all its threads.
BENCHMARK(writeAMillionLines)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(onlyCompressThemWithZlib)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

} // namespace sheetwright
