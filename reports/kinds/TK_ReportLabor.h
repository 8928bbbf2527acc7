#pragma once

// STORED FORMAT: the laboratory-control settings are stored with every report definition. A
// change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "tables/TK_Table.h"   // ObjectData is owned

#include <QtCore/QList>
#include <QtCore/QString>

#include <span>
#include <utility>

class TKClass_CompList;
class TKClass_FieldDefs;
class TKClass_KReport;
class TKClass_KolvexObject;
class TKClass_KolvexTree;
class TKClass_MeasurementDescription;
class TKClass_ReportCols;
class TKClass_ReportLaborLine;
class TKClass_ReportLaborLineMesProg;
class TKClass_ReportLaborLines;
class TStringList;

// One laboratory macro field: its name, type letter, length, decimals and caption (a message, for
// the method fields after the message 6575 "Method" and a blank).
struct TLaborMacroField {
    const char16_t* FieldName;
    char16_t Type;
    quint8 Length;
    quint8 Decimals;
    quint16 Caption;
    quint16 CaptionPrefix;   // 0: none

    QString Name() const { return QString::fromUtf16(FieldName); }
    // The caption in the user's language.
    QString CaptionText() const;
};
// The 59 laboratory macro fields in the order AddLaborParams appends them (offset 0 = the
// laboratory start index).
std::span<const TLaborMacroField> LaborMacroFields();
constexpr qint32 LaborMacroFieldCount = 59;

// ---- Run time (never stored) ----
// One preset value for one field of the data table.
struct TLaborCellContent {
    qint32 FldIndex = 0;
    QString CellContent;
};
// The preset values of one prepared parameter.
using TLaborParameter = QList<TLaborCellContent>;
// The prepared parameters, in the order in which the report meets them.
using TLaborParameters = QList<TLaborParameter>;
// A limit-value list a "%LCVALUE:group#list" macro of the report columns names.
struct TLaborListCompareReference {
    // "%LCVALUE:", the group name, "#" and the list name.
    QString FieldName;
    // The data type that owns the list.
    QString DatType;
    const TKClass_CompList* CompList = nullptr;   // not owned
};
using TLaborListCompareReferences = QList<TLaborListCompareReference>;

// The settings of the laboratory-control report (class id 504): its lines and the analyses
// shown side by side.
class TKClass_ReportLabor : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ReportLabor, TK_Kolvex)
public:
    static constexpr quint8 ObjLaborLines = 1;
    static constexpr quint8 PropShowMultiAnalyses = 2;
    static constexpr quint8 PropMultiAnalysesCount = 3;

    TKClass_ReportLaborLines* LaborLines() const;
    // Several analyses side by side on one line.
    bool ShowMultiAnalyses() const { return GetPVBoolean(PropShowMultiAnalyses); }
    void SetShowMultiAnalyses(bool value) { SetPVBoolean(PropShowMultiAnalyses, value); }
    // The analyses per line; default 1.
    quint16 MultiAnalysesCount() const { return GetPVWord16(PropMultiAnalysesCount); }
    void SetMultiAnalysesCount(quint16 value) { SetPVWord16(PropMultiAnalysesCount, value); }

    // ---- Run time ----
    // The index of the first extra analysis value field and of the first limit-value field
    // (-1 without one), set by AddLaborParams.
    qint32 MultiAnalysesStartFld = 0;
    qint32 LCValuesStartFld = -1;
    // The data of several objects collected for one report; freed with the object.
    TKOwned<TKClass_Table> ObjectData;
    TLaborParameters LaborParameters;
    TLaborListCompareReferences ListCompareReferences;

    // Appends the 59 laboratory macro fields to the structure; with AddLCValues one limit-value
    // field per list-compare reference ("C" 254, named and captioned by its field name); then
    // "%MESPARAMVALUE2" ... "%MESPARAMVALUEn" for a MultiAnalysesCount n above 1, whether or not
    // ShowMultiAnalyses is set. Sets LCValuesStartFld and MultiAnalysesStartFld.
    void AddLaborParams(TKClass_FieldDefs& DestStructure, bool AddLCValues);
    // The node "Laboratory control report" ("CALCPARS", image 132) with the names of the 59
    // laboratory macro fields and the extra analysis value fields (no limit-value fields) below.
    // Overwrites the two start indexes.
    void AddLaborParameters(TKClass_KolvexTree& Tree);
    // The limit-value lists the "%LCVALUE:group#list" macros of the owning report definition's
    // columns name: per group-and-list text (sorted, each once) and per data type of the
    // system's measurement description that has that group and list, one reference.
    void PrepareListCompareReferences();
    // The same from the given report columns.
    void PrepareListCompareReferences(const TKClass_ReportCols* ReportCols);
    // The parameters the lines meet, in line order: one per parameter line, one per program
    // parameter of a measurement-program line (the owning element's list, all parameters of the
    // data type for an empty program; none without an owning element). Each pair holds the
    // field name ("DAT:PARAM") and the significant digits its values are rounded to (0: none).
    QList<std::pair<QString, qint32>> LaborParameterFields() const;
    // The same of one line (none for the other kinds).
    static QList<std::pair<QString, qint32>> ParameterFieldsOfLine(const TKClass_ReportLaborLine& Line);
    // LaborParameters again, one per parameter of LaborParameterFields: the presets of the
    // parameter's defaults (project definition in APrjInv first, then the system's), the
    // translated long names, the quality properties and, with APrjInv, the limit values of the
    // references converted into the parameter's unit. LaborStart is the index of offset 0.
    void PrepareLaborParameters(qint32 LaborStart, const TKClass_MeasurementDescription* APrjInv);
    // The report grid of a data table of one record per analysis (columns "DAT:PARAM"; the
    // laboratory macro fields are appended to its structure): per group of analyses the lines
    // in line order (parameters, texts, page breaks, dynamic captions), then the grid's clean-up
    // and the removal of headings without a parameter line after them. None without a table or
    // without report columns. The loaded values' extensions are read, never changed.
    TKOwned<TKClass_KReport> CreateKReportFromData(TKClass_KolvexObject* Object, TKClass_Table* DataTable,
                                                  quint8 DefaultTrc, const TKClass_ReportCols* ReportCols,
                                                  bool RemoveDuplicateLines, bool RemoveEmptyMeasurementLines,
                                                  bool RemoveEmptyLines, qint32 EmptyCheckCol,
                                                  const TKClass_MeasurementDescription* APrjInv);
    // ShowMultiAnalyses and more than one analysis per line.
    bool UseMultiAnalyses() const;
    // Collects the records of several objects for one report: the first source gives the
    // structure (a copy); the records of every source whose field names are the same in the
    // same order are appended, each tagged with the object. False when the source was left out
    // for its structure (the caller names the object in the graphic's error list).
    bool AppendToObjectData(const TKClass_Table& Source, TK_Kolvex* CurrentObject);
    // Frees the collected records and their structure.
    void DoneObjectData();
    // Adds, each once, the data types of the parameter and measurement-program lines and the
    // data-type prefixes of the macros of the text lines (dynamic captions are not scanned).
    void GetUsedDatTypes(TStringList& List) const;
    // The data type and program of the first measurement-program line; false without one.
    bool GetMesProgram(QString& DatType, QString& MesProgName) const;
    // Writes both into the first measurement-program line; false without one.
    bool SetMesProgram(const QString& DatType, const QString& MesProgName);

    // Message 3681 "Laboratory control report".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 205; }
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_ReportLabor() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

private:
    TKClass_ReportLaborLineMesProg* FirstMesProgLine() const;
};
