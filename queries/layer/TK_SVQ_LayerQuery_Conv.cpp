/*
 * Rebuilds a layer query held in the previous version's classes as objects of the current ones.
 * TKClass_SVQ_LayerQuery::CONV3TO5 drives it: it sets the query's own values, fills the
 * collections under Definitions, then those under Execute. Small templates walk the old
 * collections and append the new items, while a lambda per item class copies the fields. Items
 * refer to each other by id, and those references are copied without being looked up, so the kept
 * ids are what holds the converted query together.
 */
#include "queries/layer/TK_SVQ_LayerQuery.h"

#include "core/legacy/KL3_LayerQueries.h"
#include "core/model/TK_KolvexCollection.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "queries/layer/TK_SVQ_Calculation.h"
#include "queries/layer/TK_SVQ_Calculations.h"
#include "queries/layer/TK_SVQ_Classifications.h"
#include "queries/layer/TK_SVQ_Clausel.h"
#include "queries/layer/TK_SVQ_ClauselAttributes.h"
#include "queries/layer/TK_SVQ_ClauselTransition.h"
#include "queries/layer/TK_SVQ_ClauselTreePos.h"
#include "queries/layer/TK_SVQ_Clausels.h"
#include "queries/layer/TK_SVQ_Definitions.h"
#include "queries/layer/TK_SVQ_Execute.h"
#include "queries/layer/TK_SVQ_Folge.h"
#include "queries/layer/TK_SVQ_FolgeDepth.h"
#include "queries/layer/TK_SVQ_Folgen.h"
#include "queries/layer/TK_SVQ_Generalisations.h"
#include "queries/layer/TK_SVQ_GroundWater.h"
#include "queries/layer/TK_SVQ_Layer.h"
#include "queries/layer/TK_SVQ_LayerSearch.h"
#include "queries/layer/TK_SVQ_Layers.h"
#include "queries/layer/TK_SVQ_Operation.h"
#include "queries/layer/TK_SVQ_Paket.h"
#include "queries/layer/TK_SVQ_PaketGeneral.h"
#include "queries/layer/TK_SVQ_PaketThickness.h"
#include "queries/layer/TK_SVQ_Pakete.h"
#include "queries/layer/TK_SVQ_ProfileTypes.h"
#include "queries/layer/TK_SVQ_ResultParams.h"
#include "queries/layer/TK_SVQ_SearchDef.h"
#include "queries/layer/TK_SVQ_Stockwerk.h"

// The conversion of a layer query of the previous major version. Every item is appended to its
// collection and then gets its previous id, so ids, names and order are kept.

namespace TK_SVQ_LayerQuery_Conv_impl {
namespace {

// A comma-separated id list; a part that is no whole number raises the conversion error.
void setIDs(TKClass_IDList& List, const QString& Text)
{
    // The list is split at commas, so "12,15" becomes the two ids 12 and 15. TKClass_SVQ_Operation
    // and TKClass_SVQ_LayerSearch join their lists with the same separator.
    List.SetSeparatedIDs(Text, u',', false, false);
}

// Lets the search definition convert itself through its own CONV3TO5. When the previous item had
// none, the target keeps the state it was created with.
void convSearchDef(TKClass_SVQ_SearchDef* Target, const TSVQ_SearchDef* Previous)
{
    if (Target && Previous)
        Target->CONV3TO5(*Previous);
}

// Appends an item of class T and returns it typed. The callers use the result at once without a
// null test, so T must be a class the collection takes.
template <class T>
T* appended(TK_Kolvex& Collection)
{
    return ObjectAs<T>(Collection.AddClassToCollection(ClassOf<T>()));
}

// Walks a previous collection in index order and hands over each entry that is an Item; an entry
// of another class is skipped. List needs Count and At, and Item has to be named by the caller
// because it cannot be deduced.
template <class List, class Item, class Convert>
void convertItems(const List* Previous, Convert&& convert)
{
    // A null collection counts as an empty one, so the new collection simply gains no items.
    if (!Previous)
        return;
    for (qsizetype i = 0; i < Previous->Count(); ++i) {
        if (const auto* item = ObjectAs<Item>(Previous->At(i)))
            convert(*item);
    }
}

// Classifications, generalisations and profile types share one previous item class and one new
// one, so a single function serves all three. The kind is not copied: TKClass_SVQ_Operation
// derives it from the collection it sits in, which makes the choice of Target decisive.
void convertOperations(const TSVQ_ObjColl* Previous, TKClass_SVQ_Classifications& Target)
{
    if (!Previous)
        return;
    for (qsizetype i = 0; i < Previous->Count(); ++i) {
        const auto* item = ObjectAs<TSVQ_IDSammlung>(Previous->At(i));
        if (!item)
            continue;
        auto* operation = appended<TKClass_SVQ_Operation>(Target);
        // AfterAddCollectionItem gives a new operation a free id, so the previous id must be set
        // after the append. Ids 5 and 9 thus stay 5 and 9 instead of being numbered anew.
        operation->SetOperationID(item->ObjID);
        operation->SetOperationName(item->ObjName);
        // A list that is just "0" is carried over as it stands; OperationID0 recognises it as
        // standing for all members.
        setIDs(*operation->IDs(), item->IDList);
    }
}

} // namespace
} // namespace TK_SVQ_LayerQuery_Conv_impl

// Nothing is cleared first, so items already in this query stay beside the converted ones. An
// error raised by an id list is not caught here, and the items appended up to then remain in the
// query.
void TKClass_SVQ_LayerQuery::CONV3TO5(const TSVQ_Classification& V3)
{
    using namespace TK_SVQ_LayerQuery_Conv_impl;
    // 1. The query first: the signs below are built from its sign library.
    SetObjectTypeDesc(V3.Descriptor);
    SetSignDesc(V3.SignDesc);
    SetModifyTimeStamp(V3.ModiTimeStamp);
    // The previous items store a sign index and two colours but are given no library of their own
    // here; layer, packet and sequence signs all take this one.
    const QString signDesc = V3.SignDesc;
    TKClass_SVQ_Definitions* definitions = Definitions();
    TKClass_SVQ_Execute* execute = Execute();

    // 2. Conditions.
    convertItems<TSVQ_Clausels, TSVQ_Clausel>(V3.CLClausels.get(), [&](const TSVQ_Clausel& old) {
        // The previous condition holds its fields side by side, while the new one spreads them
        // over child objects for tree position, transition and attributes.
        auto* clausel = appended<TKClass_SVQ_Clausel>(*definitions->Clausels());
        clausel->SetClauselID(old.ObjID);
        clausel->SetClauselName(old.ObjName);
        clausel->SetClauselField(old.ClauselField);
        convSearchDef(clausel->ClauselDef(), old.ClauselDef.get());
        clausel->ClauselTreePos()->SetClauselTree(old.ClauselTree);
        TKClass_SVQ_ClauselTransition* transition = clausel->ClauselTransition();
        transition->SetClauselMain(old.ClauselMain);
        // The names differ between the versions: ClauselMainUeb goes to AllowTransition and
        // ClauselMainAuf to AllowSequence.
        transition->SetAllowTransition(old.ClauselMainUeb);
        transition->SetAllowSequence(old.ClauselMainAuf);
        convSearchDef(transition->ClauselMainMust(), old.ClauselMainMust.get());
        transition->SetClauselMainOE(old.ClauselMainOE);
        convSearchDef(transition->ClauselMainOEDef(), old.ClauselMainOEDef.get());
        TKClass_SVQ_ClauselAttributes* attributes = clausel->ClauselAttributes();
        attributes->SetClauselAttr(old.ClauselAttr);
        convSearchDef(attributes->ClauselAttrMust(), old.ClauselAttrMust.get());
        attributes->SetClauselAttrOE(old.ClauselAttrOE);
        convSearchDef(attributes->ClauselAttrOEDef(), old.ClauselAttrOEDef.get());
    });

    // 3. Layer definitions.
    convertItems<TSVQ_Layers, TSVQ_Layer>(V3.CLLayers.get(), [&](const TSVQ_Layer& old) {
        auto* layer = appended<TKClass_SVQ_Layer>(*definitions->Layers());
        layer->SetLayerID(old.ObjID);
        layer->SetLayerName(old.ObjName);
        layer->SetLayerDef(old.LayerDef);
        TKClass_SVQ_LayerSearch* search = layer->LayerSearch();
        search->SetLayerSearch(old.LayerSearch);
        search->SetLayerSub(old.LayerSub);
        // The listed ids may belong to layer definitions that are appended later in this loop, so
        // they are not looked up here. TKClass_SVQ_LayerSearch::ClassIsValid tests them against
        // the finished query.
        setIDs(*search->LayerSubMust(), old.LayerSubMust);
        search->SetLayerSubOE(old.LayerSubOE);
        setIDs(*search->LayerSubOEDef(), old.LayerSubOEDef);
        layer->LayerGroundWater()->SetLayerWasser(old.LayerWasser);
        // The index is cast to 16 bits and has to lie within 0 to 65535; 65537 would arrive as 1.
        // The packet and sequence signs below follow the same rule.
        layer->LayerSign()->SetVectorSign(signDesc, quint16(old.LayerSignIdx), qint32(old.LayerSignCol),
                                          qint32(old.LayerSignBCol), 0);
        layer->LayerResult()->SetResultGUID(old.LayerGUID);
        layer->LayerResult()->SetResultExpression(old.LayerExpr);
    });

    // 4. Packets.
    convertItems<TSVQ_Pakete, TSVQ_Paket>(V3.CLPakete.get(), [&](const TSVQ_Paket& old) {
        auto* paket = appended<TKClass_SVQ_Paket>(*definitions->Pakete());
        paket->SetPaketID(old.ObjID);
        paket->SetPaketName(old.ObjName);
        // These ids name the layer definitions of step 3 and still match because those kept their
        // ids.
        setIDs(*paket->LayerList(), old.LayerList);
        TKClass_SVQ_PaketThickness* thickness = paket->PaketThickness();
        thickness->SetLegeMaechtFest(old.LegeMaechtFest);
        thickness->SetMaechtIncZw(old.MaechtIncZw);
        thickness->SetMinMaecht(old.MinMaecht);
        thickness->SetMaxMaecht(old.MaxMaecht);
        TKClass_SVQ_PaketGeneral* general = paket->PaketGeneral();
        // Each switch is copied together with its value, and the value is taken over even when the
        // switch is off.
        general->SetUseMaechtEinzel(old.UseMaechtEinzel);
        general->SetMaechtEinzel(old.MaechtEinzel);
        general->SetUseMaechtSumme(old.UseMaechtSumme);
        general->SetMaechtSumme(old.MaechtSumme);
        general->SetUseAnzahlEinzel(old.UseAnzahlEinzel);
        general->SetAnzahlEinzel(old.AnzahlEinzel);
        setIDs(*paket->PaketStockwerk()->StockNrList(), old.StockNrList);
        paket->PaketSign()->SetVectorSign(signDesc, quint16(old.PaketSignIdx), qint32(old.PaketSignCol),
                                          qint32(old.PaketSignBCol), 0);
        paket->PaketResult()->SetResultGUID(old.PaketGUID);
        paket->PaketResult()->SetResultExpression(old.PaketExpr);
    });

    // 5. Sequences.
    convertItems<TSVQ_Folgen, TSVQ_Folge>(V3.CLFolgen.get(), [&](const TSVQ_Folge& old) {
        auto* folge = appended<TKClass_SVQ_Folge>(*definitions->Folgen());
        folge->SetFolgeID(old.ObjID);
        folge->SetFolgeName(old.ObjName);
        // The previous FolgeDef is text; "4,2" becomes a packet list with the ids 4 and 2.
        setIDs(*folge->PaketList(), old.FolgeDef);
        TKClass_SVQ_FolgeDepth* depth = folge->FolgeDepth();
        depth->SetTiefenCheck(old.TiefenCheck);
        depth->SetTiefeMin(old.TiefeMin);
        depth->SetTiefeMax(old.TiefeMax);
        depth->SetTiefenBereich(old.TiefenBereich);
        folge->FolgeGroundWater()->SetLayerWasser(old.FolgeWasser);
        setIDs(*folge->FolgeStockwerk()->StockNrList(), old.StockNrList);
        folge->FolgeSign()->SetVectorSign(signDesc, quint16(old.FolgeSignIdx), qint32(old.FolgeSignCol),
                                          qint32(old.FolgeSignBCol), 0);
        // A sequence result receives just the GUID, whereas layer and packet results also receive
        // an expression.
        folge->FolgeResult()->SetResultGUID(old.FolgeGUID);
    });

    // 6. Classifications, generalisations and profile types.
    convertOperations(V3.CLKlassen.get(), *execute->Classifications());
    convertOperations(V3.CLGenerals.get(), *execute->Generalisations());
    // What the previous version keeps as CLAbfolgen becomes the profile types.
    convertOperations(V3.CLAbfolgen.get(), *execute->ProfileTypes());

    // 7. Calculations.
    convertItems<TSVQ_Calculations, TSVQ_Calculation>(V3.CLCalculations.get(), [&](const TSVQ_Calculation& old) {
        auto* calculation = appended<TKClass_SVQ_Calculation>(*execute->Calculations());
        calculation->SetCalculationID(old.ObjID);
        calculation->SetCalculationName(old.ObjName);
        calculation->SetCalculationBasis(old.CalcBasis);
        calculation->SetBasisID(old.BasisID);
        calculation->SetGeneralID(old.GeneralID);
        // The formula is copied as text and is not evaluated during the conversion.
        calculation->SetExpression(old.Formel);
    });
}

void SVQ_ConvertPreviousVersion(TKClass_SVQ_LayerQuery& Query, const TSVQ_Classification& Previous)
{
    Query.CONV3TO5(Previous);
}
