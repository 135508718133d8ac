// The symbol tables: records in the order of their adding, found by name in any case.
#pragma once

#include "runtime/cad/database/AcDbObject.h"
#include "runtime/system/Text.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace sheetwright {

class AcDbSymbolTableRecord : public AcDbObject {
    RX_DECLARE_CLASS(AcDbSymbolTableRecord);

public:
    const std::u16string& getName() const { return name_; }

    /// Fails when the record's table has another of that name.
    Acad::ErrorStatus setName(std::u16string name);

    /// Whether the record came with an external reference, which its name then starts with: "site|walls".
    bool isDependent() const { return name_.find(u'|', 1) != std::u16string::npos; }

private:
    std::u16string name_;
};

/// Walks a list of ids past erased objects. It stays valid, and sees the new ones, while the list grows.
class AcDbIdListIterator {
public:
    explicit AcDbIdListIterator(const AcDbObjectIdArray& ids) : ids_(&ids) { skipErased(); }

    bool done() const { return index_ >= ids_->size(); }
    void step() {
        ++index_;
        skipErased();
    }

protected:
    AcDbObjectId id() const { return (*ids_)[index_]; }

private:
    void skipErased() {
        while (!done() && id().isErased())
            ++index_;
    }

    const AcDbObjectIdArray* ids_;
    std::size_t index_ = 0;
};

class AcDbSymbolTableIterator : public AcDbIdListIterator {
public:
    using AcDbIdListIterator::AcDbIdListIterator;

    AcDbObjectId getRecordId() const { return id(); }
};

using AcDbLayerTableIterator = AcDbSymbolTableIterator;

class AcDbSymbolTable : public AcDbObject {
    RX_DECLARE_CLASS(AcDbSymbolTable);

public:
    /// Null when no record has the name, or only an erased one.
    AcDbObjectId getAt(std::u16string_view name) const;
    bool has(std::u16string_view name) const { return !getAt(name).isNull(); }

    /// Null when the name is taken. Any number of records may be without a name, as shape files are.
    AcDbObjectId add(std::unique_ptr<AcDbSymbolTableRecord> record, AcDbHandle handle = {});

    /// The record of that name, made with default values when there is none.
    template <class Record>
    Record& getOrAdd(std::u16string_view name) {
        if (Record* record = objectOf<Record>(getAt(name)))
            return *record;
        auto record = std::make_unique<Record>();
        record->setName(std::u16string(name));
        return *objectOf<Record>(add(std::move(record)));
    }

    /// Lists a record that is in the database already, as those of an external reference are.
    void adopt(AcDbSymbolTableRecord& record);

    /// Erased records are among them.
    const AcDbObjectIdArray& recordIds() const { return recordIds_; }
    std::unique_ptr<AcDbSymbolTableIterator> newIterator() const;

private:
    friend class AcDbSymbolTableRecord;
    void rename(const AcDbSymbolTableRecord& record, const std::u16string& newName);

    AcDbObjectIdArray recordIds_;
    std::unordered_map<std::u16string, AcDbObjectId, HashIgnoringCase, EqualIgnoringCase> idsByName_;
};

// Each kind of table knows where a database keeps it.

class AcDbBlockTable final : public AcDbSymbolTable {
    RX_DECLARE_CLASS(AcDbBlockTable);

public:
    static AcDbBlockTable& of(const AcDbDatabase& database);
};

class AcDbLayerTable final : public AcDbSymbolTable {
    RX_DECLARE_CLASS(AcDbLayerTable);

public:
    static AcDbLayerTable& of(const AcDbDatabase& database);
};

class AcDbLinetypeTable final : public AcDbSymbolTable {
    RX_DECLARE_CLASS(AcDbLinetypeTable);

public:
    static AcDbLinetypeTable& of(const AcDbDatabase& database);
};

class AcDbTextStyleTable final : public AcDbSymbolTable {
    RX_DECLARE_CLASS(AcDbTextStyleTable);

public:
    static AcDbTextStyleTable& of(const AcDbDatabase& database);
};

class AcDbDimStyleTable final : public AcDbSymbolTable {
    RX_DECLARE_CLASS(AcDbDimStyleTable);

public:
    static AcDbDimStyleTable& of(const AcDbDatabase& database);
};

class AcDbViewTable final : public AcDbSymbolTable {
    RX_DECLARE_CLASS(AcDbViewTable);

public:
    static AcDbViewTable& of(const AcDbDatabase& database);
};

class AcDbViewportTable final : public AcDbSymbolTable {
    RX_DECLARE_CLASS(AcDbViewportTable);

public:
    static AcDbViewportTable& of(const AcDbDatabase& database);
};

} // namespace sheetwright
