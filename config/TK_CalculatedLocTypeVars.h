#pragma once

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

#include <array>
#include <span>

// One calculated value of the current layer, sample or filter: the id a variable of type 1, 4
// or 12 names in its value, and the value as text.
struct TLTO_CalculatedLocTypeVar {
    qint32 ID = 0;
    QString Value;
};

// The name and id of one calculated value, in member order (config/data/CalculatedLocTypeVars.tsv).
struct TLTO_CalculatedLocTypeVarDef {
    const char16_t* Member;
    qint32 ID;
};
std::span<const TLTO_CalculatedLocTypeVarDef> CalculatedLocTypeVarDefs();

// The 22 calculated depth and level values that back the layer, sample and filter variables,
// followed by the values added for other variables (page, date, file and scale values of
// graphics). The consumers fill them for the current layer, sample or filter before they expand
// texts.
class TLTO_CalculatedLocTypeVars {
public:
    static constexpr qsizetype ValueCount = 22;

    // The 22 values with their ids and empty texts.
    TLTO_CalculatedLocTypeVars();

    // The 22 values and the added ones.
    qsizetype Count() const { return ValueCount + FAdded.size(); }
    TLTO_CalculatedLocTypeVar& Item(qsizetype index)
    {
        return index < ValueCount ? FItems.at(index) : FAdded[index - ValueCount];
    }
    const TLTO_CalculatedLocTypeVar& Item(qsizetype index) const
    {
        return index < ValueCount ? FItems.at(index) : FAdded.at(index - ValueCount);
    }
    // Appends a value after the others.
    void Add(qint32 id, const QString& value);

    // The text of the first value with the id; empty when none.
    QString GetValue(qint32 id) const;
    // The values as (id, text) pairs, in member order, the added ones last.
    QList<QPair<qint32, QString>> ValueList() const;

    // Each value as fixed-point text with the decimals and "." as separator; the factor turns a
    // depth along the borehole into the vertical depth.
    void SetLAYERInfo(int decimals, double top, double bottom, double groundLevel, double factor);
    void SetPRBInfo(int decimals, double top, double bottom, double groundLevel, double factor);
    void SetFILInfo(int decimals, double top, double bottom, double groundLevel, double factor);
    // The three above for one depth window, each of their nine numbers written once.
    void SetDepthWindowInfo(int decimals, double top, double bottom, double groundLevel, double factor);

    // The named members, in member order.
    TLTO_CalculatedLocTypeVar& LTLayerMaecht() { return FItems[0]; }
    TLTO_CalculatedLocTypeVar& LTLayerVon() { return FItems[1]; }
    TLTO_CalculatedLocTypeVar& LTLayerBis() { return FItems[2]; }
    TLTO_CalculatedLocTypeVar& LTLayerVonNN() { return FItems[3]; }
    TLTO_CalculatedLocTypeVar& LTLayerBisNN() { return FItems[4]; }
    TLTO_CalculatedLocTypeVar& LTLayerVAngle() { return FItems[5]; }
    TLTO_CalculatedLocTypeVar& LTLayerBAngle() { return FItems[6]; }
    TLTO_CalculatedLocTypeVar& LTLayerVAngleNN() { return FItems[7]; }
    TLTO_CalculatedLocTypeVar& LTLayerBAngleNN() { return FItems[8]; }
    TLTO_CalculatedLocTypeVar& LTSysInvVNN() { return FItems[9]; }
    TLTO_CalculatedLocTypeVar& LTSysInvBNN() { return FItems[10]; }
    TLTO_CalculatedLocTypeVar& LTSysInvVAngle() { return FItems[11]; }
    TLTO_CalculatedLocTypeVar& LTSysInvBAngle() { return FItems[12]; }
    TLTO_CalculatedLocTypeVar& LTSysInvVAngleNN() { return FItems[13]; }
    TLTO_CalculatedLocTypeVar& LTSysInvBAngleNN() { return FItems[14]; }
    TLTO_CalculatedLocTypeVar& LTSysAsbVNN() { return FItems[15]; }
    TLTO_CalculatedLocTypeVar& LTSysAsbBNN() { return FItems[16]; }
    TLTO_CalculatedLocTypeVar& LTSysAsbLen() { return FItems[17]; }
    TLTO_CalculatedLocTypeVar& LTSysAsbVAngle() { return FItems[18]; }
    TLTO_CalculatedLocTypeVar& LTSysAsbBAngle() { return FItems[19]; }
    TLTO_CalculatedLocTypeVar& LTSysAsbVAngleNN() { return FItems[20]; }
    TLTO_CalculatedLocTypeVar& LTSysAsbBAngleNN() { return FItems[21]; }

private:
    std::array<TLTO_CalculatedLocTypeVar, ValueCount> FItems;
    QList<TLTO_CalculatedLocTypeVar> FAdded;
};
