// Files for tests: a folder that cleans up after itself, and the sample drawings.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace sheetwright::test {

/// A new, empty folder that is removed with all in it.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::string& path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

    /// Writes a file, making the folders that lead to it, and gives its path.
    std::string write(std::string_view name, std::string_view content) const;

    /// The names of what the folder holds, sorted.
    std::vector<std::string> list() const;

private:
    std::string path_;
};

std::string contentOf(const std::string& path);

bool hasCorpus();

/// A file of the sample collection, such as "drawings/floor-plan.dxf".
std::string corpusFile(std::string_view name);

/// The paths of all sample DXF files, sorted.
std::vector<std::string> corpusDrawings();

} // namespace sheetwright::test

#define SKIP_WITHOUT_CORPUS()                                                                                \
    if (!::sheetwright::test::hasCorpus())                                                                   \
    GTEST_SKIP() << "SHEETWRIGHT_CORPUS does not name a folder of sample drawings"
