#include "graphics/primitives/TK_UserPolyLine.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_PolyCurve.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "tests/graphics/primitives/Graphics_fixture.h"

#include <gtest/gtest.h>

namespace TK_UserPolyLine_test {
namespace {

class TKOwner_GrainChartSetup : public TK_Kolvex {
    TK_DECLARE_CLASS(TKOwner_GrainChartSetup, TK_Kolvex)
protected:
    TKOwner_GrainChartSetup() = default;
};

class UserPolyLineTest : public GraphicsFixture {
protected:
    void RegisterClasses() override
    {
        GraphicsFixture::RegisterClasses();
        RegisterModelClass<TKOwner_GrainChartSetup>(724);
    }
};

TEST_F(UserPolyLineTest, DefaultsNamesAndHelp)
{
    TKOwned<TKClass_UserPolyLine> line = TK_Kolvex::Create<TKClass_UserPolyLine>();
    EXPECT_EQ(GetKolvexClass(UserPolyLineClassID), TK_KolvexClass::Of<TKClass_UserPolyLine>());
    EXPECT_EQ(line->Decimals(), 2);
    EXPECT_FALSE(line->AbsoluteCoords());
    EXPECT_FALSE(line->ClipPoly());
    EXPECT_TRUE(line->Formula().isEmpty());
    EXPECT_EQ(line->PolyPoints()->Count(), 0);
    EXPECT_EQ(line->PolyPoints()->SortID, 1);
    EXPECT_EQ(line->SignOutLine()->SortID, 2);
    EXPECT_EQ(line->PolyCurve()->SortID, 3);
    EXPECT_EQ(line->UserClassName(), MessageText(3458));
    line->SetName(QStringLiteral("Clay band"));
    EXPECT_EQ(line->UserClassName(), QStringLiteral("Clay band"));
    EXPECT_EQ(line->ClassImageIndex(), 150);
    EXPECT_EQ(line->ClassChangeMsg(), 208);
    const TKClass_SignOutLine* outline = line->SignOutLine();
    EXPECT_EQ(line->GetHelpClassID(nullptr), 1680);
    EXPECT_EQ(line->GetHelpClassID(line->PolyPoints()), 4050);
    EXPECT_EQ(line->GetHelpClassID(outline->Sign()->SignDefs()), 4053);
    EXPECT_EQ(line->GetHelpClassID(outline->Sign()->Colors()), 4055);
    EXPECT_EQ(line->GetHelpClassID(outline->OutLine()), 4057);
    // The points of an absolute polyline take the data-coordinate frame.
    TKClass_PolyPoint* point = line->PolyPoints()->AddSimplePoint(1, 2, false);
    line->SetAbsoluteCoords(true);
    EXPECT_EQ(point->GetFrameClass(nullptr), TK_KolvexClass::Of<TKFrame_PolyPointAbs>());
}

TEST_F(UserPolyLineTest, TreeChildrenInsideAndOutsideAGrainChart)
{
    TKOwned<TKClass_UserPolyLine> free = TK_Kolvex::Create<TKClass_UserPolyLine>();
    const TKClass_SignOutLine* outline = free->SignOutLine();
    EXPECT_EQ(free->TreeChildren(), (QList<TK_Kolvex*>{free->PolyPoints(), outline->Sign()->SignDefs(),
                                                      outline->Sign()->Colors(), outline->OutLine(),
                                                      free->PolyCurve()}));
    TKOwned<TK_Kolvex> setup = TK_Kolvex::CreateRoot(TK_KolvexClass::Of<TKOwner_GrainChartSetup>());
    TKOwned<TKClass_UserPolyLine> child = TK_Kolvex::CreateChild<TKClass_UserPolyLine>(setup.get());
    TKClass_UserPolyLine* inside = child.get();
    setup->SetObject(1, child.release());
    EXPECT_EQ(inside->TreeChildren().size(), 4);
    EXPECT_FALSE(inside->TreeChildren().contains(inside->PolyPoints()));
}

} // namespace
} // namespace TK_UserPolyLine_test
