#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QStringList>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

// The choice of the measuring point records are assigned to, and whether they are copied
// there or moved.
class TDlg_MesEdit_MesPointLink : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlg_MesEdit_MesPointLink(QWidget* Owner = nullptr);

    QLabel* LblMesPoints = nullptr;
    QListWidget* LBx_MesPoints = nullptr;
    QRadioButton* RdB_Move = nullptr;
    QRadioButton* RdB_Copy = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    void SetControlResources() override;

    // The dialog centred on the parent over the names: the index of the chosen one (-1 when
    // cancelled) and whether to copy.
    static qint32 Execute(QWidget* Parent, const QStringList& Names, bool& Copy);

protected:
    void AfterConstruction() override;
};
