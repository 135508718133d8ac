/*
 * Runs the client side of the engine binding against engines that the fixture has started. A test
 * calls join() to bind through the fixture's lookup, which counts requests and can answer with a
 * replacement or with null. Replacements have an effect when a table is next bound, so the tests
 * either set them before join() or force a new binding by a terminate or by stopping the graphics
 * library.
 */
#include "module/platform/engines/BrikError.h"
#include "module/platform/engines/ColorEngine.h"
#include "module/platform/engines/FontEngine.h"
#include "module/platform/engines/binding/ContextClients.h"
#include "module/platform/engines/interfaces/TyphInterfaces.h"
#include "runtime/engines/api/TinctProcedures.h"
#include "tests/module/platform/engines/EngineFixture.h"

#include <gmock/gmock.h>

namespace sheetwright::test {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

using EngineBinding = EngineFixture;

TEST_F(EngineBinding, AnErrorArrivesWithItsMessageAndOutlivesTheContext) {
    ASSERT_TRUE(join());
    EXPECT_THAT([] { NewTyphEncodingFromPredefined(TyphPredefinedEncoding{77}); },
                ThrowsMessage<CBrikError>(StrEq("no such predefined encoding")));
    EXPECT_THAT([] { TyphCMapInterface.produceNamed<void*>("NewCMap"); },
                ThrowsMessage<CBrikError>(StrEq("unsupported procedure")));
    // An exception turned into an error handle and thrown again keeps its type, for standard
    // exceptions as well as for the client's own.
    EXPECT_THROW(ThrowBrikError(ErrorHandleFromException(std::bad_alloc())), std::bad_alloc);
    EXPECT_THROW(ThrowBrikError(ErrorHandleFromException(CBrikError("one", "Typhon", 1))), CBrikError);

    // An exception from outside the engines is filed under "Zeph" with code 0.
    const CBrikError error = CBrikError::fromException(std::runtime_error("x"));
    EXPECT_TRUE(error.IsError("Zeph", 0));
    BrikClientTerminate();
    // The error must own its text, since the context that could supply it has been terminated.
    EXPECT_STREQ(error.what(), "x");
    EXPECT_THAT(CreateTextFontSet, ThrowsMessage<CBrikError>(StrEq("Missing Interface")));
}

TEST_F(EngineBinding, TablesAreBoundOnceAndAgainAfterTheUnregisterCountChanges) {
    ASSERT_TRUE(join());
    for (int i = 0; i < 2; ++i) {
        CreateTextFontSet();
        EnsureTinctInitialized();
    }
    // The second round of the loop must ask for nothing. Binding the table twice would have given
    // 46.
    EXPECT_EQ(lookups["TyphFontSetInterface"], 23);

    // The table is already bound, so this replacement goes unnoticed until stopping the graphics
    // library changes the unregister count. The next call binds again and gets the replacement,
    // which reports success without making a font set, so the result is null.
    replace("TyphFontSetNewProc", [](TyphFontSet**, bool) -> BrikError* { return nullptr; });
    EXPECT_TRUE(CreateTextFontSet());
    stopGraphicsLibrary();
    EXPECT_FALSE(CreateTextFontSet());

    EnsureTinctInitialized();
    // This total includes the binding made in the loop above.
    EXPECT_EQ(lookups["TinctInterface2"], 150);
}

TEST_F(EngineBinding, AMissingProcedureFailsTheStartQuietlyAndThrowsLater) {
    for (const char* name :
         {"BrikIsMultiThreaded", "BrikGetMethodV3Proc", "BrikGetErrorInfoProc", "BrikGetCStringProc"}) {
        // Assigning the whole map drops the previous entry, so one procedure is missing at a time.
        replaced = {{name, nullptr}};
        EXPECT_FALSE(join()) << name;
    }
    // This one makes join() throw instead of returning false.
    replaced = {{"BrikMemReallocProc", nullptr}};
    EXPECT_THAT(join, ThrowsMessage<CBrikError>(StrEq("Missing Interface")));

    // A gap in the font set table does not hinder the start. It shows when the table is first
    // needed.
    replaced = {{"TyphFontSetSyncProc", nullptr}};
    ASSERT_TRUE(join());
    EXPECT_THAT(CreateTextFontSet, ThrowsMessage<CBrikError>(StrEq("")));
}

TEST_F(EngineBinding, AFailedLazyInitTerminatesOnlyThoseBeforeIt) {
    struct Node : LazyTerminate {
        // Throws an int on purpose: join() must cope with exceptions that do not derive from
        // std::exception.
        bool init() override { return fails ? throw 0 : true; }
        void terminate() override { terminated = true; }
        bool fails = false;
        bool terminated = false;
    } last, failing, first;
    // Initialisation runs against the order of declaration: the node constructed latest goes
    // first. So `first` has succeeded and must be terminated, `failing` throws, and `last` is not
    // reached.
    failing.fails = true;

    EXPECT_FALSE(join());
    EXPECT_TRUE(first.terminated);
    EXPECT_FALSE(failing.terminated || last.terminated);
}

TEST_F(EngineBinding, HandlesCallNothingAfterTheShutDown) {
    // Static because the replacements become plain function pointers and cannot capture.
    static int releases;
    releases = 0;
    replace("TyphBaseAddRefProc", [](void*) { return 1U; });
    replace("TyphBaseReleaseProc", [](void*) { ++releases; });
    ASSERT_TRUE(join());
    {
        // Any address that is not null will do, as the replaced procedures ignore their argument.
        const FontSetRef kept(reinterpret_cast<TyphFontSet*>(&releases));
        FontSetRef copy = kept;
        // Clearing the copy makes the one release that counts. `kept` is destroyed after
        // shutDown() and must not call into the engine, which would make it two.
        copy = {};
        shutDown();
    }
    EXPECT_EQ(releases, 1);
}

TEST_F(EngineBinding, TheColorEngineGivesAVersion2RgbProfileOrAnError) {
    ASSERT_TRUE(join());
    const ColorProfile profile = ReadStandardRgbProfile();
    EXPECT_EQ(profile.description, "sRGB");
    // In an ICC header byte 8 holds the major version and bytes 16 to 19 the colour space.
    EXPECT_EQ(profile.iccData.at(8), 2);
    EXPECT_EQ(profile.iccData.substr(16, 4), "RGB ");

    // The terminate lets the next join() look the procedures up again and so find the replacement.
    BrikClientTerminate();
    replace("Tinct_ProfileDataProc2", [](TinctProfile*, void*) { return TinctCode::General; });
    ASSERT_TRUE(join());
    EXPECT_THROW(ReadStandardRgbProfile(), ZephException);
}

TEST_F(EngineBinding, TheFontEngineGivesTheSameGlyphsInEveryEncoding) {
    ASSERT_TRUE(join());
    const FontSetRef set = CreateTextFontSet();
    EXPECT_FALSE(FindFontByPSName(set, u"romans", false, false));
    const FontDictRef dict =
        TyphFindFont(set, FindFontByPSName(set, u"Noto Sans CJK SC", true, false).text(), TyphScript::Any);
    ASSERT_TRUE(dict);
    EXPECT_STREQ(GetTyphFontName(dict).text(), "NotoSansCJKsc-Bold");

    const auto glyphs = [&](const EncodingRef& encoding, std::string_view text) {
        std::vector<std::uint32_t> ids;
        for (const TyphGlyph& glyph : GetTyphGlyphs(NewTyphFontInstance(dict, 10, encoding), text))
            ids.push_back(glyph.id);
        return ids;
    };
    using namespace std::string_view_literals;
    // The sv suffix is needed because the text contains a zero byte, at which a plain literal
    // would end. Its eight bytes are four UTF-16 units but give three glyphs, since two of the
    // units form one character.
    const auto unicode =
        glyphs(NewTyphEncodingFromPredefined(TyphPredefinedEncoding::Utf16), "A\0\xFE\x56\x42\xD8\xB7\xDF"sv);
    ASSERT_THAT(unicode, testing::AllOf(testing::SizeIs(3), testing::Each(testing::Ne(0U))));
    // The last byte is half of a two-byte character and gives glyph 0. The ones before it must
    // match the glyphs found through UTF-16.
    EXPECT_THAT(glyphs(NewTyphEncodingFromCodePage(CodePage::SimplifiedChinese), "A\xCD\xBC\xCD"),
                testing::ElementsAre(unicode[0], unicode[1], 0U));
}

} // namespace
} // namespace sheetwright::test
