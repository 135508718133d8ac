#include "runtime/engines/base/ComponentLibrary.h"

#include "runtime/engines/api/BrikObjectProcedures.h"
#include "runtime/engines/base/Counted.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace sheetwright {

/// Interned: while an atom lives, an equal text gives the same atom.
struct BrikAtom : engines::Counted {
    explicit BrikAtom(const char* characters) : text(characters) { living.emplace(text, this); }
    ~BrikAtom() override { living.erase(text); }

    static inline std::map<std::string_view, BrikAtom*> living;
    const std::string text;
};

struct BrikError : engines::Counted {
    BrikError(const char* text, const char* from, std::uint32_t number)
        : message(engines::newStringAtom(text)), component(engines::newStringAtom(from)), id(number) {}

    const engines::Held<BrikAtom> message;
    const engines::Held<BrikAtom> component;
    const std::uint32_t id;
};

struct BrikBuffer : engines::Counted {
    BrikBuffer(std::size_t size, void* clientData, BrikReleaseDataFn* release)
        : own(clientData ? 0 : size),
          bytes(clientData ? static_cast<std::byte*>(clientData) : own.data(), size),
          releaseClientData(clientData ? release : nullptr) {}
    ~BrikBuffer() override {
        if (releaseClientData)
            releaseClientData(bytes.data(), bytes.data());
    }

    std::vector<std::byte> own;
    const std::span<std::byte> bytes;
    BrikReleaseDataFn* const releaseClientData;
};

namespace engines {
namespace {

BrikBuffer* newBuffer(std::size_t size, void* clientData, BrikReleaseDataFn* release) {
    try {
        return referenced(create<BrikBuffer>(size, clientData, release));
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace

BrikAtom* newStringAtom(const char* text) {
    const auto known = BrikAtom::living.find(text);
    return referenced(known != BrikAtom::living.end() ? known->second : create<BrikAtom>(text));
}

BrikError* newError(const char* message, const char* component, std::uint32_t id) {
    return referenced(create<BrikError>(message, component, id));
}

BrikError* coreError(BrikCoreError code) {
    // Made at the first call, which a client makes as it starts, so that reporting a lack of memory needs
    // none.
    const auto make = [](const char* message, BrikCoreError id) {
        return newError(message, kCoreErrorComponent, static_cast<std::uint32_t>(id));
    };
    static const Held<BrikError> generic(make("unknown error", BrikCoreError::Generic));
    static const Held<BrikError> outOfMemory(make("out of memory", BrikCoreError::OutOfMemory));
    return referenced(code == BrikCoreError::OutOfMemory ? outOfMemory.get() : generic.get());
}

std::span<std::byte> bytesOf(BrikBuffer* buffer) {
    return buffer->bytes;
}

std::span<const Implementation> componentProcedures() {
    static const Implementation procedures[] = {
        {brik::GetUnregisterCountAddr, unregisterCount},
        {brik::GetOffsetToPrimaryInstance, [] { return 0; }},

        {brik::NewError, newError},
        {brik::GetCoreError, coreError},
        {brik::ErrorAddRef, addRef<BrikError>},
        {brik::ErrorRelease, release<BrikError>},
        {brik::GetErrorMessage, [](BrikError* error) { return referenced(error->message.get()); }},
        {brik::GetErrorComponent, [](BrikError* error) { return referenced(error->component.get()); }},
        {brik::GetErrorID, [](BrikError* error) { return error->id; }},

        {brik::NewStringAtom, newStringAtom},
        {brik::DeleteStringAtom, release<BrikAtom>},
        {brik::GetCString, [](BrikAtom* atom) { return atom->text.c_str(); }},
        {brik::AddRefStringAtom, addRef<BrikAtom>},

        {brik::MemAlloc, [](std::size_t size) { return std::malloc(std::max<std::size_t>(size, 1)); }},
        {brik::MemFree, [](void* memory) { std::free(memory); }},

        {brik::NewBuffer, newBuffer},
        {brik::BufferAddRef, addRef<BrikBuffer>},
        {brik::BufferRelease, release<BrikBuffer>},
        {brik::GetBuffer, [](BrikBuffer* buffer) -> void* { return buffer->bytes.data(); }},
        {brik::GetBufferSize, [](BrikBuffer* buffer) { return buffer->bytes.size(); }},

        unsupported<brik::ContainerAddRef>(),
        unsupported<brik::ContainerRelease>(),
        unsupported<brik::DeleteUnownedContainer>(),
        unsupported<brik::FilterRelease>(),
        unsupported<brik::FilterPeekTarget>(),
        unsupported<brik::NewClientProgress>(),
        unsupported<brik::ProgressAddRef>(),
        unsupported<brik::ProgressRelease>(),
        unsupported<brik::NewCacheID>(),
        unsupported<brik::CacheAddRef>(),
        unsupported<brik::CacheRelease>(),
        unsupported<brik::CacheMarkNoPurge>(),
        unsupported<brik::AddRemoveClientPurge>(),
    };
    return procedures;
}

} // namespace engines
} // namespace sheetwright
