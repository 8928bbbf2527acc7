/*
 * Builds a notebook of input-mask pages bound to one record and keeps controls and record in step.
 * Creation sets up a private work table with the record's structure, ties the mask items to its
 * fields, then lays out labels, buttons and edit controls page by page. To show data, the source
 * record is copied into work record 0 and formatted into the controls. An edit runs the other way,
 * from the control through the work record to the source, and then into other controls of the
 * changed fields. InSetDataToControls mutes the change handlers during program writes, and
 * positions in FControls identify the controls throughout.
 */
#include "layers/editor/TITNOTE.h"

#include "config/TK_Mask.h"
#include "config/TK_MaskItems.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/DateTimeText.h"
#include "core/util/DateUtils.h"
#include "core/util/KolvexColor.h"
#include "core/util/MacroTexts.h"
#include "layers/editor/Kl_GraphicBox.h"
#include "projects/TK_KolvexObject.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_FieldValidate.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructure.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexDictionaryQuery.h"
#include "ui/forms/KolvexBaseForms.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/grid/KolvexCxGridServices.h"
#include "ui/grid/KolvexCxNumericEdit.h"

#include <QtCore/QScopeGuard>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

#include <algorithm>
#include <limits>
#include <optional>

// ---- Geometry ----

namespace TitNoteGeometry {

// Size of the whole mask in screen pixels. One unit is added to a mask's height before scaling, so
// 600 by 400 is scaled as 600 by 401; without a mask the base size is 506 by 282.
QSize MaskSize(bool hasMask, int maskWidth, int maskHeight, double factor)
{
    const int width = hasMask ? maskWidth : 506;
    const int height = hasMask ? maskHeight + 1 : 282;
    return ScaleBoundsByFactor(0, 0, width, height, factor).size();
}

// Centres the mask across the available width and leaves a top margin of 20 when the height is
// less than the available height. A mask 506 wide in 800 starts at (800 - 506) / 2 = 147; one that
// is as wide as the space or wider starts at 0.
QPoint MaskPosition(const QSize& maskSize, int newWidth, int newHeight)
{
    const int left = maskSize.width() < newWidth ? (newWidth - maskSize.width()) / 2 : 0;
    const int top = maskSize.height() < newHeight ? 20 : 0;
    return {left, top};
}

// Centres the text block vertically in its item; a backslash in the text makes the block two lines
// high. With a line height of 15, an item at top 10 and height 30 puts one line at 10 + 15 / 2 =
// 17 and two lines at 10.
QRect LabelRect(const QRect& item, const QString& text, int lineHeight, double factor, bool enlarged)
{
    const int lines = text.contains(u'\\') ? 2 : 1;
    const int height = lines * lineHeight;
    QRect rect = ScaleBoundsByFactor(item.left() + 2, item.top() + (item.height() - height) / 2, item.width() - 3,
                                     height, factor);
    // Applied after scaling, so these are screen pixels: two more above and two more below, with
    // the centre kept.
    if (enlarged) {
        rect.moveTop(rect.top() - 2);
        rect.setHeight(rect.height() + 4);
    }
    return rect;
}

// Turns the first backslash into a line break and leaves later ones as text, which matches
// LabelRect's limit of two lines.
QString LabelText(const QString& text)
{
    QString result = text;
    const qsizetype slash = result.indexOf(u'\\');
    if (slash >= 0)
        result.replace(slash, 1, u'\n');
    return result;
}

QRect RadioRect(const QRect& item, int lineHeight, double factor)
{
    return ScaleBoundsByFactor(item.left() + 2, item.top() + (item.height() - lineHeight) / 2, item.width() - 3,
                               lineHeight, factor);
}

// The button is six units higher than a text line and starts one unit above where a centred line
// would. An item at top 100 and height 20 with a line height of 14 gives top 102 and height 20
// before scaling.
QRect ButtonRect(const QRect& item, int lineHeight, double factor)
{
    return ScaleBoundsByFactor(item.left(), item.top() + (item.height() - lineHeight) / 2 - 1, item.width(),
                               lineHeight + 6, factor);
}

QRect BevelRect(const QRect& item, double factor)
{
    return ScaleBoundsByFactor(item.left(), item.top(), item.width(), item.height(), factor);
}

QRect MissingFieldRect(const QRect& item, double factor)
{
    return ScaleBoundsByFactor(item.left(), item.top() - 1, item.width(), item.height() + 2, factor);
}

QRect EditRect(const QRect& item, double factor)
{
    return BevelRect(item, factor);
}

// Builds the object name from page and item number. Page 0, item 5 gives "L05S" for a fixed label;
// a placeholder with the text "<Abc>" gives "L05_Abc", as its first and last character are dropped
// whatever they are. A placeholder text shorter than two characters leaves just "L05_".
QString LabelName(int pageIndex, int itemIndex, const QString& text, bool placeholder)
{
    const QString prefix = QStringLiteral("L%1%2").arg(pageIndex).arg(itemIndex);
    if (!placeholder)
        return prefix + u'S';
    return prefix + u'_' + (text.size() >= 2 ? text.mid(1, text.size() - 2) : QString());
}

// Pixels by which the widest line exceeds the label, never below 0. The 2 covers one pixel at
// either edge: a line of 120 in a label of 100 overflows by 22.
int LabelOverflow(const QRect& labelRect, const QString& shownText, const QFontMetrics& metrics)
{
    int widest = 0;
    for (const QString& line : shownText.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // The label draws its text one pixel in from its edge.
    return std::max(0, widest + 2 - labelRect.width());
}

// How far something at x must move right because of widened labels that end at or before x. A
// label's own shift is added to its overflow, so pushes accumulate along a chain. With labels at 0
// to 50 (overflow 10) and 60 to 100 (overflow 5), x = 110 gives 5 + 10 = 15. The maximum is taken,
// not the sum, so labels one above the other do not add up.
int LabelShiftAt(const QList<TLabelOverflow>& overflows, int x)
{
    int shift = 0;
    for (const TLabelOverflow& label : overflows) {
        // Left < x makes every recursion step move strictly to the left. Without it, a label of
        // zero width lying exactly at x would call itself forever.
        if (label.Right <= x && label.Left < x)
            shift = std::max(shift, label.Overflow + LabelShiftAt(overflows, label.Left));
    }
    return shift;
}

} // namespace TitNoteGeometry

// ---- Date edit ----

TKolvexMaskDateEdit::TKolvexMaskDateEdit(TDateKind kind, QWidget* parent)
    : TKolvexEdit(parent)
    , FKind(kind)
{
    // Wraps a trailing button around an action. A read-only edit ignores the click; otherwise
    // OnDateChanged fires after the new text is in place, so the listener reads the final date.
    // The action is captured by value because the connection outlives this constructor call.
    auto add = [this](const QString& name, const QString& text, const std::function<void()>& run) {
        QAction* action = addAction(QIcon(), QLineEdit::TrailingPosition);
        action->setObjectName(name);
        action->setText(text);
        action->setToolTip(text);
        connect(action, &QAction::triggered, this, [this, run] {
            if (isReadOnly())
                return;
            run();
            if (OnDateChanged)
                OnDateChanged(this);
        });
        return action;
    };
    ClearAction = add(QStringLiteral("ClearAction"), QStringLiteral("\u2715"), [this] { SetDate(0); });
    // A pure time has no "today" and a pure date has no "now"; a date with time gets both buttons,
    // where "today" sets the date part alone.
    if (kind != dkTime)
        TodayAction = add(QStringLiteral("TodayAction"), QStringLiteral("\u25a3"),
                          [this] { SetDate(DatePartOf(CurrentDateTimeValue())); });
    if (kind != dkDate)
        NowAction = add(QStringLiteral("NowAction"), QStringLiteral("\u25f7"), [this] {
            const double now = CurrentDateTimeValue();
            SetDate(FKind == dkTime ? TimePartOf(now) : now);
        });
}

// Reads the text back as a date value, with 0 for empty text. The first ten characters are the
// date, and the time is taken from position 11, after one separator.
double TKolvexMaskDateEdit::Date() const
{
    const QString text = this->text().trimmed();
    if (text.isEmpty())
        return 0;
    if (FKind == dkTime) {
        try {
            return StrHMSToTime(text);
        } catch (const std::exception&) {
            return 0;
        }
    }
    const double date = StrDMYToDate(LocalDateToDMY(text.left(10)));
    if (date == 0 || FKind == dkDate)
        return date;
    try {
        // A missing or unreadable time does not discard the date: the exception is caught and the
        // date part alone is returned.
        return CombineDateAndTime(date, StrHMSToTime(text.mid(11).trimmed()));
    } catch (const std::exception&) {
        return date;
    }
}

// The counterpart of Date(): 0 empties the edit, and other values are formatted according to the
// kind of edit.
void TKolvexMaskDateEdit::SetDate(double value)
{
    if (value == 0) {
        SetText(QString());
        return;
    }
    switch (FKind) {
    case dkDate: SetText(DateToLocalText(value)); break;
    case dkDateTime: SetText(DMYHMToLocalText(DateTimeToStrDMYHM(value), false)); break;
    case dkTime: SetText(TimeOfDayToStrHMSZ(value).left(5)); break;
    }
}

// ---- Control access ----

namespace TITNOTE_impl {
namespace {

bool isTextControl(const QWidget* control)
{
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QPlainTextEdit*>(control)
        || qobject_cast<const QComboBox*>(control);
}

// The picture edit is asked first, so its own Text() takes precedence over the general line-edit
// text when a control matches both casts.
QString controlText(const QWidget* control)
{
    if (const auto* picture = qobject_cast<const TPictureEdit*>(control))
        return picture->Text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control))
        return memo->toPlainText();
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    return {};
}

// Writes program text and clears the line edit's modified state. A memo reports textChanged for
// program writes too, so callers must set InSetDataToControls beforehand or the write would be
// stored as an edit.
void setControlText(QWidget* control, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
        edit->setModified(false);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        memo->setPlainText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        combo->setEditText(text);
    }
}

// The date of a date edit, 0 for other controls.
double controlDate(const QWidget* control)
{
    const auto* date = qobject_cast<const TKolvexMaskDateEdit*>(control);
    return date ? date->Date() : 0;
}

bool isMemo(const QWidget* control)
{
    return qobject_cast<const QPlainTextEdit*>(control);
}

// Null when the field has no definition or its options are of another class, so callers must test
// the result.
TKClass_FieldValidate* validationOf(const TKClass_FieldDef* def)
{
    return def ? dynamic_cast<TKClass_FieldValidate*>(def->ValidateOptions()) : nullptr;
}

} // namespace
} // namespace TITNOTE_impl

using namespace TITNOTE_impl;

// ---- Construction ----

TTitelNote::TTitelNote(QWidget* AOwner)
    : TKolvexPageControl(AOwner)
{
    setObjectName(QStringLiteral("KolvexBase_Maske"));
    setFocusPolicy(Qt::NoFocus);
    OnChanging = [this](int newIndex) { return PageChanging(newIndex); };
    OnChange = [this](QObject*) { PageChanged(); };
}

TTitelNote* TTitelNote::CreateKolvex(QWidget* AOwner, TKClass_KolvexObject* AObject, TTITEdType AEdType,
                                     const QString& ATableDescriptor, const QString& AStructureDescriptor,
                                     TKolvexSharedMask AMask, bool AllowEdit)
{
    auto* note = new TTitelNote(AOwner);
    note->KolvexObject = AObject;
    note->SpecialStructure = nullptr;
    note->AttributeRecord = nullptr;
    note->CreateCommon(AllowEdit, AEdType, ATableDescriptor, AStructureDescriptor, std::move(AMask));
    // The unit system must be set before the pages are built, because captions, help texts and
    // validation options are resolved with it.
    note->UnitType = AObject && AObject->ShowImperialUnit ? tuc_imperial : tuc_metric;
    note->CreateWorkTableAndPages();
    return note;
}

// Builds a notebook for a record handed in directly, without an object behind it. Such a notebook
// works on the caller's structure and record, which it keeps as plain pointers, so both must
// outlive it.
TTitelNote* TTitelNote::CreateKolvexPanelDS(QWidget* AOwner, TKClass_TableStructure* RecordStructure,
                                            TKClass_Record* ADS, const QString& AActDesc, TKolvexSharedMask AMask,
                                            bool AllowEdit, bool SetFocus)
{
    // The owner stays hidden while the controls are created and placed, which avoids showing a
    // half-built page.
    if (AOwner)
        AOwner->hide();
    auto* note = new TTitelNote(AOwner);
    note->KolvexObject = nullptr;
    note->SpecialStructure = RecordStructure;
    note->AttributeRecord = ADS;
    note->CreateCommon(AllowEdit, MSKEdATT, AActDesc, QString(), std::move(AMask));
    note->UnitType = tuc_metric;
    // Must come before the pages are built: the line height for labels, radio buttons and buttons
    // is measured from the notebook's own font.
    note->setFont(QFont(QStringLiteral("Tahoma"), note->InputMask ? note->InputMask->GetMaskFontSize() : 8));
    note->CreateWorkTableAndPages();
    if (AOwner) {
        int horizontal = 0;
        int vertical = 0;
        note->DoResize(AOwner->width(), AOwner->height(), horizontal, vertical);
        AOwner->show();
    }
    // Runs after the owner is shown, because FocusControl refuses controls that are not visible in
    // a visible window.
    note->ShowActSV(AllowEdit && SetFocus);
    return note;
}

void TTitelNote::CreateCommon(bool AllowEdit, TTITEdType AEdType, const QString& ATableDescriptor,
                              const QString& AStructureDescriptor, TKolvexSharedMask AMask)
{
    InCreateTabs = false;
    InEditMode = AllowEdit;
    SkipValidation = false;
    EdType = AEdType;
    TableDescriptor = ATableDescriptor;
    // Without a structure descriptor of its own, the table is looked up under its table
    // descriptor.
    StructureDescriptor = AStructureDescriptor.isEmpty() ? ATableDescriptor : AStructureDescriptor;
    ActLayerID = -1;
    ActShortHlp.clear();
    // The record number counts from 1; GetSourceRecord subtracts 1 when it asks for the record.
    FActDS = 1;
    ValidInfo = TTK_ValidInfo();
    FSyntaxMessageTimer = nullptr;
    // InputMask is a bare pointer into the shared mask. FSharedMask holds a share for the
    // notebook's lifetime, so the pointer stays valid even if others release theirs.
    FSharedMask = std::move(AMask);
    InputMask = FSharedMask.get();
    InSetDataToControls = false;
}

// The order matters: first the structure of the work table, then the link from mask items to its
// field definitions, then the pages. CreateEditControls skips items without a field definition, so
// building pages earlier would leave them without edit controls.
void TTitelNote::CreateWorkTableAndPages()
{
    MaskEditTable = TK_Kolvex::CreateRoot<TKClass_Table>();
    if (EdType == MSKEdTIT) {
        if (KolvexObject)
            KolvexObject->GENDATA_BuildTableStructure(MaskEditTable->GetTableStructure());
    } else {
        const TKClass_TableStructure* structure = nullptr;
        if (EdType == MSKEdATT || EdType == MSGEdUGL)
            structure = SpecialStructure;
        else if (KolvexObject)
            structure = KolvexObject->TABLES_FindStructure(StructureDescriptor);
        // The work table gets its own copy of the structure by assignment. When no structure is
        // found the table has no fields from here, and the pages are still created.
        if (structure)
            MaskEditTable->GetTableStructure()->AssignClass(structure);
    }
    MaskEditTable->FOnGetExtendedValidationInfo = [this](TKClass_Table* table, TKClass_Record* record,
                                                         TTK_ValidInfo& info) {
        GetExtendedValidationInfo(table, record, info);
    };
    if (InputMask) {
        TKClass_MaskPages* pages = InputMask->GetMaskPages();
        for (qsizetype p = 0; pages && p < pages->Count(); ++p) {
            TKClass_MaskPage* page = pages->Page(p);
            page->CreateEditInfo(MaskEditTable->GetFieldDefs());
            TMaskItem_Edit_Enumerator items = page->GetEnumerator();
            while (items.MoveNext())
                items.GetCurrent()->PrepareValidationOptions(UnitType);
        }
    }
    CreatePages();
}

// Remembers the open page of the general data for the next notebook, with 0 when no page is open.
TTitelNote::~TTitelNote()
{
    if (EdType == MSKEdTIT) {
        if (TKClass_InputMaskRegistration* registration = SystemInputMaskRegistration())
            registration->LastGeneralDataPage = currentIndex() < 0 ? 0 : currentIndex();
    }
    // The mask is shared and can outlive this notebook, so its items must not keep pointers to
    // controls that are about to be destroyed.
    for (TBoundControl& bound : FControls) {
        if (bound.Item)
            bound.Item->EditComponent = nullptr;
    }
    delete FSyntaxMessageTimer;
    FSyntaxMessageTimer = nullptr;
}

// Resolves the unit macro when the text contains one, with selector 2 for imperial and 1 for
// metric; other text is returned unchanged.
QString TTitelNote::UnitText(const QString& text) const
{
    return text.contains(QStringLiteral("$%du:")) ? ResolveDuMacro(text, UnitType == tuc_imperial ? 2 : 1) : text;
}

// Names the data source that counts for the edit type: the record for attribute types, the object
// for the rest. Without it CreateEditControls creates nothing and edits are ignored.
bool TTitelNote::HasData() const
{
    return (EdType == MSKEdATT || EdType == MSGEdUGL) ? AttributeRecord != nullptr : KolvexObject != nullptr;
}

void TTitelNote::CreatePages()
{
    InCreateTabs = true;
    // The guard resets the flag on every way out, including an exception while a page is being
    // built.
    const auto done = qScopeGuard([this] { InCreateTabs = false; });
    TKClass_MaskPages* pages = InputMask ? InputMask->GetMaskPages() : nullptr;
    // One overflow list for each page, empty at first. CreateStaticItems fills it and
    // CreateEditControls reads it, so the two calls in the loop must stay in this order.
    FLabelOverflows.assign(pages ? std::size_t(pages->Count()) : 0, {});
    FOverflowWidth = 0;
    for (qsizetype p = 0; pages && p < pages->Count(); ++p) {
        const TKClass_MaskPage* page = pages->Page(p);
        auto* sheet = new TKolvexTabSheet(this);
        sheet->setObjectName(QStringLiteral("TabSheet%1").arg(p));
        addTab(sheet, UnitText(page->Name()));
        CreateStaticItems(sheet, page, int(p));
        CreateEditControls(sheet, page, int(p));
    }
    if (count() > 0)
        setCurrentIndex(0);
}

// Works in three passes: it measures which labels are too wide, creates the labels, bevels, radio
// buttons and buttons at their shifted places, and finally draws a frame where an edit item has no
// field. Measuring comes first because a wide label moves everything to its right.
void TTitelNote::CreateStaticItems(QWidget* sheet, const TKClass_MaskPage* page, int pageIndex)
{
    using namespace TitNoteGeometry;
    const TKClass_MaskItems* items = page->GetMaskItems();
    if (!items)
        return;
    const double factor = DPIFactor();
    const int lineHeight = QFontMetrics(font()).height() + 2;
    const bool enlarged = InputMask->Dimension == TKClass_Mask::DimensionEnlarged;
    const QFont controlFont(QStringLiteral("Tahoma"), InputMask->GetMaskFontSize());
    auto itemRect = [](const TKClass_MaskItem_Basic* item) {
        return QRect(item->Left(), item->Top(), item->Width(), item->Height());
    };
    auto fontColor = [](const TK_Kolvex* itemFont) -> std::optional<QColor> {
        if (!itemFont)
            return std::nullopt;
        return KolvexCxColor(quint32(itemFont->GetPVInt32(MaskItemFontPropColor)));
    };
    // The labels whose texts are wider than their items, first: they move what lies right of them.
    QList<TLabelOverflow>& overflows = FLabelOverflows.at(std::size_t(pageIndex));
    const QFontMetrics labelMetrics(controlFont);
    for (qsizetype i = 0; i < items->Count(); ++i) {
        const auto* label = ObjectAs<TKClass_MaskItem_Label>(items->Item(i));
        // Placeholder labels start with an empty caption, so there is no text to measure yet and
        // they never push other items.
        if (!label || label->IsMacro())
            continue;
        const QString text = UnitText(label->Text());
        const QRect rect = LabelRect(itemRect(label), text, lineHeight, factor, enlarged);
        if (const int overflow = LabelOverflow(rect, LabelText(text), labelMetrics); overflow > 0)
            overflows.append({rect.left(), rect.left() + rect.width(), overflow});
    }
    // With the largest possible x every label of the page counts, which gives the page's total
    // widening. The maximum over the pages is kept, as all pages share one notebook width.
    FOverflowWidth = std::max(FOverflowWidth, LabelShiftAt(overflows, std::numeric_limits<int>::max()));
    // The shift is looked up at the scaled left edge, since the overflows were measured on scaled
    // rectangles as well.
    const auto shifted = [&overflows](QRect rect) { return rect.translated(LabelShiftAt(overflows, rect.left()), 0); };
    for (qsizetype i = 0; i < items->Count(); ++i) {
        TKClass_MaskItem_Basic* item = items->Item(i);
        if (ObjectAs<TKClass_MaskItem_Edit>(item))
            continue;
        const QRect rect = itemRect(item);
        if (ObjectAs<TKClass_MaskItem_Bevel>(item)) {
            auto* bevel = new TKolvexBevel(sheet);
            bevel->SetShape(TKolvexBevel::bsFrame);
            bevel->SetStyle(TKolvexBevel::bsLowered);
            bevel->setGeometry(shifted(BevelRect(rect, factor)));
        } else if (auto* label = ObjectAs<TKClass_MaskItem_Label>(item)) {
            if (label->Border() != 0) {
                // The frame is created before the label, and Qt stacks later siblings on top, so
                // the text is drawn over the frame.
                auto* frame = new TKolvexBevel(sheet);
                frame->SetShape(TKolvexBevel::bsBox);
                frame->SetStyle(label->Border() == 1 ? TKolvexBevel::bsLowered : TKolvexBevel::bsRaised);
                frame->setGeometry(shifted(BevelRect(rect, factor)));
            }
            auto* control = new TKolvexLabel(sheet);
            control->SetAutoSize(false);
            control->setAttribute(Qt::WA_TranslucentBackground);
            control->setFont(controlFont);
            const QString text = UnitText(label->Text());
            control->setObjectName(LabelName(pageIndex, int(i), text, label->IsMacro()));
            QRect labelRect = LabelRect(rect, text, lineHeight, factor, enlarged);
            // Widens the label to its text; items to its right have already been given the
            // matching shift. Placeholders keep the width from the mask.
            if (!label->IsMacro())
                labelRect.setWidth(labelRect.width() + LabelOverflow(labelRect, LabelText(text), labelMetrics));
            control->setGeometry(shifted(labelRect));
            Qt::Alignment alignment = Qt::AlignLeft;
            if (const TK_Kolvex* itemFont = label->Font()) {
                const quint16 align = itemFont->GetPVWord16(MaskItemFontPropTextAlign);
                alignment = align == 6 ? Qt::AlignHCenter : align == 2 ? Qt::AlignRight : Qt::AlignLeft;
            }
            control->setAlignment(alignment | Qt::AlignVCenter);
            if (const auto color = fontColor(label->Font())) {
                QPalette palette = control->palette();
                palette.setColor(QPalette::WindowText, *color);
                control->setPalette(palette);
            }
            control->SetCaption(label->IsMacro() ? QString() : LabelText(text));
        } else if (auto* radio = ObjectAs<TKClass_MaskItem_Radio>(item)) {
            auto* control = new TKolvexRadioButton(sheet);
            control->setObjectName(QStringLiteral("R%1").arg(radio->RadioID()));
            control->setFont(controlFont);
            control->SetCaption(UnitText(radio->Text()));
            control->setChecked(radio->Checked());
            control->setEnabled(InEditMode);
            if (const auto color = fontColor(radio->Font()))
                control->SetFontColor(*color);
            control->setGeometry(shifted(RadioRect(rect, lineHeight, factor)));
            // clicked reports user actions only, so setting the checked state from code does not
            // call RadioClick.
            connect(control, &QRadioButton::clicked, this, [this, control] { RadioClick(control); });
        } else if (auto* button = ObjectAs<TKClass_MaskItem_Button>(item)) {
            auto* control = new QPushButton(sheet);
            control->setObjectName(QStringLiteral("B%1").arg(button->ButtonID()));
            control->setFont(controlFont);
            control->setText(UnitText(button->Text()));
            control->setEnabled(InEditMode);
            control->setGeometry(shifted(ButtonRect(rect, lineHeight, factor)));
            connect(control, &QPushButton::clicked, this, [this, control] { ButtonClick(control); });
        }
    }
    // An edit item whose field is not in the structure gets no control. A raised frame marks its
    // place so that the page keeps its layout.
    for (qsizetype i = 0; i < items->Count(); ++i) {
        const auto* edit = ObjectAs<TKClass_MaskItem_Edit>(items->Item(i));
        if (!edit || edit->EditFieldDef)
            continue;
        auto* missing = new TKolvexBevel(sheet);
        missing->setObjectName(QStringLiteral("Missing%1%2").arg(pageIndex).arg(i));
        missing->SetShape(TKolvexBevel::bsFrame);
        missing->SetStyle(TKolvexBevel::bsRaised);
        missing->setGeometry(shifted(MissingFieldRect(itemRect(edit), factor)));
    }
}

// Chooses the control from the item's validation type. The item has the field definition, whose
// own options refine the choice further, for example decimals, sign and picture.
QWidget* TTitelNote::CreateEditControl(QWidget* sheet, TKClass_MaskItem_Edit* item)
{
    const TKClass_FieldValidate* validation = validationOf(item->EditFieldDef);
    auto lineEdit = [&](bool readOnly) {
        auto* edit = new TKolvexEdit(sheet);
        edit->setReadOnly(readOnly);
        return static_cast<QWidget*>(edit);
    };
    auto dateEdit = [&](TKolvexMaskDateEdit::TDateKind kind) {
        auto* edit = new TKolvexMaskDateEdit(kind, sheet);
        return static_cast<QWidget*>(edit);
    };
    switch (item->ValidationType()) {
    case VNoV:
        if (item->Multiline()) {
            auto* memo = new TKolvexMemo(sheet);
            memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            return memo;
        }
        return lineEdit(false);
    case VPxPV: {
        // A picture field whose validation is really a date gets the date edit instead, with or
        // without time.
        const TVAL_VType type = validation ? validation->ValidateType() : VNoV;
        if (type == VPxDate)
            return dateEdit(TKolvexMaskDateEdit::dkDate);
        if (type == VPxDateTime)
            return dateEdit(TKolvexMaskDateEdit::dkDateTime);
        auto* picture = new TKolvexPictureEdit(sheet);
        picture->SetEditMask(validation ? validation->ValidatePicture() : QString());
        return picture;
    }
    case VRangeV:
    case VRealV: {
        auto* numeric = new TKolvexCxNumericEdit(sheet);
        TKolvexCxNumericEditProperties& properties = numeric->Properties();
        properties.BeginUpdate();
        // Real fields take decimals, sign and exponent from their validation. All others here are
        // whole numbers, and a sign is allowed when the range starts below zero or no range is
        // known: -5 to 10 permits a minus, 0 to 100 does not.
        if (validation && item->ValidationType() == VRealV) {
            properties.SetDecimals(validation->ValidateFloatMaxDec());
            properties.SetSigned(validation->ValidateFloatSigned());
            properties.SetEditExponent(validation->ValidateFloatExponent());
        } else {
            properties.SetDecimals(0);
            properties.SetSigned(!validation || validation->ValidateRangeMin() < 0);
        }
        properties.EndUpdate();
        return numeric;
    }
    case VStrLV: return lineEdit(false);
    case VDictV: {
        // A dictionary field that is disabled in the mask gets a plain edit without the lookup
        // button.
        if (!item->Enabled())
            return lineEdit(false);
        auto* edit = new TKolvexDictEdit(sheet);
        edit->SetDict(item->EditFieldDef ? item->EditFieldDef->Field_Dic() : QString());
        if (edit->Button())
            edit->Button()->setIcon(ProgramBitmap(QStringLiteral("BTNDICT")));
        return edit;
    }
    case VDictComboV: {
        auto* combo = new TKolvexCBDropDown(sheet);
        combo->setEditable(true);
        // The entries come from the dictionary; without this setting Qt would add typed text to
        // the list when Enter is pressed.
        combo->setInsertPolicy(QComboBox::NoInsert);
        return combo;
    }
    case VMemoV: return new TKolvexMemo(sheet);
    case VPxDate: return dateEdit(TKolvexMaskDateEdit::dkDate);
    case VPxDateTime: return dateEdit(TKolvexMaskDateEdit::dkDateTime);
    case VPxTime: return dateEdit(TKolvexMaskDateEdit::dkTime);
    case VLinkV:
    case VUserBtn: return lineEdit(true);
    }
    return lineEdit(false);
}

void TTitelNote::CreateEditControls(QWidget* sheet, const TKClass_MaskPage* page, int pageIndex)
{
    if (!HasData())
        return;
    const TKClass_MaskItems* items = page->GetMaskItems();
    const double factor = DPIFactor();
    const QFont controlFont(QStringLiteral("Tahoma"), InputMask->GetMaskFontSize());
    for (qsizetype i = 0; items && i < items->Count(); ++i) {
        auto* item = ObjectAs<TKClass_MaskItem_Edit>(items->Item(i));
        if (!item || !item->EditFieldDef)
            continue;
        QWidget* control = CreateEditControl(sheet, item);
        // The position this control is about to take in FControls. The event handlers below
        // capture it and the tag stores it plus 1, so entries must not be removed or reordered
        // while the controls live.
        const int index = int(FControls.size());
        control->setObjectName(QStringLiteral("E%1%2_%3").arg(pageIndex).arg(i).arg(item->FieldName()));
        const QRect rect =
            TitNoteGeometry::EditRect(QRect(item->Left(), item->Top(), item->Width(), item->Height()), factor);
        const QList<TitNoteGeometry::TLabelOverflow>& overflows = FLabelOverflows.at(std::size_t(pageIndex));
        control->setGeometry(rect.translated(TitNoteGeometry::LabelShiftAt(overflows, rect.left()), 0));
        control->setFont(controlFont);
        const TKClass_FieldValidate* validation = validationOf(item->EditFieldDef);
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            // Picture edits are exempt from the length limit. An item that joins several fields
            // takes the combined length of those fields instead of the single field's, and a
            // length of 0 or less leaves the control's own limit in place.
            if (item->ValidationType() != VPxPV) {
                qint32 length = validation ? validation->ValidateMaxLength() : 0;
                if (item->JoinFields())
                    length = MaskEditTable->GetFieldDefs()->JoinedMemoLength(item->FieldName());
                if (length > 0)
                    edit->setMaxLength(length);
            }
            if (validation && validation->ValidateFieldIsReadOnly())
                edit->setReadOnly(true);
        }
        if (auto* custom = qobject_cast<TKolvexCustomEdit*>(control)) {
            switch (item->CharCase()) {
            case miechc_Lowercase: custom->SetCharCase(ecLowerCase); break;
            case miechc_Uppercase: custom->SetCharCase(ecUpperCase); break;
            default: custom->SetCharCase(ecNormal); break;
            }
        }
        if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
            if (validation && validation->ValidateFieldIsReadOnly())
                memo->setReadOnly(true);
        }
        if (!item->DictionaryError.isEmpty())
            control->setToolTip(item->DictionaryError);
        SetTag(control, index + 1);
        item->EditComponent = control;
        control->installEventFilter(this);
        FControls.push_back({item, pageIndex, int(i), control, false});

        // textEdited reports typing, not the date buttons, so these need their own callback. They
        // count as a finished entry and not as typing.
        if (auto* date = qobject_cast<TKolvexMaskDateEdit*>(control))
            date->OnDateChanged = [this, index](QObject*) { ControlCommitted(index); };
        if (auto* dict = qobject_cast<TKolvexDictEdit*>(control))
            dict->OnQueryDict = [this, index](QObject*, const QString&) { return QueryDictionary(index); };
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            // textEdited fires for user input alone, whereas the memo's textChanged below also
            // fires for program writes. InSetDataToControls tells those apart in ControlChanged.
            connect(edit, &QLineEdit::textEdited, this, [this, index] { ControlChanged(index); });
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
            connect(memo, &QPlainTextEdit::textChanged, this, [this, index] { ControlChanged(index); });
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            if (combo->lineEdit())
                connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this, index] { ControlChanged(index); });
            // activated reports a choice by the user, not a change made by code, and a chosen
            // entry is complete, so it is committed at once.
            connect(combo, &QComboBox::activated, this, [this, index] { ControlCommitted(index); });
        }
    }
}

// ---- Size ----

void TTitelNote::DoResize(int NewWidth, int NewHeight, int& HorzRange, int& VertRange)
{
    QSize size = TitNoteGeometry::MaskSize(InputMask, InputMask ? InputMask->Width() : 0,
                                           InputMask ? InputMask->Height() : 0, DPIFactor());
    // The overflow was measured in screen pixels on scaled rectangles, so it is added after the
    // mask size has been scaled.
    size.rwidth() += FOverflowWidth;
    HorzRange = size.width();
    VertRange = size.height();
    resize(size);
    move(TitNoteGeometry::MaskPosition(size, NewWidth, NewHeight));
}

// ---- Records ----

TKClass_Record* TTitelNote::GetSourceRecord() const
{
    // Finds the record behind the controls. General data has no single record and gives null, so
    // callers reach it through the object's GENDATA calls. Layer data passes the current layer id,
    // other tables pass -1.
    switch (EdType) {
    case MSKEdATT:
    case MSGEdUGL: return AttributeRecord;
    case MSKEdTIT: return nullptr;
    case MSKEdSCH: return KolvexObject ? KolvexObject->TABLES_GetRecord(TableDescriptor, FActDS - 1, ActLayerID) : nullptr;
    default: return KolvexObject ? KolvexObject->TABLES_GetRecord(TableDescriptor, FActDS - 1, -1) : nullptr;
    }
}

// Rebuilds work record 0 from the current source. Each call clears the table first, so a
// WorkRecord() pointer fetched earlier must not be used afterwards. When it returns false there is
// no work record, and WorkRecord() gives null.
bool TTitelNote::PrepareWorkRecord()
{
    if (!MaskEditTable)
        return false;
    MaskEditTable->GetTableData()->ClearRecords();
    if (EdType == MSKEdTIT) {
        if (!KolvexObject)
            return false;
        TKClass_Record* work = MaskEditTable->AppendRecord();
        KolvexObject->GENDATA_BuildRecord(MaskEditTable.get(), work);
        return true;
    }
    TKClass_Record* source = GetSourceRecord();
    if (!source)
        return false;
    TKClass_Record* work = MaskEditTable->AppendRecord();
    work->AssignValues(source);
    return true;
}

TKClass_Record* TTitelNote::WorkRecord() const
{
    return MaskEditTable && MaskEditTable->GetRecordCount() > 0 ? MaskEditTable->GetRecord(0) : nullptr;
}

qint32 TTitelNote::FieldIndexOf(const TKClass_MaskItem_Edit* item) const
{
    if (!item || !MaskEditTable)
        return -1;
    return MaskEditTable->GetFieldDefs()->FindFieldIndex(item->FieldName());
}

// An item is editable when edit mode, the mask item, the work table and finally the object all
// agree; without an object the first three decide. With an object the check rebuilds the work
// record, so values changed only there are lost: copy them to the source before calling.
bool TTitelNote::CanEditItem(const TKClass_MaskItem_Edit* item)
{
    if (!InEditMode || !item || !item->Enabled())
        return false;
    const qint32 field = FieldIndexOf(item);
    if (field < 0 || !MaskEditTable->EDIT_CanEditField(field))
        return false;
    if (KolvexObject) {
        if (!PrepareWorkRecord())
            return false;
        return KolvexObject->Edit_CanEditField(WorkRecord(), field);
    }
    return true;
}

// Both names stay empty, meaning no restriction, when there is no object or no prepared work
// record.
void TTitelNote::DictionaryRestriction(qint32 fieldIndex, QString& className, QString& groupName) const
{
    className.clear();
    groupName.clear();
    if (KolvexObject && WorkRecord())
        KolvexObject->Edit_GetDictionaryRestriction(WorkRecord(), fieldIndex, UGLClassData, className, groupName);
}

// Formats the field of the prepared work record into its control. Callers must have run
// PrepareWorkRecord and set InSetDataToControls.
void TTitelNote::ShowControlValue(const TBoundControl& bound)
{
    QWidget* control = bound.Control;
    if (!control || !isTextControl(control))
        return;
    const QString text = MaskEditTable->Edit_ContentToControl(WorkRecord(), FieldIndexOf(bound.Item));
    setControlText(control, text);
}

void TTitelNote::FillCombo(const TBoundControl& bound)
{
    // Fills a combo only while it is empty, so repeated calls cost nothing. To get a new list
    // after a restriction changed, the caller has to clear the combo first.
    auto* combo = qobject_cast<QComboBox*>(bound.Control.data());
    if (!combo || bound.Item->ValidationType() != VDictComboV || combo->count() > 0)
        return;
    const qint32 field = FieldIndexOf(bound.Item);
    QString className;
    QString groupName;
    DictionaryRestriction(field, className, groupName);
    const QStringList entries = KolvexGridDefaultLongs(bound.Item->EditFieldDef->Field_Dic(), className,
                                                       dicblo_AddEmptyEntry);
    // Adding entries to an empty combo makes Qt select the first one and overwrite the edit text,
    // so the text is saved here and put back afterwards.
    const QString text = combo->currentText();
    // The old value is restored instead of false, because ShowActSV calls this with the flag
    // already set.
    const bool wasInSet = InSetDataToControls;
    InSetDataToControls = true;
    combo->addItems(entries);
    combo->setEditText(text);
    InSetDataToControls = wasInSet;
    if (TKClass_FieldValidate* validation = validationOf(bound.Item->EditFieldDef)) {
        // The validation's lookup list is replaced by the same entries, so the field is checked
        // against what the combo offers.
        validation->LookupItems().Clear();
        for (const QString& entry : entries)
            validation->LookupItems().Add(entry);
    }
}

// Shows the current record in all controls, or empties the text controls when there is none. The
// inner block ends the muting before states, focus and placeholder labels are refreshed, so these
// run with the change handlers active again.
void TTitelNote::ShowActSV(bool WithSetFocus)
{
    InSetDataToControls = true;
    {
        const auto done = qScopeGuard([this] { InSetDataToControls = false; });
        if (PrepareWorkRecord()) {
            for (TBoundControl& bound : FControls) {
                ShowControlValue(bound);
                bound.Modified = false;
            }
            // Runs after all values are shown, because FillCombo keeps the text it finds in the
            // combo.
            for (const TBoundControl& bound : FControls)
                FillCombo(bound);
        } else {
            for (const TBoundControl& bound : FControls) {
                if (bound.Control && isTextControl(bound.Control))
                    setControlText(bound.Control, QString());
            }
        }
        RefreshRadioButtons();
    }
    RefreshControlStates();
    if (WithSetFocus)
        FocusFirstEditEntry();
    RefreshPlaceholderLabels();
    AdHocChange();
}

void TTitelNote::RefreshControlStates()
{
    // Editability can depend on the record's content, so it is asked again for every control
    // whenever data or mode change.
    for (const TBoundControl& bound : FControls) {
        if (bound.Control)
            bound.Control->setEnabled(CanEditItem(bound.Item));
    }
    RefreshMaskButtonStates();
    // Only the nearest enclosing method form is told; the loop stops there.
    for (QWidget* parent = parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* form = qobject_cast<TKolvexMethodForm*>(parent)) {
            form->RefreshControlStatus();
            break;
        }
    }
}

void TTitelNote::SetEditMode(bool AllowEdit, bool WithSetFocus)
{
    if (AllowEdit == InEditMode)
        return;
    InEditMode = AllowEdit;
    for (QWidget* child : findChildren<QWidget*>()) {
        // Buttons of the mask are recognised by the "B" that CreateStaticItems puts before their
        // number. Other push buttons, such as those inside edit controls, are left alone; the edit
        // controls themselves follow in RefreshControlStates.
        if (qobject_cast<QRadioButton*>(child) || (qobject_cast<QPushButton*>(child) && child->objectName().startsWith(u'B')))
            child->setEnabled(InEditMode);
    }
    RefreshRadioButtons();
    RefreshControlStates();
    if (InEditMode && WithSetFocus)
        FocusFirstEditEntry();
}

void TTitelNote::SwitchToMask(int MaskNo, bool SetFocusActEdit)
{
    if (MaskNo < 0 || MaskNo >= count())
        return;
    // A page change made by the program must not be held up by the validation of the field being
    // left. The previous value is restored, so nested calls keep skipping.
    const bool wasSkipping = SkipValidation;
    SkipValidation = true;
    SelectPage(MaskNo);
    SkipValidation = wasSkipping;
    if (SetFocusActEdit)
        FocusFirstEditEntry();
}

// ---- Storing ----

void TTitelNote::CopyFieldsToSource(const TKClass_IDList& fields)
{
    // General data goes back through the object, which spreads the fields itself. For the other
    // types just the listed fields are written, so the rest of the source record stays as it is.
    if (EdType == MSKEdTIT) {
        if (KolvexObject)
            KolvexObject->GENDATA_UpdateRecord(MaskEditTable.get(), &fields);
        return;
    }
    TKClass_Record* source = GetSourceRecord();
    TKClass_Record* work = WorkRecord();
    if (!source || !work)
        return;
    for (qsizetype i = 0; i < fields.Count(); ++i) {
        const qint32 field = qint32(fields.GetID(i));
        source->SetValueCheckUpdate(field, work->GetValue(field));
    }
}

// Shows a field again wherever it appears, since several pages can hold the same one. The excepted
// control is spared because rewriting its text would move the caret under the user's typing; -1
// spares none.
void TTitelNote::ShowFieldInControls(qint32 fieldIndex, int exceptControl)
{
    const bool wasInSet = InSetDataToControls;
    InSetDataToControls = true;
    for (int i = 0; i < int(FControls.size()); ++i) {
        if (i != exceptControl && FieldIndexOf(FControls[size_t(i)].Item) == fieldIndex)
            ShowControlValue(FControls[size_t(i)]);
    }
    InSetDataToControls = wasInSet;
}

// Carries one control's content through the work record into the source. The work record is
// rebuilt first, so the conversion starts from the record's current values, and the list of
// updated fields decides what is copied and shown again.
void TTitelNote::StoreEditItem(int controlIndex, bool typing)
{
    if (controlIndex < 0 || controlIndex >= int(FControls.size()))
        return;
    const TBoundControl& bound = FControls[size_t(controlIndex)];
    if (!bound.Control || !CanEditItem(bound.Item) || !PrepareWorkRecord())
        return;
    const qint32 field = FieldIndexOf(bound.Item);
    if (field < 0)
        return;
    const QString text = controlText(bound.Control);
    const double date = controlDate(bound.Control);
    const bool isDate = qobject_cast<TKolvexMaskDateEdit*>(bound.Control.data());
    TKOwned<TKClass_IDList> updated = TK_Kolvex::CreateRoot<TKClass_IDList>();
    TKClass_Record* work = WorkRecord();
    // A date edit whose text gives no date is stored as empty, so a half-typed date does not reach
    // the record as text.
    if (MaskEditTable->Edit_ContentFromControl(work, field, updated.get(), date, isDate && date == 0 ? QString() : text)) {
        CopyFieldsToSource(*updated);
        for (qsizetype i = 0; i < updated->Count(); ++i)
            ShowFieldInControls(qint32(updated->GetID(i)), controlIndex);
    }
    StoreCustomerCoordinates(controlIndex);
    const TKClass_FieldValidate* validation = validationOf(bound.Item->EditFieldDef);
    const bool immediate = validation && validation->ValidateImmediateChangeEvent();
    // Recalculating dependent fields at every keystroke would disturb typing, so it waits for the
    // committed entry unless the field's validation asks for immediate change events.
    if (!KolvexObject || (typing && !immediate))
        return;
    // The work record already holds the new value, so it is used as it stands and not prepared
    // again.
    DependentFieldsChanged(field, false);
}

// Lets the table and then the object react to a changed field. Both add to one list of calculated
// fields, which are copied to the source and shown; fields with a new restriction get their combo
// lists rebuilt.
void TTitelNote::DependentFieldsChanged(qint32 field, bool prepareRecord)
{
    if (!KolvexObject || field < 0 || (prepareRecord ? !PrepareWorkRecord() : !WorkRecord()))
        return;
    TKClass_Record* work = WorkRecord();
    QString message;
    TKOwned<TKClass_IDList> calculated = TK_Kolvex::CreateRoot<TKClass_IDList>();
    TKOwned<TKClass_IDList> restricted = TK_Kolvex::CreateRoot<TKClass_IDList>();
    MaskEditTable->Edit_FieldContentChanged(work, field, message, calculated.get());
    QString objectMessage;
    KolvexObject->Edit_FieldContentChanged(work, field, calculated.get(), restricted.get(), objectMessage);
    // The object's message replaces the table's, so at most one message box appears.
    if (!objectMessage.isEmpty())
        message = objectMessage;
    CopyFieldsToSource(*calculated);
    for (qsizetype i = 0; i < calculated->Count(); ++i)
        ShowFieldInControls(qint32(calculated->GetID(i)), -1);
    for (qsizetype i = 0; i < restricted->Count(); ++i) {
        const qint32 changed = qint32(restricted->GetID(i));
        for (const TBoundControl& other : FControls) {
            if (FieldIndexOf(other.Item) != changed)
                continue;
            if (auto* combo = qobject_cast<QComboBox*>(other.Control.data())) {
                const bool wasInSet = InSetDataToControls;
                InSetDataToControls = true;
                const QString shown = combo->currentText();
                // FillCombo skips a combo that has entries, so it is emptied first. The shown text
                // is put back before refilling, as clearing removes it.
                combo->clear();
                combo->setEditText(shown);
                InSetDataToControls = wasInSet;
                FillCombo(other);
            }
        }
    }
    // The message comes after all values are stored and shown, so the user sees the finished
    // result behind the box.
    if (!message.isEmpty())
        MsgBoxOK(message, MessageText(3876), mtInformation);
    RefreshControlStates();
}

void TTitelNote::AdHocChange()
{
    TKClass_Record* source = GetSourceRecord();
    // General data has no source record, so neither the graphic nor the event handler is called
    // for it.
    if (!source)
        return;
    if (EdType == MSKEdSCH && GraphicBox) {
        GraphicBox->AdHocLayerEdit_Change(KolvexObject, TableDescriptor, QString(), FActDS, ActLayerID, source);
        // repaint draws at once instead of queuing, so the graphic follows each keystroke.
        GraphicBox->PaintBox()->repaint();
    }
    if (OnAdHocChangeEvent)
        OnAdHocChangeEvent(this, source);
}

// Sets a field by name from code and shows it in all its controls, including the focused one. The
// record is marked as updated only when the value really differs; an unknown name is ignored.
void TTitelNote::SetFieldValue(const QString& FieldName, const QString& Value)
{
    if (!InEditMode || !HasData())
        return;
    if (EdType == MSKEdTIT) {
        KolvexObject->GENDATA_SetFieldContent(FieldName, Value, true, false);
    } else {
        TKClass_Record* source = GetSourceRecord();
        if (!source)
            return;
        const qint32 field = source->FindFieldIndex(FieldName);
        if (field < 0)
            return;
        if (source->GetValue(field) != Value) {
            source->SetValue(field, Value);
            source->SetRecordState(trst_update);
        }
    }
    if (!PrepareWorkRecord())
        return;
    ShowFieldInControls(MaskEditTable->GetFieldDefs()->FindFieldIndex(FieldName), -1);
}

void TTitelNote::SetFieldValues(const QStringList& NameValueLines)
{
    for (const QString& line : NameValueLines) {
        // Splits at the first equals sign, so "A=B=C" sets A to "B=C" and "A=" empties A. Lines
        // without the sign or with nothing before it are skipped.
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0)
            SetFieldValue(line.left(equals), line.mid(equals + 1));
    }
}

void TTitelNote::PostDataEdit()
{
    if (!HasData())
        return;
    const int index = FocusedControlIndex();
    // Stores the focused control as a finished entry, so dependent fields are recalculated even if
    // typing alone had postponed it.
    if (index >= 0)
        StoreEditItem(index, false);
}

void TTitelNote::CancelDataEdit()
{
    const int index = FocusedControlIndex();
    // Rebuilds the work record from the source and shows its value again, replacing text that
    // never reached the source.
    if (index < 0 || !PrepareWorkRecord())
        return;
    const bool wasInSet = InSetDataToControls;
    InSetDataToControls = true;
    ShowControlValue(FControls[size_t(index)]);
    InSetDataToControls = wasInSet;
    FControls[size_t(index)].Modified = false;
}

bool TTitelNote::State_EditModified() const
{
    // Speaks for the focused control alone. ControlEntered clears the flag, so it means changed
    // since the control got the focus.
    const int index = FocusedControlIndex();
    return index >= 0 && FControls[size_t(index)].Modified;
}

QString TTitelNote::GetShortHelp() const
{
    return InEditMode ? ActShortHlp : QString();
}

// True when no enabled item has a value in the record. A missing record counts as empty; disabled
// items and fields unknown to the structure do not count.
bool TTitelNote::MaskIsEmpty()
{
    if (!PrepareWorkRecord())
        return true;
    const TKClass_Record* work = WorkRecord();
    for (const TBoundControl& bound : FControls) {
        if (!bound.Item->Enabled())
            continue;
        const qint32 field = FieldIndexOf(bound.Item);
        if (field >= 0 && !work->GetValueEmpty(field))
            return false;
    }
    return true;
}

void TTitelNote::DoClipCmd(TClipBoardCommand Command)
{
    if (!InEditMode)
        return;
    QWidget* control = FocusedControl();
    // A generic lambda serves both edit classes, which offer the same three methods but no common
    // base that declares them. A combo is reached through its inner line edit.
    auto run = [Command](auto* target) {
        switch (Command) {
        case clpcm_Cut: target->cut(); break;
        case clpcm_Copy: target->copy(); break;
        case clpcm_Paste: target->paste(); break;
        }
    };
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        run(edit);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        run(memo);
    else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        run(combo->lineEdit());
}

// ---- Controls and focus ----

QWidget* TTitelNote::ControlOf(int PageIndex, int ItemIndex) const
{
    for (const TBoundControl& bound : FControls) {
        if (bound.PageIndex == PageIndex && bound.ItemIndex == ItemIndex)
            return bound.Control;
    }
    return nullptr;
}

QWidget* TTitelNote::ControlOfField(int PageIndex, const QString& FieldName) const
{
    for (const TBoundControl& bound : FControls) {
        if (bound.PageIndex == PageIndex && bound.Item->FieldName().compare(FieldName, Qt::CaseInsensitive) == 0)
            return bound.Control;
    }
    return nullptr;
}

// Climbs from the given object towards the notebook, so the inner line edit of a combo leads to
// the combo's own entry. Objects outside the bound controls give -1.
int TTitelNote::ControlIndexOf(const QObject* control) const
{
    for (const QObject* object = control; object && object != this; object = object->parent()) {
        for (int i = 0; i < int(FControls.size()); ++i) {
            if (FControls[size_t(i)].Control == object)
                return i;
        }
    }
    return -1;
}

int TTitelNote::FocusedControlIndex() const
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? ControlIndexOf(focus) : -1;
}

QWidget* TTitelNote::FocusedControl() const
{
    const int index = FocusedControlIndex();
    return index >= 0 ? FControls[size_t(index)].Control.data() : nullptr;
}

// Tests the mask item as well as the live state of the control, so fields locked by
// RefreshControlStates are passed over by Tab and Enter.
bool TTitelNote::IsEditableIndex(int controlIndex, int pageIndex) const
{
    if (controlIndex < 0 || controlIndex >= int(FControls.size()))
        return false;
    const TBoundControl& bound = FControls[size_t(controlIndex)];
    return bound.PageIndex == pageIndex && bound.Item->Enabled() && bound.Control && bound.Control->isEnabled();
}

int TTitelNote::FirstEditIndex(int pageIndex) const
{
    for (int i = 0; i < int(FControls.size()); ++i) {
        if (IsEditableIndex(i, pageIndex))
            return i;
    }
    return -1;
}

int TTitelNote::LastEditIndex(int pageIndex) const
{
    for (int i = int(FControls.size()) - 1; i >= 0; --i) {
        if (IsEditableIndex(i, pageIndex))
            return i;
    }
    return -1;
}

// Searches the open page in tab order and wraps at the ends. A negative index starts at the first
// or last editable control.
int TTitelNote::NextEditIndex(int controlIndex, bool forward) const
{
    const int page = currentIndex();
    if (controlIndex < 0)
        return forward ? FirstEditIndex(page) : LastEditIndex(page);
    const int n = int(FControls.size());
    for (int step = 1; step <= n; ++step) {
        // Adding n keeps the remainder positive when going back: with n = 5, index 0 gives (-1 % 5
        // + 5) % 5 = 4. The last step returns to the start, so a lone editable control yields
        // itself and callers must compare.
        const int i = ((forward ? controlIndex + step : controlIndex - step) % n + n) % n;
        if (IsEditableIndex(i, page))
            return i;
    }
    return -1;
}

void TTitelNote::FocusControl(int controlIndex)
{
    if (!InEditMode || controlIndex < 0 || controlIndex >= int(FControls.size()))
        return;
    QWidget* control = FControls[size_t(controlIndex)].Control;
    // setFocus is called only where it can take effect at once. A control that already has the
    // focus is left alone.
    if (!control || !window()->isVisible() || !isTextControl(control) || !control->isEnabled()
        || !control->isVisibleTo(window()) || control->hasFocus())
        return;
    const bool wasSkipping = SkipValidation;
    // Moving the focus makes the old control lose it, which runs the leave handling; the flag
    // keeps a program move from validating there.
    SkipValidation = true;
    control->setFocus(Qt::OtherFocusReason);
    SkipValidation = wasSkipping;
}

void TTitelNote::FocusFirstEditEntry()
{
    const TKClass_MaskPage* page = InputMask && currentIndex() >= 0 ? InputMask->GetMaskPages()->Page(currentIndex()) : nullptr;
    if (page && page->MaskPageAvail)
        FocusControl(FirstEditIndex(currentIndex()));
}

void TTitelNote::FocusLastEditEntry()
{
    const TKClass_MaskPage* page = InputMask && currentIndex() >= 0 ? InputMask->GetMaskPages()->Page(currentIndex()) : nullptr;
    if (page && page->MaskPageAvail)
        FocusControl(LastEditIndex(currentIndex()));
}

// ---- Control events ----

void TTitelNote::ControlEntered(int controlIndex)
{
    TBoundControl& bound = FControls[size_t(controlIndex)];
    // Starts a new count of changes for this visit, then offers the item's short help to the
    // nearest enclosing form's status bar.
    bound.Modified = false;
    ActShortHlp = UnitText(bound.Item->ShortHelp());
    for (QWidget* parent = parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* form = qobject_cast<TKolvexSubForm*>(parent)) {
            form->RefreshStatusBarText();
            break;
        }
    }
    RefreshMaskButtonStates();
}

void TTitelNote::ControlChanged(int controlIndex)
{
    // Program writes end here. Without this test, showing a record would store memo texts back and
    // report them as user changes.
    if (InSetDataToControls)
        return;
    FControls[size_t(controlIndex)].Modified = true;
    StoreEditItem(controlIndex, true);
    AdHocChange();
}

void TTitelNote::ControlCommitted(int controlIndex)
{
    // Used for complete entries such as a picked date or combo choice, so dependent fields are
    // always updated here.
    if (InSetDataToControls)
        return;
    StoreEditItem(controlIndex, false);
    AdHocChange();
}

// Opens the dictionary for one edit with the field's restriction and the current selection, and
// writes the answer back to record and control. False means nothing more is left for the edit to
// do.
bool TTitelNote::QueryDictionary(int controlIndex)
{
    const TBoundControl& bound = FControls[size_t(controlIndex)];
    auto* edit = qobject_cast<TKolvexDictEdit*>(bound.Control.data());
    if (!edit || !HasData() || !PrepareWorkRecord())
        return false;
    const TKClass_FieldDef* def = bound.Item->EditFieldDef;
    IKolvexDictionaryRegistration* registration = KolvexDictionaryRegistration();
    if (!def || !registration || !registration->GetDictionaryByDescriptor(def->Field_Dic())) {
        // An unregistered dictionary ends quietly unless the item has an error text, which is then
        // shown below.
        if (bound.Item->DictionaryError.isEmpty())
            return false;
    }
    if (!bound.Item->DictionaryError.isEmpty()) {
        MsgBoxOK(bound.Item->DictionaryError, MessageText(1747), mtError);
        return false;
    }
    const qint32 field = FieldIndexOf(bound.Item);
    QString className;
    QString groupName;
    DictionaryRestriction(field, className, groupName);
    QString fieldData = WorkRecord()->GetValue(field);
    bool multiChanged = false;
    const qint32 selStart = edit->SelStart();
    const TKClass_TableStructure* structure = MaskEditTable->GetTableStructure();
    TKolvexDictEditQuery query;
    query.EditText = edit->text();
    query.EditSelStart = selStart;
    query.EditSelLength = edit->SelLength();
    query.InpFldType = quint8(def->DictionaryInputType());
    query.IsSEPCombat = structure->IsSEPCombat(field);
    query.SEPDefWB = structure->GetSEPDefWB(field);
    query.IGrp = groupName;
    query.IClass = className;
    query.SIDOptions = sido_TranslateResultToLong;
    query.FieldData = fieldData;
    query.QK_MultiChanged = false;
    IKolvexDictionaryEditQuery* service = KolvexDictionaryEditQuery();
    if (!service || !service->EDIT_QueryDict(def->Field_Dic(), query))
        return false;
    multiChanged = query.QK_MultiChanged;
    // A multiple choice comes back as field data, not as display text, so it is stored as such and
    // shown through the normal formatting. A single choice comes back as edit text.
    SetFieldValue(bound.Item->FieldName(), multiChanged ? query.FieldData : query.EditText);
    if (!multiChanged) {
        FControls[size_t(controlIndex)].Modified = true;
        edit->setText(query.EditText);
    }
    // Set after the text, since writing a line edit's text resets cursor and selection.
    edit->setSelection(query.EditSelStart, query.EditSelLength);
    ControlChanged(controlIndex);
    // The change event is the notebook's own: the control's queued one has nothing to add.
    return false;
}

// Handles keys that depend on the kind of control. A consumed key is set to 0 and reported as
// true, and the modifiers must be absent.
bool TTitelNote::ControlKeyDown(int controlIndex, int& key, Qt::KeyboardModifiers shift)
{
    const TBoundControl& bound = FControls[size_t(controlIndex)];
    QWidget* control = bound.Control;
    const bool plain = !(shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    if (plain && key == Qt::Key_F2) {
        if (auto* dict = qobject_cast<TKolvexDictEdit*>(control))
            dict->BtnClick();
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            combo->showPopup();
        key = 0;
        return true;
    }
    if (plain && key == Qt::Key_F6 && qobject_cast<TKolvexBtnEdit*>(control)) {
        SEP3Tree(false);
        key = 0;
        return true;
    }
    if (plain && key == Qt::Key_Down && bound.Item->SEPDictionary && InEditMode) {
        if (auto* edit = qobject_cast<QLineEdit*>(control); edit && !edit->isReadOnly()) {
            const int caret = edit->cursorPosition();
            // Puts a pair of parentheses at the caret and the caret between them: "abc" with the
            // caret at 3 becomes "abc()" with the caret at 4.
            edit->insert(QStringLiteral("()"));
            edit->setCursorPosition(caret + 1);
            FControls[size_t(controlIndex)].Modified = true;
            ControlChanged(controlIndex);
            key = 0;
            return true;
        }
    }
    if (plain && key == Qt::Key_Delete && bound.Item->EditFieldDef
        && bound.Item->EditFieldDef->DictionaryInputType() == TVQK_Multi && InEditMode) {
        // For a multiple-choice dictionary field Delete clears the whole field instead of a single
        // character.
        SetFieldValue(bound.Item->FieldName(), QString());
        AdHocChange();
        key = 0;
        return true;
    }
    return false;
}

bool TTitelNote::eventFilter(QObject* watched, QEvent* event)
{
    const int index = ControlIndexOf(watched);
    // ControlIndexOf also finds inner parts of a control; events are handled only when the watched
    // object is the bound control itself.
    if (index < 0 || FControls[size_t(index)].Control != watched)
        return TKolvexPageControl::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn: ControlEntered(index); break;
    case QEvent::FocusOut: {
        auto* focus = static_cast<QFocusEvent*>(event);
        // Opening a popup or switching to another window is not leaving the field, so it must not
        // trigger the leave handling.
        if (focus->reason() != Qt::PopupFocusReason && focus->reason() != Qt::ActiveWindowFocusReason)
            ControlLeft(index);
        break;
    }
    case QEvent::KeyPress: {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        int key = keyEvent->key();
        const Qt::KeyboardModifiers shift = keyEvent->modifiers();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            const bool forward = key == Qt::Key_Tab && !(shift & Qt::ShiftModifier);
            // Tab leaves the field first and moves only if that succeeds, so a rejected entry
            // keeps the focus. The move itself skips validation, as it has just been done.
            if (ControlLeft(index)) {
                const int next = NextEditIndex(index, forward);
                if (next >= 0 && next != index) {
                    const bool wasSkipping = SkipValidation;
                    SkipValidation = true;
                    if (QWidget* control = FControls[size_t(next)].Control)
                        control->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                    SkipValidation = wasSkipping;
                }
            }
            // Tab is consumed even when the focus stays, otherwise Qt's own tab order would move
            // it anyway.
            return true;
        }
        // The control's own keys come first, then those of the notebook; a key set to 0 has been
        // consumed and is not passed on.
        if (ControlKeyDown(index, key, shift))
            return true;
        KeyDown(key, shift);
        if (key == 0)
            return true;
        break;
    }
    default: break;
    }
    return TKolvexPageControl::eventFilter(watched, event);
}

void TTitelNote::KeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    const bool ctrl = Shift & Qt::ControlModifier;
    if (ctrl && Key == LongHelpQtKey()) {
        // The help key is consumed even if there is no help to show.
        Key = 0;
        const int index = FocusedControlIndex();
        if (!InEditMode || index < 0)
            return;
        const TKClass_MaskItem_Edit* item = FControls[size_t(index)].Item;
        if (item->LongHelp().isEmpty())
            return;
        const QString title = item->EditFieldDef && !item->EditFieldDef->Field_Long().isEmpty()
                                ? item->EditFieldDef->Field_Long()
                                : item->FieldName();
        MsgBoxOK(UnitText(item->LongHelp()), UnitText(title), mtInformation);
        return;
    }
    if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && !(Shift & (Qt::ControlModifier | Qt::AltModifier))) {
        const int index = FocusedControlIndex();
        // A memo needs Enter for its line breaks, so the key is left unconsumed there.
        if (index < 0 || isMemo(FControls[size_t(index)].Control))
            return;
        Key = 0;
        // The focus moves on only from a valid field; otherwise Enter stays where it is, but is
        // still consumed.
        if (ValidateFocusedField()) {
            const int next = NextEditIndex(index, true);
            if (next >= 0 && next != index)
                FocusControl(next);
        }
        return;
    }
    if ((Key == Qt::Key_PageUp || Key == Qt::Key_PageDown) && !ctrl) {
        const bool up = Key == Qt::Key_PageUp;
        Key = 0;
        if (count() == 0)
            return;
        const int before = currentIndex();
        // Turns the pages in a circle: with three pages, Page Up on page 0 gives (0 - 1 + 3) % 3 =
        // 2.
        SelectPage(up ? (before - 1 + count()) % count() : (before + 1) % count());
        // The page change can be refused, and then the focus must stay in the field that holds it
        // back.
        if (currentIndex() != before)
            FocusFirstEditEntry();
        return;
    }
    if (Key == Qt::Key_F3) {
        Key = 0;
        CheckSyntax(true);
    }
}
