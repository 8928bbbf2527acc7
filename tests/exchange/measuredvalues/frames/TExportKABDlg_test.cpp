// The soil-profile export on the object commands' main window: the type KABLOKAT of the system
// (profile data KABPROFI as its general data, horizons KABHORIZ), objects of project P00001
// written by the test, the command started from the type's query node, the target chosen through
// the export-database dialog and the tables read back from the SQLite target through Qt SQL.

#include "exchange/measuredvalues/frames/TExportKABDlg.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/MessageText.h"
#include "db/connection/KDO_ADOConnection.h"
#include "db/project/PJ_TC.h"
#include "exchange/measuredvalues/frames/ExchangeMeasuredValuesStart.h"
#include "exchange/measuredvalues/frames/TFrmSelectAccessDB.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/config/ObjectTypes_fixture.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtTest/QTest>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

namespace TExportKABDlg_test {
namespace {

using namespace Qt::StringLiterals;

// Input for AddProfile: Name goes into SHORTNAME as it is and into LONGNAME with "Profile " in
// front, so "P1" becomes "Profile P1". Each entry of Depths becomes one KABHORIZ record in list
// order, and an empty list gives a profile without horizons.
struct TProfile {
    QString Name;
    QStringList Depths;
};

// Carries one export from source to target: AddProfile stores objects in the project, Form opens
// the dialog on the type's query node, ChooseTarget enables its OK button, and Rows and Tables
// read the written SQLite file. Profiles have to be added before Form is called, because
// AddProfile is also what refreshes the query node. FTarget is shared by the writing and the
// reading side, so both work on the same file within a test.
class KABExportTest : public ObjectCommandsTest {
protected:
    void RegisterMoreStartupSteps(TKStartupSteps& Steps) override { RegisterExchangeMeasuredValuesStartupSteps(Steps); }
    // KABLOKAT: KABPROFI with the names, co-ordinates, heights, the institute and a soil type;
    // KABHORIZ with the depth, the Munsell colour and a horizon symbol.
    void AddObjectTypes(TKClass_ObjectTypeDefinitions& Definitions) override
    {
        using D = TKClass_TableDescription;
        // The option enumerators are bit positions, hence the shift to turn them into a mask.
        TKClass_TableStructure* profile = AddTable(Definitions, u"KABPROFI"_s, 1, 1u << D::OptMainTab, u"KAB"_s);
        // Field numbers continue from the current count plus one, so they follow any fields
        // AddTable has already put into the structure. The lengths are narrowed to quint8, which
        // caps them at 255; the longest here is 160.
        for (const auto& [name, type, length, decimals] :
             {std::tuple{u"SHORTNAME"_s, u"C"_s, 15, 0}, std::tuple{u"LONGNAME"_s, u"C"_s, 160, 0},
              std::tuple{u"XCOORD"_s, u"N"_s, 20, 4}, std::tuple{u"YCOORD"_s, u"N"_s, 20, 4},
              std::tuple{u"ZCOORDB"_s, u"N"_s, 8, 2}, std::tuple{u"ZCOORDE"_s, u"N"_s, 8, 2},
              std::tuple{u"INSTITUT"_s, u"C"_s, 40, 0}, std::tuple{u"BODART"_s, u"C"_s, 12, 0}})
            profile->FieldDefs()->AddField(name, type, quint8(length), quint8(decimals),
                                           quint16(profile->FieldDefs()->Count() + 1), 0, name);
        TKClass_TableStructure* horizons = AddTable(Definitions, u"KABHORIZ"_s, 2);
        for (const auto& [name, type, length, decimals] :
             {std::tuple{u"DEPTH"_s, u"N"_s, 8, 2}, std::tuple{u"FARBE_MUNS"_s, u"C"_s, 20, 0},
              std::tuple{u"HORIZ"_s, u"C"_s, 20, 0}}) {
            // A name that the structure already holds after AddTable is skipped, so no field is
            // added twice; the number is taken from the count at that moment and stays without
            // gaps.
            if (!horizons->FieldDefs()->HasField(name))
                horizons->FieldDefs()->AddField(name, type, quint8(length), quint8(decimals),
                                                quint16(horizons->FieldDefs()->Count() + 1), 0, name);
        }
        AddType(Definitions, u"KABLOKAT"_s, {u"KABPROFI"_s, u"KABHORIZ"_s}, 1u << TKClass_ObjectType::OptCanCreate);
    }
    void SetUp() override
    {
        // The base set-up comes first because CreateProject works on what it builds. A fatal
        // failure inside it only leaves the base method, so it is checked here before going on.
        ObjectCommandsTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(FFolder.isValid());
        CreateProject(u"P00001"_s, u"Alpha"_s);
        // Only the path is fixed here and no file is created. ChooseTarget relies on that: the
        // missing file tells it to take the create branch the first time.
        FTarget = FFolder.filePath(u"kab.sqlite"_s);
    }
    void TearDown() override
    {
        // Forms that are already destroyed have turned into null pointers and are skipped; the
        // others are freed while the base fixture still exists, and the events are processed
        // before the base tears down.
        for (const QPointer<TExportKABDlg>& form : std::as_const(FForms)) {
            if (form)
                form->Free();
        }
        ProcessEvents();
        // The test's QSqlDatabase objects are gone by now, which Qt requires before a connection
        // is removed. For a test that never read the target the name is unknown and the call does
        // nothing.
        QSqlDatabase::removeDatabase(u"kab-target"_s);
        ObjectCommandsTest::TearDown();
    }

    // A profile of KABLOKAT with its horizons (their depths in order); its number.
    qint16 AddProfile(const TProfile& Profile)
    {
        // AddObject yields the number of the new object; the object is then loaded into a local
        // instance, filled and saved back, so the values reach the export through the project
        // database and not through memory.
        const qint16 locID = AddObject(u"KABLOKAT"_s);
        TKClass_DatabaseProject* project = Project();
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        project->OBJECT_LoadWithoutDataSequenceData(*object, locID, tuc_original, lim_Check, QString(), false);
        // YCOORD is left unset. ZCOORDE does get a value, so its absence from the target table
        // cannot be put down to an empty source field.
        for (const auto& [field, value] : {std::pair{u"SHORTNAME"_s, Profile.Name}, std::pair{u"LONGNAME"_s, QString(u"Profile "_s + Profile.Name)},
                                           std::pair{u"XCOORD"_s, u"3512345.5"_s}, std::pair{u"ZCOORDB"_s, u"101.25"_s},
                                           std::pair{u"ZCOORDE"_s, u"2"_s}, std::pair{u"INSTITUT"_s, u"Survey"_s},
                                           std::pair{u"BODART"_s, u"Ls3"_s}})
            object->GENDATA_SetFieldContent(field, value, true, false);
        TKClass_Table* horizons = object->TABLES_TableNeeded(u"KABHORIZ"_s);
        EXPECT_NE(horizons, nullptr);
        if (horizons) {
            const TKClass_FieldDefs* fields = horizons->GetFieldDefs();
            for (const QString& depth : Profile.Depths) {
                TKClass_Record* record = horizons->AppendRecord();
                // The column index is looked up by name, since the position of these fields
                // depends on what AddTable created before them.
                record->SetValue(fields->FindFieldIndex(u"DEPTH"_s), depth);
                record->SetValue(fields->FindFieldIndex(u"FARBE_MUNS"_s), u"10YR 3/2"_s);
                record->SetValue(fields->FindFieldIndex(u"HORIZ"_s), u"Ah"_s);
                // Each appended record is marked for update before the object works out what has
                // changed and is saved.
                record->SetRecordState(trst_update);
            }
        }
        object->TABLES_CalculateUpdated();
        // Set after TABLES_CalculateUpdated, so the result of that call cannot replace it. It is
        // also set when Depths is empty.
        if (horizons)
            horizons->GetTableData()->WasUpdateC = true;
        EXPECT_TRUE(project->OBJECT_SaveUpdates(*object, false));
        // The type's query finds the new object when it runs again.
        if (TKOMDB_ObjectQuery* query = QueryNode(u"KABLOKAT"_s)) {
            // The executed mark is cleared before the refresh so that the query runs again; this
            // has to follow the save, or the new object would not be in the database yet.
            if (IKolvexObjectQuery* objectQuery = query->GetObjectQuery())
                objectQuery->SetExecuted(false);
            query->Refresh(true, false);
            ProcessEvents();
        }
        return locID;
    }
    // The form made as the handler makes it, on the type's query node.
    TExportKABDlg* Form()
    {
        // The cast holds because the class handed to CreateMethodForm is that of TExportKABDlg
        // itself.
        TExportKABDlg* form = static_cast<TExportKABDlg*>(
            TKolvexMethodForm::CreateMethodForm(MethodClassOf<TExportKABDlg>(), nullptr, nullptr));
        form->MShowType = CWS_Modal;
        EXPECT_TRUE(form->TreeViewChange(QueryNode(u"KABLOKAT"_s)));
        // Registered for TearDown, which frees the form if the test has not already caused its
        // destruction.
        FForms.append(form);
        return form;
    }
    // The target chosen in the export-database dialog: the SQLite file (created when new) and
    // the table prefix.
    void ChooseTarget(TExportKABDlg& Form, const QString& Prefix)
    {
        // The expectation is set before BtDB is clicked, because a modal dialog keeps the click
        // from returning until it is closed. The file dialog opens from inside the first one, so
        // it gets its own driver, created while the outer handler is running.
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* select = qobject_cast<TFrmSelectAccessDB*>(dialog);
            ASSERT_NE(select, nullptr) << dialog->metaObject()->className();
            TModalDialogDriver files;
            files.Expect([&](QWidget* file, const TModalDialogRecord&) {
                auto* fileDialog = qobject_cast<QFileDialog*>(file);
                ASSERT_NE(fileDialog, nullptr);
                fileDialog->setDirectory(QFileInfo(FTarget).absolutePath());
                fileDialog->findChild<QLineEdit*>(u"fileNameEdit"_s)->setText(QFileInfo(FTarget).fileName());
                QDialogButtonBox* box = fileDialog->findChild<QDialogButtonBox*>(u"buttonBox"_s);
                // The confirming button depends on the mode: a dialog that creates the file has
                // Save, one that picks an existing file has Open.
                QTest::mouseClick(box->button(fileDialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                                   : QDialogButtonBox::Open),
                                  Qt::LeftButton);
            });
            // The first export of a test finds no file and creates it; a later one, such as prefix
            // B after A, selects the file that is already there.
            if (QFileInfo::exists(FTarget)) {
                select->Btn_DBSelect->click();
            } else {
                select->RdB_DBCreate->click();
                select->Btn_DBCreate->click();
            }
            ProcessEvents();
            select->Edt_Table->setText(Prefix);
            select->BtnOK->click();
        });
        Form.BtDB->click();
        ProcessEvents();
        // Counts only the export-database dialog; the file dialog was handled by the inner driver.
        ASSERT_EQ(driver.Records().size(), 1);
    }
    // The rows of the target table, the named columns joined by "|", in row order.
    QStringList Rows(const QString& Table, const QStringList& Columns)
    {
        // The named connection is reused when it exists, since adding the same name again would
        // replace it. TearDown removes it by this name.
        QSqlDatabase db = QSqlDatabase::contains(u"kab-target"_s) ? QSqlDatabase::database(u"kab-target"_s)
                                                                  : QSqlDatabase::addDatabase(u"QSQLITE"_s, u"kab-target"_s);
        db.setDatabaseName(FTarget);
        EXPECT_TRUE(db.open());
        // Sorting by rowid gives the order in which the rows were inserted, so the expected lists
        // also check the writing order. Table and column names go in unquoted and must be plain
        // identifiers.
        QSqlQuery query(u"SELECT %1 FROM %2 ORDER BY rowid"_s.arg(Columns.join(u", "_s), Table), db);
        QStringList rows;
        while (query.next()) {
            QStringList cells;
            // A NULL cell reads as an empty string, so it leaves nothing between two separators.
            for (int i = 0; i < Columns.size(); ++i)
                cells.append(query.value(i).toString());
            rows.append(cells.join(u'|'));
        }
        db.close();
        return rows;
    }
    QStringList Tables()
    {
        QSqlDatabase db = QSqlDatabase::contains(u"kab-target"_s) ? QSqlDatabase::database(u"kab-target"_s)
                                                                  : QSqlDatabase::addDatabase(u"QSQLITE"_s, u"kab-target"_s);
        db.setDatabaseName(FTarget);
        EXPECT_TRUE(db.open());
        QStringList tables = db.tables();
        // Sorted so that the comparison does not depend on the order in which the driver lists the
        // tables.
        tables.sort();
        db.close();
        return tables;
    }

    // Deletes the folder and the target file on destruction, which comes after TearDown has
    // removed the database connection.
    QTemporaryDir FFolder;
    QString FTarget;
    QList<QPointer<TExportKABDlg>> FForms;
};

// The depth rules of the horizons: a negative depth is the upper boundary of its horizon, a
// positive one the lower; the previous row is corrected.
TEST_F(KABExportTest, TheDepthRulesOfTheHorizons)
{
    // Stored without horizons; the horizon rows of this test are built by hand below and passed
    // straight to the form.
    AddProfile({u"P1"_s, {}});
    TExportKABDlg* form = Form();
    form->PrepareKABTables();
    const TKClass_FieldDefs* fields = form->TabHoriz()->GetFieldDefs();
    ASSERT_GE(fields->FindFieldIndex(u"OTIEF"_s), 0);
    TKOwned<TKClass_FieldDefs> source = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    // LOCID is field 0 and DEPTH field 1; the SetValue calls in the loop use the same positions.
    source->AddField(u"LOCID"_s, u"N"_s, 4, 0, 1, 0, u"LOCID"_s);
    source->AddField(u"DEPTH"_s, u"N"_s, 8, 2, 2, 0, u"DEPTH"_s);
    // In the first case -5 opens at -5 and is closed by the next depth, giving -5..-3. When 10
    // follows -1, the earlier row is closed at 0 and the new one runs 0..10. With negative depths
    // only, the last row has no successor to correct it and stays -4..-4.
    const struct {
        const char* Name;
        QStringList Depths;
        QStringList Horizons;   // OTIEF to UTIEF
    } cases[] = {
        {"organic layers, then mineral ones", {u"-5"_s, u"-3"_s, u"-1"_s, u"10"_s, u"30"_s},
         {u"-5..-3"_s, u"-3..-1"_s, u"-1..0"_s, u"0..10"_s, u"10..30"_s}},
        {"a positive first depth starts at 0", {u"20"_s, u"45"_s}, {u"0..20"_s, u"20..45"_s}},
        {"negative depths only", {u"-8"_s, u"-4"_s}, {u"-8..-4"_s, u"-4..-4"_s}},
        {"a single horizon", {u"60"_s}, {u"0..60"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Prepared anew for each case, because the comparison expects TabHoriz to hold the rows of
        // this case alone. The table is fetched after that call.
        form->PrepareKABTables();
        TKClass_Table* table = form->TabHoriz();
        TKOwned<TKClass_Table> input = TK_Kolvex::CreateRoot<TKClass_Table>();
        for (qsizetype i = 0; i < c.Depths.size(); ++i) {
            TKClass_Record* record = input->AppendRecord();
            record->SetValue(0, u"4"_s);
            record->SetValue(1, c.Depths.at(i));
            // The result is kept in m_LastH, through which the next call can reach the row it has
            // to correct, so the rows must be passed in depth order. The third argument starts at
            // 1 and comes out as HOR_NR.
            form->m_LastH = form->FillHorizonRow(*source, *record, qint32(i + 1), 4);
        }
        QStringList horizons;
        for (qsizetype r = 0; r < table->GetRecordCount(); ++r) {
            const TKClass_Record* row = table->GetRecord(r);
            horizons.append(row->GetValue(u"OTIEF"_s) + u".."_s + row->GetValue(u"UTIEF"_s));
            // TIEFE keeps the depth as entered, with its sign; only OTIEF and UTIEF are derived.
            EXPECT_EQ(row->GetValue(u"TIEFE"_s), c.Depths.at(r));
            EXPECT_EQ(row->GetValue(u"HOR_NR"_s), QString::number(r + 1));
            EXPECT_EQ(row->GetValue(u"PRONUM"_s), u"4"_s);
        }
        EXPECT_EQ(horizons, c.Horizons);
    }
}

// Two profiles into one database under two prefixes: the command offered on the type's query
// node, the guideline's field names (renamed fields keep their type), no SHORTNAME or ZCOORDE,
// the object number as PRONUM and FREMD_PRONUM, the horizons numbered, the count message.
TEST_F(KABExportTest, TwoProfilesGoIntoTheTablesOfTheirPrefix)
{
    const qint16 first = AddProfile({u"P1"_s, {u"-5"_s, u"-1"_s, u"10"_s}});
    const qint16 second = AddProfile({u"P2"_s, {u"30"_s}});
    Select(*QueryNode(u"KABLOKAT"_s));
    ASSERT_TRUE(OfferedCommands().contains(u"Export KAB"_s)) << OfferedCommands().join(u'|').toStdString();
    // The second pass writes into the file created by the first, and its own prefix keeps the
    // table names apart, so no overwrite question is involved.
    for (const QString& prefix : {u"A"_s, u"B"_s}) {
        SCOPED_TRACE(prefix.toStdString());
        TExportKABDlg* form = Form();
        EXPECT_FALSE(form->ButtonOK->isEnabled()) << "no target yet";
        ChooseTarget(*form, prefix);
        EXPECT_EQ(form->LBSelected->text(), FTarget + u'|' + prefix);
        ASSERT_TRUE(form->ButtonOK->isEnabled());
        // Emptied in each pass, so the single notice counted below belongs to this export.
        Progress.Notices.clear();
        form->ButtonOK->click();
        ProcessEvents();
        EXPECT_EQ(form->ModalResult(), mrOk);
        ASSERT_EQ(Progress.Notices.size(), 1);
        EXPECT_EQ(Progress.Notices[0].Msg, u"Es wurden Daten für 2 Bodenprofile exportiert!"_s);
        EXPECT_EQ(Progress.Notices[0].Caption, u"Export KAB"_s);
    }
    // The parentheses around the list are needed because the macro would otherwise split it at the
    // commas inside the braces.
    EXPECT_EQ(Tables(), (QStringList{u"AKABHORIZ"_s, u"AKABPROFI"_s, u"BKABHORIZ"_s, u"BKABPROFI"_s}));
    const QString one = QString::number(first);
    const QString two = QString::number(second);
    EXPECT_EQ(Rows(u"BKABPROFI"_s, {u"PRONUM"_s, u"FREMD_PRONUM"_s, u"PROFILKENNZEICHNUNG"_s, u"RECHTS"_s, u"HOEHE"_s,
                                   u"INSTITUTION"_s, u"BODART"_s}),
              (QStringList{one + u'|' + one + u"|Profile P1|3512345.5|101.25|Survey|Ls3"_s,
                           two + u'|' + two + u"|Profile P2|3512345.5|101.25|Survey|Ls3"_s}));
    // For P1 the depths -5, -1 and 10 give -5..-1, -1..0 and 0..10. P2 starts afresh: its 30
    // becomes 0..30 with number 1, not 10..30, so neither the boundary nor the numbering carries
    // over from the profile before.
    EXPECT_EQ(Rows(u"AKABHORIZ"_s, {u"PRONUM"_s, u"HOR_NR"_s, u"TIEFE"_s, u"OTIEF"_s, u"UTIEF"_s, u"FARBE_MUNSELL"_s, u"HORIZ"_s}),
              (QStringList{one + u"|1|-5|-5|-1|10YR 3/2|Ah"_s, one + u"|2|-1|-1|0|10YR 3/2|Ah"_s,
                           one + u"|3|10|0|10|10YR 3/2|Ah"_s, two + u"|1|30|0|30|10YR 3/2|Ah"_s}));
    // The columns of the profile table: no SHORTNAME or ZCOORDE, the renamed ones typed as their
    // sources.
    QSqlDatabase db = QSqlDatabase::database(u"kab-target"_s, false);
    // Rows and Tables close the connection after reading, and it was fetched with opening switched
    // off, so it is opened explicitly here.
    ASSERT_TRUE(db.open());
    const QSqlRecord columns = db.record(u"AKABPROFI"_s);
    for (const QString& absent : {u"SHORTNAME"_s, u"ZCOORDE"_s, u"LOCID"_s, u"LONGNAME"_s})
        EXPECT_EQ(columns.indexOf(absent), -1) << absent.toStdString();
    QSqlQuery types(u"SELECT name, type FROM pragma_table_info('AKABPROFI')"_s, db);
    QStringList typed;
    while (types.next()) {
        if (QStringList{u"RECHTS"_s, u"PROFILKENNZEICHNUNG"_s, u"BODART"_s}.contains(types.value(0).toString()))
            typed.append(types.value(0).toString() + u' ' + types.value(1).toString());
    }
    // The expected types are read from the project's own table and not written out, so the check
    // holds for whatever types that database declares.
    QSqlQuery sourceTypes(u"SELECT name, type FROM pragma_table_info('%1')"_s.arg(Table(u"LOC_KABPROFI"_s)),
                          QSqlDatabase::database(Database()->ADOConnection()->Database().connectionName()));
    QHash<QString, QString> source;
    while (sourceTypes.next())
        source.insert(sourceTypes.value(0).toString(), sourceTypes.value(1).toString());
    db.close();
    EXPECT_EQ(typed, (QStringList{u"PROFILKENNZEICHNUNG "_s + source.value(u"LONGNAME"_s),
                                  u"RECHTS "_s + source.value(u"XCOORD"_s), u"BODART "_s + source.value(u"BODART"_s)}));
}

// Existing tables: No for the profiles and Yes for the horizons writes only the horizons and
// still reports the count; a cancel after the first object writes what was collected.
TEST_F(KABExportTest, ExistingTablesAndACancel)
{
    AddProfile({u"P1"_s, {u"10"_s}});
    AddProfile({u"P2"_s, {u"20"_s, u"40"_s}});
    TExportKABDlg* form = Form();
    ChooseTarget(*form, u"K"_s);
    // Cancelled on the first object's step: that object is written.
    Progress.CancelAtStep = Progress.Steps + 1;
    // The cancel step was set relative to the steps already counted, so it hits the next one,
    // whatever the set-up has used up.
    form->ButtonOK->click();
    ProcessEvents();
    // Back to 0 so that the second export runs through both profiles.
    Progress.CancelAtStep = 0;
    EXPECT_EQ(Rows(u"KKABPROFI"_s, {u"PROFILKENNZEICHNUNG"_s}), QStringList{u"Profile P1"_s});
    EXPECT_EQ(Rows(u"KKABHORIZ"_s, {u"UTIEF"_s}), QStringList{u"10"_s});

    // A new form on the same file and prefix; the tables left by the cancelled run are what bring
    // up the questions.
    TExportKABDlg* again = Form();
    ChooseTarget(*again, u"K"_s);
    Progress.Questions.clear();
    Progress.Notices.clear();
    // The answers are used in the order they are queued: No goes to KKABPROFI, which is asked
    // about first, and Yes to KKABHORIZ.
    Progress.QueueAnswer(mrNo);
    Progress.QueueAnswer(mrYes);
    again->ButtonOK->click();
    ProcessEvents();
    ASSERT_EQ(Progress.Questions.size(), 2);
    EXPECT_EQ(Progress.Questions[0].Msg, u"The table KKABPROFI already exists! Overwrite?"_s);
    EXPECT_EQ(Progress.Questions[0].Caption, u"Export KAB"_s);
    EXPECT_EQ(Progress.Questions[0].DefaultButton, mbNo);
    EXPECT_EQ(Progress.Questions[1].Msg, u"The table KKABHORIZ already exists! Overwrite?"_s);
    // Still the single row of the cancelled run; had the table been written, Profile P2 would
    // appear as well.
    EXPECT_EQ(Rows(u"KKABPROFI"_s, {u"PROFILKENNZEICHNUNG"_s}), QStringList{u"Profile P1"_s}) << "kept";
    // The table was replaced and not extended: appending would have given 10 twice. The 10 belongs
    // to P1, the 20 and 40 to P2.
    EXPECT_EQ(Rows(u"KKABHORIZ"_s, {u"UTIEF"_s}), (QStringList{u"10"_s, u"20"_s, u"40"_s}));
    ASSERT_EQ(Progress.Notices.size(), 1);
    // The count is 2 although no profile row was written, so it reflects the profiles processed
    // and not the rows stored.
    EXPECT_EQ(Progress.Notices[0].Msg, u"Es wurden Daten für 2 Bodenprofile exportiert!"_s);
}

} // namespace
} // namespace TExportKABDlg_test
