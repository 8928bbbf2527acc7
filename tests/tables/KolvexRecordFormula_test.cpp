/*
 * Checks that a record formula takes its field values as bound operands, never as formula text,
 * and that an installed IKolvexRecordFormulas object answers in place of the built-in calculation.
 * The fixture builds a four-field table with one row, and Calc hands formula, row and field
 * definitions to CalculateFormulaForRecord, which reports success through its last argument.
 */
#include "tables/KolvexRecordFormula.h"

#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tests/tables/Records_fixture.h"

using namespace Qt::StringLiterals;

namespace KolvexRecordFormula_test {
namespace {

class RecordFormulaTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        Table = MakeTable({"DEPTH:N:8:2", "COUNT:N:4:0", "NAME:C:20", "EMPTY:N:8:2"});
        // The values follow the field order. "2,5" counts as 2.5, so $DEPTH$ * $count$ gives 10.
        // NAME holds quotes and an operator, which would change the formula if its text were
        // pasted in.
        Record = AddRow(*Table, {u"2,5"_s, u"4"_s, u"x' + 1 + '"_s, QString()});
    }
    void TearDown() override
    {
        Table.reset();
        RecordsFixture::TearDown();
    }
    double Calc(const QString& formula, bool& ok) const
    {
        return CalculateFormulaForRecord(formula, *Record, *Table->GetFieldDefs(), 0, ok);
    }
    TKOwned<TKClass_Table> Table;
    TKClass_Record* Record = nullptr;
};

TEST_F(RecordFormulaTest, FieldValuesAreBoundOperands)
{
    const struct {
        const char* Formula;
        bool Ok;
        double Value;
    } cases[] = {
        {"$DEPTH$ * $count$", true, 10},
        {"$DEPTH$ * $DEPTH$ + 1", true, 7.25},
        {"max($DEPTH$, $COUNT$) / 2", true, 2},
        {"$COUNT$ > $DEPTH$", true, 1},
        {"$DEPTH$ = 3", true, 0},
        {"$EMPTY$ + 1", false, 0},            // no value
        {"$UNKNOWN$ + 1", false, 0},          // no such field
        {"$DEPTH$ +", false, 0},              // cannot be built
        {"$NAME$ + 1", false, 0},             // a text is no number; its quotes change nothing
        {"concat($NAME$, 'y')", false, 0},    // a text result is no number
        {"", false, 0},
        {"sqrt(-$COUNT$)", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Formula);
        // Starts as the opposite of the expected flag, so a call that leaves ok untouched fails
        // the check.
        bool ok = !c.Ok;
        const double value = Calc(QString::fromLatin1(c.Formula), ok);
        EXPECT_EQ(ok, c.Ok);
        if (c.Ok) {
            EXPECT_DOUBLE_EQ(value, c.Value);
        }
    }
}

TEST_F(RecordFormulaTest, AnOperatorInsideANumericValueIsNoFormulaText)
{
    // Field 1 is COUNT. Pasted into the text, 2*3 + 1 would give 7; as an operand the value is no
    // number.
    Record->SetValue(1, u"2*3"_s);
    bool ok = true;
    Calc(u"$COUNT$ + 1"_s, ok);
    EXPECT_FALSE(ok);
}

class TFixedFormulas : public IKolvexRecordFormulas {
public:
    double CalculateFormulaForRecord(const QString& Formula, const TKClass_Record&, const TKClass_FieldDefs&,
                                     quint32 Options, bool& CalculationOK) const override
    {
        CalculationOK = true;
        return Formula.size() + Options;
    }
};

TEST_F(RecordFormulaTest, AnInstalledParserAnswersInstead)
{
    TFixedFormulas fixed;
    EXPECT_EQ(InstallKolvexRecordFormulas(&fixed), nullptr);
    bool ok = false;
    EXPECT_DOUBLE_EQ(CalculateFormulaForRecord(u"abc"_s, *Record, *Table->GetFieldDefs(), 2, ok), 5);
    EXPECT_TRUE(ok);
    // Takes the local object out before it goes out of scope. $COUNT$ then gives 4 again, where
    // the fixed parser would answer 7, the length of the text.
    EXPECT_EQ(InstallKolvexRecordFormulas(nullptr), &fixed);
    EXPECT_DOUBLE_EQ(Calc(u"$COUNT$"_s, ok), 4);
}

} // namespace
} // namespace KolvexRecordFormula_test
