#include "module/platform/engines/interfaces/GrafelInterfaces.h"

namespace sheetwright {

constinit InterfaceTable GrafelNewColorSpaceInterface("GrafelNewColorSpaceInterface", R"(
    NewBaseColorSpace=GrafelNewColorSpaceBaseProcV5 NewUcrBgColorSpace=GrafelNewColorSpaceUcrBgProcV3
    NewCalColorSpace=GrafelNewColorSpaceCalProcV5
    NewSeparationColorSpace=GrafelNewColorSpaceSeparationProcV5
    NewSeparation2ColorSpace=GrafelNewColorSpaceSeparation2ProcV5
    NewSeparation3ColorSpace=GrafelNewColorSpaceSeparation3ProcV4
    NewDeviceNColorSpace=GrafelNewColorSpaceDeviceNProcV5
    NewNChannelColorSpace=GrafelNewColorSpaceNChannelProcV2
    NewIndexedColorSpace=GrafelNewColorSpaceIndexedProcV5)");

constinit InterfaceTable GrafelColorSpaceInterface("GrafelColorSpaceInterface", R"(
    GrafelColorSpace*Proc: GetFamily NumComponents NumColorComponents HasAlpha CloneAlpha GetBaseFamily
    GetProfile=GrafelColorSpace*ProcV2 GetRange GrafelColorSpace*ProcV2: GetBaseCs GetUCR GetBG GetOPM
    ConvertOneColor=GrafelColorSpace*V3 ConvertColors=GrafelColorSpace*V4
    ConvertLocColors=GrafelColorSpace* GrafelColorSpace*Proc: GetDontSwapProfile
    GetNoSameFamilyConversion GetIndexedTable GetIndexedNumEntries=GrafelColorSpace*ProcV2
    GetIndexedNumComps=GrafelColorSpace*ProcV2 GetIndexedEncoding GetAltColors GetInkSolidity
    GetSeparationIsSpotColor GetTintTransform=GrafelColorSpace*ProcV2 GetDeviceNColorant GetCsList
    GetNChannelCsList GetNChannelDef NumProcessComponents NumSpotComponents
    HasFullSetOfProcessComponents WillBehaveAsNChannel GetUniqueID=GrafelColorSpace* ColorSpaceEqual
    FillColorTab GetSubSpaceChannels)");

constinit InterfaceTable GrafelNewColorSpaceListInterface("GrafelNewColorSpaceListInterface", R"(
    Grafel*ProcV2: NewColorSpaceList)");

constinit InterfaceTable GrafelColorSpaceListInterface("GrafelColorSpaceListInterface", R"(
    AddColorSpace=GrafelColorSpaceList*ProcV2 GrafelColorSpaceList*Proc: GetNumColorSpaces
    GetNthColorSpace)");

constinit InterfaceTable GrafelNewColorConvertInfoInterface("GrafelNewColorConvertInfoInterface", R"(
    Grafel*Proc: NewColorConvertInfo)");

constinit InterfaceTable GrafelColorConvertInfoInterface("GrafelColorConvertInfoInterface", R"(
    GrafelColorConvertInfo*Proc: ConvertColors GetConvertData GetSrcColorSpace GetDstColorSpace)");

constinit InterfaceTable GrafelDisplayListInterface("GrafelDisplayListInterface", R"(
    GrafelDisplayList*Proc: PlayDisplayList)");

constinit InterfaceTable GrafelDisplayListPortInterface("GrafelDisplayListPortInterface", R"(
    NewPort=GrafelDisplayListPort*ProcV7 GrafelDisplayListPort*Proc: IsDisplayListPort GetDisplayList
    PlayDisplayList=GrafelDisplayListPort*ProcV3 AddComment GetOptions)");

constinit InterfaceTable GrafelNewImageInterface("GrafelNewImageInterface", R"(
    NewAlloc=GrafelNewImageAllocProcV5 Grafel*ProcV6: NewImage NewImageProducer=Grafel*ProcV2
    NewDDB=GrafelNewImageDDBProc)");

constinit InterfaceTable GrafelImageInterface("GrafelImageInterface", R"(
    GetColorSpace=GrafelImage*V3 GrafelImage*: GetSharedBuffer PeekBaseAddr IsGPUImage IsLost
    GetCPUPixels GetBounds GetBufferSize InitBuffer GetChromaKey GetMatteColor
    GetBitsPerPixel=GrafelImage*V2 GetByteWidth GetBaseColorSpace=GrafelImage*V3 GetDecode GetOPI
    GetEncoding IsVirtual AnalyzeImage HasVectorData UsesLessThan256Colors ColorizeAlphaGrayImage
    GetVirtualImage GetExistingCompressionParams IsJPEGProgressive GetExistingCompressionStream
    InstantiateImage=GrafelImage*V3 Resample=GrafelImage*V3)");

constinit InterfaceTable GrafelNewImageListInterface("GrafelNewImageListInterface", R"(
    Grafel*ProcV3: NewImageList)");

constinit InterfaceTable GrafelImageListInterface("GrafelImageListInterface", R"(
    GrafelImageList*ProcV2: AddImage GetNumImages=GrafelImageList*Proc GetNthImage)");

constinit InterfaceTable GrafelLayerInterface("GrafelLayerInterface", R"(
    GrafelLayer*Proc: GetImage GetImageList GetAlphaImage GetChangedArea)");

} // namespace sheetwright
