#pragma once

#include "core/model/TK_Kolvex.h"

// The frame key of a legend label typed as text: an element returns it from GetFrameClass, and
// the frame edits the element's string property 1.
class TKFrame_LegendMacroAsText : public TK_Kolvex {
    TK_DECLARE_CLASS(TKFrame_LegendMacroAsText, TK_Kolvex)
protected:
    TKFrame_LegendMacroAsText() = default;
};
