#pragma once

// STORED FORMAT: import filters are stored in the system's filter file of the data-sequence
// import. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class TKClass_Table;

// One series of a data-sequence import filter (class id 941): its name (property 1, "Series" and
// its number when empty) and its number of decimals (property 2, default 2). The run-time members
// hold the state of one import: the sequence table receiving the values, the next record id and
// the min/max reduction of the current block.
class TKClass_DataSeqImportSerie : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DataSeqImportSerie, TK_Kolvex)
public:
    static constexpr quint8 PropName = 1;
    static constexpr quint8 PropDecimals = 2;

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    quint8 Decimals() const { return GetPVByte(PropDecimals); }
    void SetDecimals(quint8 value) { SetPVByte(PropDecimals, value); }

    // --- Run-time members (not stored).
    double DepthOffset = 0.0;             // subtracted from every depth
    TKClass_Table* DataTable = nullptr;   // not owned: the sequence table of the object
    qint32 RecordCount = 1;               // the next record id
    qint32 CurrentReduction = 0;          // values in the current block
    QString UniplotParamDescription;
    // Reduction state: the block's extremes with their depths, whether the next point is the
    // series' first, the point written last and the point read last.
    double RedMinValue = 1.7e38;
    double RedMinDepth = 0.0;
    QString RedMinText;
    double RedMaxValue = -1.7e38;
    double RedMaxDepth = 0.0;
    QString RedMaxText;
    bool FirstValue = true;
    bool HasLastWritten = false;
    double LastWrittenDepth = 0.0;
    QString LastWrittenValue;
    bool HasLatest = false;
    double LatestDepth = 0.0;
    double LatestValue = 0.0;
    QString LatestText;

    // Minimum 1.7e38, maximum -1.7e38, counter 0, the first-value flag on.
    void ResetReduction();

protected:
    TKClass_DataSeqImportSerie() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};

// The series of a filter (class id 942).
class TKClass_DataSeqImportSeries : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DataSeqImportSeries, TK_Kolvex)
public:
    TKClass_DataSeqImportSerie* Serie(qsizetype index) const;
    TKClass_DataSeqImportSerie* AddSerie(const QString& Name, quint8 Decimals);
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_DataSeqImportSeries() = default;
    void InitProperties() override;
};

// A filter of the data-sequence import (class id 939): how the columns of an instrument file
// map to data sequences. Property 1 the filter's name ("TIRNSOND" selects the fluorescence
// sounding reader, "DUNIPLOT" is the Uniplot filter), 2 its description, 3 an option word, 4 the
// file is a Uniplot file with parameter description, 5 the field of the depth in a data line
// (0 the first), 6 the field of the first series (series i reads field 6 + i), 7 the decimal
// delimiter (its first character counts, default "."), 8 the reduction factor (default 1),
// child 9 the series. The run-time members carry one import's choices.
class TKClass_DataSeqImportFilter : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DataSeqImportFilter, TK_Kolvex)
public:
    static constexpr quint8 PropName = 1;
    static constexpr quint8 PropDescription = 2;
    static constexpr quint8 PropOptions = 3;
    static constexpr quint8 PropUniplot = 4;
    static constexpr quint8 PropDepthField = 5;
    static constexpr quint8 PropFirstSeriesField = 6;
    static constexpr quint8 PropDecimalDelimiter = 7;
    static constexpr quint8 PropReduction = 8;
    static constexpr quint8 ObjSeries = 9;

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    QString Description() const { return GetPVString(PropDescription); }
    void SetDescription(const QString& value) { SetPVString(PropDescription, value); }
    bool IsUniplot() const { return GetPVBoolean(PropUniplot); }
    void SetUniplot(bool value) { SetPVBoolean(PropUniplot, value); }
    qint16 DepthField() const { return GetPVInt16(PropDepthField); }
    void SetDepthField(qint16 value) { SetPVInt16(PropDepthField, value); }
    qint16 FirstSeriesField() const { return GetPVInt16(PropFirstSeriesField); }
    void SetFirstSeriesField(qint16 value) { SetPVInt16(PropFirstSeriesField, value); }
    QString DecimalDelimiter() const { return GetPVString(PropDecimalDelimiter); }
    void SetDecimalDelimiter(const QString& value) { SetPVString(PropDecimalDelimiter, value); }
    qint16 Reduction() const { return GetPVInt16(PropReduction); }
    void SetReduction(qint16 value) { SetPVInt16(PropReduction, value); }

    TKClass_DataSeqImportSeries* GetImportSeries() const;
    qsizetype GetSeriesCount() const;
    TKClass_DataSeqImportSerie* GetSerie(qsizetype index) const;
    // Adds series with an empty name and two decimals at the end, or frees the last ones; a
    // negative count counts as 0.
    void SetSeriesCount(qsizetype count);
    // Name and decimals of the series at the 0-based index; an empty name and 0 decimals when
    // the series is missing, and the setters do nothing then.
    QString GetSeriesName(qsizetype index) const;
    void SetSeriesName(qsizetype index, const QString& name);
    quint8 GetSeriesDecimals(qsizetype index) const;
    void SetSeriesDecimals(qsizetype index, quint8 decimals);
    void SetAllSeriesDecimals(quint8 decimals);
    // The free filter "SONDUSER", whose layout the user sets at every import.
    bool IsFreeFilter() const;
    // The first character of property 7, "." when it is empty.
    QChar GetDecimalDelimiterC() const;
    // ResetReduction of every series.
    void ResetReduction();
    // Uniplot with parameter description: depth field 2, first series field 4, delimiter ".",
    // reduction 1.
    void PrepareBasicUniplot();
    // A series without parameter description gets its name as description.
    void CheckUniplotParamDescription();
    // From a filter of the previous layout (TSVO_SONFltr): descriptor, name, options, Uniplot
    // flag, depth field, first series field, decimal delimiter, reduction and the series with
    // their names and decimals (at most 16).
    void ConvertFromObject(TKBaseObject* source) override;

    // --- Run-time members (not stored).
    QString ImportFileName;
    QString SeriesNamePrefix;
    qint32 UsedReduction = 1;
    bool ImportOneMR = false;
    QString ImportOneDesc;
    QChar AlternatDecChar = u' ';   // a second decimal delimiter; blank for none
    double TirnBaseLine = 0.0;

protected:
    TKClass_DataSeqImportFilter() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};

// The filters of a filter set (class id 940).
class TKClass_DataSeqImportFilters : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DataSeqImportFilters, TK_Kolvex)
public:
    TKClass_DataSeqImportFilter* Filter(qsizetype index) const;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_DataSeqImportFilters() = default;
    void InitProperties() override;
};

// The sounding import filter set (class id 943), stored as a whole in SONIFLTR.SYS of the
// system library folder ("Kolvex-SONFLT" 1.1). Descriptors are compared ignoring case.
class TKClass_DataSeqImportFiltersDefs : public TK_Kolvex, public IKolvexStream {
    TK_DECLARE_CLASS(TKClass_DataSeqImportFiltersDefs, TK_Kolvex)
public:
    static constexpr quint8 ObjFilters = 1;

    TKClass_DataSeqImportFilters* GetFilters() const;
    TKClass_DataSeqImportFilter* GetFilterByDescriptor(const QString& descriptor) const;
    // Every filter as its name, a tab (a blank without tabs) and its descriptor in square
    // brackets, in set order; the free filter only when asked.
    QStringList GetFilterNames(bool withFreeFilter, bool withTabs) const;
    // "SFLT" and, in four digits, one above the highest number of the existing "SFLT"
    // descriptors ("SFLT0001" when there is none).
    QString GetNewDescriptor() const;
    // Writes the set as a class stream through a temporary file; a failure raises and keeps
    // the previous file.
    void SaveImportFilterDefs(const QString& fileName);
    // Only the built-in filters, in their order.
    void InitDefaultFilters();
    // Every built-in filter replaced, at its place, by its built-in version; missing ones are
    // appended.
    void ReplaceSpezialFilters();
    // The filter of the descriptor; a missing one is added (a built-in one in its built-in
    // version, any other with the default layout and one series).
    TKClass_DataSeqImportFilter* NeedFilter(const QString& descriptor);

    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;
    // A file of the previous layout (version high 0) is converted (ConvertFromObject with the
    // old filters, each through TKClass_DataSeqImportFilter.ConvertFromObject).
    void LoadKolvexClassFromStream(QIODevice* stream) override;
    void ConvertFromObject(TKBaseObject* source) override;

    // The descriptors of the built-in filters, in their order.
    static const QStringList& BuiltInDescriptors();

protected:
    TKClass_DataSeqImportFiltersDefs() = default;
    void InitProperties() override;

private:
    // A new filter of the built-in descriptor, not yet in the set.
    TKOwned<TKClass_DataSeqImportFilter> CreateBuiltInFilter(const QString& descriptor) const;
};

inline constexpr QStringView DataSeqFreeFilterDescriptor = u"SONDUSER";
inline constexpr QStringView DataSeqRostFilterDescriptor = u"ROSTSOND";
inline constexpr QStringView DataSeqUniplotFilterDescriptor = u"DUNIPLOT";
inline constexpr QStringView DataSeqImportFiltersFileName = u"SONIFLTR.SYS";

// The program's one filter set, behind the system-file slot of SONIFLTR.SYS; none before the
// start-up loaded it or set up its defaults.
TKClass_DataSeqImportFiltersDefs* DataSeqImportFiltersDefs();
// Creates the set when there is none, loads the file (its identifier checked) and replaces
// the built-in filters. A failure raises; the set may then be incomplete.
void LoadDataSeqImportFiltersDefs(const QString& fileName);
// Creates the set when there is none, resets it and sets up the built-in filters.
void DefaultDataSeqImportFiltersDefs();
void FreeDataSeqImportFiltersDefs();

constexpr quint16 DataSeqImportFilterClassID = 939;
constexpr quint16 DataSeqImportFiltersClassID = 940;
constexpr quint16 DataSeqImportSerieClassID = 941;
constexpr quint16 DataSeqImportSeriesClassID = 942;
constexpr quint16 DataSeqImportFiltersDefsClassID = 943;
