// The conversion settings, which live in the user-interface server.
#pragma once

#include "module/platform/ui/UiObject.h"
#include "runtime/ui/protocol/Setting.h"

#include <string>

namespace sheetwright {

// No value is kept on this side: each getter asks the server anew and converts the answer, so two
// calls may give different results. Code that needs one steady value must hold its own copy. Reads
// go through `get`, apart from `languageFolder`, and writes go through `put`.
class IUiSettings : public UiObject {
public:
    using UiObject::UiObject;

    // The enumerator's number is the member number of the call, so `Setting` has to keep the
    // server's numbering. With no object behind the wrapper this raises a `ComError`; it does not
    // fall back to a default.
    Variant get(Setting setting) const { return invoke(setting, InvokeKind::PropertyGet); }

    /// Takes a truth value, a number, an enumerator or a text.
    template <class T>
    void put(Setting setting, const T& value) const {
        // `UiObject` turns an enumerator into a 32-bit integer on the way. A value of another type
        // must convert to a `Variant` by itself.
        invoke(setting, InvokeKind::PropertyPut, value);
    }

    bool promptForFileName() const { return flag(Setting::PromptForFileName); }
    bool viewResult() const { return flag(Setting::ViewResult); }
    bool jobRecordEnabled() const { return flag(Setting::JobRecordEnabled); }
    std::u16string jobOptionsName() const { return get(Setting::JobOptionsName).toText(); }
    // Called as a method, while its neighbours read properties; going through `get` would send
    // another kind of call.
    std::u16string languageFolder() const { return call(Setting::LanguageFolder).toText(); }

    // The cast accepts whatever number arrives, so a `switch` on the result must cope with a value
    // that has no enumerator.
    LayoutScope layoutScope() const { return LayoutScope{number(Setting::LayoutScope)}; }
    bool omitModelLayout() const { return flag(Setting::OmitModelLayout); }
    /// False sends the model layout through the filter library, as a 3-D annotation.
    bool modelAs2D() const { return flag(Setting::ModelAs2D); }
    LayerSelectionMode layerSelectionMode() const {
        return LayerSelectionMode{number(Setting::LayerSelectionMode)};
    }
    bool createLayers() const { return flag(Setting::CreateLayers); }

    PdfStandard pdfStandard() const { return PdfStandard{number(Setting::PdfStandard)}; }
    bool createLinks() const { return flag(Setting::CreateLinks); }
    bool convertLinks() const { return flag(Setting::ConvertLinks); }
    bool addBookmarks() const { return flag(Setting::AddBookmarks); }
    bool attachSourceFile() const { return flag(Setting::AttachSourceFile); }
    bool includeCustomProperties() const { return flag(Setting::IncludeCustomProperties); }
    bool omitMeasures() const { return flag(Setting::OmitMeasures); }

    int compatibilityLevel() const { return number(Setting::CompatibilityLevel); }
    /// The key's length in bytes.
    int securityLevel() const { return number(Setting::SecurityLevel); }
    bool plainMetadata() const { return flag(Setting::PlainMetadata); }
    bool requireOpenPassword() const { return flag(Setting::RequireOpenPassword); }
    bool requirePermissionsPassword() const { return flag(Setting::RequirePermissionsPassword); }
    // Does not look at `requireOpenPassword`, so a caller that cares must read that flag as well.
    std::u16string openPassword() const { return get(Setting::OpenPassword).toText(); }
    std::u16string permissionsPassword() const { return get(Setting::PermissionsPassword).toText(); }
    bool allowPrinting() const { return flag(Setting::AllowPrinting); }
    // Read on its own, without regard to `allowPrinting`; combining the two is left to the caller.
    bool allowHighQualityPrinting() const { return flag(Setting::AllowHighQualityPrinting); }
    bool allowChanges() const { return flag(Setting::AllowChanges); }
    bool allowCommenting() const { return flag(Setting::AllowCommenting); }
    bool allowFormFilling() const { return flag(Setting::AllowFormFilling); }
    bool allowAssembly() const { return flag(Setting::AllowAssembly); }
    bool allowAccessibility() const { return flag(Setting::AllowAccessibility); }
    bool allowCopying() const { return flag(Setting::AllowCopying); }

private:
    bool flag(Setting setting) const { return get(setting).toBool(); }
    int number(Setting setting) const { return get(setting).toInt(); }
};

} // namespace sheetwright
