/*
 * Computes each text from the record and field numbers alone, so a table filled twice gets the
 * same contents without a random generator or kept state.
 */
#pragma once

// The layer-shaped texts of the table benchmarks: 20 fields per record, about 9 characters each.
#include <QtCore/QString>

namespace TableBenchTexts {

// record must not be negative, since its remainders index the arrays below.
inline QString FieldText(int record, int field)
{
    static const char* const codes[] = {"G,s,u'", "S,g'", "U,t", "X", "mS,fs,u'", "T,u"};
    static const char* const names[] = {"BK 1", "RKS 12", "GWM 3", "B 107", "DPH 4"};
    static const QString words = QStringLiteral("clayey silt with gravel, moist, stiff, brown to grey, organic traces ");
    switch (field) {
    // Record 1234 gives PRJ0010154SMP234, from 1234 / 8 = 154 and 1234 % 1000 = 234.
    case 0: return QStringLiteral("PRJ001%1SMP%2").arg(record / 8 % 10000, 4, 10, QLatin1Char('0')).arg(record % 1000, 3, 10, QLatin1Char('0'));   // INVID
    case 1: return QString::number(record / 8 + 1);                               // layer id
    // Eight records share a layer id: record 17 gives id 3 and counter 1.
    case 2: return QString::number(record % 8);                                   // layer counter
    case 15: return QStringLiteral("%1 m NN").arg((record % 300) * 0.1, 0, 'f', 1);
    case 3: return QString::number((record % 40) * 0.25 + 0.35, 'f', 2);          // depth from
    // Always 12 more than depth from: record 5 gives 1.60 and 13.60.
    case 4: return QString::number((record % 40) * 0.25 + 12.35, 'f', 2);         // depth to
    case 5:
    case 6:
    case 7: return QString::fromLatin1(codes[(record + field) % 6]);              // codes
    case 8:
    // The day stays within 1 to 28, valid in every month: record 30 gives 03.07.2006.
    case 9: return QStringLiteral("%1.%2.20%3").arg(record % 28 + 1, 2, 10, QLatin1Char('0'))
                .arg(record % 12 + 1, 2, 10, QLatin1Char('0')).arg(record % 24, 2, 10, QLatin1Char('0'));
    case 10:
    case 11: return QString::fromLatin1(names[(record + field) % 5]);             // short names
    // words has 69 characters, enough for the longest cut.
    case 12: return words.left(20 + record % 41);                                 // text of 20 to 60
    case 13: return QStringLiteral("sample %1").arg(record % 997);
    case 14: return QStringLiteral("Area A-%1").arg(record % 10);
    case 16: return QStringLiteral("checked by the lab");
    // The same text as field 6, whose offset of 6 drops out of the remainder.
    case 17: return QString::fromLatin1(codes[record % 6]);
    case 18: return QStringLiteral("Borehole %1").arg(record % 50);
    default: return QStringLiteral("Drill rig %1").arg(record % 100);
    }
}

} // namespace TableBenchTexts
