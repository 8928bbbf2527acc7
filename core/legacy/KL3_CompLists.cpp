// STORED FORMAT (read only): a change needs a round-trip test against the legacy fixtures.
#include "core/legacy/KL3_CompLists.h"

#include "core/collections/TStringList.h"

namespace KL3_CompLists_impl {
namespace {
// Loads a stored tree of comparison lists. TBWO_CompListObj::Load reads the stream header and then
// the data types; these load their groups, the groups their lists and the lists their entries,
// each level through GetOldColl. The version is not passed down: the nested Load methods fetch it
// here from the record of osf_CompLists, so the header has to be read first. Reads are positional,
// and a member that an older version lacks gets an empty or zero default.
quint8 listsVersion()
{
    return OldStreamLVLo(osf_CompLists);
}
} // namespace
} // namespace KL3_CompLists_impl

TBWO_CompListEntry::TBWO_CompListEntry() = default;
TBWO_CompListEntry::~TBWO_CompListEntry() = default;

void TBWO_CompListEntry::Load(TSReader& reader)
{
    const quint8 version = KL3_CompLists_impl::listsVersion();
    Field = GetOld<TLTO_TblFldEntry>(reader);
    Value = reader.ReadReal();
    // Version 0 entries end after Value, version 1 adds Faktoren and Options, version 2 adds
    // Formula. A version 1 entry thus reads both members here and clears Formula below.
    if (version > 0) {
        Faktoren = ReadOldStrList70(reader);
        Options = reader.ReadInt32();
    } else {
        // An empty list instead of none, since Faktoren is null until Load has run.
        Faktoren = std::make_unique<TStringList>();
        Options = 0;
    }
    if (version > 1)
        Formula = reader.ReadString();
    else
        Formula.clear();
}

TBWO_CompList::TBWO_CompList() = default;
TBWO_CompList::~TBWO_CompList() = default;

void TBWO_CompList::Load(TSReader& reader)
{
    const quint8 version = KL3_CompLists_impl::listsVersion();
    ListName = reader.ReadString();
    // Short lies between ListName and Stand. In version 0 the next string is already Stand, so an
    // unconditional read would shift the rest of the record.
    Short = version > 0 ? reader.ReadString() : QString();
    Stand = reader.ReadString();
    CompListEntry = GetOldColl(reader, ClassOf<TBWO_CompListEntry>());
    // These members follow the complete entry collection in the stream and cannot be read before
    // it.
    if (version > 0) {
        Formeln = ReadOldStrList70(reader);
        Options = reader.ReadInt32();
    } else {
        Formeln = std::make_unique<TStringList>();
        Options = 0;
    }
}

TBWO_CompListGroup::TBWO_CompListGroup() = default;
TBWO_CompListGroup::~TBWO_CompListGroup() = default;

void TBWO_CompListGroup::Load(TSReader& reader)
{
    const quint8 version = KL3_CompLists_impl::listsVersion();
    GroupName = reader.ReadString();
    Short = version > 0 ? reader.ReadString() : QString();
    Group = GetOldColl(reader, ClassOf<TBWO_CompList>());
    if (version > 0) {
        Formeln = ReadOldStrList70(reader);
        Options = reader.ReadInt32();
    } else {
        Formeln = std::make_unique<TStringList>();
        Options = 0;
    }
}

void TBWO_DatTypListen::Load(TSReader& reader)
{
    DatTyp = reader.ReadShortDescriptor();
    Listen = GetOldColl(reader, ClassOf<TBWO_CompListGroup>());
    Options = KL3_CompLists_impl::listsVersion() > 0 ? reader.ReadInt32() : 0;
}

void TBWO_CompListObj::Load(TSReader& reader)
{
    ReadOldStreamHeader(reader, osf_CompLists);
    CompObj = GetOldColl(reader, ClassOf<TBWO_DatTypListen>());
}

// The ids identify the classes in stored streams, so each must keep its class, and registration
// has to precede loading.
void RegisterOldCompListClasses()
{
    RegisterStreamClass<TBWO_CompListEntry>(2105);
    RegisterStreamClass<TBWO_CompList>(2106);
    RegisterStreamClass<TBWO_CompListGroup>(2107);
    RegisterStreamClass<TBWO_DatTypListen>(2108);
    RegisterStreamClass<TBWO_CompListObj>(2109);
}
