#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKolvexCheckBox;

// The filter sections in the column (TKClass_LogFilters): shown or not, 201.
class TKFRM_LogFilters : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_LogFilters, TKLogPropertyFrame)
public:
    explicit TKFRM_LogFilters(QWidget* owner);

    TKolvexCheckBox* CBDrawFilters = nullptr;

protected:
    void FillEdits() override;
};
