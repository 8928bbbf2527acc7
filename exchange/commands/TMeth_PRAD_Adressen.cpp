/*
 * Edits an address table of a project's database in a grid. The starting editor passes its
 * project, whose database is kept; the load then reads the list and builds the grid with two
 * callbacks, one for posted rows and one that permits or refuses deletions. Both work through the
 * list object and record what was written and which rows are new. The close button and the
 * destruction of the form share one finishing step, which posts an open edit and reloads the
 * dictionary if something was written.
 */
#include "exchange/commands/TMeth_PRAD_Adressen.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexCollection.h"
#include "db/project/PJ_TC.h"
#include "exchange/commands/CustomerLists.h"
#include "exchange/commands/ExchangeCommandsWidgets.h"
#include "projects/TK_DatabaseProject.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TMeth_PRAD_Adressen_impl {
namespace {

constexpr quint16 kMsgCaption = 9014;
constexpr quint16 kMsgClose = 1659;
// Position of AUFGEB in the field list of CreateAddressList; it must stay first there, as both row
// callbacks read the identifier by this index.
constexpr qint32 kKeyIndex = 0;

} // namespace
} // namespace TMeth_PRAD_Adressen_impl

TMeth_PRAD_Adressen::TMeth_PRAD_Adressen(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"Meth_PRAD_Adressen"_s);
    resize(1000, 500);
    PNGrid = NamedChild<QWidget>(this, "PNGrid");
    auto* gridLayout = new QVBoxLayout(PNGrid);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    ButtonClose = NamedButton(this, "ButtonClose");
    auto* layout = new QVBoxLayout(this);
    // The tool bar gets a function instead of the grid pointer, because EditGrid is still null
    // here and is created later by OpenEditing.
    layout->addLayout(CustomerListToolBar(this, [this] { return EditGrid; }, false));
    layout->addWidget(PNGrid, 1);
    layout->addLayout(ButtonRow({ButtonClose}));
    connect(ButtonClose, &QPushButton::clicked, this, [this] { CloseClick(); });
}

// Defined here, where the list's header is included: the class header only declares TCustomerList,
// and unique_ptr needs the complete type to delete it.
TMeth_PRAD_Adressen::~TMeth_PRAD_Adressen() = default;

// The order of the ten fields is relied on elsewhere: index 0 is the key, and OpenEditing adds the
// columns by index. A new field also needs the loop limit there raised.
std::unique_ptr<TCustomerList> TMeth_PRAD_Adressen::CreateAddressList()
{
    return std::make_unique<TCustomerList>(
        u"LX_AUFGEB"_s, u"AUFGEB"_s,
        CreateCustomerListTable(u"PRAD$ADD"_s, u"Adressen"_s, 1,
                                {
                                    {"AUFGEB", u'N', 6, "ID", kclf_ReadOnly},
                                    {"ANREDE", u'C', 10, "Anrede"},
                                    {"FIRMA_DDR", u'C', 50, "Firma (DDR)", 0, "", "15"},
                                    {"FIRMA", u'C', 50, "Name oder Firma", kclf_Required, "", "25"},
                                    {"LAND", u'C', 3, "Land"},
                                    {"PLZ", u'C', 5, "Postleitzahl"},
                                    {"ORT", u'C', 40, "Ort", 0, "", "15"},
                                    {"STRASSE", u'C', 50, "Strasse und Hausnummer", 0, "", "25"},
                                    {"VORWAHL", u'C', 6, "Vorwahl"},
                                    {"TELEFON", u'C', 10, "Telefon"},
                                }));
}

void TMeth_PRAD_Adressen::SetControlResources()
{
    using namespace TMeth_PRAD_Adressen_impl;
    setWindowTitle(GetResMessage(kMsgCaption));
    ButtonClose->setText(GetResMessage(kMsgClose));
}

// Has to run before LoadObjToMethod. Null or an object of another class leaves DbObj unchanged.
void TMeth_PRAD_Adressen::AssignStartParams(TKBaseObject* Params)
{
    if (auto* project = dynamic_cast<TKClass_DatabaseProject*>(Params))
        DbObj = project->Database();
}

bool TMeth_PRAD_Adressen::LoadObjToMethod()
{
    // The test of EditGrid keeps a repeated load from building a second grid. True is returned
    // even without a database, so the window still opens.
    if (DbObj && !EditGrid)
        OpenEditing();
    return true;
}

void TMeth_PRAD_Adressen::OpenEditing()
{
    Addresses = CreateAddressList();
    Addresses->CheckAndRead(*DbObj, u"FIRMA"_s);
    EditGrid = CreateCustomerListGrid(
        PNGrid, this, [this](TKolvexCxTableView*, TKClass_Record* Record, bool Insert) { RowPosted(Record, Insert); },
        [this](TKolvexCxTableView*, TKClass_Record* Record) { return RowDeleting(Record); });
    TKolvexCxTableView* view = EditGrid->KolvexRootLevelView();
    // Field indexes 0 to 9, one for each field of the list; they are added before Initialize sets
    // the view up with the table.
    for (qint32 field = 0; field < 10; ++field)
        view->FieldList()->AddID(quint32(field));
    view->Initialize(Addresses->Table(), tuc_original, true);
    view->SetDefaultColumnWidths();
    EditGrid->BeginDataEdit();
    EditGrid->SetFocusedKolvexRecordIndex(0);
}

void TMeth_PRAD_Adressen::RowPosted(TKClass_Record* Record, bool Insert)
{
    using namespace TMeth_PRAD_Adressen_impl;
    if (!Record || !Addresses || !DbObj)
        return;
    if (Addresses->PostRow(*DbObj, *Record, Insert, kMsgCaption, LastID))
        WBChange = true;
    // The identifier is read after PostRow, so a key entered into the record by that call is the
    // one noted. A value such as "   412" is stored as 412.
    if (Insert)
        AddedIDs.append(Record->GetValue(kKeyIndex).trimmed().toInt());
}

// The result tells the grid whether the row may go. With 412 as the only noted identifier,
// deleting row 87 brings the warning and false, while 412 is deleted.
bool TMeth_PRAD_Adressen::RowDeleting(TKClass_Record* Record)
{
    using namespace TMeth_PRAD_Adressen_impl;
    if (!Record || !Addresses || !DbObj)
        return false;
    const qint32 id = Record->GetValue(kKeyIndex).trimmed().toInt();
    if (!AddedIDs.contains(id)) {
        MsgBoxOK(u"Sie können nur Datensätze löschen, welche Sie selbst in dieser Sitzung angelegt haben."_s,
                 GetResMessage(kMsgCaption), mtWarning);
        return false;
    }
    Addresses->DeleteRow(*DbObj, *Record);
    // Forgotten again, so that a later row with the same number does not count as added here.
    AddedIDs.removeAll(id);
    WBChange = true;
    return true;
}

void TMeth_PRAD_Adressen::FinishEditing()
{
    if (FClosed || !EditGrid)
        return;
    // Set before posting: if the post throws, the second call from BeforeDestruction returns at
    // once instead of trying again.
    FClosed = true;
    // Posting comes before the test of WBChange, because a posted row reaches RowPosted, which may
    // set it.
    if (EditGrid->DataEditMode())
        EditGrid->PostDataEdit();
    if (WBChange)
        ReloadCustomerDictionary(u"LBAUFGEB"_s, DbObj);
}

// An error while finishing is reported, yet the window still closes.
void TMeth_PRAD_Adressen::CloseClick()
{
    try {
        FinishEditing();
    } catch (...) {
        HandleCurrentException(this);
    }
    SetModalResult(mrOk);
}

// Covers closing without the button; after CloseClick the finishing step has already run and does
// nothing.
void TMeth_PRAD_Adressen::BeforeDestruction()
{
    try {
        FinishEditing();
    } catch (...) {
        HandleCurrentException(this);
    }
    // The grid is deleted here, while Addresses still exists, since its view was initialized with
    // that list's table; members are destroyed later.
    if (EditGrid)
        EditGrid->ReleaseViews();
    delete EditGrid;
    EditGrid = nullptr;
    TKolvexMethodForm::BeforeDestruction();
}
