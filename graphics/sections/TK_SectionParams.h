#pragma once

// STORED FORMAT: the parameters, symbol templates and ground-level templates of cross sections,
// stored in graphic documents and scenario files of every age. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_GraphicSymbol;
class TKClass_Line;
class TKClass_PolyCurve;
class TKClass_ScaleParams;
class TKClass_SectionElevationOptions;

// The settings of one cross section (class id 218): scales, paper origin, plan coordinate
// options, elevation options, page and projection configuration and the database link.
class TKClass_SectionParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SectionParams, TK_Kolvex)
public:
    static constexpr quint8 ObjScaleParams = 1;
    static constexpr quint8 PropHorizontalScale = 2;
    static constexpr quint8 PropMeridian = 3;
    static constexpr quint8 PropXPosition = 4;
    static constexpr quint8 PropYPosition = 5;
    static constexpr quint8 PropCutAbsolute = 6;
    static constexpr quint8 PropCutAbsoluteValue = 7;
    static constexpr quint8 PropCalculateAbsoluteVar = 8;
    static constexpr quint8 PropSouthernHemisphere = 9;
    static constexpr quint8 PropKonfigurePage = 10;
    static constexpr quint8 PropKonfigureProjection = 11;
    static constexpr quint8 PropKonfigureLayers = 12;
    static constexpr quint8 PropCoordFactor = 13;
    static constexpr quint8 PropLinkToObjects = 14;
    static constexpr quint8 PropUseGroundLevelScale = 15;
    static constexpr quint8 PropGroundLevelScale = 16;
    static constexpr quint8 PropCutGOK = 17;
    static constexpr quint8 PropCutGOKValue = 18;

    // The vertical scale and the inclination options of the elements.
    TKClass_ScaleParams* GetScaleParams() const;
    double HorizontalScale() const { return GetPVReal(PropHorizontalScale); }
    void SetHorizontalScale(double value) { SetPVReal(PropHorizontalScale, value); }
    // 0: coordinates are used as read.
    double Meridian() const { return GetPVReal(PropMeridian); }
    void SetMeridian(double value) { SetPVReal(PropMeridian, value); }
    qint32 XPosition() const { return GetPVInt32(PropXPosition); }
    void SetXPosition(qint32 value) { SetPVInt32(PropXPosition, value); }
    qint32 YPosition() const { return GetPVInt32(PropYPosition); }
    void SetYPosition(qint32 value) { SetPVInt32(PropYPosition, value); }
    bool CutAbsolute() const { return GetPVBoolean(PropCutAbsolute); }
    void SetCutAbsolute(bool value) { SetPVBoolean(PropCutAbsolute, value); }
    double CutAbsoluteValue() const { return GetPVReal(PropCutAbsoluteValue); }
    void SetCutAbsoluteValue(double value) { SetPVReal(PropCutAbsoluteValue, value); }
    QString CalculateAbsoluteVar() const { return GetPVString(PropCalculateAbsoluteVar); }
    void SetCalculateAbsoluteVar(const QString& value) { SetPVString(PropCalculateAbsoluteVar, value); }
    bool SouthernHemisphere() const { return GetPVBoolean(PropSouthernHemisphere); }
    void SetSouthernHemisphere(bool value) { SetPVBoolean(PropSouthernHemisphere, value); }
    bool KonfigurePage() const { return GetPVBoolean(PropKonfigurePage); }
    void SetKonfigurePage(bool value) { SetPVBoolean(PropKonfigurePage, value); }
    bool KonfigureProjection() const { return GetPVBoolean(PropKonfigureProjection); }
    void SetKonfigureProjection(bool value) { SetPVBoolean(PropKonfigureProjection, value); }
    // Stored and converted; nothing reads it.
    bool KonfigureLayers() const { return GetPVBoolean(PropKonfigureLayers); }
    void SetKonfigureLayers(bool value) { SetPVBoolean(PropKonfigureLayers, value); }
    double CoordFactor() const { return GetPVReal(PropCoordFactor); }
    void SetCoordFactor(double value) { SetPVReal(PropCoordFactor, value); }
    bool LinkToObjects() const { return GetPVBoolean(PropLinkToObjects); }
    void SetLinkToObjects(bool value) { SetPVBoolean(PropLinkToObjects, value); }
    bool UseGroundLevelScale() const { return GetPVBoolean(PropUseGroundLevelScale); }
    void SetUseGroundLevelScale(bool value) { SetPVBoolean(PropUseGroundLevelScale, value); }
    quint32 GroundLevelScale() const { return GetPVWord32(PropGroundLevelScale); }
    void SetGroundLevelScale(quint32 value) { SetPVWord32(PropGroundLevelScale, value); }
    bool CutGOK() const { return GetPVBoolean(PropCutGOK); }
    void SetCutGOK(bool value) { SetPVBoolean(PropCutGOK, value); }
    double CutGOKValue() const { return GetPVReal(PropCutGOKValue); }
    void SetCutGOKValue(double value) { SetPVReal(PropCutGOKValue, value); }

    // ---- Run time ----
    // The tree node of the elevation options; never stored, its parent link points here.
    TKOwned<TKClass_SectionElevationOptions> SectionElevationOptions;

    // Message 3862 "Scales", " / ", message 1256 "Position".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 185; }
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // The elevation options, the only child node.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_SectionParams() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    void InitHelpClassID() override;
};

// The tree node under which the elevation options of its parent parameters are edited (class id
// 988). No properties.
class TKClass_SectionElevationOptions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SectionElevationOptions, TK_Kolvex)
public:
    // The parameters it belongs to, or none.
    TKClass_SectionParams* Params() const;

    // Message 4297 "Elevation adjustment", " / ", message 5821 "Inclination".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 5; }
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_SectionElevationOptions() = default;
    void InitHelpClassID() override;
};

// The template of a symbol scene (class id 1009).
class TKClass_SectionSymbol : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SectionSymbol, TK_Kolvex)
public:
    static constexpr quint8 ObjGraphicSymbol = 1;

    TKClass_GraphicSymbol* SymbolDefinition() const;
    // Loads the symbol library of the symbol reference into the symbol registry.
    void LoadSgnSymTabs() const;

    // Message 1061 "Symbol".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 19; }
    // The symbol reference does not scale a rotated symbol.
    void AfterInitProperties() override;

protected:
    TKClass_SectionSymbol() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// What a ground-level line runs through. Stored as its ordinal.
enum TSectionGroundLevelType : quint8 { secglt_objectpoints };

// The template of a ground-level scene (class id 1010): one polyline through the tops of the
// objects.
class TKClass_SectionGroundLevel : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SectionGroundLevel, TK_Kolvex)
public:
    static constexpr quint8 PropGroundLevelType = 1;
    static constexpr quint8 ObjLineStyle = 2;
    static constexpr quint8 ObjPolyCurve = 3;

    // Every stored value reads as secglt_objectpoints, the only kind.
    TSectionGroundLevelType GroundLevelType() const { return secglt_objectpoints; }
    void SetGroundLevelType(TSectionGroundLevelType value) { SetPVByte(PropGroundLevelType, value); }
    TKClass_Line* GetLineStyle() const;
    TKClass_PolyCurve* GroundLevelCurve() const;

    // Message 4692 "Ground level".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 421; }

protected:
    TKClass_SectionGroundLevel() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
