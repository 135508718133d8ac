/*
 * Carries text styles between a drawing's records and the graphics interface. Reading copies a
 * record's fields and then settles the face, from the record's own typeface if it has one and
 * otherwise from its font file's name. Writing finds or adds the record of the style's name and
 * sets its fields from the style.
 */
#include "runtime/cad/typeset/TextStyles.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbHostApplicationServices.h"
#include "runtime/cad/database/tables/AcDbTextStyleTableRecord.h"
#include "runtime/engines/faces/FaceCatalog.h"
#include "runtime/system/files/Path.h"

namespace sheetwright {

void setFontFile(AcGiTextStyle& style, std::u16string_view fileName) {
    style.fileName = fileName;
    // The old face goes first, so that a shape font or an unknown file does not keep the typeface
    // of the font before it.
    style.font = {};
    // A name without an extension counts as a shape font: "txt" and "txt.shx" both stop here with
    // no typeface, while "arial.ttf" goes on to the lookup.
    const std::u16string_view extension = PathFindExtensionW(fileName);
    if (extension.empty() || equalsIgnoringCase(extension, u".shx"))
        return;
    if (const std::optional<FaceName> face = faceNameOfFontFile(PathFindFileNameW(fileName)))
        style.font = {face->family, face->bold, face->italic};
}

std::optional<AcGiTextStyle> fromAcDbTextStyle(AcDbObjectId styleId) {
    const auto* record = objectOf<AcDbTextStyleTableRecord>(styleId);
    if (!record)
        return std::nullopt;

    AcGiTextStyle style{
        .styleName = record->getName(),
        .fileName = record->fileName(),
        .bigFontFileName = record->bigFontFileName(),
        .textSize = record->textSize(),
        .xScale = record->xScale() > 0 ? record->xScale() : 1,
        .obliquingAngle = record->obliquingAngle(),
        .backward = (record->flagBits() & AcDbTextStyleTableRecord::kBackward) != 0,
        .upsideDown = (record->flagBits() & AcDbTextStyleTableRecord::kUpsideDown) != 0,
        .vertical = record->isVertical(),
    };
    // A typeface in the record wins over its file name, which is consulted only when the typeface
    // is empty.
    if (AcDbTrueTypeFont font = record->font(); !font.typeface.empty())
        style.font = std::move(font);
    else
        setFontFile(style, record->fileName());
    return style;
}

AcGiTextStyle textStyleOrStandard(AcDbObjectId styleId) {
    std::optional<AcGiTextStyle> style = fromAcDbTextStyle(styleId);
    // The database is asked for only when the first lookup failed. With no working database, or no
    // standard style in it, a default-made style is returned, so callers always get one.
    if (const AcDbDatabase* database = style ? nullptr : acdbHostApplicationServices()->workingDatabase())
        style = fromAcDbTextStyle(database->standardTextStyle());
    return std::move(style).value_or(AcGiTextStyle());
}

AcDbObjectId toAcDbTextStyle(const AcGiTextStyle& style, AcDbDatabase& database) {
    auto& record = AcDbTextStyleTable::of(database).getOrAdd<AcDbTextStyleTableRecord>(style.styleName);
    const AcGiFontDescriptor& font = style.font;
    record.setFileName(style.fileName);
    record.setBigFontFileName(style.bigFontFileName);
    record.setFont({font.typeface, font.bold, font.italic, font.charset, font.pitchAndFamily});
    record.setTextSize(style.textSize);
    record.setXScale(style.xScale);
    record.setObliquingAngle(style.obliquingAngle);
    record.setFlagBits((style.backward ? AcDbTextStyleTableRecord::kBackward : 0) |
                       (style.upsideDown ? AcDbTextStyleTableRecord::kUpsideDown : 0));
    record.setIsVertical(style.vertical);
    return record.objectId();
}

} // namespace sheetwright
