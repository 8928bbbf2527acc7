#pragma once

// STORED FORMAT: annual statistics settings are stored with every report definition. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_PreSelection;
class TKClass_ReportYearStatConfig;
class TStringList;

// The settings of the annual statistics report (class id 431): the parameter expression, an
// optional date window, the month a statistical year begins and the layout.
class TKClass_ReportYearStat : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ReportYearStat, TK_Kolvex)
public:
    static constexpr quint8 PropFormula = 1;
    static constexpr quint8 PropUserRange = 2;
    static constexpr quint8 PropUserRangeStart = 3;
    static constexpr quint8 PropUserRangeEnd = 4;
    static constexpr quint8 PropStartMonth = 5;
    static constexpr quint8 ObjConfig = 6;
    static constexpr quint8 PropYearCaptionJan = 7;

    // The parameter expression, parameters as "$ABC:name$" macros.
    QString Formula() const { return GetPVString(PropFormula); }
    void SetFormula(const QString& value) { SetPVString(PropFormula, value); }
    // Restrict the values to the window, both ends included.
    bool UserRange() const { return GetPVBoolean(PropUserRange); }
    void SetUserRange(bool value) { SetPVBoolean(PropUserRange, value); }
    // For a new report 1 January and 31 December of the current year; stored windows as stored.
    double UserRangeStart() const { return GetPVTDateTime(PropUserRangeStart); }
    void SetUserRangeStart(double value) { SetPVTDateTime(PropUserRangeStart, value); }
    double UserRangeEnd() const { return GetPVTDateTime(PropUserRangeEnd); }
    void SetUserRangeEnd(double value) { SetPVTDateTime(PropUserRangeEnd, value); }
    // The month (1 to 12) a statistical year begins; a stored 0 or a value above 12 reads as 1.
    quint8 StartMonth() const { return GetPVByte(PropStartMonth); }
    void SetStartMonth(quint8 value) { SetPVByte(PropStartMonth, value); }
    TKClass_ReportYearStatConfig* Config() const;
    // With a start month after January each year is labelled by the calendar year it ends in.
    bool YearCaptionJan() const { return GetPVBoolean(PropYearCaptionJan); }
    void SetYearCaptionJan(bool value) { SetPVBoolean(PropYearCaptionJan, value); }

    // Adds, each once, the three letters before the ":" of every macro of the formula whose
    // first ":" is its fourth character.
    void GetUsedDatTypes(TStringList& List) const;
    // A new pre-selection (the caller's): without the window none of its selectors; with it one
    // selector "($SMPDATE$>='yyyymmdd') AND ($SMPDATE$<='yyyymmdd')".
    TKOwned<TKClass_PreSelection> CreatePreSelection() const;
    // A start month after January and YearCaptionJan.
    bool CheckYearCaptionJan() const;

    // Message 3495 "Annual statistics".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 133; }
    // The graphic element that owns the report.
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_ReportYearStat() = default;
    void InitProperties() override;
};
