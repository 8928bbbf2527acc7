/*
 * Drives the dictionary dialogs against a registration in a temporary folder and checks the
 * outcome in the form's own state, in the registration in memory and in the files on disk. The
 * fixtures build on one another: the base one sets up messages, configuration, languages and
 * registration in that order, the export one adds a saved dictionary and a form, and the
 * export-all one adds a project database and an application root. Forms are made with Create and
 * released with Free, and those that work on a tree node receive it through TreeViewChange before
 * their OK step. A TModalDialogDriver gets its answers before the call that opens a modal dialog,
 * because such a call does not return until the dialog is closed. Exports are checked by opening
 * the SQLite file again through a separate connection.
 */
#include "dictionaries/frames/DLG_CreateDictionary.h"
#include "dictionaries/frames/Func_ExportDictionary.h"
#include "dictionaries/frames/DictionaryFrameMethods.h"
#include "dictionaries/frames/Meth_DBDictionaryParams.h"
#include "dictionaries/frames/Meth_Dictionary_Delete.h"
#include "dictionaries/frames/Meth_ExportAllDictionaries.h"
#include "dictionaries/frames/dlg_allg_ChooseName.h"

#include "config/TK_KolvexConfig.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexApplication.h"
#include "core/util/KolvexInteraction.h"
#include "db/connection/KDO_ConnectionString.h"
#include "db/project/PJ_TC.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "db/project/TK_Databases.h"
#include "measurements/TK_MeasurementDescription.h"
#include "ui/controls/KolvexVisComponents.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "dictionaries/TK_DictionaryRegistrationItem.h"
#include "tests/dictionaries/Dictionaries_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/forms/KolvexMethodRegistration.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace DictionaryCommands_test {
namespace {

// A message box's text as written (the box breaks long lines).
QString Flat(QString text)
{
    // Only the line feeds go and nothing takes their place, so the result equals the message only
    // where the box adds its breaks without dropping a character. A line feed that belongs to the
    // message itself would vanish too.
    return text.remove(u'\n');
}

// The valid IDs are 1 and 2, and the names stand in the same order, so list index plus one gives
// the ID. The create test relies on this with language + 1.
class TTwoLanguages final : public IKolvexTranslationTypes {
public:
    bool HasTranslationType(quint16 id) const override { return id == 1 || id == 2; }
    QStringList GetTypeNames() const override
    {
        return {QStringLiteral("German [1]"), QStringLiteral("English [2]")};
    }
};

// The user interface with the dictionary classes, a configuration over a temporary
// installation (system folder Root + "SYSLIB/", system-edit mode), the run's registration
// holding the file dictionary "EXISTING" ("Existing dictionary") and the database dictionary
// "DBDIC001", and two languages.
class DictionaryCommandsTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        // The lambda calls a virtual method, so a derived fixture can have more classes registered
        // at this early step without repeating the setup.
        StartTestMessages([this] { RegisterTestClasses(); });
        TKolvexUiTest::SetUp();
        ASSERT_TRUE(Dir.isValid());
        // The folder has to exist before tests write into it, since QFile does not create missing
        // directories.
        ASSERT_TRUE(QDir().mkpath(Dir.path() + QStringLiteral("/SYSLIB")));
        // With empty text no INI file is made and the defaults apply. The QFile goes out of scope
        // at the end of this block, which flushes and closes it before CreateProgramConfig is
        // called.
        if (const QByteArray ini = IniText(); !ini.isEmpty()) {
            QFile file(Dir.path() + QStringLiteral("/KOLVEX.INI"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(ini);
        }
        CreateProgramConfig(Dir.path() + u'/');
        InstallKolvexTranslationTypes(&Languages);
        CreateSystemDictionaryRegistration();
        Registration = SystemDictionaryRegistration();
        // Only the entry is added and no dictionary file is written, so loading EXISTING throws
        // until a test saves such a file.
        Registration->AddRegistrationItem(QStringLiteral("EXISTING"), QStringLiteral("Existing dictionary"), false, 1,
                                          0, QString());
        TKClass_DictionaryRegistrationItem* db = Registration->AddRegistrationItem(
            QStringLiteral("DBDIC001"), QStringLiteral("Soil table"), false, 1, 0, QString());
        db->SetIsDatabaseDictionary(true);
        db->SetDatabaseSource(QStringLiteral("SOILS"));
        db->SetDatabaseFieldCode(QStringLiteral("CODE"));
        db->SetDatabaseFieldLong(QStringLiteral("LONGTEXT"));
        MainWindow();
    }
    // The translation types are withdrawn here because the installed pointer refers to the member
    // Languages, which is destroyed together with the fixture shortly afterwards.
    void TearDown() override
    {
        FreeSystemDictionaryRegistration();
        InstallKolvexTranslationTypes(nullptr);
        FreeProgramConfig();
        TKolvexUiTest::TearDown();
        StopTestMessages();
    }

    // SetUp calls this before the configuration is created, so an override may use only members
    // that are already set by then.
    virtual QByteArray IniText() const { return {}; }
    virtual void RegisterTestClasses() { RegisterDictionaryTestClasses(); }
    QString SystemFolder() const { return DictionarySystemFolder(); }
    QList<int> PostedCommands()
    {
        // Pending events are handled first, so that commands still waiting in the event queue are
        // counted. The list is not cleared, so it holds the commands of the whole test.
        ProcessEvents();
        return MainWindow()->CommandNumbers();
    }
    // The node's own copy of the registration entry.
    TKOwned<TK_Kolvex> NodeCopy(const QString& descriptor) const
    {
        // The entry is used unchecked, so the descriptor must be registered. As the tests hand
        // this copy to the forms, a change shows up in Registration only if the form looks up the
        // registered entry itself.
        return Registration->GetRegistrationItemByDescriptor(descriptor)->CreateCopy();
    }
    // A registration read back from the system folder.
    TKOwned<TKClass_DictionaryRegistration> SavedRegistration() const
    {
        // A fresh object that shares nothing with Registration, so an entry found in it must have
        // come from the disk.
        auto saved = TK_Kolvex::CreateRoot<TKClass_DictionaryRegistration>();
        saved->LoadDictionaryRegistration(SystemFolder());
        return saved;
    }

    QTemporaryDir Dir;
    TTwoLanguages Languages;
    // Borrowed: FreeSystemDictionaryRegistration in TearDown ends its life, so forms and nodes
    // that use it must be finished before then.
    TKClass_DictionaryRegistration* Registration = nullptr;
};

// ---- Create dictionary ----

struct TCreateCase {
    const char* Descriptor;
    const char* Name;
    int Language;       // index in the list, -1 none
    quint16 MsgId;      // 0: created
    // Values for the message's placeholders; an empty list makes the test compare with the
    // unformatted text.
    QVariantList Args;
    const char* Focus;  // the focused edit after the message
};

TEST_F(DictionaryCommandsTest, CreateDialogChecksEachEntryInOrder)
{
    // Each case has one faulty entry, so the message and the focused field tell which check fired.
    // The first four descriptors fail for lower case, a hyphen, seven characters and nine
    // characters. "existing" gets the format message 4169 and not the duplicate message 4170, so
    // the format is checked first. " EXISTING " has ten characters but is reported as the
    // duplicate EXISTING, so blanks are trimmed before either check. Dictionary names are compared
    // without regard to case.
    const QList<TCreateCase> cases{
        {"abcd1234", "Rock", 0, 4169, {}, "EDDesc"},
        {"ABC-1234", "Rock", 0, 4169, {}, "EDDesc"},
        {"ABCDEFG", "Rock", 0, 4169, {}, "EDDesc"},
        {"ABCDEFGHI", "Rock", 0, 4169, {}, "EDDesc"},
        {"existing", "Rock", 0, 4169, {}, "EDDesc"},
        {" EXISTING ", "Rock", 0, 4170, {QStringLiteral("EXISTING")}, "EDDesc"},
        {"ABCD1234", "  ", 0, 1643, {}, "EDName"},
        {"ABCD1234", "existing DICTIONARY", 0, 4171, {QStringLiteral("existing DICTIONARY")}, "EDName"},
        {"ABCD1234", "Rock", -1, 4172, {}, "CBLang"},
    };
    for (const TCreateCase& c : cases) {
        SCOPED_TRACE(c.Descriptor);
        auto* dialog = TKolvexSubForm::Create<TDlgCreateDictionary>(nullptr);
        dialog->show();
        dialog->EDDesc->setText(QString::fromUtf8(c.Descriptor));
        dialog->EDName->setText(QString::fromUtf8(c.Name));
        dialog->CBLang->setCurrentIndex(c.Language);
        // Focus starts on the button, so finding it on an entry field afterwards shows that the
        // dialog moved it there.
        dialog->ButtonOK->setFocus();
        TModalDialogDriver driver;
        driver.ExpectClick(GetResMessage(1651));
        dialog->ButtonOKClick();
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records()[0].Title, GetResMessage(1635));
        EXPECT_EQ(Flat(driver.Records()[0].Text),
                  c.Args.isEmpty() ? GetResMessage(c.MsgId) : GetResMessageFmt(c.MsgId, c.Args));
        EXPECT_EQ(driver.Records()[0].Icon, QStringLiteral("error"));
        ASSERT_TRUE(dialog->focusWidget());
        EXPECT_EQ(dialog->focusWidget()->objectName(), QString::fromUtf8(c.Focus));
        EXPECT_EQ(dialog->ModalResult(), mrNone);
        EXPECT_TRUE(dialog->NewDesc.isEmpty());
        dialog->Free();
    }
    // The two entries are those of the setup: the refused attempts must have registered nothing,
    // written no file and posted no refresh.
    EXPECT_EQ(Registration->RegistrationItemCount(), 2);
    EXPECT_TRUE(QDir(SystemFolder()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(PostedCommands().isEmpty());
}

TEST_F(DictionaryCommandsTest, CreateDialogWritesRegistersAndRefreshesTheNodes)
{
    for (const auto& [descriptor, name, language] :
         QList<std::tuple<QString, QString, int>>{{"ABCD1234", "Rock types", 1}, {"12345678", "Colours", 0}}) {
        SCOPED_TRACE(descriptor.toStdString());
        auto* dialog = TKolvexSubForm::Create<TDlgCreateDictionary>(nullptr);
        EXPECT_EQ(dialog->windowTitle(), GetResMessage(4168));
        EXPECT_EQ(dialog->CBLang->count(), 2);
        // The blanks check that both entries are trimmed. " ABCD1234" has nine characters and
        // would be refused if it were tested as typed.
        dialog->EDDesc->setText(u' ' + descriptor);
        dialog->EDName->setText(name + u' ');
        dialog->CBLang->setCurrentIndex(language);
        TModalDialogDriver driver;
        dialog->ButtonOKClick();
        EXPECT_TRUE(driver.Records().isEmpty());
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        EXPECT_EQ(dialog->ModalResult(), mrOk);
        EXPECT_EQ(dialog->NewDesc, descriptor);
        dialog->Free();

        const TKClass_DictionaryRegistrationItem* item = Registration->GetRegistrationItemByDescriptor(descriptor);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->DisplayName(), name);
        // The list index counts from 0 and the ID from 1: index 1 of "Rock types" is stored as 2,
        // index 0 of "Colours" as 1.
        EXPECT_EQ(item->LanguageID(), language + 1);
        EXPECT_FALSE(item->IsDatabaseDictionary());
        // Loading from the system folder shows that the dictionary file was written as well as the
        // entry. The dictionary stays with the registration, where FindLoadedDictionary can find
        // it, so the pointer is not released here.
        TKClass_Dictionary* loaded = Registration->LoadStreamDictionary(descriptor, SystemFolder());
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->Description()->DisplayName(), name);
        EXPECT_TRUE(SavedRegistration()->GetRegistrationItemByDescriptor(descriptor));
    }
    // One refresh for each of the two dictionaries; the main window keeps collecting across the
    // loop.
    EXPECT_EQ(PostedCommands(), (QList<int>{kmc_RefreshDictionaries, kmc_RefreshDictionaries}));
}

TEST_F(DictionaryCommandsTest, CreateDialogAsksBeforeReplacingAnUnregisteredFile)
{
    // The file has no entry in the registration, so the duplicate check on the descriptor lets it
    // through and the dialog has to look at the disk as well.
    const QString file = SystemFolder() + QStringLiteral("ABCD1234.KSD");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    auto* dialog = TKolvexSubForm::Create<TDlgCreateDictionary>(nullptr);
    dialog->EDDesc->setText(QStringLiteral("ABCD1234"));
    dialog->EDName->setText(QStringLiteral("Rock types"));
    dialog->CBLang->setCurrentIndex(0);
    {
        // Each round has a driver in its own scope, so the count of records starts again and is 1
        // both times.
        TModalDialogDriver driver;
        driver.ExpectClick(QStringLiteral("&No"));
        dialog->ButtonOKClick();
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(Flat(driver.Records()[0].Text), GetResMessageFmt(2996, {file}));
        EXPECT_EQ(driver.Records()[0].Title, GetResMessage(1732));
    }
    // After "No" the same dialog stays usable with its entries kept, which lets the second round
    // below just press OK again.
    EXPECT_EQ(dialog->ModalResult(), mrNone);
    EXPECT_EQ(dialog->EDDesc->text(), QStringLiteral("ABCD1234"));
    EXPECT_EQ(dialog->EDName->text(), QStringLiteral("Rock types"));
    EXPECT_EQ(dialog->CBLang->currentIndex(), 0);
    EXPECT_FALSE(Registration->GetRegistrationItemByDescriptor(QStringLiteral("ABCD1234")));
    {
        // The old bytes must be intact: the question has to come before the file is opened for
        // writing, as opening it would already empty it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("old"));
    }
    {
        TModalDialogDriver driver;
        driver.ExpectClick(QStringLiteral("&Yes"));
        dialog->ButtonOKClick();
        EXPECT_EQ(driver.Records().size(), 1);
    }
    EXPECT_EQ(dialog->ModalResult(), mrOk);
    dialog->Free();
    EXPECT_TRUE(Registration->GetRegistrationItemByDescriptor(QStringLiteral("ABCD1234")));
    // Loading works only if a real dictionary has taken the place of the text "old".
    EXPECT_TRUE(Registration->LoadStreamDictionary(QStringLiteral("ABCD1234"), SystemFolder()));
}

TEST_F(DictionaryCommandsTest, CreateDictionaryDialogReturnsEmptyWhenCancelled)
{
    // CreateDictionaryDialog creates and runs its form itself, unlike the tests above that call
    // ButtonOKClick on a form of their own. The Cancel answer therefore has to be waiting before
    // the call.
    TModalDialogDriver driver;
    driver.ExpectClick(GetResMessage(1652));
    EXPECT_TRUE(CreateDictionaryDialog().isEmpty());
    EXPECT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(Registration->RegistrationItemCount(), 2);
}

// ---- Choose name ----

TEST_F(DictionaryCommandsTest, ChooseNameDialogReturnsTheSelectedIndexOnly)
{
    const QStringList names{QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")};
    struct TChoice {
        int Select;
        const char* Button;
        bool Result;
    };
    // OK without a selection (-1) counts as no choice and gives false like Cancel. The last case
    // selects index 2 and then cancels, so a selection alone must not reach the caller.
    for (const TChoice& c : QList<TChoice>{{1, "OK", true}, {-1, "OK", false}, {2, "Cancel", false}}) {
        SCOPED_TRACE(c.Select);
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* form = qobject_cast<TDlgChooseName*>(dialog);
            ASSERT_TRUE(form);
            EXPECT_EQ(form->CBDropDownList_Names->count(), 3);
            form->CBDropDownList_Names->setCurrentIndex(c.Select);
            TModalDialogDriver::ClickButton(dialog, c.Button == QLatin1String("OK") ? GetResMessage(1651)
                                                                                   : GetResMessage(1652));
        });
        // 99 lies outside the valid indexes 0 to 2, so finding it afterwards shows that the
        // argument was left untouched.
        int index = 99;
        // The point is the dialog's upper right corner. QRect::right gives the last column inside
        // the rectangle, so a dialog that ends at 600 reports 599 and the check below adds 1.
        EXPECT_EQ(ChooseNameDialog(5832, names, index, QPoint(600, 200)), c.Result);
        EXPECT_EQ(index, c.Result ? c.Select : 99);
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records()[0].Title, GetResMessage(5832));
        // The right edge at the point's x, the top at its y.
        EXPECT_EQ(driver.Records()[0].Geometry.right() + 1, 600);
        EXPECT_EQ(driver.Records()[0].Geometry.top(), 200);
    }
}

// ---- Database dictionary names ----

TEST_F(DictionaryCommandsTest, DatabaseParamsShowTheNamesOfDatabaseDictionariesOnly)
{
    auto* form = TKolvexSubForm::Create<TExtDicProp>(nullptr);
    // Set by hand because the form is not opened through the method handler; CWS_Modal is the show
    // type this class is registered with.
    form->MShowType = CWS_Modal;
    TKOwned<TK_Kolvex> fileNode = NodeCopy(QStringLiteral("EXISTING"));
    // A false result turns the node down: this form takes only entries marked as database
    // dictionaries.
    EXPECT_FALSE(form->TreeViewChange(fileNode.get()));
    form->Free();

    form = TKolvexSubForm::Create<TExtDicProp>(nullptr);
    form->MShowType = CWS_Modal;
    TKOwned<TK_Kolvex> node = NodeCopy(QStringLiteral("DBDIC001"));
    ASSERT_TRUE(form->TreeViewChange(node.get()));
    EXPECT_EQ(form->windowTitle(), GetResMessage(2427));
    EXPECT_EQ(form->ED1->text(), QStringLiteral("SOILS"));
    EXPECT_EQ(form->ED2->text(), QStringLiteral("CODE"));
    EXPECT_EQ(form->ED3->text(), QStringLiteral("LONGTEXT"));
    // The setup gives DBDIC001 no norm field, so this edit stays empty.
    EXPECT_EQ(form->ED4->text(), QString());
    EXPECT_TRUE(form->ED1->isEnabled());
    EXPECT_TRUE(form->ButtonOK->isEnabled());
    form->Free();
}

TEST_F(DictionaryCommandsTest, DatabaseParamsRefuseNamesThatAreNoPlainIdentifiers)
{
    struct TBad {
        int Edit;
        const char* Name;
    };
    // One edit gets the bad name while the others keep their loaded values, so the message and the
    // focus must point to that edit. Together the cases cover all four edits.
    for (const TBad& bad : QList<TBad>{{1, "SOILS; DROP TABLE X"},
                                       {1, ""},
                                       {2, "a.b.c"},
                                       {3, "1CODE"},
                                       {4, "NORM TEXT"},
                                       {1, "\"SOILS\""}}) {
        SCOPED_TRACE(bad.Name);
        auto* form = TKolvexSubForm::Create<TExtDicProp>(nullptr);
        form->MShowType = CWS_Modal;
        TKOwned<TK_Kolvex> node = NodeCopy(QStringLiteral("DBDIC001"));
        ASSERT_TRUE(form->TreeViewChange(node.get()));
        form->show();
        // Edit counts from 1 like ED1 to ED4, so Edit 3 is edits[2].
        QLineEdit* edits[] = {form->ED1, form->ED2, form->ED3, form->ED4};
        edits[bad.Edit - 1]->setText(QString::fromUtf8(bad.Name));
        TModalDialogDriver driver;
        driver.ExpectClick(GetResMessage(1651));
        form->ButtonOKClick();
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records()[0].Title, GetResMessage(1635));
        EXPECT_EQ(Flat(driver.Records()[0].Text), GetResMessageFmt(4192, {QString::fromUtf8(bad.Name).trimmed()}));
        EXPECT_EQ(form->ModalResult(), mrNone);
        EXPECT_EQ(form->focusWidget(), edits[bad.Edit - 1]);
        form->Free();
    }
    // SetUp fills the registration in memory without saving it, so a registration file found here
    // would have been written by a refused dialog.
    EXPECT_EQ(Registration->GetRegistrationItemByDescriptor(QStringLiteral("DBDIC001"))->DatabaseSource(),
              QStringLiteral("SOILS"));
    EXPECT_FALSE(QFile::exists(SystemFolder() + TKClass_DictionaryRegistration::FileName()));
}

TEST_F(DictionaryCommandsTest, DatabaseParamsSaveTheNamesIntoTheRegistration)
{
    auto* form = TKolvexSubForm::Create<TExtDicProp>(nullptr);
    form->MShowType = CWS_Modal;
    TKOwned<TK_Kolvex> node = NodeCopy(QStringLiteral("DBDIC001"));
    ASSERT_TRUE(form->TreeViewChange(node.get()));
    // Blanks around the name are trimmed, and one dot between two names is allowed, so
    // "dbo.SOIL_TYPES" is what must be stored.
    form->ED1->setText(QStringLiteral(" dbo.SOIL_TYPES "));
    form->ED2->setText(QStringLiteral("KEY1"));
    form->ED3->setText(QStringLiteral("_TEXT"));
    form->ED4->setText(QStringLiteral("SYMBOL"));
    // The test stands in for the modal loop: ButtonOKClick checks the entries and sets ModalResult
    // without a message, then ExecuteModalOK completes the work and reports it. The driver is
    // therefore needed only from there on.
    form->ButtonOKClick();
    EXPECT_EQ(form->ModalResult(), mrOk);
    TModalDialogDriver driver;
    driver.ExpectClick(GetResMessage(1651));
    // Starts as false, so that true afterwards shows the method has set it.
    bool treeFocus = false;
    form->ExecuteModalOK(treeFocus);
    EXPECT_TRUE(treeFocus);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(Flat(driver.Records()[0].Text), GetResMessage(2479));
    EXPECT_EQ(driver.Records()[0].Title, GetResMessage(2355));
    form->Free();

    const TKOwned<TKClass_DictionaryRegistration> saved = SavedRegistration();
    // The entry in memory and the one read back from disk must agree. The casts give both pointers
    // the same const type, which a braced list needs for its element type to be deduced.
    for (const TKClass_DictionaryRegistration* registration :
         {static_cast<const TKClass_DictionaryRegistration*>(Registration),
          static_cast<const TKClass_DictionaryRegistration*>(saved.get())}) {
        const TKClass_DictionaryRegistrationItem* item =
            registration->GetRegistrationItemByDescriptor(QStringLiteral("DBDIC001"));
        ASSERT_TRUE(item);
        EXPECT_EQ(item->DatabaseSource(), QStringLiteral("dbo.SOIL_TYPES"));
        EXPECT_EQ(item->DatabaseFieldCode(), QStringLiteral("KEY1"));
        EXPECT_EQ(item->DatabaseFieldLong(), QStringLiteral("_TEXT"));
        EXPECT_EQ(item->DatabaseFieldNorm(), QStringLiteral("SYMBOL"));
    }
}

// Outside system-edit mode the names are shown only.
class DictionaryCommandsViewTest : public DictionaryCommandsTest {
protected:
    // The base SetUp writes this text to KOLVEX.INI before the configuration is created, so
    // system-edit mode is already off when the forms are made.
    QByteArray IniText() const override { return "[System]\r\nSysObjChange=0\r\n"; }
};

TEST_F(DictionaryCommandsViewTest, DatabaseParamsOnlyShowTheNames)
{
    // Confirms that the INI setting was read; otherwise the checks below would run in the wrong
    // mode.
    ASSERT_FALSE(DictionarySystemEditMode());
    auto* form = TKolvexSubForm::Create<TExtDicProp>(nullptr);
    form->MShowType = CWS_Modal;
    EXPECT_EQ(form->windowTitle(), GetResMessage(2430));
    TKOwned<TK_Kolvex> node = NodeCopy(QStringLiteral("DBDIC001"));
    ASSERT_TRUE(form->TreeViewChange(node.get()));
    EXPECT_EQ(form->ED1->text(), QStringLiteral("SOILS"));
    for (QLineEdit* edit : {form->ED1, form->ED2, form->ED3, form->ED4})
        EXPECT_FALSE(edit->isEnabled());
    EXPECT_FALSE(form->ButtonOK->isEnabled());
    // Setting text works on a disabled edit, and the handler is called directly, past the disabled
    // button. The form itself must therefore refuse to finish, and ExecuteModalOK must save
    // nothing and show no message.
    form->ED1->setText(QStringLiteral("OTHER"));
    form->ButtonOKClick();
    EXPECT_EQ(form->ModalResult(), mrNone);
    TModalDialogDriver driver;
    bool treeFocus = false;
    form->ExecuteModalOK(treeFocus);
    EXPECT_TRUE(driver.Records().isEmpty());
    form->Free();
    EXPECT_EQ(Registration->GetRegistrationItemByDescriptor(QStringLiteral("DBDIC001"))->DatabaseSource(),
              QStringLiteral("SOILS"));
    EXPECT_FALSE(QFile::exists(SystemFolder() + TKClass_DictionaryRegistration::FileName()));
}

TEST(DictionaryFrameMethods, PlainDatabaseIdentifiers)
{
    // A plain identifier is one name, or two joined by a dot. Each part starts with an ASCII
    // letter or an underscore and goes on with letters, digits or underscores: "a_b.C2" passes,
    // "a.b.c" has one part too many, and "a." and ".a" each have an empty part.
    for (const char* good : {"SOILS", "dbo.SOILS", "_x1", "a_b.C2"})
        EXPECT_TRUE(IsPlainDatabaseIdentifier(QString::fromUtf8(good))) << good;
    // Characters with a meaning in SQL are refused, among them the blank, hyphen, semicolon,
    // apostrophe and square brackets. The escaped entry is a single character outside ASCII.
    for (const char* bad : {"", ".", "a.", ".a", "a.b.c", "1a", "a b", "a-b", "a;b", "\xc3\xa4", "a'b", "[a]"})
        EXPECT_FALSE(IsPlainDatabaseIdentifier(QString::fromUtf8(bad))) << bad;
}

// ---- Export one dictionary ----

// The code rows of the table in the SQLite file, "code=long text of language 1"; "missing" without the table.
QStringList ExportedCodes(const QString& file, const QString& table)
{
    QStringList rows;
    {
        // The connection has its own name, which keeps it apart from Qt's default connection. Both
        // db and query must be destroyed before removeDatabase is called, since Qt warns about a
        // connection still in use; the inner braces see to that.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("exported"));
        db.setDatabaseName(file);
        if (!db.open())
            return {QStringLiteral("cannot open")};
        if (!db.tables().contains(table, Qt::CaseInsensitive)) {
            rows.append(QStringLiteral("missing"));
        } else {
            QSqlQuery query(db);
            // A table name cannot be bound as a query parameter, so it is joined into the
            // statement; the callers pass a fixed name.
            if (!query.exec(QStringLiteral("SELECT CODE_INP, CODE_L1 FROM ") + table))
                return {QStringLiteral("cannot read")};
            while (query.next())
                rows.append(query.value(0).toString() + u'=' + query.value(1).toString());
        }
        db.close();
    }
    // The query has no ORDER BY, so the rows come in no guaranteed order; sorting makes them
    // comparable with a fixed list.
    rows.sort();
    QSqlDatabase::removeDatabase(QStringLiteral("exported"));
    return rows;
}

// The using declaration gives AddCode the struct's public access, so the export fixture can call
// it without deriving from DictionaryFixture.
struct TCodeAdder : DictionaryFixture {
    using DictionaryFixture::AddCode;
};

// The tables of the SQLite file, upper case and sorted.
QStringList ExportedTables(const QString& file)
{
    // A file that cannot be opened gives the same empty list as a database without tables.
    QStringList tables;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("exported"));
        db.setDatabaseName(file);
        if (db.open())
            tables = db.tables();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("exported"));
    for (QString& table : tables)
        table = table.toUpper();
    tables.sort();
    return tables;
}

class DictionaryExportTest : public DictionaryCommandsTest {
protected:
    void SetUp() override
    {
        DictionaryCommandsTest::SetUp();
        // The dictionary is saved to the system folder and registered in separate steps. This
        // object is released when SetUp ends, so the form has to load its own from the file.
        auto soil = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
        soil->PrepareEmptyDictionary(QStringLiteral("SOIL"), QStringLiteral("Soil types"), QString(), 0, 1);
        TCodeAdder::AddCode(soil->Codes(), QStringLiteral("S"), QStringLiteral("Sand"));
        TCodeAdder::AddCode(soil->Codes(), QStringLiteral("G"), QStringLiteral("Gravel"));
        soil->SaveKolvexClassToFile(SystemFolder() + QStringLiteral("SOIL.KSD"));
        Registration->AddRegistrationItem(QStringLiteral("SOIL"), QStringLiteral("Soil types"), false, 1, 0, QString());
        // Possible only after the entry has been added, as NodeCopy uses the entry it finds
        // without a check.
        Node = NodeCopy(QStringLiteral("SOIL"));
        Form = TKolvexSubForm::Create<TFunc_ExportDictionary>(nullptr);
        Form->MShowType = CWS_Function;
        Target = Dir.path() + QStringLiteral("/export.sqlite");
    }
    void TearDown() override
    {
        // The form goes first because its OneDic points to a dictionary held by the registration,
        // which the base TearDown frees.
        Form->Free();
        DictionaryCommandsTest::TearDown();
    }
    TKOwned<TK_Kolvex> Node;
    TFunc_ExportDictionary* Form = nullptr;
    QString Target;
    // Takes effect only in tests that place a TKInteractionGuard on it. It records captions, texts
    // and stops, and CancelAtStep makes it cancel an export.
    TKRecordingInteraction Interaction;
};

TEST_F(DictionaryExportTest, NodeCheckLoadsTheDictionaryOfFileNodesOnly)
{
    // EXISTING is registered but has no file, so loading fails with an exception and OneDic must
    // stay null.
    TKOwned<TK_Kolvex> missing = NodeCopy(QStringLiteral("EXISTING"));
    EXPECT_THROW(Form->TreeViewChange(missing.get()), std::exception);
    EXPECT_EQ(Form->OneDic, nullptr);
    // The fixture's form is replaced, and the new one must be stored in Form again because
    // TearDown frees whatever Form points to.
    Form->Free();
    Form = TKolvexSubForm::Create<TFunc_ExportDictionary>(nullptr);
    Form->MShowType = CWS_Function;
    ASSERT_TRUE(Form->TreeViewChange(Node.get()));
    ASSERT_TRUE(Form->OneDic);
    // The same pointer, not an equal copy: the form uses the dictionary that the registration has
    // loaded.
    EXPECT_EQ(Form->OneDic, Registration->FindLoadedDictionary(QStringLiteral("SOIL")));
}

TEST_F(DictionaryExportTest, ExportCreatesTheFileAndWritesTheCodeTable)
{
    TKInteractionGuard guard(Interaction);
    ASSERT_TRUE(Form->TreeViewChange(Node.get()));
    ASSERT_FALSE(QFile::exists(Target));
    EXPECT_TRUE(Form->ExportToFile(Target));
    EXPECT_TRUE(QFile::exists(Target));
    // SetUp adds only S and G; the row "D=Dummy" comes on top, so two codes give three rows.
    EXPECT_EQ(ExportedCodes(Target, QStringLiteral("SOIL")),
              (QStringList{QStringLiteral("D=Dummy"), QStringLiteral("G=Gravel"), QStringLiteral("S=Sand")}));
    // One dictionary makes two tables, its own name and that name with a D appended; the codes
    // read above are in the first.
    EXPECT_EQ(ExportedTables(Target), (QStringList{QStringLiteral("SOIL"), QStringLiteral("SOILD")}));
    EXPECT_EQ(Interaction.Captions, QStringList{GetResMessage(2438)});
    EXPECT_EQ(Interaction.Texts.value(0), QStringLiteral("Soil types"));
    EXPECT_EQ(Interaction.Stops, 1);
    // A second export into the same file replaces the rows.
    EXPECT_TRUE(Form->ExportToFile(Target));
    EXPECT_EQ(ExportedCodes(Target, QStringLiteral("SOIL")).size(), 3);
}

TEST_F(DictionaryExportTest, CancelledExportWritesNothingAndReportsNoSuccess)
{
    TKInteractionGuard guard(Interaction);
    ASSERT_TRUE(Form->TreeViewChange(Node.get()));
    // The cancel comes at the second step and not at the start; even then the result must be false
    // and no table may remain.
    Interaction.CancelAtStep = 2;
    EXPECT_FALSE(Form->ExportToFile(Target));
    // SQLite opens a missing file as an empty database, so this holds whether or not the cancelled
    // export left a file behind.
    EXPECT_TRUE(ExportedTables(Target).isEmpty());
}

TEST_F(DictionaryExportTest, ExecutionAsksForTheFileAndReportsTheExport)
{
    TKInteractionGuard guard(Interaction);
    ASSERT_TRUE(Form->TreeViewChange(Node.get()));
    TModalDialogDriver driver;
    // In the first round the file dialog is rejected, so ExecuteModalOK must return without
    // exporting or showing a message.
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
        ASSERT_TRUE(fileDialog);
        fileDialog->reject();
    });
    bool treeFocus = false;
    Form->ExecuteModalOK(treeFocus);
    EXPECT_FALSE(QFile::exists(Target));
    const QString target = Target;
    const QString folder = Dir.path();
    driver.Expect([folder](QWidget* dialog, const TModalDialogRecord&) {
        auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
        ASSERT_TRUE(fileDialog);
        // The dialog is moved to the test's folder, so that the bare file name entered below leads
        // to Target.
        fileDialog->setDirectory(folder);
        // "fileNameEdit" and "buttonBox" are the object names inside Qt's own file dialog; a
        // native system dialog has no such child widgets to find.
        auto* edit = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(edit);
        edit->setText(QStringLiteral("export.sqlite"));
        auto* box = fileDialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        ASSERT_TRUE(box);
        QTest::mouseClick(box->button(QDialogButtonBox::Save), Qt::LeftButton);
    });
    driver.ExpectClick(GetResMessage(1651));
    Form->ExecuteModalOK(treeFocus);
    EXPECT_TRUE(QFile::exists(target));
    // Three dialogs in all: the rejected file dialog, the accepted one, and at index 2 the message
    // about the finished export.
    ASSERT_EQ(driver.Records().size(), 3);
    EXPECT_EQ(Flat(driver.Records()[2].Text), GetResMessageFmt(1875, {QStringLiteral("Soil types")}));
    EXPECT_EQ(driver.Records()[2].Title, GetResMessage(2438));
    EXPECT_EQ(ExportedCodes(target, QStringLiteral("SOIL")).size(), 3);
}

// ---- Export all dictionaries ----

// The configured database "Project", an SQLite file of the test's folder, and the application
// root holding the database list.
class DictionaryExportAllTest : public DictionaryExportTest {
protected:
    void SetUp() override
    {
        // Must be set before the base SetUp runs, because that calls IniText, which puts this path
        // into the connection string.
        ProjectFile = Dir.path() + QStringLiteral("/project.sqlite");
        {
            // The file is left empty, which SQLite accepts as a database without tables.
            QFile file(ProjectFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        DictionaryExportTest::SetUp();
        // EXISTING has no file and would throw on loading, so it has to go before an export that
        // runs over the file dictionaries.
        Registration->RemoveRegistrationItemByDescriptor(QStringLiteral("EXISTING"));
        Root = TK_Kolvex::CreateRoot<TKClass_KolvexApplication>();
        // Only a raw pointer is handed over; Root keeps the ownership.
        SetKolvexApplicationRoot(Root.get());
        ExportAll = TKolvexSubForm::Create<TMeth_ExportAllDictionaries>(nullptr);
        ExportAll->MShowType = CWS_Modal;
    }
    void TearDown() override
    {
        ExportAll->Free();
        // The global pointer is cleared before Root is released, so it never refers to a destroyed
        // object.
        SetKolvexApplicationRoot(nullptr);
        Root.reset();
        DictionaryExportTest::TearDown();
    }
    void RegisterTestClasses() override
    {
        // This override replaces the base version and does not call it, so the dictionary classes
        // have to be registered here again.
        RegisterDictionaryTestClasses();
        RegisterMeasurementsModelClasses();
        RegisterProjectDatabaseClasses();
    }
    QByteArray IniText() const override
    {
        // The entry 1=Project names a further section, [Project], which holds the connection
        // string.
        return (QStringLiteral("[SystemDataBases]\r\n1=Project\r\n[Project]\r\nADOConnection=")
                + KDO_ConnectionStringForFile(ProjectFile, QString()) + QStringLiteral("\r\n"))
            .toUtf8();
    }
    QStringList Captions() const
    {
        QStringList captions;
        for (int i = 0; i < ExportAll->DBListView->ItemsCount(); ++i)
            captions.append(ExportAll->DBListView->ItemCaption(ExportAll->DBListView->ItemHandle(i)));
        return captions;
    }

    QString ProjectFile;
    TKOwned<TKClass_KolvexApplication> Root;
    TMeth_ExportAllDictionaries* ExportAll = nullptr;
};

TEST_F(DictionaryExportAllTest, ListsTheConfiguredDatabasesAndEnablesOkOnASelection)
{
    EXPECT_EQ(ExportAll->windowTitle(), GetResMessage(1883));
    EXPECT_EQ(ExportAll->LBHelp->text(), GetResMessage(1902));
    ASSERT_TRUE(ExportAll->TreeViewChange(Node.get()));
    EXPECT_EQ(Captions(), QStringList{QStringLiteral("Project")});
    EXPECT_FALSE(ExportAll->ButtonOk->isEnabled());
    // Called directly, past the disabled button: the handler itself must refuse to finish while
    // nothing is selected.
    ExportAll->ButtonOkClick();
    EXPECT_EQ(ExportAll->ModalResult(), mrNone);
    ExportAll->DBListView->SetItemSelected(ExportAll->DBListView->ItemHandle(0), true);
    EXPECT_TRUE(ExportAll->ButtonOk->isEnabled());
    ExportAll->ButtonOkClick();
    EXPECT_EQ(ExportAll->ModalResult(), mrOk);
}

TEST_F(DictionaryExportAllTest, ExportWritesEveryFileDictionaryAndClosesTheDatabaseAgain)
{
    TKInteractionGuard guard(Interaction);
    ASSERT_TRUE(ExportAll->TreeViewChange(Node.get()));
    ExportAll->DBListView->SetItemSelected(ExportAll->DBListView->ItemHandle(0), true);
    TModalDialogDriver driver;
    driver.ExpectClick(GetResMessage(1651));
    bool treeFocus = false;
    ExportAll->ExecuteModalOK(treeFocus);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(Flat(driver.Records()[0].Text), GetResMessage(1043));
    EXPECT_EQ(driver.Records()[0].Title, GetResMessage(1883));
    const TPJO_Database* database = GetDatabases()->FindDataBase(QStringLiteral("Project"));
    ASSERT_TRUE(database);
    // The export opens the database for its work and must close it again, although the object
    // stays in the database list.
    EXPECT_FALSE(database->IsOpen());
    EXPECT_TRUE(ExportedTables(ProjectFile).contains(QStringLiteral("SOIL")));
    EXPECT_TRUE(ExportedTables(ProjectFile).contains(QStringLiteral("SOILD")));
    EXPECT_EQ(ExportedCodes(ProjectFile, QStringLiteral("SOIL")).size(), 3);
    // A name that is not among the configured databases must raise an error and not be skipped
    // silently.
    EXPECT_THROW(TMeth_ExportAllDictionaries::ExportToDatabase(QStringLiteral("Nowhere")), EKolvexError);
}

TEST_F(DictionaryExportAllTest, CancelledExportIsNotReportedAsDone)
{
    TKInteractionGuard guard(Interaction);
    Interaction.CancelAtStep = 1;
    ASSERT_TRUE(ExportAll->TreeViewChange(Node.get()));
    ExportAll->DBListView->SetItemSelected(ExportAll->DBListView->ItemHandle(0), true);
    TModalDialogDriver driver;
    bool treeFocus = false;
    ExportAll->ExecuteModalOK(treeFocus);
    // No answer is prepared, as a cancelled run must end without the completion message.
    EXPECT_TRUE(driver.Records().isEmpty());
    EXPECT_FALSE(ExportedTables(ProjectFile).contains(QStringLiteral("SOIL")));
    // The database has to be closed on the cancelled path as well as after a complete export.
    EXPECT_FALSE(GetDatabases()->FindDataBase(QStringLiteral("Project"))->IsOpen());
}

// ---- Delete ----

TEST_F(DictionaryCommandsTest, DeleteRemovesTheEntryAndTheFileInTheSystemFolderOnly)
{
    auto existing = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
    existing->PrepareEmptyDictionary(QStringLiteral("EXISTING"), QStringLiteral("Existing dictionary"), QString(), 0, 1);
    // The file name is in lower case and the descriptor in upper case, so where the file system
    // tells them apart, loading and deleting must match names without regard to case.
    existing->SaveKolvexClassToFile(SystemFolder() + QStringLiteral("existing.ksd"));
    // A file of the same name one folder up, which the delete must leave alone.
    const QString outside = Dir.path() + QStringLiteral("/EXISTING.KSD");
    existing->SaveKolvexClassToFile(outside);
    // Loaded beforehand, so that the check near the end can tell removing the entry from unloading
    // the dictionary.
    ASSERT_TRUE(Registration->LoadStreamDictionary(QStringLiteral("EXISTING"), SystemFolder()));

    auto* form = TKolvexSubForm::Create<TMeth_Dictionary_Delete>(nullptr);
    form->MShowType = CWS_Modal;
    EXPECT_EQ(form->windowTitle(), GetResMessage(4175));
    TKOwned<TK_Kolvex> node = NodeCopy(QStringLiteral("EXISTING"));
    ASSERT_TRUE(form->TreeViewChange(node.get()));
    EXPECT_EQ(form->LTName->text(), QStringLiteral("Existing dictionary"));
    EXPECT_EQ(form->LB2->text(), GetResMessageFmt(4174, {QStringLiteral("Existing dictionary")}) + u' '
                                     + GetResMessage(4177));
    bool treeFocus = false;
    // No driver is set up, as ExecuteModalOK carries out the delete without opening a message box
    // of its own.
    form->ExecuteModalOK(treeFocus);
    form->Free();

    EXPECT_FALSE(Registration->GetRegistrationItemByDescriptor(QStringLiteral("EXISTING")));
    EXPECT_FALSE(SavedRegistration()->GetRegistrationItemByDescriptor(QStringLiteral("EXISTING")));
    // SetUp never saved the registration, so finding the other entry on disk shows that the delete
    // wrote the whole remaining list.
    EXPECT_TRUE(SavedRegistration()->GetRegistrationItemByDescriptor(QStringLiteral("DBDIC001")));
    EXPECT_FALSE(QFile::exists(SystemFolder() + QStringLiteral("existing.ksd")));
    EXPECT_TRUE(QFile::exists(outside));
    // A loaded copy stays until it is unloaded.
    EXPECT_TRUE(Registration->FindLoadedDictionary(QStringLiteral("EXISTING")));
    EXPECT_EQ(PostedCommands(), QList<int>{kmc_RefreshDictionaries});
}

TEST_F(DictionaryCommandsTest, DeleteHelpAndScreenshotMode)
{
    auto* form = TKolvexSubForm::Create<TMeth_Dictionary_Delete>(nullptr);
    form->ButtonHelp->click();
    EXPECT_EQ(Help.Topics, QList<qint32>{56});
    // No node has been given to this form; the mode fills the label with a sample name made of
    // message 5832 and a number.
    form->SetHelpCtrlClassMode(1);
    EXPECT_EQ(form->LTName->text(), GetResMessage(5832) + QStringLiteral(" 1"));
    form->Free();
}

TEST_F(DictionaryCommandsTest, MethodsAreRegisteredAsModalWindows)
{
    TKolvexMethodHandler& handler = MainWindow()->MethodHandler();
    RegisterDictionaryFrameMethods(handler);
    // Class names are compared as text, so these strings have to follow when a form class is
    // renamed.
    for (const auto& [ident, className] : QList<std::pair<TMethodIdent, QString>>{
             {CWT_ExtDicProp, QStringLiteral("TExtDicProp")},
             {CWT_DeleteDictionary, QStringLiteral("TMeth_Dictionary_Delete")},
             {CWT_ExportAllDictionaries, QStringLiteral("TMeth_ExportAllDictionaries")},
             {CWT_SEP3Dict, QStringLiteral("TSEP3DictDlg")}}) {
        const TKolvexMethodRegistration* registration = handler.Registration(ident);
        ASSERT_TRUE(registration) << className.toStdString();
        EXPECT_EQ(QString::fromLatin1(registration->MethodClass->ClassName), className);
        EXPECT_EQ(registration->ShowType, CWS_Modal);
    }
}

}   // namespace
}   // namespace DictionaryCommands_test
