// The settings tree a layout's author picks the offered quick-view settings from: the catalogue
// the libraries fill at start, the state of each check box from the graphic, and ticking.
#include "graphics/window/TK_QVConfigTree.h"

#include "config/ClassIDRegistry.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicQVConfig.h"
#include "graphics/document/TK_QVConfigCatalogue.h"
#include "graphics/document/TK_QVConfigs.h"
#include "graphics/logs/GraphicsLogsStart.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_TextOut.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/support/MessagesFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_QVConfigTree_test {
namespace {

constexpr quint16 kTextSelElement = 499;
constexpr quint16 kSelectionSelElement = 500;
constexpr quint16 kPrintPageStartNumber = 491;
constexpr quint16 kLayers = 1054;
constexpr quint16 kConditional = 64190;

// A setting a later library enters under a condition.
class TKTest_QVCConditional : public TKClass_QVC_Elementar {
    TK_DECLARE_CLASS(TKTest_QVCConditional, TKClass_QVC_Elementar)
protected:
    TKTest_QVCConditional() = default;
};

bool gConditionOn = false;
bool ConditionOn() { return gConditionOn; }

class QVConfigTreeTest : public MessagesFixture {
protected:
    void RegisterClasses() override
    {
        ClearQVConfigCatalogue();
        RegisterStreamClasses();
        RegisterGraphicsPrimitivesClasses();
        RegisterGraphicsDocumentClasses();
        RegisterGraphicsLogsClasses();
        RegisterQVConfigTreeClasses();
    }
    void SetUp() override
    {
        MessagesFixture::SetUp();
        Graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    }
    void TearDown() override
    {
        Tree.reset();
        Graphic.reset();
        ClearQVConfigCatalogue();
        MessagesFixture::TearDown();
    }
    TKOwned<TKClass_QVConfigTree> NewTree(TKClass_Graphic* Parent)
    {
        TKOwned<TKClass_QVConfigTree> tree = TK_Kolvex::CreateRoot<TKClass_QVConfigTree>();
        tree->ParentKolvex = Parent;
        return tree;
    }
    TKClass_GraphicQVClasses& Offered() { return *Graphic->GetQVConfig()->GraphicQVClasses(); }
    void Offer(quint16 ClassID)
    {
        ObjectAs<TKClass_GraphicQVClass>(Offered().AddClassToCollection(ClassOf<TKClass_GraphicQVClass>()))
            ->SetQVClassID(ClassID);
    }
    QList<quint16> OfferedIDs()
    {
        QList<quint16> ids;
        for (qsizetype i = 0; i < Offered().Count(); ++i)
            ids.append(Offered().QVClass(i)->QVClassID());
        return ids;
    }
    // A text element that handles the text setting.
    void AddQuickText()
    {
        auto* text = ObjectAs<TKClass_DrawText>(Graphic->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_DrawText>()));
        text->TextParams()->SetAllowQuickConfig(true);
    }
    void AddQuickLayer()
    {
        Graphic->GetGraphicLayers()->Layers()->LayerNeeded(u"Soil"_s)->SetQuickSetting(true);
    }

    TKOwned<TKClass_Graphic> Graphic;
    TKOwned<TKClass_QVConfigTree> Tree;
};

// "ident:class:sort id:state" of the group's settings in child order.
QStringList Settings(const TKClass_QVConfigGroup* Group)
{
    QStringList result;
    for (qsizetype i = 0; Group && i < Group->Count(); ++i) {
        const auto* child = ObjectAs<TK_Kolvex>(Group->At(i));
        result.append(u"%1:%2:%3:%4"_s.arg(child->Ident).arg(child->ClassName()).arg(child->SortID).arg(child->StateIndex));
    }
    return result;
}

TEST_F(QVConfigTreeTest, GroupsHoldTheSettingsTheLibrariesEnteredAtStart)
{
    // Entering a setting again replaces its entry.
    RegisterQVConfigSetting(kqvg_Texts, u"TKClass_QVC_TextSelElement"_s, 1, 1);
    RegisterQVConfigSetting(kqvg_Scales, u"TKClass_QVC_ScaleParamsHorScale"_s, 2, 2);
    Tree = NewTree(Graphic.get());

    EXPECT_EQ(Tree->UserClassName(), u"Layout interfaces"_s);
    EXPECT_EQ(Tree->ClassImageIndex(), 189);
    EXPECT_EQ(Tree->HelpClassID(), 2896);
    struct TGroup {
        const TKClass_QVConfigGroup* Group;
        quint8 Ident;
        qint32 SortID;
        const char* Name;
        QStringList Settings;
    };
    const TGroup groups[] = {
        {Tree->Layout(), 10, 1, "Layout", {u"1:TKClass_QVC_Layers:1:0"_s}},
        {Tree->Scales(), 1, 2, "Scales",
         {u"1:TKClass_QVC_ScaleParamsVerScale:1:0"_s, u"3:TKClass_QVC_MFrameStartElevation:3:0"_s,
          u"2:TKClass_QVC_ScaleParamsHorScale:2:0"_s}},
        {Tree->Texts(), 2, 3, "Labeling",
         {u"1:TKClass_QVC_TextSelElement:1:0"_s, u"2:TKClass_QVC_PrintPageStartNumber:2:0"_s}},
        {Tree->DataSeq(), 3, 4, "Data sequence", {}},
        {Tree->Reports(), 4, 5, "Reports", {}},
        {Tree->TimeLines(), 5, 6, "Time series", {}},
        {Tree->XYChart(), 7, 7, "XY-diagram", {}},
        {Tree->SchoellerChart(), 8, 8, "Schoeller diagram", {}},
        {Tree->Selections(), 6, 9, "Selection", {u"1:TKClass_QVC_SelectionSelElement:1:0"_s}},
        {Tree->Siteplan(), 9, 10, "Site plan", {u"2:TKClass_QVC_Coordinates:0:0"_s}},
    };
    for (const TGroup& row : groups) {
        ASSERT_NE(row.Group, nullptr) << row.Name;
        EXPECT_EQ(row.Group->Ident, row.Ident) << row.Name;
        EXPECT_EQ(row.Group->SortID, row.SortID) << row.Name;
        EXPECT_EQ(row.Group->StateIndex, -1) << row.Name;
        EXPECT_EQ(row.Group->UserClassName(), QString::fromLatin1(row.Name));
        EXPECT_EQ(Settings(row.Group), row.Settings) << row.Name;
    }
    EXPECT_EQ(Tree->Layout()->HelpClassID(), 8774);
    EXPECT_EQ(Tree->SchoellerChart()->HelpClassID(), 4325);
}

TEST_F(QVConfigTreeTest, UnregisteredAndConditionalSettings)
{
    // An entry whose class no library registered is left out; a conditional entry is hidden
    // (sort id 0) while its condition is false.
    RegisterQVConfigSetting(kqvg_Reports, u"TKClass_QVC_NotThere"_s, 1, 1);
    RegisterModelClass<TKTest_QVCConditional>(kConditional);
    RegisterQVConfigSetting(kqvg_TimeLines, u"TKTest_QVCConditional"_s, 8, 5, &ConditionOn);
    for (const bool on : {false, true}) {
        gConditionOn = on;
        Tree = NewTree(Graphic.get());
        EXPECT_EQ(Tree->Reports()->Count(), 0);
        EXPECT_EQ(Settings(Tree->TimeLines()), QStringList{u"5:TKTest_QVCConditional:%1:0"_s.arg(on ? 8 : 0)});
    }
    gConditionOn = false;
}

// The state of each check box from what the graphic offers and what it handles.
TEST_F(QVConfigTreeTest, StatesFromOfferAndHandler)
{
    AddQuickText();   // handles the text setting
    AddQuickLayer();  // the layers handle the layers setting
    Offer(kTextSelElement);
    Offer(kPrintPageStartNumber);   // offered, nothing handles it
    Tree = NewTree(Graphic.get());
    Tree->SetCheckState();
    EXPECT_EQ(Tree->Texts()->Setting(1)->StateIndex, 1);          // offered and handled
    EXPECT_EQ(Tree->Layout()->Setting(1)->StateIndex, 2);         // handled, not offered
    EXPECT_EQ(Tree->Texts()->Setting(2)->StateIndex, 3);          // offered, no handler
    EXPECT_EQ(Tree->Selections()->Setting(1)->StateIndex, 4);     // neither
    EXPECT_EQ(Tree->Scales()->StateIndex, -1);                     // groups keep none
    EXPECT_EQ(Tree->StateIndex, -1);

    // The coordinates are handled by the graphic itself with the geothermal search.
    EXPECT_EQ(Tree->Siteplan()->Setting(2)->StateIndex, 4);
    Graphic->QView_SetExtParameter(u"SpecialFunction"_s, u"DosvGeothermie"_s);
    Tree->SetCheckState();
    EXPECT_EQ(Tree->Siteplan()->Setting(2)->StateIndex, 2);

    // Without a graphic the states stay as they were made.
    TKOwned<TKClass_QVConfigTree> orphan = NewTree(nullptr);
    orphan->SetCheckState();
    EXPECT_EQ(orphan->Texts()->Setting(1)->StateIndex, 0);
}

TEST_F(QVConfigTreeTest, TickingChangesTheGraphicsListAtOnce)
{
    Offer(kSelectionSelElement);
    Tree = NewTree(Graphic.get());
    TK_Kolvex* text = Tree->Texts()->Setting(1);
    TK_Kolvex* selection = Tree->Selections()->Setting(1);
    TK_Kolvex* layers = Tree->Layout()->Setting(1);

    struct TStep {
        TK_Kolvex* Node;
        qint32 State;
        QList<quint16> After;
    };
    const TStep steps[] = {
        {text, 1, {kSelectionSelElement, kTextSelElement}},     // ticked: appended with its class id
        {text, 1, {kSelectionSelElement, kTextSelElement}},     // already offered: no second entry
        {layers, 3, {kSelectionSelElement, kTextSelElement}},   // other states change nothing
        {layers, 0, {kSelectionSelElement, kTextSelElement}},
        {layers, 2, {kSelectionSelElement, kTextSelElement}},   // unticking what is not offered
        {selection, 4, {kTextSelElement}},                      // a disabled box unticked
        {text, 2, {}},
        {Tree->Texts(), 1, {}},                                  // a group is no setting class
    };
    for (const TStep& step : steps) {
        Tree->TreeViewUI_ToggleNodeState(step.Node, step.State);
        EXPECT_EQ(OfferedIDs(), step.After) << step.Node->ClassName().toStdString() << " " << step.State;
    }
    // Ticked entries are real list entries the graphic makes live settings from.
    Tree->TreeViewUI_ToggleNodeState(text, 1);
    AddQuickText();
    Graphic->QView_RefreshClasses();
    ASSERT_NE(Graphic->QView_Configs(), nullptr);
    ASSERT_EQ(Graphic->QView_Configs()->Count(), 1);
    EXPECT_TRUE(ObjectAs<TKClass_QVC_TextSelElement>(Graphic->QView_Configs()->CollectionItemClass(0)));

    // Without a graphic nothing happens.
    TKOwned<TKClass_QVConfigTree> orphan = NewTree(nullptr);
    orphan->TreeViewUI_ToggleNodeState(orphan->Layout()->Setting(1), 1);
    EXPECT_EQ(OfferedIDs(), QList<quint16>{kTextSelElement});
}

// The tree as a tree view shows it: groups in sort order, settings with sort id 0 hidden, and the
// site plan's coordinates only with the geothermal search.
TEST_F(QVConfigTreeTest, TreeViewShowsTheSitePlanCoordinatesOnlyWithTheGeothermalSearch)
{
    RegisterModelClass<TKTest_QVCConditional>(kConditional);
    RegisterQVConfigSetting(kqvg_TimeLines, u"TKTest_QVCConditional"_s, 8, 5, &ConditionOn);
    for (const bool geothermic : {false, true}) {
        Graphic->QView_SetExtParameter(u"SpecialFunction"_s, geothermic ? u"DOSVGEOTHERMIE"_s : QString());
        Tree = NewTree(Graphic.get());
        RecordingTreeViewHandler view;
        Tree->SetTreeViewUI_Handler(&view);
        Tree->TreeViewUI_AddRootClassTree();
        const auto name = [](const TKClass_QVConfigGroup* Group, quint8 Ident) {
            return Group->Setting(Ident)->UserClassName();
        };
        const QString shown =
            u"%1(Layout(%2) Scales(%3 %4 %5) Labeling(%6 %7) Data sequence Reports Time series XY-diagram "
            u"Schoeller diagram Selection(%8) Site plan%9)"_s
                .arg(Tree->UserClassName(), name(Tree->Layout(), 1), name(Tree->Scales(), 1),
                     name(Tree->Scales(), 2), name(Tree->Scales(), 3), name(Tree->Texts(), 1),
                     name(Tree->Texts(), 2), name(Tree->Selections(), 1),
                     geothermic ? u"("_s + name(Tree->Siteplan(), 2) + u")"_s : QString());
        EXPECT_EQ(view.Shape(), shown) << geothermic;
        Tree->TreeViewUI_ClearConnection();
    }
}

} // namespace
} // namespace TK_QVConfigTree_test
