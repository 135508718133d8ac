#include "runtime/folium/core/Deflate.h"

#include <libdeflate.h>

#include <algorithm>
#include <memory>
#include <new>
#include <thread>
#include <utility>

namespace sheetwright::folium {

std::string flateEncode(std::string_view data) {
    constexpr int kLevel = 6;
    using Compressor = std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)>;
    thread_local const Compressor compressor(libdeflate_alloc_compressor(kLevel), libdeflate_free_compressor);
    if (!compressor)
        throw std::bad_alloc();

    const std::size_t capacity = libdeflate_zlib_compress_bound(compressor.get(), data.size());
    const auto buffer = std::make_unique_for_overwrite<char[]>(capacity);
    return {buffer.get(), libdeflate_zlib_compress(compressor.get(), data.data(), data.size(), buffer.get(), capacity)};
}

void FlateQueue::add(std::string piece) {
    static const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    if (jobs_.size() - encoded_.size() >= cores)
        encoded_.push_back(jobs_[encoded_.size()].get());
    // Where no thread can be started, the piece is compressed when it is asked for.
    jobs_.push_back(std::async(std::launch::async | std::launch::deferred,
                               [plain = std::move(piece)] { return flateEncode(plain); }));
}

std::vector<std::string> FlateQueue::finish(std::string_view lastPiece) {
    std::string last = flateEncode(lastPiece);
    while (encoded_.size() < jobs_.size())
        encoded_.push_back(jobs_[encoded_.size()].get());
    encoded_.push_back(std::move(last));
    jobs_.clear();
    return std::exchange(encoded_, {});
}

} // namespace sheetwright::folium
