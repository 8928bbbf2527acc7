#include "queries/frames/TKFRM_Table.h"

#include "tables/K3_TC.h"
#include "tables/TK_Table.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtWidgets/QVBoxLayout>

TKFRM_Table::TKFRM_Table(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 240);
    SetAlignClient(true);
    GridPanel = new TKolvexPanel(FramePanel());
    GridPanel->setObjectName(QStringLiteral("GridPanel"));
    auto* outer = new QVBoxLayout(FramePanel());
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(GridPanel);
    auto* inner = new QVBoxLayout(GridPanel);
    inner->setContentsMargins(3, 3, 3, 3);
}

TKFRM_Table::~TKFRM_Table()
{
    FreeGrid();
}

void TKFRM_Table::FreeGrid()
{
    if (!Grid)
        return;
    Grid->ReleaseViews();
    delete Grid;
    Grid = nullptr;
}

void TKFRM_Table::SetupEdits()
{
    TKFrameSetup setup(this);
    FreeGrid();
    auto* table = PropertyObjectAs<TKClass_Table>();
    if (!table)
        return;
    Grid = TKolvexCxGrid::CreateKolvex(GridPanel);
    Grid->setObjectName(QStringLiteral("Grid"));
    GridPanel->layout()->addWidget(Grid);
    TKolvexCxTableView* view = Grid->KolvexRootLevelView();
    view->Initialize(table, tuc_original, false);
    view->RefreshHeaderCaptions(false, true);
    if (view->TableView())
        view->TableView()->resizeColumnsToContents();
}
