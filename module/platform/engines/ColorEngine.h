// The colour engine, of which the module needs one thing: a profile for a document's output intent.
#pragma once

#include <string>

namespace sheetwright {

struct ColorProfile {
    std::string description;
    std::string iccData;
};

/// Binds the engine's table, once for a context. Throws ZephException when it cannot.
void EnsureTinctInitialized();

/// The first of the engine's standard RGB profiles. Throws ZephException when any step fails.
ColorProfile ReadStandardRgbProfile();

} // namespace sheetwright
