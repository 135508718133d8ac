// A drawing in memory: the owner of all its objects, its header variables, and the way to its tables.
#pragma once

#include "runtime/cad/database/AcDbHeader.h"
#include "runtime/cad/geometry/AcDbExtents.h"
#include "runtime/cad/rx/AcDbObjectId.h"
#include "runtime/cad/rx/ErrorStatus.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sheetwright {

class AcDbIdMapping;
class AcDbLayout;
class AcTransactionManager;
class ObjectStore;
struct AcDbDatabaseSummaryInfo;

/// The box itself, unless it is so thin in x or y that no view or page could show it: a lone line or a point.
AcDbExtents withArea(AcDbExtents box);

class AcDbDatabase {
public:
    /// Has the tables, the named-objects dictionary, layer 0, the linetypes ByBlock, ByLayer and Continuous,
    /// the Standard styles, "*Active", "*Model_Space" and "*Paper_Space", but no layouts yet. A reader fills
    /// these records in place and gives them their handles with setHandle().
    AcDbDatabase();
    ~AcDbDatabase();
    AcDbDatabase(const AcDbDatabase&) = delete;
    AcDbDatabase& operator=(const AcDbDatabase&) = delete;

    /// Takes an object that no table, block or dictionary has to list; those have calls of their own.
    /// A handle that is null or taken is replaced by a new one.
    AcDbObjectId addAcDbObject(std::unique_ptr<AcDbObject> object, AcDbObjectId ownerId = {},
                               AcDbHandle handle = {});

    /// Null for an unknown handle, unless asked to create the id: the object added with that handle then
    /// fills it.
    AcDbObjectId getAcDbObjectId(AcDbHandle handle, bool createIfNotFound = false);

    /// Names an object by a handle from the drawing's file. Ids made for that handle earlier are redirected
    /// to it.
    void setHandle(AcDbObjectId id, AcDbHandle handle);
    void setOwner(AcDbObjectId id, AcDbObjectId ownerId);

    std::size_t approxNumObjects() const;
    std::size_t numOpenObjects() const;

    /// Leaves in the array only the layers that nothing refers to.
    Acad::ErrorStatus purge(AcDbObjectIdArray& layerIds) const;

    /// Appends copies of entities to a block in list order, with what they own, and tells their reactors.
    Acad::ErrorStatus deepCloneObjects(const AcDbObjectIdArray& ids, AcDbObjectId blockId,
                                       AcDbIdMapping& mapping);

    AcTransactionManager& transactionManager() { return *transactions_; }
    ObjectStore& objectStore() const { return *objects_; }

    AcDbObjectId blockTableId() const { return blockTableId_; }
    AcDbObjectId layerTableId() const { return layerTableId_; }
    AcDbObjectId linetypeTableId() const { return linetypeTableId_; }
    AcDbObjectId textStyleTableId() const { return textStyleTableId_; }
    AcDbObjectId dimStyleTableId() const { return dimStyleTableId_; }
    AcDbObjectId viewTableId() const { return viewTableId_; }
    AcDbObjectId viewportTableId() const { return viewportTableId_; }

    AcDbObjectId namedObjectsDictionaryId() const { return namedObjectsId_; }
    AcDbObjectId layoutDictionaryId() const { return layoutDictionaryId_; }
    AcDbObjectId plotStyleNameDictionaryId() const;

    AcDbObjectId layerZero() const { return layerZero_; }
    AcDbObjectId byLayerLinetype() const { return byLayerLinetype_; }
    AcDbObjectId byBlockLinetype() const { return byBlockLinetype_; }
    AcDbObjectId continuousLinetype() const { return continuousLinetype_; }
    AcDbObjectId standardTextStyle() const { return standardTextStyle_; }
    AcDbObjectId standardDimStyle() const { return standardDimStyle_; }
    AcDbObjectId modelSpaceId() const { return modelSpaceId_; }
    AcDbObjectId paperSpaceId() const { return paperSpaceId_; } ///< The block "*Paper_Space".
    AcDbObjectId activeViewId() const { return activeViewId_; } ///< The viewport table record "*Active".

    /// Takes a layout that has its block. One whose name is empty or taken is renamed; one whose block is
    /// missing or has a layout already is dropped, and the id is null.
    AcDbObjectId addLayout(std::unique_ptr<AcDbLayout> layout, AcDbHandle handle = {});
    AcDbObjectId modelLayoutId() const;

    // The current layout is the editor's state, which an aborted transaction leaves alone.
    AcDbObjectId currentLayoutId() const;
    void setCurrentLayoutId(AcDbObjectId layoutId);
    /// The current layout if it is a paper layout, else the one that was last.
    AcDbObjectId paperLayoutId() const;
    AcDbObjectId currentSpaceId() const;
    bool tilemode() const { return isModelCurrent_; }
    void setTilemode(bool modelIsCurrent) { isModelCurrent_ = modelIsCurrent || !paperLayoutId(); }

    AcDbHeader& header() { return state_.header; }
    const AcDbHeader& header() const { return state_.header; }

    double ltscale() const { return header().ltscale; }
    bool psltscale() const { return header().psltscale != 0; }
    bool fillmode() const { return header().fillmode != 0; }
    int pdmode() const { return header().pdmode; }
    double pdsize() const { return header().pdsize; }
    void setPdsize(double size) { header().pdsize = size; }
    int attmode() const { return header().attmode; }
    int isolines() const { return header().isolines; }
    int lunits() const { return header().lunits; }
    int luprec() const { return header().luprec; }
    bool plotStyleMode() const { return header().pstylemode != 0; }
    bool isMetric() const;
    AcDbObjectId clayer() const { return header().clayer; }
    void setClayer(AcDbObjectId layerId) { header().clayer = layerId; }
    AcDbDate tducreate() const {
        return AcDbDate(header().tducreate != 0 ? header().tducreate : header().tdcreate);
    }
    AcDbDate tdupdate() const { return AcDbDate(header().tdupdate); }
    const std::u16string& getFingerprintGuid() const { return header().fingerprintguid; }

    AcGePoint2d limmin() const { return header().limmin; }
    AcGePoint2d limmax() const { return header().limmax; }
    void setLimmin(const AcGePoint2d& corner) { header().limmin = corner; }
    void setLimmax(const AcGePoint2d& corner) { header().limmax = corner; }

    /// The corners of the sheet of paperLayoutId().
    AcGePoint2d plimmin() const;
    AcGePoint2d plimmax() const;

    /// The extents of model space without the layers that do not plot, or the limits when it is empty. They
    /// are computed when first asked for, and again after updateExt() if an entity has changed since.
    const AcDbExtents& extents() const;
    AcGePoint3d extmin() const { return extents().minPoint(); }
    AcGePoint3d extmax() const { return extents().maxPoint(); }
    void updateExt();
    /// Lets what lies on a hidden layer count for the extents, because it is going to be shown all the same.
    void includeInExtents(AcDbObjectId layerId);
    bool countsForExtents(AcDbObjectId layerId) const;

    AcDbDatabaseSummaryInfo& summaryInfo() const { return *summaryInfo_; }

    /// The drawing's file, against whose folder its fonts, images and references are sought.
    const std::u16string& fileName() const { return fileName_; }
    void setFileName(std::u16string path) { fileName_ = std::move(path); }

    /// Where relative paths in the drawing start from: its file, unless the file is a copy of a drawing that
    /// came from elsewhere, such as standard input, and is taken to lie in another place.
    const std::u16string& placeName() const { return placeName_.empty() ? fileName_ : placeName_; }
    void setPlaceName(std::u16string path) { placeName_ = std::move(path); }

    /// The folders of the external references that were loaded, whose own files are sought there.
    const std::vector<std::u16string>& referenceFolders() const { return referenceFolders_; }
    void addReferenceFolder(std::u16string folder) { referenceFolders_.push_back(std::move(folder)); }

    /// Grows whenever the geometry of a block other than a layout's may have changed.
    std::uint64_t definitionRevision() const { return definitionRevision_; }
    void noteDefinitionChange() { ++definitionRevision_; }

    /// What a transaction saves whole at its start.
    struct State {
        AcDbHeader header;
        mutable std::optional<AcDbExtents> extents;
        mutable bool areExtentsStale = false;
        std::set<AcDbObjectId> includedLayers;
    };
    State& state() { return state_; }

private:
    void addStandardObjects();

    std::unique_ptr<ObjectStore> objects_;
    std::unique_ptr<AcTransactionManager> transactions_;
    std::unique_ptr<AcDbDatabaseSummaryInfo> summaryInfo_;
    State state_;
    std::u16string fileName_;
    std::u16string placeName_;
    std::vector<std::u16string> referenceFolders_;
    std::uint64_t definitionRevision_ = 1;

    AcDbObjectId blockTableId_, layerTableId_, linetypeTableId_, textStyleTableId_, dimStyleTableId_;
    AcDbObjectId viewTableId_, viewportTableId_, namedObjectsId_, layoutDictionaryId_;
    AcDbObjectId layerZero_, byLayerLinetype_, byBlockLinetype_, continuousLinetype_;
    AcDbObjectId standardTextStyle_, standardDimStyle_, modelSpaceId_, paperSpaceId_, activeViewId_;

    AcDbObjectId lastPaperLayoutId_;
    bool isModelCurrent_ = true;
};

} // namespace sheetwright
