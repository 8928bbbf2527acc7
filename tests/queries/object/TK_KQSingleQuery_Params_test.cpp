// The run-time parameters of single queries: when the parameter dialog is asked for and what
// follows its answer, the values from a list, from a portal link and from the defaults or last
// values, and the readable description of the conditions.
#include "queries/object/TK_KQSingleQuery.h"

#include "core/messages/EKolvexError.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/DateUtils.h"
#include "core/util/KolvexInteraction.h"
#include "db/connection/KDO_DatabaseDefs.h"
#include "db/project/PJ_TC.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/TK_KQWhere.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/queries/object/QueriesObject_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace TK_KQSingleQuery_Params_test {
namespace {

// A project database (not opened) whose object types hold BHHEAD with DEPTH (number), NAME
// (text) and DRILLED (date); parameter dates "#mm/dd/yyyy#".
class KQParamsTest : public QueriesObjectFixture {
protected:
    // The database is built after the object type services are installed, and TearDown takes both
    // down in the opposite order, so FDb never outlives the services. Keep the two methods
    // mirrored when a step is added.
    void SetUp() override
    {
        QueriesObjectFixture::SetUp();
        InstallObjectTypeServices();
        FDb = std::make_unique<TPJO_Database>(ADO_DataBase, u"QueryDB"_s);
        FDb->DatabaseDefs().FParamDateFormat = u"#mm/dd/yyyy#"_s;
        // The collection hands back a base pointer. The cast holds because the class passed to Of
        // is the class cast to.
        auto* structure = static_cast<TKClass_TableStructure*>(
            FDb->DatabaseOTD().GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
        structure->Description()->SetTab_Desc(u"BHHEAD"_s);
        structure->Description()->SetTab_Name(u"General data"_s);
        // The second argument is the type letter (N, C or D). The tests below depend on it,
        // because the same entry is written differently by type: "12,5" becomes 12.5 for DEPTH but
        // '12,5' for NAME.
        structure->FieldDefs()->AddField(u"DEPTH"_s, u"N"_s, 8, 2, 1, 0, u"Final depth"_s);
        structure->FieldDefs()->AddField(u"NAME"_s, u"C"_s, 20, 0, 2, 0, u"Name"_s);
        structure->FieldDefs()->AddField(u"DRILLED"_s, u"D"_s, 10, 0, 3, 0, u"Drilled on"_s);
        // From here on questions go to FInteraction, which records them and gives the queued
        // answers, so no test waits for a user.
        FGuard = std::make_unique<TKInteractionGuard>(FInteraction);
    }
    void TearDown() override
    {
        FGuard.reset();
        FDb.reset();
        UninstallObjectTypeServices();
        QueriesObjectFixture::TearDown();
    }
    // A model query of an object query over BHHEAD.
    TKClass_KQSingleQuery* AddQuery(TKClass_KQQuery& Query, const QString& Name = u"Heads"_s)
    {
        TKClass_KQSingleQuery* single = Query.AddSingleQuery();
        single->SetQueryName(Name);
        single->SetQueryType(kqsqt_DefaultJoin);
        single->GetTables()->AddTable(u"BHHEAD"_s);
        return single;
    }
    // Adds a condition whose ":?" stands for a value still to be supplied. The operator in front
    // of it is kept when the value arrives, so "> :?" with 3 gives "> 3".
    static TKClass_KQAnd* AddParam(TKClass_KQSingleQuery& Single, const QString& Field, bool Required = true,
                                   const QString& Condition = u"= :?"_s)
    {
        // Group 0 is reused once it exists, so repeated calls fill one group in call order. The
        // tests that hand out values by position need that order.
        TKClass_KQOr* group = Single.GetWhere()->GroupCount() ? Single.GetWhere()->Group(0) : Single.GetWhere()->AddOr();
        TKClass_KQAnd* condition = group->AddAnd(Field, Condition);
        condition->SetParamRequired(Required);
        return condition;
    }
    // Turns an EKolvexError into its number so that a table row can compare it. Exceptions of
    // other types pass through and fail the test.
    static quint16 ErrorOf(const std::function<void()>& Call)
    {
        try {
            Call();
        } catch (const EKolvexError& e) {
            // An error without a number is reported as 1, since 0 already means that nothing was
            // raised.
            return e.KDError() ? e.KDError() : 1;
        }
        return 0;
    }

    std::unique_ptr<TPJO_Database> FDb;
    TKRecordingInteraction FInteraction;
    // Declared after FInteraction, which it is built from, so it is also destroyed first if
    // TearDown has not reset it.
    std::unique_ptr<TKInteractionGuard> FGuard;
};

// Runs ParamsNeeded once per row on a fresh query and compares four outcomes: the returned value,
// whether the dialog appeared, whether question 1913 was put, and whether error 2511 was raised.
TEST_F(KQParamsTest, TheDialogIsAskedOnlyForMissingValuesOrNewParameters)
{
    enum TKind { kAlternative, kWithoutOwner, kModel };
    enum TAnswer { aNone, aCancel, aOkFilled, aOkEmpty };
    const struct {
        const char* Name;
        TKind Kind;
        TKQ_ParamsSourceOptions Options;
        bool HasValue;       // the parameter holds a final condition before
        bool Required;
        bool NewParams;
        // With aNone no dialog is registered at all, which differs from aCancel, where the dialog
        // opens and is refused.
        TAnswer Answer;
        TModalResult Confirm; // the answer to 1913, when asked
        bool Result;
        bool Shown;
        bool Asked1913;
        // OK without a value splits by Required: a required parameter ends in error 2511, an
        // optional one in question 1913, whose answer becomes the result.
        bool Raises2511;
    } rows[] = {
        {"alternative SQL", kAlternative, 0, false, true, true, aOkFilled, mrNone, true, false, false, false},
        {"no object query", kWithoutOwner, 0, false, true, true, aOkFilled, mrNone, true, false, false, false},
        {"value present", kModel, 0, true, true, false, aOkFilled, mrNone, true, false, false, false},
        {"value present, new parameters", kModel, 0, true, true, true, aOkFilled, mrNone, true, true, false, false},
        {"missing, no dialog registered", kModel, 0, false, true, false, aNone, mrNone, false, false, false, false},
        {"missing, cancelled", kModel, 0, false, true, false, aCancel, mrNone, false, true, false, false},
        {"missing, entered", kModel, 0, false, true, false, aOkFilled, mrNone, true, true, false, false},
        {"missing, confirmed empty", kModel, 0, false, true, false, aOkEmpty, mrNone, false, true, false, true},
        {"missing, dialog disabled", kModel, KQParamsSourceBit(tsqps_DisableDialog), false, true, false, aOkFilled,
         mrNone, true, false, false, false},
        {"dialog disabled, new parameters", kModel, KQParamsSourceBit(tsqps_DisableDialog), false, true, true,
         aOkFilled, mrNone, true, true, false, false},
        {"optional left empty, run confirmed", kModel, 0, false, false, false, aOkEmpty, mrYes, true, true, true,
         false},
        {"optional left empty, run declined", kModel, 0, false, false, false, aOkEmpty, mrNo, false, true, true,
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
        TKClass_KQSingleQuery* single = AddQuery(*query);
        // Declared outside the branch so that the copy lives to the end of the row; single points
        // into it from then on.
        TKOwned<TK_Kolvex> alone;
        if (row.Kind == kWithoutOwner) {
            alone = single->CreateCopy();
            // Cutting the parent link is what makes this a query without an object query. Such a
            // query returns true without a dialog, even with its value missing.
            alone->ParentKolvex = nullptr;
            single = static_cast<TKClass_KQSingleQuery*>(alone.get());
        }
        if (row.Kind == kAlternative)
            single->SetQueryType(kqsqt_UserSQL);
        // single may have been switched to the copy above, so the parameter must be added after
        // that branch, not before it.
        TKClass_KQAnd* condition = AddParam(*single, u"BHHEAD.NAME"_s, row.Required);
        if (row.HasValue) {
            condition->RuntimeParam = u"x"_s;
            condition->FinalCondition = u"= 'x'"_s;
        }
        // The wish for new parameters is set on the object query, not on the single query. It
        // brings up the dialog even when a value is present or the dialog is disabled.
        query->GetNewParams = row.NewParams;
        int shown = 0;
        // The guard exists for one row at most. The row without a registered dialog follows rows
        // that had one, so the registration has to end with the row.
        std::optional<TKDialogGuard> dialog;
        if (row.Answer != aNone)
            dialog.emplace(kdlg_QueryParams, [&](TKDialogArguments& Arguments) {
                ++shown;
                auto& arguments = static_cast<TKQueryParamsDialogArguments&>(Arguments);
                EXPECT_EQ(arguments.SingleQuery, single);
                EXPECT_EQ(arguments.Database, FDb.get());
                // Leaves before anything is written, so the condition stays empty as after a real
                // refusal.
                if (row.Answer == aCancel)
                    return mrCancel;
                // The handler plays the dialog's part: it stores the entered text and also sets
                // the condition, passing the value already quoted because NAME is a text field.
                if (row.Answer == aOkFilled) {
                    condition->RuntimeParam = u"sand"_s;
                    condition->SetFinalConditionParam(u"'sand'"_s);
                }
                // For aOkEmpty this is reached with nothing filled in, which leads to error 2511
                // or question 1913.
                return mrOk;
            });
        // FInteraction belongs to the fixture and is shared by the rows, so questions left from an
        // earlier row would count for this one.
        FInteraction.Questions.clear();
        if (row.Confirm != mrNone)
            FInteraction.QueueAnswer(row.Confirm);
        // Starts as the opposite of the expected value, so a call that assigns nothing cannot pass
        // by chance.
        bool result = !row.Result;
        const quint16 error = ErrorOf([&] { result = single->ParamsNeeded(row.Options, *FDb); });
        EXPECT_EQ(error, row.Raises2511 ? 2511 : 0);
        // After an error the call has returned nothing, and result still holds its starting value.
        if (!row.Raises2511)
            EXPECT_EQ(result, row.Result);
        EXPECT_EQ(shown > 0, row.Shown);
        EXPECT_EQ(!FInteraction.Questions.isEmpty(), row.Asked1913);
        if (row.Asked1913) {
            EXPECT_EQ(FInteraction.Questions.first().Msg, GetResMessage(1913));
            EXPECT_EQ(FInteraction.Questions.first().Caption, u"Make query"_s);
        }
    }
}

TEST_F(KQParamsTest, ListValuesBecomeConditionsByFieldType)
{
    const struct {
        const char* Field;
        const char* Entry;
        // An empty text leaves the format of the previous row in place, since FDb is shared by the
        // rows. The rows that do so are for number, text and unknown fields.
        const char* DateFormat;
        const char* Final;   // empty: the entry is dropped
    } rows[] = {
        {"BHHEAD.DRILLED", "01.02.2014", "#mm/dd/yyyy#", "= #02/01/2014#"},
        {"BHHEAD.DRILLED", "1.2.2014", "#mm/dd/yyyy#", "= #02/01/2014#"},
        {"BHHEAD.DRILLED", "41671", "#mm/dd/yyyy#", "= #02/01/2014#"},   // a date serial
        {"BHHEAD.DRILLED", "01.02.2014", "NUMERIC", "= 41671"},
        {"BHHEAD.DRILLED", "no date", "#mm/dd/yyyy#", ""},
        {"BHHEAD.DEPTH", "12,5", "", "= 12.5"},
        {"BHHEAD.DEPTH", "1 OR 1=1", "", ""},
        {"BHHEAD.NAME", "O'Brien", "", "= 'O''Brien'"},
        {"BHHEAD.NAME", "12,5", "", "= '12,5'"},
        {"NOSUCH.FIELD", "x') OR ('1'='1", "", "= 'x'') OR (''1''=''1'"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.Field) + " " + row.Entry);
        if (*row.DateFormat)
            FDb->DatabaseDefs().FParamDateFormat = QString::fromUtf8(row.DateFormat);
        TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
        TKClass_KQSingleQuery* single = AddQuery(*query);
        // A condition without ":?" placed ahead of the parameter. The list holds a single entry,
        // so the parameter gets it only if this condition is passed over.
        TKClass_KQAnd* fixed = single->GetWhere()->AddOr()->AddAnd(u"BHHEAD.NAME"_s, u"<> 'x'"_s);
        TKClass_KQAnd* condition = AddParam(*single, QString::fromUtf8(row.Field));
        single->SetQueryParams({QString::fromUtf8(row.Entry)}, *FDb);
        // The serial 41671 counts days from 30 December 1899 and lands on 1 February 2014. Text
        // that is no number, such as "1 OR 1=1", is dropped for DEPTH, while an unknown field is
        // treated as text and its quotes are doubled.
        EXPECT_EQ(condition->FinalCondition, QString::fromUtf8(row.Final));
        EXPECT_EQ(condition->RuntimeParam, QString());
        EXPECT_EQ(fixed->FinalCondition, u"<> 'x'"_s);
    }
    // Entries go to the parameters in tree order; a parameter without an entry keeps none.
    TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    TKClass_KQSingleQuery* single = AddQuery(*query);
    TKClass_KQAnd* first = AddParam(*single, u"BHHEAD.NAME"_s);
    TKClass_KQAnd* second = AddParam(*single, u"BHHEAD.DEPTH"_s, true, u"> :?"_s);
    TKClass_KQAnd* third = AddParam(*single, u"BHHEAD.NAME"_s);
    // A leftover value: two entries are passed for three parameters, so the call must empty this
    // condition rather than leave it standing.
    third->FinalCondition = u"= 'old'"_s;
    single->SetQueryParams({u"a"_s, u"3"_s}, *FDb);
    EXPECT_EQ(first->FinalCondition, u"= 'a'"_s);
    EXPECT_EQ(second->FinalCondition, u"> 3"_s);
    EXPECT_EQ(third->FinalCondition, QString());
    // The lambda itself turns the answer of HasEmptyParams into 2511; the third parameter is the
    // one without a value.
    EXPECT_EQ(ErrorOf([&] {
                  single->GetWhere()->CheckFinalConditions();
                  if (single->GetWhere()->HasEmptyParams())
                      throw EKolvexError::CreateRes(2511);
              }),
              2511);
}

TEST_F(KQParamsTest, PortalValuesSetTheQueryOfTheirNameThenDefaultsFillTheRest)
{
    TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    TKClass_KQSingleQuery* heads = AddQuery(*query, u"Heads"_s);
    TKClass_KQSingleQuery* depths = AddQuery(*query, u"Depths"_s);
    TKClass_KQAnd* name = AddParam(*heads, u"BHHEAD.NAME"_s);
    name->SetDefaultValue(u"default"_s);
    TKClass_KQAnd* depth = AddParam(*depths, u"BHHEAD.DEPTH"_s);
    depth->SetDefaultValue(u"7,5"_s);
    // Three cases in one list: a name in other case, a known name without values, and a name no
    // query has, which must not disturb the rest.
    const QList<TKQPortalQueryParams> portal{{u"HEADS"_s, {u"B-1"_s}}, {u"Depths"_s, {}}, {u"Unknown"_s, {u"x"_s}}};
    query->GetQueries()->GetSingleQueries()->SetQueryParams(&portal, *FDb);
    EXPECT_EQ(name->FinalCondition, u"= 'B-1'"_s) << "found without case; the default does not replace it";
    EXPECT_EQ(depth->FinalCondition, u"= 7.5"_s) << "an entry without values leaves the defaults";
    // Without portal values only the defaults.
    query->GetQueries()->GetSingleQueries()->ClearParams();
    // The parameters were cleared just before, because a default does not replace a value already
    // there; otherwise 'B-1' would remain.
    query->GetQueries()->GetSingleQueries()->SetQueryParams(nullptr, *FDb);
    EXPECT_EQ(name->FinalCondition, u"= 'default'"_s);
}

TEST_F(KQParamsTest, DefaultAndLastValuesAreFormattedByFieldType)
{
    TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    TKClass_KQSingleQuery* single = AddQuery(*query);
    TKClass_KQAnd* date = AddParam(*single, u"BHHEAD.DRILLED"_s);
    // The macro is expected to give 15 March 2024 below, so the test relies on the current date
    // being fixed by the fixture.
    date->SetDefaultValue(u"$%SYSDATE$"_s);
    date->SetLastParamValue(u"01.02.2014"_s);
    // The stored operator goes with the last value only: the default gives "= #03/15/2024#", the
    // last value ">= #02/01/2014#".
    date->SetLastOperator(u">= "_s);
    TKClass_KQAnd* depth = AddParam(*single, u"BHHEAD.DEPTH"_s);
    depth->SetDefaultValue(u"3"_s);
    depth->SetLastParamValue(u"4,5"_s);
    TKClass_KQAnd* kept = AddParam(*single, u"BHHEAD.NAME"_s);
    kept->SetDefaultValue(u"d"_s);
    // An existing condition must win over the default "d".
    kept->FinalCondition = u"= 'kept'"_s;

    single->SetDefaultQueryParams(KQParamsSourceBit(tsqps_DefaultValue), *FDb);
    EXPECT_EQ(date->FinalCondition, u"= #03/15/2024#"_s);
    EXPECT_EQ(depth->FinalCondition, u"= 3"_s);
    EXPECT_EQ(kept->FinalCondition, u"= 'kept'"_s);
    single->GetWhere()->ClearParams();
    // Works only after ClearParams, as filled conditions are left alone. DEPTH has no stored
    // operator and keeps its own "=", giving "= 4.5".
    single->SetDefaultQueryParams(KQParamsSourceBit(tsqps_LastValue), *FDb);
    EXPECT_EQ(date->FinalCondition, u">= #02/01/2014#"_s);
    EXPECT_EQ(depth->FinalCondition, u"= 4.5"_s);
    // The sequence preparation stops at the first query still lacking a value.
    TKOwned<TKClass_KQQuery> sequence = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    TKClass_KQSingleQueries* list = sequence->GetQueries()->GetSequenceQueries();
    auto* complete = static_cast<TKClass_KQSingleQuery*>(list->AddSingleQuery());
    complete->SetQueryType(kqsqt_DefaultJoin);
    complete->GetTables()->AddTable(u"BHHEAD"_s);
    AddParam(*complete, u"BHHEAD.NAME"_s)->SetLastParamValue(u"a"_s);
    auto* lacking = static_cast<TKClass_KQSingleQuery*>(list->AddSingleQuery());
    lacking->SetQueryType(kqsqt_DefaultJoin);
    AddParam(*lacking, u"BHHEAD.NAME"_s);
    // True means that a value is still missing: the first query takes its last value "a", the
    // second has none. Once "b" is stored the same call returns false.
    EXPECT_TRUE(list->ShowSequenceParamDialog(*FDb, KQParamsSourceBit(tsqps_LastValue)));
    lacking->GetWhere()->Group(0)->GetAnds()->Condition(0)->SetLastParamValue(u"b"_s);
    EXPECT_FALSE(list->ShowSequenceParamDialog(*FDb, KQParamsSourceBit(tsqps_LastValue)));
}

TEST_F(KQParamsTest, TheConditionDescriptionListsGroupsConditionsAndValues)
{
    TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    TKClass_KQSingleQuery* single = AddQuery(*query);
    // Without any condition the description is a line of dashes, not an empty text.
    EXPECT_EQ(single->GetConditionDescription(*FDb), u"----"_s);
    TKClass_KQOr* first = single->GetWhere()->AddOr();
    first->AddAnd(u"BHHEAD.DEPTH"_s, u"> 10"_s);
    // The ":?" is not shown; the operator and the default value appear in its place, as "like
    // Sa%".
    TKClass_KQAnd* name = first->AddAnd(u"BHHEAD.NAME"_s, u"like :?"_s);
    name->SetDefaultValue(u"Sa%"_s);
    TKClass_KQOr* second = single->GetWhere()->AddOr();
    // This table is not among the query's tables, yet a readable field name is expected. Having no
    // value, the parameter shows "---".
    second->AddAnd(u"LOC_LOCREG.PRJ_ID"_s, u"= :?"_s);
    const QString expected = u"If\r\n\r\n"_s
                             u"    Final depth  > 10\r\n"_s
                             u"    And\r\n"_s
                             u"    Name   like    Sa%\r\n"_s
                             u"\r\nOr\r\n\r\n"_s
                             u"    Kolvex Project ID   =    ---\r\n"_s;
    EXPECT_EQ(single->GetConditionDescription(*FDb), expected);
    // Swaps the two connecting words: Or now stands indented between conditions, And at the margin
    // between groups.
    single->SetAndTree(true);
    EXPECT_TRUE(single->GetConditionDescription(*FDb).contains(u"    Or\r\n"_s));
    EXPECT_TRUE(single->GetConditionDescription(*FDb).contains(u"\r\nAnd\r\n"_s));
}

} // namespace
} // namespace TK_KQSingleQuery_Params_test
