// The server's two batch windows: the one in which files are chosen, and the one that shows the progress.
#pragma once

#include "module/platform/ui/UiObject.h"
#include "runtime/system/Window.h"
#include "runtime/ui/protocol/Classes.h"

#include <string_view>

namespace sheetwright {

class IUiBatch : public UiObject {
public:
    using UiObject::UiObject;

    /// The dialog calls `collector` for each file that is picked, and fills `options`.
    HResult selectFiles(Variant& options, Variant& collector, std::u16string_view plotStyleFolder,
                        Variant& mediaNames, WindowHandle parent) const {
        return call(ui::BatchMember::SelectFiles, &options, &collector, plotStyleFolder, &mediaNames, parent)
            .toInt();
    }
};

class IUiBatchProgress : public UiObject {
    using Member = ui::BatchProgressMember;

public:
    using UiObject::UiObject;

    void show() const { call(Member::Show); }
    void close() const { call(Member::Close); }
    /// True when the user is done with the window.
    bool finish() const { return call(Member::Finish).toBool(); }
    bool cancelled() const { return call(Member::Cancelled).toBool(); }
    WindowHandle windowHandle() const { return call(Member::WindowHandle).toInt(); }

    void setFraction(float fraction) const { call(Member::SetFraction, fraction); }
    void setConvertedCount(int count) const { call(Member::SetConvertedCount, count); }
    void setRemainingCount(int count) const { call(Member::SetRemainingCount, count); }
    void setFailedCount(int count) const { call(Member::SetFailedCount, count); }
    void addMessage(ui::BatchMessageLevel level, std::u16string_view file, std::u16string_view text) const {
        call(Member::AddMessage, level, file, text);
    }
};

} // namespace sheetwright
