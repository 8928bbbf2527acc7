/*
 * Edits the text shown for one well table: whether it is drawn, which macro produces it and how it
 * is aligned. The model holds a single macro string for both text types, so choosing the default
 * type overwrites it with the element's default, while choosing the user type keeps it as a
 * starting point. The memo's textChanged signal is the one path by which typed text and the macro
 * dialog's result reach the model. KolvexMacroMemo converts in both directions, since the memo's
 * text and the stored text differ in form.
 */
#include "graphics/logs/frames/TKFRM_WellTableText.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/logs/TK_DrawWell.h"
#include "projects/SV_GraphicPics.h"
#include "graphics/logs/TK_Well.h"
#include "graphics/logs/frames/KolvexMacroMemo.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

#include <QtWidgets/QAbstractButton>

namespace TKFRM_WellTableText_impl {
namespace {

constexpr quint16 kChangePicture = 203;
constexpr quint16 kMsgTextMacro = 1941;
constexpr quint8 kFilterTable = 8;

} // namespace
} // namespace TKFRM_WellTableText_impl

TKFRM_WellTableText::TKFRM_WellTableText(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    using namespace TKFRM_WellTableText_impl;
    CBDrawText = MakeFrameCheckBox(FramePanel(), "CBDrawText", GetResMessageColon(1129), 8, 8, 300);
    GBArt = new TKolvexGroupBox(FramePanel());
    GBArt->setObjectName(QStringLiteral("GBArt"));
    GBArt->setTitle(MessageText(1071));
    GBArt->setGeometry(8, 32, 300, 48);
    RBDefault = MakeFrameRadioButton(GBArt, "RBDefault", MessageText(3238), 8, 20, 130);
    RBUser = MakeFrameRadioButton(GBArt, "RBUser", MessageText(1163), 150, 20, 130);
    // Makes the two buttons exclusive, so checking one unchecks the other.
    MakeFrameButtonGroup(this, {RBDefault, RBUser});
    TextMemo = new TKolvexMemo(FramePanel());
    TextMemo->setObjectName(QStringLiteral("TextMemo"));
    TextMemo->setGeometry(8, 86, 300, 80);
    BTCreate = new TKolvexButton(FramePanel());
    BTCreate->setObjectName(QStringLiteral("BTCreate"));
    BTCreate->setText(MessageText(3138) + QStringLiteral("..."));
    BTCreate->setGeometry(208, 170, 100, 23);
    GBAlign = new TKolvexGroupBox(FramePanel());
    GBAlign->setObjectName(QStringLiteral("GBAlign"));
    GBAlign->setTitle(MessageText(1138));
    GBAlign->setGeometry(8, 198, 300, 48);
    RBAAuto = MakeFrameRadioButton(GBAlign, "RBAAuto", MessageText(1139), 8, 20, 90);
    RBAMitte = MakeFrameRadioButton(GBAlign, "RBAMitte", MessageText(1141), 104, 20, 90);
    RBARand = MakeFrameRadioButton(GBAlign, "RBARand", MessageText(1140), 200, 20, 90);
    MakeFrameButtonGroup(this, {RBAAuto, RBAMitte, RBARand});
    SetPropertyTag(CBDrawText, TKClass_WellTableText::PropDrawText);
    // Both buttons carry the same property tag because together they show one value; the three
    // alignment buttons below do likewise.
    SetPropertyTag(RBDefault, TKClass_WellTableText::PropTextType);
    SetPropertyTag(RBUser, TKClass_WellTableText::PropTextType);
    SetPropertyTag(TextMemo, TKClass_WellTableText::PropTextMacro);
    SetPropertyTag(RBAAuto, TKClass_WellTableText::PropTickAlign);
    SetPropertyTag(RBAMitte, TKClass_WellTableText::PropTickAlign);
    SetPropertyTag(RBARand, TKClass_WellTableText::PropTickAlign);
    connect(CBDrawText, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_WellTableText>(kChangePicture, [&](TKClass_WellTableText& text) { text.SetDrawText(on); });
    });
    connect(RBDefault, &QAbstractButton::toggled, this, [this](bool on) {
        // A switch makes both buttons emit toggled, one with false and one with true. Reacting to
        // true alone handles each switch once.
        if (on)
            TypeClick(false);
    });
    connect(RBUser, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            TypeClick(true);
    });
    connect(TextMemo, &QPlainTextEdit::textChanged, this, &TKFRM_WellTableText::MemoChange);
    connect(BTCreate, &QAbstractButton::clicked, this, &TKFRM_WellTableText::CreateClick);
    connect(RBAAuto, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            AlignClick(0);
    });
    connect(RBAMitte, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            AlignClick(1);
    });
    connect(RBARand, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            AlignClick(2);
    });
    SetDesignSize(320, 254);
}

void TKFRM_WellTableText::FillEdits()
{
    using namespace TKFRM_WellTableText_impl;
    const auto* text = PropertyObjectAs<TKClass_WellTableText>();
    if (!text)
        return;
    CBDrawText->setChecked(text->DrawText());
    const bool user = text->TextType() == wtmt_user;
    (user ? RBUser : RBDefault)->setChecked(true);
    TextMemo->setPlainText(KolvexMacroMemo::MemoText(text->TextMacro()));
    // Only 1 and 2 have buttons of their own; 0 and any other value show as automatic.
    const quint8 align = text->TickAlign();
    (align == 1 ? RBAMitte : align == 2 ? RBARand : RBAAuto)->setChecked(true);
    // Table type 8 has no choice of alignment. Its stored value is still shown, but the group and
    // its buttons are greyed.
    const bool alignable = text->TabType() != kFilterTable;
    GBAlign->setEnabled(alignable);
    RBAAuto->setEnabled(alignable);
    RBAMitte->setEnabled(alignable);
    RBARand->setEnabled(alignable);
    // Memo and button are set from the stored type here, because TypeClick, which otherwise does
    // it, returns early during setup.
    UpdateEnabled(user);
}

void TKFRM_WellTableText::FillHelpValues()
{
    CBDrawText->setChecked(true);
    RBDefault->setChecked(true);
    TextMemo->setPlainText(QStringLiteral("$MACRO$"));
    RBAAuto->setChecked(true);
    UpdateEnabled(false);
}

void TKFRM_WellTableText::UpdateEnabled(bool User)
{
    TextMemo->setEnabled(User);
    BTCreate->setEnabled(User);
}

void TKFRM_WellTableText::TypeClick(bool User)
{
    using namespace TKFRM_WellTableText_impl;
    auto* text = PropertyObjectAs<TKClass_WellTableText>();
    // Tested here and not left to Edit, as this method goes on to change the macro, the memo and
    // the enabled state.
    if (FInSetup || !text)
        return;
    text->SetTextType(User ? wtmt_user : wtmt_default);
    if (!User) {
        // The element's default macro for this table; empty without a well element or object.
        if (auto* well = dynamic_cast<TKClass_DrawWell*>(GraphicElement()))
            well->SetDefaultTextMacro(*text);
        else
            text->SetTextMacro(QString());
        // Keeps the refreshed memo text from being handled as typing, which would store the macro
        // a second time and post another change. The guard ends with this block, before the single
        // PropertyChange below.
        TKFrameSetup setup(this);
        TextMemo->setPlainText(KolvexMacroMemo::MemoText(text->TextMacro()));
    }
    UpdateEnabled(User);
    PropertyChange(kChangePicture);
}

void TKFRM_WellTableText::MemoChange()
{
    using namespace TKFRM_WellTableText_impl;
    Edit<TKClass_WellTableText>(kChangePicture, [&](TKClass_WellTableText& text) {
        text.SetTextMacro(KolvexMacroMemo::StoredText(TextMemo->toPlainText()));
    });
}

void TKFRM_WellTableText::CreateClick()
{
    using namespace TKFRM_WellTableText_impl;
    if (FInSetup || !PropertyObjectAs<TKClass_WellTableText>())
        return;
    // The dialog works on a local copy, so cancelling it leaves memo and model untouched.
    QString macro = KolvexMacroMemo::StoredText(TextMemo->toPlainText());
    if (EditMakroDialog(FPropKolvex, TKClass_WellTableText::PropTextMacro, MessageText(kMsgTextMacro), GetCenterPos(),
                        macro, tedmt_makro))
        TextMemo->setPlainText(KolvexMacroMemo::MemoText(macro));
}

void TKFRM_WellTableText::AlignClick(quint8 Align)
{
    using namespace TKFRM_WellTableText_impl;
    // Align is 0 for automatic, 1 for RBAMitte and 2 for RBARand, the same coding that FillEdits
    // reads back.
    Edit<TKClass_WellTableText>(kChangePicture, [&](TKClass_WellTableText& text) { text.SetTickAlign(Align); });
}
