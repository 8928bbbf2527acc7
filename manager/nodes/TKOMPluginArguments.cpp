/*
 * Collects values and, in step with them, a flag for quoting; both lists must grow together, as
 * Text reads them by the same index.
 */
#include "manager/nodes/TKOMPluginArguments.h"

namespace {
// Must equal the number of values the constructor adds.
constexpr qsizetype kBaseCount = 3;
}

TKOMPluginArguments::TKOMPluginArguments(qint32 Left, qint32 Top, qint32 NodeID)
{
    AddNumber(Left);
    AddNumber(Top);
    AddNumber(NodeID);
}

void TKOMPluginArguments::AddValue(const QString& Value)
{
    FValues.append(Value);
    FQuoted.append(true);
}

void TKOMPluginArguments::AddNumber(qint64 Value)
{
    FValues.append(QString::number(Value));
    FQuoted.append(false);
}

QString TKOMPluginArguments::Text() const
{
    // The base " Left Top kind ", then the values separated by blanks.
    QString text;
    for (qsizetype i = 0; i < FValues.size(); ++i) {
        // For 10, 20, 5, the text abc and the number 7 the result is ` 10 20 5 "abc" 7`: the blank
        // after the base replaces the one before the fourth value.
        if (i != kBaseCount)
            text += u' ';
        text += FQuoted.at(i) ? u'"' + FValues.at(i) + u'"' : FValues.at(i);
        if (i == kBaseCount - 1)
            text += u' ';
    }
    return text;
}
