#include "runtime/folium/objects/FlateQueue.h"

#include "runtime/folium/objects/ObjectDoc.h"

namespace sheetwright::folium {

namespace {

constexpr std::size_t kWorthAThread = 64 << 10;

// Nearly all pages are smaller than this. On the others, thorough compression would take longer than all the
// rest.
constexpr std::size_t kMostCompressedThoroughly = 8 << 20;

void setDeflatedData(Node stream, const std::shared_ptr<Buffer>& data) {
    stream.replaceStreamData(data, Node::newName("/FlateDecode"), Node::newNull());
}

} // namespace

void FlateQueue::add(Node stream, std::string_view data) {
    plainSize_ += data.size();
    const FlateEffort effort =
        plainSize_ <= kMostCompressedThoroughly ? FlateEffort::Thorough : FlateEffort::Quick;
    if (data.size() < kWorthAThread)
        return setDeflatedData(stream, bufferOf(encoder_.encode(data, effort)));

    Lane& lane = lanes_[nextLane_++ % lanes_.size()];
    lane.finish();
    lane.stream = stream;
    lane.plain = data;
    // Where no thread can be started, the data are compressed when they are asked for.
    lane.job = std::async(std::launch::async | std::launch::deferred,
                          [&lane, effort] { return bufferOf(lane.encoder.encode(lane.plain, effort)); });
}

void FlateQueue::finish() {
    plainSize_ = 0;
    for (Lane& lane : lanes_)
        lane.finish();
}

void FlateQueue::Lane::finish() {
    if (job.valid())
        setDeflatedData(stream, job.get());
}

} // namespace sheetwright::folium
