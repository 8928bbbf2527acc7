#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKFRM_BasicLineHorz;
class TKFRM_SimpleRaster;
class TKFRM_SimpleSignColors;
class TKolvexLabel;

// The fill and outline of a symbol or small shape (TKClass_SignOutLine): the bitmap pattern
// ("SubFrameSign") and its colours ("SubFrameColors") of the fill, and below "Outline" the
// outline's line ("SubFrameLine"). The sub-frames report their own codes.
class TKFRM_SymbolSignOutLine : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SymbolSignOutLine, TKElementPropertyFrame)
public:
    explicit TKFRM_SymbolSignOutLine(QWidget* owner);

    TKFRM_SimpleRaster* SubFrameSign = nullptr;
    TKFRM_SimpleSignColors* SubFrameColors = nullptr;
    TKolvexLabel* LBOutline = nullptr;
    TKFRM_BasicLineHorz* SubFrameLine = nullptr;
};
