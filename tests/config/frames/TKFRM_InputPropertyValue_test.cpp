// The value frames: one value in a row, and a value set stacking its rows.

#include "config/frames/TKFRM_InputPropertiesValues.h"
#include "config/frames/TKFRM_InputPropertyValue.h"

#include "config/KolvexPendraActions.h"
#include "config/TK_InputPropertiesValues.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "tables/TK_Table.h"
#include "tests/config/InputPropertyValue_fixture.h"
#include "tests/config/frames/ConfigFrames_fixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/grid/TKolvexCxDataSource.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtTest/QTest>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

#include <memory>
#include <optional>

namespace TKFRM_InputPropertyValue_test {
namespace {

// An empty class that serves as the graphic document, enough to be the parent of a value set.
class TestGraphicDocument : public TK_Kolvex {
    TK_DECLARE_CLASS(TestGraphicDocument, TK_Kolvex)
protected:
    TestGraphicDocument() = default;
};

// Tests build definitions and values with the base fixture, show them in a real frame and then act
// like a user. A recorder collects the codes the frame sends, so a test can check the stored value
// as well as the messages that follow.
class ValueFramesTest : public InputPropertyValueTest {
protected:
    void RegisterClasses() override
    {
        InputPropertyValueTest::RegisterClasses();
        // The test class is registered only if no class has this ID yet, so an existing
        // registration isn't replaced.
        if (!GetKolvexClass(GraphicDocumentClassID))
            RegisterModelClass<TestGraphicDocument>(GraphicDocumentClassID);
    }
    void SetUp() override
    {
        InputPropertyValueTest::SetUp();
        Ui.emplace();
        Registration.emplace();
    }
    void TearDown() override
    {
        // The frames go first, because they refer to the handler, the values and the graphic
        // document that are freed after them.
        Frame.reset();
        SetFrame.reset();
        Handler.reset();
        Graphic.reset();
        Registration.reset();
        Ui.reset();
        InputPropertyValueTest::TearDown();
    }
    // Attaches the value to a new frame without opening a window. A second call destroys the frame
    // returned by the first, so pointers to its panels and buttons are then no longer valid.
    TKFRM_InputPropertyValue* Show(TKClass_InputPropertyValue* value)
    {
        Handler = std::make_unique<TRecordedFrameHandler>();
        Frame = std::make_unique<TKFRM_InputPropertyValue>(nullptr);
        AttachFrame(Frame.get(), value, Handler->Handler());
        // Codes sent while the frame was being filled are dropped, so later checks see what the
        // test itself caused.
        Handler->TakeCodes();
        return Frame.get();
    }
    // Works like Show for a whole set, but also opens the window, so the rows are laid out when
    // the test reads them.
    TKFRM_InputPropertiesValues* ShowSet(TK_Kolvex* set)
    {
        Handler = std::make_unique<TRecordedFrameHandler>();
        SetFrame = std::make_unique<TKFRM_InputPropertiesValues>(nullptr);
        AttachFrame(SetFrame.get(), set, Handler->Handler());
        ShowFrameWindow(SetFrame.get());
        Handler->TakeCodes();
        return SetFrame.get();
    }
    // The expression says when the parameter is hidden, not when it is shown: with $%DEPTH$ > 2
    // the row disappears at depth 3 and comes back at depth 1.
    static void AddDependence(TKClass_InputProperty* parameter, const QString& expression)
    {
        auto* dependence = static_cast<TKClass_InputPropertyDependence*>(
            parameter->Dependencies()->AddClassToCollection(TK_KolvexClass::Of<TKClass_InputPropertyDependence>()));
        dependence->SetExpression(expression);
    }
    // Allows constant, list, increment and no value. The statistic variant isn't among them, so
    // its menu entry stays hidden.
    static void AllowAll(TKClass_InputProperty* parameter)
    {
        TKClass_InputPropertyNumeric* numeric = parameter->NumericDefinitions();
        numeric->SetAllowInputTypeConstant(true);
        numeric->SetAllowInputTypeList(true);
        numeric->SetAllowInputTypeIncrement(true);
        numeric->SetAllowInputTypeNoValue(true);
    }
    // A value set inside a graphic document.
    TKClass_InputPropertiesValues* GraphicSet()
    {
        // The fixture keeps the document, because the returned set belongs to it and must live as
        // long as a frame shows it.
        Graphic = CreateClassByID(GraphicDocumentClassID);
        return static_cast<TKClass_InputPropertiesValues*>(
            Graphic->AddClassToCollection(GetKolvexClass(InputPropertiesValuesClassID)));
    }
    // isVisibleTo asks whether a row would be visible once the frame is, so rows hidden by a
    // dependence are left out whether or not the window is open.
    static QList<TK3PropertyFrame*> Shown(const TKFRM_InputPropertiesValues* frame)
    {
        QList<TK3PropertyFrame*> shown;
        for (TK3PropertyFrame* sub : frame->SubFrames()) {
            if (sub->isVisibleTo(frame))
                shown.append(sub);
        }
        return shown;
    }

    std::optional<TUiContextScope> Ui;
    std::optional<TConfigFrameRegistration> Registration;
    std::unique_ptr<TRecordedFrameHandler> Handler;
    std::unique_ptr<TKFRM_InputPropertyValue> Frame;
    std::unique_ptr<TKFRM_InputPropertiesValues> SetFrame;
    TKOwned<TK_Kolvex> Graphic;
};

TEST_F(ValueFramesTest, TypingANumericListStoresItRoundedAndEveryChangePosts203Then296)
{
    TKClass_InputProperty* load = AddNumeric(QStringLiteral("LOAD"), 2, 1.0);
    AllowAll(load);
    TKClass_InputPropertyValue* value = AddValue(load);
    value->SetVariationType(ipnt_list);
    TKFRM_InputPropertyValue* frame = Show(value);
    ShowFrameWindow(frame);
    EXPECT_TRUE(frame->Panel(QStringLiteral("PNIPVEditNumericList"))->isVisibleTo(frame));
    EXPECT_FALSE(frame->Panel(QStringLiteral("PNIPVNumericValue"))->isVisibleTo(frame));
    EXPECT_EQ(frame->VariationButton()->text(), MessageText(4216));

    // Spaces are dropped and numbers are brought to two decimals, 1 to 1.00 and 2.346 to 2.35; abc
    // isn't a number and is kept as typed.
    TypeInto(frame->NumericListEdit(), QStringLiteral("1, 2.346, abc"));
    EXPECT_EQ(value->InputValueList(), QStringLiteral("1.00,2.35,abc"));
    // Leaving the edit shows the stored list.
    EXPECT_EQ(frame->NumericListEdit()->Text(), QStringLiteral("1.00,2.35,abc"));
    // How many changes the typing causes isn't fixed here; what counts is that the codes come in
    // pairs, 203 before 296.
    const QList<qintptr> codes = Handler->TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    ASSERT_EQ(codes.size() % 2, 0);
    for (qsizetype i = 0; i < codes.size(); i += 2) {
        EXPECT_EQ(codes[i], 203);
        EXPECT_EQ(codes[i + 1], 296);
    }

    // Every change calls the value's handler and the frame's notice.
    int handled = 0;
    int notified = 0;
    // Adds 1 only when the sender is this value, so a call made for another object wouldn't be
    // counted.
    value->OnPropertyValueChange = [&](TK_Kolvex* sender, TK_Kolvex*) { handled += sender == value; };
    frame->FValueChangeNotify = [&](TK3PropertyFrame* sender) { notified += sender == frame; };
    frame->VariationAction(ipnt_constant)->trigger();
    EXPECT_EQ(value->VariationType(), ipnt_constant);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(notified, 1);
    // The earlier TakeCodes emptied the recorder, so one change of variant must give exactly one
    // pair.
    EXPECT_EQ(Handler->TakeCodes(), (QList<qintptr>{203, 296}));
    value->OnPropertyValueChange = {};
}

TEST_F(ValueFramesTest, AParameterWithUnitsOffersTheUnitButtonBesideTheVariants)
{
    TKClass_InputProperty* depth = AddLength(QStringLiteral("DEPTH"));
    AllowAll(depth);
    TKClass_InputPropertyValue* value = AddValue(depth, kMetric);
    TKFRM_InputPropertyValue* frame = Show(value);
    ShowFrameWindow(frame);
    TKolvexPanel* unitPanel = frame->Panel(QStringLiteral("PNUnit"));
    ASSERT_TRUE(unitPanel);
    ASSERT_TRUE(unitPanel->isVisibleTo(frame));
    const QWidget* variation = frame->Panel(QStringLiteral("PNVariation"));
    // The panels stand in a row: variant button, unit button, number. Each must begin at or after
    // the right edge of the one before.
    EXPECT_GE(unitPanel->x(), variation->x() + variation->width()) << "beside the variant button, not over it";
    EXPECT_GE(frame->Panel(QStringLiteral("PNIPVNumericValue"))->x(), unitPanel->x() + unitPanel->width());

    // Picking the second unit from the button's menu, as a user would.
    auto* button = unitPanel->findChild<QToolButton*>(QStringLiteral("BTUnit"));
    ASSERT_TRUE(button && button->menu());
    // The menu entry is found by its object name; PMU2 is the second unit, here the foot.
    QAction* feet = button->menu()->findChild<QAction*>(QStringLiteral("PMU2"));
    ASSERT_TRUE(feet);
    feet->trigger();
    EXPECT_EQ(value->PendraUnitGUID(), kFoot);
    EXPECT_EQ(button->text(), value->GetCurrentUnitAbbreviationInBrackets());

    // A parameter without units has no unit button.
    TKClass_InputProperty* count = AddNumeric(QStringLiteral("COUNT"), 0, 1);
    // This call destroys the first frame, and unitPanel and button with it, so they aren't used
    // from here on.
    frame = Show(AddValue(count));
    ShowFrameWindow(frame);
    EXPECT_FALSE(frame->Panel(QStringLiteral("PNUnit"))->isVisibleTo(frame));
}

TEST_F(ValueFramesTest, VariantChangesKeepTheRightValueAndSwitchTheAnalysisNameBox)
{
    TKClass_InputProperty* load = AddNumeric(QStringLiteral("LOAD"), 1, 2.0);
    AllowAll(load);
    TKClass_InputPropertyValue* value = AddValue(load);
    value->SetVariationType(ipnt_list);
    value->SetInputValueList(QStringLiteral("7.0,8.0"));
    TKFRM_InputPropertyValue* frame = Show(value);
    ShowFrameWindow(frame);
    EXPECT_TRUE(frame->VariationButton()->isEnabled());
    EXPECT_FALSE(frame->VariationAction(ipnt_statistic)->isVisible());
    EXPECT_TRUE(frame->VariationAction(ipnt_increment)->isVisible());

    // A numeric list switched to constant keeps the spin edit's number.
    frame->NumericValueEdit()->SetValue(3.5);
    frame->VariationAction(ipnt_constant)->trigger();
    EXPECT_EQ(value->VariationType(), ipnt_constant);
    EXPECT_DOUBLE_EQ(value->RealValue(), 3.5);
    EXPECT_TRUE(frame->Panel(QStringLiteral("PNIPVNumericValue"))->isVisibleTo(frame));
    EXPECT_FALSE(frame->GIDBox()->isChecked());

    // The range switches the analysis-name box on, the constant off again.
    frame->VariationAction(ipnt_increment)->trigger();
    EXPECT_TRUE(frame->Panel(QStringLiteral("PNIPVIncrement"))->isVisibleTo(frame));
    EXPECT_TRUE(value->UseInAnalysisName());
    EXPECT_TRUE(frame->GIDBox()->isChecked());
    frame->VariationAction(ipnt_constant)->trigger();
    EXPECT_FALSE(value->UseInAnalysisName());
    // ... unless the unit's part does not count variations.
    value->PropertyDefinitions()->NumericDefinitions()->SetDoNotCountVariations(true);
    frame->VariationAction(ipnt_increment)->trigger();
    EXPECT_FALSE(value->UseInAnalysisName());
    // No value empties the value and disables the text.
    frame->VariationAction(ipnt_novalue)->trigger();
    EXPECT_EQ(value->InputValue(), QString());
    EXPECT_TRUE(frame->Panel(QStringLiteral("PNIPVEditText"))->isVisibleTo(frame));
    EXPECT_FALSE(frame->EditText()->isEnabled());

    // A text list switched to constant takes its first entry.
    TKClass_InputProperty* soil = AddText(QStringLiteral("SOIL"), tipt_Simple, QString());
    soil->StringDefinitions()->SetAllowInputTypeConstant(true);
    soil->StringDefinitions()->SetAllowInputTypeList(true);
    TKClass_InputPropertyValue* text = AddValue(soil);
    text->SetVariationType(ipnt_list);
    // The space before the comma isn't part of the entry: clay comes back trimmed.
    text->SetInputValueList(QStringLiteral("clay , sand"));
    frame = Show(text);
    frame->VariationAction(ipnt_constant)->trigger();
    EXPECT_EQ(text->InputValue(), QStringLiteral("clay"));

    // A definition that allows the constant only: the variant button is disabled.
    TKClass_InputProperty* fixed = AddNumeric(QStringLiteral("FIXED"), 0, 1.0);
    fixed->NumericDefinitions()->SetAllowInputTypeConstant(true);
    frame = Show(AddValue(fixed));
    EXPECT_FALSE(frame->VariationButton()->isEnabled());
}

TEST_F(ValueFramesTest, TheRangeGroupGridRecomputesStepsAndEnds)
{
    TKClass_InputProperty* leader = AddNumeric(QStringLiteral("C"), 2, 0.0);
    TKClass_InputProperty* member = AddNumeric(QStringLiteral("PHI"), 2, 0.0);
    AllowAll(leader);
    AllowAll(member);
    // The leader names its members by GUID, and its frame then edits the ranges of the whole group
    // in one grid.
    leader->SetEditParameterGroup(true);
    leader->SetParameterGroupName(QStringLiteral("Shear"));
    leader->SetParameterGroupParams(member->PropertyGUID());
    TKClass_InputPropertyValue* head = AddValue(leader);
    TKClass_InputPropertyValue* other = AddValue(member);
    // Both ranges run from 0 to 8 in steps of 2. That makes (8 - 0) / 2 + 1 = 5 values, hence the
    // 4 steps in the sums below.
    for (TKClass_InputPropertyValue* v : {head, other}) {
        v->SetVariationType(ipnt_increment);
        v->SetIncrementStart(0.0);
        v->SetIncrementEnd(8.0);
        v->SetIncrement(2.0);
    }
    TKFRM_InputPropertyValue* frame = Show(head);
    EXPECT_EQ(frame->Label()->text(), QStringLiteral("Shear:"));
    ASSERT_TRUE(frame->ParameterGroupInputGrid());
    EXPECT_TRUE(frame->Panel(QStringLiteral("PNIPVParameterGroup"))->isVisibleTo(frame));
    EXPECT_EQ(frame->ParamGroupValuesEdit()->IntValue(), 5);
    TKClass_Table* table = frame->ParameterGroupInputTable();
    // The rows are Min, Max and Inc. Column 0 holds these names, column 1 the leader and column 2
    // the member.
    ASSERT_EQ(table->GetRecordCount(), 3);
    EXPECT_EQ(table->GetRecordFieldData(0, 0), QStringLiteral("Min"));

    // The user types a new Min into the member's column: its step follows (Max - Min) / 4.
    TKolvexCxDataSource* source = frame->ParameterGroupInputGrid()->KolvexRootLevelView()->KolvexCxDataSource();
    ASSERT_TRUE(source);
    // Writing with the edit role through the data source takes the way of a grid editor. Max stays
    // 8 and the number of values stays 5, so the step becomes (8 - 4) / 4 = 1; the leader's column
    // keeps its step of 2.
    ASSERT_TRUE(source->setData(source->index(0, 2), QStringLiteral("4"), Qt::EditRole));
    EXPECT_DOUBLE_EQ(other->IncrementStart(), 4.0);
    EXPECT_DOUBLE_EQ(other->Increment(), 1.0);
    EXPECT_DOUBLE_EQ(table->GetRecord(2)->GetValueReal(2), 1.0);
    EXPECT_DOUBLE_EQ(head->Increment(), 2.0);

    // A new Inc moves the column's Max.
    ASSERT_TRUE(source->setData(source->index(2, 1), QStringLiteral("3"), Qt::EditRole));
    // Here the start and the number of values stay and the end gives way: 0 + 4 * 3 = 12.
    EXPECT_DOUBLE_EQ(head->Increment(), 3.0);
    EXPECT_DOUBLE_EQ(head->IncrementEnd(), 12.0);
    EXPECT_DOUBLE_EQ(table->GetRecord(1)->GetValueReal(1), 12.0);
    // Two edits were made since the recorder was last emptied, so only the first pair is compared.
    EXPECT_EQ(Handler->TakeCodes().mid(0, 2), (QList<qintptr>{203, 296}));
    // The member is no row of its own in a set.
    EXPECT_TRUE(other->IsParameterGroupValue());
}

TEST_F(ValueFramesTest, TheDepthProfileGridWritesTheProfileValuesList)
{
    TKClass_InputProperty* depths = AddNumeric(QStringLiteral("DEPTHS"), 1, 0.0);
    TKClass_InputProperty* stiffness = AddNumeric(QStringLiteral("ES"), 2, 0.0);
    AllowAll(depths);
    // The depths name their partner by GUID. The entries of the two lists belong together by
    // position, so 2.5 goes with 20.00.
    depths->NumericDefinitions()->SetEditProfile(true);
    depths->NumericDefinitions()->SetProfileParam(stiffness->PropertyGUID());
    TKClass_InputPropertyValue* profile = AddValue(depths);
    TKClass_InputPropertyValue* values = AddValue(stiffness);
    profile->SetVariationType(ipnt_list);
    profile->SetInputValueList(QStringLiteral("1.0,2.5"));
    values->SetInputValueList(QStringLiteral("10.00,20.00"));
    ASSERT_EQ(profile->GetProfileValue(), values);

    TKFRM_InputPropertyValue* frame = Show(profile);
    ASSERT_TRUE(frame->ProfileInputGrid());
    EXPECT_TRUE(frame->Panel(QStringLiteral("PNProfileGrid"))->isVisibleTo(frame));
    // The grid needs more room than the single input row, so the frame must be higher than its
    // label panel.
    EXPECT_GT(frame->height(), frame->Panel(QStringLiteral("PNIPVLabel"))->height());
    TKClass_Table* table = frame->ProfileInputTable();
    ASSERT_EQ(table->GetRecordCount(), 2);
    EXPECT_DOUBLE_EQ(table->GetRecord(1)->GetValueReal(0), 2.5);
    EXPECT_DOUBLE_EQ(table->GetRecord(1)->GetValueReal(1), 20.0);
    // The test made only the depths a list; the partner must be one too, as it holds one entry for
    // each depth.
    EXPECT_EQ(values->VariationType(), ipnt_list);

    // A value typed into the grid goes into the profile value's list.
    TKolvexCxDataSource* source = frame->ProfileInputGrid()->KolvexRootLevelView()->KolvexCxDataSource();
    // Row 0, column 1 is the value at depth 1.0. The typed number is rounded to two decimals,
    // 12.345 to 12.35, while 20 is written without trailing zeros.
    ASSERT_TRUE(source->setData(source->index(0, 1), QStringLiteral("12.345"), Qt::EditRole));
    EXPECT_EQ(values->InputValueList(), QStringLiteral("12.35,20"));
    EXPECT_EQ(Handler->TakeCodes().mid(0, 2), (QList<qintptr>{203, 296}));

    // A new depth list rebuilds the rows; the values survive the shorter lists met while typing.
    ShowFrameWindow(frame);
    // Typing passes through lists such as 1, with a single depth, before all three are there. The
    // 20 must come back with the second depth, and the third, which never had a value, gets 0.
    TypeInto(frame->NumericListEdit(), QStringLiteral("1,2.5,4"));
    EXPECT_EQ(table->GetRecordCount(), 3);
    EXPECT_EQ(values->InputValueList(), QStringLiteral("12.35,20,0"));
    // The profile value is no row of its own in a set.
    EXPECT_TRUE(values->IsProfileValue());
}

TEST_F(ValueFramesTest, DependencesHideRowsLiveAndValidationSkipsThem)
{
    TKClass_InputProperty* depth = AddNumeric(QStringLiteral("DEPTH"), 1, 1.0);
    TKClass_InputProperty* water = AddNumeric(QStringLiteral("WATER"), 1, 5.0);
    AllowAll(depth);
    AllowAll(water);
    AddDependence(water, QStringLiteral("$%DEPTH$ > 2"));
    // WATER is invalid while it is below its minimum; hidden, it is not asked.
    water->NumericDefinitions()->SetMinValue(10.0);
    water->NumericDefinitions()->SetMaxValue(20.0);
    TKClass_InputPropertyValue* depthValue = AddValue(depth);
    TKClass_InputPropertyValue* waterValue = AddValue(water);
    TKFRM_InputPropertiesValues* frame = ShowSet(Set.get());
    ASSERT_EQ(frame->SubFrames().size(), 2);
    EXPECT_EQ(frame->SubFrames()[0]->objectName(), QStringLiteral("SubFrame0"));
    EXPECT_FALSE(frame->ParHintLabel()->isVisibleTo(frame));
    EXPECT_EQ(Shown(frame).size(), 2);
    // The rows are aligned to the longest label.
    EXPECT_EQ(frame->IPVLabelLength(),
              std::max(frame->SubFrames()[0]->IPVLabelLength(), frame->SubFrames()[1]->IPVLabelLength()));
    EXPECT_EQ(frame->SubFrames()[0]->IPVInputStartLeft(), frame->SubFrames()[1]->IPVInputStartLeft());

    auto* depthFrame = qobject_cast<TKFRM_InputPropertyValue*>(frame->SubFrames()[0]);
    ASSERT_TRUE(depthFrame);
    // FrameIsValid(true) reports the error in a modal dialog, which blocks, so the handler that
    // closes it with Escape is given beforehand.
    TModalDialogDriver driver;
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) { QTest::keyClick(dialog, Qt::Key_Escape); });
    EXPECT_FALSE(frame->FrameIsValid(true));
    ASSERT_EQ(driver.Records().size(), 1);

    // The dependence is evaluated on the change itself, without attaching the set again: 3 > 2
    // hides WATER in the open frame.
    TypeInto(depthFrame->NumericValueEdit(), QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(depthValue->RealValue(), 3.0);
    EXPECT_TRUE(waterValue->DependenceUnvisible);
    ASSERT_EQ(Shown(frame).size(), 1);
    EXPECT_EQ(Shown(frame)[0], depthFrame);
    EXPECT_TRUE(frame->FrameIsValid(true));
    // Still the one record from before: the second validation opened no dialog.
    EXPECT_EQ(driver.Records().size(), 1);

    TypeInto(depthFrame->NumericValueEdit(), QStringLiteral("1"));
    EXPECT_FALSE(waterValue->DependenceUnvisible);
    EXPECT_EQ(Shown(frame).size(), 2);
    EXPECT_GT(frame->SubFrames()[1]->y(), depthFrame->y());
}

TEST_F(ValueFramesTest, ASetInAGraphicDocumentShowsTheHintOnlyWithoutAnyRow)
{
    TKClass_InputProperty* depth = AddNumeric(QStringLiteral("DEPTH"), 1, 1.0);
    TKClass_InputProperty* water = AddNumeric(QStringLiteral("WATER"), 1, 1.0);
    AllowAll(depth);
    AddDependence(water, QStringLiteral("$%DEPTH$ > 0"));
    TKClass_InputPropertiesValues* graphicSet = GraphicSet();
    // Both values go straight into the document's set, because AddValue would put them into the
    // fixture's own Set.
    TKClass_InputPropertyValue* depthValue = graphicSet->AddProperty(depth, QString(), false);
    TKClass_InputPropertyValue* waterValue = graphicSet->AddProperty(water, QString(), false);

    // The water row is hidden by its dependence only: it still has a frame, so no hint.
    TKFRM_InputPropertiesValues* frame = ShowSet(graphicSet);
    EXPECT_TRUE(waterValue->DependenceUnvisible);
    // A row hidden by a dependence keeps its frame, since a change of DEPTH can bring it back.
    EXPECT_EQ(frame->SubFrames().size(), 2);
    EXPECT_FALSE(frame->ParHintLabel()->isVisibleTo(frame));
    // Rows of a graphic document have no variant or unit button.
    auto* row = qobject_cast<TKFRM_InputPropertyValue*>(frame->SubFrames()[0]);
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->VariationButton()->isVisibleTo(row));
    EXPECT_FALSE(row->UnitButton()->isVisibleTo(row));

    // With every value invisible the set says that nothing can be chosen.
    depthValue->SetVisible(false);
    waterValue->SetVisible(false);
    frame = ShowSet(graphicSet);
    EXPECT_TRUE(frame->SubFrames().isEmpty());
    EXPECT_TRUE(frame->ParHintLabel()->isVisibleTo(frame));
    EXPECT_EQ(frame->ParHintLabel()->text(), MessageText(2251));

    // A set outside graphic documents never shows it.
    TKClass_InputPropertyValue* loose = AddValue(depth);
    loose->SetVisible(false);
    frame = ShowSet(Set.get());
    // This set has no rows either, so the hint stays away because the set lies outside a graphic
    // document, not because of the number of rows.
    EXPECT_TRUE(frame->SubFrames().isEmpty());
    EXPECT_FALSE(frame->ParHintLabel()->isVisibleTo(frame));
}

} // namespace
} // namespace TKFRM_InputPropertyValue_test
