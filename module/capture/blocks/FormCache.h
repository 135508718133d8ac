// The Form XObjects of the blocks drawn so far. A form holds page coordinates, line widths and dashes, so it
// serves again only a reference that looks the same and differs by a turn and a move within the page.
#pragma once

#include "module/capture/traits/BlockTraits.h"
#include "runtime/cad/geometry/AcGeMatrix3d.h"
#include "runtime/folium/api/ContentObject.h"
#include "runtime/folium/api/GraphicsState.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sheetwright {

class PdfGiWorldGeometry;

/// Everything, other than the reference itself, that changes how a block is drawn.
struct PassLook {
    std::u16string plotStylePath; ///< empty without plot styles
    double lineWidthFactor = 0;   ///< 0 without line weights
    double defaultLineweight = 0;
    double paperLinetypeScale = 0; ///< 0 unless dashes have their size on the paper
    double pointSize = 0;
    bool useEntityTransparency = false;
    bool opacityCapped = false;
    AcDbObjectId overridingViewport; ///< null unless the viewport changes a layer's properties
    AcDbObjectIdArray frozenLayers;

    bool operator==(const PassLook&) const = default;
};

struct FormCacheKey {
    BlockTraits block;
    folium::GraphicsState graphicsState;
    std::size_t passLook = 0; ///< equal for passes that look alike
};

struct FormCacheKeyLess {
    bool operator()(const FormCacheKey& a, const FormCacheKey& b) const;
};

struct FormPlacement {
    folium::Ref<folium::Element> form; ///< null for a block of which nothing shows
    folium::Matrix matrix;
    std::size_t entityCount = 0; ///< at all depths
};

class FormCache {
public:
    void beginPass() { passLook_.reset(); }

    /// The key of the block reference that was entered last.
    FormCacheKey keyOf(const PdfGiWorldGeometry& geometry);

    std::optional<FormPlacement> find(const FormCacheKey& key, const AcGeMatrix3d& blockToPage) const;
    void store(const FormCacheKey& key, const AcGeMatrix3d& blockToPage, const FormPlacement& made);

private:
    struct FormCacheEntry {
        folium::Ref<folium::Element> form;
        std::size_t entityCount;
        AcGeMatrix3d pageToBlock;
    };

    /// The variants of a key go by their size on the page, which a turn does not change.
    std::map<FormCacheKey, std::multimap<double, FormCacheEntry>, FormCacheKeyLess> forms_;
    std::vector<PassLook> passLooks_;
    std::optional<std::size_t> passLook_;
};

} // namespace sheetwright
