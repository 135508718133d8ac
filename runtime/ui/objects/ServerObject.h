// What the server's objects have in common: the state they share, and one late-bound interface each.
#pragma once

#include "runtime/system/com/Dispatch.h"
#include "runtime/ui/options/ConversionSettings.h"
#include "runtime/ui/options/Options.h"

#include <memory>
#include <string>

namespace sheetwright::ui {

/// It outlives the objects, so that a setting written through one connection is seen through the next.
struct ServerState {
    Options options;
    ConversionSettings settings;
    std::u16string hostProduct;
};

class ServerObject : public ComObject<IDispatch> {
public:
    ServerObject(const Guid& iid, std::shared_ptr<ServerState> state) : state_(std::move(state)), iid_(iid) {}

protected:
    void* findInterface(const Guid& iid) override {
        return ComObject::findInterface(iid == iid_ ? IDispatch::kIid : iid);
    }

    const Options& options() const { return state_->options; }

    std::shared_ptr<ServerState> state_;

private:
    Guid iid_;
};

} // namespace sheetwright::ui
