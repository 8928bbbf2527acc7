#include "db/project/PJ_ProjectObjects.h"

#include "core/messages/EKolvexError.h"

namespace {

IKolvexProjectObjects* gProjectObjects = nullptr;

} // namespace

IKolvexProjectObjects* KolvexProjectObjects()
{
    return gProjectObjects;
}

IKolvexProjectObjects* InstallKolvexProjectObjects(IKolvexProjectObjects* ProjectObjects)
{
    IKolvexProjectObjects* previous = gProjectObjects;
    gProjectObjects = ProjectObjects;
    return previous;
}

IKolvexProjectObjects& ProjectObjectsNeeded()
{
    if (!gProjectObjects)
        throw EKolvexError::CreateStr(QStringLiteral("Projects cannot be opened: the project layer is not installed."));
    return *gProjectObjects;
}
