// STORED FORMAT: pen styles. A change needs a round-trip test.
#include "graphics/primitives/TK_NamedPenStyle.h"

#include "graphics/primitives/TK_UserPenStyleItems.h"

// Holds a platform pen style next to a dash pattern child. InitProperties registers that child
// with the entry, so UserPenStyleItems() can be filled right after an entry is added, as
// InitStandardPenStyles does without creating a pattern first.
void TKClass_NamedPenStyle::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropEntryName);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropWinPenStyle);
    InitKolvexClass(ClassOf<TKClass_UserPenStyleItems>(), ObjUserPenStyleItems);
}

TKClass_UserPenStyleItems* TKClass_NamedPenStyle::UserPenStyleItems() const
{
    return GetObjectAs<TKClass_UserPenStyleItems>(ObjUserPenStyleItems);
}

QString TKClass_NamedPenStyle::UserClassName() const
{
    return TextOrMessage(EntryName(), 1025);
}

void TKClass_NamedPenStyle::SetUserClassName(const QString& value)
{
    SetEntryName(TextOrMessage(value, 1042));
}
