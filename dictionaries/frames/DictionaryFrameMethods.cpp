#include "dictionaries/frames/DictionaryFrameMethods.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "dictionaries/TK_DictionaryRegistrationItem.h"
#include "dictionaries/frames/Func_ExportDictionary.h"
#include "dictionaries/frames/Meth_DBDictionaryParams.h"
#include "dictionaries/frames/Meth_Dictionary_Delete.h"
#include "ui/forms/KolvexMethodHandler.h"

#include <QtCore/QStringList>

TKClass_DictionaryRegistrationItem* DictionaryNodeEntry(TK_Kolvex* node)
{
    return ObjectAs<TKClass_DictionaryRegistrationItem>(node);
}

bool DictionarySystemEditMode()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSystem* system = config ? config->GetConfigSystem() : nullptr;
    return system && system->SystemEdit();
}

namespace {

bool IsPlainNamePart(QStringView part)
{
    if (part.isEmpty())
        return false;
    for (qsizetype i = 0; i < part.size(); ++i) {
        const QChar c = part[i];
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
        const bool digit = c >= u'0' && c <= u'9';
        if (!letter && !(digit && i > 0))
            return false;
    }
    return true;
}

}   // namespace

bool IsPlainDatabaseIdentifier(const QString& name)
{
    const QStringList parts = name.split(u'.');
    if (parts.size() > 2)
        return false;
    for (const QString& part : parts) {
        if (!IsPlainNamePart(part))
            return false;
    }
    return true;
}

void RegisterDictionaryFrameMethods(TKolvexMethodHandler& handler)
{
    handler.RegisterMethod(CWT_ExportDic, {MethodClassOf<TFunc_ExportDictionary>(), CWS_Function, MPS_None});
    handler.RegisterMethod(CWT_ExtDicProp, {MethodClassOf<TExtDicProp>(), CWS_Modal, MPS_PosOnly});
    handler.RegisterMethod(CWT_DeleteDictionary, {MethodClassOf<TMeth_Dictionary_Delete>(), CWS_Modal, MPS_PosOnly});
}
