#include "module/platform/engines/binding/ContextClients.h"

#include "module/platform/engines/interfaces/BrikInterfaces.h"

#include <vector>

namespace sheetwright {
namespace {

bool initQuietly(LazyTerminate& node) {
    try {
        return node.init();
    } catch (...) {
        return false;
    }
}

void changePurgeHook(std::string_view procedure) {
    if (PurgeClient::anyExists())
        BrikCacheInterface.callNamed<void>(procedure, &PurgeAllClients, nullptr);
}

} // namespace

bool RunLazyInits() {
    std::vector<LazyTerminate*> started;
    bool succeeded = true;
    LazyTerminate::forEach([&](LazyTerminate& node) {
        succeeded = succeeded && initQuietly(node);
        if (succeeded)
            started.push_back(&node);
    });
    if (!succeeded)
        for (LazyTerminate* node : started)
            node->terminate();
    return succeeded;
}

void RunLazyTerminates() {
    LazyTerminate::forEach([](LazyTerminate& node) { node.terminate(); });
}

void PurgeAllClients() {
    PurgeClient::forEach([](PurgeClient& client) { client.purge(); });
}

void InstallCachePurgeHook() {
    changePurgeHook("AddClientPurge");
}

void RemoveCachePurgeHook() {
    changePurgeHook("RemoveClientPurge");
}

} // namespace sheetwright
