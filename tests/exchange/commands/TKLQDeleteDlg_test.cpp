// Deleting a layer-query file from its node: the question with the file's name, Yes deletes
// the file and the node, No keeps both, and a file that cannot be deleted shows the error and
// leaves the tree as it was.

#include "exchange/commands/TKLQDeleteDlg.h"

#include "core/messages/MessageText.h"
#include "tests/exchange/commands/KLQFiles_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TKLQDeleteDlg_test {
namespace {

class KLQDeleteTest : public KLQFilesTest {
protected:
    // Selects the file's node and double-clicks "Delete layer query".
    void StartDelete(const QString& FileName)
    {
        TKOMSY_LayerQuery* node = QueryNode(FileName);
        ASSERT_NE(node, nullptr) << FileName.toStdString();
        Select(*node);
        ASSERT_TRUE(StartOffered(MessageText(4426))) << OfferedCommands().join(u',').toStdString();
        ProcessEvents();
    }
};

TEST_F(KLQDeleteTest, YesDeletesTheFileAndItsNodeNoKeepsThem)
{
    QString question;
    QString name;
    QString warning;
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
        auto* form = qobject_cast<TKLQDeleteDlg*>(dialog);
        ASSERT_NE(form, nullptr) << record.ClassName.toStdString();
        question = form->LBQuestion->text();
        name = form->LBName->text();
        warning = form->LBWarning->text();
        TModalDialogDriver::ClickButton(dialog, MessageText(1730));
    });
    StartDelete(OwnFile);
    ASSERT_EQ(driver.Records().size(), 1);
    const TModalDialogRecord& record = driver.Records()[0];
    EXPECT_EQ(record.Title, MessageText(4426));
    EXPECT_EQ(record.DefaultButton, u"&No"_s);
    EXPECT_TRUE(record.Buttons.contains(u"&Yes"_s));
    EXPECT_EQ(question, MessageText(4427));
    EXPECT_EQ(name, OwnFile);
    EXPECT_EQ(warning, MessageText(2334));
    EXPECT_TRUE(QFileInfo::exists(OwnFile));
    EXPECT_TRUE(ListedFiles().contains(OwnFile));

    driver.ExpectClick(u"&Yes"_s);
    StartDelete(OwnFile);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(OwnFile));
    EXPECT_EQ(ListedFiles(), QStringList{SystemFile});
}

TEST_F(KLQDeleteTest, AFileThatCannotBeDeletedShowsTheErrorAndKeepsTheTree)
{
    const QStringList listed = ListedFiles();
    ASSERT_NE(QueryNode(OwnFile), nullptr);
    // The file became a folder with a file in it behind the tree's back.
    ASSERT_TRUE(QFile::remove(OwnFile));
    ASSERT_TRUE(QDir().mkpath(OwnFile));
    WriteQuery(OwnFile, u"Inner.KLQ"_s);
    TModalDialogDriver driver;
    driver.ExpectClick(u"&Yes"_s);
    StartDelete(OwnFile);
    ProcessEvents();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(Exceptions, QStringList{MessageText(2030).replace(u"%s"_s, OwnFile)});
    Exceptions.clear();
    EXPECT_TRUE(QFileInfo(OwnFile).isDir());
    EXPECT_EQ(ListedFiles(), listed);
}

// Only a file in a folder of the search path is ever deleted, whatever the node names.
TEST_F(KLQDeleteTest, AFileOutsideTheSearchPathIsNeverDeleted)
{
    const QString outside = WriteQuery(TestFolder + u"elsewhere/"_s, u"Other.KLQ"_s);
    EXPECT_TRUE(KLQFileInSearchPath(OwnFile, KolvexLayerQueries()->SearchFolders));
    EXPECT_TRUE(KLQFileInSearchPath(OwnFolder + u"../mine/Own.KLQ"_s, KolvexLayerQueries()->SearchFolders));
    EXPECT_FALSE(KLQFileInSearchPath(outside, KolvexLayerQueries()->SearchFolders));
    EXPECT_FALSE(KLQFileInSearchPath(OwnFolder + u"../elsewhere/Other.KLQ"_s, KolvexLayerQueries()->SearchFolders));
    EXPECT_FALSE(KLQFileInSearchPath(QString(), KolvexLayerQueries()->SearchFolders));

    TKOMSY_LayerQuery* node = QueryNode(OwnFile);
    ASSERT_NE(node, nullptr);
    node->PhysFileName = OwnFolder + u"../elsewhere/Other.KLQ"_s;
    TModalDialogDriver driver;
    driver.ExpectClick(u"&Yes"_s);
    Select(*node);
    ASSERT_TRUE(StartOffered(MessageText(4426)));
    ProcessEvents();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(Exceptions, QStringList{MessageText(2030).replace(u"%s"_s, node->PhysFileName)});
    Exceptions.clear();
    EXPECT_TRUE(QFileInfo::exists(outside));
    EXPECT_TRUE(QFileInfo::exists(OwnFile));
}

} // namespace
} // namespace TKLQDeleteDlg_test
