// The resource dictionary of a content stream, filled as the stream names things. A resource is named after
// its object number, so the name is the same throughout the document and needs no table.
#pragma once

#include "runtime/folium/objects/ObjectDoc.h"

#include <array>
#include <cstdint>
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
    /// A name as an operand, kept from the time that its resource enters the dictionary, since a page may
    /// name the same few glyphs a million times.
    struct Spelled {
        std::array<char, 15> text{};
        std::uint8_t size = 0; ///< none while the resource is not in the dictionary
    };

    Spelled enter(ResourceKind kind, const Node& resource, int number);

    Node resources_;
    OperatorBuffer& out_;
    std::vector<Spelled> entered_; // by object number, which a document hands out from 1 on
};

} // namespace sheetwright::folium
