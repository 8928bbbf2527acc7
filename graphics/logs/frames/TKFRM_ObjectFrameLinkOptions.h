#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexCheckBox;
class TKolvexLabel;

// Which object-manager nodes may bind an object frame (TKClass_ObjectFrameLinkOptions): a whole
// database, a project. Each box posts 293.
class TKFRM_ObjectFrameLinkOptions : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ObjectFrameLinkOptions, TK3PropertyFrame)
public:
    explicit TKFRM_ObjectFrameLinkOptions(QWidget* owner);
    void SetupEdits() override;

    TKolvexLabel* LBAllow = nullptr;
    TKolvexCheckBox* CBDatabase = nullptr;
    TKolvexCheckBox* CBProject = nullptr;
};
