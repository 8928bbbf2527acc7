#include "queries/object/QueriesObjectStart.h"

#include "config/KolvexStartupSteps.h"
#include "core/model/TK_ClassRegistry.h"
#include "queries/object/QueriesObjectClassIDs.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQWhere.h"

#include <QtCore/QString>

void RegisterQueriesObjectClasses()
{
    RegisterModelClass<TKClass_KQAnd>(KQAndClassID);
    RegisterModelClass<TKClass_KQAnds>(KQAndsClassID);
    RegisterModelClass<TKClass_KQOr>(KQOrClassID);
    RegisterModelClass<TKClass_KQWhere>(KQWhereClassID);
    RegisterModelClass<TKClass_KQSingleQueries>(KQSingleQueriesClassID);
    RegisterModelClass<TKClass_KQQueries>(KQQueriesClassID);
    RegisterModelClass<TKClass_KQTable>(KQTableClassID);
    RegisterModelClass<TKClass_KQTables>(KQTablesClassID);
    RegisterModelClass<TKClass_KQVisual>(KQVisualClassID);
    RegisterModelClass<TKClass_KQVisuals>(KQVisualsClassID);
    RegisterModelClass<TKClass_KQTemplateDef>(KQTemplateDefClassID);
    RegisterModelClass<TKClass_KQTemplateJoin>(KQTemplateJoinClassID);
    RegisterModelClass<TKClass_KQTemplateDestFields>(KQTemplateDestFieldsClassID);
    RegisterModelClass<TKClass_KQTemplateWhereFields>(KQTemplateWhereFieldsClassID);
    RegisterModelClass<TKClass_KQUserSQL>(KQUserSQLClassID);
    RegisterModelClass<TKClass_KQOrder>(KQOrderClassID);
    RegisterModelClass<TKClass_KQOrders>(KQOrdersClassID);
    RegisterModelClass<TKClass_KQResultField>(KQResultFieldClassID);
    RegisterModelClass<TKClass_KQResultFields>(KQResultFieldsClassID);
}

void RegisterQueriesStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_Classes, QStringLiteral("object-query classes"), &RegisterQueriesObjectClasses);
}
