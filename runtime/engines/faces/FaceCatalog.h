// Finding faces among those installed and those in the font folders. A miss is a miss: unlike
// fontconfig's own matching, no search here answers with a face that merely exists. fontconfig starts
// at the first search, or before it where the faces are listed ahead; faces are opened once and live as long
// as the process.
#pragma once

#include "runtime/engines/faces/Face.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sheetwright {

/// Lists the installed faces on a worker, for the first search to find them listed.
void listInstalledFacesAhead();

/// The font files directly in these folders are searched before the installed ones.
void setFontFolders(std::vector<std::string> folders);

/// The face of that family, ignoring case, or of one with the same metrics (Liberation Sans for
/// Arial), in exactly that style; else null.
const Face* findFace(std::u16string_view family, bool bold, bool italic);

/// The face in which text of that family and style comes out: a style that is lacking is made from
/// the plain one, which keeps its widths, and an unknown family is tried without its last words.
const Face* findNearestFace(std::u16string_view family, bool bold, bool italic);

const Face* findFaceByPostScriptName(std::string_view name);

/// What the face in a font file is called, by the file's name without its folder: "arialbd.ttf" is
/// bold Arial. Widespread files are known without being installed.
std::optional<FaceName> faceNameOfFontFile(std::u16string_view fileName);

/// A face that has the character, in the given style if it can be, or null. findFace finds it again
/// by its name.
const Face* findFaceWithCharacter(char32_t character, bool bold = false, bool italic = false);

} // namespace sheetwright
