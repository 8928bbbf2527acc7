// The system queries on the main window's system tree, over the query definition folder of the
// test's application folder: a new system query (its file, an existing file replaced only
// after the question, names that would leave the folder, the right to change system objects),
// editing a system query in the property dialog (view-only without the right) and comparing
// the loaded system queries with those of another folder, through a system-query list of the
// tests.

#include "exchange/commands/TMethNewSystemQuery.h"

#include "app/KolvexProgramServices.h"
#include "queries/object/TK_KQSystemQueries.h"
#include "tables/KolvexTableServices.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/model/TK_Property.h"
#include "db/project/PJ_Services.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMSY_System.h"
#include "queries/object/TK_KQQuery.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"
#include "ui/frames/KolvexCompareDialogs.h"
#include "ui/frames/TKolvexClassEditPanel.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TMethNewSystemQuery_test {
namespace {

// A loaded system query of the tests: its file (relative to the list's folder) and its query's
// name and kind.
class TKClass_TestSysQuery : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TestSysQuery, TK_Kolvex)
public:
    QString UserClassName() const override { return GetPVString(1); }
    // The file name serves as the id and the query name does not. A.KSQ=Alpha and A.KSQ=Alpha 2
    // are therefore the same item with a difference, not two items.
    bool CollectionCompareItemID(QString& id) const override
    {
        id = GetPVString(1);
        return true;
    }
    QVariant GetSortValue() const override { return GetPVString(1); }
    QString File() const { return GetPVString(1); }
    QString QueryName() const { return GetPVString(2); }
    void SetQueryName(const QString& Name) { SetPVString(2, Name); }

protected:
    TKClass_TestSysQuery() = default;
    // The slots are addressed by number throughout: 1 is the file, 2 the query's name, 3 its kind
    // as an integer. A slot's type has to match the accessor used on it, GetPVString for 1 and 2,
    // GetPVInt32 for 3.
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), 1);
        InitProperty(ClassOf<TK_PropertyString>(), 2);
        InitProperty(ClassOf<TK_PropertyInt32>(), 3);
    }
};

// A list of such items for one folder. It stands for the loaded queries, for those of the folder
// to compare with, and briefly for a fresh look at the files.
class TKClass_TestSysQueries : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TestSysQueries, TK_Kolvex)
public:
    QString UserClassName() const override { return u"System queries"_s; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override
    {
        TK_Kolvex::GetCollectionClassInfo(options);
        options.CollectionClass = TK_KolvexClass::Of<TKClass_TestSysQuery>();
    }
    // The cast is unchecked and relies on the collection holding only items of the class named in
    // GetCollectionClassInfo.
    TKClass_TestSysQuery* Item(qsizetype Index) const { return static_cast<TKClass_TestSysQuery*>(CollectionItemClass(Index)); }
    // Searches by file name without regard to case, so "wells.ksq" finds "Wells.KSQ". The result
    // is null when the list has no such file.
    TKClass_TestSysQuery* ItemOf(const QString& File) const
    {
        for (qsizetype i = 0; i < Count(); ++i) {
            if (Item(i)->File().compare(File, Qt::CaseInsensitive) == 0)
                return Item(i);
        }
        return nullptr;
    }
    // Every *.KSQ of the folder.
    void Load(const QString& Folder)
    {
        // Sorting by name gives the list a fixed starting order. Sub-folders are not entered.
        const QStringList files = QDir(Folder).entryList({u"*.KSQ"_s}, QDir::Files, QDir::Name);
        for (const QString& file : files) {
            TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
            // Folder and file are joined without a separator, so Folder must end with a slash.
            query->LoadKolvexClassFromFile(Folder + file, true);
            // Items are added to what the list already holds. Loading a second time into the same
            // list would double them, which is why callers start with a new list.
            auto* item = static_cast<TKClass_TestSysQuery*>(AddClassToCollection(TK_KolvexClass::Of<TKClass_TestSysQuery>()));
            item->SetPVString(1, file);
            item->SetPVString(2, query->QueryName());
            item->SetPVInt32(3, query->GetQueryType());
        }
    }
    // Gives "A.KSQ=Alpha" for each item in the order of the collection, so that comparing two
    // results also compares the order.
    QStringList Names() const
    {
        QStringList names;
        for (qsizetype i = 0; i < Count(); ++i)
            names.append(Item(i)->File() + u'=' + Item(i)->QueryName());
        return names;
    }

protected:
    TKClass_TestSysQueries() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        LoadClassCollection(TK_KolvexClass::Of<TKClass_TestSysQuery>());
    }
};

// The system queries of the query model as the tests keep them: the files of the folder.
class TTestSystemQueries : public IKolvexSystemQueries {
public:
    // Must be set before Reload and end with a slash, as file names are appended to it directly.
    QString Folder;
    // The loaded system queries: none until Reload.
    TKOwned<TKClass_TestSysQueries> Loaded;
    QStringList Changed;   // "file=name" told by SysQueryChanged
    // File names without their path, in the order in which they were written.
    QStringList Saved;

    // Builds a new list instead of refilling the old one, so entries of deleted files do not
    // remain. A pointer obtained from LoadedSystemQueries earlier no longer refers to the current
    // list.
    void Reload()
    {
        Loaded = TK_Kolvex::CreateRoot<TKClass_TestSysQueries>();
        Loaded->Load(Folder);
    }
    TK_Kolvex* FindReplaceDefaultQuery(TKDODatabase&, TKQ_QueryResultType, const QString&) override { return nullptr; }
    TK_Kolvex* FindSystemQueryByFileName(const QString&) override { return nullptr; }
    TKOwned<TK_Kolvex> LoadLayerQueryIgnExc(const QString&) override { return {}; }
    // The files of the folder as they are now; the loaded list stays as it is.
    QList<TLoadedSystemQuery> LoadSysQueries() override
    {
        // This list lives only for the call. Each entry returned takes the full path and the kind
        // out of it.
        TKOwned<TKClass_TestSysQueries> files = TK_Kolvex::CreateRoot<TKClass_TestSysQueries>();
        files->Load(Folder);
        QList<TLoadedSystemQuery> queries;
        for (qsizetype i = 0; i < files->Count(); ++i)
            queries.append({Folder + files->Item(i)->File(), TKQ_QueryType(files->Item(i)->GetPVInt32(3))});
        return queries;
    }
    // Hands out the list without giving up ownership. The result is null as long as Reload has not
    // run.
    TK_Kolvex* LoadedSystemQueries() override { return Loaded.get(); }
    TKOwned<TK_Kolvex> LoadSysQueriesOfFolder(const QString& Other) override
    {
        TKOwned<TKClass_TestSysQueries> list = TK_Kolvex::CreateRoot<TKClass_TestSysQueries>();
        list->Load(Other);
        // The ownership moves from the typed holder to one of the base type. Without release both
        // would own the same list.
        return TKOwned<TK_Kolvex>(list.release());
    }
    void SysQueryChanged(const TK_Kolvex& Query, const QString& FileName) override
    {
        Changed.append(QFileInfo(FileName).fileName() + u'=' + ObjectQueryOf(&Query)->QueryName());
    }
    // Reports files that the older copy lacks or holds under another query name. With A=Alpha and
    // B=Beta before, and A=Alpha 2, B=Beta and C=Gamma now, the result is A and C. A change of
    // kind alone is not reported, nor is an item found only in the older copy.
    QStringList GetChangedQueryFiles(const TK_Kolvex& OlderCopy) override
    {
        const auto& older = static_cast<const TKClass_TestSysQueries&>(OlderCopy);
        QStringList files;
        for (qsizetype i = 0; i < Loaded->Count(); ++i) {
            const TKClass_TestSysQuery* item = Loaded->Item(i);
            const TKClass_TestSysQuery* before = older.ItemOf(item->File());
            if (!before || before->QueryName() != item->QueryName())
                files.append(Folder + item->File());
        }
        return files;
    }
    void SaveSysQueries(const QStringList& FileNames) override
    {
        for (const QString& file : FileNames) {
            // Only the name part is looked up and the path decides where the file goes. The file
            // has to be in the loaded list, which holds for names that come from
            // GetChangedQueryFiles.
            const TKClass_TestSysQuery* item = Loaded->ItemOf(QFileInfo(file).fileName());
            // The file is written from a new query that gets just the name and the kind, the two
            // values an item keeps besides its file.
            TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
            query->SetQueryName(item->QueryName());
            query->SetQueryType(TKQ_QueryType(item->GetPVInt32(3)));
            query->SaveKolvexClassToFile(file);
            Saved.append(QFileInfo(file).fileName());
        }
    }
};

// Puts the list of the tests in the place of the program's system queries for the length of a
// test. The commands then reach it through the installed interface, while the tests look at its
// Changed and Saved records and at the files on disk.
class SystemQueriesTest : public ObjectCommandsTest {
protected:
    void SetUp() override
    {
        ObjectCommandsTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        Folder = ProgramConfig()->ConfigSystem()->QueryDefFolder();
        ASSERT_FALSE(Folder.isEmpty());
        ASSERT_TRUE(QDir().mkpath(Folder));
        Queries.Folder = Folder;
        // The installation returns what was installed before, which TearDown needs to put it back.
        FPrevious = InstallKolvexSystemQueries(&Queries);
    }
    void TearDown() override
    {
        // Queries is a member of the fixture, so its address must not stay installed once the
        // fixture is destroyed.
        InstallKolvexSystemQueries(FPrevious);
        ObjectCommandsTest::TearDown();
    }
    // A system query file of the name and kind.
    static void WriteQuery(const QString& FileName, const QString& Name, TKQ_QueryType Type = kqkqt_SysExecute)
    {
        TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
        query->SetQueryName(Name);
        query->SetQueryType(Type);
        query->SaveKolvexClassToFile(FileName);
    }
    // Reads from disk into a new query, so a check on the result concerns what was really written
    // and not an object in memory.
    static TKOwned<TKClass_KQQuery> ReadQuery(const QString& FileName)
    {
        TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
        query->LoadKolvexClassFromFile(FileName, true);
        return query;
    }
    // A file that cannot be opened gives an empty array. Tests that compare before and after
    // therefore write the file first.
    static QByteArray Bytes(const QString& FileName)
    {
        QFile file(FileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The system tree's system-queries node, refreshed; the system page shown.
    TKOMSY_SystemQueries* SystemQueriesNode()
    {
        ObjectTypesNode();
        auto* root = ObjectAs<TKOMSY_System>(Window->KOMSY_System());
        if (auto* node = root ? root->GetSystemClass<TKOMSY_SystemQueries>() : nullptr) {
            node->Refresh(true, false);
            ProcessEvents();
        }
        // The node is looked up again and not reused, since the refresh and the events processed
        // after it may have changed the tree.
        return root ? root->GetSystemClass<TKOMSY_SystemQueries>() : nullptr;
    }
    // Each call refreshes the tree first, so files written just before are found. Null means that
    // the node or the query is not there.
    TKOMSY_SystemQuery* QueryNode(const QString& FileName)
    {
        TKOMSY_SystemQueries* node = SystemQueriesNode();
        return node ? node->FindQueryByFileName(FileName) : nullptr;
    }
    // "Compare system queries" on the system-queries node with the folder "other" of the test
    // folder, ended by the button of the comparison (OK after taking over every difference);
    // the comparison's main title goes to Columns.
    void Compare(const QString& Button, QStringList* Columns = nullptr)
    {
        // The node is dereferenced at once, so the system tree must already be able to show it.
        Select(*SystemQueriesNode());
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
            EXPECT_EQ(record.Title, u"Choose the directory with the system queries that are to be compared."_s);
            ChooseInFileDialog(dialog, TestFolder, u"other"_s);
        });
        // Second of the two dialogs, opened after the folder was chosen. The callback ends it
        // directly with the button given.
        driver.Expect([&, Button, Columns](QWidget* dialog, const TModalDialogRecord& record) {
            auto* dialogForm = qobject_cast<TDlg_CompareClasses*>(dialog);
            ASSERT_NE(dialogForm, nullptr);
            EXPECT_EQ(record.Title, u"Compare system queries"_s);
            if (Columns)
                *Columns = {dialogForm->LBMainTitle->Caption()};
            // Differences are taken over only when they are marked for it, so OK is preceded by
            // the button that does this for the whole list. Cancel is tested without touching
            // them.
            if (Button == u"OK"_s)
                QTest::mouseClick(dialogForm->BTAction_SyncAll, Qt::LeftButton);
            TModalDialogDriver::ClickButton(dialog, Button);
        });
        ASSERT_TRUE(StartOffered(u"Compare system queries"_s));
        ProcessEvents();
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        EXPECT_EQ(driver.Records().size(), 2);
    }
    // The new-query dialog's action: types the name and clicks OK.
    static TModalDialogDriver::TAction TypeAndOK(const QString& Name)
    {
        // Returns an action for the driver. The name is captured by value because the action runs
        // when the dialog opens, after this function has returned.
        return [Name](QWidget* dialog, const TModalDialogRecord&) {
            auto* form = qobject_cast<TMethNewSystemQuery*>(dialog);
            ASSERT_NE(form, nullptr);
            QTimer::singleShot(0, form, [form, Name] {
                // The text has to come before the click: OK is disabled while the name is empty,
                // and a disabled button ignores the mouse.
                form->EDName->setText(Name);
                QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
            });
        };
    }
    static TModalDialogDriver::TAction CancelProperties(QString* Caption = nullptr)
    {
        return [Caption](QWidget* dialog, const TModalDialogRecord& record) {
            // EXPECT and not ASSERT, so that the dialog is closed below even when it is of the
            // wrong class. Otherwise it would stay open and hold up the command.
            EXPECT_NE(qobject_cast<TDlg_TKProp*>(dialog), nullptr) << record.ClassName.toStdString();
            if (Caption)
                *Caption = record.Title;
            qobject_cast<QDialog*>(dialog)->reject();
        };
    }

    QString Folder;
    TTestSystemQueries Queries;

private:
    IKolvexSystemQueries* FPrevious = nullptr;
};

TEST_F(SystemQueriesTest, ANewSystemQueryIsWrittenIntoTheQueryFolderAndEditedAtOnce)
{
    TKOMSY_SystemQueries* node = SystemQueriesNode();
    ASSERT_NE(node, nullptr);
    Select(*node);
    ASSERT_TRUE(OfferedCommands().contains(u"New query"_s)) << OfferedCommands().join(u',').toStdString();
    TModalDialogDriver driver;
    // Both start as true while false is expected, so a callback that did not run makes the test
    // fail.
    bool okAtFirst = true;
    bool okWithBlanks = true;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
        auto* form = qobject_cast<TMethNewSystemQuery*>(dialog);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(record.Title, u"New query"_s);
        EXPECT_FALSE(form->ButtonHelp->isVisible());
        okAtFirst = form->ButtonOK->isEnabled();
        form->EDName->setText(u"   "_s);
        okWithBlanks = form->ButtonOK->isEnabled();
        // The state of OK is read above, before anything valid is typed. Typing and clicking wait
        // until the callback has returned.
        QTimer::singleShot(0, form, [form] {
            // The blanks around the name are part of the test: the file must become Wells.KSQ and
            // the stored name "Wells".
            form->EDName->setText(u"  Wells  "_s);
            QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
        });
    });
    // The new query's node is selected and its editor started.
    QString caption;
    driver.Expect(CancelProperties(&caption));
    ASSERT_TRUE(StartOffered(u"New query"_s));
    ProcessEvents();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(driver.Records().size(), 2);
    EXPECT_FALSE(okAtFirst);
    EXPECT_FALSE(okWithBlanks);
    const QString file = Folder + u"Wells.KSQ"_s;
    // The property dialog was cancelled, yet the file exists. It is written before the editing
    // starts, and cancelling the editor does not take it back.
    ASSERT_TRUE(QFileInfo::exists(file));
    TKOwned<TKClass_KQQuery> query = ReadQuery(file);
    EXPECT_EQ(query->QueryName(), u"Wells"_s);
    EXPECT_EQ(query->GetQueryType(), kqkqt_SysExecute);
    EXPECT_EQ(caption, u"Edit query: Wells"_s);
    TKOMSY_SystemQuery* listed = QueryNode(file);
    ASSERT_NE(listed, nullptr);
}

// The dialog is as big as its content: the explanation on top, the name box right below it and
// the buttons below that, without an empty half.
TEST_F(SystemQueriesTest, TheNewQueryDialogIsSizedToItsContent)
{
    Select(*SystemQueriesNode());
    TModalDialogDriver driver;
    QRect frame;
    // The value -1 fails the later check for at least 0 if the form was never measured.
    int gap = -1;
    int hintHeight = 0;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
        auto* form = qobject_cast<TMethNewSystemQuery*>(dialog);
        ASSERT_NE(form, nullptr);
        frame = record.Geometry;
        // QRect::bottom() is the last row inside the rectangle. A label at y 10 with height 40
        // ends at 49, so a box directly below at 50 gives a gap of 1.
        gap = form->EDName->y() - form->LBHelp->geometry().bottom();
        hintHeight = form->sizeHint().height();
        form->EDName->setText(QString());
        // Rejecting inside the callback is enough here, as the measurements are already taken and
        // no query is to be written.
        qobject_cast<QDialog*>(dialog)->reject();
    });
    ASSERT_TRUE(StartOffered(u"New query"_s));
    ProcessEvents();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_LT(frame.height(), 300) << "not the default window size";
    // Compares with the form's own size hint, so the limit follows the content when fonts or texts
    // change it.
    EXPECT_LE(frame.height(), hintHeight + 40);
    EXPECT_GE(gap, 0);
    EXPECT_LT(gap, 30) << "the name box follows its text";
}

TEST_F(SystemQueriesTest, AnExistingFileIsReplacedOnlyAfterTheQuestion)
{
    const QString file = Folder + u"Wells.KSQ"_s;
    WriteQuery(file, u"Old wells"_s);
    const QByteArray before = Bytes(file);
    Select(*SystemQueriesNode());
    TModalDialogDriver driver;
    // Kept outside the first callback because the second one, which runs for the question box, has
    // to reach the name dialog beneath it.
    TMethNewSystemQuery* form = nullptr;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
        TypeAndOK(u"Wells"_s)(dialog, record);
        form = qobject_cast<TMethNewSystemQuery*>(dialog);
    });
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        // No keeps the dialog open with the name; OK again, and Yes.
        QTimer::singleShot(0, dialog, [dialog] { TModalDialogDriver::ClickButton(dialog, u"&No"_s); });
        // By then the No queued with a delay of 0 should have closed the question. The second
        // click on OK brings the question up again, and the Yes queued below answers it.
        QTimer::singleShot(200, form, [&] {
            EXPECT_TRUE(form->isVisible());
            EXPECT_EQ(form->EDName->text(), u"Wells"_s);
            EXPECT_EQ(Bytes(file), before);
            QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
        });
    });
    driver.ExpectClick(u"&Yes"_s);
    driver.Expect(CancelProperties());
    ASSERT_TRUE(StartOffered(u"New query"_s));
    ProcessEvents();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    // The four records are the name dialog, the question answered with No, the same question
    // answered with Yes, and the property dialog.
    ASSERT_EQ(driver.Records().size(), 4);
    const TModalDialogRecord& question = driver.Records()[1];
    // The box wraps long texts, at hyphens too: its line feeds are dropped.
    EXPECT_EQ(QString(question.Text).remove(u'\n'),
              u"A file with the name "_s + file + u" already exists. Do you want to replace it?"_s);
    EXPECT_EQ(question.Title, u"Confirmation"_s);
    EXPECT_EQ(question.DefaultButton, u"&No"_s);
    EXPECT_EQ(question.Buttons, (QStringList{u"&Yes"_s, u"&No"_s}));
    EXPECT_EQ(driver.Records()[2].Text, question.Text);
    EXPECT_EQ(ReadQuery(file)->QueryName(), u"Wells"_s);
}

TEST_F(SystemQueriesTest, NamesThatWouldLeaveTheQueryFolderAreRefusedOrMadePlain)
{
    // In the accepted rows each slash, backslash and dot becomes an underscore: "../evil" has
    // three of them in front and gives "___evil", and a\..\b has four in the middle and gives
    // "a____b". A name of dots alone is refused.
    const struct {
        const char* Typed;
        const char* File;   // written into the folder; none when refused
    } rows[] = {
        {".", nullptr},
        {"..", nullptr},
        {"../evil", "___evil.KSQ"},
        {"/tmp/evil", "_tmp_evil.KSQ"},
        {"a\\..\\b", "a____b.KSQ"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Typed);
        const QStringList before = QDir(Folder).entryList(QDir::Files);
        Select(*SystemQueriesNode());
        TModalDialogDriver driver;
        TMethNewSystemQuery* form = nullptr;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
            TypeAndOK(QString::fromUtf8(row.Typed))(dialog, record);
            form = qobject_cast<TMethNewSystemQuery*>(dialog);
        });
        if (row.File) {
            driver.Expect(CancelProperties());
        } else {
            // For a refused name the second dialog is the message. After its OK the name dialog is
            // still open and has to be cancelled, or the command would not end.
            driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
                QTimer::singleShot(0, dialog, [dialog] { TModalDialogDriver::ClickButton(dialog, u"OK"_s); });
                QTimer::singleShot(200, form, [&] {
                    EXPECT_TRUE(form->isVisible()) << "the dialog stays open";
                    QTest::mouseClick(form->ButtonCancel, Qt::LeftButton);
                });
            });
        }
        ASSERT_TRUE(StartOffered(u"New query"_s));
        ProcessEvents();
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        ASSERT_EQ(driver.Records().size(), 2);
        // The rows leave their files in the folder, so only the difference from the list taken at
        // the start of the row counts.
        QStringList added = QDir(Folder).entryList(QDir::Files);
        for (const QString& file : before)
            added.removeAll(file);
        if (row.File) {
            EXPECT_EQ(added, QStringList{QString::fromUtf8(row.File)});
            // Only the file name is altered. The query keeps its name as typed, so ___evil.KSQ
            // holds a query called "../evil".
            EXPECT_EQ(ReadQuery(Folder + QString::fromUtf8(row.File))->QueryName(), QString::fromUtf8(row.Typed));
        } else {
            EXPECT_TRUE(added.isEmpty());
            EXPECT_EQ(QString(driver.Records()[1].Text).remove(u'\n'),
                      u"The query name \""_s + QString::fromUtf8(row.Typed) +
                          u"\" gives no file name in the query definition folder \""_s + Folder +
                          u"\": no file was written."_s);
        }
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(Folder).dir().absolutePath() + u"/evil.KSQ"_s));
        EXPECT_FALSE(QFileInfo::exists(u"/tmp/evil.KSQ"_s));
    }
}

TEST_F(SystemQueriesTest, WithoutTheRightNothingIsWrittenAndQueriesAreOnlyShown)
{
    const QString file = Folder + u"Wells.KSQ"_s;
    WriteQuery(file, u"Wells"_s);
    const QByteArray before = Bytes(file);
    // Gives the comparison a loaded list, so that a missing list is not what keeps it from
    // starting.
    Queries.Reload();
    // Takes the right away before the node is refreshed and selected, so the commands offered
    // afterwards are those without it.
    RereadIni(u"SysObjChange=0\r\n"_s);
    TKOMSY_SystemQueries* node = SystemQueriesNode();
    ASSERT_NE(node, nullptr);
    Select(*node);
    EXPECT_FALSE(OfferedCommands().contains(u"New query"_s));
    EXPECT_FALSE(OfferedCommands().contains(u"Compare system queries"_s));
    {
        // Started anyway, new and compare do not apply.
        TModalDialogDriver driver(500);
        // The command list is bypassed here: hiding the two commands is not enough, they must also
        // refuse when called directly. The driver has no answers queued, so a dialog would show up
        // in its lists.
        for (TMethodIdent ident : {CWT_NewSystemQuery, CWT_CompareSystemQueries}) {
            Window->ShowKolvexMethod(ident, -1, nullptr, {}, node, ewpt_Ignore, {});
            ProcessEvents();
        }
        EXPECT_TRUE(driver.Records().isEmpty());
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
    EXPECT_EQ(QDir(Folder).entryList(QDir::Files), QStringList{u"Wells.KSQ"_s});
    // The query is shown without OK.
    TKOMSY_SystemQuery* query = QueryNode(file);
    ASSERT_NE(query, nullptr);
    Select(*query);
    ASSERT_TRUE(OfferedCommands().contains(u"View query"_s)) << OfferedCommands().join(u',').toStdString();
    TModalDialogDriver driver;
    bool okShown = true;
    QString cancel;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
        auto* properties = qobject_cast<TDlg_TKProp*>(dialog);
        ASSERT_NE(properties, nullptr);
        EXPECT_EQ(record.Title, u"View query: Wells"_s);
        okShown = properties->ButtonOK->isVisible();
        cancel = properties->ButtonCancel->text();
        // The query is altered behind the view-only dialog. Neither the file nor the Changed list
        // may show anything of it after closing.
        ObjectQueryOf(properties->WorkParams)->SetQueryName(u"Changed"_s);
        properties->reject();
    });
    ASSERT_TRUE(StartOffered(u"View query"_s));
    ProcessEvents();
    EXPECT_EQ(driver.Records().size(), 1);
    EXPECT_FALSE(okShown);
    EXPECT_EQ(cancel, u"Close"_s);
    EXPECT_EQ(Bytes(file), before);
    EXPECT_TRUE(Queries.Changed.isEmpty());
}

TEST_F(SystemQueriesTest, EditingWritesTheFileOnOKOnly)
{
    const QString file = Folder + u"Wells.KSQ"_s;
    WriteQuery(file, u"Wells"_s);
    const QByteArray before = Bytes(file);
    TKOMSY_SystemQuery* query = QueryNode(file);
    ASSERT_NE(query, nullptr);
    // Cancel comes first because both rows expect the title to say "Wells". After OK the query is
    // called "Deep wells".
    const struct {
        const char* Name;
        bool OK;
    } rows[] = {{"Cancel", false}, {"OK", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // Looked up anew in each row, since the tree is refreshed by the lookup and a node from
        // before may not be valid any more.
        query = QueryNode(file);
        ASSERT_NE(query, nullptr);
        Select(*query);
        ASSERT_TRUE(OfferedCommands().contains(u"Edit query"_s)) << OfferedCommands().join(u',').toStdString();
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
            auto* properties = qobject_cast<TDlg_TKProp*>(dialog);
            ASSERT_NE(properties, nullptr);
            EXPECT_EQ(record.Title, u"Edit query: Wells"_s);
            EXPECT_TRUE(properties->ButtonOK->isVisible());
            // The change goes into the dialog's working object in both rows. Whether it reaches
            // the file depends only on how the dialog is closed.
            ObjectQueryOf(properties->WorkParams)->SetQueryName(u"Deep wells"_s);
            if (row.OK)
                properties->ButtonOKClick();
            else
                properties->reject();
        });
        ASSERT_TRUE(StartOffered(u"Edit query"_s));
        ProcessEvents();
        EXPECT_EQ(driver.Records().size(), 1);
        if (row.OK) {
            EXPECT_EQ(ReadQuery(file)->QueryName(), u"Deep wells"_s);
            // A single entry for both rows: the notice is given once, after OK, and already
            // carries the new name.
            EXPECT_EQ(Queries.Changed, QStringList{u"Wells.KSQ=Deep wells"_s});
        } else {
            EXPECT_EQ(Bytes(file), before);
            EXPECT_TRUE(Queries.Changed.isEmpty());
        }
    }
}

TEST_F(SystemQueriesTest, ComparingTakesOverQueriesOfAnotherFolderOnlyOnOK)
{
    WriteQuery(Folder + u"B.KSQ"_s, u"Beta"_s);
    WriteQuery(Folder + u"A.KSQ"_s, u"Alpha"_s);
    const QString other = TestFolder + u"other/"_s;
    ASSERT_TRUE(QDir().mkpath(other));
    // The two folders cover three cases: A.KSQ is in both with different names, C.KSQ only in the
    // other one, and B.KSQ only in the query folder.
    WriteQuery(other + u"A.KSQ"_s, u"Alpha 2"_s);
    WriteQuery(other + u"C.KSQ"_s, u"Gamma"_s);
    const QByteArray a = Bytes(Folder + u"A.KSQ"_s);
    const QByteArray b = Bytes(Folder + u"B.KSQ"_s);
    // Loaded after the files are written. The sorted result is A, B, so exchanging the two below
    // yields an order that a plain reload would not give.
    Queries.Reload();
    TKOMSY_SystemQueries* node = SystemQueriesNode();
    ASSERT_NE(node, nullptr);
    // The loaded list in an order of its own, which Cancel gives back.
    Queries.Loaded->MoveItem(0, 1);
    const QStringList loaded = Queries.Loaded->Names();
    ASSERT_EQ(loaded, (QStringList{u"B.KSQ=Beta"_s, u"A.KSQ=Alpha"_s}));

    QStringList titles;
    Compare(u"Cancel"_s, &titles);
    EXPECT_EQ(titles, QStringList{u"System query comparison between QUERYDEF and the selected folder."_s});
    EXPECT_EQ(Queries.Loaded->Names(), loaded) << "the loaded queries as they were";
    EXPECT_EQ(Bytes(Folder + u"A.KSQ"_s), a);
    EXPECT_EQ(Bytes(Folder + u"B.KSQ"_s), b);
    EXPECT_FALSE(QFileInfo::exists(Folder + u"C.KSQ"_s));
    EXPECT_TRUE(Queries.Saved.isEmpty());

    Compare(u"OK"_s);
    QStringList saved = Queries.Saved;
    // Sorted before comparing, because the order of saving is not part of what is tested.
    saved.sort();
    EXPECT_EQ(saved, (QStringList{u"A.KSQ"_s, u"C.KSQ"_s}));
    EXPECT_EQ(ReadQuery(Folder + u"A.KSQ"_s)->QueryName(), u"Alpha 2"_s);
    EXPECT_EQ(ReadQuery(Folder + u"C.KSQ"_s)->QueryName(), u"Gamma"_s);
    // B.KSQ is missing in the other folder. Taking over the differences must neither remove nor
    // rewrite it.
    EXPECT_EQ(Bytes(Folder + u"B.KSQ"_s), b);
}

// The same commands with the program's own system queries installed: the list of the object
// queries, loaded from the query folder.
class ProgramSystemQueriesTest : public SystemQueriesTest {
protected:
    void SetUp() override
    {
        SystemQueriesTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        // Has to follow the base's SetUp, which installs the list of the tests. Installed
        // afterwards, the program's own services take its place.
        InstallKolvexProgramServices();
    }
    void TearDown() override
    {
        // The program's list is freed before the base puts the earlier system queries back, so the
        // steps of SetUp are undone in reverse.
        FreeKolvexKQSystemQueries();
        InstallKolvexTK25SheetText(nullptr);
        SystemQueriesTest::TearDown();
    }
    // Uses the file name relative to the query folder, so a query in a sub-folder appears with
    // that sub-folder in its name.
    static QStringList Names(const TKClass_KQSystemQueries& List)
    {
        QStringList names;
        for (qsizetype i = 0; i < List.Count(); ++i)
            names.append(List.SystemQuery(i)->RelativeFileName() + u'=' + List.SystemQuery(i)->Query()->QueryName());
        return names;
    }
};

TEST_F(ProgramSystemQueriesTest, TheSystemTreeAndTheComparisonWorkOnTheProgramsSystemQueries)
{
    WriteQuery(Folder + u"B.KSQ"_s, u"Beta"_s);
    WriteQuery(Folder + u"A.KSQ"_s, u"Alpha"_s, kqkqt_SysTemplate);
    // C.KSQ is of a kind the tree does not list. It is expected in the loaded list but not as a
    // node, which keeps the two apart.
    WriteQuery(Folder + u"C.KSQ"_s, u"Default"_s, kqkqt_AllObjects);
    const QString other = TestFolder + u"other/"_s;
    ASSERT_TRUE(QDir().mkpath(other + u"sub"_s));
    // Written with the default kind, so this A.KSQ differs from the one in the query folder in its
    // kind as well as in its name.
    WriteQuery(other + u"A.KSQ"_s, u"Alpha 2"_s);
    WriteQuery(other + u"sub/D.KSQ"_s, u"Delta"_s);
    const QByteArray b = Bytes(Folder + u"B.KSQ"_s);
    // The list is created only after the files are in place, since the checks below expect their
    // three queries in it without a further load.
    TKClass_KQSystemQueries& list = CreateKolvexKQSystemQueries();
    ASSERT_EQ(KolvexSystemQueries().LoadedSystemQueries(), &list);

    // The system tree lists the executed and the template queries of the folder.
    ASSERT_NE(SystemQueriesNode(), nullptr);
    EXPECT_NE(QueryNode(Folder + u"A.KSQ"_s), nullptr);
    EXPECT_NE(QueryNode(Folder + u"B.KSQ"_s), nullptr);
    EXPECT_EQ(QueryNode(Folder + u"C.KSQ"_s), nullptr);
    EXPECT_EQ(Names(list), (QStringList{u"A.KSQ=Alpha"_s, u"B.KSQ=Beta"_s, u"C.KSQ=Default"_s}));

    Compare(u"Cancel"_s);
    EXPECT_EQ(Names(list), (QStringList{u"A.KSQ=Alpha"_s, u"B.KSQ=Beta"_s, u"C.KSQ=Default"_s}));
    EXPECT_EQ(ReadQuery(Folder + u"A.KSQ"_s)->QueryName(), u"Alpha"_s);
    // The comparison has read the other folder with its sub-folder by now, but a cancel must not
    // have copied anything from it.
    EXPECT_FALSE(QFileInfo::exists(Folder + u"sub/D.KSQ"_s));

    // Taken over, the other folder's queries are written into the query folder, with their
    // sub-folders; the others stay as they were.
    Compare(u"OK"_s);
    EXPECT_EQ(ReadQuery(Folder + u"A.KSQ"_s)->QueryName(), u"Alpha 2"_s);
    EXPECT_EQ(ReadQuery(Folder + u"sub/D.KSQ"_s)->QueryName(), u"Delta"_s);
    EXPECT_EQ(Bytes(Folder + u"B.KSQ"_s), b);
    // The folder compared with is only a source, so its own file must read as before.
    EXPECT_EQ(ReadQuery(other + u"A.KSQ"_s)->QueryName(), u"Alpha 2"_s);
    // The list created above must know the new query too, not just the folder on disk. Had the
    // search found nothing, there would be no query to ask for its name.
    EXPECT_EQ(list.FindSystemQueryByFileName(Folder + u"sub/D.KSQ"_s)->Query()->QueryName(), u"Delta"_s);
}

} // namespace
} // namespace TMethNewSystemQuery_test
