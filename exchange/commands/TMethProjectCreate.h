#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TKOMDB_Database;
class TKOMDB_Project;
class TKolvexCustomEdit;
class TPJO_Database;
class TPictureEdit;

// The id of a new project of the database: the typed one when the user specifies it, else the
// generated one, or the next free id when the project manager holds that (two projects made in
// one second).
QString NewProjectID(TPJO_Database& Database, bool UserSpecified, const QString& Typed);

// A new project in the database of the node: identifier (generated unless the user gives one),
// name, alias (masked by the database's alias format), author and the unit system of new
// objects. The new project's node is selected and opened afterwards.
class TMethProjectCreate : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMethProjectCreate(QWidget* owner = nullptr);

    TKOMDB_Database* DBNode = nullptr;   // not owned
    TPJO_Database* DbObj = nullptr;      // not owned
    TKOMDB_Project* NewPrjNode = nullptr; // not owned: the node the create added
    // The alias input's edit mask: the database's alias format and ";1; ", empty without one.
    QString AliasMask;

    QLabel* Image = nullptr;
    QLabel* LabTitle = nullptr;
    QLabel* LBHelp = nullptr;
    QCheckBox* CBUserID = nullptr;
    QLabel* LBID = nullptr;
    TKolvexCustomEdit* EDID = nullptr;
    QLabel* LBName = nullptr;
    TKolvexCustomEdit* EDName = nullptr;
    QLabel* LBAlias = nullptr;
    TPictureEdit* EDAlias = nullptr;
    QLabel* LBAuthor = nullptr;
    TKolvexCustomEdit* EDAuthor = nullptr;
    QGroupBox* GBUnits = nullptr;
    QRadioButton* RBMetric = nullptr;
    QRadioButton* RBEnglish = nullptr;
    QLabel* LBUnitsHint = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    void SetControlResources() override;
    void SetControlStatus() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CallHelp() override;
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;

    void ButtonOKClick();

private:
    QString AliasCaption() const;
};
