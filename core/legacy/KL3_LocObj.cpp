// STORED FORMAT (read only): a change needs a round-trip test against the legacy fixtures.
#include "core/legacy/KL3_LocObj.h"

void TSVO_ListEntry::Load(TSReader& reader)
{
    Idx = reader.ReadInt16();
    HDat = reader.ReadString();
}

void TSVO_Liste::Load(TSReader& reader)
{
    Data = GetOldColl(reader, ClassOf<TSVO_ListEntry>());
}

void TSVO_ListData::Load(TSReader& reader)
{
    Descriptor = reader.ReadDescriptor();
    DisplayName = reader.ReadString();
    LocStrOptions = reader.ReadInt32();
    LocStrTyp = reader.ReadInt32();
    LocStrTrc = reader.ReadByte();
    LocStrInv = reader.ReadShortDescriptor();
    TabData = GetOldColl(reader, ClassOf<TSVO_Liste>());
}

void TSVO_LOCOBJ::Load(TSReader& reader)
{
    ReadOldStreamHeader(reader, osf_ObjectData);
    LocOptions = reader.ReadWord16();
    PrjIDCreate = reader.ReadString6();
    LOCID = reader.ReadInt16();
    GenLTP = GetOld<TLTO_GenericDes>(reader);
    SVLTP = GetOld<TLTO_LTP>(reader);
    int language = 0;
    QString suffix = QStringLiteral("???");
    if (SVLTP) {
        // The first object type's name replaces the one read with GenLTP, so this must follow both
        // reads.
        if (SVLTP->LocTypeCount() > 0 && GenLTP)
            GenLTP->DisplayName = SVLTP->LocType(0)->DisplayName;
        if (const TLTO_LocStrs* main = SVLTP->LTPTableStructureByType(1)) {
            language = main->LocStrTrc;
            suffix = main->LocStrInv;
        }
    }
    {
        // The tables' text mode depends on the language found above, so SVLTP has to be loaded
        // first. The block limits the mode to this read.
        TStreamTextModeGuard mode(CyrillicTextMode(language));
        AllTables = GetOldColl(reader, ClassOf<TSVO_ListData>());
    }
    // Project "ABC123", number 42 and suffix "XYZ" give "ABC1230042XYZ000". Padding does not
    // shorten: 12345 keeps its five digits.
    LoadedINVID = PrjIDCreate + QString::number(LOCID).rightJustified(4, u'0') + suffix + QStringLiteral("000");
    ImperialUnits = (LocOptions & 1) != 0;
}

void RegisterOldListClasses()
{
    // These ids are part of the stored data and must keep their numbers.
    RegisterStreamClass<TSVO_LOCOBJ>(2000);
    RegisterStreamClass<TSVO_ListEntry>(2001);
    RegisterStreamClass<TSVO_Liste>(2002);
    RegisterStreamClass<TSVO_ListData>(2003);
}
