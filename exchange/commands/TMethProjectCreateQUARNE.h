#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TKClass_DatabaseProject;
class TKClass_Dictionary;
class TKClass_ProjectParams;
class TKOMDB_Database;
class TKOMDB_Project;
class TPJO_Database;
class TStringList;

// Creating a project with the extended project-manager fields (report number, title, client,
// geographic position) on a database node, or editing them on an open project's node; an edit
// may carry the changes into the general data of the project's borehole logs.
class TMethProjectCreateQUARNE : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMethProjectCreateQUARNE(QWidget* owner = nullptr);

    // The dictionary of the geographic positions.
    static QString PositionDictionary() { return QStringLiteral("K1GEOZON"); }
    // The general-data lines an edit writes into the project's borehole logs: PROJNAME, AUTHOR,
    // then REPORTNO, PROJTITLE, CLIENT and GEOGRZONE from the further parameters 0 to 3; a
    // missing further parameter leaves its line out.
    static void ProjectGeneralDataLines(const TKClass_ProjectParams& Params, TStringList& Lines);

    TKOMDB_Database* DBNode = nullptr;        // not owned
    TKOMDB_Project* PrjNode = nullptr;        // not owned
    TPJO_Database* DbObj = nullptr;           // not owned
    TKClass_DatabaseProject* PrjObj = nullptr; // not owned: the open project in edit mode
    // 0 create, 1 edit.
    qint32 Mode = 0;
    // The loaded position dictionary (owned by the dictionary registration); none when it
    // cannot be loaded.
    TKClass_Dictionary* GeoPosDictionary = nullptr;
    // The node of the project a create added.
    TKOMDB_Project* NewPrjNode = nullptr;     // not owned

    QLabel* Image = nullptr;
    QLabel* LabTitle = nullptr;
    QGroupBox* GBQuarn = nullptr;
    QLabel* LBName = nullptr;
    QLineEdit* EDF_Name = nullptr;
    QLabel* LBReport = nullptr;
    QLineEdit* EDF_Report = nullptr;
    QLabel* LBAutor = nullptr;
    QLineEdit* EDF_Autor = nullptr;
    QLabel* LBTitle = nullptr;
    QLineEdit* EDF_Title = nullptr;
    QLabel* LBClient = nullptr;
    QLineEdit* EDF_Client = nullptr;
    QLabel* LBGeoPos = nullptr;
    QComboBox* EDF_GeoPos = nullptr;
    QLabel* LBPath = nullptr;
    QLabel* PF_PATH = nullptr;
    QGroupBox* GBUnits = nullptr;
    QRadioButton* RBMetric = nullptr;
    QRadioButton* RBEnglish = nullptr;
    QLabel* LBUnitsHint = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    void SetControlResources() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CallHelp() override;
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;

    void ButtonOKClick();

private:
    void LoadPositions();
    void SetModeTexts();
};
