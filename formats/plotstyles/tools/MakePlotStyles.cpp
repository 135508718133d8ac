// Writes the plot style tables that come with the program, under the names by which drawings ask for them.
// Usage: make-plot-styles FOLDER

#include "formats/plotstyles/CompressedText.h"
#include "formats/plotstyles/PlotStyleEntry.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

namespace sheetwright::plotstyles {
namespace {

/// What the pens of a table do to colours. Everything else stays the object's.
struct Ink {
    std::uint32_t color = PlotStyleEntry::kObjectColor;
    bool grayscale = false;
};

struct Table {
    std::string_view fileName;
    Ink ink;
};

// The low three bytes are black; tinted drops the top one when the colour is plotted.
constexpr Ink kBlack{.color = 0xC2000000};
constexpr Ink kGray{.grayscale = true};
constexpr Table kTables[] = {{"monochrome.ctb", kBlack},
                             {"monochrome.stb", kBlack},
                             {"grayscale.ctb", kGray},
                             {"grayscale.stb", kGray},
                             {"acad.ctb", Ink{}}};

// Writes one style in the form that parsePlotStyleText reads: strings open with a quote and run to
// the end of the line, so the closing brace has a line of its own. The colour goes out signed,
// which makes kObjectColor -1006632961, and isGrayscale accepts policy 3 but not 1.
std::string styleText(int index, std::string_view name, Ink ink) {
    return fmt::format(" {0}{{\n  name=\"{1}\n  localized_name=\"{1}\n  color={2}\n  color_policy={3}\n"
                       "  screen=100\n  linetype={4}\n  lineweight=0\n  fill_style={5}\n  end_style={6}\n"
                       "  join_style={7}\n }}\n",
                       index, name, static_cast<std::int32_t>(ink.color), ink.grayscale ? 3 : 1,
                       PlotStyleEntry::kObjectLinetype, static_cast<int>(PlotStyleFill::Object),
                       static_cast<int>(PlotStyleEnd::Object), static_cast<int>(PlotStyleJoin::Object));
}

std::string tableFile(const Table& table) {
    const bool named = table.fileName.ends_with(".stb");
    std::string styles;
    if (named) {
        styles = styleText(0, "Normal", table.ink) + styleText(1, "Style 1", table.ink);
    } else {
        // Entry 0 belongs to colour 1, which is why styleOfColor subtracts 1.
        for (int color = 1; color <= 255; ++color)
            styles += styleText(color - 1, fmt::format("Color_{}", color), table.ink);
    }
    return compressedTextFile(named ? "STB" : "CTB", "plot_style{\n" + styles + "}\n");
}

bool writeTables(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const Table& table : kTables) {
        // Binary mode keeps the compressed bytes from newline translation.
        std::ofstream file(folder / table.fileName, std::ios::binary);
        // Flushed before the test, so that a failure to write buffered bytes shows up here. The
        // first failure ends the run and leaves the earlier files in place.
        if (!(file << tableFile(table)).flush())
            return false;
    }
    return true;
}

} // namespace
} // namespace sheetwright::plotstyles

// Exits with 0 only when exactly one folder is given and every table was written.
int main(int argc, char** argv) {
    return argc == 2 && sheetwright::plotstyles::writeTables(argv[1]) ? 0 : 1;
}
