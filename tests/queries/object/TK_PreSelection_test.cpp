// The behaviour of pre-selections and table selections: parameters and placeholders, names by
// holder, quick settings, the loop form, the filtering of one data type's records and the
// conversion of previous-version selections.
#include "queries/object/TK_PreSelection.h"
#include "queries/object/TK_PreSelections.h"
#include "queries/object/TK_Selector.h"
#include "queries/object/TK_TableSelection.h"

#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_Selections.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/util/KolvexInteraction.h"
#include "measurements/TK_MeasurementDescription.h"
#include "queries/object/QueriesObjectClassIDs.h"
#include "queries/object/TK_KQQuery.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "tests/measurements/Measurements_fixture.h"
#include "tests/queries/object/QueriesObject_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

namespace TK_PreSelection_test {
namespace {

// An object-manager node as the manager names its node base (the model only knows the name).
class TKOM_Elementar : public TK_Kolvex {
    TK_DECLARE_CLASS(TKOM_Elementar, TK_Kolvex)
protected:
    TKOM_Elementar() = default;
};

// Stands one level below the base, so a comparison with the node's own class name alone would not
// recognise it; the frame test passes because the ancestor counts too.
class TKOM_TestQueryNode : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOM_TestQueryNode, TKOM_Elementar)
protected:
    TKOM_TestQueryNode() = default;
};

// Gives each test a fresh, empty root pre-selection without a holder. Selectors added in one test
// are gone in the next, but within a test they pile up until it clears them.
class PreSelectionTest : public QueriesObjectFixture {
protected:
    void SetUp() override
    {
        QueriesObjectFixture::SetUp();
        Selection = TK_Kolvex::CreateRoot<TKClass_PreSelection>();
    }
    void TearDown() override
    {
        // Released before the base fixture is torn down, the reverse of SetUp, so the object still
        // finds the surroundings it was created in.
        Selection.reset();
        QueriesObjectFixture::TearDown();
    }
    // Appends one selector to Selection and sets its stored properties. The returned pointer is
    // only a view into the collection: callers do not delete it and must not use it after
    // Selectors()->Clear() or a conversion. An empty dataType means the selector applies to all
    // data types.
    TKClass_Selector* Add(const QString& name, const QString& dataType, const QString& macro,
                          const QString& param = {}, bool quick = false)
    {
        TKClass_Selector* selector = Selection->Selectors()->AddSelector();
        selector->SetSelectorName(name);
        selector->SetSelectionObject(dataType);
        selector->SetExpressionMacro(macro);
        selector->SetSelectorDefaultParam(param);
        selector->SetAllowQuickConfig(quick);
        return selector;
    }
    // Turns the list into a QStringList so that one comparison checks content, order and count
    // together. Objects attached to the entries are not carried over and are checked separately
    // with Objects(i).
    static QStringList Strings(const TStringList& list)
    {
        QStringList result;
        for (qsizetype i = 0; i < list.Count(); ++i)
            result.append(list.Strings(i));
        return result;
    }
    TKOwned<TKClass_PreSelection> Selection;
};

// One table of (macro, parameter) → parameter type and effective expression, the same for a
// selector and for the table selection that mirrors it.
TEST_F(PreSelectionTest, PlaceholdersGiveTypeAndEffectiveExpression)
{
    // Placeholders are found in either case, and the type follows the rank numeric, string, date.
    // Only the placeholder of the winning type is replaced: with the value 5, "$NOTE$ =
    // %STRINGPARAM AND $PH$ > %NUMERICPARAM" keeps its string placeholder and ends in "$PH$ > 5".
    // String and date values are put in quotes, numbers are not.
    const struct {
        const char* Macro;
        const char* Param;
        TSelectorParamType Type;
        const char* Expected;
    } cases[] = {
        {"$PH$ > 7", "9", tspt_without, "$PH$ > 7"},
        {"$PH$ > %NUMERICPARAM", "100", tspt_numeric, "$PH$ > 100"},
        {"$PH$ > %numericParam", "100", tspt_numeric, "$PH$ > 100"},
        // A non-numeric value goes in as it is.
        {"$PH$ > %NUMERICPARAM", "abc", tspt_numeric, "$PH$ > abc"},
        {"$NOTE$ = %STRINGPARAM", "dry", tspt_string, "$NOTE$ = 'dry'"},
        {"$NOTE$ = %STRINGPARAM", "O'Neil", tspt_string, "$NOTE$ = 'O''Neil'"},
        {"$SMPDATE$ >= %DATEPARAM", "20030201", tspt_date, "$SMPDATE$ >= '20030201'"},
        // Numeric before string: only the numeric placeholder is replaced.
        {"$NOTE$ = %STRINGPARAM AND $PH$ > %NUMERICPARAM", "5", tspt_numeric,
         "$NOTE$ = %STRINGPARAM AND $PH$ > 5"},
        {"$A$ = %STRINGPARAM OR $B$ = %DATEPARAM", "x", tspt_string, "$A$ = 'x' OR $B$ = %DATEPARAM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Macro);
        // Selectors from earlier cases stay in Selection. That does no harm here, because each
        // case looks only at the selector it has just added.
        TKClass_Selector* selector = Add(u"S"_s, {}, QString::fromUtf8(c.Macro), QString::fromUtf8(c.Param));
        EXPECT_EQ(selector->ParamType(), c.Type);
        EXPECT_EQ(selector->GetExpression(), QString::fromUtf8(c.Expected));

        // A new object per case, so no macro or parameter of the case before can influence the
        // result.
        TKOwned<TKClass_TableSelection> table = TK_Kolvex::CreateRoot<TKClass_TableSelection>();
        table->SetExpressionMacro(QString::fromUtf8(c.Macro));
        table->SetSelectorDefaultParam(QString::fromUtf8(c.Param));
        EXPECT_EQ(table->ParamType(), c.Type);
        // HasParam must agree with the type: it is false for "$PH$ > 7" even though the value "9"
        // is stored.
        EXPECT_EQ(table->HasParam(), c.Type != tspt_without);
        EXPECT_EQ(table->Expression(), QString::fromUtf8(c.Expected));
    }
}

TEST_F(PreSelectionTest, DisplayNamesDependOnTheHolder)
{
    // Without a holder the name of the class itself is shown, not the selection's own name.
    EXPECT_EQ(Selection->UserClassName(), u"Pre-selection"_s);
    EXPECT_EQ(Selection->ClassImageIndex(), 119);
    EXPECT_EQ(Selection->ClassChangeMsg(), 203);

    // The query owns the pre-selection added to it, so the query has to stay alive for as long as
    // the pointer named is used.
    TKOwned<TK_Kolvex> query = CreateClassByID(KQQueryClassID);
    TKClass_PreSelection* named = ObjectAs<TKClass_KQQuery>(query.get())->GetQuerySelections()->AddPreSelection();
    EXPECT_EQ(named->UserClassName(), u"<untitled>"_s);
    named->SetSelectionName(u"Nitrate"_s);
    EXPECT_EQ(named->UserClassName(), u"Nitrate"_s);
    QString id;
    // The collection identifies its items by the selection name, so the ID has to follow
    // SetSelectionName.
    EXPECT_TRUE(named->CollectionCompareItemID(id));
    EXPECT_EQ(id, u"Nitrate"_s);

    TKOwned<TKClass_TableSelection> table = TK_Kolvex::CreateRoot<TKClass_TableSelection>();
    EXPECT_EQ(table->UserClassName(), u"Post-selection"_s);
    EXPECT_EQ(table->ClassImageIndex(), 120);
}

// From the object manager the named-selection frame key; elsewhere the class's own.
TEST_F(PreSelectionTest, FrameKeyFromTheObjectManager)
{
    // No asking node and no holder: the class returns its own key.
    EXPECT_EQ(Selection->GetFrameClass(nullptr), TK_KolvexClass::Of<TKClass_PreSelection>());
    TKOwned<TK_Kolvex> node = TK_Kolvex::CreateRoot<TKOM_TestQueryNode>();
    // Here the node passed in decides, although the selection itself is not held by it.
    EXPECT_EQ(Selection->GetFrameClass(node.get()), TK_KolvexClass::Of<TKFrame_NamedPreSelection>());
    // Now the holder decides: the selection lives in the node's collection, so even a null
    // argument gives the named-selection key.
    auto* held = ObjectAs<TKClass_PreSelection>(node->AddClassToCollection(ClassOf<TKClass_PreSelection>()));
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->GetFrameClass(nullptr), TK_KolvexClass::Of<TKFrame_NamedPreSelection>());
}

TEST_F(PreSelectionTest, QuickSettingsByNameDecideBetweenParameterAndExpression)
{
    // The first query runs while "Depth" is the only selector and not released for quick settings,
    // so the answer has to be false.
    TStringList list;
    Add(u"Depth"_s, u"L01"_s, u"$PH$ > 7"_s);
    EXPECT_FALSE(Selection->HasQVSelectors(&list));
    EXPECT_FALSE(Selection->HasChangedQVSelectors(u"Depth"_s, u"x"_s)) << "not a quick setting";
    // One quick setting with a placeholder and, below, one without, because the two take a new
    // value in different places.
    TKClass_Selector* numeric = Add(u"Limit"_s, u"L01"_s, u"$PH$ > %NUMERICPARAM"_s, u"7"_s, true);
    TKClass_Selector* plain = Add(u"Free"_s, {}, u"$NOTE$ = 'a'"_s, {}, true);
    // A null list is allowed and asks only whether there is a quick setting at all.
    EXPECT_TRUE(Selection->HasQVSelectors(nullptr));
    ASSERT_TRUE(Selection->HasQVSelectors(&list));
    // "Depth" is missing because its quick flag is off. Each name carries its selector as the
    // attached object, in the order of the selectors.
    EXPECT_EQ(Strings(list), (QStringList{u"Limit"_s, u"Free"_s}));
    EXPECT_EQ(list.Objects(0), numeric);
    EXPECT_EQ(list.Objects(1), plain);

    // Names are compared without regard to case. The macro has a placeholder, so "8.5" goes into
    // the default parameter and the macro keeps "%NUMERICPARAM".
    EXPECT_TRUE(Selection->HasChangedQVSelectors(u"LIMIT"_s, u"8.5"_s));
    EXPECT_EQ(numeric->SelectorDefaultParam(), u"8.5"_s);
    EXPECT_EQ(numeric->ExpressionMacro(), u"$PH$ > %NUMERICPARAM"_s);
    // Without a placeholder there is no parameter to fill, so the new text replaces the whole
    // macro.
    EXPECT_TRUE(Selection->HasChangedQVSelectors(u"free"_s, u"$NOTE$ = 'b'"_s));
    EXPECT_EQ(plain->ExpressionMacro(), u"$NOTE$ = 'b'"_s);
    // A name that matches no selector changes nothing and returns false.
    EXPECT_FALSE(Selection->HasChangedQVSelectors(u"Other"_s, u"1"_s));

    TStringList expressions;
    // An empty macro would give an empty condition, so AddSelectorsToList leaves this selector
    // out. The others appear with their parameter filled in, whether or not they are quick
    // settings.
    Add(u"Empty"_s, {}, {});
    Selection->AddSelectorsToList(expressions);
    EXPECT_EQ(Strings(expressions), (QStringList{u"$PH$ > 7"_s, u"$PH$ > 8.5"_s, u"$NOTE$ = 'b'"_s}));

    // The table selection: the same decision on its single condition.
    TKOwned<TKClass_TableSelection> table = TK_Kolvex::CreateRoot<TKClass_TableSelection>();
    table->SetSelectionName(u"Chloride"_s);
    table->SetExpressionMacro(u"$WAS:CL$ > %NUMERICPARAM"_s);
    TStringList offered;
    EXPECT_FALSE(table->HasQVSelector(&offered));
    // Knowing the name is not enough: as long as quick settings are not allowed, the change is
    // refused.
    EXPECT_FALSE(table->HasChangedQVSelector(u"Chloride"_s, u"100"_s));
    table->SetAllowQuickConfig(true);
    ASSERT_TRUE(table->HasQVSelector(&offered));
    EXPECT_EQ(Strings(offered), QStringList{u"Chloride"_s});
    // The attached object is the inner selector that mirrors the table selection, not the table
    // selection itself.
    EXPECT_EQ(offered.Objects(0), table->Selector());
    EXPECT_TRUE(table->HasChangedQVSelector(u"CHLORIDE"_s, u"100"_s));
    EXPECT_EQ(table->Expression(), u"$WAS:CL$ > 100"_s);
    // Takes the placeholder away while the value "100" stays stored, so the next change has to go
    // into the macro.
    table->SetExpressionMacro(u"$WAS:CL$ > 5"_s);
    EXPECT_TRUE(table->HasChangedQVSelector(u"chloride"_s, u"$WAS:CL$ < 2"_s));
    EXPECT_EQ(table->ExpressionMacro(), u"$WAS:CL$ < 2"_s);
    // The old parameter is left as it was, which shows that the change went to the macro only.
    EXPECT_EQ(table->SelectorDefaultParam(), u"100"_s);
}

// The mirror follows the stored properties, is copied with the object and writes its parameter
// forms back.
TEST_F(PreSelectionTest, TableSelectionMirrorFollowsItsProperties)
{
    TKOwned<TKClass_TableSelection> table = TK_Kolvex::CreateRoot<TKClass_TableSelection>();
    table->SetSelectionName(u"Chloride"_s);
    table->SetExpressionMacro(u"$WAS:CL$ > 5"_s);
    // Reading the mirror before the macro changes matters: a mirror built on first use and then
    // left alone would pass this check and fail the one after the change.
    EXPECT_EQ(table->Selector()->ParamType(), tspt_without);
    table->SetExpressionMacro(u"$WAS:CL$ > %NUMERICPARAM AND $WAS:NA$ > 1 AND $SMPNAME$ = 'x'"_s);
    table->SetAllowQuickConfig(true);
    const TKClass_Selector* mirror = table->Selector();
    EXPECT_EQ(mirror->ParamType(), tspt_numeric);
    EXPECT_EQ(mirror->SelectorName(), u"Chloride"_s);
    EXPECT_TRUE(mirror->AllowQuickConfig());

    // Goes the other way, from a typed value to the stored text: 2.5 has to arrive in the property
    // as "2.5" and read back as the same number.
    table->SetParamAsNumber(2.5);
    EXPECT_EQ(table->SelectorDefaultParam(), u"2.5"_s);
    EXPECT_DOUBLE_EQ(table->ParamAsNumber(), 2.5);

    TKOwned<TK_Kolvex> copy = table->CreateCopy();
    auto* other = ObjectAs<TKClass_TableSelection>(copy.get());
    ASSERT_NE(other, nullptr);
    // The copy needs a mirror of its own. With a shared one, a change to the copy would also show
    // in the original.
    EXPECT_NE(other->Selector(), table->Selector());
    EXPECT_EQ(other->Selector()->GetExpression(), table->GetExpression());
    EXPECT_EQ(other->AllowQuickConfig(), true);

    // The data type is the part before the colon. WAS occurs in two fields but is listed once, and
    // $SMPNAME$ has no prefix and adds no type.
    TStringList types;
    table->GetUsedDatTypes(types);
    EXPECT_EQ(Strings(types), QStringList{u"WAS"_s});
    // A prefixed field is named with a dot instead of the colon, so $WAS:CL$ becomes "WAS.CL"; a
    // field without a prefix keeps its plain name.
    TStringList fields;
    table->AddQueryFieldNames(fields);
    EXPECT_EQ(Strings(fields), (QStringList{u"WAS.CL"_s, u"WAS.NA"_s, u"SMPNAME"_s}));
    EXPECT_EQ(table->GetFrameInfoHandler(), table.get());
}

// ---------------------------------------------------------------------------------------------
// Loop form

TEST_F(PreSelectionTest, LoopFormExpandsTheFirstSelector)
{
    const struct {
        const char* Macro;   // of the first selector; none: no selectors
        // Tells whether the first selector is returned. This depends on the HASLOOP word alone,
        // not on whether its list can be read.
        bool Returned;
        // Each entry is a complete macro, a tab and one value. "$F$ HASLOOP (A,B)" gives two
        // entries, one ending in A and one in B; quotes around a value are removed. The two blanks
        // before HAS belong to the expected text.
        QStringList Entries;
    } cases[] = {
        {nullptr, false, {}},
        {"$F$ = 'A'", false, {}},
        {"$F$ HASLOOP (A,B)", true, {u"$F$  HAS %STRINGPARAM\tA"_s, u"$F$  HAS %STRINGPARAM\tB"_s}},
        {"$F$ hasloop ('A b', 'C')", true, {u"$F$  HAS %STRINGPARAM\tA b"_s, u"$F$  HAS %STRINGPARAM\tC"_s}},
        // A list that cannot be read gives no entries, the selector is still returned.
        {"$F$ HASLOOP A,B", true, {}},
        {"$F$ HASLOOP (A,B", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Macro ? c.Macro : "no selectors");
        // The loop form looks at the first selector, so leftovers of the case before would take
        // its place.
        Selection->Selectors()->Clear();
        // Null when there are no selectors, which is also what GetLOOPSelection has to return
        // then.
        TKClass_Selector* first = c.Macro ? Add(u"Loop"_s, u"L01"_s, QString::fromUtf8(c.Macro)) : nullptr;
        if (c.Macro)
            Add(u"Second"_s, u"L01"_s, u"$G$ HASLOOP (X)"_s);
        TStringList entries;
        EXPECT_EQ(Selection->GetLOOPSelection(entries), c.Returned ? first : nullptr);
        EXPECT_EQ(Strings(entries), c.Entries);
    }

    Selection->Selectors()->Clear();
    TKClass_Selector* first = Add(u"Loop"_s, u"L01"_s, u"$F$ HASLOOP (A,B)"_s);
    // Splits the entry at the tab and stores the left part as macro and the right part as
    // parameter. The blanks before the tab are extra here, to show that they are trimmed from the
    // macro.
    Selection->SetLOOPSelection(u"$F$  HAS %STRINGPARAM  \tB"_s);
    EXPECT_EQ(first->ExpressionMacro(), u"$F$  HAS %STRINGPARAM"_s);
    EXPECT_EQ(first->SelectorDefaultParam(), u"B"_s);
    EXPECT_EQ(first->GetExpression(), u"$F$  HAS 'B'"_s);
}

// A caller that runs once per entry restores the stored loop form, also after a failed run.
TEST_F(PreSelectionTest, LoopGuardRestoresTheSelectionWhenARunRaises)
{
    Add(u"Loop"_s, u"L01"_s, u"$F$ HASLOOP (A,B)"_s);
    TStringList entries;
    // The entries are taken before the loop starts. After the first SetLOOPSelection the macro no
    // longer contains HASLOOP and could not be expanded again.
    ASSERT_TRUE(Selection->GetLOOPSelection(entries));
    // Declared outside the block that throws, so the values collected up to then can still be
    // checked.
    QStringList seen;
    EXPECT_THROW(
        {
            TKPreSelectionLoopGuard guard(Selection.get());
            for (qsizetype i = 0; i < entries.Count(); ++i) {
                // Overwrites macro and parameter of the first selector. Without the guard the
                // selection would stay at the last entry that was run.
                Selection->SetLOOPSelection(entries.Strings(i));
                seen.append(Selection->Selectors()->Selector(0)->GetExpression());
                // Raises in the second run, after "B" has been stored. The guard is destroyed
                // while the stack unwinds, so its destructor is what restores the selection here.
                if (i == 1)
                    throw std::runtime_error("run failed");
            }
        },
        std::runtime_error);
    EXPECT_EQ(seen, (QStringList{u"$F$  HAS 'A'"_s, u"$F$  HAS 'B'"_s}));
    ASSERT_EQ(Selection->SelectorCount(), 1);
    // Fetched again through the collection, so the check holds whether the guard restores the
    // selector in place or puts another in its place.
    EXPECT_EQ(Selection->Selectors()->Selector(0)->ExpressionMacro(), u"$F$ HASLOOP (A,B)"_s);
    // The stored form had no parameter, so the "A" and "B" of the runs must be gone as well.
    EXPECT_EQ(Selection->Selectors()->Selector(0)->SelectorDefaultParam(), QString());
}

// ---------------------------------------------------------------------------------------------
// Filtering the records of one data type

class PreSelectionFilterTest : public PreSelectionTest {
protected:
    // Five records over two data types: L01 (SMPNAME, PH, NOTE) and K78 (SMPNAME, GRZ).
    void SetUp() override
    {
        PreSelectionTest::SetUp();
        Water = makeTable(u"L01"_s, {{u"SMPNAME"_s, u"C"_s}, {u"PH"_s, u"N"_s}, {u"NOTE"_s, u"C"_s}},
                          {{u"W1"_s, u"6.5"_s, u"dry"_s}, {u"W2"_s, u"7.5"_s, u"wet"_s}, {u"X3"_s, u"8.5"_s, u"wet"_s}});
        Grain = makeTable(u"K78"_s, {{u"SMPNAME"_s, u"C"_s}, {u"GRZ"_s, u"N"_s}}, {{u"W1"_s, u"1"_s}, {u"X2"_s, u"2"_s}});
    }
    void TearDown() override
    {
        // The tables go before the base fixture, in reverse order of their creation.
        Water.reset();
        Grain.reset();
        PreSelectionTest::TearDown();
    }
    // Builds a table whose data type is desc. Fields are (name, type) pairs; type N gets two
    // decimals, other types none. Each row lists its cells in field order, and numbers are given
    // as text with a decimal point.
    static TKOwned<TKClass_Table> makeTable(const QString& desc, const std::vector<std::pair<QString, QString>>& fields,
                                            const std::vector<QStringList>& rows)
    {
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        // Sets the data-type code in the table's own structure description.
        table->GetTableStructure()->Description()->SetTab_Desc(desc);
        for (const auto& [name, type] : fields)
            table->GetFieldDefs()->AddField(name, type, 20, type == u"N"_s ? 2 : 0);
        for (const QStringList& row : rows) {
            TKClass_Record* record = table->AppendRecord();
            // Cells are addressed by position, so a row must not hold more values than there are
            // fields.
            for (qsizetype i = 0; i < row.size(); ++i)
                record->SetValue(qint32(i), row.at(i));
        }
        return table;
    }
    // Lists column 0 of the remaining records in table order. This identifies them because
    // makeTable is called with SMPNAME as the first field of both tables.
    static QStringList names(const TKClass_Table& table)
    {
        QStringList result;
        for (qsizetype i = 0; i < table.GetRecordCount(); ++i)
            result.append(table.GetRecord(i)->GetValue(0));
        return result;
    }
    TKOwned<TKClass_Table> Water;
    TKOwned<TKClass_Table> Grain;
};

// The related selectors work one after the other on what is left. In L01, LIKE 'W%' keeps W1 and
// W2, then PH > 7 drops W1 with 6.5 and keeps W2 with 7.5. In K78 only the selector without a data
// type applies and keeps W1. The K79 selector touches neither table; had it run, no record would
// be left.
TEST_F(PreSelectionFilterTest, SelectorsApplyToTheirDataTypeOrToAll)
{
    Add(u"All"_s, {}, u"$SMPNAME$ LIKE 'W%'"_s);
    // The lower-case code is deliberate: it still has to match the data type L01.
    Add(u"Water"_s, u"l01"_s, u"$PH$ > %NUMERICPARAM"_s, u"7"_s);
    Add(u"Other"_s, u"K79"_s, u"$SMPNAME$ = 'none'"_s);
    // Filtering is called through the const interface: it removes records from the table and
    // leaves the selection as it is.
    const IKolvexPreSelection& view = *Selection;
    EXPECT_TRUE(view.FilterDataTypeTable(Water.get(), u"L01"_s));
    EXPECT_EQ(names(*Water), QStringList{u"W2"_s});
    EXPECT_TRUE(view.FilterDataTypeTable(Grain.get(), u"K78"_s));
    EXPECT_EQ(names(*Grain), QStringList{u"W1"_s});
}

TEST_F(PreSelectionFilterTest, UnrelatedDataTypesAndBrokenConditions)
{
    Add(u"Water"_s, u"L01"_s, u"$NOTE$ = 'wet'"_s);
    // No selector relates to K78: nothing is filtered there.
    EXPECT_FALSE(Selection->HasRelatedSelection(u"K78"_s));
    // True means that the filtering went through, not that records were removed.
    EXPECT_TRUE(Selection->FilterDataTypeTable(Grain.get(), u"K78"_s));
    EXPECT_EQ(names(*Grain), (QStringList{u"W1"_s, u"X2"_s}));

    // A broken condition ends the filtering of the data type quietly; later selectors do not run.
    Add(u"Broken"_s, u"L01"_s, u"$PH$ > > ("_s);
    // Would leave X3 alone if it ran, which makes it visible that the filtering stopped before it.
    Add(u"Later"_s, u"L01"_s, u"$SMPNAME$ = 'X3'"_s);
    EXPECT_TRUE(Selection->HasRelatedSelection(u"l01"_s));
    // False reports the condition that could not be evaluated. What the first selector removed
    // stays removed: W1 is gone, W2 and X3 remain.
    EXPECT_FALSE(Selection->FilterDataTypeTable(Water.get(), u"L01"_s));
    EXPECT_EQ(names(*Water), (QStringList{u"W2"_s, u"X3"_s}));
}

// ---------------------------------------------------------------------------------------------
// Conversion from the previous major version

class PreSelectionConversionTest : public PreSelectionTest {
protected:
    void SetUp() override
    {
        PreSelectionTest::SetUp();
        // Has to be read before anything is created. It records whether this fixture made the
        // global structures, so that TearDown frees them only in that case and leaves those of
        // someone else alone.
        OwnStructures = !SystemStructures();
        if (OwnStructures)
            CreateSystemStructures();
        Description = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
        // The conversion looks up field types and existing data types in this description.
        FillSampleDescription(*Description);
    }
    void TearDown() override
    {
        // The description is released before the system structures, the reverse of the order in
        // which they were made.
        Description.reset();
        if (OwnStructures)
            FreeSystemStructures();
        PreSelectionTest::TearDown();
    }
    // Adds one selector of the old form. The filter is a list of texts in which conditions and
    // connectors such as " AND " are separate entries; an empty list stands for a selector without
    // conditions.
    static void addOld(TIVO_DatSelection& selection, const QString& name, const QString& dataType,
                       const QStringList& filter)
    {
        // The collection is made with the first selector, so an old selection that had no addOld
        // call has none.
        if (!selection.Selectors)
            selection.Selectors.reset(new TColl());
        auto* old = new TIVO_Selector();
        old->IV_Name = name;
        old->IV_Desc = dataType;
        old->Filter = std::make_unique<TStringList>();
        for (const QString& entry : filter)
            old->Filter->Add(entry);
        selection.Selectors->Insert(old);
    }
    bool OwnStructures = false;
    TKOwned<TKClass_MeasurementDescription> Description;
};

TEST_F(PreSelectionConversionTest, OldFiltersBecomeConditionsByFieldType)
{
    // The field type decides how a value is written: PH is a number and stays bare, SMPDATE turns
    // 01.02.2003 (day first) into '20030201', and text is quoted with inner quotes doubled.
    const struct {
        // A single condition stands without parentheses, losing outer ones it had. With several
        // entries each condition gets its own pair and the connectors are copied as they are,
        // blanks included.
        QStringList Filter;
        // For LIKE, "*dry?" becomes '%dry_', but in "a*b*" only the first asterisk is changed,
        // giving 'a%b*'. A comma list after HAS becomes a list of quoted values in parentheses.
        const char* Expected;
    } cases[] = {
        {{u"PH>7"_s}, "$PH$>7"},
        {{u" (PH >= 7.5) "_s}, "$PH$>=7.5"},
        {{u"SMPDATE=01.02.2003"_s}, "$SMPDATE$='20030201'"},
        {{u"NOTE LIKE *dry?"_s}, "$NOTE$ LIKE '%dry_'"},
        {{u"NOTE LIKE a*b*"_s}, "$NOTE$ LIKE 'a%b*'"},
        {{u"NOTE HAS dry"_s}, "$NOTE$ HAS 'dry'"},
        {{u"NOTE HAS dry, wet"_s}, "$NOTE$ HAS ('dry','wet')"},
        {{u"NOTE<>O'Neil"_s}, "$NOTE$<>'O''Neil'"},
        {{u"SMPNAME=B1"_s}, "$SMPNAME$='B1'"},
        // The condition language's own empty-value forms, not a quoted 'NULL'.
        {{u"NOTE IS NULL"_s}, "$NOTE$=NULL"},
        {{u"PH IS NOT NULL"_s}, "$PH$<>NULL"},
        {{u"PH>7"_s, u" AND "_s, u"NOTE=wet"_s}, "($PH$>7) AND ($NOTE$='wet')"},
        // An unknown field drops its condition; the neighbouring connector stays.
        {{u"PH>7"_s, u" OR "_s, u"UNKNOWN=1"_s}, "($PH$>7) OR "},
        {{u"no operator"_s}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Filter.join(u'|').toStdString());
        TIVO_DatSelection old;
        old.IV_Name = u"Old"_s;
        addOld(old, u"Water"_s, u"L01"_s, c.Filter);
        // The same Selection is converted into again for each case, so the result must replace the
        // selectors of the case before.
        Selection->CONV3TO5(&old, Description.get());
        // Also holds for "no operator": its filter has an entry, so the selector is kept, with an
        // empty macro.
        ASSERT_EQ(Selection->SelectorCount(), 1);
        const TKClass_Selector* selector = Selection->Selectors()->Selector(0);
        EXPECT_EQ(selector->ExpressionMacro(), QString::fromUtf8(c.Expected));
        EXPECT_EQ(selector->SelectionObject(), u"L01"_s);
        EXPECT_EQ(selector->SelectorName(), u"Water"_s);
    }
    EXPECT_EQ(Selection->SelectionName(), u"Old"_s);
}

TEST_F(PreSelectionConversionTest, SelectorsPerDataTypeOrOneForAll)
{
    // Must not survive the conversion; if it did, the count below would be three.
    Add(u"Previous"_s, {}, u"$X$=1"_s);
    TIVO_DatSelection old;
    old.IV_Name = u"Mixed"_s;
    addOld(old, u"Water"_s, u"L01"_s, {u"PH>7"_s});
    // Has no filter entries and is dropped without a notice, unlike the next one, whose unknown
    // data type is reported.
    addOld(old, u"Empty"_s, u"L01"_s, {});
    addOld(old, u"Gone"_s, u"ZZZ"_s, {u"PH>7"_s});
    addOld(old, u"Sieve"_s, u"K79"_s, {u"MESH<2"_s});
    TKRecordingInteraction interaction;
    {
        // Routes notices into the recorder for this one conversion. The recorder is declared
        // outside the block, so it outlives the guard and can be read afterwards.
        TKInteractionGuard guard(interaction);
        Selection->CONV3TO5(&old, Description.get());
    }
    ASSERT_EQ(Selection->SelectorCount(), 2) << "empty filters and data types that no longer exist are dropped";
    EXPECT_EQ(Selection->Selectors()->Selector(0)->SelectorName(), u"Water"_s);
    EXPECT_EQ(Selection->Selectors()->Selector(1)->SelectionObject(), u"K79"_s);
    EXPECT_EQ(Selection->Selectors()->Selector(1)->ExpressionMacro(), u"$MESH$<2"_s);
    // Exactly one notice, for ZZZ; the selector with the empty filter adds none.
    ASSERT_EQ(interaction.Notices.size(), 1);
    EXPECT_TRUE(interaction.Notices.at(0).Msg.contains(u"[ZZZ]"_s));
    EXPECT_EQ(interaction.Notices.at(0).DlgType, mtWarning);

    // For all data types only the first old selector, with an empty data-type code.
    TIVO_DatSelection all;
    // With this option the conversion keeps only "First" and clears its code L01, so the condition
    // applies to all data types.
    all.IV_Options = 1;
    addOld(all, u"First"_s, u"L01"_s, {u"SMPNAME LIKE B*"_s});
    addOld(all, u"Second"_s, u"L01"_s, {u"PH>7"_s});
    Selection->CONV3TO5(&all, Description.get());
    // The two selectors of the conversion before are replaced, not added to.
    ASSERT_EQ(Selection->SelectorCount(), 1);
    EXPECT_EQ(Selection->Selectors()->Selector(0)->SelectionObject(), QString());
    EXPECT_EQ(Selection->Selectors()->Selector(0)->ExpressionMacro(), u"$SMPNAME$ LIKE 'B%'"_s);

    // The collection adds one pre-selection per old selection.
    TKOwned<TKClass_PreSelections> selections = TK_Kolvex::CreateRoot<TKClass_PreSelections>();
    TIVO_Selections olds;
    // Has no selectors at all, so the converted pre-selection has to come out with its name and a
    // count of zero.
    olds.Insert(new TIVO_DatSelection());
    olds.Item(0)->IV_Name = u"One"_s;
    selections->CONV3TO5(&olds, Description.get());
    ASSERT_NE(selections->PreSelection(0), nullptr);
    EXPECT_EQ(selections->PreSelection(0)->SelectionName(), u"One"_s);
    EXPECT_EQ(selections->PreSelection(0)->SelectorCount(), 0);
    // Releases the old selections created with new above. This comes last, because the conversion
    // still has to read them.
    olds.FreeAll();
}

} // namespace
} // namespace TK_PreSelection_test
