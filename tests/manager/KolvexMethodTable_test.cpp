// The method table of the program against the registry rules: groups in registration order,
// automation identifiers, kept positions and the customer switches.

#include "manager/KolvexMethodTable.h"
#include "manager/MainForm.h"
#include "tests/manager/Manager_fixture.h"
#include "ui/forms/KolvexMethodRegistration.h"

#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QSet>

#include <gtest/gtest.h>

namespace KolvexMethodTable_test {
namespace {

// Pins the program's method table to literal expectations, then checks what a started window makes
// of it. The first test needs no window: it walks the table in order and compares identifiers,
// groups, automation numbers and kept positions. The second writes KOLVEX.INI anew for each
// customer switch, starts a window and looks up the registered methods. The two are tied by their
// counts: 145 table entries are 134 without a switch and 11 that need one, so a new entry has to
// be added to the expectations of both.
QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

TEST(KolvexMethodTableTest, GroupsAutomationIdsAndKeptPositionsAreTheRegistrysOwn)
{
    const std::span<const TKolvexMethodTableEntry> table = KolvexMethodTable();
    ASSERT_EQ(table.size(), 145u);
    // Tree and show type of each group, the identifiers in registration order.
    const struct {
        quint8 Tree;
        TMethodShowType ShowType;
        // Separated by single blanks. A literal that goes on in the next line must end with a
        // blank, or 52 and 60 would join to 5260; a doubled blank would give an empty part, which
        // toInt reads as 0.
        const char* Identifiers;
    } groups[] = {
        {MTT_Both, CWS_Function, "2"},
        {MTT_DB, CWS_NoModal, "7 49 54 108 118 181"},
        {MTT_DB, CWS_NoModalObj, "15 8 21 25 34"},
        {MTT_DB, CWS_Modal, "6 5 137 139 182 18 19 20 22 23 24 28 31 32 33 40 154 38 42 43 171 162 163 44 46 47 48 52 "
                            "60 72 68 69 70 71 62 63 64 142 147 159 160 175 146 140 66 67 103 107 13 12 134 122 187 "
                            "178 124 128 136 174 186"},
        {MTT_DB, CWS_Function, "3 4 148 9 16 17 26 27 29 30 37 39 35 36 183 41 45 50 55 57 59 113 109 111 112 119 127 "
                               "126 129 152"},
        {MTT_SYS, CWS_NoModal, "83 95 102"},
        {MTT_SYS, CWS_Modal, "99 75 116 117 82 170 91 93 92 94 85 86 143 90 97 98 104 105 106 87 89 88 149 73 74 158"},
        {MTT_SYS, CWS_Function, "100 101 80 168 84 150 153 157 188 155 161 172 169 173 179"},
    };
    // Runs on through all groups, so the order of the groups counts as well as the order within
    // them. Index 0 is identifier 2, indices 1 to 6 are the second group from 7 to 181, and index
    // 7 is 15. A table that is too short stops at the ASSERT_LT, one that is too long fails the
    // final comparison.
    size_t at = 0;
    for (const auto& group : groups) {
        for (const QString& id : Q(group.Identifiers).split(u' ')) {
            ASSERT_LT(at, table.size());
            const TKolvexMethodTableEntry& entry = table[at++];
            SCOPED_TRACE(id.toStdString());
            EXPECT_EQ(int(entry.Ident), id.toInt());
            EXPECT_EQ(entry.Tree, group.Tree);
            EXPECT_EQ(entry.ShowType, group.ShowType);
        }
    }
    EXPECT_EQ(at, table.size());

    // Automation identifiers where the table gives one, -1 elsewhere.
    QMap<int, int> vuids;
    // Each pair is method identifier and automation identifier. The second number may repeat, as
    // in 49:1 and 50:1, so the map is keyed by the first.
    for (const QString& pair :
         Q("2:42 49:1 54:2 108:7 118:3 181:3 15:37 8:21 137:29 139:30 40:19 154:43 42:15 43:16 44:39 46:35 47:36 "
           "48:17 68:33 69:47 70:48 71:54 160:34 66:20 67:45 107:41 134:25 122:28 187:27 178:27 124:26 186:53 148:31 "
           "9:21 36:40 183:49 45:39 50:1 55:2 57:5 59:6 113:41 109:8 119:38 117:44 155:43")
             .split(u' '))
        vuids.insert(pair.section(u':', 0, 0).toInt(), pair.section(u':', 1, 1).toInt());
    // Kept positions: the entries with MPS_All, their keys and default sizes (width x height).
    const QMap<int, QString> kept = {
        {7, Q("")},        {49, Q("")},        {54, Q("")}, {108, Q("")},           {118, Q("")},
        {181, Q("")},      {8, Q("")},         {50, Q("")}, {83, Q("")},            {95, Q("")},
        {102, Q("")},      {33, Q("OBJECTQUERY 600x650")},  {67, Q("OBJECTIMPORT 935x700")},
        {107, Q("DOCMANAGER 860x600")},        {12, Q("PRADADRESSEN 1000x500")},
        {187, Q("MESIMPORT 980x700")},         {117, Q("OnlineUpdate 518x228")},
    };
    QSet<int> seen;
    for (const TKolvexMethodTableEntry& entry : table) {
        const int id = entry.Ident;
        SCOPED_TRACE(id);
        EXPECT_FALSE(seen.contains(id)) << "one registration per identifier";
        seen.insert(id);
        EXPECT_FALSE(id >= 76 && id <= 79) << "76 to 79 are no identifiers";
        EXPECT_EQ(entry.VUID, vuids.value(id, -1));
        // Being listed in kept and having a key are separate matters. Identifier 7 is listed
        // without a key and must have MPS_All with sizes of -1; 33 is listed with key and size; 6
        // is not listed and must have MPS_None, and its empty default from value() leads to the
        // same -1 checks.
        const bool keeps = kept.contains(id);
        EXPECT_EQ(entry.PosSaveType, keeps ? MPS_All : MPS_None);
        const QString key = QString::fromUtf16(entry.RegName);
        const QString expectedKey = kept.value(id);
        if (expectedKey.isEmpty()) {
            EXPECT_TRUE(key.isEmpty());
            EXPECT_EQ(entry.DefaultWidth, -1);
            EXPECT_EQ(entry.DefaultHeight, -1);
        } else {
            // Puts key and size together in the notation of the map, for example OBJECTQUERY
            // 600x650, so one comparison covers all three fields.
            EXPECT_EQ(key + u' ' + QString::number(entry.DefaultWidth) + u'x' + QString::number(entry.DefaultHeight),
                      expectedKey);
        }
    }
    // Shared automation identifiers and form classes.
    const auto entryOf = [&table](TMethodIdent ident) {
        for (const TKolvexMethodTableEntry& entry : table) {
            if (entry.Ident == ident)
                return entry;
        }
        // An identifier without an entry yields a default entry instead of ending the test.
        return TKolvexMethodTableEntry{};
    };
    EXPECT_EQ(entryOf(CWT_BASEditorQuery).VUID, entryOf(CWT_BASEditor).VUID);
    // The class names are C strings, so their text is compared and not their addresses.
    EXPECT_STREQ(entryOf(CWT_GTEditor).FormClass, entryOf(CWT_MESEditor).FormClass);
    EXPECT_STREQ(entryOf(CWT_AddSelection).FormClass, entryOf(CWT_EditSelection).FormClass);
    EXPECT_STREQ(entryOf(CWT_BuildLocQuery).FormClass, "TMethBuildObjectQuery");
    // The identifiers keep their numbers.
    EXPECT_EQ(int(CWT_SysPass), 75);
    EXPECT_EQ(int(CWT_Shutdown), 80);
    EXPECT_EQ(int(CWT_SEP3Dict), 143);
    // 192 is in none of the groups above, so this line alone pins its number.
    EXPECT_EQ(int(CWT_BPKOLand), 192);
}

class MethodTableSwitchTest : public KolvexManagerTest {};

TEST_F(MethodTableSwitchTest, CustomerEntriesNeedTheirSwitch)
{
    WriteSampleObjectTypes(AppFolder);
    QFile ini(AppFolder + Q("KOLVEX.INI"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // Kept in memory because the loop overwrites the file; each case starts from this text, and no
    // switch carries over from the case before.
    const QByteArray base = ini.readAll();
    ini.close();
    const struct {
        const char* Switch;
        QList<TMethodIdent> Entries;
    } cases[] = {
        {"", {}},
        {"NetworkDULP", {CWT_GRASK_Sep3Convert, CWT_GRASK_ImportExtData}},
        {"NetworkVRIM", {CWT_GRASK_ImportExtData}},
        {"NetworkQZ", {CWT_QZ_ImportToArchive}},
        {"ImportMobileSDF", {CWT_ImportMobileSDF}},
        {"NetworkCalvores", {CWT_SEP3Import, CWT_SampleMixer}},
        {"NetworkOrlaKessel", {CWT_VorexConnect}},
        {"NetworkDOSVB", {CWT_PRADIMPEXT, CWT_PRADAdd, CWT_GRASK_ImportExtData}},
        {"NetworkMulpa", {CWT_MoveMP}},
        {"LaborSolution", {CWT_ImportHPLC}},
    };
    // The union of the entries of all cases. Each case asks for every one of them, which shows
    // that a switch brings in its own entries and none of the others. CWT_GRASK_ImportExtData
    // belongs to three switches, and each of them is enough by itself.
    const QList<TMethodIdent> switched = {CWT_GRASK_Sep3Convert, CWT_GRASK_ImportExtData, CWT_QZ_ImportToArchive,
                                          CWT_ImportMobileSDF,   CWT_SEP3Import,          CWT_SampleMixer,
                                          CWT_VorexConnect,      CWT_PRADIMPEXT,          CWT_PRADAdd,
                                          CWT_MoveMP,            CWT_ImportHPLC};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Switch);
        FreeWindow();
        QFile out(AppFolder + Q("KOLVEX.INI"));
        // WriteOnly empties the existing file, so the section added for the previous case is gone.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(base);
        // Tests the first character, so a case without a switch name gets the base text alone.
        if (*c.Switch)
            out.write("\r\n[SpecialFunctions]\r\n" + QByteArray(c.Switch) + "=1\r\n");
        // Closing writes out the buffered text, which has to be on disk before StartWindow.
        out.close();
        StartWindow();
        Window->Init_FirstActivate(false);
        const TKolvexMethods& methods = Window->Methods();
        for (const TMethodIdent ident : switched)
            EXPECT_EQ(methods.FindMethodReferenz(ident) != nullptr, c.Entries.contains(ident)) << int(ident);
        // Catches what the list above cannot: an entry outside of it that comes or goes with a
        // switch. NetworkDOSVB, for instance, gives 134 + 3 = 137.
        EXPECT_EQ(methods.MethodReferenzes.Count(), 134 + c.Entries.size());
        // Always there: the entries without switch.
        EXPECT_NE(methods.FindMethodReferenz(CWT_BuildLocQuery), nullptr);
        const TK3_MethodReferenz* query = methods.FindMethodReferenz(CWT_BuildLocQuery);
        // These values equal those the table test expects for 33, which shows that registration
        // carries show type, key and size over unchanged.
        EXPECT_EQ(query->MethodShowType, CWS_Modal);
        EXPECT_EQ(query->RegName, Q("OBJECTQUERY"));
        EXPECT_EQ(query->DefaultWidth, 600);
        EXPECT_EQ(query->DefaultHeight, 650);
        const TK3_MethodReferenz* update = methods.FindMethodReferenz(CWT_OnlineUpdate);
        EXPECT_EQ(update->MethodVUID, 44);
        EXPECT_EQ(update->DefaultWidth, 518);
        EXPECT_EQ(update->DefaultHeight, 228);
        // No class is bound here, so none of them can start.
        EXPECT_FALSE(Window->MethodHandler().CanStart(CWT_BuildLocQuery));
    }
}

} // namespace
} // namespace KolvexMethodTable_test
