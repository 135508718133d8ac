// The two names of a database object: its id, which lasts as long as the database, and its handle, which is
// the name that the drawing's file gives it.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sheetwright {

class AcDbDatabase;
class AcDbObject;

class AcDbHandle {
public:
    constexpr AcDbHandle() = default;
    constexpr explicit AcDbHandle(std::uint64_t value) : value_(value) {}

    /// From hexadecimal digits; null when the text is anything else.
    explicit AcDbHandle(std::string_view digits);

    constexpr std::uint64_t value() const { return value_; }
    constexpr bool isNull() const { return value_ == 0; }

    /// Upper-case hexadecimal digits, at most sixteen.
    std::string getIntoAsciiBuffer() const;

    friend constexpr auto operator<=>(AcDbHandle, AcDbHandle) = default;

private:
    std::uint64_t value_ = 0;
};

/// The database's slot for one object. An id is the address of its slot, so reaching an object is one load.
struct AcDbStub {
    AcDbObject* object =
        nullptr; ///< Null for a handle that is only referred to, and after an append was undone.
    AcDbDatabase* database = nullptr;
    AcDbStub* owner = nullptr;
    AcDbStub* original = nullptr;       ///< The slot of what the object was copied from, if it is a copy.
    AcDbHandle handle;                  ///< Given on demand to an object that came without one.
    std::uint32_t serial = 0;           ///< Orders the ids of a database.
    std::uint32_t journaledIn : 30 = 0; ///< The last transaction that saved this object.
    std::uint32_t isErased : 1 = 0;
    std::uint32_t isRedirected : 1 = 0; ///< The slot stands for an object that has a slot of its own.
};

class AcDbObjectId {
public:
    static const AcDbObjectId kNull;

    constexpr AcDbObjectId() = default;
    constexpr explicit AcDbObjectId(AcDbStub* stub) : stub_(stub) {}

    constexpr bool isNull() const { return !stub_; }
    constexpr explicit operator bool() const { return stub_; }

    /// True when there is an object behind the id, erased or not.
    bool isValid() const { return stub_ && stub_->object; }
    bool isErased() const { return stub_ && stub_->isErased; }

    AcDbDatabase* database() const { return stub_ ? stub_->database : nullptr; }
    AcDbHandle handle() const;

    /// Turns the id of an external reference's record into that of the drawing's record which took its place.
    void convertToRedirectedId() {
        if (stub_ && stub_->isRedirected)
            followRedirection();
    }

    AcDbStub* stub() const { return stub_; }

    friend constexpr bool operator==(AcDbObjectId, AcDbObjectId) = default;

    /// The order in which the database made the ids, so that it is the same in every run.
    friend std::strong_ordering operator<=>(AcDbObjectId a, AcDbObjectId b) {
        if (const auto order = a.serial() <=> b.serial(); order != 0)
            return order;
        return std::compare_three_way{}(a.stub_, b.stub_);
    }

private:
    std::uint32_t serial() const { return stub_ ? stub_->serial : 0; }
    void followRedirection();

    AcDbStub* stub_ = nullptr;
};

inline constexpr AcDbObjectId AcDbObjectId::kNull{};

using AcDbObjectIdArray = std::vector<AcDbObjectId>;

} // namespace sheetwright

template <>
struct std::hash<sheetwright::AcDbObjectId> {
    std::size_t operator()(sheetwright::AcDbObjectId id) const noexcept {
        return std::hash<void*>{}(id.stub());
    }
};
