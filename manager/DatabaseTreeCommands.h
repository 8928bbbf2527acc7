#pragma once

class TKolvexMethodHandler;
class TKStartupSteps;

// The commands that work on the nodes of the database tree besides the node classes: the
// database connections, the view properties, the web portal and web map, and the
// project-conversion forms of the help pictures.
void RegisterDatabaseTreeMethods(TKolvexMethodHandler& Handler);
void RegisterDatabaseTreeMethodsStartupSteps(TKStartupSteps& Steps);
