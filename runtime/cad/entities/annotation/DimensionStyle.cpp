/*
 * Starts from the style's record, or from default variables when there is none, and lays the
 * entity's overrides on top before scaling.
 */
#include "runtime/cad/entities/annotation/DimensionStyle.h"

namespace sheetwright {

AcDbDimVariables effectiveDimVariables(const AcDbObject& entity, AcDbObjectId styleId) {
    const auto* record = objectOf<AcDbDimStyleTableRecord>(styleId);
    AcDbDimVariables style = record ? record->variables() : AcDbDimVariables();
    style.applyOverridesOf(entity);
    // Overrides are already in, so they are scaled too.
    if (style.dimscale > 0)
        for (double* size : {&style.dimasz, &style.dimexo, &style.dimexe, &style.dimdle, &style.dimfxl,
                             &style.dimtxt, &style.dimcen, &style.dimtsz, &style.dimgap})
            *size *= style.dimscale;
    // Keeps a later user from scaling twice.
    style.dimscale = 1;
    return style;
}

} // namespace sheetwright
