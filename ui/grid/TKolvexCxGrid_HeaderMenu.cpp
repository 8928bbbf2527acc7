// The header menu of a grid: long or short names and units of measurement tables, the column
// search, grouping and the group-by box.
#include "core/messages/MessageText.h"
#include "tables/TK_Table.h"
#include "ui/grid/KolvexCxGridTexts.h"
#include "ui/grid/KolvexCxViewClasses.h"
#include "ui/grid/TKolvexCxDataSource.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtWidgets/QMenu>

namespace TKolvexCxGrid_HeaderMenu_impl {
namespace {

// The message number of the caption for the column search entry, to which the menu adds three
// dots.
constexpr quint16 kMsgSearchField = 6463;
constexpr qint32 kMeasurementTableType = 17;

// The object name stays the same whatever the caption says, so an entry can be found by it.
QAction* addEntry(QMenu* menu, const char* name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace
} // namespace TKolvexCxGrid_HeaderMenu_impl

// Refills one shared menu for the given header and returns it, still owned by the grid. The result
// is null without a view or when built-in menus are off. It can also be empty, for instance when
// the table has another type and FCustomization is off, so a caller has to check before showing
// it.
QMenu* TKolvexCxGrid::HeaderMenuPopup(TKolvexCxTableView* view, qint32 fieldIndex)
{
    using namespace TKolvexCxGrid_HeaderMenu_impl;
    if (!view || !FUseBuiltInPopupMenus)
        return nullptr;
    if (!FHeaderMenu) {
        FHeaderMenu = new QMenu(this);
        FHeaderMenu->setObjectName(QStringLiteral("HeaderMenu"));
    }
    // clear() deletes the old actions that the menu owns, and their connections go with them.
    // Without it the entries would pile up with each call.
    FHeaderMenu->clear();
    // The toggle and search slots get no view as an argument, so they read it from here when an
    // entry is chosen.
    FHeaderMenuView = view;
    FHeaderMenuField = fieldIndex;

    const TKClass_Table* table = view->KolvexTable();
    if (table && table->GetTableType() == kMeasurementTableType) {
        const TKClass_KolvexCxView* current = view->KolvexCxUserView()->ViewNeeded();
        QAction* names = addEntry(FHeaderMenu, "KolvexMenuLongShort", current->HeaderNamesMenuCaption());
        connect(names, &QAction::triggered, this, &TKolvexCxGrid::ToggleHeaderShortNames);
        QAction* units = addEntry(FHeaderMenu, "KolvexMenuUnits", current->HeaderUnitsMenuCaption());
        // Long names carry the units.
        units->setEnabled(!current->ShortNamesInHeader());
        connect(units, &QAction::triggered, this, &TKolvexCxGrid::ToggleHeaderUnits);
        if (FGGrid_OnSearchColumnEvent) {
            QAction* search =
                addEntry(FHeaderMenu, "KolvexMenuSearchCol", MessageText(kMsgSearchField) % QStringLiteral("..."));
            connect(search, &QAction::triggered, this, &TKolvexCxGrid::SearchColumn);
        }
        FHeaderMenu->addSeparator()->setObjectName(QStringLiteral("KolvexSeparator"));
    }

    if (FCustomization && view->Views_IsTopLevel()) {
        const int column = view->ViewColumnOfField(fieldIndex);
        if (column >= 0) {
            if (view->Views_GroupColumns().contains(column)) {
                QAction* ungroup = addEntry(FHeaderMenu, "KolvexMenuUngroup", KolvexCxGridText(kcgt_HeaderMenuRemoveFromGrouping));
                connect(ungroup, &QAction::triggered, this, [view, column] { view->Views_UngroupColumn(column); });
            } else {
                QAction* group = addEntry(FHeaderMenu, "KolvexMenuGroupBy", KolvexCxGridText(kcgt_HeaderMenuGroupByThisField));
                // The number of groups is read at the click, so the column becomes the innermost
                // level: with two columns grouped already it is added at position 2.
                connect(group, &QAction::triggered, this, [view, column] {
                    view->Views_GroupByColumn(column, int(view->Views_GroupColumns().size()));
                });
            }
        }
        QAction* box = addEntry(FHeaderMenu, "KolvexMenuGroupByBox", KolvexCxGridText(kcgt_HeaderMenuGroupByBox));
        box->setCheckable(true);
        // Set before the signal is connected, so filling the menu does not itself call
        // Views_SetGroupByBoxVisible.
        box->setChecked(view->Views_GroupByBoxVisible());
        connect(box, &QAction::toggled, this, [view](bool checked) { view->Views_SetGroupByBoxVisible(checked); });
    }
    return FHeaderMenu;
}

void TKolvexCxGrid::ToggleHeaderShortNames()
{
    // The view of the last header menu comes first; without one the focused view is toggled.
    TKolvexCxTableView* view = FHeaderMenuView ? FHeaderMenuView.data() : FocusedKolvexTableView();
    if (view)
        view->Views_SetHeaderShortNames(!view->HeaderShortNames());
}

void TKolvexCxGrid::ToggleHeaderUnits()
{
    TKolvexCxTableView* view = FHeaderMenuView ? FHeaderMenuView.data() : FocusedKolvexTableView();
    if (view)
        view->Views_SetHeaderUnits(!view->HeaderUnits());
}

void TKolvexCxGrid::SearchColumn()
{
    TKolvexCxTableView* view = FHeaderMenuView ? FHeaderMenuView.data() : FocusedKolvexTableView();
    if (view && FGGrid_OnSearchColumnEvent)
        FGGrid_OnSearchColumnEvent(view);
}

void TKolvexCxTableView::HeaderMenuPopup(qint32 fieldIndex, const QPoint& globalPos)
{
    if (!FParentGrid)
        return;
    // popup() returns at once, so the choice arrives later through the connected slots. The menu
    // must therefore outlive this call, which it does as a member of the grid.
    if (QMenu* menu = FParentGrid->HeaderMenuPopup(this, fieldIndex); menu && !menu->isEmpty())
        menu->popup(globalPos);
}
