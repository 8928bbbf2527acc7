#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexCheckBox;

// Whether a picture is created from its URL (ident 1); reports 203.
class TKFRM_PictureCreateFromURL : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_PictureCreateFromURL, TK3PropertyFrame)
public:
    static constexpr quint8 PropCreateFromURL = 1;

    explicit TKFRM_PictureCreateFromURL(QWidget* owner);
    void SetupEdits() override;

    TKolvexCheckBox* CBCreate = nullptr;
};
