// Streams whose data comes from a file and is encoded on the way in.

#include "runtime/folium/core/Failure.h"
#include "runtime/folium/core/File.h"
#include "runtime/folium/core/Tables.h"
#include "runtime/folium/images/ImageEncoding.h"
#include "runtime/folium/objects/ObjectDoc.h"

namespace sheetwright::folium {

namespace {

using images::PixelFormat;

// The keys are parameters because each filter names its dimensions differently.
images::ImageHeader headerIn(Node parameters, const char* widthKey, const char* heightKey,
                             PixelFormat format) {
    return {entryOf(parameters, widthKey).getUIntValueAsUInt(),
            entryOf(parameters, heightKey).getUIntValueAsUInt(), format};
}

struct Encoded {
    std::string data;
    // The filter that was really applied, which need not be the one asked for.
    std::string filter;
};

Encoded encode(const File& file, Node filter, Node parameters) {
    // Shared by all calls of `next`, so that each piece continues where the last one ended. An
    // encoder must start while it is still 0.
    std::uint64_t position = 0;
    const images::RowSource next = [&](images::WritableBytes piece) {
        file.readAt(position, std::as_writable_bytes(piece));
        position += piece.size();
    };

    if (filter.isNameAndEquals("/JBIG2Decode"))
        return {jbig2Encode(headerIn(parameters, "/Width", "/Height", PixelFormat::Bitonal), next),
                filter.getName()};
    // The file holds JPEG data already, so its bytes are taken over whole and not encoded again.
    // This test has to precede the general one for the same filter.
    if (filter.isNameAndEquals("/DCTDecode") && entryOf(parameters, "/AsItIs").isBool()) {
        std::string data(file.size(), '\0');
        file.readAt(0, std::as_writable_bytes(std::span(data)));
        return {std::move(data), filter.getName()};
    }
    if (filter.isNameAndEquals("/DCTDecode")) {
        const bool gray = entryOf(parameters, "/Colors").getIntValue() == 1;
        const auto header =
            headerIn(parameters, "/Columns", "/Rows", gray ? PixelFormat::Gray : PixelFormat::Rgb);
        // An image with a longer side than the encoder takes is not refused but falls through to
        // Flate, which stores the samples without loss. Nothing has been read yet at that point,
        // so `next` still starts at the beginning of the file.
        if (std::max(header.width, header.height) <= images::kMaxJpegSide)
            return {images::encodeJpeg(header, entryOf(parameters, "/QFactor").getNumericValue(), next),
                    filter.getName()};
    } else if (!filter.isNameAndEquals("/FlateDecode")) {
        fail(ErrorCode::BadParameter, "a stream cannot be encoded with " + filter.unparse());
    }
    return {flateEncodeInPieces(file.size(), next), "/FlateDecode"};
}

Object newStreamFromFile(ObjectDoc* doc, const FilePath& path, Object attributes, Object parameters) {
    Node entries = nodeOf(attributes);
    // Encoding comes first, so a file that cannot be read or a filter that is refused leaves no
    // new stream in the document.
    const Encoded encoded =
        encode(File(path, FileMode::Read), entryOf(entries, "/Filter"), nodeOf(parameters));
    Node stream = required(doc).pdf().newStream();
    // A copy, so that the caller's attributes are not changed through the stream. The data is set
    // afterwards, with the filter that encode() reports in place of the requested one.
    stream.replaceDict(entries.shallowCopy());
    setStreamData(stream, encoded.data, Node::newName(encoded.filter));
    return doc->handle(stream);
}

} // namespace

void addImageStreamOperations(Tables& tables) {
    tables.objLayer.newStreamFromFile = entry<newStreamFromFile>;
}

} // namespace sheetwright::folium
