// Methods that each class of container implements in its own way. They are looked up once for a class, and
// forgotten when the context ends.
#pragma once

#include "module/platform/engines/BrikStringAtom.h"
#include "module/platform/engines/binding/ContextClients.h"
#include "module/platform/engines/binding/ProcedureList.h"
#include "module/platform/engines/objects/BrikContainerRef.h"

#include <cstdint>
#include <list>
#include <span>
#include <string_view>
#include <vector>

namespace sheetwright {

/// From the first pair to the last. A method that the object lacks is null, and ends the binding if required.
bool BindMethodTable(std::span<const ProcNamePair> pairs, BrikContainer* object, bool required,
                     std::span<AnyProcedure> slots);

/// One set of methods, with a table for each class that was asked for them.
class MethodTableList final : public LazyTerminate {
public:
    /// See ProcedureList.h for the list.
    explicit MethodTableList(std::string_view procedureList) : list_(procedureList) {}

    /// The methods in slot order; empty when the object's class lacks one.
    std::span<const AnyProcedure> GetObjectMethodTable(BrikContainer* object);

    void terminate() override { tables_.clear(); }
    void reset() override { tables_.clear(); }

private:
    struct Table {
        BrikStringAtom className;
        std::uint32_t generation = 0;
        std::vector<AnyProcedure> methods;
    };

    Table bind(BrikContainer* object, const char* signature) const;

    std::string_view list_;
    std::list<Table> tables_;
};

extern MethodTableList DataStoreMethods;
extern MethodTableList SizedDataStoreMethods;
extern MethodTableList DataBlockStreamMethods;
extern MethodTableList SimpleStreamMethods;
extern MethodTableList RewindableStreamMethods;
extern MethodTableList PositionableStreamMethods;
extern MethodTableList TyphTextMethods;
extern MethodTableList TyphTextListMethods;
extern MethodTableList TyphTextWithCTMListMethods;

/// A stream, a data store or a text, held together with one set of its methods.
class BrikObjectRef {
public:
    /// Throws "invalid container" when the object lacks a method.
    BrikObjectRef(BrikContainerRef object, MethodTableList& methods);

    BrikContainer* get() const { return object_.get(); }

    /// The call states the method's type, after the object.
    template <class Result, class... Arguments>
    Result call(std::size_t slot, Arguments... arguments) const {
        return reinterpret_cast<Result (*)(BrikContainer*, Arguments...)>(method(slot))(get(), arguments...);
    }

private:
    AnyProcedure method(std::size_t slot) const;

    BrikContainerRef object_;
    MethodTableList* methods_;
};

} // namespace sheetwright
