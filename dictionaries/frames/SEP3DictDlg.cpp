#include "dictionaries/frames/SEP3DictDlg.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/TextUtils.h"
#include "db/bas/KDO_BASE.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeTypes.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryParam.h"
#include "dictionaries/TK_DictionaryParams.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "dictionaries/TK_DictionaryRegistrationItem.h"
#include "dictionaries/TK_DictionaryTree.h"
#include "dictionaries/TK_DictionaryTreeNode.h"
#include "dictionaries/TK_DictionaryTreeNodes.h"
#include "dictionaries/TK_DictionaryTypeParam.h"
#include "dictionaries/TK_DictionaryTypeParams.h"
#include "dictionaries/frames/DictionaryFrameMethods.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtCore/QHash>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {
constexpr quint16 kMsgCaption = 7727;
constexpr quint16 kMsgDictionaryDone = 7728;
constexpr quint16 kMsgAllDone = 7729;
constexpr quint16 kMsgHelp = 7730;
constexpr quint16 kMsgDictionaries = 1781;
constexpr quint16 kMsgNotSelected = 2454;
constexpr quint16 kMsgClose = 1659;
constexpr quint16 kMsgFileNotOpened = 1044;
constexpr quint16 kMsgAccessFilter = 7674;
constexpr quint16 kMsgSQLiteFilter = 4193;
constexpr quint16 kMsgUpdateCurrent = 10240;
constexpr quint16 kMsgUpdateAll = 10241;
constexpr quint16 kMsgNoTypesTable = 10242;
constexpr quint16 kMsgNoDictionaryTable = 10243;
constexpr quint16 kMsgParentMissing = 10244;
constexpr quint16 kMsgUnknownType = 10245;
constexpr quint16 kMsgUnknownTransition = 10246;
constexpr quint16 kMsgUnknownAttribute = 10247;
constexpr qint32 kMethodImage = 71;

const QString kObjectTypeSEP3 = QStringLiteral("ABDBSEP3");
const QString kTypesTable = QStringLiteral("Typen");
const QString kNormTextColumn = QStringLiteral("Normtext");

// Column positions of a dictionary table.
constexpr qint32 kColTree = 1;
constexpr qint32 kColCode = 2;
constexpr qint32 kColLong = 3;
constexpr qint32 kColTypes = 4;
constexpr qint32 kColAttributes = 5;
constexpr qint32 kColTransitions = 6;
constexpr qint32 kColMoreTypes = 7;
// The column of "Typen" that holds the type name.
constexpr qint32 kColTypeName = 1;
// The first id of the types read from "Typen".
constexpr quint32 kFirstTableTypeID = 1000;

// The type parameters every SEP3 dictionary gets after those of "Typen".
struct TFixedType {
    quint32 ID;
    const char* Name;
    quint32 Option;
    quint32 Types;         // 0: none
    quint32 Transitions;   // 0: none
};
constexpr TFixedType kFixedTypes[] = {
    {29, "hauptbestandteil", 2, 0, 0}, {52, "nebenbestandteil", 7, 0, 0}, {24, "grad", 4, 82, 82},
    {72, "tiefe", 4, 82, 82},          {82, "zahl", 4, 82, 82},           {63, "prozentzahl", 5, 63, 63},
    {6, "color", 6, 6, 12},            {86, "sart", 1, 0, 0},             {89, "ergaenz", 1, 0, 0},
};

// The number parameters a dictionary with external/internal codes gets when missing.
struct TNumberParam {
    const char* Name;
    const char* Content;
};
constexpr TNumberParam kNumberParams[] = {
    {"$TRCODE1F", "vereinzelte"}, {"$TRCODE2F", "mehrere"},    {"$TRCODE3F", "etliche"},
    {"$TRCODE4F", "viele"},       {"$TRCODE5F", "sehr viele"},
};

// The number type of a code from its attributes text; the first match wins.
struct TNumberTypeRule {
    const char* Marker;
    TDictCodeTranslateNumberType Type;
};
constexpr TNumberTypeRule kNumberTypeRules[] = {
    {"Quant_M", dctnu_Menge1},
    {"Quant_S", dctnu_Anteil1},
    {"Quant_Q", dctnu_Qualität},
    {"Quant_A", dctnu_Menge3},
};

// The descriptor inside the last pair of square brackets of a list entry.
QString EntryDescriptor(const QString& entry)
{
    const qsizetype close = entry.lastIndexOf(u']');
    if (close < 0)
        return {};
    const qsizetype open = entry.lastIndexOf(u'[', close);
    if (open < 0)
        return {};
    return entry.mid(open + 1, close - open - 1);
}

// The value of a column, or empty when the table has fewer columns.
QString ColumnValue(const TKClass_Record* record, const TKClass_Table& table, qint32 column)
{
    if (column < 0 || column >= table.GetFieldDefs()->Count())
        return {};
    return record->GetValue(column);
}

// A code that reads as a number greater than 0 gets no types.
bool IsPositiveNumber(const QString& code)
{
    bool ok = false;
    const double value = code.toDouble(&ok);
    return ok && value > 0;
}

TKClass_DictionaryTypeParam* AddTypeParam(TKClass_Dictionary& dictionary, quint32 id, const QString& name,
                                          quint32 option)
{
    auto* type = ObjectAs<TKClass_DictionaryTypeParam>(
        dictionary.TypeParams()->AddClassToCollection(ClassOf<TKClass_DictionaryTypeParam>()));
    type->SetTypeID(id);
    type->SetTypeName(name);
    type->SetTypeOption(option);
    return type;
}
}   // namespace

TSEP3DictDlg::TSEP3DictDlg(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("SEP3DictDlg"));
    MethodIcon = new QLabel(this);
    LBHelp = new QLabel(this);
    LBHelp->setWordWrap(true);
    LBTB = new QLabel(this);
    TabList = new QListWidget(this);
    TabList->setObjectName(QStringLiteral("TabList"));
    Lab_DBSelect = new QLabel(this);
    Lab_DBSelect->setObjectName(QStringLiteral("Lab_DBSelect"));
    Btn_DBSelect = new QPushButton(QStringLiteral("..."), this);
    ButtonOK = new QPushButton(this);
    BtnDoItAll = new QPushButton(this);
    ButtonCancel = new QPushButton(this);

    auto* layout = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    header->addWidget(MethodIcon, 0, Qt::AlignTop);
    header->addWidget(LBHelp, 1);
    layout->addLayout(header);
    auto* select = new QHBoxLayout;
    select->addWidget(Lab_DBSelect, 1);
    select->addWidget(Btn_DBSelect);
    layout->addLayout(select);
    layout->addWidget(LBTB);
    layout->addWidget(TabList, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(BtnDoItAll);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    setMinimumSize(460, 360);

    connect(Btn_DBSelect, &QPushButton::clicked, this, [this] { Btn_DBSelectClick(); });
    connect(TabList, &QListWidget::itemSelectionChanged, this, [this] { TabListClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(BtnDoItAll, &QPushButton::clicked, this, [this] { BtnDoItAllClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TSEP3DictDlg::~TSEP3DictDlg() = default;

void TSEP3DictDlg::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    if (const TKolvexImageList* images = GlobalImageList(kil_MethodImagesMasked))
        MethodIcon->setPixmap(images->Pixmap(kMethodImage));
    InitCheckStruktures();
    SetControlStatus();
}

void TSEP3DictDlg::BeforeDestruction()
{
    m_TypTab.reset();
    m_DicTab.reset();
    CloseMasterDatabase();
    m_ZSList.clear();
    m_WBStr.reset();
    m_WBStrSep3.reset();
    TKolvexMethodForm::BeforeDestruction();
}

void TSEP3DictDlg::SetControlResources()
{
    setWindowTitle(GetResMessage(kMsgCaption));
    LBHelp->setText(GetResMessage(kMsgHelp));
    LBTB->setText(GetResMessage(kMsgDictionaries));
    if (!m_DBObj)
        Lab_DBSelect->setText(u'<' + GetResMessage(kMsgNotSelected) + u'>');
    ButtonOK->setText(GetResMessage(kMsgUpdateCurrent));
    BtnDoItAll->setText(GetResMessage(kMsgUpdateAll));
    ButtonCancel->setText(GetResMessage(kMsgClose));
}

void TSEP3DictDlg::SetControlStatus()
{
    BtnDoItAll->setEnabled(TabList->count() > 0);
    ButtonOK->setEnabled(TabList->currentRow() >= 0 && !TabList->selectedItems().isEmpty());
}

bool TSEP3DictDlg::LoadObjToMethod()
{
    return IsDictionaryListNode(KOMClass());
}

void TSEP3DictDlg::InitCheckStruktures()
{
    m_WBStr = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    m_WBStrSep3 = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    for (const char* name : {"Dictionary", "ZS", "Kuerzel", "Klartext"}) {
        m_WBStr->AddField(QString::fromLatin1(name), QStringLiteral("C"), 50, 0);
        m_WBStrSep3->AddField(QString::fromLatin1(name), QStringLiteral("C"), 50, 0);
    }
    for (const char* name : {"Typen", "Attribute", "Uebergang"})
        m_WBStrSep3->AddField(QString::fromLatin1(name), QStringLiteral("C"), 50, 0);
}

void TSEP3DictDlg::CloseMasterDatabase()
{
    if (!m_DBObj)
        return;
    try {
        m_DBObj->KDO_CloseDataBase();
    } catch (...) {
    }
    m_DBObj.reset();
    m_TableNames.clear();
}

void TSEP3DictDlg::Btn_DBSelectClick()
{
    TStringList filters;
    filters.Add(GetResMessage(kMsgAccessFilter) + QStringLiteral("|*.mdb"));
    filters.Add(GetResMessage(kMsgSQLiteFilter));
    QString fileName;
    if (!EFO_OpenFileDialogList(filters, fileName, QString())) {
        Lab_DBSelect->setText(u'<' + GetResMessage(kMsgNotSelected) + u'>');
        return;
    }
    OpenMasterDatabase(fileName);
}

QString TSEP3DictDlg::MasterTableName(const QString& Name) const
{
    for (const QString& table : m_TableNames) {
        if (table.compare(Name, Qt::CaseInsensitive) == 0)
            return table;
    }
    return {};
}

void TSEP3DictDlg::OpenMasterDatabase(const QString& FileName)
{
    Lab_DBSelect->setText(FileName);
    TabList->clear();
    m_TypTab.reset();
    CloseMasterDatabase();
    SetControlStatus();

    auto database = std::make_unique<TKDOBASDatabase>(ADO_DataBase, QStringLiteral("KOLVEX_IMPSEP3"));
    TStringList tables;
    try {
        database->KDO_OpenMSAccessDataBase(FileName);
        database->GetTableNames(tables, false);
    } catch (const std::exception&) {
        try {
            database->KDO_CloseDataBase();
        } catch (...) {
        }
        throw EKolvexError::CreateResFmt(kMsgFileNotOpened, {FileName});
    }
    m_DBObj = std::move(database);
    m_TableNames = tables.ToQStringList();

    const QString typesTable = MasterTableName(kTypesTable);
    if (typesTable.isEmpty())
        throw EKolvexError::CreateRes(kMsgNoTypesTable);
    m_TypTab = TK_Kolvex::CreateRoot<TKClass_Table>();
    m_DBObj->ReadFullTableContent(typesTable, *m_TypTab, rtcoo_ExpandStructure);

    TStringList needed;
    if (const TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions())
        definitions->BuildDictionaryList(kObjectTypeSEP3, needed, nullptr);
    QStringList descriptors = needed.ToQStringList();
    std::sort(descriptors.begin(), descriptors.end());
    descriptors.erase(std::unique(descriptors.begin(), descriptors.end()), descriptors.end());

    const TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    for (const QString& descriptor : std::as_const(descriptors)) {
        if (MasterTableName(descriptor).isEmpty() || !registration)
            continue;
        const TKClass_DictionaryRegistrationItem* item = registration->GetRegistrationItemByDescriptor(descriptor);
        if (!item || item->IsDatabaseDictionary())
            continue;
        TabList->addItem(item->DisplayName() + QStringLiteral(" [") + item->Descriptor() + u']');
    }
    if (TabList->count() == 0) {
        SetControlStatus();
        throw EKolvexError::CreateRes(kMsgNoDictionaryTable);
    }
    SetControlStatus();
}

void TSEP3DictDlg::TabListClick()
{
    SetControlStatus();
}

void TSEP3DictDlg::ButtonOKClick()
{
    const QListWidgetItem* item = TabList->currentItem();
    if (!item || !m_DBObj)
        return;
    UpdateDictionary(item->text(), true);
}

void TSEP3DictDlg::BtnDoItAllClick()
{
    if (!m_DBObj)
        return;
    for (int row = 0; row < TabList->count(); ++row) {
        TabList->setCurrentRow(row);
        UpdateDictionary(TabList->item(row)->text(), false);
    }
    MsgBoxResOK(kMsgAllDone, kMsgCaption, mtInformation);
}

void TSEP3DictDlg::CheckStr(const QString& ATabName, bool IsSep3)
{
    TKOwned<TKClass_FieldDefs> expected = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    expected->AssignClass(IsSep3 ? m_WBStrSep3.get() : m_WBStr.get());
    m_DBObj->CheckTableInDB(ATabName, tddl_Check, *expected, {});
}

void TSEP3DictDlg::RefreshTypeParams(TKClass_Dictionary& Dictionary) const
{
    Dictionary.TypeParams()->FreeAll();
    const TKClass_TableData* rows = m_TypTab ? m_TypTab->GetTableData() : nullptr;
    for (qsizetype i = 0; rows && i < rows->RecordCount(); ++i)
        AddTypeParam(Dictionary, kFirstTableTypeID + quint32(i), ColumnValue(rows->Record(i), *m_TypTab, kColTypeName),
                     0);
    for (const TFixedType& fixed : kFixedTypes) {
        TKClass_DictionaryTypeParam* type = AddTypeParam(Dictionary, fixed.ID, QString::fromLatin1(fixed.Name),
                                                         fixed.Option);
        if (fixed.Types)
            type->GetTypeTypes()->GetTypes()->AddID(fixed.Types);
        if (fixed.Transitions)
            type->GetTypeTypes()->GetTransitions()->AddID(fixed.Transitions);
    }
}

void TSEP3DictDlg::RefreshCodeTypes(TKClass_Dictionary& Dictionary) const
{
    const TKClass_TableData* rows = m_DicTab->GetTableData();
    const auto fillList = [&](TKClass_IDList* list, const QString& names, const QString& code, quint16 unknownMsg) {
        list->FreeAll();
        for (const QString& part : names.split(u',')) {
            const QString name = part.trimmed();
            if (name.isEmpty())
                continue;
            const quint32 id = Dictionary.TYPES_GetTypeID(name);
            if (id == 0)
                throw EKolvexError::CreateResFmt(unknownMsg, {code, name});
            list->AddID(id);
        }
    };
    for (qsizetype r = 0; r < rows->RecordCount(); ++r) {
        const TKClass_Record* record = rows->Record(r);
        const QString code = TrimRightText(ColumnValue(record, *m_DicTab, kColCode));
        if (code.isEmpty() || IsPositiveNumber(code) || code.contains(u'.'))
            continue;
        TKClass_DictionaryCode* found = Dictionary.Codes()->SEARCH_SearchCode(code, false);
        if (!found)
            continue;
        QString types = ColumnValue(record, *m_DicTab, kColTypes);
        if (const QString more = ColumnValue(record, *m_DicTab, kColMoreTypes); !more.isEmpty())
            types += u',' + more;
        const QString attributes = ColumnValue(record, *m_DicTab, kColAttributes);
        TKClass_DictionaryCodeTypes* codeTypes = found->GetCodeTypes();
        fillList(codeTypes->GetTypes(), types, code, kMsgUnknownType);
        fillList(codeTypes->GetTransitions(), ColumnValue(record, *m_DicTab, kColTransitions), code,
                 kMsgUnknownTransition);
        fillList(codeTypes->GetAttributes(), attributes, code, kMsgUnknownAttribute);
        for (const TNumberTypeRule& rule : kNumberTypeRules) {
            if (attributes.contains(QLatin1String(rule.Marker))) {
                found->SetTranslateNumberType(rule.Type);
                break;
            }
        }
    }
}

void TSEP3DictDlg::RefreshClassTree(TKClass_Dictionary& Dictionary)
{
    const TKClass_TableData* rows = m_DicTab->GetTableData();
    m_ZSList.clear();
    for (qsizetype r = 0; r < rows->RecordCount(); ++r) {
        const QString id = TrimRightText(ColumnValue(rows->Record(r), *m_DicTab, kColTree));
        if (!id.isEmpty())
            m_ZSList.append(id);
    }
    std::sort(m_ZSList.begin(), m_ZSList.end());
    m_ZSList.erase(std::unique(m_ZSList.begin(), m_ZSList.end()), m_ZSList.end());
    if (m_ZSList.isEmpty())
        return;

    Dictionary.TREE_Reset();
    TKClass_DictionaryTreeNode* root = Dictionary.DictionaryTree()->RootNode();
    // The nodes by their identifier; the first node of an identifier is the one found.
    QHash<QString, TKClass_DictionaryTreeNode*> nodes;
    for (qsizetype r = 0; r < rows->RecordCount(); ++r) {
        const TKClass_Record* record = rows->Record(r);
        const QString id = TrimRightText(ColumnValue(record, *m_DicTab, kColTree));
        if (id.isEmpty())
            continue;
        TKClass_DictionaryTreeNode* parent = root;
        const qsizetype dot = id.lastIndexOf(u'.');
        if (dot >= 0) {
            const QString parentID = id.left(dot);
            parent = nodes.value(parentID);
            if (!parent)
                throw EKolvexError::CreateResFmt(kMsgParentMissing, {parentID, id});
        }
        const QString code = TrimRightText(ColumnValue(record, *m_DicTab, kColCode));
        TKClass_DictionaryTreeNode* node = nullptr;
        if (!code.isEmpty() && Dictionary.Codes()->SEARCH_SearchCode(code, false))
            node = parent->GetChildNodes()->AddNode(dicttn_code, code);
        else
            node = parent->GetChildNodes()->AddNode(dicttn_class, ColumnValue(record, *m_DicTab, kColLong));
        node->SetNodeData(id);
        if (!nodes.contains(id))
            nodes.insert(id, node);
    }
    Dictionary.TREE_ClearNodeData();
}

void TSEP3DictDlg::UpdateDictionary(const QString& Entry, bool Report)
{
    TKBusyCursor busy;
    const QString descriptor = EntryDescriptor(Entry);
    const QString file = DictionaryFileInFolder(DictionarySystemFolder(), descriptor);
    if (file.isEmpty())
        throw EKolvexError::CreateResFmt(kMsgFileNotOpened, {QString(DictionarySystemFolder() + descriptor + QStringLiteral(".KSD"))});
    TKOwned<TKClass_Dictionary> dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
    dictionary->LoadKolvexClassFromFile(file, true);
    TKClass_DictionaryDescription* description = dictionary->Description();
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    if (const TKClass_DictionaryRegistrationItem* item =
            registration ? registration->GetRegistrationItemByDescriptor(descriptor) : nullptr) {
        description->SetDelimiters(item->Delimiters());
        description->PrepareDelimiters();
    }
    const bool sep3 = description->IsSEP3();
    if (sep3)
        RefreshTypeParams(*dictionary);

    const QString table = MasterTableName(descriptor);
    if (table.isEmpty())
        throw EKolvexError::CreateRes(kMsgNoDictionaryTable);
    m_DicTab = TK_Kolvex::CreateRoot<TKClass_Table>();
    m_DBObj->ReadFullTableContent(table, *m_DicTab, rtcoo_ExpandStructure);
    CheckStr(table, sep3);

    const qint32 normColumn = m_DicTab->GetFieldDefs()->FindFieldIndex(kNormTextColumn);
    dictionary->REFRESH_Codes(m_DicTab->GetTableData(), kColCode, kColLong, normColumn, 0, true);

    if (description->UseExtIntCodes()) {
        for (const TNumberParam& number : kNumberParams) {
            const QString name = QString::fromLatin1(number.Name);
            if (dictionary->Params()->FindParam(name))
                continue;
            auto* param = ObjectAs<TKClass_DictionaryParam>(
                dictionary->Params()->AddClassToCollection(ClassOf<TKClass_DictionaryParam>()));
            param->SetParamName(name);
            param->SetDefaultContent(QString::fromUtf8(number.Content));
        }
    }
    if (sep3)
        RefreshCodeTypes(*dictionary);
    RefreshClassTree(*dictionary);

    dictionary->SaveKolvexClassToFile(file);
    if (registration)
        registration->UnLoadDictionary(descriptor);
    if (Report)
        MsgBoxFmtResOK(kMsgDictionaryDone, {Entry}, kMsgCaption, mtInformation);
}
