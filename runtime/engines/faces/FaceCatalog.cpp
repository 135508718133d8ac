#include "runtime/engines/faces/FaceCatalog.h"

#include "runtime/engines/faces/FaceList.h"
#include "runtime/engines/faces/KnownFaces.h"
#include "runtime/engines/faces/Scripts.h"
#include "runtime/system/Text.h"
#include "runtime/system/process/WorkerPool.h"

#include <algorithm>
#include <map>
#include <utility>

namespace sheetwright {
namespace {

using faces::ListedFace;

/// Tried first for a character that a font lacks, so that the stand-in is the same on most machines.
constexpr std::u16string_view kStandInFamilies[] = {u"Liberation Sans", u"DejaVu Sans", u"Noto Sans CJK SC"};

/// Answers that hold while the font folders stay the same.
struct Searches {
    std::vector<std::string> folders;
    std::optional<std::vector<ListedFace>> listed;
    std::map<std::u16string, const Face*, LessIgnoringCase> byFamily[2][2];
    std::map<char32_t, const Face*> byCharacter[2][2];
    std::map<std::u16string, std::optional<FaceName>, std::less<>> byFile;
};

/// They take effect with the next search, so that passing through another drawing forgets nothing.
std::optional<std::vector<std::string>> newFolders;

Searches& searches() {
    static Searches current;
    if (newFolders && *newFolders != current.folders)
        current = {.folders = std::move(*newFolders)};
    newFolders.reset();
    return current;
}

/// Listing the installed faces reads fontconfig's configuration and cache, which takes a while: it may be
/// started on a worker, for the first search to wait for it. Only one thread at a time calls fontconfig,
/// and the pool lets a process fork only once the listing is done.
class InstalledFaces {
public:
    InstalledFaces() {
        // Made first, the pool outlives the listing.
        WorkerPool::shared();
    }

    static InstalledFaces& installed() {
        static InstalledFaces faces;
        return faces;
    }

    // Before the parts of the file that wait to be read, which are many by the time a text is met.
    void listAhead() {
        if (!listed_ && !listing_.valid())
            listing_ = WorkerPool::shared().runFirst(faces::listInstalledFaces);
    }

    const std::vector<ListedFace>& list() {
        if (!listed_)
            listed_ = listing_.valid() ? listing_.get() : faces::listInstalledFaces();
        return *listed_;
    }

private:
    std::optional<std::vector<ListedFace>> listed_;
    Job<std::vector<ListedFace>> listing_;
};

const std::vector<ListedFace>& listedFaces() {
    auto& listed = searches().listed;
    if (!listed) {
        const std::vector<ListedFace>& installed = InstalledFaces::installed().list();
        listed.emplace();
        for (const std::string& folder : searches().folders)
            std::ranges::move(faces::listFacesIn(folder), std::back_inserter(*listed));
        std::ranges::copy(installed, std::back_inserter(*listed));
    }
    return *listed;
}

FaceName nameOf(const ListedFace& listed) {
    return {listed.families.front(), listed.bold, listed.italic};
}

const Face* openOnce(const ListedFace& listed) {
    static std::map<std::pair<std::string, int>, std::unique_ptr<Face>> opened;
    const auto [entry, isNew] = opened.try_emplace({listed.path, listed.index});
    if (isNew)
        entry->second = Face::open(listed.path, listed.index, nameOf(listed));
    return entry->second.get();
}

template <class Predicate>
const Face* firstFace(Predicate matches) {
    for (const ListedFace& listed : listedFaces())
        if (const Face* face = matches(listed) ? openOnce(listed) : nullptr)
            return face;
    return nullptr;
}

const Face* faceOfFamily(std::u16string_view family, bool bold, bool italic) {
    return firstFace([&](const ListedFace& listed) {
        return listed.bold == bold && listed.italic == italic &&
               std::ranges::any_of(listed.families,
                                   [&](auto& name) { return equalsIgnoringCase(name, family); });
    });
}

const Face* faceOfFamilyOrItsLike(std::u16string_view family, bool bold, bool italic) {
    const Face* face = faceOfFamily(family, bold, italic);
    for (const std::u16string_view like : faces::familiesWithMetricsOf(family))
        face = face ? face : faceOfFamily(like, bold, italic);
    return face;
}

const Face* faceInNearestStyle(std::u16string_view family, bool bold, bool italic) {
    for (const auto& [b, i] : {std::pair(bold, italic), {bold, false}, {false, italic}, {false, false}})
        if (const Face* face = findFace(family, b, i))
            return face;
    return nullptr;
}

const Face* searchForCharacter(char32_t character, bool bold, bool italic) {
    const auto inFamily = [&](std::u16string_view family) -> const Face* {
        for (const Face* face : {faceInNearestStyle(family, bold, italic), findFace(family, false, false)})
            if (face && face->hasCharacter(character))
                return face;
        return nullptr;
    };
    for (const std::u16string_view family : kStandInFamilies)
        if (const Face* face = inFamily(family))
            return face;
    // A face made for the character's script keeps its words in one face, and its shaping whole.
    const std::u16string script = fromUtf8(scriptNameOf(character));
    const auto fitness = [&](std::u16string_view family) {
        if (script.empty())
            return 3;
        return family == u"Noto Sans " + script     ? 0
               : family.ends_with(u" " + script)    ? 1
               : family.find(script) != family.npos ? 2
                                                    : 3;
    };
    const Face* best = nullptr;
    int bestFitness = 4;
    for (const ListedFace& listed : listedFaces()) {
        const std::u16string_view family = listed.families.front();
        if (fitness(family) >= bestFitness || !listed.has(character))
            continue;
        if (const Face* face = inFamily(family)) {
            best = face;
            bestFitness = fitness(family);
        }
    }
    return best;
}

std::optional<FaceName> searchForFile(std::u16string_view fileName) {
    for (const ListedFace& listed : listedFaces())
        if (equalsIgnoringCase(fromUtf8(listed.path.substr(listed.path.rfind('/') + 1)), fileName)) {
            // The last family name is the one that tells "Condensed" or "Light" from the plain face.
            return FaceName{listed.families.back(), listed.bold, listed.italic};
        }
    return faces::faceOfWidespreadFile(fileName);
}

template <class Map, class Key, class Search>
const auto& remembered(Map& answers, Key key, Search search) {
    const auto known = answers.find(key);
    return (known != answers.end() ? known : answers.emplace(key, search()).first)->second;
}

} // namespace

void listInstalledFacesAhead() {
    InstalledFaces::installed().listAhead();
}

void setFontFolders(std::vector<std::string> folders) {
    newFolders = std::move(folders);
}

const Face* findFace(std::u16string_view family, bool bold, bool italic) {
    return remembered(searches().byFamily[bold][italic], family,
                      [&] { return faceOfFamilyOrItsLike(family, bold, italic); });
}

const Face* findNearestFace(std::u16string_view family, bool bold, bool italic) {
    if (family.starts_with(u'@'))
        family.remove_prefix(1);
    for (std::size_t end = family.size(); end != 0 && end != family.npos; end = family.rfind(u' ', end - 1))
        if (const Face* face = faceInNearestStyle(family.substr(0, end), bold, italic))
            return face;
    return nullptr;
}

const Face* findFaceByPostScriptName(std::string_view name) {
    return firstFace([&](const ListedFace& listed) { return listed.postScriptName == name; });
}

std::optional<FaceName> faceNameOfFontFile(std::u16string_view fileName) {
    return remembered(searches().byFile, fileName, [&] { return searchForFile(fileName); });
}

const Face* findFaceWithCharacter(char32_t character, bool bold, bool italic) {
    return remembered(searches().byCharacter[bold][italic], character,
                      [&] { return searchForCharacter(character, bold, italic); });
}

} // namespace sheetwright
