#pragma once

// STORED FORMAT: report columns are stored in the report elements of graphic documents and
// layouts. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

#include <functional>

class TKClass_ReportCol;
class TKClass_ReportColParams;
class TStringList;

// The ordered columns of a report definition (class id 244); it keeps at least one.
class TKClass_ReportCols : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ReportCols, TK_Kolvex)
public:
    // None outside the list.
    TKClass_ReportCol* Col(qsizetype index) const;
    TKClass_ReportCol* AddCol();

    // An empty collection gets the column "$DEPTH$", 200 wide, titled "Column 1"; then the sort
    // ids are numbered 1, 2, 3 ... in list order. Runs after construction and after loading.
    void CheckAfterInit();

    // The sum of ColWide (or of the run-time ColWideDynamic) over the first ColumnCount columns
    // (all for 0 or a larger count), of the columns not flagged IsEmptyColumn.
    qint32 GetSumColWide(qint32 ColumnCount) const;
    qint32 GetSumColWideDynamic(qint32 ColumnCount) const;
    // Appends the text macro of every column.
    void GetColTextMacros(TStringList& List) const;
    // Adds the distinct three-letter data-type prefixes ("MES:" of "$MES:PH$") of the macros.
    void GetUsedDatTypes(TStringList& List) const;
    // Adds the distinct field names of the macros ("table:field" as "table.field"), of the record
    // conditions of the cell designs and, with portal output, of the condition links.
    void AddQueryFieldNames(TStringList& List) const;
    // The collection is not empty and every column removes duplicate entries.
    bool RemoveDuplicateEntrysOnAllCols() const;
    void DisableDuplicateEntrysOnAllCols();

    // The footer calculation of every column: an empty value series and cell list and new
    // statistics with the alpha statistics and the GOST confidence evaluation.
    void PrepareFootersCalculation();
    // Empties the value series and cell lists (the cells stay) and frees the statistics.
    void ReleaseFootersCalculation();
    // The sign tables of the cell designs of every column (LoadSgnSymTabs of the designs).
    void LoadSgnSymTabs(const QString& ChangeZOZAVAD);
    // Every column forgets its translated title.
    void ResetTitleTranslation();

    // Message 3224 "Column properties".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 58; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // CheckAfterInit.
    void AfterInitProperties() override;

protected:
    TKClass_ReportCols() = default;
    void InitProperties() override;

private:
    qint32 SumWidths(qint32 ColumnCount, const std::function<qint32(const TKClass_ReportColParams&)>& Width) const;
};

// Releases the footer calculation of the columns on every exit of the scope, also when building
// the footer fails; Prepare runs at construction.
class TKReportFootersCalculationScope {
public:
    explicit TKReportFootersCalculationScope(TKClass_ReportCols& ReportCols);
    ~TKReportFootersCalculationScope();
    TKReportFootersCalculationScope(const TKReportFootersCalculationScope&) = delete;
    TKReportFootersCalculationScope& operator=(const TKReportFootersCalculationScope&) = delete;

private:
    TKClass_ReportCols& FReportCols;
};
