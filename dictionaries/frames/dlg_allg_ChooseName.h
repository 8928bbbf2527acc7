#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QPoint>
#include <QtCore/QStringList>

class QComboBox;
class QPushButton;

// A small dialog that offers one choice from a list of names.
class TDlgChooseName : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlgChooseName(QWidget* owner = nullptr);

    QComboBox* CBDropDownList_Names = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    void SetControlResources() override;

protected:
    void AfterConstruction() override;
};

// Shows the dialog with the caption of message CaptionID, its right edge at Point's x and its top
// at Point's y, the list filled with AList. True with the chosen index when confirmed with an
// item selected; false when cancelled or nothing is selected.
bool ChooseNameDialog(quint16 CaptionID, const QStringList& AList, int& ItemIndex, const QPoint& Point);
