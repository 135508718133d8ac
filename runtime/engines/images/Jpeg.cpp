// Decoding and encoding JPEG.

#include "runtime/engines/images/Decoders.h"
#include "runtime/engines/images/Encoders.h"
#include "runtime/engines/images/ErrorTrap.h"
#include "runtime/system/Limits.h"

#include <cmath>
#include <cstdio>
#include <vector>

// In this order: the first needs <cstdio>, and the second the first.
#include <jerror.h>
#include <jpeglib.h>

namespace sheetwright::images {
namespace {

void onError(j_common_ptr codec) {
    char message[JMSG_LENGTH_MAX];
    codec->err->format_message(codec, message);
    static_cast<ErrorTrap*>(codec->client_data)->spring(message);
}

/// Remembers whether the data ended before the image did, which a decoder forgives and a reader of PDF may
/// not.
struct JpegErrors : jpeg_error_mgr {
    bool endedEarly = false;
};

/// For the library these are only warnings, after which it makes up the pixels that it could not read.
void onMessage(j_common_ptr codec, int) {
    const int code = codec->err->msg_code;
    if (code == JWRN_JPEG_EOF)
        static_cast<JpegErrors*>(codec->err)->endedEarly = true;
    if (code == JWRN_HIT_MARKER || code == JWRN_HUFF_BAD_CODE || code == JWRN_MUST_RESYNC)
        onError(codec);
}

void onProgress(j_common_ptr codec) {
    if (reinterpret_cast<j_decompress_ptr>(codec)->input_scan_number > limits::kMaxJpegScans)
        static_cast<ErrorTrap*>(codec->client_data)->spring("it has too many scans");
}

template <class State>
struct Codec : State {
    Codec() : State{} {
        this->err = jpeg_std_error(&errors);
        this->client_data = &trap;
        errors.error_exit = onError;
        errors.emit_message = onMessage;
    }
    ~Codec() { jpeg_destroy(reinterpret_cast<j_common_ptr>(static_cast<State*>(this))); }

    ErrorTrap trap;
    JpegErrors errors{};
};

/// Reads as far as the end of the header, within the bounds that every reading keeps. Runs inside the
/// codec's trap.
void readHeader(Codec<jpeg_decompress_struct>& codec, jpeg_progress_mgr& progress, Bytes bytes) {
    jpeg_create_decompress(&codec);
    codec.progress = &progress;
    codec.mem->max_memory_to_use = 2 * limits::kMaxBitmapBytes;
    jpeg_mem_src(&codec, bytes.data(), bytes.size());
    jpeg_read_header(&codec, TRUE);
}

class JpegReader final : public ImageReader {
public:
    explicit JpegReader(ImageSource source) : source_(std::move(source)) {
        codec_.trap.run([&] { readHeader(codec_, progress_, source_.bytes()); });
        if (codec_.out_color_space == JCS_UNKNOWN)
            throw ImageError("its colours are of an unknown kind");
        setHeader({codec_.image_width, codec_.image_height,
                   codec_.out_color_space == JCS_GRAYSCALE ? PixelFormat::Gray : PixelFormat::Rgb});
        if (codec_.out_color_space == JCS_CMYK)
            inks_.resize(4 * std::size_t{header().width});
    }

    void readRow(WritableBytes row) override {
        codec_.trap.run([&] {
            if (codec_.output_scanline == 0)
                jpeg_start_decompress(&codec_);
            JSAMPROW target = inks_.empty() ? row.data() : inks_.data();
            jpeg_read_scanlines(&codec_, &target, 1);
        });
        // Files store the four inks inverted, so that each value is the light that is left.
        for (std::size_t x = 0; x < inks_.size() / 4; ++x)
            for (std::size_t channel = 0; channel < 3; ++channel)
                row[3 * x + channel] =
                    static_cast<std::uint8_t>(inks_[4 * x + channel] * inks_[4 * x + 3] / 255);
    }

private:
    ImageSource source_;
    jpeg_progress_mgr progress_{.progress_monitor = onProgress};
    Codec<jpeg_decompress_struct> codec_;
    std::vector<std::uint8_t> inks_;
};

/// As a reader of a PDF takes the colours of a JPEG: those of three components are coded as luminance and
/// chrominance unless a marker says otherwise.
bool readsAlikeInAPdf(const jpeg_decompress_struct& codec) {
    if (codec.data_precision != 8 || codec.arith_code)
        return false;
    if (codec.num_components == 1)
        return codec.jpeg_color_space == JCS_GRAYSCALE;
    return codec.num_components == 3 && codec.jpeg_color_space == JCS_YCbCr &&
           (codec.saw_JFIF_marker || codec.saw_Adobe_marker);
}

void startAtAnEighth(jpeg_decompress_struct& codec) {
    codec.scale_num = 1;
    codec.scale_denom = 8;
    codec.dct_method = JDCT_IFAST;
    codec.do_fancy_upsampling = FALSE;
    jpeg_start_decompress(&codec);
}

struct StringDestination : jpeg_destination_mgr {
    StringDestination() : jpeg_destination_mgr{} {
        init_destination = [](j_compress_ptr codec) { of(codec).keep(0); };
        empty_output_buffer = [](j_compress_ptr codec) -> boolean {
            of(codec).keep(kBufferSize);
            return TRUE;
        };
        term_destination = [](j_compress_ptr codec) {
            of(codec).keep(kBufferSize - of(codec).free_in_buffer);
        };
    }

    static StringDestination& of(j_compress_ptr codec) {
        return static_cast<StringDestination&>(*codec->dest);
    }

    void keep(std::size_t size) {
        encoded.append(reinterpret_cast<const char*>(buffer), size);
        next_output_byte = buffer;
        free_in_buffer = kBufferSize;
    }

    static constexpr std::size_t kBufferSize = 32 << 10;
    JOCTET buffer[kBufferSize];
    std::string encoded;
};

} // namespace

std::unique_ptr<ImageReader> openJpeg(ImageSource source) {
    return std::make_unique<JpegReader>(std::move(source));
}

bool isPlainJpeg(const NativePath& path) {
    const ImageSource source(path, limits::kMaxImageFileBytes);
    if (!source.text().starts_with("\xFF\xD8"))
        return false;
    jpeg_progress_mgr progress{.progress_monitor = onProgress};
    Codec<jpeg_decompress_struct> codec;
    bool plain = false;
    codec.trap.run([&] {
        readHeader(codec, progress, source.bytes());
        plain = readsAlikeInAPdf(codec);
        if (plain)
            startAtAnEighth(codec);
    });
    if (!plain)
        return false;
    std::vector<JSAMPLE> row(std::size_t{codec.output_width} *
                             static_cast<std::size_t>(codec.output_components));
    JSAMPROW target = row.data();
    while (codec.output_scanline < codec.output_height)
        codec.trap.run([&] { jpeg_read_scanlines(&codec, &target, 1); });
    // Copied as it is, a file must hold its image to the end marker, which a reader of PDF looks for.
    codec.trap.run([&] { jpeg_finish_decompress(&codec); });
    return !codec.errors.endedEarly;
}

std::string encodeJpeg(const ImageHeader& header, double tableFactor, const RowSource& nextRow) {
    const bool gray = header.format == PixelFormat::Gray;
    StringDestination destination;
    Codec<jpeg_compress_struct> codec;
    codec.trap.run([&] {
        jpeg_create_compress(&codec);
        codec.dest = &destination;
        codec.image_width = header.width;
        codec.image_height = header.height;
        codec.input_components = gray ? 1 : 3;
        codec.in_color_space = gray ? JCS_GRAYSCALE : JCS_RGB;
        jpeg_set_defaults(&codec);
        jpeg_set_linear_quality(&codec, static_cast<int>(std::lround(100 * tableFactor)), TRUE);
        codec.comp_info[0].h_samp_factor = codec.comp_info[0].v_samp_factor = 1;
        jpeg_start_compress(&codec, TRUE);
    });

    std::vector<std::uint8_t> row(header.rowSize());
    JSAMPROW samples = row.data();
    for (std::uint32_t y = 0; y < header.height; ++y) {
        nextRow(row);
        codec.trap.run([&] { jpeg_write_scanlines(&codec, &samples, 1); });
    }
    codec.trap.run([&] { jpeg_finish_compress(&codec); });
    return std::move(destination.encoded);
}

} // namespace sheetwright::images
