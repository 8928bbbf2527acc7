#pragma once

#include "measurements/TK_MesdataInvidList.h"

#include <memory>

class TPJO_Database;

// The loader of a database's measurements: the loaded-measurement holders install a factory at
// start. Without one the loader reads each data type as the database object does
// (MEASUREMENTS_LoadDataType with the extended values, unfiltered) and copies or inserts no
// complex data types.
using TKMeasurementDataLoaderFactory = std::unique_ptr<IKolvexMeasurementDataLoader> (*)(TPJO_Database& Database);
void InstallKolvexMeasurementDataLoader(TKMeasurementDataLoaderFactory Factory);
TKMeasurementDataLoaderFactory KolvexMeasurementDataLoaderFactory();
// The installed loader of the database; the reading described above without one.
std::unique_ptr<IKolvexMeasurementDataLoader> KolvexMeasurementDataLoader(TPJO_Database& Database);

// The report builders (the reports install theirs at start): one object for every report
// column and report calculation the loader is asked for.
class IKolvexReportDataBuilder {
public:
    virtual void BuildKReportColumn(const TKClass_MesdataInvidList& Data, const TKReportColumnRequest& Request) = 0;
    virtual void BuildCalcLV(const TKClass_MesdataInvidList& Data, const TKReportCalcRequest& Request,
                         TKClass_Table& Result) = 0;
    virtual void BuildCalcStatistic(const TKClass_MesdataInvidList& Data, const TKReportCalcRequest& Request,
                         TKClass_Table& Result) = 0;
    virtual void BuildCalcStammdatenStatistic(const TKClass_MesdataInvidList& Data, const TKReportCalcRequest& Request,
                         TKClass_Table& Result) = 0;
    virtual void BuildCalcYearStatistic(const TKClass_MesdataInvidList& Data, const TKReportCalcRequest& Request,
                         TKClass_Table& Result) = 0;

protected:
    ~IKolvexReportDataBuilder() = default;
};
// Installs (replaces, none removes) the report builder; the previous one comes back.
IKolvexReportDataBuilder* InstallKolvexReportDataBuilder(IKolvexReportDataBuilder* Builder);
IKolvexReportDataBuilder* KolvexReportDataBuilder();

// The loader of a database held by value (graphics build one per load): the installed one.
class TPJO_MeasurementDataLoader final : public IKolvexMeasurementDataLoader {
public:
    explicit TPJO_MeasurementDataLoader(TPJO_Database& Database);

    TKClass_MeasurementDescription& MeasurementDescription() override;
    bool LoadMeasurementDataType(const QStringList& INVIDs, TKClass_MeasurementDataType& DataType,
                                 TKClass_Table& Table, const IKolvexPreSelection* PreSelection) override;
    bool CopyComplexDataType(TKClass_MeasurementDataType& SourceType, TPJO_Database& Destination,
                             TKClass_MeasurementDataType& DestinationType, const QString& Pattern,
                             const QString& Prefix) override;
    void InsertComplexDataType(TKClass_MeasurementDataType& SourceType, const TKClass_Tables& Tables,
                               TKClass_MeasurementDataType& DestinationType, const QString& INVID) override;
    void BuildMesSondi(const TKClass_MesdataInvidList& Data, const TKMesSondiRequest& Request,
                       TKClass_Table& Target) override;
    void BuildQuerySondi(const TKQuerySondiRequest& Request, TKClass_Table& Target) override;
    void BuildDataTimeLine(const TKClass_MesdataInvidList& Data, const TKDataTimeLineRequest& Request,
                           TKClass_Table& Target) override;
    void BuildTriangleSerie(const TKClass_MesdataInvidList& Data,
                            const TKTriangleSerieRequest& Request, TKClass_Table& Target) override;
    void BuildXYSerie(const TKClass_MesdataInvidList& Data,
                      const TKXYSerieRequest& Request, TKClass_Table& Target) override;
    void BuildHydroChemSerie(const TKClass_MesdataInvidList& Data,
                             const TKHydroChemSerieRequest& Request, TKClass_Table& Target) override;
    void BuildSchoellerSerie(const TKClass_MesdataInvidList& Data,
                             const TKSchoellerSerieRequest& Request, TKClass_Table& Target) override;
    void BuildCircleSerie(const TKClass_MesdataInvidList& Data,
                          const TKCircleSerieRequest& Request, TKClass_Table& Target) override;
    void BuildGrainSerie(const TKClass_MesdataInvidList& Data,
                         const TKGrainSerieRequest& Request, TKClass_Table& Target) override;
    void BuildSingleChartsValues(const TKClass_MesdataInvidList& Data,
                                 const TKSingleChartsRequest& Request, TKClass_Table& ResultTable) override;
    void BuildSummaryTable(const TKClass_MesdataInvidList& Data, const TKSummaryTableRequest& Request,
                           TKClass_Table& Target) override;
    // The installed report builder's; nothing without one.
    void BuildKReportColumn(const TKClass_MesdataInvidList& Data, const TKReportColumnRequest& Request) override;
    void BuildCalcLV(const TKClass_MesdataInvidList& Data, const TKReportCalcRequest& Request,
                 TKClass_Table& Result) override;
    void BuildCalcStatistic(const TKClass_MesdataInvidList& Data, const TKReportCalcRequest& Request,
                 TKClass_Table& Result) override;
    void BuildCalcStammdatenStatistic(const TKClass_MesdataInvidList& Data, const TKReportCalcRequest& Request,
                 TKClass_Table& Result) override;
    void BuildCalcYearStatistic(const TKClass_MesdataInvidList& Data, const TKReportCalcRequest& Request,
                 TKClass_Table& Result) override;

private:
    std::unique_ptr<IKolvexMeasurementDataLoader> FInstalled;
};
