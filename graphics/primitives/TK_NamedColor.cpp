// STORED FORMAT: named colours. A change needs a round-trip test.
#include "graphics/primitives/TK_NamedColor.h"


namespace TK_NamedColor_impl {
namespace {
// Registers a colour's name and value under the program palette's idents. SetUserClassName stores
// message 1042 as ordinary text for an empty name, so the 1031 fallback is left for names emptied
// through SetEntryName.
constexpr qint32 kHelpTopic = 3231;
} // namespace
} // namespace TK_NamedColor_impl

void TKClass_NamedColor::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropEntryName);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropColor);
}

void TKClass_NamedColor::InitHelpClassID()
{
    FHelpClassID = TK_NamedColor_impl::kHelpTopic;
}

QString TKClass_NamedColor::UserClassName() const
{
    return TextOrMessage(EntryName(), 1031);
}

void TKClass_NamedColor::SetUserClassName(const QString& value)
{
    SetEntryName(TextOrMessage(value, 1042));
}
