// "Import TK-Plot data" on the main window: offered on a project's objects node, a TK-Plot
// database converted to SQLite imported with its layers, a database without its layer table
// refused, the range of the decimal places, and the database closed with the window.

#include "exchange/imports/frames/Meth_Import_TKPlot.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/MessageText.h"
#include "db/bas/KDO_BASE.h"
#include "exchange/imports/frames/ExchangeImportsFramesStart.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/config/ObjectTypes_fixture.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"

#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

#include <gtest/gtest.h>

#include <tuple>

using namespace Qt::StringLiterals;

namespace Meth_Import_TKPlot_test {
namespace {

// Both tests queue their reactions on a TModalDialogDriver first and call Start() last, because
// the dialogs open while Start() is running. The reactions mostly store what they see in locals of
// the test, which are compared once the window is closed.
class ImportTKPlotTest : public ObjectCommandsTest {
protected:
    void RegisterMoreStartupSteps(TKStartupSteps& Steps) override { RegisterExchangeImportsFramesStartupSteps(Steps); }
    // TKPBOHR (importable, can create): general data TKP_HEAD with the register fields; the
    // layer table TKPLAYER (depth, STRAT 3, PETRO 4).
    void AddObjectTypes(TKClass_ObjectTypeDefinitions& Definitions) override
    {
        using D = TKClass_TableDescription;
        using T = TKClass_ObjectType;
        // OptMainTab and the other Opt values are bit positions, so each is shifted into a mask
        // before use.
        TKClass_TableStructure* head = AddTable(Definitions, u"TKP_HEAD"_s, 1, 1u << D::OptMainTab, u"TKP"_s);
        // Count() is read anew for each field, so the numbering carries on after whatever AddTable
        // has put into the table. The lengths pass through quint8, so 255 is the most a field can
        // have here; LONGNAME uses 160.
        for (const auto& [name, type, length, decimals] :
             {std::tuple{u"SHORTNAME"_s, u"C"_s, 15, 0}, std::tuple{u"LONGNAME"_s, u"C"_s, 160, 0},
              std::tuple{u"XCOORD"_s, u"N"_s, 20, 4}, std::tuple{u"YCOORD"_s, u"N"_s, 20, 4}})
            head->FieldDefs()->AddField(name, type, quint8(length), quint8(decimals),
                                        quint16(head->FieldDefs()->Count() + 1), 0, name);
        TKClass_TableStructure* layers = AddTable(Definitions, u"TKPLAYER"_s, 2, 1u << D::OptSEP1Compatible);
        // With the two fields already in the table, Count() + 1 gives 3 for STRAT and then 4 for
        // PETRO.
        for (const QString& name : {u"STRAT"_s, u"PETRO"_s})
            layers->FieldDefs()->AddField(name, u"C"_s, 60, 0, quint16(layers->FieldDefs()->Count() + 1), 0, name);
        AddType(Definitions, u"TKPBOHR"_s, {u"TKP_HEAD"_s, u"TKPLAYER"_s},
                (1u << T::OptSEPCompatible) | (1u << T::OptCanCreate));
    }
    void SetUp() override
    {
        ObjectCommandsTest::SetUp();
        // A fatal failure in the base SetUp() returns from that function only, so it has to be
        // asked for here before the project is created.
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(FFolder.isValid());
        CreateProject(u"P00001"_s, u"Alpha"_s);
    }
    // A TK-Plot database as SQLite file: the statements run in order.
    QString Source(const QString& Name, const QStringList& Statements)
    {
        const QString file = FFolder.filePath(Name);
        {
            // The handle and the query live in this inner block because removeDatabase() below
            // needs both gone; otherwise Qt reports the connection as still in use. The checks are
            // EXPECT, as ASSERT cannot be used in a function that returns a value.
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"tkplot-source"_s);
            db.setDatabaseName(file);
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            for (const QString& sql : Statements)
                EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
        }
        QSqlDatabase::removeDatabase(u"tkplot-source"_s);
        return file;
    }
    // Starts the command from the objects node; the queued actions drive the form.
    void Start()
    {
        TKOMDB_Objects* node = ObjectsNode();
        ASSERT_NE(node, nullptr);
        Select(*node);
        ASSERT_TRUE(OfferedCommands().contains(MessageText(2632))) << OfferedCommands().join(u',').toStdString();
        ASSERT_TRUE(StartOffered(MessageText(2632)));
        ProcessEvents();
    }
    // Matches by the end of the entry, so the text in front of the bracketed type name does not
    // matter. Exactly one hit is required before first() is taken.
    static void PickType(TMethImport_TKPlot* Form, const QString& Entry)
    {
        const QList<QListWidgetItem*> items = Form->DescView->findItems(Entry, Qt::MatchEndsWith);
        ASSERT_EQ(items.size(), 1);
        Form->DescView->setCurrentItem(items.first());
    }

    QTemporaryDir FFolder;
    // The order counts: STAMMDATEN has to stay first, because the refusal test takes
    // FTables.first() to build a database without SCHICHTEN.
    const QStringList FTables{
        u"CREATE TABLE STAMMDATEN (IDNR INTEGER, ARNUM INTEGER, AKBEZ TEXT, ANAME TEXT)"_s,
        u"CREATE TABLE SCHICHTEN (IDNR INTEGER, UTIEF REAL, STRAT TEXT, PETH TEXT, PETN TEXT)"_s};
};

// Choice, OK enabling, the import with its layers, the confirmation under the command's caption,
// the reset for another choice, and the database closed when the window closes.
TEST_F(ImportTKPlotTest, ADatabaseIsImportedAndClosedWithTheWindow)
{
    QStringList statements = FTables;
    // Object 1 has one layer and is expected in the project. Object 2 differs by its ARNUM of
    // -9999 and is expected to be left out.
    statements << u"INSERT INTO STAMMDATEN VALUES (1, 7, 'T1', 'First')"_s
               << u"INSERT INTO STAMMDATEN VALUES (2, -9999, 'T2', 'Skipped')"_s
               << u"INSERT INTO SCHICHTEN VALUES (1, 2.5, 'q', 'G', '')"_s;
    Source(u"tk.sqlite"_s, statements);
    // Becomes null by itself when the window is deleted, which the last expectation relies on.
    QPointer<TMethImport_TKPlot> opened;
    // Each flag starts with the opposite of its expected value, so a reaction that never runs
    // fails the test instead of passing unnoticed.
    bool okBefore = true, okTyped = true, okChosen = false, okAfter = true, openAfter = false;
    QString selected, selectedAfter;
    int lowest = 0, highest = 0;
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        opened = qobject_cast<TMethImport_TKPlot*>(dialog);
        ASSERT_NE(opened, nullptr);
        okBefore = opened->ButtonOK->isEnabled();
        PickType(opened, u"[TKPBOHR]"_s);
        // Picking a type is not enough for OK; it stays disabled until a database is chosen too.
        okTyped = opened->ButtonOK->isEnabled();
        // The spin box clamps what it is given, so 0 and 9 reveal the two ends of its range: 1 and
        // 3.
        opened->EDKomma->setValue(0);
        lowest = opened->EDKomma->value();
        opened->EDKomma->setValue(9);
        highest = opened->EDKomma->value();
        // The click opens the next modal dialog, which would keep this reaction from returning if
        // it were made directly. The zero timer runs it afterwards.
        QTimer::singleShot(0, opened->BtDB, [&] { QTest::mouseClick(opened->BtDB, Qt::LeftButton); });
    });
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        ChooseInFileDialog(dialog, FFolder.path(), u"tk.sqlite"_s);
        // Queued so that this reaction returns first and the chosen file can reach the form before
        // its state is read.
        QTimer::singleShot(0, opened, [&] {
            okChosen = opened->ButtonOK->isEnabled();
            selected = opened->LBSelected->text();
            // Emptied just before OK, so the single notice expected below can only come from the
            // import.
            Progress.Notices.clear();
            QTest::mouseClick(opened->ButtonOK, Qt::LeftButton);
            okAfter = opened->ButtonOK->isEnabled();
            selectedAfter = opened->LBSelected->text();
            openAfter = opened->DatabaseOpen();
            // Start() is still waiting on the modal window, so every path through the reactions
            // has to end by closing it.
            QTest::mouseClick(opened->ButtonCancel, Qt::LeftButton);
        });
    });
    Start();
    ProcessEvents();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_FALSE(okBefore);
    EXPECT_FALSE(okTyped);
    EXPECT_EQ(lowest, 1);
    EXPECT_EQ(highest, 3);
    EXPECT_TRUE(okChosen);
    EXPECT_EQ(selected, FFolder.filePath(u"tk.sqlite"_s));
    ASSERT_EQ(Progress.Notices.size(), 1);
    EXPECT_EQ(Progress.Notices.first().Msg, MessageText(2456));
    EXPECT_EQ(Progress.Notices.first().Caption, MessageText(2632));
    EXPECT_FALSE(okAfter);
    EXPECT_EQ(selectedAfter, MessageText(2454));
    EXPECT_TRUE(openAfter) << "the database stays open until another is chosen";
    // GROUP_CONCAT gathers all imported objects in one text: had object 2 come along, a second
    // entry would follow T1:First after a comma.
    EXPECT_EQ(Text(u"SELECT GROUP_CONCAT(SHORTNAME || ':' || LONGNAME, ',') FROM %1 WHERE PRJ_ID = 'P00001'"_s.arg(
                  Table(u"LOC_TKP_HEAD"_s))),
              u"T1:First"_s);
    // UTIEF 2.5 arrives as DEPTH, and PETH 'G' with an empty PETN as a plain G in PETRO.
    EXPECT_EQ(Text(u"SELECT GROUP_CONCAT(DEPTH || ':' || PETRO, ',') FROM %1 WHERE PRJ_ID = 'P00001'"_s.arg(
                  Table(u"LOC_TKPLAYER"_s))),
              u"2.5:G"_s);
    // The window is gone with its database.
    EXPECT_TRUE(opened.isNull());
}

// Without SCHICHTEN the database is refused with 2631 naming both tables and the choice stays
// empty; another file chosen after it replaces nothing that was open.
TEST_F(ImportTKPlotTest, ADatabaseWithoutTheLayerTableIsRefused)
{
    Source(u"half.sqlite"_s, {FTables.first()});
    QPointer<TMethImport_TKPlot> opened;
    QString selected;
    // Both start as true, since false is expected of both.
    bool ok = true, open = true;
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        opened = qobject_cast<TMethImport_TKPlot*>(dialog);
        ASSERT_NE(opened, nullptr);
        PickType(opened, u"[TKPBOHR]"_s);
        QTimer::singleShot(0, opened->BtDB, [&] { QTest::mouseClick(opened->BtDB, Qt::LeftButton); });
    });
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        ChooseInFileDialog(dialog, FFolder.path(), u"half.sqlite"_s);
        QTimer::singleShot(0, opened, [&] {
            selected = opened->LBSelected->text();
            ok = opened->ButtonOK->isEnabled();
            open = opened->DatabaseOpen();
            QTest::mouseClick(opened->ButtonCancel, Qt::LeftButton);
        });
    });
    Start();
    ProcessEvents();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    QString expected = MessageText(2631);
    // Each replace takes the first %s still left and its two characters, so the tables have to be
    // filled in this order: STAMMDATEN, then SCHICHTEN.
    expected.replace(expected.indexOf(u"%s"_s), 2, u"STAMMDATEN"_s);
    expected.replace(expected.indexOf(u"%s"_s), 2, u"SCHICHTEN"_s);
    // Comparing the whole list also proves that the refusal is reported once and nothing else is.
    EXPECT_EQ(Exceptions, QStringList{expected});
    Exceptions.clear();
    EXPECT_EQ(selected, MessageText(2454));
    EXPECT_FALSE(ok);
    EXPECT_FALSE(open);
}

} // namespace
} // namespace Meth_Import_TKPlot_test
