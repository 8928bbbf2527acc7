/*
 * Edits the version text of the link configuration and exports the configuration to an XML file.
 * The version edit works on the object bound to the frame, while the export asks
 * PendraGlobalConfig() for its object. SetupEdits fills the edit and enables the export button.
 */
#include "foundation/frames/TKFRM_Pendra_Config.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "foundation/TK_Pendra_Config.h"
#include "foundation/frames/PendraFrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "core/util/KolvexInteraction.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>

using namespace Qt::StringLiterals;

TKFRM_Pendra_Config::TKFRM_Pendra_Config(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(kPendraFrameWidth, 3 * kPendraRow);
    QWidget* panel = FramePanel();
    EDVersion = PendraEditRow(panel, "EDVersion", GetResMessageColon(2806), 8);
    BTXMLExport = new TKolvexButton(panel);
    BTXMLExport->setObjectName(u"BTXMLExport"_s);
    BTXMLExport->setGeometry(kPendraFieldLeft, 8 + kPendraRow, 120, 25);
    BTXMLExport->setText(GetResMessage(5703));
    connect(BTXMLExport, &QPushButton::clicked, this, [this] { XMLExportClick(); });
    connect(EDVersion, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (auto* object = PropertyObjectAs<TKClass_Pendra_Config>(); object && !FInSetup) {
            // Blanks are trimmed from the stored version only; the text in the box is left as
            // typed.
            object->SetConfigFileVersion(TrimText(text));
        }
    });

}

void TKFRM_Pendra_Config::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* config = PropertyObjectAs<TKClass_Pendra_Config>();
    if (!config)
        return;
    EDVersion->SetText(config->ConfigFileVersion());
    BTXMLExport->setEnabled(true);
}

void TKFRM_Pendra_Config::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    EDVersion->SetText(u"3.0"_s);
}

// Runs from the export button. It does nothing when no global configuration exists, so the file
// dialog does not open in that case.
void TKFRM_Pendra_Config::XMLExportClick()
{
    TKClass_Pendra_Config* config = PendraGlobalConfig();
    if (!config)
        return;
    TKFileDialogArguments file(u"XML-File (*.xml)|*.XML"_s, QString());
    // A cancelled dialog and an empty file name both end here, before anything is written.
    if (ShowKolvexDialog(kdlg_SaveFile, file) != mrOk || file.FileName.isEmpty())
        return;
    config->SaveToClassXMLFile(file.FileName);
}
