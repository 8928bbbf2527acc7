/*
 * Runs small modal dialogs that each edit one value: a text, a text with dictionary lookup, a
 * date, a real number, a range or a table choice. The value popups share a base that handles the
 * frame, buttons and keys and calls three hooks of the derived form: LayoutInputs, InitInputs and
 * CanConfirm. The dialog functions create a form, give it the caller's value before ShowModal and
 * write back only after mrOk. The registration at the end lets code that knows only argument
 * objects open the text, dictionary, number and date inputs.
 */
#include "ui/controls/KolvexValueDialogs.h"

#include "core/messages/MessageText.h"
#include "core/util/DateSettings.h"
#include "core/util/FloatText.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberParsing.h"
#include "core/util/TextUtils.h"
#include "db/commands/KDO_DateTimeTexts.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/TFRM_Dlg_Number.h"
#include "ui/controls/KolvexDictionaryQuery.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>

#include <memory>

namespace KolvexValueDialogs_impl {
namespace {

// Numbers of message texts. kMsgInputControl goes along as the second argument with both input
// checks, beside the number that states the problem.
constexpr quint16 kMsgInputControl = 1635;
constexpr quint16 kMsgInputRequired = 5908;
constexpr quint16 kMsgRangeOrder = 1222;
constexpr quint16 kMsgFrom = 1149;
constexpr quint16 kMsgTo = 1150;
constexpr int kButtonSize = 25;
constexpr int kMargin = 8;
constexpr int kInputHeight = 21;
// The client width the value popups pass to FitHeight; their height follows from their inputs.
constexpr int kPopupWidth = 220;

// Frees a form through its clean-up on every path.
template <class T>
using TOwnedForm = std::unique_ptr<T, void (*)(TKolvexSubForm*)>;

// The deleter calls Free, so the early returns in the dialog functions need no clean-up of their
// own. Results have to be copied out of the form before this pointer leaves its scope.
template <class T>
TOwnedForm<T> CreateForm()
{
    return TOwnedForm<T>(TKolvexSubForm::Create<T>(nullptr), [](TKolvexSubForm* form) { form->Free(); });
}

// Writes a range limit with the locale's decimal separator, ready to be set as the text of an
// edit.
QString GeneralNumberText(double value)
{
    return FloatToTextGeneral(value, 15, 0, LocaleDecimalSeparator());
}

} // namespace
} // namespace KolvexValueDialogs_impl

// ---------------------------------------------------------------------------------------------
// TKolvexValuePopup

TKolvexValuePopup::TKolvexValuePopup(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    // The constructor only creates and names the children; styles, glyphs and signals follow in
    // AfterConstruction. Derived constructors depend on BorderPanel existing by then, because they
    // use it as the parent of their inputs.
    BorderPanel = new TKolvexPanel(this);
    BorderPanel->setObjectName(QStringLiteral("BorderPanel"));
    LB1 = new TKolvexLabel(BorderPanel);
    LB1->setObjectName(QStringLiteral("LB1"));
    BV1 = new TKolvexBevel(BorderPanel);
    BV1->setObjectName(QStringLiteral("BV1"));
    BtCancel = new TKolvexSpeedButton(BorderPanel);
    BtCancel->setObjectName(QStringLiteral("BtCancel"));
    BtOK = new TKolvexSpeedButton(BorderPanel);
    BtOK->setObjectName(QStringLiteral("BtOK"));
}

void TKolvexValuePopup::AfterConstruction()
{
    using namespace KolvexValueDialogs_impl;
    TKolvexDlgForm::AfterConstruction();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    BorderPanel->SetPanelStyle(kps_HighlightBorder);
    BorderPanel->ForceColor(palette().color(QPalette::Light));
    BV1->SetShape(TKolvexBevel::bsBottomLine);
    for (TKolvexSpeedButton* button : {BtCancel, BtOK})
        button->resize(kButtonSize, kButtonSize);
    BtCancel->SetGlyphs(GlyphI_Delete);
    BtOK->SetGlyphs(GlyphI_OK);
    connect(BtOK, &QToolButton::clicked, this, &TKolvexValuePopup::BtOKClick);
    connect(BtCancel, &QToolButton::clicked, this, &TKolvexValuePopup::BtCancelClick);
}

// Builds the height from the bottom edge that LayoutInputs returns, plus a gap of 6, the line of
// 2, a gap of 4, the button row of 25 and a margin of 6. The text popup's input ends at 24 + 21 =
// 45, which gives 45 + 43 = 88; the range popup's ends at 71, which gives 114.
void TKolvexValuePopup::FitHeight(int clientWidth)
{
    const int inputsBottom = LayoutInputs(clientWidth);
    resize(clientWidth, inputsBottom + 6 + 2 + 4 + KolvexValueDialogs_impl::kButtonSize + 6);
    // Qt holds back the resize event of a hidden widget until it is shown, so the children are
    // placed directly here.
    Arrange();
}

// Places the buttons and the line upwards from the bottom edge with the distances FitHeight added,
// so the two must change together. At 220 by 88 the buttons stand at y = 57, OK at x = 187 and
// Cancel at x = 158, and the line at y = 51. LayoutInputs runs before and after the resize, so its
// result may depend on the width but not on the current height.
void TKolvexValuePopup::Arrange()
{
    using namespace KolvexValueDialogs_impl;
    BorderPanel->setGeometry(rect());
    const int w = width();
    const int buttonTop = height() - 6 - kButtonSize;
    BtOK->move(w - kMargin - kButtonSize, buttonTop);
    BtCancel->move(BtOK->x() - 4 - kButtonSize, buttonTop);
    BV1->setGeometry(kMargin, buttonTop - 6, w - 2 * kMargin, 2);
    LayoutInputs(w);
}

void TKolvexValuePopup::resizeEvent(QResizeEvent* event)
{
    TKolvexDlgForm::resizeEvent(event);
    Arrange();
}

void TKolvexValuePopup::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    // A widget gets a show event each time it appears. Without the flag, InitInputs would run
    // again and put the initial value over what the user has typed.
    if (FInitialised)
        return;
    FInitialised = true;
    InitInputs();
}

bool TKolvexValuePopup::PreviewKeyDown(QKeyEvent* event)
{
    // Keys of the message boxes this popup opens are theirs.
    const QWidget* modal = QApplication::activeModalWidget();
    // CanConfirm can open a message box while this popup is still running. Without this test, the
    // Enter that closes the message could reach BtOKClick and start the same check again.
    if (modal && modal != this)
        return TKolvexDlgForm::PreviewKeyDown(event);
    // Shift and the keypad flag are not in the mask, so Shift+Enter and the keypad's Enter confirm
    // too.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return TKolvexDlgForm::PreviewKeyDown(event);
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        BtCancelClick();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        // The key is reported as handled even when CanConfirm refuses and the popup stays open.
        BtOKClick();
        return true;
    default:
        return TKolvexDlgForm::PreviewKeyDown(event);
    }
}

// A refused check sets no modal result, so the popup stays open with the user's input in place.
// Cancel skips the check, which lets the user leave a required field empty.
void TKolvexValuePopup::BtOKClick()
{
    if (CanConfirm())
        SetModalResult(mrOk);
}

void TKolvexValuePopup::BtCancelClick()
{
    SetModalResult(mrCancel);
}

// ---------------------------------------------------------------------------------------------
// Text

TFRM_Dlg_String::TFRM_Dlg_String(QWidget* owner)
    : TKolvexValuePopup(owner)
{
    setObjectName(QStringLiteral("FRM_Dlg_String"));
    EDString = new TKolvexEdit(BorderPanel);
    EDString->setObjectName(QStringLiteral("EDString"));
}

int TFRM_Dlg_String::LayoutInputs(int clientWidth)
{
    using namespace KolvexValueDialogs_impl;
    LB1->move(kMargin, 6);
    EDString->setGeometry(kMargin, 24, clientWidth - 2 * kMargin, kInputHeight);
    // This must be the bottom edge of the lowest input, since FitHeight places the line and the
    // buttons below it.
    return EDString->y() + EDString->height();
}

// Runs at the first show, so InitialText has to be set before ShowModal. The whole text is
// selected so that typing replaces it.
void TFRM_Dlg_String::InitInputs()
{
    EDString->SetText(InitialText);
    EDString->selectAll();
    EDString->setFocus();
}

bool TFRM_Dlg_String::CanConfirm()
{
    using namespace KolvexValueDialogs_impl;
    // Text that is empty after trimming its right end counts as missing: a few spaces are refused
    // when IsRequired is set and accepted otherwise.
    if (IsRequired && TrimRightText(EDString->Text()).isEmpty()) {
        MsgBoxResOK(kMsgInputRequired, kMsgInputControl, mtInformation);
        return false;
    }
    return true;
}

TFRM_Dlg_StringDict::TFRM_Dlg_StringDict(QWidget* owner)
    : TKolvexValuePopup(owner)
{
    setObjectName(QStringLiteral("FRM_Dlg_StringDict"));
    EDString = new TKolvexDictEdit(BorderPanel);
    EDString->setObjectName(QStringLiteral("EDString"));
    EDString->SetBtnType(bt_Dictionar);
    // The lookup is routed to the popup's own method, which names EDString as the edit that
    // receives the chosen text.
    EDString->OnQueryDict = [this](QObject* sender, const QString& dict) { return EDStringQueryDict(sender, dict); };
}

int TFRM_Dlg_StringDict::LayoutInputs(int clientWidth)
{
    using namespace KolvexValueDialogs_impl;
    LB1->move(kMargin, 6);
    EDString->setGeometry(kMargin, 24, clientWidth - 2 * kMargin, kInputHeight);
    return EDString->y() + EDString->height();
}

void TFRM_Dlg_StringDict::InitInputs()
{
    EDString->SetText(InitialText);
    EDString->selectAll();
    EDString->setFocus();
}

bool TFRM_Dlg_StringDict::CanConfirm()
{
    using namespace KolvexValueDialogs_impl;
    if (IsRequired && TrimRightText(EDString->Text()).isEmpty()) {
        MsgBoxResOK(kMsgInputRequired, kMsgInputControl, mtInformation);
        return false;
    }
    return true;
}

bool TFRM_Dlg_StringDict::EDStringQueryDict(QObject*, const QString& Dict)
{
    // A successful query changes only the text and selection in EDString. The caller's text
    // follows later, through TakeText, and only if the popup is then confirmed. When the query
    // returns false, the typed text stays as it was.
    return QueryDictionaryForEdit(Dict, EDString, DictQueryInputMulti);
}

namespace KolvexValueDialogs_impl {
namespace {

// The text result of the string popups.
bool TakeText(bool confirmed, const QString& typed, QString& AText)
{
    // The first test compares the untrimmed text, so a value confirmed untouched keeps its
    // trailing blanks. The second catches input that differs from the old value only by such
    // blanks. With "abc" in AText, "abc  " returns false and changes nothing, while "abd " stores
    // "abd" and returns true.
    if (!confirmed || typed == AText)
        return false;
    const QString trimmed = TrimRightText(typed);
    if (trimmed == AText)
        return false;
    AText = trimmed;
    return true;
}

} // namespace
} // namespace KolvexValueDialogs_impl

bool InputStringDialog(QString& AText, const QString& Prompt, bool Required, const QPoint& APoint, qint32 MaxLength)
{
    using namespace KolvexValueDialogs_impl;
    auto dialog = CreateForm<TFRM_Dlg_String>();
    dialog->LB1->SetCaption(Prompt);
    dialog->IsRequired = Required;
    dialog->InitialText = AText;
    // A negative length leaves the edit's limit as it is; zero is passed on like any other length.
    if (MaxLength >= 0)
        dialog->EDString->SetMaxLength(MaxLength);
    dialog->FitHeight(kPopupWidth);
    dialog->MoveToPosition(APoint, ewpt_TopLeft);
    const bool confirmed = dialog->ShowModal() == mrOk;
    const QString typed = dialog->EDString->Text();
    // False covers both a cancelled popup and one confirmed without a change, so the result alone
    // does not tell them apart.
    return TakeText(confirmed, typed, AText);
}

bool InputStringDictDialog(const QString& Dict, QString& AText, const QString& Prompt, bool Required,
                           const QPoint& APoint)
{
    using namespace KolvexValueDialogs_impl;
    auto dialog = CreateForm<TFRM_Dlg_StringDict>();
    dialog->LB1->SetCaption(Prompt);
    dialog->IsRequired = Required;
    dialog->InitialText = AText;
    dialog->EDString->SetDict(Dict);
    dialog->FitHeight(kPopupWidth);
    dialog->MoveToPosition(APoint, ewpt_TopLeft);
    const bool confirmed = dialog->ShowModal() == mrOk;
    const QString typed = dialog->EDString->Text();
    return TakeText(confirmed, typed, AText);
}

// ---------------------------------------------------------------------------------------------
// Date

TFRM_Dlg_Date::TFRM_Dlg_Date(QWidget* owner)
    : TKolvexValuePopup(owner)
{
    setObjectName(QStringLiteral("FRM_Dlg_Date"));
    PEDate = new TKolvexPictureEdit(BorderPanel);
    PEDate->setObjectName(QStringLiteral("PEDate"));
    PEDate->SetInputDate(true);
    PEDate->SetAutoCheckValid(true);
}

int TFRM_Dlg_Date::LayoutInputs(int clientWidth)
{
    using namespace KolvexValueDialogs_impl;
    LB1->move(kMargin, 6);
    // The edit is 110 wide in a popup of 220, although 204 would fit; it shrinks only when the
    // popup leaves less than 110 between the margins.
    PEDate->setGeometry(kMargin, 24, qMin(110, clientWidth - 2 * kMargin), kInputHeight);
    return PEDate->y() + PEDate->height();
}

void TFRM_Dlg_Date::InitInputs()
{
    PEDate->SetEditText(InitialText);
    PEDate->selectAll();
    PEDate->setFocus();
}

bool TFRM_Dlg_Date::CanConfirm()
{
    // The edit itself judges the entry. While it reports an invalid one the popup stays open, so
    // InputDateDialog reads GetDate only after this check has passed.
    return PEDate->IsValid();
}

bool InputDateDialog(double& ADate, const QString& Prompt, const QPoint& APoint)
{
    using namespace KolvexValueDialogs_impl;
    auto dialog = CreateForm<TFRM_Dlg_Date>();
    dialog->LB1->SetCaption(Prompt);
    // The mask is taken from the date settings at each call and is in place before InitInputs
    // enters the text at the first show.
    dialog->PEDate->SetEditMask(KolvexDateSettings().DateEditMask);
    dialog->InitialText = KDO_DateToText(ADate);
    dialog->FitHeight(kPopupWidth);
    dialog->MoveToPosition(APoint, ewpt_TopLeft);
    if (dialog->ShowModal() != mrOk)
        return false;
    ADate = dialog->PEDate->GetDate();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Real number

TGRF_EditReal::TGRF_EditReal(QWidget* owner)
    : TKolvexValuePopup(owner)
{
    setObjectName(QStringLiteral("GRF_EditReal"));
    LB2 = new TKolvexLabel(BorderPanel);
    LB2->setObjectName(QStringLiteral("LB2"));
    EDReal = new TKolvexSpinEdit(BorderPanel);
    EDReal->setObjectName(QStringLiteral("EDReal"));
    // Starting values only: InputRealDialog replaces the decimals, both limits and the increment
    // with its arguments. The value type and the maximum length stay as set here.
    EDReal->SetSpinValueType(vtFloat);
    EDReal->SetFloatDecimals(3);
    EDReal->SetMinValue(-10000);
    EDReal->SetMaxValue(100000);
    EDReal->SetIncrement(1);
    EDReal->SetMaxLength(10);
}

int TGRF_EditReal::LayoutInputs(int clientWidth)
{
    using namespace KolvexValueDialogs_impl;
    LB1->move(kMargin, 6);
    LB2->move(kMargin, 28);
    // The edit starts 6 to the right of the label but not before x = 60, so short labels share one
    // left edge. In a popup 220 wide, a label ending at 40 gives left 60 and width 152; one ending
    // at 70 gives left 76 and width 136.
    const int left = qMax(LB2->RightEnd() + 6, 60);
    EDReal->setGeometry(left, 24, qMax(60, clientWidth - kMargin - left), kInputHeight);
    return EDReal->y() + EDReal->height();
}

// Enters no value, unlike the other value popups: InputRealDialog has already put it into the
// edit. Only the selection and the focus are left for the first show.
void TGRF_EditReal::InitInputs()
{
    EDReal->selectAll();
    EDReal->setFocus();
}

bool InputRealDialog(double& AValue, const QString& Title, const QString& ValueLabel, double MinValue, double MaxValue,
                     quint8 Decimals, double Increment, const QPoint& APoint)
{
    using namespace KolvexValueDialogs_impl;
    auto dialog = CreateForm<TGRF_EditReal>();
    dialog->LB1->SetCaption(Title);
    dialog->LB2->SetCaption(ValueLabel);
    TKolvexSpinEdit* edit = dialog->EDReal;
    // Decimals and limits are set before the value, so that SetValue meets the caller's range and
    // not the one from the constructor.
    edit->SetFloatDecimals(Decimals);
    edit->SetMinValue(MinValue);
    edit->SetMaxValue(MaxValue);
    edit->SetIncrement(Increment);
    edit->SetValue(AValue);
    dialog->TheValue = AValue;
    dialog->FitHeight(kPopupWidth);
    dialog->MoveToPosition(APoint, ewpt_TopLeft);
    if (dialog->ShowModal() != mrOk)
        return false;
    // Reached only after OK, so a cancelled dialog leaves AValue alone. Unlike the text dialogs,
    // this one also returns true when the user confirms the value unchanged.
    dialog->TheValue = edit->CheckedValue();
    AValue = dialog->TheValue;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Range

TFRM_DLG_Range::TFRM_DLG_Range(QWidget* owner)
    : TKolvexValuePopup(owner)
{
    setObjectName(QStringLiteral("FRM_DLG_Range"));
    LBVon = new TKolvexLabel(BorderPanel);
    LBVon->setObjectName(QStringLiteral("LBVon"));
    LBBis = new TKolvexLabel(BorderPanel);
    LBBis->setObjectName(QStringLiteral("LBBis"));
    REVon = new TKolvexSpinEdit(BorderPanel);
    REVon->setObjectName(QStringLiteral("REVon"));
    REBis = new TKolvexSpinEdit(BorderPanel);
    REBis->setObjectName(QStringLiteral("REBis"));
    for (TKolvexSpinEdit* edit : {REVon, REBis}) {
        edit->SetSpinValueType(vtFloat);
        edit->SetFloatDecimals(5);
        edit->SetMinValue(-500000000);
        edit->SetMaxValue(500000000);
        edit->SetIncrement(1);
    }
    REVon->SetMaxLength(15);
    REBis->SetMaxLength(10);
}

int TFRM_DLG_Range::LayoutInputs(int clientWidth)
{
    using namespace KolvexValueDialogs_impl;
    LB1->move(kMargin, 6);
    int labelRight = 0;
    LBVon->move(kMargin, 28);
    LBBis->move(kMargin, 54);
    labelRight = qMax(LBVon->RightEnd(), LBBis->RightEnd());
    // The wider of the two labels sets the left edge for both edits, which keeps them aligned.
    // Labels ending at 30 and 46 give left = 52 and, in a popup 220 wide, w = 220 - 8 - 52 = 160.
    const int left = qMax(labelRight + 6, 40);
    const int w = qMax(60, clientWidth - kMargin - left);
    REVon->setGeometry(left, 24, w, kInputHeight);
    REBis->setGeometry(left, 50, w, kInputHeight);
    return REBis->y() + REBis->height();
}

void TFRM_DLG_Range::InitInputs()
{
    using namespace KolvexValueDialogs_impl;
    FInSetup = true;
    REVon->SetText(GeneralNumberText(Von));
    REBis->SetText(GeneralNumberText(Bis));
    FInSetup = false;
    // Zero puts the focus on the lower limit, any other value on the upper one.
    TKolvexSpinEdit* focus = DefField != 0 ? REBis : REVon;
    focus->selectAll();
    focus->setFocus();
}

bool TFRM_DLG_Range::CanConfirm()
{
    using namespace KolvexValueDialogs_impl;
    const double from = REVon->Value();
    const double to = REBis->Value();
    // The negated comparison also refuses NaN, for which every ordering test is false. Equal
    // limits are refused as well: 5 to 5 brings the message, 5 to 5.1 passes.
    if (!(to > from)) {
        MsgBoxResOK(kMsgRangeOrder, kMsgInputControl, mtWarning);
        return false;
    }
    // InputRangeDialog reads these fields and not the edits, so the caller receives the very pair
    // that passed the check.
    Von = from;
    Bis = to;
    return true;
}

bool InputRangeDialog(double& AFrom, double& ATo, quint8 DefField, const QPoint& APoint)
{
    using namespace KolvexValueDialogs_impl;
    auto dialog = CreateForm<TFRM_DLG_Range>();
    int right = 0;
    dialog->LBVon->CaptionCEnd(kMsgFrom, right);
    dialog->LBBis->CaptionCEnd(kMsgTo, right);
    // Hiding the heading does not move the inputs up, because LayoutInputs uses fixed rows.
    dialog->LB1->hide();
    dialog->Von = AFrom;
    dialog->Bis = ATo;
    dialog->DefField = DefField;
    dialog->FitHeight(kPopupWidth);
    dialog->MoveToPosition(APoint, ewpt_TopLeft);
    if (dialog->ShowModal() != mrOk)
        return false;
    AFrom = dialog->Von;
    ATo = dialog->Bis;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Table selection

TKFRM_DLG_SelectTable::TKFRM_DLG_SelectTable(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("KFRM_DLG_SelectTable"));
    LBTables = new TKolvexLabel(this);
    LBTables->setObjectName(QStringLiteral("LBTables"));
    LBInfo = new TKolvexLabel(this);
    LBInfo->setObjectName(QStringLiteral("LBInfo"));
    TVBorder = new TKolvexComponentBorder(this);
    TVBorder->setObjectName(QStringLiteral("TVBorder"));
    TableView = new TKolvexListView(TVBorder);
    TableView->setObjectName(QStringLiteral("TableView"));
    ButtonOK = new TKolvexButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonCancel = new TKolvexButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
}

void TKFRM_DLG_SelectTable::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    LBInfo->SetAutoSize(false);
    LBInfo->setWordWrap(true);
    TableView->setHeaderHidden(true);
    TableView->setColumnCount(1);
    TableView->setColumnWidth(0, 350);
    TableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TableView->SetImages(GlobalImageList(kil_PropertyImages));
    ButtonOK->setText(MessageText(1651));
    ButtonCancel->setText(MessageText(1652));
    // With autoDefault off on both buttons, neither becomes the default by taking the focus, and
    // OK stays the button that Enter triggers in the dialog.
    ButtonOK->setDefault(true);
    ButtonOK->setAutoDefault(false);
    ButtonCancel->setAutoDefault(false);
    connect(ButtonOK, &QPushButton::clicked, this, &TKFRM_DLG_SelectTable::ButtonOKClick);
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    // A double-click takes the same path as OK and so uses the selected item, not the one the
    // signal passes.
    connect(TableView, &QTreeWidget::itemDoubleClicked, this, [this] { ButtonOKClick(); });
    resize(400, 330);
}

void TKFRM_DLG_SelectTable::resizeEvent(QResizeEvent* event)
{
    TKolvexDlgForm::resizeEvent(event);
    ArrangeControls();
}

// The list takes the height left between the info text and the buttons. At 400 by 330 the buttons
// stand at y = 297; without an info text the list starts at 30 and is 259 high, with one it starts
// at 70 and is 219 high.
void TKFRM_DLG_SelectTable::ArrangeControls()
{
    const int w = width();
    const int h = height();
    LBTables->move(8, 8);
    LBInfo->setGeometry(8, 26, w - 16, LBInfo->text().isEmpty() ? 0 : 40);
    const int listTop = LBInfo->y() + LBInfo->height() + 4;
    ButtonCancel->setGeometry(w - 8 - 75, h - 8 - 25, 75, 25);
    ButtonOK->setGeometry(ButtonCancel->x() - 6 - 75, ButtonCancel->y(), 75, 25);
    TVBorder->setGeometry(8, listTop, w - 16, ButtonOK->y() - 8 - listTop);
    TableView->setGeometry(TVBorder->rect());
}

// Only stores the request. The list is filled from these fields at the first show, so this has to
// be called before ShowModal.
void TKFRM_DLG_SelectTable::SetSelection(TK_Kolvex* PropKolvex, qint32 PropID, qint32 DefaultImg,
                                         TSelectTableOptions Options, const QString& TableDesc)
{
    FPropKolvex = PropKolvex;
    FPropID = PropID;
    FDefaultImg = DefaultImg;
    FOptions = Options;
    FTableDesc = TableDesc;
}

void TKFRM_DLG_SelectTable::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    // Later show events must not build the list again over the user's selection.
    if (FFilled)
        return;
    FFilled = true;
    FillTableList();
}

void TKFRM_DLG_SelectTable::FillTableList()
{
    FInSetup = true;
    // Without an object or a handler the list stays empty. OK then finds no selection and does
    // nothing, so the dialog can only be cancelled.
    TK_Kolvex* handler = FPropKolvex ? FPropKolvex->GetFrameInfoHandler() : nullptr;
    if (handler) {
        LBInfo->SetCaption(handler->TabList_GetInfoHint(FPropID));
        const qint32 index =
            handler->TabList_BuildListView(FPropKolvex, FPropID, FDefaultImg, FOptions, TableView, FTableDesc);
        // The index returned by the handler is selected only if the list has an item there;
        // otherwise this code selects nothing.
        if (TKolvexListItem* item = TableView->Item(index))
            TableView->SelectItem(item, true);
    }
    FInSetup = false;
    // The hint may have just given LBInfo a text, which changes its height from 0 to 40, so the
    // list has to be placed again.
    ArrangeControls();
    TableView->setFocus();
}

void TKFRM_DLG_SelectTable::ButtonOKClick()
{
    const TKolvexListItem* item = TableView->GetFirstSelected();
    // Without a selection the dialog stays open and the stored description is not touched.
    if (!item)
        return;
    // The result joins image index and caption with a tab: image 3 and caption "Orders" give "3",
    // a tab and "Orders".
    FTableDesc = QString::number(item->ImageIndex()) + u'\t' + item->Caption();
    SetModalResult(mrOk);
}

bool SelectTableDialog(TK_Kolvex* AObject, qint32 APropID, qint32 ADefaultImg, TSelectTableOptions AOptions,
                       const QString& ACaption, const QString& ALabel, QString& ATableDesc, const QPoint& APoint)
{
    using namespace KolvexValueDialogs_impl;
    auto dialog = CreateForm<TKFRM_DLG_SelectTable>();
    dialog->setWindowTitle(ACaption);
    dialog->LBTables->SetCaption(ALabel + u':');
    dialog->SetSelection(AObject, APropID, ADefaultImg, AOptions, ATableDesc);
    dialog->MoveToPosition(APoint, ewpt_Center);
    if (dialog->ShowModal() != mrOk)
        return false;
    ATableDesc = dialog->TableDesc();
    return true;
}

// ---------------------------------------------------------------------------------------------
// The dialog kinds of model code

namespace KolvexValueDialogs_impl {
namespace {

// Turns a dialog function's result into a modal result. For the text dialogs, a confirmed but
// unchanged text therefore arrives as mrCancel.
TModalResult confirmed(bool ok)
{
    return ok ? mrOk : mrCancel;
}

// Serves both text kinds, which share one argument type. Any other type makes the cast return null
// and gives mrNone, which stays distinct from a cancelled dialog. The dialog writes into the Text
// member itself, so the caller finds the new text in its own argument object. MaxLength applies
// only without a dictionary.
TModalResult showString(TKDialogArguments& arguments, bool withDictionary)
{
    auto* text = dynamic_cast<TKInputStringArguments*>(&arguments);
    if (!text)
        return mrNone;
    if (withDictionary)
        return confirmed(
            InputStringDictDialog(text->Dictionary, text->Text, text->Caption, text->Required, text->Position));
    return confirmed(InputStringDialog(text->Text, text->Caption, text->Required, text->Position, text->MaxLength));
}

} // namespace
} // namespace KolvexValueDialogs_impl

// Each handler casts the general arguments to the type its kind expects and answers mrNone when
// they do not fit. Values are edited in place in the argument object. The real number, range and
// table dialogs are not registered and have to be called directly.
void RegisterValueInputDialogs()
{
    using namespace KolvexValueDialogs_impl;
    RegisterKolvexDialog(kdlg_InputString, [](TKDialogArguments& arguments) { return showString(arguments, false); });
    RegisterKolvexDialog(kdlg_InputStringDict,
                         [](TKDialogArguments& arguments) { return showString(arguments, true); });
    RegisterKolvexDialog(kdlg_InputNumber, [](TKDialogArguments& arguments) {
        auto* number = dynamic_cast<TKInputNumberArguments*>(&arguments);
        return number ? confirmed(InputNumberDialog(number->Value, number->Caption, number->Position)) : mrNone;
    });
    RegisterKolvexDialog(kdlg_InputDate, [](TKDialogArguments& arguments) {
        auto* date = dynamic_cast<TKInputDateArguments*>(&arguments);
        return date ? confirmed(InputDateDialog(date->Value, date->Caption, date->Position)) : mrNone;
    });
}

void UnregisterValueInputDialogs()
{
    // An empty handler replaces each registered one. This list has to name the same kinds as
    // RegisterValueInputDialogs, or a kind left out would keep its handler.
    for (const TKDialogKind kind : {kdlg_InputString, kdlg_InputStringDict, kdlg_InputNumber, kdlg_InputDate})
        RegisterKolvexDialog(kind, {});
}
