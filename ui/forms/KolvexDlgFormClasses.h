#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

#include <initializer_list>

// The class reference of dialogs and their name index. The libraries that build dialogs put
// the classes the help documents into the index from their start routines, so that the help
// can make the picture of a dialog it knows only by its class name. Registering a name again
// replaces the earlier class.
struct TKolvexDlgFormClassInfo {
    const char* ClassName;
    // Makes the dialog and runs its creation steps.
    TKolvexDlgForm* (*Allocate)(QWidget* owner);
};
using TKolvexDlgFormClass = const TKolvexDlgFormClassInfo*;

template <class T>
TKolvexDlgFormClass DlgFormClassOf()
{
    static const TKolvexDlgFormClassInfo info{T::staticMetaObject.className(),
                                              [](QWidget* owner) -> TKolvexDlgForm* { return TKolvexSubForm::Create<T>(owner); }};
    return &info;
}

void RegisterDlgFormClassName(TKolvexDlgFormClass DlgClass);
// Takes the class out of the index (only when the name still refers to it).
void UnregisterDlgFormClassName(TKolvexDlgFormClass DlgClass);
// The same for several classes, as a library's start and stop routines use them.
void RegisterDlgFormClassNames(std::initializer_list<TKolvexDlgFormClass> DlgClasses);
void UnregisterDlgFormClassNames(std::initializer_list<TKolvexDlgFormClass> DlgClasses);
// The dialog class of exactly that name; none when the index does not hold it.
TKolvexDlgFormClass FindDlgFormClassByName(const QString& Name);

// Command forms the help documents that no command binds in this run: the same index for their
// class references (the help finds bound command forms on the method handler first).
void RegisterMethodFormClassName(TK3MethodClass FormClass);
void UnregisterMethodFormClassName(TK3MethodClass FormClass);
TK3MethodClass FindMethodFormClassByName(const QString& Name);

// Allocates a dialog of the class and runs its creation steps; none without a class.
TKolvexDlgForm* CreateDlgForm(TKolvexDlgFormClass DlgClass, QWidget* owner);
