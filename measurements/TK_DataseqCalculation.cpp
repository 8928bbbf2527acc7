/*
 * Turns the configured data-sequence calculations, given as text lines, into a collection of
 * objects served through IKolvexDataseqCalculations. The adapter made by
 * CreateDataseqCalculationsConfig keeps the raw lines and passes the same list to the collection,
 * which builds one layout calculation for each line that is not blank. Raw lines and built
 * calculations are two views of one load, so their counts can differ.
 */
#include "measurements/TK_DataseqCalculation.h"

#include "config/KolvexDataseqCalculations.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Property.h"
#include "db/connection/KDO_SystemConfig.h"

#include <QtCore/QFileInfo>

namespace TK_DataseqCalculation_impl {
namespace {

// The configuration's set: the values as read and the calculations built from them.
class TDataseqCalculationsConfig final : public IKolvexDataseqCalculations {
public:
    TDataseqCalculationsConfig()
        : FSet(TK_Kolvex::CreateRoot<TKClass_DataseqCalculations>())
    {
    }
    void LoadConfig(const TStringList& List) override
    {
        // The lines are kept untrimmed, with blank ones and unresolved macros. Line i need not
        // belong to calculation i, because FSet skips blank lines.
        FLines.clear();
        for (qsizetype i = 0; i < List.Count(); ++i)
            FLines.append(List.Strings(i));
        FSet->LoadConfig(List);
    }
    QStringList ConfigLines() const override { return FLines; }
    qsizetype CalculationCount() const override { return FSet->Count(); }
    TKClass_DataseqCalculation* CalculationAt(qsizetype Index) const override
    {
        // An index outside the set gives a null pointer. The object stays owned by FSet, and the
        // next LoadConfig frees it.
        return Index >= 0 && Index < FSet->Count() ? FSet->Calculation(Index) : nullptr;
    }

private:
    QStringList FLines;
    TKOwned<TKClass_DataseqCalculations> FSet;
};

} // namespace
} // namespace TK_DataseqCalculation_impl

void TKClass_DataseqCalculation::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropCalculation);
    InitProperty(ClassOf<TK_PropertyByte>(), PropType);
}

TDataSeqCalculationType TKClass_DataseqCalculation::CalculationType() const
{
    // A stored byte other than tdsct_formula reads as a layout, so a value such as 7 never leaves
    // the enumeration.
    return GetPVByte(PropType) == tdsct_formula ? tdsct_formula : tdsct_layout;
}

QString TKClass_DataseqCalculation::DisplayText() const
{
    const QString value = Calculation();
    // A formula leaves before the path handling, which would cut "A/B" down to "B".
    if (GetCalculationType())
        return value;
    // Names written with either delimiter show their base name.
    const QString name = QFileInfo(QString(value).replace(u'\\', u'/')).completeBaseName();
    // "C:\Lay\Clay.v2.lay" shows "Clay.v2"; ".lay" has no base name and is shown whole.
    return name.isEmpty() ? value : name;
}

void TKClass_DataseqCalculations::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_DataseqCalculation>());
}

void TKClass_DataseqCalculations::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_DataseqCalculation>();
}

TKClass_DataseqCalculation* TKClass_DataseqCalculations::Calculation(qsizetype index) const
{
    return ObjectAs<TKClass_DataseqCalculation>(CollectionItemClass(index));
}

TKClass_DataseqCalculation* TKClass_DataseqCalculations::AddCalculation(const QString& Calculation,
                                                                         TDataSeqCalculationType Type)
{
    auto* calculation =
        ObjectAs<TKClass_DataseqCalculation>(AddClassToCollection(ClassOf<TKClass_DataseqCalculation>()));
    calculation->SetCalculation(Calculation);
    calculation->SetCalculationType(Type);
    return calculation;
}

void TKClass_DataseqCalculations::LoadConfig(const TStringList& List)
{
    FreeAll();
    for (qsizetype i = 0; i < List.Count(); ++i) {
        // Trimming comes before the test, so a line of blanks counts as empty. Equal values are
        // not merged.
        const QString value = List.Strings(i).trimmed();
        if (!value.isEmpty())
            AddCalculation(KDO_RootMacroToPath(value), tdsct_layout);
    }
}

void RegisterDataseqCalculationClasses()
{
    RegisterModelClass<TKClass_DataseqCalculation>(DataseqCalculationClassID);
    RegisterModelClass<TKClass_DataseqCalculations>(DataseqCalculationsClassID);
}

std::unique_ptr<IKolvexDataseqCalculations> CreateDataseqCalculationsConfig()
{
    return std::make_unique<TK_DataseqCalculation_impl::TDataseqCalculationsConfig>();
}
