#include "module/platform/engines/objects/GraphicsLibrary.h"

#include "module/platform/engines/BrikMemory.h"

#include <utility>

namespace sheetwright {
namespace {

template <class... Arguments>
GrafelColorSpace newColorSpace(std::string_view procedure, Arguments... arguments) {
    return CreateGrafelObject<GrafelColorSpace>(GrafelNewColorSpaceInterface, procedure, arguments...);
}

} // namespace

GrafelColorSpace NewBaseColorSpace(GrafelColorFamily family, std::uint32_t options) {
    return newColorSpace("NewBaseColorSpace", family, options);
}

GrafelColorSpace NewCalColorSpace(BrikContainer* profile, std::uint32_t options) {
    return newColorSpace("NewCalColorSpace", profile, options);
}

GrafelColorSpace NewUcrBgColorSpace(BrikContainer* undercolorRemoval, BrikContainer* blackGeneration,
                                    std::uint32_t options) {
    return newColorSpace("NewUcrBgColorSpace", undercolorRemoval, blackGeneration,
                         options & (kOverprintMode | kDontSwapProfile));
}

GrafelColorSpace NewIndexedColorSpace(const GrafelColorSpace& base, const void* palette,
                                      std::uint32_t entryCount, std::uint32_t componentCount,
                                      std::uint32_t flags) {
    return newColorSpace("NewIndexedColorSpace", base.get(), palette, entryCount, componentCount, flags);
}

GrafelColorSpaceList GetCsList(const GrafelColorSpace& space) {
    return GrafelColorSpaceList(space.query<BrikContainer*>("GetCsList"));
}

GrafelColorSpaceList GetNChannelCsList(const GrafelColorSpace& space) {
    return GrafelColorSpaceList(space.query<BrikContainer*>("GetNChannelCsList"));
}

GrafelImage BuildGrafelImage(const GrafelImageDescription& image, const GrafelColorSpace& profile,
                             BrikContainer* attachment) {
    if (image.family > GrafelColorFamily::Lab)
        return {};
    const std::uint32_t options = image.hasAlpha ? +kWithAlpha : 0;
    GrafelColorSpace space =
        profile ? NewCalColorSpace(profile.get(), options) : NewBaseColorSpace(image.family, options);

    // With a palette it is the palette that is decoded, not the pixels.
    std::uint32_t decode = image.decode;
    if (image.palette) {
        const std::uint32_t components = image.family == GrafelColorFamily::Gray ? 1 : 4;
        space = NewIndexedColorSpace(space, image.palette, image.paletteSize, components,
                                     std::exchange(decode, 0));
    }
    const SharedBuffer pixels = NewSharedBuffer(0, image.pixels);
    return CreateGrafelObject<GrafelImage>(GrafelNewImageInterface, "NewImage", space.get(), &image.bounds,
                                           image.bitsPerComponent, pixels.buffer.get(), image.rowBytes,
                                           decode, image.clientValue, nullptr, attachment, nullptr);
}

} // namespace sheetwright
