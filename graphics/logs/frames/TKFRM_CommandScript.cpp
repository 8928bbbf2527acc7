/*
 * Shows one TKClass_CommandScript in editable controls and writes typed text straight back to it.
 * SetupEdits copies the object into the controls and picks the layout; from then on the
 * textChanged handlers pass their text to Store, which does nothing while FInSetup is set.
 * FSurferLayout is the state shared by filling and layout: it is set first, then Arrange reads it
 * to place or hide the rows. Arrange also runs on a resize, so positions are computed there alone.
 */
#include "graphics/logs/frames/TKFRM_CommandScript.h"

#include "config/TK_CommandScripts.h"
#include "core/messages/KolvexMessages.h"
#include "dictionaries/frames/KolvexScriptEdit.h"
#include "graphics/logs/frames/KolvexVBHighlighter.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtGui/QResizeEvent>

namespace TKFRM_CommandScript_impl {
namespace {

constexpr int kMargin = 8;
constexpr int kEditHeight = 21;
constexpr int kLabelGap = 18;          // label top to its edit
// A label and its edit take 18 + 21 = 39 of these 44 pixels, which leaves 5 before the next label.
constexpr int kRow = 44;               // one label and edit
constexpr int kDescriptionHeight = 60;

// Sample texts that SetHelpCtrlClassMode puts into the controls in mode 1; they do not come from a
// script object.
const QString kHelpName = QStringLiteral("Isolines");
const QString kHelpDescription = QStringLiteral("Calculate Isolines (distance = 1m)");
const QString kHelpScript = QStringLiteral(
    "Sub Main()\n"
    "    ' Calculates the isolines of the exported points\n"
    "    ' and saves the map beside the data file.\n"
    "    ' Distance of the isolines: 1 m.\n"
    "    Dim SurferApp As Object\n"
    "    Dim Doc As Object\n"
    "End Sub\n");

} // namespace
} // namespace TKFRM_CommandScript_impl

TKFRM_CommandScript::TKFRM_CommandScript(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using TScript = TKClass_CommandScript;
    // The zero positions and the width of 100 are placeholders; Arrange sets the real geometry at
    // the end of the constructor.
    LBDisplayName = MakeFrameLabel(FramePanel(), "LBDisplayName", GetResMessageColon(2051), 0, 0);
    Edit_DisplayName = MakeFrameEdit(FramePanel(), "Edit_DisplayName", 0, 0, 100);
    LBModuleName = MakeFrameLabel(FramePanel(), "LBModuleName", GetResMessageColon(5741), 0, 0);
    Edit_ModuleName = MakeFrameEdit(FramePanel(), "Edit_ModuleName", 0, 0, 100);
    LBStartupFunction = MakeFrameLabel(FramePanel(), "LBStartupFunction", GetResMessageColon(5742), 0, 0);
    Edit_StartupFunction = MakeFrameEdit(FramePanel(), "Edit_StartupFunction", 0, 0, 100);
    LBDescriptionText = MakeFrameLabel(FramePanel(), "LBDescriptionText", GetResMessageColon(5743), 0, 0);
    Memo_DescriptionText = new TKolvexMemo(FramePanel());
    Memo_DescriptionText->setObjectName(QStringLiteral("Memo_DescriptionText"));
    LBScript = MakeFrameLabel(FramePanel(), "LBScript", GetResMessageColon(5740), 0, 0);
    PNScript = new TKolvexPanel(FramePanel());
    PNScript->setObjectName(QStringLiteral("PNScript"));
    ScriptEdit = new TKolvexScriptEdit(PNScript);
    ScriptEdit->setObjectName(QStringLiteral("ScriptEdit"));
    Highlighter = PrepareVBScriptEdit(ScriptEdit);
    SetPropertyTag(Edit_DisplayName, TScript::PropDisplayName);
    SetPropertyTag(Edit_ModuleName, TScript::PropModuleName);
    SetPropertyTag(Edit_StartupFunction, TScript::PropStartupFunctionName);
    SetPropertyTag(Memo_DescriptionText, TScript::PropDescriptionText);
    SetPropertyTag(ScriptEdit, TScript::PropScript);
    // The name is stored before RefreshClassName so that the refresh can find the new text in the
    // object. Store returns nothing, so the handler repeats its two conditions to skip the refresh
    // when no name was written.
    connect(Edit_DisplayName, &QLineEdit::textChanged, this, [this] {
        Store([this](TScript& script) { script.SetDisplayName(Edit_DisplayName->Text()); });
        if (!FInSetup && PropertyObjectAs<TScript>())
            RefreshClassName();
    });
    connect(Edit_ModuleName, &QLineEdit::textChanged, this,
            [this] { Store([this](TScript& script) { script.SetModuleName(Edit_ModuleName->Text()); }); });
    connect(Edit_StartupFunction, &QLineEdit::textChanged, this, [this] {
        Store([this](TScript& script) { script.SetStartupFunctionName(Edit_StartupFunction->Text()); });
    });
    connect(Memo_DescriptionText, &QPlainTextEdit::textChanged, this, [this] {
        Store([this](TScript& script) { script.SetDescriptionText(Memo_DescriptionText->toPlainText()); });
    });
    connect(ScriptEdit, &QPlainTextEdit::textChanged, this,
            [this] { Store([this](TScript& script) { script.SetScript(ScriptEdit->toPlainText()); }); });
    SetDesignSize(420, 420);
    SetAlignClient(true);
    // Arrange touches all the controls, so it may run only after the last of them has been
    // created.
    Arrange();
}

// Calls write with the shown script, and only outside a setup; with no object, or one of another
// class, the text stays in the control and nothing is stored. The caller is not told which case
// applied.
template <class F>
void TKFRM_CommandScript::Store(F&& write)
{
    if (FInSetup)
        return;
    if (auto* script = PropertyObjectAs<TKClass_CommandScript>())
        write(*script);
}

void TKFRM_CommandScript::resizeEvent(QResizeEvent* event)
{
    // The base class handles the event first, because Arrange then measures FramePanel().
    TK3PropertyFrame::resizeEvent(event);
    Arrange();
}

void TKFRM_CommandScript::Arrange()
{
    using namespace TKFRM_CommandScript_impl;
    // The margins come off both sides, with a floor of 100: a panel 420 wide gives 404, one 110
    // wide gives 100 rather than 94.
    const int width = qMax(FramePanel()->width() - 2 * kMargin, 100);
    const auto row = [&](TKolvexLabel* label, QWidget* edit, int top) {
        label->move(kMargin, top);
        edit->setGeometry(kMargin, top + kLabelGap, width, kEditHeight);
    };
    row(LBDisplayName, Edit_DisplayName, kMargin);
    row(LBModuleName, Edit_ModuleName, kMargin + kRow);
    row(LBStartupFunction, Edit_StartupFunction, kMargin + 2 * kRow);
    // The description keeps its bottom edge; for the scripter's scripts it starts in the place of
    // the module name.
    const int descriptionTop = kMargin + 3 * kRow;
    // This edge is the same in both layouts: the normal description starts at 8 + 3 * 44 = 140 and
    // ends at 140 + 18 + 60 = 218. The script area below therefore does not move when the layout
    // changes.
    const int descriptionBottom = descriptionTop + kLabelGap + kDescriptionHeight;
    // With FSurferLayout the label moves up to 52 and the memo fills 70 to 218, a height of 148;
    // otherwise the label is at 140 and the memo is 60 high.
    const int shownTop = FSurferLayout ? kMargin + kRow : descriptionTop;
    LBDescriptionText->move(kMargin, shownTop);
    Memo_DescriptionText->setGeometry(kMargin, shownTop + kLabelGap, width, descriptionBottom - shownTop - kLabelGap);
    // The module rows have been positioned above even when hidden, so switching back only needs
    // them visible again.
    for (QWidget* control : {static_cast<QWidget*>(LBModuleName), static_cast<QWidget*>(Edit_ModuleName),
                             static_cast<QWidget*>(LBStartupFunction), static_cast<QWidget*>(Edit_StartupFunction)})
        control->setVisible(!FSurferLayout);
    LBScript->move(kMargin, descriptionBottom + 6);
    const int scriptTop = LBScript->y() + kLabelGap;
    // The script takes the remaining height: it starts at 218 + 6 + 18 = 242, so a panel 420 high
    // leaves 420 - 242 - 8 = 170. Below a panel height of 310 the floor of 60 applies and the area
    // runs past the bottom margin.
    PNScript->setGeometry(kMargin, scriptTop, width, qMax(FramePanel()->height() - scriptTop - kMargin, 60));
    ScriptEdit->setGeometry(PNScript->rect());
}

void TKFRM_CommandScript::SetupEdits()
{
    // Stays alive to the end of the method and so covers the fills below, which raise textChanged
    // just as typing does.
    TKFrameSetup setup(this);
    const auto* script = PropertyObjectAs<TKClass_CommandScript>();
    if (!script)
        return;
    Edit_DisplayName->SetText(script->DisplayName());
    Edit_ModuleName->SetText(script->ModuleName());
    Edit_StartupFunction->SetText(script->StartupFunctionName());
    Memo_DescriptionText->setPlainText(script->DescriptionText());
    ScriptEdit->setPlainText(script->Script());
    // Must be set before Arrange, which reads it to choose the layout.
    FSurferLayout = script->IsSurferScript();
    Arrange();
}

void TKFRM_CommandScript::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    using namespace TKFRM_CommandScript_impl;
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Other modes go no further than the base class and keep the present contents.
    if (HelpCtrlClassMode != 1)
        return;
    TKFrameSetup setup(this);
    Edit_DisplayName->SetText(kHelpName);
    Memo_DescriptionText->setPlainText(kHelpDescription);
    ScriptEdit->setPlainText(kHelpScript);
    // The sample uses the layout without module and start function, so those two edits need no
    // sample text.
    FSurferLayout = true;
    Arrange();
}
