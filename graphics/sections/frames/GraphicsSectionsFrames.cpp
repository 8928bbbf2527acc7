#include "graphics/sections/frames/GraphicsSectionsFrames.h"

#include "graphics/sections/frames/DLG_GRF_ImportGOK.h"

#include "config/KolvexStartupSteps.h"
#include "graphics/depthscale/frames/GraphicsDepthScaleFrames.h"
#include "graphics/sections/TK_Section.h"
#include "graphics/sections/TK_SectionLink.h"
#include "graphics/sections/TK_SectionObjects.h"
#include "graphics/sections/TK_SectionScene.h"
#include "graphics/sections/frames/TKFRM_Section.h"
#include "graphics/sections/frames/TKFRM_SectionElevationOptions.h"
#include "graphics/sections/frames/TKFRM_SectionObjectInfoOptions.h"
#include "graphics/sections/frames/TKFRM_SectionObjects.h"
#include "graphics/sections/frames/TKFRM_SectionParams.h"
#include "graphics/sections/frames/TKFRM_SectionPoints.h"
#include "graphics/sections/frames/TKFRM_SectionScene.h"
#include "graphics/sections/frames/TKFRM_SectionSceneObjectInfo.h"
#include "graphics/sections/frames/TKFRM_SectionSceneObjects.h"
#include "graphics/sections/frames/TKFRM_SectionScenes.h"
#include "graphics/sections/frames/TDlg_CrossSection_ObjectLinkType.h"
#include "graphics/sections/frames/TTool_CrossSection_Line.h"
#include "graphics/sections/frames/TTool_CrossSection_Objects.h"
#include "graphics/window/frames/KolvexSectionTools.h"
#include "ui/forms/KolvexBaseForms.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

#include <QtCore/QString>

namespace GraphicsSectionsFrames_impl {

// The two tools of a graphics window are its children, found by name.
template <class T>
T* ToolOf(QWidget* Window, const QString& Name, bool Create)
{
    if (!Window)
        return nullptr;
    if (T* tool = Window->findChild<T*>(Name, Qt::FindDirectChildrenOnly))
        return tool;
    return Create ? TKolvexSubForm::Create<T>(Window) : nullptr;
}

TTool_CrossSection_Objects* ObjectsTool(QWidget* Window, bool Create)
{
    return ToolOf<TTool_CrossSection_Objects>(Window, QStringLiteral("Tool_CrossSectionObjects"), Create);
}

TTool_CrossSection_Line* LineTool(QWidget* Window, bool Create)
{
    return ToolOf<TTool_CrossSection_Line>(Window, QStringLiteral("Tool_CrossSectionLine"), Create);
}

// A shown tool's section is the one the tree shows, so its view can be stored; a hidden tool
// only lets go of its section.
void Hide(TTool_CrossSection* Tool)
{
    if (!Tool)
        return;
    if (Tool->isVisible())
        Tool->HideTool();
    else
        Tool->Unbind();
}

void ShowBound(TTool_CrossSection* Tool, TKClass_Section* Section)
{
    if (Tool->CurrentSection() != Section)
        Tool->SetCurrentSection(Section);
    Tool->show();
    Tool->raise();
}

class TCrossSectionTools : public IKolvexSectionTools {
public:
    void FollowSelection(QWidget* Window, TK_Kolvex* Selected) override
    {
        TKClass_Section* section = Selected ? SectionOfTreeObject(Selected->ParentKolvex) : nullptr;
        if (section && ObjectAs<TKClass_SectionObjects>(Selected)) {
            Hide(LineTool(Window, false));
            ShowBound(ObjectsTool(Window, true), section);
        } else if (section && ObjectAs<TKClass_SectionPoints>(Selected)) {
            Hide(ObjectsTool(Window, false));
            ShowBound(LineTool(Window, true), section);
        } else {
            HideTools(Window);
        }
    }
    void HideTools(QWidget* Window) override
    {
        Hide(ObjectsTool(Window, false));
        Hide(LineTool(Window, false));
    }
    bool AddNode(QWidget* Window, qint32 Kind, TK_Kolvex* Master, TK_Kolvex* Node) override
    {
        auto* section = ObjectAs<TKClass_Section>(Master);
        if (Kind != 0 || !section)
            return false;
        TTool_CrossSection_Objects* tool = ObjectsTool(Window, true);
        if (tool->CurrentSection() != section)
            tool->SetCurrentSection(section);
        const bool added = tool->AddNode(Node);
        // A tool the tree does not show keeps no section that may go away meanwhile.
        if (!tool->isVisible())
            tool->Unbind();
        return added;
    }
    void CenterTools(QWidget* Window) override
    {
        const QScreen* screen = Window ? Window->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        const QRect area = screen->availableGeometry();
        for (TTool_CrossSection* tool :
             std::initializer_list<TTool_CrossSection*>{ObjectsTool(Window, true), LineTool(Window, true)}) {
            QRect frame = tool->frameGeometry();
            frame.moveCenter(area.center());
            tool->move(frame.topLeft());
        }
    }
    bool ImportLayerBoundaries(TKClass_Graphic& Graphic, const QPoint& ScreenPos, bool& Imported) override
    {
        Imported = ::ImportLayerBoundaries(&Graphic, ScreenPos);
        return true;
    }
};

TCrossSectionTools& Tools()
{
    static TCrossSectionTools tools;
    return tools;
}

// A depth scale in a scene of a section takes that section's elevations.
bool SectionHeights(const TK_Kolvex* Object, double& MinNN, double& MaxNN)
{
    if (!Object || !Object->GetParentClass(ClassOf<TKClass_SectionScene>()))
        return false;
    const auto* section = ObjectAs<TKClass_Section>(Object->GetParentClass(ClassOf<TKClass_Section>()));
    if (!section)
        return false;
    MinNN = section->MinNN;
    MaxNN = section->MaxNN;
    return true;
}

} // namespace GraphicsSectionsFrames_impl

void RegisterGraphicsSectionsDialogs()
{
    RegisterKolvexDialog(kdlg_SectionObjectLinkType, &ShowCrossSectionObjectLinkType);
    InstallKolvexSectionTools(&GraphicsSectionsFrames_impl::Tools());
}

void UnregisterGraphicsSectionsDialogs()
{
    RemoveKolvexSectionTools(&GraphicsSectionsFrames_impl::Tools());
    RegisterKolvexDialog(kdlg_SectionObjectLinkType, {});
}

void StartGraphicsSectionsFrames()
{
    RegisterFrameKeyClass(ClassOf<TKFrame_SectionSceneObjectInfo>());
    RegisterFrameClassName(FrameClassOf<TKFRM_Section>());
    RegisterFrameClassName(FrameClassOf<TKFRM_SectionParams>());
    RegisterFrameClassName(FrameClassOf<TKFRM_SectionElevationOptions>());
    RegisterFrameClassName(FrameClassOf<TKFRM_SectionObjects>());
    RegisterFrameClassName(FrameClassOf<TKFRM_SectionPoints>());
    RegisterFrameClassName(FrameClassOf<TKFRM_SectionScenes>());
    RegisterFrameClassName(FrameClassOf<TKFRM_SectionScene>());
    RegisterFrameClassName(FrameClassOf<TKFRM_SectionSceneObjects>());
    RegisterFrameClassName(FrameClassOf<TKFRM_SectionSceneObjectInfo>());
    RegisterFrameClassName(FrameClassOf<TKFRM_SectionObjectInfoOptions>());
    InstallDepthScaleSectionHeights(&GraphicsSectionsFrames_impl::SectionHeights);
}

void StopGraphicsSectionsFrames()
{
    InstallDepthScaleSectionHeights(nullptr);
}

void RegisterGraphicsSectionsFramesStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_UserInterface, QStringLiteral("cross-section frames"), &StartGraphicsSectionsFrames,
                   &StopGraphicsSectionsFrames);
    Steps.Register(kstp_UserInterface, QStringLiteral("cross-section dialogs"), &RegisterGraphicsSectionsDialogs,
                   &UnregisterGraphicsSectionsDialogs);
}
