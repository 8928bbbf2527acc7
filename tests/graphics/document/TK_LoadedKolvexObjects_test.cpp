/*
 * Checks the list that keeps loaded objects and finds them by an identifier that is split into
 * project and location number. The database is replaced by a recording double, which is installed
 * globally in SetUp and removed in TearDown. The list calls the double, the double notes the call
 * and fills the object, and the tests compare the notes with the expected order. They cover
 * lookup, removal, loading on first use, failing loads and streaming.
 */
#include "graphics/document/TK_LoadedKolvexObjects.h"

#include "config/TK_KolvexObjectParams.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "db/project/PJ_TC.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "projects/TK_KolvexObject.h"
#include "tests/graphics/document/GraphicsDocument_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace TK_LoadedKolvexObjects_test {
namespace {

// Project loads that record what they are asked and fill the object with the project identifier
// and the location number, or fail.
class RecordingLoads : public IKolvexLoadedObjectLoads {
public:
    void LoadWithoutDataSequenceData(TKClass_DatabaseProject& Project, TKClass_KolvexObject& Object,
                                     qint16 LocationID) override
    {
        Calls << QStringLiteral("without data sequences %1").arg(LocationID);
        Fill(Project, Object, LocationID);
    }
    // Notes how many tables are asked for, not which ones, so a test sees only the number of set
    // bits.
    void LoadByID(TKClass_DatabaseProject& Project, TKClass_KolvexObject& Object, qint16 LocationID,
                  const TLTO_TabSet& LoadTabs) override
    {
        Calls << QStringLiteral("by id %1 tables %2").arg(LocationID).arg(LoadTabs.count());
        Fill(Project, Object, LocationID);
    }
    TKClass_DatabaseProject* VirtualProjectNeeded(TPJO_Database&, const QString& PrjID) override
    {
        // Keeps the identifier for the load that follows, as the project handed out is the same
        // whatever was asked. The return value may be null, which a test uses to play a missing
        // project.
        Calls << QStringLiteral("project %1").arg(PrjID);
        LastPrjID = PrjID;
        return Project;
    }

    void Fill(TKClass_DatabaseProject& Project, TKClass_KolvexObject& Object, qint16 LocationID)
    {
        // The parameter hides the member of the same name, hence "this": the load must get the
        // very project that the double handed out or the test passed in.
        EXPECT_EQ(&Project, this->Project);
        // Comes after the call was noted, so a failing load still leaves its line in Calls.
        if (Fail)
            throw std::runtime_error("load failed");
        Object.GetParams()->SetProjectID(LastPrjID);
        Object.GetParams()->SetLOCID(quint32(LocationID));
    }

    QStringList Calls;
    TKClass_DatabaseProject* Project = nullptr;   // not owned
    // The value at the start serves AddLKolvexObject, which gets its project directly and never
    // passes through VirtualProjectNeeded.
    QString LastPrjID = QStringLiteral("PRJ001");
    bool Fail = false;
};

class LoadedKolvexObjectsTest : public GraphicsDocumentFixture {
protected:
    void SetUp() override
    {
        GraphicsDocumentFixture::SetUp();
        CreateObjectTypeDefinitions();
        List = TK_Kolvex::CreateRoot<TKClass_LoadedKolvexObjects>();
        Project = TK_Kolvex::CreateRoot<TKClass_DatabaseProject>();
        Loads.Project = Project.get();
        InstallLoadedObjectLoads(&Loads);
    }
    void TearDown() override
    {
        // The global pointer goes first, while the double still lives. List and project are then
        // released before the object type definitions that were created ahead of them.
        InstallLoadedObjectLoads(nullptr);
        List.reset();
        Project.reset();
        FreeObjectTypeDefinitions();
        GraphicsDocumentFixture::TearDown();
    }
    // An object of the project with the location number, appended unprepared.
    TKClass_LoadedKolvexObject* AddObject(const QString& PrjID, quint32 LocationID)
    {
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        object->GetParams()->SetProjectID(PrjID);
        object->GetParams()->SetLOCID(LocationID);
        return List->AddLoadedKolvexObject(std::move(object), false);
    }

    TKOwned<TKClass_LoadedKolvexObjects> List;
    TKOwned<TKClass_DatabaseProject> Project;
    RecordingLoads Loads;
};

TEST_F(LoadedKolvexObjectsTest, FindsByTheSplitIdentifier)
{
    // Same number in another project, and placed in front: a search that compares only the number
    // would return this entry.
    AddObject(QStringLiteral("PRJ002"), 12);
    TKClass_LoadedKolvexObject* wanted = AddObject(QStringLiteral("PRJ001"), 12);
    AddObject(QStringLiteral("PRJ001"), 12);
    struct Case {
        const char* id;
        TKClass_LoadedKolvexObject* want;
    };
    // The first six characters are the project, the next four the location number, and the rest is
    // ignored: "PRJ0010012BOR000" and "PRJ0010012" both mean number 12 of PRJ001. Texts that are
    // too short, have letters in the number or carry the number 0 find nothing. Of two equal
    // entries the first is returned.
    const Case cases[] = {
        {"PRJ01", nullptr},           {"PRJ001", nullptr},          {"PRJ00100A1", nullptr},
        {"PRJ0010000", nullptr},      {"PRJ0010012BOR000", wanted}, {"PRJ0010012", wanted},
        {"PRJ0010013BOR000", nullptr}, {"PRJ0030012BOR000", nullptr}, {"", nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(List->FindLKolvexObject(QString::fromLatin1(c.id)), c.want) << c.id;

    // Takes out one entry only, so three become two and the equal entry behind it remains. The old
    // pointer is compared afterwards but no longer followed.
    List->RemoveKolvexObject(QStringLiteral("PRJ001"), 12);
    EXPECT_EQ(List->Count(), 2);
    EXPECT_NE(List->FindLKolvexObject(QStringLiteral("PRJ0010012")), wanted);
    List->RemoveKolvexObject(QStringLiteral("PRJ009"), 12);
    EXPECT_EQ(List->Count(), 2);
}

TEST_F(LoadedKolvexObjectsTest, AddLKolvexObjectLoadsWithoutDataSequences)
{
    TKClass_LoadedKolvexObject* entry = List->AddLKolvexObject(*Project, 7);
    EXPECT_EQ(Loads.Calls, QStringList{QStringLiteral("without data sequences 7")});
    ASSERT_NE(entry->LoadedObject(), nullptr);
    EXPECT_EQ(entry->LoadedObject()->GetObjectID(), 7u);
    // The number 7 is searched for as "0007", four digits with leading zeros.
    EXPECT_EQ(List->FindLKolvexObject(QStringLiteral("PRJ0010007")), entry);

    // A failed load adds nothing and passes the error on.
    Loads.Fail = true;
    EXPECT_THROW(List->AddLKolvexObject(*Project, 8), std::runtime_error);
    EXPECT_EQ(List->Count(), 1);
}

TEST_F(LoadedKolvexObjectsTest, FormelKolvexObjectNeededLoadsOnce)
{
    TPJO_Database database(ADO_DataBase, QStringLiteral("MyDB"));
    TLTO_TabSet tables;
    // Two bits are set, which the double reports as "tables 2".
    tables.set(1);
    tables.set(3);

    EXPECT_EQ(List->FormelKolvexObjectNeeded(database, QStringLiteral("PRJ00"), tables), nullptr);
    EXPECT_EQ(List->FormelKolvexObjectNeeded(database, QStringLiteral("PRJ00100A1"), tables), nullptr);
    // Malformed identifiers are turned away before the project is even asked for.
    EXPECT_TRUE(Loads.Calls.isEmpty());

    Loads.LastPrjID = QStringLiteral("PRJ004");
    TKClass_KolvexObject* object = List->FormelKolvexObjectNeeded(database, QStringLiteral("PRJ0040012BOR000"), tables);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(Loads.Calls, (QStringList{QStringLiteral("project PRJ004"), QStringLiteral("by id 12 tables 2")}));
    EXPECT_EQ(object->GetObjectID(), 12u);
    EXPECT_EQ(List->Count(), 1);

    // A second request finds the entry.
    Loads.Calls.clear();
    // The short form without the type part leads to the same entry, since only project and number
    // are compared.
    EXPECT_EQ(List->FormelKolvexObjectNeeded(database, QStringLiteral("PRJ0040012"), tables), object);
    EXPECT_TRUE(Loads.Calls.isEmpty());

    // Without a project nothing is loaded; a failed load adds nothing.
    TKClass_DatabaseProject* project = Loads.Project;
    // Number 13 isn't in the list yet, so the search fails and the request really gets as far as
    // asking for the project.
    Loads.Project = nullptr;
    EXPECT_EQ(List->FormelKolvexObjectNeeded(database, QStringLiteral("PRJ0040013"), tables), nullptr);
    Loads.Project = project;
    Loads.Fail = true;
    EXPECT_THROW(List->FormelKolvexObjectNeeded(database, QStringLiteral("PRJ0040013"), tables), std::runtime_error);
    EXPECT_EQ(List->Count(), 1);
}

TEST_F(LoadedKolvexObjectsTest, StreamsAsAListOfEntries)
{
    AddObject(QStringLiteral("PRJ001"), 1);
    AddObject(QStringLiteral("PRJ001"), 2);
    // The list comes back as its base class; the class type and the class of an entry show that
    // the real types were restored.
    TKOwned<TK_Kolvex> loaded = RoundTrip(*List);
    EXPECT_EQ(loaded->ClassType(), List->ClassType());
    ASSERT_EQ(loaded->Count(), 2);
    EXPECT_NE(ObjectAs<TKClass_LoadedKolvexObject>(loaded->At(1)), nullptr);
}

} // namespace
} // namespace TK_LoadedKolvexObjects_test
