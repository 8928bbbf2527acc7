/*
 * Binds the classes of the object-query library to the ids their streams carry and enters this
 * work into the program's start. RegisterQueriesStartupSteps passes functions on without calling
 * them, so class registration and the loading of the system queries are left to the holder of
 * Steps. RegisterQueriesObjectClasses builds on RegisterQueryPartClasses, which can also be called
 * alone where the object query is not wanted.
 */
#include "queries/object/QueriesObjectStart.h"

#include "config/KolvexStartupSteps.h"
#include "core/model/TK_ClassRegistry.h"
#include "queries/object/QueriesObjectClassIDs.h"
#include "queries/object/TK_EGIS_LayerConfig.h"
#include "queries/object/TK_EGIS_ObjectMethod.h"
#include "queries/object/TK_KQConfig.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "queries/object/TK_KQSystemQueries.h"
#include "queries/object/TK_KQWhere.h"
#include "queries/object/TK_PreSelection.h"
#include "queries/object/TK_PreSelections.h"
#include "queries/object/TK_Selector.h"
#include "queries/object/TK_TableSelection.h"

#include <QtCore/QString>

// Takes in the part classes first, so its caller needs no separate call of
// RegisterQueryPartClasses.
void RegisterQueriesObjectClasses()
{
    RegisterQueryPartClasses();
    RegisterModelClass<TKClass_KQQuery>(KQQueryClassID);
    RegisterModelClass<TKClass_KQSystemQuery>(KQSystemQueryClassID);
    RegisterModelClass<TKClass_KQSystemQueries>(KQSystemQueriesClassID);
}

// Each line ties one class to one stored id, for instance 409 to TKClass_KQAnd. Swapping two ids
// would make existing streams name the wrong class, so a new class needs an unused id and a line
// of its own. The lines go by topic, not by number: 483 follows 429 and 338 follows 425.
void RegisterQueryPartClasses()
{
    RegisterModelClass<TKClass_KQAnd>(KQAndClassID);
    RegisterModelClass<TKClass_KQAnds>(KQAndsClassID);
    RegisterModelClass<TKClass_KQOr>(KQOrClassID);
    RegisterModelClass<TKClass_KQWhere>(KQWhereClassID);
    RegisterModelClass<TKClass_KQSingleQuery>(KQSingleQueryClassID);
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
    RegisterModelClass<TKClass_KQConfig>(KQConfigClassID);
    RegisterModelClass<TKClass_KQConfigSysExecute>(KQConfigSysExecuteClassID);
    RegisterModelClass<TKClass_KQConfigKOM>(KQConfigKOMClassID);
    RegisterModelClass<TKClass_Selector>(SelectorClassID);
    RegisterModelClass<TKClass_Selectors>(SelectorsClassID);
    RegisterModelClass<TKClass_PreSelection>(PreSelectionClassID);
    RegisterModelClass<TKClass_PreSelections>(PreSelectionsClassID);
    RegisterModelClass<TKClass_TableSelection>(TableSelectionClassID);
    RegisterModelClass<TKClass_EGIS_ObjectMethod>(EGIS_ObjectMethodClassID);
    RegisterModelClass<TKClass_EGIS_SingleObjectMethods>(EGIS_SingleObjectMethodsClassID);
    RegisterModelClass<TKClass_EGIS_MultiObjectMethods>(EGIS_MultiObjectMethodsClassID);
    RegisterModelClass<TKClass_EGIS_LayerConfig>(EGIS_LayerConfigClassID);
}

void RegisterQueriesStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_Classes, QStringLiteral("object-query classes"), &RegisterQueriesObjectClasses);
    // The slot takes a pair: a loader that creates the program's list before filling it, and the
    // function that frees the list. The loader ignores its argument and captures nothing, so it
    // does not depend on Steps or on this call still being alive.
    Steps.SetSystemFileSlot(ksfs_SystemQueries,
                            {[](const QString&) { CreateKolvexKQSystemQueries().LoadSysQueries(QString()); },
                             &FreeKolvexKQSystemQueries});
}
