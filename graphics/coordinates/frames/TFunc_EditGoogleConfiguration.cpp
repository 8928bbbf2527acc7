/*
 * Loads the web-map configuration file into a temporary settings object, shows that object in the
 * property dialog and writes it back to the same file if the dialog is confirmed. LoadObjToMethod
 * succeeds only if the command's object is a TKOMSY_GoogleConfiguration node. The editing itself
 * happens in ExecuteModalOK.
 */
#include "graphics/coordinates/frames/TFunc_EditGoogleConfiguration.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/messages/KolvexMessages.h"
#include "graphics/coordinates/TK_GoogleConfiguration.h"
#include "manager/nodes/TKOMSY_System.h"
#include "ui/forms/files/KolvexFileUtils.h"
#include "ui/frames/TKolvexClassEditPanel.h"

using namespace Qt::StringLiterals;

namespace TFunc_EditGoogleConfiguration_impl {
namespace {

constexpr quint16 kMsgEdit = 4912;
constexpr quint16 kMsgShow = 4913;
constexpr qint32 kWidth = 600;
constexpr qint32 kHeight = 650;
// Modal transition and confirmation before cancelling.
const TPropertyEditOptions kOptions = TPropertyEditOptions::fromInt(160);

} // namespace
} // namespace TFunc_EditGoogleConfiguration_impl

TFunc_EditGoogleConfiguration::TFunc_EditGoogleConfiguration(QWidget* Owner)
    : TKolvexMethodForm(Owner)
{
    setObjectName(u"Func_EditGoogleConfiguration"_s);
}

bool TFunc_EditGoogleConfiguration::LoadObjToMethod()
{
    return ObjectAs<TKOMSY_GoogleConfiguration>(KOMClass()) != nullptr;
}

void TFunc_EditGoogleConfiguration::ExecuteModalOK(bool& TreeFocus)
{
    using namespace TFunc_EditGoogleConfiguration_impl;
    // Set before the early returns, so the caller gets true on every path, including a cancelled
    // edit.
    TreeFocus = true;
    const TKClass_KolvexConfig* config = ProgramConfig();
    const QString fileName = GoogleConfigurationFileName();
    // Without a program configuration or a file name there is nothing to load or save, so no
    // dialog appears.
    if (!config || fileName.isEmpty())
        return;
    // The dialog works on this separate object, so leaving it without confirming keeps the file as
    // it was.
    const TKOwned<TKClass_GoogleConfiguration> settings = TK_Kolvex::CreateRoot<TKClass_GoogleConfiguration>();
    settings->LoadKolvexClassFromFile(fileName, true);
    const QString caption = config->ConfigSystem()->SystemEdit() ? GetResMessage(kMsgEdit)
                                                                 : GetResMessage(kMsgShow) + u':';
    if (!EditPropertiesDialog(settings.get(), caption, nullptr, GetLeftTopPos(), ewpt_TopLeft, kOptions, kWidth,
                              kHeight, -1))
        return;
    EFO_ForceFilePath(fileName);
    settings->SaveKolvexClassToFile(fileName);
}
