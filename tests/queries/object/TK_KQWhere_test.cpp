/*
 * Checks how a tree of query conditions is turned into the text of an SQL WHERE clause, and how
 * parameter values get into that text. The fixture owns a single query whose tree the tests fill
 * through one helper: it adds groups and conditions, prepares the final conditions and then
 * supplies values, in that order. The text depends on three inputs: the query's and/or flag, the
 * form flags, and the final condition held by each condition. Other tests work on conditions or a
 * tree without a query, to pin down default values, operators, code lists and the standard
 * reading. The rest cover clearing, field and table lookup, captions, images and collection
 * settings.
 */
#include "queries/object/TK_KQWhere.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/util/DateUtils.h"
#include "tests/queries/object/QueriesObject_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace TK_KQWhere_test {
namespace {

// One condition of a test tree. Value is applied as the parameter's default (as a run fills
// it from a default or last value); Typed is put into the run-time value and the final
// condition as the parameter dialog takes an entry. Distance >= 0 makes a tolerance
// parameter.
struct TCond {
    const char* Field;
    const char* Condition;
    // Null means that no default is assigned at all, so a parameter condition keeps an empty final
    // condition unless Typed supplies one.
    const char* Value = nullptr;
    // Decides what a missing value does to the executed text: an optional condition drops out,
    // while a required one remains as "(A.X )", or is refused if it has a tolerance.
    bool Required = true;
    // Selects how a value is written: 'C' quotes it, 'N' writes a number with a dot, and 'D'
    // writes a date between # signs.
    char FieldType = 'C';
    // "IN", in upper or lower case, makes the value a list whose items are split and written one
    // by one; with the empty default the value is a single item.
    const char* LastOperator = "";
    // The negative default keeps the tolerance setting off; 0 would already turn it on, because
    // the builder helper tests for >= 0.
    double Distance = -1;
    const char* Typed = nullptr;
};
using TGroup = std::vector<TCond>;

class KQWhereTest : public QueriesObjectFixture {
protected:
    void SetUp() override
    {
        QueriesObjectFixture::SetUp();
        FQuery = TK_Kolvex::CreateRoot<TKClass_KQSingleQuery>();
    }
    void TearDown() override
    {
        // The query is released before the base fixture is torn down, so it goes while the things
        // set up by the base still exist.
        FQuery.reset();
        QueriesObjectFixture::TearDown();
    }

    // The reference belongs to the query and is valid only as long as FQuery holds it.
    TKClass_KQWhere& Where() { return *FQuery->GetWhere(); }

    // Builds the tree in the test single query, prepares it as a run does and fills the values.
    void Build(const std::vector<TGroup>& Groups, bool AndTree)
    {
        FQuery->SetAndTree(AndTree);
        // Remembers each new condition with its description for the second pass. The description
        // pointers refer into Groups, which the caller keeps alive for the whole call; the
        // condition pointers are not owned here.
        std::vector<std::pair<TKClass_KQAnd*, const TCond*>> made;
        for (const TGroup& group : Groups) {
            TKClass_KQOr* entry = Where().AddOr();
            for (const TCond& c : group) {
                TKClass_KQAnd* condition =
                    entry->AddAnd(QString::fromUtf8(c.Field), QString::fromUtf8(c.Condition));
                condition->SetParamRequired(c.Required);
                condition->SetLastOperator(QString::fromUtf8(c.LastOperator));
                if (c.Distance >= 0) {
                    condition->SetAddDistanceValue(true);
                    condition->SetDistanceValue(c.Distance);
                }
                made.emplace_back(condition, &c);
            }
        }
        // Has to come before the values: it copies a condition without a parameter into its final
        // condition, so "= 1" is ready for the text. The returned flag is of no interest here.
        Where().CheckFinalConditions();
        for (const auto& [condition, c] : made) {
            if (c->Value)
                condition->AssignDefaultValue(QString::fromUtf8(c->Value), QChar::fromLatin1(c->FieldType), FDatabase);
            // Typed text goes in as it stands, without the quoting or number check of a default.
            // That is how " 012.50 " and "1) OR (1=1" reach the tolerance code unchanged.
            if (c->Typed) {
                condition->RuntimeParam = QString::fromUtf8(c->Typed);
                condition->SetFinalConditionParam(condition->RuntimeParam);
            }
        }
    }

    TKOwned<TKClass_KQSingleQuery> FQuery;
};

// The flags stand for preview, SQL execution and field names in dollars. Execution uses the final
// conditions, and an intree condition anywhere in the tree makes the whole text empty.
constexpr TKQWhereTextForm kExecute{false, true, false};
// Shows the stored condition with its ":?" mark, so a missing or unusable value causes no error in
// this form.
constexpr TKQWhereTextForm kPreview{true, false, false};
// Combines both: stored conditions as in the preview, but an empty text for a tree with intree, as
// in execution.
constexpr TKQWhereTextForm kBuilderPreview{true, true, false};
// Writes A.X as $A.X$ and uses the filled values, yet keeps an INTREE condition in the text.
constexpr TKQWhereTextForm kDollars{false, false, true};

TEST_F(KQWhereTest, WhereTextOfTreeReadingFormAndValues)
{
    struct TCase {
        const char* Name;
        std::vector<TGroup> Groups;
        // False reads the tree as an OR of AND groups, true as an AND of OR groups; the same tree
        // thus gives two different texts.
        bool AndTree;
        TKQWhereTextForm Form;
        const char* Expected;   // none: the text is refused with 2511
    };
    // Parentheses follow the number of parts that remain: one condition gives "(A.X = 1)", and two
    // or more parts get an outer pair. Empty groups and undefined conditions are removed before
    // counting, so a group reduced to one condition is not wrapped again.
    const std::vector<TCase> cases = {
        {"OneCondition", {{{"LOCREG.LOCTYPE", "= 'BH'"}}}, false, kExecute, "(LOCREG.LOCTYPE = 'BH')"},
        {"TwoConditionsInOneGroup", {{{"A.X", "= 1"}, {"A.Y", "= 2"}}}, false, kExecute, "((A.X = 1) AND (A.Y = 2))"},
        {"GroupAndGroupOfOne",
         {{{"A.X", "= 1"}, {"A.Y", "= 2"}}, {{"B.Z", "> 3"}}},
         false,
         kExecute,
         "(((A.X = 1) AND (A.Y = 2)) OR (B.Z > 3))"},
        {"AndTreeTwoGroupsOfTwo",
         {{{"A.W", "= 1"}, {"A.X", "= 2"}}, {{"A.Y", "= 3"}, {"A.Z", "= 4"}}},
         true,
         kExecute,
         "(((A.W = 1) OR (A.X = 2)) AND ((A.Y = 3) OR (A.Z = 4)))"},
        {"GroupsOfOneAreNotWrapped", {{{"A.X", "= 1"}}, {{"B.Y", "= 2"}}}, false, kExecute, "((A.X = 1) OR (B.Y = 2))"},
        {"EmptyTree", {}, false, kExecute, ""},
        {"EmptyGroupIsSkipped", {{}, {{"A.X", "= 1"}}}, false, kExecute, "(A.X = 1)"},
        {"OnlyUndefinedConditions", {{{"A.X", ""}, {"", "= 1"}}}, false, kExecute, ""},
        {"UndefinedBesideDefined", {{{"A.X", ""}, {"A.Y", "= 2"}}}, false, kExecute, "(A.Y = 2)"},
        {"OptionalParamWithoutValueDropsOut",
         {{{"A.X", "= :?", nullptr, false}, {"A.Y", "= 2"}}},
         false,
         kExecute,
         "(A.Y = 2)"},
        {"OnlyOptionalParamsWithoutValue",
         {{{"A.X", "= :?", nullptr, false}}, {{"A.Y", "LIKE :?", nullptr, false}}},
         false,
         kExecute,
         ""},
        {"RequiredParamWithoutValueStaysEmpty",
         {{{"A.X", "= :?"}, {"A.Y", "= 2"}}},
         false,
         kExecute,
         "((A.X ) AND (A.Y = 2))"},
        {"TextParamIsQuoted", {{{"A.NAME", "LIKE :?", "Sm'th%"}}}, false, kExecute, "(A.NAME LIKE 'Sm''th%')"},
        {"PreviewShowsTheStoredCondition", {{{"A.NAME", "LIKE :?", "Sm'th%"}}}, false, kPreview, "(A.NAME LIKE :?)"},
        {"TextAfterTheMarkIsDropped",
         {{{"A.NAME", "LIKE :? ESCAPE '!'", "A!%"}}},
         false,
         kExecute,
         "(A.NAME LIKE 'A!%')"},
        {"OptionalParamWithValueStays",
         {{{"A.N", ">= :?", "5", false, 'N'}, {"A.Y", "= 2"}}},
         false,
         kExecute,
         "((A.N >= 5) AND (A.Y = 2))"},
        {"NumberParamWritesDot", {{{"A.N", ">= :?", "12,5", true, 'N'}}}, false, kExecute, "(A.N >= 12.5)"},
        {"IntreeTreeSendsNothing",
         {{{"A.X", "= 1"}, {"A.CODE", "intree 'S'"}}},
         false,
         kExecute,
         ""},
        {"IntreePreviewShowsAll",
         {{{"A.X", "= 1"}, {"A.CODE", "intree 'S'"}}},
         false,
         kPreview,
         "((A.X = 1) AND (A.CODE intree 'S'))"},
        {"IntreeBuilderPreviewSendsNothing",
         {{{"A.X", "= 1"}, {"A.CODE", "intree 'S'"}}},
         false,
         kBuilderPreview,
         ""},
        {"BuilderPreviewShowsTheStoredCondition",
         {{{"A.NAME", "LIKE :?", "Sm'th%"}}},
         false,
         kBuilderPreview,
         "(A.NAME LIKE :?)"},
        {"IntreeFilterInDollars",
         {{{"A.X", "= 1"}}, {{"A.CODE", "INTREE 'S'"}}},
         false,
         kDollars,
         "(($A.X$ = 1) OR ($A.CODE$ INTREE 'S'))"},
        {"ToleranceTerm",
         {{{"A.T", "= :?", "12,5", true, 'N', "", 0.5}}},
         false,
         kExecute,
         "((A.T >= 12.5-0.5) AND (A.T <= 12.5+0.5))"},
        {"ToleranceTermInDollars",
         {{{"A.T", "= :?", "12,5", true, 'N', "", 0.5}}},
         false,
         kDollars,
         "(($A.T$ >= 12.5-0.5) AND ($A.T$ <= 12.5+0.5))"},
        {"ToleranceValueWrittenAnew",
         {{{"A.T", "= :?", nullptr, true, 'N', "", 0.25, " 012.50 "}}, {{"A.Y", "= 2"}}},
         false,
         kExecute,
         "(((A.T >= 12.5-0.25) AND (A.T <= 12.5+0.25)) OR (A.Y = 2))"},
        {"ToleranceTextThatIsNoNumberIsRefused",
         {{{"A.T", "= :?", nullptr, false, 'N', "", 0.5, "1) OR (1=1"}}},
         false,
         kExecute,
         nullptr},
        {"ToleranceTextThatIsNoNumberInPreview",
         {{{"A.T", "= :?", nullptr, false, 'N', "", 0.5, "1) OR (1=1"}}},
         false,
         kPreview,
         "(A.T = :?)"},
        {"RequiredToleranceWithoutValueIsRefused",
         {{{"A.T", "= :?", nullptr, true, 'N', "", 0.5}}},
         false,
         kDollars,
         nullptr},
        {"OptionalToleranceWithoutValueDropsOut",
         {{{"A.T", "= :?", nullptr, false, 'N', "", 0.5}, {"A.Y", "= 2"}}},
         false,
         kExecute,
         "(A.Y = 2)"},
        {"InListUnquoted", {{{"A.CODE", "IN :?", "BH, SO", true, 'C', "IN"}}}, false, kExecute, "(A.CODE IN ('BH','SO'))"},
        {"InListQuotedInParentheses",
         {{{"A.CODE", "IN :?", " ('BH', 'S,O') ", true, 'C', "in"}}},
         false,
         kExecute,
         "(A.CODE IN ('BH','S,O'))"},
        {"InListWithQuoteInside",
         {{{"A.NAME", "IN :?", "O'Neil, 'D''Arcy'", true, 'C', "IN"}}},
         false,
         kExecute,
         "(A.NAME IN ('O''Neil','D''Arcy'))"},
        {"InListCannotLeaveItsLiteral",
         {{{"A.CODE", "IN :?", "'x') OR (1=1", true, 'C', "IN"}}},
         false,
         kExecute,
         "(A.CODE IN ('''x'') OR (1=1'))"},
        {"InListWithCommaInQuotesAndBlanks",
         {{{"A.NAME", "IN :?", "' a, b ' ,c d,,", true, 'C', "IN"}}},
         false,
         kExecute,
         "(A.NAME IN (' a, b ','c d','',''))"},
        {"InListOfNumbers", {{{"A.N", "IN :?", "(1, 2,3,5)", true, 'N', "IN"}}}, false, kExecute, "(A.N IN (1,2,3,5))"},
        {"InListOfDates",
         {{{"A.D", "IN :?", "01.02.2014,'28.02.2014'", true, 'D', "IN"}}},
         false,
         kExecute,
         "(A.D IN (#02/01/2014#,#02/28/2014#))"},
    };
    // The list cases show how items are split. "' a, b ' ,c d,," gives four items, because a comma
    // inside quotes does not separate and the two trailing commas add two empty items. "'x') OR
    // (1=1" has text after its closing quote, so the whole entry becomes one literal with its
    // quotes doubled. A tolerance of 0.5 around "12,5" becomes the range from 12.5-0.5 to
    // 12.5+0.5, with the arithmetic left in the text.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one query, so the conditions of the previous case have to go before the
        // next tree is built.
        Where().FreeAll();
        Build(c.Groups, c.AndTree);
        if (!c.Expected) {
            try {
                Where().GetWhereClausel(c.Form.AsPreview, c.Form.ForSQLExecute, c.Form.FieldNamesInDollars);
                // Reached only if no exception came. ADD_FAILURE records the failure without
                // throwing, so the handler below does not swallow it.
                ADD_FAILURE() << "no error";
            } catch (const EKolvexError& error) {
                EXPECT_EQ(error.KDError(), 2511);
            }
            // Leaves before the comparison, since a std::string must not be built from the null
            // Expected.
            continue;
        }
        const QString text =
            Where().GetWhereClausel(c.Form.AsPreview, c.Form.ForSQLExecute, c.Form.FieldNamesInDollars);
        EXPECT_EQ(text.toStdString(), std::string(c.Expected));
        // The builder under the tree's own reading gives the same text.
        EXPECT_EQ(KQWhereText(Where(), c.AndTree, c.Form), text);
    }
}

// A tree that belongs to no query has no and/or flag to ask for and falls back to the OR of AND
// groups.
TEST_F(KQWhereTest, TreeWithoutSingleQueryReadsOrOfAnds)
{
    TKOwned<TKClass_KQWhere> where = TK_Kolvex::CreateRoot<TKClass_KQWhere>();
    TKClass_KQOr* first = where->AddOr();
    first->AddAnd(QStringLiteral("A.W"), QStringLiteral("= 1"));
    first->AddAnd(QStringLiteral("A.X"), QStringLiteral("= 2"));
    where->AddOr()->AddAnd(QStringLiteral("A.Y"), QStringLiteral("= 3"));
    where->CheckFinalConditions();
    EXPECT_EQ(where->GetWhereClausel(false, true, false), QStringLiteral("(((A.W = 1) AND (A.X = 2)) OR (A.Y = 3))"));
    // The reading is passed in explicitly here, so the same tree gives an AND of OR groups. The
    // second group has one condition and therefore gets no extra parentheses.
    EXPECT_EQ(KQWhereText(*where, true, kExecute), QStringLiteral("(((A.W = 1) OR (A.X = 2)) AND (A.Y = 3))"));
}

TEST_F(KQWhereTest, DefaultValuesWithToday)
{
    struct TCase {
        // The placeholder is found regardless of case, and blanks around the operator are
        // accepted.
        const char* Default;
        // The values assume 15.03.2024 as the current date. Going back 30 days crosses the leap
        // day: 15 days lead to 29.02. and 15 more to 14.02.2024. Date minus date plus 1 is the day
        // number 1, which is 31.12.1899 because day 0 is 30.12.1899. Multiplying by 100000 leaves
        // the range of dates.
        const char* Expected;
    } cases[] = {
        {"$%SYSDATE$", "15.03.2024"},
        {"$%sysdate$", "15.03.2024"},
        {"$%SysDate$", "15.03.2024"},
        {"$%SYSDATE$-30", "14.02.2024"},
        {"$%sysdate$ + 17", "01.04.2024"},
        {"$%SYSDATE$-$%SYSDATE$+1", "31.12.1899"},
        // A text that is no formula takes the current date.
        {"since $%SYSDATE$", "15.03.2024"},
        {"$%SYSDATE$-", "15.03.2024"},
        // A result that is no date takes the current date.
        {"$%SYSDATE$*100000", "15.03.2024"},
        // Without the placeholder the default stays as it is.
        {"01.01.2000", "01.01.2000"},
        {"SYSDATE", "SYSDATE"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Default);
        // A new condition per case is needed, because a default does not replace a runtime value
        // that is already there.
        TKOwned<TKClass_KQAnd> condition = TK_Kolvex::CreateRoot<TKClass_KQAnd>();
        condition->SetFieldName(QStringLiteral("A.DATUM"));
        condition->SetCondition(QStringLiteral(">= :?"));
        condition->AssignDefaultValue(QString::fromUtf8(c.Default), u'C', FDatabase);
        // The runtime value holds the computed date, not the formula it came from.
        EXPECT_EQ(condition->RuntimeParam, QString::fromUtf8(c.Expected));
        EXPECT_EQ(condition->FinalCondition, QStringLiteral(">= '") + QString::fromUtf8(c.Expected) + u'\'');
    }
    // A date field gets the database's parameter date format.
    TKOwned<TKClass_KQAnd> date = TK_Kolvex::CreateRoot<TKClass_KQAnd>();
    date->SetFieldName(QStringLiteral("A.DATUM"));
    date->SetCondition(QStringLiteral(">= :?"));
    // The same formula as in the table, but with type 'D': the final condition gets 02/14/2024
    // between # signs instead of a quoted 14.02.2024.
    date->AssignDefaultValue(QStringLiteral("$%SYSDATE$-30"), u'D', FDatabase);
    EXPECT_EQ(date->FinalCondition, QStringLiteral(">= #02/14/2024#"));
}

TEST_F(KQWhereTest, DefaultValueFillsOnlyAnEmptyRuntimeValue)
{
    TKOwned<TKClass_KQAnd> condition = TK_Kolvex::CreateRoot<TKClass_KQAnd>();
    condition->SetFieldName(QStringLiteral("A.N"));
    condition->SetCondition(QStringLiteral("= :?"));
    condition->RuntimeParam = QStringLiteral("7");
    // The default "3" is ignored, but the call still builds the final condition, from the 7 that
    // is already there.
    condition->AssignDefaultValue(QStringLiteral("3"), u'N', FDatabase);
    EXPECT_EQ(condition->RuntimeParam, QStringLiteral("7"));
    EXPECT_EQ(condition->FinalCondition, QStringLiteral("= 7"));
    // An empty default leaves a condition without value untouched.
    TKOwned<TKClass_KQAnd> empty = TK_Kolvex::CreateRoot<TKClass_KQAnd>();
    empty->SetFieldName(QStringLiteral("A.N"));
    empty->SetCondition(QStringLiteral("= :?"));
    empty->AssignDefaultValue(QString(), u'N', FDatabase);
    EXPECT_TRUE(empty->RuntimeParam.isEmpty());
    EXPECT_TRUE(empty->FinalCondition.isEmpty());
    // A number that is no number never becomes a final condition, in a list neither.
    empty->RuntimeParam = QStringLiteral("1 OR 1=1");
    // Even with an empty default the existing runtime value is converted, so a text that is not a
    // number is refused here.
    EXPECT_THROW(empty->AssignDefaultValue(QString(), u'N', FDatabase), EKolvexError);
    // Switches the same condition to list handling, where the items are checked one by one: "1"
    // would pass, but "2) OR (1=1" is no number.
    empty->SetLastOperator(QStringLiteral("IN"));
    empty->RuntimeParam = QStringLiteral("1,2) OR (1=1");
    EXPECT_THROW(empty->AssignDefaultValue(QString(), u'N', FDatabase), EKolvexError);
    // Both calls failed before writing anything, so no part of the refused text is left behind.
    EXPECT_TRUE(empty->FinalCondition.isEmpty());
}

TEST_F(KQWhereTest, FinalConditionFromOperatorAndMark)
{
    struct TCase {
        const char* Condition;
        // Replaces everything before the mark and brings its own trailing blank: "= :?" with "<> "
        // and 'X' gives "<> 'X'".
        const char* FinalOperator;
        // Inserted exactly as given, without quoting; the lone quote in "'A" comes out unchanged.
        const char* Value;
        // Text before the mark is kept and text after it is dropped: "BETWEEN 1 AND :?" with 9
        // gives "BETWEEN 1 AND 9", while the "%" in "LIKE :?%" disappears.
        const char* Expected;
    } cases[] = {
        {"= :?", "", "'X'", "= 'X'"},
        {"LIKE :?%", "", "'A", "LIKE 'A"},
        {"LIKE :? ESCAPE '!'", "", "'A%'", "LIKE 'A%'"},
        {"BETWEEN 1 AND :?", "", "9", "BETWEEN 1 AND 9"},
        {"= :?", "<> ", "'X'", "<> 'X'"},
        // Without mark and operator nothing changes.
        {"= 'X'", "", "'Y'", "old"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Condition);
        TKOwned<TKClass_KQAnd> condition = TK_Kolvex::CreateRoot<TKClass_KQAnd>();
        condition->SetFieldName(QStringLiteral("A.X"));
        condition->SetCondition(QString::fromUtf8(c.Condition));
        // A marker that shows whether the call has written to the final condition; the last case
        // expects to find it again.
        condition->FinalCondition = QStringLiteral("old");
        // Tests the first character, so the operator call is left out for an empty string.
        if (*c.FinalOperator)
            condition->SetFinalOperatorParam(QString::fromUtf8(c.FinalOperator));
        condition->SetFinalConditionParam(QString::fromUtf8(c.Value));
        EXPECT_EQ(condition->FinalCondition, QString::fromUtf8(c.Expected));
        // Setting the final operator also stores it as the last operator, including its blank.
        // Setting a value alone leaves the last operator empty.
        EXPECT_EQ(condition->LastOperator(), QString::fromUtf8(c.FinalOperator));
    }
}

TEST_F(KQWhereTest, PreparingAndClearingParameters)
{
    Build({{{"A.X", "= 1"}, {"A.P", "= :?"}, {"A.O", "LIKE :?", nullptr, false}}, {{"A.Q", ""}}}, false);
    // Valid until FreeAll below; it must not be used after that call.
    TKClass_KQAnds& ands = *Where().Group(0)->GetAnds();
    EXPECT_TRUE(Where().HasParams());
    EXPECT_EQ(ands.Condition(0)->FinalCondition, QStringLiteral("= 1"));
    // Both parameters lack a value; only the required one counts as empty.
    EXPECT_TRUE(Where().CheckFinalConditions());
    EXPECT_TRUE(Where().HasEmptyParams());
    // The chosen operator is set before the value, so that the final condition becomes ">= 4"
    // although "= :?" is stored.
    ands.Condition(1)->SetFinalOperatorParam(QStringLiteral(">= "));
    ands.Condition(1)->AssignDefaultValue(QStringLiteral("4"), u'N', FDatabase);
    EXPECT_FALSE(Where().HasEmptyParams());
    // Still true because of the optional A.O, even though no required value is missing any more.
    EXPECT_TRUE(Where().CheckFinalConditions());
    ands.Condition(2)->AssignDefaultValue(QStringLiteral("B%"), u'C', FDatabase);
    EXPECT_FALSE(Where().CheckFinalConditions());
    // The repeated checks above have not overwritten the filled values. The second group holds
    // just an undefined condition, so it leaves no trace and the first group gets no second pair
    // of parentheses.
    EXPECT_EQ(Where().GetWhereClausel(false, true, false),
              QStringLiteral("((A.X = 1) AND (A.P >= 4) AND (A.O LIKE 'B%'))"));

    // Stands in for the input control of a tolerance. It lives on the stack, so ClearParams may
    // forget the pointer but must not delete the object.
    QObject tolerance;
    ands.Condition(1)->DistanceEdit = &tolerance;
    Where().ClearParams();
    // Clearing also empties the final condition of the parameterless A.X, so the tree has to be
    // prepared again before its text is read.
    for (qsizetype i = 0; i < ands.ConditionCount(); ++i) {
        EXPECT_TRUE(ands.Condition(i)->RuntimeParam.isEmpty());
        EXPECT_TRUE(ands.Condition(i)->FinalCondition.isEmpty());
    }
    EXPECT_EQ(ands.Condition(1)->DistanceEdit, nullptr);
    // The operator chosen at run time stays, as does the stored last operator.
    EXPECT_EQ(ands.Condition(1)->FinalOperator, QStringLiteral(">= "));
    EXPECT_EQ(ands.Condition(1)->LastOperator(), QStringLiteral(">= "));

    Where().FreeAll();
    Build({{{"A.X", "= 1"}, {"A.Y", ""}}}, false);
    EXPECT_FALSE(Where().HasParams());
    // The undefined A.Y is not counted as a condition that waits for a value.
    EXPECT_FALSE(Where().CheckFinalConditions());
    // ":?" in an undefined condition is no parameter.
    Where().Group(0)->AddAnd(QString(), QStringLiteral("= :?"));
    EXPECT_FALSE(Where().HasParams());
}

TEST_F(KQWhereTest, FieldsAndTablesOfTheTree)
{
    Build({{{"LOCREG.LOCID", "> 0"}, {"FILREG.INVID", "LIKE 'B%'"}, {"GEN.X", ""}},
           {{"locreg.locid", "< 9"}, {"MAX(BOH.TIEFE)", "> 2"}, {"PLAIN", "= 1"}}},
          false);
    // The list is sorted, not in tree order. LOCREG.LOCID and locreg.locid count as one field
    // under the first spelling, and the undefined GEN.X is left out.
    EXPECT_EQ(Where().GetFieldList(), QStringLiteral("FILREG.INVID, LOCREG.LOCID, MAX(BOH.TIEFE), PLAIN"));
    EXPECT_TRUE(Where().HasTable(QStringLiteral("LocReg")));
    EXPECT_TRUE(Where().HasTable(QStringLiteral("FILREG")));
    // A name without a dot counts as a table name in full.
    EXPECT_TRUE(Where().HasTable(QStringLiteral("PLAIN")));
    // An undefined condition and the part after the first dot do not count.
    EXPECT_FALSE(Where().HasTable(QStringLiteral("GEN")));
    EXPECT_FALSE(Where().HasTable(QStringLiteral("BOH")));
    // The name is cut at the first dot without looking at the function call, so MAX(BOH.TIEFE)
    // yields "MAX(BOH".
    EXPECT_TRUE(Where().HasTable(QStringLiteral("MAX(BOH")));
    EXPECT_FALSE(Where().UseExtendedSyntax());

    TStringList list;
    // An entry that is already there in another case keeps its spelling and prevents FILREG.INVID
    // from being added a second time.
    list.Add(QStringLiteral("filreg.invid"));
    Where().AddToSelectList(list);
    EXPECT_EQ(list.ToQStringList(), (QStringList{QStringLiteral("filreg.invid"), QStringLiteral("LOCREG.LOCID"),
                                                 QStringLiteral("MAX(BOH.TIEFE)"), QStringLiteral("PLAIN")}));

    // The keyword is recognised in mixed case too. One such condition marks its group and the
    // whole tree, but not the neighbouring group.
    Where().Group(1)->AddAnd(QStringLiteral("LAY.CODE"), QStringLiteral("InTree 'G'"));
    EXPECT_TRUE(Where().UseExtendedSyntax());
    EXPECT_TRUE(Where().Group(1)->UseExtendedSyntax());
    EXPECT_FALSE(Where().Group(0)->UseExtendedSyntax());
}

TEST_F(KQWhereTest, CodeListOfACondition)
{
    struct TCase {
        const char* Condition;
        // Codes lose trailing blanks, so 'U ' gives U, and an empty code is left out. Unquoted
        // numbers count within an IN list but not after "=". In the two compound conditions the
        // codes come from the last comparison alone.
        QStringList Expected;
    } cases[] = {
        {"IN ('S', 'G','U ')", {"S", "G", "U"}},
        {"= 'BH'", {"BH"}},
        {"LIKE 'A%' OR X = 'B'", {"B"}},
        {"= ''", {}},
        {"= 5", {}},
        {"IN (1,2)", {"1", "2"}},
        {"NOT IN ('A') AND Y IN ('B','C')", {"B", "C"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Condition);
        TKOwned<TKClass_KQAnd> condition = TK_Kolvex::CreateRoot<TKClass_KQAnd>();
        condition->SetCondition(QString::fromUtf8(c.Condition));
        TStringList list;
        // Shows that the call replaces the contents of the list, also where no code is found and
        // the result is empty.
        list.Add(QStringLiteral("old"));
        condition->GetCodeList(list);
        EXPECT_EQ(list.ToQStringList(), c.Expected);
    }
}

TEST_F(KQWhereTest, CaptionsAndImagesOfTheTree)
{
    // Three groups cover a group with several conditions, one with a single condition and one with
    // none.
    Build({{{"LOCREG.LOCTYPE", "= 'BH'"}, {"LOCREG.XCOORD", "> 5"}, {"LOCREG.YCOORD", ""}},
           {{"FILREG.INVID", "LIKE :?"}},
           {}},
          false);
    TKClass_KQOr& first = *Where().Group(0);
    TKClass_KQAnds& ands = *first.GetAnds();
    struct TRow {
        const char* Name;
        TK_Kolvex* Object;
        // A group caption quotes its first condition and ends in "...", even if there is no second
        // one. The first group starts with "If", later ones with the word that joins the groups.
        const char* OrTree;
        qint32 OrImage;
        const char* AndTree;
        // Groups and conditions exchange images 154 and 155 when the reading changes; the tree
        // keeps 92 and the condition list -1.
        qint32 AndImage;
    };
    const TRow rows[] = {
        {"tree", &Where(), "Condition", 92, "Condition", 92},
        {"first group", &first, "If  LOCREG.LOCTYPE = 'BH'  ...", 155, "If  LOCREG.LOCTYPE = 'BH'  ...", 154},
        {"second group", Where().Group(1), "Or  FILREG.INVID LIKE :?  ...", 155, "And  FILREG.INVID LIKE :?  ...", 154},
        {"empty group", Where().Group(2), "Or", 155, "And", 154},
        {"conditions", &ands, "List of sub-conditions", -1, "List of sub-conditions", -1},
        {"first condition", ands.Condition(0), "LOCREG.LOCTYPE = 'BH'", 154, "LOCREG.LOCTYPE = 'BH'", 155},
        {"second condition", ands.Condition(1), "And LOCREG.XCOORD > 5", 154, "Or LOCREG.XCOORD > 5", 155},
        {"undefined condition", ands.Condition(2), "LOCREG.YCOORD (not defined)", 154, "LOCREG.YCOORD (not defined)", 155},
    };
    for (bool andTree : {false, true}) {
        // The tree is not rebuilt between the two passes, so captions and images have to be worked
        // out from the query's flag at the time of the call.
        FQuery->SetAndTree(andTree);
        for (const TRow& row : rows) {
            SCOPED_TRACE(std::string(row.Name) + (andTree ? " AndTree" : ""));
            EXPECT_EQ(row.Object->UserClassName(), QString::fromUtf8(andTree ? row.AndTree : row.OrTree));
            EXPECT_EQ(row.Object->ClassImageIndex(), andTree ? row.AndImage : row.OrImage);
            EXPECT_EQ(row.Object->ClassChangeMsg(), 304);
        }
    }
    EXPECT_EQ(Where().HelpClassID(), 6920);
    EXPECT_EQ(first.HelpClassID(), 6922);
    EXPECT_EQ(ands.HelpClassID(), 6926);
    EXPECT_EQ(ands.Condition(0)->HelpClassID(), 6926);

    // The casts give both pointers one common type, which the braced list needs for the loop.
    for (TK_Kolvex* collection : {static_cast<TK_Kolvex*>(&Where()), static_cast<TK_Kolvex*>(&ands)}) {
        // Created anew for each collection, so that settings from the first cannot make the second
        // pass.
        TCollectionOptions options;
        collection->GetCollectionClassInfo(options);
        EXPECT_EQ(options.CollectionClass, collection == &ands ? TK_KolvexClass::Of<TKClass_KQAnd>()
                                                                : TK_KolvexClass::Of<TKClass_KQOr>());
        EXPECT_EQ(options.CollectionFrameOption, TCollectionFrameOptions(tcfb_allbuttons));
        EXPECT_EQ(options.PropsMsg, 304);
        EXPECT_EQ(options.HintRes, 3256);
        // A minimum of 0 fits the text rules above, where a tree without groups and a group
        // without conditions are both accepted.
        EXPECT_EQ(options.MinItemCount, 0);
    }
}

} // namespace
} // namespace TK_KQWhere_test
