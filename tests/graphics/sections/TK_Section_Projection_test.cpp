// The projection check of a cross section on a graphic with a single-object frame whose master
// column is a borehole log: one case per code.
#include "graphics/sections/TK_Section.h"

#include "db/project/TK_ProjectParams.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/document/TK_ScaleParams.h"
#include "core/util/NumberUtils.h"
#include "graphics/sections/GraphicsSectionsStart.h"
#include "graphics/sections/TK_SectionObjects.h"
#include "graphics/sections/TK_SectionParams.h"
#include "projects/TK_KolvexObject.h"
#include "tests/graphics/document/GraphicGroup_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace TK_Section_Projection_test {
namespace {

// Fixture for a section that has to agree with the page it is drawn on. Graphic owns the whole
// document, while Section, Frame, Log and Projection are plain pointers into it and become stale
// as soon as Graphic is replaced. SetUp fills just Graphic and Section; the other pointers stay
// null until Build has run.
class SectionProjectionTest : public GraphicGroupFixture {
protected:
    void RegisterClasses() override
    {
        GraphicGroupFixture::RegisterClasses();
        // The section classes must be registered before SetUp creates the graphic. The cast of its
        // master cross to TKClass_Section depends on that, and SetUp stops the test if it yields
        // null.
        RegisterGraphicsSectionsClasses();
    }
    void SetUp() override
    {
        GraphicGroupFixture::SetUp();
        Graphic = NewGraphic(false);
        Section = ObjectAs<TKClass_Section>(Graphic->GetMasterCross());
        ASSERT_NE(Section, nullptr);
    }
    void TearDown() override
    {
        // The document goes first, while what the base fixture set up is still in place.
        Graphic.reset();
        GraphicGroupFixture::TearDown();
    }

    // The frame of AB1234 / 7 with its log as master element and its object; the section holds
    // the object projected 25 m along a line at 1:1000, 2 m above the line, and the page's
    // projection is set as the section sets it for the log's position point.
    void Build(double CoordFactor)
    {
        Frame = AddSFrame(*Graphic);
        Log = Column(*Frame);
        Frame->SetUpNewElementar(Log);
        Frame->LoadedSVs()->AddLoadedKolvexObject(NewFrameObject(u"200"_s, QString()), false);
        // Project and location must equal those given to the section object below, since the check
        // pairs the frame with its section object by them. With location 8 instead of 7 the result
        // is code 4.
        Frame->FrameParams()->ProjectParams()->SetPrjID(u"AB1234"_s);
        Frame->FrameParams()->SetLocationID(7);
        qint32 groundLevel = 0;
        ASSERT_TRUE(Frame->GetNNGOK(groundLevel, Elevation));

        TKClass_SectionParams* params = Section->SectionParams();
        params->SetCoordFactor(CoordFactor);
        params->GetScaleParams()->SetScale(200);
        // Both vertices carry location -1 and an empty project, so they are free points of the
        // line, not bound to an object.
        Section->SectionPoints()->AddPoint(0, 0, -1, QString(), 0, 0);
        Section->SectionPoints()->AddPoint(0, 0, -1, QString(), 0, 100);
        auto* object = ObjectAs<TKClass_SectionObject>(
            Section->SectionObjects()->AddClassToCollection(ClassOf<TKClass_SectionObject>()));
        object->SetProjectID(u"AB1234"_s);
        object->SetLocationID(7);
        Section->SetSectionObjectParams(*object, 25, 2, 0, 0);
        ASSERT_TRUE(Section->CheckBrgVertical(*object));
        object->SetPositionType(spt_projection);

        // The log's position point is set before the page's point is read, because x and y anchor
        // the whole projection below.
        Log->SetPosPoint(1, 0, 0, 0);
        TKClass_GraphicPage* page = Graphic->GetGraphicPage();
        const qint32 x = page->ObjPosPoint.ObjPointX1;
        const qint32 y = page->ObjPosPoint.ObjPointY1;
        Projection = page->ProjectionParams();
        // At 1:1000 one paper unit stands for 0.1 m, so 25 m along the line are 250 units with
        // factor 1 and 500 with factor 2. World x 0, the start of the line, therefore lies that
        // far left of the log.
        Projection->SetPaperPosX(x - qint32(RoundHalfEven(CoordFactor * 25 / 0.1)));
        Projection->SetPaperPosY(y - 300);
        Projection->SetWorldPosX(0);
        // The projection scales are centimetres per paper unit: 1:1000 gives 10 and the vertical
        // 1:200 gives 2.
        Projection->SetScaleX(10);
        Projection->SetScaleY(2);
        // The origin lies 300 units above the log's point. At 2 cm per unit that is 600 cm, so the
        // world height there is the ground level in centimetres plus 600, and the log's point
        // comes out exactly at Elevation.
        Projection->SetWorldPosY(Elevation * 100 + 300 * 2);
        Projection->SetXDirectionRight(true);
        Projection->SetYDirectionDown(false);
    }

public:
    // Public for the changes of the table rows.
    TKOwned<TKClass_Graphic> Graphic;
    TKClass_Section* Section = nullptr;
    TKClass_SObjectFrame* Frame = nullptr;
    TKClass_KindColumn* Log = nullptr;
    TKClass_ProjectionParams* Projection = nullptr;
    double Elevation = 0;
};

TEST_F(SectionProjectionTest, EachMismatchHasItsCode)
{
    // The first row proves that Build alone yields a page with result 0. Each later row changes
    // one property of that page, so its code can be traced to that change. The elevation rows
    // enclose the limit: 10 cm off is still accepted, 11 cm gives code 7.
    const struct {
        const char* Name;
        std::function<void(SectionProjectionTest&)> Change;
        qint32 Expected;
    } rows[] = {
        {"matching page", [](SectionProjectionTest&) {}, 0},
        {"no log in the frame", [](SectionProjectionTest& t) { t.Log->Basic()->SetIdent(KLOT_EAusbau); }, 3},
        {"no section object of the frame",
         [](SectionProjectionTest& t) { t.Frame->FrameParams()->SetLocationID(8); }, 4},
        {"paper x one unit off", [](SectionProjectionTest& t) { t.Projection->SetPaperPosX(t.Projection->PaperPosX() + 1); },
         5},
        {"world x not 0", [](SectionProjectionTest& t) { t.Projection->SetWorldPosX(0.5); }, 6},
        {"elevation at the tolerance", [](SectionProjectionTest& t) { t.Projection->SetWorldPosY(t.Projection->WorldPosY() + 10); },
         0},
        {"elevation beyond the tolerance",
         [](SectionProjectionTest& t) { t.Projection->SetWorldPosY(t.Projection->WorldPosY() + 11); }, 7},
        {"vertical scale", [](SectionProjectionTest& t) { t.Section->SectionParams()->GetScaleParams()->SetScale(250); }, 8},
        {"y downward", [](SectionProjectionTest& t) { t.Projection->SetYDirectionDown(true); }, 8},
        {"horizontal scale", [](SectionProjectionTest& t) { t.Projection->SetScaleX(20); }, 9},
        {"x leftward", [](SectionProjectionTest& t) { t.Projection->SetXDirectionRight(false); }, 9},
    };
    // Every row gets a fresh graphic, because Build adds another frame and more line points and
    // the previous row has altered the page. Section must be fetched again after the replacement,
    // and Change runs last since it uses the pointers Build sets.
    for (const auto& row : rows) {
        Graphic = NewGraphic(false);
        Section = ObjectAs<TKClass_Section>(Graphic->GetMasterCross());
        Build(1);
        row.Change(*this);
        EXPECT_EQ(Section->SectionProjectionOK(), row.Expected) << row.Name;
    }
}

// Every element is placed at CoordFactor times the distance; the check holds such a page for
// correct (it left the factor out before).
TEST_F(SectionProjectionTest, TheCheckAppliesTheCoordinateFactor)
{
    // With factor 2 the origin is 500 units left of the log. A check using the bare distance would
    // expect 250 and report a mismatch.
    Build(2);
    EXPECT_EQ(Section->SectionProjectionOK(), 0);
    bool ok = false;
    // The same station must lead back to the log's paper x: the origin plus 25 * 2 / 0.1 = 500
    // units.
    EXPECT_EQ(Section->CalculatePaperX(25, -3, ok), Graphic->GetGraphicPage()->ObjPosPoint.ObjPointX1);
    EXPECT_TRUE(ok);
}

} // namespace
} // namespace TK_Section_Projection_test
