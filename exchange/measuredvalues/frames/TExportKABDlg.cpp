/*
 * Exports the soil profiles and horizons behind an object-query node into two tables of an export
 * database, from a modal form. LoadObjToMethod supplies the node and its object-type definitions,
 * BtDBClick the target, and ButtonOKClick runs ExportKAB. That rebuilds the two in-memory tables,
 * fills them from the query's hits and only then opens the database and writes them. The field
 * maps steer both the building of the fields and the copying of values, so the two steps agree on
 * names. m_LastH links consecutive horizon rows and has to be null when a new object begins.
 */
#include "exchange/measuredvalues/frames/TExportKABDlg.h"

#include "exchange/measuredvalues/frames/MeasuredValuesFormParts.h"

#include "config/KolvexConfigServices.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_Services.h"
#include "db/project/TK_KQResult.h"
#include "exchange/measuredvalues/TCVO_MesExport.h"
#include "exchange/measuredvalues/frames/TFrmSelectAccessDB.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_KQQuery.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TExportKABDlg_impl {
namespace {

constexpr quint16 kMsgCaption = 7716;
constexpr quint16 kMsgTitle = 7719;
constexpr quint16 kMsgHelp = 7718;
constexpr quint16 kMsgChoice = 2453;
constexpr quint16 kMsgNotSelected = 2454;
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
constexpr quint16 kMsgHelpButton = 2684;
constexpr quint16 kMsgMakeQuery = 2370;
constexpr quint16 kMsgTableExists = 7650;
constexpr quint16 kMsgProfilesExported = 17000;   // "Es wurden Daten für %s Bodenprofile exportiert!"
constexpr qint32 kHelpTopic = 4223;
constexpr qint32 kMethodImage = 101;
constexpr int kMethodIconSize = 48;

// Both names serve twice: they find the source structure and source table, and they are the suffix
// of the output table's name. A change here alters what is read as well as what is written.
const QString kProfileTable = u"KABPROFI"_s;
const QString kHorizonTable = u"KABHORIZ"_s;
const QString kDepth = u"DEPTH"_s;
const QString kTiefe = u"TIEFE"_s;
const QString kOTief = u"OTIEF"_s;
const QString kUTief = u"UTIEF"_s;
const QString kProNum = u"PRONUM"_s;
const QString kFremdProNum = u"FREMD_PRONUM"_s;
const QString kHorNr = u"HOR_NR"_s;

// The guideline's output fields of a source field; a field missing here keeps its name. Names
// are compared with case.
struct TFieldMap {
    const char16_t* Source;
    // An empty list drops the source field: BuildFields creates no output field for it and
    // CopyValues writes its value nowhere.
    QStringList Outputs;
};
const TFieldMap kProfileFields[] = {
    {u"LOCID", {u"PRONUM"_s, u"FREMD_PRONUM"_s}},
    {u"XCOORD", {u"RECHTS"_s}},
    {u"YCOORD", {u"HOCH"_s}},
    {u"SHORTNAME", {}},
    {u"LONGNAME", {u"PROFILKENNZEICHNUNG"_s}},
    {u"ZCOORDB", {u"HOEHE"_s}},
    {u"ZCOORDE", {}},
    {u"INSTITUT", {u"INSTITUTION"_s}},
};
// DEPTH feeds three fields, so CopyValues first puts the same depth into TIEFE, OTIEF and UTIEF.
// FillHorizonRow then works out the two boundaries and overwrites them.
const TFieldMap kHorizonFields[] = {
    {u"DEPTH", {u"TIEFE"_s, u"OTIEF"_s, u"UTIEF"_s}},
    {u"RECID", {u"HOR_NR"_s}},
    {u"LOCID", {u"PRONUM"_s}},
    {u"FARBE_MUNS", {u"FARBE_MUNSELL"_s}},
    {u"FARBE_VERB", {u"FARBE_VERBAL"_s}},
};

// Gives the output names for one source field. XCOORD gives RECHTS, SHORTNAME gives nothing, and a
// name the map lacks gives itself.
template <size_t N>
QStringList OutputsOf(const TFieldMap (&Map)[N], const QString& Source)
{
    for (const TFieldMap& entry : Map) {
        if (Source == QStringView(entry.Source))
            return entry.Outputs;
    }
    return {Source};
}

// The index of the output field of that exact name; -1 when the table lacks it.
qint32 OutputIndex(const TKClass_Table& Table, const QString& Name)
{
    const TKClass_FieldDefs* fields = Table.GetFieldDefs();
    for (qint32 i = 0; i < fields->Count(); ++i) {
        if (fields->GetFieldDef(i)->Field_Name() == Name)
            return i;
    }
    return -1;
}

// A field the table lacks is passed over silently. Callers can therefore set fields such as
// FREMD_PRONUM without knowing whether the structure had a source field that produced them.
void SetOutput(const TKClass_Table& Table, TKClass_Record& Row, const QString& Name, const QString& Value)
{
    const qint32 index = OutputIndex(Table, Name);
    if (index >= 0)
        Row.SetValue(index, Value);
}

// An empty result means either an empty value or a field the table lacks; callers can't tell the
// two apart.
QString Output(const TKClass_Table& Table, const TKClass_Record& Row, const QString& Name)
{
    const qint32 index = OutputIndex(Table, Name);
    return index >= 0 ? Row.GetValue(index) : QString();
}

// Turns a source structure into the output table's field list by way of the map. Without a
// structure the table is left with no fields, and later SetOutput calls on it have no effect.
template <size_t N>
void BuildFields(TKClass_Table& Table, const TKClass_TableStructure* Structure, const TFieldMap (&Map)[N])
{
    // The records go before the field definitions, because their values are addressed by field
    // index and would no longer match the new list.
    Table.GetTableData()->ClearRecords();
    TKClass_FieldDefs* fields = Table.GetFieldDefs();
    fields->Clear();
    if (!Structure)
        return;
    const TKClass_FieldDefs* source = Structure->FieldDefs();
    for (qsizetype i = 0; source && i < source->Count(); ++i) {
        const TKClass_FieldDef* field = source->GetFieldDef(i);
        for (const QString& name : OutputsOf(Map, field->Field_Name())) {
            // Two source fields may lead to the same output name, for example a structure with
            // both LOCID and a PRONUM of its own. The first one defines the field and the later
            // one adds no duplicate.
            if (OutputIndex(Table, name) >= 0)
                continue;
            // The renamed field keeps type, length and decimals of its source.
            auto* copy = static_cast<TKClass_FieldDef*>(fields->AddClassCopyToCollection(field));
            copy->SetField_Name(name);
        }
    }
}

// Every stored value of the source record to its output fields.
template <size_t N>
void CopyValues(const TKClass_Table& Table, TKClass_Record& Row, const TKClass_FieldDefs& SourceFields,
                const TKClass_Record& Source, const TFieldMap (&Map)[N])
{
    for (qint32 i = 0; i < SourceFields.Count(); ++i) {
        const QString value = Source.GetValue(i);
        // Empty source values are skipped so that they don't wipe what the row already holds, such
        // as a number set before the copy.
        if (value.isEmpty())
            continue;
        for (const QString& name : OutputsOf(Map, SourceFields.GetFieldDef(i)->Field_Name()))
            SetOutput(Table, Row, name, value);
    }
}

// The sign is tested on the text: "-5" is negative, while "5", "0" and an empty depth are not.
bool Negative(const QString& Depth)
{
    return Depth.startsWith(u'-');
}

} // namespace
} // namespace TExportKABDlg_impl

TExportKABDlg::TExportKABDlg(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    using namespace TExportKABDlg_impl;
    setObjectName(u"ExportKABDlg"_s);
    const TKMethodFormHead head = BuildMethodFormHead(this, kMethodIconSize);
    MethodIcon = head.Icon;
    LBTitle = head.Title;
    LBHelp = head.Help;
    LBChoice = new QLabel(this);
    LBSelected = new QLabel(this);
    LBSelected->setObjectName(u"LBSelected"_s);
    BtDB = MethodFormButton(this, u"BtDB"_s, false, u"..."_s);
    ButtonOK = MethodFormButton(this, u"ButtonOK"_s, true);
    ButtonCancel = MethodFormButton(this, u"ButtonCancel"_s);
    ButtonHelp = MethodFormButton(this, u"ButtonHelp"_s);

    auto* target = new QHBoxLayout;
    target->addWidget(LBChoice);
    target->addWidget(LBSelected, 1);
    target->addWidget(BtDB);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head.Layout);
    layout->addLayout(target);
    layout->addStretch(1);
    layout->addLayout(MethodFormButtonRow(ButtonHelp, ButtonOK, ButtonCancel));
    resize(460, 220);

    const auto guarded = [this](auto handler) { return GuardedFormHandler(this, handler); };
    connect(BtDB, &QPushButton::clicked, this, guarded(&TExportKABDlg::BtDBClick));
    connect(ButtonOK, &QPushButton::clicked, this, guarded(&TExportKABDlg::ButtonOKClick));
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, guarded(&TExportKABDlg::ButtonHelpClick));
}

// Defined here and not in the header, because destroying the unique_ptr to TCVO_MesExport needs
// the complete class, which the header only declares.
TExportKABDlg::~TExportKABDlg() = default;

void TExportKABDlg::SetControlResources()
{
    using namespace TExportKABDlg_impl;
    setWindowTitle(MessageText(kMsgCaption));
    LBTitle->setText(MessageText(kMsgTitle));
    LBHelp->setText(MessageText(kMsgHelp));
    LBChoice->setText(MessageText(kMsgChoice) + u':');
    BtDB->setToolTip(MessageText(kMsgChoice));
    ButtonOK->setText(MessageText(kMsgOK));
    ButtonCancel->setText(MessageText(kMsgCancel));
    ButtonHelp->setText(MessageText(kMsgHelpButton));
    // The '&' marks the keyboard shortcut in a button text and would show up literally in a
    // tooltip. text() returns a copy, so the button keeps its own.
    for (QPushButton* button : {ButtonOK, ButtonCancel, ButtonHelp})
        button->setToolTip(button->text().remove(u'&'));
    // The placeholder is set only while the label is empty, so setting the texts again doesn't
    // overwrite a chosen target.
    if (LBSelected->text().isEmpty())
        LBSelected->setText(u'<' + MessageText(kMsgNotSelected) + u'>');
    if (const TKolvexImageList* images = GlobalImageList(kil_MethodImagesMasked))
        MethodIcon->setPixmap(images->Pixmap(kMethodImage));
}

void TExportKABDlg::CallHelp()
{
    ShowHelpTopic(TExportKABDlg_impl::kHelpTopic);
}

void TExportKABDlg::ButtonHelpClick()
{
    CallHelp();
}

void TExportKABDlg::CreateMethodObjects()
{
    m_TabProfi = TK_Kolvex::CreateRoot<TKClass_Table>();
    m_TabHoriz = TK_Kolvex::CreateRoot<TKClass_Table>();
    m_Export = std::make_unique<TCVO_MesExport>();
    SetControls();
}

void TExportKABDlg::FreeMethodObjects()
{
    FormDestroy();
}

void TExportKABDlg::FormDestroy()
{
    // The engine takes its connection to the export database with it.
    m_Export.reset();
    // m_LastH points into the horizon table, so it is cleared before that table is released. The
    // engine went first because ExportKAB hands it references to both tables.
    m_LastH = nullptr;
    m_TabProfi.reset();
    m_TabHoriz.reset();
    FNode = nullptr;
}

// Accepts the node only after both checks, so a refusal leaves FNode and m_PrjLTP as they were.
// m_PrjLTP must be set before the export, since PrepareKABTables takes the field structures from
// it.
bool TExportKABDlg::LoadObjToMethod()
{
    auto* node = ObjectAs<TKOM_Elementar>(KOMClass());
    if (!node || !node->IsKOMNodeKind(komnk_ObjectQuery))
        return false;
    FNode = node;
    m_PrjLTP = node->GetNodeDatabaseOTD();
    SetControls();
    return true;
}

// The label text itself is the state: empty or equal to the bracketed placeholder means no target.
// The placeholder must be built exactly as in SetControlResources, or OK would be enabled without
// a target.
void TExportKABDlg::SetControls()
{
    const QString placeholder = u'<' + MessageText(TExportKABDlg_impl::kMsgNotSelected) + u'>';
    if (ButtonOK)
        ButtonOK->setEnabled(!LBSelected->text().isEmpty() && LBSelected->text() != placeholder);
}

void TExportKABDlg::BtDBClick()
{
    QString result;
    if (SelectAccessTableDialog(result)) {
        LBSelected->setText(result);
        // The result is split at its first '|': "a.mdb|Soil" gives the database "a.mdb" and the
        // root "Soil", which ExportKAB extends to SoilKABPROFI and SoilKABHORIZ. Without a '|' the
        // root is empty and the tables carry the bare suffixes.
        m_DBName = result.section(u'|', 0, 0);
        m_TabRoot = result.section(u'|', 1);
    }
    SetControls();
}

void TExportKABDlg::ButtonOKClick()
{
    // An exception from the export skips the next line, so the form doesn't report mrOk for a
    // failed run.
    ExportKAB();
    SetModalResult(mrOk);
}

void TExportKABDlg::PrepareKABTables()
{
    using namespace TExportKABDlg_impl;
    const TKClass_TableStructures* structures = m_PrjLTP ? m_PrjLTP->GetTableStructures() : nullptr;
    BuildFields(*m_TabProfi, structures ? structures->TableStructureByDescriptor(kProfileTable) : nullptr,
                kProfileFields);
    BuildFields(*m_TabHoriz, structures ? structures->TableStructureByDescriptor(kHorizonTable) : nullptr,
                kHorizonFields);
    // BuildFields has removed the old horizon rows, so a pointer to one of them must not survive.
    m_LastH = nullptr;
}

TKClass_Record* TExportKABDlg::FillProfileRow(const TKClass_FieldDefs& SourceFields, const TKClass_Record& Source,
                                              qint32 ObjectNumber)
{
    using namespace TExportKABDlg_impl;
    TKClass_Record* row = m_TabProfi->AppendRecord();
    const QString number = QString::number(ObjectNumber);
    // The object number is written first and CopyValues runs after it, so a non-empty LOCID in the
    // record replaces it in both fields. The number remains when LOCID is empty or absent.
    SetOutput(*m_TabProfi, *row, kProNum, number);
    SetOutput(*m_TabProfi, *row, kFremdProNum, number);
    CopyValues(*m_TabProfi, *row, SourceFields, Source, kProfileFields);
    return row;
}

// A depth that isn't negative is taken as a lower boundary, a negative one as an upper boundary
// above the zero line. Depths 30 and 60 give the rows 0 to 30 and 30 to 60. Depths -5, -2 and 30
// give -5 to -2, -2 to 0 and 0 to 30, where the lower boundaries of the first two rows are filled
// in by their successors.
TKClass_Record* TExportKABDlg::FillHorizonRow(const TKClass_FieldDefs& SourceFields, const TKClass_Record& Source,
                                              qint32 Horizon, qint32 ObjectNumber)
{
    using namespace TExportKABDlg_impl;
    TKClass_Table& table = *m_TabHoriz;
    TKClass_Record* row = table.AppendRecord();
    SetOutput(table, *row, kProNum, QString::number(ObjectNumber));
    // The running number stands unless the record has a non-empty RECID, which CopyValues then
    // writes over it.
    SetOutput(table, *row, kHorNr, QString::number(Horizon));
    CopyValues(table, *row, SourceFields, Source, kHorizonFields);

    const qint32 depthIndex = SourceFields.FindFieldIndex(kDepth);
    const QString depth = depthIndex >= 0 ? Source.GetValue(depthIndex) : QString();
    const bool first = m_LastH == nullptr;
    // The previous lower boundary is read before the corrections below may change it; both the
    // upper boundary of this row and those corrections depend on the uncorrected value.
    const QString previous = first ? QString() : Output(table, *m_LastH, kUTief);
    // 1. the depth; 2./3. the upper boundary; 4. the lower one; 5. the previous row corrected.
    SetOutput(table, *row, kTiefe, depth);
    SetOutput(table, *row, kOTief, depth);
    if (first) {
        if (!Negative(depth))
            SetOutput(table, *row, kOTief, u"0"_s);
    } else if (!Negative(depth)) {
        // Below a negative row the new horizon starts at the zero line; otherwise it continues
        // where the previous one ended.
        SetOutput(table, *row, kOTief, Negative(previous) ? u"0"_s : previous);
    }
    SetOutput(table, *row, kUTief, depth);
    if (!first) {
        // A negative row first gets its own depth as lower boundary. It really ends at zero when
        // the next depth isn't negative, or at the next depth when that is negative too.
        if (!Negative(depth) && Negative(previous))
            SetOutput(table, *m_LastH, kUTief, u"0"_s);
        else if (Negative(depth) && Negative(previous))
            SetOutput(table, *m_LastH, kUTief, depth);
    }
    return row;
}

void TExportKABDlg::CollectKABData()
{
    using namespace TExportKABDlg_impl;
    IKolvexInteraction& interaction = KolvexInteraction();
    // The scope object lives until the method returns, so it also covers the early returns below.
    TKActionScope action(kMsgCaption, 100, kdaOpt_AllowCancel);
    interaction.SetActionTxt(MessageText(kMsgMakeQuery));
    IKolvexObjectQuery* objectQuery = FNode ? FNode->ExecutedObjectQueryNeeded() : nullptr;
    // dynamic_cast of a null pointer gives null, so the single test below covers a missing node, a
    // missing query and a query of another class.
    auto* query = dynamic_cast<TKClass_KQQuery*>(objectQuery);
    if (!query || !query->IsExecuted() || interaction.ActionCancelled())
        return;
    const TKClass_KQResult* result = query->GetQueryResult();
    const TKClass_KQResultObjects* hits = result ? result->GetObjects() : nullptr;
    if (!hits)
        return;
    interaction.SetMax(qint32(hits->Count()) + 1);
    for (qsizetype i = 0; i < hits->Count(); ++i) {
        if (interaction.ActionCancelled())
            break;
        const TKClass_KQResultObject* hit = hits->Object(i);
        if (!hit)
            continue;
        interaction.SetActionTxtInc(hit->VisName());
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        if (!query->QLoadKolvexObject(*hit, *object, TLTO_TabSet(), TLTO_TabSet()))
            continue;
        const qint32 number = hit->GetLocationID();
        if (const TKClass_Table* profile = object->TABLES_FindTable(kProfileTable);
            profile && profile->GetRecordCount() > 0) {
            // Only the first record is used, so an object yields at most one profile row however
            // many records its table has.
            FillProfileRow(*profile->GetFieldDefs(), *profile->GetRecord(0), number);
            ++m_PCount;
        }
        // Without this reset the first horizon of an object would take its upper boundary from the
        // last horizon of the object before it, and might even correct that row.
        m_LastH = nullptr;
        if (const TKClass_Table* horizons = object->TABLES_FindTable(kHorizonTable)) {
            for (qsizetype h = 0; h < horizons->GetRecordCount(); ++h) {
                // The returned row becomes the predecessor of the next one, so the records must be
                // visited in their stored order.
                m_LastH = FillHorizonRow(*horizons->GetFieldDefs(), *horizons->GetRecord(h), qint32(h + 1), number);
                ++m_HCount;
            }
        }
    }
    m_LastH = nullptr;
}

void TExportKABDlg::ExportKAB()
{
    using namespace TExportKABDlg_impl;
    PrepareKABTables();
    m_PCount = 0;
    m_HCount = 0;
    // The rows are collected in full before the database is opened, so a cancelled collection
    // still reaches the writing step with the rows gathered so far.
    CollectKABData();
    m_Export->DBCreateAccessAndOpen(m_DBName);
    bool written = false;
    for (const auto& [table, suffix] : {std::pair{m_TabProfi.get(), kProfileTable},
                                        std::pair{m_TabHoriz.get(), kHorizonTable}}) {
        const QString name = m_TabRoot + suffix;
        m_Export->SetExportTab(*table);
        const bool exists = m_Export->ExportTabExists(name);
        // The question comes up only for an existing table and has No as its default. Any answer
        // but Yes skips that table alone; the loop goes on with the other one.
        if (exists && KolvexInteraction().Ask(GetResMessageFmt(kMsgTableExists, {name}), MessageText(kMsgCaption),
                                              {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
            continue;
        // The flag from the check is passed on, so the engine is told whether a table of that name
        // was found.
        m_Export->ExportTabReplace(name, exists);
        written = true;
    }
    if (written)
        KolvexInteraction().Inform(GetResMessageFmt(kMsgProfilesExported, {QString::number(m_PCount)}),
                                   MessageText(kMsgCaption), mtInformation);
}
