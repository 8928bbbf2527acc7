#pragma once

#include "core/model/TK_Kolvex.h"

// The key under which the editor frame of a post-processing analysis entry is registered; it
// has no properties and is never stored.
class TKFrame_PendraO_AnalysePostProcessing : public TK_Kolvex {
    TK_DECLARE_CLASS(TKFrame_PendraO_AnalysePostProcessing, TK_Kolvex)
protected:
    TKFrame_PendraO_AnalysePostProcessing() = default;
};
