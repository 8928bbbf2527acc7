/*
 * Edits the hits of a stored group on a private copy and writes them back on request.
 * LoadObjToMethod must succeed first: it resolves the node, its definition and its query, and
 * makes the copy the other methods work on. Each change goes to the hits of the copy, then
 * FillList rebuilds the list widget from them, so the widget is a view and row i stands for hit i.
 * Drops reach the form through an event filter on the list's viewport and end in MoveRowsTo for
 * the list's own rows or in AddKOMNode for tree nodes. BtnAssignClick carries the copy over to the
 * node's query and the database; closing without it leaves both as they were.
 */
#include "queries/frames/TMethBuildObjectGroup.h"

#include "core/messages/KolvexMessages.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_PrjDefs.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMNodeDrag.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "projects/TK_DatabaseProject.h"
#include "queries/frames/QueryCommandWidgets.h"
#include "queries/object/TK_KQQuery.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QDrag>
#include <QtGui/QDragMoveEvent>
#include <QtGui/QDropEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace qcw = QueryCommandWidgets;

namespace TMethBuildObjectGroup_impl {
namespace {

// QLineEdit applies its maximum length to text set by code as well, so a loaded name is also held
// to this many characters.
constexpr int kNameLength = 40;

// The rows a drag within the hit list carries, with the list they come from.
const QString kRowsMimeType = QStringLiteral("application/x-kolvex-group-rows");

// The payload is the address of the list followed by the rows, joined by commas; rows 1 and 3 give
// "<address>,1,3". The address serves as an identity mark for payloadRows.
QByteArray rowsPayload(const QListWidget& List, const QList<int>& Rows)
{
    QStringList parts{QString::number(quintptr(&List))};
    for (int row : Rows)
        parts.append(QString::number(row));
    return parts.join(u',').toLatin1();
}

// The rows of the payload when it comes from the list; empty otherwise.
QList<int> payloadRows(const QListWidget& List, const QMimeData* Data)
{
    // The address is compared as text and never turned back into a pointer. Rows dragged from the
    // list of another open group form therefore do not match and are not taken for rows of this
    // one.
    if (!Data || !Data->hasFormat(kRowsMimeType))
        return {};
    const QStringList parts = QString::fromLatin1(Data->data(kRowsMimeType)).split(u',');
    if (parts.size() < 2 || parts.first() != QString::number(quintptr(&List)))
        return {};
    QList<int> rows;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        bool ok = false;
        const int row = parts.at(i).toInt(&ok);
        // One bad row voids the whole payload, so a move is never carried out in part. The range
        // test also catches rows that went out of range because the list became shorter during the
        // drag.
        if (!ok || row < 0 || row >= List.count())
            return {};
        rows.append(row);
    }
    // MoveRowsTo counts and places rows on the assumption that they are ascending and distinct:
    // 3,1,3 becomes 1,3.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// The hit list: a drag carries the dragged rows and leaves the rows to the form, which moves
// the hits and rebuilds the list from them (the view's own drag would take the moved rows out
// once the drop is done).
class GroupHitList : public QListWidget {
public:
    using QListWidget::QListWidget;

    // Walks the rows by index, so the payload follows the list order and not the order of
    // selection. The caller owns the result, which is null when nothing is selected.
    QMimeData* RowsData() const
    {
        QList<int> rows;
        for (int i = 0; i < count(); ++i)
            if (item(i)->isSelected())
                rows.append(i);
        if (rows.isEmpty())
            return nullptr;
        auto* data = new QMimeData;
        data->setData(kRowsMimeType, rowsPayload(*this, rows));
        return data;
    }

protected:
    void startDrag(Qt::DropActions) override
    {
        QMimeData* data = RowsData();
        if (!data)
            return;
        // QDrag takes over the mime data. The result of exec is not used, because the drop handler
        // has already moved the hits and rebuilt the list by then.
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        drag->exec(Qt::MoveAction, Qt::MoveAction);
    }
};

bool isQueryNode(const TKOM_Elementar& Node)
{
    return Node.IsKOMNodeKind(komnk_ObjectQuery) || Node.IsKOMNodeKind(komnk_MesQuery);
}

// Null at any step (no query, no result, no hit collection) comes out as null, so callers need a
// single test.
TKClass_KQResultObjects* hitsOf(const TKClass_KQQuery* Query)
{
    TKClass_KQResult* result = Query ? Query->GetQueryResult() : nullptr;
    return result ? result->GetObjects() : nullptr;
}

} // namespace
} // namespace TMethBuildObjectGroup_impl

namespace bgimpl = TMethBuildObjectGroup_impl;

// Builds the widgets, lays them out and connects the buttons. No group is known yet, so texts and
// rows are filled in by LoadObjToMethod.
TMethBuildObjectGroup::TMethBuildObjectGroup(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("MethBuildObjectGroup"));
    resize(420, 560);
    Image = qcw::Named<QLabel>(this, "Image");
    TracingCaption = qcw::Named<QLabel>(this, "TracingCaption");
    LBHelp = qcw::Named<QLabel>(this, "LBHelp");
    LBHelp->setWordWrap(true);
    LBGroupName = qcw::Named<QLabel>(this, "LBGroupName");
    EDGroupName = qcw::Named<QLineEdit>(this, "EDGroupName");
    EDGroupName->setMaxLength(bgimpl::kNameLength);
    LBLocs = qcw::Named<QLabel>(this, "LBLocs");
    ObjectListView = new bgimpl::GroupHitList(this);
    ObjectListView->setObjectName(QStringLiteral("ObjectListView"));
    ObjectListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ObjectListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ObjectListView->setDragEnabled(true);
    ObjectListView->setAcceptDrops(true);
    ObjectListView->viewport()->setAcceptDrops(true);
    ObjectListView->setDragDropMode(QAbstractItemView::DragDrop);
    // Drag and drop events of an item view arrive at its viewport, so the filter has to sit there
    // and not on the list itself.
    ObjectListView->viewport()->installEventFilter(this);
    SB_Delete = qcw::Named<QToolButton>(this, "SB_Delete");
    SB_Up = qcw::Named<QToolButton>(this, "SB_Up");
    SB_Down = qcw::Named<QToolButton>(this, "SB_Down");
    SB_Delete->setIcon(QIcon::fromTheme(QStringLiteral("list-remove")));
    SB_Up->setIcon(QIcon::fromTheme(QStringLiteral("go-up")));
    SB_Down->setIcon(QIcon::fromTheme(QStringLiteral("go-down")));
    BtnAssign = qcw::Button(this, "BtnAssign");
    BTRefresh = qcw::Button(this, "BTRefresh");
    ButtonOK = qcw::Button(this, "ButtonOK", true);
    ButtonCancel = qcw::Button(this, "ButtonCancel");
    ButtonHelp = qcw::Button(this, "ButtonHelp");

    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    head->addWidget(Image);
    auto* texts = new QVBoxLayout;
    texts->addWidget(TracingCaption);
    texts->addWidget(LBHelp);
    head->addLayout(texts, 1);
    layout->addLayout(head);
    auto* name = new QHBoxLayout;
    name->addWidget(LBGroupName);
    name->addWidget(EDGroupName, 1);
    layout->addLayout(name);
    layout->addWidget(LBLocs);
    auto* list = new QHBoxLayout;
    list->addWidget(ObjectListView, 1);
    auto* tools = new QVBoxLayout;
    for (QToolButton* button : {SB_Delete, SB_Up, SB_Down})
        tools->addWidget(button);
    tools->addStretch(1);
    list->addLayout(tools);
    layout->addLayout(list, 1);
    auto* actions = new QHBoxLayout;
    actions->addWidget(BTRefresh);
    actions->addStretch(1);
    actions->addWidget(BtnAssign);
    layout->addLayout(actions);
    layout->addLayout(qcw::ButtonRow({ButtonOK, ButtonCancel, ButtonHelp}));

    connect(SB_Delete, &QToolButton::clicked, this, [this] { SB_DeleteClick(); });
    connect(SB_Up, &QToolButton::clicked, this, [this] { SB_UpClick(); });
    connect(SB_Down, &QToolButton::clicked, this, [this] { SB_DownClick(); });
    connect(BTRefresh, &QPushButton::clicked, this, [this] { BTRefreshClick(); });
    connect(BtnAssign, &QPushButton::clicked, this, [this] { BtnAssignClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

TMethBuildObjectGroup::~TMethBuildObjectGroup() = default;

// Null until LoadObjToMethod has made the copy, or when the copy is not a query; the methods that
// use it test for that.
TKClass_KQQuery* TMethBuildObjectGroup::Work() const
{
    return dynamic_cast<TKClass_KQQuery*>(WorkQuery.get());
}

bool TMethBuildObjectGroup::IsMesGroup() const
{
    // Falls back to the node's own query while there is no copy. With neither, the group counts as
    // one of objects.
    const TKClass_KQQuery* query = Work() ? Work() : NodeQuery;
    return query && query->GetQueryResultType() == kqqrt_mes;
}

QStringList TMethBuildObjectGroup::HitNames() const
{
    QStringList names;
    TKClass_KQResultObjects* hits = bgimpl::hitsOf(Work());
    for (qsizetype i = 0; hits && i < hits->Count(); ++i)
        if (const TKClass_KQResultObject* hit = hits->Object(i))
            names.append(hit->VisName());
    return names;
}

// The project takes precedence over the database. With neither name known the title is the bare
// caption, without the " : " separator.
void TMethBuildObjectGroup::SetCaption()
{
    QString target;
    if (TheProjekt)
        target = TheProjekt->ProjectParams()->PrjName();
    else if (TheDatabase)
        target = TheDatabase->DatabaseName();
    setWindowTitle(target.isEmpty() ? GetResMessage(2442) : GetResMessage(2442) + QStringLiteral(" : ") + target);
}

void TMethBuildObjectGroup::SetControlResources()
{
    SetCaption();
    TracingCaption->setText(GetResMessage(2338));
    LBHelp->setText(GetResMessage(2339));
    LBGroupName->setText(GetResMessageColon(1957));
    // This label depends on the kind of group, so the texts have to be set again once a query is
    // loaded.
    LBLocs->setText(GetResMessage(IsMesGroup() ? 2444 : 2353));
    BtnAssign->setText(GetResMessage(1725));
    BTRefresh->setText(GetResMessage(4626));
    SB_Delete->setToolTip(GetResMessage(1324));
    SB_Up->setToolTip(GetResMessage(3227));
    SB_Down->setToolTip(GetResMessage(3228));
    ButtonOK->setText(GetResMessage(1651));
    ButtonCancel->setText(GetResMessage(1652));
    ButtonHelp->setText(GetResMessage(2684));
    qcw::SetMethodPicture(Image, 10);
}

void TMethBuildObjectGroup::LanguageChanged()
{
    TKolvexMethodForm::LanguageChanged();
    SetControlResources();
}

// Fills in sample content: five rows "B 1" to "B 5" with no hits behind them.
void TMethBuildObjectGroup::SetHelpCtrlClassMode(quint8)
{
    EDGroupName->setText(GetResMessage(2350));
    ObjectListView->clear();
    for (int i = 1; i <= 5; ++i)
        ObjectListView->addItem(QStringLiteral("B ") + QString::number(i));
}

void TMethBuildObjectGroup::CallHelp()
{
    ShowHelpTopic(2994);
}

// The order matters: the definition lookup yields the database and the definition, the query comes
// from the node, and the copy from the query. Any failed step returns false. The texts are set
// after the copy exists, because the title needs the database or project and the list label needs
// the kind of group.
bool TMethBuildObjectGroup::LoadObjToMethod()
{
    FNode = ObjectAs<TKOM_Elementar>(KOMClass());
    if (!FNode || !bgimpl::isQueryNode(*FNode))
        return false;
    if (!FNode->GetObjectPrjDefInfo(TheDatabase, PrjDef, PrjDefs, PrjDefsPool) || !TheDatabase || !PrjDef)
        return false;
    NodeQuery = dynamic_cast<TKClass_KQQuery*>(FNode->ObjectQueryNeeded());
    if (!NodeQuery)
        return false;
    // Stays null for a group directly under a database, which later lifts the project restriction
    // in AddKOMNode.
    TheProjekt = FNode->GetProjektKnoten() ? FNode->GetProjekt() : nullptr;
    WorkQuery = NodeQuery->CreateCopy();
    if (!Work())
        return false;
    EDGroupName->setText(Work()->QueryName());
    SetControlResources();
    FillList();
    return true;
}

// Rebuilds the rows from the hits, which also drops the old selection. Callers that moved hits
// pass the new rows to select; without the argument nothing is selected. A row outside the list
// has no item and is skipped.
void TMethBuildObjectGroup::FillList(const QList<int>& Selected)
{
    ObjectListView->clear();
    for (const QString& name : HitNames())
        ObjectListView->addItem(name);
    for (int row : Selected)
        if (QListWidgetItem* item = ObjectListView->item(row))
            item->setSelected(true);
}

// Returns the rows in ascending order, which the delete, up, down and move steps rely on.
QList<int> TMethBuildObjectGroup::SelectedRows() const
{
    QList<int> rows;
    for (int i = 0; i < ObjectListView->count(); ++i)
        if (ObjectListView->item(i)->isSelected())
            rows.append(i);
    return rows;
}

// Accepts either a single object or a query whose hits would be added, in both cases of the same
// kind as the group: measuring points for a measuring point group, objects otherwise. It changes
// nothing, so it can be asked repeatedly while a drag moves over the list.
bool TMethBuildObjectGroup::CanAddToGroup(TK_Kolvex* AKOMClass)
{
    auto* node = ObjectAs<TKOM_Elementar>(AKOMClass);
    if (!node || !FNode || !Work())
        return false;
    const bool mes = IsMesGroup();
    const bool object = node->IsKOMNodeKind(mes ? komnk_MesPoint : komnk_Object);
    const bool query = node->IsKOMNodeKind(mes ? komnk_MesQuery : komnk_ObjectQuery);
    if (!object && !query)
        return false;
    // Within the group's project, or its database for a group without project.
    if (TKOM_Elementar* project = FNode->GetProjektKnoten()) {
        if (node->GetProjektKnoten() != project)
            return false;
    } else if (node->GetDataBaseKnoten() != FNode->GetDataBaseKnoten()) {
        return false;
    }
    // For a query just the group itself is ruled out; its hits are not compared with those already
    // present here.
    if (query)
        return node != FNode;
    TKClass_KQResultObjects* hits = bgimpl::hitsOf(Work());
    if (!hits)
        return false;
    if (mes)
        return !hits->FindMesPointObject(node->INV_ID());
    // An object counts as present when either key matches: project together with location, or the
    // inventory ident. Without project parameters the first test is left out and the second
    // decides alone.
    const TKClass_ProjectParams* params = node->GetProjectParams();
    if (params && hits->FindLocationObject(params->PrjID(), node->LOC_ID()))
        return false;
    return !hits->FindObject(tmofot_location, node->INV_ID());
}

// Adds to the copy, limited to the type of the group and, inside a project, to that project; an
// empty project ident stands for a group at database level. The list is rebuilt and the method
// list refreshed when the call reports a change, while the focus goes to the list either way.
void TMethBuildObjectGroup::AddKOMNode(TK_Kolvex* AKOMClass)
{
    auto* node = ObjectAs<TKOM_Elementar>(AKOMClass);
    TKClass_KQQuery* work = Work();
    if (!node || !work || !work->GetQueryResult())
        return;
    ObjectListView->clearSelection();
    const TKQResultObjectTypes types = KQResultObjectTypeBit(IsMesGroup() ? tmofot_mespoint : tmofot_location);
    const QString onlyFrom = TheProjekt ? TheProjekt->ProjectParams()->PrjID() : QString();
    if (node->AddObjectsToQueryResult(work->GetQueryResult(), types, onlyFrom)) {
        FillList();
        PostMainWindowCommand(kmc_RefreshMethodList, 0);
    }
    ObjectListView->setFocus();
}

void TMethBuildObjectGroup::SB_DeleteClick()
{
    TKClass_KQResultObjects* hits = bgimpl::hitsOf(Work());
    const QList<int> rows = SelectedRows();
    if (!hits || rows.isEmpty())
        return;
    // Deletes from the last row backwards, since removing a hit shifts those behind it. With rows
    // 1 and 3, taking 3 first leaves row 1 where it was; the other way round the second hit would
    // have moved to row 2.
    for (auto row = rows.crbegin(); row != rows.crend(); ++row)
        if (TKClass_KQResultObject* hit = hits->Object(*row))
            hits->FreeI(hit);
    FillList();
    PostMainWindowCommand(kmc_RefreshMethodList, 0);
}

void TMethBuildObjectGroup::SB_UpClick()
{
    TKClass_KQResultObjects* hits = bgimpl::hitsOf(Work());
    QList<int> rows = SelectedRows();
    // With the first row selected nothing moves at all, so a selection keeps its shape instead of
    // being pushed together at the top.
    if (!hits || rows.isEmpty() || rows.first() == 0)
        return;
    // Ascending order lets each selected hit pass the unselected one above. For A B C D with rows
    // 2 and 3 the steps give A C B D and then A C D B, and the new selection is rows 1 and 2.
    for (int& row : rows) {
        hits->MoveItem(row, row - 1);
        --row;
    }
    FillList(rows);
}

// The mirror image of SB_UpClick: it stops when the last hit is selected and moves from the bottom
// up, so that no selected hit is pushed back by the next one.
void TMethBuildObjectGroup::SB_DownClick()
{
    TKClass_KQResultObjects* hits = bgimpl::hitsOf(Work());
    QList<int> rows = SelectedRows();
    if (!hits || rows.isEmpty() || rows.last() >= hits->Count() - 1)
        return;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        hits->MoveItem(*row, *row + 1);
        ++*row;
    }
    FillList(rows);
}

void TMethBuildObjectGroup::MoveSelectedTo(int Row)
{
    MoveRowsTo(SelectedRows(), Row);
}

// Expects ascending, distinct rows and a target row counted in the list as it is before the move.
// A target below zero or past the end means the end.
void TMethBuildObjectGroup::MoveRowsTo(const QList<int>& Rows, int Row)
{
    TKClass_KQResultObjects* hits = bgimpl::hitsOf(Work());
    if (!hits || Rows.isEmpty())
        return;
    // Remembers the hits themselves, because their row numbers change with each move below;
    // IndexOf finds the current position each time.
    QList<TK_Object*> moved;
    for (int row : Rows)
        if (TK_Object* hit = hits->Object(row))
            moved.append(hit);
    // The drop row counted without the moved hits.
    int target = Row < 0 || Row > hits->Count() ? int(hits->Count()) : Row;
    // With A B C D E, rows 1 and 3 and a drop before row 4, both rows lie before the target, so it
    // becomes 4 - 2 = 2. Gathering at the end gives A C E B D, and placing B at 2 and D at 3 gives
    // A C B D E: both stand before E, as asked.
    target -= int(std::count_if(Rows.cbegin(), Rows.cend(), [target](int row) { return row < target; }));
    // The moved hits go to the end in their order, then from there to the target; so no move
    // shifts a hit already placed.
    const int last = int(hits->Count()) - 1;
    for (TK_Object* hit : std::as_const(moved))
        hits->MoveItem(hits->IndexOf(hit), last);
    QList<int> selected;
    for (qsizetype i = 0; i < moved.size(); ++i) {
        hits->MoveItem(hits->IndexOf(moved.at(i)), int(target + i));
        selected.append(int(target + i));
    }
    FillList(selected);
}

// Renews the names on the copy, so the stored group does not change until the copy is assigned.
void TMethBuildObjectGroup::BTRefreshClick()
{
    if (TKClass_KQQuery* work = Work()) {
        work->RefeshGroupObjectNames();
        FillList();
    }
}

// Writes the copy to the node's query and the definition to the database. The copy stays in place,
// so editing can go on and be applied again.
void TMethBuildObjectGroup::BtnAssignClick()
{
    TKClass_KQQuery* work = Work();
    if (!work || !NodeQuery || !TheDatabase || !PrjDef || !FNode)
        return;
    QString name = EDGroupName->text();
    // Cuts trailing blanks only, so a name of nothing but blanks ends up empty and is replaced by
    // the default text.
    while (name.endsWith(u' '))
        name.chop(1);
    if (name.isEmpty())
        name = GetResMessage(1955);
    // Name and project clean-up come before AssignClass, so the node's query receives the finished
    // state. The definition carries the name separately and must get it before it is handed to the
    // database.
    work->SetQueryName(name);
    if (TKClass_KQResult* result = work->GetQueryResult())
        result->DeleteUnUsedProjects();
    NodeQuery->AssignClass(work);
    PrjDef->Obj_Name = name;
    // The call gets a local pointer, so the PrjDef member still points to the definition for the
    // next Apply.
    TPJO_PrjDefObj* definition = PrjDef;
    TheDatabase->PRJDEF_HandleData(2, PrjDefsPool, definition, PrjDefs);
    FNode->TreeViewUI_SelectNode();
    FNode->Refresh(false, false);
}

// Applies first, then posts the closing of this form and the showing of the method list.
void TMethBuildObjectGroup::ButtonOKClick()
{
    BtnAssignClick();
    PostMainWindowCommand(kmc_TryCloseMethod, MIdent);
    PostMainWindowCommand(kmc_ShowMethodList, 1);
}

// Posts the closing without writing anything back; what an earlier Apply stored remains.
void TMethBuildObjectGroup::ButtonCancelClick()
{
    PostMainWindowCommand(kmc_TryCloseMethod, MIdent);
}

QMimeData* TMethBuildObjectGroup::HitDragData() const
{
    // The cast holds because the constructor creates the list as a GroupHitList, although the
    // member is declared as the base class.
    return static_cast<const bgimpl::GroupHitList*>(ObjectListView)->RowsData();
}

int TMethBuildObjectGroup::DropRowAt(const QPoint& Position) const
{
    const QListWidgetItem* at = ObjectListView->itemAt(Position);
    if (!at)
        return -1;
    const int row = ObjectListView->row(at);
    // The lower half of a row drops behind it.
    const QRect rect = ObjectListView->visualItemRect(at);
    // For a row 2 covering y 40 to 59 the centre is 49, so a drop at 48 goes before row 2 and one
    // at 49 before row 3.
    return Position.y() >= rect.center().y() ? row + 1 : row;
}

// Tests in turn that the data names a known node, that the node is the current item of the tree
// showing it, that the drag started in that tree if it has a source, and that the group can take
// the node. The drag and drop branches both use it, so what is shown as accepted is judged by the
// same rules on the drop.
TKOM_Elementar* TMethBuildObjectGroup::AcceptedDragNode(const QMimeData* Data, const QObject* Source) const
{
    if (!KOMDB_Databases || !FNode)
        return nullptr;
    TKOM_Elementar* node = KOMNodeOfMimeData(Data, *KOMDB_Databases);
    if (!node)
        return nullptr;
    // From the tree that shows the node, where it is the selected one.
    auto* item = TKolvexTreeNode::FromHandle(node->TreeNodeUI());
    QTreeWidget* tree = item ? item->treeWidget() : nullptr;
    if (!tree || tree->currentItem() != item || (Source && Source != tree))
        return nullptr;
    return const_cast<TMethBuildObjectGroup*>(this)->CanAddToGroup(node) ? node : nullptr;
}

// Handles drag enter, move and drop for the list's viewport and returns true for them, so the view
// does not apply its own drop handling to the rows. Other events go on to the base class.
bool TMethBuildObjectGroup::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched != ObjectListView->viewport())
        return TKolvexMethodForm::eventFilter(Watched, Event);
    switch (Event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // One cast serves both events, as QDragEnterEvent derives from QDragMoveEvent.
        auto* drag = static_cast<QDragMoveEvent*>(Event);
        // Rows of this list are tested first and mean a move; a tree node is added and stays in
        // its tree, hence the copy action.
        if (!bgimpl::payloadRows(*ObjectListView, drag->mimeData()).isEmpty()) {
            drag->setDropAction(Qt::MoveAction);
            drag->accept();
        } else if (AcceptedDragNode(drag->mimeData(), drag->source())) {
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        } else {
            drag->ignore();
        }
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(Event);
        const QList<int> dragged = bgimpl::payloadRows(*ObjectListView, drop->mimeData());
        if (!dragged.isEmpty()) {
            drop->setDropAction(Qt::MoveAction);
            drop->accept();
            MoveRowsTo(dragged, DropRowAt(drop->position().toPoint()));
            return true;
        }
        TKOM_Elementar* node = AcceptedDragNode(drop->mimeData(), drop->source());
        if (!node) {
            drop->ignore();
            return true;
        }
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // The drop ends first; the node is looked up again by its serial.
        const quint64 serial = node->NodeSerial();
        QPointer<TMethBuildObjectGroup> self(this);
        // The group is filled after control has returned to the event loop, and by then the form
        // or the node may be gone. The QPointer and the lookup by serial each give null in that
        // case, where a kept node pointer would dangle. CanAddToGroup is asked again because the
        // hits may have changed in between.
        QTimer::singleShot(0, this, [self, serial] {
            if (!self || !self->KOMDB_Databases)
                return;
            TKOM_Elementar* dropped = KOMFindNodeBySerial(*self->KOMDB_Databases, serial);
            if (dropped && self->CanAddToGroup(dropped))
                self->AddKOMNode(dropped);
        });
        return true;
    }
    default:
        break;
    }
    return TKolvexMethodForm::eventFilter(Watched, Event);
}
