/*
 * Checks the property frames for chart data sources, connection lines, point labels, grain charts,
 * coloured segments and value legends against the model objects they edit. A typical test sets up
 * a model object, opens its frame, types or clicks as a user would, and then compares the stored
 * value and the posted change code. Filling a frame must post nothing, which ExpectNone confirms,
 * and each ExpectOnly empties the list of codes for the next step. Opening another frame deletes
 * the one before, so the frame variable is reassigned each time. Some tests end with a frame
 * without an object in help mode, which has to show sample values.
 */
#include "core/messages/MessageText.h"
#include "graphics/charts/TK_KDChartDataSource.h"
#include "graphics/charts/TK_KDChartLineConnection.h"
#include "graphics/charts/TK_KDChartPointLabel.h"
#include "graphics/charts/frames/FRM_Chart_ValueLegend.h"
#include "graphics/charts/frames/FRM_ColoredSegmentDef.h"
#include "graphics/charts/frames/FRM_KDChartDataSource.h"
#include "graphics/charts/frames/FRM_KDChartDataSourceGrain.h"
#include "graphics/charts/frames/FRM_KDChartGrain.h"
#include "graphics/charts/frames/FRM_KDChartLineConnection.h"
#include "graphics/charts/frames/FRM_KDChartPointLabel.h"
#include "graphics/charts/model/TK_KDChart.h"
#include "graphics/charts/model/TK_KDChartGrain.h"
#include "graphics/charts/model/TK_KDChartParams.h"
#include "graphics/charts/model/TK_KDChartSerie.h"
#include "graphics/charts/model/TK_KDChartRose.h"
#include "graphics/primitives/TK_ColorPalette.h"
#include "graphics/primitives/TK_SegmentDef.h"
#include "lab/TK_GrainConfiguration.h"
#include "tests/graphics/charts/frames/ChartEditorFrames_fixture.h"
#include "tests/graphics/window/frames/FrameRegistration_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtGui/QImage>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

namespace ChartSourceFrames_test {
namespace {

using namespace Qt::StringLiterals;

class ChartSourceFramesTest : public ChartEditorFramesFixture {
};

TEST_F(ChartSourceFramesTest, FramesAndDescriptorsAreRegistered)
{
    // Two frames edit the same model class, so the grain frame is registered under a name of its
    // own. The names are compared as text and must keep this exact spelling.
    FrameRegistrationFixture::ExpectFramesRegistered(
        {
            {"TKClass_KDChartDataSource", FrameClassOf<TKFRM_KDChartDataSource>()},
            {"TKFrame_DataScourceGrain", FrameClassOf<TKFRM_KDChartDataSourceGrain>()},
            {"TKClass_KDChartLineConnection", FrameClassOf<TKFRM_KDChartLineConnection>()},
            {"TKClass_KDChartPointLabel", FrameClassOf<TKFRM_KDChartPointLabel>()},
            {"TKClass_KDChartGrain", FrameClassOf<TKFRM_KDChartGrain>()},
            {"TKClass_ColoredSegmentDef", FrameClassOf<TKFRM_ColoredSegmentDef>()},
            {"TKClass_Chart_ValueLegend", FrameClassOf<TKFRM_Chart_ValueLegend>()},
        },
        {});
}

// ---- Data source

TEST_F(ChartSourceFramesTest, DataSourceNodeOfAnElementShowsItsFrame)
{
    TKClass_ChartFramesTestElement* element = MakeElement(false);
    auto* frame = SelectFrame<TKFRM_KDChartDataSource>(element->DataSource(), element);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetPropertyClassObject(), element->DataSource());
    // The frame is bound to the data source alone, yet it has to find the element that holds it.
    EXPECT_EQ(frame->GraphicElement(), element);
    ExpectNone();
}

TEST_F(ChartSourceFramesTest, KindsShownStoredAndEnabled)
{
    TKClass_ChartFramesTestElement* element = MakeElement(false);
    TKClass_KDChartDataSource* source = element->DataSource();
    // Stored kinds and the button each one checks. Kind 5 shares the samples button with 9, so two
    // stored values look the same in the frame.
    const struct {
        quint8 Stored;
        const char* Shown;
    } shown[] = {{0, "RBQuery"}, {1, "RBObject"}, {8, "RBFilters"}, {9, "RBSamples"}, {5, "RBSamples"}};
    for (const auto& row : shown) {
        SCOPED_TRACE(row.Stored);
        source->SetDataSourceType(row.Stored);
        auto* frame = Open<TKFRM_KDChartDataSource>(source);
        auto* button = frame->findChild<TKolvexRadioButton*>(QString::fromLatin1(row.Shown));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isChecked());
        // The query edit and the controls for selection, contents and field exclude each other:
        // kind 0 enables just the former, and the other kinds in the table enable just the latter.
        const bool query = row.Stored == 0;
        EXPECT_EQ(frame->EDQuery->isEnabled(), query);
        for (QWidget* control : std::initializer_list<QWidget*>{frame->LBSelection, frame->LBContents,
                                                                frame->EDContents, frame->LBField, frame->CBField,
                                                                frame->RBInclude, frame->RBExclude})
            EXPECT_EQ(control->isEnabled(), !query) << control->objectName().toStdString();
    }
    ExpectNone();

    // Kind 5 starts with RBSamples already checked, so that button is clicked last, when another
    // one is checked and the click is a real change. It then stores 9, not the 5 the test began
    // with.
    source->SetDataSourceType(5);
    auto* frame = Open<TKFRM_KDChartDataSource>(source);
    const struct {
        const char* Button;
        quint8 Stored;
    } clicks[] = {{"RBObject", 1}, {"RBFilters", 8}, {"RBQuery", 0}, {"RBSamples", 9}};
    for (const auto& row : clicks) {
        SCOPED_TRACE(row.Button);
        // The button is looked up by its object name, so renaming a control in the frame breaks
        // this line at run time and not at compile time.
        Click(frame->findChild<TKolvexRadioButton*>(QString::fromLatin1(row.Button)));
        EXPECT_EQ(source->DataSourceType(), row.Stored);
        EXPECT_EQ(frame->EDQuery->isEnabled(), row.Stored == 0);
        EXPECT_EQ(frame->EDContents->isEnabled(), row.Stored != 0);
        ExpectOnly(203);
    }
}

TEST_F(ChartSourceFramesTest, FieldListOfTheCurrentObjectAndTheDefaultField)
{
    TKClass_ChartFramesTestElement* element = MakeElement(true);
    TKClass_KDChartDataSource* source = element->DataSource();
    // The frame opens on a query, whose field list is empty; the click on RBSamples below must
    // therefore fill the list by itself.
    source->SetDataSourceType(0);
    auto* frame = Open<TKFRM_KDChartDataSource>(source);
    EXPECT_EQ(frame->CBField->count(), 0) << "a query offers no fields";

    Click(frame->RBSamples);
    ExpectOnly(203);
    ASSERT_GE(frame->CBField->findText(u"KIND"_s), 0);
    ASSERT_GE(frame->CBField->findText(u"INVNAME"_s), 0);
    // The comparison ignores case because the default field's name need not be written as it is in
    // the list.
    EXPECT_EQ(frame->CBField->currentText().compare(u"KIND"_s, Qt::CaseInsensitive), 0)
        << "an empty field shows the default field";

    Choose(frame->CBField, u"INVNAME"_s);
    EXPECT_EQ(source->INVArtenField(), u"INVNAME"_s);
    ExpectOnly(203);
    // Choosing KIND after INVNAME clears the stored field instead of writing "KIND". An empty
    // field therefore means the default, and both spellings need not be handled elsewhere in this
    // test.
    Choose(frame->CBField, u"KIND"_s);
    EXPECT_EQ(source->INVArtenField(), QString()) << "the default field is stored empty";
    ExpectOnly(203);

    // The setter changes the model behind the frame's back; SetupEdits reads it again and must not
    // report that as a user's change.
    source->SetINVArtenField(u"INVNAME"_s);
    frame->SetupEdits();
    EXPECT_EQ(frame->CBField->currentText(), u"INVNAME"_s);
    ExpectNone();

    // Without a current object the list stays empty.
    TKClass_ChartFramesTestElement* bare = MakeElement(false);
    // The source starts as a query so that the click on RBObject really switches the kind and asks
    // for the fields.
    bare->DataSource()->SetDataSourceType(0);
    frame = Open<TKFRM_KDChartDataSource>(bare->DataSource());
    Click(frame->RBObject);
    EXPECT_EQ(frame->CBField->count(), 0);
}

TEST_F(ChartSourceFramesTest, QuerySelectionAndObjectNumberWriteTheSource)
{
    // The element is added to a multi-object frame, because the object number can be edited just
    // there.
    auto* mframe = Make<TKClass_ChartFramesTestMFrame>();
    TKClass_ChartFramesTestElement* element = mframe->AddElement();
    ASSERT_NE(element, nullptr);
    TKClass_KDChartDataSource* source = element->DataSource();
    source->SetDataSourceType(0);
    auto* frame = Open<TKFRM_KDChartDataSource>(source);
    EXPECT_TRUE(frame->MFrame.Spin->isEnabled()) << "inside a multi-object frame";

    // The stored name is the text in the last pair of brackets with its blanks trimmed, so "[A] or
    // [ B ]" gives "B". Text without brackets is stored as typed.
    const struct {
        const char* Typed;
        const char* Stored;
    } queries[] = {{"Wells [Q_WELLS]", "Q_WELLS"}, {"Q_TYPED", "Q_TYPED"}, {"[A] or [ B ]", "B"}};
    for (const auto& row : queries) {
        SCOPED_TRACE(row.Typed);
        TypeInto(frame->EDQuery, QString::fromLatin1(row.Typed));
        EXPECT_EQ(source->QueryName(), QString::fromLatin1(row.Stored));
        ExpectOnly(203);
    }

    Click(frame->RBFilters);
    // Drops the codes of the switch to filters, so that the next check sees those of the typing
    // alone.
    TakeCodes();
    TypeInto(frame->EDContents, u"GWM"_s);
    EXPECT_EQ(source->INVArten(), u"GWM"_s);
    ExpectOnly(203);
    Click(frame->RBExclude);
    EXPECT_TRUE(source->INVArtenExcl());
    ExpectOnly(203);
    Click(frame->RBInclude);
    EXPECT_FALSE(source->INVArtenExcl());
    ExpectOnly(203);

    TypeInto(frame->MFrame.Spin, u"0"_s);
    EXPECT_EQ(source->MFrameObjIndex(), 0) << "0 stands for all objects";
    ExpectOnly(203);
    // The tooltip comes from GetMFrameObjectNameHint, which gets the number unchanged here: 3
    // gives "Object 3".
    TypeInto(frame->MFrame.Spin, u"3"_s);
    EXPECT_EQ(source->MFrameObjIndex(), 3);
    EXPECT_EQ(frame->MFrame.Spin->toolTip(), u"Object 3"_s);
    EXPECT_EQ(frame->MFrame.Group->toolTip(), u"Object 3"_s);
    ExpectOnly(203);

    // Outside a multi-object frame the number is not edited; help mode shows filters.
    frame = Open<TKFRM_KDChartDataSource>(MakeElement(false)->DataSource());
    EXPECT_FALSE(frame->MFrame.Spin->isEnabled());
    EXPECT_FALSE(frame->MFrame.Group->isEnabled());
    // Help mode has to work without an object, so the checked buttons come from the frame itself
    // and not from a source.
    frame = Open<TKFRM_KDChartDataSource>(nullptr);
    frame->SetHelpCtrlClassMode(1);
    EXPECT_TRUE(frame->RBFilters->isChecked());
    EXPECT_TRUE(frame->RBInclude->isChecked());
    EXPECT_FALSE(frame->MFrame.Spin->isEnabled());
    ExpectNone();
}

// The data source of a series in a grain-size chart gets the grain frame, in any other chart the
// full one.
TEST_F(ChartSourceFramesTest, GrainChartSeriesSourceShowsTheGrainFrame)
{
    for (const TCTO_DiagrammTyp type : {kdtGrain, kdtXY}) {
        SCOPED_TRACE(int(type));
        // Each pass uses new parameters, so the frame picked for the grain chart cannot carry over
        // to the other type.
        auto* params = Make<TKClass_KDChartParams>();
        params->KDChart()->SetChartType(type);
        TKClass_KDChartDataSource* source = params->DrawSeries()->Series()->AddSerie()->DataSource();
        // The returned frame is ignored, as the point is which class of frame the handler chose;
        // the two lookups below answer that.
        SelectNode(source, params);
        TK3PropertyFrame* grain = ActiveFrameOf(FrameClassOf<TKFRM_KDChartDataSourceGrain>());
        TK3PropertyFrame* full = ActiveFrameOf(FrameClassOf<TKFRM_KDChartDataSource>());
        EXPECT_EQ(grain != nullptr, type == kdtGrain);
        EXPECT_EQ(full != nullptr, type != kdtGrain);
        EXPECT_EQ((grain ? grain : full)->GetPropertyClassObject(), source);
    }
}

TEST_F(ChartSourceFramesTest, GrainSourceSampleNumberIsAtLeastOne)
{
    auto* mframe = Make<TKClass_ChartFramesTestMFrame>();
    TKClass_KDChartDataSource* source = mframe->AddElement()->DataSource();
    source->SetSampleNumber(4);
    auto* frame = Open<TKFRM_KDChartDataSourceGrain>(source);
    EXPECT_EQ(frame->MFrame.Label->text(), MessageText(3670) + u':');
    EXPECT_EQ(frame->MFrame.Spin->text(), u"4"_s);
    // Sample numbers count from 1 while the frame's objects count from 0, so sample 4 names
    // "Object 3".
    EXPECT_EQ(frame->MFrame.Spin->toolTip(), u"Object 3"_s) << "the frame's object at the number less one";
    // Typing 0 is raised to 1, which gives the tooltip "Object 0"; 7 is stored as typed and gives
    // "Object 6".
    const struct {
        const char* Typed;
        quint16 Stored;
    } rows[] = {{"0", 1}, {"7", 7}, {"1", 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Typed);
        TypeInto(frame->MFrame.Spin, QString::fromLatin1(row.Typed));
        EXPECT_EQ(source->SampleNumber(), row.Stored);
        EXPECT_EQ(frame->MFrame.Spin->toolTip(), u"Object "_s + QString::number(row.Stored - 1));
        ExpectOnly(203);
    }
    // The element here is in no multi-object frame, so there is nothing to number and the spin
    // edit is disabled.
    frame = Open<TKFRM_KDChartDataSourceGrain>(MakeElement(false)->DataSource());
    EXPECT_FALSE(frame->MFrame.Spin->isEnabled());
    frame = Open<TKFRM_KDChartDataSourceGrain>(nullptr);
    frame->SetHelpCtrlClassMode(1);
    EXPECT_FALSE(frame->MFrame.Group->isEnabled());
}

// ---- Connection line and point labels

TEST_F(ChartSourceFramesTest, LineConnectionDrawLegendAndSortField)
{
    TKClass_ChartFramesTestElement* element = MakeElement(false);
    TKClass_KDChartLineConnection* connection = element->LineConnection();
    // With the line switched off the legend box is disabled, which the click on CBDraw below then
    // reverses.
    connection->SetDrawConnection(false);
    connection->SetSortField(u"DATE"_s);
    auto* frame = Open<TKFRM_KDChartLineConnection>(connection);
    // The model stores the bare "DATE"; the longer text is made for display by the element's
    // GetParameterTVName and must not find its way back into the model.
    EXPECT_EQ(frame->EDSort->text(), u"Parameter DATE   [DATE]"_s) << "the element's parameter-tree name";
    EXPECT_FALSE(frame->CBLegend->isEnabled());
    ExpectNone();

    Click(frame->CBDraw);
    EXPECT_TRUE(connection->DrawConnection());
    EXPECT_TRUE(frame->CBLegend->isEnabled());
    // Drawing posts 201 while the legend entry and the sort field post 203, so the two check boxes
    // cannot share one expectation.
    ExpectOnly(201);
    Click(frame->CBLegend);
    // The stored flag is compared with the box instead of a fixed value, so the test does not
    // depend on the default.
    EXPECT_EQ(connection->ShowInLegend(), frame->CBLegend->isChecked());
    ExpectOnly(203);

    // A name in brackets is taken without its blanks, so "Depth   [ DEPTH ]" gives "DEPTH". Plain
    // text loses its trailing blank, and an empty text clears the sort field.
    const struct {
        const char* Typed;
        const char* Stored;
    } rows[] = {{"Depth   [ DEPTH ]", "DEPTH"}, {"PH ", "PH"}, {"", ""}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Typed);
        TypeInto(frame->EDSort, QString::fromLatin1(row.Typed));
        EXPECT_EQ(connection->SortField(), QString::fromLatin1(row.Stored));
        ExpectOnly(203);
    }

    TModalDialogDriver driver;
    // The cancelling answer is queued before the click, since the dialog opens and closes within
    // ClickButtonOf.
    AnswerMacroDialog(driver, std::nullopt);
    ClickButtonOf(frame->EDSort);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, MessageText(3050));
    // The last row above left the sort field empty, so that is the value a cancelled dialog has to
    // preserve.
    EXPECT_EQ(connection->SortField(), QString()) << "a cancelled choice changes nothing";
    ExpectNone();

    // A connection in no element shows the stored name as it is.
    auto* loose = Make<TKClass_KDChartLineConnection>();
    loose->SetSortField(u"DATE"_s);
    frame = Open<TKFRM_KDChartLineConnection>(loose);
    EXPECT_EQ(frame->EDSort->text(), u"DATE"_s);
}

TEST_F(ChartSourceFramesTest, PointLabelTextStoredWithOneCarriageReturnPerLine)
{
    auto* label = Make<TKClass_KDChartPointLabel>();
    // The model separates lines with a carriage return, while the memo's plain text uses a line
    // feed; the frame converts in both directions.
    label->SetTextMacro(u"$NAME$\r$DEPTH$"_s);
    auto* frame = Open<TKFRM_KDChartPointLabel>(label);
    EXPECT_EQ(frame->TextMemo->toPlainText(), u"$NAME$\n$DEPTH$"_s) << "shown on two lines";
    ExpectNone();

    frame->TextMemo->setFocus();
    // The old text is deleted with a real key press and the new one typed, so the frame sees the
    // same edits as from a user.
    frame->TextMemo->selectAll();
    QTest::keyClick(frame->TextMemo, Qt::Key_Delete);
    QTest::keyClicks(frame->TextMemo, u"A"_s);
    QTest::keyClick(frame->TextMemo, Qt::Key_Return);
    QTest::keyClicks(frame->TextMemo, u"B  "_s);
    QTest::keyClick(frame->TextMemo, Qt::Key_Return);
    // The memo now holds "A", a line feed, "B", two blanks and a final line feed. Storing turns
    // the inner line feed into a carriage return and drops everything after "B".
    EXPECT_EQ(label->TextMacro(), u"A\rB"_s) << "one CR between the lines, the end trimmed";
    // Several key presses came before this check, so many codes may be waiting; it is enough that
    // they are the same.
    ExpectOnly(203);

    Click(frame->CBDrawLabel);
    EXPECT_EQ(label->DrawLabel(), frame->CBDrawLabel->isChecked());
    ExpectOnly(201);

    TModalDialogDriver driver;
    // The handler is written out here because it also checks the text the dialog opens with, which
    // AnswerMacroDialog does not.
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* macro = dynamic_cast<TKFRM_DLG_EditMakro*>(dialog);
        ASSERT_NE(macro, nullptr);
        EXPECT_EQ(macro->Makro->toPlainText(), u"A\nB"_s) << "the dialog starts from the stored text";
        macro->Makro->setPlainText(u"$NAME$\n$KIND$"_s);
        QTest::mouseClick(macro->ButtonOK, Qt::LeftButton);
    });
    QTest::mouseClick(frame->BTBuild, Qt::LeftButton);
    // Exactly one record shows that the dialog ran and was answered during the click.
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, MessageText(1941));
    EXPECT_EQ(label->TextMacro(), u"$NAME$\r$KIND$"_s);
    EXPECT_EQ(frame->TextMemo->toPlainText(), u"$NAME$\n$KIND$"_s);
    ExpectOnly(203);

    // The same driver takes a second answer. Cancelling must leave the text of the confirmed
    // dialog in place and post nothing.
    AnswerMacroDialog(driver, std::nullopt);
    QTest::mouseClick(frame->BTBuild, Qt::LeftButton);
    EXPECT_EQ(label->TextMacro(), u"$NAME$\r$KIND$"_s);
    ExpectNone();
}

// ---- Grain chart

TEST_F(ChartSourceFramesTest, GrainChartShowsTheAreaCurveAndEditsTheCurveKind)
{
    // The grain configuration is shared by the whole program, so the test creates it here and
    // frees it in its last line.
    CreateGrainConfiguration();
    TKClass_GrainConfCurvesAreas* sets = KolvexGrainConfiguration()->GetCurvesAreas();
    sets->AddItem(u"Sand"_s);
    sets->AddItem(u"Gravel"_s);
    // "Clay" is created on its own and not added to the configured sets, to cover a chart whose
    // curve area the configuration does not know.
    TKOwned<TKClass_GrainConfCurveAreas> clay = TK_Kolvex::CreateRoot<TKClass_GrainConfCurveAreas>();
    clay->SetName(u"Clay"_s);

    auto* chart = Make<TKClass_KDChartGrain>();
    chart->SetDrawCurveArea(1);
    chart->AssignCurveArea(clay.get());
    chart->SetDrawSum(false);
    auto* frame = Open<TKFRM_KDChartGrain>(chart);
    EXPECT_EQ(frame->LBHint->text(), MessageText(5485));
    EXPECT_TRUE(frame->CBDrawCurveArea->isChecked());
    // Three entries are Sand and Gravel from the configuration plus the chart's own Clay.
    EXPECT_EQ(frame->CBCurveArea->count(), 3) << "a set that is not configured is added";
    EXPECT_EQ(frame->CBCurveArea->currentText(), u"Clay"_s);
    // The curve area is shown but not edited here: both controls stay disabled even though the box
    // is checked.
    EXPECT_FALSE(frame->CBDrawCurveArea->isEnabled());
    EXPECT_FALSE(frame->CBCurveArea->isEnabled());
    EXPECT_TRUE(frame->RBDistribution->isChecked());

    // Index 1 counts from 0 and is "Gravel". As the chart now uses a configured set, refilling the
    // list drops the extra "Clay" entry and the count falls from 3 to 2.
    chart->AssignCurveArea(sets->CurveAreas(1));
    chart->SetDrawCurveArea(0);
    frame->SetupEdits();
    EXPECT_EQ(frame->CBCurveArea->count(), 2);
    EXPECT_EQ(frame->CBCurveArea->currentText(), u"Gravel"_s);
    EXPECT_FALSE(frame->CBDrawCurveArea->isChecked());
    ExpectNone();

    Click(frame->RBSum);
    EXPECT_TRUE(chart->DrawSum());
    ExpectOnly(203);
    Click(frame->RBDistribution);
    EXPECT_FALSE(chart->DrawSum());
    ExpectOnly(203);
    FreeGrainConfiguration();
}

// ---- Coloured segments

TEST_F(ChartSourceFramesTest, SegmentPreviewPaintsPartsOfRoundedWidth)
{
    auto* definition = Make<TKClass_ColoredSegmentDef>();
    definition->SetSegmentCount(3);
    auto* frame = Open<TKFRM_ColoredSegmentDef>(definition);
    ASSERT_NE(frame->CollectionFrame, nullptr);
    // The colours are edited by an embedded frame bound to the definition's own source colours,
    // not to the definition.
    EXPECT_EQ(frame->CollectionFrame->GetPropertyClassObject(), definition->GetSourceColors());
    ASSERT_EQ(frame->Preview->Colors().size(), 3);
    const QList<QColor> colors = frame->Preview->Colors();

    // A width of 100 makes the rounding visible: 100 / 3 is rounded to 33 pixels for each part, so
    // the parts cover 0 to 32, 33 to 65 and 66 to 98.
    frame->Preview->resize(100, 10);
    const QImage image = frame->Preview->grab().toImage();
    // On a scaled display the grabbed image would be wider than the widget and the pixel positions
    // below would be wrong, so the test stops here.
    ASSERT_EQ(image.width(), 100);
    // The columns are the first and last pixel of each part, where a rounding error of one pixel
    // would show.
    const struct {
        int X;
        int Part;
    } pixels[] = {{0, 0}, {32, 0}, {33, 1}, {65, 1}, {66, 2}, {98, 2}};
    for (const auto& row : pixels) {
        SCOPED_TRACE(row.X);
        EXPECT_EQ(image.pixelColor(row.X, 5).rgb(), colors.at(row.Part).rgb());
    }
    EXPECT_NE(image.pixelColor(99, 5).rgb(), colors.at(2).rgb()) << "the last pixel is left unfilled";

    TypeInto(frame->EDCount, u"4"_s);
    EXPECT_EQ(definition->SegmentCount(), 4);
    EXPECT_EQ(frame->Preview->Colors().size(), 4) << "the preview follows the count";
    ExpectOnly(203);
    const QImage four = frame->Preview->grab().toImage();
    // Four parts of 100 / 4 = 25 pixels put the first border between columns 24 and 25.
    EXPECT_EQ(four.pixelColor(24, 5).rgb(), frame->Preview->Colors().at(0).rgb());
    EXPECT_EQ(four.pixelColor(25, 5).rgb(), frame->Preview->Colors().at(1).rgb());

    // This frame has no definition, so the count comes from help mode and not from the 4 typed
    // above.
    frame = Open<TKFRM_ColoredSegmentDef>(nullptr);
    frame->SetHelpCtrlClassMode(1);
    EXPECT_EQ(frame->EDCount->text(), u"4"_s);
}

// ---- Value legend

TEST_F(ChartSourceFramesTest, ValueLegendLengthsInWholeMillimetres)
{
    auto* legend = Make<TKClass_Chart_ValueLegend>();
    // Lengths are stored in tenths of a millimetre and shown in whole ones, cut toward zero: 35
    // shows as 3, and -25 as -2 and not -3.
    legend->SetXWidth(35);
    legend->SetXOffset(-25);
    legend->SetAlign(2);
    auto* frame = Open<TKFRM_Chart_ValueLegend>(legend);
    EXPECT_EQ(frame->EDWidth->text(), u"3"_s) << "35 tenths shown as 3 mm";
    EXPECT_EQ(frame->EDX->text(), u"-2"_s);
    EXPECT_TRUE(frame->RBRight->isChecked());
    EXPECT_EQ(frame->LBPosition->text(), MessageText(2471) + u" (mm):"_s);
    ExpectNone();

    // The widgets and values are read through functions, so each row looks at the model after its
    // own typing and not at a value saved when the table was built.
    const struct {
        const char* Name;
        std::function<TKolvexSpinEdit*()> Spin;
        const char* Typed;
        std::function<qint32()> Value;
        qint32 Stored;
    } rows[] = {
        {"width", [&] { return frame->EDWidth; }, "3", [&] { return legend->XWidth(); }, 30},
        {"height", [&] { return frame->EDHeight; }, "12", [&] { return legend->YHeight(); }, 120},
        {"x", [&] { return frame->EDX; }, "-4", [&] { return legend->XOffset(); }, -40},
        {"y", [&] { return frame->EDY; }, "7", [&] { return legend->YOffset(); }, 70},
        {"decimals", [&] { return frame->EDDecimals; }, "3", [&] { return legend->Decimals(); }, 3},
    };
    // Typed millimetres are stored times ten, so -4 becomes -40, while the decimals are stored
    // unscaled. The width row types the 3 already shown, and the stored 35 still becomes 30.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TypeInto(row.Spin(), QString::fromLatin1(row.Typed));
        EXPECT_EQ(row.Value(), row.Stored);
        ExpectOnly(201);
    }
    // The legend started with alignment 2, so the left button goes first and each of the two
    // clicks is a real change.
    Click(frame->RBLeft);
    EXPECT_EQ(legend->Align(), 0);
    ExpectOnly(201);
    Click(frame->RBRight);
    EXPECT_EQ(legend->Align(), 2);
    ExpectOnly(201);
    Click(frame->CBDraw);
    EXPECT_EQ(legend->DrawLegend(), frame->CBDraw->isChecked());
    ExpectOnly(201);

    // The two buttons stand for 0 and 2. An alignment of 1 has no button, so refilling must also
    // uncheck the one clicked last.
    legend->SetAlign(1);
    frame->SetupEdits();
    EXPECT_FALSE(frame->RBLeft->isChecked()) << "another alignment checks neither button";
    EXPECT_FALSE(frame->RBRight->isChecked());
    ExpectNone();

    frame = Open<TKFRM_Chart_ValueLegend>(nullptr);
    frame->SetHelpCtrlClassMode(1);
    EXPECT_TRUE(frame->CBDraw->isChecked());
    EXPECT_EQ(frame->EDX->text(), u"0"_s);
    EXPECT_EQ(frame->EDY->text(), u"0"_s);
}

} // namespace
} // namespace ChartSourceFrames_test
