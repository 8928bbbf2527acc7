/*
 * Exercises the settings store through its public functions: values are written under a key and
 * read back with the same or another type, and in a few places the INI file behind them is opened
 * directly. The fixture gives each test an empty store and the fixed key as active key. The System
 * functions follow the active key, which a solution name can extend, while the plain Registry
 * functions stay with the fixed key; the later tests rely on that difference. The last test
 * redirects the configuration folder to provoke a write error.
 */
#include "core/collections/KolvexRegistry.h"

#include "core/collections/KolvexConstants.h"
#include "core/collections/TStringList.h"
#include "tests/core/collections/KolvexRegistry_fixture.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>

#include <cstdlib>
#include <functional>

namespace KolvexRegistry_test {
namespace {

// The sub-key ends in a backslash and the section is a name below it, so most tests work in
// ChildWindows\\KOLVEXMAIN.
const QString kSub = QStringLiteral("ChildWindows\\");
const QString kSection = QStringLiteral("KOLVEXMAIN");

// Gives these tests a suite name of their own while they use the shared set-up and clean-up.
class RegistryTest : public RegistryFixture {};

QStringList Lines(const TStringList& list)
{
    return list.ToQStringList();
}

// ---- Typed values ----

struct ReadCase {
    const char* Name;
    // The missing case stores nothing, so its readers have only their defaults to return.
    std::function<void()> Store;   // what the store holds under kSub, kSection, "Value"
    QString Text;                  // ReadSystemRegistryString with default "dflt"
    qint32 Integer;                // ReadSystemRegistryInteger with default -7
};

// A value of the wrong kind acts like a missing one and gives the caller's default, but integers
// and texts are converted where possible.
TEST_F(RegistryTest, ReadsPresentMissingAndMistypedValues)
{
    const QString name = QStringLiteral("Value");
    // The integer reader understands numbers kept as text, including hexadecimal with $: "$1F" is
    // 1 * 16 + 15 = 31. The text reader turns a stored integer into its decimal form. An empty
    // text is a present value, so it is returned as it is, while the integer reader falls back to
    // -7. Binary data gives the default in both readers. The lambdas refer to the name declared
    // above, which outlives them.
    const ReadCase cases[] = {
        {"missing", [] {}, QStringLiteral("dflt"), -7},
        {"text", [&] { WriteSystemRegistryString(kSub, kSection, name, QStringLiteral("left")); },
         QStringLiteral("left"), -7},
        {"empty text", [&] { WriteSystemRegistryString(kSub, kSection, name, QString()); }, QString(), -7},
        {"integer text", [&] { WriteSystemRegistryString(kSub, kSection, name, QStringLiteral("42")); },
         QStringLiteral("42"), 42},
        {"hex text", [&] { WriteSystemRegistryString(kSub, kSection, name, QStringLiteral("$1F")); },
         QStringLiteral("$1F"), 31},
        {"integer", [&] { WriteSystemRegistryInteger(kSub, kSection, name, -12); }, QStringLiteral("-12"), -12},
        {"integer limit", [&] { WriteSystemRegistryInteger(kSub, kSection, name, std::numeric_limits<qint32>::min()); },
         QStringLiteral("-2147483648"), std::numeric_limits<qint32>::min()},
        {"binary", [&] {
             QBuffer buffer;
             buffer.setData("\x01\x02");
             WriteSystemRegistryStream(kSub, kSection, name, &buffer);
         },
         QStringLiteral("dflt"), -7},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Removes what the previous case wrote. All cases use the same value name, so without this
        // a case could read its predecessor's value.
        EraseSystemRegistrySection(kSub, kSection);
        c.Store();
        EXPECT_EQ(ReadSystemRegistryString(kSub, kSection, name, QStringLiteral("dflt")), c.Text);
        EXPECT_EQ(ReadSystemRegistryInteger(kSub, kSection, name, -7), c.Integer);
    }
}

TEST_F(RegistryTest, BoolReadsOnlyZeroAndOne)
{
    // Each case is read with both defaults, which tells a stored value from a fallback. A real
    // flag gives the same answer twice; an unusable value such as 2, -1 or "yes" follows the
    // default and gives false, then true.
    const struct {
        const char* Name;
        std::function<void()> Store;
        bool WithDefaultFalse;
        bool WithDefaultTrue;
    } cases[] = {
        {"missing", [] {}, false, true},
        {"0", [] { WriteSystemRegistryInteger(kSub, kSection, QStringLiteral("Flag"), 0); }, false, false},
        {"1", [] { WriteSystemRegistryInteger(kSub, kSection, QStringLiteral("Flag"), 1); }, true, true},
        {"2", [] { WriteSystemRegistryInteger(kSub, kSection, QStringLiteral("Flag"), 2); }, false, true},
        {"-1", [] { WriteSystemRegistryInteger(kSub, kSection, QStringLiteral("Flag"), -1); }, false, true},
        {"text", [] { WriteSystemRegistryString(kSub, kSection, QStringLiteral("Flag"), QStringLiteral("yes")); },
         false, true},
        {"written true", [] { WriteSystemRegistryBool(kSub, kSection, QStringLiteral("Flag"), true); }, true, true},
        {"written false", [] { WriteSystemRegistryBool(kSub, kSection, QStringLiteral("Flag"), false); }, false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EraseSystemRegistrySection(kSub, kSection);
        c.Store();
        EXPECT_EQ(ReadSystemRegistryBool(kSub, kSection, QStringLiteral("Flag"), false), c.WithDefaultFalse);
        EXPECT_EQ(ReadSystemRegistryBool(kSub, kSection, QStringLiteral("Flag"), true), c.WithDefaultTrue);
    }
    // Reads the flag back as an integer with -1 as default, so the 1 can only come from the store.
    WriteSystemRegistryBool(kSub, kSection, QStringLiteral("Flag"), true);
    EXPECT_EQ(ReadSystemRegistryInteger(kSub, kSection, QStringLiteral("Flag"), -1), 1) << "stored as the number 1";
}

TEST_F(RegistryTest, KeysAndNamesAreFoundWithoutRegardToCase)
{
    // The first write puts the full path into the sub-key and leaves the section empty; the read
    // drops the final backslash and changes the case. Both must arrive at the same key.
    WriteSystemRegistryString(QStringLiteral("ChildWindows\\GRFMAIN\\"), QString(), QStringLiteral("LayoutList"),
                              QStringLiteral("Default"));
    EXPECT_EQ(ReadSystemRegistryString(QStringLiteral("childwindows\\grfmain"), QString(), QStringLiteral("LAYOUTLIST"),
                                       QString()),
              QStringLiteral("Default"));
    // The same key reached as sub-key + section, and an overwrite in other case, keep one value
    // with its first spelling.
    WriteSystemRegistryString(QStringLiteral("CHILDWINDOWS"), QStringLiteral("GrfMain"), QStringLiteral("layoutlist"),
                              QStringLiteral("Other"));
    // Exactly one line shows that the second write replaced the value and did not add a neighbour.
    // The line carries the new text under the old spelling LayoutList, although the last write
    // used layoutlist.
    TStringList lines;
    ReadSystemRegistrySection(QStringLiteral("ChildWindows\\"), QStringLiteral("GRFMAIN"), lines);
    EXPECT_EQ(Lines(lines), QStringList{QStringLiteral("LayoutList=Other")});
    // An empty sub-key means the active key itself. Seeing a single child shows that CHILDWINDOWS
    // did not become a second key.
    ReadSystemRegistrySections(QString(), lines);
    EXPECT_EQ(Lines(lines), QStringList{QStringLiteral("ChildWindows")});
}

TEST_F(RegistryTest, NamesAndTextsKeepEveryCharacter)
{
    // These names have a special role in QSettings or its INI format: slash and backslash separate
    // groups, the percent sign starts an escape, and General is a reserved section. They must come
    // back unchanged.
    const QStringList names = {QStringLiteral("a/b"), QStringLiteral("c\\d"), QStringLiteral("50%"),
                               QStringLiteral("%2F"), QStringLiteral("Gr\u00FC\u00DFe"), QStringLiteral("General")};
    // The texts imitate notations that a careless store would interpret: outer blanks, a comma
    // list, Qt's own @ByteArray form and the store's type tags.
    const QStringList texts = {QStringLiteral("  blanks  "), QStringLiteral("a,b,c"), QStringLiteral("@ByteArray(x)"),
                               QStringLiteral("sz:tagged"), QStringLiteral("dword:5"),
                               QStringLiteral("line1\r\nline2\ttab"), QStringLiteral("\"quoted\"; x=y")};
    // Everything is written before anything is read, so two names that ended up in the same entry
    // would show as a wrong text.
    for (qsizetype i = 0; i < names.size(); ++i)
        WriteSystemRegistryString(kSub, kSection, names.at(i), texts.at(i));
    for (qsizetype i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names.at(i).toStdString());
        EXPECT_EQ(ReadSystemRegistryString(kSub, kSection, names.at(i), QString()), texts.at(i));
    }
    EXPECT_EQ(ReadSystemRegistryInteger(kSub, kSection, QStringLiteral("c\\d"), 3), 3)
        << "a text that looks like a tag stays a text";
    TStringList lines;
    ReadSystemRegistrySection(kSub, kSection, lines);
    // The count shows that no name was lost or split into several. The next line shows that a
    // listed entry keeps the blanks around its text.
    EXPECT_EQ(lines.Count(), names.size());
    EXPECT_TRUE(lines.IndexOf(QStringLiteral("a/b=  blanks  ")) >= 0);
}

TEST_F(RegistryTest, StoreKeepsTypesAndReadsUntaggedValuesAsText)
{
    // The same digit is stored once as a number and once as text. Only the tag in front, dword: or
    // sz:, keeps them apart in the file.
    WriteSystemRegistryInteger(QStringLiteral("System\\"), QString(), QStringLiteral("UserLId"), 7);
    WriteSystemRegistryString(QStringLiteral("System\\"), QString(), QStringLiteral("Name"), QStringLiteral("7"));
    // Opens the store file directly, past the functions under test. QSettings separates groups
    // with a slash, so the backslashes of the registry path appear as slashes here.
    QSettings settings(RegistryStoreFileName(), QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("SOFTWARE/Kolvex-System/System/UserLId")).toString(),
              QStringLiteral("dword:7"));
    EXPECT_EQ(settings.value(QStringLiteral("SOFTWARE/Kolvex-System/System/Name")).toString(), QStringLiteral("sz:7"));
    // A value edited by hand, without a tag.
    settings.setValue(QStringLiteral("SOFTWARE/Kolvex-System/System/Edited"), QStringLiteral("by hand"));
    // Writes the edit out at once instead of leaving the moment to QSettings, so the read below
    // does not depend on timing.
    settings.sync();
    EXPECT_EQ(ReadSystemRegistryString(QStringLiteral("System\\"), QString(), QStringLiteral("Edited"), QString()),
              QStringLiteral("by hand"));
}

// ---- Sections and lists ----

TEST_F(RegistryTest, WriteSectionReplacesTheSectionLineByLine)
{
    // Puts a value and a sub-key in the way, both of which must be gone once the section is
    // written.
    WriteSystemRegistryString(kSub, kSection, QStringLiteral("old"), QStringLiteral("gone"));
    WriteSystemRegistryString(kSub, kSection + QStringLiteral("\\Child"), QStringLiteral("deep"), QStringLiteral("x"));
    // A line is divided at its first equals sign, so "c=x=y" stores "x=y" under c. A line without
    // one becomes an empty text and is listed as "b=". A line without a name cannot be stored and
    // is left out.
    WriteSystemRegistrySection(kSub, kSection,
                               TStringList(QStringList{QStringLiteral("a=1"), QStringLiteral("b"),
                                                       QStringLiteral("c=x=y"), QStringLiteral("=nameless")}));
    TStringList lines;
    ReadSystemRegistrySection(kSub, kSection, lines);
    EXPECT_EQ(Lines(lines), (QStringList{QStringLiteral("a=1"), QStringLiteral("b="), QStringLiteral("c=x=y")}));
    // The default would come back if b were missing, so the empty result shows that the value
    // exists.
    EXPECT_EQ(ReadSystemRegistryString(kSub, kSection, QStringLiteral("b"), QStringLiteral("dflt")), QString())
        << "b is an empty text, not missing";
    EXPECT_FALSE(SystemRegistrySectionExists(kSub, kSection + QStringLiteral("\\Child")))
        << "erasing a section removes its sub-keys";
}

TEST_F(RegistryTest, ClearedSectionExistsWithTheEmptyEntry)
{
    // Clearing and erasing differ in what remains: a cleared section still exists, an erased one
    // does not.
    EXPECT_FALSE(SystemRegistrySectionExists(kSub, kSection));
    WriteSystemRegistryInteger(kSub, kSection, QStringLiteral("Left"), 10);
    // An INI file knows a group only through its values, so a section without any would vanish.
    // The entry named Empty keeps it in existence after Left is gone.
    ClearSystemRegistrySection(kSub, kSection);
    EXPECT_TRUE(SystemRegistrySectionExists(kSub, kSection));
    TStringList lines;
    ReadSystemRegistrySection(kSub, kSection, lines);
    EXPECT_EQ(Lines(lines), QStringList{QStringLiteral("Empty=")});
    EraseSystemRegistrySection(kSub, kSection);
    EXPECT_FALSE(SystemRegistrySectionExists(kSub, kSection));
    // The active key counts as existing even here, where nothing is stored below it.
    EXPECT_TRUE(SystemRegistrySectionExists(QString(), QString())) << "the base key itself";
    // The list still holds the line from the read above, so its being empty shows that reading a
    // missing section clears it.
    ReadSystemRegistrySection(kSub, QStringLiteral("Missing"), lines);
    EXPECT_TRUE(lines.IsEmpty());
}

TEST_F(RegistryTest, ListReadStopsAtTheFirstMissingOrEmptyValue)
{
    const QString section = QStringLiteral("Recent");
    // Describes what is stored and how many entries may be read; the expected list follows from
    // whichever stops first, the count or a missing or empty value.
    const struct {
        const char* Name;
        QStringList Values;   // A0, A1 ... as texts; "<none>" leaves a value out
        quint8 Count;
        QStringList Expected;
    } cases[] = {
        {"all", {QStringLiteral("x"), QStringLiteral("y")}, 10, {QStringLiteral("x"), QStringLiteral("y")}},
        {"empty stops", {QStringLiteral("x"), QString(), QStringLiteral("z")}, 10, {QStringLiteral("x")}},
        {"gap stops", {QStringLiteral("x"), QStringLiteral("<none>"), QStringLiteral("z")}, 10, {QStringLiteral("x")}},
        {"count limits", {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}, 2,
         {QStringLiteral("x"), QStringLiteral("y")}},
        {"count 0", {QStringLiteral("x")}, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EraseSystemRegistrySection(kSub, section);
        for (qsizetype i = 0; i < c.Values.size(); ++i) {
            if (c.Values.at(i) != QStringLiteral("<none>"))
                WriteSystemRegistryString(kSub, section, QStringLiteral("A") + QString::number(i), c.Values.at(i));
        }
        // The old entry must disappear in each case, even with a count of 0, where nothing is
        // read.
        TStringList list(QStringList{QStringLiteral("previous")});
        ReadSystemRegistryList(kSub, section, QStringLiteral("A"), c.Count, list);
        EXPECT_EQ(Lines(list), c.Expected);
    }
}

TEST_F(RegistryTest, ListWriterSkipsEmptyEntriesSoNoEntryIsLost)
{
    const QString section = QStringLiteral("Recent");
    // This value is not part of the list. It must be gone afterwards, because writing a list
    // replaces the whole section.
    WriteSystemRegistryString(kSub, section, QStringLiteral("Other"), QStringLiteral("erased"));
    // Entries are numbered as they are written, not by their place in the list: "three" is third
    // but becomes E1. Keeping the number 2 would leave a gap, at which the list reader stops.
    WriteSystemRegistryList(kSub, section, QStringLiteral("E"),
                            TStringList(QStringList{QStringLiteral("one"), QString(), QStringLiteral("three")}));
    TStringList lines;
    ReadSystemRegistrySection(kSub, section, lines);
    EXPECT_EQ(Lines(lines), (QStringList{QStringLiteral("E0=one"), QStringLiteral("E1=three")}));
    // The count is far above the number of entries, so reading ends at the missing E2.
    ReadSystemRegistryList(kSub, section, QStringLiteral("E"), 100, lines);
    EXPECT_EQ(Lines(lines), (QStringList{QStringLiteral("one"), QStringLiteral("three")}));
}

TEST_F(RegistryTest, SectionsListsTheSubKeys)
{
    // Only direct children are listed: GRFMAIN appears although it has just a deeper key, Deeper
    // itself does not, and OwnValue is a value and no sub-key.
    WriteSystemRegistryString(kSub, QStringLiteral("KOLVEXMAIN"), QStringLiteral("a"), QStringLiteral("1"));
    WriteSystemRegistryString(kSub, QStringLiteral("GRFMAIN\\Deeper"), QStringLiteral("a"), QStringLiteral("1"));
    WriteSystemRegistryString(kSub, QString(), QStringLiteral("OwnValue"), QStringLiteral("1"));
    TStringList sections;
    ReadSystemRegistrySections(kSub, sections);
    // Sorted because the test makes no demand on the order in which keys are listed.
    sections.Sort();
    EXPECT_EQ(Lines(sections), (QStringList{QStringLiteral("GRFMAIN"), QStringLiteral("KOLVEXMAIN")}));
}

// ---- Streams ----

TEST_F(RegistryTest, StreamValuesRoundTripAtTheReadersPosition)
{
    // The length is given because the data starts with a zero byte, at which a plain C string
    // would end. It is 3 special bytes plus the 6 letters of "stream", so 9.
    QByteArray bytes("\x00\x01\xFFstream", 9);
    QBuffer source;
    source.setData(bytes);
    source.open(QIODevice::ReadOnly);
    // The position stands in the middle of the data. The writer must still store all 9 bytes and
    // put the position back afterwards.
    source.seek(4);
    WriteSystemRegistryStream(kSub, kSection, QStringLiteral("Grid"), &source);
    EXPECT_EQ(source.pos(), 4) << "the writer keeps the position";

    QBuffer target;
    target.open(QIODevice::ReadWrite);
    // Leaves the target at position 2. The reader must continue there and keep what stands before
    // it, giving 2 + 9 = 11 bytes. It returns only the 9 it has added.
    target.write("ab");
    EXPECT_EQ(ReadSystemRegistryStream(kSub, kSection, QStringLiteral("grid"), &target), bytes.size());
    EXPECT_EQ(target.data(), QByteArray("ab") + bytes);

    // A value of another type and a missing one both give 0, and the target must stay untouched in
    // either case.
    WriteSystemRegistryString(kSub, kSection, QStringLiteral("Text"), QStringLiteral("abc"));
    QBuffer other;
    other.open(QIODevice::ReadWrite);
    EXPECT_EQ(ReadSystemRegistryStream(kSub, kSection, QStringLiteral("Text"), &other), 0);
    EXPECT_EQ(ReadSystemRegistryStream(kSub, kSection, QStringLiteral("Missing"), &other), 0);
    EXPECT_EQ(other.size(), 0);
}

// ---- Active and fixed key ----

TEST_F(RegistryTest, ExtendedActiveKeySeparatesSolutionSettings)
{
    const QString sub = QStringLiteral("System\\");
    // Written through the fixed key while the active key is still the same one, so both groups of
    // functions see it.
    WriteRegistryString(sub, QString(), QStringLiteral("Where"), QStringLiteral("fixed"));
    EXPECT_EQ(ReadSystemRegistryString(sub, QString(), QStringLiteral("Where"), QString()), QStringLiteral("fixed"))
        << "before a solution both read the fixed key";
    ASSERT_TRUE(ExtendActiveRegistryKey(QStringLiteral("Haldenrup")));
    EXPECT_EQ(ActiveRegistryKey(), QStringLiteral("SOFTWARE\\Kolvex-System\\Solutions\\Haldenrup\\"));
    // Uses the same sub-key and name as before. Since the active key now lies deeper, this makes a
    // second value and leaves the first alone, as the two reads show.
    WriteSystemRegistryString(sub, QString(), QStringLiteral("Where"), QStringLiteral("solution"));
    EXPECT_EQ(ReadSystemRegistryString(sub, QString(), QStringLiteral("Where"), QString()), QStringLiteral("solution"));
    EXPECT_EQ(ReadRegistryString(sub, QString(), QStringLiteral("Where"), QString()), QStringLiteral("fixed"));
    // The reverse direction: a value in the fixed key is not looked up from inside a solution, so
    // the System reader gives its default of 0.
    WriteRegistryInteger(sub, QString(), QStringLiteral("Handle"), 99);
    EXPECT_EQ(ReadRegistryInteger(sub, QString(), QStringLiteral("Handle"), 0), 99);
    EXPECT_EQ(ReadSystemRegistryInteger(sub, QString(), QStringLiteral("Handle"), 0), 0);
    // Going back to the fixed key brings its value into view again; the value of the solution
    // stays in the store but is no longer reached.
    ClearActiveRegistryKey();
    EXPECT_EQ(ActiveRegistryKey(), KolvexRegistryKey());
    EXPECT_EQ(ReadSystemRegistryString(sub, QString(), QStringLiteral("Where"), QString()), QStringLiteral("fixed"));
}

TEST_F(RegistryTest, SolutionNameBecomesOneSafeKeySegment)
{
    const struct {
        QString Name;
        QString Segment;
    } cases[] = {
        {QStringLiteral("Haldenrup"), QStringLiteral("Haldenrup")},
        {QStringLiteral("Geo Solution_2-b"), QStringLiteral("Geo Solution_2-b")},
        {QStringLiteral("..\\..\\System"), QStringLiteral("System")},
        {QStringLiteral("a/b\\c"), QStringLiteral("abc")},
        {QStringLiteral("  M\u00FCller  "), QStringLiteral("M\u00FCller")},
        {QStringLiteral("x\r\n[y]"), QStringLiteral("xy")},
        {QStringLiteral("\\\\"), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafeRegistryKeySegment(c.Name), c.Segment) << c.Name.toStdString();

    // A name with nothing left is refused, and the active key must not have been changed on the
    // way.
    EXPECT_FALSE(ExtendActiveRegistryKey(QStringLiteral("..\\")));
    EXPECT_EQ(ActiveRegistryKey(), KolvexRegistryKey()) << "nothing left: the key stays";
    // Taken literally, this name would lead two levels up and into System. Reduced to one segment,
    // it becomes Solutions\\System below the fixed key.
    ASSERT_TRUE(ExtendActiveRegistryKey(QStringLiteral("..\\..\\System")));
    // With sub-key and section empty the value lands directly in the active key, so its place
    // shows where that key points.
    WriteSystemRegistryString(QString(), QString(), QStringLiteral("Probe"), QStringLiteral("x"));
    EXPECT_EQ(ReadRegistryString(QStringLiteral("Solutions\\System\\"), QString(), QStringLiteral("Probe"), QString()),
              QStringLiteral("x"))
        << "the value lies below Solutions\\, not beside it";
    // The System key directly below the fixed key must not have received the value.
    EXPECT_EQ(ReadRegistryString(QStringLiteral("System\\"), QString(), QStringLiteral("Probe"), QString()), QString());
}

// ---- Named settings ----

TEST_F(RegistryTest, NamedSettingsApplyTheirDefaultsAndRanges)
{
    // With an empty store the name has a fixed text as its default.
    EXPECT_EQ(GetActiveDSUserName(), QStringLiteral("ActiveDS not available"));
    WriteRegistryString(QStringLiteral("System\\"), QString(), QStringLiteral("ActiveDSUserName"), QStringLiteral("jo"));
    // Moves the active key away, so the name can be found only if the getter reads through the
    // fixed key.
    ExtendActiveRegistryKey(QStringLiteral("Other"));
    EXPECT_EQ(GetActiveDSUserName(), QStringLiteral("jo")) << "read through the fixed key";
    // Returns to the fixed key, so the cases below do not run inside the solution.
    ClearActiveRegistryKey();

    // The same number is stored for both settings to show that each applies its own range. The
    // font size takes 6 to 8 and otherwise gives 8; the decimals take 0 to 5 and otherwise give 2.
    // A stored 5 is thus refused as font size but kept as decimals, and a stored 6 is the other
    // way round.
    const struct {
        qint32 Stored;   // -100: nothing stored
        qint32 FontSize;
        qint32 DepthDecimals;
    } cases[] = {
        {-100, 8, 2}, {-1, 8, 2}, {0, 8, 0}, {5, 8, 5}, {6, 6, 2}, {7, 7, 2}, {8, 8, 2}, {9, 8, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Stored);
        // Clears both values first, so a case that stores nothing reads defaults and not
        // leftovers.
        EraseSystemRegistrySection(QString(), QStringLiteral("DIN4022"));
        if (c.Stored != -100) {
            WriteSystemRegistryInteger(QString(), QStringLiteral("DIN4022"), QStringLiteral("FontSize"), c.Stored);
            WriteSystemRegistryInteger(QString(), QStringLiteral("DIN4022"), QStringLiteral("DepthDecimals"), c.Stored);
        }
        EXPECT_EQ(GetDIN4022FontSize(), c.FontSize);
        EXPECT_EQ(GetDIN4022DepthDecimals(), c.DepthDecimals);
    }
}

// ---- Failures ----

// Points XDG_CONFIG_HOME at a folder whose Kolvex-System is a plain file, so the store cannot be
// written, and back.
class UnwritableStore {
public:
    // Saves the old variable in the initialiser list, before the body overwrites it. A plain file
    // in the place of a folder blocks the store whatever rights the process has, which withdrawn
    // write permissions would not do for a privileged user.
    UnwritableStore()
        : FPrevious(qgetenv("XDG_CONFIG_HOME"))
    {
        const QString base = TestTempRoot() + QStringLiteral("/unwritable-config");
        QDir().mkpath(base);
        QFile blocker(base + QStringLiteral("/Kolvex-System"));
        // Opening for writing is enough to create the file; it is closed when the object goes out
        // of scope.
        blocker.open(QIODevice::WriteOnly);
        setenv("XDG_CONFIG_HOME", qPrintable(base), 1);
    }
    // Runs when the test body ends, before TearDown, so the clean-up of the fixture works on the
    // usual store again.
    ~UnwritableStore() { setenv("XDG_CONFIG_HOME", FPrevious.constData(), 1); }

private:
    QByteArray FPrevious;
};

TEST_F(RegistryTest, StoreThatCannotBeWrittenRaises)
{
    // Must exist before the first access, since the variable has to point to the blocked folder by
    // then.
    UnwritableStore unwritable;
    EXPECT_THROW(WriteSystemRegistryString(kSub, kSection, QStringLiteral("x"), QStringLiteral("y")),
                 ERegistryException);
    // Reading from such a store does not raise but gives the default. It also shows that the text
    // whose write failed is not handed out afterwards.
    EXPECT_EQ(ReadSystemRegistryString(kSub, kSection, QStringLiteral("x"), QStringLiteral("dflt")),
              QStringLiteral("dflt"));
}

} // namespace
} // namespace KolvexRegistry_test
