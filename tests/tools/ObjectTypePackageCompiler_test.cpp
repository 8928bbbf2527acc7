/*
 * Compiles the borehole sources into a package folder and checks the files written, that two runs
 * give the same bytes, that a second run leaves unchanged files alone, and that a faulty source is
 * reported at its line. The helpers read a source as lines, change one, write the file back and
 * return the number of that line, counted from 1, or 0 when the text was not found. Tests that
 * change a source work on a copy of the folder. The broken-source test first compiles a good
 * package and then aims every faulty copy at the same folder, so the package must equal its first
 * state after each case.
 */
#include "tools/ObjectTypePackageCompiler.h"

#include "tests/support/TestEnvironment.h"
#include "tests/tools/ObjectTypePackage_fixture.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <functional>

namespace ObjectTypePackageCompiler_test {
namespace {

using namespace Qt::StringLiterals;

// A final newline gives an empty last element, so that writeLines restores it: two rows ended by
// newlines are read as three elements. A carriage return would stay at the end of its line and
// count in an exact comparison.
QStringList readLines(const QString& file)
{
    return QString::fromUtf8(FileBytes(file)).split(u'\n');
}

void writeLines(const QString& file, const QStringList& lines)
{
    // The file is closed when this object goes out of scope, so the text is on disk before the
    // caller compiles.
    QFile output(file);
    // ASSERT_TRUE leaves only this function. The callers still return a line number then, but the
    // test is already marked as failed.
    ASSERT_TRUE(output.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.toStdString();
    output.write(lines.join(u'\n').toUtf8());
}

// Replaces the first line holding the text (its first occurrence) and gives the line's number.
int replaceInLine(const QString& file, const QString& text, const QString& replacement)
{
    QStringList lines = readLines(file);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].contains(text)) {
            // Replaces by position and length, because replacing by text would change every
            // occurrence in the line. Callers put tabs around a name to hit a whole column:
            // "\tCLIENT\t" does not match a longer name that contains CLIENT.
            lines[i].replace(lines[i].indexOf(text), text.size(), replacement);
            writeLines(file, lines);
            return int(i + 1);
        }
    }
    // Reached only when no line held the text. The failure is recorded here, so it counts even for
    // a caller that ignores the 0.
    ADD_FAILURE() << text.toStdString() << " is not in " << file.toStdString();
    return 0;
}

// Replaces the line that is exactly the text and gives its number.
int replaceLine(const QString& file, const QString& line, const QString& replacement)
{
    QStringList lines = readLines(file);
    // The whole line must be equal, not just contain the text. For K1GROUND this demands a row
    // that ends after the name, without further columns.
    const qsizetype index = lines.indexOf(line);
    if (index < 0) {
        ADD_FAILURE() << line.toStdString() << " is no line of " << file.toStdString();
        return 0;
    }
    lines[index] = replacement;
    writeLines(file, lines);
    // The index counts from 0 and the compiler's messages from 1.
    return int(index + 1);
}

// Appends a line and gives its number.
int appendLine(const QString& file, const QString& line)
{
    QStringList lines = readLines(file);
    // Drops the empty element that a final newline leaves, and blank lines at the end. Otherwise
    // the new row would come after an empty line. With two rows and a final newline, the row is
    // added as the third and 3 is returned.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    lines.append(line);
    writeLines(file, lines);
    // The new row is the last, so the number of lines is its number.
    return int(lines.size());
}

class ObjectTypePackageCompilerTest : public PackageCompilerTest {
protected:
    // Ends with a slash, so file names can be added directly. The language list lies one level
    // higher, at "../default.lst". Tests that need several packages pass different names and get
    // separate trees.
    QString Package(const QString& name = u"out"_s) const { return Root + name + u"/OBJECTS/ENGLISH/K1BORLOG/"_s; }
};

TEST_F(ObjectTypePackageCompilerTest, WritesThePackageAndTheLanguageList)
{
    ASSERT_EQ(CompileError(K1BORLOGSources(), Package()), QString());
    // QDir::Files keeps the LAYOUTS folder out of this comparison; its content is checked
    // separately below. The fixture's list has to be in name order, as the folder is read in that
    // order.
    EXPECT_EQ(QDir(Package()).entryList(QDir::Files, QDir::Name), K1BORLOGPackageFiles());
    EXPECT_EQ(FileBytes(Package() + u"../default.lst"_s), "Borehole\r\n") << "the type's name, as the manager's tree shows it";
    // Hidden entries are included, so a working folder whose name starts with a dot would be found
    // too.
    EXPECT_EQ(QDir(Package()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{u"LAYOUTS"_s})
        << "nothing is staged beside the package";
    EXPECT_EQ(QDir(Package() + u"LAYOUTS"_s).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{u"K1BORLOG.KLO"_s, u"K1QTIME.KLO"_s, u"K1REPORT.KLO"_s}));
    // No sort order is given, so QDir uses its default, by name without regard to case. That puts
    // default.lst before K1BORLOG; a case-sensitive order would reverse them.
    EXPECT_EQ(QDir(Package() + u".."_s).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{u"default.lst"_s, u"K1BORLOG"_s}));
}

TEST_F(ObjectTypePackageCompilerTest, TwoRunsGiveIdenticalBytes)
{
    ASSERT_EQ(CompileError(K1BORLOGSources(), Package(u"first"_s)), QString());
    ASSERT_EQ(CompileError(K1BORLOGSources(), Package(u"second"_s)), QString());
    // The keys are paths relative to the folder passed in, so the trees under "first" and "second"
    // can be compared directly although their roots differ.
    const QMap<QString, QByteArray> first = FolderContent(Root + u"first"_s);
    // With default.lst, LAYOUTS/K1BORLOG.KLO, LAYOUTS/K1QTIME.KLO and LAYOUTS/K1REPORT.KLO.
    EXPECT_EQ(first.size(), K1BORLOGPackageFiles().size() + 4);
    // Shows that the content was collected from subfolders as well, so the comparison below covers
    // the layouts and not just the top level.
    EXPECT_TRUE(first.contains(u"OBJECTS/ENGLISH/K1BORLOG/LAYOUTS/K1BORLOG.KLO"_s));
    EXPECT_TRUE(first == FolderContent(Root + u"second"_s));
}

// A second compilation rewrites only what changed and removes what it no longer writes.
TEST_F(ObjectTypePackageCompilerTest, UnchangedFilesKeepTheirTimeAndStaleFilesGo)
{
    // The test edits a dictionary between the two compilations, so it needs sources of its own.
    const QString sources = CopySources();
    ASSERT_EQ(CompileError(sources, Package()), QString());
    // All package files are set two days back. A file written by the second compilation then
    // stands out, however soon it follows the first.
    const QDateTime old = QDateTime::currentDateTime().addDays(-2);
    for (const QString& name : K1BORLOGPackageFiles())
        ASSERT_TRUE(SetTestFileTime(Package() + name, old));
    // An empty file that no source produces, as a dropped dictionary would leave behind. It is
    // closed before the compilation that has to remove it.
    QFile stale(Package() + u"OLDTYPE.KSD"_s);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    // The tabs limit the match to a whole column. The change concerns one dictionary, so
    // K1MOIST.KSD is the only file that may be written again.
    replaceInLine(sources + u"dictionaries/K1MOIST.tsv"_s, u"\tsaturated\t"_s, u"\tfully saturated\t"_s);

    ASSERT_EQ(CompileError(sources, Package()), QString());
    for (const QString& name : K1BORLOGPackageFiles()) {
        // The minute allows for file systems that store times coarsely. A file written again is
        // about two days newer, far beyond it.
        const bool changed = QFileInfo(Package() + name).lastModified() > old.addSecs(60);
        // Checks both directions: K1MOIST.KSD must have a new time, and every other file on the
        // list must still have the old one.
        EXPECT_EQ(changed, name == u"K1MOIST.KSD"_s) << name.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(Package() + u"OLDTYPE.KSD"_s));
}

// A faulty source stops the compilation with its file and line, and the package stays as it
// was.
TEST_F(ObjectTypePackageCompilerTest, BrokenSourcesFailWithFileAndLine)
{
    // Each case makes one edit in one file, named relative to the sources folder. Where a row is
    // appended to repeat a field or a code, the error must name the new last row, not the earlier
    // one it repeats. Limits are tested just past the edge: REPORTNUMBR has 11 characters, one
    // more than a field name may have.
    const struct {
        const char* Name;
        const char* File;
        // Breaks the copy and gives the line the error must name.
        std::function<int(const QString& file)> Break;
        // Only a part of the message, so the wording around it may differ, as with the text that
        // comes from the XML parser.
        const char* Expected;
    } cases[] = {
        {"unknown type letter", "LOCSTRS.tsv",
         [](const QString& f) { return replaceInLine(f, u"LONGNAME\tC\t160"_s, u"LONGNAME\tX\t160"_s); },
         "The data-type for entry-field LONGNAME is not C, N or D."},
        {"field name of 11 characters", "LOCSTRS.tsv",
         [](const QString& f) { return replaceInLine(f, u"\tREPORTNO\t"_s, u"\tREPORTNUMBR\t"_s); },
         "\"REPORTNUMBR\" is no field name"},
        {"lower-case field name", "LOCSTRS.tsv",
         [](const QString& f) { return replaceInLine(f, u"\tCLIENT\t"_s, u"\tClient\t"_s); }, "\"Client\" is no field name"},
        {"reserved field name", "LOCSTRS.tsv",
         [](const QString& f) { return replaceInLine(f, u"K1WATLEV\tCASING\t"_s, u"K1WATLEV\tSELECT\t"_s); },
         "the field name SELECT is reserved"},
        {"field twice", "LOCSTRS.tsv",
         [](const QString& f) { return appendLine(f, u"K1SAMPLE\tREMARKS\tC\t40\t0\t\t0\tNotes\t\t\t\t\t"_s); },
         "the field REMARKS is in K1SAMPLE already"},
        {"field of an unknown table", "LOCSTRS.tsv",
         [](const QString& f) { return appendLine(f, u"K1OTHER\tNOTES\tC\t40\t0\t\t0\tNotes\t\t\t\t\t"_s); },
         "the table K1OTHER is not in LOCTABTY.tsv"},
        {"dictionary missing", "LOCSTRS.tsv",
         [](const QString& f) { return replaceInLine(f, u"\tK1TESTTY\t"_s, u"\tK1NONE\t"_s); },
         "the dictionary K1NONE is not in the package"},
        {"fields for the configuration's table", "LOCSTRS.tsv",
         [](const QString& f) { return appendLine(f, u"K1GROUND\tNOTES\tC\t40\t0\t\t0\tNotes\t\t\t\t\t"_s); },
         "the table K1GROUND takes its fields from its configuration; give only a field's display format"},
        {"display format of a field the configuration's table lacks", "LOCSTRS.tsv",
         [](const QString& f) { return replaceInLine(f, u"K1GROUND\tDEPTHTO\t"_s, u"K1GROUND\tDEPTHTOO\t"_s); },
         "the field DEPTHTOO is not in the configuration's table K1GROUND"},
        {"display format that is no number format", "LOCSTRS.tsv",
         [](const QString& f) { return replaceInLine(f, u"DEPTHFROM\t\t\t\t\t\t\t\t\t\t8.2"_s,
                                                     u"DEPTHFROM\t\t\t\t\t\t\t\t\t\ttwo"_s); },
         "the display format of DEPTHFROM is digits, a point and decimals, as 8.2, of a number field"},
        {"configuration table written by hand", "LOCTABTY.tsv",
         [](const QString& f) { return replaceLine(f, u"K1GROUND\tLayer data"_s, u"K1GROUND\tLayers\t2\t0x500\t9\t"_s); },
         "the table K1GROUND takes its structure from its configuration"},
        {"main table without investigation type", "LOCTABTY.tsv",
         [](const QString& f) { return replaceInLine(f, u"\tBOR"_s, u"\tBO"_s); },
         "the table K1BORLOG needs an investigation type of three characters"},
        {"header row", "LOCTYPES.tsv",
         [](const QString& f) { return replaceInLine(f, u"GEN_OPT"_s, u"GEN_OPTIONS"_s); },
         "the header row must name the columns GEN_DESC GEN_NAME GEN_OPT"},
        {"number", "LOCTABTY.tsv",
         [](const QString& f) { return replaceInLine(f, u"Samples\t9\t"_s, u"Samples\tnine\t"_s); },
         "\"nine\" is no number from 1 to 255"},
        {"code twice", "dictionaries/K1SOIL.tsv",
         [](const QString& f) { return appendLine(f, u"CL\t\tCLAY AGAIN\tCLAY\t10\t1\t\t\t\t0\t1"_s); },
         "the code \"CL\" is defined twice"},
        {"sign the sign table lacks", "dictionaries/K1SOIL.tsv",
         [](const QString& f) { return replaceInLine(f, u"\tPEAT\t10\t7\t"_s, u"\tPEAT\t10\t77\t"_s); },
         "the sign 77 is not in the sign table GEOT1ENG"},
        {"code the SEP3 parser reads as two", "dictionaries/K1MINOR.tsv",
         [](const QString& f) { return replaceInLine(f, u"vsa\t"_s, u"sa4\t"_s); },
         "the code \"sa4\" of a SEP3 dictionary must be letters and digits, not ending in 1 to 5"},
        {"code type not declared", "dictionaries/K1TESTTY.tsv",
         [](const QString& f) { return replaceInLine(f, u"\tV\t\t\t\t\t\t\t8"_s, u"\tV\t\t\t\t\t\t\t21"_s); },
         "the code type \"21\" is not declared by @TYPE"},
        {"code of a property without a type", "dictionaries/K1MOIST.tsv",
         [](const QString& f) { return replaceInLine(f, u"\t13\t1"_s, u"\t13\t"_s); },
         "the code \"dry\" of a property's dictionary needs a type (TYPES)"},
        {"unknown setting", "dictionaries/K1MOIST.tsv",
         [](const QString& f) { return replaceInLine(f, u"@LANGUAGE"_s, u"@LANG"_s); }, "unknown setting @LANG"},
        {"bad sign command", "GEOT1ENG.SGA",
         [](const QString& f) { return replaceInLine(f, u"FullCircle=0,0,1"_s, u"Spiral=0,0,1"_s); }, "Spiral=0,0,1"},
        {"mask item naming no field", "masks/K1BORGEN.xml",
         [](const QString& f) { return replaceInLine(f, u"P05ST=\"DRILLMETH\""_s, u"P05ST=\"DRILLMETHOD\""_s); },
         "the edit item names no field of K1BORLOG: \"DRILLMETHOD\""},
        {"mask attribute of the wrong type", "masks/K1BORGEN.xml",
         [](const QString& f) { return replaceInLine(f, u"P05IS=\"660\""_s, u"P05ST=\"660\""_s); },
         "Mask has no property P05ST"},
        {"measuring-point type of no table", "measurements/INVDEF.xml",
         [](const QString& f) { return replaceInLine(f, u"P01ST=\"BOR\" P02ST=\"Borehole\""_s,
                                                     u"P01ST=\"WEL\" P02ST=\"Borehole\""_s); },
         "the measuring-point type WEL is no INV_TYPE of the package's tables"},
        {"program naming no parameter", "measurements/INVDEF.xml",
         [](const QString& f) { return replaceInLine(f, u"P02ME=\"WATERDEPTH&#10;PH&#10;EC&#10;TEMP\""_s,
                                                     u"P02ME=\"WATERDEPTH&#10;PH&#10;EC&#10;TEMPERATURE\""_s); },
         "the program Field parameters names TEMPERATURE, no parameter of K1Q"},
        {"parameter id twice", "measurements/INVDEF.xml",
         [](const QString& f) { return replaceInLine(f, u"P10ST=\"mg/l\" P13WL=\"6\""_s, u"P10ST=\"mg/l\" P13WL=\"5\""_s); },
         "the parameter SULPHATE needs an id of its own (P13WL)"},
        {"parameter in another group", "measurements/INVDEF.xml",
         [](const QString& f) { return replaceInLine(f, u"P07ST=\"Nitrate\" P09ST=\"LAB\""_s,
                                                     u"P07ST=\"Nitrate\" P09ST=\"FLD\""_s); },
         "the parameter NITRATE names the group \"FLD\", it lies in LAB"},
        {"data type attribute of the wrong type", "measurements/INVDEF.xml",
         [](const QString& f) { return replaceInLine(f, u"P01ST=\"K1Q\" P02ST=\"Groundwater quality\""_s,
                                                     u"P01ST=\"K1Q\" P02IL=\"7\""_s); },
         "MeasurementDataType has no property P02IL"},
        {"misspelt class", "K1GROUND.xml",
         [](const QString& f) { return replaceInLine(f, u"<UGL_Conf_Samples "_s, u"<UGL_Conf_Sample "_s); },
         "UGL_Conf_Sample is not read"},
        {"property dictionary missing", "K1GROUND.xml",
         [](const QString& f) { return replaceInLine(f, u"P03ST=\"K1MOIST\""_s, u"P03ST=\"K1WET\""_s); },
         "the dictionary K1WET is not in the package"},
        {"link to no property", "K1GROUND.xml",
         [](const QString& f) { return replaceInLine(f, u"<UGL_Conf_PropertyLink P01WS=\"6\"/>"_s,
                                                     u"<UGL_Conf_PropertyLink P01WS=\"16\"/>"_s); },
         "the link names no property of the standard"},
        {"sample type that is no test type", "K1GROUND.xml",
         [](const QString& f) { return replaceInLine(f, u"P01ST=\"D,B,U,C\""_s, u"P01ST=\"D,B,X\""_s); },
         "the sample type X is no code of the TESTTYPE field's dictionary"},
        {"style sheet that does not parse", "K1GROUND_MAIN.xsl",
         [](const QString& f) {
             // The opening and the closing tag stand on the same line, so the mismatch that the
             // parser finds at the closing tag is reported for the edited line.
             return replaceInLine(f, u"<xsl:template match=\"UNKNOWN\"/>"_s,
                                  u"<xsl:template match=\"UNKNOWN\"></xsl:templat>"_s);
         },
         "Opening and ending tag mismatch"},
        {"mask without registration", "MSKREG.tsv",
         [](const QString& f) { return replaceInLine(f, u"K1BORGEN\t0\t1\tK1BORLOG"_s, u"K1BORGEN\t0\t1\tK1NOTYPE"_s); },
         "K1NOTYPE is neither the object type nor one of its tables"},
    };
    // A complete package has to exist before the first faulty source. Without it the comparison in
    // the loop could not show that a failed compilation leaves an earlier package alone.
    ASSERT_EQ(CompileError(K1BORLOGSources(), Package()), QString());
    // Taken from Root + "out", above the package folder, so default.lst and the layouts are
    // compared as well.
    const QMap<QString, QByteArray> good = FolderContent(Root + u"out"_s);
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The copies are named broken1, broken2 and so on. A new copy for each case keeps the
        // faults from adding up, since the edit of one case would otherwise still be there in the
        // next.
        const QString sources = CopySources(u"broken%1"_s.arg(++index));
        const QString file = sources + QString::fromUtf8(c.File);
        // Makes the edit and gives the line it was made in, so the cases hold no fixed line
        // numbers and the sources can grow without changes here.
        const int line = c.Break(file);
        // A 0 means the text to break was not found in the sources. This ends the whole test, not
        // just the case, because the copy holds no fault to report.
        ASSERT_GT(line, 0);
        // Every case writes to the same package folder, the one that holds the good package.
        const QString error = CompileError(sources, Package());
        const QString location = QDir::toNativeSeparators(file) + u':' + QString::number(line) + u": "_s;
        // Also fails when the faulty source compiles, since the error is empty then and cannot
        // start with the location.
        EXPECT_TRUE(error.startsWith(location)) << error.toStdString() << "\nexpected at " << location.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.Expected))) << error.toStdString();
        // Compared after each case, so the scope trace names the case that changed the package.
        // The message lists only the file names, which shows files that came or went; altered
        // content shows only as the failure itself.
        EXPECT_TRUE(FolderContent(Root + u"out"_s) == good)
            << "the package changed: " << QStringList(FolderContent(Root + u"out"_s).keys()).join(u' ').toStdString();
    }
}

} // namespace
} // namespace ObjectTypePackageCompiler_test
