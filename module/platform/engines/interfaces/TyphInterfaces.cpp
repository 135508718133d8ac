#include "module/platform/engines/interfaces/TyphInterfaces.h"

namespace sheetwright {

constinit InterfaceTable TyphBaseInterface("TyphBaseInterface", R"(
    TyphBase*Proc: AddRef Release)");

constinit InterfaceTable TyphCMapInterface("TyphCMapInterface", R"(
    TyphCMap*Proc: NewCMap NewCMapWithParent StreamCMap GetWritingDirection GetName GetROS)");

constinit InterfaceTable TyphEncodingInterface("TyphEncodingInterface", R"(
    TyphEncoding*Proc: NewFromPreDefEncoding NewFromTyphCMap NewFromGlyphNames NewFromCodePage
    NewFromcmap NewEncodingInstance GetWhichPreDefined GetNthName UseGlyphNamesWithTrueType
    GetSFNTEncoding GetCMap UseCMapWithTrueType GetCodePage GetCharacterBoundaries
    ResolveGlyphNamesWithPostTable)");

constinit InterfaceTable TyphFontDictInterface("TyphFontDictInterface", R"(
    Type3FontInfoNewBBoxMatrix=Typh*ProcV2 Typh*Proc: Type3FontInfoNew Type3FontInfoSetFontMatrix
    Type3FontInfoSetFontBBox Type3FontInfoSetFlags Type3FontInfoAddGlyph Type3FontInfoGetFontMatrix
    Type3FontInfoGetNthGlyphInfo=Typh* SVGFontInfoNew SVGFontInfoSetUnitsPerEm SVGFontInfoAddGlyph
    SVGFontInfoAddKern CSSPreferencesNew CSSPreferencesAddGenericFontFamily
    CSSPreferencesAddLastDitchFont CSSFontPropertiesNew CSSFontPropertiesAddFontFamilyName
    CSSFontPropertiesAddFontFamily CSSFontPropertiesAddFontStyle CSSFontPropertiesAddFontVariant
    CSSFontPropertiesAddFontWeight CSSFontPropertiesAddFontWeightNumber CSSFontPropertiesAddFontStretch
    CSSFontPropertiesAddFontSize CSSFontPropertiesAddFontSizeInPoints
    CSSFontPropertiesGetNumFontFamilyValues CSSFontPropertiesGetNthFontFamilyValue
    CSSFontPropertiesGetNumFontStyles CSSFontPropertiesGetNthFontStyle
    CSSFontPropertiesGetNumFontVariants CSSFontPropertiesGetNthFontVariant
    CSSFontPropertiesGetNumFontWeightNumbers CSSFontPropertiesGetNthFontWeightNumber
    CSSFontPropertiesGetNumFontStretchValues CSSFontPropertiesGetNthFontStretchValue
    CSSFontDescriptionNew CSSFontDescriptionAdd CSSFontDescriptionSetHasSourceURL
    CSSFontDescriptionAddSourceLocal CSSFontDescriptionAddFont CSSFontDescriptionsNew
    CSSFontDescriptionsAdd CSSFontDescriptionsGetNumFontDescriptions
    CSSFontDescriptionsGetNthFontDescription=*Proc FallbackFontSetNewCSS_
    FallbackFontSetGetNextFontPartition_ FallbackFontSetNewCSS FallbackFontSetGetNextFontPartition
    FallbackFontSetFindFont ComponentFontsNew ComponentFontsAdd FontValuesNew FontValuesSetFontName
    FontValuesSetWritingScript FontValuesSetFontDesc FontValuesSetWasEmbedded
    FontValuesSetSubstituteData FontValuesSetWinLOGFONT FontValuesSetCSSFontProperties
    NewFont=TyphFontDict*ProcV2 TyphFontDict*Proc: NewSizedStreamFont NewFauxFont NewSyntheticFont
    NewCompositeFont NewType3Font NewSVGFont NewCopiedFont NewSubstituteFont=TyphFontDict*ProcV2
    GetNumValidGlyphIDRanges GetNthValidGlyphIDRange StreamFont GetShadowFont GetFontStatus SetValue
    GetValue IsKeyDefined UndefineKey GetFontName GetFamilyName GetStyleName GetFullName GetWinMenuName
    GetPlatformMenuName GetMovieFontDesc GetBoldTogglePSName GetItalicTogglePSName GetFontTechnology
    GetFontType IsCFF IsSupplementFont IsOpenTypeOrTrueType HasOutlines WasEmbedded
    IsFontreelDesktopFont GetFontreelDesktopIdentifierString GetStylisticSetName GetSubstituteData
    GetPermissions GetEmbeddingBitfield GetCopyrightString GetTrademarkString GetLicenseDescription
    GetLicenseInfoURL GetVersion GetVersionString GetFontID GetVendorID GetWritingScript GetNumCodePages
    GetNthCodePage GetROS GetNumGlyphs GetNotdefGlyphID GetNumGlyphNames GetNthGlyphName
    UsesStandardEncoding GetNthDefaultT1EncGlyphName GetNthPlatformT1EncGlyphName GetNumAvailablecmaps
    GetNthAvailablecmap GetCMapFromFONDName GetCharSetVariant GetUnitsPerEm GetHorizontalMetrics
    GetVLXHorizontalMetrics GetPlatformHorizontalMetrics GetUnderlineInfo GetIdeoUnderlineInfo
    GetIdeoEmBBox GetICFBox GetFontBBox GetQZFBaselineShift HasWidthsOnly HasPropRoman
    CJKHasPropHorizMetrics CJKHasPropVertMetrics GetWeightClass GetWidthClass GetAngleClass
    GetItalicAngle GetStyle GetCSSFontProperties GetType3FontInfo GetFontDesc GetSyntheticStyle
    GetNumQZFComponents GetNthQZFComponent GetNthQZFMatrix GetNthQZFEncoding GetQZFRLBL GetQZFCFMA
    BuildQZFV GetQZFVMajor GetQZFVMinor GetNumQZFVComponents GetNthQZFVType GetNthQZFVName
    GetNthQZFVVersionString GetUnicodeCMapNameAsQZFComponent GetNumDesignAxes GetNthDesignAxesName
    GetNumInstalledMMInstances GetInstalledMMInstanceDVs GetNthInstalledMMInstanceName
    GetDesignAxesLimits GetDefaultDesignVector IsOSFont GetWinLOGFONT GetNumPaths GetNthPath
    GetNumAvailableBitmapSizes GetAvailableBitmapSizes TyphGlyphIDIsCFFGlyphID TyphGlyphIDToCFFGlyphID
    CFFGlyphIDToTyphGlyphID GetComponentIndexAndGlyphID GetQZFGlyphID IsProcessFeaturesCompatible
    GetNumLanguageSystems GetNthLanguageSystem HasFeature GetNumFeatures GetNthFeature GetNumAlternates
    GetGlyphClassValues GetNumFeatureResults GetNthFeatureResult IsScriptPresent IsFeaturePresent
    EnumerateUVS StreamForPDF StreamOTForPDF StreamOptimizedTTForPDF StreamForMovie StreamForLayout
    WrapPlainCFFinOT StreamForWeb Typh*Proc: FontValuesSetFamilyName FontValuesSetStyleName
    FontValuesSetFullName)");

constinit InterfaceTable TyphFontInstanceInterface("TyphFontInstanceInterface", R"(
    NewFontInstance=TyphFontInstance*ProcV3 TyphFontInstance*Proc: GetFont GetMatrix GetWritingDirection
    GetEncoding GetDesignVector TyphFontInstance*ProcV2: GetGlyphID GetNumGlyphIDs GetGlyphIDs
    TyphFontInstance*Proc: GetWidth GetWidths GetXPSVerticalGlyphMetrics GetBBox GetBaselineDeltas
    ApplyFeatures=TyphFontInstance*ProcV2 ProcessFeatures GetRasterWarningInfo)");

constinit InterfaceTable TyphFontSetInterface("TyphFontSetInterface", R"(
    NewProc=TyphFontSet* NewProcLink=TyphFontSet* TyphFontSet*Proc: HasSystemFontSet
    AddSystemFontSet=TyphFontSetAddSystemProc AddDirectories AddFont AddCMap RemoveFont FindFontSimple
    FindFont FindFontByID MovieFontLookup MovieDeviceFontLookup FindPSNamePlat FindPSNameUni FindNames
    FindCMap FindScript FindCMapFromFontName GetNumAvailableCMaps GetNthAvailableCMap MemberTest Sync)");

constinit InterfaceTable TyphFamilyInterface("TyphFamilyInterface", R"(
    TyphFamily*Proc: GetNumFonts GetNthFont)");

constinit InterfaceTable TyphFamilyListInterface("TyphFamilyListInterface", R"(
    TyphFamilyList*Proc: NewList SameBucket GetNumFamilies=TyphFamilyListGetNumFamsProc FindFamilyIndex
    GetNthFamily)");

constinit InterfaceTable TyphNewTextInterface("TyphNewTextInterface", R"(
    Typh*ProcV3: NewText NewCPText=TyphNewTextCPProcV2 NewFontInstText=TyphNewTextFontInstanceProcV3
    NewFontInstCPText=TyphNewTextFontInstanceCPProcV2)");

constinit InterfaceTable TyphNewTextListInterface("TyphNewTextListInterface", R"(
    Typh*Proc: NewTextList NewEmptyTextList=TyphNewTextListEmptyProc)");

constinit InterfaceTable TyphNewTextWithCTMListInterface("TyphNewTextWithCTMListInterface", R"(
    NewTextList=TyphNewTextWithCTMListProcV2 NewEmptyTextList=TyphNewTextWithCTMListEmptyProc)");

constinit InterfaceTable TyphTranslatorInterface("TyphTranslatorInterface", R"(
    TyphTranslator*Proc: NewTranslator GetEncoding GetFont TranslateEncoding TranslateGlyphID)");

constinit InterfaceTable TyphUniPropertiesInterface("TyphUniPropertiesInterface", R"(
    TyphUniProperties*Proc: GetGeneralProperty GetBidirectionalProperty GetCombiningClassProperty
    GetIsMirroredProperty GetMirrorProperty GetUppercaseProperty GetLowercaseProperty
    GetTitlecaseProperty GetFoldcaseProperty GetDisplayableProperty GetTranscodingHintProperty
    GetEastAsianWidthProperty)");

} // namespace sheetwright
