// STORED FORMAT: the geothermal operations of layer queries. A change needs a round-trip test.
#include "queries/layer/TK_SVQ_Geothermics.h"

#include "core/messages/KolvexMessages.h"
#include "queries/layer/KolvexLayerQueryServices.h"
#include "queries/layer/TK_SVQ_Geothermic.h"

namespace TK_SVQ_Geothermics_impl {
namespace {

// Keeps the geothermal operations of a layer query and offers them by index, as a newly added item
// or as a text list. The list entries carry the id in brackets, and the layer query's
// GetOperationID reads it back from there when it looks for a name.
constexpr quint16 kMsgGeothermalEnergy = 2153;
constexpr qint32 kHelpGeothermics = 6677;

} // namespace
} // namespace TK_SVQ_Geothermics_impl

void TKClass_SVQ_Geothermics::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_SVQ_Geothermic>());
}

void TKClass_SVQ_Geothermics::InitHelpClassID()
{
    FHelpClassID = TK_SVQ_Geothermics_impl::kHelpGeothermics;
}

TKClass_SVQ_Geothermic* TKClass_SVQ_Geothermics::Geothermic(qsizetype Index) const
{
    return ObjectAs<TKClass_SVQ_Geothermic>(CollectionItemClass(Index));
}

TKClass_SVQ_Geothermic* TKClass_SVQ_Geothermics::AddGeothermic()
{
    // The id is not set here; the new item fetches it from the collection in its own
    // AfterAddCollectionItem.
    return ObjectAs<TKClass_SVQ_Geothermic>(AddClassToCollection(ClassOf<TKClass_SVQ_Geothermic>()));
}

void TKClass_SVQ_Geothermics::GetOperationList(TStringList& List) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        // Items for which Geothermic gives null are left out, so a position in the list need not
        // be the index in the collection.
        if (const TKClass_SVQ_Geothermic* geothermic = Geothermic(i))
            SVQ_AppendOperationEntry(List, geothermic->GeothermicName(), geothermic->GeothermicID());
    }
}

void TKClass_SVQ_Geothermics::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    SVQ_CollectionOptions(options, TK_KolvexClass::Of<TKClass_SVQ_Geothermic>());
}

QString TKClass_SVQ_Geothermics::UserClassName() const
{
    return GetResMessage(TK_SVQ_Geothermics_impl::kMsgGeothermalEnergy);
}
