/*
 * Describes how columns of a data sequence file are to be imported, and keeps the set of such
 * filters for the whole program. A filter names the depth column, the first series column, the
 * decimal sign and the reduction, and owns a series object for each data column. The set is loaded
 * from a file of either layout or built from defaults, and in both cases the built-in filters are
 * then written in afresh. One global set is created on demand by the load and default functions
 * and lives until it is freed. Filters are found by descriptor, ignoring case.
 */
#include "measurements/TK_DataSeqImportFilter.h"

#include "core/legacy/KL3_ImportFilters.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_Property.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

void TKClass_DataSeqImportSerie::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    // Two decimals are the starting value, set only when InitProperty returns true. The same
    // pattern guards the defaults of the filter below.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDecimals))
        SetDecimals(2);
}

// Puts the working values of an import into their starting state. They are plain members and not
// among the properties set up in InitProperties.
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

// Starts a new reduction step. Minimum and maximum begin at opposite extremes, so a first value
// such as 5 is below the one and above the other and can replace both.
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

// Appends at the end, so the order of the calls decides which data column a series stands for.
// Names may be empty or repeated.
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
    // By default depth is in field 1 and the series start at field 2, directly behind it.
    // PrepareBasicUniplot sets other positions.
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

// The reduction in use starts at 1, the same as the stored default, and the alternative decimal
// character starts as a space.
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

// Returns null for an index outside the series. The name and decimals accessors below rely on
// this, which is why they accept any index.
TKClass_DataSeqImportSerie* TKClass_DataSeqImportFilter::GetSerie(qsizetype index) const
{
    return index >= 0 && index < GetSeriesCount() ? GetImportSeries()->Serie(index) : nullptr;
}

// Only the first character of the stored text counts. An empty text gives a point, so callers get
// a usable character in any case.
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

// Switches the filter to the Uniplot layout, with depth in field 2 and series from field 4. Name,
// description and the series themselves are left as they are.
void TKClass_DataSeqImportFilter::PrepareBasicUniplot()
{
    SetUniplot(true);
    SetFirstSeriesField(4);
    SetDepthField(2);
    SetDecimalDelimiter(u"."_s);
    SetReduction(1);
}

// Gives each series a usable parameter description: a blank one, including one of spaces only, is
// replaced by the series name. The names should therefore be set before this is called.
void TKClass_DataSeqImportFilter::CheckUniplotParamDescription()
{
    for (qsizetype i = 0; i < GetSeriesCount(); ++i) {
        TKClass_DataSeqImportSerie* serie = GetSerie(i);
        serie->UniplotParamDescription = serie->UniplotParamDescription.trimmed();
        if (serie->UniplotParamDescription.isEmpty())
            serie->UniplotParamDescription = serie->Name();
    }
}

// Brings the number of series to count while keeping the existing ones at their index. Going from
// 5 to 3 frees index 4 and then 3; going from 3 to 5 appends two unnamed series with 2 decimals. A
// negative count is treated as 0.
void TKClass_DataSeqImportFilter::SetSeriesCount(qsizetype count)
{
    TKClass_DataSeqImportSeries* series = GetImportSeries();
    count = qMax<qsizetype>(0, count);
    while (series->Count() > count)
        series->FreeCollectionItem(series->Serie(series->Count() - 1));
    while (series->Count() < count)
        series->AddSerie(QString(), 2);
}

void TKClass_DataSeqImportFilter::ConvertFromObject(TKBaseObject* source)
{
    const auto* old = ObjectAs<TSVO_SONFltr>(source);
    // A source of another class leaves the filter unchanged.
    if (!old)
        return;
    SetName(old->Descriptor);
    SetDescription(old->DisplayName);
    SetPVWord32(PropOptions, quint32(old->Options));
    SetUniplot(old->IsUniPlot);
    SetDepthField(old->DepthNumb);
    SetFirstSeriesField(old->ColOffset);
    // The old filter stores a single character; an unset one becomes a point.
    SetDecimalDelimiter(old->DecChar.isNull() ? u"."_s : QString(old->DecChar));
    // Zero and negative values become 1, the same value a new filter starts with.
    SetReduction(old->DefRedukF > 0 ? old->DefRedukF : 1);
    // The count from the old object is limited to its fixed number of columns, because the loop
    // below uses it to index SeriesName and DecV.
    const qsizetype count = qBound<qsizetype>(0, qsizetype(old->ColNumb), qsizetype(TSVO_SONFltr::ColumnCount));
    // Has to come before the loop: the setters ignore an index without a series, so names and
    // decimals would be lost without notice.
    SetSeriesCount(count);
    for (qsizetype i = 0; i < count; ++i) {
        SetSeriesName(i, old->SeriesName[i]);
        // Limited before the cast, since a value of 256 would otherwise wrap round to 0 in a
        // quint8.
        SetSeriesDecimals(i, quint8(qBound<int>(0, old->DecV[i], 255)));
    }
}

QString TKClass_DataSeqImportFilter::GetSeriesName(qsizetype index) const
{
    const TKClass_DataSeqImportSerie* serie = GetSerie(index);
    return serie ? serie->Name() : QString();
}

void TKClass_DataSeqImportFilter::SetSeriesName(qsizetype index, const QString& name)
{
    if (TKClass_DataSeqImportSerie* serie = GetSerie(index))
        serie->SetName(name);
}

// An index without a series gives 0, which cannot be told apart from a series with no decimals;
// check GetSeriesCount where that matters.
quint8 TKClass_DataSeqImportFilter::GetSeriesDecimals(qsizetype index) const
{
    const TKClass_DataSeqImportSerie* serie = GetSerie(index);
    return serie ? serie->Decimals() : 0;
}

void TKClass_DataSeqImportFilter::SetSeriesDecimals(qsizetype index, quint8 decimals)
{
    if (TKClass_DataSeqImportSerie* serie = GetSerie(index))
        serie->SetDecimals(decimals);
}

void TKClass_DataSeqImportFilter::SetAllSeriesDecimals(quint8 decimals)
{
    for (qsizetype i = 0; i < GetSeriesCount(); ++i)
        GetSerie(i)->SetDecimals(decimals);
}

// The free filter is recognised by its descriptor alone, so renaming a filter changes the answer.
// GetFilterNames uses this to leave it out.
bool TKClass_DataSeqImportFilter::IsFreeFilter() const
{
    return Name().compare(DataSeqFreeFilterDescriptor, Qt::CaseInsensitive) == 0;
}

void TKClass_DataSeqImportFilters::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_DataSeqImportFilter>());
}

void TKClass_DataSeqImportFilters::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_DataSeqImportFilter>();
}

TKClass_DataSeqImportFilter* TKClass_DataSeqImportFilters::Filter(qsizetype index) const
{
    return ObjectAs<TKClass_DataSeqImportFilter>(CollectionItemClass(index));
}

namespace TK_DataSeqImportFilter_impl {
namespace {

// Start of the descriptors that GetNewDescriptor hands out.
constexpr QStringView kUserFilterPrefix = u"SFLT";

// Holder of the one global set. It is empty until needGlobalSet fills it and can be emptied again
// by FreeDataSeqImportFiltersDefs.
TKOwned<TKClass_DataSeqImportFiltersDefs>& globalSet()
{
    static TKOwned<TKClass_DataSeqImportFiltersDefs> set;
    return set;
}

// Creates the set on first use and again after it was freed. A newly created set holds no built-in
// filters yet; the load and default functions add them.
TKClass_DataSeqImportFiltersDefs& needGlobalSet()
{
    if (!globalSet())
        globalSet() = TK_Kolvex::CreateRoot<TKClass_DataSeqImportFiltersDefs>();
    return *globalSet();
}

} // namespace
} // namespace TK_DataSeqImportFilter_impl

void TKClass_DataSeqImportFiltersDefs::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_DataSeqImportFilters>(), ObjFilters);
}

TKClass_DataSeqImportFilters* TKClass_DataSeqImportFiltersDefs::GetFilters() const
{
    return GetObjectAs<TKClass_DataSeqImportFilters>(ObjFilters);
}

// Returns the first filter that matches, or null. The pointer becomes invalid when the filter is
// replaced, which ReplaceSpezialFilters does to each built-in one.
TKClass_DataSeqImportFilter* TKClass_DataSeqImportFiltersDefs::GetFilterByDescriptor(const QString& descriptor) const
{
    const TKClass_DataSeqImportFilters* filters = GetFilters();
    for (qsizetype i = 0; i < filters->Count(); ++i) {
        TKClass_DataSeqImportFilter* filter = filters->Filter(i);
        if (filter && filter->Name().compare(descriptor, Qt::CaseInsensitive) == 0)
            return filter;
    }
    return nullptr;
}

// Skipped filters leave no gap, so a position in the result need not be the filter's index. The
// descriptor in brackets is what leads back to the filter.
QStringList TKClass_DataSeqImportFiltersDefs::GetFilterNames(bool withFreeFilter, bool withTabs) const
{
    QStringList names;
    const TKClass_DataSeqImportFilters* filters = GetFilters();
    for (qsizetype i = 0; i < filters->Count(); ++i) {
        const TKClass_DataSeqImportFilter* filter = filters->Filter(i);
        if (!filter || (!withFreeFilter && filter->IsFreeFilter()))
            continue;
        // A filter "SFLT0001" described as "Borehole" gives "Borehole [SFLT0001]", with a tab in
        // place of the space if withTabs is set.
        names.append(filter->Description() + (withTabs ? u'\t' : u' ') + u'[' + filter->Name() + u']');
    }
    return names;
}

// Takes the highest number in use plus one and does not fill gaps: with SFLT0002 and SFLT0007
// present the result is SFLT0008. Nothing is reserved, so a second call returns the same
// descriptor until a filter with it has been added.
QString TKClass_DataSeqImportFiltersDefs::GetNewDescriptor() const
{
    using TK_DataSeqImportFilter_impl::kUserFilterPrefix;
    qint32 highest = 0;
    const TKClass_DataSeqImportFilters* filters = GetFilters();
    for (qsizetype i = 0; i < filters->Count(); ++i) {
        const TKClass_DataSeqImportFilter* filter = filters->Filter(i);
        const QString descriptor = filter ? filter->Name() : QString();
        if (!descriptor.startsWith(kUserFilterPrefix, Qt::CaseInsensitive))
            continue;
        bool ok = false;
        const qint32 number = descriptor.mid(kUserFilterPrefix.size()).toInt(&ok);
        // Descriptors whose rest is not a number, such as "SFLTABC", fail the conversion and do
        // not influence the result.
        if (ok && number > highest)
            highest = number;
    }
    // Four digits are a minimum width: 1 becomes 0001, while 10000 is written with all five
    // digits.
    return kUserFilterPrefix.toString() + u"%1"_s.arg(highest + 1, 4, 10, QChar(u'0'));
}

void TKClass_DataSeqImportFiltersDefs::SaveImportFilterDefs(const QString& fileName)
{
    SaveKolvexClassToFile(fileName);
}

// The list is built once. Its order is the order in which missing built-in filters are appended to
// the set.
const QStringList& TKClass_DataSeqImportFiltersDefs::BuiltInDescriptors()
{
    static const QStringList descriptors = {DataSeqFreeFilterDescriptor.toString(), u"CPT3PARA"_s, u"CPT4PARA"_s,
                                            u"CPT5PARA"_s, DataSeqUniplotFilterDescriptor.toString(),
                                            DataSeqRostFilterDescriptor.toString()};
    return descriptors;
}

// Builds a filter that belongs to the caller and is not yet part of the set; NeedFilter and
// ReplaceSpezialFilters add a copy of it. An unknown descriptor also gives a filter, with the
// descriptor as description and one unnamed series.
TKOwned<TKClass_DataSeqImportFilter> TKClass_DataSeqImportFiltersDefs::CreateBuiltInFilter(const QString& descriptor) const
{
    TKOwned<TKClass_DataSeqImportFilter> filter = TK_Kolvex::CreateRoot<TKClass_DataSeqImportFilter>();
    // The comparisons below are case-sensitive, so the descriptor is brought to upper case first.
    // The filter is stored under this form too.
    const QString key = descriptor.toUpper();
    filter->SetName(key);
    TKClass_DataSeqImportSeries* series = filter->GetImportSeries();
    // Cone penetration series: tip resistance, sleeve friction, pore pressure, total force and
    // friction ratio; the ratio always comes last.
    const auto addCone = [&](std::initializer_list<quint16> ids) {
        filter->SetDescription(key);
        for (const quint16 id : ids)
            series->AddSerie(MessageText(id), 2);
    };
    if (key == DataSeqFreeFilterDescriptor) {
        filter->SetDescription(MessageText(5928));
        series->AddSerie(QString(), 2);
    } else if (key == u"CPT3PARA") {
        addCone({9073, 9074, 9075});
    } else if (key == u"CPT4PARA") {
        addCone({9073, 9074, 9076, 9075});
    } else if (key == u"CPT5PARA") {
        addCone({9073, 9074, 9076, 9077, 9075});
    } else if (key == DataSeqUniplotFilterDescriptor) {
        filter->SetDescription(MessageText(9140));
        // No series is added here; the filter starts with the column positions only.
        filter->PrepareBasicUniplot();
    } else if (key == DataSeqRostFilterDescriptor) {
        filter->SetDescription(MessageText(9090));
        series->AddSerie(QString(), 2);
    } else {
        filter->SetDescription(key);
        series->AddSerie(QString(), 2);
    }
    return filter;
}

// Discards every filter, the user's own included, and leaves just the built-in ones in their fixed
// order.
void TKClass_DataSeqImportFiltersDefs::InitDefaultFilters()
{
    GetFilters()->FreeAll();
    ReplaceSpezialFilters();
}

// Renews the built-in filters and leaves the others alone. Changes made to a built-in filter are
// lost here, and as loading ends with this call, they do not survive a reload.
void TKClass_DataSeqImportFiltersDefs::ReplaceSpezialFilters()
{
    TKClass_DataSeqImportFilters* filters = GetFilters();
    for (const QString& descriptor : BuiltInDescriptors()) {
        const TKOwned<TKClass_DataSeqImportFilter> builtIn = CreateBuiltInFilter(descriptor);
        TKClass_DataSeqImportFilter* old = GetFilterByDescriptor(descriptor);
        if (!old) {
            filters->AddClassCopyToCollection(builtIn.get());
            continue;
        }
        // The index has to be read before the old filter is freed. Inserting at the same index
        // puts the new one in its place: after replacing the filter at index 2, the one that was
        // at 3 is at 3 again.
        const qsizetype index = filters->IndexOf(old);
        filters->FreeCollectionItem(old);
        filters->InsertClassCopyToCollection(index, builtIn.get());
    }
}

// Does not return null for an unknown descriptor but extends the set by a filter for it. Use
// GetFilterByDescriptor to ask without changing anything.
TKClass_DataSeqImportFilter* TKClass_DataSeqImportFiltersDefs::NeedFilter(const QString& descriptor)
{
    if (TKClass_DataSeqImportFilter* filter = GetFilterByDescriptor(descriptor))
        return filter;
    const TKOwned<TKClass_DataSeqImportFilter> created = CreateBuiltInFilter(descriptor);
    // The result is the copy inside the set, because the filter just created is destroyed on
    // return.
    return ObjectAs<TKClass_DataSeqImportFilter>(GetFilters()->AddClassCopyToCollection(created.get()));
}

void TKClass_DataSeqImportFiltersDefs::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = 0;
    identifier = STMIdf_DataSequenceImportFilters;
}

// Reads either layout: an old root object is handed to ConvertFromObject, a current stream to the
// base class, which must be named explicitly so that this override does not call itself.
void TKClass_DataSeqImportFiltersDefs::LoadKolvexClassFromStream(QIODevice* stream)
{
    LoadFromStreamStart(stream, [this](TKolvexStream& memory) {
        LoadOldOrClassStream(
            memory, osf_SoundingFilters, ClassOf<TSVO_SONFltrs>(), 0, [this](TSObject& root) { ConvertFromObject(&root); },
            [this, &memory] { TK_Kolvex::LoadKolvexClassFromStream(&memory); });
    });
}

void TKClass_DataSeqImportFiltersDefs::ConvertFromObject(TKBaseObject* source)
{
    const auto* old = ObjectAs<TSVO_SONFltrs>(source);
    if (!old)
        return;
    // The filters are replaced and not merged. Items of another class are skipped, and built-in
    // filters are not added here; LoadDataSeqImportFiltersDefs does that afterwards.
    TKClass_DataSeqImportFilters* filters = GetFilters();
    filters->FreeAll();
    for (qsizetype i = 0; i < old->Count(); ++i) {
        if (auto* filter = ObjectAs<TSVO_SONFltr>(old->Item(i)))
            filters->AddClassToCollection(TK_KolvexClass::Of<TKClass_DataSeqImportFilter>())->ConvertFromObject(filter);
    }
}

// Null before the first load or default call and after the set was freed, so callers have to test
// it.
TKClass_DataSeqImportFiltersDefs* DataSeqImportFiltersDefs()
{
    return TK_DataSeqImportFilter_impl::globalSet().get();
}

void LoadDataSeqImportFiltersDefs(const QString& fileName)
{
    TKClass_DataSeqImportFiltersDefs& set = TK_DataSeqImportFilter_impl::needGlobalSet();
    set.LoadKolvexClassFromFile(fileName, true);
    // ReplaceSpezialFilters uses the filter collection without a test, so a set that lacks it
    // after loading is reset first.
    if (!set.GetFilters())
        set.ResetProperties();
    // Comes last, so that the built-in filters are present even if the file lacks them or holds
    // other versions of them.
    set.ReplaceSpezialFilters();
}

// Sets up the global set without a file. A set that is already in use is emptied and refilled in
// place, which invalidates pointers to its filters.
void DefaultDataSeqImportFiltersDefs()
{
    TKClass_DataSeqImportFiltersDefs& set = TK_DataSeqImportFilter_impl::needGlobalSet();
    set.ResetProperties();
    set.InitDefaultFilters();
}

// Destroys the set with its filters, so pointers from DataSeqImportFiltersDefs must no longer be
// used. A later load or default call creates a new one.
void FreeDataSeqImportFiltersDefs()
{
    TK_DataSeqImportFilter_impl::globalSet().reset();
}
