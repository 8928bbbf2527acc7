// STORED FORMAT: portal links. A change needs a round-trip test.
#include "config/TK_FavouredURL.h"

#include "config/TK_KolvexUsers.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexTree.h"

namespace TK_FavouredURL_impl {
namespace {

constexpr qint32 kHelpTopic = 7818;

// The macros the object manager fills in, with the message of their caption.
struct TFixedMacro {
    quint16 Caption;
    quint16 CaptionSuffix;   // 0: none; else a blank and this message follow the caption
    const char* Macro;
};

constexpr TFixedMacro kFixedMacros[] = {
    {5899, 0, "%INVID"},             {5899, 2527, "%LOCREGINVID"},
    {2126, 0, "%PRJ_ID"},            {3849, 0, "%XCOORD"},
    {3850, 0, "%YCOORD"},            {2521, 0, "%SHORTNAME"},
    {1927, 0, "%WebPortalObjects"},  {3035, 2503, "%WebPortalPassword"},
};

} // namespace
} // namespace TK_FavouredURL_impl

// ---- TKClass_FavouredURL ----

void TKClass_FavouredURL::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropURLMacro);
    InitKolvexClass(ClassOf<TKClass_StringResourceEntry>(), ObjWebPortalMethodName);
}

void TKClass_FavouredURL::InitHelpClassID()
{
    FHelpClassID = TK_FavouredURL_impl::kHelpTopic;
}

TKClass_StringResourceEntry* TKClass_FavouredURL::WebPortalMethodName() const
{
    return GetObjectAs<TKClass_StringResourceEntry>(ObjWebPortalMethodName);
}

TK_Kolvex* TKClass_FavouredURL::GetWebPortalMethodName() const
{
    return WebPortalMethodName();
}

bool TKClass_FavouredURL::BuildParameterTree(TK_Kolvex*, qint32, TKClass_KolvexTree* tree, QString& infoHint)
{
    using namespace TK_FavouredURL_impl;
    infoHint.clear();
    if (!tree)
        return true;
    TKClass_KolvexTreeNode* root =
        tree->AddNameDescriptorNode(nullptr, MessageText(3308), QStringLiteral("CALCPARS"), -1, nullptr);
    for (const TFixedMacro& macro : kFixedMacros) {
        QString caption = MessageText(macro.Caption);
        if (macro.CaptionSuffix != 0)
            caption += u' ' + MessageText(macro.CaptionSuffix);
        tree->AddNameDescriptorNode(root, caption, QString::fromLatin1(macro.Macro), -1, nullptr);
    }
    TStringList names;
    names.SetSorted(true);
    names.SetDuplicates(TStringList::dupIgnore);
    if (const TKClass_KolvexUsersConfig* config = KolvexUsersConfig())
        config->KolvexUsers()->AddGISParamNames(names);
    for (qsizetype i = 0; i < names.Count(); ++i)
        tree->AddNameDescriptorNode(root, names.Strings(i), u'%' + names.Strings(i), -1, nullptr);
    return true;
}

QString TKClass_FavouredURL::UserClassName() const
{
    return TextOrMessage(URLMacro(), 3469);
}

// ---- TKClass_FavouredURLs ----

void TKClass_FavouredURLs::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_FavouredURL>());
}

void TKClass_FavouredURLs::InitHelpClassID()
{
    FHelpClassID = TK_FavouredURL_impl::kHelpTopic;
}

TKClass_FavouredURL* TKClass_FavouredURLs::URL(qsizetype index) const
{
    return ObjectAs<TKClass_FavouredURL>(CollectionItemClass(index));
}

TKClass_FavouredURL* TKClass_FavouredURLs::AddURL()
{
    return ObjectAs<TKClass_FavouredURL>(AddClassToCollection(ClassOf<TKClass_FavouredURL>()));
}

QString TKClass_FavouredURLs::UserClassName() const
{
    if (ObjectAs<TKClass_FavouredQueryURLs>(ParentKolvex)) {
        if (Ident == TKClass_FavouredQueryURLs::ObjQueryURLs)
            return MessageText(1062);
        if (Ident == TKClass_FavouredQueryURLs::ObjResultURLs)
            return MessageText(1091);
    }
    return MessageText(5818);
}

void TKClass_FavouredURLs::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_FavouredURL>();
    options.CollectionFrameOption = tcfb_allbuttons;
    options.HintRes = 3256;
}

// ---- TKClass_FavouredQueryURLs ----

void TKClass_FavouredQueryURLs::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_FavouredURLs>(), ObjQueryURLs, 1);
    InitKolvexClass(ClassOf<TKClass_FavouredURLs>(), ObjResultURLs, 2);
}

TKClass_FavouredURLs* TKClass_FavouredQueryURLs::QueryURLs() const
{
    return GetObjectAs<TKClass_FavouredURLs>(ObjQueryURLs);
}

TKClass_FavouredURLs* TKClass_FavouredQueryURLs::ResultURLs() const
{
    return GetObjectAs<TKClass_FavouredURLs>(ObjResultURLs);
}

QString TKClass_FavouredQueryURLs::UserClassName() const
{
    return MessageText(5818);
}
