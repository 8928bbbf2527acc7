// STORED FORMAT: the conditions of a layer query. A change needs a round-trip test.
#include "queries/layer/TK_SVQ_Clausels.h"

#include "core/messages/KolvexMessages.h"
#include "queries/layer/KolvexLayerQueryServices.h"
#include "queries/layer/TK_SVQ_Clausel.h"

#include <stdexcept>

namespace TK_SVQ_Clausels_impl {
namespace {

constexpr quint16 kMsgSingleConditions = 4085;
constexpr quint16 kMsgConditionInUse = 4120;
constexpr qint32 kHelpClausels = 6363;

} // namespace
} // namespace TK_SVQ_Clausels_impl

void TKClass_SVQ_Clausels::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The item class named here must stay the one that Clausel and AddClausel cast to, and the one
    // GetCollectionClassInfo hands to the editor.
    LoadClassCollection(ClassOf<TKClass_SVQ_Clausel>());
}

void TKClass_SVQ_Clausels::InitHelpClassID()
{
    FHelpClassID = TK_SVQ_Clausels_impl::kHelpClausels;
}

TKClass_SVQ_Clausel* TKClass_SVQ_Clausels::Clausel(qsizetype Index) const
{
    // The item is cast to the condition class on the way out; Prepare treats a null result as
    // possible and skips it.
    return ObjectAs<TKClass_SVQ_Clausel>(CollectionItemClass(Index));
}

TKClass_SVQ_Clausel* TKClass_SVQ_Clausels::AddClausel()
{
    return ObjectAs<TKClass_SVQ_Clausel>(AddClassToCollection(ClassOf<TKClass_SVQ_Clausel>()));
}

void TKClass_SVQ_Clausels::Prepare()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_SVQ_Clausel* condition = Clausel(i))
            condition->Prepare();
    }
}

// Deletion is refused here only if three things hold: the item is a condition, a parent layer
// query is found, and that query reports the condition's id as used. In all other cases the base
// class decides, so a true result is not guaranteed for an unused condition.
bool TKClass_SVQ_Clausels::BeforeUserDeleteCollectionItem(TK_Kolvex* item)
{
    using namespace TK_SVQ_Clausels_impl;
    const auto* condition = ObjectAs<TKClass_SVQ_Clausel>(item);
    IKolvexLayerQuery* query = SVQ_ParentLayerQuery(*this);
    // The order of the tests matters, because condition and query are dereferenced only after both
    // null tests have passed.
    if (!condition || !query || !query->ClassificationParamsHasThisID(condition->ClauselID()))
        return TK_Kolvex::BeforeUserDeleteCollectionItem(item);
    SVQ_InformDeleteRefused(kMsgConditionInUse);
    return false;
}

void TKClass_SVQ_Clausels::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    SVQ_CollectionOptions(options, TK_KolvexClass::Of<TKClass_SVQ_Clausel>());
}

QString TKClass_SVQ_Clausels::UserClassName() const
{
    return GetResMessage(TK_SVQ_Clausels_impl::kMsgSingleConditions);
}

TKClass_SVQ_Clausel* TSVQ_FieldSortedClausels::Clausel(qsizetype Index) const
{
    // The unchecked cast relies on Insert, which lets only conditions through to the base class.
    return static_cast<TKClass_SVQ_Clausel*>(Item(Index));
}

bool TSVQ_FieldSortedClausels::Insert(TKBaseObject* item)
{
    // This test must come before the base insert, since KeyOf casts without a check and would
    // otherwise read FieldNr from an object of another class.
    if (!ObjectAs<TKClass_SVQ_Clausel>(item))
        throw std::invalid_argument("TSVQ_FieldSortedClausels: only conditions can be sorted");
    return TK_KolvexSortBase::Insert(item);
}

int TSVQ_FieldSortedClausels::Compare(TSortKey key1, TSortKey key2) const
{
    // Both keys are pointers to the qint32 that KeyOf hands out, so the type here and the type of
    // FieldNr must change together. Keys 3 and 7 give -1, 7 and 3 give 1, equal keys 0. Comparing
    // instead of subtracting avoids signed overflow for numbers far apart.
    const qint32 a = *static_cast<const qint32*>(key1);
    const qint32 b = *static_cast<const qint32*>(key2);
    return a < b ? -1 : (a > b ? 1 : 0);
}

TSortKey TSVQ_FieldSortedClausels::KeyOf(TKBaseObject* item) const
{
    // The key is the address of the member inside the condition, not a copy. It is valid only as
    // long as the condition lives, and a FieldNr changed after insertion does not move the
    // condition to its new place by itself.
    return &static_cast<const TKClass_SVQ_Clausel*>(item)->FieldNr;
}
