#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

#include <QtCore/QStringList>

class TKClass_KDTimeLineRegression;
class TKolvexBtnEdit;
class TKolvexCBDropDownList;
class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexRadioButton;

// A measured-value event of a confidence band (TKClass_RegressionMesValueEvent): the target
// field (picked from the regression's parameters), the value written into it (a code of the
// field's dictionary when it has one, else free text) and what triggers it. The edits report no
// change code; the node's name follows them.
class TKFRM_RegressionMesValueEvent : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_RegressionMesValueEvent, TKElementPropertyFrame)
public:
    explicit TKFRM_RegressionMesValueEvent(QWidget* owner);

    TKolvexBtnEdit* EDDestField = nullptr;
    TKolvexLabel* LBValue = nullptr;
    TKolvexCBDropDownList* CBValue = nullptr;
    TKolvexEdit* EDValue = nullptr;
    TKolvexGroupBox* GBTrigger = nullptr;
    TKolvexRadioButton* RBOnExceed = nullptr;
    TKolvexRadioButton* RBOnBelow = nullptr;
    TKolvexRadioButton* RBOnExceedOrBelow = nullptr;
    TKolvexRadioButton* RBOnGoodValue = nullptr;

    // The codes the list offers, in its order.
    const QStringList& OfferedCodes() const { return FCodes; }

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    TKClass_KDTimeLineRegression* Regression() const;
    void DestFieldClick();
    // The list of the target field's codes, or the free edit when the field offers none.
    void FillValueControls();
    void CodeChange();
    void ValueEdited();

    QStringList FCodes;
};
