/*
 * Runs the help start-up step against two small zips and follows the manager hook through its
 * life. The hook calls have no effect until the step list is started for the user interface, and
 * none again once it is stopped. In between they create, repoint and free the one manager that
 * KolvexHelper returns, so each stage is checked by reading that pointer back.
 */
#include "help/frames/HelpFramesStart.h"

#include "config/KolvexStartupSteps.h"
#include "core/collections/TStringList.h"
#include "help/TK_KolvexHelper.h"
#include "tests/help/Help_fixture.h"
#include "ui/forms/KolvexMainWindowServices.h"
#include "ui/forms/files/KolvexZipUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace HelpFramesStart_test {
namespace {

using HelpStartTest = HelpTest;

// The entry must have the form FOLDER/FILE, since just the part before the first slash is made as
// a folder. A failed ASSERT leaves this helper but not the calling test.
void WriteZip(const QString& path, const QString& entry)
{
    QTemporaryDir source;
    QDir().mkpath(source.path() + QStringLiteral("/") + entry.section(u'/', 0, 0));
    QFile file(source.path() + u'/' + entry);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ChapterOf("x"));
    // Closed before packing, so that the text is on disk when the zip is made from the file name.
    file.close();
    TStringList files;
    files.Add(file.fileName());
    ASSERT_TRUE(ZipFileList(files, source.path() + u'/', path, 0));
}

// The main window reaches the manager only through its hook: the first activation creates it,
// a language change opens the zip of the new language, the destruction frees it.
TEST_F(HelpStartTest, TheStepInstallsTheManagerHook)
{
    WriteZip(LocalRTF() + QStringLiteral("english.zip"), QStringLiteral("ENGLISH/H0000000056.RTF"));
    WriteZip(LocalRTF() + QStringLiteral("german.zip"), QStringLiteral("GERMAN/H0000000056.RTF"));
    TKStartupStepsScope scope;
    RegisterHelpFramesStartupSteps(scope.Steps());
    EXPECT_TRUE(scope.Steps().StepNames().contains(QStringLiteral("help")));
    CreateKolvexHelpManager();
    EXPECT_EQ(KolvexHelper(), nullptr);

    scope.Steps().Start(kstp_UserInterface);
    // Starting installs the hook and creates no manager by itself.
    EXPECT_EQ(KolvexHelper(), nullptr);
    CreateKolvexHelpManager();
    TK_KolvexHelper* helper = KolvexHelper();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(KolvexHelpChapterSource(), helper);
    EXPECT_EQ(helper->HelpZipName(), LocalRTF() + QStringLiteral("english.zip"));
    // Language 0 is the German one here, as the zip name below shows.
    SetLanguage(0);
    KolvexHelpLanguageChanged();
    EXPECT_EQ(helper->HelpZipName(), LocalRTF() + QStringLiteral("german.zip"));
    FreeKolvexHelpManager();
    EXPECT_EQ(KolvexHelper(), nullptr);
    EXPECT_EQ(KolvexHelpChapterSource(), nullptr);

    // Stopping frees a manager left and removes the hook.
    CreateKolvexHelpManager();
    EXPECT_NE(KolvexHelper(), nullptr);
    scope.Steps().Stop();
    EXPECT_EQ(KolvexHelper(), nullptr);
    CreateKolvexHelpManager();
    EXPECT_EQ(KolvexHelper(), nullptr);
    KolvexHelpLanguageChanged();
}

} // namespace
} // namespace HelpFramesStart_test
