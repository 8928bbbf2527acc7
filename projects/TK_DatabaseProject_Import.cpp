// New objects of the project from exchange files: one object per GEF or SEP file, SEP
// catalogues split into temporary single-object SEP files; and one object per selected record
// of a table of general data.
#include "projects/TK_DatabaseProject.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_ObjectTypeVars.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/messages/EKolvexError.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/TextFiles.h"
#include "db/project/PJ_TC.h"
#include "projects/KolvexObjectExchangeServices.h"
#include "projects/KolvexSEPCatalogue.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QFile>

using namespace Qt::StringLiterals;

namespace TK_DatabaseProject_Import_impl {

constexpr quint16 kMsgSEPImport = 2450;
constexpr quint16 kMsgDamagedFile = 2074;
constexpr quint16 kMsgCannotOpen = 1686;
constexpr quint16 kMsgFileNotCreated = 1709;
constexpr quint16 kMsgNewObject = 2318;
constexpr quint16 kMsgImportGeneralData = 4143;
constexpr quint16 kMsgNoImportFields = 4147;
constexpr quint16 kMsgNoNameField = 4631;
constexpr quint16 kMsgProceed = 5839;

// The general-data table of the object type in the definitions (the first main table of type
// 1); empty when it has none.
QString generalDataTable(const IKolvexObjectTypeDefinitions& definitions, const QString& objectType)
{
    // An object type missing from the definitions has a negative index and counts as having no
    // general-data table; the caller gets an empty name instead of an error.
    const qsizetype index = definitions.ObjectTypeIndex(objectType);
    if (index < 0)
        return QString();
    const TKClass_TableStructures* structures = definitions.GetTableStructures();
    for (const QString& table : definitions.ObjectTypeEntry(index).TableNames) {
        // A listed table without a structure is passed over, and the first match in the order of
        // TableNames wins.
        const TKClass_TableStructure* structure = structures->TableStructureByDescriptor(table);
        if (structure && structure->Description()->Tab_Type() == 1 && structure->Description()->IsMainTab())
            return table;
    }
    return QString();
}

// Whether the system's variables of the object type compute the long name by a field macro.
bool longNameByMacro(const QString& objectType, const QString& generalData)
{
    // The variables come from the installed system definitions, while the caller takes the table
    // name from the definitions of the database. For a table T the key looked up is T.LONGNAME; an
    // empty table name would leave just .LONGNAME, so it is excluded before the search.
    const auto* system = dynamic_cast<const TKClass_ObjectTypeDefinitions*>(KolvexObjectTypeDefinitions());
    const TKClass_ObjectTypeVars* vars = system ? system->FindObjectTypeVars(objectType) : nullptr;
    return vars && !generalData.isEmpty() && vars->FindFLDMACROVar(generalData + u".LONGNAME"_s) != nullptr;
}

} // namespace TK_DatabaseProject_Import_impl

// Shared loop of the GEF and SEP imports: each file becomes a new object that Read fills from the
// text lines. Read returns true for failure, not for success. With files A, B and C of which B is
// damaged, A and C are stored and the error raised at the end names B.
void TKClass_DatabaseProject::OBJECT_ImportFiles(const TStringList& AFileList, const QString& TheLTPDesc,
                                                 const std::function<bool(TKClass_KolvexObject&, const TStringList&)>& Read)
{
    using namespace TK_DatabaseProject_Import_impl;
    // One step for each file and one more: three files give four steps.
    TKActionScope action(kMsgSEPImport, qint32(AFileList.Count()) + 1, kdaOpt_AllowCancel);
    // A damaged file is named and left out; the others are imported, so that the list can be
    // imported again without the damaged files only. Refusals of the store end the import.
    QStringList damaged;
    for (qsizetype i = 0; i < AFileList.Count(); ++i) {
        const QString& fileName = AFileList.Strings(i);
        KolvexInteraction().SetActionTxtInc(fileName);
        if (KolvexInteraction().ActionCancelled())
            break;
        // Loading stands outside the try block, so an exception raised here ends the import; just
        // the reader's exceptions count as a damaged file.
        TStringList lines;
        lines.SetText(LoadTextFile(fileName));
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        // The object starts with number 0; OBJECT_Import replaces it by a free number when the
        // object is stored.
        object->RUNTIME_InitialisationNewInProject(this, 0, DatabaseOTD(), TheLTPDesc);
        bool failed = false;
        try {
            failed = Read(*object, lines);
        } catch (const std::exception& e) {
            // The reader's own messages go into the list first, and the line naming the file
            // follows them below. A reader that returns true without an exception adds the file
            // line alone.
            GetErrorLines(e, damaged);
            failed = true;
        }
        if (failed) {
            damaged.append(MessageText(kMsgDamagedFile).replace(u"%s"_s, fileName));
            continue;
        }
        // A new object: everything the reader filled is written, whatever it marked.
        object->TABLES_SetUpdateFlagsBeforeImport();
        IMPORT_StoreFileObject(*object, fileName);
    }
    // Raised after the loop, also after a cancel, so the objects stored before stay in the
    // project.
    if (!damaged.isEmpty())
        throw EKolvexError::CreateList(damaged);
}

void TKClass_DatabaseProject::OBJECT_ImportGEF(const TStringList& AFileList, const QString& TheLTPDesc)
{
    OBJECT_ImportFiles(AFileList, TheLTPDesc, [](TKClass_KolvexObject& object, const TStringList& lines) {
        return KolvexObjectFileReaders().IMPORT_ReadGEF(object, lines);
    });
}

void TKClass_DatabaseProject::OBJECT_ImportSEP(const TStringList& AFileList, const QString& TheLTPDesc,
                                               const TSVO_SEPFltr& ImpFltr, qint32 Meridian, const QString& SaveX,
                                               const QString& SaveY, bool WithOEM)
{
    OBJECT_ImportFiles(AFileList, TheLTPDesc, [&](TKClass_KolvexObject& object, const TStringList& lines) {
        // This reader reports a number, and a value other than 0 is the failure that
        // OBJECT_ImportFiles expects as true. The result of the GEF reader is passed on unchanged.
        return KolvexObjectFileReaders().IMPORT_ReadSEP1(object, lines, ImpFltr, Meridian, SaveX, SaveY, WithOEM) != 0;
    });
}

// Each object found in a catalogue is written to the temporary file and read back through
// OBJECT_ImportSEP, so it takes the same path as a single SEP file and gets its own free number.
void TKClass_DatabaseProject::OBJECT_ImportSEPKat(const TStringList& AFileList, const QString& TheLTPDesc,
                                                  const TSVO_SEPFltr& ImpFltr, qint32 Meridian, const QString& SaveX,
                                                  const QString& SaveY, bool WithOEM)
{
    using namespace TK_DatabaseProject_Import_impl;
    // The number of objects is not known before the catalogues are split, so no step count is
    // given; SetActionTxt below changes the text without advancing.
    TKActionScope action(kMsgSEPImport, 0, kdaOpt_AllowCancel);
    // One temporary file holds one object at a time; it goes on every path.
    const TKolvexFileRemoveGuard temporary(EFO_GetTempFileName(u".sep"_s));
    TStringList single;
    // The list keeps this one name for the whole run; what changes from object to object is the
    // content of the file.
    single.Add(temporary.FileName());
    for (qsizetype i = 0; i < AFileList.Count(); ++i) {
        const QString& fileName = AFileList.Strings(i);
        KolvexInteraction().SetActionTxt(fileName);
        if (KolvexInteraction().ActionCancelled())
            break;
        QFile catalogue(fileName);
        if (!catalogue.open(QIODevice::ReadOnly))
            throw EKolvexError::CreateResFmt(kMsgCannotOpen, {fileName});
        SEPKAT_SplitObjects(catalogue, fileName, [&](const QList<QByteArray>& lines) {
            // Truncating matters because the file is reused: a short object written after a longer
            // one would otherwise keep the tail of the longer one.
            QFile file(temporary.FileName());
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw EKolvexError::CreateResFmt(kMsgFileNotCreated, {temporary.FileName()});
            for (const QByteArray& line : lines) {
                // The line end is added here. A line of 10 bytes has to report 10 written bytes
                // and then 2 for its end; another count is treated as a failed file, so that no
                // shortened object is imported.
                if (file.write(line) != line.size() || file.write("\r\n", 2) != 2)
                    throw EKolvexError::CreateResFmt(kMsgFileNotCreated, {temporary.FileName()});
            }
            // Closing flushes the buffered bytes; OBJECT_ImportSEP opens the file by name and
            // could otherwise read an incomplete object.
            file.close();
            OBJECT_ImportSEP(single, TheLTPDesc, ImpFltr, Meridian, SaveX, SaveY, WithOEM);
            return !KolvexInteraction().ActionCancelled();
        });
    }
}

void TKClass_DatabaseProject::IMPORT_StoreFileObject(TKClass_KolvexObject& KolvexObject, const QString& FileName)
{
    // -1 asks for the next free number. Without import options the links stay and are adapted to
    // the new number; the file name identifies the object in an error message.
    OBJECT_Import(-1, KolvexObject, 0, {}, FileName);
}

// With PreviewOnly the objects are built and logged in Protokoll in the same way, but the type is
// not registered and no object is stored. The result is true as soon as one record was turned into
// an object, so an empty selection or an early cancel gives false.
bool TKClass_DatabaseProject::OBJECT_ImportGeneralData(const TKClass_Table& ImportData, const QString& ImpDesc,
                                                       TUnitType UnitType, const QString& ImportDateFormat,
                                                       const TStringList& ImportColumns, TStringList& Protokoll,
                                                       IKolvexImportResultGroup& ResultGroup, bool PreviewOnly)
{
    using namespace TK_DatabaseProject_Import_impl;
    ResultGroup.CheckAddProject(*ProjectParams());
    TImportCols columns;
    columns.Setup(ImportColumns, ImportData.GetFieldDefs());
    if (columns.isEmpty()) {
        Protokoll.Add(MessageText(kMsgNoImportFields));
        return false;
    }
    qint32 nameColumn = columns.HasLONGNAME();
    const bool byMacro = longNameByMacro(ImpDesc, generalDataTable(DatabaseOTD(), ImpDesc));
    if (!byMacro && nameColumn < 0) {
        // Asked only when neither a macro nor a column supplies the long name. An answer other
        // than Yes ends the import before anything is registered.
        const TModalResult answer = KolvexInteraction().Ask(
            MessageText(kMsgNoNameField) + u"\n"_s + MessageText(kMsgProceed), MessageText(kMsgImportGeneralData),
            TMsgDlgButtons{mbYes, mbNo}, mbYes, mtConfirmation);
        if (answer != mrYes) {
            Protokoll.Add(MessageText(kMsgNoNameField));
            return false;
        }
    }
    // From here on the column only supplies the text for the progress display, the log and error
    // messages; the object itself is filled by GENDATA_ImportData from the whole record.
    if (byMacro || nameColumn < 0)
        nameColumn = 0;

    const TKClass_TableData* records = ImportData.GetTableData();
    // Ten records with three selected give four steps; unselected records are skipped below before
    // the step advances.
    TKActionScope action(kMsgImportGeneralData, qint32(records->SelectedCount()) + 1, kdaOpt_AllowCancel);
    if (!PreviewOnly) {
        PROJECT_RegisterLocType(ImpDesc, nullptr, false);
        DatabaseNeeded().TABLES_CheckObjectTypeLOCTables(ImpDesc);
        LOCDEF_GetDefaults(ImpDesc);
    }
    bool result = false;
    for (qsizetype r = 0; r < records->RecordCount(); ++r) {
        const TKClass_Record* record = records->Record(r);
        if (!record->RecordSelected)
            continue;
        const QString name = record->GetValue(nameColumn);
        KolvexInteraction().SetActionTxtInc(name);
        if (KolvexInteraction().ActionCancelled())
            break;
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        object->RUNTIME_InitialisationNewInProject(this, 0, DatabaseOTD(), ImpDesc);
        object->UNITS_SetPrimary(UnitType);
        Protokoll.Add(MessageText(kMsgNewObject) + u":  "_s + name);
        Protokoll.Add(QString());
        // A stored object gets the same call again in OBJECT_Import; in a preview this is the only
        // one.
        object->RUNTIME_SpecialInitsAfterCreate(true);
        object->GENDATA_ImportData(*record, columns, ImportDateFormat, &Protokoll);
        if (!PreviewOnly) {
            object->TABLES_SetUpdateFlagsBeforeImport();
            object->GENDATA_SetDefaults(dynamic_cast<const TKClass_ObjectTypeDefinitions*>(&DatabaseOTD()));
            IMPORT_StoreGeneralDataObject(*object, name);
        }
        Protokoll.Add(QString());
        Protokoll.Add(QString(80, u'_'));
        Protokoll.Add(QString());
        // Read after storing, because OBJECT_Import puts the final number into the identifier. In
        // a preview it is still the identifier made with number 0.
        ResultGroup.AddLocation(object->INVID_GetLocationINVID(), object->GENDATA_GetLongName());
        result = true;
    }
    return result;
}

void TKClass_DatabaseProject::IMPORT_StoreGeneralDataObject(TKClass_KolvexObject& KolvexObject, const QString& Name)
{
    // Hands over the object's own register options, where the file import passes 0.
    OBJECT_Import(-1, KolvexObject, KolvexObject.LocRegOptions(), {}, Name);
}
