/*
 * Keeps one process-wide table of factories registered under a class identifier and of running
 * objects offered for a class. Creation by programmatic name first resolves the name to an
 * identifier, then goes the same way as creation by identifier, which looks through the offers
 * before it turns to a factory.
 */
#include "runtime/system/com/ClassTable.h"

#include "runtime/system/Text.h"

#include <map>
#include <string>

namespace sheetwright {
namespace {

struct ComClass {
    std::u16string progId;
    ClassFactory factory;
};

struct OfferedObject {
    Guid classId;
    ComPtr<IUnknown> object;
    bool isTaken = false;
};

struct ClassTable {
    std::map<Guid, ComClass> classes;
    std::map<std::uint32_t, OfferedObject> offers;
    std::uint32_t lastCookie = 0;
};

ClassTable& table() {
    static ClassTable instance;
    return instance;
}

} // namespace

void registerComClass(const Guid& classId, std::u16string_view progId, ClassFactory factory) {
    table().classes[classId] = {std::u16string(progId), std::move(factory)};
}

void unregisterComClass(const Guid& classId) {
    table().classes.erase(classId);
}

std::optional<Guid> CLSIDFromProgID(std::u16string_view progId) {
    // A class may be registered without a name, so an empty name is refused rather than matched to
    // such a class.
    for (const auto& [classId, comClass] : table().classes)
        if (!progId.empty() && equalsIgnoringCase(comClass.progId, progId))
            return classId;
    return std::nullopt;
}

ComPtr<IUnknown> CoCreateInstance(const Guid& classId) {
    // Offers are tried in cookie order, so the oldest untaken one wins. A taken offer stays in the
    // table, with its reference, until it is revoked.
    for (auto& [cookie, offer] : table().offers)
        if (offer.classId == classId && !std::exchange(offer.isTaken, true))
            return offer.object;
    const auto found = table().classes.find(classId);
    return found == table().classes.end() ? nullptr : found->second.factory();
}

ComPtr<IUnknown> CoCreateInstance(std::u16string_view progId) {
    const auto classId = CLSIDFromProgID(progId);
    return classId ? CoCreateInstance(*classId) : nullptr;
}

std::uint32_t CoRegisterClassObject(const Guid& classId, ComPtr<IUnknown> object) {
    // The counter goes up before use, so the first cookie is 1; revoking an offer does not turn it
    // back.
    table().offers.emplace(++table().lastCookie, OfferedObject{classId, std::move(object)});
    return table().lastCookie;
}

void CoRevokeClassObject(std::uint32_t cookie) {
    table().offers.erase(cookie);
}

} // namespace sheetwright
