/*
 * Ties three check boxes to boolean properties of the edited TKClass_DataSeqGrid. BindBoolean
 * receives each box with its property and a change code, so the frame has no handlers of its own;
 * FillEdits copies the stored values into the boxes, while FillHelpValues sets fixed states
 * without reading a grid.
 */
#include "graphics/charts/frames/FRM_DataSeqGrid.h"

#include "core/messages/MessageText.h"
#include "graphics/charts/TK_DataSeqLayout.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_DataSeqGrid_impl {
namespace {

constexpr quint16 kChangeRedraw = 201;
constexpr quint16 kChangeRecalcElement = 202;

} // namespace
} // namespace FRM_DataSeqGrid_impl

TKFRM_DataSeqGrid::TKFRM_DataSeqGrid(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_DataSeqGrid_impl;
    using G = TKClass_DataSeqGrid;
    CBBisEndtiefe = MakeFrameCheckBox(FramePanel(), "CBBisEndtiefe", MessageText(1585), 8, 8, 300);
    CBVordergrund = MakeFrameCheckBox(FramePanel(), "CBVordergrund", MessageText(1285), 8, 31, 300);
    CBDrawWithOutData = MakeFrameCheckBox(FramePanel(), "CBDrawWithOutData", MessageText(3365), 8, 54, 300);
    BindBoolean(CBBisEndtiefe, G::PropBisEndtiefe, kChangeRedraw);
    BindBoolean(CBVordergrund, G::PropVordergrund, kChangeRedraw);
    // The other two boxes pass the redraw code; this one passes kChangeRecalcElement instead.
    BindBoolean(CBDrawWithOutData, G::PropDrawWithOutData, kChangeRecalcElement);
    SetDesignSize(320, 81);
}

void TKFRM_DataSeqGrid::FillEdits()
{
    const auto* grid = PropertyObjectAs<TKClass_DataSeqGrid>();
    // Without a grid the boxes keep their previous states.
    if (!grid)
        return;
    CBBisEndtiefe->setChecked(grid->BisEndtiefe());
    CBVordergrund->setChecked(grid->Vordergrund());
    CBDrawWithOutData->setChecked(grid->DrawWithOutData());
}

void TKFRM_DataSeqGrid::FillHelpValues()
{
    CBBisEndtiefe->setChecked(true);
    CBVordergrund->setChecked(false);
    CBDrawWithOutData->setChecked(true);
}
