// What the borehole log answers the graphics editor and the property editor: its display name
// and the column width change that keeps the column in place.
#include "graphics/logs/TK_DrawLog.h"

#include "core/messages/KolvexMessages.h"
#include "graphics/document/KolvexGraphicGroupData.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/logs/TK_Log.h"

namespace TK_DrawLog_Editor_impl {
namespace {

constexpr quint16 kMsgLogBoreholeTable = 1081;
constexpr quint16 kMsgLogBoreholeLog = 1064;
constexpr quint16 kMsgLogMaster = 1082;

} // namespace
} // namespace TK_DrawLog_Editor_impl

using namespace TK_DrawLog_Editor_impl;

QString TKClass_DrawLog::GetObjName()
{
    QString name = GetResMessage(IsColumnForm() ? kMsgLogBoreholeLog : kMsgLogBoreholeTable);
    if (IsMaster)
        name += u' ' + GetResMessage(kMsgLogMaster);
    if (GetLoadedFrameObject())
        name += u" [" + FinalDataSource() + u']';
    return name;
}

bool TKClass_DrawLog::SetNewBSWide()
{
    const TKClass_Log* log = LogParams();
    TKClass_GraphicBasic* basic = Basic();
    if (!log || !log->LogLayers() || !basic)
        return false;
    const qint32 width = log->LogLayers()->LogWidth();
    if (width == TRCBSWide)
        return false;
    const qint32 d = width - TRCBSWide;
    AddRectToUpdOld(ScreenRefreshRectangle);
    basic->SetXPos(basic->XPos() - d);
    basic->SetXWide(basic->XWide() + d);
    basic->SetBasePX(basic->BasePX() + d - d / 2);
    InnerRight = basic->BasePX() + width;
    TRCBSWide = width;
    CalculateScreenRefreshRectangle();
    AddRectToUpdNew(ScreenRefreshRectangle);
    if (TKClass_GraphicGroup* group = INFO_GetGraphicGroup(); group && group != static_cast<TK_Kolvex*>(this))
        group->ParentUpdate(this, KLPU_Move);
    return true;
}
