#pragma once

#include "core/model/TK_Kolvex.h"
#include "reports/output/TK_KolvexOpenDocumentText.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;
class TKolvexClassEditPanel;
class TKolvexPanel;
class TPJO_Database;

// The database report (method CWT_CreateDatabaseReport, modal, offered on database nodes): the
// user picks an OpenDocument text template and a target, fills the template's input parameters,
// runs the replacement, reviews the change protocol and saves the filled report. The template
// is filled from its opened state again on every run, so it can be filled with other values at
// once.
class TCreateDatabaseReport : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TCreateDatabaseReport(QWidget* owner = nullptr);

    QString m_FileName;
    QString m_FileNameTarget;
    TPJO_Database* m_CurrentDatabase = nullptr;     // not owned: the database of the node
    TKolvexClassEditPanel* m_ClassEditPanel = nullptr;
    TKOwned<TKCLASS_KolvexOpenDocumentText> m_KolvexODT;
    int m_InitialFrameHeight = 0;

    QLabel* MethodIcon = nullptr;
    QLabel* LabCaption = nullptr;
    QLabel* LabHelp = nullptr;
    QLabel* lbl_Top1 = nullptr;
    QToolButton* SpeedSelFile1 = nullptr;
    QLabel* lbl_FileOpen = nullptr;
    QLabel* lbl_Top2 = nullptr;
    QToolButton* SpeedSelFile2 = nullptr;
    QLabel* lbl_FileOpen2 = nullptr;
    QLabel* lbl_Top3 = nullptr;
    QCheckBox* cbx_DoReplace = nullptr;
    TKolvexPanel* PNParams = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    void SetControlResources() override;
    void SetControlStatus() override;
    void CallHelp() override;
    // Accepts nodes that belong to a database.
    bool LoadObjToMethod() override;

    void SpeedSelFile1Click();
    void SpeedSelFile2Click();
    // Opens the template and lays out its parameter editors.
    void OpenTemplate(const QString& FileName);
    void ButtonOKClick();

protected:
    void AfterConstruction() override;
    void BeforeDestruction() override;

private:
    void ResizeToParameters();
};
