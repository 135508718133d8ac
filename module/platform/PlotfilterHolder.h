// One use of the filter library. Copies share the filter object, which goes before its library does.
#pragma once

#include "runtime/filter/PlotfilterObject.h"

#include <memory>
#include <string>
#include <string_view>

namespace sheetwright {

/// Where the filter library lies, beside the converter.
std::u16string PlotfilterPath();

constexpr char kNoFilterLibrary[] = "the filter library cannot be loaded";

class PlotfilterHolder {
public:
    PlotfilterHolder() = default;
    explicit PlotfilterHolder(std::u16string_view path) { load(path); }

    /// A filter library that is loaded already is used whatever the path.
    void load(std::u16string_view path);
    void release() { filter_.reset(); }

    /// False when the library is missing, lacks its export or gives no object.
    bool isLoaded() const { return filter_ != nullptr; }
    PlotfilterObject* filter() const { return filter_.get(); }

    /// The filter, with the file open in it. Raises a `ComError` that says why not.
    PlotfilterObject& open(std::u16string_view path) const;

private:
    std::shared_ptr<PlotfilterObject> filter_;
};

} // namespace sheetwright
