// Turns the names in a content stream into what the page's resources hold under them, each only once.
#pragma once

#include "runtime/folium/content/PaintResources.h"
#include "runtime/folium/reader/ReadFont.h"

#include <map>
#include <string>

namespace sheetwright::folium {

class ReadResources {
public:
    ReadResources(ObjectDoc& doc, Node resources) : doc_(doc), resources_(std::move(resources)) {}

    /// Indirect, whatever it was. Fails when there is no such entry.
    Object find(const char* category, const std::string& name);

    const ColorSpace* colorSpace(const std::string& name);
    const Pattern* pattern(const std::string& name);
    ReadFont* font(const std::string& name);

    /// What the named dictionary makes of `current`. Equal parameters give the same object, and the
    /// defaults none, so that states can be compared as plain values.
    const ExtGState* parameters(const std::string& name, const ExtGState* current);

private:
    ObjectDoc& doc_;
    Node resources_;
    std::map<std::string, Object> objects_; // by category and name
    std::map<std::string, const Pattern*> patterns_;
    std::map<std::string, Ref<ReadFont>> fonts_;
    std::map<ExtGState, const ExtGState*> parameters_{{ExtGState(), nullptr}};
};

} // namespace sheetwright::folium
