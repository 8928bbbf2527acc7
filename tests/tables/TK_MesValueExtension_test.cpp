/*
 * Checks the additional data of a measured value, which is kept as numbered texts in lines such as
 * "7=note". Typed setters and getters work on the same lines, so a date or number written by one
 * call can be read as text by another. The later tests convert this light form to the persistent
 * class and back, and match the numbered items to the columns of a table.
 */
#include "tables/TK_MesValueExtension.h"

#include "core/util/DateTimeText.h"
#include "tests/tables/Records_fixture.h"

namespace TK_MesValueExtension_test {
namespace {

class MesValueExtensionTest : public RecordsFixture {};

// An empty text is handled in two ways: a number not yet present gets the line "7=", but an
// existing line is removed. New lines go to the end, so 7 stands before 2.
TEST_F(MesValueExtensionTest, LinesFollowTheSetterRules)
{
    TMEMClass_MesValueExtension extension;
    extension.SetExtensionValue(7, QString());
    EXPECT_EQ(extension.Lines(), QStringList{QStringLiteral("7=")});
    EXPECT_TRUE(extension.GetExtensionValue(7).isEmpty());
    extension.SetMesChar(QStringLiteral("<"));
    extension.SetExtensionValue(7, QStringLiteral("note"));
    EXPECT_EQ(extension.Lines(), (QStringList{QStringLiteral("7=note"), QStringLiteral("2=<")}));
    extension.SetExtensionValue(7, QString());
    EXPECT_EQ(extension.Lines(), QStringList{QStringLiteral("2=<")});
    EXPECT_TRUE(extension.HasBelowChar());
    // Just the exact character "<" counts as below; "<=" does not.
    extension.SetMesChar(QStringLiteral("<="));
    EXPECT_FALSE(extension.HasBelowChar());
}

TEST_F(MesValueExtensionTest, HasDataAndConditionTexts)
{
    TMEMClass_MesValueExtension extension;
    extension.SetExtensionValue(27, QStringLiteral("0"));
    // Number 27 with "0" does not count as data, whereas number 5 with "3" does.
    EXPECT_FALSE(extension.HasData());
    extension.SetExtensionValue(5, QStringLiteral("3"));
    EXPECT_TRUE(extension.HasData());

    TMEMClass_MesValueExtension dated;
    dated.SetMesDate(45000);
    EXPECT_TRUE(dated.HasData());

    const struct {
        const char* code;
        const char* text;
    } cases[] = {{"1", "created"}, {"2", "in progress"}, {"3", "validated"}, {"4", "printed"},
                 {"5", "invoiced"}, {"7", ""},           {"x", ""},          {"", ""}};
    for (const auto& c : cases) {
        TMEMClass_MesValueExtension e;
        e.SetMesCond(QString::fromLatin1(c.code));
        EXPECT_EQ(e.MesCondText(), QString::fromLatin1(c.text)) << c.code;
    }
}

TEST_F(MesValueExtensionTest, TypedValuesAndSummaryText)
{
    TMEMClass_MesValueExtension extension;
    extension.SetMesLabNr(QStringLiteral("L-17"));
    extension.SetMesChar(QStringLiteral("<"));
    // The summary puts MESCHAR first although MESLABNR was set first, so it does not follow the
    // order of the lines.
    EXPECT_EQ(extension.GetExtMesValText(), QStringLiteral("MESCHAR: <\r\nMESLABNR: L-17"));

    double date = 0;
    ASSERT_TRUE(TryEncodeDate(2024, 1, 31, date));
    extension.SetMesMature(date);
    // Half a day added to the date gives 12:00:00 in the text.
    extension.SetCreateDate(date + 0.5);
    extension.SetQualiFlag(4);
    EXPECT_EQ(extension.GetExtensionValue(22), QStringLiteral("31.01.2024"));
    EXPECT_EQ(extension.GetExtensionValue(23), QStringLiteral("31.01.2024 12:00:00"));
    EXPECT_DOUBLE_EQ(extension.CreateDate(), date + 0.5);
    EXPECT_EQ(extension.QualiFlag(), 4);
    extension.SetExtensionValue(5, QStringLiteral(" 8 "));
    EXPECT_EQ(extension.MesMethod(), 8);
    // A text that is no date reads as 0.0 and raises no error.
    extension.SetExtensionValue(25, QStringLiteral("broken"));
    EXPECT_EQ(extension.EditDate(), 0.0);
}

TEST_F(MesValueExtensionTest, PersistentFormRoundTrip)
{
    TMEMClass_MesValueExtension source;
    source.SetMesChar(QStringLiteral(">"));
    source.SetMesMethod(3);
    source.SetEditDate(45123.25);
    TKOwned<TKClass_MesValueExtension> stored = TK_Kolvex::CreateRoot<TKClass_MesValueExtension>();
    stored->AssignMEM2ClassItems(source);
    EXPECT_EQ(stored->GetPVString(2), QStringLiteral(">"));
    EXPECT_EQ(stored->GetPVInt32(5), 3);

    // Restoring sets only what is set.
    TMEMClass_MesValueExtension restored;
    // Copies what is set, so the result equals the source. The other method below runs the setters
    // for unset values too, and an unset date 0 then appears as 30.12.1899.
    stored->AssignSetClass2MEMItems(restored);
    EXPECT_TRUE(restored == source);

    // All 27 setters: lines for unset numbers and dates appear.
    TMEMClass_MesValueExtension full;
    stored->AssignClass2MEMItems(full);
    EXPECT_EQ(full.GetExtensionValue(27), QStringLiteral("0"));
    EXPECT_EQ(full.GetExtensionValue(14), QStringLiteral("30.12.1899"));
    EXPECT_EQ(full.GetExtensionValue(2), QStringLiteral(">"));
}

TEST_F(MesValueExtensionTest, PrepareExtensionItemsMatchesColumnNames)
{
    TKOwned<TKClass_Table> table = MakeTable({"SMPID:N", "mescond:C", "VALUE:N"});
    TMesValueExtensionItems items;
    // An entry left from before; the count of 1 below shows that preparing replaces it.
    items.Add({9, mvert_float, 9});
    items.PrepareExtensionItems(table->GetTableStructure());
    ASSERT_EQ(items.Count(), 1);
    // "mescond" is matched without regard to case and yields item 20, at column index 1.
    EXPECT_EQ(items.Item(0).MVExt_Value, 20);
    EXPECT_EQ(items.Item(0).MVExt_Read, mvert_string);
    EXPECT_EQ(items.Item(0).MVExt_Index, 1);
}

}  // namespace
}  // namespace TK_MesValueExtension_test
