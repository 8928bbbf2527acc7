// The map layout of a variable picture: its defaults, layouts kept by builds without these
// classes loading into them unchanged, the centre and scale operations over a map information,
// the scale-bar fills of new and loaded bars, and the scale bar the element collection makes
// from its settings.
#include "graphics/siteplans/TK_EGIS_MapLayout.h"

#include "core/model/TK_KolvexKept.h"
#include "documents/TADC_EGISMapInfo.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_DrawVarPicture.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/siteplans/TK_SitePlanFrame.h"
#include "tests/graphics/siteplans/SitePlans_fixture.h"

#include <QtCore/QLocale>

namespace TK_EGIS_MapLayout_test {
namespace {

using Qt::StringLiterals::operator""_s;

// A variable picture whose map information the test holds.
class TKTest_MapPicture : public TKClass_DrawVarPicture {
    TK_DECLARE_CLASS(TKTest_MapPicture, TKClass_DrawVarPicture)
public:
    TADC_EGISMapInfo* EGIS_GetMapInfo() override { return Info; }
    TADC_EGISMapInfo* Info = nullptr;   // not owned

protected:
    TKTest_MapPicture() = default;
};

qint32 FillColor(const TKClass_SignOutLine* fill)
{
    return fill->Sign()->Colors()->SignColor();
}

class MapLayoutTest : public SitePlansFixture {
protected:
    static TKClass_EGIS_MapLayout* LayoutOf(TKClass_DrawVarPicture& picture)
    {
        return picture.GetObjectAs<TKClass_EGIS_MapLayout>(TKClass_DrawVarPicture::ObjEGISMapLayout);
    }
};

TEST_F(MapLayoutTest, NewLayoutDefaults)
{
    const TKOwned<TKClass_DrawVarPicture> picture = TK_Kolvex::CreateRoot<TKClass_DrawVarPicture>();
    TKClass_EGIS_MapLayout* layout = LayoutOf(*picture);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->UserClassName(), u"Map"_s);
    const TKClass_EGIS_MapLayoutExtent* extent = layout->Extent();
    EXPECT_FALSE(extent->UserExtent());
    EXPECT_FALSE(extent->UserCenter());
    EXPECT_TRUE(extent->RoundLimits());
    EXPECT_EQ(extent->RoundStep(), 1000.0);
    EXPECT_FALSE(extent->KeepScale());
    EXPECT_EQ(extent->CenterXMacro(), QString());
    EXPECT_EQ(extent->UserClassName(), u"Scale / Map limits"_s);
    EXPECT_EQ(layout->Frames()->Count(), 0);
    const TKClass_EGIS_MapLegend* legend = layout->Legend();
    EXPECT_FALSE(legend->DrawLegend());
    EXPECT_EQ(legend->OffsetX(), -500);
    EXPECT_EQ(legend->OffsetY(), 0);
    const TKClass_EGIS_MapScaleBar* bar = layout->ScaleBar();
    EXPECT_FALSE(bar->DrawScaleBar());
    EXPECT_EQ(bar->XPos(), 0);
    EXPECT_EQ(bar->YPos(), 0);
    EXPECT_EQ(bar->Height(), 20);
    EXPECT_EQ(bar->WidthPercent(), 20);
    const TKClass_ScaleBarParams* params = bar->ScaleBarParams();
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->ScaleBar()->Dividers(), 4);
    EXPECT_EQ(params->ScaleBar()->UnitText(), u"m"_s);
    EXPECT_EQ(params->ScaleBar()->Alignment(), taLeftJustify);
    EXPECT_EQ(params->ScaleBarText()->ClassChangeMsg(), 202);
    EXPECT_EQ(params->ClassChangeMsg(), 203);
    for (const auto* child : {static_cast<const TK_Kolvex*>(layout->Extent()), static_cast<const TK_Kolvex*>(layout->Frames()),
                              static_cast<const TK_Kolvex*>(layout->Legend()), static_cast<const TK_Kolvex*>(layout->ScaleBar())})
        EXPECT_EQ(child->SortID, child->Ident) << child->ClassName().toStdString();
    // Without map information the centre is 0 and a scale changes nothing.
    TKClass_EGIS_MapLayoutExtent* centred = layout->Extent();
    EXPECT_EQ(centred->GetFrameInfoHandler(), picture.get());
    EXPECT_EQ(centred->GetEGISMapInfo(), nullptr);
    EXPECT_EQ(centred->CenterX(), 0.0);
    centred->SetCenterScale(5000);
    EXPECT_EQ(centred->CenterXMax(), 0.0);
}

// New bars get black and white; loaded bars keep their fills, a bar missing from the stream is
// made new.
TEST_F(MapLayoutTest, ScaleBarFillsForNewAndLoadedBars)
{
    TKOwned<TKClass_ScaleBarParams> params = TK_Kolvex::CreateRoot<TKClass_ScaleBarParams>();
    EXPECT_TRUE(params->InitFirstBar);
    EXPECT_TRUE(params->InitSecondBar);
    EXPECT_EQ(FillColor(params->FirstBar()), 0x000000);
    EXPECT_EQ(FillColor(params->SecondBar()), 0xFFFFFF);
    EXPECT_EQ(params->FirstBar()->OutLine()->Color(), 0);
    EXPECT_EQ(params->SecondBar()->OutLine()->Color(), 0);
    params->FirstBar()->SetSolidSingleColor(0x0000FF);
    params->SecondBar()->SetSolidSingleColor(0x00FF00);
    TKOwned<TK_Kolvex> loaded = FromRecord(Record(*params), nullptr, false);
    auto* reloaded = ObjectAs<TKClass_ScaleBarParams>(loaded.get());
    ASSERT_NE(reloaded, nullptr);
    EXPECT_FALSE(reloaded->InitFirstBar);
    EXPECT_FALSE(reloaded->InitSecondBar);
    EXPECT_EQ(FillColor(reloaded->FirstBar()), 0x0000FF);
    EXPECT_EQ(FillColor(reloaded->SecondBar()), 0x00FF00);
    params->FreeObject(TKClass_ScaleBarParams::ObjSecondBar);
    loaded = FromRecord(Record(*params), nullptr, false);
    reloaded = ObjectAs<TKClass_ScaleBarParams>(loaded.get());
    EXPECT_FALSE(reloaded->InitFirstBar);
    EXPECT_TRUE(reloaded->InitSecondBar);
    EXPECT_EQ(FillColor(reloaded->FirstBar()), 0x0000FF);
    EXPECT_EQ(FillColor(reloaded->SecondBar()), 0xFFFFFF);
}

// A layout kept by a build without these classes (as its record came) loads into them and is
// written back byte for byte; an empty kept layout (a new picture of such a build) gets the
// defaults.
TEST_F(MapLayoutTest, KeptLayoutsLoadIntoTheRealClasses)
{
    const TKOwned<TKClass_DrawVarPicture> picture = TK_Kolvex::CreateRoot<TKClass_DrawVarPicture>();
    TKClass_EGIS_MapLayout* layout = LayoutOf(*picture);
    layout->Extent()->SetUserCenter(true);
    layout->Extent()->SetCenterXMin(3541000.5);
    layout->Extent()->SetCenterYMacro(u"$YCOORD$"_s);
    picture->EGIS_AddSingleFrame();
    layout->Frames()->Frame(0)->SetOffsetX(40);
    layout->Legend()->SetDrawLegend(true);
    layout->ScaleBar()->SetWidthPercent(35);
    layout->ScaleBar()->ScaleBarParams()->ScaleBar()->SetAlignment(taRightJustify);
    layout->ScaleBar()->ScaleBarParams()->FirstBar()->SetSolidSingleColor(0x123456);

    const QByteArray written = Record(*layout);
    const TKOwned<TK_Kolvex> kept = FromRecord(written, nullptr, true);
    ASSERT_NE(ObjectAs<TK_KolvexKept>(kept.get()), nullptr);
    const QByteArray keptBytes = Record(*kept);
    EXPECT_EQ(Hex(keptBytes), Hex(written));
    const TKOwned<TK_Kolvex> real = FromRecord(keptBytes, nullptr, false);
    auto* loaded = ObjectAs<TKClass_EGIS_MapLayout>(real.get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Hex(Record(*loaded)), Hex(keptBytes));
    EXPECT_TRUE(loaded->Extent()->UserCenter());
    EXPECT_EQ(loaded->Extent()->CenterXMin(), 3541000.5);
    EXPECT_EQ(loaded->Extent()->CenterYMacro(), u"$YCOORD$"_s);
    ASSERT_EQ(loaded->Frames()->Count(), 1);
    EXPECT_EQ(loaded->Frames()->Frame(0)->OffsetX(), 40);
    EXPECT_TRUE(loaded->Legend()->DrawLegend());
    EXPECT_EQ(loaded->ScaleBar()->WidthPercent(), 35);
    EXPECT_EQ(loaded->ScaleBar()->ScaleBarParams()->ScaleBar()->Alignment(), taRightJustify);
    EXPECT_EQ(FillColor(loaded->ScaleBar()->ScaleBarParams()->FirstBar()), 0x123456);

    const TKOwned<TK_KolvexKept> empty = TK_KolvexKept::CreateKept(884, nullptr);
    const TKOwned<TK_Kolvex> fresh = FromRecord(Record(*empty), nullptr, false);
    auto* defaults = ObjectAs<TKClass_EGIS_MapLayout>(fresh.get());
    ASSERT_NE(defaults, nullptr);
    EXPECT_FALSE(defaults->Extent()->UserCenter());
    EXPECT_EQ(defaults->Legend()->OffsetX(), -500);
    EXPECT_EQ(FillColor(defaults->ScaleBar()->ScaleBarParams()->SecondBar()), 0xFFFFFF);
}

// A layout document with a map picture saved and loaded again: the same bytes, real classes.
TEST_F(MapLayoutTest, LayoutDocumentRoundTrip)
{
    const TKOwned<TKClass_Graphic> document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    auto* picture = ObjectAs<TKClass_DrawVarPicture>(document->EGIS_PrepareFormatLayout(2000, 1500, true, u"Map"_s));
    ASSERT_NE(picture, nullptr);
    LayoutOf(*picture)->Extent()->SetRoundStep(250);
    const QByteArray bytes = Saved(*document);
    const TKOwned<TKClass_Graphic> loaded = Loaded(bytes);
    EXPECT_EQ(Hex(Saved(*loaded)), Hex(bytes));
    auto* frame = ObjectAs<TKClass_SObjectFrame>(loaded->GetGraphicObjects()->Element(0));
    ASSERT_NE(frame, nullptr);
    auto* reloaded = ObjectAs<TKClass_DrawVarPicture>(frame->GroupObjects()->Element(0));
    ASSERT_NE(reloaded, nullptr);
    ASSERT_NE(LayoutOf(*reloaded), nullptr);
    EXPECT_EQ(LayoutOf(*reloaded)->Extent()->RoundStep(), 250.0);
    EXPECT_EQ(LayoutOf(*reloaded)->Frames()->Count(), 1);
}

// The centre operations over a map information showing 0..1000 x 0..500 on a map of 2000 x
// 1000 paper units.
TEST_F(MapLayoutTest, CentreAndScaleOverTheMapInformation)
{
    TADC_EGISMapInfo info;
    info.RoundMapLimits = false;
    info.MapExtentXMax = 1000;
    info.MapExtentYMax = 500;
    info.MapWidth = 2000;
    info.MapHeight = 1000;
    const TKOwned<TKTest_MapPicture> picture = TK_Kolvex::CreateRoot<TKTest_MapPicture>();
    picture->Info = &info;
    picture->SetElementRectangle(QRect(0, 0, 400, 100));
    TKClass_EGIS_MapLayoutExtent* extent = LayoutOf(*picture)->Extent();
    EXPECT_EQ(extent->GetEGISMapInfo(), &info);
    EXPECT_EQ(extent->CenterX(), 500.0);
    EXPECT_EQ(extent->CenterY(), 250.0);

    extent->SetCenterScale(5000);
    EXPECT_EQ(extent->CenterXMin(), 0.0);
    EXPECT_EQ(extent->CenterXMax(), 1000.0);
    EXPECT_EQ(extent->CenterYMin(), 0.0);
    EXPECT_EQ(extent->CenterYMax(), 500.0);
    extent->SetCenterScale(0);
    EXPECT_EQ(extent->CenterXMax(), 1000.0);
    extent->SetCenterScale(10000);
    EXPECT_EQ(extent->CenterXMin(), -500.0);
    EXPECT_EQ(extent->CenterXMax(), 1500.0);
    EXPECT_EQ(extent->CenterYMin(), -250.0);
    EXPECT_EQ(extent->CenterYMax(), 750.0);

    // The centred extent moves by the distance of the new centre from the shown one.
    extent->SetCenterX(800);
    EXPECT_EQ(extent->CenterXMin(), -200.0);
    EXPECT_EQ(extent->CenterXMax(), 1800.0);
    extent->SetCenterY(200);
    EXPECT_EQ(extent->CenterYMin(), -300.0);
    EXPECT_EQ(extent->CenterYMax(), 700.0);

    // Widened about its centre to the element's 4 : 1 (x widens), then to a square element over
    // the extent the information shows (y widens).
    extent->AdjustUserCenter(0, 1000, 0, 500);
    EXPECT_EQ(extent->CenterXMin(), -500.0);
    EXPECT_EQ(extent->CenterXMax(), 1500.0);
    EXPECT_EQ(extent->CenterYMin(), 0.0);
    EXPECT_EQ(extent->CenterYMax(), 500.0);
    picture->SetElementRectangle(QRect(0, 0, 100, 100));
    extent->AdjustUserCenter();
    EXPECT_EQ(extent->CenterXMin(), 0.0);
    EXPECT_EQ(extent->CenterXMax(), 1000.0);
    EXPECT_EQ(extent->CenterYMin(), -250.0);
    EXPECT_EQ(extent->CenterYMax(), 750.0);
    // An empty extent cannot be fitted: nothing changes.
    extent->AdjustUserCenter(5, 5, 0, 500);
    EXPECT_EQ(extent->CenterXMin(), 0.0);
}

// The element collection's scale bar from the settings: 1234.5 map units with 4 divisions give
// five segments of 200 units, 1000 long, labelled "1000 m"; a decimal label in a German locale.
TEST_F(MapLayoutTest, ScaleBarFromTheSettings)
{
    const TKOwned<TKClass_EGIS_MapScaleBar> bar = TK_Kolvex::CreateRoot<TKClass_EGIS_MapScaleBar>();
    const TKClass_ScaleBarParams* params = bar->ScaleBarParams();
    const TKOwned<TKClass_GraphicObjects> objects = TK_Kolvex::CreateRoot<TKClass_GraphicObjects>();
    const auto draw = [&](double xMax, qint32 barWidth) {
        objects->FreeAll();
        // 0 .. xMax over a map of 1000 paper units.
        objects->EGIS_AddHorizontalScaleBar(2, 0.0, xMax, 1000, barWidth, params->ScaleBar()->Dividers(), 100, 50,
                                            bar->Height(), params->ScaleBar()->Alignment(), params->FirstBar(),
                                            params->SecondBar(), params->ScaleBarText()->Font(), u"m"_s);
        return Shapes(*objects);
    };
    // u = 0.5: the bar of 2469 paper units stands for 1234.5 map units; c = 2000 div 5.
    EXPECT_EQ(draw(500, 2469), (QStringList{u"R 100 50 400 20"_s, u"R 500 50 400 20"_s, u"R 900 50 400 20"_s,
                                            u"R 1300 50 400 20"_s, u"R 1700 50 400 20"_s, u"T 6 0 '1000 m'"_s}));
    for (qsizetype i = 0; i < 5; ++i)
        EXPECT_EQ(FillColor(objects->Element(i)->SignOutLine()), i % 2 == 0 ? 0x000000 : 0xFFFFFF) << i;
    const QPoint label = TextAnchor(*objects, 5);
    EXPECT_LE(qAbs(label.x() - 1100), 1);
    EXPECT_LE(qAbs(label.y() - 75), 1);

    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QStringList german = draw(1, 1500);
    QLocale::setDefault(previous);
    EXPECT_EQ(german, (QStringList{u"R 100 50 300 20"_s, u"R 400 50 300 20"_s, u"R 700 50 300 20"_s,
                                   u"R 1000 50 300 20"_s, u"R 1300 50 300 20"_s, u"T 6 0 '1,5 m'"_s}));
}

} // namespace
} // namespace TK_EGIS_MapLayout_test
