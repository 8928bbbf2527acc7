#pragma once

#include "tests/reports/kinds/ReportsKinds_fixture.h"

class TKClass_Report;
class TKClass_ReportParams;

// The report kinds' fixture with the classes of the reports library registered.
class ReportsFixture : public ReportsKindsFixture {
protected:
    void RegisterClasses() override;

    // A new report parameter object, kept until the end of the test, and its definition.
    TKClass_ReportParams* NewParams();
    TKClass_Report* NewReport();
};

// The classes the reports' tests register: the stream classes, the graphics primitives and
// document, the object queries, the measurement model, the report grid and kinds and the
// reports library.
void RegisterReportsTestClasses();
