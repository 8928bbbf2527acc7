#include "graphics/document/TK_MultiSelectedObjects.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_GraphicElementar.h"

namespace TK_MultiSelectedObjects_impl {
namespace {

constexpr quint16 kMsgMultipleSelection = 3115;
constexpr quint16 kMsgGroup = 3118;
constexpr quint16 kMsgAnchors = 8678;
constexpr qint32 kHelpMultiSelection = 2419;
constexpr qint32 kHelpGroupFunctions = 2417;

bool IsGroupType(const TKClass_GraphicElementar* element)
{
    return element->IsClassType(GraphicGroupClassID);
}

quint16 KindOf(const TKClass_GraphicElementar* element)
{
    const TKClass_GraphicBasic* basic = element->Basic();
    return basic ? basic->Ident() : quint16(KLOT_Null);
}

} // namespace
} // namespace TK_MultiSelectedObjects_impl

void UniteExtent(TKRect& Target, const TKRect& Rect, bool& Any)
{
    if (!Any) {
        Target = Rect;
        Any = true;
        return;
    }
    Target.Left = qMin(Target.Left, Rect.Left);
    Target.Top = qMin(Target.Top, Rect.Top);
    Target.Right = qMax(Target.Right, Rect.Right);
    Target.Bottom = qMax(Target.Bottom, Rect.Bottom);
}

// ---------------------------------------------------------------------------------------------
// TKClass_MultiSelectedObjects

TKClass_MultiSelectedObjects::~TKClass_MultiSelectedObjects()
{
    FSelectedObjects.DeleteAll();
}

void TKClass_MultiSelectedObjects::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_MultiObjectsGrp>(), ObjGroupFunctions);
    InitKolvexClass(ClassOf<TKClass_MultiAnchorsGrp>(), ObjGroupAnchors);
}

void TKClass_MultiSelectedObjects::InitHelpClassID()
{
    FHelpClassID = TK_MultiSelectedObjects_impl::kHelpMultiSelection;
}

TKClass_GraphicElementar* TKClass_MultiSelectedObjects::Element(qsizetype index) const
{
    if (index < 0 || index >= FSelectedObjects.Count())
        return nullptr;
    return dynamic_cast<TKClass_GraphicElementar*>(FSelectedObjects.At(index));
}

TKClass_MultiObjectsGrp* TKClass_MultiSelectedObjects::GroupFunctions() const
{
    return GetObjectAs<TKClass_MultiObjectsGrp>(ObjGroupFunctions);
}

TKClass_MultiAnchorsGrp* TKClass_MultiSelectedObjects::GroupAnchors() const
{
    return GetObjectAs<TKClass_MultiAnchorsGrp>(ObjGroupAnchors);
}

TKClass_Graphic* TKClass_MultiSelectedObjects::GetParentGraphic() const
{
    const TKClass_GraphicElementar* first = Element(0);
    return first ? first->GetParentGraphic() : nullptr;
}

bool TKClass_MultiSelectedObjects::CanCreateGroup(qint32& N) const
{
    using namespace TK_MultiSelectedObjects_impl;
    N = qint32(Count());
    bool possible = N >= 2;
    for (qsizetype i = 0; i < Count() && possible; ++i) {
        const TKClass_GraphicElementar* element = Element(i);
        if (!element || IsGroupType(element) || element->InGroup())
            possible = false;
    }
    return possible;
}

bool TKClass_MultiSelectedObjects::CanDestroyGroup(qint32& N) const
{
    using namespace TK_MultiSelectedObjects_impl;
    N = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_GraphicElementar* element = Element(i);
        if (!element || !IsGroupType(element))
            continue;
        ++N;
        if (KindOf(element) != KLOT_EGroup)
            return false;
    }
    return N > 0;
}

bool TKClass_MultiSelectedObjects::CanDisableGrpElements(qint32& N) const
{
    using namespace TK_MultiSelectedObjects_impl;
    N = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_GraphicElementar* element = Element(i);
        if (element && !IsGroupType(element) && element->InGroup())
            ++N;
    }
    return N > 0;
}

bool TKClass_MultiSelectedObjects::CanEnableGrpElements(qint32& N) const
{
    using namespace TK_MultiSelectedObjects_impl;
    N = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_GraphicElementar* element = Element(i);
        if (element && IsGroupType(element))
            ++N;
    }
    return N > 0;
}

bool TKClass_MultiSelectedObjects::CanJoinGroups(qint32& N) const
{
    using namespace TK_MultiSelectedObjects_impl;
    N = 0;
    bool single = false;
    bool multi = false;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_GraphicElementar* element = Element(i);
        if (!element || !IsGroupType(element))
            continue;
        switch (KindOf(element)) {
        case KLOT_EGroup:
            ++N;
            break;
        case KLOT_SObjectFrame:
            ++N;
            single = true;
            break;
        case KLOT_MObjectFrame:
            ++N;
            multi = true;
            break;
        default:
            break;
        }
    }
    if (single && multi)
        return false;
    return N > 1;
}

bool TKClass_MultiSelectedObjects::GetExtRSumme(TKRect& ARect) const
{
    ARect = TKRect();
    bool any = false;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TKClass_GraphicElementar* element = Element(i))
            UniteExtent(ARect, element->ExtR, any);
    }
    return any;
}

bool TKClass_MultiSelectedObjects::HasElementsInGroup() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_GraphicElementar* element = Element(i);
        if (element && element->InGroup())
            return true;
    }
    return false;
}

void TKClass_MultiSelectedObjects::SetAnchorType(TGraphicAnchorType Value, bool ADynamic)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_GraphicElementar* element = Element(i);
        if (TKClass_GraphicBasic* basic = element ? element->Basic() : nullptr) {
            basic->SetAnchorType(Value);
            basic->SetAnchorDynamic(ADynamic);
        }
    }
}

QString TKClass_MultiSelectedObjects::UserClassName() const
{
    return MessageText(TK_MultiSelectedObjects_impl::kMsgMultipleSelection);
}

void TKClass_MultiSelectedObjects::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

void TKClass_MultiSelectedObjects::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(GroupFunctions());
    TreeViewUI_AddChildClass(GroupAnchors());
}

TK_Kolvex* TKClass_MultiSelectedObjects::TreeViewUI_DefaultClass()
{
    return GroupFunctions();
}

// ---------------------------------------------------------------------------------------------
// The two tree nodes

TKClass_MultiSelectedObjects* TKClass_MultiObjectsGrp::MultiSelection() const
{
    return ObjectAs<TKClass_MultiSelectedObjects>(ParentKolvex);
}

QString TKClass_MultiObjectsGrp::UserClassName() const
{
    return MessageText(TK_MultiSelectedObjects_impl::kMsgGroup);
}

void TKClass_MultiObjectsGrp::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

void TKClass_MultiObjectsGrp::InitHelpClassID()
{
    FHelpClassID = TK_MultiSelectedObjects_impl::kHelpGroupFunctions;
}

TKClass_MultiSelectedObjects* TKClass_MultiAnchorsGrp::MultiSelection() const
{
    return ObjectAs<TKClass_MultiSelectedObjects>(ParentKolvex);
}

QString TKClass_MultiAnchorsGrp::UserClassName() const
{
    return MessageText(TK_MultiSelectedObjects_impl::kMsgAnchors);
}

void TKClass_MultiAnchorsGrp::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

void TKClass_MultiAnchorsGrp::InitHelpClassID()
{
    FHelpClassID = TK_MultiSelectedObjects_impl::kHelpMultiSelection;
}
