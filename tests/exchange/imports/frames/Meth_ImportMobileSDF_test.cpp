// "Mobile sdf import" on the main window: offered on a database node under its special function,
// the completed objects of an SQLite mobile database merged into the project of the same alias
// (created when missing), overwriting asked per object, deleting from the source, a cancel
// after the first object, a failing copy that keeps target and source, the start with
// parameters writing its protocol beside the file, and a refused SQL Server Compact file.

#include "exchange/imports/frames/Meth_ImportMobileSDF.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_Property.h"
#include "db/connection/KDO_ADOConnection.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_ProjectParams.h"
#include "exchange/imports/frames/ExchangeImportsFramesStart.h"
#include "manager/KolvexProjectDatabase.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "projects/TK_DatabaseProject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/config/ObjectTypes_fixture.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"
#include "ui/forms/KolvexMethodRegistration.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <tuple>

using namespace Qt::StringLiterals;

namespace Meth_ImportMobileSDF_test {
namespace {

struct TMobileObject {
    QString ShortName;
    bool Completed = true;
    QString LongName = u"old"_s;
};

struct TMobileProject {
    QString PrjID;
    QString Name;
    QString Alias;
    QList<TMobileObject> Objects;
};

// A recorder that cancels as the action shows the text.
class TCancellingRecorder : public TProgressRecorder {
public:
    QString CancelOn;
    void SetActionTxt(const QString& Value) override
    {
        TProgressRecorder::SetActionTxt(Value);
        if (!CancelOn.isEmpty() && Value == CancelOn)
            SetActionCancelled(true);
    }
};

class ImportMobileSDFTest : public ObjectCommandsTest {
protected:
    QString SystemLines() const override
    {
        return u"SysObjChange=1\r\n\r\n[SpecialFunctions]\r\nImportMobileSDF=1\r\n"_s;
    }
    void RegisterMoreStartupSteps(TKStartupSteps& Steps) override { RegisterExchangeImportsFramesStartupSteps(Steps); }
    // UXBOHR: the mobile borehole, general data UXBOTITL with the completion flag.
    void AddObjectTypes(TKClass_ObjectTypeDefinitions& Definitions) override
    {
        using D = TKClass_TableDescription;
        TKClass_TableStructure* head = AddTable(Definitions, u"UXBOTITL"_s, 1, 1u << D::OptMainTab, u"UXB"_s);
        for (const auto& [name, type, length, decimals] :
             {std::tuple{u"SHORTNAME"_s, u"C"_s, 15, 0}, std::tuple{u"LONGNAME"_s, u"C"_s, 160, 0},
              std::tuple{u"XCOORD"_s, u"N"_s, 20, 4}, std::tuple{u"YCOORD"_s, u"N"_s, 20, 4},
              std::tuple{u"BH_COMPLET"_s, u"N"_s, 1, 0}})
            head->FieldDefs()->AddField(name, type, quint8(length), quint8(decimals),
                                        quint16(head->FieldDefs()->Count() + 1), 0, name);
        // The source database is opened again, which reads every field's long name back.
        for (qsizetype i = 0; i < head->FieldDefs()->Count(); ++i)
            if (TKClass_FieldDef* field = head->FieldDefs()->GetFieldDef(i); field->Field_Long().isEmpty())
                field->SetField_Long(field->Field_Name());
        AddType(Definitions, u"UXBOHR"_s, {u"UXBOTITL"_s}, 1u << TKClass_ObjectType::OptCanCreate);
    }
    void SetUp() override
    {
        ObjectCommandsTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(FFolder.isValid());
    }

    // A mobile client's project database: the projects with their objects, written by the
    // program's own classes; the flag and the names set by SQL.
    QString WriteMobile(const QString& Name, const QList<TMobileProject>& Projects)
    {
        const QString file = FFolder.filePath(Name);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile::remove(file);
        EXPECT_TRUE(PrepareProjectDatabaseFile(file));
        TPJO_Database database(ADO_DataBase, u"MOBILE"_s);
        database.KolvexOpen(true, file);
        EXPECT_TRUE(database.IsOpen());
        database.PRJMAN_Prepare();
        for (const TMobileProject& mobile : Projects) {
            TKOwned<TKClass_ProjectParams> params = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
            params->SetPrjID(mobile.PrjID);
            params->SetPrjName(mobile.Name);
            params->SetPrjAlias(mobile.Alias);
            params->SetPrjAuthor(u"Crew"_s);
            params->SetPrjDatabaseName(database.DatabaseName());
            database.PRJMAN_HandleProjectParams(2, *params);
            TKOwned<TK_Kolvex> opened = TKClass_Databases::OpenTempProject(database, *params);
            auto* project = ObjectAs<TKClass_DatabaseProject>(opened.get());
            EXPECT_NE(project, nullptr);
            if (!project)
                continue;
            for (const TMobileObject& object : mobile.Objects) {
                const qint16 id = project->OBJECT_AddNew(u"UXBOHR"_s);
                QSqlQuery update(database.ADOConnection()->Database());
                update.prepare(u"UPDATE "_s + database.KDO_GetPrjTabName(u"LOC_UXBOTITL"_s).trimmed() +
                               u" SET SHORTNAME = ?, LONGNAME = ?, BH_COMPLET = ? WHERE PRJ_ID = ? AND LOCID = ?"_s);
                for (const QVariant& value : {QVariant(object.ShortName), QVariant(object.LongName),
                                              QVariant(object.Completed ? 1 : 0), QVariant(mobile.PrjID),
                                              QVariant(id)})
                    update.addBindValue(value);
                EXPECT_TRUE(update.exec()) << update.lastError().text().toStdString();
            }
        }
        database.KDO_CloseDataBase();
        return file;
    }
    static QList<TMobileProject> Field(const QList<TMobileObject>& Objects)
    {
        return {{u"M00001"_s, u"Mobile"_s, u"FIELD"_s, Objects}};
    }
    // "SHORTNAME|LONGNAME" of the file's objects of every project, by short name.
    QString SourceObjects(const QString& File)
    {
        QString result;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"mobile-check"_s);
            db.setDatabaseName(File);
            EXPECT_TRUE(db.open());
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec(u"SELECT COALESCE(GROUP_CONCAT(K, ','), '') FROM (SELECT SHORTNAME || '|' || "
                                   "LONGNAME AS K FROM KOLVEX_LOC_UXBOTITL ORDER BY SHORTNAME)"_s))
                << query.lastError().text().toStdString();
            if (query.next())
                result = query.value(0).toString();
        }
        QSqlDatabase::removeDatabase(u"mobile-check"_s);
        return result;
    }
    // The target project of the alias; empty when there is none.
    QString TargetID(const QString& Alias = u"FIELD"_s)
    {
        TKOMDB_Database* node = DatabaseNode();
        TKOMDB_Project* project = node ? node->SearchProjektKnotenByAlias(Alias) : nullptr;
        return project ? project->ProjectParams().PrjID() : QString();
    }
    int TargetProjects(const QString& Alias = u"FIELD"_s)
    {
        TKOMDB_Database* node = DatabaseNode();
        int count = 0;
        for (qsizetype i = 0; node && i < node->Count(); ++i)
            if (auto* project = ObjectAs<TKOMDB_Project>(node->CollectionItemClass(i)))
                count += project->ProjectParams().PrjAlias() == Alias ? 1 : 0;
        return count;
    }
    // "SHORTNAME|LONGNAME" of the target project's objects, by short name.
    QString TargetObjects(const QString& Alias = u"FIELD"_s)
    {
        const QString id = TargetID(Alias);
        if (id.isEmpty())
            return u"<no project>"_s;
        return Text(u"SELECT COALESCE(GROUP_CONCAT(K, ','), '') FROM (SELECT SHORTNAME || '|' || LONGNAME AS K "
                    "FROM %1 WHERE PRJ_ID = '%2' ORDER BY SHORTNAME)"_s.arg(Table(u"LOC_UXBOTITL"_s), id));
    }
    static QStringList ProtocolLines(QWidget* Dialog)
    {
        auto* memo = Dialog->findChild<QPlainTextEdit*>();
        QStringList lines = memo ? memo->toPlainText().split(u'\n') : QStringList();
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    QStringList Head()
    {
        return {MessageText(2361) + u": "_s + DatabaseNode()->UserClassName(), QString()};
    }
    struct TRun {
        QStringList Protocol;
        QString Label;          // of the chosen file
        bool OKBefore = true;   // before the choice
        bool OKAfter = false;
        QString NoFileLabel;
        QString Tip;
        QRect Geometry;
        bool Shown = false;
        QString ProtocolTitle;
        QRect ProtocolGeometry;
    };
    // Starts the command from the database node, chooses the file, sets the option and imports;
    // the protocol dialog is read and closed.
    TRun Import(const QString& File, bool DeleteSource)
    {
        TRun run;
        TImportMobileSDF* opened = nullptr;
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
            opened = qobject_cast<TImportMobileSDF*>(dialog);
            ASSERT_NE(opened, nullptr);
            run.Shown = true;
            run.Geometry = record.Geometry;
            run.NoFileLabel = opened->lbl_FileOpen->text();
            run.OKBefore = opened->ButtonOK->isEnabled();
            run.Tip = opened->SpeedSelDir->toolTip();
            opened->cbx_DeleteSource->setChecked(DeleteSource);
            QTimer::singleShot(0, opened, [opened] { QTest::mouseClick(opened->SpeedSelDir, Qt::LeftButton); });
        });
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            ChooseInFileDialog(dialog, QFileInfo(File).absolutePath(), QFileInfo(File).fileName());
            QTimer::singleShot(0, opened, [&] {
                run.Label = opened->lbl_FileOpen->text();
                run.OKAfter = opened->ButtonOK->isEnabled();
                QTest::mouseClick(opened->ButtonOK, Qt::LeftButton);
            });
        });
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
            run.Protocol = ProtocolLines(dialog);
            run.ProtocolTitle = record.Title;
            run.ProtocolGeometry = record.Geometry;
            TModalDialogDriver::ClickButton(dialog, MessageText(1659));
        });
        TKOMDB_Database* node = DatabaseNode();
        EXPECT_NE(node, nullptr);
        if (!node)
            return run;
        Select(*node);
        EXPECT_TRUE(OfferedCommands().contains(MessageText(8356))) << OfferedCommands().join(u',').toStdString();
        EXPECT_TRUE(StartOffered(MessageText(8356)));
        ProcessEvents();
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        EXPECT_EQ(driver.PendingActions(), 0);
        return run;
    }
    QString Line(quint16 MessageId, const QString& Name) { return MessageText(MessageId) + u": "_s + Name; }

    QTemporaryDir FFolder;
};

// The first import from the node: the form's start, the choice, the project created by alias,
// only completed objects, the project without completed objects passed over, the source kept.
TEST_F(ImportMobileSDFTest, CompletedObjectsGoIntoANewProjectOfTheAlias)
{
    const QString file =
        WriteMobile(u"mobile.sqlite"_s,
                    {{u"M00001"_s, u"Mobile"_s, u"FIELD"_s, {{u"M1"_s}, {u"M2"_s}, {u"M3"_s, false}}},
                     {u"M00002"_s, u"Idle"_s, u"IDLE"_s, {{u"I1"_s, false}}}});
    const TRun run = Import(file, false);
    EXPECT_TRUE(run.Shown);
    EXPECT_EQ(run.NoFileLabel, MessageText(8361));
    EXPECT_FALSE(run.OKBefore);
    EXPECT_EQ(run.Tip, MessageText(8358));
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(run.Geometry));
    EXPECT_EQ(run.ProtocolTitle, MessageText(6634));
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(run.ProtocolGeometry))
        << run.ProtocolGeometry.x() << "," << run.ProtocolGeometry.y() << " " << run.ProtocolGeometry.width() << "x" << run.ProtocolGeometry.height() << " in " << QGuiApplication::primaryScreen()->availableGeometry().width() << "x" << QGuiApplication::primaryScreen()->availableGeometry().height();
    EXPECT_EQ(run.Label, file);
    EXPECT_TRUE(run.OKAfter);
    EXPECT_EQ(run.Protocol,
              (Head() + QStringList{Line(2006, u"Mobile"_s), Line(3330, u"M1"_s), Line(3330, u"M2"_s)}));
    EXPECT_EQ(TargetObjects(), u"M1|old,M2|old"_s);
    EXPECT_EQ(TargetProjects(u"IDLE"_s), 0);
    EXPECT_EQ(Text(u"SELECT PRJ_NAME FROM LOCPRMGR WHERE PRJ_ID = '%1'"_s.arg(TargetID())),
              u"Mobile"_s);
    EXPECT_NE(TargetID(), u"M00001"_s);
    EXPECT_EQ(SourceObjects(file), u"I1|old,M1|old,M2|old,M3|old"_s);
    EXPECT_TRUE(Progress.Captions.contains(MessageText(6510)));
}

// A repeated import asks once per existing object: Yes replaces it (and, with the option, deletes
// the source object), No keeps it and logs the short name; the project is not created twice.
TEST_F(ImportMobileSDFTest, ARepeatedImportAsksOncePerObject)
{
    // The second file in a folder of its own: the file dialog starts in the recent folder.
    const QString first = WriteMobile(u"first.sqlite"_s, Field({{u"M1"_s}, {u"M2"_s}}));
    const QString file = WriteMobile(u"again/second.sqlite"_s, Field({{u"M1"_s, true, u"new"_s},
                                                                 {u"M2"_s, true, u"new"_s}, {u"M4"_s}}));
    Import(first, false);
    ASSERT_EQ(TargetObjects(), u"M1|old,M2|old"_s);
    Progress.Questions.clear();
    Progress.QueueAnswer(mrYes);
    Progress.QueueAnswer(mrNo);
    const TRun run = Import(file, true);
    EXPECT_EQ(run.Protocol, (Head() + QStringList{Line(8362, u"M1"_s), u"PDA "_s + Line(2331, u"M1"_s),
                                                  Line(8377, u"M2"_s), Line(3330, u"M4"_s),
                                                  u"PDA "_s + Line(2331, u"M4"_s)}));
    ASSERT_EQ(Progress.Questions.size(), 2);
    for (const auto& [question, name] : {std::pair{Progress.Questions.at(0), u"M1"_s},
                                         std::pair{Progress.Questions.at(1), u"M2"_s}}) {
        EXPECT_EQ(question.Msg, MessageText(8376).replace(u"%s"_s, name));
        EXPECT_EQ(question.Caption, MessageText(6291));
        EXPECT_EQ(question.DefaultButton, mbNo);
    }
    EXPECT_EQ(TargetProjects(), 1);
    EXPECT_EQ(TargetObjects(), u"M1|new,M2|old,M4|old"_s);
    EXPECT_EQ(SourceObjects(file), u"M2|new"_s);
}

// A source project without alias goes into a project of its own, never into a target project
// that has no alias either.
TEST_F(ImportMobileSDFTest, AnEmptyAliasMatchesNoProject)
{
    CreateProject(u"P00001"_s, u"Alpha"_s);
    const QString file = WriteMobile(u"mobile.sqlite"_s, {{u"M00001"_s, u"Mobile"_s, QString(), {{u"M1"_s}}}});
    const TRun run = Import(file, false);
    EXPECT_EQ(run.Protocol, (Head() + QStringList{Line(2006, u"Mobile"_s), Line(3330, u"M1"_s)}));
    EXPECT_EQ(ObjectCount(u"P00001"_s), 0);
    EXPECT_EQ(TargetProjects(QString()), 2);
}

// A cancel while the first object is copied ends the import after it; the log says so.
TEST_F(ImportMobileSDFTest, ACancelEndsTheImportAfterTheCurrentObject)
{
    const QString file = WriteMobile(u"mobile.sqlite"_s, Field({{u"M1"_s}, {u"M2"_s}}));
    TCancellingRecorder cancelling;
    cancelling.CancelOn = u"M1"_s;
    TKInteractionGuard guard(cancelling);
    const TRun run = Import(file, false);
    EXPECT_EQ(run.Protocol,
              (Head() + QStringList{Line(2006, u"Mobile"_s), Line(3330, u"M1"_s), MessageText(7812)}));
    EXPECT_EQ(TargetObjects(), u"M1|old"_s);
}

// A copy that fails after the old target object was deleted keeps the old object, and the
// source object stays although deleting from the source was asked.
TEST_F(ImportMobileSDFTest, AFailingCopyKeepsTargetAndSourceObjects)
{
    const QString first = WriteMobile(u"first.sqlite"_s, Field({{u"M1"_s}}));
    const QString file = WriteMobile(u"again/second.sqlite"_s, Field({{u"M1"_s, true, u"new"_s}}));
    Import(first, false);
    ASSERT_EQ(TargetObjects(), u"M1|old"_s);
    Text(u"CREATE TRIGGER refuse_copy BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'copy refused'); END"_s.arg(
        Table(u"LOC_UXBOTITL"_s)));
    Progress.QueueAnswer(mrYes);
    const TRun run = Import(file, true);
    // The refusal reached the error dialog.
    EXPECT_EQ(Exceptions.size(), 1);
    Exceptions.clear();
    EXPECT_EQ(run.Protocol, (Head() + QStringList{MessageText(8360)}));
    EXPECT_EQ(TargetObjects(), u"M1|old"_s);
    EXPECT_EQ(ObjectCount(TargetID()), 1);
    EXPECT_EQ(SourceObjects(file), u"M1|new"_s);
}

// A file the database layer cannot open (an SQL Server Compact file) shows its error, and the
// protocol still comes with nothing imported.
TEST_F(ImportMobileSDFTest, ACompactFileIsRefusedAndTheProtocolStillShown)
{
    const QString file = FFolder.filePath(u"mobile.sdf"_s);
    QFile compact(file);
    ASSERT_TRUE(compact.open(QIODevice::WriteOnly));
    compact.write(QByteArray(64, '\x7f'));
    compact.close();
    const TRun run = Import(file, false);
    ASSERT_EQ(Exceptions.size(), 1);
    EXPECT_TRUE(Exceptions.first().contains(
        FormatMessagePattern(MessageText(8193), {u"Microsoft.SQLSERVER.CE.OLEDB.3.5"_s})))
        << Exceptions.first().toStdString();
    Exceptions.clear();
    EXPECT_EQ(run.Protocol, (Head() + QStringList{MessageText(8360)}));
    EXPECT_EQ(TargetProjects(), 0);
}

// The start with parameters, as an automation client starts it on the database node: the
// checks of the file and the database, the question, and the run that deletes from the source
// and saves its protocol beside the file.
TEST_F(ImportMobileSDFTest, TheStartWithParametersRunsWithoutTheWindow)
{
    const QString file = WriteMobile(u"mobile.sqlite"_s, Field({{u"M1"_s}}));
    const QString name = Database()->DatabaseName();
    const QString missing = FFolder.filePath(u"none.sqlite"_s);
    struct TCase {
        QString FileName;
        QString Database;
        TModalResult Answer;
        QString Notice;   // the error shown, empty for none
        bool Imported;
    };
    const TCase cases[] = {
        {missing, name, mrYes, MessageText(3692).replace(u"%s"_s, missing), false},
        {file, QString(), mrYes, MessageText(7659), false},
        {file, u"NoSuchDB"_s, mrYes, MessageText(2465).replace(u"%s"_s, u"NoSuchDB"_s), false},
        {file, name, mrNo, QString(), false},
        {file, name, mrYes, QString(), true},
    };
    const QString logFile = FFolder.filePath(u"mobile.txt"_s);
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString(c.FileName + u" / "_s + c.Database).toStdString());
        Progress.Notices.clear();
        Progress.Questions.clear();
        const bool asked = c.Notice.isEmpty();
        if (asked)
            Progress.QueueAnswer(c.Answer);
        QStringList protocol;
        bool formShown = false;
        TModalDialogDriver driver;
        if (c.Imported)
            driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
                formShown = qobject_cast<TImportMobileSDF*>(dialog) != nullptr;
                protocol = ProtocolLines(dialog);
                TModalDialogDriver::ClickButton(dialog, MessageText(1659));
            });
        TKOwned<TK_PropertyString> params = TK_Property::Create<TK_PropertyString>(0);
        params->Value = u"[Params]\r\nFileName="_s + c.FileName + u"\r\nDatabase="_s + c.Database + u"\r\n"_s;
        Window->MethodHandler().ShowKolvexMethod(CWT_ImportMobileSDF, -1, params.get(), {}, DatabaseNode(), ewpt_Center,
                                                 QPoint());
        ProcessEvents();
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        EXPECT_EQ(driver.PendingActions(), 0);
        EXPECT_FALSE(formShown);
        if (c.Notice.isEmpty()) {
            EXPECT_TRUE(Progress.Notices.isEmpty());
        } else {
            ASSERT_EQ(Progress.Notices.size(), 1);
            EXPECT_EQ(Progress.Notices.first().Msg, c.Notice);
            EXPECT_EQ(Progress.Notices.first().Caption, MessageText(2787));
            EXPECT_EQ(Progress.Notices.first().DlgType, mtError);
        }
        ASSERT_EQ(Progress.Questions.size(), asked ? 1 : 0);
        if (asked) {
            EXPECT_EQ(Progress.Questions.first().Msg, MessageText(8367).replace(u"%s"_s, name));
        }
        EXPECT_EQ(TargetObjects(), c.Imported ? u"M1|old"_s : u"<no project>"_s);
        EXPECT_EQ(SourceObjects(file), c.Imported ? QString() : u"M1|old"_s);
        EXPECT_EQ(QFile::exists(logFile), c.Imported);
        if (c.Imported) {
            const QStringList expected =
                Head() + QStringList{Line(2006, u"Mobile"_s), Line(3330, u"M1"_s), u"PDA "_s + Line(2331, u"M1"_s)};
            EXPECT_EQ(protocol, expected);
            QFile saved(logFile);
            ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
            EXPECT_EQ(QString::fromUtf8(saved.readAll()), expected.join(u"\r\n"_s) + u"\r\n"_s);
        }
    }
}

// Without the special function the command is neither registered nor offered.
class ImportMobileSDFSwitchedOffTest : public ImportMobileSDFTest {
protected:
    QString SystemLines() const override { return u"SysObjChange=1\r\n"_s; }
};

TEST_F(ImportMobileSDFSwitchedOffTest, TheCommandIsNotThere)
{
    EXPECT_EQ(Window->MethodHandler().Registration(CWT_ImportMobileSDF), nullptr);
    TKOMDB_Database* node = DatabaseNode();
    ASSERT_NE(node, nullptr);
    Select(*node);
    EXPECT_FALSE(OfferedCommands().contains(MessageText(8356)));
}

} // namespace
} // namespace Meth_ImportMobileSDF_test
