// The PDF file of one plotted page. It lives only until the page is taken over, so its content is not
// compressed.
#pragma once

#include "runtime/cad/geometry/AcGeVector2d.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sheetwright::plot {

class PageFile {
public:
    /// Each returns a reference to the new object. `entries` are those of its dictionary.
    std::string addDictionary(std::string_view entries);
    std::string addStream(std::string_view entries, std::string_view data);

    /// Returns the name, with its slash and a space, by which the content refers to the object.
    std::string addResource(const std::string& category, std::string_view reference);

    /// The size is in points. Throws a `FileError`.
    void write(std::u16string_view path, const AcGeVector2d& size, std::string_view content);

private:
    std::string add(std::string body);

    std::vector<std::string> objects_;
    std::map<std::string, std::string> resources_;
    int resourceCount_ = 0;
};

} // namespace sheetwright::plot
