#pragma once

// STORED FORMAT: world points are stored with their owners (sections, charts). A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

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

// The points in insertion order (class id 345). The text readers and writers are not part of
// the stored class.
class TKClass_WorldPoints3D : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_WorldPoints3D, TK_Kolvex)
public:
    // The point at the position (from 0); none outside.
    TKClass_WorldPoint3D* Point(qsizetype Index) const;
    // Appends a new point and returns it.
    TKClass_WorldPoint3D* AddPoint(double AX, double AY, double AZ);

    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_WorldPoints3D() = default;
    void InitProperties() override;
};
