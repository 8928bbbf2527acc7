/*
 * Keeps one program-wide list of handlers, which the functions below edit or hand out by value; a
 * null or an already listed handler is not added.
 */
#include "graphics/window/frames/KolvexSectionTools.h"

namespace KolvexSectionTools_impl {

QList<IKolvexSectionTools*>& Handlers()
{
    // Created on the first call, so installing during static initialisation finds it ready.
    static QList<IKolvexSectionTools*> handlers;
    return handlers;
}

} // namespace KolvexSectionTools_impl

using namespace KolvexSectionTools_impl;

void InstallKolvexSectionTools(IKolvexSectionTools* Handler)
{
    if (Handler && !Handlers().contains(Handler))
        Handlers().append(Handler);
}

void RemoveKolvexSectionTools(IKolvexSectionTools* Handler)
{
    Handlers().removeAll(Handler);
}

QList<IKolvexSectionTools*> KolvexSectionToolsHandlers()
{
    return Handlers();
}
