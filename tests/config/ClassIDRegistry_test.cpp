/*
 * Checks the table that ties numeric ids to model classes, both as plain rows and through the
 * registry filled from it. The fixture's tests start with the classes registered and look them up
 * by id and by name. The two ClassIDTable tests run without the fixture, as they read just the
 * rows and the lookup from name to id. A moved id, a listed class without a row or a second
 * registration makes a test here fail.
 */
#include "config/ClassIDRegistry.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/TK_SolutionDesign.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexCompareResult.h"
#include "core/model/TK_KolvexStringList.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableStructure.h"

#include <QtCore/QSet>
#include "tests/support/MessagesFixture.h"

namespace ClassIDRegistry_test {
namespace {

// The real class-id table, with the program's message tables loaded on top of it.
class ClassIDRegistryTest : public MessagesFixture {
protected:
    void RegisterClasses() override { RegisterStreamClasses(); }
};

TEST_F(ClassIDRegistryTest, MessageAndSolutionClassesHaveTheirIds)
{
    const struct {
        quint16 Id;
        TK_KolvexClass Class;
    } cases[] = {
        {207, TK_KolvexClass::Of<TKClass_IDList>()},
        {376, TK_KolvexClass::Of<TKClass_SolutionData>()},
        {377, TK_KolvexClass::Of<TKClass_SolutionDesign>()},
        {378, TK_KolvexClass::Of<TKClass_SolutionResources>()},
        {440, TK_KolvexClass::Of<TKClass_StringResourceEntry>()},
        {441, TK_KolvexClass::Of<TKClass_StringResources>()},
        {752, TK_KolvexClass::Of<TKClass_SolutionMethods>()},
        {236, TK_KolvexClass::Of<TKClass_StringList>()},
        {883, TK_KolvexClass::Of<TKClass_KolvexCollection>()},
        {927, TK_KolvexClass::Of<TKClass_String>()},
        {1169, TK_KolvexClass::Of<TKClass_KolvexCompareResult>()},
    };
    for (const auto& c : cases) {
        // Equal descriptors mean that the id leads to this very class. The lookup by class name
        // then has to give the same id again: 207 leads to TKClass_IDList, and that name back to
        // 207.
        EXPECT_EQ(GetKolvexClass(c.Id).Descriptor(), c.Class.Descriptor()) << c.Id;
        EXPECT_EQ(GetKolvexClassGUID(c.Class->ClassName()), c.Id);
    }
    // The text is fetched without arguments, so the expected string still holds its %s.
    EXPECT_EQ(GetResMessage(3208), QStringLiteral("Class %s not found.")) << "the tables load under the real ids";
}

TEST_F(ClassIDRegistryTest, RegisteringTwiceRaises)
{
    // The fixture has registered the whole table by now, so this call meets ids that are taken.
    EXPECT_ANY_THROW(RegisterStreamClasses());
}

TEST(ClassIDTable, RowsAreUniqueAndOrdered)
{
    const auto table = KolvexClassIDTable();
    EXPECT_EQ(table.size(), 1021u);
    QSet<quint16> ids;
    QSet<QString> names;
    // Each id must be greater than the one before, so a duplicate and a row out of order fail
    // alike. Starting from 0 also rules out 0 as an id, which the name lookup returns for a name
    // without a row.
    quint16 previous = 0;
    for (const TKolvexClassIDRow& row : table) {
        const QString name = QString::fromUtf16(row.ClassName);
        EXPECT_GT(row.ID, previous) << name.toStdString();
        previous = row.ID;
        // The range from 100 to 1285 has room for 1186 ids and the table has 1021 rows, so 165 ids
        // within it have no row.
        EXPECT_GE(row.ID, 100);
        EXPECT_LE(row.ID, 1285);
        ids.insert(row.ID);
        // Folding the case first makes two spellings of one name collapse into a single entry,
        // which leaves the set smaller than 1021.
        names.insert(name.toCaseFolded());
    }
    EXPECT_EQ(ids.size(), 1021);
    EXPECT_EQ(names.size(), 1021) << "no name twice, ignoring case";
}

TEST(ClassIDTable, SpotRows)
{
    // An expected id of 0 means that the name has no row. TK_Kolvex is one of these although the
    // registry knows it under 1, so the id of the root class does not come from this table.
    const struct {
        const char* Name;
        quint16 Id;
    } rows[] = {
        {"TKClass_SingleSign", 100},     {"TKClass_Table", 335},          {"TKClass_TableData", 334},
        {"TKClass_Record", 333},         {"TKClass_FieldDef", 327},       {"TKClass_TableStructure", 330},
        {"TKClass_SystemStructures", 953}, {"TKClass_FieldValidate", 1074}, {"TKClass_MesValueExtension", 846},
        {"TKClass_MeasurementParameterGroup", 576}, {"TKClass_EGIS_Map", 684},
        {"TKCLASS_KolvexOpenDocumentText", 1044}, {"tkom_elementar", 1168},
        {"TKClass_DocumentImportRegExStandards", 1260}, {"tkclass_fielddefs", 328}, {"TKClass_EGISClassData", 1011},
        {"TKClass_HTTP_ProxyConfig", 0}, {"TK_Kolvex", 0}, {"TKClass_NoSuchClass", 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(KolvexClassIDOf(QString::fromLatin1(row.Name)), row.Id) << row.Name;
}

TEST_F(ClassIDRegistryTest, EveryListedClassHasARowAndGetsItsId)
{
    const QList<TK_KolvexClass> classes = KolvexModelClasses();
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(classes.isEmpty());
    for (const TK_KolvexClass& cls : classes) {
        const QString name = cls->ClassName();
        const quint16 id = KolvexClassIDOf(name);
        EXPECT_NE(id, 0) << name.toStdString() << " has no row in the class-id table";
        EXPECT_EQ(GetKolvexClass(id).Descriptor(), cls.Descriptor()) << name.toStdString();
        EXPECT_EQ(GetKolvexClassGUID(name), id) << name.toStdString();
    }
    EXPECT_EQ(GetKolvexClassGUID(QStringLiteral("TK_Kolvex")), 1) << "the root class keeps its id";
    EXPECT_EQ(GetKolvexClass(327).Descriptor(), TK_KolvexClass::Of<TKClass_FieldDef>().Descriptor());
    EXPECT_EQ(GetKolvexClass(953).Descriptor(), TK_KolvexClass::Of<TKClass_SystemStructures>().Descriptor());
    // An id without a registered class gives an empty class here and raises nothing, so callers
    // can use the lookup to ask whether an id is free.
    EXPECT_FALSE(GetKolvexClass(598)) << "a row whose class this build lacks stays reserved";
}

TEST_F(ClassIDRegistryTest, TakenIdRaisesAndKeepsTheFirstRegistration)
{
    // Id 327 belongs to TKClass_FieldDef, but the message names the class that was to be
    // registered. FAIL leaves the test if nothing is raised.
    try {
        RegisterModelClass<TKClass_TableStructure>(327);
        FAIL() << "no error";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 3209);
        EXPECT_EQ(e.Message(), QStringLiteral("A class named TKClass_TableStructure already exists."));
    }
    // The refused call must change neither direction: 327 still leads to the field definition, and
    // the name TKClass_TableStructure still gives 330.
    EXPECT_EQ(GetKolvexClass(327).Descriptor(), TK_KolvexClass::Of<TKClass_FieldDef>().Descriptor());
    EXPECT_EQ(GetKolvexClassGUID(QStringLiteral("TKClass_TableStructure")), 330);
}

} // namespace
} // namespace ClassIDRegistry_test
