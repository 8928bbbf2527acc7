/*
 * Checks what stored graphic documents depend on: property idents, types and defaults, the stream
 * round trip, the collection's answers and the class ids registered at startup. The round-trip
 * test fills an object, sends it through RoundTrip and compares the loaded copy with the original,
 * adding direct checks where the comparison says too little. The startup test discards the
 * registry it was given and builds a new one, so its results come from the startup steps alone.
 */
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_DrawSymbol.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicLegend.h"
#include "graphics/document/TK_LegendItems.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicExtConfig.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicQVConfig.h"
#include "graphics/document/TK_KLLink.h"
#include "graphics/document/TK_Picture.h"
#include "graphics/document/TK_QVConfigs.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_ScaleParams.h"

#include "config/ClassIDRegistry.h"
#include "config/KolvexStartupSteps.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClipboard.h"
#include "graphics/primitives/TK_Line.h"
#include "tests/graphics/document/GraphicsDocument_fixture.h"

#include "documents/TADCObject.h"

#include <gtest/gtest.h>

namespace GraphicsDocumentStreams_test {
namespace {

class GraphicsDocumentStreamsTest : public GraphicsDocumentFixture {
protected:
    // Fills a placement with values that a faulty stream would be likely to damage, among them a
    // negative position, a negative real height, fractions and a name outside ASCII. Both the
    // placement and the element round trip use it, and the element test derives its expected
    // extent from the position set here.
    static void FillPlacement(TKClass_GraphicBasic& Basic)
    {
        Basic.SetIdent(KLOT_Text);
        Basic.SetSelected(true);
        Basic.SetLayer(12);
        // Sets bits 0 and 5, which makes 33.
        Basic.SetStyle(1 | 32);
        // Gives a right edge of -150 + 1800 = 1650 and a bottom edge of 2970 + 40 = 3010, the
        // extent expected after the element is loaded. Changing these numbers means changing that
        // expectation too.
        Basic.SetElementPosition(-150, 2970, 1800, 40);
        Basic.SetMinXWide(20);
        Basic.SetMinYWide(10);
        Basic.SetRXPos(3512345.25);
        Basic.SetRYPos(5712345.5);
        Basic.SetRXWide(180.0);
        Basic.SetRYWide(-4.0);
        Basic.SetBasePX(300);
        Basic.SetBasePY(45);
        Basic.SetElementName(QStringLiteral("Log A \u00F6"));
        Basic.SetAnchors(15);
        Basic.SetAnchorDynamic(true);
        // 255 is the largest value an unsigned byte can hold.
        Basic.SetCoordinateOrigin(255);
    }
};

// Property idents with their types and defaults: part of the stored format.
TEST_F(GraphicsDocumentStreamsTest, NewObjectsHoldTheStoredDefaults)
{
    // One expected property. The type held by Default counts as much as its value, so each row has
    // to wrap its number in the exact stored type.
    struct TRow {
        TK_KolvexClass Class;
        quint8 Ident;
        QVariant Default;
    };
    const QString empty;
    // A bare literal would make the QVariant an int and fail the type check, so byte defaults are
    // wrapped as quint8.
    const auto byte = [](int value) { return QVariant::fromValue(quint8(value)); };
    // Idents 6, 7, 12 and 13 of the placement have no row here; only the count of 20 further down
    // covers them. The scale parameters are listed completely, from 1 to 17.
    const std::vector<TRow> rows = {
        {TK_KolvexClass::Of<TKClass_GraphicBasic>(), 1, QVariant::fromValue(quint16(3))},
        {TK_KolvexClass::Of<TKClass_GraphicBasic>(), 2, byte(0)},
        {TK_KolvexClass::Of<TKClass_GraphicBasic>(), 3, byte(0)},
        {TK_KolvexClass::Of<TKClass_GraphicBasic>(), 4, QVariant::fromValue(quint16(31))},
        {TK_KolvexClass::Of<TKClass_GraphicBasic>(), 5, QVariant::fromValue(qint32(0))},
        {TK_KolvexClass::Of<TKClass_GraphicBasic>(), 8, QVariant::fromValue(qint32(0))},
        {TK_KolvexClass::Of<TKClass_GraphicBasic>(), 9, QVariant::fromValue(qint32(-1))},
        {TK_KolvexClass::Of<TKClass_GraphicBasic>(), 10, QVariant::fromValue(qint32(-1))},
        {TK_KolvexClass::Of<TKClass_GraphicBasic>(), 11, 0.0},
        {TK_KolvexClass::Of<TKClass_GraphicBasic>(), 14, 0.0},
        {TK_KolvexClass::Of<TKClass_GraphicBasic>(), 15, QVariant::fromValue(qint32(0))},
        {TK_KolvexClass::Of<TKClass_GraphicBasic>(), 16, QVariant::fromValue(qint32(0))},
        {TK_KolvexClass::Of<TKClass_GraphicBasic>(), 17, empty},
        {TK_KolvexClass::Of<TKClass_GraphicBasic>(), 18, byte(3)},
        {TK_KolvexClass::Of<TKClass_GraphicBasic>(), 19, byte(0)},
        {TK_KolvexClass::Of<TKClass_GraphicBasic>(), 20, byte(0)},
        {TK_KolvexClass::Of<TKClass_ScaleParams>(), 1, QVariant::fromValue(quint32(100))},
        {TK_KolvexClass::Of<TKClass_ScaleParams>(), 2, byte(1)},
        {TK_KolvexClass::Of<TKClass_ScaleParams>(), 3, byte(0)},
        {TK_KolvexClass::Of<TKClass_ScaleParams>(), 4, empty},
        {TK_KolvexClass::Of<TKClass_ScaleParams>(), 5, 0.0},
        {TK_KolvexClass::Of<TKClass_ScaleParams>(), 6, 0.0},
        {TK_KolvexClass::Of<TKClass_ScaleParams>(), 7, byte(1)},
        {TK_KolvexClass::Of<TKClass_ScaleParams>(), 8, byte(0)},
        {TK_KolvexClass::Of<TKClass_ScaleParams>(), 9, 0.0},
        {TK_KolvexClass::Of<TKClass_ScaleParams>(), 10, byte(0)},
        {TK_KolvexClass::Of<TKClass_ScaleParams>(), 11, empty},
        {TK_KolvexClass::Of<TKClass_ScaleParams>(), 12, byte(0)},
        {TK_KolvexClass::Of<TKClass_ScaleParams>(), 13, byte(0)},
        {TK_KolvexClass::Of<TKClass_ScaleParams>(), 14, byte(0)},
        {TK_KolvexClass::Of<TKClass_ScaleParams>(), 15, byte(0)},
        {TK_KolvexClass::Of<TKClass_ScaleParams>(), 16, 1.0},
        {TK_KolvexClass::Of<TKClass_ScaleParams>(), 17, byte(0)},
    };
    for (const TRow& row : rows) {
        // The ident is converted to int because a quint8 would be printed as a character.
        SCOPED_TRACE(testing::Message() << row.Class->ClassNameLatin1() << " " << int(row.Ident));
        TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot(row.Class);
        const QVariant value = object->GetPropertyValueVariant(row.Ident);
        // Checked separately because QVariant compares numbers across types: a qint32 0 equals a
        // quint8 0, so the value check alone would accept a changed storage type.
        EXPECT_EQ(value.metaType(), row.Default.metaType());
        EXPECT_EQ(value, row.Default);
    }
    // Twenty properties of the placement and seventeen of the scale parameters, nothing else;
    // the inclination node and the element base store nothing of their own.
    EXPECT_EQ(TK_Kolvex::CreateRoot<TKClass_GraphicBasic>()->Count(), 20);
    // Matches the 17 rows above, so a property added to the class fails here until the table is
    // extended as well.
    EXPECT_EQ(TK_Kolvex::CreateRoot<TKClass_ScaleParams>()->Count(), 17);
    EXPECT_EQ(TK_Kolvex::CreateRoot<TKClass_ScaleParamsAngle>()->Count(), 0);
    EXPECT_EQ(TK_Kolvex::CreateRoot<TKClass_GraphicElementar>()->Count(), 0);
}

TEST_F(GraphicsDocumentStreamsTest, EveryClassSurvivesAClassStream)
{
    // The placement.
    TKOwned<TKClass_GraphicBasic> basic = TK_Kolvex::CreateRoot<TKClass_GraphicBasic>();
    FillPlacement(*basic);
    TKOwned<TK_Kolvex> loadedBasic = RoundTrip(*basic);
    // Compares the loaded copy with the original object, which therefore has to stay alive and
    // unchanged until this point.
    EXPECT_TRUE(loadedBasic->Compare_ClassIdenticalWith(basic.get()));
    // Reads the name directly as well, so that the character outside ASCII does not rest on the
    // comparison alone.
    EXPECT_EQ(ObjectAs<TKClass_GraphicBasic>(loadedBasic.get())->ElementName(), QStringLiteral("Log A \u00F6"));

    // The scale parameters with their inclination node.
    TKOwned<TKClass_ScaleParams> params = TK_Kolvex::CreateRoot<TKClass_ScaleParams>();
    // Needs more than 16 bits: cut to a quint16 it would come back as 70000 - 65536 = 4464.
    params->SetScale(70000);
    params->SetAutoScale(false);
    params->SetFitToPage(true);
    params->SetScaleField(QStringLiteral("GEN.MST"));
    params->SetRangeFrom(1.25);
    params->SetRangeTo(99.5);
    params->SetAutoRange(false);
    params->SetUserBreak(true);
    params->SetUserBreakBy(12.5);
    params->SetAutoBreak(true);
    params->SetAngleField(QStringLiteral("GEN.ANGLE"));
    params->SetUseAngleInGraphic(true);
    params->SetAngleNullHorizontal(true);
    params->SetStartOnDataSequence(true);
    params->SetMoveNullBase(true);
    // 0.3048 has no exact binary form, so a detour through float would change it, while 1.25, 99.5
    // and 12.5 above would survive one.
    params->SetFactor(0.3048);
    params->SetScaleUnitFactor(scuf_mft);
    // Set to something other than the 1.0 expected after loading, so the later check can tell a
    // stored factor from a fresh one.
    params->AngleFactor = 0.25;
    TKOwned<TK_Kolvex> loadedParams = RoundTrip(*params);
    // Holds although AngleFactor is 0.25 in the original and 1.0 in the copy, so the comparison
    // does not take that member into account.
    EXPECT_TRUE(loadedParams->Compare_ClassIdenticalWith(params.get()));
    auto* scale = ObjectAs<TKClass_ScaleParams>(loadedParams.get());
    // Stops the test here if the node is absent, because the next line dereferences it.
    ASSERT_NE(scale->AngleOptions(), nullptr);
    // The node has to point to the loaded parameters, not to those it was saved from.
    EXPECT_EQ(scale->AngleOptions()->ParentKolvex, scale);
    EXPECT_EQ(scale->AngleFactor, 1.0);   // run-time, not stored
    TKOwned<TKClass_ScaleParamsAngle> angle = TK_Kolvex::CreateRoot<TKClass_ScaleParamsAngle>();
    // The inclination node has no properties, so this covers an object without content. The
    // temporary returned by RoundTrip lives until the end of the statement, long enough for the
    // comparison.
    EXPECT_TRUE(RoundTrip(*angle)->Compare_ClassIdenticalWith(angle.get()));

    // An element class: its placement and parameter object; the extent follows the load.
    TKOwned<TKClass_TestElement> element = TK_Kolvex::CreateRoot<TKClass_TestElement>();
    FillPlacement(*element->Basic());
    element->Line()->SetColor(0x00FF00);
    TKOwned<TK_Kolvex> loadedElement = RoundTrip(*element);
    EXPECT_TRUE(loadedElement->Compare_ClassIdenticalWith(element.get()));
    // The extent holds edges, not sizes: left -150, top 2970, right 1650, bottom 3010. The extra
    // parentheses keep the preprocessor from splitting the braced list at its commas.
    EXPECT_EQ(ObjectAs<TKClass_TestElement>(loadedElement.get())->ExtR, (TKRect{-150, 2970, 1650, 3010}));

    // The element collection with items of two classes, in order.
    TKOwned<TKClass_GraphicObjects> objects = TK_Kolvex::CreateRoot<TKClass_GraphicObjects>();
    auto* first = ObjectAs<TKClass_TestElement>(objects->AddClassToCollection(ClassOf<TKClass_TestElement>()));
    first->Basic()->SetElementName(QStringLiteral("first"));
    // An item of another class between two elements lets the checks below notice both a lost class
    // and a changed order.
    auto* line = ObjectAs<TKClass_Line>(objects->AddClassToCollection(ClassOf<TKClass_Line>()));
    line->SetWidth(3);
    auto* last = ObjectAs<TKClass_TestElement>(objects->AddClassToCollection(ClassOf<TKClass_TestElement>()));
    last->Basic()->SetElementName(QStringLiteral("last"));
    TKOwned<TK_Kolvex> loadedObjects = RoundTrip(*objects);
    EXPECT_TRUE(loadedObjects->Compare_ClassIdenticalWith(objects.get()));
    // Guards the accesses to items 1 and 2 that follow.
    ASSERT_EQ(loadedObjects->Count(), 3);
    EXPECT_TRUE(ObjectAs<TKClass_Line>(loadedObjects->CollectionItemClass(1)));
    EXPECT_EQ(ObjectAs<TKClass_TestElement>(loadedObjects->CollectionItemClass(2))->Basic()->ElementName(),
              QStringLiteral("last"));
    // A change is seen by the comparison.
    last->Basic()->SetLayer(3);
    // Only the original was changed, so the two now differ. Without this check a comparison that
    // always answered true would pass everything above.
    EXPECT_FALSE(loadedObjects->Compare_ClassIdenticalWith(objects.get()));
}

TEST_F(GraphicsDocumentStreamsTest, ElementCollectionAnswers)
{
    TKOwned<TKClass_GraphicObjects> objects = TK_Kolvex::CreateRoot<TKClass_GraphicObjects>();
    // This collection is a root with no group above it, which gives the general name; the checks
    // at the end of the test cover the other case.
    EXPECT_EQ(objects->UserClassName(), QStringLiteral("Graphic element"));
    EXPECT_EQ(objects->ClassImageIndex(), 61);
    EXPECT_EQ(objects->HelpClassID(), 1904);
    // The item type is the common base class, which fits a collection that holds elements and
    // lines side by side.
    EXPECT_EQ(objects->CollectionClassType(), TK_KolvexClass::Of<TK_Kolvex>());
    TTK_ClipboardInfo info;
    // The info starts out new and has to remain empty, so the collection offers no clipboard entry
    // of its own for this class.
    objects->GetClipboardInfo(TK_KolvexClass::Of<TKClass_GraphicObjects>(), info);
    EXPECT_TRUE(info.ClipboardInfo.IsEmpty());
    // Below a group (also further up) it is a group element.
    TKOwned<TKClass_TestGroup> outer = TK_Kolvex::CreateRoot<TKClass_TestGroup>();
    EXPECT_EQ(outer->GroupObjects()->UserClassName(), QStringLiteral("Group element"));
    TKClass_TestElement* element = outer->AddTestElement();
    // The direct parent is an ordinary element, so the group is found only by looking further up.
    // The collection is declared after outer and is therefore destroyed before the parent it hangs
    // from.
    TKOwned<TKClass_GraphicObjects> nested = TK_Kolvex::CreateChild<TKClass_GraphicObjects>(element);
    EXPECT_EQ(nested->UserClassName(), QStringLiteral("Group element"));
}

TEST_F(GraphicsDocumentStreamsTest, StartRegistersTheClassesUnderTheirTableIds)
{
    // Drops the classes registered by the fixture. Otherwise the ids found below could come from
    // there and a gap in the startup steps would go unnoticed.
    FreeKolvexClassRegistry();
    InitKolvexClassRegistry();
    TKStartupSteps steps;
    RegisterGraphicsDocumentStartupSteps(steps);
    // Compares the names as an ordered list, so swapping the steps fails as well. This runs before
    // Start, when the steps have only been entered.
    EXPECT_EQ(steps.StepNames(),
              (QStringList{QStringLiteral("graphic document classes"), QStringLiteral("archive document drawing")}));
    // Clears the hook so that finding one after Start proves that the steps installed it.
    SetADCGraphicPrepareHook({});
    steps.Start();
    // The archive's drawing and graphic preparation are this library's while it runs.
    EXPECT_TRUE(ADCGraphicPrepareHook());
    // A class added to the graphic document startup has to be entered here by hand; the loop below
    // checks only what is listed.
    const TK_KolvexClass classes[] = {
        TK_KolvexClass::Of<TKClass_ScaleParams>(), TK_KolvexClass::Of<TKClass_GraphicBasic>(),
        TK_KolvexClass::Of<TKClass_GraphicElementar>(), TK_KolvexClass::Of<TKClass_GraphicObjects>(),
        TK_KolvexClass::Of<TKClass_ScaleParamsAngle>(), TK_KolvexClass::Of<TKClass_GraphicGroup>(),
        // Quick-view classes, web, portal and overview configuration.
        TK_KolvexClass::Of<TKClass_QVConfigs>(), TK_KolvexClass::Of<TKClass_GraphicQVClass>(),
        TK_KolvexClass::Of<TKClass_GraphicQVClasses>(), TK_KolvexClass::Of<TKClass_GraphicQVConfig>(),
        TK_KolvexClass::Of<TKClass_QVC_Elementar>(), TK_KolvexClass::Of<TKClass_QVC_SelectionSelElement>(),
        TK_KolvexClass::Of<TKClass_KLGraphicWebConfig>(), TK_KolvexClass::Of<TKClass_KLGraphicPortalConfig>(),
        TK_KolvexClass::Of<TKClass_GraphicExtConfig>(), TK_KolvexClass::Of<TKClass_KLTextRenderOptions>(),
        TK_KolvexClass::Of<TKClass_GraphicLayoutOverviewConfig>(),
        // The picture model.
        TK_KolvexClass::Of<TKClass_Picture>(), TK_KolvexClass::Of<TKClass_PictureDataSource>(),
        TK_KolvexClass::Of<TKClass_PictureDrawOptions>(), TK_KolvexClass::Of<TKClass_PictureCreateFromURL>(),
        TK_KolvexClass::Of<TKClass_PictureEffectColoring>(), TK_KolvexClass::Of<TKClass_PictureEffects>(),
        TK_KolvexClass::Of<TKClass_PictureEffectShadow>(), TK_KolvexClass::Of<TKClass_PictureEffectVignette>(),
        TK_KolvexClass::Of<TKClass_PictureEffectTransparency>(),
        // Portal links.
        TK_KolvexClass::Of<TKClass_KLQueryParam>(), TK_KolvexClass::Of<TKClass_KLQueryParams>(),
        TK_KolvexClass::Of<TKClass_KLQuery>(), TK_KolvexClass::Of<TKClass_KLGetPortalPage>(),
        TK_KolvexClass::Of<TKClass_KLLink>(), TK_KolvexClass::Of<TKClass_KLGoToPage>(),
        TK_KolvexClass::Of<TKClass_KLGetPortalReport>(), TK_KolvexClass::Of<TKClass_KLQLSettingParam>(),
        TK_KolvexClass::Of<TKClass_KLQLSettingParams>(), TK_KolvexClass::Of<TKClass_KLQLSetting>(),
        TK_KolvexClass::Of<TKClass_KLQLSettings>(), TK_KolvexClass::Of<TKClass_KLConditionLink>(),
        TK_KolvexClass::Of<TKClass_KLConditionLinks>(), TK_KolvexClass::Of<TKClass_KLLinkParams>(),
        TK_KolvexClass::Of<TKClass_KLGoToURL>(), TK_KolvexClass::Of<TKClass_KLObjectID>(),
        TK_KolvexClass::Of<TKClass_KLObjectIDs>(), TK_KolvexClass::Of<TKClass_KLQueries>(),
        TK_KolvexClass::Of<TKClass_KLShowDocument>(), TK_KolvexClass::Of<TKClass_KLPortalLink>(),
        TK_KolvexClass::Of<TKClass_KLGetPortalData>(),
        // The document and the legend model.
        TK_KolvexClass::Of<TKClass_Graphic>(), TK_KolvexClass::Of<TKClass_GraphicLegend>(),
        TK_KolvexClass::Of<TKClass_LegendOptions>(), TK_KolvexClass::Of<TKClass_LegendItemStructure>(),
        TK_KolvexClass::Of<TKClass_LegendItems>(), TK_KolvexClass::Of<TKClass_LegendItem>(),
        TK_KolvexClass::Of<TKClass_LegendSymbols>(), TK_KolvexClass::Of<TKClass_DataSeqSymbol>(),
        // The shapes, the text with its quick-view setting and the symbol.
        TK_KolvexClass::Of<TKClass_DrawRectangle>(), TK_KolvexClass::Of<TKClass_DrawCircle>(),
        TK_KolvexClass::Of<TKClass_DrawEllipse>(), TK_KolvexClass::Of<TKClass_DrawText>(),
        TK_KolvexClass::Of<TKClass_QVC_TextSelElement>(), TK_KolvexClass::Of<TKClass_DrawSymbol>(),
    };
    for (const TK_KolvexClass cls : classes) {
        SCOPED_TRACE(cls->ClassNameLatin1());
        const quint16 id = KolvexClassIDOf(cls->ClassName());
        // Zero stands for a name without an id. The assertion ends the test at the first such
        // class, and the trace above names it.
        ASSERT_NE(id, 0);
        // Closes the circle from class to name to id and back to the class. If two classes were
        // given the same id, at least one of them would fail here.
        EXPECT_EQ(GetKolvexClass(id), cls);
    }
    // The constant is used directly to look up parent groups, so it has to agree with the id found
    // by name.
    EXPECT_EQ(KolvexClassIDOf(QStringLiteral("TKClass_GraphicGroup")), GraphicGroupClassID);
    steps.Stop();
    // Stopping has to remove the hook again, so that nothing calls into this library after its
    // shutdown.
    EXPECT_FALSE(ADCGraphicPrepareHook());
}

} // namespace
} // namespace GraphicsDocumentStreams_test
