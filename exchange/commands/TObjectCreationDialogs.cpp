#include "exchange/commands/TObjectCreationDialogs.h"

#include "exchange/commands/DLG_BaseEdit_RostBaseLine.h"
#include "exchange/commands/TDlgSelLInv.h"
#include "exchange/commands/TDlgSelectPendraTemplate.h"

namespace TObjectCreationDialogs_impl {
namespace {

TObjectCreationDialogs gDialogs;
IKolvexObjectCreationDialogs* gPrevious = nullptr;
bool gInstalled = false;

} // namespace
} // namespace TObjectCreationDialogs_impl

bool TObjectCreationDialogs::SelectLinkInvType(TKClass_DatabaseProject& Project, TKClass_TableStructure& LinkStructure,
                                               qint16 LocID, QString& LinkName, QString& LinkInvID,
                                               const QString& InvType)
{
    return ::SelectLinkInvType(Project, LinkStructure, LocID, LinkName, LinkInvID, InvType);
}

bool TObjectCreationDialogs::SelectPendraTemplate(const QString& ObjectTypeDesc, TKClass_DatabaseProject& Project)
{
    return ::SelectPendraTemplate(ObjectTypeDesc, Project);
}

bool TObjectCreationDialogs::EditRostBaseLine(double& Value, const QPoint& ScreenPoint)
{
    return TDlgRostBL::Execute(Value, ScreenPoint);
}

void InstallObjectCreationDialogs()
{
    using namespace TObjectCreationDialogs_impl;
    if (gInstalled)
        return;
    gPrevious = InstallKolvexObjectCreationDialogs(&gDialogs);
    gInstalled = true;
}

void RemoveObjectCreationDialogs()
{
    using namespace TObjectCreationDialogs_impl;
    if (!gInstalled)
        return;
    // Only while they are still the installed ones; a later installation stays.
    if (KolvexObjectCreationDialogs() == &gDialogs)
        InstallKolvexObjectCreationDialogs(gPrevious);
    gPrevious = nullptr;
    gInstalled = false;
}
