// Rewrites the codes of single-line text in the notation of multiline text.
#include "formats/text/TextCodes.h"

namespace sheetwright {

namespace {

class MTextWriter {
public:
    explicit MTextWriter(std::u16string& out) : out_(out) {}

    void write(std::u16string_view text) {
        while (!text.empty())
            text.remove_prefix(writeUnit(text));
    }

private:
    /// Gives the length of the text that was used up.
    std::size_t writeUnit(std::u16string_view text) {
        const TextUnit unit = nextTextUnit(text, false);
        const std::u16string_view rest = text.substr(unit.length);
        switch (unit.kind) {
        case TextUnit::Kind::LineSwitch:
            toggle(unit.toggledLine);
            break;
        case TextUnit::Kind::Escape:
            writeCode(text.substr(0, unit.length));
            break;
        case TextUnit::Kind::Diameter:
            writeCode(u"%%c");
            break;
        case TextUnit::Kind::Sign:
            writeCode(unit.character == kDegreeSign ? u"%%d" : u"\\U+00B1");
            break;
        case TextUnit::Kind::Unknown:
            if (rest.empty())
                break;
            // Three percent signs stand for one; any other letter goes with its two.
            if (rest.front() == u'%')
                writeCharacter(u'%', rest.substr(1));
            return unit.length + 1;
        default:
            writeCharacter(unit.character, rest);
        }
        return unit.length;
    }

    void toggle(std::uint32_t line) {
        const std::u16string_view offAndOn = line == kUnderline ? u"lL" : line == kOverline ? u"oO" : u"kK";
        lines_ ^= line;
        out_ += u'\\';
        out_ += offAndOn[(lines_ & line) != 0];
    }

    void writeCharacter(char16_t character, std::u16string_view rest) {
        if (character == 0)
            return;
        // It would join the next one to a percent code.
        if (character == u'%' && rest.starts_with(u'%'))
            return writeCode(u"\\U+0025");

        if (character == u'\\' || character == u'{' || character == u'}')
            out_ += u'\\';
        out_ += character;
    }

    void writeCode(std::u16string_view code) { out_ += code; }

    std::u16string& out_;
    std::uint32_t lines_ = 0;
};

} // namespace

void ConvertTextCodesToMText(std::u16string& out, std::u16string_view text) {
    MTextWriter(out).write(text);
}

} // namespace sheetwright
