#pragma once

// The choice of the coordinate system of the project coordinates before a map page is built:
// a search over the names of every offered system, or the kind (projected, geographic,
// user-defined in a "*.PRJ" file of the configuration folder, none) with its list.

#include "graphics/coordinates/TEGISCoordinateSystem.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QList>
#include <QtCore/QMap>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

class TDlgEPSGForGoogle : public TKolvexDlgForm {
    Q_OBJECT
public:
    TDlgEPSGForGoogle(qint32 Code, bool EasyMode, QWidget* Owner = nullptr);

    // The code chosen: after OK the selected system's code (0 for "No co-ordinate system"),
    // else the code the dialog was opened with.
    qint32 Code() const { return FCode; }
    bool EasyMode() const;
    bool DoNotShowAgain() const;

    void SetControlResources() override;
    void CallHelp() override;

    QLabel* LB_Description = nullptr;
    QCheckBox* Check_DoNotShowAgain = nullptr;
    QRadioButton* RBtn_EasyMode = nullptr;
    QRadioButton* RBtn_DetailMode = nullptr;
    QWidget* Panel_Search = nullptr;
    QLabel* LB_Search = nullptr;
    QLineEdit* Edit_Search = nullptr;
    QListWidget* ListView_AllSystems = nullptr;
    QWidget* Panel_Detail = nullptr;
    QRadioButton* RBtn_ProjCS = nullptr;
    QComboBox* Cbx_ProjCS = nullptr;
    QRadioButton* RBtn_GeoCS = nullptr;
    QComboBox* Cbx_GeoCS = nullptr;
    QRadioButton* RBtn_UserCS = nullptr;
    QComboBox* Cbx_UserCS = nullptr;
    QRadioButton* RBtn_UnknownCS = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* Btn_Help = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void FillLists();
    void FillSearchList();
    void ShowMode();
    void EnableKindLists();
    void UpdateOKButton();
    void OKClick();

    qint32 FCode;
    // Every offered system by friendly name (the first of a name kept), sorted by name.
    QMap<QString, qint32> FAllSystems;
};

// Registers the dialog as the map pages' choice of the coordinate system (kdlg_EPSGForMap).
void RegisterEPSGForMapDialog();
void RemoveEPSGForMapDialog();
