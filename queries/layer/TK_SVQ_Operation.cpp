// STORED FORMAT: the operations of layer queries. A change needs a round-trip test.
#include "queries/layer/TK_SVQ_Operation.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexCollection.h"
#include "queries/layer/KolvexLayerQueryServices.h"
#include "queries/layer/TK_SVQ_Classifications.h"
#include "queries/layer/TK_SVQ_Generalisations.h"
#include "queries/layer/TK_SVQ_ProfileTypes.h"

namespace TK_SVQ_Operation_impl {
namespace {

constexpr quint16 kMsgSelector = 3321;
constexpr quint16 kMsgNameMissing = 1643;
constexpr quint16 kMsgGeneralSharesLayers = 4495;

// What differs between the three kinds.
struct TOperationKind {
    qint32 Image;
    qint32 Help;
    quint16 EmptyList;
    quint16 InvalidIDs;
};
// Indexed directly by GetOperationType, so the order of the rows must stay 0, 1, 2 as that method
// returns them.
constexpr TOperationKind kKinds[] = {
    {329, 6573, 4397, 4395},   // classification
    {327, 6665, 4474, 4475},   // generalisation
    {252, 6673, 4510, 4518},   // profile type
};

} // namespace
} // namespace TK_SVQ_Operation_impl

void TKClass_SVQ_Operation::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyWord16>(), PropOperationID);
    InitProperty(ClassOf<TK_PropertyString>(), PropOperationName);
    InitKolvexClass(ClassOf<TKClass_IDList>(), ObjIDs);
}

void TKClass_SVQ_Operation::InitHelpClassID()
{
    // The topic depends on the parent chain at the time of the call; an operation outside the
    // three collections gets the one for classifications.
    FHelpClassID = TK_SVQ_Operation_impl::kKinds[GetOperationType()].Help;
}

TKClass_IDList* TKClass_SVQ_Operation::IDs() const
{
    return GetObjectAs<TKClass_IDList>(ObjIDs);
}

// Climbs from the direct parent towards the root. Within one parent the two special collections
// are tested before the general one, since a generalisations collection would also pass as
// classifications and yield 0 instead of 1.
qint32 TKClass_SVQ_Operation::GetOperationType() const
{
    // The generalisations and profile types are classifications too: the first collection
    // found decides.
    for (const TK_Kolvex* parent = ParentKolvex; parent; parent = parent->ParentKolvex) {
        if (parent->InheritsFrom(ClassOf<TKClass_SVQ_Generalisations>()))
            return 1;
        if (parent->InheritsFrom(ClassOf<TKClass_SVQ_ProfileTypes>()))
            return 2;
        if (parent->InheritsFrom(ClassOf<TKClass_SVQ_Classifications>()))
            return 0;
    }
    return 0;
}

bool TKClass_SVQ_Operation::OperationID0() const
{
    const TKClass_IDList* ids = IDs();
    // The 0 must stand alone: a list "0,5" has two ids and is checked like an ordinary list.
    return ids->Count() == 1 && ids->GetID(0) == 0;
}

void TKClass_SVQ_Operation::AfterAddCollectionItem()
{
    TK_Kolvex::AfterAddCollectionItem();
    // Without a parent there is no collection to be unique in, and the id stays as it was.
    if (ParentKolvex)
        SetOperationID(quint16(ParentKolvex->NeedUniqueCollectionItemID(PropOperationID)));
}

// Stops at the first problem found. Name and empty list are tested without a query; the id checks
// need one, so outside a layer query a named operation with at least one id is valid.
bool TKClass_SVQ_Operation::ClassIsValid(TTK_ValidInfo& validInfo)
{
    using namespace TK_SVQ_Operation_impl;
    const qint32 type = GetOperationType();
    const TOperationKind& kind = kKinds[type];
    if (OperationName().isEmpty())
        return SVQ_InvalidClass(validInfo, *this, kMsgNameMissing);
    if (IDs()->Count() == 0)
        return SVQ_InvalidClass(validInfo, *this, kind.EmptyList);
    IKolvexLayerQuery* query = SVQ_ParentLayerQuery(*this);
    if (!query)
        return true;
    const QString ids = IDs()->GetSeparatedIDs(u',');
    // The single 0 is a placeholder and names no item, so looking it up is skipped.
    if (!OperationID0()) {
        // The kind selects what the ids mean: "3,4" is looked up among layer definitions for type
        // 0, packets for type 1 and sequences for type 2.
        const bool known = type == 0   ? query->CheckLayerIDList(ids)
                           : type == 1 ? query->CheckPaketIDList(ids)
                                       : query->CheckFolgeIDList(ids);
        if (!known)
            return SVQ_InvalidClass(validInfo, *this, kind.InvalidIDs);
    }
    QString packet;
    // Follows the id check, so a list with an unknown packet is reported as such first. It also
    // runs for the single id 0, with "0" as the text; packet receives the name for the message.
    if (type == 1 && !query->CheckGeneralSchichtIDs(ids, packet))
        return SVQ_InvalidClassText(validInfo, *this, GetResMessageFmt(kMsgGeneralSharesLayers, {packet}));
    return true;
}

QString TKClass_SVQ_Operation::UserClassName() const
{
    return TextOrMessage(OperationName(), TK_SVQ_Operation_impl::kMsgSelector);
}

qint32 TKClass_SVQ_Operation::ClassImageIndex() const
{
    // Read from the parent chain on each call, so the image follows the collection that holds the
    // operation.
    return TK_SVQ_Operation_impl::kKinds[GetOperationType()].Image;
}
