/*
 * Edits one analysis run and starts it. Binding a run hands its values, actions, ground masses and
 * results to four nested frames. SetupEdits then loads the editors, and Arrange stacks the panels
 * from FInputTop down to the run buttons. User edits go straight into the run object through the
 * lambdas connected in the constructor, which do nothing while FInSetup is set. Btn_RunClick
 * validates the run, executes it and replaces earlier results only after new ones exist.
 */
#include "foundation/frames/TKFRM_PendraO_AnalyseExecute.h"

#include "config/TK_InputPropertiesValues.h"
#include "config/TK_InputPropertyValue.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/frames/TKFRM_InputPropertiesValues.h"
#include "config/frames/TKFRM_InputPropertyValue.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "foundation/PendraEngineProcess.h"
#include "foundation/TK_PendraO_AnalyseExecute.h"
#include "foundation/TK_PendraO_Analyse_ExeResults.h"
#include "foundation/TK_Pendra_Analyse.h"
#include "foundation/frames/PendraFrameControls.h"
#include "foundation/frames/TKFRM_PendraO_Analyse_ExeResults.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtWidgets/QComboBox>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace TKFRM_PendraO_AnalyseExecute_impl {
namespace {
constexpr quint16 kChange = 296;
constexpr qint32 kPurposeAnalyses = 3;
constexpr int kCommandSaveEditor = 67;
constexpr int kCommandEditorPage = 59;
constexpr qintptr kPageMessages = 6;
constexpr int kInputLeft = 130;
constexpr int kWidth = 460;
constexpr int kTopName = 6;
constexpr int kTopUnitSystem = 32;
constexpr int kTopComment = 58;
constexpr int kMemoHeight = 48;
constexpr int kResultsHeight = 250;
constexpr int kRunHeight = 36;

// Gives false when there is no program configuration or it has no system part, so the controls
// that depend on it stay hidden in that case.
bool EditPendraConfig()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    return config && config->ConfigSystem() && config->ConfigSystem()->EditPendraConfig();
}

// An error of the run in the program's error box, as the frame's caller would show it.
void ShowRunError(const std::exception& e)
{
    KolvexInteraction().Inform(ExceptionMessage(e), MessageText(3526), mtError);
}

} // namespace
} // namespace TKFRM_PendraO_AnalyseExecute_impl

TKFRM_PendraO_AnalyseExecute::TKFRM_PendraO_AnalyseExecute(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_PendraO_AnalyseExecute_impl;
    // The height of 300 is provisional: Arrange replaces it with the sum of the panels that are
    // shown.
    SetDesignSize(kWidth, 300);
    QWidget* panel = FramePanel();
    const TKPendraObjectHead head = BuildPendraObjectHead(panel, kInputLeft, kWidth, kTopName, kTopUnitSystem);
    LBName = head.LBName;
    Edit_Name = head.Edit_Name;
    LBUnitSystem = head.LBUnitSystem;
    CBUnitSystem = head.CBUnitSystem;
    LBComment = head.LBComment;
    Memo_Comment = head.Memo_Comment;
    SetPropertyTag(Edit_Name, TKClass_PendraO_AnalyseExecute::PropName);
    SetPropertyTag(CBUnitSystem, TKClass_PendraO_AnalyseExecute::PropUnitSystemGUID);
    SetPropertyTag(Memo_Comment, TKClass_PendraO_AnalyseExecute::PropComment);
    LBVariationCount = new TKolvexLabel(panel);
    LBVariationCount->setObjectName(u"LBVariationCount"_s);

    PNInput = new TKolvexPanel(panel);
    PNInput->setObjectName(u"PNInput"_s);
    // The cast is unchecked here and for the other nested frames, so the class given to
    // FrameClassOf and the target of the cast must stay the same type.
    InputFrame = static_cast<TKFRM_InputPropertiesValues*>(
        MakeSubPropertyFrameOf(FrameClassOf<TKFRM_InputPropertiesValues>(), PNInput, this, u"InputFrame"_s, 0, 0));
    // An edited value shows the plain count again, while the two pick lists below ask the run for
    // a refreshed one.
    InputFrame->FValueChangeNotify = [this](TK3PropertyFrame*) { RefreshVariationCount(false); };
    PNActions = new TKolvexPanel(panel);
    PNActions->setObjectName(u"PNActions"_s);
    ActionFrame = static_cast<TKFRM_InputPropertyValue*>(
        MakeSubPropertyFrameOf(FrameClassOf<TKFRM_InputPropertyValue>(), PNActions, this, u"ActionFrame"_s, 0, 0));
    // Arrange reads the height of this frame, so a list that grew or shrank moves the panels below
    // it and changes the height of the whole frame.
    ActionFrame->FValueChangeNotify = [this](TK3PropertyFrame*) {
        RefreshVariationCount(true);
        Arrange();
    };
    PNGroundMasses = new TKolvexPanel(panel);
    PNGroundMasses->setObjectName(u"PNGroundMasses"_s);
    GroundMassFrame = static_cast<TKFRM_InputPropertyValue*>(MakeSubPropertyFrameOf(
        FrameClassOf<TKFRM_InputPropertyValue>(), PNGroundMasses, this, u"GroundMassFrame"_s, 0, 0));
    GroundMassFrame->FValueChangeNotify = [this](TK3PropertyFrame*) {
        RefreshVariationCount(true);
        Arrange();
    };
    PNResults = new TKolvexPanel(panel);
    PNResults->setObjectName(u"PNResults"_s);
    LBResults = new TKolvexLabel(PNResults);
    LBResults->setObjectName(u"LBResults"_s);
    ResultsFrame = static_cast<TKFRM_PendraO_Analyse_ExeResults*>(MakeSubPropertyFrameOf(
        FrameClassOf<TKFRM_PendraO_Analyse_ExeResults>(), PNResults, this, u"ResultsFrame"_s, kInputLeft, 0));
    PNRun = new TKolvexPanel(panel);
    PNRun->setObjectName(u"PNRun"_s);
    Btn_Run = new TKolvexButton(PNRun);
    Btn_Run->setObjectName(u"Btn_Run"_s);
    Btn_Run->setGeometry(kInputLeft, 6, 110, 25);
    BTDebug = new TKolvexButton(PNRun);
    BTDebug->setObjectName(u"BTDebug"_s);
    BTDebug->setGeometry(kInputLeft + 116, 6, 50, 25);
    CBCopyResultFiles = new TKolvexCheckBox(PNRun);
    CBCopyResultFiles->setObjectName(u"CBCopyResultFiles"_s);
    // The row ends 8 pixels before the frame edge: the buttons cover 130 to 240 and 246 to 296,
    // and the box starts at 302 with a width of 460 - 130 - 180 = 150, which ends at 452.
    CBCopyResultFiles->setGeometry(kInputLeft + 172, 9, kWidth - kInputLeft - 180, 19);
    // Read once, when the frame is built; a right granted later shows only in a frame created
    // after that.
    const bool administrator = EditPendraConfig();
    BTDebug->setVisible(administrator);
    CBCopyResultFiles->setVisible(administrator);

    LBName->SetCaption(GetResMessageColon(2051));
    LBUnitSystem->SetCaption(GetResMessageColon(4586));
    LBComment->SetCaption(GetResMessageColon(2778));
    LBResults->SetCaption(GetResMessageColon(5280));
    Btn_Run->setText(GetResMessage(3526));
    BTDebug->setText(u"XML"_s);
    // The kept files go to the user's own folder, which the box names.
    CBCopyResultFiles->SetCaption(GetResMessage(16924) + u' ' +
                                  QDir::toNativeSeparators(TKClass_PendraO_AnalyseExecute::KeptFilesFolder()));

    // Qt emits textEdited for typing but not for a text set by code.
    connect(Edit_Name, &QLineEdit::textEdited, this, [this](const QString& text) {
        TKClass_PendraO_AnalyseExecute* run = Run();
        if (FInSetup || !run)
            return;
        run->SetName(text);
        RefreshClassName();
        PropertyChange(kChange);
        run->RefreshFieldContentOnSVObject();
    });
    // Qt emits textChanged for setPlainText as well. The FInSetup test keeps SetupEdits and the
    // help mode from writing the loaded text back into the run and reporting a change.
    connect(Memo_Comment, &QPlainTextEdit::textChanged, this, [this] {
        TKClass_PendraO_AnalyseExecute* run = Run();
        if (FInSetup || !run)
            return;
        run->SetComment(Memo_Comment->toPlainText());
        PropertyChange(kChange);
    });
    connect(CBUnitSystem, &QComboBox::activated, this, [this](int index) {
        TKClass_PendraO_AnalyseExecute* run = Run();
        // FUnitSystemGUIDs runs parallel to the rows of the box, so the row number is the list
        // index. With three GUIDs, rows 0 to 2 are accepted, while -1 and 3 are ignored.
        if (FInSetup || !run || index < 0 || index >= FUnitSystemGUIDs.size())
            return;
        run->SetUnitSystemGUID(FUnitSystemGUIDs.at(index));
        // The order counts: the new GUID is stored, the unit system is set up from it, and only
        // then are the value editors loaded again.
        run->SetupUnitSystem();
        {
            // The guard covers only the reload of the value editors and ends before the layout is
            // redone and the change is reported.
            TKFrameSetup setup(this);
            InputFrame->SetupEdits();
        }
        Arrange();
        RefreshClassNames();
        PropertyChange(kChange);
    });
    connect(Btn_Run, &QPushButton::clicked, this, [this] { Btn_RunClick(); });
    connect(BTDebug, &QPushButton::clicked, this, [this] { BTDebugClick(); });
}

TKClass_PendraO_AnalyseExecute* TKFRM_PendraO_AnalyseExecute::Run() const
{
    return PropertyObjectAs<TKClass_PendraO_AnalyseExecute>();
}

void TKFRM_PendraO_AnalyseExecute::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TKClass_PendraO_AnalyseExecute* run = Run();
    if (!run) {
        // All four nested frames are unbound, so that none of them goes on showing parts of the
        // run that was bound before.
        InputFrame->SetPropertyClassObject(nullptr, AParentFrameHandler);
        ActionFrame->SetPropertyClassObject(nullptr, AParentFrameHandler);
        GroundMassFrame->SetPropertyClassObject(nullptr, AParentFrameHandler);
        ResultsFrame->SetPropertyClassObject(nullptr, AParentFrameHandler);
        return;
    }
    InputFrame->SetPropertyClassObject(run->InputPropertiesValues(), AParentFrameHandler);
    // Both calls come before the two pick lists are bound, so that the frames receive objects the
    // run has already prepared.
    run->PrepareInputAction();
    run->PrepareInputGroundMass();
    ActionFrame->SetPropertyClassObject(run->InputActionGUIDS(), AParentFrameHandler);
    GroundMassFrame->SetPropertyClassObject(run->InputGroundMassGUIDS(), AParentFrameHandler);
    // The pick lists are checked by FrameIsValid, and only once they name something: the walk
    // over the owned frames must not refuse an empty choice.
    ActionFrame->SetAutoClassValid(false);
    GroundMassFrame->SetAutoClassValid(false);
    // Works in two passes: asked with 0, each frame answers with the width it needs, and the
    // largest answer is then set on all three, so their input columns line up. Answers of 120, 150
    // and 135 give 150 for each.
    const qint32 width = std::max({InputFrame->HorAlignInputPropertyValue(0), ActionFrame->HorAlignInputPropertyValue(0),
                                   GroundMassFrame->HorAlignInputPropertyValue(0)});
    InputFrame->HorAlignInputPropertyValue(width);
    ActionFrame->HorAlignInputPropertyValue(width);
    GroundMassFrame->HorAlignInputPropertyValue(width);
    // The run checks its stored results before the list is bound; the tree itself is filled later,
    // by the SetupEdits of the nested frame.
    run->CheckExistingPostProcExeResults();
    ResultsFrame->SetPropertyClassObject(run->PostProcExeResults(), AParentFrameHandler);
}

// Fixes the comment position first, then FInputTop, then loads the nested frames. Arrange has to
// come last, because it needs both FInputTop and the heights the nested frames have after loading.
void TKFRM_PendraO_AnalyseExecute::SetupEdits()
{
    using namespace TKFRM_PendraO_AnalyseExecute_impl;
    TKFrameSetup setup(this);
    TKClass_PendraO_AnalyseExecute* run = Run();
    if (!run)
        return;
    const bool generator = run->IsGenerator();
    int commentTop = kTopComment;
    // A run that is not a generator has no unit system row, so its comment moves up into that
    // place and the name becomes read-only.
    if (generator) {
        Edit_Name->SetText(run->Name());
        Edit_Name->SetReadOnly(false);
        FillPendraUnitSystems(CBUnitSystem, FUnitSystemGUIDs, *run, run->UnitSystemGUID(), kPurposeAnalyses);
    } else {
        Edit_Name->SetText(run->TreeName());
        Edit_Name->SetReadOnly(true);
        commentTop = kTopUnitSystem;
    }
    LBUnitSystem->setVisible(generator);
    CBUnitSystem->setVisible(generator);
    LBComment->setGeometry(8, commentTop + 3, kInputLeft - 12, 16);
    Memo_Comment->setGeometry(kInputLeft, commentTop, kWidth - kInputLeft - 8, kMemoHeight);
    Memo_Comment->setPlainText(run->Comment());
    // For a generator this gives 58 + 48 + 6 = 112, and the count line below raises it to 134.
    // Otherwise it stays at 32 + 48 + 6 = 86.
    FInputTop = commentTop + kMemoHeight + 6;
    LBVariationCount->setVisible(generator);
    if (generator) {
        LBVariationCount->setGeometry(8, FInputTop, kWidth - 16, 16);
        FInputTop += 22;
    }
    RefreshVariationCount(true);
    InputFrame->SetupEdits();
    ActionFrame->SetupEdits();
    GroundMassFrame->SetupEdits();
    ResultsFrame->SetupEdits();
    Arrange();
}

// Places each shown panel directly under the one before; a hidden panel takes no height. It can be
// called again whenever a nested frame changes its height, since FInputTop is only read here.
void TKFRM_PendraO_AnalyseExecute::Arrange()
{
    using namespace TKFRM_PendraO_AnalyseExecute_impl;
    const TKClass_PendraO_AnalyseExecute* run = Run();
    if (!run)
        return;
    const bool generator = run->IsGenerator();
    const bool postProcessing = run->AnalysisProcessType() == panltp_postprocessing;
    int top = FInputTop;
    PNInput->setGeometry(0, top, kWidth, InputFrame->height());
    top += InputFrame->height();
    const bool pickLists = !postProcessing;
    PNActions->setVisible(pickLists);
    PNGroundMasses->setVisible(pickLists);
    if (pickLists) {
        PNActions->setGeometry(0, top, kWidth, ActionFrame->height());
        top += ActionFrame->height();
        PNGroundMasses->setGeometry(0, top, kWidth, GroundMassFrame->height());
        top += GroundMassFrame->height();
    }
    // Pick lists and results exclude each other. A post-processing run that is not a generator
    // shows neither of them, only the input values.
    const bool results = generator && postProcessing;
    PNResults->setVisible(results);
    if (results) {
        // The results line up with the input column of the pick lists, which were aligned when the
        // run was bound. The ground mass frame answers for them although its panel is hidden here.
        // An answer of 150 leaves 460 - 150 = 310 for the list; the label keeps at least the usual
        // 130.
        const int labelWidth = std::max(GroundMassFrame->IPVInputStartLeft(), kInputLeft);
        PNResults->setGeometry(0, top, kWidth, kResultsHeight);
        LBResults->setGeometry(8, 12, labelWidth - 12, 16);
        ResultsFrame->setGeometry(labelWidth, 0, kWidth - labelWidth, kResultsHeight);
        top += kResultsHeight;
    }
    PNRun->setVisible(generator);
    if (generator) {
        PNRun->setGeometry(0, top, kWidth, kRunHeight);
        top += kRunHeight;
    }
    // For a post-processing generator with input values 100 high, top is 134 + 100 + 250 + 36 =
    // 520.
    SetDesignSize(kWidth, top);
    AdjustFrameHandlerHeight();
}

void TKFRM_PendraO_AnalyseExecute::RefreshVariationCount(bool Refreshed)
{
    TKClass_PendraO_AnalyseExecute* run = Run();
    if (!run)
        return;
    LBVariationCount->SetCaption(GetResMessageColon(4242) + u' ' +
                                 (Refreshed ? run->VariationCountRefreshed() : run->VariationCount()));
}

bool TKFRM_PendraO_AnalyseExecute::FrameIsValid(bool ShowErrorMessage)
{
    const TKClass_PendraO_AnalyseExecute* run = Run();
    if (!InputFrame->FrameIsValid(ShowErrorMessage))
        return false;
    // An empty choice passes. A list that names something must pass its own edits and the class
    // check, which was taken out of the automatic walk when the run was bound. The tests stop at
    // the first failure, so later ones add no further message.
    if (run && !run->ActionGUIDs().isEmpty() &&
        !(ActionFrame->FrameIsValid(ShowErrorMessage) && ActionFrame->CheckClassValid(ShowErrorMessage)))
        return false;
    if (run && !run->GroundMassGUIDs().isEmpty() &&
        !(GroundMassFrame->FrameIsValid(ShowErrorMessage) && GroundMassFrame->CheckClassValid(ShowErrorMessage)))
        return false;
    return true;
}

void TKFRM_PendraO_AnalyseExecute::Btn_RunClick()
{
    using namespace TKFRM_PendraO_AnalyseExecute_impl;
    TKClass_PendraO_AnalyseExecute* run = Run();
    if (!run || !CheckClassValid(true) || !run->CanExecute())
        return;
    // The earlier results stay until the new run has stored results of its own.
    QList<qint16> earlier;
    if (run->HasAnalysisResults()) {
        if (KolvexInteraction().Ask(MessageText(4236) + u"\r\n"_s + MessageText(5839), MessageText(4235),
                                    TMsgDlgButtons{mbYes, mbNo}, mbYes, mtConfirmation) != mrYes)
            return;
        // Taken before the run, because afterwards old and new ids stand in the same list. It
        // stays empty when there is nothing to replace, and the deletion below is then skipped.
        earlier = run->AnalysisResultLocIDs();
    }
    if (!run->CheckEnginePrograms())
        return;
    // isVisibleTo asks whether the box would show if this frame did, so the answer does not depend
    // on the frame being on screen. A box hidden from the user counts as not ticked.
    run->CopyEngineResultFiles = CBCopyResultFiles->isVisibleTo(this) && CBCopyResultFiles->isChecked();
    // If ExecuteAnalyse throws, this start value remains and the switch to the messages page does
    // not happen.
    qint32 result = TKClass_PendraO_AnalyseExecute::per_NotRun;
    try {
        result = run->ExecuteAnalyse(QString());
        if (!earlier.isEmpty()) {
            const QList<qint16> now = run->AnalysisResultLocIDs();
            // A result counts as new when its id was not there before. With 1 and 2 earlier, a
            // list of 1, 2, 3 afterwards removes 1 and 2, while an unchanged list of 1, 2 removes
            // nothing.
            const bool stored = std::any_of(now.begin(), now.end(), [&](qint16 id) { return !earlier.contains(id); });
            if (stored)
                run->DeleteAnalysisResults(earlier);
        }
    } catch (const std::exception& e) {
        // The exception must end here, since Qt does not support exceptions that leave a slot.
        ShowRunError(e);
    }
    // Reached after a failed run too, because the catch block does not return. Events handled by
    // processEvents may change the frame or its run, so the code after it uses only the local
    // result.
    PendraPostMainWindowCommand(kCommandSaveEditor, 0);
    QCoreApplication::processEvents();
    if (result == TKClass_PendraO_AnalyseExecute::per_View)
        PendraPostMainWindowCommand(kCommandEditorPage, kPageMessages);
}

void TKFRM_PendraO_AnalyseExecute::BTDebugClick()
{
    TKClass_PendraO_AnalyseExecute* run = Run();
    if (!run || !run->CanExecute())
        return;
    TKFileDialogArguments file(u"XML-File (*.xml)|*.XML"_s, QString(), u"PendraDebug"_s);
    // An empty file name must not go on to ExecuteAnalyse: that is what Btn_RunClick passes to
    // start a real run, whereas a name makes it write the input files only.
    if (ShowKolvexDialog(kdlg_SaveFile, file) != mrOk || file.FileName.isEmpty())
        return;
    try {
        run->ExecuteAnalyse(file.FileName);
    } catch (const std::exception& e) {
        TKFRM_PendraO_AnalyseExecute_impl::ShowRunError(e);
    }
}

void TKFRM_PendraO_AnalyseExecute::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The guard keeps the sample texts out of a bound run, because setting the comment fires the
    // same signal as typing.
    TKFrameSetup setup(this);
    Edit_Name->SetText(u"Run north"_s);
    CBUnitSystem->clear();
    CBUnitSystem->addItem(u"SI"_s);
    Memo_Comment->setPlainText(u"Bearing capacity of the bow legs"_s);
    LBVariationCount->SetCaption(GetResMessageColon(4242) + u" 4"_s);
}
