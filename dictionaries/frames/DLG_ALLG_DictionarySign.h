#pragma once

#include "core/legacy/KL3_DrawRecords.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QPoint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TKolvexGDIComboBox;
class TSignBox;

// The fill of one or two signs of a sign table with a sign colour, a background colour and
// transparency. The signs are carried unsigned, so numbers above 32767 keep their value.
class TDlgWbSigParam : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlgWbSigParam(QWidget* owner = nullptr);

    // The working copy of the fill.
    TEdSign WorkDP;
    // The sign table can be chosen in the drop-down list, which is enabled with AllowSelect.
    bool ShowTabs = false;
    bool AllowSelect = false;
    // The colour picker is being set by the dialog itself.
    bool IFillMod = false;

    QGroupBox* GBSignatur = nullptr;
    TSignBox* SignBox = nullptr;
    QWidget* PNSignCombi = nullptr;
    QRadioButton* RBSign1 = nullptr;
    QRadioButton* RBSign2 = nullptr;
    QWidget* PNSignDesc = nullptr;
    QComboBox* CBSignTabs = nullptr;
    QGroupBox* GBFillColor = nullptr;
    TKolvexGDIComboBox* SColorBox = nullptr;
    QPushButton* SBtnMore = nullptr;
    QRadioButton* RBFCSign = nullptr;
    QRadioButton* RBFCBack = nullptr;
    QRadioButton* RBFCDef = nullptr;
    QCheckBox* cbx_Transparent = nullptr;
    QGroupBox* GBMonitor = nullptr;
    QWidget* MonBox = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    void SetControlResources() override;
    void CallHelp() override;
    // Sets the controls from WorkDP (when the dialog opens).
    void Activate();
    // An additive first sign takes no second sign: the second is cleared and "2." disabled.
    void CheckSign2Enable();
    // The sign picker shows the sign of the number.
    void SelectSign(qint32 number);
    // The user picked a sign (its number) or a colour in the pickers.
    void SignBoxChange(qint32 number);
    void ColorBoxChange(quint32 color);
    void RBSignClick();
    void RBFCSignClick();
    void RBFCBackClick();
    void RBFCDefClick();
    void SBtnMoreClick();
    // Another sign table: loaded first; a table that fails to load leaves the previous one.
    void CBSignTabsChange();
    void ButtonOKClick();
};

// Edits a copy of the fill; on OK the fill takes the copy and the result is true.
bool DictionarySignDialog(TEdSign& Sign, const QPoint& Point, quint16 CaptionID, bool ShowTabs, bool AllowSelect,
                          bool ShowHelp, QWidget* parent = nullptr);
