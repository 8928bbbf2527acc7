#pragma once

#include "core/model/TK_ClassDescriptor.h"
#include "measurements/data/TK_KMesImport.h"
#include "tables/TK_Table.h"   // the definition owns its import table
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

class QButtonGroup;
class QCheckBox;
class QColor;
class QDateEdit;
class QGroupBox;
class QPlainTextEdit;
class QRadioButton;
class TKolvexCxGrid;
class QMimeData;
class QTreeWidgetItem;
class TKolvexSpeedButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QPushButton;
class QToolButton;
class TKBaseObject;
class TKClass_DataEditNodeInfo;
class TKClass_KMesImport;
class TKClass_KMesImportDataSource;
class TKClass_MeasurementDataType;
class TKClass_Record;
class TKClass_StringList;
class TKClass_TableStructure;
class TKOM_Elementar;
class TKolvexCxTableView;
class TKolvexImportFilePreview;
class TKolvexImportLinkList;
class TKolvexPanel;
class TPJO_Database;

// The command "import measurement data" (187): a wizard over one import definition with four
// stages (data source, measurement points, parameters, execution) that the user switches
// freely; the data-source stage holds the import file preview. Configurations are saved as
// class streams (".icf") and loaded whole or in parts, or read from parameter texts (".ini").
// On an object-query node it imports samples.
class TMeth_Import_MeasurementData : public TKolvexMethodForm {
    Q_OBJECT
public:
    enum TImportStage : quint8 { kis_DataSource, kis_MesPoints, kis_Parameters, kis_Execute };

    explicit TMeth_Import_MeasurementData(QWidget* owner = nullptr);
    ~TMeth_Import_MeasurementData() override;

    // Texts of the controls, then the definition, the node info and the preview.
    void InitControlTexts();
    void InitMethodData();
    // Prepares the form for the node; false keeps it from being shown (with the Part's message
    // where there is one).
    bool AssignNode(TKOM_Elementar* Node);
    // The start parameters of the measurement editor (a TKClass_StringList, not owned).
    void AssignStartParams(TKBaseObject* Params) override;
    // Sets the definition up from the parameter text in the file.
    void PrepareFromParams(const QString& FileName);
    void TB_ClassClick(QObject* Sender);
    void ShowStage(TImportStage Stage);
    TImportStage CurrentStage() const { return FStage; }

    void DataSource_OnDataSourceChange(QObject* Sender);
    void DataSource_OnDateFormatChange(const QString& Text);
    void DataSource_OnAfterDeleteRecords(TKolvexCxTableView* View);
    TKClass_KMesImportDataSource* DataSource_OnGetOptionsClass(QObject* Sender);

    void BTSaveConfigClick();
    void BTLoadConfigClick();
    // Takes over the chosen parts of a loaded definition.
    void TakeOverConfiguration(const TKClass_KMesImport& Loaded, TKMesImportLoadConfig Parts);
    void CallHelp() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void FreeMethodData();

    // The measurement-point stage: the link field, the two lists, the link grid.
    void MesPointLink_FieldChange(int Index);
    bool MesPointLink_DragOverDataSource(const QMimeData* Data) const;
    void MesPointLink_DragDropDataSource(const QString& MesPoint, QTreeWidgetItem* Target);
    bool MesPointLink_DragOverMesPoints(const QMimeData* Data) const;
    void MesPointLink_DragDropMesPoints(const QString& SourceValue, QTreeWidgetItem* Target);
    void MesPointLink_OnDblClick();
    // The background of a link row: the invalid colour, or none.
    QColor MesPointLink_OnCellDrawOptions(qsizetype Row) const;
    void MesPointLink_OnFocusedRecordChanged();
    void MesPointLink_Auto();
    void MesPointLink_Delete();
    void MesPointLink_DeleteAll();
    void MesPointLink_DeleteInvalid();
    void MesPointLink_DBSearchChange();
    void MesPointLink_DataSearchChange();
    void MesPointLink_ImportClick();
    // Refills both lists and the grid from the definition.
    void RefreshMesPointStage();
    // The record of the focused grid row; -1 when none.
    qsizetype MesPointLinkFocusedRecord() const;

    // The parameter stage: the data type, the two lists, the link grid.
    void ParameterLink_DataTypeChange(int Index);
    // The data type of the descriptor at any nesting level; nil without a database.
    const TKClass_MeasurementDataType* ParameterLink_GetDataType(const QString& Descriptor) const;
    // The hint of a source column: its name and its first non-empty values.
    QString ParameterLink_GetCellHint(const QString& Column) const;
    // Text colours of the entries: blue, grey or none.
    QColor ParameterLink_CustomDrawDataCellSource(const QString& Column) const;
    QColor ParameterLink_CustomDrawDataCellDataType(const QString& FieldName) const;
    bool ParameterLink_DragOverDataSource(const QMimeData* Data) const;
    void ParameterLink_DragDropDataSource(const QString& FieldName, QTreeWidgetItem* Target);
    bool ParameterLink_DragOverParameters(const QMimeData* Data) const;
    void ParameterLink_DragDropParameters(const QString& Column, QTreeWidgetItem* Target);
    void ParameterLink_OnDblClick();
    QColor ParameterLink_OnCellDrawOptions(qsizetype Row) const;
    void ParameterLink_OnFocusedRecordChanged();
    void ParameterLink_OnCellClick(int Row, int Column);
    void ParameterLink_Auto();
    void ParameterLink_Delete();
    void ParameterLink_DeleteAll();
    void ParameterLink_DeleteInvalid();
    void ParameterLink_DBSearchChange();
    void ParameterLink_DataSearchChange();
    void ParameterLink_ImportClick();
    void RefreshParameterStage();
    qsizetype ParameterLinkFocusedRecord() const;

    // The execution stage: the options of the definition, the coloured preview of the import
    // table with its filter and legend, performing the import and its protocol.
    void Execute_AddRecordsClick();
    void Execute_UpdateRecordsClick();
    void Execute_SearchFieldChange();
    void Execute_UpdateTypeClick();
    void Execute_RoundNumberClick();
    void Execute_CutTextClick();
    void Execute_IgnorePlausiClick();
    void Execute_AutoDateClick();
    void Execute_AutoDateChange();
    void Execute_AutoNameClick();
    void Execute_AutoNameEnter();
    void Execute_CalcRecordChanges();
    void Execute_DetailProtocolClick();
    void Execute_ShowLegendClick();
    void Execute_ShowAllParamsClick();
    void Execute_CBPreviewFilterChange();
    // The colours of a preview cell (Windows colour values, 0x00BBGGRR).
    void Execute_OnCellDrawOptions(TKClass_Record* Record, qint32 FieldIndex, quint32& BackgroundColor,
                                   quint32& TextColor) const;
    QString Execute_OnCellHint(TKClass_Record* Record, qint32 FieldIndex) const;
    void Execute_ExecuteNowClick();
    void Execute_ProtocolClick();
    void Execute_SaveProtocolClick();
    // The protocol side (true) or the preview side (false).
    void Execute_ShowProtocolPage(bool Protocol);
    bool Execute_ProtocolShown() const { return FProtocolShown; }
    // Loads the options into the controls, builds the preview and updates the enabling.
    void Execute_LoadOptions();
    void Execute_BuildPreview();
    void Execute_UpdateEnabling();
    // Whether the field is a linked target of the parameter link.
    bool Execute_IsLinkedField(const QString& FieldName) const;

    // Background of invalid link rows and of the legend swatch; text colours of the lists.
    static QColor InvalidLinkColor();
    static QColor ExtraFieldColor();
    static QColor HiddenColumnColor();

    TKClass_KMesImport* MesImport() const { return FMesImport.get(); }
    TKolvexImportFilePreview* ImportFilePreview() const { return FImportFilePreview; }
    bool ImportSamples() const { return FImportSamples; }
    quint16 MethodCaptionID() const { return FMethodCaptionID; }
    QString MesINVTypeDesc() const { return FMesINVTypeDesc; }
    TPJO_Database* Database() const { return FDatabase; }

    QToolButton* TB_DataSource = nullptr;
    QToolButton* TB_MesPointLink = nullptr;
    QToolButton* TB_ParameterLink = nullptr;
    QToolButton* TB_Execute = nullptr;
    QLabel* LBHelp = nullptr;
    TKolvexPanel* PNDataSource = nullptr;
    TKolvexPanel* PNMesPoints = nullptr;
    TKolvexPanel* PNParameters = nullptr;
    TKolvexPanel* PNExecute = nullptr;
    // The link field of the measurement-point stage and the data types of the parameter stage.
    QComboBox* CBMesPointField = nullptr;
    QComboBox* CBDataType = nullptr;
    QLabel* LBMesEditDataType = nullptr;
    TKolvexImportLinkList* FMesPointListDB = nullptr;
    TKolvexImportLinkList* FMesPointListData = nullptr;
    QTableWidget* FMesPointLinks = nullptr;
    QLineEdit* EDMesPointDBSearch = nullptr;
    QLineEdit* EDMesPointDataSearch = nullptr;
    QPushButton* BTMesPointAuto = nullptr;
    QPushButton* BTMesPointDelete = nullptr;
    QPushButton* BTMesPointDeleteAll = nullptr;
    TKolvexSpeedButton* BTMesPointDeleteInvalid = nullptr;
    QPushButton* BTMesPointImport = nullptr;
    QLabel* LBMesPointLegend = nullptr;
    TKolvexImportLinkList* FParameterListDB = nullptr;
    TKolvexImportLinkList* FParameterListData = nullptr;
    QTableWidget* FParameterLinks = nullptr;
    QLineEdit* EDParameterSearch = nullptr;
    QLineEdit* EDParameterDataSearch = nullptr;
    QPushButton* BTParameterAuto = nullptr;
    QPushButton* BTParameterDelete = nullptr;
    QPushButton* BTParameterDeleteAll = nullptr;
    TKolvexSpeedButton* BTParameterDeleteInvalid = nullptr;
    QPushButton* BTParameterImport = nullptr;
    QLabel* LBParameterLegend = nullptr;
    // Execution stage.
    QGroupBox* GBRecordOptions = nullptr;
    QGroupBox* GBFieldOptions = nullptr;
    QGroupBox* GBSummary = nullptr;
    QCheckBox* CBAddRecords = nullptr;
    QCheckBox* CBUpdateRecords = nullptr;
    QLabel* LBSearchField = nullptr;
    QComboBox* CBSearchField = nullptr;
    QRadioButton* RBUpdateFull = nullptr;
    QRadioButton* RBUpdatePart = nullptr;
    QRadioButton* RBIgnore = nullptr;
    QCheckBox* CBOptionsRoundNumber = nullptr;
    QCheckBox* CBOptionsCutText = nullptr;
    QCheckBox* CBOptionsIgnorePlausi = nullptr;
    QCheckBox* CBOptionsAutoDate = nullptr;
    QDateEdit* EdAutoDate = nullptr;
    QCheckBox* CBOptionsAutoName = nullptr;
    QLineEdit* EDAutoName = nullptr;
    QCheckBox* CBOptionsDetailProtocol = nullptr;
    QCheckBox* CBOptionsCalcRecordChanges = nullptr;
    QLabel* LBCNew = nullptr;
    QLabel* LBCUpdate = nullptr;
    QLabel* LBCKeep = nullptr;
    QLabel* LBCNoImport = nullptr;
    QPushButton* BTExecuteNow = nullptr;
    QPushButton* BTProtokoll = nullptr;
    QWidget* PNPreviewSide = nullptr;
    QLabel* LBPreviewTitle = nullptr;
    QComboBox* CBPreviewFilter = nullptr;
    QCheckBox* CBShowLegend = nullptr;
    QCheckBox* CBShowAllParams = nullptr;
    QWidget* PNPreviewGrid = nullptr;
    TKolvexCxGrid* FExecutePreview = nullptr;   // rebuilt with every preview
    QLabel* LBBuildPreview = nullptr;
    QWidget* PNLegend = nullptr;
    // The swatches in legend order: not imported, kept, new, overwrite, error, required,
    // calculated; and the text beside each.
    QLabel* LegendSwatches[7] = {};
    QLabel* LegendTexts[7] = {};
    QWidget* PNProtocolSide = nullptr;
    QPlainTextEdit* MemoProtocoll = nullptr;
    QPushButton* BTSaveProtocol = nullptr;

    QPushButton* ButtonHelp = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* BTLoadConfig = nullptr;
    QPushButton* BTSaveConfig = nullptr;

protected:
    void CreateMethodObjects() override;
    void FreeMethodObjects() override;
    bool LoadObjToMethod() override;

private:
    class TNodeResources;
    class TSetupGuard;

    void FillDataTypeList();
    void CreateExecuteStage();
    void Execute_FreePreview();
    void Execute_CreatePreviewGrid();
    void Execute_UpdateCounters();
    const TKClass_MeasurementDataType* Execute_DataType() const;
    void CreateMesPointStage();
    void CreateParameterStage();
    void FillLinkFieldList();
    void UpdateCaption();
    QString HelpText(TImportStage Stage) const;

    TKOM_Elementar* FCurrentKnoten = nullptr;
    TPJO_Database* FDatabase = nullptr;
    bool FImportSamples = false;
    quint16 FMethodCaptionID = 7125;
    QString FMesINVTypeDesc;
    QString FSampleTableDesc;
    QStringList FMesPointLines;   // the node's points, "identifier<TAB>name"
    TKClass_TableStructure* FSampleTableStructure = nullptr;   // of the database's object types
    TKClass_StringList* FMesEditParameters = nullptr;          // the editor's, not owned
    TKOwned<TKClass_DataEditNodeInfo> FDataEditNodeInfo;
    TKolvexImportFilePreview* FImportFilePreview = nullptr;    // child widget
    TKOwned<TKClass_KMesImport> FMesImport;
    std::unique_ptr<TNodeResources> FNodeResources;
    bool FInSetup = false;
    bool FProtocolShown = false;
    TImportStage FStage = kis_DataSource;
    QButtonGroup* FStageButtons = nullptr;
};
