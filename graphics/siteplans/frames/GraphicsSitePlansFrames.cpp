#include "graphics/siteplans/frames/GraphicsSitePlansFrames.h"

#include "config/KolvexStartupSteps.h"
#include "graphics/siteplans/TK_SitePlan.h"
#include "graphics/siteplans/TK_SitePlanObject.h"
#include "graphics/siteplans/TK_SitePlanFrame.h"
#include "graphics/siteplans/frames/FRM_EGIS_MapLayoutExtent.h"
#include "graphics/siteplans/frames/FRM_EGIS_MapLegend.h"
#include "graphics/siteplans/frames/FRM_EGIS_MapScaleBar.h"
#include "graphics/siteplans/frames/FRM_SitePlan.h"
#include "graphics/siteplans/frames/FRM_SitePlanBorders.h"
#include "graphics/siteplans/frames/FRM_SitePlanColorType.h"
#include "graphics/siteplans/frames/FRM_SitePlanFrame.h"
#include "graphics/siteplans/frames/FRM_SitePlanGrid.h"
#include "graphics/siteplans/frames/FRM_SitePlanGridText.h"
#include "graphics/siteplans/frames/FRM_SitePlanSizeType.h"
#include "graphics/siteplans/frames/FRM_SitePlanSymbolParams.h"
#include "graphics/siteplans/frames/FRM_SitePlanSymbolType.h"
#include "graphics/siteplans/frames/FRM_SiteplanObjects.h"
#include "graphics/siteplans/frames/FRM_SitePlanParams.h"
#include "graphics/siteplans/frames/FRM_SiteplanCalculationOptions.h"
#include "graphics/siteplans/frames/FRM_SiteplanScene.h"
#include "graphics/siteplans/frames/FRM_SiteplanScenes.h"
#include "graphics/siteplans/frames/TTool_SitePlan_Objects.h"
#include "graphics/window/frames/KolvexSectionTools.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtCore/QString>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

namespace GraphicsSitePlansFrames_impl {

// The site-plan tool of a graphics window is its child, found by name.
TTool_SitePlan_Objects* SitePlanTool(QWidget* Window, bool Create)
{
    if (!Window)
        return nullptr;
    if (auto* tool = Window->findChild<TTool_SitePlan_Objects*>(QStringLiteral("Tool_SitePlanObjects"),
                                                                Qt::FindDirectChildrenOnly))
        return tool;
    return Create ? TKolvexSubForm::Create<TTool_SitePlan_Objects>(Window) : nullptr;
}

TKClass_SitePlan* SitePlanOfTreeObject(TK_Kolvex* Object)
{
    for (TK_Kolvex* node = Object; node; node = node->ParentKolvex)
        if (auto* plan = ObjectAs<TKClass_SitePlan>(node))
            return plan;
    return nullptr;
}

class TSitePlanTools : public IKolvexSectionTools {
public:
    void FollowSelection(QWidget* Window, TK_Kolvex* Selected) override
    {
        TKClass_SitePlan* plan = Selected ? SitePlanOfTreeObject(Selected->ParentKolvex) : nullptr;
        if (!plan || !ObjectAs<TKClass_SitePlanObjects>(Selected)) {
            HideTools(Window);
            return;
        }
        TTool_SitePlan_Objects* tool = SitePlanTool(Window, true);
        if (tool->CurrentSitePlan() != plan)
            tool->SetCurrentSitePlan(plan);
        tool->show();
        tool->raise();
    }
    void HideTools(QWidget* Window) override
    {
        TTool_SitePlan_Objects* tool = SitePlanTool(Window, false);
        if (!tool)
            return;
        // A shown tool's plan is the one the tree shows, so its view can be stored; a hidden
        // tool only lets go of its plan.
        if (tool->isVisible())
            tool->HideTool();
        else
            tool->Unbind();
    }
    bool AddNode(QWidget* Window, qint32 Kind, TK_Kolvex* Master, TK_Kolvex* Node) override
    {
        auto* plan = ObjectAs<TKClass_SitePlan>(Master);
        if (Kind != 1 || !plan)
            return false;
        TTool_SitePlan_Objects* tool = SitePlanTool(Window, true);
        if (tool->CurrentSitePlan() != plan)
            tool->SetCurrentSitePlan(plan);
        const bool added = tool->AddNode(Node);
        // A tool the tree does not show keeps no plan that may go away meanwhile.
        if (!tool->isVisible())
            tool->Unbind();
        return added;
    }
    void CenterTools(QWidget* Window) override
    {
        const QScreen* screen = Window ? Window->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        TTool_SitePlan_Objects* tool = SitePlanTool(Window, true);
        QRect frame = tool->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        tool->move(frame.topLeft());
    }
};

TSitePlanTools& Tools()
{
    static TSitePlanTools tools;
    return tools;
}

} // namespace GraphicsSitePlansFrames_impl

void StartGraphicsSitePlansFrames()
{
    RegisterFrameClassName(FrameClassOf<TKFRM_SitePlan>());
    RegisterFrameClassName(FrameClassOf<TKFRM_SitePlanParams>());
    RegisterFrameClassName(FrameClassOf<TKFRM_SiteplanCalculationOptions>());
    RegisterFrameClassName(FrameClassOf<TKFRM_SiteplanScene>());
    RegisterFrameClassName(FrameClassOf<TKFRM_SiteplanScenes>());
    RegisterFrameClassName(FrameClassOf<TKFRM_SiteplanObjects>());
    RegisterFrameClassName(FrameClassOf<TKFRM_SitePlanSymbolType>());
    RegisterFrameClassName(FrameClassOf<TKFRM_SitePlanColorType>());
    RegisterFrameClassName(FrameClassOf<TKFRM_SitePlanSizeType>());
    RegisterFrameClassName(FrameClassOf<TKFRM_SitePlanSymbolParams>());
    RegisterFrameClassName(FrameClassOf<TKFRM_SitePlanBorders>());
    RegisterFrameClassName(FrameClassOf<TKFRM_SitePlanGrid>());
    RegisterFrameClassName(FrameClassOf<TKFRM_SitePlanGridText>());
    RegisterFrameClassName(FrameClassOf<TKFRM_SitePlanFrame>());
    RegisterFrameClassName(FrameClassOf<TKFRM_EGIS_MapLayoutExtent>());
    RegisterFrameClassName(FrameClassOf<TKFRM_EGIS_MapLegend>());
    RegisterFrameClassName(FrameClassOf<TKFRM_EGIS_MapScaleBar>());
    // A map frame inside a map layout shows its offsets through this descriptor.
    RegisterFrameKeyClass(TK_KolvexClass::Of<TKFrame_SitePlanFrameOffset>());
    InstallKolvexSectionTools(&GraphicsSitePlansFrames_impl::Tools());
}

void StopGraphicsSitePlansFrames()
{
    RemoveKolvexSectionTools(&GraphicsSitePlansFrames_impl::Tools());
}

void RegisterGraphicsSitePlansFramesStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_UserInterface, QStringLiteral("site plan frames"), &StartGraphicsSitePlansFrames,
                   &StopGraphicsSitePlansFrames);
}
