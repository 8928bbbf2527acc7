/*
 * Checks how an element of a column group is laid out on pages and how depths become positions
 * there. The group's master splits its pictures into pages and leaves the split in the group's
 * FlexPages; the followers then place their own pictures on those pages, so the master has to be
 * calculated first. The test columns record each placement in Places, and the tests compare that
 * record with positions converted by CalculationPageWorld. Most numbers rest on one relation: at
 * 1:100 a column of 1000 units shows 10 m, so 1 m is 100 units. Further tests call the scaling,
 * depth mapping, text and change methods directly, some after setting CalcOK by hand instead of
 * calculating.
 */
#include "graphics/document/TK_GraphicElementar.h"

#include "core/util/FormatSettings.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "tests/graphics/document/ElementCalculation_fixture.h"

#include <gtest/gtest.h>

namespace TK_GraphicElementar_Calculation_test {
namespace {

// Adds to the fixture a way to run one calculation and two helpers that flatten its result into
// lists, so that a whole layout is compared in one expectation.
class ElementCalculationTest : public ElementCalculationFixture {
protected:
    // Each call uses a new reference context that lives just for the calculation. Places is not
    // emptied here, so a test that calculates a column twice clears it in between.
    static void Calculate(TKClass_GraphicElementar& Element, bool ZeroBased = false)
    {
        TKolvexReferenceDC context;
        Element.DoCalculation(context.DC(), ZeroBased);
    }
    // In the order of placing. A picture placed twice appears twice, either with its full
    // thickness when it moved to a new page or with the part left over when it was cut.
    static QList<double> Thicknesses(const TKClass_TestColumn& Column)
    {
        QList<double> values;
        for (const TKClass_TestColumn::TPlace& place : Column.Places)
            values.append(place.Thickness);
        return values;
    }
    // Begin and end of each page in turn, with pages counted from 1: two pages give four values.
    static QList<double> PageBounds(TKClass_GraphicElementar& Element, qint32 Pages)
    {
        QList<double> bounds;
        for (qint32 page = 1; page <= Pages; ++page)
            bounds << Element.GetPageBeg(page) << Element.GetPageEnd(page);
        return bounds;
    }
};

// ---- The master's page split ----

TEST_F(ElementCalculationTest, MasterSplitsByPicturesAndRepeatsThePictureThatCrossesThePageBottom)
{
    // 1:100 on a column of 1000 units (10 m): picture 2 (7 to 12 m) ends below the column.
    TKClass_TestGroup* group = AddColumnGroup(100);
    TKClass_TestColumn* column = AddColumn(*group, 100, 1000, true);
    // The depths are boundaries, so five of them make four pictures, numbered from 0: 0 to 3, 3 to
    // 7, 7 to 12 and 12 to 14 m. Page 1 could show 10 m, but picture 2 would end at 12 m, so page
    // 1 stops at 7 m and page 2 takes the remaining 7 m.
    column->SetPictures({0, 3, 7, 12, 14});
    Calculate(*column);

    ASSERT_TRUE(column->CalcOK) << int(column->CalcError);
    EXPECT_EQ(column->CalcError, 0);
    EXPECT_TRUE(column->CalcOKAndHasPict());
    const TFlexPages& pages = group->FlexPages;
    EXPECT_EQ(pages.PageCount, 2);
    EXPECT_EQ(column->GetPageC(), 2);
    ASSERT_EQ(pages.PagePictures.size(), 2);
    // Pages count from 1, pictures from 0, and EndPic is the last picture on the page, not the one
    // after it.
    EXPECT_EQ(pages.BeginPic(1), 0);
    EXPECT_EQ(pages.EndPic(1), 1);
    EXPECT_EQ(pages.BeginPic(2), 2);
    EXPECT_EQ(pages.EndPic(2), 3);
    EXPECT_EQ(column->PlacedPictures(), QList<qint32>({0, 1, 2, 2, 3})) << "placed once more on its new page";
    EXPECT_EQ(Thicknesses(*column), QList<double>({3, 4, 5, 5, 2}));
    EXPECT_EQ(PageBounds(*column, 2), QList<double>({0, 7, 7, 14}));
    EXPECT_EQ(column->GetPageBeg(3), 0.0) << "beyond the page count";

    // The device ys: the crossing picture ends at 100 + 1200 units; on page 2 it starts at the
    // column top again.
    const TWO_System world = column->CalculationPageWorld();
    // Places[2] is the attempt on page 1 that ran over the bottom, Places[3] the same picture on
    // page 2. There its 5 m reach from 100 to 600.
    EXPECT_EQ(column->Places[2].TextEnd, world.ConWY(1300));
    EXPECT_EQ(column->Places[3].PictureBegin, world.ConWY(100));
    EXPECT_EQ(column->Places[3].TextBegin, world.ConWY(100));
    EXPECT_EQ(column->Places[3].TextEnd, world.ConWY(600));
    EXPECT_EQ(column->Prepared, 1);
    // One release for the one preparation.
    EXPECT_EQ(column->Released, 1);
    EXPECT_EQ(column->InnerBottom, 1000);
}

TEST_F(ElementCalculationTest, ATextThatReachesThePageBottomMovesItsPictureOn)
{
    TKClass_TestGroup* group = AddColumnGroup(100);
    TKClass_TestColumn* column = AddColumn(*group, 100, 1000, true);
    column->SetPictures({0, 1, 2, 3});
    const TWO_System world = column->CalculationPageWorld();
    // Two texts do not fit on the column's pixels.
    column->TextHeight = (world.ConWY(1100) - world.ConWY(100)) * 6 / 10;
    Calculate(*column);
    ASSERT_TRUE(column->CalcOK) << int(column->CalcError);
    EXPECT_EQ(group->FlexPages.PageCount, 3);
    EXPECT_EQ(column->PlacedPictures(), QList<qint32>({0, 1, 1, 2, 2}));
    EXPECT_EQ(PageBounds(*column, 3), QList<double>({0, 1, 1, 2, 2, 3}));
}

TEST_F(ElementCalculationTest, LayoutFailuresLeaveTheColumnUncalculated)
{
    struct Case {
        const char* name;
        qint32 textHeightPercent;   // of the column's pixels
        qint32 failAt;
        quint8 error;
    };
    // At 120 % a text never fits, not even on an empty page, so new pages are opened until the
    // limit of 1000 ends the layout with error 4. In the second case placing picture 1 fails,
    // which gives error 3.
    const Case cases[] = {
        {"a text higher than the page stops at 1000 pages", 120, -1, 4},
        {"a text that cannot be placed", 0, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKClass_TestGroup* group = AddColumnGroup(100);
        TKClass_TestColumn* column = AddColumn(*group, 100, 1000, true);
        column->SetPictures({0, 1, 2, 3});
        const TWO_System world = column->CalculationPageWorld();
        column->TextHeight = (world.ConWY(1100) - world.ConWY(100)) * c.textHeightPercent / 100;
        column->FailAtPicture = c.failAt;
        // With this answer a successful layout would move the column up by 30 and make it 30
        // higher, so the position checks below show that a failure undoes the shift.
        column->BasePYAnswer = 30;
        Calculate(*column);
        EXPECT_FALSE(column->CalcOK);
        EXPECT_EQ(column->CalcError, c.error);
        EXPECT_EQ(column->Released, 1);
        // The base offset folded into the position: the column is where it was.
        const TKClass_GraphicBasic* basic = column->Basic();
        EXPECT_EQ(basic->YPos(), 100);
        EXPECT_EQ(basic->YWide(), 1000);
        EXPECT_EQ(basic->BasePY(), 0);
        EXPECT_EQ(column->InnerBottom, 1000);
        EXPECT_LE(group->FlexPages.PageCount, 1000);
        // Page bounds are answered with 0 while the column is not calculated, whatever the aborted
        // layout left in FlexPages.
        EXPECT_EQ(column->GetPageBeg(1), 0.0);
    }
}

TEST_F(ElementCalculationTest, MasterSplitsByDepthAtRoundDepthsOrAtAPictureBottomInThePagesLastTenth)
{
    // 10 m a page, steps of 1 m: picture 1 ends at 9.5 m, in the last tenth, so page 2 begins
    // there; picture 3 (13 to 25 m) crosses the page end at 9 + 10 m and continues on page 3.
    TKClass_TestGroup* group = AddColumnGroup(100);
    group->ScaleParams()->SetAutoBreak(true);
    // The thickest picture has 12 m and a page shows 10 m. With picture breaks the automatic scale
    // would have to change; here a picture may be cut at the page end, so 1:100 stays.
    group->ScaleParams()->SetAutoScale(true);   // no automatic scale with depth breaks
    TKClass_TestColumn* column = AddColumn(*group, 100, 1000, true);
    column->SetPictures({0, 4, 9.5, 13, 25});
    Calculate(*column);

    ASSERT_TRUE(column->CalcOK) << int(column->CalcError);
    EXPECT_EQ(group->ScaleParams()->Scale(), 100u);
    EXPECT_EQ(group->FlexPages.PageCount, 3);
    EXPECT_EQ(PageBounds(*column, 3), QList<double>({0, 9.5, 9.5, 19, 19, 25}));
    // Picture 2 appears once because page 2 was begun at its top, without an attempt on page 1.
    // Picture 3 appears twice because it is cut at 19 m: first with its full 12 m, then with the 6
    // m left over.
    EXPECT_EQ(column->PlacedPictures(), QList<qint32>({0, 1, 2, 3, 3}));
    EXPECT_EQ(Thicknesses(*column), QList<double>({4, 5.5, 3.5, 12, 6}));
    const TWO_System world = column->CalculationPageWorld();
    EXPECT_EQ(column->Places[2].PictureBegin, world.ConWY(100)) << "page 2 begins with picture 2";
    // Page 2 begins at 9.5 m and picture 3 at 13 m, so it starts 3.5 m or 350 units down.
    EXPECT_EQ(column->Places[3].PictureBegin, world.ConWY(100 + 350));
    EXPECT_EQ(column->Places[4].PictureBegin, world.ConWY(100)) << "the rest from 19 m on page 3";
    EXPECT_EQ(column->Places[4].TextEnd, world.ConWY(100 + 600));
}

TEST_F(ElementCalculationTest, UserBreaksCountPagesWithoutPlacing)
{
    struct Case {
        bool autoRange;
        double maxDepth;   // with AutoRange
        double rangeTo;    // else, from 0
        double by;
        qint32 pages;      // 0: error 4
    };
    // The pages are the depth range divided by the step, rounded up: 100 m in steps of 10 m fill
    // 10 pages, 100.5 m need 11, and a range of 0 still gets one. 10000 m reach the limit of 1000
    // pages; 10001 m would need 1001 and fail.
    const Case cases[] = {
        {true, 95, 0, 10, 10},  {true, 100, 0, 10, 10}, {true, 100.5, 0, 10, 11}, {false, 0, 30, 10, 3},
        {true, 0, 0, 10, 1},    {false, 0, 1.1, 0.1, 11}, {true, 10000, 0, 10, 1000}, {true, 10001, 0, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.maxDepth << " " << c.rangeTo << " by " << c.by);
        TKClass_TestGroup* group = AddColumnGroup(100);
        TKClass_ScaleParams* scale = group->ScaleParams();
        scale->SetUserBreak(true);
        scale->SetUserBreakBy(c.by);
        scale->SetAutoRange(c.autoRange);
        scale->SetRangeTo(c.rangeTo);
        TKClass_TestColumn* column = AddColumn(*group, 100, 1000, true);
        column->MaxDepth = c.maxDepth;
        // Pictures down to 200 m, deeper than most of the ranges, to show that the count follows
        // MaxDepth or the range and not the pictures.
        column->SetPictures({0, 50, 200});
        Calculate(*column);
        EXPECT_TRUE(column->Places.isEmpty());
        if (c.pages == 0) {
            EXPECT_FALSE(column->CalcOK);
            EXPECT_EQ(column->CalcError, 4);
        } else {
            EXPECT_TRUE(column->CalcOK);
            EXPECT_EQ(group->FlexPages.PageCount, c.pages);
            EXPECT_EQ(column->InnerBottom, 1000);
        }
    }
}

TEST_F(ElementCalculationTest, UserBreakPagesBeginAtAWholeStepBelowTheRangeStart)
{
    TKClass_TestGroup* group = AddColumnGroup(100);
    TKClass_ScaleParams* scale = group->ScaleParams();
    TKClass_TestColumn* column = AddColumn(*group, 100, 1000, true);
    column->SetPictures({7, 30});
    EXPECT_EQ(column->GetPageMeter(), 10.0) << "without user breaks the column's depth length";
    EXPECT_EQ(column->GetDrawVonUserBreak(1), 0.0) << "no break length";

    // With a range from 7 m and a step of 5 m, the first page begins at the last whole step above
    // it in the column, 5 m, and the pages run 5 to 10, 10 to 15 and so on.
    scale->SetUserBreak(true);
    scale->SetUserBreakBy(5);
    scale->SetRangeFrom(7);
    scale->SetRangeTo(30);
    Calculate(*column);
    ASSERT_TRUE(column->CalcOK);
    EXPECT_EQ(column->GetDrawVonUserBreakD(), 5.0);
    EXPECT_EQ(column->GetPageMeter(), 5.0);
    EXPECT_EQ(PageBounds(*column, 2), QList<double>({5, 10, 10, 15}));
    EXPECT_EQ(group->FlexPages.PageCount, 5) << "23 m in steps of 5 m";

    // A decimal step: 0.3 / 0.1 counts as 3 steps.
    scale->SetRangeFrom(0.3);
    // In binary floating point 0.3 / 0.1 comes out slightly below 3, and plain truncation would
    // give 2 steps and a start at 0.2.
    scale->SetUserBreakBy(0.1);
    EXPECT_DOUBLE_EQ(column->GetDrawVonUserBreakD(), 0.3);
}

// ---- Automatic scale ----

TEST_F(ElementCalculationTest, AutomaticScaleTable)
{
    struct Case {
        const char* name;
        quint32 scale;
        bool autoScale;
        bool fit;
        qint32 height;
        double sum;
        double largest;
        bool fits;
        quint32 result;
        quint8 error;
    };
    // Fitting works out with 150 units taken off for the header: 3150 - 150 units are 300 mm, and
    // 45 m on 300 mm is 1:150. 46 m would need 1:153.3, which is raised to the next step, 175. By
    // the thickest picture, 12.35 m on 1000 units (100 mm) is 1:123.5 and becomes 125. Where error
    // 2 is expected, the stored scale stays as it was.
    const Case cases[] = {
        {"fit to the page", 100, false, true, 3150, 45, 10, true, 150, 0},
        {"fit to the page, rounded up", 100, false, true, 3150, 46, 10, true, 175, 0},
        {"automatic below the scale keeps it", 500, true, false, 1000, 687, 10, true, 500, 0},
        {"automatic by the sum, step 500", 100, true, false, 1000, 3699, 10, true, 1500, 0},
        {"automatic by the sum, step 25", 100, true, false, 1000, 387, 10, true, 150, 0},
        {"rounded to itself", 50, true, false, 1000, 297, 5, true, 100, 0},
        {"automatic by the thickest picture", 100, true, false, 1000, 12.35, 12.35, true, 125, 0},
        {"no automatic scale, the thickest does not fit", 100, false, false, 1000, 11, 11, false, 100, 0},
        {"no automatic scale, it just fits", 100, false, false, 1000, 10, 10, true, 100, 0},
        {"fit without room above the header", 100, false, true, 150, 45, 10, false, 100, 2},
        {"fit on a low column", 100, false, true, 100, 45, 10, false, 100, 2},
        {"a scale beyond 16 bits", 100, false, true, 1150, 10000, 10, false, 100, 2},
        {"rounded up beyond 16 bits", 100, true, false, 1000, 196602, 1, false, 100, 2},
        {"a stored scale of 0", 0, false, false, 1000, 30, 1, false, 0, 2},
        {"a stored scale of 0 with automatic scale", 0, true, false, 1000, 30, 1, true, 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKClass_TestGroup* group = AddColumnGroup(c.scale);
        group->ScaleParams()->SetAutoScale(c.autoScale);
        group->ScaleParams()->SetFitToPage(c.fit);
        TKClass_TestColumn* column = AddColumn(*group, 100, c.height, true);
        // Sum and Largest give the total and the greatest thickness directly, so the table needs
        // no pictures.
        column->Sum = c.sum;
        column->Largest = c.largest;
        EXPECT_EQ(column->CheckAutoScaling(), c.fits);
        EXPECT_EQ(group->ScaleParams()->Scale(), c.result);
        // A picture that is too thick makes the check answer false with error 0; error 2 for that
        // case is set by the calculation, as AColumnThatDoesNotFitItsScaleFailsWithError2 shows.
        EXPECT_EQ(column->CalcError, c.error);
    }
    // Without scale parameters nothing can be scaled.
    auto loose = TK_Kolvex::CreateRoot<TKClass_TestColumn>();
    EXPECT_FALSE(loose->CheckAutoScaling());
}

TEST_F(ElementCalculationTest, AColumnThatDoesNotFitItsScaleFailsWithError2)
{
    TKClass_TestGroup* group = AddColumnGroup(100);
    TKClass_TestColumn* column = AddColumn(*group, 100, 1000, true);
    // One picture of 11 m on a column that shows 10 m at 1:100.
    column->SetPictures({0, 11});
    Calculate(*column);
    EXPECT_FALSE(column->CalcOK);
    EXPECT_EQ(column->CalcError, 2);
    EXPECT_TRUE(column->Places.isEmpty());
    // The automatic scale makes it fit: 1:125 (the thickest picture over the height).
    group->ScaleParams()->SetAutoScale(true);
    // The same column is calculated again after its failure, and the earlier error does not stand
    // in the way. 11 m on 100 mm would be 1:110, raised to 125.
    Calculate(*column);
    EXPECT_TRUE(column->CalcOK) << int(column->CalcError);
    EXPECT_EQ(group->ScaleParams()->Scale(), 125u);
}

// ---- Followers ----

TEST_F(ElementCalculationTest, FollowerPlacesItsPicturesOnTheMastersPages)
{
    TKClass_TestGroup* group = AddColumnGroup(100);
    TKClass_TestColumn* master = AddColumn(*group, 100, 1000, true);
    master->SetPictures({0, 3, 7, 12, 14});   // pages 0-7 m and 7-14 m
    TKClass_TestColumn* follower = AddColumn(*group, 100, 600, false);
    // Pictures 0 to 5 m and 5 to 20 m. The second is cut by the master's pages: 5 to 7 m on page
    // 1, 7 to 14 m on page 2. The part below 14 m gets no place because the master has no further
    // page.
    follower->SetPictures({0, 5, 20});
    Calculate(*master);
    ASSERT_TRUE(master->CalcOK);

    Calculate(*follower);
    ASSERT_TRUE(follower->CalcOK) << int(follower->CalcError);
    // The follower was created with a height of 600 and takes over the master's, since depths on
    // both have to lie at the same height.
    EXPECT_EQ(follower->Basic()->YWide(), 1000) << "the master's height";
    EXPECT_EQ(follower->InnerBottom, 1000);
    EXPECT_EQ(follower->PlacedPictures(), QList<qint32>({0, 1, 1}));
    EXPECT_EQ(Thicknesses(*follower), QList<double>({5, 2, 7}));
    EXPECT_EQ(PageBounds(*follower, 2), QList<double>({0, 7, 7, 14})) << "asked of the master";
    const TWO_System world = follower->CalculationPageWorld();
    EXPECT_EQ(follower->Places[1].PictureBegin, world.ConWY(100 + 500));
    EXPECT_EQ(follower->Places[1].TextEnd, world.ConWY(100 + 700));
    EXPECT_EQ(follower->Places[2].PictureBegin, world.ConWY(100)) << "page 2 from its start";
    EXPECT_EQ(follower->Places[2].TextEnd, world.ConWY(100 + 700));

    // Zero-based: the last picture cut at a page end is placed once more for the rest.
    follower->Places.clear();
    Calculate(*follower, true);
    ASSERT_TRUE(follower->CalcOK);
    // Index 2 lies behind the follower's two pictures and stands for the extra placing; its
    // thickness is 0 on both pages.
    EXPECT_EQ(follower->PlacedPictures(), QList<qint32>({0, 1, 2, 1, 2}));
    EXPECT_EQ(Thicknesses(*follower), QList<double>({5, 2, 0, 7, 0}));
}

TEST_F(ElementCalculationTest, FollowerWithoutACalculatedMasterKeepsItsPosition)
{
    TKClass_TestGroup* group = AddColumnGroup(100);
    TKClass_TestColumn* follower = AddColumn(*group, 100, 1000, false);
    follower->SetPictures({0, 5});
    // An offset that would move the column, so that the unchanged position below says something
    // about the failure.
    follower->BasePYAnswer = 40;
    Calculate(*follower);
    EXPECT_FALSE(follower->CalcOK);
    EXPECT_EQ(follower->CalcError, 7) << "no master";
    EXPECT_EQ(follower->Basic()->YPos(), 100);
    EXPECT_EQ(follower->Basic()->YWide(), 1000);
    EXPECT_EQ(follower->Basic()->BasePY(), 0);
    EXPECT_EQ(follower->InnerBottom, 1000);
    EXPECT_EQ(follower->Released, 1);

    TKClass_TestColumn* master = AddColumn(*group, 100, 1000, true);
    master->SetPictures({0, 5});
    Calculate(*follower);
    EXPECT_EQ(follower->CalcError, 1) << "the master is not calculated";
    EXPECT_TRUE(follower->Places.isEmpty());
    // The master first, then the follower: the same follower that failed with errors 7 and 1 now
    // succeeds without any other change.
    Calculate(*master);
    Calculate(*follower);
    EXPECT_TRUE(follower->CalcOK);
}

TEST_F(ElementCalculationTest, PreparationErrorsAndMissingScaleParameters)
{
    TKClass_TestGroup* group = AddColumnGroup(100);
    TKClass_TestColumn* column = AddColumn(*group, 100, 1000, true);
    column->SetPictures({0, 5});
    // The preparation's answer becomes the column's error unchanged. The release is still expected
    // afterwards, so whatever was prepared is given back on the failing path as well.
    column->PrepareAnswer = 9;
    column->BasePYAnswer = 20;
    Calculate(*column);
    EXPECT_FALSE(column->CalcOK);
    EXPECT_EQ(column->CalcError, 9);
    EXPECT_EQ(column->Prepared, 1);
    EXPECT_EQ(column->Released, 1);
    EXPECT_TRUE(column->Places.isEmpty());
    EXPECT_EQ(column->Basic()->BasePY(), 0) << "not corrected before a failed preparation";

    // Without pictures nothing is prepared; the column is not calculated.
    column->PrepareAnswer = 0;
    column->Pictures.clear();
    Calculate(*column);
    EXPECT_FALSE(column->CalcOK);
    // Still the one preparation of the first run.
    EXPECT_EQ(column->Prepared, 1);

    // Outside a group: no scale parameters, nothing happens.
    auto loose = TK_Kolvex::CreateRoot<TKClass_TestColumn>();
    loose->SetPictures({0, 5});
    loose->SetElementRectangle(QRect(0, 100, 100, 500));
    loose->IsMaster = true;
    Calculate(*loose);
    EXPECT_FALSE(loose->CalcOK);
    // Unlike the failures above, this leaves error 0: CalcOK alone tells a caller that there is no
    // result.
    EXPECT_EQ(loose->CalcError, 0);
    EXPECT_EQ(loose->Prepared, 0);
    EXPECT_EQ(loose->Basic()->YPos(), 100);
}

TEST_F(ElementCalculationTest, MovedZeroBaseRaisesTheBaseOffsetOnlyWhileTheMasterIsLaidOut)
{
    for (const bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "failing" : "succeeding");
        TKClass_TestGroup* group = AddColumnGroup(100);
        group->ScaleParams()->SetMoveNullBase(true);
        // The layout sees the column's own 30 plus the group's 50, so 80. The column itself moves
        // up by just its own 30, from 100 to 70, and the first text begins at 70 + 80 = 150. After
        // success the offset is back to 30 and the beginning is again 70 + 30 = 100.
        group->MaxBasePY = 50;
        TKClass_TestColumn* column = AddColumn(*group, 100, 1000, true);
        column->SetPictures({0, 2, 4});
        column->BasePYAnswer = 30;
        // Picture 1 fails, not picture 0, so that Places has a first entry to look at in the
        // failing run too.
        column->FailAtPicture = fail ? 1 : -1;
        Calculate(*column);
        ASSERT_FALSE(column->Places.isEmpty());
        EXPECT_EQ(column->Places[0].BasePY, 80) << "raised by the group's largest offset";
        const TWO_System world = column->CalculationPageWorld();
        EXPECT_EQ(column->Places[0].TextBegin, world.ConWY(70 + 80));
        const TKClass_GraphicBasic* basic = column->Basic();
        if (fail) {
            EXPECT_EQ(column->CalcError, 3);
            EXPECT_EQ(basic->YPos(), 100);
            EXPECT_EQ(basic->BasePY(), 0);
        } else {
            EXPECT_TRUE(column->CalcOK);
            EXPECT_EQ(basic->BasePY(), 30);
            EXPECT_EQ(basic->YPos(), 70);
            EXPECT_EQ(basic->BeginPY(), 100);
        }
    }
}

TEST_F(ElementCalculationTest, BaseOffsetCorrectionKeepsTheBeginning)
{
    TKClass_TestGroup* group = AddColumnGroup(100);
    TKClass_TestColumn* column = AddColumn(*group, 100, 1000, true);
    const TWO_System world = column->CalculationPageWorld();
    const TKClass_GraphicBasic* basic = column->Basic();
    // The offset is added in front of the beginning at 200: the position goes to 170 and the width
    // from 300 to 330, so the right edge stays at 500.
    column->BasePXAnswer = 30;
    column->CorrectBasePX(world);
    EXPECT_EQ(basic->XPos(), 170);
    EXPECT_EQ(basic->XWide(), 330);
    EXPECT_EQ(basic->BeginPX(), 200);
    EXPECT_EQ(column->InnerRight, 330);
    // A second correction replaces the first and does not add to it: 200 - 10 gives 190, not 170 -
    // 10.
    column->BasePXAnswer = 10;
    column->CorrectBasePX(world);
    EXPECT_EQ(basic->XPos(), 190);
    EXPECT_EQ(basic->XWide(), 310);
    column->BasePYAnswer = 25;
    column->CorrectBasePY(world);
    EXPECT_EQ(basic->YPos(), 75);
    EXPECT_EQ(basic->YWide(), 1025);
    EXPECT_EQ(basic->BeginPY(), 100);
    EXPECT_EQ(column->InnerBottom, 1025);
}

// ---- Depths on the page ----

TEST_F(ElementCalculationTest, DepthIntervalsToPageYs)
{
    TKClass_TestGroup* group = AddColumnGroup(100);
    TKClass_ScaleParams* scale = group->ScaleParams();
    TKClass_TestColumn* column = AddColumn(*group, 100, 1000, true);
    // Set by hand, since no layout is run here; an uncalculated column would answer the zero line
    // with its position instead of its beginning.
    column->CalcOK = true;   // the zero line is the column's beginning, 100
    group->MaxBasePY = 40;
    struct Case {
        const char* name;
        double from, to, pageStart, pageEnd;
        qint32 page;
        double rangeFrom;
        bool autoRange, moveNullBase;
        bool inside;
        double start, end;
        qint32 top, bottom;
    };
    // The interval is cut to the page and then measured from a start: on page 1 from the range
    // start, or from 0 with automatic range, on later pages from the page start. From 3 m, a depth
    // of 5 m lies 2 m down at 300; from 0 it lies at 600. The group's offset of 40 is added on
    // page 1 alone. An interval that begins at the page end is outside.
    const Case cases[] = {
        {"inside page 1", 2, 5, 0, 10, 1, 0, false, false, true, 2, 5, 300, 600},
        {"cut at the page start", -1, 3, 0, 10, 1, 0, false, false, true, 0, 3, 100, 400},
        {"cut at the page end", 8, 15, 0, 10, 1, 0, false, false, true, 8, 10, 900, 1100},
        {"below the page", 12, 15, 0, 10, 1, 0, false, false, false, 0, 0, 0, 0},
        {"touching the page end", 10, 12, 0, 10, 1, 0, false, false, false, 0, 0, 0, 0},
        {"a point at the page start", 0, 0, 0, 10, 1, 0, false, false, true, 0, 0, 100, 100},
        {"a point at the page end", 10, 10, 0, 10, 1, 0, false, false, false, 0, 0, 0, 0},
        {"an empty page", 5, 6, 5, 5, 1, 0, false, false, false, 0, 0, 0, 0},
        {"page 2 from its start", 12, 15, 10, 20, 2, 0, false, false, true, 12, 15, 300, 600},
        {"page 1 from the range start", 5, 6, 3, 10, 1, 3, false, false, true, 5, 6, 300, 400},
        {"page 1 with automatic range from 0", 5, 6, 3, 10, 1, 3, true, false, true, 5, 6, 600, 700},
        {"page 1 below the moved zero base", 2, 5, 0, 10, 1, 0, false, true, true, 2, 5, 340, 640},
        {"page 2 ignores the moved zero base", 12, 15, 10, 20, 2, 0, false, true, true, 12, 15, 300, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scale->SetRangeFrom(c.rangeFrom);
        scale->SetAutoRange(c.autoRange);
        scale->SetMoveNullBase(c.moveNullBase);
        double start = -99;
        double end = -99;
        TKRect rect;
        // The ends are passed before the starts, for the interval as well as for the page. All are
        // doubles, so a swap would not be noticed by the compiler. The 0.01 is metres per unit at
        // 1:100.
        ASSERT_EQ(column->CalculateLayerY(start, end, rect, 0.01, c.to, c.from, c.pageEnd, c.pageStart, c.page),
                  c.inside);
        if (!c.inside)
            continue;
        EXPECT_DOUBLE_EQ(start, c.start);
        EXPECT_DOUBLE_EQ(end, c.end);
        // Left and right are the column's own edges, 200 and 500; just top and bottom depend on
        // the depths.
        EXPECT_EQ(rect, (TKRect{200, c.top, 500, c.bottom}));
        qint32 top = 0;
        qint32 bottom = 0;
        EXPECT_TRUE(column->CalculateLayerY(top, bottom, 0.01, c.to, c.from, c.pageEnd, c.pageStart, c.page));
        EXPECT_EQ(top, c.top);
        EXPECT_EQ(bottom, c.bottom);
    }
}

TEST_F(ElementCalculationTest, DepthFormsOfTheLayerMapping)
{
    TKClass_TestGroup* group = AddColumnGroup(100);
    TKClass_TestColumn* column = AddColumn(*group, 100, 1000, true);
    column->CalcOK = true;
    const TWO_System world = column->CalculationPageWorld();

    // A single depth: the page end belongs to the page.
    struct Case {
        double depth;
        bool inside;
        qint32 top;
    };
    // Depth 10 maps to 1100 here, while the interval form treats a point at the page end as
    // outside. A single depth is thus accepted on two neighbouring pages, an interval of zero
    // length just on the later one.
    const Case cases[] = {{5, true, 600}, {0, true, 100}, {10, true, 1100}, {11, false, 0}, {-1, false, 0}};
    for (const Case& c : cases) {
        qint32 top = -1;
        EXPECT_EQ(column->CalculateLayerY(top, 0.01, c.depth, 10, 0, 1), c.inside) << c.depth;
        if (c.inside) {
            EXPECT_EQ(top, c.top) << c.depth;
            qint32 device = -1;
            // The form with a world gives the same position converted to device units.
            EXPECT_TRUE(column->CalculateLayerY(world, device, 0.01, c.depth, 10, 0, 1));
            EXPECT_EQ(device, world.ConWY(c.top));
        }
    }

    // Into the screen fields of the text placing.
    qint32 top = 0;
    qint32 bottom = 0;
    // A mark to recognise whether the field was written: with false the mapping returns its result
    // and leaves the placing fields alone, with true it also stores the device positions there.
    column->ScreenRealPictureBegin = -1;
    EXPECT_TRUE(column->CalculateLayerY(world, false, top, bottom, 0.01, 5, 2, 10, 0, 1));
    EXPECT_EQ(column->ScreenRealPictureBegin, -1);
    EXPECT_TRUE(column->CalculateLayerY(world, true, top, bottom, 0.01, 5, 2, 10, 0, 1));
    EXPECT_EQ(column->ScreenRealPictureBegin, world.ConWY(300));
    EXPECT_EQ(column->ScreenActTextEnd, world.ConWY(600));

    // Page 0 is the graphic's active page.
    Document->Page()->ActiveGraphPage = 2;
    // The page number is left out and defaults to 0. The same depths, 12 to 15 m, give 2 m from
    // the page start on page 2 and 12 m from the range start on page 1, so the active page alone
    // decides between 300 and 1300.
    EXPECT_TRUE(column->CalculateLayerY(top, bottom, 0.01, 15, 12, 20, 10));
    EXPECT_EQ(top, 300) << "measured from the page start";
    Document->Page()->ActiveGraphPage = 1;
    EXPECT_TRUE(column->CalculateLayerY(top, bottom, 0.01, 15, 12, 20, 10));
    EXPECT_EQ(top, 1300) << "measured from the range start";

    // Without a scale nothing maps.
    EXPECT_FALSE(column->CalculateLayerY(top, bottom, 0, 5, 2, 10, 0, 1));
    auto loose = TK_Kolvex::CreateRoot<TKClass_TestColumn>();
    EXPECT_FALSE(loose->CalculateLayerY(top, bottom, 0.01, 5, 2, 10, 0, 1));
}

TEST_F(ElementCalculationTest, ZeroLineByCalculationAndMaster)
{
    TKClass_TestGroup* group = AddColumnGroup(100);
    TKClass_TestColumn* master = AddColumn(*group, 100, 1000, true);
    TKClass_TestColumn* follower = AddColumn(*group, 300, 800, false);
    master->Basic()->SetBasePY(30);
    follower->Basic()->SetBasePY(10);
    EXPECT_EQ(master->GetNullBaseLine(), 100) << "not calculated: the position";
    EXPECT_EQ(follower->GetNullBaseLine(), 300);
    master->CalcOK = true;
    follower->CalcOK = true;
    // Position 100 plus the offset of 30. The follower's own 300 and 10 do not count while a
    // calculated master exists, so zero depth lies on one line across the group.
    EXPECT_EQ(master->GetNullBaseLine(), 130) << "the master's beginning";
    EXPECT_EQ(follower->GetNullBaseLine(), 130) << "the follower takes the master's";
    group->Master = nullptr;
    // Without a master the follower falls back to its bare position, although CalcOK is still
    // true.
    EXPECT_EQ(follower->GetNullBaseLine(), 300);
}

// ---- Texts ----

TEST_F(ElementCalculationTest, TextAlignmentInsideThePicture)
{
    auto column = TK_Kolvex::CreateRoot<TKClass_TestColumn>();
    struct Case {
        const char* name;
        qint32 pictureTop, pictureBottom, start;
        qint32 alignment;
        bool holes;
        qint32 blockHeight, netHeight;
        qint32 blockTop, next;
    };
    // The text starts at the given start or the picture's top, whichever is lower on the page, and
    // the next text follows below both picture and text. Centred in the low picture, the net
    // height of 30 counts instead of the 20 of the picture: 100 + (30 - 20) / 2 = 105. With holes,
    // the start is raised no further than needed to end at the picture's bottom: 120 - 30 = 90. A
    // block too high gives (100 - 151) / 2 = -25.5, truncated to -25, so 75.
    const Case cases[] = {
        {"top, the start raised to the picture", 100, 200, 50, 1, false, 20, 30, 100, 200},
        {"top, a text beyond the picture", 100, 200, 180, 1, false, 20, 30, 180, 210},
        {"centred in a tall picture", 100, 200, 50, 2, false, 20, 30, 140, 200},
        {"centred in a low picture", 100, 120, 50, 2, false, 20, 30, 105, 130},
        {"bottom", 100, 200, 50, 3, false, 20, 30, 180, 200},
        {"bottom of a text beyond the picture", 100, 200, 180, 3, false, 20, 30, 190, 210},
        {"other alignments only move the start", 100, 200, 50, 0, false, 20, 30, 100, 100},
        {"holes: the start may stay above a low picture", 100, 120, 50, 1, true, 20, 30, 90, 120},
        {"holes: a start near enough stays", 100, 120, 95, 1, true, 20, 30, 95, 125},
        {"holes in a tall picture", 100, 200, 50, 1, true, 20, 30, 100, 200},
        {"negative half truncated toward zero (low)", 100, 110, 100, 2, false, 25, 20, 98, 120},
        {"negative half truncated toward zero (tall)", 100, 200, 100, 2, false, 151, 30, 75, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        column->ScreenRealPictureBegin = c.pictureTop;
        column->ScreenActTextEnd = c.pictureBottom;
        // Both input and output: it holds the wanted start before the call and the earliest start
        // of the next text after it, which is how consecutive texts are kept apart.
        column->ScreenActTextBegin = c.start;
        qint32 blockTop = -1;
        column->CheckTextAlign(c.alignment, c.holes, blockTop, c.blockHeight, c.netHeight);
        EXPECT_EQ(blockTop, c.blockTop);
        EXPECT_EQ(column->AlignedTextBlockTop, c.blockTop);
        EXPECT_EQ(column->ScreenActTextBegin, c.next);
    }
}

TEST_F(ElementCalculationTest, DepthTexts)
{
    TKClass_TestGroup* group = AddColumnGroup(100);
    TKClass_ScaleParams* scale = group->ScaleParams();
    scale->AngleFactor = 0.5;
    TKClass_TestColumn* column = AddColumn(*group, 100, 1000, true);
    struct Case {
        const char* name;
        qint32 decimals;
        double offset, elevation, depth;
        bool absolute, inclined, angleInGraphic;
        const char* text;
    };
    // The offset is subtracted first, then the inclination applied, and an elevation is the
    // reference height less the result: 100 - 12.5 × 0.5 = 93.75, or 100 - (12.5 - 2.5) = 90.0.
    // When the graphic itself draws the inclination, the factor is left out so that it does not
    // count twice.
    const Case cases[] = {
        {"a depth", 2, 0, 0, 12.5, false, false, false, "12.50"},
        {"below an offset", 2, 2.5, 0, 12.5, false, false, false, "10.00"},
        {"no decimals", 0, 0, 0, 12.4, false, false, false, "12"},
        {"inclined", 2, 0, 0, 12.5, false, true, false, "6.25"},
        {"inclined, the graphic draws the inclination", 2, 0, 0, 12.5, false, true, true, "12.50"},
        {"as an elevation", 2, 0, 100, 12.5, true, false, false, "87.50"},
        {"an inclined elevation", 2, 0, 100, 12.5, true, true, false, "93.75"},
        {"an elevation below an offset", 1, 2.5, 100, 12.5, true, false, false, "90.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        column->AbsoluteDepths = c.absolute;
        column->InclinedDepths = c.inclined;
        scale->SetUseAngleInGraphic(c.angleInGraphic);
        EXPECT_EQ(column->GetAngleTiefenText(c.decimals, c.offset, c.elevation, c.depth), QString::fromLatin1(c.text));
    }

    // The user's decimal separator.
    const TFormatSettings saved = FormatSettings();
    TFormatSettings german = saved;
    german.DecimalSeparator = u',';
    InstallFormatSettings(german);
    column->AbsoluteDepths = false;
    column->InclinedDepths = false;
    const QString text = column->GetAngleTiefenText(2, 0, 0, 3.25);
    // The settings are shared by the whole program, so they are put back before the check and
    // later tests do not see the comma.
    InstallFormatSettings(saved);
    EXPECT_EQ(text, QStringLiteral("3,25"));
}

TEST_F(ElementCalculationTest, ScaleAnswersOfTheGroup)
{
    auto loose = TK_Kolvex::CreateRoot<TKClass_TestColumn>();
    // An element outside a group answers with neutral values: factors of 1, one page, and null for
    // the master and the page split. Callers have to expect the null pointers.
    EXPECT_EQ(loose->GetOutScaleFromFrame(), 1.0);
    EXPECT_FALSE(loose->UseAngleInGraphic());
    EXPECT_EQ(loose->GetAngleFactorFromFrame(), 1.0);
    EXPECT_FALSE(loose->UseDepthFactorInGraphic());
    EXPECT_EQ(loose->GetDepthFactorFromFrame(), 1.0);
    EXPECT_EQ(loose->GetPageMeter(), 0.0);
    EXPECT_EQ(loose->GetPageC(), 1);
    EXPECT_EQ(loose->GetMasterElementFromGroup(), nullptr);
    EXPECT_EQ(loose->SetMasterElementInGroup(), nullptr);
    EXPECT_EQ(loose->GetGroupMaxBasePY(), 0);
    EXPECT_EQ(loose->GetFlexPagesFromGroup(), nullptr);

    TKClass_TestGroup* group = AddColumnGroup(250);
    group->ScaleParams()->SetUseAngleInGraphic(true);
    group->ScaleParams()->AngleFactor = 0.8;
    group->MaxBasePY = 12;
    TKClass_TestColumn* column = AddColumn(*group, 100, 1000, true);
    // Metres per page unit of a tenth of a millimetre: 250 / 10000. At 1:100 this is the 0.01 that
    // the depth mapping tests pass.
    EXPECT_DOUBLE_EQ(column->GetOutScaleFromFrame(), 0.025);
    EXPECT_TRUE(column->UseAngleInGraphic());
    EXPECT_DOUBLE_EQ(column->GetAngleFactorFromFrame(), 0.8);
    EXPECT_EQ(column->GetMasterElementFromGroup(), column);
    EXPECT_EQ(column->GetGroupMaxBasePY(), 12);
    EXPECT_EQ(column->GetFlexPagesFromGroup(), &group->FlexPages);
    // The group answers for itself.
    EXPECT_EQ(group->GetFlexPagesFromGroup(), &group->FlexPages);
    EXPECT_EQ(group->GetMasterElementFromGroup(), column);
    EXPECT_EQ(column->SetMasterElementInGroup(), column);
    // Asking for the master does not elect one; only the call of SetMasterElementInGroup was
    // counted.
    EXPECT_EQ(group->MasterElections, 1);
}

// ---- Change handling ----

TEST_F(ElementCalculationTest, ChangesOfScaleAndRangeRecalculateTheMaster)
{
    TKClass_TestGroup* group = AddColumnGroup(100);
    TKClass_TestColumn* master = AddColumn(*group, 100, 1000, true);
    TKClass_TestColumn* follower = AddColumn(*group, 100, 600, false);
    // Moved beside the master so that the two areas differ and the entries in UpdNew can be told
    // apart. The refresh rectangle is computed by hand because nothing has been calculated yet.
    follower->SetElementRectangle(QRect(600, 100, 200, 600));
    follower->CalculateScreenRefreshRectangle();
    const TKRect masterArea = master->ScreenRefreshRectangle;
    const TKRect followerArea = follower->ScreenRefreshRectangle;
    TKolvexReferenceDC context;

    // A foreign rectangle as a mark: if it is gone afterwards, the change emptied the list before
    // it added the master's area.
    Document->UpdNew = {TKRect{1, 1, 2, 2}};
    follower->PropertyChangeScale(context.DC());
    EXPECT_EQ(group->ScaleFieldChecks, 1);
    EXPECT_EQ(group->MasterElections, 1);
    EXPECT_EQ(Document->UpdNew, QList<TKRect>({masterArea})) << "emptied, then the master recalculated";
    // A scale change moves the pictures but does not rebuild them, whereas the range change below
    // does so for the whole group.
    EXPECT_TRUE(follower->Calls.isEmpty());

    Document->UpdNew = {TKRect{1, 1, 2, 2}};
    follower->PropertyChangeRange(context.DC());
    EXPECT_EQ(group->ScaleFieldChecks, 2);
    EXPECT_EQ(group->MasterElections, 2);
    EXPECT_EQ(Document->UpdNew, QList<TKRect>({masterArea}));
    EXPECT_EQ(follower->Calls, QStringList({"Clear", "Create"})) << "the group's pictures rebuilt";
    EXPECT_EQ(master->Calls, QStringList({"Clear", "Create"}));

    // A picture change of the follower: its area, its pictures, the master recalculated.
    follower->Calls.clear();
    Document->UpdNew.clear();
    follower->PropertyChangeCalcDrawPict(context.DC());
    // This change keeps what is in the list and adds to it: first the follower's own area, then
    // the master's from the recalculation.
    EXPECT_EQ(Document->UpdNew, QList<TKRect>({followerArea, masterArea}));
    EXPECT_EQ(follower->Calls, QStringList({"Clear", "Create"}));
    EXPECT_EQ(group->MasterElections, 3);

    // Without a master the element recalculates itself.
    group->Master = nullptr;
    Document->UpdNew.clear();
    follower->PropertyChangeCalcDrawPictDC();
    // The same area twice, once for the element's change and once for its own recalculation in
    // place of the master's.
    EXPECT_EQ(Document->UpdNew, QList<TKRect>({followerArea, followerArea}));
}

TEST_F(ElementCalculationTest, RedrawAndRecalculationChanges)
{
    TKClass_TestElement* element = AddElement(*Document->Objects(), 100, 100, 200, 100);
    element->FillScreenBuffer();
    ASSERT_NE(element->ScreenBuffer(), nullptr);
    // A copy, since the later recalculation overwrites the element's rectangle.
    const TKRect area = element->ScreenRefreshRectangle;
    element->PropertyChangeRedraw(nullptr);
    EXPECT_EQ(element->ScreenBuffer(), nullptr);
    EXPECT_EQ(Document->UpdNew, QList<TKRect>({area}));

    // The recalculation follows a moved placement: the old area and the new one.
    Document->UpdNew.clear();
    element->FillScreenBuffer();
    // Only the placement changes here; ScreenRefreshRectangle still describes the old place. That
    // lets the recalculation note the old area first, to have it repainted, and then the new one
    // from 400 to 600.
    element->Basic()->SetXPos(400);
    TKolvexReferenceDC context;
    element->PropertyChangeCalcDraw(context.DC(), nullptr);
    EXPECT_EQ(element->ScreenBuffer(), nullptr);
    EXPECT_EQ(Document->UpdNew, QList<TKRect>({area, TKRect{400, 100, 600, 200}}));
    EXPECT_EQ(element->ExtR, (TKRect{400, 100, 600, 200}));

    // Pictures rebuilt, then recalculated.
    Document->UpdNew.clear();
    element->Calls.clear();
    element->CreateElementPicturesCalcDrawDC();
    // The old pictures are cleared before new ones are created. The placement did not change this
    // time, so one area is enough.
    EXPECT_EQ(element->Calls, QStringList({"Clear", "Create"}));
    EXPECT_EQ(Document->UpdNew.size(), 1);
}

} // namespace
} // namespace TK_GraphicElementar_Calculation_test
