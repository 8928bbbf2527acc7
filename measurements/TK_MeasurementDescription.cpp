/*
 * Implements the catalogue of measuring-point types and data types, which holds two collections
 * created in InitProperties that the other methods reach through GetInvTypes and GetDataTypes.
 * Loading fills them from a class stream or from the older object format, and may then add options
 * and comparison lists from side files. Data types start as a flat root list, and
 * DESCRIPTION_COMPLEX_BuildStructure moves some of them into groups below others. After that, ROOT
 * methods see just the root list, while COMPLEX lookups go through AllDataTypes and also reach
 * nested types. Further methods copy, extend, delete, check and compare data types. One installed
 * description serves as the system-wide one, and the class registration for the measurement model
 * closes the code.
 */
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_CalcFormula.h"
#include "measurements/TK_CompList.h"
#include "measurements/TK_DataSeqImportFilter.h"
#include "measurements/TK_DataseqCalculation.h"
#include "measurements/TK_MesProgram.h"
#include "measurements/TK_MesUnits.h"
#include "measurements/TK_MesValueExtensions.h"
#include "measurements/TK_MesdataInvidList.h"
#include "measurements/TK_Plausibility.h"
#include "measurements/TK_ShortCut.h"

#include "config/KolvexConfigServices.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_DataTypeOptions.h"
#include "core/legacy/KL3_MeasurementDescription.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexTree.h"
#include "core/model/TK_Stream.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>

#include <algorithm>

namespace TK_MeasurementDescription_impl {
namespace {

// Message numbers, resolved through MessageText or raised through EKolvexError::CreateRes. The
// program-list texts among them also act as names, because DATATYPE_COMPLEX_GetMesProgramFields
// compares its argument with one of them.
constexpr quint16 kMsgInvTypeTwice = 6835;
constexpr quint16 kMsgDataTypeCodeTwice = 6819;
constexpr quint16 kMsgDataTypeNameTwice = 6822;
constexpr quint16 kMsgStructureDefinition = 6834;
constexpr quint16 kMsgBadFile = 1630;
constexpr quint16 kMsgAllParameters = 6568;
constexpr quint16 kMsgUsedParameters = 10961;
constexpr quint16 kMsgLaboratoryOrder = 10962;

// Read only after a main file in the previous layout was loaded; saving writes no such file.
const QString kOptionsFileName = QStringLiteral("DTOPTION.KDO");
// Serves as both code and name of the placeholder type that DATATYPE_AddEmptyDataTypeSampleImport
// creates.
const QString kSampleImportDataType = QStringLiteral("$SI");
// The data type that is taken out of the copy written by DESCRIPTION_SaveToFolder.
const QString kGrainSizeDataType = QStringLiteral("K78");

// Returns a reference to the pointer, not the pointer itself, so the install function can swap it
// in place. The pointer is null until a description has been installed.
TKClass_MeasurementDescription*& systemDescription()
{
    static TKClass_MeasurementDescription* description = nullptr;
    return description;
}

// The column positions of the DATRELAT rows.
constexpr qint32 kRelID = 0;
// Holds the row ID of the parent row. Together with the ID column it forms the tree; the positions
// must match the table layout, and column 2 is not used here.
constexpr qint32 kRelParent = 1;
constexpr qint32 kRelType = 3;
constexpr qint32 kRelName = 4;
constexpr qint32 kRelDatType = 5;
constexpr qint32 kRelGUID = 6;

// Walks the relation rows depth first, alternating between two kinds of level. With Type set, rows
// of type 2 create groups; with Group set, rows of type 3 move data types into that group.
// Example: root ID 1 has a type 2 row with ID 5, which becomes a group; a type 3 row with ID 9 and
// parent 5 moves its data type into it, and rows with parent 9 continue below that data type.
void AttachRelations(TKClass_MeasurementDescription& Description, const TKClass_Table& Relations,
                     const QString& RootCode, const QString& ParentID, TKClass_MeasurementDataType* Type,
                     TKClass_MeasurementDataTypeGroup* Group, QSet<QString>& Visited)
{
    if (Visited.contains(ParentID))
        return;  // a cycle in the tree rows
    // Marked before descending, so a row that leads back to this ID ends the recursion instead of
    // repeating it without end.
    Visited.insert(ParentID);
    for (qsizetype i = 0; i < Relations.GetRecordCount(); ++i) {
        const TKClass_Record* row = Relations.GetRecord(i);
        // Both tests are needed: the code keeps the walk inside the tree of one root, and the
        // parent ID selects the current level. The IDs are compared as text, so "1" and "01" would
        // be different parents.
        if (row->GetValue(kRelDatType).compare(RootCode, Qt::CaseInsensitive) != 0 ||
            row->GetValue(kRelParent) != ParentID)
            continue;
        const qint32 relType = row->GetValue(kRelType).toInt();
        // A type 2 row counts only directly below a data type; met below a group it is ignored.
        if (relType == 2 && Type) {
            TKClass_MeasurementDataTypeGroup* group =
                Type->GetMeasurementDataTypeGroups()->AddGroup(row->GetValue(kRelGUID), row->GetValue(kRelName));
            // Passing null for the type makes the next level accept only type 3 rows.
            AttachRelations(Description, Relations, RootCode, row->GetValue(kRelID), nullptr, group, Visited);
        } else if (relType == 3 && Group) {
            TKClass_MeasurementDataTypes* roots = Description.GetDataTypes();
            // In a type 3 row the name column supplies the code to look up. The search runs in the
            // root list because that is the list the type is moved out of.
            TKClass_MeasurementDataType* sub = roots->FindDataType(row->GetValue(kRelName));
            // Skips codes that are not among the roots, and keeps the root from being moved into a
            // group of its own tree. Skipping also leaves out the rows below such an entry.
            if (!sub || sub->Code().compare(RootCode, Qt::CaseInsensitive) == 0)
                continue;
            // The type is moved, not copied, so it leaves the root list and the same pointer
            // serves for the next level down.
            Group->GetMeasurementDataTypes()->MoveCollectionItemFrom(roots, sub);
            AttachRelations(Description, Relations, RootCode, row->GetValue(kRelID), sub, nullptr, Visited);
        }
    }
}

// Resolves each object type to its tables, each table to its structure and each structure to its
// investigation type. Results are appended without regard to case for duplicates, so the caller's
// existing entries stay and keep their order. Unknown object types, tables without a structure and
// empty types add nothing.
void CollectObjectTypeInvTypes(const IKolvexObjectTypeDefinitions& Definitions, const QStringList& ObjectTypes,
                               QStringList& InvTypes)
{
    const TKClass_TableStructures* structures = Definitions.GetTableStructures();
    for (const QString& objectType : ObjectTypes) {
        const qsizetype index = Definitions.ObjectTypeIndex(objectType);
        if (index < 0 || !structures)
            continue;
        for (const QString& table : Definitions.ObjectTypeEntry(index).TableNames) {
            const TKClass_TableStructure* structure = structures->TableStructureByDescriptor(table);
            if (!structure)
                continue;
            const QString invType = structure->Description()->Tab_InvestigationType();
            if (!invType.isEmpty() && !InvTypes.contains(invType, Qt::CaseInsensitive))
                InvTypes.append(invType);
        }
    }
}

} // namespace
} // namespace TK_MeasurementDescription_impl

// May return null; callers have to check, as DATATYPE_ROOT_ObjectTypeMesProgDataTypes does.
TKClass_MeasurementDescription* KolvexSystemMeasurementDescription()
{
    return TK_MeasurementDescription_impl::systemDescription();
}

// Swaps the pointer and hands back the previous one, so a caller can restore it later. Nothing is
// deleted here, so the lifetime of both descriptions stays with the callers. Passing null
// uninstalls the current one.
TKClass_MeasurementDescription* InstallKolvexSystemMeasurementDescription(TKClass_MeasurementDescription* description)
{
    return std::exchange(TK_MeasurementDescription_impl::systemDescription(), description);
}

// Supplies both stream identities, the one of the old object format and the one of the class
// format.
void TKClass_MeasurementDescription::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = OldStreamID_MeasurementDescription;
    identifier = STMIdf_MeasurementDescription;
}

// Accepts both stream formats: an old TIVO_INV root goes through ConvertFromObject, a class stream
// through the base class loader. The version found also decides whether DESCRIPTION_LoadFromFolder
// has to read the side files.
void TKClass_MeasurementDescription::LoadKolvexClassFromStream(QIODevice* stream)
{
    LoadFromStreamStart(stream, [this](TKolvexStream& memory) {
        // The qualified base call in the last callback is essential: an unqualified call would
        // dispatch to this override again and recurse.
        const TSTMVersion version = LoadOldOrClassStream(
            memory, osf_MeasurementDescription, ClassOf<TIVO_INV>(), 0,
            [this](TSObject& root) { ConvertFromObject(&root); },
            [this, &memory] { TK_Kolvex::LoadKolvexClassFromStream(&memory); });
        // A high version of 1 sets the flag, 2 or more clears it.
        LoadedOldVersion = version.VHi < 2;
    });
}

// A root object of any other class leaves the description as it is.
void TKClass_MeasurementDescription::ConvertFromObject(TKBaseObject* source)
{
    if (const auto* old = ObjectAs<TIVO_INV>(source))
        SetToGC(*old);
}

// Replaces both collections by converting the old entries one by one, so anything held before is
// lost. Pointers to earlier types must not be used afterwards.
void TKClass_MeasurementDescription::SetToGC(const TIVO_INV& Old)
{
    TKClass_MeasurementInvTypes* invTypes = GetInvTypes();
    invTypes->FreeAll();
    for (qsizetype i = 0; i < Old.InvTypeCount(); ++i) {
        // Empty slots in the old list are skipped, so positions in the new collection can differ
        // from the old ones. The cast relies on the collection having just created an object of
        // the class passed to it.
        if (const TIVO_INVTYP* old = Old.InvType(i))
            static_cast<TKClass_MeasurementInvType*>(
                invTypes->AddClassToCollection(TK_KolvexClass::Of<TKClass_MeasurementInvType>()))
                ->SetToGC(*old);
    }
    TKClass_MeasurementDataTypes* dataTypes = GetDataTypes();
    dataTypes->FreeAll();
    for (qsizetype i = 0; i < Old.DatTypeCount(); ++i) {
        if (const TIVO_DATTYP* old = Old.DatType(i))
            static_cast<TKClass_MeasurementDataType*>(
                dataTypes->AddClassToCollection(TK_KolvexClass::Of<TKClass_MeasurementDataType>()))
                ->SetToGC(*old);
    }
}

// Hands each entry's comparison groups to the data type with the same code, nested types included.
// Entries that are null or name an unknown type are passed over, so the data types must be loaded
// first.
void TKClass_MeasurementDescription::AssignCompareLists(const TKClass_CompListCollection& Lists)
{
    for (qsizetype i = 0; i < Lists.Count(); ++i) {
        const TKClass_CompListDatTyp* entry = Lists.Entry(i);
        TKClass_MeasurementDataType* type = entry ? DATATYPE_COMPLEX_FindDataType(entry->DataType()) : nullptr;
        if (type)
            type->GetCompareLists()->AssignClass(entry->GetGroups());
    }
}

// Loads the main file and, for the previous layout, merges the options and comparison lists into
// the data types it delivered. An empty FileName selects the standard name. A missing main file is
// no error but leaves an empty description.
void TKClass_MeasurementDescription::DESCRIPTION_LoadFromFolder(const QString& Folder, const QString& FileName)
{
    using namespace TK_MeasurementDescription_impl;
    // Stays alive until the function returns and so spans the main file and both side files.
    const TCyrillicDataTypesScope cyrillic;
    const QDir folder(Folder);
    const QString file = folder.filePath(FileName.isEmpty() ? MeasurementDescriptionFileName.toString() : FileName);
    // Reset first, because the flag may still be set from an earlier load, and the early return
    // below would otherwise leave it so.
    LoadedOldVersion = false;
    if (!QFileInfo(file).isFile()) {
        GetInvTypes()->FreeAll();
        GetDataTypes()->FreeAll();
        return;
    }
    LoadKolvexClassFromFile(file, true);
    // This flag was set while the stream was being read, so the test must follow the load.
    if (!LoadedOldVersion)
        return;
    // The previous layout kept the options and the comparison lists in files of their own.
    const QString optionsFile = folder.filePath(kOptionsFileName);
    // Each side file is optional on its own: a missing options file does not keep the comparison
    // lists from being read.
    if (QFileInfo(optionsFile).isFile()) {
        // The destructor puts the text mode back to 3 on every way out of this block, including
        // the exception thrown below for a wrong root object.
        struct FinalTextMode {
            ~FinalTextMode() { SetStreamTextMode(3); }
        } finalMode;
        // Has to be set before the options file is read; the mode is a setting outside this
        // object, hence the guard above.
        SetStreamTextMode(0);
        // Owns the whole old object tree. The pointers taken from it below are borrowed and end
        // with this block.
        const TKOwned<TSObject> loaded =
            LoadStreamObjectFromFile(OldStreamRecord(osf_DataTypeOptions), optionsFile, kMsgBadFile);
        const auto* options = ObjectAs<TDTO_DTOptions>(loaded.get());
        // A file that exists but holds something other than data type options is reported, unlike
        // a file that is absent.
        if (!options)
            throw EKolvexError::CreateRes(kMsgBadFile);
        // Only the first set is used. With no set at all the pointer is null and the loop does not
        // run.
        const TDTO_SetOfOptions* first = options->SetCount() > 0 ? options->Set(0) : nullptr;
        for (qsizetype i = 0; first && i < first->DatTypeCount(); ++i) {
            const TDTO_DatType* old = first->DatType(i);
            // Matches by code against the types from the main file; options for a code that is not
            // there are dropped.
            TKClass_MeasurementDataType* type = old ? DATATYPE_COMPLEX_FindDataType(old->IV_Desc) : nullptr;
            if (!type)
                continue;
            type->GetCalcFormulas()->SetToGC(old->Formeln.get());
            type->GetPlausibilities()->SetToGC(old->Plausibs.get());
            type->GetMesPrograms()->SetToGC(old->Fields.get());
        }
    }
    const QString listsFile = folder.filePath(CompListFileName.toString());
    if (QFileInfo(listsFile).isFile()) {
        // A temporary collection, needed only until its groups have been assigned to the data
        // types.
        const TKOwned<TKClass_CompListCollection> lists = TK_Kolvex::CreateRoot<TKClass_CompListCollection>();
        lists->LoadKolvexClassFromFile(listsFile, true);
        AssignCompareLists(*lists);
    }
}

// Removes the system data types from a copy and writes that copy, which is how the method can stay
// const and leave the description in memory complete.
void TKClass_MeasurementDescription::DESCRIPTION_SaveToFolder(const QString& Folder) const
{
    const TKOwned<TK_Kolvex> copy = CreateCopy();
    auto* description = ObjectAs<TKClass_MeasurementDescription>(copy.get());
    description->DESCRIPTION_DeleteSystemDataTypes();
    description->SaveKolvexClassToFile(QDir(Folder).filePath(MeasurementDescriptionFileName.toString()));
}

// Goes through DATATYPE_COMPLEX_DeleteDataType so that the measuring-point types lose their
// references to the type as well. Without such a root type nothing changes.
void TKClass_MeasurementDescription::DESCRIPTION_DeleteSystemDataTypes()
{
    DATATYPE_COMPLEX_DeleteDataType(TK_MeasurementDescription_impl::kGrainSizeDataType);
}

// Takes the group that actually contains a field as the truth and rewrites the field's own group
// code to match. Example: a field marked "B" inside group "A" becomes "A".
// DATATYPE_COMPLEX_ExtendDataType depends on this agreement, because it finds a field's group by
// the code stored in the field.
void TKClass_MeasurementDescription::DESCRIPTION_COMPLEX_RepairFieldGroups()
{
    for (const TKClass_MeasurementDataType* type : AllDataTypes()) {
        const TKClass_MeasurementParameterGroups* groups = type->GetMeasurementParameterGroups();
        for (qsizetype g = 0; g < groups->Count(); ++g) {
            const TKClass_MeasurementParameterGroup* group = groups->Group(g);
            const TKClass_FieldDefs* defs = group->GetParamDefs();
            for (qsizetype f = 0; f < defs->Count(); ++f) {
                TKClass_FieldDef* def = defs->GetFieldDef(f);
                // Writes only on a real difference, so fields that already agree are not touched.
                if (def && def->Field_Grp() != group->Code())
                    def->SetField_Grp(group->Code());
            }
        }
    }
}

// Passes the reset to every parameter group of root and nested data types alike.
void TKClass_MeasurementDescription::DESCRIPTION_COMPLEX_ResetValueCount()
{
    for (const TKClass_MeasurementDataType* type : AllDataTypes()) {
        const TKClass_MeasurementParameterGroups* groups = type->GetMeasurementParameterGroups();
        for (qsizetype g = 0; g < groups->Count(); ++g)
            groups->Group(g)->GetParamDefs()->MES_ResetValueCount();
    }
}

// Sets -1, a value distinct from a real count of 0. Only the root types are reset; nested types
// keep their value.
void TKClass_MeasurementDescription::DESCRIPTION_ROOT_ResetRecordCount()
{
    const TKClass_MeasurementDataTypes* roots = GetDataTypes();
    for (qsizetype i = 0; i < roots->Count(); ++i)
        roots->DataType(i)->RecordCount = -1;
}

// The list is not cleared here, and one list is handed to all roots in turn.
void TKClass_MeasurementDescription::DICT_COMPLEX_GetList(QStringList& List) const
{
    const TKClass_MeasurementDataTypes* roots = GetDataTypes();
    for (qsizetype i = 0; i < roots->Count(); ++i)
        roots->DataType(i)->DICT_COMPLEX_GetList(List);
}

// Splits a reference made of a four-character prefix, a three-character type code, an optional
// colon and a field name. Example: "-}  K78:D50 " gives the type K78 and the field name "D50".
// FieldName is cleared first, so it is empty whenever null is returned. It can also be empty with
// a valid type, as for "-;  K78", so callers must test both.
TKClass_MeasurementDataType* TKClass_MeasurementDescription::COMPLEX_HasSndMesParam(const QString& Reference,
                                                                                    QString& FieldName) const
{
    FieldName.clear();
    static const QStringList prefixes{QStringLiteral("-}  "), QStringLiteral("-;  "), QStringLiteral("-:  ")};
    const bool prefixed = std::any_of(prefixes.cbegin(), prefixes.cend(),
                                      [&](const QString& prefix) { return Reference.startsWith(prefix); });
    // Seven characters are the prefix plus a full code; anything shorter cannot name a type.
    if (!prefixed || Reference.size() < 7)
        return nullptr;
    // Offset 4 skips the prefix, and the fixed length 3 means that longer codes cannot be
    // addressed in this form.
    TKClass_MeasurementDataType* type = DATATYPE_COMPLEX_FindDataType(Reference.mid(4, 3));
    if (!type)
        return nullptr;
    QString field = Reference.mid(7);
    if (field.startsWith(u':'))
        field.remove(0, 1);
    FieldName = field.trimmed();
    return type;
}

// Accepts the prefixed form read by COMPLEX_HasSndMesParam and otherwise the plain form
// "code:field", such as "K78: D50". Returns null for an unknown type, an unknown field or an empty
// field name.
TKClass_FieldDef* TKClass_MeasurementDescription::COMPLEX_FindGraphicParam(const QString& Reference) const
{
    QString field;
    const TKClass_MeasurementDataType* type = COMPLEX_HasSndMesParam(Reference, field);
    if (!type) {
        // Also reached by a prefixed reference whose type was not found; its text before the first
        // colon is then looked up as a code. A colon in first place leaves no code and ends the
        // search.
        const qsizetype colon = Reference.indexOf(u':');
        if (colon <= 0)
            return nullptr;
        type = DATATYPE_COMPLEX_FindDataType(Reference.left(colon).trimmed());
        field = Reference.mid(colon + 1).trimmed();
    }
    return type && !field.isEmpty() ? type->MESPARAM_DATTYPE_FindFieldDef(field) : nullptr;
}

// An unknown field and a property without text both come back as an empty string, so the caller
// cannot tell them apart here.
QString TKClass_MeasurementDescription::COMPLEX_GetFieldProperty(const QString& Reference, const QString& Property) const
{
    const TKClass_FieldDef* field = COMPLEX_FindGraphicParam(Reference);
    return field ? field->GetProperty(Property) : QString();
}

// Same result rules as the form with a single reference, but type and field are given separately,
// so no text is split and codes of any length work.
QString TKClass_MeasurementDescription::COMPLEX_GetFieldProperty(const QString& DataTypeCode, const QString& FieldName,
                                                                 const QString& Property) const
{
    const TKClass_MeasurementDataType* type = DATATYPE_COMPLEX_FindDataType(DataTypeCode);
    const TKClass_FieldDef* field = type ? type->MESPARAM_DATTYPE_FindFieldDef(FieldName) : nullptr;
    return field ? field->GetProperty(Property) : QString();
}

// Null can mean either an unknown data type or a missing group.
TKClass_CompListGroup* TKClass_MeasurementDescription::COMPLIST_FindGroup(const QString& DataTypeCode,
                                                                          const QString& GroupName) const
{
    const TKClass_MeasurementDataType* type = DATATYPE_COMPLEX_FindDataType(DataTypeCode);
    return type ? type->GetCompareLists()->GROUP_Get(GroupName) : nullptr;
}

// Builds on COMPLIST_FindGroup, so a miss at any of the three steps, type, group or list, ends in
// null.
TKClass_CompList* TKClass_MeasurementDescription::COMPLIST_FindList(const QString& DataTypeCode,
                                                                    const QString& GroupName,
                                                                    const QString& ListName) const
{
    const TKClass_CompListGroup* group = COMPLIST_FindGroup(DataTypeCode, GroupName);
    return group ? group->COMPLIST_Get(ListName) : nullptr;
}

// Rebuilds the list with the fixed choices first and the data type's own programs after them. An
// unknown code still yields the two or three fixed entries. These carry a null program, so readers
// must go by the entry kind before using the pointer.
void TKClass_MeasurementDescription::DATATYPE_COMPLEX_GetMesPrograms(const QString& DataTypeCode,
                                                                     QList<TMesProgramListEntry>& List,
                                                                     bool WithLaboratoryOrder) const
{
    using namespace TK_MeasurementDescription_impl;
    List.clear();
    List.append({MessageText(kMsgAllParameters), mplt_AllParameters, nullptr});
    List.append({MessageText(kMsgUsedParameters), mplt_UsedParameters, nullptr});
    if (WithLaboratoryOrder)
        List.append({MessageText(kMsgLaboratoryOrder), mplt_LaboratoryOrder, nullptr});
    const TKClass_MeasurementDataType* type = DATATYPE_COMPLEX_FindDataType(DataTypeCode);
    const TKClass_MesPrograms* programs = type ? type->GetMesPrograms() : nullptr;
    for (qsizetype i = 0; programs && i < programs->Count(); ++i) {
        if (TKClass_MesProgram* program = programs->Program(i))
            List.append({program->Name(), mplt_Program, program});
    }
}

// Fills the list with the fields of one program; it is left empty if the type or the program is
// unknown.
void TKClass_MeasurementDescription::DATATYPE_COMPLEX_GetMesProgramFields(const QString& DataTypeCode,
                                                                          const QString& ProgramName,
                                                                          TStringList& List) const
{
    List.Clear();
    const TKClass_MeasurementDataType* type = DATATYPE_COMPLEX_FindDataType(DataTypeCode);
    if (!type)
        return;
    // The choice of all parameters is recognised by its message text, so callers must pass the
    // name exactly as the program list shows it, apart from case. This test comes first and
    // therefore wins over a real program of the same name.
    if (ProgramName.compare(MessageText(TK_MeasurementDescription_impl::kMsgAllParameters), Qt::CaseInsensitive) == 0) {
        for (const TKClass_FieldDef* param : type->Parameters())
            List.Add(param->Field_Name());
        return;
    }
    if (const TKClass_MesProgram* program = type->MESPROGRAM_Get(ProgramName))
        program->GetFields(List);
}

// Creates only what is missing, so repeated calls change nothing further. The data type is ensured
// even when InvTypeCode is empty; a given code also gets a measuring-point type, if needed, that
// offers the data type.
void TKClass_MeasurementDescription::DATATYPE_AddEmptyDataTypeSampleImport(const QString& InvTypeCode)
{
    using TK_MeasurementDescription_impl::kSampleImportDataType;
    if (!DATATYPE_ROOT_FindDataType(kSampleImportDataType))
        GetDataTypes()->AddDataType(kSampleImportDataType, kSampleImportDataType, 0);
    if (InvTypeCode.isEmpty())
        return;
    TKClass_MeasurementInvType* type = GetInvTypes()->FindInvType(InvTypeCode);
    if (!type)
        type = GetInvTypes()->AddInvType(InvTypeCode, InvTypeCode, 0);
    if (!type->HasDataType(kSampleImportDataType))
        type->AddDataType(kSampleImportDataType);
}

// An empty MeasurementType builds all root types; otherwise only the types offered by that
// measuring-point type are built, in its own order. An unknown measuring-point type adds no nodes.
void TKClass_MeasurementDescription::GUI_COMPLEX_BuildParameters(TKClass_KolvexTree* Tree,
                                                                 TKClass_KolvexTreeNode* ParentNode, quint32 Option,
                                                                 const QString& Prefix,
                                                                 const QString& MeasurementType) const
{
    if (!Tree)
        return;
    if (MeasurementType.isEmpty()) {
        const TKClass_MeasurementDataTypes* roots = GetDataTypes();
        for (qsizetype i = 0; i < roots->Count(); ++i)
            roots->DataType(i)->BuildParameters(Tree, ParentNode, Option, Prefix);
        return;
    }
    const TKClass_MeasurementInvType* invType = GetInvTypes()->FindInvType(MeasurementType);
    if (!invType)
        return;
    for (const QString& code : invType->GetDataTypes()) {
        const TKClass_MeasurementDataType* type = DATATYPE_COMPLEX_FindDataType(code);
        // With mbpo_Structure set, a nested type listed by the measuring-point type is not built
        // as an entry of its own; without it, root and nested types are treated alike.
        if (type && (type->INFO_IsRootDataType() || !(Option & mbpo_Structure)))
            type->BuildParameters(Tree, ParentNode, Option, Prefix);
    }
}

// Runs the base initialisation first and then sets up the two collections. The getters' results
// are used without a null check throughout, so both must exist from here on.
void TKClass_MeasurementDescription::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_MeasurementInvTypes>(), ObjInvTypes);
    InitKolvexClass(ClassOf<TKClass_MeasurementDataTypes>(), ObjDataTypes);
}

// Carries over the members that are set outside the two collections. If the source is of another
// class, only the base part is assigned.
void TKClass_MeasurementDescription::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    // The const_cast merely satisfies the parameter type of ObjectAs; the result is const again
    // and the source is not changed.
    if (const auto* other = ObjectAs<const TKClass_MeasurementDescription>(const_cast<TK_Kolvex*>(source))) {
        DescriptionType = other->DescriptionType;
        ParentDatabase = other->ParentDatabase;
        LoadedOldVersion = other->LoadedOldVersion;
    }
}

// A const method that returns a modifiable collection, so even const callers can change the
// contents through it.
TKClass_MeasurementInvTypes* TKClass_MeasurementDescription::GetInvTypes() const
{
    return GetObjectAs<TKClass_MeasurementInvTypes>(ObjInvTypes);
}

TKClass_MeasurementDataTypes* TKClass_MeasurementDescription::GetDataTypes() const
{
    return GetObjectAs<TKClass_MeasurementDataTypes>(ObjDataTypes);
}

// Counts root types only; the number drops when DESCRIPTION_COMPLEX_BuildStructure moves types
// into groups.
qsizetype TKClass_MeasurementDescription::DataTypeCount() const
{
    return GetDataTypes()->Count();
}

bool TKClass_MeasurementDescription::HasInvType(const QString& Code) const
{
    return GetInvTypes()->FindInvType(Code) != nullptr;
}

QString TKClass_MeasurementDescription::GetInvTypeName(const QString& Code) const
{
    return GetInvTypes()->GetInvTypeName(Code);
}

qint32 TKClass_MeasurementDescription::GetInvTypeRegType(const QString& Code) const
{
    return GetInvTypes()->GetRegType(Code);
}

// RegType is set on the returned entry because the collection's method takes no such argument.
// There is no test here for an existing code; HasInvType answers that beforehand.
void TKClass_MeasurementDescription::AddInvType(const QString& Code, const QString& Name, qint32 RegType)
{
    GetInvTypes()->AddInvType(Code, Name, 0)->RegType = RegType;
}

// Where several measuring-point types offer the data type, the first in list order wins. An empty
// string means that none does.
QString TKClass_MeasurementDescription::FindFirstInvTypeDescriptor(const QString& DataTypeCode) const
{
    const TKClass_MeasurementInvTypes* types = GetInvTypes();
    for (qsizetype i = 0; i < types->Count(); ++i) {
        if (types->InvType(i)->HasDataType(DataTypeCode))
            return types->InvType(i)->Code();
    }
    return QString();
}

// Reads entries of the form "code=bits" and adds the bits to the type's options. Example: "K78=4"
// turns options 1 into 5. Bits are only ever set, so applying rights again does no harm but cannot
// withdraw any.
void TKClass_MeasurementDescription::USERRIGHTS_SetDataTypeOptions(const QStringList& DataTypeRights)
{
    for (const QString& right : DataTypeRights) {
        const qsizetype eq = right.indexOf(u'=');
        // Covers both an entry without an equals sign and one with nothing before it.
        if (eq <= 0)
            continue;
        bool ok = false;
        // Only decimal numbers are accepted: text such as "0x4" fails the conversion and the entry
        // is skipped.
        const quint32 bits = right.mid(eq + 1).trimmed().toUInt(&ok);
        TKClass_MeasurementDataType* type = DATATYPE_COMPLEX_FindDataType(right.left(eq).trimmed());
        if (ok && type)
            type->SetOptions(type->Options() | bits);
    }
}

// Searches root and nested types without regard to case, and the first match wins. The pointer
// list is rebuilt on every call, so look a type up once and keep the result when working in a
// loop.
TKClass_MeasurementDataType* TKClass_MeasurementDescription::DATATYPE_COMPLEX_FindDataType(const QString& Code) const
{
    for (TKClass_MeasurementDataType* type : AllDataTypes()) {
        if (type->Code().compare(Code, Qt::CaseInsensitive) == 0)
            return type;
    }
    return nullptr;
}

// Finds root types only. A type that was moved into a group is no longer found here, although
// DATATYPE_COMPLEX_FindDataType still returns it.
TKClass_MeasurementDataType* TKClass_MeasurementDescription::DATATYPE_ROOT_FindDataType(const QString& Code) const
{
    return GetDataTypes()->FindDataType(Code);
}

// Returns a snapshot of plain pointers, root by root. The description keeps ownership, so the list
// must not be used after types have been deleted or reloaded.
QList<TKClass_MeasurementDataType*> TKClass_MeasurementDescription::AllDataTypes() const
{
    QList<TKClass_MeasurementDataType*> list;
    const TKClass_MeasurementDataTypes* roots = GetDataTypes();
    for (qsizetype i = 0; i < roots->Count(); ++i)
        list.append(roots->DataType(i)->COMPLEX_GetPointer());
    return list;
}

// Returns 0 for a description without parameters; callers increment before use, so their first new
// ID is then 1.
quint32 TKClass_MeasurementDescription::COMPLEX_PARAMID_GetLast() const
{
    quint32 last = 0;
    const TKClass_MeasurementDataTypes* roots = GetDataTypes();
    for (qsizetype i = 0; i < roots->Count(); ++i)
        last = qMax(last, roots->DataType(i)->MaxParamID());
    return last;
}

// Turns the flat root list into trees by following the relation rows. The data types must already
// be loaded, since rows only move existing types and create groups, never data types.
void TKClass_MeasurementDescription::DESCRIPTION_COMPLEX_BuildStructure(const TKClass_Table& Relations)
{
    using namespace TK_MeasurementDescription_impl;
    QList<std::pair<QString, QString>> roots;   // root code, relation id
    for (qsizetype i = 0; i < Relations.GetRecordCount(); ++i) {
        const TKClass_Record* row = Relations.GetRecord(i);
        // The parent is compared as a number, so an empty or non-numeric parent counts as 0 and
        // also marks a root.
        if (row->GetValue(kRelParent).toInt() == 0 && row->GetValue(kRelType).toInt() == 1)
            roots.append({row->GetValue(kRelDatType), row->GetValue(kRelID)});
    }
    for (const auto& [code, id] : roots) {
        TKClass_MeasurementDataType* root = GetDataTypes()->FindDataType(code);
        // The code is looked up when its turn comes: a type that an earlier root has already taken
        // into its tree is no longer in the root list and is skipped.
        if (!root)
            continue;
        // Starts empty for each root, since the cycle check applies to one walk only.
        QSet<QString> visited;
        AttachRelations(*this, Relations, code, id, root, nullptr, visited);
    }
}

// Checks measuring-point codes, data type codes, data type names and finally the single
// parameters, stopping at the first problem. A normal return means that all four checks passed.
void TKClass_MeasurementDescription::DESCRIPTION_COMPLEX_CheckBasicDataTypeDefs() const
{
    using namespace TK_MeasurementDescription_impl;
    try {
        QSet<QString> codes;
        const TKClass_MeasurementInvTypes* invTypes = GetInvTypes();
        for (qsizetype i = 0; i < invTypes->Count(); ++i) {
            // Upper case makes "k78" and "K78" collide, in line with the lookups, which ignore
            // case and would only ever find the first of them.
            const QString code = invTypes->InvType(i)->Code().toUpper();
            if (codes.contains(code))
                throw EKolvexError::CreateRes(kMsgInvTypeTwice);
            codes.insert(code);
        }
        const QList<TKClass_MeasurementDataType*> types = AllDataTypes();
        QSet<QString> typeCodes;
        QSet<QString> typeNames;
        for (const TKClass_MeasurementDataType* type : types) {
            if (typeCodes.contains(type->Code().toUpper()))
                throw EKolvexError::CreateRes(kMsgDataTypeCodeTwice);
            typeCodes.insert(type->Code().toUpper());
        }
        // A separate pass after the codes, so a duplicate code anywhere is reported before any
        // duplicate name.
        for (const TKClass_MeasurementDataType* type : types) {
            if (typeNames.contains(type->Name().toUpper()))
                throw EKolvexError::CreateRes(kMsgDataTypeNameTwice);
            typeNames.insert(type->Name().toUpper());
        }
        for (const TKClass_MeasurementDataType* type : types) {
            for (const TKClass_FieldDef* param : type->Parameters())
                param->CheckBasicProperties();
        }
    } catch (const std::exception& e) {
        // Adds the message about the structure definition to whichever check failed.
        ReraiseWithMessage(e, 1, kMsgStructureDefinition);
    }
}

// Copies a data type, with the types nested in it, into Destination or, if that is null, into the
// root list. It gives the copies new parameter IDs and registers them with the measuring-point
// types. Whether the code already exists is not tested here, so callers look that up first.
TKClass_MeasurementDataType* TKClass_MeasurementDescription::DATATYPE_COMPLEX_AddDataType(
    const TKClass_MeasurementDescription& Source, const QStringList* SelectedFields,
    const TKClass_MeasurementDataType& SourceDataType, TKClass_MeasurementDataTypes* Destination)
{
    // Must be read before the copy is added, because the copy brings the source's IDs along.
    // Example: with an own maximum of 40 and source IDs 100 to 102, the copy gets 41 to 43.
    quint32 lastID = COMPLEX_PARAMID_GetLast();
    TKClass_MeasurementDataTypes* list = Destination ? Destination : GetDataTypes();
    auto* copy = static_cast<TKClass_MeasurementDataType*>(list->AddClassCopyToCollection(&SourceDataType));
    if (SelectedFields) {
        // Names are collected first and dropped in one call, so the parameters are not removed
        // while they are being walked. A null selection keeps all fields, whereas an empty one
        // drops them all.
        QStringList drop;
        for (const TKClass_FieldDef* param : copy->Parameters()) {
            if (!SelectedFields->contains(param->Field_Name(), Qt::CaseInsensitive))
                drop.append(param->Field_Name());
        }
        copy->MESPARAM_DATATYPE_DropFields(drop);
    }
    // Covers the copied type and its nested types, so each of them gets fresh IDs and its own
    // registration.
    for (TKClass_MeasurementDataType* type : copy->COMPLEX_GetPointer()) {
        for (TKClass_FieldDef* param : type->Parameters())
            param->SetParam_ID(++lastID);
        // Take over the measuring-point types that offer the data type in the source.
        const TKClass_MeasurementInvTypes* sourceTypes = Source.GetInvTypes();
        for (qsizetype i = 0; i < sourceTypes->Count(); ++i) {
            const TKClass_MeasurementInvType* sourceType = sourceTypes->InvType(i);
            if (!sourceType->HasDataType(type->Code()))
                continue;
            TKClass_MeasurementInvType* own = GetInvTypes()->FindInvType(sourceType->Code());
            // A missing measuring-point type is created with the source's name, options and
            // RegType. An existing one keeps its own values and only gains the data type.
            if (!own) {
                own = GetInvTypes()->AddInvType(sourceType->Code(), sourceType->Name(), sourceType->Options());
                own->RegType = sourceType->RegType;
            }
            if (!own->HasDataType(type->Code()))
                own->AddDataType(type->Code());
        }
    }
    return copy;
}

// Deletes a root type together with everything nested in it. A code that is unknown or belongs to
// a nested type changes nothing.
void TKClass_MeasurementDescription::DATATYPE_COMPLEX_DeleteDataType(const QString& Code)
{
    TKClass_MeasurementDataType* root = DATATYPE_ROOT_FindDataType(Code);
    if (!root)
        return;
    // The codes must be gathered while the tree still exists. Nested codes are included because
    // measuring-point types may offer those as well.
    QStringList codes;
    for (const TKClass_MeasurementDataType* type : root->COMPLEX_GetPointer())
        codes.append(type->Code());
    TKClass_MeasurementInvTypes* invTypes = GetInvTypes();
    for (qsizetype i = 0; i < invTypes->Count(); ++i) {
        TKClass_MeasurementInvType* type = invTypes->InvType(i);
        QStringList own = type->GetDataTypes();
        own.removeIf([&](const QString& code) { return codes.contains(code, Qt::CaseInsensitive); });
        type->SetDataTypes(own);
    }
    // Comes last: root and the types below it are gone after this call, and by then no
    // measuring-point type refers to their codes.
    GetDataTypes()->FreeCollectionItem(root);
}

// Adds to Destination the source parameters it lacks by name; existing ones stay untouched even if
// unit or long name differ. A null SelectedFields allows every field. AddedFields, if given, is
// appended to and not cleared.
void TKClass_MeasurementDescription::DATATYPE_COMPLEX_ExtendDataType(const TKClass_MeasurementDataType& Source,
                                                                     TKClass_MeasurementDataType& Destination,
                                                                     QStringList* AddedFields,
                                                                     const QStringList* SelectedFields) const
{
    // Destination is included separately because it need not belong to this description. Example:
    // with a maximum of 40 here and 55 there, the first new ID is 56.
    quint32 lastID = qMax(COMPLEX_PARAMID_GetLast(), Destination.MaxParamID());
    TKClass_MeasurementParameterGroups* destGroups = Destination.GetMeasurementParameterGroups();
    const TKClass_MeasurementParameterGroups* sourceGroups = Source.GetMeasurementParameterGroups();
    for (const TKClass_FieldDef* param : Source.Parameters()) {
        if (SelectedFields && !SelectedFields->contains(param->Field_Name(), Qt::CaseInsensitive))
            continue;
        if (Destination.MESPARAM_DATTYPE_FindFieldDef(param->Field_Name()))
            continue;
        const QString groupCode = param->Field_Grp();
        TKClass_MeasurementParameterGroup* group = destGroups->FindGroup(groupCode);
        if (!group) {
            const TKClass_MeasurementParameterGroup* sourceGroup = sourceGroups->FindGroup(groupCode);
            // If neither side knows the field's group code there is nowhere to put it, so the
            // field is left out and not listed in AddedFields.
            if (!sourceGroup)
                continue;
            // The new group takes over code, name and options only; its parameters arrive one at a
            // time as the loop reaches them.
            group = destGroups->AddGroup(sourceGroup->Code(), sourceGroup->Name(), sourceGroup->Options());
        }
        TKClass_FieldDefs* defs = group->GetParamDefs();
        // Finds the highest counter in the group before the copy goes in, since the copy carries
        // the source's own counter. Example: counters 1, 2 and 5 give 6, and an empty group gives
        // 1.
        quint16 counter = 0;
        for (qsizetype i = 0; i < defs->Count(); ++i)
            counter = qMax(counter, defs->GetFieldDef(i)->Field_Cnt());
        auto* added = static_cast<TKClass_FieldDef*>(defs->AddClassCopyToCollection(param));
        added->SetParam_ID(++lastID);
        added->SetField_Cnt(counter + 1);
        if (AddedFields)
            AddedFields->append(added->Field_Name());
    }
}

// Goes from object types to investigation types and on to the data types these offer. A code is
// added only if this description has such a type and the list does not yet contain it; earlier
// entries of the list remain.
void TKClass_MeasurementDescription::DATATYPE_COMPLEX_ObjectTypesDataTypes(const IKolvexObjectTypeDefinitions& Definitions,
                                                                           const QStringList& ObjectTypes,
                                                                           QStringList& DataTypes) const
{
    QStringList invTypes;
    TK_MeasurementDescription_impl::CollectObjectTypeInvTypes(Definitions, ObjectTypes, invTypes);
    for (const QString& invType : invTypes) {
        const TKClass_MeasurementInvType* type = GetInvTypes()->FindInvType(invType);
        if (!type)
            continue;
        for (const QString& code : type->GetDataTypes()) {
            if (!DataTypes.contains(code, Qt::CaseInsensitive) && DATATYPE_COMPLEX_FindDataType(code))
                DataTypes.append(code);
        }
    }
}

// Narrows the full result to root types. The separate list keeps nested codes out of the caller's
// list, which is appended to.
void TKClass_MeasurementDescription::DATATYPE_ROOT_ObjectTypesDataTypes(const IKolvexObjectTypeDefinitions& Definitions,
                                                                        const QStringList& ObjectTypes,
                                                                        QStringList& DataTypes) const
{
    QStringList all;
    DATATYPE_COMPLEX_ObjectTypesDataTypes(Definitions, ObjectTypes, all);
    for (const QString& code : all) {
        if (DATATYPE_ROOT_FindDataType(code) && !DataTypes.contains(code, Qt::CaseInsensitive))
            DataTypes.append(code);
    }
}

// Counts in a new list, so the figure covers this one object type alone.
qint32 TKClass_MeasurementDescription::DATATYPE_ROOT_ObjectTypesDataTypesCount(
    const IKolvexObjectTypeDefinitions& Definitions, const QString& ObjectType) const
{
    QStringList dataTypes;
    DATATYPE_ROOT_ObjectTypesDataTypes(Definitions, {ObjectType}, dataTypes);
    return qint32(dataTypes.size());
}

// Lists data types that the system description offers for the object type, that are no root type
// here, and that have a standard program. Without a system description the list stays as it was.
void TKClass_MeasurementDescription::DATATYPE_ROOT_ObjectTypeMesProgDataTypes(
    const IKolvexObjectTypeDefinitions& Definitions, const QString& ObjectType, TStringList& DataTypes) const
{
    const TKClass_MeasurementDescription* system = KolvexSystemMeasurementDescription();
    if (!system)
        return;
    QStringList offered;
    system->DATATYPE_ROOT_ObjectTypesDataTypes(Definitions, {ObjectType}, offered);
    for (const QString& code : offered) {
        if (DATATYPE_ROOT_FindDataType(code))
            continue;
        TKClass_MeasurementDataType* systemType = system->DATATYPE_ROOT_FindDataType(code);
        // Stores the system description's own object beside the code, so the entry is valid only
        // as long as that description and its type exist.
        if (systemType && systemType->MESPROGRAM_GetStandard())
            DataTypes.AddObject(systemType->Code(), systemType);
    }
}

// Returns 0 if no system description is installed.
qint32 TKClass_MeasurementDescription::DATATYPE_ROOT_ObjectTypeMesProgDataTypesCount(
    const IKolvexObjectTypeDefinitions& Definitions, const QString& ObjectType) const
{
    TStringList dataTypes;
    DATATYPE_ROOT_ObjectTypeMesProgDataTypes(Definitions, ObjectType, dataTypes);
    return qint32(dataTypes.Count());
}

// ---------------------------------------------------------------------------------------------
// Registration and services

namespace TK_MeasurementDescription_impl {
namespace {

// Lets code that knows only the base class ask whether a data type is read-only. It has no state,
// and an object of another class is reported as not read-only.
class TMeasurementModel final : public IKolvexMeasurementModel {
public:
    bool DataTypeReadOnly(const TK_Kolvex* dataType) const override
    {
        const auto* type = ObjectAs<const TKClass_MeasurementDataType>(const_cast<TK_Kolvex*>(dataType));
        return type && type->Option_ReadOnly();
    }
};

} // namespace
} // namespace TK_MeasurementDescription_impl

// The list is built on the first call and then shared, so the returned reference stays valid. It
// is kept by hand beside RegisterMeasurementsModelClasses; a new class has to be entered in both.
const QList<TK_KolvexClass>& MeasurementsModelClasses()
{
    static const QList<TK_KolvexClass> classes = {
        TK_KolvexClass::Of<TKClass_MeasurementParameterGroup>(),
        TK_KolvexClass::Of<TKClass_MeasurementParameterGroups>(),
        TK_KolvexClass::Of<TKClass_MeasurementDataType>(),
        TK_KolvexClass::Of<TKClass_MeasurementDataTypes>(),
        TK_KolvexClass::Of<TKClass_MeasurementInvType>(),
        TK_KolvexClass::Of<TKClass_MeasurementInvTypes>(),
        TK_KolvexClass::Of<TKClass_MeasurementDescription>(),
        TK_KolvexClass::Of<TKClass_MeasurementDataTypeGroup>(),
        TK_KolvexClass::Of<TKClass_MeasurementDataTypeGroups>(),
        TK_KolvexClass::Of<TKClass_DataSeqImportFilter>(),
        TK_KolvexClass::Of<TKClass_DataSeqImportSerie>(),
        TK_KolvexClass::Of<TKClass_DataSeqImportSeries>(),
        TK_KolvexClass::Of<TKClass_DataSeqImportFilters>(),
        TK_KolvexClass::Of<TKClass_DataSeqImportFiltersDefs>(),
        TK_KolvexClass::Of<TKClass_MesdataInvidList>(),
        TK_KolvexClass::Of<TKClass_MeasurementDataTypeDiff>(),
        TK_KolvexClass::Of<TKClass_MeasurementDataTypeDiffs>(),
        TK_KolvexClass::Of<TKClass_DataseqCalculation>(),
        TK_KolvexClass::Of<TKClass_DataseqCalculations>(),
        TK_KolvexClass::Of<TKClass_MesProgram>(),
        TK_KolvexClass::Of<TKClass_MesPrograms>(),
        TK_KolvexClass::Of<TKClass_CalcFormula>(),
        TK_KolvexClass::Of<TKClass_CalcFormulas>(),
        TK_KolvexClass::Of<TKClass_Plausibility>(),
        TK_KolvexClass::Of<TKClass_Plausibilities>(),
        TK_KolvexClass::Of<TKClass_ShortCut>(),
        TK_KolvexClass::Of<TKClass_CompListField>(),
        TK_KolvexClass::Of<TKClass_CompListFields>(),
        TK_KolvexClass::Of<TKClass_CompList>(),
        TK_KolvexClass::Of<TKClass_CompLists>(),
        TK_KolvexClass::Of<TKClass_CompListGroup>(),
        TK_KolvexClass::Of<TKClass_CompListGroups>(),
        TK_KolvexClass::Of<TKClass_CompListDatTyp>(),
        TK_KolvexClass::Of<TKClass_CompListCollection>(),
        TK_KolvexClass::Of<TKClass_MesUnit>(),
        TK_KolvexClass::Of<TKClass_MesUnits>(),
        TK_KolvexClass::Of<TKClass_MesValueMethod>(),
        TK_KolvexClass::Of<TKClass_MesValueMethods>(),
        TK_KolvexClass::Of<TKClass_MesValueMatrix>(),
        TK_KolvexClass::Of<TKClass_MesValueMatrixes>(),
        TK_KolvexClass::Of<TKClass_MesValueLaboratory>(),
        TK_KolvexClass::Of<TKClass_MesValueLaboratories>(),
        TK_KolvexClass::Of<TKClass_MesValueExtensions>(),
    };
    return classes;
}

// Ties each model class to its numeric class ID. An ID must belong to one class only, so check the
// named constants as well as the plain numbers here before choosing a new one.
void RegisterMeasurementsModelClasses()
{
    RegisterModelClass<TKClass_MeasurementParameterGroup>(MeasurementParameterGroupClassID);
    RegisterModelClass<TKClass_MeasurementParameterGroups>(577);
    RegisterModelClass<TKClass_MeasurementDataType>(MeasurementDataTypeClassID);
    RegisterModelClass<TKClass_MeasurementDataTypes>(579);
    RegisterModelClass<TKClass_MeasurementInvType>(580);
    RegisterModelClass<TKClass_MeasurementInvTypes>(581);
    RegisterModelClass<TKClass_MeasurementDescription>(MeasurementDescriptionClassID);
    RegisterModelClass<TKClass_MeasurementDataTypeGroup>(1047);
    RegisterModelClass<TKClass_MeasurementDataTypeGroups>(1048);
    RegisterModelClass<TKClass_DataSeqImportFilter>(DataSeqImportFilterClassID);
    RegisterModelClass<TKClass_DataSeqImportSerie>(DataSeqImportSerieClassID);
    RegisterModelClass<TKClass_DataSeqImportSeries>(DataSeqImportSeriesClassID);
    RegisterModelClass<TKClass_DataSeqImportFilters>(DataSeqImportFiltersClassID);
    RegisterModelClass<TKClass_DataSeqImportFiltersDefs>(DataSeqImportFiltersDefsClassID);
    RegisterModelClass<TKClass_MesdataInvidList>(MesdataInvidListClassID);
    RegisterModelClass<TKClass_MeasurementDataTypeDiff>(MeasurementDataTypeDiffClassID);
    RegisterModelClass<TKClass_MeasurementDataTypeDiffs>(MeasurementDataTypeDiffsClassID);
    // Stands in the place of TKClass_DataseqCalculation and its collection, which are in the class
    // list but have no line of their own here.
    RegisterDataseqCalculationClasses();
    RegisterModelClass<TKClass_MesProgram>(MesProgramClassID);
    RegisterModelClass<TKClass_MesPrograms>(MesProgramsClassID);
    RegisterModelClass<TKClass_CalcFormula>(CalcFormulaClassID);
    RegisterModelClass<TKClass_CalcFormulas>(CalcFormulasClassID);
    RegisterModelClass<TKClass_Plausibility>(PlausibilityClassID);
    RegisterModelClass<TKClass_Plausibilities>(PlausibilitiesClassID);
    RegisterModelClass<TKClass_ShortCut>(ShortCutClassID);
    RegisterModelClass<TKClass_CompListField>(CompListFieldClassID);
    RegisterModelClass<TKClass_CompListFields>(CompListFieldsClassID);
    RegisterModelClass<TKClass_CompList>(CompListClassID);
    RegisterModelClass<TKClass_CompLists>(CompListsClassID);
    RegisterModelClass<TKClass_CompListGroup>(CompListGroupClassID);
    RegisterModelClass<TKClass_CompListGroups>(CompListGroupsClassID);
    RegisterModelClass<TKClass_CompListDatTyp>(CompListDatTypClassID);
    RegisterModelClass<TKClass_CompListCollection>(CompListCollectionClassID);
    RegisterModelClass<TKClass_MesUnit>(MesUnitClassID);
    RegisterModelClass<TKClass_MesUnits>(MesUnitsClassID);
    RegisterModelClass<TKClass_MesValueMethod>(MesValueMethodClassID);
    RegisterModelClass<TKClass_MesValueMethods>(MesValueMethodsClassID);
    RegisterModelClass<TKClass_MesValueMatrix>(MesValueMatrixClassID);
    RegisterModelClass<TKClass_MesValueMatrixes>(MesValueMatrixesClassID);
    RegisterModelClass<TKClass_MesValueLaboratory>(MesValueLaboratoryClassID);
    RegisterModelClass<TKClass_MesValueLaboratories>(MesValueLaboratoriesClassID);
    RegisterModelClass<TKClass_MesValueExtensions>(MesValueExtensionsClassID);
}

void InstallMeasurementsModelServices()
{
    // Static because only its address is handed over, and the object must outlive this call.
    // Repeated calls install the same object.
    static TK_MeasurementDescription_impl::TMeasurementModel model;
    InstallKolvexMeasurementModel(&model);
}

// Reports what Destination lacks or holds differently compared with Source. The comparison runs
// one way: parameters found only in Destination give no entry, nor do codes that Source does not
// know. The caller owns the returned collection.
TKOwned<TKClass_MeasurementDataTypeDiffs> TKClass_MeasurementDescription::CalculateDataTypeDiffs(
    const TKClass_MeasurementDescription& Destination, const TKClass_MeasurementDescription& Source,
    const QStringList& DataTypes)
{
    TKOwned<TKClass_MeasurementDataTypeDiffs> diffs = TK_Kolvex::CreateRoot<TKClass_MeasurementDataTypeDiffs>();
    // Puts the source value first: the units "mm" and "cm" give the label followed by ": 'mm' /
    // 'cm'".
    const auto values = [](quint16 Label, const QString& SourceValue, const QString& DestinationValue) -> QString {
        return MessageText(Label) + QStringLiteral(": '") + SourceValue + QStringLiteral("' / '") + DestinationValue +
               u'\'';
    };
    QStringList done;
    for (const QString& code : DataTypes) {
        if (done.contains(code, Qt::CaseInsensitive))
            continue;
        // Noted before the lookup, so a repeated code, in whatever case, is handled once and
        // cannot produce its entries twice.
        done.append(code);
        const TKClass_MeasurementDataType* source = Source.DATATYPE_COMPLEX_FindDataType(code);
        if (!source)
            continue;
        const TKClass_MeasurementDataType* destination = Destination.DATATYPE_COMPLEX_FindDataType(code);
        if (!destination) {
            // A missing type gives a single entry with an empty parameter name; its parameters are
            // not listed one by one.
            diffs->AddDiff(measdtdt_DataTypeMissing, source->Code(), QString(), MessageText(5171));
            continue;
        }
        for (const TKClass_FieldDef* parameter : source->Parameters()) {
            if (!parameter)
                continue;
            const QString name = parameter->Field_Name();
            const TKClass_FieldDef* other = destination->MESPARAM_DATTYPE_FindFieldDef(name);
            // The chain yields at most one entry per parameter: missing comes before a unit
            // difference, and that before a long-name difference. If both unit and long name
            // differ, only the unit is reported. Both comparisons respect case.
            if (!other)
                diffs->AddDiff(measdtdt_ParameterMissing, source->Code(), name, MessageText(4683));
            else if (parameter->Field_Unit() != other->Field_Unit())
                diffs->AddDiff(measdtdt_ParameterUnitDiff, source->Code(), name,
                               values(4685, parameter->Field_Unit(), other->Field_Unit()));
            else if (parameter->Field_Long() != other->Field_Long())
                diffs->AddDiff(measdtdt_ParameterLongNameDiff, source->Code(), name,
                               values(4687, parameter->Field_Long(), other->Field_Long()));
        }
    }
    return diffs;
}

// Adds one display line per root type. With null Definitions or an empty ObjectType all root types
// are shown, otherwise those offered for that object type. The list is not cleared here.
void TKClass_MeasurementDescription::GUI_BuildDataTypesList(const IKolvexObjectTypeDefinitions* Definitions,
                                                            const QString& ObjectType, TStringList& List) const
{
    const TKClass_MeasurementDataTypes* roots = GetDataTypes();
    QStringList offered;
    const bool allTypes = !Definitions || ObjectType.isEmpty();
    if (!allTypes)
        DATATYPE_ROOT_ObjectTypesDataTypes(*Definitions, {ObjectType}, offered);
    // Walks the roots rather than the offered codes, so the lines follow the order of this
    // description.
    for (qsizetype i = 0; i < roots->Count(); ++i) {
        const TKClass_MeasurementDataType* type = roots->DataType(i);
        if (!type || (!allTypes && !offered.contains(type->Code(), Qt::CaseInsensitive)))
            continue;
        // A type named "Sieve" with the code K78 appears as "Sieve [K78]"; the code keeps types
        // with similar names apart.
        TK_Kolvex::TabList_AddListItem(List, type->Name() + QStringLiteral(" [") + type->Code() + u']',
                                       type->ClassImageIndex());
    }
}
