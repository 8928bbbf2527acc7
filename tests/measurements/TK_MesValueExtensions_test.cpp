/*
 * Writes measurement methods to a temporary folder, loads them into a second object and compares
 * the fields, then loads an older methods file that is converted on the way, an empty folder and a
 * damaged file. Writer and reader share nothing but the folder string, so whatever the second
 * object finds must have come from disk. The folder belongs to the fixture, which gives each test
 * an empty one of its own.
 */
#include "measurements/TK_MesValueExtensions.h"

#include "core/model/TK_Stream.h"
#include "tests/measurements/Measurements_fixture.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace TK_MesValueExtensions_test {
namespace {

using namespace Qt::StringLiterals;

class MesValueExtensionsTest : public MeasurementsFixture {
protected:
    void SetUp() override
    {
        MeasurementsFixture::SetUp();
        ASSERT_TRUE(Dir.isValid());
        // The slash is added once here because the tests build file names by plain concatenation,
        // Folder + name.
        Folder = Dir.path() + u'/';
    }
    QTemporaryDir Dir;
    QString Folder;
};

TEST_F(MesValueExtensionsTest, MethodsRoundTripThroughTheStandardFile)
{
    TKOwned<TKClass_MesValueExtensions> written = TK_Kolvex::CreateRoot<TKClass_MesValueExtensions>();
    written->FolderName = Folder;
    TKClass_MesValueMethod* method = written->GetMethods()->AddMethod(12, u"Titration"_s);
    method->SetDIN(u"DIN 38409"_s);
    method->SetISO(u"ISO 9963"_s);
    method->SetComment(u"two\r\nlines"_s);
    // SaveStandard takes no path: FolderName, set above, decides where MESVALEXT.SYS is written,
    // so it has to be filled first.
    written->SaveStandard();
    ASSERT_TRUE(QFile::exists(Folder + u"MESVALEXT.SYS"_s));

    TKOwned<TKClass_MesValueExtensions> read = TK_Kolvex::CreateRoot<TKClass_MesValueExtensions>();
    read->Initialize(Folder);
    EXPECT_EQ(read->FolderName, Folder);
    const TKClass_MesValueMethod* found = read->GetMethods()->FindMethod(12);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Name(), u"Titration"_s);
    EXPECT_EQ(found->DIN(), u"DIN 38409"_s);
    EXPECT_EQ(found->ISO(), u"ISO 9963"_s);
    EXPECT_EQ(found->Comment(), u"two\r\nlines"_s);
    // Number 13 was never added, so the lookup has to answer null and not some neighbouring
    // method.
    EXPECT_EQ(read->GetMethods()->FindMethod(13), nullptr);
}

TEST_F(MesValueExtensionsTest, OldMethodsFileIsConvertedSavedAndDeleted)
{
    ASSERT_TRUE(QFile::copy(TestDataPath(u"legacy/methoden_1_0.sys"_s), Folder + u"METHODEN.SYS"_s));
    TKOwned<TKClass_MesValueExtensions> extensions = TK_Kolvex::CreateRoot<TKClass_MesValueExtensions>();
    extensions->Initialize(Folder);
    EXPECT_EQ(StreamTextMode(), 3);
    ASSERT_EQ(extensions->GetMethods()->Count(), 2);
    const TKClass_MesValueMethod* method = extensions->GetMethods()->FindMethod(6);
    ASSERT_NE(method, nullptr);
    EXPECT_EQ(method->Name(), u"Name"_s);
    EXPECT_EQ(method->Comment(), u"Kommentar"_s);
    EXPECT_EQ(method->DIN(), u"DIN 1"_s);
    EXPECT_EQ(method->EU(), u"EN 2"_s);
    EXPECT_EQ(method->ISO(), u"ISO 3"_s);
    EXPECT_FALSE(QFile::exists(Folder + u"METHODEN.SYS"_s));

    // The next start reads the converted methods from the new file.
    TKOwned<TKClass_MesValueExtensions> again = TK_Kolvex::CreateRoot<TKClass_MesValueExtensions>();
    again->Initialize(Folder);
    EXPECT_NE(again->GetMethods()->FindMethod(5), nullptr);
}

TEST_F(MesValueExtensionsTest, DamagedFileRaisesAndAnEmptyFolderGivesNoMethods)
{
    TKOwned<TKClass_MesValueExtensions> extensions = TK_Kolvex::CreateRoot<TKClass_MesValueExtensions>();
    extensions->Initialize(Folder);
    EXPECT_EQ(extensions->GetMethods()->Count(), 0);
    // Loading from an empty folder must not create the file, which also leaves the name free for
    // the damaged one below.
    EXPECT_FALSE(QFile::exists(Folder + u"MESVALEXT.SYS"_s));
    QFile file(Folder + u"MESVALEXT.SYS"_s);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("damaged");
    // Closing flushes the buffered bytes; without it the load could meet an empty file instead of
    // a damaged one.
    file.close();
    TKOwned<TKClass_MesValueExtensions> damaged = TK_Kolvex::CreateRoot<TKClass_MesValueExtensions>();
    EXPECT_THROW(damaged->Initialize(Folder), std::exception);
}

} // namespace
} // namespace TK_MesValueExtensions_test
