#include "measurements/TK_MeasurementDataTypeDiffs.h"

#include "core/model/TK_Property.h"

void TKClass_MeasurementDataTypeDiff::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropDiffType);
    InitProperty(ClassOf<TK_PropertyString>(), PropDataType);
    InitProperty(ClassOf<TK_PropertyString>(), PropParameter);
    InitProperty(ClassOf<TK_PropertyString>(), PropText);
}

void TKClass_MeasurementDataTypeDiffs::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_MeasurementDataTypeDiff>());
}

void TKClass_MeasurementDataTypeDiffs::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_MeasurementDataTypeDiff>();
}

TKClass_MeasurementDataTypeDiff* TKClass_MeasurementDataTypeDiffs::Diff(qsizetype index) const
{
    return ObjectAs<TKClass_MeasurementDataTypeDiff>(CollectionItemClass(index));
}

TKClass_MeasurementDataTypeDiff* TKClass_MeasurementDataTypeDiffs::AddDiff(TMeasurementDataTypeDiffType Kind,
                                                                           const QString& DataType,
                                                                           const QString& Parameter,
                                                                           const QString& Text)
{
    auto* diff = static_cast<TKClass_MeasurementDataTypeDiff*>(
        AddClassToCollection(TK_KolvexClass::Of<TKClass_MeasurementDataTypeDiff>()));
    diff->SetDiffType(Kind);
    diff->SetDataType(DataType);
    diff->SetParameter(Parameter);
    diff->SetText(Text);
    return diff;
}

qsizetype TKClass_MeasurementDataTypeDiffs::CountOf(TMeasurementDataTypeDiffType Kind) const
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_MeasurementDataTypeDiff* diff = Diff(i);
        if (diff && diff->DiffType() == Kind)
            ++count;
    }
    return count;
}
