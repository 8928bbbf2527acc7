/*
 * Shows one check box for a boolean property whose number the constructor receives. Reading and
 * writing both go by that number instead of a cast to one template class, so a derived frame can
 * reuse the box by passing its own class's property.
 */
#include "graphics/charts/frames/FRM_KDChartTemplate.h"

#include "core/messages/MessageText.h"
#include "graphics/charts/model/TK_KDChartTemplate.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

TKFRM_KDChartTemplate::TKFRM_KDChartTemplate(QWidget* owner)
    : TKFRM_KDChartTemplate(owner, TKClass_KDChartTemplate::PropBackGroundOpaque)
{
}

TKFRM_KDChartTemplate::TKFRM_KDChartTemplate(QWidget* owner, quint8 OpaqueProperty)
    : TKElementPropertyFrame(owner)
    , FOpaqueProperty(OpaqueProperty)
{
    CBOpaque = MakeFrameCheckBox(FramePanel(), "CBOpaque", MessageText(3434), 8, 8, 312);
    SetDesignSize(330, 34);
    BindBoolean(CBOpaque, OpaqueProperty, 201);
}

void TKFRM_KDChartTemplate::FillEdits()
{
    if (FPropKolvex)
        CBOpaque->setChecked(FPropKolvex->GetPVBoolean(FOpaqueProperty));
}
