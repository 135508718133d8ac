/*
 * Builds pages element by element and checks what is written for them, either as operator text or
 * by opening the saved PDF again. Small helpers make paths, clips, layers and form placements,
 * which the tests nest before handing the result to add. From there operators() sets the content
 * on the page and reads its stream back, while save() gives a Pdf that can be asked for colours,
 * paths, text and objects. The tests with tens of thousands of elements cover pages whose content
 * is split over several streams or written while drawing goes on.
 */
#include "module/platform/engines/FontEngine.h"
#include "module/platform/folium/PdfObjects.h"
#include "tests/support/FoliumFixture.h"

#include <gmock/gmock.h>

namespace sheetwright::test {

namespace {

using folium::floatToFixed;
using folium::GraphicsState;
using folium::kAtEnd;
using folium::Matrix;
using folium::PaintOp;
using testing::ElementsAre;
using testing::HasSubstr;
using Element = folium::Ref<folium::Element>;

// Fill and stroke get the same colour, so one state serves either paint operation. A channel of 0
// to 255 becomes a fixed number from 0 to 1: 255 gives floatToFixed(1).
GraphicsState painted(Colour colour) {
    GraphicsState state = PageScan.defaultGState();
    state.fill = state.stroke = {PageCraft.newColorSpaceByName("DeviceRGB"_atom),
                                 {floatToFixed(colour.red / 255.0), floatToFixed(colour.green / 255.0),
                                  floatToFixed(colour.blue / 255.0)}};
    return state;
}

// The data is one flat run of words, each operator followed by its coordinates as fixed numbers:
// two for a move or a line, four for a rectangle. Malformed data ends in a FoliumError, which
// RefusesMalformedPathData relies on.
Element path(const std::vector<folium::PathWord>& data, PaintOp op, const GraphicsState& state) {
    const Element element = PageCraft.newPath();
    PageCraft.setPathData(element, data);
    PageCraft.setGState(element, state);
    PageCraft.setPaintOp(element, op);
    return element;
}

// The point is the corner with the smallest coordinates, so box(10, 10, 40) covers 10 to 50 both
// ways.
Element box(double x, double y, double side, const GraphicsState& state = painted(kBlack)) {
    return path(
        {folium::kRectangle, floatToFixed(x), floatToFixed(y), floatToFixed(side), floatToFixed(side)},
        PaintOp::Fill, state);
}

Element stroke(Point from, Point to, const GraphicsState& state = painted(kBlack)) {
    return path({folium::kMoveTo, floatToFixed(from.x), floatToFixed(from.y), folium::kLineTo,
                 floatToFixed(to.x), floatToFixed(to.y)},
                PaintOp::Stroke, state);
}

// Changes the element it is given and returns the same one, so that calls can nest. Each call
// makes a new clip, even for an outline used before, so sharing one clip between elements is left
// to the writer.
Element clipped(const Element& element, const Element& outline) {
    const folium::Ref<folium::Clip> clip = PageCraft.newClip();
    PageCraft.clipAddElem(clip, kAtEnd, outline);
    PageCraft.setElemClip(element, clip);
    return element;
}

// The container first gets an empty content, which is then fetched again to take the element. The
// caller must add the container, not the element, or the drawing would belong to no layer.
Element inLayer(folium::OcGroup group, const Element& element) {
    const Element container = PageCraft.newContainer("OC"_atom, group.dict);
    PageCraft.containerSetContent(container, PageCraft.newContent());
    PageCraft.contentAddElem(PageScan.containerContent(container), kAtEnd, element);
    return container;
}

// The placement refers to the form and carries its own matrix, so one form can stand in several
// places without its drawing being repeated.
Element placed(const Element& form, const Matrix& matrix) {
    const Element placement = PageCraft.newFormElem(form);
    PageCraft.setElemMatrix(placement, matrix);
    return placement;
}

int occurrences(std::string_view text, std::string_view part) {
    int count = 0;
    // The search goes on one character after the start of a match, so overlapping matches count
    // too: "aa" occurs twice in "aaa".
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class PageContentTest : public FoliumFixture {
protected:
    // The form starts from a stream without data, and its drawing is added to its content
    // afterwards. What comes back is the form itself, which can be added as it is or through
    // placed().
    Element formOf(const Element& element) {
        const Element form = PageCraft.newFormFromStream(MakeStream(doc, ""), {});
        PageCraft.contentAddElem(PageCraft.formContent(form), kAtEnd, element);
        return form;
    }

    void addText(std::u16string_view text, const Matrix& matrix) {
        const FontSetRef fonts = CreateTextFontSet();
        const FontDictRef face = TyphFindFont(fonts, "DejaVuSans", {});
        const FontInstanceRef instance =
            NewTyphFontInstance(face, 1, NewTyphEncodingFromPredefined(TyphPredefinedEncoding::Utf16));
        std::string codes;
        // The text goes in as raw UTF-16 bytes, hence twice its length. Each glyph comes out as a
        // two-byte code with the high byte first, as Identity-H reads it: glyph 300 becomes the
        // bytes 1 and 44.
        for (const TyphGlyph& glyph :
             GetTyphGlyphs(instance, {reinterpret_cast<const char*>(text.data()), 2 * text.size()}))
            codes += {static_cast<char>(glyph.id >> 8), static_cast<char>(glyph.id)};

        // The codes are glyph numbers, not characters, so the text could not be read back from the
        // PDF without the map to Unicode asked for here.
        const folium::Ref<folium::Font> font = PageCraft.newFontFromSysFont(
            doc, PageCraftPrivate.sysFontOfLastResort(face.get()),
            PageCraft.newCMapEncoding("Identity-H"_atom),
            folium::kEmbedFont | folium::kSubsetFont | folium::kEncodeByGlyphId | folium::kMapToUnicode);
        const Element element = PageCraft.newText();
        PageCraft.textAdd(element, codes, font, painted(kBlack), {}, matrix);
        add(element);
        // These steps come after the text was added, because the subset, the Unicode map and the
        // widths depend on which glyphs the font has to show.
        PageCraft.subsetFont(font);
        PageCraft.writeFontToUnicode(font);
        PageCraft.writeFontWidths(font);
    }

    // Contents is read as a single stream, so this suits only pages small enough to be written as
    // one. A page split into several has an array there, which the test of several large pages
    // joins itself.
    std::string operators() {
        PageBody.setContent(page);
        return ObjLayer.streamData(DictGet(DocTree.pageDict(page), "Contents"));
    }
};

TEST_F(PageContentTest, ShowsAClippedPathAFormTwiceALayerAndText) {
    add(clipped(box(10, 10, 100, painted(kRed)), box(10, 10, 40)));
    const Element form = formOf(box(0, 0, 20, painted(kBlue)));
    add(placed(form, Matrix::translation(200, 10)));
    // A quarter turn: the point (x, y) of the form goes to (300 - y, 10 + x), so the square of
    // side 20 covers 280 to 300 across and 10 to 30 up. Its middle, (290, 20), is looked at below.
    add(placed(form, {0, 1, -1, 0, 300, 10}));
    add(inLayer(DocTree.newOCG(document, u"Стены"), box(10, 200, 30, painted(kGreen))));
    addText(u"Plan (A) План", {20, 0, 0, 20, 100, 300});

    const Pdf pdf = save();
    EXPECT_TRUE(pdf.isSound());
    EXPECT_EQ(pdf.page(0).colourAt({30, 30}), kRed);
    // Inside the red box, which reaches to 110, but outside its clip, which ends at 50.
    EXPECT_EQ(pdf.page(0).colourAt({80, 80}), kWhite);
    EXPECT_EQ(pdf.page(0).colourAt({210, 20}), kBlue);
    EXPECT_EQ(pdf.page(0).colourAt({290, 20}), kBlue);
    // Both placements must share one form object.
    EXPECT_EQ(pdf.objectsWith("/Subtype", "/Form").size(), 1U);
    EXPECT_EQ(pdf.page(0).colourAt({20, 210}), kGreen);
    // The same file with the layer switched off must show bare paper where the green box was.
    EXPECT_EQ(pdf.withLayer("Стены", false).page(0).colourAt({20, 210}), kWhite);
    EXPECT_EQ(pdf.page(0).text(), "Plan (A) План");
    // Three to the right of the text's origin and seven above it, which falls within the first
    // letter at size 20.
    EXPECT_TRUE(pdf.page(0).hasInkAt({103, 307}));
}

TEST_F(PageContentTest, WritesOneClipOneSpanAndOneColourForARun) {
    const folium::OcGroup walls = DocTree.newOCG(document, u"Walls");
    const folium::OcGroup doors = DocTree.newOCG(document, u"Doors");
    // The outline element is shared by the four strokes, but clipped() wraps it in a new clip each
    // time. One "W* n" in the result therefore means that the writer compared what the clips hold.
    const Element outline = box(0, 0, 100);
    for (const folium::OcGroup group : {walls, walls, doors, walls})
        add(inLayer(group, clipped(stroke({0.5, -1.25}, {200, 0.0004}, painted(kRed)), outline)));
    add(stroke({0, 0}, {1, 1}, painted(kRed)));

    const std::string text = operators();
    EXPECT_THAT(text, HasSubstr(".5 -1.25 m\n200 0 l\nS\n"));
    EXPECT_EQ(occurrences(text, "W* n"), 1);
    // Walls, walls, doors, walls: the first two neighbours share a span, but the last walls cannot
    // join them across the doors, which makes three.
    EXPECT_EQ(occurrences(text, "BDC"), 3);
    // The red is set once inside the clip and again for the last stroke, because restoring the
    // graphics state is the only way in PDF to end a clip, and that takes the colour back too.
    EXPECT_EQ(occurrences(text, "RG"), 2) << "the colour is lost when the clip ends";
}

TEST_F(PageContentTest, WritesCoordinatesInTheFewestCharacters) {
    // A value that rounds to nothing loses its sign, so -0.0004 is "0" and not "-0", and 9.9996
    // carries over to "10". The second stroke has the same colour and so repeats no "RG".
    add(stroke({-0.0004, 0.0496}, {-0.007, 9.9996}));
    add(stroke({100, 999.101}, {1000, -20003.02}));
    EXPECT_EQ(operators(), "0 0 0 RG\n0 .05 m\n-.007 10 l\nS\n100 999.101 m\n1000 -20003.02 l\nS\n");
}

TEST_F(PageContentTest, APathKeepsItsWordsWhenItOutgrowsTheElementsOwnRoom) {
    const Element line = stroke({0, 0}, {1, 1});
    // Appending takes this path from six words to nine, while the next one arrives with nine at
    // once, so both ways of outgrowing the room are covered.
    PageCraft.addPathSegment(line, std::vector<folium::PathWord>{folium::kLineTo, floatToFixed(2), 0});
    add(line);
    add(path(
        {folium::kMoveTo, 0, 0, folium::kLineTo, 0, floatToFixed(3), folium::kLineTo, floatToFixed(4), 0},
        PaintOp::Stroke, painted(kBlack)));
    EXPECT_EQ(operators(), "0 0 0 RG\n0 0 m\n1 1 l\n2 0 l\nS\n0 0 m\n0 3 l\n4 0 l\nS\n");
}

// In PDF a form starts with whatever graphics state is current where it is painted. The stroke
// before it leaves a wide, dashed, faint red pen, none of which may reach the form's stroke with
// its default state.
TEST_F(PageContentTest, AFormLooksTheSameWhateverWasPaintedBeforeIt) {
    GraphicsState odd = painted(kRed);
    odd.lineWidth = floatToFixed(9);
    odd.linePattern = {.count = 1, .values = {floatToFixed(3)}};
    folium::ExtGState* faint = PageCraft.newExtGState(doc);
    PageCraft.extGStateSetStrokeAlpha(faint, floatToFixed(0.25));
    odd.extGState = faint;
    add(stroke({0, 0}, {100, 0}, odd));
    add(formOf(stroke({0, 50}, {100, 50}, PageScan.defaultGState())));

    const std::vector<Path> paths = save().page(0).paths();
    ASSERT_EQ(paths.size(), 2U);
    EXPECT_EQ(paths[0].strokeOpacity, 0.25);
    EXPECT_EQ(paths[1].strokeOpacity, 1);
    EXPECT_EQ(paths[1].strokeColour, kBlack);
    EXPECT_EQ(paths[1].lineWidth, 1);
    EXPECT_THAT(paths[1].dashes, ElementsAre());
}

// The line has no length, so its round cap alone makes the dot, 30 in radius. Scaled by 2 and
// moved, its centre lands at -64000 + 64100.5 = 100.5 and it reaches from 40.5 to 160.5 across.
TEST_F(PageContentTest, AFormsBoxHoldsItsWideDotAndItsClipAppliesOnThePage) {
    GraphicsState pen = painted(kBlack);
    pen.lineWidth = floatToFixed(60);
    pen.lineCap = folium::LineCap::Round;
    const Element dot = formOf(stroke({-32000, 0}, {-32000, 0}, pen));
    add(clipped(placed(dot, {2, 0, 0, 2, 64100.5, 100}), box(0, 0, 140)));

    const Pdf pdf = save();
    // Ink at 45 lies 55.5 from the centre, near the rim, so it is there only if the form's box
    // allows for the width of the pen and not just for the line's two points.
    EXPECT_TRUE(pdf.page(0).hasInkAt({45, 100}));
    // Still within the dot, but beyond the clip's edge at 140. The clip is measured on the page:
    // put through the form's matrix it would begin at 64100.5 and hide the whole dot.
    EXPECT_FALSE(pdf.page(0).hasInkAt({150, 100}));
}

TEST_F(PageContentTest, DashesAreAlwaysValid) {
    const auto dashed = [&](double phase, std::vector<double> dashes) {
        GraphicsState state = painted(kBlack);
        state.linePattern = {floatToFixed(phase), static_cast<std::uint32_t>(dashes.size())};
        std::ranges::transform(dashes, state.linePattern.values.begin(), floatToFixed);
        add(stroke({0, 0}, {100, 0}, state));
    };
    // PDF allows no negative phase, so whole periods are added: 6 + 3 = 9, and -10 + 18 = 8.
    dashed(-10, {6, 3});
    // With an odd count, dashes and gaps change places on each round, so the pattern repeats only
    // after 8, and -1 + 8 = 7. Adding 4 would give 3 and swap dash and gap.
    dashed(-1, {4});
    // Dashes that are all zero are not valid in PDF, so the line is expected to be solid.
    dashed(0, {0, 0});

    const std::vector<Path> paths = save().page(0).paths();
    ASSERT_EQ(paths.size(), 3U);
    EXPECT_EQ(paths[0].dashPhase, 8);
    EXPECT_EQ(paths[1].dashPhase, 7);
    EXPECT_THAT(paths[2].dashes, ElementsAre());
}

TEST_F(PageContentTest, APatternTakesTheFillColourAndCountsOnlyInAPatternSpace) {
    const folium::Ref<folium::Content> cell = PageCraft.newContent();
    // The cell fills 10 of every 20 units, which leaves gaps for the checks below. Its own black
    // does not count, since paint type 2 takes its colour from where the pattern is used.
    PageCraft.contentAddElem(cell, kAtEnd, box(0, 0, 10, PageScan.defaultGState()));
    const folium::ContentStream stream = PageCraft.contentToStream(cell, doc);
    GraphicsState state = painted(kBlue);
    state.fill.pattern = PageCraft.newPatternFromObj(MakeStream(doc, stream.data,
                                                                {{"PatternType", 1},
                                                                 {"PaintType", 2},
                                                                 {"TilingType", 1},
                                                                 {"BBox", folium::Rect{0, 0, 20, 20}},
                                                                 {"XStep", 20},
                                                                 {"YStep", 20},
                                                                 {"Resources", stream.resources}}));
    // The pattern is set here, but the colour space is still plain DeviceRGB, so this box must
    // come out solid.
    add(box(200, 0, 100, state));
    state.fill.space = PageCraft.newColorSpaceFromObj(MakeArray(doc, {"Pattern"_atom, "DeviceRGB"_atom}));
    add(box(0, 0, 100, state));

    const Pdf pdf = save();
    EXPECT_EQ(pdf.page(0).colourAt({25, 25}), kBlue);
    // 35 is 15 into its tile and so in a gap. In the box on the right, 235 and 35 fall in a gap as
    // well, yet that box is blue throughout.
    EXPECT_EQ(pdf.page(0).colourAt({35, 35}), kWhite);
    EXPECT_EQ(pdf.page(0).colourAt({235, 35}), kBlue);
}

TEST_F(PageContentTest, ALargePageComesInSeveralStreamsThatLoseNothing) {
    constexpr int kLines = 60'000;
    for (int i = 0; i < kLines; ++i)
        add(stroke({i / 1000.0 + 100.001, 100.001}, {100.001, 200.001}));

    const Pdf pdf = save();
    // Without this the test could pass on a page written as one stream and show nothing about the
    // joins between streams.
    EXPECT_GT(pdf.page(0).object().getPageContents().size(), 1U);
    ASSERT_EQ(pdf.page(0).paths().size(), kLines);
    // Line i is i / 1000 wide. Both ends are written with three decimals and may each be off by
    // 0.0005, which with a little for the fixed numbers gives the tolerance of 0.0011.
    for (int i = 0; i < kLines; i += 997)
        EXPECT_NEAR(pdf.page(0).paths()[i].bounds().width(), i / 1000.0, 0.0011);
}

// A page's last streams may still be compressing when the next page begins, or when the document is read or
// saved: each page must get its own data all the same.
TEST_F(PageContentTest, LargePagesFinishedOneAfterAnotherKeepTheirOwnStreams) {
    constexpr int kLines = 30'000;
    constexpr int kPages = 4;
    std::vector<folium::Page*> pages{page};
    for (int number = 0; number < kPages; ++number) {
        if (number > 0) {
            pages.push_back(DocTree.createPage(document, folium::kAfterLastPage, {0, 0, 400, 400}));
            // The lines below go to whichever content is current, so it has to be replaced along
            // with the page.
            content = PageBody.acquireContent(pages.back());
        }
        // Fewer lines on each page, each of a width that names its page.
        for (int i = 0; i < kLines - 5'000 * number; ++i)
            add(stroke({100.001, 100.001}, {100.001 + number + 1, 200.001 + i / 1000.0}));
        PageBody.setContent(pages.back());
        PageBody.releaseContent(pages.back());
        content = nullptr;
        // On this page each line ends at 100.001 + 2 = 102.001 and starts at 100.001, so the
        // number occurs once for each of its 25,000 lines. A stream that is absent or belongs to
        // another page would change the count.
        if (number == 1) { // read before the page after it is drawn
            const folium::Object streams = DictGet(DocTree.pageDict(pages.back()), "Contents");
            std::string operators;
            for (int index = 0; index < ObjLayer.arrayLength(streams); ++index)
                operators += ObjLayer.streamData(ObjLayer.arrayGet(streams, index));
            EXPECT_EQ(occurrences(operators, "102.001 "), kLines - 5'000);
        }
    }
    DocTree.saveDocEx(document, {.path = {folder / "pages.pdf"}});

    const Pdf pdf(folder / "pages.pdf");
    for (int number = 0; number < kPages; ++number) {
        SCOPED_TRACE(number);
        EXPECT_GT(pdf.page(number).object().getPageContents().size(), 1U);
        const auto paths = pdf.page(number).paths();
        ASSERT_EQ(paths.size(), kLines - 5'000 * number);
        // The width tells which page a line was drawn on and the height its place in the order, so
        // streams that are swapped show up as well as lost ones.
        for (std::size_t i = 0; i < paths.size(); i += 1'999) {
            EXPECT_NEAR(paths[i].bounds().width(), number + 1, 0.0011);
            EXPECT_NEAR(paths[i].bounds().height(), 100 + i / 1000.0, 0.0011);
        }
    }
}

// Rows of turned and moved letters, some far apart, and enough of them for the letter to get a form.
TEST_F(PageContentTest, ARowOfFiguresLooksLikeItsPathsEachPaintedOnItsOwn) {
    const std::vector<folium::PathWord> letter{folium::kMoveTo,
                                               0,
                                               0,
                                               folium::kLineTo,
                                               floatToFixed(4),
                                               floatToFixed(8),
                                               folium::kLineTo,
                                               floatToFixed(8),
                                               0,
                                               folium::kMoveTo,
                                               floatToFixed(2),
                                               floatToFixed(4),
                                               folium::kLineTo,
                                               floatToFixed(6),
                                               floatToFixed(4)};
    constexpr int kRows = 10;
    constexpr int kLetters = 12;
    // Even rows run across the page with upright letters. Odd rows run up it with letters turned
    // by a quarter, so the same figure is needed in two orientations.
    const auto placeOf = [](int row, int index) {
        const double x = 20 + 25.5 * index;
        const double y = 20 + 35 * row;
        return row % 2 == 0 ? Matrix::translation(x, y) : Matrix{0, 1, -1, 0, 30.0 + 35 * row, x};
    };
    GraphicsState pen = painted(kBlue);
    pen.lineWidth = floatToFixed(1.5);

    for (int row = 0; row < kRows; ++row)
        for (int index = 0; index < kLetters; ++index) {
            const Element one = path(letter, PaintOp::Stroke, pen);
            PageCraft.setElemMatrix(one, placeOf(row, index));
            add(one);
        }
    // The separate paths are painted first and serve as the picture that the rows of figures must
    // match.
    const Picture eachOnItsOwn = save().page(0).picture(144);

    readPage("");
    const folium::Ref<folium::Figure> figure = PageCraft.newFigure(letter);
    for (int row = 0; row < kRows; ++row) {
        const Element figures = PageCraft.newFigureRow(pen, PaintOp::Stroke);
        for (int index = 0; index < kLetters; ++index)
            PageCraft.figureRowAdd(figures, figure, placeOf(row, index));
        add(figures);
    }
    const std::string text = operators();
    // Of the 120 letters, 63 are spelled out as paths and 57 are painted through the form. This
    // number has to follow if the writer changes how many uses a figure needs before it gets a
    // form.
    EXPECT_EQ(occurrences(text, " Do"), kRows * kLetters - 63);
    const Pdf pdf = save();
    EXPECT_EQ(pdf.objectsWith("/Subtype", "/Form").size(), 1U);
    // No difference is allowed, so paths and form must paint the same pixels for both
    // orientations.
    EXPECT_TRUE(pdf.page(0).picture(144).matches(eachOnItsOwn, 0));
}

// A flushed part of a page is written while the next elements are made, and the document may make objects
// meanwhile: what the page comes to must not depend on how far that writing has got.
TEST_F(PageContentTest, AFlushedPageIsTheSameWhetherItsWritingIsWaitedForOrNot) {
    const GraphicsState states[] = {painted(kRed), painted(kGreen), painted(kBlue)};
    // Draws the same page in a document of its own each time and returns everything that could
    // differ. The local document, page and content hide the fixture's, so the two runs share no
    // objects.
    const auto written = [&](bool waiting) {
        const DocumentHolder holder{DocTree.newDoc()};
        folium::Document* const document = holder.get();
        folium::ObjectDoc* const objects = DocTree.objLayerDoc(document);
        folium::Page* const page = DocTree.createPage(document, folium::kAfterLastPage, {0, 0, 400, 400});
        const folium::Ref<folium::Content> content = PageBody.acquireContent(page);
        const folium::Object layers[] = {DocTree.newOCG(document, u"A").dict,
                                         DocTree.newOCG(document, u"B").dict};
        const folium::Ref<folium::Figure> letter = PageCraft.newFigure(
            std::vector<folium::PathWord>{folium::kMoveTo, 0, 0, folium::kLineTo, 2 << 16, 3 << 16});
        Element form;
        Element other;
        // Only what a drawing calls for each thing drawn, which does not wait for the writing.
        const auto inLayer = [&](const folium::Object& layer, const Element& element) {
            // Unlike the helper of the same name, this fills the content before giving it to the
            // container and never has to ask for it back.
            const Element container = PageCraft.newContainer("OC"_atom, layer);
            const folium::Ref<folium::Content> inside = PageCraft.newContent();
            PageCraft.contentAddElem(inside, kAtEnd, element);
            PageCraft.containerSetContent(container, inside);
            return container;
        };
        for (int i = 0; i < 40'000; ++i) {
            const GraphicsState& state = states[i % 3];
            Element element = stroke({i % 397 + 0.5, i % 389 + 0.25}, {i % 383 + 5.0, 7}, state);
            if (i % 7 == 0) { // a figure that recurs often enough for a form
                element = PageCraft.newFigureRow(state, PaintOp::Stroke);
                PageCraft.figureRowAdd(element, letter, Matrix::translation(i % 300, i % 200));
            }
            if (i % 3 == 0)
                element = inLayer(layers[i % 2], element);
            // Every 2,000 elements a new form follows ten elements after a flush, when the writing
            // may still be going on, and another of the second kind ten later. Objects made at
            // these moments are where the numbering could come to depend on timing.
            if (i % 2'000 == 10) { // as a block's first placement makes it, beside the writing
                const folium::Ref<folium::Content> inside = PageCraft.newContent();
                PageCraft.contentAddElem(inside, kAtEnd, box(0, 0, i / 1'000.0, state));
                form = PageCraft.newForm(objects, inside);
            }
            if (i % 2'000 == 20) { // and one made after it, which waits for the writing
                other = PageCraft.newFormFromStream(MakeStream(objects, ""), {});
                PageCraft.contentAddElem(PageCraft.formContent(other), kAtEnd, box(9, 9, i / 2'000.0, state));
            }
            if (form && i % 97 == 0)
                PageCraft.contentAddElem(content, kAtEnd, placed(form, Matrix::translation(i % 350, 20)));
            if (other && i % 89 == 0)
                PageCraft.contentAddElem(content, kAtEnd, placed(other, Matrix::translation(20, i % 350)));
            PageCraft.contentAddElem(content, kAtEnd, element);
            if (i % 2'000 == 0) {
                PageBody.flushContent(page);
                // Called only for the wait; the dictionary itself is not used.
                if (waiting)
                    DocTree.pageDict(page); // which waits for the writing, as every document operation does
            }
        }
        PageBody.setContent(page);
        PageBody.releaseContent(page);
        const std::string path = folder / (waiting ? "waiting.pdf" : "going-on.pdf");
        DocTree.saveDocEx(document, {.path = {path}});
        const Pdf pdf(path);
        // The numbers of the objects too, which follow the order in which they were made.
        std::vector<std::string> parts{pdf.page(0).object().getKey("/Resources").unparseResolved(),
                                       pdf.page(0).object().getKey("/Resources").unparse(),
                                       pdf.page(0).object().getKey("/Contents").unparse()};
        // The bytes are taken as they stand in the file, still compressed, so even the same
        // operators cut or packed differently would count as a difference.
        for (QPDFObjectHandle stream : pdf.page(0).object().getKey("/Contents").getArrayAsVector()) {
            const auto data = stream.getRawStreamData();
            parts.emplace_back(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
        }
        for (const std::string& stream : pdf.rawStreamsWith("/Subtype", "/Form"))
            parts.push_back(stream);
        return parts;
    };

    const std::vector<std::string> waiting = written(true);
    // Three parts are always there, so a fourth shows that at least one stream was really
    // compared.
    EXPECT_GT(waiting.size(), 3U);
    EXPECT_EQ(written(false), waiting);
}

TEST_F(PageContentTest, RefusesMalformedPathData) {
    // The first path breaks off before its second coordinate and the second begins with a word
    // that is not accepted as an operator. All three ways to hand in path data must refuse both.
    for (const std::vector<folium::PathWord>& data :
         {std::vector{folium::kMoveTo, 0}, std::vector{4, 0, 0}}) {
        EXPECT_THROW(path(data, PaintOp::Stroke, {}), FoliumError);
        EXPECT_THROW(PageCraft.newPaintedPath(data, {}, PaintOp::Stroke), FoliumError);
        EXPECT_THROW(PageCraft.newFigure(data), FoliumError);
    }
}

} // namespace

} // namespace sheetwright::test
