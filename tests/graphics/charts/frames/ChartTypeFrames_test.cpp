/*
 * Operates the frames for the chart kind, series, XY formulas, design switches and user symbols,
 * and checks the objects, tree nodes and change codes that result. Tests that look at nodes or at
 * the active frame build a chart parameter object with MakeParams and select a part of it with
 * SelectFrame. The others open a frame directly on a single object, or on none for help mode.
 * Choosing a chart kind can replace the frame that is being operated, so tests fetch the active
 * one again through ChartFrame after such a change.
 */
#include "core/messages/MessageText.h"
#include "graphics/charts/TK_HydroChemDiagrams.h"
#include "graphics/charts/TK_KDChartXY.h"
#include "graphics/charts/frames/FRM_KDChart.h"
#include "graphics/charts/frames/FRM_KDChartDesign.h"
#include "graphics/charts/frames/FRM_KDChartSerie.h"
#include "graphics/charts/frames/FRM_KDChartXYSeriesParameters.h"
#include "graphics/charts/frames/FRM_UserSymbol.h"
#include "graphics/charts/model/TK_KDChart.h"
#include "graphics/charts/model/TK_KDChartDesign.h"
#include "graphics/charts/model/TK_KDChartParams.h"
#include "graphics/charts/model/TK_KDChartSerie.h"
#include "graphics/charts/model/TK_KDSingleCharts.h"
#include "tests/graphics/charts/frames/ChartEditorFrames_fixture.h"
#include "tests/graphics/window/frames/FrameRegistration_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtTest/QTest>
#include <QtWidgets/QListWidget>

#include <gtest/gtest.h>

namespace ChartTypeFrames_test {
namespace {

using namespace Qt::StringLiterals;

// Adds the steps that several tests share: building chart parameters of a given kind, pressing an
// entry of the kind list and finding the chart frame that is active now.
class ChartTypeFramesTest : public ChartEditorFramesFixture {
protected:
    TKClass_KDChartParams* MakeParams(TCTO_DiagrammTyp Type)
    {
        auto* params = Make<TKClass_KDChartParams>();
        params->KDChart()->SetChartType(Type);
        // Gives the collection a series, so that a test can take Item(0) from it.
        params->DrawSeries()->Series()->AddSerie();
        return params;
    }
    // Presses the entry of the list with the mouse, as a user does.
    void Press(QListWidget* list, const QString& caption)
    {
        const QList<QListWidgetItem*> items = list->findItems(caption, Qt::MatchExactly);
        // A failed ASSERT leaves only this helper and not the test that called it, so the caller
        // goes on with its own checks.
        ASSERT_EQ(items.size(), 1) << caption.toStdString();
        // An entry scrolled out of view would have its centre outside the viewport, and the press
        // would miss it.
        list->scrollToItem(items.first());
        // An item view takes its mouse input on the viewport, and visualItemRect gives its
        // rectangle in the viewport's coordinates.
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
        ProcessEvents();
    }
    // Gives null if the active frame is of another class. Ask again after each change of kind
    // instead of keeping an older pointer.
    TKFRM_KDChart* ChartFrame() const { return dynamic_cast<TKFRM_KDChart*>(ActiveFrameOf(FrameClassOf<TKFRM_KDChart>())); }
};

TEST_F(ChartTypeFramesTest, FramesAreRegistered)
{
    FrameRegistrationFixture::ExpectFramesRegistered(
        {
            {"TKClass_KDChart", FrameClassOf<TKFRM_KDChart>()},
            {"TKClass_KDChartSerie", FrameClassOf<TKFRM_KDChartSerie>()},
            {"TKClass_KDChartXYSeriesParameters", FrameClassOf<TKFRM_KDChartXYSeriesParameters>()},
            {"TKClass_KDChartDesign", FrameClassOf<TKFRM_KDChartDesign>()},
            {"TKClass_UserSymbol", FrameClassOf<TKFRM_UserSymbol>()},
        },
        {});
}

TEST_F(ChartTypeFramesTest, TheListOffersTheTenKindsWithTheirIconsAndMarksTheCurrent)
{
    TKClass_KDChartParams* params = MakeParams(kdtSchoeller);
    TKFRM_KDChart* frame = SelectFrame<TKFRM_KDChart>(params->KDChart(), params);
    ASSERT_NE(frame, nullptr);
    const TKolvexImageList* images = GlobalImageList(kil_Images32);
    ASSERT_NE(images, nullptr);
    // The position of a row is also the position in the list, and the other tests rely on it: 0 is
    // caption 6209, 1 is 7548, 3 is 6776 and 6 is 5753. The image numbers are not a plain count,
    // since 16 is followed by 20.
    const struct {
        quint16 Caption;
        int Image;
        bool Current;
    } rows[] = {{6209, 0, false},  {7548, 2, false},  {6643, 4, false},  {6776, 6, false},  {3737, 8, false},
                {3738, 10, false}, {5753, 12, false}, {5394, 14, false}, {5610, 16, true}, {3976, 20, false}};
    ASSERT_EQ(frame->TypeList->count(), 10);
    EXPECT_EQ(frame->TypeList->viewMode(), QListView::IconMode);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const QListWidgetItem* item = frame->TypeList->item(i);
        EXPECT_EQ(item->text(), MessageText(rows[i].Caption));
        // Both sides are brought to one pixel format, so that the comparison depends on the
        // picture and not on how each image is stored.
        EXPECT_EQ(item->icon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
                  images->Image(rows[i].Image).convertToFormat(QImage::Format_ARGB32));
        // The current kind is marked twice, in the frame's own role and in the check state, and
        // the two have to agree for every entry.
        EXPECT_EQ(item->data(TKFRM_KDChart::StateRole).toInt(),
                  rows[i].Current ? TKFRM_KDChart::StateSelected : TKFRM_KDChart::StateOther);
        EXPECT_EQ(item->checkState(), rows[i].Current ? Qt::Checked : Qt::Unchecked);
    }
    EXPECT_EQ(frame->LBType->text(), MessageText(3179));
    QTest::mouseClick(frame->LBType, Qt::LeftButton);
    EXPECT_EQ(Help.Topics, QList<qint32>{622}) << "the label opens the help of the chart types";
    ExpectNone();
}

TEST_F(ChartTypeFramesTest, ChoosingAKindOfTheSameSeriesRenewsTheChartNodes)
{
    TKClass_KDChartParams* params = MakeParams(kdtXY);
    TKClass_KDChart* chart = params->KDChart();
    TKFRM_KDChart* frame = SelectFrame<TKFRM_KDChart>(chart, params);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(ChildCaptions(chart), QStringList{MessageText(7548)});

    // Pressing the kind that is already set leaves the type alone but still reports 203.
    Press(frame->TypeList, MessageText(7548));
    EXPECT_EQ(chart->GetChartType(), kdtXY);
    ExpectOnly(203);
    EXPECT_EQ(ChartFrame(), frame) << "the same kind keeps the frame";

    Press(frame->TypeList, MessageText(6776));
    EXPECT_EQ(chart->GetChartType(), kdtPiper);
    ExpectOnly(203);
    EXPECT_EQ(ChildCaptions(chart).size(), 1);
    EXPECT_EQ(ChildCaptions(chart).value(0), chart->PiperChart()->UserClassName()) << "the kind's node follows";
    // The mark has to move from entry 1 to entry 3 within the same frame, as no new one is opened
    // here.
    EXPECT_EQ(frame->TypeList->item(3)->checkState(), Qt::Checked);
    EXPECT_EQ(frame->TypeList->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(ChartFrame(), frame);
}

TEST_F(ChartTypeFramesTest, PieBarChartsRebuildTheTreeAndSelectTheChartAgain)
{
    TKClass_KDChartParams* params = MakeParams(kdtXY);
    TKClass_KDChart* chart = params->KDChart();
    TKFRM_KDChart* frame = SelectFrame<TKFRM_KDChart>(chart, params);
    ASSERT_NE(frame, nullptr);
    TKClass_KDChartSeries* series = params->DrawSeries()->Series();
    // ChildNodes gives -1 for an object that has no node in the tree, so 0 or more means that the
    // collection is shown, even if empty.
    EXPECT_GE(ChildNodes(series), 0) << "an XY chart shows its series";

    Press(frame->TypeList, MessageText(5753));
    // Press has already processed events once. A second round lets work run that was only queued
    // during the first.
    ProcessEvents();
    EXPECT_EQ(chart->GetChartType(), kdtSingleCharts);
    // Only the first code is fixed here, so further codes from the rebuild are allowed. With an
    // empty list value(0) gives 0, which fails the comparison instead of reading past the end.
    EXPECT_EQ(TakeCodes().value(0), 203);
    EXPECT_EQ(ChildNodes(series), -1) << "the series collection left the tree";
    EXPECT_EQ(ChildCaptions(chart), QStringList{chart->SingleCharts()->UserClassName()});
    EXPECT_EQ(Handler->GetSelectedKolvexClass(), chart) << "the chart node is selected again";
    // The rebuild may have replaced the frame, so the old pointer is not used from here on.
    TKFRM_KDChart* rebuilt = ChartFrame();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->GetPropertyClassObject(), chart);
    EXPECT_EQ(rebuilt->TypeList->item(6)->checkState(), Qt::Checked);

    Press(rebuilt->TypeList, MessageText(6209));
    ProcessEvents();
    EXPECT_EQ(chart->GetChartType(), kdtTimeLine);
    EXPECT_EQ(TakeCodes().value(0), 203);
    EXPECT_EQ(Handler->GetSelectedKolvexClass(), chart);
    // Leaving the pie and bar kind does not by itself bring the collection back; it stays out of
    // the tree for a time line as well.
    EXPECT_EQ(ChildNodes(series), -1) << "a time line shows its own series";
    ASSERT_NE(ChartFrame(), nullptr);
    EXPECT_EQ(ChartFrame()->TypeList->item(0)->checkState(), Qt::Checked);
}

TEST_F(ChartTypeFramesTest, HelpModeShowsTwoSamples)
{
    // There is no chart to read the kind from, so the list shows two fixed samples with the second
    // one marked.
    auto* frame = Open<TKFRM_KDChart>(nullptr);
    frame->SetHelpCtrlClassMode(1);
    ASSERT_EQ(frame->TypeList->count(), 2);
    EXPECT_EQ(frame->TypeList->item(0)->text(), MessageText(6209));
    EXPECT_EQ(frame->TypeList->item(1)->text(), MessageText(7548));
    EXPECT_TRUE(frame->TypeList->item(1)->isSelected());
    EXPECT_EQ(frame->TypeList->item(1)->checkState(), Qt::Checked);
}

TEST_F(ChartTypeFramesTest, SeriesNameAndLegend)
{
    TKClass_KDChartParams* params = MakeParams(kdtXY);
    TKClass_KDChartSeries* series = params->DrawSeries()->Series();
    TKClass_KDChartSerie* serie = series->Item(0);
    auto* frame = SelectFrame<TKFRM_KDChartSerie>(serie, params);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LBName->text(), MessageText(7761) + u':');

    // The two trailing blanks are there to be cut off; the single blank inside the name has to
    // stay.
    TypeInto(frame->EDName, u"Well 1  "_s);
    EXPECT_EQ(serie->UserCaption(), u"Well 1"_s) << "right-trimmed";
    EXPECT_TRUE(ChildCaptions(series).contains(u"Well 1"_s)) << "the node caption follows";
    ExpectOnly(202);
    // Emptying the name stores an empty caption. The substitute text appears only on the node and
    // is not written into the series.
    TypeInto(frame->EDName, QString());
    EXPECT_EQ(serie->UserCaption(), QString());
    EXPECT_TRUE(ChildCaptions(series).contains(MessageText(1746))) << "an emptied name shows Series at once";
    ExpectOnly(202);

    EXPECT_EQ(frame->CBLegend->text(), MessageText(1811));
    Click(frame->CBLegend);
    // Compared with the box and not with a fixed value, so the default of the legend switch does
    // not matter.
    EXPECT_EQ(serie->ShowInLegend(), frame->CBLegend->isChecked());
    ExpectOnly(203);
}

TEST_F(ChartTypeFramesTest, XYSeriesFormulasThroughTheDialog)
{
    auto* parameters = Make<TKClass_KDChartXYSeriesParameters>();
    auto* frame = Open<TKFRM_KDChartXYSeriesParameters>(parameters);
    EXPECT_EQ(frame->LBHint->text(), MessageText(8874));
    TModalDialogDriver driver;
    // Each answer is prepared just before the dialog it belongs to. X is reached by entering the
    // field and Y by its button, so both ways into the dialog are covered. The third round opens X
    // again and cancels it.
    AnswerMacroDialog(driver, u"$WAS:CL$"_s);
    Enter(frame->EDXFormula);
    AnswerMacroDialog(driver, u"$WAS:SO4$"_s);
    ClickButtonOf(frame->EDYFormula);
    AnswerMacroDialog(driver, std::nullopt);
    Enter(frame->EDXFormula);
    ASSERT_EQ(driver.Records().size(), 3);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(driver.Records()[0].Title, MessageText(3050) + u": "_s + MessageText(1279));
    EXPECT_EQ(driver.Records()[1].Title, MessageText(3050) + u": "_s + MessageText(1275));
    EXPECT_EQ(parameters->XFormula(), u"$WAS:CL$"_s) << "a cancelled dialog keeps the formula";
    EXPECT_EQ(parameters->YFormula(), u"$WAS:SO4$"_s);
    // Three dialogs but only two codes: the cancelled one reports nothing.
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{203, 203}));
    EXPECT_TRUE(TreeHasFocus());
}

TEST_F(ChartTypeFramesTest, DesignSwitches)
{
    auto* design = Make<TKClass_KDChartDesign>();
    auto* frame = Open<TKFRM_KDChartDesign>(design);
    // Box and Value are functions, so that one loop can work on three differently named controls
    // and read the design again after the click.
    const struct {
        const char* Name;
        std::function<TKolvexCheckBox*()> Box;
        std::function<bool()> Value;
        quint16 Caption;
    } rows[] = {
        {"areas", [&] { return frame->CBDrawPolys; }, [&] { return design->DrawPolys(); }, 3201},
        {"labels", [&] { return frame->CBDrawTexts; }, [&] { return design->DrawTexts(); }, 3464},
        {"symbols", [&] { return frame->CBDrawSymbols; }, [&] { return design->DrawSymbols(); }, 3199},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(row.Box()->text(), MessageText(row.Caption));
        // All three switches have to start checked, as the single click below is expected to clear
        // the value.
        EXPECT_TRUE(row.Box()->isChecked());
        Click(row.Box());
        EXPECT_FALSE(row.Value());
        ExpectOnly(201);
    }
}

TEST_F(ChartTypeFramesTest, UserSymbolRelativePositionSizeAndClip)
{
    TKClass_KDChartParams* params = MakeParams(kdtXY);
    // The symbol is added before the frame is selected, so that its node can be found in the tree
    // of the parameters.
    TKClass_UserSymbols* symbols = params->ChartDesign()->UserSymbols();
    TKClass_UserSymbol* symbol = symbols->AddSymbol();
    auto* frame = SelectFrame<TKFRM_UserSymbol>(symbol, params);
    ASSERT_NE(frame, nullptr);
    // Compared with a tolerance, because 0.01 has no exact binary form.
    EXPECT_DOUBLE_EQ(frame->REX->Increment(), 0.01);
    ExpectNone();

    TypeInto(frame->EDName, u"Limit  "_s);
    EXPECT_EQ(symbol->Name(), u"Limit"_s);
    EXPECT_TRUE(ChildCaptions(symbols).contains(u"Limit"_s));
    ExpectOnly(201);
    const struct {
        const char* Name;
        std::function<TKolvexSpinEdit*()> Spin;
        const char* Typed;
        std::function<double()> Value;
        double Stored;
    } rows[] = {
        {"x", [&] { return frame->REX; }, "0.25", [&] { return symbol->RXPos(); }, 0.25},
        {"y", [&] { return frame->REY; }, "0.75", [&] { return symbol->RYPos(); }, 0.75},
        {"width", [&] { return frame->REXWide; }, "0.1", [&] { return symbol->RXWide(); }, 0.1},
        {"height", [&] { return frame->REYWide; }, "3", [&] { return symbol->RYWide(); }, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TypeInto(row.Spin(), QString::fromLatin1(row.Typed));
        EXPECT_DOUBLE_EQ(row.Value(), row.Stored);
        ExpectOnly(201);
    }
    Click(frame->CBClip);
    // The box gives the expected value, so the check holds whichever state clipping starts in.
    EXPECT_EQ(symbol->ClipSymbol(), frame->CBClip->isChecked());
    ExpectOnly(201);
}

} // namespace
} // namespace ChartTypeFrames_test
