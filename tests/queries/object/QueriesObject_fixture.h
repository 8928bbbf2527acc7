#pragma once

#include "core/model/TK_Kolvex.h"
#include "db/bas/KDO_BASE.h"
#include "queries/object/KolvexQueryClock.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "queries/object/TK_KQWhere.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QString>

// The real message texts, the stream classes of the configuration and of the previous major
// version, the classes of the project database and of the query library; a database for the parameter formatting (parameter
// dates "#mm/dd/yyyy#", table-set prefix "KOLVEX") and a clock fixed at 15.03.2024 10:30.
class QueriesObjectFixture : public MessagesFixture {
protected:
    void RegisterClasses() override;
    void SetUp() override;
    void TearDown() override;

    // The day number of 15.03.2024 and that day at 10:30.
    static double Today();
    static double Now();

    TKDOBASDatabase FDatabase{ADO_DataBase, QStringLiteral("QueryDB")};

private:
    TKolvexQueryClock FPreviousClock;
};
