// Turns the operators of a content stream into elements. What elements cannot express, such as an inline
// image or a soft mask, is an error and never dropped.
#pragma once

#include "runtime/folium/content/Elements.h"
#include "runtime/folium/objects/ObjectDoc.h"

#include <string_view>

namespace sheetwright::folium {

Ref<ElementList> readContent(ObjectDoc& doc, std::string_view operators, const Node& resources);

} // namespace sheetwright::folium
