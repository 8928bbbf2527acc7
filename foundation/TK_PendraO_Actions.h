#pragma once

// STORED FORMAT: the predefined foundations of the link configuration. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_PendraO_Action;

// The predefined foundations of a foundation type (class id 813).
class TKClass_PendraO_Actions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PendraO_Actions, TK_Kolvex)
public:
    TKClass_PendraO_Action* Action(qsizetype index) const;
    TKClass_PendraO_Action* AddAction();

    // Message 4354 "Pre-defined foundations".
    QString UserClassName() const override;
    // Actions, all buttons but the work button, the GUID (property 2) unique.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_PendraO_Actions() = default;
    void InitProperties() override;
};
