#pragma once

// The classification engine of layer queries: its operations are members of the layer query
// (TK_SVQ_LayerQuery.h, implemented in TK_SVQ_LayerQueryEngine.cpp), its work records are those
// of TK_SVQ_WorkRecords.h. This header adds what has no place on the query.

#include "db/project/PJ_Services.h"

#include <QtCore/QtGlobal>

// The problem and solution messages a caller shows for the error value of a run (its lower 7
// bits), from the one table of the system queries' interface (IKolvexSystemQueries): both ids
// are left as they are for klqce_OK and unknown values, the solution also for klqce_tabs.
void GetClassErrorMessageIDs(qint32 ErrorValue, bool SingleQuery, quint16& ProblemID, quint16& SolutionID);
