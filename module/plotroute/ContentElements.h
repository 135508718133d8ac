// Going through the elements of a page's content, and adding to them.
#pragma once

#include "module/platform/folium/FoliumTables.h"

#include <vector>

namespace sheetwright {

/// In painting order. They are borrowed from the content.
inline std::vector<folium::Element*> ElementsOf(const folium::Content* content) {
    std::vector<folium::Element*> elements(static_cast<std::size_t>(PageScan.contentCount(content)));
    for (std::size_t index = 0; index < elements.size(); ++index)
        elements[index] = PageScan.contentElem(content, static_cast<int>(index));
    return elements;
}

/// Visits all that is painted: the elements inside containers, but not the containers.
template <class Visit>
void ForEachPaintedElement(const folium::Content* content, Visit&& visit) {
    for (folium::Element* element : ElementsOf(content)) {
        if (PageScan.elemType(element) == folium::ElementType::Container)
            ForEachPaintedElement(PageScan.containerContent(element), visit);
        else
            visit(element);
    }
}

inline void AppendElement(folium::Content* content, folium::Element* element) {
    PageCraft.contentAddElem(content, folium::kAtEnd, element);
}

} // namespace sheetwright
