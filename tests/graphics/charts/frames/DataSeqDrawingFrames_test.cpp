// The frames of a data sequence's drawing options: reached through the property tree below the
// element, driven as a user does it, the options afterwards, the change codes posted and the
// tree's nodes refreshed.
#include "graphics/charts/frames/FRM_DataSeqAngleParam.h"
#include "graphics/charts/frames/FRM_DataSeqCaption.h"
#include "graphics/charts/frames/FRM_DataSeqCurve.h"
#include "graphics/charts/frames/FRM_DataSeqDrawSeries.h"
#include "graphics/charts/frames/FRM_DataSeqGraphic.h"
#include "graphics/charts/frames/FRM_DataSeqGrid.h"
#include "graphics/charts/frames/FRM_DataSeqLink.h"

#include "core/messages/MessageText.h"
#include "graphics/charts/TK_DataSeqAxes.h"
#include "graphics/charts/TK_DataSeqLayout.h"
#include "graphics/primitives/TK_AngleParam.h"
#include "graphics/primitives/TK_Font.h"
#include "tests/graphics/charts/frames/DataSeqFrames_fixture.h"
#include "tests/graphics/window/frames/FrameRegistration_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DataSeqDrawingFrames_test {
namespace {

using Codes = QList<qintptr>;

// Each drawing-option test brings an option object below the element into a known state, opens its
// frame and works the controls as a user would. It then compares three things: the value stored in
// the object, what the controls show and the change codes posted. TakeCodes hands over the codes
// posted since its last call, so a step whose codes don't matter still has to drain them before
// the next check. Where a control opens a modal dialog, the driver gets its handler first, because
// the handler has to answer the dialog while the triggering click or focus change is still
// running.
class DataSeqDrawingFramesTest : public DataSeqFramesFixture {};

// ---------------------------------------------------------------------------------------------
// Registration

TEST_F(DataSeqDrawingFramesTest, TheStartStepRegistersTheDrawingFramesForTheirClasses)
{
    // The names are compared as strings, so the differing prefixes matter: the angle frame alone
    // is registered with TKFrame_, the other six with TKClass_. It is also the only class given in
    // the second list.
    FrameRegistrationFixture::ExpectFramesRegistered(
        {
            {"TKFrame_DataSeqAngleParam", FrameClassOf<TKfrm_DataSeqAngleParam>()},
            {"TKClass_DataSeqCaption", FrameClassOf<TKFRM_DataSeqCaption>()},
            {"TKClass_DataSeqCurve", FrameClassOf<TKFRM_DataSeqCurve>()},
            {"TKClass_DataSeqDrawSeries", FrameClassOf<TKFRM_DataSeqDrawSeries>()},
            {"TKClass_DataSeqGraphic", FrameClassOf<TKFRM_DataSeqGraphic>()},
            {"TKClass_DataSeqGrid", FrameClassOf<TKFRM_DataSeqGrid>()},
            {"TKClass_DataSeqLink", FrameClassOf<TKFRM_DataSeqLink>()},
        },
        {FrameClassOf<TKfrm_DataSeqAngleParam>()});
}

// ---------------------------------------------------------------------------------------------
// Angle parameter

// The angle of a symbol drawing chooses the data-sequence angle frame.
TEST_F(DataSeqDrawingFramesTest, AngleParameterOfASymbolDrawing)
{
    // The kind is set before the node is selected because the nodes below the graphic depend on
    // it, as the test of the graphic kind shows.
    Graphic()->SetDrawType(dsqdt_symbols);
    TKClass_AngleParam* angle = Graphic()->AngleParam();
    auto* frame = Select<TKfrm_DataSeqAngleParam>(angle);
    ASSERT_NE(frame, nullptr);
    // Filling the controls on opening must not count as an edit. The empty list also means that
    // the next check sees only the codes of the typing.
    EXPECT_TRUE(TakeCodes().isEmpty());
    EXPECT_EQ(frame->EDParameter->toolTip(), MessageText(8207));
    EXPECT_EQ(frame->LBSample->Caption(), u"Sample: $PARAM$ * 1.5"_s);
    EXPECT_EQ(frame->EDZeroPosition->MinValue(), 0);
    EXPECT_EQ(frame->EDZeroPosition->MaxValue(), 359);

    TypeInto(frame->EDParameter, u"$DIR$"_s);
    EXPECT_EQ(angle->Title(), u"$DIR$"_s);
    // Typing may post more than one code, so this asks for at least one and for no other value,
    // where the clicks below are held to exactly one.
    ExpectOnly(202);

    struct Row {
        const char* Typed;
        quint16 Stored;
    };
    // The position is held within 0 to 359 and not wrapped round: 400 becomes 359, not 40. The 0
    // stands between the two rows that end at 359, so the last row has to write its value anew.
    for (const Row& row : {Row{"45", 45}, Row{"400", 359}, Row{"0", 0}, Row{"359", 359}}) {
        TypeInto(frame->EDZeroPosition, QString::fromLatin1(row.Typed));
        EXPECT_EQ(angle->ZeroPosition(), row.Stored) << row.Typed;
    }
    // One check covers the typing of all four rows, as nothing took the codes inside the loop.
    ExpectOnly(203);
    // Counterclockwise comes first so that both clicks change the direction; the single 203 after
    // each shows that the button losing its check posts nothing of its own.
    Click(frame->RBCounterclockwise);
    EXPECT_EQ(angle->GetDirection(), rot_negativ);
    EXPECT_EQ(TakeCodes(), Codes{203});
    Click(frame->RBClockwise);
    EXPECT_EQ(angle->GetDirection(), rot_positiv);
    EXPECT_EQ(TakeCodes(), Codes{203});
}

// The formula is asked for in the text dialog: confirmed, it is stored trimmed; cancelled,
// nothing changes.
TEST_F(DataSeqDrawingFramesTest, AngleFormulaThroughTheTextDialog)
{
    Graphic()->SetDrawType(dsqdt_symbols);
    TKClass_AngleParam* angle = Graphic()->AngleParam();
    // Set before the frame opens, so that the cancelled row has a known text to keep.
    angle->SetFormula(u"$PARAM$"_s);
    auto* frame = Open<TKfrm_DataSeqAngleParam>(angle);
    struct Row {
        const char* Typed;   // none: cancelled
        const char* Stored;
        Codes Posted;
    };
    // The rows build on each other. Cancelling keeps the formula set above, the second row loses
    // its outer blanks but not the inner ones, and the third shows that confirming an empty text
    // clears the formula and posts 203, unlike cancelling.
    const Row rows[] = {
        {nullptr, "$PARAM$", {}},
        {"  $PARAM$ * 2  ", "$PARAM$ * 2", {203}},
        {"", "", {203}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Typed ? row.Typed : "cancelled");
        // A driver for each row keeps the count of records at one per pass.
        TModalDialogDriver driver;
        QString prompt;
        // The handler must be in place before Enter, since entering the field opens the dialog.
        // The prompt is copied out here because the label can only be found while the dialog
        // exists.
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            prompt = dialog->findChild<TKolvexLabel*>(u"LB1"_s)->text();
            auto* edit = dialog->findChild<TKolvexEdit*>(u"EDString"_s);
            ASSERT_NE(edit, nullptr);
            if (!row.Typed) {
                QTest::mouseClick(dialog->findChild<QWidget*>(u"BtCancel"_s), Qt::LeftButton);
                return;
            }
            edit->setText(QString::fromLatin1(row.Typed));
            QTest::mouseClick(dialog->findChild<QWidget*>(u"BtOK"_s), Qt::LeftButton);
        });
        // Enter puts the focus on the tree before moving it to the field, so each row is a fresh
        // entry and opens the dialog again.
        Enter(frame->EDFormula);
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(prompt, u"Optional formular; Sample: $PARAM$ * 1.5"_s);
        EXPECT_EQ(angle->Formula(), QString::fromLatin1(row.Stored));
        EXPECT_EQ(frame->EDFormula->Text(), QString::fromLatin1(row.Stored));
        EXPECT_EQ(TakeCodes(), row.Posted);
        EXPECT_EQ(Window->focusWidget(), Tree) << "the focus goes back to the tree";
    }
}

// The picked parameter is stored by its parameter name, converted from its tree-view name.
TEST_F(DataSeqDrawingFramesTest, AngleParameterPickedFromTheElementsParameters)
{
    Graphic()->SetDrawType(dsqdt_CurveSymbols);
    TKClass_AngleParam* angle = Graphic()->AngleParam();
    auto* frame = Open<TKfrm_DataSeqAngleParam>(angle);
    // The first pass hands over no leaf, the second picks "qc". The codes are taken only after
    // both, so the single 203 at the end also proves that the first pass posted nothing. The cast
    // is needed because a bare nullptr and a string literal give the braced list no common type.
    for (const char* leaf : {static_cast<const char*>(nullptr), "qc"}) {
        TModalDialogDriver driver;
        driver.Expect([leaf](QWidget* dialog, const TModalDialogRecord&) {
            auto* macro = qobject_cast<TKFRM_DLG_EditMakro*>(dialog);
            ASSERT_NE(macro, nullptr);
            PickMacroLeaf(macro, leaf);
        });
        QTest::mouseClick(frame->EDParameter->Button(), Qt::LeftButton);
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records()[0].Title, u"Parameter: "_s + angle->UserClassName());
    }
    EXPECT_EQ(Element->PickObject, angle);
    EXPECT_EQ(Element->PickPropID, TKClass_AngleParam::PropTitle);
    EXPECT_EQ(angle->Title(), u"-> qc"_s);
    EXPECT_EQ(frame->EDParameter->Text(), u"-> qc"_s);
    EXPECT_EQ(TakeCodes(), Codes{203});
}

// ---------------------------------------------------------------------------------------------
// Heading

// Offsets in tenths of a millimetre are shown in millimetres and stored times ten.
TEST_F(DataSeqDrawingFramesTest, HeadingOffsetsInMillimetres)
{
    TKClass_DataSeqCaption* caption = Element->SOParams()->Layout()->SeqCaption();
    caption->SetXOffset(25);
    // -7 is shown as -0.7: the whole part is 0, so the sign would get lost if whole and tenth were
    // formatted separately.
    caption->SetYOffset(-7);
    auto* frame = Select<TKFRM_DataSeqCaption>(caption);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->EDXOffset->Text(), u"2.5"_s);
    EXPECT_EQ(frame->EDYOffset->Text(), u"-0.7"_s);
    ASSERT_NE(frame->SubFrameFont, nullptr) << "the font frame is embedded by its registered name";
    EXPECT_EQ(frame->SubFrameFont->objectName(), u"SubFrameFont"_s);
    EXPECT_EQ(frame->SubFrameFont->GetPropertyClassObject(), caption->Schriftart());
    // The frame has to reach at least to the lower edge of the embedded font frame, its top plus
    // its height, or the font controls would be cut off.
    EXPECT_GE(frame->height(), frame->SubFrameFont->y() + frame->SubFrameFont->height());

    // An edit of the other offset leaves the first as stored.
    TypeInto(frame->EDYOffset, u"1"_s);
    EXPECT_EQ(caption->YOffset(), 10);
    EXPECT_EQ(caption->XOffset(), 25);
    struct Row {
        const char* Typed;
        qint16 Stored;
        const char* Shown;
    };
    // The offset is limited to 500 mm either way, so 600 is stored as 5000 and shown as 500.0,
    // while -500 is just inside and stays -5000. The shown text has one decimal even for whole
    // numbers, as with 0.0.
    const Row rows[] = {{"2.5", 25, "2.5"}, {"-12.3", -123, "-12.3"}, {"0", 0, "0.0"}, {"600", 5000, "500.0"},
                        {"-500", -5000, "-500.0"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Typed);
        TypeInto(frame->EDXOffset, QString::fromLatin1(row.Typed));
        EXPECT_EQ(caption->XOffset(), row.Stored);
        // Fills the fields again from the stored values; without it the field could still hold the
        // text as typed, such as "600", and the comparison would say nothing about the stored
        // offset.
        frame->SetupEdits();
        EXPECT_EQ(frame->EDXOffset->Text(), QString::fromLatin1(row.Shown));
    }
    ExpectOnly(201);
    // The switch is compared with its state before the click, so the test does not depend on the
    // default. It posts 202, the offsets 201.
    const bool drawn = caption->DrawCaption();
    Click(frame->CBDrawCaption);
    EXPECT_EQ(caption->DrawCaption(), !drawn);
    EXPECT_EQ(TakeCodes(), Codes{202});
}

// ---------------------------------------------------------------------------------------------
// Curve

TEST_F(DataSeqDrawingFramesTest, CurveShowsTheBreakOfAllSeriesCheckedAndDisabled)
{
    Graphic()->SetDrawType(dsqdt_Curve);
    TKClass_DataSeqCurve* curve = Graphic()->Curve();
    // The curve's own break and that of all series differ in both values, off with 4 against on
    // with 2.5, so the controls reveal which of the two they show.
    curve->SetCutCurve(false);
    curve->SetCutCurveDistance(4);
    TKClass_DataSeqSeriesExtOptions* all = Element->SOParams()->DrawSeries()->SeriesExtOptions();
    all->SetCutCurve(true);
    all->SetCutCurveDistance(2.5);
    auto* frame = Select<TKFRM_DataSeqCurve>(curve);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->AllSeriesCut());
    EXPECT_TRUE(frame->CBCutCurve->isChecked());
    EXPECT_FALSE(frame->CBCutCurve->isEnabled());
    EXPECT_EQ(frame->EDDistance->Text(), u"2.5"_s);
    EXPECT_FALSE(frame->EDDistance->isEnabled());
    QTest::mouseClick(frame->LBCutCurve, Qt::LeftButton);
    EXPECT_FALSE(curve->CutCurve()) << "the label does not reach a disabled box";
    EXPECT_TRUE(TakeCodes().isEmpty());

    // The curve's own break once the series options cut nothing.
    all->SetCutCurve(false);
    // The series options were changed on the object and not through a control, so the frame is
    // opened anew to read them, and the pointer has to be taken again with it.
    frame = Open<TKFRM_DataSeqCurve>(curve);
    EXPECT_FALSE(frame->AllSeriesCut());
    EXPECT_FALSE(frame->CBCutCurve->isChecked());
    EXPECT_TRUE(frame->CBCutCurve->isEnabled());
    EXPECT_EQ(frame->EDDistance->Text(), u"4.0"_s);
    // The curve's distance of 4 is shown although its break is off, but it can be edited only once
    // the box is checked.
    EXPECT_FALSE(frame->EDDistance->isEnabled());
    QTest::mouseClick(frame->LBCutCurve, Qt::LeftButton);
    EXPECT_TRUE(curve->CutCurve()) << "a click on the label toggles the box";
    EXPECT_TRUE(frame->EDDistance->isEnabled());
    EXPECT_TRUE(frame->LBDistance->isEnabled());
    EXPECT_EQ(TakeCodes(), Codes{203});
}

// Entering the distance field opens a dialog for a real number. Confirming writes the value to the
// curve and posts 203; cancelling leaves the curve, the shown text and the codes as they were. The
// kind is bar here, so the curve's options are reached for bars as well.
TEST_F(DataSeqDrawingFramesTest, BreakDistanceThroughTheRealNumberDialog)
{
    Graphic()->SetDrawType(dsqdt_bar);
    TKClass_DataSeqCurve* curve = Graphic()->Curve();
    curve->SetCutCurve(true);
    curve->SetCutCurveDistance(1);
    auto* frame = Open<TKFRM_DataSeqCurve>(curve);
    struct Row {
        const char* Typed;
        bool Confirm;
        double Stored;
        const char* Shown;
        Codes Posted;
    };
    // The curve keeps the full value while the field rounds it to one decimal: 12.34 is stored and
    // 12.3 shown. The limits are 0.1 and 10000, so 0.01 is raised and 20000 lowered. The cancelled
    // row comes first and must leave the 1 set above.
    const Row rows[] = {{"7", false, 1, "1.0", {}},
                        {"12.34", true, 12.34, "12.3", {203}},
                        {"0.01", true, 0.1, "0.1", {203}},
                        {"20000", true, 10000, "10000.0", {203}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Typed);
        TModalDialogDriver driver;
        QString title;
        QString unit;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            // Title and unit are copied while the dialog is open and compared after it has closed,
            // when its labels can no longer be looked up.
            title = dialog->findChild<TKolvexLabel*>(u"LB1"_s)->text();
            unit = dialog->findChild<TKolvexLabel*>(u"LB2"_s)->text();
            dialog->findChild<TKolvexSpinEdit*>(u"EDReal"_s)->setText(QString::fromLatin1(row.Typed));
            QTest::mouseClick(dialog->findChild<QWidget*>(row.Confirm ? u"BtOK"_s : u"BtCancel"_s), Qt::LeftButton);
        });
        Enter(frame->EDDistance);
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(title, u"Break presentation at:"_s);
        EXPECT_EQ(unit, u"[m] :"_s);
        EXPECT_DOUBLE_EQ(curve->CutCurveDistance(), row.Stored);
        EXPECT_EQ(frame->EDDistance->Text(), QString::fromLatin1(row.Shown));
        EXPECT_EQ(TakeCodes(), row.Posted);
    }
}

// Which legend controls a user can reach, and what they write.
TEST_F(DataSeqDrawingFramesTest, ColourLegendFromAChartOrFromAColourDataSequence)
{
    Graphic()->SetDrawType(dsqdt_Curve);
    TKClass_DataSeqCurve* curve = Graphic()->Curve();
    TKClass_DataSeqCurveLegend* legend = curve->CurveLegend();
    legend->SetUseLegend(false);
    legend->SetColorLegendType(tclt_chart);
    auto* frame = Select<TKFRM_DataSeqCurve>(curve);
    ASSERT_NE(frame, nullptr);
    // The child nodes without a legend are the measure for the two comparisons further down.
    const QStringList filled = ChildNodeTexts(curve);

    struct Row {
        bool Use;
        QAbstractButton* Type;
        bool Radios;
        bool Chart;
        bool Param;
    };
    // The radio buttons need the legend switched on, and the chart fields and the parameter field
    // then exclude each other. The last row switches the legend off while the series type is
    // chosen: everything is disabled, yet the chosen type stays stored, as checked after the loop.
    const Row rows[] = {
        {false, nullptr, false, false, false},
        {true, frame->RBChart, true, true, false},
        {true, frame->RBSerie, true, false, true},
        {false, nullptr, false, false, false},
    };
    for (const Row& row : rows) {
        // A click toggles the box, so it is clicked only where its state differs from the row; in
        // the third row the legend is already on and a click would switch it off.
        if (frame->CBUseLegend->isChecked() != row.Use)
            Click(frame->CBUseLegend);
        if (row.Type)
            Click(row.Type);
        EXPECT_EQ(legend->UseLegend(), row.Use);
        EXPECT_EQ(frame->RBChart->isEnabled(), row.Radios);
        EXPECT_EQ(frame->RBSerie->isEnabled(), row.Radios);
        EXPECT_EQ(frame->EDChart->isEnabled(), row.Chart);
        EXPECT_EQ(frame->EDChartSerie->isEnabled(), row.Chart);
        EXPECT_EQ(frame->LBChartSerie->isEnabled(), row.Chart);
        EXPECT_EQ(frame->EDSerieParam->isEnabled(), row.Param);
    }
    EXPECT_EQ(legend->ColorLegendType(), tclt_serie);
    ExpectOnly(203);
    // The curve's fill shows only while no legend colours it.
    EXPECT_EQ(ChildNodeTexts(curve), filled);
    // The legend stays on from here, because the chart and parameter fields used below are
    // disabled without it.
    Click(frame->CBUseLegend);
    EXPECT_LT(ChildNodeTexts(curve).size(), filled.size());
    TakeCodes();

    // The chart: only chart elements are offered.
    Click(frame->RBChart);
    // Drops the code of the preparing click, so that the check after the dialog counts only the
    // pick.
    TakeCodes();
    // This driver serves both dialogs of the test, so its records add up: the chart list is the
    // first and the parameter tree the second.
    TModalDialogDriver driver;
    QStringList offered;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* box = dialog->findChild<QComboBox*>(u"CBLinkTo"_s);
        ASSERT_NE(box, nullptr);
        for (int i = 0; i < box->count(); ++i)
            offered.append(box->itemText(i));
        // The text is selected first so that the typed name replaces what the box holds instead of
        // being added to it. Return then confirms the choice.
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), u"Chart A"_s);
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    });
    QTest::mouseClick(frame->EDChart->Button(), Qt::LeftButton);
    ASSERT_EQ(driver.Records().size(), 1);
    // The group also holds the text "Note" and the data-sequence element itself; neither may
    // appear in the list.
    EXPECT_EQ(offered, QStringList{u"Chart A"_s});
    EXPECT_EQ(legend->ChartName(), u"Chart A"_s);
    EXPECT_EQ(frame->EDChart->Text(), u"Chart A"_s);
    EXPECT_EQ(TakeCodes(), Codes{203});
    TypeInto(frame->EDChartSerie, u"3"_s);
    EXPECT_EQ(legend->ChartSerie(), 3);
    TypeInto(frame->EDChartSerie, u"1200"_s);
    // The series number ends at 999, so 1200 is cut to that.
    EXPECT_EQ(legend->ChartSerie(), 999);
    ExpectOnly(203);

    // The colour data sequence, picked by its tree-view name and stored by its name.
    Click(frame->RBSerie);
    TakeCodes();
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* macro = qobject_cast<TKFRM_DLG_EditMakro*>(dialog);
        ASSERT_NE(macro, nullptr);
        PickMacroLeaf(macro, "qc");
    });
    QTest::mouseClick(frame->EDSerieParam->Button(), Qt::LeftButton);
    ASSERT_EQ(driver.Records().size(), 2);
    EXPECT_EQ(driver.Records()[1].Title, u"Parameter"_s);
    EXPECT_EQ(Element->PickObject, legend);
    EXPECT_EQ(legend->DataSequenceParam(), u"-> qc"_s);
    // The field is compared through the element's own conversion because it shows the tree-view
    // name, while the legend stores "-> qc". The angle frame differs here: its field shows the
    // stored form.
    EXPECT_EQ(frame->EDSerieParam->Text(), Element->GetParameterTVName(u"-> qc"_s));
    EXPECT_EQ(TakeCodes(), Codes{203});
    for (const TModalDialogRecord& record : driver.Unexpected())
        ADD_FAILURE() << "unexpected " << record.ClassName.toStdString() << " " << record.Title.toStdString();
    // Closing the curve to the axis posts 201, the legend settings 203.
    const bool closed = curve->CloseToAxis();
    Click(frame->CBCloseToAxis);
    EXPECT_EQ(curve->CloseToAxis(), !closed);
    EXPECT_EQ(TakeCodes(), Codes{201});
}

// ---------------------------------------------------------------------------------------------
// Arrangement of the series

TEST_F(DataSeqDrawingFramesTest, ArrangementOptionsFollowStackingAndOrder)
{
    TKClass_DataSeqDrawSeries* drawSeries = Element->SOParams()->DrawSeries();
    TKClass_DataSeqSeriesOptions* options = drawSeries->SeriesOptions();
    auto* frame = Select<TKFRM_DataSeqDrawSeries>(drawSeries);
    ASSERT_NE(frame, nullptr);
    struct Row {
        QAbstractButton* Kind;
        QAbstractButton* Order;
        bool Stacked;
        bool EachSerie;
        bool Stapel100;
        bool AxisEachSerie;
        bool OrderOptions;
        Codes Posted;
    };
    // Each row changes just one of the two choices against the state before it, starting from
    // original and superimposed. The other click hits a button already checked and posts nothing,
    // so one code remains: 203 for the kind, 202 for the order. A new row has to keep to this or
    // expect both codes.
    const Row rows[] = {
        {frame->RBStack, frame->RBSuperimpose, true, false, true, true, false, {203}},
        {frame->RBStack, frame->RBEachSerie, true, true, true, false, true, {202}},
        {frame->RBOriginal, frame->RBEachSerie, false, true, false, false, true, {203}},
        {frame->RBOriginal, frame->RBSuperimpose, false, false, false, true, false, {202}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Kind->text().toStdString() + " / " + row.Order->text().toStdString());
        Click(row.Kind);
        Click(row.Order);
        EXPECT_EQ(options->DrawStapel(), row.Stacked);
        EXPECT_EQ(options->ArangeHorizontal(), row.EachSerie);
        // The hundred-percent box follows stacking alone. The axis box is enabled only while the
        // series are superimposed, the order options only while each series has its own place.
        EXPECT_EQ(frame->CBStapel100->isEnabled(), row.Stapel100);
        EXPECT_EQ(frame->CBAxisEachSerie->isEnabled(), row.AxisEachSerie);
        EXPECT_EQ(frame->GBOrderOptions->isEnabled(), row.OrderOptions);
        EXPECT_EQ(frame->CBDrawEmptySeries->isEnabled(), row.OrderOptions);
        EXPECT_EQ(TakeCodes(), row.Posted);
    }
    // The last row left the series unstacked, where the hundred-percent box is disabled and a
    // click would do nothing.
    Click(frame->RBStack);
    TakeCodes();
    Click(frame->CBStapel100);
    EXPECT_TRUE(options->Stapel100());
    EXPECT_EQ(TakeCodes(), Codes{203});

    // One parameter axis per series: the common axis stops standing for all.
    TKClass_ValueAxis* axis = Element->SOParams()->ParameterAchse();
    axis->SetUseMasterSkala(true);
    // The box accepts the click because the rows above ended with the series superimposed.
    Click(frame->CBAxisEachSerie);
    EXPECT_TRUE(options->ParameterAxisEachSerie());
    EXPECT_FALSE(axis->UseMasterSkala());
    EXPECT_EQ(TakeCodes(), Codes{202});
    // Switched on again directly on the axis; left off by the first click, it could not show
    // whether the second click touches it.
    axis->SetUseMasterSkala(true);
    Click(frame->CBAxisEachSerie);
    EXPECT_FALSE(options->ParameterAxisEachSerie());
    EXPECT_TRUE(axis->UseMasterSkala()) << "switching off leaves the common axis";
    EXPECT_EQ(TakeCodes(), Codes{202});
}

// The user's own track width and spacing: the boxes are checked for them, the spins follow.
TEST_F(DataSeqDrawingFramesTest, TrackWidthAndSpacingInMillimetres)
{
    TKClass_DataSeqDrawSeries* drawSeries = Element->SOParams()->DrawSeries();
    TKClass_DataSeqSeriesOptions* options = drawSeries->SeriesOptions();
    // The order options, among them the box for empty series clicked below, are enabled only with
    // this arrangement.
    options->SetArangeHorizontal(true);
    options->SetAutoHorizontalWide(true);
    options->SetAutoHorizontalDistance(true);
    auto* frame = Open<TKFRM_DataSeqDrawSeries>(drawSeries);
    // The boxes are the reverse of the stored flags: an automatic width leaves its box unchecked
    // and its field disabled, though the field still shows the user's value.
    EXPECT_FALSE(frame->CBSerieWidth->isChecked());
    EXPECT_FALSE(frame->EDSerieWidth->isEnabled());
    EXPECT_EQ(frame->EDSerieWidth->Text(), u"40.0"_s);
    EXPECT_EQ(frame->EDSerieSpacing->Text(), u"10.0"_s);

    Click(frame->CBSerieWidth);
    EXPECT_FALSE(options->AutoHorizontalWide());
    EXPECT_TRUE(frame->EDSerieWidth->isEnabled());
    Click(frame->CBSerieSpacing);
    EXPECT_FALSE(options->AutoHorizontalDistance());
    EXPECT_TRUE(frame->EDSerieSpacing->isEnabled());
    struct Row {
        TKolvexSpinEdit* Spin;
        const char* Typed;
        qint16 (TKClass_DataSeqSeriesOptions::*Get)() const;
        qint16 Stored;
    };
    // The values are stored in tenths of a millimetre, so 25.5 becomes 255. The width is held
    // between 1 and 200 mm: 0.5 is stored as 10 and 300 as 2000. The spacing may be negative, down
    // to -20 mm, so -30 is stored as -200.
    const Row rows[] = {
        {frame->EDSerieWidth, "25.5", &TKClass_DataSeqSeriesOptions::UserHorizontalWide, 255},
        {frame->EDSerieWidth, "0.5", &TKClass_DataSeqSeriesOptions::UserHorizontalWide, 10},
        {frame->EDSerieWidth, "300", &TKClass_DataSeqSeriesOptions::UserHorizontalWide, 2000},
        {frame->EDSerieSpacing, "-2.5", &TKClass_DataSeqSeriesOptions::UserHorizontalDistance, -25},
        {frame->EDSerieSpacing, "-30", &TKClass_DataSeqSeriesOptions::UserHorizontalDistance, -200},
        {frame->EDSerieSpacing, "12", &TKClass_DataSeqSeriesOptions::UserHorizontalDistance, 120},
    };
    for (const Row& row : rows) {
        TypeInto(row.Spin, QString::fromLatin1(row.Typed));
        EXPECT_EQ((options->*row.Get)(), row.Stored) << row.Typed;
    }
    Click(frame->CBDrawEmptySeries);
    // Covers the two boxes, all the typed values and the box for empty series together, as no
    // codes were taken before.
    ExpectOnly(202);
    Click(frame->CBSerieWidth);
    EXPECT_TRUE(options->AutoHorizontalWide());
    EXPECT_FALSE(frame->EDSerieWidth->isEnabled());
}

// ---------------------------------------------------------------------------------------------
// Graphic kind, grid and link

TEST_F(DataSeqDrawingFramesTest, GraphicKindDecidesTheDrawingPartsOfTheNode)
{
    TKClass_DataSeqGraphic* graphic = Graphic();
    auto* frame = Select<TKFRM_DataSeqGraphic>(graphic);
    ASSERT_NE(frame, nullptr);
    // The buttons are indexed by the draw type itself, so their order in the array has to match
    // the enumeration.
    EXPECT_EQ(frame->RBDrawType[dsqdt_CurveSymbols]->text(), u"Curve+Symbols"_s);
    EXPECT_TRUE(frame->RBDrawType[dsqdt_bar]->isChecked()) << "a new series draws bars";
    struct Row {
        TDataSeqDrawType Kind;
        int Children;
    };
    // Bar comes last because a new series already draws bars: in first place its click would
    // change nothing and post no 203. Each row also switches from a different kind, so the count
    // shows that nodes are both added and removed.
    const Row rows[] = {{dsqdt_table, 1}, {dsqdt_Curve, 4}, {dsqdt_symbols, 5}, {dsqdt_CurveSymbols, 6},
                        {dsqdt_bar, 4}};
    for (const Row& row : rows) {
        Click(frame->RBDrawType[row.Kind]);
        EXPECT_EQ(graphic->DrawType(), row.Kind);
        EXPECT_EQ(ChildNodeTexts(graphic).size(), row.Children) << int(row.Kind);
        EXPECT_EQ(TakeCodes(), Codes{203});
    }
    // After the last row the kind is bar, and the curve node still comes first: bars use the
    // curve's options too.
    EXPECT_EQ(ChildNodeTexts(graphic).constFirst(), graphic->Curve()->UserClassName());
}

TEST_F(DataSeqDrawingFramesTest, GridSwitches)
{
    TKClass_DataSeqGrid* grid = Element->SOParams()->Layout()->Gitter();
    auto* frame = Select<TKFRM_DataSeqGrid>(grid);
    ASSERT_NE(frame, nullptr);
    struct Row {
        QAbstractButton* Box;
        bool (TKClass_DataSeqGrid::*Get)() const;
        qintptr Code;
    };
    // Member pointers let one loop read three different switches. The third posts 202, the first
    // two 201, so the code is part of the row.
    const Row rows[] = {{frame->CBBisEndtiefe, &TKClass_DataSeqGrid::BisEndtiefe, 201},
                        {frame->CBVordergrund, &TKClass_DataSeqGrid::Vordergrund, 201},
                        {frame->CBDrawWithOutData, &TKClass_DataSeqGrid::DrawWithOutData, 202}};
    for (const Row& row : rows) {
        const bool before = (grid->*row.Get)();
        Click(row.Box);
        EXPECT_EQ((grid->*row.Get)(), !before) << row.Box->text().toStdString();
        EXPECT_EQ(TakeCodes(), Codes{row.Code});
    }
}

// Curves and bars draw their link as a band, symbols connect to the second parameter.
TEST_F(DataSeqDrawingFramesTest, LinkAsBandOrAsConnectionWithLabels)
{
    TKClass_DataSeqLink* link = Graphic()->Link();
    // Link and kind are set before the frame opens, because its wording and its set of controls
    // depend on the kind.
    link->SetUseLink(false);
    Graphic()->SetDrawType(dsqdt_Curve);
    auto* frame = Select<TKFRM_DataSeqLink>(link);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->CBUseLink->text(), u"Draw band"_s);
    // isHidden tells whether a control itself was hidden, apart from whether its window is on
    // screen, so it separates controls left out for this kind from those merely disabled.
    EXPECT_FALSE(frame->LBBand->isHidden());
    EXPECT_EQ(frame->LBBand->Caption(), u"Parameter = upper band boundary"_s);
    EXPECT_TRUE(frame->CBDrawValues->isHidden());
    EXPECT_TRUE(frame->EDDecimals->isHidden());
    EXPECT_TRUE(frame->LBDecimals->isHidden());
    EXPECT_FALSE(frame->LBBand->isEnabled());
    Click(frame->CBUseLink);
    EXPECT_TRUE(link->UseLink());
    EXPECT_TRUE(frame->LBBand->isEnabled());
    EXPECT_EQ(ChildNodeTexts(link), QStringList{link->ParamDef()->UserClassName()}) << "a band has no line";
    EXPECT_EQ(TakeCodes(), Codes{203});

    Graphic()->SetDrawType(dsqdt_symbols);
    link->SetUseLink(false);
    // The kind was changed on the graphic itself, so a new frame is needed to take the wording and
    // controls for symbols.
    frame = Open<TKFRM_DataSeqLink>(link);
    EXPECT_EQ(frame->CBUseLink->text(), u"Connect with other parameters"_s);
    EXPECT_TRUE(frame->LBBand->isHidden());
    EXPECT_FALSE(frame->CBDrawValues->isHidden());
    EXPECT_FALSE(frame->CBDrawValues->isEnabled());
    EXPECT_FALSE(frame->EDDecimals->isEnabled());
    Click(frame->CBUseLink);
    EXPECT_TRUE(frame->CBDrawValues->isEnabled());
    EXPECT_TRUE(frame->EDDecimals->isEnabled());
    EXPECT_EQ(TakeCodes(), Codes{203});
    const bool labelled = link->DrawValues();
    Click(frame->CBDrawValues);
    EXPECT_EQ(link->DrawValues(), !labelled);
    TypeInto(frame->EDDecimals, u"3"_s);
    EXPECT_EQ(link->AnzahlKomma(), 3);
    TypeInto(frame->EDDecimals, u"9"_s);
    // At most five decimals are kept: 3 is stored as typed, 9 becomes 5.
    EXPECT_EQ(link->AnzahlKomma(), 5);
    ExpectOnly(201);
    // The frame goes before the fixture takes the document down. The member has to be cleared with
    // it because TearDown deletes it too, and deleting a null pointer does nothing.
    delete Frame;
    Frame = nullptr;
}

} // namespace
} // namespace DataSeqDrawingFrames_test
