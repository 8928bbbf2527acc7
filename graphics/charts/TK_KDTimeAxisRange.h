#pragma once

// STORED FORMAT: the range of a time axis. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

// How an end of a time axis is found.
enum TTisType : quint8 {
    tiaxt_auto,     // the extreme time stamp of the data
    tiaxt_absolut,  // the stored date-time
    tiaxt_relativ,  // a count of units from the other end
    tiaxt_now,      // the current date-time (the end only)
};

// Units of time ranges, shared with the time-line classes; 0 to 4 have a meaning for a range.
enum TTimeRange : quint8 {
    tiaxrt_minutes,
    tiaxrt_hours,
    tiaxrt_days,
    tiaxrt_months,
    tiaxrt_years,
    tiaxrt_halfyears,
    tiaxrt_singlemonth,
    tiaxrt_singlehalfyear,
    tiaxrt_allyears,
};

// The range of a time axis (class id 391), resolved against the time stamps of the data.
class TKClass_KDTimeAxisRange : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDTimeAxisRange, TK_Kolvex)
public:
    static constexpr quint8 PropStartType = 1;
    static constexpr quint8 PropStartAbsolute = 2;
    static constexpr quint8 PropStartRelativeType = 3;
    static constexpr quint8 PropStartRelative = 4;
    static constexpr quint8 PropStartRelativeRound = 5;
    static constexpr quint8 PropEndType = 6;
    static constexpr quint8 PropEndAbsolute = 7;
    static constexpr quint8 PropEndRelativeType = 8;
    static constexpr quint8 PropEndRelative = 9;
    static constexpr quint8 PropEndRelativeRound = 10;

    TTisType StartType() const { return TTisType(GetPVByte(PropStartType)); }
    void SetStartType(TTisType value) { SetPVByte(PropStartType, value); }
    // A new range: 1 January of the current year.
    double StartAbsolute() const { return GetPVTDateTime(PropStartAbsolute); }
    void SetStartAbsolute(double value) { SetPVTDateTime(PropStartAbsolute, value); }
    // Months, 3 of them.
    TTimeRange StartRelativeType() const { return TTimeRange(GetPVByte(PropStartRelativeType)); }
    void SetStartRelativeType(TTimeRange value) { SetPVByte(PropStartRelativeType, value); }
    quint8 StartRelative() const { return GetPVByte(PropStartRelative); }
    void SetStartRelative(quint8 value) { SetPVByte(PropStartRelative, value); }
    bool StartRelativeRound() const { return GetPVBoolean(PropStartRelativeRound); }
    void SetStartRelativeRound(bool value) { SetPVBoolean(PropStartRelativeRound, value); }
    TTisType EndType() const { return TTisType(GetPVByte(PropEndType)); }
    void SetEndType(TTisType value) { SetPVByte(PropEndType, value); }
    // A new range: 1 January of the following year.
    double EndAbsolute() const { return GetPVTDateTime(PropEndAbsolute); }
    void SetEndAbsolute(double value) { SetPVTDateTime(PropEndAbsolute, value); }
    TTimeRange EndRelativeType() const { return TTimeRange(GetPVByte(PropEndRelativeType)); }
    void SetEndRelativeType(TTimeRange value) { SetPVByte(PropEndRelativeType, value); }
    quint8 EndRelative() const { return GetPVByte(PropEndRelative); }
    void SetEndRelative(quint8 value) { SetPVByte(PropEndRelative, value); }
    bool EndRelativeRound() const { return GetPVBoolean(PropEndRelativeRound); }
    void SetEndRelativeRound(bool value) { SetPVBoolean(PropEndRelativeRound, value); }

    // The start and end against the smallest and largest time stamp of the data; true when the
    // end lies after the start. Both ends relative, or a relative start or end in a unit without
    // meaning for a range (single month, single half year, all years), give false with the
    // outputs left as they are; half years count six months, a start "now" is the current
    // date-time.
    bool FinalStartEnd(double& Start, double& End, double MinTimeStamp, double MaxTimeStamp) const;
    // The resolved end minus the resolved start, in days; 0 when the range cannot be resolved.
    double GetOutHorScale(double MinTimeStamp, double MaxTimeStamp) const;
    bool CanCalulate(double MinTimeStamp, double MaxTimeStamp) const;

    // Message 3397 "Time interval".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 139; }
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_KDTimeAxisRange() = default;
    void InitProperties() override;
};
