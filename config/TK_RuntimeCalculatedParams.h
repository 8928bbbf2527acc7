#pragma once

#include <QtCore/QChar>
#include <QtCore/QList>
#include <QtCore/QString>

// A run-time calculated parameter: statistics of measured values, grain-size analyses and
// legends add such parameters as fields of their result tables (name, type, length,
// decimals) and show the long name.
struct TLTO_RuntimeCalculatedParam {
    QString MacroVarName;   // "%MESPARAMLONG" ...
    QChar VarType;          // field type "C", "N" or "D"
    quint8 VarUnit1 = 0;    // field length
    quint8 VarUnit2 = 0;    // decimals
    quint16 LongnameRes = 0;

    // The text of LongnameRes in the current language.
    QString LongName() const;
};

// The six constant tables (config/data/RuntimeCalculatedParams.tsv). The two sieve-analysis
// tables have the same rows.
enum TRuntimeCalculatedParamTable : quint8 {
    rcpt_MesStatistics,       // 24 rows
    rcpt_SieveAnalysis1,      // 7 rows
    rcpt_SieveAnalysis2,      // the same 7 rows
    rcpt_HydrometerAnalysis,  // 11 rows
    rcpt_GrainSizeResults,    // 21 rows
    rcpt_FilterDesign,        // 5 rows
};
constexpr int RuntimeCalculatedParamTableCount = 6;

const QList<TLTO_RuntimeCalculatedParam>& RuntimeCalculatedParams(TRuntimeCalculatedParamTable table);
