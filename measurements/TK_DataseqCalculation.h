#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

#include <memory>

class IKolvexDataseqCalculations;
class TStringList;

// The kind of a data-sequence calculation: a layout file whose data-sequence series are
// calculated, or a formula calculated on the object.
enum TDataSeqCalculationType : quint8 {
    tdsct_layout = 0,
    tdsct_formula = 1,
};

// One configured data-sequence calculation (class id 881): property 1 the layout file name or
// the formula, property 2 the kind.
class TKClass_DataseqCalculation : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DataseqCalculation, TK_Kolvex)
public:
    static constexpr quint8 PropCalculation = 1;
    static constexpr quint8 PropType = 2;

    QString Calculation() const { return GetPVString(PropCalculation); }
    void SetCalculation(const QString& value) { SetPVString(PropCalculation, value); }
    TDataSeqCalculationType CalculationType() const;
    void SetCalculationType(TDataSeqCalculationType value) { SetPVByte(PropType, quint8(value)); }
    // True for a formula.
    bool GetCalculationType() const { return CalculationType() == tdsct_formula; }
    // The text a list shows: the layout file's base name (the value itself when it has none),
    // or the formula.
    QString DisplayText() const;

protected:
    TKClass_DataseqCalculation() = default;
    void InitProperties() override;
};

// The configured data-sequence calculations (class id 882), in configuration order.
class TKClass_DataseqCalculations : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DataseqCalculations, TK_Kolvex)
public:
    TKClass_DataseqCalculation* Calculation(qsizetype index) const;
    TKClass_DataseqCalculation* AddCalculation(const QString& Calculation, TDataSeqCalculationType Type);
    // Replaces the calculations by one layout calculation per value, with the root macro
    // "$%KOLVEXROOT$" resolved; empty values are skipped.
    void LoadConfig(const TStringList& List);
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_DataseqCalculations() = default;
    void InitProperties() override;
};

constexpr quint16 DataseqCalculationClassID = 881;
constexpr quint16 DataseqCalculationsClassID = 882;

void RegisterDataseqCalculationClasses();
// The configuration's set of data-sequence calculations backed by TKClass_DataseqCalculations.
std::unique_ptr<IKolvexDataseqCalculations> CreateDataseqCalculationsConfig();
