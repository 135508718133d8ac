// The interfaces of the font engine.
#pragma once

#include "module/platform/engines/binding/InterfaceTable.h"

namespace sheetwright {

extern InterfaceTable TyphBaseInterface;
extern InterfaceTable TyphCMapInterface;
extern InterfaceTable TyphEncodingInterface;
extern InterfaceTable TyphFontDictInterface;
extern InterfaceTable TyphFontInstanceInterface;
extern InterfaceTable TyphFontSetInterface;
extern InterfaceTable TyphFamilyInterface;
extern InterfaceTable TyphFamilyListInterface;
extern InterfaceTable TyphNewTextInterface;
extern InterfaceTable TyphNewTextListInterface;
extern InterfaceTable TyphNewTextWithCTMListInterface;
extern InterfaceTable TyphTranslatorInterface;
extern InterfaceTable TyphUniPropertiesInterface;

} // namespace sheetwright
