/*
 * Reuses the query deletion form unchanged, apart from its object name.
 */
#include "queries/frames/TMethDeleteObjectGroup.h"

TMethDeleteObjectGroup::TMethDeleteObjectGroup(QWidget* owner)
    : TMethDeleteObjectQuery(owner)
{
    setObjectName(QStringLiteral("MethDeleteObjectGroup"));
}
