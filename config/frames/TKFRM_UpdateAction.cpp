#include "config/frames/TKFRM_UpdateAction.h"

#include "config/TK_Updates.h"
#include "config/frames/KolvexConfigFrameControls.h"
#include "core/messages/MessageText.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

namespace TKFRM_UpdateAction_impl {
namespace {

constexpr quint16 kMsgNameEnglish = 9206;
constexpr quint16 kMsgNameGerman = 9205;
constexpr quint16 kMsgFileName = 6464;
constexpr quint16 kMsgOverwrite = 5652;
constexpr quint16 kChangeName = 208;
// The overwrite modes in item order (the item index is the stored mode).
constexpr quint16 kModeMessages[] = {5656, 7950, 5658, 5657};

} // namespace
} // namespace TKFRM_UpdateAction_impl

TKFRM_UpdateAction::TKFRM_UpdateAction(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_UpdateAction_impl;
    using Action = TKClass_UpdateAction;
    SetDesignSize(420, 124);
    QWidget* panel = FramePanel();
    lbl_NameEnglish = MakeFrameLabel(panel, "lbl_NameEnglish", MessageText(kMsgNameEnglish), 8, 11);
    tbx_NameEnglish = MakeFrameEdit(panel, "tbx_NameEnglish", 160, 8, 250);
    lbl_NameGerman = MakeFrameLabel(panel, "lbl_NameGerman", MessageText(kMsgNameGerman), 8, 39);
    tbx_NameGerman = MakeFrameEdit(panel, "tbx_NameGerman", 160, 36, 250);
    lbl_FileName = MakeFrameLabel(panel, "lbl_FileName", MessageText(kMsgFileName), 8, 67);
    tbx_FileName = MakeFrameEdit(panel, "tbx_FileName", 160, 64, 250);
    lbl_UpdateMode = MakeFrameLabel(panel, "lbl_UpdateMode", MessageText(kMsgOverwrite), 8, 95);
    ddl_Overwrite = new TKolvexCBDropDownList(panel);
    ddl_Overwrite->setObjectName(QStringLiteral("ddl_Overwrite"));
    ddl_Overwrite->setGeometry(160, 92, 250, 21);
    for (quint16 message : kModeMessages)
        ddl_Overwrite->addItem(MessageText(message));
    SetPropertyTag(tbx_NameEnglish, Action::PropNameEnglish);
    SetPropertyTag(tbx_NameGerman, Action::PropNameGerman);
    SetPropertyTag(tbx_FileName, Action::PropFileName);
    SetPropertyTag(ddl_Overwrite, Action::PropUpdatemode);
    connect(tbx_NameEnglish, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (auto* action = PropertyObjectAs<TKClass_UpdateAction>(); action && !InSetup())
            action->SetPVString(TKClass_UpdateAction::PropNameEnglish, text);
    });
    connect(tbx_NameGerman, &QLineEdit::textChanged, this, [this](const QString& text) {
        auto* action = PropertyObjectAs<TKClass_UpdateAction>();
        if (InSetup() || !action)
            return;
        action->SetPVString(TKClass_UpdateAction::PropNameGerman, text);
        RefreshClassName();
        PropertyChange(TKFRM_UpdateAction_impl::kChangeName);
    });
    connect(tbx_FileName, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (auto* action = PropertyObjectAs<TKClass_UpdateAction>(); action && !InSetup())
            action->SetFileName(text);
    });
    connect(ddl_Overwrite, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (auto* action = PropertyObjectAs<TKClass_UpdateAction>(); action && !InSetup() && index >= 0)
            action->SetUpdatemode(static_cast<quint8>(index));
    });
}

void TKFRM_UpdateAction::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* action = PropertyObjectAs<TKClass_UpdateAction>();
    if (!action)
        return;
    tbx_NameEnglish->SetText(action->NameEnglish());
    tbx_NameGerman->SetText(action->NameGerman());
    tbx_FileName->SetText(action->FileName());
    const int mode = action->Updatemode();
    ddl_Overwrite->setCurrentIndex(mode < ddl_Overwrite->count() ? mode : -1);
}
