/*
 * Edits the grid of a map frame: which lines are drawn, how they are spaced and how the line
 * looks. The check boxes and the distance are connected by the Bind helpers, while the radios and
 * the number of divisions have their own handlers that write through Edit. The look of the line is
 * left to an embedded sub-frame that works on the grid's own line object. FillEdits loads the
 * grid's plain values into the controls.
 */
#include "graphics/siteplans/frames/FRM_SitePlanGrid.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/siteplans/TK_SitePlanFrame.h"
#include "graphics/window/frames/FRM_BasicLineHorz.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QLineEdit>

#include <algorithm>
#include <cmath>

TKFRM_SitePlanGrid::TKFRM_SitePlanGrid(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using G = TKClass_SitePlanGrid;
    QWidget* panel = FramePanel();
    MakeFrameLabel(panel, "LBDrawGrid", MessageText(1478) + u':', 8, 8);
    CBHor = MakeFrameCheckBox(panel, "CBHor", MessageText(1015), 8, 28, 140);
    CBVer = MakeFrameCheckBox(panel, "CBVer", MessageText(1016), 160, 28, 140);
    RBAbstand = MakeFrameRadioButton(panel, "RBAbstand", MessageText(1480) + QStringLiteral(" (m):"), 8, 54, 150);
    EDAbst = MakeFrameFloatSpinEdit(panel, "EDAbst", 170, 52, 100, 1);
    EDAbst->SetIncrement(100);
    RBStepCount = MakeFrameRadioButton(panel, "RBStepCount", MessageText(4706), 8, 80, 150);
    EDStepCount = new TKolvexSpinEdit(panel);
    EDStepCount->setObjectName(QStringLiteral("EDStepCount"));
    EDStepCount->setGeometry(170, 78, 100, 21);
    EDStepCount->SetMinValue(0);
    EDStepCount->SetMaxValue(1000);
    MakeFrameButtonGroup(this, {RBAbstand, RBStepCount});
    BindBoolean(CBHor, G::PropDrawHorizontal, 201);
    BindBoolean(CBVer, G::PropDrawVertical, 201);
    BindReal(EDAbst, G::PropDistance, 201);
    SetPropertyTag(RBStepCount, G::PropFixedDivisions);
    SetPropertyTag(EDStepCount, G::PropDivisions);
    // One flag holds the choice between distance and divisions, so both radios write the state of
    // RBStepCount: a click on RBAbstand stores false.
    for (TKolvexRadioButton* radio : {RBAbstand, RBStepCount})
        connect(radio, &QAbstractButton::clicked, this,
                [this] { Edit<G>(201, [&](G& g) { g.SetFixedDivisions(RBStepCount->isChecked()); }); });
    // The narrowing to 16 bits relies on the edit's upper limit of 1000.
    connect(EDStepCount, &QLineEdit::textChanged, this,
            [this] { Edit<G>(201, [&](G& g) { g.SetDivisions(qint16(EDStepCount->CheckedIntValue())); }); });
    TKolvexLabel* lineType = MakeFrameLabel(panel, "LBLineType", MessageText(1025) + u':', 8, 108);
    // The function given here leads from the bound grid to its line, so the sub-frame edits that
    // object and not the grid. It yields null for an object of another class.
    SubFrameLine = AddSubFrame(FrameClassOf<TKFRM_BasicLineHorz>(), QStringLiteral("SubFrameLine"), 0,
                               lineType->y() + lineType->height() + 4, [](TK_Kolvex* o) -> TK_Kolvex* {
                                   auto* grid = dynamic_cast<G*>(o);
                                   return grid ? grid->GridLine() : nullptr;
                               });
    // The frame grows with the sub-frame but stays at least 320 wide. If there is no sub-frame,
    // the height falls back to 130.
    SetDesignSize(std::max(320, SubFrameLine ? SubFrameLine->width() : 0),
                  SubFrameLine ? SubFrameLine->BottomEnd() + 4 : 130);
}

void TKFRM_SitePlanGrid::FillEdits()
{
    const auto* grid = PropertyObjectAs<TKClass_SitePlanGrid>();
    if (!grid)
        return;
    CBHor->setChecked(grid->DrawHorizontal());
    CBVer->setChecked(grid->DrawVertical());
    (grid->FixedDivisions() ? RBStepCount : RBAbstand)->setChecked(true);
    // Both spacing values are filled whichever one is in use, so the other still shows its stored
    // number.
    EDAbst->SetValue(grid->Distance());
    EDStepCount->SetIntValue(grid->Divisions());
}
