#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;

// The editor of one layer-description conversion (config/KolvexObjectConversionModel.h): its
// name (change code 202) and its object types, one per line.
class TKFRM_ObjectConversion : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ObjectConversion, TK3PropertyFrame)
public:
    explicit TKFRM_ObjectConversion(QWidget* owner);

    void SetupEdits() override;

    TKolvexEdit* NameEdit() const { return Edt_Name; }
    TKolvexMemo* ObjectTypesMemo() const { return Mem_ObjectTypes; }

private:
    TKolvexLabel* Lab_Name = nullptr;
    TKolvexLabel* Lab_ObjectTypes = nullptr;
    TKolvexEdit* Edt_Name = nullptr;
    TKolvexMemo* Mem_ObjectTypes = nullptr;
};
