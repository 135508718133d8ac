#include "module/conversion/document/Security.h"

#include "module/platform/folium/FoliumFrame.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/platform/ui/IUiSecuritySettings.h"
#include "module/platform/ui/IUiSettings.h"

namespace sheetwright {

namespace {

constexpr std::size_t kLongestPassword = 32; // all that the standard security handler reads

// The compatibility levels at which the handler changes.
constexpr int kFirstLevelWithLongKeys = 5;
constexpr int kLevelWithCryptFilters = 6;
constexpr int kLastKnownLevel = 9;

std::u16string openPasswordOf(const IUiSettings& settings) {
    return settings.requireOpenPassword() ? settings.openPassword() : std::u16string();
}

std::u16string permissionsPasswordOf(const IUiSettings& settings) {
    return settings.requirePermissionsPassword() ? settings.permissionsPassword() : std::u16string();
}

// Nothing for an empty password.
std::optional<std::string> translatePasswordText(std::u16string_view password) {
    if (password.empty())
        return std::nullopt;
    const std::optional<std::string> bytes = DocTree.encodePassword(password);
    if (!bytes)
        RaiseFoliumError("a password holds a character that PDF cannot encode; use Western European ones");
    return bytes->substr(0, kLongestPassword);
}

std::uint32_t permissionWord(const IUiSettings& settings) {
    using enum folium::Permission;
    std::uint32_t word = 0xFFFFFFFF;
    const auto grant = [&word](folium::Permission permission, bool allowed) {
        if (!allowed)
            word &= ~static_cast<std::uint32_t>(permission);
    };
    const bool fullPrinting = settings.allowPrinting() && settings.allowHighQualityPrinting();

    grant(Change, settings.allowChanges());
    grant(Annotate, settings.allowCommenting());
    if (settings.securityLevel() <= kKeyLength40Bit) {
        // A short key has no finer permissions, so denying a part denies the whole.
        const bool extracting = settings.allowCopying() && settings.allowAccessibility();
        grant(Print, fullPrinting);
        grant(Copy, extracting);
        grant(Accessibility, extracting);
    } else {
        grant(Print, settings.allowPrinting());
        grant(HighQualityPrint, fullPrinting);
        grant(Copy, settings.allowCopying());
        grant(Accessibility, settings.allowAccessibility());
        grant(FillForms, settings.allowFormFilling());
        grant(Assemble, settings.allowAssembly());
    }
    return word;
}

void chooseHandlerVariant(folium::StandardSecurityRecord& record, const IUiSettings& settings) {
    const int level = settings.compatibilityLevel();
    if (level == kFirstLevelWithLongKeys) {
        record.revision = folium::SecurityRevision::Three;
    } else if (level >= kLevelWithCryptFilters && level <= kLastKnownLevel) {
        record.revision = folium::SecurityRevision::Four;
        record.cipher = level == kLevelWithCryptFilters ? folium::Cipher::Rc4 : folium::Cipher::Aes;
        record.encryptMetadata = !settings.plainMetadata();
    }
}

void copyKeyLength(const IUiSettings& settings, IUiSecuritySettings& client) {
    using enum IUiSecuritySettings::KeyLength;
    if (settings.compatibilityLevel() < kFirstLevelWithLongKeys)
        client.setKeyLength(Bits40);
    if (const auto length = client.keyLength(); length == Bits40 || length == Bits128)
        settings.put(Setting::SecurityLevel, length == Bits40 ? kKeyLength40Bit : kKeyLength128Bit);
}

void copyPrinting(const IUiSettings& settings, IUiSecuritySettings& client) {
    using enum IUiSecuritySettings::Printing;
    auto printing = client.printing();
    if (printing != None && client.keyLength() == IUiSecuritySettings::KeyLength::Bits40)
        printing = FullQuality;
    if (printing == None || printing == LowResolution || printing == FullQuality) {
        settings.put(Setting::AllowPrinting, printing != None);
        settings.put(Setting::AllowHighQualityPrinting, printing == FullQuality);
    }
}

void copyAllowedChanges(const IUiSettings& settings, std::int32_t changes) {
    settings.put(Setting::AllowChanges, (changes & IUiSecuritySettings::kChanges) != 0);
    settings.put(Setting::AllowCommenting, (changes & IUiSecuritySettings::kCommenting) != 0);
    settings.put(Setting::AllowFormFilling, (changes & IUiSecuritySettings::kFormFilling) != 0);
    settings.put(Setting::AllowAssembly, (changes & IUiSecuritySettings::kAssembly) != 0);
}

} // namespace

bool IsSecurityWanted(const IUiSettings& settings) {
    return !openPasswordOf(settings).empty() || !permissionsPasswordOf(settings).empty();
}

void ConfigureDocumentSecurity(folium::Document* document, const IUiSettings& settings) {
    if (!IsSecurityWanted(settings))
        return;
    folium::StandardSecurityRecord record{.openPassword = translatePasswordText(openPasswordOf(settings)),
                                          .permissionsPassword =
                                              translatePasswordText(permissionsPasswordOf(settings)),
                                          .permissions = permissionWord(settings),
                                          .keyLength = settings.securityLevel()};
    chooseHandlerVariant(record, settings);
    DocTree.setSecurityRecord(document, record);
}

void ApplySecuritySettings(const IUiSettings& settings, IUiSecuritySettings* client) {
    if (!settings || !client)
        return;
    copyKeyLength(settings, *client);
    settings.put(Setting::RequireOpenPassword, client->requireOpenPassword());
    settings.put(Setting::OpenPassword, client->openPassword());
    settings.put(Setting::RequirePermissionsPassword, client->requirePermissionsPassword());
    settings.put(Setting::PermissionsPassword, client->permissionsPassword());
    copyPrinting(settings, *client);
    copyAllowedChanges(settings, client->allowedChanges());
    settings.put(Setting::AllowAccessibility, client->allowAccessibility());
    settings.put(Setting::AllowCopying, client->allowCopying());
    settings.put(Setting::PlainMetadata, client->plainMetadata());
    settings.put(Setting::Property75, client->property75());
    settings.put(Setting::Property82, client->property82());
    settings.put(Setting::Property83, client->property83());
}

} // namespace sheetwright
