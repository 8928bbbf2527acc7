#pragma once

#include "queries/frames/FRM_KQSingleQuery.h"

// A frame query of a graphic element. The name is only changed through the text dialog (on
// entering the edit or pressing its button): the names of all frame queries of the element are
// made unique, and the graphic's elements follow every query whose name changed.
class TKFRM_KQSingleQueryGraphicFrame : public TKQSingleQueryFrame {
    TK_DECLARE_FRAME(TKFRM_KQSingleQueryGraphicFrame, TKQSingleQueryFrame)
public:
    explicit TKFRM_KQSingleQueryGraphicFrame(QWidget* owner);

    // The text dialog for the name; true when a new name was stored.
    bool EditName();
};
