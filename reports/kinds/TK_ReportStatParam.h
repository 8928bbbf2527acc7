#pragma once

// STORED FORMAT: statistics parameters are stored with every report definition. A change needs
// a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKClass_Record;
class TKClass_Table;
class TKClass_ReportStat;

#include <memory>
#include <vector>

// One collected value of a statistics parameter.
struct TValObj {
    double Wert = 0;
    bool IsNormalValue = false;
    // The start of the value's period (the grouping key), and the value's own date.
    double DT = 0;
    double OriDT = 0;
    // A placeholder of a period without values: it shows the period and counts nothing.
    bool Blank = false;
};

// Values sorted ascending by one of their dates, duplicates allowed: a value whose key equals
// keys of the list is inserted before them (lower-bound insertion), so that values of one key
// stand in the reverse order of their insertion.
template <double TValObj::*Key, class Pointer>
class TSortedValObjects {
public:
    qsizetype Count() const { return qsizetype(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }
    TValObj* At(qsizetype index) const { return &*FItems.at(std::size_t(index)); }
    // Inserts the value before every value of an equal or greater key; its position.
    qsizetype Insert(Pointer value)
    {
        const double key = (*value).*Key;
        qsizetype low = 0;
        qsizetype high = Count();
        while (low < high) {
            const qsizetype middle = (low + high) / 2;
            if (FItems[std::size_t(middle)].get()->*Key < key)
                low = middle + 1;
            else
                high = middle;
        }
        FItems.insert(FItems.begin() + low, std::move(value));
        return low;
    }
    void Clear() { FItems.clear(); }

private:
    std::vector<Pointer> FItems;
};

// The collected values of a parameter by their period (owning).
using TSortedDTValObjects = TSortedValObjects<&TValObj::DT, std::unique_ptr<TValObj>>;

// Non-owning pointer for the groups sorted by the values' own dates.
struct TValObjRef {
    TValObj* Value = nullptr;   // not owned
    TValObj& operator*() const { return *Value; }
    TValObj* get() const { return Value; }
};
// The values of one period by their own dates (not owning).
using TSortedOriDTValObjects = TSortedValObjects<&TValObj::OriDT, TValObjRef>;

// One parameter of a statistics report (class id 359): its name and the replacement of values
// below the detection limit, and the run-time state of one evaluation.
class TKClass_ReportStatParam : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ReportStatParam, TK_Kolvex)
public:
    static constexpr quint8 PropParameterName = 1;
    static constexpr quint8 PropUseDetectionLimitFactor = 2;
    static constexpr quint8 PropDetectionLimitFactor = 3;

    // The data type, ":" and the parameter name.
    QString ParameterName() const { return GetPVString(PropParameterName); }
    void SetParameterName(const QString& value) { SetPVString(PropParameterName, value); }
    // Replace values below the detection limit by DetectionLimitFactor (default 0.5) times the
    // limit.
    bool UseDetectionLimitFactor() const { return GetPVBoolean(PropUseDetectionLimitFactor); }
    void SetUseDetectionLimitFactor(bool value) { SetPVBoolean(PropUseDetectionLimitFactor, value); }
    double DetectionLimitFactor() const { return GetPVReal(PropDetectionLimitFactor); }
    void SetDetectionLimitFactor(double value) { SetPVReal(PropDetectionLimitFactor, value); }

    // ---- Run time, reset by ClearStatValues ----
    // The parameter's field, date field and time field in the current source table (-1: none).
    qint32 FldNrInSummTab = -1;
    qint32 FldNrDate = -1;
    qint32 FldNrTime = -1;
    qint32 FldDisplayDecimals = 2;
    // Negative values are ordinary values of this parameter.
    bool FldAllowNegative = false;
    QString FldLong;
    QString FldName;
    QString FldUnit;
    TSortedDTValObjects FValueColl;

    // The run-time members back to their reset values; the collected values are freed.
    void ClearStatValues();
    // Collects the value of the record (nothing for an empty field or without field), grouped by
    // the owning report's time period. A value without a date field falls into the one period
    // of repStat_none and keeps no date.
    void AddMESVal(const TKClass_Record& ADS);
    // The result records of this parameter, from the start of the statistic fields on: one per
    // period (with blank periods between AMinDT and AMaxDT when asked), or one without values
    // unless the report shows nothing for them.
    void AppendCalcResults(TKClass_Table& AResultTable, const TKClass_Table* ASourceTable,
                           const TKClass_Record* AStammDS, qint32 AStatStart, double AMinDT, double AMaxDT);
    // The record's date (and time) as the parameter's fields give it; 0 without a date field.
    double RecordDate(const TKClass_Record& Record) const;

    // Message 6157 "Parameter" without a name; else the owning element's name of the
    // parameter, or the name itself outside an element.
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 110; }
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_ReportStatParam() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    // 886.
    void InitHelpClassID() override;
};
