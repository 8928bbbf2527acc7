#include "tests/queries/object/QueriesObject_fixture.h"

#include "config/ClassIDRegistry.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/util/DateTimeText.h"
#include "queries/object/QueriesObjectClassIDs.h"
#include "queries/object/QueriesObjectStart.h"

QString TKClass_TestSingleQuery::QueryName() const
{
    return GetPVString(KQSingleQueryPropQueryName);
}

void TKClass_TestSingleQuery::SetQueryName(const QString& Value)
{
    SetPVString(KQSingleQueryPropQueryName, Value);
}

TKClass_KQWhere* TKClass_TestSingleQuery::Where() const
{
    return GetObjectAs<TKClass_KQWhere>(KQSingleQueryObjWhere);
}

void TKClass_TestSingleQuery::SetAndTree(bool Value)
{
    SetPVBoolean(KQSingleQueryPropAndTree, Value);
}

void TKClass_TestSingleQuery::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), KQSingleQueryPropQueryName);
    InitKolvexClass(ClassOf<TKClass_KQWhere>(), KQSingleQueryObjWhere);
    InitProperty(ClassOf<TK_PropertyByte>(), KQSingleQueryPropAndTree);
}

void QueriesObjectFixture::RegisterClasses()
{
    RegisterStreamClasses();
    RegisterQueriesObjectClasses();
    RegisterModelClass<TKClass_TestSingleQuery>(KQSingleQueryClassID);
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
