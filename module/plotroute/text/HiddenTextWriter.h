// Lays an invisible character over each plotted one that a view shows, so that it can be searched and copied.
#pragma once

#include "module/plotroute/text/TextWindow.h"
#include "runtime/cad/rx/AcDbObjectId.h"
#include "runtime/folium/api/ContentObject.h"
#include "runtime/folium/api/GraphicsState.h"

#include <vector>

namespace sheetwright {

class AcDbEntity;
class ViewportMarkerContext;
struct HiddenTextChar;
struct HiddenTextLine;
struct PlottedLayoutRecord;

/// The finished page, and what its hidden text is written with.
struct HiddenTextPage {
    folium::Page* page = nullptr;
    folium::Content* content = nullptr;
    folium::Font* font = nullptr;
    bool convertLinks = false;
};

class HiddenTextWriter {
public:
    HiddenTextWriter(const HiddenTextPage& target, const PlottedLayoutRecord& record,
                     const ViewportMarkerContext& view);

    /// Into the layer's optional content, and with the entity's hyperlink over each character.
    void placeLine(const HiddenTextLine& line, const AcGeMatrix3d& toWorld, const AcDbEntity& entity,
                   AcDbObjectId layerId);

    /// A character must show through all of these. The view's own come first.
    std::vector<TextWindow> windows;

private:
    /// Takes the unit square to the character on the page. None when it does not show.
    std::optional<folium::Matrix> boxOf(const HiddenTextLine& line, const HiddenTextChar& character,
                                        const AcGeMatrix3d& toWorld) const;
    void addCharacter(folium::Element* text, char32_t character, folium::Matrix box) const;
    folium::Content* contentOf(AcDbObjectId layerId);

    const HiddenTextPage& target_;
    const folium::GraphicsState graphicsState_;
    const AcGeMatrix3d worldToPaper_;
    const folium::Matrix layoutToPage_;
    folium::Rect pageRect_;

    AcDbObjectId layerId_;
    folium::Ref<folium::Content> layerContent_;
};

} // namespace sheetwright
