/*
 * Stacks one sub-frame per quick setting of a graphic inside a panel. BuildQVSettingsFrames walks
 * the settings and hands each to AddSettingFrame, which looks up the frame class, places the frame
 * at Top and moves Top down. The property frame does this when it is bound and afterwards only
 * passes SetupEdits and refreshes on to the sub-frames, so binding has to come first.
 */
#include "graphics/window/frames/FRM_GraphicQVConfig.h"

#include "config/TK_PaperSizes.h"
#include "core/messages/MessageText.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_GraphicQVConfig.h"
#include "graphics/document/TK_QVConfigs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKolvexFrameHandler.h"

namespace FRM_GraphicQVConfig_impl {
namespace {

constexpr quint16 kMsgNoQuickSettings = 3576;
constexpr int kBevelHeight = 3;

// With a first frame 60 pixels high at Top 0, Top becomes 60; the next frame gets its bevel at 60
// and starts at 63. If that one is 40 high, Top and the panel height end at 103.
TK3PropertyFrame* AddSettingFrame(TK_Kolvex* Object, QWidget* Panel, TK3PropertyFrame* Host,
                                  TKolvexFrameHandler* Handler, qint32& Top, QList<TK3PropertyFrame*>& Frames,
                                  bool Separate)
{
    TKolvexFrameClasses* registry = FrameClassRegistry();
    const TK3PropertyFrameClass frameClass = registry ? registry->FindClass(Object, nullptr) : nullptr;
    // An object without a registered frame class is skipped before Top moves, so it leaves no gap.
    if (!frameClass)
        return nullptr;
    // Tests the frames built so far, not the position of the setting, so skipped settings cannot
    // put a bevel above the first frame.
    if (Separate && !Frames.isEmpty()) {
        auto* bevel = new TKolvexBevel(Panel);
        bevel->setObjectName(QStringLiteral("_BV%1").arg(Frames.size()));
        bevel->SetShape(TKolvexBevel::bsBottomLine);
        bevel->setGeometry(0, Top, Panel->width(), kBevelHeight);
        bevel->show();
        Top += kBevelHeight;
    }
    TK3PropertyFrame* frame =
        MakeSubPropertyFrameOf(frameClass, Panel, Host, QStringLiteral("SubFrame") + Object->ClassName(), 0, Top);
    if (!frame)
        return nullptr;
    // Bound before its height is read, since binding can resize a frame, as TKFRM_GraphicQVConfig
    // does below.
    frame->SetPropertyClassObject(Object, Handler);
    frame->resize(Panel->width(), frame->height());
    frame->show();
    Top += frame->height();
    Frames.append(frame);
    // QRect::bottom() is the last row inside the rectangle, hence the added 1.
    Panel->resize(Panel->width(), frame->geometry().bottom() + 1);
    return frame;
}

} // namespace
} // namespace FRM_GraphicQVConfig_impl

bool BuildQVSettingsFrames(TKClass_Graphic* Graphic, QWidget* Panel, TK3PropertyFrame* Host,
                           TKolvexFrameHandler* Handler, qint32& Top, QList<TK3PropertyFrame*>& Frames)
{
    using namespace FRM_GraphicQVConfig_impl;
    if (!Graphic || !Panel)
        return false;
    const TKClass_GraphicPage* page = Graphic->GetGraphicPage();
    if (TKClass_PageParams* params = page ? page->PageParams() : nullptr;
        params && params->AllowQuickConfig() && params->PaperSizes()) {
        // Set before the list is handed on, so the registry lookup and the frame already meet it.
        params->PaperSizes()->IsQVC = true;
        AddSettingFrame(params->PaperSizes(), Panel, Host, Handler, Top, Frames, false);
    }
    if (TKClass_QVConfigs* configs = Graphic->QView_Configs()) {
        for (qsizetype i = 0; i < configs->Count(); ++i)
            AddSettingFrame(configs->CollectionItemClass(i), Panel, Host, Handler, Top, Frames, true);
    }
    return Graphic->DisableMFrameObjektListWork();
}

TKFRM_GraphicQVConfig::TKFRM_GraphicQVConfig(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_GraphicQVConfig_impl;
    SetDesignSize(320, 40);
    LBQVHint = MakeFrameLabel(FramePanel(), "LBQVHint", MessageText(kMsgNoQuickSettings), 8, 8);
    LBQVHint->setWordWrap(true);
    LBQVHint->setGeometry(8, 8, 304, 28);
}

void TKFRM_GraphicQVConfig::FreeSubFrames()
{
    qDeleteAll(SubFrames);
    // qDeleteAll frees the frames but leaves their pointers in the list.
    SubFrames.clear();
    // The bevels are not in SubFrames and are found by type. The search returns a list of its own,
    // so deleting does not disturb the loop.
    for (QWidget* bevel : FramePanel()->findChildren<TKolvexBevel*>(Qt::FindDirectChildrenOnly))
        delete bevel;
}

void TKFRM_GraphicQVConfig::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The frames of the former object go first; otherwise the new ones would be appended to them.
    FreeSubFrames();
    TKClass_Graphic* graphic = nullptr;
    for (TK_Kolvex* parent = AProperty ? AProperty->ParentKolvex : nullptr; parent && !graphic;
         parent = parent->ParentKolvex)
        graphic = dynamic_cast<TKClass_Graphic*>(parent);
    qint32 top = 0;
    BuildQVSettingsFrames(graphic, FramePanel(), this, AParentFrameHandler, top, SubFrames);
    LBQVHint->setVisible(SubFrames.isEmpty());
    // Without sub-frames the frame keeps its size, which leaves room for the hint.
    if (!SubFrames.isEmpty())
        resize(width(), FramePanel()->height());
}

void TKFRM_GraphicQVConfig::SetupEdits()
{
    for (TK3PropertyFrame* frame : SubFrames)
        frame->SetupEdits();
}

void TKFRM_GraphicQVConfig::RefreshPropertyFrameData(qint32 Param)
{
    for (TK3PropertyFrame* frame : SubFrames)
        frame->RefreshPropertyFrameData(Param);
}
