/*
 * Checks that the paper limits, the scale and the plot origin of a layout stay in step when they
 * are set through the validator. The sheet is turned by 90 degrees, so its 210 by 297 mm lie 297
 * wide and 210 high, and 257 by 195 mm remain within the margins.
 */
#include "runtime/cad/database/layouts/AcDbPlotSettingsValidator.h"
#include "tests/runtime/cad/database/DatabaseFixture.h"

namespace sheetwright::test {
namespace {

class PlotSettings : public DatabaseFixture {
protected:
    /// A4 on its side, with 20 mm to the left and right of the drawing and 7.5 mm above and below.
    PlotSettings() {
        AcDbLayout::Choices choices;
        choices.paperSize = {210, 297};
        choices.margins = {7.5, 20, 7.5, 20};
        choices.rotation = AcDbLayout::k90degrees;
        sheet.setChoices(choices);
    }

    AcDbLayout& sheet = addLayout(block(u"*Paper_Space"));
    AcDbPlotSettingsValidator validator;
};

} // namespace

TEST_F(PlotSettings, ThePaperLimitsFollowEveryChange) {
    EXPECT_EQ(sheet.getLimits(), AcDbExtents2d({-20, -7.5}, {277, 202.5}));
    validator.setPlotOrigin(sheet, {1, 2});
    // One millimetre now stands for two units. The origin is counted on the unturned sheet, so its
    // axes change places: (20 + 2) * 2 = 44 and (7.5 + 1) * 2 = 17.
    validator.setCustomPrintScale(sheet, {1, 2});
    EXPECT_EQ(database.plimmin(), AcGePoint2d(-44, -17));
    validator.setPlotCfgName(sheet, u"tavenor pdf", u"A3");
    EXPECT_EQ(sheet.getLimits().width(), 840);
    EXPECT_EQ(validator.setCanonicalMediaName(sheet, u"A11"), Acad::eInvalidInput);
}

TEST_F(PlotSettings, FitAndCentringAreWorkedOutForTheCaller) {
    addLine(block(u"*Paper_Space"), {100, 100, 0}, {614, 200, 0});
    validator.setPlotType(sheet, AcDbLayout::kExtents);
    validator.setPlotPaperUnits(sheet, AcDbLayout::kInches);
    validator.setUseStandardScale(sheet, true);
    validator.setStdScaleType(sheet, AcDbLayout::kScaleToFit);
    validator.setPlotCentered(sheet, true);

    // The line is 514 wide for 257 mm, so two units go to a millimetre and 2 * 25.4 to an inch.
    EXPECT_DOUBLE_EQ(sheet.getCustomPrintScale().denominator, 2 * 25.4);
    // At that scale the height of 100 takes 50 of the 195 mm, and half of the rest goes below. The
    // width is filled, so the other shift is zero.
    EXPECT_EQ(sheet.getPlotOrigin(), AcGePoint2d((195 - 50) / 2.0, 0));
    EXPECT_EQ(sheet.getLimits().center(), AcGePoint2d(357, 150));

    validator.setUseStandardScale(sheet, false);
    validator.setPlotType(sheet, AcDbLayout::kLayout);
    EXPECT_DOUBLE_EQ(sheet.getLimits().width(), 2 * 297);
}

} // namespace sheetwright::test
