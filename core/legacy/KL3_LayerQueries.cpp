// STORED FORMAT (read only): a change needs a round-trip test against the legacy fixtures.
#include "core/legacy/KL3_LayerQueries.h"

namespace KL3_LayerQueries_impl {
namespace {

// Item loaders get no version argument, so they ask here. The answer comes from the osf_LayerQuery
// header, which TSVQ_Classification::Load reads first; an item loaded without that step would test
// a version that does not belong to its record.
quint8 queryVersion()
{
    return OldStreamLVHi(osf_LayerQuery);
}

// An obj holding a plain collection of the list's item class: its items make up the list.
void readPlainIntoList(TSReader& reader, TSVQ_ObjColl& list)
{
    // The old layout has no list object around the items, so the caller supplies the list and its
    // ItemClass() names the class the items must have.
    list.Objekte = GetOldColl(reader, list.ItemClass());
    // A collection stored as none becomes an empty one, which gives the list the same state as one
    // made by TSVQ_ObjColl::Create.
    if (!list.Objekte)
        list.Objekte = NewOldColl();
}

} // namespace
} // namespace KL3_LayerQueries_impl

// Derived loaders call this before their own reads, because the id and name precede the derived
// fields in the stream.
void TSVO_IDNameObj::Load(TSReader& reader)
{
    ObjID = reader.ReadWord16();
    ObjName = reader.ReadString();
}

void TSVQ_IDSammlung::Load(TSReader& reader)
{
    // TSVQ_Klass, TSVQ_General and TSVQ_Abfolge add no reads of their own, so this is the complete
    // layout of all three.
    TSVO_IDNameObj::Load(reader);
    IDList = reader.ReadString();
}

void TSVQ_SearchDef::Load(TSReader& reader)
{
    SingleDef = reader.ReadString();
    SingleQuant = reader.ReadString();
    SingleFZ = reader.ReadString();
}

void TSVQ_Clausel::Load(TSReader& reader)
{
    TSVO_IDNameObj::Load(reader);
    ClauselOpt = reader.ReadInt32();
    ClauselField = reader.ReadString();
    // The search definitions are stored inline between the scalar fields, so moving one of these
    // reads shifts the position for everything after it.
    ClauselDef = GetOld<TSVQ_SearchDef>(reader);
    ClauselTree = static_cast<TSVQ_CodePosTree>(reader.ReadByte());
    ClauselMain = static_cast<TSVQ_CodePosMain>(reader.ReadByte());
    ClauselMainUeb = reader.ReadBoolean();
    ClauselMainAuf = reader.ReadBoolean();
    ClauselMainMust = GetOld<TSVQ_SearchDef>(reader);
    ClauselMainOE = static_cast<TSVQ_CodePosOnlyExcl>(reader.ReadByte());
    ClauselMainOEDef = GetOld<TSVQ_SearchDef>(reader);
    ClauselAttr = static_cast<TSVQ_CodePosAttr>(reader.ReadByte());
    ClauselAttrMust = GetOld<TSVQ_SearchDef>(reader);
    ClauselAttrOE = static_cast<TSVQ_CodePosOnlyExcl>(reader.ReadByte());
    ClauselAttrOEDef = GetOld<TSVQ_SearchDef>(reader);
}

void TSVQ_Layer::Load(TSReader& reader)
{
    TSVO_IDNameObj::Load(reader);
    LayerOpt = reader.ReadInt32();
    LayerDef = reader.ReadString();
    LayerSearch = static_cast<TSVQ_LayerSearch>(reader.ReadByte());
    LayerSub = static_cast<TSVQ_LayerSub>(reader.ReadByte());
    LayerSubMust = reader.ReadString();
    LayerSubOE = static_cast<TSVQ_LayerSubOnlyExcl>(reader.ReadByte());
    LayerSubOEDef = reader.ReadString();
    LayerWasser = static_cast<TSVQ_GrundWasser>(reader.ReadByte());
    LayerSignIdx = reader.ReadInt16();
    LayerSignCol = reader.ReadWord32();
    LayerSignBCol = reader.ReadWord32();
    // Version 1 layers end with LayerSignBCol. Reading the two later fields there would consume
    // the start of whatever is stored next.
    if (KL3_LayerQueries_impl::queryVersion() > 1) {
        LayerGUID = reader.ReadWord32();
        LayerExpr = reader.ReadString();
    } else {
        // Both fields are set here too, so the result does not depend on what they held before the
        // call.
        LayerGUID = 0;
        LayerExpr.clear();
    }
}

void TSVQ_Paket::Load(TSReader& reader)
{
    TSVO_IDNameObj::Load(reader);
    LayerList = reader.ReadString();
    Dummy1 = reader.ReadBoolean();
    // Flags and their values are read unconditionally: MaechtEinzel is in the stream even when
    // UseMaechtEinzel is false. Making a read depend on its flag would misplace the rest of the
    // package.
    UseMaechtEinzel = reader.ReadBoolean();
    MaechtEinzel = reader.ReadReal();
    UseMaechtSumme = reader.ReadBoolean();
    MaechtSumme = reader.ReadReal();
    UseAnzahlEinzel = reader.ReadBoolean();
    AnzahlEinzel = reader.ReadInt16();
    LegeMaechtFest = reader.ReadBoolean();
    MaechtIncZw = reader.ReadBoolean();
    MinMaecht = reader.ReadReal();
    MaxMaecht = reader.ReadReal();
    MinGEDummy = reader.ReadBoolean();
    MaxGEDummy = reader.ReadBoolean();
    PaketSignIdx = reader.ReadInt16();
    PaketSignCol = reader.ReadWord32();
    PaketSignBCol = reader.ReadWord32();
    StockNrList = reader.ReadString();
    PaketExpr = reader.ReadString();
    PaketGUID = reader.ReadWord32();
}

void TSVQ_Folge::Load(TSReader& reader)
{
    TSVO_IDNameObj::Load(reader);
    FolgeDef = reader.ReadString();
    FolgeSignIdx = reader.ReadInt16();
    FolgeSignCol = reader.ReadWord32();
    FolgeSignBCol = reader.ReadWord32();
    FolgeGUID = reader.ReadWord32();
    TiefenCheck = reader.ReadBoolean();
    TiefeMin = reader.ReadReal();
    TiefeMax = reader.ReadReal();
    TiefenBereich = static_cast<TSVQ_FolgenTiefe>(reader.ReadByte());
    FolgeWasser = static_cast<TSVQ_GrundWasser>(reader.ReadByte());
    // Sequences are read from version 5 on, but this text from version 6 on. A version 5 record
    // therefore gives sequences with an empty StockNrList.
    StockNrList = KL3_LayerQueries_impl::queryVersion() > 5 ? reader.ReadString() : QString();
}

void TSVQ_Calculation::Load(TSReader& reader)
{
    TSVO_IDNameObj::Load(reader);
    CalcBasis = static_cast<TSVQ_CalcBasis>(reader.ReadByte());
    BasisID = reader.ReadWord16();
    Formel = reader.ReadString();
    // Calculations of versions 5 and 6 end with Formel and get 0 here; version 7 is the first to
    // store the value.
    GeneralID = KL3_LayerQueries_impl::queryVersion() > 6 ? reader.ReadWord16() : 0;
}

void TSVQ_ObjColl::Load(TSReader& reader)
{
    // Unlike readPlainIntoList, this keeps a collection stored as none as null, which is why
    // Count() tests the pointer.
    Objekte = GetOldColl(reader, ItemClass());
}

void TSVQ_Classification::Load(TSReader& reader)
{
    using namespace KL3_LayerQueries_impl;
    // This has to come before the first version test, here and in the items loaded below.
    ReadOldStreamHeader(reader, osf_LayerQuery);
    const quint8 version = queryVersion();
    Descriptor = reader.ReadDescriptor();
    SignDesc = reader.ReadDescriptor();
    CLClausels = GetOld<TSVQ_Clausels>(reader);
    CLLayers = GetOld<TSVQ_Layers>(reader);
    // From version 4 on the classes are stored as a TSVQ_Klassen object. Up to version 3 the
    // stream holds just the collection, so the list is built here and filled from it.
    if (version > 3) {
        CLKlassen = GetOld<TSVQ_Klassen>(reader);
    } else {
        CLKlassen.reset(new TSVQ_Klassen());
        readPlainIntoList(reader, *CLKlassen);
    }
    if (version > 1) {
        GUDicDesc = reader.ReadDescriptor();
        ModiTimeStamp = reader.ReadDouble();
    } else {
        GUDicDesc.clear();
        ModiTimeStamp = 0.0;
    }
    // Version 2 stores neither packages nor generals, version 3 stores a package list followed by
    // a plain collection of generals, and version 4 stores both as list objects.
    if (version > 2) {
        CLPakete = GetOld<TSVQ_Pakete>(reader);
        if (version > 3) {
            CLGenerals = GetOld<TSVQ_Generals>(reader);
        } else {
            CLGenerals.reset(new TSVQ_Generals());
            readPlainIntoList(reader, *CLGenerals);
        }
    } else {
        // Older records get empty lists instead of null pointers, so callers can count their items
        // without a version test.
        CLPakete = TSVQ_ObjColl::Create<TSVQ_Pakete>();
        CLGenerals = TSVQ_ObjColl::Create<TSVQ_Generals>();
    }
    // A version 4 record ends before these three lists; version 5 stores them in this order.
    if (version > 4) {
        CLFolgen = GetOld<TSVQ_Folgen>(reader);
        CLAbfolgen = GetOld<TSVQ_Abfolgen>(reader);
        CLCalculations = GetOld<TSVQ_Calculations>(reader);
    } else {
        CLFolgen = TSVQ_ObjColl::Create<TSVQ_Folgen>();
        CLAbfolgen = TSVQ_ObjColl::Create<TSVQ_Abfolgen>();
        CLCalculations = TSVQ_ObjColl::Create<TSVQ_Calculations>();
    }
}

// The numbers are the class ids found in stored data, so renumbering one makes existing records
// unreadable. Item and list ids follow no fixed pattern: TSVQ_Klass is 3612 and its list 3620. The
// abstract bases have no entry because they are not stored under an id of their own.
void RegisterOldLayerQueryClasses()
{
    RegisterStreamClass<TSVQ_SearchDef>(3607);
    RegisterStreamClass<TSVQ_Clausel>(3608);
    RegisterStreamClass<TSVQ_Clausels>(3609);
    RegisterStreamClass<TSVQ_Layer>(3610);
    RegisterStreamClass<TSVQ_Layers>(3611);
    RegisterStreamClass<TSVQ_Klass>(3612);
    RegisterStreamClass<TSVQ_Classification>(3613);
    RegisterStreamClass<TSVQ_Paket>(3615);
    RegisterStreamClass<TSVQ_Pakete>(3616);
    RegisterStreamClass<TSVQ_General>(3617);
    RegisterStreamClass<TSVQ_Folge>(3618);
    RegisterStreamClass<TSVQ_Folgen>(3619);
    RegisterStreamClass<TSVQ_Klassen>(3620);
    RegisterStreamClass<TSVQ_Generals>(3621);
    RegisterStreamClass<TSVQ_Abfolgen>(3622);
    RegisterStreamClass<TSVQ_Abfolge>(3623);
    RegisterStreamClass<TSVQ_Calculation>(3626);
    RegisterStreamClass<TSVQ_Calculations>(3627);
}
