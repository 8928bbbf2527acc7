#pragma once

#include "measurements/TK_MesdataInvidList.h"

class TPJO_Database;

// The project database as the source of LoadDataGraphic: its measurement description, and the
// records of a data type read as the database object reads them (MEASUREMENTS_LoadDataType with
// the extended values, under the action "Read data").
class TPJO_MeasurementDataLoader final : public IKolvexMeasurementDataLoader {
public:
    explicit TPJO_MeasurementDataLoader(TPJO_Database& Database)
        : FDatabase(Database)
    {
    }

    TKClass_MeasurementDescription& MeasurementDescription() override;
    bool LoadMeasurementDataType(const QStringList& INVIDs, TKClass_MeasurementDataType& DataType,
                                 TKClass_Table& Table) override;

private:
    TPJO_Database& FDatabase;
};
