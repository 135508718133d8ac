// What only the plot route can show: hidden lines, shading, depth clipping and embedded documents.

#include "tests/support/Convert.h"

#include <fmt/core.h>

namespace sheetwright::test {
namespace {

constexpr int kPerspective = 0x1;
constexpr int kBackClip = 0x4;
constexpr int kHidesLines = 0x800;
constexpr Point kMiddle{210, 148.5};

/// Layers would ask for a wireframe.
const Arguments kWithoutLayers{"--layout", "Sheet", "--no-layers"};

// Counts from the middle of the default viewport, which shows the model at 1:1, so in a parallel
// view from above x and y are model coordinates.
Point inViewport(double x, double y) {
    return paper(kMiddle.x + x, kMiddle.y + y);
}

Entity face(Point a, Point b, Point c, Point d) {
    return {"3DFACE", Tags{{100, "AcDbFace"}} + pointTags(10, a) + pointTags(11, b) + pointTags(12, c) +
                          pointTags(13, d)};
}

/// Its top and its sides.
Entities cube(double side, Point centre) {
    // The index wraps, so the last side runs from corner 3 back to corner 0. With up = 1, a cube
    // of 40 at z = 50 has its top at 70.
    const auto corner = [&](int index, double up) {
        const Vertex flat = square(side, centre)[index % 4];
        return Point{flat.x, flat.y, centre.z + up * side / 2};
    };
    Entities faces{face(corner(0, 1), corner(1, 1), corner(2, 1), corner(3, 1))};
    for (int i = 0; i < 4; ++i)
        faces.push_back(face(corner(i, -1), corner(i + 1, -1), corner(i + 1, 1), corner(i, 1)));
    return faces;
}

TEST(HiddenLines, ABoxHidesWhatLiesBehindItWhateverTheOrder) {
    Drawing drawing;
    // The near box covers x and y from -20 to 20, the far one 0 to 40 and the small one -15 to -5,
    // each lower than the last. The nearest is added first, so painting in drawing order would
    // fail.
    drawing.addAll(cube(40, {0, 0, 50})).addAll(cube(40, {20, 20, 0})).addAll(cube(10, {-10, -10, -50}));
    drawing.add(line({-15, 10, 70}, {-5, 10, 70}));
    drawing.layout("Sheet", {viewport({.flags = kHidesLines})});

    const Pdf pdf = convert(drawing, kWithoutLayers);
    const Page& page = pdf.page(0);
    EXPECT_TRUE(page.hasInkAt(inViewport(20, 10))) << "the near box";
    EXPECT_TRUE(page.hasInkAt(inViewport(-10, 10))) << "the line on its top";
    EXPECT_TRUE(page.hasInkAt(inViewport(22, 0))) << "the far box, where it looks out";
    // The far box's edge at y = 0 runs under the near box up to x = 20, which hides it at 18 and
    // shows it at 22.
    EXPECT_FALSE(page.hasInkAt(inViewport(18, 0))) << "the same edge under the near box";
    EXPECT_FALSE(page.hasInkAt(inViewport(-5, -10))) << "the box that is wholly covered";
}

TEST(HiddenLines, TheWallOfAThickCircleHidesAndShowsOnlyItsOutline) {
    Drawing drawing;
    // A thickness of 30 makes a cylinder from z = 0 to 30. Seen along y it covers x from -20 to 20
    // and stands in front of the line at y = 40.
    drawing.add(circle({0, 0}, 20).with({{39, 30.0}})).add(line({-50, 40, 15}, {50, 40, 15}));
    drawing.layout("Sheet", {viewport({.direction = {0, -1, 0}, .flags = kHidesLines})});

    const Pdf pdf = convert(drawing, kWithoutLayers);
    EXPECT_TRUE(pdf.page(0).hasInkAt(inViewport(30, 15)));
    EXPECT_TRUE(pdf.page(0).hasInkAt(inViewport(20, 5)));
    // The measured box stays 2 inside the outline, so ink in it would be the hidden line or an
    // edge between facets of the wall.
    EXPECT_EQ(pdf.page(0).picture().inkShare({inViewport(-18, 2), inViewport(18, 28)}), 0);
}

TEST(HiddenLines, AShadedBoxHasThreeTonesOfItsColourAndStandsOnItsFloor) {
    constexpr int kFlatShaded = 3;
    Drawing drawing;
    for (const Entity& side : cube(40, {}))
        drawing.add(side.colour(1));
    drawing.add(face({-30, -30, -20}, {200, -30, -20}, {200, 200, -20}, {-30, 200, -20}).colour(3));
    drawing.layout("Sheet", {viewport({.direction = {1, 1, 1}}).with({{281, kFlatShaded}})});

    const Pdf pdf = convert(drawing, kWithoutLayers);
    const Colour top = pdf.page(0).colourAt(inViewport(0, 15));
    const Colour left = pdf.page(0).colourAt(inViewport(-15, -10));
    const Colour right = pdf.page(0).colourAt(inViewport(15, -10));
    // Pure red has no green, so a sum of 0 also shows that the green floor, level with the box's
    // lower edge at z = -20, does not come through.
    EXPECT_EQ(top.green + left.green + right.green, 0);
    EXPECT_GT(top.red, left.red + 20);
    EXPECT_GT(left.red, right.red + 20);
}

TEST(DepthClipping, ABackPlaneCutsALineAndDropsWhatLiesBehindIt) {
    Drawing drawing;
    // The line drops 40 over a length of 100 in x, so it meets the back plane at z = -10 after 25,
    // at x = -25.
    drawing.add(line({-50, 0, 0}, {50, 0, -40})).add(solid(square(20, {0, 40})));
    drawing.add({"SOLID", pointTags(10, {0, -40, -20}) + pointTags(11, {20, -40, -20}) +
                              pointTags(12, {0, -20, -20}) + pointTags(13, {0, -20, -20})});
    drawing.layout("Sheet", {viewport({.flags = kBackClip}).with({{44, -10.0}})});

    const Pdf pdf = convert(drawing, {"--layout", "Sheet"});
    // This region takes in the triangle at z = -20 but not the square at y = 40, so a triangle
    // that was kept would widen the ink.
    const Box ink = pdf.page(0).picture().inkBounds(Box{inViewport(-90, -60), inViewport(90, 20)});
    EXPECT_THAT(ink.min, IsWithin(1.5, inViewport(-50, 0)));
    EXPECT_THAT(ink.max, IsWithin(1.5, inViewport(-25, 0)));
    EXPECT_TRUE(pdf.page(0).hasInkAt(inViewport(0, 40)));
}

TEST(DepthClipping, WhatLiesBehindTheCameraDoesNotShow) {
    Drawing drawing;
    // The eye is at z = 100, within the line's length. The image starts near x = 30 and runs off
    // to the right as the line nears the eye. The part behind the eye would appear mirrored on the
    // left.
    drawing.add(line({10, 0, 0}, {10, 0, 500}));
    drawing.layout("Sheet", {viewport({.direction = {0, 0, 100}, .flags = kPerspective})});

    const Pdf pdf = convert(drawing, {"--layout", "Sheet", "--method", "plot"});
    EXPECT_TRUE(pdf.page(0).hasInkAt(inViewport(90, 0)));
    EXPECT_EQ(pdf.page(0).picture().inkShare({inViewport(-95, -5), inViewport(25, 5)}), 0);
}

/// A compound file whose one stream lies in two sectors, the second first. It holds a bitmap of 16 by 16
/// pixels, of which the lower half is blue and the upper half red.
Tags embeddedBitmap() {
    // Writes the lowest byte first, as both the compound file and the bitmap require.
    const auto numbers = [](std::initializer_list<std::uint32_t> values) {
        std::string bytes;
        for (const std::uint32_t value : values)
            for (const int shift : {0, 8, 16, 24})
                bytes += static_cast<char>(value >> shift);
        return bytes;
    };
    // The bytes must not outnumber size, or the unsigned difference wraps round.
    const auto padded = [](std::string bytes, std::size_t size, char filler) {
        return bytes.append(size - bytes.size(), filler);
    };

    // The bitmap header has 40 bytes, and its fourth number packs one plane in the low half and 24
    // bits per pixel in the high half. Rows of 48 bytes need no filler, being a multiple of 4, and
    // a positive height stores them from the bottom up, so blue comes first. The 808 bytes are
    // padded to two sectors of 512.
    std::string stream = numbers({40, 16, 16, 24 << 16 | 1, 0, 0, 0, 0, 0, 0});
    for (int pixel = 0; pixel < 256; ++pixel)
        stream += pixel < 128 ? std::string{'\xFF', 0, 0} : std::string{0, 0, '\xFF'};
    stream = padded(stream, 1024, 0);
    // The zeros reach up to byte 80, so the first entry of the sector list, at byte 76, names
    // sector 0 as the allocation table. The FF bytes after it mark unused entries.
    const std::string header = padded(padded("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 80, 0), 512, '\xFF');
    // Sector 0 is the table itself, sector 1 ends a chain and sector 2 leads on to 1. The stream
    // therefore starts in sector 2, and its second half is written before its first.
    const std::string table = padded(numbers({0xFFFFFFFD, 0xFFFFFFFE, 1}), 512, '\xFF');
    const std::string document = "\x80\x55" + header + table + stream.substr(512) + stream.substr(0, 512);

    Tags chunks;
    for (std::size_t i = 0; i < document.size(); ++i) {
        // A tag takes 64 bytes as 128 hexadecimal digits, so the 2050 bytes fill 32 tags and leave
        // 2 for the last.
        if (i % 64 == 0)
            chunks.emplace_back(310, "");
        chunks.back().value += fmt::format("{:02X}", static_cast<unsigned char>(document[i]));
    }
    return chunks;
}

TEST(EmbeddedDocuments, ShowTheirBitmapOrElseTheirFrame) {
    const auto frame = [](double left) {
        return Entity{"OLE2FRAME", pointTags(10, {left, 20}) + pointTags(11, {left + 40, -20})};
    };
    const Pdf pdf =
        convert(Drawing{}.add(frame(-50).with(embeddedBitmap())).add(frame(10).with({{310, "80550000"}})));

    const Page& page = pdf.page(0);
    EXPECT_THAT(page.colourAt(model(-30, 15)), LooksLike(kRed));
    EXPECT_THAT(page.colourAt(model(-30, -15)), LooksLike(kBlue));
    // The data of this frame holds no bitmap, so its edge at x = 10 is drawn, its middle at x = 30
    // stays bare and a message tells of it.
    EXPECT_TRUE(page.hasInkAt(model(10, 0)));
    EXPECT_FALSE(page.hasInkAt(model(30, 0)));
    EXPECT_THAT(pdf.messages, testing::HasSubstr("empty frame"));
}

} // namespace
} // namespace sheetwright::test
