#pragma once

#include "core/model/TK_Kolvex.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class IKolvexObjectQuery;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QWidget;
class TKClass_FieldDefs;
class TKClass_MeasurementDataType;
class TKOM_Elementar;
class TKOMDB_MesQuery;

// The export of measured values (method CWT_MesExport, modal) on a measurement query, a
// measurement selection or one measuring point: the values of one data type as UBA CSV, general
// CSV (optionally in the GMS layout) or rows of a table in an export database, through the
// object query's measured-value export. Each export type keeps its own target while the form is
// open.
class TFrmMesExp : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFrmMesExp(QWidget* owner = nullptr);
    ~TFrmMesExp() override;

    // The export types in list order.
    enum TExportType { et_UBA = 0, et_CSV = 1, et_Table = 2 };

    QLabel* MethodIcon = nullptr;
    QLabel* LBTitle = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* P0_LBDatTyp = nullptr;
    QComboBox* P0_CmBDatTyp = nullptr;
    QLabel* P0_LBExports = nullptr;
    QListWidget* P0_LBxExports = nullptr;
    QPushButton* P0_BtnOK = nullptr;
    QPushButton* P0_BtnCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QTabWidget* PageControl = nullptr;
    QWidget* Pg_dBase = nullptr;
    QLineEdit* P1_EdtFilename = nullptr;
    QToolButton* P1_EdtFilenameBtn = nullptr;
    QPushButton* P1_BtnEdit = nullptr;
    QTreeWidget* P1_LVwSelFields = nullptr;
    QWidget* Pg_UBA = nullptr;
    QLineEdit* P2_EdtFileName = nullptr;
    QToolButton* P2_EdtFileNameBtn = nullptr;
    QPushButton* P2_BtnEdit = nullptr;
    QTreeWidget* P2_LVwSelFields = nullptr;
    QWidget* Pg_Options = nullptr;
    QGroupBox* GBAdditional = nullptr;
    QCheckBox* CBx_LocData = nullptr;
    QCheckBox* CBx_MesData = nullptr;
    QCheckBox* CBx_Coords = nullptr;
    QCheckBox* CBx_CalcHeight = nullptr;
    QGroupBox* GBOptions = nullptr;
    QCheckBox* CBx_UseLongNames = nullptr;
    QCheckBox* CBx_UseGMSFormat = nullptr;

    // The form state.
    QString m_DatTypDesc;
    QString m_Export;
    QStringList m_ExpFileList;
    TKClass_FieldDefs* SelectedFields() const { return m_SelectedFields.get(); }
    TKClass_FieldDefs* UBASelFields() const { return m_UBASelFields.get(); }
    // The export type shown (its index in the list); et_UBA before the list is built.
    TExportType CurrentExportType() const;

    void SetControlResources() override;
    void CallHelp() override;
    void CreateMethodObjects() override;
    void FreeMethodObjects() override;
    // A node below a measurement query whose objects carry data types; without data types the
    // warning 7183 is shown first.
    bool LoadObjToMethod() override;
    // Calculate absolute height only while measurement point / sample data is checked (and GMS
    // format is not).
    void SetControlStatus() override;

    // Event handlers.
    void P0_CmBDatTypChange();
    void P0_LBxExportsClick();
    void P0_BtnOKClick();
    void P0_BtnCancelClick();
    void P1_BtnEditClick();
    void P2_BtnEditClick();
    void P1_EdtFilenameBtnClick();
    void P2_EdtFileNameBtnClick();
    void DisableGMS();
    void CBx_UseGMSFormatClick();
    void ButtonHelpClick();

    void GetExportList();
    void SetPageControl();
    void P0_ShowButton();
    // Selects the entry of the descriptor (compared without case); false when there is none.
    bool TrySetDatTyp(const QString& Descriptor);
    // The parameter dialog for the page (UBA or the others); the chosen parameters fill its list.
    void MakeFieldList(bool UBA);
    void ReadRegistry();
    void WriteRegistry();

    // The data type the UBA page chooses from: a copy of the configuration's data type reduced to
    // the database data type's parameters that carry the property "UBA" (owned by the caller).
    TKOwned<TK_Kolvex> UBADataType() const;
    // The descriptor of a data-type entry (the text in its last square brackets).
    static QString EntryDescriptor(const QString& Entry);

private:
    TKOMDB_MesQuery* QueryNode() const;
    IKolvexObjectQuery* ObjectQuery();
    TKClass_MeasurementDataType* NodeDataType() const;
    void ShowFields(QTreeWidget& List, const TKClass_FieldDefs& Fields);
    void StoreTarget(TExportType Type, const QString& Target);

    TKOwned<TKClass_FieldDefs> m_SelectedFields;
    TKOwned<TKClass_FieldDefs> m_UBASelFields;
    TKOM_Elementar* FNode = nullptr;   // not owned
    int FShownDatTyp = -1;
    bool FSetting = false;
};
