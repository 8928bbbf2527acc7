#pragma once

#include "core/model/TK_ClassDescriptor.h"
#include "db/commands/KDO_CommandObjects.h"
#include "tables/TK_Record.h"

#include <QtCore/QString>
#include <QtCore/QStringView>

#include <string>
#include <vector>

class TKClass_TableData;

// The result rows of a read command straight into records of a table's packed form, without
// data records in between. The records are kept aside until Commit, so that a failed read leaves
// the table as it was. Columns before SourceStart are left out; the others go to the field of
// their index plus DestinationOffset (as AssignDataFromKDOOffset places them).
class TKTableRowSink final : public IKDORowSink {
public:
    explicit TKTableRowSink(TKClass_TableData& Data, qint32 SourceStart = 0, qint32 DestinationOffset = 0);
    ~TKTableRowSink();
    TKTableRowSink(const TKTableRowSink&) = delete;
    TKTableRowSink& operator=(const TKTableRowSink&) = delete;

    void BeginRow(qint32 RecID) override;
    void AddView(qint32 Column, QStringView Text) override;
    void AddLatin1(qint32 Column, QLatin1StringView Text) override;
    void EndRow() override;
    void CancelRow() override {}

    qint32 Count() const { return static_cast<qint32>(FRecords.size()); }
    // The rows replace the table's records, or follow them when appending.
    void Commit(bool Append);

private:
    // The field of a column; false when the column is left out.
    bool Destination(qint32 Column, quint16& Field) const;

    struct Value {
        quint16 Field;
        size_t Offset;
        size_t Length;
    };
    TKClass_TableData& FData;
    const qint32 FSourceStart;
    const qint32 FDestinationOffset;
    std::vector<TKOwned<TKClass_Record>> FRecords;
    std::vector<Value> FValues;
    std::u16string FChars;
    qint32 FRecID = 0;
};
