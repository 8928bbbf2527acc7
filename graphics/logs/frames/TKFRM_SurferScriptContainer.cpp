/*
 * Keeps a program path and a start parameter in step between two edits and the container object.
 * SetupEdits and SetHelpCtrlClassMode fill the edits under a TKFrameSetup, and the slots write
 * only while FInSetup is false, so filling is not taken for typing. The file dialog stores nothing
 * itself: it changes the path edit, whose textChanged slot passes the new path on.
 */
#include "graphics/logs/frames/TKFRM_SurferScriptContainer.h"

#include "config/TK_InterpolationExport.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/frames/KolvexFrameControls.h"

namespace TKFRM_SurferScriptContainer_impl {
namespace {

constexpr quint16 kMsgScripterPath = 8148;
constexpr quint16 kMsgExecParam = 8149;
constexpr quint16 kMsgExecutable = 8150;
// This path and the parameter below are sample texts for the help mode only. They do not stand in
// for missing settings: a container with an empty path shows an empty edit.
const QString kDefaultPath = QStringLiteral("C:\\program files\\golden software\\surfer\\scripter\\scripter.exe");
const QString kDefaultParam = QStringLiteral("-x");

} // namespace
} // namespace TKFRM_SurferScriptContainer_impl

TKFRM_SurferScriptContainer::TKFRM_SurferScriptContainer(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_SurferScriptContainer_impl;
    using TContainer = TKClass_SurferScriptContainer;
    LBScripterPath = MakeFrameLabel(FramePanel(), "LBScripterPath", GetResMessageColon(kMsgScripterPath), 8, 8);
    Edit_ScripterPath = new TKolvexBtnEdit(FramePanel());
    Edit_ScripterPath->setObjectName(QStringLiteral("Edit_ScripterPath"));
    Edit_ScripterPath->SetBtnType(bt_3Dots);
    Edit_ScripterPath->setGeometry(8, 26, 320, 21);
    LBExecParam = MakeFrameLabel(FramePanel(), "LBExecParam", GetResMessageColon(kMsgExecParam), 8, 54);
    Edit_ExecParam = MakeFrameEdit(FramePanel(), "Edit_ExecParam", 8, 72, 120);
    SetPropertyTag(Edit_ScripterPath, TContainer::PropScripterPath);
    SetPropertyTag(Edit_ExecParam, TContainer::PropScripterExecuteParam);
    connect(Edit_ScripterPath, &QLineEdit::textChanged, this, [this] {
        // The container is looked up at each change, so the slot holds no pointer that could
        // outlive the object.
        if (auto* container = PropertyObjectAs<TContainer>(); container && !FInSetup)
            container->SetScripterPath(Edit_ScripterPath->Text());
    });
    connect(Edit_ExecParam, &QLineEdit::textChanged, this, [this] {
        if (auto* container = PropertyObjectAs<TContainer>(); container && !FInSetup)
            container->SetScripterExecuteParam(Edit_ExecParam->Text());
    });
    // A callback member and not a signal, so it is assigned; a later assignment would replace this
    // handler.
    Edit_ScripterPath->OnBtnClick = [this](QObject*) { ScripterPathClick(); };
    SetDesignSize(336, 101);
}

void TKFRM_SurferScriptContainer::SetupEdits()
{
    // Has to exist before the first SetText, or the slots would write the texts just read back
    // into the container.
    TKFrameSetup setup(this);
    const auto* container = PropertyObjectAs<TKClass_SurferScriptContainer>();
    // Without a container the edits keep the texts they had.
    if (!container)
        return;
    Edit_ScripterPath->SetText(container->ScripterPath());
    Edit_ExecParam->SetText(container->ScripterExecuteParam());
}

void TKFRM_SurferScriptContainer::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    using namespace TKFRM_SurferScriptContainer_impl;
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Without this guard the sample path and parameter would be stored in a container that the
    // frame already shows.
    TKFrameSetup setup(this);
    Edit_ScripterPath->SetText(kDefaultPath);
    Edit_ExecParam->SetText(kDefaultParam);
}

void TKFRM_SurferScriptContainer::ScripterPathClick()
{
    using namespace TKFRM_SurferScriptContainer_impl;
    if (FInSetup || !PropertyObjectAs<TKClass_SurferScriptContainer>())
        return;
    TStringList filters;
    // Each filter is a caption and a pattern joined by a bar; the executables come first, then all
    // files.
    filters.Add(MessageText(kMsgExecutable) + QStringLiteral("|*.exe"));
    filters.Add(QStringLiteral("*.*|*.*"));
    // Carries the current path into the dialog and the chosen one out. When the dialog returns
    // false, the edit is not touched.
    QString fileName = Edit_ScripterPath->Text();
    if (EFO_OpenFileDialogList(filters, fileName, QString()))
        Edit_ScripterPath->SetText(fileName);
}
