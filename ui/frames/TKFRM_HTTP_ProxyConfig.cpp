#include "ui/frames/TKFRM_HTTP_ProxyConfig.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_FrameModelAccess.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <cmath>

namespace TKFRM_HTTP_ProxyConfig_impl {
namespace {

constexpr quint16 kMsgUseProxy = 1711;
constexpr quint16 kMsgServer = 1716;
constexpr quint16 kMsgPort = 5952;
constexpr quint16 kMsgUserName = 3001;
constexpr quint16 kMsgPassword = 2503;
constexpr int kEditLeft = 110;

TKolvexLabel* MakeLabel(QWidget* parent, const char* name, quint16 caption, int top)
{
    auto* label = new TKolvexLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->SetCaption(MessageText(caption) + u':');
    label->move(8, top + 3);
    return label;
}

TKolvexEdit* MakeEdit(QWidget* parent, const char* name, int top)
{
    auto* edit = new TKolvexEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(kEditLeft, top, 220, 21);
    return edit;
}

} // namespace
} // namespace TKFRM_HTTP_ProxyConfig_impl

TKFRM_HTTP_ProxyConfig::TKFRM_HTTP_ProxyConfig(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_HTTP_ProxyConfig_impl;
    SetDesignSize(340, 142);
    CBUseProxy = new TKolvexCheckBox(FramePanel());
    CBUseProxy->setObjectName(QStringLiteral("CBUseProxy"));
    CBUseProxy->SetCaption(MessageText(kMsgUseProxy));
    CBUseProxy->setGeometry(8, 8, 320, 21);
    SetPropertyTag(CBUseProxy, PropUseProxy);
    LBServer = MakeLabel(FramePanel(), "LBServer", kMsgServer, 34);
    EDServer = MakeEdit(FramePanel(), "EDServer", 34);
    SetPropertyTag(EDServer, PropServer);
    LBPort = MakeLabel(FramePanel(), "LBPort", kMsgPort, 60);
    EDPort = new TKolvexSpinEdit(FramePanel());
    EDPort->setObjectName(QStringLiteral("EDPort"));
    EDPort->SetMinValue(1);
    EDPort->SetMaxValue(65000);
    EDPort->setGeometry(kEditLeft, 60, 90, 21);
    SetPropertyTag(EDPort, PropPort);
    LBUserID = MakeLabel(FramePanel(), "LBUserID", kMsgUserName, 86);
    EDUserID = MakeEdit(FramePanel(), "EDUserID", 86);
    SetPropertyTag(EDUserID, PropUserName);
    LBPassword = MakeLabel(FramePanel(), "LBPassword", kMsgPassword, 112);
    EDPassword = MakeEdit(FramePanel(), "EDPassword", 112);
    EDPassword->SetPasswordChar(u'*');
    // "*" for every character, whatever the style's own mask character.
    EDPassword->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    SetPropertyTag(EDPassword, PropPassword);
    // The model checks the settings when the selection leaves the frame.
    SetAutoClassValid(true);

    connect(CBUseProxy, &QCheckBox::toggled, this, [this](bool checked) {
        if (FInSetup || !FPropKolvex)
            return;
        FPropKolvex->SetPVBoolean(PropUseProxy, checked);
        UpdateState();
    });
    connect(EDServer, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup && FPropKolvex)
            FPropKolvex->SetPVString(PropServer, EDServer->Text().trimmed());
    });
    connect(EDUserID, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup && FPropKolvex)
            FPropKolvex->SetPVString(PropUserName, EDUserID->Text().trimmed());
    });
    connect(EDPort, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup && FPropKolvex)
            FPropKolvex->SetPVWord16(PropPort, quint16(std::lround(EDPort->CheckedValue())));
    });
    connect(EDPassword, &QLineEdit::textChanged, this, [this] {
        if (FInSetup || !FPropKolvex)
            return;
        // As typed: a password may begin or end with blanks.
        if (auto* access = dynamic_cast<IKolvexDecodedProxyPassword*>(FPropKolvex))
            access->SetDecodedProxyPassword(EDPassword->text());
    });
}

void TKFRM_HTTP_ProxyConfig::SetupEdits()
{
    TKFrameSetup setup(this);
    if (!FPropKolvex)
        return;
    CBUseProxy->setChecked(FPropKolvex->GetPVBoolean(PropUseProxy));
    EDServer->SetText(FPropKolvex->GetPVString(PropServer));
    EDPort->SetIntValue(FPropKolvex->GetPVWord16(PropPort));
    EDUserID->SetText(FPropKolvex->GetPVString(PropUserName));
    auto* access = dynamic_cast<IKolvexDecodedProxyPassword*>(FPropKolvex);
    EDPassword->SetText(access ? access->GetDecodedProxyPassword() : QString());
    UpdateState();
}

void TKFRM_HTTP_ProxyConfig::SetFrameEditMode(bool EditMode)
{
    TK3PropertyFrame::SetFrameEditMode(EditMode);
    if (EditMode)
        UpdateState();
}

void TKFRM_HTTP_ProxyConfig::UpdateState()
{
    const bool use = CBUseProxy->isChecked();
    for (QWidget* control : {static_cast<QWidget*>(EDServer), static_cast<QWidget*>(EDPort),
                             static_cast<QWidget*>(EDUserID), static_cast<QWidget*>(EDPassword)})
        control->setEnabled(use);
}
