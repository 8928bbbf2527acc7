// STORED FORMAT: the quick-view configuration. A change needs a round-trip test.
#include "graphics/document/TK_GraphicQVConfig.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexClipboard.h"
#include "graphics/document/TK_Picture.h"
#include "graphics/document/TK_QVConfigs.h"

namespace TK_GraphicQVConfig_impl {
namespace {

// Sets up the sub-objects and properties of the quick-view configuration and gives typed access to
// them. Comments are kept as one text and split into lines only when a parameter is looked up.
constexpr quint16 kMsgLayoutInterfaces = 3512;

} // namespace
} // namespace TK_GraphicQVConfig_impl

void TKClass_GraphicQVConfig::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The tree shows the offered settings; the thumbnail is the document's.
    InitKolvexClass(ClassOf<TKClass_GraphicQVClasses>(), ObjGraphicQVClasses, 1);
    InitKolvexClass(ClassOf<TKClass_Picture>(), ObjThumb);
    InitProperty(ClassOf<TK_PropertyString>(), PropComments);
    // The default is written only when InitProperty reports success.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropSaveQVWriteProtect))
        SetSaveQVWriteProtect(false);
}

TKClass_GraphicQVClasses* TKClass_GraphicQVConfig::GraphicQVClasses() const
{
    // Callers in the quick view check this result for null before following it further.
    return GetObjectAs<TKClass_GraphicQVClasses>(ObjGraphicQVClasses);
}

TKClass_Picture* TKClass_GraphicQVConfig::Thumb() const
{
    return GetObjectAs<TKClass_Picture>(ObjThumb);
}

QString TKClass_GraphicQVConfig::GetCommentParam(const QString& Name) const
{
    // The text is parsed anew on each call, so a changed comment takes effect at once and nothing
    // needs refreshing.
    TStringList lines;
    lines.SetText(Comments());
    return lines.Values(Name);
}

QString TKClass_GraphicQVConfig::UserClassName() const
{
    return GetResMessage(TK_GraphicQVConfig_impl::kMsgLayoutInterfaces);
}

void TKClass_GraphicQVConfig::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    // Resetting the structure discards whatever the caller had put into it.
    info = TTK_ClipboardInfo();
}
