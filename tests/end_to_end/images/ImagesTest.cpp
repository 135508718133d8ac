/*
 * Places small generated pictures in drawings, converts them, and checks both the colours on the
 * page and how the image data is stored in the PDF. Most pictures have four quarters of different
 * colours, so one probe in each quarter shows whether an image is turned, mirrored, clipped or
 * blended correctly. The fixture writes the shared pictures to a scratch folder before each test.
 * Tests of storage read the image objects themselves: their number, filter or raw bytes. A picture
 * that can't be read must leave the rest of the page as it was.
 */
#include "tests/support/Images.h"

#include "tests/support/Convert.h"

#include <sys/stat.h>

namespace sheetwright::test {
namespace {

using namespace std::string_view_literals;
using testing::HasSubstr;

constexpr Colour kYellow{255, 255, 0};
constexpr int kTransparentBackground = 15;
// The opacity byte 0x80 is 128 of 255, about a half.
const Tag kHalfTransparent{440, 0x02000080};

class Images : public testing::Test {
protected:
    // A soft mask is an image object too, so it is counted along with the picture it belongs to.
    static std::vector<QPDFObjectHandle> imagesIn(const Pdf& pdf) {
        return pdf.objectsWith("/Subtype", "/Image");
    }

    /// At the middle of each quarter of an image in the default place, in reading order.
    static void expectQuarters(const Pdf& pdf, const std::array<Colour, 4>& colours) {
        // In its default place an image spans -40 to 40 both ways, which puts the middles of its
        // quarters at 20 on either side of the axes.
        const Point middles[] = {model(-20, 20), model(20, 20), model(-20, -20), model(20, -20)};
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_THAT(pdf.page(0).colourAt(middles[i]), LooksLike(colours[i])) << "quarter " << i;
    }

    // Must stay the first member: the ones after it write their files into this folder while they
    // are initialised, and members are initialised in the order of declaration.
    ScratchFolder folder;
    // The pixels contain zero bytes, so they are string views with a known length. A plain C
    // string would end at the first zero.
    const std::string fourColours = folder.write(
        "four.tif",
        tiffFile({64, 64}, quarters(64, {"\xFF\0\0"sv, "\0\xFF\0"sv, "\0\0\xFF"sv, "\xFF\xFF\0"sv})));
    /// Black: opaque, half and wholly transparent; and opaque green.
    const std::string withAlpha = folder.write(
        "alpha.png",
        pngFile(64, 64, quarters(64, {"\0\0\0\xFF"sv, "\0\0\0\x80"sv, "\0\0\0\0"sv, "\0\xFF\0\xFF"sv})));
    /// Ink in the top left quarter only.
    const std::string bitonal =
        folder.write("bitonal.tif", tiffFile({16, 2, 1}, quarters(2, {"\xFF"sv, "\0"sv, "\0"sv, "\0"sv})));
    // Lies under the image and beyond its edges, so whatever the image lets through shows as blue.
    const Entity blueGround = solidHatch({square(200)}).colour(5);
};

/// The red quarter is the top left one of the file.
const std::pair<ImagePlacement, std::array<Colour, 4>> kPlacements[] = {
    {{}, {kRed, kGreen, kBlue, kYellow}},
    {{{40, -40}, {0, 80}, {-80, 0}}, {kGreen, kYellow, kRed, kBlue}}, // a quarter turn
    {{{40, -40}, {-80, 0}, {0, 80}}, {kGreen, kRed, kYellow, kBlue}}, // mirrored
};

TEST_F(Images, AreTheRightWayRound) {
    // For the quarter turn, the rows of the picture run up from (40, -40) and its top lies to the
    // left. The file's top left quarter, the red one, thus lands at the lower left of the page,
    // third in reading order.
    for (const auto& [placement, colours] : kPlacements)
        expectQuarters(convert(drawingWithImage(fourColours).add(image(fourColours, placement))), colours);
}

// Decoding and encoding it again would make it larger, and lose some of its detail.
TEST_F(Images, AJpegThatNeedsNoChangeKeepsItsOwnBytes) {
    const std::string file =
        jpegFile(64, 64, quarters(64, {"\xFF\0\0"sv, "\0\xFF\0"sv, "\0\0\xFF"sv, "\xFF\xFF\0"sv}));
    const std::string photograph = folder.write("photograph.jpg", file);
    const auto converted = [&](const Tags& adjustments) {
        return convert(drawingWithImage(photograph).add(image(photograph).with(adjustments)));
    };
    const Pdf plain = converted({});
    expectQuarters(plain, {kRed, kGreen, kBlue, kYellow});
    // The whole stored stream equals the file, and there is no other image object beside it.
    EXPECT_THAT(plain.rawStreamsWith("/Subtype", "/Image"), testing::ElementsAre(file));
    // Fading changes the pixels, so the original bytes can no longer be used.
    const Pdf faded = converted({{283, 10}});
    EXPECT_THAT(faded.rawStreamsWith("/Subtype", "/Image"), testing::Not(testing::Contains(file)));
}

TEST_F(Images, ClipCountsPixelsFromTheTopAndEndsWithItsImage) {
    // The clip runs from pixel 5 to 45 of 64. The middles of the quarters are at pixels 16 and 48,
    // so the one probe inside it is that of the top left quarter, though the clip also cuts into
    // the others.
    const Tags topLeft{{280, 1}, {14, 5.0}, {24, 5.0}, {14, 45.0}, {24, 45.0}};
    const auto clipped = [&](const ImagePlacement& placement, const Tags& clip) {
        return convert(drawingWithImage(fourColours)
                           .add(image(fourColours, placement).with(clip))
                           .add(line({60, 0}, {90, 0})));
    };
    for (const auto& [placement, colours] : kPlacements) {
        std::array<Colour, 4> inside = colours;
        std::array<Colour, 4> outside = colours;
        // Red stays when the clip keeps its inside and turns white when it keeps its outside; for
        // the other colours it is the other way round.
        for (std::size_t i = 0; i < 4; ++i)
            (colours[i] == kRed ? outside : inside)[i] = kWhite;
        const Pdf plain = clipped(placement, topLeft);
        expectQuarters(plain, inside);
        // The line is added after the image and lies outside the clip, so it would vanish if the
        // clip stayed in force.
        EXPECT_TRUE(plain.page(0).hasInkAt(model(75, 0)));
        // Group 290 inverts the clip.
        expectQuarters(clipped(placement, topLeft + Tags{{290, 1}}), outside);
    }
    // The point is on the right edge of the whole image, where an unclipped frame would run.
    EXPECT_FALSE(clipped({}, topLeft).page(0).hasInkAt(model(40, -20))) << "the frame follows the clip";
}

TEST_F(Images, FadeOfFiftyTurnsBlackTo128) {
    const std::string black = folder.write("black.tif", tiffFile({1, 1, 8}, "\0"sv));
    const Pdf pdf = convert(drawingWithImage(black).add(image(black).with({{283, 50}})));
    // Half of the way from 0 to 255 is 127.5, rounded up. The comparison is exact, to catch a
    // wrong rounding.
    EXPECT_EQ(pdf.page(0).colourAt(model(0, 0)), (Colour{128, 128, 128}));
}

TEST_F(Images, AlphaBecomesASoftMaskOrUnderPdfAWhite) {
    const auto over = [&](const Entity& placed, const Arguments& options = {}) {
        return convert(drawingWithImage(withAlpha).add(blueGround).add(placed), options);
    };
    const Entity transparent = image(withAlpha, {.displayOptions = kTransparentBackground});
    const Colour gray{127, 127, 127};
    // Half black over blue leaves 127 of the blue, and the wholly transparent quarter shows the
    // ground untouched.
    expectQuarters(over(transparent), {kBlack, {0, 0, 127}, kBlue, kGreen});
    // The transparency of the entity applies to the opaque quarters. The quarter that was already
    // half transparent is expected to look as before, not fainter still.
    expectQuarters(over(transparent.withCommon({kHalfTransparent})),
                   {{{0, 0, 127}, {0, 0, 127}, kBlue, {0, 128, 127}}});
    // Without the display option the alpha channel is ignored, and the black stored under it
    // appears.
    expectQuarters(over(image(withAlpha)), {kBlack, kBlack, kBlack, kGreen});

    const Pdf archival = over(transparent, {"--standard", "pdfa"});
    // Here the pixels are mixed with white and not with the ground, so the transparent quarter
    // hides the blue.
    expectQuarters(archival, {kBlack, gray, kWhite, kGreen});
    // A single object means that no soft mask was written.
    EXPECT_EQ(imagesIn(archival).size(), 1);
}

TEST_F(Images, BitonalKeepsItsBitsInJbig2) {
    // Each row of 9 pixels takes two bytes, the second with one pixel and 7 bits of padding. The
    // eight bytes are four rows.
    const std::string_view bits = "\xA5\x80\x0F\x00\xFF\x80\x00\x00"sv;
    const std::string file = folder.write("bits.tif", tiffFile({9, 4, 1}, bits));
    const Pdf pdf = convert(drawingWithImage(file).add(image(file)));
    EXPECT_EQ(imagesIn(pdf).at(0).getKey("/Filter").getName(), "/JBIG2Decode");

    // An independent decoder, so that the test does not rely on the converter's own reading of the
    // format.
    runCommand({"pdfimages", pdf.path(), folder / "decoded"});
    std::string decoded = contentOf(folder / "decoded-000.pbm");
    // Drops the header of the PBM file and keeps as many bytes as there were in the source.
    decoded.erase(0, decoded.size() - bits.size());
    // Clears the padding in the second byte of each row, whose value means nothing.
    for (std::size_t last = 1; last < decoded.size(); last += 2)
        decoded[last] &= '\x80';
    EXPECT_EQ(decoded, bits);
}

TEST_F(Images, BitonalTakesTheEntitysColour) {
    const auto over = [&](const Entity& placed) {
        return convert(drawingWithImage(bitonal).add(blueGround).add(placed));
    };
    const Entity transparent = image(bitonal, {.displayOptions = kTransparentBackground}).colour(1);
    // Set bits take the colour of the entity. The rest is white, or the ground when the background
    // is transparent.
    expectQuarters(over(image(bitonal).colour(1)), {kRed, kWhite, kWhite, kWhite});
    expectQuarters(over(transparent), {kRed, kBlue, kBlue, kBlue});
    expectQuarters(over(transparent.withCommon({kHalfTransparent})), {{{128, 0, 127}, kBlue, kBlue, kBlue}});
}

TEST_F(Images, OneThatIsSeenManyTimesIsEmbeddedOnce) {
    // The picture appears in the model directly, through a block and faded, and all of that again
    // in two viewports. Neither place nor scale calls for a new copy, but fading changes the
    // pixels and so needs its own.
    const Pdf pdf = convert(drawingWithImage(fourColours)
                                .block("Picture", {image(fourColours)})
                                .add(image(fourColours))
                                .add(insert("Picture", {{100, 0}, 0, {0.5, 0.5, 1}}))
                                .add(image(fourColours, {{-140, -40}}).with({{283, 50}}))
                                .layout("Sheet", {viewport(), viewport({.scale = 2})}));
    EXPECT_EQ(imagesIn(pdf).size(), 2) << "one plain, and one faded";
}

TEST_F(Images, ZoomedFarBeyondThePageStaysInPlace) {
    // Forty metres wide on the paper, but low, or the renderer would run out of memory.
    const Entity strip = image(fourColours, {.origin = {-40, -0.08}, .up = {0, 0.16}});
    const Drawing drawing =
        drawingWithImage(fourColours).add(strip).layout("Sheet", {viewport({.scale = 500})});
    const Pdf pdf = convert(drawing, {"--layout", "Sheet", "--standard", "pdfa"});
    const Box placed = pdf.page(0).content().images.at(0);
    EXPECT_THAT(placed.min, IsAt(model(-20'000, -40)));
    EXPECT_THAT(placed.max, IsAt(model(20'000, 40)));
    // Both points are within the visible part of the strip, in its top left and bottom right
    // quarters, so the content must be right as well as the box.
    EXPECT_THAT(pdf.page(0).picture(24).colourAt(model(-20, 20)), LooksLike(kRed));
    EXPECT_THAT(pdf.page(0).picture(24).colourAt(model(20, -20)), LooksLike(kYellow));
}

// A decoder makes up the end marker of a file that lacks it, but a reader of PDF refuses the image.
TEST_F(Images, AJpegWithoutItsEndMarkerIsEncodedAgain) {
    const std::string file =
        jpegFile(64, 64, quarters(64, {"\xFF\0\0"sv, "\0\xFF\0"sv, "\0\0\xFF"sv, "\xFF\xFF\0"sv}));
    // Makes sure that the two bytes cut off below are the end marker and nothing else.
    ASSERT_TRUE(file.ends_with("\xFF\xD9"));
    const std::string cut = folder.write("cut.jpg", file.substr(0, file.size() - 2));
    const Pdf pdf = convert(drawingWithImage(cut).add(image(cut)));
    EXPECT_TRUE(pdf.isSound());
    expectQuarters(pdf, {kRed, kGreen, kBlue, kYellow});
}

TEST_F(Images, OneTooWideForDctIsDeflated) {
    // JPEG stores width and height in 16 bits, so 65,535 is its limit.
    const std::string wide = folder.write("wide.tif", tiffFile({70'000, 1, 8}, std::string(70'000, '\x40')));
    const Pdf pdf = convert(drawingWithImage(wide).add(image(wide)));
    EXPECT_EQ(imagesIn(pdf).at(0).getKey("/Filter").getName(), "/FlateDecode");
    EXPECT_THAT(pdf.page(0).colourAt(model(0, 0)), LooksLike(Colour{64, 64, 64}));
}

TEST_F(Images, OneThatCannotBeDrawnIsNamedAndLeavesThePageWhole) {
    // A valid file, from which the truncated case is cut.
    const std::string png = contentOf(withAlpha);
    ::mkfifo((folder / "pipe.png").c_str(), 0600);
    // An inverted clip on the failing image: if it were left in force, it could hide the line
    // drawn afterwards.
    const Tags clip{{280, 1}, {290, 1}, {14, 5.0}, {24, 5.0}, {14, 45.0}, {24, 45.0}};
    // The pipe has no writer, so opening it for reading could wait forever, and /dev/zero never
    // ends. The last file claims 900,000 by 900,000 pixels but holds six bytes, so it has to be
    // refused by its stated size.
    const std::pair<std::string, std::string> cases[] = {
        {folder / "missing.png", "the file was not found"},
        {folder / "pipe.png", "it is not a regular file"},
        {"/dev/zero", "it is not a regular file"},
        {folder.write("text.png", "no image"), "it is not a PNG, JPEG, TIFF, BMP or GIF file"},
        {folder.write("short.png", png.substr(0, png.size() - 40)), "the file ends too early"},
        {folder.write("absurd.tif", tiffFile({900'000, 900'000}, "pixels")), "it is too large"}};
    for (const auto& [file, reason] : cases) {
        const std::string drawing = folder.write("drawing.dxf", drawingWithImage(file)
                                                                    .add(blueGround)
                                                                    .add(image(file).with(clip))
                                                                    .add(line({110, 0}, {150, 0}))
                                                                    .dxf());
        const Outcome outcome = runSheetwright({"convert", drawing, "-o", folder / "drawing.pdf"});
        EXPECT_THAT(outcome.errors, HasSubstr("image \"" + file + "\" not drawn: " + reason));
        // A failure must not leave extra files behind.
        EXPECT_THAT(outcome.leftovers, testing::IsEmpty());
        const Pdf pdf(folder / "drawing.pdf");
        // The ground is unbroken, so nothing was drawn in place of the image.
        expectQuarters(pdf, {kBlue, kBlue, kBlue, kBlue});
        EXPECT_TRUE(pdf.page(0).hasInkAt(model(130, 0))) << file;
    }
}

TEST(SampleImages, SixtyPlacementsTakeLessThanThreeMegabytes) {
    // The sample drawings may not be present, and then the test is skipped.
    SKIP_WITHOUT_CORPUS();
    const Pdf pdf = convertFile(corpusFile("drawings/images.dxf"));
    EXPECT_LT(pdf.bytes().size(), 3'000'000);
    EXPECT_GE(pdf.objectsWith("/Subtype", "/Image").size(), 3);
    // A message about one picture is expected, while at least three image objects are still
    // embedded.
    EXPECT_THAT(pdf.messages, HasSubstr("image4.jpg"));
}

} // namespace
} // namespace sheetwright::test
