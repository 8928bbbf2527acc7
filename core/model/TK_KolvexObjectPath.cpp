// STORED FORMAT: a change here needs a round-trip test.
#include "core/model/TK_KolvexObjectPath.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"

namespace TK_KolvexObjectPath_impl {
namespace {

constexpr quint16 kMsgInvalidClassName = 4697;
constexpr quint16 kMsgInvalidChildClass = 4698;
constexpr quint16 kMsgInvalidObjectIdentifier = 4699;
constexpr quint16 kMsgInvalidInsertObject = 4700;

QString message(quint16 id, const QVariantList& args)
{
    return FormatMessagePattern(MessageText(id), args);
}

// The id under which a class is registered: exactly this class, else a class of its name.
bool registeredIdOf(TK_KolvexClass cls, quint16& id)
{
    const TK_ClassRegistry* registry = KolvexClassRegistry();
    if (!registry || !cls)
        return false;
    if (registry->FindKolvexClassGUID(cls, id))
        return true;
    qsizetype index = 0;
    if (!registry->RegistryByName().Search(cls->ClassName(), index))
        return false;
    id = registry->RegistryByName().Entry(index)->KolvexClassGUID;
    return true;
}

} // namespace
} // namespace TK_KolvexObjectPath_impl

QString ObjectPathShortClassName(const QString& className)
{
    const qsizetype underscore = className.indexOf(u'_');
    return underscore < 0 ? QString() : className.mid(underscore + 1);
}

bool FindObjectPathClassID(const QString& kolvexClassName, quint16& id)
{
    const TK_ClassRegistry* registry = KolvexClassRegistry();
    if (!registry)
        return false;
    qsizetype index = 0;
    if (!registry->RegistryByName().Search(QStringLiteral("TKClass_") + kolvexClassName, index))
        return false;
    id = registry->RegistryByName().Entry(index)->KolvexClassGUID;
    return true;
}

// ---------------------------------------------------------------------------------------------
// TKClass_KolvexObjectPathItem

void TKClass_KolvexObjectPathItem::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropKolvexClassName);
    InitProperty(ClassOf<TK_PropertyString>(), PropKolvexObjectIdentifier);
    InitProperty(ClassOf<TK_PropertyByte>(), PropCaseSensitiveIdentifier);
    InitVariantKolvexClass(ObjPathItemOptions);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropPathItemState))
        SetPVByte(PropPathItemState, cpts_Unknown);
    InitProperty(ClassOf<TK_PropertyString>(), PropPathItemStateMessage);
}

void TKClass_KolvexObjectPathItem::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    FKolvexClassInstance.reset();
}

void TKClass_KolvexObjectPathItem::FreeRuntimeFields()
{
    FKolvexClassInstance.reset();
    TK_Kolvex::FreeRuntimeFields();
}

void TKClass_KolvexObjectPathItem::SetState(TKolvexObjectPathItemState state, const QString& stateMessage)
{
    SetPVByte(PropPathItemState, state);
    SetPVString(PropPathItemStateMessage, stateMessage);
}

void TKClass_KolvexObjectPathItem::SetStateInvalidObjectIdentifier()
{
    using namespace TK_KolvexObjectPath_impl;
    SetState(cpts_InvalidObjectIdentifier, message(kMsgInvalidObjectIdentifier, {KolvexObjectIdentifier()}));
}

void TKClass_KolvexObjectPathItem::SetStateInvalidClassName()
{
    using namespace TK_KolvexObjectPath_impl;
    SetState(cpts_InvalidClassName, message(kMsgInvalidClassName, {KolvexClassName()}));
}

void TKClass_KolvexObjectPathItem::SetStateInvalidChildClassName(const QString& parentClassName)
{
    using namespace TK_KolvexObjectPath_impl;
    SetState(cpts_InvalidClassName,
             message(kMsgInvalidChildClass, {KolvexClassName(), ObjectPathShortClassName(parentClassName)}));
}

void TKClass_KolvexObjectPathItem::SetStateInvalidInsertObject(const QString& parentClassName)
{
    using namespace TK_KolvexObjectPath_impl;
    SetState(cpts_InvalidInsertObject,
             message(kMsgInvalidInsertObject, {KolvexClassName(), ObjectPathShortClassName(parentClassName)}));
}

// ---------------------------------------------------------------------------------------------
// TKClass_KolvexObjectPathItems, TKClass_KolvexObjectPath

void TKClass_KolvexObjectPathItems::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_KolvexObjectPathItem>();
}

void TKClass_KolvexObjectPathItems::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KolvexObjectPathItem>());
}

void TKClass_KolvexObjectPath::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_KolvexObjectPathItems>(), ObjPathItems);
}

qsizetype TKClass_KolvexObjectPath::PathItemCount() const
{
    const TKClass_KolvexObjectPathItems* items = PathItems();
    return items ? items->Count() : 0;
}

TKClass_KolvexObjectPathItem* TKClass_KolvexObjectPath::PathItem(qsizetype index) const
{
    const TKClass_KolvexObjectPathItems* items = PathItems();
    return items ? items->PathItem(index) : nullptr;
}

TKClass_KolvexObjectPathItem* TKClass_KolvexObjectPath::AddPathItem(const QString& kolvexClassName,
                                                                    const QString& kolvexObjectIdentifier,
                                                                    bool caseSensitiveIdentifier)
{
    auto* item = static_cast<TKClass_KolvexObjectPathItem*>(
        PathItems()->AddClassToCollection(TK_KolvexClass::Of<TKClass_KolvexObjectPathItem>()));
    item->SetKolvexClassName(kolvexClassName);
    item->SetKolvexObjectIdentifier(kolvexObjectIdentifier);
    item->SetCaseSensitiveIdentifier(caseSensitiveIdentifier);
    return item;
}

TKClass_KolvexObjectPathItem* TKClass_KolvexObjectPath::AddPathItem(const QString& kolvexClassName)
{
    return AddPathItem(kolvexClassName, QString(), false);
}

bool TKClass_KolvexObjectPath::HasStateMessage(QString& stateMessage) const
{
    stateMessage.clear();
    for (qsizetype i = 0; i < PathItemCount(); ++i) {
        const TKClass_KolvexObjectPathItem* item = PathItem(i);
        if (item && !item->PathItemStateMessage().isEmpty()) {
            stateMessage = item->PathItemStateMessage();
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// The root class's part

TK_Kolvex* TK_Kolvex::ObjectPathResolve(TKClass_KolvexObjectPath* path, qsizetype itemIndex)
{
    if (!path)
        return nullptr;
    TK_Kolvex* current = this;
    for (qsizetype i = itemIndex;; ++i) {
        TKClass_KolvexObjectPathItem* item = path->PathItem(i);
        if (!item)
            return nullptr;
        quint16 classId = 0;
        if (!FindObjectPathClassID(item->KolvexClassName(), classId)) {
            item->SetStateInvalidClassName();
            return nullptr;
        }
        TK_Kolvex* child = nullptr;
        try {
            child = current->ObjectPathFindItem(classId, item);
        } catch (const std::exception& e) {
            item->SetState(cpts_Exception, GetErrorText(e, true));
            return nullptr;
        }
        if (!child)
            return nullptr;
        if (i + 1 >= path->PathItemCount())
            return child->ObjectPathLastItem(item);
        current = child;
    }
}

TK_Kolvex* TK_Kolvex::ObjectPathFindItem(quint16 kolvexClassGUID, TKClass_KolvexObjectPathItem* pathItem)
{
    using namespace TK_KolvexObjectPath_impl;
    if (!pathItem)
        return nullptr;
    if (const TK_KolvexClass itemClass = CollectionClassType()) {
        quint16 itemClassId = 0;
        if (!registeredIdOf(itemClass, itemClassId) || itemClassId != kolvexClassGUID) {
            pathItem->SetStateInvalidChildClassName(ClassName());
            return nullptr;
        }
        const QString identifier = pathItem->KolvexObjectIdentifier();
        if (!identifier.isEmpty()) {
            const Qt::CaseSensitivity sensitivity =
                pathItem->CaseSensitiveIdentifier() ? Qt::CaseSensitive : Qt::CaseInsensitive;
            for (TK_Object* child : std::as_const(FItems)) {
                auto* item = ObjectAs<TK_Kolvex>(child);
                if (item && QString::compare(item->ObjectPathCollectionItemIdentifier(), identifier, sensitivity) == 0) {
                    pathItem->SetState(cpts_Successful, QString());
                    return item;
                }
            }
        }
        pathItem->SetStateInvalidObjectIdentifier();
        return nullptr;
    }
    if (const TK_KolvexClass cls = GetKolvexClass(kolvexClassGUID)) {
        if (TK_Kolvex* child = CollectionClassItemByClassType(cls)) {
            pathItem->SetState(cpts_Successful, QString());
            return child;
        }
    }
    pathItem->SetStateInvalidChildClassName(ClassName());
    return nullptr;
}

void TK_Kolvex::ObjectPathInsertObject(quint16, TKClass_KolvexObjectPathItem* pathItem, const QVariant&)
{
    if (pathItem)
        pathItem->SetStateInvalidInsertObject(ClassName());
}

void TK_Kolvex::ObjectPathReduceData() {}
