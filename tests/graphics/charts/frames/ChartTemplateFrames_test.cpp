/*
 * Operates the controls of the property frames for chart templates, single charts, text options
 * and angle parameters, and checks the property objects behind them. Each test that opens a frame
 * builds its object with Make and has the frame opened on it. Tests that edit then work a control
 * and compare the object's value with the control or a fixed result. ExpectNone and ExpectOnly
 * check the reported change codes in between: opening a frame has to stay silent, and an edit has
 * to report its code. Where a macro dialog is involved, its answer is prepared before the action
 * that opens it.
 */
#include "core/messages/MessageText.h"
#include "graphics/charts/TK_KDChartDataSource.h"
#include "graphics/charts/frames/FRM_KDChartTemplate.h"
#include "graphics/charts/frames/FRM_KDChartTemplateSingleCharts.h"
#include "graphics/charts/frames/FRM_KDSingleCharts.h"
#include "graphics/charts/frames/FRM_TextDrawOption.h"
#include "graphics/charts/frames/frm_AngleParam.h"
#include "graphics/charts/model/TK_KDChart.h"
#include "graphics/charts/model/TK_KDChartCircle.h"
#include "graphics/charts/model/TK_KDChartParams.h"
#include "graphics/charts/model/TK_KDChartRose.h"
#include "graphics/charts/model/TK_KDChartTemplate.h"
#include "graphics/charts/model/TK_KDSingleCharts.h"
#include "graphics/primitives/TK_AngleParam.h"
#include "graphics/primitives/TK_ColorPalette.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_SegmentDef.h"
#include "tests/graphics/charts/frames/ChartEditorFrames_fixture.h"
#include "tests/graphics/window/frames/FrameRegistration_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <gtest/gtest.h>

namespace ChartTemplateFrames_test {
namespace {

using namespace Qt::StringLiterals;

class ChartTemplateFramesTest : public ChartEditorFramesFixture {
};

TEST_F(ChartTemplateFramesTest, FramesAreRegistered)
{
    // The property classes are given as plain strings, so the compiler cannot notice a renamed
    // class. The frame classes are real types and have to exist for this to build.
    FrameRegistrationFixture::ExpectFramesRegistered(
        {
            {"TKClass_KDChartTemplate", FrameClassOf<TKFRM_KDChartTemplate>()},
            {"TKClass_KDChartTemplateSingleCharts", FrameClassOf<TKFRM_KDChartTemplateSingleCharts>()},
            {"TKClass_KDSingleCharts", FrameClassOf<TKFRM_KDSingleCharts>()},
            {"TKClass_TextDrawOption", FrameClassOf<TKFRM_TextDrawOption>()},
            {"TKClass_AngleParam", FrameClassOf<TKFRM_AngleParam>()},
        },
        {});
}

TEST_F(ChartTemplateFramesTest, TemplatesDrawTheirBackgroundOpaque)
{
    auto* chartTemplate = Make<TKClass_KDChartTemplate>();
    auto* pieTemplate = Make<TKClass_KDChartTemplateSingleCharts>();
    // Value is a function rather than a stored bool, because it has to read the object again after
    // each click. The lambdas capture the two template pointers by reference, so those have to
    // outlive the loop.
    const struct {
        const char* Name;
        TK_Kolvex* Object;
        TK3PropertyFrameClass Frame;
        std::function<bool()> Value;
    } rows[] = {
        {"chart", chartTemplate, FrameClassOf<TKFRM_KDChartTemplate>(), [&] { return chartTemplate->BackGroundOpaque(); }},
        {"pie", pieTemplate, FrameClassOf<TKFRM_KDChartTemplateSingleCharts>(),
         [&] { return pieTemplate->BackGroundOpaque(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // One loop serves both frames through the type TKFRM_KDChartTemplate. The static_cast does
        // no check at run time, so a further row needs a frame class that derives from it.
        auto* frame = static_cast<TKFRM_KDChartTemplate*>(OpenFrame(row.Frame, row.Object));
        EXPECT_EQ(frame->CBOpaque->text(), MessageText(3434));
        // The box is compared with the object and not with a fixed state, so the test does not
        // depend on the default of either template.
        EXPECT_EQ(frame->CBOpaque->isChecked(), row.Value());
        ExpectNone();
        Click(frame->CBOpaque);
        EXPECT_EQ(row.Value(), frame->CBOpaque->isChecked());
        ExpectOnly(201);
        // The second click goes back to the starting state, so setting and clearing are both
        // covered whichever came first.
        Click(frame->CBOpaque);
        EXPECT_EQ(row.Value(), frame->CBOpaque->isChecked());
        ExpectOnly(201);
    }
}

// Switching a pie to bars takes the template node out of the tree and changes the node's image.
TEST_F(ChartTemplateFramesTest, SingleChartsKindRebuildsTheTemplateNode)
{
    auto* charts = Make<TKClass_KDSingleCharts>();
    // The kind is set before the frame opens, so that the counts and images below start from a
    // known pie.
    charts->SetChartType(kdpie);
    auto* frame = SelectFrame<TKFRM_KDSingleCharts>(charts, charts);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->RBPie->isChecked());
    EXPECT_EQ(ChildNodes(charts), 3);
    EXPECT_EQ(NodeImage(charts), 261);
    ExpectNone();

    Click(frame->RBBar);
    EXPECT_EQ(charts->GetChartType(), kdbar);
    EXPECT_EQ(ChildNodes(charts), 2) << "bars have no template";
    EXPECT_EQ(NodeImage(charts), 262);
    ExpectOnly(201);

    // Going back has to undo the whole change: the child nodes run 3, 2, 3 and the image 261, 262,
    // 261.
    Click(frame->RBPie);
    EXPECT_EQ(charts->GetChartType(), kdpie);
    EXPECT_EQ(ChildNodes(charts), 3);
    EXPECT_EQ(NodeImage(charts), 261);
    ExpectOnly(201);

    // In help mode the frame has no object to read, so the checked pie button is a sample state
    // that the frame sets itself.
    auto* help = Open<TKFRM_KDSingleCharts>(nullptr);
    help->SetHelpCtrlClassMode(1);
    EXPECT_TRUE(help->RBPie->isChecked());
    ExpectNone();
}

TEST_F(ChartTemplateFramesTest, TextOptionDrawsAndBindsItsFont)
{
    auto* chartTemplate = Make<TKClass_KDChartTemplate>();
    TKClass_TextDrawOption* option = chartTemplate->Parameters();
    auto* frame = Open<TKFRM_TextDrawOption>(option);
    ASSERT_NE(frame->SubFrameFont, nullptr);
    EXPECT_EQ(frame->SubFrameFont->GetPropertyClassObject(), option->Font());
    EXPECT_FALSE(frame->SubFrameFont->isHidden());
    for (TK3PropertyFrame* hidden : {frame->SubFrameAlign, frame->SubFrameAngle, frame->SubFrameOpaque}) {
        ASSERT_NE(hidden, nullptr);
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
        EXPECT_EQ(hidden->GetPropertyClassObject(), nullptr) << "a hidden frame is not bound";
    }
    EXPECT_EQ(frame->height(), frame->SubFrameFont->BottomEnd() + 4) << "the frame ends below the font";
    EXPECT_TRUE(frame->CBDoDraw->isChecked());
    ExpectNone();

    // The box was just seen checked, so this one click has to clear DoDraw.
    Click(frame->CBDoDraw);
    EXPECT_FALSE(option->DoDraw());
    ExpectOnly(202);

    auto* help = Open<TKFRM_TextDrawOption>(nullptr);
    help->SetHelpCtrlClassMode(1);
    EXPECT_TRUE(help->CBDoDraw->isChecked());
}

// The axis labels of XY, time-line, grain and Schoeller charts add the vertical alignment, those
// of a circle chart the angle and the opaque background; the frame ends below the last.
TEST_F(ChartTemplateFramesTest, TextOptionAlignmentFramesByChartKind)
{
    // The last two rows repeat XY and circle with the parameter option. They prove that the chart
    // kind alone does not bring up the extra frames; the option must also be the one for the axis
    // labels. Piper is the opposite case, with axis labels but no extra frame.
    const struct {
        TCTO_DiagrammTyp Type;
        bool AxisLabels;
        bool Vertical;
        bool AngleOpaque;
    } rows[] = {
        {kdtXY, true, true, false},        {kdtTimeLine, true, true, false}, {kdtGrain, true, true, false},
        {kdtSchoeller, true, true, false}, {kdtCircle, true, false, true},   {kdtPiper, true, false, false},
        {kdtXY, false, false, false},      {kdtCircle, false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << int(row.Type) << (row.AxisLabels ? " axis labels" : " parameters"));
        auto* params = Make<TKClass_KDChartParams>();
        // The option itself does not carry the chart kind, so the kind is set on the owning
        // parameters before the frame opens and picks its sub frames.
        params->KDChart()->SetChartType(row.Type);
        TKClass_KDChartTemplate* chartTemplate = params->ChartTemplate();
        TKClass_TextDrawOption* option = row.AxisLabels ? chartTemplate->Labels() : chartTemplate->Parameters();
        auto* frame = Open<TKFRM_TextDrawOption>(option);
        EXPECT_EQ(!frame->SubFrameAlign->isHidden(), row.Vertical);
        EXPECT_EQ(!frame->SubFrameAngle->isHidden(), row.AngleOpaque);
        EXPECT_EQ(!frame->SubFrameOpaque->isHidden(), row.AngleOpaque);
        // Follows the layout downwards. For circle axis labels the angle frame has to start at the
        // font's lower end and the opaque frame at the angle's, so the height is the opaque
        // frame's lower end plus 4. Hidden frames do not move the mark and so may leave no gap.
        int bottom = frame->SubFrameFont->BottomEnd();
        for (TK3PropertyFrame* sub : {frame->SubFrameAlign, frame->SubFrameAngle, frame->SubFrameOpaque}) {
            EXPECT_EQ(sub->GetPropertyClassObject(), sub->isHidden() ? nullptr : option->Font());
            if (!sub->isHidden()) {
                EXPECT_EQ(sub->y(), bottom) << "below the frame before it";
                bottom = sub->BottomEnd();
            }
        }
        EXPECT_EQ(frame->height(), bottom + 4);
    }
    ExpectNone();
}

// ---- Angle parameters

TEST_F(ChartTemplateFramesTest, AngleControlsWriteTheirPropertiesAndCodes)
{
    auto* rose = Make<TKClass_KDChartRose>();
    TKClass_AngleParam* angle = rose->AngleParam();
    // Start position and direction are set before opening, so the edits to 90 and to the positive
    // direction further down are real changes.
    angle->SetZeroPosition(270);
    angle->SetDirection(rot_negativ);
    auto* frame = Open<TKFRM_AngleParam>(angle);
    EXPECT_FALSE(frame->PNName->isHidden()) << "a rose chart names its angle";
    EXPECT_EQ(frame->LBHint->text(), MessageText(8207));
    EXPECT_EQ(frame->ED_ZeroPos->text(), u"270"_s);
    EXPECT_TRUE(frame->RB_Negativ->isChecked());
    EXPECT_EQ(frame->ED_DividerCount->text(), QString::number(angle->GetSegmentDef()->GetSimpleSegmentDef()->SegmentCount()));
    ExpectNone();

    TypeInto(frame->Edt_ShowName, u"Wind"_s);
    EXPECT_EQ(angle->Title(), u"Wind"_s);
    ExpectOnly(202);
    const struct {
        const char* Typed;
        // The count is stored in 8 bits. The input is limited and not wrapped: 2 is raised to 4,
        // and 300 becomes 255 instead of 300 - 256 = 44. Each row also stores another value than
        // the row before, so each has a change to report.
        quint8 Stored;
    } counts[] = {{"12", 12}, {"2", 4}, {"300", 255}};
    for (const auto& row : counts) {
        SCOPED_TRACE(row.Typed);
        TypeInto(frame->ED_DividerCount, QString::fromLatin1(row.Typed));
        EXPECT_EQ(angle->GetSegmentDef()->GetSimpleSegmentDef()->SegmentCount(), row.Stored);
        ExpectOnly(203);
    }
    TypeInto(frame->ED_ZeroPos, u"90"_s);
    EXPECT_EQ(angle->ZeroPosition(), 90);
    ExpectOnly(203);
    Click(frame->RB_Positiv);
    EXPECT_EQ(angle->GetDirection(), rot_positiv);
    ExpectOnly(203);
    Click(frame->RB_Negativ);
    EXPECT_EQ(angle->GetDirection(), rot_negativ);
    ExpectOnly(203);

    TModalDialogDriver driver;
    // The answer has to be ready beforehand, because a modal dialog holds up the call that opens
    // it.
    AnswerMacroDialog(driver, u"$WDS:WINDDIR$"_s);
    Enter(frame->Edt_Formula);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, u"Parameter: "_s + angle->UserClassName());
    EXPECT_EQ(angle->Formula(), u"$WDS:WINDDIR$"_s);
    EXPECT_TRUE(TreeHasFocus());
    ExpectOnly(203);
    AnswerMacroDialog(driver, std::nullopt);
    ClickButtonOf(frame->Edt_Formula);
    // The second record proves that the button did open the dialog. Without it, an unchanged
    // formula could also mean that nothing happened.
    EXPECT_EQ(driver.Records().size(), 2);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(angle->Formula(), u"$WDS:WINDDIR$"_s);
    ExpectNone();
}

TEST_F(ChartTemplateFramesTest, CircleChartAngleHasNoNamePanel)
{
    auto* rose = Make<TKClass_KDChartRose>();
    auto* circle = Make<TKClass_KDChartCircle>();
    auto* frame = Open<TKFRM_AngleParam>(rose->AngleParam());
    // The height has to be kept before frame is pointed at the circle's frame. The rose serves as
    // the measure, so no pixel height is fixed here.
    const int named = frame->height();
    frame = Open<TKFRM_AngleParam>(circle->AngleParam());
    EXPECT_TRUE(frame->PNName->isHidden());
    EXPECT_EQ(frame->height(), named - frame->PNName->height()) << "the frame shrinks by the panel";
}

} // namespace
} // namespace ChartTemplateFrames_test
