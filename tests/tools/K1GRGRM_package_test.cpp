// The object types of the foundation-analysis link, one package of four types (K1GRGRM): compiled
// beside K1BORLOG into one language folder, its types with their tables, broken copies of its
// type list, and the package installed by the folder step into a new installation whose project
// database then holds an object of each type.
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/messages/EKolvexError.h"
#include "db/project/PJ_ProjectObjects.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "foundation/FoundationStart.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_InputMaskRegistration.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/support/TestEnvironment.h"
#include "tests/tools/ObjectTypePackage_fixture.h"
#include "tools/ObjectTypePackageCompiler.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <gtest/gtest.h>

#include <memory>

namespace K1GRGRM_package_test {
namespace {

using namespace Qt::StringLiterals;

// The path ends without a slash, so QFileInfo::fileName() gives K1GRGRM from it, which the
// recompile loop uses as the name of the package folder.
QString LinkSources()
{
    return QStringLiteral(KOLVEX_OBJECTTYPE_SOURCES "/K1GRGRM");
}

// Each entry names an object type and also that type's head table, so the list serves both for
// finding types and for reading table fields. The order is the one in which the package defines
// the types.
const QStringList kTypes{u"K1GRGRM"_s, u"K1GRACTN"_s, u"K1GRANLY"_s, u"K1GRPANL"_s};
// Compared byte by byte with default.lst: display names, not descriptors, each ended by carriage
// return and line feed, the last one too.
const QByteArray kLanguageList = "Borehole\r\nGround model\r\nFoundation action\r\nAnalysis run\r\nPost-processing run\r\n";

// Copies the names in their stored order into a QStringList, so that one comparison checks the
// content, the count and the order of the tables.
QStringList TableNames(const TKClass_ObjectType& type)
{
    QStringList names;
    for (qsizetype i = 0; i < type.GetTableNames()->Count(); ++i)
        names.append(type.GetTableNames()->GetString(i));
    return names;
}

// Keeps the fields in table order, because some checks depend on a field's position and not just
// on its presence.
QStringList FieldNames(const TKClass_TableStructure& structure)
{
    QStringList names;
    for (qsizetype f = 0; f < structure.FieldDefs()->Count(); ++f)
        names.append(structure.FieldDefs()->GetFieldDef(f)->Field_Name());
    return names;
}

// The link package compiled once per test program, in an objects folder of its own.
QString CompiledLinkPackage()
{
    // Holds the folder only after a compilation that succeeded. While it is empty each call
    // compiles again, so every test that needs the package reports the failure itself instead of
    // passing on an earlier one.
    static QString package;
    if (!package.isEmpty())
        return package;
    const QString root = TestTempRoot() + u"/compiled-link/"_s;
    QDir().mkpath(root + u"config"_s);
    const QString folder = root + u"KOLVEX/OBJECTS/ENGLISH/K1GRGRM/"_s;
    try {
        // The steps are registered on the scope before Start, and the compilation runs between
        // Start and Stop.
        TKStartupStepsScope scope;
        RegisterObjectTypePackageSteps(scope.Steps(), root + u"config/"_s);
        scope.Steps().Start(kstp_RootObjects);
        CompileObjectTypePackage(LinkSources(), folder);
        scope.Steps().Stop();
    } catch (const std::exception& e) {
        // ADD_FAILURE records the failure and lets the function go on to return a value, which the
        // ASSERT macros do not allow in a function that is not void. The empty result tells the
        // caller to stop.
        ADD_FAILURE() << "the K1GRGRM sources do not compile: " << GetErrorTextOneLine(e).toStdString();
        return {};
    }
    package = folder;
    return package;
}

class K1GRGRMCompileTest : public PackageCompilerTest {
protected:
    // Gives the language folder, in which default.lst and the package folders lie side by side.
    // Another name gives a separate tree: Objects(u"alone"_s) is Root + "alone/OBJECTS/ENGLISH/",
    // with a list of its own.
    QString Objects(const QString& name = u"out"_s) const { return Root + name + u"/OBJECTS/ENGLISH/"_s; }
};

// Both packages in one language folder: the list names the types of both, the borehole type's
// first, and compiling either again keeps it; the borehole package is what it is alone.
TEST_F(K1GRGRMCompileTest, BesideTheBoreholeTypeTheLanguageListNamesEveryType)
{
    // CompileError gives the error text, so an empty string stands for success. The assertion
    // prints the text when a compilation fails.
    ASSERT_EQ(CompileError(K1BORLOGSources(), Objects() + u"K1BORLOG"_s), QString());
    ASSERT_EQ(CompileError(LinkSources(), Objects() + u"K1GRGRM"_s), QString());
    EXPECT_EQ(FileBytes(Objects() + u"default.lst"_s), kLanguageList);
    // The whole list is compared, so a file too many fails as well as one too few. QDir::Files
    // leaves out subfolders.
    EXPECT_EQ(QDir(Objects() + u"K1GRGRM"_s).entryList(QDir::Files, QDir::Name),
              (QStringList{u"DICREG.SYS"_s, u"GEOT1ENG.SGN"_s, u"K1GRCOOR.KBM"_s, u"LTPDEF.SYS"_s, u"MSKREG.SYS"_s}));
    // Recompiles the borehole package first and the link package second. An entry that was
    // appended again or moved to the end would change the list after one of the two rounds.
    for (const QString& again : {K1BORLOGSources(), LinkSources()}) {
        const QString name = QFileInfo(again).fileName();
        SCOPED_TRACE(name.toStdString());
        ASSERT_EQ(CompileError(again, Objects() + name), QString());
        EXPECT_EQ(FileBytes(Objects() + u"default.lst"_s), kLanguageList);
    }
    // A tree without the link package gives the reference. By now the borehole package in the
    // shared tree has been compiled twice with a neighbour, and its files must still have the same
    // names and bytes as here.
    ASSERT_EQ(CompileError(K1BORLOGSources(), Objects(u"alone"_s) + u"K1BORLOG"_s), QString());
    EXPECT_EQ(FileBytes(Objects(u"alone"_s) + u"default.lst"_s), "Borehole\r\n");
    EXPECT_TRUE(FolderContent(Objects(u"alone"_s) + u"K1BORLOG"_s) == FolderContent(Objects() + u"K1BORLOG"_s));
}

// The four types in their order, each with its class-data head table first, the options and
// messages tables, the runs also the dynamic data and the result selection.
TEST_F(K1GRGRMCompileTest, DefinesTheFourTypesWithTheirTables)
{
    ASSERT_EQ(CompileError(LinkSources(), Objects() + u"K1GRGRM"_s), QString());
    // Reads the compiled package back from its folder, so the checks below see what was written to
    // disk and not the state of the compiler.
    TKOwned<TKClass_ObjectTypeDefinitions> definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    definitions->LoadFromFolder(Objects() + u"K1GRGRM/"_s);
    ASSERT_EQ(definitions->ObjectTypeCount(), 4);
    const struct {
        QString Type;
        QString Name;
        QStringList Tables;
    } types[] = {
        {u"K1GRGRM"_s, u"Ground model"_s, {u"K1GRGRM"_s, u"K1GROOPT"_s, u"K1GRWAER"_s}},
        {u"K1GRACTN"_s, u"Foundation action"_s, {u"K1GRACTN"_s, u"K1GROOPT"_s, u"K1GRWAER"_s}},
        {u"K1GRANLY"_s, u"Analysis run"_s, {u"K1GRANLY"_s, u"K1GROOPT"_s, u"K1GRWAER"_s, u"K1GRDYDA"_s, u"K1PCAREL"_s}},
        {u"K1GRPANL"_s, u"Post-processing run"_s,
         {u"K1GRPANL"_s, u"K1GROOPT"_s, u"K1GRWAER"_s, u"K1GRDYDA"_s, u"K1PCAREL"_s}},
    };
    // The index is used for the expected row and for the position in the definitions, which fixes
    // the order of the types as well as their content.
    for (qsizetype i = 0; i < 4; ++i) {
        SCOPED_TRACE(types[i].Type.toStdString());
        EXPECT_EQ(definitions->ObjectTypeEntry(i).Descriptor, types[i].Type);
        const TKClass_ObjectType* type = definitions->FindObjectType(types[i].Type, true);
        // The lines below dereference the type, so a null result has to end the test here.
        ASSERT_NE(type, nullptr) << "offered when objects are created";
        EXPECT_EQ(type->DisplayName(), types[i].Name);
        EXPECT_EQ(TableNames(*type), types[i].Tables);
        // The class-data id follows from the descriptor: 804 for index 0, 810 for index 1, and 811
        // for both kinds of run, index 2 and 3.
        EXPECT_EQ(KolvexObjectClassDataID(types[i].Type), i == 0 ? 804 : i == 1 ? 810 : 811);
    }
    EXPECT_NO_THROW(definitions->CheckObjectTypeStructures()) << "no 1919";
    // The next two checks report in opposite ways. CheckAllFldCnt is true when all is well and
    // otherwise leaves text in table; SearchReservedWords is true when it has found something, and
    // the list holds the words for the failure message.
    QString table;
    EXPECT_TRUE(definitions->CheckAllFldCnt(table)) << table.toStdString();
    TStringList reserved;
    EXPECT_FALSE(definitions->SearchReservedWords(reserved)) << reserved.ToQStringList().join(u", "_s).toStdString();

    using D = TKClass_TableDescription;
    // The Opt constants are bit numbers, so each is shifted into its place before they are
    // combined. The flags are compared as a whole below, and a bit too many fails like one that is
    // absent.
    const quint32 head = (1u << D::OptMainTab) | (1u << D::OptClassData);
    const struct {
        QString Table;
        quint16 Type;
        quint32 Flags;
        QString InvType;
    } tables[] = {
        {u"K1GRGRM"_s, 1, head, u"GRM"_s},     {u"K1GRACTN"_s, 1, head, u"ACT"_s},
        {u"K1GRANLY"_s, 1, head, u"ANL"_s},    {u"K1GRPANL"_s, 1, head, u"PAN"_s},
        {u"K1GROOPT"_s, 1, 0, QString()},       {u"K1GRWAER"_s, 16, 1u << D::OptReadOnly, QString()},
        {u"K1GRDYDA"_s, 37, 1u << D::OptClassData, QString()}, {u"K1PCAREL"_s, 16, 0, QString()},
    };
    // These eight tables are the four head tables and the four that types share. For the shared
    // ones the expected investigation type is empty.
    for (const auto& t : tables) {
        SCOPED_TRACE(t.Table.toStdString());
        const TKClass_TableStructure* structure = definitions->GetTableStructures()->TableStructureByDescriptor(t.Table);
        // Ends the test when a table is not found. The fields helper below dereferences the same
        // lookup without a check and is called only with tables from this list.
        ASSERT_NE(structure, nullptr);
        EXPECT_EQ(structure->Description()->Tab_Type(), t.Type);
        EXPECT_EQ(structure->Description()->Tab_Opt(), t.Flags);
        EXPECT_EQ(structure->Description()->Tab_InvestigationType(), t.InvType);
        EXPECT_EQ(structure->Description()->Tab_LanguageID(), 9);
    }
    const auto fields = [&](const QString& table) {
        return FieldNames(*definitions->GetTableStructures()->TableStructureByDescriptor(table));
    };
    // The general-data calls read K1GROOPT: the object key, then the named fields.
    const QStringList options = fields(u"K1GROOPT"_s);
    // Only the presence of these fields is checked, so the table may have others and their order
    // is free, apart from the two key fields checked below.
    for (const QString& name : {u"OBJECTGUID"_s, u"PARENTGUID"_s, u"OBJECTOPT"_s, u"ANTYPEGUID"_s, u"RESOBJNAME"_s,
                                u"XCOORD"_s, u"YCOORD"_s, u"LATITUDE"_s, u"LATIT_NS"_s, u"LONGITUDE"_s, u"LONG_EW"_s,
                                u"LATWGS84"_s, u"LATWGS84D"_s, u"LONGWGS84"_s, u"LONGWGS84D"_s})
        EXPECT_TRUE(options.contains(name)) << name.toStdString();
    EXPECT_EQ(options.first(2), (QStringList{u"LOCID"_s, u"RECID"_s}));
    // A run's messages at positions 2 to 6, after the two key fields.
    EXPECT_EQ(fields(u"K1GRWAER"_s),
              (QStringList{u"LOCID"_s, u"RECID"_s, u"MSGTYPE"_s, u"MSGCATEG"_s, u"MESSAGE"_s, u"MSGID"_s, u"ANALYGUID"_s}));
    // Here the full list is compared, so adding a field to this table or moving one means changing
    // the expectation too.
    EXPECT_EQ(fields(u"K1PCAREL"_s), (QStringList{u"LOCID"_s, u"RECID"_s, u"CONSANGUID"_s, u"ANTYPEGUID"_s}));
    // The type's descriptor is passed as a table name, which works because each type's head table
    // bears the name of the type.
    for (const QString& name : kTypes)
        EXPECT_TRUE(fields(name).contains(u"LONGNAME"_s)) << name.toStdString();
}

// A faulty type list stops the compilation with its file and line.
TEST_F(K1GRGRMCompileTest, BrokenTypeListsFailWithFileAndLine)
{
    // Line is the beginning of the row to break and Replacement is the whole new row. For "type
    // twice" the K1GRACTN row becomes a second K1GRGRM row, so the error must name the row that
    // repeats the type, not the one that defined it first.
    const struct {
        const char* Name;
        const char* Line;
        const char* Replacement;
        const char* Expected;
    } cases[] = {
        {"unknown table", "K1GRACTN\tFoundation action", "K1GRACTN\tFoundation action\t0x4\tK1GRACTN,K1GROPT",
         "the table K1GROPT is not in LOCTABTY.tsv"},
        {"table listed twice", "K1GRACTN\tFoundation action", "K1GRACTN\tFoundation action\t0x4\tK1GRACTN,K1GRACTN",
         "the table K1GRACTN is listed twice"},
        {"type twice", "K1GRACTN\tFoundation action", "K1GRGRM\tGround model 2\t0x4\tK1GRACTN",
         "the object type K1GRGRM is defined twice"},
        {"name twice", "K1GRACTN\tFoundation action", "K1GRACTN\tGround model\t0x4\tK1GRACTN",
         "the object type Ground model is defined twice"},
        {"header without GEN_OPT", "GEN_DESC\tGEN_NAME", "GEN_DESC\tGEN_NAME",
         "the header row must name the columns GEN_DESC GEN_NAME GEN_OPT GEN_TABLES"},
        {"header with a column more", "GEN_DESC\tGEN_NAME", "GEN_DESC\tGEN_NAME\tGEN_OPT\tGEN_TABLES\tGEN_MORE",
         "the header row must name the columns GEN_DESC GEN_NAME GEN_OPT GEN_TABLES"},
        {"table of no type", "K1GRACTN\tFoundation action", "K1GRACTN\tFoundation action\t0x4\tK1GROOPT,K1GRWAER",
         "no object type of the package has the table K1GRACTN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case has a folder of its own: "unknown table" becomes Root + "unknown_table/". The
        // output tree of the case lies in it too, so no package of another case can be there when
        // the test looks for one.
        const QString copy = Root + QString::fromLatin1(c.Name).replace(u' ', u'_') + u'/';
        ASSERT_TRUE(CopyTestFolder(LinkSources(), copy));
        QFile file(copy + u"LOCTYPES.tsv"_s);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // When the file ends with a newline, split leaves an empty last element, and join below
        // puts that newline back. Only the chosen row differs from the sources.
        QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        file.close();
        // Zero means that no row matched. The numbers in error messages count from 1, so a match
        // at index 0 gives 1.
        int lineNumber = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i].startsWith(QString::fromUtf8(c.Line))) {
                lines[i] = QString::fromUtf8(c.Replacement);
                lineNumber = int(i + 1);
            }
        }
        // Stops when the row to break is no longer in the sources, since the case would otherwise
        // compile an unbroken copy.
        ASSERT_GT(lineNumber, 0);
        // The same QFile is opened again, which needs the close above. Truncate matters where the
        // new text is shorter, as in the header row with two columns.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(lines.join(u'\n').toUtf8());
        file.close();
        const QString error = CompileError(copy, Objects(QString::fromLatin1(c.Name).replace(u' ', u'_')) + u"K1GRGRM"_s);
        // A table that no type uses shows only in the table list, so that one case is reported in
        // LOCTABTY.tsv although LOCTYPES.tsv was edited.
        const QString source = QString::fromLatin1(c.Expected).startsWith(u"no object type"_s) ? u"LOCTABTY.tsv"_s
                                                                                                : u"LOCTYPES.tsv"_s;
        // For LOCTYPES.tsv the number of the edited row is known and the message is compared in
        // full: native path, colon, number, colon, text. For LOCTABTY.tsv the test has not looked
        // up the row, so it checks only the path at the start and the text at the end.
        if (source == u"LOCTYPES.tsv"_s)
            EXPECT_EQ(error, QDir::toNativeSeparators(copy + source) + u':' + QString::number(lineNumber) + u": "_s +
                                 QString::fromLatin1(c.Expected));
        else
            EXPECT_TRUE(error.startsWith(QDir::toNativeSeparators(copy + source) + u':') &&
                        error.endsWith(QString::fromLatin1(c.Expected)))
                << error.toStdString();
        // The case began without a package, so this file could only come from the failed
        // compilation.
        EXPECT_FALSE(QFileInfo::exists(Objects(QString::fromLatin1(c.Name).replace(u' ', u'_')) + u"K1GRGRM/LTPDEF.SYS"_s));
    }
}

// The installation made by the folder step with both packages, and a new SQLite project
// database.
class K1GRGRMInstalledTest : public ::testing::Test {
protected:
    // The file lies in the installation's folder. The path is needed before the database is made,
    // because SetUp writes it into the configuration first.
    QString DatabaseFile() const { return Installation.Dir.path() + u"/project.sqlite"_s; }
    void SetUp() override
    {
        const QString link = CompiledLinkPackage();
        // On a fatal failure here GoogleTest skips the test body but still calls TearDown.
        ASSERT_FALSE(link.isEmpty());
        // The further package and the further steps have to be set before Start, which builds the
        // installation.
        Installation.MorePackages = {link};
        // The link's classes: the head tables hold their stored classes.
        Installation.MoreSteps = &RegisterFoundationStartupSteps;
        // The entry DB1 names the section TESTDB, and that section's ADOConnection leads to the
        // database file. The value has equals signs of its own; the key ends at the first one.
        Installation.Start(true, u"[System]\r\nSysObjChange=1\r\n\r\n[SystemDataBases]\r\nDB1=TESTDB\r\n\r\n[TESTDB]\r\n"
                                 "ADOConnection=Provider=OLESQLite.SQLiteSource.1;Data Source="_s +
                                     DatabaseFile() + u"\r\n"_s);
        // A fatal assertion inside Start leaves only Start, so SetUp has to ask for it before it
        // goes on to the database.
        if (HasFatalFailure())
            return;
        // Fills Database and FProject, which are empty until now. The test body uses both without
        // checking them.
        CreateProjectDatabase(DatabaseFile(), u"Foundation"_s, Database, FProject);
    }
    void TearDown() override
    {
        // Takes things down in the reverse order of SetUp: the project, then its database, and the
        // installation they work in last.
        FProject.reset();
        Database.reset();
        Installation.Stop();
    }
    // FProject is held as the base type, hence the cast. The result is dereferenced, so call this
    // only after SetUp has succeeded.
    TKClass_DatabaseProject& Project() { return *ObjectAs<TKClass_DatabaseProject>(FProject.get()); }

    // Members are destroyed in reverse order of declaration, so the project and the database go
    // before the installation here too. Keep the installation first.
    TK1BORLOGInstallation Installation;
    std::unique_ptr<TPJO_Database> Database;
    TKOwned<TK_Kolvex> FProject;
};

TEST_F(K1GRGRMInstalledTest, DefinesTheTypesAndTheDatabaseHoldsAnObjectOfEach)
{
    // The system library knows the five types and the coordinates mask.
    EXPECT_EQ(ObjectTypeDefinitions()->ObjectTypeCount(), 5);
    for (const QString& type : kTypes)
        EXPECT_NE(ObjectTypeDefinitions()->FindObjectType(type, true), nullptr) << type.toStdString();
    EXPECT_NE(SystemInputMaskRegistration()->GetRegistrationItemByDescriptor(u"K1GRCOOR"_s), nullptr);

    // Has to run before the first object is made. The same call must give true as soon as the
    // first type has an object, and stay true in the later rounds.
    EXPECT_FALSE(Database->LOCTYPE_HasPendraObjects()) << "no link type in the database yet";
    // In a new database the ids count from 1, so the types get 1, 2, 3 and 4 in the order of
    // kTypes.
    qint16 expected = 0;
    for (const QString& type : kTypes) {
        SCOPED_TRACE(type.toStdString());
        const qint16 id = Project().OBJECT_CreateWithInv(type, tuc_metric, -1);
        EXPECT_EQ(id, ++expected);
        // A new object in each round, so nothing loaded for the type before can satisfy the
        // checks.
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        Project().OBJECT_LoadWithoutDataSequenceData(*object, id, tuc_original, lim_Check, QString(), false);
        EXPECT_EQ(object->GetObjectDescriptor(), type);
        EXPECT_EQ(object->GENDATA_MainTableDescriptor(), type) << "the class-data head table";
        // K1GROOPT is a table that all four types have, so one check fits every round.
        EXPECT_NE(object->TABLES_FindStructure(u"K1GROOPT"_s), nullptr);
        EXPECT_TRUE(Database->LOCTYPE_HasPendraObjects());
    }
}

} // namespace
} // namespace K1GRGRM_package_test
