/*
 * Implements the view commands as plain functions without parameters, which take their answers one
 * after another from the command input and act on the current view. An answer that fits no option,
 * or a required one that is missing, ends the command with an exception. Views are changed through
 * a fresh EditorView, and the only state kept between commands here is the window before the last
 * zoom, held per view in the document.
 */
#include "runtime/cad/editor/views/ViewCommands.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbHostApplicationServices.h"
#include "runtime/cad/database/layouts/AcDbLayout.h"
#include "runtime/cad/database/objects/AcDbDictionary.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/editor/AcApDocument.h"
#include "runtime/cad/editor/AcEdCommandStack.h"
#include "runtime/cad/editor/views/CurrentViewport.h"
#include "runtime/cad/editor/views/EditorView.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"
#include "runtime/cad/entities/references/FrameVariables.h"

#include <algorithm>
#include <stdexcept>

namespace sheetwright {
namespace {

/// Reads one of the options, which may be shortened and begin with an underscore.
std::u16string_view readOption(std::initializer_list<std::u16string_view> options) {
    // Missing input becomes an empty word, which fits no option, and so does a lone underscore.
    // "_e" is compared as "e" and gives Extents. Where a shortened word fits several options the
    // first in the list wins, so their order matters. The result views the caller's literal and
    // not the local word, so it outlives this call.
    const std::u16string word = acedGetString().value_or(u"");
    const std::u16string_view typed = std::u16string_view(word).substr(word.starts_with(u'_') ? 1 : 0);
    for (const std::u16string_view option : options)
        if (!typed.empty() && startsWithIgnoringCase(option, typed))
            return option;
    throw std::runtime_error("\"" + toUtf8(word) + "\" is not an option of the command");
}

template <class T>
T required(std::optional<T> input, const char* what) {
    if (!input)
        throw std::runtime_error(std::string("the command needs ") + what);
    return std::move(*input);
}

// Brings the database's extents up to date; zoom relies on this before it reads them.
void regen() {
    acdbWorkingDatabase().updateExt();
}

// Number 1 is the sheet itself; the viewports that look into the model have higher numbers.
void paperSpace() {
    acedSetCurrentVPort(1);
}

// Enters the first viewport that is switched on. If there is none, or the model is current
// already, nothing changes.
void modelSpace() {
    if (acedCurrentBlockId() == acdbWorkingDatabase().modelSpaceId())
        return;
    for (const AcDbViewport* viewport : viewportsOfCurrentLayout())
        if (viewport->number() > 1 && viewport->isOn()) {
            acedSetCurrentVPort(viewport->number());
            return;
        }
}

// Needs a current block that belongs to a layout.
const AcDbLayout& shownLayout() {
    return *objectOf<AcDbLayout>(objectOf<AcDbBlockTableRecord>(acedCurrentBlockId())->getLayoutId());
}

/// The limits, and all that is shown with the layers as they now are.
AcDbExtents everything(const AcDbLayout& layout) {
    AcDbExtents box =
        objectOf<AcDbBlockTableRecord>(acedCurrentBlockId())->shownExtents(layout.sheetViewportId());
    // Limits up to 12 widen the box even when the drawing ends at 5.
    const AcDbExtents2d limits = layout.getLimits();
    box.addPoint(AcGePoint3d(limits.minPoint()));
    box.addPoint(AcGePoint3d(limits.maxPoint()));
    return box;
}

void zoom() {
    const std::u16string_view option = readOption({u"All", u"Extents", u"Previous"});
    EditorView view = EditorView::current();
    auto& windowsBefore = acDocManagerPtr()->curDocument()->viewState().windowsBeforeZoom;
    if (option == u"Previous") {
        // Extracting removes the stored window, so a second Previous in a row does nothing.
        if (const auto previous = windowsBefore.extract(view.id()))
            view.zoomTo(previous.mapped());
        return;
    }
    // Stored before the view changes, and only one per view: a further zoom overwrites it.
    windowsBefore[view.id()] = view.get().window();
    regen();
    view.zoomTo(option == u"All" ? everything(shownLayout()) : shownLayout().getExtents());
}

AcDbExtents2d readWindow() {
    AcDbExtents window;
    // The box is built around both points, so the corners may come in either order.
    window.addPoint(required(acedGetPoint(), "a corner"));
    window.addPoint(required(acedGetPoint(), "the other corner"));
    return withArea(window).xy();
}

void namedView() {
    const std::u16string_view option = readOption({u"Save", u"Window", u"Restore"});
    const std::u16string name = required(acedGetString(), "the name of a view");
    AcDbViewTable& views = AcDbViewTable::of(acdbWorkingDatabase());
    if (option == u"Restore") {
        const auto* saved = objectOf<AcDbViewTableRecord>(views.getAt(name));
        if (!saved)
            throw std::runtime_error("there is no view named \"" + toUtf8(name) + '"');
        return EditorView::current().set(*saved);
    }
    // Window replaces only the window; the rest of the saved view comes from the current one.
    AcDbViewTableRecord view = EditorView::current().get();
    if (option == u"Window")
        view.setWindow(readWindow());
    // Saving under a name already in use changes that record. The view is copied into it because
    // the one from get() has no name.
    views.getOrAdd<AcDbViewTableRecord>(name).setViewFrom(view);
}

void ucs() {
    // Called only to take the word from the input and to reject others.
    readOption({u"World"});
    EditorView::current().setUcs({});
}

void plan() {
    readOption({u"World"});
    EditorView view = EditorView::current();
    // The view must be reset before the zoom, since zooming to a box keeps the direction and twist
    // it finds.
    view.set(AcDbViewTableRecord());
    view.zoomTo(shownLayout().getExtents());
}

void wipeout() {
    readOption({u"Frames"});
    // The second word is read only after "Frames" has been accepted.
    const bool plotsFrames = readOption({u"On", u"Off"}) == u"On";
    objectOf<AcDbDictionary>(acdbWorkingDatabase().namedObjectsDictionaryId())
        ->setAt(u"ACAD_WIPEOUT_VARS", std::make_unique<AcDbWipeoutVariables>(plotsFrames));
}

} // namespace

void addViewCommands(std::u16string_view group) {
    constexpr std::pair<std::u16string_view, void (*)()> kCommands[] = {
        {u"REGEN", regen},       {u"REGENALL", regen}, {u"PSPACE", paperSpace},
        {u"MSPACE", modelSpace}, {u"ZOOM", zoom},      {u"-VIEW", namedView},
        {u"UCS", ucs},           {u"PLAN", plan},      {u"WIPEOUT", wipeout},
    };
    // The same name serves as the global and the local one.
    for (const auto& [name, function] : kCommands)
        acedRegCmds().addCommand(group, name, name, ACRX_CMD_MODAL, function);
}

} // namespace sheetwright
