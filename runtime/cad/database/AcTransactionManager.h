// Transactions of one database. They nest, and are only ever aborted: whatever was changed since the start,
// by whoever and however the objects were opened, is then as it was, and the ids of objects added since no
// longer open.
#pragma once

#include "runtime/cad/rx/AcDbObjectId.h"
#include "runtime/cad/rx/ErrorStatus.h"

#include <cstdint>
#include <vector>

namespace sheetwright {

class AcTransactionManager {
public:
    explicit AcTransactionManager(AcDbDatabase& database);
    ~AcTransactionManager();

    void startTransaction();
    Acad::ErrorStatus abortTransaction();

    // The database's own calls, before or as it makes each change.
    void recordChange(AcDbObject& object);
    void recordAppend(AcDbStub& stub);
    void recordErase(AcDbStub& stub);
    void recordSwap(AcDbStub& first, AcDbStub& second);

private:
    struct Entry;
    struct Transaction;

    void undo(const Entry& entry);

    AcDbDatabase& database_;
    std::vector<Transaction> transactions_;
    std::uint32_t lastNumber_ = 0;
};

/// A transaction that is aborted at the end of the scope at the latest.
class [[nodiscard]] ScopedTransaction {
public:
    explicit ScopedTransaction(AcDbDatabase& database);
    ScopedTransaction(const ScopedTransaction&) = delete;
    ScopedTransaction& operator=(const ScopedTransaction&) = delete;
    ~ScopedTransaction() { abort(); }

    void abort();

private:
    AcTransactionManager* manager_;
};

} // namespace sheetwright
