/*
 * Runs the toolbar buttons, panel buttons and keys of the base data editor. A click is turned
 * through a tag table into a command and an argument, and RunBasCommand hands these to a
 * TBAS_EDITOR method. For moving, inserting, duplicating and deleting records, the method takes a
 * snapshot with RecordInput, lets a free decision function choose the step, then carries that step
 * out on the grid, notebook, text editor or project object. Keys work alike: KeyInput collects the
 * state, BasKeyDecision chooses, KeyDown executes. Directions are coded 0 first, 1 last, 2
 * previous and 3 next throughout, and record numbers shown to the user start at 1 while table rows
 * start at 0.
 */
#include "layers/editor/Meth_BaseEdit.h"

#include "config/TK_ObjectType.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_TC.h"
#include "documents/TADCObjectTypeDefs.h"
#include "layers/editor/SynLayerEdit.h"
#include "layers/editor/TITNOTE.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_InputMaskRegistration.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexGeneralDialogs.h"
#include "ui/forms/KolvexMethodWindows.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"
#include "ui/frames/TKolvexClassEditPanel.h"
#include "ui/grid/TKolvexCxGrid.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>

namespace MethBaseEditCommands_impl {
namespace {

// Each row holds a button tag, the command and its argument. Tag 121, for example, gives
// bcmd_Navigate with 3, a move to the next record. Rows may stand in any order because the lookup
// scans them, but a tag must appear only once: the first match wins. What the argument means
// depends on the command; for bcmd_Page it is the GBEditorType of the page to open.
constexpr TBasToolCommand kToolCommands[] = {
    {101, bcmd_ShowLayouts, 0},
    {102, bcmd_Edit, 0},
    {103, bcmd_Save, 0},
    {104, bcmd_Undo, 0},
    {107, bcmd_Clip, 0},
    {108, bcmd_Clip, 1},
    {110, bcmd_Clip, 2},
    {116, bcmd_SelectTable, 0},
    {117, bcmd_SelectInputMask, 0},
    {118, bcmd_FullTextEditor, 0},
    {119, bcmd_GeneralDataDefaults, 0},
    {120, bcmd_Navigate, 2},
    {121, bcmd_Navigate, 3},
    {141, bcmd_Navigate, 0},
    {142, bcmd_Navigate, 1},
    {122, bcmd_Insert, 0},
    {123, bcmd_Duplicate, 0},
    {124, bcmd_Delete, 0},
    {125, bcmd_CheckInput, 0},
    {126, bcmd_LayerPreview, 1},
    {127, bcmd_LayerPreview, 2},
    {143, bcmd_LayerPreview, 3},
    {128, bcmd_SEP3Tree, 0},
    {135, bcmd_NewObject, 0},
    {144, bcmd_ShortCuts, 0},
    {145, bcmd_Documents, 0},
    {146, bcmd_Help, 0},
    {151, bcmd_Page, TITEditor},
    {152, bcmd_Page, HEXTEditor},
    {153, bcmd_Page, HNMEditor},
    {154, bcmd_Page, LNKEditor},
    {155, bcmd_Page, SCHEditor},
    {156, bcmd_Page, SEDEditor},
    {157, bcmd_Page, ASBEditor},
    {158, bcmd_Page, SNDEditor},
    {159, bcmd_Page, DMDEditor},
    {160, bcmd_WellTable, 3},
    {161, bcmd_WellTable, 4},
    {162, bcmd_WellTable, 15},
    {163, bcmd_WellTable, 5},
    {164, bcmd_WellTable, 6},
    {165, bcmd_WellTable, 8},
    {166, bcmd_WellTable, 7},
    {167, bcmd_GetWellConstruction, 0},
    {168, bcmd_EditDULP, 0},
    {169, bcmd_LayerVersionPage, 0},
    {170, bcmd_LayerVersionPage, 1},
    {171, bcmd_MainSubLayers, 1},
    {172, bcmd_MainSubLayers, 0},
    {173, bcmd_PumpingPage, 0},
    {174, bcmd_PumpingPage, 1},
    {179, bcmd_CopyFieldLayers, 0},
    {181, bcmd_SelectStyleSheet, 0},
};

// Kept apart from the toolbar table because the class of the clicked button decides which table is
// searched. A tag entered in the wrong table is not found and the click does nothing.
constexpr TBasToolCommand kPanelCommands[] = {
    {129, bcmd_NewDataSequence, 0},     {130, bcmd_RenameDataSequence, 0},    {131, bcmd_DeleteDataSequence, 0},
    {132, bcmd_ImportSounding, 0},      {133, bcmd_EditSoundingHeadData, 0},  {134, bcmd_CalculateDataSequence, 0},
    {244, bcmd_ExportDataSequencesCSV, 0},
};

// Tags of the tools the commands read.
constexpr int kTagEdit = 102;
// These values have to match the tags in kToolCommands. The key handling asks for the state of a
// tool by its tag and then runs the same action, so a tag changed in one place only would test the
// wrong button.
constexpr int kTagPrevDS = 120;
constexpr int kTagNextDS = 121;
constexpr int kTagInsertLine = 122;
constexpr int kTagCopyLine = 123;
constexpr int kTagDeleteLine = 124;
constexpr int kTagCheckSyntax = 125;
constexpr int kTagPrevGraph = 126;
constexpr int kTagPrevDIN = 127;
constexpr int kTagPrevSEP3 = 128;
constexpr int kTagTopDS = 141;
constexpr int kTagBottomDS = 142;
constexpr int kTagSVQuery = 143;
constexpr int kTagSVZMain = 171;
constexpr int kTagSVZSub = 172;

// Page flags: read-only table, no deleting, no adding.
constexpr int kFlagReadOnly = 4;
constexpr int kFlagNoDelete = 6;
// Blocks inserting and duplicating, and in edit mode also stops a forward move on the layer page
// from going past the last record. kFlagNoDelete blocks deleting only, while kFlagReadOnly blocks
// all three and makes layer navigation behave as it does outside edit mode.
constexpr int kFlagNoAdd = 7;

// Compared with ASBActTabType. The bcmd_WellTable rows for tags 165, 160 and 164 pass the same
// three numbers to SwitchWellTable, so both places have to change together.
constexpr int kWellFilterTable = 8;
constexpr int kWellGeneralTable = 3;
constexpr int kWellCasingTable = 6;

// Messages.
constexpr quint16 kMsgDuplicateAll = 2742;
constexpr quint16 kCapDuplicateAll = 2741;
constexpr quint16 kMsgDuplicateDone = 2743;
constexpr quint16 kMsgSep3NoDuplicate = 4457;
constexpr quint16 kCapDuplicateLayer = 2667;
constexpr quint16 kMsgDuplicateAsLast = 2677;
constexpr quint16 kMsgDuplicateAsNext = 2676;
constexpr quint16 kMsgSep3NoDelete = 4455;
constexpr quint16 kCapDeleteVersion = 2307;
constexpr quint16 kMsgDeleteVersion = 2309;
constexpr quint16 kCapDeleteLayer = 2144;
constexpr quint16 kMsgDeleteLayer = 2145;
constexpr quint16 kCapDeletePumping = 2766;
constexpr quint16 kMsgDeletePumping = 2765;
constexpr quint16 kCapInputControl = 1635;
constexpr quint16 kMsgNoSyntaxErrors = 1642;
constexpr quint16 kCapShortCuts = 2947;

// Help topics and guide pages.
constexpr qint32 kHelpSep3Object = 2099;
constexpr qint32 kHelpGeneralData = 145;
constexpr qint32 kHelpLayers = 337;
constexpr qint32 kHelpSamples = 147;
constexpr qint32 kHelpWell = 148;
constexpr qint32 kHelpDataSequences = 412;
constexpr qint32 kHelpOther = 144;

// Record, layout, document and new object commands, as well as the input check, ask this first and
// return at once while an action is running, so a second click or key cannot start another step in
// the middle of it.
bool Busy()
{
    return KolvexInteraction().ActionRunning();
}

bool Ctrl(Qt::KeyboardModifiers shift)
{
    return shift.testFlag(Qt::ControlModifier);
}
bool Alt(Qt::KeyboardModifiers shift)
{
    return shift.testFlag(Qt::AltModifier);
}
bool ShiftKey(Qt::KeyboardModifiers shift)
{
    return shift.testFlag(Qt::ShiftModifier);
}

// The navigation keys of a page with a notebook; a key not taken goes to the notebook when it
// does not have the focus.
TBasKeyAction NavigationKeys(const TBasKeyInput& input, int key, Qt::KeyboardModifiers shift)
{
    TBasKeyAction action;
    if (!input.HasNotebook)
        return action;
    // The key is taken only when the matching tool is enabled. Ctrl+PageDown with tool 121 enabled
    // gives bkc_Navigate with 3; with the tool disabled the loop finds nothing and the key is
    // offered to the notebook below like any other.
    if (Ctrl(shift)) {
        static constexpr struct {
            int Key;
            int Tag;
            int Direction;
        } kKeys[] = {{Qt::Key_PageUp, kTagPrevDS, 2},
                     {Qt::Key_PageDown, kTagNextDS, 3},
                     {Qt::Key_End, kTagBottomDS, 1},
                     {Qt::Key_Home, kTagTopDS, 0}};
        for (const auto& entry : kKeys) {
            if (entry.Key == key && input.ToolEnabled && input.ToolEnabled(entry.Tag)) {
                action.Command = bkc_Navigate;
                action.Arg = entry.Direction;
                action.Consumed = true;
                return action;
            }
        }
    }
    // When the notebook already has the focus it receives the key itself, and passing it on again
    // would handle one key press twice.
    action.ToNotebook = !input.NotebookHasFocus;
    return action;
}

// A callback that was not set counts as disabled, so a partly filled TBasKeyInput leads to no
// command instead of a call through an empty function.
bool Enabled(const TBasKeyInput& input, int tag)
{
    return input.ToolEnabled && input.ToolEnabled(tag);
}
bool Visible(const TBasKeyInput& input, int tag)
{
    return input.ToolVisible && input.ToolVisible(tag);
}

// Ins, Ctrl+Del and (on the layer page) Ctrl+D: consumed whether or not the tool is enabled.
bool RecordKeys(const TBasKeyInput& input, int key, Qt::KeyboardModifiers shift, bool withDuplicate,
                TBasKeyAction& action)
{
    TBasKeyCommand command = bkc_None;
    int tag = 0;
    // Ins with Ctrl or Shift is not matched here, so these combinations stay free for other
    // handling. Delete is the reverse case: it needs Ctrl, and plain Del goes on to the control
    // that edits the text.
    if (key == Qt::Key_Insert && !Ctrl(shift) && !ShiftKey(shift)) {
        command = bkc_Insert;
        tag = kTagInsertLine;
    } else if (key == Qt::Key_Delete && Ctrl(shift)) {
        command = bkc_Delete;
        tag = kTagDeleteLine;
    } else if (withDuplicate && key == Qt::Key_D && Ctrl(shift) && !Alt(shift)) {
        command = bkc_Duplicate;
        tag = kTagCopyLine;
    } else {
        return false;
    }
    // The key is marked as taken before the tool is checked. With a disabled tool the command
    // stays bkc_None but the return value is still true, so the caller stops and the key does not
    // reach the notebook or text editor.
    action.Consumed = true;
    if (Enabled(input, tag))
        action.Command = command;
    return true;
}

} // namespace
} // namespace MethBaseEditCommands_impl

// ---------------------------------------------------------------------------------------------
// Dispatch tables

std::span<const TBasToolCommand> BasToolCommands()
{
    return MethBaseEditCommands_impl::kToolCommands;
}

std::span<const TBasToolCommand> BasPanelCommands()
{
    return MethBaseEditCommands_impl::kPanelCommands;
}

// Searches one table from the top and returns a pointer into the constant array, valid for the
// whole run of the program. The result is null for an unknown tag, which callers have to test.
const TBasToolCommand* FindBasToolCommand(int Tag, bool PanelButton)
{
    for (const TBasToolCommand& entry : PanelButton ? BasPanelCommands() : BasToolCommands()) {
        if (entry.Tag == Tag)
            return &entry;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Record decisions

TBasRecordDecision BasNavigateDecision(const TBasRecordInput& Input, int Direction)
{
    using namespace MethBaseEditCommands_impl;
    const TBasControlState& s = Input.State;
    TBasRecordDecision d;
    d.RefreshStatus = true;
    // The grid comes before any page rule. It gets the raw direction and handles its own ends, so
    // no record numbers are compared for it.
    if (s.HasGrid) {
        d.Step = brs_Grid;
        d.Arg = Direction;
        return d;
    }
    const int n = s.RecordNumber;
    const int c = s.RecordCount;
    // Next and last count as forward, previous and first as backward. Only a forward move can run
    // past the last record or create a new one, so the limits below depend on this.
    const bool forward = Direction == 3 || Direction == 1;
    const bool readOnly = s.PageFlag(kFlagReadOnly);
    d.Step = brs_StatusOnly;
    switch (s.Page) {
    case SCHEditor:
        // At record 1 there is nothing before, so both backward directions beep. This test stands
        // ahead of the edit mode branch and holds for browsing and editing alike.
        if (!forward && ((s.HasNotebook && n == 1) || (s.HasLayerTextEditor && n == 1))) {
            d.Step = brs_Beep;
            d.RefreshStatus = false;
            return d;
        }
        // A read-only page is browsed by the same rules as one outside edit mode: no input check,
        // no defaults and no record beyond the last one.
        if (!s.EditMode || readOnly) {
            if (s.VersionTitle) {
                d.Step = brs_LayerVersion;
                d.Arg = Direction;
            } else if (s.HasNotebook) {
                if (forward && n == c) {
                    d.Step = brs_Beep;
                    d.RefreshStatus = false;
                    return d;
                }
                d.Step = brs_LayerRecord;
                // A backward move can leave an empty record at the end of the table, which is
                // removed before moving. A forward move gets here only when the current record is
                // not the last, so it needs no such step.
                d.Before = forward ? bbm_None : bbm_DeleteEmptyLast;
                // With record 3 of 7 shown, direction 3 gives 4, direction 1 gives 7, direction 2
                // gives 2 and direction 0 gives 1.
                d.Target = Direction == 3 ? n + 1 : Direction == 1 ? c : Direction == 2 ? n - 1 : 1;
            }
            return d;
        }
        // Set before the beep cases below as well. NavigateRecord therefore checks the input first
        // and beeps only if it is valid.
        d.NeedsInputValid = true;
        if (s.VersionTitle) {
            d.Step = brs_LayerVersion;
            d.Arg = Direction;
        } else if (s.HasNotebook) {
            // Unlike browsing, a forward move from the last record is allowed when the page
            // permits adding: at record 5 of 5 the target is 6, a new record. An empty mask stops
            // every forward move, so that empty records cannot be lined up one after another.
            if (forward && ((n >= c && s.PageFlag(kFlagNoAdd)) || Input.MaskEmpty)) {
                d.Step = brs_Beep;
                d.RefreshStatus = false;
                return d;
            }
            d.Step = brs_LayerRecord;
            d.Before = bbm_PostOrDeleteEmpty;
            d.Target = Direction == 3 ? n + 1 : Direction == 1 ? c : Direction == 2 ? n - 1 : 1;
            // Only a forward move can land on a new record, so only then are defaults requested
            // from LayerRecordNeeded.
            d.WithDefaults = forward;
        } else if (s.HasLayerTextEditor) {
            d.Step = brs_LayerText;
            d.Arg = forward ? 1 : -1;
        }
        return d;
    case ASBEditor:
        if (s.HasNotebook) {
            d.Step = brs_WellRecord;
            d.Arg = Direction;
        }
        return d;
    // This page can be stepped through only while the pumping title is shown. The input is checked
    // just in edit mode, as there is nothing entered to check otherwise.
    case HNMEditor:
        if (s.PumpingTitle) {
            d.Step = brs_PumpingVersion;
            d.Arg = Direction;
            d.NeedsInputValid = s.EditMode;
        }
        return d;
    default:
        return d;
    }
}

// Decides what an insert means for the control on show, in the order grid, version title,
// notebook, text editor. Pages that are read-only or closed to adding return before a step is set.
// Argument 4, one past the four directions, asks the version navigation for a new version.
TBasRecordDecision BasInsertDecision(const TBasRecordInput& Input)
{
    using namespace MethBaseEditCommands_impl;
    const TBasControlState& s = Input.State;
    TBasRecordDecision d;
    if (s.PageFlag(kFlagReadOnly) || s.PageFlag(kFlagNoAdd))
        return d;
    d.NeedsInputValid = true;
    d.RefreshStatus = true;
    d.Step = brs_StatusOnly;
    if (s.HasGrid) {
        d.Step = brs_Grid;
    } else if (s.Page == SCHEditor) {
        if (s.VersionTitle) {
            d.Step = brs_LayerVersion;
            d.Arg = 4;
        } else if (s.HasNotebook) {
            // An empty mask already is a fresh record, so a further insert does nothing and even
            // the status refresh is skipped.
            if (Input.MaskEmpty) {
                d.Step = brs_Nothing;
                d.RefreshStatus = false;
                return d;
            }
            d.Step = brs_LayerRecord;
            d.Before = bbm_PostOrDeleteEmpty;
            // The target is the current number, not the next one: inserting at record 3 puts the
            // new record at 3, in front of the one shown before.
            d.Target = s.RecordNumber;
            d.WithDefaults = true;
        } else if (s.HasLayerTextEditor) {
            d.Step = brs_LayerText;
        }
    } else if (s.Page == HNMEditor && s.PumpingTitle) {
        d.Step = brs_PumpingVersion;
        d.Arg = 4;
    }
    return d;
}

// Follows the same blocking flags as inserting but only picks the question to ask; copying starts
// in DuplicateRecord after the user has answered. On a layer page with an empty mask the step
// stays brs_StatusOnly, since there is nothing to copy.
TBasRecordDecision BasDuplicateDecision(const TBasRecordInput& Input)
{
    using namespace MethBaseEditCommands_impl;
    const TBasControlState& s = Input.State;
    TBasRecordDecision d;
    if (s.PageFlag(kFlagReadOnly) || s.PageFlag(kFlagNoAdd))
        return d;
    d.NeedsInputValid = true;
    d.RefreshStatus = true;
    d.Step = brs_StatusOnly;
    if (s.HasGrid) {
        d.Step = brs_Grid;
    } else if (s.Page == SCHEditor) {
        if (s.VersionTitle) {
            // For a SEP3 title table only the first version may be copied. BasDeleteDecision has
            // the opposite condition and refuses exactly the first version, so the source of the
            // copies stays in place.
            d.Step = Input.Sep3TitleTable && !Input.FirstSep3Version ? brs_Sep3Refused : brs_AskVersion;
        } else if (s.HasNotebook && !Input.MaskEmpty) {
            d.Step = brs_AskLayer;
            d.Before = bbm_PostOrDeleteEmpty;
            d.WithDefaults = true;
        }
    }
    return d;
}

// Leaves NeedsInputValid unset on purpose of the flow in DeleteRecord, which never calls
// InputValid: a record with faulty input can be deleted without being corrected first. The
// blocking flag is kFlagNoDelete here, so a page may forbid adding and still allow deleting.
TBasRecordDecision BasDeleteDecision(const TBasRecordInput& Input)
{
    using namespace MethBaseEditCommands_impl;
    const TBasControlState& s = Input.State;
    TBasRecordDecision d;
    if (s.PageFlag(kFlagReadOnly) || s.PageFlag(kFlagNoDelete))
        return d;
    d.RefreshStatus = true;
    d.Step = brs_StatusOnly;
    if (s.HasGrid) {
        d.Step = brs_Grid;
    } else if (s.Page == SCHEditor) {
        if (s.VersionTitle)
            d.Step = Input.Sep3TitleTable && Input.FirstSep3Version ? brs_Sep3Refused : brs_AskVersion;
        else
            d.Step = brs_AskLayer;
    } else if (s.Page == HNMEditor && s.PumpingTitle) {
        d.Step = brs_AskPumping;
    }
    return d;
}

// ---------------------------------------------------------------------------------------------
// Keys, short cuts, help

TBasKeyAction BasKeyDecision(const TBasKeyInput& Input, int Key, Qt::KeyboardModifiers Shift)
{
    using namespace MethBaseEditCommands_impl;
    TBasKeyAction action;
    // While a class panel is edited and its syntax check is enabled, F3 is the only key handled.
    // Every other key returns an empty action, so the record and navigation keys of the page below
    // do not apply.
    if (Input.HasClassPanel && Input.EditMode && Enabled(Input, kTagCheckSyntax)) {
        if (Key == Qt::Key_F3) {
            action.Command = bkc_CheckInput;
            action.Consumed = true;
        }
        return action;
    }
    switch (Input.Page) {
    case TITEditor:
        action.ToNotebook = Input.HasNotebook && !Input.NotebookHasFocus;
        return action;
    case HNMEditor:
        if (!Input.HasNotebook)
            return action;
        // Duplicating by Ctrl+D is switched off here with the false argument; only Ins and
        // Ctrl+Del are recognised before the navigation keys.
        if (RecordKeys(Input, Key, Shift, false, action))
            return action;
        return NavigationKeys(Input, Key, Shift);
    case ASBEditor:
        // Ctrl+1 to Ctrl+9 select a tab of the casing grid counted from 0, so Ctrl+3 gives
        // argument 2. Alt is excluded because some keyboard layouts report AltGr as Ctrl together
        // with Alt, and typing a character with it must not change the tab.
        if (Input.HasGrid && Input.WellTableType == kWellCasingTable && Ctrl(Shift) && !Alt(Shift)
            && Key >= Qt::Key_1 && Key <= Qt::Key_9) {
            action.Command = bkc_TourTab;
            action.Arg = Key - Qt::Key_1;
            action.Consumed = true;
            return action;
        }
        return NavigationKeys(Input, Key, Shift);
    case SCHEditor: {
        if (Input.EditorActive && !Alt(Shift)) {
            static constexpr struct {
                int Key;
                int Tag;
                int Kind;
            } kPreviews[] = {{Qt::Key_F4, kTagPrevGraph, 1}, {Qt::Key_F5, kTagPrevDIN, 2}, {Qt::Key_F7, kTagSVQuery, 3}};
            for (const auto& entry : kPreviews) {
                // The tool has to be both visible and enabled. Otherwise the key is not taken here
                // and runs on through the record and navigation rules like any other key.
                if (entry.Key == Key && Visible(Input, entry.Tag) && Enabled(Input, entry.Tag)) {
                    action.Command = bkc_LayerPreview;
                    action.Arg = entry.Kind;
                    action.Consumed = true;
                    return action;
                }
            }
        }
        // Runs before the navigation keys and returns even for a disabled tool, so that Ins,
        // Ctrl+Del and Ctrl+D never fall through to the layer text editor as ordinary input.
        if ((Input.HasNotebook || Input.HasLayerTextEditor) && RecordKeys(Input, Key, Shift, true, action))
            return action;
        // Replaces the whole action. Nothing is lost, because RecordKeys leaves it unchanged when
        // it returns false.
        action = NavigationKeys(Input, Key, Shift);
        if (!action.Consumed && Input.HasLayerTextEditor) {
            // The layer text editor gets what the navigation keys did not take. Tab is passed on
            // too but not marked as consumed, so KeyDown does not accept the event for it.
            action.ToLayerText = true;
            action.Consumed = Key != Qt::Key_Tab;
        }
        return action;
    }
    default:
        return action;
    }
}

// Short keys get more tabs so that the descriptions start near a common column: three tabs below 8
// characters, two from 8 to 15, one from 16 on. "F2" is therefore followed by a colon and three
// tabs.
QString BasShortCutLine(const QString& Key, const QString& Description)
{
    QString line = Key + QStringLiteral(":\t");
    if (Key.size() < 16)
        line += u'\t';
    if (Key.size() < 8)
        line += u'\t';
    return line + Description + QStringLiteral("\r\n");
}

// Builds the list shown by ShowShortCuts. Plain paging keys, the long help key, F2 and F3 are
// listed unconditionally or by control type, while the other lines depend on the tools and take
// their text from the tool hint.
QString BasShortCutText(const TBasShortCutInput& Input)
{
    using namespace MethBaseEditCommands_impl;
    const QString pgDn = MessageText(2932);
    const QString pgUp = MessageText(2933);
    const QString ctrl = MessageText(2936);
    const QString home = MessageText(2940);
    const QString end = MessageText(2941);
    const QString ins = MessageText(2937);
    const QString del = MessageText(2938);
    QString text;
    // A tool without a hint gets no line. The callback returns an empty string for a missing or
    // hidden button, so the list names only tools the user can see at the moment; an unset
    // callback leaves all these lines out.
    const auto toolLine = [&](const QString& key, int tag) {
        const QString hint = Input.VisibleHint ? Input.VisibleHint(tag) : QString();
        if (!hint.isEmpty())
            text += BasShortCutLine(key, hint);
    };
    if (Input.HasNotebook) {
        text += BasShortCutLine(pgDn, MessageText(2934));
        text += BasShortCutLine(pgUp, MessageText(2935));
        toolLine(ctrl + pgDn, kTagNextDS);
        toolLine(ctrl + pgUp, kTagPrevDS);
        toolLine(ctrl + end, kTagBottomDS);
        toolLine(ctrl + home, kTagTopDS);
    }
    if (Input.HasGrid) {
        toolLine(MessageText(2944), kTagNextDS);
        toolLine(MessageText(2945), kTagPrevDS);
        text += BasShortCutLine(pgDn, MessageText(2942));
        text += BasShortCutLine(pgUp, MessageText(2943));
        toolLine(ctrl + end, kTagBottomDS);
        toolLine(ctrl + home, kTagTopDS);
    }
    toolLine(ins, kTagInsertLine);
    toolLine(ctrl + del, kTagDeleteLine);
    toolLine(ctrl + u'D', kTagCopyLine);
    // The number after F is the key code less 111, so code 112 prints F1 and code 123 prints F12.
    text += BasShortCutLine(ctrl + u'F' + QString::number(int(Input.LongHelpKey) - 111), MessageText(2939));
    text += BasShortCutLine(QStringLiteral("F2"), MessageText(1747) + QStringLiteral(" / ") + MessageText(3693));
    text += BasShortCutLine(QStringLiteral("F3"), MessageText(2187));
    toolLine(QStringLiteral("F4"), kTagPrevGraph);
    toolLine(QStringLiteral("F5"), kTagPrevDIN);
    toolLine(QStringLiteral("F6"), kTagPrevSEP3);
    toolLine(QStringLiteral("F7"), kTagSVQuery);
    return text;
}

// Chooses between a help topic and a page of the soil mapping guide; the first member of the
// result tells which of the two the number belongs to. The ABDBSEP3 type is tested first and
// overrides the page. KABLOKAT changes only the title and layer pages: its layer page opens guide
// page 1, but its sample page still opens topic 147.
TBasHelpTarget BasHelpTarget(const QString& ObjectTypeCode, GBEditorType Page)
{
    using namespace MethBaseEditCommands_impl;
    if (ObjectTypeCode == u"ABDBSEP3")
        return {false, kHelpSep3Object};
    const bool soilMapping = ObjectTypeCode == u"KABLOKAT";
    switch (Page) {
    case TITEditor: return soilMapping ? TBasHelpTarget{true, 0} : TBasHelpTarget{false, kHelpGeneralData};
    case SCHEditor: return soilMapping ? TBasHelpTarget{true, 1} : TBasHelpTarget{false, kHelpLayers};
    case SEDEditor: return {false, kHelpSamples};
    case ASBEditor: return {false, kHelpWell};
    case SNDEditor: return {false, kHelpDataSequences};
    default: return {false, kHelpOther};
    }
}

// ---------------------------------------------------------------------------------------------
// The editor's commands

void TBAS_EDITOR::ExecuteToolButtonClick(QObject* Sender)
{
    // The class of the sender selects the table: a TKolvexButton is looked up among the panel
    // commands, a TKolvexToolBarButton among the toolbar commands. Any other sender is ignored, as
    // is a tag without an entry.
    const bool panelButton = qobject_cast<TKolvexButton*>(Sender) != nullptr;
    if (!panelButton && !qobject_cast<TKolvexToolBarButton*>(Sender))
        return;
    if (const TBasToolCommand* entry = FindBasToolCommand(GetTag(Sender), panelButton))
        RunBasCommand(entry->Command, entry->Arg);
}

void TBAS_EDITOR::DoToolButtonClick(QObject* Sender)
{
    ExecuteToolButtonClick(Sender);
}

void TBAS_EDITOR::RunBasCommand(TBasCommand Command, int Arg)
{
    using namespace MethBaseEditCommands_impl;
    // Has no default branch and names bcmd_None explicitly, so a compiler that checks enum
    // switches can report a newly added command that is not handled here.
    switch (Command) {
    case bcmd_ShowLayouts: ShowLayouts(); break;
    case bcmd_Edit: {
        // The button state decides the direction of the switch: checked starts editing, unchecked
        // or missing ends it. The button must therefore already show its new state when this
        // command runs.
        QAbstractButton* button = ToolButton(kTagEdit);
        if (button && button->isChecked())
            StartEdit();
        else
            Action_EditEnd(true);
        break;
    }
    case bcmd_Save: SaveBaseEditChanges(); break;
    case bcmd_Undo: UndoEdit(); break;
    case bcmd_Clip: DoClipCmd(Arg); break;
    case bcmd_SelectTable: SelectTable(); break;
    case bcmd_SelectInputMask: SelectInputMask(); break;
    case bcmd_GeneralDataDefaults: ToggleGeneralDataDefaults(); break;
    case bcmd_Navigate: NavigateRecord(Arg); break;
    case bcmd_Insert: InsertRecord(); break;
    case bcmd_Duplicate: DuplicateRecord(); break;
    case bcmd_Delete: DeleteRecord(); break;
    case bcmd_CheckInput: CheckInput(); break;
    case bcmd_NewObject: NewObject(); break;
    case bcmd_ShortCuts: ShowShortCuts(); break;
    case bcmd_Documents: ShowDocuments(); break;
    case bcmd_Help: CallHelp(); break;
    case bcmd_Page: SetActEditor(GBEditorType(Arg)); break;
    case bcmd_FullTextEditor: SwitchToFullTextEditor(); break;
    case bcmd_LayerPreview: ShowLayerPreview(Arg); break;
    case bcmd_SEP3Tree: ShowSEP3Tree(); break;
    case bcmd_LayerVersionPage: SwitchLayerVersionPage(Arg != 0); break;
    case bcmd_MainSubLayers: SwitchMainSubLayers(Arg != 0); break;
    case bcmd_CopyFieldLayers: CopyFieldLayersToLabLayers(); break;
    case bcmd_SelectStyleSheet: SelectStyleSheet(); break;
    case bcmd_GetWellConstruction: GetWellConstructionFromObject(); break;
    case bcmd_None: break;
    case bcmd_EditDULP: EditDULPWellConstruction(); break;
    case bcmd_WellTable: SwitchWellTable(Arg); break;
    case bcmd_PumpingPage: SwitchPumpingPage(Arg != 0); break;
    case bcmd_NewDataSequence: NewDataSequence(); break;
    case bcmd_RenameDataSequence: RenameDataSequence(); break;
    case bcmd_DeleteDataSequence: DeleteDataSequence(); break;
    case bcmd_ImportSounding: ImportSounding(); break;
    case bcmd_EditSoundingHeadData: EditSoundingHeadData(); break;
    case bcmd_CalculateDataSequence: CalculateDataSequence(); break;
    case bcmd_ExportDataSequencesCSV: ExportDataSequencesCSV(); break;
    }
}

// Gathers what the record decisions need into plain values. It is taken anew for each command
// because the page, record number and mask contents may have changed since the last one.
TBasRecordInput TBAS_EDITOR::RecordInput() const
{
    TBasRecordInput input;
    input.State = ControlState();
    // Only a TTitelNote has a mask to ask; for other controls MaskEmpty keeps its initial value.
    if (auto* note = dynamic_cast<TTitelNote*>(EditNote))
        input.MaskEmpty = note->MaskIsEmpty();
    input.Sep3TitleTable = SVZTitDesc.compare(u"S3SCHTIT", Qt::CaseInsensitive) == 0;
    input.FirstSep3Version = KolvexObject && KolvexObject->LAYERS_SEP3SchichtVersionIsERST(ActSVZVersion);
    return input;
}

// Number of the current record, counted from 1. The notebook has priority over the layer text
// editor, and with neither of them the answer is 1.
int TBAS_EDITOR::CurrentRecordNumber() const
{
    if (auto* note = dynamic_cast<TTitelNote*>(EditNote))
        return note->ActDS();
    if (auto* layerText = dynamic_cast<TSynLayerEdit*>(KlarNote))
        return layerText->CurrentMainLayer();
    return 1;
}

// Carries out BasNavigateDecision in a fixed order: beep and stop, move the grid, check the input,
// then move layers, wells or versions. Input that fails the check leaves the current record in
// place and skips the status refresh.
void TBAS_EDITOR::NavigateRecord(int Direction)
{
    if (MethBaseEditCommands_impl::Busy())
        return;
    const TBasRecordDecision d = BasNavigateDecision(RecordInput(), Direction);
    auto* note = dynamic_cast<TTitelNote*>(EditNote);
    if (d.Step == brs_Beep) {
        // While editing, the limit is signalled only if the input is valid; after a failed check
        // the method ends without a beep.
        if (!d.NeedsInputValid || InputValid())
            QApplication::beep();
        return;
    }
    switch (d.Step) {
    case brs_Grid:
        switch (Direction) {
        case 0: EditGrid->GotoFirst(); break;
        case 1: EditGrid->GotoLast(); break;
        case 2: EditGrid->GotoPrev(); break;
        default: EditGrid->GotoNext(); break;
        }
        break;
    default: break;
    }
    if (d.NeedsInputValid && !InputValid())
        return;
    switch (d.Step) {
    case brs_LayerVersion: NavigateLayerVersion(TEditorNavigation(d.Arg)); break;
    case brs_LayerRecord:
        // The record being left is stored or removed while the notebook still stands on it.
        // Setting ActDS first would make this step work on the wrong record.
        if (d.Before == bbm_PostOrDeleteEmpty)
            PostOrDeleteEmptyLayerRecord();
        else if (d.Before == bbm_DeleteEmptyLast)
            DeleteEmptyLastLayerRecord();
        if (note) {
            note->SetActDS(d.Target);
            LayerRecordNeeded(d.WithDefaults);
        }
        break;
    case brs_LayerText:
        if (auto* layerText = dynamic_cast<TSynLayerEdit*>(KlarNote))
            layerText->MoveCaretBy(0, d.Arg);
        break;
    case brs_WellRecord: NavigateWellRecord(Direction); break;
    case brs_PumpingVersion: NavigatePumpingVersion(d.Arg); break;
    default: break;
    }
    if (d.RefreshStatus)
        SetControlStatus();
}

// Moves within the two well tables that have several records or versions; for other values of
// ASBActTabType nothing happens. The filter table steps through records, the general table through
// versions of the well design.
void TBAS_EDITOR::NavigateWellRecord(int Direction)
{
    using namespace MethBaseEditCommands_impl;
    auto* note = dynamic_cast<TTitelNote*>(EditNote);
    if (!note)
        return;
    if (ASBActTabType == kWellFilterTable) {
        // The filter table knows only previous and next, so the commands for first and last are
        // ignored.
        if (Direction == 0 || Direction == 1)
            return;
        // Entries of the current filter go into the object before the notebook moves on, otherwise
        // the next record would be shown over input that was not yet stored.
        if (InEditMode) {
            if (!InputValid())
                return;
            UpdateObjFromMethod();
        }
        note->SetActDS(note->ActDS() + (Direction == 3 ? 1 : -1));
        note->ShowActSV(false);
        // ActDS is read again after the move and reduced by 1 to get the table row. Field 2 holds
        // the identifier that ShowDocuments also uses to link documents to this filter.
        const TKClass_Table* table = KolvexObject ? KolvexObject->TABLES_FindTable(note->TableDescriptor) : nullptr;
        if (const TKClass_Record* record = table ? table->GetRecord(note->ActDS() - 1) : nullptr)
            ASBActInvID = record->GetValue(2);
    }
    if (ASBActTabType == kWellGeneralTable && KolvexObject) {
        QString title;
        // Versions can be stepped through only if the object has a title table for the well
        // design. The title text is needed just for this test and not used further.
        if (KolvexObject->TTABS_GetTITDesc(vttps_WellDesign, title))
            GotoWellVersion(Direction);
    }
}

// Carries out BasInsertDecision. Nothing is inserted when the step is brs_Nothing or the input
// check fails. The status is refreshed at the end for every other step, since a new record can
// change which tools are available.
void TBAS_EDITOR::InsertRecord()
{
    if (MethBaseEditCommands_impl::Busy())
        return;
    const TBasRecordDecision d = BasInsertDecision(RecordInput());
    if (d.Step == brs_Nothing || (d.NeedsInputValid && !InputValid()))
        return;
    auto* note = dynamic_cast<TTitelNote*>(EditNote);
    switch (d.Step) {
    case brs_Grid: EditGrid->InsertRecord(); break;
    case brs_LayerVersion: NavigateLayerVersion(TEditorNavigation(d.Arg)); break;
    case brs_LayerRecord: {
        if (!note)
            break;
        // The current record is settled first, so its input is not lost or written to the new
        // record that takes over its position. Record 3 on the notebook means row 2 for
        // LAYERS_RecordNeeded.
        PostOrDeleteEmptyLayerRecord();
        const QString table = ControlState().LayerTable;
        KolvexObject->LAYERS_RecordNeeded(table, note->ActDS() - 1, ActLayerID, true, true);
        // The notebook returns to its first mask before the new record is loaded, and the true
        // argument of the next call asks for defaults in it.
        note->SwitchToMask(0, true);
        LayerRecordNeeded(true);
        break;
    }
    case brs_LayerText:
        if (auto* layerText = dynamic_cast<TSynLayerEdit*>(KlarNote))
            layerText->InsertLine();
        break;
    case brs_PumpingVersion: NavigatePumpingVersion(d.Arg); break;
    default: break;
    }
    SetControlStatus();
}

// Copies a grid row, a whole layer version or a single layer, as BasDuplicateDecision has chosen.
// The input has to be valid even when the step only leads to a refusal or a question.
void TBAS_EDITOR::DuplicateRecord()
{
    using namespace MethBaseEditCommands_impl;
    if (Busy())
        return;
    const TBasRecordDecision d = BasDuplicateDecision(RecordInput());
    if (d.Step == brs_Nothing || (d.NeedsInputValid && !InputValid()))
        return;
    auto* note = dynamic_cast<TTitelNote*>(EditNote);
    switch (d.Step) {
    case brs_Grid: EditGrid->DuplicateRecord(); break;
    case brs_Sep3Refused: MsgBoxResOK(kMsgSep3NoDuplicate, kCapDuplicateAll, mtInformation); break;
    case brs_AskVersion: {
        if (MsgBoxResAsk(kMsgDuplicateAll, kCapDuplicateAll, TMsgDlgButtons{mbYes, mbNo}, mbYes, mtConfirmation)
            != mrYes)
            break;
        // Pending input goes into the object first, because LAYERS_CopyVersion copies what the
        // object holds and not what the notebook shows.
        if (InEditMode)
            UpdateObjFromMethod();
        const qint32 copy = KolvexObject->LAYERS_CopyVersion(ActSVZVersion, ControlState().LayerTable);
        if (copy == -1)
            break;
        // The new version has to be active before LayerTableNeeded is called, so the old number is
        // kept and put back if that call fails. SVZTitDSNr is changed through a local variable for
        // the same reason and keeps its value on failure.
        const qint32 previous = ActSVZVersion;
        ActSVZVersion = copy;
        qint32 titleRecord = SVZTitDSNr;
        if (LayerTableNeeded(titleRecord)) {
            SVZTitDSNr = titleRecord;
            if (note) {
                note->SetActDS(SVZTitDSNr);
                note->SetEditMode(InEditMode, false);
                note->ShowActSV(false);
            }
            MsgBoxResOK(kMsgDuplicateDone, kCapDuplicateAll, mtInformation);
        } else {
            ActSVZVersion = previous;
        }
        break;
    }
    case brs_AskLayer: {
        if (!note)
            break;
        const qint32 choice = SelectOneOfTwoDialog(kCapDuplicateLayer, kMsgDuplicateAsLast, kMsgDuplicateAsNext);
        // Cancelling the dialog returns before anything is stored or created, and without a status
        // refresh.
        if (choice == 0)
            return;
        const TBasControlState state = ControlState();
        const int n = state.RecordNumber;
        // Choice 1 appends the copy, the other choice puts it right behind the current layer. With
        // layer 2 of 5 shown the target is 6 or 3. Both numbers come from the state taken before
        // the current record is stored.
        const int target = choice == 1 ? state.RecordCount + 1 : n + 1;
        PostOrDeleteEmptyLayerRecord();
        TKClass_Table* table = KolvexObject->TABLES_FindTable(state.LayerTable);
        const TKClass_TableStructure* structure = table ? table->GetTableStructure() : nullptr;
        const qint32 idField = structure ? structure->GetDepthLayerIDFld() : -1;
        const qint32 counterField = structure ? structure->GetDepthLayerCntFld() : -1;
        const bool depthNumbered = table && table->IsDepthNumbered();
        // In a depth-numbered table the position counts only within the layer group given by
        // ActLayerID, so the row is searched through the ID and counter fields. In other tables
        // the position is the row itself.
        const TKClass_Record* source =
            !table ? nullptr : depthNumbered ? table->FindRecord(n - 1, ActLayerID, counterField, idField)
                                             : table->GetRecord(n - 1);
        // The target record must exist before it can be filled, and it is looked up afterwards by
        // the same rule as the source. Without a source or table structure no record is created.
        if (source && structure
            && KolvexObject->LAYERS_RecordNeeded(state.LayerTable, target - 1, ActLayerID, true, true)) {
            TKClass_Record* copy = depthNumbered ? table->FindRecord(target - 1, ActLayerID, counterField, idField)
                                                 : table->GetRecord(target - 1);
            if (copy) {
                // AssignValues overwrites every field it copies, including the ID and counter that
                // were given to the new record. They are saved first and written back, otherwise
                // two records would claim the same place in the numbering.
                const QString ownId = depthNumbered ? copy->GetValue(idField) : QString();
                const QString ownCounter = depthNumbered ? copy->GetValue(counterField) : QString();
                copy->AssignValues(source);
                if (depthNumbered) {
                    copy->SetValue(idField, ownId);
                    copy->SetValue(counterField, ownCounter);
                }
                // ActLayerID is -1 while main layers are shown. A copied main layer gets an empty
                // lower depth, as two layers cannot end at the same depth; the index is tested
                // because a structure may have no such field.
                if (ActLayerID == -1 && structure->GetDepthToFldNr() >= 0)
                    copy->SetValue(structure->GetDepthToFldNr(), QString());
            }
        }
        note->SwitchToMask(0, true);
        note->SetActDS(target);
        LayerRecordNeeded(true);
        break;
    }
    default: break;
    }
    SetControlStatus();
}

// Asks before layers and versions are deleted, while the grid deletes through its own method.
// Declining a question changes no data and only leads to the status refresh at the end.
void TBAS_EDITOR::DeleteRecord()
{
    using namespace MethBaseEditCommands_impl;
    if (Busy())
        return;
    const TBasRecordDecision d = BasDeleteDecision(RecordInput());
    if (d.Step == brs_Nothing)
        return;
    auto* note = dynamic_cast<TTitelNote*>(EditNote);
    const auto ask = [](quint16 message, quint16 caption) {
        return MsgBoxResAsk(message, caption, TMsgDlgButtons{mbYes, mbNo}, mbYes, mtConfirmation) == mrYes;
    };
    switch (d.Step) {
    case brs_Grid: EditGrid->DeleteRecord(); break;
    case brs_Sep3Refused: MsgBoxResOK(kMsgSep3NoDelete, kCapDeleteVersion, mtInformation); break;
    case brs_AskVersion:
        if (!ask(kMsgDeleteVersion, kCapDeleteVersion))
            break;
        // TTABS_DeleteVersion returns the version that is active from now on. It has to be stored
        // before ClearMethod and ShowActEditor rebuild the page, or they would work with the
        // number of the deleted version. Pumping versions follow the same pattern below.
        ActSVZVersion = KolvexObject->TTABS_DeleteVersion(vttps_Layer, ActSVZVersion);
        ClearMethod();
        ShowActEditor(1);
        break;
    case brs_AskLayer:
        if (!ask(kMsgDeleteLayer, kCapDeleteLayer))
            break;
        if (note) {
            // The row is the notebook number less 1. Afterwards the notebook loads whatever record
            // now stands at that number, and without defaults, because no new record was
            // requested.
            KolvexObject->LAYERS_DeleteRecord(ControlState().LayerTable, note->ActDS() - 1, ActLayerID);
            note->SwitchToMask(0, true);
            LayerRecordNeeded(false);
        } else if (auto* layerText = dynamic_cast<TSynLayerEdit*>(KlarNote)) {
            layerText->DeleteLine();
        }
        break;
    case brs_AskPumping:
        if (!ask(kMsgDeletePumping, kCapDeletePumping))
            break;
        ActHNMVersion = KolvexObject->TTABS_DeleteVersion(vttps_Pumping, ActHNMVersion);
        ClearMethod();
        ShowActEditor(1);
        break;
    default: break;
    }
    SetControlStatus();
}

// The argument comes from the bcmd_Clip rows and is converted directly to TClipBoardCommand, so
// the numbers 0, 1 and 2 in the table have to follow the order of that enum. Every control that
// exists gets the command, as the three tests are independent.
void TBAS_EDITOR::DoClipCmd(int Command)
{
    const auto command = TClipBoardCommand(Command);
    if (auto* note = dynamic_cast<TTitelNote*>(EditNote))
        note->DoClipCmd(command);
    if (auto* layerText = dynamic_cast<TSynLayerEdit*>(KlarNote))
        layerText->DoClipCmd(command);
    if (EditGrid)
        EditGrid->DoClipCmd(command);
}

// Works only in edit mode on a page that can be written. The first matching control decides: grid,
// class panel, text editor, then notebook. On the layer page the check covers the whole table and
// leads the user to the first record reported as faulty.
void TBAS_EDITOR::CheckInput()
{
    using namespace MethBaseEditCommands_impl;
    if (!InEditMode || Busy() || !KolvexObject || ControlState().PageFlag(kFlagReadOnly))
        return;
    auto* note = dynamic_cast<TTitelNote*>(EditNote);
    if (EditGrid) {
        EditGrid->ViewValidMessage(kcxv_ValidShowOKMessage);
    } else if (EditClass) {
        EditClass->CheckSyntax();
    } else if (auto* layerText = dynamic_cast<TSynLayerEdit*>(KlarNote)) {
        layerText->CheckSyntax(true);
    } else if (note && GBActEditor == SCHEditor) {
        // The mask on show is checked first, and a fault in it ends the method. Only input that
        // passes is written to the object for the check of the whole table.
        if (!note->CheckSyntax(false))
            return;
        // On the title page of a version the notebook shows no layer, so the check of the mask is
        // enough and the layer table is left alone.
        if (SchichtVersions && InSVZTit) {
            MsgBoxResOK(kMsgNoSyntaxErrors, kCapInputControl, mtInformation);
            return;
        }
        // LAYERS_CheckSyntax reads the object, so the notebook contents have to be stored there
        // first. Its result is a table row counted from 0, or -1 when no fault was found.
        UpdateObjFromMethod();
        const QString layerTable = ControlState().LayerTable;
        const qsizetype faulty = KolvexObject->LAYERS_CheckSyntax(layerTable, nullptr);
        if (faulty == -1) {
            MsgBoxResOK(kMsgNoSyntaxErrors, kCapInputControl, mtInformation);
            return;
        }
        const TKClass_Table* table = KolvexObject->TABLES_FindTable(layerTable);
        const TKClass_TableStructure* structure = table ? table->GetTableStructure() : nullptr;
        if (structure && table->IsDepthNumbered()) {
            qsizetype subIndex = -1;
            qsizetype mainDS = -1;
            qint32 layerID = -1;
            // Splits the table row into a main layer and a position among its sublayers, both
            // counted from 0; subIndex stays below 0 when the fault is in the main layer itself.
            // With mainDS 3 and subIndex 1 the editor goes to main layer 4 and then to its
            // sublayer 2.
            table->FindLayerRecord(faulty, structure->GetDepthLayerIDFld(), subIndex, mainDS, layerID,
                                   structure->GetDepthLayerCntFld());
            GotoLayerRecord(int(mainDS) + 1);
            if (subIndex >= 0) {
                // setChecked does not emit clicked in Qt, so the page change is made by the
                // explicit call below. ActMainDS is set before it, so that the sublayers of the
                // right main layer are opened.
                if (QAbstractButton* sub = ToolButton(kTagSVZSub))
                    sub->setChecked(true);
                ActMainDS = qint32(mainDS);
                SwitchMainSubLayers(false);
                // EditNote is read again because changing the page may have replaced the notebook.
                // The pointer taken at the start of the method is not used after this.
                if (auto* current = dynamic_cast<TTitelNote*>(EditNote)) {
                    current->SetActDS(int(subIndex) + 1);
                    LayerRecordNeeded(false);
                }
            }
        } else {
            GotoLayerRecord(int(faulty) + 1);
        }
        // Repeats the check on the record now shown, so that its fault is reported where the user
        // can correct it.
        if (auto* current = dynamic_cast<TTitelNote*>(EditNote))
            current->CheckSyntax(false);
    } else if (note) {
        note->CheckSyntax(true);
    }
}

// Shows a main layer by its number counted from 1. When sublayers are open it returns to the main
// layers first, since the number would otherwise be taken within the sublayers. A number outside 1
// to RecordCount, or the current one, moves nothing, but status and text are refreshed anyway.
void TBAS_EDITOR::GotoLayerRecord(int Record)
{
    using namespace MethBaseEditCommands_impl;
    if (ActLayerID != -1) {
        if (QAbstractButton* main = ToolButton(kTagSVZMain))
            main->setChecked(true);
        SwitchMainSubLayers(true);
    }
    if (auto* note = dynamic_cast<TTitelNote*>(EditNote)) {
        const TBasControlState state = ControlState();
        if (Record != note->ActDS() && Record >= 1 && Record <= state.RecordCount) {
            note->SetActDS(Record);
            LayerRecordNeeded(false);
        }
    }
    SetControlStatus();
    SetControlText();
}

// The tests run from left to right and stop at the first refusal, so changes are saved only after
// leaving the node is permitted. If the graphics window is already running, the command switches
// to it instead of starting it again.
void TBAS_EDITOR::ShowLayouts()
{
    if (MethBaseEditCommands_impl::Busy() || !CanChangeNode(true) || !SaveIfEditing(true))
        return;
    const bool graphicsOpen = RunningMethodForm(CWT_GrfMain) != nullptr;
    PostMainWindowCommand(kmc_StartMethod, graphicsOpen ? CWT_SwitchToGll : CWT_GrfMain);
}

// Uses the same order of tests as ShowLayouts. LastLayerDepthChecked is set on the object being
// left before the command is posted to the main window.
void TBAS_EDITOR::NewObject()
{
    if (MethBaseEditCommands_impl::Busy() || !CanChangeNode(true) || !SaveIfEditing(true))
        return;
    if (KolvexObject)
        KolvexObject->LastLayerDepthChecked = true;
    PostMainWindowCommand(kmc_NewObjectFromEditor, 0);
}

// Collects the link target in the ADC_ members and opens the document manager, which reads them in
// InitDocumentManager. On the sample page the documents belong to the focused sample, in the
// filter table to the current filter, and elsewhere to the location as a whole.
void TBAS_EDITOR::ShowDocuments()
{
    using namespace MethBaseEditCommands_impl;
    if (Busy() || !KolvexObject || !FDatabaseProject || !FDatabase || !CanChangeNode(true))
        return;
    // The focused row is read before saving, as saving can rebuild the grid and move the focus.
    // Without a grid row 0 is used.
    const qint32 gridIndex = EditGrid ? EditGrid->FocusedKolvexRecordIndex() : 0;
    if (!SaveIfEditing(true))
        return;
    // A read-only database or project applies to every object in it, so the state of the object
    // itself is asked only when neither is locked.
    if (FDatabase->ADCReadOnly() || FDatabaseProject->IsReadOnly())
        ADC_READONLY = true;
    else
        ADC_READONLY = KolvexObject->GetObjectReadOnly();
    const TKClass_InputMaskRegistration* registration = SystemInputMaskRegistration();
    // Takes identifier and name from fields 2 and 5 of a record. A missing record or an empty
    // identifier gives false, and the caller then does not open the manager, since documents could
    // not be attached to anything.
    const auto linkRecord = [this](const TKClass_Record* record) {
        ADC_INVID = record ? record->GetValue(2) : QString();
        if (!ADC_INVID.isEmpty()) {
            ADC_LinkObjType = AdcTet_InvId;
            ADC_LinkObjName = record->GetValue(5);
        }
        return !ADC_INVID.isEmpty();
    };
    if (GBActEditor == SEDEditor) {
        const TKClass_Table* table =
            registration ? KolvexObject->TABLES_FindTable(registration->LastUsedSampleTable) : nullptr;
        if (!linkRecord(table ? table->GetRecord(gridIndex) : nullptr))
            return;
    } else if (GBActEditor == ASBEditor && ASBActTabType == kWellFilterTable) {
        auto* note = dynamic_cast<TTitelNote*>(EditNote);
        const TKClass_Table* table = note ? KolvexObject->TABLES_FindTable(note->TableDescriptor) : nullptr;
        if (!linkRecord(table ? table->GetRecord(note->ActDS() - 1) : nullptr))
            return;
    } else {
        ADC_INVID = KolvexObject->INVID_GetLocationINVID();
        ADC_LinkObjType = AdcTet_Location;
        ADC_LinkObjName = KolvexObject->GENDATA_GetLongName();
    }
    if (IKolvexMainWindow* main = KolvexMainWindow()) {
        const QPoint center = mapToGlobal(rect().center());
        main->ShowKolvexMethod(CWT_ADCManager, -1, nullptr, [this](TKolvexMethodForm* form) { InitDocumentManager(form); },
                               FCurrentKnoten, ewpt_Center, center);
    }
}

// Called with the form created for ShowDocuments. A form that does not offer the document manager
// interface is left as it is, and a current node of another type only means that no database node
// is passed on.
void TBAS_EDITOR::InitDocumentManager(TKolvexMethodForm* Form)
{
    auto* manager = dynamic_cast<IKolvexDocumentManager*>(Form);
    if (!manager || !FDatabaseProject)
        return;
    auto* node = dynamic_cast<TKOM_Elementar*>(FCurrentKnoten);
    manager->SetCallFromBaseEdit(true);
    manager->SetPrimaryParams(FDatabaseProject->ProjectID(), ADC_INVID, FDatabase,
                              node ? node->GetDataBaseKnoten() : nullptr, ADC_LinkObjName, ADC_LinkObjType,
                              ADC_READONLY);
}

void TBAS_EDITOR::ShowShortCuts()
{
    TBasShortCutInput input;
    input.HasNotebook = EditNote != nullptr;
    input.HasGrid = EditGrid != nullptr;
    input.LongHelpKey = LongHelpShortCut();
    // The description of a tool is its tooltip. Hidden and missing buttons give an empty string,
    // which BasShortCutText takes as a sign to leave out the line.
    input.VisibleHint = [this](int tag) {
        QAbstractButton* button = ToolButton(tag);
        return button && ToolVisible(tag) ? button->toolTip() : QString();
    };
    MsgBoxOK(BasShortCutText(input), MessageText(MethBaseEditCommands_impl::kCapShortCuts), mtInformation);
}

void TBAS_EDITOR::CallHelp()
{
    // Without an object or object type the code stays empty, matches neither special type, and the
    // help is chosen by the page alone.
    const QString code = KolvexObject && KolvexObject->GetObjectType() ? KolvexObject->GetObjectType()->Descriptor()
                                                                       : QString();
    const TBasHelpTarget target = BasHelpTarget(code, GBActEditor);
    if (target.GuidePage)
        ShowSoilMappingGuidePage(target.Id);
    else
        ShowHelpTopic(target.Id);
}

TBasKeyInput TBAS_EDITOR::KeyInput() const
{
    TBasKeyInput input;
    input.Page = GBActEditor;
    input.EditMode = InEditMode;
    input.EditorActive = EditorActive();
    input.HasNotebook = EditNote != nullptr;
    QWidget* focus = QApplication::focusWidget();
    // The focus usually lies in a field inside the notebook and not on the notebook itself, so its
    // child widgets count too. Otherwise a key typed there would be sent to the notebook a second
    // time.
    input.NotebookHasFocus = EditNote && focus && (focus == EditNote || EditNote->isAncestorOf(focus));
    input.HasLayerTextEditor = KlarNote != nullptr;
    input.HasGrid = EditGrid != nullptr;
    input.HasClassPanel = EditClass != nullptr;
    input.WellTableType = ASBActTabType;
    // The callbacks ask the buttons only when a key rule needs them. They hold a pointer to the
    // editor, so the input must not outlive it; KeyDown uses it at once.
    input.ToolEnabled = [this](int tag) {
        QAbstractButton* button = ToolButton(tag);
        return button && button->isEnabled();
    };
    input.ToolVisible = [this](int tag) { return ToolVisible(tag); };
    return input;
}

// Runs the command first and settles the event afterwards. A consumed key is accepted even when
// its command is bkc_None, which is how a disabled Ins or Ctrl+Del ends here without effect.
void TBAS_EDITOR::KeyDown(QKeyEvent* event)
{
    using namespace MethBaseEditCommands_impl;
    const TBasKeyAction action = BasKeyDecision(KeyInput(), event->key(), event->modifiers());
    switch (action.Command) {
    case bkc_CheckInput: CheckInput(); break;
    case bkc_Insert: InsertRecord(); break;
    case bkc_Delete: DeleteRecord(); break;
    case bkc_Duplicate: DuplicateRecord(); break;
    case bkc_Navigate: NavigateRecord(action.Arg); break;
    case bkc_TourTab: SetTourTab(action.Arg); break;
    case bkc_LayerPreview:
        // A key press does not change the button as a click would, so F4 toggles it first. The
        // other previews leave their buttons alone.
        if (action.Arg == 1) {
            if (QAbstractButton* button = ToolButton(kTagPrevGraph))
                button->setChecked(!button->isChecked());
        }
        ShowLayerPreview(action.Arg);
        break;
    case bkc_None: break;
    }
    if (action.Consumed && !action.ToLayerText) {
        event->accept();
        return;
    }
    int key = event->key();
    // Has to follow the test above, which lets consumed keys through when they are meant for the
    // layer text editor; they are accepted only after the editor has handled them.
    if (action.ToLayerText) {
        if (auto* layerText = dynamic_cast<TSynLayerEdit*>(KlarNote))
            layerText->HandleKeyDown(key, event->modifiers());
        if (action.Consumed)
            event->accept();
        return;
    }
    if (action.ToNotebook) {
        if (auto* note = dynamic_cast<TTitelNote*>(EditNote)) {
            // The key is passed as a variable that the notebook can set to 0 to show that it has
            // used the key. Only then is the event accepted.
            note->KeyDown(key, event->modifiers());
            if (key == 0)
                event->accept();
        }
    }
}
