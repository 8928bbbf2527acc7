#pragma once

#include "core/model/TK_Kolvex.h"
#include "ui/frames/TK3PropertyFrame.h"

#include <memory>

class TKClass_Mask;
class TKClass_Record;
class TKClass_TableStructure;
class TKClass_UGL_Borehole;
class TKClass_UGL_GroundType;
class TKolvexCBDropDownList;
class TKolvexLabel;
class TKolvexScrollBox;
class TTitelNote;

// The editor of a ground type of a layer description: the configured ground type and, below
// it, the input-mask notebook with the ground type's property values.
class TKFRM_UGL_GroundType : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_UGL_GroundType, TK3PropertyFrame)
public:
    explicit TKFRM_UGL_GroundType(QWidget* owner);
    // Frees the notebook, then the record, the structure and the mask.
    ~TKFRM_UGL_GroundType() override;
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetFrameEditMode(bool EditMode) override;
    // A syntax message of the notebook makes the frame invalid; otherwise the values are taken.
    bool FrameIsValid(bool ShowErrorMessage) override;

    TKolvexLabel* LB1 = nullptr;
    // Item data: the configured ground type's identifier.
    TKolvexCBDropDownList* CB1 = nullptr;
    TKolvexScrollBox* MaskScrollbox = nullptr;
    TTitelNote* EditNote = nullptr;
    TKOwned<TKClass_TableStructure> GroundTypeStructure;
    TKOwned<TKClass_Record> LayerDataRecord;
    std::shared_ptr<TKClass_Mask> UsedMask;
    TKClass_UGL_Borehole* ParentBorehole = nullptr;   // not owned

private:
    TKClass_UGL_GroundType* GroundType() const;
    void ShowCurrentType();
    void FreeMask();
    void BuildMask();
    // The notebook's edit and the record's values into the ground type.
    void TakeValues();
    void MaskChange(TKClass_Record* Record);
    void CB1Change(int index);
};
