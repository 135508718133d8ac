/*
 * Keeps one set of server objects for the whole module and shares it among all handles. The first
 * handle builds the set, later ones join it, and the last one to go releases it. The two batch
 * windows are added to the set only when they are first asked for.
 */
#include "module/platform/ui/WTavenorPlotscribeX.h"

#include "runtime/system/com/ClassTable.h"

namespace sheetwright {
namespace {

template <class Interface>
Interface create(const ui::ServerClass& serverClass) {
    return Interface(CoCreateInstance(serverClass.progId).query<IDispatch>(serverClass.iid));
}

} // namespace

/// The objects are released from the last field to the first.
struct UiServerConnection {
    // The order matters: the host product is set before the application object is created, and
    // texts, settings and print support can only be had from that object once it exists. If a call
    // in here raises, no connection is made.
    UiServerConnection() {
        applicationInfo = create<IUiApplicationInfo>(ui::kApplicationInfoClass);
        applicationInfo.setHostProduct(kHostProductCode);

        application = create<IUiApplication>(ui::kApplicationClass);
        application.connectHost(u"c", u"2014", kHostMainWindow);
        strings = application.strings();
        settings = application.settings();
        printSupport = application.printSupport();

        statusDialog = create<IUiStatusDialog>(ui::kStatusDialogClass);
        layerDialog = create<UiObject>(ui::kLayerDialogClass);
        layoutDialog = create<UiObject>(ui::kLayoutDialogClass);
    }

    // The order of these fields is the order of release in reverse: texts and settings go before
    // the application that supplied them.
    IUiBatchProgress batchProgress;
    IUiBatch batch;
    IUiApplicationInfo applicationInfo;
    IUiPrintSupport printSupport;
    UiObject layoutDialog;
    IUiApplication application;
    IUiStrings strings;
    IUiSettings settings;
    IUiStatusDialog statusDialog;
    UiObject layerDialog;
};

WTavenorPlotscribeX::WTavenorPlotscribeX() {
    // A weak pointer, so that this static does not itself keep the server's objects alive. After a
    // failed attempt it is still empty, and the next handle tries again.
    static std::weak_ptr<UiServerConnection> shared;
    connection_ = shared.lock();
    if (!connection_)
        shared = connection_ = std::make_shared<UiServerConnection>();
}

const IUiApplication& WTavenorPlotscribeX::application() const {
    return connection_->application;
}

const IUiSettings& WTavenorPlotscribeX::settings() const {
    return connection_->settings;
}

const IUiStrings& WTavenorPlotscribeX::strings() const {
    return connection_->strings;
}

const IUiStatusDialog& WTavenorPlotscribeX::statusDialog() const {
    return connection_->statusDialog;
}

void WTavenorPlotscribeX::showMessage(TextId text, MessageIcon icon) const {
    showMessageBox(strings().text(text), strings().text(TextId::Caption), icon);
}

IUiBatch GetBatchServer() {
    const WTavenorPlotscribeX server;
    IUiBatch& batch = server.connection_->batch;
    if (!batch)
        batch = create<IUiBatch>(ui::kBatchClass);
    // The caller gets a counted reference of its own, copied before the local handle goes, so it
    // stays valid even if that handle was the last.
    return batch;
}

IUiBatchProgress GetBatchProgressObject() {
    const WTavenorPlotscribeX server;
    IUiBatchProgress& progress = server.connection_->batchProgress;
    // An object that could not be created stays empty, so each later call tries again.
    if (!progress)
        progress = create<IUiBatchProgress>(ui::kBatchProgressClass);
    return progress;
}

} // namespace sheetwright
