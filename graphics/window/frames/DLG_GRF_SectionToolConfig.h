#pragma once

// The settings with which the section tool joins layers: the edges used for joining and the two
// automatic behaviours. They are the program-wide values of the graphics options.

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QPoint>

class QLabel;
class TKolvexButton;
class TKolvexCheckBox;
class TKolvexRadioButton;

class TDLG_GRF_SectionToolConfig : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDLG_GRF_SectionToolConfig(QWidget* owner = nullptr);

    QLabel* LBConnection = nullptr;
    // ConnectionBorder 1 to 4 in this order.
    TKolvexRadioButton* RBConnection[4] = {};
    // The illustration of each way of joining; only the chosen one shows.
    QWidget* IMConnection[4] = {};
    TKolvexCheckBox* CHAutoConnect2 = nullptr;
    TKolvexCheckBox* CHAutoFillSign = nullptr;
    TKolvexButton* ButtonOK = nullptr;
    TKolvexButton* ButtonCancel = nullptr;

    // The current program-wide values into the controls; a value other than 1, 2 or 3 selects
    // the last button.
    void ShowValues();
    // The controls into the program-wide values and the settings.
    void StoreValues();

    void SetControlResources() override;
    void CallHelp() override;

protected:
    void AfterConstruction() override;
};

// The dialog centred on ScreenPos; true on OK.
bool EditSectionToolConfig(const QPoint& ScreenPos);
