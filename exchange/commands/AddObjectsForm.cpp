/*
 * Collects objects dragged from the database tree into a list query and shows one row for each
 * hit, for derived windows that decide what OK does with them. A drop passes through the
 * viewport's event filter, is queued until the event has ended, and then reaches AddNode, which
 * calls AddObject for each object found. AddObject copies the hit into the query's result and
 * links the row to it, so rows and hits must be removed together. SourceDatabase ties the list to
 * one database until the list is emptied.
 */
#include "exchange/commands/AddObjectsForm.h"

#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_Services.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_KQResult.h"
#include "exchange/commands/ExchangeCommandsWidgets.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOMNodeDrag.h"
#include "manager/nodes/TKOMNodeTrail.h"
#include "projects/TK_DatabaseProject.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexDropFilter.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"

#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QDragMoveEvent>
#include <QtGui/QDropEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <utility>
#include <vector>

namespace AddObjectsForm_impl {
namespace {

// Serves as the window caption and also as the title of the action window and of the message about
// a second source database.
constexpr quint16 kMsgAddObjects = 2393;
constexpr quint16 kMsgOneSourceDatabase = 5161;
constexpr qint32 kMethodImage = 20;
constexpr qint32 kHelpTopic = 93;
// The hit pictures the legend explains, with their texts.
constexpr std::pair<qint32, quint16> kLegend[4] = {{232, 2973}, {229, 2974}, {230, 2976}, {231, 2975}};

// The list view's update bracket.
class TItemsUpdate {
public:
    explicit TItemsUpdate(TKolvexListView& View) : FView(View) { FView.BeginItemsUpdate(); }
    // Ending the update in the destructor closes the bracket on an early return or an exception
    // too.
    ~TItemsUpdate() { FView.EndItemsUpdate(); }
    TItemsUpdate(const TItemsUpdate&) = delete;
    TItemsUpdate& operator=(const TItemsUpdate&) = delete;

private:
    TKolvexListView& FView;
};

// Runs a handler of a control or of the queued drop; a failure goes to the error dialog
// without passing through the toolkit.
template <class F>
void guarded(QObject* Sender, F&& Handler)
{
    try {
        Handler();
    } catch (...) {
        HandleCurrentException(Sender);
    }
}

// The tree view item of the node is the current item of its tree.
bool isSelectedInItsTree(const TKOM_Elementar& Node, const QObject*& Tree)
{
    // Tree is set whatever the answer and is null for a node without a tree item. In a multiple
    // selection only the current item counts, not the other selected rows.
    auto* item = TKolvexTreeNode::FromHandle(Node.TreeNodeUI());
    QTreeWidget* view = item ? item->treeWidget() : nullptr;
    Tree = view;
    return view && view->currentItem() == item;
}

} // namespace
} // namespace AddObjectsForm_impl

TKolvexAddObjectsForm::TKolvexAddObjectsForm(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    resize(527, 544);
    // AddObject adds the type of each new hit without looking for it first; these two settings
    // keep the list free of repeats.
    AddedObjectTypes.SetSorted(true);
    AddedObjectTypes.SetDuplicates(TStringList::dupIgnore);
    Image = NamedChild<QLabel>(this, "Image");
    LabTitle = NamedChild<QLabel>(this, "LabTitle");
    LBHelp = NamedChild<QLabel>(this, "LBHelp");
    LBHelp->setWordWrap(true);
    LBList = NamedChild<QLabel>(this, "LBList");
    LocListView = NamedChild<TKolvexListView>(this, "LocListView");
    LocListView->setHeaderHidden(true);
    LocListView->SetMultiSelect(true);
    LocListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LocListView->setAcceptDrops(true);
    // An item view receives drag and drop events on its viewport, so the viewport must accept
    // drops and is the object the event filter watches.
    LocListView->viewport()->setAcceptDrops(true);
    LocListView->viewport()->installEventFilter(this);
    if (TKolvexImageList* images = GlobalImageList(kil_PropertyImages))
        LocListView->SetImages(images);
    LBList->setBuddy(LocListView);
    SB_Delete = NamedButton(this, "SB_Delete");
    GBLegend = NamedChild<QGroupBox>(this, "GBLegend");
    auto* legend = new QGridLayout(GBLegend);
    for (int i = 0; i < 4; ++i) {
        // The four pictures share one object name, as do the four texts, so code reaches them by
        // array index and not by name.
        LegendImages[i] = NamedChild<QLabel>(GBLegend, "LegendImage");
        LegendTexts[i] = NamedChild<QLabel>(GBLegend, "LegendText");
        legend->addWidget(LegendImages[i], i, 0);
        legend->addWidget(LegendTexts[i], i, 1);
    }
    legend->setColumnStretch(1, 1);
    GBOptions = NamedChild<QGroupBox>(this, "GBOptions");
    CBxMES = NamedChild<QCheckBox>(GBOptions, "CBxMES");
    CBxMES->setChecked(true);
    CBxADC = NamedChild<QCheckBox>(GBOptions, "CBxADC");
    CBxADC->setChecked(true);
    auto* options = new QVBoxLayout(GBOptions);
    options->addWidget(CBxMES);
    options->addWidget(CBxADC);
    ButtonOK = NamedButton(this, "ButtonOK", true);
    ButtonCancel = NamedButton(this, "ButtonCancel");
    ButtonHelp = NamedButton(this, "ButtonHelp");

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(HeadRow(Image, {LabTitle, LBHelp}));
    layout->addWidget(LBList);
    auto* list = new QHBoxLayout;
    list->addWidget(LocListView, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(SB_Delete);
    side->addStretch(1);
    list->addLayout(side);
    layout->addLayout(list, 1);
    layout->addWidget(GBLegend);
    layout->addWidget(GBOptions);
    ExtraLayout = new QVBoxLayout;
    layout->addLayout(ExtraLayout);
    layout->addLayout(ButtonRow({ButtonOK, ButtonCancel}, {ButtonHelp}));

    using AddObjectsForm_impl::guarded;
    connect(SB_Delete, &QPushButton::clicked, this, [this] { guarded(this, [this] { SB_DeleteClick(); }); });
    // The virtual handler is called at the click, when the derived window is fully built, so its
    // own version runs.
    connect(ButtonOK, &QPushButton::clicked, this, [this] { guarded(this, [this] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    connect(LocListView, &QTreeWidget::itemSelectionChanged, this, [this] { SetControlStatus(); });
}

void TKolvexAddObjectsForm::CreateMethodObjects()
{
    AnDlgQuery = CreateObjectQuery();
    // ListQuery reads AnDlgQuery, so the query must be stored before it is set up here.
    IKolvexObjectQuery* query = ListQuery();
    query->SetQueryResultType(kqqrt_loc);
    query->SetQueryExecuteType(kqqet_group);
}

void TKolvexAddObjectsForm::FreeMethodObjects()
{
    // The rows are linked to hits in the query's result, so they go before the query is released.
    LocListView->Clear();
    AnDlgQuery.reset();
    AddedObjectTypes.Clear();
    SourceDatabase = nullptr;
}

void TKolvexAddObjectsForm::SetControlResources()
{
    using namespace AddObjectsForm_impl;
    SetTargetCaption(QString());
    LabTitle->setText(GetResMessage(2394));
    LBHelp->setText(GetResMessage(2395));
    LBList->setText(GetResMessage(2353));
    SB_Delete->setText(GetResMessage(1086));
    GBOptions->setTitle(GetResMessage(6611));
    CBxMES->setText(GetResMessage(7374));
    CBxADC->setText(GetResMessage(2968));
    const TKolvexImageList* images = GlobalImageList(kil_PropertyImages);
    for (int i = 0; i < 4; ++i) {
        // Without an image list the legend still gets its texts.
        if (images)
            LegendImages[i]->setPixmap(images->Pixmap(kLegend[i].first));
        LegendTexts[i]->setText(GetResMessage(kLegend[i].second));
    }
    SetButtonCaptions(ButtonOK, ButtonCancel, ButtonHelp);
    SetMethodPicture(Image, kMethodImage);
}

void TKolvexAddObjectsForm::SetTargetCaption(const QString& TargetName)
{
    const QString caption = GetResMessage(AddObjectsForm_impl::kMsgAddObjects);
    setWindowTitle(TargetName.isEmpty() ? caption : caption + QStringLiteral(" : ") + TargetName);
}

void TKolvexAddObjectsForm::SetControlStatus()
{
    // The count comes from the query's result and not from the rows, so OK stays disabled while no
    // hit stands behind the list, even if rows are visible.
    const bool listed = ListCount() > 0;
    ButtonOK->setEnabled(listed && KOMClass() != nullptr);
    SB_Delete->setEnabled(!LocListView->selectedItems().isEmpty());
}

void TKolvexAddObjectsForm::CallHelp()
{
    ShowHelpTopic(AddObjectsForm_impl::kHelpTopic);
}

void TKolvexAddObjectsForm::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    // The sample rows have no hits behind them and exist for display only; ListCount does not
    // include them.
    LocListView->Clear();
    for (const char* sample : {"B 1", "B 2", "B 3"}) {
        TKolvexListItem* item = LocListView->AddItem(QString::fromLatin1(sample));
        item->SetImageIndex(232);
    }
}

IKolvexObjectQuery* TKolvexAddObjectsForm::ListQuery() const
{
    // There is no query before CreateMethodObjects or after FreeMethodObjects. ListResult, ListHit
    // and HitProject then answer null and ListCount answers 0, so callers need no separate check.
    return ObjectQueryOf(AnDlgQuery.get());
}

TKClass_KQResult* TKolvexAddObjectsForm::ListResult() const
{
    const IKolvexObjectQuery* query = ListQuery();
    return query ? query->GetQueryResult() : nullptr;
}

qint32 TKolvexAddObjectsForm::ListCount() const
{
    const TKClass_KQResult* result = ListResult();
    return result ? qint32(result->GetObjects()->Count()) : 0;
}

TKClass_KQResultObject* TKolvexAddObjectsForm::ListHit(qint32 Index) const
{
    const TKClass_KQResult* result = ListResult();
    // The index is passed on unchecked; callers keep it from 0 to ListCount() - 1.
    return result ? result->GetObjects()->Object(Index) : nullptr;
}

TKClass_DatabaseProject* TKolvexAddObjectsForm::HitProject(const TKClass_KQResultObject& Hit) const
{
    const IKolvexObjectQuery* query = ListQuery();
    return query ? ObjectAs<TKClass_DatabaseProject>(query->ProjektNeeded(Hit)) : nullptr;
}

qint32 TKolvexAddObjectsForm::TakeListedObjects(const TTakeListed& Take)
{
    using namespace AddObjectsForm_impl;
    const qint32 count = ListCount();
    qint32 refused = 0;
    IKolvexInteraction& interaction = KolvexInteraction();
    // The maximum is one more than the number of hits: with 3 objects it is 4, so the third step
    // does not yet reach the end.
    TKActionScope action(kMsgAddObjects, count + 1, kdaOpt_AllowCancel);
    for (qint32 index = 0; index < count; ++index) {
        TKClass_KQResultObject* hit = ListHit(index);
        if (!hit)
            continue;
        interaction.SetActionTxtInc(hit->VisName());
        // Cancel is tested after the step and before the project is opened, so a cancelled walk
        // opens no further project.
        if (interaction.ActionCancelled())
            break;
        TKClass_DatabaseProject* source = HitProject(*hit);
        if (!source)
            continue;
        // Only a refusal by the project is counted. Of 5 hits, with one lacking a project and two
        // refused, Take gets 2 and the answer is 2. If the walk ends early, the hits behind that
        // point are not counted.
        if (!source->CanExpLocation()) {
            ++refused;
            continue;
        }
        if (!Take(index, *hit, *source))
            break;
    }
    return refused;
}

// ---------------------------------------------------------------------------------------------
// Collecting

bool TKolvexAddObjectsForm::AddObject(IKolvexObjectQuery& Query, TKClass_KQResultObject& Hit, const QString& Name,
                                      bool& Stop)
{
    using namespace AddObjectsForm_impl;
    // Each refusal below returns before SourceDatabase or the rows are changed. Only a second
    // source database sets Stop; after the others the caller goes on with its next object.
    TKClass_KQResult* result = ListResult();
    if (!result || !Hit.IsLocation())
        return false;
    // The hit's project, opened when needed.
    auto* project = ObjectAs<TKClass_DatabaseProject>(Query.ProjektNeeded(Hit));
    TPJO_Database* database = project ? project->Database() : nullptr;
    if (!database)
        return false;
    // One source database.
    if (SourceDatabase && database != SourceDatabase) {
        // The first object added chooses the database. If the fourth object of a drop comes from
        // another one, the three before it stay, this message appears once and the rest are not
        // tried.
        MsgBoxResOK(kMsgOneSourceDatabase, kMsgAddObjects, mtInformation);
        Stop = true;
        return false;
    }
    // The target's own objects and objects listed already are skipped.
    if (IsTargetObject(Hit, *database) || result->GetObjects()->FindLocationObject(Hit.GetPRJID(), Hit.GetLocationID()))
        return false;
    // The detail marks, from the hit's database.
    Query.CheckObjectDetailData(Hit, KQCheckDetailBit(chkd_mes) | KQCheckDetailBit(chkd_adc));
    // The copy of the hit and its row.
    TKClass_KQResultObject* added = result->AddKQResultObject(Query, Hit);
    if (!added)
        return false;
    // Set only when the hit has joined the result, so an object that failed to be added does not
    // bind the list to its database.
    SourceDatabase = database;
    // The detail marks were fetched before the copy was made, so the flag and the row's picture
    // can be read from the copy.
    if (added->HasADC)
        ADCDataExists = true;
    // The row is linked to the copy in the list query, not to the dragged hit, so it does not
    // depend on the tree's query staying alive.
    TKolvexListItem* item = LocListView->AddObject(Name, added);
    item->SetImageIndex(added->GetKOMImageIndex());
    // This call loads the location's registry entry, which LOCRegInfo returns on the next line; no
    // other read may come between them.
    project->LOCREG_ReadInfo(qint16(added->GetLocationID()), lrlLOC, tuc_original);
    if (const QString objectType = project->LOCRegInfo().LocType; !objectType.isEmpty())
        AddedObjectTypes.Add(objectType);
    return true;
}

bool TKolvexAddObjectsForm::AddNode(TK_Kolvex* Node)
{
    using namespace AddObjectsForm_impl;
    auto* node = ObjectAs<TKOM_Elementar>(Node);
    // The null query test also covers a call before CreateMethodObjects or after
    // FreeMethodObjects.
    if (!node || !AnDlgQuery)
        return false;
    IKolvexInteraction& interaction = KolvexInteraction();
    TKActionScope action(kMsgAddObjects, 1, kdaOpt_AllowCancel);
    TItemsUpdate update(*LocListView);
    bool added = false;
    bool stop = false;
    if (auto* object = ObjectAs<TKOMDB_Object>(node)) {
        interaction.SetActionTxt(object->UserClassName());
        // An object node needs both its query and its hit; with either missing nothing is added
        // and the answer is false.
        if (object->PKQ_TKQuery && object->PKQ_TKObject)
            added = AddObject(*object->PKQ_TKQuery, *object->PKQ_TKObject, object->UserClassName(), stop);
    } else if (node->IsKOMNodeKind(komnk_ObjectQuery)) {
        // Expanding and running may let events run: the node is found again by its trail.
        const TKOMNodeTrail trail(*node);
        KOMExpandNode(*node);
        node = trail.Find<TKOM_Elementar>();
        IKolvexObjectQuery* query = node ? node->ExecutedObjectQueryNeeded() : nullptr;
        // Running the query may let events run as well, so the node is looked up a second time,
        // and the query pointer is used only if the node is still there.
        node = trail.Find<TKOM_Elementar>();
        if (node && query && query->IsExecuted()) {
            interaction.SetMax(query->ObjectCount() + 1);
            // The objects as the tree lists them; each row's step lets events run, so the query
            // node must still be there before the next one is taken.
            std::vector<std::pair<QString, TKOMNodeTrail>> children;
            // Names and trails are gathered before the first object is added, so the loop below
            // does not index into a tree that may change under it. Children that are no object
            // nodes are left out.
            for (qsizetype i = 0; i < node->Count(); ++i) {
                if (auto* child = ObjectAs<TKOMDB_Object>(node->ChildNode(i)))
                    children.emplace_back(child->UserClassName(), TKOMNodeTrail(*child));
            }
            for (const auto& [name, childTrail] : children) {
                interaction.SetActionTxtInc(name);
                if (interaction.ActionCancelled())
                    break;
                auto* child = childTrail.Find<TKOMDB_Object>();
                // A child that is gone ends the walk instead of being skipped; the rows added so
                // far stay.
                if (!child)
                    break;
                // A later refusal does not reset the flag: with three children of which the last
                // is already listed, the answer is still true.
                if (child->PKQ_TKQuery && child->PKQ_TKObject &&
                    AddObject(*child->PKQ_TKQuery, *child->PKQ_TKObject, name, stop))
                    added = true;
                if (stop)
                    break;
            }
        }
    }
    // The action is ended explicitly, before the buttons are updated, instead of waiting for the
    // scope to close at the return.
    action.Stop();
    SetControlStatus();
    return added;
}

TKOM_Elementar* TKolvexAddObjectsForm::AcceptedDragNode(const QMimeData* Data, const QObject* Source) const
{
    // Without the database tree there is nothing to find the node in, and without a target node
    // nothing can be collected for it.
    if (!KOMDB_Databases || !KOMClass())
        return nullptr;
    TKOM_Elementar* node = KOMNodeOfMimeData(Data, *KOMDB_Databases);
    const QObject* tree = nullptr;
    if (!node || !AddObjectsForm_impl::isSelectedInItsTree(*node, tree))
        return nullptr;
    if (Source && Source != tree)
        return nullptr;
    // The derived window's own rule comes last, so CanDropNode sees only nodes that are current in
    // their tree. The event filter uses this method as its test and the drop repeats it, so it
    // must stay free of side effects.
    return CanDropNode(*node) ? node : nullptr;
}

void TKolvexAddObjectsForm::LocListViewDragDrop(const QMimeData* Data, const QObject* Source)
{
    TKOM_Elementar* node = AcceptedDragNode(Data, Source);
    if (!node)
        return;
    // The drop ends first; the node is looked up again when the adding starts.
    const quint64 serial = node->NodeSerial();
    QPointer<TKolvexAddObjectsForm> self(this);
    // A zero timer fires once control is back in the event loop. The node may be deleted by then,
    // so only its serial is captured, and with the form as context the call is dropped if the form
    // is destroyed.
    QTimer::singleShot(0, this, [self, serial] {
        if (!self || !self->KOMDB_Databases)
            return;
        AddObjectsForm_impl::guarded(self, [&self, serial] {
            TKOM_Elementar* dropped = KOMFindNodeBySerial(*self->KOMDB_Databases, serial);
            // The node is tested again because its state may have changed since the drop.
            // NodesAdded follows only when at least one object was added, so a drop of objects
            // already listed does not trigger it.
            if (dropped && self->CanDropNode(*dropped) && self->AddNode(dropped))
                self->NodesAdded();
        });
    });
}

bool TKolvexAddObjectsForm::eventFilter(QObject* Watched, QEvent* Event)
{
    // A handled drag or drop returns true, which keeps the list view from processing it with its
    // own drop logic; other events go on to the base class.
    if (Watched == LocListView->viewport()
        && FilterCopyDrop(
            Event, [this](const QDropEvent& Drag) { return AcceptedDragNode(Drag.mimeData(), Drag.source()); },
            [this](QDropEvent& Drop) { LocListViewDragDrop(Drop.mimeData(), Drop.source()); }))
        return true;
    return TKolvexMethodForm::eventFilter(Watched, Event);
}

void TKolvexAddObjectsForm::SB_DeleteClick()
{
    TKClass_KQResult* result = ListResult();
    if (!result)
        return;
    // This one call removes the selected rows and their hits together, so ListCount below already
    // gives the new number.
    result->GetObjects()->ListViewUI_DeleteItems(LocListView);
    PostMainWindowCommand(kmc_RefreshMethodList, 0);
    // With the last hit gone the next drop may come from any database, and the result can let go
    // of projects that no hit uses any more.
    if (ListCount() == 0) {
        SourceDatabase = nullptr;
        ADCDataExists = false;
        result->DeleteUnUsedProjects();
    }
    // Comes last because the buttons depend on the remaining hits and on the selection, and both
    // have just changed.
    SetControlStatus();
}

void TKolvexAddObjectsForm::ButtonCancelClick()
{
    // The form does not close itself; MIdent tells the main window which method is meant.
    PostMainWindowCommand(kmc_TryCloseMethod, MIdent);
}
