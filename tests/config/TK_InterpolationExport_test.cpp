/*
 * Checks how the interpolation export settings, a root object with one script container each for
 * Surfer 8, 9 and 10, are named, given defaults, saved and loaded. The fixture makes a fresh
 * settings object per test; Prepare reads the template file from the configuration folder into it,
 * and UpdateToFile writes it back. Files of the earlier version are built record by record with
 * TRecordWriter, independent of the saving code under test. Tests that load such a file put it in
 * place before they call Prepare.
 */
#include "config/TK_CommandScripts.h"
#include "config/TK_InterpolationExport.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "tests/config/Config_fixture.h"

#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_Stream.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <functional>

namespace TK_InterpolationExport_test {
namespace {

const QString kDefaultScripter = QStringLiteral("C:\\program files\\golden software\\surfer\\scripter\\scripter.exe");

// Writes the records of a settings file by hand, as the previous version wrote them.
class TRecordWriter {
public:
    explicit TRecordWriter(QBuffer& buffer)
        : FWriter(&buffer)
    {
    }
    // The layout is a zero word, the identifier length as a word, its bytes without a terminator,
    // then one byte each for major and minor version. With the 28 characters used below this makes
    // 2 + 2 + 28 + 2 = 34 bytes.
    void Header(const QByteArray& identifier, quint8 major, quint8 minor)
    {
        FWriter.WriteWord16(0);
        FWriter.WriteWord16(quint16(identifier.size()));
        FWriter.Write(identifier.constData(), identifier.size());
        FWriter.WriteByte(major);
        FWriter.WriteByte(minor);
    }
    // The count covers direct children only, and their records follow straight after this one, so
    // a caller has to keep it in step with what it writes next. The script list below counts 1
    // although its script brings two strings of its own.
    void Object(quint8 ident, quint16 classId, qint32 children)
    {
        FWriter.WriteByte(1);
        FWriter.WriteByte(ident);
        FWriter.WriteWord16(classId);
        FWriter.WriteInt32(children);
    }
    // The leading bytes 1, 2 and 4 tell an object, an 8-bit string and a 16-bit integer apart; the
    // ident after them selects the property within the parent object.
    void AnsiString(quint8 ident, const QByteArray& text)
    {
        FWriter.WriteByte(2);
        FWriter.WriteByte(ident);
        FWriter.WriteAnsiString(text);
    }
    void Int16(quint8 ident, qint16 value)
    {
        FWriter.WriteByte(4);
        FWriter.WriteByte(ident);
        FWriter.WriteInt16(value);
    }
    void Flush() { FWriter.Flush(); }

private:
    TSWriter FWriter;
};

// A settings file of the previous version: 8-bit texts in the system code page.
QByteArray PreviousVersionFile(quint8 major, quint8 minor)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TRecordWriter w(buffer);
    w.Header("Kolvex20-InterpolationExport", major, minor);
    w.Object(0, 959, 4);
    w.Int16(1, 7);
    w.Object(2, 958, 3);
    w.AnsiString(1, "D:\\Surfer 8\\Scripter\\Scripter.exe");
    w.AnsiString(2, "/x");
    w.Object(3, 660, 1);
    w.Object(0, 659, 2);
    w.AnsiString(1, "H\xF6henlinien");
    // The bytes FC and DF are ü and ß in the 8-bit code page. The literal is split before the e
    // because a hex escape takes in as many hex digits as follow, and e is one.
    w.AnsiString(5, "Sub Main\r\n  ' Gr\xFC\xDF" "e\r\nEnd Sub");
    // Two containers without children: their properties are absent from the file, so the load has
    // to give them their defaults.
    w.Object(3, 958, 0);
    w.Object(4, 958, 0);
    // The buffer is read while the writer is still in scope, so its pending output has to be
    // pushed out here.
    w.Flush();
    return buffer.data();
}

class InterpolationExportTest : public KolvexConfigTest {
protected:
    void SetUp() override
    {
        KolvexConfigTest::SetUp();
        Create(QByteArray());
        Settings = TK_Kolvex::CreateRoot<TKClass_InterpolationExport>();
    }
    void TearDown() override
    {
        Settings.reset();
        KolvexConfigTest::TearDown();
    }
    // A failed ASSERT_TRUE leaves just this helper, not the calling test, so the checks after the
    // call still run. The name in the messages tells which container failed.
    static void ExpectDefaults(const TKClass_SurferScriptContainer* settings, const char* name)
    {
        ASSERT_TRUE(settings) << name;
        EXPECT_EQ(settings->ScripterPath(), kDefaultScripter) << name;
        EXPECT_EQ(settings->ScripterExecuteParam(), QStringLiteral("-x")) << name;
        ASSERT_TRUE(settings->Scripts()) << name;
        EXPECT_EQ(settings->Scripts()->Count(), 0) << name;
    }
    QString FileName() const { return ProgramConfig()->GetConfigSystem()->SurferTemplateFile(); }

    TKOwned<TKClass_InterpolationExport> Settings;
};

TEST_F(InterpolationExportTest, ClassesAndNames)
{
    const struct {
        quint16 Id;
        TK_KolvexClass Class;
        qint32 Image;
    } cases[] = {
        {958, TK_KolvexClass::Of<TKClass_SurferScriptContainer>(), 129},
        {959, TK_KolvexClass::Of<TKClass_InterpolationExport>(), 338},
        {659, TK_KolvexClass::Of<TKClass_CommandScript>(), 276},
        {660, TK_KolvexClass::Of<TKClass_CommandScripts>(), 277},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetKolvexClass(c.Id).Descriptor(), c.Class.Descriptor()) << c.Id;
        EXPECT_EQ(CreateClassByID(c.Id)->ClassImageIndex(), c.Image) << c.Id;
    }
    EXPECT_EQ(Settings->UserClassName(), QStringLiteral("Interpolation"));
    EXPECT_EQ(Settings->Surfer8Settings()->UserClassName(), QStringLiteral("Surfer 8"));
    EXPECT_EQ(Settings->Surfer9Settings()->UserClassName(), QStringLiteral("Surfer 9"));
    EXPECT_EQ(Settings->Surfer10Settings()->UserClassName(), QStringLiteral("Surfer 10"));
    EXPECT_EQ(Settings->Surfer10Settings()->HelpClassID(), 7280);
    // As a root, outside an export object, a container has no Surfer version to show and uses its
    // general name.
    EXPECT_EQ(TK_Kolvex::CreateRoot<TKClass_SurferScriptContainer>()->UserClassName(), QStringLiteral("Templates"));
    EXPECT_EQ(Settings->Surfer8Settings()->Scripts()->UserClassName(), QStringLiteral("Script assemblage"));

    TCollectionOptions options;
    Settings->Surfer8Settings()->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionClass.Descriptor(), ClassOf<TKClass_CommandScripts>());
    EXPECT_EQ(options.HintRes, 5739);
    Settings->Surfer8Settings()->Scripts()->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionClass.Descriptor(), ClassOf<TKClass_CommandScript>());
    EXPECT_EQ(options.CollectionFrameOption, TCollectionFrameOptions(tcfb_allbuttons));
    EXPECT_EQ(options.HintRes, 3256);
}

TEST_F(InterpolationExportTest, ScriptsKnowWhetherTheyAreSurferScripts)
{
    TKClass_CommandScript* inside = Settings->Surfer8Settings()->Scripts()->AddCommandScript();
    EXPECT_EQ(inside->UserClassName(), QStringLiteral("Script"));
    inside->SetDisplayName(QStringLiteral("Contours"));
    EXPECT_EQ(inside->UserClassName(), QStringLiteral("Contours"));
    EXPECT_TRUE(inside->IsSurferScript());
    EXPECT_EQ(inside->HelpClassID(), 7284);

    // This list is a root without a Surfer container above it, so its script does not count as a
    // Surfer script and its help id is -1 instead of 7284.
    const auto scripts = TK_Kolvex::CreateRoot<TKClass_CommandScripts>();
    TKClass_CommandScript* outside = scripts->AddCommandScript();
    EXPECT_FALSE(outside->IsSurferScript());
    EXPECT_EQ(outside->HelpClassID(), -1);
}

TEST_F(InterpolationExportTest, WithoutTheFileTheDefaultsStay)
{
    // These preconditions keep the test from passing or failing because of an empty path or a
    // leftover file.
    ASSERT_FALSE(FileName().isEmpty());
    ASSERT_FALSE(QFileInfo::exists(FileName()));
    EXPECT_FALSE(Settings->Prepare());
    EXPECT_FALSE(Settings->ScriptsOK);
    ExpectDefaults(Settings->Surfer8Settings(), "8");
    ExpectDefaults(Settings->Surfer9Settings(), "9");
    ExpectDefaults(Settings->Surfer10Settings(), "10");
}

// The configuration folder is made with its parents; the file carries its identity and reads
// back as it was written.
TEST_F(InterpolationExportTest, UpdateToFileCreatesTheFolderAndReadsBack)
{
    ASSERT_FALSE(QFileInfo::exists(Path(QStringLiteral("CONFIG"))));
    Settings->SetVersion(3);
    Settings->Surfer9Settings()->SetScripterPath(QStringLiteral("/opt/surfer/scripter"));
    TKClass_CommandScript* script = Settings->Surfer10Settings()->Scripts()->AddCommandScript();
    script->SetDisplayName(QStringLiteral("Höhenlinien"));
    script->SetModuleName(QStringLiteral("Grid"));
    script->SetStartupFunctionName(QStringLiteral("Main"));
    script->SetDescriptionText(QStringLiteral("Konturen ±1 m"));
    script->SetScript(QStringLiteral("Sub Main\r\nEnd Sub"));
    Settings->UpdateToFile();

    ASSERT_TRUE(QFileInfo(FileName()).isFile());
    EXPECT_EQ(QFileInfo(FileName()).fileName(), QStringLiteral("InterpolationTemplates.set"));
    TKolvexStream stream;
    stream.LoadFromFile(FileName());
    // The extra parentheses keep the comma inside the braces from splitting the macro arguments.
    EXPECT_EQ(stream.CheckStream(STMIdf_InterpolationExport), (TSTMVersion{2, 0}));

    // A second object does the loading, so the values compared below come from the file and not
    // from the object that wrote it.
    const auto loaded = TK_Kolvex::CreateRoot<TKClass_InterpolationExport>();
    EXPECT_TRUE(loaded->Prepare());
    EXPECT_TRUE(loaded->ScriptsOK);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(Settings.get()));
    EXPECT_EQ(loaded->Surfer10Settings()->Scripts()->CommandScript(0)->DisplayName(), QStringLiteral("Höhenlinien"));
    EXPECT_EQ(loaded->Surfer10Settings()->Scripts()->CommandScript(0)->DescriptionText(), QStringLiteral("Konturen ±1 m"));
}

TEST_F(InterpolationExportTest, ThePreviousVersionLoadsWithItsTexts)
{
    Write(QStringLiteral("CONFIG/InterpolationTemplates.set"), PreviousVersionFile(1, 0));
    EXPECT_TRUE(Settings->Prepare());
    // Reading 8-bit texts has to end with text mode 3, the same value that the refused files below
    // must leave behind after an exception.
    EXPECT_EQ(StreamTextMode(), 3);
    EXPECT_EQ(Settings->Version(), 7);
    EXPECT_EQ(Settings->Surfer8Settings()->ScripterPath(), QStringLiteral("D:\\Surfer 8\\Scripter\\Scripter.exe"));
    EXPECT_EQ(Settings->Surfer8Settings()->ScripterExecuteParam(), QStringLiteral("/x"));
    const TKClass_CommandScript* script = Settings->Surfer8Settings()->Scripts()->CommandScript(0);
    ASSERT_TRUE(script);
    EXPECT_EQ(script->DisplayName(), QStringLiteral("Höhenlinien"));
    EXPECT_EQ(script->Script(), QStringLiteral("Sub Main\r\n  ' Grüße\r\nEnd Sub"));
    // Settings the file does not hold take their defaults.
    ExpectDefaults(Settings->Surfer9Settings(), "9");
    ExpectDefaults(Settings->Surfer10Settings(), "10");

    // Saved again, the file is of the current version and reads back in Unicode.
    Settings->UpdateToFile();
    const auto again = TK_Kolvex::CreateRoot<TKClass_InterpolationExport>();
    EXPECT_TRUE(again->Prepare());
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(Settings.get()));
}

TEST_F(InterpolationExportTest, RefusedFilesRaiseAndLeaveScriptsNotOK)
{
    // The current version is 2.0, so 2.1 and 3.0 are too new. The cut at 70 bytes falls inside the
    // first string: 34 for the header, 8 for the root, 4 for the version and 8 for the container
    // make 54, and the path alone has 33 characters. The last case has a correct length of 5 for
    // OTHER but a foreign identifier.
    const struct {
        const char* Name;
        QByteArray Content;
    } cases[] = {
        {"newer minor version", PreviousVersionFile(2, 1)},
        {"newer major version", PreviousVersionFile(3, 0)},
        {"truncated", PreviousVersionFile(1, 0).left(70)},
        {"another format", QByteArray("\0\0\x05\0OTHER\x02\0", 11)},
    };
    for (const auto& c : cases) {
        Write(QStringLiteral("CONFIG/InterpolationTemplates.set"), c.Content);
        const auto settings = TK_Kolvex::CreateRoot<TKClass_InterpolationExport>();
        EXPECT_THROW(settings->Prepare(), EKolvexError) << c.Name;
        EXPECT_FALSE(settings->ScriptsOK) << c.Name;
        EXPECT_EQ(StreamTextMode(), 3) << c.Name;
    }
}

TEST_F(InterpolationExportTest, TheFileIsFoundInAnyLetterCase)
{
    Write(QStringLiteral("config/interpolationtemplates.SET"), PreviousVersionFile(1, 0));
    EXPECT_TRUE(Settings->Prepare());
    EXPECT_EQ(Settings->Version(), 7);
    // Saving has to reuse the folder and file names found on disk; the standard spelling would
    // create a second folder next to the first. The two checks below tell these apart only on a
    // file system that distinguishes letter case.
    Settings->UpdateToFile();
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("CONFIG"))));
    EXPECT_EQ(QDir(Path(QStringLiteral("config"))).entryList(QDir::Files), QStringList({"interpolationtemplates.SET"}));
}

} // namespace
} // namespace TK_InterpolationExport_test
