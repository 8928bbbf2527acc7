#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class TEXO_Excel;
class TK_Kolvex;
class TStringList;

// What the graphic document asks of its report elements (the reports' TKClass_DrawReport, stream
// class id 250, implements it): the columns from a macro list, the data source, the content, the
// AGS and spreadsheet exports and where a page's lines end. Elements without it export nothing.
class IKolvexReportElement {
public:
    // The report's columns defined from the macro list (DATA_DefineCols).
    virtual void DATA_DefineCols(const TStringList& Macros) = 0;
    // The descriptor of the report's data source (its property 1).
    virtual void SetReportDataSourceDescriptor(const QString& Descriptor) = 0;
    // The calculated content, one list of cell texts per row, as the report shows them.
    virtual QList<QStringList> ReportContentRows() = 0;
    // The AGS lines of the report appended to the list; ColumnCount runs through all reports of
    // an export.
    virtual void IntExportToAGS(TStringList& Lines, qint32& ColumnCount, bool AGS4) = 0;
    // The report written into the workbook's sheet (1-based) from the line index on (0-based);
    // the line after the report comes back.
    virtual void IntExportToExcel(TEXO_Excel& Workbook, qint32 SheetIndex, qint32& LineIndex) = 0;
    // The y (1/10 mm) where the drawn lines of the page (1-based) end; the element's top for a
    // page it does not draw.
    virtual qint32 GetPagePictEnd(qint32 Page) = 0;

protected:
    ~IKolvexReportElement() = default;
};

// The report part of an element, or none.
IKolvexReportElement* KolvexReportElementOf(TK_Kolvex* Element);

// What the document asks of the measurement-value chart elements (the charts' TKClass_DrawKDChart,
// stream class id 241, implements it). Until then no chart calculates.
class IKolvexChartElement {
public:
    // The chart's design data sequences calculated for the object; whether a series was.
    virtual bool CalculateDataSequence(TK_Kolvex* Object) = 0;

protected:
    ~IKolvexChartElement() = default;
};

IKolvexChartElement* KolvexChartElementOf(TK_Kolvex* Element);
