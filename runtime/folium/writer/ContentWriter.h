// Turns a content into the operators of a content stream: one clip for each run of elements with equal clips,
// and one marked-content span for each run of equal containers.
#pragma once

#include "runtime/folium/writer/OperatorBuffer.h"
#include "runtime/folium/writer/ResourceNames.h"
#include "runtime/folium/writer/StateWriter.h"

#include <functional>
#include <optional>
#include <string_view>

namespace sheetwright::folium {

class ClipPaths;
class Container;
class ElementBase;
class ElementList;
class FigureRowElement;
class PathElement;
class StoredState;
class ShadingElement;
class TextElement;
class XObjectElement;

class ContentWriter {
public:
    using PieceTaker = std::function<void(std::string_view operators)>;

    /// With a taker, the operators are handed to it in pieces that each end between two elements, or two
    /// figures of a row.
    ContentWriter(ObjectDoc& doc, const Node& resources, StartingState start, PieceTaker takePiece = {});

    void write(const ElementList& content) { writeElements(content, nullptr); }

    /// Those not yet handed over.
    std::string_view operators() const { return out_.text(); }

private:
    void writeElements(const ElementList& content, const ClipPaths* outerClip);
    void switchClip(const ClipPaths*& open, const ClipPaths* wanted);
    void switchSpan(const Container*& open, const Container* wanted);
    /// As the stream spells it; nearly every span has the tag of the one before.
    std::string_view spelledTag(Atom tag);

    /// What a path in a row has to match for the next one to join it.
    struct RowEnd {
        Matrix matrix;
        const ClipPaths* clip = nullptr;
        const StoredState* state = nullptr;
        PaintOp paintOp = PaintOp::None;
    };

    void handOverIfFull();
    void paint(const ElementBase& element);
    void paintPath(const PathElement& path);
    void paintFigures(const FigureRowElement& row);
    void place(const RowEnd& path);
    bool continuesRow(const ElementBase& element) const;
    bool continuesRow(const RowEnd& path) const;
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
    std::optional<RowEnd> lastInRow_;
    int rowLength_ = 0;

    Atom lastTag_ = Atom::None;
    std::string lastTagSpelled_;
};

} // namespace sheetwright::folium
