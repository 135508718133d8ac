#include "runtime/folium/objects/FlateQueue.h"

#include "runtime/folium/objects/ObjectDoc.h"

namespace sheetwright::folium {

namespace {

constexpr std::size_t kWorthAThread = 64 << 10;

// Nearly all pages are smaller than this. On the others, thorough compression would take longer than all the
// rest.
constexpr std::size_t kMostCompressedThoroughly = 8 << 20;

bool repeatsItself(FlateEncoder& encoder, std::string_view data) {
    constexpr std::size_t kSampleSize = 48 << 10;
    constexpr std::size_t kRatio = 5; // scattered line work reaches about 3, lettering 7
    return data.size() > kSampleSize &&
           encoder.encode(data.substr(0, kSampleSize), FlateEffort::Quick).size() < kSampleSize / kRatio;
}

// What repeats itself is worth the effort even in a hurry: it goes fast, and comes out less than half as
// large.
std::shared_ptr<Buffer> compress(FlateEncoder& encoder, std::string_view data, bool hurry) {
    const bool thorough = !hurry || repeatsItself(encoder, data);
    return bufferOf(encoder.encode(data, thorough ? FlateEffort::Thorough : FlateEffort::Quick));
}

void setDeflatedData(Node stream, const std::shared_ptr<Buffer>& data) {
    stream.replaceStreamData(data, Node::newName("/FlateDecode"), Node::newNull());
}

} // namespace

void FlateQueue::add(Node stream, std::string_view data) {
    plainSize_ += data.size();
    const bool hurry = plainSize_ > kMostCompressedThoroughly;
    if (data.size() < kWorthAThread)
        return setDeflatedData(stream, compress(encoder_, data, hurry));

    Lane& lane = lanes_[nextLane_++ % lanes_.size()];
    lane.finish();
    lane.stream = stream;
    lane.plain = data;
    // Where no thread can be started, the data are compressed when they are asked for.
    lane.job = std::async(std::launch::async | std::launch::deferred,
                          [&lane, hurry] { return compress(lane.encoder, lane.plain, hurry); });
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
