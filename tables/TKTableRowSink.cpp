/*
 * Turns the row callbacks of a read command into detached records that reach the table only at
 * Commit. BeginRow empties a staging buffer, AddView and AddLatin1 append characters to one shared
 * string and note field, offset and length, and EndRow packs them into a record reserved to size.
 * The calls must come in that order for each row.
 */
#include "tables/TKTableRowSink.h"

#include "core/collections/TStringList.h"
#include "tables/TK_TableData.h"

#include <limits>

TKTableRowSink::TKTableRowSink(TKClass_TableData& Data, qint32 SourceStart, qint32 DestinationOffset)
    : FData(Data)
    , FSourceStart(SourceStart)
    , FDestinationOffset(DestinationOffset)
{
}

TKTableRowSink::~TKTableRowSink() = default;

void TKTableRowSink::BeginRow(qint32 RecID)
{
    FRecID = RecID;
    FValues.clear();
    FChars.clear();
}

bool TKTableRowSink::Destination(qint32 Column, quint16& Field) const
{
    // The data records' column limit.
    if (Column < 0 || Column > std::numeric_limits<qint16>::max())
        RaiseListIndexError(Column);
    if (Column < FSourceStart)
        return false;
    // With SourceStart 2 and DestinationOffset -2, column 3 goes to field 1, while column 1 was
    // already left out above.
    const qint32 field = Column + FDestinationOffset;
    if (field < 0 || field > 0xFFFF)
        return false;
    Field = static_cast<quint16>(field);
    return true;
}

void TKTableRowSink::AddView(qint32 Column, QStringView Text)
{
    quint16 field = 0;
    if (!Destination(Column, field))
        return;
    // Offsets are stored instead of pointers, because growing FChars can move its storage.
    FValues.push_back({field, FChars.size(), static_cast<size_t>(Text.size())});
    FChars.append(Text.utf16(), static_cast<size_t>(Text.size()));
}

void TKTableRowSink::AddLatin1(qint32 Column, QLatin1StringView Text)
{
    quint16 field = 0;
    if (!Destination(Column, field))
        return;
    const size_t offset = FChars.size();
    const size_t size = static_cast<size_t>(Text.size());
    FValues.push_back({field, offset, size});
    FChars.resize(offset + size);
    const char* from = Text.data();
    char16_t* to = FChars.data() + offset;
    // The unsigned cast prevents sign extension: 0xE4 becomes U+00E4, not U+FFE4.
    for (size_t k = 0; k < size; ++k)
        to[k] = static_cast<unsigned char>(from[k]);
}

void TKTableRowSink::EndRow()
{
    TKOwned<TKClass_Record> record = FData.CreateDetachedRecord();
    record->RecordID = FRecID;
    TMEMClass_RecordValues& values = record->MEMValues();
    values.Reserve(static_cast<qsizetype>(FValues.size()), static_cast<qsizetype>(FChars.size()));
    for (const Value& v : FValues)
        values.Append(v.Field, QStringView(FChars.data() + v.Offset, static_cast<qsizetype>(v.Length)));
    FRecords.push_back(std::move(record));
}

void TKTableRowSink::Commit(bool Append)
{
    if (!Append)
        FData.ClearRecords();
    // release() hands each record over, so FRecords holds only empty owners until it is cleared.
    for (TKOwned<TKClass_Record>& record : FRecords)
        FData.Insert(record.release());
    FRecords.clear();
}
