// The procedures of one engine interface: looked up by name on first use, and again whenever the
// component library's unregister count has changed. The call templates stand for every wrapper.
#pragma once

#include "runtime/engines/api/BrikProcedures.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

namespace sheetwright {

struct ProcNamePair;

/// The component library's unregister count. Points at 0 while no context is bound.
extern const std::uint32_t* MakerLibraryGeneration;

/// Turns the error that a procedure returned into CBrikError, or std::bad_alloc, and takes it over.
[[noreturn]] void ThrowBrikError(BrikError* error);
[[noreturn]] void ThrowMissingInterface();

inline void CheckBrikResult(BrikError* error) {
    if (error)
        ThrowBrikError(error);
}

/// Fills the slots from the last to the first, and stops at a procedure that is missing.
bool BindInterfaceTable(std::span<const ProcNamePair> pairs, const char* interfaceName,
                        std::span<AnyProcedure> slots);

/// Empties every table, so that a handle that outlives its context calls nothing.
void ForgetInterfaceTables();

/// Tables are constant-initialised and have no destructor, so static handles can use them at any time.
class InterfaceTable {
public:
    /// See ProcedureList.h for the list.
    constexpr InterfaceTable(const char* name, std::string_view procedureList)
        : name_(name), list_(procedureList) {}
    InterfaceTable(const InterfaceTable&) = delete;
    InterfaceTable& operator=(const InterfaceTable&) = delete;

    /// This table, bound for the present generation, or null.
    InterfaceTable* get() {
        return (wasBound() && generation_ == *MakerLibraryGeneration) || bind() ? this : nullptr;
    }

    InterfaceTable& require() {
        if (!get())
            ThrowMissingInterface();
        return *this;
    }

    bool wasBound() const { return generation_ != 0; }

    /// What the slot holds now; null when it is not bound.
    template <const auto& procedure>
    auto slot() const {
        static const std::size_t index = indexOfExport(procedure.name);
        return reinterpret_cast<typename std::remove_cvref_t<decltype(procedure)>::Pointer>(slots_[index]);
    }

    template <const auto& procedure, class... Arguments>
    auto call(Arguments... arguments) {
        return require().template slot<procedure>()(arguments...);
    }

    /// For adding and dropping references, which neither binds nor throws.
    template <const auto& procedure, class Object>
    void callIfBound(Object* object) const {
        if (const auto function = slot<procedure>())
            function(object);
    }

    /// Calls a procedure that can fail, and throws its error.
    template <const auto& procedure, class... Arguments>
    void run(Arguments... arguments) {
        CheckBrikResult(call<procedure>(arguments...));
    }

    /// The same for one whose first argument receives the result.
    template <const auto& procedure, class... Arguments>
    auto produce(Arguments... arguments) {
        auto result = decltype(firstResult(slot<procedure>())){};
        run<procedure>(&result, arguments...);
        return result;
    }

    /// The same for one whose result follows the object.
    template <const auto& procedure, class Object, class... Arguments>
    auto query(Object* object, Arguments... arguments) {
        auto result = decltype(secondResult(slot<procedure>())){};
        run<procedure>(object, &result, arguments...);
        return result;
    }

    /// For the many procedures that no conversion needs: the call itself states their type.
    template <class Result, class... Arguments>
    Result callNamed(std::string_view shortName, Arguments... arguments) {
        const AnyProcedure function = require().slots_[indexOfShortName(shortName)];
        return reinterpret_cast<Result (*)(Arguments...)>(function)(arguments...);
    }

    template <class Result, class... Arguments>
    Result produceNamed(std::string_view shortName, Arguments... arguments) {
        Result result{};
        CheckBrikResult(callNamed<BrikError*>(shortName, &result, arguments...));
        return result;
    }

private:
    friend void ForgetInterfaceTables();

    static constexpr std::size_t kMostProcedures = 200;

    template <class Result, class... Rest>
    static Result firstResult(BrikError* (*)(Result*, Rest...));
    template <class Object, class Result, class... Rest>
    static Result secondResult(BrikError* (*)(Object*, Result*, Rest...));

    bool bind();
    std::size_t indexOfExport(std::string_view procName) const;
    std::size_t indexOfShortName(std::string_view shortName) const;

    const char* name_;
    std::string_view list_;
    std::uint32_t generation_ = 0;
    bool inUse_ = false;
    InterfaceTable* nextInUse_ = nullptr;
    std::array<AnyProcedure, kMostProcedures> slots_{};
};

} // namespace sheetwright
