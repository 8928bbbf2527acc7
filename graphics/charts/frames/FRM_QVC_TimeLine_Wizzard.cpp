/*
 * Edits the time-line assistant on two tabs and keeps the object, the fields and the chart refresh
 * in step. A user change on the first tab passes through the local edit helper, which writes to
 * the assistant and then hands a change code to Post; the free-line fields write to the series
 * selected in the list instead. In the other direction FillEdits loads the assistant, rebuilds the
 * list and selects a row, which in turn fills the name, the value and the line sub-frame. FInSetup
 * and IsInChangeMode keep such fills from being taken for user input.
 */
#include "graphics/charts/frames/FRM_QVC_TimeLine_Wizzard.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/TK_LegendMacros.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/charts/frames/ChartTimeUnitList.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "graphics/charts/timelines/TK_QVC_TimeLine.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/window/frames/FRM_BasicLineHorz.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QListWidget>

#include <cmath>

namespace FRM_QVC_TimeLine_Wizzard_impl {
namespace {

constexpr quint16 kMsgGeneral = 1807;
constexpr quint16 kMsgFreeLines = 5733;
constexpr quint16 kMsgControlTimeAxis = 5714;
constexpr quint16 kMsgStart = 3393;
constexpr quint16 kMsgEnd = 3396;
constexpr quint16 kMsgShowSymbol = 5715;
constexpr quint16 kMsgAutoYScale = 5730;
constexpr quint16 kMsgFrom = 1149;
constexpr quint16 kMsgTo = 1150;
constexpr quint16 kMsgDivisors = 5731;   // its text ends in ":"
constexpr quint16 kMsgAutomaticValues = 5773;
constexpr quint16 kMsgBreak = 5735;
constexpr quint16 kMsgGroundLevel = 5732;
constexpr quint16 kMsgMaximum = 3502;
constexpr quint16 kMsgName = 2051;
constexpr quint16 kMsgValue = 5734;
constexpr quint16 kMsgAutoRefresh = 5745;
constexpr quint16 kMsgRefresh = 1269;
// Symbols, the ground-level and maximum lines and the legend name post 201; changes to the time
// range, y range, curve break, fixed value and line visibility post 203.
constexpr quint16 kCodeRedraw = 201;
constexpr quint16 kCodeRecalculate = 203;
constexpr int kRefreshGlyph = 16;

using TWizzard = TKClass_QVC_TimeLine_Wizzard;

// The upper limit of 5000 is common to all callers, while the lower limit and the step differ: the
// y range and the fixed value pass -5000 and 5, the divisions pass 0.1 and 0.5, which keeps their
// minimum above zero.
TKolvexSpinEdit* MakeValueSpin(QWidget* parent, const char* name, int left, int top, double minValue, double step)
{
    TKolvexSpinEdit* spin = MakeFrameFloatSpinEdit(parent, name, left, top, 90, 2);
    spin->SetMinValue(minValue);
    spin->SetMaxValue(5000);
    spin->SetIncrement(step);
    return spin;
}

// Gives null for a null series, for a series without a macro collection and for an empty
// collection, so callers can pass CurrentLine without testing it. The series is const but the
// macro returned is not: the name field writes through it.
TKClass_LegendMacro* FirstLegendMacro(const TKClass_KDTimeLineSerie* Serie)
{
    const TKClass_LegendMacros* macros = Serie ? Serie->LegendMacros() : nullptr;
    return macros && macros->Count() > 0 ? macros->Item(0) : nullptr;
}

} // namespace
} // namespace FRM_QVC_TimeLine_Wizzard_impl

TKFRM_QVC_TimeLine_Wizzard::TKFRM_QVC_TimeLine_Wizzard(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_QVC_TimeLine_Wizzard_impl;
    QWidget* panel = FramePanel();
    PageControl = new TKolvexPageControl(panel);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->setGeometry(4, 4, 316, 300);
    Tab1 = new TKolvexTabSheet(PageControl);
    Tab1->setObjectName(QStringLiteral("Tab1"));
    Tab2 = new TKolvexTabSheet(PageControl);
    Tab2->setObjectName(QStringLiteral("Tab2"));
    PageControl->addTab(Tab1, MessageText(kMsgGeneral));
    PageControl->addTab(Tab2, MessageText(kMsgFreeLines));

    CB_UserTimeRange = MakeFrameCheckBox(Tab1, "CB_UserTimeRange", MessageText(kMsgControlTimeAxis), 6, 6, 290);
    LBVon = MakeFrameLabel(Tab1, "LBVon", GetResMessageColon(kMsgStart), 22, 31);
    EdVon = MakeChartDialogEdit(Tab1, "EdVon", 130, 28, 170);
    LBBis = MakeFrameLabel(Tab1, "LBBis", GetResMessageColon(kMsgEnd), 22, 56);
    EdBis = MakeChartDialogEdit(Tab1, "EdBis", 130, 53, 170);
    CB_ShowSymbol = MakeFrameCheckBox(Tab1, "CB_ShowSymbol", MessageText(kMsgShowSymbol), 6, 80, 290);
    CB_AutoYScale = MakeFrameCheckBox(Tab1, "CB_AutoYScale", MessageText(kMsgAutoYScale), 6, 104, 250);
    SBtn1 = new TKolvexSpeedButton(Tab1);
    SBtn1->setObjectName(QStringLiteral("SBtn1"));
    SBtn1->setGeometry(276, 100, 24, 24);
    SBtn1->SetGlyphs(kRefreshGlyph);
    SBtn1->setToolTip(MessageText(kMsgAutomaticValues));
    LBYVon = MakeFrameLabel(Tab1, "LBYVon", GetResMessageColon(kMsgFrom), 22, 131);
    EdYVon = MakeValueSpin(Tab1, "EdYVon", 60, 128, -5000, 5);
    LBYBis = MakeFrameLabel(Tab1, "LBYBis", GetResMessageColon(kMsgTo), 160, 131);
    EdYBis = MakeValueSpin(Tab1, "EdYBis", 200, 128, -5000, 5);
    LBTeile = MakeFrameLabel(Tab1, "LBTeile", MessageText(kMsgDivisors), 22, 157);
    ED_Teile = MakeValueSpin(Tab1, "ED_Teile", 200, 154, 0.1, 0.5);
    CBBreakC = MakeFrameCheckBox(Tab1, "CBBreakC", QString(), 6, 184, 18);
    LBBreak = MakeFrameLabel(Tab1, "LBBreak", GetResMessageColon(kMsgBreak), 26, 186);
    EDBreakValue = MakeChartFrameSpin(Tab1, "EDBreakValue", 26, 204, 80, 1, 65000);
    DRBreakTime = MakeChartFrameList(Tab1, "DRBreakTime", 112, 204, 120);
    FillTimeUnitList(DRBreakTime);
    CB_Hoehe = MakeFrameCheckBox(Tab1, "CB_Hoehe", MessageText(kMsgGroundLevel), 6, 234, 140);
    CB_Maximum = MakeFrameCheckBox(Tab1, "CB_Maximum", MessageText(kMsgMaximum), 150, 234, 140);

    CheckLBFreeLines = new TKolvexListBox(Tab2);
    CheckLBFreeLines->setObjectName(QStringLiteral("CheckLBFreeLines"));
    CheckLBFreeLines->setGeometry(6, 6, 294, 110);
    LBFreeLineName = MakeFrameLabel(Tab2, "LBFreeLineName", GetResMessageColon(kMsgName), 6, 127);
    ED_FreeLineName = MakeFrameEdit(Tab2, "ED_FreeLineName", 80, 124, 220);
    LBFreeLineValue = MakeFrameLabel(Tab2, "LBFreeLineValue", GetResMessageColon(kMsgValue), 6, 154);
    ED_FreeLineValue = MakeValueSpin(Tab2, "ED_FreeLineValue", 80, 151, -5000, 5);
    // The cast relies on the class requested in the same call: FrameClassOf names
    // TKFRM_BasicLineHorz, so the sub-frame made from it is of that type.
    SubFrameLine = static_cast<TKFRM_BasicLineHorz*>(MakeSubPropertyFrameOf(
        FrameClassOf<TKFRM_BasicLineHorz>(), Tab2, this, QStringLiteral("SubFrameLine"), 0, 178));
    SubFrameLine->resize(310, SubFrameLine->height());

    CB_AutoRefresh = MakeFrameCheckBox(panel, "CB_AutoRefresh", MessageText(kMsgAutoRefresh), 8, 312, 200);
    // Ticked before its toggled signal is connected below, so this initial state sends no change
    // code.
    CB_AutoRefresh->setChecked(true);
    Btn_Refresh = new TKolvexButton(panel);
    Btn_Refresh->setObjectName(QStringLiteral("Btn_Refresh"));
    Btn_Refresh->setText(MessageText(kMsgRefresh));
    Btn_Refresh->setGeometry(220, 309, 90, 25);

    SetPropertyTag(CB_UserTimeRange, TWizzard::PropTimeScale_Auto);
    SetPropertyTag(EdVon, TWizzard::PropTimeScale_UserStart);
    SetPropertyTag(EdBis, TWizzard::PropTimeScale_UserEnd);
    SetPropertyTag(CB_AutoYScale, TWizzard::PropYScale_UserRange);
    SetPropertyTag(EdYVon, TWizzard::PropYScale_UserStart);
    SetPropertyTag(EdYBis, TWizzard::PropYScale_UserEnd);
    SetPropertyTag(ED_Teile, TWizzard::PropYScale_StepValue);
    SetPropertyTag(CBBreakC, TWizzard::PropBreakCurve);
    SetPropertyTag(EDBreakValue, TWizzard::PropBreakValue);
    SetPropertyTag(DRBreakTime, TWizzard::PropBreakTime);
    SetPropertyTag(CheckLBFreeLines, TWizzard::ObjSeries);
    SetDesignSize(320, 340);

    // Common path for fields that belong to the assistant. The value is written before the code is
    // posted, so whoever reacts to the code already finds it in the object. The result says
    // whether a write took place, not whether a code went out: with automatic refresh off it is
    // still true. The connections copy this helper, because the local variable ends with the
    // constructor.
    const auto edit = [this](quint16 code, auto write) {
        if (FInSetup)
            return false;
        auto* wizzard = PropertyObjectAs<TWizzard>();
        if (!wizzard)
            return false;
        write(*wizzard);
        Post(code);
        return true;
    };
    // The box means the opposite of the property: ticking it stores TimeScale_Auto as false. The
    // dependent fields are switched only after a real write; during a fill, FillEdits does this
    // once at its end.
    connect(CB_UserTimeRange, &QAbstractButton::toggled, this, [this, edit](bool on) {
        if (edit(kCodeRecalculate, [on](TWizzard& w) { w.SetTimeScale_Auto(!on); }))
            UpdateEnabling();
    });
    // Entering the field opens the dialog just as the button does, so the time is picked there and
    // no text-change handler is needed for these two edits.
    EdVon->OnEnter = [this](QObject*) { EditTime(true); };
    EdVon->OnBtnClick = [this](QObject*) { EditTime(true); };
    EdBis->OnEnter = [this](QObject*) { EditTime(false); };
    EdBis->OnBtnClick = [this](QObject*) { EditTime(false); };
    connect(CB_ShowSymbol, &QAbstractButton::toggled, this,
            [edit](bool on) { edit(kCodeRedraw, [on](TWizzard& w) { w.SetShowSymbols(on); }); });
    // Inverted as well: ticking the automatic range stores YScale_UserRange as false, which
    // disables the range fields, the divisions and the button for the computed values.
    connect(CB_AutoYScale, &QAbstractButton::toggled, this, [this, edit](bool on) {
        if (edit(kCodeRecalculate, [on](TWizzard& w) { w.SetYScale_UserRange(!on); }))
            UpdateEnabling();
    });
    connect(EdYVon, &QLineEdit::textChanged, this, [this, edit] {
        // Without a number in the field nothing is written. Capturing value by reference is
        // enough, because edit runs the writer before it returns.
        if (const auto value = TypedValue(EdYVon))
            edit(kCodeRecalculate, [&](TWizzard& w) { w.SetYScale_UserStart(*value); });
    });
    connect(EdYBis, &QLineEdit::textChanged, this, [this, edit] {
        if (const auto value = TypedValue(EdYBis))
            edit(kCodeRecalculate, [&](TWizzard& w) { w.SetYScale_UserEnd(*value); });
    });
    connect(ED_Teile, &QLineEdit::textChanged, this, [this, edit] {
        if (const auto value = TypedValue(ED_Teile))
            edit(kCodeRecalculate, [&](TWizzard& w) { w.SetYScale_StepValue(*value); });
    });
    connect(SBtn1, &QAbstractButton::clicked, this, &TKFRM_QVC_TimeLine_Wizzard::TakeAutomaticValues);
    connect(CBBreakC, &QAbstractButton::toggled, this, [this, edit](bool on) {
        if (edit(kCodeRecalculate, [on](TWizzard& w) { w.SetBreakCurve(on); }))
            UpdateEnabling();
    });
    connect(EDBreakValue, &QLineEdit::textChanged, this, [this, edit] {
        if (const auto value = TypedValue(EDBreakValue))
            edit(kCodeRecalculate, [&](TWizzard& w) { w.SetBreakValue(quint32(std::lround(*value))); });
    });
    // Qt emits activated only when the user picks an entry, so SelectTimeUnit can set the list
    // from code without coming through here.
    connect(DRBreakTime, &QComboBox::activated, this, [this, edit] {
        edit(kCodeRecalculate, [this](TWizzard& w) { w.SetBreakTime(SelectedTimeUnit(DRBreakTime)); });
    });
    connect(CB_Hoehe, &QAbstractButton::toggled, this,
            [edit](bool on) { edit(kCodeRedraw, [on](TWizzard& w) { w.SetShowGelaendehoehe(on); }); });
    connect(CB_Maximum, &QAbstractButton::toggled, this,
            [edit](bool on) { edit(kCodeRedraw, [on](TWizzard& w) { w.SetShowMaximum(on); }); });

    connect(CheckLBFreeLines, &QListWidget::currentRowChanged, this, &TKFRM_QVC_TimeLine_Wizzard::SelectFreeLine);
    // Qt emits itemChanged for any change to an item's data, not just its tick, so the handler
    // compares states before it writes.
    connect(CheckLBFreeLines, &QListWidget::itemChanged, this, &TKFRM_QVC_TimeLine_Wizzard::FreeLineTicked);
    connect(ED_FreeLineName, &QLineEdit::textChanged, this, [this](const QString& text) {
        TKClass_LegendMacro* macro = FirstLegendMacro(CurrentLine);
        // Both flags are needed: FInSetup covers a fill of the whole frame, IsInChangeMode covers
        // the refill after another row is selected, which also happens outside a setup. The macro
        // can be null when no row is selected or the series has no legend macro.
        if (FInSetup || IsInChangeMode || !macro)
            return;
        macro->SetMacro(text);
        Post(kCodeRedraw);
    });
    connect(ED_FreeLineValue, &QLineEdit::textChanged, this, [this] {
        TKClass_KDTimeLineFixedLine* line = CurrentFixedLine();
        const auto value = TypedValue(ED_FreeLineValue);
        if (FInSetup || IsInChangeMode || !line || !value)
            return;
        line->SetFixedValue(*value);
        Post(kCodeRecalculate);
    });
    connect(CB_AutoRefresh, &QAbstractButton::toggled, this, [this](bool on) {
        // The line sub-frame posts its own changes and does not go through Post, so it has to be
        // given the same switch.
        SubFrameLine->SetPostPropertyChange(on);
        // Codes held back while the box was off are not stored anywhere. One 203 on switching it
        // on brings the chart up to date with all the values written meanwhile; switching it off
        // sends nothing.
        if (on && !FInSetup && GetPropertyClassObject())
            PropertyChange(kCodeRecalculate);
    });
    // Calls PropertyChange directly instead of Post, since Post would drop the code in the very
    // case the button is meant for, with automatic refresh off.
    connect(Btn_Refresh, &QAbstractButton::clicked, this, [this] {
        if (!FInSetup && GetPropertyClassObject())
            PropertyChange(kCodeRecalculate);
    });
}

// Drops the code, without queuing it, while automatic refresh is off. Callers have written their
// value by then, so only the notification is lost, not the change.
void TKFRM_QVC_TimeLine_Wizzard::Post(quint16 Code)
{
    if (CB_AutoRefresh->isChecked())
        PropertyChange(Code);
}

// Can be null even with a row selected, when the series has no fixed line, so callers must test
// the result.
TKClass_KDTimeLineFixedLine* TKFRM_QVC_TimeLine_Wizzard::CurrentFixedLine() const
{
    return CurrentLine ? CurrentLine->FixedLine() : nullptr;
}

void TKFRM_QVC_TimeLine_Wizzard::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TKElementPropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The pointer refers to a series of the object bound before. It is cleared so that no later
    // step writes to that series; BindLineFrame then finds no line and detaches the sub-frame as
    // well.
    CurrentLine = nullptr;
    BindLineFrame();
}

void TKFRM_QVC_TimeLine_Wizzard::SetupEdits()
{
    TKElementPropertyFrame::SetupEdits();
    // The sub-frame has its own fields and its own object, so it is set up separately, after this
    // frame has chosen a row and bound the line.
    SubFrameLine->SetupEdits();
}

void TKFRM_QVC_TimeLine_Wizzard::BindLineFrame()
{
    using namespace FRM_QVC_TimeLine_Wizzard_impl;
    // The line is filled only for a fixed line that has a legend macro.
    TKClass_KDTimeLineFixedLine* line = FirstLegendMacro(CurrentLine) ? CurrentFixedLine() : nullptr;
    // A null line is passed on deliberately: it releases the line shown before, so the sub-frame
    // can't go on editing a series that is no longer selected.
    SubFrameLine->SetPropertyClassObject(line ? line->Line() : nullptr, FParentFrameHandler);
}

void TKFRM_QVC_TimeLine_Wizzard::FillEdits()
{
    const auto* wizzard = PropertyObjectAs<TKClass_QVC_TimeLine_Wizzard>();
    if (wizzard) {
        // The two inverted boxes must be turned round here just as in their handlers. With
        // TimeScale_Auto true the box is unticked; ticking it then stores false, and the next fill
        // shows it ticked again.
        CB_UserTimeRange->setChecked(!wizzard->TimeScale_Auto());
        EdVon->SetText(ChartDateTimeText(wizzard->TimeScale_UserStart()));
        EdBis->SetText(ChartDateTimeText(wizzard->TimeScale_UserEnd()));
        CB_ShowSymbol->setChecked(wizzard->ShowSymbols());
        CB_AutoYScale->setChecked(!wizzard->YScale_UserRange());
        EdYVon->SetValue(wizzard->YScale_UserStart());
        EdYBis->SetValue(wizzard->YScale_UserEnd());
        ED_Teile->SetValue(wizzard->YScale_StepValue());
        CBBreakC->setChecked(wizzard->BreakCurve());
        EDBreakValue->SetValue(wizzard->BreakValue());
        SelectTimeUnit(DRBreakTime, wizzard->BreakTime());
        CB_Hoehe->setChecked(wizzard->ShowGelaendehoehe());
        CB_Maximum->setChecked(wizzard->ShowMaximum());
    }
    // These last steps run without an assistant too: the list then ends up empty, the selection is
    // cleared and the free-line controls are disabled.
    SubFrameLine->SetPostPropertyChange(CB_AutoRefresh->isChecked());
    FillFreeLines();
    UpdateEnabling();
}

// Shows sample values without reading an object. With these ticks UpdateEnabling leaves the break
// fields usable and disables the time fields, the y range and, because the list is empty, the
// free-line controls.
void TKFRM_QVC_TimeLine_Wizzard::FillHelpValues()
{
    CB_UserTimeRange->setChecked(false);
    EdVon->SetText(QString());
    EdBis->SetText(QString());
    CB_ShowSymbol->setChecked(true);
    CB_AutoYScale->setChecked(true);
    EdYVon->SetValue(0);
    EdYBis->SetValue(100);
    ED_Teile->SetValue(2);
    CBBreakC->setChecked(true);
    EDBreakValue->SetValue(60);
    SelectTimeUnit(DRBreakTime, tiaxrt_days);
    CheckLBFreeLines->clear();
    CurrentLine = nullptr;
    UpdateEnabling();
}

// Rebuilds the list from the assistant and keeps the selection where it can, by comparing series
// pointers rather than row numbers, so the selected series stays selected even if its row has
// moved.
void TKFRM_QVC_TimeLine_Wizzard::FillFreeLines()
{
    const auto* wizzard = PropertyObjectAs<TKClass_QVC_TimeLine_Wizzard>();
    // Clearing the list, adding and ticking items and setting the row would otherwise call
    // SelectFreeLine and FreeLineTicked on a half-built list. With the signals blocked, the
    // selection has to be applied by the explicit call at the end.
    const QSignalBlocker blocker(CheckLBFreeLines);
    CheckLBFreeLines->clear();
    TStringList lines;
    if (wizzard)
        wizzard->GetFreeLines(lines);
    int current = -1;
    for (qsizetype i = 0; i < lines.Count(); ++i) {
        auto* serie = static_cast<TKClass_KDTimeLineSerie*>(lines.Objects(i));
        auto* item = new QListWidgetItem(lines.Strings(i), CheckLBFreeLines);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        const TKClass_KDTimeLineFixedLine* line = serie ? serie->FixedLine() : nullptr;
        item->setCheckState(line && line->ShowLine() ? Qt::Checked : Qt::Unchecked);
        // The item carries the bare series pointer, which SelectFreeLine and FreeLineTicked cast
        // back to the same type. The list does not own the series, so an item is usable only as
        // long as its series exists.
        item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(serie)));
        if (serie == CurrentLine)
            current = int(i);
    }
    // Falls back to the first row if the former series is gone. With three lines and no match,
    // current goes from -1 to 0; with an empty list it stays -1, and SelectFreeLine then clears
    // the fields.
    if (current < 0 && CheckLBFreeLines->count() > 0)
        current = 0;
    CheckLBFreeLines->setCurrentRow(current);
    SelectFreeLine(current);
}

// Makes the series of the row current and loads its name, value and line. A row of -1, or one
// without an item, leaves no current series and shows an empty name and the value 0.
void TKFRM_QVC_TimeLine_Wizzard::SelectFreeLine(int Row)
{
    using namespace FRM_QVC_TimeLine_Wizzard_impl;
    QListWidgetItem* item = Row >= 0 ? CheckLBFreeLines->item(Row) : nullptr;
    CurrentLine = item ? static_cast<TKClass_KDTimeLineSerie*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
    // CurrentLine already points to the new series here. Without this flag, filling the two fields
    // would fire their text handlers, and merely selecting a row could write to the series and
    // post 201 and 203.
    IsInChangeMode = true;
    const TKClass_LegendMacro* macro = FirstLegendMacro(CurrentLine);
    const TKClass_KDTimeLineFixedLine* line = CurrentFixedLine();
    ED_FreeLineName->SetText(macro ? macro->Macro() : QString());
    ED_FreeLineValue->SetValue(line ? line->FixedValue() : 0);
    BindLineFrame();
    // Binding must come first, so that the sub-frame fills itself from the newly selected line and
    // not from the previous one.
    SubFrameLine->SetupEdits();
    IsInChangeMode = false;
    UpdateEnabling();
}

// Takes the series from the ticked item and not from CurrentLine, because a row can be ticked
// without being the selected one.
void TKFRM_QVC_TimeLine_Wizzard::FreeLineTicked(QListWidgetItem* Item)
{
    using namespace FRM_QVC_TimeLine_Wizzard_impl;
    auto* serie = Item ? static_cast<TKClass_KDTimeLineSerie*>(Item->data(Qt::UserRole).value<void*>()) : nullptr;
    TKClass_KDTimeLineFixedLine* line = serie ? serie->FixedLine() : nullptr;
    if (FInSetup || !line || !GetPropertyClassObject())
        return;
    const bool shown = Item->checkState() == Qt::Checked;
    // Stops when the tick already matches the line, so an item change of another kind causes no
    // recalculation.
    if (line->ShowLine() == shown)
        return;
    line->SetShowLine(shown);
    Post(kCodeRecalculate);
}

// Derives the enabled states from the controls and not from the assistant, so it also works for
// the sample values, where no object is read. It must run after the boxes and the list have their
// final contents.
void TKFRM_QVC_TimeLine_Wizzard::UpdateEnabling()
{
    const bool ownTime = CB_UserTimeRange->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{LBVon, EdVon, LBBis, EdBis})
        control->setEnabled(ownTime);
    const bool userY = !CB_AutoYScale->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{LBYVon, EdYVon, LBYBis, EdYBis, LBTeile, ED_Teile, SBtn1})
        control->setEnabled(userY);
    const bool breaks = CBBreakC->isChecked();
    EDBreakValue->setEnabled(breaks);
    DRBreakTime->setEnabled(breaks);
    // Depends on the list having rows, not on the selected series: the fields stay enabled even if
    // that series has no macro or fixed line, and their handlers then write nothing.
    const bool lines = CheckLBFreeLines->count() > 0;
    for (QWidget* control : std::initializer_list<QWidget*>{CheckLBFreeLines, LBFreeLineName, ED_FreeLineName,
                                                            LBFreeLineValue, ED_FreeLineValue, SubFrameLine})
        control->setEnabled(lines);
}

void TKFRM_QVC_TimeLine_Wizzard::EditTime(bool Start)
{
    using namespace FRM_QVC_TimeLine_Wizzard_impl;
    auto* wizzard = PropertyObjectAs<TKClass_QVC_TimeLine_Wizzard>();
    if (!wizzard)
        return;
    // The dialog starts from the time stored in the assistant, not from the text in the edit. The
    // callback writes the chosen value to the same end of the range and posts 203.
    EditChartDateTime(this, Start ? EdVon : EdBis, false,
                      Start ? wizzard->TimeScale_UserStart() : wizzard->TimeScale_UserEnd(),
                      [this, wizzard, Start](double value) {
                          if (Start)
                              wizzard->SetTimeScale_UserStart(value);
                          else
                              wizzard->SetTimeScale_UserEnd(value);
                          Post(kCodeRecalculate);
                      });
}

// Switches to the user-defined range and copies the computed limits into it. The fields are filled
// under a setup guard and the object is written afterwards by hand, so the whole step posts a
// single 203 instead of one per field.
void TKFRM_QVC_TimeLine_Wizzard::TakeAutomaticValues()
{
    using namespace FRM_QVC_TimeLine_Wizzard_impl;
    auto* wizzard = PropertyObjectAs<TKClass_QVC_TimeLine_Wizzard>();
    if (FInSetup || !wizzard)
        return;
    wizzard->SetYScale_UserRange(true);
    {
        const TKFrameSetup setup(this);
        CB_AutoYScale->setChecked(false);
        EdYVon->SetValue(wizzard->RT_YScaleVon());
        EdYBis->SetValue(wizzard->RT_YScaleBis());
    }
    // Read back from the fields, so the assistant stores what they now hold. The step has no
    // computed counterpart here: the divisions already in the field are kept and written along
    // with the new limits.
    wizzard->SetYScale_UserStart(EdYVon->CheckedValue());
    wizzard->SetYScale_UserEnd(EdYBis->CheckedValue());
    wizzard->SetYScale_StepValue(ED_Teile->CheckedValue());
    UpdateEnabling();
    Post(kCodeRecalculate);
}
