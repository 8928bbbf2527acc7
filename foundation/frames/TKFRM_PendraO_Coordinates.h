#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKClass_PendraO_GroundMass;
class TTitelNote;

// The coordinates of a ground model's object: the input mask "K1GRCOOR" over the first record
// of its options table; empty (and always valid) when the table has no record.
class TKFRM_PendraO_Coordinates : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_PendraO_Coordinates, TK3PropertyFrame)
public:
    explicit TKFRM_PendraO_Coordinates(QWidget* owner);
    ~TKFRM_PendraO_Coordinates() override;

    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetFrameEditMode(bool EditMode) override;
    // Invalid while the mask reports syntax errors; otherwise the edits go into the record and
    // the ground model writes its names and coordinates into the object.
    bool FrameIsValid(bool ShowErrorMessage) override;

    TTitelNote* MaskPanel() const { return FNote; }
    TKClass_PendraO_GroundMass* ParentGroundMass = nullptr;   // not owned

private:
    TTitelNote* FNote = nullptr;   // a child of the frame panel
};
