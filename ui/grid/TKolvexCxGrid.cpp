/*
 * Arranges a root table view and its detail views in one widget and directs commands to the view
 * that has the focus. The views hang in a tree of levels: the root view sits in the layout itself,
 * while the detail views share one tab widget below it. Navigation, record operations and state
 * queries are forwarded to the focused view and give a neutral result when there is none. Edit
 * mode is one flag of the grid that is passed on to the views of all levels when it changes, and
 * leaving it first posts the focused view's pending edit.
 */
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxChartView.h"

#include "core/messages/MessageText.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_Record.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/grid/TKolvexCxDataSource.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

// Deleting a level deletes its whole subtree, because each child runs this destructor in turn.
// View and Widget are left alone, as they belong to the widget tree.
TKolvexCxGridLevel::~TKolvexCxGridLevel() { qDeleteAll(Children); }

TKolvexCxGrid::TKolvexCxGrid(QWidget* AOwner)
    : QWidget(AOwner)
{
}

// The constructor is protected and builds nothing, so a usable grid comes from here: layout, root
// level, root view and popup menu are set up together. Other methods use FLayout, FGridRootLevel
// and FKolvexTableView without creating them.
TKolvexCxGrid* TKolvexCxGrid::CreateKolvex(QWidget* AOwner)
{
    auto* grid = new TKolvexCxGrid(AOwner);
    grid->setObjectName(QStringLiteral("KolvexCxGrid"));
    grid->FLayout = new QVBoxLayout(grid);
    grid->FLayout->setContentsMargins(0, 0, 0, 0);
    grid->FLayout->setSpacing(0);
    grid->FHeaderStyle.Font = grid->font();
    grid->FGridRootLevel = new TKolvexCxGridLevel;
    grid->FGridRootLevel->Widget = grid;
    grid->FKolvexTableView = TKolvexCxTableView::CreateKolvex(grid, QString(), grid);
    grid->FGridRootLevel->View = grid->FKolvexTableView;
    grid->FLayout->addWidget(grid->FKolvexTableView, 1);
    grid->FGridPopupMenu = new QMenu(grid);
    // The root view starts as the focused one by direct assignment, so FocusedViewChanged does not
    // run during construction.
    grid->FFocusedView = grid->FKolvexTableView;
    return grid;
}

// The level tree goes first; the child widgets follow in the QWidget destructor, which runs after
// this one.
TKolvexCxGrid::~TKolvexCxGrid()
{
    // The bindings are child widgets; the level tree only points at them.
    delete FGridRootLevel;
}

// ---- Levels ----

TKolvexCxTableView* TKolvexCxGrid::AddDetailLevel(TKolvexCxGridLevel* master, const QString& caption)
{
    // A null master stands for the root level.
    if (!master)
        master = FGridRootLevel;
    // The tab widget is created with the first detail level, so a grid without details gives its
    // full height to the root view. Later levels reuse it, even when they are nested below another
    // detail. Its stretch of 1 equals that of the root view, so the two share the height evenly as
    // far as their size limits allow.
    if (!FDetailTabs) {
        FDetailTabs = new QTabWidget(this);
        FDetailTabs->setObjectName(QStringLiteral("DetailTabs"));
        FDetailTabs->setTabPosition(QTabWidget::North);
        FLayout->addWidget(FDetailTabs, 1);
    }
    auto* level = new TKolvexCxGridLevel;
    level->Caption = caption;
    level->Parent = master;
    level->Widget = FDetailTabs;
    master->Children.append(level);
    level->View = TKolvexCxTableView::CreateKolvex(this, caption, FDetailTabs);
    FDetailTabs->addTab(level->View, caption);
    return level->View;
}

TKolvexCxGridLevel* TKolvexCxGrid::LevelOf(const TKolvexCxTableView* view) const
{
    if (!view || !FGridRootLevel)
        return nullptr;
    // Searches level by level with a queue. For a root with details A and B, where A has a child
    // A1, the order is root, A, B, A1.
    QList<TKolvexCxGridLevel*> pending{FGridRootLevel};
    while (!pending.isEmpty()) {
        TKolvexCxGridLevel* level = pending.takeFirst();
        if (level->View == view)
            return level;
        pending.append(level->Children);
    }
    return nullptr;
}

void TKolvexCxGrid::CollectViews(const TKolvexCxGridLevel* level, QList<TKolvexCxTableView*>& views) const
{
    if (!level)
        return;
    // The level's own view comes before those of its children, depth first: a root with details A
    // and B, where A has a child A1, gives root, A, A1, B.
    if (level->View)
        views.append(level->View);
    for (const TKolvexCxGridLevel* child : level->Children)
        CollectViews(child, views);
}

QList<TKolvexCxTableView*> TKolvexCxGrid::AllViews() const
{
    QList<TKolvexCxTableView*> views;
    CollectViews(FGridRootLevel, views);
    return views;
}

TKolvexCxTableView* TKolvexCxGrid::GetKolvexTableView(QObject* View) const
{
    // Climbs the parent chain, so an object nested inside a band view, such as its viewport, also
    // leads to the binding. The nearest match wins.
    for (QObject* object = View; object; object = object->parent()) {
        if (auto* band = qobject_cast<TKolvexCxBandView*>(object))
            return band->Binding();
        if (auto* binding = qobject_cast<TKolvexCxTableView*>(object))
            return binding;
    }
    return nullptr;
}

// FFocusedView is a QPointer and turns null when the view is destroyed, which is why callers test
// the result.
TKolvexCxTableView* TKolvexCxGrid::FocusedKolvexTableView() const { return FFocusedView.data(); }

void TKolvexCxGrid::SetFocusedKolvexTableView(TKolvexCxTableView* view)
{
    TKolvexCxTableView* previous = FFocusedView.data();
    if (view == previous)
        return;
    // Set before the change is handled, so code that runs during FocusedViewChanged already sees
    // the new view as the focused one; the old one is reachable only through previous.
    FFocusedView = view;
    FocusedViewChanged(previous, view);
}

void TKolvexCxGrid::FocusedViewChanged(TKolvexCxTableView* previous, TKolvexCxTableView* current)
{
    // Leaving a detail view posts its open edit. The root view is excluded, so its edit stays
    // pending while the user works in a detail.
    if (FDataEditMode && previous && previous != FKolvexTableView && previous->EditState() != kces_Browse) {
        try {
            previous->PostEdit();
        } catch (const std::exception& error) {
            // The failure is shown and not passed on, so the focus change is completed even when
            // the post fails.
            MsgBoxOK(QString::fromUtf8(error.what()), MessageText(2787), mtError);
        }
    }
    if (current) {
        // The new view is told its current row as if it came from no row (-1), so that it handles
        // the record as newly focused even if its cursor has not moved.
        const QModelIndex index = current->TableView()->currentIndex();
        current->FocusedRecordChanged(-1, index.isValid() ? index.row() : -1);
        current->UpdateColumnChart();
    }
}

TKClass_Record* TKolvexCxGrid::FocusedKolvexRecord() const
{
    TKolvexCxTableView* view = FocusedKolvexTableView();
    return view ? view->FocusedKolvexRecord() : nullptr;
}

qint32 TKolvexCxGrid::FocusedKolvexRecordIndex() const
{
    TKolvexCxTableView* view = FocusedKolvexTableView();
    return view ? view->FocusedKolvexRecordIndex() : -1;
}

void TKolvexCxGrid::SetFocusedKolvexRecordIndex(qint32 index)
{
    if (TKolvexCxTableView* view = FocusedKolvexTableView())
        view->SetFocusedKolvexRecordIndex(index);
}

qint32 TKolvexCxGrid::FocusedFieldIndex() const
{
    TKolvexCxTableView* view = FocusedKolvexTableView();
    return view ? view->FocusedFieldIndex() : -1;
}

TKClass_FieldDef* TKolvexCxGrid::FocusedField() const
{
    TKolvexCxTableView* view = FocusedKolvexTableView();
    return view ? view->FocusedField() : nullptr;
}

// ---- Data edit mode ----

void TKolvexCxGrid::BeginDataEdit()
{
    if (FDataEditMode)
        return;
    FDataEditMode = true;
    for (TKolvexCxTableView* view : AllViews())
        view->SetDataEditMode(true);
    // Editing needs a current cell, so the cursor goes to the first row if there is none; an
    // existing position is kept.
    if (TKolvexCxTableView* view = FocusedKolvexTableView()) {
        if (view->ViewRowCount() > 0 && !view->TableView()->currentIndex().isValid())
            view->GotoRecordRow(0);
    }
}

void TKolvexCxGrid::EndDataEdit()
{
    if (!FDataEditMode)
        return;
    // The post comes before the flag is cleared. If PostEdit throws, the exception leaves this
    // method with the edit mode still on in the grid and its views.
    if (TKolvexCxTableView* view = FocusedKolvexTableView())
        view->PostEdit();
    FDataEditMode = false;
    for (TKolvexCxTableView* view : AllViews())
        view->SetDataEditMode(false);
}

void TKolvexCxGrid::PostDataEdit()
{
    if (!FDataEditMode)
        return;
    if (TKolvexCxTableView* view = FocusedKolvexTableView())
        view->PostEdit();
}

void TKolvexCxGrid::CancelDataEdit(bool EndEditMode)
{
    if (!FDataEditMode)
        return;
    if (TKolvexCxTableView* view = FocusedKolvexTableView())
        view->CancelEdit();
    // Without EndEditMode only the pending edit is dropped and the views remain editable.
    if (EndEditMode) {
        FDataEditMode = false;
        for (TKolvexCxTableView* view : AllViews())
            view->SetDataEditMode(false);
    }
}

void TKolvexCxGrid::SetFrameEditMode(bool EditMode)
{
    if (EditMode)
        BeginDataEdit();
    else
        EndDataEdit();
}

// ---- Navigation ----

void TKolvexCxGrid::GotoFirst()
{
    TKolvexCxTableView* view = FocusedKolvexTableView();
    if (view && view->ViewRowCount() > 0)
        view->GotoRecordRow(0);
}

void TKolvexCxGrid::GotoLast()
{
    if (TKolvexCxTableView* view = FocusedKolvexTableView())
        view->GotoRecordRow(view->ViewRowCount() - 1);
}

void TKolvexCxGrid::GotoPrev()
{
    if (TKolvexCxTableView* view = FocusedKolvexTableView()) {
        const QModelIndex current = view->TableView()->currentIndex();
        // Without a current row there is nothing to step back from, whereas GotoNext starts at row
        // 0 in that case.
        if (current.isValid())
            view->GotoRecordRow(current.row() - 1);
    }
}

void TKolvexCxGrid::GotoNext()
{
    if (TKolvexCxTableView* view = FocusedKolvexTableView()) {
        const QModelIndex current = view->TableView()->currentIndex();
        view->GotoRecordRow(current.isValid() ? current.row() + 1 : 0);
    }
}

void TKolvexCxGrid::ReleaseViews()
{
    for (TKolvexCxTableView* view : AllViews())
        view->ReleaseView();
}

void TKolvexCxGrid::LanguageChanged()
{
    for (TKolvexCxTableView* view : AllViews())
        view->LanguageChanged();
    // The chart views are optional and set from outside, so either may be null.
    if (FColumnChartView)
        FColumnChartView->LanguageChanged();
    if (FRowChartView)
        FRowChartView->LanguageChanged();
}

// ---- Options ----

void TKolvexCxGrid::WithoutCustomization()
{
    FCustomization = false;
    FUseBuiltInPopupMenus = false;
    // Sorting is switched off in both parts of the root view, the table view and the fixed band;
    // detail views are not touched.
    FKolvexTableView->TableView()->setSortingEnabled(false);
    FKolvexTableView->FixedBandView()->setSortingEnabled(false);
}

void TKolvexCxGrid::WithoutRecordOperation() { FKolvexTableView->SetAllowRecordOperations(false); }

void TKolvexCxGrid::AlignClientMargins(int Left, int Top, int Right, int Bottom)
{
    FLayout->setContentsMargins(Left, Top, Right, Bottom);
}

// ---- State ----

bool TKolvexCxGrid::State_EditModified() const
{
    TKolvexCxTableView* view = FocusedKolvexTableView();
    // Without a focused view the answer is false, as in the other state queries below.
    return view && view->State_EditModified();
}

void TKolvexCxGrid::State_SetEditModified()
{
    if (TKolvexCxTableView* view = FocusedKolvexTableView())
        view->State_SetEditModified();
}

bool TKolvexCxGrid::State_CanEditCell(TKClass_Record* GRecord, qint32 FieldIndex) const
{
    TKolvexCxTableView* view = FocusedKolvexTableView();
    return view && view->State_CanEditCell(GRecord, FieldIndex);
}

bool TKolvexCxGrid::State_CanAddRecord(bool ShowFilterMessage) const
{
    TKolvexCxTableView* view = FocusedKolvexTableView();
    return view && view->State_CanAddRecord(ShowFilterMessage);
}

bool TKolvexCxGrid::State_CanDeleteRecord() const
{
    TKolvexCxTableView* view = FocusedKolvexTableView();
    return view && view->State_CanDeleteRecord();
}

// ---- Record operations ----

void TKolvexCxGrid::InsertRecord()
{
    if (TKolvexCxTableView* view = FocusedKolvexTableView()) {
        // Set before the call, so the view can see during InsertNewRecord that an insertion is
        // under way.
        view->FInsertingRecord = true;
        view->InsertNewRecord(false);
    }
}

void TKolvexCxGrid::DuplicateRecord()
{
    if (TKolvexCxTableView* view = FocusedKolvexTableView(); view && FDataEditMode)
        view->DuplicateFocusedRecord();
}

void TKolvexCxGrid::DeleteRecord()
{
    if (TKolvexCxTableView* view = FocusedKolvexTableView(); view && FDataEditMode)
        view->DeleteRecords();
}

bool TKolvexCxGrid::ViewValidMessage(TKolvexCxValidationOptions ValidationOptions)
{
    TKolvexCxTableView* view = FocusedKolvexTableView();
    // True means that nothing stands in the way, so outside edit mode or without a focused view
    // the check passes.
    return view && FDataEditMode ? view->ValidateWithMessage(ValidationOptions) : true;
}

bool TKolvexCxGrid::HasValidMessage(TKolvexCxValidationOptions ValidationOptions)
{
    TKolvexCxTableView* view = FocusedKolvexTableView();
    // The sense is opposite to ViewValidMessage: true means a problem was found. A CheckValidation
    // result of false therefore gives true here, and outside edit mode the answer is false.
    return view && FDataEditMode ? !view->CheckValidation(ValidationOptions) : false;
}

void TKolvexCxGrid::ShowValidMessage()
{
    TKolvexCxTableView* view = FocusedKolvexTableView();
    // Runs no check itself but goes to the cell that ValidInfo names. The cast relies on
    // InvalidClass pointing to a record.
    if (view && FDataEditMode)
        view->FocusInvalidCell(static_cast<TKClass_Record*>(view->ValidInfo().InvalidClass), view->ValidInfo().FieldIndex);
}

void TKolvexCxGrid::SEP3Tree()
{
    TKolvexCxTableView* view = FocusedKolvexTableView();
    if (!view || !FDataEditMode)
        return;
    QWidget* editor = view->ActiveEditor();
    // The editor type is tested by its class name as text, so renaming that class would make this
    // condition fail without a compile error.
    if (editor && editor->inherits("TKolvexCxButtonEdit"))
        view->ShowSEP3Tree(editor);
}

QString TKolvexCxGrid::GetEditShortHelp() const
{
    TKolvexCxTableView* view = FocusedKolvexTableView();
    return view ? view->GetShortHelp() : QString();
}
