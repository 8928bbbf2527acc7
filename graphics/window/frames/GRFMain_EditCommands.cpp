// The graphics window's editing, arranging and layout-list commands: each hands over to the
// paint surface of the active page.

#include "graphics/window/frames/GRFMain.h"

#include "core/messages/EKolvexError.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/KolvexGraphicDataNode.h"
#include "graphics/window/frames/Grform.h"
#include "manager/nodes/TKOM_Elementar.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QToolButton>

namespace {

constexpr quint16 kMsgDefaultListMissing = 1591;

} // namespace

bool TGRF_MAIN::RunEditCommand(qint32 Tag)
{
    TKGPaintForm* surface = ActiveSurface();
    bool canCopy = false;
    bool canDuplicate = false;
    bool copyImageOnly = false;
    switch (Tag) {
    case 105: {
        TPropConnectionGuard stop(this);
        surface->RestoreFromBackStream();
        return true;
    }
    case 106: {
        TPropConnectionGuard stop(this);
        surface->RecallFromBackStream();
        return true;
    }
    case 107:
        surface->DoCopyToClipboard(true, false, false);
        {
            TPropConnectionGuard stop(this);
            surface->DeleteSelected(true);
        }
        return true;
    case 108:
        surface->AllowEditCopyDuplicate(canCopy, canDuplicate, copyImageOnly);
        if (copyImageOnly && !canCopy)
            surface->DoCopyToClipboard(false, true, false);
        else
            surface->DoCopyToClipboard(true, false, false);
        return true;
    case 109:
        surface->DoCopyToClipboard(true, false, true);
        return true;
    case 110:
        ResetDrawingTool();
        surface->PasteFromClipboard();
        return true;
    case 111: {
        TPropConnectionGuard stop(this);
        surface->DeleteSelected(false);
        return true;
    }
    case 112:
        surface->Duplicate();
        return true;
    case 113:
        ResetDrawingTool();
        surface->SelectAll();
        return true;
    case 114:
        ResetDrawingTool();
        surface->SelectEqualObj();
        return true;
    case 115:
        ResetDrawingTool();
        Props_Show();
        return true;
    case 201: {
        TPropConnectionGuard stop(this);
        if (surface->CanCreateGroup())
            surface->CreateGroup();
        return true;
    }
    case 202: {
        TPropConnectionGuard stop(this);
        if (surface->CanDestroyGroup())
            surface->DestroyGroup();
        return true;
    }
    case 203: {
        TPropConnectionGuard stop(this);
        if (surface->CanJoinGroups())
            surface->JoinGroups();
        return true;
    }
    case 206:
        surface->ArangeForward();
        return true;
    case 207:
        surface->ArangeBackward();
        return true;
    case 208:
        ResetDrawingTool();
        surface->Fixieren(true);
        return true;
    case 209:
        ResetDrawingTool();
        surface->UnFixieren(true);
        return true;
    case 210:
        ResetDrawingTool();
        surface->UnSelectAll();
        Props_Show();
        surface->GotToLayers();
        return true;
    case 212:
        ResetDrawingTool();
        surface->ArangeNN();
        return true;
    case 1007:
        ResetDrawingTool();
        surface->UnSelectAll();
        Props_Show();
        surface->GotToPageParams();
        return true;
    default:
        return false;
    }
}

// ---- Layout lists ----

void TGRF_MAIN::SetNewLayoutListLayout(TGRF_Page* Page, qint32 LayoutNumber, bool WithNode)
{
    if (!Page || !Page->GRFWin)
        return;
    {
        TPropConnectionGuard stop(this);
        IKolvexGraphicDataNode* node = WithNode ? dynamic_cast<TKOM_Elementar*>(KOMClass()) : nullptr;
        Page->GRFWin->SetNewLayout(LayoutNumber, node);
    }
    SetControlStatus();
    SetControlText();
}

bool TGRF_MAIN::SetNewLayoutListLayout(TGRF_Page* Page, const QString& LayoutName, bool WithNode)
{
    if (!Page || !Page->GRFWin)
        return false;
    const qint32 number = Page->GRFWin->TrySetLayoutByName(LayoutName);
    if (number == -1)
        return false;
    SetNewLayoutListLayout(Page, number, WithNode);
    return true;
}

void TGRF_MAIN::SelectLayoutListLayout()
{
    TKGPaintForm* surface = ActiveSurface();
    if (!surface || !surface->IsLayoutListPage())
        return;
    QToolButton* button = ToolButton(QStringLiteral("TB_SelectLayout"));
    const QPoint at = button ? button->mapToGlobal(QPoint(0, 0)) : GetCenterPos();
    const qint32 number = surface->CallLayoutListManager(at);
    if (number == -1) {
        surface->CheckEmptyReport();
        SetControlStatus();
        return;
    }
    SetNewLayoutListLayout(ActivePage(), number, true);
}

void TGRF_MAIN::ChangeReportLayout(bool Next)
{
    TKGPaintForm* surface = ActiveSurface();
    if (!surface)
        return;
    const qint32 number = surface->ChangeReportLayout(Next);
    if (number != -1)
        SetNewLayoutListLayout(ActivePage(), number, true);
}

void TGRF_MAIN::ConfigureLayoutList()
{
    TKGPaintForm* surface = ActiveSurface();
    if (!surface || !surface->IsLayoutListPage())
        return;
    TGRF_Page* page = ActivePage();
    qint32 number = -1;
    try {
        TPropConnectionGuard stop(this);
        number = surface->ActLayoutNumbofLayoutList();
        surface->ConfigureLayoutList();
    } catch (...) {
        SetNewLayoutListLayout(page, number, true);
        throw;
    }
    SetNewLayoutListLayout(page, number, true);
}

void TGRF_MAIN::ShowDefaultLayoutList()
{
    const QString name = GetDefaultLayoutListName();
    if (name.isEmpty() || !QFileInfo::exists(name))
        throw EKolvexError::CreateResFmt(kMsgDefaultListMissing, {name});
    LoadFile(name, false, true, true);
}
