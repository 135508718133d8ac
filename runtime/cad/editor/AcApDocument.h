// The drawings that are open in the host. The current one's database is the working database.
#pragma once

#include "runtime/cad/editor/CommandLine.h"
#include "runtime/cad/geometry/AcDbExtents.h"
#include "runtime/cad/rx/AcDbObjectId.h"
#include "runtime/cad/rx/ErrorStatus.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sheetwright {

class AcApDocument : public std::enable_shared_from_this<AcApDocument> {
public:
    explicit AcApDocument(std::unique_ptr<AcDbDatabase> database);
    ~AcApDocument();

    AcDbDatabase* database() const { return database_.get(); }

    /// The absolute path, or a bare name for an untitled drawing.
    std::u16string fileName() const;

    /// Whether a file holds the drawing. The host has no commands that edit one, so that is so unless it is
    /// untitled.
    bool isSaved() const;

    /// Makes the document current, and runs the commands in the text before it returns.
    CommandOutcome sendCommand(std::u16string_view text);

    /// The editor's state, which transactions leave alone.
    struct ViewState {
        AcDbObjectId
            floatingViewportId; ///< The viewport in which model space is worked on from a sheet, if any.
        std::map<AcDbObjectId, AcDbExtents2d> windowsBeforeZoom;
    };
    ViewState& viewState() { return viewState_; }

private:
    friend class AcApDocManager;
    friend class DocumentLock;

    std::unique_ptr<AcDbDatabase> database_;
    ViewState viewState_;
    int locks_ = 0;
};

/// Keeps a document from being closed until the scope ends. A command holds one on its document.
class [[nodiscard]] DocumentLock {
public:
    explicit DocumentLock(AcApDocument* document);
    DocumentLock(const DocumentLock&) = delete;
    DocumentLock& operator=(const DocumentLock&) = delete;
    ~DocumentLock();

private:
    AcApDocument* document_;
};

class AcApDocManager {
public:
    /// Null when none is open.
    AcApDocument* curDocument() const { return current_; }
    std::size_t documentCount() const { return documents_.size(); }

    // Each makes the new document current.
    AcApDocument& newDocument();
    /// Throws a std::runtime_error whose message names the file when it cannot be read.
    AcApDocument& openDocument(std::u16string_view path);
    /// Takes a database that was filled some other way, and completes it as if it had been read.
    AcApDocument& addDocument(std::unique_ptr<AcDbDatabase> database);

    void activateDocument(AcApDocument* document);

    /// Without saving. The document opened before it becomes current. A locked document stays open.
    Acad::ErrorStatus closeDocument(AcApDocument& document);
    void closeAllDocuments();
    /// The same as the process ends: the system takes back their memory at once, which is quicker than taking
    /// a drawing of a million objects apart one by one.
    void leaveAllDocumentsToTheSystem();

private:
    std::vector<std::shared_ptr<AcApDocument>> documents_;
    AcApDocument* current_ = nullptr;
};

AcApDocManager* acDocManagerPtr();

} // namespace sheetwright
