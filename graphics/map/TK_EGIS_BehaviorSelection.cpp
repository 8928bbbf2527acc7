// STORED FORMAT: the selection behaviour of a map view. A change needs a round-trip test.
#include "graphics/map/TK_EGIS_BehaviorSelection.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "graphics/primitives/KolvexDXFExportOptions.h"

namespace TK_EGIS_BehaviorSelection_impl {
namespace {

constexpr quint16 kTargetModeMessages[] = {4998, 4997, 4872};

} // namespace
} // namespace TK_EGIS_BehaviorSelection_impl

void TKClass_EGIS_BehaviorSelection::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropInsertMode);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropTargetMode))
        SetTargetMode(tm_AllLayers);
    InitProperty(ClassOf<TK_PropertyByte>(), PropGeometry);
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropColor))
        SetColor(qint32(DXFExportOptions().FixedSelectionColor()));
    InitProperty(ClassOf<TK_PropertyByte>(), PropShowOnlySelectionOutline);
}

void TKClass_EGIS_BehaviorSelection::InitHelpClassID()
{
    FHelpClassID = 7484;
}

TTargetModeEnum TKClass_EGIS_BehaviorSelection::TargetMode() const
{
    const quint8 value = GetPVByte(PropTargetMode);
    return value <= tm_TopMost ? TTargetModeEnum(value) : tm_AllLayers;
}

void TKClass_EGIS_BehaviorSelection::FillSelectionTargets(TStringList& AList)
{
    AList.Clear();
    for (quint16 message : TK_EGIS_BehaviorSelection_impl::kTargetModeMessages)
        AList.Add(MessageText(message));
}

TTargetModeEnum TKClass_EGIS_BehaviorSelection::GetTargetModeEnumByName(const QString& AName)
{
    const auto& messages = TK_EGIS_BehaviorSelection_impl::kTargetModeMessages;
    for (quint8 i = 0; i < std::size(messages); ++i) {
        if (MessageText(messages[i]).compare(AName, Qt::CaseInsensitive) == 0)
            return TTargetModeEnum(i);
    }
    return tm_AllLayers;
}

qint32 TKClass_EGIS_BehaviorSelection::GetCurrentTargetModeIndex() const
{
    const quint8 value = GetPVByte(PropTargetMode);
    return value <= tm_TopMost ? value : -1;
}

QString TKClass_EGIS_BehaviorSelection::UserClassName() const
{
    return MessageText(5077);
}
