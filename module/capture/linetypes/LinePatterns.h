// Questions about the dash array in force, and guards that put another in its place for a while.
#pragma once

#include "module/capture/traits/PdfGiSubEntityTraits.h"
#include "runtime/cad/entities/strokes/DashLayout.h"

namespace sheetwright {

inline bool LinePatternIsEmpty(const PdfGiSubEntityTraits& traits) {
    return traits.linePattern().count == 0;
}

bool LinePatternStartsWithZero(const PdfGiSubEntityTraits& traits);
bool LinePatternIsDotsOnly(const PdfGiSubEntityTraits& traits);

/// The linetype in force at its effective scale, if it is dashed. When it would take too many dashes to cover
/// `curveLength`, there is none, and a warning.
std::optional<DashPattern> DashPatternFor(const PdfGiSubEntityTraits& traits, double curveLength);

/// Makes what is drawn within the scope solid. It costs nothing when that is so already.
class [[nodiscard]] ContinuousLinetypeScope {
public:
    explicit ContinuousLinetypeScope(PdfGiSubEntityTraits& traits) : traits_(traits) {
        if (!LinePatternIsEmpty(traits)) {
            previous_ = traits.currentLinetype();
            traits.setCurrentLinetype(traits.continuousLinetype());
        }
    }
    ContinuousLinetypeScope(const ContinuousLinetypeScope&) = delete;
    ContinuousLinetypeScope& operator=(const ContinuousLinetypeScope&) = delete;
    ~ContinuousLinetypeScope() {
        if (previous_)
            traits_.setCurrentLinetype(previous_);
    }

private:
    PdfGiSubEntityTraits& traits_;
    LinetypeHolder previous_;
};

class PdfGiWorldGeometry;

/// Gives the dash array the scale of `pattern`, which is the linetype in force, stretched or not.
class [[nodiscard]] ScaledLinetypeScope {
public:
    ScaledLinetypeScope(PdfGiWorldGeometry& geometry, const DashPattern& pattern);
    ScaledLinetypeScope(const ScaledLinetypeScope&) = delete;
    ScaledLinetypeScope& operator=(const ScaledLinetypeScope&) = delete;
    ~ScaledLinetypeScope();

private:
    PdfGiWorldGeometry& geometry_;
    std::optional<folium::LinePattern> previous_;
};

/// Starts the dash array of what follows this far into the pattern, in model units.
void SetLinePatternPhase(PdfGiWorldGeometry& geometry, double distance);

} // namespace sheetwright
