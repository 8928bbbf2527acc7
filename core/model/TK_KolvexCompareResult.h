#pragma once

#include "core/model/TK_Kolvex.h"

// The container that receives one result tree of a class comparison (Compare_CompareClasses).
// Class id 1169.
class TKClass_KolvexCompareResult : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KolvexCompareResult, TK_Kolvex)
protected:
    TKClass_KolvexCompareResult() = default;
};

// The filter of the comparison view.
enum TClassCompareDisplay { ccmpstd_All, ccmpstd_AllDiffs, ccmpstd_Diffs, ccmpstd_New };
