#include "graphics/window/frames/FRM_PageParams.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_KolvexStartup.h"
#include "config/TK_PaperSizes.h"
#include "config/TK_SystemPaperSizes.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexDialogTypes.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_Stream.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/window/frames/FRM_DLG_PageSizes.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtCore/QDir>
#include <QtCore/QEvent>
#include <QtGui/QFocusEvent>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtWidgets/QButtonGroup>

namespace FRM_PageParams_impl {
namespace {

constexpr quint16 kMsgPaperSize = 1047;
constexpr quint16 kMsgWidth = 1050;
constexpr quint16 kMsgHeight = 1051;
constexpr quint16 kMsgSaveFormat = 8675;
constexpr quint16 kMsgAvailable = 8677;
constexpr quint16 kMsgCustom = 4721;
constexpr quint16 kMsgQuickSetting = 3623;
constexpr quint16 kMsgAlignment = 1048;
constexpr quint16 kMsgPortrait = 1052;
constexpr quint16 kMsgLandscape = 1053;
constexpr quint16 kMsgLocked = 8689;
constexpr quint16 kMsgUserDefined = 1219;
constexpr quint16 kMsgName = 1087;
constexpr quint16 kMsgNameInUse = 1036;
constexpr quint16 kMsgSizeRange = 1054;
constexpr quint16 kChangePageSize = 263;
constexpr quint16 kChangeQuickSettings = 293;
constexpr double kMinCm = 5;
constexpr double kMaxCm = 1000;

TKolvexSpinEdit* MakeCmEdit(QWidget* parent, const char* name, int top)
{
    TKolvexSpinEdit* edit = MakeFrameFloatSpinEdit(parent, name, 90, top, 90, 2);
    edit->setMaxLength(10);
    return edit;
}

bool NameInList(const TKClass_PaperSizes* list, const QString& name)
{
    for (qsizetype i = 0; list && i < list->Count(); ++i) {
        const TKClass_PaperSize* size = list->PaperSize(i);
        if (size && size->UserClassName().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Entered by the user (mouse, keyboard), not by the window getting active again after a dialog.
bool EnteredByUser(const QEvent* event)
{
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace
} // namespace FRM_PageParams_impl

TKOwned<TKClass_PaperSizes> BuildPageWorkingList(TKClass_PageParams* Params)
{
    TKOwned<TKClass_PaperSizes> list = TK_Kolvex::CreateRoot<TKClass_PaperSizes>();
    if (const TKClass_SystemPaperSizes* system = KolvexApplicationContext().SystemPaperSizes()) {
        if (const TKClass_PaperSizes* own = system->PaperSizes()) {
            for (qsizetype i = 0; i < own->Count(); ++i) {
                if (const TKClass_PaperSize* size = own->PaperSize(i))
                    list->AddClassCopyToCollection(size);
            }
        }
    }
    list->AddSystemPaperSizes();
    if (Params) {
        list->MergeGraphicPaperSizes(Params->PaperSizes());
        list->AddGraphicPaperSize(Params->PaperSize());
    }
    list->SortUp(false);
    return list;
}

TKFRM_PageParams::TKFRM_PageParams(QWidget* owner) : TKElementPropertyFrame(owner)
{
    using namespace FRM_PageParams_impl;
    GBPaperSize = new TKolvexGroupBox(FramePanel());
    GBPaperSize->setObjectName(QStringLiteral("GBPaperSize"));
    GBPaperSize->setTitle(MessageText(kMsgPaperSize));
    GBPaperSize->setGeometry(8, 4, 300, 200);
    MakeFrameLabel(GBPaperSize, "LBWidth", MessageText(kMsgWidth) + u':', 10, 24);
    EDX = MakeCmEdit(GBPaperSize, "EDX", 21);
    MakeFrameLabel(GBPaperSize, "LBWidthUnit", QStringLiteral("cm"), 186, 24);
    MakeFrameLabel(GBPaperSize, "LBHeight", MessageText(kMsgHeight) + u':', 10, 50);
    EDY = MakeCmEdit(GBPaperSize, "EDY", 47);
    MakeFrameLabel(GBPaperSize, "LBHeightUnit", QStringLiteral("cm"), 186, 50);
    btn_AddToSystem = new TKolvexButton(GBPaperSize);
    btn_AddToSystem->setObjectName(QStringLiteral("btn_AddToSystem"));
    btn_AddToSystem->setText(MessageText(kMsgSaveFormat));
    btn_AddToSystem->setGeometry(10, 76, 170, 24);
    MakeFrameLabel(GBPaperSize, "LBAvailable", MessageText(kMsgAvailable) + u':', 10, 108);
    ddl_PaperSizes = new TKolvexCBDropDownList(GBPaperSize);
    ddl_PaperSizes->setObjectName(QStringLiteral("ddl_PaperSizes"));
    ddl_PaperSizes->setGeometry(10, 126, 280, 21);
    cbx_UserDefined = MakeFrameCheckBox(GBPaperSize, "cbx_UserDefined", MessageText(kMsgCustom), 10, 152, 280);
    cbx_AsQuicksetting =
        MakeFrameCheckBox(GBPaperSize, "cbx_AsQuicksetting", MessageText(kMsgQuickSetting), 10, 174, 280);
    GBAlign = new TKolvexGroupBox(FramePanel());
    GBAlign->setObjectName(QStringLiteral("GBAlign"));
    GBAlign->setTitle(MessageText(kMsgAlignment));
    GBAlign->setGeometry(8, 210, 300, 50);
    rb_Portrait = MakeFrameRadioButton(GBAlign, "rb_Portrait", MessageText(kMsgPortrait), 10, 22, 130);
    rb_Landscape = MakeFrameRadioButton(GBAlign, "rb_Landscape", MessageText(kMsgLandscape), 150, 22, 130);
    MakeFrameButtonGroup(this, {rb_Portrait, rb_Landscape});
    SetPropertyTag(cbx_AsQuicksetting, TKClass_PageParams::PropAllowQuickConfig);
    SetDesignSize(316, 266);
    EDX->installEventFilter(this);
    EDY->installEventFilter(this);
    connect(ddl_PaperSizes, &QComboBox::activated, this, &TKFRM_PageParams::PaperSizeChosen);
    connect(cbx_UserDefined, &QAbstractButton::toggled, this, [this] {
        if (!FInSetup)
            UpdateEnabling();
    });
    connect(cbx_AsQuicksetting, &QAbstractButton::toggled, this, &TKFRM_PageParams::QuickSettingChange);
    connect(rb_Portrait, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            AlignChange(false);
    });
    connect(rb_Landscape, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            AlignChange(true);
    });
    connect(btn_AddToSystem, &QAbstractButton::clicked, this, &TKFRM_PageParams::AddToSystem);
}

TKFRM_PageParams::~TKFRM_PageParams() = default;

TKClass_PageParams* TKFRM_PageParams::Params() const
{
    return PropertyObjectAs<TKClass_PageParams>();
}

bool TKFRM_PageParams::SystemConfigLocked()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSystem* system = config ? config->GetConfigSystem() : nullptr;
    return system && !system->SystemEdit();
}

void TKFRM_PageParams::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    FWorkingList.reset();
    TKElementPropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    if (TKClass_PageParams* params = Params())
        params->SetOldPaperSize(params->PageSizeX(), params->PageSizeY(), params->PaperSize());
}

void TKFRM_PageParams::RebuildWorkingList()
{
    FWorkingList = BuildPageWorkingList(Params());
}

void TKFRM_PageParams::FillEdits()
{
    using namespace FRM_PageParams_impl;
    TKClass_PageParams* params = Params();
    if (!params || !params->PaperSize())
        return;
    if (!FWorkingList)
        RebuildWorkingList();
    TKClass_PaperSize* paper = params->PaperSize();
    ddl_PaperSizes->clear();
    for (qsizetype i = 0; i < FWorkingList->Count(); ++i)
        ddl_PaperSizes->addItem(FWorkingList->PaperSize(i)->UserClassName());
    const qsizetype index = FWorkingList->GetIndexByIdent(paper->Ident());
    ddl_PaperSizes->setCurrentIndex(int(index));
    if (index >= 0)
        paper->SetName(FWorkingList->PaperSize(index)->Name());
    cbx_UserDefined->setChecked(paper->IsUserDefined());
    cbx_AsQuicksetting->setChecked(params->AllowQuickConfig());
    const bool landscape = paper->IsLandscape();
    rb_Landscape->setChecked(landscape);
    rb_Portrait->setChecked(!landscape);
    const bool locked = SystemConfigLocked();
    btn_AddToSystem->setToolTip(locked ? MessageText(kMsgLocked) : QString());
    UpdateEnabling();
    ShowSize();
}

void TKFRM_PageParams::FillHelpValues()
{
    EDX->SetValue(21);
    EDY->SetValue(29.7);
    EDX->setEnabled(false);
    EDY->setEnabled(false);
}

void TKFRM_PageParams::UpdateEnabling()
{
    const bool user = cbx_UserDefined->isChecked();
    ddl_PaperSizes->setEnabled(!user);
    EDX->setEnabled(user);
    EDY->setEnabled(user);
    btn_AddToSystem->setEnabled(user && !SystemConfigLocked());
}

void TKFRM_PageParams::ShowSize()
{
    TKClass_PageParams* params = Params();
    if (!params || !params->PaperSize())
        return;
    TKClass_PaperSize* paper = params->PaperSize();
    params->SetPageSizeX(params->PageSizeX());
    params->SetPageSizeY(params->PageSizeY());
    TKFrameSetup setup(this);
    EDX->SetValue(paper->Width());
    EDY->SetValue(paper->Height());
    paper->SetIsInGraphic(true);
}

void TKFRM_PageParams::PaperSizeChosen()
{
    using namespace FRM_PageParams_impl;
    const int index = ddl_PaperSizes->currentIndex();
    if (FInSetup || !FWorkingList || index < 0 || index >= FWorkingList->Count())
        return;
    Edit<TKClass_PageParams>(kChangePageSize, [&](TKClass_PageParams& params) {
        TKClass_PaperSize* paper = params.PaperSize();
        paper->AssignClass(FWorkingList->PaperSize(index));
        paper->SetPageAlign(rb_Landscape->isChecked());
        ShowSize();
    });
}

void TKFRM_PageParams::AlignChange(bool Landscape)
{
    using namespace FRM_PageParams_impl;
    TKClass_PageParams* params = Params();
    if (FInSetup || !params || !params->PaperSize() || params->PaperSize()->IsLandscape() == Landscape)
        return;
    Edit<TKClass_PageParams>(kChangePageSize, [&](TKClass_PageParams& page) {
        page.PaperSize()->SetPageAlign(Landscape);
        ShowSize();
    });
}

void TKFRM_PageParams::QuickSettingChange()
{
    using namespace FRM_PageParams_impl;
    Edit<TKClass_PageParams>(kChangeQuickSettings, [&](TKClass_PageParams& params) {
        params.SetAllowQuickConfig(cbx_AsQuicksetting->isChecked());
        if (params.AllowQuickConfig() && params.PaperSizes())
            params.PaperSizes()->AddGraphicPaperSize(params.PaperSize());
        params.TreeViewUI_RefreshChildNodes(false);
    });
}

bool TKFRM_PageParams::eventFilter(QObject* watched, QEvent* event)
{
    using namespace FRM_PageParams_impl;
    if (event->type() == QEvent::FocusIn && EnteredByUser(event) && !FInSetup && !FDialogOpen &&
        (watched == EDX || watched == EDY)) {
        const int field = watched == EDX ? 1 : 2;
        // After the focus change has settled: the dialog runs its own loop.
        QTimer::singleShot(0, this, [this, field] { EditSize(field); });
    }
    return TKElementPropertyFrame::eventFilter(watched, event);
}

void TKFRM_PageParams::EditSize(int Field)
{
    using namespace FRM_PageParams_impl;
    TKClass_PageParams* params = Params();
    if (FDialogOpen || !params || !params->PaperSize())
        return;
    FDialogOpen = true;
    qint32 sizeX = params->PageSizeX();
    qint32 sizeY = params->PageSizeY();
    const QPoint at = GBPaperSize->mapToGlobal(QPoint(5, 20));
    if (ExecutePageSizesDialog(this, sizeX, sizeY, Field, at)) {
        TKClass_PaperSize* paper = params->PaperSize();
        params->SetPageSizeY(sizeY);
        params->SetPageSizeX(sizeX);
        if (!FWorkingList)
            RebuildWorkingList();
        if (FWorkingList->GetIndexByIdent(paper->Ident()) < 0) {
            paper->SetIsUserDefined(true);
            paper->SetName(MessageText(kMsgUserDefined));
            if (TKClass_PaperSizes* quick = params->PaperSizes()) {
                for (qsizetype i = quick->Count() - 1; i >= 0; --i) {
                    if (quick->PaperSize(i) && quick->PaperSize(i)->Name() == MessageText(kMsgUserDefined))
                        quick->AtFree(i);
                }
            }
        } else {
            paper->SetIsUserDefined(false);
        }
        RebuildWorkingList();
        PropertyChange(kChangePageSize);
        SetupEdits();
    }
    FDialogOpen = false;
    SetFocusToTreeView();
}

void TKFRM_PageParams::AddToSystem()
{
    using namespace FRM_PageParams_impl;
    TKClass_PageParams* params = Params();
    if (FInSetup || !params || !params->PaperSize() || SystemConfigLocked())
        return;
    TKClass_PaperSize* paper = params->PaperSize();
    const QString caption = MessageText(kMsgSaveFormat);
    if (paper->Width() < kMinCm || paper->Width() > kMaxCm || paper->Height() < kMinCm || paper->Height() > kMaxCm) {
        MsgBoxResOK(kMsgSizeRange, kMsgSaveFormat, mtWarning);
        return;
    }
    QString name;
    const QPoint at(GBPaperSize->mapToGlobal(QPoint(0, 0)).x(), btn_AddToSystem->mapToGlobal(QPoint(0, 0)).y());
    if (!InputStringDialog(name, MessageText(kMsgName) + u':', true, at, -1) || name.trimmed().isEmpty())
        return;
    if (!FWorkingList)
        RebuildWorkingList();
    TKClass_SystemPaperSizes* global = KolvexApplicationContext().SystemPaperSizes();
    const QString fileName = TKClass_SystemPaperSizes::SystemFileName();
    if (fileName.isEmpty())
        return;
    // The file as it stands now: formats another user saved since the start are kept.
    TKOwned<TKClass_SystemPaperSizes> fresh = TK_Kolvex::CreateRoot<TKClass_SystemPaperSizes>();
    try {
        if (QFileInfo(fileName).isFile())
            fresh->LoadKolvexClassFromFile(fileName, true);
        else if (global)
            fresh->AssignClass(global);
    } catch (const EStreamError& error) {
        MsgBoxOK(error.Message(), caption, mtError);
        return;
    } catch (const EKolvexError& error) {
        MsgBoxOK(error.Message(), caption, mtError);
        return;
    }
    if (NameInList(FWorkingList.get(), name) || NameInList(fresh->PaperSizes(), name)) {
        MsgBoxFmtResOK(kMsgNameInUse, {name}, kMsgSaveFormat, mtError);
        return;
    }
    TKOwned<TKClass_PaperSize> copy = TK_Kolvex::CreateRoot<TKClass_PaperSize>();
    copy->AssignClass(paper);
    copy->SetName(name);
    copy->SetIsUserDefined(false);
    copy->IsGraphicOnly = false;
    fresh->PaperSizes()->AddClassCopyToCollection(copy.get());
    try {
        QDir().mkpath(QFileInfo(fileName).absolutePath());
        fresh->SaveKolvexClassToFile(fileName);
    } catch (const EStreamError& error) {
        MsgBoxOK(error.Message(), caption, mtError);
        return;
    }
    paper->SetName(name);
    paper->SetIsUserDefined(false);
    if (global)
        global->AssignClass(fresh.get());
    RebuildWorkingList();
    SetupEdits();
}
