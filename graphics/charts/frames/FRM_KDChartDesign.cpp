/*
 * Offers three check boxes for the parts of a chart to draw: BindBoolean ties each box to its
 * property of the design with change code 201, and FillEdits sets the boxes from the stored
 * design.
 */
#include "graphics/charts/frames/FRM_KDChartDesign.h"

#include "core/messages/MessageText.h"
#include "graphics/charts/model/TK_KDChartDesign.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

TKFRM_KDChartDesign::TKFRM_KDChartDesign(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using Design = TKClass_KDChartDesign;
    CBDrawPolys = MakeFrameCheckBox(FramePanel(), "CBDrawPolys", MessageText(3201), 8, 8, 312);
    CBDrawTexts = MakeFrameCheckBox(FramePanel(), "CBDrawTexts", MessageText(3464), 8, 30, 312);
    CBDrawSymbols = MakeFrameCheckBox(FramePanel(), "CBDrawSymbols", MessageText(3199), 8, 52, 312);
    SetDesignSize(330, 78);
    BindBoolean(CBDrawPolys, Design::PropDrawPolys, 201);
    BindBoolean(CBDrawTexts, Design::PropDrawTexts, 201);
    BindBoolean(CBDrawSymbols, Design::PropDrawSymbols, 201);
}

void TKFRM_KDChartDesign::FillEdits()
{
    // Null when the edited property is not a chart design; the boxes then keep their state.
    const auto* design = PropertyObjectAs<TKClass_KDChartDesign>();
    if (!design)
        return;
    CBDrawPolys->setChecked(design->DrawPolys());
    CBDrawTexts->setChecked(design->DrawTexts());
    CBDrawSymbols->setChecked(design->DrawSymbols());
}
