// STORED FORMAT (read only): a change needs a round-trip test against the legacy fixtures.
#include "core/legacy/KL3_Selections.h"

#include "core/collections/TStringList.h"

// Defined here, where TStringList.h is included: the header just forward-declares TStringList, and
// destroying a unique_ptr to it needs the complete type.
TIVO_Selector::TIVO_Selector() = default;
TIVO_Selector::~TIVO_Selector() = default;

void TIVO_Selector::Load(TSReader& reader)
{
    LoadGenericPart(reader);
    Filter = ReadOldStrList70(reader);
    Fields = ReadOldStrList70(reader);
    StartDate = reader.ReadString();
    EndDate = reader.ReadString();
    StartTime = reader.ReadString();
    EndTime = reader.ReadString();
    SmpName = reader.ReadString();
}

QString TIVO_Selector::GetFilterString() const
{
    QString text;
    // A missing Filter ends the loop at once and yields an empty text; the lines "A" and "B" yield
    // "AB".
    for (qsizetype i = 0; Filter && i < Filter->Count(); ++i)
        text += Filter->Strings(i);
    return text;
}

void TIVO_DatSelection::Load(TSReader& reader)
{
    LoadGenericPart(reader);
    Selectors = GetOldColl(reader, ClassOf<TIVO_Selector>());
}

TKBaseObject* TIVO_Selections::GetItem(TSReader& reader)
{
    return GetItemOfClass(reader, ClassOf<TIVO_DatSelection>());
}

void TIVO_Selections::Load(TSReader& reader)
{
    // The family header stands before the collection in the stream, so it must be consumed before
    // the base class starts on the items.
    ReadOldStreamHeader(reader, osf_Selection);
    TColl::Load(reader);
}

TKOwned<TSVO_InvID> TSVO_InvID::Create(const QString& id)
{
    TKOwned<TSVO_InvID> invId(new TSVO_InvID());
    invId->FInvID = id;
    return invId;
}

void TSVO_InvID::Load(TSReader& reader)
{
    FInvID = reader.ReadString16();
}
