/*
 * Stores waiting links in the page itself, as parallel arrays under a private piece information
 * entry. RecordLinkInPieceInfo appends one element to each array, and TakeRecordedLinks pairs them
 * again by index and removes the entry. The layout names are stored as bytes, so encodeName and
 * decodeName must change together.
 */
#include "module/conversion/batch/LinkData.h"

#include "module/conversion/pages/PieceInfo.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/platform/folium/PdfObjects.h"

namespace sheetwright {
namespace {

constexpr std::string_view kLinkDataKey = "SheetwrightLink";

folium::Object pieceInfoOf(folium::Page* page) {
    return DictGet(DocTree.pageDict(page), "PieceInfo");
}

/// Two arrays of one length: "Annots" has the links, and "LayoutS" the layout that each names.
folium::Object linkDataOf(folium::Page* page) {
    return DictGet(DictGet(pieceInfoOf(page), kLinkDataKey), "Private");
}

/// Its units, the low byte first, and then a zero unit.
std::string encodeName(std::u16string_view name) {
    // "A" is the unit 0x0041 and becomes the bytes 41 00, followed by the closing 00 00.
    std::string bytes;
    for (const char16_t unit : name)
        bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    return bytes.append(2, '\0');
}

std::u16string decodeName(std::string_view bytes) {
    std::u16string name;
    // Stops when two bytes are left, which drops the closing zero unit. The casts to unsigned char
    // keep bytes from 0x80 up from being sign-extended into the other half.
    for (; bytes.size() > 2; bytes.remove_prefix(2))
        name += static_cast<char16_t>(static_cast<unsigned char>(bytes[0]) |
                                      static_cast<unsigned char>(bytes[1]) << 8);
    return name;
}

} // namespace

void RecordLinkInPieceInfo(folium::Page* page, folium::Annotation annotation, std::u16string_view layout) {
    folium::ObjectDoc* doc = ObjectDocOf(page);
    if (!linkDataOf(page))
        PutPieceInfo(page, kLinkDataKey,
                     MakeDict(doc, {{"Annots", MakeArray(doc)}, {"LayoutS", MakeArray(doc)}}), utcTime());
    const folium::Object data = linkDataOf(page);
    ArrayAppend(DictGet(data, "Annots"), annotation);
    // A link without a layout still takes a place, held by a null object, or later names would
    // slip to the wrong links.
    ArrayAppend(DictGet(data, "LayoutS"),
                layout.empty() ? ObjLayer.nullObj() : ObjLayer.newString(doc, encodeName(layout)));
}

std::vector<RecordedLink> TakeRecordedLinks(folium::Page* page) {
    const folium::Object data = linkDataOf(page);
    if (!data)
        return {};
    const folium::Object annotations = DictGet(data, "Annots");
    const folium::Object layouts = DictGet(data, "LayoutS");
    std::vector<RecordedLink> links;
    for (int index = 0; index < ObjLayer.arrayLength(annotations); ++index) {
        const folium::Object layout = ObjLayer.arrayGet(layouts, index);
        links.push_back({{ObjLayer.arrayGet(annotations, index)},
                         layout ? decodeName(ObjLayer.stringValue(layout)) : u""});
    }
    // Comes after the loop, which still reads the arrays inside this entry. A second call finds no
    // data and returns an empty list.
    ObjLayer.dictRemove(pieceInfoOf(page), FoliumCore.atomFromString(kLinkDataKey));
    return links;
}

} // namespace sheetwright
