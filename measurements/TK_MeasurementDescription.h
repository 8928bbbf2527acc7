#pragma once

// STORED FORMAT: measurement descriptions are stored in the system's measurement description
// file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDataTypeDiffs.h"
#include "measurements/TK_MeasurementInvType.h"

#include <QtCore/QStringList>

class IKolvexObjectTypeDefinitions;
class TIVO_INV;
class TKClass_CompList;
class TKClass_CompListCollection;
class TKClass_CompListGroup;
class TKClass_FieldDef;
class TKClass_KolvexTree;
class TKClass_KolvexTreeNode;
class TKClass_Table;
class TKDODatabase;
class TStringList;

// Where a measurement description belongs.
enum TMesDescriptionType : quint8 {
    mesdest_NotDefined,
    mesdest_System,      // the system-wide description
    mesdest_DBDefault,   // the description a project database keeps
    mesdest_DBEnhanced,  // the same, from a database whose parameter table has the enhanced columns
};

// The id the class-id table gives the description.
constexpr quint16 MeasurementDescriptionClassID = 582;

// The file of a measurement description in a folder.
inline constexpr QStringView MeasurementDescriptionFileName = u"INVDEF.SYS";

// The tags of the entries a program list starts with (DATATYPE_COMPLEX_GetMesPrograms).
enum TMesProgramListTag : qint32 {
    mplt_Program = 0,           // a program of the data type
    mplt_AllParameters = 1,     // "<all parameters>"
    mplt_UsedParameters = 2,    // "<used parameters>"
    mplt_LaboratoryOrder = 3,   // "<Laboratory contract>"
};

// One entry of a program list: its text, tag and, for a program, the program (not owned).
struct TMesProgramListEntry {
    QString Name;
    TMesProgramListTag Tag = mplt_Program;
    TKClass_MesProgram* Program = nullptr;
};

// The measurement configuration of a project database or of the system (class id 582): its
// measuring-point types (child 1) and its root data types (child 2), each root with its
// parameter groups and, for a complex data type, its data-type groups of sub data types. A
// folder keeps it in INVDEF.SYS ("Kolvex20-INVDEF" 2.3); files of the previous layout (version
// high 1 or below) are converted on loading.
class TKClass_MeasurementDescription : public TK_Kolvex, public IKolvexStream {
    TK_DECLARE_CLASS(TKClass_MeasurementDescription, TK_Kolvex)
public:
    static constexpr quint8 ObjInvTypes = 1;
    static constexpr quint8 ObjDataTypes = 2;

    // --- Run-time members (not stored).
    TMesDescriptionType DescriptionType = mesdest_NotDefined;
    TKDODatabase* ParentDatabase = nullptr;   // not owned: the database the description belongs to
    // The last load read a file of the previous layout.
    bool LoadedOldVersion = false;

    // --- Files.
    // Loads INVDEF.SYS of the folder (or the named file in it). A description of the previous
    // layout also takes, from the same folder, the first option set of DTOPTION.KDO (formulas,
    // plausibility rules and field lists as programs of the data types it names) and the
    // comparison lists of COMPLIST.SYS, when those files exist. The list of Cyrillic data
    // types lives only while loading, also on failure. A missing description file leaves the
    // description empty; a damaged one raises.
    void DESCRIPTION_LoadFromFolder(const QString& Folder, const QString& FileName = {});
    // Writes INVDEF.SYS into the folder without the system data types, through a temporary file
    // (a failure raises and keeps the previous file). The description itself keeps them.
    void DESCRIPTION_SaveToFolder(const QString& Folder) const;
    // Deletes the system data type "K78" with its sub data types.
    void DESCRIPTION_DeleteSystemDataTypes();
    // Every parameter takes the code of the group that holds it as its group code.
    void DESCRIPTION_COMPLEX_RepairFieldGroups();
    // The value counts of every parameter (any level), the record counts of the roots: -1.
    void DESCRIPTION_COMPLEX_ResetValueCount();
    void DESCRIPTION_ROOT_ResetRecordCount();
    // The old description: measuring-point types, data types with parameter groups and shortcut.
    void SetToGC(const TIVO_INV& Old);
    // Each data type named by an entry of the collection (any level) takes a copy of its groups.
    void AssignCompareLists(const TKClass_CompListCollection& Lists);

    void LoadKolvexClassFromStream(QIODevice* stream) override;
    void ConvertFromObject(TKBaseObject* source) override;
    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;

    TKClass_MeasurementInvTypes* GetInvTypes() const;
    TKClass_MeasurementDataTypes* GetDataTypes() const;

    // The number of top-level data types; more than 0 means the database has data types.
    qsizetype DataTypeCount() const;

    // The measuring-point types by code (ignoring case): the name (empty for an unknown code)
    // and the register kind (0 for an unknown code).
    bool HasInvType(const QString& Code) const;
    QString GetInvTypeName(const QString& Code) const;
    qint32 GetInvTypeRegType(const QString& Code) const;
    void AddInvType(const QString& Code, const QString& Name, qint32 RegType);
    // The first measuring-point type that offers the data type, empty when none.
    QString FindFirstInvTypeDescriptor(const QString& DataTypeCode) const;

    // The values of the rights of type 2 ("data type=option bits"): the bits are set in the
    // option word of that data type (any level); rights naming a data type the description
    // lacks, or bits that are no number, change nothing.
    void USERRIGHTS_SetDataTypeOptions(const QStringList& DataTypeRights);

    // --- Data types.
    // At any level (roots and their sub data types), by code ignoring case; none when absent.
    TKClass_MeasurementDataType* DATATYPE_COMPLEX_FindDataType(const QString& Code) const;
    TKClass_MeasurementDataType* DATATYPE_ROOT_FindDataType(const QString& Code) const;
    // Every data type in tree order (not owned).
    QList<TKClass_MeasurementDataType*> AllDataTypes() const;
    // The highest parameter id of all data types.
    quint32 COMPLEX_PARAMID_GetLast() const;
    // The dictionaries the parameters of all data types name, each once.
    void DICT_COMPLEX_GetList(QStringList& List) const;
    // A reference of a measured value: "-}  ", "-;  " or "-:  ", a three-character data type
    // code, then the field (an optional ":" and blanks before it are skipped). The data type of
    // the code (any level) and the field name; none for another reference or an unknown type.
    TKClass_MeasurementDataType* COMPLEX_HasSndMesParam(const QString& Reference, QString& FieldName) const;
    // The parameter of a reference "code:field" (blanks around the field ignored, any level);
    // none when there is none.
    TKClass_FieldDef* COMPLEX_FindGraphicParam(const QString& Reference) const;
    // The named property of the parameter (by reference, or by code and field); empty when the
    // parameter or the property is absent.
    QString COMPLEX_GetFieldProperty(const QString& Reference, const QString& Property) const;
    QString COMPLEX_GetFieldProperty(const QString& DataTypeCode, const QString& FieldName,
                                     const QString& Property) const;
    // The comparison-list group and list of a data type (any level); none when absent.
    TKClass_CompListGroup* COMPLIST_FindGroup(const QString& DataTypeCode, const QString& GroupName) const;
    TKClass_CompList* COMPLIST_FindList(const QString& DataTypeCode, const QString& GroupName,
                                        const QString& ListName) const;
    // The program list of the data type (any level): "<all parameters>", "<used parameters>",
    // "<Laboratory contract>" only when asked, then the data type's programs. Only the first
    // entries for an unknown data type.
    void DATATYPE_COMPLEX_GetMesPrograms(const QString& DataTypeCode, QList<TMesProgramListEntry>& List,
                                         bool WithLaboratoryOrder) const;
    // The list is cleared and receives the fields of the data type's program of the name, or
    // every parameter for "<all parameters>"; nothing for an unknown data type or program.
    void DATATYPE_COMPLEX_GetMesProgramFields(const QString& DataTypeCode, const QString& ProgramName,
                                              TStringList& List) const;
    // The placeholder data type "$SI" of a sample import, offered by the measuring-point type
    // (both added when absent).
    void DATATYPE_AddEmptyDataTypeSampleImport(const QString& InvTypeCode);
    // Builds the data-type groups from the SYS_DATRELAT rows (columns in the DATRELAT order):
    // for each root row whose DAT_TYPE names a loaded root data type, type 2 rows add groups
    // named RELAT_NAME with id KOLVEXGUID, type 3 rows move the top-level data type named by
    // RELAT_NAME into the group; deeper levels recursively.
    void DESCRIPTION_COMPLEX_BuildStructure(const TKClass_Table& Relations);
    // 6835 for a measuring-point type code that occurs twice, 6819 for a data type code and
    // 6822 for a data type name that occurs twice (over all levels), then each data type's
    // parameters (CheckBasicProperties); any failure re-raised with 6834.
    void DESCRIPTION_COMPLEX_CheckBasicDataTypeDefs() const;
    // A copy of the source data type appended to the destination list (the top-level list when
    // none), reduced to the selected parameters when given, its parameter ids cleared and
    // numbered anew above this description's highest id, and the measuring-point types that
    // offer it in the source description taken over (codes of the copy and its sub types).
    TKClass_MeasurementDataType* DATATYPE_COMPLEX_AddDataType(const TKClass_MeasurementDescription& Source,
                                                             const QStringList* SelectedFields,
                                                             const TKClass_MeasurementDataType& SourceDataType,
                                                             TKClass_MeasurementDataTypes* Destination = nullptr);
    // Frees the top-level data type of the code and removes its code and its sub data types'
    // codes from the measuring-point types.
    void DATATYPE_COMPLEX_DeleteDataType(const QString& Code);
    // Appends to the destination the source parameters (all, or those named in SelectedFields)
    // whose names it lacks, each into the group of its code (copied without parameters from
    // the source when missing), with the next parameter id above the description's highest and
    // the counter one above the group's highest. The names added go to AddedFields.
    void DATATYPE_COMPLEX_ExtendDataType(const TKClass_MeasurementDataType& Source,
                                         TKClass_MeasurementDataType& Destination, QStringList* AddedFields,
                                         const QStringList* SelectedFields) const;
    // The codes of the data types offered by the measuring-point types of the object types'
    // tables (any level), or only the root data types.
    void DATATYPE_COMPLEX_ObjectTypesDataTypes(const IKolvexObjectTypeDefinitions& Definitions,
                                               const QStringList& ObjectTypes, QStringList& DataTypes) const;
    void DATATYPE_ROOT_ObjectTypesDataTypes(const IKolvexObjectTypeDefinitions& Definitions,
                                            const QStringList& ObjectTypes, QStringList& DataTypes) const;
    // The number of root data types offered to the object type (DATATYPE_ROOT_ObjectTypesDataTypes).
    qint32 DATATYPE_ROOT_ObjectTypesDataTypesCount(const IKolvexObjectTypeDefinitions& Definitions,
                                                   const QString& ObjectType) const;
    // The root data types the object type offers in the system configuration (the system
    // description of KolvexSystemMeasurementDescription and the definitions, which are the
    // system's) that this description lacks and whose system data type has a standard
    // measurement program: the codes, each line carrying the system data type (not owned).
    // Nothing without a system description.
    void DATATYPE_ROOT_ObjectTypeMesProgDataTypes(const IKolvexObjectTypeDefinitions& Definitions,
                                                  const QString& ObjectType, TStringList& DataTypes) const;
    qint32 DATATYPE_ROOT_ObjectTypeMesProgDataTypesCount(const IKolvexObjectTypeDefinitions& Definitions,
                                                         const QString& ObjectType) const;
    // The differences the destination shows against the source for the data types of the
    // codes (any level, ignoring case) that the source knows: a code the destination lacks is
    // one missing data type; otherwise each parameter of the source data type is compared by
    // name (ignoring case) with the destination's: missing, another unit, another long name.
    // The text of an entry names the difference, for a unit or a name with the source's value
    // and then the destination's.
    static TKOwned<TKClass_MeasurementDataTypeDiffs> CalculateDataTypeDiffs(
        const TKClass_MeasurementDescription& Destination, const TKClass_MeasurementDescription& Source,
        const QStringList& DataTypes);
    // The tab-list entries (TK_Kolvex::TabList_AddListItem) of the top-level data types: the
    // name followed by the code in "[...]", with the data type's image. For all object types
    // when no object type (or no definitions) is given, else only those the measuring-point
    // types of the object type's tables offer.
    void GUI_BuildDataTypesList(const IKolvexObjectTypeDefinitions* Definitions, const QString& ObjectType,
                                TStringList& List) const;
    // The parameter trees (BuildParameters with the option and prefix) of the root data types
    // the measuring-point type offers, in its order; of every root data type for an empty one.
    // Without mbpo_Structure a sub data type the type names gets its tree too.
    void GUI_COMPLEX_BuildParameters(TKClass_KolvexTree* Tree, TKClass_KolvexTreeNode* ParentNode, quint32 Option,
                                     const QString& Prefix, const QString& MeasurementType) const;

protected:
    TKClass_MeasurementDescription() = default;
    void InitProperties() override;
    void AssignRuntime(const TK_Kolvex* source) override;
};

// The system-wide measurement description (not owned), none before one is installed; Install
// returns the previous one.
TKClass_MeasurementDescription* KolvexSystemMeasurementDescription();
TKClass_MeasurementDescription* InstallKolvexSystemMeasurementDescription(TKClass_MeasurementDescription* description);

// The persistent model classes of the measurement data model, each under its stored id.
const QList<TK_KolvexClass>& MeasurementsModelClasses();
// Registers them (RegisterModelClass); called once at start with the other class registrations.
void RegisterMeasurementsModelClasses();
// Installs the answers of the measurement data model to the table layer (the read-only option
// of data types); called once at start with the other services.
void InstallMeasurementsModelServices();
