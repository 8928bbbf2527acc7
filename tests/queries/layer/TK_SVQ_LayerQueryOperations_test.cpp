/*
 * Runs layer query operations on small profiles built in memory and compares the records, pictures
 * and result rows they give with worked-out values. A base fixture makes one object and one query
 * with definitions keyed on NOTE, so writing a number into that field decides which definition a
 * layer fulfils. A test then adds packets, sequences and operations to the query, adds layers to
 * the object's table, makes one SVQ_ call and checks the list it filled. Derived fixtures add
 * signs, a sub-layer and a row table in turn, so each SetUp has to call its parent first. Tables
 * of cases share one query and object, so collections that a case fills again are emptied before
 * it.
 */
#include "queries/layer/TK_SVQ_LayerQueryOperations.h"

#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexCollection.h"
#include "graphics/primitives/GDI_KTC.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "layers/TK_UGL_Description.h"
#include "projects/SV_GraphicPics.h"
#include "projects/TK_KolvexObject.h"
#include "queries/layer/TK_LogLayerQueryGeothermic.h"
#include "queries/layer/TK_RangeLegendItem.h"
#include "queries/layer/TK_RangeLegendItems.h"
#include "queries/layer/TK_SVQ_Calculation.h"
#include "queries/layer/TK_SVQ_Calculations.h"
#include "queries/layer/TK_SVQ_Classifications.h"
#include "queries/layer/TK_SVQ_Definitions.h"
#include "queries/layer/TK_SVQ_Execute.h"
#include "queries/layer/TK_SVQ_Folge.h"
#include "queries/layer/TK_SVQ_FolgeDepth.h"
#include "queries/layer/TK_SVQ_Folgen.h"
#include "queries/layer/TK_SVQ_Generalisations.h"
#include "queries/layer/TK_SVQ_Geothermic.h"
#include "queries/layer/TK_SVQ_Geothermics.h"
#include "queries/layer/TK_SVQ_GroundWater.h"
#include "queries/layer/TK_SVQ_Layer.h"
#include "queries/layer/TK_SVQ_LayerQuery.h"
#include "queries/layer/TK_SVQ_Operation.h"
#include "queries/layer/TK_SVQ_Paket.h"
#include "queries/layer/TK_SVQ_PaketGeneral.h"
#include "queries/layer/TK_SVQ_PaketThickness.h"
#include "queries/layer/TK_SVQ_Pakete.h"
#include "queries/layer/TK_SVQ_ProfileTypes.h"
#include "queries/layer/TK_SVQ_ResultParams.h"
#include "queries/layer/TK_SVQ_Stockwerk.h"
#include "queries/layer/TK_SVQ_WorkRecords.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructure.h"
#include "tests/queries/layer/LayerQueryEngine_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace TK_SVQ_LayerQueryOperations_test {
namespace {

// One layer of the object: its thickness and the layer definition it fulfils (NOTE holds the
// id; 0 none), with an optional ZBEG value.
struct TLayerSpec {
    // A thickness, not a depth: AddLayers sums these, so {2, 1}, {1, 2} describes 0-2 m and 2-3 m.
    double Thickness;
    int Class;
    QString ZBeg = {};
};

// What a work record of a run is expected to be; StockNr is checked for records of a packet or
// sequence only.
struct TRecordSpec {
    // Compared with the packet id or the sequence id of the record, depending on the member
    // pointer handed to ExpectRecords. 0 stands for a stretch that belongs to neither.
    quint16 ID;
    qint32 StockNr;
    double Top;
    double Bottom;
    // The definition ids of the layers merged into the record, top down and with repeats. Compared
    // for packet records only, so sequence and geothermal cases leave it out.
    std::vector<quint16> Details = {};
};

// Gives one id per detail in stored order and keeps repeats: two merged layers of definition 1
// give {1, 1}, which tells a merged record from one made of a single layer.
std::vector<quint16> DetailIDs(const TSVO_QSSchicht& Record)
{
    std::vector<quint16> ids;
    for (const TSVO_KLQExeResult& detail : Record.GenDetails)
        ids.push_back(detail.KLQExecuteResult.MainID);
    return ids;
}

// Reads from field 0 upwards, so an expected list has to follow the field order of the table or
// parameter record.
QStringList Values(const TKClass_Record& Record, qint32 Count)
{
    QStringList values;
    for (qint32 i = 0; i < Count; ++i)
        values.append(Record.GetValue(i));
    return values;
}

// Gives each test a fresh object and query. The helpers below return plain pointers into the
// query's collections; they are for setting up more rules and must not be used after FreeAll on
// that collection.
class LayerQueryOperationsTest : public LayerQueryEngineFixture {
protected:
    void SetUp() override
    {
        // The base fixture has to be set up first, because the object and the query are both made
        // by its helpers.
        LayerQueryEngineFixture::SetUp();
        Object = NewObject();
        // Fixes the height of the profile top at 100 m. Absolute heights in the expected values
        // derive from it: a depth of 2 m reads 98.00, and the bottom of a 7 m profile is 93.
        Object->GENDATA_SetFieldContentReal(u"ZCOORDB"_s, 100.0, true);
        Query = NewQuery();
        // Definition k is fulfilled by the layers whose NOTE is k.
        for (quint16 id = 1; id <= 8; ++id)
            AddDefinition(*Query, id, u"$NOTE$ = '%1'"_s.arg(id));
    }
    void TearDown() override
    {
        // Released here rather than by the destructor, which would run only after the base fixture
        // has been torn down. The query goes before the object, in reverse order of creation.
        Query.reset();
        Object.reset();
        LayerQueryEngineFixture::TearDown();
    }

    TKClass_Table& Layers() { return LayerTable(*Object); }
    // Index is the position in the table, which follows the order of adding and not the depth. In
    // the picture tests the sub-layer at 0.5 m is Layer(3), because it was added after the three
    // main layers.
    TKClass_Record* Layer(qsizetype Index) { return Layers().GetRecord(Index); }

    // The layers top down from 0, with PETRO "S" (condition 1 holds on all).
    void AddLayers(const std::vector<TLayerSpec>& Specs)
    {
        // Depth starts again at 0 with each call, so a second call on a filled table would lay new
        // layers over the old ones. Cases that add layers in a loop empty the table first.
        double bottom = 0.0;
        for (const TLayerSpec& spec : Specs) {
            bottom += spec.Thickness;
            // The top stays empty and just the bottom is written: thicknesses 2, 1, 2 give bottoms
            // 2, 3, 5. QString::number keeps six significant digits, so the sum 0.1 + 0.1 + 0.7 is
            // stored as 0.9 without its rounding error. Class 0 becomes an empty NOTE, which
            // fulfils none of the numbered definitions.
            AddLayer(Layers(), int(Layers().GetRecordCount() + 1), 0, {}, QString::number(bottom), u"S"_s, spec.ZBeg,
                     spec.Class ? QString::number(spec.Class) : QString());
        }
    }

    // LayerIDs lists the definitions whose layers belong to the packet. The name is set as well
    // because the picture tests expect it in the parameter records, as in "Packet 1".
    TKClass_SVQ_Paket* AddPaket(quint16 ID, const QString& LayerIDs)
    {
        TKClass_SVQ_Paket* packet = Query->Definitions()->Pakete()->AddPaket();
        packet->SetPaketID(ID);
        packet->SetPaketName(u"Packet "_s + QString::number(ID));
        packet->LayerList()->SetSeparatedIDs(LayerIDs, u',', false, false);
        return packet;
    }
    // PaketIDs is an ordered list, top down. A 0 between two ids is the indirect entry: "3,0,5" is
    // packet 3, then possibly other packets, then packet 5.
    TKClass_SVQ_Folge* AddFolge(quint16 ID, const QString& PaketIDs)
    {
        TKClass_SVQ_Folge* sequence = Query->Definitions()->Folgen()->AddFolge();
        sequence->SetFolgeID(ID);
        sequence->SetFolgeName(u"Sequence "_s + QString::number(ID));
        sequence->PaketList()->SetSeparatedIDs(PaketIDs, u',', false, false);
        return sequence;
    }
    // Shared by generalisations and profile types, which are both collections of the same
    // operation type. What Members refers to depends on the collection: packet ids in a
    // generalisation, sequence ids in a profile type.
    static TKClass_SVQ_Operation* AddOperation(TKClass_SVQ_Classifications& Collection, quint16 ID,
                                               const QString& Members)
    {
        TKClass_SVQ_Operation* operation = Collection.AddOperation();
        operation->SetOperationID(ID);
        operation->SetOperationName(u"Operation "_s + QString::number(ID));
        operation->IDs()->SetSeparatedIDs(Members, u',', false, false);
        return operation;
    }
    // Members "0" takes in the packets of the query without naming them, while "2" restricts the
    // operation to packet 2.
    TKClass_SVQ_Operation* AddGeneralisation(quint16 ID, const QString& Members)
    {
        return AddOperation(*Query->Execute()->Generalisations(), ID, Members);
    }
    // The order of Members matters: where two sequences fit the same place, the one listed earlier
    // gets it.
    TKClass_SVQ_Operation* AddProfileType(quint16 ID, const QString& Members)
    {
        return AddOperation(*Query->Execute()->ProfileTypes(), ID, Members);
    }
    // BasisID is read according to Basis: a definition id with qlc_layer, a packet id with
    // qlc_paket. A packet calculation also needs the generalisation that forms the packets, which
    // the caller sets afterwards with SetGeneralID.
    TKClass_SVQ_Calculation* AddCalculation(quint16 ID, TSVQ_CalcBasis Basis, quint16 BasisID,
                                            const QString& Expression)
    {
        TKClass_SVQ_Calculation* calculation = Query->Execute()->Calculations()->AddCalculation();
        calculation->SetCalculationID(ID);
        calculation->SetCalculationName(u"Calculation "_s + QString::number(ID));
        calculation->SetCalculationBasis(Basis);
        calculation->SetBasisID(BasisID);
        calculation->SetExpression(Expression);
        return calculation;
    }
    // Geothermal operation 1 over classification 1 with the formulas above, below and at an
    // unknown ground-water level.
    TKClass_SVQ_Geothermic* AddGeothermic(const QString& Above, const QString& Below, const QString& Unknown)
    {
        // An existing classification 1 is kept, so a test that wants particular members adds it
        // before calling this helper. Otherwise it is created with "0", which lets the layers of
        // any definition take part.
        if (!Query->FindClassification(1))
            AddClassification(*Query, 1, u"0"_s);
        TKClass_SVQ_Geothermic* geothermic = Query->Execute()->Geothermics()->AddGeothermic();
        geothermic->SetGeothermicID(1);
        geothermic->SetGeothermicName(u"Heat"_s);
        geothermic->SetBasisID(1);
        geothermic->SetExpressionWithoutWater(Above);
        geothermic->SetExpressionWithWater(Below);
        geothermic->SetExpressionUnknownWater(Unknown);
        return geothermic;
    }
    // The caller owns the result and has to hold it in a variable during the run, since the run is
    // given a plain pointer. The end depth is not set here; the test that depends on it sets it
    // itself.
    static TKOwned<TKClass_LogLayerQueryGeothermic> Options(TLayerQueryGeothermicDisplay Display,
                                                            const QString& Intervalls, bool Ignore,
                                                            TLayerQueryGeothermicText Text = lqgtv_specific)
    {
        TKOwned<TKClass_LogLayerQueryGeothermic> options = TK_Kolvex::CreateRoot<TKClass_LogLayerQueryGeothermic>();
        options->SetGeothermicDisplay(Display);
        options->SetIntervalls(Intervalls);
        options->SetIgnoreUnknownLayers(Ignore);
        options->SetGeothermicText(Text);
        return options;
    }

    // ID is the record member to compare, PaketID or FolgeID, which lets one helper serve packet,
    // sequence and geothermal records.
    static void ExpectRecords(const TSVO_QSchichten& Records, const std::vector<TRecordSpec>& Expected,
                              quint16 TSVO_QSSchicht::*ID)
    {
        // A wrong count ends this helper before the loop could index past the list. It does not
        // end the calling test, because ASSERT returns from the current function only.
        ASSERT_EQ(Records.Count(), qsizetype(Expected.size()));
        for (size_t i = 0; i < Expected.size(); ++i) {
            SCOPED_TRACE(i);
            const TSVO_QSSchicht& record = *Records.Item(qsizetype(i))->MSchicht;
            const TRecordSpec& expected = Expected[i];
            EXPECT_EQ(record.*ID, expected.ID);
            // The occurrence number is compared just for records that have an id, so the 0 written
            // next to id 0 in the tables is a filler and not an expectation.
            if (expected.ID != 0) {
                EXPECT_EQ(record.StockNr, expected.StockNr);
            }
            EXPECT_DOUBLE_EQ(record.HG, expected.Top);
            EXPECT_DOUBLE_EQ(record.LG, expected.Bottom);
            // Comparing the member pointers tells which kind of record is under test.
            if (ID == &TSVO_QSSchicht::PaketID) {
                EXPECT_EQ(DetailIDs(record), expected.Details);
            }
        }
    }

    TKOwned<TKClass_KolvexObject> Object;
    TKOwned<TKClass_SVQ_LayerQuery> Query;
};

// ---- Generalisation ----

TEST_F(LayerQueryOperationsTest, GeneralisationMergesRunsOfPacketsByTheirRules)
{
    using TRules = std::function<void(TKClass_SVQ_Paket&)>;
    // Builds a setter for the three limits on what a run may enclose: the largest single
    // thickness, the number of packets and their summed thickness. Each limit counts only with its
    // flag: with Count false, a limit of 0 still lets two packets be enclosed. The inner lambda
    // captures by value because it is called after these parameters are gone.
    const auto enclosed = [](bool Largest, double MaechtEinzel, bool Count, qint16 Anzahl, bool Sum, double Summe) {
        return [=](TKClass_SVQ_Paket& Packet) {
            TKClass_SVQ_PaketGeneral* rule = Packet.PaketGeneral();
            rule->SetUseMaechtEinzel(Largest);
            rule->SetMaechtEinzel(MaechtEinzel);
            rule->SetUseAnzahlEinzel(Count);
            rule->SetAnzahlEinzel(Anzahl);
            rule->SetUseMaechtSumme(Sum);
            rule->SetMaechtSumme(Summe);
        };
    };
    // Builds a setter for the minimum and maximum thickness of a run. WithEnclosed decides whether
    // enclosed layers count: for 2 + 1 + 2 m the run measures 5 m with them and 4 m without, so a
    // maximum of 4 rejects the first and accepts the second.
    const auto thickness = [](double Min, double Max, bool WithEnclosed, TRules More) {
        return [=](TKClass_SVQ_Paket& Packet) {
            TKClass_SVQ_PaketThickness* rule = Packet.PaketThickness();
            rule->SetLegeMaechtFest(true);
            rule->SetMinMaecht(Min);
            rule->SetMaxMaecht(Max);
            rule->SetMaechtIncZw(WithEnclosed);
            // Calling an empty std::function throws, so a case without further rules has to be
            // skipped here.
            if (More)
                More(Packet);
        };
    };
    // One enclosed packet of at most 2 m: 1 m between two runs of packet 1 is bridged, 3 m is not.
    const TRules oneOfTwoMetres = enclosed(true, 2.0, true, 1, false, 0.0);
    // In the case on the number of enclosed packets, packet 1 starts at 0 and bridges packet 2 at
    // 1-2 m. Packet 3 at 3-4 m would be the second enclosed one, so the run ends at 3 m. Packet 3
    // then stands alone, and packet 1 begins again at 4 m as its occurrence 2.
    const struct {
        const char* Name;
        std::vector<TLayerSpec> Layers;
        // Applied to packet 1 only; packets 2 and 3 keep their initial settings. Left empty,
        // packet 1 has no rule either and encloses nothing.
        TRules Rules;
        // With "2" the layers of packet 1 count as unassigned, just like those without a packet.
        // Neighbours of that kind merge, which is why 2-3 m of packet 1 and 3-4 m of class 4
        // become one record 2-4 m.
        QString Members;
        // A run that fails its thickness rule gets id 0 but keeps its details. With a minimum of
        // 3, the 2 m of packet 1 and the unassigned metre below it become one record 0-3 m with
        // details {1}.
        std::vector<TRecordSpec> Expected;
    } rows[] = {
        {"an enclosed metre joins the run",
         {{2, 1}, {1, 2}, {2, 1}},
         oneOfTwoMetres,
         u"0"_s,
         {{1, 1, 0, 5, {1, 2, 1}}}},
        {"three enclosed metres break it",
         {{2, 1}, {3, 2}, {2, 1}},
         oneOfTwoMetres,
         u"0"_s,
         {{1, 1, 0, 2, {1}}, {2, 1, 2, 5, {2}}, {1, 2, 5, 7, {1}}}},
        {"without enclosure rules every occurrence stands alone",
         {{2, 1}, {1, 2}, {2, 1}},
         {},
         u"0"_s,
         {{1, 1, 0, 2, {1}}, {2, 1, 2, 3, {2}}, {1, 2, 3, 5, {1}}}},
        {"the number of enclosed packets ends the run",
         {{1, 1}, {1, 2}, {1, 1}, {1, 3}, {1, 1}},
         enclosed(false, 0.0, true, 1, false, 0.0),
         u"0"_s,
         {{1, 1, 0, 3, {1, 2, 1}}, {3, 1, 3, 4, {3}}, {1, 2, 4, 5, {1}}}},
        {"their summed thickness ends the run",
         {{1, 1}, {1, 2}, {1, 1}, {1, 3}, {1, 1}},
         enclosed(false, 0.0, false, 0, true, 1.5),
         u"0"_s,
         {{1, 1, 0, 3, {1, 2, 1}}, {3, 1, 3, 4, {3}}, {1, 2, 4, 5, {1}}}},
        {"thin enclosed packets all join",
         {{1, 1}, {1, 2}, {1, 1}, {1, 3}, {1, 1}},
         enclosed(true, 1.0, false, 0, false, 0.0),
         u"0"_s,
         {{1, 1, 0, 5, {1, 2, 1, 3, 1}}}},
        {"layers of one packet merge before the runs",
         {{1, 1}, {2, 1}, {1, 0}},
         {},
         u"0"_s,
         {{1, 1, 0, 3, {1, 1}}, {0, 0, 3, 4, {}}}},
        {"a run thinner than the minimum loses its packet",
         {{2, 1}, {1, 0}, {2, 2}},
         thickness(3, 10, true, {}),
         u"0"_s,
         {{0, 0, 0, 3, {1}}, {2, 1, 3, 5, {2}}}},
        {"the maximum counts the enclosed layers",
         {{2, 1}, {1, 2}, {2, 1}},
         thickness(0, 4, true, oneOfTwoMetres),
         u"0"_s,
         {{1, 1, 0, 2, {1}}, {2, 1, 2, 3, {2}}, {1, 2, 3, 5, {1}}}},
        {"or only the packet's own",
         {{2, 1}, {1, 2}, {2, 1}},
         thickness(0, 4, false, oneOfTwoMetres),
         u"0"_s,
         {{1, 1, 0, 5, {1, 2, 1}}}},
        {"a single layer beyond the maximum loses its packet",
         {{5, 1}, {1, 2}},
         thickness(0, 4, false, {}),
         u"0"_s,
         {{0, 0, 0, 5, {1}}, {2, 1, 5, 6, {2}}}},
        {"layers of no packet of the generalisation",
         {{1, 1}, {1, 2}, {1, 1}, {1, 4}},
         {},
         u"2"_s,
         {{0, 0, 0, 1, {}}, {2, 1, 1, 2, {2}}, {0, 0, 2, 4, {}}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // Each case uses the ids 1 to 3 and operation 1 again. Without this, packets and rules of
        // the case before would still be found under the same ids.
        Query->Definitions()->Pakete()->FreeAll();
        Query->Execute()->Generalisations()->FreeAll();
        Layers().GetTableData()->FreeAll();
        for (quint16 id = 1; id <= 3; ++id) {
            TKClass_SVQ_Paket* packet = AddPaket(id, QString::number(id));
            if (id == 1 && row.Rules)
                row.Rules(*packet);
        }
        AddGeneralisation(1, row.Members);
        AddLayers(row.Layers);
        // A new list for each case keeps the count check free of records from earlier runs.
        TSVO_QSchichten records;
        // The arguments false, 0, 0, true run the whole profile; a depth window is passed as true,
        // from, to, false. Because this is an ASSERT, a failed run also stops the remaining cases.
        ASSERT_EQ(Query->SVQ_INT_CalcGeneralSchichten(*Object, 1, Layers(), false, 0, 0, true, records), klqce_OK);
        ExpectRecords(records, row.Expected, &TSVO_QSSchicht::PaketID);
    }
}

TEST_F(LayerQueryOperationsTest, StoreysKeepTheListedOccurrencesOnly)
{
    // Packet 1 may keep occurrence 2 only. Packet 2 gets no list, which leaves its occurrences
    // unrestricted.
    AddPaket(1, u"1"_s)->PaketStockwerk()->StockNrList()->SetSeparatedIDs(u"2"_s, u',', false, false);
    AddPaket(2, u"2"_s);
    AddGeneralisation(1, u"0"_s);
    // The unassigned metres separate the layers of packet 1, so they form two occurrences and do
    // not merge into one run.
    AddLayers({{1, 1}, {1, 0}, {1, 1}, {1, 0}, {1, 2}});
    TSVO_QSchichten records;
    ASSERT_EQ(Query->SVQ_INT_CalcGeneralSchichten(*Object, 1, Layers(), false, 0, 0, true, records), klqce_OK);
    // The first occurrence joins its unassigned neighbour with its details; the second keeps
    // its packet and number; the third packet's first occurrence is its first.
    ExpectRecords(records, {{0, 0, 0, 2, {1}}, {1, 2, 2, 3, {1}}, {0, 0, 3, 4, {}}, {2, 1, 4, 5, {2}}},
                  &TSVO_QSSchicht::PaketID);
    // The count stays on the packet after the run and includes the occurrence that was dropped.
    EXPECT_EQ(Query->FindPaket(1)->ActStockNr, 2);
}

TEST_F(LayerQueryOperationsTest, GeneralisationRunsTheWindowAndRemovesItsTemporaryClassification)
{
    AddPaket(1, u"1"_s);
    // Doubles the summed thickness, so the value shows which thickness went into it.
    AddPaket(2, u"2"_s)->PaketResult()->SetResultExpression(u"$%MAECHT@SUM$ * 2"_s);
    AddGeneralisation(1, u"0"_s);
    // Gives the query one lasting classification. The counts checked below must come back to 1,
    // which shows that the temporary one is removed and this one is left alone.
    AddClassification(*Query, 1, u"0"_s);
    // Gives 0-2 m for packet 1, 2-3 and 3-6 m for packet 2 and 6-10 m for packet 1 again. The last
    // layer lies outside the window 1-5 m and gives no record.
    AddLayers({{2, 1}, {1, 2}, {3, 2}, {4, 1}});
    TSVO_QSchichten records;
    ASSERT_EQ(Query->SVQ_INT_CalcGeneralSchichten(*Object, 1, Layers(), true, 1, 5, false, records), klqce_OK);
    // HG and LG keep the full extent of the layers; the cut to the window is in RangeHG and
    // RangeLG.
    ExpectRecords(records, {{1, 1, 0, 2, {1}}, {2, 1, 2, 6, {2, 2}}}, &TSVO_QSSchicht::PaketID);
    EXPECT_DOUBLE_EQ(records.Item(0)->MSchicht->RangeHG, 1.0);
    EXPECT_DOUBLE_EQ(records.Item(1)->MSchicht->RangeLG, 5.0);
    // The packet value is computed over the whole layers; a packet without formula has none.
    EXPECT_TRUE(records.Item(0)->MSchicht->PaketExprError);
    EXPECT_FALSE(records.Item(1)->MSchicht->PaketExprError);
    // (1 + 3) * 2 = 8 from the whole layers. Cut at 5 m, the packet would measure 3 m and give 6.
    EXPECT_DOUBLE_EQ(records.Item(1)->MSchicht->PaketExprValue, 8.0);
    EXPECT_EQ(Query->Execute()->Classifications()->Count(), 1);

    TSVO_QSchichten none;
    // An id without a generalisation is reported by the return value. It leaves the record list
    // empty and no temporary classification behind.
    EXPECT_EQ(Query->SVQ_INT_CalcGeneralSchichten(*Object, 9, Layers(), false, 0, 0, true, none), klqce_opid);
    EXPECT_EQ(none.Count(), 0);
    EXPECT_EQ(Query->Execute()->Classifications()->Count(), 1);
}

TEST_F(LayerQueryOperationsTest, AnUnknownPacketOrSequenceOnARecordRaisesItsText)
{
    TSVO_QSchichten records;
    // A record made by hand, since a normal run assigns only packets that the query has. The query
    // has no packet 42.
    records.Add(std::make_unique<TSVO_QMSchicht>())->MSchicht->PaketID = 42;
    try {
        SVQ_GeneralPaketRuns(*Query, records);
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), u"IGECLPAKID"_s);
    }
    // The same list serves for the next step, so the failed call has to leave the record in place.
    EXPECT_THROW(SVQ_GeneralStoreys(*Query, records), EKolvexError);
    records.Item(0)->MSchicht->FolgeID = 42;
    try {
        SVQ_AbfolgeStoreys(*Query, records);
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), u"IGECLFLGID"_s);
    }
}

// ---- Sequences ----

TEST_F(LayerQueryOperationsTest, ProfileTypesFindSequencesOfPacketRecords)
{
    using TSetup = std::function<void(TKClass_SVQ_Folge& First, TKClass_SVQ_Folge& Second)>;
    // The first sequence is 3,0,5 and the second 3,7. In the first case packets 3, 7, 8, 5 lie one
    // below the other: the indirect entry passes 7 and 8, and the sequence covers 0-4 m. An
    // unassigned layer between 3 and 5 ends the search, so nothing is found there.
    const struct {
        const char* Name;
        std::vector<TLayerSpec> Layers;
        // Receives both sequences before the run; the cases below change the first one only.
        TSetup Setup;
        // For layers 3, 7, 5 the list "2,1" gives sequence 2 the range 0-2 m and leaves packet 5
        // over. The list "1,2" lets sequence 1 take 0-3 m.
        QString Members;
        // Empty means no known level, which is different from a level at 0 m. With a level of 2.0
        // a sequence ending at 2 m still counts as above the water, with 1.5 it does not.
        std::optional<double> GroundWater;
        std::vector<TRecordSpec> Expected;
    } rows[] = {
        {"the indirect entry passes packets it does not name", {{1, 3}, {1, 7}, {1, 8}, {1, 5}}, {}, u"1,3"_s, {},
         {{1, 1, 0, 4}}},
        {"and stops at a record without packet", {{1, 3}, {1, 0}, {1, 5}}, {}, u"1"_s, {}, {{0, 0, 0, 3}}},
        {"it stands for nothing when the next entry follows", {{1, 3}, {1, 5}}, {}, u"1"_s, {}, {{1, 1, 0, 2}}},
        {"occurrences are numbered", {{1, 3}, {1, 7}, {1, 5}, {1, 3}, {1, 8}, {1, 5}}, {}, u"1,3"_s, {},
         {{1, 1, 0, 3}, {1, 2, 3, 6}}},
        {"the depth rule on the top",
         {{1, 0}, {1, 3}, {1, 5}, {1, 3}, {1, 5}},
         [](TKClass_SVQ_Folge& First, TKClass_SVQ_Folge&) {
             // The top of the sequence has to lie between 0.5 and 2 m. The occurrence at 1 m
             // passes; the one at 3 m fails and becomes an unassigned record.
             TKClass_SVQ_FolgeDepth* depth = First.FolgeDepth();
             depth->SetTiefenCheck(true);
             depth->SetTiefenBereich(qlf_begin);
             depth->SetTiefeMin(0.5);
             depth->SetTiefeMax(2);
         },
         u"1"_s,
         {},
         {{0, 0, 0, 1}, {1, 1, 1, 3}, {0, 0, 3, 5}}},
        {"the ground-water rule above the level holds",
         {{1, 3}, {1, 5}},
         [](TKClass_SVQ_Folge& First, TKClass_SVQ_Folge&) { First.FolgeGroundWater()->SetLayerWasser(qlw_oben); },
         u"1"_s,
         2.0,
         {{1, 1, 0, 2}}},
        {"and fails below it",
         {{1, 3}, {1, 5}},
         [](TKClass_SVQ_Folge& First, TKClass_SVQ_Folge&) { First.FolgeGroundWater()->SetLayerWasser(qlw_oben); },
         u"1"_s,
         1.5,
         {{0, 0, 0, 2}}},
        {"without a level the rule compares with 0",
         {{1, 3}, {1, 5}},
         [](TKClass_SVQ_Folge& First, TKClass_SVQ_Folge&) { First.FolgeGroundWater()->SetLayerWasser(qlw_unten); },
         u"1"_s,
         {},
         {{1, 1, 0, 2}}},
        {"a storey list keeps the second occurrence",
         {{1, 3}, {1, 5}, {1, 3}, {1, 5}},
         [](TKClass_SVQ_Folge& First, TKClass_SVQ_Folge&) {
             // The occurrence that stays keeps its number 2 although the first is dropped: numbers
             // are given before the list is applied.
             First.FolgeStockwerk()->StockNrList()->SetSeparatedIDs(u"2"_s, u',', false, false);
         },
         u"1"_s,
         {},
         {{0, 0, 0, 2}, {1, 2, 2, 4}}},
        {"the listed order decides", {{1, 3}, {1, 7}, {1, 5}}, {}, u"2,1"_s, {}, {{2, 1, 0, 2}, {0, 0, 2, 3}}},
        {"the first sequence wins", {{1, 3}, {1, 7}, {1, 5}}, {}, u"1,2"_s, {}, {{1, 1, 0, 3}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // Packets, sequences, profile types and layers are all built again with the same ids, so
        // leftovers from the case before have to go first.
        Query->Definitions()->Pakete()->FreeAll();
        Query->Definitions()->Folgen()->FreeAll();
        Query->Execute()->ProfileTypes()->FreeAll();
        Layers().GetTableData()->FreeAll();
        // Each packet has the id of its one definition, so the class numbers in the layer lists
        // can be read as packet ids.
        for (const quint16 id : {3, 5, 7, 8})
            AddPaket(id, QString::number(id));
        TKClass_SVQ_Folge* first = AddFolge(1, u"3,0,5"_s);
        TKClass_SVQ_Folge* second = AddFolge(2, u"3,7"_s);
        // Only packets of the profile type's sequences are built: the third names 7 and 8.
        AddFolge(3, u"7,8"_s);
        // Most cases leave Setup empty, and an empty std::function must not be called.
        if (row.Setup)
            row.Setup(*first, *second);
        AddProfileType(1, row.Members);
        // Called for cases without a level too, because the object keeps the level that an earlier
        // case set.
        SetGroundWater(*Object, row.GroundWater, {});
        AddLayers(row.Layers);
        TSVO_QSchichten records;
        ASSERT_EQ(Query->SVQ_INT_CalcAbfolgeSchichten(*Object, 1, Layers(), false, 0, 0, true, records), klqce_OK);
        ExpectRecords(records, row.Expected, &TSVO_QSSchicht::FolgeID);
    }
    // The temporary generalisation and its classification are gone.
    EXPECT_EQ(Query->Execute()->Generalisations()->Count(), 0);
    // This test adds no classification or generalisation itself, so anything counted here would be
    // left over from the runs.
    EXPECT_EQ(Query->Execute()->Classifications()->Count(), 0);
    TSVO_QSchichten none;
    EXPECT_EQ(Query->SVQ_INT_CalcAbfolgeSchichten(*Object, 9, Layers(), false, 0, 0, true, none), klqce_opid);
}

// ---- Calculations ----

TEST_F(LayerQueryOperationsTest, CalculationsAggregateOverTheLayersOrPacketsOfTheirBasis)
{
    // The layer value is ten times the thickness. Over the layers of definition 1 it sums to 20 +
    // 30 + 10 = 60, which is what $%KLQ_CRES@SUM$ has to give.
    Query->FindLayer(1)->LayerResult()->SetResultExpression(u"$%MAECHT$ * 10"_s);
    AddPaket(1, u"1"_s);
    AddPaket(2, u"2"_s);
    AddGeneralisation(1, u"0"_s);
    // Definition 1: 0-2, 3-6 and 6-7 m (ZBEG 1.5, 2.5 and 4); definition 2: 2-3 m.
    AddLayers({{2, 1, u"1.5"_s}, {1, 2}, {3, 1, u"2.5"_s}, {1, 1, u"4"_s}});
    // For definition 1 the deepest top is 6 m and the deepest bottom 7 m, so ZOBEN@MAX +
    // ZUNTEN@MAX is 13. In absolute heights the same profile runs from 100 to 93. A variable
    // without an aggregation takes the first layer's value, here 2.
    const struct {
        TSVQ_CalcBasis Basis;
        quint16 BasisID;
        QString Expression;
        // Empty means the formula could not be computed; the record then has to carry the error
        // flag.
        std::optional<double> Value;
        // The record where the basis first occurs: 1 for definition 1, 2 for definition 2 and
        // packet 2, which start with the second layer, and 0 when no layer fulfils the definition.
        qint32 RecID;
    } rows[] = {
        {qlc_layer, 1, u"$%MAECHT@SUM$"_s, 6.0, 1},
        {qlc_layer, 1, u"$%COUNT$"_s, 3.0, 1},
        {qlc_layer, 1, u"$%MAECHT@MEAN$"_s, 2.0, 1},
        {qlc_layer, 1, u"$%MAECHT@MIN$"_s, 1.0, 1},
        {qlc_layer, 1, u"$%maecht@max$"_s, 3.0, 1},
        {qlc_layer, 1, u"$%MAECHT@FIRST$"_s, 2.0, 1},
        {qlc_layer, 1, u"$%MAECHT$"_s, 2.0, 1},
        {qlc_layer, 1, u"$%ZOBEN@MAX$ + $%ZUNTEN@MAX$"_s, 13.0, 1},
        {qlc_layer, 1, u"$%ZOBENABS@MAX$ - $%ZUNTENABS@MIN$"_s, 100.0 - 93.0, 1},
        {qlc_layer, 1, u"$%KLQ_CRES@SUM$"_s, 60.0, 1},
        {qlc_layer, 1, u"$ZBEG@SUM$"_s, 8.0, 1},
        {qlc_layer, 1, u"$%MAECHT@SUM$ / $%COUNT$"_s, 2.0, 1},
        {qlc_layer, 2, u"$%MAECHT@SUM$"_s, 1.0, 2},
        // A text field, an unknown variable and a definition no layer fulfils leave the macro.
        {qlc_layer, 1, u"$PETRO@SUM$"_s, {}, 1},
        {qlc_layer, 1, u"$%NOSUCH@SUM$"_s, {}, 1},
        {qlc_layer, 5, u"$%MAECHT@SUM$"_s, {}, 0},
        {qlc_layer, 1, QString(), {}, 1},
        // Packet 1 occurs twice: 0-2 and 3-7 m.
        {qlc_paket, 1, u"$%MAECHT@SUM$"_s, 6.0, 1},
        {qlc_paket, 1, u"$%COUNT$"_s, 2.0, 1},
        {qlc_paket, 1, u"$%MAECHT@MAX$"_s, 4.0, 1},
        {qlc_paket, 2, u"$%ZOBEN@MIN$"_s, 2.0, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Expression.toStdString() + " over " + std::to_string(row.BasisID));
        Query->Execute()->Calculations()->FreeAll();
        TKClass_SVQ_Calculation* calculation = AddCalculation(1, row.Basis, row.BasisID, row.Expression);
        // Names the generalisation that forms the packets for the qlc_paket cases.
        calculation->SetGeneralID(1);
        TSVO_QSchichten records;
        ASSERT_EQ(Query->SVQ_INT_CalcCalculationSchichten(*Object, 1, Layers(), records), klqce_OK);
        ASSERT_EQ(records.Count(), 1);
        const TSVO_QSSchicht& summary = *records.Item(0)->MSchicht;
        EXPECT_EQ(summary.RECID, row.RecID);
        // The summary stands for several layers and therefore points to no single layer record.
        EXPECT_EQ(summary.PLayerRecord, nullptr);
        // The details cover the whole profile and not just the basis: four layers, or three packet
        // records, because 3-6 and 6-7 m merge into one.
        EXPECT_EQ(summary.GenDetails.size(), row.Basis == qlc_layer ? 4u : 3u);
        EXPECT_EQ(summary.PaketExprError, !row.Value.has_value());
        if (row.Value) {
            EXPECT_NEAR(summary.PaketExprValue, *row.Value, 1e-9);
        }
    }
    EXPECT_EQ(Query->Execute()->Classifications()->Count(), 0);

    AddCalculation(2, qlc_MultiClassification, 0, QString());
    TSVO_QSchichten records;
    // A basis of qlc_MultiClassification gives the same result code as an id that does not exist,
    // and neither adds a record.
    EXPECT_EQ(Query->SVQ_INT_CalcCalculationSchichten(*Object, 2, Layers(), records), klqce_opid);
    EXPECT_EQ(Query->SVQ_INT_CalcCalculationSchichten(*Object, 9, Layers(), records), klqce_opid);
    EXPECT_EQ(records.Count(), 0);
}

TEST_F(LayerQueryOperationsTest, AggregationsOfDetailValues)
{
    // Order and sign matter here: the mean is (3 - 1 + 5 + 1) / 4 = 2, the minimum is negative,
    // and the first value 3 differs from each of the other results. The first value is expected
    // for an empty name and for COUNT, and names match in any letter case.
    const QList<double> values = {3.0, -1.0, 5.0, 1.0};
    const struct {
        const char* Aggregation;
        double Value;
    } rows[] = {{"MEAN", 2.0}, {"mean", 2.0}, {"MIN", -1.0}, {"Max", 5.0}, {"SUM", 8.0}, {"", 3.0}, {"COUNT", 3.0}};
    for (const auto& row : rows) {
        EXPECT_DOUBLE_EQ(TSVO_QSSchicht::CalcGenDetailValue(values, QString::fromLatin1(row.Aggregation)), row.Value)
            << row.Aggregation;
    }
    // A maximum that started from 0 would give 0 here instead of -4.
    EXPECT_DOUBLE_EQ(TSVO_QSSchicht::CalcGenDetailValue({-4.0}, u"MAX"_s), -4.0);
    // An empty list gives 0 and must not read a first element.
    EXPECT_DOUBLE_EQ(TSVO_QSSchicht::CalcGenDetailValue({}, u"SUM"_s), 0.0);
}

// ---- Geothermal values ----

TEST_F(LayerQueryOperationsTest, GeothermalPartsLieAboveAndBelowTheGroundWater)
{
    // $W$ is filled from the result parameters of the definition a layer fulfils. With W=2 the
    // formulas give 3 above the water, 5 below it and 2 when the level is unknown, so each value
    // shows which formula was used.
    AddGeothermic(u"$W$ * 1.5"_s, u"$W$ * 2.5"_s, u"$W$"_s);
    Query->FindLayer(1)->LayerResult()->SetResultParams(u"W=2"_s);
    // The second layer fulfils no definition, so there is no W for it and its part has to be
    // reported without a value.
    AddLayers({{30, 1}, {5, 0}});
    const struct {
        const char* Name;
        std::optional<double> GroundWater;
        TLayerQueryGeothermicText Text;
        // A level inside a layer splits it: at 10 m the layer 0-30 m becomes 0-10 and 10-30 m. A
        // level at the top splits nothing and puts the whole layer below the water. The ids are 0
        // because these parts belong to no sequence.
        std::vector<TRecordSpec> Parts;
        std::vector<std::optional<double>> Values;
        // The value for display. With lqgtv_sum it is the specific value times the thickness: 3 *
        // 10 = 30 and 5 * 20 = 100. The specific value itself stays the same.
        std::vector<double> Texts;
    } rows[] = {
        {"a level at 10 m", 10.0, lqgtv_specific, {{0, 0, 0, 10}, {0, 0, 10, 30}, {0, 0, 30, 35}}, {3.0, 5.0, {}},
         {3.0, 5.0, 0.0}},
        {"the sums", 10.0, lqgtv_sum, {{0, 0, 0, 10}, {0, 0, 10, 30}, {0, 0, 30, 35}}, {3.0, 5.0, {}},
         {30.0, 100.0, 0.0}},
        {"no level", {}, lqgtv_specific, {{0, 0, 0, 30}, {0, 0, 30, 35}}, {2.0, {}}, {2.0, 0.0}},
        {"a level at the top", 0.0, lqgtv_specific, {{0, 0, 0, 30}, {0, 0, 30, 35}}, {5.0, {}}, {5.0, 0.0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        SetGroundWater(*Object, row.GroundWater, {});
        const TKOwned<TKClass_LogLayerQueryGeothermic> options = Options(lqgtd_Layers, QString(), false, row.Text);
        TSVO_QSchichten records;
        ASSERT_EQ(Query->SVQ_INT_CalcGeothermicSchichten(*Object, 1, nullptr, options.get(), Layers(), nullptr, false, 0,
                                                         0, true, records),
                  klqce_OK);
        ExpectRecords(records, row.Parts, &TSVO_QSSchicht::FolgeID);
        // Bounded by both sizes, because a failed count in ExpectRecords does not stop this test.
        for (size_t i = 0; i < row.Values.size() && i < size_t(records.Count()); ++i) {
            const TSVO_QSSchicht& part = *records.Item(qsizetype(i))->MSchicht;
            EXPECT_EQ(part.GeothermicValueError, !row.Values[i].has_value()) << i;
            EXPECT_DOUBLE_EQ(part.GeothermicValue, row.Values[i].value_or(0.0)) << i;
            EXPECT_DOUBLE_EQ(part.GeothermicValueText, row.Texts[i]) << i;
            // Both halves of the split layer point to the same layer record, so with three parts
            // the indexes 0 and 1 belong to Layer(0).
            EXPECT_EQ(part.PLayerRecord, Layer(i == 0 || (records.Count() == 3 && i == 1) ? 0 : 1)) << i;
        }
    }
}

TEST_F(LayerQueryOperationsTest, GeothermalIntervalsTakeTheValuesOfThePartsCoveringThem)
{
    // No ground-water level is set in this test, so the third formula applies. The zeros in the
    // other two would show at once if they were used.
    AddGeothermic(u"0"_s, u"0"_s, u"$W$"_s);
    Query->FindLayer(1)->LayerResult()->SetResultParams(u"W=10"_s);
    Query->FindLayer(2)->LayerResult()->SetResultParams(u"W=20"_s);
    Query->FindLayer(3)->LayerResult()->SetResultParams(u"W=0"_s);
    struct TInterval {
        double Top;
        double Bottom;
        // Empty means the interval has no valid value; its numbers are then not compared.
        std::optional<double> Value;
        double Text = 0.0;
    };
    // In the first case the interval 0-40 m holds 20 m valued 10 and 20 m valued 20, so its value
    // is (200 + 400) / 40 = 15. As a sum it is 15 * 40 = 600.
    const struct {
        const char* Name;
        std::vector<TLayerSpec> Layers;
        // Lists the lower bounds of the intervals. The last one is cut to the end of the profile:
        // the bound 50 gives 40-45 m.
        QString Intervalls;
        // A part without value then counts as 0 but keeps its thickness: (20 * 10 + 10 * 20) / 40
        // = 10. A stretch outside the window drops out of the divisor instead: from 10 m on it is
        // (10 * 10 + 20 * 20) / 30.
        bool Ignore;
        TLayerQueryGeothermicText Text;
        // Empty runs the whole profile. A window from 10 m leaves the first 10 m of the interval
        // 0-40 uncovered.
        std::optional<std::pair<double, double>> Window;
        std::vector<TInterval> Expected;
    } rows[] = {
        {"full coverage", {{20, 1}, {25, 2}}, u"40,50"_s, false, lqgtv_specific, {},
         {{0, 40, 15.0, 15.0}, {40, 45, 20.0, 20.0}}},
        {"the sums", {{20, 1}, {25, 2}}, u"40,50"_s, false, lqgtv_sum, {}, {{0, 40, 15.0, 600.0}, {40, 45, 20.0, 100.0}}},
        {"a part without value", {{20, 1}, {10, 0}, {15, 2}}, u"40,50"_s, false, lqgtv_specific, {},
         {{0, 40, {}}, {40, 45, 20.0, 20.0}}},
        {"a part without value ignored", {{20, 1}, {10, 0}, {15, 2}}, u"40,50"_s, true, lqgtv_specific, {},
         {{0, 40, 10.0, 10.0}, {40, 45, 20.0, 20.0}}},
        {"a part valued 0 counts as without value", {{20, 1}, {10, 3}, {15, 2}}, u"40,50"_s, false, lqgtv_specific, {},
         {{0, 40, {}}, {40, 45, 20.0, 20.0}}},
        {"a partial coverage", {{20, 1}, {25, 2}}, u"40,50"_s, false, lqgtv_specific, std::pair{10.0, 45.0},
         {{0, 40, {}}, {40, 45, 20.0, 20.0}}},
        {"a partial coverage ignored", {{20, 1}, {25, 2}}, u"40,50"_s, true, lqgtv_specific, std::pair{10.0, 45.0},
         {{0, 40, 500.0 / 30.0, 500.0 / 30.0}, {40, 45, 20.0, 20.0}}},
        // The summed overlaps 0.1 + 0.1 + 0.7 differ from 0.9 in the last bit.
        {"a coverage summed with rounding", {{0.1, 1}, {0.1, 2}, {0.7, 1}}, u"0.9"_s, false, lqgtv_specific, {},
         {{0, 0.9, (1.0 + 2.0 + 7.0) / 0.9, (1.0 + 2.0 + 7.0) / 0.9}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        Layers().GetTableData()->FreeAll();
        AddLayers(row.Layers);
        const TKOwned<TKClass_LogLayerQueryGeothermic> options =
            Options(lqgtd_Intervalls, row.Intervalls, row.Ignore, row.Text);
        TSVO_QSchichten records;
        const auto [from, to] = row.Window.value_or(std::pair{0.0, 0.0});
        // The window flag and the flag for the whole profile are opposites, so both are taken from
        // whether the case has a window.
        ASSERT_EQ(Query->SVQ_INT_CalcGeothermicSchichten(*Object, 1, nullptr, options.get(), Layers(), nullptr,
                                                         row.Window.has_value(), from, to, !row.Window, records),
                  klqce_OK);
        ASSERT_EQ(records.Count(), qsizetype(row.Expected.size()));
        for (size_t i = 0; i < row.Expected.size(); ++i) {
            SCOPED_TRACE(i);
            const TSVO_QSSchicht& record = *records.Item(qsizetype(i))->MSchicht;
            const TInterval& expected = row.Expected[i];
            EXPECT_DOUBLE_EQ(record.HG, expected.Top);
            EXPECT_DOUBLE_EQ(record.LG, expected.Bottom);
            EXPECT_EQ(record.GeothermicValueError, !expected.Value.has_value());
            if (expected.Value) {
                EXPECT_NEAR(record.GeothermicValue, *expected.Value, 1e-9);
                EXPECT_NEAR(record.GeothermicValueText, expected.Text, 1e-9);
            }
        }
    }
    // Adds the overlaps as they follow from the stored bottoms 0.1, 0.2 and 0.9. It proves that
    // the rounding case really has a difference: an exact comparison of covered length and
    // interval length would call that interval incomplete.
    const double summed = 0.1 + (0.2 - 0.1) + (0.9 - 0.2);
    EXPECT_NE(summed, 0.9);
}

TEST_F(LayerQueryOperationsTest, GeothermalDisplaysWithoutIntervalsAreParameterErrors)
{
    AddGeothermic(u"1"_s, u"2"_s, u"3"_s);
    AddLayers({{20, 1}, {25, 2}});
    // The list "x, -5" holds no usable bound, so the interval display has nothing to work with. A
    // single log needs an end depth above 0 and then gives one record. The layer display needs
    // neither and gives one record per layer.
    const struct {
        TLayerQueryGeothermicDisplay Display;
        QString Intervalls;
        double EndDepth;
        TSVQ_ClassError Result;
        qsizetype Records;
    } rows[] = {
        {lqgtd_Intervalls, u"x, -5"_s, 130, klqce_params, 0},
        {lqgtd_SingleLog, QString(), 0, klqce_params, 0},
        {lqgtd_SingleLog, QString(), 30, klqce_OK, 1},
        {lqgtd_Layers, QString(), 0, klqce_OK, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.Display));
        const TKOwned<TKClass_LogLayerQueryGeothermic> options = Options(row.Display, row.Intervalls, false);
        options->SetEndDepth(row.EndDepth);
        TSVO_QSchichten records;
        EXPECT_EQ(Query->SVQ_INT_CalcGeothermicSchichten(*Object, 1, nullptr, options.get(), Layers(), nullptr, false, 0,
                                                         0, true, records),
                  row.Result);
        EXPECT_EQ(records.Count(), row.Records);
    }
    TSVO_QSchichten records;
    // The operation id is refused with klqce_opid even though no options are passed.
    EXPECT_EQ(Query->SVQ_INT_CalcGeothermicSchichten(*Object, 2, nullptr, nullptr, Layers(), nullptr, false, 0, 0, true,
                                                     records),
              klqce_opid);
    // The operation exists, but the classification it builds on does not. This is reported with
    // the same code.
    Query->FindGeothermic(1)->SetBasisID(7);
    EXPECT_EQ(Query->SVQ_INT_CalcGeothermicSchichten(*Object, 1, nullptr, nullptr, Layers(), nullptr, false, 0, 0, true,
                                                     records),
              klqce_opid);
}

TEST_F(LayerQueryOperationsTest, AGeothermalCalculationValuesTheProfileDownTo100Metres)
{
    // Has to come before AddGeothermic, which would otherwise create classification 1 with the
    // member "0".
    AddClassification(*Query, 1, u"1,2"_s);
    AddGeothermic(u"0"_s, u"0"_s, u"$W$"_s);
    Query->FindLayer(1)->LayerResult()->SetResultParams(u"W=10"_s);
    Query->FindLayer(2)->LayerResult()->SetResultParams(u"W=40"_s);
    // A layer without definition counts with value 0: the unknown layers are ignored.
    AddLayers({{2, 1}, {1, 2}, {3, 1}, {1, 0}});
    // The expression stays empty because the value comes from the geothermal operation.
    AddCalculation(1, qlc_geothermic, 1, QString());
    TSVO_QSchichten records;
    ASSERT_EQ(Query->SVQ_INT_CalcCalculationSchichten(*Object, 1, Layers(), records), klqce_OK);
    ASSERT_EQ(records.Count(), 1);
    const TSVO_QSSchicht& record = *records.Item(0)->MSchicht;
    // The profile ends at 7 m, above the 100 m limit, so the record ends there too.
    EXPECT_DOUBLE_EQ(record.LG, 7.0);
    EXPECT_FALSE(record.PaketExprError);
    // 2 m at 10, 1 m at 40 and 3 m at 10 give 90, divided by the full 7 m. The metre without a
    // definition adds nothing to the sum but stays in the divisor.
    EXPECT_NEAR(record.PaketExprValue, (20.0 + 40.0 + 30.0) / 7.0, 1e-9);
}

// ---- Signs ----

TEST_F(LayerQueryOperationsTest, ResultSignsHaveFourStylesOfTheirCountsQualities)
{
    // Shows which quality each of the four places gets for a given number of styles. Five styles
    // give the same as four, because a sign has room for no more.
    const struct {
        int Styles;
        std::vector<quint8> Qualities;
    } rows[] = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 1}}, {2, {3, 3, 1, 1}}, {3, {3, 4, 4, 1}}, {4, {4, 4, 4, 4}},
                {5, {4, 4, 4, 4}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Styles);
        TDIN_Sign sign;
        InitDINSign(sign);
        // Passed by reference through the calls: it says which place the next style takes, and it
        // stops at 4.
        int count = 0;
        for (int i = 0; i < row.Styles; ++i)
            TSVO_QSSchicht::AddOneStyle(10 + i, 0x0000FF, 0x00FF00, sign, count);
        EXPECT_EQ(count, std::min(row.Styles, 4));
        // Runs after the styles are in place. It sets the qualities and always reports four
        // places, even for a sign without a style.
        TSVO_QSSchicht::MakeResultSign(sign);
        ASSERT_EQ(sign.SignCount, 4);
        for (int i = 0; i < 4; ++i) {
            const TDIN_SignItem& item = sign.SignArray[i];
            EXPECT_EQ(item.SQu, row.Qualities[size_t(i)]) << i;
            if (i < row.Styles) {
                EXPECT_EQ(item.SIdx, 10 + i);
                EXPECT_EQ(item.SignC, 0x0000FFu);
                EXPECT_EQ(item.BackC, 0x00FF00u);
            } else {
                EXPECT_TRUE(item.IsEmpty()) << i;
                EXPECT_EQ(item.SignC, 0u);
            }
        }
        // The place behind the four must still hold its initial value, so a fifth style is dropped
        // and not written there.
        EXPECT_EQ(sign.SignArray[4], TDIN_SignItem({0, 0, 0, 0xFFFFFF, 0, 0}));
    }
}

class LayerQueryPicturesTest : public LayerQueryOperationsTest {
protected:
    void SetUp() override
    {
        LayerQueryOperationsTest::SetUp();
        // Each sign in the tests has its own number and colours, so a picture shows which
        // definition, packet or sequence it came from.
        Query->FindLayer(1)->LayerSign()->SetVectorSign(u"SEP3"_s, 11, 0x0000FF, 0x00FF00, 0);
        Query->FindLayer(1)->LayerResult()->SetResultExpression(u"$%MAECHT$ * 10"_s);
        // Definition 9 holds on the layers of definitions 1 and 2.
        AddDefinition(*Query, 9, u"$NOTE$ = '1' OR $NOTE$ = '2'"_s)
            ->LayerSign()
            ->SetVectorSign(u"SEP3"_s, 19, 0x000000, 0xFFFF00, 0);
        // The first layer fulfils both members, the second only definition 9 and the third none.
        // This covers the ambiguous, the plain and the empty result with one profile.
        AddClassification(*Query, 1, u"1,9"_s);
        AddLayers({{2, 1}, {1, 2}, {3, 0}});
        // A sub-layer of the first layer from 0.5 to 1 m, of definition 2.
        AddLayer(Layers(), 1, 1, u"0.5"_s, u"1"_s, u"S"_s, {}, u"2"_s);
    }
    // The run stores its results in the layer records behind their regular fields, so this count
    // is the index of the first result value.
    qint32 FieldCount() { return qint32(Layers().GetTableStructure()->FieldDefs()->Count()); }
    static void ExpectItem(const TDIN_SignItem& Item, qint16 Sign, quint8 Quality, quint32 SignColor,
                           quint32 BackColor)
    {
        EXPECT_EQ(Item.SIdx, Sign);
        EXPECT_EQ(Item.SQu, Quality);
        EXPECT_EQ(Item.SignC, SignColor);
        EXPECT_EQ(Item.BackC, BackColor);
    }
};

TEST_F(LayerQueryPicturesTest, ClassificationPicturesShowTheFulfilledDefinitionsOfTheWindow)
{
    const TKOwned<TKClass_UGL_Description> description = TK_Kolvex::CreateRoot<TKClass_UGL_Description>();
    // Links the first layer to a description, which then receives the same ids, names and value as
    // the layer record.
    Layer(0)->KolvexTag = description.get();
    TSVO_LayerPics pictures;
    // The window 1-5 m cuts the first layer to 1-2 m and the third to 3-5 m, as the bounds below
    // show.
    ASSERT_EQ(Query->SVQ_CalcClassificationSign(*Object, klqo_class, Layers(), 1, 5, false, 1, nullptr, nullptr,
                                                pictures),
              klqce_OK);
    ASSERT_EQ(pictures.Count(), 3);
    const double bounds[][2] = {{1, 2}, {2, 3}, {3, 5}};
    for (qsizetype i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(pictures.Item(i).HG, bounds[i][0]);
        EXPECT_DOUBLE_EQ(pictures.Item(i).LG, bounds[i][1]);
        // Classification pictures carry no parameter record, unlike those of packets, sequences
        // and geothermal operations.
        EXPECT_EQ(pictures.Item(i).KLQParams, nullptr);
        EXPECT_EQ(pictures.Item(i).LayerRecord, nullptr);
        EXPECT_EQ(pictures.Item(i).FillSign.SignCount, 4);
        TDIN_Kons cleared;
        InitDINKons(cleared);
        EXPECT_EQ(pictures.Item(i).Konsistenz, cleared);
    }
    // Two fulfilled definitions give two styles, in the order of the classification, and both get
    // quality 3. A single style has quality 1.
    const TDIN_Sign& both = pictures.Item(0).FillSign;
    ExpectItem(both.SignArray[0], 11, 3, 0x0000FF, 0x00FF00);
    ExpectItem(both.SignArray[1], 19, 3, 0x000000, 0xFFFF00);
    ExpectItem(both.SignArray[2], 0, 1, 0, 0xFFFFFF);
    ExpectItem(pictures.Item(1).FillSign.SignArray[0], 19, 1, 0x000000, 0xFFFF00);
    EXPECT_TRUE(IsDINSignEmpty(pictures.Item(2).FillSign));

    // The three values after the fields of the layer records, and the layer description's.
    const qint32 n = FieldCount();
    const auto results = [n](const TKClass_Record* Record) {
        return QStringList{Record->GetValue(n), Record->GetValue(n + 1), Record->GetValue(n + 2)};
    };
    // The value is 2 m * 10 = 20 from the whole layer, though the picture shows just one metre of
    // it. Definition 9 has no formula, which gives "0.0000"; a layer without a definition gets
    // empty texts.
    EXPECT_EQ(results(Layer(0)), (QStringList{u"1; 9"_s, u"Definition 1; Definition 9"_s, u"20.0000"_s}));
    EXPECT_EQ(results(Layer(1)), (QStringList{u"9"_s, u"Definition 9"_s, u"0.0000"_s}));
    EXPECT_EQ(results(Layer(2)), (QStringList{QString(), QString(), QString()}));
    // The sub-layer gets its values without a picture.
    EXPECT_EQ(results(Layer(3)), (QStringList{u"9"_s, u"Definition 9"_s, u"0.0000"_s}));
    EXPECT_EQ(description->ClassIds, u"1; 9"_s);
    EXPECT_EQ(description->ClassNames, u"Definition 1; Definition 9"_s);
    EXPECT_EQ(description->ClassValue, u"20.0000"_s);
    EXPECT_EQ(description->AGSLegendNumber(), u"20"_s);
}

TEST_F(LayerQueryPicturesTest, FailedRunsAddNoPicture)
{
    TSVO_LayerPics pictures;
    // A picture from before the runs. It shows that a failed run neither adds to the list nor
    // clears it.
    pictures.Add(TSVO_LayerPic(0, 1));
    Layer(0)->SetValueByFieldName(u"ZBEG"_s, u"1"_s);
    // Dividing by zero makes the condition fail with a calculation error. ZBEG is filled first so
    // that the formula has a number to work on.
    AddDefinition(*Query, 10, u"$ZBEG$ / 0 > 1"_s);
    AddClassification(*Query, 2, u"1,10"_s);
    EXPECT_EQ(Query->SVQ_CalcClassificationSign(*Object, klqo_class, Layers(), 0, 0, true, 2, nullptr, nullptr,
                                                pictures),
              klqce_calc);
    // This fixture has no calculation 1 and no generalisation 1, so both runs are refused by id.
    EXPECT_EQ(Query->SVQ_CalcClassificationSign(*Object, klqo_calculation, Layers(), 0, 0, true, 1, nullptr, nullptr,
                                                pictures),
              klqce_opid);
    EXPECT_EQ(Query->SVQ_CalcClassificationSign(*Object, klqo_general, Layers(), 0, 0, true, 1, nullptr, nullptr,
                                                pictures),
              klqce_opid);
    EXPECT_EQ(pictures.Count(), 1);
}

TEST_F(LayerQueryPicturesTest, PacketAndSequencePicturesCarryTheirParameterRecords)
{
    AddPaket(1, u"1"_s)->PaketSign()->SetVectorSign(u"SEP3"_s, 21, 0x112233, 0x445566, 0);
    TKClass_SVQ_Paket* second = AddPaket(2, u"2"_s);
    second->PaketSign()->SetVectorSign(u"SEP3"_s, 22, 0, 0xFFFFFF, 0);
    second->PaketResult()->SetResultExpression(u"$%MAECHT@SUM$ * 1.5"_s);
    AddGeneralisation(1, u"0"_s);
    AddFolge(1, u"1,2"_s)->FolgeSign()->SetVectorSign(u"SEP3"_s, 31, 0x0000FF, 0xFFFFFF, 0);
    AddProfileType(1, u"1"_s);

    TSVO_LayerPics pictures;
    ASSERT_EQ(Query->SVQ_CalcClassificationSign(*Object, klqo_general, Layers(), 0, 0, true, 1, nullptr, nullptr,
                                                pictures),
              klqce_OK);
    ASSERT_EQ(pictures.Count(), 3);
    // The fields are id, name, value, top, bottom, height of top, height of bottom and thickness.
    // Packet 2 lies at 2-3 m, so its heights are 98 and 97 and its value is 1 * 1.5. Packet 1 has
    // no formula and shows 0.0000, while the unassigned record leaves the first three fields
    // empty.
    const QStringList expected[] = {
        {u"1"_s, u"Packet 1"_s, u"0.0000"_s, u"0.00"_s, u"2.00"_s, u"100.00"_s, u"98.00"_s, u"2.00"_s},
        {u"2"_s, u"Packet 2"_s, u"1.5000"_s, u"2.00"_s, u"3.00"_s, u"98.00"_s, u"97.00"_s, u"1.00"_s},
        {QString(), QString(), QString(), u"3.00"_s, u"6.00"_s, u"97.00"_s, u"94.00"_s, u"3.00"_s},
    };
    for (qsizetype i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TSVO_LayerPic& picture = pictures.Item(i);
        ASSERT_NE(picture.KLQParams, nullptr);
        // LayerRecord points to the record that the picture itself holds in KLQParams, so it is
        // valid only as long as that picture keeps it.
        EXPECT_EQ(picture.LayerRecord, picture.KLQParams.get());
        EXPECT_EQ(Values(*picture.KLQParams, 8), expected[i]);
    }
    ExpectItem(pictures.Item(0).FillSign.SignArray[0], 21, 1, 0x112233, 0x445566);
    ExpectItem(pictures.Item(1).FillSign.SignArray[0], 22, 1, 0, 0xFFFFFF);
    EXPECT_TRUE(IsDINSignEmpty(pictures.Item(2).FillSign));

    // Emptied so that the counts and indexes below refer to the sequence run alone.
    pictures.Clear();
    ASSERT_EQ(Query->SVQ_CalcClassificationSign(*Object, klqo_abfolge, Layers(), 0, 0, true, 1, nullptr, nullptr,
                                                pictures),
              klqce_OK);
    ASSERT_EQ(pictures.Count(), 2);
    // Packets 1 and 2 form one sequence at 0-3 m. A sequence has no value, so the third field is
    // empty where a packet without formula shows 0.0000.
    EXPECT_EQ(Values(*pictures.Item(0).KLQParams, 8),
              (QStringList{u"1"_s, u"Sequence 1"_s, QString(), u"0.00"_s, u"3.00"_s, u"100.00"_s, u"97.00"_s,
                           u"3.00"_s}));
    ExpectItem(pictures.Item(0).FillSign.SignArray[0], 31, 1, 0x0000FF, 0xFFFFFF);
    EXPECT_EQ(pictures.Item(1).KLQParams->GetValue(0), QString());
}

TEST_F(LayerQueryPicturesTest, GeothermalPicturesTakeTheLegendStyleOfTheirValue)
{
    TKClass_SVQ_Geothermic* geothermic = AddGeothermic(u"0"_s, u"0"_s, u"$W$"_s);
    // The fixture made classification 1 with "1,9", and AddGeothermic left it so. It is widened
    // here so that definition 2, which supplies W=40, takes part.
    Query->FindClassification(1)->IDs()->SetSeparatedIDs(u"0"_s, u',', false, false);
    Query->FindLayer(1)->LayerResult()->SetResultParams(u"W=10"_s);
    Query->FindLayer(2)->LayerResult()->SetResultParams(u"W=40"_s);
    for (const auto& [from, to, sign] : {std::tuple{0.0, 20.0, 41}, std::tuple{20.0, 50.0, 42}}) {
        TKClass_RangeLegendItem* item = geothermic->Legend()->AddLegendItem();
        item->SetMinValue(from);
        item->SetMaxValue(to);
        item->Sign()->SetVectorSign(u"SEP3"_s, quint16(sign), 0, 0x00FFFF, 0);
    }
    // Layers 0-2 m (10), 2-3 m (40), 3-6 m (none); intervals 0-2.5 and 2.5-6 m.
    const TKOwned<TKClass_LogLayerQueryGeothermic> options = Options(lqgtd_Intervalls, u"2.5,10"_s, false, lqgtv_sum);
    TSVO_LayerPics pictures;
    ASSERT_EQ(Query->SVQ_CalcClassificationSign(*Object, klqo_geothermic, Layers(), 0, 0, true, 1, nullptr,
                                                options.get(), pictures),
              klqce_OK);
    ASSERT_EQ(pictures.Count(), 2);
    // The sum is 2 * 10 + 0.5 * 40 = 40. The legend style comes from the specific value 40 / 2.5 =
    // 16, which lies in the range 0-20 and gives sign 41. The displayed 40 would have chosen sign
    // 42.
    EXPECT_EQ(Values(*pictures.Item(0).KLQParams, 8),
              (QStringList{QString(), QString(), u"40.0000"_s, u"0.00"_s, u"2.50"_s, u"100.00"_s, u"97.50"_s,
                           u"2.50"_s}));
    ExpectItem(pictures.Item(0).FillSign.SignArray[0], 41, 1, 0, 0x00FFFF);
    // The lower interval is not covered with values: no value, no legend style.
    EXPECT_EQ(pictures.Item(1).KLQParams->GetValue(2), u"0.0000"_s);
    EXPECT_TRUE(IsDINSignEmpty(pictures.Item(1).FillSign));
}

// ---- Result rows ----

class LayerQueryRowsTest : public LayerQueryPicturesTest {
protected:
    // Extends the picture fixture, so the profile has three main layers and two sub-layers, five
    // records in all.
    void SetUp() override
    {
        LayerQueryPicturesTest::SetUp();
        Rows = TKClass_Table::CreateFromSystemStructure(u"KLQLAYER"_s);
        // A sub-layer without depths of its own, of no definition.
        AddLayer(Layers(), 2, 1, {}, {}, u"S"_s, {}, u"5"_s);
    }
    QStringList Row(qsizetype Index) { return Values(*Rows->GetRecord(Index), 10); }

    TKOwned<TKClass_Table> Rows;
};

TEST_F(LayerQueryRowsTest, ClassificationRowsPerLayerAndSubLayer)
{
    // Checked first because Row reads ten fields from each record.
    ASSERT_EQ(Rows->GetTableStructure()->FieldDefs()->Count(), 10);
    bool notUnique = false;
    ASSERT_TRUE(Query->SVQ_CalcOperationLayer(*Object, klqo_class, Layers(), 1, u"AB1234"_s, 5, *Rows, {}, notUnique));
    // The first layer fulfils the definitions 1 and 9, which makes the result ambiguous. The last
    // field of its row is "1" for the same reason.
    EXPECT_TRUE(notUnique);
    ASSERT_EQ(Rows->GetRecordCount(), 5);
    // Where several definitions hold, the row names the first of them. Rows follow the profile,
    // each sub-layer behind its main layer, so the layer ids in the third field run 1, 4, 2, 5, 3.
    EXPECT_EQ(Row(0), (QStringList{u"AB1234"_s, u"7"_s, u"1"_s, u"5"_s, u"0.0000"_s, u"2.0000"_s, u"2.0000"_s, u"1"_s,
                                   u"20.0000"_s, u"1"_s}));
    EXPECT_EQ(Row(1), (QStringList{u"AB1234"_s, u"7"_s, u"4"_s, u"5"_s, u"0.5000"_s, u"1.0000"_s, u"0.5000"_s, u"9"_s,
                                   QString(), u"0"_s}));
    EXPECT_EQ(Row(2), (QStringList{u"AB1234"_s, u"7"_s, u"2"_s, u"5"_s, u"2.0000"_s, u"3.0000"_s, u"1.0000"_s, u"9"_s,
                                   QString(), u"0"_s}));
    // The sub-layer takes the main layer's depths and has no thickness of its own.
    EXPECT_EQ(Row(3), (QStringList{u"AB1234"_s, u"7"_s, u"5"_s, u"5"_s, u"2.0000"_s, u"3.0000"_s, QString(), u"0"_s,
                                   QString(), u"0"_s}));
    EXPECT_EQ(Row(4), (QStringList{u"AB1234"_s, u"7"_s, u"3"_s, u"5"_s, u"3.0000"_s, u"6.0000"_s, u"3.0000"_s, u"0"_s,
                                   QString(), u"0"_s}));

    Rows->GetTableData()->FreeAll();
    ASSERT_TRUE(Query->SVQ_CalcOperationLayer(*Object, klqo_class, Layers(), 1, u"AB1234"_s, 5, *Rows,
                                              qlcop_Memas | qlcop_WithoutSubLayers, notUnique));
    ASSERT_EQ(Rows->GetRecordCount(), 3);
    // With qlcop_Memas the text "AB1234" is left out and the other nine values move one field
    // forward, which leaves the last field empty.
    EXPECT_EQ(Row(0), (QStringList{u"7"_s, u"1"_s, u"5"_s, u"0.0000"_s, u"2.0000"_s, u"2.0000"_s, u"1"_s, u"20.0000"_s,
                                   u"1"_s, QString()}));
    EXPECT_EQ(Row(2), (QStringList{u"7"_s, u"3"_s, u"5"_s, u"3.0000"_s, u"6.0000"_s, u"3.0000"_s, u"0"_s, QString(),
                                   u"0"_s, QString()}));

    // With one definition left in the classification no layer can fulfil two, so the flag has to
    // come back false.
    Query->FindClassification(1)->IDs()->SetSeparatedIDs(u"1"_s, u',', false, false);
    Rows->GetTableData()->FreeAll();
    ASSERT_TRUE(Query->SVQ_CalcOperationLayer(*Object, klqo_class, Layers(), 1, u"AB1234"_s, 5, *Rows, {}, notUnique));
    EXPECT_FALSE(notUnique);
}

TEST_F(LayerQueryRowsTest, PacketSequenceAndCalculationRows)
{
    AddPaket(1, u"1"_s);
    AddPaket(2, u"2"_s)->PaketResult()->SetResultExpression(u"$%MAECHT@SUM$ * 1.5"_s);
    AddGeneralisation(1, u"0"_s);
    AddFolge(1, u"1,2"_s);
    AddProfileType(1, u"1"_s);
    AddCalculation(1, qlc_layer, 1, u"$%MAECHT@SUM$"_s);
    // The third field is the id of the first layer in the record, so the sequence at 0-3 m has 1
    // and the unassigned rest has 3. A packet without a formula has an empty value here, where its
    // picture shows 0.0000.
    const struct {
        TSVQ_LayerQueryOperation Kind;
        std::vector<QStringList> Rows;
    } rows[] = {
        {klqo_general,
         {{u"P1"_s, u"7"_s, u"1"_s, u"3"_s, u"0.0000"_s, u"2.0000"_s, u"2.0000"_s, u"1"_s, QString(), u"0"_s},
          {u"P1"_s, u"7"_s, u"2"_s, u"3"_s, u"2.0000"_s, u"3.0000"_s, u"1.0000"_s, u"2"_s, u"1.5000"_s, u"0"_s},
          {u"P1"_s, u"7"_s, u"3"_s, u"3"_s, u"3.0000"_s, u"6.0000"_s, u"3.0000"_s, u"0"_s, QString(), u"0"_s}}},
        {klqo_abfolge,
         {{u"P1"_s, u"7"_s, u"1"_s, u"3"_s, u"0.0000"_s, u"3.0000"_s, u"3.0000"_s, u"1"_s, QString(), u"0"_s},
          {u"P1"_s, u"7"_s, u"3"_s, u"3"_s, u"3.0000"_s, u"6.0000"_s, u"3.0000"_s, u"0"_s, QString(), u"0"_s}}},
        // One summary without depths and result id 0.
        {klqo_calculation, {{u"P1"_s, u"7"_s, u"1"_s, u"3"_s, QString(), QString(), QString(), u"0"_s, u"2.0000"_s,
                             u"0"_s}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.Kind));
        Rows->GetTableData()->FreeAll();
        // Starts as true so that the check proves the call itself sets the flag to false.
        bool notUnique = true;
        ASSERT_TRUE(Query->SVQ_CalcOperationLayer(*Object, row.Kind, Layers(), 1, u"P1"_s, 3, *Rows, {}, notUnique));
        EXPECT_FALSE(notUnique);
        ASSERT_EQ(Rows->GetRecordCount(), qsizetype(row.Rows.size()));
        for (size_t i = 0; i < row.Rows.size(); ++i)
            EXPECT_EQ(Row(qsizetype(i)), row.Rows[i]) << i;
    }
    // The one classification comes from the fixture and the one generalisation from this test;
    // what the runs created for themselves is gone.
    EXPECT_EQ(Query->Execute()->Classifications()->Count(), 1);
    EXPECT_EQ(Query->Execute()->Generalisations()->Count(), 1);
}

TEST_F(LayerQueryRowsTest, FailedRunsGiveFalse)
{
    bool notUnique = true;
    EXPECT_FALSE(Query->SVQ_CalcOperationLayer(*Object, klqo_class, Layers(), 9, u"P1"_s, 3, *Rows, {}, notUnique));
    // The flag was true before the call, so it is reset even when the operation is not found.
    EXPECT_FALSE(notUnique);
    EXPECT_FALSE(Query->SVQ_CalcOperationLayer(*Object, klqo_calculation, Layers(), 9, u"P1"_s, 3, *Rows, {}, notUnique));
    EXPECT_EQ(Rows->GetRecordCount(), 0);
    // A formula error writes the rows but reports the failure.
    Layer(0)->SetValueByFieldName(u"ZBEG"_s, u"1"_s);
    AddDefinition(*Query, 10, u"$ZBEG$ / 0 > 1"_s);
    AddClassification(*Query, 2, u"1,10"_s);
    EXPECT_FALSE(Query->SVQ_CalcOperationLayer(*Object, klqo_class, Layers(), 2, u"P1"_s, 3, *Rows,
                                               qlcop_WithoutSubLayers, notUnique));
    // One row for each main layer, since the sub-layers are left out. A false result therefore
    // does not mean that the table is empty.
    EXPECT_EQ(Rows->GetRecordCount(), 3);
}

// ---- The built-in system queries ----

TEST_F(LayerQueryOperationsTest, TheBuiltInSystemQueriesRaiseOnTheFullForms)
{
    // Passing nullptr puts the built-in queries in place and returns the ones installed before.
    // They are kept because the last line has to put them back for the tests that follow.
    IKolvexSystemQueries* installed = InstallKolvexSystemQueries(nullptr);
    TSVO_LayerPics pictures;
    try {
        KolvexSystemQueries().SVQ_CalcClassificationSign(*Query, *Object, klqo_class, Layers(), 0, 0, true, 1, nullptr,
                                                         nullptr, pictures);
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& e) {
        // The error number tells the intended refusal from some other failure that raises the same
        // exception type.
        EXPECT_EQ(e.KDError(), 4402);
    }
    try {
        KolvexSystemQueries().MakeSingleClausel(u"K1BORLOG"_s, u"SEP3"_s, u"PETRO"_s, u"Sand"_s, u"S"_s, 12, 0, 0xFFFFFF);
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 10463);
    }
    InstallKolvexSystemQueries(installed);
}

} // namespace
} // namespace TK_SVQ_LayerQueryOperations_test
