/*
 * Generates the drawings, and one image, that the timings run on. Apart from the single line and
 * the photograph, a workload starts from sheet(), which declares the page, the layers and the
 * blocks that the entities then refer to by name. The entities either come from a callback that
 * Drawing::write is given along with their count, or are collected first and added to the drawing.
 * Randomness comes from a Dice that is made afresh in the call with a fixed seed, so workloads
 * that draw in the same order get the same entities. One more or one fewer draw changes everything
 * after it.
 */
#include "bench/figures/Workloads.h"

#include "tests/support/Drawing.h"
#include "tests/support/Images.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>
#include <random>

namespace sheetwright::bench {
namespace {

using namespace test;

constexpr double kWidth = 1000;
constexpr double kHeight = 700;
constexpr int kLayers = 20;
constexpr int kBlocks = 10;

// Pass it by reference: a copy would repeat the numbers that the original goes on to draw.
class Dice {
public:
    /// With ten decimals, as a drawing program would write it.
    double between(double low, double high) {
        return std::round(std::uniform_real_distribution(low, high)(engine_) * 1e10) / 1e10;
    }
    // From 0 to bound - 1, so the bound must be positive.
    int below(int bound) { return static_cast<int>(engine_() % bound); }
    Point anywhere() { return {between(0, kWidth), between(0, kHeight)}; }
    // Up to 10 away along each axis, which may lie outside the sheet: from x = 3 it can reach -7.
    Point near(Point point) {
        return {between(point.x - 10, point.x + 10), between(point.y - 10, point.y + 10)};
    }

private:
    std::mt19937 engine_{1};
};

std::string layerName(int index) {
    return fmt::format("L{}", index);
}

std::string blockName(int index) {
    return fmt::format("B{}", index);
}

Drawing sheet(int layers = kLayers) {
    Drawing drawing;
    drawing.variable("$ACADVER", {{1, "AC1015"}});
    drawing.modelPage({.width = 1189, .height = 841, .area = PlotArea::Extents, .scale = 0, .centred = true});
    // The product is reduced before 1 is added, so colours run from 1 to 249: layer 23 gets 1 +
    // 253 % 249 = 5. As 11 and 249 share no factor, the first 249 layers all differ.
    for (int index = 0; index < layers; ++index)
        drawing.layer(layerName(index), {.colour = 1 + index * 11 % 249});
    for (int index = 0; index < kBlocks; ++index) {
        // From 1 for B0 to 3.25 for B9.
        const double size = 1 + index / 4.0;
        drawing.block(blockName(index),
                      {circle({}, size), line({-size, 0}, {size, 0}), closedPolyline(square(2 * size))});
    }
    return drawing;
}

Entity shortText(Dice& dice) {
    return text(fmt::format("Room {}", dice.below(1000)), dice.anywhere(), 2.5);
}

Entity wanderingPolyline(Dice& dice, int points) {
    Vertices vertices;
    // The step runs once more after the last vertex, so six points take six steps from the dice,
    // and whatever is drawn next depends on that.
    for (Point at = dice.anywhere(); std::ssize(vertices) < points; at = dice.near(at))
        vertices.push_back({at.x, at.y});
    return polyline(vertices);
}

// Of a hundred entities, about 40 are lines, 15 arcs, 15 circles, 20 polylines, 5 texts and 5
// block references. The point is drawn before the choice, even for polylines and texts, which then
// pick a place of their own.
Entity anyEntity(Dice& dice) {
    const int percentile = dice.below(100);
    const Point at = dice.anywhere();
    if (percentile < 40)
        return line(at, dice.near(at));
    if (percentile < 70) {
        const double radius = dice.between(1, 10);
        // Drawn for circles as well, which have no use for it.
        const double start = dice.between(0, 360);
        return percentile < 55 ? arc(at, radius, start, dice.between(0, 360)) : circle(at, radius);
    }
    if (percentile < 90)
        return wanderingPolyline(dice, 6);
    if (percentile < 95)
        return shortText(dice);
    const std::string block = blockName(dice.below(kBlocks));
    return insert(block, {at, dice.between(0, 360)});
}

void writeMixed(std::ostream& file, const Drawing& drawing, int count) {
    Dice dice;
    // The entity is drawn before its layer. The drawing must have at least kLayers layers, as
    // sheet() gives it by default.
    drawing.write(file, count, [&](int) { return anyEntity(dice).on(layerName(dice.below(kLayers))); });
}

/// A ring whose radius swings from one vertex to the next.
Vertices cog(int count) {
    Vertices vertices;
    for (int index = 0; index < count; ++index) {
        // Stops one step short of the full turn, so the first vertex is not repeated at the end.
        const double angle = 2 * std::numbers::pi * index / count;
        const double radius = index % 2 ? 300 : 301;
        vertices.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return vertices;
}

} // namespace

void mixedEntities(std::ostream& file, int count) {
    writeMixed(file, sheet(), count);
}

void mixedEntitiesInABlock(std::ostream& file, int count) {
    Dice dice;
    Entities entities;
    for (int index = 0; index < count; ++index)
        entities.push_back(anyEntity(dice).on(layerName(dice.below(kLayers))));
    file << sheet().block("All", std::move(entities)).add(insert("All")).dxf();
}

void manyNotes(std::ostream& file, int count) {
    const char* const words[] = {"Concrete", "footing", "Steel",    "beam",
                                 "DUCT",     "valve",   "existing", "Level"};
    Dice dice;
    const auto word = [&] { return words[dice.below(std::size(words))]; };
    sheet().write(file, count, [&](int index) {
        // Drawn in a statement of its own, because the order in which a call's arguments are
        // evaluated is not fixed. A note reads like "Steel beam no. 7".
        const char* first = word();
        const std::string note = fmt::format("{} {} no. {}", first, word(), index);
        return text(note, dice.anywhere(), 2.5);
    });
}

void labels(std::ostream& file, int count, std::string_view room) {
    Dice dice;
    sheet().textStyle("Standard", "arial.ttf").write(file, count, [&](int index) {
        return text(fmt::format("{} {}", room, index), dice.anywhere(), 2.5);
    });
}

void latinLabels(std::ostream& file, int count) {
    labels(file, count, "Room");
}

void arabicLabels(std::ostream& file, int count) {
    labels(file, count, "غرفة");
}

void manyLayers(std::ostream& file, int count) {
    Dice dice;
    // As many layers as circles, with one circle on each.
    sheet(count).write(file, count,
                       [&](int index) { return circle(dice.anywhere(), 3).on(layerName(index)); });
}

void manyTexts(std::ostream& file, int count) {
    Dice dice;
    sheet().write(file, count, [&](int) { return shortText(dice); });
}

void referencesOfDistinctScales(std::ostream& file, int count) {
    Dice dice;
    sheet().write(file, count, [&](int index) {
        // From 1 to just under 2 with no value twice: of 5,000 references, number 2,500 gets 1.5.
        // Without the cast the division would give 0 for all of them.
        const double scale = 1 + static_cast<double>(index) / count;
        return insert(blockName(0), {dice.anywhere(), 0, {scale, scale, scale}});
    });
}

void longDashedPolyline(std::ostream& file, int vertices) {
    // A single entity, so the size lies wholly in its vertices.
    sheet().write(file, 1, [&](int) {
        return polyline(cog(vertices)).linetype("Dashed").withCommon({{48, 0.05}});
    });
}

void hatchOfManyEdges(std::ostream& file, int edges) {
    sheet().write(file, 1, [&](int) { return solidHatch({cog(edges)}); });
}

void hatchOfManyIslands(std::ostream& file, int islands) {
    // Half of them squares in a grid, each with a smaller square inside that the outer style leaves out.
    const int columns = static_cast<int>(std::ceil(std::sqrt(islands / 2.0)));
    // For 80,000 islands there are 40,000 larger squares, so 200 columns with cells 5 wide.
    const double cell = kWidth / columns;
    std::vector<Vertices> loops{{{0, 0}, {kWidth, 0}, {kWidth, kWidth}, {0, kWidth}}};
    const auto square = [](double x, double y, double side) {
        return Vertices{{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
    };
    // Each turn adds two loops to the outline, so the list may overshoot by one when the number of
    // islands is odd.
    for (int index = 0; std::ssize(loops) <= islands; ++index) {
        const double x = index % columns * cell;
        const double y = index / columns * cell;
        // The larger square spans 0.1 to 0.9 of its cell and the smaller 0.3 to 0.7, so no two
        // loops touch.
        loops.push_back(square(x + 0.1 * cell, y + 0.1 * cell, 0.8 * cell));
        loops.push_back(square(x + 0.3 * cell, y + 0.3 * cell, 0.4 * cell));
    }
    // The outline plus the islands. For 3 islands the loop stops at 5 loops, and the last small
    // square is dropped.
    loops.resize(islands + 1);
    Entity hatch = solidHatch(loops);
    // Group 75 of a HATCH is its style, and 1 is the outer one.
    for (Tag& tag : hatch.tags)
        if (tag.code == 75)
            tag.value = "1";
    sheet().write(file, 1, [&](int) { return hatch; });
}

void viewportsOntoAMillion(std::ostream& file, int viewports) {
    const int columns = viewports == 1 ? 1 : 20;
    const double width = kWidth / columns;
    // For 200 viewports, 20 columns make 10 rows, with tiles of 50 by 70. The tiles fill the sheet
    // when the count is 1 or a multiple of 20.
    const double height = kHeight * columns / viewports;
    Entities tiles;
    for (int index = 0; index < viewports; ++index) {
        const int row = index / columns;
        // Serves as the centre on the sheet and in the model, so each viewport shows what lies at
        // its own place.
        const Point centre{(index % columns + 0.5) * width, (row + 0.5) * height};
        // With a gap between them, as on a sheet of details.
        tiles.push_back(viewport(
            {.centre = centre, .width = 0.9 * width, .height = 0.9 * height, .modelCentre = centre}));
    }
    writeMixed(file,
               sheet().layout("Sheet", tiles, {.width = kWidth, .height = kHeight, .area = PlotArea::Layout}),
               1'000'000);
}

// The size is ignored and is there only to fit the Workload type.
void oneLine(std::ostream& file, int) {
    file << Drawing{}.add(line({0, 0}, {100, 50})).dxf();
}

void numberedDrawing(std::ostream& file, int number) {
    // Drawing 7 links to "8.dxf". The 300 entities are the same in every drawing, because the dice
    // start afresh.
    writeMixed(file, sheet().add(circle({0, 0}, 5).linkedTo(std::to_string(number + 1) + ".dxf")), 300);
}

void aerialPhotograph(std::ostream& file, int side) {
    const auto pixels = static_cast<std::uint32_t>(side);
    std::string row(3 * pixels, '\0');
    file << tiffHeader({pixels, pixels}, row.size() * pixels);
    Dice dice;
    for (std::size_t y = 0; y < pixels; ++y) {
        // The pattern stays below 224 and the noise below 32, so the sum is at most 223 + 31 = 254
        // and fits a byte. At i = 100 and y = 40 the pattern is 2 + 2 * 1 = 4.
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i] = static_cast<char>((i / 50 + y / 20 * (i % 3)) % 224 + dice.below(32));
        file << row;
    }
}

} // namespace sheetwright::bench
