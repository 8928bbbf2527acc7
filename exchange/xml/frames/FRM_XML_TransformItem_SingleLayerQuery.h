#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexEdit;
class TKolvexLabel;
class TKolvexSpeedButton;
class TKClass_Dictionary;

// One condition of the layer-query kind: the condition (no change code) and the export code it
// gives (renames the tree node, 208). The source field comes from the owning layer-query item,
// the source table from the nearest node above of the table kind; with a dictionary for that
// field the dictionary search appends the chosen codes to the condition and the result list
// shows the codes the condition finds.
class TKFRM_XML_TransformItem_SingleLayerQuery : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_XML_TransformItem_SingleLayerQuery, TK3PropertyFrame)
public:
    explicit TKFRM_XML_TransformItem_SingleLayerQuery(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* LBInfo = nullptr;
    TKolvexLabel* Label1 = nullptr;
    TKolvexLabel* Label2 = nullptr;
    TKolvexEdit* ED_Conditions = nullptr;
    TKolvexEdit* Edit_DestKey = nullptr;
    TKolvexSpeedButton* S_P2_DictSearch = nullptr;
    TKolvexSpeedButton* S_P2_DictWild = nullptr;

    QString SourceField() const { return FSourceField; }
    QString SourceTable() const { return FSourceTable; }

private:
    // The dictionary of the source field in the object-type definitions; none when unknown.
    TKClass_Dictionary* FieldDictionary(QString& Descriptor) const;
    void DictSearchClick();
    void DictWildClick();

    QString FSourceField;
    QString FSourceTable;
};
