// A database as text: every object that it holds, with what drawing it depends on. Two databases that
// give the same text hold the same objects at the same addresses under the same ids.
#pragma once

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbSubentityList.h"
#include "runtime/cad/database/ObjectStore.h"
#include "runtime/cad/database/layouts/AcDbLayout.h"
#include "runtime/cad/database/objects/AcDbDictionary.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/database/tables/AcDbLayerTableRecord.h"
#include "runtime/cad/database/tables/AcDbTextStyleTableRecord.h"
#include "runtime/cad/database/tables/AcDbViewTableRecord.h"
#include "runtime/system/Text.h"

#include <sstream>

namespace sheetwright::test {

// A null id gives 0, so an absent reference still takes its place in the text.
inline unsigned serialOf(AcDbObjectId id) {
    return id ? id.stub()->serial : 0;
}

// An entity without a subentity list counts as having 0 of them. One without extents gets no box
// at all, so gaining or losing its extents changes the text too.
inline void describeEntity(AcDbEntity& entity, std::ostream& out) {
    out << ' ' << serialOf(entity.layerId()) << ' ' << serialOf(entity.linetypeId()) << ' '
        << entity.entityColor().color() << ' ' << entity.lineWeight() << ' ' << entity.visibility() << ' '
        << (entity.subentities() ? entity.subentities()->size() : 0);
    if (const std::optional<AcDbExtents> box = entity.getGeomExtents())
        out << " (" << box->minPoint().x << ' ' << box->minPoint().y << ' ' << box->maxPoint().x << ' '
            << box->maxPoint().y << ')';
}

// Applied to every object that casts to plot settings, not just to a particular kind of layout.
inline void describePlotSettings(const AcDbPlotSettings& settings, std::ostream& out) {
    out << ' ' << toUtf8(settings.getPlotCfgName()) << ' ' << toUtf8(settings.getCanonicalMediaName()) << ' '
        << settings.getPlotPaperSize().width << ' ' << settings.plotType() << ' ' << settings.plotCentered()
        << ' ' << settings.getCustomPrintScale().denominator << ' ' << settings.getPlotOrigin().x;
}

inline void describeRecord(const AcDbObject& object, std::ostream& out) {
    // Each name is looked up again through the table, and the id found that way is written. The
    // text thus covers the lookup by name as well as the list of records; if a name led to another
    // record, the serial would differ.
    if (const auto* table = AcDbSymbolTable::cast(&object))
        for (const AcDbObjectId id : table->recordIds())
            if (const auto* record = objectOf<AcDbSymbolTableRecord>(id))
                out << ' ' << toUtf8(record->getName()) << '=' << serialOf(table->getAt(record->getName()));
    // The entities are written in the block's own order, so a changed drawing order changes the
    // text even when the same objects remain.
    if (const auto* block = AcDbBlockTableRecord::cast(&object)) {
        out << ' ' << block->xrefStatus();
        for (const AcDbObjectId id : block->entityIds())
            out << ' ' << serialOf(id);
    }
    // The casts are tried one after another, and an object that matches none of them adds nothing
    // here.
    if (const auto* layer = AcDbLayerTableRecord::cast(&object))
        out << ' ' << layer->isFrozen() << layer->isOff() << layer->isLocked() << ' '
            << layer->color().color();
    if (const auto* view = AcDbAbstractViewTableRecord::cast(&object))
        out << ' ' << view->height() << ' ' << view->centerPoint().x;
    if (const auto* style = AcDbTextStyleTableRecord::cast(&object))
        out << ' ' << style->textSize();
}

/// The objects in the order of their ids.
inline std::string contentsOf(AcDbDatabase& database) {
    std::ostringstream out;
    // The first line holds values of the database itself; after it comes one line for each object,
    // which makes a difference easy to trace to its object.
    out << database.pdsize() << ' ' << database.extmax().x << ' ' << database.ltscale() << ' '
        << serialOf(database.clayer()) << '\n';
    database.objectStore().forEachObject([&](AcDbObject& object) {
        // The address is part of the line, so texts can be compared only within one process, and
        // an object that was replaced by an equal one at another address shows up. An erased
        // object is told apart by its flag.
        out << serialOf(object.objectId()) << ' ' << &object << ' ' << toUtf8(object.isA()->name()) << ' '
            << object.isErased() << ' ' << serialOf(object.extensionDictionary());
        for (const Resbuf& item : object.xData())
            out << ' ' << item.restype << ':' << toUtf8(item.text());
        // These parts are independent of each other, so an object gets the details of every type
        // that it can be cast to.
        if (auto* entity = AcDbEntity::cast(&object))
            describeEntity(*entity, out);
        if (const auto* settings = AcDbPlotSettings::cast(&object))
            describePlotSettings(*settings, out);
        // Entries are written as key and serial, which also shows an entry that now points to a
        // different object.
        if (const auto* dictionary = AcDbDictionary::cast(&object))
            for (const auto& [key, id] : dictionary->entries())
                out << ' ' << toUtf8(key) << '=' << serialOf(id);
        describeRecord(object, out);
        out << '\n';
    });
    return out.str();
}

} // namespace sheetwright::test
