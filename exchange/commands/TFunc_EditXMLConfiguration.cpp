/*
 * Shows the XML template collection in a property dialog and, for users with the system right,
 * saves the changes. The right is determined once and then steers the caption, the dialog options
 * and the final write, so the three cannot disagree. The collection lives only for the duration of
 * ExecuteModalOK.
 */
#include "exchange/commands/TFunc_EditXMLConfiguration.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/messages/KolvexMessages.h"
#include "exchange/xml/TK_XML_Document.h"
#include "manager/nodes/TKOMSY_System.h"
#include "ui/frames/TKolvexClassEditPanel.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

using namespace Qt::StringLiterals;

namespace TFunc_EditXMLConfiguration_impl {
namespace {

constexpr quint16 kMsgConfigure = 4883;
constexpr quint16 kMsgView = 4884;
constexpr qint32 kWidth = 800;
constexpr qint32 kHeight = 700;
constexpr qint32 kPanelWidth = 400;

} // namespace
} // namespace TFunc_EditXMLConfiguration_impl

TFunc_EditXMLConfiguration::TFunc_EditXMLConfiguration(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"Func_EditXMLConfiguration"_s);
}

bool TFunc_EditXMLConfiguration::LoadObjToMethod()
{
    return ObjectAs<TKOMSY_XMLConfiguration>(KOMClass()) != nullptr;
}

void TFunc_EditXMLConfiguration::ExecuteModalOK(bool& TreeFocus)
{
    using namespace TFunc_EditXMLConfiguration_impl;
    TreeFocus = true;
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    // Stays empty when there is no configuration; the dialog still opens then, but nothing can be
    // saved.
    const QString fileName = system ? system->XMLTemplateFile() : QString();
    TKOwned<TKClass_XML_TemplateConfig> templates = TK_Kolvex::CreateRoot<TKClass_XML_TemplateConfig>();
    // A file that does not exist yet is no error: the dialog starts with a newly created
    // collection, and confirming it creates the file.
    if (!fileName.isEmpty() && QFileInfo(fileName).isFile())
        templates->LoadKolvexClassFromFile(fileName, true);
    // A missing system configuration counts as having no right to edit.
    const bool mayEdit = system && system->SystemEdit();
    const QString caption = mayEdit ? GetResMessage(kMsgConfigure) : GetResMessage(kMsgView) + u':';
    // Without the right the collection is only shown: no OK, and nothing is ever written.
    TPropertyEditOptions options = trpop_EffectDesign | trpop_ConfirmAbort;
    if (!mayEdit)
        options |= tprop_ShowDisabled;
    const bool confirmed = EditPropertiesDialog(templates.get(), caption, nullptr, GetLeftTopPos(), ewpt_TopLeft,
                                                options, kWidth, kHeight, kPanelWidth);
    // The right is tested again here, so even a confirmed view-only dialog writes nothing.
    if (!confirmed || !mayEdit || fileName.isEmpty())
        return;
    // The first save may go to a folder that does not exist yet. mkpath creates the missing
    // parents as well and does no harm when the folder is already there.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    templates->SaveKolvexClassToFile(fileName);
}
