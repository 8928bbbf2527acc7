// The frame base of the element style frames and the unit conversions of their edits.
#include "graphics/document/frames/KolvexFrameUnits.h"
#include "graphics/document/frames/TKElementPropertyFrame.h"

#include "config/ClassIDRegistry.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_Axis.h"
#include "graphics/primitives/TK_Line.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace ElementPropertyFrame_test {
namespace {

TEST(KolvexFrameUnitsTest, ShownAndStoredValues)
{
    // Width and position are kept in hundredths (25 is 0.25, -50 is -0.5), tick length and angle
    // in tenths (455 is 45.5). Pixels are kept one lower than shown, so a stored 0 reads as 1.
    const struct {
        const char* Name;
        const TKFrameUnit& Unit;
        qint64 Stored;
        double Shown;
    } shown[] = {
        {"line width", kFrameUnitLineWidthMM, 10, 0.10},  {"line width", kFrameUnitLineWidthMM, 25, 0.25},
        {"pixels", kFrameUnitLinePixels, 0, 1},           {"pixels", kFrameUnitLinePixels, 4, 5},
        {"tick", kFrameUnitTickLength, 255, 25.5},        {"position", kFrameUnitPositionCM, 1234, 12.34},
        {"position", kFrameUnitPositionCM, -50, -0.5},    {"angle", kFrameUnitAngle, 455, 45.5},
    };
    for (const auto& row : shown) {
        SCOPED_TRACE(row.Name);
        EXPECT_DOUBLE_EQ(row.Unit.Shown(row.Stored), row.Shown);
    }
    // The whole value is cut and not rounded: 45.5 gives 45, and 359.9 stays 359 where rounding
    // would make it 360.
    EXPECT_EQ(kFrameUnitAngle.ShownWhole(455), 45);
    EXPECT_EQ(kFrameUnitAngle.ShownWhole(3599), 359);
    EXPECT_EQ(kFrameUnitBreakWidthCM.ShownWhole(550), 5);

    // Halves go to the even neighbour: 0.125 mm is 12.5 hundredths and becomes 12, 0.375 is 37.5
    // and becomes 38. For pixels the one is taken off before rounding: 2.5 becomes 1.5 and then 2,
    // while rounding first would end at 1.
    const struct {
        const char* Name;
        const TKFrameUnit& Unit;
        double Typed;
        // Results are held within the stored type's range. A width of 1000 would be 100000 and
        // stops at 0xFFFF, a tick of 30 would be 300 and stops at 255, and a width of -1 or 0
        // pixels ends at 0. Positions keep their sign.
        qint64 Stored;
    } stored[] = {
        {"line width", kFrameUnitLineWidthMM, 0.25, 25},
        {"line width, half to even down", kFrameUnitLineWidthMM, 0.125, 12},
        {"line width, half to even up", kFrameUnitLineWidthMM, 0.375, 38},
        {"line width, above the word", kFrameUnitLineWidthMM, 1000, 0xFFFF},
        {"line width, negative", kFrameUnitLineWidthMM, -1, 0},
        {"pixels", kFrameUnitLinePixels, 1, 0},
        {"pixels", kFrameUnitLinePixels, 2.5, 2},
        {"pixels, below one", kFrameUnitLinePixels, 0, 0},
        {"tick", kFrameUnitTickLength, 25.5, 255},
        {"tick, above the byte", kFrameUnitTickLength, 30, 255},
        {"tick, half to even", kFrameUnitTickLength, 0.25, 2},
        {"position", kFrameUnitPositionCM, 12.5, 1250},
        {"position", kFrameUnitPositionCM, -3.14, -314},
        {"angle", kFrameUnitAngle, 45, 450},
        {"angle", kFrameUnitAngle, 45.05, 450},
    };
    for (const auto& row : stored) {
        SCOPED_TRACE(row.Name);
        // Several rows share a name, so the typed value is added to tell them apart.
        EXPECT_EQ(row.Unit.Stored(row.Typed), row.Stored) << row.Typed;
    }
}

void RegisterBaseTestClasses()
{
    RegisterStreamClasses();
    RegisterGraphicsPrimitivesClasses();
}

// A line frame of the test: its pixel width through Edit (201), help value 3.
class TKFRM_BaseLineSample : public TKElementPropertyFrame {
    TK_DECLARE_FRAME(TKFRM_BaseLineSample, TKElementPropertyFrame)
public:
    explicit TKFRM_BaseLineSample(QWidget* owner)
        : TKElementPropertyFrame(owner)
    {
        SetDesignSize(300, 30);
        EDWidth = new TKolvexSpinEdit(FramePanel());
        // Both limits lie within the quint8 to which the handler below casts.
        EDWidth->SetMinValue(0);
        EDWidth->SetMaxValue(50);
        // This signal also fires when filling sets the value, so the write goes through Edit,
        // which must neither store nor report during setup. Text that yields no number gives an
        // empty optional and nothing is written.
        connect(EDWidth, &QLineEdit::textChanged, this, [this] {
            if (const std::optional<double> value = TypedValue(EDWidth))
                Edit<TKClass_Line>(201, [&](TKClass_Line& line) { line.SetWidth(quint8(*value)); });
        });
    }
    TKolvexSpinEdit* EDWidth = nullptr;
    // Counts the runs of FillEdits, which lets a test see whether a hidden sub-frame was filled.
    int Filled = 0;

protected:
    void FillEdits() override
    {
        // Counted before the object is looked at, so a frame bound to an object that is no line
        // also reaches 1 although it shows nothing of it.
        ++Filled;
        // The flag can be seen set only from in here; once filling is over it is cleared again.
        EXPECT_TRUE(InSetup());
        if (const auto* line = PropertyObjectAs<TKClass_Line>())
            EDWidth->SetIntValue(line->Width());
    }
    // Needs no bound object. The value differs from the outer frame's 7, so a test can tell which
    // frame supplied it.
    void FillHelpValues() override { EDWidth->SetIntValue(3); }
};

// A tick-line frame of the test: the length through Edit (202), a line sub-frame on the tick
// line's line and a second one bound to the tick line itself (which is no line: it writes
// nothing).
class TKFRM_BaseSample : public TKElementPropertyFrame {
    TK_DECLARE_FRAME(TKFRM_BaseSample, TKElementPropertyFrame)
public:
    explicit TKFRM_BaseSample(QWidget* owner)
        : TKElementPropertyFrame(owner)
    {
        SetDesignSize(320, 40);
        EDLength = new TKolvexSpinEdit(FramePanel());
        EDLength->SetMinValue(0);
        EDLength->SetMaxValue(100);
        connect(EDLength, &QLineEdit::textChanged, this, [this] {
            if (const std::optional<double> value = TypedValue(EDLength))
                Edit<TKClass_TickLine>(202, [&](TKClass_TickLine& tick) { tick.SetTickLength(quint8(*value)); });
        });
        // The cast holds because the frame class asked for is the one cast to. The function at the
        // end turns the outer frame's object into the sub-frame's: a tick line yields its line,
        // and an object of another class yields null.
        LineFrame = static_cast<TKFRM_BaseLineSample*>(
            AddSubFrame(FrameClassOf<TKFRM_BaseLineSample>(), QStringLiteral("SubFrameLine"), 0, 40,
                        [](TK_Kolvex* object) -> TK_Kolvex* {
                            auto* tick = dynamic_cast<TKClass_TickLine*>(object);
                            return tick ? tick->Line() : nullptr;
                        }));
        // Without such a function the sub-frame is bound to the same object as the outer frame.
        SameFrame = static_cast<TKFRM_BaseLineSample*>(
            AddSubFrame(FrameClassOf<TKFRM_BaseLineSample>(), QStringLiteral("SubFrameSame"), 0, 70));
        // A name that belongs to no frame class yields null and adds no sub-frame, so this pointer
        // must be checked before use.
        Missing = AddSubFrameByName(QStringLiteral("TKFRM_NoSuchFrame"), QStringLiteral("SubFrameMissing"), 0, 100);
    }
    TKolvexSpinEdit* EDLength = nullptr;
    TKFRM_BaseLineSample* LineFrame = nullptr;
    TKFRM_BaseLineSample* SameFrame = nullptr;
    TK3PropertyFrame* Missing = nullptr;
    using TKElementPropertyFrame::ShowSubFrame;

protected:
    // Fills this frame's own edit only; the sub-frames are filled through their own FillEdits.
    void FillEdits() override
    {
        if (const auto* tick = PropertyObjectAs<TKClass_TickLine>())
            EDLength->SetIntValue(tick->TickLength());
    }
    void FillHelpValues() override { EDLength->SetIntValue(7); }
};

class ElementPropertyFrameTest : public GraphicsFramesFixture {
protected:
    ElementPropertyFrameTest() : GraphicsFramesFixture(&RegisterBaseTestClasses) {}
    void TearDown() override
    {
        // Deleted ahead of the base teardown, as the frame was given the base's box and handler.
        // The test that opens no frame deletes null here, which does nothing.
        delete Frame;
        GraphicsFramesFixture::TearDown();
    }
    TKFRM_BaseSample* Open(TK_Kolvex* object)
    {
        // The pointer is simply overwritten, so a test opens one frame at most.
        Frame = new TKFRM_BaseSample(Box);
        Frame->show();
        Frame->SetPropertyClassObject(object, Handler.get());
        Frame->SetupEdits();
        return Frame;
    }
    TKFRM_BaseSample* Frame = nullptr;
};

TEST_F(ElementPropertyFrameTest, FillsUnderTheSetupFlagAndWritesWithOneCode)
{
    auto* tick = ObjectAs<TKClass_TickLine>(Keep(TK_Kolvex::CreateRoot<TKClass_TickLine>()));
    // Set before the frame opens, so the texts checked below can only have come from the object.
    tick->SetTickLength(12);
    tick->Line()->SetWidth(4);
    auto* frame = Open(tick);
    EXPECT_FALSE(frame->InSetup()) << "the flag is cleared after filling";
    EXPECT_EQ(frame->EDLength->text(), QStringLiteral("12"));
    EXPECT_EQ(frame->LineFrame->EDWidth->text(), QStringLiteral("4"));
    EXPECT_EQ(frame->LineFrame->Filled, 1);
    EXPECT_EQ(frame->SameFrame->Filled, 1);
    // Filling runs through the same change handlers as typing. The values must come out as they
    // went in.
    EXPECT_EQ(tick->TickLength(), 12);
    EXPECT_EQ(tick->Line()->Width(), 4);
    EXPECT_TRUE(TakeCodes().isEmpty()) << "filling writes and reports nothing";

    // Sub-frames: named, placed, bound to the child object or the frame's own.
    EXPECT_EQ(frame->Missing, nullptr) << "a frame class no library has is left out";
    ASSERT_EQ(frame->SubFrames().size(), 2u);
    EXPECT_EQ(frame->LineFrame->objectName(), QStringLiteral("SubFrameLine"));
    EXPECT_EQ(frame->LineFrame->y(), 40);
    // The first sub-frame holds the child object its function picked, the second the tick line
    // itself.
    EXPECT_EQ(frame->LineFrame->GetPropertyClassObject(), tick->Line());
    EXPECT_EQ(frame->SameFrame->GetPropertyClassObject(), tick);
    // Sub-frames get the outer frame's handler, so their codes land in the same list.
    EXPECT_EQ(frame->LineFrame->ParentFrameHandler(), Handler.get());

    GraphicsFramesFixture::TypeInto(frame->EDLength, QStringLiteral("30"));
    EXPECT_EQ(tick->TickLength(), 30);
    // Two digits can mean two text changes, so the number of codes is left open, as long as each
    // is 202.
    QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes, QList<qintptr>(codes.size(), 202));
    GraphicsFramesFixture::TypeInto(frame->LineFrame->EDWidth, QStringLiteral("9"));
    EXPECT_EQ(tick->Line()->Width(), 9);
    // With a single digit the count is exact.
    EXPECT_EQ(TakeCodes(), QList<qintptr>{201});
    // Bound to an object of another class, the edit writes and reports nothing.
    GraphicsFramesFixture::TypeInto(frame->SameFrame->EDWidth, QStringLiteral("5"));
    // The sub-frame asks Edit for a TKClass_Line but holds the tick line, so nothing is changed,
    // not even the line inside that tick line.
    EXPECT_EQ(tick->Line()->Width(), 9);
    EXPECT_TRUE(TakeCodes().isEmpty());
}

TEST_F(ElementPropertyFrameTest, HiddenSubFramesAreNeitherBoundNorFilled)
{
    auto* tick = ObjectAs<TKClass_TickLine>(Keep(TK_Kolvex::CreateRoot<TKClass_TickLine>()));
    auto* frame = Open(tick);
    frame->ShowSubFrame(frame->LineFrame, false);
    // Hiding takes the object away at once, without waiting for the next binding.
    EXPECT_EQ(frame->LineFrame->GetPropertyClassObject(), nullptr);
    // Binding and filling the outer frame once more must pass the hidden sub-frame by.
    frame->SetPropertyClassObject(tick, Handler.get());
    frame->SetupEdits();
    EXPECT_EQ(frame->LineFrame->GetPropertyClassObject(), nullptr);
    EXPECT_EQ(frame->LineFrame->Filled, 1) << "filled once, before it was hidden";
    frame->ShowSubFrame(frame->LineFrame, true);
    // Showing it is enough to bind it again, to the line its function picks from the outer frame's
    // current object.
    EXPECT_EQ(frame->LineFrame->GetPropertyClassObject(), tick->Line());
}

TEST_F(ElementPropertyFrameTest, HelpModeFillsSamplesEverywhere)
{
    Frame = new TKFRM_BaseSample(Box);
    // Neither an object nor a handler has been set. The call goes to the outer frame only, and the
    // sub-frame has to follow by itself.
    Frame->SetHelpCtrlClassMode(1);
    EXPECT_EQ(Frame->EDLength->text(), QStringLiteral("7"));
    EXPECT_EQ(Frame->LineFrame->EDWidth->text(), QStringLiteral("3"));
    EXPECT_FALSE(Frame->InSetup());
    EXPECT_TRUE(TakeCodes().isEmpty());
}

TEST_F(ElementPropertyFrameTest, AncestorsByClassName)
{
    TKOwned<TK_Kolvex> axis = TK_Kolvex::CreateRoot<TKClass_Axis>();
    // The tick belongs to the axis and its line to the tick, so the checks below climb one level
    // and then two. The axis has to stay alive for as long as these pointers are used.
    const TKClass_TickLine* tick = ObjectAs<TKClass_Axis>(axis.get())->GetMainTick();
    EXPECT_TRUE(TKElementPropertyFrame::InsideClassNamed(tick, "TKClass_Axis"));
    EXPECT_TRUE(TKElementPropertyFrame::InsideClassNamed(tick->Line(), "TKClass_Axis"));
    EXPECT_FALSE(TKElementPropertyFrame::InsideClassNamed(tick, "TKClass_TickLine")) << "ancestors only";
    EXPECT_FALSE(TKElementPropertyFrame::InsideClassNamed(tick, "TKClass_Font"));
    // An unknown class name is answered with false and not treated as an error, and so is a null
    // object below.
    EXPECT_FALSE(TKElementPropertyFrame::InsideClassNamed(tick, "TKClass_NoSuchClass"));
    EXPECT_FALSE(TKElementPropertyFrame::InsideClassNamed(nullptr, "TKClass_Axis"));
}

} // namespace
} // namespace ElementPropertyFrame_test
