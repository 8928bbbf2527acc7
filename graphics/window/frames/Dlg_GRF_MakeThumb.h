#pragma once

// The dialog that makes a new stored preview of the layout shown in quick view, beside the
// stored one.

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QPoint>
#include <QtGui/QImage>

class QGroupBox;
class QLabel;
class TKClass_Graphic;
class TKolvexButton;

class TDlg_GRF_MakeThumb : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlg_GRF_MakeThumb(QWidget* owner = nullptr);

    QGroupBox* GBOld = nullptr;
    QLabel* ImOld = nullptr;
    // Shown instead of ImOld without a stored preview.
    QLabel* LBHint = nullptr;
    QGroupBox* GBNew = nullptr;
    QLabel* ImNew = nullptr;
    TKolvexButton* ButtonOK = nullptr;
    TKolvexButton* ButtonCancel = nullptr;

    void SetControlResources() override;

protected:
    void AfterConstruction() override;
};

// The stored preview of the graphic decoded; none without one.
QImage StoredThumbOf(const TKClass_Graphic& Graphic);
// The dialog centred at ScreenPos: Apply stores a new preview (PNG) in the graphic and gives
// true; Cancel leaves the stored preview and the graphic's thumbnail as they were.
bool ShowMakeThumbDialog(TKClass_Graphic* Graphic, const QPoint& ScreenPos);
