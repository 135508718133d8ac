// The objects in which a drawing says whether images and wipeouts show their frames.
#pragma once

#include "runtime/cad/database/AcDbObject.h"

namespace sheetwright {

class AcDbRasterVariables : public AcDbObject {
    RX_DECLARE_CLASS(AcDbRasterVariables);

public:
    enum FrameSettings : int {
        kImageFrameOff = 0,
        kImageFrameAbove = 1,
        kImageFrameBelow = 2,
        kImageFrameOnNoPlot = 3
    };

    AcDbRasterVariables() = default;
    explicit AcDbRasterVariables(FrameSettings frame) : frame_(frame) {}

    /// The drawing's, or the defaults when it has none.
    static const AcDbRasterVariables& of(const AcDbDatabase& database);

    /// As it holds for a plot, where a frame that only shows on the screen is off.
    FrameSettings imageFrame() const { return frame_ == kImageFrameOnNoPlot ? kImageFrameOff : frame_; }

private:
    FrameSettings frame_ = kImageFrameAbove;
};

/// The entry "ACAD_WIPEOUT_VARS" of the named objects. Its group 70 tells whether frames are plotted.
class AcDbWipeoutVariables : public AcDbObject {
    RX_DECLARE_CLASS(AcDbWipeoutVariables);

public:
    AcDbWipeoutVariables() = default;
    explicit AcDbWipeoutVariables(bool plotsFrames) : plotsFrames_(plotsFrames) {}

    /// True too for a drawing that has no such entry.
    static bool plotsFramesIn(const AcDbDatabase& database);

    void setPlotsFrames(bool plots) { change(plotsFrames_, plots); }
    ResbufChain dxfGroups() const override;

private:
    bool plotsFrames_ = true;
};

} // namespace sheetwright
