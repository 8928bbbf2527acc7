// The customer commands: which are registered under which switches, where they are offered,
// and that a command started by the main window's command on a node that does not offer it
// refuses the node; the dictionary comparison's rebuilding and the geothermal statistics.

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "core/collections/TExtIniFile.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/FormatSettings.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/TextFiles.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_ProjectParams.h"
#include "projects/TK_DatabaseProject.h"
#include "tables/TK_TableStructure.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "dictionaries/TK_DictionaryTree.h"
#include "dictionaries/TK_DictionaryTreeNode.h"
#include "dictionaries/TK_DictionaryTreeNodes.h"
#include "exchange/commands/TDlg_Allg_SelectDB.h"
#include "exchange/commands/TKolvexCustomerMethod.h"
#include "exchange/commands/TMeth_DOSV_Geothermie.h"
#include "exchange/commands/TVOSKDictDlg.h"
#include "manager/KolvexMethodTable.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMCustomerMethods.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMSY_System.h"
#include "config/TK_KolvexConfigSystem.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tests/config/ObjectTypes_fixture.h"
#include "tests/exchange/commands/ExchangeCommands_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QDialog>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TKolvexCustomerMethod_test {
namespace {

// ---------------------------------------------------------------------------------------------
// The registration rows

TKOwned<TKClass_KolvexConfigSpecialFunctions> Switches(const QString& Lines)
{
    // The folder is deleted when the function returns. That is early enough, because the switches
    // are read into the returned object before, and the ini object, declared later, is destroyed
    // first.
    QTemporaryDir folder;
    const QString fileName = folder.filePath(u"KOLVEX.INI"_s);
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write((u"[SpecialFunctions]\r\n"_s + Lines).toUtf8());
    // Closing flushes the buffered text; the ini reader opens the file by name and could otherwise
    // find it incomplete.
    file.close();
    TExtIniFile ini(fileName);
    TKOwned<TKClass_KolvexConfigSpecialFunctions> functions =
        TK_Kolvex::CreateRoot<TKClass_KolvexConfigSpecialFunctions>();
    functions->ReadFromKolvexIni(ini);
    return functions;
}

// Returns a pointer into the table, not a copy, or null when no row has the identifier; callers
// assert on that before they use it.
const TKolvexMethodTableEntry* Entry(TMethodIdent Ident)
{
    for (const TKolvexMethodTableEntry& entry : KolvexMethodTable()) {
        if (entry.Ident == Ident)
            return &entry;
    }
    return nullptr;
}

// Pins the fixed data of the customer rows. A changed class name, tree, show type or VUID must be
// changed here too.
TEST(CustomerMethodTable, EveryCustomerRowHasItsClassTreeShowTypeAndRights)
{
    struct TRow {
        TMethodIdent Ident;
        const char* Class;
        quint8 Tree;
        TMethodShowType Show;
        qint32 VUID;
    };
    // Three rows carry a VUID, 15, 16 and 27; the others hold -1. CWT_ProjectBuildMIRT is the one
    // row that is not CWS_Modal.
    const TRow rows[] = {
        {CWT_VOSK_ImportExtData, "TMeth_VOSK_ImportExtData", MTT_DB, CWS_Modal, 15},
        {CWT_VOSK_MoveToArchiv, "TMeth_VOSK_MoveToArchive", MTT_DB, CWS_Modal, 16},
        {CWT_GRASK_ImportExtData, "TMeth_GRASK_ImportExtData", MTT_DB, CWS_Modal, -1},
        {CWT_QZ_ImportToArchive, "TMeth_QZ_ImportToArchive", MTT_DB, CWS_Modal, -1},
        {CWT_GRASK_Sep3Convert, "TMeth_GRASK_Sep3Convert", MTT_DB, CWS_Modal, -1},
        {CWT_PRADIMPEXT, "TPRAD_ImpExt", MTT_DB, CWS_Modal, -1},
        {CWT_PRADAdd, "TMeth_PRAD_Adressen", MTT_DB, CWS_Modal, -1},
        {CWT_VOSKDict, "TVOSKDictDlg", MTT_SYS, CWS_Modal, -1},
        {CWT_VOSKAdressen, "TMeth_VOSK_Adressen", MTT_SYS, CWS_Modal, -1},
        {CWT_VOSKMitarb, "TMeth_VOSK_Mitarbeiter", MTT_SYS, CWS_Modal, -1},
        {CWT_ProjectCreateMIRT, "TMethProjectCreateMIRT", MTT_DB, CWS_Modal, -1},
        {CWT_ProjectBuildMIRT, "TMethProjectBuildMIRT", MTT_DB, CWS_NoModalObj, -1},
        {CWT_ProjectDeleteMIRT, "TMethProjectDeleteMIRT", MTT_DB, CWS_Modal, -1},
        {CWT_DOSV_Geothermie, "TMeth_DOSV_Geothermie", MTT_DB, CWS_Modal, -1},
        {CWT_MulpaImportWst, "TMeth_MulpaImportWst", MTT_DB, CWS_Modal, 27},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Class);
        EXPECT_TRUE(IsKOMCustomerMethod(row.Ident));
        const TKolvexMethodTableEntry* entry = Entry(row.Ident);
        ASSERT_NE(entry, nullptr);
        // EXPECT_STREQ compares the characters; EXPECT_EQ on two char pointers would compare
        // addresses.
        EXPECT_STREQ(entry->FormClass, row.Class);
        EXPECT_EQ(entry->Tree, row.Tree);
        EXPECT_EQ(entry->ShowType, row.Show);
        EXPECT_EQ(entry->VUID, row.VUID);
    }
    const TKolvexMethodTableEntry* addresses = Entry(CWT_PRADAdd);
    ASSERT_NE(addresses, nullptr);
    EXPECT_EQ(QString::fromUtf16(addresses->RegName), u"PRADADRESSEN"_s);
    EXPECT_EQ(addresses->PosSaveType, MPS_All);
    EXPECT_EQ(addresses->DefaultWidth, 1000);
    EXPECT_EQ(addresses->DefaultHeight, 500);
    // The counter-example: a method outside the customer group must not pass, or a check that
    // accepts everything would go unnoticed.
    EXPECT_FALSE(IsKOMCustomerMethod(CWT_XMLExport));
}

// Asks for the switch of each customer row under several switch sets. No window or database is
// needed, since the decision depends on the row's switch and the read functions alone.
TEST(CustomerMethodTable, TheSwitchesDecideWhichGatedRowsAreRegistered)
{
    // Rows named here must follow the cases below exactly; customer rows not named here must be
    // registered in every case. A newly gated method therefore has to be added to this list.
    const QList<TMethodIdent> gated{CWT_GRASK_ImportExtData, CWT_QZ_ImportToArchive, CWT_GRASK_Sep3Convert,
                                    CWT_PRADIMPEXT, CWT_PRADAdd};
    struct TCase {
        const char* Lines;
        QList<TMethodIdent> Registered;
    };
    // With NetworkDULP=1, for example, the GRASK import and the Sep3 conversion must be on and the
    // other three gated rows off. The second case sets three switches that open none of the gated
    // rows.
    const TCase cases[] = {
        {"", {}},
        {"NetworkVOSK=1\r\nNetworkWTHXVN=1\r\nNetworkMulpa=1\r\n", {}},
        {"NetworkVRIM=1\r\n", {CWT_GRASK_ImportExtData}},
        {"NetworkFESK=1\r\n", {CWT_GRASK_ImportExtData}},
        {"NetworkDULP=1\r\n", {CWT_GRASK_ImportExtData, CWT_GRASK_Sep3Convert}},
        {"NetworkQZ=1\r\n", {CWT_QZ_ImportToArchive}},
        {"NetworkDOSVB=1\r\n", {CWT_GRASK_ImportExtData, CWT_PRADIMPEXT, CWT_PRADAdd}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Lines);
        const TKOwned<TKClass_KolvexConfigSpecialFunctions> functions = Switches(QString::fromLatin1(c.Lines));
        // Runs over the whole method table, not over the list above, so a customer row missing
        // from the list is still tested as an ungated one.
        for (const TKolvexMethodTableEntry& entry : KolvexMethodTable()) {
            if (!IsKOMCustomerMethod(entry.Ident))
                continue;
            const bool registered = KolvexMethodSwitchOn(entry.Switch, functions.get());
            if (gated.contains(entry.Ident))
                EXPECT_EQ(registered, c.Registered.contains(entry.Ident)) << entry.FormClass;
            else
                EXPECT_TRUE(registered) << entry.FormClass;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Offers and node checks on the main window

// A customer command of the tests: it takes every node the shared check lets through and
// records it.
class TTestCustomerMethod : public TKolvexCustomerMethod {
public:
    explicit TTestCustomerMethod(QWidget* owner = nullptr)
        : TKolvexCustomerMethod(owner)
    {
        resize(200, 100);
    }
    // Static because the forms are created by the method handler and the test holds no pointer to
    // them. It outlives a single test, so SetUp puts it back to 0.
    static inline int Taken = 0;

protected:
    // Accepts the node without a condition of its own. A count that stays 0 therefore shows that
    // the shared check refused the node before this hook was reached.
    bool TakeCustomerNode() override
    {
        ++Taken;
        return true;
    }
};

class CustomerMethodsTest : public ExchangeCommandsTest {
protected:
    void SetUp() override
    {
        ExchangeCommandsTest::SetUp();
        if (HasFatalFailure())
            return;
        TTestCustomerMethod::Taken = 0;
    }
    // NodeDB alone gets the parameter; OtherDB gets no extra lines and serves as the counterpart
    // where the command must be refused.
    QString DatabaseLines(const QString& Name) const override
    {
        return Name == u"NodeDB"_s ? u"DOSVGEOTHERMIE=1\r\n"_s : QString();
    }
    // The special functions (and the system section) read again from these lines.
    void SetSwitches(const QString& Lines, const QString& SystemLines = QString())
    {
        const QString fileName = TestFolder + u"switches.ini"_s;
        QFile file(fileName);
        // The file is emptied on each call, so no switch from an earlier case remains in it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // SystemLines comes without a line break at its end. The break added here keeps the next
        // section header on its own line; "SysObjChange=1[SpecialFunctions]" would lose the
        // section.
        file.write((u"[System]\r\n"_s + SystemLines + u"\r\n[SpecialFunctions]\r\n"_s + Lines).toUtf8());
        file.close();
        TExtIniFile ini(fileName);
        // With no system lines given, the system section is not read, so a caller that passes
        // switches alone leaves those settings as they are.
        if (!SystemLines.isEmpty())
            ProgramConfig()->GetConfigSystem()->ReadFromKolvexIni(ini);
        ProgramConfig()->GetConfigSpecialFunctions()->ReadFromKolvexIni(ini);
    }
    // The command started on the selected node by the main window's command, as automation
    // does; the running form of the method afterwards (none when it refused).
    TKolvexMethodForm* StartByCommand(TMethodIdent Ident)
    {
        // Events are processed between the command and the lookup, so that a start which was
        // posted has run before its form is looked for.
        SendMainWindowCommand(kmc_StartMethod, Ident);
        ProcessEvents();
        return Methods().FindMethodForm(Ident);
    }
};

// Compares two databases that differ in one parameter. The command must be offered and must open
// on the first, and must be neither offered nor startable on the second.
TEST_F(CustomerMethodsTest, TheGeothermalPortalIsOfferedOnlyWhereItsDatabaseAsksAndRefusedElsewhere)
{
    TKOMDB_Database* portal = OpenDatabaseNode(u"NodeDB"_s);
    TKOMDB_Database* other = OpenDatabaseNode(u"OtherDB"_s);
    ASSERT_NE(portal, nullptr);
    ASSERT_NE(other, nullptr);
    Select(portal);
    EXPECT_TRUE(Offers(CWT_DOSV_Geothermie));
    EXPECT_TRUE(MethodCaptions().contains(u"DOSV Geothermie Portal"_s));
    EXPECT_TRUE(KOMCustomerMethodOffered(CWT_DOSV_Geothermie, *portal));

    Select(other);
    EXPECT_FALSE(Offers(CWT_DOSV_Geothermie));
    // No dialog is expected yet, so any window that did appear would show up in the records
    // checked below. The same driver gets its expectation later, for the permitted start.
    TModalDialogDriver driver;
    EXPECT_EQ(StartByCommand(CWT_DOSV_Geothermie), nullptr) << "refused on a database without the parameter";
    EXPECT_TRUE(driver.Records().isEmpty()) << "no window was shown";

    // Started from the method list of its database the command opens its window, with the
    // default condition in two lines.
    Select(portal);
    QString condition;
    // The form is inspected while it is open and then closed by its own button, since a modal form
    // would otherwise keep the start from returning.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TMeth_DOSV_Geothermie*>(dialog);
        ASSERT_NE(form, nullptr);
        condition = form->MemoCondition->toPlainText();
        // Compares pointers: the form must work on the very database object of the selected node,
        // not on another one with the same name.
        EXPECT_EQ(form->CurrentDatabase, portal->GetPPJO_Database());
        form->BtnClose->click();
    });
    ASSERT_TRUE(StartFromList(u"DOSV Geothermie Portal"_s));
    ProcessEvents();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, u"DOSV Geothermie Portal"_s);
    EXPECT_EQ(condition, u"(GEOLPOS<>0) AND (S1MAXDEPTH>=35) AND (GISGW>0) AND \n(GISGW<500)"_s);
}

// Binds one recording form to six commands and tries them on a database node, which is the wrong
// kind of node for the object commands. Neither the switches nor a direct start may get past the
// node check.
TEST_F(CustomerMethodsTest, ObjectRowsFollowTheirSwitchesAndRightsAndRefuseOtherNodes)
{
    // The archive commands of other customers are bound here to a form of the tests.
    const qint32 registration = AddMethodClassRegistration([](TKolvexMethodHandler& Handler) {
        // Since the six identifiers share one form class, they also share its counter, and one
        // check of Taken covers them together.
        for (const TMethodIdent ident :
             {CWT_VOSK_ImportExtData, CWT_VOSK_MoveToArchiv, CWT_GRASK_ImportExtData, CWT_QZ_ImportToArchive,
              CWT_GRASK_Sep3Convert, CWT_MulpaImportWst})
            Handler.RegisterMethod(ident, {MethodClassOf<TTestCustomerMethod>(), CWS_Modal, MPS_None});
    });
    struct TCase {
        const char* Lines;
        QList<TMethodIdent> Offered;
    };
    const QList<TMethodIdent> rows{CWT_VOSK_ImportExtData, CWT_VOSK_MoveToArchiv, CWT_GRASK_ImportExtData,
                                   CWT_QZ_ImportToArchive, CWT_GRASK_Sep3Convert};
    const TCase cases[] = {
        {"", {}},
        // Without the rights ids 15 and 16 of the database the archive update stays hidden.
        {"NetworkWTHXVN=1\r\nNetworkVOSK=1\r\n", {}},
        {"NetworkDULP=1\r\n", {CWT_GRASK_ImportExtData, CWT_GRASK_Sep3Convert}},
        {"NetworkQZ=1\r\n", {CWT_QZ_ImportToArchive}},
    };
    TKOMDB_Database* database = OpenDatabaseNode(u"NodeDB"_s);
    ASSERT_NE(database, nullptr);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Lines);
        // The switches must be read before the method classes are rebuilt, because the rebuild
        // decides by them which gated rows are registered.
        SetSwitches(QString::fromLatin1(c.Lines));
        Window->Init_RebuildMethodClasses();
        ProcessEvents();
        // The database node offers none of them, and each refuses it when started there.
        Select(database);
        // Hiding a command is not enough: the main window's command can name one that is not in
        // the list, so the start is tried as well.
        for (const TMethodIdent ident : rows) {
            EXPECT_FALSE(Offers(ident)) << int(ident);
            EXPECT_EQ(StartByCommand(ident), nullptr) << int(ident);
        }
        // The starts above failed in the shared check; had a node reached the form's own hook,
        // this would count it.
        EXPECT_EQ(TTestCustomerMethod::Taken, 0);
        // Asks the offer function directly, independent of the method list and of what is
        // registered at the moment.
        for (const TMethodIdent ident : rows)
            EXPECT_EQ(KOMCustomerMethodOffered(ident, *database), false) << int(ident);
    }
    // The water-level import needs its own switch and a database named GEO or GEOTEST.
    SetSwitches(u"NetworkMulpa=1\r\n"_s);
    // No rebuild is needed here: CWT_MulpaImportWst is not one of the gated rows, so its switch
    // bears on the offer and not on the registration.
    Select(database);
    EXPECT_FALSE(Offers(CWT_MulpaImportWst)) << "NodeDB is neither GEO nor GEOTEST";
    EXPECT_EQ(StartByCommand(CWT_MulpaImportWst), nullptr);
    // Removal comes before the rebuild. The other way round, the rebuild would bind the test form
    // once more and leave it in the window's method classes.
    RemoveMethodClassRegistration(registration);
    Window->Init_RebuildMethodClasses();
}

// Checks the offer function on a dictionaries node created on its own, without selecting anything
// in the tree.
TEST_F(CustomerMethodsTest, TheDictionaryNodeOffersTheComparisonInEditModeWithOneOfItsSwitches)
{
    TKOwned<TKOMSY_Dictionaries> dictionaries = TK_Kolvex::CreateRoot<TKOMSY_Dictionaries>();
    struct TCase {
        const char* System;
        const char* Special;
        bool Comparison;
        bool CoWorkers;
    };
    // The comparison needs SysObjChange together with one of the two switches, while the two
    // address commands need NetworkVOSK alone. In the third case edit mode is off: the comparison
    // disappears, the other two stay.
    const TCase cases[] = {
        {"SysObjChange=1", "NetworkWTHXVN=1\r\nNetworkVOSK=0", true, false},
        {"SysObjChange=1", "NetworkWTHXVN=0\r\nNetworkVOSK=1", true, true},
        {"SysObjChange=0", "NetworkWTHXVN=0\r\nNetworkVOSK=1", false, true},
        {"SysObjChange=1", "NetworkWTHXVN=0\r\nNetworkVOSK=0", false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.System) + " " + c.Special);
        // The special functions come first and the system lines second, the reverse of the order
        // in the case table.
        SetSwitches(QString::fromLatin1(c.Special), QString::fromLatin1(c.System));
        EXPECT_EQ(KOMCustomerMethodOffered(CWT_VOSKDict, *dictionaries), c.Comparison);
        EXPECT_EQ(KOMCustomerMethodOffered(CWT_VOSKMitarb, *dictionaries), c.CoWorkers);
        EXPECT_EQ(KOMCustomerMethodOffered(CWT_VOSKAdressen, *dictionaries), c.CoWorkers);
    }
    // No other node kind offers them.
    TKOMDB_Database* database = OpenDatabaseNode(u"NodeDB"_s);
    ASSERT_NE(database, nullptr);
    EXPECT_FALSE(KOMCustomerMethodOffered(CWT_VOSKDict, *database));
}

// ---------------------------------------------------------------------------------------------
// The customer protocol

TEST(CustomerProtocol, HeaderUnderlineAndExceptionLinesNewestFirst)
{
    // Created without an owner, so the test has to free the form itself at the end.
    TTestCustomerMethod* form = TKolvexSubForm::Create<TTestCustomerMethod>(nullptr);
    const QString longLine(80, u'x');
    struct TCase {
        QString Last;
        qsizetype Underline;
    };
    // The underline follows the length of the last header line up to a limit: 4 characters give 4
    // underscores, 80 characters give 50.
    for (const TCase& c : {TCase{u"Kurz"_s, 4}, TCase{longLine, 50}}) {
        form->StartProtocol({u"Aktualisierung"_s, c.Last});
        const TStringList& lines = *form->Protocol().Protokoll;
        // Two header lines, the underline and an empty line make 4. The second pass also finds 4
        // and not 8, so StartProtocol begins anew instead of appending.
        ASSERT_EQ(lines.Count(), 4);
        EXPECT_EQ(lines.Strings(2), QString(c.Underline, u'_'));
        EXPECT_EQ(lines.Strings(3), QString());
    }
    EKolvexError error = EKolvexError::CreateStr(u"first"_s);
    error.AddErrorLine(u"second"_s);
    form->AddExceptionToProtocol(error);
    const TStringList& lines = *form->Protocol().Protokoll;
    // The two error lines follow the 4 header lines. The line added last comes first, so "second"
    // is at index 4 and "first" at index 5.
    ASSERT_EQ(lines.Count(), 6);
    EXPECT_EQ(lines.Strings(4), u"second"_s);
    EXPECT_EQ(lines.Strings(5), u"first"_s);
    form->Free();
}

// ---------------------------------------------------------------------------------------------
// The dictionary comparison's rebuilding

TKOwned<TKClass_Table> CodeRows(const QList<QStringList>& Rows)
{
    // Builds the table the comparison reads, with text fields of length 50. The field order is
    // fixed, because the rows are filled by position and not by name.
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    for (const char* name : {"BID", "KURZ", "LANG", "VATER", "FOLGE"})
        table->GetFieldDefs()->AddField(QString::fromLatin1(name), u"C"_s, 50, 0);
    for (const QStringList& row : Rows) {
        TKClass_Record* record = table->AppendRecord();
        // A shorter row leaves its last fields unset; a row must not have more than the five
        // values there are fields for.
        for (qint32 i = 0; i < row.size(); ++i)
            record->SetValue(i, row.at(i));
    }
    return table;
}

// Walks the tree depth first and writes one line per node, indented by two spaces for each level.
// The node passed in is not listed itself, so the root's name has to be checked separately.
QStringList TreeLines(const TKClass_DictionaryTreeNode* Node, const QString& Indent = QString())
{
    QStringList lines;
    const TKClass_DictionaryTreeNodes* children = Node->GetChildNodes();
    for (qsizetype i = 0; i < children->Count(); ++i) {
        const TKClass_DictionaryTreeNode* child = children->Node(i);
        lines.append(Indent + child->NodeName());
        lines += TreeLines(child, Indent + u"  "_s);
    }
    return lines;
}

TEST(CustomerDictionaryComparison, CodesAndTreeAreRebuiltFromTheRowsInTheirOrder)
{
    TKOwned<TKClass_Dictionary> dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
    dictionary->PrepareEmptyDictionary(u"BL30250"_s, u"Gesteine"_s, QString(), 0, 0);
    // SFG names SF as its parent although T stands between them. The rows need the parent
    // somewhere before the child, not directly before it.
    const TKOwned<TKClass_Table> rows = CodeRows({{u"S"_s, u"Sst"_s, u"Sandstein"_s, u""_s, u"1"_s},
                                                  {u"SF"_s, u"Fsst"_s, u"Feinsandstein"_s, u"S"_s, u"2"_s},
                                                  {u"T"_s, u"Tst"_s, u"Tonstein"_s, u""_s, u"3"_s},
                                                  {u"SFG"_s, u"Gfs"_s, u"Glimmerfeinsandstein"_s, u"SF"_s, u"4"_s}});
    TVOSKDictDlg::RebuildDictionary(*dictionary, *rows);
    EXPECT_EQ(dictionary->SEARCH_DefaultLong(u"SF"_s, false), u"Feinsandstein"_s);
    // "D" is the code an empty dictionary starts with, so finding no text for it shows that the
    // rebuild replaces the codes and does not add to them.
    EXPECT_EQ(dictionary->SEARCH_DefaultLong(u"D"_s, false), QString()) << "the old codes are gone";
    const TKClass_DictionaryTreeNode* root = dictionary->DictionaryTree()->RootNode();
    EXPECT_EQ(root->NodeName(), u"Gesteine"_s);
    EXPECT_TRUE(root->IsClassNode());
    // S and T have no parent and hang on the root. SF goes below S and SFG below SF, which puts
    // SFG before T here although its row comes last.
    EXPECT_EQ(TreeLines(root), (QStringList{u"S"_s, u"  SF"_s, u"    SFG"_s, u"T"_s}));
    EXPECT_EQ(TVOSKDictDlg::DictionaryNumber(u"BL30250"_s), u"30250"_s);
}

// Both failures come from the data of a row: a parent that is not there yet, and a code without
// long text.
TEST(CustomerDictionaryComparison, AChildBeforeItsParentOrARowWithoutLongTextFails)
{
    TKOwned<TKClass_Dictionary> dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
    dictionary->PrepareEmptyDictionary(u"BL30252"_s, u"Farben"_s, QString(), 0, 0);
    // RB refers to R, which follows in the second row. When RB is added, its parent cannot be
    // found, and the rebuild does not look ahead.
    const TKOwned<TKClass_Table> childFirst =
        CodeRows({{u"RB"_s, u"rb"_s, u"rotbraun"_s, u"R"_s, u"1"_s}, {u"R"_s, u"r"_s, u"rot"_s, u""_s, u"2"_s}});
    // Written out instead of using EXPECT_THROW because the text is checked too: it must name both
    // the missing parent and the child. ADD_FAILURE reports the case in which nothing is thrown.
    try {
        TVOSKDictDlg::RebuildDictionary(*dictionary, *childFirst);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_EQ(ExceptionMessage(e), u"ParentNode mit der ID: R für ID: RB nicht gefunden!"_s);
    }
    // The short text is given and the parent is empty, so the empty long text is what remains to
    // cause the error.
    const TKOwned<TKClass_Table> noLong = CodeRows({{u"R"_s, u"r"_s, u""_s, u""_s, u"1"_s}});
    EXPECT_THROW(TVOSKDictDlg::RebuildDictionary(*dictionary, *noLong), std::exception);
}

// ---------------------------------------------------------------------------------------------
// The geothermal statistics

class GeothermalStatisticsTest : public CustomerMethodsTest {
protected:
    // The default locale belongs to the whole process, so it is put back for later tests. It must
    // be set before the format settings are reset, because they are derived from it.
    void TearDown() override
    {
        QLocale::setDefault(FLocale);
        ResetFormatSettings();
        CustomerMethodsTest::TearDown();
    }
    // A default-constructed QLocale takes the current default. As a member it is built before the
    // test body runs, so it holds the locale from before the switch to German.
    QLocale FLocale;
};

// The statistics count the values of one column; the expected file shows trimming, case, quoting
// and order at once.
TEST_F(GeothermalStatisticsTest, CodesAreTrimmedCountedExactlyAndWrittenLargestFirst)
{
    // The German locale makes the semicolon the list separator. The assertion guards this
    // precondition, since the expected text below contains semicolons.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ResetFormatSettings();
    ASSERT_EQ(FormatSettings().ListSeparator, u';');
    TKOMDB_Database* node = OpenDatabaseNode(u"NodeDB"_s);
    ASSERT_NE(node, nullptr);
    TPJO_Database* database = node->GetPPJO_Database();
    // The table is created under the name the database itself gives for it, so that the statistics
    // find it.
    const QString table = database->KDO_GetPrjTabName(u"LOC_PRA2SVDA"_s);
    database->ExecuteSQL(u"CREATE TABLE "_s + table + u" (PETH1 VARCHAR(20))"_s);
    // Seven rows: "Ton " and twice "Ton" count as 3 after trimming, "ton" counts separately as 2,
    // "S;G" as 1, and the empty value gets no line in the file.
    for (const char* code : {"Ton ", "ton", "Ton", "S;G", "", "ton", "Ton"})
        database->ExecuteSQL(u"INSERT INTO "_s + table + u" (PETH1) VALUES ('"_s + QString::fromLatin1(code) + u"')"_s);

    TMeth_DOSV_Geothermie* form = TKolvexSubForm::Create<TMeth_DOSV_Geothermie>(nullptr);
    // The form is not started from a node here, so the database it would take from there is set by
    // hand.
    form->CurrentDatabase = database;
    const QString fileName = TestFolder + u"peth.csv"_s;
    form->WriteStatistics(fileName);
    form->Free();
    // The lines go from the largest count down, and each ends with a separator. "S;G" is quoted
    // because it contains that separator and would otherwise read as two columns.
    EXPECT_EQ(LoadTextFile(fileName), u"Ton;3;\r\nton;2;\r\n\"S;G\";1;\r\n"_s);
}

} // namespace
} // namespace TKolvexCustomerMethod_test

namespace TKolvexCustomerMethod_test {
namespace {

// ---------------------------------------------------------------------------------------------
// The dictionary comparison, driven as a user drives it

class DictionaryComparisonTest : public CustomerMethodsTest {
protected:
    // Sets up two registered dictionaries with their files and a source table in NodeDB, such that
    // the first can be rebuilt and the second fails.
    void SetUp() override
    {
        CustomerMethodsTest::SetUp();
        if (HasFatalFailure())
            return;
        // Edit mode and NetworkVOSK together are a combination in which the dictionary node offers
        // the comparison.
        SetSwitches(u"NetworkVOSK=1\r\n"_s, u"SysObjChange=1"_s);
        TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
        ASSERT_NE(registration, nullptr);
        // Each dictionary needs both halves: the entry in the registration and the file in the
        // system folder that the entry stands for.
        for (const QString& descriptor : {u"BL30250"_s, u"BL30252"_s}) {
            registration->AddRegistrationItem(descriptor, descriptor == u"BL30250"_s ? u"Gesteine"_s : u"Farben"_s,
                                              false, 0, 0, QString());
            TKOwned<TKClass_Dictionary> dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
            dictionary->PrepareEmptyDictionary(descriptor, descriptor, QString(), 0, 0);
            dictionary->SaveKolvexClassToFile(DictionarySystemFolder() + descriptor + u".KSD"_s);
        }
        TKOMDB_Database* node = OpenDatabaseNode(u"NodeDB"_s);
        ASSERT_NE(node, nullptr);
        Source = node->GetPPJO_Database();
        Source->ExecuteSQL(u"CREATE TABLE VOSKCODES (MDEFID INTEGER, BID VARCHAR(20), KURZ VARCHAR(20), "
                           "LANG VARCHAR(80), VATER VARCHAR(20), RANG INTEGER, FOLGE INTEGER)"_s);
        // Both dictionaries share this table and are told apart by MDEFID, the number without the
        // "BL" of the descriptor. The last value gives the order of the rows.
        AddCode(30250, u"S"_s, u"Sandstein"_s, u""_s, 1, 1);
        AddCode(30250, u"SF"_s, u"Feinsandstein"_s, u"S"_s, 1, 2);
        AddCode(30252, u"RB"_s, u"rotbraun"_s, u"R"_s, 1, 1);   // before its parent
        AddCode(30252, u"R"_s, u"rot"_s, u""_s, 1, 2);
    }
    void TearDown() override
    {
        // The check covers a SetUp that stopped before the registration existed. The dictionaries
        // are unloaded before their entries go, since unloading finds them by the same descriptor.
        if (TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration()) {
            for (const QString& descriptor : {u"BL30250"_s, u"BL30252"_s}) {
                registration->UnLoadDictionary(descriptor);
                registration->RemoveRegistrationItemByDescriptor(descriptor);
            }
        }
        CustomerMethodsTest::TearDown();
    }
    // Code fills %2, which occurs twice, so short text and code are the same. The texts go into
    // the statement unescaped and must not contain an apostrophe.
    void AddCode(int Number, const QString& Code, const QString& Long, const QString& Parent, int Rank, int Order)
    {
        Source->ExecuteSQL(u"INSERT INTO VOSKCODES VALUES (%1, '%2', '%2', '%3', '%4', %5, %6)"_s.arg(Number)
                               .arg(Code, Long, Parent)
                               .arg(Rank)
                               .arg(Order));
    }
    // The codes of the dictionary file as "code=long text".
    static QStringList FileCodes(const QString& Descriptor)
    {
        // Loads the file into a new object, so the result shows what was saved and not a
        // dictionary that is still loaded in the registration.
        TKOwned<TKClass_Dictionary> dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
        dictionary->LoadKolvexClassFromFile(DictionarySystemFolder() + Descriptor + u".KSD"_s, true);
        QStringList codes;
        const TKClass_DictionaryCodes* list = dictionary->Codes();
        for (qsizetype i = 0; i < list->Count(); ++i)
            codes.append(list->CodeItem(i)->Code() + u'=' + list->CodeItem(i)->DefaultLong());
        return codes;
    }
    // The dialog with the source database and its code table chosen.
    TVOSKDictDlg* OpenDialog()
    {
        // The form is created but not run modally, so the test can go on working with it. The
        // caller has to free it.
        auto* form = TKolvexSubForm::Create<TVOSKDictDlg>(nullptr);
        const QList<QListWidgetItem*> databases = form->DBList->findItems(u"NodeDB"_s, Qt::MatchExactly);
        EXPECT_EQ(databases.size(), 1);
        // ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded above and the form is returned without a selection.
        if (databases.isEmpty())
            return form;
        // Without a database and a table there is nothing to compare, so OK must still be off.
        EXPECT_FALSE(form->ButtonOK->isEnabled());
        form->DBList->setCurrentItem(databases.first());
        // Setting the current item from code does not produce a click. The handler is called
        // directly, because the tables of the chosen database are looked up right after it.
        form->DBListClick();
        const QList<QListWidgetItem*> tables = form->TabList->findItems(u"VOSKCODES"_s, Qt::MatchExactly);
        EXPECT_EQ(tables.size(), 1);
        if (!tables.isEmpty())
            form->TabList->setCurrentItem(tables.first());
        return form;
    }
    TPJO_Database* Source = nullptr;
};

// The first dictionary succeeds and the second fails, which shows that saving happens per
// dictionary and not once at the end of the run.
TEST_F(DictionaryComparisonTest, AFailingDictionaryStopsTheRunAndTheOnesBeforeStaySaved)
{
    TVOSKDictDlg* form = OpenDialog();
    EXPECT_TRUE(form->ButtonOK->isEnabled());
    // This order is also the order of the run; with BL30252 first, the failure would come before
    // anything was saved.
    EXPECT_EQ(TVOSKDictDlg::DictionaryDescriptors(), (QStringList{u"BL30250"_s, u"BL30252"_s}));
    TModalDialogDriver driver;
    form->ButtonOK->click();
    ProcessEvents();
    EXPECT_TRUE(driver.Records().isEmpty()) << "no message of completion";
    // The error leaves the button's handler and is caught by the fixture, which collects its text.
    // Exactly one entry means that the run stopped there.
    EXPECT_EQ(Exceptions, QStringList{u"ParentNode mit der ID: R für ID: RB nicht gefunden!"_s});
    // The error was expected, so it is taken out of the shared list once it has been checked.
    Exceptions.clear();
    EXPECT_EQ(FileCodes(u"BL30250"_s), (QStringList{u"S=Sandstein"_s, u"SF=Feinsandstein"_s}));
    // The file still holds the placeholder code, so neither an empty nor a half-built dictionary
    // was written over it.
    EXPECT_EQ(FileCodes(u"BL30252"_s), QStringList{u"D=Dummy"_s}) << "the failing dictionary is unchanged";
    form->Free();
}

// Uses the same rows as the failing run, with the faulty dictionary passed over this time, so the
// run reaches its end.
TEST_F(DictionaryComparisonTest, ADatabaseDictionaryIsLeftAloneAndTheRunEndsWithItsMessage)
{
    // The colours become a database dictionary: the comparison passes them over.
    SystemDictionaryRegistration()->GetRegistrationItemByDescriptor(u"BL30252"_s)->SetIsDatabaseDictionary(true);
    EXPECT_FALSE(TVOSKDictDlg::DictionaryDescriptors().isEmpty());
    TVOSKDictDlg* form = OpenDialog();
    TModalDialogDriver driver;
    // The closing message is modal and appears during the click on OK, so its answer has to be in
    // place before that.
    driver.ExpectClick(u"OK"_s);
    form->ButtonOK->click();
    ProcessEvents();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Text, u"Comparison completed."_s);
    EXPECT_EQ(driver.Records()[0].Title, u"Dictionary comparison"_s);
    EXPECT_EQ(FileCodes(u"BL30250"_s), (QStringList{u"S=Sandstein"_s, u"SF=Feinsandstein"_s}));
    // The rows of BL30252 still have the child before its parent. The missing error and the
    // unchanged file together show that they were not processed.
    EXPECT_EQ(FileCodes(u"BL30252"_s), QStringList{u"D=Dummy"_s});
    // An unknown descriptor is reported by false and not by an exception, so the result has to be
    // looked at.
    EXPECT_FALSE(form->CompareDictionary(u"BL99999"_s, u"VOSKCODES"_s)) << "no registration entry";
    // A table the database does not list is refused before anything is read.
    EXPECT_THROW(form->CompareDictionary(u"BL30250"_s, u"VOSKCODES\" --"_s), std::exception);
    form->Free();
}

// ---------------------------------------------------------------------------------------------
// The geothermal recalculation and export

// Cancels once the action window has shown the given number of texts.
// Cancels once the action window has shown the given number of object texts (those in
// parentheses; opening a project adds texts of its own).
class TCancellingInteraction : public TKOMRecordingInteraction {
public:
    // A negative value means never. With 2, the flag is set while the second object text is shown.
    qsizetype CancelAfter = -1;
    QStringList ObjectTexts;
    void SetActionTxt(const QString& Value) override
    {
        // The base class records first, so its list also has the texts that are skipped below.
        TKOMRecordingInteraction::SetActionTxt(Value);
        if (!Value.startsWith(u'('))
            return;
        // The text is added before the count is compared, so the object at which the cancelling
        // happens is still in the list. Setting the flag stops nothing by itself; the running
        // action has to look at it.
        ObjectTexts.append(Value);
        if (CancelAfter >= 0 && ObjectTexts.size() >= CancelAfter)
            Flags().ActionCancelled = true;
    }
};

// Adds a third database as the export target, and to NodeDB a project with three boreholes. The
// form is driven directly, without selecting a node.
class GeothermalExportTest : public CustomerMethodsTest {
protected:
    QString DatabaseSections() const override
    {
        QString text = CustomerMethodsTest::DatabaseSections();
        // Relies on the exact text of the base fixture. If that line changes there, replace() does
        // nothing and reports nothing, and PortalDB is missing from the database list.
        text.replace(u"DB2=OtherDB\r\n"_s, u"DB2=OtherDB\r\nDB3=PortalDB\r\n"_s);
        return text + u"[PortalDB]\r\nADOConnection=Provider=OLESQLite.SQLiteSource.1;Data Source="_s +
               DatabaseFile(u"PortalDB"_s) + u"\r\n"_s;
    }
    void SetUp() override
    {
        CustomerMethodsTest::SetUp();
        if (HasFatalFailure())
            return;
        // An empty file is a valid SQLite database without tables, which gives the export the
        // empty target it asks for.
        QFile portal(DatabaseFile(u"PortalDB"_s));
        ASSERT_TRUE(portal.open(QIODevice::WriteOnly));
        portal.close();
        // The portal's borehole type: master data with the fields of the condition, layers.
        TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions();
        ASSERT_NE(definitions, nullptr);
        // Defines the type when it is missing, so that definitions which already have it do not
        // get the same tables and fields a second time.
        if (!definitions->FindObjectType(u"PRADSTV2"_s)) {
            TKClass_TableStructure* head = AddTable(*definitions, u"PRA2STAM"_s, 1,
                                                    1u << TKClass_TableDescription::OptMainTab, u"PRA"_s);
            // The new field gets the next free number, the present count plus one; with two fields
            // already there it becomes number 3.
            head->FieldDefs()->AddField(u"LONGNAME"_s, u"C"_s, 80, 0, quint16(head->FieldDefs()->Count() + 1), 0,
                                        u"LONGNAME"_s);
            // These are the fields the default condition of the form refers to; without them its
            // query could not run.
            for (const char* name : {"GEOLPOS", "S1MAXDEPTH", "GISGW"})
                head->FieldDefs()->AddField(QString::fromLatin1(name), u"N"_s, 10, 0,
                                            quint16(head->FieldDefs()->Count() + 1), 0, QString::fromLatin1(name));
            TKClass_TableStructure* layers = AddTable(*definitions, u"PRA2SVDA"_s, 2);
            layers->FieldDefs()->AddField(u"PETH1"_s, u"C"_s, 20, 0, quint16(layers->FieldDefs()->Count() + 1), 0,
                                          u"PETH1"_s);
            AddType(*definitions, u"PRADSTV2"_s, {u"PRA2STAM"_s, u"PRA2SVDA"_s},
                    1u << TKClass_ObjectType::OptCanCreate);
            // Runs after both tables and the type are added, since the type refers to the tables
            // by name.
            definitions->CheckObjectTypeStructures();
        }
        TKOMDB_Database* node = OpenDatabaseNode(u"NodeDB"_s);
        ASSERT_NE(node, nullptr);
        Source = node->GetPPJO_Database();
        TKOwned<TKClass_ProjectParams> params = CreateProject(*Source, u"P00001"_s, u"Portal"_s);
        TKClass_DatabaseProject* project = LoadProject(*params);
        ASSERT_NE(project, nullptr);
        // Deep and shallow boreholes; the second is too shallow for the portal.
        const int depths[] = {40, 20, 36};
        // B1, B2 and B3 get the depths 40, 20 and 36. The other values satisfy the condition for
        // all three, so S1MAXDEPTH>=35 alone decides: B1 and B3 pass, B2 does not.
        for (int i = 0; i < 3; ++i) {
            const qint16 id = project->OBJECT_AddNew(u"PRADSTV2"_s);
            // The name is stored twice, in the register and in the master data, so both are
            // updated for the same LOCID. An UPDATE needs the row to exist, which is why the
            // object is added first.
            Source->ExecuteSQL(u"UPDATE %1 SET LONGNAME = 'B%2' WHERE LOCID = %3"_s.arg(Table(u"NodeDB"_s, u"LOC_LOCREG"_s))
                                   .arg(i + 1)
                                   .arg(id));
            Source->ExecuteSQL(u"UPDATE %1 SET LONGNAME = 'B%2', GEOLPOS = 1, GISGW = 100, S1MAXDEPTH = %3 WHERE LOCID = %4"_s
                                   .arg(Table(u"NodeDB"_s, u"LOC_PRA2STAM"_s))
                                   .arg(i + 1)
                                   .arg(depths[i])
                                   .arg(id));
        }
        // The project was loaded before the SQL statements changed its rows. It is removed from
        // the loaded projects before the form starts to work with the database.
        GetDatabases()->RemoveProject(*params);
        Form = TKolvexSubForm::Create<TMeth_DOSV_Geothermie>(nullptr);
        Form->CurrentDatabase = Source;
    }
    void TearDown() override
    {
        // The form is null when SetUp stopped early. It is freed before the base class cleans up,
        // because it still points to the source database.
        if (Form)
            Form->Free();
        CustomerMethodsTest::TearDown();
    }
    // The register names of the portal, in their order.
    QStringList PortalNames()
    {
        // A missing or empty portal gives an empty list. The register is not queried then, since
        // an empty database has no such table and the query would fail.
        TPJO_Database* portal = GetDatabases()->FindDataBase(u"PortalDB"_s);
        if (!portal || portal->EmptyDatabase())
            return {};
        return Rows(u"PortalDB"_s, u"SELECT LONGNAME FROM "_s + Table(u"PortalDB"_s, u"LOC_LOCREG"_s) + u" ORDER BY INVID"_s);
    }
    TPJO_Database* Source = nullptr;
    TMeth_DOSV_Geothermie* Form = nullptr;
};

// Runs the recalculation twice with the same recorder, first cancelled at the second object and
// then to the end.
TEST_F(GeothermalExportTest, TheRecalculationVisitsTheObjectsInOrderUntilCancelled)
{
    TCancellingInteraction cancelling;
    cancelling.CancelAfter = 2;
    {
        // The guard puts the recorder in place for the length of the block, so it is out of use
        // again before the checks.
        const TKInteractionGuard guard(cancelling);
        Form->Recalculate();
    }
    ASSERT_FALSE(cancelling.Captions.isEmpty());
    EXPECT_EQ(cancelling.Captions.first(), u"DOSV Geothermie Portal"_s);
    EXPECT_EQ(cancelling.StartOptions.first(), TKDActionOptions{kdaOpt_AllowCancel});
    // The second object is still announced and the third is not, so the flag is looked at between
    // two objects.
    EXPECT_EQ(cancelling.ObjectTexts, (QStringList{u"(1 from 3) B1"_s, u"(2 from 3) B2"_s}));
    // Texts, limit and flag all have to be reset: the list would go on growing, and a flag still
    // set would count as a new cancellation.
    cancelling.ObjectTexts.clear();
    cancelling.CancelAfter = -1;
    cancelling.Flags().ActionCancelled = false;
    {
        const TKInteractionGuard guard(cancelling);
        Form->Recalculate();
    }
    EXPECT_EQ(cancelling.ObjectTexts.size(), 3);
}

// Goes through three exports in turn: a refused condition, a successful run through the button,
// and a second run on the portal that is now filled. Each relies on the state the previous one
// left.
TEST_F(GeothermalExportTest, TheBoreholesOfTheConditionGoIntoAnEmptyPortalOnceOnly)
{
    // A condition that is more than one statement is refused, and the portal stays empty.
    Form->MemoCondition->setPlainText(u"GISGW>0; DELETE FROM LOC_LOCREG"_s);
    EXPECT_THROW(Form->ExportToDatabase(u"PortalDB"_s), std::exception);
    EXPECT_TRUE(PortalNames().isEmpty());
    // The three boreholes are still in the source, so the DELETE after the semicolon was not
    // carried out either.
    EXPECT_EQ(Scalar(u"NodeDB"_s, u"SELECT COUNT(*) FROM "_s + Table(u"NodeDB"_s, u"LOC_LOCREG"_s)).toInt(), 3);

    // The default condition, the target chosen in its dialog.
    Form->MemoCondition->setPlainText(u"(GEOLPOS<>0) AND (S1MAXDEPTH>=35) AND (GISGW>0) AND \n(GISGW<500)"_s);
    TModalDialogDriver driver;
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* choice = qobject_cast<TDlg_Allg_SelectDB*>(dialog);
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->windowTitle(), u"Target database"_s);
        EXPECT_FALSE(choice->OKButton()->isEnabled());
        TKolvexListView* list = choice->DBListView();
        // The target is found by its caption. If it is not listed, nothing gets selected and the
        // check of the OK button after the loop fails.
        for (int i = 0; i < list->ItemsCount(); ++i) {
            const TKListItemHandle item = list->ItemHandle(i);
            if (list->ItemCaption(item) == u"PortalDB"_s) {
                // Current item and selection are separate states of the list, so both are set, as
                // a click would do.
                list->setCurrentItem(TKolvexListItem::FromHandle(item));
                list->SetItemSelected(item, true);
            }
        }
        EXPECT_TRUE(choice->OKButton()->isEnabled());
        choice->OKButton()->click();
    });
    // The target dialog is modal and runs inside this click, which is why its handling is set up
    // before.
    Form->BtnExport->click();
    ProcessEvents();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    // B2 with its depth of 20 is left out, and the order of the register is kept.
    EXPECT_EQ(PortalNames(), (QStringList{u"B1"_s, u"B3"_s}));
    // The master data must have come along with the register entries. Sorted by depth, 36 of B3
    // stands before 40 of B1.
    EXPECT_EQ(Rows(u"PortalDB"_s, u"SELECT S1MAXDEPTH FROM "_s + Table(u"PortalDB"_s, u"LOC_PRA2STAM"_s) +
                                      u" ORDER BY S1MAXDEPTH"_s),
              (QStringList{u"36"_s, u"40"_s}));

    // A second export is refused: the portal is no longer empty.
    TModalDialogDriver again;
    // A driver of its own keeps the records of this run apart from those of the first export.
    again.ExpectClick(u"OK"_s);
    // A portal that is not empty leads to a message and false, whereas the bad condition above
    // threw an exception; callers have to handle both.
    EXPECT_FALSE(Form->ExportToDatabase(u"PortalDB"_s));
    EXPECT_TRUE(again.Unexpected().isEmpty());
    ASSERT_EQ(again.Records().size(), 1);
    EXPECT_EQ(again.Records()[0].Text, u"Die gewählte Datenbank ist nicht leer!"_s);
    EXPECT_EQ(again.Records()[0].Title, u"Target database"_s);
    // The refused run must leave the portal alone; an export that ran again would list the two
    // boreholes twice.
    EXPECT_EQ(PortalNames(), (QStringList{u"B1"_s, u"B3"_s}));
}

} // namespace
} // namespace TKolvexCustomerMethod_test
