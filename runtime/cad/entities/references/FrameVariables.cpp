/*
 * Reads the frame settings from a drawing's named objects, with defaults for drawings that lack
 * them.
 */
#include "runtime/cad/entities/references/FrameVariables.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/objects/AcDbDictionary.h"

namespace sheetwright {

RX_DEFINE_CLASS(AcDbRasterVariables, AcDbObject, u"RASTERVARIABLES");
RX_DEFINE_CLASS(AcDbWipeoutVariables, AcDbObject, u"WIPEOUTVARIABLES");

const AcDbRasterVariables& AcDbRasterVariables::of(const AcDbDatabase& database) {
    // Static because the function returns a reference that has to outlive the call. These defaults
    // have the image frame on.
    static const AcDbRasterVariables defaults;
    const auto* variables = objectOf<AcDbRasterVariables>(
        dictionaryEntry(database.namedObjectsDictionaryId(), u"ACAD_IMAGE_VARS"));
    return variables ? *variables : defaults;
}

bool AcDbWipeoutVariables::plotsFramesIn(const AcDbDatabase& database) {
    const auto* variables = objectOf<AcDbWipeoutVariables>(
        dictionaryEntry(database.namedObjectsDictionaryId(), u"ACAD_WIPEOUT_VARS"));
    // A missing entry gives the same answer as a newly made object, whose `plotsFrames_` is true.
    return !variables || variables->plotsFrames_;
}

ResbufChain AcDbWipeoutVariables::dxfGroups() const {
    return {{AcDb::kDxfInt16, std::int64_t{plotsFrames_}}};
}

} // namespace sheetwright
