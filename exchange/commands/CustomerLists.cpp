/*
 * Builds table models from field lists, fills them from the database and writes single rows back.
 * A model from CreateCustomerListTable is handed to a TCustomerList, whose CheckAndRead loads the
 * rows before they are edited. The grid side knows nothing of that class: the caller's Posted and
 * Deleting handlers are the place to call PostRow and DeleteRow. The caller also keeps LastID
 * between calls, which is how keys stay distinct over a series of inserts.
 */
#include "exchange/commands/CustomerLists.h"

#include "core/messages/KolvexMessages.h"
#include "db/project/PJ_TC.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/grid/TKolvexCxGrid.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLayout>

#include <algorithm>

namespace CustomerLists_impl {
namespace {

constexpr quint16 kCustomerListTableType = 24;
constexpr quint16 kMsgSaveChanges = 1685;
constexpr quint16 kMsgSearch = 5002;
constexpr quint16 kMsgSearchAgain = 17200;

// One tool button: its glyph, its hint and what it does on the grid.
struct TToolButton {
    const char* Name;
    int Glyph;
    quint16 Hint;
    // A plain function pointer, so the lambdas in the table below cannot capture anything; the
    // grid is all they get.
    void (*Action)(TKolvexCxGrid&);
    bool SaveOnly;
};

// The order here is the order on the bar. Without the save button eight of the nine entries are
// shown.
const TToolButton kToolButtons[] = {
    {"SBFirst", 53, 5155, [](TKolvexCxGrid& g) { g.GotoFirst(); }, false},
    {"SBPrevious", 10, 5622, [](TKolvexCxGrid& g) { g.GotoPrev(); }, false},
    {"SBNext", 11, 5621, [](TKolvexCxGrid& g) { g.GotoNext(); }, false},
    {"SBLast", 54, 5156, [](TKolvexCxGrid& g) { g.GotoLast(); }, false},
    {"SBInsert", GlyphI_Insert, 5157, [](TKolvexCxGrid& g) { g.InsertRecord(); }, false},
    {"SBDelete", 52, 5623, [](TKolvexCxGrid& g) { g.DeleteRecord(); }, false},
    {"SBSave", 43, 2274, [](TKolvexCxGrid& g) { g.PostDataEdit(); }, true},
    {"SBSearch", 101, kMsgSearch, [](TKolvexCxGrid& g) { g.Search_Start(); }, false},
    {"SBSearchNext", 49, kMsgSearchAgain, [](TKolvexCxGrid& g) { g.Search_Next(); }, false},
};

} // namespace
} // namespace CustomerLists_impl

TKOwned<TKClass_Table> CreateCustomerListTable(const QString& Descriptor, const QString& Name, quint16 Language,
                                               std::initializer_list<TCustomerListField> Fields)
{
    using namespace CustomerLists_impl;
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    TKClass_TableDescription* description = table->GetTableStructure()->Description();
    description->SetTab_Desc(Descriptor);
    description->SetTab_Name(Name);
    description->SetTab_Type(kCustomerListTableType);
    description->SetTab_LanguageID(Language);
    TKClass_FieldDefs* defs = table->GetFieldDefs();
    for (const TCustomerListField& field : Fields) {
        // Only the long name is read as UTF-8, so only it may hold characters beyond Latin-1. The
        // single type character becomes a one-character string.
        TKClass_FieldDef* def = defs->AddField(QString::fromLatin1(field.Name), QString(QChar(field.Type)),
                                               field.Length, 0, QString::fromUtf8(field.LongName));
        // Each option is one bit. Options 0x5, for example, sets read-only and drop-down and
        // leaves required and code-to-DB false.
        def->SetIsReadOnly(field.Options & kclf_ReadOnly);
        def->SetIsRequired(field.Options & kclf_Required);
        def->SetDictionaryDropDown(field.Options & kclf_DropDown);
        def->SetDictionaryCodeToDB(field.Options & kclf_CodeToDB);
        def->SetField_Dic(QString::fromLatin1(field.Dictionary));
        def->SetField_Fmt(QString::fromLatin1(field.Format));
    }
    return table;
}

// Takes over the model, which must not be null: the methods use FTable without a test.
TCustomerList::TCustomerList(const QString& TableName, const QString& KeyField, TKOwned<TKClass_Table> Table)
    : FTableName(TableName), FKeyField(KeyField), FTable(std::move(Table))
{
}

qint32 TCustomerList::KeyIndex() const
{
    // Looked up by name on each call, so the key field may stand anywhere in the field list.
    return FTable->GetFieldDefs()->FindFieldIndex(FKeyField);
}

void TCustomerList::CheckAndRead(TPJO_Database& Database, const QString& OrderBy)
{
    TKClass_FieldDefs* defs = FTable->GetFieldDefs();
    // The table is checked against the model before the select below names its columns.
    Database.CheckTableInDB(FTableName, tddl_Check, *defs, {});
    // The column list follows the field definitions, so result column i belongs to field i. Fields
    // ID and NAME give "ID,NAME" and a column count of 2.
    QStringList fields;
    for (qsizetype i = 0; i < defs->Count(); ++i)
        fields.append(defs->GetFieldDef(qint32(i))->Field_Name());
    const TKDO_DF_SQLCmd select(
        Database.KDO_CreateSimpleSelect(FTableName, false, fields.join(u','), QString(), OrderBy));
    Database.ReadTableContent(select, *FTable, qint32(fields.size()), {});
    // Rows just read match the database, so they must not count as new or changed.
    for (qsizetype i = 0; i < FTable->GetRecordCount(); ++i)
        FTable->GetRecord(i)->SetRecordState(trst_read);
}

bool TCustomerList::PostRow(TPJO_Database& Database, TKClass_Record& Record, bool Insert, quint16 Caption,
                            qint32& LastID)
{
    using namespace CustomerLists_impl;
    const TKClass_FieldDefs& defs = *FTable->GetFieldDefs();
    bool written = true;
    if (Insert) {
        // GetFreeID gets a copy, so LastID + 1 in the next statement still uses the caller's
        // value.
        qint32 stored = LastID;
        // The larger value wins: a free ID of 8 with LastID 3 gives 8, with LastID 9 it gives 10.
        const qint32 key = std::max(Database.GetFreeID(FTableName, FKeyField, QString(), stored), LastID + 1);
        // Raised before the insert, so a key whose insert throws is not handed out again in this
        // series.
        LastID = key;
        // The key must be in the record before the insert writes it.
        Record.SetValue(KeyIndex(), QString::number(key));
        Database.IDCMD_RecordActionExecute(tecmd_insert, &Record, FTableName, FKeyField, defs, -1, false);
    } else if (MsgBoxAsk(GetResMessage(kMsgSaveChanges), GetResMessage(Caption), {mbYes, mbNo}, mbYes,
                         mtConfirmation) == mrYes) {
        Database.IDCMD_RecordActionExecute(tecmd_update, &Record, FTableName, FKeyField, defs, -1, false);
    } else {
        written = false;
    }
    // An exception from the write skips this line, so the row then keeps its changed state.
    Record.SetRecordState(trst_read);
    return written;
}

void TCustomerList::DeleteRow(TPJO_Database& Database, const TKClass_Record& Record)
{
    Database.IDCMD_RecordActionExecute(tecmd_delete, &Record, FTableName, FKeyField, *FTable->GetFieldDefs(), -1,
                                       false);
}

QHBoxLayout* CustomerListToolBar(QWidget* Parent, const std::function<TKolvexCxGrid*()>& Grid, bool WithSave)
{
    using namespace CustomerLists_impl;
    auto* bar = new QHBoxLayout;
    for (const TToolButton& tool : kToolButtons) {
        if (tool.SaveOnly && !WithSave)
            continue;
        auto* button = new TKolvexSpeedButton(Parent);
        button->setObjectName(QString::fromLatin1(tool.Name));
        button->SetGlyphs(tool.Glyph);
        button->setToolTip(GetResMessage(tool.Hint));
        // Grid is copied and called at click time, so the bar can be built before the grid exists.
        // Parent is the context object, so the connection ends with it.
        QObject::connect(button, &QToolButton::clicked, Parent, [Grid, action = tool.Action, button] {
            if (TKolvexCxGrid* grid = Grid()) {
                // Qt does not support exceptions leaving a slot, so a failing action is reported
                // here.
                try {
                    action(*grid);
                } catch (...) {
                    HandleCurrentException(button);
                }
            }
        });
        bar->addWidget(button);
    }
    bar->addStretch(1);
    return bar;
}

TKolvexCxGrid* CreateCustomerListGrid(QWidget* Panel, QObject* Sender, TCustomerRowPosted Posted,
                                      TCustomerRowDeleting Deleting)
{
    TKolvexCxGrid* grid = TKolvexCxGrid::CreateKolvex(Panel);
    grid->setObjectName(QStringLiteral("EditGrid"));
    // The panel must already have a layout, since it is used without a test.
    Panel->layout()->addWidget(grid);
    grid->WithoutCustomization();
    grid->FGGrid_OnRecordPost = [Sender, Posted = std::move(Posted)](TKolvexCxTableView* view, TKClass_Record* record,
                                                                      TKolvexCxGrid_PostType type) {
        try {
            // Any post type other than KcxPost_Insert reaches the handler as a change to an
            // existing row.
            Posted(view, record, type == KcxPost_Insert);
        } catch (...) {
            HandleCurrentException(Sender);
        }
    };
    grid->FGGrid_OnBeforeDeleteRecord = [Sender, Deleting = std::move(Deleting)](TKolvexCxTableView* view,
                                                                                 TKClass_Record* record, bool& allow) {
        try {
            allow = Deleting(view, record);
        } catch (...) {
            // A throwing handler returns no answer, so the deletion is refused explicitly rather
            // than left to the value allow came in with.
            allow = false;
            HandleCurrentException(Sender);
        }
    };
    return grid;
}

void ReloadCustomerDictionary(const QString& Descriptor, TPJO_Database* Database)
{
    // Without a registration nothing is reloaded, and the caller is not told.
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    if (!registration)
        return;
    // Unloading comes first so that the load starts from the database and not from the rows held
    // so far.
    registration->UnLoadDictionary(Descriptor);
    registration->LoadDictionary(Descriptor, Database);
}
