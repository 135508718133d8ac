/*
 * Gives tests a temporary folder of their own and access to sample drawings below the folder that
 * SHEETWRIGHT_CORPUS names. Failing to make the folder or open a file for reading throws.
 */
#include "tests/support/Files.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace sheetwright::test {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() : path_(fs::temp_directory_path() / "sheetwright-test-XXXXXX") {
    // Replaces the six X's in place, so `path_` then holds the real name.
    if (!mkdtemp(path_.data()))
        throw std::runtime_error("cannot make " + path_);
}

ScratchFolder::~ScratchFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string ScratchFolder::write(std::string_view name, std::string_view content) const {
    const fs::path file = *this / name;
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::vector<std::string> ScratchFolder::list() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(path_))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

std::string contentOf(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

bool hasCorpus() {
    const char* folder = std::getenv("SHEETWRIGHT_CORPUS");
    // A variable that is set but empty counts as no corpus.
    return folder && *folder;
}

std::string corpusFile(std::string_view name) {
    return fs::path(hasCorpus() ? std::getenv("SHEETWRIGHT_CORPUS") : "") / name;
}

std::vector<std::string> corpusDrawings() {
    std::vector<std::string> drawings;
    if (hasCorpus())
        for (const fs::directory_entry& entry : fs::directory_iterator(corpusFile("drawings")))
            if (entry.path().extension() == ".dxf")
                drawings.push_back(entry.path());
    // Directory iteration has no set order; sorting makes runs comparable.
    std::ranges::sort(drawings);
    return drawings;
}

} // namespace sheetwright::test
