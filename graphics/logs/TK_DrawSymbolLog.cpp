// STORED FORMAT: the symbol log's parameters. A change needs a round-trip test.
#include "graphics/logs/TK_DrawSymbolLog.h"

#include "core/legacy/KL3_ColumnElements.h"
#include "core/messages/MessageText.h"
#include "graphics/primitives/TK_Line.h"

namespace TK_DrawSymbolLog_impl {
namespace {

constexpr quint16 kMsgProperties = 2494;
constexpr quint16 kMsgDataSource = 3141;
constexpr qint16 kDefaultGroupCode = 16;

} // namespace
} // namespace TK_DrawSymbolLog_impl

void TKClass_SymbolLogDataSource::InitProperties()
{
    using namespace TK_DrawSymbolLog_impl;
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropDataSource);
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropGroupCode))
        SetGroupCode(kDefaultGroupCode);
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropMFrameObjIndex))
        SetMFrameObjIndex(1);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseComponentData);
}

QString TKClass_SymbolLogDataSource::UserClassName() const
{
    return MessageText(TK_DrawSymbolLog_impl::kMsgDataSource);
}

void TKClass_SymbolLog::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_SymbolLogDataSource>(), ObjSymbolLogDataSource, 1);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjLineType, 2);
}

TKClass_SymbolLogDataSource* TKClass_SymbolLog::SymbolLogDataSource() const
{
    return GetObjectAs<TKClass_SymbolLogDataSource>(ObjSymbolLogDataSource);
}

TKClass_Line* TKClass_SymbolLog::LineType() const
{
    return GetObjectAs<TKClass_Line>(ObjLineType);
}

QString TKClass_SymbolLog::UserClassName() const
{
    return MessageText(TK_DrawSymbolLog_impl::kMsgProperties);
}

void TKClass_SymbolLog::CONV3TO5(const TKLPG_ESonderDP& V3Params)
{
    TKClass_SymbolLogDataSource* source = SymbolLogDataSource();
    source->SetDataSource(V3Params.ActTabAuto ? QString() : V3Params.ActTabDesc);
    source->SetGroupCode(V3Params.SpezCode);
    LineType()->SetColor(qint32(V3Params.DrawColor));
}
