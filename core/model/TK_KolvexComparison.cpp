/*
 * Compares two trees of model objects, mirrors them into two parallel result trees and later
 * brings the left-hand tree in line with the right-hand one, node by node. Compare_CompareClasses
 * walks the pair twice, left against right and then right against left; the comparison data put on
 * the compared objects carry the pairings from one pass to the next and are dropped at the end.
 * The result nodes keep theirs, with plain pointers into the compared trees, which must therefore
 * outlive them. Compare_SynchronizeRightClass follows those pointers, changes the left-hand tree,
 * and lets the new states climb to the ancestors.
 */
#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexCompareResult.h"
#include "core/model/TK_Property.h"

#include <QtCore/QHash>

#include <algorithm>
#include <optional>

// The walk of Compare_CompareClasses and the helpers of the synchronisation. A friend of the
// root class: it builds result nodes as shells and moves children between them.
struct TK_KolvexComparisonWalk {
    // The items of a collection by their compare key, each key's items in list order; a lookup
    // skips the items that have found a partner meanwhile. It gives the same item as a scan
    // for the first item without comparison data whose key is equal.
    class KeyIndex {
    public:
        // Items that supply no compare key are left out of the index; FindItem handles such items
        // by a scan.
        explicit KeyIndex(const TK_Kolvex& collection)
        {
            for (TK_Object* child : collection.FItems) {
                auto* item = ObjectAs<TK_Kolvex>(child);
                QString key;
                if (item && item->CollectionCompareItemID(key))
                    FByKey[key].append(item);
            }
        }
        TK_Kolvex* FirstFree(const QString& key, TKClass cls)
        {
            const auto found = FByKey.find(key);
            if (found == FByKey.end())
                return nullptr;
            QList<TK_Kolvex*>& items = found.value();
            // The position only moves forward, which holds as long as no item loses its comparison
            // data while the index lives. With three items under one key and the first two paired,
            // it goes from 0 to 2 and later lookups start there.
            qsizetype& next = FNext[key];
            while (next < items.size() && items.at(next)->FKolvexCompare)
                ++next;
            // The search for the class runs on its own counter: a free item of another class is
            // passed over for this call only, since a later lookup with that class may still want
            // it.
            for (qsizetype i = next; i < items.size(); ++i) {
                TK_Kolvex* item = items.at(i);
                if (!item->FKolvexCompare && item->ClassType() == cls)
                    return item;
            }
            return nullptr;
        }

    private:
        QHash<QString, QList<TK_Kolvex*>> FByKey;
        QHash<QString, qsizetype> FNext;
    };

    static TK_KolvexCompare& Data(TK_Kolvex& object) { return *object.Compare_KolvexCompareNeeded(); }
    static void SetState(TK_Kolvex& object, TClassCompareState state) { Data(object).FCompareState = state; }

    // An empty shell of the compared object appended to the container: same class and ident,
    // a sort id when the object has one, runtime fields initialised and copied.
    static TK_Kolvex* NewShell(const TK_Kolvex& compared, TK_Kolvex& container)
    {
        TKOwned<TK_Kolvex> shell = TK_Kolvex::CreateShell(compared.ClassType(), &container);
        // The plain pointer is fetched first because AppendOwned takes over the ownership, and the
        // node is still needed afterwards.
        TK_Kolvex* node = shell.get();
        container.AppendOwned(shell);
        node->Ident = compared.Ident;
        // The count is read after the append and so includes the new node: a shell that becomes
        // the third item gets 3. A sort id of 0 stays 0.
        node->SortID = compared.SortID != 0 ? static_cast<qint32>(container.Count()) : 0;
        node->InitRuntimeFields();
        node->AssignRuntime(&compared);
        return node;
    }

    // True as well for a node without child objects, as properties are skipped. A child without
    // comparison data reads as ccmpst_Unknown and makes the answer false.
    static bool AllChildObjectsSame(const TK_Kolvex& node)
    {
        for (TK_Object* child : node.FItems) {
            auto* object = ObjectAs<TK_Kolvex>(child);
            if (object && object->Compare_GetCompareState() != ccmpst_SameClass)
                return false;
        }
        return true;
    }

    // Turns ancestors to ccmpst_SameClass once their last differing child is settled. It starts at
    // the parent, leaves the node itself alone and stops at the first ancestor that has another
    // state or another differing child; an ancestor whose own properties differ thus keeps its
    // state and shields those above it.
    static void PropagateUp(const TK_Kolvex& node)
    {
        for (TK_Kolvex* ancestor = node.ParentKolvex; ancestor; ancestor = ancestor->ParentKolvex) {
            if (ancestor->Compare_GetCompareState() != ccmpst_SameClassChildsDifferent || !AllChildObjectsSame(*ancestor))
                return;
            SetState(*ancestor, ccmpst_SameClass);
        }
    }

    // The partner of a child of a non-collection: the first child object on the other side
    // with its ident and exactly its class that has no partner yet.
    static TK_Kolvex* SameIdentChild(const TK_Kolvex& object, const TK_Kolvex& other)
    {
        for (TK_Object* child : other.FItems) {
            auto* candidate = ObjectAs<TK_Kolvex>(child);
            if (candidate && candidate->Ident == object.Ident && candidate->ClassType() == object.ClassType()
                && !candidate->FKolvexCompare)
                return candidate;
        }
        return nullptr;
    }

    // FindCollectionCompareItem, keyed look-ups through the index.
    static TK_Kolvex* FindItem(const TK_Kolvex& item, const TK_Kolvex& source, std::optional<KeyIndex>& keys,
                               bool& itemsEqual)
    {
        itemsEqual = false;
        QString key;
        if (item.CollectionCompareItemID(key)) {
            // Built on the first item that has a key and then kept by the caller, so one walk over
            // a collection indexes the other side at most once.
            if (!keys)
                keys.emplace(source);
            TK_Kolvex* found = keys->FirstFree(key, item.ClassType());
            // Equal keys make a pair even when the contents differ; itemsEqual then stays false
            // and the walk descends into the pair.
            itemsEqual = found && TK_Kolvex::IdenticalOneWay(item, found);
            return found;
        }
        // Without a key only an identical item counts as partner. An item of this kind that was
        // changed on one side therefore shows up as new on one side and missing on the other, not
        // as a different pair.
        for (TK_Object* child : source.FItems) {
            auto* candidate = ObjectAs<TK_Kolvex>(child);
            if (candidate && !candidate->FKolvexCompare && candidate->ClassType() == item.ClassType()
                && TK_Kolvex::IdenticalOneWay(item, candidate)) {
                itemsEqual = true;
                return candidate;
            }
        }
        return nullptr;
    }

    static void LinkPair(TK_Kolvex& compared, TK_Kolvex& partner, TK_Kolvex& partnerResult, TK_Kolvex& ownResult)
    {
        TK_KolvexCompare& data = Data(compared);
        data.FCompareClass = &partner;
        data.FCompareResultClass = &partnerResult;
        data.FMyCompareResultClass = &ownResult;
    }

    // Mirrors the children of a into ra and those of b into rb (see Compare_CompareClasses).
    static void Walk(TK_Kolvex& a, TK_Kolvex& b, TK_Kolvex& ra, bool secondPass, TK_Kolvex& rb)
    {
        // Items of two collections are paired by key or content, since their position says
        // nothing; in any other pair of objects a child is found by its ident.
        const bool collectionPair = a.CollectionClassType() && b.CollectionClassType();
        std::optional<KeyIndex> keys;
        // The compared trees do not change during the walk.
        for (TK_Object* child : a.FItems) {
            // Only the properties of a are copied here. Those of b reach rb when the second pass
            // comes with the sides exchanged.
            if (auto* property = ObjectAs<TK_Property>(child)) {
                TKOwned<TK_Property> copy = TK_Property::Create(property->ClassType(), property->Ident);
                TK_Property* target = copy.get();
                ra.AppendOwned(copy);
                target->AssignValue(*property);
                continue;
            }
            auto* item = ObjectAs<TK_Kolvex>(child);
            if (!item)
                continue;
            // Met in the second pass for items the first one paired. Same pairs were copied whole
            // and need nothing more; differing ones are entered with the sides exchanged, so that
            // children found only on this side are added to both existing result nodes.
            if (const TK_KolvexCompare* data = item->FKolvexCompare) {
                // Paired before: the other side's view of a difference.
                if (data->FCompareState != ccmpst_SameClass && data->FCompareClass && data->FMyCompareResultClass
                    && data->FCompareResultClass)
                    Walk(*item, *data->FCompareClass, *data->FMyCompareResultClass, secondPass,
                         *data->FCompareResultClass);
                continue;
            }
            TK_Kolvex* copyA = NewShell(*item, ra);
            bool equal = false;
            TK_Kolvex* partner = nullptr;
            if (collectionPair) {
                partner = FindItem(*item, b, keys, equal);
            } else {
                partner = SameIdentChild(*item, b);
                equal = partner && TK_Kolvex::IdenticalOneWay(*item, partner);
            }
            if (!partner) {
                // No partner: the item is copied whole into both result trees, which keeps the two
                // child lists parallel, row by row.
                copyA->AssignClass(item);
                TK_Kolvex* placeholder = NewShell(*item, rb);
                placeholder->AssignClass(item);
                // Linking gives the state to the whole subtree, so the top node is set again
                // afterwards: the top reads ccmpst_NewClass, everything below it
                // ccmpst_NewChildClass. The placeholder is treated likewise.
                copyA->Compare_LinkCompareResults(placeholder, ccmpst_NewChildClass);
                SetState(*copyA, ccmpst_NewClass);
                placeholder->Compare_LinkCompareResults(copyA, ccmpst_MissingChildClass);
                SetState(*placeholder, ccmpst_MissingClass);
                // The placeholder points to the item it stands for. Compare_SynchronizeRightClass
                // relies on this to find the object to copy or to remove; the new node itself gets
                // no compared object here.
                Data(*placeholder).FCompareClass = item;
                continue;
            }
            TK_Kolvex* copyB = NewShell(*partner, rb);
            // Both compared objects are linked before the descent. Having comparison data is what
            // marks them as taken, so neither can be paired a second time.
            LinkPair(*item, *partner, *copyB, *copyA);
            LinkPair(*partner, *item, *copyA, *copyB);
            // The links cross over: the left node refers to the right-hand object and the right
            // node to the left-hand one.
            Data(*copyA).FCompareClass = partner;
            Data(*copyB).FCompareClass = item;
            Data(*copyA).FCompareResultClass = copyB;
            Data(*copyB).FCompareResultClass = copyA;
            if (equal) {
                copyA->AssignClass(item);
                copyB->AssignClass(partner);
                copyA->Compare_LinkCompareResults(copyB, ccmpst_SameClass);
                copyB->Compare_LinkCompareResults(copyA, ccmpst_SameClass);
                SetState(*item, ccmpst_SameClass);
                SetState(*partner, ccmpst_SameClass);
                continue;
            }
            // Differing properties take precedence: a pair that differs in both properties and
            // children gets ccmpst_SameClassPropsDifferent.
            const TClassCompareState state = item->Compare_PropertiesIdenticalWith(partner)
                ? ccmpst_SameClassChildsDifferent
                : ccmpst_SameClassPropsDifferent;
            // The compared objects get the state too, because the second pass reads it from them
            // to decide whether to descend.
            for (TK_Kolvex* object : {item, partner, copyA, copyB})
                SetState(*object, state);
            Walk(*item, *partner, *copyA, secondPass, *copyB);
        }
        // The items matched one by one although the collections differ: only their order did,
        // unless a property of the collections differs (that state stays).
        if (secondPass && collectionPair && ra.Compare_GetCompareState() == ccmpst_SameClassChildsDifferent
            && AllChildObjectsSame(ra)) {
            // Example: left items 1, 2 and right items 2, 1 all pair up as same, yet the
            // collections were not identical. Where order counts this becomes
            // ccmpst_DifferentItemsOrder; otherwise nothing is left to report and the pair becomes
            // same.
            if (a.CollectionOrderImportant()) {
                SetState(ra, ccmpst_DifferentItemsOrder);
                SetState(rb, ccmpst_DifferentItemsOrder);
            } else {
                SetState(ra, ccmpst_SameClass);
                SetState(rb, ccmpst_SameClass);
                PropagateUp(ra);
                PropagateUp(rb);
            }
        }
        ra.AfterInitProperties();
        rb.AfterInitProperties();
    }

    // The node takes over the children and the comparison data of the first object of the
    // result container.
    static void TakeOver(TK_Kolvex& node, TK_Kolvex& container)
    {
        TK_Kolvex* top = nullptr;
        for (TK_Object* child : container.FItems) {
            if ((top = ObjectAs<TK_Kolvex>(child)))
                break;
        }
        if (!top)
            return;
        // The old children are freed before the new list is put in. If the container holds no
        // object, the node was left untouched above.
        node.FreeAll();
        node.FItems = top->FItems;
        // The list has changed owner; left in the temporary node, the children would be released
        // along with it.
        top->FItems.clear();
        for (TK_Object* child : node.FItems) {
            if (auto* object = ObjectAs<TK_Kolvex>(child))
                object->ParentKolvex = &node;
        }
        if (top->FKolvexCompare)
            Data(node).Assign(*top->FKolvexCompare);
    }

    // After a synchronisation: two collections whose items are all the same again differ in
    // their order when the compared collections are not identical and the order matters.
    static void CheckParentsOrder(const TK_Kolvex& left, const TK_Kolvex& right)
    {
        TK_Kolvex* leftParent = left.ParentKolvex;
        TK_Kolvex* rightParent = right.ParentKolvex;
        if (!leftParent || !rightParent || !leftParent->FKolvexCompare || !rightParent->FKolvexCompare)
            return;
        if (!leftParent->CollectionClassType() || !rightParent->CollectionClassType()
            || leftParent->Compare_GetCompareState() != ccmpst_SameClassChildsDifferent
            || !AllChildObjectsSame(*leftParent) || !AllChildObjectsSame(*rightParent))
            return;
        // The links cross over here as well: leftCompared is the right-hand collection and
        // rightCompared the left-hand one.
        const TK_Kolvex* leftCompared = leftParent->FKolvexCompare->FCompareClass;
        const TK_Kolvex* rightCompared = rightParent->FKolvexCompare->FCompareClass;
        if (!leftCompared || !rightCompared || TK_Kolvex::IdenticalOneWay(*leftCompared, rightCompared)
            || !leftParent->CollectionOrderImportant())
            return;
        SetState(*leftParent, ccmpst_DifferentItemsOrder);
        SetState(*rightParent, ccmpst_DifferentItemsOrder);
    }

    // Frees the temporary container's list without freeing what it holds.
    struct Holder {
        TKOwned<TK_Kolvex> Container = TK_Kolvex::CreateShell<TK_Kolvex>(nullptr);
        explicit Holder(TK_Kolvex* object)
        {
            // Only the list entry is made; the object's ParentKolvex still names its real parent.
            // A null object gives an empty container, so everything on the other side counts as
            // new.
            if (object)
                Container->FItems.append(object);
        }
        ~Holder() { Container->FItems.clear(); }
        Holder(const Holder&) = delete;
        Holder& operator=(const Holder&) = delete;
    };
};

// Sets the state on this subtree and the result links in both directions, but not the state of the
// other side; callers that need both states call it once from each side. Children are matched by
// index up to the shorter list, which suits two copies with the same layout.
void TK_Kolvex::Compare_LinkCompareResults(TK_Kolvex* other, TClassCompareState state)
{
    if (!other)
        return;
    TK_KolvexCompare* mine = Compare_KolvexCompareNeeded();
    mine->FCompareState = state;
    mine->FCompareResultClass = other;
    other->Compare_KolvexCompareNeeded()->FCompareResultClass = this;
    const qsizetype count = std::min(FItems.size(), other->FItems.size());
    for (qsizetype i = 0; i < count; ++i) {
        auto* a = ObjectAs<TK_Kolvex>(FItems.at(i));
        auto* b = ObjectAs<TK_Kolvex>(other->FItems.at(i));
        if (a && b)
            a->Compare_LinkCompareResults(b, state);
    }
}

void TK_Kolvex::Compare_CompareClasses(TK_Kolvex* other, TK_Kolvex* leftResult, TK_Kolvex* rightResult)
{
    if (!leftResult || !rightResult)
        return;
    {
        const TK_KolvexComparisonWalk::Holder left(this);
        const TK_KolvexComparisonWalk::Holder right(other);
        // The compared trees lose their comparison data on every exit.
        struct Clear {
            TK_Kolvex* Left;
            TK_Kolvex* Right;
            ~Clear()
            {
                // Runs before the holders let go of the objects, also when an exception leaves the
                // block. Data left behind would be taken for existing pairings by the next
                // comparison.
                Left->Compare_KolvexCompareClear();
                if (Right)
                    Right->Compare_KolvexCompareClear();
            }
        } clear{this, other};
        // Example with keys: left A, B, C and right C, A, D. The first pass yields the rows A, B,
        // C with B missing on the right; the second finds C and A already paired and appends D,
        // new on the right and missing on the left.
        TK_KolvexComparisonWalk::Walk(*left.Container, *right.Container, *leftResult, false, *rightResult);
        TK_KolvexComparisonWalk::Walk(*right.Container, *left.Container, *rightResult, true, *leftResult);
    }
    // An upward link only: the parent's item list does not receive the result.
    leftResult->ParentKolvex = ParentKolvex;
    rightResult->ParentKolvex = other ? other->ParentKolvex : nullptr;
}

TClassCompareState TK_Kolvex::Compare_GetCompareState() const
{
    return FKolvexCompare ? FKolvexCompare->FCompareState : ccmpst_Unknown;
}

TK_KolvexCompare* TK_Kolvex::Compare_KolvexCompareNeeded()
{
    if (!FKolvexCompare)
        FKolvexCompare = new TK_KolvexCompare;
    return FKolvexCompare;
}

void TK_Kolvex::Compare_KolvexCompareClear()
{
    FreeAndNil(FKolvexCompare);
    for (TK_Object* child : FItems) {
        if (auto* object = ObjectAs<TK_Kolvex>(child))
            object->Compare_KolvexCompareClear();
    }
}

// Looks at the ancestors only, not at this node. The first ancestor without comparison data ends
// the search with null.
TK_Kolvex* TK_Kolvex::Compare_FindParentClass(TClassCompareState state) const
{
    for (TK_Kolvex* ancestor = ParentKolvex; ancestor; ancestor = ancestor->ParentKolvex) {
        if (!ancestor->FKolvexCompare)
            return nullptr;
        if (ancestor->FKolvexCompare->FCompareState == state)
            return ancestor;
    }
    return nullptr;
}

bool TK_Kolvex::Compare_HasDifferenceDetails() const { return false; }

bool TK_Kolvex::Compare_CanShowDifferenceDetails() const
{
    if (Compare_HasDifferenceDetails() || Compare_ForceDifferenceDetails())
        return true;
    // A collection has details only for a changed order. Any other object has them in every state
    // except ccmpst_SameClassChildsDifferent, where the children show the difference, and also
    // when it carries no comparison data.
    if (CollectionClassType())
        return Compare_GetCompareState() == ccmpst_DifferentItemsOrder;
    return !FKolvexCompare || FKolvexCompare->FCompareState != ccmpst_SameClassChildsDifferent;
}

void TK_Kolvex::Compare_AssignCompareRightClass(TK_Kolvex* right)
{
    using Walk = TK_KolvexComparisonWalk;
    if (!right || !FKolvexCompare || !right->FKolvexCompare)
        return;
    TK_Kolvex* source = FKolvexCompare->FCompareClass;          // the right-hand object
    TK_Kolvex* target = right->FKolvexCompare->FCompareClass;   // the left-hand object
    if (!source || !target)
        return;
    // The left-hand object takes the right-hand content. The resulting state is not assumed but
    // found by the new comparison below.
    target->AssignClass(source);
    // Compared the way round of the first comparison, so that this node keeps mirroring the
    // left-hand tree and linking to the right-hand one.
    TKOwned<TKClass_KolvexCompareResult> newLeft = TK_Kolvex::CreateRoot<TKClass_KolvexCompareResult>();
    TKOwned<TKClass_KolvexCompareResult> newRight = TK_Kolvex::CreateRoot<TKClass_KolvexCompareResult>();
    target->Compare_CompareClasses(source, newLeft.get(), newRight.get());
    Walk::TakeOver(*this, *newLeft);
    Walk::TakeOver(*right, *newRight);
    // The data taken over still link to the top nodes of the temporary containers, which go away
    // at the end of this method; the two lasting nodes must be linked to each other instead.
    FKolvexCompare->FCompareResultClass = right;
    right->FKolvexCompare->FCompareResultClass = this;
    // This has to come before the propagation, which would otherwise turn collections that differ
    // only in order to same. Once they are marked ccmpst_DifferentItemsOrder, the climb stops at
    // them.
    Walk::CheckParentsOrder(*this, *right);
    Walk::PropagateUp(*this);
    Walk::PropagateUp(*right);
}

void TK_Kolvex::Compare_SynchronizeRightClass(TK_Kolvex* right)
{
    using Walk = TK_KolvexComparisonWalk;
    if (!right || !FKolvexCompare)
        return;
    switch (FKolvexCompare->FCompareState) {
    case ccmpst_SameClassChildsDifferent:
    case ccmpst_SameClassPropsDifferent:
    case ccmpst_DifferentItemsOrder:
        if (FKolvexCompare->FCompareClass)
            Compare_AssignCompareRightClass(right);
        break;
    case ccmpst_MissingClass: {
        // The item exists on the right only: a copy joins the left-hand collection.
        TK_KolvexCompare& rightData = Walk::Data(*right);
        // A copy that is already linked is reused, so the item is not added twice.
        if (!rightData.FCompareClass) {
            const TK_Kolvex* rightParent = right->ParentKolvex;
            // The result node of the right-hand collection refers to the left-hand collection it
            // was compared with, and that is where the copy belongs.
            TK_Kolvex* leftCollection = rightParent && rightParent->FKolvexCompare
                ? rightParent->FKolvexCompare->FCompareClass
                : nullptr;
            if (!leftCollection || !FKolvexCompare->FCompareClass)
                return;
            rightData.FCompareClass = leftCollection->AddClassCopyToCollection(FKolvexCompare->FCompareClass);
        }
        Compare_AssignCompareRightClass(right);
        break;
    }
    case ccmpst_NewClass: {
        // The item exists on the left only: it leaves the left-hand tree with its placeholder.
        TK_KolvexCompare& rightData = Walk::Data(*right);
        if (TK_Kolvex* leftItem = rightData.FCompareClass; leftItem && leftItem->ParentKolvex) {
            TK_Kolvex* owner = leftItem->ParentKolvex;
            if (owner->CollectionClassType())
                owner->FreeCollectionItem(leftItem);
            else
                owner->FreeItem(leftItem);
        }
        // The left-hand item may just have been freed, so the pointer to it must not stay.
        rightData.FCompareClass = nullptr;
        // Both nodes are still children of their collections while the parents are checked, and
        // must count as same there for the parents to become same.
        Walk::SetState(*this, ccmpst_SameClass);
        Walk::SetState(*right, ccmpst_SameClass);
        Walk::CheckParentsOrder(*this, *right);
        Walk::PropagateUp(*this);
        Walk::PropagateUp(*right);
        // The placeholder is released last, after the checks that go through its parent, and the
        // link to it is cut beforehand. This node stays, marked as same and without a partner.
        FKolvexCompare->FCompareResultClass = nullptr;
        if (TK_Kolvex* owner = right->ParentKolvex)
            owner->FreeItem(right);
        break;
    }
    // Nodes that are same, unknown, or inside a new or missing subtree are left as they are; such
    // a subtree is synchronised through its top node.
    default:
        break;
    }
}

TK_Kolvex* TK_Kolvex::FindCollectionCompareItem(const TK_Kolvex* sourceCollection, bool& itemsEqual) const
{
    itemsEqual = false;
    if (!sourceCollection)
        return nullptr;
    // The index lives for this call only, so each keyed lookup goes through the whole source
    // collection; the walk avoids that by keeping its index.
    std::optional<TK_KolvexComparisonWalk::KeyIndex> keys;
    return TK_KolvexComparisonWalk::FindItem(*this, *sourceCollection, keys, itemsEqual);
}
