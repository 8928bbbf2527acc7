/*
 * Exchanges measuring-point data with semicolon-separated text files through a dialog of three
 * tabs, each with two groups made of a file choice and a run button. The chosen path lives in the
 * group's label, and SetControls derives from it whether the run button is enabled.
 * LoadObjToMethod has to set the query node and its database before a run can reach any points.
 * Exports and imports then walk the query's objects with VisitObjects; exports turn each object
 * into a line with VorexLine, imports match file lines to points by short name. The list of point
 * links is built once and shared by later field-value imports.
 */
#include "exchange/measuredvalues/frames/Meth_DbConnect_Vorex.h"

#include "exchange/measuredvalues/frames/MeasuredValuesFormParts.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/TextFiles.h"
#include "core/util/UserLocale.h"
#include "db/project/PJ_Services.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_KQResult.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/data/TK_KMesImport.h"
#include "measurements/data/TK_KMesImportDataSource.h"
#include "measurements/data/TK_KMesImportMesPointLink.h"
#include "measurements/data/TK_KMesImportOptions.h"
#include "measurements/data/TK_KMesImportParameterLink.h"
#include "measurements/data/TK_MesImport.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_KQQuery.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexProtokoll.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;

namespace Meth_DbConnect_Vorex_impl {
namespace {

constexpr quint16 kMsgCaption = 7753;
constexpr quint16 kMsgHint = 7754;
constexpr quint16 kMsgHeading = 7755;
constexpr quint16 kMsgExportGenerals = 7756;
constexpr quint16 kMsgImportFieldValues = 7757;
constexpr quint16 kMsgPageExport = 6265;
constexpr quint16 kMsgPageImport = 6510;
constexpr quint16 kMsgPageMstData = 7899;
constexpr quint16 kMsgChoice = 2453;
constexpr quint16 kMsgNotSelected = 2454;
constexpr quint16 kMsgClose = 1659;
constexpr quint16 kMsgHelpButton = 2684;
constexpr quint16 kMsgExportButton = 2438;
// The same message as the import tab's caption, so tab and run button show one text.
constexpr quint16 kMsgImportButton = 6510;
constexpr quint16 kMsgMakeQuery = 2370;
constexpr quint16 kMsgCannotOpen = 1632;
constexpr quint16 kMsgProtocol = 7342;
constexpr quint16 kMsgUpdated = 7843;
constexpr quint16 kMsgNotUpdated = 7844;
constexpr quint16 kMsgNoImportData = 8931;
constexpr quint16 kMsgNoGroundwaterType = 17900;
constexpr quint16 kMsgPointsExported = 17901;
constexpr quint16 kMsgPointsWithoutTransponderExported = 17902;
constexpr quint16 kMsgNoDataType = 17903;
constexpr quint16 kMsgGroupWithoutTransponder = 17904;
constexpr quint16 kMsgGroupNewTransponder = 17905;
constexpr quint16 kMsgGroupMstLong = 17906;
constexpr quint16 kMsgGroupMstShort = 17907;
constexpr quint16 kMsgFilterExportGenerals = 17908;
constexpr quint16 kMsgFilterExportWithoutTransponder = 17909;
constexpr quint16 kMsgFilterImportFieldValues = 17910;
constexpr quint16 kMsgFilterImportTransponder = 17911;
constexpr qint32 kHelpTopic = 5299;
constexpr qint32 kMethodImage = 106;
constexpr int kMethodIconSize = 48;
// The transponder import finds the filter table by this type number, while the line export finds
// it by its descriptor.
constexpr quint16 kFilterTableType = 8;

// Handed to every open and save dialog of this form, so the six file choices share one key.
const QString kRegKey = u"VorexConnect"_s;
// This code and the two below pick the data type in the database and also form the end of the
// command file's name, as in "ImportWAS.xml". A further type therefore needs both a data type and
// a file.
const QString kFieldValuesType = u"WAS"_s;
const QString kMstLongType = u"WST"_s;
const QString kMstShortType = u"MSZ"_s;
const QString kLinkField = u"SMPNAME"_s;
const QString kShortName = u"SHORTNAME"_s;
const QString kINVID = u"INVID"_s;
const QString kMKZ = u"MKZ"_s;

// The tables a point's values come from.
enum TVorexTable : quint8 { vt_General, vt_Filter, vt_Casing, vt_Drilling, vt_Installation };
// Which record of its table a value is read from.
enum TVorexRecord : quint8 { vr_First, vr_FilterCasing, vr_Last };

// Table is used directly as an index into the table array of ReadPointValues, so the order of
// TVorexTable and of that array must stay the same. Values are stored by Name alone, so a name may
// occur only once in kReadFields.
struct TVorexField {
    const char16_t* Name;
    TVorexTable Table;
    TVorexRecord Record;
};

// Every value read from a point. The casing of the filter is the casing record with the
// filter's INVID.
constexpr TVorexField kReadFields[] = {
    {u"SHORTNAME", vt_General, vr_First},     {u"LONGNAME", vt_General, vr_First},
    {u"ZCOORDB", vt_General, vr_First},       {u"ORT", vt_General, vr_First},
    {u"BRGORT", vt_General, vr_First},        {u"MKZ", vt_Filter, vr_First},
    {u"INVMBEG", vt_Filter, vr_First},        {u"INVZBEG", vt_Filter, vr_First},
    {u"INVZEND", vt_Filter, vr_First},        {u"INVID", vt_Filter, vr_First},
    {u"ELWIDE", vt_Casing, vr_FilterCasing},  {u"ELMAT", vt_Casing, vr_FilterCasing},
    {u"ELEND", vt_Casing, vr_Last},           {u"BLWIDE", vt_Drilling, vr_First},
    {u"ELTYP", vt_Installation, vr_First},
};

// The fields of the general-data line in their order; the numbers among them take the user's
// decimal separator.
constexpr const char16_t* kGeneralLine[] = {u"SHORTNAME", u"MKZ",     u"LONGNAME", u"ORT",     u"ZCOORDB",
                                             u"INVMBEG",   u"ELMAT",   u"ELEND",    u"INVZBEG", u"INVZEND",
                                             u"BLWIDE",    u"ELWIDE",  u"ELTYP"};
// Compared by name with the fields of the general line. ELEND, BLWIDE and ELWIDE are not listed
// and go out as they are stored.
constexpr const char16_t* kLocalNumbers[] = {u"ZCOORDB", u"INVMBEG", u"INVZBEG", u"INVZEND"};

// The object's table of the descriptor when it holds a record.
const TKClass_Table* TableWithRecords(const TKClass_KolvexObject& Object, const QString& Descriptor)
{
    // A table without records counts as missing, so callers may read record 0 of whatever they get
    // back.
    const TKClass_Table* table = Object.TABLES_FindTable(Descriptor);
    return table && table->GetRecordCount() > 0 ? table : nullptr;
}

// The general data: SSGKRZT1, else SSGSTDT1.
const TKClass_Table* GeneralTable(const TKClass_KolvexObject& Object)
{
    // The second table is also used when the first exists but is empty.
    if (const TKClass_Table* table = TableWithRecords(Object, u"SSGKRZT1"_s))
        return table;
    return TableWithRecords(Object, u"SSGSTDT1"_s);
}

// The value of the field in the record of the table; empty when any of them is missing.
QString FieldValue(const TKClass_Table* Table, qsizetype Record, const QString& Field)
{
    // Callers pass -1 for "no such record", which ends here as an empty text just like a missing
    // table.
    if (!Table || Record < 0 || Record >= Table->GetRecordCount())
        return QString();
    const qint32 index = Table->GetFieldDefs()->FindFieldIndex(Field);
    return index >= 0 ? Table->GetRecord(Record)->GetValue(index) : QString();
}

// The flags keep a missing table apart from a table whose fields are empty; the values alone are
// empty in both cases.
struct TPointValues {
    bool HasGeneral = false;
    bool HasFilter = false;
    bool HasCasing = false;
    QHash<QString, QString> Values;

    // A name that was not read gives an empty text, not an error.
    QString Value(const char16_t* Name) const { return Values.value(QString::fromUtf16(Name)); }
};

// Collects the fields of kReadFields in two passes: first the casing record that belongs to the
// filter is found, then each field is read from the record its entry asks for. Nothing is rejected
// here; VorexLine decides from the flags whether the point can be used.
TPointValues ReadPointValues(const TKClass_KolvexObject& Object)
{
    TPointValues point;
    // The order must follow TVorexTable, whose values index this array.
    const TKClass_Table* tables[] = {GeneralTable(Object), TableWithRecords(Object, u"ASBFILTR"_s),
                                     TableWithRecords(Object, u"ASBROHRE"_s), TableWithRecords(Object, u"ASBBOHRL"_s),
                                     TableWithRecords(Object, u"ASBSEINB"_s)};
    point.HasGeneral = tables[vt_General] != nullptr;
    point.HasFilter = tables[vt_Filter] != nullptr;
    point.HasCasing = tables[vt_Casing] != nullptr;
    const QString filterINVID = FieldValue(tables[vt_Filter], 0, kINVID);
    // Stays -1 when no casing shares the filter's INVID; ELWIDE and ELMAT are then empty, while
    // ELEND still comes from the last casing.
    qsizetype filterCasing = -1;
    if (const TKClass_Table* casing = tables[vt_Casing]) {
        // The first match ends the search. With casings of INVID 4, 7, 7 and a filter of INVID 7,
        // ELWIDE and ELMAT come from record 1 and ELEND from record 2.
        for (qsizetype r = 0; r < casing->GetRecordCount() && filterCasing < 0; ++r) {
            if (FieldValue(casing, r, kINVID) == filterINVID)
                filterCasing = r;
        }
    }
    for (const TVorexField& field : kReadFields) {
        const TKClass_Table* table = tables[field.Table];
        qsizetype record = 0;
        if (field.Record == vr_FilterCasing)
            record = filterCasing;
        else if (field.Record == vr_Last)
            record = table ? table->GetRecordCount() - 1 : -1;
        const QString name = QString::fromUtf16(field.Name);
        point.Values.insert(name, FieldValue(table, record, name));
    }
    return point;
}

// The text with its first "." replaced by the user's decimal separator.
QString WithLocalSeparator(QString Text)
{
    // Where the user's separator is a comma, "12.50" becomes "12,50". A text without a point, also
    // an empty one, comes back unchanged.
    const qsizetype dot = Text.indexOf(u'.');
    if (dot >= 0)
        Text[dot] = UserLocaleDecimalSeparator();
    return Text;
}

QString ConfigFolder()
{
    // Without a configuration the folder is empty, and a file name appended to it becomes a
    // relative path.
    const TKClass_KolvexConfig* config = ProgramConfig();
    return config && config->ConfigSystem() ? config->ConfigSystem()->ConfigFolder() : QString();
}

// The in-memory dictionary of the measuring points that the linking registered is unloaded
// on every way out.
class TMesPointDictionaryGuard {
public:
    // Holds only a reference, so the guard must be declared after the import object; locals are
    // destroyed in reverse order, and the destructor still needs the import's point link.
    explicit TMesPointDictionaryGuard(const TKClass_KMesImport& Import)
        : FImport(Import)
    {
    }
    ~TMesPointDictionaryGuard()
    {
        // The registration is fetched when the guard ends and may be gone by then, hence the
        // check.
        if (TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration())
            registration->UnLoadDictionary(FImport.GetMesPointLink()->MesPointDictionary());
    }
    // A copy would unload the same dictionary a second time.
    TMesPointDictionaryGuard(const TMesPointDictionaryGuard&) = delete;
    TMesPointDictionaryGuard& operator=(const TMesPointDictionaryGuard&) = delete;

private:
    const TKClass_KMesImport& FImport;
};

// The lines of a text file; none for an empty file.
TStringList FileLines(const QString& FileName)
{
    TStringList lines;
    lines.SetText(LoadTextFile(FileName));
    return lines;
}

// A group box: "Choice:", the selection label, the choose button and the run button.
QGroupBox* BuildGroup(QWidget* Page, const QString& Name, QLabel*& Selected, const QString& SelectedName,
                      QPushButton*& Choose, const QString& ChooseName, QPushButton*& Run, const QString& RunName)
{
    // The pointers come back through the reference parameters, straight into the form's members.
    // Captions are left out here, except for the "..." of the choose button, because
    // SetControlResources supplies the texts.
    auto* group = new QGroupBox(Page);
    group->setObjectName(Name);
    auto* choice = new QLabel(group);
    // No member keeps this label; SetControlResources finds it again by the group's name plus
    // "_Choice", so both places must use the same suffix.
    choice->setObjectName(Name + u"_Choice"_s);
    Selected = new QLabel(group);
    Selected->setObjectName(SelectedName);
    Selected->setMinimumWidth(260);
    Choose = MethodFormButton(group, ChooseName, false, u"..."_s);
    Run = MethodFormButton(group, RunName);
    auto* layout = new QGridLayout(group);
    layout->addWidget(choice, 0, 0);
    layout->addWidget(Selected, 0, 1);
    layout->addWidget(Choose, 0, 2);
    layout->addWidget(Run, 1, 2);
    layout->setColumnStretch(1, 1);
    return group;
}

} // namespace
} // namespace Meth_DbConnect_Vorex_impl

TConnectVorexDlg::TConnectVorexDlg(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    using namespace Meth_DbConnect_Vorex_impl;
    // Builds the widgets without language-dependent texts, connects them last and leaves captions
    // to SetControlResources. The labels start empty, which that method reads as "nothing chosen
    // yet".
    setObjectName(u"ConnectVorexDlg"_s);
    const TKMethodFormHead head = BuildMethodFormHead(this, kMethodIconSize);
    MethodIcon = head.Icon;
    LBTitle = head.Title;
    LBHelp = head.Help;

    CpB_VorexConnect = new QWidget(this);
    CpB_VorexConnect->setObjectName(u"CpB_VorexConnect"_s);
    PgC_VorexConnect = new QTabWidget(CpB_VorexConnect);
    PgC_VorexConnect->setObjectName(u"PgC_VorexConnect"_s);
    auto* pages = new QVBoxLayout(CpB_VorexConnect);
    pages->setContentsMargins(0, 0, 0, 0);
    pages->addWidget(PgC_VorexConnect);

    // Lays the two groups of a page one above the other and adds the page as a tab. The tab widget
    // becomes the parent of the page, which was created without one.
    const auto page = [this](QWidget*& Page, const QString& Name, QGroupBox* First, QGroupBox* Second) {
        auto* layout = new QVBoxLayout(Page);
        layout->addWidget(First);
        layout->addWidget(Second);
        layout->addStretch(1);
        Page->setObjectName(Name);
        // The tabs get their captions later by index 0, 1 and 2, so the order of the calls to this
        // lambda fixes which caption goes to which page.
        PgC_VorexConnect->addTab(Page, QString());
    };
    TbS_ExportGenerals = new QWidget;
    GBx_ExportGenerals = BuildGroup(TbS_ExportGenerals, u"GBx_ExportGenerals"_s, Lab_Selected_Export,
                                    u"Lab_Selected_Export"_s, Btn_SelectExport, u"Btn_SelectExport"_s,
                                    Btn_ExportGenerals, u"Btn_ExportGenerals"_s);
    GroupBox3 = BuildGroup(TbS_ExportGenerals, u"GroupBox3"_s, Lab_SelectedExportWithoutTransponder,
                           u"Lab_SelectedExportWithoutTransponder"_s, Btn_SelectExportWithoutTransponder,
                           u"Btn_SelectExportWithoutTransponder"_s, Btn_ExportNoTransponder,
                           u"Btn_ExportNoTransponder"_s);
    page(TbS_ExportGenerals, u"TbS_ExportGenerals"_s, GBx_ExportGenerals, GroupBox3);
    TbS_ImportFieldValues = new QWidget;
    GBx_ImportFieldValues = BuildGroup(TbS_ImportFieldValues, u"GBx_ImportFieldValues"_s, Lab_Selected_Import,
                                       u"Lab_Selected_Import"_s, Btn_SelectImport, u"Btn_SelectImport"_s,
                                       Btn_ImportFieldValues, u"Btn_ImportFieldValues"_s);
    GroupBox2 = BuildGroup(TbS_ImportFieldValues, u"GroupBox2"_s, Lab_Selected_ImportNewTransponder,
                           u"Lab_Selected_ImportNewTransponder"_s, Btn_SelectImportNewTransponder,
                           u"Btn_SelectImportNewTransponder"_s, Btn_ImportNewTransponder,
                           u"Btn_ImportNewTransponder"_s);
    page(TbS_ImportFieldValues, u"TbS_ImportFieldValues"_s, GBx_ImportFieldValues, GroupBox2);
    TbS_ImportMstData = new QWidget;
    GBx_MstLong = BuildGroup(TbS_ImportMstData, u"GBx_MstLong"_s, Lab_Selected_MstLong, u"Lab_Selected_MstLong"_s,
                             Btn_SelectImportMstLong, u"Btn_SelectImportMstLong"_s, Btn_Import_MstLong,
                             u"Btn_Import_MstLong"_s);
    GBx_MstShort = BuildGroup(TbS_ImportMstData, u"GBx_MstShort"_s, Lab_Selected_MstShort,
                              u"Lab_Selected_MstShort"_s, Btn_SelectImportMstShort, u"Btn_SelectImportMstShort"_s,
                              Btn_Import_MstShort, u"Btn_Import_MstShort"_s);
    page(TbS_ImportMstData, u"TbS_ImportMstData"_s, GBx_MstLong, GBx_MstShort);
    PgC_VorexConnect->setCurrentIndex(0);

    ButtonHelp = MethodFormButton(this, u"ButtonHelp"_s);
    // Close is the form's default button, so Enter does not start an export or import by way of
    // the default.
    ButtonClose = MethodFormButton(this, u"ButtonClose"_s, true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonHelp);
    buttons->addStretch(1);
    buttons->addWidget(ButtonClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head.Layout);
    layout->addWidget(CpB_VorexConnect, 1);
    layout->addLayout(buttons);
    resize(520, 380);

    // Wraps each handler so that an exception from file or database work is reported at the form
    // and does not travel through Qt's event loop.
    const auto guarded = [this](auto handler) { return GuardedFormHandler(this, handler); };
    connect(Btn_SelectExport, &QPushButton::clicked, this, guarded(&TConnectVorexDlg::Btn_SelectExportClick));
    connect(Btn_SelectExportWithoutTransponder, &QPushButton::clicked, this,
            guarded(&TConnectVorexDlg::Btn_SelectExportWithoutTransponderClick));
    connect(Btn_SelectImport, &QPushButton::clicked, this, guarded(&TConnectVorexDlg::Btn_SelectImportClick));
    connect(Btn_SelectImportNewTransponder, &QPushButton::clicked, this,
            guarded(&TConnectVorexDlg::Btn_SelectImportNewTransponderClick));
    connect(Btn_SelectImportMstLong, &QPushButton::clicked, this,
            guarded(&TConnectVorexDlg::Btn_SelectImportMstLongClick));
    connect(Btn_SelectImportMstShort, &QPushButton::clicked, this,
            guarded(&TConnectVorexDlg::Btn_SelectImportMstShortClick));
    connect(Btn_ExportGenerals, &QPushButton::clicked, this, guarded(&TConnectVorexDlg::Btn_ExportGeneralsClick));
    connect(Btn_ExportNoTransponder, &QPushButton::clicked, this,
            guarded(&TConnectVorexDlg::Btn_ExportNoTransponderClick));
    connect(Btn_ImportFieldValues, &QPushButton::clicked, this,
            guarded(&TConnectVorexDlg::Btn_ImportFieldValuesClick));
    connect(Btn_ImportNewTransponder, &QPushButton::clicked, this,
            guarded(&TConnectVorexDlg::Btn_ImportNewTransponderClick));
    connect(Btn_Import_MstLong, &QPushButton::clicked, this, guarded(&TConnectVorexDlg::Btn_Import_MstLongClick));
    connect(Btn_Import_MstShort, &QPushButton::clicked, this, guarded(&TConnectVorexDlg::Btn_Import_MstShortClick));
    connect(ButtonHelp, &QPushButton::clicked, this, guarded(&TConnectVorexDlg::ButtonHelpClick));
    connect(ButtonClose, &QPushButton::clicked, this, [this] { SetModalResult(mrClose); });
    // Connected only after the pages are built: QTabWidget emits currentChanged as soon as the
    // first tab is added, and SetControls would then use run buttons that do not exist yet.
    connect(PgC_VorexConnect, &QTabWidget::currentChanged, this, [this] { SetControls(); });
}

TConnectVorexDlg::~TConnectVorexDlg() = default;

void TConnectVorexDlg::SetControlResources()
{
    using namespace Meth_DbConnect_Vorex_impl;
    setWindowTitle(MessageText(kMsgCaption));
    LBTitle->setText(MessageText(kMsgHeading));
    LBHelp->setText(MessageText(kMsgHint));
    PgC_VorexConnect->setTabText(0, MessageText(kMsgPageExport));
    PgC_VorexConnect->setTabText(1, MessageText(kMsgPageImport));
    PgC_VorexConnect->setTabText(2, MessageText(kMsgPageMstData));
    // One row for each group, so the loop below treats all six alike. A new group needs a row here
    // and a pair in SetControls.
    const struct {
        QGroupBox* Group;
        QString Caption;
        QLabel* Selected;
        QPushButton* Choose;
        QPushButton* Run;
        quint16 RunCaption;
    } groups[] = {
        {GBx_ExportGenerals, MessageText(kMsgExportGenerals), Lab_Selected_Export, Btn_SelectExport,
         Btn_ExportGenerals, kMsgExportButton},
        {GroupBox3, MessageText(kMsgGroupWithoutTransponder), Lab_SelectedExportWithoutTransponder,
         Btn_SelectExportWithoutTransponder, Btn_ExportNoTransponder, kMsgExportButton},
        {GBx_ImportFieldValues, MessageText(kMsgImportFieldValues), Lab_Selected_Import, Btn_SelectImport,
         Btn_ImportFieldValues, kMsgImportButton},
        {GroupBox2, MessageText(kMsgGroupNewTransponder), Lab_Selected_ImportNewTransponder,
         Btn_SelectImportNewTransponder, Btn_ImportNewTransponder, kMsgImportButton},
        {GBx_MstLong, MessageText(kMsgGroupMstLong), Lab_Selected_MstLong, Btn_SelectImportMstLong, Btn_Import_MstLong,
         kMsgImportButton},
        {GBx_MstShort, MessageText(kMsgGroupMstShort), Lab_Selected_MstShort, Btn_SelectImportMstShort,
         Btn_Import_MstShort, kMsgImportButton},
    };
    for (const auto& group : groups) {
        group.Group->setTitle(group.Caption);
        if (auto* choice = group.Group->findChild<QLabel*>(group.Group->objectName() + u"_Choice"_s))
            choice->setText(MessageText(kMsgChoice) + u':');
        // Only an empty label gets the placeholder, so a path that was already chosen survives
        // another call.
        if (group.Selected->text().isEmpty())
            group.Selected->setText(NotSelectedText());
        group.Choose->setToolTip(MessageText(kMsgChoice));
        group.Run->setText(MessageText(group.RunCaption));
        // Both run captions repeat across groups, so the tooltip shows the group's title to tell
        // the buttons apart.
        group.Run->setToolTip(group.Caption);
    }
    ButtonClose->setText(MessageText(kMsgClose));
    ButtonHelp->setText(MessageText(kMsgHelpButton));
    // The text is a copy, so removing the mnemonic mark changes the tooltip alone: "&Help" on the
    // button reads "Help" in the tip.
    for (QPushButton* button : {ButtonClose, ButtonHelp})
        button->setToolTip(button->text().remove(u'&'));
    if (const TKolvexImageList* images = GlobalImageList(kil_MethodImagesMasked))
        MethodIcon->setPixmap(images->Pixmap(kMethodImage));
    // The labels may just have received the placeholder, so the run buttons are set anew.
    SetControls();
}

void TConnectVorexDlg::CallHelp()
{
    ShowHelpTopic(Meth_DbConnect_Vorex_impl::kHelpTopic);
}

void TConnectVorexDlg::ButtonHelpClick()
{
    CallHelp();
}

void TConnectVorexDlg::CreateMethodObjects()
{
    // The protocol must exist before a transponder import, which writes to it without a check.
    // Clearing the link list makes the next field-value import collect the links afresh.
    m_Protokoll = std::make_unique<TPTO_Protokoll>();
    m_InvidList.Clear();
    SetControls();
}

void TConnectVorexDlg::FreeMethodObjects()
{
    // The protocol is owned here and destroyed; data type, database and node are plain pointers
    // into objects held elsewhere and are only let go.
    m_Protokoll.reset();
    m_InvidList.Clear();
    m_DatTyp = nullptr;
    m_DstDBObj = nullptr;
    FNode = nullptr;
}

TKClass_MeasurementDataType* TConnectVorexDlg::FindDataType(const QString& Code) const
{
    // Gives null when no database is set or the code is unknown to it. A type that is found has
    // its structures checked against the database before a caller gets to use it.
    if (!m_DstDBObj)
        return nullptr;
    TKClass_MeasurementDataType* type = m_DstDBObj->DatabaseINV().DATATYPE_ROOT_FindDataType(Code);
    if (type)
        m_DstDBObj->MEASUREMENTS_CheckDataTypeStructures(*type);
    return type;
}

bool TConnectVorexDlg::LoadObjToMethod()
{
    using namespace Meth_DbConnect_Vorex_impl;
    // Accepts the form's object only if it is an object-query node whose query has been executed
    // and holds at least one object. On false the node member is not touched.
    auto* node = ObjectAs<TKOM_Elementar>(KOMClass());
    if (!node || !node->IsKOMNodeKind(komnk_ObjectQuery))
        return false;
    IKolvexObjectQuery* query = node->ExecutedObjectQueryNeeded();
    if (!query || !query->IsExecuted() || query->ObjectCount() == 0)
        return false;
    // The database has to be set before FindDataType, which searches it. If the type is missing,
    // it is reset, so that no database remains without a usable node.
    m_DstDBObj = node->GetDatabase();
    m_DatTyp = FindDataType(kFieldValuesType);
    if (!m_DatTyp) {
        KolvexInteraction().Inform(MessageText(kMsgNoGroundwaterType), MessageText(kMsgCaption), mtInformation);
        m_DstDBObj = nullptr;
        return false;
    }
    // Set last, when every check has passed, because the walks over the query start from this
    // node.
    FNode = node;
    SetControls();
    return true;
}

QString TConnectVorexDlg::NotSelectedText() const
{
    // The angle brackets keep the placeholder apart from real choices, since Windows allows
    // neither of them in a file name.
    return u'<' + MessageText(Meth_DbConnect_Vorex_impl::kMsgNotSelected) + u'>';
}

QString TConnectVorexDlg::SelectedFile(const QLabel* Label) const
{
    // The label is the only store of the choice. A null label, an empty text and the placeholder
    // all mean that no file is chosen, and the result is empty.
    const QString text = Label ? Label->text() : QString();
    return text == NotSelectedText() ? QString() : text;
}

void TConnectVorexDlg::SetControls()
{
    // Ties each label to the run button that uses its file. The pairing must match the click
    // handlers, or a button would be enabled for another group's file.
    const std::pair<const QLabel*, QPushButton*> pairs[] = {
        {Lab_Selected_Export, Btn_ExportGenerals},
        {Lab_SelectedExportWithoutTransponder, Btn_ExportNoTransponder},
        {Lab_Selected_Import, Btn_ImportFieldValues},
        {Lab_Selected_ImportNewTransponder, Btn_ImportNewTransponder},
        {Lab_Selected_MstLong, Btn_Import_MstLong},
        {Lab_Selected_MstShort, Btn_Import_MstShort},
    };
    for (const auto& [label, button] : pairs)
        button->setEnabled(!SelectedFile(label).isEmpty());
}

void TConnectVorexDlg::ChooseSaveFile(QLabel* Label, const QString& Filter)
{
    // The dialog starts from the present choice, and the label changes only when it is confirmed,
    // so a cancel keeps the earlier file.
    QString fileName = SelectedFile(Label);
    if (EFO_SaveFileDialog(Filter, fileName, Meth_DbConnect_Vorex_impl::kRegKey, false))
        Label->setText(fileName);
    SetControls();
}

void TConnectVorexDlg::ChooseOpenFile(QLabel* Label, const QString& Filter)
{
    // Works as ChooseSaveFile does, but with the open dialog, for the files that are read.
    QString fileName = SelectedFile(Label);
    if (EFO_OpenFileDialog(Filter, fileName, Meth_DbConnect_Vorex_impl::kRegKey))
        Label->setText(fileName);
    SetControls();
}

void TConnectVorexDlg::Btn_SelectExportClick()
{
    ChooseSaveFile(Lab_Selected_Export, MessageText(Meth_DbConnect_Vorex_impl::kMsgFilterExportGenerals));
}

void TConnectVorexDlg::Btn_SelectExportWithoutTransponderClick()
{
    ChooseSaveFile(Lab_SelectedExportWithoutTransponder,
                   MessageText(Meth_DbConnect_Vorex_impl::kMsgFilterExportWithoutTransponder));
}

void TConnectVorexDlg::Btn_SelectImportClick()
{
    ChooseOpenFile(Lab_Selected_Import, MessageText(Meth_DbConnect_Vorex_impl::kMsgFilterImportFieldValues));
}

void TConnectVorexDlg::Btn_SelectImportNewTransponderClick()
{
    ChooseOpenFile(Lab_Selected_ImportNewTransponder,
                   MessageText(Meth_DbConnect_Vorex_impl::kMsgFilterImportTransponder));
}

void TConnectVorexDlg::Btn_SelectImportMstLongClick()
{
    // Both groups of the third tab use the file filter of the field values, because their files go
    // through the same import.
    ChooseOpenFile(Lab_Selected_MstLong, MessageText(Meth_DbConnect_Vorex_impl::kMsgFilterImportFieldValues));
}

void TConnectVorexDlg::Btn_SelectImportMstShortClick()
{
    ChooseOpenFile(Lab_Selected_MstShort, MessageText(Meth_DbConnect_Vorex_impl::kMsgFilterImportFieldValues));
}

void TConnectVorexDlg::Btn_ExportGeneralsClick()
{
    ExportGenerals(SelectedFile(Lab_Selected_Export));
}

void TConnectVorexDlg::Btn_ExportNoTransponderClick()
{
    ExportNoTransponder(SelectedFile(Lab_SelectedExportWithoutTransponder));
}

void TConnectVorexDlg::Btn_ImportFieldValuesClick()
{
    // The three field-value buttons differ only in the file and the data type code they pass; the
    // code alone decides which command file is loaded.
    ImportFieldValues(SelectedFile(Lab_Selected_Import), Meth_DbConnect_Vorex_impl::kFieldValuesType);
}

void TConnectVorexDlg::Btn_ImportNewTransponderClick()
{
    ImportNewTransponder(SelectedFile(Lab_Selected_ImportNewTransponder));
}

void TConnectVorexDlg::Btn_Import_MstLongClick()
{
    ImportFieldValues(SelectedFile(Lab_Selected_MstLong), Meth_DbConnect_Vorex_impl::kMstLongType);
}

void TConnectVorexDlg::Btn_Import_MstShortClick()
{
    ImportFieldValues(SelectedFile(Lab_Selected_MstShort), Meth_DbConnect_Vorex_impl::kMstShortType);
}

// ---------------------------------------------------------------------------------------------
// Lines

QString TConnectVorexDlg::VorexLine(const TKClass_KolvexObject& Object, TVorexLineMode Mode)
{
    using namespace Meth_DbConnect_Vorex_impl;
    // Turns one point into a line, or into an empty text when the point does not qualify; callers
    // drop empty results. Every mode needs general data and a filter, and the general mode needs a
    // casing as well.
    const TPointValues point = ReadPointValues(Object);
    if (!point.HasGeneral || !point.HasFilter)
        return QString();
    switch (Mode) {
    case kvlm_General: {
        if (!point.HasCasing)
            return QString();
        QStringList fields;
        for (const char16_t* name : kGeneralLine) {
            // A missing value is still added as an empty field, so the line always has 13 fields
            // and the later ones keep their places.
            const QString value = point.Value(name);
            // Compares the characters and not the pointers, because equal literals in two arrays
            // need not share an address.
            const bool local = std::any_of(std::begin(kLocalNumbers), std::end(kLocalNumbers),
                                           [name](const char16_t* number) { return QStringView(number) == name; });
            fields.append(local ? WithLocalSeparator(value) : value);
        }
        return fields.join(u';');
    }
    case kvlm_Link:
        // A point "P1" whose filter has INVID 17 gives "P1=17", the form in which
        // ImportFieldValues passes on its links.
        return point.Value(u"SHORTNAME") + u'=' + point.Value(u"INVID");
    case kvlm_WithoutTransponder:
        // A filled MKZ means that the point already has its number, so it is left out of this
        // list.
        if (!point.Value(u"MKZ").isEmpty())
            return QString();
        return point.Value(u"SHORTNAME") + u';' + point.Value(u"LONGNAME") + u';' + point.Value(u"BRGORT");
    }
    return QString();
}

QString TConnectVorexDlg::RewriteImportLine(const QString& Line)
{
    // Turns a semicolon line with decimal commas into a comma-separated one with decimal points
    // and drops everything before the first digit. "A;4711;12,5" becomes "A,4711,12.5" and then
    // "4711,12.5".
    QString text = Line;
    // This replacement must come first; after the next one the new field separators would be
    // turned into points as well.
    text.replace(u',', u'.');
    text.replace(u';', u',');
    qsizetype start = 0;
    // In a line without a digit the search runs to the end, and the result is empty.
    while (start < text.size() && !text.at(start).isDigit())
        ++start;
    return text.mid(start);
}

// ---------------------------------------------------------------------------------------------
// Walking the query

namespace Meth_DbConnect_Vorex_impl {
namespace {

// Visits the query's objects in order under the action window, each loaded with its tables;
// a cancel ends the walk after the current object. Count counts every visited object.
void VisitObjects(TKOM_Elementar* Node, qint32& Count,
                  const std::function<void(TKClass_KolvexObject&, TKClass_DatabaseProject*)>& Visit)
{
    // Zeroed before the checks, so a walk that cannot start leaves 0 and not the count of an
    // earlier run.
    Count = 0;
    IKolvexInteraction& interaction = KolvexInteraction();
    TKActionScope action(kMsgCaption, 100, kdaOpt_AllowCancel);
    interaction.SetActionTxt(MessageText(kMsgMakeQuery));
    // The walk needs the concrete query class for its result objects; another kind of query, like
    // a missing node, gives null and ends it without a visit.
    auto* query = dynamic_cast<TKClass_KQQuery*>(Node ? Node->ExecutedObjectQueryNeeded() : nullptr);
    if (!query || !query->IsExecuted())
        return;
    const TKClass_KQResult* result = query->GetQueryResult();
    const TKClass_KQResultObjects* hits = result ? result->GetObjects() : nullptr;
    if (!hits)
        return;
    // The number of objects is known only now and replaces the 100 the action was opened with; for
    // 5 hits the maximum is 6.
    interaction.SetMax(qint32(hits->Count()) + 1);
    // A cancel is looked at between objects, so a visit that has begun, including its save, is
    // finished.
    for (qsizetype i = 0; i < hits->Count() && !interaction.ActionCancelled(); ++i) {
        const TKClass_KQResultObject* hit = hits->Object(i);
        if (!hit)
            continue;
        interaction.SetActionTxtInc(hit->VisName());
        // Counted before loading, so an object that cannot be loaded is counted although Visit
        // does not see it.
        ++Count;
        // A fresh object for each hit, released at the end of the pass; Visit must not keep a
        // reference to it.
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        TKClass_DatabaseProject* project = query->QLoadKolvexObject(*hit, *object, TLTO_TabSet(), TLTO_TabSet());
        if (project)
            Visit(*object, project);
    }
    action.Stop();
}

} // namespace
} // namespace Meth_DbConnect_Vorex_impl

void TConnectVorexDlg::WalkQuery(TVorexLineMode Mode, TStringList& Lines)
{
    // Appends to Lines without clearing it, so callers hand in an empty list. The order of the
    // lines is that of the query's objects.
    Meth_DbConnect_Vorex_impl::VisitObjects(FNode, m_Count, [&](TKClass_KolvexObject& Object, TKClass_DatabaseProject*) {
        const QString line = VorexLine(Object, Mode);
        if (!line.isEmpty())
            Lines.Add(line);
    });
}

// ---------------------------------------------------------------------------------------------
// Exports

void TConnectVorexDlg::ExportGenerals(const QString& FileName)
{
    using namespace Meth_DbConnect_Vorex_impl;
    // An empty name means that no file is chosen; leaving here avoids a walk over the whole query
    // for nothing.
    if (FileName.isEmpty())
        return;
    TStringList lines;
    WalkQuery(kvlm_General, lines);
    // Written in one go after the walk, so an exception while reading the points leaves an
    // existing file as it was.
    SaveTextFile(FileName, lines.Text());
    KolvexInteraction().Inform(GetResMessageFmt(kMsgPointsExported, {QString::number(m_Count)}),
                               MessageText(kMsgCaption), mtInformation);
}

void TConnectVorexDlg::ExportNoTransponder(const QString& FileName)
{
    using namespace Meth_DbConnect_Vorex_impl;
    if (FileName.isEmpty())
        return;
    TStringList lines;
    // Differs from ExportGenerals in the mode alone, which keeps points with an empty MKZ and
    // writes three fields for each.
    WalkQuery(kvlm_WithoutTransponder, lines);
    SaveTextFile(FileName, lines.Text());
    KolvexInteraction().Inform(GetResMessageFmt(kMsgPointsWithoutTransponderExported, {QString::number(m_Count)}),
                               MessageText(kMsgCaption), mtInformation);
}

// ---------------------------------------------------------------------------------------------
// Field measurements

void TConnectVorexDlg::ImportFieldValues(const QString& FileName, const QString& DataType)
{
    using namespace Meth_DbConnect_Vorex_impl;
    // Runs in numbered steps: find the data type, find its command file, read the lines, set up
    // the import, link the points, rewrite the lines, import, show the protocol. The steps up to
    // the reading leave early, before an import object exists.
    if (FileName.isEmpty())
        return;
    // 1.
    m_DatTyp = FindDataType(DataType);
    // The member has been overwritten by now, so after an unknown code it is null; the next run
    // looks its own type up again.
    if (!m_DatTyp) {
        KolvexInteraction().Inform(GetResMessageFmt(kMsgNoDataType, {DataType}), MessageText(kMsgCaption), mtError);
        return;
    }
    // 2.
    m_CommandFile = EFO_FindPathNoCase(ConfigFolder() + u"Vorex_FeldMessung_Import"_s + DataType + u".xml"_s);
    // For the type "WAS" the file name ends in "ImportWAS.xml" and is looked for in the
    // configuration folder. A directory of that name fails the check too.
    if (!QFileInfo(m_CommandFile).isFile()) {
        KolvexInteraction().Inform(GetResMessageFmt(kMsgCannotOpen, {QString(u"'"_s + m_CommandFile + u"'"_s)}),
                                   MessageText(kMsgCaption), mtError);
        return;
    }
    // 3.
    TStringList lines = FileLines(FileName);
    // An empty file ends the import without a message and without a protocol.
    if (lines.Count() == 0)
        return;
    // 4.
    TKOwned<TKClass_KMesImport> import = TK_Kolvex::CreateRoot<TKClass_KMesImport>();
    // Declared after the import so that it is destroyed before it; it covers the early exits by
    // exception from here on.
    const TMesPointDictionaryGuard dictionary(*import);
    TKOwned<TKClass_MesImport> definition = TK_Kolvex::CreateRoot<TKClass_MesImport>();
    // The definition goes on being needed after its settings are assigned to the import, because
    // step 6 takes the header line from it.
    definition->LoadFromClassXMLFile(m_CommandFile);
    import->AssignDefinitions(*definition);
    // Set after the definitions are assigned, so these values hold whatever the command file
    // brought along: records are added and updated, searched by kmirsb_SmpDate and updated by
    // kmirup_Extend.
    TKClass_KMesImportOptionsRecords* records = import->GetOptions()->Records();
    records->SetAddRecords(true);
    records->SetUpdateRecords(true);
    records->SetSearchBy(kmirsb_SmpDate);
    records->SetUpdateType(kmirup_Extend);
    TKClass_KMesImportParameterLink* parameterLink = import->GetParameterLink();
    // The type found in step 1 replaces the one in the command file's parameter link, and the
    // link's fields are then set up from it.
    parameterLink->SetDataType(m_DatTyp->Code());
    parameterLink->SetupDataTypeFields(m_DatTyp, false);
    // 5.
    if (m_InvidList.Count() == 0) {
        // Walking the query loads every point, so the links are collected only while the list is
        // empty. Later imports reuse them until CreateMethodObjects or FreeMethodObjects clears
        // the list.
        qint32 count = 0;
        Meth_DbConnect_Vorex_impl::VisitObjects(FNode, count, [this](TKClass_KolvexObject& Object, TKClass_DatabaseProject*) {
            // The link mode skips points without general data or without a filter, so file lines
            // for those get no link from this list.
            const QString line = VorexLine(Object, kvlm_Link);
            if (!line.isEmpty())
                m_InvidList.Add(line);
        });
        m_Count = count;
    }
    TKClass_KMesImportMesPointLink* pointLink = import->GetMesPointLink();
    // ImportLinks must run first, as its result is the link field being set; the added links are
    // then prepared for SMPNAME.
    pointLink->SetLinkField(pointLink->ImportLinks(m_InvidList.ToQStringList(), false));
    pointLink->PrepareAddedLinks(kLinkField);
    // 6.
    TStringList importLines;
    // The header comes from the definition and must stand before the data. The file's own first
    // line is treated as data like the others.
    importLines.Add(definition->GetMesImportOptions()->HeaderLine());
    for (qsizetype i = 0; i < lines.Count(); ++i)
        importLines.Add(RewriteImportLine(lines[i]));
    // 7.
    TKOwned<TKClass_Table> source = TK_Kolvex::CreateRoot<TKClass_Table>();
    // The comma has to match the separator that RewriteImportLine writes. A decimal comma left in
    // a number would split it into two columns.
    source->ReadFromASCII(importLines, u',', true);
    TStringList protocol;
    // The import runs only if the data could be built from the source table. Otherwise the
    // protocol holds a single message, so the user sees a result in both cases.
    if (import->BuildImportData(*m_DstDBObj, source.get())) {
        import->ExecuteImportData(source.get());
        protocol.AddStrings(import->ImportProtocol());
    } else {
        protocol.Add(MessageText(kMsgNoImportData));
    }
    // 8.
    ShowListAsProtocol(protocol, MessageText(kMsgProtocol), MessageText(kMsgCaption), QString(), -1, -1);
}

// ---------------------------------------------------------------------------------------------
// Transponder numbers

void TConnectVorexDlg::ImportNewTransponder(const QString& FileName)
{
    using namespace Meth_DbConnect_Vorex_impl;
    // Gives points with an empty MKZ the number that the file lists under their short name. Each
    // line read is "short name;number"; lines are taken out of the list as points claim them, and
    // the rest is reported at the end.
    if (FileName.isEmpty())
        return;
    // 1.
    TStringList lines = FileLines(FileName);
    // The protocol object is kept between runs, so the entries of an earlier import must go first.
    m_Protokoll->Clear();
    // 2.
    VisitObjects(FNode, m_Count, [&](TKClass_KolvexObject& Object, TKClass_DatabaseProject* Project) {
        TKClass_Table* filter = Object.TABLES_FindTableByType(kFilterTableType);
        // Becomes -1 when the point has no filter table or the table has no MKZ field, which lets
        // one check cover both cases.
        const qint32 mkz = filter ? filter->GetFieldDefs()->FindFieldIndex(kMKZ) : -1;
        // Only the first filter record is looked at, and a number already present there is never
        // overwritten. The order of the tests keeps record 0 from being read in an empty table.
        if (mkz < 0 || filter->GetRecordCount() == 0 || !filter->GetRecord(0)->GetValue(mkz).isEmpty())
            return;
        const QString shortName = FieldValue(GeneralTable(Object), 0, kShortName);
        // An empty short name would match blank lines of the file, so such a point is passed over.
        if (shortName.isEmpty())
            return;
        qsizetype found = -1;
        for (qsizetype i = 0; i < lines.Count() && found < 0; ++i) {
            // The match is exact and sensitive to case, with blanks around the name ignored. For
            // "P1; 4711" the name is "P1" and the number "4711"; the first matching line wins.
            if (lines[i].section(u';', 0, 0).trimmed() == shortName)
                found = i;
        }
        if (found < 0)
            return;
        // Read before the line is deleted, because afterwards the index points to the next line or
        // past the end.
        const QString number = lines[found].section(u';', 1, 1).trimmed();
        // Removing the line keeps a second point of the same name from taking the same number and
        // leaves only unclaimed lines for the closing report.
        lines.Delete(found);
        // Only points whose project lies in the form's own database are changed.
        if (number.isEmpty() || !Project || Project->Database() != m_DstDBObj)
            return;
        TKClass_Record* record = filter->GetRecord(0);
        record->SetValue(mkz, number);
        // Only a record still in the state it was read in becomes an update; a record in another
        // state keeps it.
        if (record->RecordState() == trst_read)
            record->SetRecordState(trst_update);
        // Comes after the value and the record state are set and before the save, so that the
        // object's update information takes the change into account.
        Object.TABLES_CalculateUpdated();
        Project->OBJECT_Save(Object, {});
        // Reported after the save, so a point whose save throws does not appear as updated.
        m_Protokoll->Add(GetResMessageFmt(kMsgUpdated, {FieldValue(GeneralTable(Object), 0, u"LONGNAME"_s)}));
    });
    // 3.
    if (lines.Count() > 0) {
        // Separates the updated points from the lines that no point claimed.
        m_Protokoll->AddEmptyLine();
        for (qsizetype i = 0; i < lines.Count(); ++i) {
            // Blank lines, such as one at the end of the file, stay in the list but are not
            // reported.
            if (!lines[i].isEmpty())
                m_Protokoll->Add(GetResMessageFmt(kMsgNotUpdated, {lines[i]}));
        }
    }
    // 4.
    ShowProtocol();
}

void TConnectVorexDlg::ShowProtocol()
{
    using namespace Meth_DbConnect_Vorex_impl;
    // Needs the protocol made in CreateMethodObjects and shows it even if the import added no
    // entry.
    m_Protokoll->Show(MessageText(kMsgProtocol), MessageText(kMsgCaption), true);
}
