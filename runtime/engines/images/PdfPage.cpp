/*
 * Measures a PDF page with qpdf and has the external program pdftoppm draw it. Both entry points
 * open the document through `withDocument` and take the page's extent from `extentOfPage`. To
 * render, the requested layer states are written into the document in memory, and a changed
 * document is saved as a temporary copy for the program to read. Its output goes to a second
 * temporary file, which `PixmapReader` serves row by row.
 */
#include "runtime/engines/images/PdfPage.h"

#include "runtime/engines/images/Decoders.h"
#include "runtime/system/Limits.h"
#include "runtime/system/Text.h"
#include "runtime/system/files/TempFolder.h"
#include "runtime/system/process/ChildProcess.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <utility>

namespace sheetwright::images {
namespace {

using Node = QPDFObjectHandle;

constexpr double kPointsPerInch = 72;
// The finest resolution used; large pages get less.
constexpr double kDotsPerInch = 300;

/// Calls `use` with the file open, and turns every way in which that can fail into an `ImageError`.
template <class Use>
auto withDocument(const NativePath& path, Use use) try {
    // qpdf reads from these bytes without copying them, so the source is declared before the
    // document and outlives it.
    const ImageSource source(path, limits::kMaxOpenedPdfBytes);
    // A reader of PDF that finds no header searches the whole file for objects.
    constexpr std::size_t kHeaderReach = 1024;
    if (source.text().substr(0, kHeaderReach).find("%PDF-") == std::string_view::npos)
        throw ImageError("it is not a PDF file");
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("", source.text().data(), source.text().size());
    return use(pdf);
} catch (const QPDFExc& error) {
    // `QPDFExc` is a `std::exception` too, so it has to be caught first for encryption to be told
    // from damage.
    throw ImageError(error.getErrorCode() == qpdf_e_password ? "it is encrypted"
                                                             : "it is damaged: " + error.getMessageDetail());
} catch (const std::exception& error) {
    throw ImageError(error.what());
}

// `inches` already includes the user unit, which is kept for converting the resolution back.
struct PageExtent {
    PageSize inches;
    double userUnit = 1;
};

PageExtent extentOfPage(QPDF& pdf, int index) {
    if (index < 0 || std::cmp_greater_equal(index, pdf.getAllPages().size()))
        throw ImageError("it has no page " + std::to_string(index + 1));
    QPDFPageObjectHelper page(pdf.getAllPages()[static_cast<std::size_t>(index)]);
    const Node::Rectangle media = page.getMediaBox().getArrayAsRectangle();
    const Node::Rectangle crop = page.getCropBox().getArrayAsRectangle();
    // The visible part is where both boxes overlap: a media box from 0 to 612 and a crop box from
    // 12 to 700 leave a width of 600. Boxes that lie apart give a negative size, which is refused
    // below.
    PageSize size{std::min(media.urx, crop.urx) - std::max(media.llx, crop.llx),
                  std::min(media.ury, crop.ury) - std::max(media.lly, crop.lly)};
    // A quarter turn either way swaps the sides: 90, 270 and -90 leave a remainder, 0 and 180 do
    // not.
    if (Node turn = page.getAttribute("/Rotate", false); turn.isInteger() && turn.getIntValue() % 180 != 0)
        std::swap(size.width, size.height);

    Node unit = page.getAttribute("/UserUnit", false);
    // A missing unit counts as 1, and a smaller one is raised to it. With a unit of 2, 612 points
    // are 612 * 2 / 72 = 17 inches.
    const double userUnit = std::max(unit.isNumber() ? unit.getNumericValue() : 1, 1.0);
    size = {size.width * userUnit / kPointsPerInch, size.height * userUnit / kPointsPerInch};
    // Written as a negation so that a size that is not a number fails as well.
    if (!(size.width > 0 && size.height > 0 && std::isfinite(size.width * size.height)))
        throw ImageError("its page has no size");
    return {size, userUnit};
}

// Gives null for anything but a dictionary, so that lookups can be chained through a malformed
// document.
Node entryOf(Node dict, const char* key) {
    return dict.isDictionary() ? dict.getKey(key) : Node::newNull();
}

std::vector<Node> itemsOf(Node array) {
    return array.isArray() ? array.getArrayAsVector() : std::vector<Node>();
}

/// Rewrites the default configuration. False when the file has none of the layers.
bool applyLayerStates(QPDF& pdf, const LayerStates& layers) {
    const Node properties = entryOf(pdf.getRoot(), "/OCProperties");
    Node configuration = entryOf(properties, "/D");
    std::vector<Node> shown;
    std::vector<Node> hidden;
    std::set<QPDFObjGen> chosen;
    for (const Node& group : itemsOf(entryOf(properties, "/OCGs"))) {
        Node name = entryOf(group, "/Name");
        // Layers are matched by name, so groups that share a name all get the same state.
        const auto state = name.isString() ? layers.find(fromUtf8(name.getUTF8Value())) : layers.end();
        if (state == layers.end())
            continue;
        (state->second ? shown : hidden).push_back(group);
        chosen.insert(group.getObjGen());
    }
    // Nothing has been changed up to here, so after false the original file can be rendered.
    if (chosen.empty() || !configuration.isDictionary())
        return false;

    // Existing entries are kept unless their group was chosen; otherwise a group could end up in
    // both lists. If /OFF held A and B and A is to be shown, A moves to /ON and only B stays in
    // /OFF.
    for (const auto& [key, groups] : {std::pair{"/ON", &shown}, {"/OFF", &hidden}}) {
        std::ranges::copy_if(itemsOf(configuration.getKey(key)), std::back_inserter(*groups),
                             [&](const Node& group) { return !chosen.contains(group.getObjGen()); });
        configuration.replaceKey(key, Node::newArray(*groups));
    }
    return true;
}

void saveCopy(QPDF& pdf, const NativePath& path) {
    QPDFWriter writer(pdf, path.c_str());
    // Streams are copied as they are stored, neither decoded nor compressed again.
    writer.setDecodeLevel(qpdf_dl_none);
    writer.setCompressStreams(false);
    writer.setPreserveEncryption(false);
    writer.write();
}

/// The renderer knows no user unit, and would add a pixel that the page only just reaches.
CommandLine rendererFor(int index, const PageExtent& extent) {
    const PageSize& size = extent.inches;
    // The smallest of three bounds. The second comes from the area: width * r * height * r may not
    // exceed the pixel limit, so r is the square root of the limit over the area. The third keeps
    // the longer side within its own limit.
    const double resolution =
        std::min({kDotsPerInch, std::sqrt(limits::kMaxUnderlayPixels / (size.width * size.height)),
                  limits::kMaxUnderlaySide / std::max(size.width, size.height)});
    const auto pixels = [&](double inches) {
        // A very narrow page still gets one pixel.
        return std::to_string(std::max(1L, std::lround(inches * resolution)));
    };
    const std::string number = std::to_string(index + 1);
    // The renderer counts pages from 1. As it ignores the user unit, the resolution is multiplied
    // by it: a page of 612 points with a unit of 2 is 17 inches wide, and for 1700 pixels the
    // renderer, which sees 8.5 inches, needs 200 dots per inch rather than 100.
    return {"pdftoppm",
            "-singlefile",
            "-cropbox",
            "-f",
            number,
            "-l",
            number,
            "-r",
            std::to_string(resolution * extent.userUnit),
            "-W",
            pixels(size.width),
            "-H",
            pixels(size.height)};
}

/// What the renderer writes: a binary portable graymap or pixmap.
class PixmapReader final : public ImageReader {
public:
    PixmapReader(const NativePath& path, PixelFormat format) : source_(path, limits::kMaxImageFileBytes) {
        constexpr std::size_t kLongestHeader = 64;
        // Copied because `sscanf` needs a terminating zero, which the mapped file does not
        // promise.
        const std::string start(source_.text().substr(0, kLongestHeader));
        ImageHeader header{.format = format};
        int length = 0;
        // The kind digit and `%n` do not count as results, so 2 means that both sizes were read.
        // The digit is not kept: the caller's format has to fit the file.
        if (std::sscanf(start.c_str(), "P%*1[56] %9u %9u 255%n", &header.width, &header.height, &length) != 2)
            throw ImageError("the renderer made no image");
        setHeader(header);
        // One whitespace byte separates the header from the pixels. After "P6", "2550 3300" and
        // "255" on lines of their own, the length is 16 and the pixels start at 17.
        source_.seek(static_cast<std::size_t>(length) + 1);
    }

    void readRow(WritableBytes row) override {
        if (source_.read(row.data(), row.size()) != row.size())
            throw ImageError("the renderer made only part of the image");
    }

private:
    ImageSource source_;
};

} // namespace

PageSize sizeInInches(const PdfPage& page) {
    return withDocument(page.file, [&](QPDF& pdf) { return extentOfPage(pdf, page.index).inches; });
}

std::unique_ptr<ImageReader> renderPage(const PdfPage& page, const LayerStates& layers, PixelFormat format) {
    return withDocument(page.file, [&](QPDF& pdf) -> std::unique_ptr<ImageReader> {
        CommandLine command = rendererFor(page.index, extentOfPage(pdf, page.index));
        // Both temporary files are held until the renderer has finished and its output has been
        // opened. This one is written only if a layer state was applied.
        const TempFile copy(u"underlay", u".pdf");
        const bool copied = applyLayerStates(pdf, layers);
        if (copied)
            saveCopy(pdf, copy.path());

        // The renderer adds the extension itself. The reader keeps the pixels when the file has gone.
        const bool gray = format == PixelFormat::Gray;
        // The extension must be the one that the renderer will add, which depends on `-gray`. Any
        // format other than Gray is rendered in colour.
        const TempFile pixmap(u"underlay", gray ? u".pgm" : u".ppm");
        if (gray)
            command.push_back("-gray");
        // The "--" ends the options, so that a path starting with a dash is not taken for one.
        command.insert(command.end(), {"--", copied ? NativePath(copy.path()).str() : page.file.str(),
                                       NativePath(PathRemoveExtensionW(pixmap.path())).str()});
        const ProcessResult result = runProgram(command, {std::chrono::seconds(limits::kMaxUnderlaySeconds)});
        if (!result.succeeded())
            throw ImageError(result.message);
        return std::make_unique<PixmapReader>(pixmap.path(), format);
    });
}

} // namespace sheetwright::images
