/*
 * Drives the sign and symbol script commands (script editor, pattern import, CGM export) as a user
 * would, and checks the dialogs, files and libraries that result. Each fixture builds a temporary
 * installation and swaps the program-wide script services for a recording double, so a test can
 * read back which libraries were built, stored or loaded. A script node supplies kind, library
 * name and file name; a form takes the node through TreeViewChange and then acts on button calls.
 * Expected answers to modal dialogs must be queued before the call that opens them. One test
 * installs the graphics services instead, to cover the real compiler and registries.
 */
#include "dictionaries/frames/DictionaryFrameMethods.h"
#include "dictionaries/frames/ImportPatterns.h"
#include "dictionaries/frames/KolvexScriptEdit.h"
#include "dictionaries/frames/MethEditSignAndSymb.h"
#include "dictionaries/frames/Meth_ExportCGMSymbols.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/TextFiles.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_SignLib.h"
#include "graphics/primitives/TK_SymbolLib.h"
#include "graphics/primitives/frames/GraphicsSignScripts.h"
#include "tests/dictionaries/Dictionaries_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/forms/KolvexMethodRegistration.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

// A fill-pattern or symbol node of the system tree.
class TTestSignNode : public TK_Kolvex, public IKolvexSignScriptNode {
    TK_DECLARE_CLASS(TTestSignNode, TK_Kolvex)
public:
    TSignScriptKind Kind = TSignScriptKind::Pattern;
    // Doubles as the library name and the stem of the built file: the descriptor "ZOZAVAD" gives
    // the library "ZOZAVAD" and the file ZOZAVAD.SGN in the system folder.
    QString Descriptor;
    QString FileName;
    TSignScriptKind SignScriptKind() const override { return Kind; }
    QString SignScriptDescriptor() const override { return Descriptor; }
    QString SignScriptFileName() const override { return FileName; }

protected:
    // The constructor is protected, so nodes are made through TK_Kolvex::CreateRoot, which hands
    // back an owning TKOwned.
    TTestSignNode() = default;
};

namespace SignScriptCommands_test {
namespace {

// Removes the line breaks from a dialog's text so that it can be compared with the plain message
// text. The parameter is taken by value because remove() changes the string in place.
QString Flat(QString text)
{
    return text.remove(u'\n');
}

// The editor's text replaced as by typing (the script becomes modified).
void Edit(TMethEditSignAndSymb* form, const QString& text)
{
    // Selecting everything and inserting goes through the text cursor, which marks the document as
    // modified. Qt's setPlainText would leave it unmodified, and the tests of the save questions
    // would then see no question.
    form->EditMemo->selectAll();
    form->EditMemo->insertPlainText(text);
}

// A library of entry numbers.
class TLibraryDouble : public IKolvexSignLibrary {
public:
    QList<qint32> Numbers;
    // Borrowed list of the services double that built this library; null means that exports are
    // not recorded. The library must not export after that double is gone.
    QStringList* CGMFolders = nullptr;
    qsizetype EntryCount() const override { return Numbers.size(); }
    qint32 NumberByIndex(qsizetype index) const override
    {
        // An index outside the list gives -1 instead of reading past the end, so a caller can pass
        // the index of an empty selection.
        return index >= 0 && index < Numbers.size() ? Numbers[index] : -1;
    }
    void CreateCGM(const QString& folder) override
    {
        if (CGMFolders)
            CGMFolders->append(folder);
    }
};

// The graphics layer: a script line "[name#n]..." is an entry, a line holding "BAD" fails the
// build at that line; the registries keep the libraries by name and record what they store.
class TScriptServicesDouble : public IKolvexSignScriptServices {
public:
    // Stands in for the script compiler. It reads only the number of each entry line and reports
    // its progress through LineNumber, which the editor uses to place the cursor after an error.
    std::unique_ptr<IKolvexSignLibrary> CreateFromASCII(TSignScriptKind kind, const QStringList& lines,
                                                        const QString& descriptor, qint32& LineNumber) override
    {
        Builds.append(descriptor);
        auto library = std::make_unique<TLibraryDouble>();
        library->CGMFolders = &CGMFolders;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Set before the line is examined, so that when the throw below leaves the function
            // the caller already holds the 1-based number of the faulty line.
            LineNumber = qint32(i + 1);
            if (lines[i].contains(QStringLiteral("BAD")))
                throw EKolvexError::CreateStr(QStringLiteral("Incorrect fill definition in line %1").arg(i + 1));
            if (lines[i].startsWith(u'[')) {
                const qsizetype hash = lines[i].indexOf(u'#');
                // Takes the text between the first '#' and the first ']'. In "[Sand#12][TYP1A]"
                // these stand at 5 and 8, so 8 - 5 - 1 = 2 characters give "12". Text that is no
                // number, such as "x3", becomes 0 through toInt().
                library->Numbers.append(lines[i].mid(hash + 1, lines[i].indexOf(u']') - hash - 1).toInt());
            }
        }
        Q_UNUSED(kind);
        return library;
    }
    void RefreshLibrary(TSignScriptKind kind, const QString& name, std::unique_ptr<IKolvexSignLibrary> library) override
    {
        // Takes ownership. An entry with the same key is replaced and its old library destroyed,
        // so a pointer obtained earlier from FindLibrary is no longer valid after this call.
        Libraries[Key(kind, name)] = std::move(library);
    }
    // Returns a borrowed pointer, or null for an unknown name. The library stays owned by the map.
    IKolvexSignLibrary* FindLibrary(TSignScriptKind kind, const QString& name) override
    {
        const auto found = Libraries.find(Key(kind, name));
        return found == Libraries.end() ? nullptr : found->second.get();
    }
    void StoreLibrary(TSignScriptKind kind, const QString& name, const QString& fileName) override
    {
        // Nothing is written to disk; the entry reads like "P:ZOZAVAD>" followed by the file name,
        // so one comparison checks kind, library and target file together.
        Stored.append(Key(kind, name) + u'>' + fileName);
    }
    void ReadLibraryList(TSignScriptKind kind) override { ListReads.append(int(kind)); }
    IKolvexSignLibrary* LoadLibrary(TSignScriptKind kind, const QString& name) override
    {
        // The request is logged even when the library is unknown. Nothing is read from a file:
        // only a library registered before through RefreshLibrary can be returned.
        Loads.append(name);
        return FindLibrary(kind, name);
    }
    IKolvexSignBox* CreateSignBox(QWidget* parent) override { return CreateDefaultSignBox(parent); }
    bool CreateSignFromGraphic(const QString& graphicFile, QStringList& lines) override
    {
        Graphics.append(QFileInfo(graphicFile).fileName());
        // The whole path is searched, not just the file name, so the source folder of a test must
        // not contain "pattern" itself. On false the lines stay untouched.
        if (!graphicFile.contains(QStringLiteral("pattern"), Qt::CaseInsensitive))
            return false;
        // baseName() stops at the first dot, so "b_pattern.kgf" adds
        // "[b_pattern#7][TYP1A][$00000000]". The fixed number 7 is what the import test looks for
        // in the written script.
        lines.append(u'[' + QFileInfo(graphicFile).baseName() + QStringLiteral("#7][TYP1A][$00000000]"));
        return true;
    }

    // The prefix keeps the two kinds apart under one name. This matters for the preview library,
    // which pattern and symbol nodes both register under kSignPreviewLibrary.
    static QString Key(TSignScriptKind kind, const QString& name)
    {
        return (kind == TSignScriptKind::Pattern ? QStringLiteral("P:") : QStringLiteral("S:")) + name;
    }

    std::map<QString, std::unique_ptr<IKolvexSignLibrary>> Libraries;
    QStringList Builds;
    QStringList Stored;
    // Kinds are stored as int so that the list can be compared and printed simply by the test
    // macros.
    QList<int> ListReads;
    QStringList Loads;
    QStringList Graphics;
    QStringList CGMFolders;
};

const QString kScript = QStringLiteral(";Patterns\r\n[Empty#0][TYPNULL][$00FFFFFF]\r\n\r\n[Sand#12][TYP1A]\r\n"
                                       "[Kies#x3][TYP1B]\r\n[Sand again#12][TYP1A]\r\n[Ton#5][TYP2]\r\n");

// The user interface over a temporary installation in system-edit mode, the graphics double
// installed, and a pattern node and a symbol node with their scripts in the source folder.
class SignScriptCommandsTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        StartTestMessages([] {
            RegisterDictionaryTestClasses();
            RegisterGraphicsPrimitivesClasses();
            RegisterModelClass<TTestSignNode>(64010);
        });
        TKolvexUiTest::SetUp();
        ASSERT_TRUE(Dir.isValid());
        ASSERT_TRUE(QDir().mkpath(Dir.path() + QStringLiteral("/SYSLIB")));
        ASSERT_TRUE(QDir().mkpath(Dir.path() + QStringLiteral("/SOURCE")));
        // The settings file has to exist before CreateProgramConfig is called on the folder; that
        // is how a derived fixture changes the configuration. With empty text no file is created
        // and the defaults apply.
        if (const QByteArray ini = IniText(); !ini.isEmpty()) {
            QFile file(Dir.path() + QStringLiteral("/KOLVEX.INI"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(ini);
        }
        CreateProgramConfig(Dir.path() + u'/');
        // The previous services are kept for TearDown. From here on every command reaches the
        // double through the program-wide access function.
        FPrevious = InstallKolvexSignScriptServices(&Services);
        Pattern = Node(TSignScriptKind::Pattern, QStringLiteral("ZOZAVAD"), QStringLiteral("ZOZAVAD.SGA"));
        Symbol = Node(TSignScriptKind::Symbol, QStringLiteral("SYMBOLS"), QStringLiteral("SYMBOLS.SYA"));
        // Node() only composes the file name, so the scripts have to be written here before an
        // editor can load them.
        SaveTextFileUTF8(Pattern->FileName, kScript);
        SaveTextFileUTF8(Symbol->FileName, QStringLiteral("[Well#3][SYM]\r\n"));
        MainWindow();
    }
    void TearDown() override
    {
        // Undoes SetUp in roughly the reverse order. The services must be switched back here,
        // because the fixture and its Services member are destroyed afterwards and the
        // program-wide pointer would otherwise point to a dead object.
        Pattern.reset();
        Symbol.reset();
        InstallKolvexSignScriptServices(FPrevious);
        FreeProgramConfig();
        TKolvexUiTest::TearDown();
        StopTestMessages();
    }
    // Hook called from SetUp: a derived fixture overrides it to start the same tests environment
    // with other settings.
    virtual QByteArray IniText() const { return {}; }

    TKOwned<TTestSignNode> Node(TSignScriptKind kind, const QString& descriptor, const QString& file)
    {
        auto node = TK_Kolvex::CreateRoot<TTestSignNode>();
        node->Kind = kind;
        node->Descriptor = descriptor;
        node->FileName = Dir.path() + QStringLiteral("/SOURCE/") + file;
        return node;
    }
    QString SystemFolder() const { return DictionarySystemFolder(); }
    // Creates a modeless editor and, unless node is null, loads the node's script into it. The
    // caller owns the form and ends it with Free(). A load that throws passes through, so the form
    // would be lost to the caller; tests of failing loads create the form themselves.
    TMethEditSignAndSymb* NewEditor(TK_Kolvex* node)
    {
        auto* form = TKolvexSubForm::Create<TMethEditSignAndSymb>(nullptr);
        form->MShowType = CWS_NoModal;
        if (node) {
            EXPECT_TRUE(form->TreeViewChange(node));
        }
        return form;
    }

    // Deletes the folder when destroyed. Declared first, it is destroyed after the other members
    // below it.
    QTemporaryDir Dir;
    TScriptServicesDouble Services;
    IKolvexSignScriptServices* FPrevious = nullptr;
    TKOwned<TTestSignNode> Pattern;
    TKOwned<TTestSignNode> Symbol;
};

// ---- Editor ----

TEST_F(SignScriptCommandsTest, EditorLoadsTheScriptAndPreviewsIt)
{
    TMethEditSignAndSymb* form = NewEditor(Pattern.get());
    EXPECT_EQ(form->TheSig, Pattern.get());
    EXPECT_EQ(form->TheSym, nullptr);
    // The file holds "\r\n" but the editor reports "\n". The QString copy is needed because
    // replace() works in place and kScript is const.
    EXPECT_EQ(form->EditMemo->toPlainText(), QString(kScript).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_FALSE(form->Modified());
    EXPECT_EQ(form->EditMemo->CurrentLine(), 1);
    EXPECT_EQ(form->CaptionPanel->text(), QStringLiteral("  ") + Pattern->FileName);
    EXPECT_EQ(form->windowTitle(), GetResMessage(2556) + u'/' + GetResMessage(2557));
    // Loading alone triggers exactly one build, under the preview name and not under the node's
    // descriptor, so opening a script leaves the registered library untouched.
    EXPECT_EQ(Services.Builds, QStringList{kSignPreviewLibrary});
    EXPECT_EQ(form->SignBox->ShownLibrary(), kSignPreviewLibrary);
    for (QWidget* w : {static_cast<QWidget*>(form->EditMemo), static_cast<QWidget*>(form->BtASC),
                       static_cast<QWidget*>(form->BTSave), static_cast<QWidget*>(form->BtShow)})
        EXPECT_TRUE(w->isEnabled());
    EXPECT_FALSE(form->EditMemo->isReadOnly());
    // Line numbers with leading zeros to the width of the last line.
    EXPECT_EQ(form->EditMemo->LineLabel(3), QStringLiteral("3"));
    Edit(form, QString(12, u'\n'));
    EXPECT_EQ(form->EditMemo->LineLabel(3), QStringLiteral("03"));
    form->Free();

    // A symbol node previews with the symbol registry; another node is refused.
    form = NewEditor(Symbol.get());
    EXPECT_EQ(form->TheSym, Symbol.get());
    EXPECT_TRUE(Services.FindLibrary(TSignScriptKind::Symbol, kSignPreviewLibrary));
    form->Free();
    // NewEditor is not used here because it expects TreeViewChange to return true, while a missing
    // script file makes it throw. After the failure the form must hold no node and offer no
    // preview.
    form = TKolvexSubForm::Create<TMethEditSignAndSymb>(nullptr);
    auto other = TK_Kolvex::CreateRoot<TTestSignNode>();
    other->Kind = TSignScriptKind::Pattern;
    other->FileName = Dir.path() + QStringLiteral("/SOURCE/MISSING.SGA");
    EXPECT_THROW(form->TreeViewChange(other.get()), std::exception);
    EXPECT_EQ(form->TheSig, nullptr);
    EXPECT_FALSE(form->BtShow->isEnabled());
    form->Free();
}

// The sign box must not keep showing the previous preview when a script has no entries or fails to
// build; in both cases it falls back to the empty library.
TEST_F(SignScriptCommandsTest, PreviewOfAFaultyOrEmptyScriptShowsTheEmptyLibrary)
{
    TMethEditSignAndSymb* form = NewEditor(Pattern.get());
    Edit(form, QStringLiteral(";only a comment\n"));
    form->BtShowClick();
    EXPECT_EQ(form->SignBox->ShownLibrary(), kSignBoxEmptyLibrary);

    Edit(form, QStringLiteral("[A#1][TYP1A]\n[B#2][TYP1A]\n[BAD#3][TYPX]\n"));
    EXPECT_THROW(form->BtShowClick(), EKolvexError);
    EXPECT_EQ(form->EditMemo->CurrentLine(), 3);
    EXPECT_EQ(form->SignBox->ShownLibrary(), kSignBoxEmptyLibrary);
    // F4 previews too (with Ctrl it does not).
    Edit(form, QStringLiteral("[A#1][TYP1A]\n"));
    // Counted relative to this point, since loading and the previews above have already added
    // builds.
    const int builds = int(Services.Builds.size());
    QTest::keyClick(form, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(Services.Builds.size(), builds);
    QTest::keyClick(form, Qt::Key_F4);
    EXPECT_EQ(Services.Builds.size(), builds + 1);
    EXPECT_EQ(form->SignBox->ShownLibrary(), kSignPreviewLibrary);
    form->Free();
}

TEST_F(SignScriptCommandsTest, SaveWritesUtf16WithByteOrderMark)
{
    TMethEditSignAndSymb* form = NewEditor(Pattern.get());
    Edit(form, QStringLiteral("[Lehm \u00e4#4][TYP1A]\n;Ende"));
    EXPECT_TRUE(form->Modified());
    TModalDialogDriver driver;
    // Queued before the click, because the click opens a modal dialog and returns only once that
    // is closed.
    driver.ExpectClick(GetResMessage(1651));
    form->BTSave->click();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(Flat(driver.Records()[0].Text), GetResMessageFmt(1736, {Pattern->FileName}));
    EXPECT_EQ(driver.Records()[0].Title, GetResMessage(2428));
    EXPECT_FALSE(form->Modified());
    form->Free();
    QFile file(Pattern->FileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_GE(bytes.size(), 4);
    // The length is given explicitly since the data contains a zero byte, at which the constructor
    // without a length would stop. The bytes are the little-endian mark FF FE followed by '[' as
    // 5B 00.
    EXPECT_EQ(bytes.left(4), QByteArray("\xFF\xFE[\0", 4));
    // The single "\n" of the editor becomes "\r\n" in the file, and no break is added after the
    // last line.
    EXPECT_EQ(LoadTextFile(Pattern->FileName), QStringLiteral("[Lehm \u00e4#4][TYP1A]\r\n;Ende"));
}

TEST_F(SignScriptCommandsTest, CreateOnAModifiedScriptAsksFirst)
{
    struct TCase {
        const char* Answer;
        bool Built;
    };
    // The order of the cases matters. Services is shared by all rounds, and the refusing rounds
    // check that no library "ZOZAVAD" is registered, so the round that builds one has to come
    // last.
    for (const TCase& c : QList<TCase>{{"&No", false}, {"Cancel", false}, {"&Yes", true}}) {
        SCOPED_TRACE(c.Answer);
        Services.Stored.clear();
        TMethEditSignAndSymb* form = NewEditor(Pattern.get());
        Edit(form, QStringLiteral("[Sand#12][TYP1A]\n[Kies#13][TYP1A]"));
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            TModalDialogDriver::ClickButton(dialog, QString::fromUtf8(c.Answer));
        });
        // Only Yes leads on to further dialogs: record 0 is the question, record 1 the report of
        // the save and record 2 the report of the created library.
        if (c.Built) {
            driver.ExpectClick(GetResMessage(1651));   // saved
            driver.ExpectClick(GetResMessage(1651));   // created
        }
        form->BtASCClick();
        ASSERT_GE(driver.Records().size(), 1);
        EXPECT_EQ(Flat(driver.Records()[0].Text), GetResMessage(1685));
        EXPECT_EQ(driver.Records()[0].Title, GetResMessage(1929));
        if (c.Built) {
            const QString file = SystemFolder() + QStringLiteral("ZOZAVAD.SGN");
            EXPECT_EQ(Services.Stored, QStringList{QStringLiteral("P:ZOZAVAD>") + file});
            ASSERT_EQ(driver.Records().size(), 3);
            EXPECT_EQ(Flat(driver.Records()[2].Text), GetResMessageFmt(1622, {file}));
            EXPECT_EQ(driver.Records()[2].Title, GetResMessage(1722));
            EXPECT_EQ(form->SignBox->ShownLibrary(), QStringLiteral("ZOZAVAD"));
            // The list is not cleared between rounds, so a single entry also shows that the
            // refused rounds did not reread the library list.
            EXPECT_EQ(Services.ListReads, QList<int>{int(TSignScriptKind::Pattern)});
            EXPECT_EQ(Services.FindLibrary(TSignScriptKind::Pattern, QStringLiteral("ZOZAVAD"))->EntryCount(), 2);
        } else {
            EXPECT_TRUE(Services.Stored.isEmpty());
            EXPECT_TRUE(form->Modified());
            EXPECT_FALSE(Services.FindLibrary(TSignScriptKind::Pattern, QStringLiteral("ZOZAVAD")));
        }
        form->Free();
    }
}

TEST_F(SignScriptCommandsTest, CreateReplacesTheLibraryOnlyAfterASuccessfulBuild)
{
    TMethEditSignAndSymb* form = NewEditor(Symbol.get());
    {
        // The scope ends this driver before the next one is created. The script is unmodified, so
        // only the success message appears and no question comes first.
        TModalDialogDriver driver;
        driver.ExpectClick(GetResMessage(1651));
        form->BtASCClick();
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(Flat(driver.Records()[0].Text),
                  GetResMessageFmt(1623, {QString(SystemFolder() + QStringLiteral("SYMBOLS.SYM"))}));
    }
    ASSERT_EQ(Services.Stored.size(), 1);
    // The address is kept to prove later that the very same library object is still registered,
    // not an equal one built anew.
    IKolvexSignLibrary* built = Services.FindLibrary(TSignScriptKind::Symbol, QStringLiteral("SYMBOLS"));
    ASSERT_TRUE(built);

    // A faulty script is saved but builds nothing: the registered library and the file stay.
    Edit(form, QStringLiteral("[Well#3][SYM]\n[BAD]\n"));
    // With the modified flag cleared the command does not ask about unsaved changes. No answer is
    // queued below, and the driver must record no dialog at all.
    form->EditMemo->document()->setModified(false);
    TModalDialogDriver driver;
    EXPECT_THROW(form->BtASCClick(), EKolvexError);
    EXPECT_TRUE(driver.Records().isEmpty());
    EXPECT_EQ(Services.Stored.size(), 1);
    EXPECT_EQ(Services.FindLibrary(TSignScriptKind::Symbol, QStringLiteral("SYMBOLS")), built);
    EXPECT_EQ(form->EditMemo->CurrentLine(), 2);
    EXPECT_EQ(form->SignBox->ShownLibrary(), kSignBoxEmptyLibrary);
    form->Free();
}

TEST_F(SignScriptCommandsTest, DoubleClickJumpsToTheLastEntryOfTheNumber)
{
    TMethEditSignAndSymb* form = NewEditor(Pattern.get());
    ASSERT_EQ(form->SignBox->ShownLibrary(), kSignPreviewLibrary);
    // Entries in the preview: 0, 12, 0 (the "x3" line reads as 0 for the double), 12, 5.
    struct TJump {
        qsizetype Index;
        int Line;
    };
    for (const TJump& jump : QList<TJump>{{1, 6}, {4, 7}, {0, 2}}) {
        SCOPED_TRACE(jump.Index);
        form->EditMemo->GotoLine(1);
        form->SignBox->SetItemIndex(jump.Index);
        form->SignBoxSgnDblClick();
        EXPECT_EQ(form->EditMemo->CurrentLine(), jump.Line);
    }
    form->Free();
}

TEST_F(SignScriptCommandsTest, LeavingAModifiedScriptAsks)
{
    struct TCase {
        const char* Answer;
        bool Allowed;
        bool Saved;
    };
    for (const TCase& c : QList<TCase>{{"&Yes", true, true}, {"&No", true, false}, {"Cancel", false, false}}) {
        SCOPED_TRACE(c.Answer);
        // Written anew in each round, because the Yes round overwrites the file and the other
        // rounds compare against the old content.
        SaveTextFileUTF8(Pattern->FileName, kScript);
        TMethEditSignAndSymb* form = NewEditor(Pattern.get());
        EXPECT_TRUE(form->CanChangeNode(false));
        Edit(form, QStringLiteral("[Neu#1][TYP1A]"));
        // With false as argument the check only answers and opens no dialog, which is why no
        // driver exists yet. The question itself comes from CanDestroyMethod.
        EXPECT_FALSE(form->CanChangeNode(false));
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            TModalDialogDriver::ClickButton(dialog, QString::fromUtf8(c.Answer));
        });
        if (c.Saved)
            driver.ExpectClick(GetResMessage(1651));
        EXPECT_EQ(form->CanDestroyMethod(), c.Allowed);
        // Compares two truth values: the file must hold the new text when the answer was Yes and
        // must not hold it after No or Cancel.
        EXPECT_EQ(LoadTextFile(Pattern->FileName) == QStringLiteral("[Neu#1][TYP1A]"), c.Saved);
        // Clearing discards the edited text without asking, even after Cancel, and leaves the form
        // unmodified, so changing the node is allowed again.
        form->ClearMethod();
        EXPECT_TRUE(form->EditMemo->toPlainText().isEmpty());
        EXPECT_EQ(form->SignBox->ShownLibrary(), kSignBoxEmptyLibrary);
        EXPECT_TRUE(form->CanChangeNode(false));
        form->Free();
    }
}

TEST_F(SignScriptCommandsTest, HelpTopicsByNodeKind)
{
    TMethEditSignAndSymb* form = NewEditor(Pattern.get());
    form->ButtonHelp->click();
    form->Free();
    form = NewEditor(Symbol.get());
    form->ButtonHelp->click();
    form->Free();
    // The topics are recorded in click order: 2172 for the pattern node, then 2378 for the symbol
    // node.
    EXPECT_EQ(Help.Topics, (QList<qint32>{2172, 2378}));
}

// Outside system-edit mode the script is shown and previewed only.
class SignScriptViewTest : public SignScriptCommandsTest {
protected:
    // Switches system-edit mode off through the settings file that SetUp writes; everything else
    // of the base fixture stays the same.
    QByteArray IniText() const override { return "[System]\r\nSysObjChange=0\r\n"; }
};

TEST_F(SignScriptViewTest, EditorIsReadOnly)
{
    TMethEditSignAndSymb* form = NewEditor(Pattern.get());
    EXPECT_TRUE(form->EditMemo->isReadOnly());
    EXPECT_FALSE(form->BtASC->isEnabled());
    EXPECT_FALSE(form->BTSave->isEnabled());
    // Preview stays available because it only builds the preview library and changes neither the
    // script nor the system folder.
    EXPECT_TRUE(form->BtShow->isEnabled());
    form->Free();
}

// ---- Pattern import ----

class PatternImportTest : public SignScriptCommandsTest {
protected:
    void SetUp() override
    {
        SignScriptCommandsTest::SetUp();
        // The trailing slash is needed: Touch() appends the file name directly, and the tests
        // expect the folder to appear in this form in the dialog and in the script header.
        Source = Dir.path() + QStringLiteral("/graphics/");
        ASSERT_TRUE(QDir().mkpath(Source));
        Form = TKolvexSubForm::Create<TImportPatterns>(nullptr);
        Form->MShowType = CWS_Modal;
    }
    void TearDown() override
    {
        // The form goes first, while the nodes, the configuration and the services it uses still
        // exist.
        Form->Free();
        SignScriptCommandsTest::TearDown();
    }
    // Opening for writing creates the file, and the QFile destructor closes it. Empty files are
    // enough because the double judges a graphic by its path alone.
    void Touch(const QString& name)
    {
        QFile file(Source + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Runs the import answering the confirmation with Yes and the result with OK.
    QList<TModalDialogRecord> Import(bool expectResult)
    {
        TModalDialogDriver driver;
        driver.ExpectClick(QStringLiteral("&Yes"));
        if (expectResult)
            driver.ExpectClick(GetResMessage(1651));
        Form->ButtonOKClick();
        return driver.Records();
    }

    QString Source;
    TImportPatterns* Form = nullptr;
    TKRecordingInteraction Interaction;
};

TEST_F(PatternImportTest, StartsOnFillPatternNodesAndNeedsAFolder)
{
    EXPECT_FALSE(Form->TreeViewChange(Symbol.get()));
    // A form that refused its node is not used again. The new one is assigned to Form so that
    // TearDown frees the right object.
    Form->Free();
    Form = TKolvexSubForm::Create<TImportPatterns>(nullptr);
    Form->MShowType = CWS_Modal;
    ASSERT_TRUE(Form->TreeViewChange(Pattern.get()));
    EXPECT_EQ(Form->LBSelected->text(), u'<' + GetResMessage(2454) + u'>');
    EXPECT_FALSE(Form->ButtonOK->isEnabled());
    Form->SetSourceFolder(Source);
    EXPECT_EQ(Form->LBSelected->text(), Source);
    EXPECT_TRUE(Form->ButtonOK->isEnabled());
}

TEST_F(PatternImportTest, EmptyFolderWritesHeaderAndEmptyPatternOnly)
{
    TKInteractionGuard guard(Interaction);
    Touch(QStringLiteral("readme.txt"));
    ASSERT_TRUE(Form->TreeViewChange(Pattern.get()));
    Form->SetSourceFolder(Source);
    // A result message is expected even though nothing was found; it reports 0 patterns from 0
    // documents.
    const QList<TModalDialogRecord> records = Import(true);
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(Flat(records[0].Text), GetResMessageFmt(2841, {Pattern->FileName}));
    EXPECT_EQ(records[0].Title, GetResMessage(1732));
    EXPECT_EQ(Flat(records[1].Text), GetResMessageFmt(2842, {0, 0, Pattern->FileName}));
    EXPECT_EQ(records[1].Title, GetResMessage(2303));
    EXPECT_EQ(Form->ModalResult(), mrOk);
    const QStringList lines = LoadTextFile(Pattern->FileName).split(QStringLiteral("\r\n"));
    // Five lines are written, each ended by "\r\n", and splitting leaves an empty sixth piece
    // after the last break.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], QStringLiteral(";Source: ") + Source);
    EXPECT_TRUE(lines[1].startsWith(u';'));
    EXPECT_EQ(lines[2], QString());
    EXPECT_EQ(lines[3], u'[' + GetResMessage(1617) + QStringLiteral("#0][TYPNULL][$00FFFFFF]"));
    EXPECT_EQ(lines[4], QString());
    EXPECT_EQ(lines[5], QString());
    EXPECT_TRUE(Services.Graphics.isEmpty());
}

TEST_F(PatternImportTest, GraphicDocumentsAddTheirPatternsInNameOrder)
{
    TKInteractionGuard guard(Interaction);
    // The names mix upper and lower case in both stem and extension, so the search has to accept
    // .kgf as well as .KGF and leave out .txt.
    for (const char* name : {"b_pattern.kgf", "A_PATTERN.KGF", "c_plain.KGF", "d.txt"})
        Touch(QString::fromLatin1(name));
    ASSERT_TRUE(Form->TreeViewChange(Pattern.get()));
    Form->SetSourceFolder(Source);
    const QList<TModalDialogRecord> records = Import(true);
    ASSERT_EQ(records.size(), 2);
    // 2 patterns from 3 documents: c_plain.KGF is read but yields no pattern.
    EXPECT_EQ(Flat(records[1].Text), GetResMessageFmt(2842, {2, 3, Pattern->FileName}));
    EXPECT_EQ(Services.Graphics, (QStringList{"A_PATTERN.KGF", "b_pattern.kgf", "c_plain.KGF"}));
    EXPECT_EQ(Interaction.Texts, (QStringList{"A_PATTERN.KGF", "b_pattern.kgf", "c_plain.KGF"}));
    const QStringList lines = LoadTextFile(Pattern->FileName).split(QStringLiteral("\r\n"));
    // Pieces 0 to 4 are the header and the empty pattern. Each document then adds its name as a
    // comment, its pattern if there is one, and a blank line; the last empty string is the piece
    // after the final break.
    EXPECT_EQ(lines.mid(5), (QStringList{";A_PATTERN.KGF", "[A_PATTERN#7][TYP1A][$00000000]", "", ";b_pattern.kgf",
                                         "[b_pattern#7][TYP1A][$00000000]", "", ";c_plain.KGF", "", ""}));
}

TEST_F(PatternImportTest, CancelledOrRefusedImportKeepsTheOldScript)
{
    TKInteractionGuard guard(Interaction);
    Touch(QStringLiteral("a_pattern.kgf"));
    Touch(QStringLiteral("b_pattern.kgf"));
    ASSERT_TRUE(Form->TreeViewChange(Pattern.get()));
    Form->SetSourceFolder(Source);
    {
        TModalDialogDriver driver;
        driver.ExpectClick(QStringLiteral("&No"));
        Form->ButtonOKClick();
        EXPECT_EQ(driver.Records().size(), 1);
    }
    EXPECT_TRUE(Services.Graphics.isEmpty());
    // Cancels at the second of the two documents, after work has begun. The unchanged script shows
    // that the target file is not written until all documents are through.
    Interaction.CancelAtStep = 2;
    EXPECT_EQ(Import(false).size(), 1);
    EXPECT_EQ(Form->ModalResult(), mrNone);
    EXPECT_EQ(LoadTextFile(Pattern->FileName), kScript);
}

// ---- CGM export ----

TEST_F(SignScriptCommandsTest, CGMExportWritesTheLibraryIntoTheCGMFolder)
{
    auto* form = TKolvexSubForm::Create<TMeth_ExportCGMSymbols>(nullptr);
    form->MShowType = CWS_Modal;
    EXPECT_EQ(form->windowTitle(), GetResMessage(4182));
    EXPECT_FALSE(form->TreeViewChange(Pattern.get()));
    form->Free();
    form = TKolvexSubForm::Create<TMeth_ExportCGMSymbols>(nullptr);
    form->MShowType = CWS_Modal;
    ASSERT_TRUE(form->TreeViewChange(Symbol.get()));
    // A library that cannot be found: nothing happens.
    {
        TModalDialogDriver driver;
        form->ButtonOKClick();
        EXPECT_TRUE(driver.Records().isEmpty());
        EXPECT_EQ(form->ModalResult(), mrNone);
    }
    qint32 line = 0;
    // The double's CreateFromASCII also links the library to the CGMFolders list, so the export
    // below can be checked there.
    Services.RefreshLibrary(TSignScriptKind::Symbol, QStringLiteral("SYMBOLS"),
                            Services.CreateFromASCII(TSignScriptKind::Symbol, {QStringLiteral("[W#3]")},
                                                     QStringLiteral("SYMBOLS"), line));
    const QString folder = ProgramConfig()->GetConfigSystem()->CGMLibFolder();
    TModalDialogDriver driver;
    driver.ExpectClick(GetResMessage(1651));
    form->ButtonOKClick();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(Flat(driver.Records()[0].Text), GetResMessageFmt(4184, {folder}));
    EXPECT_EQ(driver.Records()[0].Title, GetResMessage(4182));
    EXPECT_EQ(Services.CGMFolders, QStringList{folder});
    // Two entries, since the first click, which found no library, asked for it as well.
    EXPECT_EQ(Services.Loads, (QStringList{"SYMBOLS", "SYMBOLS"}));
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_EQ(form->ModalResult(), mrOk);
    form->Free();
}

// The commands over the graphics' own services and registries.
TEST_F(SignScriptCommandsTest, RealServicesBuildStoreRefreshAndExport)
{
    // Both registries and the graphics services are program-wide, so this test sets them up itself
    // and removes them again at its end.
    const QString syslib = SystemFolder();
    try {
        InitSignRegistry(syslib);
    } catch (const std::exception&) {
        // No default library in the fresh installation; the registry stays.
    }
    try {
        CreateSymbolRegistry(syslib);
    } catch (const std::exception&) {
    }
    ASSERT_TRUE(SignRegistry() && SymbolRegistry());
    InstallGraphicsSignScriptServices();
    SaveTextFileUTF8(Pattern->FileName, QStringLiteral("[Empty#0][TYPNULL]\r\n[Sand#12][TYP1A]\r\nLine=0,0,1,1\r\n"
                                                       "[Clay#5][TYP2]\r\nLine=0,0,2,2\r\n"));
    TMethEditSignAndSymb* form = NewEditor(Pattern.get());
    // The preview is the real library.
    EXPECT_TRUE(SignRegistry()->FindSignLib(kSignPreviewLibrary));
    EXPECT_EQ(form->SignBox->ShownLibrary(), kSignPreviewLibrary);
    {
        TModalDialogDriver driver;
        driver.ExpectClick(GetResMessage(1651));
        form->BtASCClick();
        ASSERT_EQ(driver.Records().size(), 1);
    }
    const TKClass_SignLib* built = SignRegistry()->FindSignLib(QStringLiteral("ZOZAVAD"));
    ASSERT_TRUE(built);
    // Entries are indexed from 0 in script order (0, 12, 5), so index 2 has number 5. The "Line="
    // lines belong to the entry above them and do not count.
    EXPECT_EQ(SignRegistry()->GetSignNumberByIndex(QStringLiteral("ZOZAVAD"), 2), 5);
    // Stored into the system folder and listed.
    ASSERT_TRUE(QFileInfo::exists(syslib + QStringLiteral("ZOZAVAD.SGN")));
    // A second registry over the same folder reads the stored file, which proves the content on
    // disk and not just the library in memory.
    TSGN_SgnReg reread(syslib);
    reread.LoadSignLib(QStringLiteral("ZOZAVAD"), false);
    EXPECT_EQ(reread.GetSignCount(QStringLiteral("ZOZAVAD")), 3);

    // A faulty line: the compiler's error at that line; the registered library stays.
    Edit(form, QStringLiteral("[A#1][TYP1A]\nLine=0,0,1,1\n[B#2][TYP9]\n"));
    form->EditMemo->document()->setModified(false);
    {
        TModalDialogDriver driver;
        EXPECT_THROW(form->BtASCClick(), EKolvexError);
    }
    // The unknown type stands in the third line, behind an entry with its "Line=" line, so line
    // numbers count all script lines and not entries.
    EXPECT_EQ(form->EditMemo->CurrentLine(), 3);
    EXPECT_EQ(SignRegistry()->FindSignLib(QStringLiteral("ZOZAVAD")), built);
    form->Free();

    // The CGM export of a symbol library compiled by the real compiler.
    qint32 line = 0;
    // Fetched after the installation above, so this is the graphics implementation and not the
    // double.
    IKolvexSignScriptServices& services = KolvexSignScriptServices();
    services.RefreshLibrary(TSignScriptKind::Symbol, QStringLiteral("SYMBOLS"),
                            services.CreateFromASCII(TSignScriptKind::Symbol,
                                                     {QStringLiteral("[W#3]"), QStringLiteral("Line=0,0,10,10")},
                                                     QStringLiteral("SYMBOLS"), line));
    auto* cgm = TKolvexSubForm::Create<TMeth_ExportCGMSymbols>(nullptr);
    cgm->MShowType = CWS_Modal;
    ASSERT_TRUE(cgm->TreeViewChange(Symbol.get()));
    {
        TModalDialogDriver driver;
        driver.ExpectClick(GetResMessage(1651));
        cgm->ButtonOKClick();
    }
    const QString folder = ProgramConfig()->GetConfigSystem()->CGMLibFolder();
    // One file per symbol is expected, named after the library and the number padded to five
    // digits: symbol 3 of SYMBOLS gives SYMBOLS_00003.cgm. On failure the folder's content is
    // printed.
    EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("SYMBOLS_00003.cgm"))))
        << QDir(folder).entryList().join(u' ').toStdString();
    cgm->Free();

    UninstallGraphicsSignScriptServices();
    EXPECT_NE(&KolvexSignScriptServices(), &GraphicsSignScriptServices());
    FreeSymbolRegistry();
    FreeSignRegistry();
    InstallKolvexSignScriptServices(&Services);
}

// Without the graphics layer the commands say so instead of building nothing.
TEST_F(SignScriptCommandsTest, DefaultServicesRefuseToBuild)
{
    // Null selects the built-in default services. Building and reading a graphic throw there,
    // while asking for a library simply returns null.
    InstallKolvexSignScriptServices(nullptr);
    qint32 line = 0;
    EXPECT_THROW(KolvexSignScriptServices().CreateFromASCII(TSignScriptKind::Pattern, {}, QStringLiteral("X"), line),
                 EKolvexError);
    QStringList lines;
    EXPECT_THROW(KolvexSignScriptServices().CreateSignFromGraphic(QStringLiteral("a.kgf"), lines), EKolvexError);
    EXPECT_FALSE(KolvexSignScriptServices().LoadLibrary(TSignScriptKind::Symbol, QStringLiteral("X")));
    InstallKolvexSignScriptServices(&Services);
}

TEST_F(SignScriptCommandsTest, CommandsAreRegistered)
{
    TKolvexMethodHandler& handler = MainWindow()->MethodHandler();
    RegisterDictionaryFrameMethods(handler);
    struct TReg {
        TMethodIdent Ident;
        const char* ClassName;
        TMethodShowType Show;
    };
    for (const TReg& r : QList<TReg>{{CWT_EditSgn, "TMethEditSignAndSymb", CWS_NoModal},
                                     {CWT_ImportSig, "TImportPatterns", CWS_Modal},
                                     {CWT_ExportCGMSymbols, "TMeth_ExportCGMSymbols", CWS_Modal}}) {
        const TKolvexMethodRegistration* registration = handler.Registration(r.Ident);
        ASSERT_TRUE(registration) << r.ClassName;
        // Compared as QString because EXPECT_EQ on two char pointers would compare the addresses
        // and not the names.
        EXPECT_EQ(QString::fromLatin1(registration->MethodClass->ClassName), QString::fromLatin1(r.ClassName));
        EXPECT_EQ(registration->ShowType, r.Show);
    }
}

}   // namespace
}   // namespace SignScriptCommands_test
