/*
 * Lets the user open an import file, pick one of its tables and see the rows in a grid, with the
 * file state kept in one helper object. Choosing a file only fills the table list; choosing a
 * table reads it, applies the caller's layout and builds the grid. Each new reading first removes
 * the old grid, because the grid is initialised with the helper's data. Control events run
 * guarded, so their errors end in the error dialog, while calls from the owner pass errors on.
 * OnChange tells the owner when the file, table, header or layout has changed.
 */
#include "exchange/imports/frames/KolvexImportFilePreview.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "exchange/imports/KolvexImport.h"
#include "exchange/imports/frames/Dlg_KolvexImport_DataSourceOptions.h"
#include "measurements/data/TK_KMesImportDataSource.h"
#include "tables/TK_Table.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtCore/QLocale>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace KolvexImportFilePreview_impl {
namespace {

constexpr quint16 kMsgDataSource = 3141;
constexpr quint16 kMsgNotSelected = 2454;
constexpr quint16 kMsgFormatOptions = 8969;
constexpr quint16 kMsgHeader = 4159;
constexpr quint16 kMsgDateFormat = 4160;
constexpr quint16 kMsgSelectAll = 4156;
constexpr quint16 kMsgDeleteRecords = 4748;
constexpr quint16 kMsgOpenFile = 13601;
constexpr quint16 kMsgNoRecords = 4157;
constexpr quint16 kMsgNoRowsSelected = 4158;
constexpr quint16 kMsgImportGeneralData = 4143;
constexpr int kGlyphOpen = 46;
constexpr int kGlyphAll = 32;
constexpr int kGlyphDelete = 1;
// The tags are handed to KolvexSetup and read back with GetTag in ButtonClick, so they must stay
// distinct and match its switch.
constexpr int kTagOpen = 1;
constexpr int kTagAll = 2;
constexpr int kTagDelete = 3;

// Decides both whether PNTableOptions is visible and whether GetDateFormat gives a text, so the
// two agree. The header check box sits in the same panel and follows the same rule.
bool HasDateFormat(TKolvexImportFileType Type)
{
    return Type == kift_xls || Type == kift_xls2007 || Type == kift_txt;
}

// "DD/MM/YYYY" with the date separator of the user's locale.
QString InitialDateFormat()
{
    // The first character of the short date pattern that is not a letter counts as the separator.
    // A pattern "dd.MM.yy" gives "." and so "DD.MM.YYYY"; "yyyy-MM-dd" gives "DD-MM-YYYY". Only
    // the separator is taken over, the order stays day, month, year.
    const QString pattern = QLocale().dateFormat(QLocale::ShortFormat);
    QChar separator = u'/';
    for (const QChar c : pattern) {
        if (!c.isLetter()) {
            separator = c;
            break;
        }
    }
    QString format = u"DD/MM/YYYY"_s;
    format.replace(u'/', separator);
    return format;
}

// The parent owns the new widget, so none of the controls made here needs a delete of its own.
template <class T>
T* Named(QWidget* parent, const QString& name)
{
    auto* widget = new T(parent);
    widget->setObjectName(name);
    return widget;
}

} // namespace
} // namespace KolvexImportFilePreview_impl

// Builds all controls in code, as children of this panel. The table and option rows start hidden
// until UpdateControls shows them, and the grid buttons start disabled until BuildGrid has made a
// grid.
TKolvexImportFilePreview::TKolvexImportFilePreview(QWidget* AOwner)
    : TKolvexPanel(AOwner)
    , FImportHelper(std::make_unique<TKolvexImportFileHelper>())
{
    using namespace KolvexImportFilePreview_impl;
    setObjectName(u"KolvexImportFilePreview"_s);
    FDateFormat = InitialDateFormat();
    const TKNotifyEvent click = [this](QObject* sender) { ButtonClick(sender); };

    GBPreview = Named<QGroupBox>(this, u"GBPreview"_s);
    GBPreview->setTitle(MessageText(kMsgDataSource));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(GBPreview);
    auto* box = new QVBoxLayout(GBPreview);

    auto* fileRow = new QHBoxLayout;
    BTOpen = Named<TKolvexSpeedButton>(GBPreview, u"BTOpen"_s);
    BTOpen->KolvexSetup(0, 0, 0, kTagOpen, kMsgOpenFile, kGlyphOpen, click);
    BTOpen->setFixedSize(24, 24);
    LBFile = Named<QLabel>(GBPreview, u"LBFile"_s);
    LBFile->setText(MessageText(kMsgNotSelected));
    fileRow->addWidget(BTOpen);
    fileRow->addWidget(LBFile, 1);
    box->addLayout(fileRow);

    PNTable = Named<TKolvexPanel>(GBPreview, u"PNTable"_s);
    auto* tableRow = new QHBoxLayout(PNTable);
    tableRow->setContentsMargins(0, 0, 0, 0);
    LBCombo = Named<QLabel>(PNTable, u"LBCombo"_s);
    TableList = Named<QComboBox>(PNTable, u"TableList"_s);
    TableList->setEditable(false);
    LBCombo->setBuddy(TableList);
    BTFormatOptions = Named<QPushButton>(PNTable, u"BTFormatOptions"_s);
    BTFormatOptions->setText(MessageText(kMsgFormatOptions) + u"..."_s);
    // Stays hidden until SetAllowDelete(true), and disabled as long as there is no grid.
    BTFormatOptions->setVisible(false);
    BTFormatOptions->setEnabled(false);
    tableRow->addWidget(LBCombo);
    tableRow->addWidget(TableList, 1);
    tableRow->addWidget(BTFormatOptions);
    PNTable->setVisible(false);
    box->addWidget(PNTable);

    PNTableOptions = Named<TKolvexPanel>(GBPreview, u"PNTableOptions"_s);
    auto* optionsRow = new QHBoxLayout(PNTableOptions);
    optionsRow->setContentsMargins(0, 0, 0, 0);
    CBHeader = Named<QCheckBox>(PNTableOptions, u"CBHeader"_s);
    CBHeader->setText(MessageText(kMsgHeader));
    CBHeader->setChecked(true);
    LBDateFormat = Named<QLabel>(PNTableOptions, u"LBDateFormat"_s);
    LBDateFormat->setText(MessageText(kMsgDateFormat) + u':');
    EDDateFormat = Named<QLineEdit>(PNTableOptions, u"EDDateFormat"_s);
    EDDateFormat->setText(FDateFormat);
    LBDateFormat->setBuddy(EDDateFormat);
    optionsRow->addWidget(CBHeader);
    optionsRow->addStretch(1);
    optionsRow->addWidget(LBDateFormat);
    optionsRow->addWidget(EDDateFormat);
    PNTableOptions->setVisible(false);
    box->addWidget(PNTableOptions);

    PNGrid = Named<TKolvexPanel>(GBPreview, u"PNGrid"_s);
    auto* gridRow = new QHBoxLayout(PNGrid);
    gridRow->setContentsMargins(0, 0, 0, 0);
    auto* gridArea = new QVBoxLayout;
    LBInfo = Named<QLabel>(PNGrid, u"LBInfo"_s);
    LBInfo->setAlignment(Qt::AlignCenter);
    LBInfo->setWordWrap(true);
    LBInfo->setVisible(false);
    gridArea->addWidget(LBInfo, 1);
    gridRow->addLayout(gridArea, 1);
    PNGridButtons = Named<TKolvexPanel>(PNGrid, u"PNGridButtons"_s);
    auto* buttons = new QVBoxLayout(PNGridButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    BTAll = Named<TKolvexSpeedButton>(PNGridButtons, u"BTAll"_s);
    BTAll->KolvexSetup(0, 0, 0, kTagAll, kMsgSelectAll, kGlyphAll, click);
    BTAll->setFixedSize(24, 24);
    BTAll->setEnabled(false);
    BTDelete = Named<TKolvexSpeedButton>(PNGridButtons, u"BTDelete"_s);
    BTDelete->KolvexSetup(0, 0, 0, kTagDelete, kMsgDeleteRecords, kGlyphDelete, click);
    BTDelete->setFixedSize(24, 24);
    BTDelete->setEnabled(false);
    BTDelete->setVisible(false);
    buttons->addWidget(BTAll);
    buttons->addWidget(BTDelete);
    buttons->addStretch(1);
    gridRow->addWidget(PNGridButtons);
    box->addWidget(PNGrid, 1);

    // The signals activated and clicked come from user actions only. Setting the index or the
    // check mark from code reads nothing, which is why SetImportTable calls RefreshPreview itself.
    connect(TableList, &QComboBox::activated, this, [this](int) { Guarded([this] { TableListClick(); }); });
    connect(CBHeader, &QCheckBox::clicked, this, [this](bool) { Guarded([this] { HeaderClick(); }); });
    // Connected after the initial text was set. Typing only stores the format; the table is not
    // read again.
    connect(EDDateFormat, &QLineEdit::textChanged, this, [this](const QString& text) { FDateFormat = text; });
    connect(BTFormatOptions, &QPushButton::clicked, this, [this] { Guarded([this] { FormatOptionsClick(); }); });
    // Must come last, since it changes the margins of layouts that exist only now.
    SetLeftMargin(FLeftMargin);
}

TKolvexImportFilePreview::~TKolvexImportFilePreview()
{
    // The grid goes while the helper with its data and the buttons that FreeGrid disables still
    // exist; the members and child widgets are destroyed after this body.
    RemoveGrid();
}

template <class F>
void TKolvexImportFilePreview::Guarded(F&& Step)
{
    // Called from Qt signal handlers, through which an exception must not escape into the event
    // loop.
    try {
        Step();
    } catch (...) {
        HandleCurrentException(this);
    }
}

bool TKolvexImportFilePreview::FirstLineHeader() const
{
    return FImportHelper->FirstLineHeader();
}

void TKolvexImportFilePreview::SetFirstLineHeader(bool Value)
{
    // Sets the flag in the helper only; CBHeader keeps its check mark.
    FImportHelper->SetFirstLineHeaderFlag(Value);
}

QString TKolvexImportFilePreview::GetDateFormat() const
{
    return KolvexImportFilePreview_impl::HasDateFormat(FImportHelper->SelectedFileType()) ? FDateFormat : QString();
}

void TKolvexImportFilePreview::SetLeftMargin(int Value)
{
    // Replaces the left margin of the panel and of the group box inside it; the other three
    // margins keep their values.
    FLeftMargin = Value;
    if (QLayout* outer = layout())
        outer->setContentsMargins(Value, outer->contentsMargins().top(), outer->contentsMargins().right(),
                                  outer->contentsMargins().bottom());
    if (QLayout* inner = GBPreview->layout())
        inner->setContentsMargins(Value, inner->contentsMargins().top(), inner->contentsMargins().right(),
                                  inner->contentsMargins().bottom());
}

void TKolvexImportFilePreview::SetAllowDelete(bool Value)
{
    // Select all and delete take turns: with deleting allowed BTDelete and the format button show,
    // otherwise BTAll. The grid takes the flag over in BuildGrid, so set it before a table is
    // shown.
    FAllowDelete = Value;
    BTAll->setVisible(!Value);
    BTDelete->setVisible(Value);
    BTFormatOptions->setVisible(Value);
}

QString TKolvexImportFilePreview::ImportFile() const
{
    return FImportHelper->SelectedFile();
}

void TKolvexImportFilePreview::SetImportFile(const QString& Value)
{
    SelectFile(Value);
}

QString TKolvexImportFilePreview::ImportTable() const
{
    return FImportHelper->SelectedTable();
}

void TKolvexImportFilePreview::SetImportTable(const QString& Value)
{
    // The name must match exactly, including case. Without a match the list shows no choice and
    // the preview is not read again.
    const int index = TableList->findText(Value, Qt::MatchExactly | Qt::MatchCaseSensitive);
    TableList->setCurrentIndex(index);
    if (index >= 0)
        RefreshPreview();
}

void TKolvexImportFilePreview::ButtonClick(QObject* Sender)
{
    using namespace KolvexImportFilePreview_impl;
    Guarded([this, Sender] {
        switch (GetTag(Sender)) {
        case kTagOpen:
            OpenFile();
            break;
        case kTagAll:
            if (TableGrid)
                TableGrid->KolvexRootLevelView()->SelectAllRows();
            break;
        case kTagDelete:
            if (TableGrid && FAllowDelete)
                TableGrid->KolvexRootLevelView()->DeleteRecords();
            break;
        default:
            break;
        }
    });
}

void TKolvexImportFilePreview::OpenFile()
{
    // The present file goes into the dialog as its starting value, and a cancelled dialog leaves
    // the preview untouched.
    QString fileName = FImportHelper->SelectedFile();
    if (!EFO_OpenFileDialog(FImportHelper->FileFilter(), fileName, FKolvexRegKey))
        return;
    SelectFile(fileName);
}

void TKolvexImportFilePreview::SelectFile(const QString& FileName)
{
    // The old grid and table names must go before the helper turns to another file.
    ResetAll();
    try {
        FImportHelper->SetSelectedFile(FileName);
    } catch (...) {
        // The controls follow the file all the same; the error passes on.
        UpdateControls();
        throw;
    }
    TableList->addItems(FImportHelper->TableNames());
    // Filling an empty combo box makes Qt select the first entry. Taking that back leaves the
    // choice to the user, so no table looks chosen before one has been read.
    TableList->setCurrentIndex(-1);
    UpdateControls();
}

void TKolvexImportFilePreview::UpdateControls()
{
    using namespace KolvexImportFilePreview_impl;
    const QString file = FImportHelper->SelectedFile();
    LBFile->setText(file.isEmpty() ? MessageText(kMsgNotSelected) : file);
    PNTable->setVisible(true);
    LBCombo->setText(FImportHelper->TableListLabel());
    PNTableOptions->setVisible(HasDateFormat(FImportHelper->SelectedFileType()));
    GBPreview->update();
    // Called last, so the owner finds the labels and panels already up to date.
    if (OnChange)
        OnChange(this);
}

void TKolvexImportFilePreview::TableListClick()
{
    RefreshPreview();
}

void TKolvexImportFilePreview::RefreshPreview()
{
    RemoveGrid();
    try {
        // With no entry chosen the index is -1 and the helper gets an empty table name.
        FImportHelper->SetSelectedTable(TableList->currentIndex() >= 0 ? TableList->currentText() : QString());
        // The names are collected before ApplyLayout may transform the data.
        FillSourceFields();
        ApplyLayout();
        ShowData();
    } catch (...) {
        UpdateControls();
        throw;
    }
    UpdateControls();
}

void TKolvexImportFilePreview::HeaderClick()
{
    // Lets the owner preset the controls without a reading.
    if (FInSetup)
        return;
    RemoveGrid();
    // The file and its kind stay the same here, so telling the owner is enough and UpdateControls
    // is not needed. It runs after success and failure alike.
    const auto changed = [this] {
        if (OnChange)
            OnChange(this);
    };
    try {
        FImportHelper->SetFirstLineHeader(CBHeader->isChecked());
        FillSourceFields();
        ApplyLayout();
        ShowData();
    } catch (...) {
        changed();
        throw;
    }
    changed();
}

void TKolvexImportFilePreview::FormatOptionsClick()
{
    // Layout options make sense only for a table on display, so a grid is required, then data and
    // an options object from the owner.
    if (FInSetup || !TableGrid)
        return;
    TKClass_KMesImportDataSource* options = OnGetOptionsClass ? OnGetOptionsClass(this) : nullptr;
    if (!FImportHelper->GetHasImportData() || !options)
        return;
    if (!ShowDataSourceOptions(options, FImportHelper->OriginalStructure(), FImportHelper->SelectedFileType()))
        return;
    // The file is not read again: ApplyLayout starts from the original data that the helper keeps.
    RemoveGrid();
    ApplyLayout();
    ShowData();
    UpdateControls();
}

void TKolvexImportFilePreview::ApplyLayout()
{
    // Transformed data counts too, so that a layout that left no rows can still be undone and
    // replaced by another one.
    if (!FImportHelper->GetHasImportData() && !FImportHelper->HasTransformedData())
        return;
    TKClass_KMesImportDataSource* options = OnGetOptionsClass ? OnGetOptionsClass(this) : nullptr;
    if (!options)
        return;
    // Layouts must not pile up. After a change from LDM to Octoware, for example, the second
    // transformation has to work on the rows as read, not on the LDM result.
    FImportHelper->RestoreOriginalData();
    switch (options->GetImportFormat()) {
    case kmipfo_ldm:
        FImportHelper->TransformDataSourceLDM(*options->GetOptionsLDM());
        break;
    case kmipfo_octoware:
        FImportHelper->TransformDataSourceOctoware();
        break;
    // This format needs no transformation; the restored original data is what gets shown.
    case kmipfo_sdm:
        break;
    }
}

void TKolvexImportFilePreview::ShowData()
{
    using namespace KolvexImportFilePreview_impl;
    // Shows either the grid or the message, never both, provided the caller has removed the old
    // grid before.
    if (FImportHelper->GetHasImportData()) {
        LBInfo->setVisible(false);
        BuildGrid();
    } else {
        LBInfo->setText(MessageText(kMsgNoRecords));
        LBInfo->setVisible(true);
    }
}

void TKolvexImportFilePreview::BuildGrid()
{
    FreeGrid();
    TableGrid = TKolvexCxGrid::CreateKolvex(PNGrid);
    TableGrid->setObjectName(u"TableGrid"_s);
    // Relies on gridArea being the first item in the layout of PNGrid. An item inserted before it
    // would make this cast wrong.
    static_cast<QBoxLayout*>(PNGrid->layout()->itemAt(0)->layout())->addWidget(TableGrid, 1);
    TKolvexCxTableView* view = TableGrid->KolvexRootLevelView();
    // Cells stay read only; with deleting allowed the view's edit mode serves deleting only.
    TableGrid->FGGrid_OnCanEditCell = [](TKolvexCxTableView*, TKClass_Record*, qint32, bool& allow) { allow = false; };
    TableGrid->FGGrid_OnBeforeInsertRecord = [](TKolvexCxTableView*, TKClass_Record*, bool& allow) { allow = false; };
    TableGrid->FGGrid_OnAfterDeleteRecord = [this](TKolvexCxTableView* deleted) {
        // The handler is looked up at each deletion, so the owner may set it after the grid was
        // built.
        if (OnAfterDeleteRecords)
            OnAfterDeleteRecords(deleted);
    };
    view->SetHandleExtMesValComments(true);
    view->Initialize(FImportHelper->ImportData(), tuc_original, false);
    view->RefreshHeaderCaptions(false, false);
    view->Views_SetGroupByBoxVisible(false);
    view->SetMultiSelect(true);
    view->SetDataEditMode(FAllowDelete);
    view->SetDefaultColumnWidths();
    // Runs after multiple selection is switched on, as it selects all rows at once. By default the
    // user therefore starts with everything selected and takes rows out.
    if (FSelectAllRecords)
        view->SelectAllRows();
    TableGrid->show();
    BTAll->setEnabled(true);
    BTDelete->setEnabled(true);
    BTFormatOptions->setEnabled(true);
}

void TKolvexImportFilePreview::RemoveGrid()
{
    FreeGrid();
    if (LBoxSourceFields)
        LBoxSourceFields->clear();
}

void TKolvexImportFilePreview::FreeGrid()
{
    if (TableGrid) {
        // The views are released before the grid that holds them is deleted. The delete is
        // immediate, so nothing still shows the helper's data when the caller goes on to change
        // it.
        TableGrid->ReleaseViews();
        delete TableGrid;
        // A null TableGrid is the sign for "nothing shown" that the button, options and selection
        // code test.
        TableGrid = nullptr;
    }
    BTAll->setEnabled(false);
    BTDelete->setEnabled(false);
    BTFormatOptions->setEnabled(false);
}

void TKolvexImportFilePreview::FillSourceFields()
{
    // The list box belongs to the caller and is optional; the QPointer turns null when it is
    // destroyed.
    if (!LBoxSourceFields)
        return;
    TStringList names;
    FImportHelper->GetSourceFieldNames(names);
    LBoxSourceFields->clear();
    for (qsizetype i = 0; i < names.Count(); ++i)
        LBoxSourceFields->addItem(names.Strings(i));
}

void TKolvexImportFilePreview::ResetAll()
{
    // Clears the display only; the helper keeps its file and table until it is given new ones.
    RemoveGrid();
    TableList->clear();
    LBInfo->setVisible(false);
}

bool TKolvexImportFilePreview::EmptySelection()
{
    using namespace KolvexImportFilePreview_impl;
    if (!TableGrid)
        return true;
    // This call does two things: it marks the selected rows in the data and returns a value that
    // is 0 when none is selected. The case without a grid returns earlier and shows no message.
    if (TableGrid->KolvexRootLevelView()->SetSelectedRecordsFlag() == 0) {
        MsgBoxResOK(kMsgNoRowsSelected, kMsgImportGeneralData, mtInformation);
        return true;
    }
    return false;
}
