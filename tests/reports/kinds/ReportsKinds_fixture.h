#pragma once

#include "tests/reports/grid/ReportsGrid_fixture.h"

// The report grid's fixture with the classes of the report kinds, the object queries, the
// measurement model and the quick-view settings tree registered.
class ReportsKindsFixture : public ReportsGridFixture {
protected:
    void RegisterClasses() override;

    // The record read into a new object of the class registered for its id.
    static TKOwned<TK_Kolvex> Loaded(const QByteArray& Record);
};
