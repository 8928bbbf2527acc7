#pragma once

// STORED FORMAT: the quick-view settings of frames, coordinates and layers are stored in the
// quick-view configuration of layouts (by class id) and their values with a saved quick view.
// Property ids, types and defaults are part of it. A change needs a round-trip test.

#include "graphics/document/TK_QVConfigs.h"

#include <QtCore/QString>

constexpr quint16 QVCScaleParamsVerScaleClassID = 447;
constexpr quint16 QVCMFrameStartElevationClassID = 913;
constexpr quint16 QVCLayersClassID = 1054;
constexpr quint16 QVCCoordinatesClassID = 1080;

// The vertical scale of the object frames that have depth columns (class id 447).
class TKClass_QVC_ScaleParamsVerScale : public TKClass_QVC_Elementar {
    TK_DECLARE_CLASS(TKClass_QVC_ScaleParamsVerScale, TKClass_QVC_Elementar)
public:
    static constexpr quint8 PropScale = 1;

    // The scale denominator; 100 until a frame prepares the setting.
    quint32 Scale() const { return GetPVWord32(PropScale); }
    void SetScale(quint32 Value) { SetPVWord32(PropScale, Value); }

    // Run time: the unit-factor name of the frame that prepared the setting ("cm/cm" ...).
    QString ScaleUnitFactorName;

    // Message 3573 "Vertical scale".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 5; }
    quint16 ClassChangeMsg() const override { return 206; }

protected:
    TKClass_QVC_ScaleParamsVerScale() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void InitHelpClassID() override;
};

// The start elevation of the multi-object frames whose elevation options take a user value
// (class id 913).
class TKClass_QVC_MFrameStartElevation : public TKClass_QVC_Elementar {
    TK_DECLARE_CLASS(TKClass_QVC_MFrameStartElevation, TKClass_QVC_Elementar)
public:
    static constexpr quint8 PropStartElevation = 1;

    double StartElevation() const { return GetPVReal(PropStartElevation); }
    void SetStartElevation(double Value) { SetPVReal(PropStartElevation, Value); }

    // Message 4241 "Align to elevation".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 199; }
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_QVC_MFrameStartElevation() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};

// A point in world coordinates (class id 1080); the graphic handles it. A portal request
// addresses it as "Coordinates" with the values X and Y.
class TKClass_QVC_Coordinates : public TKClass_QVC_Elementar {
    TK_DECLARE_CLASS(TKClass_QVC_Coordinates, TKClass_QVC_Elementar)
public:
    static constexpr quint8 PropX = 1;
    static constexpr quint8 PropY = 2;

    double X() const { return GetPVReal(PropX); }
    void SetX(double Value) { SetPVReal(PropX, Value); }
    double Y() const { return GetPVReal(PropY); }
    void SetY(double Value) { SetPVReal(PropY, Value); }

    // 2; with a list, the lines "X co-ordinate (Numeric)" and "Y co-ordinate (Numeric)" (messages
    // 3849, 3850 and 3444) appended.
    qint32 GetPortalParameterInfo(TStringList* Descriptions) const override;
    // "Coordinates".
    QString GetPortalName() const override;
    // The first value becomes X, the second Y, each only when it is a number ("," or "." as the
    // decimal separator); any other value leaves its coordinate as it was.
    void AssignPortalParams(const TStringList& Values) override;

    // Message 2753 "Coordinates".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 350; }
    quint16 ClassChangeMsg() const override { return 310; }

protected:
    TKClass_QVC_Coordinates() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};

// The visible drawing layers (class id 1054): no values of its own; the graphic handles it.
class TKClass_QVC_Layers : public TKClass_QVC_Elementar {
    TK_DECLARE_CLASS(TKClass_QVC_Layers, TKClass_QVC_Elementar)
public:
    // Message 1083 "Drawing layer".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 11; }

protected:
    TKClass_QVC_Layers() = default;
    void InitRuntimeFields() override;
    void InitHelpClassID() override;
};
