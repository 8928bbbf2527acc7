// STORED FORMAT: the storey restriction of layer packets and sequences. A change needs a
// round-trip test.
#include "queries/layer/TK_SVQ_Stockwerk.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexCollection.h"
#include "queries/layer/KolvexLayerQueryServices.h"
#include "queries/layer/QueriesLayerClassIDs.h"

namespace TK_SVQ_Stockwerk_impl {
namespace {

constexpr quint16 kMsgStructuralLevel = 2103;
constexpr qint32 kHelpInPaket = 6596;
constexpr qint32 kHelpInFolge = 6627;

} // namespace
} // namespace TK_SVQ_Stockwerk_impl

void TKClass_SVQ_Stockwerk::InitProperties()
{
    TK_Kolvex::InitProperties();
    // StockNrList reads the list back under this same index, and StockNrOK uses it without a null
    // check, so the list has to be registered here before either is called.
    InitKolvexClass(ClassOf<TKClass_IDList>(), ObjStockNrList);
}

void TKClass_SVQ_Stockwerk::InitHelpClassID()
{
    using namespace TK_SVQ_Stockwerk_impl;
    FHelpClassID = SVQ_HelpIDByOwner(*this, {{SVQPaketClassID, kHelpInPaket}, {SVQFolgeClassID, kHelpInFolge}},
                                     kHelpInPaket);
}

TKClass_IDList* TKClass_SVQ_Stockwerk::StockNrList() const
{
    return GetObjectAs<TKClass_IDList>(ObjStockNrList);
}

QString TKClass_SVQ_Stockwerk::UserClassName() const
{
    return GetResMessage(TK_SVQ_Stockwerk_impl::kMsgStructuralLevel);
}

bool TKClass_SVQ_Stockwerk::StockNrOK(qint32 StockNr) const
{
    const TKClass_IDList* numbers = StockNrList();
    // With the list {1, 3}, 1 passes and 2 fails; an empty list passes even a negative number. The
    // test for >= 0 comes before the cast because -1 would turn into 4294967295 and be looked up
    // as an ordinary id.
    return numbers->Count() == 0 || (StockNr >= 0 && numbers->HasID(quint32(StockNr)));
}
