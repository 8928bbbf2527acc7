#pragma once

// STORED FORMAT: the thickness rule is stored inside every layer packet of a layer-query file.
// Property ids, types and defaults are part of it. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

// The thickness a layer packet must have (class id 763), in metres: with LegeMaechtFest it
// lies from MinMaecht to MaxMaecht, counted with the enclosed layers of other packets when
// MaechtIncZw is set, else over the packet's own layers only.
class TKClass_SVQ_PaketThickness : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SVQ_PaketThickness, TK_Kolvex)
public:
    static constexpr quint8 PropLegeMaechtFest = 1;
    static constexpr quint8 PropMaechtIncZw = 2;
    static constexpr quint8 PropMinMaecht = 3;
    static constexpr quint8 PropMaxMaecht = 4;

    bool LegeMaechtFest() const { return GetPVBoolean(PropLegeMaechtFest); }
    void SetLegeMaechtFest(bool Value) { SetPVBoolean(PropLegeMaechtFest, Value); }
    bool MaechtIncZw() const { return GetPVBoolean(PropMaechtIncZw); }
    void SetMaechtIncZw(bool Value) { SetPVBoolean(PropMaechtIncZw, Value); }
    double MinMaecht() const { return GetPVReal(PropMinMaecht); }
    void SetMinMaecht(double Value) { SetPVReal(PropMinMaecht, Value); }
    double MaxMaecht() const { return GetPVReal(PropMaxMaecht); }
    void SetMaxMaecht(double Value) { SetPVReal(PropMaxMaecht, Value); }

    // LegeMaechtFest with MaxMaecht below MinMaecht gives 4492.
    bool ClassIsValid(TTK_ValidInfo& validInfo) override;
    // Message 2792 "Thickness".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 251; }

protected:
    TKClass_SVQ_PaketThickness() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
