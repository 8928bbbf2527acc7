// STORED FORMAT: layer packets of layer queries. A change needs a round-trip test.
#include "queries/layer/TK_SVQ_Paket.h"

#include "core/model/TK_KolvexCollection.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "queries/layer/KolvexLayerQueryServices.h"
#include "queries/layer/TK_SVQ_PaketGeneral.h"
#include "queries/layer/TK_SVQ_PaketThickness.h"
#include "queries/layer/TK_SVQ_ResultParams.h"
#include "queries/layer/TK_SVQ_Stockwerk.h"

namespace TK_SVQ_Paket_impl {
namespace {

constexpr quint16 kMsgNotDefined = 3469;
constexpr qint32 kHelpPaket = 6584;
constexpr qint32 kHelpSign = 6600;

} // namespace
} // namespace TK_SVQ_Paket_impl

void TKClass_SVQ_Paket::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyWord16>(), PropPaketID);
    InitProperty(ClassOf<TK_PropertyString>(), PropPaketName);
    InitKolvexClass(ClassOf<TKClass_IDList>(), ObjLayerList);
    InitKolvexClass(ClassOf<TKClass_SVQ_PaketThickness>(), ObjPaketThickness, 1);
    InitKolvexClass(ClassOf<TKClass_SVQ_PaketGeneral>(), ObjPaketGeneral, 2);
    InitKolvexClass(ClassOf<TKClass_SVQ_Stockwerk>(), ObjPaketStockwerk, 3);
    InitKolvexClass(ClassOf<TKClass_GraphicSign>(), ObjPaketSign, 4);
    InitKolvexClass(ClassOf<TKClass_SVQ_ResultParams>(), ObjPaketResult, 5);
}

void TKClass_SVQ_Paket::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    SVQ_HideSignParts(*PaketSign());
}

void TKClass_SVQ_Paket::InitHelpClassID()
{
    FHelpClassID = TK_SVQ_Paket_impl::kHelpPaket;
}

qint32 TKClass_SVQ_Paket::GetHelpClassID(TK_Kolvex* referenceObject) const
{
    if (referenceObject && referenceObject == PaketSign())
        return TK_SVQ_Paket_impl::kHelpSign;
    return TK_Kolvex::GetHelpClassID(referenceObject);
}

TKClass_IDList* TKClass_SVQ_Paket::LayerList() const
{
    return GetObjectAs<TKClass_IDList>(ObjLayerList);
}

TKClass_SVQ_PaketThickness* TKClass_SVQ_Paket::PaketThickness() const
{
    return GetObjectAs<TKClass_SVQ_PaketThickness>(ObjPaketThickness);
}

TKClass_SVQ_PaketGeneral* TKClass_SVQ_Paket::PaketGeneral() const
{
    return GetObjectAs<TKClass_SVQ_PaketGeneral>(ObjPaketGeneral);
}

TKClass_SVQ_Stockwerk* TKClass_SVQ_Paket::PaketStockwerk() const
{
    return GetObjectAs<TKClass_SVQ_Stockwerk>(ObjPaketStockwerk);
}

TKClass_GraphicSign* TKClass_SVQ_Paket::PaketSign() const
{
    return GetObjectAs<TKClass_GraphicSign>(ObjPaketSign);
}

TKClass_SVQ_ResultParams* TKClass_SVQ_Paket::PaketResult() const
{
    return GetObjectAs<TKClass_SVQ_ResultParams>(ObjPaketResult);
}

void TKClass_SVQ_Paket::AfterAddCollectionItem()
{
    TK_Kolvex::AfterAddCollectionItem();
    if (ParentKolvex)
        SetPaketID(quint16(ParentKolvex->NeedUniqueCollectionItemID(PropPaketID)));
}

QString TKClass_SVQ_Paket::UserClassName() const
{
    return TextOrMessage(PaketName(), TK_SVQ_Paket_impl::kMsgNotDefined);
}
