// The user centre of a map extract in a variable picture: the extent's centre macros filled from
// the general data of the frame's object move the centred extent; empty texts and texts that are
// no number leave it where it was.
#include "graphics/document/TK_DrawVarPicture.h"

#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/siteplans/GraphicsSitePlansStart.h"
#include "graphics/siteplans/TK_EGIS_MapLayout.h"
#include "tests/graphics/document/GraphicGroup_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace MapUserCentre_test {
namespace {

// Every test begins with a frame that holds one variable picture, and works on the extent of that
// picture's map layout.
class MapUserCentreTest : public GraphicGroupFixture {
protected:
    void RegisterClasses() override
    {
        GraphicGroupFixture::RegisterClasses();
        RegisterGraphicsSitePlansClasses();
    }
    void SetUp() override
    {
        GraphicGroupFixture::SetUp();
        Frame = AddFrame(*Document->Objects(), KLOT_SObjectFrame, 0, 0, 2000, 2000);
        Element = ObjectAs<TKClass_DrawVarPicture>(
            Frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawVarPicture>()));
        Element->SetElementRectangle(QRect(100, 100, 1000, 1000));
        Extent = Element->GetObjectAs<TKClass_EGIS_MapLayout>(TKClass_DrawVarPicture::ObjEGISMapLayout)->Extent();
        // The extent starts from the same known range in each test, so expected values can be
        // given as plain numbers.
        ResetCentred();
    }
    void ResetCentred()
    {
        // The range is 200 wide and 100 high, so a moved centre shows as the macro's number minus
        // and plus 100 in x, and minus and plus 50 in y.
        Extent->SetCenterXMin(100);
        Extent->SetCenterXMax(300);
        Extent->SetCenterYMin(1000);
        Extent->SetCenterYMax(1100);
    }
    QList<double> Centred() const
    {
        return {Extent->CenterXMin(), Extent->CenterXMax(), Extent->CenterYMin(), Extent->CenterYMax()};
    }

    // These plain pointers lead into the document's objects, are filled in SetUp, and are not
    // deleted here.
    TKClass_TestFrame* Frame = nullptr;
    TKClass_DrawVarPicture* Element = nullptr;
    TKClass_EGIS_MapLayoutExtent* Extent = nullptr;
};

TEST_F(MapUserCentreTest, CentreMacrosOfTheFrameObjectMoveTheCentredExtent)
{
    const QList<double> unchanged{100, 300, 1000, 1100};
    const struct {
        const char* Name;
        QString Scale;   // MASSTAB, the x macro's text
        QString Angle;   // WINKEL, the y macro's text
        bool UserCenter;
        bool WithObject;
        // In the order of Centred(): x from, x to, y from, y to.
        QList<double> Expected;
    } rows[] = {
        {"both numbers, comma and point", u"3500000,5"_s, u"5800000.25"_s, true, true,
         {3499900.5, 3500100.5, 5799950.25, 5800050.25}},
        {"y no number: only x moves", u"500"_s, u"north"_s, true, true, {400, 600, 1000, 1100}},
        {"x empty: only y moves", u""_s, u"2000"_s, true, true, {100, 300, 1950, 2050}},
        {"without a user centre nothing moves", u"500"_s, u"2000"_s, false, true, unchanged},
        {"without a frame object nothing moves", u"500"_s, u"2000"_s, true, false, unchanged},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // The rows share one extent. Without the reset, the x range 400 to 600 of the second row
        // would still stand in the third, which expects 100 to 300.
        ResetCentred();
        Frame->FrameObject = row.WithObject ? Loaded(NewFrameObject(row.Scale, row.Angle)) : nullptr;
        Extent->SetUserCenter(row.UserCenter);
        Extent->SetCenterXMacro(u"$MASSTAB$"_s);
        Extent->SetCenterYMacro(u"$WINKEL$"_s);
        Element->EGIS_CheckUserCenterCoordinates();
        // The lists are compared exactly, which works because all expected numbers are multiples
        // of 0.25 and have no rounding as doubles.
        EXPECT_EQ(Centred(), row.Expected);
    }
}

TEST_F(MapUserCentreTest, CalculationAppliesTheCentreMacros)
{
    Frame->FrameObject = Loaded(NewFrameObject(u"1000"_s, u"0"_s));
    Extent->SetUserCenter(true);
    Extent->SetCenterXMacro(u"$MASSTAB$"_s);
    // Here the calculation of the whole document must reach the macros, without a direct call on
    // the picture. Only the x macro is set, so 1000 gives 900 to 1100, while the object's angle
    // text "0" must not touch y.
    Document->CalcAllDraw();
    EXPECT_EQ(Centred(), (QList<double>{900, 1100, 1000, 1100}));
}

} // namespace
} // namespace MapUserCentre_test
