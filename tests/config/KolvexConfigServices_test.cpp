/*
 * Pins down how the built-in object-type definitions and user rights behave. A definitions object
 * holds object types, which name their tables by descriptor, and apart from them the table
 * structures themselves, so a type can list a table that has no structure. The tests run the
 * physical check, the project-id fields, the copying of types and the table rights on small
 * samples of both. The last test covers the global hooks, which stay set until they are replaced
 * and are therefore cleared in TearDown.
 */
#include "config/KolvexConfigServices.h"

#include "config/ClassIDRegistry.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/support/MessagesFixture.h"

#include <gtest/gtest.h>

namespace KolvexConfigServices_test {
namespace {

// The stand-in object-type definitions and rights lists with their documented answers.
class ConfigServicesTest : public MessagesFixture {
protected:
    void RegisterClasses() override { RegisterStreamClasses(); }
    void TearDown() override
    {
        // The locals of the test body are gone by now, while an installed definitions pointer or a
        // lambda that captured by reference may still refer to them. Clearing the hooks first
        // means that the base TearDown cannot reach them.
        InstallKolvexObjectTypeDefinitions(nullptr);
        SetKolvexObjectTypeInstaller({});
        SetKolvexUserRightsFactory({});
        SetKolvexObjectTypeDefinitionsFactory({});
        MessagesFixture::TearDown();
    }

    static TKClass_TableStructure* AddTable(IKolvexObjectTypeDefinitions& definitions, const QString& descriptor,
                                            quint16 type, quint32 options = 0)
    {
        auto* structure = static_cast<TKClass_TableStructure*>(
            definitions.GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
        structure->Description()->SetTab_Desc(descriptor);
        structure->Description()->SetTab_Type(type);
        structure->Description()->SetTab_Opt(options);
        // LOCID is the field with the unique index. It is field 0 until AddFieldPrjID puts PRJ_ID
        // in front of it and moves it to 1.
        structure->FieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0, 1, 3, QStringLiteral("Object"));
        structure->FieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 4, 0, 2, 0, QStringLiteral("Record"));
        return structure;
    }
    static void AddRight(IKolvexUserRights& rights, qint32 type, const QString& value, const QString& selector = {})
    {
        TKolvexUserRight right;
        right.RightType = type;
        right.Value = value;
        right.Selector = selector;
        rights.AppendRight(right);
    }
    // Two types sharing table A; B of type 1, C of type 2.
    static TKolvexObjectTypeDefinitionsPtr Sample()
    {
        TKolvexObjectTypeDefinitionsPtr definitions = CreateKolvexObjectTypeDefinitions();
        definitions->AppendObjectType({QStringLiteral("T1"), QStringLiteral("One"), 4, {QStringLiteral("A"), QStringLiteral("B")}});
        definitions->AppendObjectType({QStringLiteral("T2"), QStringLiteral("Two"), 0, {QStringLiteral("A"), QStringLiteral("C")}});
        // The number is the type of the table and has nothing to do with the object types T1 and
        // T2: A has table type 1, B has 3 and C has 2.
        AddTable(*definitions, QStringLiteral("A"), 1);
        AddTable(*definitions, QStringLiteral("B"), 3);
        AddTable(*definitions, QStringLiteral("C"), 2);
        return definitions;
    }
};

TEST_F(ConfigServicesTest, PhysicalCheckCoversEveryListedTable)
{
    TKolvexObjectTypeDefinitionsPtr definitions = Sample();
    TKClass_TableStructures& structures = *definitions->GetTableStructures();
    EXPECT_FALSE(definitions->ObjectTypeStructuresPhysicalChecked(QStringLiteral("T1")));
    structures.TableStructureByDescriptor(QStringLiteral("A"))->StructurePhysicalChecked = true;
    // T1 lists A and B, so A alone is not enough.
    EXPECT_FALSE(definitions->ObjectTypeStructuresPhysicalChecked(QStringLiteral("T1")));
    structures.TableStructureByDescriptor(QStringLiteral("B"))->StructurePhysicalChecked = true;
    // The lower-case "t1" also shows that the type is found whatever its case.
    EXPECT_TRUE(definitions->ObjectTypeStructuresPhysicalChecked(QStringLiteral("t1")));
    // T3 is unknown here and gives false. Once appended, it lists A, which is checked, and
    // MISSING, which has no structure; a table without a structure counts as not checked.
    EXPECT_FALSE(definitions->ObjectTypeStructuresPhysicalChecked(QStringLiteral("T3")));
    definitions->AppendObjectType({QStringLiteral("T3"), QString(), 0, {QStringLiteral("A"), QStringLiteral("MISSING")}});
    EXPECT_FALSE(definitions->ObjectTypeStructuresPhysicalChecked(QStringLiteral("T3")));
}

TEST_F(ConfigServicesTest, ProjectIDFieldsComeAndGoWithTheUniqueIndexOfTypesOneAndThree)
{
    TKolvexObjectTypeDefinitionsPtr definitions = Sample();
    const TKClass_TableStructures& structures = *definitions->GetTableStructures();
    definitions->AddFieldPrjID();
    for (const char16_t* table : {u"A", u"B", u"C"}) {
        SCOPED_TRACE(QString::fromUtf16(table).toStdString());
        const TKClass_FieldDefs& fields = *structures.TableStructureByDescriptor(QString::fromUtf16(table))->FieldDefs();
        EXPECT_EQ(fields.GetFieldName(0), QStringLiteral("PRJ_ID"));
        // Types 1 and 3 key by project and object together; type 2 keeps its index.
        EXPECT_EQ(fields.GetFieldDef(1)->HasUniqueIndex(), table == std::u16string_view(u"C"));
    }
    definitions->RemoveFieldPrjID();
    for (const char16_t* table : {u"A", u"B", u"C"}) {
        const TKClass_FieldDefs& fields = *structures.TableStructureByDescriptor(QString::fromUtf16(table))->FieldDefs();
        // Removal has to restore the first state in full: LOCID is back at 0 with field count 1,
        // and in A and B it has regained the unique index it had lost.
        EXPECT_EQ(fields.GetFieldName(0), QStringLiteral("LOCID"));
        EXPECT_TRUE(fields.GetFieldDef(0)->HasUniqueIndex());
        EXPECT_EQ(fields.GetFieldDef(0)->Field_Cnt(), 1);
    }
}

TEST_F(ConfigServicesTest, AddingATypeKeepsOrReplacesSharedTables)
{
    TKolvexObjectTypeDefinitionsPtr source = Sample();
    // The name marks the source's table A, so that the checks below can tell whose A the target
    // holds.
    source->GetTableStructures()->TableStructureByDescriptor(QStringLiteral("A"))->Description()->SetTab_Name(
        QStringLiteral("from source"));
    struct Case {
        bool Update;
        const char* NameOfA;
    };
    // In both rounds the target starts with T1 and its own A, and T2 brings A and C. Without
    // update the target's A stays and just C is added; with update the source's A takes its place.
    // Either way there are two structures afterwards, not three.
    for (const Case c : {Case{false, "kept"}, Case{true, "from source"}}) {
        TKolvexObjectTypeDefinitionsPtr target = CreateKolvexObjectTypeDefinitions();
        target->AppendObjectType({QStringLiteral("T1"), QStringLiteral("One"), 0, {QStringLiteral("A")}});
        AddTable(*target, QStringLiteral("A"), 1)->Description()->SetTab_Name(QStringLiteral("kept"));
        target->AddObjectType(*source, QStringLiteral("t2"), c.Update);
        ASSERT_EQ(target->ObjectTypeCount(), 2);
        // The new type comes after T1 and lists A in both rounds, even when the structure of A was
        // not taken over.
        EXPECT_EQ(target->ObjectTypeEntry(1).TableNames, (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
        const TKClass_TableStructures& structures = *target->GetTableStructures();
        EXPECT_EQ(structures.Count(), 2);
        EXPECT_EQ(structures.TableStructureByDescriptor(QStringLiteral("A"))->Description()->Tab_Name(),
                  QString::fromLatin1(c.NameOfA));
        EXPECT_EQ(structures.TableStructureByDescriptor(QStringLiteral("C"))->FieldDefs()->Count(), 2);
        // A type it has already or the source lacks adds nothing.
        target->AddObjectType(*source, QStringLiteral("T1"), true);
        // Both calls pass true for update, yet in the first round A is still "kept" afterwards:
        // the flag has no effect for a type the target has already.
        target->AddObjectType(*source, QStringLiteral("T9"), true);
        EXPECT_EQ(target->ObjectTypeCount(), 2);
        EXPECT_EQ(structures.TableStructureByDescriptor(QStringLiteral("A"))->Description()->Tab_Name(),
                  QString::fromLatin1(c.NameOfA));
    }
    // A copy is independent of its source.
    TKolvexObjectTypeDefinitionsPtr copy = source->CreateCopy();
    // The copy is changed in a structure and in its list of types, because either of them could be
    // shared with the source without the other.
    copy->GetTableStructures()->TableStructureByDescriptor(QStringLiteral("A"))->Description()->SetTab_Name(
        QStringLiteral("changed"));
    copy->AppendObjectType({QStringLiteral("T3"), QString(), 0, {}});
    EXPECT_EQ(source->ObjectTypeCount(), 2);
    EXPECT_EQ(source->GetTableStructures()->TableStructureByDescriptor(QStringLiteral("A"))->Description()->Tab_Name(),
              QStringLiteral("from source"));
}

TEST_F(ConfigServicesTest, TableRightsSetTheFourRightBitsOfMatchingSelectors)
{
    TKolvexObjectTypeDefinitionsPtr definitions = Sample();
    const TKClass_TableStructures& structures = *definitions->GetTableStructures();
    const auto options = [&](const char* table) {
        return structures.TableStructureByDescriptor(QString::fromLatin1(table))->Description()->Tab_Opt();
    };
    // Start with the no-delete and no-insert bits and two bits outside the rights.
    for (const char* table : {"A", "B", "C"})
        structures.TableStructureByDescriptor(QString::fromLatin1(table))->Description()->SetTab_Opt(0x1C1);
    TKolvexUserRightsPtr rights = CreateKolvexUserRights();
    // A right value is a table descriptor, "=" and a number of option bits. The small letter and
    // the blank in "a =48" do not keep it from matching table A.
    AddRight(*rights, 1, QStringLiteral("a =48"));
    AddRight(*rights, 1, QStringLiteral("B=16"), QStringLiteral("Group"));
    // This right and the next three must leave C alone: "abc" is no number, "=16" names no table,
    // "C" has no "=", and the last one is well formed but has right type 2 instead of 1.
    AddRight(*rights, 1, QStringLiteral("C=abc"));
    AddRight(*rights, 1, QStringLiteral("=16"));
    AddRight(*rights, 1, QStringLiteral("C"));
    AddRight(*rights, 2, QStringLiteral("C=48"));
    definitions->SetUserRightTableOptions(*rights, QString());
    // Read-only and hidden set, no-delete and no-insert cleared, bits 0 and 8 kept.
    EXPECT_EQ(options("A"), 0x131u);
    // The right for B has the selector "Group" and this call passed an empty one, so B keeps its
    // options.
    EXPECT_EQ(options("B"), 0x1C1u);
    EXPECT_EQ(options("C"), 0x1C1u);
    // Selectors match whatever their case, so "group" now reaches the right for B: 0x101 plus 16,
    // which is 0x10, gives 0x111.
    definitions->SetUserRightTableOptions(*rights, QStringLiteral("group"));
    EXPECT_EQ(options("B"), 0x111u);
}

TEST_F(ConfigServicesTest, FactoriesAndTheSystemsDefinitions)
{
    TKolvexUserRightsPtr rights = CreateKolvexUserRights();
    AddRight(*rights, 5, QStringLiteral("1"));
    ASSERT_EQ(rights->Count(), 1);
    EXPECT_EQ(rights->Right(0).Value, QStringLiteral("1"));
    rights->Clear();
    EXPECT_EQ(rights->Count(), 0);

    int made = 0;
    // Has to be made before the factory is set. Sample itself calls
    // CreateKolvexObjectTypeDefinitions, so calling it inside the factory would never end.
    const TKolvexObjectTypeDefinitionsPtr prototype = Sample();
    SetKolvexObjectTypeDefinitionsFactory([&] {
        ++made;
        // Each caller gets a copy of its own, and the prototype stays with the test.
        return prototype->CreateCopy();
    });
    EXPECT_EQ(CreateKolvexObjectTypeDefinitions()->ObjectTypeCount(), 2);
    EXPECT_EQ(made, 1);
    // An empty function brings back the built-in definitions, which start without any object type.
    SetKolvexObjectTypeDefinitionsFactory({});
    EXPECT_EQ(CreateKolvexObjectTypeDefinitions()->ObjectTypeCount(), 0);

    // Installed types are needed without asking; others ask the installer, false without one.
    TKolvexObjectTypeDefinitionsPtr system = Sample();
    EXPECT_EQ(KolvexObjectTypeDefinitions(), nullptr);
    EXPECT_FALSE(ObjectTypeNeeded(QStringLiteral("T1"), nullptr));
    // Just the raw pointer is installed; system keeps the ownership and has to live as long as the
    // hook is in use.
    InstallKolvexObjectTypeDefinitions(system.get());
    EXPECT_TRUE(ObjectTypeNeeded(QStringLiteral("T1"), nullptr));
    QStringList asked;
    SetKolvexObjectTypeInstaller([&](const QString& descriptor, const IKolvexObjectTypeDefinitions* definitions) {
        asked.append(descriptor);
        // The answer depends on the definitions passed in: T9 gives false with null and true with
        // system. This shows that the caller's argument reaches the installer and is not replaced
        // by the installed definitions.
        return definitions != nullptr;
    });
    EXPECT_TRUE(ObjectTypeNeeded(QStringLiteral("T2"), nullptr));
    EXPECT_FALSE(ObjectTypeNeeded(QStringLiteral("T9"), nullptr));
    EXPECT_TRUE(ObjectTypeNeeded(QStringLiteral("T9"), system.get()));
    // T1 and T2 are installed types and were answered without the installer. T9 appears twice, so
    // the first answer was not remembered.
    EXPECT_EQ(asked, (QStringList{QStringLiteral("T9"), QStringLiteral("T9")}));
}

} // namespace
} // namespace KolvexConfigServices_test
