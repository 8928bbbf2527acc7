/*
 * Runs checks, replacements, classifications and calculations over the hits of an object query
 * node. The table kFunctions drives the form: its rows decide what is offered, which panel shows,
 * which write test applies and which caption messages carry. LoadObjToMethod has to succeed first,
 * since it sets the database, project and query definitions used later, and fills the function
 * list. A selection then passes through LBMethClick, which fills the panel and updates the Execute
 * button. ButtonExecuteClick checks input and write protection, fetches the executed query and
 * starts the chosen function on it.
 */
#include "layers/editor/Meth_ClassAndCalc.h"

#include "config/KolvexDataseqCalculations.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/DateTimeText.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/FormatSettings.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "layers/editor/BaseEdit_DataseqCalc.h"
#include "measurements/TK_DataseqCalculation.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "ui/controls/KolvexDictionaryQuery.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexProtokoll.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/KolvexImageList.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <array>

using namespace Qt::StringLiterals;

namespace Meth_ClassAndCalc_impl {
namespace {

constexpr quint16 kMsgCaption = 2542;
constexpr quint16 kMsgHelpText = 2544;
constexpr quint16 kMsgInputControl = 1635;
constexpr quint16 kMsgNoSearchText = 1696;
constexpr quint16 kMsgWriteProtected = 2624;
constexpr quint16 kMsgNoResultName = 4431;
constexpr quint16 kMsgNoPunctuation = 4449;
constexpr quint16 kMsgSyntaxError = 1859;
constexpr quint16 kMsgNoSyntaxErrors = 1642;
constexpr quint16 kMsgSyntaxControl = 2187;
constexpr quint16 kMsgSyntaxErrorsFound = 2541;
constexpr quint16 kMsgChangesMade = 2188;
constexpr quint16 kMsgProtectedObjects = 2625;
constexpr quint16 kMsgProtocolHeader = 1653;
constexpr quint16 kMsgReplaceAll = 6191;
constexpr quint16 kMsgReplaceEmpty = 6199;
constexpr quint16 kMsgEntry = 6299;
constexpr quint16 kMsgCalculationCompleted = 2267;
constexpr quint16 kMsgMethodExecuted = 2862;
constexpr quint16 kMsgQueryError = 4416;
constexpr quint16 kMsgKLQSaved = 4418;
constexpr quint16 kMsgKLQFailed = 4417;
constexpr quint16 kMsgKLQClassified = 4432;
constexpr quint16 kMsgKLQCalculable = 4549;
constexpr quint16 kMsgContains = 4433;
constexpr quint16 kMsgFileFilter = 2206;

constexpr qint32 kHelpSingleConditions = 1688;
constexpr qint32 kHelpMultiClassification = 8568;
constexpr qint32 kHelpDefault = 155;
constexpr int kMethodImage = 46;
// Limits the result name in both places where one can be typed, KLQEdSCom and ED_KLQ1.
constexpr int kResultNameLength = 34;

const QString kEmptyEntriesPattern = u"* *"_s;
const QString kDatePattern = u"dd.mm.yyyy"_s;
const QString kGroundExportTable = u"EXP_K1GROUND"_s;

// The row order is the order in the list on the form. The codes from ccc_KLQClass to
// ccc_KLQCalculation are tested as a range in several methods, so no other function may get a
// value between them. A new row also needs the array size raised, and a case in
// ButtonExecuteClick.
constexpr std::array<TClassAndCalcFunction, 14> kFunctions{{
    {ccc_SyntaxCheck, 1635, QChar(), 0, ccco_Always, cccp_Syntax, 1635, cccw_Database},
    {ccc_ReplaceLayerData, 6194, QChar(), 0, ccco_Always, cccp_Replace, 1692, cccw_ObjectData},
    {ccc_ReplaceGeneralData, 6195, QChar(), 0, ccco_Always, cccp_Replace, 1692, cccw_ObjectData},
    {ccc_LayerSummary, 5904, QChar(), 0, ccco_CalculatedLayerTables, cccp_Hint, 5904, cccw_ObjectData},
    {ccc_KLQSingle, 4084, QChar(), 4085, ccco_LayerQueryTypes, cccp_KLQSingle, 4084, cccw_Database},
    {ccc_KLQClass, 4084, QChar(), 4392, ccco_LayerQueryTypes, cccp_KLQ, 4084, cccw_Database},
    {ccc_KLQGeneral, 4084, QChar(), 4522, ccco_LayerQueryTypes, cccp_KLQ, 4084, cccw_Database},
    {ccc_KLQSequence, 4084, QChar(), 4466, ccco_LayerQueryTypes, cccp_KLQ, 4084, cccw_Database},
    {ccc_KLQCalculation, 4084, QChar(), 4523, ccco_LayerQueryTypes, cccp_KLQ, 4084, cccw_Database},
    {ccc_NEN5104, 2265, QChar(), 0, ccco_NENType, cccp_NEN, 2265, cccw_ObjectData},
    {ccc_ExportGroundDescriptions, 4294, QChar(), 0, ccco_BorLogType, cccp_Hint, 4294, cccw_ObjectData},
    {ccc_UnpackDataSequences, 2796, QChar(), 0, ccco_Always, cccp_Hint, 2796, cccw_ObjectData},
    {ccc_DataSequenceCalculation, 2171, QChar(u':'), 3525, ccco_Always, cccp_DataSeq, 3525, cccw_ObjectData},
    {ccc_MultiClassificationExport, 8381, QChar(), 0, ccco_LayerQueryTypes, cccp_KLQMulticlass, 4084, cccw_None},
}};

// The hint texts of the hint panel by code.
struct THintTexts {
    TClassAndCalcCode Code;
    quint16 First;
    quint16 Second;
};
// Each function with the panel cccp_Hint needs an entry here; without one the panel would keep the
// text of the hint shown before.
constexpr std::array<THintTexts, 3> kHints{{
    {ccc_LayerSummary, 5905, 5906},
    {ccc_UnpackDataSequences, 2797, 2858},
    {ccc_ExportGroundDescriptions, 4295, 4296},
}};

// The layer-query operation and its listing basis by code 5 to 8 and 13.
struct TKLQOperation {
    TClassAndCalcCode Code;
    TSVQ_LayerQueryOperation Operation;
    TSVQ_CalculationBasis Basis;
    quint16 LabelID;
};
// The calculation and the multi-classification export share the same operation kind and label and
// differ in the basis, which decides what GetOperations lists for them.
constexpr std::array<TKLQOperation, 5> kKLQOperations{{
    {ccc_KLQClass, klqo_class, qlcb_all, 4392},
    {ccc_KLQGeneral, klqo_general, qlcb_all, 4522},
    {ccc_KLQSequence, klqo_abfolge, qlcb_all, 4466},
    {ccc_KLQCalculation, klqo_calculation, qlcb_normal, 4523},
    {ccc_MultiClassificationExport, klqo_calculation, qlcb_MultiClassifications, 4523},
}};

// Takes a signed code so that the -1 of CurrentCode can be passed as it is; it matches no row and
// gives null.
const TKLQOperation* KLQOperationOf(qint32 Code)
{
    for (const TKLQOperation& operation : kKLQOperations)
        if (operation.Code == Code)
            return &operation;
    return nullptr;
}

// The text between the last "[" and the "]" after it; empty without both.
QString BracketedText(const QString& Entry)
{
    // The combo boxes carry their keys in such brackets, and this reads them back: "Layers [old]
    // [ABC]" gives "ABC". Without a "[" the search for "]" starts at 0, but the test on open still
    // returns an empty text.
    const qsizetype open = Entry.lastIndexOf(u'[');
    const qsizetype close = Entry.indexOf(u']', open + 1);
    return open >= 0 && close > open ? Entry.mid(open + 1, close - open - 1) : QString();
}

// Leading blanks stay, unlike with trimmed(), because they can be part of a search text or code.
QString TrimRight(const QString& Text)
{
    qsizetype end = Text.size();
    while (end > 0 && Text.at(end - 1).isSpace())
        --end;
    return Text.left(end);
}

QString Colon(quint16 ID)
{
    return GetResMessage(ID) + u':';
}

// A text that opens with an apostrophe gets the closing one it lacks.
QString CloseApostrophe(const QString& Text)
{
    // 'abc becomes 'abc', while a lone apostrophe counts as both opening and closing and stays as
    // it is.
    if (Text.startsWith(u'\'') && !Text.endsWith(u'\''))
        return Text + u'\'';
    return Text;
}

QString NowText()
{
    const TFormatSettings& settings = FormatSettings();
    return FormatDateTimeText(settings.ShortDateFormat + u' ' + settings.LongTimeFormat, CurrentDateTimeValue(),
                              settings);
}

// Gives null without a database or when its definitions are of another class. Callers take null as
// having no tables or fields to offer.
TKClass_ObjectTypeDefinitions* DefinitionsOf(TPJO_Database* Database)
{
    if (!Database)
        return nullptr;
    return dynamic_cast<TKClass_ObjectTypeDefinitions*>(&Database->DatabaseOTD());
}

QFrame* NewPanel(QWidget* Parent, const QString& Name)
{
    auto* panel = new QFrame(Parent);
    panel->setObjectName(Name);
    return panel;
}

QLabel* NewLabel(QWidget* Parent, const QString& Name, bool Wrap = false)
{
    auto* label = new QLabel(Parent);
    label->setObjectName(Name);
    label->setWordWrap(Wrap);
    return label;
}

} // namespace
} // namespace Meth_ClassAndCalc_impl


bool TClassAndCalcConditions::Holds(TClassAndCalcCondition Condition) const
{
    using namespace Meth_ClassAndCalc_impl;
    // The switch has no default, so a compiler can warn about a condition that is not handled.
    // Such a condition ends at the false below, which keeps its function out of the list.
    switch (Condition) {
    case ccco_Always:
        return true;
    case ccco_CalculatedLayerTables:
        return CalculatedLayerTables;
    case ccco_LayerQueryTypes:
        return LayerQueryTypes;
    case ccco_NENType:
        return NENType;
    case ccco_BorLogType:
        return BorLogType;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// The function table

std::span<const TClassAndCalcFunction> TMethClassAndCalc::Functions()
{
    using namespace Meth_ClassAndCalc_impl;
    // The span refers to a constant array with static lifetime, so callers may keep it.
    return kFunctions;
}

// Callers cast the result of CurrentCode to quint8, which turns -1 into 255. No function may use
// 255 as its code, because the null for "nothing selected" depends on it.
const TClassAndCalcFunction* TMethClassAndCalc::FunctionOf(quint8 Code)
{
    using namespace Meth_ClassAndCalc_impl;
    for (const TClassAndCalcFunction& function : kFunctions)
        if (function.Code == Code)
            return &function;
    return nullptr;
}

QString TMethClassAndCalc::FunctionText(const TClassAndCalcFunction& Function)
{
    using namespace Meth_ClassAndCalc_impl;
    // The separator follows the first text directly and the second text comes after a blank. The
    // data-sequence row thus reads "first: second", and the layer-query rows, which have no
    // separator, "first second".
    QString text = GetResMessage(Function.TextID);
    if (!Function.TextSeparator.isNull())
        text += Function.TextSeparator;
    if (Function.SubTextID != 0)
        text += u' ' + GetResMessage(Function.SubTextID);
    return text;
}

QByteArray TMethClassAndCalc::OfferedCodes(const TClassAndCalcConditions& Conditions)
{
    using namespace Meth_ClassAndCalc_impl;
    // One byte per offered function, in table order. BuildFunctionList keeps the result as
    // AVMethods, where the position of a byte is the row in the list.
    QByteArray codes;
    for (const TClassAndCalcFunction& function : kFunctions)
        if (Conditions.Holds(function.Condition))
            codes.append(char(function.Code));
    return codes;
}

TClassAndCalcConditions TMethClassAndCalc::ConditionsOf(TPJO_Database* Database)
{
    using namespace Meth_ClassAndCalc_impl;
    // The calculated tables are looked up in the definitions of the given database, the other
    // three conditions in the system-wide ones. Where definitions are missing, the conditions keep
    // their initial values.
    TClassAndCalcConditions conditions;
    if (const TKClass_ObjectTypeDefinitions* definitions = DefinitionsOf(Database))
        conditions.CalculatedLayerTables =
            definitions->CountTables(MakeTableTypeSet({2}), lbtlo_onlyCalculatedTables, QString()) > 0;
    if (const TKClass_ObjectTypeDefinitions* system = ObjectTypeDefinitions()) {
        conditions.LayerQueryTypes = system->HasKLQTypes();
        conditions.NENType = system->FindObjectType(u"NLBSGRCL"_s) != nullptr;
        conditions.BorLogType = system->FindObjectType(u"K1BORLOG"_s) != nullptr;
    }
    return conditions;
}

// ---------------------------------------------------------------------------------------------
// Creation

TMethClassAndCalc::TMethClassAndCalc(QWidget* owner) : TKolvexMethodForm(owner)
{
    using namespace Meth_ClassAndCalc_impl;
    // Only builds the widgets and their connections; the texts come from SetControlResources and
    // the contents from the fill methods. The widgets belong to their Qt parents, which delete
    // them.
    setObjectName(u"MethClassAndCalc"_s);
    auto* layout = new QVBoxLayout(this);
    LBHelp = NewLabel(this, u"LBHelp"_s, true);
    layout->addWidget(LBHelp);
    LMeth = NewLabel(this, u"LMeth"_s);
    layout->addWidget(LMeth);
    LBMeth = new QListWidget(this);
    LBMeth->setObjectName(u"LBMeth"_s);
    layout->addWidget(LBMeth);

    // Syntax check.
    PNSyntax = NewPanel(this, u"PNSyntax"_s);
    SYLBDesc = NewLabel(PNSyntax, u"SYLBDesc"_s, true);
    (new QVBoxLayout(PNSyntax))->addWidget(SYLBDesc);

    // Search and replace.
    PNRepl = NewPanel(this, u"PNRepl"_s);
    auto* repl = new QGridLayout(PNRepl);
    RPLBDesc = NewLabel(PNRepl, u"RPLBDesc"_s, true);
    LBSVZ = NewLabel(PNRepl, u"LBSVZ"_s);
    CBTabs = new QComboBox(PNRepl);
    CBTabs->setObjectName(u"CBTabs"_s);
    LBFieldNames = NewLabel(PNRepl, u"LBFieldNames"_s);
    CBFields = new QComboBox(PNRepl);
    CBFields->setObjectName(u"CBFields"_s);
    LBSearch = NewLabel(PNRepl, u"LBSearch"_s);
    EDSearch = new QLineEdit(PNRepl);
    EDSearch->setObjectName(u"EDSearch"_s);
    LBReplace = NewLabel(PNRepl, u"LBReplace"_s);
    EdReplace = new QLineEdit(PNRepl);
    EdReplace->setObjectName(u"EdReplace"_s);
    repl->addWidget(RPLBDesc, 0, 0, 1, 2);
    repl->addWidget(LBSVZ, 1, 0);
    repl->addWidget(CBTabs, 1, 1);
    repl->addWidget(LBFieldNames, 2, 0);
    repl->addWidget(CBFields, 2, 1);
    repl->addWidget(LBSearch, 3, 0);
    repl->addWidget(EDSearch, 3, 1);
    repl->addWidget(LBReplace, 4, 0);
    repl->addWidget(EdReplace, 4, 1);

    // NEN 5104.
    PNNen = NewPanel(this, u"PNNen"_s);
    auto* nen = new QVBoxLayout(PNNen);
    LBCalcNen = NewLabel(PNNen, u"LBCalcNen"_s, true);
    LBCalcNenOK = NewLabel(PNNen, u"LBCalcNenOK"_s, true);
    LBCalcNenOK->setStyleSheet(u"color: navy;"_s);
    nen->addWidget(LBCalcNen);
    nen->addWidget(LBCalcNenOK);

    // Single conditions.
    PNKLQSingle = NewPanel(this, u"PNKLQSingle"_s);
    auto* single = new QGridLayout(PNKLQSingle);
    LBCalcKLQSingle = NewLabel(PNKLQSingle, u"LBCalcKLQSingle"_s, true);
    LBCalcKLQSFields = NewLabel(PNKLQSingle, u"LBCalcKLQSFields"_s);
    CBKLQSingleFields = new QComboBox(PNKLQSingle);
    CBKLQSingleFields->setObjectName(u"CBKLQSingleFields"_s);
    LBCalcKLQSCode = NewLabel(PNKLQSingle, u"LBCalcKLQSCode"_s);
    EdKLQSCode = new QLineEdit(PNKLQSingle);
    EdKLQSCode->setObjectName(u"EdKLQSCode"_s);
    QFont bold = EdKLQSCode->font();
    bold.setBold(true);
    EdKLQSCode->setFont(bold);
    CalcKLQDict = new QToolButton(PNKLQSingle);
    CalcKLQDict->setObjectName(u"CalcKLQDict"_s);
    CalcKLQDictWild = new QToolButton(PNKLQSingle);
    CalcKLQDictWild->setObjectName(u"CalcKLQDictWild"_s);
    LBCalcKLQSCom = NewLabel(PNKLQSingle, u"LBCalcKLQSCom"_s);
    KLQEdSCom = new QLineEdit(PNKLQSingle);
    KLQEdSCom->setObjectName(u"KLQEdSCom"_s);
    KLQEdSCom->setMaxLength(kResultNameLength);
    CB_KLQLocQ2 = new QCheckBox(PNKLQSingle);
    CB_KLQLocQ2->setObjectName(u"CB_KLQLocQ2"_s);
    CB_KLQLocQ2->setChecked(true);
    single->addWidget(LBCalcKLQSingle, 0, 0, 1, 4);
    single->addWidget(LBCalcKLQSFields, 1, 0);
    single->addWidget(CBKLQSingleFields, 1, 1, 1, 3);
    single->addWidget(LBCalcKLQSCode, 2, 0);
    single->addWidget(EdKLQSCode, 2, 1);
    single->addWidget(CalcKLQDict, 2, 2);
    single->addWidget(CalcKLQDictWild, 2, 3);
    single->addWidget(LBCalcKLQSCom, 3, 0);
    single->addWidget(KLQEdSCom, 3, 1, 1, 3);
    single->addWidget(CB_KLQLocQ2, 4, 0, 1, 4);

    // Layer queries and the multi-classification export.
    PNKLQ = NewPanel(this, u"PNKLQ"_s);
    // This panel serves both the layer queries and the export. The upper part is common to them,
    // and ShowPanel makes one of the two lower parts visible.
    auto* klq = new QVBoxLayout(PNKLQ);
    PNKLQ_Top = NewPanel(PNKLQ, u"PNKLQ_Top"_s);
    auto* top = new QGridLayout(PNKLQ_Top);
    LBCalcKLQ = NewLabel(PNKLQ_Top, u"LBCalcKLQ"_s, true);
    LB_KLQ1 = NewLabel(PNKLQ_Top, u"LB_KLQ1"_s);
    COB_KLQ1 = new QComboBox(PNKLQ_Top);
    COB_KLQ1->setObjectName(u"COB_KLQ1"_s);
    LB_KLQ2 = NewLabel(PNKLQ_Top, u"LB_KLQ2"_s);
    COB_KLQ2 = new QComboBox(PNKLQ_Top);
    COB_KLQ2->setObjectName(u"COB_KLQ2"_s);
    top->addWidget(LBCalcKLQ, 0, 0, 1, 2);
    top->addWidget(LB_KLQ1, 1, 0);
    top->addWidget(COB_KLQ1, 1, 1);
    top->addWidget(LB_KLQ2, 2, 0);
    top->addWidget(COB_KLQ2, 2, 1);
    PNKLQ_BottomKLQ = NewPanel(PNKLQ, u"PNKLQ_BottomKLQ"_s);
    auto* bottom = new QGridLayout(PNKLQ_BottomKLQ);
    LB_KLQ3 = NewLabel(PNKLQ_BottomKLQ, u"LB_KLQ3"_s);
    ED_KLQ1 = new QLineEdit(PNKLQ_BottomKLQ);
    ED_KLQ1->setObjectName(u"ED_KLQ1"_s);
    ED_KLQ1->setMaxLength(kResultNameLength);
    CB_KLQLocQ1 = new QCheckBox(PNKLQ_BottomKLQ);
    CB_KLQLocQ1->setObjectName(u"CB_KLQLocQ1"_s);
    bottom->addWidget(LB_KLQ3, 0, 0);
    bottom->addWidget(ED_KLQ1, 0, 1);
    bottom->addWidget(CB_KLQLocQ1, 1, 0, 1, 2);
    PNKLQ_BottomMulticlass = NewPanel(PNKLQ, u"PNKLQ_BottomMulticlass"_s);
    auto* multi = new QGridLayout(PNKLQ_BottomMulticlass);
    LB_KLQ4 = NewLabel(PNKLQ_BottomMulticlass, u"LB_KLQ4"_s);
    BtnEdit_SelFile = new QLineEdit(PNKLQ_BottomMulticlass);
    BtnEdit_SelFile->setObjectName(u"BtnEdit_SelFile"_s);
    // A path can only come from the file dialog, which is why no text change of this edit is
    // connected below and BtnEdit_SelFileBtnClick updates the Execute button itself.
    BtnEdit_SelFile->setReadOnly(true);
    BtnEdit_SelFileButton = new QToolButton(PNKLQ_BottomMulticlass);
    BtnEdit_SelFileButton->setObjectName(u"BtnEdit_SelFileButton"_s);
    BtnEdit_SelFileButton->setText(u"..."_s);
    cbx_KLQGMSFormat = new QCheckBox(PNKLQ_BottomMulticlass);
    cbx_KLQGMSFormat->setObjectName(u"cbx_KLQGMSFormat"_s);
    LB_KLQ5 = NewLabel(PNKLQ_BottomMulticlass, u"LB_KLQ5"_s);
    cmb_Schichtenverzeichnis = new QComboBox(PNKLQ_BottomMulticlass);
    cmb_Schichtenverzeichnis->setObjectName(u"cmb_Schichtenverzeichnis"_s);
    multi->addWidget(LB_KLQ4, 0, 0);
    multi->addWidget(BtnEdit_SelFile, 0, 1);
    multi->addWidget(BtnEdit_SelFileButton, 0, 2);
    multi->addWidget(cbx_KLQGMSFormat, 1, 0, 1, 3);
    multi->addWidget(LB_KLQ5, 2, 0);
    multi->addWidget(cmb_Schichtenverzeichnis, 2, 1, 1, 2);
    klq->addWidget(PNKLQ_Top);
    klq->addWidget(PNKLQ_BottomKLQ);
    klq->addWidget(PNKLQ_BottomMulticlass);

    // Hints.
    PNHint = NewPanel(this, u"PNHint"_s);
    TheHint = NewLabel(PNHint, u"TheHint"_s, true);
    (new QVBoxLayout(PNHint))->addWidget(TheHint);

    // Data-sequence calculations.
    PNDataSeq = NewPanel(this, u"PNDataSeq"_s);
    auto* dataSeq = new QVBoxLayout(PNDataSeq);
    LBDSCalc = NewLabel(PNDataSeq, u"LBDSCalc"_s, true);
    TemplateLV = new QTreeWidget(PNDataSeq);
    TemplateLV->setObjectName(u"TemplateLV"_s);
    TemplateLV->setColumnCount(1);
    TemplateLV->setHeaderHidden(true);
    TemplateLV->setRootIsDecorated(false);
    TemplateLV->header()->setSectionResizeMode(QHeaderView::Stretch);
    TemplateLV->setSortingEnabled(true);
    TemplateLV->sortByColumn(0, Qt::AscendingOrder);
    dataSeq->addWidget(LBDSCalc);
    dataSeq->addWidget(TemplateLV);

    // The panels share one place in the layout. They start hidden, and ShowPanel later leaves one
    // of them visible.
    for (QFrame* panel : {PNSyntax, PNRepl, PNNen, PNKLQSingle, PNKLQ, PNHint, PNDataSeq}) {
        panel->hide();
        layout->addWidget(panel, 1);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ButtonExecute = new QPushButton(this);
    ButtonExecute->setObjectName(u"ButtonExecute"_s);
    ButtonExecute->setDefault(true);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(u"ButtonCancel"_s);
    ButtonHelp = new QPushButton(this);
    ButtonHelp->setObjectName(u"ButtonHelp"_s);
    buttons->addWidget(ButtonExecute);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons);
    setMinimumSize(520, 480);

    // This signal also comes when code changes the row. The methods that rebuild the list block it
    // and call LBMethClick once at the end, when rows and codes match again.
    connect(LBMeth, &QListWidget::currentRowChanged, this, [this] { LBMethClick(); });
    // Unlike currentIndexChanged, activated comes only from the user's choice, so FillTables has
    // to call CBTabsClick itself.
    connect(CBTabs, &QComboBox::activated, this, [this] { CBTabsClick(); });
    connect(COB_KLQ1, &QComboBox::currentIndexChanged, this, [this] { COB_KLQ1Change(); });
    // For the single condition FillOperations finds no operation and just empties COB_KLQ2, so
    // what matters here is the update of the Execute button.
    connect(CBKLQSingleFields, &QComboBox::currentIndexChanged, this, [this] { COB_KLQ1Change(); });
    connect(COB_KLQ2, &QComboBox::currentTextChanged, this, [this] { UpdateExecuteButton(); });
    connect(EdKLQSCode, &QLineEdit::textChanged, this, [this] { UpdateExecuteButton(); });
    connect(TemplateLV, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateExecuteButton(); });
    connect(cmb_Schichtenverzeichnis, &QComboBox::currentIndexChanged, this, [this] { UpdateExecuteButton(); });
    connect(CalcKLQDict, &QToolButton::clicked, this, [this] { CalcKLQDictClick(); });
    connect(CalcKLQDictWild, &QToolButton::clicked, this, [this] { CalcKLQDictWildClick(); });
    connect(BtnEdit_SelFileButton, &QToolButton::clicked, this, [this] { BtnEdit_SelFileBtnClick(); });
    connect(ButtonExecute, &QPushButton::clicked, this, [this] { ButtonExecuteClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TMethClassAndCalc::AfterConstruction()
{
    using namespace Meth_ClassAndCalc_impl;
    TKolvexMethodForm::AfterConstruction();
    if (const TKolvexImageList* images = GlobalImageList(kil_MethodImagesMasked))
        setWindowIcon(QIcon(images->Pixmap(kMethodImage)));
    const TKClass_KolvexConfig* config = ProgramConfig();
    // Without a configuration the tree is simply emptied, and the data-sequence calculation cannot
    // be executed for lack of a selection.
    FillTemplates(config ? config->DataseqCalculations.get() : nullptr);
    // The form starts without a node. Until LoadObjToMethod has set these, ButtonExecuteClick
    // stops at its test of TheDatabase.
    TheProjekt = nullptr;
    TheDatabase = nullptr;
    PrjDef = nullptr;
    PrjDefs = nullptr;
    PrjDefsPool.clear();
}

void TMethClassAndCalc::SetControlResources()
{
    using namespace Meth_ClassAndCalc_impl;
    // Runs again at each change of function, because RPLBDesc, LB_KLQ2 and TheHint depend on the
    // selected one. It must therefore not touch anything the user has typed or chosen.
    setWindowTitle(GetResMessage(kMsgCaption));
    LBHelp->setText(GetResMessage(kMsgHelpText));
    LMeth->setText(Colon(2472));
    SYLBDesc->setText(GetResMessage(2543));
    LBSVZ->setText(Colon(1946));
    LBFieldNames->setText(GetResMessage(2178));
    LBSearch->setText(Colon(1693));
    LBReplace->setText(GetResMessage(1694));
    LBCalcNen->setText(GetResMessage(2547));
    LBCalcNenOK->setText(GetResMessage(2268));
    LBCalcKLQSingle->setText(GetResMessage(4415));
    LBCalcKLQSFields->setText(GetResMessage(2178));
    LBCalcKLQSCode->setText(Colon(4115));
    CalcKLQDict->setToolTip(GetResMessage(1747));
    CalcKLQDictWild->setToolTip(GetResMessage(5932));
    LBCalcKLQSCom->setText(Colon(4435));
    CB_KLQLocQ2->setText(GetResMessage(4434));
    LBCalcKLQ->setText(GetResMessage(4415));
    LB_KLQ1->setText(Colon(4084));
    LB_KLQ3->setText(Colon(4435));
    CB_KLQLocQ1->setText(GetResMessage(4434));
    LB_KLQ4->setText(Colon(2523));
    cbx_KLQGMSFormat->setText(GetResMessage(8382));
    LB_KLQ5->setText(Colon(3957));
    LBDSCalc->setText(GetResMessage(4081));
    ButtonExecute->setText(GetResMessage(6436));
    ButtonCancel->setText(GetResMessage(1659));
    ButtonHelp->setText(GetResMessage(2684));
    // Row texts are written anew from the function table by position. The second bound covers a
    // list that has more rows than codes.
    for (int row = 0; row < LBMeth->count() && row < AVMethods.size(); ++row)
        if (const TClassAndCalcFunction* function = FunctionOf(quint8(AVMethods.at(row))))
            LBMeth->item(row)->setText(FunctionText(*function));
    const qint32 code = CurrentCode();
    if (code == ccc_ReplaceLayerData || code == ccc_ReplaceGeneralData)
        RPLBDesc->setText(GetResMessage(code == ccc_ReplaceLayerData ? 2545 : 6193));
    // For functions without an operation the label keeps its last text, which is not seen because
    // its panel is hidden then.
    if (const TKLQOperation* operation = KLQOperationOf(code))
        LB_KLQ2->setText(Colon(operation->LabelID));
    for (const THintTexts& hint : kHints)
        if (hint.Code == code)
            TheHint->setText(GetResMessage(hint.First) + u"\n\n"_s + GetResMessage(hint.Second));
}

void TMethClassAndCalc::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    using namespace Meth_ClassAndCalc_impl;
    // Fills the form with fixed contents, without needing a node. While rows and codes are being
    // added the two do not match, so the selection signal is held back until both are complete.
    LBMeth->blockSignals(true);
    LBMeth->clear();
    AVMethods.clear();
    // Adds row and code together, since CurrentCode relies on equal positions in LBMeth and
    // AVMethods.
    auto addRow = [this](const QString& text, quint8 code) {
        LBMeth->addItem(text);
        AVMethods.append(char(code));
    };
    switch (HelpCtrlClassMode) {
    case 0:
        addRow(GetResMessage(kMsgInputControl), ccc_SyntaxCheck);
        addRow(GetResMessage(1692), ccc_ReplaceLayerData);
        LBMeth->setCurrentRow(1);
        break;
    case 1:
        addRow(FunctionText(*FunctionOf(ccc_KLQSingle)), ccc_KLQSingle);
        LBMeth->setCurrentRow(0);
        break;
    case 2:
        addRow(GetResMessage(8381), ccc_MultiClassificationExport);
        LBMeth->setCurrentRow(0);
        break;
    // Other modes leave the list empty, so no function is current and the Execute button is
    // disabled.
    default:
        break;
    }
    LBMeth->blockSignals(false);
    // Goes through SetControlResources, which overwrites the row texts with those of the function
    // table. That is why two of the modes set theirs again afterwards.
    LBMethClick();
    // The picture shows its own row texts, not those of the function table.
    if (HelpCtrlClassMode == 0 && LBMeth->count() == 2)
        LBMeth->item(1)->setText(GetResMessage(1692));
    else if (HelpCtrlClassMode == 2 && LBMeth->count() == 1)
        LBMeth->item(0)->setText(GetResMessage(8381));
    // These entries must come after LBMethClick, because FillTables empties both combo boxes on
    // the way.
    if (HelpCtrlClassMode == 0) {
        CBTabs->clear();
        CBTabs->addItem(GetResMessage(1158));
        CBFields->clear();
        CBFields->addItem(GetResMessage(1822));
        EDSearch->setText(u"qx"_s);
        EdReplace->setText(u"qw"_s);
    }
}

void TMethClassAndCalc::CallHelp()
{
    using namespace Meth_ClassAndCalc_impl;
    const qint32 code = CurrentCode();
    ShowHelpTopic(code == ccc_KLQSingle                   ? kHelpSingleConditions
                  : code == ccc_MultiClassificationExport ? kHelpMultiClassification
                                                          : kHelpDefault);
}

// ---------------------------------------------------------------------------------------------
// Start on a node

bool TMethClassAndCalc::LoadObjToMethod()
{
    using namespace Meth_ClassAndCalc_impl;
    // A node of another kind is refused before anything on the form or in its state has changed.
    TKOM_Elementar* node = QueryNode();
    if (!node || !node->IsKOMNodeKind(komnk_ObjectQuery))
        return false;
    // Fills the database, the definition, the definition list and its pool in one call. The later
    // steps use them together, so a failure ends the loading here.
    if (!node->GetObjectPrjDefInfo(TheDatabase, PrjDef, PrjDefs, PrjDefsPool))
        return false;
    TheProjekt = node->GetProjekt();

    // The first item added to an empty combo box changes its current index. Unblocked, that would
    // run COB_KLQ1Change while the function list is still the old one.
    COB_KLQ1->blockSignals(true);
    COB_KLQ1->clear();
    try {
        TStringList files;
        KolvexSystemQueries().GetLayerQueriesList(files);
        for (qsizetype i = 0; i < files.Count(); ++i)
            COB_KLQ1->addItem(files[i]);
    } catch (const std::exception&) {
        // A registry that cannot list its files offers none.
    }
    COB_KLQ1->blockSignals(false);

    CBKLQSingleFields->blockSignals(true);
    CBKLQSingleFields->clear();
    if (const TKClass_ObjectTypeDefinitions* definitions = DefinitionsOf(TheDatabase)) {
        TStringList fields;
        definitions->GetLayerQueryFields(fields);
        QStringList sorted;
        // Copied into a QStringList to sort without regard to case, so that "b" comes between "A"
        // and "C".
        for (qsizetype i = 0; i < fields.Count(); ++i)
            sorted.append(fields[i]);
        sorted.sort(Qt::CaseInsensitive);
        CBKLQSingleFields->addItems(sorted);
    }
    CBKLQSingleFields->blockSignals(false);

    // Has to come last: it selects the first function, and LBMethClick then reads TheDatabase and,
    // for layer queries, the files in COB_KLQ1.
    BuildFunctionList(ConditionsOf(TheDatabase));
    return true;
}

TKOM_Elementar* TMethClassAndCalc::QueryNode() const
{
    using namespace Meth_ClassAndCalc_impl;
    return ObjectAs<TKOM_Elementar>(KOMClass());
}

void TMethClassAndCalc::BuildFunctionList(const TClassAndCalcConditions& Conditions)
{
    using namespace Meth_ClassAndCalc_impl;
    LBMeth->blockSignals(true);
    LBMeth->clear();
    AVMethods = OfferedCodes(Conditions);
    // The codes come straight from kFunctions, so FunctionOf finds each of them and its result can
    // be used without a test.
    for (const char code : std::as_const(AVMethods))
        LBMeth->addItem(FunctionText(*FunctionOf(quint8(code))));
    LBMeth->setCurrentRow(AVMethods.isEmpty() ? -1 : 0);
    LBMeth->blockSignals(false);
    // Called by hand because the signal of the row set above was blocked.
    LBMethClick();
}

qint32 TMethClassAndCalc::CurrentCode() const
{
    using namespace Meth_ClassAndCalc_impl;
    const int row = LBMeth->currentRow();
    // The step through quint8 matters where char is signed: a code above 127 would otherwise come
    // out negative and look like no selection.
    return row >= 0 && row < AVMethods.size() ? qint32(quint8(AVMethods.at(row))) : -1;
}

// ---------------------------------------------------------------------------------------------
// Events

void TMethClassAndCalc::ShowPanel(TClassAndCalcPanel Panel)
{
    using namespace Meth_ClassAndCalc_impl;
    // Each panel is set on each call, so the one shown before disappears without having to be
    // remembered.
    PNSyntax->setVisible(Panel == cccp_Syntax);
    PNRepl->setVisible(Panel == cccp_Replace);
    PNNen->setVisible(Panel == cccp_NEN);
    PNKLQSingle->setVisible(Panel == cccp_KLQSingle);
    PNKLQ->setVisible(Panel == cccp_KLQ || Panel == cccp_KLQMulticlass);
    PNKLQ_BottomKLQ->setVisible(Panel == cccp_KLQ);
    PNKLQ_BottomMulticlass->setVisible(Panel == cccp_KLQMulticlass);
    PNHint->setVisible(Panel == cccp_Hint);
    PNDataSeq->setVisible(Panel == cccp_DataSeq);
}

void TMethClassAndCalc::LBMethClick()
{
    using namespace Meth_ClassAndCalc_impl;
    const TClassAndCalcFunction* function = FunctionOf(quint8(CurrentCode()));
    // Without a selected function the last panel stays as it is, and only the button changes.
    if (!function) {
        UpdateExecuteButton();
        return;
    }
    ShowPanel(function->Panel);
    // Serves later as the caption of warnings, protocols and the progress window, so it has to
    // follow the selection.
    GaugeCapt = function->GaugeCaptID;
    if (function->Code == ccc_ReplaceLayerData || function->Code == ccc_ReplaceGeneralData)
        FillTables(function->Code);
    if (function->Code >= ccc_KLQClass && function->Code <= ccc_KLQCalculation) {
        // Only the calculation starts with the option to create a result query switched on. The
        // result name is emptied with each selection, so a name given for one function is not
        // carried over to the next.
        CB_KLQLocQ1->setChecked(function->Code == ccc_KLQCalculation);
        ED_KLQ1->clear();
    }
    if (function->Code >= ccc_KLQClass && function->Code <= ccc_KLQCalculation) {
        FillOperations();
    } else if (function->Code == ccc_MultiClassificationExport) {
        // The order matters: FillLayerTables uses ChosenLayerQuery, which needs an operation
        // already selected in COB_KLQ2.
        FillOperations();
        FillLayerTables();
    }
    SetControlResources();
    UpdateExecuteButton();
}

void TMethClassAndCalc::FillTables(quint8 Code)
{
    using namespace Meth_ClassAndCalc_impl;
    CBTabs->clear();
    CBFields->clear();
    // Cleared before the definitions are tested, so that no table of the function selected earlier
    // remains when there is nothing to offer.
    TabDesc.clear();
    const TKClass_ObjectTypeDefinitions* definitions = DefinitionsOf(TheDatabase);
    if (!definitions)
        return;
    TStringList tables;
    // Layer data covers the table types 2, 18 and 19, general data only type 1. This split is what
    // separates the two replace functions in the user's choice of tables.
    definitions->AddTableNames(tables,
                               Code == ccc_ReplaceLayerData ? MakeTableTypeSet({2, 18, 19}) : MakeTableTypeSet({1}),
                               QString(), {});
    for (qsizetype i = 0; i < tables.Count(); ++i)
        CBTabs->addItem(tables[i]);
    if (CBTabs->count() > 0) {
        CBTabs->setCurrentIndex(0);
        // Setting the index does not emit activated, so the fields of the first table are loaded
        // here.
        CBTabsClick();
    }
}

void TMethClassAndCalc::CBTabsClick()
{
    using namespace Meth_ClassAndCalc_impl;
    // TabDesc is more than a local result: CheckDateText and RunSearchAndReplace find the table by
    // it when the function is executed.
    TabDesc = BracketedText(CBTabs->currentText());
    CBFields->clear();
    const TKClass_ObjectTypeDefinitions* definitions = DefinitionsOf(TheDatabase);
    const TKClass_TableStructure* structure =
        definitions ? definitions->GetTableStructures()->TableStructureByDescriptor(TabDesc) : nullptr;
    // An unknown table leaves the field list empty, and ButtonExecuteClick then stops for lack of
    // a field.
    if (!structure)
        return;
    // The first fields of a table are not offered for replacement. Type 1 starts at field 2, and
    // other types start right after the depth-to field: if that is field 3, the list begins with
    // 4.
    const qint32 startField =
        structure->Description()->Tab_Type() == 1 ? 2 : structure->GetDepthToFldNr() + 1;
    TStringList fields;
    definitions->GetFieldNames(TabDesc, fields, startField, eflf_longshort);
    for (qsizetype i = 0; i < fields.Count(); ++i)
        CBFields->addItem(fields[i]);
    CBFields->setCurrentIndex(CBFields->count() > 0 ? 0 : -1);
}

void TMethClassAndCalc::FillOperations()
{
    using namespace Meth_ClassAndCalc_impl;
    // Blocked because items and index change several times here; the callers update the Execute
    // button once afterwards.
    COB_KLQ2->blockSignals(true);
    COB_KLQ2->clear();
    const TKLQOperation* operation = KLQOperationOf(CurrentCode());
    // For a function without an operation, or without a layer query selected, the list stays
    // empty. An empty list keeps Execute disabled for the layer queries and the export.
    if (operation && COB_KLQ1->currentIndex() >= 0) {
        TStringList operations;
        KolvexSystemQueries().GetOperations(COB_KLQ1->currentText(), operation->Operation, operations,
                                            operation->Basis);
        for (qsizetype i = 0; i < operations.Count(); ++i)
            COB_KLQ2->addItem(operations[i]);
    }
    COB_KLQ2->setCurrentIndex(COB_KLQ2->count() > 0 ? 0 : -1);
    COB_KLQ2->blockSignals(false);
}

void TMethClassAndCalc::FillLayerTables()
{
    using namespace Meth_ClassAndCalc_impl;
    cmb_Schichtenverzeichnis->blockSignals(true);
    cmb_Schichtenverzeichnis->clear();
    // Label and combo box start hidden and appear only when the user has tables to choose from.
    LB_KLQ5->hide();
    cmb_Schichtenverzeichnis->hide();
    const TKClass_ObjectTypeDefinitions* definitions = DefinitionsOf(TheDatabase);
    TKOM_Elementar* node = QueryNode();
    IKolvexObjectQuery* query = node && definitions ? node->ExecutedObjectQueryNeeded() : nullptr;
    try {
        // The first hit of the layer query's object type decides the list.
        const qint32 count = query && query->IsExecuted() ? query->ObjectCount() : 0;
        // Runs until a hit has supplied an entry. Hits that cannot be loaded or have another
        // object type are passed over, and so is a hit of the right type whose layer tables are
        // all empty.
        for (qint32 i = 0; i < count && cmb_Schichtenverzeichnis->count() == 0; ++i) {
            const TKClass_KQResultObject* hit = query->ObjectAt(i);
            if (!hit)
                continue;
            QString fileName;
            qint32 operationID = 0;
            // The choice is the same for each hit, so without a valid one there is no point in
            // going on.
            if (COB_KLQ1->currentIndex() < 0 || !ChosenLayerQuery(fileName, operationID))
                break;
            TKOwned<TK_Kolvex> loaded = query->QLoadKolvexObject(*hit, true);
            const auto* object = dynamic_cast<const TKClass_KolvexObject*>(loaded.get());
            if (!object)
                continue;
            TKOwned<TK_Kolvex> layerQuery = KolvexSystemQueries().LoadLayerQuery(fileName);
            const QString objectType = KolvexSystemQueries().LayerQueryObjectType(*layerQuery);
            if (object->GetObjectDescriptor().compare(objectType, Qt::CaseInsensitive) != 0)
                continue;
            QString table;
            definitions->GetLayerQueryTableDescriptor(objectType, table);
            const TKClass_TableStructure* structure =
                table.isEmpty() ? nullptr : definitions->GetTableStructures()->TableStructureByDescriptor(table);
            // Where the object type has a fixed table of type 2 there is nothing to choose. It
            // becomes the only entry and the combo box stays hidden, but its text is still passed
            // to the export.
            if (structure && structure->Description()->Tab_Type() == 2) {
                cmb_Schichtenverzeichnis->addItem(table);
                break;
            }
            TStringList tables;
            definitions->AddTableNames(tables, MakeTableTypeSet({19}), objectType, {});
            for (qsizetype t = 0; t < tables.Count(); ++t) {
                const QString descriptor = BracketedText(tables[t]);
                const TKClass_Table* layers = object->TABLES_FindTable(descriptor);
                // Of the type 19 tables only those with records in this hit are offered.
                if (layers && layers->GetRecordCount() > 0)
                    cmb_Schichtenverzeichnis->addItem(descriptor);
            }
            LB_KLQ5->setVisible(cmb_Schichtenverzeichnis->count() > 0);
            cmb_Schichtenverzeichnis->setVisible(cmb_Schichtenverzeichnis->count() > 0);
        }
    } catch (const std::exception&) {
        // A hit or layer query that cannot be read offers no layer table; Execute stays off.
    }
    // Without entries the index is -1, which UpdateExecuteButton takes as a reason to disable the
    // export.
    cmb_Schichtenverzeichnis->setCurrentIndex(cmb_Schichtenverzeichnis->count() > 0 ? 0 : -1);
    cmb_Schichtenverzeichnis->blockSignals(false);
}

void TMethClassAndCalc::COB_KLQ1Change()
{
    using namespace Meth_ClassAndCalc_impl;
    // The operations belong to the selected layer query, and the layer tables of the export depend
    // on both, so they are refilled in this order.
    FillOperations();
    if (CurrentCode() == ccc_MultiClassificationExport)
        FillLayerTables();
    UpdateExecuteButton();
}

void TMethClassAndCalc::UpdateExecuteButton()
{
    using namespace Meth_ClassAndCalc_impl;
    const qint32 code = CurrentCode();
    // The text is tested besides the index, because an entry of blanks names no operation.
    const bool operationChosen = COB_KLQ2->currentIndex() >= 0 && !COB_KLQ2->currentText().trimmed().isEmpty();
    // A function without a rule of its own below can be executed as soon as it is selected. Inputs
    // not tested here, such as the result name, are checked with a message in ButtonExecuteClick.
    bool enabled = code >= 0;
    if (code >= ccc_KLQClass && code <= ccc_KLQCalculation)
        enabled = operationChosen;
    else if (code == ccc_KLQSingle)
        enabled = CBKLQSingleFields->currentIndex() >= 0 && !EdKLQSCode->text().trimmed().isEmpty();
    else if (code == ccc_DataSequenceCalculation)
        enabled = !TemplateLV->selectedItems().isEmpty();
    else if (code == ccc_MultiClassificationExport)
        enabled = operationChosen && !BtnEdit_SelFile->text().isEmpty() && cmb_Schichtenverzeichnis->currentIndex() >= 0;
    ButtonExecute->setEnabled(enabled);
}

QString TMethClassAndCalc::SingleConditionDictionary()
{
    using namespace Meth_ClassAndCalc_impl;
    // Returns the dictionary of the selected field, empty if there is none. On the way it sets
    // SKLQLocType and SKLQField, and for an entry with an object type also SKLQFieldL, from which
    // ButtonExecuteClick builds the layer query.
    if (CBKLQSingleFields->currentIndex() < 0)
        return QString();
    const QString entry = CBKLQSingleFields->currentText();
    const QString bracketed = BracketedText(entry);
    // The part before the dot is the object type and the rest the field: "Colour [ABC.COL]" gives
    // ABC and COL.
    const qsizetype dot = bracketed.indexOf(u'.');
    SKLQLocType = dot >= 0 ? bracketed.left(dot) : QString();
    // Without an object type K1BORLOG is used, and the whole bracket serves as both field and
    // dictionary name: "[COL]" returns COL without a look at the table structure.
    if (SKLQLocType.isEmpty()) {
        SKLQLocType = u"K1BORLOG"_s;
        SKLQField = bracketed;
        return bracketed;
    }
    const TKClass_ObjectTypeDefinitions* definitions = DefinitionsOf(TheDatabase);
    const TKClass_TableStructure* structure =
        definitions ? definitions->GetLayerQueryTableStructure(SKLQLocType) : nullptr;
    if (!structure)
        return QString();
    SKLQField = bracketed.mid(dot + 1);
    const qsizetype open = entry.lastIndexOf(u'[');
    // Builds the readable form of the condition. "Colour [ABC.COL]" with the code rd gives Colour,
    // the text of kMsgContains and 'rd'. It holds the code as typed at this moment, so it has to
    // be built again before execution.
    SKLQFieldL = TrimRight(entry.left(open)) + u' ' + GetResMessage(kMsgContains) + u" '"_s +
                 TrimRight(EdKLQSCode->text()) + u'\'';
    const TKClass_FieldDef* field = structure->FieldDefs()->FindFieldDef(SKLQField);
    QString dictionary;
    // A field without a dictionary gives an empty text, on which the callers stop.
    if (!field || !field->DICT_GetDictDesc(dictionary))
        return QString();
    return dictionary;
}

void TMethClassAndCalc::CalcKLQDictClick()
{
    using namespace Meth_ClassAndCalc_impl;
    const QString dictionary = SingleConditionDictionary();
    IKolvexDictionaryEditQuery* query = KolvexDictionaryEditQuery();
    if (dictionary.isEmpty() || !query)
        return;
    TKolvexDictEditQuery edit;
    // The search starts from the code text, all of it selected, so that the query hands back
    // the chosen code in its place; the code is then appended to the edit.
    edit.EditText = TrimRight(EdKLQSCode->text());
    edit.EditSelStart = 0;
    edit.EditSelLength = qint32(edit.EditText.size());
    edit.InpFldType = DictQueryInputSingle;
    // Kept so that the chosen code can be added to it: "a" and a choice of "b" give "a,b". A
    // cancelled query or an empty choice leaves the edit unchanged.
    const QString before = EdKLQSCode->text();
    if (!query->EDIT_QueryDict(dictionary, edit) || edit.EditText.isEmpty())
        return;
    EdKLQSCode->setText(before.isEmpty() ? edit.EditText : before + u',' + edit.EditText);
}

void TMethClassAndCalc::CalcKLQDictWildClick()
{
    using namespace Meth_ClassAndCalc_impl;
    const QString dictionary = SingleConditionDictionary();
    if (!dictionary.isEmpty())
        KolvexSystemQueries().ShowDlgQueryCode(dictionary, TrimRight(EdKLQSCode->text()));
}

void TMethClassAndCalc::BtnEdit_SelFileBtnClick()
{
    using namespace Meth_ClassAndCalc_impl;
    QString fileName = BtnEdit_SelFile->text();
    // fileName goes in as the present path and comes back as the chosen one; a cancelled dialog
    // keeps the old path.
    if (EFO_SaveFileDialog(GetResMessage(kMsgFileFilter), fileName, QString(), true)) {
        BtnEdit_SelFile->setText(fileName);
        UpdateExecuteButton();
    }
}

// ---------------------------------------------------------------------------------------------
// Execute

bool TMethClassAndCalc::IsWriteProtected(const TClassAndCalcFunction& Function) const
{
    using namespace Meth_ClassAndCalc_impl;
    // Functions that change object data are tested against the read-only state of the location
    // data, functions marked cccw_Database against that of the database itself.
    const bool objectData = Function.WriteTest == cccw_ObjectData;
    if (TheDatabase) {
        if (objectData && TheDatabase->LocDataReadOnly())
            return true;
        if (Function.WriteTest == cccw_Database && TheDatabase->IsReadOnly())
            return true;
    }
    if (TheProjekt) {
        // A read-only project blocks each function, also the export with cccw_None. The query
        // setting of the project, tested further down, applies to the functions that do not change
        // object data.
        if (TheProjekt->IsReadOnly())
            return true;
        if (objectData) {
            const TPJO_Database* database = TheProjekt->Database();
            if (database && database->LocDataReadOnly())
                return true;
        } else if (TheProjekt->ProjectParams()->QueryReadOnly()) {
            return true;
        }
    }
    return false;
}

bool TMethClassAndCalc::ChosenLayerQuery(QString& FileName, qint32& OperationID) const
{
    using namespace Meth_ClassAndCalc_impl;
    // The file comes from the name of the layer query, the operation number from the bracket of
    // the second combo box: "Sand [12]" gives 12. An empty or non-numeric bracket makes the result
    // false, and FileName and OperationID must not be used then.
    FileName = KolvexSystemQueries().GetIndexFileName(COB_KLQ1->currentText());
    bool ok = false;
    OperationID = BracketedText(COB_KLQ2->currentText()).toInt(&ok);
    return !FileName.isEmpty() && ok;
}

void TMethClassAndCalc::ButtonExecuteClick()
{
    using namespace Meth_ClassAndCalc_impl;
    // The function is looked up anew and not taken from the visible panel, so that checks and
    // execution follow the same table row.
    const TClassAndCalcFunction* function = FunctionOf(quint8(CurrentCode()));
    if (!function)
        return;
    const quint8 code = function->Code;

    // 1. The texts of search and replace.
    QString fieldName;
    QString searchText;
    QString replaceText;
    if (code == ccc_ReplaceLayerData || code == ccc_ReplaceGeneralData) {
        if (CBFields->currentIndex() < 0)
            return;
        // Only trailing blanks are cut. An empty search text is refused for layer data; for
        // general data it stands for empty fields and is confirmed in RunSearchAndReplace.
        searchText = TrimRight(EDSearch->text());
        if (code == ccc_ReplaceLayerData && searchText.isEmpty()) {
            MsgBoxResOK(kMsgNoSearchText, kMsgInputControl, mtWarning);
            return;
        }
        // Has to follow the trimming, since a blank after the closing apostrophe would make it
        // look missing and add a second one.
        searchText = CloseApostrophe(searchText);
        // The replacement is not trimmed, so blanks at its end are written to the field as typed.
        replaceText = CloseApostrophe(EdReplace->text());
        fieldName = BracketedText(CBFields->currentText());
    }

    // 2. Write protection.
    if (IsWriteProtected(*function)) {
        MsgBoxResOK(kMsgWriteProtected, GaugeCapt, mtInformation);
        return;
    }

    // 3. The inputs of the layer queries.
    QString singleDictionary;
    // Only tests that a name is there; the text is later used as typed.
    if (code >= ccc_KLQClass && code <= ccc_KLQCalculation && ED_KLQ1->text().trimmed().isEmpty()) {
        MsgBoxResOK(kMsgNoResultName, GaugeCapt, mtInformation);
        return;
    }
    if (code == ccc_KLQSingle) {
        // Called again although the dictionary itself is only tested for being empty: it brings
        // SKLQLocType, SKLQField and SKLQFieldL up to date with the present field and code, which
        // may have changed since a dictionary button was used.
        singleDictionary = SingleConditionDictionary();
        if (singleDictionary.isEmpty())
            return;
        if (EdKLQSCode->text().contains(u':')) {
            MsgBoxResOK(kMsgNoPunctuation, kMsgInputControl, mtWarning);
            return;
        }
        if (KLQEdSCom->text().trimmed().isEmpty()) {
            MsgBoxResOK(kMsgNoResultName, GaugeCapt, mtInformation);
            return;
        }
    }

    // 4. The executed query of the node.
    TKOM_Elementar* node = QueryNode();
    IKolvexObjectQuery* query = node ? node->ExecutedObjectQueryNeeded() : nullptr;
    // The Run methods dereference TheDatabase without a test of their own and rely on this one.
    if (!query || !query->IsExecuted() || !TheDatabase)
        return;

    // 5. The function.
    switch (code) {
    case ccc_SyntaxCheck:
        RunSyntaxCheck(*query);
        break;
    case ccc_ReplaceLayerData:
    case ccc_ReplaceGeneralData:
        RunSearchAndReplace(*query, code, fieldName, searchText, replaceText);
        break;
    case ccc_NEN5104:
        query->DoCalcNEN(*TheDatabase);
        MsgBoxResOK(kMsgCalculationCompleted, 2265, mtInformation);
        break;
    case ccc_KLQSingle: {
        TKOwned<TK_Kolvex> layerQuery = KolvexSystemQueries().MakeSingleClausel(
            SKLQLocType, TrimRight(EdKLQSCode->text()), SKLQFieldL, SKLQField);
        // The query was built just now from a single condition, so operation 1 and the class kind
        // are given directly and not read from the combo boxes. No group for failed objects is
        // requested.
        RunLayerQuery(*query, *layerQuery, false, CB_KLQLocQ2->isChecked(), 1, klqo_class, 1);
        break;
    }
    case ccc_KLQClass:
    case ccc_KLQGeneral:
    case ccc_KLQSequence:
    case ccc_KLQCalculation: {
        QString fileName;
        qint32 operationID = 0;
        if (!ChosenLayerQuery(fileName, operationID))
            return;
        TKOwned<TK_Kolvex> layerQuery = KolvexSystemQueries().LoadLayerQuery(fileName);
        // Each of the four codes in this case has a row in kKLQOperations, so the pointer cannot
        // be null.
        const TSVQ_LayerQueryOperation kind = KLQOperationOf(code)->Operation;
        // Tests the loaded layer query itself for the operation, as the list entry only supplies a
        // number. If the operation is not in it, nothing is run.
        if (KolvexSystemQueries().HasLayerQueryOperation(*layerQuery, kind, operationID))
            RunLayerQuery(*query, *layerQuery, true, CB_KLQLocQ1->isChecked(), operationID, kind, 0);
        break;
    }
    case ccc_LayerSummary:
        query->CALCULATION_LAYERSUM(*TheDatabase);
        MsgBoxResOK(kMsgCalculationCompleted, 5904, mtInformation);
        break;
    case ccc_UnpackDataSequences:
        query->CALCULATION_DSBlobConvert(*TheDatabase);
        MsgBoxResOK(kMsgMethodExecuted, 2796, mtInformation);
        break;
    case ccc_DataSequenceCalculation:
        // Without a selected calculation nothing happens; the Execute button is normally disabled
        // then.
        if (const TKClass_DataseqCalculation* calculation = SelectedCalculation())
            RunDataSequenceCalculation(*query, *calculation);
        break;
    case ccc_ExportGroundDescriptions:
        query->CALCULATION_ExportGroundDescriptions(*TheDatabase, kGroundExportTable);
        MsgBoxResOK(kMsgMethodExecuted, 4294, mtInformation);
        break;
    case ccc_MultiClassificationExport:
        RunMultiClassificationExport(*query);
        break;
    default:
        break;
    }
}

TKOwned<TK_Kolvex> TMethClassAndCalc::NewGroup(quint16 NameID) const
{
    using namespace Meth_ClassAndCalc_impl;
    // The new query belongs to the caller and is not known to the project yet. It is lost at the
    // end of the caller's scope unless AddQueryNode stores it.
    TKOwned<TK_Kolvex> group = CreateObjectQuery();
    IKolvexObjectQuery* groupQuery = ObjectQueryOf(group.get());
    groupQuery->SetQueryResultType(kqqrt_loc);
    groupQuery->SetQueryExecuteType(kqqet_group);
    // Date and time in the name let the groups of repeated runs be told apart.
    groupQuery->SetQueryName(GetResMessage(NameID) + u' ' + NowText());
    return group;
}

void TMethClassAndCalc::AddQueryNode(const TK_Kolvex& Query)
{
    using namespace Meth_ClassAndCalc_impl;
    if (!TheDatabase || !PrjDefs)
        return;
    // Stores the query with the definitions first; the tree node below is made from the returned
    // definition.
    TPJO_PrjDefObj* definition = TheDatabase->PRJDEF_AddQuery(Query, PrjDefsPool, *PrjDefs);
    TKOM_Elementar* node = QueryNode();
    TKOM_Elementar* objects = node ? node->GetKnotenOfKind(komnk_Objects) : nullptr;
    // If the query node does not lead to an objects node, the one below its database node is used.
    // If that is missing too, the query is stored but gets no node.
    if (!objects) {
        TKOM_Elementar* databaseNode = node ? node->GetDataBaseKnoten() : nullptr;
        objects = databaseNode ? databaseNode->FindChildOfKind(komnk_Objects) : nullptr;
    }
    if (objects)
        objects->AddNewQueryNode(definition, kqqrt_loc);
}

void TMethClassAndCalc::RunSyntaxCheck(IKolvexObjectQuery& Query)
{
    using namespace Meth_ClassAndCalc_impl;
    TKOwned<TK_Kolvex> group = NewGroup(kMsgSyntaxError);
    // The check receives the group as well as returning the number of faulty objects. With none
    // found, the group is dropped and only a message appears.
    const qint32 faulty = Query.CheckSVZSyntax(*TheDatabase, *group);
    if (faulty == 0) {
        MsgBoxResOK(kMsgNoSyntaxErrors, kMsgSyntaxControl, mtInformation);
        return;
    }
    const QString name = ObjectQueryOf(group.get())->QueryName();
    AddQueryNode(*group);
    MsgBoxFmtResOK(kMsgSyntaxErrorsFound, {faulty, name}, kMsgSyntaxControl, mtInformation);
}

bool TMethClassAndCalc::CheckDateText(const QString& FieldName, QString& Text) const
{
    using namespace Meth_ClassAndCalc_impl;
    // Returns true for anything that is not a date field and leaves the text as it is. For a date
    // field Text may be rewritten, so callers pass the text that will really be used.
    const TKClass_ObjectTypeDefinitions* definitions = DefinitionsOf(TheDatabase);
    const TKClass_TableStructure* structure =
        definitions ? definitions->GetTableStructures()->TableStructureByDescriptor(TabDesc) : nullptr;
    const TKClass_FieldDef* field = structure ? structure->FieldDefs()->FindFieldDef(FieldName) : nullptr;
    if (!field || !field->IsDateField())
        return true;
    bool dayOK = false;
    bool monthOK = false;
    bool yearOK = false;
    // Reads fixed positions and ignores the separators, so 05.03.2021 and 05/03/2021 both give day
    // 5, month 3, year 2021 and end as 05.03.2021. With 5.3.2021 the first two characters are
    // "5.", which is no number, and the text goes unchanged to the field's own check.
    const int day = Text.mid(0, 2).toInt(&dayOK);
    const int month = Text.mid(3, 2).toInt(&monthOK);
    const int year = Text.mid(6, 4).toInt(&yearOK);
    double date = 0;
    if (dayOK && monthOK && yearOK && TryEncodeDate(year, month, day, date))
        Text = FormatDateTimeText(kDatePattern, date, FormatSettings());
    QString error;
    // The field decides in the end, also on texts that could not be read as a date.
    if (field->CheckValue(Text, error))
        return true;
    // The message is shown here, so callers only have to stop on false.
    MsgBoxOK(error, GetResMessage(kMsgEntry), mtError);
    return false;
}

void TMethClassAndCalc::RunSearchAndReplace(IKolvexObjectQuery& Query, quint8 Code, const QString& FieldName,
                                            const QString& SearchText, const QString& ReplaceText)
{
    using namespace Meth_ClassAndCalc_impl;
    const TKClass_ObjectTypeDefinitions* definitions = DefinitionsOf(TheDatabase);
    // TabDesc comes from the last table selection and is tested again before it goes into the
    // request.
    if (!definitions || !definitions->GetTableStructures()->TableStructureByDescriptor(TabDesc))
        return;
    IKolvexObjectQuery::TSearchAndReplace request;
    request.TableDesc = TabDesc;
    request.FieldName = FieldName;
    request.SearchText = SearchText;
    request.ReplaceText = ReplaceText;
    request.LoadLayerTables = Code == ccc_ReplaceLayerData;
    if (Code == ccc_ReplaceGeneralData) {
        // Wildcards, date checks and the two questions below apply to general data only; layer
        // data goes to the query as entered.
        request.Wildcards = true;
        // Works on the copy in the request, so a date is passed on in its normalised form while
        // the parameter keeps the typed text.
        if (!CheckDateText(FieldName, request.ReplaceText))
            return;
        // A pattern such as *.2021 is not a complete date and would fail the check, so it is left
        // out of it, as is an empty search text.
        const bool hasWildcards = SearchText.contains(u'*') || SearchText.contains(u'?');
        if (!SearchText.isEmpty() && !hasWildcards && !CheckDateText(FieldName, request.SearchText))
            return;
        // A lone * matches any content, so the user has to confirm the replacement first.
        if (SearchText == u"*"_s &&
            MsgBoxResAsk(kMsgReplaceAll, kMsgInputControl, {mbYes, mbNo}, mbYes, mtConfirmation) != mrYes)
            return;
        if (SearchText.isEmpty()) {
            if (MsgBoxResAsk(kMsgReplaceEmpty, kMsgInputControl, {mbYes, mbNo}, mbYes, mtConfirmation) != mrYes)
                return;
            // The explicit request, not the pattern "* *", which would also match fields that
            // merely hold a blank.
            request.EmptyFieldsOnly = true;
        }
    }
    TStringList objectLines;
    qint32 replaced = 0;
    qint32 writeProtected = 0;
    // Fills the lines for the protocol and the two counters, the replacements made and the objects
    // left out because of write protection.
    Query.DoSearchAndReplace(*TheDatabase, request, objectLines, replaced, writeProtected);

    TPTO_Protokoll protocol;
    protocol.Add(GetResMessageFmt(kMsgChangesMade, {replaced, SearchText}));
    if (writeProtected > 0)
        protocol.Add(GetResMessageFmt(kMsgProtectedObjects, {writeProtected}));
    protocol.Add(QString(60, u'_'));
    protocol.Add(Code == ccc_ReplaceGeneralData ? u" "_s : QString());
    protocol.AddList(objectLines, QString());
    protocol.Show(GetResMessage(GaugeCapt), GetResMessage(kMsgProtocolHeader), true);
}

void TMethClassAndCalc::RunLayerQuery(IKolvexObjectQuery& Query, TK_Kolvex& LayerQuery, bool ErrorGroup,
                                      bool CreateObjectQuery, qint32 OperationID,
                                      TSVQ_LayerQueryOperation OperationKind, qint32 Option)
{
    using namespace Meth_ClassAndCalc_impl;
    // The result name has its own edit in each of the two panels, so the code decides which one is
    // read.
    const qint32 code = CurrentCode();
    const QString resultName = code == ccc_KLQSingle ? KLQEdSCom->text() : ED_KLQ1->text();
    TKOwned<TK_Kolvex> group = NewGroup(kMsgQueryError);
    quint16 klqID = 0;
    // klqID comes back as the number of the saved result and is used in the protocol and in the
    // name of the result query. The group is passed only if wanted; it exists in any case because
    // its name is needed for the message.
    const qint32 failed = Query.DoKLQ(*TheDatabase, PrjDefsPool, Option, resultName,
                                      ErrorGroup ? group.get() : nullptr, OperationID, OperationKind, LayerQuery,
                                      *PrjDefs, klqID);
    TPTO_Protokoll protocol;
    protocol.Add(GetResMessageFmt(kMsgKLQSaved, {qint32(klqID)}));
    // A group without failed objects is not stored, so no empty node appears in the tree.
    if (ErrorGroup && failed > 0) {
        AddQueryNode(*group);
        protocol.AddEmptyLine();
        protocol.Add(GetResMessageFmt(kMsgKLQFailed, {failed, ObjectQueryOf(group.get())->QueryName()}));
    }
    if (CreateObjectQuery) {
        // The leading :: is needed because the bool parameter of the same name hides the function.
        TKOwned<TK_Kolvex> resultQuery = ::CreateObjectQuery();
        IKolvexObjectQuery* result = ObjectQueryOf(resultQuery.get());
        result->SetQueryResultType(kqqrt_loc);
        result->SetQueryType(kqkqt_User);
        // The number keeps results with equal names apart, for example "Sand [17]" and "Sand
        // [18]".
        result->SetQueryName(resultName + u" ["_s + QString::number(klqID) + u']');
        // The second argument is false only for the calculation, which also gets a message of its
        // own below.
        result->InitKLQQuery(klqID, code != ccc_KLQCalculation);
        AddQueryNode(*resultQuery);
        protocol.AddEmptyLine();
        protocol.Add(GetResMessageFmt(code == ccc_KLQCalculation ? kMsgKLQCalculable : kMsgKLQClassified, {resultName}));
    }
    protocol.Show(GetResMessage(GaugeCapt), GetResMessage(kMsgProtocolHeader), false);
}

void TMethClassAndCalc::RunMultiClassificationExport(IKolvexObjectQuery& Query)
{
    using namespace Meth_ClassAndCalc_impl;
    QString fileName;
    qint32 operationID = 0;
    if (!ChosenLayerQuery(fileName, operationID))
        return;
    TKOwned<TK_Kolvex> layerQuery = KolvexSystemQueries().LoadLayerQuery(fileName);
    // The export works only with calculations, so the kind is fixed here and the loaded query is
    // tested for the chosen number.
    if (!KolvexSystemQueries().HasLayerQueryOperation(*layerQuery, klqo_calculation, operationID))
        return;
    Query.DoKLQExportMultiClassification(*TheDatabase, *layerQuery, operationID, cmb_Schichtenverzeichnis->currentText(),
                                         BtnEdit_SelFile->text(), cbx_KLQGMSFormat->isChecked());
}

void TMethClassAndCalc::FillTemplates(const IKolvexDataseqCalculations* Calculations)
{
    TemplateLV->clear();
    // Without a collection the count is 0 and the tree stays empty after the clearing above.
    const qsizetype count = Calculations ? Calculations->CalculationCount() : 0;
    for (qsizetype i = 0; i < count; ++i) {
        TKClass_DataseqCalculation* calculation = Calculations->CalculationAt(i);
        if (!calculation)
            continue;
        auto* item = new QTreeWidgetItem(TemplateLV);
        item->setText(0, calculation->DisplayText());
        // The item holds only the address of the calculation. The collection has to outlive the
        // entries, or the tree must be filled again after it changes.
        item->setData(0, Qt::UserRole, QVariant::fromValue(quintptr(calculation)));
    }
    // The items are created before their texts are set, so the order is made final here.
    TemplateLV->sortItems(0, Qt::AscendingOrder);
    UpdateExecuteButton();
}

TKClass_DataseqCalculation* TMethClassAndCalc::SelectedCalculation() const
{
    const QList<QTreeWidgetItem*> selected = TemplateLV->selectedItems();
    if (selected.isEmpty())
        return nullptr;
    // Turns the address stored by FillTemplates back into the pointer. The calculation still
    // belongs to its collection and must not be deleted by the caller.
    return reinterpret_cast<TKClass_DataseqCalculation*>(selected.first()->data(0, Qt::UserRole).value<quintptr>());
}

void TMethClassAndCalc::RunDataSequenceCalculation(IKolvexObjectQuery& Query,
                                                   const TKClass_DataseqCalculation& Calculation)
{
    using namespace Meth_ClassAndCalc_impl;
    // Taken once, as the length of the progress display and the end of the loop.
    const qint32 count = Query.ObjectCount();
    {
        // The progress window closes with the scope, also when a calculation fails.
        TKActionScope progress(GaugeCapt, count, kdaOpt_AllowCancel);
        for (qint32 i = 0; i < count; ++i) {
            const TKClass_KQResultObject* hit = Query.ObjectAt(i);
            if (!hit)
                continue;
            // Advances the progress by one hit before the object is loaded, so the window shows
            // the name of the one being worked on.
            KolvexInteraction().SetActionTxtInc(hit->VisName());
            // Cancelling takes effect between two objects. Those already calculated keep their
            // saved changes.
            if (KolvexInteraction().ActionCancelled())
                break;
            TKOwned<TK_Kolvex> loaded = Query.QLoadKolvexObject(*hit, false);
            auto* object = ObjectAs<TKClass_KolvexObject>(loaded.get());
            if (!object)
                continue;
            TKClass_DatabaseProject* project = object->ParentProject;
            // An object without a parent project takes the one the query finds for this hit. If
            // there is none either, the calculation still runs, but its result is not saved.
            if (!project)
                project = ObjectAs<TKClass_DatabaseProject>(Query.ProjektNeeded(*hit));
            DataSeq_RunCalculation(Calculation, project, *object);
            // Has to follow the calculation and come before the test below, which decides whether
            // the object is saved.
            object->DATASEQ_UpdatedTempTables();
            // The recalculation is the first operand, so it runs for each object, also for one
            // without a project.
            if (object->TABLES_CalculateUpdated() && project)
                project->OBJECT_SaveUpdates(*object, false);
        }
    }
    // Comes after the block, so that the progress window is already closed when the message
    // appears.
    MsgBoxResOK(kMsgMethodExecuted, GaugeCapt, mtInformation);
}
