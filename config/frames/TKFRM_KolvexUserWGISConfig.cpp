#include "config/frames/TKFRM_KolvexUserWGISConfig.h"

#include "config/TK_KolvexUsers.h"
#include "config/frames/KolvexConfigFrameControls.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/util/TextUtils.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtCore/QEvent>

namespace TKFRM_KolvexUserWGISConfig_impl {
namespace {

constexpr quint16 kMsgPassword = 2503;
constexpr quint16 kMsgConfiguration = 3219;
constexpr quint16 kMsgError = 2787;

} // namespace
} // namespace TKFRM_KolvexUserWGISConfig_impl

TKFRM_KolvexUserWGISConfig::TKFRM_KolvexUserWGISConfig(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_KolvexUserWGISConfig_impl;
    SetDesignSize(420, 200);
    QWidget* panel = FramePanel();
    LBPassword = MakeFrameLabel(panel, "LBPassword", ConfigFrameLabelText(kMsgPassword), 8, 8);
    EDPassword = MakeFrameEdit(panel, "EDPassword", 8, 26, 400);
    EDPassword->SetPasswordChar(u'*');
    EDPassword->installEventFilter(this);
    LBParams = MakeFrameLabel(panel, "LBParams", ConfigFrameLabelText(kMsgConfiguration), 8, 54);
    EDParams = MakeConfigFrameMemo(panel, "EDParams", 8, 72, 400, 120);
    SetPropertyTag(EDPassword, TKClass_KolvexUserWGISConfig::PropWGISPassword);
    SetPropertyTag(EDParams, TKClass_KolvexUserWGISConfig::ObjWGISParams);
    connect(EDPassword, &QLineEdit::textChanged, this, &TKFRM_KolvexUserWGISConfig::PasswordChanged);
    connect(EDParams, &QPlainTextEdit::textChanged, this, &TKFRM_KolvexUserWGISConfig::ParamsChanged);
}

QString TKFRM_KolvexUserWGISConfig::StoredPasswordPlaceholder()
{
    return QStringLiteral("********");
}

void TKFRM_KolvexUserWGISConfig::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* config = PropertyObjectAs<TKClass_KolvexUserWGISConfig>();
    if (!config)
        return;
    // Only whether a password is stored decides what the edit shows; the password stays in the
    // store.
    EDPassword->SetText(config->OwnedSecretName().isEmpty() ? QString() : StoredPasswordPlaceholder());
    EDParams->setPlainText(config->WGISParams() ? config->WGISParams()->Text() : QString());
}

bool TKFRM_KolvexUserWGISConfig::eventFilter(QObject* watched, QEvent* event)
{
    // Entering the edit selects the placeholder, so that typing replaces it.
    if (watched == EDPassword && event->type() == QEvent::FocusIn && EDPassword->Text() == StoredPasswordPlaceholder())
        EDPassword->selectAll();
    return TK3PropertyFrame::eventFilter(watched, event);
}

void TKFRM_KolvexUserWGISConfig::PasswordChanged(const QString& text)
{
    using namespace TKFRM_KolvexUserWGISConfig_impl;
    auto* config = PropertyObjectAs<TKClass_KolvexUserWGISConfig>();
    if (InSetup() || !config)
        return;
    if (text == StoredPasswordPlaceholder() && !config->OwnedSecretName().isEmpty())
        return;
    try {
        config->SetDecodedWGISPassword(TrimText(text));
    } catch (const EKolvexError& error) {
        MsgBoxPosOK(error.Message(), MessageText(kMsgError), mtError, GetCenterPos());
    }
}

void TKFRM_KolvexUserWGISConfig::ParamsChanged()
{
    auto* config = PropertyObjectAs<TKClass_KolvexUserWGISConfig>();
    if (InSetup() || !config || !config->WGISParams())
        return;
    config->WGISParams()->SetText(TrimText(EDParams->toPlainText()));
}
