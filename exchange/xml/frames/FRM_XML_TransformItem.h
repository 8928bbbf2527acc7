#pragma once

#include "exchange/xml/TK_XML_TransformItem.h"
#include "ui/frames/TK3PropertyFrame.h"

#include <QtCore/QList>

class TKolvexCBDropDownList;
class TKolvexCheckBox;
class TKolvexLabel;

// The kind of a transformation item: the kinds of the kind table that fit the item's owner and
// the template's object type. An attribute is offered only "none", simple, macro and
// coordinates, the kinds its walk computes. A choice sets the kind, shows the new kind's
// sub-item in the tree, refreshes the owner's name and image and reports 308.
class TKFRM_XML_TransformItem : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_XML_TransformItem, TK3PropertyFrame)
public:
    explicit TKFRM_XML_TransformItem(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The kinds offered for the item, in the order of the kind table.
    static QList<TTransformItemType> OfferedKinds(const TKClass_XML_TransformItem* Item);
    void FillTransformTypes();

    TKolvexLabel* Label1 = nullptr;
    TKolvexCBDropDownList* Cbx_TransformType = nullptr;
    TKolvexCheckBox* CB_UseForExport = nullptr;

private:
    void TransformTypeChange(const QString& Text);
};
