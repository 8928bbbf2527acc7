#pragma once

#include "core/model/TK_Kolvex.h"
#include "db/bas/KDO_BASE.h"
#include "queries/object/KolvexQueryClock.h"
#include "queries/object/TK_KQWhere.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QString>

// A single query as the query parts see it, registered under the single query's id for the
// tests: its name (1), its condition tree (5) and the reading of the tree (12).
class TKClass_TestSingleQuery : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TestSingleQuery, TK_Kolvex)
public:
    QString QueryName() const;
    void SetQueryName(const QString& Value);
    TKClass_KQWhere* Where() const;
    void SetAndTree(bool Value);

protected:
    TKClass_TestSingleQuery() = default;
    void InitProperties() override;
};

// The real message texts, the stream classes of the configuration, the classes of the query
// library and the test single query; a database for the parameter formatting (parameter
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
