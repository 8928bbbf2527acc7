/*
 * Runs the two ini classes against real files in a temporary directory and compares their results,
 * and the bytes they leave on disk, with exact expectations. The reading tests run twice through
 * the common base class, once for TExtIniFile, which works on the file itself, and once for
 * TExtMemIniFile, which holds its changes until UpdateFile. The usual path puts raw bytes on disk,
 * constructs the ini object, acts on it and reads the file back past the class.
 */
#include "core/collections/TExtIniFile.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/CodePages.h"
#include "tests/core/util/FileSizeLimit_fixture.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>


namespace TExtIniFile_test {
namespace {

// A small configuration file with the features that trip ini readers: comments, blank lines,
// keys before the first section, duplicate keys and sections, other letter case, blanks around
// names and values, "=" and quotes in values, a line without "=".
const char kFixture[] = "; Kolvex configuration\r\n"
                        "orphan=before any section\r\n"
                        "[System]\r\n"
                        "  ProgramData =  C:\\Data  \r\n"
                        "Language=de\r\n"
                        "language=en\r\n"
                        "; a comment inside\r\n"
                        "Formula=a=b+c\r\n"
                        "Quoted=\"  kept  \"\r\n"
                        "Flag\r\n"
                        "\r\n"
                        "[ Layers ]\r\n"
                        "LAYER1=x\r\n"
                        "layerB=y\r\n"
                        "Other=z\r\n"
                        "[system]\r\n"
                        "Hidden=second section of the same name\r\n"
                        "[Numbers]\r\n"
                        "Dec=42\r\n"
                        "Neg=-7\r\n"
                        "Hex=$1F\r\n"
                        "CHex=0x10\r\n"
                        "Blank= 12 \r\n"
                        "Bad=12a\r\n"
                        "Empty=\r\n";

// Gives each test its own directory and the message texts it may compare, and resets the texts and
// the code page afterwards, since both outlive the fixture object. GoogleTest builds a new fixture
// for each test, so no ini file carries over to the next.
class IniTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        RegisterFallbackMessageText(1044, QStringLiteral("The file %s could not be opened."));
        RegisterFallbackMessageText(1709, QStringLiteral("The file %s could not be created."));
    }
    void TearDown() override
    {
        ClearFallbackMessageTexts();
        SetSystemCodePage(1252);
    }

    QString Path(const QString& name = QStringLiteral("KOLVEX.INI")) const { return FDir.filePath(name); }

    // Opening for writing truncates, so the file holds exactly these bytes, and the QFile
    // destructor flushes and closes it on return. A failed ASSERT leaves only this helper, not the
    // calling test.
    void WriteBytes(const QByteArray& bytes, const QString& name = QStringLiteral("KOLVEX.INI")) const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // A file that cannot be opened gives an empty array, so comparing with non-empty content also
    // proves that the file exists.
    QByteArray ReadBytes(const QString& name = QStringLiteral("KOLVEX.INI")) const
    {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir FDir{TestTempRoot() + QStringLiteral("/ini-XXXXXX")};
};

QStringList Lines(const TStringList& list)
{
    return list.ToQStringList();
}

// Copies the UTF-16 code units as raw bytes without a byte order mark, which the caller puts in
// front. The length is passed because ASCII characters have a zero high byte, where a plain C
// string would end.
QByteArray Utf16Le(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), 2 * text.size());
}

QString Fixture()
{
    return QString::fromUtf8(kFixture);
}

// ---- The platform operations, over both classes ----

// Every read operation behaves the same on the file class and the in-memory class.
class IniReadTest : public IniTest, public ::testing::WithParamInterface<bool> {
protected:
    // The file is written first, so the content is there whether a class reads at construction or
    // at the first access.
    std::unique_ptr<TKCustomIniFile> Open()
    {
        WriteBytes(kFixture);
        if (GetParam())
            return std::make_unique<TExtIniFile>(Path());
        return std::make_unique<TExtMemIniFile>(Path());
    }
};

TEST_P(IniReadTest, ReadsStringsWithTheFirstMatchWithoutRegardToCase)
{
    auto ini = Open();
    // Language gives de although language=en follows, and Hidden gives the default because it
    // stands in the second [system]. Formula is cut at the first "=" only, so a=b+c survives.
    // Quotes stay part of the value, and the line before any section cannot be reached with an
    // empty section name.
    const struct {
        QString Section;
        QString Ident;
        QString Expected;
    } cases[] = {
        {QStringLiteral("System"), QStringLiteral("ProgramData"), QStringLiteral("C:\\Data")},
        {QStringLiteral("SYSTEM"), QStringLiteral("programdata"), QStringLiteral("C:\\Data")},
        {QStringLiteral(" System "), QStringLiteral(" ProgramData "), QStringLiteral("C:\\Data")},
        {QStringLiteral("System"), QStringLiteral("Language"), QStringLiteral("de")},
        {QStringLiteral("System"), QStringLiteral("Formula"), QStringLiteral("a=b+c")},
        {QStringLiteral("System"), QStringLiteral("Quoted"), QStringLiteral("\"  kept  \"")},
        {QStringLiteral("System"), QStringLiteral("Flag"), QString()},
        {QStringLiteral("System"), QStringLiteral("Hidden"), QStringLiteral("<default>")},
        {QStringLiteral("System"), QStringLiteral("; a comment inside"), QStringLiteral("<default>")},
        {QStringLiteral("Layers"), QStringLiteral("layer1"), QStringLiteral("x")},
        {QStringLiteral("Missing"), QStringLiteral("x"), QStringLiteral("<default>")},
        {QString(), QStringLiteral("orphan"), QStringLiteral("<default>")},
        {QStringLiteral("Numbers"), QStringLiteral("Empty"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString(c.Section + u'/' + c.Ident).toStdString());
        // No fixture value equals this default, so an existing key with an empty value, such as
        // Flag or Empty, can be told from a missing one.
        EXPECT_EQ(ini->ReadString(c.Section, c.Ident, QStringLiteral("<default>")), c.Expected);
    }
    EXPECT_TRUE(ini->ValueExists(QStringLiteral("system"), QStringLiteral("FLAG")));
    EXPECT_FALSE(ini->ValueExists(QStringLiteral("System"), QStringLiteral("Hidden")));
    EXPECT_TRUE(ini->SectionExists(QStringLiteral("layers")));
    EXPECT_FALSE(ini->SectionExists(QStringLiteral("Layer")));
}

TEST_P(IniReadTest, ReadsIntegersAndBools)
{
    auto ini = Open();
    // The default -1 also marks a failed conversion. $1F is 1 * 16 + 15 = 31 and 0x10 is 16, while
    // 12a is refused as a whole instead of being read as 12.
    const struct {
        const char* Ident;
        qint32 Expected;
    } cases[] = {
        {"Dec", 42}, {"Neg", -7}, {"Hex", 31}, {"CHex", 16}, {"Blank", 12}, {"Bad", -1}, {"Empty", -1}, {"None", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Ident);
        EXPECT_EQ(ini->ReadInteger(QStringLiteral("Numbers"), QString::fromLatin1(c.Ident), -1), c.Expected);
    }
    EXPECT_TRUE(ini->ReadBool(QStringLiteral("Numbers"), QStringLiteral("Dec"), false));
    EXPECT_FALSE(ini->ReadBool(QStringLiteral("Numbers"), QStringLiteral("None"), false));
    EXPECT_TRUE(ini->ReadBool(QStringLiteral("Numbers"), QStringLiteral("Bad"), true));
}

TEST_P(IniReadTest, ReadsSectionsInFileOrder)
{
    auto ini = Open();
    TStringList list(QStringList{QStringLiteral("previous")});
    ini->ReadSection(QStringLiteral("System"), list);
    // Listing does not merge duplicates as a lookup does, so Language and language both appear.
    // The old entry "previous" is gone because the read replaces the list.
    EXPECT_EQ(Lines(list), (QStringList{QStringLiteral("ProgramData"), QStringLiteral("Language"),
                                        QStringLiteral("language"), QStringLiteral("Formula"), QStringLiteral("Quoted"),
                                        QStringLiteral("Flag")}));
    ini->ReadSectionValues(QStringLiteral("System"), list);
    EXPECT_EQ(Lines(list), (QStringList{QStringLiteral("ProgramData=C:\\Data"), QStringLiteral("Language=de"),
                                        QStringLiteral("language=en"), QStringLiteral("Formula=a=b+c"),
                                        QStringLiteral("Quoted=\"  kept  \""), QStringLiteral("Flag")}));
    ini->ReadSections(list);
    EXPECT_EQ(Lines(list), (QStringList{QStringLiteral("System"), QStringLiteral("Layers"), QStringLiteral("Numbers")}));
    ini->ReadSectionValues(QStringLiteral("Missing"), list);
    EXPECT_TRUE(list.IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(FileAndMemory, IniReadTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "ExtIniFile" : "ExtMemIniFile");
                         });

TEST_F(IniTest, WritesKeepEveryOtherLine)
{
    WriteBytes(kFixture);
    TExtIniFile ini(Path());
    // The first matching key is changed and keeps its spelling from the file: Language=de becomes
    // Language=fr, and language=en stays.
    ini.WriteString(QStringLiteral("system"), QStringLiteral("LANGUAGE"), QStringLiteral("fr"));
    // A new key goes after the last entry of the section, in front of the blank line before [
    // Layers ]. The blanks in the value are written as given and disappear only on reading.
    ini.WriteString(QStringLiteral("System"), QStringLiteral("New"), QStringLiteral(" spaced "));
    ini.WriteInteger(QStringLiteral("Numbers"), QStringLiteral("Dec"), -5);
    ini.WriteBool(QStringLiteral("Added"), QStringLiteral("On"), true);
    QString expected = Fixture();
    expected.replace(QStringLiteral("Language=de\r\n"), QStringLiteral("Language=fr\r\n"));
    expected.replace(QStringLiteral("Flag\r\n"), QStringLiteral("Flag\r\nNew= spaced \r\n"));
    expected.replace(QStringLiteral("Dec=42"), QStringLiteral("Dec=-5"));
    expected += QStringLiteral("\r\n[Added]\r\nOn=1\r\n");
    EXPECT_EQ(QString::fromUtf8(ReadBytes()), expected);
    EXPECT_EQ(TExtIniFile(Path()).ReadString(QStringLiteral("System"), QStringLiteral("new"), QString()),
              QStringLiteral("spaced"));
}

TEST_F(IniTest, EraseAndDeleteRemoveEveryMatch)
{
    WriteBytes(kFixture);
    TExtIniFile ini(Path());
    // Both Language=de and language=en have to go. If only the first were removed, the next lookup
    // would find the second.
    ini.DeleteKey(QStringLiteral("System"), QStringLiteral("language"));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("System"), QStringLiteral("Language")))
        << "a deleted key does not come back from a duplicate";
    ini.EraseSection(QStringLiteral("SYSTEM"));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("System")));
    const QString text = QString::fromUtf8(ReadBytes());
    EXPECT_FALSE(text.contains(QStringLiteral("Hidden")));
    // The blank line in front of [ Layers ] belonged to the erased section and went with it, while
    // the lines before the first section stay.
    EXPECT_TRUE(text.startsWith(QStringLiteral("; Kolvex configuration\r\norphan=before any section\r\n[ Layers ]")));
    ini.EraseSection(QStringLiteral("Missing"));
    ini.DeleteKey(QStringLiteral("Layers"), QStringLiteral("Missing"));
    EXPECT_EQ(QString::fromUtf8(ReadBytes()), text);
}

TEST_F(IniTest, StructureChangingEntriesAreRefused)
{
    WriteBytes(kFixture);
    TExtIniFile ini(Path());
    // The first value would open a section Other with its own key b. The name a=b with the value 1
    // would be read back as a with the value b=1, and ;x would turn into a comment.
    const struct {
        const char* Name;
        QString Section;
        QString Ident;
        QString Value;
    } cases[] = {
        {"line break in value", QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("x\r\n[Other]\r\nb=1")},
        {"LF in value", QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("x\ny")},
        {"= in name", QStringLiteral("S"), QStringLiteral("a=b"), QStringLiteral("1")},
        {"[ name", QStringLiteral("S"), QStringLiteral("[x]"), QStringLiteral("1")},
        {"; name", QStringLiteral("S"), QStringLiteral(";x"), QStringLiteral("1")},
        {"] in section", QStringLiteral("S]x"), QStringLiteral("a"), QStringLiteral("1")},
        {"line break in section", QStringLiteral("S\nT"), QStringLiteral("a"), QStringLiteral("1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_THROW(ini.WriteString(c.Section, c.Ident, c.Value), EKolvexError);
    }
    EXPECT_EQ(ReadBytes(), QByteArray(kFixture)) << "nothing was written";
}

TEST_F(IniTest, EncodingsAreDetectedAndTheMarkKept)
{
    const QString umlauts = QStringLiteral("Gr\u00FC\u00DFe");
    // Mark tells whether the rewritten file must begin with the UTF-8 mark, which also replaces
    // the UTF-16 one. In code page 1252 the u umlaut is the byte FC, which does not occur in valid
    // UTF-8, so such a file cannot pass for UTF-8.
    const struct {
        const char* Name;
        QByteArray Bytes;
        bool Mark;
    } cases[] = {
        {"utf-8", QByteArray("[S]\r\nv=") + umlauts.toUtf8() + "\r\n", false},
        {"utf-8 with mark", QByteArray("\xEF\xBB\xBF[S]\r\nv=") + umlauts.toUtf8() + "\r\n", true},
        {"system code page", QByteArray("[S]\r\nv=") + EncodeSystemCodePage(umlauts) + "\r\n", false},
        {"utf-16 with mark", QByteArray("\xFF\xFE") + Utf16Le(QStringLiteral("[S]\r\nv=Gr\u00FC\u00DFe\r\n")), true},
        {"lf line ends", QByteArray("[S]\nv=") + umlauts.toUtf8() + "\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteBytes(c.Bytes);
        TExtIniFile ini(Path());
        EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("v"), QString()), umlauts);
        // Adding an unrelated key makes the class write the file anew, so v is encoded again
        // without having been changed itself.
        ini.WriteString(QStringLiteral("S"), QStringLiteral("w"), QStringLiteral("1"));
        const QByteArray written = ReadBytes();
        EXPECT_EQ(written.startsWith("\xEF\xBB\xBF"), c.Mark);
        EXPECT_TRUE(written.contains(umlauts.toUtf8())) << "written as UTF-8";
        EXPECT_EQ(TExtIniFile(Path()).ReadString(QStringLiteral("S"), QStringLiteral("v"), QString()), umlauts);
    }
}

TEST_F(IniTest, FileClassSeesChangesMadeByOthers)
{
    TExtIniFile ini(Path());
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("none")), QStringLiteral("none"));
    TExtIniFile other(Path());
    other.WriteString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("from other"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("a"), QString()), QStringLiteral("from other"));
    // This goes past both objects, so ini can learn of the change only from the file. Its last
    // read saw "from other", and writing that old content back would lose the new line.
    WriteBytes("[S]\r\na=rewritten by hand, longer\r\n");
    ini.WriteString(QStringLiteral("S"), QStringLiteral("b"), QStringLiteral("2"));
    EXPECT_EQ(QString::fromUtf8(ReadBytes()), QStringLiteral("[S]\r\na=rewritten by hand, longer\r\nb=2\r\n"))
        << "a write starts from the file as it is";
}

TEST_F(IniTest, FailedWriteKeepsTheOldFileAndContent)
{
    WriteBytes("[S]\r\na=1\r\n");
    TExtIniFile ini(Path());
    TExtMemIniFile memory(Path());
    // Done before the limit is set and held in memory only, so the error is left for UpdateFile
    // below.
    memory.WriteString(QStringLiteral("S"), QStringLiteral("big"), QString(100000, u'x'));
    {
        // The 10 bytes on disk fit into 64, the 100000 characters do not. If the limit could not
        // be set the write would succeed, hence the ASSERT on Active. The block lifts the limit
        // before the results are read.
        ScopedFileSizeLimit limit(64);
        ASSERT_TRUE(limit.Active());
        try {
            ini.WriteString(QStringLiteral("S"), QStringLiteral("big"), QString(100000, u'x'));
            ADD_FAILURE() << "no error raised";
        } catch (const EKolvexError& e) {
            EXPECT_EQ(e.KDError(), 1709);
            EXPECT_EQ(e.Message(), QStringLiteral("The file %1 could not be created.").arg(Path()));
        }
        EXPECT_THROW(memory.UpdateFile(), EKolvexError);
    }
    EXPECT_EQ(ReadBytes(), QByteArray("[S]\r\na=1\r\n"));
    // Without putting the content back, the object would go on reporting a key that the file does
    // not have.
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("S"), QStringLiteral("big"))) << "the content is put back";
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files), QStringList{QStringLiteral("KOLVEX.INI")})
        << "no temporary file is left behind";
}

// ---- The extensions ----

TEST_F(IniTest, WriteSectionValuesReplacesTheSection)
{
    WriteBytes("[Head]\r\nx=0\r\n[Plugins]\r\nold=gone\r\n; note\r\n[Tail]\r\ny=9\r\n");
    TExtIniFile ini(Path());
    // Each entry is split at its first "=": c=x=y has the value x=y, b gets an empty value and
    // reads back as b=, and the empty string is dropped.
    ini.WriteSectionValues(QStringLiteral("plugins"),
                           TStringList(QStringList{QStringLiteral("a=1"), QStringLiteral("b"), QStringLiteral("c=x=y"),
                                                   QString()}));
    TStringList lines;
    ini.ReadSectionValues(QStringLiteral("Plugins"), lines);
    EXPECT_EQ(Lines(lines), (QStringList{QStringLiteral("a=1"), QStringLiteral("b="), QStringLiteral("c=x=y")}));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Tail"), QStringLiteral("y"), QString()), QStringLiteral("9"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Head"), QStringLiteral("x"), QString()), QStringLiteral("0"));
    ini.WriteSectionValues(QStringLiteral("Single"), QStringLiteral("only=one"));
    EXPECT_EQ(ini.ReadSectionFirstLine(QStringLiteral("single")), QStringLiteral("only=one"));
    EXPECT_EQ(ini.ReadSectionFirstLine(QStringLiteral("Missing")), QString());
    // One entry holds a line break, so the whole list is refused. The check has to come before the
    // old section is replaced, or the three lines read below would be gone.
    EXPECT_THROW(ini.WriteSectionValues(QStringLiteral("Plugins"), TStringList(QStringList{QStringLiteral("a=1\nb=2")})),
                 EKolvexError);
    ini.ReadSectionValues(QStringLiteral("Plugins"), lines);
    EXPECT_EQ(lines.Count(), 3) << "a refused list changes nothing";
}

// A line without "=" gives an empty entry instead of being skipped, so the values stay in step
// with the keys: flag is third in both.
TEST_F(IniTest, ReducedSectionValuesAreTheValueParts)
{
    WriteBytes("[Paths]\r\na=1\r\nb=2\r\nflag\r\nc=x=y\r\n");
    TExtIniFile ini(Path());
    TStringList values;
    ini.ReadSectionValuesReduced(QStringLiteral("Paths"), values);
    EXPECT_EQ(Lines(values), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QString(), QStringLiteral("x=y")}));
}

TEST_F(IniTest, MemoryIniTextForms)
{
    TExtMemIniFile ini;
    ini.SetStringsFromString(QStringLiteral("[Layers]\nLAYER1=x\r\nlayerB = y\rOther=z\n; note\n[Empty]\n"));
    // Text keeps the lines as given, comment and inner blanks included, and unifies only the line
    // ends: LF, CR and CRLF all become CRLF.
    EXPECT_EQ(ini.Text(), QStringLiteral("[Layers]\r\nLAYER1=x\r\nlayerB = y\r\nOther=z\r\n; note\r\n[Empty]\r\n"));
    // Built from the parsed entries, so "layerB = y" comes out as layerB=y and the comment is
    // dropped.
    EXPECT_EQ(ini.GetSectionString(QStringLiteral("Layers")),
              QStringLiteral("[Layers]\r\nLAYER1=x\r\nlayerB=y\r\nOther=z\r\n"));
    // A missing section gives its bare header, just like an empty one, so SectionExists is needed
    // to tell them apart.
    EXPECT_EQ(ini.GetSectionString(QStringLiteral("S")), QStringLiteral("[S]\r\n"));
    EXPECT_EQ(ini.GetSectionString(QStringLiteral("Empty")), QStringLiteral("[Empty]\r\n"));
    ini.SetStringsFromString(QString());
    EXPECT_EQ(ini.Text(), QString());
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("Layers")));
}

// The match is on the beginning of the key without regard to case, and the list gets only the
// values. Layer itself matches and has no "=", so it adds an empty entry, while Other is skipped.
TEST_F(IniTest, CheckSectionParamsKeepsLinesOfTheParameter)
{
    TExtMemIniFile ini;
    ini.SetStringsFromString(QStringLiteral("[Q]\r\nLAYER1=x\r\nlayerB=y\r\nOther=z\r\nLayer\r\n"));
    TStringList list(QStringList{QStringLiteral("previous")});
    ini.CheckSectionParams(QStringLiteral("q"), QStringLiteral("Layer"), list);
    EXPECT_EQ(Lines(list), (QStringList{QStringLiteral("x"), QStringLiteral("y"), QString()}));
}

TEST_F(IniTest, ReadListOfStringsSkipsMissingAndEmptyValues)
{
    TExtMemIniFile ini;
    ini.SetStringsFromString(QStringLiteral("[L]\r\nP0=first\r\nP1=\r\nP2=third\r\nP3=beyond\r\n"));
    TStringList list(QStringList{QStringLiteral("previous")});
    // The count 3 makes the keys P0, P1 and P2. P1 is empty and adds nothing, so positions in the
    // list need not agree with the key numbers, and P3 is not asked for.
    ini.ReadListOfStrings(QStringLiteral("L"), QStringLiteral("P"), list, 3);
    EXPECT_EQ(Lines(list), (QStringList{QStringLiteral("first"), QStringLiteral("third")}));
    ini.ReadListOfStrings(QStringLiteral("L"), QStringLiteral("P"), list, 0);
    EXPECT_TRUE(list.IsEmpty());
}

TEST_F(IniTest, MemoryIniWritesOnlyOnUpdate)
{
    WriteBytes("[S]\r\na=1\r\n");
    TExtMemIniFile ini(Path());
    ini.WriteString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("2"));
    EXPECT_EQ(ReadBytes(), QByteArray("[S]\r\na=1\r\n"));
    ini.UpdateFile();
    EXPECT_EQ(ReadBytes(), QByteArray("[S]\r\na=2\r\n"));
    TExtMemIniFile unnamed;
    unnamed.WriteString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("1"));
    // An object without a file name has nowhere to write; UpdateFile must neither raise nor alter
    // the text.
    unnamed.UpdateFile();
    EXPECT_EQ(unnamed.Text(), QStringLiteral("[S]\r\na=1\r\n"));
}

TEST_F(IniTest, MissingFileReadsEmptyAndUnreadableFileRaises)
{
    TExtIniFile missing(Path(QStringLiteral("none.ini")));
    EXPECT_EQ(missing.ReadString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("none.ini"))));
    // A directory exists under the name but cannot be opened as a file, which separates unreadable
    // from missing. The constructor stands outside the EXPECT_THROW, so the error has to come from
    // the read.
    QDir(FDir.path()).mkdir(QStringLiteral("folder.ini"));
    TExtIniFile folder(Path(QStringLiteral("folder.ini")));
    EXPECT_THROW(folder.ReadString(QStringLiteral("S"), QStringLiteral("a"), QString()), EKolvexError);
}

} // namespace
} // namespace TExtIniFile_test
