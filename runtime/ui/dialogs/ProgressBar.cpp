/*
 * Keeps a percentage and a label and redraws the status line after each change; the destructor
 * blanks that line. Percentages are clamped, which keeps the bar within its width.
 */
#include "runtime/ui/dialogs/ProgressBar.h"

#include "runtime/system/Diagnostics.h"
#include "runtime/system/Text.h"

#include <fmt/core.h>

#include <algorithm>

namespace sheetwright::ui {
namespace {

constexpr int kBarWidth = 25;

} // namespace

ProgressBar::~ProgressBar() {
    showStatusLine("");
}

void ProgressBar::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, 100);
    draw();
}

void ProgressBar::setLabel(std::u16string label) {
    label_ = std::move(label);
    draw();
}

void ProgressBar::set(int percent, std::u16string label) {
    percent_ = std::clamp(percent, 0, 100);
    label_ = std::move(label);
    draw();
}

void ProgressBar::draw() const {
    // Rounds down, so 50% gives 12 marks, 99% gives 24, and only 100% fills all 25.
    const std::string filled(static_cast<std::size_t>(percent_ * kBarWidth / 100), '#');
    showStatusLine(fmt::format("[{:<{}}] {:3}% {}", filled, kBarWidth, percent_, toUtf8(label_)));
}

} // namespace sheetwright::ui
