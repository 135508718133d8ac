// A progress bar on standard error, when that is a terminal. While it is up, Ctrl-C is a request to cancel.
#pragma once

#include "runtime/system/process/Termination.h"

#include <string>

namespace sheetwright::ui {

class ProgressBar {
public:
    ProgressBar() { draw(); }
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;
    ~ProgressBar();

    void setPercent(int percent);
    void setLabel(std::u16string label);
    /// Both at once, so that no line shows the one without the other.
    void set(int percent, std::u16string label);

private:
    void draw() const;

    CancellableWork work_;
    int percent_ = 0;
    std::u16string label_;
};

} // namespace sheetwright::ui
