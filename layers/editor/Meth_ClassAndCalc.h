#pragma once

#include "core/model/TK_Kolvex.h"
#include "db/project/PJ_Services.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <span>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class IKolvexDataseqCalculations;
class QTreeWidget;
class TKClass_DatabaseProject;
class TKClass_DataseqCalculation;
class TKClass_ObjectTypeDefinitions;
class TKOM_Elementar;
class TPJO_Database;
class TPJO_PrjDefObj;
class TPJO_PrjDefs;

// The function codes of the data checks and calculations, stored per row of the function list.
enum TClassAndCalcCode : quint8 {
    ccc_SyntaxCheck = 0,
    ccc_ReplaceLayerData = 1,
    ccc_ReplaceGeneralData = 2,
    ccc_NEN5104 = 3,
    ccc_KLQSingle = 4,
    ccc_KLQClass = 5,
    ccc_KLQGeneral = 6,
    ccc_KLQSequence = 7,
    ccc_KLQCalculation = 8,
    ccc_LayerSummary = 9,
    ccc_UnpackDataSequences = 10,
    ccc_DataSequenceCalculation = 11,
    ccc_ExportGroundDescriptions = 12,
    ccc_MultiClassificationExport = 13,
};

// When a function is offered.
enum TClassAndCalcCondition : quint8 {
    ccco_Always,
    ccco_CalculatedLayerTables,   // a calculated table of table type 2 in the database
    ccco_LayerQueryTypes,         // an object type of the system allows layer queries
    ccco_NENType,                 // the system has the object type "NLBSGRCL"
    ccco_BorLogType,              // the system has the object type "K1BORLOG"
};

// The panel below the function list.
enum TClassAndCalcPanel : quint8 {
    cccp_Syntax,
    cccp_Replace,
    cccp_NEN,
    cccp_KLQSingle,
    cccp_KLQ,
    cccp_KLQMulticlass,
    cccp_Hint,
    cccp_DataSeq,
};

// What the write protection tests before a function runs, on the database and then on the
// project.
enum TClassAndCalcWriteTest : quint8 {
    cccw_ObjectData,   // the object data of the database and of the project's database
    cccw_Database,     // the database, then the project's queries
    cccw_None,         // nothing on the database, the project's queries
};

// One row of the function list: its code, the message ids of its text (joined by a blank, the
// separator after the first when given), the condition, panel, progress caption and write test.
struct TClassAndCalcFunction {
    TClassAndCalcCode Code;
    quint16 TextID;
    QChar TextSeparator;
    quint16 SubTextID;
    TClassAndCalcCondition Condition;
    TClassAndCalcPanel Panel;
    quint16 GaugeCaptID;
    TClassAndCalcWriteTest WriteTest;
};

// The configuration the function list depends on.
struct TClassAndCalcConditions {
    bool CalculatedLayerTables = false;
    bool LayerQueryTypes = false;
    bool NENType = false;
    bool BorLogType = false;
    bool Holds(TClassAndCalcCondition Condition) const;
};

// The command "Data checks and calculations": one of the batch functions over all objects of
// the object query of an object-query node, started modally. The command holds no data logic:
// each function hands its inputs to the object query and the layer-query registry and reports
// what they return.
class TMethClassAndCalc : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMethClassAndCalc(QWidget* owner = nullptr);

    // The functions in list order, and the row of a code (none for an unknown code).
    static std::span<const TClassAndCalcFunction> Functions();
    static const TClassAndCalcFunction* FunctionOf(quint8 Code);
    // The row text of the function.
    static QString FunctionText(const TClassAndCalcFunction& Function);
    // The codes offered under the conditions, in list order.
    static QByteArray OfferedCodes(const TClassAndCalcConditions& Conditions);
    // The conditions of the database's and the system's object types.
    static TClassAndCalcConditions ConditionsOf(TPJO_Database* Database);

    // Fields.
    TPJO_PrjDefObj* PrjDef = nullptr;            // not owned
    TPJO_PrjDefs* PrjDefs = nullptr;             // not owned
    QString PrjDefsPool;
    TKClass_DatabaseProject* TheProjekt = nullptr;   // not owned
    TPJO_Database* TheDatabase = nullptr;            // not owned
    quint16 GaugeCapt = 0;
    QString TabDesc;
    QString SKLQLocType;
    QString SKLQField;
    QString SKLQFieldL;
    QByteArray AVMethods;

    // Controls.
    QLabel* LBHelp = nullptr;
    QLabel* LMeth = nullptr;
    QListWidget* LBMeth = nullptr;
    QFrame* PNSyntax = nullptr;
    QLabel* SYLBDesc = nullptr;
    QFrame* PNRepl = nullptr;
    QLabel* RPLBDesc = nullptr;
    QLabel* LBSVZ = nullptr;
    QComboBox* CBTabs = nullptr;
    QLabel* LBFieldNames = nullptr;
    QComboBox* CBFields = nullptr;
    QLabel* LBSearch = nullptr;
    QLineEdit* EDSearch = nullptr;
    QLabel* LBReplace = nullptr;
    QLineEdit* EdReplace = nullptr;
    QFrame* PNNen = nullptr;
    QLabel* LBCalcNen = nullptr;
    QLabel* LBCalcNenOK = nullptr;
    QFrame* PNKLQSingle = nullptr;
    QLabel* LBCalcKLQSingle = nullptr;
    QLabel* LBCalcKLQSFields = nullptr;
    QComboBox* CBKLQSingleFields = nullptr;
    QLabel* LBCalcKLQSCode = nullptr;
    QLineEdit* EdKLQSCode = nullptr;
    QToolButton* CalcKLQDict = nullptr;
    QToolButton* CalcKLQDictWild = nullptr;
    QLabel* LBCalcKLQSCom = nullptr;
    QLineEdit* KLQEdSCom = nullptr;
    QCheckBox* CB_KLQLocQ2 = nullptr;
    QFrame* PNKLQ = nullptr;
    QFrame* PNKLQ_Top = nullptr;
    QFrame* PNKLQ_BottomKLQ = nullptr;
    QFrame* PNKLQ_BottomMulticlass = nullptr;
    QLabel* LBCalcKLQ = nullptr;
    QLabel* LB_KLQ1 = nullptr;
    QComboBox* COB_KLQ1 = nullptr;
    QLabel* LB_KLQ2 = nullptr;
    QComboBox* COB_KLQ2 = nullptr;
    QLabel* LB_KLQ3 = nullptr;
    QLineEdit* ED_KLQ1 = nullptr;
    QCheckBox* CB_KLQLocQ1 = nullptr;
    QLabel* LB_KLQ4 = nullptr;
    QLineEdit* BtnEdit_SelFile = nullptr;
    QToolButton* BtnEdit_SelFileButton = nullptr;
    QCheckBox* cbx_KLQGMSFormat = nullptr;
    QLabel* LB_KLQ5 = nullptr;
    QComboBox* cmb_Schichtenverzeichnis = nullptr;
    QFrame* PNHint = nullptr;
    QLabel* TheHint = nullptr;
    QFrame* PNDataSeq = nullptr;
    QLabel* LBDSCalc = nullptr;
    QTreeWidget* TemplateLV = nullptr;
    QPushButton* ButtonExecute = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    void SetControlResources() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CallHelp() override;
    // Only an object-query node with a database, definition and definition list.
    bool LoadObjToMethod() override;

    // The code of the chosen row; -1 for none.
    qint32 CurrentCode() const;
    // The rows of the function list for the conditions, the first selected.
    void BuildFunctionList(const TClassAndCalcConditions& Conditions);

    // Events.
    void LBMethClick();
    void CBTabsClick();
    void COB_KLQ1Change();
    void CalcKLQDictClick();
    void CalcKLQDictWildClick();
    void BtnEdit_SelFileBtnClick();
    // Runs the chosen function; exceptions of the delegated functions pass on.
    void ButtonExecuteClick();
    void UpdateExecuteButton();

    // Lists the calculations in TemplateLV, sorted by their text; none for no set. The set
    // stays the caller's and must outlive the listing.
    void FillTemplates(const IKolvexDataseqCalculations* Calculations);
    // The calculation of the selected template; none without a selection.
    TKClass_DataseqCalculation* SelectedCalculation() const;

    // The dictionary descriptor of the chosen single-condition field (setting SKLQLocType,
    // SKLQField and SKLQFieldL); empty for none.
    QString SingleConditionDictionary();

protected:
    void AfterConstruction() override;

private:
    void ShowPanel(TClassAndCalcPanel Panel);
    void FillTables(quint8 Code);
    void FillOperations();
    void FillLayerTables();
    bool IsWriteProtected(const TClassAndCalcFunction& Function) const;
    // The layer-query file of the chosen entry and the operation id of the chosen operation.
    bool ChosenLayerQuery(QString& FileName, qint32& OperationID) const;
    // A new group query of objects named by the message and the current date and time.
    TKOwned<TK_Kolvex> NewGroup(quint16 NameID) const;
    // Stores the query in the definitions and shows it under the object-list node.
    void AddQueryNode(const TK_Kolvex& Query);
    TKOM_Elementar* QueryNode() const;

    void RunSyntaxCheck(IKolvexObjectQuery& Query);
    void RunSearchAndReplace(IKolvexObjectQuery& Query, quint8 Code, const QString& FieldName,
                             const QString& SearchText, const QString& ReplaceText);
    // Reads a date at the places of "dd.mm.yyyy", writes it in that pattern and checks it
    // against the field; false after the field's error was shown.
    bool CheckDateText(const QString& FieldName, QString& Text) const;
    void RunLayerQuery(IKolvexObjectQuery& Query, TK_Kolvex& LayerQuery, bool ErrorGroup, bool CreateObjectQuery,
                       qint32 OperationID, TSVQ_LayerQueryOperation OperationKind, qint32 Option);
    void RunMultiClassificationExport(IKolvexObjectQuery& Query);
    void RunDataSequenceCalculation(IKolvexObjectQuery& Query, const TKClass_DataseqCalculation& Calculation);
};
