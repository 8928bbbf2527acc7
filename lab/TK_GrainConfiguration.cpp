// STORED FORMAT: GrainConf.kxc. A change needs a round-trip test.
#include "lab/TK_GrainConfiguration.h"

#include "config/KolvexStartupSteps.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Property.h"
#include "graphics/primitives/TK_PolyCurve.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <exception>

namespace TK_GrainConfiguration_impl {
namespace {

// Holds the single configuration that the free functions below share. It is empty until
// CreateGrainConfiguration runs and again after FreeGrainConfiguration, so
// KolvexGrainConfiguration gives null at those times and its callers have to allow for that.
TKOwned<TKClass_GrainConfiguration>& instance()
{
    static TKOwned<TKClass_GrainConfiguration> configuration;
    return configuration;
}

// The text and the numbers belong to the stored format, as GetStmIdf hands them out to identify
// the configuration's stream. Changing one of them is a change of the format.
TSTMIdf grainIdentifier()
{
    return TSTMIdf{QByteArrayLiteral("Kolvex-GrainConfiguration"), 1, 1, 0, 0};
}

} // namespace
} // namespace TK_GrainConfiguration_impl

void TKClass_GrainConfItem::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
}

// The item is made from the class that CollectionClassType names, not from a fixed one, so
// collections with a more special item class can use this method too. The result may be null,
// hence the test before the name is set.
TKClass_GrainConfItem* TKClass_GrainConfItems::AddItem(const QString& name)
{
    auto* item = ObjectAs<TKClass_GrainConfItem>(AddClassToCollection(CollectionClassType()));
    if (item)
        item->SetName(name);
    return item;
}

QStringList TKClass_GrainConfItems::Names() const
{
    QStringList names;
    for (qsizetype i = 0; i < Count(); ++i) {
        // An index without an item is skipped, so after such a gap a position in the result is no
        // longer the index in the collection.
        if (const TKClass_GrainConfItem* item = Item(i))
            names.append(item->Name());
    }
    return names;
}

void TKClass_GrainConfArea::InitProperties()
{
    TK_Kolvex::InitProperties();
    for (const quint8 ident : {PropDiameter, PropFromA, PropToA})
        InitProperty(ClassOf<TK_PropertyReal>(), ident);
}

void TKClass_GrainConfAreas::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_GrainConfArea>());
}

// The three numbers are stored as given: FromA and ToA are not put in order, and the new area is
// not compared with those already there.
TKClass_GrainConfArea* TKClass_GrainConfAreas::AddArea(double Diameter, double FromA, double ToA)
{
    auto* area = ObjectAs<TKClass_GrainConfArea>(AddClassToCollection(ClassOf<TKClass_GrainConfArea>()));
    area->SetDiameter(Diameter);
    area->SetFromA(FromA);
    area->SetToA(ToA);
    return area;
}

// The entry class is named here, in InitProperties and in AddArea. The three places have to agree,
// so change them together.
void TKClass_GrainConfAreas::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_GrainConfArea>();
}

void TKClass_GrainConfCurveAreas::InitProperties()
{
    TKClass_GrainConfItem::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GrainConfAreas>(), ObjGrainConfAreas);
    InitKolvexClass(ClassOf<TKClass_PolyCurve>(), ObjPolyCurve);
}

TKClass_PolyCurve* TKClass_GrainConfCurveAreas::PolyCurve() const
{
    return GetObjectAs<TKClass_PolyCurve>(ObjPolyCurve);
}

void TKClass_GrainConfCurvesAreas::InitProperties()
{
    TKClass_GrainConfItems::InitProperties();
    LoadClassCollection(ClassOf<TKClass_GrainConfCurveAreas>());
}

// The base method runs first and the class is set after it, so the curve areas class replaces
// whatever item class the base entered. In the opposite order the base could overwrite it.
void TKClass_GrainConfCurvesAreas::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TKClass_GrainConfItems::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_GrainConfCurveAreas>();
}

// Collection and AddItemsNoDuplicate reach these collections by number, from 1 to CollectionCount.
// A further collection needs an ident within that range; otherwise Collection returns null for it
// and merging passes it over.
void TKClass_GrainConfiguration::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GrainConfFilterSets>(), ObjFilterSets);
    InitKolvexClass(ClassOf<TKClass_GrainConfAreometers>(), ObjAreometers);
    InitKolvexClass(ClassOf<TKClass_GrainConfDispersions>(), ObjDispersions);
    InitKolvexClass(ClassOf<TKClass_GrainConfIdents>(), ObjIdents);
    InitKolvexClass(ClassOf<TKClass_GrainConfCurvesAreas>(), ObjCurvesAreas);
    InitKolvexClass(ClassOf<TKClass_GrainConfKoehnSets>(), ObjKoehnSets);
    InitKolvexClass(ClassOf<TKClass_GrainConfAreometerDefaultTimesSets>(), ObjAreometerDefaultTimesSets);
}

// LoadedFromFile is a plain member and not one of the properties, so it is copied by hand here.
// For a null source or an object of another class the dynamic_cast gives null and the flag keeps
// its value.
void TKClass_GrainConfiguration::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    if (const auto* other = dynamic_cast<const TKClass_GrainConfiguration*>(source))
        LoadedFromFile = other->LoadedFromFile;
}

TKClass_GrainConfItems* TKClass_GrainConfiguration::Collection(quint8 ident) const
{
    // Ident 0 and idents above CollectionCount give null instead of reaching GetObjectAs.
    if (ident < 1 || ident > CollectionCount)
        return nullptr;
    return GetObjectAs<TKClass_GrainConfItems>(ident);
}

TKClass_GrainConfCurvesAreas* TKClass_GrainConfiguration::GetCurvesAreas() const
{
    return GetObjectAs<TKClass_GrainConfCurvesAreas>(ObjCurvesAreas);
}

void TKClass_GrainConfiguration::LoadFromFile(const QString& fileName)
{
    // Cleared before the load and set after it: if loading throws, the flag stays false and a
    // partly read configuration doesn't count as loaded.
    LoadedFromFile = false;
    LoadKolvexClassFromFile(fileName, true);
    LoadedFromFile = true;
}

void TKClass_GrainConfiguration::SaveToFile(const QString& fileName)
{
    const QFileInfo info(fileName);
    // Creates missing parent folders before the file is written. mkpath also succeeds when the
    // folder exists, so saving again needs no special case.
    QDir().mkpath(info.absolutePath());
    SaveKolvexClassToFile(fileName);
}

// Merges the other configuration into this one, collection by collection, with the item name as
// the property that decides what is a duplicate. The other side is only read. A collection that
// either side lacks is skipped.
void TKClass_GrainConfiguration::AddItemsNoDuplicate(const TKClass_GrainConfiguration& other)
{
    for (quint8 ident = 1; ident <= CollectionCount; ++ident) {
        TKClass_GrainConfItems* own = Collection(ident);
        const TKClass_GrainConfItems* theirs = other.Collection(ident);
        if (own && theirs)
            own->AddCollectionClassItemsNoDuplicateByProperty(theirs, TKClass_GrainConfItem::PropName);
    }
}

void TKClass_GrainConfiguration::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = 0;
    identifier = TK_GrainConfiguration_impl::grainIdentifier();
}

QString TKClass_GrainConfiguration::UserClassName() const
{
    return MessageText(5775);
}

// Without a program configuration the name is empty, which LoadSystemGrainConfiguration takes as
// having no file to load. The program configuration therefore has to exist before the grain-size
// file can be found.
QString GrainConfigurationFileName()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    return config ? config->GetConfigSystem()->GrainConfFile() : QString();
}

// The assignment replaces an earlier configuration, so a pointer fetched from
// KolvexGrainConfiguration before this call must not be used after it; fetch it again.
void CreateGrainConfiguration()
{
    TK_GrainConfiguration_impl::instance() = TK_Kolvex::CreateRoot<TKClass_GrainConfiguration>();
}

void FreeGrainConfiguration()
{
    TK_GrainConfiguration_impl::instance().reset();
}

TKClass_GrainConfiguration* KolvexGrainConfiguration()
{
    return TK_GrainConfiguration_impl::instance().get();
}

// Leaves a configuration in place on each of its normal ways out: a new one when the name is empty
// or the file is missing, the loaded one, or another new one after a std::exception. Folder is
// there for the signature of the system-file slot; the path comes from GrainConfigurationFileName.
void LoadSystemGrainConfiguration(const QString& Folder)
{
    Q_UNUSED(Folder);
    CreateGrainConfiguration();
    const QString fileName = GrainConfigurationFileName();
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        return;
    try {
        KolvexGrainConfiguration()->LoadFromFile(fileName);
    } catch (const std::exception&) {
        // Loaded objects of a damaged file are dropped: the editor refuses with 5811.
        CreateGrainConfiguration();
    }
}

// The ids don't follow the order of the calls, and an entry and its collection have separate ones,
// such as 696 for a filter set and 697 for the filter sets. A new class needs an id that no other
// registration uses, including 1088 to 1090 of the measurement editor classes.
void RegisterGrainConfigurationClasses()
{
    RegisterModelClass<TKClass_GrainConfiguration>(691);
    RegisterModelClass<TKClass_GrainConfFilterSet>(696);
    RegisterModelClass<TKClass_GrainConfFilterSets>(697);
    RegisterModelClass<TKClass_GrainConfAreometer>(693);
    RegisterModelClass<TKClass_GrainConfAreometers>(695);
    RegisterModelClass<TKClass_GrainConfDispersion>(708);
    RegisterModelClass<TKClass_GrainConfDispersions>(709);
    RegisterModelClass<TKClass_GrainConfIdent>(714);
    RegisterModelClass<TKClass_GrainConfIdents>(715);
    RegisterModelClass<TKClass_GrainConfArea>(717);
    RegisterModelClass<TKClass_GrainConfAreas>(718);
    RegisterModelClass<TKClass_GrainConfCurveAreas>(719);
    RegisterModelClass<TKClass_GrainConfCurvesAreas>(720);
    // The Koehn sets have no id of their own in the class-id list yet: two free ids.
    RegisterModelClass<TKClass_GrainConfKoehnSet>(682);
    RegisterModelClass<TKClass_GrainConfKoehnSets>(683);
    RegisterModelClass<TKClass_GrainConfAreometerDefaultTimesSet>(874);
    RegisterModelClass<TKClass_GrainConfAreometerDefaultTimesSets>(875);
}

void RegisterGrainConfigurationStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_Classes, QStringLiteral("grain-size configuration classes"), &RegisterGrainConfigurationClasses);
    // Nothing is loaded at this point: the slot just receives the functions to load and to free
    // the configuration, and its third entry stays empty.
    Steps.SetSystemFileSlot(ksfs_GrainSizeConfig, {&LoadSystemGrainConfiguration, &FreeGrainConfiguration, {}});
}
