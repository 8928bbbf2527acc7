/*
 * Keeps two separate indexes from class name to class reference, one for dialogs and one for
 * method forms, and creates dialogs from a reference. Entries hold bare pointers, so a registered
 * class info must stay alive until it is unregistered. The indexes have no locking.
 */
#include "ui/forms/KolvexDlgFormClasses.h"

#include <QtCore/QHash>

namespace KolvexDlgFormClasses_impl {

// The index is built on first use, so registering from a static initialiser works whatever the
// initialisation order.
QHash<QString, TKolvexDlgFormClass>& nameIndex()
{
    static QHash<QString, TKolvexDlgFormClass> index;
    return index;
}

QHash<QString, TK3MethodClass>& methodIndex()
{
    static QHash<QString, TK3MethodClass> index;
    return index;
}

} // namespace KolvexDlgFormClasses_impl

void RegisterDlgFormClassName(TKolvexDlgFormClass DlgClass)
{
    if (DlgClass && DlgClass->ClassName)
        KolvexDlgFormClasses_impl::nameIndex().insert(QString::fromLatin1(DlgClass->ClassName), DlgClass);
}

void UnregisterDlgFormClassName(TKolvexDlgFormClass DlgClass)
{
    if (!DlgClass || !DlgClass->ClassName)
        return;
    auto& index = KolvexDlgFormClasses_impl::nameIndex();
    const QString name = QString::fromLatin1(DlgClass->ClassName);
    // If a second class took over the name, unregistering the first must not remove the second
    // one's entry.
    if (index.value(name) == DlgClass)
        index.remove(name);
}

void RegisterDlgFormClassNames(std::initializer_list<TKolvexDlgFormClass> DlgClasses)
{
    for (TKolvexDlgFormClass dlgClass : DlgClasses)
        RegisterDlgFormClassName(dlgClass);
}

void UnregisterDlgFormClassNames(std::initializer_list<TKolvexDlgFormClass> DlgClasses)
{
    for (TKolvexDlgFormClass dlgClass : DlgClasses)
        UnregisterDlgFormClassName(dlgClass);
}

TKolvexDlgFormClass FindDlgFormClassByName(const QString& Name)
{
    return KolvexDlgFormClasses_impl::nameIndex().value(Name, nullptr);
}

void RegisterMethodFormClassName(TK3MethodClass FormClass)
{
    if (FormClass && FormClass->ClassName)
        KolvexDlgFormClasses_impl::methodIndex().insert(QString::fromLatin1(FormClass->ClassName), FormClass);
}

void UnregisterMethodFormClassName(TK3MethodClass FormClass)
{
    if (!FormClass || !FormClass->ClassName)
        return;
    auto& index = KolvexDlgFormClasses_impl::methodIndex();
    const QString name = QString::fromLatin1(FormClass->ClassName);
    if (index.value(name) == FormClass)
        index.remove(name);
}

TK3MethodClass FindMethodFormClassByName(const QString& Name)
{
    return KolvexDlgFormClasses_impl::methodIndex().value(Name, nullptr);
}

// Unlike a method class, whose Allocate only constructs, a class from DlgFormClassOf runs
// AfterConstruction inside Allocate, so it must not be run again here.
TKolvexDlgForm* CreateDlgForm(TKolvexDlgFormClass DlgClass, QWidget* owner)
{
    if (!DlgClass || !DlgClass->Allocate)
        return nullptr;
    return DlgClass->Allocate(owner);
}
