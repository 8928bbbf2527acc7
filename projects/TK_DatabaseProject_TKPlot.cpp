// Objects from a TK-Plot database: every master row becomes a new object with its general
// data, layers, samples, logs and well construction. The source is only read.
#include "projects/TK_DatabaseProject.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/util/FloatText.h"
#include "core/util/KolvexInteraction.h"
#include "db/commands/KDO_CommandObjects.h"
#include "db/connection/KDO_Database.h"
#include "db/project/PJ_TC.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructure.h"

#include <array>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace TK_DatabaseProject_TKPlot_impl {

constexpr quint16 kMsgImportTKPlot = 2632;
constexpr int kDecimals = 2;
// Stands for "not seen yet" in a pipe's top and diameter. It is large so that the first real top
// below it wins the minimum search in TKPLOT_FillConstruction.
constexpr double kNoDepth = 9999;
// Highest pipe number that is kept. Arrays indexed by pipe number have one slot more, so the
// number itself is the index and slot 0 stays unused.
constexpr int kPipes = 5;

// Decides how a master value is converted and whether a zero counts as a value. Plain Numeric
// treats 0 as "not given" and leaves the target field alone.
enum class Kind : quint8 {
    Text,
    Numeric,
    NumericZeroKept,
    // Zero is kept when the coordinates' switch is not 0.
    NumericZeroKeptByXY,
    // Numeric; afterwards an empty target becomes "0".
    NumericZeroDefault,
};

// Both names point to literals that live as long as the program, which lets the table be
// constexpr; they become QString at the point of use.
struct FieldMapping {
    const char16_t* Source;
    const char16_t* Target;
    Kind Type;
};

// The master fields and the general-data fields they fill, in this order.
constexpr std::array<FieldMapping, 36> kGeneralData{{
    {u"ARNUM", u"ARNUMMER", Kind::Numeric},
    {u"TK25", u"TK25", Kind::Numeric},
    {u"AKBEZ", u"SHORTNAME", Kind::Text},
    {u"TYP", u"BRGTYP", Kind::Text},
    {u"AUFART", u"BRGART", Kind::Text},
    {u"RECHTS", u"XCOORD", Kind::NumericZeroKeptByXY},
    {u"HOCH", u"YCOORD", Kind::NumericZeroKeptByXY},
    {u"KSYS", u"KOORDSYS", Kind::Numeric},
    {u"KFIND", u"KOORDFIN", Kind::Text},
    {u"HOEHE", u"ZCOORDB", Kind::NumericZeroKept},
    {u"HSYS", u"HOEHENSYS", Kind::Numeric},
    {u"HFIND", u"HOEHENFIN", Kind::Text},
    {u"MESSANG", u"MESSVERF", Kind::NumericZeroDefault},
    {u"ANAME", u"LONGNAME", Kind::Text},
    {u"ORTSBEZ", u"BRGORT", Kind::Text},
    {u"NAM25", u"TK25NAME", Kind::Text},
    {u"AUFGEB", u"AUFTRAG", Kind::Text},
    {u"PROJEKT", u"PROJEKT", Kind::Text},
    {u"AUTOR", u"AUTOR", Kind::Text},
    {u"ZWECKA", u"BRGZWECK", Kind::Text},
    {u"BZEITA", u"BOHRZ_VON", Kind::Text},
    {u"BZEITE", u"BOHRZ_BIS", Kind::Text},
    {u"BEDAT", u"BEARB_DAT", Kind::Text},
    {u"BEARB", u"BEARBEITER", Kind::Text},
    {u"BFIRMA", u"BOHRFIRMA", Kind::Text},
    {u"BOHRV", u"BOHRVERF", Kind::Text},
    {u"ENDT", u"ZCOORDE", Kind::NumericZeroKept},
    {u"MGWU", u"GWFLUR", Kind::NumericZeroKept},
    {u"DATUM", u"DATUM_B2", Kind::Text},
    {u"WERTIGK", u"WERTIGKEIT", Kind::Numeric},
    {u"LFN", u"LFDNUM", Kind::Numeric},
    {u"AZ", u"ZUSATZ", Kind::Text},
    {u"NAME", u"NAME_JAHR", Kind::Text},
    {u"VERTR", u"DATSICHERH", Kind::Numeric},
    {u"DATHINW", u"DATHINWEIS", Kind::Text},
    {u"BEMERK", u"KOMMENTAR", Kind::Text},
}};

// One replacement of a source code by a target code, looked up with translated().
struct CodeMapping {
    const char16_t* From;
    const char16_t* To;
};

// Backfill codes of borehole rows ("Typ" compared exactly).
constexpr std::array<CodeMapping, 13> kBackfillCodes{{
    {u"A", u"ts"},
    {u"B", u"bg"},
    {u"T", u"bt"},
    {u"FF", u"fik"},
    {u"FG", u"fik"},
    {u"FM", u"fik"},
    {u"SI", u"fik"},
    {u"G", u"gf"},
    {u"L", u"l"},
    {u"O", u"nh"},
    {u"Q", u"ton"},
    {u"S", u"fis"},
    {u"V", u"fuf"},
}};

// Element codes of pipe rows, by the first character of "Typ".
constexpr std::array<CodeMapping, 5> kElementCodes{{
    {u"A", u"vor"},
    {u"F", u"fir"},
    {u"K", u"bk"},
    {u"S", u"sur"},
    {u"\u00dc", u"ueb"},
}};

// The groundwater marks of the layer remarks, tried in this order.
constexpr std::array<const char16_t*, 4> kWaterMarks{{u"gw(", u"gws(", u"gwf(", u"gwr("}};

// A code without an entry comes back unchanged: with the backfill table "B" gives "bg", while "X"
// stays "X". The element lookup in TKPLOT_FillConstruction relies on this to notice an unknown
// code.
QString translated(const QString& code, const CodeMapping* begin, const CodeMapping* end)
{
    for (const CodeMapping* m = begin; m != end; ++m) {
        if (code == QStringView(m->From))
            return QString::fromUtf16(m->To);
    }
    return code;
}

// A number of the source, with "," or "." as decimal separator.
std::optional<double> number(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Blank text gives no value instead of 0, so each caller can choose between skipping the row
    // and using a default.
    if (trimmed.isEmpty())
        return std::nullopt;
    bool ok = false;
    // Each comma is replaced, so "1,5" reads as 1.5, but "1.234,5" becomes "1.234.5" and gives no
    // value.
    const double value = QString(trimmed).replace(u',', u'.').toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QString depthText(double value)
{
    return FloatToTextFixed(value, kDecimals, u'.');
}

// Sets a field of a record of the table when the table has it.
void setField(TKClass_Record* record, qint32 field, const QString& value)
{
    // A field number outside the table is ignored silently. The callers use fixed numbers, so a
    // table with fewer fields simply goes without those values.
    if (field >= 0 && field < record->TableFieldDefs()->Count())
        record->SetValue(field, value);
}

// The rows of one source query, its columns as the query gives them; values bound. Fields are
// found by name, so a source that lacks one reads it as missing.
class Rows {
public:
    // Runs the query at once and keeps the result in a table of its own. A failing query raises
    // from here, which tableExists and the guarded steps of TKPLOT_FillObject depend on.
    Rows(TKDODatabase& database, const QString& sql, const QStringList& values)
    {
        FTable = TK_Kolvex::CreateRoot<TKClass_Table>();
        TKClass_FieldDefs& fields = *FTable->GetFieldDefs();
        TKDO_DF_ReadCommandSet set;
        auto* command = set.Add(new TKDO_DF_ReadCommand());
        command->SQLCmd->SQLCmd = sql;
        command->ExtendTabDef = true;
        command->ReadColumns = -1;
        command->RecIDField = -1;
        if (!values.isEmpty()) {
            // All values go into a single parameter record. The number of each parameter is cut
            // out of its placeholder text, after the first two characters, so it matches the
            // placeholder that the caller put into the SQL.
            TKDO_DF_DataRecord* parameters = command->DataRecords->Add(new TKDO_DF_DataRecord());
            for (qsizetype i = 0; i < values.size(); ++i)
                parameters->SetValue(TPJO_SQLCondition::Param(i).mid(2).toInt(), values.at(i));
        }
        // The columns are known only after the query has run. Therefore the field definitions are
        // appended after this call, and before the records that use them are taken over.
        database.KDO_ReadCommandSet(set);
        fields.AppendFieldsFromDFTabDef(*command->TabDef);
        FTable->GetTableData()->AssignDataFromKDO(*command->DataRecords, false);
    }
    qsizetype Count() const { return FTable->GetRecordCount(); }
    // The text of the row's field of that name (compared ignoring case); none when the query
    // has no such field.
    std::optional<QString> Value(qsizetype row, const QString& field) const
    {
        // Looked up by name on each call. The row must be below Count(), as no range check is made
        // here.
        const qint32 index = FTable->GetFieldDefs()->FindFieldIndex(field);
        if (index < 0)
            return std::nullopt;
        return FTable->GetRecord(row)->GetValue(index);
    }
    // Missing column and empty content both give an empty string. Use Value where the difference
    // matters.
    QString Text(qsizetype row, const QString& field) const { return Value(row, field).value_or(QString()); }

private:
    TKOwned<TKClass_Table> FTable;
};

// Whether the source has the table: a query that selects nothing from it runs.
bool tableExists(TKDODatabase& database, const QString& quotedName)
{
    // The condition 1=2 keeps the probe free of rows. The name goes into the SQL as it is, so the
    // caller has to bracket names such as [LOG-DATEN]. Each std::exception counts as "no such
    // table", whatever its cause.
    try {
        Rows(database, u"SELECT * FROM "_s + quotedName + u" WHERE 1=2"_s, {});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// What the construction rows reveal about one pipe: its smallest top, the diameter at that top and
// whether it has a cap. It is collected during the row loop and used after it for the caps and the
// well head.
struct Pipe {
    double Top = kNoDepth;
    double Diameter = kNoDepth;
    bool Cap = false;
};

// The number is padded to three digits: project "P", type "FIL" and number 7 give "P0000FIL007".
// Numbers from 1000 on make the result longer.
QString provisionalINVID(const QString& projectID, const QString& invType, qint32 number)
{
    return projectID + u"0000"_s + invType + u"%1"_s.arg(number, 3, 10, QChar(u'0'));
}

} // namespace TK_DatabaseProject_TKPlot_impl

// Turns the separator inside a groundwater mark into a semicolon and remaining apostrophes into
// blanks. For "gw(2.5,12'03)" the comma is at 6, the inner part is "12'03", and the result is
// "gw(2.5;12 03)". Text outside the marks is kept.
QString TKClass_DatabaseProject::TKPLOT_RewriteGroundwaterMarks(const QString& Text)
{
    using namespace TK_DatabaseProject_TKPlot_impl;
    QString text = Text;
    qsizetype position = 0;
    while (position < text.size()) {
        qsizetype start = -1;
        for (const char16_t* mark : kWaterMarks) {
            start = text.indexOf(QStringView(mark), position);
            if (start >= 0)
                break;
        }
        if (start < 0)
            break;
        // A mark without a closing parenthesis ends the search, and the rest of the text stays as
        // it is.
        const qsizetype close = text.indexOf(u')', start);
        if (close < 0)
            break;
        const QString markText = text.mid(start, close - start + 1);
        // The comma has priority; the apostrophe is the separator only when the mark holds no
        // comma. This keeps an apostrophe after the comma as part of the second value.
        qsizetype separator = markText.indexOf(u',');
        if (separator < 0)
            separator = markText.indexOf(u'\'');
        // A mark with a single value needs no change. The position must still move past it, or the
        // same mark would be found again without end.
        if (separator < 0) {
            position = close + 1;
            continue;
        }
        const QString inner = markText.mid(separator + 1, markText.size() - separator - 2);
        const QString rewritten = markText.left(separator) + u';' + QString(inner).replace(u'\'', u' ').trimmed() + u')';
        text.replace(start, markText.size(), rewritten);
        // Counted from the length of the new text, since trimming can make it shorter than the old
        // mark. The search therefore goes on directly behind the parenthesis.
        position = start + rewritten.size();
    }
    return text;
}

// Imports the master rows one by one: build an object, fill it from the source, tidy its tables,
// store it. An exception from storing is not caught here and ends the import.
void TKClass_DatabaseProject::OBJECT_ImportTKPlot(TKDODatabase& ImpDB, const QString& ImpDesc, qint32 XYKomma)
{
    using namespace TK_DatabaseProject_TKPlot_impl;
    TKActionScope action(kMsgImportTKPlot, 0, kdaOpt_AllowCancel);
    // The object type must be known and its tables checked before the first object of that type is
    // created below.
    PROJECT_RegisterLocType(ImpDesc, nullptr, false);
    DatabaseNeeded().TABLES_CheckObjectTypeLOCTables(ImpDesc);

    // The optional source tables are probed once for the whole import, so the objects do not each
    // run into a failing query for a table that is absent.
    TKPlotSource source;
    source.Samples = tableExists(ImpDB, u"PROBEN"_s);
    source.Construction = tableExists(ImpDB, u"Ausbaudaten"_s);
    source.Profile = tableExists(ImpDB, u"[Eigenschaften Profil]"_s);
    // Log headers and log values are useful only together, so both tables must exist.
    source.Logs = tableExists(ImpDB, u"LOGS"_s) && tableExists(ImpDB, u"[LOG-DATEN]"_s);
    // These two object types also receive the source's identifier and scale in their user fields,
    // see TKPLOT_FillObject.
    source.ProfileVariant = ImpDesc.compare(u"SSGBENV1"_s, Qt::CaseInsensitive) == 0 ||
                            ImpDesc.compare(u"SSGALTLB"_s, Qt::CaseInsensitive) == 0;
    source.XYKomma = XYKomma;

    // By SQL rules a NULL in ARNUM does not satisfy the condition either, so such rows are left
    // out along with the -9999 ones.
    const Rows masters(ImpDB, u"SELECT * FROM STAMMDATEN WHERE ARNUM <> -9999 ORDER BY IDNR"_s, {});
    KolvexInteraction().SetMax(qint32(masters.Count()) + 1);
    for (qsizetype m = 0; m < masters.Count(); ++m) {
        // Tested between objects, so cancelling does not store a half-filled object. Objects
        // stored before stay.
        if (KolvexInteraction().ActionCancelled())
            break;
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        object->RUNTIME_InitialisationNewInProject(this, 0, DatabaseOTD(), ImpDesc);
        // The callback reads the current master row by field name. It holds references to the
        // loop's variables and must not be kept beyond the call.
        TKPLOT_FillObject(ImpDB, source, *object, [&](const QString& field) { return masters.Value(m, field); });
        // TKPLOT_FillConstruction requests its tables before it knows whether there are rows for
        // them. The unused ones are removed here, before the object is stored.
        object->TABLES_RemoveEmptyTables();
        object->TABLES_CalculateUpdated();
        IMPORT_StoreTKPlotObject(*object);
    }
}

// Fills the general data first, then the sub-tables, all linked to the master row through IDNR.
// Problems with single values or sub-tables cost only that part, not the object.
void TKClass_DatabaseProject::TKPLOT_FillObject(TKDODatabase& ImpDB, const TKPlotSource& Source,
                                                TKClass_KolvexObject& KolvexObject,
                                                const std::function<std::optional<QString>(const QString&)>& Master)
{
    using namespace TK_DatabaseProject_TKPlot_impl;
    // General data.
    for (const FieldMapping& mapping : kGeneralData) {
        const QString target = QString::fromUtf16(mapping.Target);
        const std::optional<QString> value = Master(QString::fromUtf16(mapping.Source));
        // A missing source column, an empty value or a field that this object type lacks leaves
        // the target untouched.
        if (!value || value->isEmpty() || !KolvexObject.GENDATA_HasField(target))
            continue;
        if (mapping.Type == Kind::Text) {
            KolvexObject.GENDATA_SetFieldContent(target, *value, true, false);
            continue;
        }
        const std::optional<double> real = number(*value);
        if (!real)
            continue;
        // A zero in HOEHE is a real height and is written, a zero in TK25 is dropped, and a zero
        // in RECHTS or HOCH is written only when XYKomma is not 0.
        const bool zeroKept = mapping.Type == Kind::NumericZeroKept ||
                              (mapping.Type == Kind::NumericZeroKeptByXY && Source.XYKomma != 0);
        if (*real == 0 && !zeroKept)
            continue;
        KolvexObject.GENDATA_SetFieldContentReal(target, *real, true);
    }
    // Covers a MESSANG that is missing, empty, unreadable or 0, as the loop writes nothing in
    // those cases. The field is named here directly, so giving another mapping the kind
    // NumericZeroDefault would not give it this default.
    if (KolvexObject.GENDATA_HasField(u"MESSVERF"_s) && KolvexObject.GENDATA_GetFieldContent(u"MESSVERF"_s).isEmpty())
        KolvexObject.GENDATA_SetFieldContent(u"MESSVERF"_s, u"0"_s, true, false);

    bool idOk = false;
    // The number is normalised before it is bound in the queries: " 0012 " becomes "12". An IDNR
    // that is missing or no integer becomes "-1".
    const qint32 id = Master(u"IDNR"_s).value_or(QString()).trimmed().toInt(&idOk);
    const QString identifier = QString::number(idOk ? id : -1);
    if (Source.ProfileVariant && KolvexObject.GENDATA_HasField(u"BENUTZER01"_s))
        KolvexObject.GENDATA_SetFieldContent(u"BENUTZER01"_s, identifier, true, false);
    KolvexInteraction().SetActionTxtInc(KolvexObject.GENDATA_GetLongName());
    if (Source.ProfileVariant && Source.Profile) {
        // The scale is an extra: if its query fails, BENUTZER02 stays as it is and the import of
        // the object goes on.
        try {
            const Rows scale(ImpDB, u"SELECT * FROM [Eigenschaften Profil] WHERE IDNR = "_s +
                                        TPJO_SQLCondition::Param(0),
                             {identifier});
            if (scale.Count() > 0 && KolvexObject.GENDATA_HasField(u"BENUTZER02"_s))
                KolvexObject.GENDATA_SetFieldContent(u"BENUTZER02"_s, scale.Text(0, u"intMa\u00dfstab"_s), true, false);
        } catch (const std::exception&) {
        }
    }

    // The sub-tables; one that cannot be read is left out.
    const auto guarded = [](const std::function<void()>& step) {
        // Each step has its own try, so failing logs do not keep the construction from being read.
        // Records a step added before it failed stay in the object.
        try {
            step();
        } catch (const std::exception&) {
        }
    };
    // The layer table is not probed beforehand. If SCHICHTEN is missing, its query raises and this
    // guard turns that into an object without layers.
    guarded([&] { TKPLOT_FillLayers(ImpDB, KolvexObject, identifier); });
    if (Source.Samples)
        guarded([&] { TKPLOT_FillSamples(ImpDB, KolvexObject, identifier); });
    if (Source.Logs)
        guarded([&] { TKPLOT_FillLogs(ImpDB, KolvexObject, identifier); });
    if (Source.Construction)
        guarded([&] { TKPLOT_FillConstruction(ImpDB, KolvexObject, identifier, Master); });
}

// Writes one record per source layer with a usable bottom depth, ordered by that depth. No top is
// written, so the order of the rows carries the layer sequence.
void TKClass_DatabaseProject::TKPLOT_FillLayers(TKDODatabase& ImpDB, TKClass_KolvexObject& KolvexObject,
                                                const QString& Identifier)
{
    using namespace TK_DatabaseProject_TKPlot_impl;
    const TKClass_TableStructure* structure = KolvexObject.TABLES_FindStructure(quint16(2));
    if (!structure)
        return;
    const Rows rows(ImpDB,
                    u"SELECT * FROM SCHICHTEN WHERE IDNR = "_s +
                        TPJO_SQLCondition::Param(0) + u" ORDER BY UTIEF"_s,
                    {Identifier});
    // Tested before the table is requested, so an object without layers does not get an empty one.
    if (rows.Count() == 0)
        return;
    TKClass_Table* table = KolvexObject.TABLES_TableNeeded(structure->Description()->Tab_Desc());
    const qint32 bottomField = structure->GetDepthToFldNr();
    for (qsizetype r = 0; r < rows.Count(); ++r) {
        const std::optional<double> bottom = number(rows.Text(r, u"UTIEF"_s));
        // A layer without a bottom, or with bottom 0, cannot be placed. It is skipped before a
        // record is appended, so no blank record remains.
        if (!bottom || *bottom == 0)
            continue;
        TKClass_Record* record = table->AppendObjectRecord(false);
        setField(record, bottomField, depthText(*bottom));
        const QString petn = rows.Text(r, u"PETN"_s);
        // The two petrography texts share one field: "S" and "G" give "S;G", and "S" alone stays
        // "S" without a trailing semicolon.
        setField(record, 4, rows.Text(r, u"PETH"_s) + (petn.isEmpty() ? QString() : u';' + petn));
        const struct {
            qint32 Field;
            QString Value;
        } optional[] = {
            {3, rows.Text(r, u"STRAT"_s)},
            {5, rows.Text(r, u"GEN"_s)},
            {6, rows.Text(r, u"FAR"_s)},
            {7, TKPLOT_RewriteGroundwaterMarks(rows.Text(r, u"ZUS"_s))},
            {13, rows.Text(r, u"BEMERK_SCH"_s)},
        };
        // Empty texts are not written, so the new record keeps whatever it started with in those
        // fields.
        for (const auto& field : optional) {
            if (!field.Value.isEmpty())
                setField(record, field.Field, field.Value);
        }
    }
}

// Unlike a layer, a sample is kept even when its depths are missing or unreadable; they then
// become 0.
void TKClass_DatabaseProject::TKPLOT_FillSamples(TKDODatabase& ImpDB, TKClass_KolvexObject& KolvexObject,
                                                 const QString& Identifier)
{
    using namespace TK_DatabaseProject_TKPlot_impl;
    const TKClass_TableStructure* structure = KolvexObject.TABLES_FindStructure(quint16(9));
    if (!structure)
        return;
    const Rows rows(ImpDB,
                    u"SELECT * FROM PROBEN WHERE IDNR = "_s +
                        TPJO_SQLCondition::Param(0) + u" ORDER BY UTIEF"_s,
                    {Identifier});
    if (rows.Count() == 0)
        return;
    TKClass_Table* table = KolvexObject.TABLES_TableNeeded(structure->Description()->Tab_Desc());
    const QString projectID = KolvexObject.GetParams()->ProjectID();
    for (qsizetype r = 0; r < rows.Count(); ++r) {
        TKClass_Record* record = table->AppendObjectRecord(false);
        // The identifier is built from the record's own number, so the record has to be appended
        // first.
        setField(record, 2, provisionalINVID(projectID, u"PRB"_s, record->RecordID));
        setField(record, 3, depthText(number(rows.Text(r, u"OTIEF"_s)).value_or(0)));
        setField(record, 4, depthText(number(rows.Text(r, u"UTIEF"_s)).value_or(0)));
        // Pairs of target field number and source column. Here empty or missing columns are
        // written as empty text.
        const std::pair<qint32, const char16_t*> texts[] = {{5, u"PNR"},  {6, u"PART"},   {7, u"PMAT"}, {8, u"PMET"},
                                                            {9, u"PLAB"}, {10, u"PLABNR"}, {11, u"PERG"}};
        for (const auto& [field, name] : texts)
            setField(record, field, rows.Text(r, QString::fromUtf16(name)));
    }
}

// Fills two linked tables: one register entry per log and one value record per measured depth.
void TKClass_DatabaseProject::TKPLOT_FillLogs(TKDODatabase& ImpDB, TKClass_KolvexObject& KolvexObject,
                                              const QString& Identifier)
{
    using namespace TK_DatabaseProject_TKPlot_impl;
    // Without both tables the link would lead nowhere, so nothing is imported when one is missing.
    const TKClass_TableStructure* registerStructure = KolvexObject.TABLES_FindStructure(quint16(10));
    const TKClass_TableStructure* valueStructure = KolvexObject.TABLES_FindStructure(quint16(11));
    if (!registerStructure || !valueStructure)
        return;
    const Rows logs(ImpDB, u"SELECT * FROM LOGS WHERE IDNR = "_s + TPJO_SQLCondition::Param(0), {Identifier});
    if (logs.Count() == 0)
        return;
    TKClass_Table* registerTable = KolvexObject.TABLES_TableNeeded(registerStructure->Description()->Tab_Desc());
    TKClass_Table* valueTable = KolvexObject.TABLES_TableNeeded(valueStructure->Description()->Tab_Desc());
    for (qsizetype l = 0; l < logs.Count(); ++l) {
        TKClass_Record* entry = registerTable->AppendObjectRecord(false);
        // The register record's number is the key. It is written to field 2 of the entry and to
        // field 2 of each of its values, replacing the source's ABB_ID as the link.
        const QString id = QString::number(entry->RecordID);
        const QString name = logs.Text(l, u"BEZ_1"_s);
        setField(entry, 2, id);
        // A log without a name shows its number instead, so the name field is not left empty.
        setField(entry, 3, name.isEmpty() ? id : name);
        // One query per log. The guard lies around the whole method, so a failure here also ends
        // the logs that follow, while those already read remain.
        const Rows values(ImpDB,
                          u"SELECT * FROM [LOG-DATEN] WHERE ABB_ID = "_s + TPJO_SQLCondition::Param(0) +
                              u" ORDER BY UTIEF"_s,
                          {logs.Text(l, u"ABB_ID"_s)});
        for (qsizetype v = 0; v < values.Count(); ++v) {
            TKClass_Record* value = valueTable->AppendObjectRecord(false);
            setField(value, 2, id);
            setField(value, 3, depthText(number(values.Text(v, u"UTIEF"_s)).value_or(0)));
            // The measured value is taken over as text without conversion, unlike the depth, which
            // falls back to 0.
            setField(value, 4, values.Text(v, u"M_WERT"_s));
        }
    }
}

// Goes once through the construction rows, which the start of Kennung sorts into caps, borehole
// intervals, pipe elements and water levels. Caps and well head come last, because they need the
// smallest top and the diameter found over all rows.
void TKClass_DatabaseProject::TKPLOT_FillConstruction(
    TKDODatabase& ImpDB, TKClass_KolvexObject& KolvexObject, const QString& Identifier,
    const std::function<std::optional<QString>(const QString&)>& Master)
{
    using namespace TK_DatabaseProject_TKPlot_impl;
    // Indexed by the table type number, so slots 0 to 3 stay null. A type from 4 to 8 without a
    // structure in this object stays null as well.
    TKClass_Table* tables[9] = {};
    for (quint16 type = 4; type <= 8; ++type) {
        if (const TKClass_TableStructure* structure = KolvexObject.TABLES_FindStructure(type))
            tables[type] = KolvexObject.TABLES_TableNeeded(structure->Description()->Tab_Desc());
    }
    // Gives null when the object has no such table; each caller tests this before it sets fields.
    const auto append = [&](quint16 type) { return tables[type] ? tables[type]->AppendObjectRecord(false) : nullptr; };
    bool pipesOk = false;
    qint32 pipeCount = Master(u"ANZ_ROHR"_s).value_or(QString()).trimmed().toInt(&pipesOk);
    // A missing or unreadable count means one pipe. A readable 0 stays 0, and then pipe rows are
    // skipped.
    if (!pipesOk)
        pipeCount = 1;
    std::array<Pipe, kPipes + 1> pipes{};
    qint32 filterNumber = 1;
    double lastBoreholeDiameter = kNoDepth;
    const QString projectID = KolvexObject.GetParams()->ProjectID();

    const Rows rows(ImpDB,
                    u"SELECT * FROM Ausbaudaten WHERE IDNR = "_s +
                        TPJO_SQLCondition::Param(0) + u" ORDER BY UTIEF"_s,
                    {Identifier});
    for (qsizetype r = 0; r < rows.Count(); ++r) {
        const QString kennung = rows.Text(r, u"Kennung"_s);
        const QString typ = rows.Text(r, u"Typ"_s);
        // Rows without Typ are skipped whatever their Kennung, caps and water levels included.
        if (typ.isEmpty())
            continue;
        // Empty numbers are 0; numbers that do not convert make the row unreadable.
        const auto read = [&](const QString& field, double& value) {
            const QString text = rows.Text(r, field).trimmed();
            if (text.isEmpty()) {
                value = 0;
                return true;
            }
            const std::optional<double> parsed = number(text);
            value = parsed.value_or(0);
            return parsed.has_value();
        };
        double top = 0;
        double bottom = 0;
        double diameterValue = 0;
        // The three numbers are checked before anything is written, so an unreadable row leaves no
        // partial record.
        if (!read(u"OTIEF"_s, top) || !read(u"UTIEF"_s, bottom) || !read(u"Durchmesser"_s, diameterValue))
            continue;
        // The fraction is cut off, not rounded: 219.9 becomes 219.
        const qint32 diameter = qint32(diameterValue);
        const QString label = rows.Text(r, u"Beschriftung 1"_s);
        const auto pipeNumber = [&](qsizetype prefix) {
            // Reads the one digit directly behind the prefix: "Ro3" with prefix length 2 gives 3,
            // "Ro" gives -1. The callers reject values outside their range.
            return kennung.size() > prefix && kennung.at(prefix).isDigit() ? kennung.at(prefix).digitValue() : -1;
        };
        if (kennung.startsWith(u"Kap"_s)) {
            const int n = pipeNumber(3);
            // The cap is only noted here. Its depth follows from the pipe's top, which may come in
            // a later row.
            if (n >= 1 && n <= kPipes && n <= pipeCount)
                pipes[n].Cap = number(rows.Text(r, u"VALUE"_s)).value_or(0) == -1;
        } else if (kennung.startsWith(u"Sch"_s)) {
            // BTR rows go to table 7 with the code "br". Other rows describe a drilled interval
            // and its backfill at once, so they fill both table 4 and table 5.
            if (typ == u"BTR"_s) {
                if (TKClass_Record* record = append(7)) {
                    setField(record, 3, depthText(top));
                    setField(record, 4, depthText(bottom));
                    setField(record, 5, QString::number(diameter));
                    setField(record, 2, u"br"_s);
                    setField(record, 9, label);
                }
                // The last BTR row in the order of UTIEF wins. The value is kept for the width of
                // the well head, even when table 7 is missing.
                lastBoreholeDiameter = diameter;
            } else {
                if (TKClass_Record* record = append(4)) {
                    setField(record, 2, depthText(top));
                    setField(record, 3, depthText(bottom));
                    setField(record, 4, QString::number(diameter));
                }
                if (TKClass_Record* record = append(5)) {
                    setField(record, 3, depthText(top));
                    setField(record, 4, depthText(bottom));
                    setField(record, 2, translated(typ, kBackfillCodes.begin(), kBackfillCodes.end()));
                    setField(record, 5, label);
                }
            }
        } else if (kennung.startsWith(u"Ro"_s)) {
            const int n = pipeNumber(2);
            // Guards the access to pipes[n] below, which is valid only up to kPipes, and drops
            // pipes beyond the number given in the master row.
            if (n < 1 || n > kPipes || n > pipeCount)
                continue;
            const QString code = translated(typ.left(1), kElementCodes.begin(), kElementCodes.end());
            // If the first letter was not translated, the whole Typ is kept: "F1" becomes "fir",
            // but "Z1" stays "Z1" and is not cut to "Z".
            const QString element = code == typ.left(1) ? typ : code;
            TKClass_Record* record = append(6);
            if (record) {
                setField(record, 3, QString::number(n));
                setField(record, 4, element);
                setField(record, 5, depthText(top));
                setField(record, 6, depthText(bottom));
                setField(record, 7, QString::number(diameter));
                setField(record, 9, label);
            }
            // The rows are ordered by bottom, not by top, so the minimum has to be searched. With
            // equal tops the first row keeps its diameter.
            if (top < pipes[n].Top) {
                pipes[n].Top = top;
                pipes[n].Diameter = diameter;
            }
            if (element == u"fir"_s) {
                // The same identifier goes into the pipe element and the filter record and links
                // the two. The number runs on over all pipes, so it stays unique within the
                // object.
                const QString invID = provisionalINVID(projectID, u"FIL"_s, filterNumber++);
                if (record)
                    setField(record, 2, invID);
                if (TKClass_Record* filter = append(8)) {
                    setField(filter, 2, invID);
                    setField(filter, 3, depthText(top));
                    setField(filter, 4, depthText(bottom));
                    setField(filter, 5, Master(u"AUSB_NAM1"_s).value_or(QString()).left(20));
                    QString name2 = Master(u"AUSB_NAM2"_s).value_or(QString()).left(20);
                    // Leaves digits, with the comma turned into a point: "1,5 mm" becomes "1.5"
                    // after trimming. Text with two numbers, such as "2 x 1,5", does not convert,
                    // and field 6 is then not set.
                    for (QChar& c : name2) {
                        if (c == u',')
                            c = u'.';
                        else if (!c.isDigit())
                            c = u' ';
                    }
                    bool ok = false;
                    const double value = name2.trimmed().toDouble(&ok);
                    if (ok)
                        setField(filter, 6, FloatToTextFixed(value, kDecimals, u'.'));
                }
            }
        } else if (kennung.startsWith(u"Gw"_s)) {
            const int n = pipeNumber(2);
            // Number 0 is accepted here, unlike for pipe elements. The pipes array is not used in
            // this branch, so kPipes is no limit.
            if (n < 0 || n > pipeCount)
                continue;
            if (TKClass_Record* record = append(6)) {
                setField(record, 3, QString::number(n));
                setField(record, 4, u"gw"_s);
                setField(record, 5, depthText(bottom));
                setField(record, 9, label);
            }
        }
    }

    // Neighbouring borehole intervals of one diameter become one.
    if (TKClass_Table* borehole = tables[4]) {
        TKClass_TableData* data = borehole->GetTableData();
        qsizetype i = 0;
        while (i + 1 < data->RecordCount()) {
            // Compares the diameter texts in field 4 and moves the bottom in field 3 down. 0 to 5
            // and 5 to 12 with 200, then 12 to 20 with 150, become 0 to 12 and 12 to 20. Gaps
            // between intervals are not considered.
            if (data->Record(i)->GetValue(4) == data->Record(i + 1)->GetValue(4)) {
                data->Record(i)->SetValue(3, data->Record(i + 1)->GetValue(3));
                // The index stays where it is, because the merged interval may also match the
                // record that has now moved up.
                data->DeleteRecord(i + 1);
            } else {
                ++i;
            }
        }
    }
    // Caps, each in front of the elements (a later pipe's cap before an earlier one's).
    if (TKClass_Table* elements = tables[6]) {
        for (int n = 1; n <= kPipes; ++n) {
            // A cap without any element of its pipe has no depth and is left out.
            if (!pipes[n].Cap || pipes[n].Top == kNoDepth)
                continue;
            TKClass_Record* record = elements->InsertObjectRecord(0, false);
            setField(record, 3, QString::number(n));
            setField(record, 4, u"sak"_s);
            // The cap covers the 0.1 above the pipe's top and is 20 wider than the pipe: top 0 and
            // diameter 125 give -0.1 to 0 and 145.
            setField(record, 5, depthText(pipes[n].Top - 0.1));
            setField(record, 6, depthText(pipes[n].Top));
            setField(record, 7, QString::number(qRound(pipes[n].Diameter + 20)));
            setField(record, 9, u"SEBA Kappe"_s);
        }
    }
    // The well head, unless the master row says it is below ground.
    if (TKClass_Table* special = tables[7];
        special && Master(u"OF_AUSB"_s).value_or(QString()).compare(u"Wahr"_s, Qt::CaseInsensitive) != 0 &&
        pipes[1].Diameter != kNoDepth) {
        // The noted BTR diameter has priority. Without one, the width is the diameter of pipe 1
        // plus 20, for example 145 for a pipe of 125.
        const double width = lastBoreholeDiameter != kNoDepth ? lastBoreholeDiameter : pipes[1].Diameter + 20;
        TKClass_Record* record = special->InsertObjectRecord(0, false);
        setField(record, 3, u"0"_s);
        setField(record, 4, u"0.1"_s);
        setField(record, 5, QString::number(qRound(width)));
        setField(record, 2, u"hyd"_s);
        setField(record, 7, Master(u"AB_UFLUR"_s).value_or(QString()).left(20));
    }
}

// The long name is passed along for the import. The object still belongs to the caller, whose loop
// frees it afterwards.
void TKClass_DatabaseProject::IMPORT_StoreTKPlotObject(TKClass_KolvexObject& KolvexObject)
{
    OBJECT_Import(-1, KolvexObject, 0, {}, KolvexObject.GENDATA_GetLongName());
}
