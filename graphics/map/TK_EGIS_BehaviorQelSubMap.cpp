// STORED FORMAT: the object-map behaviour. A change needs a round-trip test.
#include "graphics/map/TK_EGIS_BehaviorQelSubMap.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "core/messages/MessageText.h"

#include <QtCore/QFileInfo>

bool EGISNetworkMulpa()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSpecialFunctions* special = config ? config->ConfigSpecialFunctions() : nullptr;
    return special && special->NetworkMulpa();
}

void TKClass_EGIS_BehaviorQelSubMap::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropSourceFolder);
    InitProperty(ClassOf<TK_PropertyString>(), PropMappingShape);
    InitProperty(ClassOf<TK_PropertyString>(), PropMappingField);
}

bool TKClass_EGIS_BehaviorQelSubMap::ClassIsValid(TTK_ValidInfo& ValidInfo)
{
    if (!TK_Kolvex::ClassIsValid(ValidInfo))
        return false;
    if (!EGISNetworkMulpa())
        return true;
    const auto invalid = [&](quint16 Message, const QVariantList& Args) {
        ValidInfo.IsValid = false;
        ValidInfo.InvalidClass = this;
        ValidInfo.ErrorNumber = Message;
        ValidInfo.ErrorMessage = Args.isEmpty() ? MessageText(Message) : FormatMessagePattern(MessageText(Message), Args);
        return false;
    };
    if (SourceFolder().isEmpty() || !QFileInfo(SourceFolder()).isDir())
        return invalid(8212, {SourceFolder()});
    if (MappingShape().isEmpty() || !QFileInfo(MappingShape()).isFile())
        return invalid(3692, {MappingShape()});
    if (MappingField().isEmpty())
        return invalid(8213, {});
    return true;
}

QString TKClass_EGIS_BehaviorQelSubMap::UserClassName() const
{
    return MessageText(8211);
}
