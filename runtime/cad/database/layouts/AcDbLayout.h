// A tab of the drawing, the model's or a sheet's, with its block and its plot settings.
#pragma once

#include "runtime/cad/database/layouts/AcDbPlotSettings.h"

#include <string>

namespace sheetwright {

class AcDbLayout final : public AcDbPlotSettings {
    RX_DECLARE_CLASS(AcDbLayout);

public:
    const std::u16string& getLayoutName() const { return name_; }
    void setLayoutName(std::u16string name) { change(name_, std::move(name)); }

    /// In an opened drawing the model layout has 0, and the others count from 1.
    int getTabOrder() const { return tabOrder_; }
    void setTabOrder(int order) { change(tabOrder_, order); }

    AcDbObjectId getBlockTableRecordId() const { return blockId_; }
    void setBlockTableRecordId(AcDbObjectId blockId) { change(blockId_, blockId); }
    bool isModelLayout() const;

    /// The viewport numbered 1, through which the sheet itself is seen. Null in the model and in an empty
    /// layout.
    AcDbObjectId sheetViewportId() const { return sheetViewportId_; }
    void setSheetViewportId(AcDbObjectId viewportId) { change(sheetViewportId_, viewportId); }

    /// The box around the layout's content, without the sheet's own viewport. Not valid when there is none.
    AcDbExtents getExtents() const;

    /// The model's limits or, in a paper layout, the corners of the paper. The plot origin is part of them.
    AcDbExtents2d getLimits() const;

    std::optional<AcDbExtents2d> plotArea() const override;

private:
    std::optional<AcDbExtents2d> namedViewArea() const;
    AcDbExtents2d modelPlotArea() const;
    std::optional<AcDbExtents2d> paperPlotArea() const;

    std::u16string name_;
    int tabOrder_ = 0;
    AcDbObjectId blockId_;
    AcDbObjectId sheetViewportId_;
};

/// The model layout first.
AcDbObjectIdArray layoutsInTabOrder(const AcDbDatabase& database);

} // namespace sheetwright
