#pragma once

#include "ui/forms/KolvexObjectCreationDialogs.h"

// The dialogs of creating objects as the object manager and the editor ask for them: the link
// dialog (TDlgSelLInv) and the template dialog (TDlgSelectPendraTemplate); the baseline dialog
// stays the program's own.
class TObjectCreationDialogs final : public IKolvexObjectCreationDialogs {
public:
    bool SelectLinkInvType(TKClass_DatabaseProject& Project, TKClass_TableStructure& LinkStructure, qint16 LocID,
                           QString& LinkName, QString& LinkInvID, const QString& InvType) override;
    bool SelectPendraTemplate(const QString& ObjectTypeDesc, TKClass_DatabaseProject& Project) override;
    bool EditRostBaseLine(double& Value, const QPoint& ScreenPoint) override;
};

// Installs the library's dialogs (the start step) and restores the ones installed before.
void InstallObjectCreationDialogs();
void RemoveObjectCreationDialogs();
