// Decides whether a layout is drawn entity by entity, which keeps the most of its structure, or has to
// be plotted, because it holds something that only the host's plot engine can show.
#pragma once

#include "runtime/cad/rx/AcDbObjectId.h"

#include <cstddef>
#include <unordered_map>

namespace sheetwright {

class AcDbEntity;
class AcDbViewport;
class PDFCreator;
struct LayoutPageSetup;

/// The values of the command PDFMETHOD.
enum class RouteMethod { PerLayout = 0, AlwaysPlot = 1, NeverPlot = 2 };

/// Lasts for the process.
inline RouteMethod ConversionMethod = RouteMethod::PerLayout;

/// Looks through each block, model space included, at most once.
class RouteScan {
public:
    bool blockAllowsVectorRoute(AcDbObjectId blockId);

private:
    bool entityAllowsVectorRoute(const AcDbEntity& entity);

    std::unordered_map<AcDbObjectId, bool> answers_;
    std::size_t depth_ = 0;
};

/// Layers outrank shading: a layout that would be plotted only to be shaded stays on the vector route when
/// layers are requested, and sets `layerRouteWarning`.
bool NeedsPrintRoute(PDFCreator& creator, const LayoutPageSetup& setup);

bool ViewportPlotsAsWireframe(const AcDbViewport& viewport);

} // namespace sheetwright
