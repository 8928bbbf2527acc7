#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexEdit;
class TKolvexLabel;
class TKolvexSpinEdit;

// The editor of one build (TKClass_BuildUpdate): version, build number (change code 208) and
// build time, shown also as date and time in the user's format.
class TKFRM_BuildUpdate : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_BuildUpdate, TK3PropertyFrame)
public:
    explicit TKFRM_BuildUpdate(QWidget* owner);

    void SetupEdits() override;

    TKolvexEdit* VersionEdit() const { return tbx_Version; }
    TKolvexEdit* BuildNrEdit() const { return tbx_BuildNr; }
    TKolvexSpinEdit* TimeEdit() const { return tbx_time; }
    TKolvexLabel* TimeFormatLabel() const { return lbl_TimeFormat; }

private:
    void ShowTime();

    TKolvexLabel* lbl_Version = nullptr;
    TKolvexLabel* lbl_BuildNr = nullptr;
    TKolvexLabel* lbl_Time = nullptr;
    TKolvexLabel* lbl_Hint = nullptr;
    TKolvexLabel* lbl_TimeFormat = nullptr;
    TKolvexEdit* tbx_Version = nullptr;
    TKolvexEdit* tbx_BuildNr = nullptr;
    TKolvexSpinEdit* tbx_time = nullptr;
};
