#include "dictionaries/frames/DictionaryFrameMethods.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "dictionaries/TK_DictionaryRegistrationItem.h"
#include "dictionaries/frames/Func_ExportDictionary.h"
#include "dictionaries/frames/ImportPatterns.h"
#include "dictionaries/frames/MethEditSignAndSymb.h"
#include "dictionaries/frames/Meth_ExportCGMSymbols.h"
#include "dictionaries/frames/Meth_DBDictionaryParams.h"
#include "dictionaries/frames/Meth_Dictionary_Delete.h"
#include "dictionaries/frames/Meth_ExportAllDictionaries.h"
#include "dictionaries/frames/SEP3DictDlg.h"
#include "dictionaries/frames/meth_editdict.h"
#include "ui/forms/KolvexMethodRegistration.h"

#include <QtCore/QDir>
#include <QtCore/QStringList>

TKClass_DictionaryRegistrationItem* DictionaryNodeEntry(TK_Kolvex* node)
{
    if (const auto* treeNode = dynamic_cast<const IKolvexDictionaryTreeNode*>(node))
        return treeNode->DictionaryRegistrationEntry();
    return ObjectAs<TKClass_DictionaryRegistrationItem>(node);
}

bool IsDictionaryListNode(TK_Kolvex* node)
{
    const auto* treeNode = dynamic_cast<const IKolvexDictionaryTreeNode*>(node);
    return treeNode && treeNode->IsDictionaryListNode();
}

bool DictionarySystemEditMode()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSystem* system = config ? config->GetConfigSystem() : nullptr;
    return system && system->SystemEdit();
}

QString DictionaryFileInFolder(const QString& folder, const QString& descriptor)
{
    if (folder.isEmpty() || !IsPlainDictionaryDescriptor(descriptor))
        return {};
    const QString wanted = descriptor + QStringLiteral(".KSD");
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    }
    return {};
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
    handler.RegisterMethod(CWT_EditDic, {MethodClassOf<TEditDict>(), CWS_NoModal, MPS_All});
    handler.RegisterMethod(CWT_ExportDic, {MethodClassOf<TFunc_ExportDictionary>(), CWS_Function, MPS_None});
    handler.RegisterMethod(CWT_ExportAllDictionaries,
                           {MethodClassOf<TMeth_ExportAllDictionaries>(), CWS_Modal, MPS_PosOnly});
    handler.RegisterMethod(CWT_ExtDicProp, {MethodClassOf<TExtDicProp>(), CWS_Modal, MPS_PosOnly});
    handler.RegisterMethod(CWT_DeleteDictionary, {MethodClassOf<TMeth_Dictionary_Delete>(), CWS_Modal, MPS_PosOnly});
    handler.RegisterMethod(CWT_EditSgn, {MethodClassOf<TMethEditSignAndSymb>(), CWS_NoModal, MPS_All});
    handler.RegisterMethod(CWT_ImportSig, {MethodClassOf<TImportPatterns>(), CWS_Modal, MPS_PosOnly});
    handler.RegisterMethod(CWT_ExportCGMSymbols, {MethodClassOf<TMeth_ExportCGMSymbols>(), CWS_Modal, MPS_PosOnly});
    handler.RegisterMethod(CWT_SEP3Dict, {MethodClassOf<TSEP3DictDlg>(), CWS_Modal, MPS_PosOnly});
}
