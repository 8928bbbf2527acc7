#pragma once

#include <QtCore/QStringList>

#include <functional>
#include <memory>

class TKClass_DataseqCalculation;
class TStringList;

// What the configuration needs of the measurement data model: the configured data-sequence
// calculations, built from the values of the main ini file's section "DataSequenceCalculation".
// The measurement subsystem implements the interface with its data-sequence calculations (which
// resolve the root macro in the values themselves) and installs the factory at start; until
// then CreateKolvexDataseqCalculations gives a set that keeps the values as they were read.
class IKolvexDataseqCalculations {
public:
    virtual ~IKolvexDataseqCalculations() = default;
    // Builds the calculations from the values, in file order.
    virtual void LoadConfig(const TStringList& List) = 0;
    // The values given to LoadConfig, as given.
    virtual QStringList ConfigLines() const = 0;
    // The calculations built by the measurement model, in file order; the built-in set that
    // keeps only the values has none.
    virtual qsizetype CalculationCount() const { return 0; }
    virtual TKClass_DataseqCalculation* CalculationAt(qsizetype Index) const
    {
        Q_UNUSED(Index);
        return nullptr;
    }
};

using TKolvexDataseqCalculationsFactory = std::function<std::unique_ptr<IKolvexDataseqCalculations>()>;

// Replaces the factory (an empty one restores the built-in set) and returns the previous one.
TKolvexDataseqCalculationsFactory SetKolvexDataseqCalculationsFactory(TKolvexDataseqCalculationsFactory factory);
// A new, empty set of data-sequence calculations.
std::unique_ptr<IKolvexDataseqCalculations> CreateKolvexDataseqCalculations();
