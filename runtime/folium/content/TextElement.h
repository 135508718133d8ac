// Text: runs of character codes, each with its own font, states and matrix.
#pragma once

#include "runtime/folium/content/ContentFont.h"
#include "runtime/folium/content/Elements.h"
#include "runtime/folium/content/StoredState.h"

#include <string>
#include <vector>

namespace sheetwright::folium {

/// As a factor.
double horizontalScale(const TextState& state);

struct TextRun {
    /// Copies the codes straight into place, since a page may hold a run for every word it shows.
    TextRun(std::string_view runCodes, ContentFont& runFont, StoredState runState,
            const TextState& runTextState, const Matrix& runMatrix, Point runAdvance)
        : codes(runCodes), font(&runFont), state(std::move(runState)), textState(runTextState),
          matrix(runMatrix), advance(runAdvance) {}

    std::string codes;
    Ref<ContentFont> font;
    StoredState state;
    TextState textState;
    Matrix matrix;
    Point advance; // in text space
    std::u16string
        actualText; // what the runs from here read, for readers that cannot tell it from the glyphs
    std::size_t lastReading = 0; // the last of those runs
};

class TextElement : public ElementBase, public InElementArena {
public:
    static constexpr ElementType kType = ElementType::Text;

    /// The runs take the room of those of a text dropped before it.
    TextElement();
    ~TextElement() override;

    const TextRun& addRun(std::string_view codes, ContentFont& font, const GraphicsState& state,
                          const TextState& textState, const Matrix& matrix);
    /// In the font and state of the last run.
    const TextRun& addRunLikeLast(std::string_view codes, const TextState& textState, const Matrix& matrix);

    Rect bounds(Extent extent) const override;

    /// That of the first run; setting it sets it for all.
    GraphicsState graphicsState() const override { return itemAt(runs, 0).state.whole(); }
    void setGraphicsState(const GraphicsState& state) override;

    std::vector<TextRun> runs;

private:
    const TextRun& append(std::string_view codes, ContentFont& font, StoredState state,
                          const TextState& textState, const Matrix& matrix);
};

} // namespace sheetwright::folium
