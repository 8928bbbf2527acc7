// STORED FORMAT: the configuration of an object query. A change needs a round-trip test.
#include "queries/object/TK_KQConfig.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexStringList.h"

namespace TK_KQConfig_impl {
namespace {

// The list acts as a filter only once it has an entry. With entries 5 and 9, method 5 stays
// visible while 7 and -1 are hidden. A null list counts as an empty one and hides nothing, not
// even a negative id.
bool hiddenBy(const TKClass_IDList* List, qint32 MethodID)
{
    // The sign test must come before the cast, since quint32(-1) would be looked up as 4294967295.
    return List && List->Count() > 0 && (MethodID < 0 || !List->HasID(quint32(MethodID)));
}

} // namespace
} // namespace TK_KQConfig_impl

// ---- TKClass_KQConfigSysExecute ----

void TKClass_KQConfigSysExecute::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The default is assigned only when InitProperty returns true, so calling the setter
    // unconditionally would overwrite a value that is already there.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropParentNodeType))
        SetParentNodeType(kqqn_Database);
    InitKolvexClass(ClassOf<TKClass_StringList>(), ObjNodeConditions);
    InitProperty(ClassOf<TK_PropertyByte>(), PropOnlyIfResultsExists);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropOrderID);
}

void TKClass_KQConfigSysExecute::InitHelpClassID()
{
    FHelpClassID = 7806;
}

TKClass_StringList* TKClass_KQConfigSysExecute::NodeConditions() const
{
    return GetObjectAs<TKClass_StringList>(ObjNodeConditions);
}

QString TKClass_KQConfigSysExecute::UserClassName() const
{
    return MessageText(3488);
}

// ---- TKClass_KQConfigKOM ----

void TKClass_KQConfigKOM::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropAllowOpenChildNodes))
        SetAllowOpenChildNodes(true);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDetailsForChildsNodes))
        SetDetailsForChildsNodes(true);
    // Both lists share a class but sit under separate property ids, so filtering the commands of
    // the query node leaves those of its hits untouched.
    InitKolvexClass(ClassOf<TKClass_IDList>(), ObjMethodListQuery);
    InitKolvexClass(ClassOf<TKClass_IDList>(), ObjMethodListResultObjects);
}

void TKClass_KQConfigKOM::InitHelpClassID()
{
    FHelpClassID = 7808;
}

TKClass_IDList* TKClass_KQConfigKOM::MethodListQuery() const
{
    return GetObjectAs<TKClass_IDList>(ObjMethodListQuery);
}

TKClass_IDList* TKClass_KQConfigKOM::MethodListResultObjects() const
{
    return GetObjectAs<TKClass_IDList>(ObjMethodListResultObjects);
}

bool TKClass_KQConfigKOM::IsHiddenQueryMethod(qint32 MethodID) const
{
    return TK_KQConfig_impl::hiddenBy(MethodListQuery(), MethodID);
}

bool TKClass_KQConfigKOM::IsHiddenResultObjectsMethod(qint32 MethodID) const
{
    return TK_KQConfig_impl::hiddenBy(MethodListResultObjects(), MethodID);
}

QString TKClass_KQConfigKOM::UserClassName() const
{
    return MessageText(5814);
}

// ---- TKClass_KQConfig ----

void TKClass_KQConfig::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_StringList>(), ObjQueryConditions);
    InitKolvexClass(ClassOf<TKClass_KQConfigSysExecute>(), ObjConfigSysExecute);
    InitKolvexClass(ClassOf<TKClass_KQConfigKOM>(), ObjConfigKOM);
}

void TKClass_KQConfig::InitHelpClassID()
{
    FHelpClassID = 7802;
}

TKClass_StringList* TKClass_KQConfig::QueryConditions() const
{
    return GetObjectAs<TKClass_StringList>(ObjQueryConditions);
}

TKClass_KQConfigSysExecute* TKClass_KQConfig::ConfigSysExecute() const
{
    return GetObjectAs<TKClass_KQConfigSysExecute>(ObjConfigSysExecute);
}

TKClass_KQConfigKOM* TKClass_KQConfig::ConfigKOM() const
{
    return GetObjectAs<TKClass_KQConfigKOM>(ObjConfigKOM);
}

QString TKClass_KQConfig::UserClassName() const
{
    return MessageText(3477);
}

void TKClass_KQConfig::TreeViewUI_CreateChildNodes()
{
    // The kind of query is read from the enclosing object query on each call. When there is no
    // such parent, the pointer is null and only the display options become a child node.
    const IKolvexObjectQuery* query = ObjectQueryOf(GetParentClass(KQQueryClassID));
    // The display conditions are added before the display options, which fixes the order of the
    // two nodes in the tree.
    if (query && query->GetQueryType() == kqkqt_SysExecute)
        TreeViewUI_AddChildClass(ConfigSysExecute());
    TreeViewUI_AddChildClass(ConfigKOM());
}
