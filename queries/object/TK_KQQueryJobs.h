#pragma once

// The loop that the batch jobs, exports and imports of an object query run over its hits.

#include "projects/TK_DatabaseProject.h"

#include <QtCore/QString>

#include <functional>
#include <initializer_list>

class TKClass_KQQuery;
class TKClass_KQResultObject;
class TKClass_KolvexObject;

// The table types of a load set.
TLTO_TabSet KQJobTabSet(std::initializer_list<int> TableTypes);

// The work on one loaded hit object; false stops the loop after this hit.
using TKQHitWork = std::function<bool(const TKClass_KQResultObject& Hit, TKClass_KolvexObject& Object,
                                      TKClass_DatabaseProject& Project)>;

// Runs the work over the hits of the executed query in result order: the progress window with
// the caption and the hit count (cancellable) shows each hit's visible name; a cancel ends the
// loop before the next hit is loaded. Each hit's object is loaded into a new project object
// (lim_NoCheck, original units, the load set; empty loads all tables) and freed after the work.
// Hits whose project is unavailable are passed over. The window stops on every path; errors
// of loading, saving or the work pass on. ExtraSteps raise the window's maximum.
void KQForEachHitObject(const TKClass_KQQuery& Query, const QString& Caption, const TLTO_TabSet& LoadTabs,
                        const TKQHitWork& Work, qint32 ExtraSteps = 0);

// A table name that may go into SQL as it stands: letters, digits and "_", not starting with a
// digit, at most 64 characters.
bool KQIsPlainIdentifier(const QString& Name);
