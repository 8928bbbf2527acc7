#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

#include <memory>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class TKClass_DatabaseProject;
class TKDOBASDatabase;
class TKOM_Elementar;

// The command "Import TK-Plot data" (64) of a project's objects node: the objects of a TK-Plot
// database (tables STAMMDATEN and SCHICHTEN, opened read-only) become new objects of the chosen
// object type. The database stays open until another is chosen or the window closes.
class TMethImport_TKPlot : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMethImport_TKPlot(QWidget* owner = nullptr);
    ~TMethImport_TKPlot() override;

    // The objects node of a project; false for any other node.
    bool AssignNode(TKOM_Elementar* Node);
    // Closes the open database, then opens the file read-only; a file without both tables
    // raises 2631 and leaves the choice empty.
    void OpenDatabase(const QString& FileName);
    void BtDBClick();
    void DescViewClick();
    void ButtonOKClick();
    void SetControls();
    void CallHelp() override;
    bool DatabaseOpen() const { return ImpDB != nullptr; }

    TKClass_DatabaseProject* PrjObj = nullptr;
    TKOM_Elementar* PrjKnoten = nullptr;
    std::unique_ptr<TKDOBASDatabase> ImpDB;
    QString AnDB;
    qint32 Choose = 0;
    QString ImpDesc;

    QGroupBox* GBWhat = nullptr;
    QLabel* LBAuswahl = nullptr;
    QLabel* LBSelected = nullptr;
    QPushButton* BtDB = nullptr;
    QGroupBox* GBInTo = nullptr;
    QListWidget* DescView = nullptr;
    QLabel* L1 = nullptr;
    QSpinBox* EDKomma = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

protected:
    void SetControlResources() override;
    bool LoadObjToMethod() override;
    void FreeMethodObjects() override;

private:
    void CloseDatabase();
};
