// Query hits and results: the parts of a hit's identifier, copying hits between results, the
// project list that follows them, and the stored form of a result.

#include "db/project/TK_KQResult.h"

#include "config/ClassIDRegistry.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_LocTypes.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexStream.h"
#include "core/util/NumberParsing.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "db/project/TK_ProjectParams.h"
#include "queries/object/TK_KQQuery.h"
#include "tests/support/MessagesFixture.h"

#include <gtest/gtest.h>

namespace TK_KQResult_test {
namespace {

// Decodes the literal as UTF-8, which the name "Pegel ä" in the stream test depends on: its last
// letter takes two bytes in the source but has to become one character.
QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

// A stored query with a result of its own, as the query model keeps one.
class ResultQuery : public TKClass_KQQuery {
    TK_DECLARE_CLASS(ResultQuery, TKClass_KQQuery)
public:
    // Owned by the query and alive only between InitRuntimeFields and FreeRuntimeFields. Tests
    // keep raw pointers to hits inside it, so the query has to outlive those pointers.
    TKOwned<TKClass_KQResult> Result;
    TKClass_KQResult* GetQueryResult() const override { return Result.get(); }

    // A project of the result (database "DB1").
    void AddProject(const QString& PrjID)
    {
        // The parameters die at the end of this method, so the result must keep a copy of its own.
        // Later checks read "DB1" back from such a copy.
        TKOwned<TKClass_ProjectParams> params = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
        params->SetPrjID(PrjID);
        params->SetPrjDatabaseName(Q("DB1"));
        Result->CheckAddProject(*params);
    }

protected:
    ResultQuery() = default;
    void InitRuntimeFields() override
    {
        // The base class sets up its fields first and the result is made on top of them.
        // FreeRuntimeFields goes the other way round, so the result is gone before the base part
        // is taken down.
        TKClass_KQQuery::InitRuntimeFields();
        Result = TK_Kolvex::CreateRoot<TKClass_KQResult>();
    }
    void FreeRuntimeFields() override
    {
        Result.reset();
        TKClass_KQQuery::FreeRuntimeFields();
    }
};

class KQResultTest : public MessagesFixture {
protected:
    void RegisterClasses() override
    {
        RegisterStreamClasses();
        RegisterProjectDatabaseClasses();
    }
};

TEST_F(KQResultTest, TheClassesHaveTheIdsOfTheClassIdTable)
{
    // The table is checked in both directions: a class name has to give the id, and the id has to
    // give back the same class. A class registered under the wrong id would break the reading of
    // stored results.
    EXPECT_EQ(KolvexClassIDOf(Q("TKClass_KQResultObject")), KQResultObjectClassID);
    EXPECT_EQ(KolvexClassIDOf(Q("TKClass_KQResultObjects")), KQResultObjectsClassID);
    EXPECT_EQ(KolvexClassIDOf(Q("TKClass_KQResult")), KQResultClassID);
    EXPECT_EQ(GetKolvexClass(KQResultClassID), TK_KolvexClass::Of<TKClass_KQResult>());
    EXPECT_EQ(GetKolvexClass(KQResultObjectClassID), TK_KolvexClass::Of<TKClass_KQResultObject>());
}

TEST_F(KQResultTest, AHitsIdentifierNamesItsProjectObjectAndMeasuringPoint)
{
    TKOwned<TKClass_KQResult> result = TK_Kolvex::CreateRoot<TKClass_KQResult>();
    TKClass_KQResultObjects* objects = result->GetObjects();
    // An identifier has sixteen characters: six for the project, four digits for the location
    // number, three for the INVTYPE and three more at the end. "P000019999BKS003" splits into
    // P00001, 9999, BKS and 003. The SVObjectID is the first ten characters, project and number
    // together, while GetINVID gives the whole text.
    const struct {
        const char* Ident;
        TKQResultObjectType Type;
        const char* PrjID;
        qint32 LocID;
        const char* SVObjectID;
        const char* InvType;
    } cases[] = {
        {"ABC1230042???000", tmofot_location, "ABC123", 42, "ABC1230042", "???"},
        {"P000019999BKS003", tmofot_mespoint, "P00001", 9999, "P000019999", "BKS"},
        {"p000010001GWM017", tmofot_mespoint, "p00001", 1, "p000010001", "GWM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Ident);
        // The kind comes from the add method that is called, so the table's Type chooses the
        // method and is then expected back from the hit.
        TKClass_KQResultObject* hit = c.Type == tmofot_location ? objects->AddLocationObject(Q(c.Ident), Q("x"))
                                                                : objects->AddMesPointObject(Q(c.Ident), Q("x"));
        EXPECT_EQ(hit->ObjectType(), c.Type);
        EXPECT_EQ(hit->GetPRJID(), Q(c.PrjID));
        EXPECT_EQ(hit->GetLocationID(), c.LocID);
        EXPECT_EQ(hit->GetSVObjectID(), Q(c.SVObjectID));
        EXPECT_EQ(hit->INVTYPE(), Q(c.InvType));
        EXPECT_EQ(hit->GetINVID(), Q(c.Ident));
    }
    // A location made from a project and a number gets the four digits and the location tail.
    TKClass_KQResultObject* made = objects->AddLocationObject(Q("ABC123"), 7, Q("B 7"));
    EXPECT_EQ(made->ObjectIdent(), Q("ABC1230007???000"));
    EXPECT_EQ(made->UserClassName(), Q("B 7"));
    EXPECT_EQ(objects->FindLocationObject(Q("ABC123"), 7), made);
    EXPECT_EQ(objects->FindLocationObject(Q("ABC123"), 8), nullptr);
    // Hits keep the order in which they were added, so Object(1) is the second row of the table
    // above.
    EXPECT_EQ(objects->FindMesPointObject(Q("P000019999BKS003")), objects->Object(1));
    EXPECT_EQ(objects->FindMesPointObject(Q("ABC1230042???000")), nullptr) << "a location is no measuring point";
    // The project is matched without regard to case: the hits hold ABC123 and the question is
    // asked with abc123.
    EXPECT_TRUE(objects->UseThisProject(Q("abc123")));
    EXPECT_FALSE(objects->UseThisProject(Q("XYZ999")));

    // An object number that is no number is an error, not object 0.
    TKClass_KQResultObject* broken = objects->AddLocationObject(Q("ABC123xy12???000"), Q("broken"));
    // The four characters after the project are "xy12". Adding such a hit succeeds, and the error
    // comes only when the number is asked for, so callers of GetLocationID must be ready for it.
    EXPECT_THROW(broken->GetLocationID(), EConvertError);
}

TEST_F(KQResultTest, TheImageFollowsTheKindAndTheDetailMarks)
{
    TKOwned<TKClass_KQResult> result = TK_Kolvex::CreateRoot<TKClass_KQResult>();
    TKClass_KQResultObject* location = result->GetObjects()->AddLocationObject(Q("ABC123"), 1, Q("B 1"));
    TKClass_KQResultObject* point = result->GetObjects()->AddMesPointObject(Q("ABC1230001BKS001"), Q("M 1"));
    // Each pair of marks has an image of its own. For a location, measurements alone give 229,
    // both marks 230, documents alone 231 and neither 232. A measuring point lies 13 above the
    // location in each row, for example 230 + 13 = 243.
    const struct {
        bool HasINV;
        bool HasADC;
        qint32 Location;
        qint32 MesPoint;
    } cases[] = {
        {true, true, 230, 243},
        {false, true, 231, 244},
        {true, false, 229, 242},
        {false, false, 232, 245},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "measurements " << c.HasINV << ", documents " << c.HasADC);
        // Both hits get the same marks before either image is read, so nothing is left over from
        // the row before.
        for (TKClass_KQResultObject* hit : {location, point}) {
            hit->HasINV = c.HasINV;
            hit->HasADC = c.HasADC;
        }
        EXPECT_EQ(location->GetKOMImageIndex(), c.Location);
        EXPECT_EQ(point->GetKOMImageIndex(), c.MesPoint);
    }
    // The class image is a separate number from the one checked in the loop. Both hits stand here
    // without marks, as the last row left them.
    EXPECT_EQ(location->ClassImageIndex(), 97);
    EXPECT_EQ(point->ClassImageIndex(), 98);
}

TEST_F(KQResultTest, HitsAreCopiedWithTheirProjectOnceAndUnusedProjectsGo)
{
    TKOwned<ResultQuery> source = TK_Kolvex::CreateRoot<ResultQuery>();
    source->AddProject(Q("ABC123"));
    source->AddProject(Q("DEF456"));
    TKClass_KQResultObjects* hits = source->Result->GetObjects();
    TKClass_KQResultObject* b1 = hits->AddLocationObject(Q("ABC123"), 1, Q("B 1"));
    b1->HasINV = true;
    b1->HasADC = true;
    TKClass_KQResultObject* b2 = hits->AddLocationObject(Q("DEF456"), 2, Q("B 2"));
    // Project and location number are those of b1, but this is a measuring point, so it counts as
    // a different hit when copied.
    TKClass_KQResultObject* m1 = hits->AddMesPointObject(Q("ABC1230001BKS001"), Q("M 1"));
    // A hit whose project the query does not list.
    TKClass_KQResultObject* stray = hits->AddLocationObject(Q("XYZ999"), 3, Q("B 3"));

    TKOwned<TKClass_KQResult> group = TK_Kolvex::CreateRoot<TKClass_KQResult>();
    // The query is passed along with the hit because the hit carries only the project's
    // identifier. The parameters of the project, such as its database name, are taken from the
    // project list of the query's result.
    TKClass_KQResultObject* copy = group->AddKQResultObject(*source, *b1);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, b1);
    // The copy belongs to the hit list of the group. The source keeps its own hit, and b1 stays
    // valid for the calls further down.
    EXPECT_EQ(copy->ParentKolvex, group->GetObjects());
    EXPECT_EQ(copy->ObjectIdent(), b1->ObjectIdent());
    EXPECT_EQ(copy->VisName(), Q("B 1"));
    EXPECT_TRUE(copy->HasINV && copy->HasADC) << "the marks come along";
    // The project arrives together with its first hit. Nothing has added it to the group by hand.
    ASSERT_EQ(group->GetProjects()->Count(), 1);
    EXPECT_EQ(group->GetProjects()->ProjectParams(0)->PrjDatabaseName(), Q("DB1"));

    // Present already: the same location under another tail, the same measuring point.
    TKClass_KQResultObject* again = hits->AddLocationObject(Q("ABC1230001XYZ000"), Q("B 1 again"));
    EXPECT_EQ(group->AddKQResultObject(*source, *again), nullptr);
    ASSERT_NE(group->AddKQResultObject(*source, *m1), nullptr);
    EXPECT_EQ(group->AddKQResultObject(*source, *m1), nullptr);
    EXPECT_EQ(group->AddKQResultObject(*source, *stray), nullptr) << "its project is not listed";
    ASSERT_NE(group->AddKQResultObject(*source, *b2), nullptr);
    // Six calls have left three hits, b1, m1 and b2 in that order. Their projects are ABC123,
    // shared by the first two, and DEF456.
    EXPECT_EQ(group->GetObjects()->Count(), 3);
    EXPECT_EQ(group->GetProjects()->Count(), 2);

    // A query whose result lists no project.
    TKOwned<TKClass_KQQuery> plain = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    // The hit itself would be acceptable, but without a project entry in the query it is refused
    // just like the stray one.
    EXPECT_EQ(group->AddKQResultObject(*plain, *b1), nullptr);

    // The hit of DEF456 goes: so does its project, the other stays.
    group->GetObjects()->AtFree(2);
    // Index 2 was the copy of b2, the only hit of DEF456. Freeing a hit and tidying the project
    // list are two steps, and ABC123 survives the second because b1 and m1 still use it.
    group->DeleteUnUsedProjects();
    ASSERT_EQ(group->GetProjects()->Count(), 1);
    EXPECT_EQ(group->GetProjects()->ProjectParams(0)->PrjID(), Q("ABC123"));

    // Cleared: no hits, no projects, and both lists still there to take new ones.
    group->Clear();
    ASSERT_NE(group->GetObjects(), nullptr);
    ASSERT_NE(group->GetProjects(), nullptr);
    EXPECT_EQ(group->GetObjects()->Count(), 0);
    EXPECT_EQ(group->GetProjects()->Count(), 0);
    // The same hit was taken once before Clear. It is accepted again because no trace of the
    // earlier copy is left, and its project comes back with it.
    EXPECT_NE(group->AddKQResultObject(*source, *b2), nullptr);
    EXPECT_EQ(group->GetProjects()->Count(), 1);
}

TEST_F(KQResultTest, AResultRoundTripsThroughTheClassStreamWithoutItsRuntimeMarks)
{
    TKOwned<ResultQuery> source = TK_Kolvex::CreateRoot<ResultQuery>();
    source->AddProject(Q("ABC123"));
    TKClass_KQResultObject* b1 = source->Result->GetObjects()->AddLocationObject(Q("ABC123"), 1, Q("Bohrung 1 & 2"));
    // Set before saving, so that the loaded hit can show that the mark did not travel through the
    // stream.
    b1->HasINV = true;
    source->Result->GetObjects()->AddMesPointObject(Q("ABC1230001BKS001"), Q("Pegel ä"));

    TKolvexStream stream;
    source->Result->SaveKolvexClassToStream(&stream);
    // Writing leaves the position behind the data, so the stream has to go back to the start
    // before the result can be read.
    stream.SetPosition(0);
    TKOwned<TKClass_KQResult> loaded = TK_Kolvex::CreateRoot<TKClass_KQResult>();
    loaded->LoadKolvexClassFromStream(&stream);
    // The two results count as identical although HasINV is true in the source and false in the
    // loaded hit. The comparison therefore leaves that mark out.
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(source->Result.get()));
    ASSERT_EQ(loaded->GetObjects()->Count(), 2);
    const TKClass_KQResultObject* first = loaded->GetObjects()->Object(0);
    EXPECT_EQ(first->VisName(), Q("Bohrung 1 & 2"));
    EXPECT_EQ(first->ObjectType(), tmofot_location);
    EXPECT_FALSE(first->HasINV) << "detail marks are checked anew, never stored";
    EXPECT_EQ(loaded->GetObjects()->Object(1)->ObjectType(), tmofot_mespoint);
    EXPECT_EQ(loaded->GetObjects()->Object(1)->VisName(), Q("Pegel ä"));
    // The project list is stored together with the hits, so a loaded result can name their
    // projects without its query.
    ASSERT_EQ(loaded->GetProjects()->Count(), 1);
    EXPECT_EQ(loaded->GetProjects()->ProjectParams(0)->PrjID(), Q("ABC123"));
}

TEST_F(KQResultTest, KindsOfTheHitListAndTheIdentifiersOfAllHits)
{
    // An empty list answers true to both questions, since it holds no hit of the other kind. Code
    // that needs at least one location must therefore check Count as well.
    const struct {
        const char* Name;
        QList<std::pair<const char*, TKQResultObjectType>> Hits;
        bool OnlyLocations;
        bool OnlyMesPoints;
    } cases[] = {
        {"empty", {}, true, true},
        {"locations", {{"ABC1230001???000", tmofot_location}, {"ABC1230002???000", tmofot_location}}, true, false},
        {"measuring points", {{"ABC1230001BKS001", tmofot_mespoint}}, false, true},
        {"both", {{"ABC1230001???000", tmofot_location}, {"ABC1230001BKS001", tmofot_mespoint}}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TKOwned<TKClass_KQResult> result = TK_Kolvex::CreateRoot<TKClass_KQResult>();
        QStringList expected;
        for (const auto& [ident, type] : c.Hits) {
            if (type == tmofot_location)
                result->GetObjects()->AddLocationObject(Q(ident), Q("x"));
            else
                result->GetObjects()->AddMesPointObject(Q(ident), Q("x"));
            expected.append(Q(ident));
        }
        EXPECT_EQ(result->GetObjects()->OnlyLocations(), c.OnlyLocations);
        EXPECT_EQ(result->GetObjects()->OnlyMesPoints(), c.OnlyMesPoints);
        TStringList ids;
        // The list already has an entry when it is passed in. GetObjectIDs appends the identifiers
        // in the order of the hits and does not clear what the caller put there.
        ids.Add(Q("kept"));
        result->GetObjects()->GetObjectIDs(ids);
        EXPECT_EQ(ids.ToQStringList(), QStringList{Q("kept")} + expected);
    }
}

TEST_F(KQResultTest, TheFullIdentifierAndTheRuntimeFieldsOfAHit)
{
    TKOwned<TKClass_KQResult> result = TK_Kolvex::CreateRoot<TKClass_KQResult>();
    TKClass_KQResultObject* made = result->GetObjects()->AddLocationObject(Q("ABC123"), 1, Q("B 1"));
    TKClass_KQResultObject* full = result->GetObjects()->AddLocationObject(Q("ABC1230001BRG000"), Q("B 1"));
    EXPECT_FALSE(made->FullLocationIDCalulated());
    EXPECT_TRUE(full->FullLocationIDCalulated());
    EXPECT_FALSE(made->KeepSequence);
    EXPECT_EQ(made->FGoogleX, 0.0);
    EXPECT_EQ(made->FGoogleY, 0.0);
    EXPECT_EQ(made->ParentSingleQuery, nullptr);
    // A copy takes the detail marks and the external id, not the run-time marks of a run.
    made->HasADC = true;
    made->ExternalID = Q("E1");
    made->KeepSequence = true;
    made->FGoogleX = 8.5;
    made->ParentSingleQuery = result.get();
    TKOwned<TK_Kolvex> copy = made->CreateCopy();
    // CreateCopy returns the common base type. The cast is valid because the copy has the class of
    // the hit it was made from.
    const auto* copied = static_cast<const TKClass_KQResultObject*>(copy.get());
    EXPECT_TRUE(copied->HasADC);
    EXPECT_EQ(copied->ExternalID, Q("E1"));
    EXPECT_FALSE(copied->KeepSequence);
    EXPECT_EQ(copied->FGoogleX, 0.0);
    EXPECT_EQ(copied->ParentSingleQuery, nullptr);
}

TEST_F(KQResultTest, ASequenceKeepsOnlyTheHitsItMarked)
{
    TKOwned<TKClass_KQResult> result = TK_Kolvex::CreateRoot<TKClass_KQResult>();
    TKClass_KQResultObjects* objects = result->GetObjects();
    // Names count from 1 and indexes from 0, so "B 2" is Object(1) and "B 4" is Object(3), the two
    // that are marked below.
    for (int i = 1; i <= 4; ++i)
        objects->AddLocationObject(Q("ABC123"), i, Q("B %1").arg(i));
    objects->Object(1)->KeepSequence = true;
    objects->Object(3)->KeepSequence = true;
    objects->RemoveUnkeepedSequenceObjects();
    ASSERT_EQ(objects->Count(), 2);
    EXPECT_EQ(objects->Object(0)->VisName(), Q("B 2"));
    EXPECT_EQ(objects->Object(1)->VisName(), Q("B 4"));
    // The marks of the survivors are taken back during the removal. Each follower thus starts from
    // unmarked hits, and without this the second call below would keep both of them.
    EXPECT_FALSE(objects->Object(0)->KeepSequence || objects->Object(1)->KeepSequence);
    // A follower that marks nothing empties the result.
    objects->RemoveUnkeepedSequenceObjects();
    EXPECT_EQ(objects->Count(), 0);
}

TEST_F(KQResultTest, ProjectsOfThePreviousVersionJoinOnce)
{
    TKOwned<TKClass_KQResult> result = TK_Kolvex::CreateRoot<TKClass_KQResult>();
    TKOwned<TPJO_PrjID> old = TPJO_PrjID::Create();
    old->PrjId = Q("ABC123");
    old->PrjName = Q("Altprojekt");
    old->DBIdent = Q("DB1");
    // The return value is the index of the project in the list, whether it was just added or
    // found. ABC123 enters at 0, abc123 finds the same entry and gives 0 again, and XYZ999 is
    // appended at 1.
    EXPECT_EQ(result->CheckAddProjectIdf(*old), 0);
    old->PrjId = Q("abc123");
    EXPECT_EQ(result->CheckAddProjectIdf(*old), 0);
    old->PrjId = Q("XYZ999");
    EXPECT_EQ(result->CheckAddProjectIdf(*old), 1);
    ASSERT_EQ(result->GetProjects()->Count(), 2);
    EXPECT_EQ(result->GetProjects()->ProjectParams(0)->PrjName(), Q("Altprojekt"));
    EXPECT_EQ(result->GetProjects()->ProjectParams(0)->PrjDatabaseName(), Q("DB1"));
}

} // namespace
} // namespace TK_KQResult_test
