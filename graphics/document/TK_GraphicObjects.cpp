// STORED FORMAT: the element collection. A change needs a round-trip test.
#include "graphics/document/TK_GraphicObjects.h"

#include "core/collections/TK_Coll.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_KolvexKept.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/primitives/World.h"

#include <QtCore/QScopeGuard>
#include <QtCore/QStringList>

namespace TK_GraphicObjects_impl {
namespace {

constexpr quint16 kMsgGroupElement = 3094;
constexpr quint16 kMsgGraphicElement = 3096;
constexpr qint32 kHelpTopic = 1904;

// Items kept as read are no TKClass_GraphicGroup objects, so a caller may take true as the answer
// to "is it a group" but not as leave to cast to that class.
bool IsGroup(const TK_Kolvex* element)
{
    // The descriptor chain answers for the group class without a look-up of the class registry
    // (this runs for every element of every pass over all elements); a record kept as read
    // still counts by its class id.
    if (!element)
        return false;
    if (ObjectAs<TKClass_GraphicGroup>(const_cast<TK_Kolvex*>(element)))
        return true;
    return ObjectAs<const TK_KolvexKept>(const_cast<TK_Kolvex*>(element)) && element->IsClassType(GraphicGroupClassID);
}

// The comparison folds case without regard to the locale, so a search finds the same elements on
// every system. A null string equals an empty one.
bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Shown in the tree: neither on a section nor on a site-plan layer, and on a visible layer or,
// for a group, with a child on a visible layer.
bool TreeVisible(const TKClass_GraphicElementar* element)
{
    // This test comes first, so a group on a section or site-plan layer stays hidden even when one
    // of its children lies on a visible layer.
    if (!element || element->ElementInSectionLayer() || element->ElementInSitePlanLayer())
        return false;
    if (element->ElementInVisibleLayer())
        return true;
    // GroupObjectsOf gives null for anything but a group, so a plain element on an invisible layer
    // falls through to false. The children are asked for the visible layer alone;
    // TreeViewUI_CreateChildNodes applies the full test to them before it adds their nodes.
    if (const TKClass_GraphicObjects* children = TKClass_GraphicObjects::GroupObjectsOf(element)) {
        for (qsizetype i = 0; i < children->Count(); ++i) {
            const TKClass_GraphicElementar* child = children->Element(i);
            if (child && child->ElementInVisibleLayer())
                return true;
        }
    }
    return false;
}

} // namespace
} // namespace TK_GraphicObjects_impl

void TKClass_GraphicObjects::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TK_Kolvex>());
}

void TKClass_GraphicObjects::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // The flag belongs to a running DrawAll and not to the document, so it starts out false with
    // the other runtime fields.
    FInDrawToDevice = false;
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
    // Assigning a fresh value also wipes whatever the caller had already put into info.
    info = TTK_ClipboardInfo();
}

void TKClass_GraphicObjects::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    // Set after the base call, so that this class is the one that stays in the options.
    options.CollectionClass = ClassOf<TK_Kolvex>();
}

// ---- Elements and views ----

TKClass_GraphicElementar* TKClass_GraphicObjects::Element(qsizetype index) const
{
    // Gives null for an item of another class, which the collection may hold. Every loop over the
    // items therefore has to check the result before using it.
    return ObjectAs<TKClass_GraphicElementar>(At(index));
}

TKClass_GraphicObjects* TKClass_GraphicObjects::GroupObjectsOf(const TK_Kolvex* Element)
{
    // IsGroup refuses null, so the result of Element() can be passed in unchecked. Callers test
    // the returned collection before they walk it.
    return TK_GraphicObjects_impl::IsGroup(Element) ? Element->GetObjectAs<TKClass_GraphicObjects>(2) : nullptr;
}

TAllElements::iterator::iterator(const TKClass_GraphicObjects* objects, qsizetype elementIndex)
    : FGraphicObjects(objects)
    , FElementIndex(elementIndex)
{
    // begin() may start on an item that is no graphic element and has to move on from it. For
    // end() the index equals Count() already and nothing moves.
    Settle();
}

// Does not check FElementIndex against the count; Settle and operator++ do so before they call it.
bool TAllElements::iterator::Valid() const
{
    if (FGroupIndex < 0)
        return FGraphicObjects->Element(FElementIndex) != nullptr;
    const TKClass_GraphicObjects* children =
        TKClass_GraphicObjects::GroupObjectsOf(FGraphicObjects->Element(FElementIndex));
    return children && children->Element(FGroupIndex) != nullptr;
}

void TAllElements::iterator::Settle()
{
    // operator++ itself stops on a valid position or at the end, so the body runs at most once.
    while (FGraphicObjects && FElementIndex < FGraphicObjects->Count() && !Valid())
        ++*this;
}

TKClass_GraphicElementar* TAllElements::iterator::operator*() const
{
    TKClass_GraphicElementar* element = FGraphicObjects->Element(FElementIndex);
    if (FGroupIndex < 0)
        return element;
    // The group index rises above -1 only in operator++, after it has found the child there, so
    // the collection is used without a null check. The end position must not be dereferenced.
    return TKClass_GraphicObjects::GroupObjectsOf(element)->Element(FGroupIndex);
}

// Positions are pairs of element and group index. For a line, a group of two children and a text
// they run (0,-1), (1,-1), (1,0), (1,1), (2,-1) and end at (3,-1), which equals end(). The
// collection must keep its size during a range-for loop: end() is taken once at the start, while
// the count here is read anew at every step.
TAllElements::iterator& TAllElements::iterator::operator++()
{
    const qsizetype count = FGraphicObjects->Count();
    if (FElementIndex >= count)
        return *this;
    const TKClass_GraphicObjects* children =
        TKClass_GraphicObjects::GroupObjectsOf(FGraphicObjects->Element(FElementIndex));
    // From the group itself the index is -1, so the first step inside goes to child 0. A group
    // without children fails the test and is left at once.
    if (children && FGroupIndex + 1 < children->Count()) {
        ++FGroupIndex;
    } else {
        ++FElementIndex;
        FGroupIndex = -1;
    }
    // Passes over items that are no graphic elements, inside a group as well, by stepping again
    // from the new position.
    if (FElementIndex < count && !Valid())
        return ++*this;
    return *this;
}

TAllElements::iterator TAllElements::begin() const
{
    return iterator(FGraphicObjects, 0);
}

TAllElements::iterator TAllElements::end() const
{
    return iterator(FGraphicObjects, FGraphicObjects->Count());
}

TGroupElements::iterator::iterator(const TKClass_GraphicObjects* objects, qsizetype elementIndex)
    : FGraphicObjects(objects)
    , FElementIndex(elementIndex)
{
    Settle();
}

void TGroupElements::iterator::Settle()
{
    // IsGroup answers false for the null that Element() gives for a foreign item, so such items
    // are skipped along with the plain elements.
    while (FGraphicObjects && FElementIndex < FGraphicObjects->Count()
           && !TK_GraphicObjects_impl::IsGroup(FGraphicObjects->Element(FElementIndex)))
        ++FElementIndex;
}

TKClass_GraphicElementar* TGroupElements::iterator::operator*() const
{
    return FGraphicObjects->Element(FElementIndex);
}

TGroupElements::iterator& TGroupElements::iterator::operator++()
{
    // A step at the end leaves the iterator where it is, so it still equals end().
    if (FElementIndex < FGraphicObjects->Count()) {
        ++FElementIndex;
        Settle();
    }
    return *this;
}

TGroupElements::iterator TGroupElements::begin() const
{
    return iterator(FGraphicObjects, 0);
}

TGroupElements::iterator TGroupElements::end() const
{
    return iterator(FGraphicObjects, FGraphicObjects->Count());
}

// ---- Counting, finding, collecting ----

qint32 TKClass_GraphicObjects::CountByType(quint16 WhatType) const
{
    qint32 count = 0;
    // Looks at the collection's own items; children inside groups are not counted. An element
    // without a Basic() has no kind to compare and is left out.
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_GraphicElementar* element = Element(i);
        if (element && element->Basic() && element->Basic()->Ident() == WhatType)
            ++count;
    }
    return count;
}

TKClass_GraphicElementar* TKClass_GraphicObjects::FindByName(quint16 WhatType, const QString& AName) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_GraphicElementar* element = Element(i);
        const TKClass_GraphicBasic* basic = element ? element->Basic() : nullptr;
        // The kind is compared before the name, so the string comparison runs just for elements of
        // the right kind. With duplicate names the lowest index wins.
        if (basic && basic->Ident() == WhatType && TK_GraphicObjects_impl::SameName(basic->ElementName(), AName))
            return element;
    }
    return nullptr;
}

TKClass_GraphicElementar* TKClass_GraphicObjects::FindByNameAndLayer(quint16 WhatType, const QString& AName,
                                                                     quint8 ALayer) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_GraphicElementar* element = Element(i);
        const TKClass_GraphicBasic* basic = element ? element->Basic() : nullptr;
        if (basic && basic->Ident() == WhatType && basic->Layer() == ALayer
            && TK_GraphicObjects_impl::SameName(basic->ElementName(), AName))
            return element;
    }
    return nullptr;
}

void TKClass_GraphicObjects::CollectObjects(TObjPointerColl& Destination, quint16 ObjectType, quint8 ObjectLayer) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_GraphicElementar* element = Element(i);
        const TKClass_GraphicBasic* basic = element ? element->Basic() : nullptr;
        if (basic && basic->Ident() == ObjectType && basic->Layer() == ObjectLayer)
            Destination.Insert(element);
    }
}

void TKClass_GraphicObjects::CollectObjects(TObjPointerColl& Destination, const TKL_OTypeSet& ObjectTypes) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_GraphicElementar* element = Element(i);
        const TKClass_GraphicBasic* basic = element ? element->Basic() : nullptr;
        // The size is checked first, so test() is asked only about a kind the set has room for. A
        // larger kind counts as not in the set.
        if (basic && basic->Ident() < ObjectTypes.size() && ObjectTypes.test(basic->Ident()))
            Destination.Insert(element);
    }
}

void TKClass_GraphicObjects::CollectObjects(TObjPointerColl& Destination, const QString& ObjectName) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_GraphicElementar* element = Element(i);
        const TKClass_GraphicBasic* basic = element ? element->Basic() : nullptr;
        if (basic && TK_GraphicObjects_impl::SameName(basic->ElementName(), ObjectName))
            Destination.Insert(element);
    }
}

void TKClass_GraphicObjects::CollectObjects(TObjPointerColl& Destination, const QString& ObjectName,
                                            const QString& LayerIDList) const
{
    QList<qint32> layers;
    for (const QString& entry : LayerIDList.split(QLatin1Char(','))) {
        bool ok = false;
        const qint32 number = entry.trimmed().toInt(&ok);
        // "3, 5,,x" gives the layers 3 and 5; the empty entry and "x" fail to convert. An empty
        // list leaves no layers, so nothing is collected rather than everything.
        if (ok)
            layers.append(number);
    }
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_GraphicElementar* element = Element(i);
        const TKClass_GraphicBasic* basic = element ? element->Basic() : nullptr;
        // The numbers stay qint32 and are not cut down to the width of a layer byte, so an entry
        // of 259 is not mistaken for layer 3.
        if (basic && layers.contains(basic->Layer()) && TK_GraphicObjects_impl::SameName(basic->ElementName(), ObjectName))
            Destination.Insert(element);
    }
}

void TKClass_GraphicObjects::CollectGroupObjects(TObjPointerColl& Destination, quint16 ObjectType) const
{
    // The counterpart to CollectObjects, which stays on the top level: here neither the groups
    // themselves nor the ungrouped elements are inserted.
    for (TKClass_GraphicElementar* group : GroupElements()) {
        const TKClass_GraphicObjects* children = GroupObjectsOf(group);
        for (qsizetype i = 0; children && i < children->Count(); ++i) {
            TKClass_GraphicElementar* child = children->Element(i);
            if (child && child->Basic() && child->Basic()->Ident() == ObjectType)
                Destination.Insert(child);
        }
    }
}

// ---- Drawing ----

void TKClass_GraphicObjects::DrawElements(TKolvexDC* DrawDC, TKClass_GrfExpGroup* ParentClass,
                                          const TKL_DrawOptions& DrawOpt, const TWO_System& World)
{
    // The copy lives outside the loop, so whatever an element changes in it holds for the elements
    // drawn after it, while the caller's DrawOpt stays as it was.
    TKL_DrawOptions options = DrawOpt;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_GraphicElementar* element = Element(i))
            element->CheckDraw(DrawDC, ParentClass, options, World);
    }
}

void TKClass_GraphicObjects::DrawAll(TKolvexDC* DrawDC, TKClass_GrfExpGroup* ParentClass,
                                     const TKL_DrawOptions& DrawOpt, const TWO_System& World)
{
    // The test must stand before the scope guard. A nested call then returns without creating one,
    // and so cannot clear the flag while the outer pass is still drawing.
    if (FInDrawToDevice)
        return;
    FInDrawToDevice = true;
    // Resets the flag on every way out, an exception included; a flag left set would turn all
    // later DrawAll calls into no-ops.
    const auto reset = qScopeGuard([this] { FInDrawToDevice = false; });
    DrawElements(DrawDC, ParentClass, DrawOpt, World);
}

void TKClass_GraphicObjects::DrawAdHocElements(TKolvexDC* DrawDC, TKClass_GrfExpGroup* ParentClass,
                                               const TKL_DrawOptions& DrawOpt, const TWO_System& World)
{
    // Leaves the flag alone, so InDrawToDevice() does not report this kind of drawing.
    DrawElements(DrawDC, ParentClass, DrawOpt, World);
}

// ---- Hit tests ----

TKClass_GraphicElementar* TKClass_GraphicObjects::GetSelectableGroupByMouse(bool CtrlPress, const QPoint& MousePos,
                                                                           qint32 ASelWide) const
{
    const qint32 x = MousePos.x();
    const qint32 y = MousePos.y();
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        TKClass_GraphicElementar* element = Element(i);
        if (!TK_GraphicObjects_impl::IsGroup(element) || !element->ElementInWorkLayer())
            continue;
        const TKRect& r = element->ExtR;
        if (CtrlPress) {
            // The extent is half-open: its left and top edges count as hit, its right and bottom
            // edges do not.
            if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom)
                return element;
            continue;
        }
        const bool inOuter =
            x >= r.Left - ASelWide && x < r.Right + ASelWide && y >= r.Top - ASelWide && y < r.Bottom + ASelWide;
        const bool inInner =
            x >= r.Left + ASelWide && x < r.Right - ASelWide && y >= r.Top + ASelWide && y < r.Bottom - ASelWide;
        // With Left 100, Right 200 and ASelWide 5, at a height well inside the group, x hits from
        // 95 to 104 and from 195 to 204, but not from 105 to 194. For a group narrower than twice
        // ASelWide the inner rectangle is empty, so the whole outer one counts as hit.
        if (inOuter && !inInner)
            return element;
    }
    return nullptr;
}

TKClass_GraphicElementar* TKClass_GraphicObjects::GetSelectableElementByMouse(const QPoint& MousePos, qint32 ASelWide,
                                                                             bool OnlySubElements) const
{
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        TKClass_GraphicElementar* element = Element(i);
        if (!element)
            continue;
        if (OnlySubElements) {
            // The parent tells built sub-elements from stored ones, the same mark by which
            // DeleteGraphicSubElements picks what it frees.
            if (element->ParentKolvex != this && element->IsSelectableOnPoint(MousePos, ASelWide))
                return element;
            continue;
        }
        if (const TKClass_GraphicObjects* children = GroupObjectsOf(element)) {
            for (qsizetype c = children->Count() - 1; c >= 0; --c) {
                TKClass_GraphicElementar* child = children->Element(c);
                if (child && child->IsSelectableOnPoint(MousePos, ASelWide))
                    return child;
            }
            // A group is not returned itself here. When none of its children is hit, the search
            // goes on with the elements beneath it; GetSelectableGroupByMouse finds the groups.
            continue;
        }
        if (element->IsSelectableOnPoint(MousePos, ASelWide))
            return element;
    }
    return nullptr;
}

// ---- Sub-elements, buffers, tree ----

void TKClass_GraphicObjects::DeleteGraphicSubElements()
{
    // Runs backwards because AtFree takes the item out of the list; the indices still to be
    // visited stay valid.
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        // Casts to the model base class instead of using Element(), so that built items which are
        // no graphic elements are freed too. Pointers to freed items, such as those gathered by
        // CollectObjects, must not be used afterwards.
        const auto* item = ObjectAs<TK_Kolvex>(At(i));
        if (item && item->ParentKolvex != this)
            AtFree(i);
    }
}

void TKClass_GraphicObjects::ClearScreenBuffers()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_GraphicElementar* element = Element(i);
        if (!element)
            continue;
        if (const TKClass_GraphicObjects* children = GroupObjectsOf(element)) {
            for (qsizetype c = 0; c < children->Count(); ++c) {
                if (TKClass_GraphicElementar* child = children->Element(c))
                    child->ClearScreenBuffer();
            }
        } else {
            element->ClearScreenBuffer();
        }
    }
}

void TKClass_GraphicObjects::TreeViewUI_CreateChildNodes()
{
    using namespace TK_GraphicObjects_impl;
    // With compare information the layer tests are dropped for elements and children alike.
    const bool all = Compare_HasCompareInfo();
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_GraphicElementar* element = Element(i);
        // Skipping a group here skips its children too, as their nodes hang under the group's
        // node.
        if (!element || (!all && !TreeVisible(element)))
            continue;
        TreeViewUI_AddChildNode(element);
        const TKClass_GraphicObjects* children = GroupObjectsOf(element);
        for (qsizetype c = 0; children && c < children->Count(); ++c) {
            TKClass_GraphicElementar* child = children->Element(c);
            // A group shown merely because of one visible child still lists just the children that
            // pass the test themselves.
            if (child && (all || TreeVisible(child)))
                element->TreeViewUI_AddChildNode(child);
        }
    }
}
