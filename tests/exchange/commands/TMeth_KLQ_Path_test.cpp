// The search path of layer-query files from the layer-queries node: the folders of the path
// listed, the system folder never removable (in any letter case), a folder added once, and OK
// storing the path for the next start and listing the files of the new path.

#include "exchange/commands/TMeth_KLQ_Path.h"

#include "core/messages/MessageText.h"
#include "tests/exchange/commands/KLQFiles_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/KolvexMethods.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TMeth_KLQ_Path_test {
namespace {

class KLQPathTest : public KLQFilesTest {
protected:
    // Selects the node and double-clicks "Properties"; the action runs on the form.
    void StartPath(std::function<void(TMeth_KLQ_Path&)> Action, TModalDialogDriver& Driver)
    {
        TKOMSY_LayerQueries* node = LayerQueriesNode();
        ASSERT_NE(node, nullptr);
        Select(*node);
        Driver.Expect([Action](QWidget* dialog, const TModalDialogRecord& record) {
            auto* form = qobject_cast<TMeth_KLQ_Path*>(dialog);
            ASSERT_NE(form, nullptr) << record.ClassName.toStdString();
            Action(*form);
        });
        ASSERT_TRUE(StartOffered(MessageText(2494))) << OfferedCommands().join(u',').toStdString();
        ProcessEvents();
    }

    static void SelectRow(TMeth_KLQ_Path& Form, int Row)
    {
        const QRect rect = Form.LBFolders->visualItemRect(Form.LBFolders->item(Row));
        QTest::mouseClick(Form.LBFolders->viewport(), Qt::LeftButton, {}, rect.center());
    }

    static QString Selected(const TMeth_KLQ_Path& Form)
    {
        const QList<QListWidgetItem*> selected = Form.LBFolders->selectedItems();
        return selected.isEmpty() ? QString() : selected.constFirst()->text();
    }

    // Clicks "Add" and chooses the folder in the folder dialog; true when the dialog was seen.
    static void AddThroughDialog(TMeth_KLQ_Path& Form, TModalDialogDriver& Driver, const QString& Folder)
    {
        const qsizetype seen = Driver.Records().size();
        Driver.Expect([Folder](QWidget* dialog, const TModalDialogRecord& record) {
            EXPECT_EQ(record.Title, MessageText(1658) + u':');
            QDir parent(Folder);
            parent.cdUp();
            ChooseInFileDialog(dialog, parent.path(), QDir(Folder).dirName());
        });
        QTest::mouseClick(Form.ButtonAdd, Qt::LeftButton);
        EXPECT_EQ(Driver.Records().size(), seen + 1);
    }
};

TEST_F(KLQPathTest, TheListHoldsThePathsFoldersAndTheSystemFolderStays)
{
    // The path as stored may hold blanks, empty parts and the system folder in other case.
    const QString upperSystem = SystemFolder.toUpper();
    KolvexLayerQueries()->SearchFolders = u"  "_s + upperSystem + u" ;; "_s + OwnFolder + u" ;"_s;
    QStringList listed;
    QList<bool> removable;
    QString title;
    TModalDialogDriver driver;
    StartPath(
        [&](TMeth_KLQ_Path& form) {
            title = form.windowTitle();
            EXPECT_EQ(form.LBPath->text(), MessageText(2785));
            EXPECT_EQ(form.LBHelp->text(), MessageText(4422));
            EXPECT_EQ(form.ButtonAdd->text(), MessageText(1436));
            EXPECT_EQ(form.ButtonRemove->text(), MessageText(1324));
            listed = form.Folders();
            removable.append(form.ButtonRemove->isEnabled());   // nothing selected
            SelectRow(form, 0);
            removable.append(form.ButtonRemove->isEnabled());   // the system folder, upper case
            SelectRow(form, 1);
            removable.append(form.ButtonRemove->isEnabled());   // the user's folder
            // Clicking Remove on the system folder does nothing either.
            SelectRow(form, 0);
            QTest::mouseClick(form.ButtonRemove, Qt::LeftButton);
            EXPECT_EQ(form.Folders().size(), 2);
            QTest::mouseClick(form.ButtonCancel, Qt::LeftButton);
        },
        driver);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(title, MessageText(2494));
    EXPECT_EQ(listed, (QStringList{upperSystem, OwnFolder}));
    EXPECT_EQ(removable, (QList<bool>{false, false, true}));
}

TEST_F(KLQPathTest, AddingAndRemovingFoldersAndOKStoresThePath)
{
    const QString extra = TestFolder + u"extra"_s;
    const QString extraFile = WriteQuery(extra, u"Extra.KLQ"_s);
    QStringList afterSameAdd;
    QString selectedAfterSameAdd;
    QStringList afterNewAdd;
    QString selectedAfterNewAdd;
    QStringList afterRemove;
    TModalDialogDriver driver;
    StartPath(
        [&](TMeth_KLQ_Path& target) {
            // Out of the driver's turn, so that it sees the folder dialogs.
            QTimer::singleShot(0, &target, [&] {
                TMeth_KLQ_Path& form = target;
                // The user's folder again (without its trailing "/") is only selected.
                SelectRow(form, 0);
                AddThroughDialog(form, driver, QDir::cleanPath(OwnFolder));
                afterSameAdd = form.Folders();
                selectedAfterSameAdd = Selected(form);
                AddThroughDialog(form, driver, extra);
                afterNewAdd = form.Folders();
                selectedAfterNewAdd = Selected(form);
                SelectRow(form, 1);
                QTest::mouseClick(form.ButtonRemove, Qt::LeftButton);
                afterRemove = form.Folders();
                QTest::mouseClick(form.ButtonOK, Qt::LeftButton);
            });
        },
        driver);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(afterSameAdd, (QStringList{SystemFolder, OwnFolder}));
    EXPECT_EQ(selectedAfterSameAdd, OwnFolder);
    const QString extraShown = extra + u'/';
    EXPECT_EQ(afterNewAdd, (QStringList{SystemFolder, OwnFolder, extraShown}));
    EXPECT_EQ(selectedAfterNewAdd, extraShown);
    EXPECT_EQ(afterRemove, (QStringList{SystemFolder, extraShown}));

    EXPECT_EQ(KolvexLayerQueries()->SearchFolders, SystemFolder + u';' + extraShown);
    // The tree lists the files of the new path; the path is kept for the next start.
    EXPECT_EQ(ListedFiles(), (QStringList{SystemFile, extraFile}));
    TSVQ_LayerQueries again;
    EXPECT_EQ(again.SearchFolders, SystemFolder + u';' + extraShown);
}

TEST_F(KLQPathTest, CancelKeepsThePath)
{
    const QString before = KolvexLayerQueries()->SearchFolders;
    TModalDialogDriver driver;
    StartPath(
        [&](TMeth_KLQ_Path& form) {
            SelectRow(form, 1);
            QTest::mouseClick(form.ButtonRemove, Qt::LeftButton);
            QTest::mouseClick(form.ButtonCancel, Qt::LeftButton);
        },
        driver);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(KolvexLayerQueries()->SearchFolders, before);
    EXPECT_EQ(ListedFiles(), (QStringList{SystemFile, OwnFile}));
}

} // namespace
} // namespace TMeth_KLQ_Path_test
