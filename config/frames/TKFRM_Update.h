#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexLabel;
class TKolvexSpinEdit;

// The editor of the builds of one major version (TKClass_Update): the major version number
// (change code 208).
class TKFRM_Update : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_Update, TK3PropertyFrame)
public:
    explicit TKFRM_Update(QWidget* owner);

    void SetupEdits() override;

    TKolvexSpinEdit* VersionEdit() const { return tbx_Version; }

private:
    TKolvexLabel* lbl_Version = nullptr;
    TKolvexSpinEdit* tbx_Version = nullptr;
};
