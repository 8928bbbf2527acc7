/*
 * Extends the base fixture's class registration with four more groups of classes, and reads a
 * serialized record back into a new object whose ownership passes to the caller.
 */
#include "tests/reports/kinds/ReportsKinds_fixture.h"

#include "graphics/window/TK_QVConfigTree.h"
#include "measurements/TK_MeasurementDescription.h"
#include "queries/object/QueriesObjectStart.h"
#include "reports/kinds/ReportsKindsStart.h"

void ReportsKindsFixture::RegisterClasses()
{
    ReportsGridFixture::RegisterClasses();
    RegisterQueriesObjectClasses();
    RegisterMeasurementsModelClasses();
    RegisterQVConfigTreeClasses();
    RegisterReportsKindsClasses();
}

TKOwned<TK_Kolvex> ReportsKindsFixture::Loaded(const QByteArray& Record)
{
    return FromRecord(Record, nullptr, false);
}
