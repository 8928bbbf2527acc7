/*
 * Exercises a user polyline through its defaults, the children it shows in a tree and its form in
 * a stream. The fixture registers one extra owner class besides the graphics classes, because the
 * tree test needs a polyline that sits below such an owner. The stream test writes an object,
 * rewinds, loads into a second fresh object and compares the two, first for a polyline and then
 * for an export group that contains another group.
 */
#include "graphics/primitives/TK_UserPolyLine.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStream.h"
#include "graphics/primitives/TK_GrfExport.h"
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

// Bare owner without members of its own: the tree test needs only its class, which makes a
// polyline below it hide its points.
class TKOwner_GrainChartSetup : public TK_Kolvex {
    TK_DECLARE_CLASS(TKOwner_GrainChartSetup, TK_Kolvex)
protected:
    TKOwner_GrainChartSetup() = default;
};

class UserPolyLineTest : public GraphicsFixture {
protected:
    void RegisterClasses() override
    {
        // The base registration has to stay, since the polyline, its parts and the export classes
        // come from it; 724 is added on top.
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
    // While no name is set, the class name comes from message 3458; a name set by the user
    // replaces it.
    EXPECT_EQ(line->UserClassName(), MessageText(3458));
    line->SetName(QStringLiteral("Clay band"));
    EXPECT_EQ(line->UserClassName(), QStringLiteral("Clay band"));
    EXPECT_EQ(line->ClassImageIndex(), 150);
    EXPECT_EQ(line->ClassChangeMsg(), 208);
    const TKClass_SignOutLine* outline = line->SignOutLine();
    // The help id follows the tree child that is passed in, and nullptr asks for the polyline
    // itself. Sign definitions, colours and outline hang below the sign outline but have ids of
    // their own.
    EXPECT_EQ(line->GetHelpClassID(nullptr), 1680);
    EXPECT_EQ(line->GetHelpClassID(line->PolyPoints()), 4050);
    EXPECT_EQ(line->GetHelpClassID(outline->Sign()->SignDefs()), 4053);
    EXPECT_EQ(line->GetHelpClassID(outline->Sign()->Colors()), 4055);
    EXPECT_EQ(line->GetHelpClassID(outline->OutLine()), 4057);
    // The points of an absolute polyline take the data-coordinate frame.
    TKClass_PolyPoint* point = line->PolyPoints()->AddSimplePoint(1, 2, false);
    // The point was added before the switch, so its frame class must follow the current setting of
    // the polyline, not the one at insertion.
    line->SetAbsoluteCoords(true);
    EXPECT_EQ(point->GetFrameClass(nullptr), TK_KolvexClass::Of<TKFrame_PolyPointAbs>());
}

TEST_F(UserPolyLineTest, TreeChildrenInsideAndOutsideAGrainChart)
{
    TKOwned<TKClass_UserPolyLine> free = TK_Kolvex::Create<TKClass_UserPolyLine>();
    const TKClass_SignOutLine* outline = free->SignOutLine();
    // The sign outline itself is not listed; its three parts stand in its place, between the
    // points and the curve.
    EXPECT_EQ(free->TreeChildren(), (QList<TK_Kolvex*>{free->PolyPoints(), outline->Sign()->SignDefs(),
                                                      outline->Sign()->Colors(), outline->OutLine(),
                                                      free->PolyCurve()}));
    TKOwned<TK_Kolvex> setup = TK_Kolvex::CreateRoot(TK_KolvexClass::Of<TKOwner_GrainChartSetup>());
    TKOwned<TKClass_UserPolyLine> child = TK_Kolvex::CreateChild<TKClass_UserPolyLine>(setup.get());
    TKClass_UserPolyLine* inside = child.get();
    // release() hands the polyline over to the setup object, so the raw pointer taken before is
    // the one to use from here on.
    setup->SetObject(1, child.release());
    // Five children less the points leaves four.
    EXPECT_EQ(inside->TreeChildren().size(), 4);
    EXPECT_FALSE(inside->TreeChildren().contains(inside->PolyPoints()));
}

TEST_F(UserPolyLineTest, StreamRoundTrips)
{
    TKOwned<TKClass_UserPolyLine> line = TK_Kolvex::CreateRoot<TKClass_UserPolyLine>();
    line->SetName(QStringLiteral("Band"));
    line->SetFormula(QStringLiteral("x*2"));
    line->SetDecimals(4);
    line->SetClipPoly(true);
    line->PolyPoints()->AddSimplePoint(3, 4, false);
    line->SignOutLine()->SetSolidSingleColor(0x00FF00);
    line->SignOutLine()->OutLine()->SetStyle(3);
    TKolvexStream stream;
    line->SaveKolvexClassToStream(&stream);
    TKOwned<TKClass_UserPolyLine> again = TK_Kolvex::CreateRoot<TKClass_UserPolyLine>();
    // Writing leaves the position behind the data, so loading must start again from 0.
    stream.SetPosition(0);
    again->LoadKolvexClassFromStream(&stream);
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(line.get()));
    EXPECT_EQ(again->Decimals(), 4);
    EXPECT_EQ(again->SignOutLine()->Sign()->Colors()->SignColor(), 0x00FF00);
    EXPECT_EQ(again->SignOutLine()->OutLine()->Style(), 3);

    // An export group with a nested group and its elements.
    TKOwned<TKClass_GrfExpGroup> group = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    group->AddRectangleHatch(*line->SignOutLine()->Sign(), 2, 0, 0, 5, 5);
    // The ellipse goes into the nested group, so the outer group counts two elements, the hatch at
    // index 0 and the group at index 1, and the nested one counts one.
    group->AddGroup()->AddEllipse(*line->SignOutLine()->OutLine(), 1, 0, 0, 8, 4);
    TKolvexStream groupStream;
    group->SaveKolvexClassToStream(&groupStream);
    TKOwned<TKClass_GrfExpGroup> groupAgain = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    groupStream.SetPosition(0);
    groupAgain->LoadKolvexClassFromStream(&groupStream);
    EXPECT_TRUE(groupAgain->Compare_ClassIdenticalWith(group.get()));
    ASSERT_EQ(groupAgain->Elements()->Count(), 2);
    EXPECT_TRUE(ObjectAs<TKClass_GrfExpHatch>(groupAgain->Elements()->CollectionItemClass(0)));
    const auto* nested = ObjectAs<TKClass_GrfExpGroup>(groupAgain->Elements()->CollectionItemClass(1));
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->Elements()->Count(), 1);
}

} // namespace
} // namespace TK_UserPolyLine_test
