// Session numbers, names and source files of the graphic document.
#include "graphics/document/TK_Graphic.h"

#include "core/messages/MessageText.h"
#include "graphics/document/KolvexGraphicDocumentState.h"
#include "ui/forms/files/KolvexFileUtils.h"

namespace TK_GraphicIdentity_impl {
namespace {

// Both constants sit in a namespace named after the file and, inside it, an unnamed one, so equal
// constant names in other sources cannot clash with them.
constexpr quint16 kMsgUntitled = 1042;
constexpr quint8 kPropLayoutDescription = 3;

} // namespace
} // namespace TK_GraphicIdentity_impl

void TKClass_Graphic::CreateSessionID()
{
    SessionID = GraphicDocumentState().NextSessionID();
}

QString TKClass_Graphic::GetShortFileName() const
{
    // A new document answers with the message text even when FClassFileName holds something;
    // GetPrintFileName builds on this result.
    if (IsNewGraph)
        return MessageText(TK_GraphicIdentity_impl::kMsgUntitled);
    return EFO_ExtractFileName(FClassFileName);
}

QString TKClass_Graphic::GetPrintFileName() const
{
    // The description goes first. When it is empty the short file name without its extension takes
    // over, so a new document is named by the message text. Both pass through EFO_ValidFileName.
    QString name = Description();
    if (name.isEmpty())
        name = EFO_FileNameWithoutExt(GetShortFileName());
    return EFO_ValidFileName(name, true);
}

TK_Kolvex* TKClass_Graphic::LayoutList() const
{
    // A list set in QVLayoutList goes before an enclosing parent of that class. The result can be
    // null, and the callers below test for that.
    return QVLayoutList ? QVLayoutList : GetParentClass(LayoutListClassID);
}

QString TKClass_Graphic::GetGraphSourceFileName() const
{
    if (const TK_Kolvex* list = LayoutList())
        return list->ClassFileName();
    return FClassFileName;
}

QString TKClass_Graphic::GetGraphSourceFolder() const
{
    return EFO_ExtractFilePath(GetGraphSourceFileName());
}

bool TKClass_Graphic::HasLayoutInLayoutList(const QString& name) const
{
    // An empty name is refused here, as it would otherwise match a layout whose description is
    // empty.
    if (name.isEmpty())
        return false;
    const TK_Kolvex* list = LayoutList();
    if (!list)
        return false;
    const TK_Kolvex* collection = list->FindChildClass(LayoutCollectionClassID);
    if (!collection)
        return false;
    for (TK_Object* item : *collection) {
        const auto* layout = ObjectAs<TK_Kolvex>(item);
        // The comparison is exact, so "Plan A" and "plan a" are two different names.
        if (layout && layout->GetPVString(TK_GraphicIdentity_impl::kPropLayoutDescription) == name)
            return true;
    }
    return false;
}
