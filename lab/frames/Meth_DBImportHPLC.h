#pragma once

#include "lab/TK_HPLCReport.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TKClass_FieldDef;
class TKClass_MeasurementDataType;
class TKOMDB_MesPoint;
class TPJO_Database;

// Imports the result reports of an HPLC instrument (original and diluted run) into the existing
// measurement record of one sample (CWT_ImportHPLC, on a measuring-point node).
class TImportHPLC : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TImportHPLC(QWidget* Owner = nullptr);
    ~TImportHPLC() override;

    TPJO_Database* Database = nullptr;
    TKOMDB_MesPoint* DBInvid = nullptr;               // not owned
    TKClass_MeasurementDataType* m_DatTyp = nullptr;  // the database's
    QStringList m_FieldList;
    QStringList m_Report;
    QStringList m_PanelList;
    QStringList m_ImportFields;
    QStringList m_KolvexFields;
    QStringList m_KolvexEluate;
    QStringList m_KolvexOrgsFields;
    TImportTyp m_ImportTyp = impFST;
    qint32 m_FileVersion = 1;
    QString FDestSMPID;
    QString m_DatTypDesc;
    bool FOrgSubstance = false;

    QLabel* MethodIcon = nullptr;
    QLabel* LblHeading = nullptr;
    QLabel* LblHelp = nullptr;
    QTabWidget* PageControl = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonClose = nullptr;

    // One value box as created, with what the tab loaded last put into it.
    struct TValueBox {
        QCheckBox* Box = nullptr;
        qint32 Tab = 0;     // 1 or 2
        qint32 Panel = 0;   // 1..16, the box's tag
        QChar Channel;
        qint32 Field = 0;   // the substance field its value feeds; 0 for none
    };

    // The widgets of a tab (1 or 2).
    QLineEdit* FileEdit(qint32 Tab) const;
    QPushButton* OpenButton(qint32 Tab) const;
    QLabel* PanelLabel(qint32 Panel, qint32 Tab) const;
    QCheckBox* ValueBox(qint32 Panel, QChar Channel, qint32 Tab) const;
    // Labels, panels and value boxes in creation order (the window's component order).
    const QList<QWidget*>& Components() const { return FComponents; }

    void SetControlResources() override;
    // False (the window does not open) for another node, an air sample, an unknown data type
    // or a sample without measurement record.
    bool LoadObjToMethod() override;
    void InitAfterShow() override;

    // The open button of a tab: the file dialog, then LoadReport.
    void OpenClick(qint32 Tab);
    // Reads the report into the tab.
    void LoadReport(qint32 Tab, const QString& FileName);
    // A value box was ticked or unticked.
    void ValueBoxClick(QCheckBox* Box);
    // The import text of the ticked values and the substance fields it writes.
    THPLCImport BuildImportText() const;
    // Imports the ticked values, shows the protocol and closes the window.
    void ButtonOKClick();

protected:
    void AfterConstruction() override;

private:
    void CreateTab(qint32 Tab);
    TValueBox* FindBox(const QCheckBox* Box);
    const TValueBox* FindBox(qint32 Panel, QChar Channel, qint32 Tab) const;
    const TKClass_FieldDef* SubstanceField(qint32 Field) const;

    QList<QWidget*> FComponents;
    QList<TValueBox> FBoxes;
    QList<QLabel*> FLabels;   // panel labels in creation order
    QLineEdit* FFileEdit[2] = {nullptr, nullptr};
    QPushButton* FOpenButton[2] = {nullptr, nullptr};
    QString FCaption;
    bool FLabelsNamed = false;
};
