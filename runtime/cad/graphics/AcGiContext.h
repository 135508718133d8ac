// What a drawable may ask about the purpose for which it is drawn.
#pragma once

#include "runtime/cad/rx/AcRxObject.h"

namespace sheetwright {

class AcDbDatabase;

class AcGiContext : public AcRxObject {
    RX_DECLARE_CLASS(AcGiContext);

public:
    virtual bool isPsOut() const = 0;
    virtual bool isPlotGeneration() const = 0;
    virtual bool isBoundaryClipping() const = 0;

    /// The drawing being drawn. An entity that belongs to no database takes its variables from here.
    virtual AcDbDatabase* database() const = 0;
};

} // namespace sheetwright
