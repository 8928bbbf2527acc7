/*
 * Checks how an identifier made of fixed-width parts is read, changed part by part, compared and
 * streamed, and how project parameters are filled from a project record. The identifier tests work
 * on the text itself: an operation either gives a new text or is refused and leaves the old one. A
 * table of small functions covers the edge cases of length, digits and range. The project
 * parameters are tested on their own, with a record built in memory.
 */
#include "projects/TK_Invid.h"

#include "config/ClassIDRegistry.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_LocTypes.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStream.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "db/project/TK_ProjectParams.h"
#include "projects/ProjectsStart.h"
#include "projects/TK_DatabaseProject.h"
#include "tests/support/MessagesFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace TK_Invid_test {
namespace {

// Registers the classes and makes identifiers; it holds no state, so the tests share nothing
// through it.
class InvidTest : public MessagesFixture {
protected:
    void RegisterClasses() override
    {
        RegisterStreamClasses();
        RegisterProjectDatabaseClasses();
        RegisterProjectsClasses();
    }
    // Sets the text without any check on its form, which lets the cases start from empty, short
    // and non-numeric identifiers. The caller owns the result.
    TKOwned<TKClass_Invid> Make(const char* invid)
    {
        TKOwned<TKClass_Invid> result = TK_Kolvex::CreateRoot<TKClass_Invid>();
        result->SetInvid(QString::fromLatin1(invid));
        return result;
    }
};

TEST_F(InvidTest, TheClassesHaveTheIdsOfTheClassIdTable)
{
    // Checked in both directions, from name to number and from number to class, since a wrong
    // entry could still satisfy one of them.
    EXPECT_EQ(KolvexClassIDOf(QStringLiteral("TKClass_Invid")), InvidClassID);
    EXPECT_EQ(GetKolvexClass(InvidClassID), TK_KolvexClass::Of<TKClass_Invid>());
    EXPECT_EQ(KolvexClassIDOf(QStringLiteral("TKClass_DatabaseProject")), DatabaseProjectClassID);
    EXPECT_EQ(GetKolvexClass(DatabaseProjectClassID), TK_KolvexClass::Of<TKClass_DatabaseProject>());
}

// One row per case: the identifier, what is done to it, and the text that results (the
// property read as text, or the identifier after a write; "raises" for a refused write).
TEST_F(InvidTest, IdentifierCases)
{
    // Operation gets the identifier made from Invid and returns text, whatever it reads or writes,
    // so that numbers, conditions and refusals fit the same comparison.
    struct Case {
        const char* Name;
        const char* Invid;
        std::function<QString(TKClass_Invid&)> Operation;
        const char* Expected;
    };
    auto nr = [](qint32 value) {
        return [value](TKClass_Invid& id) {
            id.SetNr(value);
            return id.Invid();
        };
    };
    // The project id is captured as a pointer, which holds because the rows pass string literals.
    // A refusal is turned into text that also carries the identifier afterwards, so a row proves
    // in one go that nothing was changed.
    auto rebase = [](const char* prjId, qint32 locId) {
        return [prjId, locId](TKClass_Invid& id) {
            try {
                id.SetPrjLocID(QString::fromLatin1(prjId), locId);
            } catch (const EKolvexError& e) {
                return QStringLiteral("raises %1, keeps %2").arg(e.KDError()).arg(id.Invid());
            }
            return id.Invid();
        };
    };
    auto locid = [](TKClass_Invid& id) { return QString::number(id.Locid()); };
    auto invTyp = [](TKClass_Invid& id) { return id.InvTyp(); };
    auto prjId = [](TKClass_Invid& id) { return id.PrjId(); };
    // Catches any standard exception, as the type raised for text that is not a number is left
    // open here.
    auto readNr = [](TKClass_Invid& id) {
        try {
            return QString::number(id.Nr());
        } catch (const std::exception&) {
            return QStringLiteral("raises");
        }
    };
    auto clause = [](TKClass_Invid& id) { return id.GetClauselPrjIDLocId(); };
    // The parts are six characters of project, four digits of object number, three of type, then
    // the running number: PRJ001, 0017, BOR, 005. The running number is padded to three digits but
    // not cut, so 1234 makes the text 17 long, and InvTyp then answers with an empty text because
    // it wants exactly 16. Locid needs ten characters and gives -1 otherwise. SetPrjLocID keeps
    // the old object number for 0 or less, takes up to 9999, the most that fits in four digits,
    // and insists on a project id of six characters.
    const Case cases[] = {
        {"Nr 5", "PRJ0010017BOR000", nr(5), "PRJ0010017BOR005"},
        {"Nr above 999 keeps its digits", "PRJ0010017BOR000", nr(1234), "PRJ0010017BOR1234"},
        {"Nr negative changes nothing", "PRJ0010017BOR000", nr(-1), "PRJ0010017BOR000"},
        {"Nr of a short identifier", "PRJ001", nr(7), "PRJ001007"},
        {"read Nr", "PRJ0010017BOR042", readNr, "42"},
        {"read Nr of four digits", "PRJ0010017BOR1234", readNr, "1234"},
        {"read Nr not numeric", "PRJ0010017BORABC", readNr, "raises"},
        {"read Nr missing", "PRJ0010017BOR", readNr, "raises"},
        {"Locid", "PRJ0010017BOR000", locid, "17"},
        {"Locid not numeric", "PRJ001ABCDBOR000", locid, "-1"},
        {"Locid empty", "", locid, "-1"},
        {"Locid too short", "PRJ001001", locid, "-1"},
        {"Locid of exactly ten characters", "PRJ0010017", locid, "17"},
        {"InvTyp", "PRJ0010017BOR000", invTyp, "BOR"},
        {"InvTyp of 15 characters", "PRJ0010017BOR00", invTyp, ""},
        {"InvTyp of 17 characters", "PRJ0010017BOR1234", invTyp, ""},
        {"PrjId", "PRJ0010017BOR000", prjId, "PRJ001"},
        {"PrjId short", "PRJ", prjId, "PRJ"},
        {"SetPrjLocID project only", "PRJ0010017BOR000", rebase("ABC123", 0), "ABC1230017BOR000"},
        {"SetPrjLocID with object", "PRJ0010017BOR000", rebase("ABC123", 42), "ABC1230042BOR000"},
        {"SetPrjLocID 9998", "PRJ0010017BOR000", rebase("ABC123", 9998), "ABC1239998BOR000"},
        {"SetPrjLocID 9999", "PRJ0010017BOR000", rebase("ABC123", 9999), "ABC1239999BOR000"},
        {"SetPrjLocID five digits refused", "PRJ0010017BOR000", rebase("ABC123", 10000),
         "raises 10390, keeps PRJ0010017BOR000"},
        {"SetPrjLocID largest object number refused", "PRJ0010017BOR000", rebase("ABC123", 32767),
         "raises 10390, keeps PRJ0010017BOR000"},
        {"SetPrjLocID negative number", "PRJ0010017FB2003", rebase("ABC123", -5), "ABC1230017FB2003"},
        {"SetPrjLocID short project id refused", "PRJ0010017BOR000", rebase("AB12", 42),
         "raises 2005, keeps PRJ0010017BOR000"},
        {"SetPrjLocID long project id refused", "PRJ0010017BOR000", rebase("ABC1234", 0),
         "raises 2005, keeps PRJ0010017BOR000"},
        {"condition", "PRJ0010017BOR000", clause, "PRJ_ID = 'PRJ001' AND LOCID = 17"},
        {"condition of an empty identifier", "", clause, "PRJ_ID = '' AND LOCID = -1"},
        {"condition quotes doubled", "P'J0010003BOR000", clause, "PRJ_ID = 'P''J001' AND LOCID = 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TKOwned<TKClass_Invid> id = Make(c.Invid);
        EXPECT_EQ(c.Operation(*id), QString::fromLatin1(c.Expected));
    }
}

TEST_F(InvidTest, ComparisonsAreExactAndChangeInvidRebasesTheNewIdentifier)
{
    TKOwned<TKClass_Invid> id = Make("PRJ0010017BOR000");
    EXPECT_TRUE(id->HasSameInvid(QStringLiteral("PRJ0010017BOR000")));
    EXPECT_FALSE(id->HasSameInvid(QStringLiteral("prj0010017bor000")));
    EXPECT_TRUE(id->HasSameInvTyp(QStringLiteral("BOR")));
    EXPECT_FALSE(id->HasSameInvTyp(QStringLiteral("bor")));
    // Takes the given identifier in place of its own and then rebases it: OLD000, 0003, FB2, 001
    // becomes NEW001, 0009, FB2, 001. Type and running number come from the argument, nothing from
    // the former PRJ001 text. The result is both returned and stored.
    EXPECT_EQ(id->ChangeInvid(QStringLiteral("OLD0000003FB2001"), QStringLiteral("NEW001"), 9),
              QStringLiteral("NEW0010009FB2001"));
    EXPECT_EQ(id->Invid(), QStringLiteral("NEW0010009FB2001"));
}

TEST_F(InvidTest, IdentifierRoundTripsThroughTheClassStream)
{
    TKOwned<TKClass_Invid> id = Make("PRJ0010017BOR005");
    TKolvexStream stream;
    id->SaveKolvexClassToStream(&stream);
    // Writing leaves the position at the end, so the stream has to be set back before the same
    // bytes can be read.
    stream.SetPosition(0);
    TKOwned<TKClass_Invid> loaded = TK_Kolvex::CreateRoot<TKClass_Invid>();
    loaded->LoadKolvexClassFromStream(&stream);
    EXPECT_EQ(loaded->Invid(), QStringLiteral("PRJ0010017BOR005"));
    EXPECT_EQ(loaded->Nr(), 5);
}

TEST_F(InvidTest, ProjectParametersTakeTheProjectRecordExceptItsType)
{
    TKOwned<TPJO_PrjID> record = TPJO_PrjID::Create();
    record->PrjId = QStringLiteral("PRJ001");
    record->PrjName = QStringLiteral("Test");
    record->PrjAlias = QStringLiteral("T");
    record->PrjType = u'7';
    // 17 has two bits set, 16 and 1. The whole number is carried over, and the single options are
    // read from it: read-only is on, while the ban on inserting objects stays off.
    record->PrjOpt = 17;
    record->PrjAutor = QStringLiteral("ann");
    // The half shows that the fraction of the date value survives and is not cut to a whole day.
    record->PrjDate = 45000.5;
    record->DBIdent = QStringLiteral("DB1");
    record->ExtPrjInfo->Add(QStringLiteral("Report=R1"));
    record->ExtPrjInfo->Add(QStringLiteral("Client=C"));

    TKOwned<TKClass_ProjectParams> params = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    // An entry from before the call must be gone afterwards: the count of 2 holds only if the list
    // is replaced by the record's entries, in their order, and not added to.
    params->EnhancedProjectParams()->AddString(QStringLiteral("Stale=1"));
    params->AssignFromPrjID(*record);
    EXPECT_EQ(params->PrjID(), QStringLiteral("PRJ001"));
    EXPECT_EQ(params->PrjName(), QStringLiteral("Test"));
    EXPECT_EQ(params->PrjAlias(), QStringLiteral("T"));
    EXPECT_EQ(params->PrjOptions(), 17u);
    EXPECT_TRUE(params->IsReadOnly());
    EXPECT_TRUE(params->QueryReadOnly());
    EXPECT_FALSE(params->NoObjectInsert());
    EXPECT_EQ(params->PrjAuthor(), QStringLiteral("ann"));
    EXPECT_DOUBLE_EQ(params->PrjCreateDate(), 45000.5);
    EXPECT_EQ(params->PrjDatabaseName(), QStringLiteral("DB1"));
    ASSERT_EQ(params->EnhancedProjectParams()->Count(), 2);
    EXPECT_EQ(params->EnhancedProjectParams()->GetString(0), QStringLiteral("Report=R1"));
    EXPECT_EQ(params->EnhancedProjectParams()->GetString(1), QStringLiteral("Client=C"));
}

} // namespace
} // namespace TK_Invid_test
