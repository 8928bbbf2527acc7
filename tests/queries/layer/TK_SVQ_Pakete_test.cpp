/*
 * Checks packets and sequences of a layer query: the limits they apply to thicknesses, depths,
 * storeys and ground water, their validation messages, their ids, and the refusal to delete one
 * still in use. The limit tests work on single objects created as roots, since those rules need no
 * surrounding query. Validation and deletion start from FilledLayerQuery, change one detail per
 * table row and compare the resulting message, where an empty text or a 0 means that nothing was
 * objected to. Each such row builds its own query, so the changes do not add up.
 */
#include "queries/layer/TK_SVQ_Pakete.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexCollection.h"
#include "queries/layer/TK_SVQ_Folge.h"
#include "queries/layer/TK_SVQ_FolgeDepth.h"
#include "queries/layer/TK_SVQ_Folgen.h"
#include "queries/layer/TK_SVQ_GroundWater.h"
#include "queries/layer/TK_SVQ_LayerQuery.h"
#include "queries/layer/TK_SVQ_Operation.h"
#include "queries/layer/TK_SVQ_Paket.h"
#include "queries/layer/TK_SVQ_PaketGeneral.h"
#include "queries/layer/TK_SVQ_PaketThickness.h"
#include "queries/layer/TK_SVQ_ResultParams.h"
#include "queries/layer/TK_SVQ_Stockwerk.h"
#include "queries/layer/TK_SVQ_Definitions.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/queries/layer/QueriesLayer_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace TK_SVQ_Pakete_test {
namespace {

class PaketeTest : public QueriesLayerFixture {
protected:
    static TKClass_SVQ_Paket* Packet(TKClass_SVQ_LayerQuery& Query, qint32 ID) { return Query.FindPaket(ID); }
};

TEST_F(PaketeTest, ThicknessBoundsHoldIncludingTheirValues)
{
    // MinOK and MaxOK are separate because the two bounds are asked separately: 0.4 fails the
    // minimum alone, 10.01 the maximum alone.
    struct TRow {
        const char* Name;
        bool Fixed;
        double Thickness;
        bool MinOK;
        bool MaxOK;
    };
    // Bounds 0.5 and 10 (metres).
    const TRow rows[] = {
        {"below the minimum", true, 0.4, false, true},
        {"at the minimum", true, 0.5, true, true},
        {"inside", true, 3.0, true, true},
        {"at the maximum", true, 10.0, true, true},
        {"above the maximum", true, 10.01, true, false},
        {"any value without the rule", false, 0.0, true, true},
        {"a large value without the rule", false, 1e6, true, true},
    };
    TKOwned<TKClass_SVQ_Paket> packet = TK_Kolvex::CreateRoot<TKClass_SVQ_Paket>();
    packet->PaketThickness()->SetMinMaecht(0.5);
    packet->PaketThickness()->SetMaxMaecht(10.0);
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        // This switch turns the whole rule on or off. When it is off both questions answer true
        // whatever the bounds say, as the rows with 0.0 and 1e6 show.
        packet->PaketThickness()->SetLegeMaechtFest(row.Fixed);
        EXPECT_EQ(packet->IsPaketMinMaechtOK(row.Thickness), row.MinOK);
        EXPECT_EQ(packet->IsPaketMaxMaechtOK(row.Thickness), row.MaxOK);
    }

    // A run summed from its layers equals a bound given in decimals.
    packet->PaketThickness()->SetLegeMaechtFest(true);
    // With minimum and maximum both at 0.3 just one value is allowed, so a sum with a rounding
    // error passes only if the comparison has a tolerance.
    packet->PaketThickness()->SetMinMaecht(0.3);
    packet->PaketThickness()->SetMaxMaecht(0.3);
    const double summed = 0.1 + 0.2;
    // Confirms that the sum really differs from 0.3 in double arithmetic. If it did not, the next
    // check would pass without testing the tolerance.
    ASSERT_NE(summed, 0.3);
    // 0.1 + 0.2 comes out slightly above 0.3, so an exact comparison with the maximum would reject
    // it.
    EXPECT_TRUE(packet->IsPaketMaxMaechtOK(summed));
    // 0.7 - 0.4 comes out slightly below 0.3, which tests the same tolerance at the minimum.
    EXPECT_TRUE(packet->IsPaketMinMaechtOK(0.7 - 0.4));
}

TEST_F(PaketeTest, EnclosedPacketsPassTheActiveLimits)
{
    // Largest, Sum and Count describe the enclosed packets found. Each has its own switch, and a
    // value whose switch is off must not matter: "single at its limit" passes with 9 m in sum and
    // 9 packets.
    struct TRow {
        const char* Name;
        bool UseSingle, UseSum, UseCount;
        double Largest, Sum;
        qint32 Count;
        bool OK;
    };
    // Limits: each enclosed packet 1.5 m, together 2 m, at most 2 of them.
    const TRow rows[] = {
        {"no limit active", false, false, false, 99, 99, 99, true},
        {"single at its limit", true, false, false, 1.5, 9, 9, true},
        {"single above", true, false, false, 1.6, 0, 0, false},
        {"sum at its limit", false, true, false, 9, 2.0, 9, true},
        {"sum above", false, true, false, 0, 2.1, 0, false},
        {"count at its limit", false, false, true, 9, 9, 2, true},
        {"count above", false, false, true, 0, 0, 3, false},
        {"all active, one fails", true, true, true, 1.0, 2.5, 1, false},
        {"all active, all hold", true, true, true, 1.0, 0.1 + 0.2 + 1.7, 2, true},
    };
    TKOwned<TKClass_SVQ_Paket> packet = TK_Kolvex::CreateRoot<TKClass_SVQ_Paket>();
    TKClass_SVQ_PaketGeneral* rule = packet->PaketGeneral();
    // The three limits stay the same for all rows; the loop changes the switches only.
    rule->SetMaechtEinzel(1.5);
    rule->SetMaechtSumme(2.0);
    rule->SetAnzahlEinzel(2);
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        rule->SetUseMaechtEinzel(row.UseSingle);
        rule->SetUseMaechtSumme(row.UseSum);
        rule->SetUseAnzahlEinzel(row.UseCount);
        // Every active limit has to hold. In "all active, one fails" the thickness 1.0 and the
        // count 1 are within their limits, but the sum 2.5 exceeds 2.0 and decides the result.
        EXPECT_EQ(rule->EnclosedPaketsOK(row.Largest, row.Sum, row.Count), row.OK);
        // One active limit is enough for the packet to allow enclosed packets; with all three off
        // it allows none.
        EXPECT_EQ(packet->AllowEinSchalt(), row.UseSingle || row.UseSum || row.UseCount);
    }
}

TEST_F(PaketeTest, StoreyListsKeepTheListedOccurrencesOnly)
{
    TKOwned<TKClass_SVQ_Stockwerk> storeys = TK_Kolvex::CreateRoot<TKClass_SVQ_Stockwerk>();
    // An empty list is no restriction: the numbers pass although none of them is listed.
    for (const qint32 number : {1, 2, 7})
        EXPECT_TRUE(storeys->StockNrOK(number)) << number;
    // The first entry turns the list into a restriction, so 1, accepted a moment ago, is now
    // refused.
    storeys->StockNrList()->AddID(2);
    EXPECT_FALSE(storeys->StockNrOK(1));
    EXPECT_TRUE(storeys->StockNrOK(2));
    EXPECT_FALSE(storeys->StockNrOK(3));
    // The sign counts: -2 does not match the listed 2.
    EXPECT_FALSE(storeys->StockNrOK(-2));
}

TEST_F(PaketeTest, SequenceSpansLieInTheDepthInterval)
{
    // Depths grow downwards, so Top is the smaller number of a span and "above" the interval means
    // less than 2.
    struct TRow {
        const char* Name;
        bool Check;
        TSVQ_FolgenTiefe Range;
        double Top, Bottom;
        bool OK;
    };
    // The interval from 2 to 30 metres.
    const TRow rows[] = {
        {"without the rule", false, qlf_full, 0.0, 50.0, true},
        {"begin: top at the upper bound", true, qlf_begin, 2.0, 50.0, true},
        {"begin: top above", true, qlf_begin, 1.9, 10.0, false},
        {"end: bottom at the lower bound", true, qlf_end, 0.0, 30.0, true},
        {"end: bottom below", true, qlf_end, 5.0, 30.5, false},
        {"full: both inside", true, qlf_full, 2.0, 30.0, true},
        {"full: bottom below", true, qlf_full, 5.0, 31.0, false},
        {"full: top above", true, qlf_full, 1.0, 20.0, false},
    };
    TKOwned<TKClass_SVQ_Folge> sequence = TK_Kolvex::CreateRoot<TKClass_SVQ_Folge>();
    sequence->FolgeDepth()->SetTiefeMin(2.0);
    sequence->FolgeDepth()->SetTiefeMax(30.0);
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        sequence->FolgeDepth()->SetTiefenCheck(row.Check);
        // The range selects which end of the span is tested. With qlf_begin a span from 2 to 50
        // passes although its bottom lies outside; with qlf_end a span from 0 to 30 passes
        // although its top does; qlf_full needs both ends inside.
        sequence->FolgeDepth()->SetTiefenBereich(row.Range);
        EXPECT_EQ(sequence->DepthOK(row.Top, row.Bottom), row.OK);
    }
}

TEST_F(PaketeTest, SequenceGroundWaterRulesUseLevelZeroWithoutWater)
{
    TSVQ_GroundWaterLevels water;
    water.Static = {8.0, 5.0};   // the highest level is 5 m
    // No levels at all, which the rules treat as a level at depth 0.
    const TSVQ_GroundWaterLevels dry;
    struct TRow {
        const char* Name;
        TSVQ_GrundWasser Rule;
        // The rows point at the two local objects above rather than holding levels themselves, so
        // both must live as long as the table.
        const TSVQ_GroundWaterLevels* Levels;
        double Top, Bottom;
        bool OK;
    };
    const TRow rows[] = {
        {"any position", qlw_egal, &dry, 3.0, 4.0, true},
        {"above: bottom at the level", qlw_oben, &water, 1.0, 5.0, true},
        {"above: bottom below it", qlw_oben, &water, 1.0, 5.5, false},
        {"below: top at the level", qlw_unten, &water, 5.0, 9.0, true},
        {"below: top above it", qlw_unten, &water, 4.0, 9.0, false},
        {"between: level inside", qlw_zwischen, &water, 4.0, 6.0, true},
        {"between: span above", qlw_zwischen, &water, 1.0, 4.9, false},
        {"between: span below", qlw_zwischen, &water, 5.1, 9.0, false},
        // Without a level the comparison is with 0: everything lies below it.
        {"dry, below", qlw_unten, &dry, 0.0, 3.0, true},
        {"dry, above", qlw_oben, &dry, 0.0, 3.0, false},
        {"dry, between from the top", qlw_zwischen, &dry, 0.0, 3.0, true},
    };
    TKOwned<TKClass_SVQ_Folge> sequence = TK_Kolvex::CreateRoot<TKClass_SVQ_Folge>();
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        sequence->FolgeGroundWater()->SetLayerWasser(row.Rule);
        // For qlw_zwischen the level has to lie within the span: 4 to 6 contains 5 and passes, 1
        // to 4.9 ends before it and fails. Without water the level 0 lies in the span 0 to 3, so
        // that row passes as well.
        EXPECT_EQ(sequence->GroundWaterOK(*row.Levels, row.Top, row.Bottom), row.OK);
    }
}

TEST_F(PaketeTest, PrepareResetsTheRunTimeMembers)
{
    TKOwned<TKClass_SVQ_Paket> packet = TK_Kolvex::CreateRoot<TKClass_SVQ_Paket>();
    EXPECT_EQ(packet->ActStockNr, 0);
    EXPECT_EQ(packet->ExprParams.Count(), 0);
    // Both run-time members get a value other than their initial one, so that the copy and the
    // reset can be told apart from a fresh object.
    packet->ExprParams.Add(QStringLiteral("$Par$"));
    packet->ActStockNr = 4;
    // A copy takes the run-time members along. Only Prepare clears them, so a copy of a used
    // packet still carries the old storey number and parameters.
    TKOwned<TK_Kolvex> copy = packet->CreateCopy();
    EXPECT_EQ(ObjectAs<TKClass_SVQ_Paket>(copy.get())->ActStockNr, 4);
    EXPECT_EQ(ObjectAs<TKClass_SVQ_Paket>(copy.get())->ExprParams.Count(), 1);
    packet->Prepare();
    EXPECT_EQ(packet->ActStockNr, 0);
    EXPECT_EQ(packet->ExprParams.Count(), 0);
}

TEST_F(PaketeTest, NewItemsTakeTheFirstFreeIdAndShowNotDefinedWithoutName)
{
    // Ids are counted per collection, so the packets and the sequences of the same query both
    // start at 1.
    TKOwned<TKClass_SVQ_LayerQuery> query = TK_Kolvex::CreateRoot<TKClass_SVQ_LayerQuery>();
    TKClass_SVQ_Pakete* packets = query->Definitions()->Pakete();
    TKClass_SVQ_Folgen* sequences = query->Definitions()->Folgen();
    for (int i = 0; i < 3; ++i) {
        packets->AddPaket();
        sequences->AddFolge();
    }
    // Index 1 holds packet id 2 and index 0 holds sequence id 1. Removing them opens different
    // gaps, which the next packet and the next sequence then fill.
    packets->Paket(1)->RemoveFromCollection();
    sequences->Folge(0)->RemoveFromCollection();
    EXPECT_EQ(packets->AddPaket()->PaketID(), 2);
    EXPECT_EQ(sequences->AddFolge()->FolgeID(), 1);
    // Nothing has set a name so far, so the display name falls back to a message text. It changes
    // to the real name as soon as one is set.
    EXPECT_EQ(packets->Paket(0)->UserClassName(), GetResMessage(3469));
    EXPECT_EQ(sequences->Folge(0)->UserClassName(), GetResMessage(3469));
    packets->Paket(0)->SetPaketName(QStringLiteral("Sande"));
    EXPECT_EQ(packets->Paket(0)->UserClassName(), QStringLiteral("Sande"));
}

TEST_F(PaketeTest, ValidationNamesTheFirstFault)
{
    using TEdit = std::function<void(TKClass_SVQ_LayerQuery&)>;
    // Edit spoils one detail of the filled query, Object picks the object to check, and Message is
    // the expected text, empty for a valid object. InQuery false checks a detached copy instead.
    struct TRow {
        const char* Name;
        bool InQuery;
        TEdit Edit;
        std::function<TK_Kolvex*(TKClass_SVQ_LayerQuery&)> Object;
        QString Message;
    };
    const auto packet1 = [](TKClass_SVQ_LayerQuery& q) -> TK_Kolvex* { return q.FindPaket(1); };
    const auto sequence1 = [](TKClass_SVQ_LayerQuery& q) -> TK_Kolvex* { return q.FindFolge(1); };
    // Builds an edit that replaces the packet list of sequence 1. The inner function keeps the
    // bare pointer, which is fine for the string literals passed here because they live as long as
    // the program; a temporary text would dangle by the time the edit runs.
    const auto entries = [](const char* ids) {
        return [ids](TKClass_SVQ_LayerQuery& q) {
            q.FindFolge(1)->PaketList()->SetSeparatedIDs(QString::fromLatin1(ids), u',', false, false);
        };
    };
    const TEdit none = [](TKClass_SVQ_LayerQuery&) {};
    // In a sequence the entry 0 is the indirect one. It may stand between packets but not first or
    // last: "1,0,7,2" gets past that rule and fails at 7, which is no packet of the query. The
    // number replaces the placeholder in the message, so the expected text has to be built the
    // same way.
    const std::vector<TRow> rows = {
        {"a filled packet", true, none, packet1, QString()},
        {"packet without name", true, [](TKClass_SVQ_LayerQuery& q) { q.FindPaket(1)->SetPaketName({}); }, packet1,
         GetResMessage(1643)},
        {"packet without layer definitions", true,
         [](TKClass_SVQ_LayerQuery& q) { q.FindPaket(1)->LayerList()->FreeAll(); }, packet1, GetResMessage(4463)},
        {"packet naming a missing definition", true,
         [](TKClass_SVQ_LayerQuery& q) { q.FindPaket(1)->LayerList()->AddID(9); }, packet1, GetResMessage(4395)},
        {"the same outside a layer query", false,
         [](TKClass_SVQ_LayerQuery& q) { q.FindPaket(1)->LayerList()->AddID(9); }, packet1, QString()},
        {"thickness with bounds crossed", true,
         [](TKClass_SVQ_LayerQuery& q) { q.FindPaket(1)->PaketThickness()->SetMinMaecht(12.0); },
         [](TKClass_SVQ_LayerQuery& q) -> TK_Kolvex* { return q.FindPaket(1)->PaketThickness(); },
         GetResMessage(4492)},
        {"crossed bounds without the rule", true,
         [](TKClass_SVQ_LayerQuery& q) {
             // A minimum of 12 lies above the maximum of the filled packet. The crossed bounds
             // stay in place here and the object is still valid, because the rule using them is
             // turned off in the next step.
             q.FindPaket(1)->PaketThickness()->SetMinMaecht(12.0);
             q.FindPaket(1)->PaketThickness()->SetLegeMaechtFest(false);
         },
         [](TKClass_SVQ_LayerQuery& q) -> TK_Kolvex* { return q.FindPaket(1)->PaketThickness(); }, QString()},
        {"number limit 0", true, [](TKClass_SVQ_LayerQuery& q) { q.FindPaket(2)->PaketGeneral()->SetAnzahlEinzel(0); },
         [](TKClass_SVQ_LayerQuery& q) -> TK_Kolvex* { return q.FindPaket(2)->PaketGeneral(); },
         GetResMessage(4498)},
        {"thickness limit 0", true,
         [](TKClass_SVQ_LayerQuery& q) { q.FindPaket(2)->PaketGeneral()->SetUseMaechtSumme(true); },
         [](TKClass_SVQ_LayerQuery& q) -> TK_Kolvex* { return q.FindPaket(2)->PaketGeneral(); },
         GetResMessage(4498)},
        {"a limit 0 that is not active", true, none,
         [](TKClass_SVQ_LayerQuery& q) -> TK_Kolvex* { return q.FindPaket(1)->PaketGeneral(); }, QString()},
        {"a filled sequence", true, none, sequence1, QString()},
        {"sequence without name", true, [](TKClass_SVQ_LayerQuery& q) { q.FindFolge(1)->SetFolgeName({}); },
         sequence1, GetResMessage(1643)},
        {"sequence of one entry", true, entries("1"), sequence1, GetResMessage(4513)},
        {"sequence without entries", true, entries(""), sequence1, GetResMessage(4513)},
        {"indirect first entry", true, entries("0,3"), sequence1, GetResMessage(4514)},
        {"indirect last entry", true, entries("1,2,0"), sequence1, GetResMessage(4514)},
        {"an entry that is no packet", true, entries("1,0,7,2"), sequence1, GetResMessage(4515).replace(u"%d"_s, u"7"_s)},
        {"the same outside a layer query", false, entries("1,0,7,2"), sequence1, QString()},
        {"depth interval upside down", true,
         [](TKClass_SVQ_LayerQuery& q) { q.FindFolge(1)->FolgeDepth()->SetTiefeMax(1.0); },
         [](TKClass_SVQ_LayerQuery& q) -> TK_Kolvex* { return q.FindFolge(1)->FolgeDepth(); }, GetResMessage(4511)},
        {"upside down without the rule", true,
         [](TKClass_SVQ_LayerQuery& q) {
             // A lower end of 1 lies above the upper end of the filled sequence. As with the
             // thickness, the fault counts only while the check is switched on.
             q.FindFolge(1)->FolgeDepth()->SetTiefeMax(1.0);
             q.FindFolge(1)->FolgeDepth()->SetTiefenCheck(false);
         },
         [](TKClass_SVQ_LayerQuery& q) -> TK_Kolvex* { return q.FindFolge(1)->FolgeDepth(); }, QString()},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        // A new query for each row keeps the edit of one row from showing up as a fault in the
        // next.
        TKOwned<TKClass_SVQ_LayerQuery> query = FilledLayerQuery();
        row.Edit(*query);
        // The object is looked up after the edit, so the pointer refers to the state that is to be
        // checked.
        TK_Kolvex* object = row.Object(*query);
        // Stops the test before the pointer is used below, should the filled query lack the
        // expected id.
        ASSERT_NE(object, nullptr);
        if (row.InQuery) {
            EXPECT_EQ(Invalid(*object), row.Message);
            continue;
        }
        // Alone: a copy without layer query.
        TKOwned<TK_Kolvex> alone = object->CreateCopy();
        // With no parent the copy has no way to a query whose packets or definitions it could look
        // up. Ids that name nothing, such as 9 or 7, then cannot be judged and are accepted.
        alone->ParentKolvex = nullptr;
        EXPECT_EQ(Invalid(*alone), row.Message);
    }

    // The whole filled query passes the recursive check.
    TKOwned<TKClass_SVQ_LayerQuery> query = FilledLayerQuery();
    // Collects the message of the first fault, printed when the check fails; otherwise a failure
    // would not say which object caused it.
    TTK_ValidInfo info;
    EXPECT_TRUE(query->Definitions()->CheckClassValid(info, true)) << info.ErrorMessage.toStdString();
}

TEST_F(PaketeTest, PacketsKnowTheLayerDefinitionsTheyCombine)
{
    // The packets of the filled query combine definitions 1 and 3, among others. Id 4 is in none
    // of them, and neither is 0, the value of a definition without an id.
    TKOwned<TKClass_SVQ_LayerQuery> query = FilledLayerQuery();
    const TKClass_SVQ_Pakete* packets = query->Definitions()->Pakete();
    EXPECT_TRUE(packets->HasLinkToThisLayerID(1));
    EXPECT_TRUE(packets->HasLinkToThisLayerID(3));
    EXPECT_FALSE(packets->HasLinkToThisLayerID(4));
    EXPECT_FALSE(packets->HasLinkToThisLayerID(0));
}

TEST_F(PaketeTest, DeletingAUsedPacketOrSequenceIsRefusedWithTheReason)
{
    // Sequences selects the collection, Index the item in it, which is one less than the id in the
    // filled query. Edit removes uses beforehand, so that a later reason can come to light.
    struct TRow {
        const char* Name;
        std::function<void(TKClass_SVQ_LayerQuery&)> Edit;
        bool Sequences;
        qsizetype Index;
        quint16 Message;   // 0: deleted
    };
    const auto none = [](TKClass_SVQ_LayerQuery&) {};
    // Packet 1 has three uses and only the first one found is reported: generalisation, then
    // sequence, then calculation. The rows take the uses away in that order, so each of the three
    // messages appears once.
    const std::vector<TRow> rows = {
        // Packet 1: in generalisation 1, sequence 1 and calculation 2.
        {"packet in a generalisation", none, false, 0, 4494},
        {"packet in a sequence only", [](TKClass_SVQ_LayerQuery& q) { q.FindGeneralisation(1)->IDs()->DeleteID(1); },
         false, 0, 4512},
        {"packet in a calculation only",
         [](TKClass_SVQ_LayerQuery& q) {
             // Both earlier uses have to go. With one of them left, its message would hide the one
             // for the calculation.
             q.FindGeneralisation(1)->IDs()->DeleteID(1);
             q.FindFolge(1)->PaketList()->DeleteID(1);
         },
         false, 0, 4543},
        // Packet 3 is named by no operation; "all packets" (0) is no use of it.
        {"packet 3 in a sequence", none, false, 2, 4512},
        {"an unused packet", [](TKClass_SVQ_LayerQuery& q) { q.FindFolge(2)->PaketList()->DeleteID(3); }, false, 2, 0},
        {"sequence in a profile type", none, true, 0, 4516},
        {"a sequence only the profile type of all names", none, true, 1, 0},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        Interaction.Notices.clear();
        TKOwned<TKClass_SVQ_LayerQuery> query = FilledLayerQuery();
        row.Edit(*query);
        // The two branches have different pointer types, so both are cast to the common base for
        // the conditional expression to compile. The loop can then treat both collections alike.
        TK_Kolvex* collection = row.Sequences ? static_cast<TK_Kolvex*>(query->Definitions()->Folgen())
                                              : static_cast<TK_Kolvex*>(query->Definitions()->Pakete());
        const qsizetype before = collection->Count();
        // Kept to show that a refusal leaves the same object in its place. After a successful
        // deletion it is not used again.
        TK_Kolvex* item = collection->CollectionItemClass(row.Index);
        FakeListView list;
        collection->ListViewUI_Build(&list);
        // The explicit conversion is needed because the braces do not accept a narrowing from
        // qsizetype to int.
        list.SelectIndexes({int(row.Index)});
        collection->ListViewUI_DeleteItems(&list);
        if (row.Message == 0) {
            EXPECT_EQ(collection->Count(), before - 1);
            EXPECT_TRUE(Interaction.Notices.isEmpty());
            continue;
        }
        EXPECT_EQ(collection->Count(), before);
        // The count alone would also match if the item had been removed and another one added;
        // comparing the pointer rules that out.
        EXPECT_EQ(collection->CollectionItemClass(row.Index), item);
        ASSERT_EQ(Interaction.Notices.size(), 1);
        EXPECT_EQ(Interaction.Notices[0].Msg, GetResMessage(row.Message));
        EXPECT_EQ(Interaction.Notices[0].Caption, GetResMessage(1086));
        EXPECT_EQ(Interaction.Notices[0].DlgType, mtWarning);
    }

    // Reasons the sequence collection does not know allow the deletion; without a layer query
    // nothing is asked.
    TKOwned<TKClass_TestLayerQuery> recording = TK_Kolvex::CreateRoot<TKClass_TestLayerQuery>();
    // Neither collection has a message for the reason it is given here, so the answer must be yes
    // although the query did return a reason.
    recording->FolgeDeleteReason = 2;
    recording->PaketDeleteReason = 4;
    TKClass_SVQ_Folgen* sequences = recording->Definitions()->Folgen();
    TKClass_SVQ_Pakete* packets = recording->Definitions()->Pakete();
    // BeforeUserDeleteCollectionItem only asks and does not remove anything itself. Both new items
    // have id 1 in their own collection, as the recorded questions show.
    EXPECT_TRUE(sequences->BeforeUserDeleteCollectionItem(sequences->AddFolge()));
    EXPECT_TRUE(packets->BeforeUserDeleteCollectionItem(packets->AddPaket()));
    EXPECT_EQ(recording->Asked, (QStringList{QStringLiteral("delete sequence 1"), QStringLiteral("delete packet 1")}));
    TKOwned<TKClass_SVQ_Pakete> alone = TK_Kolvex::CreateRoot<TKClass_SVQ_Pakete>();
    EXPECT_TRUE(alone->BeforeUserDeleteCollectionItem(alone->AddPaket()));
}

} // namespace
} // namespace TK_SVQ_Pakete_test
