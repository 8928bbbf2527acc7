/*
 * Exercises installing, exporting, listing and downloading object type packages against a
 * temporary system library that is built anew for each test. The base fixture writes that library,
 * starts the installation on it and records interaction and hook calls; the tests then write
 * package folders, run the operation and compare the definitions in memory with the files on disk.
 * A derived fixture adds a file server with a catalogue and one group archive, so a web install
 * runs from download to installed type. Definitions, server address, installer callback and
 * dictionaries service are reached through free functions and shared, so tests that replace one
 * put it back.
 */
#include "config/TK_ObjectTypeInstall.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_HTTP.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/KolvexInteraction.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/config/ObjectTypePackages_fixture.h"
#include "tests/config/ObjectTypes_fixture.h"
#include "tests/support/MessagesFixture.h"
#include "ui/forms/files/KolvexZipUtils.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <memory>

#include <zip.h>

namespace TK_ObjectTypeInstall_test {
namespace {

// Keeps the order of the definitions, which the tests rely on: a replaced type moves to the end,
// while a refused install leaves the order as it was.
QStringList Types(const TKClass_ObjectTypeDefinitions& definitions)
{
    QStringList types;
    for (qsizetype i = 0; i < definitions.ObjectTypeCount(); ++i)
        types.append(definitions.ObjectTypeEntry(i).Descriptor);
    return types;
}

// Gives each test its own library folder and the counters to observe an install. SetUp and
// TearDown mirror each other, because the guard and the hook refer to members of the fixture and
// must be gone before it is.
class ObjectTypeInstallTest : public MessagesFixture {
protected:
    void RegisterClasses() override { RegisterPackageTestClasses(); }
    void SetUp() override
    {
        MessagesFixture::SetUp();
        ASSERT_TRUE(Dir.isValid());
        // Paths are built by plain concatenation, so the folder carries its trailing slash here.
        Root = Dir.path() + u'/';
        CreatePackageTestStructures();
        // The system library: BOREHOLE (with a table only it uses) and SOUNDING sharing LAYERS.
        WritePackage(Root + QStringLiteral("SYSLIB"), [](TKClass_ObjectTypeDefinitions& d) {
            AddBorehole(d, 0, 0, true);
            AddSounding(d, 0);
        });
        // The library has to be on disk by now: the tests expect BOREHOLE and SOUNDING in
        // ObjectTypeDefinitions() as soon as SetUp is done.
        StartPackageInstallation(Root);
        Syslib = ProgramConfig()->ConfigSystem()->SyslibFolder();
        FGuard = std::make_unique<TKInteractionGuard>(Interaction);
        // The hook captures this fixture, so TearDown has to clear it; a hook left in place would
        // count into a destroyed object.
        SetObjectTypesInstalledHook([this] { ++Installed; });
    }
    void TearDown() override
    {
        SetObjectTypesInstalledHook({});
        FGuard.reset();
        StopPackageInstallation();
        MessagesFixture::TearDown();
    }

    // Installs the package folder into the system.
    void Install(const QString& folder, const QString& descriptor, bool withLayouts = true)
    {
        // Targets the live definitions and the system library, with false as last argument. The
        // tests that write to another folder call the function directly with a fresh definitions
        // object and true, which keeps the system as it is.
        InstallObjectTypePackage(folder, Syslib, descriptor, withLayouts, nullptr, nullptr, nullptr,
                                 ObjectTypeDefinitions(), false);
    }
    // Returns -1 for a table that does not exist, so a missing table can be told from one without
    // fields.
    static qsizetype FieldCount(const TKClass_ObjectTypeDefinitions& definitions, const QString& table)
    {
        const TKClass_TableStructure* structure = definitions.GetTableStructures()->TableStructureByDescriptor(table);
        return structure ? structure->FieldDefs()->Count() : -1;
    }
    // Zips the folder's content (paths below it).
    QByteArray ZipOf(const QString& folder)
    {
        // The archive is named after the last part of the path, so the folder must come without a
        // trailing slash: "server/Wells" gives "zips/Wells.zip", while "server/Wells/" would give
        // an empty name. The archives lie in a folder of their own, outside the content being
        // packed.
        const QString zip = Root + QStringLiteral("zips/") + QFileInfo(folder).fileName() + QStringLiteral(".zip");
        QDir().mkpath(Root + QStringLiteral("zips"));
        EXPECT_TRUE(ZipOneFolder(folder + u'/', folder + u'/', zip, 0));
        QFile file(zip);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // Declared first and therefore destroyed last of the members; its destructor removes
    // everything the test wrote below it.
    QTemporaryDir Dir;
    QString Root;
    QString Syslib;
    TKRecordingInteraction Interaction;
    // Runs of the installed hook; one install of several types is expected to add one, not one per
    // type.
    int Installed = 0;

private:
    // Declared after Interaction, which it was built on, so it is released first even if TearDown
    // did not run.
    std::unique_ptr<TKInteractionGuard> FGuard;
};

// Installs a BOREHOLE package over the BOREHOLE already in the library and follows the three fates
// of a table: replaced by the package's version, kept because SOUNDING uses it too, or dropped
// because only the old type needed it.
TEST_F(ObjectTypeInstallTest, InstallReplacesTheTypeAndKeepsSharedTables)
{
    // Both counts are taken before the install, since it changes the same live definitions they
    // are read from.
    const qsizetype layers = FieldCount(*ObjectTypeDefinitions(), QStringLiteral("LAYERS"));
    const qsizetype head = FieldCount(*ObjectTypeDefinitions(), QStringLiteral("BH_HEAD"));
    // The new package: BOREHOLE with two more head fields, without BH_OLD and without LAYERS.
    WritePackage(Root + QStringLiteral("pkg/BH"), [](TKClass_ObjectTypeDefinitions& d) {
        // The last argument adds two fields to the head table, which is where the expected count
        // of head + 2 comes from.
        AddTable(d, QStringLiteral("BH_HEAD"), 1, 1u << 0, QStringLiteral("BO"), 2);
        AddType(d, QStringLiteral("BOREHOLE"), {QStringLiteral("BH_HEAD"), QStringLiteral("BH_NEW")});
        AddTable(d, QStringLiteral("BH_NEW"), 9, 0, QStringLiteral("NE"));
    });
    WriteTestFile(Root + QStringLiteral("pkg/BH/LAYOUTS/log.KLO"), "layout");
    WriteTestFile(Root + QStringLiteral("pkg/BH/QUERYDEF/q.KLQ"), "query");
    WriteTestFile(Root + QStringLiteral("pkg/BH/BOREHOLE.KLS"), "syntax");
    WriteTestFile(Root + QStringLiteral("pkg/BH/IMEXFLTR.SYS"), "filters");
    Install(Root + QStringLiteral("pkg/BH/"), QStringLiteral("BOREHOLE"));

    const TKClass_ObjectTypeDefinitions& system = *ObjectTypeDefinitions();
    // The old BOREHOLE is taken out and the new one appended, so the order changes from BOREHOLE,
    // SOUNDING to SOUNDING, BOREHOLE.
    EXPECT_EQ(Types(system), (QStringList{"SOUNDING", "BOREHOLE"}));
    EXPECT_EQ(FieldCount(system, QStringLiteral("BH_HEAD")), head + 2) << "the package's version replaces it";
    EXPECT_EQ(FieldCount(system, QStringLiteral("LAYERS")), layers) << "the shared table stays as it was";
    EXPECT_EQ(FieldCount(system, QStringLiteral("BH_OLD")), -1) << "a table only the old type used goes";
    EXPECT_GT(FieldCount(system, QStringLiteral("BH_NEW")), 0);
    // Saved into the system library, with the optional files.
    TKOwned<TKClass_ObjectTypeDefinitions> saved = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    // Reads the library back into a separate object, so the comparison proves what was written to
    // disk and not just what is in memory.
    saved->LoadFromFolder(Syslib);
    EXPECT_EQ(Types(*saved), Types(system));
    // Layouts and queries go to the folders the configuration names for them, while the syntax and
    // filter files lie directly in the system library.
    EXPECT_TRUE(QFileInfo::exists(ProgramConfig()->ConfigSystem()->LayoutFolder() + QStringLiteral("log.KLO")));
    EXPECT_TRUE(QFileInfo::exists(ProgramConfig()->ConfigSystem()->QueryDefFolder() + QStringLiteral("q.KLQ")));
    EXPECT_TRUE(QFileInfo::exists(Syslib + QStringLiteral("BOREHOLE.KLS")));
    EXPECT_TRUE(QFileInfo::exists(Syslib + QStringLiteral("IMEXFLTR.SYS"))) << "the filters come along";
}

// Checks that a refused package raises and leaves the live definitions untouched.
TEST_F(ObjectTypeInstallTest, DamagedOrIncompletePackagesAndUnsafeNamesInstallNothing)
{
    WritePackage(Root + QStringLiteral("pkg/X"), [](TKClass_ObjectTypeDefinitions& d) {
        AddSimpleType(d, QStringLiteral("WELL"), QStringLiteral("Well"));
    });
    // The definitions file of this package stays readable; taking away MSKREG.SYS alone is enough
    // to make the package incomplete.
    QFile::remove(Root + QStringLiteral("pkg/X/MSKREG.SYS"));
    EXPECT_THROW(Install(Root + QStringLiteral("pkg/X/"), QStringLiteral("WELL")), EKolvexError);
    // The opposite case: the definitions file is there, but its content cannot be read as
    // definitions.
    WriteTestFile(Root + QStringLiteral("pkg/Y/LTPDEF.SYS"), "not a definitions file");
    EXPECT_THROW(Install(Root + QStringLiteral("pkg/Y/"), QStringLiteral("WELL")), EKolvexError);
    for (const char* name : {"../WELL", "A/B", "A\\B", ""})
        EXPECT_THROW(Install(Root + QStringLiteral("pkg/X/"), QString::fromLatin1(name)), EKolvexError) << name;
    // Same types in the same order as after SetUp. A replacement that had begun would show here as
    // a missing or moved type.
    EXPECT_EQ(Types(*ObjectTypeDefinitions()), (QStringList{"BOREHOLE", "SOUNDING"}));
}

// Exports two types that both use LAYERS into one folder and one archive. The layouts and queries
// placed in the library beforehand must not travel with them.
TEST_F(ObjectTypeInstallTest, ExportWritesOnePackageWithSharedTablesOnce)
{
    WriteTestFile(Syslib + QStringLiteral("MSKREG.SYS"), "masks");
    WriteTestFile(Syslib + QStringLiteral("DICREG.SYS"), "dictionaries");
    WriteTestFile(Syslib + QStringLiteral("LAYOUTS/x.KLO"), "layout");
    WriteTestFile(Syslib + QStringLiteral("QUERYDEF/x.KLQ"), "query");
    const QString layoutFolder = ProgramConfig()->ConfigSystem()->LayoutFolder();
    const QString package = Root + QStringLiteral("export/");
    const QString zip = Root + QStringLiteral("export.zip");
    ExportObjectTypes({QStringLiteral("BOREHOLE"), QStringLiteral("SOUNDING")}, package, zip, QString());

    TKOwned<TKClass_ObjectTypeDefinitions> exported = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    exported->LoadFromFolder(package);
    EXPECT_EQ(Types(*exported), (QStringList{"BOREHOLE", "SOUNDING"}));
    // Both types refer to LAYERS, yet the package may define it only once.
    EXPECT_EQ(StructureDescriptors(*exported).count(QStringLiteral("LAYERS")), 1);
    EXPECT_FALSE(QFileInfo::exists(package + QStringLiteral("LAYOUTS")));
    EXPECT_FALSE(QFileInfo::exists(package + QStringLiteral("QUERYDEF")));
    EXPECT_FALSE(QFileInfo::exists(layoutFolder)) << "nothing reaches the layout folder";
    // One caption and two texts: the progress display is opened once for the export and then names
    // each type by its display name, in the order requested.
    EXPECT_EQ(Interaction.Captions, QStringList{MessageText(4127)});
    EXPECT_EQ(Interaction.Texts, (QStringList{"Borehole", "Sounding"}));

    // The archive holds the package.
    const QString unpacked = Root + QStringLiteral("unpacked/");
    // Unpacks into a new folder, so that the file found there can only have come from the archive.
    ASSERT_TRUE(UnzipFileToFolder(zip, unpacked, 0));
    EXPECT_TRUE(QFileInfo::exists(unpacked + QStringLiteral("LTPDEF.SYS")));
}

// Opens the exported archive with libzip itself, so that the encryption is checked entry by entry
// and independently of the program's own unzip function.
TEST_F(ObjectTypeInstallTest, ExportWithAPasswordEncryptsEveryEntry)
{
    WriteTestFile(Syslib + QStringLiteral("MSKREG.SYS"), "masks");
    WriteTestFile(Syslib + QStringLiteral("DICREG.SYS"), "dictionaries");
    const QString package = Root + QStringLiteral("export/");
    const QString zip = Root + QStringLiteral("export.zip");
    ExportObjectTypes({QStringLiteral("BOREHOLE")}, package, zip, QStringLiteral("secret"));
    int error = 0;
    // libzip takes the path as bytes, hence the conversion to the file system's encoding.
    zip_t* archive = zip_open(QFile::encodeName(zip).constData(), ZIP_RDONLY, &error);
    ASSERT_NE(archive, nullptr);
    const zip_int64_t entries = zip_get_num_entries(archive, 0);
    // Without entries the loop below would check nothing and the test would pass.
    ASSERT_GT(entries, 0);
    for (zip_int64_t i = 0; i < entries; ++i) {
        zip_stat_t stat;
        ASSERT_EQ(zip_stat_index(archive, zip_uint64_t(i), 0, &stat), 0);
        SCOPED_TRACE(stat.name);
        EXPECT_EQ(stat.encryption_method, ZIP_EM_AES_256);
        // No default password is set on the archive, so opening an encrypted entry the plain way
        // has to return null.
        EXPECT_EQ(zip_fopen_index(archive, zip_uint64_t(i), 0), nullptr) << "not readable without the password";
        zip_file_t* file = zip_fopen_index_encrypted(archive, zip_uint64_t(i), 0, "secret");
        ASSERT_NE(file, nullptr);
        char buffer[64];
        // zip_fread returns -1 on failure and 0 at the end of the data, so an empty entry still
        // counts as readable.
        EXPECT_GE(zip_fread(file, buffer, sizeof buffer), 0);
        zip_fclose(file);
    }
    zip_close(archive);
}

// Runs the same package through both modes. Written to another folder, its special files stay in
// that folder; installed into the system, the layout goes to the layout folder.
TEST_F(ObjectTypeInstallTest, TypeSpecificFilesGoToTheLayoutFolderOnlyWhenInstalling)
{
    WritePackage(Root + QStringLiteral("pkg/SEP"), [](TKClass_ObjectTypeDefinitions& d) {
        AddSimpleType(d, QStringLiteral("ABDBSEP3"), QStringLiteral("Sep"));
    });
    WriteTestFile(Root + QStringLiteral("pkg/SEP/ABVZWEP.PDF"), "pdf");
    WriteTestFile(Root + QStringLiteral("pkg/SEP/PTK25_SC.KLO"), "layout");
    const QString layoutFolder = ProgramConfig()->ConfigSystem()->LayoutFolder();

    const QString exportFolder = Root + QStringLiteral("exp/");
    TKOwned<TKClass_ObjectTypeDefinitions> fresh = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    // Passes a fresh definitions object and true as last argument, so neither the live definitions
    // nor the layout folder is the target.
    InstallObjectTypePackage(Root + QStringLiteral("pkg/SEP/"), exportFolder, QStringLiteral("ABDBSEP3"), true, nullptr,
                             nullptr, nullptr, fresh.get(), true);
    EXPECT_TRUE(QFileInfo::exists(exportFolder + QStringLiteral("ABVZWEP.PDF")));
    // Has to be checked before the install below, which puts this very file into the layout
    // folder.
    EXPECT_FALSE(QFileInfo::exists(layoutFolder + QStringLiteral("PTK25_SC.KLO")));

    Install(Root + QStringLiteral("pkg/SEP/"), QStringLiteral("ABDBSEP3"));
    EXPECT_TRUE(QFileInfo::exists(layoutFolder + QStringLiteral("PTK25_SC.KLO")));
    // The type was installed in upper case; the lookup ignores case.
    EXPECT_TRUE(ObjectTypeDefinitions()->HasObjectType(QStringLiteral("abdbsep3")));
}

// The ground-description configurations of the dictionaries library, as they are asked.
class TGroundDescriptionUpdates : public IKolvexConfigDictionaries {
public:
    bool HasRegistrationItem(const QString&) const override { return false; }
    bool UpdateGroundDescriptionConfigs(const QString& sourceFolder, const QString& destinationFolder, bool reload,
                                        const QString& objectType) override
    {
        // One list per call, with the reload flag turned into text, so that whole call sequences
        // can be compared at once. Without reload the third entry is an empty string.
        Calls.append(QStringList{sourceFolder, destinationFolder, reload ? QStringLiteral("reload") : QString(),
                                 objectType});
        return Takes;
    }
    QList<QStringList> Calls;
    // The answer the installer gets. True means the files were taken care of here; on false the
    // installer has to copy them itself.
    bool Takes = true;
};

TEST_F(ObjectTypeInstallTest, InstallingTheBoreholeLogTypeUpdatesTheGroundDescriptionConfigurations)
{
    WritePackage(Root + QStringLiteral("pkg/LOG"), [](TKClass_ObjectTypeDefinitions& d) {
        AddSimpleType(d, QStringLiteral("K1BORLOG"), QStringLiteral("Borehole log"));
    });
    WriteTestFile(Root + QStringLiteral("pkg/LOG/K1GROUND.UGL"), "configuration");
    const QString package = Root + QStringLiteral("pkg/LOG/");
    TGroundDescriptionUpdates configs;
    IKolvexConfigDictionaries* previous = InstallKolvexConfigDictionaries(&configs);
    // Puts the previous service back on every way out of the test, including an early return of an
    // assertion. It is declared after configs and so destroyed before it, which keeps the
    // installed pointer from outliving the object.
    struct TRestore {
        IKolvexConfigDictionaries* Previous;
        ~TRestore() { InstallKolvexConfigDictionaries(Previous); }
    } restore{previous};

    // Installed into the system: the configurations copy and reload.
    Install(package, QStringLiteral("K1BORLOG"));
    const QString exportFolder = Root + QStringLiteral("exp/");
    TKOwned<TKClass_ObjectTypeDefinitions> fresh = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    InstallObjectTypePackage(package, exportFolder, QStringLiteral("K1BORLOG"), false, nullptr, nullptr, nullptr,
                             fresh.get(), true);
    // Two installs, two calls: the one into the system asks for a reload, the one into the export
    // folder does not.
    EXPECT_EQ(configs.Calls, (QList<QStringList>{{package, Syslib, QStringLiteral("reload"), QStringLiteral("K1BORLOG")},
                                                 {package, exportFolder, QString(), QStringLiteral("K1BORLOG")}}));
    EXPECT_FALSE(QFileInfo::exists(Syslib + QStringLiteral("K1GROUND.UGL"))) << "the configurations copied it";

    // Without configurations to take them the files are copied all the same.
    configs.Takes = false;
    Install(package, QStringLiteral("K1BORLOG"));
    // The third call shows that the service is still asked first and that copying is the fallback
    // after it declines.
    EXPECT_EQ(configs.Calls.size(), 3);
    EXPECT_TRUE(QFileInfo::exists(Syslib + QStringLiteral("K1GROUND.UGL")));
}

// Scans a folder with three packages, one of them damaged, and checks both results: the flat list
// of entries and the tree, in which folders become nodes and types their leaves.
TEST_F(ObjectTypeInstallTest, TreeOfTheTypesInAFolder)
{
    const QString source = Root + QStringLiteral("src/");
    WritePackage(source + QStringLiteral("A/B"), [](TKClass_ObjectTypeDefinitions& d) {
        AddSimpleType(d, QStringLiteral("T1"), QStringLiteral("One"));
        AddSimpleType(d, QStringLiteral("T2"), QStringLiteral("Two"));
    });
    WritePackage(source + QStringLiteral("A/C"), [](TKClass_ObjectTypeDefinitions& d) {
        AddSimpleType(d, QStringLiteral("T3"), QStringLiteral("Three"));
    });
    // This folder gives neither an entry nor a node nor an error, which is why three entries and
    // two children of A are expected below.
    WriteTestFile(source + QStringLiteral("A/D/LTPDEF.SYS"), "damaged");

    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    TObjectTypeEntries entries;
    // The list of checked types is split at commas, trimmed and compared without case, and empty
    // parts are ignored: " t3 ,," checks just T3.
    ObjectTypeDefinitions()->BuildObjectTypesTV(source, tree.get(), false, false, QStringLiteral(" t3 ,,"), true,
                                                false, entries);
    ASSERT_EQ(entries.Count(), 3);
    EXPECT_EQ(entries.Entry(0)->SourceDir, source + QStringLiteral("A/B/"));
    EXPECT_EQ(entries.FindEntry(QStringLiteral("t2"))->LTPName, QStringLiteral("Two"));
    EXPECT_TRUE(entries.FindEntry(QStringLiteral("T3"))->Checked);
    EXPECT_FALSE(entries.FindEntry(QStringLiteral("T1"))->Checked);
    EXPECT_EQ(entries.FindEntry(QStringLiteral("T4")), nullptr);

    const TKClass_KolvexTreeNode* root = tree->RootNode();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Text(), MessageText(1982));
    EXPECT_EQ(root->ClassImageIndex(), 170);
    ASSERT_EQ(root->Items()->Count(), 1);
    const TKClass_KolvexTreeNode* a = root->GetFirstChild();
    EXPECT_EQ(a->Text(), QStringLiteral("A"));
    ASSERT_EQ(a->Items()->Count(), 2);
    const TKClass_KolvexTreeNode* b = a->GetFirstChild();
    const TKClass_KolvexTreeNode* c = a->GetLastChild();
    EXPECT_EQ(b->Text(), QStringLiteral("B"));
    EXPECT_EQ(b->ClassImageIndex(), 129);
    EXPECT_EQ(c->Text(), QStringLiteral("C"));
    ASSERT_EQ(b->Items()->Count(), 2);
    EXPECT_EQ(b->GetFirstChild()->Text(), QStringLiteral("One"));
    EXPECT_EQ(b->GetFirstChild()->ClassImageIndex(), 171);
    // The node points at the entry itself, so the tree checks come before entries is filled again
    // further down.
    EXPECT_EQ(b->GetFirstChild()->Data(), entries.FindEntry(QStringLiteral("T1")));
    // State 2 goes with the unchecked T1 and state 1 with the checked T3.
    EXPECT_EQ(b->GetFirstChild()->StateIndex, 2);
    EXPECT_EQ(c->GetFirstChild()->StateIndex, 1);

    // Only the checked ones; the system library's own definitions only on request.
    ObjectTypeDefinitions()->BuildObjectTypesTV(source, nullptr, true, false, QStringLiteral("T3"), true, false,
                                                entries);
    // The list is filled anew and not extended: it held three entries before and has one now.
    ASSERT_EQ(entries.Count(), 1);
    EXPECT_EQ(entries.Entry(0)->LTPDesc, QStringLiteral("T3"));
    // SYSLIB lies below Root, so BOREHOLE is within reach of this scan. The two calls differ in
    // the fourth argument alone, and that decides whether it is listed.
    ObjectTypeDefinitions()->BuildObjectTypesTV(Root, nullptr, false, false, QString(), false, false, entries);
    EXPECT_EQ(entries.FindEntry(QStringLiteral("BOREHOLE")), nullptr);
    ObjectTypeDefinitions()->BuildObjectTypesTV(Root, nullptr, false, true, QString(), false, false, entries);
    EXPECT_NE(entries.FindEntry(QStringLiteral("BOREHOLE")), nullptr);
}

// A known type is answered without asking, whatever its case; for an unknown one the installer
// callback runs once and its refusal becomes the result.
TEST_F(ObjectTypeInstallTest, ObjectTypeNeededAsksOnlyForMissingTypes)
{
    int asked = 0;
    const TKolvexObjectTypeInstaller previous =
        SetKolvexObjectTypeInstaller([&asked](const QString&, const IKolvexObjectTypeDefinitions*) {
            ++asked;
            return false;
        });
    EXPECT_TRUE(ObjectTypeNeeded(QStringLiteral("borehole"), nullptr));
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(ObjectTypeNeeded(QStringLiteral("WELL"), nullptr));
    EXPECT_EQ(asked, 1);
    // The callback refers to the local counter, so it has to be taken out before the test returns.
    SetKolvexObjectTypeInstaller(previous);
}

// An empty base address selects the built-in one. The other addresses are put together from the
// base, a fixed path and the group name.
TEST_F(ObjectTypeInstallTest, ServerAddresses)
{
    SetObjectTypeServerBaseUrl(QString());
    EXPECT_TRUE(ObjectTypeServerBaseUrl().startsWith(QStringLiteral("https://")));
    SetObjectTypeServerBaseUrl(QStringLiteral("http://intranet.example/kolvex"));
    EXPECT_EQ(ObjectTypeCatalogueUrl(), QStringLiteral("http://intranet.example/kolvex/ObjectTypes/8/ObjectTypesAll.zip"));
    // The group name is percent-encoded: blanks become %20 and "#" becomes %23, as a bare "#"
    // would start the fragment and cut the address short.
    EXPECT_EQ(ObjectTypePackageUrl(QStringLiteral("SEP 3 #1")),
              QStringLiteral("http://intranet.example/kolvex/ObjectTypes/8/SEP%203%20%231.zip"));
    // An empty name, a slash, a backslash or two dots in a row raise. The dots count even inside a
    // name, as "x..y" shows.
    for (const char* group : {"a/b", "a\\b", "..", "x..y", ""})
        EXPECT_THROW(ObjectTypePackageUrl(QString::fromLatin1(group)), EKolvexError) << group;
    SetObjectTypeServerBaseUrl(QString());
}

// Adds the server side. The catalogue lists the groups Wells and Soundings, but only Wells has a
// package to download, which gives the tests a group that is known and yet cannot be fetched.
class ObjectTypeWebInstallTest : public ObjectTypeInstallTest {
protected:
    void SetUp() override
    {
        ObjectTypeInstallTest::SetUp();
        // The catalogue: one folder per group with its LTPDEF.SYS; the packages add the
        // registrations.
        const QString catalogue = Root + QStringLiteral("server/catalogue");
        // Used for the catalogue and for the package, so both describe the same types.
        const auto group1 = [](TKClass_ObjectTypeDefinitions& d) {
            AddSimpleType(d, QStringLiteral("WELL"), QStringLiteral("Well"));
            AddSimpleType(d, QStringLiteral("PIEZO"), QStringLiteral("Piezometer"));
        };
        const auto group2 = [](TKClass_ObjectTypeDefinitions& d) {
            AddSimpleType(d, QStringLiteral("CPT"), QStringLiteral("Cone test"));
        };
        WritePackage(catalogue + QStringLiteral("/Wells"), group1);
        WritePackage(catalogue + QStringLiteral("/Soundings"), group2);
        Server.Files.insert("/ObjectTypes/8/ObjectTypesAll.zip", ZipOf(catalogue));
        // The group name appears twice because ZipOf packs the content of the outer folder; the
        // archive then holds a folder Wells, just as the catalogue does.
        WritePackage(Root + QStringLiteral("server/Wells/Wells"), group1);
        // Only the package has this file, so finding it in the library later proves that the type
        // came from the package and not from the catalogue.
        WriteTestFile(Root + QStringLiteral("server/Wells/Wells/WELL.KLS"), "syntax");
        Server.Files.insert("/ObjectTypes/8/Wells.zip", ZipOf(Root + QStringLiteral("server/Wells")));
        SetObjectTypeServerBaseUrl(Server.Base());
    }
    void TearDown() override
    {
        SetObjectTypeServerBaseUrl(QString());
        ObjectTypeInstallTest::TearDown();
    }
    // The temporary folders the install made and left.
    static QStringList WorkingFolders()
    {
        // Looks in the system's temporary folder, not below Root. Other runs may have left folders
        // there, so the test compares the lists before and after instead of expecting none.
        return QDir(QDir::tempPath()).entryList({QStringLiteral("ObjectTypesAll-*")}, QDir::Dirs);
    }

    TFileServer Server;
};

TEST_F(ObjectTypeWebInstallTest, InstallsTheRequestedTypesDownloadingEachGroupOnce)
{
    const QStringList before = WorkingFolders();
    TObjectTypeInstallResult result;
    EXPECT_TRUE(InstallObjectTypesFromWeb({QStringLiteral("WELL"), QStringLiteral("piezo")}, &result));
    EXPECT_EQ(result.Installed, (QStringList{"WELL", "PIEZO"}));
    EXPECT_TRUE(result.Failed.isEmpty());
    // Two types but one package request, since WELL and PIEZO belong to the same group.
    EXPECT_EQ(Server.Asked, (QStringList{"/ObjectTypes/8/ObjectTypesAll.zip", "/ObjectTypes/8/Wells.zip"}));
    EXPECT_TRUE(ObjectTypeDefinitions()->HasObjectType(QStringLiteral("WELL")));
    EXPECT_TRUE(ObjectTypeDefinitions()->HasObjectType(QStringLiteral("PIEZO")));
    EXPECT_TRUE(QFileInfo::exists(Syslib + QStringLiteral("WELL.KLS"))) << "installed from the full package";
    EXPECT_EQ(Installed, 1) << "the installed hook runs once";
    EXPECT_EQ(Interaction.Captions.value(0), MessageText(1994));
    EXPECT_EQ(WorkingFolders(), before) << "the working folder is deleted";
}

// WELL comes first and is installed before NOPE is looked up, so the error does not undo it and
// the hook still runs.
TEST_F(ObjectTypeWebInstallTest, AMissingTypeEndsTheInstallAndKeepsWhatWasInstalled)
{
    try {
        InstallObjectTypesFromWeb({QStringLiteral("WELL"), QStringLiteral("NOPE")});
        FAIL() << "a type missing in the catalogue raises";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.Message(), MessageText(4610).replace(QStringLiteral("%s"), QStringLiteral("NOPE")) + u'\n' +
                                       MessageText(2909));
    }
    EXPECT_TRUE(ObjectTypeDefinitions()->HasObjectType(QStringLiteral("WELL")));
    EXPECT_EQ(Installed, 1) << "command 70 is still posted";
}

TEST_F(ObjectTypeWebInstallTest, AFailingPackageDownloadRaisesAndInstallsNothing)
{
    // The group's package is not on the server.
    EXPECT_THROW(InstallObjectTypesFromWeb({QStringLiteral("CPT")}), EKolvexError);
    EXPECT_FALSE(ObjectTypeDefinitions()->HasObjectType(QStringLiteral("CPT")));
    EXPECT_EQ(Installed, 0);
    // Without the catalogue nothing is installed either.
    Server.Files.remove("/ObjectTypes/8/ObjectTypesAll.zip");
    // The Wells package is still on the server; without the catalogue the install ends before it
    // can be used.
    EXPECT_THROW(InstallObjectTypesFromWeb({QStringLiteral("WELL")}), EKolvexError);
    EXPECT_FALSE(ObjectTypeDefinitions()->HasObjectType(QStringLiteral("WELL")));
}

} // namespace
} // namespace TK_ObjectTypeInstall_test
