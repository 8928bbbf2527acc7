#include "ui/forms/KolvexFileDialogs.h"

#include "core/collections/KolvexRegistry.h"
#include "core/util/KolvexInteraction.h"
#include "tests/support/ModalDialogDriver.h"
#include "tests/ui/forms/UiMessages_fixture.h"

#include <QtCore/QFileInfo>
#include <QtTest/QTest>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace KolvexFileDialogs_test {
namespace {

// Types the name into the file dialog's name field in the folder and presses its accept
// button, as a user would.
void TypeAndAccept(QWidget* dialog, const QString& folder, const QString& typed)
{
    auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(fileDialog, nullptr) << dialog->metaObject()->className();
    fileDialog->setDirectory(folder);
    auto* edit = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(typed);
    auto* box = fileDialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(box, nullptr);
    QPushButton* accept = box->button(fileDialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                          : QDialogButtonBox::Open);
    ASSERT_NE(accept, nullptr);
    ASSERT_TRUE(accept->isEnabled()) << typed.toStdString();
    QTest::mouseClick(accept, Qt::LeftButton);
}

// The text of a message box without the line breaks of its wrapping (the blanks stay).
QString Unwrapped(const QString& text)
{
    QString result = text;
    result.remove(u'\n');
    return result;
}

QString DialogFolder(QWidget* dialog)
{
    auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
    return fileDialog ? fileDialog->directory().absolutePath() : QString();
}

class FileDialogsTest : public TKolvexUiMessagesTest {};

TEST(FileDialogFilters, EntriesBecomeNameFiltersAndExtensions)
{
    EXPECT_EQ(EFO_DialogNameFilter(QStringLiteral("Text|*.txt;*.csv")), QStringLiteral("Text (*.txt *.csv)"));
    EXPECT_EQ(EFO_DialogNameFilter(QStringLiteral("All files (*.*)|*.*")), QStringLiteral("All files (*)"));
    EXPECT_EQ(EFO_DialogNameFilter(QStringLiteral("(*.txt)|*.TXT")), QStringLiteral("(*.TXT)"));
    EXPECT_EQ(EFO_DialogNameFilter(QStringLiteral("*.txt")), QStringLiteral("(*.txt)"));
    EXPECT_EQ(EFO_FilterExtensions(QStringLiteral("Text|*.txt; *.csv")),
              (QStringList{QStringLiteral("txt"), QStringLiteral("csv")}));
    EXPECT_EQ(EFO_FilterExtensions(QStringLiteral("All|*.*")), QStringList{QStringLiteral("*")});
}

TEST_F(FileDialogsTest, DefaultExtensionIsTheFirstPatternsExtension)
{
    TEFO_SaveName save;
    save.Filters->Add(QStringLiteral("Text|*.txt;*.csv"));
    save.Filters->Add(QStringLiteral("All|*.*"));
    save.Filters->Add(QStringLiteral("Long|*.kolvexdata"));
    save.SetDefaultExtension();
    EXPECT_EQ(save.DefaultExtension(), QStringLiteral("txt"));
    save.HandleTypeChange(2);
    EXPECT_EQ(save.DefaultExtension(), QString());
    save.HandleTypeChange(3);
    EXPECT_EQ(save.DefaultExtension(), QStringLiteral("kolvex"));
    save.Filters->Clear();
    save.Filters->Add(QStringLiteral("Text|*.txt|All|*.*"));
    save.HandleTypeChange(2);
    EXPECT_EQ(save.DefaultExtension(), QString()) << "joined entries count one by one";
}

TEST_F(FileDialogsTest, WrongExtensionShowsTheMessageAndRunsTheDialogAgain)
{
    const QString folder = Dir.path();
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* d, const TModalDialogRecord&) { TypeAndAccept(d, folder, QStringLiteral("report.csv")); });
    driver.ExpectClick(QStringLiteral("OK"));
    driver.Expect([&](QWidget* d, const TModalDialogRecord&) { TypeAndAccept(d, folder, QStringLiteral("report.TXT")); });
    QString fileName;
    EXPECT_TRUE(EFO_SaveFileDialog(QStringLiteral("Text|*.txt"), fileName, QString(), false));
    EXPECT_EQ(fileName, Path(QStringLiteral("report.TXT")));
    ASSERT_EQ(driver.Records().size(), 3);
    EXPECT_EQ(Unwrapped(driver.Records()[1].Text),
              QStringLiteral("The file extension does not match the default setting (.txt) for this file type. "
                             "Please avoid using dots in file names."));
    EXPECT_EQ(driver.Records()[1].Title, QStringLiteral("Error"));
    EXPECT_EQ(driver.Records()[1].Icon, QStringLiteral("error"));
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(FileDialogsTest, OtherExtensionsPassWhenAllowed)
{
    const QString folder = Dir.path();
    struct Row {
        const char* Name;
        QString Filter;
        bool AllowOther;
        QString Typed;
        QString Chosen;
    };
    const Row rows[] = {
        {"allowed", QStringLiteral("Text|*.txt"), true, QStringLiteral("report.csv"), QStringLiteral("report.csv")},
        {"second pattern", QStringLiteral("Text|*.txt;*.csv"), false, QStringLiteral("report.csv"),
         QStringLiteral("report.csv")},
        {"any file", QStringLiteral("All|*.*"), false, QStringLiteral("report.a.b"), QStringLiteral("report.a.b")},
        {"default extension added", QStringLiteral("Text|*.txt"), false, QStringLiteral("report"),
         QStringLiteral("report.txt")},
    };
    for (const Row& row : rows) {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* d, const TModalDialogRecord&) { TypeAndAccept(d, folder, row.Typed); });
        QString fileName;
        EXPECT_TRUE(EFO_SaveFileDialog(row.Filter, fileName, QString(), row.AllowOther)) << row.Name;
        EXPECT_EQ(fileName, Path(row.Chosen)) << row.Name;
        EXPECT_EQ(driver.Records().size(), 1) << row.Name;
    }

    TModalDialogDriver driver;
    driver.ExpectClick(QStringLiteral("Cancel"));
    QString unchanged = QStringLiteral("kept");
    EXPECT_FALSE(EFO_SaveFileDialog(QStringLiteral("Text|*.txt"), unchanged, QString(), false));
    EXPECT_EQ(unchanged, QStringLiteral("kept"));
}

TEST_F(FileDialogsTest, EveryCallerKeepsItsOwnRecentFolder)
{
    const QString first = Path(QStringLiteral("first"));
    const QString second = Path(QStringLiteral("second"));
    Write(QStringLiteral("first/a.txt"), "a");
    Write(QStringLiteral("second/b.txt"), "b");

    TModalDialogDriver driver;
    driver.Expect([&](QWidget* d, const TModalDialogRecord&) { TypeAndAccept(d, first, QStringLiteral("a.txt")); });
    driver.Expect([&](QWidget* d, const TModalDialogRecord&) { TypeAndAccept(d, second, QStringLiteral("b.txt")); });
    QString a;
    QString b;
    ASSERT_TRUE(EFO_OpenFileDialog(QStringLiteral("Text|*.txt"), a, QStringLiteral("ImportA")));
    ASSERT_TRUE(EFO_OpenFileDialog(QStringLiteral("Text|*.txt"), b, QStringLiteral("ImportB")));
    EXPECT_EQ(a, Path(QStringLiteral("first/a.txt")));
    EXPECT_EQ(ReadSystemRegistryString(QStringLiteral("Folders"), QStringLiteral("Recent"), QStringLiteral("ImportA"),
                                       QString()),
              first + u'/');
    EXPECT_EQ(EFO_RecentFolder(QStringLiteral("ImportB")), second + u'/');

    QString startA;
    QString startB;
    driver.Expect([&](QWidget* d, const TModalDialogRecord&) {
        startA = DialogFolder(d);
        TypeAndAccept(d, startA, QStringLiteral("a.txt"));
    });
    driver.Expect([&](QWidget* d, const TModalDialogRecord&) {
        startB = DialogFolder(d);
        qobject_cast<QDialog*>(d)->reject();
    });
    QString again;
    QString saveName;
    EXPECT_TRUE(EFO_OpenFileDialog(QStringLiteral("Text|*.txt"), again, QStringLiteral("ImportA")));
    EXPECT_FALSE(EFO_SaveFileDialog(QStringLiteral("Text|*.txt"), saveName, QStringLiteral("ImportB"), false));
    EXPECT_EQ(startA, first);
    EXPECT_EQ(startB, second);
    EXPECT_TRUE(EFO_RecentFolder(QString()).isEmpty());
}

// The file dialog kinds of model code are there while the user interface is, and show the
// dialogs: the chosen file on OK, the proposed name kept on Cancel.
TEST_F(FileDialogsTest, ModelDialogKindsShowTheFileDialogs)
{
    ASSERT_TRUE(HasKolvexDialog(kdlg_SaveFile));
    ASSERT_TRUE(HasKolvexDialog(kdlg_OpenFile));
    const QString folder = Path(QStringLiteral("kinds"));
    Write(QStringLiteral("kinds/in.kxt"), "x");
    const QString filter = QStringLiteral("Template (*.kxt)|*.KXT");
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* d, const TModalDialogRecord&) { TypeAndAccept(d, folder, QStringLiteral("out")); });
    driver.Expect([&](QWidget* d, const TModalDialogRecord&) { TypeAndAccept(d, folder, QStringLiteral("in.kxt")); });
    driver.ExpectClick(QStringLiteral("Cancel"));
    TKFileDialogArguments saveArguments(filter, QStringLiteral("proposed"), QStringLiteral("ModelKinds"));
    EXPECT_EQ(ShowKolvexDialog(kdlg_SaveFile, saveArguments), mrOk);
    EXPECT_EQ(saveArguments.FileName, Path(QStringLiteral("kinds/out.KXT")));
    TKFileDialogArguments openArguments(filter, QString());
    EXPECT_EQ(ShowKolvexDialog(kdlg_OpenFile, openArguments), mrOk);
    EXPECT_EQ(openArguments.FileName, Path(QStringLiteral("kinds/in.kxt")));
    TKFileDialogArguments cancelled(filter, QStringLiteral("proposed"));
    EXPECT_EQ(ShowKolvexDialog(kdlg_OpenFile, cancelled), mrCancel);
    EXPECT_EQ(cancelled.FileName, QStringLiteral("proposed"));
    ASSERT_EQ(driver.Records().size(), 3);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(EFO_RecentFolder(QStringLiteral("ModelKinds")), folder + u'/');
}

TEST_F(FileDialogsTest, OpenDialogReturnsTheChosenFilterIndex)
{
    const QString folder = Path(QStringLiteral("idx"));
    Write(QStringLiteral("idx/data.csv"), "1;2");
    TStringList filters;
    filters.Add(QStringLiteral("Text|*.txt"));
    filters.Add(QStringLiteral("Table|*.csv"));
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* d, const TModalDialogRecord&) {
        qobject_cast<QFileDialog*>(d)->selectNameFilter(QStringLiteral("Table (*.csv)"));
        TypeAndAccept(d, folder, QStringLiteral("data.csv"));
    });
    QString fileName;
    qint32 index = 1;
    ASSERT_TRUE(EFO_OpenFileDialogListIndex(filters, fileName, index, QString()));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(fileName, Path(QStringLiteral("idx/data.csv")));
}

TEST_F(FileDialogsTest, SeveralFilesMustShareTheirType)
{
    const QString folder = Path(QStringLiteral("docs"));
    Write(QStringLiteral("docs/a.jpg"), "a");
    Write(QStringLiteral("docs/b.txt"), "b");
    Write(QStringLiteral("docs/c.JPG"), "c");

    TModalDialogDriver driver;
    driver.Expect([&](QWidget* d, const TModalDialogRecord&) {
        TypeAndAccept(d, folder, QStringLiteral("\"a.jpg\" \"b.txt\""));
    });
    driver.ExpectClick(QStringLiteral("OK"));
    TStringList files;
    QString fileName;
    EXPECT_FALSE(EFO_OpenFilesDialog(QString(), files, fileName, QStringLiteral("Documents"), true));
    ASSERT_EQ(driver.Records().size(), 2);
    EXPECT_EQ(Unwrapped(driver.Records()[1].Text),
              QStringLiteral("To add several files in one step, select only files of the same type (e.g. images or "
                             "text documents)."));
    EXPECT_EQ(driver.Records()[1].Title, QStringLiteral("Add document"));
    EXPECT_EQ(driver.Records()[1].Icon, QStringLiteral("error"));
    EXPECT_TRUE(fileName.isEmpty());
    EXPECT_TRUE(EFO_RecentFolder(QStringLiteral("Documents")).isEmpty());

    driver.Expect([&](QWidget* d, const TModalDialogRecord&) {
        TypeAndAccept(d, folder, QStringLiteral("\"a.jpg\" \"c.JPG\""));
    });
    EXPECT_TRUE(EFO_OpenFilesDialog(QString(), files, fileName, QStringLiteral("Documents"), true));
    EXPECT_EQ(files.Count(), 2);
    EXPECT_TRUE(files.ToQStringList().contains(Path(QStringLiteral("docs/c.JPG"))));
    EXPECT_EQ(fileName, files[0]);
    EXPECT_EQ(EFO_RecentFolder(QStringLiteral("Documents")), folder + u'/');
}

TEST_F(FileDialogsTest, SelectFolderStartsAtTheRecentFolder)
{
    const QString parent = Path(QStringLiteral("tree"));
    QDir().mkpath(Path(QStringLiteral("tree/chosen")));
    TModalDialogDriver driver;
    bool readOnly = false;
    driver.Expect([&](QWidget* d, const TModalDialogRecord&) {
        readOnly = qobject_cast<QFileDialog*>(d)->testOption(QFileDialog::ReadOnly);
        TypeAndAccept(d, parent, QStringLiteral("chosen"));
    });
    QString folder;
    ASSERT_TRUE(EFO_SelectFolder(QStringLiteral("Choose"), folder, QStringLiteral("Export")));
    EXPECT_EQ(folder, Path(QStringLiteral("tree/chosen/")));
    EXPECT_TRUE(readOnly) << "no new folders without the button";

    QString start;
    driver.Expect([&](QWidget* d, const TModalDialogRecord& record) {
        start = DialogFolder(d);
        EXPECT_EQ(record.Title, QStringLiteral("Again"));
        readOnly = qobject_cast<QFileDialog*>(d)->testOption(QFileDialog::ReadOnly);
        qobject_cast<QDialog*>(d)->reject();
    });
    QString empty;
    EXPECT_FALSE(EFO_SelectFolderRecent(QStringLiteral("Again"), empty, QStringLiteral("Export"), true));
    EXPECT_EQ(start, Path(QStringLiteral("tree/chosen")));
    EXPECT_FALSE(readOnly);
}

} // namespace
} // namespace KolvexFileDialogs_test
