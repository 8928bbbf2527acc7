// STORED FORMAT: user palette entries. A change needs a round-trip test.
#include "graphics/primitives/TK_NamedLine.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/TK_Line.h"

// Wraps a line in a named entry. An empty name reads as message 1025, yet an empty name set
// through SetUserClassName is stored as the text of message 1042 and later reads back as that
// text.
void TKClass_NamedLine::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropEntryName);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjLine);
}

void TKClass_NamedLine::InitHelpClassID()
{
    FHelpClassID = 3231;
}

TKClass_Line* TKClass_NamedLine::Line() const
{
    return GetObjectAs<TKClass_Line>(ObjLine);
}

QString TKClass_NamedLine::UserClassName() const
{
    return TextOrMessage(EntryName(), 1025);
}

void TKClass_NamedLine::SetUserClassName(const QString& value)
{
    SetEntryName(TextOrMessage(value, 1042));
}
