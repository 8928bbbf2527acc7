// The frames of object queries, system queries and the frame queries of graphics, shown through
// the frame handler and the registration table as the property pane shows them and driven as a
// user does: their registrations, the named values of their radio groups, change codes,
// enabling, the compare view with a compared object, help samples, the SQL preview and the
// renaming of a frame query in the graphic's elements.

#include "queries/frames/FRM_GISQueryTemplateDestFields.h"
#include "queries/frames/FRM_KQConfig.h"
#include "queries/frames/FRM_KQConfigSysExecute.h"
#include "queries/frames/FRM_KQFrameQueries.h"
#include "queries/frames/FRM_KQQuery.h"
#include "queries/frames/FRM_KQQueryGISLayer.h"
#include "queries/frames/FRM_KQSingleQuery.h"
#include "queries/frames/FRM_KQSingleQueryGraphicFrame.h"
#include "queries/frames/FRM_KQVisual.h"

#include "config/ClassIDRegistry.h"
#include "config/KolvexStartupSteps.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexCompareResult.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/util/KolvexInteraction.h"
#include "db/bas/KDO_BASE.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_DrawVarText.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_MObjectFrame.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "queries/frames/QueriesFrames.h"
#include "queries/frames/QueriesFramesControls.h"
#include "queries/object/QueriesObjectStart.h"
#include "queries/object/TK_KQConfig.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "queries/object/TK_KQWhere.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexProtokoll.h"
#include "ui/frames/TKFRM_Collection.h"
#include "ui/frames/TKFRM_HintEigenschaften.h"

#include <QtTest/QTest>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <utility>

using namespace Qt::StringLiterals;

// An object query as the map shows it among its layers: edited under the map-layer key.
class TKTest_MapLayerQuery : public TKClass_KQQuery {
    TK_DECLARE_CLASS(TKTest_MapLayerQuery, TKClass_KQQuery)
public:
    // The property pane picks the frame by this class, so the object opens TKFRM_KQQueryGISLayer
    // although it derives from TKClass_KQQuery, whose plain objects open TKFRM_KQQuery.
    TK_KolvexClass GetFrameClass(TK_Kolvex*) const override { return TK_KolvexClass::Of<TKFrame_KQQueryGISLayer>(); }

protected:
    TKTest_MapLayerQuery() = default;
};

namespace QueryObjectFrames_test {
namespace {

constexpr quint16 MapLayerQueryTestClassID = 64301;

// Handed to the fixture's constructor as a function pointer and not called directly in the tests.
// The test class comes last, after the registration of the query classes it derives from.
void RegisterObjectFrameTestClasses()
{
    RegisterStreamClasses();
    RegisterProjectDatabaseClasses();
    RegisterQueriesObjectClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
    RegisterModelClass<TKTest_MapLayerQuery>(MapLayerQueryTestClassID);
}

// Compares with exactly Qt::red, so another shade counts as not red. The control must not be null:
// the casts would let a null pass, but the last line dereferences it.
bool IsRed(const QWidget* control)
{
    // Check boxes and radio buttons carry their own font colour, so they are asked for it before
    // the fallback to the palette's text colour, which serves the edits and memos.
    if (const auto* check = qobject_cast<const TKolvexCheckBox*>(control))
        return check->FontColor() == QColor(Qt::red);
    if (const auto* radio = qobject_cast<const TKolvexRadioButton*>(control))
        return radio->FontColor() == QColor(Qt::red);
    return control->palette().color(QPalette::Text) == QColor(Qt::red);
}

// A system query with one single query; a graphic with a multi-object frame holding two frame
// queries and a text that reads the first.
class QueryObjectFramesTest : public GraphicsFramesFixture {
protected:
    QueryObjectFramesTest() : GraphicsFramesFixture(&RegisterObjectFrameTestClasses) {}
    // Runs the startup steps of the query frames in the order they were registered. The list is
    // local, so the steps are used up within this call.
    void StartFrames() override
    {
        TKStartupSteps steps;
        RegisterQueriesFramesStartupSteps(steps);
        for (const TKStartupStep* step : steps.Steps())
            step->Start();
    }
    // Leaves a template query with one sub-query named "Wells". Tests rely on these values: the
    // disabled name edit follows from kqkqt_SysTemplate, and the preview header "Sub-query: Wells"
    // from the name.
    void SetUp() override
    {
        // The base fixture goes first because Keep and the handler used by the tests belong to it.
        GraphicsFramesFixture::SetUp();
        Query = static_cast<TKClass_KQQuery*>(Keep(TK_Kolvex::CreateRoot<TKClass_KQQuery>()));
        Query->SetQueryType(kqkqt_SysTemplate);
        Single = Query->AddSingleQuery();
        Single->SetQueryName(u"Wells"_s);
        Single->SetQueryType(kqsqt_UserTemplate);
    }
    // Opens the object in the property pane and returns its first frame. The result is null both
    // when no frame is active and when the frame is of another class, so callers assert it before
    // use. After a second call they go on with the new pointer.
    template <class TFrame>
    TFrame* Show(TK_Kolvex* object)
    {
        // A new frame also when the object is shown already.
        Handler->SetPropertyObject(nullptr);
        Handler->SetPropertyObject(object);
        // Pending events run before the codes are taken, so that whatever the opening itself
        // reports is dropped and a later TakeCodes() holds just what the test's own edits caused.
        ProcessEvents();
        TakeCodes();
        return dynamic_cast<TFrame*>(Handler->ActiveFrames().value(0));
    }
    // Builds two frame queries, "Levels" and "Wells", and one text linked to each. It returns void
    // because the ASSERT macros end a function with a plain return. Tests that use Frame, First,
    // Second or the two texts have to call it first.
    void MakeGraphic()
    {
        Graphic = static_cast<TKClass_Graphic*>(Keep(TK_Kolvex::CreateRoot<TKClass_Graphic>()));
        Frame = ObjectAs<TKClass_MObjectFrame>(
            Graphic->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_MObjectFrame>()));
        ASSERT_NE(Frame, nullptr);
        TKClass_KQSingleQueries* queries = Frame->GetFrameQueries();
        ASSERT_NE(queries, nullptr);
        First = ObjectAs<TKClass_KQSingleQuery>(queries->AddSingleQuery());
        Second = ObjectAs<TKClass_KQSingleQuery>(queries->AddSingleQuery());
        ASSERT_TRUE(First && Second);
        First->SetQueryName(u"Levels"_s);
        Second->SetQueryName(u"Wells"_s);
        // Each pair joins the address of a member pointer with the link it is to get. In the first
        // round *text stores the new object in ReadsFirst and links it to "-> Levels". A link is
        // the prefix "-> " followed by the query's name, a form the renaming test builds again.
        for (const auto& [text, name] : {std::pair{&ReadsFirst, u"-> Levels"_s}, std::pair{&ReadsSecond, u"-> Wells"_s}}) {
            *text = ObjectAs<TKClass_DrawVarText>(
                Frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawVarText>()));
            ASSERT_NE(*text, nullptr);
            (*text)->GraphicObjectLink()->SetQueryName(name);
        }
    }

    // Query and Single are set for each test in SetUp.
    TKClass_KQQuery* Query = nullptr;
    TKClass_KQSingleQuery* Single = nullptr;
    // This pointer and the ones below stay null until MakeGraphic has run.
    TKClass_Graphic* Graphic = nullptr;
    TKClass_MObjectFrame* Frame = nullptr;
    TKClass_KQSingleQuery* First = nullptr;
    TKClass_KQSingleQuery* Second = nullptr;
    TKClass_DrawVarText* ReadsFirst = nullptr;
    TKClass_DrawVarText* ReadsSecond = nullptr;
};

TEST_F(QueryObjectFramesTest, EveryClassOpensItsFrameInThePropertyPane)
{
    // Needed before the table is built, since its rows already read First and Frame.
    MakeGraphic();
    auto* layerQuery = static_cast<TKClass_KQQuery*>(Keep(TK_Kolvex::CreateRoot<TKTest_MapLayerQuery>()));
    // First and Single are both held as TKClass_KQSingleQuery, yet the table expects different
    // frames for them: TKFRM_KQSingleQueryGraphicFrame for the one in a graphic,
    // TKFRM_KQSingleQuery for the one in a system query.
    TKClass_KQSingleQuery* frameQuery = First;
    const struct {
        const char* Name;
        TK_Kolvex* Object;
        TK3PropertyFrameClass Frame;
    } cases[] = {
        {"system query", Query, FrameClassOf<TKFRM_KQQuery>()},
        {"configuration", Query->GetQueryConfig(), FrameClassOf<TKFRM_KQConfig>()},
        {"display conditions", Query->GetQueryConfig()->ConfigSysExecute(), FrameClassOf<TKFRM_KQConfigSysExecute>()},
        {"single query", Single, FrameClassOf<TKFRM_KQSingleQuery>()},
        {"single queries", Query->GetQueries()->GetSingleQueries(), FrameClassOf<TKFRM_Collection>()},
        {"frame query", frameQuery, FrameClassOf<TKFRM_KQSingleQueryGraphicFrame>()},
        {"frame queries", Frame->FrameProperties()->FrameQueries(), FrameClassOf<TKFRM_KQFrameQueries>()},
        {"template in a graphic", frameQuery->GetTemplateDef(), FrameClassOf<TKFRM_HintEigenschaften>()},
        {"map-layer destination fields", frameQuery->GetTemplateDef()->GetTemplateDestFields(),
         FrameClassOf<TKFRM_GISQueryTemplateDestFields>()},
        {"query of a map layer", layerQuery, FrameClassOf<TKFRM_KQQueryGISLayer>()},
    };
    // The expected class differs from row to row, so the frame is fetched here and not through
    // Show, which needs the type at compile time. Neighbouring rows hold different objects, so
    // each step changes the shown object without a reset to null.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_NE(c.Object, nullptr);
        Handler->SetPropertyObject(c.Object);
        ProcessEvents();
        const QList<TK3PropertyFrame*> frames = Handler->ActiveFrames();
        // Fatal, because first() on an empty list is not allowed.
        ASSERT_FALSE(frames.isEmpty());
        EXPECT_EQ(frames.first()->FrameClassType(), c.Frame);
        EXPECT_EQ(frames.first()->GetPropertyClassObject(), c.Object);
    }
}

TEST_F(QueryObjectFramesTest, DisplayConditionsStoreTheNamedNodeKindsAndTheirOtherSettings)
{
    TKClass_KQConfigSysExecute* config = Query->GetQueryConfig()->ConfigSysExecute();
    // Set before the frame opens, so that the checked sixth button proves the stored value is
    // read. It also makes the first click of the loop, on "Database", a real change.
    config->SetParentNodeType(kqqn_Mespoint);
    auto* frame = Show<TKFRM_KQConfigSysExecute>(config);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->RBNodeTypes.size(), 6);
    EXPECT_TRUE(frame->RBNodeTypes.at(5)->isChecked());
    EXPECT_EQ(frame->GBNodeType->title(), u"Query beneath the object type:"_s);
    // The rows stand in the order of RBNodeTypes: index i joins the button, its caption and the
    // value it stores. "Object" stands for kqqn_Location, so the caption cannot be derived from
    // the constant.
    const std::pair<QString, TKQ_QueryParentNodeType> rows[] = {
        {u"Database"_s, kqqn_Database}, {u"Database queries"_s, kqqn_DatabaseQueries},
        {u"Project"_s, kqqn_Project},   {u"Project queries"_s, kqqn_ProjectQueries},
        {u"Object"_s, kqqn_Location},   {u"Measurement point"_s, kqqn_Mespoint},
    };
    for (qsizetype i = 0; i < 6; ++i) {
        TKolvexRadioButton* button = frame->RBNodeTypes.at(i);
        EXPECT_EQ(button->text(), rows[i].first);
        // A real mouse click near the left edge at half height, where the button's indicator is
        // drawn, so the path through the mouse events is tested too.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
        EXPECT_EQ(config->GetParentNodeType(), rows[i].second) << rows[i].first.toStdString();
        // Every click moves to a value other than the one before, from Mespoint to Database and on
        // through the rows, so each has to report 303 exactly once.
        EXPECT_EQ(TakeCodes(), QList<qintptr>{303}) << rows[i].first.toStdString();
    }
    frame->MEConditions->setPlainText(u"LOCTYPE=BOR\nLOCTYPE=SCH"_s);
    // Each line of the memo becomes one entry: two lines give Count() 2, and index 1 is the second
    // line.
    ASSERT_EQ(config->NodeConditions()->Count(), 2);
    EXPECT_EQ(config->NodeConditions()->GetString(1), u"LOCTYPE=SCH"_s);
    frame->CBOnlyIfResults->click();
    EXPECT_TRUE(config->OnlyIfResultsExists());
    TypeInto(frame->EDOrder, u"1250"_s);
    EXPECT_EQ(config->OrderID(), 1250);
    const QList<qintptr> codes = TakeCodes();
    // Typing may report once per key, so the number of codes is left open and just their value is
    // checked. Without this line an empty list would pass the next check, as 0 equals 0.
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes.count(303), codes.size());
    // Shown again, the frame gives back what was stored and reports nothing.
    frame = Show<TKFRM_KQConfigSysExecute>(config);
    // The loop ended on the last row, so the sixth button is expected to be checked again,
    // together with the two conditions and the order 1250.
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->MEConditions->toPlainText(), u"LOCTYPE=BOR\nLOCTYPE=SCH"_s);
    EXPECT_EQ(frame->EDOrder->Text(), u"1250"_s);
    EXPECT_TRUE(frame->RBNodeTypes.at(5)->isChecked());
    EXPECT_TRUE(TakeCodes().isEmpty());
}

TEST_F(QueryObjectFramesTest, RequirementsAreOneEntryPerLineWithTheirHelpSample)
{
    TKClass_KQConfig* config = Query->GetQueryConfig();
    auto* frame = Show<TKFRM_KQConfig>(config);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LBConditions->text(), u"Required object types / Conditions:"_s);
    frame->MEConditions->setPlainText(u"LOCTYPE=ENISOBOR\nUsername=SYSADM"_s);
    ASSERT_EQ(config->QueryConditions()->Count(), 2);
    // An entry of the form name=value can be read by its name: "Username" gives "SYSADM".
    EXPECT_EQ(config->QueryConditions()->GetValue(u"Username"_s), u"SYSADM"_s);
    EXPECT_TRUE(TakeCodes().contains(303));
    // Help mode puts a one-line sample into the memo. Had that change been written back, the count
    // would fall from 2 to 1, which the last check would notice.
    frame->SetHelpCtrlClassMode(1);
    EXPECT_EQ(frame->MEConditions->toPlainText(), u"LOCTYPE=ENISOBOR"_s);
    EXPECT_EQ(config->QueryConditions()->Count(), 2) << "help samples are not stored";
}

TEST_F(QueryObjectFramesTest, ASystemQueryEnablesNameAndSequenceOnlyForAnExecutableQuery)
{
    auto* frame = Show<TKFRM_KQQuery>(Query);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->RBSysTemplate->isChecked());
    // SetUp made the query a template, so the name and the sequence are closed. The default name
    // is closed for another reason: its own check box is still off.
    EXPECT_FALSE(frame->EDName->isEnabled());
    EXPECT_FALSE(frame->CBExecuteSequence->isEnabled());
    EXPECT_FALSE(frame->EDDefaultName->isEnabled());
    frame->RBSysExecute->click();
    EXPECT_EQ(Query->GetQueryType(), kqkqt_SysExecute);
    EXPECT_TRUE(frame->EDName->isEnabled());
    EXPECT_TRUE(frame->CBExecuteSequence->isEnabled());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{303});

    TypeInto(frame->EDName, u"  Deep wells  "_s);
    // Leading blanks belong to the name and stay; the two trailing ones are cut.
    EXPECT_EQ(Query->QueryName(), u"  Deep wells"_s) << "right-trimmed only";
    frame->CBExecuteSequence->click();
    EXPECT_TRUE(Query->GetQueries()->ExecuteSequence()) << "the sequence belongs to the query's single queries";
    // Both buttons are clicked in turn, so that storing is checked in each direction and the query
    // ends on kqqrt_loc.
    frame->RBMesPoints->click();
    EXPECT_EQ(Query->GetQueryResultType(), kqqrt_mes);
    frame->RBObjects->click();
    EXPECT_EQ(Query->GetQueryResultType(), kqqrt_loc);
    frame->CBAllowForeign->click();
    EXPECT_TRUE(Query->AllowForeignObjects());
    frame->CBReplaceDefault->click();
    EXPECT_TRUE(Query->ReplaceDefaultKolvexQuery());
    EXPECT_TRUE(frame->EDDefaultName->isEnabled());
    // Unlike the query's own name, the default name is trimmed on both sides: " All objects " is
    // stored as "All objects".
    TypeInto(frame->EDDefaultName, u" All objects "_s);
    EXPECT_EQ(Query->DefaultKolvexQueryName(), u"All objects"_s);
    const QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes.count(303), codes.size());

    // A frame shown disabled keeps the name closed even for an executable query.
    Handler->SetShowDisabled(true);
    // The switch is set on the handler before the frame is opened. The query is executable by now,
    // so the closed edits can come just from the handler's setting and not from the kind of query.
    frame = Show<TKFRM_KQQuery>(Query);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->EDName->isEnabled());
    EXPECT_FALSE(frame->CBExecuteSequence->isEnabled());
    Handler->SetShowDisabled(false);

    frame = Show<TKFRM_KQQuery>(Query);
    ASSERT_NE(frame, nullptr);
    // Read before help mode widens the panel. The check multiplies before it divides, so an odd
    // width is rounded down once: 401 would give 1203 / 2 = 601.
    const int width = frame->DesignWidth();
    frame->SetHelpCtrlClassMode(1);
    EXPECT_EQ(frame->EDName->Text(), u"System query 1"_s);
    EXPECT_TRUE(frame->RBSysExecute->isChecked());
    EXPECT_TRUE(frame->RBObjects->isChecked());
    EXPECT_EQ(frame->FramePanel()->width(), width * 3 / 2);
    // The sample name stood in the edit, yet the query keeps the name typed earlier.
    EXPECT_EQ(Query->QueryName(), u"  Deep wells"_s);
}

TEST_F(QueryObjectFramesTest, SwitchingTheKindOfSystemQueryRebuildsItsChildNodes)
{
    auto* frame = Show<TKFRM_KQQuery>(Query);
    ASSERT_NE(frame, nullptr);
    // The configuration has its node for either kind of query, so it is the display conditions
    // below it that tell the two apart.
    ASSERT_NE(Tree->SearchNodeByData(Query->GetQueryConfig(), false), nullptr);
    EXPECT_EQ(Tree->SearchNodeByData(Query->GetQueryConfig()->ConfigSysExecute(), false), nullptr)
        << "a template shows no display conditions";
    frame->RBSysExecute->click();
    // The tree is searched after the pending events have run, which gives a rebuild that is queued
    // by the click the chance to finish.
    ProcessEvents();
    EXPECT_NE(Tree->SearchNodeByData(Query->GetQueryConfig()->ConfigSysExecute(), false), nullptr)
        << "an executable query shows them at once";
}

TEST_F(QueryObjectFramesTest, AlternativeSQLDisablesTheCombinationAndThePreview)
{
    auto* frame = Show<TKFRM_KQSingleQuery>(Single);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LBName->text(), u"Name:"_s);
    EXPECT_EQ(frame->LBDescription->text(), u"Template description:"_s);
    EXPECT_TRUE(frame->RBTemplate->isChecked());
    EXPECT_TRUE(frame->GBCombine->isEnabled());
    EXPECT_TRUE(frame->BTPreview->isEnabled());
    EXPECT_TRUE(frame->RBOr->isChecked());

    frame->RBUserSQL->click();
    EXPECT_EQ(Single->GetQueryType(), kqsqt_UserSQL);
    EXPECT_FALSE(frame->GBCombine->isEnabled());
    EXPECT_FALSE(frame->BTPreview->isEnabled());
    // The kind of single query reports 304, since it changes which parts the query has; switching
    // the combination in this same frame reports 303.
    EXPECT_EQ(TakeCodes(), QList<qintptr>{304});
    // The child nodes follow: an alternative SQL shows its SQL, a template its join template.
    ProcessEvents();
    EXPECT_NE(Tree->SearchNodeByData(Single->GetUserSQL(), false), nullptr);
    EXPECT_EQ(Tree->SearchNodeByData(Single->GetTemplateDef(), false), nullptr);
    // Going back has to undo everything the first click did: the combination and the preview open
    // again and the two child nodes change places.
    frame->RBTemplate->click();
    ProcessEvents();
    EXPECT_EQ(Single->GetQueryType(), kqsqt_UserTemplate);
    EXPECT_TRUE(frame->GBCombine->isEnabled());
    EXPECT_TRUE(frame->BTPreview->isEnabled());
    EXPECT_EQ(Tree->SearchNodeByData(Single->GetUserSQL(), false), nullptr);
    EXPECT_NE(Tree->SearchNodeByData(Single->GetTemplateDef(), false), nullptr);
}

TEST_F(QueryObjectFramesTest, SingleQueryEditsReportTheirOwnChangeCodes)
{
    // One or-group with one condition, LOC.DEPTH > 5, so that the combination is later switched on
    // a query that has something to combine.
    TKClass_KQAnd* condition = Single->GetWhere()->AddOr()->AddAnd(u"LOC.DEPTH"_s, u"> 5"_s);
    ASSERT_NE(condition, nullptr);
    auto* frame = Show<TKFRM_KQSingleQuery>(Single);
    ASSERT_NE(frame, nullptr);
    TypeInto(frame->EDName, u"  Deep  "_s);
    EXPECT_EQ(Single->QueryName(), u"  Deep"_s);
    QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    // The name has its own code, 302, while the description and the combination below report 303.
    EXPECT_EQ(codes.count(302), codes.size());
    // The text is replaced in one go, hence the single code. Trailing blanks and the line break
    // are cut, so "Deep wells" is stored.
    frame->MEDescription->setPlainText(u"Deep wells  \n"_s);
    EXPECT_EQ(Single->QueryDescription(), u"Deep wells"_s);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{303});
    // "Or" is the initial state, so "And" is clicked first; otherwise the first click would change
    // nothing and there would be no code to expect.
    frame->RBAnd->click();
    EXPECT_TRUE(Single->AndTree());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{303});
    frame->RBOr->click();
    EXPECT_FALSE(Single->AndTree());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{303});

    frame->SetHelpCtrlClassMode(1);
    EXPECT_EQ(frame->EDName->Text(), u"Sub-query 1"_s);
    EXPECT_TRUE(frame->RBOr->isChecked());
    EXPECT_EQ(Single->QueryName(), u"  Deep"_s);
}

TEST_F(QueryObjectFramesTest, TheSQLPreviewShowsTheTemplateBelowAProjectAndBelowADatabase)
{
    // The join, the destination fields, the project field and a condition give the template enough
    // content for its SQL to differ between a project and a database.
    Single->GetTemplateDef()->GetTemplateJoin()->SetFrom(u"KOLVEX_LOC_LOCREG"_s);
    TKClass_KQTemplateDestFields* dest = Single->GetTemplateDef()->GetTemplateDestFields();
    dest->SetDestPRJIDField(u"KOLVEX_LOC_LOCREG.PRJ_ID"_s);
    dest->SetDestLOCIDField(u"KOLVEX_LOC_LOCREG.LOCID"_s);
    TKClass_KQTemplateWhereFields* where = Single->GetTemplateDef()->GetTemplateWhereFields();
    where->SetWherePRJIDField(u"KOLVEX_LOC_LOCREG.PRJ_ID"_s);
    Single->GetWhere()->AddOr()->AddAnd(u"KOLVEX_LOC_LOCREG.ZCOORD"_s, u"> 100"_s);
    auto* frame = Show<TKFRM_KQSingleQuery>(Single);
    ASSERT_NE(frame, nullptr);

    const TKDOBASDatabase database(ADO_DataBase, QString());
    // The expected texts come from the same query with the same flags; just the node level differs
    // between the two calls.
    const QString project = Single->GetUserTemplateSQL(database, kqqnl_project, true, true, true, nullptr);
    const QString whole = Single->GetUserTemplateSQL(database, kqqnl_database, true, true, true, nullptr);
    ASSERT_FALSE(project.isEmpty());
    // Were the two texts equal, the comparison below could not tell whether the preview shows each
    // one under its proper heading.
    ASSERT_NE(project, whole);
    EXPECT_TRUE(project.contains(u"> 100"_s));

    QString caption;
    QString header;
    QStringList lines;
    TModalDialogDriver driver;
    // Registered before the click because the dialog is modal and the click does not return until
    // it is closed. The callback copies the texts into locals, since the dialog may be gone when
    // they are compared.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* protocol = qobject_cast<TDlgShowProtokoll*>(dialog);
        ASSERT_NE(protocol, nullptr);
        caption = protocol->windowTitle();
        header = protocol->Label2->text();
        lines = protocol->Memo1->toPlainText().split(u'\n');
        // Closes the dialog and so lets the click on the preview button return.
        QTest::mouseClick(protocol->ButtonOK, Qt::LeftButton);
    });
    QTest::mouseClick(frame->BTPreview, Qt::LeftButton);
    ProcessEvents();
    // Zero pending actions shows that the dialog did appear and the callback was used up.
    EXPECT_EQ(driver.PendingActions(), 0);
    EXPECT_EQ(caption, u"SQL-Preview"_s);
    EXPECT_EQ(header, u"Sub-query: Wells"_s);
    const QString projectHeading = u"Query beneath the object type Project:"_s;
    const QString databaseHeading = u"Query beneath the object type Database:"_s;
    // Each block is the heading, a dash line of the same length, an empty line and the SQL, with
    // two empty lines between the blocks. The project heading has 38 characters and so 38 dashes,
    // the database heading 39. Each SQL is one list entry, so it must not contain a line break.
    const QStringList expected{projectHeading, QString(projectHeading.size(), u'-'), QString(), project, QString(),
                               QString(), databaseHeading, QString(databaseHeading.size(), u'-'), QString(), whole};
    // Empty lines at the end are not compared; those between the blocks remain and count.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // The text was split at line feeds alone, so a carriage return before one would still hang on
    // the end of its line.
    for (QString& line : lines)
        line.remove(u'\r');
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(TakeCodes().isEmpty()) << "the preview changes nothing";
}

TEST_F(QueryObjectFramesTest, RenamingAFrameQueryToASiblingsNameKeepsEveryElementOnItsQuery)
{
    MakeGraphic();
    auto* frame = Show<TKFRM_KQSingleQueryGraphicFrame>(First);
    ASSERT_NE(frame, nullptr);
    // The name cannot be typed here; it changes through the input dialog, so a rename arrives as
    // one complete name and not key by key.
    EXPECT_TRUE(frame->EDName->isReadOnly());
    EXPECT_EQ(frame->LBDescription->text(), u"Remark:"_s);
    EXPECT_EQ(frame->findChild<QPushButton*>(u"BTPreview"_s), nullptr) << "no preview in a graphic";

    QList<TKInputStringArguments> asked;
    QString answer = u"Wells"_s;
    // Answers the input dialog in place of a user for as long as the guard lives. It captures
    // "answer" by reference, so a later change of that variable decides the next reply: an empty
    // text means Cancel, any other is entered and confirmed.
    TKDialogGuard dialog(kdlg_InputString, [&](TKDialogArguments& arguments) {
        auto& text = dynamic_cast<TKInputStringArguments&>(arguments);
        // The copy is taken before the text is overwritten, so the checks below see what the
        // dialog offered, "Levels", and not the reply.
        asked.append(text);
        if (answer.isEmpty())
            return mrCancel;
        text.Text = answer;
        return mrOk;
    });
    // Entering the edit opens the dialog; the first query takes its sibling's name.
    frame->EDName->setFocus(Qt::TabFocusReason);
    ProcessEvents();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].Caption, u"Name"_s);
    EXPECT_TRUE(asked[0].Required);
    EXPECT_EQ(asked[0].Text, u"Levels"_s);
    // The renamed query gets the name asked for and the sibling gives way: First goes from
    // "Levels" to "Wells", Second from "Wells" to "Wells (1)".
    const QString firstName = First->QueryName();
    const QString secondName = Second->QueryName();
    EXPECT_EQ(firstName, u"Wells"_s);
    EXPECT_EQ(secondName, u"Wells (1)"_s) << "the names stay unique";
    EXPECT_EQ(frame->EDName->Text(), firstName);
    // Each text must follow its own query. If the first link were moved to "-> Wells" while the
    // second still read the same, a following replacement of "-> Wells" by "-> Wells (1)" would
    // catch both, and ReadsFirst would end on the wrong query.
    EXPECT_EQ(ReadsFirst->GraphicObjectLink()->QueryName(), u"-> "_s + firstName);
    EXPECT_EQ(ReadsSecond->GraphicObjectLink()->QueryName(), u"-> "_s + secondName)
        << "a sibling renamed for uniqueness takes its elements along";
    // The rename reports once, although a second query and two texts changed with it.
    EXPECT_EQ(TakeCodes(), QList<qintptr>{302});

    // The button opens it as well; Cancel changes nothing.
    answer.clear();
    static_cast<TKolvexBtnEdit*>(frame->EDName)->Button()->click();
    // The second request proves that the button opened the dialog, so the unchanged name is due to
    // Cancel and not to a click without effect.
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(First->QueryName(), firstName);
    EXPECT_TRUE(TakeCodes().isEmpty());

    // Type and combination are parts of the frame query (304), the remark a setting (303).
    frame->RBUserSQL->click();
    EXPECT_FALSE(frame->GBCombine->isEnabled());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{304});
    frame->RBTemplate->click();
    frame->RBAnd->click();
    EXPECT_TRUE(First->AndTree());
    // One code for each of the two clicks. The combination reports 304 here, whereas
    // TKFRM_KQSingleQuery reports 303 for it.
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{304, 304}));
    frame->MEDescription->setPlainText(u"Levels "_s);
    EXPECT_EQ(First->QueryDescription(), u"Levels"_s);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{303});
}

TEST_F(QueryObjectFramesTest, FrameQueriesListTheirSingleQueriesAndRefreshOnRequest)
{
    MakeGraphic();
    TKClass_KQFrameQueries* queries = Frame->FrameProperties()->FrameQueries();
    auto* frame = Show<TKFRM_KQFrameQueries>(queries);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->CollectionFrame, nullptr);
    EXPECT_EQ(frame->CollectionFrame->objectName(), u"CollectionFrame"_s);
    // The outer frame shows the frame queries object, the embedded one the collection inside it.
    EXPECT_EQ(frame->CollectionFrame->GetPropertyClassObject(), queries->Queries());
    // The embedded frame's position is relative to its panel, so the panel's own offset is added
    // before it is compared with the lower edge of BVTop. It may touch that edge but not overlap
    // it.
    EXPECT_GE(frame->CollectionFrame->y() + frame->PNCollection->y(), frame->BVTop->y() + frame->BVTop->height());
    EXPECT_EQ(frame->PNCollection->height(), frame->CollectionFrame->BottomEnd());
    EXPECT_EQ(frame->BTRefresh->text(), u"Refresh all queries"_s);
    QTest::mouseClick(frame->BTRefresh, Qt::LeftButton);
    // The button edits nothing and sends one request, code 292.
    EXPECT_EQ(TakeCodes(), QList<qintptr>{292});
}

TEST_F(QueryObjectFramesTest, TheMapLayerFramesWriteWithoutAndWithChangeCodes)
{
    auto* layerQuery = static_cast<TKClass_KQQuery*>(Keep(TK_Kolvex::CreateRoot<TKTest_MapLayerQuery>()));
    auto* layer = Show<TKFRM_KQQueryGISLayer>(layerQuery);
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->RBObjects->isChecked());
    layer->RBMesPoints->click();
    EXPECT_EQ(layerQuery->GetQueryResultType(), kqqrt_mes);
    layer->RBObjects->click();
    EXPECT_EQ(layerQuery->GetQueryResultType(), kqqrt_loc);
    // Both clicks were stored in the query, so the empty list means a silent write and not a
    // missing one.
    EXPECT_TRUE(TakeCodes().isEmpty()) << "the map's editor compares with its copy";

    MakeGraphic();
    TKClass_KQTemplateDestFields* dest = First->GetTemplateDef()->GetTemplateDestFields();
    // Remembered before the edits, to show afterwards that a field this frame does not offer kept
    // its value.
    const QString xField = dest->DestXCOORDField();
    auto* fields = Show<TKFRM_GISQueryTemplateDestFields>(dest);
    ASSERT_NE(fields, nullptr);
    ASSERT_EQ(fields->Edits.size(), 3);
    EXPECT_EQ(fields->Labels.at(2)->text(), u"Database field name INVID:"_s);
    const QStringList typed{u"T.PRJ"_s, u"T.LOC"_s, u"T.INV"_s};
    for (int i = 0; i < 3; ++i)
        TypeInto(fields->Edits.at(i), u" "_s + typed.at(i) + u" "_s);
    // Each text was typed with a blank on either side and is stored without them, " T.PRJ " as
    // "T.PRJ". Comparing the three in order also shows that each edit writes its own field.
    EXPECT_EQ((QStringList{dest->DestPRJIDField(), dest->DestLOCIDField(), dest->DestINVIDField()}), typed);
    EXPECT_EQ(dest->DestXCOORDField(), xField) << "the co-ordinates are not edited here";
    const QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes.count(304), codes.size());
}

// The left query against a right one that differs in the named settings: the frames of the
// left result nodes draw those controls red, and only those.
TEST_F(QueryObjectFramesTest, TheCompareViewDrawsTheDifferingControlsRed)
{
    TKClass_KQVisual* visual = Single->GetVisuals()->AddVisual(u"LOC.DEPTH"_s, QString(), kqvs_AscSort);
    ASSERT_NE(visual, nullptr);
    // Copied before the settings are changed, so the two queries start alike and differ just in
    // what is set below. The displayed field was added earlier and is therefore on both sides.
    auto* right = static_cast<TKClass_KQQuery*>(Keep(Query->CreateCopy()));
    ASSERT_NE(right->FirstSingleQuery(), nullptr);
    Query->GetQueryConfig()->QueryConditions()->SetText(u"LOCTYPE=BOR"_s);
    right->GetQueryConfig()->QueryConditions()->SetText(u"LOCTYPE=SCH"_s);
    right->GetQueryConfig()->ConfigSysExecute()->SetParentNodeType(kqqn_Project);
    right->GetQueries()->SetExecuteSequence(true);

    auto* leftResult = Keep(TK_Kolvex::CreateRoot<TKClass_KolvexCompareResult>());
    auto* rightResult = Keep(TK_Kolvex::CreateRoot<TKClass_KolvexCompareResult>());
    Query->Compare_CompareClasses(right, leftResult, rightResult);
    // The comparison fills the result with mirrors of the compared objects. The first is the
    // mirror of Query and knows its counterpart on the right, from which the frames work out the
    // differences.
    auto* mirror = ObjectAs<TKClass_KQQuery>(leftResult->At(0));
    ASSERT_NE(mirror, nullptr);
    ASSERT_EQ(ComparedObject(mirror), right);

    // Opened on the mirror and not on Query: the same frame on Query itself, at the end of the
    // test, shows no red.
    auto* query = Show<TKFRM_KQQuery>(mirror);
    ASSERT_NE(query, nullptr);
    EXPECT_TRUE(IsRed(query->CBExecuteSequence));
    EXPECT_FALSE(IsRed(query->CBAllowForeign));

    auto* config = Show<TKFRM_KQConfig>(mirror->GetQueryConfig());
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(IsRed(config->MEConditions));

    auto* sysExecute = Show<TKFRM_KQConfigSysExecute>(mirror->GetQueryConfig()->ConfigSysExecute());
    ASSERT_NE(sysExecute, nullptr);
    // The six buttons show one value together, so all of them turn red when it differs, not just
    // the two for the left and the right value.
    for (TKolvexRadioButton* button : sysExecute->RBNodeTypes)
        EXPECT_TRUE(IsRed(button)) << button->objectName().toStdString();
    EXPECT_FALSE(IsRed(sysExecute->MEConditions));

    // Single queries that differ are no pair: a displayed field is compared on its own.
    auto* rightVisual = static_cast<TKClass_KQVisual*>(Keep(visual->CreateCopy()));
    rightVisual->SetSortType(kqvs_DescSort);
    // A fresh pair of results, so that index 0 is the mirror of the displayed field and not that
    // of the query.
    auto* leftVisuals = Keep(TK_Kolvex::CreateRoot<TKClass_KolvexCompareResult>());
    auto* rightVisuals = Keep(TK_Kolvex::CreateRoot<TKClass_KolvexCompareResult>());
    visual->Compare_CompareClasses(rightVisual, leftVisuals, rightVisuals);
    auto* visualFrame = Show<TKFRM_KQVisual>(ObjectAs<TK_Kolvex>(leftVisuals->At(0)));
    ASSERT_NE(visualFrame, nullptr);
    // Ascending on the left and descending on the right is one differing sort setting, so even the
    // button for no sorting is red. The field name is equal on both sides and stays as it is.
    for (TKolvexRadioButton* button : {visualFrame->RBAsc, visualFrame->RBDesc, visualFrame->RBNone})
        EXPECT_TRUE(IsRed(button)) << button->objectName().toStdString();
    EXPECT_FALSE(IsRed(visualFrame->EDField));

    // Without a comparison nothing is red.
    auto* plain = Show<TKFRM_KQQuery>(Query);
    ASSERT_NE(plain, nullptr);
    // The same control was red for the mirror, although Query still differs from its copy.
    EXPECT_FALSE(IsRed(plain->CBExecuteSequence));
    auto* plainVisual = Show<TKFRM_KQVisual>(visual);
    ASSERT_NE(plainVisual, nullptr);
    EXPECT_FALSE(IsRed(plainVisual->RBAsc));
}

} // namespace
} // namespace QueryObjectFrames_test
