#pragma once

// The values of a table's records as text, one record a line: its position, then each value in
// the record's own order as "field=text" (escaped as EscapedFixtureText does), tab-separated.

#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/support/TextFixture.h"

#include <QtCore/QString>

inline QString RecordValuesText(const TKClass_Record& record)
{
    QString line;
    const TMEMClass_RecordValues& values = record.MEMValues();
    for (qsizetype v = 0; v < values.Count(); ++v)
        line += u'\t' + QString::number(values.FieldIndexAt(v)) + u'=' + EscapedFixtureText(values.ValueAt(v));
    return line;
}

inline QString TableValuesText(const TKClass_Table& table)
{
    QString text;
    for (qsizetype i = 0; i < table.GetRecordCount(); ++i)
        text += QString::number(i) + RecordValuesText(*table.GetRecord(i)) + u'\n';
    return text;
}
