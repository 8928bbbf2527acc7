/*
 * Edits a column title through two alternative editors, a plain memo and a rich-text sub-frame, of
 * which ShowKind makes one visible. The bound node is only the way in: ColumnParams steps to its
 * parent, and titles are read from and written to that object. SetPropertyClassObject hands the
 * same parent to the sub-frame, and FillEdits loads both editors. User changes come back through
 * KindClick and MemoChange.
 */
#include "graphics/charts/frames/FRM_ReportColHeaderText.h"

#include "core/messages/MessageText.h"
#include "graphics/document/TK_ReportColParams.h"
#include "graphics/window/frames/FRM_RTFSimpleText.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_BasicRTF.h"

#include <QtWidgets/QAbstractButton>

namespace FRM_ReportColHeaderText_impl {
namespace {

constexpr quint16 kChangeRecalc = 202;
constexpr quint16 kMsgSimple = 3696;
constexpr quint16 kMsgFormatted = 3697;

} // namespace
} // namespace FRM_ReportColHeaderText_impl

TKFRM_ReportColHeaderText::TKFRM_ReportColHeaderText(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_ReportColHeaderText_impl;
    QWidget* panel = FramePanel();
    RBSimple = MakeFrameRadioButton(panel, "RBSimple", MessageText(kMsgSimple), 8, 8, 150);
    RBRTF = MakeFrameRadioButton(panel, "RBRTF", MessageText(kMsgFormatted), 160, 8, 150);
    MakeFrameButtonGroup(this, {RBSimple, RBRTF});
    pan_Simple = new TKolvexPanel(panel);
    pan_Simple->setObjectName(QStringLiteral("pan_Simple"));
    pan_Simple->setGeometry(0, 32, 320, 180);
    TextMemo = new TKolvexMemo(pan_Simple);
    TextMemo->setObjectName(QStringLiteral("TextMemo"));
    TextMemo->setGeometry(8, 0, 304, 176);
    pan_RTF = new TKolvexPanel(panel);
    pan_RTF->setObjectName(QStringLiteral("pan_RTF"));
    // This is the same rectangle as pan_Simple, so the panels overlap and ShowKind has to hide one
    // whenever it shows the other.
    pan_RTF->setGeometry(0, 32, 320, 180);
    // The cast has no run-time check and relies on the frame class requested here; change both
    // together.
    SubFrameRTF = static_cast<TKFRM_BasicRTF*>(
        MakeSubPropertyFrameOf(FrameClassOf<TKFRM_BasicRTF>(), pan_RTF, this, QStringLiteral("SubFrameRTF"), 0, 0));
    SubFrameRTF->SetAlignClient(true);
    SubFrameRTF->setGeometry(0, 0, pan_RTF->width(), pan_RTF->height());
    // Both buttons carry the same tag because they are the false and true sides of one Boolean
    // property.
    SetPropertyTag(RBSimple, TKClass_ReportColParams::PropUseRTFColumnTitle);
    SetPropertyTag(RBRTF, TKClass_ReportColParams::PropUseRTFColumnTitle);
    SetPropertyTag(TextMemo, TKClass_ReportColParams::PropColumnTitle);
    // Only the button going on reports its kind; the one going off at the same time is ignored, so
    // KindClick runs once per change.
    connect(RBSimple, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            KindClick(false);
    });
    connect(RBRTF, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            KindClick(true);
    });
    connect(TextMemo, &QPlainTextEdit::textChanged, this, &TKFRM_ReportColHeaderText::MemoChange);
    SetDesignSize(320, 216);
}

// Looks the parent up afresh on each call. The result is null without a bound node, without a
// parent or with a parent of another class, so callers have to test it.
TKClass_ReportColParams* TKFRM_ReportColHeaderText::ColumnParams() const
{
    const TK_Kolvex* node = GetPropertyClassObject();
    return node ? dynamic_cast<TKClass_ReportColParams*>(node->ParentKolvex) : nullptr;
}

void TKFRM_ReportColHeaderText::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    // The base call comes first because ColumnParams starts from the bound node; before it, the
    // lookup would still start from the previous one.
    TKElementPropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The rich-text frame edits the formatted title of the column parameters.
    SubFrameRTF->SetPropertyClassObject(ColumnParams(), AParentFrameHandler);
}

void TKFRM_ReportColHeaderText::FillEdits()
{
    const TKClass_ReportColParams* column = ColumnParams();
    if (!column) {
        RBSimple->setEnabled(false);
        RBRTF->setEnabled(false);
        pan_Simple->hide();
        pan_RTF->hide();
        return;
    }
    // Undoes the disabling above, since the frame may be bound to a node with column parameters
    // after one without.
    RBSimple->setEnabled(true);
    RBRTF->setEnabled(true);
    TextMemo->setPlainText(TKFRM_RTFSimpleText::MemoText(column->ColumnTitle()));
    SubFrameRTF->SetupEdits();
    const bool formatted = column->UseRTFColumnTitle();
    (formatted ? RBRTF : RBSimple)->setChecked(true);
    // Called explicitly because the toggled signal cannot be relied on here: it is not sent when
    // the button was already checked, and KindClick returns before ShowKind while FInSetup is set.
    ShowKind(formatted);
}

void TKFRM_ReportColHeaderText::FillHelpValues()
{
    RBSimple->setChecked(true);
    TextMemo->setPlainText(MessageText(3593));
    ShowKind(false);
}

void TKFRM_ReportColHeaderText::ShowKind(bool Formatted)
{
    pan_RTF->setVisible(Formatted);
    pan_Simple->setVisible(!Formatted);
}

void TKFRM_ReportColHeaderText::KindClick(bool Formatted)
{
    using namespace FRM_ReportColHeaderText_impl;
    TKClass_ReportColParams* column = ColumnParams();
    // Filling the controls sends the same signals as the user does. The FInSetup test keeps values
    // that were just loaded from being written back and reported as changes.
    if (FInSetup || !column)
        return;
    column->SetUseRTFColumnTitle(Formatted);
    ShowKind(Formatted);
    column->ResetTitleTranslation();
    // Reported last, so that whoever handles the change finds the new kind with the old
    // translation already dropped.
    PropertyChange(kChangeRecalc);
}

void TKFRM_ReportColHeaderText::MemoChange()
{
    using namespace FRM_ReportColHeaderText_impl;
    TKClass_ReportColParams* column = ColumnParams();
    if (FInSetup || !column)
        return;
    // Runs on each change of the memo text, so typing stores and reports step by step. StoredText
    // is the counterpart of the MemoText call in FillEdits; the two conversions have to stay in
    // line.
    column->SetColumnTitle(TKFRM_RTFSimpleText::StoredText(TextMemo->toPlainText()));
    column->ResetTitleTranslation();
    PropertyChange(kChangeRecalc);
}
