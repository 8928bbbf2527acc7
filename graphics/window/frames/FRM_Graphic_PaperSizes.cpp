/*
 * Offers paper sizes as a check list and keeps the ticked ones in the bound list. FillEdits builds
 * a working list once per bound object and shows a row for each size; NodeChecked marks the size
 * there and refills the bound list with copies. AddMissingToSystem writes the sizes found only in
 * the document to the system file, then drops the working list and fills the frame again. The rows
 * hold plain pointers into the working list, so they are valid only as long as it exists.
 */
#include "graphics/window/frames/FRM_Graphic_PaperSizes.h"

#include "config/TK_KolvexStartup.h"
#include "config/TK_PaperSizes.h"
#include "config/TK_SystemPaperSizes.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexDialogTypes.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_Stream.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/window/frames/FRM_PageParams.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/grid/KolvexCxTreeList.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace FRM_Graphic_PaperSizes_impl {
namespace {

constexpr quint16 kMsgHelp = 8683;
constexpr quint16 kMsgName = 1087;
constexpr quint16 kMsgWidth = 1050;
constexpr quint16 kMsgHeight = 1051;
constexpr quint16 kMsgCmUnit = 5304;
constexpr quint16 kMsgMissing = 8679;
constexpr quint16 kMsgAddFormat = 8680;
constexpr quint16 kChangeQuickSettings = 293;
constexpr int kImageDocumentOnly = 420;

// Fixed to two places, so 21 reads 21.00 and 29.7 reads 29.70.
QString TwoDecimals(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace
} // namespace FRM_Graphic_PaperSizes_impl

TKFRM_Graphic_PaperSizes::TKFRM_Graphic_PaperSizes(QWidget* owner) : TKElementPropertyFrame(owner)
{
    using namespace FRM_Graphic_PaperSizes_impl;
    auto* help = MakeFrameLabel(FramePanel(), "LBHelp", MessageText(kMsgHelp), 8, 8);
    help->setWordWrap(true);
    help->resize(300, 32);
    TLSizes = new TKolvexCxTreeList(FramePanel());
    TLSizes->setObjectName(QStringLiteral("TLSizes"));
    TLSizes->setGeometry(8, 44, 300, 160);
    TLSizes->PrepareAsCheckListBox(kMsgName, kcso_None);
    TLSizes->setColumnWidth(0, 80);
    TLSizes->AddColumn(MessageText(kMsgWidth) + u' ' + MessageText(kMsgCmUnit), 50);
    TLSizes->AddColumn(MessageText(kMsgHeight) + u' ' + MessageText(kMsgCmUnit), 50);
    TLSizes->setRootIsDecorated(false);
    PNWarning = new TKolvexPanel(FramePanel());
    PNWarning->setObjectName(QStringLiteral("PNWarning"));
    PNWarning->setGeometry(8, 208, 300, 70);
    auto* warning = MakeFrameLabel(PNWarning, "LBWarning", MessageText(kMsgMissing), 4, 4);
    warning->setWordWrap(true);
    warning->resize(292, 36);
    btn_Warning = new TKolvexButton(PNWarning);
    btn_Warning->setObjectName(QStringLiteral("btn_Warning"));
    btn_Warning->setText(MessageText(kMsgAddFormat));
    btn_Warning->setGeometry(4, 42, 180, 24);
    PNWarning->hide();
    SetDesignSize(316, 284);
    connect(TLSizes, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        // The signal fires for changes in each column, and the box is in column 0. The type is
        // tested before the cast, since only items of this type are such nodes.
        if (column == 0 && item && item->type() == TKolvexCxTreeListNode::NodeType)
            NodeChecked(static_cast<TKolvexCxTreeListNode*>(item));
    });
    connect(btn_Warning, &QAbstractButton::clicked, this, &TKFRM_Graphic_PaperSizes::AddMissingToSystem);
}

TKFRM_Graphic_PaperSizes::~TKFRM_Graphic_PaperSizes() = default;

// The page parameters are the direct parent of the bound list; the result is null if nothing is
// bound or the parent is of another type.
TKClass_PageParams* TKFRM_Graphic_PaperSizes::Params() const
{
    const TK_Kolvex* list = GetPropertyClassObject();
    return list ? dynamic_cast<TKClass_PageParams*>(list->ParentKolvex) : nullptr;
}

void TKFRM_Graphic_PaperSizes::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    // Dropped before the new object is bound, so no fill can reuse the sizes of the former page.
    FWorkingList.reset();
    TKElementPropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TKFRM_Graphic_PaperSizes::FillEdits()
{
    using namespace FRM_Graphic_PaperSizes_impl;
    TKClass_PageParams* params = Params();
    if (!params)
        return;
    // Kept over repeated fills of the same object, so the marks set by NodeChecked survive.
    if (!FWorkingList)
        FWorkingList = BuildPageWorkingList(params);
    TLSizes->clear();
    for (qsizetype i = 0; i < FWorkingList->Count(); ++i) {
        TKClass_PaperSize* size = FWorkingList->PaperSize(i);
        TKolvexCxTreeListNode* node = TLSizes->AddItem();
        node->SetText(0, size->UserClassName());
        node->SetText(1, TwoDecimals(size->Width()));
        node->SetText(2, TwoDecimals(size->Height()));
        // The row does not own the size.
        node->SetData(size);
        node->SetChecked(size->IsInGraphic());
        if (size->IsGraphicOnly)
            node->SetImageIndex(kImageDocumentOnly);
    }
    PNWarning->setVisible(FWorkingList->HasGraphicOnlyPaperSize());
    // A locked system configuration still shows the warning but does not let the sizes be added.
    btn_Warning->setEnabled(!TKFRM_PageParams::SystemConfigLocked());
}

void TKFRM_Graphic_PaperSizes::NodeChecked(TKolvexCxTreeListNode* Node)
{
    using namespace FRM_Graphic_PaperSizes_impl;
    auto* size = static_cast<TKClass_PaperSize*>(Node->Data());
    // Once the working list is gone, the pointer in the row may be stale; it is not followed
    // unless the list exists.
    if (FInSetup || !size || !FWorkingList)
        return;
    Edit<TKClass_PaperSizes>(kChangeQuickSettings, [&](TKClass_PaperSizes& quick) {
        size->SetIsInGraphic(Node->Checked());
        // The bound list is emptied and filled anew, so it follows the order of the working list
        // and not that of the ticks. With the first and third of three sizes ticked, unticking the
        // third leaves one copy.
        quick.FreeAll();
        for (qsizetype i = 0; i < FWorkingList->Count(); ++i) {
            if (FWorkingList->PaperSize(i)->IsInGraphic())
                quick.AddClassCopyToCollection(FWorkingList->PaperSize(i));
        }
    });
}

void TKFRM_Graphic_PaperSizes::AddMissingToSystem()
{
    using namespace FRM_Graphic_PaperSizes_impl;
    // The lock is asked again, because the button shows the state of the last fill.
    if (FInSetup || !FWorkingList || TKFRM_PageParams::SystemConfigLocked())
        return;
    const QString fileName = TKClass_SystemPaperSizes::SystemFileName();
    if (fileName.isEmpty())
        return;
    TKClass_SystemPaperSizes* global = KolvexApplicationContext().SystemPaperSizes();
    // The file as it stands now, so that formats another user saved meanwhile are kept.
    TKOwned<TKClass_SystemPaperSizes> fresh = TK_Kolvex::CreateRoot<TKClass_SystemPaperSizes>();
    try {
        // The file comes first, then the list in memory; with neither, the new list stays as it
        // was created.
        if (QFileInfo(fileName).isFile())
            fresh->LoadKolvexClassFromFile(fileName, true);
        else if (global)
            fresh->AssignClass(global);
        for (qsizetype i = 0; i < FWorkingList->Count(); ++i) {
            const TKClass_PaperSize* size = FWorkingList->PaperSize(i);
            if (!size->IsGraphicOnly)
                continue;
            auto* copy = ObjectAs<TKClass_PaperSize>(fresh->PaperSizes()->AddClassCopyToCollection(size));
            // The flags are changed on the copy, which now belongs to the system list; the size in
            // the working list stays as it is.
            copy->IsGraphicOnly = false;
            copy->SetIsUserDefined(false);
        }
        // The folder may not exist yet, so it is created before saving.
        QDir().mkpath(QFileInfo(fileName).absolutePath());
        fresh->SaveKolvexClassToFile(fileName);
    } catch (const EStreamError& error) {
        MsgBoxOK(error.Message(), MessageText(kMsgAddFormat), mtError);
        return;
    } catch (const EKolvexError& error) {
        MsgBoxOK(error.Message(), MessageText(kMsgAddFormat), mtError);
        return;
    }
    // Reached only when loading and saving succeeded. After an error the list in memory and the
    // working list are left as they were.
    if (global)
        global->AssignClass(fresh.get());
    // Forces FillEdits to build the list again, so the marks and the warning are worked out from
    // the new system sizes.
    FWorkingList.reset();
    SetupEdits();
}
