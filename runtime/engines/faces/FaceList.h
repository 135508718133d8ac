// What fontconfig knows about the faces on this machine, without opening any of them.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct _FcCharSet;

namespace sheetwright::faces {

struct ListedFace {
    std::vector<std::u16string> families; ///< In every language; never empty.
    std::string postScriptName;
    std::string path;
    int index = 0;
    bool bold = false;
    bool italic = false;
    int oddity = 0; ///< How far weight and width are from those of the usual four styles.
    std::shared_ptr<_FcCharSet> characters;

    bool has(char32_t character) const;
};

/// Both lists are sorted: the plainest faces first, then by path.
std::vector<ListedFace> listInstalledFaces();
std::vector<ListedFace> listFacesIn(const std::string& folder);

} // namespace sheetwright::faces
