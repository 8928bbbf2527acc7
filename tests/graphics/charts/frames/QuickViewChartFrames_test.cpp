// The frames of the quick-view settings of charts and of the time-line assistant, on live
// settings of a small layout as the layout overview shows them: the property and code of each
// control, the formula rule, the range and point-in-time dialogs confirmed and cancelled, the
// data-sequence interval and the assistant's fixed lines.
#include "graphics/charts/frames/FRM_QVC_AxisParamBase.h"
#include "graphics/charts/frames/FRM_QVC_AxisRangeBase.h"
#include "graphics/charts/frames/FRM_QVC_AxisScale.h"
#include "graphics/charts/frames/FRM_QVC_DataSeqRangeSelElement.h"
#include "graphics/charts/frames/FRM_QVC_TimeLineAxisRange.h"
#include "graphics/charts/frames/FRM_QVC_TimeLineTimeAxisScale.h"
#include "graphics/charts/frames/FRM_QVC_TimeLine_Wizzard.h"
#include "graphics/charts/frames/TGRF_KDTimeAxisTime.h"
#include "graphics/charts/frames/frm_qvc_timelinestartrelative.h"

#include "config/ClassIDRegistry.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexTree.h"
#include "graphics/charts/TK_DataSeq.h"
#include "graphics/charts/TK_DataSeqAxes.h"
#include "graphics/charts/TK_DrawDataSequence.h"
#include "graphics/charts/TK_LegendMacros.h"
#include "graphics/charts/TK_QVC_DataSeqRangeSelElement.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "graphics/charts/timelines/TK_QVC_TimeLine.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_QVConfigs.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/frames/SignBox.h"
#include "graphics/window/frames/FRM_BasicLineHorz.h"
#include "tables/TK_FieldDef.h"
#include "tests/graphics/charts/frames/TimeLineFrames_fixture.h"
#include "tests/graphics/window/frames/FrameRegistration_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"
#include "ui/grid/KolvexCxTreeList.h"

#include <QtTest/QTest>
#include <QtWidgets/QListWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace QuickViewChartFrames_test {
namespace {

constexpr quint16 kFormulaElementClassID = 64280;

// An element that handles the axis-parameter settings and offers three fields for their
// formulas: "Sand" and "Cone" whose parameters cannot be negative ("Cone" reads a data
// sequence), and "Level", which can.
class TKTest_FormulaElement : public TKClass_DrawRectangle {
    // The class macro makes the element known to the model by its class, so that it can be
    // registered below and created through ClassOf by a collection.
    TK_DECLARE_CLASS(TKTest_FormulaElement, TKClass_DrawRectangle)
public:
    // Returning itself makes the element the handler of a setting. For settings of another class
    // it returns null, so it doesn't interfere with the tests of scales, ranges and the assistant.
    TKClass_GraphicElementar* QView_IAmQVClassHandler(TK_Kolvex* QVSetting) override
    {
        return ObjectAs<TKClass_QVC_AxisParamBase>(QVSetting) ? this : nullptr;
    }
    // Fills the tree of the formula dialog. A node gets a caption, by which the tests find it, a
    // name that ends up in the formula, and the field definition behind it. No parent is given, so
    // the three leaves stand at the top level.
    bool BuildParameterTree(TK_Kolvex*, qint32, TKClass_KolvexTree* tree, QString& infoHint) override
    {
        tree->AddNameDescriptorNode(nullptr, u"Sand"_s, u"SA"_s, 110, static_cast<TKBaseObject*>(Sand.get()));
        tree->AddNameDescriptorNode(nullptr, u"Level"_s, u"WST:WSTABS"_s, 110, static_cast<TKBaseObject*>(Level.get()));
        tree->AddNameDescriptorNode(nullptr, u"Cone"_s, u">DS:CONE"_s, 110, static_cast<TKBaseObject*>(Cone.get()));
        infoHint.clear();
        return true;
    }
    // The nodes of the dialog's tree hold plain pointers to these three fields. The element owns
    // them and has to outlive the dialog.
    TKOwned<TKClass_FieldDef> Sand = Field(false);
    TKOwned<TKClass_FieldDef> Level = Field(true);
    TKOwned<TKClass_FieldDef> Cone = Field(false);

protected:
    TKTest_FormulaElement() = default;

private:
    // Makes a field that differs from the others just in whether its values may be negative, which
    // is what the formula rule looks at.
    static TKOwned<TKClass_FieldDef> Field(bool NegativeAllowed)
    {
        TKOwned<TKClass_FieldDef> field = TK_Kolvex::CreateRoot<TKClass_FieldDef>();
        field->SetMesParamNegativeAllowed(NegativeAllowed);
        return field;
    }
};

void RegisterQuickViewChartTestClasses()
{
    // The classes of the shared chart fixture are registered along with the one of this file,
    // because the fixture takes a single registration function.
    RegisterChartFramesTestClasses();
    RegisterModelClass<TKTest_FormulaElement>(kFormulaElementClassID);
}

// Gives each test a layout of its own, in which the settings and elements live, and shows the
// settings in the property pane of the shared fixture. The layout owns what the helpers add, so
// the pointers they return are valid until TearDown.
class QuickViewChartFramesTest : public ChartFramesFixture {
protected:
    using Codes = QList<qintptr>;

    // Hands the registration function to the base, which replaces nothing here: the function
    // itself calls the shared registration first.
    QuickViewChartFramesTest() : ChartFramesFixture(&RegisterQuickViewChartTestClasses) {}
    void SetUp() override
    {
        // The base is set up first and torn down last, so the layout exists just while the
        // fixture's window and handler do.
        ChartFramesFixture::SetUp();
        Document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    }
    void TearDown() override
    {
        // The pane lets go of its setting before the layout is destroyed. Otherwise its frame
        // would go on pointing to an object that no longer exists. The events are processed so
        // that pending work of the frame is done by then.
        Handler->SetPropertyObject(nullptr);
        ProcessEvents();
        Document.reset();
        ChartFramesFixture::TearDown();
    }
    // A live setting of the class in the layout.
    template <class T>
    T* Setting()
    {
        // The setting is created by the layout's own collection and not on its own, so that it can
        // reach the elements of the layout, such as the handler of its formulas.
        return ObjectAs<T>(Document->QView_Configs()->AddClassToCollection(ClassOf<T>()));
    }
    // The frame the property pane shows for the setting, selected as a user does it; the codes of
    // the opening taken.
    template <class TFrame>
    TFrame* Show(TK_Kolvex* setting)
    {
        // Clears the pane first, so the frame is filled again from the model even if the same
        // setting was shown before.
        Handler->SetPropertyObject(nullptr);
        ProcessEvents();
        // The cast gives null if the pane shows a frame of another class. The tests check for that
        // before they use the frame.
        auto* frame = dynamic_cast<TFrame*>(SelectNode(setting, setting));
        // Drops what the opening posted, so that later comparisons with exact lists see the codes
        // of the user's actions alone.
        TakeCodes();
        return frame;
    }
    TKTest_FormulaElement* AddFormulaElement()
    {
        return ObjectAs<TKTest_FormulaElement>(
            Document->GetGraphicObjects()->AddClassToCollection(ClassOf<TKTest_FormulaElement>()));
    }
    TKClass_DrawDataSequence* AddDataSequence(const QString& Name, double From, double To)
    {
        auto* element = ObjectAs<TKClass_DrawDataSequence>(
            Document->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_DrawDataSequence>()));
        // The name is what the interval setting lists and stores, so each element of a test needs
        // a name of its own.
        element->Basic()->SetElementName(Name);
        TKClass_ValueAxis* axis = element->SOParams()->ParameterAchse();
        // Opens the axis to the quick settings. The two limits set after it are the interval that
        // the setting takes over when the element is chosen.
        axis->SetAllowQuickConfig(true);
        axis->Skala()->SetUserVon(From);
        axis->Skala()->SetUserBis(To);
        return element;
    }
    // Picks the leaf in the formula dialog and confirms it; the caption goes into Title.
    static void ExpectFormulaPick(TModalDialogDriver& Driver, const QString& Leaf, QString* Title = nullptr)
    {
        // Leaf is copied because the handler runs later, when the dialog opens. Title is just a
        // pointer, so the caller's string has to exist until then.
        Driver.Expect([Leaf, Title](QWidget* dialog, const TModalDialogRecord& record) {
            auto* macro = qobject_cast<TKFRM_DLG_EditMakro*>(dialog);
            ASSERT_NE(macro, nullptr);
            if (Title)
                *Title = record.Title;
            // Searches for the whole caption with regard to case. A missing leaf is reported by
            // the check below and the tree isn't clicked.
            TKolvexCxTreeListNode* node = macro->ParameterList->FindNode(Leaf, 0, stst_CaseSensitive);
            ASSERT_NE(node, nullptr);
            // The position of an item is given relative to the visible area. An item scrolled out
            // of view would have a position outside it and the click would miss.
            macro->ParameterList->scrollToItem(node);
            // The click goes to the viewport, the child widget in which a scrolling item view
            // receives its mouse events.
            QTest::mouseClick(macro->ParameterList->viewport(), Qt::LeftButton, {},
                              macro->ParameterList->visualItemRect(node).center());
            QTest::mouseClick(macro->ButtonOK, Qt::LeftButton);
        });
    }
    // Types the values into the range dialog and confirms or cancels it.
    static void ExpectRange(TModalDialogDriver& Driver, const char* From, const char* To, bool Ok)
    {
        // The arguments are copied into the handler, since it runs when the dialog opens and not
        // now. The texts have to be literals or live as long.
        Driver.Expect([=](QWidget* dialog, const TModalDialogRecord&) {
            auto* range = qobject_cast<TFRM_DLG_Range*>(dialog);
            ASSERT_NE(range, nullptr);
            // The values are typed in both cases. With a cancel they have to be dropped, which a
            // dialog left untouched couldn't show.
            TypeInto(range->REVon, QString::fromLatin1(From));
            TypeInto(range->REBis, QString::fromLatin1(To));
            Click(Ok ? range->BtOK : range->BtCancel);
        });
    }

    // Owns the settings and elements of a test. It's emptied in TearDown after the pane has let
    // go, not by the destructor, which would run too late for that.
    TKOwned<TKClass_Graphic> Document;
};

TEST_F(QuickViewChartFramesTest, FramesAreRegisteredForTheirSettings)
{
    using namespace FrameRegistrationFixture;
    // Several settings share a frame: the X and Y axes and the left and right time-line axes have
    // one for parameters and one for scales. The caption therefore has to come from the setting
    // and not from the frame.
    ExpectFramesRegistered(
        {{"TKClass_QVC_XAxisParam", FrameClassOf<TKFRM_QVC_AxisParamBase>()},
         {"TKClass_QVC_YAxisParam", FrameClassOf<TKFRM_QVC_AxisParamBase>()},
         {"TKClass_QVC_TimeLineLeftAxisParam", FrameClassOf<TKFRM_QVC_AxisParamBase>()},
         {"TKClass_QVC_TimeLineRightAxisParam", FrameClassOf<TKFRM_QVC_AxisParamBase>()},
         {"TKClass_QVC_XAxisRange", FrameClassOf<TKFRM_QVC_AxisRangeBase>()},
         {"TKClass_QVC_YAxisRange", FrameClassOf<TKFRM_QVC_AxisRangeBase>()},
         {"TKClass_QVC_XAxisScale", FrameClassOf<TKFRM_QVC_AxisScale>()},
         {"TKClass_QVC_YAxisScale", FrameClassOf<TKFRM_QVC_AxisScale>()},
         {"TKClass_QVC_TimeLineYAxisScaleLeft", FrameClassOf<TKFRM_QVC_AxisScale>()},
         {"TKClass_QVC_TimeLineYAxisScaleRight", FrameClassOf<TKFRM_QVC_AxisScale>()},
         {"TKClass_QVC_TimeLineTimeAxisScale", FrameClassOf<TKFRM_QVC_TimeLineTimeAxisScale>()},
         {"TKClass_QVC_TimeLineAxisRange", FrameClassOf<TKFRM_QVC_TimeLineAxisRange>()},
         {"TKClass_QVC_TimeLineStartRelative", FrameClassOf<TKFRM_QVC_TimeLineStartRelative>()},
         {"TKClass_QVC_DataSeqRangeSelElement", FrameClassOf<TKFRM_QVC_DataSeqRangeSelElement>()},
         {"TKClass_QVC_TimeLine_Wizzard", FrameClassOf<TKFRM_QVC_TimeLine_Wizzard>()}},
        {FrameClassOf<TKFRM_QVC_AxisParamBase>(), FrameClassOf<TKFRM_QVC_TimeLine_Wizzard>()});
}

// ---- Axis parameters ----

TEST_F(QuickViewChartFramesTest, AFieldThatCannotBeNegativeGetsTheLowerBoundRule)
{
    // Without this element the layout would have no handler for the setting, and nobody would fill
    // the dialog's tree.
    AddFormulaElement();
    auto* setting = Setting<TKClass_QVC_XAxisParam>();
    // A formula that matches none of the leaves, so that each pick is a visible change and the
    // shown text is known to come from the setting.
    setting->SetFormula(u"$OLD$"_s);
    auto* frame = Show<TKFRM_QVC_AxisParamBase>(setting);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LBCaption->text(), u"X-Axis parameter"_s);
    EXPECT_EQ(frame->Edt_Formula->text(), u"$OLD$"_s);

    struct TRow {
        const char* Leaf;
        const char* Formula;
    };
    // "Sand" can't be negative and gets the bound: SA becomes $SA@B(0.75)$. "Level" can be and
    // gets the plain name. "Cone" can't be negative either, but it reads a data sequence, so it
    // stays plain as well.
    const TRow rows[] = {{"Sand", "$SA@B(0.75)$"}, {"Level", "$WST:WSTABS$"}, {"Cone", "$>DS:CONE$"}};
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Leaf);
        // A new driver for each pick, so that the count of dialogs starts at zero and exactly one
        // record belongs to this row.
        TModalDialogDriver driver;
        QString title;
        ExpectFormulaPick(driver, QString::fromLatin1(row.Leaf), &title);
        // The button is clicked through its click() method, which returns after the queued answer
        // has closed the dialog. The checks can follow at once.
        frame->Edt_Formula->Button()->click();
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(title, u"X-Axis parameter"_s);
        EXPECT_EQ(setting->Formula(), QString::fromLatin1(row.Formula));
        EXPECT_EQ(frame->Edt_Formula->text(), QString::fromLatin1(row.Formula));
        EXPECT_EQ(TakeCodes(), Codes{203});
    }

    // Cancelling keeps the formula of the last pick, the one of "Cone", and posts nothing. It
    // doesn't go back to $OLD$.
    TModalDialogDriver driver;
    driver.ExpectClick(MessageText(1652));   // Cancel
    frame->Edt_Formula->Button()->click();
    EXPECT_EQ(setting->Formula(), u"$>DS:CONE$"_s);
    EXPECT_EQ(TakeCodes(), Codes{});
}

TEST_F(QuickViewChartFramesTest, AxisParameterWritesDecimalsLabelAndRange)
{
    auto* setting = Setting<TKClass_QVC_TimeLineLeftAxisParam>();
    auto* frame = Show<TKFRM_QVC_AxisParamBase>(setting);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LBCaption->text(), u"Parameter for left axis"_s);
    // The area is off in a new setting, so its button is disabled until the box is ticked.
    EXPECT_FALSE(frame->BTUser->isEnabled());

    TypeInto(frame->EdKomma, u"4"_s);
    EXPECT_EQ(setting->Decimals(), 4);
    // The last code is checked and not the full list, which leaves open how many codes the typing
    // itself posts, for example one per character.
    EXPECT_EQ(TakeCodes().last(), 202);
    TypeInto(frame->tbx_AxisLabel, u"Level [m]"_s);
    EXPECT_EQ(setting->AxisLabel(), u"Level [m]"_s);
    EXPECT_EQ(TakeCodes().last(), 202);

    // Switching the area on opens the range dialog at once.
    TModalDialogDriver driver;
    // The answer is queued before the box is ticked, because the tick itself opens the dialog and
    // returns after it has closed.
    ExpectRange(driver, "5", "25", true);
    Click(frame->CBUser);
    ASSERT_EQ(driver.Records().size(), 1);
    // The dialog opens below the button, at its left edge and with a gap of 2 pixels. The point is
    // turned into screen coordinates, in which the dialog's geometry is recorded.
    EXPECT_EQ(driver.Records()[0].Geometry.topLeft(),
              frame->BTUser->mapToGlobal(QPoint(0, frame->BTUser->height() + 2)));
    EXPECT_TRUE(setting->UserRange());
    EXPECT_EQ(setting->UserVon(), 5);
    EXPECT_EQ(setting->UserBis(), 25);
    EXPECT_TRUE(frame->BTUser->isEnabled());
    EXPECT_EQ(TakeCodes().last(), 203);

    // A cancelled dialog keeps the values and still posts 203.
    ExpectRange(driver, "1", "2", false);
    Click(frame->BTUser);
    EXPECT_EQ(setting->UserVon(), 5);
    EXPECT_EQ(setting->UserBis(), 25);
    EXPECT_EQ(TakeCodes().last(), 203);

    // Clearing the box opens no dialog. The count of two stands for the tick and the click on the
    // button, so a third dialog here would be noticed.
    Click(frame->CBUser);
    EXPECT_FALSE(setting->UserRange());
    EXPECT_FALSE(frame->BTUser->isEnabled());
    EXPECT_EQ(TakeCodes().last(), 203);
    EXPECT_EQ(driver.Records().size(), 2);
}

TEST_F(QuickViewChartFramesTest, AxisHelpPicturesCaptionByMode)
{
    // Opened without a setting, as for a help picture. The frame must take its texts from the mode
    // alone and can't read a model.
    auto* parameter = Open<TKFRM_QVC_AxisParamBase>(nullptr);
    // The index is the mode. 1 to 4 have a caption each, and 0 and 5 show the general "X-axis", so
    // a mode outside the known ones is accepted too.
    const char* captions[] = {"X-axis", "X-Axis parameter", "Y-Axis parameter", "Left axis", "Right axis", "X-axis"};
    for (quint8 mode = 0; mode < 6; ++mode) {
        parameter->SetHelpCtrlClassMode(mode);
        EXPECT_EQ(parameter->LBCaption->text(), QString::fromLatin1(captions[mode])) << int(mode);
    }
    EXPECT_EQ(parameter->Edt_Formula->text(), u"$WST:WSTABS$"_s);
    auto* range = Open<TKFRM_QVC_AxisRangeBase>(nullptr);
    // The range frame knows just the modes 1 and 2; 0 and 3 fall back to the general caption. Its
    // captions end in a colon, the parameter frame's don't.
    const char* rangeCaptions[] = {"X-axis:", "X-Axis range:", "Y-Axis range:", "X-axis:"};
    for (quint8 mode = 0; mode < 4; ++mode) {
        range->SetHelpCtrlClassMode(mode);
        EXPECT_EQ(range->LBCaption->text(), QString::fromLatin1(rangeCaptions[mode])) << int(mode);
    }
    EXPECT_EQ(TakeCodes(), Codes{});
}

TEST_F(QuickViewChartFramesTest, AxisRangeCaptionEndsInAColonAndEditsTheArea)
{
    auto* setting = Setting<TKClass_QVC_YAxisRange>();
    // The area is switched on in the model before the frame is shown. The button is then enabled
    // from the start, and no dialog opens as it would on ticking the box.
    setting->SetUserRange(true);
    auto* frame = Show<TKFRM_QVC_AxisRangeBase>(setting);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LBCaption->text(), u"Y-Axis range:"_s);
    EXPECT_TRUE(frame->BTUser->isEnabled());
    TModalDialogDriver driver;
    // A negative start and a fraction are entered, to see that the limits are kept as real numbers
    // with their sign.
    ExpectRange(driver, "-3", "7.5", true);
    Click(frame->BTUser);
    EXPECT_EQ(setting->UserVon(), -3);
    EXPECT_EQ(setting->UserBis(), 7.5);
    EXPECT_EQ(TakeCodes(), Codes{203});
    // The decimals are limited to 5, so an entry of 9 is stored as 5 and not refused.
    TypeInto(frame->EdKomma, u"9"_s);
    EXPECT_EQ(setting->Decimals(), 5);
    EXPECT_EQ(TakeCodes().last(), 202);
}

// ---- Axis scales ----

TEST_F(QuickViewChartFramesTest, AxisScaleEnablesTheEditOfTheChosenKind)
{
    auto* setting = Setting<TKClass_QVC_XAxisScale>();
    // The setting has two ways to divide the axis: a step, or a number of main divisions when
    // UseMainTick is set. Both values are set so that switching between the ways has something to
    // show.
    setting->SetUseMainTick(false);
    setting->SetStep(2.5);
    setting->SetMainTick(4);
    auto* frame = Show<TKFRM_QVC_AxisScale>(setting);
    ASSERT_NE(frame, nullptr);
    // RBMain stands for the step, edited in REEdit, and RBAnzahl for the number of divisions,
    // edited in EdAnzahlMain. The names don't show this, the enabled edits do.
    EXPECT_TRUE(frame->RBMain->isChecked());
    EXPECT_TRUE(frame->REEdit->isEnabled());
    EXPECT_FALSE(frame->EdAnzahlMain->isEnabled());

    // Choosing the number sets the flag and moves the enabled state from one edit to the other.
    // The values themselves aren't part of this change.
    Click(frame->RBAnzahl);
    EXPECT_TRUE(setting->UseMainTick());
    EXPECT_EQ(TakeCodes(), Codes{203});
    EXPECT_FALSE(frame->REEdit->isEnabled());
    EXPECT_TRUE(frame->EdAnzahlMain->isEnabled());

    // A row holds a name for the failure message, the edit, the check of the model and the code
    // expected. The number of divisions is limited to 50, so 99 stores 50.
    ExpectFrameEdits(
        {
            {"main divisions", [&] { TypeInto(frame->EdAnzahlMain, u"12"_s); }, [&] { return setting->MainTick() == 12; },
             203},
            {"main divisions beyond 50", [&] { TypeInto(frame->EdAnzahlMain, u"99"_s); },
             [&] { return setting->MainTick() == 50; }, 203},
            {"help ticks", [&] { TypeInto(frame->EdHelp, u"3"_s); }, [&] { return setting->HelpTick() == 3; }, 203},
        },
        [this] { return TakeCodes(); });
    // Goes back to the step first, because its edit was disabled while the number of divisions was
    // chosen.
    Click(frame->RBMain);
    EXPECT_FALSE(setting->UseMainTick());
    TypeInto(frame->REEdit, u"0.125"_s);
    // 0.125 has an exact binary form, so the typed value can be compared without a tolerance.
    EXPECT_EQ(setting->Step(), 0.125);
    EXPECT_EQ(TakeCodes().last(), 203);
}

TEST_F(QuickViewChartFramesTest, TimeAxisScaleWritesMainAndHelpDivisions)
{
    auto* setting = Setting<TKClass_QVC_TimeLineTimeAxisScale>();
    auto* frame = Show<TKFRM_QVC_TimeLineTimeAxisScale>(setting);
    ASSERT_NE(frame, nullptr);
    // This frame serves a single setting class and its scale has no choice of kind, so both
    // numbers can be edited straight away.
    EXPECT_EQ(frame->LBCaption->text(), u"Axis scale time axis"_s);
    EXPECT_EQ(frame->LBMain->text(), u"Number of main divisions (~):"_s);
    TypeInto(frame->EdMain, u"7"_s);
    EXPECT_EQ(setting->MainTick(), 7);
    // The two counts post different codes: 202 for the main divisions and 201 for the help
    // divisions.
    EXPECT_EQ(TakeCodes().last(), 202);
    TypeInto(frame->EdHelp, u"2"_s);
    EXPECT_EQ(setting->HelpTick(), 2);
    EXPECT_EQ(TakeCodes().last(), 201);
}

// ---- Time range ----

TEST_F(QuickViewChartFramesTest, TimeRangeIsEnteredInThePointInTimeDialog)
{
    auto* setting = Setting<TKClass_QVC_TimeLineAxisRange>();
    // Both ends are set to known times, so the cancelled dialog further down can be compared with
    // an exact value.
    setting->SetStartAbsolute(DateTimeOf(2021, 1, 1));
    setting->SetEndAbsolute(DateTimeOf(2022, 1, 1));
    auto* frame = Show<TKFRM_QVC_TimeLineAxisRange>(setting);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->EdVon->text(), u"01/01/2021 00:00"_s);

    TModalDialogDriver driver;
    // The date and the time are typed as digits in the order day, month, year and hour, minute.
    // "15042021" and "0930" give 15 April 2021, 09:30.
    ExpectTimeDialog(driver, "15042021", "0930", true);
    frame->EdVon->Button()->click();
    ASSERT_EQ(driver.Records().size(), 1);
    // This dialog covers the field it belongs to, while the range dialog of the axis frames opens
    // below its button.
    EXPECT_EQ(driver.Records()[0].Geometry.topLeft(), frame->EdVon->mapToGlobal(QPoint(0, 0)));
    // A point in time is one floating-point number holding date and time, so it's compared with
    // the small tolerance of EXPECT_DOUBLE_EQ.
    EXPECT_DOUBLE_EQ(setting->StartAbsolute(), DateTimeOf(2021, 4, 15, 9, 30));
    EXPECT_EQ(frame->EdVon->text(), u"15/04/2021 09:30"_s);
    EXPECT_EQ(TakeCodes(), Codes{203});

    // The year 2030 is typed and then dropped by the cancel. Unlike the range dialog, the
    // point-in-time dialog posts nothing in that case.
    ExpectTimeDialog(driver, "15042030", "0930", false);
    frame->EdBis->Button()->click();
    EXPECT_DOUBLE_EQ(setting->EndAbsolute(), DateTimeOf(2022, 1, 1));
    EXPECT_EQ(frame->EdBis->text(), u"01/01/2022 00:00"_s);
    EXPECT_EQ(TakeCodes(), Codes{});
}

TEST_F(QuickViewChartFramesTest, RelativeStartStoresOnlyTheFiveUnits)
{
    auto* setting = Setting<TKClass_QVC_TimeLineStartRelative>();
    // The half-year is a unit the frame's list doesn't offer. It's shown as months, but showing it
    // mustn't change the stored unit.
    setting->SetStartRelativeType(tiaxrt_singlehalfyear);
    auto* frame = Show<TKFRM_QVC_TimeLineStartRelative>(setting);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LBStartRel->text(), u"Time line presentation for the last:"_s);
    EXPECT_EQ(frame->EDStartRel->text(), u"10"_s);
    EXPECT_EQ(frame->DRStartRel->currentText(), u"Months"_s) << "a unit beyond years";

    struct TRow {
        const char* Entry;
        TTimeRange Stored;
    };
    // "Months" comes last because the list already shows it when the frame opens. Chosen first, it
    // would be no change of the entry.
    const TRow rows[] = {{"Minutes", tiaxrt_minutes}, {"Hours", tiaxrt_hours}, {"Days", tiaxrt_days},
                         {"Years", tiaxrt_years},     {"Months", tiaxrt_months}};
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Entry);
        Choose(frame->DRStartRel, QString::fromLatin1(row.Entry));
        EXPECT_EQ(setting->StartRelativeType(), row.Stored);
        EXPECT_EQ(TakeCodes(), Codes{203});
    }
    // The field takes two characters, so the 5 of "245" isn't accepted and 24 is stored. The value
    // is cut by its length here and not lowered to a limit.
    TypeInto(frame->EDStartRel, u"245"_s);
    EXPECT_EQ(frame->EDStartRel->text(), u"24"_s) << "two digits can be typed";
    EXPECT_EQ(setting->StartRelative(), 24);
    EXPECT_EQ(TakeCodes().last(), 203);
}

// ---- Data-sequence interval ----

TEST_F(QuickViewChartFramesTest, DataSequenceIntervalFollowsTheChosenElement)
{
    // Two sequences with different intervals, so that the values taken over tell which element was
    // chosen.
    TKClass_DrawDataSequence* cone = AddDataSequence(u"Cone"_s, 0, 40);
    TKClass_DrawDataSequence* water = AddDataSequence(u"Water"_s, 2, 12);
    auto* setting = Setting<TKClass_QVC_DataSeqRangeSelElement>();
    auto* frame = Show<TKFRM_QVC_DataSeqRangeSelElement>(setting);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LBLinkTo->text(), u"Axis range for:"_s);
    QStringList items;
    for (int i = 0; i < frame->CBLinkTo->count(); ++i)
        items << frame->CBLinkTo->itemText(i);
    EXPECT_EQ(items, (QStringList{u"Cone"_s, u"Water"_s}));
    // A new setting names no element. Nothing is preselected, and the interval can't be edited
    // until there is an axis it belongs to.
    EXPECT_EQ(frame->CBLinkTo->currentIndex(), -1);
    EXPECT_FALSE(frame->REUserXV->isEnabled());

    // Choosing an element takes its interval and posts nothing.
    Choose(frame->CBLinkTo, u"Water"_s);
    EXPECT_EQ(setting->ElementName(), u"Water"_s);
    // The setting keeps the element itself beside its name, so the pointer is compared with the
    // object created above and not just the text.
    EXPECT_EQ(setting->Elementar, water);
    EXPECT_EQ(setting->UserFrom(), 2);
    EXPECT_EQ(setting->UserTo(), 12);
    // The edits show the interval straight after the choice, and they become usable with it.
    EXPECT_EQ(frame->REUserXB->text(), u"12"_s);
    EXPECT_TRUE(frame->REUserXV->isEnabled());
    EXPECT_EQ(TakeCodes(), Codes{});

    // Entering "to" opens the range dialog at "from"; 213 confirmed or not.
    Window->activateWindow();
    // Focus events reach a widget just in the active window. The test waits for the activation, as
    // the dialog is opened by the field receiving the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    TModalDialogDriver driver;
    ExpectRange(driver, "1", "30", true);
    // The focus is given to the "to" field, and still the dialog is placed at the "from" field, as
    // it edits both limits at once.
    frame->REUserXB->setFocus(Qt::MouseFocusReason);
    // Lets the work that follows the focus change run, so that the dialog has been opened and
    // answered before the records are counted.
    ProcessEvents();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Geometry.topLeft(), frame->REUserXV->mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(setting->UserFrom(), 1);
    EXPECT_EQ(setting->UserTo(), 30);
    EXPECT_EQ(frame->REUserXB->text(), u"30"_s);
    EXPECT_EQ(TakeCodes(), Codes{213});
    // Closing the dialog would otherwise return the focus to the field that opens it, and the
    // dialog would come up again. Hence the move to the drop-down.
    EXPECT_EQ(frame->window()->focusWidget(), frame->CBLinkTo) << "the drop-down takes the focus";

    // The dialog had the activation while it was open, so the window is made active again before
    // the second focus change.
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    ExpectRange(driver, "7", "8", false);
    // Enters by the other field this time. The cancel keeps 1 as the start and yet posts 213, like
    // the confirmed dialog.
    frame->REUserXV->setFocus(Qt::MouseFocusReason);
    ProcessEvents();
    EXPECT_EQ(setting->UserFrom(), 1);
    EXPECT_EQ(TakeCodes(), Codes{213});
    EXPECT_NE(setting->Elementar, cone);
}

// ---- Time-line assistant ----

class QuickViewWizzardTest : public QuickViewChartFramesTest {
protected:
    TKClass_KDTimeLineSerie* AddFixedLine(TKClass_QVC_TimeLine_Wizzard* Wizzard, const QString& Name, double Value,
                                          bool Shown, const QString& Legend)
    {
        auto* serie = ObjectAs<TKClass_KDTimeLineSerie>(
            Wizzard->Series()->AddClassToCollection(ClassOf<TKClass_KDTimeLineSerie>()));
        // The type makes the series a fixed line. A series added without it isn't listed by the
        // assistant, as the first test below shows.
        serie->SetSerieType(kdtlsFixedLine);
        serie->SetUserCaption(Name);
        serie->FixedLine()->SetFixedValue(Value);
        serie->FixedLine()->SetShowLine(Shown);
        // With an empty legend no macro object is created at all, which isn't the same as a macro
        // with an empty text. The frame has to cope with a line that has none.
        if (!Legend.isEmpty()) {
            auto* macro = ObjectAs<TKClass_LegendMacro>(
                serie->LegendMacros()->AddClassToCollection(ClassOf<TKClass_LegendMacro>()));
            macro->SetMacro(Legend);
        }
        return serie;
    }
};

TEST_F(QuickViewWizzardTest, FreeLinesListTheFixedLinesAndEditTheSelectedOne)
{
    auto* wizzard = Setting<TKClass_QVC_TimeLine_Wizzard>();
    // A series of the ordinary kind, placed first. It mustn't appear in the list, so the positions
    // in the list differ from those in the collection: row 0 is the second series.
    auto* data = ObjectAs<TKClass_KDTimeLineSerie>(wizzard->Series()->AddClassToCollection(ClassOf<TKClass_KDTimeLineSerie>()));
    data->SetUserCaption(u"Messwertserie"_s);
    TKClass_KDTimeLineSerie* alarm = AddFixedLine(wizzard, u"Alarm"_s, 12.5, true, u"Alarm level"_s);
    TKClass_KDTimeLineSerie* bare = AddFixedLine(wizzard, u"Bare"_s, 3, false, QString());
    auto* frame = Show<TKFRM_QVC_TimeLine_Wizzard>(wizzard);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->CheckLBFreeLines->count(), 2);
    EXPECT_EQ(frame->CheckLBFreeLines->item(0)->text(), u"Alarm"_s);
    EXPECT_EQ(frame->CheckLBFreeLines->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(frame->CheckLBFreeLines->item(1)->checkState(), Qt::Unchecked);
    // The first line is selected on opening. Its name field shows the legend text "Alarm level"
    // and not the caption "Alarm", which stands in the list.
    EXPECT_EQ(frame->CurrentLine, alarm);
    EXPECT_EQ(frame->ED_FreeLineName->text(), u"Alarm level"_s);
    // The value is shown with two decimals, so 12.5 appears as "12.50", while the model keeps the
    // number itself.
    EXPECT_EQ(frame->ED_FreeLineValue->text(), u"12.50"_s);
    // The embedded line frame works on the line object of the selected series, so its changes go
    // straight into the model.
    EXPECT_EQ(frame->SubFrameLine->GetPropertyClassObject(), alarm->FixedLine()->Line());
    EXPECT_TRUE(frame->ED_FreeLineName->isEnabled());

    // The name is written to the first legend macro of the line and posts 201. The value posts
    // 203.
    TypeInto(frame->ED_FreeLineName, u"Limit"_s);
    EXPECT_EQ(alarm->LegendMacros()->Item(0)->Macro(), u"Limit"_s);
    EXPECT_EQ(TakeCodes().last(), 201);
    TypeInto(frame->ED_FreeLineValue, u"20"_s);
    EXPECT_EQ(alarm->FixedLine()->FixedValue(), 20);
    EXPECT_EQ(TakeCodes().last(), 203);

    // Ticking shows or hides a line.
    frame->CheckLBFreeLines->item(1)->setCheckState(Qt::Checked);
    // Row 1 is ticked while row 0 stays selected, so the tick has to act on the line of its own
    // row and not on CurrentLine.
    EXPECT_TRUE(bare->FixedLine()->ShowLine());
    EXPECT_EQ(TakeCodes(), Codes{203});
    frame->CheckLBFreeLines->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(alarm->FixedLine()->ShowLine());
    EXPECT_EQ(TakeCodes(), Codes{203});

    // Selecting a line without legend macro shows its value, writes nothing, fills no line.
    frame->CheckLBFreeLines->setCurrentRow(1);
    // Changing the selection refills the fields. Their change handlers must not write the new
    // texts into the line left or the line entered, hence the check of both values below.
    EXPECT_EQ(frame->CurrentLine, bare);
    EXPECT_EQ(frame->ED_FreeLineName->text(), QString());
    EXPECT_EQ(frame->ED_FreeLineValue->text(), u"3.00"_s);
    EXPECT_EQ(frame->SubFrameLine->GetPropertyClassObject(), nullptr);
    EXPECT_EQ(bare->FixedLine()->FixedValue(), 3);
    EXPECT_EQ(alarm->FixedLine()->FixedValue(), 20);
    EXPECT_EQ(TakeCodes(), Codes{});
}

TEST_F(QuickViewWizzardTest, ChangesPostOnlyWhileRefreshedAutomatically)
{
    auto* wizzard = Setting<TKClass_QVC_TimeLine_Wizzard>();
    TKClass_KDTimeLineSerie* alarm = AddFixedLine(wizzard, u"Alarm"_s, 1, true, u"Alarm"_s);
    auto* frame = Show<TKFRM_QVC_TimeLine_Wizzard>(wizzard);
    ASSERT_NE(frame, nullptr);
    // Posting is switched on in a new frame. The test relies on it, because the next click has to
    // switch it off.
    ASSERT_TRUE(frame->CB_AutoRefresh->isChecked());

    Click(frame->CB_AutoRefresh);
    EXPECT_EQ(TakeCodes(), Codes{});
    Click(frame->CB_ShowSymbol);
    // The change is written to the setting at once. Without the automatic refresh just the posting
    // is left out.
    EXPECT_FALSE(wizzard->ShowSymbols());
    // The line frame sits on the second page. The page is opened first, so that its buttons are
    // visible and can be clicked.
    frame->PageControl->setCurrentIndex(1);
    TKFRM_BasicLineHorz* line = frame->SubFrameLine;
    // The unit in use is read first, because a click on the radio button already checked would
    // change nothing.
    const bool millimetres = alarm->FixedLine()->Line()->ExtendedPen();
    Click(millimetres ? line->RBPixel : line->RBMM);
    EXPECT_EQ(alarm->FixedLine()->Line()->ExtendedPen(), !millimetres);
    EXPECT_EQ(TakeCodes(), Codes{}) << "written, not posted";

    // One 203 stands for the changes gathered since posting was switched off, however many there
    // were.
    Click(frame->Btn_Refresh);
    EXPECT_EQ(TakeCodes(), Codes{203});
    // Switching the automatic refresh on posts 203 as well, so changes made meanwhile are drawn
    // without a click on the refresh button.
    Click(frame->CB_AutoRefresh);
    EXPECT_EQ(TakeCodes(), Codes{203});
    // The same kind of change as above, now posted: the embedded line frame obeys the box of the
    // assistant too.
    Click(millimetres ? line->RBMM : line->RBPixel);
    EXPECT_EQ(alarm->FixedLine()->Line()->ExtendedPen(), millimetres);
    EXPECT_EQ(TakeCodes().last(), 201);
}

TEST_F(QuickViewWizzardTest, GeneralPageWritesItsSettings)
{
    auto* wizzard = Setting<TKClass_QVC_TimeLine_Wizzard>();
    // The settings that the rows below toggle are put into a known state first, as a row expects a
    // certain result and not just a change.
    wizzard->SetTimeScale_Auto(true);
    wizzard->SetYScale_UserRange(false);
    wizzard->SetBreakCurve(false);
    // A unit the list doesn't offer, shown as "Months" like in the frame of the relative start.
    wizzard->SetBreakTime(tiaxrt_allyears);
    wizzard->SetShowGelaendehoehe(false);
    wizzard->SetShowMaximum(false);
    // Leaves the scale as a drawing would: from -2 to 48 with a step of 5. The button for the
    // automatic values reads it at the end of the test.
    wizzard->SetRT_YScale(-2, 48, 5);
    auto* frame = Show<TKFRM_QVC_TimeLine_Wizzard>(wizzard);
    ASSERT_NE(frame, nullptr);
    // Some boxes show the opposite of the stored flag: CB_UserTimeRange is clear while
    // TimeScale_Auto is set, and CB_AutoYScale is ticked while YScale_UserRange is false.
    EXPECT_FALSE(frame->CB_UserTimeRange->isChecked());
    EXPECT_FALSE(frame->EdVon->isEnabled());
    EXPECT_TRUE(frame->CB_AutoYScale->isChecked());
    EXPECT_FALSE(frame->EdYVon->isEnabled());
    EXPECT_FALSE(frame->SBtn1->isEnabled());
    EXPECT_FALSE(frame->EDBreakValue->isEnabled());
    EXPECT_EQ(frame->DRBreakTime->currentText(), u"Months"_s);
    EXPECT_FALSE(frame->ED_FreeLineName->isEnabled()) << "no fixed lines";

    // The order of the rows matters. Clearing the automatic scale enables the limits typed after
    // it, and the break has to be on before its count and unit are entered. The upper limit is cut
    // to 5000 for an entry of 9000.
    ExpectFrameEdits(
        {
        {"time axis", [&] { Click(frame->CB_UserTimeRange); }, [&] { return !wizzard->TimeScale_Auto(); }, 203},
        {"symbols", [&] { Click(frame->CB_ShowSymbol); }, [&] { return !wizzard->ShowSymbols(); }, 201},
        {"user y range", [&] { Click(frame->CB_AutoYScale); }, [&] { return wizzard->YScale_UserRange(); }, 203},
        {"from", [&] { TypeInto(frame->EdYVon, u"-10"_s); }, [&] { return wizzard->YScale_UserStart() == -10; }, 203},
        {"to", [&] { TypeInto(frame->EdYBis, u"9000"_s); }, [&] { return wizzard->YScale_UserEnd() == 5000; }, 203},
        {"divisors", [&] { TypeInto(frame->ED_Teile, u"2.5"_s); }, [&] { return wizzard->YScale_StepValue() == 2.5; },
         203},
        {"break", [&] { Click(frame->CBBreakC); }, [&] { return wizzard->BreakCurve(); }, 203},
        {"break count", [&] { TypeInto(frame->EDBreakValue, u"30"_s); }, [&] { return wizzard->BreakValue() == 30; },
         203},
        {"break unit", [&] { Choose(frame->DRBreakTime, u"Days"_s); }, [&] { return wizzard->BreakTime() == tiaxrt_days; },
         203},
        {"ground level", [&] { Click(frame->CB_Hoehe); }, [&] { return wizzard->ShowGelaendehoehe(); }, 201},
        {"maximum", [&] { Click(frame->CB_Maximum); }, [&] { return wizzard->ShowMaximum(); }, 201},
        },
        [this] { return TakeCodes(); });
    EXPECT_TRUE(frame->EdVon->isEnabled());
    EXPECT_TRUE(frame->EDBreakValue->isEnabled());

    // The automatic values are those of the last drawing; the divisors are kept.
    Click(frame->SBtn1);
    // The button replaces the typed limits -10 and 5000 by -2 and 48 and leaves the user's range
    // switched on. The step stays at the typed 2.5 and doesn't become 5.
    EXPECT_TRUE(wizzard->YScale_UserRange());
    EXPECT_EQ(wizzard->YScale_UserStart(), -2);
    EXPECT_EQ(wizzard->YScale_UserEnd(), 48);
    EXPECT_EQ(wizzard->YScale_StepValue(), 2.5);
    EXPECT_EQ(frame->EdYBis->text(), u"48.00"_s);
    // Both limits change with one click, but it posts a single 203.
    EXPECT_EQ(TakeCodes(), Codes{203});

    TModalDialogDriver driver;
    // The end can be edited because the first row above switched off the automatic time axis.
    // "01022024" and "1200" are 1 February 2024, 12:00, the day before the month.
    ExpectTimeDialog(driver, "01022024", "1200", true);
    frame->EdBis->Button()->click();
    EXPECT_DOUBLE_EQ(wizzard->TimeScale_UserEnd(), DateTimeOf(2024, 2, 1, 12, 0));
    EXPECT_EQ(frame->EdBis->text(), u"01/02/2024 12:00"_s);
    EXPECT_EQ(TakeCodes(), Codes{203});
}

} // namespace
} // namespace QuickViewChartFrames_test
