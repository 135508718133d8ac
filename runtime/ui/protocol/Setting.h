// The conversion settings that the user-interface server holds, by their dispatch identifiers.
#pragma once

namespace sheetwright {

enum class PdfStandard { None = 0, PdfA1 = 1, PdfE1 = 2 };
enum class LayoutScope { Dialog = 0, All = 1, Current = 2 };
enum class LayerSelectionMode { Dialog = 0, All = 1, None = 2 };

/// Those known only by number are written for other clients of the server; no conversion reads them.
enum class Setting {
    PromptForFileName = 4,
    ViewResult = 7,
    Property12 = 12,
    ConvertLinks = 15,
    CreateLinks = 16,
    JobOptionsName = 18,
    AllowPrinting = 28,
    AllowHighQualityPrinting = 29,
    AllowChanges = 30,
    AllowCommenting = 31,
    AllowFormFilling = 32,
    AllowAssembly = 33,
    AllowAccessibility = 34,
    AllowCopying = 35,
    SecurityLevel = 36,
    RequireOpenPassword = 37,
    RequirePermissionsPassword = 38,
    OpenPassword = 39,
    PermissionsPassword = 40,
    AddBookmarks = 42,
    AttachSourceFile = 47,
    CreateLayers = 56,
    IncludeCustomProperties = 57,
    PlainMetadata = 59,
    CompatibilityLevel = 60,
    LayerSelectionMode = 62,
    LayoutScope = 63,
    Property73 = 73,
    Property75 = 75,
    Property82 = 82,
    Property83 = 83,
    PdfStandard = 105,
    OmitMeasures = 112,
    LanguageFolder = 116,
    ModelAs2D = 123,
    OmitModelLayout = 127,
    JobRecordEnabled = 135,
};

/// The level that gives AES encryption.
constexpr int kCurrentCompatibilityLevel = 7;

/// The values of `Setting::SecurityLevel`, which is the key's length in bytes.
constexpr int kKeyLength40Bit = 5;
constexpr int kKeyLength128Bit = 16;

} // namespace sheetwright
