#pragma once

// STORED FORMAT: hits and results are stored inside object groups (class streams of the object
// query). A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class IKolvexObjectQuery;
class TPJO_PrjID;
class TStringList;
class TKClass_ProjectList;
class TKClass_ProjectParams;

// The hits of object queries and the results that join them with their projects, as far as the
// project database and the object manager use them. The query model builds its execution,
// detail checks and map fragments on these classes.

// The kind of a hit (stored as its ordinal) and a set of kinds (one bit per kind,
// KQResultObjectTypeBit).
enum TKQResultObjectType : quint8 { tmofot_location, tmofot_mespoint };
using TKQResultObjectTypes = quint8;
constexpr TKQResultObjectTypes KQResultObjectTypeBit(TKQResultObjectType Type)
{
    return TKQResultObjectTypes(1u << Type);
}
constexpr TKQResultObjectTypes KQAllResultObjectTypes =
    TKQResultObjectTypes(KQResultObjectTypeBit(tmofot_location) | KQResultObjectTypeBit(tmofot_mespoint));

// The ids the class-id table gives the hit classes.
constexpr quint16 KQResultObjectClassID = 322;
constexpr quint16 KQResultObjectsClassID = 323;
constexpr quint16 KQResultClassID = 324;

// One hit (class id 322). Its identifier has 16 characters: the project id (1-6), the object
// number with four digits (7-10), the measuring-point type (11-13, "???" for a location hit
// made from a project and a number) and the number of the measuring point (14-16, "000" for a
// location).
class TKClass_KQResultObject : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KQResultObject, TK_Kolvex)
public:
    static constexpr quint8 PropObjectType = 1;
    static constexpr quint8 PropObjectIdent = 2;
    static constexpr quint8 PropVisName = 3;

    TKQResultObjectType ObjectType() const { return TKQResultObjectType(GetPVByte(PropObjectType)); }
    void SetObjectType(TKQResultObjectType Value) { SetPVByte(PropObjectType, Value); }
    QString ObjectIdent() const { return GetPVString(PropObjectIdent); }
    void SetObjectIdent(const QString& Value) { SetPVString(PropObjectIdent, Value); }
    QString VisName() const { return GetPVString(PropVisName); }
    void SetVisName(const QString& Value) { SetPVString(PropVisName, Value); }

    // Characters 1-6, 7-10 as a number (EConvertError when they are none), 1-10, 11-13 and the
    // whole identifier.
    QString GetPRJID() const;
    qint32 GetLocationID() const;
    QString GetSVObjectID() const;
    QString INVTYPE() const;
    QString GetINVID() const { return ObjectIdent(); }
    bool IsLocation() const { return ObjectType() == tmofot_location; }
    bool IsMesPoint() const { return ObjectType() == tmofot_mespoint; }
    // The identifier is the object's own inventory id (characters 11-13 are not "???"), not the
    // one made from a project and a number.
    bool FullLocationIDCalulated() const;

    // Runtime marks (not stored; the first three are copied with the hit): measurements and
    // archive documents.
    bool HasINV = false;
    bool HasADC = false;
    QString ExternalID;
    // Marked by a later query of a query sequence.
    bool KeepSequence = false;
    // Geographic co-ordinates for the web map.
    double FGoogleX = 0;
    double FGoogleY = 0;
    // The single query that found the hit; not owned, none for a hit made otherwise. It stays
    // valid while the hit lives: a query clears its result before its single queries change.
    TK_Kolvex* ParentSingleQuery = nullptr;

    // The object-manager image by kind and marks: locations 230 (both), 231 (documents only),
    // 229 (measurements only), 232 (neither); measuring points 243, 244, 242, 245.
    qint32 GetKOMImageIndex() const;

    // The visible name; it is also the sort value.
    QString UserClassName() const override { return VisName(); }
    QVariant GetSortValue() const override { return VisName(); }
    // 98 for a measuring point, 97 for a location.
    qint32 ClassImageIndex() const override;

protected:
    TKClass_KQResultObject() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;
};

// The hits of a result, in listing order (class id 323).
class TKClass_KQResultObjects : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KQResultObjects, TK_Kolvex)
public:
    TKClass_KQResultObject* Object(qsizetype Index) const
    {
        return ObjectAs<TKClass_KQResultObject>(CollectionItemClass(Index));
    }
    // The first hit of the kind whose identifier equals the id exactly.
    TKClass_KQResultObject* FindObject(TKQResultObjectType Type, const QString& ID) const;
    TKClass_KQResultObject* FindMesPointObject(const QString& ID) const { return FindObject(tmofot_mespoint, ID); }
    // The first location hit whose first ten characters are the project id and the number.
    TKClass_KQResultObject* FindLocationObject(const QString& PrjID, qint32 LocID) const;
    // A new location hit "<project id><number>???000", or of the identifier as given; a new
    // measuring-point hit.
    TKClass_KQResultObject* AddLocationObject(const QString& PrjID, qint32 LocID, const QString& Name);
    TKClass_KQResultObject* AddLocationObject(const QString& ObjectIdent, const QString& Name);
    TKClass_KQResultObject* AddMesPointObject(const QString& ObjectIdent, const QString& Name);
    // Whether a hit belongs to the project (ignoring case).
    bool UseThisProject(const QString& PrjID) const;
    // No hit is of the other kind; both are true for an empty list.
    bool OnlyLocations() const;
    bool OnlyMesPoints() const;
    // Appends the identifier of every hit, in order.
    void GetObjectIDs(TStringList& List) const;
    // Every hit of the measuring-point type (characters 11-13, ignoring case), in order: its
    // identifier to Items, and the identifier, a TAB and its visible name to Names.
    void GetObjectIDs(TStringList& Items, TStringList& Names, const QString& InvType) const;
    // Frees every hit a later query of a sequence did not mark, then clears the marks.
    void RemoveUnkeepedSequenceObjects();
    void ResetKeepSequence();

    // Only moving and deleting; items are hits.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_KQResultObjects() = default;
    void InitProperties() override;

private:
    TKClass_KQResultObject* AddObject(TKQResultObjectType Type, const QString& ObjectIdent, const QString& Name);
};

// The hits with the projects they belong to (class id 324): child 1 the hits, child 2 the
// projects (property 1 project id, property 7 database name). Every hit's project is listed.
class TKClass_KQResult : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KQResult, TK_Kolvex)
public:
    static constexpr quint8 ObjObjects = 1;
    static constexpr quint8 ObjProjects = 2;

    TKClass_KQResultObjects* GetObjects() const { return GetObjectAs<TKClass_KQResultObjects>(ObjObjects); }
    TKClass_ProjectList* GetProjects() const;

    // The index of the project parameters of that project id (ignoring case), a copy of them
    // appended when missing.
    qsizetype CheckAddProject(const TKClass_ProjectParams& ProjectParams);
    // The same for a project record of the previous major version: new parameters filled from it.
    qsizetype CheckAddProjectIdf(const TPJO_PrjID& ProjectIdf);
    // Copies a hit of another query into this result: none when the source query does not list
    // the hit's project, or when this result has the location (project and number) or the
    // measuring point (identifier) already.
    TKClass_KQResultObject* AddKQResultObject(const IKolvexObjectQuery& SourceQuery,
                                              const TKClass_KQResultObject& SourceObject);
    // Frees all hits and all projects; the two children stay (it hides TK_Kolvex::Clear, which
    // would free them).
    void Clear();
    // Removes the projects no hit belongs to.
    void DeleteUnUsedProjects();
    // The hit's project opened through the application's database list (which raises when the
    // same project id is open from another database); none when the project is not listed.
    TK_Kolvex* ProjektNeeded(const TKClass_KQResultObject& Hit) const;

protected:
    TKClass_KQResult() = default;
    void InitProperties() override;
};

// Registers the three classes under their ids, each only when no class holds its id yet (so
// that the query model's own classes take precedence).
void RegisterKQResultClasses();
