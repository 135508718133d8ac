#include "runtime/cad/editor/AcApDocument.h"

#include "formats/text/CodePageGuess.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbHostApplicationServices.h"
#include "runtime/cad/editor/AcEditor.h"
#include "runtime/cad/editor/AcRxDynamicLinker.h"
#include "runtime/cad/editor/opening/ExternalReferences.h"
#include "runtime/cad/editor/opening/Layouts.h"
#include "runtime/cad/editor/opening/PageDefaults.h"
#include "runtime/cad/editor/opening/ReadDrawing.h"
#include "runtime/cad/typeset/fonts/FontLibrary.h"
#include "runtime/engines/faces/FaceCatalog.h"
#include "runtime/system/ScopeExit.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace sheetwright {

AcApDocument::AcApDocument(std::unique_ptr<AcDbDatabase> database) : database_(std::move(database)) {}
AcApDocument::~AcApDocument() = default;

std::u16string AcApDocument::fileName() const {
    return isSaved() ? database_->fileName() : u"Drawing1.dwg";
}

bool AcApDocument::isSaved() const {
    return !database_->fileName().empty();
}

CommandOutcome AcApDocument::sendCommand(std::u16string_view text) {
    acDocManagerPtr()->activateDocument(this);
    return runCommandLine(text);
}

DocumentLock::DocumentLock(AcApDocument* document) : document_(document) {
    if (document_)
        ++document_->locks_;
}

DocumentLock::~DocumentLock() {
    if (document_)
        --document_->locks_;
}

AcApDocument& AcApDocManager::newDocument() {
    auto database = std::make_unique<AcDbDatabase>();
    acedEditor().announceDatabase(*database);
    return addDocument(std::move(database));
}

AcApDocument& AcApDocManager::openDocument(std::u16string_view path) {
    // The fonts of a drawing's texts are sought among the installed ones once it is read, so the first text
    // has them listed beside the rest of the reading. A drawing without text is spared their memory.
    return addDocument(readDwgFile(path, std::numeric_limits<std::uint64_t>::max(), listInstalledFacesAhead));
}

AcApDocument& AcApDocManager::addDocument(std::unique_ptr<AcDbDatabase> database) {
    AcApDocument& document = *documents_.emplace_back(std::make_shared<AcApDocument>(std::move(database)));
    ScopeExit closeOnFailure([&] { closeDocument(document); });

    // Measuring texts needs the drawing's fonts, which are sought beside the working drawing.
    activateDocument(&document);
    completeLayouts(*document.database());
    loadExternalReferences(*document.database());
    setUpPages(*document.database());

    closeOnFailure.dismiss();
    acrxDynamicLinker().sendToAll(AcRx::kLoadDwgMsg);
    return document;
}

void AcApDocManager::activateDocument(AcApDocument* document) {
    if (std::exchange(current_, document) == document)
        return;
    AcDbHostApplicationServices& services = *acdbHostApplicationServices();
    services.setWorkingDatabase(document ? document->database() : nullptr);
    ResetCodePageGuesses(CodePage{services.getSystemCodePage()});
    typeset::forgetFonts();
}

Acad::ErrorStatus AcApDocManager::closeDocument(AcApDocument& document) {
    if (document.locks_ > 0)
        return Acad::eNotApplicable;
    acrxDynamicLinker().sendToAll(AcRx::kUnloadDwgMsg);
    const std::shared_ptr<AcApDocument> closing = document.shared_from_this();
    std::erase(documents_, closing);
    if (current_ == &document)
        activateDocument(documents_.empty() ? nullptr : documents_.back().get());
    return Acad::eOk;
}

void AcApDocManager::closeAllDocuments() {
    activateDocument(nullptr);
    documents_.clear();
}

void AcApDocManager::leaveAllDocumentsToTheSystem() {
    activateDocument(nullptr);
    static auto* const left = new std::vector<std::shared_ptr<AcApDocument>>; // never taken apart
    std::ranges::move(documents_, std::back_inserter(*left));
    documents_.clear();
}

AcApDocManager* acDocManagerPtr() {
    static AcApDocManager manager;
    return &manager;
}

} // namespace sheetwright
