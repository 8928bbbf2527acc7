#pragma once

// STORED FORMAT: project parameters travel in class streams (project lists, object paths). A
// change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStringList.h"
#include "tables/K3_TC.h"

#include <QtCore/QString>

class TPJO_PrjID;
class TStringList;

// The ids the class-id table gives the project classes.
constexpr quint16 ProjectParamsClassID = 139;
constexpr quint16 ProjectListClassID = 215;
constexpr quint16 DatabaseProjectsClassID = 1072;

// The parameters of one project of a project database, without opening it (class id 139):
// the row of the project manager in memory. All properties start empty or 0.
class TKClass_ProjectParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ProjectParams, TK_Kolvex)
public:
    static constexpr quint8 PropPrjID = 1;
    static constexpr quint8 PropPrjName = 2;
    static constexpr quint8 PropPrjAlias = 3;
    static constexpr quint8 PropPrjOptions = 4;
    static constexpr quint8 PropPrjAuthor = 5;
    static constexpr quint8 PropPrjCreateDate = 6;
    static constexpr quint8 PropPrjDatabaseName = 7;
    static constexpr quint8 ObjEnhancedProjectParams = 8;

    // The bits of the flag word.
    enum : quint32 {
        PrjOptReadOnly = 1u << 0,
        PrjOptNoObjectInsert = 1u << 1,
        PrjOptNoObjectDelete = 1u << 2,
        PrjOptNoObjectExport = 1u << 3,
        PrjOptQueryReadOnly = 1u << 4,
        PrjOptHidden = 1u << 5,
        PrjOptCreateObjectImperialUnit = 1u << 6,
    };

    QString PrjID() const { return GetPVString(PropPrjID); }
    void SetPrjID(const QString& value) { SetPVString(PropPrjID, value); }
    QString PrjName() const { return GetPVString(PropPrjName); }
    void SetPrjName(const QString& value) { SetPVString(PropPrjName, value); }
    QString PrjAlias() const { return GetPVString(PropPrjAlias); }
    void SetPrjAlias(const QString& value) { SetPVString(PropPrjAlias, value); }
    quint32 PrjOptions() const { return GetPVWord32(PropPrjOptions); }
    void SetPrjOptions(quint32 value) { SetPVWord32(PropPrjOptions, value); }
    QString PrjAuthor() const { return GetPVString(PropPrjAuthor); }
    void SetPrjAuthor(const QString& value) { SetPVString(PropPrjAuthor, value); }
    // A day number; 0 for none.
    double PrjCreateDate() const { return GetPVTDateTime(PropPrjCreateDate); }
    void SetPrjCreateDate(double value) { SetPVTDateTime(PropPrjCreateDate, value); }
    QString PrjDatabaseName() const { return GetPVString(PropPrjDatabaseName); }
    void SetPrjDatabaseName(const QString& value) { SetPVString(PropPrjDatabaseName, value); }
    // The further project parameters, one text per line.
    TKClass_StringList* EnhancedProjectParams() const
    {
        return GetObjectAs<TKClass_StringList>(ObjEnhancedProjectParams);
    }
    TKClass_StringList* GetEnhancedProjectParams() const { return EnhancedProjectParams(); }

    // The flags of the flag word.
    bool IsReadOnly() const { return PrjOptions() & PrjOptReadOnly; }
    bool NoObjectInsert() const { return PrjOptions() & PrjOptNoObjectInsert; }
    bool NoObjectDelete() const { return PrjOptions() & PrjOptNoObjectDelete; }
    bool NoObjectExport() const { return PrjOptions() & PrjOptNoObjectExport; }
    bool QueryReadOnly() const { return PrjOptions() & PrjOptQueryReadOnly; }
    bool IsHidden() const { return PrjOptions() & PrjOptHidden; }
    bool GetIsHidden() const { return IsHidden(); }
    bool CreateObjectImperialUnit() const { return PrjOptions() & PrjOptCreateObjectImperialUnit; }
    // Sets or clears bit 6 only.
    void SetCreateObjectImperialUnit(bool value);

    // Properties 1, 2, 3, 5 and 7 empty, 4 and 6 zero, no further parameters.
    void ClearProperties();
    // ClearProperties, then the fields of the project record (its type is not taken) and the
    // lines of its further information.
    void AssignFromPrjID(const TPJO_PrjID& APrjID);

    // The project name.
    QString UserClassName() const override;
    // The project id.
    QString ObjectPathCollectionItemIdentifier() const override;

protected:
    TKClass_ProjectParams() = default;
    void InitProperties() override;
};

// The projects of one database (class id 1072): a collection of project parameters.
class TKClass_DatabaseProjects : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DatabaseProjects, TK_Kolvex)
public:
    TKClass_ProjectParams* ProjectParams(qsizetype index) const
    {
        return ObjectAs<TKClass_ProjectParams>(CollectionItemClass(index));
    }
    // The item whose project id equals the id ignoring case; none when absent.
    TKClass_ProjectParams* FindProjectParams(const QString& PrjID) const;

    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // Class id 1071 (the opened project): the project whose parameters the step's identifier
    // names, opened through the application's database list; a step naming no listed project
    // is marked as an invalid object identifier. Other ids: the base look-up.
    TK_Kolvex* ObjectPathFindItem(quint16 kolvexClassGUID, TKClass_KolvexObjectPathItem* pathItem) override;

protected:
    TKClass_DatabaseProjects() = default;
    void InitProperties() override;
};

// Projects of any databases (class id 215): the pair database name and project id identifies
// an item.
class TKClass_ProjectList : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ProjectList, TK_Kolvex)
public:
    TKClass_ProjectParams* ProjectParams(qsizetype index) const
    {
        return ObjectAs<TKClass_ProjectParams>(CollectionItemClass(index));
    }
    // The item whose project id equals the id ignoring case; none when absent.
    TKClass_ProjectParams* FindProjectParams(const QString& PrjID) const;
    // The first item of that database and project id, both ignoring case; none when absent.
    TKClass_ProjectParams* FindProjectParams(const QString& DatabaseName, const QString& ProjectID) const;
    // Adds a copy unless an item of the same database and project id exists.
    void CheckAddProjectParams(const TKClass_ProjectParams& ProjectParams);
    // The general-data field names (table type 1, all object types) of the object types of
    // every listed project that is open in the application's database list, sorted, each once,
    // in the format; the list is cleared first.
    void GetGenDataFieldNames(TStringList& List, TFieldListFormat ListFormat) const;

    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_ProjectList() = default;
    void InitProperties() override;
};

// The first project parameters among the items of a project collection (either class above)
// whose project id equals the id ignoring case; none when absent.
TKClass_ProjectParams* FindProjectParamsByID(const TK_Kolvex& Projects, const QString& PrjID);
