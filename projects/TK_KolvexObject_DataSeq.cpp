// Data sequences of the project object: the text a sequence is stored as in its blob.
#include "projects/TK_KolvexObject.h"

#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"

#include <QtCore/QStringView>

using namespace Qt::StringLiterals;

namespace {

constexpr qint32 kFieldSequenceID = 2;
constexpr qint32 kFieldDepth = 3;
constexpr qint32 kFieldValue = 4;
constexpr qsizetype kMaxValueLength = 254;

} // namespace

QString TKClass_KolvexObject::DATASEQ_CreateSndBlobString(const TKClass_Table& TheTab) const
{
    const TKClass_TableData* data = TheTab.GetTableData();
    QString text;
    for (qsizetype i = 0; i < data->RecordCount(); ++i) {
        const TKClass_Record* record = data->Record(i);
        const QStringView depth = record->GetValueView(kFieldDepth);
        if (depth.isEmpty())
            continue;
        text += depth;
        text += u'\t';
        text += record->GetValueView(kFieldValue);
        text += u"\r\n"_s;
    }
    return text;
}

void TKClass_KolvexObject::DATASEQ_AddSndBlobString(TKClass_Table& TheTab, const QString& SndID, const QString& BlobStr)
{
    TKClass_TableData* data = TheTab.GetTableData();
    qint32 lineNumber = 0;
    for (QStringView line : QStringView(BlobStr).split(u'\n')) {
        ++lineNumber;
        if (line.endsWith(u'\r'))
            line.chop(1);
        const qsizetype tab = line.indexOf(u'\t');
        if (tab <= 0)
            continue;
        TKClass_Record* record = data->AppendRecord(lineNumber, false);
        record->SetValue(kFieldSequenceID, SndID);
        record->SetValue(kFieldDepth, line.left(tab).toString());
        record->SetValue(kFieldValue, line.mid(tab + 1).left(kMaxValueLength).toString());
    }
}
