/*
 * Checks the layout overview against real files in a temporary directory and real registry
 * sections: layout lists, layout files and settings are written first, then the overview is built
 * from them and questioned. Three stacked fixtures share the work: the base one isolates settings
 * and configuration, the next adds two lists and a folder tree, the last adds a maker of
 * favourites. The overview is a program-wide object that reads its settings while it is built, so
 * a test stores files and registry values before it calls Build. Several tests then change that
 * one object step by step, so the order of statements inside them matters.
 */
#include "graphics/window/TK_QVLayouts.h"

#include "config/ClassIDRegistry.h"
#include "config/TK_FavouredLayout.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/TK_KQResult.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/KolvexGraphicDataNode.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicExtConfig.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_LinkMap.h"
#include "graphics/document/TK_MObjectFrame.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/window/TK_QVLayoutWork.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace TK_QVLayouts_test {
namespace {

// The registry accesses of these tests go through this key, so the values they write lie where the
// overview's configuration reads them.
const QString kKey = QString::fromLatin1(kQVLayoutsRegistryKey);
// These sections are erased before and after a test. A test that stores into a further section
// must add it here, or its values stay behind for the next one.
const QStringList kSections = {QStringLiteral("QVLayoutLists"), QStringLiteral("QVLayoutFolders"),
                               QStringLiteral("QVLayoutOptions"), QStringLiteral("LayoutList")};

// A node of the object manager as the overview sees it: it records what it is asked to add.
class FakeNode : public IKolvexGraphicDataNode {
public:
    TKGraphicDataNodeKind GraphicDataNodeKind() const override { return kgdnk_Object; }
    // The null and empty answers are enough because the test that uses this node looks at the
    // single query and the request to add objects.
    TPJO_Database* GraphicDataNodeDatabase() const override { return nullptr; }
    TKClass_ProjectParams* GraphicDataNodeProjectParams() const override { return nullptr; }
    TKClass_DatabaseProject* GraphicDataNodeProject() const override { return nullptr; }
    qint32 GraphicDataNodeLocationID() const override { return 0; }
    QString GraphicDataNodeINVID() const override { return {}; }
    TK_Kolvex* GraphicDataNodeParentSingleQuery() const override { return Query; }
    // Keeps the pointer and the flag but puts nothing into Result, so a test can check which
    // collection was handed over and with which append flag.
    bool GraphicDataNodeAddObjectsToQueryResult(TKClass_KQResult* Result, bool Append) override
    {
        Results.append(Result);
        Appends.append(Append);
        return true;
    }
    // Borrowed from the test, which keeps ownership. Comparing this pointer with the overview's
    // query shows whether the overview made its own copy.
    TK_Kolvex* Query = nullptr;
    // Not owned; the pointers serve for comparison while the overview that passed them exists.
    // Results and Appends grow together, so equal indexes belong to the same call.
    QList<TKClass_KQResult*> Results;
    QList<bool> Appends;
};

class QVLayoutsTest : public MessagesFixture {
protected:
    // Settings are erased here too, because a run that was broken off may have left values.
    // Background loading is switched off so that file layouts are loaded by the time Build
    // returns. The configuration is left to the tests, since the contents of the ini file differ
    // between them and it has to be written first.
    void SetUp() override
    {
        MessagesFixture::SetUp();
        ASSERT_TRUE(Temp.isValid());
        EraseSettings();
        InstallKolvexInteraction(&Interaction);
        SetQVBackgroundLoading(false);
        ASSERT_TRUE(QDir(Temp.path()).mkpath(QStringLiteral("LAYOUTS")));
    }
    // The overview is freed while the configuration and the interaction are still in place. The
    // settings are erased after that, so whatever was written up to then goes as well. Some tests
    // create neither overview nor configuration, so both free calls must accept that there is
    // nothing to free.
    void TearDown() override
    {
        FreeQVLayouts();
        FreeProgramConfig();
        InstallKolvexInteraction(nullptr);
        EraseSettings();
        MessagesFixture::TearDown();
    }
    void RegisterClasses() override
    {
        RegisterStreamClasses();
        RegisterGraphicsPrimitivesClasses();
        RegisterGraphicsDocumentClasses();
        RegisterKQResultClasses();
        RegisterQVLayoutsClasses();
    }
    static void EraseSettings()
    {
        for (const QString& section : kSections)
            EraseSystemRegistrySection(kKey, section);
    }

    // The path need not exist; tests also use this to name files that must be missing.
    QString Path(const QString& relative) const { return QDir(Temp.path()).filePath(relative); }
    QString LayoutsFolder() const { return ProgramConfig()->GetConfigSystem()->LayoutFolder(); }

    // The configuration with a main ini file holding the given lists and folders.
    void Configure(const QStringList& iniLists = {}, const QStringList& iniFolders = {})
    {
        // Entries are numbered from 0 in each section, so one list gives L0=path below
        // [LayoutLists] and two folders give F0 and F1 below [LayoutFolders]. Both headings are
        // written even without entries, which makes a call without arguments a valid configuration
        // that adds nothing of its own.
        QString text;
        text += QStringLiteral("[LayoutLists]\r\n");
        for (qsizetype i = 0; i < iniLists.size(); ++i)
            text += QStringLiteral("L%1=%2\r\n").arg(i).arg(iniLists[i]);
        text += QStringLiteral("[LayoutFolders]\r\n");
        for (qsizetype i = 0; i < iniFolders.size(); ++i)
            text += QStringLiteral("F%1=%2\r\n").arg(i).arg(iniFolders[i]);
        QFile ini(Path(QStringLiteral("KOLVEX.INI")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(text.toUtf8());
        // Closing flushes the text to disk; the configuration created next is given the directory
        // and must find the finished file there.
        ini.close();
        CreateProgramConfig(Temp.path());
        // A failing ASSERT inside a helper leaves the helper but not the test that called it, so
        // the test runs on with the failure recorded.
        ASSERT_NE(ProgramConfig(), nullptr);
    }

    static TKOwned<TKClass_Graphic> NewLayout(const QString& title)
    {
        TKOwned<TKClass_Graphic> layout = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        layout->SetDescription(title);
        return layout;
    }
    // A layout file with the title.
    void WriteLayoutFile(const QString& path, const QString& title)
    {
        // Missing parent directories are made first, so callers can name nested files such as
        // tree/a/deep/y.Klo directly. The title may be empty; that is how a layout that has to be
        // shown by its file name is produced.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        TKOwned<TKClass_Graphic> layout = NewLayout(title);
        layout->SetIsLayout(true);
        layout->SaveToFile(path);
    }
    // Layouts Log (1), Well (2), Log (3); report "Logs" with ids 1 and 99 (no layout), group
    // "Field" with id 2, and an empty report "Empty".
    void WriteAlphaList(const QString& path)
    {
        // Reports and groups refer to layouts by id, and the ids follow the order of adding,
        // starting at 1. Another layout put in front would shift them, and id 1 in "Logs" and id 2
        // in "Field" would mean other layouts. The title "Log" occurs twice, so these two can be
        // told apart by id but not by name.
        TKOwned<TKClass_LayoutList> list = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
        list->AddLayout(NewLayout(QStringLiteral("Log")));
        list->AddLayout(NewLayout(QStringLiteral("Well")));
        list->AddLayout(NewLayout(QStringLiteral("Log")));
        TKClass_LayoutReport* report = list->Reports()->AddReport(QStringLiteral("Logs"));
        report->LayoutIDs()->AddID(1);
        report->LayoutIDs()->AddID(99);
        list->Reports()->AddReport(QStringLiteral("Empty"));
        list->LayoutGroups()->AddGroup(QStringLiteral("Field"))->LayoutIDs()->AddID(2);
        list->SaveToFileExt(path);
    }
    void WriteSingleList(const QString& path, const QString& title)
    {
        // This helper makes no parent directory itself, so callers create it first. The layout it
        // adds gets id 1 in a list of its own.
        TKOwned<TKClass_LayoutList> list = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
        list->AddLayout(NewLayout(title));
        list->SaveToFileExt(path);
    }
    static void WriteBytes(const QString& path, const QByteArray& bytes)
    {
        // The destructor of the QFile closes it, so the bytes are on disk when the helper returns.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    void SetUserLists(const QStringList& lists, const QStringList& folders)
    {
        // Stores the lists and folders as a user's earlier session would have left them, with the
        // prefix E and a running number: the first list becomes the value E0. A later call
        // replaces what an earlier one stored, which tests use to change the fixture's choice
        // before Build.
        TStringList lines(lists);
        WriteSystemRegistryList(kKey, QStringLiteral("QVLayoutLists"), QStringLiteral("E"), lines);
        TStringList folderLines(folders);
        WriteSystemRegistryList(kKey, QStringLiteral("QVLayoutFolders"), QStringLiteral("E"), folderLines);
        // An empty list is cleared, not erased. A cleared section restores as "the user has none",
        // whereas an erased one counts as a first start and brings the defaults back.
        if (lists.isEmpty())
            ClearSystemRegistrySection(kKey, QStringLiteral("QVLayoutLists"));
        if (folders.isEmpty())
            ClearSystemRegistrySection(kKey, QStringLiteral("QVLayoutFolders"));
    }

    TKClass_QVLayouts* Build()
    {
        // Builds the program-wide overview from the registry and files as they are now, and
        // replaces Errors with the lines of this run. The returned pointer is borrowed: it ends
        // with FreeQVLayouts, or when QVLayoutListStored frees the overview. Tests that build
        // again get rid of the former overview first.
        TStringList errors;
        CreateQVLayouts(errors);
        Errors = errors.ToQStringList();
        return QVLayouts();
    }

    static QStringList Names(const TK_Kolvex* collection)
    {
        // Names come in the order of the collection, so comparing the result with a list checks
        // sorting and contents together. Items that are not a TK_Kolvex are left out.
        QStringList names;
        for (TK_Object* item : *collection)
            if (const auto* object = ObjectAs<TK_Kolvex>(item))
                names.append(object->UserClassName());
        return names;
    }
    static TKClass_QVLayoutFolder* SubFolder(const TKClass_QVLayoutFolder* folder, const QString& name)
    {
        // Looks at direct children and compares names with regard to case. A layout with the same
        // name is passed over, because the cast to the folder type gives null for it.
        for (TK_Object* item : *folder->FolderObjects())
            if (auto* sub = ObjectAs<TKClass_QVLayoutFolder>(item); sub && sub->UserClassName() == name)
                return sub;
        return nullptr;
    }
    static QStringList Section(const QString& section)
    {
        // Lines come back as name=value, such as "E0=" followed by the path, so the numbering is
        // checked along with the value.
        TStringList lines;
        ReadSystemRegistrySection(kKey, section, lines);
        return lines.ToQStringList();
    }

    // Removed with its contents when the fixture object is destroyed, which is after TearDown has
    // freed the overview that refers to these files.
    QTemporaryDir Temp;
    // Installed by address, so it has to outlive its use; TearDown takes it out again before this
    // member is destroyed.
    TKRecordingInteraction Interaction;
    QStringList Errors;
};

// ---- Settings ----

TEST_F(QVLayoutsTest, FirstStartHoldsTheDefaultListAndTheProgramLayoutFolder)
{
    Configure();
    const QString list = Path(QStringLiteral("LAYOUTS/Standard.KLL"));
    WriteSingleList(list, QStringLiteral("Log"));
    WriteLayoutFile(Path(QStringLiteral("LAYOUTS/Plan.KLO")), QStringLiteral("Plan"));
    // Neither a list nor a folder section is stored, which is the state of a first start. The
    // default list is taken from this value, and the folder comes from the configuration.
    WriteSystemRegistryString(kKey, QStringLiteral("LayoutList"), QStringLiteral("Default"), list);

    TKClass_QVLayouts* overview = Build();
    ASSERT_NE(overview, nullptr);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    // Text ends each line with a carriage return and line feed, the last one too, so a single
    // entry reads as the path followed by that pair.
    EXPECT_EQ(overview->Config()->LayoutLists()->Text(), list + QStringLiteral("\r\n"));
    EXPECT_EQ(overview->Config()->LayoutFolders()->Text(), LayoutsFolder() + QStringLiteral("\r\n"));
    ASSERT_EQ(overview->LayoutFolders()->Count(), 2);
    // Lists come before disk folders among the roots. A list is named after its file without the
    // extension, Standard.KLL giving "Standard", and a folder after the last part of its path.
    EXPECT_EQ(overview->LayoutFolders()->Folder(0)->LayoutFolderType, qvlft_layoutlist);
    EXPECT_EQ(overview->LayoutFolders()->Folder(0)->UserClassName(), QStringLiteral("Standard"));
    EXPECT_EQ(overview->LayoutFolders()->Folder(1)->LayoutFolderType, qvlft_folder);
    EXPECT_EQ(overview->LayoutFolders()->Folder(1)->UserClassName(), QStringLiteral("LAYOUTS"));
    EXPECT_EQ(Interaction.UsageCnt, 0) << "every progress level stopped";
}

TEST_F(QVLayoutsTest, SavedEmptyListsRestoreEmptyNotTheDefaults)
{
    Configure();
    WriteSystemRegistryString(kKey, QStringLiteral("LayoutList"), QStringLiteral("Default"), Path("x.KLL"));
    TKOwned<TKClass_QVLayoutsConfig> config = TK_Kolvex::CreateRoot<TKClass_QVLayoutsConfig>();
    // A new configuration object holds the defaults before anything is restored. The file x.KLL is
    // not written, yet it counts as an entry, so existence is not tested at this point.
    ASSERT_EQ(config->LayoutLists()->Count(), 1);
    ASSERT_EQ(config->LayoutFolders()->Count(), 1);
    config->LayoutLists()->Clear();
    config->LayoutFolders()->Clear();
    config->REGSave(CRG_FullSave);
    // An empty collection is stored as the single line "Empty=". The section therefore exists, and
    // the restore below gives no entry where a first start would give one default of each kind.
    EXPECT_EQ(Section(QStringLiteral("QVLayoutLists")), QStringList({QStringLiteral("Empty=")}));
    EXPECT_EQ(Section(QStringLiteral("QVLayoutFolders")), QStringList({QStringLiteral("Empty=")}));

    TKOwned<TKClass_QVLayoutsConfig> restored = TK_Kolvex::CreateRoot<TKClass_QVLayoutsConfig>();
    restored->REGRestore(CRG_FullSave);
    EXPECT_EQ(restored->LayoutLists()->Count(), 0);
    EXPECT_EQ(restored->LayoutFolders()->Count(), 0);
}

TEST_F(QVLayoutsTest, AtMostOneHundredEntriesAreRead)
{
    Configure();
    struct Row {
        qsizetype Stored;
        qsizetype Read;
    };
    // The rows lie below, on and just above the limit. With 101 stored entries, list0 to list99
    // are read and list100 is dropped, so the last check compares index 99 on both sides.
    for (const Row& row : {Row{3, 3}, Row{100, 100}, Row{101, 100}}) {
        SCOPED_TRACE(row.Stored);
        QStringList entries;
        for (qsizetype i = 0; i < row.Stored; ++i)
            entries.append(Path(QStringLiteral("list%1.KLL").arg(i)));
        // None of these files exists. Entries stored by the user are kept all the same, unlike
        // entries of the ini file, which are dropped when their target is missing.
        SetUserLists(entries, entries);
        TKOwned<TKClass_QVLayoutsConfig> config = TK_Kolvex::CreateRoot<TKClass_QVLayoutsConfig>();
        config->REGRestore(CRG_FullSave);
        ASSERT_EQ(config->LayoutLists()->Count(), row.Read);
        EXPECT_EQ(config->LayoutFolders()->Count(), row.Read);
        EXPECT_EQ(config->LayoutLists()->GetString(row.Read - 1), entries[row.Read - 1]);
    }
}

TEST_F(QVLayoutsTest, FullScreenModeReadsItsFourValuesAndKeepsTheSettingOtherwise)
{
    Configure();
    struct Row {
        qint32 Stored;   // -1: missing
        QVLConfigAutoFullScreenType Expected;
    };
    // The values 0 to 3 stand for the four modes. A missing value gives the mode of value 3, which
    // is not the mode a new configuration starts with. Values outside the range, here 7 and -5,
    // leave the configuration as it was before the restore.
    const Row rows[] = {
        {-1, qvft_startportallayout}, {0, qvft_never}, {1, qvft_ever},
        {2, qvft_startlayout},        {3, qvft_startportallayout}, {7, qvft_never},
        {-5, qvft_never},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Stored);
        // Without this the value of the previous row would still be stored, and the row for a
        // missing value could not be tested after another one.
        EraseSystemRegistrySection(kKey, QStringLiteral("QVLayoutOptions"));
        if (row.Stored != -1)
            WriteSystemRegistryInteger(kKey, QStringLiteral("QVLayoutOptions"), QStringLiteral("QVFullScreenMode"),
                                       row.Stored);
        TKOwned<TKClass_QVLayoutsConfig> config = TK_Kolvex::CreateRoot<TKClass_QVLayoutsConfig>();
        // The rows for 7 and -5 expect the mode to stay unchanged, so their expected result rests
        // on this starting value.
        ASSERT_EQ(config->AutoFullScreenType, qvft_never);
        config->REGRestore(CRG_FullSave);
        EXPECT_EQ(config->AutoFullScreenType, row.Expected);
    }
}

TEST_F(QVLayoutsTest, IniEntriesFollowTheUsersWhenTheyExistAndAreNeverStored)
{
    const QString iniList = Path(QStringLiteral("ini/Shared.KLL"));
    const QString iniFolder = Path(QStringLiteral("ini/folder"));
    const QString missingList = Path(QStringLiteral("ini/Missing.KLL"));
    const QString missingFolder = Path(QStringLiteral("ini/nofolder"));
    ASSERT_TRUE(QDir().mkpath(iniFolder));
    Configure({iniList, missingList}, {iniFolder, missingFolder});
    // The list is written after the configuration has been created from the ini file. It still has
    // to be accepted, so its existence is judged later than the reading of the ini file, at the
    // restore below.
    WriteSingleList(iniList, QStringLiteral("Shared"));
    WriteLayoutFile(iniFolder + QStringLiteral("/A.KLO"), QStringLiteral("A"));
    const QString userList = Path(QStringLiteral("User.KLL"));
    WriteSingleList(userList, QStringLiteral("Mine"));
    SetUserLists({userList}, {});

    TKOwned<TKClass_QVLayoutsConfig> config = TK_Kolvex::CreateRoot<TKClass_QVLayoutsConfig>();
    config->REGRestore(CRG_FullSave);
    // The user's own entry comes first and the one of the ini file after it. The missing list and
    // the missing folder are left out without an error. The user has no folders, so the folder of
    // the ini file stands alone and the program's default folder does not come back.
    EXPECT_EQ(config->LayoutLists()->Text(), userList + QStringLiteral("\r\n") + iniList + QStringLiteral("\r\n"));
    EXPECT_EQ(config->LayoutFolders()->Text(), iniFolder + QStringLiteral("\r\n"));
    EXPECT_TRUE(TKClass_QVLayoutsConfig::IsListFromIniFile(iniList));
    // The entry in the ini file has no trailing slash; the comparison must treat both spellings as
    // the same folder.
    EXPECT_TRUE(TKClass_QVLayoutsConfig::IsFolderFromIniFile(iniFolder + u'/'));
    EXPECT_FALSE(TKClass_QVLayoutsConfig::IsListFromIniFile(userList));

    // Restoring twice does not repeat them; saving never writes them.
    config->REGRestore(CRG_FullSave);
    EXPECT_EQ(config->LayoutLists()->Count(), 2);
    config->REGSave(CRG_FullSave);
    // Both collections still hold their ini entries while they are saved. What is written is the
    // one user list as E0, and for the folders the marker for "none", because nothing there
    // belongs to the user.
    EXPECT_EQ(Section(QStringLiteral("QVLayoutLists")), QStringList({QStringLiteral("E0=") + userList}));
    EXPECT_EQ(Section(QStringLiteral("QVLayoutFolders")), QStringList({QStringLiteral("Empty=")}));

    // Another user's first start sees them as well.
    EraseSettings();
    TKClass_QVLayouts* overview = Build();
    QStringList roots = Names(overview->LayoutFolders());
    EXPECT_TRUE(roots.contains(QStringLiteral("Shared"))) << roots.join(u',').toStdString();
    EXPECT_TRUE(roots.contains(QStringLiteral("folder"))) << roots.join(u',').toStdString();
}

TEST_F(QVLayoutsTest, SingleListOptionsShareTheSectionWithTheLayoutListValues)
{
    Configure();
    const QString section = QStringLiteral("LayoutList");
    // These three values share the section with the options saved below but are not the overview's
    // own. A save that cleared the section first would lose them, and the checks after REGSave
    // look for exactly that.
    WriteSystemRegistryString(kKey, section, QStringLiteral("Default"), QStringLiteral("D.KLL"));
    WriteSystemRegistryInteger(kKey, section, QStringLiteral("Index"), 4);
    WriteSystemRegistryString(kKey, section, QStringLiteral("Report"), QStringLiteral("R"));
    SetUserLists({Path(QStringLiteral("kept.KLL"))}, {});

    TKOwned<TKClass_QVLayoutsConfig> config = TK_Kolvex::CreateRoot<TKClass_QVLayoutsConfig>();
    config->LastLayoutList = QStringLiteral("D.KLL");
    config->LastLayoutParent = QStringLiteral("REPORT:R");
    config->LastLayout = QStringLiteral("Log");
    config->AutoFullScreenType = qvft_startlayout;
    // In this mode the last selection and the full-screen mode go into the LayoutList section. The
    // list and folder sections stay as they were, and the options section is not even created.
    config->REGSave(CRG_SingleLL);
    EXPECT_EQ(ReadSystemRegistryString(kKey, section, QStringLiteral("Default"), QString()), QStringLiteral("D.KLL"));
    EXPECT_EQ(ReadSystemRegistryInteger(kKey, section, QStringLiteral("Index"), 0), 4);
    EXPECT_EQ(ReadSystemRegistryString(kKey, section, QStringLiteral("Report"), QString()), QStringLiteral("R"));
    EXPECT_EQ(Section(QStringLiteral("QVLayoutLists")), QStringList({QStringLiteral("E0=") + Path("kept.KLL")}))
        << "the lists are not written";
    EXPECT_FALSE(SystemRegistrySectionExists(kKey, QStringLiteral("QVLayoutOptions")));

    TKOwned<TKClass_QVLayoutsConfig> restored = TK_Kolvex::CreateRoot<TKClass_QVLayoutsConfig>();
    restored->REGRestore(CRG_SingleLL);
    EXPECT_EQ(restored->LastLayoutParent, QStringLiteral("REPORT:R"));
    EXPECT_EQ(restored->LastLayout, QStringLiteral("Log"));
    EXPECT_EQ(restored->AutoFullScreenType, qvft_startlayout);
    // The entry comes from the value "Default" in the shared section, while the stored user list
    // kept.KLL is passed over in this mode.
    EXPECT_EQ(restored->LayoutLists()->Text(), QStringLiteral("D.KLL\r\n")) << "the default list, not the stored lists";
}

// ---- Building ----

class QVLayoutsTreeTest : public QVLayoutsTest {
protected:
    void SetUp() override
    {
        // The base fixture has to run first: it erases the settings and installs the interaction.
        // Configure follows because a test of this fixture expects the configuration to exist when
        // it calls Build.
        QVLayoutsTest::SetUp();
        Configure();
        Alpha = Path(QStringLiteral("lists/Alpha.KLL"));
        Beta = Path(QStringLiteral("lists/beta.KLL"));
        ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("lists"))));
        WriteAlphaList(Alpha);
        WriteSingleList(Beta, QStringLiteral("Chart"));
        // The tree holds one case per rule: a file at the top, files one and two levels down with
        // different spellings of the extension, a chain of folders without a layout, a folder with
        // a foreign file, and a link back to the root.
        Tree = Path(QStringLiteral("tree"));
        WriteLayoutFile(Tree + QStringLiteral("/Top.KLO"), QStringLiteral("Top"));
        WriteLayoutFile(Tree + QStringLiteral("/a/x.klo"), QStringLiteral("Ex"));
        // An empty title, so the display name has to come from the file name, which gives "y".
        WriteLayoutFile(Tree + QStringLiteral("/a/deep/y.Klo"), QString());
        ASSERT_TRUE(QDir().mkpath(Tree + QStringLiteral("/a/empty/inner")));
        ASSERT_TRUE(QDir().mkpath(Tree + QStringLiteral("/b")));
        WriteBytes(Tree + QStringLiteral("/b/notes.txt"), "text");
        // The link closes a circle: tree/a/loop leads to tree, which contains a/loop again. A scan
        // that entered links would find the same folders over and over without reaching an end.
        ASSERT_TRUE(QFile::link(Tree, Tree + QStringLiteral("/a/loop")));
        Empty = Path(QStringLiteral("emptyroot"));
        ASSERT_TRUE(QDir().mkpath(Empty + QStringLiteral("/sub")));
        // Both pairs are stored against their order by name, beta before Alpha and tree before
        // emptyroot, so the right order in the overview shows that it sorts. Tests that need other
        // roots store new ones before they call Build.
        SetUserLists({Beta, Alpha}, {Tree, Empty});
    }

    QString Alpha;
    QString Beta;
    QString Tree;
    QString Empty;
};

TEST_F(QVLayoutsTreeTest, ListsFirstThenFoldersEachByName)
{
    TKClass_QVLayouts* overview = Build();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    overview->ResortRootFolders();
    // The kind is compared before the name: emptyroot follows beta because it is a folder, not
    // because of its first letter.
    EXPECT_EQ(Names(overview->LayoutFolders()),
              QStringList({QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("emptyroot"),
                           QStringLiteral("tree")}));
    // SortID repeats the position counted from 1, so the four roots carry 1 to 4.
    for (qsizetype i = 0; i < overview->LayoutFolders()->Count(); ++i)
        EXPECT_EQ(overview->LayoutFolders()->Folder(i)->SortID, i + 1);
    EXPECT_EQ(overview->LayoutLists()->Count(), 2);
}

TEST_F(QVLayoutsTreeTest, ListFoldersShowReportsGroupsAndAllLayouts)
{
    TKClass_QVLayouts* overview = Build();
    TKClass_QVLayoutFolder* alpha = overview->FindARootFolder(qvlft_layoutlist, Alpha);
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->ClassImageIndex(), 144);
    // Reports keep the order of the list file, which puts "Logs" before "Empty", and the groups
    // follow them. The folder with the whole list comes last, its name taken from the message
    // texts. The empty report stays as a folder although it has no layouts.
    EXPECT_EQ(Names(alpha->FolderObjects()),
              QStringList({QStringLiteral("Logs"), QStringLiteral("Empty"), QStringLiteral("Field"),
                           MessageText(3514)}));
    TKClass_QVLayoutFolder* logs = SubFolder(alpha, QStringLiteral("Logs"));
    ASSERT_NE(logs, nullptr);
    EXPECT_EQ(logs->LayoutFolderType, qvlft_report);
    EXPECT_EQ(logs->ClassImageIndex(), 266);
    EXPECT_EQ(Names(logs->FolderObjects()), QStringList({QStringLiteral("Log")})) << "id 99 has no item";
    EXPECT_EQ(SubFolder(alpha, QStringLiteral("Field"))->LayoutFolderType, qvlft_group);
    TKClass_QVLayoutFolder* all = SubFolder(alpha, MessageText(3514));
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->LayoutFolderType, qvlft_allLayouts);
    // This folder is sorted by title, unlike the list itself: the order Log, Well, Log with ids 1,
    // 2, 3 becomes Log, Log, Well with ids 1, 3, 2.
    EXPECT_EQ(Names(all->FolderObjects()),
              QStringList({QStringLiteral("Log"), QStringLiteral("Log"), QStringLiteral("Well")}));
    auto* first = ObjectAs<TKClass_QVLayout>(all->FolderObjects()->At(0));
    auto* second = ObjectAs<TKClass_QVLayout>(all->FolderObjects()->At(1));
    EXPECT_EQ(first->LayoutListID, 1u);
    EXPECT_EQ(second->LayoutListID, 3u) << "equal titles keep their list order";
    // The list keeps a pointer to this folder, so code that starts from the list reaches the
    // layouts without searching the tree.
    EXPECT_EQ(alpha->PLayoutList->PAllQVLayoutsFolder, all);
    ASSERT_NE(first->GGraphic, nullptr);
    EXPECT_TRUE(first->GGraphicCalculated);
    EXPECT_TRUE(first->GGraphic->IsQuickLayout());
    EXPECT_EQ(all->GetThumbPreviewText(), QStringLiteral(" - Log\r\n - Log\r\n - Well\r\n"));
    // Five items of Alpha (report, group and three in "All layouts"), one of Beta, three files.
    EXPECT_EQ(overview->LayoutCount, 9);
}

TEST_F(QVLayoutsTreeTest, DiskFoldersKeepLayoutsAtAnyDepthAndDoNotFollowLinks)
{
    TKClass_QVLayouts* overview = Build();
    TKClass_QVLayoutFolder* tree = overview->FindARootFolder(qvlft_folder, Tree);
    ASSERT_NE(tree, nullptr);
    // Subfolders come before the layouts of a folder, so "a" is at index 0 and "Top" at index 1;
    // the cast further down relies on that. The same order puts "deep" before "Ex" one level
    // lower.
    EXPECT_EQ(Names(tree->FolderObjects()), QStringList({QStringLiteral("a"), QStringLiteral("Top")}))
        << "b holds no layout";
    TKClass_QVLayoutFolder* a = SubFolder(tree, QStringLiteral("a"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Names(a->FolderObjects()), QStringList({QStringLiteral("deep"), QStringLiteral("Ex")}))
        << "the empty folder is removed and the link to the parent is not entered";
    TKClass_QVLayoutFolder* deep = SubFolder(a, QStringLiteral("deep"));
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(Names(deep->FolderObjects()), QStringList({QStringLiteral("y")})) << "no title: the file name";
    // The rule that removes empty folders applies below the roots. This one stays, and its
    // subfolder "sub", which has no layout either, is gone.
    TKClass_QVLayoutFolder* empty = overview->FindARootFolder(qvlft_folder, Empty);
    ASSERT_NE(empty, nullptr) << "a root folder stays when empty";
    EXPECT_EQ(empty->FolderObjects()->Count(), 0);

    auto* top = ObjectAs<TKClass_QVLayout>(tree->FolderObjects()->At(1));
    ASSERT_NE(top, nullptr);
    ASSERT_NE(top->GGraphic, nullptr) << top->LoadException.toStdString();
    EXPECT_TRUE(top->GGraphicCalculated) << "loaded at once while background loading is off";
    EXPECT_TRUE(top->GGraphic->IsQuickLayout());
}

TEST_F(QVLayoutsTreeTest, BackgroundLoadingLeavesFileLayoutsEmpty)
{
    SetQVBackgroundLoading(true);
    TKClass_QVLayouts* overview = Build();
    // The switch is global, so it is reset before the first check that could end the test early
    // and leave it on for the following tests.
    SetQVBackgroundLoading(false);
    TKClass_QVLayout* top = overview->FindLayoutFile(Tree + QStringLiteral("/Top.KLO"));
    ASSERT_NE(top, nullptr);
    // The item already has a working copy, but an empty one: GGraphicCalculated tells that the
    // file is still to be read, so a non-null GGraphic does not by itself mean a loaded layout.
    ASSERT_NE(top->GGraphic, nullptr);
    EXPECT_FALSE(top->GGraphicCalculated);
    EXPECT_EQ(top->GGraphic->GetGraphicObjects()->Count(), 0);
}

TEST_F(QVLayoutsTreeTest, CancelDuringTheScanKeepsWhatWasFound)
{
    // Without lists the cancel falls into the scan of the folders, which is the step this test is
    // about.
    SetUserLists({}, {Tree, Empty});
    // The step is counted from what the interaction has recorded so far, so the cancel hits the
    // first step of Build whatever went before.
    Interaction.CancelAtStep = Interaction.Steps + 1;
    TKClass_QVLayouts* overview = Build();
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(Interaction.UsageCnt, 0);
    TKClass_QVLayoutFolder* tree = overview->FindARootFolder(qvlft_folder, Tree);
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->HasLayouts()) << "the layout found before the cancel stays";
    // The scan goes into the subfolder "a" before it takes the files of the root. The layout found
    // before the cancel therefore lies below "a", and Top.KLO has not been reached.
    EXPECT_EQ(overview->FindLayoutFile(Tree + QStringLiteral("/Top.KLO")), nullptr) << "the scan stopped";
}

TEST_F(QVLayoutsTreeTest, ABrokenListAddsItsLinesAndBuildingGoesOn)
{
    const QString broken = Path(QStringLiteral("lists/Broken.KLL"));
    WriteBytes(broken, "not a layout list");
    // The unreadable list stands first, so Alpha and the folder appear only if building goes on
    // after the error. The third entry does the same for a file that does not exist.
    SetUserLists({broken, Alpha, Path(QStringLiteral("lists/Missing.KLL"))}, {Tree});
    TKClass_QVLayouts* overview = Build();
    EXPECT_FALSE(Errors.isEmpty());
    EXPECT_NE(overview->FindARootFolder(qvlft_layoutlist, Alpha), nullptr);
    EXPECT_EQ(overview->FindARootFolder(qvlft_layoutlist, broken), nullptr);
    EXPECT_NE(overview->FindARootFolder(qvlft_folder, Tree), nullptr);
    // A list that could not be read leaves neither a root folder nor an entry among the loaded
    // lists; of the three, Alpha remains.
    EXPECT_EQ(overview->LayoutLists()->Count(), 1);
}

// ---- Look-ups and the last selection ----

TEST_F(QVLayoutsTreeTest, LookUpsCompareCanonicalPaths)
{
    TKClass_QVLayouts* overview = Build();
    struct Row {
        const char* Name;
        QString Path;
        bool Found;
    };
    // A trailing slash and a detour such as a/../a are resolved before comparing, but the case of
    // letters counts. The last row exists on disk and is still not found, because the search
    // covers the tree of the overview and empty folders were taken out of it.
    const Row folders[] = {
        {"plain", Tree + QStringLiteral("/a"), true},
        {"trailing delimiter", Tree + QStringLiteral("/a/"), true},
        {"dotted", Tree + QStringLiteral("/a/../a"), true},
        {"other case", Tree + QStringLiteral("/A"), false},
        {"removed empty", Tree + QStringLiteral("/a/empty"), false},
    };
    for (const Row& row : folders) {
        SCOPED_TRACE(row.Name);
        TKClass_QVLayoutFolder* found = overview->FindFolder(row.Path);
        EXPECT_EQ(found != nullptr, row.Found);
    }
    // The path through the link resolves to tree/Top.KLO, which the overview holds under its
    // direct path, so it is found although the scan did not enter the link.
    const Row files[] = {
        {"file", Tree + QStringLiteral("/a/x.klo"), true},
        {"through a link", Tree + QStringLiteral("/a/loop/Top.KLO"), true},
        {"other case", Tree + QStringLiteral("/a/X.klo"), false},
    };
    for (const Row& row : files) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(overview->FindLayoutFile(row.Path) != nullptr, row.Found);
    }
    EXPECT_NE(overview->FindARootFolder(qvlft_layoutlist, Path(QStringLiteral("lists/../lists/Alpha.KLL"))), nullptr);
    EXPECT_EQ(overview->FindARootFolder(qvlft_folder, Alpha), nullptr) << "the kind counts";
}

TEST_F(QVLayoutsTreeTest, TheRememberedLayoutIsFoundWhenTheOverviewIsBuiltAgain)
{
    struct Row {
        const char* Name;
        std::function<TKClass_QVLayout*(TKClass_QVLayouts*)> Pick;
        QString Parent;
    };
    // Layouts are described by a function and not by a pointer, because the first overview is
    // freed and the same layout must be picked again from the second one. A layout from the folder
    // with the whole list has no parent entry, just like a file layout; what separates them is the
    // remembered list file.
    const Row rows[] = {
        {"file layout", [this](TKClass_QVLayouts* o) { return o->FindLayoutFile(Tree + QStringLiteral("/a/x.klo")); },
         QString()},
        {"report layout",
         [this](TKClass_QVLayouts* o) {
             return ObjectAs<TKClass_QVLayout>(
                 SubFolder(o->FindARootFolder(qvlft_layoutlist, Alpha), QStringLiteral("Logs"))->FolderObjects()->At(0));
         },
         QStringLiteral("REPORT:Logs")},
        {"group layout",
         [this](TKClass_QVLayouts* o) {
             return ObjectAs<TKClass_QVLayout>(SubFolder(o->FindARootFolder(qvlft_layoutlist, Alpha), QStringLiteral("Field"))
                                                   ->FolderObjects()
                                                   ->At(0));
         },
         QStringLiteral("GROUP:Field")},
        {"all layouts",
         [this](TKClass_QVLayouts* o) {
             return ObjectAs<TKClass_QVLayout>(SubFolder(o->FindARootFolder(qvlft_layoutlist, Alpha), MessageText(3514))
                                                   ->FolderObjects()
                                                   ->At(2));
         },
         QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        TKClass_QVLayouts* overview = Build();
        TKClass_QVLayout* layout = row.Pick(overview);
        ASSERT_NE(layout, nullptr);
        overview->Config()->MerkeLastLayout(layout);
        EXPECT_EQ(overview->Config()->LastLayoutObject, layout);
        EXPECT_EQ(overview->Config()->LastLayoutParent, row.Parent);
        EXPECT_EQ(overview->Config()->LastLayoutList, layout->IsListLayout() ? Alpha : QString());
        // A layout from a list is remembered by its title, a file layout by its path. With the
        // list file and the REPORT: or GROUP: entry this is enough to find it again after a
        // restart.
        const QString name = layout->IsListLayout() ? layout->UserClassName() : layout->FileName;
        EXPECT_EQ(overview->Config()->LastLayout, name);
        // The settings must be saved while the overview still exists; the second Build then has
        // nothing but the registry to find the layout by.
        SaveQVLayoutsSettings();
        FreeQVLayouts();

        overview = Build();
        TKClass_QVLayout* again = row.Pick(overview);
        // Comparing addresses shows that the restored selection is the very object in the new
        // tree, not a separate one with equal names.
        EXPECT_EQ(overview->Config()->LastLayoutObject, again);
        FreeQVLayouts();
    }
}

TEST_F(QVLayoutsTreeTest, RunTimeFoldersChangeTheTreeOnly)
{
    TKClass_QVLayouts* overview = Build();
    const QString other = Path(QStringLiteral("lists/Other.KLL"));
    WriteSingleList(other, QStringLiteral("Section"));
    TKClass_QVLayoutFolder* added = overview->AddRunTimeFolder(qvlft_layoutlist, other);
    ASSERT_NE(added, nullptr);
    // The new root joins the lists by name behind Alpha and beta, which gives index 2 and pushes
    // the two disk folders back.
    EXPECT_EQ(overview->LayoutFolders()->IndexOf(added), 2) << "resorted among the lists";
    // The settings keep their two lists, so a folder added at run time is gone after the next
    // start.
    EXPECT_EQ(overview->Config()->LayoutLists()->Count(), 2);
    auto* item = ObjectAs<TKClass_QVLayout>(SubFolder(added, MessageText(3514))->FolderObjects()->At(0));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->GGraphicCalculated);
    // The remembered layout lies in the folder deleted next. The deletion has to reset
    // LastLayoutObject, as the pointer would otherwise lead to a freed layout.
    overview->Config()->MerkeLastLayout(item);
    overview->DeleteRunTimeFolder(qvlft_layoutlist, other);
    EXPECT_EQ(overview->FindARootFolder(qvlft_layoutlist, other), nullptr);
    EXPECT_EQ(overview->Config()->LastLayoutObject, nullptr);
    EXPECT_EQ(overview->LayoutLists()->Count(), 2);
}

// ---- Automation parameters ----

TEST_F(QVLayoutsTreeTest, AutomationParametersFindLayoutsOrRaise)
{
    TKClass_QVLayouts* overview = Build();
    // Solo.KLO and Gamma.KLL are written after Build, so the overview does not know them and has
    // to load them when a parameter names them.
    const QString single = Path(QStringLiteral("single/Solo.KLO"));
    WriteLayoutFile(single, QStringLiteral("Solo"));
    const QString gamma = Path(QStringLiteral("other/Gamma.KLL"));
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("other"))));
    WriteSingleList(gamma, QStringLiteral("Title"));
    struct Row {
        const char* Name;
        QString Parameter;
        QString Layout;   // display name of the result
        QString Report;   // name of the parent report
        quint16 Error;    // message id raised, 0 for none
    };
    // The rows share one overview and run in order, so what one row loads is still there for the
    // rows after it. Prefixes are recognised in either case. A report yields its first layout
    // together with its folder. Error 1686 stands for a file or list that cannot be used, 3304 for
    // a name that leads to no layout.
    const Row rows[] = {
        {"file in a folder", Tree + QStringLiteral("/a/x.klo"), QStringLiteral("Ex"), QString(), 0},
        {"file added", single, QStringLiteral("Solo"), QString(), 0},
        {"layout title", QStringLiteral("LAYOUT:Well"), QStringLiteral("Well"), QString(), 0},
        {"lower-case prefix", QStringLiteral("layout:well"), QStringLiteral("Well"), QString(), 0},
        {"report", QStringLiteral("REPORT:Logs"), QStringLiteral("Log"), QStringLiteral("Logs"), 0},
        {"with the list", QStringLiteral("LAYOUT:Chart|") + Beta, QStringLiteral("Chart"), QString(), 0},
        {"list not loaded yet", QStringLiteral("LAYOUT:Title|") + gamma, QStringLiteral("Title"), QString(), 0},
        {"missing file", Path(QStringLiteral("none.KLO")), QString(), QString(), 1686},
        {"missing list", QStringLiteral("LAYOUT:Title|") + Path(QStringLiteral("none.KLL")), QString(), QString(), 1686},
        {"unknown name", QStringLiteral("LAYOUT:Nothing"), QString(), QString(), 3304},
        {"unknown in the list", QStringLiteral("LAYOUT:Well|") + Beta, QString(), QString(), 3304},
        {"empty report", QStringLiteral("REPORT:Empty"), QString(), QString(), 3304},
        {"no prefix in a list", QStringLiteral("Well|") + Beta, QString(), QString(), 1686},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        // The output starts neither null nor usable. Rows that succeed without a report therefore
        // show that the call sets it to null itself and does not leave the old value.
        TKClass_QVLayoutFolder* report = reinterpret_cast<TKClass_QVLayoutFolder*>(1);
        if (row.Error) {
            try {
                overview->COMLayoutNeeded(row.Parameter, false, report);
                ADD_FAILURE() << "no error";
            } catch (const EKolvexError& e) {
                EXPECT_EQ(e.KDError(), row.Error);
                // The message must name what was at fault. With error 1686 and a list in the
                // parameter that is the list file; otherwise it is the name part, such as
                // "LAYOUT:Nothing" or the whole path of a missing layout file.
                EXPECT_TRUE(e.Message().contains(ParseQVLayoutParameter(row.Parameter).HasListFile && row.Error == 1686
                                                     ? ParseQVLayoutParameter(row.Parameter).ListFile
                                                     : ParseQVLayoutParameter(row.Parameter).Name))
                    << e.Message().toStdString();
            }
            continue;
        }
        TKClass_QVLayout* layout = overview->COMLayoutNeeded(row.Parameter, true, report);
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->UserClassName(), row.Layout);
        EXPECT_EQ(report ? report->UserClassName() : QString(), row.Report);
    }
    TKClass_QVLayoutFolder* report = nullptr;
    // An empty parameter means that no layout is asked for: the result is null and nothing is
    // raised.
    EXPECT_EQ(overview->COMLayoutNeeded(QString(), false, report), nullptr);
    EXPECT_NE(overview->FindARootFolder(qvlft_layoutlist, gamma), nullptr) << "added as a root folder";
    EXPECT_FALSE(overview->Config()->LayoutLists()->HasString(gamma, false)) << "but not to the settings";
    EXPECT_NE(overview->FindFolder(Path(QStringLiteral("single"))), nullptr);
}

// Needs no fixture, since taking a parameter apart touches neither files nor registry nor
// overview.
TEST(QVLayoutParameterTest, ParametersAreTakenApartOnce)
{
    struct Row {
        QString Parameter;
        TQVLayoutParameter::TKind Kind;
        QString Name;
        QString ListFile;
        bool HasList;
    };
    // A bar separates name and list only behind a known prefix, so the path "/x/A|B.KLO" stays
    // whole. The first bar counts: "layout:T|a|b" gives the name "layout:T" and the list "a|b".
    // The name keeps its prefix as it was written, and the prefix alone decides the kind, whatever
    // its case.
    const Row rows[] = {
        {QStringLiteral("/x/A.KLO"), TQVLayoutParameter::LayoutFile, QStringLiteral("/x/A.KLO"), QString(), false},
        {QStringLiteral("/x/A|B.KLO"), TQVLayoutParameter::LayoutFile, QStringLiteral("/x/A|B.KLO"), QString(), false},
        {QStringLiteral("LAYOUT:Log"), TQVLayoutParameter::LayoutName, QStringLiteral("LAYOUT:Log"), QString(), false},
        {QStringLiteral("Report:R|/x/B.KLL"), TQVLayoutParameter::ReportName, QStringLiteral("Report:R"),
         QStringLiteral("/x/B.KLL"), true},
        {QStringLiteral("layout:T|a|b"), TQVLayoutParameter::LayoutName, QStringLiteral("layout:T"),
         QStringLiteral("a|b"), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Parameter.toStdString());
        const TQVLayoutParameter p = ParseQVLayoutParameter(row.Parameter);
        EXPECT_EQ(p.Kind, row.Kind);
        EXPECT_EQ(p.Name, row.Name);
        EXPECT_EQ(p.ListFile, row.ListFile);
        EXPECT_EQ(p.HasListFile, row.HasList);
    }
}

// ---- Favourites ----

class QVLayoutsFavouritesTest : public QVLayoutsTreeTest {
protected:
    TKOwned<TKClass_FavouredLayouts> Favourites(const QList<QPair<QString, bool>>& names, const QString& list)
    {
        // Makes one favourite per pair of name and start flag, with the same list file for all of
        // them; a test that needs different lists sets them afterwards. The entries belong to the
        // returned collection, so it has to live as long as they are used.
        TKOwned<TKClass_FavouredLayouts> favourites = TK_Kolvex::CreateRoot<TKClass_FavouredLayouts>();
        for (const auto& entry : names) {
            TKClass_FavouredLayout* favourite = favourites->AddLayout();
            favourite->SetFavLayoutFile(list);
            favourite->SetFavLayoutName(entry.first);
            favourite->SetIsStartLayout(entry.second);
        }
        return favourites;
    }
};

TEST_F(QVLayoutsFavouritesTest, SameFavouritesKeepTheTreeOthersRebuildIt)
{
    TKClass_QVLayouts* overview = Build();
    TKOwned<TKClass_FavouredLayouts> first =
        Favourites({{QStringLiteral("LAYOUT:Well"), false}, {QStringLiteral("REPORT:Logs"), true}}, Alpha);
    TStringList errors;
    bool full = true;
    overview->HandleFavouredLayouts(first.get(), errors, full);
    EXPECT_TRUE(overview->ShowFavouredLayouts);
    EXPECT_EQ(overview->UserClassName(), MessageText(1058));
    EXPECT_EQ(overview->ClassImageIndex(), 291);
    ASSERT_EQ(overview->ActiveFavouredLayouts.size(), 2);
    // The second part of the entry is the folder in the overview itself, not a copy, so it is
    // compared by address.
    EXPECT_EQ(overview->ActiveFavouredLayouts[1].second,
              SubFolder(overview->FindARootFolder(qvlft_layoutlist, Alpha), QStringLiteral("Logs")))
        << "a report favourite shows its folder";
    EXPECT_EQ(errors.Count(), 0);

    // The same favourites of another node, written in another case.
    TKOwned<TKClass_FavouredLayouts> same =
        Favourites({{QStringLiteral("layout:well"), false}, {QStringLiteral("report:logs"), true}}, Alpha);
    TKClass_QVLayout* marker = overview->FindLayoutFile(Tree + QStringLiteral("/Top.KLO"));
    overview->Config()->LastLayoutObject = marker;
    // The extra entry is a probe. A rebuild would drop it and leave two entries, so a size of
    // three shows that the equal favourites were recognised, although their names are written in
    // another case.
    overview->ActiveFavouredLayouts.append({QStringLiteral("probe"), nullptr});
    overview->HandleFavouredLayouts(same.get(), errors, full);
    EXPECT_EQ(overview->ActiveFavouredLayouts.size(), 3) << "the favourites tree is kept";
    EXPECT_EQ(overview->Config()->LastLayoutObject, marker);

    TKOwned<TKClass_FavouredLayouts> other = Favourites({{QStringLiteral("LAYOUT:Log"), false}}, Alpha);
    overview->HandleFavouredLayouts(other.get(), errors, full);
    EXPECT_EQ(overview->ActiveFavouredLayouts.size(), 1);
    // A changed set builds the favourites anew, and the selection that belonged to the former view
    // is dropped with it.
    EXPECT_EQ(overview->Config()->LastLayoutObject, nullptr);

    // A favourite whose list leaves the tree leaves the favourites too.
    overview->DeleteRunTimeFolder(qvlft_layoutlist, Alpha);
    // The entries point into the tree, so removing the folder of a list must also remove the
    // favourites that lead into it.
    EXPECT_TRUE(overview->ActiveFavouredLayouts.isEmpty());

    // Passing no favourites returns to the normal view: flag, entries, the remembered set and the
    // caption all change back, and the full-view output, true until now, is set to false.
    overview->HandleFavouredLayouts(nullptr, errors, full);
    EXPECT_FALSE(full);
    EXPECT_FALSE(overview->ShowFavouredLayouts);
    EXPECT_TRUE(overview->ActiveFavouredLayouts.isEmpty());
    EXPECT_TRUE(overview->LastFavouredLayouts.isEmpty());
    EXPECT_EQ(overview->UserClassName(), MessageText(3511));
}

TEST_F(QVLayoutsFavouritesTest, TheTreeShowsTheFavouritesAndSelectsTheStartNode)
{
    // Alpha is left out of the settings, so the favourite that needs it later has to load it.
    SetUserLists({Beta}, {Tree});
    TKClass_QVLayouts* overview = Build();
    RecordingTreeViewHandler handler;
    overview->SetTreeViewUI_Handler(&handler);
    overview->TreeViewUI_AddRootClassTree();
    // Shape writes a node as its name with its children in brackets, so one string checks the
    // nesting and the order of the whole tree.
    EXPECT_EQ(handler.Shape(), QStringLiteral("Available layouts(beta(All layouts(Chart)) tree(a(deep(y) Ex) Top))"));
    // Throws away the calls recorded while the tree was filled, so the next check sees just those
    // of the default selection.
    handler.TakeCalls();
    overview->CheckSelectDefaultNode();
    // Without favourites or a remembered layout the root is opened and its first child is
    // selected, here the list "beta".
    EXPECT_EQ(handler.TakeCalls(), QStringList({QStringLiteral("Expand Available layouts 0"),
                                                QStringLiteral("Select beta 1")}));

    const QString alpha = Alpha;
    TKOwned<TKClass_FavouredLayouts> favourites =
        Favourites({{QStringLiteral("LAYOUT:Chart"), false}, {QStringLiteral("REPORT:Logs"), true}}, QString());
    favourites->Layout(0)->SetFavLayoutFile(Beta);
    favourites->Layout(1)->SetFavLayoutFile(alpha);
    TStringList errors;
    bool full = false;
    overview->Config()->AutoFullScreenType = qvft_startlayout;
    overview->HandleFavouredLayouts(favourites.get(), errors, full);
    EXPECT_TRUE(errors.IsEmpty()) << errors.Text().toStdString();
    EXPECT_TRUE(full);
    // A layout favourite appears as the layout itself, a report favourite as a folder with the
    // layouts of the report.
    EXPECT_EQ(handler.Shape(), QStringLiteral("Favourite layouts(Chart Logs(Log))"))
        << "the list of a favourite is loaded for it";
    const QStringList calls = handler.TakeCalls();
    // The start favourite is a report, so its folder is opened and the layout inside becomes the
    // selection. Selecting must be the last call, because the node has to be visible and in place
    // by then.
    EXPECT_TRUE(calls.contains(QStringLiteral("Expand Logs 0"))) << calls.join(u';').toStdString();
    EXPECT_EQ(calls.last(), QStringLiteral("Select Log 1"));

    overview->HandleFavouredLayouts(nullptr, errors, full);
    EXPECT_EQ(handler.Shape().toStdString(),
              "Available layouts(Alpha(Logs(Log) Empty Field(Well) All layouts(Log Log Well)) "
              "beta(All layouts(Chart)) tree(a(deep(y) Ex) Top))")
        << "the whole tree again, with the list the favourite loaded sorted in";
}

TEST_F(QVLayoutsFavouritesTest, AutomaticFullViewFollowsTheSetting)
{
    struct Row {
        const char* Name;
        QVLConfigAutoFullScreenType Type;
        bool WithStart;
        bool Portal;
        bool Expected;
    };
    const Row rows[] = {
        {"never", qvft_never, true, true, false},
        {"ever without start", qvft_ever, false, false, true},
        {"start layout found", qvft_startlayout, true, false, true},
        {"no start layout", qvft_startlayout, false, false, false},
        {"portal start, no portal", qvft_startportallayout, true, false, false},
        {"portal start, portal", qvft_startportallayout, true, true, true},
        {"portal, not a start", qvft_startportallayout, false, true, false},
    };
    TKClass_QVLayouts* overview = Build();
    TKClass_QVLayoutFolder* all = SubFolder(overview->FindARootFolder(qvlft_layoutlist, Alpha), MessageText(3514));
    TKClass_QVLayout* well = all->FolderObjects()->FindChildLayout(QStringLiteral("well"));
    ASSERT_NE(well, nullptr);
    ASSERT_NE(well->GGraphic, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        // The flag is set on the working copy inside the shared overview, so it stays until the
        // next row sets it again; the image index follows it at once.
        well->GGraphic->GetGraphicExtConfig()->SetEnablePortalFunctions(row.Portal);
        EXPECT_EQ(well->ClassImageIndex(), row.Portal ? 287 : 145);
        TStringList errors;
        bool full = false;
        // Leaves the favourites view before the next set. The two rows with a portal start have
        // equal favourites and differ in the portal flag alone; without this step the second would
        // count as unchanged and its tree would be kept.
        overview->HandleFavouredLayouts(nullptr, errors, full);
        overview->Config()->AutoFullScreenType = row.Type;
        TKOwned<TKClass_FavouredLayouts> favourites =
            Favourites({{QStringLiteral("LAYOUT:Well"), row.WithStart}, {QStringLiteral("LAYOUT:Missing"), true}}, Alpha);
        overview->HandleFavouredLayouts(favourites.get(), errors, full);
        EXPECT_EQ(full, row.Expected);
        EXPECT_EQ(overview->ActiveFavouredLayouts.size(), 1);
        EXPECT_EQ(errors.Count() > 0, true) << "the missing favourite adds its lines";
    }
}

// ---- Objects shown ----

TEST_F(QVLayoutsTreeTest, TheNodesObjectsAndSingleQueryAreTaken)
{
    TKClass_QVLayouts* overview = Build();
    TKOwned<TKClass_StringList> query = TK_Kolvex::CreateRoot<TKClass_StringList>();
    query->AddString(QStringLiteral("query"));
    FakeNode node;
    node.Query = query.get();
    overview->QVLayoutsHandleDataFromKOMObject(&node, true);
    EXPECT_EQ(overview->ActiveNode, &node);
    ASSERT_EQ(node.Results.size(), 1);
    // The node is handed the overview's own collection to fill, so what it adds is at once what
    // the layouts show.
    EXPECT_EQ(node.Results[0], overview->KOMObjects());
    EXPECT_TRUE(node.Appends[0]);
    ASSERT_NE(overview->SingleQuery, nullptr);
    EXPECT_NE(overview->SingleQuery.get(), query.get()) << "an own copy";
    EXPECT_EQ(ObjectAs<TKClass_StringList>(overview->SingleQuery.get())->Text(), QStringLiteral("query\r\n"));

    TKClass_QVLayout* layout = overview->FindLayoutFile(Tree + QStringLiteral("/Top.KLO"));
    ASSERT_NE(layout, nullptr);
    // A layout holds neither objects nor query itself; it asks the overview it belongs to, so both
    // give the same pointers.
    EXPECT_EQ(layout->KOMObjects(), overview->KOMObjects());
    EXPECT_EQ(layout->SingleQuery(), overview->SingleQuery.get());
    QString information = QStringLiteral("old");
    // The map-service query of the objects shown before goes.
    ASSERT_NE(layout->GGraphic->LinkMapItems(), nullptr);
    layout->GGraphic->LinkMapItems()->ServiceQuery = QStringLiteral("LAYOUT=Top&OBJ=P00001,1");
    // The start index goes to three places: the layout, the configuration as the last one used,
    // and the page of the working copy. The checks below cover all three.
    layout->AssignKOMObjects(4, false, information);
    EXPECT_TRUE(layout->GGraphic->LinkMapItems()->ServiceQuery.isEmpty());
    EXPECT_EQ(layout->ObjectStartIndex, 4);
    EXPECT_EQ(overview->Config()->LastObjectStartIndex, 4);
    EXPECT_EQ(layout->GGraphic->GetGraphicPage()->PageInformation.Tiled_ObjectStartIndex, 4);
    layout->AssignKOMObjects(-1, false, information);
    EXPECT_EQ(layout->ObjectStartIndex, 4) << "-1 keeps the stored start";
    EXPECT_EQ(layout->GGraphic->GetGraphicPage()->PageInformation.Tiled_ObjectStartIndex, 4);
    // Zero is a real start and replaces the 4, whereas -1 means "no new value".
    layout->AssignKOMObjects(0, false, information);
    EXPECT_EQ(layout->GGraphic->GetGraphicPage()->PageInformation.Tiled_ObjectStartIndex, 0);

    // A multi-object frame answers with the layout's title: its first character goes, at most
    // 255 follow.
    layout->GGraphic->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_MObjectFrame>());
    ASSERT_TRUE(layout->HasMFrame());
    // With "#" and 300 letters the first character is dropped and the rest is cut, which leaves
    // 255. The short title below loses its first character and is not cut.
    layout->GGraphic->SetDescription(QStringLiteral("#") + QString(300, u'x'));
    layout->AssignKOMObjects(0, false, information);
    EXPECT_EQ(information, QString(255, u'x'));
    layout->GGraphic->SetDescription(QStringLiteral("#Short"));
    layout->AssignKOMObjects(0, true, information);
    EXPECT_EQ(information, QStringLiteral("Short"));
    layout->BeforeLeaveNode();
    EXPECT_EQ(layout->GGraphic->DATA_GetLocationFirstFrame(), nullptr);

    // Without a node the overview gives up its copy of the query as well, so nothing of the former
    // node is still shown.
    overview->QVLayoutsHandleDataFromKOMObject(nullptr, false);
    EXPECT_EQ(overview->ActiveNode, nullptr);
    EXPECT_EQ(overview->SingleQuery, nullptr);
}

TEST_F(QVLayoutsTest, ALayoutOutsideAnOverviewRaises)
{
    // Created on its own, so there is no overview above it to ask for objects or query; both
    // questions raise the same internal error instead of returning null.
    TKOwned<TKClass_QVLayout> layout = TK_Kolvex::CreateRoot<TKClass_QVLayout>();
    for (const auto& ask : std::initializer_list<std::function<void()>>{[&] { layout->KOMObjects(); },
                                                                       [&] { layout->SingleQuery(); }}) {
        try {
            ask();
            ADD_FAILURE() << "no error";
        } catch (const EKolvexError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("IERR:ParentLayouts"));
        }
    }
    QString information = QStringLiteral("x");
    // The text passed in is emptied even though there is nothing to assign, so the caller does not
    // go on showing the former information.
    layout->AssignKOMObjects(0, false, information);
    EXPECT_TRUE(information.isEmpty()) << "nothing without a working copy";
    // A layout without a working copy is shown by the frame for errors, and this choice needs no
    // node.
    EXPECT_EQ(layout->GetFrameClass(nullptr), ClassOf<TKFrame_QVErrorLayout>());
    EXPECT_EQ(layout->UserClassName(), QString());
}

// ---- Working copies ----

TEST_F(QVLayoutsTreeTest, AListLayoutWhoseIdIsGoneGetsAnEmptyWorkingCopy)
{
    TKClass_QVLayouts* overview = Build();
    TKClass_QVLayoutFolder* alpha = overview->FindARootFolder(qvlft_layoutlist, Alpha);
    auto* well = ObjectAs<TKClass_QVLayout>(SubFolder(alpha, MessageText(3514))->FolderObjects()->At(2));
    ASSERT_NE(well, nullptr);
    ASSERT_EQ(well->UserClassName(), QStringLiteral("Well"));
    // The layout goes from the list while the item in the tree keeps its id 2, which now leads
    // nowhere.
    alpha->PLayoutList->DeleteLayout(static_cast<quint16>(well->LayoutListID));
    well->PrepareQVGraphic();
    ASSERT_NE(well->GGraphic, nullptr);
    EXPECT_TRUE(well->GGraphicCalculated);
    EXPECT_TRUE(well->GGraphic->Description().isEmpty());
    EXPECT_EQ(well->GGraphic->GetGraphicObjects()->Count(), 0);
    EXPECT_TRUE(well->LoadException.isEmpty());
    EXPECT_EQ(well->UserClassName(), QStringLiteral("???"));
}

TEST_F(QVLayoutsTest, AFailedLoadFreesTheWorkingCopyAndKeepsTheLinesNewestFirst)
{
    Configure();
    const QString file = Path(QStringLiteral("Broken.KLO"));
    WriteBytes(file, "broken layout");
    QString expected;
    try {
        // The expected text is taken from a real failed load of the same file, so the test does
        // not depend on the wording of the messages.
        TKOwned<TKClass_Graphic> graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        graphic->LoadFromFileExt(file, nullptr);
        FAIL() << "the fixture loads";
    } catch (const std::exception& e) {
        expected = GetErrorText(e, true);
    }
    // At least two line ends are needed. With a single line both orders would give the same text,
    // and the last check of this test could not tell them apart.
    ASSERT_TRUE(expected.count(QStringLiteral("\r\n")) >= 2) << expected.toStdString();

    TKOwned<TKClass_QVLayout> layout = TK_Kolvex::CreateRoot<TKClass_QVLayout>();
    layout->FileName = file;
    layout->PrepareQVGraphic();
    EXPECT_EQ(layout->GGraphic, nullptr);
    // A failed load also counts as done: the working copy is freed, the flag is set, and
    // LoadException tells this state from a layout that has not been read yet.
    EXPECT_TRUE(layout->GGraphicCalculated);
    EXPECT_EQ(layout->LoadException, expected);
    QString oldestFirst;
    try {
        TKOwned<TKClass_Graphic> graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        graphic->LoadFromFileExt(file, nullptr);
    } catch (const std::exception& e) {
        oldestFirst = GetErrorText(e, false);
    }
    EXPECT_NE(layout->LoadException, oldestFirst) << "the newest line first";
}

// ---- The program's overview ----

TEST_F(QVLayoutsTreeTest, StoringAListOfTheOverviewSavesTheSettingsAndFreesIt)
{
    // The pointer is valid up to the call that stores Alpha; after that it must not be used.
    TKClass_QVLayouts* overview = Build();
    overview->Config()->LastLayout = QStringLiteral("remembered");
    // The overview does not hold this list, so storing it changes nothing: the object stays and
    // the options are not saved.
    QVLayoutListStored(Path(QStringLiteral("lists/Unrelated.KLL")));
    EXPECT_EQ(QVLayouts(), overview) << "another list leaves it";
    EXPECT_FALSE(SystemRegistrySectionExists(kKey, QStringLiteral("QVLayoutOptions")));
    // The overview holds copies made from the old contents of this list. It is therefore freed,
    // with its settings saved first so that the last selection survives, and the next Build reads
    // the list afresh.
    QVLayoutListStored(Alpha);
    EXPECT_EQ(QVLayouts(), nullptr);
    EXPECT_EQ(ReadSystemRegistryString(kKey, QStringLiteral("QVLayoutOptions"), QStringLiteral("QVLastLayout"), QString()),
              QStringLiteral("remembered"));
    SaveQVLayoutsSettings();   // nothing to save without an overview
    // Two lists and two folders from the settings of the fixture give the four roots again.
    EXPECT_EQ(Build()->LayoutFolders()->Count(), 4) << "built anew";
}

} // namespace
} // namespace TK_QVLayouts_test
