#pragma once

#include "reports/grid/TK_KReport.h"
#include "reports/grid/TK_KReportCell.h"
#include "reports/grid/TK_ReportCols.h"
#include "tests/graphics/document/DocumentConfig_fixture.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QStringList>

#include <ostream>

class TKClass_Table;

// Readable texts in the failure messages.
// Shared by the fixtures that print texts; whichever comes first defines it.
#ifndef KOLVEX_TEST_QSTRING_PRINTTO
#define KOLVEX_TEST_QSTRING_PRINTTO
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
#endif

// The options of one report column in a test grid.
struct TTestColumn {
    bool Visible = true;
    bool RemoveDuplicateEntrys = false;
    bool RemoveDuplicateHorLines = false;
    bool RemoveEmptyColumn = false;
};

// The graphic document fixture with the report grid's classes registered, and grids written
// inline: a grid column is a list of cell texts, "^" before a text makes the cell a page break,
// "=" a text line across the report (rpct_SimpleBottomWide), "~" a placeholder (rpct_Null),
// "_" a cell with a line below only (rpct_SimpleBottom).
class ReportsGridFixture : public DocumentConfigFixture {
protected:
    void RegisterClasses() override;

    // A grid of the columns.
    TKClass_KReport* Grid(const QList<QStringList>& Columns);
    // Report columns with the options, one per entry (the first of CheckAfterInit reused).
    TKClass_ReportCols* Cols(const QList<TTestColumn>& Options);
    // Every line as its cell texts joined by "|" (a missing cell gives nothing).
    static QStringList Lines(const TKClass_KReport& Report);
    // The types of a grid column's cells as digits ("0103").
    static QString Types(const TKClass_KReport& Report, qsizetype Column);

    // A free-standing table of the fields ("NAME:TYPE:LEN:DEC") with one record of the values (none
    // without values).
    static TKOwned<TKClass_Table> TableOf(const QStringList& FieldSpecs, const QStringList& Values);
};
