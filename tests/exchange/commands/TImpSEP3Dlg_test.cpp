// "Import SEP3" on the main window: offered on the customer's query with its switch, the
// exchange tables of an SQLite file read through the command's source, new objects with layers
// and samples, existing ones overwritten or completed, the register bound to the project, a
// file without general data, a cancel, and the layer-text clean-up.

#include "exchange/commands/TImpSEP3Dlg.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/MessageText.h"
#include "db/project/PJ_PrjDefs.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "projects/TK_DatabaseProject.h"
#include "queries/object/TK_KQQuery.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/config/ObjectTypes_fixture.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMethodRegistration.h"

#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TImpSEP3Dlg_test {
namespace {

// Sep3QueryNode searches by this name and also gives it to the query it creates, so a second call
// finds the node of the first one instead of adding another.
const QString kQueryName = u"Altlastenaufschluss (2.Fassung)"_s;

// A SEP3 exchange file as SQLite: the first two columns of each table are skipped.
class TSep3File {
public:
    // The connection name is built from the object's address, because Qt replaces a connection
    // when another is added under the same name. With WithStamm false there is no S3STAMM table,
    // so Object must not be called on such a file.
    explicit TSep3File(const QString& FileName, bool WithStamm = true)
        : FName(u"sep3-%1"_s.arg(quintptr(this)))
    {
        // SQLite creates a missing file on opening. The tables are then made without IF NOT
        // EXISTS, so a path that already holds such a file must be removed before a second
        // TSep3File is built on it.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, FName);
        db.setDatabaseName(FileName);
        EXPECT_TRUE(db.open());
        if (WithStamm)
            Run(u"CREATE TABLE S3STAMM (NR INTEGER, LOCID INTEGER, SHORTNAME TEXT, LONGNAME TEXT, BART TEXT, "
                u"STATUS TEXT, EXTRA1 TEXT, EXTRA2 TEXT, XCOORD TEXT, YCOORD TEXT)"_s);
        // Depths and measured values are stored as text, so they can carry a decimal comma such as
        // "1,2". AddObjectTypes adds no NOFIELD to the layer table, so each layer row brings along
        // a column the object type was not given.
        Run(u"CREATE TABLE S3SCHDAT (NR INTEGER, LOCID INTEGER, DEPTHTO TEXT, PETRO TEXT, NOFIELD TEXT)"_s);
        Run(u"CREATE TABLE S3PROBEN (NR INTEGER, LOCID INTEGER, INVID TEXT, INVNAME TEXT, WATER TEXT)"_s);
    }
    // The tests build the file in a block of its own, so this runs and releases the connection
    // before the import opens the same file.
    ~TSep3File()
    {
        // The handle is a temporary that is gone at the end of this statement. Qt wants no handle
        // of a connection left when removeDatabase is called for it.
        QSqlDatabase::database(FName).close();
        QSqlDatabase::removeDatabase(FName);
    }
    // Values are bound to the question marks in their order. A failing assertion leaves only this
    // function: the test is marked as failed, but its caller goes on.
    void Run(const QString& Sql, const QVariantList& Values = {})
    {
        QSqlQuery query(QSqlDatabase::database(FName));
        ASSERT_TRUE(query.prepare(Sql)) << query.lastError().text().toStdString();
        for (const QVariant& value : Values)
            query.addBindValue(value);
        ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
    }
    // LocID fills both NR and LOCID, and it is the number that Layer and Sample rows refer to. A
    // null Status or Extra2 is written as SQL NULL, which gives the tests their empty fields.
    void Object(int LocID, const QString& Name, const QString& Long, const QString& Status, const QString& Extra1,
                const QString& Extra2)
    {
        Run(u"INSERT INTO S3STAMM VALUES (?, ?, ?, ?, ?, ?, ?, ?, '1', '2')"_s,
            {LocID, LocID, Name, Long, u"BK"_s, Status.isNull() ? QVariant() : QVariant(Status), Extra1,
             Extra2.isNull() ? QVariant() : QVariant(Extra2)});
    }
    void Layer(int LocID, const QString& Depth, const QString& Petro)
    {
        Run(u"INSERT INTO S3SCHDAT VALUES (0, ?, ?, ?, 'x')"_s, {LocID, Depth, Petro});
    }
    void Sample(int LocID, const QString& InvID, const QString& Water)
    {
        Run(u"INSERT INTO S3PROBEN VALUES (0, ?, ?, 'probe', ?)"_s, {LocID, InvID, Water});
    }

private:
    QString FName;
};

// Each test gets its own temporary folder, two empty projects and an opener that reads SQLite. A
// test writes a TSep3File to FFile, calls Import and then checks the result with SQL on the
// project database.
class SEP3ImportTest : public ObjectCommandsTest {
protected:
    // The switch for the command stands in these lines. SEP3SwitchOffTest does not override this
    // method and finds the command not startable.
    QString SystemLines() const override
    {
        return u"SysObjChange=1\r\nAutoSave=1\r\n\r\n[SpecialFunctions]\r\nNetworkCalvores=1\r\n"_s;
    }
    // SSGALTL2: general data with BART, STATUS, EXTRA1, EXTRA2; layers with PETRO; the samples
    // SSGPROBE with the numeric WATER.
    void AddObjectTypes(TKClass_ObjectTypeDefinitions& Definitions) override
    {
        using D = TKClass_TableDescription;
        TKClass_TableStructure* head = AddTable(Definitions, u"SSG_HEAD"_s, 1, 1u << D::OptMainTab, u"SSG"_s, 2);
        // The field number is the current count plus one, so new fields continue after those the
        // table already has: with three present, BART becomes 4 and STATUS 5.
        for (const QString& name : {u"BART"_s, u"STATUS"_s})
            head->FieldDefs()->AddField(name, u"C"_s, 10, 0, quint16(head->FieldDefs()->Count() + 1), 0, name);
        for (const auto& [name, type, length, decimals] :
             {std::tuple{u"SHORTNAME"_s, u"C"_s, 15, 0}, std::tuple{u"LONGNAME"_s, u"C"_s, 160, 0},
              std::tuple{u"XCOORD"_s, u"N"_s, 20, 4}, std::tuple{u"YCOORD"_s, u"N"_s, 20, 4}})
            head->FieldDefs()->AddField(name, type, quint8(length), quint8(decimals),
                                        quint16(head->FieldDefs()->Count() + 1), 0, name);
        TKClass_TableStructure* layers = AddTable(Definitions, u"SSGLAYER"_s, 2);
        layers->FieldDefs()->AddField(u"PETRO"_s, u"C"_s, 60, 0, quint16(layers->FieldDefs()->Count() + 1), 0,
                                      u"PETRO"_s);
        // WATER is numeric while the exchange file holds text, so the import has to convert it:
        // "0,25" must arrive as 0.25.
        TKClass_TableStructure* samples = AddTable(Definitions, u"SSGPROBE"_s, 9, 0, u"PR"_s);
        samples->FieldDefs()->AddField(u"WATER"_s, u"N"_s, 10, 2, quint16(samples->FieldDefs()->Count() + 1), 0,
                                       u"WATER"_s);
        AddType(Definitions, u"SSGALTL2"_s, {u"SSG_HEAD"_s, u"SSGLAYER"_s, u"SSGPROBE"_s},
                1u << TKClass_ObjectType::OptCanCreate);
    }
    void SetUp() override
    {
        ObjectCommandsTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so it has to be
        // asked for here before the projects are created.
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(FFolder.isValid());
        CreateProject(u"P00001"_s, u"Alpha"_s);
        CreateProject(u"P00002"_s, u"Beta"_s);
        // The opener is shared by all forms and outlives the test, which is why TearDown sets it
        // back to the Access one. The file name still ends in mdb, but its content is SQLite.
        TImpSEP3Dlg::SourceOpener() = [](const QString& File) { return TImpSEP3DatabaseSource::OpenSQLite(File); };
        FFile = FFolder.filePath(u"sep3.mdb"_s);
    }
    void TearDown() override
    {
        TImpSEP3Dlg::SourceOpener() = [](const QString& File) { return TImpSEP3DatabaseSource::OpenAccess(File); };
        // The default locale belongs to the whole process. Without this line the German one set by
        // a test would still hold in the tests after it.
        QLocale::setDefault(QLocale::c());
        ProcessEvents();
        ObjectCommandsTest::TearDown();
    }
    // The customer's query of the project (a group without members), its node.
    TKOM_Elementar* Sep3QueryNode(const QString& PrjID = u"P00001"_s)
    {
        TKOMDB_Objects* objects = ObjectsNode(PrjID);
        if (!objects)
            return nullptr;
        // An existing node is used again, so several imports into one project work on the same
        // query.
        for (qsizetype i = 0; i < objects->Count(); ++i)
            if (auto* node = ObjectAs<TKOMDB_ObjectQuery>(objects->ChildNode(i)))
                if (node->GetObjectQuery() && node->GetObjectQuery()->QueryName() == kQueryName)
                    return node;
        TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
        query->SetQueryResultType(kqqrt_loc);
        query->SetQueryExecuteType(kqqet_group);
        query->SetQueryName(kQueryName);
        TKClass_DatabaseProject* project = Project(PrjID);
        TPJO_PrjDefObj* added =
            Database()->PRJDEF_AddQuery(*query, project->ProjectParams()->PrjID(), project->PrjDEF());
        if (!added)
            return nullptr;
        objects->AddNewQueryNode(added, kqqrt_loc);
        ProcessEvents();
        // The node is looked up in the tree again after the events have run, and the result is
        // null if it did not appear there.
        for (qsizetype i = 0; i < objects->Count(); ++i)
            if (auto* node = ObjectAs<TKOMDB_ObjectQuery>(objects->ChildNode(i)))
                if (node->GetObjectQuery() && node->GetObjectQuery()->QueryName() == kQueryName)
                    return node;
        return nullptr;
    }
    // Runs the import on the query of the project as the form's buttons do.
    void Import(const QString& PrjID = u"P00001"_s, bool Complement = false)
    {
        TKOM_Elementar* node = Sep3QueryNode(PrjID);
        ASSERT_NE(node, nullptr);
        // The form is driven directly and never shown, so no modal loop or file dialog is
        // involved. The node is taken and the file name set before SetControls, since the import
        // button is expected to be enabled from that state.
        QPointer<TImpSEP3Dlg> form = static_cast<TImpSEP3Dlg*>(
            TKolvexMethodForm::CreateMethodForm(MethodClassOf<TImpSEP3Dlg>(), nullptr, nullptr));
        ASSERT_TRUE(form->TakeNode(node));
        form->FileName = FFile;
        form->SetControls();
        ASSERT_TRUE(form->ButtonOK->isEnabled());
        (Complement ? form->RBComplement : form->RBOverwrite)->setChecked(true);
        form->ButtonOKClick();
        form->Free();
        ProcessEvents();
    }
    // Name goes into the SQL literal as it is, so a caller must double an apostrophe: the object
    // B'2 is asked for as B''2. The short name is looked up in the register, and the join on
    // project and LOCID leads to the general data.
    QString Head(const QString& Field, const QString& Name, const QString& PrjID = u"P00001"_s)
    {
        return Text(u"SELECT H.%1 FROM %2 H JOIN %3 R ON R.PRJ_ID = H.PRJ_ID AND R.LOCID = H.LOCID "
                    u"WHERE R.PRJ_ID = '%4' AND R.SHORTNAME = '%5'"_s.arg(Field, Table(u"LOC_SSG_HEAD"_s),
                                                                          Table(u"LOC_LOCREG"_s), PrjID, Name));
    }
    int Count(const QString& Where)
    {
        return Scalar(u"SELECT COUNT(*) FROM %1 WHERE %2"_s.arg(Table(u"LOC_LOCREG"_s), Where));
    }

    QTemporaryDir FFolder;
    QString FFile;
};

// Offered on the customer's query (also started from there) and registered at start.
TEST_F(SEP3ImportTest, TheCommandIsOfferedOnTheCustomersQuery)
{
    EXPECT_TRUE(Window->MethodHandler().CanStart(CWT_SEP3Import));
    TKOM_Elementar* node = Sep3QueryNode();
    ASSERT_NE(node, nullptr);
    Select(*node);
    ASSERT_TRUE(OfferedCommands().contains(MessageText(7776))) << OfferedCommands().join(u',').toStdString();
    // The driver has to be ready before the command starts, because the start does not return
    // until the modal dialog is closed.
    TModalDialogDriver driver;
    bool importEnabled = true;
    QString label;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TImpSEP3Dlg*>(dialog);
        ASSERT_NE(form, nullptr);
        importEnabled = form->ButtonOK->isEnabled();
        label = form->LBDB->text();
        // The click is posted, so it arrives after this handler has returned. The values checked
        // below are copied out first, as the form may be gone by then.
        QTimer::singleShot(0, form, [form] { QTest::mouseClick(form->ButtonCancel, Qt::LeftButton); });
    });
    ASSERT_TRUE(StartOffered(MessageText(7776)));
    ProcessEvents();
    EXPECT_EQ(driver.Records().size(), 1);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    // No file has been chosen yet: the import button is disabled and the label shows a placeholder
    // in angle brackets.
    EXPECT_FALSE(importEnabled);
    EXPECT_EQ(label, u'<' + MessageText(2454) + u'>');
}

// A query of the whole database has no project to write into; other nodes are refused too.
TEST_F(SEP3ImportTest, OnlyAQueryInsideAProjectIsTaken)
{
    TImpSEP3Dlg form;
    EXPECT_TRUE(form.TakeNode(Sep3QueryNode()));
    EXPECT_FALSE(form.TakeNode(ObjectsNode()));
    EXPECT_FALSE(form.TakeNode(ProjectNode()));
    EXPECT_FALSE(form.TakeNode(nullptr));
}

TEST_F(SEP3ImportTest, WithoutGeneralDataNothingIsImported)
{
    {
        TSep3File file(FFile, false);
    }
    Import();
    // This must be fatal, because last() on an empty list is not allowed.
    ASSERT_FALSE(Progress.Notices.isEmpty());
    EXPECT_EQ(Progress.Notices.last().Msg, MessageText(7779));
    EXPECT_EQ(Progress.Notices.last().Caption, MessageText(7776));
    EXPECT_EQ(ObjectCount(), 0);
}

// New objects: general data, "UNB" for an empty status, the layers with the clean text and the
// bottom depth under a German locale, the samples with the project's identifiers.
TEST_F(SEP3ImportTest, NewObjectsGetGeneralDataLayersAndSamples)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        TSep3File file(FFile);
        file.Object(7, u"B1"_s, u"Bohrung 1"_s, QString(), u"e1"_s, QString());
        // The apostrophe in the name checks that the import can write and find a text that would
        // otherwise end an SQL literal.
        file.Object(9, u"B'2"_s, u"Bohrung 2"_s, u"FERTIG"_s, u"e2"_s, u"f2"_s);
        file.Layer(7, u"1,2"_s, u"(G,s),-,x,"_s);
        file.Layer(7, u"3,5"_s, u"S"_s);
        file.Layer(9, u"2"_s, u"U"_s);
        // The first ten characters are replaced by the project's six and the LOCID padded to four
        // digits; the rest is kept. With LOCID 1 the result is P000010001PR?456.
        file.Sample(7, u"XXXXXXXXXXPR?456"_s, u"0,25"_s);
        file.Sample(9, u"YYYYYYYYYYPR?789"_s, u"1"_s);
    }
    Import();
    ASSERT_EQ(ObjectCount(), 2);
    EXPECT_EQ(Head(u"LONGNAME"_s, u"B1"_s), u"Bohrung 1"_s);
    EXPECT_EQ(Head(u"STATUS"_s, u"B1"_s), u"UNB"_s);
    EXPECT_EQ(Head(u"STATUS"_s, u"B''2"_s), u"FERTIG"_s);
    EXPECT_EQ(Head(u"EXTRA2"_s, u"B''2"_s), u"f2"_s);
    // The LOCID is read from the register, since the one given in the project need not be the
    // file's 7.
    const int b1 = Scalar(u"SELECT LOCID FROM %1 WHERE SHORTNAME = 'B1'"_s.arg(Table(u"LOC_LOCREG"_s)));
    const QString layers = u"SELECT %1 FROM %2 WHERE LOCID = %3 ORDER BY DEPTH"_s;
    EXPECT_EQ(Text(layers.arg(u"group_concat(PETRO, '|')"_s, Table(u"LOC_SSGLAYER"_s)).arg(b1)), u"G,s-x|S"_s);
    EXPECT_EQ(Text(layers.arg(u"group_concat(DEPTH, '|')"_s, Table(u"LOC_SSGLAYER"_s)).arg(b1)), u"1.2|3.5"_s);
    EXPECT_EQ(Text(u"SELECT INVID FROM %1 WHERE LOCID = %2"_s.arg(Table(u"LOC_SSGPROBE"_s)).arg(b1)),
              u"P00001"_s + u"%1"_s.arg(b1, 4, 10, QChar(u'0')) + u"PR?456"_s);
    EXPECT_EQ(Text(u"SELECT WATER FROM %1 WHERE LOCID = %2"_s.arg(Table(u"LOC_SSGPROBE"_s)).arg(b1)).toDouble(), 0.25);
}

// A second run finds the objects by short name in the project: overwrite keeps the name, type
// and status fields, complement fills only empty fields; nothing is created twice, layers are
// replaced, and the object of the same name in another project stays as it was.
TEST_F(SEP3ImportTest, ExistingObjectsAreOverwrittenOrCompleted)
{
    {
        TSep3File file(FFile);
        file.Object(1, u"B1"_s, u"Old name"_s, u"OLD"_s, u"old1"_s, QString());
        file.Layer(1, u"1"_s, u"G"_s);
    }
    // The same file goes into both projects, so each has its own B1. The later runs touch only
    // P00001, and P00002 serves as the comparison.
    Import(u"P00002"_s);
    Import();
    ASSERT_EQ(Count(u"PRJ_ID = 'P00001'"_s), 1);
    ASSERT_EQ(Count(u"PRJ_ID = 'P00002'"_s), 1);
    // The path is used again, and creating the tables would fail on the old file.
    QFile::remove(FFile);
    {
        TSep3File file(FFile);
        file.Object(1, u"B1"_s, u"New name"_s, u"NEW"_s, u"new1"_s, u"new2"_s);
        file.Layer(1, u"2"_s, u"S"_s);
        file.Layer(1, u"4"_s, u"U"_s);
    }
    Import();
    EXPECT_EQ(Count(u"PRJ_ID = 'P00001'"_s), 1);
    EXPECT_EQ(Head(u"LONGNAME"_s, u"B1"_s), u"Old name"_s);
    EXPECT_EQ(Head(u"STATUS"_s, u"B1"_s), u"OLD"_s);
    EXPECT_EQ(Head(u"EXTRA1"_s, u"B1"_s), u"new1"_s);
    EXPECT_EQ(Head(u"EXTRA2"_s, u"B1"_s), u"new2"_s);
    const QString layers = u"SELECT group_concat(PETRO, '|') FROM (SELECT PETRO FROM %1 L JOIN %2 R ON R.PRJ_ID = "
                           u"L.PRJ_ID AND R.LOCID = L.LOCID WHERE R.PRJ_ID = '%3' ORDER BY DEPTH)"_s;
    // S|U without the earlier G shows that the old layers were removed and not added to.
    EXPECT_EQ(Text(layers.arg(Table(u"LOC_SSGLAYER"_s), Table(u"LOC_LOCREG"_s), u"P00001"_s)), u"S|U"_s);
    // The other project's object is untouched.
    EXPECT_EQ(Head(u"EXTRA1"_s, u"B1"_s, u"P00002"_s), u"old1"_s);
    EXPECT_EQ(Text(layers.arg(Table(u"LOC_SSGLAYER"_s), Table(u"LOC_LOCREG"_s), u"P00002"_s)), u"G"_s);

    // This prepares the complement run: EXTRA1 holds a value that differs from the file's new1,
    // and EXTRA2 is empty. Only EXTRA2 may then be filled, with new2.
    Text(u"UPDATE %1 SET EXTRA2 = NULL, EXTRA1 = 'kept' WHERE PRJ_ID = 'P00001'"_s.arg(Table(u"LOC_SSG_HEAD"_s)));
    Import(u"P00001"_s, true);
    EXPECT_EQ(Head(u"EXTRA1"_s, u"B1"_s), u"kept"_s);
    EXPECT_EQ(Head(u"EXTRA2"_s, u"B1"_s), u"new2"_s);
    EXPECT_EQ(Head(u"LONGNAME"_s, u"B1"_s), u"Old name"_s);
}

// A cancel during the first object ends the run after it; the request is cleared.
TEST_F(SEP3ImportTest, ACancelStopsAfterTheCurrentObject)
{
    {
        TSep3File file(FFile);
        for (int i = 1; i <= 3; ++i)
            file.Object(i, u"C%1"_s.arg(i), u"c"_s, QString(), QString(), QString());
    }
    // The user cancels while the first object is in work.
    struct TCancelAt : TProgressRecorder {
        // The import reports an object's name as it begins with it, so the request is set while C1
        // is in work. The text is recorded first, so that C1 is found in Texts afterwards.
        void SetActionTxt(const QString& Value) override
        {
            TProgressRecorder::SetActionTxt(Value);
            if (Value == u"C1"_s)
                Flags().ActionCancelled = true;
        }
    } cancelling;
    {
        // The import reports to this recorder only within the block.
        TKInteractionGuard guard(cancelling);
        Import();
    }
    EXPECT_TRUE(cancelling.Texts.contains(u"C1"_s));
    EXPECT_FALSE(cancelling.Texts.contains(u"C2"_s));
    EXPECT_EQ(ObjectCount(), 1);
    // A request left set could end the next run early.
    EXPECT_FALSE(cancelling.Flags().ActionCancelled);
}

// Without the customer's switch the command is not registered at start.
class SEP3SwitchOffTest : public ObjectCommandsTest {};

TEST_F(SEP3SwitchOffTest, TheCommandNeedsItsSwitch)
{
    EXPECT_FALSE(Window->MethodHandler().CanStart(CWT_SEP3Import));
    // The other command can still be started, so the registration did run and only the import
    // depends on the switch.
    EXPECT_TRUE(Window->MethodHandler().CanStart(CWT_Sep3ConvertConfig));
}

TEST(SEP3PetroTest, TheLayerTextIsCleanedUp)
{
    // Double commas are reduced in one pass, not until none are left: "G,,s" gives "G,s", but
    // "G,,,s" still keeps two. Commas at either end and around a hyphen go, brackets are dropped
    // and curly quotes become straight ones.
    const std::pair<QString, QString> cases[] = {
        {u"(G,s),-,x,"_s, u"G,s-x"_s},
        {u",G,"_s, u"G"_s},
        {u"G,,s"_s, u"G,s"_s},
        {u"G,,,s"_s, u"G,,s"_s},
        {u",,,"_s, QString()},
        {u"u\u201Ch\u201D"_s, u"u\"h\""_s},
        {u"(S)"_s, u"S"_s},
        {QString(), QString()},
    };
    for (const auto& [given, expected] : cases)
        EXPECT_EQ(TImpSEP3Dlg::CleanPetro(given), expected) << given.toStdString();
}

TEST(SEP3ValueTest, DatesAreWrittenDayFirst)
{
    // The 5th of March tells day and month apart and shows the leading zeros. A date without a
    // time is written with midnight, and an empty value gives an empty text.
    EXPECT_EQ(TImpSEP3Dlg::ValueText(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9))), u"05.03.2024 07:08:09"_s);
    EXPECT_EQ(TImpSEP3Dlg::ValueText(QDate(2024, 12, 31)), u"31.12.2024 00:00:00"_s);
    EXPECT_EQ(TImpSEP3Dlg::ValueText(QVariant()), QString());
    EXPECT_EQ(TImpSEP3Dlg::ValueText(12), u"12"_s);
}

} // namespace
} // namespace TImpSEP3Dlg_test
