#pragma once

// Group hits in the tests of the suites that keep queries: an object query's result read and
// filled as "project id,object number" entries.

#include "db/project/PJ_Services.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"

#include <QtCore/QString>

// The query's hits as "project id,object number" lines, each ended by CR LF.
inline QString GroupHitsText(const TK_Kolvex* Query)
{
    const IKolvexObjectQuery* query = ObjectQueryOf(Query);
    QString text;
    for (qint32 i = 0; query && i < query->ObjectCount(); ++i) {
        const TKClass_KQResultObject* hit = query->ObjectAt(i);
        text += hit->GetPRJID() + u',' + QString::number(hit->GetLocationID()) + QStringLiteral("\r\n");
    }
    return text;
}

// A location hit of the project added to the query's result, the project listed there.
inline void AddGroupHit(TK_Kolvex* Query, const QString& PrjID, qint32 ObjectID)
{
    TKClass_KQResult* result = ObjectQueryOf(Query)->GetQueryResult();
    TKOwned<TKClass_ProjectParams> params = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    params->SetPrjID(PrjID);
    result->CheckAddProject(*params);
    result->GetObjects()->AddLocationObject(PrjID, ObjectID, PrjID + u',' + QString::number(ObjectID));
}
