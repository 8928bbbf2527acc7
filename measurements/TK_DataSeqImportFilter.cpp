#include "measurements/TK_DataSeqImportFilter.h"

#include "core/model/TK_Property.h"

using namespace Qt::StringLiterals;

void TKClass_DataSeqImportSerie::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDecimals))
        SetDecimals(2);
}

void TKClass_DataSeqImportSerie::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    DepthOffset = 0.0;
    DataTable = nullptr;
    RecordCount = 1;
    UniplotParamDescription.clear();
    HasLastWritten = false;
    HasLatest = false;
    ResetReduction();
}

void TKClass_DataSeqImportSerie::ResetReduction()
{
    RedMinValue = 1.7e38;
    RedMaxValue = -1.7e38;
    RedMinText.clear();
    RedMaxText.clear();
    CurrentReduction = 0;
    FirstValue = true;
}

void TKClass_DataSeqImportSeries::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_DataSeqImportSerie>());
}

void TKClass_DataSeqImportSeries::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_DataSeqImportSerie>();
}

TKClass_DataSeqImportSerie* TKClass_DataSeqImportSeries::Serie(qsizetype index) const
{
    return ObjectAs<TKClass_DataSeqImportSerie>(CollectionItemClass(index));
}

TKClass_DataSeqImportSerie* TKClass_DataSeqImportSeries::AddSerie(const QString& Name, quint8 Decimals)
{
    auto* serie = ObjectAs<TKClass_DataSeqImportSerie>(AddClassToCollection(ClassOf<TKClass_DataSeqImportSerie>()));
    serie->SetName(Name);
    serie->SetDecimals(Decimals);
    return serie;
}

void TKClass_DataSeqImportFilter::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitProperty(ClassOf<TK_PropertyString>(), PropDescription);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropOptions);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUniplot);
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropDepthField))
        SetDepthField(1);
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropFirstSeriesField))
        SetFirstSeriesField(2);
    if (InitProperty(ClassOf<TK_PropertyString>(), PropDecimalDelimiter))
        SetDecimalDelimiter(u"."_s);
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropReduction))
        SetReduction(1);
    InitKolvexClass(ClassOf<TKClass_DataSeqImportSeries>(), ObjSeries);
}

void TKClass_DataSeqImportFilter::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    ImportFileName.clear();
    SeriesNamePrefix.clear();
    UsedReduction = 1;
    ImportOneMR = false;
    ImportOneDesc.clear();
    AlternatDecChar = u' ';
    TirnBaseLine = 0.0;
}

TKClass_DataSeqImportSeries* TKClass_DataSeqImportFilter::GetImportSeries() const
{
    return GetObjectAs<TKClass_DataSeqImportSeries>(ObjSeries);
}

qsizetype TKClass_DataSeqImportFilter::GetSeriesCount() const
{
    return GetImportSeries()->Count();
}

TKClass_DataSeqImportSerie* TKClass_DataSeqImportFilter::GetSerie(qsizetype index) const
{
    return index >= 0 && index < GetSeriesCount() ? GetImportSeries()->Serie(index) : nullptr;
}

QChar TKClass_DataSeqImportFilter::GetDecimalDelimiterC() const
{
    const QString delimiter = DecimalDelimiter();
    return delimiter.isEmpty() ? QChar(u'.') : delimiter.at(0);
}

void TKClass_DataSeqImportFilter::ResetReduction()
{
    for (qsizetype i = 0; i < GetSeriesCount(); ++i)
        GetSerie(i)->ResetReduction();
}

void TKClass_DataSeqImportFilter::PrepareBasicUniplot()
{
    SetUniplot(true);
    SetFirstSeriesField(4);
    SetDepthField(2);
    SetDecimalDelimiter(u"."_s);
    SetReduction(1);
}

void TKClass_DataSeqImportFilter::CheckUniplotParamDescription()
{
    for (qsizetype i = 0; i < GetSeriesCount(); ++i) {
        TKClass_DataSeqImportSerie* serie = GetSerie(i);
        serie->UniplotParamDescription = serie->UniplotParamDescription.trimmed();
        if (serie->UniplotParamDescription.isEmpty())
            serie->UniplotParamDescription = serie->Name();
    }
}
