#pragma once

// STORED FORMAT: the depth rule is stored inside every packet sequence of a layer-query file.
// Property ids, types and defaults are part of it. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "queries/layer/SVQ_LayerQueryTypes.h"

#include <QtCore/QString>

// The depth interval of a packet sequence (class id 767), in metres: with TiefenCheck its
// start, its end or both (TiefenBereich) lie from TiefeMin to TiefeMax.
class TKClass_SVQ_FolgeDepth : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SVQ_FolgeDepth, TK_Kolvex)
public:
    static constexpr quint8 PropTiefenCheck = 1;
    static constexpr quint8 PropTiefeMin = 2;
    static constexpr quint8 PropTiefeMax = 3;
    static constexpr quint8 PropTiefenBereich = 4;

    bool TiefenCheck() const { return GetPVBoolean(PropTiefenCheck); }
    void SetTiefenCheck(bool Value) { SetPVBoolean(PropTiefenCheck, Value); }
    double TiefeMin() const { return GetPVReal(PropTiefeMin); }
    void SetTiefeMin(double Value) { SetPVReal(PropTiefeMin, Value); }
    double TiefeMax() const { return GetPVReal(PropTiefeMax); }
    void SetTiefeMax(double Value) { SetPVReal(PropTiefeMax, Value); }
    TSVQ_FolgenTiefe TiefenBereich() const { return TSVQ_FolgenTiefe(GetPVByte(PropTiefenBereich)); }
    void SetTiefenBereich(TSVQ_FolgenTiefe Value) { SetPVByte(PropTiefenBereich, Value); }

    // Without TiefenCheck every span passes; with it the top (qlf_begin), the bottom (qlf_end) or
    // both (qlf_full) of the span lie in the closed interval from TiefeMin to TiefeMax (metres).
    bool DepthOK(double Top, double Bottom) const;

    // TiefenCheck with a TiefeMax smaller than TiefeMin gives 4511.
    bool ClassIsValid(TTK_ValidInfo& validInfo) override;
    // Message 2104 "Depth interval".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 251; }

protected:
    TKClass_SVQ_FolgeDepth() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
