#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexCBDropDownList;
class TKolvexEdit;
class TKolvexLabel;

// The editor of one input-mask registration (TKClass_InputMaskRegistrationItem): display name,
// descriptor and mask type.
class TKFRM_InputMaskRegistrationItem : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_InputMaskRegistrationItem, TK3PropertyFrame)
public:
    explicit TKFRM_InputMaskRegistrationItem(QWidget* owner);
    ~TKFRM_InputMaskRegistrationItem() override;

    // Fills the mask-type list, one line per mask type in type order, before binding.
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;

    TKolvexEdit* DisplayNameEdit() const { return tbx_DisplayName; }
    TKolvexEdit* DescriptorEdit() const { return tbx_Desc; }
    TKolvexCBDropDownList* MaskTypeList() const { return ddl_MaskType; }

private:
    void WriteString(quint8 ident, const QString& value);
    void MaskTypeChosen(int index);

    TKolvexLabel* lbl_DisplayName = nullptr;
    TKolvexLabel* lbl_Desc = nullptr;
    TKolvexLabel* lbl_Opt = nullptr;
    TKolvexEdit* tbx_DisplayName = nullptr;
    TKolvexEdit* tbx_Desc = nullptr;
    TKolvexCBDropDownList* ddl_MaskType = nullptr;
};
