/*
 * Stores a style's TrueType face in its extended data, as a typeface name and one packed number,
 * and reads it back from there.
 */
#include "runtime/cad/database/tables/AcDbTextStyleTableRecord.h"

namespace sheetwright {
namespace {

constexpr std::u16string_view kFontApplication = u"ACAD";

// The number behind the typeface holds pitch and family in its lowest byte, then the character set, then
// these.
constexpr std::int64_t kItalicBit = 0x1000000;
constexpr std::int64_t kBoldBit = 0x2000000;

} // namespace

RX_DEFINE_CLASS(AcDbTextStyleTableRecord, AcDbSymbolTableRecord, u"STYLE");

AcDbTrueTypeFont AcDbTextStyleTableRecord::font() const {
    const std::span<const Resbuf> data = xData(kFontApplication);
    const Resbuf* typeface = findGroup(data, AcDb::kDxfXdAsciiString);
    const Resbuf* number = findGroup(data, AcDb::kDxfXdInteger32);
    // A style without the number reads as neither bold nor italic, with zero for the rest.
    const std::int64_t bits = number ? number->integer() : 0;
    return {.typeface = std::u16string(typeface ? typeface->text() : u""),
            .bold = (bits & kBoldBit) != 0,
            .italic = (bits & kItalicBit) != 0,
            .charset = static_cast<int>(bits >> 8 & 0xFF),
            .pitchAndFamily = static_cast<int>(bits & 0xFF)};
}

void AcDbTextStyleTableRecord::setFont(const AcDbTrueTypeFont& font) {
    // Character set and pitch must each fit in a byte, or they spill into the neighbouring bits.
    // Bold with character set 204 and pitch 34 gives 0x200CC22, which font() unpacks again.
    const std::int64_t bits =
        (font.bold ? kBoldBit : 0) | (font.italic ? kItalicBit : 0) | font.charset << 8 | font.pitchAndFamily;
    setXData({{AcDb::kDxfRegAppName, std::u16string(kFontApplication)},
              {AcDb::kDxfXdAsciiString, font.typeface},
              {AcDb::kDxfXdInteger32, bits}});
}

} // namespace sheetwright
