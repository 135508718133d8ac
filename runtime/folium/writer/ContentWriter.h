// Turns a content into the operators of a content stream: one clip for each run of elements with equal clips,
// and one marked-content span for each run of equal containers.
#pragma once

#include "runtime/folium/writer/OperatorBuffer.h"
#include "runtime/folium/writer/ResourceNames.h"
#include "runtime/folium/writer/StateWriter.h"

#include <functional>
#include <string_view>

namespace sheetwright::folium {

class ClipPaths;
class Container;
class ElementBase;
class ElementList;
class PathElement;
class ShadingElement;
class TextElement;
class XObjectElement;

class ContentWriter {
public:
    using PieceTaker = std::function<void(std::string_view operators)>;

    /// With a taker, the operators are handed to it in pieces that each end between two elements.
    ContentWriter(ObjectDoc& doc, const Node& resources, StartingState start, PieceTaker takePiece = {});

    void write(const ElementList& content) { writeElements(content, nullptr); }

    /// Those not yet handed over.
    std::string_view operators() const { return out_.text(); }

private:
    void writeElements(const ElementList& content, const ClipPaths* outerClip);
    void switchClip(const ClipPaths*& open, const ClipPaths* wanted);
    void switchSpan(const Container*& open, const Container* wanted);

    void paint(const ElementBase& element);
    void paintPath(const PathElement& path);
    void placePath(const PathElement& path);
    bool continuesRow(const ElementBase& element) const;
    void endRow();
    void paintText(const TextElement& text);
    void paintXObject(const XObjectElement& placement);
    void paintShading(const ShadingElement& shading);

    ObjectDoc& doc_;
    OperatorBuffer out_;
    ResourceNames resources_;
    StateWriter state_;
    PieceTaker takePiece_;

    // A row is a run of paths that look alike and differ in their matrices only by a step, as the letters of
    // a word do. It has one saved state, within which each path moves on from the one before.
    const PathElement* lastInRow_ = nullptr;
    int rowLength_ = 0;
};

} // namespace sheetwright::folium
