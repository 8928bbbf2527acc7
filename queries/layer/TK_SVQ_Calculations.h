#pragma once

// STORED FORMAT: the calculations of a layer query are stored in every layer-query file. A
// change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "db/project/PJ_Services.h"

#include <QtCore/QString>

class TKClass_SVQ_Calculation;
class TStringList;

// The calculations of a layer query (class id 852), child 4 of its execute part.
class TKClass_SVQ_Calculations : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SVQ_Calculations, TK_Kolvex)
public:
    TKClass_SVQ_Calculation* Calculation(qsizetype Index) const;
    // A new calculation with the first free id.
    TKClass_SVQ_Calculation* AddCalculation();
    // Appends "name [id]" in collection order for all calculations (qlcb_all), those not over
    // several classifications (qlcb_normal), or only those (qlcb_MultiClassifications).
    void GetOperationList(TStringList& List, TSVQ_CalculationBasis CalculationBasis) const;

    // All buttons without the work button, calculations as items, hint 3256, no minimum.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // Message 4523 "Calculations".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 46; }

protected:
    TKClass_SVQ_Calculations() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
