// The interfaces of the graphics library.
#pragma once

#include "module/platform/engines/binding/InterfaceTable.h"

namespace sheetwright {

extern InterfaceTable GrafelNewColorSpaceInterface;
extern InterfaceTable GrafelColorSpaceInterface;
extern InterfaceTable GrafelNewColorSpaceListInterface;
extern InterfaceTable GrafelColorSpaceListInterface;
extern InterfaceTable GrafelNewColorConvertInfoInterface;
extern InterfaceTable GrafelColorConvertInfoInterface;
extern InterfaceTable GrafelDisplayListInterface;
extern InterfaceTable GrafelDisplayListPortInterface;
extern InterfaceTable GrafelNewImageInterface;
extern InterfaceTable GrafelImageInterface;
extern InterfaceTable GrafelNewImageListInterface;
extern InterfaceTable GrafelImageListInterface;
extern InterfaceTable GrafelLayerInterface;

} // namespace sheetwright
