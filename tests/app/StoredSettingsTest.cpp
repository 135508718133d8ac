/*
 * Stores layer sets in a drawing's database and reads them back, directly and through a conversion
 * that picks one by name. The fixture opens one drawing, and both tests work on its database:
 * StoreSettings fills a dictionary there, LoadStoredSettings reads it, and the PDF command uses it
 * for the layers of the file.
 */
#include "app/Runtime.h"
#include "module/conversion/settings/SettingsStore.h"
#include "module/platform/folium/FoliumSession.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/objects/AcDbDictionary.h"
#include "runtime/cad/database/objects/AcDbXrecord.h"
#include "tests/support/Convert.h"

#include <gmock/gmock.h>

namespace sheetwright::test {
namespace {

using Sets = std::vector<StoredSettingsRecord>;

// The é and the line break must survive storing. "Walls" sits below "Built" and is shown as
// "Masonry".
const StoredSettingsRecord kShell{
    u"Shell",
    LayerSettings{{u"0", u"Base (é)\r\n", true}, {u"Built", u"Built", false, {{u"Walls", u"Masonry", 1}}}}};

// The order of the members matters: the runtime's options use the folder, and the database comes
// from a drawing opened by that runtime.
class StoredSettings : public testing::Test {
protected:
    StoredSettings() { EXPECT_TRUE(OpenFoliumSession()); }

    // Dereferences the entry unchecked, so a set must have been stored before the call.
    AcDbDictionary& dictionary() {
        return *objectOf<AcDbDictionary>(
            dictionaryEntry(database.namedObjectsDictionaryId(), u"Tavenor - Sheetwright"));
    }

    const ScratchFolder folder;
    // Asks for "shell" where the stored set is named "Shell", so the conversion has to find it
    // regardless of case.
    const Runtime runtime{{.output = folder / "a.pdf", .layerSet = "shell"}};
    AcDbDatabase& database =
        *runtime.openDrawing(folder.write("plan.dxf", Drawing{}.layer("Walls").layer("Doors").dxf()))
             .database();
};

} // namespace

TEST_F(StoredSettings, ComeBackAsTheyWereStoredAndReplaceTheOthers) {
    EXPECT_FALSE(LoadStoredSettings(database));
    StoreSettings(database, {{u"Old", LayerSettings()}});
    StoreSettings(database, {kShell});
    EXPECT_EQ(LoadStoredSettings(database), Sets{kShell});
}

TEST_F(StoredSettings, AConversionUsesASetAndKeepsOneThatItCannotRead) {
    StoreSettings(database, {kShell});
    auto damaged = std::make_unique<AcDbXrecord>();
    damaged->setFromRbChain({{AcDb::kDxfText, u"%PLSCL-2.0 from a later version"}});
    const AcDbObjectId damagedId = dictionary().setAt(u"Damaged", std::move(damaged));

    ASSERT_EQ(runCommandLine(u"PDF"), CommandOutcome::Succeeded);

    EXPECT_THAT(Pdf(folder / "a.pdf").layers(),
                testing::ElementsAre(testing::StartsWith("Base (é)"), "Built", "Masonry"));
    // The same id shows that the entry was left in place, not removed and written anew.
    EXPECT_EQ(dictionary().getAt(u"Damaged"), damagedId);
    // A set that cannot be read is still listed, by name and without settings. The extra
    // parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(LoadStoredSettings(database), (Sets{{u"Damaged", std::nullopt}, kShell}));
}

} // namespace sheetwright::test
