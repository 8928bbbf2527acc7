#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QPoint>

class QGroupBox;
class QPushButton;
class QRadioButton;
class TKolvexGDIComboBox;
class TSignBox;

// A background fill made of a brush style of the palette in a foreground and a background
// colour.
class TDlgRaster : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlgRaster(QWidget* owner = nullptr);

    qint16 SignIndex = 0;
    quint32 SignColor = 0;
    quint32 BackColor = 0xFFFFFF;
    // The colour picker is being set by the dialog itself.
    bool IFillMod = false;

    QGroupBox* GBSignatur = nullptr;
    TSignBox* SignBox = nullptr;
    TKolvexGDIComboBox* SColorBox = nullptr;
    QRadioButton* RBFCSign = nullptr;
    QRadioButton* RBFCBack = nullptr;
    QPushButton* SBtnMore = nullptr;
    QGroupBox* GBMonitor = nullptr;
    QWidget* MonBox = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    void SetControlResources() override;
    void CallHelp() override;
    // Sets the pickers from the values (when the dialog opens).
    void Activate();
    void SignBoxChange(int index);
    void ColorBoxChange(quint32 color);
    // "Foreground" / "Background": the picker shows that colour.
    void RBFCClick();
    void SBtnMoreClick();
};

// Edits the brush style and the two colours; on OK they take the dialog's values and the result
// is true.
bool BrushFillDialog(qint16& BrushStyle, quint32& SignColor, quint32& BackColor, const QPoint& Point,
                     QWidget* parent = nullptr);
