/*
 * Switches a label macro between the default and the user's own text, and keeps the memo, the
 * macro object and the enabled state of the controls in step. A type choice goes through
 * TypeClick, which also replaces the stored text when the default is chosen. Text typed in the
 * memo is stored by its textChanged slot, and CreateClick relies on that slot too, since it only
 * puts the dialog's result into the memo. Text passes through StoredText on its way to the object
 * and through MemoText on its way to the memo.
 */
#include "graphics/logs/frames/TKFRM_SampleTextMacro.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/logs/TK_DrawSamples.h"
#include "graphics/logs/frames/KolvexMacroMemo.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

#include <QtWidgets/QAbstractButton>

namespace TKFRM_SampleTextMacro_impl {
namespace {

constexpr quint16 kChangePicture = 203;
constexpr quint16 kMsgTextMacro = 1941;
constexpr quint16 kMsgDataFields = 1143;

} // namespace
} // namespace TKFRM_SampleTextMacro_impl

TKFRM_SampleTextMacro::TKFRM_SampleTextMacro(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    using namespace TKFRM_SampleTextMacro_impl;
    GBArt = new TKolvexGroupBox(FramePanel());
    GBArt->setObjectName(QStringLiteral("GBArt"));
    GBArt->setTitle(MessageText(1071));
    GBArt->setGeometry(8, 8, 300, 48);
    RBDefault = MakeFrameRadioButton(GBArt, "RBDefault", MessageText(3238), 8, 20, 130);
    RBUser = MakeFrameRadioButton(GBArt, "RBUser", MessageText(1163), 150, 20, 130);
    MakeFrameButtonGroup(this, {RBDefault, RBUser});
    TextMemo = new TKolvexMemo(FramePanel());
    TextMemo->setObjectName(QStringLiteral("TextMemo"));
    TextMemo->setGeometry(8, 62, 300, 80);
    BTCreate = new TKolvexButton(FramePanel());
    BTCreate->setObjectName(QStringLiteral("BTCreate"));
    BTCreate->setText(MessageText(3138) + QStringLiteral("..."));
    BTCreate->setGeometry(208, 146, 100, 23);
    SetPropertyTag(RBDefault, TKClass_SampleTextMacro::PropTextType);
    SetPropertyTag(RBUser, TKClass_SampleTextMacro::PropTextType);
    SetPropertyTag(TextMemo, TKClass_SampleTextMacro::PropTextMacro);
    // One choice toggles both buttons; reacting only to the one switched on gives a single
    // TypeClick.
    connect(RBDefault, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            TypeClick(false);
    });
    connect(RBUser, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            TypeClick(true);
    });
    connect(TextMemo, &QPlainTextEdit::textChanged, this, [this] {
        Edit<TKClass_SampleTextMacro>(kChangePicture, [&](TKClass_SampleTextMacro& macro) {
            macro.SetTextMacro(KolvexMacroMemo::StoredText(TextMemo->toPlainText()));
        });
    });
    connect(BTCreate, &QAbstractButton::clicked, this, &TKFRM_SampleTextMacro::CreateClick);
    SetDesignSize(320, 176);
}

void TKFRM_SampleTextMacro::FillEdits()
{
    const auto* macro = PropertyObjectAs<TKClass_SampleTextMacro>();
    if (!macro)
        return;
    // Any type other than dstmt_user is shown as the default.
    const bool user = macro->TextType() == dstmt_user;
    (user ? RBUser : RBDefault)->setChecked(true);
    TextMemo->setPlainText(KolvexMacroMemo::MemoText(macro->TextMacro()));
    // Set here directly, because setChecked on a button that is already checked emits nothing and
    // TypeClick returns early during setup.
    UpdateEnabled(user);
}

void TKFRM_SampleTextMacro::FillHelpValues()
{
    RBDefault->setChecked(true);
    TextMemo->setPlainText(QStringLiteral("$INVZEND$"));
    UpdateEnabled(false);
}

void TKFRM_SampleTextMacro::UpdateEnabled(bool User)
{
    TextMemo->setEnabled(User);
    BTCreate->setEnabled(User);
}

void TKFRM_SampleTextMacro::TypeClick(bool User)
{
    using namespace TKFRM_SampleTextMacro_impl;
    auto* macro = PropertyObjectAs<TKClass_SampleTextMacro>();
    if (FInSetup || !macro)
        return;
    macro->SetTextType(User ? dstmt_user : dstmt_default);
    // Going back to the default overwrites the user's macro. Switching to RBUser afterwards
    // changes the type alone, so the user starts from the default text and not from the earlier
    // one.
    if (!User) {
        // The cast gives null for any other kind of graphic element, and the macro then becomes
        // empty.
        auto* samples = dynamic_cast<TKClass_DrawSamples*>(GraphicElement());
        macro->SetTextMacro(samples ? samples->GetDefaultTextMacro() : QString());
        // Marks the refill as setup and not as typing, up to the end of this block; the one code
        // for type and text follows below.
        TKFrameSetup setup(this);
        TextMemo->setPlainText(KolvexMacroMemo::MemoText(macro->TextMacro()));
    }
    UpdateEnabled(User);
    PropertyChange(kChangePicture);
}

void TKFRM_SampleTextMacro::CreateClick()
{
    using namespace TKFRM_SampleTextMacro_impl;
    if (FInSetup || !PropertyObjectAs<TKClass_SampleTextMacro>())
        return;
    // Goes into the dialog in stored form and comes back edited. When the dialog returns false,
    // the memo and with it the stored macro stay as they were.
    QString macro = KolvexMacroMemo::StoredText(TextMemo->toPlainText());
    if (EditMakroDialogCaption(FPropKolvex, 2, MessageText(kMsgTextMacro), GetCenterPos(), macro, tedmt_makro,
                               GetResMessageColon(kMsgDataFields)))
        TextMemo->setPlainText(KolvexMacroMemo::MemoText(macro));
}
