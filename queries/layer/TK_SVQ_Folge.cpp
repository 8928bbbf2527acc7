// STORED FORMAT: packet sequences of layer queries. A change needs a round-trip test.
#include "queries/layer/TK_SVQ_Folge.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexCollection.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "queries/layer/KolvexLayerQueryServices.h"
#include "queries/layer/TK_SVQ_FolgeDepth.h"
#include "queries/layer/TK_SVQ_GroundWater.h"
#include "queries/layer/TK_SVQ_ResultParams.h"
#include "queries/layer/TK_SVQ_Stockwerk.h"

namespace TK_SVQ_Folge_impl {
namespace {

constexpr quint16 kMsgNotDefined = 3469;
constexpr quint16 kMsgNameMissing = 1643;
constexpr quint16 kMsgTooFewPackets = 4513;
constexpr quint16 kMsgIndirectAtEnd = 4514;
constexpr quint16 kMsgInvalidPacket = 4515;
constexpr qint32 kHelpFolge = 6619;
constexpr qint32 kHelpSign = 6631;

} // namespace
} // namespace TK_SVQ_Folge_impl

void TKClass_SVQ_Folge::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Neither the id nor the name gets a default here. The id is assigned in
    // AfterAddCollectionItem, and an empty name is shown as "not defined" and rejected by
    // ClassIsValid.
    InitProperty(ClassOf<TK_PropertyWord16>(), PropFolgeID);
    InitProperty(ClassOf<TK_PropertyString>(), PropFolgeName);
    InitKolvexClass(ClassOf<TKClass_IDList>(), ObjPaketList);
    // The last argument is the position in the editor's tree and runs apart from the property ids:
    // the depth rule has id 4 but position 1. The packet list and the result are registered
    // without a position.
    InitKolvexClass(ClassOf<TKClass_SVQ_FolgeDepth>(), ObjFolgeDepth, 1);
    InitKolvexClass(ClassOf<TKClass_SVQ_GroundWater>(), ObjFolgeGroundWater, 2);
    InitKolvexClass(ClassOf<TKClass_SVQ_Stockwerk>(), ObjFolgeStockwerk, 3);
    InitKolvexClass(ClassOf<TKClass_GraphicSign>(), ObjFolgeSign, 4);
    InitKolvexClass(ClassOf<TKClass_SVQ_ResultParams>(), ObjFolgeResult);
}

void TKClass_SVQ_Folge::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    // The sign is dereferenced without a null test, so this step depends on InitProperties having
    // created it under ObjFolgeSign.
    SVQ_HideSignParts(*FolgeSign());
}

void TKClass_SVQ_Folge::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // The count belongs to a run of the engine and is no property, so it starts at 0 and is not
    // among the properties registered in InitProperties.
    ActStockNr = 0;
}

void TKClass_SVQ_Folge::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    // The source arrives as the base type. If it is null or of another class the cast gives null,
    // and ActStockNr keeps its value.
    if (const auto* sequence = dynamic_cast<const TKClass_SVQ_Folge*>(source))
        ActStockNr = sequence->ActStockNr;
}

void TKClass_SVQ_Folge::InitHelpClassID()
{
    FHelpClassID = TK_SVQ_Folge_impl::kHelpFolge;
}

qint32 TKClass_SVQ_Folge::GetHelpClassID(TK_Kolvex* referenceObject) const
{
    // The sign is recognised by pointer identity, so only this sequence's own sign gets the sign
    // topic, not another object of the same class. The null test keeps a call without a reference
    // object on the base path.
    if (referenceObject && referenceObject == FolgeSign())
        return TK_SVQ_Folge_impl::kHelpSign;
    return TK_Kolvex::GetHelpClassID(referenceObject);
}

TKClass_IDList* TKClass_SVQ_Folge::PaketList() const
{
    return GetObjectAs<TKClass_IDList>(ObjPaketList);
}

TKClass_SVQ_FolgeDepth* TKClass_SVQ_Folge::FolgeDepth() const
{
    return GetObjectAs<TKClass_SVQ_FolgeDepth>(ObjFolgeDepth);
}

TKClass_SVQ_GroundWater* TKClass_SVQ_Folge::FolgeGroundWater() const
{
    return GetObjectAs<TKClass_SVQ_GroundWater>(ObjFolgeGroundWater);
}

TKClass_SVQ_Stockwerk* TKClass_SVQ_Folge::FolgeStockwerk() const
{
    return GetObjectAs<TKClass_SVQ_Stockwerk>(ObjFolgeStockwerk);
}

TKClass_GraphicSign* TKClass_SVQ_Folge::FolgeSign() const
{
    return GetObjectAs<TKClass_GraphicSign>(ObjFolgeSign);
}

TKClass_SVQ_ResultParams* TKClass_SVQ_Folge::FolgeResult() const
{
    return GetObjectAs<TKClass_SVQ_ResultParams>(ObjFolgeResult);
}

void TKClass_SVQ_Folge::AfterAddCollectionItem()
{
    TK_Kolvex::AfterAddCollectionItem();
    // Without a parent there is no collection to search, and the id stays as it is. The id found
    // is narrowed to 16 bits because PropFolgeID is stored as a Word16.
    if (ParentKolvex)
        SetFolgeID(quint16(ParentKolvex->NeedUniqueCollectionItemID(PropFolgeID)));
}

QString TKClass_SVQ_Folge::UserClassName() const
{
    return TextOrMessage(FolgeName(), TK_SVQ_Folge_impl::kMsgNotDefined);
}

// ---- Rules of the engine ----

bool TKClass_SVQ_Folge::DepthOK(double Top, double Bottom) const
{
    return FolgeDepth()->DepthOK(Top, Bottom);
}

bool TKClass_SVQ_Folge::GroundWaterOK(const TSVQ_GroundWaterLevels& Levels, double Top, double Bottom) const
{
    const TSVQ_GrundWasser rule = FolgeGroundWater()->LayerWasser();
    // Leaving here keeps the level out of play, so the substitute level 0 below cannot reject a
    // span when no rule is set.
    if (rule == qlw_egal)
        return true;
    // Unlike a layer definition, a sequence compares with level 0 when the object has none.
    double level = 0.0;
    // The level is set again on failure, so the result does not depend on what HighestLevel may
    // have written to its argument.
    if (!Levels.HighestLevel(level))
        level = 0.0;
    // Depths grow downwards, so Top is the smaller number of a span. With level 3, a span from 1
    // to 3 passes qlw_oben and a span from 3 to 5 passes qlw_unten; both also pass the default
    // branch, since the bounds count as inside. A span from 2 to 5 passes only the default branch,
    // which also takes any value without a case of its own.
    switch (rule) {
    case qlw_oben:
        return Bottom <= level;
    case qlw_unten:
        return Top >= level;
    default:
        return Top <= level && level <= Bottom;
    }
}

// ---- Model operations ----

bool TKClass_SVQ_Folge::ClassIsValid(TTK_ValidInfo& validInfo)
{
    using namespace TK_SVQ_Folge_impl;
    const TKClass_IDList* entries = PaketList();
    // The checks stop at the first failure, so one call reports a single message even if several
    // rules are broken.
    if (FolgeName().isEmpty())
        return SVQ_InvalidClass(validInfo, *this, kMsgNameMissing);
    // This must precede the test of the ends, which reads entry 0 and entry Count() - 1 and needs
    // a list that is not empty.
    if (entries->Count() < 2)
        return SVQ_InvalidClass(validInfo, *this, kMsgTooFewPackets);
    // An indirect entry needs a packet on both sides: 5, 0, 7 passes, while 0, 5, 7 and 5, 7, 0
    // fail.
    if (entries->GetID(0) == 0 || entries->GetID(entries->Count() - 1) == 0)
        return SVQ_InvalidClass(validInfo, *this, kMsgIndirectAtEnd);
    IKolvexLayerQuery* query = SVQ_ParentLayerQuery(*this);
    // Packet ids can be looked up only through the layer query. A sequence outside one passes with
    // its ids unchecked.
    if (!query)
        return true;
    for (qsizetype i = 0; i < entries->Count(); ++i) {
        const quint32 id = entries->GetID(i);
        // Inner zeros are skipped because they name no packet. CheckPaketIDList takes a list as
        // text, so each id is passed as a list of one, such as "12" for 12, which lets the message
        // name the exact id that failed.
        if (id != 0 && !query->CheckPaketIDList(QString::number(id)))
            return SVQ_InvalidClassText(validInfo, *this, GetResMessageFmt(kMsgInvalidPacket, {qint32(id)}));
    }
    return true;
}
