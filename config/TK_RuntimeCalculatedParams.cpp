/*
 * Turns one constant row array into six ready-made lists of run-time parameters. Each row carries
 * the number of its data table, and kDataTable maps the public tables to these numbers, which is
 * how both sieve tables draw on number 2. The lists are built at the first call of
 * RuntimeCalculatedParams and then shared by reference, while LongName fetches its text at each
 * call.
 */
#include "config/TK_RuntimeCalculatedParams.h"

#include "core/messages/MessageText.h"

#include <array>

namespace TK_RuntimeCalculatedParams_impl {
namespace {

struct TRow {
    int Table;   // 1 statistics, 2 sieve, 3 hydrometer, 4 grain-size results, 5 filter design
    const char16_t* MacroVarName;
    const char16_t* VarType;
    quint8 VarUnit1;
    quint8 VarUnit2;
    quint16 LongnameRes;
};

constexpr TRow kRows[] = {
#include "config/RuntimeCalculatedParams.inc"
};

// The data table of each table.
constexpr std::array<int, RuntimeCalculatedParamTableCount> kDataTable = {1, 2, 2, 3, 4, 5};

QList<TLTO_RuntimeCalculatedParam> build(int dataTable)
{
    QList<TLTO_RuntimeCalculatedParam> params;
    for (const TRow& row : kRows) {
        if (row.Table != dataTable)
            continue;
        TLTO_RuntimeCalculatedParam param;
        param.MacroVarName = QString::fromUtf16(row.MacroVarName);
        // Only the first character of the row's type text is used.
        param.VarType = QChar(row.VarType[0]);
        param.VarUnit1 = row.VarUnit1;
        param.VarUnit2 = row.VarUnit2;
        param.LongnameRes = row.LongnameRes;
        params.append(param);
    }
    return params;
}

} // namespace
} // namespace TK_RuntimeCalculatedParams_impl

QString TLTO_RuntimeCalculatedParam::LongName() const
{
    return MessageText(LongnameRes);
}

const QList<TLTO_RuntimeCalculatedParam>& RuntimeCalculatedParams(TRuntimeCalculatedParamTable table)
{
    using namespace TK_RuntimeCalculatedParams_impl;
    // Built once and kept until the program ends, so returned references stay valid.
    static const std::array<QList<TLTO_RuntimeCalculatedParam>, RuntimeCalculatedParamTableCount> tables = [] {
        std::array<QList<TLTO_RuntimeCalculatedParam>, RuntimeCalculatedParamTableCount> result;
        for (int i = 0; i < RuntimeCalculatedParamTableCount; ++i)
            result[i] = build(kDataTable[i]);
        return result;
    }();
    // A value of 6 or more makes at() throw std::out_of_range.
    return tables.at(table);
}
