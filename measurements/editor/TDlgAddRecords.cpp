/*
 * Asks for a count, a start, an interval and a name, and appends that many records to a table the
 * caller owns. Execute creates the dialog, passes the target in through Setup and shows it
 * modally; the OK handler stores the choices, fills the table and only then closes with mrOk. The
 * data type's options decide twice: in Setup which inputs are enabled, and in FillTable which
 * fields are written. The position in the unit list is used as a TStepUnit value throughout, in
 * the settings as well as in the calculation.
 */
#include "measurements/editor/TDlgAddRecords.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/MessageText.h"
#include "measurements/editor/MesEditDialogButtons.h"
#include "core/util/DateTimeText.h"
#include "db/commands/KDO_DateTimeTexts.h"
#include "measurements/TK_MeasurementDataType.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <QtCore/QDate>
#include <QtCore/QTime>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTimeEdit>
#include <QtWidgets/QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace TDlgAddRecords_impl {
namespace {

constexpr quint16 kMsgCount = 11827;   // "Number of data records"
constexpr quint16 kMsgDate = 2053;     // "Date"
constexpr quint16 kMsgTime = 6167;     // "Time"
constexpr quint16 kMsgStep = 11828;    // "Interval between the data records"
constexpr quint16 kMsgName = 1943;     // "Sample name"
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
// Minutes, hours, days, months, years.
constexpr quint16 kUnitTexts[] = {3401, 3389, 3390, 3391, 3392};

const QString& SettingsKey()
{
    static const QString key = u"ChildWindows\\MesEditAddRecords"_s;
    return key;
}

// Positions of the written fields in the table's records, so they depend on the field order of the
// data type's table. Position 2 is not written by this dialog.
constexpr qint32 kAddFieldINVID = 0;
constexpr qint32 kAddFieldINVTYPE = 1;
constexpr qint32 kAddFieldSMPNAME = 3;
constexpr qint32 kAddFieldSMPDATE = 4;
constexpr qint32 kAddFieldSMPTIME = 5;

} // namespace
} // namespace TDlgAddRecords_impl

TDlgAddRecords::TDlgAddRecords(QWidget* Owner)
    : TKolvexDlgForm(Owner)
{
    setObjectName(u"DlgAddRecords"_s);
    // Creates a label without text, as SetControlResources supplies the wording; the buddy lets a
    // mnemonic in that wording move the focus to the input.
    const auto label = [this](QWidget* buddy) {
        auto* text = new QLabel(this);
        text->setBuddy(buddy);
        return text;
    };
    SE_Count = new QSpinBox(this);
    SE_Count->setObjectName(u"SE_Count"_s);
    SE_Count->setRange(1, 999);
    LblCount = label(SE_Count);
    DE_Date = new QDateEdit(this);
    DE_Date->setObjectName(u"DE_Date"_s);
    DE_Date->setCalendarPopup(true);
    DE_Date->setDisplayFormat(u"dd.MM.yyyy"_s);
    LblDate = label(DE_Date);
    TE_Time = new QTimeEdit(this);
    TE_Time->setObjectName(u"TE_Time"_s);
    TE_Time->setDisplayFormat(u"HH:mm"_s);
    LblTime = label(TE_Time);
    SE_Step = new QSpinBox(this);
    SE_Step->setObjectName(u"SE_Step"_s);
    SE_Step->setRange(0, 9999);
    CB_StepUnit = new QComboBox(this);
    CB_StepUnit->setObjectName(u"CB_StepUnit"_s);
    LblStep = label(SE_Step);
    ED_Name = new QLineEdit(this);
    ED_Name->setObjectName(u"ED_Name"_s);
    LblName = label(ED_Name);
    // Sets both button members, so it has to run before they are connected below.
    QHBoxLayout* buttons = NewMesEditDialogButtons(*this, ButtonOK, ButtonCancel);

    auto* step = new QHBoxLayout;
    step->addWidget(SE_Step);
    step->addWidget(CB_StepUnit, 1);
    auto* form = new QFormLayout;
    form->addRow(LblCount, SE_Count);
    form->addRow(LblDate, DE_Date);
    form->addRow(LblTime, TE_Time);
    form->addRow(LblStep, step);
    form->addRow(LblName, ED_Name);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(420, 260);
    // The table is filled while the dialog is still open, so its records are there when ShowModal
    // returns mrOk. Cancel reaches neither the settings nor the table.
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        WriteSettings();
        FillTable();
        SetModalResult(mrOk);
    });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

// The texts come first because they fill the unit list: ReadSettings selects a unit by position,
// which has no effect on an empty list.
void TDlgAddRecords::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    SetControlResources();
    ReadSettings();
}

void TDlgAddRecords::SetControlResources()
{
    using namespace TDlgAddRecords_impl;
    LblCount->setText(MessageText(kMsgCount));
    LblDate->setText(MessageText(kMsgDate));
    LblTime->setText(MessageText(kMsgTime));
    LblStep->setText(MessageText(kMsgStep));
    LblName->setText(MessageText(kMsgName));
    ButtonOK->setText(MessageText(kMsgOK));
    ButtonCancel->setText(MessageText(kMsgCancel));
    // Clearing the list loses the selection, so the position is saved and set again afterwards. On
    // the first call the list is empty and the position is -1, which selects days.
    const int unit = CB_StepUnit->currentIndex();
    CB_StepUnit->clear();
    // The texts must stay in the order of TStepUnit, since the position alone says which unit is
    // meant.
    for (const quint16 text : kUnitTexts)
        CB_StepUnit->addItem(MessageText(text));
    CB_StepUnit->setCurrentIndex(unit < 0 ? suDays : unit);
}

void TDlgAddRecords::ReadSettings()
{
    using namespace TDlgAddRecords_impl;
    // The spin boxes limit what they are given: a stored count of 5000 becomes 999, and 0 becomes
    // 1.
    SE_Count->setValue(ReadSystemRegistryInteger(SettingsKey(), QString(), u"Count"_s, 1));
    SE_Step->setValue(ReadSystemRegistryInteger(SettingsKey(), QString(), u"Step"_s, 1));
    // A position outside the list, such as 7, falls back to days instead of leaving no unit
    // selected.
    const qint32 unit = ReadSystemRegistryInteger(SettingsKey(), QString(), u"StepUnit"_s, suDays);
    CB_StepUnit->setCurrentIndex(unit >= suMinutes && unit <= suYears ? unit : suDays);
    ED_Name->setText(ReadSystemRegistryString(SettingsKey(), QString(), u"SampleName"_s, QString()));
    // Date and time are not among the stored choices; a series starts with today at 00:00 unless
    // the user changes it.
    DE_Date->setDate(QDate::currentDate());
    TE_Time->setTime(QTime(0, 0));
}

void TDlgAddRecords::WriteSettings() const
{
    using namespace TDlgAddRecords_impl;
    WriteSystemRegistryInteger(SettingsKey(), QString(), u"Count"_s, SE_Count->value());
    WriteSystemRegistryInteger(SettingsKey(), QString(), u"Step"_s, SE_Step->value());
    WriteSystemRegistryInteger(SettingsKey(), QString(), u"StepUnit"_s, CB_StepUnit->currentIndex());
    WriteSystemRegistryString(SettingsKey(), QString(), u"SampleName"_s, ED_Name->text());
}

// Keeps only pointers to the data type and the table, so both must outlive the dialog; Execute
// ensures this by returning only after the modal run. A disabled input still holds its value, and
// WriteSettings stores it like the others.
void TDlgAddRecords::Setup(const TKClass_MeasurementDataType& DataType, const QString& INVID, const QString& InvType,
                           TKClass_Table& Table)
{
    FDataType = &DataType;
    FINVID = INVID;
    FInvType = InvType;
    FTable = &Table;
    DE_Date->setEnabled(DataType.Option_WithDateTime());
    TE_Time->setEnabled(!DataType.Option_WithoutTime());
    SE_Step->setEnabled(DataType.Option_WithDateTime());
    CB_StepUnit->setEnabled(DataType.Option_WithDateTime());
    ED_Name->setEnabled(DataType.Option_WithName());
}

void TDlgAddRecords::FillTable()
{
    using namespace TDlgAddRecords_impl;
    // Without a preceding Setup there is no target, and nothing is appended.
    if (!FTable || !FDataType)
        return;
    const qint32 count = SE_Count->value();
    const QDate day = DE_Date->date();
    double date = 0;
    TryEncodeDate(day.year(), day.month(), day.day(), date);
    // An empty text stands for "no time" and keeps the time field from being written in the loop.
    QString time = FDataType->Option_WithoutTime() ? QString() : TE_Time->time().toString(u"HH:mm"_s);
    TTMO_TimeRecord step;
    // The spin box ends at 9999, so the value fits into 16 bits.
    const auto amount = quint16(SE_Step->value());
    // Exactly one part of the interval is set: 2 with hours selected gives Hour = 2. Days are the
    // default case, which also covers a list without a selection.
    switch (CB_StepUnit->currentIndex()) {
    case suMinutes: step.Minute = amount; break;
    case suHours: step.Hour = amount; break;
    case suMonths: step.Month = amount; break;
    case suYears: step.Year = amount; break;
    default: step.Day = amount; break;
    }
    const QString name = FDataType->Option_WithName() ? ED_Name->text().trimmed() : QString();
    for (qint32 i = 0; i < count; ++i) {
        TKClass_Record* record = FTable->AppendRecord();
        record->SetValue(kAddFieldINVID, FINVID);
        record->SetValue(kAddFieldINVTYPE, FInvType);
        // Numbers are added only to a series: "A" with a count of 3 gives "A 1", "A 2" and "A 3",
        // with a count of 1 just "A". A blank name leaves the field unwritten.
        if (!name.isEmpty())
            record->SetValue(kAddFieldSMPNAME, count > 1 ? name + u' ' + QString::number(i + 1) : name);
        if (FDataType->Option_WithoutDateTime()) {
            // Records without date and time are dated when they are made.
            record->SetValueDate(kAddFieldSMPDATE, CurrentDateTimeValue());
            continue;
        }
        record->SetValueDate(kAddFieldSMPDATE, date);
        if (!time.isEmpty())
            record->SetValue(kAddFieldSMPTIME, time);
        // The interval is applied after the record is written, so the first one carries the
        // entered date and each later one builds on its predecessor: 1 March with 2 days gives 1,
        // 3 and 5 March.
        KDO_ApplyTimeText(date, time, step);
        // A step of days, months or years keeps the time of the first record.
        date = DatePartOf(date);
    }
}

bool TDlgAddRecords::Execute(QWidget* Parent, const QString& Caption, const TKClass_MeasurementDataType& DataType,
                             const QString& INVID, const QString& InvType, TKClass_Table& Table)
{
    // The dialog is released through Free on every way out, not by delete.
    std::unique_ptr<TDlgAddRecords, void (*)(TKolvexSubForm*)> dialog(TKolvexSubForm::Create<TDlgAddRecords>(Parent),
                                                                      [](TKolvexSubForm* form) { form->Free(); });
    dialog->setWindowTitle(Caption);
    dialog->Setup(DataType, INVID, InvType, Table);
    dialog->MoveToParentCenter();
    return dialog->ShowModal() == mrOk;
}
