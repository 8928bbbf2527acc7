// The customer's company, address and staff lists edited in grids on the main window: the
// database chosen first on the dictionaries node, every posted and deleted row written at once,
// a company deleted with its addresses in one transaction, the dependent dictionary loaded again
// on closing; and the address list of the commissioning parties with its delete rule.

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "core/collections/TExtIniFile.h"
#include "core/messages/MessageText.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_ProjectParams.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "dictionaries/TK_DictionaryRegistrationItem.h"
#include "exchange/commands/CustomerLists.h"
#include "exchange/commands/TMeth_PRAD_Adressen.h"
#include "exchange/commands/TMeth_VOSK_Adressen.h"
#include "exchange/commands/TMeth_VOSK_Mitarbeiter.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMNodeTrail.h"
#include "manager/nodes/TKOMSY_System.h"
#include "projects/TK_DatabaseProject.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/exchange/commands/ExchangeCommands_fixture.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtCore/QFile>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtTest/QTest>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace CustomerLists_test {
namespace {

// ObjDB holds the customer's lists: companies 1 "Bohr AG" (addresses 1 and 2) and 2 "Geo KG"
// (address 3), the staff 1 "Meier" and 2 "Abel", the addresses 4 "Zeta" and 7 "Alpha" of the
// commissioning parties; the dictionaries BL30004, BL30005 and LBAUFGEB read them. UniqueDB
// holds none of these tables.
class CustomerListsTest : public ObjectCommandsTest {
protected:
    // Tables come first, then their rows, then the dictionaries, because loading a dictionary
    // reads the rows.
    void SetUp() override
    {
        ObjectCommandsTest::SetUp();
        // A fatal assertion in the base SetUp only ends that function, so its failure has to be
        // asked for before going on.
        if (HasFatalFailure())
            return;
        // The member Database hides the base function of the same name, which is therefore called
        // with its class.
        Database = ObjectCommandsTest::Database(u"ObjDB"_s);
        ASSERT_NE(Database, nullptr);
        // The tables are made from the field definitions of the commands' own lists, so they have
        // the structure the windows work with.
        for (const auto& list : {TMeth_VOSK_Adressen::CreateCompanyList(), TMeth_VOSK_Adressen::CreateAddressList(),
                                 TMeth_VOSK_Mitarbeiter::CreateStaffList(), TMeth_PRAD_Adressen::CreateAddressList()})
            Database->CheckTableInDB(list->TableName(), tddl_CheckOrCreate, *list->Table()->GetFieldDefs(), {});
        // The values carry no column names and depend on the field order of the list: the key is
        // field 0, the company name field 2.
        Run(u"INSERT INTO FIRMEN VALUES (1, 'BAG', 'Bohr AG', 'K1'), (2, 'GKG', 'Geo KG', 'K2')"_s);
        // Each row starts with the company's key, followed by the address's own key. The latter
        // runs on across companies (1, 2, 3), so the next new address gets 4.
        Run(u"INSERT INTO ADRESSEN VALUES (1, 1, 'T1', 'Halle', 'D', '06108', 'Markt', '1'), "
            "(1, 2, 'T2', 'Leuna', 'D', '06237', 'Ring', '2'), (2, 3, 'T1', 'Jena', 'D', '07743', 'Weg', '3')"_s);
        // Abel has the higher key but the earlier name, which tells an order by name from an order
        // by key.
        Run(u"INSERT INTO MITARBEITER VALUES (1, 'ME', 'Meier', 'Eva', ''), (2, 'AB', 'Abel', 'Jan', '')"_s);
        // The gap between 4 and 7 separates the ways to find a new key: the greatest plus one is
        // 8, the number of rows plus one would be 3. The names again run against the keys.
        Run(u"INSERT INTO LX_AUFGEB (AUFGEB, FIRMA) VALUES (4, 'Zeta'), (7, 'Alpha')"_s);
        TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
        ASSERT_NE(registration, nullptr);
        for (const auto& [descriptor, table, code, text] :
             {std::tuple{u"BL30004"_s, u"FIRMEN"_s, u"FID"_s, u"FIRMENNAME"_s},
              std::tuple{u"BL30005"_s, u"MITARBEITER"_s, u"PID"_s, u"NAME"_s},
              std::tuple{u"LBAUFGEB"_s, u"LX_AUFGEB"_s, u"AUFGEB"_s, u"FIRMA"_s}}) {
            TKClass_DictionaryRegistrationItem* item =
                registration->AddRegistrationItem(descriptor, descriptor, false, 1, 0, QString());
            // The item must know its table, code column and text column before LoadDictionary
            // below reads the rows through them.
            item->SetIsDatabaseDictionary(true);
            item->SetDatabaseSource(table);
            item->SetDatabaseFieldCode(code);
            item->SetDatabaseFieldLong(text);
            registration->LoadDictionary(descriptor, Database);
        }
    }
    // The registration belongs to the system and not to this fixture, so the three items are taken
    // out again, before the base class tears down what they were loaded from. The check for null
    // covers a SetUp that stopped early.
    void TearDown() override
    {
        if (TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration()) {
            for (const QString& descriptor : {u"BL30004"_s, u"BL30005"_s, u"LBAUFGEB"_s}) {
                // Unloaded first, while the descriptor still leads to its registration item.
                registration->UnLoadDictionary(descriptor);
                registration->RemoveRegistrationItemByDescriptor(descriptor);
            }
        }
        ObjectCommandsTest::TearDown();
    }
    void Run(const QString& Statement) { Database->ExecuteSQL(Statement); }
    // Every row of the statement, the columns joined by "|".
    QStringList Rows(const QString& Statement)
    {
        // Reads straight from the database's connection, past the grid, so it shows what was
        // really written. A NULL column becomes an empty part, and a statement that fails is
        // reported and gives an empty list.
        QSqlQuery query(Database->ADOConnection()->Database());
        EXPECT_TRUE(query.exec(Statement)) << query.lastError().text().toStdString();
        QStringList rows;
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i)
                values.append(query.value(i).toString());
            rows.append(values.join(u'|'));
        }
        return rows;
    }
    // The special functions read again from these lines.
    void SetSwitches(const QString& Lines)
    {
        // Reading the lines again is not enough: which commands are registered depends on the
        // switches, so the method classes are rebuilt afterwards.
        RereadIni(SystemLines(), Lines);
        Window->Init_RebuildMethodClasses();
        ProcessEvents();
    }
    // The dictionaries node of the system tree, selected.
    void SelectDictionariesNode()
    {
        TKOMSY_System* root = SystemRootNode();
        ASSERT_NE(root, nullptr);
        auto* dictionaries = root->GetSystemClass<TKOMSY_Dictionaries>();
        ASSERT_NE(dictionaries, nullptr);
        Select(*dictionaries);
    }
    // Clicks the database of the list.
    static void ChooseDatabase(TVOSKListForm& Form, const QString& Name)
    {
        // A missing name fails the assertion and leaves only this function; the caller's next
        // checks still run.
        const QList<QListWidgetItem*> items = Form.DBList->findItems(Name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        Form.DBList->setCurrentItem(items.first());
        const QRect rect = Form.DBList->visualItemRect(items.first());
        QTest::mouseClick(Form.DBList->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // The codes of the loaded dictionary as "code=text".
    static QStringList Codes(const QString& Descriptor)
    {
        // A dictionary that is not loaded or of another class gives null, which the loop condition
        // catches, so the result is an empty list.
        auto* dictionary = dynamic_cast<TKClass_Dictionary*>(
            SystemDictionaryRegistration()->GetDictionaryByDescriptor(Descriptor));
        QStringList codes;
        for (qsizetype i = 0; dictionary && i < dictionary->Codes()->Count(); ++i)
            codes.append(dictionary->Codes()->CodeItem(i)->Code() + u'=' +
                         dictionary->Codes()->CodeItem(i)->DefaultLong());
        // Sorted as text, so the order of loading does not matter. The keys here have one digit;
        // "10=" would come before "2=".
        codes.sort();
        return codes;
    }
    // A new row of the focused level with the values from field 1 on, posted.
    static TKClass_Record* PostNew(TKolvexCxGrid& Grid, const QStringList& Values, qint32 FirstField = 1)
    {
        Grid.InsertRecord();
        TKClass_Record* record = Grid.FocusedKolvexRecord();
        // Null when the grid has no focused row after the insert; callers that read the record
        // check for it.
        if (!record)
            return nullptr;
        for (qsizetype i = 0; i < Values.size(); ++i)
            record->SetValue(FirstField + qint32(i), Values.at(i));
        // The values are set on the record directly and not through a cell editor, so its state is
        // set by hand before posting.
        record->SetRecordState(trst_update);
        Grid.PostDataEdit();
        return record;
    }
    // The focused level's row at the index changed in the field and posted.
    static void PostChange(TKolvexCxGrid& Grid, TKClass_Table& Table, const QString& Key, qint32 Field,
                           const QString& Value)
    {
        // The row is looked up by its key, since its position depends on the order by name and on
        // rows added before.
        for (qsizetype i = 0; i < Table.GetRecordCount(); ++i) {
            if (Table.GetRecord(i)->GetValue(0).trimmed() == Key)
                Grid.SetFocusedKolvexRecordIndex(qint32(i));
        }
        TKClass_Record* record = Grid.FocusedKolvexRecord();
        ASSERT_NE(record, nullptr);
        // When no row has the key, the focus stays where it was; this stops the change from
        // reaching a different row.
        ASSERT_EQ(record->GetValue(0).trimmed(), Key);
        // As a cell editor commits its text.
        ASSERT_TRUE(Grid.FocusedKolvexTableView()->ValidateCellContent(record, Field, Value));
        // The question about the changed row comes up within this call and takes the driver's next
        // answer.
        Grid.PostDataEdit();
    }
    // Seen is optional and collects the dialogs' records in the order they appear; the list must
    // outlive the driver's run. The button is found by its caption.
    static TModalDialogDriver::TAction Answer(TMsgDlgBtn Button, QList<TModalDialogRecord>* Seen = nullptr)
    {
        return [Button, Seen](QWidget* dialog, const TModalDialogRecord& record) {
            if (Seen)
                Seen->append(record);
            EXPECT_TRUE(TModalDialogDriver::ClickButton(dialog, MsgDlgButtonCaption(Button))) << record.Text.toStdString();
        };
    }
    // Set in SetUp from the base fixture and not freed here.
    TPJO_Database* Database = nullptr;
};

// Runs once for the staff command and once for the company command. In each, a database without
// the needed tables is refused with a box naming them, and a suitable one can still be chosen
// afterwards.
TEST_F(CustomerListsTest, ADatabaseWithoutTheTablesCannotBeChosen)
{
    SetSwitches(u"NetworkVOSK=1"_s);
    SelectDictionariesNode();
    for (const auto& [caption, tables] : {std::pair{7577, u"MITARBEITER"_s}, std::pair{7576, u"FIRMEN,ADRESSEN"_s}}) {
        SCOPED_TRACE(caption);
        TModalDialogDriver driver(3000);
        QList<TModalDialogRecord> boxes;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* form = qobject_cast<TVOSKListForm*>(dialog);
            ASSERT_NE(form, nullptr);
            EXPECT_FALSE(form->ButtonOK->isEnabled());
            // Choosing UniqueDB opens a message box, which the second queued action answers, so
            // the steps run later, when this first action has returned.
            RunLater(form, [&, form] {
                ChooseDatabase(*form, u"UniqueDB"_s);
                EXPECT_FALSE(form->ButtonOK->isEnabled());
                // A refusal does not stick: the next suitable choice enables OK.
                ChooseDatabase(*form, u"ObjDB"_s);
                EXPECT_TRUE(form->ButtonOK->isEnabled());
                // Cancel ends the window before its edit page, so this test changes no rows.
                QTest::mouseClick(form->ButtonCancel, Qt::LeftButton);
            });
        });
        driver.Expect(Answer(mbOK, &boxes));
        ASSERT_TRUE(StartOffered(MessageText(quint16(caption))));
        // One box for two choices: only UniqueDB raised it, ObjDB passed silently.
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(FlatText(boxes.first().Text), FlatText(MessageText(2958).replace(u"%s"_s, tables)));
        EXPECT_EQ(boxes.first().Title, MessageText(quint16(caption)));
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
}

TEST_F(CustomerListsTest, StaffRowsAreWrittenAsPostedAndTheDictionaryReadsThemAfterClosing)
{
    SetSwitches(u"NetworkVOSK=1"_s);
    SelectDictionariesNode();
    // The state before the edits, so that the last check can only pass when the dictionary was
    // loaded again.
    EXPECT_EQ(Codes(u"BL30005"_s), (QStringList{u"1=Meier"_s, u"2=Abel"_s}));
    TModalDialogDriver driver(3000);
    QList<TModalDialogRecord> questions;
    QStringList shownAfterNo;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
        auto* form = qobject_cast<TMeth_VOSK_Mitarbeiter*>(dialog);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(record.Title, MessageText(7577));
        RunLater(form, [&, form] {
            ChooseDatabase(*form, u"ObjDB"_s);
            QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
            // OK does not close the window but turns it to its edit page, so the same form goes on
            // being used without a new dialog.
            ASSERT_EQ(form->Pages->currentWidget(), form->PageEdit);
            ASSERT_NE(form->EditGrid, nullptr);
            // The table belongs to the form's list, so it is used only until Close is clicked.
            TKClass_Table& staff = *form->Staff->Table();
            // Read ordered by name.
            ASSERT_EQ(staff.GetRecordCount(), 2);
            EXPECT_EQ(staff.GetRecord(0)->GetValue(2).trimmed(), u"Abel"_s);
            // Two new rows in turn: consecutive keys without reading again.
            PostNew(*form->EditGrid, {u"KO"_s, u"Koch"_s, u"Ute"_s});
            // The first new row takes key 3 and this one 4, though the table was not read again in
            // between.
            PostNew(*form->EditGrid, {u"LE"_s, u"Lenz"_s, u"Max"_s});
            // A changed row asks; No leaves the database row, the grid keeps the edit.
            PostChange(*form->EditGrid, staff, u"1"_s, 2, u"Maier"_s);
            // The second change meets the second queued answer, No. Swapping the two changes would
            // swap which row is written.
            PostChange(*form->EditGrid, staff, u"2"_s, 2, u"Abelt"_s);
            // Collected before the window closes, while the table with the unsaved edit still
            // exists.
            for (qsizetype i = 0; i < staff.GetRecordCount(); ++i)
                shownAfterNo.append(staff.GetRecord(i)->GetValue(2).trimmed());
            QTest::mouseClick(form->ButtonClose, Qt::LeftButton);
        });
    });
    // Yes belongs to the change from Meier to Maier, No to the change from Abel to Abelt.
    driver.Expect(Answer(mbYes, &questions));
    driver.Expect(Answer(mbNo, &questions));
    ASSERT_TRUE(StartOffered(MessageText(7577)));
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    // Two questions for four posts: a new row is written without asking, only a changed one asks.
    ASSERT_EQ(questions.size(), 2);
    EXPECT_EQ(questions.first().Text, MessageText(1685));
    EXPECT_EQ(questions.first().Title, MessageText(7577));
    EXPECT_EQ(Rows(u"SELECT PID, NAME FROM MITARBEITER ORDER BY PID"_s),
              (QStringList{u"1|Maier"_s, u"2|Abel"_s, u"3|Koch"_s, u"4|Lenz"_s}));
    // The refused name is still shown in the grid; its position is left open, as new rows were
    // added in between.
    EXPECT_TRUE(shownAfterNo.contains(u"Abelt"_s));
    // Key 2 reads Abel again and not Abelt: the dictionary takes its texts from the database, not
    // from the grid.
    EXPECT_EQ(Codes(u"BL30005"_s), (QStringList{u"1=Maier"_s, u"2=Abel"_s, u"3=Koch"_s, u"4=Lenz"_s}));
}

// The same delete runs twice. In the first pass a trigger refuses the company row and everything
// must stay; in the second the trigger is gone and the company disappears with its addresses. The
// second pass relies on the first having left the data complete.
TEST_F(CustomerListsTest, ACompanyGoesWithItsAddressesInOneTransaction)
{
    SetSwitches(u"NetworkVOSK=1"_s);
    // The company row cannot be deleted at first: its addresses stay as well.
    Run(u"CREATE TRIGGER keepfirm BEFORE DELETE ON FIRMEN WHEN OLD.FID = 1 BEGIN SELECT RAISE(ABORT, 'kept'); END"_s);
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused);
        if (!refused)
            Run(u"DROP TRIGGER keepfirm"_s);
        SelectDictionariesNode();
        TModalDialogDriver driver(3000);
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* form = qobject_cast<TMeth_VOSK_Adressen*>(dialog);
            ASSERT_NE(form, nullptr);
            RunLater(form, [&, form] {
                ChooseDatabase(*form, u"ObjDB"_s);
                QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
                ASSERT_NE(form->EditGrid, nullptr);
                TKClass_Table& companies = *form->Companies->Table();
                // Finds company 1 by its key, so the test does not depend on the order of the
                // rows.
                for (qsizetype i = 0; i < companies.GetRecordCount(); ++i) {
                    if (companies.GetRecord(i)->GetValue(0).trimmed() == u"1"_s)
                        form->EditGrid->SetFocusedKolvexRecordIndex(qint32(i));
                }
                // Confirms the focused row before the delete, which acts on whatever row has the
                // focus.
                ASSERT_EQ(form->EditGrid->FocusedKolvexRecord()->GetValue(2).trimmed(), u"Bohr AG"_s);
                // Asks for confirmation within this call; the Yes queued below answers it.
                form->EditGrid->DeleteRecord();
                QTest::mouseClick(form->ButtonClose, Qt::LeftButton);
            });
        });
        driver.Expect(Answer(mbYes));
        ASSERT_TRUE(StartOffered(MessageText(7576)));
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        if (refused) {
            // The trigger's abort reaches the fixture as one exception, which is expected here and
            // therefore taken out of its list.
            EXPECT_EQ(Exceptions.size(), 1);
            Exceptions.clear();
            // Both addresses are still there although the delete was confirmed: the failure at the
            // company row also undid the work on its addresses.
            EXPECT_EQ(Rows(u"SELECT ID FROM ADRESSEN WHERE FID = 1 ORDER BY ID"_s),
                      (QStringList{u"1"_s, u"2"_s}));
            EXPECT_EQ(Rows(u"SELECT FID FROM FIRMEN ORDER BY FID"_s), (QStringList{u"1"_s, u"2"_s}));
            continue;
        }
        // Only address 3 of company 2 is left, so the delete kept to the addresses of company 1.
        EXPECT_EQ(Rows(u"SELECT FID, ID FROM ADRESSEN ORDER BY ID"_s), QStringList{u"2|3"_s});
        EXPECT_EQ(Rows(u"SELECT FID FROM FIRMEN ORDER BY FID"_s), QStringList{u"2"_s});
        // Bohr AG is gone from the dictionary as well, which was loaded again when the window
        // closed.
        EXPECT_EQ(Codes(u"BL30004"_s), QStringList{u"2=Geo KG"_s});
    }
}

// No answer is queued for any question, because posting new rows asks nothing; a box that did
// appear would count as unexpected.
TEST_F(CustomerListsTest, NewCompaniesAndTheirAddressesTakeTheNextKeys)
{
    SetSwitches(u"NetworkVOSK=1"_s);
    SelectDictionariesNode();
    TModalDialogDriver driver(3000);
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TMeth_VOSK_Adressen*>(dialog);
        ASSERT_NE(form, nullptr);
        RunLater(form, [&, form] {
            ChooseDatabase(*form, u"ObjDB"_s);
            QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
            ASSERT_NE(form->EditGrid, nullptr);
            // The three values go into fields 1 to 3. The key comes from the window: the greatest
            // is 2, so this row gets 3.
            TKClass_Record* first = PostNew(*form->EditGrid, {u"NEU"_s, u"Neu GmbH"_s, u"K1"_s});
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(first->GetValue(0).trimmed(), u"3"_s);
            // Posted last, this company keeps the focus, and the address added below belongs to
            // it.
            TKClass_Record* second = PostNew(*form->EditGrid, {u"ZWO"_s, u"Zwo GmbH"_s, u"K2"_s});
            ASSERT_NE(second, nullptr);
            EXPECT_EQ(second->GetValue(0).trimmed(), u"4"_s);
            // An address of the focused company takes its key.
            TKolvexCxTableView* addresses = form->EditGrid->AllViews().value(1);
            ASSERT_NE(addresses, nullptr);
            // New rows go into the focused level, so the address view has to take the focus before
            // PostNew.
            form->EditGrid->SetFocusedKolvexTableView(addresses);
            // Starts at field 2, because fields 0 and 1 are the company's key and the address's
            // own key, both filled by the window.
            PostNew(*form->EditGrid, {u"T1"_s, u"Gera"_s}, 2);
            QTest::mouseClick(form->ButtonClose, Qt::LeftButton);
        });
    });
    ASSERT_TRUE(StartOffered(MessageText(7576)));
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(Rows(u"SELECT FID, FIRMENNAME FROM FIRMEN ORDER BY FID"_s),
              (QStringList{u"1|Bohr AG"_s, u"2|Geo KG"_s, u"3|Neu GmbH"_s, u"4|Zwo GmbH"_s}));
    // The two fours are different keys: the first is the company Zwo GmbH, the second is the next
    // address key after 3.
    EXPECT_EQ(Rows(u"SELECT FID, ID, ORT FROM ADRESSEN WHERE ID = 4"_s), QStringList{u"4|4|Gera"_s});
    EXPECT_EQ(Codes(u"BL30004"_s).size(), 4);
}

// Tries both kinds of row: one read from the database, whose delete is refused even after a Yes,
// and one posted in this window, which may go again.
TEST_F(CustomerListsTest, TheEditorsAddressListDeletesOnlyRowsAddedInItsWindow)
{
    // Registered with the customer's switch only.
    EXPECT_EQ(Window->ShowKolvexMethod(CWT_PRADAdd, -1, nullptr, {}, nullptr, ewpt_Center, {}), nullptr);
    SetSwitches(u"NetworkDOSVB=1"_s);
    CreateProject(u"P00001"_s, u"Wells"_s);
    // The command is started with a project here and not from the dictionaries node; the window
    // takes its database from it, so there is no page for choosing one.
    TKClass_DatabaseProject* project = Project(u"P00001"_s);
    ASSERT_NE(project, nullptr);
    TModalDialogDriver driver(3000);
    QList<TModalDialogRecord> refusals;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
        auto* form = qobject_cast<TMeth_PRAD_Adressen*>(dialog);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(record.Title, MessageText(9014));
        EXPECT_EQ(form->DbObj, Database);
        RunLater(form, [&, form] {
            ASSERT_NE(form->EditGrid, nullptr);
            TKClass_Table& rows = *form->Addresses->Table();
            ASSERT_EQ(rows.GetRecordCount(), 2);
            // Alpha comes first in spite of its higher key 7, so this list too is ordered by name,
            // here field 3.
            EXPECT_EQ(rows.GetRecord(0)->GetValue(3).trimmed(), u"Alpha"_s);
            // A row read from the database is refused.
            form->EditGrid->SetFocusedKolvexRecordIndex(0);
            // Uses up two answers: Yes to the question, then OK to the box with the refusal.
            form->EditGrid->DeleteRecord();
            // One posted here may go again.
            TKClass_Record* added = PostNew(*form->EditGrid, {u"Herr"_s, u""_s, u"Beta"_s});
            ASSERT_NE(added, nullptr);
            // The greatest key is 7, so the new row gets 8.
            EXPECT_EQ(added->GetValue(0).trimmed(), u"8"_s);
            // Takes key 9 and moves the focus away from Beta, which has to be found again before
            // it can be deleted.
            PostNew(*form->EditGrid, {u"Frau"_s, u""_s, u"Gamma"_s});
            for (qsizetype i = 0; i < rows.GetRecordCount(); ++i) {
                // Compared by the record itself, as PostNew returned it, so no key or position is
                // needed.
                if (rows.GetRecord(i) == added)
                    form->EditGrid->SetFocusedKolvexRecordIndex(qint32(i));
            }
            // Takes the last Yes. The record may be gone after this and must not be used any more.
            form->EditGrid->DeleteRecord();
            QTest::mouseClick(form->ButtonClose, Qt::LeftButton);
        });
    });
    // The queue follows the two deletes: question and refusal for Alpha, then the question for
    // Beta.
    driver.Expect(Answer(mbYes));
    driver.Expect(Answer(mbOK, &refusals));
    driver.Expect(Answer(mbYes));
    Window->ShowKolvexMethod(CWT_PRADAdd, -1, project, {}, nullptr, ewpt_Center, {});
    ProcessEvents();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    ASSERT_EQ(refusals.size(), 1);
    EXPECT_EQ(FlatText(refusals.first().Text),
              u"Sie können nur Datensätze löschen, welche Sie selbst in dieser Sitzung angelegt haben."_s);
    EXPECT_EQ(refusals.first().Title, MessageText(9014));
    // Key 8 went with Beta and is not given out again: Gamma keeps its 9, and the two rows read
    // from the database are unchanged.
    EXPECT_EQ(Rows(u"SELECT AUFGEB, FIRMA FROM LX_AUFGEB ORDER BY AUFGEB"_s),
              (QStringList{u"4|Zeta"_s, u"7|Alpha"_s, u"9|Gamma"_s}));
    EXPECT_EQ(Codes(u"LBAUFGEB"_s), (QStringList{u"4=Zeta"_s, u"7=Alpha"_s, u"9=Gamma"_s}));
}

} // namespace
} // namespace CustomerLists_test
