/*
 * Edits a text frame object through two line sub-frames and four margin fields, stacked in one
 * column. SetPropertyClassObject hands the frame's two line objects to the sub-frames and settles
 * which parts are visible, and SetupEdits then loads the values. Edits flow the other way through
 * the textChanged handlers, which write a margin straight into the object and report the change.
 * FInSetup separates the two directions, so that loading a value is not taken for an edit.
 */
#include "queries/frames/TKFRM_TextFrame.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_TextOut.h"
#include "queries/frames/QueriesFramesControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/KolvexFrameRegistration.h"

namespace TKFRM_TextFrame_impl {
namespace {

constexpr quint16 kChangeFrame = 201;
constexpr int kGap = 10;

TKolvexSpin* makeMarginEdit(QWidget* parent, const char* name, int left, int top)
{
    // One decimal in the field matches the stored unit, so a shown margin is a whole number of
    // tenths of a millimetre. The upper limit of 1000 mm becomes 10000 tenths, well inside a
    // 16-bit word.
    auto* edit = new TKolvexSpin(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetValueType(vtFloat);
    edit->SetDecimal(1);
    edit->SetMinValue(0);
    edit->SetMaxValue(1000);
    edit->SetIncrement(0.5);
    edit->setGeometry(left, top, 70, 21);
    return edit;
}

} // namespace
} // namespace TKFRM_TextFrame_impl

TKFRM_TextFrame::TKFRM_TextFrame(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_TextFrame_impl;
    SetDesignSize(360, 200);
    LBTextLine = MakeFrameLabel(FramePanel(), "LBTextLine", FrameCaptionWithColon(3060), 8, 8);
    LBTextBorder = MakeFrameLabel(FramePanel(), "LBTextBorder", FrameCaptionWithColon(1030), 8, 8);
    if (TK3PropertyFrameClass lineFrame = FindFrameClassByName(QStringLiteral("TKFRM_BasicLineHorz"))) {
        SubFrameTextLine = MakeSubPropertyFrameOf(lineFrame, FramePanel(), this, QStringLiteral("SubFrameTextLine"), 0, 0);
        SubFrameTextBorder =
            MakeSubPropertyFrameOf(lineFrame, FramePanel(), this, QStringLiteral("SubFrameTextBorder"), 0, 0);
    }

    MarginPanel = new TKolvexPanel(FramePanel());
    MarginPanel->setObjectName(QStringLiteral("MarginPanel"));
    MarginPanel->resize(360, 84);
    LBMargins = MakeFrameLabel(MarginPanel, "LBMargins", MessageText(2735) + QStringLiteral(" (mm):"), 8, 4);
    const struct {
        const char* Label;
        const char* Edit;
        quint16 Caption;
        int Left;
        int Top;
        quint8 Ident;
        TKolvexSpin** Target;
    } edits[] = {
        {"LBTop", "EDTop", 1020, 8, 26, TKClass_TextFrame::PropTopMargin, &EDTop},
        {"LBBottom", "EDBottom", 1021, 180, 26, TKClass_TextFrame::PropBottomMargin, &EDBottom},
        {"LBLeft", "EDLeft", 1017, 8, 53, TKClass_TextFrame::PropLeftMargin, &EDLeft},
        {"LBRight", "EDRight", 1019, 180, 53, TKClass_TextFrame::PropRightMargin, &EDRight},
    };
    // One handler serves the four fields. It captures the edit pointer and the property ident by
    // value, because the table and the loop variable are gone when it runs.
    for (const auto& e : edits) {
        MakeFrameLabel(MarginPanel, e.Label, FrameCaptionWithColon(e.Caption), e.Left, e.Top + 4);
        TKolvexSpin* edit = makeMarginEdit(MarginPanel, e.Edit, e.Left + 80, e.Top);
        *e.Target = edit;
        const quint8 ident = e.Ident;
        SetPropertyTag(edit, ident);
        connect(edit, &QLineEdit::textChanged, this, [this, edit, ident] {
            auto* frame = PropertyObjectAs<TKClass_TextFrame>();
            if (FInSetup || !frame)
                return;
            // Rounding comes before the narrowing, since a decimal value times ten may land just
            // beside the whole number: 2.5 mm is stored as 25. The clamp keeps the result within 0
            // to 65535, so the cast to quint16 cannot wrap.
            const qint64 tenths = RoundHalfEven(edit->Value() * 10);
            frame->SetPVWord16(ident, quint16(qBound<qint64>(0, tenths, qint64(65535))));
            PropertyChange(kChangeFrame);
        });
    }
    Arrange(true);
}

// Works from top to bottom, with each position taken from the bottom end of the part above after
// that part was moved, so the order of the steps matters. If the border caption ends at 24 and
// there is no sub-frame, the margin panel starts at 24 + 2 + 10 = 36 and the frame is 36 + 84 =
// 120 high.
void TKFRM_TextFrame::Arrange(bool WithTextLine)
{
    using namespace TKFRM_TextFrame_impl;
    LBTextLine->setVisible(WithTextLine);
    if (SubFrameTextLine)
        SubFrameTextLine->setVisible(WithTextLine);
    int top = 8;
    if (WithTextLine) {
        LBTextLine->move(8, top);
        top = LBTextLine->BottomEnd() + 2;
        if (SubFrameTextLine) {
            SubFrameTextLine->move(0, top);
            top = SubFrameTextLine->BottomEnd();
        }
        top += kGap;
    }
    LBTextBorder->move(8, top);
    top = LBTextBorder->BottomEnd() + 2;
    if (SubFrameTextBorder) {
        SubFrameTextBorder->move(0, top);
        top = SubFrameTextBorder->BottomEnd();
    }
    top += kGap;
    MarginPanel->move(0, top);
    const int height = MarginPanel->y() + MarginPanel->height();
    FramePanel()->resize(FramePanel()->width(), height);
    resize(width(), height);
}

// The sub-frames get a null object when the property is not a text frame, so they do not keep
// lines of the previous one. The text is looked up as a parent of the frame object; with no text
// or no text parameters the intermediate lines stay visible.
void TKFRM_TextFrame::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const auto* frame = dynamic_cast<const TKClass_TextFrame*>(AProperty);
    if (SubFrameTextLine)
        SubFrameTextLine->SetPropertyClassObject(frame ? frame->TextLine() : nullptr, AParentFrameHandler);
    if (SubFrameTextBorder)
        SubFrameTextBorder->SetPropertyClassObject(frame ? frame->TextBorder() : nullptr, AParentFrameHandler);
    const auto* text =
        frame ? static_cast<const TKClass_TextOut*>(frame->GetParentClass(TK_KolvexClass::Of<TKClass_TextOut>())) : nullptr;
    const bool rtf = text && text->TextParams() && text->TextParams()->AsRTF();
    Arrange(!rtf);
}

void TKFRM_TextFrame::SetupEdits()
{
    // Must stand before the first SetValue, whose textChanged signal would otherwise reach the
    // handlers and store the value being loaded.
    TKFrameSetup setup(this);
    const auto* frame = PropertyObjectAs<TKClass_TextFrame>();
    if (!frame)
        return;
    if (SubFrameTextLine)
        SubFrameTextLine->SetupEdits();
    if (SubFrameTextBorder)
        SubFrameTextBorder->SetupEdits();
    // Dividing by 10.0 keeps the fraction: 25 tenths show as 2.5, where an integer division would
    // give 2.
    EDTop->SetValue(frame->TopMargin() / 10.0);
    EDBottom->SetValue(frame->BottomMargin() / 10.0);
    EDLeft->SetValue(frame->LeftMargin() / 10.0);
    EDRight->SetValue(frame->RightMargin() / 10.0);
}

void TKFRM_TextFrame::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample margins of 2 mm are set under the same guard as loaded values, so they are not
    // written to an object.
    TKFrameSetup setup(this);
    for (TKolvexSpin* edit : {EDTop, EDBottom, EDLeft, EDRight})
        edit->SetValue(2);
}
