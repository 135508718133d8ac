#include "module/platform/engines/interfaces/TinctInterface.h"

namespace sheetwright {

constinit InterfaceTable TinctInterface2("TinctInterface2", R"(
    Tinct_*Proc2: DefaultCallbacks Initialize InitializeEx Terminate GetOption SetOption
    SetPathToDirectCallExternalCMM GetDirectExternalCMMPath PurgeCaches BuildDatabase
    SetBuildDatabaseUserPrefs MakeProfileList ReferenceProfileList UnReferenceProfileList
    ProfileListCount ProfileListItemDescription ProfileListItemCode ProfileFromDescription
    ProfileFromCode OutputToInputCode EngineCount EngineInfo SetEngine ProfilesMatch QueryProfile
    MonitorProfile MainMonitorProfile MakeBufferProfile MakeRAMProfile ValidateProfileHeader
    MakeROMProfile ReferenceProfile UnReferenceProfile ProfileSize ProfileData ProfileInputCapable
    ProfileOutputCapable ProfileColorSpace ProfileIntent SetProfileIntent ProfileDescription
    ProfilesEqual ProfileFileName ProfileCopyright ProfileHeader ProfileTagInfo ProfileCopyData
    SetProfileTag MakeString ReferenceString UnReferenceString StringASCII StringUnicode
    MakeColorTransform MakeGamutTest ReferenceTransform UnReferenceTransform LoadTransform
    UnloadTransform TransformColorSpaces TransformComponents ApplyTransform ApplyGeneral
    ApplyTransformTS ApplyGeneralTS ConcatTransforms MergeTransforms OptimizeTransform MakeCompressXYZ
    MakeExtractChannel MakeSubsetChannels MakeSpotMixerXYZ MakeAlphaMixerXYZ MakeCheckerMixerXYZ
    MakeNOPTransform MakeTableTransform MakeHDRTransform MakeCalRGB ExtractCalRGB MakeSimpleRGB
    ExtractSimpleRGB MakeCalGray ExtractCalGray MakeCalBlack ExtractCalBlack MakeCalLab ExtractCalLab
    MakeCalCMYK MakeCallbackCMYK MakeCalCSA ExtractCSA ExtractCRD MakeSettings ReferenceSettings
    UnReferenceSettings GetSettingsProfile SetSettingsProfile GetSettingsString SetSettingsString
    GetSettingsUnsigned32 SetSettingsUnsigned32 LoadSettings SaveSettings MakePresetList
    ReferencePresetList UnReferencePresetList PresetListCount PresetListItemFile PresetFileToName
    PresetDirectory GetTinctGlobals MakeNullWhiteXYZ MakeTintMixerXYZ ProfilesEquivalent
    SetProfileHeader StringLocalized FindDirectory QueryTransform ProfileID ProfileFromID
    RestrictJPEG2000 RestrictV2Profile ProfileFromJPXLabParams MakeDPX ProfileColorants Tinct_*Proc:
    RegisterApplication UnRegisterApplication GetCentralConfigState SetColorWorkflow GetColorWorkflow
    ApplicationCount GetApplications Tinct_*Proc2: MakeCDMP ProfileOverRange MakeLinearRGB
    MakePrinterProfileList=Tinct_*Proc ExtractGamma Tinct_*Proc: FindDirectoryU LoadSettingsU
    SaveSettingsU PresetListItemFileAndNameU GetColorWorkflowU SetColorWorkflowU MonitorProfileN
    MakeStringUTF8 MakeStringUTF16 StringUTF8 StringUTF16 MakeDeviceLinkFromLUT
    MakeDeviceLinkFromLUTBuffer)");

} // namespace sheetwright
