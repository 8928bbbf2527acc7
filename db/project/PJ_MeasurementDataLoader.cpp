#include "db/project/PJ_MeasurementDataLoader.h"

#include "db/project/PJ_TC.h"

namespace PJ_MeasurementDataLoader_impl {
namespace {

constexpr quint16 kMsgReadData = 6260;   // "Read data"

} // namespace
} // namespace PJ_MeasurementDataLoader_impl

TKClass_MeasurementDescription& TPJO_MeasurementDataLoader::MeasurementDescription()
{
    return FDatabase.DatabaseINV();
}

bool TPJO_MeasurementDataLoader::LoadMeasurementDataType(const QStringList& INVIDs,
                                                         TKClass_MeasurementDataType& DataType, TKClass_Table& Table)
{
    return FDatabase.MEASUREMENTS_LoadDataType(INVIDs, DataType, Table, mlopt_LoadExtMesVal,
                                               PJ_MeasurementDataLoader_impl::kMsgReadData);
}
