#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;

// The editor of one program user (TKClass_KolvexUser): name, database login and account name.
// Each of the three is kept unique among the users of the register, ignoring case: a text that
// another user has already is refused with message 1036 and the previous one comes back. The
// check runs when the edit is left.
class TKFRM_KolvexUser : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KolvexUser, TK3PropertyFrame)
public:
    explicit TKFRM_KolvexUser(QWidget* owner);

    void SetupEdits() override;

    TKolvexEdit* NameEdit() const { return EDName; }
    TKolvexEdit* DBLoginEdit() const { return EDDBLogin; }
    TKolvexEdit* SysLoginEdit() const { return EDSysLogin; }

private:
    void EditLeft(TKolvexEdit* edit, quint8 ident, bool allowEmpty);

    TKolvexLabel* LBName = nullptr;
    TKolvexLabel* LBDBLogin = nullptr;
    TKolvexLabel* LBSysLogin = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexEdit* EDDBLogin = nullptr;
    TKolvexEdit* EDSysLogin = nullptr;
};
