#pragma once

// STORED FORMAT: measurement descriptions are stored in the system's measurement description
// file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDataTypeDiffs.h"
#include "measurements/TK_MeasurementInvType.h"

#include <QtCore/QStringList>

class IKolvexObjectTypeDefinitions;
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

// The measurement configuration of a project database or of the system (class id 582): its
// measuring-point types (child 1) and its root data types (child 2), each root with its
// parameter groups and, for a complex data type, its data-type groups of sub data types.
class TKClass_MeasurementDescription : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MeasurementDescription, TK_Kolvex)
public:
    static constexpr quint8 ObjInvTypes = 1;
    static constexpr quint8 ObjDataTypes = 2;

    // --- Run-time members (not stored).
    TMesDescriptionType DescriptionType = mesdest_NotDefined;
    TKDODatabase* ParentDatabase = nullptr;   // not owned: the database the description belongs to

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
    // The number of those root data types that hold a standard measurement program for the
    // object type. Data types carry no measurement programs yet, so none is counted: creating
    // an object never offers data types built from standard programs until they exist.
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
