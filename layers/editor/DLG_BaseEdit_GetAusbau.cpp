/*
 * Leads the user from a database to a project to an object, then loads that object and hands it
 * over if it holds well data. Each click handler stores its choice and refills the next list, and
 * a new choice further up clears what depends on it. The captions of the chosen database and
 * project are kept in the run state outside the dialog, so the next opening can replay them
 * through the same handlers. Project and object are identified by the text in square brackets at
 * the end of their captions. The target project and object numbers must be set before the dialog
 * is shown, because replaying the last choice can already fill the object list.
 */
#include "layers/editor/DLG_BaseEdit_GetAusbau.h"

#include "core/collections/KolvexConstants.h"
#include "core/messages/MessageText.h"
#include "db/project/TK_ProjectParams.h"
#include "layers/editor/Meth_BaseEdit_RunState.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <utility>

using namespace Qt::StringLiterals;

namespace DLG_BaseEdit_GetAusbau_impl {
namespace {

constexpr qint32 kObjectImage = 97;

// The text between "[" and "]" of an entry.
QString bracketText(const QString& entry)
{
    // Searching from the end lets names contain brackets themselves: "B[1]    [12]" gives "12". A
    // missing or reversed pair gives an empty string.
    const qsizetype open = entry.lastIndexOf(u'[');
    const qsizetype close = entry.lastIndexOf(u']');
    return open >= 0 && close > open ? entry.mid(open + 1, close - open - 1) : QString();
}

TKolvexListView* listView(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* view = new TKolvexListView(parent);
    view->setObjectName(name);
    view->setHeaderHidden(true);
    view->setRootIsDecorated(false);
    view->setGeometry(geometry);
    return view;
}

void expandNode(TKOM_Elementar& node)
{
    // The node's event receives this flag and can set it; the tree node is expanded only if it
    // does.
    bool allowed = false;
    node.ExpandingEvent(allowed);
    if (allowed)
        node.TreeViewUI_ExpandNode(false);
}

// Selects the entry with the caption (without regard to case); false when there is none.
bool selectCaption(TKolvexListView& view, const QString& caption)
{
    // Empty means that no choice has been remembered yet.
    if (caption.isEmpty())
        return false;
    TKolvexListItem* item = view.FindItemByCaption(caption, true);
    if (!item)
        return false;
    // Selecting in code does not send itemClicked, so callers run the matching click handler
    // themselves when this returns true.
    view.SelectItem(item, true);
    return true;
}

// Ties the wait cursor to a scope, so it is also taken back when a database call throws. Copying
// is barred because each copy would restore once more than was set.
class TWaitCursor {
public:
    TWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

} // namespace
} // namespace DLG_BaseEdit_GetAusbau_impl

TDlgGetAusbau::TDlgGetAusbau(QWidget* owner) : TKolvexDlgForm(owner)
{
    using namespace DLG_BaseEdit_GetAusbau_impl;
    setObjectName(u"DlgGetAusbau"_s);
    LB1 = new QLabel(this);
    LB1->setGeometry(8, 8, 620, 21);
    LBDB = new QLabel(this);
    LBDB->setGeometry(8, 34, 200, 21);
    DBListView = listView(this, u"DBListView"_s, {8, 56, 200, 300});
    LBPrj = new QLabel(this);
    LBPrj->setGeometry(216, 34, 200, 21);
    PrjListView = listView(this, u"PrjListView"_s, {216, 56, 200, 300});
    LBObj = new QLabel(this);
    LBObj->setGeometry(424, 34, 200, 21);
    LocListView = listView(this, u"LocListView"_s, {424, 56, 208, 300});
    // Entries are put in order by their caption as they are added, so the order of the records
    // doesn't show.
    LocListView->setSortingEnabled(true);
    LocListView->sortByColumn(0, Qt::AscendingOrder);
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(u"ButtonOK"_s);
    ButtonOK->setDefault(true);
    ButtonOK->setGeometry(474, 366, 75, 25);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(u"ButtonCancel"_s);
    ButtonCancel->setGeometry(557, 366, 75, 25);
    ButtonHelp = new QPushButton(this);
    ButtonHelp->setObjectName(u"ButtonHelp"_s);
    ButtonHelp->hide();
    resize(640, 400);

    // One click is enough to open a database or project. An object needs a double click or OK,
    // since that loads it and may close the dialog.
    connect(DBListView, &QTreeWidget::itemClicked, this, [this] { DBListViewClick(); });
    connect(PrjListView, &QTreeWidget::itemClicked, this, [this] { PrjListViewClick(); });
    connect(LocListView, &QTreeWidget::itemDoubleClicked, this, [this] { LocListViewDblClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TDlgGetAusbau::~TDlgGetAusbau() = default;

void TDlgGetAusbau::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    FormCreate();
}

void TDlgGetAusbau::SetControlResources()
{
    setWindowTitle(MessageText(3282));
    LB1->setText(MessageText(3283) + u':');
    LBDB->setText(MessageText(2324) + u':');
    LBPrj->setText(MessageText(2084) + u':');
    LBObj->setText(MessageText(2385) + u':');
    ButtonOK->setText(MessageText(1651));
    ButtonCancel->setText(MessageText(1652));
    ButtonHelp->setText(MessageText(2684));
}

void TDlgGetAusbau::FormCreate()
{
    SetControlResources();
    ButtonOK->setEnabled(false);
}

void TDlgGetAusbau::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    // std::exchange returns the old value, so FormShow runs on the first show only. A later show
    // event would otherwise refill the lists and lose the user's selection.
    if (!std::exchange(FShown, true))
        FormShow();
}

// Restores the last choice as a chain: the remembered database is selected and clicked, which
// lists its projects, which in turn selects and clicks the remembered project. The chain stops at
// the first caption that is not found.
void TDlgGetAusbau::FormShow()
{
    DBListView->ClearItems();
    if (DBTree)
        DBTree->FillDBListView(*DBListView, 0, QString());
    if (DLG_BaseEdit_GetAusbau_impl::selectCaption(*DBListView, BaseEditRunState().GetAusbauDatabaseCaption))
        DBListViewClick();
}

void TDlgGetAusbau::DBListViewClick()
{
    TKolvexListItem* item = DBListView->GetFirstSelected();
    // An entry without a database node behind it is ignored, and the previous choice stays in
    // force.
    auto* node = item ? dynamic_cast<TKOMDB_Database*>(item->Object()) : nullptr;
    if (!node)
        return;
    SourceDB = node;
    BaseEditRunState().GetAusbauDatabaseCaption = item->Caption();
    ShowProjectList();
}

void TDlgGetAusbau::ShowProjectList()
{
    PrjListView->ClearItems();
    LocListView->ClearItems();
    // Dropped together with the lists, so that OK can't load from a project of the database chosen
    // before.
    SourcePrj = nullptr;
    ButtonOK->setEnabled(false);
    if (!SourceDB)
        return;
    // The node gets its expanding event before its projects are listed.
    DLG_BaseEdit_GetAusbau_impl::expandNode(*SourceDB);
    SourceDB->FillProjectListView(*PrjListView, false);
    if (DLG_BaseEdit_GetAusbau_impl::selectCaption(*PrjListView, BaseEditRunState().GetAusbauProjectCaption))
        PrjListViewClick();
}

void TDlgGetAusbau::PrjListViewClick()
{
    TKolvexListItem* item = PrjListView->GetFirstSelected();
    if (!item || !SourceDB)
        return;
    const QString projectID = DLG_BaseEdit_GetAusbau_impl::bracketText(item->Caption());
    TKOMDB_Project* node = SourceDB->ProjektNeeded(projectID);
    // An unknown project leaves SourcePrj, the object list and the remembered caption unchanged.
    if (!node)
        return;
    DLG_BaseEdit_GetAusbau_impl::expandNode(*node);
    SourcePrj = node->GetProjekt();
    BaseEditRunState().GetAusbauProjectCaption = item->Caption();
    ShowLocationList();
}

void TDlgGetAusbau::ShowLocationList()
{
    using namespace DLG_BaseEdit_GetAusbau_impl;
    const TWaitCursor wait;
    LocListView->ClearItems();
    if (SourcePrj) {
        TKOwned<TKClass_Table> list;
        SourcePrj->LOCREG_GetLocationList(list, TPJO_SQLCondition(), QString());
        // An object number counts as the edited object only within the same project. If object 12
        // of project A is being edited, 12 is left out for A but still listed for B. Project IDs
        // are compared without regard to case.
        const bool sameProject = SourcePrj->ProjectID().compare(DestPrjID, Qt::CaseInsensitive) == 0;
        // The list may come back empty-handed, so the pointer is tested along with the index.
        for (qsizetype i = 0; list && i < list->GetRecordCount(); ++i) {
            const TKClass_Record* record = list->GetRecord(i);
            const qint32 locID = record->GetValue(u"LOCID"_s).trimmed().toInt();
            if (!IsStandardLayerTypeCode(record->GetValue(u"LOCTYPE"_s).trimmed()))
                continue;
            if (sameProject && locID == DestLocID)
                continue;
            // ButtonOKClick reads the number back from this caption, for example 12 from "Name
            // [12]". The format here and bracketText must change together.
            TKolvexListItem* item =
                LocListView->AddItem(record->GetValue(u"LONGNAME"_s) + u"    ["_s + QString::number(locID) + u']');
            item->SetImageIndex(kObjectImage);
        }
        // Handed back to the project that filled it, once the entries hold all that is needed.
        SourcePrj->LOCREG_FreeLocationList(list);
    }
    // Depends on there being entries, not on a selection, which is why ButtonOKClick has to check
    // for one.
    ButtonOK->setEnabled(LocListView->Count() > 0);
}

void TDlgGetAusbau::LocListViewDblClick()
{
    ButtonOKClick();
}

void TDlgGetAusbau::ButtonOKClick()
{
    TKolvexListItem* item = LocListView->GetFirstSelected();
    if (!item || !SourcePrj)
        return;
    // Tells a caption without a number from a real 0; without a number the dialog stays open.
    bool ok = false;
    const qint32 locID = DLG_BaseEdit_GetAusbau_impl::bracketText(item->Caption()).toInt(&ok);
    if (!ok)
        return;
    // Kept in a local owner until it has passed the check for well data, so SourceLoc never holds
    // a rejected object.
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    try {
        SourcePrj->OBJECT_LoadWithoutDataSequenceData(*object, qint16(locID), tuc_original, lim_NoCheck, QString(),
                                                      false);
    } catch (...) {
        // A load error closes the dialog without an object.
        SourceLoc.reset();
        // Closes with mrOk although SourceLoc is empty; the caller then gets the same empty result
        // as after a cancel.
        SetModalResult(mrOk);
        return;
    }
    bool hasLocked = false;
    if (!object->WELL_HasData(hasLocked)) {
        // The object is released before the message appears, and the dialog stays open for another
        // choice.
        object.reset();
        MsgBoxResOK(3284, 3282, mtInformation);
        return;
    }
    SourceLoc = std::move(object);
    SetModalResult(mrOk);
}

TKOwned<TKClass_KolvexObject> ShowGetWellConstructionDialog(TKOMDB_Databases* DBTree, const QString& DestPrjID,
                                                            qint32 DestLocID)
{
    auto* dialog = TKolvexSubForm::Create<TDlgGetAusbau>(QApplication::activeWindow());
    dialog->DBTree = DBTree;
    dialog->DestPrjID = DestPrjID;
    dialog->DestLocID = DestLocID;
    dialog->MoveToParentCenter();
    TKOwned<TKClass_KolvexObject> result;
    // The object has to be moved out before Free, because the dialog owns it until then.
    if (dialog->ShowModal() == mrOk)
        result = std::move(dialog->SourceLoc);
    dialog->Free();
    return result;
}
