/*
 * Sends a client's choices through the settings into the document, saves it and reads the
 * encryption back with qpdf. ApplySecuritySettings has to come before ConfigureDocumentSecurity,
 * which sees only the settings.
 */
#include "module/conversion/document/Security.h"

#include "module/platform/ui/IUiSecuritySettings.h"
#include "module/platform/ui/WTavenorPlotscribeX.h"
#include "runtime/ui/Server.h"
#include "tests/support/FoliumFixture.h"

#include <qpdf/QPDF.hh>

namespace sheetwright::test {

namespace {

/// Wants a long key and password, and allows only low-resolution printing, commenting and copying.
class Client : public ComObject<IUiSecuritySettings> {
public:
    KeyLength keyLength() override { return keyLength_; }
    void setKeyLength(KeyLength length) override { keyLength_ = length; }
    bool requireOpenPassword() override { return true; }
    // Longer than the 32 bytes that this kind of encryption uses, so the saved file opens with 32
    // of them.
    std::u16string openPassword() override { return std::u16string(40, u'x'); }
    bool requirePermissionsPassword() override { return false; }
    // Returned although no such password is required, so that the test can show that it does not
    // open the file.
    std::u16string permissionsPassword() override { return u"not required"; }
    Printing printing() override { return Printing::LowResolution; }
    std::int32_t allowedChanges() override { return kCommenting; }
    bool allowCopying() override { return true; }
    bool allowAccessibility() override { return false; }
    bool plainMetadata() override { return false; }

private:
    KeyLength keyLength_ = KeyLength::Bits128;
};

class SecurityTest : public FoliumFixture {
protected:
    const ui::Server server{};
    const WTavenorPlotscribeX connection;
    // Refers to an object reached through the connection, so it must be declared after it.
    const IUiSettings& settings = connection.settings();
};

TEST_F(SecurityTest, TheCompatibilityLevelDecidesWhatAClientsChoicesBecome) {
    // The client is the same in each case, so only the level causes the differences. Level 10
    // gives the same result as level 5.
    const struct {
        int level;
        int revision;
        std::uint32_t denied;
        bool aes;
    } cases[] = {{4, 2, 8 | 16, false},
                 {5, 3, 8 | 256 | 512 | 1024 | 2048, false},
                 {6, 4, 8 | 256 | 512 | 1024 | 2048, false},
                 {9, 4, 8 | 256 | 512 | 1024 | 2048, true},
                 {10, 3, 8 | 256 | 512 | 1024 | 2048, false}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.level);
        settings.put(Setting::CompatibilityLevel, expected.level);
        // A new client for each level, so that a key length set on one does not reach the next.
        ApplySecuritySettings(settings, makeComObject<Client>().get());
        ConfigureDocumentSecurity(document, settings);

        const Pdf pdf = save(folium::SaveFormat::Compact, std::string(32, 'x'));
        int revision = 0;
        int permissions = 0;
        ASSERT_TRUE(pdf.document().isEncrypted(revision, permissions));
        EXPECT_EQ(revision, expected.revision);
        // The file stores what is granted, so the bits are inverted. The lowest two are always
        // zero in the file and would turn up as denied: 27 becomes 8 | 16 = 24 without them.
        EXPECT_EQ(~static_cast<std::uint32_t>(permissions) & ~3U, expected.denied);
        EXPECT_EQ(pdf.bytes().find("/AESV2") != std::string::npos, expected.aes);
        // Revision 4 names its method in a crypt filter, so without AES the filter has to say V2.
        EXPECT_EQ(pdf.bytes().find("/CFM /V2") != std::string::npos, expected.revision == 4 && !expected.aes);
        EXPECT_ANY_THROW(Pdf(pdf.path(), "not required"));
        EXPECT_TRUE(pdf.isSound());
    }
}

TEST_F(SecurityTest, ARequiredButEmptyPasswordEncryptsNothing) {
    settings.put(Setting::RequireOpenPassword, true);
    // No password was put into the settings, and the requirement alone must neither encrypt the
    // file nor stop the save.
    ConfigureDocumentSecurity(document, settings);
    EXPECT_FALSE(save().document().isEncrypted());
}

} // namespace

} // namespace sheetwright::test
