// STORED FORMAT: the classifications of layer queries. A change needs a round-trip test.
#include "queries/layer/TK_SVQ_Classifications.h"

#include "core/messages/KolvexMessages.h"
#include "queries/layer/KolvexLayerQueryServices.h"
#include "queries/layer/TK_SVQ_Operation.h"

namespace TK_SVQ_Classifications_impl {
namespace {

constexpr quint16 kMsgClassifications = 4392;
constexpr qint32 kHelpClassifications = 6569;

} // namespace
} // namespace TK_SVQ_Classifications_impl

void TKClass_SVQ_Classifications::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The items are TKClass_SVQ_Operation objects; there is no item class of its own for
    // classifications. AddOperation and GetCollectionClassInfo have to name the same class.
    LoadClassCollection(ClassOf<TKClass_SVQ_Operation>());
}

void TKClass_SVQ_Classifications::InitHelpClassID()
{
    FHelpClassID = TK_SVQ_Classifications_impl::kHelpClassifications;
}

TKClass_SVQ_Operation* TKClass_SVQ_Classifications::Operation(qsizetype Index) const
{
    return ObjectAs<TKClass_SVQ_Operation>(CollectionItemClass(Index));
}

TKClass_SVQ_Operation* TKClass_SVQ_Classifications::AddOperation()
{
    return ObjectAs<TKClass_SVQ_Operation>(AddClassToCollection(ClassOf<TKClass_SVQ_Operation>()));
}

// Appends to the list without clearing it, in collection order. Unlike the list of calculations
// there is no filter, so each operation in the collection gets an entry with its name and id.
void TKClass_SVQ_Classifications::GetOperationList(TStringList& List) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        // An index that yields no operation is skipped, so the list can be shorter than Count()
        // and a list position must not be used as a collection index.
        if (const TKClass_SVQ_Operation* operation = Operation(i))
            SVQ_AppendOperationEntry(List, operation->OperationName(), operation->OperationID());
    }
}

void TKClass_SVQ_Classifications::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    // Uses the same shared settings as the calculations, so a change in SVQ_CollectionOptions
    // affects both collections.
    SVQ_CollectionOptions(options, TK_KolvexClass::Of<TKClass_SVQ_Operation>());
}

QString TKClass_SVQ_Classifications::UserClassName() const
{
    return GetResMessage(TK_SVQ_Classifications_impl::kMsgClassifications);
}
