/*
 * Turns the hits of an object query into AGS text, as one file for the whole query or one per hit.
 * The form gathers the definition file, the version and the target; RunExport copies these choices
 * and Export walks the layouts listed in the definition's report. Each layout adds its lines to a
 * shared output list, except that GEOL layouts go through TKAGSGroupWriter, which collects layer
 * rows from freshly loaded objects. Legend codes gathered there are held in an abbreviation list
 * until an ABBR layout writes them, so the order of layouts in the report matters. For AGS 4 the
 * TRAN group comes first, taken from the one-record table the user edits in the grid.
 */
#include "exchange/commands/TMethExport_AGS.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/collections/KolvexRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/DateTimeText.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "exchange/commands/ObjectCommandForms.h"
#include "exchange/xml/TK_XML_ExportOptions.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicQVConfig.h"
#include "graphics/document/TK_LayoutList.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_KQQuery.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TMethExport_AGS_impl {
namespace {

constexpr qint32 kMethodImage = 42;
constexpr quint16 kMsgTitle = 5417;
constexpr quint16 kMsgHeader = 5418;
constexpr quint16 kMsgHelp = 5419;
constexpr quint16 kMsgConfig = 8406;
constexpr quint16 kMsgConfigFilter = 8407;
constexpr quint16 kMsgSeparate = 4736;
constexpr quint16 kMsgFileFilter = 5415;
constexpr quint16 kMsgNoHits = 1662;
constexpr quint16 kMsgNote = 3189;
constexpr quint16 kMsgLegendWarning = 1792;
constexpr quint16 kMsgNotInList = 3304;
constexpr quint16 kMsgFileNotCreated = 1709;

// Names both the report looked up inside the definition file and, with ".AED" added, the default
// definition file itself.
const QString kReportName = u"AGSExport"_s;
const QString kRegistryKey = u"ChildWindows\\AGSExport"_s;
const QString kRegistryValue = u"LastUsedConfig"_s;
const QString kRecentFolder = u"ExportAGSFiles"_s;
const QString kExtension = u".AGS"_s;

// The fields of the TRAN table in their order; the date is the second.
const QStringList kTranFields{u"TRAN_ISNO"_s, u"TRAN_DATE"_s, u"TRAN_PROD"_s, u"TRAN_STAT"_s, u"TRAN_DESC"_s,
                              u"TRAN_AGS"_s,  u"TRAN_RECV"_s, u"TRAN_DLIM"_s, u"TRAN_RCON"_s, u"TRAN_REM"_s};
// An index into kTranFields, used both when the table is built and when TranLines formats it;
// moving TRAN_DATE in the list means changing this too.
constexpr qint32 kTranDateField = 1;
// The columns the user does not edit.
const QStringList kTranHidden{u"TRAN_DATE"_s, u"TRAN_AGS"_s, u"TRAN_DLIM"_s, u"TRAN_RCON"_s};

// The header lines of the layer groups: [version 3.1, 4.0][GEOL, DETL], each line its fields.
using THeader = QList<QStringList>;
// Lines of one group must have equal field counts, blanks included: GEOL has 8 in the 3.1 block
// and 11 in the 4.0 block. The second line of each GEOL block also sets the width to which AGS 4
// data rows are filled up, so a new column has to be added to every line after the group line.
const THeader kLayerHeaders[2][2] = {
    {
        {{u"**GEOL"_s},
         {u"*HOLE_ID"_s, u"*GEOL_TOP"_s, u"*GEOL_BASE"_s, u"*GEOL_DESC"_s, u"*GEOL_LEG"_s, u"*GEOL_GEOL"_s,
          u"*GEOL_GEO2"_s, u"*GEOL_STAT"_s},
         {u"<UNITS>"_s, u"m"_s, u"m"_s, {}, {}, {}, {}, {}}},
        {{u"**DETL"_s},
         {u"*HOLE_ID"_s, u"*DETL_TOP"_s, u"*DETL_BASE"_s, u"*DETL_DESC"_s},
         {u"<UNITS>"_s, u"m"_s, u"m"_s, {}}},
    },
    {
        {{u"GROUP"_s, u"GEOL"_s},
         {u"HEADING"_s, u"LOCA_ID"_s, u"GEOL_TOP"_s, u"GEOL_BASE"_s, u"GEOL_DESC"_s, u"GEOL_LEG"_s, u"GEOL_GEOL"_s,
          u"GEOL_GEO2"_s, u"GEOL_STAT"_s, u"GEOL_BGS"_s, u"GEOL_FORM"_s},
         {u"UNIT"_s, {}, u"m"_s, u"m"_s, {}, {}, {}, {}, {}, {}, {}},
         {u"TYPE"_s, u"ID"_s, u"2DP"_s, u"2DP"_s, u"X"_s, u"PA"_s, u"PA"_s, u"PA"_s, u"X"_s, u"PA"_s, u"X"_s}},
        {{u"GROUP"_s, u"DETL"_s},
         {u"HEADING"_s, u"LOCA_ID"_s, u"DETL_TOP"_s, u"DETL_BASE"_s, u"DETL_DESC"_s},
         {u"UNIT"_s, {}, u"m"_s, u"m"_s, {}},
         {u"TYPE"_s, u"ID"_s, u"2DP"_s, u"2DP"_s, u"X"_s}},
    },
};

// The number of quoted fields of a line made by Line (a quote inside a field is doubled, so
// every field adds two quotes and the separators lie between closing and opening quotes).
qsizetype FieldCount(const QString& Line)
{
    // Toggles at each quote and counts the openings. For "a","b""c" the quotes around a give 1,
    // the one before b gives 2, the pair inside is skipped, and the last one closes, so the result
    // is 2. An empty field "" counts as one, since its first quote opens and its second closes.
    qsizetype count = 0;
    bool inside = false;
    for (qsizetype i = 0; i < Line.size(); ++i) {
        if (Line.at(i) != u'"')
            continue;
        // A doubled quote is recognised only while inside a field; outside, the same two
        // characters are an empty field and must be counted.
        if (inside && i + 1 < Line.size() && Line.at(i + 1) == u'"') {
            ++i;
            continue;
        }
        inside = !inside;
        if (inside)
            ++count;
    }
    return count;
}

QString Colon(quint16 Message)
{
    return GetResMessage(Message) + u':';
}

// Sets a flag of the action window for the lifetime of the guard.
class TQuietGuard {
public:
    // Remembers the flag found on entry, so that guards can be nested and an outer suppression
    // outlasts the inner guard.
    TQuietGuard()
        : FPrevious(KolvexInteraction().ActionSuppressed())
    {
        KolvexInteraction().SetActionSuppressed(true);
    }
    ~TQuietGuard() { KolvexInteraction().SetActionSuppressed(FPrevious); }
    TQuietGuard(const TQuietGuard&) = delete;
    TQuietGuard& operator=(const TQuietGuard&) = delete;

private:
    bool FPrevious;
};

// The kind of hit is kept, because measuring points and locations are added to the result by
// different calls.
void CopyHit(const TKClass_KQResultObject& Hit, TKClass_KQResult& Into)
{
    TKClass_KQResultObjects* objects = Into.GetObjects();
    if (Hit.IsMesPoint())
        objects->AddMesPointObject(Hit.ObjectIdent(), Hit.VisName());
    else
        objects->AddLocationObject(Hit.ObjectIdent(), Hit.VisName());
}

} // namespace
} // namespace TMethExport_AGS_impl

// ---------------------------------------------------------------------------------------------
// The group writer

TKAGSGroupWriter::TKAGSGroupWriter(bool AGS4)
    : FAGS4(AGS4)
{
    // Relies on FAGS4 being set already, as the header lines depend on the version.
    Start();
}

// With DoubleQuotes the fields a and b"c become "a","b""c"; without it a quote inside a value goes
// out unchanged. Empty fields still get their pair of quotes, so the number of columns stays
// visible, while an empty list gives an empty line.
QString TKAGSGroupWriter::Line(const QStringList& Fields, bool DoubleQuotes)
{
    QString line;
    for (qsizetype i = 0; i < Fields.size(); ++i) {
        if (i > 0)
            line += u',';
        line += u'"';
        if (DoubleQuotes && Fields.at(i).contains(u'"'))
            line += QString(Fields.at(i)).replace(u"\""_s, u"\"\""_s);
        else
            line += Fields.at(i);
        line += u'"';
    }
    return line;
}

// Builds four parallel lists, one entry per table field behind the keyword, so that the columns of
// HEADING, UNIT, TYPE and DATA stay aligned. A table without records still gives all five lines,
// with empty values in DATA.
QStringList TKAGSGroupWriter::TranLines(const TKClass_Table& Tran)
{
    using namespace TMethExport_AGS_impl;
    QStringList heading{u"HEADING"_s};
    QStringList units{u"UNIT"_s};
    QStringList types{u"TYPE"_s};
    QStringList data{u"DATA"_s};
    const TKClass_Record* record = Tran.GetRecordCount() > 0 ? Tran.GetRecord(0) : nullptr;
    const TKClass_FieldDefs* fields = Tran.GetFieldDefs();
    for (qint32 i = 0; fields && i < fields->Count(); ++i) {
        const bool date = i == kTranDateField;
        heading << fields->GetFieldDef(i)->Field_Name();
        units << (date ? u"yyyy-mm-dd"_s : QString());
        types << (date ? u"DT"_s : u"X"_s);
        QString value;
        if (record && date) {
            TDateTimeParts parts;
            const double stamp = record->GetValueDate(i);
            // A stamp of 0.0 counts as no date and leaves the field empty, as does one that cannot
            // be decoded. The 5th of March 2024 becomes 2024-03-05.
            if (stamp != 0.0 && TryDecodeDateTime(stamp, parts))
                value = QString::asprintf("%04d-%02d-%02d", parts.Year, parts.Month, parts.Day);
        } else if (record) {
            value = record->GetValue(i);
        }
        data << value;
    }
    // Quotes are doubled just in the DATA line, the one that carries text typed by the user.
    return {Line({u"GROUP"_s, u"TRAN"_s}), Line(heading), Line(units), Line(types), Line(data, true)};
}

QStringList TKAGSGroupWriter::LayerHeader(bool AGS4, bool Detl)
{
    QStringList lines;
    for (const QStringList& fields : TMethExport_AGS_impl::kLayerHeaders[AGS4 ? 1 : 0][Detl ? 1 : 0])
        lines << Line(fields);
    return lines;
}

QByteArray TKAGSGroupWriter::FileBytes(const TStringList& Lines)
{
    QString text;
    qsizetype size = 0;
    // Two more characters per line for CR LF: lines of 1 and 2 characters reserve 3 + 4 = 7. This
    // only spares reallocations and counts characters, not UTF-8 bytes.
    for (qsizetype i = 0; i < Lines.Count(); ++i)
        size += Lines[i].size() + 2;
    text.reserve(size);
    for (qsizetype i = 0; i < Lines.Count(); ++i) {
        text += Lines[i];
        text += u"\r\n"_s;
    }
    return text.toUtf8();
}

void TKAGSGroupWriter::SaveFile(const TStringList& Lines, const QString& FileName)
{
    QSaveFile file(FileName);
    const QByteArray bytes = FileBytes(Lines);
    // The order of the tests matters: commit runs only after a complete write. If any step fails,
    // QSaveFile drops its temporary file and an existing file of that name stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EKolvexError::CreateResFmt(TMethExport_AGS_impl::kMsgFileNotCreated, {FileName});
}

void TKAGSGroupWriter::Start()
{
    FGeol.Clear();
    FDetl.Clear();
    FGeol.AddStrings(LayerHeader(FAGS4, false));
    FDetl.AddStrings(LayerHeader(FAGS4, true));
    // Width of the heading line, its keyword included for AGS 4: 11 there and 8 for 3.1.
    // AppendObject measures data rows against it.
    FGeolFields = TMethExport_AGS_impl::kLayerHeaders[FAGS4 ? 1 : 0][0].at(1).size();
}

// The object writes its own rows into both lists. Legend errors do not stop this: rows already
// added stay, and the error text goes back to the caller.
QString TKAGSGroupWriter::AppendObject(TKClass_KolvexObject& Object, TStringList& AbbrList)
{
    using namespace TMethExport_AGS_impl;
    // Marks where this object's rows begin, so that header lines and rows of earlier objects are
    // not examined again.
    const qsizetype before = FGeol.Count();
    const QString error = Object.LAYERS_ToAGS(FGeol, FDetl, AbbrList, !FAGS4);
    if (FAGS4) {
        for (qsizetype i = before; i < FGeol.Count(); ++i) {
            // A row of 9 fields against a heading of 11 gives 2 and gets ,"","" appended. Rows
            // that are long enough give zero or less and stay unchanged.
            const qsizetype missing = FGeolFields - FieldCount(FGeol[i]);
            if (missing > 0)
                FGeol.SetStrings(i, FGeol[i] + QString(u",\"\""_s).repeated(missing));
        }
    }
    return error;
}

void TKAGSGroupWriter::AppendTo(TStringList& Output) const
{
    for (const TStringList* list : {&FGeol, &FDetl}) {
        if (list->Count() <= 3)
            continue;
        // TRAN or the groups of earlier layouts may already be in the list; in an empty list a
        // separator would put a blank line at the top of the file.
        if (Output.Count() > 0)
            Output.Add(QString());
        Output.AddStrings(*list);
    }
}

// ---------------------------------------------------------------------------------------------
// The form

TMethExport_AGS::TMethExport_AGS(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"AGSExport"_s);
    QLabel* icon = NewMethodIcon(*this);
    icon->setObjectName(u"MethodIcon"_s);
    LBHeader = NewBoldLabel(*this, "LBHeader");
    LBHelp = new QLabel(this);
    LBHelp->setWordWrap(true);

    auto* body = new QWidget(this);
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    LBConfig = new QLabel(body);
    Edit_AGSConfigFile = new QLineEdit(body);
    Edit_AGSConfigFile->setObjectName(u"Edit_AGSConfigFile"_s);
    Edit_AGSConfigFileBtn = new QToolButton(body);
    Edit_AGSConfigFileBtn->setObjectName(u"Edit_AGSConfigFileBtn"_s);
    Edit_AGSConfigFileBtn->setText(u"..."_s);
    CB_SeparateFiles = new QCheckBox(body);
    CB_SeparateFiles->setObjectName(u"CB_SeparateFiles"_s);
    rbt_AGS31 = new QRadioButton(u"3.1"_s, body);
    rbt_AGS31->setObjectName(u"rbt_AGS31"_s);
    rbt_AGS40 = new QRadioButton(u"4.0"_s, body);
    rbt_AGS40->setObjectName(u"rbt_AGS40"_s);
    // 3.1 is the starting choice, which is why the TRAN grid below starts hidden; the two settings
    // must agree.
    rbt_AGS31->setChecked(true);
    auto* versions = new QHBoxLayout;
    versions->addWidget(rbt_AGS31);
    versions->addWidget(rbt_AGS40);
    versions->addStretch(1);
    GridPanel = new QWidget(body);
    GridPanel->setObjectName(u"GridPanel"_s);
    auto* gridLayout = new QVBoxLayout(GridPanel);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    GGrid = TKolvexCxGrid::CreateKolvex(GridPanel);
    GGrid->setObjectName(u"GGrid"_s);
    gridLayout->addWidget(GGrid);
    grid->addWidget(LBConfig, 0, 0, 1, 2);
    grid->addWidget(Edit_AGSConfigFile, 1, 0);
    grid->addWidget(Edit_AGSConfigFileBtn, 1, 1);
    grid->addWidget(CB_SeparateFiles, 2, 0, 1, 2);
    grid->addLayout(versions, 3, 0, 1, 2);
    grid->addWidget(GridPanel, 4, 0, 1, 2);
    grid->setRowStretch(4, 1);
    GridPanel->setVisible(false);

    ButtonOK = NewFormButton(*this, "ButtonOK", true);
    ButtonCancel = NewFormButton(*this, "ButtonCancel");
    ButtonHelp = NewFormButton(*this, "ButtonHelp");
    ButtonHelp->setVisible(false);
    LayOutCommandForm(*this, icon, {LBHeader, LBHelp}, {body}, {ButtonOK, ButtonCancel}, ButtonHelp, 0);
    SetMethodIcon(*icon, TMethExport_AGS_impl::kMethodImage);
    resize(430, 300);

    // Inserting is refused; the grid has its own validity checks.
    GGrid->FGGrid_OnBeforeInsertRecord = [](TKolvexCxTableView*, TKClass_Record*, bool& Allow) { Allow = false; };
    GGrid->SetUseBuiltInPopupMenus(false);

    // Errors of the export, such as a missing report or a file that cannot be written, end here
    // and do not pass into Qt's event loop. The window then stays open, because the modal result
    // has not been set.
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        try {
            ButtonOKClick();
        } catch (...) {
            HandleCurrentException(this);
        }
    });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    connect(Edit_AGSConfigFileBtn, &QToolButton::clicked, this, [this] { Edit_AGSConfigFileBtnClick(); });
    connect(Edit_AGSConfigFile, &QLineEdit::textChanged, this, [this] { Edit_AGSConfigFileChange(); });
    // The clicked signal comes from user action and not from setChecked, so code that switches the
    // version itself has to call rbt_Click to bring the grid panel in line.
    for (QRadioButton* button : {rbt_AGS31, rbt_AGS40})
        connect(button, &QRadioButton::clicked, this, [this] { rbt_Click(); });
}

// The views work on FTRANTable, which is a member and is destroyed before the child widgets that
// the QWidget base deletes. Without releasing the views here the grid would outlive its table.
TMethExport_AGS::~TMethExport_AGS()
{
    if (GGrid)
        GGrid->ReleaseViews();
}

void TMethExport_AGS::SetControlResources()
{
    using namespace TMethExport_AGS_impl;
    setWindowTitle(GetResMessage(kMsgTitle));
    LBHeader->setText(GetResMessage(kMsgHeader));
    LBHelp->setText(GetResMessage(kMsgHelp));
    LBConfig->setText(Colon(kMsgConfig));
    Edit_AGSConfigFileBtn->setToolTip(GetResMessage(kMsgConfig));
    CB_SeparateFiles->setText(GetResMessage(kMsgSeparate));
    SetOKCancelHelpTexts(ButtonOK, ButtonCancel, ButtonHelp);
}

void TMethExport_AGS::CallHelp() {}

QString TMethExport_AGS::DefaultConfigFile()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    const QString folder = config && config->ConfigSystem() ? config->ConfigSystem()->ConfigFolder() : QString();
    // No separator is inserted, so the folder text must bring its own at the end. Without a
    // configuration the result is the bare file name, relative to the current directory.
    return folder + TMethExport_AGS_impl::kReportName + u".AED"_s;
}

// Prepares the remembered definition file and the TRAN table with its single record, then binds
// the grid to it. The table must have its fields before the record is filled, and its record
// before the view is initialised.
void TMethExport_AGS::CreateMethodObjects()
{
    using namespace TMethExport_AGS_impl;
    try {
        FLastUsedConfigFile = ReadRegistryString(kRegistryKey, QString(), kRegistryValue, DefaultConfigFile());
    } catch (const std::exception&) {
        // An unreadable registry entry must not keep the window from opening, so it is treated
        // like a missing one.
        FLastUsedConfigFile = DefaultConfigFile();
    }
    Edit_AGSConfigFile->setText(FLastUsedConfigFile);

    FTRANTable = TK_Kolvex::CreateRoot<TKClass_Table>();
    FTRANTable->GetTableStructure()->Description()->SetTab_Name(u"TRAN"_s);
    TKClass_FieldDefs* fields = FTRANTable->GetFieldDefs();
    for (qint32 i = 0; i < kTranFields.size(); ++i) {
        const bool date = i == kTranDateField;
        fields->AddField(kTranFields.at(i), date ? u"D"_s : u"C"_s, date ? 10 : 255, 0, quint16(i + 1), 0,
                         kTranFields.at(i));
    }
    // The one record that TranLines reads; the grid refuses to insert others. The indexes below
    // follow kTranFields: 5 is TRAN_AGS, 7 TRAN_DLIM and 8 TRAN_RCON. These and the date are
    // hidden from the user, so the values set here are the ones exported.
    TKClass_Record* record = FTRANTable->AppendRecord();
    record->SetValue(0, u"0"_s);
    record->SetValueDate(kTranDateField, DatePartOf(CurrentDateTimeValue()));
    record->SetValue(5, u"4.0"_s);
    record->SetValue(7, u"|"_s);
    record->SetValue(8, u"+"_s);

    TKolvexCxTableView* view = GGrid->KolvexRootLevelView();
    view->Initialize(FTRANTable.get(), tuc_original, true);
    view->Views_SetGroupByBoxVisible(false);
    view->SetUseFieldNamesForColumnNames(true);
    view->RefreshHeaderCaptions(true, false);
    for (const QString& name : kTranHidden)
        view->SetColumnVisible(name, false);
    if (QTableView* table = view->TableView()) {
        for (qint32 i = 0; i < kTranFields.size(); ++i) {
            const int column = view->ViewColumnOfField(i);
            if (column >= 0)
                table->setColumnWidth(column, 75);
        }
    }
    GGrid->BeginDataEdit();
    // Needed besides the textChanged handler, since setting an empty text in an empty edit sends
    // no signal.
    SetControlStatus();
}

void TMethExport_AGS::FreeMethodObjects()
{
    // Views go first, as they still point to the table that is freed next.
    if (GGrid)
        GGrid->ReleaseViews();
    FTRANTable.reset();
}

// FNode is set only for a node of the right kind and is a plain pointer, so the node must outlive
// the run.
bool TMethExport_AGS::LoadObjToMethod()
{
    auto* node = ObjectAs<TKOM_Elementar>(KOMClass());
    if (!node || !node->IsKOMNodeKind(komnk_ObjectQuery))
        return false;
    FNode = node;
    return true;
}

void TMethExport_AGS::SetControlStatus()
{
    // OK needs an existing file; a folder or an empty path disables it. Whether the file is a
    // usable definition shows only when Export loads it.
    if (ButtonOK)
        ButtonOK->setEnabled(QFileInfo(Edit_AGSConfigFile->text()).isFile());
}

void TMethExport_AGS::Edit_AGSConfigFileBtnClick()
{
    using namespace TMethExport_AGS_impl;
    QString fileName = Edit_AGSConfigFile->text();
    if (EFO_OpenFileDialog(GetResMessage(kMsgConfigFilter), fileName, kRecentFolder))
        Edit_AGSConfigFile->setText(fileName);
}

void TMethExport_AGS::Edit_AGSConfigFileChange()
{
    SetControlStatus();
}

void TMethExport_AGS::rbt_Click()
{
    const bool ags4 = rbt_AGS40->isChecked();
    // In a shown window a click on the version already selected changes nothing, so the size is
    // not adjusted twice. A switch to 4.0 turns 430 by 300 into 525 by 355, and the way back
    // subtracts the same amounts.
    if (GridPanel->isVisible() != ags4 || GridPanel->isHidden() == ags4) {
        GridPanel->setVisible(ags4);
        const int sign = ags4 ? 1 : -1;
        const QSize size(width() + sign * 95, height() + sign * 55);
        // A dialog of a fixed size keeps it fixed at the new size.
        if (minimumSize() == maximumSize())
            setFixedSize(size);
        else
            resize(size);
    }
    SetControlStatus();
}

void TMethExport_AGS::ButtonOKClick()
{
    using namespace TMethExport_AGS_impl;
    if (rbt_AGS40->isChecked()) {
        // Checked before posting, so that invalid TRAN values keep the window open with their
        // message. For 3.1 the grid plays no part and is not checked.
        if (GGrid->HasValidMessage(kcxv_ValidAllRecords)) {
            GGrid->ViewValidMessage(kcxv_ValidAllRecords);
            return;
        }
        GGrid->PostDataEdit();
    }
    FLastUsedConfigFile = Edit_AGSConfigFile->text();
    // Stored before a target is asked for, so the definition file is remembered even when the user
    // cancels the following dialog.
    WriteRegistryString(kRegistryKey, QString(), kRegistryValue, FLastUsedConfigFile);
    QString target;
    if (CB_SeparateFiles->isChecked()) {
        if (!EFO_SelectFolderRecent(Colon(kMsgTitle), target, kRecentFolder, true) || target.isEmpty())
            return;
    } else if (!EFO_SaveFileDialog(GetResMessage(kMsgFileFilter), target, kRecentFolder, false) || target.isEmpty()) {
        return;
    }
    // Returns normally also after a cancel or without hits, and the window then closes with mrOk;
    // an exception skips the closing.
    RunExport(target);
    SetModalResult(mrOk);
}

void TMethExport_AGS::RunExport(const QString& Target)
{
    using namespace TMethExport_AGS_impl;
    // The choices are copied once, so every later step of the run works with the same version and
    // file mode.
    FAGS4 = rbt_AGS40->isChecked();
    FSeparate = CB_SeparateFiles->isChecked();
    TKActionScope action(GetResMessage(kMsgTitle), 100, kdaOpt_AllowCancel);
    if (FNode)
        FNode->TreeViewUI_ExpandNode(false);
    // Lets pending repaints through before the long work but holds back user input, so a second
    // click on OK cannot start another run inside this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    IKolvexObjectQuery* query = FNode ? FNode->ExecutedObjectQueryNeeded() : nullptr;
    if (!query || query->ObjectCount() == 0) {
        // The action is ended before each message box, here and after the export.
        action.Stop();
        MsgBoxResOK(kMsgNoHits, kMsgNote, mtInformation);
        return;
    }
    QString warning;
    if (query->IsExecuted() && !KolvexInteraction().ActionCancelled())
        warning = Export(Target);
    action.Stop();
    if (!warning.isEmpty())
        MsgBoxOK(warning, GetResMessage(kMsgTitle), mtWarning);
}

// Names are compared in upper case, because BH1 and bh1 would be the same file on a file system
// that ignores case. Position is the place in the hit list, not a count of repeats: if hits 1 and
// 3 share a name, the second file is built with 3.
QString TMethExport_AGS::SeparateFileName(const QString& Folder, const QString& VisName, qint32 Position)
{
    using namespace TMethExport_AGS_impl;
    // The first file of a name keeps it; a later hit of the same name gets its position.
    QString fileName = XML_ExportObjectFileName(Folder, VisName, 0, kExtension);
    if (FWrittenNames.contains(fileName.toUpper()))
        fileName = XML_ExportObjectFileName(Folder, VisName, Position, kExtension);
    FWrittenNames.insert(fileName.toUpper());
    return fileName;
}

QString TMethExport_AGS::Export(const QString& Target)
{
    using namespace TMethExport_AGS_impl;
    IKolvexInteraction& interaction = KolvexInteraction();
    IKolvexObjectQuery* query = FNode->ExecutedObjectQueryNeeded();
    TKClass_KQResult* result = query ? query->GetQueryResult() : nullptr;
    if (!result)
        return QString();

    TKOwned<TKClass_LayoutList> list = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
    // Loading and the search for the report come before any output, so a wrong definition file
    // ends the run without a file being written.
    list->LoadKolvexClassFromFile(Edit_AGSConfigFile->text(), true);
    TKClass_LayoutReport* report = list->Reports() ? list->Reports()->GetReportByName(kReportName) : nullptr;
    if (!report)
        throw EKolvexError::CreateResFmt(kMsgNotInList, {kReportName});
    TKClass_IDList* ids = report->LayoutIDs();

    // Holds one hit at a time, for layouts that work on a single object. It gets the projects of
    // the full result, since its hits are copied from there.
    TKOwned<TKClass_KQResult> one = TK_Kolvex::CreateRoot<TKClass_KQResult>();
    if (result->GetProjects() && one->GetProjects())
        one->GetProjects()->AssignClass(result->GetProjects());

    TKClass_KQResultObjects* hits = result->GetObjects();
    const qint32 hitCount = hits ? qint32(hits->Count()) : 0;
    // Five hits give five rounds with separate files and one round otherwise; no hits give no
    // round and no file.
    const qint32 rounds = FSeparate ? hitCount : qMin(1, hitCount);
    if (FSeparate) {
        interaction.SetPosition(0);
        interaction.SetMax(hitCount + 1);
    }
    FWrittenNames.clear();
    QString warning;
    for (qint32 round = 0; round < rounds; ++round) {
        const TKClass_KQResultObject* hit = hits->Object(round);
        if (!hit)
            continue;
        one->GetObjects()->FreeAll();
        TMethExport_AGS_impl::CopyHit(*hit, *one);
        // With a joint file "all" is the full result while "one" holds just the first hit; with
        // separate files both are the current hit.
        TKClass_KQResult& all = FSeparate ? *one : *result;
        if (FSeparate)
            interaction.SetActionTxtInc(hit->VisName());
        TStringList output;
        TStringList abbr;
        // Sorted and without duplicates, so a code used by many layers or objects is listed once.
        // The list is new for each file, which keeps codes of one object out of the next object's
        // file.
        abbr.SetSorted(true);
        abbr.SetDuplicates(TStringList::dupIgnore);
        const qint32 idCount = ids ? qint32(ids->Count()) : 0;
        if (!FSeparate) {
            interaction.SetPosition(0);
            interaction.SetMax(idCount + 1);
        }
        if (FAGS4 && FTRANTable)
            output.AddStrings(TKAGSGroupWriter::TranLines(*FTRANTable));
        for (qint32 i = 0; i < idCount; ++i) {
            TKClass_Graphic* layout = list->GetLayoutByLListID(qint32(ids->GetID(i)), false);
            // An ID in the report without a layout in the list is passed over and the remaining
            // layouts still export.
            if (!layout)
                continue;
            if (!FSeparate)
                interaction.SetActionTxtInc(Colon(kMsgTitle) + u' ' + layout->UserClassName());
            ExportLayout(*layout, all, *one, output, abbr, warning);
            if (interaction.ActionCancelled())
                break;
        }
        const QString fileName = FSeparate ? SeparateFileName(Target, hit->VisName(), round + 1) : Target;
        // Also reached after a cancel: the lines gathered up to then are saved, and the check
        // below prevents further files.
        TKAGSGroupWriter::SaveFile(output, fileName);
        if (interaction.ActionCancelled())
            break;
    }
    return warning;
}

void TMethExport_AGS::ExportLayout(TKClass_Graphic& Layout, TKClass_KQResult& AllObjects, TKClass_KQResult& OneObject,
                                   TStringList& Output, TStringList& AbbrList, QString& Warning)
{
    // Declared before the unbinding helper and therefore destroyed after it, so the layout is
    // released while the action window is still suppressed.
    const TMethExport_AGS_impl::TQuietGuard quiet;
    const TKClass_GraphicQVConfig* config = Layout.GetQVConfig();
    const QString locations = config ? config->GetCommentParam(u"LOCATIONS"_s) : QString();
    const QString kind = config ? config->GetCommentParam(u"AGSEXPORT"_s).trimmed().toUpper() : QString();
    struct TUnbind {
        TKClass_Graphic& Layout;
        // A destructor, so that the layout loses its object on every way out, also when ExportAGS
        // throws.
        ~TUnbind() { Layout.SetObjectToFirstFrame(nullptr); }
    } unbind{Layout};
    // The layout's AGSEXPORT parameter decides, with or without the leading stars and in any case
    // of letters. A layout without configuration has an empty kind and takes the first branch with
    // the single object.
    if (kind != u"**GEOL"_s && kind != u"GEOL"_s) {
        // LOCATIONS must be exactly 1 for the layout to see all hits. In a joint file any other
        // value means that it is filled from the first hit alone.
        Layout.SetQueryResultToLayout(locations == u"1"_s ? &AllObjects : &OneObject);
        Layout.ExportAGS(Output, FAGS4);
        // Adds the codes collected so far directly below the layout's own lines. GEOL layouts fill
        // the list, so an ABBR layout must stand after them in the report or their codes are
        // absent.
        if (kind == u"**ABBR"_s || kind == u"ABBR"_s)
            Output.AddStrings(AbbrList);
    } else {
        AppendLayerGroups(AllObjects, Output, AbbrList, Warning);
    }
}

// Runs through all objects before writing anything, so that GEOL and DETL each appear once with
// the rows of every object under one header.
void TMethExport_AGS::AppendLayerGroups(TKClass_KQResult& Objects, TStringList& Output, TStringList& AbbrList,
                                        QString& Warning)
{
    using namespace TMethExport_AGS_impl;
    IKolvexObjectQuery* query = FNode ? FNode->ExecutedObjectQueryNeeded() : nullptr;
    // Loading objects needs the concrete query class; for another kind of query the pointer is
    // null and the loop does not run.
    auto* loader = dynamic_cast<TKClass_KQQuery*>(query);
    TKAGSGroupWriter writer(FAGS4);
    TKClass_KQResultObjects* hits = Objects.GetObjects();
    TLTO_TabSet skip;
    skip.set(11);
    for (qsizetype i = 0; loader && hits && i < hits->Count(); ++i) {
        if (KolvexInteraction().ActionCancelled())
            break;
        const TKClass_KQResultObject* hit = hits->Object(i);
        if (!hit)
            continue;
        // Created anew and freed in each pass, so just one loaded object is in memory however many
        // hits there are. A hit that fails to load is left out without a message.
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        if (!loader->QLoadKolvexObject(*hit, *object, TLTO_TabSet(), skip))
            continue;
        const QString error = writer.AppendObject(*object, AbbrList);
        // Keeps the first legend error of the whole run, since Warning is handed through all
        // layouts and files; later ones are dropped and the user gets one message at the end.
        if (Warning.isEmpty() && !error.isEmpty())
            Warning = GetResMessage(kMsgLegendWarning) + u"\n\n"_s + error;
    }
    writer.AppendTo(Output);
}
