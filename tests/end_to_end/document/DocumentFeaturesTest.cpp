// What a PDF holds as a whole: bookmarks, properties, the drawing itself, encryption and the standards.

#include "tests/support/Convert.h"
#include "tests/support/Preflight.h"

#include <gmock/gmock.h>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>

namespace sheetwright::test {

namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Group 9 names a header variable and group 1 holds its value. The tag with the property's name
// has to come directly before the one with its value, as this order is what pairs them.
Tags customProperty(const std::string& key, const std::string& value) {
    return {{9, "$CUSTOMPROPERTYTAG"}, {1, key}, {9, "$CUSTOMPROPERTY"}, {1, value}};
}

// The custom properties ride along behind the value of $COMMENTS, since they are header variables
// that follow it. "&" and "<" need escaping in XML metadata, "CreationDate" collides with a
// standard entry, and "Blank" has no value. The encryption tests search for "Confidential", which
// is both a layer name and a text.
Drawing describedDrawing() {
    return Drawing{}
        .variable("$TITLE", {{1, "Дом & <сад>"}})
        .variable("$SUBJECT", {{1, "平面图"}})
        .variable("$COMMENTS", Tags{{1, "Checked"}} + customProperty("Объект", "Дача") +
                                   customProperty("CreationDate", "long ago") + customProperty("Blank", ""))
        .layer("Confidential")
        .add(text("Confidential", {0, 0}, 5).on("Confidential"))
        .layout("Лист 1", {circle({50, 50}, 5)});
}

// getUTF8Value() decodes the string, so the tests need not care which encoding the PDF uses for
// it.
std::string textAt(QPDFObjectHandle dict, const std::string& key) {
    return dict.getKey(key).getUTF8Value();
}

std::string dataOf(QPDFObjectHandle stream) {
    // getStreamData() undoes the compression. The string is built from a pointer range, so zero
    // bytes in the data do not cut it short.
    const auto buffer = stream.getStreamData();
    return {buffer->getBuffer(), buffer->getBuffer() + buffer->getSize()};
}

TEST(Document, BookmarksAndPropertiesKeepTheirText) {
    const Pdf pdf = convert(describedDrawing());
    // The first bookmark belongs to the model page, so the layout's is the next one.
    QPDFObjectHandle second = pdf.catalog().getKey("/Outlines").getKey("/First").getKey("/Next");
    EXPECT_EQ(textAt(second, "/Title"), "Лист 1");
    // The target must be the page object itself, not merely a page that looks like it.
    EXPECT_TRUE(second.getKey("/A").getKey("/D").getArrayItem(0).isSameObjectAs(pdf.page(1).object()));

    EXPECT_EQ(textAt(pdf.info(), "/Title"), "Дом & <сад>");
    EXPECT_EQ(textAt(pdf.info(), "/Subject"), "平面图");
    EXPECT_EQ(textAt(pdf.info(), "/Объект"), "Дача");
    EXPECT_EQ(textAt(pdf.info(), "/Comments"), "Checked");
    // The real date wins over the custom property, whose "long ago" does not start with "D:".
    EXPECT_THAT(textAt(pdf.info(), "/CreationDate"), StartsWith("D:"));
    EXPECT_FALSE(pdf.info().hasKey("/Blank"));
    EXPECT_EQ(pdf.catalog().getKey("/ViewerPreferences").unparse(), "<< /PrintScaling /None >>");

    const Pdf bare = convert(describedDrawing(), {"--no-bookmarks", "--no-properties"});
    EXPECT_FALSE(bare.catalog().hasKey("/Outlines"));
    EXPECT_FALSE(bare.info().hasKey("/Title"));
    // The producer is the program's own entry and stays even when the drawing's properties are
    // left out.
    EXPECT_TRUE(bare.info().hasKey("/Producer"));
}

TEST(Document, CustomPropertiesKeepTheirNamesButNeverAStandardEntry) {
    const char* const standardKeys[] = {"Title",    "Author",       "Subject", "Keywords", "Creator",
                                        "Producer", "CreationDate", "ModDate", "Trapped"};
    // These names hold characters that end or structure a PDF name, such as "/", "(", "%" and
    // blanks, and "#", which starts an escape. Written without escapes they would break the
    // dictionary or change the key.
    const char* const ownKeys[] = {"Sheet #", "a/b", "(note)", "two  words", "Объект", "%<[{}]>"};
    Tags properties = {{1, "Checked"}};
    for (const char* key : standardKeys)
        properties = properties + customProperty(key, "Someone else");
    for (const char* key : ownKeys)
        properties = properties + customProperty(key, std::string("value of ") + key);
    const ScratchFolder folder;
    const std::string drawing = folder.write("plan.dxf", Drawing{}
                                                             .variable("$TITLE", {{1, "Plan"}})
                                                             .variable("$COMMENTS", properties)
                                                             .layer("Sheet #1 (new)")
                                                             .add(circle({0, 0}, 5).on("Sheet #1 (new)"))
                                                             .dxf());
    const Outcome outcome = runSheetwright({"convert", drawing, "-o", folder / "plan.pdf"});
    ASSERT_EQ(outcome.status, 0) << outcome;
    // All nine standard names are refused, and the repeated warning is told once with its count.
    EXPECT_THAT(outcome.errors, HasSubstr("a standard entry has its name (9 times)"));

    const Pdf pdf(folder / "plan.pdf");
    EXPECT_TRUE(pdf.isSound());
    // Attachments and standards add further objects that may repeat these names, so the file is
    // checked again with each of these options.
    for (const Arguments& options :
         {Arguments{"--attach-source"}, Arguments{"--standard", "pdfa"}, Arguments{"--standard", "pdfe"}})
        EXPECT_TRUE(convertFile(drawing, options).isSound()) << options.front();
    // qpdf resolves the escapes in names, so the plain key finds the entry.
    for (const char* key : ownKeys)
        EXPECT_EQ(textAt(pdf.info(), std::string("/") + key), std::string("value of ") + key);
    EXPECT_EQ(textAt(pdf.info(), "/Title"), "Plan");
    EXPECT_THAT(textAt(pdf.info(), "/Producer"), HasSubstr("17.8"));
    EXPECT_THAT(textAt(pdf.info(), "/CreationDate"), StartsWith("D:"));
    // The program writes no /Trapped of its own, so its absence shows that the custom one was
    // dropped and not just replaced.
    EXPECT_FALSE(pdf.info().hasKey("/Trapped"));
    EXPECT_THAT(pdf.bytes(), Not(HasSubstr("Someone else")));
    EXPECT_THAT(pdf.layers(), testing::Contains("Sheet #1 (new)"));
}

TEST(Document, TheAttachmentIsTheDrawing) {
    const ScratchFolder folder;
    const std::string drawing = folder.write("План.Dxf", describedDrawing().dxf());
    const Pdf pdf = convertFile(drawing, {"--attach-source"});
    EXPECT_TRUE(pdf.isSound());

    // at(0) throws if there is no attachment, which ends the test before the checks below.
    QPDFObjectHandle file = pdf.objectsWith("/Type", "/Filespec").at(0);
    EXPECT_EQ(textAt(file, "/UF"), "План.Dxf");
    EXPECT_EQ(textAt(file, "/Desc"), "平面图");
    QPDFObjectHandle stream = file.getKey("/EF").getKey("/F");
    EXPECT_EQ(dataOf(stream), contentOf(drawing));
    // The slash inside the type is escaped in the file, and getName() gives it back resolved.
    EXPECT_EQ(stream.getDict().getKey("/Subtype").getName(), "/image/vnd.dxf");
    // /Size counts the bytes of the drawing before compression.
    EXPECT_EQ(stream.getDict().getKey("/Params").getKey("/Size").getUIntValue(), contentOf(drawing).size());
}

// Every test writes its PDF to the same place. run() passes no -o, so the PDF lands beside
// plan.dxf, which is the path that output holds.
class Encryption : public testing::Test {
protected:
    Outcome run(const Arguments& options) const {
        return runSheetwright(Arguments{"convert", folder.write("plan.dxf", describedDrawing().dxf())} +
                              options);
    }

    // Gives the permission bits that are switched off. In /P a set bit allows something, so the
    // value is inverted, and the two lowest bits are masked out because they are reserved. With
    // copying denied, /P is -20, its inverse is 19, and without the low bits 16 remains.
    static std::uint32_t deniedIn(const Pdf& pdf) {
        int revision = 0;
        int permissions = 0;
        EXPECT_TRUE(pdf.document().isEncrypted(revision, permissions));
        return ~static_cast<std::uint32_t>(permissions) & ~3U;
    }

    // Has to be declared before output, whose initial value is built from it.
    ScratchFolder folder;
    std::string output = folder / "plan.pdf";
};

TEST_F(Encryption, NeedsThePasswordAndShowsNothingInTheClear) {
    // The line end in the password file is not part of the password, as the opening below without
    // it shows.
    ASSERT_EQ(run({"--open-password-file", folder.write("password", "sésame\n")}).status, 0);
    EXPECT_ANY_THROW(Pdf{output});

    // The file holds the password in UTF-8, but the PDF takes it in a single-byte encoding where
    // "é" is E9. The escape ends before the "s", which is no hexadecimal digit.
    const Pdf pdf(output, "s\xE9same");
    EXPECT_EQ(deniedIn(pdf), 0U);
    // The password for opening must not also give the rights of the owner.
    EXPECT_FALSE(pdf.document().ownerPasswordMatched());
    EXPECT_THAT(pdf.layers(), testing::Contains("Confidential"));
    EXPECT_THAT(pdf.bytes(), HasSubstr("/AESV2"));
    const auto showsTheText = [](const Pdf& file) {
        const std::string readable = file.readableBytes();
        // Looks for the text as plain bytes, as UTF-16 and as UTF-16 in hexadecimal digits. The
        // length 7 is needed because the literal would otherwise end at its first zero byte.
        return std::ranges::any_of(
            std::initializer_list<std::string>{"Confidential", std::string("C\0o\0n\0f", 7), "0043006f006e"},
            [&](const std::string& spelling) { return readable.find(spelling) != std::string::npos; });
    };
    EXPECT_FALSE(showsTheText(pdf));
    // Proves that the search can find the text at all. Without this, the check above would also
    // pass if none of the spellings ever occurred.
    EXPECT_TRUE(showsTheText(convert(describedDrawing()))) << "when not encrypted";
}

TEST_F(Encryption, DeniesExactlyWhatWasAsked) {
    // Denying "print" clears two bits, 4 + 2048 = 2052, as the finer right would otherwise remain.
    // The other cases clear one bit each.
    const std::pair<std::string, std::uint32_t> cases[] = {
        {"print", 4 | 2048}, {"high-quality-print", 2048}, {"change", 8},          {"copy", 16},
        {"comment", 32},     {"fill-forms", 256},          {"accessibility", 512}, {"assemble", 1024}};
    for (const auto& [denied, bits] : cases) {
        ASSERT_EQ(
            run({"--permissions-password-file", folder.write("password", "owner"), "--deny", denied}).status,
            0);
        // Opens without a password, because one for permissions alone does not keep readers out.
        EXPECT_EQ(deniedIn(Pdf(output)), bits) << denied;
    }
    EXPECT_TRUE(Pdf(output, "owner").document().ownerPasswordMatched());
}

TEST_F(Encryption, RefusesAPasswordThatCannotBeEncoded) {
    // The encoding for these passwords has no Cyrillic letters. The message has to say so without
    // repeating the password, and no PDF may be left behind.
    const Outcome outcome = run({"--open-password-file", folder.write("password", "пароль")});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, HasSubstr("cannot encode"));
    EXPECT_THAT(outcome.errors, Not(HasSubstr("пароль")));
    EXPECT_THAT(folder.list(), Not(testing::Contains("plan.pdf")));
}

TEST(Standards, PdfAWithTextPropertiesAndTransparencyIsValid) {
    // The high byte 02 says that an alpha value follows, and the low byte 80 is 128 of 255.
    constexpr int kHalfTransparent = 0x02000080;
    const Drawing drawing =
        describedDrawing()
            .textStyle("Outline", "DejaVuSans.ttf")
            .add(text("Кухня", {0, 20}, 5).with({{7, "Outline"}}))
            .add(solidHatch({square(20, {-50, 0})}).colour(1).withCommon({{440, kHalfTransparent}}));
    const Pdf pdf = convert(drawing, {"--standard", "pdfa"});
    EXPECT_TRUE(isValidPdfA(pdf));
    EXPECT_THAT(pdf.bytes(), StartsWith("%PDF-1.4"));
    // PDF/A-1 forbids transparency, so the red must already be mixed with the white page: green
    // and blue become 255 - 128 = 127, and red stays at 255.
    EXPECT_THAT(pdf.page(0).colourAt(model(-50, 0)), LooksLike(Colour{255, 127, 127}));
}

TEST(Standards, SampleDrawingsAreValidPdfA) {
    SKIP_WITHOUT_CORPUS();
    // Text and hatches; sixty images; gradients, an underlay and transparent entities.
    for (const char* name :
         {"drawings/floor-plan.dxf", "drawings/images.dxf", "drawings/all-entities-2018.dxf"})
        EXPECT_TRUE(isValidPdfA(convertFile(corpusFile(name), {"--standard", "pdfa"}))) << name;
}

TEST(Standards, PdfEIsNamedInTheInformationTheMetadataAndTheOutputIntent) {
    const Pdf pdf = convert(describedDrawing(), {"--standard", "pdfe"});
    EXPECT_EQ(textAt(pdf.info(), "/ISO_PDFEVersion"), "PDF/E-1");
    // The comment that an ordinary conversion puts here is left out under this standard.
    EXPECT_FALSE(pdf.info().hasKey("/Comments"));
    EXPECT_THAT(dataOf(pdf.catalog().getKey("/Metadata")), HasSubstr("<pdfeid:ISO_PDFEVersion>PDF/E-1<"));
    EXPECT_EQ(pdf.catalog().getKey("/OutputIntents").getArrayItem(0).getKey("/S").getName(), "/ISO_PDFE1");
}

} // namespace

} // namespace sheetwright::test
