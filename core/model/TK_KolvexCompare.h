#pragma once

#include "core/model/TK_ClassDescriptor.h"

class TK_Kolvex;

// What a class comparison found for one object (values 0 to 8).
enum TClassCompareState {
    ccmpst_Unknown,
    ccmpst_SameClass,
    ccmpst_SameClassChildsDifferent,
    ccmpst_SameClassPropsDifferent,
    ccmpst_NewClass,
    ccmpst_NewChildClass,
    ccmpst_MissingClass,
    ccmpst_MissingChildClass,
    ccmpst_DifferentItemsOrder,
};

// The comparison data attached to a model object (its FKolvexCompare, owned by that object).
// The three links are plain references into the compared and the result trees.
class TK_KolvexCompare : public TKBaseObject {
    TK_DECLARE_CLASS(TK_KolvexCompare, TKBaseObject)
public:
    TK_KolvexCompare() = default;

    // On a compared object its partner on the other side; on a result node the compared object
    // it was compared with. Not owned.
    TK_Kolvex* FCompareClass = nullptr;
    // On a compared object the partner's result node; on a result node its partner result node.
    // Not owned.
    TK_Kolvex* FCompareResultClass = nullptr;
    // On a compared object its own result node. Not owned.
    TK_Kolvex* FMyCompareResultClass = nullptr;
    TClassCompareState FCompareState = ccmpst_Unknown;

    // Copies all four fields.
    void Assign(const TK_KolvexCompare& source)
    {
        FCompareClass = source.FCompareClass;
        FCompareResultClass = source.FCompareResultClass;
        FMyCompareResultClass = source.FMyCompareResultClass;
        FCompareState = source.FCompareState;
    }

protected:
    ~TK_KolvexCompare() override = default;
};
