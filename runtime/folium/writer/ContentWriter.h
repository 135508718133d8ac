// Turns a content into the operators of a content stream: one clip for each run of elements with equal clips,
// and one marked-content span for each run of equal containers.
#pragma once

#include "runtime/folium/writer/OperatorBuffer.h"
#include "runtime/folium/writer/ResourceNames.h"
#include "runtime/folium/writer/StateWriter.h"

#include <string_view>

namespace sheetwright::folium {

class ClipPaths;
class Container;
class ElementBase;
class ElementList;
class FlateQueue;
class PathElement;
class ShadingElement;
class TextElement;
class XObjectElement;

class ContentWriter {
public:
    /// With a queue, the operators are handed to it in pieces that each end between two elements.
    ContentWriter(ObjectDoc& doc, const Node& resources, StartingState start, FlateQueue* pieces = nullptr);

    void write(const ElementList& content) { writeElements(content, nullptr); }

    /// Those not yet handed over.
    std::string_view operators() const { return out_.text(); }

private:
    void writeElements(const ElementList& content, const ClipPaths* outerClip);
    void switchClip(const ClipPaths*& open, const ClipPaths* wanted);
    void switchSpan(const Container*& open, const Container* wanted);

    void paint(const ElementBase& element);
    void paintPath(const PathElement& path);
    void paintText(const TextElement& text);
    void paintXObject(const XObjectElement& placement);
    void paintShading(const ShadingElement& shading);

    OperatorBuffer out_;
    ResourceNames resources_;
    StateWriter state_;
    FlateQueue* pieces_;
};

} // namespace sheetwright::folium
