#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKolvexCBDropDownList;
class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The symbols of a sample column (TKClass_SampleGraphicOptions, editing its TKClass_SampleGraphic):
// translation type (libraries loaded first) and sign field (203), colours, ticks and interval bar
// (201), and the box in millimetres with one decimal, stored in tenths (202).
class TKFRM_SampleGraphicOptions : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SampleGraphicOptions, TKLogPropertyFrame)
public:
    explicit TKFRM_SampleGraphicOptions(QWidget* owner);

    TKolvexLabel* LBNorm = nullptr;
    TKolvexCBDropDownList* CBL_TRC = nullptr;
    TKolvexLabel* LBSelNorm = nullptr;
    TKolvexCheckBox* CBDrawColors = nullptr;
    TKolvexCheckBox* CBDrawTicks = nullptr;
    TKolvexCheckBox* CBDrawIntervall = nullptr;
    TKolvexLabel* LBKast = nullptr;
    TKolvexSpinEdit* EdWidth = nullptr;
    TKolvexSpinEdit* EDHeight = nullptr;
    TKolvexCheckBox* CBIntv = nullptr;
    TKolvexLabel* LBFields = nullptr;
    TKolvexCBDropDownList* CBFields = nullptr;
    TKolvexLabel* LBPosition = nullptr;
    TKolvexRadioButton* RBTop = nullptr;
    TKolvexRadioButton* RBCenter = nullptr;
    TKolvexRadioButton* RBBottom = nullptr;

    // The field name stored for a choice: empty for the table's default sign field (any letter
    // case), else the choice.
    static QString StoredFieldName(const QString& Choice, const QString& DefaultField);

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void TRCChange();
    void FieldChange();
    void UpdateSelNorm(quint8 Stored);

    QString FDefaultSignField;
};
