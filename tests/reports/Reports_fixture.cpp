/*
 * Registers the classes the report tests need and hands out new report objects, either as steps of
 * a fixture or as one free function for tests with another base.
 */
#include "tests/reports/Reports_fixture.h"

#include "config/ClassIDRegistry.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "measurements/TK_MeasurementDescription.h"
#include "queries/object/QueriesObjectStart.h"
#include "reports/ReportsStart.h"
#include "reports/TK_ReportParams.h"
#include "reports/grid/ReportsGridStart.h"
#include "reports/kinds/ReportsKindsStart.h"

void ReportsFixture::RegisterClasses()
{
    ReportsKindsFixture::RegisterClasses();
    RegisterReportsClasses();
}

TKClass_ReportParams* ReportsFixture::NewParams()
{
    return Make<TKClass_ReportParams>();
}

TKClass_Report* ReportsFixture::NewReport()
{
    // The parameter object made on the way is held by the fixture, so the report stays usable
    // until the test ends.
    return NewParams()->Report();
}

void RegisterReportsTestClasses()
{
    RegisterStreamClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
    RegisterQueriesObjectClasses();
    RegisterMeasurementsModelClasses();
    RegisterReportsGridClasses();
    RegisterReportsKindsClasses();
    RegisterReportsClasses();
}
