#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class TKClass_DatabaseProject;
class TKOM_Elementar;

// What the file imports that create objects share: the choice of files or a folder (LBSelected
// shows "not selected", the first file and "  ...", or the folder), the importable object types
// (special types 1 and 2), the meridian radios with the X and Y fields that keep the original
// coordinates, and the reset after an import so that the window can import more.
class TKolvexFileImportForm : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TKolvexFileImportForm(QWidget* owner = nullptr);
    ~TKolvexFileImportForm() override;

    // The objects node of a project; false for any other node.
    bool AssignNode(TKOM_Elementar* Node);
    void DescViewClick();
    // OK only with a choice and an object type.
    void SetControls();
    // The text between the last "[" and "]" of a list entry; empty without one.
    static QString BracketText(const QString& Entry);

    TKClass_DatabaseProject* PrjObj = nullptr;
    TKOM_Elementar* PrjKnoten = nullptr;
    QStringList FList;
    QStringList VarList;
    qint32 Choose = 0;   // 0 nothing, 1 files, 2 folder, 3 catalogue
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
    bool LoadObjToMethod() override;
    // The common texts; the heading, hint and "what" question come from the caller.
    void SetImportTexts(quint16 Heading, quint16 Hint, quint16 What, quint16 Into);
    // Existing files chosen in the open dialog (several with Multi); false when cancelled.
    bool ChooseFiles(const QString& RegKey, const QString& Filter, bool Multi, QStringList& Files);
    // The files of a chosen folder with the masks ("*.kpg"; several separated by ";").
    void ChooseFolder(const QString& RegKey, const QString& Masks);
    // ChMer, TheSaveX and TheSaveY from the controls; the type remembered for the next window.
    void TakeOptions();
    // Registers the type in the project and checks its tables, runs Import under the action
    // window, adds the nodes of a new type and refreshes the open queries (also on an error),
    // then confirms with 2456 under ConfirmCaption and resets the choice.
    void RunImport(quint16 ActionCaption, const std::function<void()>& Import, quint16 ConfirmCaption = 2450);
    void ResetChoice();
    // The row of the choice controls, for controls of a subclass.
    QGridLayout* WhatLayout = nullptr;
    // The first special type the object types must have (-1: any); the second is always 2.
    qint32 SpecialType1 = 1;
    // The registry key of the last chosen object type.
    virtual QString LastTypeKey() const = 0;
};
