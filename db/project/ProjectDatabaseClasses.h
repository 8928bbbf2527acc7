#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QList>

// The persistent model classes of the project-database library: the project parameters and
// their two collections, the database list with its entries, the system configuration node
// and the database options of object paths. The object query (416) is the query model's.
const QList<TK_KolvexClass>& ProjectDatabaseModelClasses();
// Registers them under their stored ids (139, 215, 1072, 1064, 1066, 1067, 1073; the hits and
// results under 322 to 324 only when no class holds those ids yet). Called once at start with
// the other class registrations.
void RegisterProjectDatabaseClasses();

class TKStartupSteps;
// The library's start-up steps: its classes, the rights check of object paths, the application
// object with its database list (the first root object), and the sounding import filter set
// read from SONIFLTR.SYS.
void RegisterProjectDatabaseStartupSteps(TKStartupSteps& Steps);
