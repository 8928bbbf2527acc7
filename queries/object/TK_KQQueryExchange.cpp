// The exchange of an object query with the outside: the installed web-map component, measured-
// value writer and document-name parser, and the web-map page of all hits.
#include "queries/object/KolvexQueryExchange.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/EKolvexError.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextFiles.h"
#include "db/project/PJ_TC.h"
#include "documents/TADCDocumentTree.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjects.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructure.h"
#include "db/project/TK_KQResult.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_KQQuery.h"

#include "core/model/TK_KolvexCollection.h"
#include "queries/object/TK_KQQueryJobs.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>

#include <memory>
#include <vector>

#include <utility>

using namespace Qt::StringLiterals;

namespace TK_KQQueryExchange_impl {
namespace {

// Message numbers of the program's text resource. Most only label protocol lines and dialogs; the
// three export kinds below are also compared with the caller's input.
constexpr quint16 kMsgNoResults = 1662;
constexpr quint16 kMsgTooManyMarkers = 4904;
constexpr quint16 kMsgNote = 3189;
// The texts of this number and the next two are the keys that mesExportKindOf matches against
// TKQMesExportRequest::ExportKind, so whoever fills the request has to take the text from the same
// messages.
constexpr quint16 kMsgGeneralCSV = 7630;
constexpr quint16 kMsgUBAFormat = 6459;
constexpr quint16 kMsgAccessRows = 7648;
constexpr quint16 kMsgTableExists = 7650;
constexpr quint16 kMsgAnalyseQuery = 6001;
constexpr quint16 kMsgExporting = 6449;
constexpr quint16 kMsgWritingMeasurements = 6574;
constexpr quint16 kMsgExportCompleted = 7321;
constexpr quint16 kMsgDataSetsExported = 6266;
constexpr quint16 kMsgExportMeasuredValues = 7207;
constexpr quint16 kMsgMesExportMissing = 10971;
constexpr quint16 kMsgInvalidTableName = 10973;
constexpr quint16 kMsgDepthImportMissing = 10972;
constexpr quint16 kMsgImportDocuments = 8324;
constexpr quint16 kMsgNoDocument = 2956;
constexpr quint16 kMsgEntryExists = 3539;
constexpr quint16 kMsgTooLarge = 8329;
constexpr quint16 kMsgExecuted = 1043;
constexpr quint16 kMsgOverwritten = 8326;
constexpr quint16 kMsgImportedDocuments = 8337;
constexpr quint16 kMsgReplacedDocuments = 8338;
constexpr quint16 kMsgPresentDocuments = 8339;
constexpr quint16 kMsgSizeViolations = 8340;
constexpr quint16 kMsgImportGeneralData = 4143;
constexpr quint16 kMsgImportFieldMissing = 4144;
constexpr quint16 kMsgImportDataAvailable = 4145;
constexpr quint16 kMsgImportDataNotAvailable = 4146;
constexpr quint16 kMsgImportFieldsMissing = 4147;
constexpr quint16 kMsgDuplicateMapping = 4632;
constexpr quint16 kMsgImportNotPerformed = 4633;
constexpr quint16 kMsgObjectSeveralTimes = 4634;
constexpr quint16 kMsgObjectWriteProtection = 2963;

// The installed components, null until one is installed. They are not owned: installing another
// one hands back the previous pointer and deletes nothing, so whoever installs a component keeps
// it alive while it is in place.
IKolvexWebMap* gWebMap = nullptr;
IKolvexMesExport* gMesExport = nullptr;
IKolvexDocImportDepths* gDocImportDepths = nullptr;

// mek_None stands for a text that names no export; ExportMesData then returns before it asks for a
// writer.
enum TMesExportKind { mek_None, mek_CSV, mek_UBA, mek_Table };

// Compares the whole text exactly, so a differing case or an added blank gives mek_None.
TMesExportKind mesExportKindOf(const QString& Text)
{
    if (Text == GetResMessage(kMsgGeneralCSV))
        return mek_CSV;
    if (Text == GetResMessage(kMsgUBAFormat))
        return mek_UBA;
    if (Text == GetResMessage(kMsgAccessRows))
        return mek_Table;
    return mek_None;
}

// The register fields written before the measured values, as "TABLE.FIELD", in order.
QStringList registerFields(const TKClass_KQQuery::TKQMesExportRequest& Request, TMesPointRegType RegType)
{
    // The order of this list fixes the order of columns: registerFieldTable makes one definition
    // per entry and ExportMesData one value per entry, and the writer gets both lists. A field
    // added here therefore needs no change in those two places, but neither of them may skip an
    // entry.
    QStringList fields;
    if (Request.GMSFormat)
        fields << u"LOCREG.LONGNAME"_s << u"LOCREG.XCOORD"_s << u"LOCREG.YCOORD"_s << u"LOCREG.ZCOORDB"_s
               << u"LOCREG.ZCOORDE"_s;
    if (Request.LocationData)
        fields << u"LOCREG.SHORTNAME"_s << u"LOCREG.LONGNAME"_s << u"LOCREG.ZCOORDB"_s << u"LOCREG.ZCOORDE"_s;
    if (Request.Coordinates)
        fields << u"LOCREG.XCOORD"_s << u"LOCREG.YCOORD"_s;
    if (Request.MesPointData) {
        // Only the two register kinds named here contribute fields of the measuring point; for
        // another kind the list stays without them and the export goes on.
        if (RegType == mprt_PrbReg)
            fields << u"PRBREG.INVNAME"_s << u"PRBREG.INVZBEG"_s << u"PRBREG.INVZEND"_s;
        else if (RegType == mprt_FilReg)
            fields << u"ASBFILTR.MKZ"_s << u"FILREG.INVNAME"_s << u"FILREG.INVZBEG"_s << u"FILREG.INVZEND"_s;
    }
    return fields;
}

// The definitions of the register fields from the system structures (text of 255 for a field
// they do not define), named as listed.
TKOwned<TKClass_Table> registerFieldTable(const QStringList& Fields)
{
    // The table never gets records; it only carries the field definitions that are handed to the
    // writer.
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    TKClass_FieldDefs* defs = table->GetFieldDefs();
    for (const QString& name : Fields) {
        // "LOCREG.XCOORD" is split at the dot: LOCREG names the system structure, XCOORD the field
        // looked up in it. The definition added below keeps the full name with the table, which
        // tells apart fields of the same name in different tables.
        const TKClass_TableStructure* structure = GetSystemStructure(name.section(u'.', 0, 0));
        const TKClass_FieldDef* field =
            structure ? structure->FieldDefs()->FindFieldDef(name.section(u'.', 1)) : nullptr;
        // An unknown structure or field still gets a definition, so the number of definitions
        // stays equal to the number of values per hit.
        if (field)
            defs->AddField(name, field->Field_Type(), field->Field_Len(), field->Field_Dec());
        else
            defs->AddField(name, u"C"_s, 255, 0);
    }
    return table;
}

// The measured values of one hit as they are written: loaded with their value extensions,
// filtered by the pre-selection, converted to the unit the register row shows, values below the
// limit marked, and the fields put in the order of the field list after the sample fields.
TKOwned<TKClass_Table> loadExportTable(TPJO_Database& Database, TKClass_MeasurementDataType& DataType,
                                       const TKClass_KQResultObject& Hit,
                                       const TKClass_KQQuery::TKQMesExportRequest& Request, qint32 UnitConversion)
{
    // One set of options serves the load and the conversion below, so both work on the same form
    // of the values.
    const TMESLoadOptions options = mlopt_LoadExtMesVal;
    TKOwned<TKClass_Table> data = TK_Kolvex::CreateRoot<TKClass_Table>();
    Database.MEASUREMENTS_LoadDataType(Hit.GetINVID(), DataType, *data, options, 0);
    // A pre-selection that cannot be applied ends the whole export with an error. Carrying on
    // would write the records unfiltered, which the user would take for the selected ones.
    if (Request.Selectors && !Request.Selectors->FilterDataTypeTable(data.get(), DataType.Code()))
        throw EKolvexError::CreateStrFmt(0, u"The pre-selection cannot be applied to the data type %s."_s,
                                         {DataType.DATTYP_GetName()});
    data->MakeMesLoadInterpretationAndUnitConvert(options, UnitConversion);
    data->SetMesUnderLimitForExport();
    // Without a field list every loaded parameter is written, in the order in which the table
    // holds them.
    if (Request.FieldList.isEmpty())
        return data;
    const TKClass_FieldDefs* own = data->GetFieldDefs();
    TKOwned<TKClass_FieldDefs> mapped = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    const qint32 start = TKClass_MeasurementDataType::MESPARAM_DATATYPE_ParameterStart();
    // The fields in front of the parameter start describe the sample and are kept whatever the
    // field list says. The second bound covers a table with fewer fields than that.
    for (qint32 i = 0; i < start && i < qint32(own->Count()); ++i)
        mapped->AddClassCopyToCollection(own->GetFieldDef(i));
    for (const QString& name : Request.FieldList) {
        // Names the table does not know (index below 0), sample fields already copied above (index
        // below start) and repeated names are passed over. With a start of 4 and the list PH, CL,
        // PH the result has six fields: the four sample fields, PH and CL.
        const qint32 index = own->FindFieldIndex(name);
        if (index >= start && mapped->FindFieldIndex(name) < 0)
            mapped->AddClassCopyToCollection(own->GetFieldDef(index));
    }
    // The mapped definitions are copies in a collection of their own, so they stay valid when the
    // table's definitions are overwritten on the next line. After that line the pointer own no
    // longer describes the old layout and must not be used for lookups.
    data->MapToStructure(mapped.get());
    data->GetFieldDefs()->AssignClass(mapped.get());
    return data;
}

} // namespace
} // namespace TK_KQQueryExchange_impl

// Puts the marker fragments into the page made by the web-map component. A page without the macro
// comes back unchanged, and the fragments are then dropped.
QString KQReplaceLocationFragment(const QString& Page, const QString& Fragments)
{
    static const QString macro = u"$%LocationFragment$"_s;
    const qsizetype at = Page.indexOf(macro, 0, Qt::CaseInsensitive);
    if (at < 0)
        return Page;
    QString result = Page;
    // Replaces by position and length, so only the first occurrence is filled, in whatever case it
    // is written, and a macro text inside the fragments is not expanded again.
    result.replace(at, macro.size(), Fragments);
    return result;
}

// Null while no component is installed; callers have to test for it.
IKolvexWebMap* KolvexWebMap()
{
    return TK_KQQueryExchange_impl::gWebMap;
}

IKolvexWebMap* InstallKolvexWebMap(IKolvexWebMap* WebMap)
{
    // Returns the component that was in place, so a caller can put it back later. Null takes the
    // component out.
    return std::exchange(TK_KQQueryExchange_impl::gWebMap, WebMap);
}

IKolvexMesExport* KolvexMesExport()
{
    // ExportMesData turns a null result into the error 10971.
    return TK_KQQueryExchange_impl::gMesExport;
}

IKolvexMesExport* InstallKolvexMesExport(IKolvexMesExport* Writer)
{
    // As with the web map, the former writer goes back to the caller, who still has to release it
    // if it is his.
    return std::exchange(TK_KQQueryExchange_impl::gMesExport, Writer);
}

IKolvexDocImportDepths* KolvexDocImportDepths()
{
    // Needed only for imports with tido_Depth; the match by file name works without it.
    return TK_KQQueryExchange_impl::gDocImportDepths;
}

IKolvexDocImportDepths* InstallKolvexDocImportDepths(IKolvexDocImportDepths* DocImportDepths)
{
    // The former parser is returned, not deleted.
    return std::exchange(TK_KQQueryExchange_impl::gDocImportDepths, DocImportDepths);
}

// Takes the page from the component, then makes one fragment per hit and puts them together into
// the macro of the page. ShowMessageOnly tells the caller whether the returned text is just a
// message or a real map page.
QString TKClass_KQQuery::GetGoogleMapsHtml(bool& ShowMessageOnly, TStringList* TempFileList)
{
    using namespace TK_KQQueryExchange_impl;
    ShowMessageOnly = false;
    // A query that has not been executed is treated like one without hits, even if its result
    // still holds objects from an interrupted run.
    const qint32 count = IsExecuted() ? ObjectCount() : 0;
    if (count == 0) {
        ShowMessageOnly = true;
        return GetResMessage(kMsgNoResults);
    }
    IKolvexWebMap* webMap = KolvexWebMap();
    // The empty text comes with ShowMessageOnly false, so a caller has to check for an empty page
    // as well as for the flag.
    if (!webMap)
        return QString();
    // Has to run first: it sets ShowMessageOnly and makes the page into which the fragments go.
    QString page = webMap->PrepareGoogleMapHTML(ShowMessageOnly);
    // The list is filled before the return for a message, so the caller learns of the component's
    // files in that case too. Its former entries are cleared.
    if (TempFileList) {
        TempFileList->Clear();
        for (const QString& file : webMap->TempFiles())
            TempFileList->Add(file);
    }
    if (ShowMessageOnly)
        return page;
    qint32 used = count;
    // With 250 hits and a maximum of 100 the user is told so and the hits 0 to 99 get markers.
    // Exactly 100 hits give no note.
    const qint32 maximum = webMap->MaxConfiguredCount();
    if (count > maximum) {
        used = maximum;
        KolvexInteraction().Inform(GetResMessageFmt(kMsgTooManyMarkers, {QueryName(), maximum, maximum}),
                                   GetResMessage(kMsgNote), mtInformation);
    }
    const qint32 code = webMap->GetEPSGCode();
    QString fragments;
    for (qint32 i = 0; i < used; ++i) {
        TKClass_KQResultObject* hit = ObjectAt(i);
        // Converting comes before the fragment, because the fragment is made from the hit as
        // PrepareForGoogleMap leaves it. The hit itself is changed by this. A hit that cannot be
        // converted gets no marker, and the others still do.
        if (hit && PrepareForGoogleMap(*hit, code))
            fragments += GetHTMLForGoogleMap(*hit, i == used - 1);
    }
    return KQReplaceLocationFragment(page, fragments);
}

// Works in two stages: first the link, the columns and the uniqueness of the import field are
// checked for the whole table, and only then are objects loaded. A refusal therefore leaves every
// object as it was and shows up only in the protocol.
void TKClass_KQQuery::OBJECTS_ImportGeneralData(const TKClass_Table& ImportTable, const QString& ObjectLink,
                                                const QString& DateFormat, const TStringList& ImportColumns,
                                                TStringList& Protocol, bool PreviewOnly)
{
    using namespace TK_KQQueryExchange_impl;
    // Only the first equals sign separates. "LONGNAME = Well" gives position 9, the object field
    // LONGNAME and the import field Well, both trimmed.
    const qsizetype equals = ObjectLink.indexOf(u'=');
    const QString objectField = ObjectLink.left(equals).trimmed();
    // Without an equals sign the import field stays empty, the index below becomes -1 and the
    // import ends with the message for a missing field.
    const QString importField = equals < 0 ? QString() : ObjectLink.mid(equals + 1).trimmed();
    const TKClass_FieldDefs* fields = ImportTable.GetFieldDefs();
    const qint32 importIndex = importField.isEmpty() ? -1 : fields->FindFieldIndex(importField);
    if (importIndex < 0) {
        Protocol.Add(GetResMessageFmt(kMsgImportFieldMissing, {importField}));
        return;
    }
    TImportCols columns;
    // Resolves the column lines against the fields of the import table; when none is left there is
    // nothing to import.
    columns.Setup(ImportColumns, fields);
    if (columns.isEmpty()) {
        Protocol.Add(GetResMessage(kMsgImportFieldsMissing));
        return;
    }
    const qsizetype records = ImportTable.GetRecordCount();
    // The link must lead to one record, since findRecord takes the first match and would silently
    // pass over later ones. Values are compared trimmed, so "A1" and "A1 " count as duplicates,
    // and so do two blank values.
    QSet<QString> importValues;
    for (qsizetype r = 0; r < records; ++r) {
        const QString value = ImportTable.GetRecord(r)->GetValue(importIndex).trimmed();
        if (importValues.contains(value)) {
            Protocol.Add(GetResMessageFmt(kMsgDuplicateMapping, {importField}));
            Protocol.Add(GetResMessage(kMsgImportNotPerformed));
            return;
        }
        importValues.insert(value);
    }
    // Trims the record's value just as the duplicate check does, so the match found here is the
    // only one. The comparison is case-sensitive. The pointer belongs to the import table.
    const auto findRecord = [&](const QString& Value) -> const TKClass_Record* {
        for (qsizetype r = 0; r < records; ++r) {
            const TKClass_Record* record = ImportTable.GetRecord(r);
            if (record->GetValue(importIndex).trimmed() == Value)
                return record;
        }
        return nullptr;
    };
    // The values of the object field met so far, over all hits of this run.
    QSet<QString> met;
    // Each hit's object is loaded, handled by the function below and freed before the next. The
    // function writes one protocol block per object and chooses among four cases: no value, value
    // met before, no record, record found.
    KQForEachHitObject(
        *this, GetResMessage(kMsgImportGeneralData), KQJobTabSet({1}),
        [&](const TKClass_KQResultObject&, TKClass_KolvexObject& Object, TKClass_DatabaseProject& Project) {
            Protocol.Add(Object.INVID_GetLocationINVID() + u":--  "_s + Object.GENDATA_GetShortName() + u"  --  "_s +
                         Object.GENDATA_GetLongName() + u"  ----"_s);
            const QString value = Object.GENDATA_GetFieldContent(objectField).trimmed();
            const QString head = objectField + u": "_s;
            // Tested first, so that several objects without a value are each reported as having no
            // data and not as repetitions of each other.
            if (value.isEmpty()) {
                Protocol.Add(head + u"- "_s + GetResMessage(kMsgImportDataNotAvailable));
            } else if (met.contains(value)) {
                Protocol.Add(head + value + u"   : "_s + u"- "_s + GetResMessage(kMsgObjectSeveralTimes));
                Protocol.Add(GetResMessage(kMsgImportNotPerformed));
            } else if (const TKClass_Record* record = findRecord(value); !record) {
                Protocol.Add(head + value + u"   : "_s + GetResMessage(kMsgImportDataNotAvailable));
            } else {
                Protocol.Add(head + value + u"   : "_s + GetResMessage(kMsgImportDataAvailable));
                // Tested only after the record was found and reported, so the protocol shows for a
                // protected object both that data exists and that it was not taken over.
                if (Object.GENDATA_ReadOnly()) {
                    Protocol.Add(GetResMessage(kMsgObjectWriteProtection) + u" - "_s +
                                 GetResMessage(kMsgImportNotPerformed));
                } else {
                    // Runs in preview too: it changes the object in memory and writes its protocol
                    // lines, so the preview shows what a real run would report. Only the saving
                    // below is left out.
                    Object.GENDATA_ImportData(*record, columns, DateFormat, &Protocol);
                    if (!PreviewOnly) {
                        // Must come before the comparison on the next line, so that values derived
                        // here are saved together with the imported ones.
                        Object.TABLES_SpecialCalcBeforeSave(ilo_ImportGeneralData);
                        // An import that changes nothing causes no write to the database.
                        if (Object.TABLES_CalculateUpdated())
                            Project.OBJECT_SaveUpdates(Object, false);
                    }
                }
            }
            // Remembered whatever the outcome was. If the first object with "A1" had no record or
            // was protected, a second one with "A1" is still reported as occurring several times.
            if (!value.isEmpty())
                met.insert(value);
            Protocol.Add(QString());
            Protocol.Add(QString(80, u'_'));
            Protocol.Add(QString());
            return true;
        },
        1);
}

// Settles the kind, the writer and the data type first, then opens the target, then loads and
// writes one hit after the other, and closes the target at the end. The first hit decides the data
// type, the register kind and the register columns for all hits, so the hits should be measuring
// points of one kind.
void TKClass_KQQuery::ExportMesData(const TKQMesExportRequest& Request)
{
    using namespace TK_KQQueryExchange_impl;
    // An empty list, an unknown kind, a project without a database and an unknown data type all
    // end the export without a message.
    if (Request.Hits.isEmpty() || !Request.Hits.first())
        return;
    const TMesExportKind kind = mesExportKindOf(Request.ExportKind);
    if (kind == mek_None)
        return;
    IKolvexMesExport* writer = KolvexMesExport();
    if (!writer)
        throw EKolvexError::CreateRes(kMsgMesExportMissing);
    QString databaseFile;
    QString tableName;
    if (kind == mek_Table) {
        // "out.mdb|RESULTS" gives the file out.mdb and the table RESULTS. The second part runs to
        // the end of the text, so "out.mdb|A|B" passes "A|B" as one name to the check below.
        databaseFile = Request.ExportFile.section(u'|', 0, 0).trimmed();
        tableName = Request.ExportFile.section(u'|', 1).trimmed();
        if (!KQIsPlainIdentifier(tableName))
            throw EKolvexError::CreateResFmt(kMsgInvalidTableName, {tableName});
    }

    // The data type and the register kind from the first hit's project.
    const TKClass_KQResultObject& first = *Request.Hits.first();
    // The cast gives null for a project that is not a database project, and the export then ends.
    auto* firstProject = dynamic_cast<TKClass_DatabaseProject*>(ProjektNeeded(first));
    TPJO_Database* database = firstProject ? firstProject->Database() : nullptr;
    if (!database)
        return;
    TKClass_MeasurementDescription& description = database->DatabaseINV();
    const TKClass_MeasurementDataType* found = description.DATATYPE_COMPLEX_FindDataType(Request.DataTypeDesc);
    if (!found)
        return;
    // Works on copies, because the found data type belongs to the database's description and
    // reducing it there would affect every other user of that description. dataType is the reduced
    // copy for the writer, loadType the full one for reading.
    TKOwned<TK_Kolvex> copy = found->CreateCopy();
    auto& dataType = static_cast<TKClass_MeasurementDataType&>(*copy);
    if (!Request.FieldList.isEmpty())
        found->DATTYP_GetFromFieldList(dataType, Request.FieldList);
    // The values are read with every parameter of the data type: the stored tables hold them
    // all, in their order. The field list picks and orders them afterwards.
    TKOwned<TK_Kolvex> fullCopy = found->CreateCopy();
    auto& loadType = static_cast<TKClass_MeasurementDataType&>(*fullCopy);
    // Creating fails when the tables exist already; a table that is really missing makes the
    // load of the first hit report.
    try {
        database->MEASUREMENTS_CreateDataTypeTables(dataType);
    } catch (const std::exception&) {
    }
    // Characters 10 to 12 of the 16-character object id, counted from 0, name the measuring-point
    // type: "ABCDEFGHIJKLM001" gives "KLM". The description turns that type into the register
    // kind, which decides between the PRBREG and FILREG columns.
    const auto regType = TMesPointRegType(description.GetInvTypeRegType(first.GetINVID().mid(10, 3)));
    const QStringList fields = registerFields(Request, regType);
    TKOwned<TKClass_Table> registerTable = registerFieldTable(fields);
    // The writer has to know the name style and the columns before a target is prepared.
    writer->FUseLongNames = Request.LongNames;
    writer->SetObjects(dataType, *registerTable->GetFieldDefs());

    // The target.
    if (kind == mek_CSV && !Request.GMSFormat)
        writer->PrepareCSV(Request.ExportFile);
    if (kind == mek_Table) {
        writer->DBCreateAccessAndOpen(databaseFile);
        // An existing table is dropped only after the user agrees; with any other answer it stays
        // and the export ends.
        if (writer->ExportTabExists(tableName)) {
            if (KolvexInteraction().Ask(GetResMessageFmt(kMsgTableExists, {tableName}), GetResMessage(kMsgAnalyseQuery),
                                        {mbYes, mbNo}, mbYes, mtConfirmation) != mrYes)
                return;
            writer->ExportTabDrop(tableName);
        }
        writer->ExportTabPrepareDest(tableName);
    }
    // Collects the rows of all hits for the GMS form, which is sorted as a whole and written only
    // after the loop.
    TKOwned<TKClass_Table> gmsTable = TK_Kolvex::CreateRoot<TKClass_Table>();
    qint32 written = 0;
    bool cancelled = false;
    try {
        // One step per hit and one more for the closing step after the loop.
        TKActionScope progress(kMsgExporting, qint32(Request.Hits.size()) + 1, kdaOpt_AllowCancel);
        for (TKClass_KQResultObject* hit : Request.Hits) {
            if (!hit)
                continue;
            KolvexInteraction().SetActionTxtInc(hit->VisName());
            if (KolvexInteraction().ActionCancelled()) {
                cancelled = true;
                break;
            }
            // Hits may come from different projects, so each one is read through its own project
            // and database, not through that of the first hit.
            auto* project = dynamic_cast<TKClass_DatabaseProject*>(ProjektNeeded(*hit));
            if (!project || !project->Database())
                continue;
            const TPJO_LOCRegInfo* info = ReadLOCREGInfo(*hit, lrlAll, tuc_locreg);
            if (!info)
                continue;
            // One entry per register field, empty ones included; leaving one out would shift all
            // following values into the wrong columns.
            QStringList values;
            for (const QString& field : fields) {
                const QString table = field.section(u'.', 0, 0);
                const QString name = field.section(u'.', 1);
                QString value = info->GetField(table, hit->GetINVID(), name);
                // Turns a depth below the start height into a height: with ZCOORDB 52.3 and
                // INVZBEG 2.5 the value becomes 49.8. An empty depth stays empty, since it would
                // otherwise turn into the height of the ground itself.
                if (Request.CalculateHeights && Request.MesPointData &&
                    (name == u"INVZBEG"_s || name == u"INVZEND"_s) && !value.isEmpty())
                    value = FloatToStrDot(info->ZCOORDB - value.toDouble());
                values.append(value);
            }
            // Uses the full data type for reading; the field list is applied inside, after loading
            // and converting. The unit comes from this hit's register row, so it can differ from
            // hit to hit.
            TKOwned<TKClass_Table> data = loadExportTable(*project->Database(), loadType, *hit, Request,
                                                          qint32(info->UnitConversionType()));
            // A hit without records, for instance after the pre-selection, writes nothing at all,
            // not even its register values.
            if (data->GetRecordCount() == 0)
                continue;
            switch (kind) {
            case mek_CSV:
                // The GMS form only adds rows to gmsTable here, while the plain form writes to the
                // text file prepared above.
                if (Request.GMSFormat)
                    writer->GMSExportCSV(*gmsTable, values, *data, Request.FieldList);
                else
                    writer->ExportCSV(values, *data);
                break;
            case mek_UBA:
                writer->WriteUBA(*data, Request.ExportFile, values, Request.FieldList);
                break;
            case mek_Table:
                // The rows are first prepared from the register values and the data, then written
                // to the table; the order of the two calls matters.
                writer->PrepareExportTab(values, *data);
                writer->ExportTable(tableName);
                break;
            case mek_None:
                break;
            }
            // Counts measured records, not hits; this is the number shown at the end.
            written += qint32(data->GetRecordCount());
        }
        // The closing step belongs inside the try block, so an error while closing is handled like
        // one while writing.
        if (!cancelled) {
            KolvexInteraction().SetActionResInc(kMsgWritingMeasurements);
            if (kind == mek_Table)
                writer->DBReset();
            else if (!Request.GMSFormat)
                writer->CloseText();
        }
    } catch (...) {
        // Resets the writer's database before the error goes on to the caller.
        if (kind == mek_Table)
            writer->DBReset();
        throw;
    }
    // After a cancel no completion message appears, and in the GMS form no file is written,
    // because that happens further down.
    if (cancelled) {
        if (kind == mek_Table)
            writer->DBReset();
        else
            writer->CloseText();
        return;
    }
    if (Request.GMSFormat && kind == mek_CSV) {
        // Sorting has to come before CreateASCII, which takes the rows in their current order.
        gmsTable->SortByField(0, 3, true);
        TStringList lines;
        gmsTable->CreateASCII(lines, u',', true);
        SaveTextFileUTF8(Request.ExportFile, lines.Text());
    }
    KolvexInteraction().Inform(GetResMessage(kMsgExportCompleted) + u' ' +
                                   GetResMessageFmt(kMsgDataSetsExported, {QString::number(written)}),
                               GetResMessage(kMsgExportMeasuredValues), mtInformation);
}

// For each hit: load the object, take its value of the mapping field, find the files for it, and
// add or replace one document per file. Messages are gathered in lines and reach the protocol only
// after the loop, because the counts that go on top are not known earlier.
void TKClass_KQQuery::OBJECTS_ImportDocumentFiles(const QString& DocumentName, const QString& FileExtension,
                                                  const QString& MappingField, const QString& TreePath,
                                                  const QString& RegularExpression, const QString& Description,
                                                  const QStringList& FileList, TStringList& Protocol,
                                                  TPJO_Database& Database, qint64 MaxSize,
                                                  TImportDocumentsOptions Options)
{
    using namespace TK_KQQueryExchange_impl;
    const bool byDepth = Options & tido_Depth;
    const bool saveAsFile = Options & tido_SaveAsFile;
    IKolvexDocImportDepths* parser = KolvexDocImportDepths();
    if (byDepth) {
        if (!parser)
            throw EKolvexError::CreateRes(kMsgDepthImportMissing);
        // The expression is applied to the whole file list once; in the loop the parser is only
        // asked for the entries of one object's value.
        parser->ProcessExpression(FileList, RegularExpression);
    }
    qint32 imported = 0;
    qint32 replaced = 0;
    qint32 present = 0;
    qint32 violations = 0;
    TStringList lines;
    const qint32 count = IsExecuted() ? ObjectCount() : 0;
    {
        // The enclosing block ends the progress window before the protocol is put together.
        TKActionScope progress(kMsgImportDocuments, count + 1, kdaOpt_AllowCancel);
        for (qint32 i = 0; i < count; ++i) {
            const TKClass_KQResultObject* hit = ObjectAt(i);
            if (!hit)
                continue;
            KolvexInteraction().SetActionTxtInc(QString::number(i + 1) + u" / "_s + QString::number(count));
            // Leaves the loop but not the method: documents imported so far stay and are counted
            // in the summary.
            if (KolvexInteraction().ActionCancelled())
                break;
            TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
            if (!QLoadKolvexObject(*hit, *object, tuc_original, KQJobTabSet({1}), TLTO_TabSet(), lim_NoCheck))
                continue;
            const QString mapping = object->GENDATA_GetFieldContent(MappingField).trimmed();
            // A hit without a value of the mapping field is skipped without a protocol line; only
            // a value for which no file is found is reported.
            if (mapping.isEmpty())
                continue;
            const QString locationID = object->INVID_GetLocationINVID();
            const QString prefix = locationID + u":--  "_s + object->GENDATA_GetShortName() + u"  --  "_s +
                                   object->GENDATA_GetLongName();
            // The documents of the hit: file and, with depths, the entry.
            QList<IKolvexDocImportDepths::TEntry> found;
            if (byDepth) {
                found = parser->GetCollectionByObjectName(mapping);
            } else {
                // The value B12 with the extension pdf looks for B12.pdf. A path ending in b12.PDF
                // matches, B12_1.pdf does not. The folder is ignored, so files of the same name
                // from two folders give two entries.
                const QString wanted = mapping + u'.' + FileExtension;
                for (const QString& file : FileList) {
                    if (QFileInfo(file).fileName().compare(wanted, Qt::CaseInsensitive) == 0)
                        found.append({file, mapping, QString(), 0, 0});
                }
            }
            if (found.isEmpty()) {
                lines.Add(prefix + u"  ----"_s + GetResMessageFmt(kMsgNoDocument, {mapping}));
                continue;
            }
            for (const IKolvexDocImportDepths::TEntry& entry : std::as_const(found)) {
                // Read again for every entry, so a document that an earlier entry of the same hit
                // has added is found as existing here.
                TADCObjects archive;
                archive.PRJID = object->GetProjectID();
                archive.INVID = locationID;
                Database.DOCUMENTS_GetADCObjects(archive);
                const QFileInfo info(entry.FileName);
                QString name;
                // With depths the name given by the expression goes before the fixed one; without
                // depths the fixed name goes before the file's own name. If a fixed name applies
                // to several files of one hit, the second file meets the document of the first and
                // is replaced or reported according to tido_Overwrite.
                if (byDepth)
                    name = !entry.DocumentName.isEmpty() ? entry.DocumentName : DocumentName;
                else
                    name = !DocumentName.isEmpty() ? DocumentName : info.completeBaseName();
                // An existing document of the name under the tree path (or, without a tree
                // path, anywhere; a document that no folder holds counts as under any path).
                TADCObject* existing = nullptr;
                // Filled from two sources, the documents of the wanted folder first and then those
                // without a folder. A document of the same name in another folder is in neither
                // and does not count as existing.
                std::vector<const TADCObject*> candidates;
                if (!TreePath.isEmpty() && archive.DocumentTree) {
                    // The documents of the tree path's folder ("\Documents\Reports").
                    QString folder = TreePath;
                    // Strips the outer backslashes so that the search path can be built in one
                    // form: "\Documents\Reports" becomes "Documents\Reports" and then
                    // "\\Documents\Reports\".
                    while (folder.startsWith(u'\\'))
                        folder.remove(0, 1);
                    while (folder.endsWith(u'\\'))
                        folder.chop(1);
                    std::vector<std::unique_ptr<TADCObject>> copies;
                    // The search delivers objects owned by copies, which are gone at the end of
                    // this block. Each is therefore looked up by its id in the archive, whose own
                    // record is the one to be updated later.
                    archive.DocumentTree->GetSearchPathADCList(u"\\\\"_s + folder + u'\\', &copies, false);
                    for (const auto& copy : copies)
                        if (const TADCObject* document = archive.FindADCObjectByID(copy->ADC_ID))
                            candidates.push_back(document);
                }
                for (qsizetype d = 0; d < archive.Count(); ++d) {
                    const TADCObject* document = archive.Items(d);
                    if (TreePath.isEmpty() || !archive.DocumentTree || !archive.GetTreeEntryByADCID(document->ADC_ID))
                        candidates.push_back(document);
                }
                // The first match wins, so a document in the wanted folder goes before one without
                // a folder.
                for (const TADCObject* candidate : candidates) {
                    if (CompareTextAsciiCase(candidate->ADC_NAME, name, true) == 0) {
                        // The cast is allowed because the record belongs to the local archive,
                        // which is not const; the pointer is valid as long as this archive lives,
                        // that is for this entry.
                        existing = const_cast<TADCObject*>(candidate);
                        break;
                    }
                }
                if (existing && !(Options & tido_Overwrite)) {
                    lines.Add(prefix + u"  ----"_s + GetResMessageFmt(kMsgEntryExists, {name}));
                    ++present;
                    continue;
                }
                QFile file(entry.FileName);
                // An unreadable file ends the whole import with an error instead of being skipped.
                if (!file.open(QIODevice::ReadOnly))
                    throw EKolvexError::CreateStrFmt(0, u"The file %s cannot be read."_s, {entry.FileName});
                auto document = std::make_unique<TADCObject>();
                document->ADC_TYPE = info.suffix();
                document->ADC_DESC = Description;
                document->ADC_NAME = name;
                document->ADC_DATETIME = info.lastModified();
                document->ADC_PRJID = archive.PRJID;
                document->ADC_INVID = locationID;
                // A file name is kept only for a link; for stored content it stays empty.
                document->ADC_FILE = saveAsFile ? QString() : entry.FileName;
                document->ADC_DB = &Database;
                if (byDepth)
                    document->ADC_DepthInfo = TADC_DepthInfo{entry.DepthTop, entry.DepthBottom};
                // The file is read for a link too, since the size of the document is taken from
                // the data.
                document->ADC_DATA = std::make_unique<TKolvexStream>(file.readAll());
                document->ADC_SIZE = document->ADC_DATA->Size();
                // Has to precede the size check, which measures the data as they are then. With a
                // limit of 1,000,000 bytes, a file of 1,500,000 that shrinks to 600,000 is
                // imported with tido_Zip and refused without it.
                if (saveAsFile && (Options & tido_Zip))
                    document->ZipData();
                // Applies to stored content only; links have no limit, and a limit of 0 or less
                // switches the check off.
                if (saveAsFile && MaxSize > 0 && document->ADC_DATA->Size() > MaxSize) {
                    lines.Add(prefix + u"  ----"_s +
                              GetResMessageFmt(kMsgTooLarge, {FormatByteSize(quint64(MaxSize))}));
                    ++violations;
                    continue;
                }
                // The existing record keeps its id, name, project and place in the tree; only
                // content and descriptive fields change, so the document structure need not be
                // saved again.
                if (existing) {
                    // The record of the existing document takes the new content and data.
                    existing->ADC_TYPE = document->ADC_TYPE;
                    existing->ADC_DESC = document->ADC_DESC;
                    existing->ADC_FILE = document->ADC_FILE;
                    existing->ADC_DepthInfo = document->ADC_DepthInfo;
                    existing->ADC_DATETIME = document->ADC_DATETIME;
                    existing->ADC_OPT = document->ADC_OPT;
                    existing->ADC_SIZE = saveAsFile ? document->ADC_DATA->Size() : 0;
                    existing->ADC_DB = &Database;
                    // Moves the content over; from here on document has no data and must not be
                    // asked for its size.
                    existing->ADC_DATA = std::move(document->ADC_DATA);
                    // The record is updated in either case, the content is written only when it is
                    // stored in the database. The data are released after both calls, since the
                    // second one needs them.
                    Database.DOCUMENTS_HandleDocumentData(tecmd_update, *existing, saveAsFile);
                    if (saveAsFile)
                        Database.DOCUMENTS_WriteDocumentData(*existing);
                    existing->UnLoadData();
                    ++replaced;
                    lines.Add(prefix + u"("_s + name + u")  ----"_s + GetResMessage(kMsgExecuted) + u' ' +
                              GetResMessage(kMsgOverwritten));
                    continue;
                }
                if (!saveAsFile)
                    document->ADC_SIZE = document->ADC_DATA->Size();
                Database.DOCUMENTS_AddDocument(*document, saveAsFile);
                document->UnLoadData();
                // The archive takes ownership, so the document is reached only through added
                // afterwards.
                TADCObject* added = archive.Add(std::move(document));
                // Filing needs both a tree and a path; otherwise the document is stored without a
                // folder and a later import finds it under any path.
                if (archive.DocumentTree && !TreePath.isEmpty()) {
                    TADCTreeEntry* folder = archive.AddFullDocumentPath(TreePath);
                    archive.AddDocumentTreeEntry(folder, added);
                    // A tree that is new for this archive is inserted, one read from the database
                    // is updated.
                    Database.DOCUMENTS_HandleStructure(archive.NewDocTree ? tecmd_insert : tecmd_update, archive);
                }
                ++imported;
                lines.Add(prefix + u"("_s + name + u")  ----"_s + GetResMessage(kMsgExecuted));
            }
        }
    }
    TStringList summary;
    // The first count includes the replaced documents: 3 new and 2 replaced ones are shown as 5
    // imported and 2 replaced.
    const struct {
        quint16 Message;
        qint32 Count;
    } counts[] = {{kMsgImportedDocuments, imported + replaced},
                  {kMsgReplacedDocuments, replaced},
                  {kMsgPresentDocuments, present},
                  {kMsgSizeViolations, violations}};
    for (const auto& c : counts) {
        if (c.Count > 0)
            summary.Add(GetResMessage(c.Message) + u": "_s + QString::number(c.Count));
    }
    // An empty line separates the summary from what follows, but only when there is a summary.
    if (summary.Count() > 0)
        summary.Add(QString());
    // Inserting at the rising index keeps the order of the summary and puts it in front of
    // anything the caller already had in the protocol; the lines per document go to the end.
    for (qsizetype i = 0; i < summary.Count(); ++i)
        Protocol.Insert(i, summary.Strings(i));
    for (qsizetype i = 0; i < lines.Count(); ++i)
        Protocol.Add(lines.Strings(i));
}
