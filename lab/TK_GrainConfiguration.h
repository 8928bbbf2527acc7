#pragma once

// STORED FORMAT: GrainConf.kxc ("Kolvex-GrainConfiguration" 1.0). A change needs a round-trip
// test.

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class TKStartupSteps;

// The grain-size analysis configuration of the installation (class id 691) in its least form:
// seven collections of items each named by its property 1. The laboratory analyses fill in the
// items' further properties; the object manager only edits, merges and stores the file.

// An item of one of the collections: property 1 its name.
class TKClass_GrainConfItem : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_GrainConfItem, TK_Kolvex)
public:
    static constexpr quint8 PropName = 1;
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    QString UserClassName() const override { return Name(); }

protected:
    TKClass_GrainConfItem() = default;
    void InitProperties() override;
};

// A collection of items of one class.
class TKClass_GrainConfItems : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_GrainConfItems, TK_Kolvex)
public:
    TKClass_GrainConfItem* Item(qsizetype index) const { return ObjectAs<TKClass_GrainConfItem>(CollectionItemClass(index)); }
    // A new item of the collection's class with the name.
    TKClass_GrainConfItem* AddItem(const QString& name);
    // The names of the items in order.
    QStringList Names() const;

protected:
    TKClass_GrainConfItems() = default;
};

#define KOLVEX_GRAIN_CONF_COLLECTION(ItemClass, ItemsClass)                                        \
    class ItemClass : public TKClass_GrainConfItem {                                               \
        TK_DECLARE_CLASS(ItemClass, TKClass_GrainConfItem)                                         \
    protected:                                                                                     \
        ItemClass() = default;                                                                     \
    };                                                                                             \
    class ItemsClass : public TKClass_GrainConfItems {                                             \
        TK_DECLARE_CLASS(ItemsClass, TKClass_GrainConfItems)                                       \
    public:                                                                                        \
        void GetCollectionClassInfo(TCollectionOptions& options) const override                    \
        {                                                                                          \
            TKClass_GrainConfItems::GetCollectionClassInfo(options);                               \
            options.CollectionClass = TK_KolvexClass::Of<ItemClass>();                             \
        }                                                                                          \
                                                                                                   \
    protected:                                                                                     \
        ItemsClass() = default;                                                                    \
        void InitProperties() override                                                             \
        {                                                                                          \
            TKClass_GrainConfItems::InitProperties();                                              \
            LoadClassCollection(ClassOf<ItemClass>());                                             \
        }                                                                                          \
    };

KOLVEX_GRAIN_CONF_COLLECTION(TKClass_GrainConfFilterSet, TKClass_GrainConfFilterSets)
KOLVEX_GRAIN_CONF_COLLECTION(TKClass_GrainConfAreometer, TKClass_GrainConfAreometers)
KOLVEX_GRAIN_CONF_COLLECTION(TKClass_GrainConfDispersion, TKClass_GrainConfDispersions)
KOLVEX_GRAIN_CONF_COLLECTION(TKClass_GrainConfIdent, TKClass_GrainConfIdents)
KOLVEX_GRAIN_CONF_COLLECTION(TKClass_GrainConfKoehnSet, TKClass_GrainConfKoehnSets)
KOLVEX_GRAIN_CONF_COLLECTION(TKClass_GrainConfAreometerDefaultTimesSet, TKClass_GrainConfAreometerDefaultTimesSets)

#undef KOLVEX_GRAIN_CONF_COLLECTION

class TKClass_PolyCurve;

// One point of an area curve (class id 717): the grain diameter and the band of passing
// percentages at it.
class TKClass_GrainConfArea : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_GrainConfArea, TK_Kolvex)
public:
    static constexpr quint8 PropDiameter = 1;
    static constexpr quint8 PropFromA = 2;
    static constexpr quint8 PropToA = 3;
    double Diameter() const { return GetPVReal(PropDiameter); }
    void SetDiameter(double value) { SetPVReal(PropDiameter, value); }
    double FromA() const { return GetPVReal(PropFromA); }
    void SetFromA(double value) { SetPVReal(PropFromA, value); }
    double ToA() const { return GetPVReal(PropToA); }
    void SetToA(double value) { SetPVReal(PropToA, value); }

protected:
    TKClass_GrainConfArea() = default;
    void InitProperties() override;
};

// The points of an area curve in order (class id 718).
class TKClass_GrainConfAreas : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_GrainConfAreas, TK_Kolvex)
public:
    TKClass_GrainConfArea* Area(qsizetype index) const { return ObjectAs<TKClass_GrainConfArea>(CollectionItemClass(index)); }
    TKClass_GrainConfArea* AddArea(double Diameter, double FromA, double ToA);
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_GrainConfAreas() = default;
    void InitProperties() override;
};

// A named set of area curves (class id 719): the curve points and how the curves are drawn.
// Sets written before the points existed load with an empty point list and the curve defaults.
class TKClass_GrainConfCurveAreas : public TKClass_GrainConfItem {
    TK_DECLARE_CLASS(TKClass_GrainConfCurveAreas, TKClass_GrainConfItem)
public:
    static constexpr quint8 ObjGrainConfAreas = 2;
    static constexpr quint8 ObjPolyCurve = 3;
    TKClass_GrainConfAreas* GrainConfAreas() const { return GetObjectAs<TKClass_GrainConfAreas>(ObjGrainConfAreas); }
    TKClass_PolyCurve* PolyCurve() const;

protected:
    TKClass_GrainConfCurveAreas() = default;
    void InitProperties() override;
};

// The named curve-area sets (class id 720).
class TKClass_GrainConfCurvesAreas : public TKClass_GrainConfItems {
    TK_DECLARE_CLASS(TKClass_GrainConfCurvesAreas, TKClass_GrainConfItems)
public:
    TKClass_GrainConfCurveAreas* CurveAreas(qsizetype index) const
    {
        return ObjectAs<TKClass_GrainConfCurveAreas>(CollectionItemClass(index));
    }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_GrainConfCurvesAreas() = default;
    void InitProperties() override;
};

class TKClass_GrainConfiguration : public TK_Kolvex, public IKolvexStream {
    TK_DECLARE_CLASS(TKClass_GrainConfiguration, TK_Kolvex)
public:
    // The collections: sieve sets, hydrometers, dispersing agents, identification rules, chart
    // area bands, Koehn sets, hydrometer default reading times.
    static constexpr quint8 ObjFilterSets = 1;
    static constexpr quint8 ObjAreometers = 2;
    static constexpr quint8 ObjDispersions = 3;
    static constexpr quint8 ObjIdents = 4;
    static constexpr quint8 ObjCurvesAreas = 5;
    static constexpr quint8 ObjKoehnSets = 6;
    static constexpr quint8 ObjAreometerDefaultTimesSets = 7;
    static constexpr quint8 CollectionCount = 7;

    // Run time: the object was read from its file.
    bool LoadedFromFile = false;

    // The collection 1 to 7; none for another number.
    TKClass_GrainConfItems* Collection(quint8 ident) const;
    // The named curve-area sets (collection 5).
    TKClass_GrainConfCurvesAreas* GetCurvesAreas() const;
    // Reads the file (header checked) and sets LoadedFromFile; raises as the class-stream reader
    // does, LoadedFromFile clear then.
    void LoadFromFile(const QString& fileName);
    // Writes the file through a temporary file (the folder created when missing).
    void SaveToFile(const QString& fileName);
    // Appends copies of the other's items whose name the same collection does not hold yet.
    void AddItemsNoDuplicate(const TKClass_GrainConfiguration& other);

    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;
    // Message 5775 "Particle size config".
    QString UserClassName() const override;

protected:
    TKClass_GrainConfiguration() = default;
    void InitProperties() override;
    void AssignRuntime(const TK_Kolvex* source) override;
};

// The configuration file of the program configuration (configuration folder + "GrainConf.kxc");
// empty without a configuration.
QString GrainConfigurationFileName();
// The configuration of the run: created by CreateGrainConfiguration, freed by
// FreeGrainConfiguration; none before and after.
void CreateGrainConfiguration();
void FreeGrainConfiguration();
TKClass_GrainConfiguration* KolvexGrainConfiguration();
// The system-file step: a new configuration read from its file; a missing or damaged file
// leaves it empty with LoadedFromFile clear (the editor reports that).
void LoadSystemGrainConfiguration(const QString& Folder);

void RegisterGrainConfigurationClasses();
// Registers the classes and the system-file step.
void RegisterGrainConfigurationStartupSteps(TKStartupSteps& Steps);
