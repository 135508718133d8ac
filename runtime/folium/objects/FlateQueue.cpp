/*
 * Compresses data for streams, small pieces on the calling thread and large ones as pool jobs in
 * lanes used in turn. A lane holds stream, plain bytes and result until finish() hands the result
 * over or finishWhenRead() installs a callback that fetches it. A lane must be emptied before it
 * takes new work.
 */
#include "runtime/folium/objects/FlateQueue.h"

#include "runtime/folium/objects/ObjectDoc.h"

#include <qpdf/Pipeline.hh>

#include <utility>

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
        return setDeflatedData(stream, compress(FlateEncoder::ofThisThread(), data));

    Lane& lane = lanes_[nextLane_++ % lanes_.size()];
    lane.finish();
    lane.stream = stream;
    // Copied, because the job may outlast the caller's view. The job refers to the lane, so the
    // queue must not move meanwhile.
    lane.plain = data;
    lane.job = WorkerPool::shared().run([&lane] { return compress(lane.encoder, lane.plain); });
}

void FlateQueue::finish() {
    for (Lane& lane : lanes_)
        lane.finish();
}

void FlateQueue::finishWhenRead() {
    for (Lane& lane : lanes_)
        lane.finishWhenRead();
}

void FlateQueue::Lane::finish() {
    // Leaves null behind, so a second finish() without a new job changes nothing.
    if (const std::shared_ptr<Buffer> data = std::exchange(result(), nullptr))
        setDeflatedData(stream, data);
}

// The stream calls back into the lane, which lasts as long as the document and gives the stream its data for
// good before it takes other work.
void FlateQueue::Lane::finishWhenRead() {
    if (!job.valid())
        return;
    const auto provide = [this](Pipeline* sink) {
        // The result stays in the lane, so the stream can be read again and a later finish() still
        // finds it.
        const std::shared_ptr<Buffer>& data = result();
        sink->write(data->getBuffer(), data->getSize());
        sink->finish();
    };
    stream.replaceStreamData(provide, Node::newName("/FlateDecode"), Node::newNull());
}

std::shared_ptr<Buffer>& FlateQueue::Lane::result() {
    if (job.valid())
        deflated = job.get();
    return deflated;
}

} // namespace sheetwright::folium
