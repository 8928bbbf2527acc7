/*
 * Holds the one pointer to the GIS values in use, not owned; installing swaps it for another.
 */
#include "db/project/PJ_MapServices.h"

#include <utility>

namespace {
IKolvexGISPointValues* gGISPointValues = nullptr;
} // namespace

IKolvexGISPointValues* KolvexGISPointValues() { return gGISPointValues; }

IKolvexGISPointValues* InstallKolvexGISPointValues(IKolvexGISPointValues* Values)
{
    return std::exchange(gGISPointValues, Values);
}
