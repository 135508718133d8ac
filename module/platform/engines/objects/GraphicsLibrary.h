// The graphics library's colour spaces and images. A creator gives null when its interface cannot be bound.
#pragma once

#include "module/platform/engines/interfaces/GrafelInterfaces.h"
#include "module/platform/engines/objects/BrikContainerRef.h"

#include <cstdint>
#include <string_view>

namespace sheetwright {

/// An object together with the interface of its kind.
template <InterfaceTable& table>
class GrafelObjectRef {
public:
    GrafelObjectRef() = default;
    explicit GrafelObjectRef(BrikContainerRef object) : object_(std::move(object)) {}
    explicit GrafelObjectRef(BrikContainer* object) : object_(object) {}

    BrikContainer* get() const { return object_.get(); }
    explicit operator bool() const { return get() != nullptr; }

    /// Calls a procedure that takes the object, the address of its result, and the arguments.
    template <class Result, class... Arguments>
    Result query(std::string_view procedure, Arguments... arguments) const {
        Result result{};
        CheckBrikResult(table.callNamed<BrikError*>(procedure, get(), &result, arguments...));
        return result;
    }

private:
    BrikContainerRef object_;
};

using GrafelColorSpace = GrafelObjectRef<GrafelColorSpaceInterface>;
using GrafelColorSpaceList = GrafelObjectRef<GrafelColorSpaceListInterface>;
using GrafelColorConvertInfo = GrafelObjectRef<GrafelColorConvertInfoInterface>;
using GrafelDisplayList = GrafelObjectRef<GrafelDisplayListInterface>;
using GrafelDisplayListPort = GrafelObjectRef<GrafelDisplayListPortInterface>;
using GrafelImage = GrafelObjectRef<GrafelImageInterface>;
using GrafelImageList = GrafelObjectRef<GrafelImageListInterface>;
using GrafelLayer = GrafelObjectRef<GrafelLayerInterface>;

/// Any creator of the five creating interfaces:
/// `CreateGrafelObject<GrafelImageList>(GrafelNewImageListInterface, "NewImageList")`.
template <class Handle, class... Arguments>
Handle CreateGrafelObject(InterfaceTable& creators, std::string_view procedure, Arguments... arguments) {
    return Handle(creators.get() ? creators.produceNamed<BrikContainer*>(procedure, arguments...) : nullptr);
}

enum class GrafelColorFamily : std::uint32_t { Gray, Rgb, Cmyk, Lab };

enum GrafelColorSpaceOptions : std::uint32_t {
    kWithAlpha = 1,
    kPremultiplied = 2,
    kOverprintMode = 4,
    kDontSwapProfile = 8,
    kNoSameFamilyConversion = 16,
};

GrafelColorSpace NewBaseColorSpace(GrafelColorFamily family, std::uint32_t options = 0);
GrafelColorSpace NewCalColorSpace(BrikContainer* profile, std::uint32_t options = 0);
/// Only the overprint mode and the profile option apply.
GrafelColorSpace NewUcrBgColorSpace(BrikContainer* undercolorRemoval, BrikContainer* blackGeneration,
                                    std::uint32_t options = 0);
GrafelColorSpace NewIndexedColorSpace(const GrafelColorSpace& base, const void* palette,
                                      std::uint32_t entryCount, std::uint32_t componentCount,
                                      std::uint32_t flags);

GrafelColorSpaceList GetCsList(const GrafelColorSpace& space);
/// Null unless the space has a list of channels.
GrafelColorSpaceList GetNChannelCsList(const GrafelColorSpace& space);

struct GrafelImageDescription {
    struct Bounds {
        std::int16_t left = 0, top = 0, right = 0, bottom = 0;
    };

    Bounds bounds;
    void* pixels = nullptr; ///< Not copied; they must outlive the image.
    std::int32_t rowBytes = 0;
    GrafelColorFamily family = GrafelColorFamily::Gray;
    bool hasAlpha = false;
    std::uint8_t decode = 0;
    std::int16_t bitsPerComponent = 0;
    std::uint64_t clientValue = 0;
    std::uint32_t paletteSize = 0;
    const void* palette = nullptr;
};

/// In the colour space of `profile`, or without one in that of the family. Null for an unknown family.
GrafelImage BuildGrafelImage(const GrafelImageDescription& description, const GrafelColorSpace& profile,
                             BrikContainer* attachment);

} // namespace sheetwright
