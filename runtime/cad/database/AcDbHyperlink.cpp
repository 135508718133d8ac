/*
 * Reads hyperlinks out of an object's extended data and copies them between objects.
 * getHyperlinkCollection parses the entity's own data, then that of the block it references, into
 * one list; copyHyperlinks hands over the raw items without parsing them.
 */
#include "runtime/cad/database/AcDbHyperlink.h"

#include "runtime/cad/database/AcDbEntity.h"

namespace sheetwright {
namespace {

constexpr std::u16string_view kApplication = u"PE_URL";

/// A text outside braces starts a link. Those in the braces behind it are its description and its
/// sub-location.
void appendLinksOf(const AcDbObject& object, AcDbHyperlinkCollection& links) {
    int depth = 0;
    // Counts the texts taken for the current link: the first is the description, the second the
    // sub-location, and further ones are skipped. Thus a, {, b, c, } gives one link named a with
    // description b and sub-location c.
    int detailsRead = 0;
    for (const Resbuf& item : object.xData(kApplication)) {
        if (item.restype == AcDb::kDxfXdControlString) {
            depth += item.text() == u"{" ? 1 : -1;
        } else if (item.restype == AcDb::kDxfXdAsciiString && depth == 0) {
            links.emplace_back().name = item.text();
            detailsRead = 0;
        } else if (item.restype == AcDb::kDxfXdAsciiString && depth == 1 && !links.empty() &&
                   detailsRead < 2) {
            (detailsRead++ == 0 ? links.back().description : links.back().subLocation) = item.text();
        }
    }
}

} // namespace

RX_DEFINE_CLASS(AcDbEntityHyperlinkPE, AcRxObject, u"");

std::unique_ptr<AcDbHyperlinkCollection>
AcDbEntityHyperlinkPE::getHyperlinkCollection(const AcDbObject& object, bool oneOnly,
                                              bool ignoreBlockDefinition) const {
    const AcDbEntity* entity = ignoreBlockDefinition ? nullptr : AcDbEntity::cast(&object);
    const AcDbObject* block = entity ? objectOf(entity->referencedBlockId()) : nullptr;
    // Nearly every object has none, and is asked for each page that draws it.
    if (object.xData(kApplication).empty() && (!block || block->xData(kApplication).empty()))
        return nullptr;
    AcDbHyperlinkCollection links;
    appendLinksOf(object, links);
    if (block)
        appendLinksOf(*block, links);
    // Data may be present yet hold no link. Without this test resize below would add a blank one.
    if (links.empty())
        return nullptr;
    // The entity's own links were appended first, so they win over the block's.
    if (oneOnly)
        links.resize(1);
    return std::make_unique<AcDbHyperlinkCollection>(std::move(links));
}

void copyHyperlinks(const AcDbObject& source, AcDbObject& target) {
    const std::span<const Resbuf> links = source.xData(kApplication);
    if (links.empty())
        return;
    // Extended data is grouped by application and each group opens with the application's name, so
    // that goes in front of the items.
    ResbufChain data{{AcDb::kDxfRegAppName, std::u16string(kApplication)}};
    data.insert(data.end(), links.begin(), links.end());
    target.setXData(std::move(data));
}

} // namespace sheetwright
