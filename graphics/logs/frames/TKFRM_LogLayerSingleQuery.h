#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

#include <QtCore/QString>

class TKolvexBtnEdit;
class TKolvexCBDropDownList;
class TKolvexLabel;
class TKolvexSpeedButton;

// A single layer condition of a log (TKClass_LogLayerSingleQuery), all 203: the layer-query
// field of the loaded object's types and the codes it must hold, chosen from the field's
// dictionary; the codes matching the text are shown as a result list.
class TKFRM_LogLayerSingleQuery : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_LogLayerSingleQuery, TKLogPropertyFrame)
public:
    explicit TKFRM_LogLayerSingleQuery(QWidget* owner);

    TKolvexLabel* LBFields = nullptr;
    TKolvexCBDropDownList* CBFields = nullptr;
    TKolvexLabel* LBCodes = nullptr;
    TKolvexBtnEdit* EDCodes = nullptr;
    TKolvexSpeedButton* Bt_DictWild = nullptr;
    TKolvexLabel* LBSign = nullptr;

    // The descriptor of the chosen field's dictionary: the object type before "." (the whole
    // key without one), its first table of type 19, the field's dictionary there; empty without
    // a loaded object or when any of them is missing.
    QString FieldDictionary() const;

    void EDCodesBtnClick();
    void Bt_DictWildClick();

protected:
    void FillEdits() override;
};
