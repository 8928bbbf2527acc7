#pragma once

// STORED FORMAT: world points are stored with their owners (sections, charts). A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"
#include "graphics/primitives/TKLU_UngResult.h"

class TStringList;

// A point in world coordinates (class id 344): easting or paper x, northing or paper y,
// elevation.
class TKClass_WorldPoint3D : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_WorldPoint3D, TK_Kolvex)
public:
    static constexpr quint8 PropX = 1;
    static constexpr quint8 PropY = 2;
    static constexpr quint8 PropZ = 3;

    double X() const { return GetPVReal(PropX); }
    void SetX(double value) { SetPVReal(PropX, value); }
    double Y() const { return GetPVReal(PropY); }
    void SetY(double value) { SetPVReal(PropY, value); }
    double Z() const { return GetPVReal(PropZ); }
    void SetZ(double value) { SetPVReal(PropZ, value); }

protected:
    TKClass_WorldPoint3D() = default;
    void InitProperties() override;
};

// The TIN reader takes at most this many points; further points of a file are dropped.
constexpr qint32 TinMaxPoints = 8193;
// Lines of a TIN file longer than this many bytes are skipped as unusable.
constexpr qint32 TinMaxLineLength = 4096;

// The points in insertion order (class id 345), with the two text forms in which points enter
// and leave the system: an ASCII list of "x y z" lines and a TIN point file in the ungenerate
// text form ("id x y z" lines closed by "END"). The text forms are not part of the stored class.
class TKClass_WorldPoints3D : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_WorldPoints3D, TK_Kolvex)
public:
    // The point at the position (from 0); none outside.
    TKClass_WorldPoint3D* Point(qsizetype Index) const;
    // Appends a new point and returns it.
    TKClass_WorldPoint3D* AddPoint(double AX, double AY, double AZ);

    // Appends one point per line of AList whose first three number fields (decimal ".") are
    // numbers: x, y, z. Other lines are skipped; the list is not cleared first.
    void AddFromASCII(const TStringList& AList);
    // Replaces the points by those of the TIN file: lines of four number fields (point number,
    // x, y, z; "D" exponents read as "E"), every other line skipped, at most TinMaxPoints points
    // (OverMaxPP tells that the limit was reached). UngResult receives the extent and PntC.
    // Every line steps the action window; a cancel stops reading and leaves the list empty
    // (Cancelled set, the counts kept). A file that cannot be opened raises message 1686.
    void LoadFromUngenerateTin(const QString& FileName, TKLU_UngResult& UngResult);
    // Appends one line per point to List ("1 12.50000 7.00000 100.25000": with WriteID the point
    // number first, counted from 1; five decimals and "." in every locale), then "END". The
    // caller writes the list to its file.
    void SaveToUngenerateTin(TStringList& List, bool WriteID) const;

    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_WorldPoints3D() = default;
    void InitProperties() override;
};
