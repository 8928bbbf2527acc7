#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexBtnEdit;
class TKolvexCBDropDown;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexImage;
class TKolvexLabel;
class TKolvexPanel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The data source of a report: the table or descriptor, the selection of measuring points by
// the contents of a field, an optional frame query for object ids, the query options of a query
// report and the object choice of a multi-object frame. Every edit reports 203.
class TKFRM_ReportDataSource : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ReportDataSource, TKElementPropertyFrame)
public:
    explicit TKFRM_ReportDataSource(QWidget* owner);

    TKolvexImage* Leg1 = nullptr;
    TKolvexBtnEdit* EDTable = nullptr;
    TKolvexPanel* PNSelection = nullptr;
    TKolvexLabel* LBSed = nullptr;
    TKolvexLabel* LBField = nullptr;
    TKolvexCBDropDown* CBFields = nullptr;
    TKolvexLabel* LBArt = nullptr;
    TKolvexEdit* EDArten = nullptr;
    TKolvexRadioButton* RBInc = nullptr;
    TKolvexRadioButton* RBEx = nullptr;
    TKolvexLabel* LBOp = nullptr;
    TKolvexBtnEdit* EDIdQuery = nullptr;
    TKolvexGroupBox* GBQueryOptions = nullptr;
    TKolvexCheckBox* CBDistinct = nullptr;
    TKolvexLabel* LBDistinct = nullptr;
    TKolvexCheckBox* CBSequence = nullptr;
    TKolvexLabel* LBSequence = nullptr;
    TKolvexGroupBox* GBMultiFrame = nullptr;
    TKolvexLabel* LBIndex = nullptr;
    TKolvexSpinEdit* EDIndex = nullptr;
    TKolvexCheckBox* CBPageNewObject = nullptr;

    // The default selection field of the field list (the object's table of the element's data
    // source type); empty.
    QString DefaultField() const { return FDefaultField; }

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void FillFields();
    void UpdateEnabling();
    void EDTableBtnClick();
    void EDIdQueryBtnClick();

    QString FDefaultField;
};
