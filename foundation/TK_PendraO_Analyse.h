#pragma once

// STORED FORMAT: the class data of the link's project objects and the predefined foundations of
// the link configuration. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_PendraO_ModelNorms;

// One analysis chosen for a ground model, an action or a run (class id 806): the configured
// analysis type by GUID, and the model and norm choices for it.
class TKClass_PendraO_Analyse : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PendraO_Analyse, TK_Kolvex)
public:
    static constexpr quint8 PropGUID = 1;
    static constexpr quint8 ObjModelNorms = 2;

    // The GUID of the configured analysis type.
    QString GUID() const { return GetPVString(PropGUID); }
    void SetGUID(const QString& value) { SetPVString(PropGUID, value); }
    TKClass_PendraO_ModelNorms* ModelNorms() const;

protected:
    TKClass_PendraO_Analyse() = default;
    void InitProperties() override;
};
