#pragma once

// STORED FORMAT: the data source is stored with every report definition. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"
#include "graphics/document/TK_ReportColParams.h"   // TKClass_ReportLineOptions
#include "queries/object/TK_Selector.h"   // IKolvexSelectorReportSource
#include "reports/kinds/TK_ReportStat.h"  // IKolvexReportStatDataSource

#include <QtCore/QString>

class TKClass_PreSelection;
class TKClass_Report;
class TKClass_TableSelection;
class TStringList;

// How sample rows join the ground description (one byte): all descriptions, or the one at the
// sample's top.
enum TSampleGDConnect : quint8 { sgdc_all, sgdc_top };

// Where the rows of a report come from (class id 245): the data-source descriptor, the
// measuring points taken, the rows removed, the selections and the treatment of the objects of
// a multi-object frame. Descriptors: empty (the table found automatically), a table descriptor
// of the object type, "ABRT" and four digits, ">DS:" and a data-sequence name, "%DSSUMTAB",
// ">DYM:" and a reference, the measurement descriptors "->SMPREP", "->FILREP", "->LOCREP",
// "->INVREP" and the query descriptors "->UTQREP" and "-> " with a frame-query name.
class TKClass_ReportDataSource : public TK_Kolvex,
                                 public IKolvexSelectorReportSource,
                                 public IKolvexReportStatDataSource {
    TK_DECLARE_CLASS(TKClass_ReportDataSource, TK_Kolvex)
public:
    static constexpr quint8 PropDataSource = 1;
    static constexpr quint8 PropINVArtenField = 2;
    static constexpr quint8 PropINVArten = 3;
    static constexpr quint8 PropINVArtenExcl = 4;
    static constexpr quint8 PropRemoveEmptyLines = 5;
    static constexpr quint8 PropEmptyCheckCol = 6;
    static constexpr quint8 ObjPreSelection = 7;
    static constexpr quint8 ObjTableSelection = 8;
    static constexpr quint8 PropUseDistinctInQuery = 9;
    static constexpr quint8 PropRemoveDuplicateLines = 10;
    static constexpr quint8 PropRemoveEmptyMeasurementLines = 11;
    static constexpr quint8 PropObjectIDQuery = 12;
    static constexpr quint8 PropUseSequenceObjectIDs = 13;
    static constexpr quint8 PropMFrameObjIndex = 14;
    static constexpr quint8 PropSampleGDConnect = 15;
    static constexpr quint8 PropPageBreakOnNewObject = 16;

    QString DataSource() const { return GetPVString(PropDataSource); }
    void SetDataSource(const QString& value) { SetPVString(PropDataSource, value); }
    // Empty: the first primary sign field of the measuring points' table.
    QString INVArtenField() const { return GetPVString(PropINVArtenField); }
    void SetINVArtenField(const QString& value) { SetPVString(PropINVArtenField, value); }
    // Kinds of measuring points, separated by commas.
    QString INVArten() const { return GetPVString(PropINVArten); }
    void SetINVArten(const QString& value) { SetPVString(PropINVArten, value); }
    bool INVArtenExcl() const { return GetPVBoolean(PropINVArtenExcl); }
    void SetINVArtenExcl(bool value) { SetPVBoolean(PropINVArtenExcl, value); }
    bool RemoveEmptyLines() const { return GetPVBoolean(PropRemoveEmptyLines); }
    void SetRemoveEmptyLines(bool value) { SetPVBoolean(PropRemoveEmptyLines, value); }
    // Counted from 0.
    quint8 EmptyCheckCol() const { return GetPVByte(PropEmptyCheckCol); }
    void SetEmptyCheckCol(quint8 value) { SetPVByte(PropEmptyCheckCol, value); }
    TKClass_PreSelection* PreSelection() const;
    TKClass_TableSelection* TableSelection() const;
    // True for a new data source.
    bool UseDistinctInQuery() const { return GetPVBoolean(PropUseDistinctInQuery); }
    void SetUseDistinctInQuery(bool value) { SetPVBoolean(PropUseDistinctInQuery, value); }
    bool RemoveDuplicateLines() const { return GetPVBoolean(PropRemoveDuplicateLines); }
    void SetRemoveDuplicateLines(bool value) { SetPVBoolean(PropRemoveDuplicateLines, value); }
    bool RemoveEmptyMeasurementLines() const { return GetPVBoolean(PropRemoveEmptyMeasurementLines); }
    void SetRemoveEmptyMeasurementLines(bool value) { SetPVBoolean(PropRemoveEmptyMeasurementLines, value); }
    // The frame query that delivers the measuring-point ids of each object.
    QString ObjectIDQuery() const { return GetPVString(PropObjectIDQuery); }
    void SetObjectIDQuery(const QString& value) { SetPVString(PropObjectIDQuery, value); }
    bool UseSequenceObjectIDs() const { return GetPVBoolean(PropUseSequenceObjectIDs); }
    void SetUseSequenceObjectIDs(bool value) { SetPVBoolean(PropUseSequenceObjectIDs, value); }
    // The 1-based position of the only object of a multi-object frame reported; 0 all.
    quint16 MFrameObjIndex() const { return GetPVWord16(PropMFrameObjIndex); }
    void SetMFrameObjIndex(quint16 value) { SetPVWord16(PropMFrameObjIndex, value); }
    TSampleGDConnect SampleGDConnect() const { return TSampleGDConnect(GetPVByte(PropSampleGDConnect)); }
    void SetSampleGDConnect(TSampleGDConnect value) { SetPVByte(PropSampleGDConnect, value); }
    bool PageBreakOnNewObject() const { return GetPVBoolean(PropPageBreakOnNewObject); }
    void SetPageBreakOnNewObject(bool value) { SetPVBoolean(PropPageBreakOnNewObject, value); }

    // ---- Run time
    // The tree node of the line options (class id 997, no properties), a child of the data
    // source that is never stored; owned.
    TKClass_ReportLineOptions* ReportLineOptions() const { return FReportLineOptions.get(); }
    // RemoveDuplicateLines was not in the loaded stream (a new data source, or one older than it).
    bool NewPropertyRemoveDuplicateLines = false;

    // The report definition that owns the data source; none.
    TKClass_Report* OwnerReport() const;

    // DataSource is exactly one of "->SMPREP", "->FILREP", "->LOCREP", "->INVREP" (letter case
    // counts).
    bool HasMessReportDesc() const override;
    // DataSource is exactly "->UTQREP" or begins with "-> ".
    bool HasQueryReportDesc() const;
    // The owning report is a statistics report, an annual statistics report.
    bool IsReportStatistic() const;
    bool IsReportYearStatistic() const;
    // A statistics report whose data source is neither a measurement descriptor nor empty.
    bool IsReportBaseAndQueryStatistic() const override;
    // An owning report exists, it is basic, and the data source is no query descriptor.
    bool CanUseObjectIDQuery() const;
    // For a statistics report the nodes below the statistics settings are built again (the
    // parameters offered depend on the descriptor); editor frames call it after a change of it.
    void CheckRefreshStatisticNodes();
    // Adds the distinct data-type prefixes of the table selection's macros.
    void GetUsedDatTypes(TStringList& List) const;
    // Adds the table selection's expression when not empty, then the expression of every
    // selector of the pre-selection.
    void GetSummarySelectorList(TStringList& List) const;

    // Message 3141 "Data source".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 25; }
    // The report element that owns the data source.
    TK_Kolvex* GetFrameInfoHandler() override;
    // Nothing for an annual statistics report; otherwise the line options (not in a comparison
    // view), the pre-selection for a measurement descriptor or its selectors for other
    // descriptors, then the table selection.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_ReportDataSource() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    // A stored data source without RemoveDuplicateLines in a report whose columns all remove
    // duplicate entries keeps removing duplicates as whole rows.
    void AfterInitProperties() override;
    void AssignRuntime(const TK_Kolvex* source) override;

private:
    TKOwned<TKClass_ReportLineOptions> FReportLineOptions;
};
