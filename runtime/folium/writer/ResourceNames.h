// The resource dictionary of a content stream, filled as the stream names things. A resource is named after
// its object number, so the name is the same throughout the document and needs no table.
#pragma once

#include "runtime/folium/objects/ObjectDoc.h"

#include <vector>

namespace sheetwright::folium {

class OperatorBuffer;

enum class ResourceKind { ColorSpace, ExtGState, Font, Pattern, Properties, Shading, XObject };

class ResourceNames {
public:
    ResourceNames(Node resources, OperatorBuffer& out) : resources_(std::move(resources)), out_(out) {}

    /// Writes the name of an indirect object as an operand.
    OperatorBuffer& name(ResourceKind kind, const Node& resource);

private:
    Node resources_;
    OperatorBuffer& out_;
    std::vector<bool> entered_; // by object number, which a document hands out from 1 on
};

} // namespace sheetwright::folium
