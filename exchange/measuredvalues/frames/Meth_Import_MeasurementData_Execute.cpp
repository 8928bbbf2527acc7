// The execution stage of the measurement-data import wizard: the options of the definition, the
// coloured preview of the import table, its filter and legend, the import and its protocol.
#include "exchange/measuredvalues/frames/Meth_Import_MeasurementData.h"

#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/util/KolvexColor.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/TextFiles.h"
#include "exchange/imports/KolvexImport.h"
#include "exchange/imports/frames/KolvexImportFilePreview.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/data/TK_KMesImportOptions.h"
#include "measurements/data/TK_KMesImportParameterLink.h"
#include "measurements/data/TK_KMesImportRecordInfo.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/forms/KolvexProtokoll.h"
#include "ui/grid/KolvexCxFilter.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtCore/QDate>
#include <QtCore/QEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include <cmath>
#include <exception>

using namespace Qt::StringLiterals;

namespace Meth_Import_MeasurementData_Execute_impl {
namespace {

// Builds the execution page and keeps three things in step: the controls, the options held by
// FMesImport and the coloured grid over its import table. Execute_LoadOptions copies options into
// controls while FInSetup silences the handlers; a user's click goes the other way, into the
// options, and usually through Execute_BuildPreview, which drops the grid, recomputes the import
// table and creates a new grid. Execute_ExecuteNowClick relies on the counts left by that build,
// performs the import and switches to the protocol side. CreateExecuteStage has to run before the
// rest, since the other methods use its widgets.
const QString kRegSubKey = u"ChildWindows\\"_s;
const QString kRegSection = u"Import"_s;
const QString kRegShowLegend = u"ShowLegend"_s;
const QString kValState = u"MIMPRECVALSTATE"_s;
const QString kUpdState = u"MIMPRECUPDSTATE"_s;
const QString kWriState = u"MIMPRECWRISTATE"_s;
constexpr qint32 kFitWidthsBelow = 100;
constexpr qint32 kMaxSampleName = 40;

// The preview filter entries: message, state column (empty: no filter) and value.
struct TFilterEntry {
    // Serves twice: as the entry's text in CBPreviewFilter and as the caption handed to the view
    // together with the filter.
    quint16 Msg;
    const char16_t* Column;
    int Value;
};
// The position in this table is the index in CBPreviewFilter, so the order may change but entry 0
// has to remain the unfiltered one. The column literals spell the same names as kValState,
// kUpdState and kWriState; renaming a state column means changing both places.
constexpr TFilterEntry kFilterEntries[] = {
    {5195, u"", 0},
    {8926, u"MIMPRECWRISTATE", 1},
    {8927, u"MIMPRECWRISTATE", 2},
    {8928, u"MIMPRECWRISTATE", 3},
    {8925, u"MIMPRECWRISTATE", 4},
    {8921, u"MIMPRECVALSTATE", 1},
    {8922, u"MIMPRECVALSTATE", 2},
    {8920, u"MIMPRECUPDSTATE", 1},
    {8924, u"MIMPRECUPDSTATE", 2},
};

// The legend: swatch colour (red, green, blue) and text, in the order of the panel.
struct TLegendEntry {
    // Plain red, green and blue from 0 to 255, unlike the cell colours, which are packed with red
    // in the lowest byte.
    int R, G, B;
    quint16 Msg;
};
// The index is shared with LegendSwatches and LegendTexts, which also hold seven elements, and
// with the loops that fill them. Adding a colour means changing all of these together.
constexpr TLegendEntry kLegend[7] = {
    {255, 255, 255, 8910}, {215, 228, 188, 8911}, {166, 194, 107, 8912}, {178, 161, 199, 8913},
    {192, 80, 77, 8916},   {217, 151, 149, 8917}, {149, 179, 215, 8933},
};
// Index into kLegend of the entry whose text and enabling change with the update options; it has
// to move along when the legend is reordered.
constexpr int kLegendOverwrite = 3;
// Red sits in the low byte: 0xC0 is 192, 0x50 is 80 and 0x4D is 77, which is the colour of legend
// entry 4. Changing one without the other makes the legend disagree with the grid.
constexpr quint32 kNotPlausibleBack = 0x4D50C0;   // (192, 80, 77)
constexpr quint32 kWhite = 0xFFFFFF;

QString WithColon(quint16 msg)
{
    return MessageText(msg) + u":"_s;
}

// Runs a control's handler; a failure goes to the error dialog.
template <class F>
void Guarded(QObject* Sender, F&& Handler)
{
    // Qt does not support exceptions that leave a slot and travel through its event loop, so the
    // slots of this stage stop them here.
    try {
        Handler();
    } catch (...) {
        HandleCurrentException(Sender);
    }
}

// Disables a widget for the scope and enables it again.
class TDisabledScope {
public:
    // Remembers the state found on entry instead of assuming it was enabled. The widget must not
    // be null and has to outlive the scope.
    explicit TDisabledScope(QWidget* widget) : FWidget(widget), FWasEnabled(widget->isEnabled())
    {
        FWidget->setEnabled(false);
    }
    // Restores the earlier state, so a scope nested in another one leaves the widget disabled
    // until the outer scope ends. Being a destructor, it also runs when the guarded step throws.
    ~TDisabledScope() { FWidget->setEnabled(FWasEnabled); }
    // A copy would restore the state a second time, at the wrong moment, so copying is ruled out.
    TDisabledScope(const TDisabledScope&) = delete;
    TDisabledScope& operator=(const TDisabledScope&) = delete;

private:
    QWidget* FWidget;
    bool FWasEnabled;
};

// Opens the sample-name input when the field takes the focus.
class TFocusInFilter : public QObject {
public:
    // The parent owns the filter, so it lives as long as the field it watches and needs no member
    // in the form.
    TFocusInFilter(QObject* parent, std::function<void()> onFocusIn) : QObject(parent), FOnFocusIn(std::move(onFocusIn)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && FOnFocusIn)
            FOnFocusIn();
        // The base class returns false, so the event still reaches the field after the callback
        // has run.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> FOnFocusIn;
};

// Gives the import state attached to a record. The result is null for a null record, for a record
// without class data and for class data of another type, and callers have to test for it.
const TKClass_KMesImportRecordInfo* InfoOf(const TKClass_Record* record)
{
    return record ? dynamic_cast<const TKClass_KMesImportRecordInfo*>(record->RecordClassData()) : nullptr;
}

// Converts a day number, counted from 30 December 1899 as day 0, into a date. The fraction is the
// time of day and is dropped: 2.75 becomes day 2, which is 1 January 1900.
QDate DateOfDay(double day)
{
    // Rounding down rather than toward zero keeps negative values on the right day: -0.5 gives day
    // -1, while a plain cast would give day 0.
    return QDate(1899, 12, 30).addDays(qint64(std::floor(day)));
}

// Inverse of DateOfDay for whole days: 1 January 1900 gives 2.0. The result has no time part, so a
// fraction that was in the value before is not restored.
double DayOfDate(const QDate& date)
{
    return double(QDate(1899, 12, 30).daysTo(date));
}

} // namespace
} // namespace Meth_Import_MeasurementData_Execute_impl

// Creates the widgets, connects them and sets their texts, in that order. It needs PNExecute with
// its layout in place but no import definition; the option values arrive later through
// Execute_LoadOptions. Every widget gets a parent, so Qt deletes them with the form.
void TMeth_Import_MeasurementData::CreateExecuteStage()
{
    using namespace Meth_Import_MeasurementData_Execute_impl;
    // The cast is not checked at run time: PNExecute must already carry a QVBoxLayout.
    auto* stage = static_cast<QVBoxLayout*>(PNExecute->layout());
    auto* top = new QHBoxLayout;
    stage->addLayout(top);

    const auto check = [](QWidget* parent, const QString& name) {
        auto* box = new QCheckBox(parent);
        box->setObjectName(name);
        return box;
    };
    GBRecordOptions = new QGroupBox(PNExecute);
    GBRecordOptions->setObjectName(u"GBRecordOptions"_s);
    auto* records = new QGridLayout(GBRecordOptions);
    CBAddRecords = check(GBRecordOptions, u"CBAddRecords"_s);
    CBUpdateRecords = check(GBRecordOptions, u"CBUpdateRecords"_s);
    LBSearchField = new QLabel(GBRecordOptions);
    LBSearchField->setObjectName(u"LBSearchField"_s);
    CBSearchField = new QComboBox(GBRecordOptions);
    CBSearchField->setObjectName(u"CBSearchField"_s);
    RBUpdateFull = new QRadioButton(GBRecordOptions);
    RBUpdateFull->setObjectName(u"RBUpdateFull"_s);
    RBUpdatePart = new QRadioButton(GBRecordOptions);
    RBUpdatePart->setObjectName(u"RBUpdatePart"_s);
    RBIgnore = new QRadioButton(GBRecordOptions);
    RBIgnore->setObjectName(u"RBIgnore"_s);
    records->addWidget(CBAddRecords, 0, 0, 1, 2);
    records->addWidget(CBUpdateRecords, 1, 0, 1, 2);
    records->addWidget(LBSearchField, 2, 0);
    records->addWidget(CBSearchField, 2, 1);
    records->addWidget(RBUpdateFull, 3, 0, 1, 2);
    records->addWidget(RBUpdatePart, 4, 0, 1, 2);
    records->addWidget(RBIgnore, 5, 0, 1, 2);
    top->addWidget(GBRecordOptions);

    GBFieldOptions = new QGroupBox(PNExecute);
    GBFieldOptions->setObjectName(u"GBFieldOptions"_s);
    auto* fields = new QGridLayout(GBFieldOptions);
    CBOptionsRoundNumber = check(GBFieldOptions, u"CBOptionsRoundNumber"_s);
    CBOptionsCutText = check(GBFieldOptions, u"CBOptionsCutText"_s);
    CBOptionsIgnorePlausi = check(GBFieldOptions, u"CBOptionsIgnorePlausi"_s);
    CBOptionsAutoDate = check(GBFieldOptions, u"CBOptionsAutoDate"_s);
    EdAutoDate = new QDateEdit(GBFieldOptions);
    EdAutoDate->setObjectName(u"EdAutoDate"_s);
    EdAutoDate->setCalendarPopup(true);
    CBOptionsAutoName = check(GBFieldOptions, u"CBOptionsAutoName"_s);
    EDAutoName = new QLineEdit(GBFieldOptions);
    EDAutoName->setObjectName(u"EDAutoName"_s);
    // The name is entered through the input dialog that opens with the focus.
    EDAutoName->setReadOnly(true);
    CBOptionsDetailProtocol = check(GBFieldOptions, u"CBOptionsDetailProtocol"_s);
    CBOptionsCalcRecordChanges = check(GBFieldOptions, u"CBOptionsCalcRecordChanges"_s);
    fields->addWidget(CBOptionsRoundNumber, 0, 0, 1, 2);
    fields->addWidget(CBOptionsCutText, 1, 0, 1, 2);
    fields->addWidget(CBOptionsIgnorePlausi, 2, 0, 1, 2);
    fields->addWidget(CBOptionsAutoDate, 3, 0);
    fields->addWidget(EdAutoDate, 3, 1);
    fields->addWidget(CBOptionsAutoName, 4, 0);
    fields->addWidget(EDAutoName, 4, 1);
    fields->addWidget(CBOptionsDetailProtocol, 5, 0, 1, 2);
    fields->addWidget(CBOptionsCalcRecordChanges, 6, 0, 1, 2);
    top->addWidget(GBFieldOptions);

    GBSummary = new QGroupBox(PNExecute);
    GBSummary->setObjectName(u"GBSummary"_s);
    auto* summary = new QVBoxLayout(GBSummary);
    const auto label = [](QWidget* parent, const QString& name) {
        auto* text = new QLabel(parent);
        text->setObjectName(name);
        return text;
    };
    LBCNew = label(GBSummary, u"LBCNew"_s);
    LBCUpdate = label(GBSummary, u"LBCUpdate"_s);
    LBCKeep = label(GBSummary, u"LBCKeep"_s);
    LBCNoImport = label(GBSummary, u"LBCNoImport"_s);
    BTExecuteNow = new QPushButton(GBSummary);
    BTExecuteNow->setObjectName(u"BTExecuteNow"_s);
    BTProtokoll = new QPushButton(GBSummary);
    BTProtokoll->setObjectName(u"BTProtokoll"_s);
    for (QWidget* widget : std::initializer_list<QWidget*>{LBCNew, LBCUpdate, LBCKeep, LBCNoImport, BTProtokoll, BTExecuteNow})
        summary->addWidget(widget);
    summary->addStretch();
    top->addWidget(GBSummary);

    // The preview side: title with filter and switches, the grid, the legend.
    PNPreviewSide = new QWidget(PNExecute);
    PNPreviewSide->setObjectName(u"PNPreviewSide"_s);
    auto* preview = new QVBoxLayout(PNPreviewSide);
    preview->setContentsMargins(0, 0, 0, 0);
    auto* title = new QHBoxLayout;
    LBPreviewTitle = label(PNPreviewSide, u"LBPreviewTitle"_s);
    CBPreviewFilter = new QComboBox(PNPreviewSide);
    CBPreviewFilter->setObjectName(u"CBPreviewFilter"_s);
    CBShowLegend = check(PNPreviewSide, u"CBShowLegend"_s);
    CBShowLegend->setChecked(true);
    CBShowAllParams = check(PNPreviewSide, u"CBShowAllParams"_s);
    title->addWidget(LBPreviewTitle);
    title->addWidget(CBPreviewFilter, 1);
    title->addWidget(CBShowLegend);
    title->addWidget(CBShowAllParams);
    preview->addLayout(title);
    LBBuildPreview = label(PNPreviewSide, u"LBBuildPreview"_s);
    LBBuildPreview->setVisible(false);
    preview->addWidget(LBBuildPreview);
    PNPreviewGrid = new QWidget(PNPreviewSide);
    PNPreviewGrid->setObjectName(u"PNPreviewGrid"_s);
    auto* gridLayout = new QVBoxLayout(PNPreviewGrid);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    preview->addWidget(PNPreviewGrid, 1);
    PNLegend = new QWidget(PNPreviewSide);
    PNLegend->setObjectName(u"PNLegend"_s);
    auto* legend = new QGridLayout(PNLegend);
    for (int i = 0; i < 7; ++i) {
        LegendSwatches[i] = new QLabel(PNLegend);
        LegendSwatches[i]->setObjectName(u"LegendSwatch"_s + QString::number(i));
        LegendSwatches[i]->setFixedSize(24, 14);
        LegendSwatches[i]->setAutoFillBackground(true);
        QPalette palette = LegendSwatches[i]->palette();
        palette.setColor(QPalette::Window, QColor(kLegend[i].R, kLegend[i].G, kLegend[i].B));
        LegendSwatches[i]->setPalette(palette);
        LegendSwatches[i]->setFrameShape(QFrame::Box);
        LegendTexts[i] = label(PNLegend, u"LegendText"_s + QString::number(i));
        // Four pairs to a row, each pair taking two columns: for i = 5 the swatch goes to row 1,
        // column 2, and its text to row 1, column 3.
        legend->addWidget(LegendSwatches[i], i / 4, (i % 4) * 2);
        legend->addWidget(LegendTexts[i], i / 4, (i % 4) * 2 + 1);
    }
    preview->addWidget(PNLegend);
    stage->addWidget(PNPreviewSide, 1);

    // The protocol side.
    PNProtocolSide = new QWidget(PNExecute);
    PNProtocolSide->setObjectName(u"PNProtocolSide"_s);
    auto* protocol = new QVBoxLayout(PNProtocolSide);
    protocol->setContentsMargins(0, 0, 0, 0);
    protocol->addWidget(new QLabel(WithColon(6634), PNProtocolSide));
    MemoProtocoll = new QPlainTextEdit(PNProtocolSide);
    MemoProtocoll->setObjectName(u"MemoProtocoll"_s);
    MemoProtocoll->setReadOnly(true);
    protocol->addWidget(MemoProtocoll, 1);
    BTSaveProtocol = new QPushButton(PNProtocolSide);
    BTSaveProtocol->setObjectName(u"BTSaveProtocol"_s);
    auto* save = new QHBoxLayout;
    save->addStretch();
    save->addWidget(BTSaveProtocol);
    protocol->addLayout(save);
    // Matches the initial value of FProtocolShown. From here on the two sides are switched by
    // Execute_ShowProtocolPage, which keeps flag and visibility together.
    PNProtocolSide->setVisible(false);
    stage->addWidget(PNProtocolSide, 1);

    const auto onClick = [this](QAbstractButton* button, void (TMeth_Import_MeasurementData::*handler)()) {
        // The handler is captured by value because the slot outlives this method; the inner lambda
        // may capture by reference because Guarded calls it at once. The clicked signal comes from
        // user clicks, not from setChecked, so loading options does not trigger it.
        connect(button, &QAbstractButton::clicked, this, [this, handler] { Guarded(this, [&] { (this->*handler)(); }); });
    };
    onClick(CBAddRecords, &TMeth_Import_MeasurementData::Execute_AddRecordsClick);
    onClick(CBUpdateRecords, &TMeth_Import_MeasurementData::Execute_UpdateRecordsClick);
    onClick(RBUpdateFull, &TMeth_Import_MeasurementData::Execute_UpdateTypeClick);
    onClick(RBUpdatePart, &TMeth_Import_MeasurementData::Execute_UpdateTypeClick);
    onClick(RBIgnore, &TMeth_Import_MeasurementData::Execute_UpdateTypeClick);
    onClick(CBOptionsRoundNumber, &TMeth_Import_MeasurementData::Execute_RoundNumberClick);
    onClick(CBOptionsCutText, &TMeth_Import_MeasurementData::Execute_CutTextClick);
    onClick(CBOptionsIgnorePlausi, &TMeth_Import_MeasurementData::Execute_IgnorePlausiClick);
    onClick(CBOptionsAutoDate, &TMeth_Import_MeasurementData::Execute_AutoDateClick);
    onClick(CBOptionsAutoName, &TMeth_Import_MeasurementData::Execute_AutoNameClick);
    onClick(CBOptionsDetailProtocol, &TMeth_Import_MeasurementData::Execute_DetailProtocolClick);
    onClick(CBOptionsCalcRecordChanges, &TMeth_Import_MeasurementData::Execute_CalcRecordChanges);
    onClick(CBShowLegend, &TMeth_Import_MeasurementData::Execute_ShowLegendClick);
    onClick(CBShowAllParams, &TMeth_Import_MeasurementData::Execute_ShowAllParamsClick);
    onClick(BTExecuteNow, &TMeth_Import_MeasurementData::Execute_ExecuteNowClick);
    onClick(BTProtokoll, &TMeth_Import_MeasurementData::Execute_ProtocolClick);
    onClick(BTSaveProtocol, &TMeth_Import_MeasurementData::Execute_SaveProtocolClick);
    // The activated signal is sent for a choice by the user, not for setCurrentIndex or addItem,
    // so filling the boxes below starts no rebuild. It is also sent when the same entry is chosen
    // again.
    connect(CBSearchField, &QComboBox::activated, this,
            [this] { Guarded(this, [this] { Execute_SearchFieldChange(); }); });
    connect(CBPreviewFilter, &QComboBox::activated, this,
            [this] { Guarded(this, [this] { Execute_CBPreviewFilterChange(); }); });
    // Unlike clicked and activated, dateChanged is also sent when the program calls setDate. The
    // FInSetup test in the handler is what keeps loading the options from writing the date back.
    connect(EdAutoDate, &QDateEdit::dateChanged, this, [this] { Guarded(this, [this] { Execute_AutoDateChange(); }); });
    // A read-only QLineEdit still takes the focus, by mouse or by Tab, so both ways open the
    // dialog.
    EDAutoName->installEventFilter(
        new TFocusInFilter(EDAutoName, [this] { Guarded(this, [this] { Execute_AutoNameEnter(); }); }));

    // The texts.
    CBAddRecords->setText(MessageText(8898));
    CBUpdateRecords->setText(MessageText(8899));
    LBSearchField->setText(WithColon(1693));
    // The order carries meaning: index 0 stands for kmirsb_SmpDate and index 1 for kmirsb_SmpName
    // in both Execute_LoadOptions and Execute_SearchFieldChange.
    CBSearchField->addItem(MessageText(1944) + u"/"_s + MessageText(1945));
    CBSearchField->addItem(MessageText(1943));
    RBUpdateFull->setText(MessageText(8900));
    RBUpdatePart->setText(MessageText(8901));
    RBIgnore->setText(MessageText(8902));
    CBOptionsRoundNumber->setText(MessageText(8918));
    CBOptionsCutText->setText(MessageText(8929));
    CBOptionsIgnorePlausi->setText(MessageText(8934));
    CBOptionsAutoDate->setText(WithColon(8941));
    CBOptionsAutoName->setText(WithColon(8942));
    CBOptionsDetailProtocol->setText(MessageText(6196));
    CBOptionsCalcRecordChanges->setText(MessageText(8989));
    GBRecordOptions->setTitle(MessageText(8903));
    GBFieldOptions->setTitle(MessageText(3675));
    GBSummary->setTitle(MessageText(4899) + u"/"_s + MessageText(5963));
    BTExecuteNow->setText(MessageText(8930));
    BTProtokoll->setText(MessageText(8946));
    LBPreviewTitle->setText(WithColon(8923));
    for (const TFilterEntry& entry : kFilterEntries)
        CBPreviewFilter->addItem(MessageText(entry.Msg));
    CBPreviewFilter->setCurrentIndex(0);
    CBShowLegend->setText(MessageText(4879));
    CBShowAllParams->setText(MessageText(8984));
    LBBuildPreview->setText(MessageText(8919));
    BTSaveProtocol->setText(MessageText(8956));
    for (int i = 0; i < 7; ++i)
        LegendTexts[i]->setText(MessageText(kLegend[i].Msg));
    // Shows zeros when there is no definition yet, so the labels are not empty before the first
    // preview.
    Execute_UpdateCounters();
}

// Looks the type up on each call from the parameter link's current descriptor, so a change made in
// the parameter stage takes effect without a cached copy. The result can be null, and callers
// treat that as a type without name, date or parameters.
const TKClass_MeasurementDataType* TMeth_Import_MeasurementData::Execute_DataType() const
{
    return ParameterLink_GetDataType(FMesImport ? FMesImport->GetParameterLink()->DataType() : QString());
}

// A field counts as linked only when its link item names a source column; an item with an empty
// one is a target still waiting for a link. Names are compared without regard to case. The list is
// scanned linearly, and this runs for drawn cells of new and updated rows, so it should stay
// cheap.
bool TMeth_Import_MeasurementData::Execute_IsLinkedField(const QString& FieldName) const
{
    if (!FMesImport)
        return false;
    for (const TKMesImportParameterLinkItem& item : FMesImport->GetParameterLink()->GetLinkItems())
        if (!item.SourceColumn.isEmpty() && item.FieldName.compare(FieldName, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Requires FMesImport. The options are the source here and the controls the copy; the preview is
// built once at the end instead of once per control.
void TMeth_Import_MeasurementData::Execute_LoadOptions()
{
    {
        // While FInSetup is set the option handlers return at once. Without that, setDate would
        // call Execute_AutoDateChange, which would store the date again and rebuild the preview
        // halfway through loading.
        TSetupGuard setup(FInSetup);
        const TKClass_KMesImportOptionsRecords& records = *FMesImport->GetOptions()->Records();
        const TKClass_KMesImportOptionsValidation& validation = *FMesImport->GetOptions()->Validation();
        CBAddRecords->setChecked(records.AddRecords());
        CBUpdateRecords->setChecked(records.UpdateRecords());
        CBSearchField->setCurrentIndex(records.GetSearchBy() == kmirsb_SmpDate ? 0 : 1);
        switch (records.GetUpdateType()) {
        case kmirup_Replace:
            RBUpdateFull->setChecked(true);
            break;
        case kmirup_Extend:
            RBUpdatePart->setChecked(true);
            break;
        // Catches kmirup_Ignore and any value without a button of its own, so one of the three
        // radio buttons ends up checked.
        default:
            RBIgnore->setChecked(true);
            break;
        }
        CBOptionsRoundNumber->setChecked(validation.RoundNumbers());
        CBOptionsCutText->setChecked(validation.CutTexts());
        CBOptionsIgnorePlausi->setChecked(validation.IgnorePlausibility());
        CBOptionsAutoDate->setChecked(validation.EnterMissingDate());
        EdAutoDate->setDate(Meth_Import_MeasurementData_Execute_impl::DateOfDay(validation.MissingDate()));
        CBOptionsAutoName->setChecked(validation.EnterMissingSampleName());
        EDAutoName->setText(validation.MissingSampleName());
        CBOptionsDetailProtocol->setChecked(validation.DetailedProtocol());
        CBOptionsCalcRecordChanges->setChecked(validation.RecordChangeProtocol());
        // Comes after all the controls are set, because the build reads some of them, such as
        // CBUpdateRecords for the enabling.
        Execute_BuildPreview();
    }
    Execute_UpdateEnabling();
}

// Removes the grid at once rather than through deleteLater, so that nothing displays the import
// table by the time the caller changes it. Calling it without a grid does nothing.
void TMeth_Import_MeasurementData::Execute_FreePreview()
{
    if (!FExecutePreview)
        return;
    // The views let go of the table before the grid that holds them is destroyed.
    FExecutePreview->ReleaseViews();
    delete FExecutePreview;
    // Other methods test this pointer to learn whether a preview exists, so it must not keep the
    // old address.
    FExecutePreview = nullptr;
}

// Copies the counts of the last build into the summary. The message numbers are the same ones that
// name entries 1 to 4 of the preview filter, so a label and its filter read alike.
void TMeth_Import_MeasurementData::Execute_UpdateCounters()
{
    const auto show = [](QLabel* label, quint16 msg, qint32 count) {
        label->setText(MessageText(msg) + u": "_s + QString::number(count));
    };
    show(LBCNew, 8926, FMesImport ? FMesImport->CountNew : 0);
    show(LBCUpdate, 8927, FMesImport ? FMesImport->CountUpdate : 0);
    show(LBCKeep, 8928, FMesImport ? FMesImport->CountKeep : 0);
    show(LBCNoImport, 8925, FMesImport ? FMesImport->CountNotImported : 0);
}

// Recomputes the import table from the source data and the current options, then shows it in a new
// grid. Option handlers call it after storing their value, so it has to read the options afresh.
// Without a definition it leaves everything as it is.
void TMeth_Import_MeasurementData::Execute_BuildPreview()
{
    using namespace Meth_Import_MeasurementData_Execute_impl;
    if (!FMesImport)
        return;
    LBBuildPreview->setVisible(true);
    // The old grid displays the table that is about to be rebuilt, so it has to go first.
    Execute_FreePreview();
    // The label is painted before the long step; no user input is taken meanwhile.
    LBBuildPreview->repaint();
    // Hides the label and updates the enabling on every way out, including an exception from the
    // build. It is declared before the inner block, so the form is enabled again by the time this
    // destructor runs.
    struct TFinally {
        TMeth_Import_MeasurementData* Form;
        ~TFinally()
        {
            Form->LBBuildPreview->setVisible(false);
            Form->Execute_UpdateEnabling();
        }
    } finally{this};
    {
        TDisabledScope busy(this);
        // Null when there is no file preview; the build receives it as it is.
        const TKClass_Table* source = FImportFilePreview ? FImportFilePreview->ImportHelper()->ImportData() : nullptr;
        // Rows can only be built against a database. Without one the import data are reset, so the
        // grid and counters do not keep the result of an earlier build.
        if (FDatabase)
            FMesImport->BuildImportData(*FDatabase, source, FImportSamples ? FSampleTableStructure : nullptr);
        else
            FMesImport->ResetImportData();
        Execute_CreatePreviewGrid();
        Execute_UpdateCounters();
    }
}

// Expects Execute_FreePreview to have run, since it overwrites FExecutePreview. Without an import
// table no grid is made and the pointer stays null, which the other methods accept.
void TMeth_Import_MeasurementData::Execute_CreatePreviewGrid()
{
    using namespace Meth_Import_MeasurementData_Execute_impl;
    TKClass_Table* table = FMesImport->ImportTable();
    if (!table)
        return;
    FExecutePreview = TKolvexCxGrid::CreateKolvex(PNPreviewGrid);
    FExecutePreview->setObjectName(u"FExecutePreview"_s);
    // Kept hidden until columns, widths and filter are set, so the user does not see the
    // intermediate steps.
    FExecutePreview->hide();
    PNPreviewGrid->layout()->addWidget(FExecutePreview);
    FExecutePreview->WithoutCustomization();
    // Refuses editing for every cell: the preview shows computed rows, and a change typed there
    // would not come from the source file or the options.
    FExecutePreview->FGGrid_OnCanEditCell = [](TKolvexCxTableView*, TKClass_Record*, qint32, bool& allow) { allow = false; };
    FExecutePreview->FGGrid_OnCellDrawOptions = [this](TKolvexCxTableView*, TKClass_Record* record, const TKClass_FieldDef*,
                                                       qint32 fieldIndex, bool, quint32& background, quint32& text,
                                                       QString&, quint8&) {
        Execute_OnCellDrawOptions(record, fieldIndex, background, text);
    };
    FExecutePreview->FGGrid_OnCellHint = [this](TKolvexCxTableView*, TKClass_Record* record, qint32 fieldIndex,
                                                QString& hint) { hint = Execute_OnCellHint(record, fieldIndex); };
    TKolvexCxTableView* view = FExecutePreview->KolvexRootLevelView();
    view->SetHandleExtMesValComments(true);
    view->Initialize(table, tuc_original, false);
    view->RefreshHeaderCaptions(false, false);
    view->Views_SetGroupByBoxVisible(false);
    if (view->FilterBar())
        view->FilterBar()->setVisible(false);

    // The visible fields: in a sample import INVID and the sample-table fields first, then the
    // others without the keys and without what the data type does not hold.
    const TKClass_MeasurementDataType* dataType = Execute_DataType();
    // A null data type makes all three flags false, which hides the name, date and time columns.
    const bool withName = dataType && dataType->Option_WithName() && !dataType->INFO_IsGeotechnical();
    const bool withDate = dataType && dataType->Option_WithDateTime();
    // The type can be used without a further null test because withDate is true only when it
    // exists. A type with date but without time shows SMPDATE and hides the time columns.
    const bool withTime = withDate && !dataType->Option_WithoutTime();
    // Keys and internal states stay in the table, where the filter and the colouring use them, and
    // are only hidden as columns.
    static const QStringList hidden{u"INVIDMI"_s, u"INVTYPE"_s, u"SMPID"_s, u"PARSMPID"_s, u"KOLVEXGUID"_s,
                                    kValState, kUpdState, kWriState};
    QStringList parameters;
    if (dataType)
        for (const TKClass_FieldDef* parameter : dataType->Parameters())
            parameters.append(parameter->Field_Name());
    const TKClass_FieldDefs* fields = table->GetFieldDefs();
    for (qsizetype i = 0; i < fields->Count(); ++i) {
        const QString name = fields->GetFieldDef(i)->Field_Name();
        // Starting value for fields that no rule below names. The name, date and time rules
        // replace it; the parameter rule applies only while CBShowAllParams is off, and then shows
        // linked parameters alone.
        bool visible = !hidden.contains(name, Qt::CaseInsensitive);
        if (name.compare(u"SMPNAME"_s, Qt::CaseInsensitive) == 0)
            visible = withName;
        else if (name.compare(u"SMPDATE"_s, Qt::CaseInsensitive) == 0)
            visible = withDate;
        else if (name.compare(u"_SMPTIME"_s, Qt::CaseInsensitive) == 0 || name.compare(u"SMPTIME"_s, Qt::CaseInsensitive) == 0)
            visible = withTime;
        else if (parameters.contains(name, Qt::CaseInsensitive) && !CBShowAllParams->isChecked())
            visible = Execute_IsLinkedField(name);
        view->SetColumnVisible(name, visible);
    }
    if (FImportSamples) {
        // INVID and the "#" fields lead.
        QList<qint32> order;
        // Collected before any column moves, in table order, so the leading columns keep their
        // order among themselves.
        for (qsizetype i = 0; i < fields->Count(); ++i) {
            const QString name = fields->GetFieldDef(i)->Field_Name();
            if (name.compare(u"INVID"_s, Qt::CaseInsensitive) == 0 || name.startsWith(u'#'))
                order.append(qint32(i));
        }
        for (qsizetype i = 0; i < order.size(); ++i) {
            QHeaderView* header = view->TableView()->horizontalHeader();
            // Read again on each pass because every move shifts other columns. With fields 4 and 7
            // leading, 4 goes to position 0 and 7 to position 1; moving 7 leaves the column at
            // position 0 alone. A field without a visible position gives -1 and is skipped.
            const int from = header->visualIndex(view->ViewColumnOfField(order.at(i)));
            if (from >= 0)
                header->moveSection(from, int(i));
        }
    }
    // A table with 99 fields gets its default widths set, one with 100 does not.
    if (fields->Count() < kFitWidthsBelow)
        view->SetDefaultColumnWidths();
    // The new view starts without a filter while CBPreviewFilter still holds the user's choice, so
    // the choice is applied again.
    Execute_CBPreviewFilterChange();
    FExecutePreview->show();
}

// The colour depends first on the record's state and only for new and updated records on the
// single cell. A record that is not plausible is coloured alike in all its cells.
void TMeth_Import_MeasurementData::Execute_OnCellDrawOptions(TKClass_Record* Record, qint32 FieldIndex,
                                                             quint32& BackgroundColor, quint32& TextColor) const
{
    using namespace Meth_Import_MeasurementData_Execute_impl;
    // Set before any test, so records without import information and records in other states, such
    // as kept ones, appear as disabled text on white.
    BackgroundColor = kWhite;
    TextColor = KolvexCxWindowsColor(palette().color(QPalette::Disabled, QPalette::Text));
    const TKClass_KMesImportRecordInfo* info = InfoOf(Record);
    if (!info)
        return;
    switch (info->GetRecordState()) {
    case kmirs_NotPlausible:
        BackgroundColor = kNotPlausibleBack;
        TextColor = kWhite;
        break;
    case kmirs_NewImport:
    case kmirs_UpdateImport: {
        // An index outside the field list leaves the field null, and the cell is then drawn as
        // neither linked nor calculated instead of reading past the list.
        const TKClass_Table* table = FMesImport->ImportTable();
        const TKClass_FieldDef* field = table && FieldIndex >= 0 && FieldIndex < table->GetFieldDefs()->Count()
                                            ? table->GetFieldDefs()->GetFieldDef(FieldIndex)
                                            : nullptr;
        const bool linked = field && Execute_IsLinkedField(field->Field_Name());
        const TKClass_KMesImportRecordInfo::TCellDrawInfo draw =
            info->GetCellDrawInfo(FieldIndex, linked, field && field->MesParamCalculated());
        BackgroundColor = draw.BackColor;
        TextColor = draw.TextColor;
        break;
    }
    default:
        break;
    }
}

// Looks for the most specific text first: the cell's own hint, then a general one for new or
// updated records, then the text of the record's state. A record without import information gets
// no hint.
QString TMeth_Import_MeasurementData::Execute_OnCellHint(TKClass_Record* Record, qint32 FieldIndex) const
{
    using namespace Meth_Import_MeasurementData_Execute_impl;
    const TKClass_KMesImportRecordInfo* info = InfoOf(Record);
    if (!info)
        return {};
    const TKMesImportRecordState state = info->GetRecordState();
    if (state == kmirs_NewImport || state == kmirs_UpdateImport) {
        // A cell may have no value information or have it without a hint; both cases fall through
        // to the general text for new or updated records.
        if (const TKClass_KMesImportRecordValueInfo* value = info->GetValueInfos()->FindValueInfo(FieldIndex);
            value && !value->GetCellHint().isEmpty())
            return value->GetCellHint();
        return MessageText(state == kmirs_NewImport ? 8949 : 8950);
    }
    // The update option is passed along because the wording for a record that is not written can
    // depend on whether updating is switched on.
    return info->GetRecordStateText(FMesImport->GetOptions()->Records()->UpdateRecords());
}

// Derives the enabling from the page shown, the data type, the kind of import and the checkboxes,
// without keeping a state of its own. It can therefore be called after any change and in any
// order.
void TMeth_Import_MeasurementData::Execute_UpdateEnabling()
{
    // CBAddRecords is the first checkbox the stage creates; while it is null there are no widgets
    // to update.
    if (!CBAddRecords)
        return;
    const bool p = FProtocolShown;
    const TKClass_MeasurementDataType* dataType = Execute_DataType();
    for (QWidget* widget : std::initializer_list<QWidget*>{CBAddRecords, CBOptionsRoundNumber, CBOptionsCutText,
                                                            CBOptionsIgnorePlausi, CBOptionsDetailProtocol, LBCNew,
                                                            LBCUpdate, LBCKeep, LBCNoImport, BTProtokoll, BTExecuteNow})
        widget->setEnabled(!p);
    CBUpdateRecords->setEnabled(!p && !FImportSamples);
    // The search field and the three update types mean something only while existing records are
    // updated, so they follow the checkbox.
    const bool updating = CBUpdateRecords->isChecked() && !p;
    for (QWidget* widget : std::initializer_list<QWidget*>{LBSearchField, CBSearchField, RBUpdateFull, RBUpdatePart, RBIgnore})
        widget->setEnabled(updating);
    // Date and name replacements need a data type that has such a field; with no type at all both
    // pairs are disabled.
    const bool withDate = !p && dataType && dataType->Option_WithDateTime();
    CBOptionsAutoDate->setEnabled(withDate);
    EdAutoDate->setEnabled(withDate);
    const bool withName = !p && dataType && dataType->Option_WithName();
    CBOptionsAutoName->setEnabled(withName);
    EDAutoName->setEnabled(withName);
    CBOptionsCalcRecordChanges->setEnabled(!p && dataType && dataType->Option_RecordChangeProtocol());
    CBOptionsDetailProtocol->setVisible(!FImportSamples);
    using Meth_Import_MeasurementData_Execute_impl::kLegendOverwrite;
    // The same swatch stands for replacing and for extending a record, so its text follows the
    // chosen update type.
    const bool extend = FMesImport && FMesImport->GetOptions()->Records()->GetUpdateType() == kmirup_Extend;
    LegendTexts[kLegendOverwrite]->setText(MessageText(extend ? 8914 : 8913));
    const bool updateOn = CBUpdateRecords->isChecked();
    LegendTexts[kLegendOverwrite]->setEnabled(updateOn);
    LegendSwatches[kLegendOverwrite]->setEnabled(updateOn);
}

// Pattern of the option handlers: return during setup, store the control's value in the
// definition, rebuild the preview. The store comes first because the build reads the option, not
// the control.
void TMeth_Import_MeasurementData::Execute_AddRecordsClick()
{
    if (FInSetup)
        return;
    FMesImport->GetOptions()->Records()->SetAddRecords(CBAddRecords->isChecked());
    Execute_BuildPreview();
}

// The rebuild also refreshes the enabling, which is how the search field and update types become
// usable after this checkbox is ticked.
void TMeth_Import_MeasurementData::Execute_UpdateRecordsClick()
{
    if (FInSetup)
        return;
    FMesImport->GetOptions()->Records()->SetUpdateRecords(CBUpdateRecords->isChecked());
    Execute_BuildPreview();
}

void TMeth_Import_MeasurementData::Execute_SearchFieldChange()
{
    if (FInSetup)
        return;
    FMesImport->GetOptions()->Records()->SetSearchBy(CBSearchField->currentIndex() == 0 ? kmirsb_SmpDate
                                                                                        : kmirsb_SmpName);
    Execute_BuildPreview();
}

// One handler for all three buttons. They share a parent, so Qt keeps them exclusive, and when
// neither of the first two is checked the choice is kmirup_Ignore.
void TMeth_Import_MeasurementData::Execute_UpdateTypeClick()
{
    if (FInSetup)
        return;
    FMesImport->GetOptions()->Records()->SetUpdateType(RBUpdateFull->isChecked()   ? kmirup_Replace
                                                       : RBUpdatePart->isChecked() ? kmirup_Extend
                                                                                   : kmirup_Ignore);
    Execute_BuildPreview();
}

void TMeth_Import_MeasurementData::Execute_RoundNumberClick()
{
    if (FInSetup)
        return;
    FMesImport->GetOptions()->Validation()->SetRoundNumbers(CBOptionsRoundNumber->isChecked());
    Execute_BuildPreview();
}

void TMeth_Import_MeasurementData::Execute_CutTextClick()
{
    if (FInSetup)
        return;
    FMesImport->GetOptions()->Validation()->SetCutTexts(CBOptionsCutText->isChecked());
    Execute_BuildPreview();
}

void TMeth_Import_MeasurementData::Execute_IgnorePlausiClick()
{
    if (FInSetup)
        return;
    FMesImport->GetOptions()->Validation()->SetIgnorePlausibility(CBOptionsIgnorePlausi->isChecked());
    Execute_BuildPreview();
}

void TMeth_Import_MeasurementData::Execute_AutoDateClick()
{
    if (FInSetup)
        return;
    FMesImport->GetOptions()->Validation()->SetEnterMissingDate(CBOptionsAutoDate->isChecked());
    Execute_BuildPreview();
}

// Also reached by setDate, so the setup test is essential here. Each accepted change of the field
// rebuilds the preview, even while the date option itself is unticked.
void TMeth_Import_MeasurementData::Execute_AutoDateChange()
{
    if (FInSetup)
        return;
    FMesImport->GetOptions()->Validation()->SetMissingDate(
        Meth_Import_MeasurementData_Execute_impl::DayOfDate(EdAutoDate->date()));
    Execute_BuildPreview();
}

void TMeth_Import_MeasurementData::Execute_AutoNameClick()
{
    if (FInSetup)
        return;
    FMesImport->GetOptions()->Validation()->SetEnterMissingSampleName(CBOptionsAutoName->isChecked());
    Execute_BuildPreview();
}

// Runs from the event filter when the read-only field receives the focus. The dialog edits a local
// copy, so cancelling changes neither the field nor the definition.
void TMeth_Import_MeasurementData::Execute_AutoNameEnter()
{
    if (FInSetup || !EDAutoName->isEnabled())
        return;
    QString text = EDAutoName->text();
    // The lower left corner of the field in screen coordinates, so the dialog opens directly
    // beneath it.
    const QPoint point = EDAutoName->mapToGlobal(QPoint(0, EDAutoName->height()));
    const bool changed = InputStringDialog(text, MessageText(8942) + u":"_s, false, point,
                                           Meth_Import_MeasurementData_Execute_impl::kMaxSampleName);
    // The focus leaves the field so that the next entry opens the dialog again.
    CBOptionsAutoName->setFocus();
    // Tested only after the focus has moved, so a cancelled dialog leaves the field in the same
    // condition as a confirmed one.
    if (!changed)
        return;
    EDAutoName->setText(text);
    FMesImport->GetOptions()->Validation()->SetMissingSampleName(text);
    Execute_BuildPreview();
}

void TMeth_Import_MeasurementData::Execute_CalcRecordChanges()
{
    if (FInSetup)
        return;
    FMesImport->GetOptions()->Validation()->SetRecordChangeProtocol(CBOptionsCalcRecordChanges->isChecked());
    Execute_BuildPreview();
}

// Stores the value without rebuilding the preview, unlike the other options: the switch concerns
// the protocol and not the rows in the grid.
void TMeth_Import_MeasurementData::Execute_DetailProtocolClick()
{
    if (FInSetup)
        return;
    FMesImport->GetOptions()->Validation()->SetDetailedProtocol(CBOptionsDetailProtocol->isChecked());
}

void TMeth_Import_MeasurementData::Execute_ShowLegendClick()
{
    using namespace Meth_Import_MeasurementData_Execute_impl;
    // The legend sits in the layout just below the preview grid.
    PNLegend->setVisible(CBShowLegend->isChecked());
    // The visibility above is applied in any case; the setting is written only for a change that
    // comes from the user, not while the form is being set up.
    if (FInSetup)
        return;
    WriteSystemRegistryBool(kRegSubKey, kRegSection, kRegShowLegend, CBShowLegend->isChecked());
}

// Changes column visibility in the existing grid, so no rows are recomputed and position and
// filter remain. It covers only the parameters of the data type and uses the same rule as
// Execute_CreatePreviewGrid; both have to change together.
void TMeth_Import_MeasurementData::Execute_ShowAllParamsClick()
{
    if (!FExecutePreview || !FMesImport->ImportTable())
        return;
    TKolvexCxTableView* view = FExecutePreview->KolvexRootLevelView();
    if (const TKClass_MeasurementDataType* dataType = Execute_DataType())
        for (const TKClass_FieldDef* parameter : dataType->Parameters())
            view->SetColumnVisible(parameter->Field_Name(),
                                   CBShowAllParams->isChecked() || Execute_IsLinkedField(parameter->Field_Name()));
}

// Filters the view alone; the import table, the counters and the import itself are not affected. A
// user who filters for new records therefore still imports the updates as well.
void TMeth_Import_MeasurementData::Execute_CBPreviewFilterChange()
{
    using namespace Meth_Import_MeasurementData_Execute_impl;
    if (!FExecutePreview)
        return;
    TKolvexCxTableView* view = FExecutePreview->KolvexRootLevelView();
    const int index = CBPreviewFilter->currentIndex();
    // Index 0 is the unfiltered entry and -1 means that nothing is selected. The upper bound keeps
    // the table access in range.
    if (index <= 0 || index >= int(std::size(kFilterEntries))) {
        view->ClearFilter();
        return;
    }
    const TFilterEntry& entry = kFilterEntries[index];
    // For index 4 this selects the rows whose MIMPRECWRISTATE equals 4, captioned with the text of
    // message 8925.
    view->SetFilter(QString::fromUtf16(entry.Column), kcfo_Equal, MessageText(entry.Msg), entry.Value);
}

void TMeth_Import_MeasurementData::Execute_ShowProtocolPage(bool Protocol)
{
    // Set before the enabling is updated, which reads this flag to disable the options while the
    // protocol is shown.
    FProtocolShown = Protocol;
    PNPreviewSide->setVisible(!Protocol);
    PNProtocolSide->setVisible(Protocol);
    Execute_UpdateEnabling();
}

// Checks, asks, imports and reports. It needs both the definition and the file preview. After a
// completed run the grid is not rebuilt here, because the protocol side takes its place.
void TMeth_Import_MeasurementData::Execute_ExecuteNowClick()
{
    using Meth_Import_MeasurementData_Execute_impl::TDisabledScope;
    const QString caption = MessageText(FMethodCaptionID);
    IKolvexInteraction& interaction = KolvexInteraction();
    // The counts come from the last preview build. With 0 new, 0 updated and 12 kept records there
    // is nothing to write, so the user is told so and is not asked.
    if (FMesImport->CountNew == 0 && FMesImport->CountUpdate == 0) {
        interaction.Inform(MessageText(8931), caption, mtInformation);
        return;
    }
    // No is the default button, and any answer other than Yes ends here, before the preview is
    // released.
    if (interaction.Ask(MessageText(8932) + u"\r\n\r\n"_s + MessageText(5839), caption, {mbYes, mbNo}, mbNo,
                        mtConfirmation) != mrYes)
        return;
    try {
        bool completed = false;
        {
            // The grid displays the table that the import works on, so it is released first, as in
            // Execute_BuildPreview. The block then ends before the messages, so the form is
            // enabled again when they appear.
            Execute_FreePreview();
            TDisabledScope busy(this);
            const TKClass_Table* source = FImportFilePreview->ImportHelper()->ImportData();
            completed = FMesImport->ExecuteImportData(source, FImportSamples ? FSampleTableStructure : nullptr);
        }
        QString result = MessageText(completed ? 8954 : 8955);
        // Filled for both outcomes, so a run that did not complete can be examined too.
        MemoProtocoll->setPlainText(FMesImport->ImportProtocol().join(u'\n'));
        Execute_ShowProtocolPage(true);
        TKolvexMethods* methods = KOMRunningMethods();
        // An editor that is open but did not start this form has no parameter list to be told
        // through, so the user gets an additional note in the message.
        if (!FMesEditParameters && methods && methods->FindMethodForm(CWT_MESEditor))
            result += u"\r\n\r\n"_s + GetResMessageFmt(8968, {MessageText(6200), MessageText(6210)});
        interaction.Inform(result, caption, mtInformation);
        ObjDataChanged();
        if (FCurrentKnoten && FCurrentKnoten->GetKOMNodeKind() == komnk_MesPoint)
            FCurrentKnoten->DBMesEditChange();
        // Leaves a mark in the editor's own list, which the editor can read after this form is
        // done. The list belongs to the editor and is absent when the form was started another
        // way.
        if (FMesEditParameters)
            FMesEditParameters->SetValue(u"EXECUTE"_s, u"1"_s);
    } catch (...) {
        // The write's error is the one reported; a preview that cannot be built again stays
        // empty.
        const std::exception_ptr error = std::current_exception();
        // Returns to the preview side and rebuilds the grid released before the import, so the
        // user can change options and try again.
        Execute_ShowProtocolPage(false);
        try {
            Execute_BuildPreview();
        } catch (...) {
        }
        // Passes the error on to Guarded, which wraps the button's slot and shows the error
        // dialog. It was captured before the rebuild because the rebuild may throw an exception of
        // its own.
        std::rethrow_exception(error);
    }
}

// Fills the definition's protocol by means of ProtocolPreview and shows it in a separate window.
// MemoProtocoll and the page shown stay as they are.
void TMeth_Import_MeasurementData::Execute_ProtocolClick()
{
    FMesImport->ProtocolPreview(FImportFilePreview->ImportHelper()->ImportData());
    TPTO_Protokoll protocol;
    for (const QString& line : FMesImport->ImportProtocol())
        protocol.Add(line);
    protocol.Show(MessageText(FMethodCaptionID), MessageText(6634), MessageText(2773), 800, 500, false);
}

void TMeth_Import_MeasurementData::Execute_SaveProtocolClick()
{
    QString fileName;
    // Cancelling the dialog ends here, and no file is written.
    if (!EFO_SaveFileDialog(MessageText(3736), fileName, u"ImportMeasurementData"_s, false))
        return;
    // The text of the edit control has no line break after its last line; the added one ends the
    // file with a complete line.
    SaveTextFileUTF8(fileName, MemoProtocoll->toPlainText() + u"\n"_s);
}
