#pragma once

#include "core/model/TK_Kolvex.h"

// The coordinates node of a ground model (class id 1069): no properties of its own and never
// stored; its frame edits the object's coordinates.
class TKClass_PendraO_Coordinates : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PendraO_Coordinates, TK_Kolvex)
public:
    // Message 2753 "Coordinates".
    QString UserClassName() const override;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_PendraO_Coordinates() = default;
};
