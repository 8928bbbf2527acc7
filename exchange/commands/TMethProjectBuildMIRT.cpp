/*
 * Keeps the borehole list of one customer project as an editable copy of the node's query result
 * and writes it back to PROJ_AUF on request. TakeCustomerNode runs the copy and gives its hits
 * their borehole numbers; drops from the tree pass through AcceptedDragNode, LocListViewDragDrop,
 * AddNode and AddHit, which extend the same result. RebuildList shows the hits, and SaveList turns
 * them into a delete followed by inserts. Until SaveList runs, adding and deleting change only the
 * copy in WorkQuery. TakeCustomerNode has to succeed first, because it sets TheDatabase,
 * ProjectNumber and PrjAufTab for the others.
 */
#include "exchange/commands/TMethProjectBuildMIRT.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "db/commands/KDO_CommandObjects.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_Services.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_KQResult.h"
#include "exchange/commands/ExchangeCommandsWidgets.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOMNodeDrag.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexDropFilter.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QDragMoveEvent>
#include <QtGui/QDropEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TMethProjectBuildMIRT_impl {
namespace {

constexpr quint16 kMsgCaption = 3483;
constexpr quint16 kMsgList = 2353;
constexpr quint16 kMsgAddObjects = 2393;
constexpr quint16 kMsgApply = 1725;
constexpr qint32 kImage = 10;
const QString kProjectObjects = u"PROJ_AUF"_s;

// The tree view item of the node is the current item of its tree.
bool isSelectedInItsTree(const TKOM_Elementar& Node, const QObject*& Tree)
{
    // Tree is filled in even when the answer is false: it is the widget that holds the node's
    // item, or null when there is none. AcceptedDragNode compares it with the source of the drag.
    auto* item = TKolvexTreeNode::FromHandle(Node.TreeNodeUI());
    QTreeWidget* view = item ? item->treeWidget() : nullptr;
    Tree = view;
    return view && view->currentItem() == item;
}

// Hands an exception of the handler to HandleCurrentException, because Qt does not support
// exceptions that leave a slot and travel through its event loop. The handler ends where it threw,
// so its remaining steps do not run.
template <class F>
void guarded(QObject* Sender, F&& Handler)
{
    try {
        Handler();
    } catch (...) {
        HandleCurrentException(Sender);
    }
}

} // namespace
} // namespace TMethProjectBuildMIRT_impl

namespace buildimpl = TMethProjectBuildMIRT_impl;

TMethProjectBuildMIRT::TMethProjectBuildMIRT(QWidget* owner)
    : TKolvexCustomerMethod(owner)
{
    setObjectName(u"MethProjectBuildMIRT"_s);
    resize(420, 480);
    Image = NamedChild<QLabel>(this, "Image");
    LabTitle = NamedChild<QLabel>(this, "LabTitle");
    LBList = NamedChild<QLabel>(this, "LBList");
    LocListView = NamedChild<TKolvexListView>(this, "LocListView");
    LocListView->setHeaderHidden(true);
    LocListView->SetMultiSelect(true);
    LocListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LocListView->setAcceptDrops(true);
    LocListView->viewport()->setAcceptDrops(true);
    // Drag and drop events of an item view arrive at its viewport, so the filter has to sit there
    // and not on the view itself; eventFilter would otherwise miss the drag.
    LocListView->viewport()->installEventFilter(this);
    LBList->setBuddy(LocListView);
    SB_Delete = NamedButton(this, "SB_Delete");
    ButtonOK = NamedButton(this, "ButtonOK", true);
    ButtonCancel = NamedButton(this, "ButtonCancel");
    ButtonApply = NamedButton(this, "ButtonApply");
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(HeadRow(Image, {LabTitle}));
    layout->addWidget(LBList);
    layout->addWidget(LocListView, 1);
    layout->addLayout(ButtonRow({}, {SB_Delete}));
    layout->addLayout(ButtonRow({ButtonOK, ButtonCancel, ButtonApply}));
    connect(LocListView, &QTreeWidget::itemSelectionChanged, this, [this] { SetControlStatus(); });
    connect(SB_Delete, &QPushButton::clicked, this, [this] { SB_DeleteClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { buildimpl::guarded(this, [this] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });
    connect(ButtonApply, &QPushButton::clicked, this,
            [this] { buildimpl::guarded(this, [this] { ButtonApplyClick(); }); });
}

TMethProjectBuildMIRT::~TMethProjectBuildMIRT() = default;

// The order of the fields matters: AddDeleteProjectObjects and SaveList fill them by position, 0
// for the project number and 1 for the borehole number. The same definitions also serve the table
// check and the commands.
TKOwned<TKClass_Table> TMethProjectBuildMIRT::CreateProjectObjectsTable()
{
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    table->GetFieldDefs()->AddField(u"PROJ_PNR"_s, u"N"_s, 5, 0);
    table->GetFieldDefs()->AddField(u"AUF_ID_NR"_s, u"N"_s, 10, 0);
    return table;
}

// One command covers all rows of the project, since PROJ_PNR is the only key field named; the
// borehole number of the key row stays unset. The command is only added to Set, and nothing
// reaches the database until the caller executes the set.
void TMethProjectBuildMIRT::AddDeleteProjectObjects(TPJO_Database& Database, TKDO_DF_ExecuteCommandSet& Set,
                                                    qint32 Number)
{
    TKOwned<TKClass_Table> key = CreateProjectObjectsTable();
    TKClass_Record* row = key->AppendRecord();
    row->SetValue(0, QString::number(Number));
    Database.IDCMD_RecordActionCommand(tecmd_delete, row, Set, buildimpl::kProjectObjects, u"PROJ_PNR"_s,
                                       *key->GetFieldDefs(), -1, false);
}

void TMethProjectBuildMIRT::SetControlResources()
{
    using namespace TMethProjectBuildMIRT_impl;
    QString title = GetResMessage(kMsgCaption);
    // QueryNode is null until TakeCustomerNode has run, and the title is then the bare caption.
    if (QueryNode)
        title += u" : "_s + QueryNode->UserClassName();
    setWindowTitle(title);
    LabTitle->setText(title);
    LBList->setText(GetResMessage(kMsgList));
    SB_Delete->setText(GetResMessage(2064));
    SetButtonCaptions(ButtonOK, ButtonCancel, nullptr);
    ButtonApply->setText(GetResMessage(kMsgApply));
    SetMethodPicture(Image, kImage);
}

void TMethProjectBuildMIRT::SetControlStatus()
{
    SB_Delete->setEnabled(!LocListView->selectedItems().isEmpty());
}

IKolvexObjectQuery* TMethProjectBuildMIRT::Work() const
{
    return ObjectQueryOf(WorkQuery.get());
}

qint32 TMethProjectBuildMIRT::ListCount() const
{
    const IKolvexObjectQuery* work = Work();
    const TKClass_KQResult* result = work ? work->GetQueryResult() : nullptr;
    return result ? qint32(result->GetObjects()->Count()) : 0;
}

// Null without a query result. Index is passed on unchecked, so callers stay between 0 and
// ListCount() - 1.
TKClass_KQResultObject* TMethProjectBuildMIRT::ListHit(qint32 Index) const
{
    const IKolvexObjectQuery* work = Work();
    const TKClass_KQResult* result = work ? work->GetQueryResult() : nullptr;
    return result ? result->GetObjects()->Object(Index) : nullptr;
}

// Each false return refuses the node: it must be an object query with a definition, in a database
// that has a one-table set, and its description must be a plain number. A description of "4711"
// gives project 4711, while "47a" fails the conversion and is refused.
bool TMethProjectBuildMIRT::TakeCustomerNode()
{
    QueryNode = ObjectAs<TKOM_Elementar>(KOMClass());
    auto* queryNode = ObjectAs<TKOMDB_ObjectQuery>(QueryNode);
    auto* databaseNode = QueryNode ? ObjectAs<TKOMDB_Database>(QueryNode->GetDataBaseKnoten()) : nullptr;
    TheDatabase = databaseNode ? databaseNode->GetPPJO_Database() : nullptr;
    if (!queryNode || !queryNode->ThePrjDefObj || !TheDatabase || !TheDatabase->OneTableSet())
        return false;
    bool numeric = false;
    ProjectNumber = queryNode->ThePrjDefObj->Obj_Desc.toInt(&numeric);
    if (!numeric)
        return false;
    // The serial outlives the node object: a refresh may replace the node in the tree, and
    // ProjectNode then finds it again by this number.
    FNodeSerial = QueryNode->NodeSerial();
    NodeQuery = queryNode->GetObjectQuery();
    if (!NodeQuery)
        return false;
    // 1. The node's query run on a copy of its own: its hits are the project's objects.
    WorkQuery = queryNode->ThePrjDefObj->Obj_TKData->CreateCopy();
    IKolvexObjectQuery* work = Work();
    if (!work)
        return false;
    // The copy is marked as not executed and run afresh, so the list starts from the current state
    // of the database and edits do not touch the result shown under the node.
    work->SetExecuted(false);
    work->ExecuteQuery(*TheDatabase, nullptr, 0);
    // 2. The borehole numbers of the project's link rows.
    TKOwned<TK_Kolvex> numbersObject = CreateObjectQuery();
    IKolvexObjectQuery* numbers = ObjectQueryOf(numbersObject.get());
    numbers->InitMIRTProjectQuery(ProjectNumber, TheDatabase->OneTableSetPrefix(), u".AUF_ID_NR"_s);
    numbers->ExecuteQuery(*TheDatabase, nullptr, 0);
    const TKClass_KQResult* numberResult = numbers->GetQueryResult();
    for (qint32 i = 0; i < ListCount(); ++i) {
        TKClass_KQResultObject* hit = ListHit(i);
        // Both queries are matched by project and location ID together, not by position, so their
        // order need not agree. The second query selects AUF_ID_NR, which is why the visible name
        // of its hit is the borehole number that SaveList later writes.
        const TKClass_KQResultObject* number =
            numberResult ? numberResult->GetObjects()->FindLocationObject(hit->GetPRJID(), hit->GetLocationID())
                         : nullptr;
        if (number)
            hit->ExternalID = number->VisName().trimmed();
    }
    PrjAufTab = CreateProjectObjectsTable();
    // Set again because the title can name the node only now.
    SetControlResources();
    // 3.
    RebuildList();
    return true;
}

void TMethProjectBuildMIRT::BeforeDestruction()
{
    WorkQuery.reset();
    TKolvexCustomerMethod::BeforeDestruction();
}

// The items carry pointers to hits that belong to the result in WorkQuery, so the list is rebuilt
// from there after objects were added. Clearing it drops the selection, and SetControlStatus then
// disables the delete button.
void TMethProjectBuildMIRT::RebuildList()
{
    LocListView->Clear();
    for (qint32 i = 0; i < ListCount(); ++i) {
        TKClass_KQResultObject* hit = ListHit(i);
        LocListView->AddObject(hit->VisName(), hit);
    }
    SetControlStatus();
}

// Used both while the drag hovers and for the drop itself, so the two cannot disagree. A drag
// without a source object passes the source test, because Qt reports none for drags from another
// application; the node must still be the current item of its tree. Databases are compared by
// pointer, so the node has to come from the same opened database object.
TKOM_Elementar* TMethProjectBuildMIRT::AcceptedDragNode(const QMimeData* Data, const QObject* Source) const
{
    if (!KOMDB_Databases || !TheDatabase)
        return nullptr;
    TKOM_Elementar* node = KOMNodeOfMimeData(Data, *KOMDB_Databases);
    const QObject* tree = nullptr;
    if (!node || !buildimpl::isSelectedInItsTree(*node, tree) || (Source && Source != tree))
        return nullptr;
    if (!node->IsKOMNodeKind(komnk_Object) && !node->IsKOMNodeKind(komnk_ObjectQuery))
        return nullptr;
    auto* databaseNode = ObjectAs<TKOMDB_Database>(node->GetDataBaseKnoten());
    return databaseNode && databaseNode->GetPPJO_Database() == TheDatabase ? node : nullptr;
}

void TMethProjectBuildMIRT::LocListViewDragDrop(const QMimeData* Data, const QObject* Source)
{
    TKOM_Elementar* node = AcceptedDragNode(Data, Source);
    if (!node)
        return;
    // Only the serial is carried into the timer call, not the node pointer, since the node may be
    // gone by the time the event loop gets there. The zero delay lets the drop event finish before
    // AddNode starts its progress display and database reads. When the lookup finds nothing, the
    // drop has no effect.
    const quint64 serial = node->NodeSerial();
    QPointer<TMethProjectBuildMIRT> self(this);
    QTimer::singleShot(0, this, [self, serial] {
        if (!self || !self->KOMDB_Databases)
            return;
        buildimpl::guarded(self, [&self, serial] {
            if (TKOM_Elementar* dropped = KOMFindNodeBySerial(*self->KOMDB_Databases, serial))
                self->AddNode(*dropped);
        });
    });
}

// The cheap tests come first: a hit that is no location or is already listed is skipped before any
// project is loaded. The duplicate test keeps each pair of project and location ID once in the
// list, so dropping the same query twice adds nothing the second time.
bool TMethProjectBuildMIRT::AddHit(IKolvexObjectQuery& Query, const TKClass_KQResultObject& Hit)
{
    IKolvexObjectQuery* work = Work();
    TKClass_KQResult* result = work ? work->GetQueryResult() : nullptr;
    if (!result || !Hit.IsLocation())
        return false;
    if (result->GetObjects()->FindLocationObject(Hit.GetPRJID(), Hit.GetLocationID()))
        return false;
    KolvexInteraction().SetActionTxtInc(Hit.VisName());
    auto* project = ObjectAs<TKClass_DatabaseProject>(Query.ProjektNeeded(Hit));
    if (!project)
        return false;
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    TLTO_TabSet generalData;
    // Only the general data is loaded, as AUF_ID is the one field needed here.
    generalData.set(TKClass_ObjectTypeDefinitions::TypeGeneralData);
    project->OBJECT_LoadByID(*object, qint16(Hit.GetLocationID()), tuc_original, generalData, {}, lim_NoCheck);
    const QString number = object->GENDATA_GetFieldContent(u"AUF_ID"_s).trimmed();
    if (number.isEmpty())
        return false;
    // The hit enters the result only after its number is known, so an object with an empty or
    // blank AUF_ID leaves no entry behind. The number goes to the new entry, not to the dragged
    // hit, which stays unchanged.
    TKClass_KQResultObject* added = result->AddKQResultObject(Query, Hit);
    if (!added)
        return false;
    added->ExternalID = number;
    return true;
}

// Skipped hits do not stop the loop. If a query brings three objects, of which one is already
// listed and one has no borehole number, one is added and the result is true. An object query that
// could not be executed adds nothing.
bool TMethProjectBuildMIRT::AddNode(TKOM_Elementar& Node)
{
    using namespace TMethProjectBuildMIRT_impl;
    LocListView->clearSelection();
    bool added = false;
    {
        TKActionScope action(kMsgAddObjects, 100, kdaOpt_AllowCancel);
        IKolvexInteraction& interaction = KolvexInteraction();
        if (auto* object = ObjectAs<TKOMDB_Object>(&Node)) {
            if (object->PKQ_TKQuery && object->PKQ_TKObject)
                added = AddHit(*object->PKQ_TKQuery, *object->PKQ_TKObject);
        } else if (Node.IsKOMNodeKind(komnk_ObjectQuery)) {
            IKolvexObjectQuery* query = Node.ExecutedObjectQueryNeeded();
            if (query && query->IsExecuted()) {
                const qint32 count = query->ObjectCount();
                interaction.SetMax(count + 1);
                for (qint32 i = 0; i < count; ++i) {
                    // Cancelling ends the loop but keeps the hits added so far; they appear in the
                    // list and can be deleted there.
                    if (interaction.ActionCancelled())
                        break;
                    if (const TKClass_KQResultObject* hit = query->ObjectAt(i); hit && AddHit(*query, *hit))
                        added = true;
                }
            }
        }
        action.Stop();
    }
    RebuildList();
    if (isVisible())
        LocListView->setFocus();
    return added;
}

void TMethProjectBuildMIRT::SB_DeleteClick()
{
    IKolvexObjectQuery* work = Work();
    if (!work || !work->GetQueryResult())
        return;
    // Removes the selected hits from the working result as well as from the view, so the next
    // SaveList no longer writes them. The stored rows stay as they are until then.
    work->GetQueryResult()->GetObjects()->ListViewUI_DeleteItems(LocListView);
    SetControlStatus();
}

TKOM_Elementar* TMethProjectBuildMIRT::ProjectNode() const
{
    return KOMDB_Databases ? KOMFindNodeBySerial(*KOMDB_Databases, FNodeSerial) : nullptr;
}

void TMethProjectBuildMIRT::SaveList()
{
    using namespace TMethProjectBuildMIRT_impl;
    if (!TheDatabase || !PrjAufTab)
        return;
    // 1.
    TheDatabase->CheckTableInDB(kProjectObjects, tddl_Check, *PrjAufTab->GetFieldDefs(), {});
    // 2. and 3. The delete and the inserts in one transaction: a failing insert keeps the rows
    // stored before.
    TKDO_DF_ExecuteCommandSet set;
    AddDeleteProjectObjects(*TheDatabase, set, ProjectNumber);
    TKClass_Table& rows = *PrjAufTab;
    // PrjAufTab is kept between saves, so the rows of an earlier Apply are removed before the
    // current ones are built.
    while (rows.GetRecordCount() > 0)
        rows.DeleteRecord(0);
    // The commands run in the order they were added, with the delete in front of the inserts; the
    // other way round it would remove the new rows. With three boreholes listed for project 12 the
    // set holds one delete and three inserts. An empty list leaves only the delete, so the project
    // ends up without rows.
    for (qint32 i = 0; i < ListCount(); ++i) {
        TKClass_Record* row = rows.AppendRecord();
        row->SetValue(0, QString::number(ProjectNumber));
        row->SetValue(1, ListHit(i)->ExternalID);
        TheDatabase->IDCMD_RecordActionCommand(tecmd_insert, row, set, kProjectObjects, u"PROJ_PNR"_s,
                                               *rows.GetFieldDefs(), -1, false);
    }
    TheDatabase->KDO_ExecuteCommandSet(set);
    // 4.
    if (TKOM_Elementar* node = ProjectNode()) {
        node->TreeViewUI_SelectNode();
        node->Refresh(true, false);
    }
}

void TMethProjectBuildMIRT::ButtonApplyClick()
{
    SaveList();
}

// When SaveList throws, the close command is not posted: the window stays open with its list, and
// the user can try again or cancel.
void TMethProjectBuildMIRT::ButtonOKClick()
{
    SaveList();
    PostMainWindowCommand(kmc_TryCloseMethod, MIdent);
    PostMainWindowCommand(kmc_ShowMethodList, 1);
}

void TMethProjectBuildMIRT::ButtonCancelClick()
{
    PostMainWindowCommand(kmc_TryCloseMethod, MIdent);
}

// True ends the handling of a drag or drop event that FilterCopyDrop has dealt with; other events
// go on to the base class.
bool TMethProjectBuildMIRT::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == LocListView->viewport()
        && FilterCopyDrop(
            Event, [this](const QDropEvent& Drag) { return AcceptedDragNode(Drag.mimeData(), Drag.source()); },
            [this](QDropEvent& Drop) { LocListViewDragDrop(Drop.mimeData(), Drop.source()); }))
        return true;
    return TKolvexCustomerMethod::eventFilter(Watched, Event);
}
