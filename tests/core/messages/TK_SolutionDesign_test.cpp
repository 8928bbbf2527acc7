/*
 * Checks the solution design, a global object whose messages override the program's own and which
 * can be saved to and loaded from a file. Tests create it with CreateSolutionDesign before they
 * fill or load it, then look at the effect through global functions such as GetResMessage.
 * Hand-built files of versions 1 and 2 exercise the header check, the text encodings and the
 * return to the normal text mode. Design and registry store are shared state, so the fixture
 * resets the registry store around each test and works in a temporary directory.
 */
#include "core/messages/TK_SolutionDesign.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/CodePages.h"
#include "tests/core/collections/KolvexRegistry_fixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>

namespace TK_SolutionDesign_test {
namespace {

class SolutionDesignTest : public MessagesFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first and is torn down last. A fatal failure in SetUp makes gtest
        // skip the test body, so no test runs without a valid directory.
        MessagesFixture::SetUp();
        ResetRegistryStore();
        ASSERT_TRUE(FDir.isValid());
    }
    void TearDown() override
    {
        ResetRegistryStore();
        MessagesFixture::TearDown();
    }

    // Adds a message to the solution's string resources.
    static void AddSolutionMessage(quint32 id, const QString& german, const QString& english)
    {
        // Needs an existing design, since SolutionDesign() is dereferenced right away. An empty
        // text stands for a language the solution does not provide.
        TKClass_StringResources* resources = SolutionDesign()->StringResources();
        auto* entry = static_cast<TKClass_StringResourceEntry*>(
            resources->AddClassToCollection(TK_KolvexClass::Of<TKClass_StringResourceEntry>()));
        entry->SetResourceID(id);
        entry->SetResourceStringDEU(german);
        entry->SetResourceStringENG(english);
        // Sorting comes last because the entry is added to the collection before it has its id.
        resources->SortUp(false);
    }

    QString FilePath(const QString& name = QStringLiteral("SOLUTION.SYS")) const { return FDir.filePath(name); }

    // Qt replaces the XXXXXX with a unique suffix and deletes the directory when the fixture
    // object is destroyed.
    QTemporaryDir FDir{TestTempRoot() + QStringLiteral("/solution-XXXXXX")};
};

// The bytes of a solution file of version major.minor whose resources (ident 3) hold the
// solution name (ident 8) and whose string resources (ident 4) hold message 1038 with the given
// German text; the texts as 8-bit texts (version 1) or Unicode (version 2).
QByteArray SolutionFile(quint8 major, quint8 minor, const QString& name, const QString& german1038)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in its own block and is flushed at the end, so the buffer is complete
        // before its data is returned.
        TSWriter w(&buffer);
        // Writes one text property: type byte 2, the ident, then the value. Only the value's
        // encoding depends on the major version; the surrounding bytes are the same in both.
        const auto text = [&](quint8 ident, const QString& value) {
            w.WriteByte(2);
            w.WriteByte(ident);
            if (major < 2)
                w.WriteAnsiString(EncodeSystemCodePage(value));
            else
                w.WriteString(value);
        };
        // The header: a zero word, the identifier string and the two version bytes. The identifier
        // stays an 8-bit string in version 2 as well.
        w.WriteWord16(0);
        w.WriteAnsiString("Kolvex-SolutionDesign");
        w.WriteByte(major);
        w.WriteByte(minor);
        // An object record consists of type byte 1, its ident, a 16-bit class number and a 32-bit
        // count of the properties that follow. The count must match what is written: the root has
        // 2, the resources and the string resources.
        w.WriteByte(1);          // root record
        w.WriteByte(0);
        w.WriteWord16(377);
        w.WriteInt32(2);
        w.WriteByte(1);          // resources
        w.WriteByte(3);
        w.WriteWord16(378);
        w.WriteInt32(1);
        text(8, name);
        w.WriteByte(1);          // string resources
        w.WriteByte(4);
        w.WriteWord16(441);
        w.WriteInt32(1);
        w.WriteByte(1);          // the entry
        w.WriteByte(0);
        w.WriteWord16(440);
        // Two properties follow: the message id, written as type 7 with ident 1, and the German
        // text with ident 2. No English text is stored, so a loaded file has to fall back to the
        // German one.
        w.WriteInt32(2);
        w.WriteByte(7);
        w.WriteByte(1);
        w.WriteWord32(1038);
        text(2, german1038);
        w.Flush();
    }
    return buffer.data();
}

// The assertions need a void function. A failure here ends only this helper, not the test that
// called it.
void WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST_F(SolutionDesignTest, SolutionMessageOverridesForEveryLanguage)
{
    CreateSolutionDesign();
    // Only the German text is set, so each of the nine language indexes must fall back to it
    // rather than to the program's own text in that language.
    AddSolutionMessage(1038, QStringLiteral("Selbstt\u00E4tig"), QString());
    for (quint8 index = 0; index <= 8; ++index) {
        SetUserLanguageIndex(index);
        EXPECT_EQ(GetResMessage(1038), QStringLiteral("Selbstt\u00E4tig")) << int(index);
    }
    SetUserLanguageIndex(1);
    // GetResMessageAutomatic puts message 1038 in parentheses, so the override has to reach it
    // too.
    EXPECT_EQ(GetResMessageAutomatic(), QStringLiteral("(Selbstt\u00E4tig)"));
    EXPECT_EQ(GetResMessage(1001), QStringLiteral("Edit graphics")) << "messages the solution lacks";
    // Once the design is gone, 1038 is looked up in the program's texts again.
    FreeSolutionDesign();
    EXPECT_EQ(GetResMessage(1038), QStringLiteral("Automatic"));
}

TEST_F(SolutionDesignTest, SolutionPatternThatDoesNotFitGivesWayToTheProgramsText)
{
    CreateSolutionDesign();
    // This pattern needs two arguments while the call passes one, so the program's pattern for
    // 3208 is used instead of raising an error. The pattern for 3692 fits its single argument and
    // is kept.
    AddSolutionMessage(3208, QString(), QStringLiteral("Klasse %s fehlt (%d)."));
    AddSolutionMessage(3692, QString(), QStringLiteral("Datei %s fehlt."));
    EXPECT_EQ(GetResMessageFmt(3208, {QStringLiteral("X")}), QStringLiteral("Class X not found."));
    EXPECT_EQ(GetResMessageFmt(3692, {QStringLiteral("a.sys")}), QStringLiteral("Datei a.sys fehlt."));
    // Error objects resolve their text in the same way, so an override shows up in exceptions too.
    EXPECT_EQ(EKolvexError::CreateResFmt(3692, {QStringLiteral("b")}).Message(), QStringLiteral("Datei b fehlt."));
}

TEST_F(SolutionDesignTest, SavedDesignLoadsBackWithItsHeaderChecked)
{
    CreateSolutionDesign();
    TKClass_SolutionDesign* design = SolutionDesign();
    design->Resources()->SetSolutionName(QStringLiteral("Haldenrup"));
    design->Resources()->SetKolvexCaption(QStringLiteral("Kolvex f\u00FCr Haldenrup"));
    // PrepareData comes before Data() is written to; the check after loading treats a null Data()
    // as possible.
    design->Icon()->PrepareData();
    design->Icon()->Data()->write("ICON", 4);
    design->SolutionMethods()->HiddenMethods()->AddID(67);
    AddSolutionMessage(1038, QStringLiteral("Automatisch"), QStringLiteral("Auto"));
    design->SaveKolvexClassToFile(FilePath());

    TKolvexStream header;
    header.LoadFromFile(FilePath());
    // Saving writes the current version, 2.0, and the identifier must be the one that loading
    // checks for.
    EXPECT_EQ(header.CheckStream(STMIdf_SolutionDesign), (TSTMVersion{2, 0}));

    // Starts from a new design, so the values checked below can only come from the file.
    CreateSolutionDesign();
    SolutionDesign()->LoadKolvexClassFromFile(FilePath(), true);
    // Fetched again because the pointer still holds the address taken before the second
    // CreateSolutionDesign.
    design = SolutionDesign();
    EXPECT_EQ(design->Resources()->KolvexCaption(), QStringLiteral("Kolvex f\u00FCr Haldenrup"));
    ASSERT_NE(design->Icon()->Data(), nullptr);
    EXPECT_EQ(design->Icon()->Data()->Bytes(), QByteArray("ICON"));
    EXPECT_TRUE(design->SolutionMethods()->HiddenMethods()->HasID(67));
    // The entry has both texts, and here the English one is chosen over the German.
    EXPECT_EQ(GetResMessage(1038), QStringLiteral("Auto"));
    EXPECT_TRUE(IsSpecialCustomerSolution());
}

TEST_F(SolutionDesignTest, VersionOneFileLoadsWithEightBitTexts)
{
    // The umlauts are stored in the system code page and come back correctly only if the loader
    // reads version 1 texts as 8-bit.
    WriteFile(FilePath(), SolutionFile(1, 0, QStringLiteral("M\u00FCller"), QStringLiteral("Selbstt\u00E4tig")));
    CreateSolutionDesign();
    SolutionDesign()->LoadKolvexClassFromFile(FilePath(), true);
    // Reading version 1 changes the global text mode for a while. It must be back at 3 afterwards,
    // or later streams would be read with the wrong encoding.
    EXPECT_EQ(StreamTextMode(), 3);
    EXPECT_EQ(SolutionDesign()->Resources()->SolutionName(), QStringLiteral("M\u00FCller"));
    EXPECT_EQ(GetResMessage(1038), QStringLiteral("Selbstt\u00E4tig"));

    // Loads version 2 into the same design. The Cyrillic letter shows that the texts are now read
    // as Unicode, and the new name replaces the old one.
    WriteFile(FilePath(), SolutionFile(2, 0, QStringLiteral("M\u00FCller \u0414"), QStringLiteral("x")));
    SolutionDesign()->LoadKolvexClassFromFile(FilePath(), true);
    EXPECT_EQ(SolutionDesign()->Resources()->SolutionName(), QStringLiteral("M\u00FCller \u0414"));
}

TEST_F(SolutionDesignTest, FailedVersionOneLoadRestoresTheTextMode)
{
    QByteArray bytes = SolutionFile(1, 0, QStringLiteral("Name"), QStringLiteral("Text"));
    // Cuts into the German text, the last thing written. Header and version are still accepted, so
    // the failure comes in the middle of reading, when the text mode has already been switched.
    bytes.chop(3);
    TKolvexStream stream(bytes);
    CreateSolutionDesign();
    EXPECT_ANY_THROW(SolutionDesign()->LoadKolvexClassFromStream(&stream));
    EXPECT_EQ(StreamTextMode(), 3);
}

TEST_F(SolutionDesignTest, HeaderOfAnotherTypeOrANewerVersionIsRefused)
{
    CreateSolutionDesign();
    // 1627 stands for a version that is too new, even if only the minor number is higher, and 1633
    // for a header that does not match. SolutioN has the same length as Solution, so only the case
    // differs and the comparison must be exact. The short case passes its length explicitly
    // because a C string would end at the first zero byte.
    const struct {
        const char* Name;
        QByteArray Bytes;
        quint16 Error;
    } cases[] = {
        {"newer version", SolutionFile(3, 0, QStringLiteral("x"), QStringLiteral("y")), 1627},
        {"newer minor version", SolutionFile(2, 1, QStringLiteral("x"), QStringLiteral("y")), 1627},
        {"other type", SolutionFile(2, 0, QStringLiteral("x"), QStringLiteral("y")).replace("Solution", "SolutioN"), 1633},
        {"too short", QByteArray("\x00\x00", 2), 1633},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TKolvexStream stream(c.Bytes);
        try {
            SolutionDesign()->LoadKolvexClassFromStream(&stream);
            ADD_FAILURE() << "loaded";
        } catch (const EKolvexError& e) {
            EXPECT_EQ(e.KDError(), c.Error);
        }
        // Checked after each refusal, since a rejected header must leave the text mode untouched
        // as well.
        EXPECT_EQ(StreamTextMode(), 3);
    }
}

TEST_F(SolutionDesignTest, LoadsFromAnyStreamPosition)
{
    QBuffer buffer;
    buffer.setData(QByteArray("prefix") + SolutionFile(2, 0, QStringLiteral("Other"), QStringLiteral("y")) + "tail");
    buffer.open(QIODevice::ReadOnly);
    // Skips the six bytes of "prefix", so the loader has to start at the current position and not
    // at the beginning of the device.
    buffer.seek(6);
    CreateSolutionDesign();
    SolutionDesign()->LoadKolvexClassFromStream(&buffer);
    EXPECT_EQ(SolutionDesign()->Resources()->SolutionName(), QStringLiteral("Other"));
    EXPECT_EQ(buffer.read(4), QByteArray("tail")) << "the position follows the design";
}

TEST_F(SolutionDesignTest, SpecialCustomerSolutionIsHaldenrupInAnyCase)
{
    EXPECT_FALSE(IsSpecialCustomerSolution()) << "no design";
    CreateSolutionDesign();
    // The whole name must match apart from case. A trailing space is not trimmed, an added digit
    // breaks the match, and a null name does not count.
    const struct {
        QString Name;
        bool Special;
    } cases[] = {
        {QStringLiteral("Haldenrup"), true}, {QStringLiteral("HALDENRUP"), true}, {QStringLiteral("haldenRup"), true},
        {QStringLiteral("Haldenrup "), false}, {QStringLiteral("Haldenrup2"), false}, {QString(), false},
    };
    for (const auto& c : cases) {
        SolutionDesign()->Resources()->SetSolutionName(c.Name);
        EXPECT_EQ(IsSpecialCustomerSolution(), c.Special) << c.Name.toStdString();
    }
}

TEST_F(SolutionDesignTest, LoadedSolutionKeepsItsOwnSettings)
{
    WriteFile(FilePath(), SolutionFile(2, 0, QStringLiteral("Haldenrup"), QStringLiteral("x")));
    CreateSolutionDesign();
    SolutionDesign()->LoadKolvexClassFromFile(FilePath(), true);
    ASSERT_TRUE(ExtendActiveRegistryKey(SolutionDesign()->Resources()->SolutionName()));
    WriteSystemRegistryString(QStringLiteral("ChildWindows\\"), QStringLiteral("KOLVEXMAIN"), QStringLiteral("Left"),
                              QStringLiteral("solution"));
    // Reads the value once under its full solution path and once under the general path. The
    // second read must return its default "fixed", which shows that the write did not touch the
    // general settings.
    EXPECT_EQ(ReadRegistryString(QStringLiteral("Solutions\\Haldenrup\\ChildWindows\\"), QStringLiteral("KOLVEXMAIN"),
                                 QStringLiteral("Left"), QString()),
              QStringLiteral("solution"));
    EXPECT_EQ(ReadRegistryString(QStringLiteral("ChildWindows\\"), QStringLiteral("KOLVEXMAIN"), QStringLiteral("Left"),
                                 QStringLiteral("fixed")),
              QStringLiteral("fixed"));
}

} // namespace
} // namespace TK_SolutionDesign_test
