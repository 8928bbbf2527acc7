#pragma once

// STORED FORMAT: the digitizer options are stored in the map settings. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_EGIS_DigitizeFields;

// The digitizer options of a map: its digitize fields.
class TKClass_EGIS_DigitizeSettings : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_EGIS_DigitizeSettings, TK_Kolvex)
public:
    static constexpr quint8 ObjEGIS_DigitizeFields = 1;

    TKClass_EGIS_DigitizeFields* EGIS_DigitizeFields() const;

    // Message 5049 "Digitizer options".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 350; }

protected:
    TKClass_EGIS_DigitizeSettings() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
