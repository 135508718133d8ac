/*
 * Reads the drawings that a database refers to and merges each into the block that names it, depth
 * first, so a nested reference is already part of its parent when the parent is merged. Merged
 * records are listed under the block's name and a bar, and binding later finds them by that
 * prefix. A reference that is not found or fails to load gives a warning and a status, and the
 * others still load. Binding and detaching work on the working database.
 */
#include "runtime/cad/editor/opening/ExternalReferences.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbHostApplicationServices.h"
#include "runtime/cad/database/AcDbSymbolUtilities.h"
#include "runtime/cad/database/ObjectStore.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/editor/opening/ReadDrawing.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/Limits.h"
#include "runtime/system/files/Files.h"
#include "runtime/system/files/Path.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace sheetwright {
namespace {

// The order matters: listRecords pairs the tables of two databases by their index here.
std::array<AcDbSymbolTable*, 5> sharedTablesOf(const AcDbDatabase& database) {
    return {&AcDbLayerTable::of(database), &AcDbLinetypeTable::of(database),
            &AcDbTextStyleTable::of(database), &AcDbDimStyleTable::of(database),
            &AcDbBlockTable::of(database)};
}

/// Moves a drawing that was just read into the database of the block that refers to it.
class Merger {
public:
    Merger(AcDbDatabase& source, AcDbBlockTableRecord& block)
        : source_(source), target_(*block.database()), block_(block) {}

    // The order of steps is fixed. Sharing comes before listing, because the target's tables must
    // not yet hold the reference's own records when names are looked up in them, and because
    // listing skips whatever was redirected. The source database is discarded after the merge, so
    // all that is still needed must have moved by the end.
    void merge() {
        settleBlocks();
        shareRecords();
        target_.objectStore().absorb(source_.objectStore());
        listRecords();
        // The block takes over the model space's entities, already put in draw order by
        // settleBlocks, and the drawing's insertion base as its origin.
        block_.setEntityIds(objectOf<AcDbBlockTableRecord>(source_.modelSpaceId())->entityIds());
        block_.setOrigin(source_.header().insbase);
        // The reference's folder joins the target's, followed by those it gathered from its own
        // nested references.
        target_.addReferenceFolder(std::u16string(PathRemoveFileSpecW(source_.fileName())));
        for (const std::u16string& folder : source_.referenceFolders())
            target_.addReferenceFolder(folder);
    }

private:
    /// The records of a nested reference have their prefix already.
    std::u16string dependentName(const AcDbSymbolTableRecord& record) const {
        // In a block "Site", the layer "Walls" becomes "Site|Walls", while a nested "Grid|Axis"
        // stays as it is.
        return record.isDependent() ? record.getName() : block_.getName() + u'|' + record.getName();
    }

    /// Draw order goes by handles, which do not survive the move; and sheets are not part of a reference.
    void settleBlocks() {
        for (const AcDbObjectId id : AcDbBlockTable::of(source_).recordIds()) {
            AcDbBlockTableRecord& block = *objectOf<AcDbBlockTableRecord>(id);
            // The draw order has to be written into the entity list before the table that defines
            // it is dropped.
            block.setEntityIds(block.drawOrder());
            block.setSortentsTable({});
            // Model space is a layout too, but its entities are the content of the reference, so
            // it is spared.
            if (block.isLayout() && id != source_.modelSpaceId())
                for (const AcDbObjectId entityId : block.entityIds())
                    if (AcDbObject* entity = objectOf(entityId))
                        entity->erase();
        }
    }

    // Does nothing when either id is null. A record without a counterpart in the target thus stays
    // itself, and listRecords deals with it later.
    void redirect(AcDbObjectId id, AcDbObjectId targetId) {
        if (id && targetId)
            source_.objectStore().redirect(*id.stub(), *targetId.stub());
    }

    /// The drawing's own standard records stand in for the reference's, and so do the layers that it has
    /// saved for it.
    void shareRecords() {
        const AcDbLayerTable& layers = AcDbLayerTable::of(target_);
        for (const AcDbObjectId id : AcDbLayerTable::of(source_).recordIds()) {
            const auto& layer = *objectOf<AcDbSymbolTableRecord>(id);
            // Layer 0 and Defpoints are matched by their plain names. Any other layer is matched
            // by its prefixed name, so "Walls" looks for a saved "Site|Walls".
            if (id == source_.layerZero() || id == AcDbSymbolUtilities::layerDefpointsId(source_))
                redirect(id, layers.getAt(layer.getName()));
            else
                redirect(id, layers.getAt(dependentName(layer)));
        }
        redirect(source_.byLayerLinetype(), target_.byLayerLinetype());
        redirect(source_.byBlockLinetype(), target_.byBlockLinetype());
        redirect(source_.continuousLinetype(), target_.continuousLinetype());

        // Entities still hold the ids from before the redirection, so their layers and linetypes
        // are rewritten. This walks the source's store before it is absorbed, and so touches none
        // of the target's entities.
        source_.objectStore().forEachObject([](AcDbObject& object) {
            if (AcDbEntity* entity = AcDbEntity::cast(&object)) {
                entity->setLayer(redirected(entity->layerId()), false);
                entity->setLinetype(redirected(entity->linetypeId()));
            }
        });
    }

    // Works on a copy of the id. An id that comes back unchanged was not redirected, which is the
    // test listRecords uses.
    static AcDbObjectId redirected(AcDbObjectId id) {
        id.convertToRedirectedId();
        return id;
    }

    /// A record whose name is taken stays out of the tables, and is still reached by its id.
    void listRecords() {
        const auto sources = sharedTablesOf(source_);
        const auto targets = sharedTablesOf(target_);
        for (std::size_t kind = 0; kind < sources.size(); ++kind)
            for (const AcDbObjectId id : sources[kind]->recordIds())
                if (id == redirected(id))
                    listRecord(*objectOf<AcDbSymbolTableRecord>(id), *targets[kind]);
    }

    // Adds one record to the target's table under its dependent name. Layout blocks are left out,
    // as is a record whose renaming fails or whose name the table already has.
    void listRecord(AcDbSymbolTableRecord& record, AcDbSymbolTable& table) {
        if (const auto* block = AcDbBlockTableRecord::cast(&record); block && block->isLayout())
            return;
        // A nameless record has nothing to prefix. Defpoints comes here only when the target had
        // no such layer, and is then adopted under its plain name.
        const bool keepsName = record.getName().empty() ||
                               equalsIgnoringCase(record.getName(), AcDbSymbolUtilities::kLayerDefpointsName);
        if (!keepsName && record.setName(dependentName(record)) != Acad::eOk)
            return;
        if (!table.has(record.getName()))
            table.adopt(record);
    }

    AcDbDatabase& source_;
    AcDbDatabase& target_;
    AcDbBlockTableRecord& block_;
};

/// When a project is exported, its drawings become DXF files but go on naming each other's DWG files.
std::optional<std::u16string> fileOf(const AcDbBlockTableRecord& block) {
    const auto find = [&](std::u16string_view path) {
        return acdbHostApplicationServices()->findFile(path, AcDbHostApplicationServices::kXRefDrawing,
                                                       block.database());
    };
    // For "Plan.dwg" this looks for "Plan.dxf" first, and for the name as written only if that is
    // not found.
    const auto exported = find(std::u16string(PathRemoveExtensionW(block.pathName())) + u".dxf");
    return exported ? exported : find(block.pathName());
}

// One loader serves a whole tree of references, so its file count and repeated bytes add up over
// all levels.
class Loader {
public:
    void loadAll(AcDbDatabase& database) {
        // The outermost drawing makes the chain one long, so its overlays are loaded. In a nested
        // drawing the chain is longer, and overlays are passed over and stay unresolved.
        chain_.push_back(database.fileName());
        // Loops over a copy, because merging adds blocks to this same table. The added ones need
        // no visit: they were handled while their own drawing was loaded.
        for (const AcDbObjectId id : AcDbObjectIdArray(AcDbBlockTable::of(database).recordIds())) {
            auto* block = objectOf<AcDbBlockTableRecord>(id);
            // An overlay is seen only by the drawing that attached it.
            if (block && block->xrefStatus() == AcDb::kXrfUnresolved &&
                !(block->isFromOverlayReference() && chain_.size() > 1))
                block->setXrefStatus(load(*block));
        }
        chain_.pop_back();
    }

private:
    AcDb::XrefStatus load(AcDbBlockTableRecord& block) {
        const std::string subject = "external reference \"" + toUtf8(block.pathName()) + "\" ";
        const std::optional<std::u16string> path = fileOf(block);
        if (!path) {
            warnOnce(subject + "not found");
            return AcDb::kXrfFileNotFound;
        }
        try {
            // Checked before reading, so a circular reference ends here and does not recurse.
            checkChain(*path);
            const std::unique_ptr<AcDbDatabase> source = readDwgFile(*path, limits::kMaxXrefFileBytes);
            // Nested references go into the source first, and then move with it into the block's
            // database.
            loadAll(*source);
            Merger(*source, block).merge();
            return AcDb::kXrfResolved;
        } catch (const std::runtime_error& error) {
            warnOnce(subject + "not loaded: " + error.what());
            return AcDb::kXrfUnresolved;
        }
    }

    void checkChain(const std::u16string& path) {
        // Compares files and not spellings, so a cycle is found even when a path is written in
        // another way.
        if (std::ranges::any_of(chain_, [&](const std::u16string& outer) { return isSameFile(outer, path); }))
            throw std::runtime_error("it is circular");
        // The chain includes the outermost drawing. With a depth limit of 3, a third-level
        // reference has a chain of 3 and passes, and a fourth-level one has 4 and fails. The file
        // count includes repeated files.
        if (chain_.size() > limits::kMaxXrefDepth || ++fileCount_ > limits::kMaxXrefFiles)
            throw std::runtime_error("there are too many");
        // The first load of a path costs nothing here, and each further one adds the file's size:
        // three references to a 10 MB file count as 20 MB. A file whose size can't be had adds
        // zero.
        if (!loaded_.insert(path).second)
            repeatedBytes_ += fileInfo(path).value_or(FileInfo()).size;
        if (repeatedBytes_ > limits::kMaxRepeatedXrefBytes)
            throw std::runtime_error("the same files are referred to too often");
    }

    // The files being loaded at this moment, outermost first. Each loadAll adds its own and takes
    // it off at the end.
    std::vector<std::u16string> chain_;
    std::set<std::u16string> loaded_;
    std::size_t fileCount_ = 0;
    std::uint64_t repeatedBytes_ = 0;
};

// Null for an unknown name and for an ordinary block, so callers need just one check.
AcDbBlockTableRecord* workingReference(std::u16string_view blockName) {
    auto* block = objectOf<AcDbBlockTableRecord>(AcDbBlockTable::of(acdbWorkingDatabase()).getAt(blockName));
    return block && block->isFromExternalReference() ? block : nullptr;
}

} // namespace

void loadExternalReferences(AcDbDatabase& database) {
    Loader().loadAll(database);
}

// The content was merged on loading, so binding only changes the status and the names:
// "Site|Walls" becomes "Site$0$Walls". Records with another prefix, such as those of a nested
// reference, keep their names. A reference that is not resolved is refused.
Acad::ErrorStatus acedXrefBind(std::u16string_view blockName) {
    AcDbBlockTableRecord* block = workingReference(blockName);
    if (!block || block->xrefStatus() != AcDb::kXrfResolved)
        return Acad::eInvalidInput;
    block->setXrefStatus(AcDb::kXrfNotAnXref);
    const std::u16string prefix = block->getName() + u'|';
    for (const AcDbSymbolTable* table : sharedTablesOf(*block->database()))
        for (const AcDbObjectId id : table->recordIds()) {
            auto* record = objectOf<AcDbSymbolTableRecord>(id);
            if (record && startsWithIgnoringCase(record->getName(), prefix))
                record->setName(block->getName() + u"$0$" + record->getName().substr(prefix.size()));
        }
    return Acad::eOk;
}

Acad::ErrorStatus acedXrefDetach(std::u16string_view blockName) {
    AcDbBlockTableRecord* block = workingReference(blockName);
    if (!block)
        return Acad::eInvalidInput;
    // The entities that refer to the block are erased before the block itself, so none is left
    // pointing at an erased record. This also works for a reference that was never resolved.
    block->database()->objectStore().forEachObject([&](AcDbObject& object) {
        const AcDbEntity* entity = AcDbEntity::cast(&object);
        if (entity && entity->referencedBlockId() == block->objectId())
            object.erase();
    });
    return block->erase();
}

} // namespace sheetwright
