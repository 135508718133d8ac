/*
 * Runs command text through runCommandLine() on a live host and checks which commands ran, what
 * they read and what they left behind. The fixture registers small commands that note their input
 * in numbersRead, so that list shows how far a text got. The view and viewport tests send view and
 * space commands instead, and compare the resulting windows and selections with drawings built for
 * them.
 */
#include "runtime/cad/editor/AcEdCommandStack.h"
#include "runtime/cad/editor/SystemVariables.h"
#include "runtime/cad/editor/automation/HostAutomation.h"
#include "runtime/cad/editor/views/CurrentViewport.h"
#include "runtime/cad/editor/views/EditorView.h"
#include "runtime/cad/editor/views/Selection.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"
#include "tests/runtime/cad/editor/EditorFixture.h"

namespace sheetwright::test {
namespace {

// At file scope because addCommand() takes a plain function pointer, so the command lambdas can't
// capture anything.
std::vector<int> numbersRead;

class Commands : public EditorFixture {
protected:
    Commands() {
        numbersRead.clear();
        add(u"READ", [] { numbersRead.push_back(acedGetInt().value_or(-1)); });
        add(u"NEST", [] {
            runCommandLine(u"READ 1 THROW");
            numbersRead.push_back(acedGetInt().value_or(-1));
        });
        add(u"THROW", [] { throw std::runtime_error("it went wrong"); });
        add(u"CLOSE", [] { activeDocument()->close(); });
    }
    ~Commands() override { acedRegCmds().removeGroup(u"TEST"); }

    static void add(const std::u16string& name, void (*function)()) {
        acedRegCmds().addCommand(u"TEST", u"TEST_" + name, name, ACRX_CMD_MODAL, function);
    }

    static ComPtr<IHostDocument> activeDocument() {
        return ComPtr(AcadGetIDispatch(false)).query<IHostApplication>()->activeDocument();
    }
};

} // namespace

TEST_F(Commands, ReadTheirInputFromTheTextAndMaySendOthers) {
    // NEST's inner text reads 1 and then fails at THROW, yet NEST goes on to read 2 from the outer
    // text. READ stores -1 both for "x", which is no integer, and when the text has run out.
    EXPECT_EQ(runCommandLine(u"nest 2\n_test_read 3 READ x READ"), CommandOutcome::Succeeded);
    EXPECT_THAT(numbersRead, testing::ElementsAre(1, 2, 3, -1, -1));
}

TEST_F(Commands, AFailureEndsTheText) {
    // "_READ" fails because the underscore asks for the global name, which is TEST_READ here.
    for (const std::u16string failing : {u"THROW", u"NOSUCH", u"_READ", u"ZOOM sideways", u"CLOSE"})
        EXPECT_EQ(runCommandLine(failing + u" READ 1"), CommandOutcome::Failed);
    EXPECT_THAT(numbersRead, testing::IsEmpty());
}

TEST_F(Commands, ClosingADocumentBringsBackTheOneBeforeWithItsVariables) {
    EXPECT_FALSE(activeDocument()->saved());
    open(Drawing{}.variable("$LUPREC", {{70, 2}}));
    const ComPtr<IHostDocument> document = activeDocument();
    EXPECT_EQ(document->name(), u"plan.dxf");
    EXPECT_EQ(document->getVariable(u"luprec").toInt(), 2);
    document->close();
    // The host had a document before open(), and its own LUPREC of 4 is current again.
    EXPECT_EQ(acedGetVar(u"LUPREC")->integer(), 4);
    EXPECT_THROW(document->name(), ComError);
}

TEST_F(Commands, ViewsAreSavedZoomedAndRestored) {
    open(Drawing{}.add(line({100, 100}, {300, 200})));
    const auto windowAfter = [](std::u16string_view commands) {
        EXPECT_EQ(runCommandLine(commands), CommandOutcome::Succeeded);
        return EditorView::current().get().window();
    };
    const AcDbExtents2d saved({1, 2}, {11, 22});
    // The corners come as lower right and upper left, but the saved window is ordered; the name
    // matches in either case.
    EXPECT_EQ(windowAfter(u"_-VIEW _W mine 11,2 1,22 _-VIEW _R MINE"), saved);
    EXPECT_EQ(windowAfter(u"_ZOOM _E"), AcDbExtents2d({100, 100}, {300, 200}));
    EXPECT_EQ(windowAfter(u"_ZOOM _P"), saved);
    EXPECT_EQ(windowAfter(u"_ZOOM _ALL").minPoint(), AcGePoint2d(0, 0));
}

TEST_F(Commands, AViewportConvertsAndSelectsThroughItsTwist) {
    open(Drawing{}
             .layer("frozen here")
             .addAll({line({0, -100}, {1, -100}), line({500, 0}, {501, 0}), line({0, -101}, {1, -101}),
                      line({0, -100}, {1, -100}).on("frozen here")})
             .layout("Sheet", {viewport({.centre = {200, 100},
                                         .scale = 0.1,
                                         .twistDegrees = 90,
                                         .frozenLayers = {"frozen here"}})}));
    acdbHostApplicationServices()->layoutManager().setCurrentLayoutId(layout(u"Sheet").objectId());
    runCommandLine(u"_MSPACE");

    const auto world = [](double x, double y) {
        return acedTrans({x, y, 0}, CoordinateSystem::Paper, CoordinateSystem::World);
    };
    // Paper (210, 100) lies 10 right of the viewport's centre, which is 100 model units at scale
    // 0.1; the twist of 90 degrees turns that to (0, -100).
    EXPECT_LT(world(210, 100).distanceTo({0, -100, 0}), 1e-9);
    const AcDbObjectIdArray& model = entitiesOf(layout(u"Model"));
    // The newest entity comes first. model[1] lies outside the window and model[3] is on the layer
    // frozen in this viewport.
    EXPECT_THAT(acedSelectCrossing(world(205, 95), world(215, 105)),
                testing::ElementsAre(model[2], model[0]));

    runCommandLine(u"_PSPACE");
    // Entity 0 is the sheet's own viewport, which a selection leaves out.
    EXPECT_THAT(acedSelectCrossing({0, 0, 0}, {420, 297, 0}),
                testing::ElementsAre(entitiesOf(layout(u"Sheet"))[1]));
}

} // namespace sheetwright::test
