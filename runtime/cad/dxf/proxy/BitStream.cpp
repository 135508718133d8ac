/*
 * Reads numbers and text from a span of bytes at any bit position. The values are built on bits(),
 * which checks for the end of the data. Failures do not throw: the broken mark stays once set, so
 * callers can check it after a run of reads.
 */
#include "runtime/cad/dxf/proxy/BitStream.h"

#include "runtime/system/Limits.h"

#include <bit>

namespace sheetwright::dxf {

// The highest bit of a byte comes first: from 10110000 two reads of two bits give 2 and 3.
std::uint64_t BitStream::bits(int count) {
    std::uint64_t value = 0;
    for (; count > 0 && position_ / 8 < bytes_.size(); --count, ++position_)
        value = value << 1 | (bytes_[position_ / 8] >> (7 - position_ % 8) & 1);
    isBroken_ = isBroken_ || count > 0;
    return value;
}

std::uint64_t BitStream::littleEndian(int byteCount) {
    std::uint64_t value = 0;
    for (int i = 0; i < byteCount; ++i)
        value |= bits(8) << (8 * i);
    return value;
}

double BitStream::checked(std::uint64_t representation) {
    const auto value = std::bit_cast<double>(representation);
    // The comparison is negated so that NaN fails it too. Once the stream is broken, every later
    // real is 0.
    isBroken_ = isBroken_ || !(std::abs(value) <= limits::kMaxDxfMagnitude);
    return isBroken_ ? 0 : value;
}

BitStream BitStream::part(std::size_t size) {
    // Too large a size breaks this stream but not the part, which gets whatever is left.
    isBroken_ = isBroken_ || size > bytesLeft();
    const auto taken = bytes_.last(bytesLeft()).first(std::min(size, bytesLeft()));
    position_ += taken.size() * 8;
    return BitStream(taken);
}

AcGePoint3d BitStream::point() {
    return {real(), real(), real()};
}

std::vector<AcGePoint3d> BitStream::points(std::int64_t count) {
    std::vector<AcGePoint3d> list;
    while (std::ssize(list) < count && !isBroken_)
        list.push_back(point());
    return list;
}

template <class Text>
Text BitStream::paddedText() {
    using Unit = typename Text::value_type;
    Text text;
    // Reading past the end gives a zero, so unterminated text ends as well.
    while (const auto unit = static_cast<Unit>(littleEndian(sizeof(Unit))))
        text += unit;
    // Padding counts from the start of this stream: 5 bytes, or 40 bits, move on to bit 64.
    position_ = std::min((position_ + 31) / 32 * 32, bytes_.size() * 8);
    return text;
}

std::string BitStream::narrowText() {
    return paddedText<std::string>();
}

std::u16string BitStream::wideText() {
    return paddedText<std::u16string>();
}

// Two bits before a packed value say how much of it follows.

std::uint32_t BitStream::packedInteger(int byteCount) {
    const std::uint64_t form = bits(2);
    if (form < 2)
        return static_cast<std::uint32_t>(littleEndian(form == 0 ? byteCount : 1));
    return form == 2 ? 0 : 256;
}

double BitStream::packedReal() {
    const std::uint64_t form = bits(2);
    return form == 0 ? real() : form == 1 ? 1 : 0;
}

double BitStream::packedReal(double previous) {
    const std::uint64_t form = bits(2);
    if (form == 0 || form == 3)
        return form == 0 ? previous : real();
    // Form 1 replaces the low four bytes; form 2 first replaces the two above them.
    std::uint64_t representation = std::bit_cast<std::uint64_t>(previous) >> 32 << 32;
    if (form == 2)
        representation = representation >> 48 << 48 | littleEndian(2) << 32;
    return checked(representation | littleEndian(4));
}

} // namespace sheetwright::dxf
