#pragma once

// What the reports read of a grain-size analysis (the class stored in the "GRZRESULT" field of
// a point's grain-size data, GetGrainMain of TKClass_MesdataInvidList): the class of the
// laboratory analyses implements it; a stored class that does not is no analysis for them.

#include <QtCore/QList>
#include <QtCore/QString>

// The kind of the analysis.
enum TTrialType : quint8 { an_Filter, an_Areometer, an_Combined, an_None };

// One sieve of a sieve analysis: its mesh, the remainder on it and the percentages.
struct TKGrainFilter {
    double Diameter = 0;
    double Remainder = 0;
    double RemainderPercent = 0;
    double PassPercent = 0;
    double PassPercentAll = 0;
};

// One hydrometer reading: its time (a date-time), the reading R, the particle diameter, the
// temperature and the passing percentage of the whole sample.
struct TKGrainAreometer {
    double Time = 0;
    double R = 0;
    double Diameter = 0;
    double T = 0;
    double PassPercentAll = 0;
};

class IKolvexGrainAnalysis {
public:
    virtual TTrialType AnalysisType() const = 0;
    // The sieves of the sieve analysis and of the pre-sieving, in order.
    virtual QList<TKGrainFilter> FilterAnalysis() const = 0;
    virtual QList<TKGrainFilter> PreFilterAnalysis() const = 0;
    // The readings of the hydrometer analysis in order, its start (a date-time) and the total
    // correction of its hydrometer.
    virtual QList<TKGrainAreometer> Areometers() const = 0;
    virtual double StartTime() const = 0;
    virtual double FullKorr() const = 0;
    // The temperature correction for the temperature.
    virtual double Ct(double T) const = 0;
    // The text with its "%GRAIN" macros replaced by the analysis values.
    virtual QString CalculateReportValues(const QString& Text) const = 0;

protected:
    ~IKolvexGrainAnalysis() = default;
};
