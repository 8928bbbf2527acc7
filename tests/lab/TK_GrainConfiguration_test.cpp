// The grain-size configuration file: its round trip over all seven collections, the merge by
// name and a damaged file.

#include "lab/TK_GrainConfiguration.h"

#include "config/ClassIDRegistry.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "graphics/primitives/TK_PolyCurve.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace TK_GrainConfiguration_test {
namespace {

using G = TKClass_GrainConfiguration;

// Decodes the literal as UTF-8, which keeps the long name tables below short.
QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

// Supplies the registered classes, a directory for the files, and helpers that turn a
// configuration into plain name lists and back, so whole configurations can be compared at once.
class GrainConfigurationTest : public MessagesFixture {
protected:
    // The poly curve is registered separately because each curve-area set contains one and the
    // stream can only restore classes it finds in the registry.
    void RegisterClasses() override
    {
        RegisterMessageClasses();
        RegisterGrainConfigurationClasses();
        RegisterModelClass<TKClass_PolyCurve>(PolyCurveClassID);
    }
    // Collections are numbered from 1 while the name lists start at 0, hence ident - 1. Fewer than
    // seven lists are allowed; the remaining collections stay empty.
    static TKOwned<G> Make(const QList<QStringList>& Names)
    {
        TKOwned<G> configuration = TK_Kolvex::CreateRoot<G>();
        for (quint8 ident = 1; ident <= G::CollectionCount && ident <= Names.size(); ++ident) {
            for (const QString& name : Names[ident - 1])
                configuration->Collection(ident)->AddItem(name);
        }
        return configuration;
    }
    // Returns one list per collection, empty ones included, so expected values must always have
    // CollectionCount entries.
    static QList<QStringList> NamesOf(const G& Configuration)
    {
        QList<QStringList> names;
        for (quint8 ident = 1; ident <= G::CollectionCount; ++ident)
            names.append(Configuration.Collection(ident)->Names());
        return names;
    }
    // The directory and its files are removed when the fixture is destroyed, so each test starts
    // without files from another.
    QTemporaryDir Dir;
};

TEST_F(GrainConfigurationTest, TheClassesHaveTheIdsOfTheClassIdTable)
{
    for (const char* name : {"TKClass_GrainConfiguration", "TKClass_GrainConfFilterSets", "TKClass_GrainConfAreometers",
                             "TKClass_GrainConfDispersions", "TKClass_GrainConfIdents", "TKClass_GrainConfCurvesAreas",
                             "TKClass_GrainConfCurveAreas", "TKClass_GrainConfAreas", "TKClass_GrainConfArea",
                             "TKClass_GrainConfAreometerDefaultTimesSets"}) {
        SCOPED_TRACE(name);
        const quint16 id = KolvexClassIDOf(Q(name));
        // An id of 0 means that the name is not in the id table. The two assertions come before
        // the name check, which dereferences the class found under that id.
        ASSERT_NE(id, 0);
        ASSERT_TRUE(GetKolvexClass(id));
        EXPECT_EQ(GetKolvexClass(id)->ClassName(), Q(name));
    }
}

TEST_F(GrainConfigurationTest, AllSevenCollectionsSurviveTheFile)
{
    // Every collection gets at least one name, and all names differ, so a collection that is lost
    // or swapped with another shows up in the comparison.
    const QList<QStringList> names = {{Q("DIN 18123"), Q("ISO")}, {Q("H1")},       {Q("Sodium")}, {Q("Sand"), Q("Silt")},
                                      {Q("Band A")},              {Q("Koehn 1")}, {Q("Standard times")}};
    TKOwned<G> written = Make(names);
    // The folder "sub" is not created by the test, so saving has to create it.
    const QString fileName = Dir.filePath(Q("sub/GrainConf.kxc"));
    written->SaveToFile(fileName);
    TKOwned<G> read = TK_Kolvex::CreateRoot<G>();
    // The flag separates a configuration that was loaded from one that was only created, and it
    // changes only with LoadFromFile.
    EXPECT_FALSE(read->LoadedFromFile);
    read->LoadFromFile(fileName);
    EXPECT_TRUE(read->LoadedFromFile);
    EXPECT_EQ(NamesOf(*read), names);
}

// The curve-area sets keep their points and curve settings through the file.
TEST_F(GrainConfigurationTest, CurveAreaSetsSurviveTheFile)
{
    TKOwned<G> written = TK_Kolvex::CreateRoot<G>();
    // The typed getter and the numbered access must give the same object; otherwise the sets added
    // below could miss the collection that is saved.
    ASSERT_EQ(written->GetCurvesAreas(), written->Collection(G::ObjCurvesAreas));
    // AddItem returns a general item, so it is cast to the curve-area type before points can be
    // added.
    auto* band = ObjectAs<TKClass_GrainConfCurveAreas>(written->GetCurvesAreas()->AddItem(Q("Filter sand")));
    ASSERT_TRUE(band);
    // The arguments are the diameter, then the lower and the upper bound: the first point reads
    // back 0.063 and ToA 5.5, the second FromA 35.25.
    band->GrainConfAreas()->AddArea(0.063, 0, 5.5);
    band->GrainConfAreas()->AddArea(2, 35.25, 100);
    band->PolyCurve()->SetPolyCurveType(tkpdt_spline);
    band->PolyCurve()->SetSplineQuality(25);
    // A set without points has to survive as well; it must come back with a count of 0.
    written->GetCurvesAreas()->AddItem(Q("Empty band"));
    const QString fileName = Dir.filePath(Q("GrainConf.kxc"));
    written->SaveToFile(fileName);

    TKOwned<G> read = TK_Kolvex::CreateRoot<G>();
    read->LoadFromFile(fileName);
    // The comparison covers the whole object, while the single checks after it show which value
    // differs when it fails.
    EXPECT_TRUE(read->Compare_ClassIdenticalWith(written.get()));
    ASSERT_EQ(read->GetCurvesAreas()->Count(), 2);
    const TKClass_GrainConfCurveAreas* again = read->GetCurvesAreas()->CurveAreas(0);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Name(), Q("Filter sand"));
    ASSERT_EQ(again->GrainConfAreas()->Count(), 2);
    EXPECT_DOUBLE_EQ(again->GrainConfAreas()->Area(0)->Diameter(), 0.063);
    EXPECT_DOUBLE_EQ(again->GrainConfAreas()->Area(0)->ToA(), 5.5);
    EXPECT_DOUBLE_EQ(again->GrainConfAreas()->Area(1)->FromA(), 35.25);
    EXPECT_EQ(again->PolyCurve()->PolyCurveType(), tkpdt_spline);
    EXPECT_EQ(again->PolyCurve()->SplineQuality(), 25);
    EXPECT_EQ(read->GetCurvesAreas()->CurveAreas(1)->GrainConfAreas()->Count(), 0);
}

// A file of sets that held only their names (the earlier form) loads: the sets get an empty
// point list and the curve defaults.
TEST_F(GrainConfigurationTest, SetsWrittenWithNamesOnlyStillLoad)
{
    TKOwned<G> written = Make({{Q("DIN 18123")}, {}, {}, {}, {Q("Band A"), Q("Band B")}});
    // A newly created curve serves as the yardstick for the defaults, so the test need not repeat
    // their values.
    TKOwned<TKClass_PolyCurve> defaults = TK_Kolvex::CreateRoot<TKClass_PolyCurve>();
    for (qsizetype i = 0; i < written->GetCurvesAreas()->Count(); ++i) {
        TKClass_GrainConfCurveAreas* set = written->GetCurvesAreas()->CurveAreas(i);
        // Takes the point list and the curve out of each set before saving, which leaves just the
        // name to be written. The assertion confirms that the set no longer refers to its list.
        set->GrainConfAreas()->FreeMySelf();
        set->PolyCurve()->FreeMySelf();
        ASSERT_FALSE(set->GrainConfAreas());
    }
    const QString fileName = Dir.filePath(Q("GrainConf.kxc"));
    written->SaveToFile(fileName);

    TKOwned<G> read = TK_Kolvex::CreateRoot<G>();
    read->LoadFromFile(fileName);
    EXPECT_TRUE(read->LoadedFromFile);
    EXPECT_EQ(read->GetCurvesAreas()->Names(), (QStringList{Q("Band A"), Q("Band B")}));
    EXPECT_EQ(read->Collection(G::ObjFilterSets)->Names(), QStringList{Q("DIN 18123")});
    const TKClass_GrainConfCurveAreas* set = read->GetCurvesAreas()->CurveAreas(1);
    // Loading has to supply both parts again, because neither is in the file; the lines after this
    // one dereference them.
    ASSERT_TRUE(set && set->GrainConfAreas() && set->PolyCurve());
    EXPECT_EQ(set->GrainConfAreas()->Count(), 0);
    EXPECT_TRUE(set->PolyCurve()->Compare_ClassIdenticalWith(defaults.get()));
}

TEST_F(GrainConfigurationTest, MergingAddsOnlyNamesTheCollectionLacks)
{
    TKOwned<G> global = Make({{Q("A"), Q("B")}, {}, {}, {Q("X")}});
    TKOwned<G> imported = Make({{Q("B"), Q("C"), Q("A")}, {Q("H")}, {}, {Q("X")}});
    global->AddItemsNoDuplicate(*imported);
    // New names are appended in the order of the import: A, B merged with B, C, A gives A, B, C.
    // The single X is not doubled, and an empty collection takes over H.
    const QList<QStringList> expected = {{Q("A"), Q("B"), Q("C")}, {Q("H")}, {}, {Q("X")}, {}, {}, {}};
    EXPECT_EQ(NamesOf(*global), expected);
    // A second merge of the same import must change nothing.
    global->AddItemsNoDuplicate(*imported);
    EXPECT_EQ(NamesOf(*global), expected);
}

TEST_F(GrainConfigurationTest, ADamagedFileIsRefused)
{
    const QString damaged = Dir.filePath(Q("damaged.kxc"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("garbage that is no class stream");
    // Closing flushes the bytes to disk before the configuration opens the same file by name.
    file.close();
    TKOwned<G> read = TK_Kolvex::CreateRoot<G>();
    EXPECT_ANY_THROW(read->LoadFromFile(damaged));
    // A failed load must not leave the object marked as loaded.
    EXPECT_FALSE(read->LoadedFromFile);
}

} // namespace
} // namespace TK_GrainConfiguration_test
