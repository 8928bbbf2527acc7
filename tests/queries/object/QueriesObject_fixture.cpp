/*
 * Registers the stream, project database and query classes for the tests and replaces the query
 * clock with a constant one. The clock found at SetUp is kept in a field and must be put back in
 * TearDown, or later code would go on reading the fixed time.
 */
#include "tests/queries/object/QueriesObject_fixture.h"

#include "config/ClassIDRegistry.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/util/DateTimeText.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "queries/object/QueriesObjectClassIDs.h"
#include "queries/object/QueriesObjectStart.h"

void QueriesObjectFixture::RegisterClasses()
{
    RegisterStreamClasses();
    RegisterProjectDatabaseClasses();
    RegisterQueriesObjectClasses();
}

void QueriesObjectFixture::SetUp()
{
    MessagesFixture::SetUp();
    FPreviousClock = SetKolvexQueryClock(&QueriesObjectFixture::Now);
}

void QueriesObjectFixture::TearDown()
{
    SetKolvexQueryClock(FPreviousClock);
    MessagesFixture::TearDown();
}

double QueriesObjectFixture::Today()
{
    double date = 0;
    TryEncodeDate(2024, 3, 15, date);
    return date;
}

double QueriesObjectFixture::Now()
{
    double time = 0;
    TryEncodeTime(10, 30, 0, 0, time);
    return CombineDateAndTime(Today(), time);
}
