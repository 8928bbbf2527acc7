#pragma once

// STORED FORMAT: the named pre-selections are stored inside object queries. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

class TIVO_Selections;
class TKClass_MeasurementDescription;
class TKClass_PreSelection;

// The named pre-selections of an object query (class id 425): the measurement selections the
// object manager offers below the query's measuring points.
class TKClass_PreSelections : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PreSelections, TK_Kolvex)
public:
    TKClass_PreSelection* PreSelection(qsizetype Index) const;
    TKClass_PreSelection* AddPreSelection();
    // Adds one converted pre-selection per selection of the previous major version
    // (TKClass_PreSelection::CONV3TO5).
    void CONV3TO5(const TIVO_Selections* Selections, const TKClass_MeasurementDescription* Description = nullptr);

    // Message 3322 "Selectors".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    // Pre-selections as items.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_PreSelections() = default;
    void InitProperties() override;
};
