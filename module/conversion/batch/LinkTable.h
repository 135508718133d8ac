// Which drawing of a batch became which PDF, and which layout which page of it; and which of those files hold
// links that must wait for the end of the batch. Paths are absolute, and case matters in no path or name.
#pragma once

#include "module/conversion/batch/AttachmentHandle.h"
#include "runtime/system/Text.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sheetwright {

template <class Value>
using MapIgnoringCase = std::map<std::u16string, Value, LessIgnoringCase>;

struct LinkedOutput {
    std::u16string pdfPath;
    MapIgnoringCase<int> pages; ///< by the layout's name
    /// Where it lies in the combined document; nothing for a file of its own.
    std::optional<AttachmentHandle> attachment;
};

struct LinkedDrawing {
    std::vector<LinkedOutput> outputs;
    /// Where a link goes that names no layout.
    std::u16string defaultLayout;
};

struct LinkDestination {
    const LinkedOutput* output; ///< valid until the table changes
    std::optional<int> pageIndex;
};

class LinkTable {
public:
    enum class Fallback { None, FirstOutput };

    /// Notes the next page of a finished PDF. The first default layout that is given stays.
    void registerDrawing(std::u16string_view source, std::u16string_view layout, std::u16string_view pdfPath,
                         std::u16string_view defaultLayout);
    /// Notes that the PDF went into the combined document.
    void registerOutput(std::u16string_view source, std::u16string_view pdfPath, AttachmentHandle attachment);

    /// The first output that has a page for the layout.
    std::optional<LinkDestination> lookup(std::u16string_view source, std::u16string_view layout,
                                          Fallback fallback) const;
    /// Empty for a drawing that is not in the table.
    std::u16string defaultLayout(std::u16string_view source) const;
    const AttachmentHandle* findAttachment(std::u16string_view source, std::u16string_view pdfPath) const;

    void addPending(const std::u16string& pdfPath);
    /// For a file that was not written after all.
    void removePending(const std::u16string& pdfPath);
    const MapIgnoringCase<std::optional<AttachmentHandle>>& pendingFiles() const { return pending_; }

private:
    const LinkedDrawing& drawingAt(std::u16string_view source) const;

    MapIgnoringCase<LinkedDrawing> drawings_;
    MapIgnoringCase<std::optional<AttachmentHandle>> pending_;
};

/// Null outside a batch.
inline LinkTable* BatchLinkTable = nullptr;

} // namespace sheetwright
