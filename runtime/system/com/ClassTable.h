// The COM classes of the process: who makes an object for a class identifier or a programmatic name.
#pragma once

#include "runtime/system/com/ComPtr.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace sheetwright {

using ClassFactory = std::function<ComPtr<IUnknown>()>;

/// Adds or replaces a class. `progId` may be empty.
void registerComClass(const Guid& classId, std::u16string_view progId, ClassFactory factory);
void unregisterComClass(const Guid& classId);

std::optional<Guid> CLSIDFromProgID(std::u16string_view progId);

/// The object offered for the class, else a new one; empty when the class is unknown.
ComPtr<IUnknown> CoCreateInstance(const Guid& classId);
ComPtr<IUnknown> CoCreateInstance(std::u16string_view progId);

/// Offers a running object to the first client that asks for its class. The result is the cookie
/// with which the offer is revoked; until then it holds a reference.
std::uint32_t CoRegisterClassObject(const Guid& classId, ComPtr<IUnknown> object);
void CoRevokeClassObject(std::uint32_t cookie);

} // namespace sheetwright
