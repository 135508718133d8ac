#include "app/Runtime.h"
#include "module/host/automation/ITvnrAcadPlotscribe20140.h"
#include "module/platform/CRegistry.h"
#include "module/platform/ui/IConversionProgress.h"
#include "module/platform/ui/IUiSecuritySettings.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/RegistryKeys.h"
#include "runtime/system/com/ClassTable.h"
#include "runtime/system/files/Folders.h"
#include "runtime/system/files/Path.h"
#include "runtime/ui/protocol/Records.h"
#include "tests/support/Convert.h"

#include <gmock/gmock.h>
#include <qpdf/QPDF.hh>

namespace sheetwright::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::u16string>;

class Progress : public ComObject<IConversionProgress> {
public:
    Progress(HResult result, int callsBeforeCancel)
        : result_(result), callsBeforeCancel_(callsBeforeCancel) {}

    HResult Report(std::int32_t, float, std::int32_t, bool& goOn) override {
        goOn = calls++ < callsBeforeCancel_;
        return result_;
    }

    int calls = 0;

private:
    HResult result_;
    int callsBeforeCancel_;
};

class OpenPassword : public ComObject<IUiSecuritySettings> {
    KeyLength keyLength() override { return KeyLength::Bits128; }
    void setKeyLength(KeyLength) override {}
    bool requireOpenPassword() override { return true; }
    std::u16string openPassword() override { return u"secret"; }
    bool requirePermissionsPassword() override { return false; }
    std::u16string permissionsPassword() override { return {}; }
    Printing printing() override { return Printing::FullQuality; }
    std::int32_t allowedChanges() override { return 0; }
    bool allowCopying() override { return true; }
    bool allowAccessibility() override { return true; }
    bool plainMetadata() override { return false; }
};

struct Call {
    std::int32_t flags = kConvertAllLayouts;
    Variant layouts;
    Variant layers;
    Variant security;
    Variant progress;
    Variant log;
};

class CreatePdf : public testing::Test {
protected:
    CreatePdf() {
        const Drawing drawing = Drawing{}
                                    .layer("Walls")
                                    .add(circle({0, 0}, 5).on("Walls"))
                                    .layout("Sheet", {circle({50, 50}, 5)});
        runtime.openDrawing(folder.write("plan.dxf", drawing.dxf())).sendCommand(u"PDFEL _r");
        converter = CoCreateInstance(kPlotscribeClassId).query<ITvnrAcadPlotscribe20140>();
    }

    /// Late-bound, as a script would call it.
    int createPdf(const Call& call, const std::string& name = "a.pdf") {
        const Variant arguments[] = {
            name.empty() ? u"" : widePath(outputs / name),  call.security, call.layers,
            std::vector<Variant>{call.flags, call.layouts}, call.log,      call.progress};
        return converter
            ->Invoke(converter->GetIDsOfNames(u"CreatePDF"), InvokeKind::Method, DispatchArguments(arguments))
            .toInt();
    }

    Pdf result(const std::string& password = {}) const { return Pdf(outputs / "a.pdf", password); }

    const ScratchFolder folder;
    const ScratchFolder outputs;
    const Runtime runtime{{.jobLog = folder / "jobs"}};
    ComPtr<ITvnrAcadPlotscribe20140> converter;
};

} // namespace

TEST_F(CreatePdf, TellsHowManyOfTheLayoutsExist) {
    EXPECT_EQ(createPdf({.layouts = Names{u"Nope"}}), -15);
    EXPECT_THAT(outputs.list(), IsEmpty());
    EXPECT_EQ(createPdf({.layouts = Names{u"Nope", u"Sheet"}}), 2);
    EXPECT_EQ(result().pageCount(), 1);
    EXPECT_EQ(createPdf({}), 0);
    EXPECT_EQ(result().pageCount(), 2);
}

TEST_F(CreatePdf, ObeysItsFlagsTitlesAndLayerSettings) {
    createPdf({.flags = kAddBookmarks | kConvertAllLayers,
               .layouts = std::vector<LayoutRecord>{{u"Model", u"Ground floor"}},
               .layers = LayerSettings{{u"Walls", u"Masonry"}}});
    EXPECT_THAT(result().layers(), ElementsAre("Masonry"));
    EXPECT_EQ(result().catalog().getKey("/Outlines").getKey("/First").getKey("/Title").getUTF8Value(),
              "Ground floor");

    createPdf({.flags = kConvertAllLayers, .layers = u"not records"});
    EXPECT_EQ(result().pageCount(), 1);
    EXPECT_THAT(result().layers(), ElementsAre("0", "Walls"));
    EXPECT_FALSE(result().catalog().hasKey("/Outlines"));

    takeWarnings();
    createPdf({.flags = kConformToPdfA | kAttachSource});
    EXPECT_THAT(result().layers(), IsEmpty());
    EXPECT_TRUE(result().catalog().hasKey("/OutputIntents"));
    EXPECT_FALSE(result().catalog().hasKey("/Names"));
    EXPECT_THAT(takeWarnings(), ElementsAre(testing::HasSubstr("drawing not attached: PDF/A-1 allows no")));
}

TEST_F(CreatePdf, APasswordHoldsForOneCall) {
    createPdf({.security = makeComObject<OpenPassword>()});
    EXPECT_ANY_THROW(result());
    EXPECT_EQ(result("secret").pageCount(), 2);

    createPdf({});
    EXPECT_FALSE(result().document().isEncrypted());
    EXPECT_EQ(converter->CreatePDF(u"", makeComObject<Progress>(S_OK, 0), {}, {}, {}, {}, nullptr), E_FAIL);
}

TEST_F(CreatePdf, OnlyAProgressObjectThatAnswersCanCancel) {
    EXPECT_EQ(createPdf({.progress = makeComObject<Progress>(S_OK, 1)}), 0);
    EXPECT_THAT(outputs.list(), IsEmpty());

    const auto failing = makeComObject<Progress>(E_FAIL, 0);
    createPdf({.progress = failing});
    EXPECT_EQ(result().pageCount(), 2);
    EXPECT_TRUE(failing->calls > 0 && failing->calls % 3 == 0) << failing->calls;
}

TEST_F(CreatePdf, APathUnderTheJobControlKeyServesOnce) {
    CRegistry(RegistryRoot::CurrentUser, joinPath(kPrinterJobControlKey, PathFindFileNameW(executablePath())))
        .setStringW(u"", widePath(outputs / "once.pdf"));
    createPdf({}, "");
    createPdf({.log = JobCommandInfo{.name = u"Client"}}, "");
    EXPECT_THAT(outputs.list(), ElementsAre("once.pdf"));
    EXPECT_THAT(folder.list(), ElementsAre("jobs", "plan.dxf", "plan.pdf"));
    EXPECT_THAT(contentOf(folder / "jobs"),
                testing::MatchesRegex("[^\n]* command=Client [^\n]* pages=2 [^\n]*\n"));
}

TEST_F(CreatePdf, AnOfferIsForOneClientAndCanBeWithdrawn) {
    EXPECT_FALSE(CoCreateInstance(kPlotscribeClassId));
    runCommandLine(u"PDFEL _R PDFEL _U");
    EXPECT_FALSE(CoCreateInstance(kPlotscribeClassId));
}

} // namespace sheetwright::test
