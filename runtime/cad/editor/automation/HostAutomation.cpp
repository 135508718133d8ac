/*
 * Wraps the host's documents, preferences and workspace in automation objects, reached from the
 * one application object. A document object holds its document weakly and resolves it on each use,
 * so a closed drawing raises an error. Variables and plotting work through process-wide functions
 * that take no document, which is why those calls activate their document first.
 */
#include "runtime/cad/editor/automation/HostAutomation.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbHostApplicationServices.h"
#include "runtime/cad/editor/AcApDocument.h"
#include "runtime/cad/editor/SystemVariables.h"
#include "runtime/cad/editor/Workspace.h"
#include "runtime/cad/editor/automation/LayoutObject.h"
#include "runtime/system/files/Files.h"
#include "runtime/system/files/Folders.h"
#include "runtime/system/files/Path.h"

namespace sheetwright {
namespace {

// Null until an engine is set, and plotToDevice then returns false.
PlotEngine plotEngine = nullptr;

// Integers are narrowed to 32 bits. A value that is not a text, an integer or a real raises a type
// mismatch.
Variant toVariant(const Resbuf& item) {
    if (std::holds_alternative<std::u16string>(item.resval))
        return item.text();
    if (std::holds_alternative<std::int64_t>(item.resval))
        return static_cast<std::int32_t>(item.integer());
    if (std::holds_alternative<double>(item.resval))
        return item.real();
    throw ComError(DISP_E_TYPEMISMATCH);
}

// Each number becomes a real, even a whole one; acedSetVar asks for an integer where the variable
// needs it.
Resbuf::Value toValue(const Variant& value) {
    const auto* text = value.getIf<std::u16string>();
    return text ? Resbuf::Value(*text) : Resbuf::Value(value.toDouble());
}

/// A document is also its own plot object.
class DocumentObject final : public ComObject<IHostDocument, IHostPlot> {
public:
    explicit DocumentObject(AcApDocument& document) : document_(document.weak_from_this()) {}

    std::u16string name() override { return std::u16string(PathFindFileNameW(document().fileName())); }
    bool saved() override { return document().isSaved(); }
    CommandOutcome sendCommand(std::u16string_view text) override { return document().sendCommand(text); }

    Variant getVariable(std::u16string_view name) override {
        // acedGetVar reads the working database, whichever document this object stands for. The
        // activation is not undone afterwards.
        activate();
        const std::optional<Resbuf> value = acedGetVar(name);
        if (!value)
            throw ComError(E_INVALIDARG, "there is no such system variable");
        return toVariant(*value);
    }

    void setVariable(std::u16string_view name, const Variant& value) override {
        activate();
        if (!acedSetVar(name, toValue(value)))
            throw ComError(E_INVALIDARG, "the system variable cannot be set");
    }

    // The layout is chosen now: the object keeps this id even if another layout becomes current
    // later.
    ComPtr<IHostLayout> activeLayout() override { return makeLayoutObject(document_, currentLayoutId()); }
    ComPtr<IHostPlot> plot() override { return ComPtr<IHostPlot>(this); }

    bool plotToDevice() override {
        activate();
        return plotEngine && plotEngine(currentLayoutId());
    }

    void close() override {
        if (acDocManagerPtr()->closeDocument(document()) != Acad::eOk)
            throw ComError(E_FAIL, "the drawing is in use");
    }

private:
    // Every access passes through here, activate() included, so a closed document raises before
    // anything else is touched.
    AcApDocument& document() { return documentOrRaise(document_); }
    AcDbObjectId currentLayoutId() { return document().database()->currentLayoutId(); }
    void activate() { acDocManagerPtr()->activateDocument(&document()); }

    std::weak_ptr<AcApDocument> document_;
};

class PreferencesObject final : public ComObject<IHostPreferences, IHostPreferencesFiles> {
public:
    ComPtr<IHostPreferencesFiles> files() override { return ComPtr<IHostPreferencesFiles>(this); }

    std::u16string printerConfigPath() override { return printerStyleSheetPath(); }
    std::u16string printerStyleSheetPath() override {
        return acdbHostApplicationServices()->plotStyleFolder();
    }

    // Gives the Support folder first and then the font folders, as in "Support;FontsA;FontsB".
    // Without an application data folder the result is empty, and the font folders are left out
    // too.
    std::u16string supportPath() override {
        const std::optional<std::u16string> userFolder = applicationDataFolder();
        if (!userFolder)
            return {};
        std::u16string path = joinPath(*userFolder, u"Support");
        // Runs on each call, so the folder is there by the time a caller gets its path.
        makeFolders(path);
        for (const std::u16string& folder : acdbHostApplicationServices()->fontPaths())
            path += u';' + folder;
        return path;
    }
};

class ApplicationObject final : public ComObject<IHostApplication> {
public:
    ComPtr<IHostDocument> activeDocument() override {
        AcApDocument* document = acDocManagerPtr()->curDocument();
        // Each call makes a new object, so two results for the same drawing are different
        // pointers.
        return document ? ComPtr<IHostDocument>(makeComObject<DocumentObject>(*document)) : nullptr;
    }

    ComPtr<IHostPreferences> preferences() override { return makeComObject<PreferencesObject>(); }
    Workspace& workspace() override { return hostWorkspace(); }
};

} // namespace

IDispatch* AcadGetIDispatch(bool addReference) {
    // This static pointer holds a reference of its own, so the raw pointer stays valid for a
    // caller that asked for none. A caller that asked for one has to release it.
    static const ComPtr<IHostApplication> application = makeComObject<ApplicationObject>();
    if (addReference)
        application->AddRef();
    return application.get();
}

void setPlotEngine(PlotEngine engine) {
    plotEngine = engine;
}

} // namespace sheetwright
