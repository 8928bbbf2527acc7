#pragma once

// STORED FORMAT: the object type definitions file LTPDEF.SYS ("Kolvex20-LTPDEF" 2.0, previous
// version's class id 2081). A change needs a round-trip test.

#include "config/KolvexConfigServices.h"
#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"
#include "tables/K3_TC.h"
#include "tables/TK_FieldDefs.h"

#include <QtCore/QString>

#include <bitset>
#include <span>

class IKolvexDictionary;
class TKClass_FieldDef;
class TKClass_ObjectType;
class TKClass_ObjectTypeVar;
class TKClass_ObjectTypeVars;
class TKClass_FieldDefs;
class TKClass_KolvexTree;
class TKClass_KolvexTreeNode;
class TKClass_ObjectTypes;
class TKClass_TableStructure;
class TKClass_TableStructures;
class TStringList;
class TObjectTypeEntries;

// A set of table types 0 to 255; test membership with InTableTypeSet.
using TTableTypeSet = std::bitset<256>;
// A number above 255 is never a member.
inline bool InTableTypeSet(const TTableTypeSet& set, qint64 tableType)
{
    return tableType >= 0 && tableType <= 255 && set.test(size_t(tableType));
}
TTableTypeSet MakeTableTypeSet(std::initializer_list<qint32> tableTypes);

// Options of the table lists.
enum TLTO_BuildTableListOption : quint8 {
    lbtlo_excludeUnvisible = 1u << 0,
    lbtlo_addImageIndex = 1u << 1,
    lbtlo_onlyCalculatedTables = 1u << 2,
};
Q_DECLARE_FLAGS(TLTO_BuildTableListOptions, TLTO_BuildTableListOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TLTO_BuildTableListOptions)

// The prototype of a table type (config/data/TableTypePrototypes.tsv).
struct TTableTypePrototype {
    quint16 TableType;
    const char16_t* Prototype;
    // The prototype of depth-numbered tables; "-" when the type has one prototype only.
    const char16_t* DepthNumberedPrototype;
    // The investigation type is filled up with "?" after the check.
    quint8 Padded;
};
std::span<const TTableTypePrototype> TableTypePrototypes();
// The descriptor of the prototype system structure of a table of this type; empty when the type
// has none.
QString TableTypePrototype(quint16 tableType, bool depthNumbered);

// The object type definitions (class id 951): which kinds of objects the system knows and which
// tables each holds. Table structures are held once; an object type lists the descriptors of its
// tables, several types may list the same table, and a structure stays while a type lists it.
// Descriptors of object types and of tables are unique and compared ignoring case everywhere.
// Lookups never raise: unknown types or tables give none, empty text, 0, -1 or false.
class TKClass_ObjectTypeDefinitions : public TK_Kolvex, public IKolvexStream, public IKolvexObjectTypeDefinitions {
    TK_DECLARE_CLASS(TKClass_ObjectTypeDefinitions, TK_Kolvex)
public:
    static constexpr quint8 ObjObjectTypes = 1;
    static constexpr quint8 ObjTableStructures = 2;

    // Table types of the lookups.
    static constexpr quint16 TypeGeneralData = 1;
    static constexpr quint16 TypeLayers = 2;
    static constexpr quint16 TypeSamples = 9;
    static constexpr quint16 TypeSoundingData = 11;
    static constexpr quint16 TypeLink1 = 12;
    static constexpr quint16 TypeLink2 = 14;
    static constexpr quint16 TypeLayerVersions = 19;

    // The file in the system library folder.
    static QString FileName();
    // Folder (with a trailing delimiter) + "LTPDEF.SYS", found without regard to the case of its
    // names (an existing "ltpdef.sys" or "SysLib/" is used as it is written).
    static QString DefinitionsFileName(const QString& folder);

    // --- Container and file.
    TKClass_ObjectTypes* GetObjectTypes() const;
    TKClass_TableStructures* GetTableStructures() const override;
    TKClass_ObjectType* ObjectType(qsizetype index) const;
    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;
    // Checks the header; a file of the previous major version (version high byte below 2) is
    // read in 8-bit text mode and converted, the mode restored on every path. Then the
    // dependent defaults.
    void LoadKolvexClassFromStream(QIODevice* stream) override;
    // Loads DefinitionsFileName(folder) with header check and compares the tables with their
    // prototypes (CheckObjectTypeStructures).
    void LoadFromFolder(const QString& folder);
    // Writes the definitions to DefinitionsFileName(folder).
    void SaveUpdates(const QString& folder);
    // Takes over previous-version definitions (TLTO_LTP): frees all object types and converts
    // the source's type list, frees all table structures and converts the source's table list.
    void ConvertFromObject(TKBaseObject* source) override;
    // The dependent defaults: every type's run-time variables and layer-query long names, then
    // CheckStructureUpdate. They run after every load and on a language change.
    void AfterInitProperties() override;
    void UpdateDependentDefaults();

    // --- Lookups of object types.
    // With checkCanCreate only a type that may be created (flag bit 2).
    TKClass_ObjectType* FindObjectType(const QString& descriptor, bool checkCanCreate = false) const;
    bool HasObjectType(const QString& descriptor, bool checkCanCreate = false) const;
    QString ObjectTypeDisplayName(const QString& descriptor) const;
    bool ObjectTypeIsDocumentDescription(const QString& descriptor) const;
    bool ObjectTypeIsGraphicAttribute(const QString& descriptor) const;
    bool ObjectTypeHasDynamicUnits(const QString& descriptor) const;
    // DefaultTableChecked of the type's general-data table.
    bool ObjectTypeHasCheckedDefaultTable(const QString& descriptor) const;
    // A table of the type has flag bit 6 (no delete).
    bool ObjectTypeHasNoDeleteRecordFlags(const QString& descriptor) const;
    // For a type with flag bit 3: its first table of type 12 and that table's investigation
    // type; true only then.
    bool ObjectTypeNeedLink(const QString& descriptor, TKClass_TableStructure*& structure,
                            QString& investigationType) const;
    // 1 when a table of type 12 exists, else 2 when one of type 14 exists, else 0.
    qint32 ObjectLinkType() const;
    // The first type that lists the table carrying the investigation type; empty when none.
    QString FindObjectTypeDescriptorForInvType(const QString& investigationType) const;
    // Some object type lists the table.
    bool NeedStructure(const QString& tableDescriptor) const;
    // The language of the type's general-data table; -1 when none.
    qint32 FindObjectTypeLanguage(const QString& descriptor) const;
    // For an object type the language of its general-data table, otherwise that of the table
    // with the descriptor; -1 when neither exists.
    qint32 FindMaskLanguage(const QString& descriptor) const;

    // --- Lookups of tables.
    // With an object type, the type must exist and list the table.
    TKClass_TableStructure* TableStructureByDescriptor(const QString& tableDescriptor,
                                                       const QString& objectTypeDescriptor = QString()) const;
    bool HasTableStructureByDescriptor(const QString& tableDescriptor) const;
    // With aliases: "->SMPSND" and "->MESSND" the table of type 11; descriptors beginning with
    // "SV_V" type 19, "HNMT" type 23, "ABRT" type 6 (within the object type); others directly.
    TKClass_TableStructure* TableStructureByDescriptorExt(const QString& tableDescriptor,
                                                          const QString& objectTypeDescriptor) const;
    quint16 TableStructureTypeByDescriptorExt(const QString& tableDescriptor,
                                              const QString& objectTypeDescriptor) const;
    // The candidates (all structures, or the tables the object type lists, in its order) of the
    // table type, visible ones only with ignoreHidden, with exactly the flag word tableOption
    // unless it is -1: the last main table among them, else the first of them; none when none.
    TKClass_TableStructure* TableStructureByType(quint16 tableType, bool ignoreHidden, qint64 tableOption,
                                                 const QString& objectTypeDescriptor = QString()) const;
    QString TableStructureDescByType(quint16 tableType, bool ignoreHidden, qint64 tableOption,
                                     const QString& objectTypeDescriptor = QString()) const;
    bool HasTableStructureByType(quint16 tableType, bool ignoreHidden,
                                 const QString& objectTypeDescriptor = QString()) const;
    // The first structure of the type that was compared with its prototype and is a main table;
    // the descriptor stays unchanged when there is none.
    void SetTableMainStructureDesc(quint16 tableType, QString& descriptor) const;
    // A table of type 4, 15, 5, 6, 7 or 3.
    bool HasWellDesignTables(bool ignoreHidden, const QString& objectTypeDescriptor) const;
    // The first table found by type: 3 first when workWithVersions, then 4, 15, 5, 6, 7, 3;
    // empty when none.
    void FindWellDesignTableDesc(bool workWithVersions, QString& descriptor) const;
    // The previous table when it is still defined; else the first visible table of type 2, else
    // of type 19; empty when none.
    void FindLayerTableDesc(const QString& previousTable, QString& descriptor) const;
    quint16 TableStructureTypeByInvType(const QString& investigationType) const;
    TKClass_TableStructure* FindInvTypeStructure(const QString& investigationType) const;
    qint32 FindInvTypeLanguage(const QString& investigationType) const;
    // For the first structure of type 9 (2) or 6, 8, 29, 31 (1) whose investigation code equals
    // the argument; 0 when none.
    qint32 GetRegisterType(const QString& investigationType) const;
    // Appends the investigation types of exactly three characters of the type's tables, in
    // table order.
    void GetObjectTypeInvTypes(const QString& descriptor, TStringList& list) const;
    bool ObjectTypeHasInvType(const QString& descriptor, const QString& investigationType) const;
    // Those of all object types in order, or of the listed ones.
    void GetAllInvTypes(TStringList& list) const;
    void GetObjectInvTypes(const TStringList& objectTypes, TStringList& list) const;
    // The field in the first checked general-data table of the type that has it.
    TKClass_FieldDef* FindGeneralDataField(const QString& descriptor, const QString& fieldName) const;
    // The field and its index in the table; none and -1 when the table or field is missing.
    TKClass_FieldDef* GetTableField(const QString& tableDescriptor, const QString& fieldName, qint32& index) const;
    bool TableHasField(const QString& tableDescriptor, const QString& fieldName) const;
    // The field's dictionary through the dictionary registration; none when the field or its
    // dictionary is missing.
    IKolvexDictionary* GetFieldDictionary(const QString& tableDescriptor, const QString& fieldName) const;
    // The type's general-data table exists and is no class data.
    bool GeneralDataGridAllowed(const QString& descriptor) const;
    // The table has history field definitions.
    bool HasCheckedHistoryTable(const QString& tableDescriptor) const;

    // --- Building and editing.
    // Appends a structure with the description given and the fields LOCID and RECID (N 4),
    // marked as checked; an existing object type lists it afterwards. Returns it.
    TKClass_TableStructure* AddRuntimeStructure(const QString& objectTypeDescriptor, const QString& tableDescriptor,
                                                const QString& tableName, quint16 language, quint16 tableType,
                                                quint32 flags);
    // Nothing when the type exists here or the source lacks it. Otherwise a copy of the source's
    // type; of its tables that the source has, an existing one stays (updateStructures false)
    // or is replaced, a missing one is copied. Then CheckObjectTypeStructures.
    void AddObjectType(const IKolvexObjectTypeDefinitions& source, const QString& descriptor,
                       bool updateStructures) override;
    // Frees the type and every structure no remaining type lists.
    void RemoveObjectType(const QString& descriptor);
    // False when the table or field is missing.
    bool RenameField(const QString& tableDescriptor, const QString& oldName, const QString& newName);
    // One combined general-data structure of the type in the structure given, its descriptor
    // the type's.
    void GeneralDataBuildTableStructure(const QString& descriptor, TKClass_TableStructure* structure) const;
    // The default values of the fields from the third on of every checked general-data table
    // go to the same fields of the destination's table of that descriptor.
    void ResetGeneralDataDefaults(const IKolvexObjectTypeDefinitions& destination) const;
    // The upgrade of older definitions, run after every load.
    void CheckStructureUpdate() override;
    // Checks the field names of every table (plain names only, TKClass_FieldDefs::
    // CheckPlainFieldNames) and compares every table with the prototype of its table type and
    // marks it checked; raises for the first table that fails, with the line 1919 naming it.
    void CheckObjectTypeStructures() override;

    // --- Checks: false with the name of the first offending table, true when all are well.
    bool CheckAllFldCnt(QString& tableName) const;
    // A table of type 6, 8, 9, 29 or 31, or a main table of type 1, whose investigation type
    // has fewer than three characters.
    bool CheckInvTypes(QString& tableName) const;
    // One line "table:  WORD" for every field named as a reserved word; true when any.
    bool SearchReservedWords(TStringList& found) const;

    // --- Object type lists, table lists and variable lookups (TK_ObjectTypeParameters.cpp).
    // Appends "name [descriptor]" of each type in order with flag bit specialType1 and bit
    // specialType2 (each unless -1); onlyTheseTypes "$KLQTYPES" keeps the types with coded layer
    // descriptions, another non-empty text the types among its ","-separated entries (trimmed,
    // ignoring case).
    void GetObjectTypeNames(TStringList& list, qint32 specialType1, const QString& onlyTheseTypes,
                            qint32 specialType2 = -1) const;
    qint32 CountObjectTypes(qint32 specialType1, qint32 specialType2 = -1) const;
    // A type has flag bit 7 (document description).
    bool HasADCTypes() const;
    bool HasKLQTypes() const;
    // Clears the list; for an existing type: prefix + "_LOC_LOCREG" (no object) when tableTypes
    // holds 1, then prefix + "_LOC_" + descriptor (the structure as object) for each table of the
    // type whose table type is in tableTypes and among the query tables (1 to 10, 15, 16, 18, 19).
    void AddQueryObjectTypeTables(const QString& objectType, TStringList& list, const QString& prefix,
                                  const TTableTypeSet& tableTypes) const;
    // Pool "LOC_" and the variable unchanged; for "KLQLAYER.<rest>" (ignoring case) pool "KLQ_"
    // and "LAYER" + "." + rest ("LAYER" alone without a ".").
    static void GetPoolAndTabVar(const QString& variable, QString& pool, QString& tableVariable);

    // Variables of object types: none, empty or false for an unknown type.
    TKClass_ObjectTypeVars* FindObjectTypeVars(const QString& objectType) const;
    TKClass_ObjectTypeVar* FindObjectTypeVarByDescriptor(const QString& objectType, const QString& descriptor) const;
    TKClass_ObjectTypeVar* FindObjectTypeVarByType(const QString& objectType, qint32 varType) const;
    bool GetObjectTypeVarValueByType(const QString& objectType, qint32 varType, QString& value) const;
    // The first variable of the type whose value equals the text ignoring case.
    bool GetObjectTypeVarInfoByTypeAndValue(const QString& objectType, qint32 varType, QString& longName,
                                            QString& descriptor, const QString& value) const;
    bool FindObjectTypeVarDefs(const QString& objectType, const QString& descriptor, QString& value,
                               qint32& varType) const;
    // Appends ParameterListName of each variable of type varType1 or varType2 (-1 never matches).
    void GetSpecialObjectTypeVarList(const QString& objectType, qint32 varType1, TStringList& list,
                                     qint32 varType2 = -1) const;
    // Appends "%" + descriptor of each variable of the type whose value as an integer is value.
    void AddObjectTypeVarsToList(const QString& objectType, qint32 varType, TStringList& list, qint32 value) const;
    // Each type the source also has takes over the source type's variables as a whole.
    void AssignAllObjectTypeVars(const IKolvexObjectTypeDefinitions& source) override;
    // The sort clause of the last type-27 variable whose long name is the table (ignoring case),
    // rebuilt from checked parts: entries "field [ASC|DESC]" separated by ",", each field one of
    // the table's fields and a valid SQL name. True with the clause (empty when there is no such
    // variable); false with an empty clause and the error text (message 1896 and the stored
    // clause) when the stored clause is anything else.
    bool GetObjectTypeVarsSQLOrder(const QString& objectType, const QString& table, QString& clause,
                                   QString* error = nullptr) const;
    // Variable type 20 for register type 2, 21 for 3, 19 otherwise: the first variable of that
    // type whose long name is "Default" or whose descriptor is the object type's (ignoring case).
    TKClass_ObjectTypeVar* FindMesEditObjectNameVar(const QString& objectType, qint32 registerType) const;
    // Adds the table types (1 to 255) of the tables the macros of the variable's value name.
    void GetTabSetForObjectTypeVar(const TKClass_ObjectTypeVar& variable, TTableTypeSet& tableTypes,
                                   const QString& objectType = QString()) const;

    // --- Field and table names, parameter trees and structure finders
    // (TK_ObjectTypeParameterTrees.cpp).
    // The fields startField to endField (-1: from the first, to the last) of the table in the
    // list format; nothing for an unknown table.
    void GetFieldNames(const QString& table, TStringList& list, qint32 endField, qint32 startField,
                       QChar prefixDelimiter, QChar longShortDelimiter, const QString& prefix,
                       TFieldListFormat format) const;
    void GetFieldNames(const QString& table, TStringList& list, qint32 startField, TFieldListFormat format) const;
    void GetFieldNames(const QString& table, TStringList& list, TFieldListFormat format) const;
    // The fields from startField on of every table of AddTableNames, sorted and without
    // duplicates, appended to the list.
    void GetFieldNames(TStringList& list, const TTableTypeSet& tableTypes, const QString& objectType,
                       qint32 startField, TFieldListFormat format) const;
    // The system structure's name for LOCREG, FILREG, PRBREG and KLQLAYER, else the table's;
    // empty when unknown.
    void GetTableDisplayName(const QString& table, QString& name) const;
    // "name [descriptor]" (with lbtlo_addImageIndex the image index and a TAB in front) of each
    // checked table of the type (all structures without one) in tableTypes, the structure as
    // object.
    void AddTableNames(TStringList& list, const TTableTypeSet& tableTypes, const QString& objectType,
                       TLTO_BuildTableListOptions options) const;
    void AddTableNamesImages(TStringList& list, const TTableTypeSet& tableTypes) const;
    qint32 CountTables(const TTableTypeSet& tableTypes, TLTO_BuildTableListOptions options,
                       const QString& objectType) const;
    // The names of the checked tables of type 16 (main tables first), CR LF separated; message
    // 2299 when there is none.
    void GetHExtHint(QString& text) const;
    void GetDIN4022PrintTableNames(TStringList& list, const QString& objectType) const;
    bool HasDIN4022PrintTableNames(const QString& objectType) const;
    void GetDINFormularTabDesc(QString& descriptor) const;
    bool HasDINFormularTabDesc() const;
    // With all: every entry of tableList from first on is a table of the type (true for an
    // empty range); otherwise one is (false for an empty range). outTypes may be none.
    void GetObjectTypesByTabList(const TStringList& tableList, TStringList* outTypes, QString& text, bool all,
                                 qint32 first) const;
    // "K1GROUND" for K1BORLOG, else the first table of type 2 or 19 of the type that is a
    // layer-query table; empty when none.
    void GetLayerQueryTableDescriptor(const QString& objectType, QString& table) const;
    TKClass_TableStructure* GetLayerQueryTableStructure(const QString& objectType) const;

    // The layer-query fields of every type with coded layer descriptions: for K1GROUND the
    // variable names of that ground-description configuration (its missing file is reported
    // and the type skipped when it is not loaded), else the dictionary fields of the type's
    // layer-query table from the third on, prefixed with the type's descriptor.
    void GetLayerQueryFields(TStringList& list) const;
    // The parameter tree of an object type's tables and variables.
    void BuildParameters(TKClass_KolvexTree* tree, TKClass_KolvexTreeNode* parentNode, const QString& prefix,
                         TLTO_BuildTVOptions options, qint32 varType2, qint32 varType1, const QString& table,
                         const QString& objectType) const;
    void BuildInvTypeParameters(TKClass_KolvexTree* tree, const QString& objectType, QString& investigationType,
                                TLTO_BuildTVOptions options, quint16 tableType) const;

    // Structures for the database layer; true when filled.
    bool FindKolvexLOCTab(const QString& table, TKClass_TableStructure& structure) const;
    bool FindKolvexHISTab(const QString& table, TKClass_TableStructure& structure) const;
    bool FindKolvexKLQTab(const QString& table, TKClass_TableStructure& structure) const;
    bool FindKolvexADCTab(const QString& table, TKClass_TableStructure& structure) const;
    // name is table + "." + field.
    bool FindTableField(const QString& name, TKClass_FieldDef& field) const;
    // Length, decimals, options, long name, dictionary, group, unit, format and default of each
    // definition named table.field are taken from the definitions.
    void CorrectFieldEntriesByObjectTypeDef(TKClass_FieldDefs& fieldDefinitions) const;

    // --- Dictionaries, libraries and dependencies (TK_ObjectTypeDependencies.cpp).
    // The dictionaries of the type's fields and class-data configurations, and the fixed
    // additions of some types, appended to the lists (which decide about duplicates); the
    // class-data tables' descriptors go to configurations when given.
    void BuildDictionaryList(const QString& objectType, TStringList& dictionaries, TStringList* configurations) const;
    // Both lists sorted, without duplicates, filled for every object type.
    void GetCompleteDictUGLList(TStringList& dictionaries, TStringList* configurations) const;
    // Removes every entry that some object type of these definitions still needs.
    void RemoveNeededDicsUGLFromList(TStringList* dictionaries, TStringList* configurations) const;
    void ListOfObjectTypesUseDictionary(const QString& dictionary, TStringList& list, bool addDescriptors) const;
    bool ObjectTypesUseDictionary(const QString& dictionary) const;
    // Loads the type's dictionaries and sign and symbol libraries once (DICSIGNLoaded); a failure
    // raises with the line 2678 naming the type and leaves the mark unset.
    void LoadObjectTypeDictionaries(TKDODatabase* database, const QString& objectType, bool checkInstalled) override;
    // A mask list of the global mask registration that belongs to a type or table here holds
    // the mask.
    bool NeedMask(const QString& mask) const;
    // The type's dictionaries, input forms and libraries as a tree.
    void DisplayDependencies(const QString& objectType, TKClass_KolvexTree* tree) const;
    // Which object types and measurement data types use the dictionary; empty when none.
    static void GetDictionaryUsageText(const QString& dictionary, QString& text);
    static bool IsDictionaryOfLayerObjectTypes(const QString& dictionary);
    // The type's dictionaries (sorted, without duplicates) copied with their files between the
    // registrations and folders; the destination registration is saved into its folder.
    void CopyObjectTypeDictionaries(const QString& objectType, TK_Kolvex* sourceRegistration,
                                    const QString& destinationFolder, const QString& sourceFolder,
                                    TK_Kolvex* destinationRegistration) const;
    // The sign (".SGN") and symbol (".SYM") libraries of the languages of the type's tables,
    // copied when the target is missing or not newer. Library names with path parts raise.
    void CopyObjectTypeSign(const QString& objectType, const QString& sourceFolder,
                            const QString& destinationFolder) const;
    // Lists the object types of every LTPDEF.SYS under the source folder (sorted by path) as
    // entries and as a tree: a root node "Object types", nested folder nodes for the path below
    // the source folder and one node per type (node data its entry, state 1 checked, 2 not).
    // checkList holds ","-separated descriptors; with onlyChecked and useCheckList only those
    // types are listed. Unless includeSystemFolder, the system library folder's own file is
    // passed over.
    void BuildObjectTypesTV(const QString& sourceFolder, TKClass_KolvexTree* tree, bool onlyChecked,
                            bool includeSystemFolder, const QString& checkList, bool useCheckList, bool showProgress,
                            TObjectTypeEntries& entries) const;
    // Removes the type and what only it needed: configurations (and their ".UGL" files),
    // dictionary registrations, masks and mask lists; with withFiles the ".KSD" and ".KBM" files
    // of the removed dictionaries and masks in the folder. The definitions are not saved here.
    // Names with path parts are refused before anything is deleted.
    void DeleteObjectType(const QString& descriptor, bool withFiles, const QString& folder);

    // --- User rights, applied on the client only: they shape what the program offers, the
    // database must enforce write restrictions itself.
    // The selector is the given one, or with a parent name "Group" (parentIsGroup) or
    // "Query=" + parentName; the rights of type 1 with that selector set the bits 4 to 7.
    void SetUserRightTableOptions(const IKolvexUserRights& rights, const QString& selector, bool parentIsGroup,
                                  const QString& parentName);
    using IKolvexObjectTypeDefinitions::SetUserRightTableOptions;
    // The same for one structure outside any definitions.
    static void SetUserRightStructureOptions(TKClass_TableStructure& structure, const IKolvexUserRights& rights,
                                             bool parentIsGroup, const QString& parentName, const QString& selector);

    // --- IKolvexObjectTypeDefinitions.
    qsizetype ObjectTypeCount() const override;
    TKolvexObjectTypeEntry ObjectTypeEntry(qsizetype index) const override;
    qsizetype ObjectTypeIndex(const QString& descriptor) const override;
    void AppendObjectType(const TKolvexObjectTypeEntry& entry) override;
    TKolvexObjectTypeDefinitionsPtr CreateCopy() const override;
    void Release() override { Free(); }

    // Nothing is offered to the clipboard.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

    // The object type of which an object was created last (run time, not stored).
    QString LastCreatedObjectType;

protected:
    TKClass_ObjectTypeDefinitions() = default;
    void InitProperties() override;

private:
    // A new empty structure at the end of the list.
    TKClass_TableStructure* AppendStructure();
};

// A definitions set shown together with its own registries in an editor tree (class id 1256):
// child 1 the definitions; its run-time registrations are created with it.
class TKClass_ObjectTypeDefinition : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ObjectTypeDefinition, TK_Kolvex)
public:
    static constexpr quint8 ObjObjectTypeDefinitions = 1;
    // The class id of the dictionary registration.
    static constexpr quint16 DictionaryRegistrationClassID = 930;

    TKClass_ObjectTypeDefinitions* GetObjectTypeDefinitions() const;
    // The dictionary registration (owned); none while the dictionary classes are not registered.
    TK_Kolvex* DictionaryRegistration() const { return FDictionaryRegistration.get(); }
    // The input-mask registration (owned); none without a registration service.
    IKolvexInputMaskRegistration* MSKReg() const { return FMSKReg.get(); }

    // Message 5518 "Object type definitions".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    // The object types, the table structures, the input-mask registration items and the
    // dictionary registration items, in this order.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_ObjectTypeDefinition() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

private:
    TKOwned<TK_Kolvex> FDictionaryRegistration;
    TKolvexInputMaskRegistrationPtr FMSKReg;
};

// ---- The system's object type definitions ----
// One instance for the run: created (empty) before the system files are loaded, installed as the
// definitions of the layers above (KolvexObjectTypeDefinitions), and freed at shutdown. On a
// language change its dependent defaults run again.
void CreateObjectTypeDefinitions();
void FreeObjectTypeDefinitions();
// None before CreateObjectTypeDefinitions.
TKClass_ObjectTypeDefinitions* ObjectTypeDefinitions();

// Installs the factories of the definitions and of the user rights, so that every definitions
// set and rights list the layers above create is one of these model classes, and the languages
// of inventory types (FindInvTypeLanguage of the system's definitions) for the readers of
// previous-version measurement descriptions. Run at start.
void InstallObjectTypeServices();
// Restores the built-in lists.
void UninstallObjectTypeServices();
