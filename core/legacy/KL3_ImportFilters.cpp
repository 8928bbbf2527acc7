// STORED FORMAT (read only): a change needs a round-trip test against the legacy fixtures.
#include "core/legacy/KL3_ImportFilters.h"

#include "core/messages/EKolvexError.h"

namespace KL3_ImportFilters_impl {
namespace {
constexpr quint16 kMsgBadFile = 1630;
// Owns the shared set; SEPImportExportFilters hands out only a plain pointer to it.
TKOwned<TSVO_SEPFltrs> gSEPFilters;
} // namespace
} // namespace KL3_ImportFilters_impl

// Each field is one unsigned byte, so the range is 0 to 255.
void TSVO_SEPEntry::Load(TSReader& reader)
{
    LineNr = reader.ReadByte();
    FBeg = reader.ReadByte();
    FLen = reader.ReadByte();
    FDec = reader.ReadByte();
    FPos = reader.ReadByte();
}

void TSVO_SEPFltr::Load(TSReader& reader)
{
    // This text is the key that GetFltr searches for.
    HeadDesc = reader.ReadDescriptor();
    Entrys = GetOldColl(reader, ClassOf<TSVO_SEPEntry>());
}

TKBaseObject* TSVO_SEPFltrs::GetItem(TSReader& reader)
{
    return GetItemOfClass(reader, ClassOf<TSVO_SEPFltr>());
}

void TSVO_SEPFltrs::Load(TSReader& reader)
{
    // The family header precedes the item data, so it must be consumed before TColl::Load starts
    // on the collection.
    ReadOldStreamHeader(reader, osf_SEPFilters, true);
    TColl::Load(reader);
}

TSVO_SEPFltr* TSVO_SEPFltrs::GetFltr(const QString& description) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        // The scan follows stored order, so with two descriptions differing only in case the
        // earlier filter wins.
        if (Item(i)->HeadDesc.compare(description, Qt::CaseInsensitive) == 0)
            return Item(i);
    }
    return nullptr;
}

TKOwned<TSVO_SEPFltrs> LoadSEPFilterFile(const QString& fileName)
{
    // The destructor restores the mode on return and on an exception alike. It sets the fixed mode
    // 3, not the mode found on entry.
    struct FinalTextMode {
        ~FinalTextMode() { SetStreamTextMode(3); }
    } finalMode;
    SetStreamTextMode(0);
    TKOwned<TSObject> loaded = LoadStreamObjectFromFile(OldStreamRecord(osf_SEPFilters), fileName,
                                                        KL3_ImportFilters_impl::kMsgBadFile);
    auto* filters = ObjectAs<TSVO_SEPFltrs>(loaded.get());
    // A root object of another class ends here with the same message number as an unreadable file;
    // loaded still owns the object and frees it.
    if (!filters)
        throw EKolvexError::CreateRes(KL3_ImportFilters_impl::kMsgBadFile);
    // Ownership is given up only after the cast succeeded, so exactly one owner remains when
    // filters is wrapped.
    loaded.release();
    return TKOwned<TSVO_SEPFltrs>(filters);
}

TSVO_SEPFltrs* SEPImportExportFilters()
{
    return KL3_ImportFilters_impl::gSEPFilters.get();
}

void SetSEPImportExportFilters(TKOwned<TSVO_SEPFltrs> filters)
{
    // The previous set is destroyed here, so pointers obtained from it earlier become invalid.
    // Passing an empty owner clears the set.
    KL3_ImportFilters_impl::gSEPFilters = std::move(filters);
}

void TSVO_SONFltr::Load(TSReader& reader)
{
    Descriptor = reader.ReadDescriptor();
    DisplayName = reader.ReadString();
    Options = reader.ReadInt32();
    IsUniPlot = reader.ReadBoolean();
    ColOffset = reader.ReadInt16();
    ColNumb = reader.ReadInt16();
    DepthNumb = reader.ReadInt16();
    DecChar = ReadOldChar8(reader);
    DefRedukF = reader.ReadInt16();
    // Only 0 is replaced; other values, negative ones included, stay as stored.
    if (DefRedukF == 0)
        DefRedukF = 1;
    // All 16 decimals come first and then all 16 names, not in pairs. ColNumb does not shorten
    // either block.
    for (qint16& decimals : DecV)
        decimals = reader.ReadInt16();
    for (QString& name : SeriesName)
        name = reader.ReadString();
}

TKBaseObject* TSVO_SONFltrs::GetItem(TSReader& reader)
{
    return GetItemOfClass(reader, ClassOf<TSVO_SONFltr>());
}

void TSVO_SONFltrs::Load(TSReader& reader)
{
    ReadOldStreamHeader(reader, osf_SoundingFilters);
    TColl::Load(reader);
}

// These ids select the class when a stored object is read, so each must keep its class.
void RegisterOldFilterClasses()
{
    RegisterStreamClass<TSVO_SEPEntry>(2004);
    RegisterStreamClass<TSVO_SEPFltr>(2005);
    RegisterStreamClass<TSVO_SEPFltrs>(2006);
    RegisterStreamClass<TSVO_SONFltr>(2007);
    RegisterStreamClass<TSVO_SONFltrs>(2008);
}
