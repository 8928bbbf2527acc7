/*
 * Reads the code rows of one table in a chosen database and rewrites the matching dictionary files
 * from them. A click on a database opens it and lists its tables; OK then takes the sorted
 * descriptors one by one through CompareDictionary, which loads the file, reads the rows, rebuilds
 * codes and tree and saves the file again. QuellDB, FOpenedHere and FTableNames describe the
 * chosen database together and are reset together by CloseSourceDatabase, so a new choice has to
 * pass through it first. Rows travel as text columns in the order of kColumns, which links reading
 * to rebuilding.
 */
#include "exchange/commands/TVOSKDictDlg.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/TextUtils.h"
#include "db/commands/KDO_CommandObjects.h"
#include "db/project/PJ_Services.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "dictionaries/TK_DictionaryRegistrationItem.h"
#include "dictionaries/TK_DictionaryTree.h"
#include "dictionaries/TK_DictionaryTreeNode.h"
#include "dictionaries/TK_DictionaryTreeNodes.h"
#include "dictionaries/frames/DictionaryFrameMethods.h"
#include "exchange/commands/ObjectCommandForms.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TVOSKDictDlg_impl {
namespace {

constexpr quint16 kMsgCaption = 2627;
constexpr quint16 kMsgHelp = 2628;
constexpr quint16 kMsgDone = 2629;
constexpr quint16 kMsgDatabase = 2054;
constexpr quint16 kMsgTables = 1137;
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
constexpr quint16 kMsgFileNotOpened = 1044;
constexpr quint16 kMsgTableNotFound = 1882;
constexpr qint32 kMethodImage = 71;

// The columns read, in this order.
const QStringList kColumns{u"BID"_s, u"KURZ"_s, u"LANG"_s, u"VATER"_s, u"FOLGE"_s};
// Positions in kColumns and also in the records that ReadDictionaryRows fills, so the list, the
// SELECT and these indexes must change together. FOLGE at position 4 has no constant, as
// RebuildDictionary does not address it.
constexpr qint32 kColCode = 0;
constexpr qint32 kColShort = 1;
constexpr qint32 kColLong = 2;
constexpr qint32 kColParent = 3;

const TKClass_KolvexConfigSpecialFunctions* specialFunctions()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    return config ? config->ConfigSpecialFunctions() : nullptr;
}

// A name in double quotes, inner quotes doubled.
QString quotedName(const QString& Name)
{
    // Doubling keeps a quote inside the name from ending the SQL identifier early: A"B becomes
    // "A""B".
    QString inner = Name;
    inner.replace(u'"', u"\"\""_s);
    return u'"' + inner + u'"';
}

} // namespace
} // namespace TVOSKDictDlg_impl

TVOSKDictDlg::TVOSKDictDlg(QWidget* owner)
    : TKolvexCustomerMethod(owner)
{
    setObjectName(u"VOSKDictDlg"_s);
    MethodIcon = NewMethodIcon(*this);
    LBHelp = new QLabel(this);
    LBHelp->setWordWrap(true);
    LBDatabase = new QLabel(this);
    DBList = new QListWidget(this);
    DBList->setObjectName(u"DBList"_s);
    LBTables = new QLabel(this);
    TabList = new QListWidget(this);
    TabList->setObjectName(u"TabList"_s);
    ButtonOK = NewFormButton(*this, "ButtonOK", true);
    ButtonCancel = NewFormButton(*this, "ButtonCancel");
    LayOutCommandForm(*this, MethodIcon, {LBHelp}, {LBDatabase, DBList, LBTables, TabList}, {ButtonOK, ButtonCancel},
                      nullptr, 3);
    setMinimumSize(420, 420);

    // A database is opened by a mouse click alone, while the table list answers to each change of
    // its selection, by keyboard as well, because there just the state of OK depends on it.
    connect(DBList, &QListWidget::itemClicked, this, [this] { DBListClick(); });
    connect(TabList, &QListWidget::itemSelectionChanged, this, [this] { TabListClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TVOSKDictDlg::AfterConstruction()
{
    TKolvexCustomerMethod::AfterConstruction();
    SetMethodIcon(*MethodIcon, TVOSKDictDlg_impl::kMethodImage);
    TStringList names;
    if (TKClass_Databases* databases = GetDatabases())
        databases->GetDBNames(KDOAllDatabaseKinds, false, names);
    for (qsizetype i = 0; i < names.Count(); ++i)
        DBList->addItem(names.Strings(i));
    SetControlStatus();
}

void TVOSKDictDlg::BeforeDestruction()
{
    CloseSourceDatabase();
    TKolvexCustomerMethod::BeforeDestruction();
}

void TVOSKDictDlg::SetControlResources()
{
    using namespace TVOSKDictDlg_impl;
    setWindowTitle(GetResMessage(kMsgCaption));
    LBHelp->setText(GetResMessage(kMsgHelp));
    LBDatabase->setText(GetResMessage(kMsgDatabase));
    LBTables->setText(GetResMessageColon(kMsgTables));
    ButtonOK->setText(GetResMessage(kMsgOK));
    ButtonCancel->setText(GetResMessage(kMsgCancel));
}

void TVOSKDictDlg::SetControlStatus()
{
    ButtonOK->setEnabled(QuellDB && !TabList->selectedItems().isEmpty());
}

bool TVOSKDictDlg::TakeCustomerNode()
{
    return IsDictionaryListNode(KOMClass());
}

void TVOSKDictDlg::CloseSourceDatabase()
{
    // A database that was already open before it was clicked is left open and merely forgotten.
    if (QuellDB && FOpenedHere) {
        try {
            QuellDB->KDO_CloseDataBase();
        } catch (...) {
            // A database that does not close cleanly is left to the tree.
        }
    }
    QuellDB = nullptr;
    FOpenedHere = false;
    FTableNames.clear();
}

void TVOSKDictDlg::DBListClick()
{
    const QListWidgetItem* item = DBList->currentItem();
    if (!item)
        return;
    CloseSourceDatabase();
    TabList->clear();
    // Turns OK off at once; if DataBaseNeed raises below, the dialog is left without database and
    // tables rather than with those of the previous choice.
    SetControlStatus();
    try {
        TKClass_Databases* databases = GetDatabases();
        TPJO_Database* database = databases ? databases->FindDataBase(item->text()) : nullptr;
        // Has to be asked before DataBaseNeed opens the database, otherwise it would count as open
        // in either case. Example: closed before gives wasOpen false and FOpenedHere true, so the
        // next choice closes it; open before gives FOpenedHere false and it stays open.
        const bool wasOpen = database && database->IsOpen();
        if (databases)
            database = databases->DataBaseNeed(item->text());
        QuellDB = database;
        FOpenedHere = database && !wasOpen;
        if (!QuellDB)
            return;
        TStringList tables;
        QuellDB->GetTableNames(tables, false);
        FTableNames = tables.ToQStringList();
        for (const QString& table : std::as_const(FTableNames))
            TabList->addItem(table);
    } catch (...) {
        HandleCurrentException(this);
    }
    SetControlStatus();
}

void TVOSKDictDlg::TabListClick()
{
    SetControlStatus();
}

QStringList TVOSKDictDlg::DictionaryDescriptors()
{
    const TKClass_KolvexConfigSpecialFunctions* functions = TVOSKDictDlg_impl::specialFunctions();
    const bool vosk = functions && functions->NetworkVOSK();
    TStringList needed;
    if (const TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions())
        definitions->BuildDictionaryList(vosk ? u"ABDBVOSK"_s : u"AWTHXVN"_s, needed, nullptr);
    QStringList descriptors = needed.ToQStringList();
    if (vosk)
        descriptors << u"BL30250"_s << u"BL30252"_s;
    else
        descriptors << u"QJ30250"_s << u"QJ30252"_s;
    // std::unique removes equal neighbours only, so the sort must come first. If BL30250 is
    // already in the list from the definitions, the appended one lands next to it and one of the
    // two goes.
    std::sort(descriptors.begin(), descriptors.end());
    descriptors.erase(std::unique(descriptors.begin(), descriptors.end()), descriptors.end());
    return descriptors;
}

void TVOSKDictDlg::ButtonOKClick()
{
    using namespace TVOSKDictDlg_impl;
    const QListWidgetItem* table = TabList->currentItem();
    if (!QuellDB || !table)
        return;
    try {
        const QStringList descriptors = DictionaryDescriptors();
        {
            // The scope has its own block, so it ends before the closing message appears. Its
            // total is one more than the number of descriptors: 12 of them give 13.
            TKActionScope action(kMsgCaption, qint32(descriptors.size()) + 1);
            IKolvexInteraction& progress = KolvexInteraction();
            for (const QString& descriptor : descriptors) {
                progress.SetActionTxtInc(descriptor);
                // The result is not looked at: a descriptor skipped by CompareDictionary does not
                // stop the run, whereas an exception does and also bypasses mrOk.
                CompareDictionary(descriptor, table->text());
            }
        }
        MsgBoxResOK(kMsgDone, kMsgCaption, mtInformation);
        SetModalResult(mrOk);
    } catch (...) {
        HandleCurrentException(this);
    }
}

QString TVOSKDictDlg::CheckedTableName(const QString& TableName) const
{
    using namespace TVOSKDictDlg_impl;
    // Exact, case-sensitive comparison with the names the database returned. A table name cannot
    // be bound as an SQL parameter, so the statement takes just names from this list.
    for (const QString& table : FTableNames) {
        if (table == TableName)
            return table;
    }
    throw EKolvexError::CreateResFmt(kMsgTableNotFound, {TableName, QuellDB ? QuellDB->DatabaseName() : QString()});
}

void TVOSKDictDlg::ReadDictionaryRows(const QString& TableName, const QString& Number, TKClass_Table& Rows)
{
    using namespace TVOSKDictDlg_impl;
    const QString table = CheckedTableName(TableName);
    // Five columns are read at positions 0 to 4, so the parameter takes position 5 and the
    // condition in the statement becomes MDEFID = :P5.
    const qint32 paramColumn = qint32(kColumns.size());
    TKDO_DF_ReadCommandSet set;
    auto* command = set.Add(new TKDO_DF_ReadCommand());
    command->SQLCmd->SQLCmd = u"SELECT BID, KURZ, LANG, VATER, FOLGE FROM "_s + quotedName(table) +
                              u" WHERE MDEFID = :P"_s + QString::number(paramColumn) + u" ORDER BY RANG, FOLGE"_s;
    command->SingleStatement = true;
    for (qsizetype i = 0; i < kColumns.size(); ++i)
        command->TabDef->Add(new TKDO_DF_FldEntry(kColumns.at(i), u'C', 254, 0, 0, 0, qint32(i)));
    bool numeric = false;
    // The value is bound as a number if the whole text converts. Descriptor QJ30250 gives Number
    // 30250, hence type N and SetIntValue; a number part with a letter in it, such as 30A, gives
    // type C and SetValue.
    const qint64 value = Number.toLongLong(&numeric);
    command->TabDef->Add(new TKDO_DF_FldEntry(u"MDEFID"_s, numeric ? u'N' : u'C', numeric ? 10 : 254, 0, 0, 0,
                                              paramColumn));
    command->ReadColumns = paramColumn;
    command->RecIDField = -1;
    auto* parameters = command->DataRecords->Add(new TKDO_DF_DataRecord());
    if (numeric)
        parameters->SetIntValue(paramColumn, value);
    else
        parameters->SetValue(paramColumn, Number);
    QuellDB->KDO_ReadCommandSet(set);

    TKClass_FieldDefs* fields = Rows.GetFieldDefs();
    for (const QString& column : kColumns)
        fields->AddField(column, u"C"_s, 254, 0);
    const TKDO_DF_DataRecords& read = *command->DataRecords;
    for (qsizetype r = 0; r < read.Count(); ++r) {
        TKClass_Record* record = Rows.AppendRecord();
        for (qint32 c = 0; c < qint32(kColumns.size()); ++c)
            record->SetValue(c, TrimRightText(read.Record(r)->GetStringValue(c)));
    }
}

void TVOSKDictDlg::RebuildDictionary(TKClass_Dictionary& Dictionary, const TKClass_Table& Rows)
{
    using namespace TVOSKDictDlg_impl;
    Dictionary.REFRESH_Codes(Rows.GetTableData(), kColCode, kColLong, kColShort, 0, false);
    // The tree is reset after the codes are refreshed and before the root is fetched, so the nodes
    // below are added to the new tree.
    Dictionary.TREE_Reset();
    TKClass_DictionaryTreeNode* root = Dictionary.DictionaryTree()->RootNode();
    const TKClass_TableData* rows = Rows.GetTableData();
    // Parents have to come before their children, because the lookup relies on nodes already
    // added; the ORDER BY RANG, FOLGE of the query has to deliver that. Example: row A with an
    // empty VATER goes below the root, then row A1 with VATER A goes below A; in reverse order A1
    // raises the error.
    for (qsizetype r = 0; r < rows->RecordCount(); ++r) {
        const TKClass_Record* record = rows->Record(r);
        const QString code = record->GetValue(kColCode).trimmed();
        const QString parentCode = record->GetValue(kColParent).trimmed();
        TKClass_DictionaryTreeNode* parent = root;
        if (!parentCode.isEmpty()) {
            parent = Dictionary.TREE_GetTreeNodeByCode(parentCode);
            if (!parent)
                throw EKolvexError::CreateStr(u"ParentNode mit der ID: "_s + parentCode + u" für ID: "_s + code +
                                   u" nicht gefunden!"_s);
        }
        parent->GetChildNodes()->AddNode(dicttn_code, code);
    }
}

bool TVOSKDictDlg::CompareDictionary(const QString& Descriptor, const QString& TableName)
{
    using namespace TVOSKDictDlg_impl;
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    const TKClass_DictionaryRegistrationItem* item =
        registration ? registration->GetRegistrationItemByDescriptor(Descriptor) : nullptr;
    if (!item || item->IsDatabaseDictionary())
        return false;
    const QString file = DictionaryFileInFolder(DictionarySystemFolder(), Descriptor);
    if (file.isEmpty())
        throw EKolvexError::CreateResFmt(kMsgFileNotOpened,
                                         {QString(DictionarySystemFolder() + Descriptor + u".KSD"_s)});
    TKOwned<TKClass_Dictionary> dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
    dictionary->LoadKolvexClassFromFile(file, true);
    TKClass_DictionaryDescription* description = dictionary->Description();
    // The delimiters of the registration entry replace those loaded with the file and are prepared
    // before the codes are refreshed.
    description->SetDelimiters(item->Delimiters());
    description->PrepareDelimiters();
    TKOwned<TKClass_Table> rows = TK_Kolvex::CreateRoot<TKClass_Table>();
    ReadDictionaryRows(TableName, DictionaryNumber(Descriptor), *rows);
    RebuildDictionary(*dictionary, *rows);
    // Saving comes after reading and rebuilding, so an exception in either, such as a missing
    // parent node, leaves the file as it was.
    dictionary->SaveKolvexClassToFile(file);
    // Unloaded after the save, so that a copy held by the registration is not used on with the old
    // codes and the next load finds the new file.
    registration->UnLoadDictionary(Descriptor);
    return true;
}
