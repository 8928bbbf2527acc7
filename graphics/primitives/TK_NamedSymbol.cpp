// STORED FORMAT: user palette entries. A change needs a round-trip test.
#include "graphics/primitives/TK_NamedSymbol.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"

// Wraps a symbol in a named entry. The naming is one-sided: reading returns the stored name
// untouched, even empty, while setting an empty name stores message 1042. Its tree nodes are the
// SymbolDefs and SignOutLine reached through Symbol(), so the child registered in InitProperties
// must be there first.
void TKClass_NamedSymbol::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropEntryName);
    InitKolvexClass(ClassOf<TKClass_GraphicSymbol>(), ObjSymbol);
}

void TKClass_NamedSymbol::InitHelpClassID()
{
    FHelpClassID = 3231;
}

TKClass_GraphicSymbol* TKClass_NamedSymbol::Symbol() const
{
    return GetObjectAs<TKClass_GraphicSymbol>(ObjSymbol);
}

QString TKClass_NamedSymbol::UserClassName() const
{
    return EntryName();
}

void TKClass_NamedSymbol::SetUserClassName(const QString& value)
{
    SetEntryName(TextOrMessage(value, 1042));
}

void TKClass_NamedSymbol::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(Symbol()->SymbolDefs());
    TreeViewUI_AddChildClass(Symbol()->SignOutLine());
}
