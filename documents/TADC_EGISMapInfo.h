#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

// The extent record of a map document (type KGM) drawn as a map extract: the map's full
// extent and units, the extent shown, the user extent or user-centred extent with its
// rounding, the map's place on the page, and the legend and scale-bar placement with the
// scale-bar settings. Owned by its document (TADCObject::ADC_EGISMapInfo); the picture element
// that shows the map fills it.
class TADC_EGISMapInfo {
public:
    // The scale-bar settings are a new instance of the class registered under 963 (the map
    // layout's scale-bar parameters); none while that class is not registered.
    TADC_EGISMapInfo();
    ~TADC_EGISMapInfo();
    TADC_EGISMapInfo(const TADC_EGISMapInfo&) = delete;
    TADC_EGISMapInfo& operator=(const TADC_EGISMapInfo&) = delete;

    static constexpr quint16 ScaleBarParamsClassID = 963;

    // The full extent of the map and its units.
    double MapExtentXMin = 0.0;
    double MapExtentYMin = 0.0;
    double MapExtentXMax = 0.0;
    double MapExtentYMax = 0.0;
    QString MapUnits;
    // The extent currently shown.
    double CurrentVXMin = 0.0;
    double CurrentVYMin = 0.0;
    double CurrentVXMax = 0.0;
    double CurrentVYMax = 0.0;
    bool UserExtent = false;
    double UserExtentXMin = 0.0;
    double UserExtentYMin = 0.0;
    double UserExtentXMax = 0.0;
    double UserExtentYMax = 0.0;
    bool RoundMapLimits = true;
    double RoundStep = 1000.0;
    bool UserCenter = false;
    double UserCenterXMin = 0.0;
    double UserCenterYMin = 0.0;
    double UserCenterXMax = 0.0;
    double UserCenterYMax = 0.0;
    // The map's place and size on the page, 1/10 mm.
    qint32 MapXPos = 0;
    qint32 MapYPos = 0;
    qint32 MapWidth = 0;
    qint32 MapHeight = 0;
    bool DrawLegend = false;
    qint32 LegendXPos = 0;
    qint32 LegendYPos = 0;
    qint32 LegendOutX = 0;
    qint32 LegendOutY = 0;
    qint32 LegendOutWide = 0;
    bool DrawScalebar = false;
    qint32 ScalebarX1Pos = 0;
    qint32 ScalebarY1Pos = 0;
    qint32 ScalebarWidth = 0;
    qint32 ScalebarOutX1 = 0;
    qint32 ScalebarOutY1 = 0;
    qint32 ScalebarOutX2 = 0;
    qint32 ScalebarOutY2 = 0;
    // Owned.
    TKOwned<TK_Kolvex> ScaleBarParams;
    bool UseScreenBuffer = true;

    void SetMapUserExtent(bool AUserExtent, double XMin, double YMin, double XMax, double YMax, bool AUserCenter,
                          double XCMin, double YCMin, double XCMax, double YCMax, bool RMapLimits, double RStep);
    // The flag with a non-empty extent (min below max in x and in y).
    bool HasUserExtent() const;
    bool HasUserCenter() const;

    // With rounding on and a positive step: Trunc(Value / RoundStep) x RoundStep for a minimum
    // (toward zero, so -1500 gives -1000), Trunc((Value - 1) / RoundStep) x RoundStep +
    // RoundStep for a maximum; else the value.
    double CheckRoundExtentMin(double Value) const;
    double CheckRoundExtentMax(double Value) const;

    // The extent shown: the rounded user extent, else the user-centred extent as it is, else
    // the rounded full extent.
    double DisplayExtentXMin() const;
    double DisplayExtentYMin() const;
    double DisplayExtentXMax() const;
    double DisplayExtentYMax() const;
    // (max - min) / 2 + min of the extent shown.
    double GetCenterX() const;
    double GetCenterY() const;

    // The scale denominator of the extent shown at the map's width on the page, no finer than
    // one paper unit of width can tell apart; 1 without a width.
    double MapScale() const;
    // The page size of the extent shown at the scale; both unchanged for the scale 0.
    void CalculateScaleSize(double AScale, qint32& Width, qint32& Height) const;
};
