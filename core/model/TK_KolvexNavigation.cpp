// Finding related objects, walking up the parent chain, moving structure, option bits and
// validation of TK_Kolvex.
#include "core/model/TK_Kolvex.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexKept.h"

#include <utility>

namespace TK_KolvexNavigation_impl {
namespace {

constexpr quint16 kClassIDGraphicElementar = 110;
constexpr quint16 kClassIDSectionScene = 221;

bool isOfClass(const TK_Object* object, TK_KolvexClass cls)
{
    return cls && object->InheritsFrom(cls.Descriptor());
}

// The search below an object: a child of the class becomes the result and is not searched
// further; other children are searched recursively; a later match replaces an earlier one.
TK_Kolvex* findBelow(const TK_Kolvex& object, TK_KolvexClass cls)
{
    TK_Kolvex* result = nullptr;
    for (TK_Object* child : object) {
        auto* kolvex = ObjectAs<TK_Kolvex>(child);
        if (!kolvex)
            continue;
        if (isOfClass(kolvex, cls)) {
            result = kolvex;
        } else if (TK_Kolvex* found = findBelow(*kolvex, cls)) {
            result = found;
        }
    }
    return result;
}

TK_Kolvex* findByUserClassName(const TK_Kolvex& object, TK_KolvexClass cls, const QString& name, bool recurse)
{
    TK_Kolvex* result = nullptr;
    for (TK_Object* child : object) {
        auto* kolvex = ObjectAs<TK_Kolvex>(child);
        if (!kolvex)
            continue;
        if (isOfClass(kolvex, cls) && QString::compare(kolvex->UserClassName(), name, Qt::CaseInsensitive) == 0)
            return kolvex;
        if (recurse) {
            if (TK_Kolvex* found = findByUserClassName(*kolvex, cls, name, recurse))
                result = found;
        }
    }
    return result;
}

bool checkValid(TK_Kolvex& object, TTK_ValidInfo& validInfo, bool recursive)
{
    validInfo.InvalidClass = &object;
    if (!object.ClassIsValid(validInfo))
        return false;
    if (!recursive)
        return true;
    for (qsizetype i = 0; i < object.Count(); ++i) {
        auto* child = ObjectAs<TK_Kolvex>(object.At(i));
        if (child && !checkValid(*child, validInfo, recursive))
            return false;
    }
    return true;
}

} // namespace
} // namespace TK_KolvexNavigation_impl

// ---------------------------------------------------------------------------------------------
// Finding objects

bool TK_Kolvex::IsClassType(quint16 kolvexClassGUID) const
{
    if (const auto* kept = ObjectAs<const TK_KolvexKept>(const_cast<TK_Kolvex*>(this));
        kept && kept->KeptClassID() == kolvexClassGUID)
        return true;
    return TK_KolvexNavigation_impl::isOfClass(this, GetKolvexClass(kolvexClassGUID));
}

TK_Kolvex* TK_Kolvex::FindClass(TK_KolvexClass cls) const
{
    if (!cls)
        return nullptr;
    if (TK_KolvexNavigation_impl::isOfClass(this, cls))
        return const_cast<TK_Kolvex*>(this);
    return TK_KolvexNavigation_impl::findBelow(*this, cls);
}

TK_Kolvex* TK_Kolvex::FindClass(quint16 kolvexClassGUID) const
{
    return FindClass(GetKolvexClass(kolvexClassGUID));
}

TK_Kolvex* TK_Kolvex::FindChildClass(TK_KolvexClass cls) const
{
    for (TK_Object* child : FItems) {
        if (TK_KolvexNavigation_impl::isOfClass(child, cls))
            return static_cast<TK_Kolvex*>(child);
    }
    return nullptr;
}

TK_Kolvex* TK_Kolvex::FindChildClass(quint16 kolvexClassGUID) const
{
    return FindChildClass(GetKolvexClass(kolvexClassGUID));
}

TK_Kolvex* TK_Kolvex::FindChildClassByUserClassName(TK_KolvexClass cls, const QString& name, bool recurse) const
{
    return TK_KolvexNavigation_impl::findByUserClassName(*this, cls, name, recurse);
}

TK_Kolvex* TK_Kolvex::FindChildClassPath(const QList<quint8>& path) const
{
    const TK_Kolvex* object = this;
    for (const quint8 ident : path) {
        object = ObjectAs<TK_Kolvex>(object->GetObject(ident));
        if (!object)
            return nullptr;
    }
    return const_cast<TK_Kolvex*>(object);
}

void TK_Kolvex::ProcessClass(TK_KolvexClass cls, const TK_KolvexClassProc& classProc)
{
    if (TK_KolvexNavigation_impl::isOfClass(this, cls))
        classProc(this);
    for (qsizetype i = 0; i < FItems.size(); ++i) {
        if (auto* child = ObjectAs<TK_Kolvex>(FItems.at(i)))
            child->ProcessClass(cls, classProc);
    }
}

// ---------------------------------------------------------------------------------------------
// Walking up

TK_Kolvex* TK_Kolvex::GetParentClass(TK_KolvexClass cls) const
{
    if (!cls)
        return nullptr;
    for (TK_Kolvex* ancestor = ParentKolvex; ancestor; ancestor = ancestor->ParentKolvex) {
        if (TK_KolvexNavigation_impl::isOfClass(ancestor, cls))
            return ancestor;
    }
    return nullptr;
}

TK_Kolvex* TK_Kolvex::GetParentClass(quint16 kolvexClassGUID) const
{
    return GetParentClass(GetKolvexClass(kolvexClassGUID));
}

bool TK_Kolvex::HasAsParent(TK_KolvexClass cls) const
{
    return GetParentClass(cls) != nullptr;
}

bool TK_Kolvex::HasAsParent(quint16 kolvexClassGUID) const
{
    return GetParentClass(kolvexClassGUID) != nullptr;
}

bool TK_Kolvex::HasClassAsParent(const TK_Kolvex* parent) const
{
    if (!parent)
        return false;
    for (const TK_Kolvex* ancestor = ParentKolvex; ancestor; ancestor = ancestor->ParentKolvex) {
        if (ancestor == parent)
            return true;
    }
    return false;
}

TK_Kolvex* TK_Kolvex::GetParentClassSelf(TK_KolvexClass cls) const
{
    if (TK_KolvexNavigation_impl::isOfClass(this, cls))
        return const_cast<TK_Kolvex*>(this);
    return GetParentClass(cls);
}

TK_Kolvex* TK_Kolvex::FindParentClassChild(TK_KolvexClass cls) const
{
    for (const TK_Kolvex* ancestor = ParentKolvex; ancestor; ancestor = ancestor->ParentKolvex) {
        if (TK_Kolvex* found = ancestor->FindClass(cls))
            return found;
    }
    return nullptr;
}

TK_Kolvex* TK_Kolvex::FindParentClassChild(quint16 kolvexClassGUID) const
{
    return FindParentClassChild(GetKolvexClass(kolvexClassGUID));
}

TK_Kolvex* TK_Kolvex::GetParentGraphicElementar() const
{
    using namespace TK_KolvexNavigation_impl;
    if (TK_Kolvex* element = GetParentClass(kClassIDGraphicElementar))
        return element;
    if (TK_Kolvex* scene = GetParentClass(kClassIDSectionScene))
        return scene->GetFrameInfoHandler();
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Structure, option bits, display

void TK_Kolvex::MoveStructureTo(TK_Kolvex* destination)
{
    if (!destination || destination == this)
        return;
    const QList<TK_Object*> children = std::exchange(FItems, {});
    for (TK_Object* child : children)
        destination->Insert(child);
}

bool TK_Kolvex::GetItemOption(quint8 propId, qint32 option) const
{
    if (option < 0 || option > 31)
        return false;
    const auto value = static_cast<quint32>(GetPVInt32(propId));
    return ((value >> option) & 1u) != 0;
}

void TK_Kolvex::SetItemOption(quint8 propId, qint32 option, bool value)
{
    if (option < 0 || option > 31)
        return;
    auto bits = static_cast<quint32>(GetPVInt32(propId));
    if (value)
        bits |= 1u << option;
    else
        bits &= ~(1u << option);
    SetPVInt32(propId, static_cast<qint32>(bits));
}

QString TK_Kolvex::UserClassNameWithDesc(quint8 descIdent) const
{
    const QVariant value = GetPropertyValueOrZero(descIdent);
    const bool isText = value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray;
    const QString description = isText ? VarToText(value) : QString::number(VarToInt64(value));
    return UserClassName() + QStringLiteral(" [") + description + QStringLiteral("]");
}

// ---------------------------------------------------------------------------------------------
// Validation

bool TK_Kolvex::CheckClassValid(TTK_ValidInfo& validInfo, bool recursive)
{
    validInfo.Clear();
    return TK_KolvexNavigation_impl::checkValid(*this, validInfo, recursive);
}
