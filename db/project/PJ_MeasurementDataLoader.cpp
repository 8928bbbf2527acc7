/*
 * Routes the measurement reads, copies and chart tables of a database to the installed loader, and
 * report columns and calculations to a separately installed builder. A TPJO_MeasurementDataLoader
 * asks the factory once, in its constructor, and forwards to the object it received; with no
 * factory that object is a TPlainLoader, which reads through the database itself. The report calls
 * look up the builder each time instead, so a builder installed later also serves loaders that
 * already exist.
 */
#include "db/project/PJ_MeasurementDataLoader.h"

#include "core/messages/EKolvexError.h"
#include "db/project/PJ_TC.h"
#include "measurements/TK_MeasurementDataType.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace PJ_MeasurementDataLoader_impl {
namespace {

constexpr quint16 kMsgReadData = 6260;   // "Read data"

// Hands out a reference to the pointer itself, so that the install function can exchange it in
// place. The builder is not owned: whoever installs it keeps it alive until it is replaced or
// removed.
IKolvexReportDataBuilder*& reportBuilder()
{
    // Null is a constant initial value, set before any dynamic initialisation, so an install made
    // while another file's statics are being built is not overwritten later.
    static IKolvexReportDataBuilder* installed = nullptr;
    return installed;
}

// Same pattern as reportBuilder: the install function writes through the reference, the lookups
// read through it. The value is a plain function pointer, so there is nothing to own or release.
TKMeasurementDataLoaderFactory& factory()
{
    static TKMeasurementDataLoaderFactory installed = nullptr;
    return installed;
}

// The reading of the database object, for a program without the loaded-measurement holders.
class TPlainLoader final : public IKolvexMeasurementDataLoader {
public:
    explicit TPlainLoader(TPJO_Database& Database)
        : FDatabase(Database)
    {
    }
    TKClass_MeasurementDescription& MeasurementDescription() override { return FDatabase.DatabaseINV(); }
    // The pre-selection has no parameter name because it is not applied: the same INVIDs ask for
    // the same read with or without one.
    bool LoadMeasurementDataType(const QStringList& INVIDs, TKClass_MeasurementDataType& DataType,
                                 TKClass_Table& Table, const IKolvexPreSelection*) override
    {
        return FDatabase.MEASUREMENTS_LoadDataType(INVIDs, DataType, Table, mlopt_LoadExtMesVal, kMsgReadData);
    }
    // Raises instead of returning false, so control leaves by the exception and neither the
    // destination database nor its data type is touched. Callers need a handler, not just a test
    // of the result.
    bool CopyComplexDataType(TKClass_MeasurementDataType& SourceType, TPJO_Database&, TKClass_MeasurementDataType&,
                             const QString&, const QString&) override
    {
        throw EKolvexError::CreateStrFmt(
            0, u"The measurements of the complex data type %s cannot be copied yet."_s, {SourceType.Name()});
    }
    // Refuses as the copy does, before looking at the tables or the destination type; having no
    // return value, the exception is its only signal.
    void InsertComplexDataType(TKClass_MeasurementDataType& SourceType, const TKClass_Tables&,
                               TKClass_MeasurementDataType&, const QString&) override
    {
        throw EKolvexError::CreateStrFmt(
            0, u"The measurements of the complex data type %s cannot be copied yet."_s, {SourceType.Name()});
    }

private:
    // Borrowed, so the database must outlive this loader and with it any
    // TPJO_MeasurementDataLoader that holds it.
    TPJO_Database& FDatabase;
};

} // namespace
} // namespace PJ_MeasurementDataLoader_impl

// Takes effect for loaders created afterwards; existing ones keep the object they were built with.
// Null brings back the plain reading. The previous factory is not returned, so a caller that wants
// to restore it reads KolvexMeasurementDataLoaderFactory first.
void InstallKolvexMeasurementDataLoader(TKMeasurementDataLoaderFactory Factory)
{
    PJ_MeasurementDataLoader_impl::factory() = Factory;
}

TKMeasurementDataLoaderFactory KolvexMeasurementDataLoaderFactory()
{
    return PJ_MeasurementDataLoader_impl::factory();
}

std::unique_ptr<IKolvexMeasurementDataLoader> KolvexMeasurementDataLoader(TPJO_Database& Database)
{
    // An installed factory has to deliver an object: its result is returned as it is, and the
    // forwarding methods below use it without a test.
    if (TKMeasurementDataLoaderFactory installed = PJ_MeasurementDataLoader_impl::factory())
        return installed(Database);
    return std::make_unique<PJ_MeasurementDataLoader_impl::TPlainLoader>(Database);
}

// The returned pointer allows nesting: with A installed, installing B returns A, and installing A
// again returns B and restores the first state.
IKolvexReportDataBuilder* InstallKolvexReportDataBuilder(IKolvexReportDataBuilder* Builder)
{
    return std::exchange(PJ_MeasurementDataLoader_impl::reportBuilder(), Builder);
}

// Null is a normal answer here and means that no builder is installed, so callers test it before
// use.
IKolvexReportDataBuilder* KolvexReportDataBuilder()
{
    return PJ_MeasurementDataLoader_impl::reportBuilder();
}

// The choice between installed and plain loader is made here, once for the life of this object.
TPJO_MeasurementDataLoader::TPJO_MeasurementDataLoader(TPJO_Database& Database)
    : FInstalled(KolvexMeasurementDataLoader(Database))
{
}

TKClass_MeasurementDescription& TPJO_MeasurementDataLoader::MeasurementDescription()
{
    return FInstalled->MeasurementDescription();
}

// Passes the pre-selection on unchanged; whether it filters anything depends on the loader held,
// and the plain one ignores it.
bool TPJO_MeasurementDataLoader::LoadMeasurementDataType(const QStringList& INVIDs,
                                                         TKClass_MeasurementDataType& DataType, TKClass_Table& Table,
                                                         const IKolvexPreSelection* PreSelection)
{
    return FInstalled->LoadMeasurementDataType(INVIDs, DataType, Table, PreSelection);
}

// Raises for every source type while the plain loader is held, because that loader copies nothing.
bool TPJO_MeasurementDataLoader::CopyComplexDataType(TKClass_MeasurementDataType& SourceType,
                                                     TPJO_Database& Destination,
                                                     TKClass_MeasurementDataType& DestinationType,
                                                     const QString& Pattern, const QString& Prefix)
{
    return FInstalled->CopyComplexDataType(SourceType, Destination, DestinationType, Pattern, Prefix);
}

void TPJO_MeasurementDataLoader::InsertComplexDataType(TKClass_MeasurementDataType& SourceType,
                                                       const TKClass_Tables& Tables,
                                                       TKClass_MeasurementDataType& DestinationType,
                                                       const QString& INVID)
{
    FInstalled->InsertComplexDataType(SourceType, Tables, DestinationType, INVID);
}

// This and the following chart and table builds go to the held loader. TPlainLoader overrides none
// of them, so without a factory the interface's own defaults run.
void TPJO_MeasurementDataLoader::BuildMesSondi(const TKClass_MesdataInvidList& Data, const TKMesSondiRequest& Request,
                                               TKClass_Table& Target)
{
    FInstalled->BuildMesSondi(Data, Request, Target);
}

void TPJO_MeasurementDataLoader::BuildQuerySondi(const TKQuerySondiRequest& Request, TKClass_Table& Target)
{
    FInstalled->BuildQuerySondi(Request, Target);
}

void TPJO_MeasurementDataLoader::BuildDataTimeLine(const TKClass_MesdataInvidList& Data,
                                                   const TKDataTimeLineRequest& Request, TKClass_Table& Target)
{
    FInstalled->BuildDataTimeLine(Data, Request, Target);
}

void TPJO_MeasurementDataLoader::BuildTriangleSerie(const TKClass_MesdataInvidList& Data,
                                                    const TKTriangleSerieRequest& Request, TKClass_Table& Target)
{
    FInstalled->BuildTriangleSerie(Data, Request, Target);
}

void TPJO_MeasurementDataLoader::BuildXYSerie(const TKClass_MesdataInvidList& Data,
                                              const TKXYSerieRequest& Request, TKClass_Table& Target)
{
    FInstalled->BuildXYSerie(Data, Request, Target);
}

void TPJO_MeasurementDataLoader::BuildHydroChemSerie(const TKClass_MesdataInvidList& Data,
                                                     const TKHydroChemSerieRequest& Request, TKClass_Table& Target)
{
    FInstalled->BuildHydroChemSerie(Data, Request, Target);
}

void TPJO_MeasurementDataLoader::BuildSchoellerSerie(const TKClass_MesdataInvidList& Data,
                                                     const TKSchoellerSerieRequest& Request, TKClass_Table& Target)
{
    FInstalled->BuildSchoellerSerie(Data, Request, Target);
}

void TPJO_MeasurementDataLoader::BuildCircleSerie(const TKClass_MesdataInvidList& Data,
                                                  const TKCircleSerieRequest& Request, TKClass_Table& Target)
{
    FInstalled->BuildCircleSerie(Data, Request, Target);
}

void TPJO_MeasurementDataLoader::BuildGrainSerie(const TKClass_MesdataInvidList& Data,
                                                 const TKGrainSerieRequest& Request, TKClass_Table& Target)
{
    FInstalled->BuildGrainSerie(Data, Request, Target);
}

void TPJO_MeasurementDataLoader::BuildSingleChartsValues(const TKClass_MesdataInvidList& Data,
                                                         const TKSingleChartsRequest& Request,
                                                         TKClass_Table& ResultTable)
{
    FInstalled->BuildSingleChartsValues(Data, Request, ResultTable);
}

void TPJO_MeasurementDataLoader::BuildSummaryTable(const TKClass_MesdataInvidList& Data,
                                                   const TKSummaryTableRequest& Request, TKClass_Table& Target)
{
    FInstalled->BuildSummaryTable(Data, Request, Target);
}

// From here on FInstalled is bypassed: even a loader from an installed factory does not see the
// report calls.
void TPJO_MeasurementDataLoader::BuildKReportColumn(const TKClass_MesdataInvidList& Data,
                                                    const TKReportColumnRequest& Request)
{
    if (IKolvexReportDataBuilder* builder = KolvexReportDataBuilder())
        builder->BuildKReportColumn(Data, Request);
}

// Without a builder Result stays as the caller passed it: a table that came in with three rows
// goes back with the same three, so clear it beforehand if old rows would mislead.
void TPJO_MeasurementDataLoader::BuildCalcLV(const TKClass_MesdataInvidList& Data, const TKReportCalcRequest& Request,
                                            TKClass_Table& Result)
{
    if (IKolvexReportDataBuilder* builder = KolvexReportDataBuilder())
        builder->BuildCalcLV(Data, Request, Result);
}

void TPJO_MeasurementDataLoader::BuildCalcStatistic(const TKClass_MesdataInvidList& Data, const TKReportCalcRequest& Request,
                                            TKClass_Table& Result)
{
    if (IKolvexReportDataBuilder* builder = KolvexReportDataBuilder())
        builder->BuildCalcStatistic(Data, Request, Result);
}

void TPJO_MeasurementDataLoader::BuildCalcStammdatenStatistic(const TKClass_MesdataInvidList& Data, const TKReportCalcRequest& Request,
                                            TKClass_Table& Result)
{
    if (IKolvexReportDataBuilder* builder = KolvexReportDataBuilder())
        builder->BuildCalcStammdatenStatistic(Data, Request, Result);
}

// As with the other calculations, nothing reports whether a builder ran; a caller that must know
// asks KolvexReportDataBuilder itself.
void TPJO_MeasurementDataLoader::BuildCalcYearStatistic(const TKClass_MesdataInvidList& Data, const TKReportCalcRequest& Request,
                                            TKClass_Table& Result)
{
    if (IKolvexReportDataBuilder* builder = KolvexReportDataBuilder())
        builder->BuildCalcYearStatistic(Data, Request, Result);
}
