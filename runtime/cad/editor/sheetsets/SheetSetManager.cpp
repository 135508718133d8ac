/*
 * Lists the layouts that an XML sheet set names, one at a time. Opening a set parses the whole
 * file and collects its sheets at once, so a file that is unusable as a whole fails there, while a
 * sheet without a layout fails only when its turn comes. Drawings are looked up relative to the
 * set's folder as each sheet is reached.
 */
#include "runtime/cad/editor/sheetsets/SheetSetManager.h"

#include "runtime/system/Limits.h"
#include "runtime/system/Text.h"
#include "runtime/system/files/Files.h"

#include <pugixml.hpp>

namespace sheetwright {
namespace {

// A missing component or property gives an empty string, because pugixml lets null nodes be
// queried.
std::u16string propertyOf(pugi::xml_node component, const char* name) {
    return fromUtf8(component.find_child_by_attribute("propname", name).child_value());
}

class SheetEnumerator final : public ComObject<IAcSmSheetEnumerator> {
public:
    explicit SheetEnumerator(std::u16string_view path) : folder_(PathRemoveFileSpecW(absolutePath(path))) {
        const std::string bytes = readFile(path, limits::kMaxWholeFileSize);
        // load_buffer parses a copy of its own, so the local bytes may go when the constructor
        // ends.
        if (!document_.load_buffer(bytes.data(), bytes.size()))
            throw FileError(path, "the file is not a sheet set in its XML form");
        sheets_ = document_.select_nodes("//AcSmSheet");
        if (sheets_.empty())
            throw FileError(path, "the file holds no sheets");
        // Puts the sheets in document order, which an XPath result does not promise by itself.
        sheets_.sort();
    }

    std::optional<AcSmAcDbLayoutReference> next() override {
        if (position_ == sheets_.size())
            return std::nullopt;
        // The position moves on before the checks, so a call after an error continues with the
        // next sheet, and the message counts sheets from 1.
        const pugi::xml_node reference = sheets_[position_++].node().child("AcSmAcDbLayoutReference");
        AcSmAcDbLayoutReference layout{findDrawing(reference), propertyOf(reference, "Name")};
        if (layout.fileName.empty() || layout.name.empty())
            throw ComError(E_FAIL, "sheet " + std::to_string(position_) + " names no layout of a drawing");
        return layout;
    }

private:
    /// The relative path comes first, since a set travels with its drawings.
    std::u16string findDrawing(pugi::xml_node reference) const {
        // The first path that the set states is kept for when no file is found; next() then
        // returns it without an error.
        std::u16string stated;
        for (const char* property : {"Relative_FileName", "FileName"}) {
            const std::u16string name = propertyOf(reference, property);
            if (name.empty())
                continue;
            const std::u16string path = PathCombineW(folder_, name);
            if (const std::optional<std::u16string> found = findFileIgnoringCase(path))
                return *found;
            if (stated.empty())
                stated = path;
        }
        return stated;
    }

    std::u16string folder_;
    // The nodes in sheets_ point into this document, so it has to live as long as they do.
    pugi::xml_document document_;
    pugi::xpath_node_set sheets_;
    std::size_t position_ = 0;
};

class SheetSetManager final : public ComObject<IAcSmSheetSetMgr> {
public:
    ComPtr<IAcSmSheetEnumerator> openDatabase(std::u16string_view path) override {
        return makeComObject<SheetEnumerator>(path);
    }
};

} // namespace

ComPtr<IUnknown> makeSheetSetManager() {
    return makeComObject<SheetSetManager>();
}

} // namespace sheetwright
