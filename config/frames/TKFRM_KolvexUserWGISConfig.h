#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;

// The web-portal settings of a user (TKClass_KolvexUserWGISConfig): the portal password and the
// portal parameters. The password edit never holds the stored password: it shows a fixed
// placeholder while one is stored, whatever is typed instead replaces the password (kept in the
// secret store by the model), and an emptied edit removes it.
class TKFRM_KolvexUserWGISConfig : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KolvexUserWGISConfig, TK3PropertyFrame)
public:
    explicit TKFRM_KolvexUserWGISConfig(QWidget* owner);

    void SetupEdits() override;

    // The text the password edit shows while a password is stored.
    static QString StoredPasswordPlaceholder();

    TKolvexEdit* PasswordEdit() const { return EDPassword; }
    TKolvexMemo* ParamsMemo() const { return EDParams; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PasswordChanged(const QString& text);
    void ParamsChanged();

    TKolvexLabel* LBPassword = nullptr;
    TKolvexLabel* LBParams = nullptr;
    TKolvexEdit* EDPassword = nullptr;
    TKolvexMemo* EDParams = nullptr;
};
