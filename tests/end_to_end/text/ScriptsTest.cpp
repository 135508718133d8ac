// Text in the scripts of the world: drawn in real glyphs, shaped, in reading order, and found as typed.
#include "tests/support/Convert.h"
#include "tests/support/Preflight.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <algorithm>
#include <optional>
#include <span>
#include <sstream>

namespace sheetwright::test {
namespace {

struct ScriptLine {
    const char* script;
    std::vector<std::string> words;
};

const ScriptLine kLines[] = {
    {"Latin", {"Hello", "World"}},
    {"Greek", {"Καλημέρα", "κόσμε"}},
    {"Cyrillic", {"Привет", "мир"}},
    {"Arabic", {"مرحبا", "بالعالم", "2024"}},
    {"Hebrew", {"שלום", "עולם", "123"}},
    {"Devanagari", {"नमस्ते", "दुनिया"}},
    {"Bengali", {"নমস্কার", "পৃথিবী"}},
    {"Tamil", {"வணக்கம்", "உலகம்"}},
    {"Telugu", {"నమస్కారం", "ప్రపంచం"}},
    {"Thai", {"สวัสดีชาวโลก"}},
    {"Georgian", {"გამარჯობა", "მსოფლიო"}},
    {"Armenian", {"Բարև", "աշխարհ"}},
    {"Chinese", {"你好世界"}},
    {"Japanese", {"こんにちは世界"}},
    {"Korean", {"안녕하세요", "세계"}},
};

/// Every test runs with a face and with a shape font as the standard style's font.
class Scripts : public testing::TestWithParam<const char*> {
protected:
    static Drawing drawing() { return Drawing{}.textStyle("Standard", GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Fonts, Scripts, testing::Values("arial.ttf", "simplex.shx"),
                         [](const auto& font) { return font.index == 0 ? "Face" : "Strokes"; });

std::string spaced(const std::vector<std::string>& words) {
    return fmt::format("{}", fmt::join(words, " "));
}

/// The words of the page as a reader gives them in its own order, without the marks around right-to-left
/// text.
std::vector<std::string> wordsAsRead(const Pdf& pdf) {
    std::string text = runCommand({"pdftotext", "-layout", pdf.path(), "-"}).output;
    for (const char* mark : {"\u202A", "\u202B", "\u202C"})
        for (std::size_t at = text.find(mark); at != text.npos; at = text.find(mark))
            text.erase(at, std::string_view(mark).size());
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

/// The words that a search of the other common reader does not find, which takes glyphs in the order drawn.
std::vector<std::string> wordsNotSearchable(const Pdf& pdf, std::span<const ScriptLine> lines) {
    std::string words;
    for (const ScriptLine& line : lines)
        words += spaced(line.words) + " ";
    const Outcome search =
        runCommand({"/usr/bin/python3", "-c",
                    "import sys, fitz\n"
                    "document = fitz.open(sys.argv[1])\n"
                    "page = document[0]\n"
                    "print(' '.join(w for w in sys.argv[2].split() if not page.search_for(w)))",
                    pdf.path(), words});
    EXPECT_EQ(search.status, 0) << search;
    std::vector<std::string> missed;
    std::istringstream in(search.output);
    for (std::string word; in >> word;)
        missed.push_back(word);
    return missed;
}

/// The codes of visible text in two-byte fonts: glyph ids, of which 0 is the missing glyph.
int visibleMissingGlyphs(const Page& page) {
    class Glyphs : public QPDFObjectHandle::ParserCallbacks {
    public:
        explicit Glyphs(QPDFObjectHandle fonts) : fonts_(fonts) {}
        void handleObject(QPDFObjectHandle object) override {
            if (!object.isOperator()) {
                operands_.push_back(object);
                return;
            }
            const std::string op = object.getOperatorValue();
            if (op == "Tf" && operands_.size() == 2)
                twoBytes_ =
                    fonts_.getKey(operands_[0].getName()).getKey("/Subtype").isNameAndEquals("/Type0");
            else if (op == "Tr" && operands_.size() == 1)
                hidden_ = operands_[0].getIntValueAsInt() == 3;
            else if (op == "Tj" && operands_.size() == 1 && twoBytes_ && !hidden_)
                count(operands_[0].getStringValue());
            operands_.clear();
        }
        void handleEOF() override {}
        int missing = 0;

    private:
        void count(const std::string& codes) {
            for (std::size_t i = 0; i + 1 < codes.size(); i += 2)
                missing += codes[i] == 0 && codes[i + 1] == 0;
        }
        QPDFObjectHandle fonts_;
        std::vector<QPDFObjectHandle> operands_;
        bool twoBytes_ = false;
        bool hidden_ = false;
    };
    QPDFPageObjectHelper helper(page.object());
    Glyphs glyphs(helper.getAttribute("/Resources", false).getKey("/Font"));
    helper.parseContents(&glyphs);
    return glyphs.missing;
}

TEST_P(Scripts, EveryLineIsDrawnInRealGlyphsAndFoundAsTyped) {
    Drawing lines = drawing();
    double y = 130;
    for (const ScriptLine& line : kLines) {
        lines.add(text(spaced(line.words), {-200, y}, 5)).add(mtext(spaced(line.words), {0, y + 5}, 5));
        y -= 17;
    }
    for (const char* method : {"vector", "plot"}) {
        const Pdf pdf = convert(lines, {"--method", method});
        EXPECT_THAT(wordsNotSearchable(pdf, kLines), testing::IsEmpty()) << method;
        EXPECT_EQ(visibleMissingGlyphs(pdf.page(0)), 0) << method;
        const std::vector<std::string> read = wordsAsRead(pdf);
        for (const ScriptLine& line : kLines)
            for (const std::string& word : line.words)
                EXPECT_EQ(std::ranges::count(read, word), 2)
                    << method << " " << line.script << " " << word << ": " << spaced(read);
    }
}

TEST_P(Scripts, ShapedTextStaysArchivable) {
    // Glyphs that read otherwise in some words than in others keep the widths of the font program.
    Drawing lines = drawing();
    for (const ScriptLine& line : kLines)
        lines.add(text(spaced(line.words), {-200, 100 - 12.0 * static_cast<double>(&line - kLines)}, 5));
    EXPECT_TRUE(isValidPdfA(convert(lines, {"--standard", "pdfa"})));
}

TEST_P(Scripts, RightToLeftLinesKeepTheirNumbersLeftToRight) {
    const Pdf pdf = convert(drawing()
                                .add(text("שלום עולם 123", {-150, 50}, 8))
                                .add(mtext("مرحبا 2024", {0, 50}, 8))
                                .add(text("abc אב 45", {-150, 0}, 8))
                                .add(mtext("{\\C1;גדה} ויז 678", {0, 0}, 8)));
    const Page& page = pdf.page(0);
    // Readers box the letters of a right-to-left word one by one, and a number whole or digit by digit.
    const auto leftOf = [&](const std::string& left, const std::string& right) {
        const auto place = [&](const std::string& part) {
            const std::vector<Word> words = page.words();
            const auto word =
                std::ranges::find_if(words, [&](const Word& w) { return w.text.find(part) == 0; });
            return word == words.end() ? std::optional<double>() : word->box.centre().x;
        };
        const auto a = place(left), b = place(right);
        return a && b && *a < *b;
    };
    // The first word read stands rightmost, and the number, which reads from the left, leftmost.
    EXPECT_TRUE(leftOf("ע", "ש")) << page.text();
    EXPECT_TRUE(leftOf("1", "ע")) << page.text();
    EXPECT_TRUE(leftOf("2", "م")) << page.text();
    EXPECT_THAT(wordsAsRead(pdf), testing::IsSupersetOf({"123", "2024", "45"}));
    // A line of multiline text is ordered as a whole, across its changes of format.
    EXPECT_TRUE(leftOf("ו", "ג")) << page.text();
    EXPECT_TRUE(leftOf("6", "ו")) << page.text();
    // In a line that begins from the left, a number after a Hebrew word belongs to its run.
    EXPECT_TRUE(leftOf("abc", "4")) << page.text();
    EXPECT_TRUE(leftOf("4", "א")) << page.text();
}

/// The pieces of ink from left to right, apart where no ink crosses the band.
int piecesAlong(const Picture& picture, const Box& band) {
    constexpr double kStep = 0.25; // points
    int pieces = 0;
    bool inked = false;
    for (double x = band.min.x; x < band.max.x; x += kStep) {
        const bool here = picture.inkShare({{x, band.min.y}, {x + kStep, band.max.y}}) > 0;
        pieces += here && !inked;
        inked = here;
    }
    return pieces;
}

TEST_P(Scripts, ArabicLettersJoin) {
    // Of its seven letters, both alefs end a piece: "ba", "la'a" and "lm".
    const Pdf pdf = convert(drawing().add(text("بالعالم", {-50, 0}, 30)));
    const Picture& picture = pdf.page(0).picture(300);
    EXPECT_EQ(piecesAlong(picture, picture.inkBounds()), 3);
}

TEST_P(Scripts, AlignmentMeasuresTheShapedRun) {
    // Joined letters are narrower than those that stand alone; the text's end stays on its point all the
    // same.
    const std::string word = "ململململململ";
    const Pdf pdf =
        convert(drawing()
                    .add(text(word, {0, 60}, 10).with({{72, 2}}).with(pointTags(11, {100, 60})))
                    .add(text(word, {0, 0}, 10).with({{72, 1}}).with(pointTags(11, {0, 0})))
                    .add(text(word, {-100, -60}, 10).with({{72, 5}}).with(pointTags(11, {100, -60}))));
    const Picture& picture = pdf.page(0).picture(300);
    const Box right = picture.inkBounds(Box{model(-200, 55), model(200, 80)});
    const Box centred = picture.inkBounds(Box{model(-200, -5), model(200, 20)});
    const Box fitted = picture.inkBounds(Box{model(-200, -65), model(200, -40)});
    // Within the room that the glyphs leave beside their ink.
    constexpr double kBearing = 3 * kPointsPerMillimetre;
    EXPECT_NEAR(right.max.x, model(100, 0).x, kBearing / 2);
    EXPECT_NEAR(centred.centre().x, model(0, 0).x, kBearing / 2);
    EXPECT_NEAR(fitted.min.x, model(-100, 0).x, kBearing);
    EXPECT_NEAR(fitted.max.x, model(100, 0).x, kBearing);
}

TEST_P(Scripts, ACharacterThatNoFaceHasIsStillWrittenAsItself) {
    const ScratchFolder folder;
    const std::string path = folder.write("kawi.dxf", drawing()
                                                          .add(text("a \U00011F04\U00011F05 b", {0, 0}, 5))
                                                          .add(mtext("\U00011F06", {0, 30}, 5))
                                                          .dxf());
    const Outcome outcome = runSheetwright({"convert", path, "-o", folder / "kawi.pdf"});
    ASSERT_EQ(outcome.status, 0) << outcome;
    const std::string warning = "characters of the Kawi script are in no installed font";
    EXPECT_THAT(outcome.errors, testing::HasSubstr(warning));
    EXPECT_EQ(outcome.errors.find(warning, outcome.errors.find(warning) + 1), std::string::npos) << outcome;

    const std::string text = Pdf(folder / "kawi.pdf").page(0).text();
    EXPECT_THAT(text, testing::HasSubstr("\U00011F04\U00011F05"));
    EXPECT_THAT(text, testing::HasSubstr("\U00011F06"));
}

} // namespace
} // namespace sheetwright::test
