#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class TKClass_DatabaseProject;
class TKOM_Elementar;

// The command "Import PDA data" (140) of a project's objects node: PlotGatherer files (chosen
// files, or the ".kpg" files of a folder) become new objects of the chosen object type, their
// coordinates optionally converted to a Gauss-Krüger zone while the original texts go into
// chosen general-data fields. The window stays open for further imports.
class TImportPDADlg : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TImportPDADlg(QWidget* owner = nullptr);
    ~TImportPDADlg() override;

    // The objects node of a project; false for any other node.
    bool AssignNode(TKOM_Elementar* Node);
    void BTFilesClick();
    void BTDirClick();
    void DescViewClick();
    void ButtonOKClick();
    void CallHelp() override;
    // OK only with a choice and an object type; LBSelected shows the choice.
    void SetControls();
    // The text between the last "[" and "]" of a list entry; empty without one.
    static QString BracketText(const QString& Entry);

    TKClass_DatabaseProject* PrjObj = nullptr;
    TKOM_Elementar* PrjKnoten = nullptr;
    QStringList FList;
    QStringList VarList;
    qint32 Choose = 0;   // 0 nothing, 1 files, 2 folder
    QString AnDir;
    QString ImpDesc;
    qint32 ChMer = 0;    // 0 none, 1 to 4: 6°, 9°, 12°, 15°
    QString TheSaveX;
    QString TheSaveY;

    QGroupBox* GBWhat = nullptr;
    QLabel* LBAuswahl = nullptr;
    QLabel* LBSelected = nullptr;
    QPushButton* BTFiles = nullptr;
    QPushButton* BTDir = nullptr;
    QGroupBox* GBInTo = nullptr;
    QListWidget* DescView = nullptr;
    QGroupBox* GBTrans = nullptr;
    QRadioButton* RBNo = nullptr;
    QRadioButton* RB6 = nullptr;
    QRadioButton* RB9 = nullptr;
    QRadioButton* RB12 = nullptr;
    QRadioButton* RB15 = nullptr;
    QLabel* LBSave = nullptr;
    QLabel* LBX = nullptr;
    QLabel* LBY = nullptr;
    QComboBox* ComboX = nullptr;
    QComboBox* ComboY = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

protected:
    void SetControlResources() override;
    bool LoadObjToMethod() override;

private:
    void ResetChoice();
};
