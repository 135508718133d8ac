/*
 * Checks documents from their objects up to the saved file: building and reopening them, the save
 * formats, metadata, encryption, page copying, name trees, and the text forms of paths, dates and
 * fixed-point numbers. Most tests change the fixture's document through the call tables, save it,
 * and read the result back with qpdf or as raw bytes, so the writer is judged by an independent
 * reader. A test that changes process-wide state has to restore it itself.
 */
#include "module/platform/folium/PdfObjects.h"
#include "tests/support/FoliumFixture.h"

#include <gmock/gmock.h>
#include <qpdf/QPDF.hh>
#include <sys/resource.h>

#include <csignal>

namespace sheetwright::test {

namespace {

using folium::Object;
using folium::SaveFormat;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using DocumentTest = FoliumFixture;

TEST_F(DocumentTest, ADocumentWithoutPagesKeepsWhatWasFilledAfterInsertion) {
    const ObjectDocHolder written(ObjLayer.newDoc());
    const Object list = MakeArray(written.get());
    // The array goes into the root while still empty and is filled afterwards. Its entry must
    // reach the file all the same, so insertion may not take a snapshot.
    DictPut(ObjLayer.docRoot(written.get()), "C", list);
    ObjLayer.arrayPut(list, 0, MakeDict(written.get(), {{"D", u"Слой"}, {"Tiny", 1.25e-9}}));
    const std::string bytes = ObjLayer.saveDoc(written.get(), "%PLSCL-1.0");
    EXPECT_THAT(bytes, StartsWith("%PLSCL-1.0\n"));

    // Opening needs just the start of the header, without the version that was written.
    const ObjectDocHolder read(ObjLayer.openDoc(bytes, "%PLSCL-"));
    const Object entry = ObjLayer.arrayGet(DictGet(ObjLayer.docRoot(read.get()), "C"), 0);
    EXPECT_EQ(SvcExtra.textUnicode(ObjLayer.stringValue(DictGet(entry, "D"))), u"Слой");
    // Compared exactly: a writer that rounds to a few decimals would turn this number into 0.
    EXPECT_EQ(ObjLayer.floatValue(DictGet(entry, "Tiny")), 1.25e-9);
    EXPECT_THROW(ObjLayer.intValue(DictGet(entry, "D")), FoliumError);
    EXPECT_THROW(ObjLayer.openDoc(bytes, "%OTHER-"), FoliumError);
    // The header is right here, so the error has to come from the body.
    EXPECT_THROW(ObjLayer.openDoc("%PLSCL-1.0\nrubbish", "%PLSCL-"), FoliumError);
}

TEST_F(DocumentTest, AFailedSaveLeavesTheOldFileAndNothingElse) {
    const std::string target = folder.write("old.pdf", "the old bytes");
    DictPut(ObjLayer.docRoot(doc), "Ballast", MakeStream(doc, std::string(1 << 20, 'x')));

    // A limit on the size of files stands in for a full disk.
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    // Lowers the soft limit and keeps the hard one, since a process without privileges could not
    // raise a hard limit again.
    const rlimit small{4096, previous.rlim_max};
    // Going over the limit raises SIGXFSZ, which would end the process; when it is ignored, the
    // write fails with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = InFoliumFrame([&] { DocTree.saveDocEx(document, {.path = {target}}); });
    // Limit and handler are put back before the checks, so that nothing after this point runs into
    // them.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(FoliumCore.errorCode(), folium::ErrorCode::File);
    // The parent of this path is a regular file, so the target cannot even be created.
    EXPECT_THROW(DocTree.saveDocEx(document, {.path = {target + "/below-a-file.pdf"}}), FoliumError);
    EXPECT_EQ(contentOf(target), "the old bytes");
    // The listing also shows that the failed saves left no temporary file behind.
    EXPECT_THAT(folder.list(), ElementsAre("old.pdf"));
}

TEST_F(DocumentTest, OnlyTheCompactFormatHasObjectStreamsAndSavesRepeatExactly) {
    const std::string compact = save(SaveFormat::Compact).bytes();
    EXPECT_THAT(compact, StartsWith("%PDF-1.6"));
    EXPECT_THAT(compact, HasSubstr("/ObjStm"));
    EXPECT_THAT(compact, Not(HasSubstr("/Catalog"))) << "object streams are compressed";

    const std::string classic = save(SaveFormat::Classic).bytes();
    EXPECT_THAT(classic, StartsWith("%PDF-1.4"));
    EXPECT_THAT(classic, Not(HasSubstr("/ObjStm")));
    // Two saves of one document must agree byte for byte, so nothing written may depend on the
    // clock or on chance.
    EXPECT_EQ(classic, save(SaveFormat::Classic).bytes());
}

TEST_F(DocumentTest, TheArchivalFormatKeepsToItsLimitsOrFails) {
    DictPut(ObjLayer.docRoot(doc), "Far", MakeArray(doc, {123456.75, 0.5}));
    // The large number loses its fraction and becomes the integer 123457, while 0.5 is kept as it
    // is.
    EXPECT_EQ(save(SaveFormat::Archival).catalog().getKey("/Far").unparse(), "[ 123457 0.5 ]");

    // Together with the two numbers already there this makes 8192 elements, one more than the 8191
    // that PDF 1.4 allows in an array.
    for (int i = 0; i < 8190; ++i)
        ArrayAppend(DictGet(ObjLayer.docRoot(doc), "Far"), i);
    EXPECT_THROW(save(SaveFormat::Archival), FoliumError);
}

TEST_F(DocumentTest, MetadataFollowTheInformationAndRefuseBrokenText) {
    EXPECT_FALSE(save().catalog().hasKey("/Metadata"));
    DocMeta.setProperty(document, {"urn:test", "t"}, "part", "1");
    // XML 1.0 has no place for the character U+0001. It becomes a space, which is why two spaces
    // stand before "two" below, in the metadata and in the information alike.
    DocTree.setDocInfo(document, u"Title", u"Дом <1> & \x01two");
    // The refused text must not disturb what is already there: the property set above is still
    // expected in the saved file.
    EXPECT_THROW(DocMeta.setDocMetadata(document, "<rdf:RDF>"), FoliumError);

    const Pdf pdf = save();
    EXPECT_THAT(pdf.bytes(), HasSubstr("<t:part>1</t:part>"));
    EXPECT_THAT(pdf.bytes(), HasSubstr(">Дом &lt;1&gt; &amp;  two</rdf:li>"));
    EXPECT_EQ(pdf.info().getKey("/Title").getUTF8Value(), "Дом <1> &  two");
}

TEST_F(DocumentTest, EveryHandlerVariantEncryptsWithItsPermissions) {
    using enum folium::SecurityRevision;
    using enum folium::Cipher;
    // Permissions are a bit set in which a cleared bit forbids. This value clears 0x10, copying;
    // the next one also clears 0x200, extraction, a bit that has a meaning from revision 3 on.
    constexpr std::uint32_t kNoCopying = 0xFFFFFFEC;
    constexpr std::uint32_t kNoExtraction = 0xFFFFFDEC;
    const struct {
        folium::SecurityRevision revision;
        folium::Cipher cipher;
        // Counted in bytes: 5 is a 40-bit key and 16 a 128-bit one.
        int keyLength;
        std::uint32_t permissions;
        // What the file must state. ByKeyLength is settled on saving: 5 bytes give revision 2 and
        // 16 give 3.
        int writtenRevision;
    } cases[] = {{ByKeyLength, Rc4, 5, kNoCopying, 2},
                 {ByKeyLength, Rc4, 16, kNoExtraction, 3},
                 {Three, Rc4, 5, kNoCopying, 3},
                 {Four, Rc4, 16, kNoCopying, 4},
                 {Four, Aes, 16, kNoExtraction, 4}};
    DocTree.setDocInfo(document, u"Title", u"Secret");
    for (const auto& [revision, cipher, keyLength, permissions, writtenRevision] : cases) {
        DocTree.setSecurityRecord(document, {"open", std::nullopt, permissions, keyLength, revision, cipher});
        const Pdf pdf = save(SaveFormat::Classic, "open");
        int actualRevision = 0;
        int actualPermissions = 0;
        ASSERT_TRUE(pdf.document().isEncrypted(actualRevision, actualPermissions));
        EXPECT_EQ(actualRevision, writtenRevision);
        // qpdf reports the permissions as a signed number, so they are cast back before comparing.
        EXPECT_EQ(static_cast<std::uint32_t>(actualPermissions), permissions);
        EXPECT_EQ(pdf.bytes().find("/AESV2") != std::string::npos, cipher == Aes);
        // No owner password was set, and "open" must not pass for one.
        EXPECT_FALSE(pdf.document().ownerPasswordMatched());
        EXPECT_EQ(pdf.info().getKey("/Title").getUTF8Value(), "Secret");
        // Opening the same file without the password has to fail, which shows that the encryption
        // is real.
        EXPECT_ANY_THROW(Pdf(pdf.path()));
    }
}

TEST_F(DocumentTest, CopiedPagesOutliveTheirSource) {
    DocTree.setPageRotate(page, -90);
    DocTree.setPageCropBox(page, {0, 0, 100, 50});
    // A stream hanging on the page dictionary shows whether copying follows references and brings
    // their data along.
    DictPut(DocTree.pageDict(page), "Thumb", MakeStream(doc, "kept"));
    const Pdf source = save();

    DocTree.createPage(document, folium::kAfterLastPage, {0, 0, 10, 10});
    // The holder is a temporary, so the source document is closed at the end of this statement,
    // before the copied page is looked at.
    DocTree.insertPages(document, 0, DocumentHolder(DocTree.openDoc({source.path()})).get(), 0,
                        folium::kAllPages);
    DocTree.deletePages(document, 0, 0);

    ASSERT_EQ(DocTree.pageCount(document), 2);
    folium::Page* copy = DocTree.acquirePage(document, 0);
    // The crop box is 100 by 50; the quarter turn swaps its sides, and the display box starts at
    // the origin.
    EXPECT_EQ(DocTree.pageDisplayBox(copy), (folium::Rect{0, 0, 50, 100}));
    EXPECT_EQ(ObjLayer.streamData(DictGet(DocTree.pageDict(copy), "Thumb")), "kept");
    // With two pages the last index is 1, so 2 is the first one out of range.
    EXPECT_THROW(DocTree.acquirePage(document, 2), FoliumError);
    EXPECT_THROW(DocTree.openDoc({folder.write("text.pdf", "no PDF")}), FoliumError);
}

TEST_F(DocumentTest, ANameTreeStaysSortedWithinItsLimits) {
    const folium::NameTree tree = DocTree.newNameTree(document, "EmbeddedFiles"_atom);
    // The keys arrive unsorted, "m" comes twice and is a prefix of "ma". The leaf must list b, m,
    // ma once each, with the first and last key as its limits.
    for (const char* key : {"m", "ma", "b", "m"})
        DocTree.nameTreePut(tree, key, ObjLayer.newBoolean(doc, true));
    EXPECT_TRUE(HostKit.attachmentByKey(document, "ma"));
    EXPECT_FALSE(DocTree.nameTreeLookup(tree, "c"));

    const Pdf pdf = save();
    auto leaf = pdf.catalog().getKey("/Names").getKey("/EmbeddedFiles").getKey("/Kids").getArrayItem(0);
    EXPECT_EQ(leaf.unparseResolved(), "<< /Limits [ (b) (ma) ] /Names [ (b) true (m) true (ma) true ] >>");
}

TEST_F(DocumentTest, PathsBecomeFileSpecifications) {
    const folium::FilePath base = ScrivSupport.makePath(u"/home/out/plan.pdf");
    // Paths are given relative to the folder of the base file: from /home/out, a file in
    // /home/docs starts with "../docs". Backslashes count as separators, and a drive letter or
    // server name becomes the first part of an absolute path.
    const auto textOf = [&](std::u16string_view path) {
        return ScrivSupport.pathToText(ScrivSupport.makePath(path), &base);
    };
    EXPECT_EQ(textOf(u"/home/docs\\План.txt"), u"../docs/План.txt");
    EXPECT_EQ(textOf(u"D:\\Ref\\a.dwg"), u"/D/Ref/a.dwg");
    EXPECT_EQ(textOf(u"\\\\server\\share\\a.dwg"), u"/server/share/a.dwg");
}

TEST_F(DocumentTest, DatesCarryTheirTimeZone) {
    // Offsets count half hours: 11 is 5 hours 30 minutes, and -1 keeps its sign although the hour
    // is 0. A full day, -48, is no valid zone and leaves the suffix out. The year is padded to
    // four digits.
    const std::pair<int, std::string> zones[] = {{0, "Z"}, {11, "+05'30'"}, {-1, "-00'30'"}, {-48, ""}};
    for (const auto& [offset, suffix] : zones)
        EXPECT_EQ(ScrivSupport.dateText({999, 3, 5, 7, 8, 9, offset}), "D:09990305070809" + suffix);
}

TEST(FixedNumbers, RoundAndSaturate) {
    // Fixed numbers have 16 fraction bits, so -1.5 is -1.5 * 65536 = -0x18000, and 0.6 of the
    // smallest step rounds up to 1. Values out of range stop at the same magnitude on both sides,
    // so negating a result cannot overflow. Not-a-number gives 0.
    EXPECT_EQ(folium::floatToFixed(-1.5), -0x18000);
    EXPECT_EQ(folium::floatToFixed(0.6 / 65536), 1);
    EXPECT_EQ(folium::floatToFixed(1e9), 0x7FFFFFFF);
    EXPECT_EQ(folium::floatToFixed(-1e300), -0x7FFFFFFF);
    EXPECT_EQ(folium::floatToFixed(std::nan("")), 0);
}

} // namespace

} // namespace sheetwright::test
