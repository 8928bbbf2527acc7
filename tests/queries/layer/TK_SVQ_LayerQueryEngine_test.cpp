/*
 * Runs the layer query engine on small layer tables and compares the work records it fills with
 * expected results. The tests add definitions with formulas to a query, name them in a
 * classification and add layer records to an object's table. Then they either start a whole run or
 * take its steps singly: prepare the classification, add a record, prepare the parameters,
 * evaluate. That order matters, since the later steps read what the earlier ones left in the query
 * and the work record. The fixture gives each test its own object and query, while the tables
 * inside a test reuse both from row to row and so have to reset what they change.
 */
#include "queries/layer/TK_SVQ_LayerQueryEngine.h"

#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexCollection.h"
#include "projects/TK_KolvexObject.h"
#include "queries/layer/TK_SVQ_Clausel.h"
#include "queries/layer/TK_SVQ_Clausels.h"
#include "queries/layer/TK_SVQ_Definitions.h"
#include "queries/layer/TK_SVQ_GroundWater.h"
#include "queries/layer/TK_SVQ_Layer.h"
#include "queries/layer/TK_SVQ_LayerQuery.h"
#include "queries/layer/TK_SVQ_LayerSearch.h"
#include "queries/layer/TK_SVQ_Layers.h"
#include "queries/layer/TK_SVQ_Operation.h"
#include "queries/layer/TK_SVQ_ResultParams.h"
#include "queries/layer/TK_SVQ_WorkRecords.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/projects/CustomerObject_fixture.h"
#include "tests/queries/layer/LayerQueryEngine_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace TK_SVQ_LayerQueryEngine_test {
namespace {

// Gives a list the type of the expected literals, so one expectation compares content, order and
// count together.
QStringList Strings(const TStringList& List)
{
    return List.ToQStringList();
}

// Adds one object and one query to the base fixture, along with shortcuts for the two usual ways
// in: a whole run, or the preparation of a single record.
class LayerQueryEngineTest : public LayerQueryEngineFixture {
protected:
    // The base part is set up first because NewObject and NewQuery come from it. Tests therefore
    // find both members filled.
    void SetUp() override
    {
        LayerQueryEngineFixture::SetUp();
        Object = NewObject();
        Query = NewQuery();
    }
    // Takes down in the reverse order of SetUp: the query, then the object, then the base fixture
    // that both were created from.
    void TearDown() override
    {
        Query.reset();
        Object.reset();
        LayerQueryEngineFixture::TearDown();
    }

    // Looks the table up in the current object at each call, so it is valid between SetUp and
    // TearDown. A second object needs LayerTable with that object instead.
    TKClass_Table& Layers() { return LayerTable(*Object); }
    // A run of classification 1 over the whole layer table, without depth window.
    TSVQ_ClassError Run(TSVO_QSchichten& Records)
    {
        // The null record asks for all records of the table. The false switches the range check
        // off, so the two zero depths that follow do not limit anything.
        return Query->SVQ_INT_CalcClassificationSchichten(*Object, 1, Layers(), nullptr, false, 0.0, 0.0, true,
                                                          Records);
    }
    // The work record of the first layer record alone, its parameters prepared.
    TSVO_QSSchicht& Prepared(TSVO_QSchichten& Records, TStringList& Params, bool& SyntaxError)
    {
        // The three calls depend on each other: the parameters are collected from the definitions
        // of the prepared classification, and their values come from the work record that the
        // second call appends.
        Query->SVQ_PrepareClassification(*Object, 1, u"LAYERS"_s);
        Query->SVQ_AddSchichtToQSchichten(*Object, Layers(), Layers().GetRecord(0), 0.0, 0.0, false, Records);
        // The reference points into the caller's list, so Records has to live as long as the
        // returned record is used and must not be emptied meanwhile.
        TSVO_QSSchicht& record = *Records.Item(0)->MSchicht;
        SyntaxError = false;
        Query->SVQ_INT_PrepareClassificationParamsForQSSchicht(*Object, 1, *Layers().GetTableStructure(), Params,
                                                                record, SyntaxError);
        return record;
    }

    // Both are owned here and replaced for each test; references obtained from them, such as the
    // layer table, end with TearDown.
    TKOwned<TKClass_KolvexObject> Object;
    TKOwned<TKClass_SVQ_LayerQuery> Query;
};

// ---- Error messages ----

TEST_F(LayerQueryEngineTest, ErrorMessagesComeFromTheLowerSevenBits)
{
    // Problem and Solution are the IDs expected after the call, where 7 and 8 are the values put
    // in beforehand. An expected 7 or 8 thus means the output was left alone: klqce_tabs sets the
    // problem and keeps solution 8, whereas klqce_loctype does write a solution, namely 0. The
    // codes 7 and 0x7F match no error and change neither.
    const struct {
        qint32 Value;
        bool Single;
        quint16 Problem;
        quint16 Solution;
    } rows[] = {
        {klqce_OK, false, 7, 8},         {klqce_classfile, false, 4402, 4403}, {klqce_opid, false, 4404, 4405},
        {klqce_loctype, false, 4450, 0}, {klqce_tabs, false, 1186, 8},         {klqce_calc, false, 4406, 4407},
        {klqce_calc, true, 4406, 4451},  {klqce_params, false, 2282, 0},       {0x80 | klqce_opid, false, 4404, 4405},
        {0x80 | klqce_params, true, 2282, 0}, {7, false, 7, 8},                {0x7F, false, 7, 8},
    };
    for (const auto& row : rows) {
        // Preset again for each row; with values kept from the previous row, an output the
        // function leaves alone could not be told from one it wrote.
        quint16 problem = 7;
        quint16 solution = 8;
        // The upper bit of the value plays no part, so 0x80 | klqce_opid gives 4404 and 4405 like
        // klqce_opid itself. Among these rows the Single flag matters for klqce_calc, where it
        // turns solution 4407 into 4451.
        GetClassErrorMessageIDs(row.Value, row.Single, problem, solution);
        EXPECT_EQ(problem, row.Problem) << row.Value;
        EXPECT_EQ(solution, row.Solution) << row.Value;
    }
}

// ---- Formula parameters ----

TEST_F(LayerQueryEngineTest, FormulaParametersEndAtTheNearerDelimiter)
{
    // All holds every parameter of the formula, IDs the condition references alone. A parameter
    // runs from a $ to the next $ or colon, whichever comes first: in $ZBEG$$3: the first one
    // closes at the second $, and the next starts at the third. Repeats are dropped ignoring case
    // with the first spelling kept, so $zbeg$ stays and $ZBEG$ is not added. A $ without a closing
    // delimiter, as in the row ending in $ZBEG, yields nothing.
    const struct {
        QString Formula;
        QStringList All;
        QStringList IDs;
    } rows[] = {
        {u"$1: AND $2:"_s, {u"$1:"_s, u"$2:"_s}, {u"$1:"_s, u"$2:"_s}},
        // A variable before a condition reference is a parameter of its own.
        {u"$ZBEG$ > 2 AND $3:"_s, {u"$ZBEG$"_s, u"$3:"_s}, {u"$3:"_s}},
        {u"$ZBEG$$3:"_s, {u"$ZBEG$"_s, u"$3:"_s}, {u"$3:"_s}},
        {u"$1: OR $1: AND $zbeg$ > $ZBEG$"_s, {u"$1:"_s, u"$zbeg$"_s}, {u"$1:"_s}},
        {u"$ZBEG[NULL>=5]$ AND $0:"_s, {u"$ZBEG[NULL>=5]$"_s, u"$0:"_s}, {u"$0:"_s}},
        {u"$%MAECHT$ * 2"_s, {u"$%MAECHT$"_s}, {}},
        {u"$x: AND $ZBEG"_s, {u"$x:"_s}, {u"$x:"_s}},
        {u"1 = 1"_s, {}, {}},
    };
    for (const auto& row : rows) {
        // Two fresh lists are needed, as the function appends to what it is given.
        TStringList all;
        TStringList ids;
        TKClass_SVQ_LayerQuery::AddLayerParamsToList(row.Formula, all, false);
        TKClass_SVQ_LayerQuery::AddLayerParamsToList(row.Formula, ids, true);
        EXPECT_EQ(Strings(all), row.All) << row.Formula.toStdString();
        EXPECT_EQ(Strings(ids), row.IDs) << row.Formula.toStdString();
    }
    // The list is not cleared, and a parameter it holds is not added again.
    TStringList list;
    list.Add(u"$2:"_s);
    TKClass_SVQ_LayerQuery::AddLayerParamsToList(u"$1: AND $2:"_s, list, true);
    EXPECT_EQ(Strings(list), (QStringList{u"$2:"_s, u"$1:"_s}));

    // The two functions answer different questions. IsClauselID looks at the form, so $x: is a
    // reference although its number is -1. GetClauselID reads what stands between the first and
    // last character without asking for the $, which is why 12: gives 2. Its number means
    // something only where IsClauselID holds.
    const struct {
        QString Param;
        bool Reference;
        qint32 ID;
    } references[] = {
        {u"$12:"_s, true, 12}, {u"$0:"_s, true, 0},    {u"$x:"_s, true, -1},  {u"$:"_s, true, -1},
        {u"$1:2:"_s, false, -1}, {u"$1$:"_s, false, -1}, {u"$ZBEG$"_s, false, -1}, {u"12:"_s, false, 2},
    };
    for (const auto& row : references) {
        EXPECT_EQ(TKClass_SVQ_LayerQuery::IsClauselID(row.Param), row.Reference) << row.Param.toStdString();
        EXPECT_EQ(TKClass_SVQ_LayerQuery::GetClauselID(row.Param), row.ID) << row.Param.toStdString();
    }
}

TEST_F(LayerQueryEngineTest, ParameterValuesOfARecord)
{
    // Each entry is the parameter, a tab and the text that replaces it in the formula. A condition
    // becomes (1=1) or (1=0), and so does a field with a NULL clause: $ZBEG[NULL>=5]$ gives (1=1)
    // for an empty value and for 7, but (1=0) for 4. Entries keep the order of the formula, while
    // the fulfilled conditions are listed by rising ID, as {1, 3} shows for a formula that names 3
    // before 1.
    const struct {
        QString Formula;
        QString Petro;
        QString ZBeg;
        QString Note;
        QStringList Entries;
        QList<qint32> TrueConditions;
    } rows[] = {
        {u"$1:"_s, u"S2"_s, {}, {}, {u"$1:\t(1=1)"_s}, {1}},
        {u"$1: OR $2:"_s, u"G3"_s, {}, {}, {u"$1:\t(1=0)"_s, u"$2:\t(1=1)"_s}, {2}},
        {u"$0:"_s, u"G3"_s, {}, {}, {u"$0:\t(1=1)"_s}, {0}},
        {u"$ZBEG$ > 2 AND $3:"_s, u"S,u"_s, u"3.5"_s, {}, {u"$ZBEG$\t3.5"_s, u"$3:\t(1=1)"_s}, {3}},
        // Three conditions on one field share one parse of the value.
        {u"$3: AND $1: AND $2:"_s, u"S,u2"_s, {}, {}, {u"$3:\t(1=1)"_s, u"$1:\t(1=1)"_s, u"$2:\t(1=0)"_s}, {1, 3}},
        {u"$ZBEG$"_s, u"S"_s, {}, {}, {u"$ZBEG$\tNumericNULL"_s}, {}},
        {u"$ZBEG[NULL>=5]$"_s, u"S"_s, {}, {}, {u"$ZBEG[NULL>=5]$\t(1=1)"_s}, {}},
        {u"$ZBEG[NULL>=5]$"_s, u"S"_s, u"7"_s, {}, {u"$ZBEG[NULL>=5]$\t(1=1)"_s}, {}},
        {u"$ZBEG[NULL>=5]$"_s, u"S"_s, u"4"_s, {}, {u"$ZBEG[NULL>=5]$\t(1=0)"_s}, {}},
        {u"$ZBEG[NULL<>4]$"_s, u"S"_s, u"4"_s, {}, {u"$ZBEG[NULL<>4]$\t(1=0)"_s}, {}},
        {u"$ZBEG[NULL~4]$"_s, u"S"_s, u"4"_s, {}, {u"$ZBEG[NULL~4]$\t(1=0)"_s}, {}},
        // Texts go in as literals: an apostrophe is doubled.
        {u"$NOTE$ = 'O''Brien'"_s, u"S"_s, {}, u"O'Brien"_s, {u"$NOTE$\t'O''Brien'"_s}, {}},
        {u"$NOTE$ = ''"_s, u"S"_s, {}, {}, {u"$NOTE$\t''"_s}, {}},
        // The layer variables of the record's depths (1.5 to 4).
        {u"$%MAECHT$ + $%ZOBEN$"_s, u"S"_s, {}, {}, {u"$%MAECHT$\t2.5000"_s, u"$%ZOBEN$\t1.5000"_s}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Formula.toStdString());
        // Definition 1 is replaced in each row. The classification refers to it by ID and can
        // stay, so it is added in the first pass alone.
        Query->Definitions()->Layers()->FreeAll();
        AddDefinition(*Query, 1, row.Formula);
        if (!Query->FindClassification(1))
            AddClassification(*Query, 1, u"1"_s);
        // The record from 1.5 to 4, below another layer.
        Layers().GetTableData()->FreeAll();
        // The second layer is given no top of its own, so its top is the 1.5 at which this one
        // ends. That makes the thickness 4 - 1.5 = 2.5, written as 2.5000 in the last row.
        AddLayer(Layers(), 1, 0, {}, u"1.5"_s, u"G"_s);
        TKClass_Record* layer = AddLayer(Layers(), 2, 0, {}, u"4"_s, row.Petro, row.ZBeg, row.Note);
        TSVO_QSchichten records;
        TStringList params;
        // Starts as true so that the expectation below also proves that the preparation writes the
        // flag when all goes well.
        bool syntaxError = true;
        Query->SVQ_PrepareClassification(*Object, 1, u"LAYERS"_s);
        // Adds the lower layer alone; it is therefore item 0 of the work records although it is
        // the second record of the table.
        Query->SVQ_AddSchichtToQSchichten(*Object, Layers(), layer, 0.0, 0.0, false, records);
        TSVO_QSSchicht& record = *records.Item(0)->MSchicht;
        Query->SVQ_INT_PrepareClassificationParamsForQSSchicht(*Object, 1, *Layers().GetTableStructure(), params,
                                                                record, syntaxError);
        EXPECT_FALSE(syntaxError);
        EXPECT_EQ(Strings(params), row.Entries);
        EXPECT_EQ(record.CalcLay.TrueClausels, row.TrueConditions);
    }
}

TEST_F(LayerQueryEngineTest, AnApostropheInALayerValueIsCompared)
{
    // The two definitions exclude each other on the note, so each record should fulfil exactly
    // one. Both records carry S, which fulfils condition 1, and so the note decides.
    AddDefinition(*Query, 1, u"$NOTE$ = 'O''Brien' AND $1:"_s);
    AddDefinition(*Query, 2, u"$NOTE$ <> 'O''Brien'"_s);
    AddClassification(*Query, 1, u"0"_s);
    AddLayer(Layers(), 1, 0, {}, u"2"_s, u"S"_s, {}, u"O'Brien"_s);
    // With each apostrophe doubled this value enters the formula as 'it''s '' or ''1''=''1'.
    // Undoubled, its second character pair would close the literal early and the rest would be
    // read as part of the formula.
    AddLayer(Layers(), 2, 0, {}, u"3"_s, u"S"_s, {}, u"it's ' or '1'='1"_s);
    TSVO_QSchichten records;
    ASSERT_EQ(Run(records), klqce_OK);
    ASSERT_EQ(records.Count(), 2);
    EXPECT_EQ(TrueLayers(*records.Item(0)->MSchicht), QList<quint16>{1});
    // A value that looks like formula text stays one literal.
    EXPECT_EQ(TrueLayers(*records.Item(1)->MSchicht), QList<quint16>{2});
}

TEST_F(LayerQueryEngineTest, ParametersThatCannotBePreparedLeaveASyntaxError)
{
    // An entry without a tab is a parameter that got no value. Preparation stops at the first one
    // that fails: $9: is unknown, so the $ZBEG$ after it stays bare as well. Condition 0 gets its
    // value at once, which is why $0: is filled in the first row, while $1: in the last row waits
    // for the other parameters and stays empty when $4: fails.
    const struct {
        QString Formula;
        QStringList Entries;
        QList<qint32> TrueConditions;
    } rows[] = {
        {u"$0: AND $x:"_s, {u"$0:\t(1=1)"_s, u"$x:"_s}, {0}},
        {u"$9: AND $ZBEG$ > 1"_s, {u"$9:"_s, u"$ZBEG$"_s}, {}},
        // The conditions are evaluated only when every parameter was prepared.
        {u"$1: AND $4:"_s, {u"$1:"_s, u"$4:"_s}, {}},
    };
    // Condition 4 reads a field the layer table lacks.
    TKClass_SVQ_Clausel* missingField = Query->Definitions()->Clausels()->AddClausel();
    missingField->SetClauselField(u"NOFIELD"_s);
    // The last row names $4: literally, so the test stops here if the new condition receives
    // another ID.
    ASSERT_EQ(missingField->ClauselID(), 4);
    AddClassification(*Query, 1, u"1"_s);
    AddLayer(Layers(), 1, 0, {}, u"2"_s, u"S"_s, u"3"_s);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Formula.toStdString());
        // Removes the definition of the row before, so that the classification finds the formula
        // of this row under ID 1.
        Query->Definitions()->Layers()->FreeAll();
        AddDefinition(*Query, 1, row.Formula);
        TSVO_QSchichten records;
        TStringList params;
        bool syntaxError = false;
        const TSVO_QSSchicht& record = Prepared(records, params, syntaxError);
        EXPECT_TRUE(syntaxError);
        EXPECT_EQ(Strings(params), row.Entries);
        EXPECT_EQ(record.CalcLay.TrueClausels, row.TrueConditions);
    }
}

// ---- The outcome of a record ----

TEST_F(LayerQueryEngineTest, ARecordFailsWhenItsPreparationOrAnyFormulaFails)
{
    // Outcome says whether the record was processed without failure, not whether a definition was
    // fulfilled. Errors and Fulfilled show that a failure stays with its own definition: in the
    // second row 1/0 marks definition 1, while 2 and 3 still get valid results.
    const struct {
        QStringList Formulas;   // definitions 1, 2, 3
        bool Outcome;
        QList<bool> Errors;
        QList<quint16> Fulfilled;
    } rows[] = {
        {{u"$0:"_s, u"$1:"_s, u"$2:"_s}, true, {false, false, false}, {1, 2, 3}},
        // A formula that fails before one that evaluates: the record still failed.
        {{u"$0: AND 1/0 = 1"_s, u"$0:"_s, u"$1:"_s}, false, {true, false, false}, {2, 3}},
        // The preparation stops at the unknown condition; a later formula over the values before
        // it evaluates, and the record still failed.
        {{u"$0:"_s, u"$9:"_s, u"$0: AND $0:"_s}, false, {false, true, false}, {1, 3}},
        // An empty numeric value: not fulfilled, without error.
        {{u"$ZBEG$ > 1"_s, u"$ZBEG[NULL>=5]$"_s, u"$0:"_s}, true, {false, false, false}, {2, 3}},
    };
    // The list 0 takes in every definition of the query, so the three formulas of each row are all
    // evaluated without being named here.
    AddClassification(*Query, 1, u"0"_s);
    AddLayer(Layers(), 1, 0, {}, u"2"_s, u"S,G"_s);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Formulas.join(u" | "_s).toStdString());
        Query->Definitions()->Layers()->FreeAll();
        for (qsizetype i = 0; i < row.Formulas.size(); ++i)
            AddDefinition(*Query, quint16(i + 1), row.Formulas.at(i));
        TSVO_QSchichten records;
        // The definitions were just replaced, so the classification has to be prepared anew before
        // a record is added and evaluated.
        Query->SVQ_PrepareClassification(*Object, 1, u"LAYERS"_s);
        Query->SVQ_AddSchichtToQSchichten(*Object, Layers(), Layers().GetRecord(0), 0.0, 0.0, false, records);
        TSVO_QSSchicht& record = *records.Item(0)->MSchicht;
        // Called directly, without a run around it, so the test sees the result of the single
        // record rather than the error code of the whole run.
        EXPECT_EQ(Query->SVQ_INT_CalcClassificationForQSSchicht(*Object, 1, *Layers().GetTableStructure(), record),
                  row.Outcome);
        // One flag per evaluated definition, in the order of the definitions, so position 0
        // belongs to definition 1.
        QList<bool> errors;
        for (const TSVQ_CalculatedSingleLayer& entry : record.CalcLay.CalculatedLayers)
            errors.append(entry.LayerErr);
        EXPECT_EQ(errors, row.Errors);
        EXPECT_EQ(TrueLayers(record), row.Fulfilled);
        // Evaluated again, the record's results are replaced, not appended.
        Query->SVQ_INT_CalcClassificationForQSSchicht(*Object, 1, *Layers().GetTableStructure(), record);
        // A second evaluation that appended would leave six entries here instead of three.
        EXPECT_EQ(record.CalcLay.CalculatedLayers.size(), size_t(row.Formulas.size()));
    }
}

// ---- Runs ----

TEST_F(LayerQueryEngineTest, RunsRefuseUnknownClassificationsAndOtherObjectTypes)
{
    AddDefinition(*Query, 1, u"$0:"_s);
    AddClassification(*Query, 1, u"1"_s);
    TSVO_QSchichten records;
    // A layer table without records.
    EXPECT_EQ(Run(records), klqce_OK);
    EXPECT_EQ(records.Count(), 0);

    AddLayer(Layers(), 1, 0, {}, u"2"_s, u"S"_s);
    // Classification 2 does not exist. The error comes back before any work record is made,
    // although the table now holds a layer.
    EXPECT_EQ(Query->SVQ_INT_CalcClassificationSchichten(*Object, 2, Layers(), nullptr, false, 0, 0, true, records),
              klqce_opid);
    EXPECT_EQ(records.Count(), 0);

    // An object of another type: nothing is prepared or evaluated.
    BuildCustomerType(*ObjectTypeDefinitions(), u"OTHERTYP"_s, {u"NAME"_s},
                      {{u"OTLAYERS"_s, 2, {u"PETRO@6"_s}, 1u << TKClass_TableDescription::OptDepthNumb}});
    // This type has a layer table of its own under another name, so the refusal below is due to
    // the object type and not to a lack of layers.
    TKOwned<TKClass_KolvexObject> other = NewObject(u"OTHERTYP"_s);
    TKClass_Table& otherLayers = *other->TABLES_TableNeeded(u"OTLAYERS"_s);
    AddLayer(otherLayers, 1, 0, {}, u"2"_s, u"S"_s);
    // These two lines set marks that a preparation would overwrite: the earlier runs filled
    // ClassLayers, and a run on an object without ground water level sets HasGW to false. Finding
    // the list still empty and the flag still true shows that the refusal comes before either is
    // touched.
    Query->ClassLayers->FreeAll();
    Query->HasGW = true;
    EXPECT_EQ(Query->SVQ_INT_CalcClassificationSchichten(*other, 1, otherLayers, nullptr, false, 0, 0, true, records),
              klqce_loctype);
    EXPECT_EQ(records.Count(), 0);
    EXPECT_EQ(Query->ClassLayers->Count(), 0);
    EXPECT_TRUE(Query->HasGW);

    // The type is compared ignoring case.
    Query->SetObjectTypeDesc(u"abdbsep3"_s);
    EXPECT_EQ(Run(records), klqce_OK);
    EXPECT_EQ(records.Count(), 1);
}

TEST_F(LayerQueryEngineTest, TheReferenceToConditionZeroFulfilsEveryLayerThatPassesTheRules)
{
    // All three definitions share a formula that holds on any record, so the differences in the
    // results come from the ground water rule and the layer search alone.
    TKClass_SVQ_Layer* all = AddDefinition(*Query, 1, u"$0:"_s);
    TKClass_SVQ_Layer* above = AddDefinition(*Query, 2, u"$0:"_s);
    above->LayerGroundWater()->SetLayerWasser(qlw_oben);
    TKClass_SVQ_Layer* subsOnly = AddDefinition(*Query, 3, u"$0:"_s);
    subsOnly->LayerSearch()->SetLayerSearch(qls_subonly);
    AddClassification(*Query, 1, u"0"_s);
    AddLayer(Layers(), 1, 0, {}, u"2"_s, u"S"_s);
    AddLayer(Layers(), 2, 0, {}, u"6"_s, u"G"_s);
    AddLayer(Layers(), 2, 1, u"2"_s, u"3"_s, u"u"_s);
    // With the level at 4 the first layer, 0 to 2, lies above it, and the second, 2 to 6, reaches
    // through it and fails definition 2. The sub-layer from 2 to 3 lies above again and is the one
    // record that meets definition 3.
    SetGroundWater(*Object, 4.0, std::nullopt);
    TSVO_QSchichten records;
    ASSERT_EQ(Run(records), klqce_OK);
    // The count is that of main layers; the third table record is held in the SubSchichten of the
    // second item.
    ASSERT_EQ(records.Count(), 2);
    EXPECT_TRUE(Query->HasGW);
    EXPECT_EQ(Query->GW, 4.0);
    const TSVO_QSSchicht& first = *records.Item(0)->MSchicht;
    const TSVO_QSSchicht& second = *records.Item(1)->MSchicht;
    ASSERT_EQ(records.Item(1)->SubSchichten.size(), 1u);
    const TSVO_QSSchicht& sub = *records.Item(1)->SubSchichten.front();
    EXPECT_EQ(TrueLayers(first), (QList<quint16>{1, 2}));
    EXPECT_EQ(TrueLayers(second), QList<quint16>{1});
    EXPECT_EQ(TrueLayers(sub), (QList<quint16>{1, 2, 3}));
    for (const TSVO_QSSchicht* record : {&first, &second, &sub}) {
        // Condition 0 is noted once per record although three definitions refer to it, and a
        // definition rejected by its rules still has an entry among the three.
        EXPECT_EQ(record->CalcLay.TrueClausels, QList<qint32>{0});
        EXPECT_EQ(record->CalcLay.CalculatedLayers.size(), 3u);
    }
    Q_UNUSED(all);
}

TEST_F(LayerQueryEngineTest, AFailedFormulaMarksItsEntryAndTheRunOnly)
{
    AddDefinition(*Query, 1, u"$1:"_s);
    AddDefinition(*Query, 2, u"$ZBEG$ / 0 > 1"_s);
    AddClassification(*Query, 1, u"0"_s);
    AddLayer(Layers(), 1, 0, {}, u"2"_s, u"S"_s, u"1"_s);
    AddLayer(Layers(), 2, 0, {}, u"4"_s, u"G"_s);
    TSVO_QSchichten records;
    // One failed formula is enough for the run to return klqce_calc, but the run goes on: both
    // layers have work records, and the other definition has its result. The code therefore does
    // not mean that the records are unusable.
    EXPECT_EQ(Run(records), klqce_calc);
    ASSERT_EQ(records.Count(), 2);
    const auto& first = records.Item(0)->MSchicht->CalcLay.CalculatedLayers;
    EXPECT_TRUE(first.at(0).LayerTrue);
    EXPECT_FALSE(first.at(0).LayerErr);
    // Layer 1 has the value 1, so the formula becomes 1 / 0 > 1 and fails in the calculation.
    EXPECT_TRUE(first.at(1).LayerErr);
    // The second layer's value is empty: not fulfilled, without error.
    const auto& second = records.Item(1)->MSchicht->CalcLay.CalculatedLayers;
    EXPECT_FALSE(second.at(0).LayerTrue);
    EXPECT_FALSE(second.at(1).LayerErr);
}

TEST_F(LayerQueryEngineTest, DepthWindowsClipAndSkipLayers)
{
    AddDefinition(*Query, 1, u"$0:"_s);
    AddClassification(*Query, 1, u"1"_s);
    // The layers lie at 0 to 5, 5 to 15, 15 to 20 and 20 to 25, each beginning where the one above
    // ends. The second holds a sub-layer from 8 to 12.
    AddLayer(Layers(), 1, 0, {}, u"5"_s, u"S"_s);
    AddLayer(Layers(), 2, 0, {}, u"15"_s, u"S"_s);
    AddLayer(Layers(), 2, 1, u"8"_s, u"12"_s, u"u"_s);
    AddLayer(Layers(), 3, 0, {}, u"20"_s, u"S"_s);
    AddLayer(Layers(), 4, 0, {}, u"25"_s, u"S"_s);
    // Keeps the depths of a layer next to the part of them that lies in the window. The comparison
    // is exact, which works because all depths here are small whole numbers that a double holds
    // without rounding.
    struct TRange {
        double Top, Bottom, RangeTop, RangeBottom;
        bool operator==(const TRange&) const = default;
    };
    // In the window from 10 to 20 the layer 0 to 5 is left out, 5 to 15 keeps its depths but has
    // the range 10 to 15, and 20 to 25 is left out because it merely touches the window. The
    // sub-layer 8 to 12 is cut to 10 to 12 in the same way. A window from 10 to 10 has no
    // thickness and yields no records, unless Auto is set: then the given depths are ignored and
    // all layers come back whole.
    const struct {
        const char* Name;
        bool RangeCheck;
        bool Auto;
        double Von, Bis;
        std::vector<TRange> Ranges;
        std::vector<TRange> SubRanges;   // of the main layer to 15 m
    } rows[] = {
        {"window 10 to 20", true, false, 10, 20, {{5, 15, 10, 15}, {15, 20, 15, 20}}, {{8, 12, 10, 12}}},
        {"window 10 to 10", true, false, 10, 10, {}, {}},
        {"window 0 to 30", true, false, 0, 30, {{0, 5, 0, 5}, {5, 15, 5, 15}, {15, 20, 15, 20}, {20, 25, 20, 25}},
         {{8, 12, 8, 12}}},
        {"auto", true, true, 10, 10, {{0, 5, 0, 5}, {5, 15, 5, 15}, {15, 20, 15, 20}, {20, 25, 20, 25}},
         {{8, 12, 8, 12}}},
        {"no range check", false, false, 10, 20, {{0, 5, 0, 5}, {5, 15, 5, 15}, {15, 20, 15, 20}, {20, 25, 20, 25}},
         {{8, 12, 8, 12}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TSVO_QSchichten records;
        EXPECT_EQ(Query->SVQ_INT_CalcClassificationSchichten(*Object, 1, Layers(), nullptr, row.RangeCheck, row.Von,
                                                             row.Bis, row.Auto, records),
                  klqce_OK);
        std::vector<TRange> ranges;
        std::vector<TRange> subRanges;
        for (const std::unique_ptr<TSVO_QMSchicht>& record : records.Schichten) {
            const TSVO_QSSchicht& main = *record->MSchicht;
            ranges.push_back({main.HG, main.LG, main.RangeHG, main.RangeLG});
            EXPECT_EQ(TrueLayers(main), QList<quint16>{1});
            for (const std::unique_ptr<TSVO_QSSchicht>& sub : record->SubSchichten)
                subRanges.push_back({sub->HG, sub->LG, sub->RangeHG, sub->RangeLG});
        }
        EXPECT_EQ(ranges, row.Ranges);
        EXPECT_EQ(subRanges, row.SubRanges);
    }

    // One record alone, a sub-layer record being a work record of its own.
    TSVO_QSchichten one;
    // Record 2 is the sub-layer from 8 to 12, counting from 0 in the order of adding. Passed by
    // itself it takes the place of a main layer in its item, so callers have to read IsSub rather
    // than rely on the position.
    EXPECT_EQ(Query->SVQ_INT_CalcClassificationSchichten(*Object, 1, Layers(), Layers().GetRecord(2), false, 0, 0,
                                                         true, one),
              klqce_OK);
    ASSERT_EQ(one.Count(), 1);
    EXPECT_TRUE(one.Item(0)->MSchicht->IsSub);
    EXPECT_TRUE(one.Item(0)->SubSchichten.empty());
    // The work record refers to the record in the table itself, so the table has to outlive the
    // work records.
    EXPECT_EQ(one.Item(0)->MSchicht->PLayerRecord, Layers().GetRecord(2));
    EXPECT_EQ(one.Item(0)->MSchicht->RECID, Layers().GetRecord(2)->RecordID);
}

TEST_F(LayerQueryEngineTest, GroundWaterRules)
{
    // A layer that just touches the level counts as being on its side: with 10 measured, the layer
    // 5 to 10 is above and 10 to 20 is below. Without a level neither above nor below can be
    // fulfilled. If both levels are given the measured one wins, so 5 measured and 10 static leave
    // only the layer 0 to 5 above.
    const struct {
        const char* Name;
        TSVQ_GrundWasser Rule;
        std::optional<double> Measured;
        std::optional<double> Static;
        QList<bool> Fulfilled;   // the layers 0-5, 5-10, 10-20
    } rows[] = {
        {"any level", qlw_egal, std::nullopt, std::nullopt, {true, true, true}},
        {"above without level", qlw_oben, std::nullopt, std::nullopt, {false, false, false}},
        {"below without level", qlw_unten, std::nullopt, std::nullopt, {false, false, false}},
        {"above a measured level", qlw_oben, 10.0, std::nullopt, {true, true, false}},
        {"below a measured level", qlw_unten, 10.0, std::nullopt, {false, false, true}},
        {"below a static level", qlw_unten, std::nullopt, 5.0, {false, true, true}},
        {"the measured level before the static one", qlw_oben, 5.0, 10.0, {true, false, false}},
        {"between", qlw_zwischen, 5.0, std::nullopt, {false, true, true}},
    };
    // The formula holds on every layer, so whether the definition is fulfilled depends on the
    // ground water rule. The pointer is kept because each row changes the rule of this same
    // definition.
    TKClass_SVQ_Layer* layer = AddDefinition(*Query, 1, u"$0:"_s);
    AddClassification(*Query, 1, u"1"_s);
    AddLayer(Layers(), 1, 0, {}, u"5"_s, u"S"_s);
    AddLayer(Layers(), 2, 0, {}, u"10"_s, u"S"_s);
    AddLayer(Layers(), 3, 0, {}, u"20"_s, u"S"_s);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        layer->LayerGroundWater()->SetLayerWasser(row.Rule);
        // Both levels are set in every row, an empty one included, so that a level from an earlier
        // row does not count in a later one.
        SetGroundWater(*Object, row.Measured, row.Static);
        TSVO_QSchichten records;
        ASSERT_EQ(Run(records), klqce_OK);
        QList<bool> fulfilled;
        for (const std::unique_ptr<TSVO_QMSchicht>& record : records.Schichten)
            fulfilled.append(!TrueLayers(*record->MSchicht).isEmpty());
        EXPECT_EQ(fulfilled, row.Fulfilled);
        // The level has to be read together with HasGW: with neither level given the expected
        // number is 0.0, which by itself would look like a level at depth 0.
        EXPECT_EQ(Query->HasGW, row.Measured || row.Static);
        EXPECT_EQ(Query->GW, row.Measured ? *row.Measured : row.Static ? *row.Static : 0.0);
    }
}

TEST_F(LayerQueryEngineTest, SubLayerRules)
{
    // Definition 1 is tested with each rule; 2 holds on sand, 3 on gravel, 4 on silt.
    TKClass_SVQ_Layer* tested = AddDefinition(*Query, 1, u"$0:"_s);
    // Restricts definition 1 to main layers, so it cannot show up in the results of the sub-layers
    // checked at the end of each row.
    tested->LayerSearch()->SetLayerSearch(qls_mainonly);
    AddDefinition(*Query, 2, u"$1:"_s);
    AddDefinition(*Query, 3, u"$2:"_s);
    AddDefinition(*Query, 4, u"$3:"_s);
    // Every definition takes part, since the rules of definition 1 ask whether 2, 3 or 4 is
    // fulfilled on the sub-layers.
    AddClassification(*Query, 1, u"0"_s);
    // Layer 1 with a sand and a gravel sub-layer, layer 2 with a sand sub-layer, layer 3 alone.
    AddLayer(Layers(), 1, 0, {}, u"4"_s, u"S"_s);
    AddLayer(Layers(), 1, 1, u"1"_s, u"2"_s, u"S"_s);
    AddLayer(Layers(), 1, 2, u"2"_s, u"3"_s, u"G"_s);
    AddLayer(Layers(), 2, 0, {}, u"6"_s, u"S"_s);
    AddLayer(Layers(), 2, 1, u"4"_s, u"5"_s, u"S"_s);
    AddLayer(Layers(), 3, 0, {}, u"8"_s, u"S"_s);
    // Must lists definitions of which at least one has to hold on some sub-layer, even with
    // qsu_can: 3,4 rejects the layer without sub-layers. Limited either names the definitions
    // allowed on the sub-layers or those forbidden there. Only sand (2) rejects layer 1 for its
    // gravel and lets layer 3 pass, as it has no sub-layer that could break the rule. Combined
    // with qsu_must, as in the row with 2,3, layer 3 fails for having none.
    const struct {
        const char* Name;
        TSVQ_LayerSub Rule;
        QString Must;
        TSVQ_LayerSubOnlyExcl OnlyExcl;
        QString Limited;
        QList<bool> Fulfilled;   // layers 1, 2, 3
    } rows[] = {
        {"any", qsu_egal, {}, qsu_only, {}, {true, true, true}},
        {"without sub-layers", qsu_ohne, {}, qsu_only, {}, {false, false, true}},
        {"must have sub-layers", qsu_must, {}, qsu_only, {}, {true, true, false}},
        {"can have sub-layers", qsu_can, {}, qsu_only, {}, {true, true, true}},
        {"must have a gravel sub-layer", qsu_must, u"3"_s, qsu_only, {}, {true, false, false}},
        {"can have a gravel or silt sub-layer", qsu_can, u"3,4"_s, qsu_only, {}, {true, false, false}},
        {"only sand sub-layers", qsu_can, {}, qsu_only, u"2"_s, {false, true, true}},
        {"only sand or gravel sub-layers", qsu_must, {}, qsu_only, u"2,3"_s, {true, true, false}},
        {"no gravel sub-layer", qsu_can, {}, qsu_excl, u"3"_s, {false, true, true}},
        {"a sand and no gravel sub-layer", qsu_must, u"2"_s, qsu_excl, u"3"_s, {false, true, false}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKClass_SVQ_LayerSearch* search = tested->LayerSearch();
        // All four settings are written in every row, because the definition is reused and a list
        // left from the row before would still count.
        search->SetLayerSub(row.Rule);
        search->LayerSubMust()->SetSeparatedIDs(row.Must, u',', false, false);
        search->SetLayerSubOE(row.OnlyExcl);
        search->LayerSubOEDef()->SetSeparatedIDs(row.Limited, u',', false, false);
        TSVO_QSchichten records;
        ASSERT_EQ(Run(records), klqce_OK);
        QList<bool> fulfilled;
        // Asks for definition 1 by ID, since the main layers are sand and so fulfil definition 2
        // as well.
        for (const std::unique_ptr<TSVO_QMSchicht>& record : records.Schichten)
            fulfilled.append(TrueLayers(*record->MSchicht).contains(1));
        EXPECT_EQ(fulfilled, row.Fulfilled);
        // The rules are those of main layers: the sub-layers keep their results.
        ASSERT_EQ(records.Item(0)->SubSchichten.size(), 2u);
        EXPECT_EQ(TrueLayers(*records.Item(0)->SubSchichten.at(0)), QList<quint16>{2});
        EXPECT_EQ(TrueLayers(*records.Item(0)->SubSchichten.at(1)), QList<quint16>{3});
    }
}

TEST_F(LayerQueryEngineTest, DefinitionsOfSubLayerRulesAreEvaluatedButNeverReported)
{
    TKClass_SVQ_Layer* three = AddDefinition(*Query, 3, u"$0:"_s);
    three->LayerSearch()->SetLayerSub(qsu_must);
    // Makes definition 3 depend on 7. The classification names 3 alone, so 7 is brought in by this
    // rule, whereas 8 is not needed by anything and stays out.
    three->LayerSearch()->LayerSubMust()->AddID(7);
    AddDefinition(*Query, 7, u"$2:"_s);
    AddDefinition(*Query, 8, u"$0:"_s);
    AddClassification(*Query, 1, u"3"_s);
    AddLayer(Layers(), 1, 0, {}, u"4"_s, u"G"_s);
    AddLayer(Layers(), 1, 1, u"1"_s, u"2"_s, u"G"_s);
    AddLayer(Layers(), 2, 0, {}, u"6"_s, u"G"_s);
    AddLayer(Layers(), 2, 1, u"4"_s, u"5"_s, u"S"_s);
    TSVO_QSchichten records;
    ASSERT_EQ(Run(records), klqce_OK);
    // The needed definition is listed after the one that was asked for; the expectations on entry
    // 1 below rely on that order.
    EXPECT_EQ(Query->ClassLayers->GetAsString(u','), u"3,7"_s);
    ASSERT_EQ(records.Count(), 2);
    for (const std::unique_ptr<TSVO_QMSchicht>& record : records.Schichten) {
        for (const TSVO_QSSchicht* layer : {record->MSchicht.get(), record->SubSchichten.front().get()}) {
            ASSERT_EQ(layer->CalcLay.CalculatedLayers.size(), 2u);
            EXPECT_EQ(layer->CalcLay.CalculatedLayers.at(1).LayerID, 7);
            // Definition 7 looks for gravel and its condition holds on several of these layers,
            // yet its entry stays unfulfilled. The engine uses the outcome for the rule of
            // definition 3 without reporting it, so an entry with neither LayerTrue nor LayerErr
            // does not prove that the formula was false.
            EXPECT_FALSE(layer->CalcLay.CalculatedLayers.at(1).LayerTrue);
            EXPECT_FALSE(layer->CalcLay.CalculatedLayers.at(1).LayerErr);
        }
    }
    // Definition 7 held on the gravel sub-layer of the first layer only.
    EXPECT_EQ(TrueLayers(*records.Item(0)->MSchicht), QList<quint16>{3});
    // The sub-layer here is sand, so definition 7 does not hold on it, the rule of definition 3 is
    // not met and nothing remains to report.
    EXPECT_EQ(TrueLayers(*records.Item(1)->MSchicht), QList<quint16>{});
}

TEST_F(LayerQueryEngineTest, ResultValuesOfSubLayersWithTheMainLayersDepths)
{
    // The last argument is the result expression, evaluated apart from the formula. The formula
    // $0: holds on all layers, so each entry can carry a value.
    AddDefinition(*Query, 1, u"$0:"_s, u"$%ZOBEN$ * 10"_s);
    // Lf is a parameter of the result expression with its value given here. The decimal comma is
    // understood: the main layer ending at 4 gives 4 + 0.5 = 4.5.
    AddDefinition(*Query, 2, u"$0:"_s, u"$%ZUNTEN$ + $Lf$"_s)->LayerResult()->SetResultParams(u"Lf=0,5"_s);
    AddDefinition(*Query, 3, u"$0:"_s, u"$%MAECHT$"_s);
    AddDefinition(*Query, 4, u"$0:"_s, u"$ZBEG$ * 2"_s);
    AddClassification(*Query, 1, u"0"_s);
    AddLayer(Layers(), 1, 0, {}, u"4"_s, u"S"_s, u"3"_s);
    AddLayer(Layers(), 1, 1, {}, u"2"_s, u"S"_s, u"1"_s);       // its top is the main layer's
    AddLayer(Layers(), 1, 2, u"2"_s, {}, u"S"_s, u"2"_s);       // its bottom is the main layer's
    TSVO_QSchichten records;
    ASSERT_EQ(Run(records), klqce_OK);
    ASSERT_EQ(records.Count(), 1);
    const TSVO_QMSchicht& record = *records.Item(0);
    ASSERT_EQ(record.SubSchichten.size(), 2u);
    const TSVO_QSSchicht& topless = *record.SubSchichten.at(0);
    const TSVO_QSSchicht& bottomless = *record.SubSchichten.at(1);
    // The two flags mark a depth the sub-layer did not have itself and took from its main layer.
    // The depth is filled in all the same, so the number alone does not show where it came from.
    EXPECT_TRUE(topless.HGTCalc);
    EXPECT_FALSE(topless.LGTCalc);
    EXPECT_EQ(topless.HG, 0.0);
    EXPECT_EQ(topless.LG, 2.0);
    EXPECT_FALSE(bottomless.HGTCalc);
    EXPECT_TRUE(bottomless.LGTCalc);
    EXPECT_EQ(bottomless.LG, 4.0);

    // Turns an entry whose expression failed into an empty optional, so that a whole row of values
    // and failures can be compared at once.
    const auto values = [](const TSVO_QSSchicht& Layer) {
        QList<std::optional<double>> result;
        for (const TSVQ_CalculatedSingleLayer& entry : Layer.CalcLay.CalculatedLayers)
            result.append(entry.ExprErr ? std::nullopt : std::optional<double>(entry.ExprValue));
        return result;
    };
    using V = QList<std::optional<double>>;
    // The main layer runs from 0 to 4 with the value 3: 0 * 10, 4 + 0.5, 4 - 0 and 3 * 2.
    EXPECT_EQ(values(*record.MSchicht), (V{0.0, 4.5, 4.0, 6.0}));
    // An expression that reads a depth taken over from the main layer gives no value. Here the top
    // is taken over, so the first expression and the thickness fail, while 2 + 0.5 and 1 * 2 are
    // calculated.
    EXPECT_EQ(values(topless), (V{std::nullopt, 2.5, std::nullopt, 2.0}));
    // The opposite case: its own top gives 2 * 10 = 20, but the bottom and the thickness depend on
    // the depth taken over.
    EXPECT_EQ(values(bottomless), (V{20.0, std::nullopt, std::nullopt, 4.0}));
    const TKClass_SVQ_Layer* first = Query->FindLayer(1);
    // The flags record which depths an expression reads, ExprHasDepthF for the top and
    // ExprHasDepthT for the bottom. A thickness needs both, and a plain field such as $ZBEG$ does
    // not set the flag for the top.
    EXPECT_TRUE(first->ExprHasDepthF);
    EXPECT_FALSE(first->ExprHasDepthT);
    EXPECT_TRUE(Query->FindLayer(3)->ExprHasDepthF);
    EXPECT_TRUE(Query->FindLayer(3)->ExprHasDepthT);
    EXPECT_FALSE(Query->FindLayer(4)->ExprHasDepthF);
}

// ---- Progress and the running flag ----

// Runs the action of each progress step once.
class TSteppingInteraction : public TKRecordingInteraction {
public:
    // May stay empty, in which case the class just records like its base.
    std::function<void()> OnStep;
    void IncProgressPosition() override
    {
        // The step is counted before the action runs, so it is recorded even if the action throws.
        TKRecordingInteraction::IncProgressPosition();
        if (OnStep) {
            // Empties OnStep before the call. An action that starts a run of its own, or one that
            // throws, therefore cannot be called again by a later step.
            const std::function<void()> step = std::exchange(OnStep, {});
            step();
        }
    }
};

TEST_F(LayerQueryEngineTest, MoreThanOneMainRecordShowsTheProgressWindow)
{
    AddDefinition(*Query, 1, u"$1:"_s);
    AddClassification(*Query, 1, u"1"_s);
    AddLayer(Layers(), 1, 0, {}, u"2"_s, u"S"_s);
    TSVO_QSchichten one;
    ASSERT_EQ(Run(one), klqce_OK);
    // A single main record is processed without opening the window, so tests that need a progress
    // step have to add at least two main layers.
    EXPECT_TRUE(Interaction.Captions.isEmpty());

    AddLayer(Layers(), 2, 0, {}, u"4"_s, u"G"_s);
    AddLayer(Layers(), 2, 1, u"2"_s, u"3"_s, u"G"_s);
    AddLayer(Layers(), 3, 0, {}, u"6"_s, u"S"_s);
    TSVO_QSchichten three;
    ASSERT_EQ(Run(three), klqce_OK);
    EXPECT_EQ(Interaction.Captions, QStringList{GetResMessage(1494)});
    EXPECT_EQ(GetResMessage(1494), u"Recalculation"_s);
    EXPECT_EQ(Interaction.Texts, (QStringList{u"Current layer : 0"_s, u"Current layer : 1"_s, u"Current layer : 2"_s}));
    // Four table records give three steps, as the sub-layer is handled within its main layer. The
    // texts count from 0.
    EXPECT_EQ(Interaction.Steps, 3);
    // The window is stopped once and its usage count returns to 0, so opening and closing are
    // balanced.
    EXPECT_EQ(Interaction.Stops, 1);
    EXPECT_EQ(Interaction.UsageCnt, 0);
}

TEST_F(LayerQueryEngineTest, ANestedRunIsRefusedAndTheOuterRunKeepsItsResults)
{
    TSteppingInteraction stepping;
    // Puts the stepping interaction in the place of the fixture's own for this scope. It is
    // declared after the object it refers to and is therefore released before it.
    const TKInteractionGuard guard(stepping);
    AddDefinition(*Query, 1, u"$1:"_s);
    AddDefinition(*Query, 2, u"$2:"_s);
    AddClassification(*Query, 1, u"1"_s);
    AddClassification(*Query, 2, u"2"_s);
    AddLayer(Layers(), 1, 0, {}, u"2"_s, u"S"_s);
    // The second main layer is what makes the run show progress and so reach OnStep.
    AddLayer(Layers(), 2, 0, {}, u"4"_s, u"G"_s);
    // The other object gets no level, so a nested preparation that went through would replace the
    // 3.0 the outer run works with.
    SetGroundWater(*Object, 3.0, std::nullopt);

    // A repaint of another object while the progress window runs its events.
    TKOwned<TKClass_KolvexObject> other = NewObject();
    AddLayer(LayerTable(*other), 1, 0, {}, u"9"_s, u"G"_s);
    // Optional, so that an action that was never called leaves them empty and fails the
    // expectations, instead of passing with a default value.
    std::optional<TSVQ_ClassError> nested;
    std::optional<bool> nestedEvaluation;
    TSVO_QSchichten nestedRecords;
    // Runs inside the outer run below and captures by reference; the variables it uses are
    // declared before that run and outlive it.
    stepping.OnStep = [&] {
        EXPECT_TRUE(Query->Running());
        nested = Query->SVQ_INT_CalcClassificationSchichten(*other, 2, LayerTable(*other), nullptr, false, 0, 0, true,
                                                            nestedRecords);
        // The preparation is also called directly, because it would replace the definitions and
        // the ground water level of the outer run. The list 1 and the level 3.0 checked afterwards
        // show that it leaves both alone.
        Query->SVQ_PrepareClassification(*other, 2, u"LAYERS"_s);
        nestedEvaluation = Query->SVQ_CalcClassificationForSchichten(*other, 2, *Layers().GetTableStructure(),
                                                                     nestedRecords);
    };
    TSVO_QSchichten records;
    ASSERT_EQ(Run(records), klqce_OK);
    // A refused run returns klqce_calc, the same code as a failed formula, and adds no records.
    EXPECT_EQ(nested, klqce_calc);
    EXPECT_EQ(nestedEvaluation, false);
    EXPECT_EQ(nestedRecords.Count(), 0);
    ASSERT_EQ(records.Count(), 2);
    EXPECT_EQ(TrueLayers(*records.Item(0)->MSchicht), QList<quint16>{1});
    EXPECT_EQ(TrueLayers(*records.Item(1)->MSchicht), QList<quint16>{});
    EXPECT_EQ(Query->ClassLayers->GetAsString(u','), u"1"_s);
    EXPECT_EQ(Query->GW, 3.0);
    EXPECT_FALSE(Query->Running());

    // Afterwards a run is possible again.
    TSVO_QSchichten again;
    // The same call that was refused before. The layer of the other object is gravel and fulfils
    // definition 2.
    EXPECT_EQ(Query->SVQ_INT_CalcClassificationSchichten(*other, 2, LayerTable(*other), nullptr, false, 0, 0, true,
                                                         again),
              klqce_OK);
    EXPECT_EQ(TrueLayers(*again.Item(0)->MSchicht), QList<quint16>{2});
}

TEST_F(LayerQueryEngineTest, AnErrorDuringARunStopsTheWindowAndEndsTheRun)
{
    TSteppingInteraction stepping;
    const TKInteractionGuard guard(stepping);
    // Thrown at the first progress step, when the window is already open and the query is marked
    // as running.
    stepping.OnStep = [] { throw std::runtime_error("stopped"); };
    AddDefinition(*Query, 1, u"$1:"_s);
    AddClassification(*Query, 1, u"1"_s);
    AddLayer(Layers(), 1, 0, {}, u"2"_s, u"S"_s);
    AddLayer(Layers(), 2, 0, {}, u"4"_s, u"G"_s);
    TSVO_QSchichten records;
    // The exception reaches the caller instead of becoming an error code. The checks that follow
    // make sure that the window and the running flag are released on this way out too; a flag left
    // set would make the query refuse every later run.
    EXPECT_THROW(Run(records), std::runtime_error);
    EXPECT_EQ(stepping.Stops, 1);
    EXPECT_EQ(stepping.UsageCnt, 0);
    EXPECT_FALSE(Query->Running());
    TSVO_QSchichten again;
    // Goes through because OnStep was emptied before it threw.
    EXPECT_EQ(Run(again), klqce_OK);
}

// ---- The syntax check and the use of conditions ----

TEST_F(LayerQueryEngineTest, TheSyntaxCheckOfFormulas)
{
    // Code 1 stands for a reference without a number, 2 for an unknown condition, 3 for an unknown
    // field, 4 for a formula that cannot be parsed and 5 for one that fails when calculated. Param
    // names the culprit for 1 to 3 and is empty otherwise. The check really calculates: the
    // divisor of the last formula is zero for the value 1 alone, and it still ends in code 5. An
    // OnError clause does not hide such a failure from the check.
    const struct {
        QString Formula;
        qint32 Code;
        QString Param;
        QString Message;
    } rows[] = {
        {u"$1: AND $ZBEG$ > 2"_s, 0, {}, {}},
        {u"$0:"_s, 0, {}, {}},
        {u"$ZBEG[NULL>=5]$ AND $2:"_s, 0, {}, {}},
        {u"$NOTE$ = 'it''s' OR $%MAECHT$ > 1"_s, 0, {}, {}},
        {u"$1: AND 1/0 = 1 [OnError:Result=false]"_s, 5, {}, GetResMessage(4382)},
        {u"$x: AND $1:"_s, 1, u"$x:"_s, {}},
        {u"$1: OR $99:"_s, 2, u"$99:"_s, {}},
        {u"$1: AND $NOFIELD$ = 1"_s, 3, u"$NOFIELD$"_s, {}},
        {u"$1: AND"_s, 4, {}, GetResMessage(4381)},
        {u"($1: OR $2:"_s, 4, {}, GetResMessage(4381)},
        {u"$ZBEG$ / ($ZBEG$ - 1) > 0"_s, 5, {}, GetResMessage(4382)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Formula.toStdString());
        // Preset so that the rows with an empty Param prove that the check clears the output.
        QString param = u"stale"_s;
        EXPECT_EQ(Query->CheckLayerFormula(row.Formula, param), row.Code);
        EXPECT_EQ(param, row.Param);
        const QString message = Query->GetLayerDefSyntaxMsg(row.Formula);
        if (row.Code == 0) {
            EXPECT_EQ(message, QString());
        } else if (row.Code <= 3) {
            // The message IDs follow the codes: 1 gives 4378, 2 gives 4379 and 3 gives 4380, each
            // with the parameter inserted. A new code between them would shift this mapping.
            EXPECT_EQ(message, GetResMessageFmt(quint16(4377 + row.Code), {row.Param}));
            EXPECT_TRUE(message.contains(row.Param));
        } else {
            EXPECT_EQ(message, row.Message);
        }
    }
    EXPECT_TRUE(GetResMessage(4378).startsWith(u"The ID of the single condition is defined wrong"_s));
    EXPECT_TRUE(GetResMessage(4379).startsWith(u"The ID of the single condition does not exist"_s));

    // A layer definition of the query validates its formula.
    TKClass_SVQ_Layer* layer = AddDefinition(*Query, 1, u"$99:"_s);
    EXPECT_EQ(Invalid(*layer), GetResMessageFmt(4379, {u"$99:"_s}));
    layer->SetLayerDef(u"$1:"_s);
    EXPECT_EQ(Invalid(*layer), QString());

    // An object type without layer table checks nothing.
    Query->SetObjectTypeDesc(u"UNKNOWN"_s);
    QString param;
    // The formula has both an unknown condition and an open end, yet it passes, because the check
    // needs the layer table to judge it. A result of 0 is therefore no proof of a correct formula.
    EXPECT_EQ(Query->CheckLayerFormula(u"$99: AND"_s, param), 0);
    EXPECT_EQ(Query->GetLayerDefSyntaxMsg(u"$x:"_s), QString());
}

TEST_F(LayerQueryEngineTest, AConditionAFormulaUsesIsNotDeleted)
{
    // Condition 1 is used in a formula and condition 3 in a result expression, and both count as
    // use. No classification is added, so the definitions themselves are what is looked through.
    AddDefinition(*Query, 1, u"$ZBEG$ > 2 AND $1:"_s);
    AddDefinition(*Query, 2, u"$0:"_s, u"$3: * 2"_s);
    TKClass_SVQ_Layer* unclassified = AddDefinition(*Query, 3, u"$0:"_s);
    Q_UNUSED(unclassified);
    // Condition 2 is not referred to anywhere. Condition 0 is expected to count as used.
    for (const auto& [id, used] : {std::pair{1, true}, std::pair{2, false}, std::pair{3, true}, std::pair{0, true}}) {
        EXPECT_EQ(Query->ClassificationParamsHasThisID(quint16(id)), used) << id;
    }
    TKClass_SVQ_Clausels* conditions = Query->Definitions()->Clausels();
    // The refusal comes with a notice to the user; the permitted deletion further down adds none,
    // so the number of notices stays at 1.
    EXPECT_FALSE(conditions->BeforeUserDeleteCollectionItem(Query->FindClausel(1)));
    ASSERT_EQ(Interaction.Notices.size(), 1);
    EXPECT_EQ(Interaction.Notices.front().Msg, GetResMessage(4120));
    EXPECT_TRUE(conditions->BeforeUserDeleteCollectionItem(Query->FindClausel(2)));
    EXPECT_EQ(Interaction.Notices.size(), 1);
}

// ---- Work records ----

TEST_F(LayerQueryEngineTest, WorkRecordsAnswerTheirResults)
{
    // Only definition 4 exists in the query, so it is the one that an ID in the results can be
    // resolved to.
    AddDefinition(*Query, 4, u"$0:"_s);
    TSVO_QSSchicht record;
    TSVO_KLQExecuteResult result;
    record.HG = 1.0;
    record.LG = 3.5;
    // Without any entries the main ID is 0 and the expression counts as failed, yet Unique is
    // true. Callers have to look at MainID before they rely on Unique.
    record.GetExecuteResult(result);
    EXPECT_EQ(result.MainID, 0);
    EXPECT_TRUE(result.Unique);
    EXPECT_TRUE(result.ExprError);
    EXPECT_EQ(result.SLG, 3.5);
    EXPECT_EQ(record.Thickness(), 2.5);
    EXPECT_EQ(record.FirstTrueLayer(*Query), nullptr);

    // The values are ID, LayerErr, LayerTrue, ExprErr and ExprValue. Definition 2 is not
    // fulfilled, while 4 and 5 are; the result takes the first fulfilled one, 4, with its value
    // 7.5, and is not unique because of 5.
    record.CalcLay.CalculatedLayers = {{2, false, false, true, 0.0}, {4, false, true, false, 7.5}, {5, false, true, true, 0.0}};
    record.GetExecuteResult(result);
    EXPECT_EQ(result.MainID, 4);
    EXPECT_FALSE(result.Unique);
    EXPECT_FALSE(result.ExprError);
    EXPECT_EQ(result.ExprValue, 7.5);
    EXPECT_EQ(result.SHG, 1.0);
    EXPECT_EQ(record.CalcLay.TrueCount(), 2);
    EXPECT_EQ(record.FirstTrueLayer(*Query), Query->FindLayer(4));

    TKOwned<TKClass_IDList> ids = TK_Kolvex::CreateRoot<TKClass_IDList>();
    // One asks whether any fulfilled ID is in the list, All whether none of them is missing from
    // it. The fulfilled IDs are 4 and 5, so the list 4 meets the first question alone, and further
    // IDs such as 2 and 9 do no harm.
    const struct {
        QString IDs;
        bool One;
        bool All;
    } lists[] = {{u"4"_s, true, false}, {u"4,5"_s, true, true}, {u"2"_s, false, false}, {u"2,4,5,9"_s, true, true}};
    for (const auto& row : lists) {
        ids->SetSeparatedIDs(row.IDs, u',', false, false);
        EXPECT_EQ(record.IsOneTrueLayerIDInList(*ids), row.One) << row.IDs.toStdString();
        EXPECT_EQ(record.AllTrueLayerIDsInList(*ids), row.All) << row.IDs.toStdString();
    }
    // With nothing fulfilled the answer is false, although no fulfilled ID is missing from the
    // list.
    record.CalcLay.CalculatedLayers = {{2, false, false, true, 0.0}};
    ids->SetSeparatedIDs(u"2"_s, u',', false, false);
    EXPECT_FALSE(record.AllTrueLayerIDsInList(*ids)) << "none fulfilled";

    TSVO_QSchichten first;
    TSVO_QSchichten second;
    first.Add(std::make_unique<TSVO_QMSchicht>())->SetHGLG(0.0, 2.0);
    // Add takes over the item and returns a plain pointer to it, which is valid as long as some
    // list holds the item.
    TSVO_QMSchicht* moved = second.Add(std::make_unique<TSVO_QMSchicht>());
    moved->SetHGLG(2.0, 5.0);
    // Setting the depths also sets the range, here 2 to 5 and thus a thickness of 3, and passes it
    // on to the main layer record that a new item already contains.
    EXPECT_EQ(moved->RangeMaecht(), 3.0);
    EXPECT_EQ(moved->MSchicht->RangeHG, 2.0);
    // Moves the items over rather than copying them: the source ends up empty, and the pointer
    // taken before still names the same item, now second in the other list.
    first.AddFrom(second);
    EXPECT_EQ(second.Count(), 0);
    ASSERT_EQ(first.Count(), 2);
    EXPECT_EQ(first.Item(1), moved);
}

} // namespace
} // namespace TK_SVQ_LayerQueryEngine_test
