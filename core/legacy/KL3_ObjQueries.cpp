// STORED FORMAT (read only): a change needs a round-trip test against the legacy fixtures.
#include "core/legacy/KL3_ObjQueries.h"

#include <algorithm>

namespace KL3_ObjQueries_impl {
namespace {
// Reads old object queries: a header, a set of partial queries with their conditions and visible
// fields, and for group queries the projects and objects they cover. TKQ_ObjQuery::Load drives the
// reading, and the collections create the smaller classes, whose Load methods take their values in
// stored order. The query type and the version decide which parts are present in the stream.
// Absent project and object lists become empty ones.
quint8 queryVersion()
{
    return OldStreamLVHi(osf_ObjectQuery);
}
} // namespace
} // namespace KL3_ObjQueries_impl

void TKQ_Location::Load(TSReader& reader)
{
    QuIdx = reader.ReadInt16();
    FPrjIdx = reader.ReadInt16();
    FPrjID = reader.ReadString6();
    FLocID = reader.ReadInt16();
    LocName = reader.ReadString();
}

void TKQ_InvID::Load(TSReader& reader)
{
    QuIdx = reader.ReadInt16();
    FPrjIdx = reader.ReadInt16();
    // The ID is stored as a string, and the object is built from it here.
    InvIDObj = TSVO_InvID::Create(reader.ReadString16());
    MesName = reader.ReadString();
}

void TKQ_Object::Load(TSReader& reader)
{
    ObjType = static_cast<TKQ_ObjectType>(reader.ReadByte());
    FPrjIdx = reader.ReadInt16();
    InvIDObj = TSVO_InvID::Create(reader.ReadString16());
    VisName = reader.ReadString();
}

void TKQ_AndClausel::Load(TSReader& reader)
{
    TabField = reader.ReadString();
    Clausel = reader.ReadString();
}

void TKQ_OrClausel::Load(TSReader& reader)
{
    AndClausels = GetOldColl(reader, ClassOf<TKQ_AndClausel>());
}

void TKQ_VisualField::Load(TSReader& reader)
{
    VisField = reader.ReadString();
    ExtText = reader.ReadString();
    // Larger stored values are cut to 2: 1 stays 1, and 7 becomes 2.
    SortOrder = std::min<quint8>(reader.ReadByte(), 2);
}

void TKQ_Abfrage::Load(TSReader& reader)
{
    QName = reader.ReadString();
    QType = reader.ReadString();
    Where = GetOldColl(reader, ClassOf<TKQ_OrClausel>());
    VisFields = GetOldColl(reader, ClassOf<TKQ_VisualField>());
    UseAlternateSQL = reader.ReadBoolean();
    AlternateSQL = reader.ReadString();
}

void TKQ_ObjQuery::Load(TSReader& reader)
{
    ReadOldStreamHeader(reader, osf_ObjectQuery);
    LocQueryName = reader.ReadString();
    // The sub-type byte comes before the type byte.
    ObjQuerySubType = static_cast<TKQ_ObjQuerySubType>(reader.ReadByte());
    ObjQueryType = static_cast<TKQ_ObjQueryType>(reader.ReadByte());
    ObjQueryArt = static_cast<TKQ_ObjQueryArt>(reader.ReadByte());
    ShowValues = reader.ReadBoolean();
    TeilAbfragen = GetOldColl(reader, ClassOf<TKQ_Abfrage>());
    QueryPrjList.reset();
    QueryObjList.reset();
    // Other query types have no such lists in the stream, so reading them there would consume the
    // bytes of the fields that follow.
    if (ObjQueryType == lqt_Group) {
        QueryPrjList = GetOldColl(reader, ClassOf<TPJO_PrjID>());
        QueryObjList = GetOldColl(reader, ClassOf<TKQ_BasicObj>());
    }
    // Covers both a type without lists and a group query stored with none, so users of the two
    // lists need no null test after loading.
    if (!QueryPrjList)
        QueryPrjList = NewOldColl();
    if (!QueryObjList)
        QueryObjList = NewOldColl();
    if (KL3_ObjQueries_impl::queryVersion() > 1) {
        TeilQuerySortO = reader.ReadByte();
        Selections = GetOld<TIVO_Selections>(reader);
    } else {
        TeilQuerySortO = 0;
        // Versions 0 and 1 get an empty selection object.
        Selections.reset(new TIVO_Selections());
    }
}

void RegisterOldQueryClasses()
{
    // The numbers identify the classes in stored files and must stay as they are; register them
    // before a query is loaded.
    RegisterStreamClass<TKQ_Location>(3600);
    RegisterStreamClass<TKQ_InvID>(3601);
    RegisterStreamClass<TKQ_AndClausel>(3602);
    RegisterStreamClass<TKQ_OrClausel>(3603);
    RegisterStreamClass<TKQ_VisualField>(3604);
    RegisterStreamClass<TKQ_Abfrage>(3605);
    RegisterStreamClass<TKQ_ObjQuery>(3606);
    RegisterStreamClass<TKQ_Object>(3614);
}
