// The grain-size configuration file: its round trip over all seven collections, the merge by
// name and a damaged file.

#include "lab/TK_GrainConfiguration.h"

#include "config/ClassIDRegistry.h"
#include "core/model/TK_ClassRegistry.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace TK_GrainConfiguration_test {
namespace {

using G = TKClass_GrainConfiguration;

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

class GrainConfigurationTest : public MessagesFixture {
protected:
    void RegisterClasses() override
    {
        RegisterMessageClasses();
        RegisterGrainConfigurationClasses();
    }
    static TKOwned<G> Make(const QList<QStringList>& Names)
    {
        TKOwned<G> configuration = TK_Kolvex::CreateRoot<G>();
        for (quint8 ident = 1; ident <= G::CollectionCount && ident <= Names.size(); ++ident) {
            for (const QString& name : Names[ident - 1])
                configuration->Collection(ident)->AddItem(name);
        }
        return configuration;
    }
    static QList<QStringList> NamesOf(const G& Configuration)
    {
        QList<QStringList> names;
        for (quint8 ident = 1; ident <= G::CollectionCount; ++ident)
            names.append(Configuration.Collection(ident)->Names());
        return names;
    }
    QTemporaryDir Dir;
};

TEST_F(GrainConfigurationTest, TheClassesHaveTheIdsOfTheClassIdTable)
{
    for (const char* name : {"TKClass_GrainConfiguration", "TKClass_GrainConfFilterSets", "TKClass_GrainConfAreometers",
                             "TKClass_GrainConfDispersions", "TKClass_GrainConfIdents", "TKClass_GrainConfCurvesAreas",
                             "TKClass_GrainConfAreometerDefaultTimesSets"}) {
        SCOPED_TRACE(name);
        const quint16 id = KolvexClassIDOf(Q(name));
        ASSERT_NE(id, 0);
        ASSERT_TRUE(GetKolvexClass(id));
        EXPECT_EQ(GetKolvexClass(id)->ClassName(), Q(name));
    }
}

TEST_F(GrainConfigurationTest, AllSevenCollectionsSurviveTheFile)
{
    const QList<QStringList> names = {{Q("DIN 18123"), Q("ISO")}, {Q("H1")},       {Q("Sodium")}, {Q("Sand"), Q("Silt")},
                                      {Q("Band A")},              {Q("Koehn 1")}, {Q("Standard times")}};
    TKOwned<G> written = Make(names);
    const QString fileName = Dir.filePath(Q("sub/GrainConf.kxc"));
    written->SaveToFile(fileName);
    TKOwned<G> read = TK_Kolvex::CreateRoot<G>();
    EXPECT_FALSE(read->LoadedFromFile);
    read->LoadFromFile(fileName);
    EXPECT_TRUE(read->LoadedFromFile);
    EXPECT_EQ(NamesOf(*read), names);
}

TEST_F(GrainConfigurationTest, MergingAddsOnlyNamesTheCollectionLacks)
{
    TKOwned<G> global = Make({{Q("A"), Q("B")}, {}, {}, {Q("X")}});
    TKOwned<G> imported = Make({{Q("B"), Q("C"), Q("A")}, {Q("H")}, {}, {Q("X")}});
    global->AddItemsNoDuplicate(*imported);
    const QList<QStringList> expected = {{Q("A"), Q("B"), Q("C")}, {Q("H")}, {}, {Q("X")}, {}, {}, {}};
    EXPECT_EQ(NamesOf(*global), expected);
    global->AddItemsNoDuplicate(*imported);
    EXPECT_EQ(NamesOf(*global), expected);
}

TEST_F(GrainConfigurationTest, ADamagedFileIsRefused)
{
    const QString damaged = Dir.filePath(Q("damaged.kxc"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("garbage that is no class stream");
    file.close();
    TKOwned<G> read = TK_Kolvex::CreateRoot<G>();
    EXPECT_ANY_THROW(read->LoadFromFile(damaged));
    EXPECT_FALSE(read->LoadedFromFile);
}

} // namespace
} // namespace TK_GrainConfiguration_test
