/*
 * Lets the user edit the standard SEP3 conversion rules in a property dialog. ExecuteModalOK first
 * makes sure the configuration file exists, offering a download when it does not, then loads it
 * into a fresh object, shows that object and writes it back only after a confirmed dialog.
 * LoadObjToMethod merely gates the command on the node type. Leaving any dialog without confirming
 * ends the command with nothing saved.
 */
#include "exchange/commands/TFunc_EditSep3ConvertConfig.h"

#include "config/TK_HTTP.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "exchange/commands/TDlgCbxLink.h"
#include "exchange/commands/TMethProjectAddObjects.h"
#include "layers/convert/TK_ObjectConvertConfig.h"
#include "manager/nodes/TKOMSY_System.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "ui/frames/TKolvexClassEditPanel.h"

#include <QtCore/QFileInfo>

using namespace Qt::StringLiterals;

namespace TFunc_EditSep3ConvertConfig_impl {
namespace {

constexpr quint16 kMsgCaption = 6077;          // "Configure SEP3 conversion"
constexpr quint16 kMsgFileNotFound = 5498;
constexpr quint16 kMsgManualInstall = 5499;
constexpr quint16 kMsgDownloadNow = 5500;
constexpr quint16 kMsgDownloadCaption = 6090;  // "Configuration of object conversion"
constexpr quint16 kMsgNoRule = 6100;           // "No conversion rule could be loaded!"
const QString kFileName = u"ABDBSEP3.CNV"_s;
constexpr qint32 kPanelWidth = 400;
constexpr qint32 kWidth = 800;
constexpr qint32 kHeight = 600;

// Returns an empty string while there is no program configuration or no system part in it, so the
// caller has one case to test instead of two null pointers.
QString ConfigFolder()
{
    TKClass_KolvexConfig* config = ProgramConfig();
    return config && config->ConfigSystem() ? config->ConfigSystem()->ConfigFolder() : QString();
}

} // namespace
} // namespace TFunc_EditSep3ConvertConfig_impl

TFunc_EditSep3ConvertConfig::TFunc_EditSep3ConvertConfig(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"Func_EditSep3ConvertConfig"_s);
}

bool TFunc_EditSep3ConvertConfig::LoadObjToMethod()
{
    // The cast accepts only the object-types node, although the result is kept as a general node
    // pointer; any other node, or none, yields null and refuses the command.
    FNode = dynamic_cast<TKOMSY_ObjectTypes*>(KOMClass());
    return FNode != nullptr;
}

void TFunc_EditSep3ConvertConfig::ExecuteModalOK(bool& TreeFocus)
{
    using namespace TFunc_EditSep3ConvertConfig_impl;
    TreeFocus = true;
    const QString fileName = TKClass_ObjectConvertConfig::StandardFileName();
    // An empty name means no standard file is known. The prompt then shows the bare default file
    // name instead of a path.
    if (fileName.isEmpty() || !QFileInfo::exists(fileName)) {
        const QString shown = fileName.isEmpty() ? kFileName : fileName;
        if (!ShowCheckBoxLinkDialog(GetResMessage(kMsgCaption), GetResMessage(kMsgDownloadNow),
                                    GetResMessageFmt(kMsgFileNotFound, {shown}), false, SEP3ConversionHelpUrl(),
                                    GetResMessage(kMsgManualInstall)))
            return;
        // Without a target folder the archive has nowhere to go, so the download is not even
        // started. This case ends as silently as a failed download.
        const QString folder = ConfigFolder();
        if (folder.isEmpty() ||
            !KolvexHTTP().DownloadAndUnzip(kMsgDownloadCaption, SEP3ConversionPackageUrl(), false, folder))
            return;
    }
    TKOwned<TKClass_ObjectConvertConfig> configuration = TK_Kolvex::CreateRoot<TKClass_ObjectConvertConfig>();
    try {
        configuration->LoadStandard();
    } catch (const EKolvexError& e) {
        // The new error leads with the general "no rule" message and carries the lines of the
        // original along, so the cause of the failed load stays readable.
        EKolvexError error = EKolvexError::CreateRes(kMsgNoRule);
        for (const QString& line : e.Errors())
            error.AddErrorLine(line);
        throw error;
    } catch (const std::exception& e) {
        EKolvexError error = EKolvexError::CreateRes(kMsgNoRule);
        error.AddErrorLine(QString::fromUtf8(e.what()));
        throw error;
    }
    // Set after loading, so that a type read from the file cannot replace it; the dialog and the
    // saved file both work with the SEP3 type.
    configuration->ConversionType = cotSep3;
    if (EditPropertiesDialog(configuration.get(), GetResMessage(kMsgCaption), nullptr, mapToGlobal(QPoint(0, 0)),
                             ewpt_TopLeft, {}, kWidth, kHeight, kPanelWidth))
        configuration->SaveStandard();
}
