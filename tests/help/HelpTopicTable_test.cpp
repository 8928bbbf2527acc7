/*
 * Checks the help topic table from three sides: the shipped table's size and tree, selected rows
 * column by column, and the parser's answer to malformed text. The shipped table comes from
 * KolvexHelpTopicTable(), and rows are found by id and followed through their Parent and Children
 * links. Another test ties the built-in text to the checked-in file and to the script that
 * generates it. The expected numbers are fixed here, so a deliberate change to the table has to be
 * repeated in them.
 */
#include "help/TK_KolvexHelpRoot.h"

#include "core/messages/KolvexMessages.h"
#include "tests/help/Help_fixture.h"

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace HelpTopicTable_test {
namespace {

// The macro must expand to a string literal, since QStringLiteral does not accept a run-time
// value.
const QString kSource = QStringLiteral(KOLVEX_SOURCE_DIR);

// Counts the steps up to a row whose Parent is 0, so a root has depth 0 and its direct child depth
// 1. Each Parent must name an existing row, because the result of Row() is used unchecked. The
// parser ensures this by refusing a parent that comes later or not at all.
int Depth(const TKolvexHelpTopicTable& table, const TKolvexHelpTopicRow& row)
{
    int depth = 0;
    for (const TKolvexHelpTopicRow* r = &row; r->Parent != 0; r = table.Row(r->Parent))
        ++depth;
    return depth;
}

// Keeps the order of Children, so comparing the result checks the positions of the topics as well
// as their ids.
std::vector<qint32> ChildIds(const TKolvexHelpTopicRow& row)
{
    std::vector<qint32> ids;
    for (const TKolvexHelpTopicRow* child : row.Children)
        ids.push_back(child->Id);
    return ids;
}

// The message texts of the titles.
using HelpTopicTableTest = MessagesFixture;

// Counts the listed rows by kind and compares the totals, which catches rows that were lost, added
// or moved without stating them all.
TEST(HelpTopicTable, TheShippedTableHasTheSizeOfTheTopicList)
{
    const TKolvexHelpTopicTable& table = KolvexHelpTopicTable();
    // All rows are counted here, 1012 in total. The loop below skips those that are not listed and
    // arrives at 978, which leaves 34 others.
    ASSERT_EQ(table.Rows().size(), 1012u);
    int listed = 0, parents = 0, leaves = 0, shown = 0, hidden = 0, conditional = 0, deepest = 0, modes = 0;
    for (const TKolvexHelpTopicRow& row : table.Rows()) {
        if (!row.Listed)
            continue;
        ++listed;
        (row.Children.empty() ? leaves : parents)++;
        deepest = std::max(deepest, Depth(table, row));
        // The comparison adds 1 for a row with a mode and 0 for one without.
        modes += row.Mode != 0;
        switch (row.Shown) {
        case TKolvexHelpTopicRow::khs_Shown: ++shown; break;
        case TKolvexHelpTopicRow::khs_Hidden: ++hidden; break;
        case TKolvexHelpTopicRow::khs_EditUGLConfig: ++conditional; break;
        }
        EXPECT_TRUE(row.Panel.isEmpty()) << row.Id;
        // Every title is a message, so it is shown in the user's language.
        EXPECT_NE(row.Title, 0) << row.Id << " " << row.TitleText.toStdString();
    }
    // The totals have to agree with one another: 351 parents and 627 leaves make 978, and so do
    // 959 shown, 18 hidden and 1 conditional. Adding one listed topic therefore changes several of
    // them.
    EXPECT_EQ(listed, 978);
    EXPECT_EQ(parents, 351);
    EXPECT_EQ(leaves, 627);
    EXPECT_EQ(deepest, 11);
    EXPECT_EQ(shown, 959);
    EXPECT_EQ(hidden, 18);
    EXPECT_EQ(conditional, 1);
    EXPECT_EQ(modes, 39);
    // Row() returns null for an unknown id, so the pointer is checked before it is used.
    ASSERT_NE(table.Row(5349), nullptr);
    EXPECT_EQ(table.Row(5349)->Shown, TKolvexHelpTopicRow::khs_EditUGLConfig);
    // The two chapters of the system's own: 7219 with its nine modules, 5642 with 23 topics.
    ASSERT_NE(table.Row(7219), nullptr);
    EXPECT_EQ(table.Row(7219)->Parent, 2999);
    EXPECT_EQ(ChildIds(*table.Row(7219)), (std::vector<qint32>{7236, 7244, 7248, 7232, 7256, 7228, 7224, 7260, 7264}));
    ASSERT_NE(table.Row(5642), nullptr);
    EXPECT_EQ(table.Row(5642)->Parent, 56);
    int own = 0;
    // The lambda calls itself through the variable count, which needs a declared type for that;
    // auto would not compile here. The capture by reference also lets it raise own.
    std::function<void(const TKolvexHelpTopicRow&)> count = [&](const TKolvexHelpTopicRow& row) {
        ++own;
        for (const TKolvexHelpTopicRow* child : row.Children)
            count(*child);
    };
    count(*table.Row(5642));
    // The walk counts the row it starts from, so 24 is the chapter 5642 itself plus its 23 topics.
    EXPECT_EQ(own, 24);
}

// The rows the topic table states with every column, and the rows of the mode table.
TEST_F(HelpTopicTableTest, TellingRowsAndModeRowsAreAsStated)
{
    // Uses the message fixture because titles are compared by their text, which has to be loaded.
    const TKolvexHelpTopicTable& table = KolvexHelpTopicTable();
    // One expected row. An empty Children list does not mean a leaf: row 33 gives no ids but a
    // ChildCount of 14, while row 8866 gives 0 and really has none.
    struct Telling {
        qint32 Id, Title, Context1, Context2, Image;
        TKolvexHelpTopicRow::TShown Shown;
        const char* Control;
        int Mode;
        std::vector<qint32> Children;   // empty: not checked beyond the count below
        int ChildCount;
    };
    using S = TKolvexHelpTopicRow;
    const Telling rows[] = {
        {56, 3297, 0, 0, 177, S::khs_Shown, "", 0,
         {2999, 3001, 569, 67, 141, 3752, 33, 1684, 1722, 1995, 1744, 2942, 5283, 5642, 5928, 7758, 7789}, 17},
        {2999, 3078, 0, 0, 196, S::khs_Shown, "", 0, {3295, 3296, 3297, 7219}, 4},
        {8866, 2425, 3901, 0, 174, S::khs_Shown, "", 0, {}, 0},
        {33, 3299, 0, 0, 59, S::khs_Shown, "TKFRM_Graphic", 0, {}, 14},
        {7830, 5883, 0, 0, 36, S::khs_Shown, "TKFRM_KQFrameQueries", 0, {}, 0},
        {1940, 1027, 3759, 0, 12, S::khs_Shown, "TKFRM_ElementarBasic", 0, {1942, 1944}, 2},
        {1942, 1256, 1027, 0, 24, S::khs_Shown, "TKFRM_BasicRectPos", 1, {}, 0},
        {901, 3700, 6186, 3033, 132, S::khs_Shown, "TKFRM_Collection", 0, {903}, 1},
        {575, 7679, 0, 0, 33, S::khs_Shown, "TMethDatabaseCreateConnection", 3, {}, 0},
        {1072, 3450, 7672, 0, 100, S::khs_Shown, "TMethDatabaseCreateConnection", 1, {}, 0},
        {1062, 3462, 7672, 0, 100, S::khs_Shown, "TMethDatabaseCreateConnection", 2, {7321, 7352}, 2},
        {3226, 1545, 1544, 3299, 70, S::khs_Shown, "TDLG_GRF_Umgebung", 1, {}, 0},
        {7820, 3167, 5488, 0, 116, S::khs_Hidden, "", 0, {7826}, 1},
        {7826, 2472, 0, 0, 178, S::khs_Hidden, "", 0, {}, 0},
        {5349, 3954, 3219, 0, 23, S::khs_EditUGLConfig, "", 0, {5354, 5400, 5401, 5402, 5403}, 5},
    };
    for (const Telling& t : rows) {
        // Adds the topic id to a failure message inside the loop, which would otherwise not tell
        // which row failed.
        SCOPED_TRACE(t.Id);
        const TKolvexHelpTopicRow* row = table.Row(t.Id);
        ASSERT_NE(row, nullptr);
        // Any id with the same English text will do.
        EXPECT_EQ(GetResMessage(quint16(row->Title)), GetResMessage(quint16(t.Title)));
        EXPECT_EQ(row->Context1, t.Context1);
        EXPECT_EQ(row->Context2, t.Context2);
        EXPECT_EQ(row->Image, t.Image);
        EXPECT_EQ(row->Shown, t.Shown);
        EXPECT_EQ(row->Control, QString::fromLatin1(t.Control));
        EXPECT_EQ(row->Mode, t.Mode);
        EXPECT_EQ(int(row->Children.size()), t.ChildCount);
        // The ids are compared where they are stated. The count has been checked for all rows by
        // then.
        if (!t.Children.empty()) {
            EXPECT_EQ(ChildIds(*row), t.Children);
        }
    }
    EXPECT_EQ(GetResMessage(quint16(table.Row(7830)->Title)), QStringLiteral("Object frame query"));

    // A mode tells apart several topics of one control, as with 1072, 1062 and 575 for the modes
    // 1, 2 and 3 of the same name. The pair need not be unique: 604 and 1052 both have mode 3 of
    // TKFRM_BasicRectPos.
    const struct {
        qint32 Id;
        const char* Control;
        int Mode;
    } modes[] = {
        {575, "TMethDatabaseCreateConnection", 3}, {1072, "TMethDatabaseCreateConnection", 1},
        {1062, "TMethDatabaseCreateConnection", 2}, {1085, "TMethDatabaseProperties", 1},
        {5883, "TPrjConvert", 1}, {5887, "TPrjConvert", 2}, {5895, "TPrjConvert", 3}, {5891, "TPrjConvert", 4},
        {2194, "TLTManager", 1}, {1688, "TMethClassAndCalc", 1}, {8568, "TMethClassAndCalc", 2},
        {8818, "TMeth_Import_MeasurementData", 1}, {8819, "TMeth_Import_MeasurementData", 2},
        {8820, "TMeth_Import_MeasurementData", 3}, {8821, "TMeth_Import_MeasurementData", 4},
        {3226, "TDLG_GRF_Umgebung", 1}, {3227, "TDLG_GRF_Umgebung", 2}, {3228, "TDLG_GRF_Umgebung", 3},
        {3851, "TDlg_MesEdit_InputOptions", 1}, {3850, "TDlg_MesEdit_InputOptions", 2},
        {3860, "TDlg_MesEdit_CalcFormulas", 1}, {1942, "TKFRM_BasicRectPos", 1}, {1111, "TKFRM_BasicRectPos", 2},
        {604, "TKFRM_BasicRectPos", 3}, {1052, "TKFRM_BasicRectPos", 3}, {2246, "TKFRM_BasicRectPos", 4},
        {763, "TKFRM_VarTextMacro", 1}, {5334, "TKFRM_VarTextMacro", 1}, {1476, "TKFRM_DataSeqCurve", 1},
        {2555, "TKFRM_DataSeqCurve", 2}, {4329, "TKFRM_QVC_AxisParamBase", 1}, {4331, "TKFRM_QVC_AxisParamBase", 2},
        {3701, "TKFRM_QVC_AxisParamBase", 3}, {3707, "TKFRM_QVC_AxisParamBase", 4},
        {5268, "TKFRM_QVC_AxisRangeBase", 1}, {5269, "TKFRM_QVC_AxisRangeBase", 2},
        {5581, "TKFRM_UserClassName", 1}, {6642, "TKFRM_SVQ_GroundWater", 1}, {7284, "TKFRM_CommandScript", 1},
    };
    // The same 39 that the first test counts among the listed rows. A new listed topic with a mode
    // needs an entry here and a higher number in both places.
    EXPECT_EQ(std::size(modes), 39u);
    for (const auto& m : modes) {
        const TKolvexHelpTopicRow* row = table.Row(m.Id);
        ASSERT_NE(row, nullptr) << m.Id;
        EXPECT_EQ(row->Control, QString::fromLatin1(m.Control)) << m.Id;
        EXPECT_EQ(row->Mode, m.Mode) << m.Id;
    }
}

// The resource is the checked-in file, and the generator makes the same bytes from its inputs.
TEST(HelpTopicTable, TheTableIsWhatTheGeneratorWrites)
{
    // Opened without text mode, so line ends are not converted and the comparison below is byte
    // for byte.
    QFile file(kSource + QStringLiteral("/help/resources/HelpTopics.tsv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), KolvexHelpTopicTableText());
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // The comparison with the file has already been made at this point. Without python3 the
    // generator part alone is left out.
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    QProcess process;
    process.start(python, {kSource + QStringLiteral("/tools/gen_help_topics.py"), QStringLiteral("--check")});
    // The script gets up to 60 seconds instead of Qt's default of 30. The exit code is read after
    // this has succeeded, since it means nothing while the process is running.
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

// Feeds small tables to the parser, each breaking one rule, and looks for the matching part of the
// error text. A valid table at the end shows that header and root row are not the cause of the
// refusals.
TEST(HelpTopicTable, ADamagedTableIsRefusedWithItsLine)
{
    // A remark line followed by the 13 column names. The parser gets both in front of the rows of
    // each case.
    const QByteArray header = "# t\nid\tparent\tposition\ttitle\tcontext1\tcontext2\timage\tshown\tcontrol\tmode\tpanel\torigin\ttext\n";
    // A valid first row with 13 fields, where empty ones still need their tab. Cases that begin
    // with it have their mistake in the row after it.
    const QByteArray root = "56\t0\t0\t3297\t0\t0\t177\t1\t\t0\t\tlisted\t\n";
    const struct {
        const char* Name;
        QByteArray Rows;
        const char* Error;
    } cases[] = {
        {"no rows", "", "no rows"},
        {"too few columns", "56\t0\t0\t3297\n", "4 columns"},
        {"a letter for a number", "56\t0\t0\tx\t0\t0\t-1\t1\t\t0\t\tlisted\t\n", "a number is wrong"},
        {"a child first", "57\t56\t0\t3297\t0\t0\t-1\t1\t\t0\t\tlisted\t\n", "the first row is no root"},
        {"an id twice", root + "56\t56\t0\t3297\t0\t0\t-1\t1\t\t0\t\tlisted\t\n", "used twice"},
        {"an unknown parent", root + "57\t58\t0\t3297\t0\t0\t-1\t1\t\t0\t\tlisted\t\n", "comes later or not at all"},
        {"a gap in positions", root + "57\t56\t1\t3297\t0\t0\t-1\t1\t\t0\t\tlisted\t\n", "not the next one"},
        {"an unknown shown flag", root + "57\t56\t0\t3297\t0\t0\t-1\tyes\t\t0\t\tlisted\t\n", "no shown flag"},
        {"a title twice", root + "57\t56\t0\t3297\t0\t0\t-1\t1\t\t0\t\tlisted\tText\n", "either a message id or a text"},
        {"no title", root + "57\t56\t0\t0\t0\t0\t-1\t1\t\t0\t\tlisted\t\n", "either a message id or a text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Table and error are new for each case, so no rows or message can remain from the one
        // before.
        TKolvexHelpTopicTable table;
        QString error;
        EXPECT_FALSE(table.Parse(header + c.Rows, error));
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.Error))) << error.toStdString();
        // A refused table stays empty even if the mistake comes late: the valid root row read
        // before it is not kept.
        EXPECT_TRUE(table.Rows().empty());
    }
    TKolvexHelpTopicTable table;
    QString error;
    // Shows the other permitted form of a title: message id 0 together with a text of its own. The
    // origin "own" instead of "listed" is what makes Listed false below.
    EXPECT_TRUE(table.Parse(header + root + "57\t56\t0\t0\t0\t0\t-1\t0\t\t0\t\town\tOwn title\n", error))
        << error.toStdString();
    ASSERT_EQ(table.Rows().size(), 2u);
    EXPECT_EQ(table.Row(57)->TitleText, QStringLiteral("Own title"));
    EXPECT_FALSE(table.Row(57)->Listed);
}

} // namespace
} // namespace HelpTopicTable_test
