#pragma once

// STORED FORMAT: tile-service configurations are stored in class files. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

// A tile map service: its name (the caption of a layer made from it), description and the
// configuration text that becomes the path of the web-tiles layer.
class TKClass_EGIS_TMSConfig : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_EGIS_TMSConfig, TK_Kolvex)
public:
    static constexpr quint8 PropServiceName = 1;
    static constexpr quint8 PropServiceDescription = 2;
    static constexpr quint8 PropServiceConfigString = 3;

    QString ServiceName() const { return GetPVString(PropServiceName); }
    void SetServiceName(const QString& Value) { SetPVString(PropServiceName, Value); }
    QString ServiceDescription() const { return GetPVString(PropServiceDescription); }
    void SetServiceDescription(const QString& Value) { SetPVString(PropServiceDescription, Value); }
    QString ServiceConfigString() const { return GetPVString(PropServiceConfigString); }
    void SetServiceConfigString(const QString& Value) { SetPVString(PropServiceConfigString, Value); }

protected:
    TKClass_EGIS_TMSConfig() = default;
    void InitProperties() override;
};
