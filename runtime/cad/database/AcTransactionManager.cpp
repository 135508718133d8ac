/*
 * Records for each open transaction what has to be undone, and undoes it on abort. The record
 * functions add an entry to the journal of the newest transaction, or nothing when none is open.
 * An abort works through that journal from its end and then puts back the database state that was
 * copied at the start.
 */
#include "runtime/cad/database/AcTransactionManager.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbObject.h"
#include "runtime/cad/database/ObjectStore.h"
#include "runtime/system/Check.h"

namespace sheetwright {

struct AcTransactionManager::Entry {
    enum class Kind { Change, Append, Erase, Swap };

    Kind kind;
    AcDbStub* stub;
    std::unique_ptr<AcRxObject> before = nullptr;
    AcDbStub* other = nullptr;
};

struct AcTransactionManager::Transaction {
    std::uint32_t number;
    AcDbDatabase::State state;
    std::vector<Entry> journal;
};

namespace {

void markJournaled(AcDbStub& stub, std::uint32_t transactionNumber) {
    stub.journaledIn = transactionNumber & ((1u << 30) - 1);
}

} // namespace

AcTransactionManager::AcTransactionManager(AcDbDatabase& database) : database_(database) {}
AcTransactionManager::~AcTransactionManager() = default;

void AcTransactionManager::startTransaction() {
    // Numbers are not reused after an abort, so a mark left by an aborted transaction does not
    // pass for one of the next.
    transactions_.push_back({++lastNumber_, database_.state(), {}});
}

Acad::ErrorStatus AcTransactionManager::abortTransaction() {
    if (transactions_.empty())
        return Acad::eNoActiveTransactions;
    Transaction& transaction = transactions_.back();
    if (!transaction.journal.empty())
        database_.noteDefinitionChange();
    // Newest first: if an object was saved twice, its oldest copy is assigned last and wins.
    for (; !transaction.journal.empty(); transaction.journal.pop_back())
        undo(transaction.journal.back());
    // Comes last, so that nothing the undoing writes to the state survives.
    database_.state() = std::move(transaction.state);
    transactions_.pop_back();
    return Acad::eOk;
}

void AcTransactionManager::undo(const Entry& entry) {
    AcDbStub& stub = *entry.stub;
    switch (entry.kind) {
    case Entry::Kind::Change:
        entry.before->isA()->operations().assign(*stub.object, *entry.before);
        break;
    case Entry::Kind::Append:
        database_.objectStore().discard(stub);
        break;
    case Entry::Kind::Erase:
        stub.isErased = !stub.isErased;
        break;
    case Entry::Kind::Swap:
        ObjectStore::swapObjects(stub, *entry.other);
        break;
    }
}

void AcTransactionManager::recordChange(AcDbObject& object) {
    AcDbStub& stub = *object.objectId().stub();
    // The first copy in a transaction already holds the state to return to, so later changes need
    // none. An object changed in nested transactions 1 and 2 is saved in both. After 2 is aborted
    // the mark still reads 2, so the next change saves it in 1 again, which costs a copy but
    // leaves the result the same.
    if (transactions_.empty() || stub.journaledIn == transactions_.back().number || !stub.object)
        return;
    std::unique_ptr<AcRxObject> before = object.clone();
    SHEETWRIGHT_CHECK(before);
    markJournaled(stub, transactions_.back().number);
    transactions_.back().journal.push_back({Entry::Kind::Change, &stub, std::move(before)});
}

void AcTransactionManager::recordAppend(AcDbStub& stub) {
    if (transactions_.empty())
        return;
    // The object will go altogether, so there is no need to save its later changes.
    markJournaled(stub, transactions_.back().number);
    transactions_.back().journal.push_back({Entry::Kind::Append, &stub});
}

void AcTransactionManager::recordErase(AcDbStub& stub) {
    // No mark is checked here: each entry stands for one flip, and all of them must be undone.
    if (!transactions_.empty())
        transactions_.back().journal.push_back({Entry::Kind::Erase, &stub});
}

void AcTransactionManager::recordSwap(AcDbStub& first, AcDbStub& second) {
    if (!transactions_.empty())
        transactions_.back().journal.push_back({Entry::Kind::Swap, &first, nullptr, &second});
}

ScopedTransaction::ScopedTransaction(AcDbDatabase& database) : manager_(&database.transactionManager()) {
    manager_->startTransaction();
}

void ScopedTransaction::abort() {
    // Clearing manager_ first makes a second call do nothing, so the destructor does not abort an
    // outer transaction after an explicit abort(). Nested scopes must end in reverse order, as the
    // manager aborts its newest transaction.
    if (AcTransactionManager* manager = std::exchange(manager_, nullptr))
        manager->abortTransaction();
}

} // namespace sheetwright
