// STORED FORMAT: layer packets of layer queries. A change needs a round-trip test.
#include "queries/layer/TK_SVQ_Paket.h"

#include "core/model/TK_KolvexCollection.h"
#include "core/util/FloatText.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "queries/layer/KolvexLayerQueryServices.h"
#include "queries/layer/TK_SVQ_PaketGeneral.h"
#include "queries/layer/TK_SVQ_PaketThickness.h"
#include "queries/layer/TK_SVQ_ResultParams.h"
#include "queries/layer/TK_SVQ_Stockwerk.h"

namespace TK_SVQ_Paket_impl {
namespace {

// Sets up a layer packet's stored properties and rule parts, and answers the engine's questions
// about a run of layers: is its thickness within bounds, and may other packets be absorbed into
// it. The tests read their flags and limits from the thickness and combination parts at each call
// and change nothing. Run-time state is limited to the formula names and the occurrence counter,
// which Prepare resets and AssignRuntime carries into a copy. ClassIsValid ends at the first
// problem it finds.
constexpr quint16 kMsgNotDefined = 3469;
constexpr quint16 kMsgNameMissing = 1643;
constexpr quint16 kMsgNoLayerDefinitions = 4463;
constexpr quint16 kMsgInvalidLayerIDs = 4395;
constexpr qint32 kHelpPaket = 6584;
constexpr qint32 kHelpSign = 6600;

} // namespace
} // namespace TK_SVQ_Paket_impl

// The parts from the thickness rule to the result carry the numbers 1 to 5, the order in which the
// editor's tree shows them. These are not the property ids: the thickness rule has id 4 but number
// 1.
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
    // Has to wait until InitProperties has registered the sign, because the part is dereferenced
    // here.
    SVQ_HideSignParts(*PaketSign());
}

// A run-time member added here also belongs in Prepare and AssignRuntime, or it would survive from
// one object to the next or be missing from a copy.
void TKClass_SVQ_Paket::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    ExprParams.Clear();
    ActStockNr = 0;
}

void TKClass_SVQ_Paket::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    // For a source of another class the cast gives null, and the members below keep their values.
    if (const auto* packet = dynamic_cast<const TKClass_SVQ_Paket*>(source)) {
        ExprParams.Assign(packet->ExprParams);
        ActStockNr = packet->ActStockNr;
    }
}

void TKClass_SVQ_Paket::InitHelpClassID()
{
    FHelpClassID = TK_SVQ_Paket_impl::kHelpPaket;
}

qint32 TKClass_SVQ_Paket::GetHelpClassID(TK_Kolvex* referenceObject) const
{
    // Compared by address, so a null reference or the sign of another packet goes on to the base
    // class.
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
    // Without a parent there is no collection to be unique in, and the id stays as it is. The id
    // is also what the delete check of TKClass_SVQ_Pakete passes to the layer query.
    if (ParentKolvex)
        SetPaketID(quint16(ParentKolvex->NeedUniqueCollectionItemID(PropPaketID)));
}

QString TKClass_SVQ_Paket::UserClassName() const
{
    return TextOrMessage(PaketName(), TK_SVQ_Paket_impl::kMsgNotDefined);
}

// ---- Rules of the engine ----

void TKClass_SVQ_Paket::Prepare()
{
    ExprParams.Clear();
    ActStockNr = 0;
}

bool TKClass_SVQ_Paket::IsPaketMaxMaechtOK(double Thickness) const
{
    const TKClass_SVQ_PaketThickness* rule = PaketThickness();
    // With a maximum of 0.3, layers of 0.1 and 0.2 sum to 0.30000000000000004 in binary: the plain
    // comparison fails and SameRealValue lets them pass. MaechtIncZw is not read here, so the
    // caller has to pass a thickness already counted the way that flag asks.
    return !rule->LegeMaechtFest() || rule->MaxMaecht() >= Thickness || SameRealValue(rule->MaxMaecht(), Thickness);
}

bool TKClass_SVQ_Paket::IsPaketMinMaechtOK(double Thickness) const
{
    const TKClass_SVQ_PaketThickness* rule = PaketThickness();
    // The mirror case: ten layers of 0.1 add up to 0.9999999999999999 and still satisfy a minimum
    // of 1.0.
    return !rule->LegeMaechtFest() || rule->MinMaecht() <= Thickness || SameRealValue(rule->MinMaecht(), Thickness);
}

bool TKClass_SVQ_Paket::AllowEinSchalt() const
{
    const TKClass_SVQ_PaketGeneral* rule = PaketGeneral();
    // Looks at the flags alone, not at the limits. With all three off, EnclosedPaketsOK would
    // accept anything, so this test is what tells "no absorbing" from "no limit exceeded".
    return rule->UseMaechtEinzel() || rule->UseMaechtSumme() || rule->UseAnzahlEinzel();
}

// ---- Model operations ----

bool TKClass_SVQ_Paket::ClassIsValid(TTK_ValidInfo& validInfo)
{
    using namespace TK_SVQ_Paket_impl;
    if (PaketName().isEmpty())
        return SVQ_InvalidClass(validInfo, *this, kMsgNameMissing);
    // Comes before the id check, so the query is not asked about an empty list.
    if (LayerList()->Count() == 0)
        return SVQ_InvalidClass(validInfo, *this, kMsgNoLayerDefinitions);
    // A packet outside a layer query has nothing to check its ids against and passes without that
    // test.
    IKolvexLayerQuery* query = SVQ_ParentLayerQuery(*this);
    if (query && !query->CheckLayerIDList(LayerList()->GetSeparatedIDs(u',')))
        return SVQ_InvalidClass(validInfo, *this, kMsgInvalidLayerIDs);
    return true;
}
