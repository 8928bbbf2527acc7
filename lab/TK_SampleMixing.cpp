/*
 * Numbers, names and labels mixed samples and filters the register rows offered for them. Each
 * function works on its arguments alone and keeps nothing between calls. The short names are built
 * so that NextMixedSampleNumber can read their number back, and the INVIDs so that LocIDOfINVID
 * finds the location number again.
 */
#include "lab/TK_SampleMixing.h"

using namespace Qt::StringLiterals;

namespace {

QString FieldOf(const TMixedSampleRow& Row, const QString& Field)
{
    const QString name = Field.toUpper();
    if (name == u"INVID"_s)
        return Row.INVID;
    if (name == u"INVNAME"_s)
        return Row.INVNAME;
    if (name == u"PART"_s)
        return Row.PART;
    if (name == u"STATUS"_s)
        return Row.STATUS;
    if (name == u"LOCID"_s)
        return QString::number(Row.LOCID);
    if (name == u"INVZBEG"_s)
        return Row.INVZBEG;
    if (name == u"INVZEND"_s)
        return Row.INVZEND;
    // An unknown field name reads as empty text, so it excludes rows only when the exclusion
    // content is empty as well.
    return {};
}

} // namespace

qint32 NextMixedSampleNumber(const QStringList& ShortNames)
{
    qint32 largest = 0;
    for (const QString& name : ShortNames) {
        bool ok = false;
        // "MIP7" gives 7, "MIP" gives no number. With MIP2 and MIP7 the result is 8, so gaps are
        // not refilled.
        const qint32 number = name.mid(3).trimmed().toInt(&ok);
        if (ok && number > largest)
            largest = number;
    }
    return largest + 1;
}

QString MixedSampleShortName(qint32 Number)
{
    return u"MIP"_s + QString::number(Number);
}

QString MixedSampleLongName(qint32 Number)
{
    return u"MP "_s + QString::number(Number);
}

QString MixedSampleINVID(const QString& PrjID, qint32 LocID)
{
    // LocID must lie within 0 to 9999: 12 becomes "0012", but a longer number is not cut and would
    // shift the characters LocIDOfINVID reads.
    return PrjID + QString::number(LocID).rightJustified(4, u'0') + u"PRB001"_s;
}

qint32 LocIDOfINVID(const QString& INVID)
{
    bool ok = false;
    const qint32 locID = INVID.mid(6, 4).toInt(&ok);
    return ok ? locID : 0;
}

QString MixedSampleText(const TMixedSampleRow& Row, const QList<TMixedSampleObject>& Objects)
{
    const qint32 locID = LocIDOfINVID(Row.INVID);
    QString longName;
    for (const TMixedSampleObject& object : Objects) {
        if (object.LOCID == locID) {
            longName = object.LONGNAME;
            break;
        }
    }
    return longName + u": "_s + Row.INVNAME + u" ("_s + Row.INVZBEG + u"-"_s + Row.INVZEND + u")"_s;
}

QList<TMixedSampleRow> MixedSampleChoices(const QList<TMixedSampleRow>& Register, const QStringList& Excluded,
                                          const QString& ExclusionField, const QString& ExclusionContent,
                                          bool OnlyNew)
{
    QList<TMixedSampleRow> choices;
    for (const TMixedSampleRow& row : Register) {
        // An empty field name switches this filter off.
        if (!ExclusionField.isEmpty() &&
            FieldOf(row, ExclusionField).compare(ExclusionContent, Qt::CaseInsensitive) == 0)
            continue;
        if (OnlyNew && row.STATUS.compare(u"NEU"_s, Qt::CaseInsensitive) != 0)
            continue;
        if (Excluded.contains(row.INVID))
            continue;
        choices.append(row);
    }
    return choices;
}
