#pragma once

// STORED FORMAT: the class data of the link's project objects and the predefined foundations of
// the link configuration. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

// The choice of norms for one model of an analysis (class id 808).
class TKClass_PendraO_ModelNorm : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PendraO_ModelNorm, TK_Kolvex)
public:
    static constexpr quint8 PropModelGUID = 1;
    static constexpr quint8 PropNormGUIDs = 2;
    static constexpr quint8 PropUseNormInAnalysisName = 3;

    QString ModelGUID() const { return GetPVString(PropModelGUID); }
    void SetModelGUID(const QString& value) { SetPVString(PropModelGUID, value); }
    // The GUIDs of the chosen norms joined with ",".
    QString NormGUIDs() const { return GetPVString(PropNormGUIDs); }
    void SetNormGUIDs(const QString& value) { SetPVString(PropNormGUIDs, value); }
    bool UseNormInAnalysisName() const { return GetPVBoolean(PropUseNormInAnalysisName); }
    void SetUseNormInAnalysisName(bool value) { SetPVBoolean(PropUseNormInAnalysisName, value); }

protected:
    TKClass_PendraO_ModelNorm() = default;
    void InitProperties() override;
};
