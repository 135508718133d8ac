// The host's automation object model, as far as modules use it. It is reached through the export
// "AcadGetIDispatch". A call that fails raises a ComError, as does any call on an object whose document has
// been closed.
#pragma once

#include "runtime/cad/database/layouts/AcDbPlotSettings.h"
#include "runtime/cad/editor/CommandLine.h"
#include "runtime/system/com/Dispatch.h"

#include <string>
#include <string_view>
#include <vector>

namespace sheetwright {

class Workspace;

class IHostPreferencesFiles : public IDispatch {
public:
    static constexpr Guid kIid{"{ABF6E61E-68CC-499A-A754-10714D083E87}"};

    virtual std::u16string printerConfigPath() = 0;
    virtual std::u16string printerStyleSheetPath() = 0;

    /// Folders, parted by semicolons. The first is private to the process.
    virtual std::u16string supportPath() = 0;
};

class IHostPreferences : public IDispatch {
public:
    static constexpr Guid kIid{"{864F8855-BCBC-4BE0-B520-C19B13645D73}"};

    virtual ComPtr<IHostPreferencesFiles> files() = 0;
};

/// A layout's plot settings: the same that its getters and the validator work on.
class IHostLayout : public IDispatch {
public:
    static constexpr Guid kIid{"{3C0F5A71-9D24-4E8B-A6C1-52B7E09D4F10}"};
    using Settings = AcDbPlotSettings;

    virtual std::u16string name() = 0;

    virtual void setConfigName(std::u16string_view device) = 0;
    virtual std::vector<std::u16string> canonicalMediaNames() = 0;
    virtual void setCanonicalMediaName(std::u16string_view media) = 0;
    virtual AcDbPaperSize paperSize() = 0;

    virtual Settings::PlotPaperUnits paperUnits() = 0;
    virtual void setPlotRotation(Settings::PlotRotation rotation) = 0;
    virtual void setPlotType(Settings::PlotType type) = 0;
    virtual void setWindowToPlot(const AcDbExtents2d& window) = 0;
    virtual void setPlotOrigin(const AcGePoint2d& origin) = 0;

    /// Plots with that table, or without plot styles for an empty name.
    virtual void setStyleSheet(std::u16string_view name) = 0;

    virtual void setUseStandardScale(bool use) = 0;
    virtual void setCustomScale(const AcDbPrintScale& scale) = 0;
};

class IHostPlot : public IDispatch {
public:
    static constexpr Guid kIid{"{3C0F5A72-9D24-4E8B-A6C1-52B7E09D4F10}"};

    /// Plots the document's current layout on its device. False when the device refuses the job.
    virtual bool plotToDevice() = 0;
};

class IHostDocument : public IDispatch {
public:
    static constexpr Guid kIid{"{849850B8-84BA-44A4-ADF5-C7FE74F111FC}"};

    /// The file's name without its folder.
    virtual std::u16string name() = 0;
    virtual bool saved() = 0;

    /// The commands have run when this returns.
    virtual CommandOutcome sendCommand(std::u16string_view text) = 0;

    /// Integers, reals and texts.
    virtual Variant getVariable(std::u16string_view name) = 0;
    virtual void setVariable(std::u16string_view name, const Variant& value) = 0;

    virtual ComPtr<IHostLayout> activeLayout() = 0;
    virtual ComPtr<IHostPlot> plot() = 0;

    /// Without saving.
    virtual void close() = 0;
};

class IHostApplication : public IDispatch {
public:
    static constexpr Guid kIid{"{070AA05D-DFC1-4E64-8379-432269B48B07}"};

    /// Empty when no drawing is open.
    virtual ComPtr<IHostDocument> activeDocument() = 0;
    virtual ComPtr<IHostPreferences> preferences() = 0;
    virtual Workspace& workspace() = 0;
};

/// The application object. The caller owns a reference only if it asks for one.
IDispatch* AcadGetIDispatch(bool addReference);

/// What plots a layout of the working database. False when it refuses the job.
using PlotEngine = bool (*)(AcDbObjectId layoutId);

/// Connects the device "Tavenor PDF". Without an engine every plot is refused.
void setPlotEngine(PlotEngine engine);

} // namespace sheetwright
