// The object-query editor frames built so far, shown through the frame handler and the
// registration table as the property pane shows them and typed into as a user does: a
// condition (trimming, node name, the parameter controls, the tree's run-time values cleared),
// the template join (one line) and the alternative SQL (as typed), each reporting 304.

#include "queries/frames/FRM_KQAnd.h"
#include "queries/frames/FRM_KQConfigKOM.h"
#include "queries/frames/FRM_KQOrder.h"
#include "queries/frames/FRM_KQTemplateDef.h"
#include "queries/frames/FRM_KQVisual.h"
#include "queries/frames/FRM_KQResultField.h"
#include "queries/frames/FRM_KQTable.h"
#include "queries/frames/FRM_KQTemplateDestFields.h"
#include "queries/frames/FRM_KQTemplateWhereFields.h"
#include "queries/frames/FRM_KQUserSQL.h"
#include "queries/frames/frm_KQTemplateJoin.h"

#include "config/KolvexStartupSteps.h"
#include "core/model/TK_ClassRegistry.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "queries/frames/QueriesFrames.h"
#include "queries/object/QueriesObjectStart.h"
#include "queries/object/TK_KQConfig.h"
#include "queries/object/TK_EGIS_LayerConfig.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/KolvexInteraction.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "queries/object/TK_KQWhere.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "tests/ui/forms/IconTheme_fixture.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace QueryEditorFrames_test {
namespace {

// Passed to the fixture, as in the other suite of frame tests, so that these tests can create
// queries and their parts through the class registry.
void RegisterEditorFrameTestClasses()
{
    RegisterStreamClasses();
    RegisterProjectDatabaseClasses();
    RegisterQueriesObjectClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
}

// A query with one single query whose WHERE tree holds two conditions.
class QueryEditorFramesTest : public GraphicsFramesFixture {
protected:
    QueryEditorFramesTest() : GraphicsFramesFixture(&RegisterEditorFrameTestClasses) {}
    void StartFrames() override
    {
        // The steps are merely run here; their names and position are not checked in this suite.
        TKStartupSteps steps;
        RegisterQueriesFramesStartupSteps(steps);
        for (const TKStartupStep* step : steps.Steps())
            step->Start();
    }
    void SetUp() override
    {
        // The base call comes first, since the objects below rely on what the fixture sets up.
        GraphicsFramesFixture::SetUp();
        // The query is the one root handed to Keep. The single query, the OR branch and the
        // conditions are created inside it, so the members below are plain pointers that must not
        // be deleted.
        Query = static_cast<TKClass_KQQuery*>(Keep(TK_Kolvex::CreateRoot<TKClass_KQQuery>()));
        Single = Query->AddSingleQuery();
        TKClass_KQOr* branch = Single->GetWhere()->AddOr();
        // A fixed condition without a parameter, the counterpart to the next one.
        First = branch->AddAnd(u"LOC.LOCTYPE"_s, u"= 'B'"_s);
        // The ":?" marks a value that is asked for at run time, so this condition starts with its
        // parameter controls enabled.
        Second = branch->AddAnd(u"LOC.DEPTH"_s, u">= :?"_s);
    }
    // Selects the object and returns the first active frame, or null if there is none or it
    // belongs to another class. Showing another object takes the earlier frame out of use, so a
    // test reads what it needs from one frame before calling this again.
    template <class TFrame>
    TFrame* Show(TK_Kolvex* object)
    {
        Handler->SetPropertyObject(object);
        ProcessEvents();
        // Drops the codes from building the frame, so that later checks see the codes of the edits
        // alone.
        TakeCodes();
        return dynamic_cast<TFrame*>(Handler->ActiveFrames().value(0));
    }

    TKClass_KQQuery* Query = nullptr;
    TKClass_KQSingleQuery* Single = nullptr;
    TKClass_KQAnd* First = nullptr;
    TKClass_KQAnd* Second = nullptr;
};

TEST_F(QueryEditorFramesTest, AConditionEnablesItsParameterControlsOnlyForARunTimeParameter)
{
    auto* frame = Show<TKFRM_KQAnd>(First);
    ASSERT_NE(frame, nullptr) << "the registration table binds the condition class";
    EXPECT_EQ(frame->EDField->Text(), u"LOC.LOCTYPE"_s);
    EXPECT_EQ(frame->LBField->text(), u"Database field name:"_s);
    // The first condition reads "= 'B'" and has no run-time parameter, so its default, its
    // required box and its interval are out of reach.
    EXPECT_FALSE(frame->EDDefault->isEnabled());
    EXPECT_FALSE(frame->CBParamRequired->isEnabled());
    EXPECT_FALSE(frame->EDDistance->isEnabled());
    // Typing ":?" makes it a parameter at once; the field and condition are stored trimmed.
    TypeInto(frame->EDCondition, u"  = :?  "_s);
    // The blanks around the text are cut, while the one between the sign and the parameter stays:
    // "  = :?  " becomes "= :?".
    EXPECT_EQ(First->Condition(), u"= :?"_s);
    EXPECT_TRUE(frame->EDDefault->isEnabled());
    EXPECT_TRUE(frame->CBDistance->isEnabled());
    EXPECT_FALSE(frame->EDDistance->isEnabled()) << "only with the interval box";
    // setChecked emits toggled but not clicked, so the frame has to react to the change of state
    // and not just to a mouse click.
    frame->CBDistance->setChecked(true);
    EXPECT_TRUE(First->AddDistanceValue());
    EXPECT_TRUE(frame->EDDistance->isEnabled());
    TypeInto(frame->EDField, u" LOC.TYPE "_s);
    EXPECT_EQ(First->FieldName(), u"LOC.TYPE"_s);
    // The list covers the condition, the interval box and the field together. The loop alone would
    // pass on an empty list, hence the ASSERT.
    const QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    for (qintptr code : codes)
        EXPECT_EQ(code, 304);
    // Removing ":?" disables them again.
    TypeInto(frame->EDCondition, u"= 'B'"_s);
    // The interval edit depends on two things, the parameter and the checked box. The test leaves
    // the box checked, and losing the parameter is still enough to disable the edit.
    EXPECT_FALSE(frame->EDDefault->isEnabled());
    EXPECT_FALSE(frame->EDDistance->isEnabled());
}

TEST_F(QueryEditorFramesTest, TypingADefaultValueClearsTheRunTimeValuesOfTheWholeTree)
{
    // Gives both conditions the values a finished run would leave behind, so that clearing them
    // can be seen.
    for (TKClass_KQAnd* condition : {First, Second}) {
        condition->RuntimeParam = u"12"_s;
        condition->FinalCondition = u">= 12"_s;
    }
    auto* frame = Show<TKFRM_KQAnd>(Second);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->EDDefault->isEnabled());
    EXPECT_EQ(First->RuntimeParam, u"12"_s) << "showing the frame changes nothing";
    TypeInto(frame->EDDefault, u" 5 "_s);
    // Blanks may belong to a value, so the default is kept as typed, unlike the field name and the
    // condition text.
    EXPECT_EQ(Second->DefaultValue(), u" 5 "_s) << "the default is stored untrimmed";
    // The first condition was never edited. That its values are gone too shows that the frame
    // clears the whole WHERE tree, not just the condition it is bound to; otherwise a value from
    // the last run could be mixed with the new default.
    for (TKClass_KQAnd* condition : {First, Second}) {
        EXPECT_TRUE(condition->RuntimeParam.isEmpty());
        EXPECT_TRUE(condition->FinalCondition.isEmpty());
    }
    // Just the presence of 304 is asked for, since typing three characters may report more than
    // once.
    EXPECT_TRUE(TakeCodes().contains(304));
}

TEST_F(QueryEditorFramesTest, AJoinTypedOverThreeLinesIsStoredAsOneLineTheSQLAsTyped)
{
    auto* join = Show<TKFRM_KQTemplateJoin>(Single->GetTemplateDef()->GetTemplateJoin());
    ASSERT_NE(join, nullptr);
    // setPlainText replaces the text in one change, so exactly one code is expected, where typing
    // key by key could give several. The line breaks become single blanks and the outer blanks are
    // cut.
    join->MEFrom->setPlainText(u"  LOC\nJOIN GEN\nON GEN.ID = LOC.ID  "_s);
    EXPECT_EQ(Single->GetTemplateDef()->GetTemplateJoin()->From(), u"LOC JOIN GEN ON GEN.ID = LOC.ID"_s);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{304});

    auto* sql = Show<TKFRM_KQUserSQL>(Single->GetUserSQL());
    ASSERT_NE(sql, nullptr);
    sql->MESQL->setPlainText(u"SELECT *\nFROM LOC "_s);
    // The line break and the blank at the end both survive; the SQL is stored without the clean-up
    // the join gets.
    EXPECT_EQ(Single->GetUserSQL()->SQL(), u"SELECT *\nFROM LOC "_s);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{304});
    // Help mode shows the samples.
    sql->SetHelpCtrlClassMode(1);
    EXPECT_EQ(sql->MESQL->toPlainText(), u"SELECT COUNT(xxx) AS XCOUNT FROM yyy"_s);
    // The SQL frame has taken the place of the join frame in the meantime, so the pointer is
    // fetched again before it is used.
    join = Show<TKFRM_KQTemplateJoin>(Single->GetTemplateDef()->GetTemplateJoin());
    ASSERT_NE(join, nullptr);
    join->SetHelpCtrlClassMode(1);
    EXPECT_EQ(join->MEFrom->toPlainText(), u"KOLVEX_LOC_LOCREG"_s);
    // The sample stands in the memo only; the join stored earlier is still there.
    EXPECT_EQ(Single->GetTemplateDef()->GetTemplateJoin()->From(), u"LOC JOIN GEN ON GEN.ID = LOC.ID"_s);
}

TEST_F(QueryEditorFramesTest, NameAndFieldEditsStoreTheirTrimmedTextAndRenameTheNode)
{
    TKClass_KQTable* table = Single->GetTables()->AddTable(u"LOC"_s);
    TKClass_KQResultField* result = Single->GetResultFields()->AddResultField(u"LOC.X"_s);
    auto* tableFrame = Show<TKFRM_KQTable>(table);
    ASSERT_NE(tableFrame, nullptr);
    EXPECT_EQ(tableFrame->EDName->Text(), u"LOC"_s);
    TypeInto(tableFrame->EDName, u"  GEN  "_s);
    // Blanks at the left stay: "  GEN  " is stored as "  GEN". The result field below is trimmed
    // at both ends, so " LOC.Y " becomes "LOC.Y".
    EXPECT_EQ(table->TableName(), u"  GEN"_s) << "right-trimmed only";
    // value(0) yields 0 when no code was posted, so a missing report fails the check instead of
    // reading past the end.
    EXPECT_EQ(TakeCodes().value(0), 304);
    auto* resultFrame = Show<TKFRM_KQResultField>(result);
    ASSERT_NE(resultFrame, nullptr);
    TypeInto(resultFrame->EDField, u" LOC.Y "_s);
    EXPECT_EQ(result->FieldName(), u"LOC.Y"_s);
    EXPECT_EQ(TakeCodes().value(0), 304);
}

TEST_F(QueryEditorFramesTest, TemplateFieldEditsWriteTheirOwnPropertiesAndShowSamplesInHelpMode)
{
    TKClass_KQTemplateDestFields* dest = Single->GetTemplateDef()->GetTemplateDestFields();
    auto* destFrame = Show<TKFRM_KQTemplateDestFields>(dest);
    ASSERT_NE(destFrame, nullptr);
    // The loop and the label check use fixed positions up to 5, so a wrong number of edits has to
    // stop the test here.
    ASSERT_EQ(destFrame->Edits.size(), 6);
    EXPECT_EQ(destFrame->Labels.at(5)->text(), u"Database field name OID:"_s);
    // A different letter for each edit: if two edits wrote to each other's property, the order of
    // the list read back would differ from the typed one.
    const QStringList typed{u"P"_s, u"L"_s, u"I"_s, u"X"_s, u"Y"_s, u"O"_s};
    for (int i = 0; i < 6; ++i)
        TypeInto(destFrame->Edits.at(i), u" "_s + typed.at(i) + u" "_s);
    EXPECT_EQ((QStringList{dest->DestPRJIDField(), dest->DestLOCIDField(), dest->DestINVIDField(),
                           dest->DestXCOORDField(), dest->DestYCOORDField(), dest->DestOIDField()}),
              typed);
    const QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    // Equal counts mean that the list holds nothing but 304, however many codes the typing gave.
    EXPECT_EQ(codes.count(304), codes.size());

    TKClass_KQTemplateWhereFields* where = Single->GetTemplateDef()->GetTemplateWhereFields();
    auto* whereFrame = Show<TKFRM_KQTemplateWhereFields>(where);
    ASSERT_NE(whereFrame, nullptr);
    ASSERT_EQ(whereFrame->Edits.size(), 3);
    // The middle edit writes the LOCID field; the check that PRJID stays empty shows that its
    // neighbour is left alone.
    TypeInto(whereFrame->Edits.at(1), u"LOC.LOCID"_s);
    EXPECT_EQ(where->WhereLOCIDField(), u"LOC.LOCID"_s);
    EXPECT_TRUE(where->WherePRJIDField().isEmpty());
    whereFrame->SetHelpCtrlClassMode(1);
    EXPECT_EQ(whereFrame->Edits.at(0)->Text(), u"KOLVEX_LOC_LOCREG.PRJ_ID"_s);
    EXPECT_EQ(where->WherePRJIDField(), QString()) << "help samples are not stored";
}

TEST_F(QueryEditorFramesTest, SortRadioButtonsStoreTheirNamedValuesNotTheirPositions)
{
    // Created with no sorting, a value whose button stands last in the frame. A frame that took
    // positions for values would check the wrong button.
    TKClass_KQVisual* visual = Single->GetVisuals()->AddVisual(u"LOC.DEPTH"_s, u" m"_s, kqvs_NoSort);
    auto* frame = Show<TKFRM_KQVisual>(visual);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->RBNone->isChecked()) << "the third button shows the first value";
    // The button checked at the start is clicked last, so each click moves the check mark.
    // Clicking it first would change nothing.
    for (const auto& [button, value] : {std::pair{frame->RBAsc, kqvs_AscSort}, std::pair{frame->RBDesc, kqvs_DescSort},
                                        std::pair{frame->RBNone, kqvs_NoSort}}) {
        button->click();
        EXPECT_EQ(visual->GetSortType(), value) << button->objectName().toStdString();
        // Moving the check mark switches one button off and another on, yet the frame must report
        // the change just once.
        EXPECT_EQ(TakeCodes(), QList<qintptr>{304});
    }
    EXPECT_EQ(frame->EDText->Text(), u" m"_s);
    TypeInto(frame->EDText, u" cm "_s);
    // The text is appended to a value, so the blank in " cm " is part of what the user wants to
    // see and is not cut.
    EXPECT_EQ(visual->ExtendText(), u" cm "_s) << "the additional text stays untrimmed";

    TKClass_KQOrder* order = Single->GetOrders()->AddOrder(u"LOC.X"_s);
    // Set before the frame is shown, so that the frame has to read the stored direction.
    order->SetSortType(kqvo_DescSort);
    auto* orderFrame = Show<TKFRM_KQOrder>(order);
    ASSERT_NE(orderFrame, nullptr);
    EXPECT_TRUE(orderFrame->RBDesc->isChecked());
    orderFrame->RBAsc->click();
    EXPECT_EQ(order->GetSortType(), kqvo_AscSort);
    orderFrame->CBUseDB->click();
    // Compared with the box and not with a fixed value, so the check holds whichever way the
    // option starts.
    EXPECT_EQ(order->UseDB(), orderFrame->CBUseDB->isChecked());
    // One code for the sort button and one for the box; neither was taken in between.
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{304, 304}));
}

TEST_F(QueryEditorFramesTest, CommandIDListsTakeWholeNumbersAndKeepTheirIDsOnAConversionError)
{
    TKClass_KQConfigKOM* config = Query->GetQueryConfig()->ConfigKOM();
    auto* frame = Show<TKFRM_KQConfigKOM>(config);
    ASSERT_NE(frame, nullptr);
    TKRecordingInteraction interaction;
    // While the guard is in scope, notices go into the recording object instead of a message box,
    // which would stop the test.
    TKInteractionGuard guard(interaction);
    TypeInto(frame->EDQuery, u" 12, ,7 "_s);
    // In a Qt line edit this signal comes with Return or the loss of focus, not with each key, so
    // it is sent by hand to have the list converted.
    Q_EMIT frame->EDQuery->editingFinished();
    // " 12, ,7 " splits into 12, a blank and 7; the blank entry is skipped without an error and
    // the numbers are trimmed.
    EXPECT_EQ(config->MethodListQuery()->GetSeparatedIDs(u','), u"12,7"_s) << "trimmed, empty entries dropped";
    EXPECT_TRUE(TakeCodes().contains(303));
    EXPECT_TRUE(interaction.Notices.isEmpty());
    // One wrong entry rejects the whole input: the valid 12 in "12,x" is not stored alone. The
    // edit goes back to "12,7", one error notice is given and no change is reported.
    TypeInto(frame->EDQuery, u"12,x"_s);
    Q_EMIT frame->EDQuery->editingFinished();
    EXPECT_EQ(config->MethodListQuery()->GetSeparatedIDs(u','), u"12,7"_s) << "the earlier ids are kept";
    ASSERT_EQ(interaction.Notices.size(), 1);
    EXPECT_EQ(interaction.Notices[0].DlgType, mtError);
    EXPECT_EQ(frame->EDQuery->Text(), u"12,7"_s);
    EXPECT_FALSE(TakeCodes().contains(303));
    // The frame edits more than one list; the one for result objects must not take anything from
    // the query edit.
    EXPECT_TRUE(config->MethodListResultObjects()->GetSeparatedIDs(u',').isEmpty());
}

TEST_F(QueryEditorFramesTest, TemplateOptionsReportTheirOwnChangeCodes)
{
    TKClass_KQTemplateDef* definition = Single->GetTemplateDef();
    // The starting state matters, because the same single click that switches the other two
    // options on switches this one off.
    ASSERT_TRUE(definition->KOMDistinct()) << "a new template is DISTINCT in the object manager";
    auto* frame = Show<TKFRM_KQTemplateDef>(definition);
    ASSERT_NE(frame, nullptr);
    // Ignoring SQL errors reports 303, the DISTINCT options 304; each box is clicked alone so that
    // its code can be told apart.
    for (const auto& [box, code] : {std::pair{frame->CBKOMDistinct, qintptr(304)},
                                    std::pair{frame->CBSHPDistinct, qintptr(304)},
                                    std::pair{frame->CBIgnoreSQLError, qintptr(303)}}) {
        box->click();
        EXPECT_EQ(TakeCodes(), QList<qintptr>{code}) << box->objectName().toStdString();
    }
    EXPECT_FALSE(definition->KOMDistinct());
    EXPECT_TRUE(definition->SHPDistinct());
    EXPECT_TRUE(definition->IgnoreSQLError());
}

// The labels and switches of the sub-query frames show their whole texts: each label ends before
// its edit begins, each switch is as wide as its text.
TEST_F(QueryEditorFramesTest, LabelsAndSwitchesOfTheSubQueryFramesShowTheirWholeTexts)
{
    // Findings are collected as text instead of failing one by one, so a single run names each
    // label and switch that does not fit.
    QStringList problems;
    const auto labelBeforeEdit = [&](const QLabel* Label, const QWidget* Edit) {
        // A label narrower than its size hint shows its text cut off, for instance in a
        // translation longer than the designed width.
        if (Label->width() < Label->sizeHint().width())
            problems.append(u"cut: "_s + Label->text());
        // QRect::right is the last pixel inside the label: one at x 10 with width 50 ends at 59.
        // An edit starting at 59 overlaps it, one at 60 just touches and passes. Both positions
        // count from the same parent.
        if (Label->geometry().right() >= Edit->x())
            problems.append(u"runs into its box: "_s + Label->text());
    };
    TKClass_KQTemplateDef* definition = Single->GetTemplateDef();
    auto* dest = Show<TKFRM_KQTemplateDestFields>(definition->GetTemplateDestFields());
    ASSERT_NE(dest, nullptr);
    // Labels and edits are parallel lists: the label at a position belongs to the edit at the same
    // position.
    for (qsizetype i = 0; i < dest->Labels.size(); ++i)
        labelBeforeEdit(dest->Labels.at(i), dest->Edits.at(i));
    auto* where = Show<TKFRM_KQTemplateWhereFields>(definition->GetTemplateWhereFields());
    ASSERT_NE(where, nullptr);
    for (qsizetype i = 0; i < where->Labels.size(); ++i)
        labelBeforeEdit(where->Labels.at(i), where->Edits.at(i));
    auto* condition = Show<TKFRM_KQAnd>(First);
    ASSERT_NE(condition, nullptr);
    labelBeforeEdit(condition->LBField, condition->EDField);
    labelBeforeEdit(condition->LBCondition, condition->EDCondition);
    labelBeforeEdit(condition->LBDefault, condition->EDDefault);
    auto* options = Show<TKFRM_KQTemplateDef>(definition);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->CBKOMDistinct->text(), u"DISTINCT by query execution in the Kolvex Object Manager"_s);
    // The casts give both entries one type, which the braced list needs. They convert to the base
    // class, so nothing is copied but pointers.
    for (const QCheckBox* box : {static_cast<QCheckBox*>(options->CBKOMDistinct), static_cast<QCheckBox*>(options->CBIgnoreSQLError)}) {
        if (box->width() < box->sizeHint().width())
            problems.append(u"cut: "_s + box->text());
    }
    // Compared with an empty list, so that a failure prints the collected texts.
    EXPECT_EQ(problems, QStringList());
}

// The pictures of a system query's tree, every node opened as the user does, and of the
// presentation options the query builder edits: each has a row of the theme table.
TEST_F(QueryEditorFramesTest, TheSystemQueryTreeAndThePresentationOptionsShowThemeImages)
{
    // The images are looked up in the icon theme, so under another theme the results below would
    // mean nothing.
    ASSERT_EQ(QIcon::themeName(), KolvexIconTheme);
    Query->SetQueryType(kqkqt_SysExecute);
    // One entry in each collection, so that the tree has nodes of these kinds whose images can be
    // checked.
    Single->GetTables()->AddTable(u"LOC"_s);
    Single->GetVisuals()->AddVisual(u"LOC.NAME"_s);
    Single->GetOrders()->AddOrder(u"LOC.NAME"_s);
    Single->GetResultFields()->AddResultField(u"LOC.LOCID"_s);
    Single->GetWhere()->AddOr()->AddAnd(u"LOC.X"_s, u"> 1"_s);
    QList<TImageUse> uses;
    Handler->SetPropertyObject(nullptr);
    Handler->SetPropertyObject(Query);
    ProcessEvents();
    // The nodes are opened before the images are collected, so the lower levels of the tree are
    // included too.
    ExpandEveryTreeNode(*Tree);
    uses += TreeImageUses(*Tree->parentWidget());
    uses += ToolImageUses(*Box);
    Handler->SetPropertyObject(nullptr);
    // The presentation options are selected as an object of their own; their images are added to
    // those of the query tree.
    Handler->SetPropertyObject(Query->GetEGIS_LayerConfig());
    ProcessEvents();
    ExpandEveryTreeNode(*Tree);
    uses += TreeImageUses(*Tree->parentWidget());
    QStringList nodes;
    for (const TImageUse& use : uses)
        nodes.append(use.User);
    // A lower bound guards the next check, which would pass without any meaning if no images had
    // been collected. On failure the names of the users found are printed.
    EXPECT_GE(uses.size(), 20) << nodes.join(u", "_s).toStdString();
    EXPECT_EQ(UnresolvedImageUses(uses), QStringList());
    // Takes the query out of the handler while it still exists, before the test ends and the
    // fixture cleans up.
    Handler->SetPropertyObject(nullptr);
}

} // namespace
} // namespace QueryEditorFrames_test
