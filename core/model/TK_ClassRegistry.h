#pragma once

#include "core/collections/TK_Coll.h"
#include "core/model/TK_Kolvex.h"

#include <QtCore/QHash>
#include <QtCore/QString>

// The class registry: the one table that maps the 16-bit class ids and the class names of the
// persistent model classes to their classes. The binary class stream records the id of every
// object, class XML the name. TK_Kolvex itself is id 1 (registered when the registry is
// created); every other id is registered in one place, RegisterStreamClasses.

// One registration.
class TK_ClassRegistryEntry : public TKBaseObject {
    TK_DECLARE_CLASS(TK_ClassRegistryEntry, TKBaseObject)
public:
    TK_ClassRegistryEntry(TK_KolvexClass cls, quint16 id);

    TK_KolvexClass KolvexClass;
    QString KolvexClassName;
    quint16 KolvexClassGUID = 0;

protected:
    ~TK_ClassRegistryEntry() override = default;
};

// The entries by class name, compared without regard to case; owns them.
class TK_ClassRegistryByName : public TSortedByStringColl {
    TK_DECLARE_CLASS(TK_ClassRegistryByName, TSortedByStringColl)
public:
    TK_ClassRegistryByName();
    int Compare(const QString& key1, const QString& key2) const override;
    QString KeyOf(TKBaseObject* item) const override;
    TK_ClassRegistryEntry* Entry(qsizetype index) const { return static_cast<TK_ClassRegistryEntry*>(At(index)); }
};

// The same entries by class id, compared as unsigned 16-bit numbers; never frees them.
class TK_ClassRegistryByGUID : public TSortedColl {
    TK_DECLARE_CLASS(TK_ClassRegistryByGUID, TSortedColl)
public:
    TK_ClassRegistryByGUID();
    int Compare(TSortKey key1, TSortKey key2) const override;
    TSortKey KeyOf(TKBaseObject* item) const override;
    void FreeItem(TKBaseObject* item) override;
    TK_ClassRegistryEntry* Entry(qsizetype index) const { return static_cast<TK_ClassRegistryEntry*>(At(index)); }
};

class TK_ClassRegistry : public TKBaseObject {
    TK_DECLARE_CLASS(TK_ClassRegistry, TKBaseObject)
public:
    TK_ClassRegistry();

    // Raises 3209 "A class named %s already exists." with the new class's name when the id or
    // the name is registered already; the registry is then unchanged. Raises
    // std::invalid_argument for none or an abstract class.
    void RegisterModelClass(TK_KolvexClass cls, quint16 id);
    // Inserts an entry into both indexes; the registry owns it from then on (a refused entry is
    // released, after the same checks and error as RegisterModelClass).
    void AddKolvexClassEntry(TK_ClassRegistryEntry* entry);
    // The registered class, or none.
    TK_KolvexClass GetKolvexClass(quint16 id) const;
    // The id of the class name (any letter case); raises 3208 "Class %s not found." with the
    // name when it is not registered.
    quint16 GetKolvexClassGUID(const QString& className) const;
    // The id under which exactly this class is registered; false when it is not (a class of
    // the same name may still be: GetKolvexClassGUID decides then). A hash lookup for the
    // writers of class streams, which ask once per object.
    bool FindKolvexClassGUID(TKClass cls, quint16& id) const;
    // Changes with every registration, and differs between registries: a cache of lookups is
    // valid while the generation it was filled under is the registry's.
    quint64 Generation() const { return FGeneration; }
    // A new root object (CreateRoot) of the registered class; raises 3208 with the id as
    // unsigned decimal text when the id is not registered.
    TKOwned<TK_Kolvex> CreateClassByID(quint16 id) const;
    // The registered class with its user-visible name and tree image index (read from a
    // temporary root object); for an unknown id none, the text of 2893 "unknown" and -1.
    TK_KolvexClass GetClassInfoByID(quint16 id, QString& userClassName, qint32& imageIndex) const;

    const TK_ClassRegistryByName& RegistryByName() const { return *FRegistryByName; }
    const TK_ClassRegistryByGUID& RegistryByGUID() const { return *FRegistryByGUID; }

protected:
    ~TK_ClassRegistry() override = default;
    // The id index is emptied first; the name index releases the entries.
    void BeforeDestruction() override;

private:
    void CheckNewEntry(TK_KolvexClass cls, const QString& name, quint16 id) const;
    TK_ClassRegistryEntry* FindEntry(quint16 id) const;

    TKOwned<TK_ClassRegistryByName> FRegistryByName;
    TKOwned<TK_ClassRegistryByGUID> FRegistryByGUID;
    QHash<TKClass, quint16> FGUIDByClass;
    quint64 FGeneration = 0;
};

// The process-wide registry. InitKolvexClassRegistry is the class-registry part of the object
// model's start: it releases a previous registry, creates a new one and registers TK_Kolvex
// as 1. Tests create and free it in their fixtures.
void InitKolvexClassRegistry();
void FreeKolvexClassRegistry();
// The registry, or none before the start.
TK_ClassRegistry* KolvexClassRegistry();

// The operations on the process-wide registry. Without a registry lookups find nothing
// (GetKolvexClass gives none; the others raise 3208 as for an unknown class) and
// RegisterModelClass starts one first.
void RegisterModelClass(TK_KolvexClass cls, quint16 id);
template <class T>
inline void RegisterModelClass(quint16 id)
{
    RegisterModelClass(TK_KolvexClass::Of<T>(), id);
}
TK_KolvexClass GetKolvexClass(quint16 id);
quint16 GetKolvexClassGUID(const QString& className);
TKOwned<TK_Kolvex> CreateClassByID(quint16 id);
TK_KolvexClass GetClassInfoByID(quint16 id, QString& userClassName, qint32& imageIndex);
