// STORED FORMAT: the element collection. A change needs a round-trip test.
#include "graphics/document/TK_GraphicObjects.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"

namespace TK_GraphicObjects_impl {
namespace {

constexpr quint16 kMsgGroupElement = 3094;
constexpr quint16 kMsgGraphicElement = 3096;
constexpr qint32 kHelpTopic = 1904;

} // namespace
} // namespace TK_GraphicObjects_impl

void TKClass_GraphicObjects::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TK_Kolvex>());
}

void TKClass_GraphicObjects::InitHelpClassID()
{
    FHelpClassID = TK_GraphicObjects_impl::kHelpTopic;
}

QString TKClass_GraphicObjects::UserClassName() const
{
    using namespace TK_GraphicObjects_impl;
    return MessageText(HasAsParent(GraphicGroupClassID) ? kMsgGroupElement : kMsgGraphicElement);
}

void TKClass_GraphicObjects::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

void TKClass_GraphicObjects::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = ClassOf<TK_Kolvex>();
}
