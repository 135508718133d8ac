// Flate compression of whole buffers, alone or side by side.
#pragma once

#include <cstddef>
#include <future>
#include <string>
#include <string_view>
#include <vector>

namespace sheetwright::folium {

/// Any thread may call this.
std::string flateEncode(std::string_view data);

/// Compresses pieces on other threads while the caller makes the next. The result does not depend on the threads.
class FlateQueue {
public:
    /// Waits while every core is busy, which bounds the plain data held in memory.
    void add(std::string piece);

    /// The encoded pieces in order, with `lastPiece`, which is compressed here, behind them.
    std::vector<std::string> finish(std::string_view lastPiece);

private:
    std::vector<std::future<std::string>> jobs_;
    std::vector<std::string> encoded_;
};

} // namespace sheetwright::folium
