/*
 * Edits one stored text in two ways, plain in a memo or formatted in a sub-frame, with AsRTF of
 * the text parameters deciding which one is shown. Edits to the text and its wrapping go through
 * Edit with TextCode(). The two mode switches instead convert the text, change the parameters
 * directly and report once through AfterModeSwitch. Controls changed by the code itself are set
 * under TKFrameSetup, so that their signals are not taken for user input.
 */
#include "graphics/window/frames/FRM_RTFSimpleText.h"

#include "core/messages/KolvexDialogTypes.h"
#include "core/messages/MessageText.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/frames/KolvexFrameUnits.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_TextOut.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_BasicRTF.h"

#include <QtCore/QCoreApplication>

namespace FRM_RTFSimpleText_impl {
namespace {

constexpr quint16 kMsgSimple = 3696;
constexpr quint16 kMsgFormatted = 3697;
constexpr quint16 kMsgWordWrap = 3055;
constexpr quint16 kMsgBreakBy = 3126;
constexpr quint16 kMsgQuickSetting = 3623;
constexpr quint16 kMsgLoseFormatting = 3698;
constexpr quint16 kMsgConfirmation = 1732;
constexpr quint16 kChangeMarkChanged = 293;

// Climbs from the object's parent upwards and returns the nearest ancestor of type T. The object
// itself is not considered; a null object or no match gives null.
template <class T>
T* Above(const TK_Kolvex* object)
{
    for (TK_Kolvex* parent = object ? object->ParentKolvex : nullptr; parent; parent = parent->ParentKolvex) {
        if (auto* found = dynamic_cast<T*>(parent))
            return found;
    }
    return nullptr;
}

} // namespace
} // namespace FRM_RTFSimpleText_impl

QString TKFRM_RTFSimpleText::StoredText(const QString& MemoText)
{
    QString text = MemoText;
    // Has to come before the last replacement, or a CR LF pair would end up as two carriage
    // returns and add an empty line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    qsizetype end = text.size();
    // Trims the end of the whole text, not of each line: "Ab ", a line break, "c " and two more
    // line breaks are stored as "Ab ", a carriage return and "c". A text of nothing but blanks
    // becomes empty.
    while (end > 0 && (text[end - 1].isSpace()))
        --end;
    text.truncate(end);
    text.replace(u'\n', u'\r');
    return text;
}

QString TKFRM_RTFSimpleText::MemoText(const QString& StoredText)
{
    QString text = StoredText;
    // Pairs are joined first for the same reason as in StoredText: replacing the carriage return
    // alone would turn one break into two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

TKFRM_RTFSimpleText::TKFRM_RTFSimpleText(QWidget* owner)
    : TKFRM_RTFSimpleText(owner, true)
{
}

TKFRM_RTFSimpleText::TKFRM_RTFSimpleText(QWidget* owner, bool WithRTF)
    : TKElementPropertyFrame(owner)
    , FWithRTF(WithRTF)
{
    using namespace FRM_RTFSimpleText_impl;
    QWidget* panel = FramePanel();
    RBSimple = MakeFrameRadioButton(panel, "RBSimple", MessageText(kMsgSimple), 8, 8, 150);
    RBFormatted = MakeFrameRadioButton(panel, "RBFormatted", MessageText(kMsgFormatted), 160, 8, 150);
    MakeFrameButtonGroup(this, {RBSimple, RBFormatted});

    PNPlain = new TKolvexPanel(panel);
    PNPlain->setObjectName(QStringLiteral("PNPlain"));
    PNPlain->setGeometry(0, 32, 320, 120);
    TextMemo = new TKolvexMemo(PNPlain);
    TextMemo->setObjectName(QStringLiteral("TextMemo"));
    TextMemo->setGeometry(8, 0, 304, 116);
    PNRTF = new TKolvexPanel(panel);
    PNRTF->setObjectName(QStringLiteral("PNRTF"));
    PNRTF->setGeometry(0, 32, 320, 180);
    // Made even when WithRTF is false, because FillEdits hands it the property object in either
    // case; hiding PNRTF then hides it too.
    SubFrameRTF = static_cast<TKFRM_BasicRTF*>(
        MakeSubPropertyFrameOf(FrameClassOf<TKFRM_BasicRTF>(), PNRTF, this, QStringLiteral("SubFrameRTF"), 0, 0));
    SubFrameRTF->SetAlignClient(true);
    SubFrameRTF->setGeometry(0, 0, PNRTF->width(), PNRTF->height());

    PNWordBreak = new TKolvexPanel(panel);
    PNWordBreak->setObjectName(QStringLiteral("PNWordBreak"));
    PNWordBreak->setGeometry(0, 214, 320, 50);
    CBWordBreak = MakeFrameCheckBox(PNWordBreak, "CBWordBreak", MessageText(kMsgWordWrap), 8, 2, 300);
    LBBreakBy = MakeFrameLabel(PNWordBreak, "LBBreakBy", MessageText(kMsgBreakBy) + u':', 8, 27);
    EdBreakBy = new TKolvexSpinEdit(PNWordBreak);
    EdBreakBy->setObjectName(QStringLiteral("EdBreakBy"));
    EdBreakBy->setGeometry(220, 24, 50, 21);
    EdBreakBy->SetMinValue(1);
    EdBreakBy->SetMaxValue(50);
    LBBreakByUnit = MakeFrameLabel(PNWordBreak, "LBBreakByUnit", QStringLiteral("cm"), 276, 27);
    CBAllowQV = MakeFrameCheckBox(panel, "CBAllowQV", MessageText(kMsgQuickSetting), 8, 268, 300);
    SetPropertyTag(TextMemo, TKClass_TextParams::PropText);
    SetPropertyTag(CBWordBreak, TKClass_TextParams::PropWordBreak);
    SetPropertyTag(EdBreakBy, TKClass_TextParams::PropWordBreakBy);
    SetPropertyTag(CBAllowQV, TKClass_TextParams::PropAllowQuickConfig);
    // Both buttons carry the same tag, as together they edit a single property.
    SetPropertyTag(RBSimple, TKClass_TextParams::PropAsRTF);
    SetPropertyTag(RBFormatted, TKClass_TextParams::PropAsRTF);
    SetDesignSize(320, 292);
    if (!WithRTF) {
        RBSimple->hide();
        RBFormatted->hide();
        PNRTF->hide();
    }

    connect(TextMemo, &QPlainTextEdit::textChanged, this, &TKFRM_RTFSimpleText::TextChange);
    connect(CBWordBreak, &QAbstractButton::toggled, this, &TKFRM_RTFSimpleText::WordBreakClick);
    connect(EdBreakBy, &QLineEdit::textChanged, this, &TKFRM_RTFSimpleText::BreakByChange);
    connect(CBAllowQV, &QAbstractButton::toggled, this, [this](bool checked) {
        Edit<TKClass_TextParams>(kChangeMarkChanged, [&](TKClass_TextParams& p) { p.SetAllowQuickConfig(checked); });
    });
    // A switch toggles both buttons, one on and one off. Acting just on the one that becomes
    // checked runs a single handler per switch.
    connect(RBSimple, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked)
            SimpleClick();
    });
    connect(RBFormatted, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked)
            FormattedClick();
    });
}

TKClass_TextParams* TKFRM_RTFSimpleText::Params() const
{
    return PropertyObjectAs<TKClass_TextParams>();
}

// The frame's property object is the text parameters, so the drawn element has to be looked for
// above it. Null when there is none, which the callers test for.
TK_Kolvex* TKFRM_RTFSimpleText::TextElement() const
{
    return FRM_RTFSimpleText_impl::Above<TKClass_GraphicElementar>(FPropKolvex);
}

void TKFRM_RTFSimpleText::FillEdits()
{
    const TKClass_TextParams* params = Params();
    // Passed on before the null test, so the sub-frame follows this frame even when there are no
    // parameters to show.
    SubFrameRTF->SetPropertyClassObject(FPropKolvex, FParentFrameHandler);
    if (!params)
        return;
    const bool formatted = FWithRTF && params->AsRTF();
    (formatted ? RBFormatted : RBSimple)->setChecked(true);
    if (formatted)
        SubFrameRTF->SetupEdits();
    else
        TextMemo->setPlainText(MemoText(params->Text()));
    CBWordBreak->setChecked(params->WordBreak());
    EdBreakBy->SetIntValue(kFrameUnitBreakWidthCM.ShownWhole(params->WordBreakBy()));
    CBAllowQV->setChecked(params->AllowQuickConfig());
    ShowMode(formatted);
    UpdateBreakEnabling();
}

qint32 TKFRM_RTFSimpleText::ContentBottom() const
{
    return CBAllowQV->y() + CBAllowQV->height();
}

// Fills the controls with sample values and needs no text parameters.
void TKFRM_RTFSimpleText::FillHelpValues()
{
    RBSimple->setChecked(true);
    TextMemo->setPlainText(MessageText(1008));
    CBWordBreak->setChecked(false);
    EdBreakBy->SetIntValue(5);
    ShowMode(false);
    UpdateBreakEnabling();
}

void TKFRM_RTFSimpleText::ShowMode(bool Formatted)
{
    // The panels exclude each other, and the wrap controls belong to the plain mode alone. PNRTF
    // stays hidden in a frame built without formatted text.
    PNRTF->setVisible(FWithRTF && Formatted);
    PNPlain->setVisible(!Formatted);
    PNWordBreak->setVisible(!Formatted);
}

void TKFRM_RTFSimpleText::UpdateBreakEnabling()
{
    const bool on = CBWordBreak->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{LBBreakBy, EdBreakBy, LBBreakByUnit})
        control->setEnabled(on);
}

// Keeps the wrap flag and the element's gsb_ScaleH style in step. Code in this frame that changes
// word wrap should come through here, or the two would disagree.
void TKFRM_RTFSimpleText::SetWordBreak(TKClass_TextParams& params, bool on)
{
    params.SetWordBreak(on);
    if (auto* element = dynamic_cast<TKClass_GraphicElementar*>(TextElement())) {
        if (on)
            element->AddStyle(TKClass_GraphicBasic::gsb_ScaleH);
        else
            element->RemoveStyle(TKClass_GraphicBasic::gsb_ScaleH);
    }
}

void TKFRM_RTFSimpleText::RefreshNames()
{
    if (TK_Kolvex* element = TextElement())
        element->TreeViewUI_RefreshNodeName();
}

void TKFRM_RTFSimpleText::TextChange()
{
    using namespace FRM_RTFSimpleText_impl;
    if (Edit<TKClass_TextParams>(TextCode(),
                                 [&](TKClass_TextParams& p) { p.SetText(StoredText(TextMemo->toPlainText())); })) {
        // Pending events are handled here, so other handlers may run before the names are
        // refreshed; RefreshNames therefore looks the element up afresh.
        QCoreApplication::processEvents();
        RefreshNames();
    }
}

void TKFRM_RTFSimpleText::WordBreakClick()
{
    using namespace FRM_RTFSimpleText_impl;
    Edit<TKClass_TextParams>(TextCode(), [&](TKClass_TextParams& p) {
        SetWordBreak(p, CBWordBreak->isChecked());
        // FillEdits and FormattedClick set the box under the setup guard and call
        // UpdateBreakEnabling themselves instead of relying on this handler.
        UpdateBreakEnabling();
    });
}

void TKFRM_RTFSimpleText::BreakByChange()
{
    using namespace FRM_RTFSimpleText_impl;
    // While the field holds no usable number, such as halfway through typing, the stored width
    // stays as it was.
    const std::optional<double> value = TypedValue(EdBreakBy);
    if (!value)
        return;
    // The field is in centimetres and the stored value in 1/10 mm, so a typed 5 is stored as 500.
    Edit<TKClass_TextParams>(TextCode(),
                             [&](TKClass_TextParams& p) { p.SetWordBreakBy(qint32(kFrameUnitBreakWidthCM.Stored(*value))); });
}

void TKFRM_RTFSimpleText::SimpleClick()
{
    using namespace FRM_RTFSimpleText_impl;
    TKClass_TextParams* params = Params();
    // Goes on just for a real change from formatted to plain, not when the frame is being filled
    // or the text is plain already.
    if (FInSetup || !params || !params->AsRTF())
        return;
    const TModalResult answer = MsgBoxResAsk(kMsgLoseFormatting, kMsgConfirmation, TMsgDlgButtons{mbYes, mbNo}, mbNo,
                                             mtConfirmation);
    if (answer != mrYes) {
        {
            // The radio button has already flipped when the question is asked, so a refusal has to
            // flip it back. AsRTF is still true at this point, and the guard keeps the flip from
            // counting as a click.
            TKFrameSetup setup(this);
            RBFormatted->setChecked(true);
        }
        SubFrameRTF->LMDRE->setFocus(Qt::OtherFocusReason);
        return;
    }
    params->SetAsRTF(false);
    // Taken from the editor and not from the parameters, whose text is still the formatted
    // content.
    const QString plain = SubFrameRTF->LMDRE->toPlainText();
    {
        // setPlainText emits textChanged; the guard keeps TextChange from reporting an edit of its
        // own. The text is stored explicitly below, trimmed, while the memo keeps showing it
        // untrimmed.
        TKFrameSetup setup(this);
        TextMemo->setPlainText(plain);
    }
    params->SetText(StoredText(plain));
    ShowMode(false);
    AfterModeSwitch();
}

void TKFRM_RTFSimpleText::FormattedClick()
{
    TKClass_TextParams* params = Params();
    if (FInSetup || !params || params->AsRTF())
        return;
    params->SetAsRTF(true);
    // The order matters: the plain text is loaded into the editor first, and then the editor's
    // formatted content replaces it in the parameters. Storing first would lose the plain text.
    SubFrameRTF->SetContentFromFrame(MemoText(params->Text()), TextElement());
    params->SetText(SubFrameRTF->GetContentFromDialog());
    SetWordBreak(*params, true);
    {
        // The parameters already hold the new wrap flag and text, so the controls just catch up
        // with them under the guard.
        TKFrameSetup setup(this);
        CBWordBreak->setChecked(true);
        SubFrameRTF->SetupEdits();
    }
    UpdateBreakEnabling();
    ShowMode(true);
    AfterModeSwitch();
}

void TKFRM_RTFSimpleText::AfterModeSwitch()
{
    using namespace FRM_RTFSimpleText_impl;
    // The font node of the drawn text reads "Options" or "Font" by the text kind.
    if (auto* textOut = Above<TKClass_TextOut>(FPropKolvex)) {
        if (TKClass_Font* font = textOut->Font())
            font->TreeViewUI_RefreshNodeName();
    }
    // The mode switches bypass Edit, so the change is reported here, once and after the parameters
    // are complete.
    PropertyChange(TextCode());
}
