#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexSpinEdit;

// The HTTP proxy settings: use proxy, server, port, user name and password. The password is
// shown as "*" and passes only through the model's password accessors
// (IKolvexDecodedProxyPassword), exactly as typed: the model keeps it in the secret store.
// Server, port, user and password are disabled, keeping their values, while no proxy is used.
class TKFRM_HTTP_ProxyConfig : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_HTTP_ProxyConfig, TK3PropertyFrame)
public:
    static constexpr quint8 PropUseProxy = 1;
    static constexpr quint8 PropServer = 2;
    static constexpr quint8 PropPort = 3;
    static constexpr quint8 PropUserName = 4;
    static constexpr quint8 PropPassword = 5;

    explicit TKFRM_HTTP_ProxyConfig(QWidget* owner);

    void SetupEdits() override;
    // Edit mode keeps the inputs that follow the use-proxy box in step with it.
    void SetFrameEditMode(bool EditMode) override;

    TKolvexCheckBox* CBUseProxy = nullptr;
    TKolvexLabel* LBServer = nullptr;
    TKolvexLabel* LBPort = nullptr;
    TKolvexLabel* LBUserID = nullptr;
    TKolvexLabel* LBPassword = nullptr;
    TKolvexEdit* EDServer = nullptr;
    TKolvexEdit* EDUserID = nullptr;
    TKolvexEdit* EDPassword = nullptr;
    TKolvexSpinEdit* EDPort = nullptr;

private:
    void UpdateState();
};
