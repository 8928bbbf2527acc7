// The stored views of a grid binding: taking the arrangement into a view, applying a view,
// keeping all views of the grid place in the per-user settings, and the views drop-down.
#include "core/messages/MessageText.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_KolvexCollection.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"
#include "ui/controls/KVEdit.h"
#include "ui/grid/KolvexCxFilterText.h"
#include "ui/grid/KolvexCxGroupByBox.h"
#include "ui/grid/KolvexCxGroupingProxy.h"
#include "ui/grid/KolvexCxViewClasses.h"
#include "ui/grid/TKolvexCxDataSource.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>

#include <algorithm>

namespace TKolvexCxTableView_Views_impl {
namespace {

// Upper bound of the recent filters; Views_AddMRUFilter drops the oldest beyond it.
constexpr int kMaxMRUFilters = 10;

// Anything without a counterpart becomes a sum, kcx_skNone too, so callers must sort out
// kcx_skNone beforehand, as Settings_Assign does.
TKolvexCxSummaryKind gridKind(TKolvexCxViewSummaryKind kind)
{
    switch (kind) {
    case kcx_skMin: return kcsk_Min;
    case kcx_skMax: return kcsk_Max;
    case kcx_skCount: return kcsk_Count;
    case kcx_skAverage: return kcsk_Average;
    default: return kcsk_Sum;
    }
}

// Reverse of gridKind. A value outside the listed kinds becomes kcx_skNone, which is read back as
// no summary.
TKolvexCxViewSummaryKind viewKind(TKolvexCxSummaryKind kind)
{
    switch (kind) {
    case kcsk_Sum: return kcx_skSum;
    case kcsk_Min: return kcx_skMin;
    case kcsk_Max: return kcx_skMax;
    case kcsk_Count: return kcx_skCount;
    case kcsk_Average: return kcx_skAverage;
    }
    return kcx_skNone;
}

// Clears a flag when the scope ends, also when applying a view raises.
class TFlagScope {
public:
    // Remembers the value found, so scopes can be nested: an inner one that finds true leaves true
    // behind, and the outermost restores the first value.
    explicit TFlagScope(bool& flag)
        : FFlag(flag)
        , FBefore(flag)
    {
        FFlag = true;
    }
    ~TFlagScope() { FFlag = FBefore; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;

private:
    // A reference, so the flag must outlive the scope object.
    bool& FFlag;
    bool FBefore;
};

} // namespace
} // namespace TKolvexCxTableView_Views_impl

// ---------------------------------------------------------------------------------------------
// Columns and bands

int TKolvexCxTableView::Views_FixedColumnCount() const
{
    // The leading entries of the field list go to the fixed band, as BuildColumns places them.
    const TKClass_FieldDefs* defs = FKolvexTable ? FKolvexTable->GetFieldDefs() : nullptr;
    int count = 0;
    // Entries without a field definition get no column and are not counted: with FFixedEditCols =
    // 3 and the IDs 4, -1, 7, where 4 and 7 are valid, the result is 2. Without a table it is 0.
    for (qsizetype i = 0; defs && i < FFieldList->Count() && i < FFixedEditCols; ++i) {
        const qint32 fieldIndex = qint32(FFieldList->GetID(i));
        if (fieldIndex >= 0 && fieldIndex < defs->Count() && defs->GetFieldDef(fieldIndex))
            ++count;
    }
    return count;
}

// Both bands carry the full set of columns and hide the ones of the other band. Position and
// visibility must therefore be read and set in the band that this returns.
TKolvexCxBandView* TKolvexCxTableView::Views_BandOfColumn(int column) const
{
    return column < Views_FixedColumnCount() ? FFixedBand : FMainBand;
}

// Stored views identify fields by this name. An empty result means no table or no such field.
QString TKolvexCxTableView::Views_FieldNameOf(qint32 fieldIndex) const
{
    const TKClass_FieldDefs* defs = FKolvexTable ? FKolvexTable->GetFieldDefs() : nullptr;
    if (!defs || fieldIndex < 0 || fieldIndex >= defs->Count() || !defs->GetFieldDef(fieldIndex))
        return QString();
    return defs->GetFieldDef(fieldIndex)->Field_Name();
}

// The readable counterpart of Views_FieldNameOf, used for the filter texts shown to the user.
QString TKolvexCxTableView::Views_FieldCaptionOf(qint32 fieldIndex) const
{
    const TKClass_FieldDefs* defs = FKolvexTable ? FKolvexTable->GetFieldDefs() : nullptr;
    if (!defs || fieldIndex < 0 || fieldIndex >= defs->Count() || !defs->GetFieldDef(fieldIndex))
        return QString();
    return defs->GetFieldDef(fieldIndex)->Field_Long();
}

// ---------------------------------------------------------------------------------------------
// The user view and the drop-down

TKClass_KolvexCxUserView* TKolvexCxTableView::KolvexCxUserView()
{
    // Made on first use. Const code such as HeaderView reads FKolvexCxUserView directly and must
    // allow for null.
    if (!FKolvexCxUserView)
        FKolvexCxUserView = TK_Kolvex::CreateRoot<TKClass_KolvexCxUserView>();
    return FKolvexCxUserView.get();
}

TKolvexCBDropDownList* TKolvexCxTableView::ViewSettingsDropDown() const
{
    return FViewSettingsDropDown;
}

void TKolvexCxTableView::SetViewSettingsDropDown(TKolvexCBDropDownList* value)
{
    if (FViewSettingsDropDown == value)
        return;
    // Cuts the old list off first, so that a choice in it no longer changes this grid. Passing
    // null just detaches.
    if (FViewsDropDownConnection)
        disconnect(FViewsDropDownConnection);
    FViewSettingsDropDown = value;
    if (value)
        Settings_SetupViewsDropDown();
}

// Fills the list anew from the stored views and selects the current one. The current view is
// returned even without a drop-down, which Settings_Restore relies on.
TKClass_KolvexCxView* TKolvexCxTableView::Settings_SetupViewsDropDown()
{
    TKClass_KolvexCxView* current = KolvexCxUserView()->ViewNeeded();
    TKolvexCBDropDownList* drop = FViewSettingsDropDown;
    if (!drop)
        return current;
    // Clearing, filling and selecting all raise currentIndexChanged. Still connected, they would
    // run ViewsDropDownChange and apply views while the list is being built; the connection is
    // made again at the end.
    if (FViewsDropDownConnection)
        disconnect(FViewsDropDownConnection);
    TStringList names;
    KolvexCxUserView()->Views()->GetViewNames(names, true);
    QList<QPair<QString, QString>> items;   // shown name, view name
    // The shown name can differ from the stored one, so the stored name travels as item data and
    // is what ViewsDropDownChange looks up.
    for (qsizetype i = 0; i < names.Count(); ++i)
        items.append({names.Strings(i), static_cast<TKClass_KolvexCxView*>(names.Objects(i))->ViewName()});
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
    });
    drop->clear();
    for (const auto& item : items)
        drop->addItem(item.first, item.second);
    // The fixed-string match ignores case. A name that is not in the list gives -1, which leaves
    // nothing selected.
    drop->setCurrentIndex(drop->findText(current->GUIViewName(), Qt::MatchFixedString));
    FKolvexCxCurrentView = current->ViewName();
    FViewsDropDownConnection = connect(drop, &QComboBox::currentIndexChanged, this, [this] { ViewsDropDownChange(); });
    return current;
}

void TKolvexCxTableView::ViewsDropDownChange()
{
    TKolvexCBDropDownList* drop = FViewSettingsDropDown;
    if (!drop || drop->currentIndex() < 0)
        return;
    TKClass_KolvexCxUserView* userView = KolvexCxUserView();
    // An empty current name stands for the default view. Its live arrangement is taken before
    // Settings_Assign overwrites the grid, so changes made by hand are there on return. Named
    // views keep what was stored in them.
    if (FKolvexCxCurrentView.isEmpty())
        Settings_Get(userView->DefaultViewNeeded());
    TKClass_KolvexCxView* chosen = userView->Views()->ViewByName(drop->currentData().toString());
    // A name that no longer exists leaves the grid and the last view as they are.
    if (!chosen)
        return;
    userView->SetLastView(chosen->ViewName());
    Settings_Assign(chosen);
    FKolvexCxCurrentView = chosen->ViewName();
}

// ---------------------------------------------------------------------------------------------
// Taking and applying the arrangement

void TKolvexCxTableView::Settings_Get(TKClass_KolvexCxView* KolvexCxView)
{
    using namespace TKolvexCxTableView_Views_impl;
    if (!KolvexCxView)
        return;
    // The view is emptied first, so nothing of its former columns or recent filters mixes with the
    // new ones. Without a data source it stays empty.
    KolvexCxView->Reset();
    if (!FKolvexCxDataSource)
        return;
    TKClass_KolvexCxColumns* columns = KolvexCxView->Columns();
    const int sortColumn = FProxy->sortColumn();
    for (int column = 0; column < FKolvexCxDataSource->columnCount(); ++column) {
        const TKClass_FieldDef* def = FKolvexCxDataSource->FieldDefOfColumn(column);
        // A column without a field has no name to be found by later, so it is not stored.
        if (!def)
            continue;
        TKolvexCxBandView* band = Views_BandOfColumn(column);
        TKClass_KolvexCxColumn* stored = columns->AddColumn();
        stored->SetFieldName(def->Field_Name());
        stored->SetColIndex(band->horizontalHeader()->visualIndex(column));
        stored->SetVisible(!band->isColumnHidden(column));
        stored->SetWidth(band->columnWidth(column));
        // Ungrouped columns get -1 from indexOf; Settings_Assign takes a negative index as not
        // grouped.
        stored->SetGroupIndex(qint32(FViewsGroupColumns.indexOf(column)));
        // The proxy sorts by one column, so the sort index is always 0. An unsorted proxy reports
        // -1, which matches no column.
        if (column == sortColumn) {
            stored->SetSortOrder(FProxy->sortOrder() == Qt::AscendingOrder ? kcx_soAscending : kcx_soDescending);
            stored->SetSortIndex(0);
        }
    }
    const TKolvexCxFilter& filter = FProxy->Filter();
    // Filters are stored with field names instead of field indexes, so they can still be resolved
    // when the field list has changed. The text is for display; Settings_Assign reads just the hex
    // form.
    const auto nameOf = [this](qint32 fieldIndex) { return Views_FieldNameOf(fieldIndex); };
    const auto captionOf = [this](qint32 fieldIndex) { return Views_FieldCaptionOf(fieldIndex); };
    KolvexCxView->Filter()->SetFilterHex(KolvexCxFilterToHex(filter, nameOf));
    KolvexCxView->Filter()->SetFilterText(KolvexCxFilterDisplayText(filter, captionOf));
    KolvexCxView->SetFilterActive(filter.Active());
    for (const TKolvexCxFilter& recent : FViewsMRUFilters) {
        TKClass_KolvexCxFilter* stored = KolvexCxView->MRUFilters()->AddFilter();
        stored->SetFilterHex(KolvexCxFilterToHex(recent, nameOf));
        stored->SetFilterText(KolvexCxFilterDisplayText(recent, captionOf));
    }
    // isHidden tells whether the footer itself was hidden. isVisible would also be false while the
    // grid's window is not shown, and the footer would be lost from the view.
    KolvexCxView->SetFooterVisible(!FFooter->isHidden());
    KolvexCxView->SetGroupByBoxVisible(FViewsGroupByBoxVisible);
    // Must follow the column loop, because each summary is written into the stored column of its
    // field.
    for (const TFooterSummary& summary : FFooterSummaries) {
        if (TKClass_KolvexCxColumn* stored = columns->ColumnByFieldName(Views_FieldNameOf(summary.FieldIndex)))
            stored->SetFooterSummaryKind(viewKind(summary.Kind));
    }
}

// Applies a stored view to the grid. Columns come first, then sorting, filter, footer and
// grouping, and the bands are matched at the end. What the view names but the table lacks is
// skipped.
void TKolvexCxTableView::Settings_Assign(TKClass_KolvexCxView* KolvexCxView)
{
    using namespace TKolvexCxTableView_Views_impl;
    if (!KolvexCxView || !FKolvexCxDataSource)
        return;
    {
        // FInBuildGrid stays set until the whole arrangement is in place, and is restored even if
        // one of the steps raises.
        const TFlagScope building(FInBuildGrid);
        const int columnCount = FKolvexCxDataSource->columnCount();
        // Summaries of the view left would pile up with those of this one.
        ClearFooterSummaries();
        QList<QPair<qint32, int>> groups;   // group index, column
        int sortColumn = -1;
        qint32 sortIndex = 0;
        Qt::SortOrder sortOrder = Qt::AscendingOrder;
        TKClass_KolvexCxColumns* columns = KolvexCxView->Columns();
        for (qsizetype i = 0; i < columns->Count(); ++i) {
            const TKClass_KolvexCxColumn* stored = columns->Column(i);
            if (!stored)
                continue;
            // The stored name is resolved to a field and then to a column of this grid. A field
            // that is gone or not shown here gives a negative column and is passed over.
            const qint32 fieldIndex = FindColumnByFieldName(stored->FieldName());
            const int column = ViewColumnOfField(fieldIndex);
            if (column < 0)
                continue;
            TKolvexCxBandView* band = Views_BandOfColumn(column);
            QHeaderView* header = band->horizontalHeader();
            // The stored position may come from a grid with more columns: position 12 in a grid of
            // 8 becomes 7. Qt would ignore a move to a position that does not exist.
            header->moveSection(header->visualIndex(column), std::clamp(stored->ColIndex(), 0, columnCount - 1));
            band->setColumnHidden(column, !stored->Visible());
            // -1 means that no width was stored, and the present one stays. Other values are held
            // between 0 and 10000 and go to both bands, so that their widths agree.
            if (stored->Width() != -1) {
                const int width = std::clamp(stored->Width(), 0, 10000);
                FMainBand->setColumnWidth(column, width);
                FFixedBand->setColumnWidth(column, width);
            }
            if (stored->GroupIndex() >= 0)
                groups.append({stored->GroupIndex(), column});
            // A view may hold several sorted columns, but the grid sorts by one: the lowest sort
            // index wins. With the indexes 2, 0 and 1 the second column is taken; on a tie the
            // earlier one stays.
            if (stored->SortOrder() != kcx_soNone && (sortColumn < 0 || stored->SortIndex() < sortIndex)) {
                sortColumn = column;
                sortIndex = stored->SortIndex();
                sortOrder = stored->SortOrder() == kcx_soAscending ? Qt::AscendingOrder : Qt::DescendingOrder;
            }
            // The test is needed because gridKind would turn kcx_skNone into a sum.
            if (stored->FooterSummaryKind() != kcx_skNone)
                AddFooterSummary(fieldIndex, gridKind(stored->FooterSummaryKind()));
        }
        // INVID goes to the front of its band whatever the view says. This has to wait for the end
        // of the loop, as later moves could push it back again.
        const int invid = ViewColumnOfField(FindColumnByFieldName(QStringLiteral("INVID")));
        if (invid >= 0) {
            QHeaderView* header = Views_BandOfColumn(invid)->horizontalHeader();
            header->moveSection(header->visualIndex(invid), 0);
        }
        // With no sorted column in the view, sortColumn is still -1, which takes the former
        // sorting away and clears the indicator.
        FProxy->sort(sortColumn, sortOrder);
        FMainBand->horizontalHeader()->setSortIndicator(sortColumn, sortOrder);

        // The filter; one that cannot be read leaves the grid unfiltered.
        const auto indexOf = [this](const QString& name) { return FindColumnByFieldName(name); };
        TKolvexCxFilter filter;
        // A failed read may leave a partly filled filter, so it is replaced by a new one.
        if (!KolvexCxFilterFromHex(KolvexCxView->Filter()->FilterHex(), indexOf, filter))
            filter = TKolvexCxFilter();
        // An empty filter is not marked active, even when the view says so.
        filter.SetActive(KolvexCxView->FilterActive() && !filter.IsEmpty());
        FProxy->Filter() = filter;
        FViewsMRUFilters.clear();
        for (qsizetype i = 0; i < KolvexCxView->MRUFilters()->Count(); ++i) {
            const TKClass_KolvexCxFilter* stored = KolvexCxView->MRUFilters()->Filter(i);
            TKolvexCxFilter recent;
            // Each recent filter is judged by itself: one that is empty or cannot be read is left
            // out, and the others are kept in their order.
            if (stored && KolvexCxFilterFromHex(stored->FilterHex(), indexOf, recent) && !recent.IsEmpty())
                FViewsMRUFilters.append(recent);
        }
        FilterChanged();

        FFooter->setVisible(KolvexCxView->FooterVisible());
        Views_SetGroupByBoxVisible(KolvexCxView->GroupByBoxVisible());
        // The columns were collected in stored order, but the nesting follows the group index: the
        // pairs (1, column 4) and (0, column 2) give {2, 4}. Gaps between the indexes do no harm.
        std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        QList<int> groupColumns;
        for (const auto& group : groups)
            groupColumns.append(group.second);
        // Called with an empty list as well, since that is what removes the grouping of the view
        // left.
        Views_SetGroupColumns(groupColumns);
        RefreshHeaderCaptions(KolvexCxView->ShortNamesInHeader(), KolvexCxView->FieldUnitsInHeader());
        SyncBands();
    }
    // Runs after the inner block, when FInBuildGrid has its former value back.
    UpdateColumnChart();
}

// Returns the grid to its plain arrangement, takes that into the default view in place of the
// former content, and makes it the current view.
void TKolvexCxTableView::Settings_Default()
{
    if (FKolvexCxDataSource) {
        const TKolvexCxTableView_Views_impl::TFlagScope building(FInBuildGrid);
        const int fixedColumns = Views_FixedColumnCount();
        for (int column = 0; column < FKolvexCxDataSource->columnCount(); ++column) {
            for (TKolvexCxBandView* band : {FFixedBand, FMainBand}) {
                QHeaderView* header = band->horizontalHeader();
                // Going upwards, each move leaves the columns before it in place. From the visual
                // order 2, 0, 1 column 0 moves to give 0, 2, 1, then column 1 gives 0, 1, 2.
                header->moveSection(header->visualIndex(column), column);
            }
            // The two conditions are opposites, so each column shows in exactly one band.
            FFixedBand->setColumnHidden(column, column >= fixedColumns);
            FMainBand->setColumnHidden(column, column < fixedColumns);
        }
        Views_SetGroupColumns({});
        FProxy->sort(-1, Qt::AscendingOrder);
        FMainBand->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        SetDefaultColumnWidths();
        ClearFooterSummaries();
        FProxy->Filter().Clear();
        FProxy->Filter().SetActive(false);
        FViewsMRUFilters.clear();
        FilterChanged();
        FFooter->hide();
        Views_SetGroupByBoxVisible(true);
        SyncBands();
    }
    TKClass_KolvexCxUserView* userView = KolvexCxUserView();
    Settings_Get(userView->DefaultViewNeeded());
    // Without a last view the default one counts as current, so the drop-down set up next selects
    // it.
    userView->SetLastView(QString());
    Settings_SetupViewsDropDown();
}

// ---------------------------------------------------------------------------------------------
// Storage

void TKolvexCxTableView::Settings_Save()
{
    QString path, section, valueName;
    // Without a usable settings name the grid has no place in the store, and nothing is written.
    if (!SplitViewSettingsName(FViewSettingsName, path, section, valueName))
        return;
    try {
        TKClass_KolvexCxUserView* userView = KolvexCxUserView();
        // The live arrangement is taken only while the default view is current. Changes made under
        // a named view are not written into that view here.
        if (FKolvexCxCurrentView.isEmpty())
            Settings_Get(userView->DefaultViewNeeded());
        SaveKolvexCxUserView(userView, FViewSettingsName);
    } catch (...) {
        // A store that cannot be written costs the arrangement, nothing else.
    }
}

void TKolvexCxTableView::Settings_Restore()
{
    // The plain arrangement shows the group-by box (top level only).
    Views_UpdateGroupByBox();
    QString path, section, valueName;
    if (!SplitViewSettingsName(FViewSettingsName, path, section, valueName))
        return;
    bool loaded = false;
    // Loading has its own try block: if it raises, loaded stays false and the drop-down below is
    // still filled.
    try {
        // A damaged value leaves the user view as it was (empty in a new grid).
        loaded = LoadKolvexCxUserView(KolvexCxUserView(), FViewSettingsName);
    } catch (...) {
    }
    try {
        // Only stored views are applied; the drop-down may have made an empty automatic view.
        const qsizetype count = loaded ? KolvexCxUserView()->Views()->Count() : 0;
        TKClass_KolvexCxView* view = Settings_SetupViewsDropDown();
        // With nothing stored, the arrangement that the grid already has is kept.
        if (count > 0)
            Settings_Assign(view);
    } catch (...) {
    }
}

// ---------------------------------------------------------------------------------------------
// Header names, filters, language

const TKClass_KolvexCxView* TKolvexCxTableView::HeaderView() const
{
    // The view ViewNeeded would give, without creating one.
    const TKClass_KolvexCxViews* views = FKolvexCxUserView ? FKolvexCxUserView->Views() : nullptr;
    if (!views)
        return nullptr;
    // The last chosen view is preferred, then the one with the empty name, the default. Null is
    // possible, and the two callers below then answer false.
    const TKClass_KolvexCxView* last = views->ViewByName(FKolvexCxUserView->LastView());
    return last ? last : views->ViewByName(QString());
}

bool TKolvexCxTableView::HeaderShortNames() const
{
    const TKClass_KolvexCxView* view = HeaderView();
    return view && view->ShortNamesInHeader();
}

bool TKolvexCxTableView::HeaderUnits() const
{
    const TKClass_KolvexCxView* view = HeaderView();
    return view && view->FieldUnitsInHeader();
}

void TKolvexCxTableView::Views_SetHeaderShortNames(bool value)
{
    // ViewNeeded may create the view here, so the choice has a place to be kept even before
    // anything was stored.
    TKClass_KolvexCxView* view = KolvexCxUserView()->ViewNeeded();
    if (view->ShortNamesInHeader() == value)
        return;
    view->SetShortNamesInHeader(value);
    RefreshHeaderNames();
}

void TKolvexCxTableView::Views_SetHeaderUnits(bool value)
{
    TKClass_KolvexCxView* view = KolvexCxUserView()->ViewNeeded();
    if (view->FieldUnitsInHeader() == value)
        return;
    view->SetFieldUnitsInHeader(value);
    RefreshHeaderNames();
}

// Puts the filter at the front of the recent ones. With A, B, C in the list, using C again gives
// C, A, B; an eleventh filter pushes out the last.
void TKolvexCxTableView::Views_AddMRUFilter(const TKolvexCxFilter& filter)
{
    if (filter.IsEmpty())
        return;
    TKolvexCxFilter entry = filter;
    // Entries are kept inactive, so the same conditions do not appear twice just because one of
    // them was switched off.
    entry.SetActive(false);
    FViewsMRUFilters.removeAll(entry);
    FViewsMRUFilters.prepend(entry);
    while (FViewsMRUFilters.size() > TKolvexCxTableView_Views_impl::kMaxMRUFilters)
        FViewsMRUFilters.removeLast();
}

void TKolvexCxTableView::Views_AddRecentFiltersToMenu(QMenu* menu)
{
    // Leaves the menu without a stray separator when there is nothing to offer.
    if (!menu || FViewsMRUFilters.isEmpty())
        return;
    menu->addSeparator()->setObjectName(QStringLiteral("RecentFilters"));
    const auto captionOf = [this](qint32 fieldIndex) { return Views_FieldCaptionOf(fieldIndex); };
    for (const TKolvexCxFilter& recent : FViewsMRUFilters) {
        QAction* action = menu->addAction(KolvexCxFilterDisplayText(recent, captionOf));
        action->setObjectName(QStringLiteral("RecentFilter"));
        // The filter is captured by value. The handler ends in Views_AddMRUFilter, which reorders
        // the list, so a reference into it would no longer be valid.
        connect(action, &QAction::triggered, this, [this, recent] {
            TKolvexCxFilter filter = recent;
            // List entries are inactive, so the copy has to be switched on before it becomes the
            // filter of the grid.
            filter.SetActive(true);
            FProxy->Filter() = filter;
            FilterChanged();
            Views_AddMRUFilter(filter);
        });
    }
}

void TKolvexCxTableView::LanguageChanged()
{
    update();
    UpdateEmptyText();
    if (FViewsGroupByBox)
        FViewsGroupByBox->LanguageChanged();
    // The shown view names may depend on the language, so the list is filled again. The connection
    // is cut meanwhile, so no view is applied by this.
    Settings_SetupViewsDropDown();
    RefreshHeaderNames();
}
