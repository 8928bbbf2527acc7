/*
 * Exercises the checks and recalculations that apply to a record by table descriptor and field
 * names. Make builds a table with one empty record for a descriptor, Set fills fields by name, and
 * then Check runs the record check or Change reports an edited field to the recalculation. Each
 * call of Make throws the former table away, so a test can go through several descriptors in turn.
 * The map sheet lookup is installed as a global function and removed again after each test.
 */
#include "tables/TK_Table_Rules.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/tables/Records_fixture.h"

namespace TK_Table_Rules_test {
namespace {

// Knows a single sheet, for x from 3500000 up to but not including 3600000 and y above 5000000;
// elsewhere the empty text stands for no sheet. A plain function, because it is installed by its
// address.
QString SheetOf(double x, double y)
{
    return x >= 3500000 && x < 3600000 && y > 5000000 ? QStringLiteral("3925") : QString();
}

class TableRulesTest : public RecordsFixture {
protected:
    TKOwned<TKClass_Table> Table;
    // Belongs to Table and is valid only until the next Make or TearDown.
    TKClass_Record* Row = nullptr;
    // The fields to be checked, by index; Make enters each field of the new table.
    TKOwned<TKClass_IDList> All;

    // A table of the descriptor with C fields of the names; every field is checked.
    void Make(const char* descriptor, const QStringList& names)
    {
        QStringList specs;
        for (const QString& name : names)
            specs.append(name + QStringLiteral(":C:20"));
        // Replacing the table frees the old one together with its record, so Row has to be fetched
        // anew right after this.
        Table = MakeTable(specs, 2, QString::fromLatin1(descriptor));
        Row = AddRow(*Table, {});
        All = TK_Kolvex::CreateRoot<TKClass_IDList>();
        for (qint32 i = 0; i < names.size(); ++i)
            All->AddID(quint32(i));
    }
    // The sheet function is global; left installed, it would also answer in tests that expect no
    // sheet.
    void TearDown() override
    {
        Table.reset();
        All.reset();
        InstallKolvexTK25SheetText(nullptr);
        RecordsFixture::TearDown();
    }
    // The name has to be one given to the last Make, since Set and Get use the index without
    // checking it.
    qint32 Index(const char* name) const { return Table->GetFieldDefs()->FindFieldIndex(QString::fromLatin1(name)); }
    void Set(const char* name, const char* value) { Row->SetValue(Index(name), QString::fromUtf8(value)); }
    QString Get(const char* name) const { return Row->GetValue(Index(name)); }
    // The record check: the failing field's name and the message id's text, or empty.
    std::pair<QString, QString> Check()
    {
        TTK_ValidInfo info;
        if (TK_TableRules_CheckRecord(*Table, Row, All.get(), info))
            return {};
        return {Table->GetFieldDefs()->GetFieldName(info.FieldIndex), info.ErrorMessage};
    }
    // Set must come first, as only the field index is handed on and the rules read the value from
    // the record. The message is returned; the list of calculated fields is dropped.
    QString Change(const char* name)
    {
        QString message;
        TKOwned<TKClass_IDList> calculated = TK_Kolvex::CreateRoot<TKClass_IDList>();
        TK_TableRules_Recalculate(*Table, Row, Index(name), message, calculated.get());
        return message;
    }
};

TEST_F(TableRulesTest, RecordChecks)
{
    Make("s3grundw", {"GW", "GWF", "GWS", "GWV"});
    EXPECT_EQ(Check().first, QString());
    // A single blank already counts as an entry and makes GW required. With GW filled the same
    // record passes.
    Set("GWS", " ");
    EXPECT_EQ(Check(), std::make_pair(QStringLiteral("GW"), MessageText(9000)));
    Set("GW", "3");
    EXPECT_EQ(Check().first, QString());

    Make("ANY", {"BZEITA", "BZEITE"});
    Set("BZEITA", "05.01.2024");
    Set("BZEITE", "04.01.2024");
    EXPECT_EQ(Check(), std::make_pair(QStringLiteral("BZEITE"), MessageText(2595)));
    // Begin and end on the same day are allowed; only an earlier end is refused.
    Set("BZEITE", "05.01.2024");
    EXPECT_EQ(Check().first, QString());
    // The order of the two dates is correct here, so the failure comes from the begin lying in the
    // future.
    Set("BZEITA", "05.01.2999");
    Set("BZEITE", "06.01.2999");
    EXPECT_EQ(Check(), std::make_pair(QStringLiteral("BZEITA"), MessageText(1852)));

    Make("PMVNHA", {"BZEITA", "BZEITE", "BEDAT"});
    Set("BZEITA", "05.01.2024");
    Set("BEDAT", "04.01.2024");
    EXPECT_EQ(Check(), std::make_pair(QStringLiteral("BEDAT"), MessageText(9139)));
    Make("ABDBSEP3", {"BZEITA", "DATUM"});
    Set("BZEITA", "05.01.2024");
    Set("DATUM", "04.01.2024");
    EXPECT_EQ(Check(), std::make_pair(QStringLiteral("DATUM"), MessageText(2596)));
    // DATUM now lies after BZEITA but in the future, which gives the other message for the same
    // field.
    Set("DATUM", "01.01.2999");
    EXPECT_EQ(Check(), std::make_pair(QStringLiteral("DATUM"), MessageText(1852)));

    InstallKolvexTK25SheetText(&SheetOf);
    Make("FUMIGEOA", {"XCOORD", "YCOORD", "TK25"});
    Set("XCOORD", "3550000");
    Set("YCOORD", "5800000");
    // The coordinates lead to sheet 3925 while TK25 is empty; the message names the expected
    // sheet.
    EXPECT_EQ(Check(), std::make_pair(QStringLiteral("TK25"), FormatMessagePattern(MessageText(9011), {"3925"})));
    Set("TK25", "3925");
    EXPECT_EQ(Check().first, QString());

    Make("S3SCHTIT", {"INTGRUPPE"});
    // Capitals are refused and the same word in small letters is accepted.
    Set("INTGRUPPE", "ERST");
    EXPECT_EQ(Check(), std::make_pair(QStringLiteral("INTGRUPPE"), MessageText(4454)));
    Set("INTGRUPPE", "erst");
    EXPECT_EQ(Check().first, QString());

    // Missing fields: nothing happens.
    Make("FUMIGEOA", {"XCOORD"});
    Set("XCOORD", "3550000");
    // Without YCOORD and TK25 the sheet rule has nothing to compare, so the record passes.
    EXPECT_EQ(Check().first, QString());
}

TEST_F(TableRulesTest, Recalculations)
{
    Make("K1BORLOG", {"WDMETHOD", "WATERDEPTH", "WL1", "WLMXWLR"});
    Set("WL1", "12.3");
    // WDMETHOD holds the name of the field from which WATERDEPTH takes its value. A later change
    // of WL1 is followed as long as WL1 is the chosen field.
    Set("WDMETHOD", "WL1");
    Change("WDMETHOD");
    EXPECT_EQ(Get("WATERDEPTH"), QStringLiteral("12.3"));
    Set("WL1", "12.8");
    Change("WL1");
    EXPECT_EQ(Get("WATERDEPTH"), QStringLiteral("12.8"));
    Set("WDMETHOD", "WLMXWLR");
    Set("WLMXWLR", "9");
    Change("WDMETHOD");
    EXPECT_EQ(Get("WATERDEPTH"), QStringLiteral("9"));
    Set("WLMXWLR", "10");
    // Unlike WL1, an edit of WLMXWLR is not followed: WATERDEPTH keeps 9 until the method is
    // chosen again.
    Change("WLMXWLR");
    EXPECT_EQ(Get("WATERDEPTH"), QStringLiteral("9"));
    Set("WDMETHOD", "NOFIELD");
    Change("WDMETHOD");
    // A method that names no field clears the depth instead of leaving an old value.
    EXPECT_EQ(Get("WATERDEPTH"), QString());

    Make("WTSTDAGD", {"XCOORD", "YCOORD", "DGK5", "HFINHOEH", "HFINGHOE", "ZCOORDB", "GHOEHE"});
    Set("XCOORD", "3550000");
    EXPECT_EQ(Change("XCOORD"), QString());
    // YCOORD is still empty, so no sheet can be found, and no message is given either.
    EXPECT_EQ(Get("DGK5"), QString());
    Set("HFINHOEH", "101");
    Change("HFINHOEH");
    EXPECT_EQ(Get("HFINGHOE"), QStringLiteral("101"));
    Set("HFINHOEH", "102");
    Change("HFINHOEH");
    // HFINGHOE is filled only while it is empty; the second height 102 does not replace the 101.
    EXPECT_EQ(Get("HFINGHOE"), QStringLiteral("101"));
    Set("ZCOORDB", "55");
    Change("ZCOORDB");
    EXPECT_EQ(Get("GHOEHE"), QStringLiteral("55"));

    Make("FUMIGEOA", {"UID", "SUID"});
    Set("UID", "u1");
    Change("UID");
    EXPECT_EQ(Get("SUID"), QStringLiteral("u1"));

    Make("TQBORLOG", {"WLBEFPMP", "WADYNAM", "YIELD", "AQSPECCAP", "AQUPPER", "AQLOWER", "AQTHICK"});
    Set("WLBEFPMP", "2");
    Set("WADYNAM", "6");
    Set("YIELD", "10");
    Change("YIELD");
    // The yield is divided by the difference of the water levels: 10 / (6 - 2) = 2.5, written with
    // six decimals.
    EXPECT_EQ(Get("AQSPECCAP"), QStringLiteral("2.500000"));
    Set("WADYNAM", "2");
    Change("WADYNAM");
    // Equal levels would mean a division by zero, so the result is cleared.
    EXPECT_EQ(Get("AQSPECCAP"), QString());
    Set("AQUPPER", "3.2");
    Set("AQLOWER", "10");
    Change("AQLOWER");
    // 10 - 3.2 = 6.8, rounded to a whole number.
    EXPECT_EQ(Get("AQTHICK"), QStringLiteral("7"));
}

} // namespace
} // namespace TK_Table_Rules_test
