// "Export object type" on the system tree: checked types packed into one ZIP package, saved as
// a file (optionally encrypted with AES-256) or handed to the mail program, with the layouts of
// a chosen folder.

#include "exchange/commands/TLTExport.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMSY_System.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"
#include "tests/ui/forms/files/Zip_fixture.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/files/KolvexFileUtils.h"
#include "ui/forms/files/KolvexZipUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

#include <zip.h>

using namespace Qt::StringLiterals;

namespace TLTExport_test {
namespace {


// Puts steps off until the event loop of a dialog runs, which is how the tests here work a form
// that opens further modal dialogs. Each command test queues its dialog answers first, starts the
// export, and checks the results after the form has closed. Values seen inside the dialogs travel
// out through locals captured by reference. The finished package is then opened again to check its
// entries, and a last test checks the layout path rule without a window.
void Later(QWidget* Dialog, std::function<void()> Steps)
{
    // Dialog is also the context object of the timer, so steps still waiting when it is destroyed
    // are dropped.
    QTimer::singleShot(0, Dialog, std::move(Steps));
}

// Ticks the type's check box with a click, as a user does, its folders opened first.
void CheckType(TLTExport& Form, const QString& Descriptor)
{
    for (TKolvexTreeNode* node : Form.TVTypes->AllNodes()) {
        // The cast checks nothing at run time; it relies on the nodes of this tree carrying a
        // TObjectTypeEntry or null.
        const auto* entry = static_cast<const TObjectTypeEntry*>(node->Data());
        if (node->HasChildren() || !entry || entry->LTPDesc != Descriptor)
            continue;
        for (QTreeWidgetItem* folder = node->parent(); folder; folder = folder->parent())
            folder->setExpanded(true);
        // Scrolling has to come before the rectangle is read, since it moves the rows and the
        // click uses viewport coordinates.
        Form.TVTypes->scrollToItem(node);
        const QRect box = Form.TVTypes->StateIconRect(node);
        ASSERT_TRUE(box.isValid()) << "the type shows a check box";
        // A type that is already ticked is left alone, because another click would untick it.
        if (node->StateIndex() != kns_Checked)
            QTest::mouseClick(Form.TVTypes->viewport(), Qt::LeftButton, {}, box.center());
        EXPECT_EQ(node->StateIndex(), int(kns_Checked)) << Descriptor.toStdString();
        return;
    }
    // Reached only when no leaf matched, as a match returns from inside the loop.
    ADD_FAILURE() << "no entry " << Descriptor.toStdString();
}

class ObjectTypeExportTest : public ObjectCommandsTest {
protected:
    void TearDown() override
    {
        // The sender is installed through a static function and outlives the test, while its
        // lambda refers to locals of the test body that are gone by now. It must be cleared before
        // another test exports by mail.
        TLTExport::InstallMailSender({});
        ObjectCommandsTest::TearDown();
    }
    // Folder must end in a slash, because Name is appended directly. It is returned unchanged so
    // that a caller can create and store it in one step.
    QString MakeLayouts(const QString& Folder, const QString& Name)
    {
        QDir().mkpath(Folder);
        QFile file(Folder + Name);
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("layout");
        return Folder;
    }
};

TEST_F(ObjectTypeExportTest, ToAFileWithAPasswordAndALayoutFolderOutsideTheProgramData)
{
    const QString layouts = MakeLayouts(TestFolder + u"my layouts/"_s, u"log.KLO"_s);
    const QString target = TestFolder + u"out/"_s;
    QDir().mkpath(target);
    TKOMSY_ObjectType* node = ObjectTypeNode(u"SONDE"_s);
    ASSERT_NE(node, nullptr);
    Select(*node);
    ASSERT_TRUE(OfferedCommands().contains(u"Export"_s)) << OfferedCommands().join(u',').toStdString();
    TModalDialogDriver driver;
    // Both flags start at the opposite of the expected value, so a callback that did not run shows
    // up as a failure.
    bool exportBefore = false;
    bool exportAfter = false;
    QString fileCaption;
    // The answers are queued in the order the dialogs open: export form, file dialog, folder
    // dialog, closing message. They must all be in place before the command starts, because the
    // later dialogs open while the form is still running.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
        auto* form = qobject_cast<TLTExport*>(dialog);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(record.Title, u"Export object type"_s);
        EXPECT_TRUE(form->RBMail->isChecked());
        EXPECT_FALSE(form->EDPassword->isEnabled());
        exportBefore = form->ButtonExport->isEnabled();
        CheckType(*form, u"PEGEL"_s);
        exportAfter = form->ButtonExport->isEnabled();
        // These clicks open nested modal dialogs, so they run after the callback has returned. The
        // pointers are copied because the callback's parameters no longer exist by then.
        Later(dialog, [&, form, dialog] {
            form->RBFile->click();   // the file dialog
            // The click returns after the file dialog has closed, so the caption already shows the
            // chosen path.
            fileCaption = form->RBFile->text();
            form->CBPassword->click();
            form->EDPassword->setText(u"secret"_s);
            form->CBLayouts->click();
            form->BtnLayoutFolder->click();   // the folder dialog
            TModalDialogDriver::ClickButton(dialog, u"Export"_s);
        });
    });
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        Later(dialog, [dialog, target] { ChooseInFileDialog(dialog, target, u"types.zip"_s); });
    });
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        Later(dialog, [dialog, layouts] {
            const QDir folder(layouts);
            // absolutePath drops the trailing slash, so path() gives the parent: for "my layouts/"
            // the dialog gets the test folder as directory and "my layouts" as name. With the
            // slash kept, path() would return the folder itself.
            ChooseInFileDialog(dialog, QFileInfo(folder.absolutePath()).path(), folder.dirName());
        });
    });
    driver.ExpectClick(u"OK"_s);
    ASSERT_TRUE(StartOffered(u"Export"_s));
    ProcessEvents();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    // Together with the empty list of unexpected dialogs, this shows that the scripted dialogs,
    // and no others, appeared.
    EXPECT_EQ(driver.PendingActions(), 0);
    EXPECT_TRUE(exportBefore) << "the node's type is checked at first";
    EXPECT_TRUE(exportAfter);
    const QString zipFile = target + u"types.zip"_s;
    EXPECT_EQ(fileCaption, zipFile);
    // Must stop the test on a mismatch, since index 3 is read next.
    ASSERT_EQ(driver.Records().size(), 4);
    // Line feeds are removed first, so the comparison does not depend on where the message wraps.
    EXPECT_EQ(QString(driver.Records()[3].Text).remove(u'\n'), u"File "_s + zipFile + u" was created."_s);
    EXPECT_EQ(driver.Records()[3].Title, u"Information"_s);
    const QList<TZipEntryInfo> entries = ReadArchive(zipFile, "secret");
    EXPECT_TRUE(ArchiveEntryNames(entries).contains(u"LTPDEF.SYS"_s)) << ArchiveEntryNames(entries).join(u',').toStdString();
    EXPECT_TRUE(ArchiveEntryNames(entries).contains(u"LAYOUTS/log.KLO"_s)) << "a folder outside the program data";
    // An empty list would pass this loop unnoticed; the two name checks above rule that out.
    for (const TZipEntryInfo& entry : entries) {
        EXPECT_TRUE(entry.AES) << entry.Name.toStdString();
        EXPECT_TRUE(entry.Readable) << entry.Name.toStdString();
    }
    for (const TZipEntryInfo& entry : ReadArchive(zipFile, nullptr))
        EXPECT_FALSE(entry.Readable) << "not without the password: " << entry.Name.toStdString();
    // No working folder is left behind.
    const QStringList left = QDir(QDir::tempPath()).entryList({u"OTEXPORT-*"_s}, QDir::Dirs);
    EXPECT_TRUE(left.isEmpty()) << left.join(u',').toStdString();
}

TEST_F(ObjectTypeExportTest, ByMailThePackageIsNamedAfterTheTypesAndStaysForTheMailProgram)
{
    const QString dataFolder = ProgramConfig()->ConfigSystem()->GetProgramDataFolder();
    // Lies below the program data folder, so the package keeps "Layouts/Mine/" instead of the
    // "LAYOUTS/" used for a folder outside it.
    const QString layouts = MakeLayouts(EFO_IncludeTrailingDelimiter(dataFolder) + u"Layouts/Mine/"_s, u"plan.KLO"_s);
    QString subject;
    QString mailed;
    QStringList mailedEntries;
    TLTExport::InstallMailSender([&](const QString& Subject, const QString& FileName, const QPoint&) {
        subject = Subject;
        mailed = FileName;
        // The archive is read during the call, which records its contents as they are at the
        // moment of handing over.
        mailedEntries = ArchiveEntryNames(ReadArchive(FileName));
        return 0;
    });
    TKOMSY_ObjectTypes* types = ObjectTypesNode();
    ASSERT_NE(types, nullptr);
    Select(*types);
    TModalDialogDriver driver;
    bool exportBefore = true;
    QString afterCancel;
    bool mailAfterCancel = false;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TLTExport*>(dialog);
        ASSERT_NE(form, nullptr);
        exportBefore = form->ButtonExport->isEnabled();
        CheckType(*form, u"SONDE"_s);
        CheckType(*form, u"PEGEL"_s);
        Later(dialog, [&, form, dialog] {
            // A cancelled file dialog moves the choice back to e-mail.
            form->RBFile->click();
            afterCancel = form->RBFile->text();
            mailAfterCancel = form->RBMail->isChecked();
            form->CBLayouts->click();
            form->BtnLayoutFolder->click();
            TModalDialogDriver::ClickButton(dialog, u"Export"_s);
        });
    });
    // Answers the file dialog with a cancel. It has to stand before the folder answer, because the
    // form opens the two in that order.
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) { qobject_cast<QDialog*>(dialog)->reject(); });
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        Later(dialog, [dialog, layouts] {
            const QDir folder(layouts);
            ChooseInFileDialog(dialog, QFileInfo(folder.absolutePath()).path(), folder.dirName());
        });
    });
    ASSERT_TRUE(StartOffered(u"Export"_s));
    ProcessEvents();
    // Only three dialogs are scripted here, so a closing message like the one after saving to a
    // file would count as unexpected.
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(driver.PendingActions(), 0);
    EXPECT_FALSE(exportBefore) << "nothing is checked on the object-types node";
    EXPECT_TRUE(mailAfterCancel);
    EXPECT_EQ(afterCancel, u"No target selected"_s);
    EXPECT_EQ(subject, u"Object type"_s);
    // SONDE was ticked before PEGEL, so the name does not follow the order of ticking.
    EXPECT_EQ(EFO_ExtractFileName(mailed), u"Object type PEGEL SONDE.zip"_s);
    // The package holds both ticked types.
    const QString unpacked = TestFolder + u"unpacked/"_s;
    ASSERT_TRUE(UnzipFileToFolder(mailed, unpacked, 0));
    TKOwned<TKClass_ObjectTypeDefinitions> exported = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    // Loading the unpacked folder as definitions proves that the package can be used, not just
    // that it has the right entry names.
    exported->LoadFromFolder(unpacked);
    EXPECT_NE(exported->FindObjectType(u"SONDE"_s), nullptr);
    EXPECT_NE(exported->FindObjectType(u"PEGEL"_s), nullptr);
    EXPECT_TRUE(mailedEntries.contains(u"Layouts/Mine/plan.KLO"_s)) << mailedEntries.join(u',').toStdString();
    // The mail program reads it later: it stays, on the temporary-file list, in a private folder.
    EXPECT_TRUE(QFileInfo::exists(mailed));
    EXPECT_TRUE(TempFiles().contains(mailed));
    // The mask keeps the read and execute bits of group and others: mode 0700 leaves nothing,
    // while 0750 would leave two bits and fail.
    EXPECT_EQ(QFileInfo(EFO_ExtractFilePath(mailed)).permissions() &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeGroup | QFileDevice::ExeOther),
              QFileDevice::Permissions());
}

TEST(ObjectTypeExportRules, LayoutsKeepTheirPathBelowTheProgramData)
{
    struct TRow {
        const char* Folder;
        const char* Data;
        const char* Path;
    };
    // "/srv/kolvexextra" begins with the same text as the data folder but is a different folder,
    // so a plain prefix test would get it wrong. An empty data folder is a prefix of everything
    // and must still give "LAYOUTS/". The second row has no trailing slashes, yet the result ends
    // in one and keeps the spelling of Folder.
    const TRow rows[] = {
        {"/srv/kolvex/Layouts/Mine/", "/srv/kolvex/", "Layouts/Mine/"},
        {"/SRV/Kolvex/layouts", "/srv/kolvex", "layouts/"},   // without regard to case
        {"/home/me/layouts/", "/srv/kolvex/", "LAYOUTS/"},
        {"/srv/kolvexextra/Layouts/", "/srv/kolvex/", "LAYOUTS/"},
        {"/srv/kolvex/Layouts/", "", "LAYOUTS/"},
    };
    for (const TRow& row : rows)
        EXPECT_EQ(TLTExport::LayoutPackagePath(QString::fromLatin1(row.Folder), QString::fromLatin1(row.Data)),
                  QString::fromLatin1(row.Path))
            << row.Folder;
}

} // namespace
} // namespace TLTExport_test
