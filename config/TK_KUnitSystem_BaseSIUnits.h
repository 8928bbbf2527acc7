#pragma once

// STORED FORMAT: part of the unit system's class stream. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_KUnitSystem_BaseSIUnit;

// The SI base units of a unit system (class id 1143): a fixed list, without adding or removing
// in the collection editor.
class TKClass_KUnitSystem_BaseSIUnits : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KUnitSystem_BaseSIUnits, TK_Kolvex)
public:
    TKClass_KUnitSystem_BaseSIUnit* BaseSIUnit(qsizetype index) const;
    TKClass_KUnitSystem_BaseSIUnit* AddBaseSIUnit(quint32 nameID, const QString& symbol);
    // The first base unit whose symbol equals the text (case-sensitive), or none.
    TKClass_KUnitSystem_BaseSIUnit* FindBaseSIUnit(const QString& symbol) const;

    // Message 9401 "SI base units".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_KUnitSystem_BaseSIUnits() = default;
    void InitProperties() override;
};
