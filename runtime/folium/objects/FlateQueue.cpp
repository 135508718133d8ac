#include "runtime/folium/objects/FlateQueue.h"

#include "runtime/folium/objects/ObjectDoc.h"

namespace sheetwright::folium {

namespace {

constexpr std::size_t kWorthAThread = 64 << 10;

std::shared_ptr<Buffer> compress(FlateEncoder& encoder, std::string_view data) {
    return bufferOf(encoder.encodeContent(data));
}

void setDeflatedData(Node stream, const std::shared_ptr<Buffer>& data) {
    stream.replaceStreamData(data, Node::newName("/FlateDecode"), Node::newNull());
}

} // namespace

void FlateQueue::add(Node stream, std::string_view data) {
    if (data.size() < kWorthAThread)
        return setDeflatedData(stream, compress(encoder_, data));

    Lane& lane = lanes_[nextLane_++ % lanes_.size()];
    lane.finish();
    lane.stream = stream;
    lane.plain = data;
    lane.job = WorkerPool::shared().run([&lane] { return compress(lane.encoder, lane.plain); });
}

void FlateQueue::finish() {
    for (Lane& lane : lanes_)
        lane.finish();
}

void FlateQueue::Lane::finish() {
    if (job.valid())
        setDeflatedData(stream, job.get());
}

} // namespace sheetwright::folium
