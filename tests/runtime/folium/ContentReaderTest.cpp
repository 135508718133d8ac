/*
 * Checks the reading of PDF page content into elements and the writing of those elements back into
 * a page. Operators are put on the fixture's page together with a resource dictionary, the content
 * is acquired as a list of elements, and the test then looks at the elements, at the saved page or
 * at the error thrown.
 */
#include "module/platform/folium/PdfObjects.h"
#include "tests/support/FoliumFixture.h"

#include <gmock/gmock.h>

namespace sheetwright::test {
namespace {

using folium::kFixedOne;
using testing::ElementsAre;

// Adds to the fixture the resources that the operators name; a name used in a test's content has
// to match a key built here.
class ContentReaderTest : public FoliumFixture {
protected:
    folium::Object resources() const {
        // Without end colours of its own, an exponential function with N = 1 runs linearly from 0
        // to 1, so the shading goes from black to white over 100 units.
        const folium::Object ramp =
            MakeDict(doc, {{"FunctionType", 2}, {"Domain", MakeArray(doc, {0, 1})}, {"N", 1}});
        const folium::Object shading = MakeDict(doc, {{"ShadingType", 2},
                                                      {"ColorSpace", "DeviceGray"_atom},
                                                      {"Coords", MakeArray(doc, {0, 0, 100, 0})},
                                                      {"Function", ramp}});
        // One pixel of one 8-bit component needs exactly one byte of data.
        const folium::Object image = MakeStream(doc, "\x40",
                                                {{"Subtype", "Image"_atom},
                                                 {"Width", 1},
                                                 {"Height", 1},
                                                 {"BitsPerComponent", 8},
                                                 {"ColorSpace", "DeviceGray"_atom}});
        const folium::Object form = MakeStream(
            doc, "0 0 30 30 re f", {{"Subtype", "Form"_atom}, {"BBox", folium::Rect{0, 0, 30, 30}}});
        // The widths cover the codes 97 to 99, the letters a to c, and there must be one per code.
        // Text in these tests keeps to those letters.
        const folium::Object font = MakeDict(doc, {{"Type", "Font"_atom},
                                                   {"Subtype", "Type1"_atom},
                                                   {"BaseFont", "Courier"_atom},
                                                   {"FirstChar", 97},
                                                   {"LastChar", 99},
                                                   {"Widths", MakeArray(doc, {600, 600, 600})}});
        // The space in "Grey dot" is deliberate: content has to write it as #20, which tests the
        // decoding of names.
        return MakeDict(doc, {{"Shading", MakeDict(doc, {{"Ramp", shading}})},
                              {"XObject", MakeDict(doc, {{"Grey dot", image}, {"Square", form}})},
                              {"Font", MakeDict(doc, {{"Mono", font}})},
                              {"ExtGState", MakeDict(doc, {{"Half", MakeDict(doc, {{"ca", 0.5}})}})}});
    }
};

TEST_F(ContentReaderTest, APageLooksTheSameAfterItWasReadAndWrittenBack) {
    givePage(R"(% every kind of element
        q 1 0 0 rg 10 10 m 90 10 l 50 90 l W n 0 0 100 50 re f Q
        q 2 0 0 2 100 0 cm 3 w 1 J [4 6]2 d 0 0 1 RG 5 5 m 20 40 40 5 v 60 40 70 5 y s Q
        /Span<</Alt(a \) b)>>BDC /Half gs 0 1 0 0 k 10 100 80 80 re 30 120 40 40 re f* EMC
        q 80 0 0 80 100 100 cm /Grey#20dot Do Q
        q 1 0 0 1 200 100 cm /Square Do Q
        q 1 0 0 1 10 200 cm 0 0 100 50 re W* n /Ramp sh Q
        BT /Mono 30 Tf 40 TL 200 300 Td (ab)Tj [(c)-900<6162>]TJ 9 Tc 5 Ts (abc)' ET)",
             resources());
    // Saved before the content is acquired, so that the picture compared at the end comes from the
    // operators as given.
    DocTree.saveDocEx(document, {.path = {folder / "original.pdf"}});
    const Pdf original(folder / "original.pdf");

    content = PageBody.acquireContent(page);
    std::vector<folium::ElementType> types;
    for (int index = 0; index < PageScan.contentCount(content); ++index)
        types.push_back(PageScan.elemType(PageScan.contentElem(content, index)));
    using enum folium::ElementType;
    // Seven elements come from far more operators. Clipping paths are not listed as elements, the
    // marked content from BDC to EMC is one container that hides its path, and the three ways of
    // showing text between BT and ET make one element.
    EXPECT_THAT(types, ElementsAre(Path, Path, Container, Image, Form, Shading, Text));

    const Pdf rewritten = save();
    EXPECT_TRUE(rewritten.isSound());
    // Pictures are compared instead of bytes: the operators may be spelt differently as long as
    // the page looks the same.
    EXPECT_TRUE(rewritten.page(0).picture().matches(original.page(0).picture(), 0));
}

TEST_F(ContentReaderTest, APathKeepsItsOperatorsExactly) {
    // The numbers are written in the odd forms PDF permits: a plus sign, no digit before the
    // point, none after it.
    readPage("1 -2 m +.5 4. l 3 2 l f");
    const folium::PathData data = PageScan.pathData(PageScan.contentElem(content, 0));
    // The data are one flat run of an operator code followed by its coordinates in fixed point, so
    // .5 must come out as exactly half of kFixedOne.
    EXPECT_THAT(std::vector(data.begin(), data.end()),
                ElementsAre(folium::kMoveTo, kFixedOne, -2 * kFixedOne, folium::kLineTo, kFixedOne / 2,
                            4 * kFixedOne, folium::kLineTo, 3 * kFixedOne, 2 * kFixedOne));
}

TEST_F(ContentReaderTest, WhatIsDamagedOrCannotBeKeptIsAnError) {
    // A thousand containers are opened, one inside another, and none is closed.
    std::string deep;
    for (int level = 0; level < 1000; ++level)
        deep += "/A BMC ";
    // Each string is a page of its own with one kind of fault, such as a missing or mistyped
    // operand, a closing operator with nothing open, an unfinished string or array, an unknown
    // resource, a line cap beyond 2, or text shown before a font is set.
    for (const char* operators : {"1 m", "/a 1 l", "Q", "EMC", "(open", "[1 2", "/Nothing Do", "7 J", "scn",
                                  "BT (a) Tj ET", "BI /W 1 ID x EI", deep.c_str()})
        EXPECT_THROW(readPage(operators, resources()), FoliumError) << operators;
}

} // namespace
} // namespace sheetwright::test
