/*
 * Gives each test a project database of its own on the backend named by the test parameter, and
 * helpers to fill it and look into it. SetUp builds on the base fixture, makes a schema unless the
 * backend is SQLite, installs the recorders and calls Define, which writes the ini text and builds
 * an unopened database object from it. Tests then open that object through Prepare or Open, while
 * Run, AddObject and SetVersion change tables behind its back over the side connection. TearDown
 * undoes all this in an order that lets nothing outlive what it refers to. The Dump functions turn
 * definitions into text lines that tests can compare.
 */
#include "tests/db/project/PJ_TC_fixture.h"

#include "config/ClassIDRegistry.h"
#include "config/KolvexConfigServices.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "db/connection/KDO_SQLTrace.h"
#include "db/project/PJ_Services.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "measurements/TK_MeasurementDescription.h"
#include "queries/object/QueriesObjectStart.h"
#include "queries/object/TK_KQQuery.h"
#include "tables/TK_SystemStructures.h"

#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructures.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QUuid>
#include <QtSql/QSqlField>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

void ProjectFixture::RegisterClasses()
{
    RegisterStreamClasses();
    RegisterMeasurementsModelClasses();
    RegisterProjectDatabaseClasses();
    // A test double of the object query registered before keeps the id.
    RegisterQueryPartClasses();
    if (!GetKolvexClass(KQQueryClassID))
        RegisterModelClass<TKClass_KQQuery>(KQQueryClassID);
}

void ProjectFixture::SetUp()
{
    DatabaseFixture::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that method, so it has to be
    // checked here before the database is used.
    if (IsSkipped() || HasFatalFailure())
        return;
    CreateSystemStructures();
    if (GetParam() != KDOTestBackend::SQLite) {
        // A UUID can begin with a digit, so the letters in front keep the name usable without
        // quotes. It is lower case because PostgreSQL folds unquoted names that way. The result
        // has 14 characters, such as kp0123456789ab.
        FSchema = QStringLiteral("kp") + QUuid::createUuid().toString(QUuid::Id128).left(12).toLower();
        ASSERT_TRUE(Exec(QStringLiteral("CREATE SCHEMA ") + FSchema));
        FOwner = FSchema + u'.';
    }
    FInteractionGuard = std::make_unique<TKInteractionGuard>(FInteraction);
    // The handler holds this fixture's address, so TearDown has to take it out again before the
    // fixture goes away.
    SetPJODatabaseOpenedHandler([this](const QString& name) { FOpened.append(name); });
    Define();
}

// googletest calls this even when SetUp skipped or failed, so each step must cope with members
// that were never set.
void ProjectFixture::TearDown()
{
    SetPJODatabaseOpenedHandler({});
    // The project database goes before its schema is dropped, so that its own connection no longer
    // holds the tables, and before the interaction and configuration it was set up with.
    FProject.reset();
    FInteractionGuard.reset();
    if (!FSchema.isEmpty() && FDb && FDb->IsOpen()) {
        // Dropping with CASCADE reports the dependent objects as notices; this level keeps them
        // out of the test output.
        Exec(QStringLiteral("SET client_min_messages TO WARNING"));
        Exec(QStringLiteral("DROP SCHEMA ") + FSchema + QStringLiteral(" CASCADE"));
    }
    // The guard was built on the configuration object, so it is released first. Define keeps the
    // same order.
    FConfigGuard.reset();
    FConfig.reset();
    InstallKolvexObjectTypeDefinitions(nullptr);
    FreeSystemStructures();
    DatabaseFixture::TearDown();
}

// Can be called again within a test, for instance after a change of FPrefix. The ini file is
// written anew and the former project object is replaced, so a state it had reached is gone and
// the new one has to be opened.
void ProjectFixture::Define(const QStringList& extraLines)
{
    QStringList lines = {QStringLiteral("[MyDB]"), QStringLiteral("ADOConnection=") + ConnectionString()};
    if (!FSchema.isEmpty())
        lines.append(QStringLiteral("Owner=") + FSchema);
    // The line is left out for the prefix KOLVEX, so tests with that prefix run on the setting the
    // program takes by itself.
    if (FPrefix != u"KOLVEX")
        lines.append(QStringLiteral("OneTableSetPrefix=") + FPrefix);
    lines += extraLines;
    const QString ini = WriteFile(QStringLiteral("KOLVEX.INI"), lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    // Without this, the assignment below would destroy the old configuration while its guard still
    // refers to it.
    FConfigGuard.reset();
    FConfig = std::make_unique<TKDOFolderSystemConfig>(FTemp->path(), ini);
    FConfigGuard = std::make_unique<TKDOSystemConfigGuard>(*FConfig);
    FProject = std::make_unique<TPJO_Database>(ADO_DataBase, QStringLiteral("MyDB"));
    // The password is not among the lines written here, so each new project object is given it
    // directly.
    FProject->SetPassword(FPassword);
}

// A failed assertion leaves only this method; the calling test goes on.
void ProjectFixture::Prepare()
{
    Open();
    ASSERT_TRUE(Db().IsOpen());
    Db().TABLES_CheckSystemTables(true);
}

void ProjectFixture::Reopen()
{
    // The user name is read before the close and set again with the password after it, so the
    // second open has the same login whatever the close does to them. Unlike Define, this keeps
    // the same project object.
    const QString user = Db().UserName();
    Db().KDO_CloseDataBase();
    Db().SetUserName(user);
    Db().SetPassword(FPassword);
    Open();
}

void ProjectFixture::Run(const QString& sql)
{
    // A failed statement is reported with its text but does not stop the test.
    EXPECT_TRUE(Exec(sql)) << sql.toStdString();
}

namespace {

// Doubles apostrophes for use inside an SQL literal: O'Neil becomes O''Neil.
QString quoted(QString text)
{
    return text.replace(u'\'', QStringLiteral("''"));
}

} // namespace

void ProjectFixture::AddObject(const QString& prjID, int locID, const QString& type, const QString& invID,
                               const QString& longName, int optParam, double x, double y)
{
    // One arg call fills all nine places in a single pass, so a value that itself contains %2 is
    // not expanded again. Coordinates are written with four decimals and a point, 1.5 as 1.5000.
    Run(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM, XCOORD, YCOORD, LONGNAME) "
                       "VALUES ('%2', %3, '%4', '%5', %6, %7, %8, '%9')")
            .arg(T(QStringLiteral("LOC_LOCREG")), quoted(prjID), QString::number(locID), quoted(type), quoted(invID),
                 QString::number(optParam), QString::number(x, 'f', 4), QString::number(y, 'f', 4), quoted(longName)));
}

void ProjectFixture::SetVersion(const QString& value)
{
    // Deleting first leaves exactly one row, whatever version was stored before.
    Run(QStringLiteral("DELETE FROM ") + T(QStringLiteral("SYS_SYSINFO")));
    Run(QStringLiteral("INSERT INTO %1 (INFO_ID, INFO_TYPE, INFO_DEF, INFO_VAL) VALUES (1, 1, 'Database version', '%2')")
            .arg(T(QStringLiteral("SYS_SYSINFO")), value));
}

int ProjectFixture::TraceCount(const QString& text) const
{
    int count = 0;
    for (const QString& line : KDOSQLTrace()->Lines()) {
        // Counts lines, not occurrences: a line holding the text twice adds one.
        if (line.contains(text))
            ++count;
    }
    return count;
}

void ProjectFixture::RestartTrace()
{
    KDO_TraceStart();
}

QStringList ProjectFixture::Columns(const QString& table)
{
    QSqlQuery query(FDb->ADOConnection()->Database());
    QStringList names;
    // The condition is never true, so no rows come back, but the result still describes the
    // columns. A failed query gives a marker entry, which shows up clearly in a failed comparison.
    if (!query.exec(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE 1=2")))
        return {QStringLiteral("<no table>")};
    const QSqlRecord record = query.record();
    // PostgreSQL reports unquoted names in lower case; upper case makes the backends comparable.
    for (int i = 0; i < record.count(); ++i)
        names.append(record.fieldName(i).toUpper());
    return names;
}

int ProjectFixture::ColumnLength(const QString& table, const QString& column)
{
    // SQLite does not enforce a declared length, so it is taken from the stored CREATE statement:
    // NAME VARCHAR(40) gives 40. The other backends report it in the result's field description.
    if (GetParam() == KDOTestBackend::SQLite) {
        const QString sql = Scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(table));
        const QRegularExpressionMatch match =
            QRegularExpression(column + QStringLiteral("\\s+VARCHAR\\s*\\((\\d+)\\)"),
                               QRegularExpression::CaseInsensitiveOption)
                .match(sql);
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }
    QSqlQuery query(FDb->ADOConnection()->Database());
    if (!query.exec(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE 1=2")))
        return -1;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i) {
        if (record.fieldName(i).compare(column, Qt::CaseInsensitive) == 0)
            return record.field(i).length();
    }
    return -1;
}

namespace {

// Adds a table structure to the collection of the definitions, with the two leading fields the
// sample tables share. The returned pointer refers to the entry in that collection.
TKClass_TableStructure* addStructure(IKolvexObjectTypeDefinitions& definitions, const QString& descriptor,
                                     const QString& name, quint16 type, quint32 options, const QString& invType)
{
    auto* structure = static_cast<TKClass_TableStructure*>(
        definitions.GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
    TKClass_TableDescription* description = structure->Description();
    description->SetTab_Desc(descriptor);
    description->SetTab_Name(name);
    description->SetTab_Type(type);
    description->SetTab_Opt(options);
    description->SetTab_LanguageID(2);
    description->SetTab_InvestigationType(invType);
    TKClass_FieldDefs* fields = structure->FieldDefs();
    // Tables of type 1 get 3 here, others 1. With LOCID at index 0 and RECID at 1, a caller's
    // first own field has index 2.
    fields->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0, 1, type == 1 ? 3 : 1, QStringLiteral("Object"));
    fields->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 4, 0, 2, 0, QStringLiteral("Record"));
    return structure;
}

} // namespace

TKolvexObjectTypeDefinitionsPtr ProjectFixture::MakeDefinitions()
{
    TKolvexObjectTypeDefinitionsPtr definitions = CreateKolvexObjectTypeDefinitions();
    definitions->AppendObjectType({QStringLiteral("BOHRUNG"), QStringLiteral("Borehole"), 4,
                                   {QStringLiteral("BHHEAD"), QStringLiteral("BHLAYER"), QStringLiteral("BHCLASS")}});
    // The apostrophes in the name make it a text that must be escaped wherever it goes into SQL.
    // BHHEAD is listed by both types but its structure is added once.
    definitions->AppendObjectType({QStringLiteral("SONDE"), QStringLiteral("Sounding 'deep'"), 6,
                                   {QStringLiteral("BHHEAD"), QStringLiteral("SDHIST")}});
    TKClass_FieldDefs* head =
        addStructure(*definitions, QStringLiteral("BHHEAD"), QStringLiteral("General data"), 1, 1, QStringLiteral("BRG"))
            ->FieldDefs();
    head->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 8, 2, 3, 0, QStringLiteral("Final depth"));
    head->AddField(QStringLiteral("NAME"), QStringLiteral("C"), 40, 0, 4, 32, QStringLiteral("Name"));
    // Index 3 is NAME, after LOCID, RECID and DEPTH.
    head->GetFieldDef(3)->SetField_Dic(QStringLiteral("NAMEDIC"));
    head->GetFieldDef(3)->SetField_Def(QStringLiteral("B1"));
    TKClass_FieldDefs* layer =
        addStructure(*definitions, QStringLiteral("BHLAYER"), QStringLiteral("Layers"), 2, 0, QString())->FieldDefs();
    layer->AddField(QStringLiteral("ZBEG"), QStringLiteral("N"), 8, 2, 3, 0, QStringLiteral("From"));
    layer->AddField(QStringLiteral("ZEND"), QStringLiteral("N"), 8, 2, 4, 0, QStringLiteral("To"));
    layer->AddField(QStringLiteral("TEXT"), QStringLiteral("C"), 80, 0, 5, 0, QStringLiteral("Description"));
    layer->GetFieldDef(4)->SetField_Unit(QStringLiteral("m"));
    // OptClassData is a bit number, so it is shifted into a mask. BHHEAD above passes its mask
    // directly as 1.
    addStructure(*definitions, QStringLiteral("BHCLASS"), QStringLiteral("Class data"), 1,
                 1u << TKClass_TableDescription::OptClassData, QString())
        ->FieldDefs()
        ->AddField(QStringLiteral("NOTE"), QStringLiteral("C"), 20, 0, 3, 0, QStringLiteral("Note"));
    addStructure(*definitions, QStringLiteral("SDHIST"), QStringLiteral("Readings"), 2,
                 1u << TKClass_TableDescription::OptHistory, QString())
        ->FieldDefs()
        ->AddField(QStringLiteral("VALUE"), QStringLiteral("N"), 10, 3, 3, 0, QStringLiteral("Value"));
    return definitions;
}

QStringList ProjectFixture::Dump(const TKClass_TableStructure& structure)
{
    const TKClass_TableDescription& d = *structure.Description();
    // The options come before the type here. BHHEAD from MakeDefinitions gives BHHEAD|General
    // data|1|1|2|BRG.
    QStringList lines = {QStringLiteral("%1|%2|%3|%4|%5|%6")
                             .arg(d.Tab_Desc(), d.Tab_Name())
                             .arg(d.Tab_Opt())
                             .arg(d.Tab_Type())
                             .arg(d.Tab_LanguageID())
                             .arg(d.Tab_InvestigationType())};
    const TKClass_FieldDefs& fields = *structure.FieldDefs();
    for (qsizetype i = 0; i < fields.Count(); ++i) {
        const TKClass_FieldDef& f = *fields.GetFieldDef(i);
        // Empty attributes keep their place between the bars, so a value in the wrong attribute
        // changes the line.
        lines.append(QStringList{f.Field_Name(), f.Field_Type(), QString::number(f.Field_Len()),
                                 QString::number(f.Field_Dec()), QString::number(f.Field_Cnt()),
                                 QString::number(f.Field_Opt()), f.Field_Long(), f.Field_Dic(), f.Field_Grp(),
                                 f.Field_Unit(), f.Field_Fmt(), f.Field_Def()}
                         .join(u'|'));
    }
    return lines;
}

QString ProjectFixture::Dump(const TKolvexObjectTypeEntry& type)
{
    // The table names share the last column, separated by commas:
    // BOHRUNG|Borehole|4|BHHEAD,BHLAYER,BHCLASS.
    return QStringLiteral("%1|%2|%3|%4").arg(type.Descriptor, type.Name).arg(type.Options).arg(type.TableNames.join(u','));
}

QStringList ErrorLines(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::exception& e) {
        // Only exceptions derived from std::exception are turned into lines; others pass on to the
        // caller.
        QStringList lines;
        GetErrorLines(e, lines);
        return lines;
    }
    return {};
}
