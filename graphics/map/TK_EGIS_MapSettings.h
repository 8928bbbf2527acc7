/*
 * Declares the settings object of a map as thin typed accessors over numbered properties of the
 * base class. The object has no data members of its own here: getters and setters go straight to
 * the property with the given number, and InitProperties has to register that number first.
 */
#pragma once

// STORED FORMAT: the map settings are stored in every map document. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_EGIS_DigitizeSettings;

// The settings of a map: coordinate system, legend groups, coordinate display and digitizer.
class TKClass_EGIS_MapSettings : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_EGIS_MapSettings, TK_Kolvex)
public:
    // The numbers identify the values in stored documents, so an existing one must keep its
    // meaning. Properties and the digitizer object share one sequence; a new member needs an
    // unused number, such as 8.
    static constexpr quint8 PropHideKOMOnMapLoad = 1;
    static constexpr quint8 PropAutoShowPortalDisplay = 2;
    static constexpr quint8 ObjDigitizeSettings = 3;
    static constexpr quint8 PropCoordDisplayDecimals = 4;
    static constexpr quint8 PropEPSGCode = 5;
    static constexpr quint8 PropHierarchy = 6;
    static constexpr quint8 PropUseMasterEPSG = 7;

    // The switches are registered as byte properties and read and written through the boolean
    // accessors.
    bool HideKOMOnMapLoad() const { return GetPVBoolean(PropHideKOMOnMapLoad); }
    void SetHideKOMOnMapLoad(bool Value) { SetPVBoolean(PropHideKOMOnMapLoad, Value); }
    bool AutoShowPortalDisplay() const { return GetPVBoolean(PropAutoShowPortalDisplay); }
    void SetAutoShowPortalDisplay(bool Value) { SetPVBoolean(PropAutoShowPortalDisplay, Value); }
    TKClass_EGIS_DigitizeSettings* DigitizeSettings() const;
    quint8 CoordDisplayDecimals() const { return GetPVByte(PropCoordDisplayDecimals); }
    void SetCoordDisplayDecimals(quint8 Value) { SetPVByte(PropCoordDisplayDecimals, Value); }
    // 0: none.
    quint32 EPSGCode() const { return GetPVWord32(PropEPSGCode); }
    // The value is unsigned, so a signed code has to be clamped before the call: -1 would arrive
    // as 4294967295.
    void SetEPSGCode(quint32 Value) { SetPVWord32(PropEPSGCode, Value); }
    QString Hierarchy() const { return GetPVString(PropHierarchy); }
    void SetHierarchy(const QString& Value) { SetPVString(PropHierarchy, Value); }
    bool UseMasterEPSG() const { return GetPVBoolean(PropUseMasterEPSG); }
    void SetUseMasterEPSG(bool Value) { SetPVBoolean(PropUseMasterEPSG, Value); }

    // Message 4939 "Map properties".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 33; }

protected:
    TKClass_EGIS_MapSettings() = default;
    void InitProperties() override;
};
