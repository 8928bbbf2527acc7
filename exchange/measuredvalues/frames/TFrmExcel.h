#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

#include <memory>

class IKolvexObjectQuery;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TEXO_Excel;
class TKOM_Elementar;
class TKOMDB_MesQuery;

// The spreadsheet export of measured values (method CWT_MesExcel, modal) on a measurement query,
// a measurement selection or one measuring point: the values of one data type, optionally of one
// measurement program, into a workbook, one sheet for all points or one per point.
class TFrmExcel : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFrmExcel(QWidget* owner = nullptr);
    ~TFrmExcel() override;

    QLabel* MethodIcon = nullptr;
    QLabel* LBTitle = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBDatTyp = nullptr;
    QComboBox* CmB_DatTyp = nullptr;
    QLabel* LBMesProg = nullptr;
    QComboBox* CmB_MesProg = nullptr;
    QGroupBox* GBxLayout = nullptr;
    QCheckBox* CBxFieldShort = nullptr;
    QCheckBox* CBx_SplitPoint = nullptr;
    QCheckBox* CBxNameSheets = nullptr;
    QCheckBox* CBOpenAfterExport = nullptr;
    QLabel* LBFileName = nullptr;
    QLineEdit* P2_EdtFileName = nullptr;
    QToolButton* P2_EdtFileNameBtn = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    // The form state.
    TEXO_Excel* ExcelObject() const { return m_ExcelObject.get(); }
    QString m_DatTypDesc;
    QString m_MesProg;
    QString fFilename;
    bool fCheckHandle = false;

    void SetControlResources() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CallHelp() override;
    void CreateMethodObjects() override;
    void FreeMethodObjects() override;
    // A measuring point, measurement query or measurement selection below a measurement query
    // whose objects carry data types; others are refused without a message.
    bool LoadObjToMethod() override;
    void SetControlStatus() override;

    // Event handlers.
    void CmB_DatTypChange();
    void CmB_MesProgChange();
    void P2_EdtFileNameBtnClick();
    void BtnOKClick();
    void BtnCancelClick();
    void ButtonHelpClick();

    // The data types of the query's objects as "name [descriptor]"; false without any.
    bool SetCmBDatTyp();
    // "<all parameters>" and the programs of the shown data type; the remembered program selected.
    void SetMesProgs();
    // The writer's options shown, and written back.
    void SetOptions();
    void GetOptions();
    // The export of the node's points into the target file.
    void Action();
    // The executed object query of the measurement-query node above (or of the node itself).
    IKolvexObjectQuery* priv_GetObjQuery();
    void ReadRegistry();
    void WriteRegistry();

    // The descriptor of a data-type entry (the text in its last square brackets).
    static QString EntryDescriptor(const QString& Entry);

private:
    TKOMDB_MesQuery* QueryNode() const;
    void TakeOptions();

    std::unique_ptr<TEXO_Excel> m_ExcelObject;
    TKOM_Elementar* FNode = nullptr;   // not owned
};
