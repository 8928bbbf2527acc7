/*
 * Edits where a regression writes its log and which kinds of entries go into it. The folder edit
 * and the four boxes all write through EditOptions, which asks for a recalculation only if the
 * options allow logging after the change. The folder button takes the same path indirectly: it
 * sets the text of the edit, whose change handler then stores the folder.
 */
#include "graphics/charts/frames/FRM_RegressionLogOptions.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/charts/regression/TK_RegressionWarnings.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

namespace FRM_RegressionLogOptions_impl {
namespace {

constexpr quint16 kChangeRecalc = 203;
constexpr quint16 kMsgTargetFolder = 2552;
constexpr qint32 kFolderImage = 129;

} // namespace
} // namespace FRM_RegressionLogOptions_impl

TKFRM_RegressionLogOptions::TKFRM_RegressionLogOptions(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_RegressionLogOptions_impl;
    using L = TKClass_RegressionLogOptions;
    IMFolder = new TKolvexImage(FramePanel());
    IMFolder->setObjectName(QStringLiteral("IMFolder"));
    IMFolder->setGeometry(8, 10, 16, 16);
    IMFolder->SetImageFromImageList(GlobalImageList(kil_PropertyImages), kFolderImage);
    EDFolder = MakeChartFrameBtnEdit(FramePanel(), "EDFolder", 30, 8, 280);
    MakeFrameLabel(FramePanel(), "LBLogging", GetResMessageColon(5071), 8, 40);
    // The two long texts stand in labels beside their boxes.
    const auto labelled = [this](const char* boxName, const char* labelName, quint16 text, int top,
                                 TKolvexLabel*& label) {
        // The box has no text of its own. Its label has a fixed width and wraps, with auto-size
        // switched off so that the geometry set below is kept.
        TKolvexCheckBox* box = MakeFrameCheckBox(FramePanel(), boxName, QString(), 16, top, 20);
        label = MakeFrameLabel(FramePanel(), labelName, MessageText(text), 38, top + 2);
        label->SetAutoSize(false);
        label->setWordWrap(true);
        label->setGeometry(38, top + 2, 272, 30);
        return box;
    };
    CBMissing = labelled("CBMissing", "LBMissing", 5070, 60, LBMissing);
    CBMerged = labelled("CBMerged", "LBMerged", 5072, 96, LBMerged);
    CBInputValues = MakeFrameCheckBox(FramePanel(), "CBInputValues", MessageText(5078), 16, 132, 294);
    CBWarnings = MakeFrameCheckBox(FramePanel(), "CBWarnings", MessageText(8127), 16, 155, 294);

    SetPropertyTag(EDFolder, L::PropLogFolder);
    connect(EDFolder, &QLineEdit::textChanged, this,
            [this] { EditOptions([this](L& options) { options.SetLogFolder(EDFolder->Text()); }); });
    EDFolder->OnBtnClick = [this](QObject*) { FolderClick(); };
    // Ties a box, its property tag and its setter together, so that each option needs one line
    // below. The setter is a member pointer captured by value, since the handlers outlive this
    // call; the label is null where the box carries its own text.
    const auto option = [this](TKolvexCheckBox* box, TKolvexLabel* label, quint8 prop, void (L::*set)(bool)) {
        SetPropertyTag(box, prop);
        connect(box, &QAbstractButton::toggled, this,
                [this, set](bool on) { EditOptions([&](L& options) { (options.*set)(on); }); });
        // A click on the label writes what the box shows once more.
        if (label)
            connect(label, &TKolvexLabel::Clicked, this,
                    [this, box, set] { EditOptions([&](L& options) { (options.*set)(box->isChecked()); }); });
    };
    option(CBMissing, LBMissing, L::PropLogMissingInfluencingParam, &L::SetLogMissingInfluencingParam);
    option(CBMerged, LBMerged, L::PropLogMergedInfluencingParams, &L::SetLogMergedInfluencingParams);
    option(CBInputValues, nullptr, L::PropLogUsedInputValues, &L::SetLogUsedInputValues);
    option(CBWarnings, nullptr, L::PropLogWarnings, &L::SetLogWarnings);
    SetDesignSize(320, 182);
}

// Writes first and asks CanLog afterwards, so the answer reflects the new state, for example a
// folder that has just been entered. The object is used without a null test because it is reached
// only when Edit reports success.
template <class F>
void TKFRM_RegressionLogOptions::EditOptions(F&& Write)
{
    using namespace FRM_RegressionLogOptions_impl;
    using L = TKClass_RegressionLogOptions;
    if (Edit<L>(0, Write) && PropertyObjectAs<L>()->CanLog())
        PropertyChange(kChangeRecalc);
}

void TKFRM_RegressionLogOptions::FillEdits()
{
    const auto* options = PropertyObjectAs<TKClass_RegressionLogOptions>();
    if (!options)
        return;
    // Setting the text and the ticks raises the same signals as user input, so this fill relies on
    // Edit to ignore them during a setup.
    EDFolder->SetText(options->LogFolder());
    CBMissing->setChecked(options->LogMissingInfluencingParam());
    CBMerged->setChecked(options->LogMergedInfluencingParams());
    CBInputValues->setChecked(options->LogUsedInputValues());
    CBWarnings->setChecked(options->LogWarnings());
}

void TKFRM_RegressionLogOptions::FillHelpValues()
{
    EDFolder->SetText(QStringLiteral("/home/user/Regression/"));
    CBMissing->setChecked(true);
    CBMerged->setChecked(true);
    CBInputValues->setChecked(false);
    CBWarnings->setChecked(true);
}

// Does nothing during a setup or without options to write to, so the dialog isn't opened for a
// choice that could not be stored.
void TKFRM_RegressionLogOptions::FolderClick()
{
    using namespace FRM_RegressionLogOptions_impl;
    if (FInSetup || !PropertyObjectAs<TKClass_RegressionLogOptions>())
        return;
    // No remembered folder: the dialog starts at the folder typed.
    QString folder = EDFolder->Text().trimmed();
    // The edit is changed only if the dialog reports a choice; after a cancel neither the text nor
    // the stored folder is touched.
    if (EFO_SelectFolderRecent(GetResMessageColon(kMsgTargetFolder), folder, QString(), true))
        EDFolder->SetText(folder);
}
