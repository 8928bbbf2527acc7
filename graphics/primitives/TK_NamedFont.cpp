// STORED FORMAT: user palette entries. A change needs a round-trip test.
#include "graphics/primitives/TK_NamedFont.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/TK_Font.h"

// Builds a palette entry from a name and a font child. Font() looks the child up by ObjFont and
// casts it, so the class registered in InitProperties and the class asked for there must stay the
// same.
void TKClass_NamedFont::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropEntryName);
    InitKolvexClass(ClassOf<TKClass_Font>(), ObjFont);
}

void TKClass_NamedFont::InitHelpClassID()
{
    FHelpClassID = 3231;
}

TKClass_Font* TKClass_NamedFont::Font() const
{
    return GetObjectAs<TKClass_Font>(ObjFont);
}

QString TKClass_NamedFont::UserClassName() const
{
    return TextOrMessage(EntryName(), 1022);
}

void TKClass_NamedFont::SetUserClassName(const QString& value)
{
    SetEntryName(TextOrMessage(value, 1042));
}
