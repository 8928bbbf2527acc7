#include "ui/forms/KolvexObjectCreationDialogs.h"

namespace KolvexObjectCreationDialogs_impl {
namespace {

IKolvexObjectCreationDialogs*& installed()
{
    static IKolvexObjectCreationDialogs* dialogs = nullptr;
    return dialogs;
}

} // namespace
} // namespace KolvexObjectCreationDialogs_impl

IKolvexObjectCreationDialogs* KolvexObjectCreationDialogs()
{
    return KolvexObjectCreationDialogs_impl::installed();
}

IKolvexObjectCreationDialogs* InstallKolvexObjectCreationDialogs(IKolvexObjectCreationDialogs* Dialogs)
{
    IKolvexObjectCreationDialogs* previous = KolvexObjectCreationDialogs_impl::installed();
    KolvexObjectCreationDialogs_impl::installed() = Dialogs;
    return previous;
}
