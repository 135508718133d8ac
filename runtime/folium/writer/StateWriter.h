// Knows the graphics state that a content stream has reached, and writes only the operators that change it.
#pragma once

#include "runtime/folium/api/GraphicsState.h"
#include "runtime/folium/content/PaintResources.h"

#include <optional>
#include <vector>

namespace sheetwright::folium {

class ContentFont;
class OperatorBuffer;
class ResourceNames;
class StoredState;

/// What is in force where a stream begins. Wherever this writer places a form, painting is opaque.
enum class StartingState {
    Page,        // the defaults
    Inherited,   // anything
    PatternCell, // anything, but black counts as set
};

class StateWriter {
public:
    StateWriter(ObjectDoc& doc, OperatorBuffer& out, ResourceNames& resources, StartingState start);

    /// Sets what counts for painting in that way, and leaves the rest.
    void prepare(const StoredState& state, bool filling, bool stroking);
    void prepareText(ContentFont& font, const TextState& state);

    /// The "q" and "Q" operators.
    void save();
    void restore();

private:
    struct Known {
        std::optional<Color> fill;
        std::optional<Color> stroke;
        std::optional<LinePattern> linePattern;
        std::optional<Fixed> lineWidth;
        std::optional<Fixed> miterLimit;
        std::optional<Fixed> flatness = kFixedOne;
        std::optional<LineCap> lineCap;
        std::optional<LineJoin> lineJoin;
        ExtGState parameters;

        const ContentFont* font = nullptr;
        std::optional<Fixed> fontSize;
        std::optional<Fixed> horizontalScaling;
        std::optional<TextRenderMode> renderMode;
    };

    struct ColorOperators;

    void prepareStroke(const GraphicsState& state, Fixed dashPhase);
    void setColor(std::optional<Color>& known, const Color& color, const ColorOperators& operators);
    void setLinePattern(const LinePattern& pattern, Fixed phase);

    ObjectDoc& doc_;
    OperatorBuffer& out_;
    ResourceNames& resources_;
    Known known_;
    std::vector<Known> saved_;
};

} // namespace sheetwright::folium
