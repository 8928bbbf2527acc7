// STORED FORMAT: user palette entries. A change needs a round-trip test.
#include "graphics/primitives/TK_NamedGraphicSign.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/TK_GraphicSign.h"

// Wraps a fill in a named entry: InitProperties registers the name and the fill child, and
// GraphicSign() fetches that child by the same ident. The tree skips the fill itself and hangs its
// SignDefs and Colors straight under the entry, so the fill must exist before
// TreeViewUI_CreateChildNodes runs.
void TKClass_NamedGraphicSign::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropEntryName);
    InitKolvexClass(ClassOf<TKClass_GraphicSign>(), ObjGraphicSign);
}

void TKClass_NamedGraphicSign::InitHelpClassID()
{
    FHelpClassID = 3231;
}

TKClass_GraphicSign* TKClass_NamedGraphicSign::GraphicSign() const
{
    return GetObjectAs<TKClass_GraphicSign>(ObjGraphicSign);
}

QString TKClass_NamedGraphicSign::UserClassName() const
{
    return TextOrMessage(EntryName(), 1561);
}

void TKClass_NamedGraphicSign::SetUserClassName(const QString& value)
{
    SetEntryName(TextOrMessage(value, 1042));
}

void TKClass_NamedGraphicSign::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(GraphicSign()->SignDefs());
    TreeViewUI_AddChildClass(GraphicSign()->Colors());
}
