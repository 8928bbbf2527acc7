/*
 * Compiles a folder of sources (tab-separated tables, class XML, ASCII sign tables, style sheets)
 * into the files of an object type package and publishes them. CompileObjectTypePackage lets
 * TPackageCompiler write into a temporary folder, loads the result again with readBack and copies
 * it to the target once both have passed. The compile steps depend on each other through the
 * compiler's members: sign libraries serve the dictionaries, dictionaries the configurations and
 * fields, configurations the generated tables, and the definitions the masks and the measurement
 * description. The first source error ends the run as an EKolvexError, as a rule with file and
 * line. The startup steps registered near the end supply the classes and string resources the
 * loading relies on.
 */
#include "tools/ObjectTypePackageCompiler.h"

#include "config/KolvexStartupSteps.h"
#include "config/TK_Mask.h"
#include "config/TK_MaskItems.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/KolvexTranslationTypes.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassXML.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/KolvexXml.h"
#include "core/util/KolvexXslt.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "dictionaries/DictionaryClasses.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeDefs.h"
#include "dictionaries/TK_DictionaryCodeSign.h"
#include "dictionaries/TK_DictionaryCodeTypes.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryParam.h"
#include "dictionaries/TK_DictionaryParamDef.h"
#include "dictionaries/TK_DictionaryParamDefs.h"
#include "dictionaries/TK_DictionaryParams.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "dictionaries/TK_DictionaryTree.h"
#include "dictionaries/TK_DictionaryTreeNode.h"
#include "dictionaries/TK_DictionaryTypeParam.h"
#include "dictionaries/TK_DictionaryTypeParams.h"
#include "dictionaries/TK_UGL_Conf.h"
#include "graphics/charts/GraphicsChartsStart.h"
#include "lab/TK_GrainConfiguration.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/logs/GraphicsLogsStart.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_SignLib.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MesProgram.h"
#include "projects/ProjectsStart.h"
#include "projects/TK_InputMaskRegistration.h"
#include "queries/layer/QueriesLayerStart.h"
#include "queries/object/QueriesObjectStart.h"
#include "reports/ReportsStart.h"
#include "reports/grid/ReportsGridStart.h"
#include "reports/kinds/ReportsKindsStart.h"
#include "reports/output/ReportsOutputStart.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QRegularExpression>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryDir>

#include <libxml/tree.h>

#include <functional>
#include <map>

namespace ObjectTypePackageCompiler_impl {
namespace {

using namespace Qt::StringLiterals;

// GEN_TABLES, the last column, may be left out of the header.
const QStringList kTypeColumns{u"GEN_DESC"_s, u"GEN_NAME"_s, u"GEN_OPT"_s, u"GEN_TABLES"_s};
// The position of a name is part of the format: CompileDefinitions reads the cells by index, for
// example cell 2 as TAB_TYPE and cell 4 as TAB_TRC. Moving a column here means changing those
// indexes too.
const QStringList kTableColumns{u"TAB_DESC"_s, u"TAB_NAME"_s, u"TAB_TYPE"_s,
                                u"TAB_OPT"_s,  u"TAB_TRC"_s,  u"INV_TYPE"_s};
// AddField reads these by index, from 0 for the table to 12 for FIELD_DEF. FIELD_FMT is also
// looked up by its name in SetGeneratedFieldFormat, so that name must stay in the list.
const QStringList kFieldColumns{u"TAB_DESC"_s,  u"FIELD_NAME"_s, u"FIELD_TYPE"_s, u"FIELD_LEN"_s, u"FIELD_DEC"_s,
                                u"FIELD_CNT"_s, u"FIELD_OPT"_s,  u"FIELD_LONG"_s, u"FIELD_DIC"_s, u"FIELD_GRP"_s,
                                u"FIELD_UNIT"_s, u"FIELD_FMT"_s, u"FIELD_DEF"_s};
// CompileDictionary reads these by index: 0 to 3 are texts, 4 to 9 numbers and colours, and 10 a
// comma-separated list of type ids.
const QStringList kCodeColumns{u"CODE"_s,      u"CODE_DB"_s,   u"LONG"_s,      u"NORM"_s,  u"INTENSITY"_s, u"SIGN1"_s,
                               u"SIGN2"_s,     u"SIGNCOLOR"_s, u"BACKCOLOR"_s, u"GROUP"_s, u"TYPES"_s};
// One mask may fill several rows, one for each SEARCH_DESC it serves; CompileMasks demands the
// same MASK_TYPE and PRIMARY in all of them.
const QStringList kMaskColumns{u"MASK_DESC"_s, u"MASK_TYPE"_s, u"PRIMARY"_s, u"SEARCH_DESC"_s};

// The language lists name the types offered when the object manager installs from a folder.
const QString kDefaultList = u"default.lst"_s;

// Gives the messages their common form "path:line: text". Because it does not return, callers may
// use a pointer or iterator right after the check that raised for its null or end case.
[[noreturn]] void raiseAt(const QString& file, qint32 line, const QString& text)
{
    throw EKolvexError::CreateStr(u"%1:%2: %3"_s.arg(QDir::toNativeSeparators(file)).arg(line).arg(text));
}

// ---- Table sources ----

struct TSourceRow {
    // Counted from 1 over all lines of the file, so skipped comments and blank lines do not shift
    // it.
    qint32 Line = 0;
    QStringList Cells;
    // A row may end early: a cell behind its last one reads as empty, which the number and colour
    // readers turn into their default.
    const QString& Cell(qsizetype index) const
    {
        // Static, because the method returns a reference that must stay valid after the call.
        static const QString empty;
        return index < Cells.size() ? Cells.at(index) : empty;
    }
};

// A table read by readTableSource. Rows holds the data rows alone, without the header, and no row
// has more cells than there are columns; it may have fewer.
struct TTableSource {
    QString File;
    // 0 until the header row has been found. The reader uses that to tell the settings part from
    // the data part, and later checks report a table without rows at this line.
    qint32 HeaderLine = 0;
    // "@NAME" lines, their first cell without the "@".
    QList<TSourceRow> Settings;
    QList<TSourceRow> Rows;

    [[noreturn]] void Fail(const TSourceRow& row, const QString& text) const { raiseAt(File, row.Line, text); }
};

QString readSourceText(const QString& file)
{
    // Returns the whole text with line breaks as single "\n", the form that the table, XML and
    // sign table readers here are given.
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        raiseAt(file, 0, u"cannot be read: %1"_s.arg(input.errorString()));
    const QByteArray bytes = input.readAll();
    QString text = QString::fromUtf8(bytes);
    // Bytes that are no valid UTF-8 decode to replacement characters, so encoding the text again
    // gives other bytes. The comparison thus finds a file saved in another encoding before damaged
    // names get into the package.
    if (text.toUtf8() != bytes)
        raiseAt(file, 1, u"is not UTF-8 text"_s);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // The tables are split at "\n". A carriage return left at the end would stick to the last
    // cell, and the comparison of the header with the column names would fail.
    text.replace(u"\r\n"_s, u"\n"_s);
    return text;
}

// The header names the columns; the last optionalColumns of them may be left out.
TTableSource readTableSource(const QString& file, const QStringList& columns, qsizetype optionalColumns = 0)
{
    // Reads in one pass through three states: settings, then the header, then data rows. The order
    // is enforced through HeaderLine.
    TTableSource source;
    source.File = file;
    const QStringList lines = readSourceText(file).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        // A line of nothing but tabs or blanks counts as empty. "#" marks a comment just when it
        // is the first character; after a blank or tab it is part of a cell.
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        // The index starts at 0, the reported line at 1. Cells are kept untrimmed, so readers that
        // allow blanks around a value trim it themselves.
        TSourceRow row{qint32(i + 1), line.split(u'\t')};
        if (line.startsWith(u'@')) {
            if (source.HeaderLine != 0)
                source.Fail(row, u"settings come before the header row"_s);
            // "@NAME", tab, "Soils" becomes the cells "NAME" and "Soils", so a setting is compared
            // without the sign and its value is cell 1.
            row.Cells[0].remove(0, 1);
            source.Settings.append(row);
            continue;
        }
        if (source.HeaderLine == 0) {
            // The names must match exactly and in order. With four columns and optionalColumns 1,
            // a header of the first three passes: 3 is not below 4 - 1, and the cells equal
            // columns.first(3). A header of two names fails on the count, and three with a gap
            // fail on the comparison.
            if (row.Cells != columns &&
                (row.Cells.size() > columns.size() || row.Cells.size() < columns.size() - optionalColumns ||
                 row.Cells != columns.first(row.Cells.size())))
                source.Fail(row, u"the header row must name the columns %1"_s.arg(columns.join(u' ')));
            source.HeaderLine = row.Line;
            continue;
        }
        // Extra cells are refused rather than ignored, since a tab too many would have moved the
        // values behind it into the wrong column. The limit is the full column list, even where
        // the header leaves out an optional one.
        if (row.Cells.size() > columns.size())
            source.Fail(row, u"%1 cells, the table has %2 columns"_s.arg(row.Cells.size()).arg(columns.size()));
        source.Rows.append(row);
    }
    if (source.HeaderLine == 0)
        raiseAt(file, 1, u"the header row %1 is missing"_s.arg(columns.join(u' ')));
    return source;
}

// A whole number, decimal or "0x" hexadecimal, within the range; an empty cell is the default.
qint64 numberCell(const TTableSource& source, const TSourceRow& row, qsizetype column, qint64 minimum,
                  qint64 maximum, qint64 defaultValue = 0)
{
    // The value is read as 64 bits and checked against the range before the caller casts it. That
    // is why callers can narrow the result to quint8, quint16 or quint32 without losing digits:
    // 70000 for a limit of 0xFFFF is reported and does not wrap.
    const QString text = row.Cell(column).trimmed();
    // The default is returned without the range check. A caller with minimum 1 can therefore get 0
    // from an empty cell.
    if (text.isEmpty())
        return defaultValue;
    bool ok = false;
    // "0x10" gives 16 and "16" gives 16. The base is fixed at 10 otherwise, so "010" is 10 and not
    // an octal 8.
    const qint64 value = text.startsWith(u"0x"_s, Qt::CaseInsensitive) ? text.mid(2).toLongLong(&ok, 16)
                                                                       : text.toLongLong(&ok, 10);
    if (!ok || value < minimum || value > maximum)
        source.Fail(row, u"\"%1\" is no number from %2 to %3"_s.arg(text).arg(minimum).arg(maximum));
    return value;
}

// A Windows colour value in hexadecimal (BBGGRR).
quint32 colourCell(const TTableSource& source, const TSourceRow& row, qsizetype column, quint32 defaultValue)
{
    // Digits are always hexadecimal here, without a prefix: "FF0000" is full blue and "0000FF"
    // full red.
    const QString text = row.Cell(column).trimmed();
    if (text.isEmpty())
        return defaultValue;
    bool ok = false;
    const quint32 value = text.toUInt(&ok, 16);
    // Six digits are the upper limit and keep the value within 24 bits. Shorter texts pass as the
    // low digits, so "FF" equals "0000FF".
    if (!ok || text.size() > 6)
        source.Fail(row, u"\"%1\" is no colour (six hexadecimal digits BBGGRR)"_s.arg(text));
    return value;
}

// Descriptors of object types, tables and dictionaries: 1 to 8 characters A-Z, 0-9 and "_",
// a letter first; they name files and database tables.
bool isDescriptor(const QString& text)
{
    // One capital and up to seven further characters: "LOCDEPTN" with its eight letters passes, a
    // ninth character, a lower case letter or a leading digit does not. Output file names are
    // built from these texts, so the check comes before they are used.
    static const QRegularExpression pattern(u"^[A-Z][A-Z0-9_]{0,7}$"_s);
    return pattern.match(text).hasMatch();
}

// Joins the lines of an error into one, so that a nested or multi-line message still fits behind a
// single "path:line:" prefix.
QString errorText(const std::exception& e)
{
    QStringList lines;
    GetErrorLines(e, lines);
    return lines.join(u" / "_s);
}

// The sub-folder of the package with its layouts.
const QString kLayoutFolder = QStringLiteral("LAYOUTS/");

// ---- Class XML sources ----

QString xmlName(const xmlNode* node) { return QString::fromUtf8(reinterpret_cast<const char*>(node->name)); }

// Missing and empty attributes both come back as empty text. Where the difference counts, as in
// compareElements, xmlHasProp is asked instead.
QString xmlAttribute(const xmlNode* node, const char* name)
{
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    if (!value)
        return QString();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(value));
    // xmlGetProp returns a newly allocated copy that belongs to the caller, so it is freed once
    // the text has been taken from it.
    xmlFree(value);
    return text;
}

// Leaves out the text, comment and other nodes between the elements, so that indentation in a
// source does not matter. A null parent gives an empty list, which lets firstElement pass on the
// root of an empty document unchecked.
QList<const xmlNode*> xmlElements(const xmlNode* parent)
{
    QList<const xmlNode*> elements;
    for (const xmlNode* child = parent ? parent->children : nullptr; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            elements.append(child);
    }
    return elements;
}

// The object inside the root element, or null when there is none. The node belongs to the document
// and is valid just as long as the document lives.
const xmlNode* firstElement(const xmlDoc* document)
{
    const QList<const xmlNode*> top = xmlElements(xmlDocGetRootElement(document));
    return top.isEmpty() ? nullptr : top.first();
}

qint32 lineOf(const xmlNode* node) { return qint32(xmlGetLineNo(node)); }

// The line of the parser's message ("XML error in line N: ..."); 1 without one.
qint32 lineOfParserError(const QString& text)
{
    static const QRegularExpression pattern(u"line (\\d+)"_s);
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : 1;
}

// Turns an error of the parser into one that names the source file and line. The line has to be
// taken from the message text.
TKXmlDocument parseSourceXml(const QString& file, const QString& text)
{
    try {
        return ParseXmlTextSafely(text, file);
    } catch (const EKolvexError& e) {
        raiseAt(file, lineOfParserError(e.Message()), e.Message());
    }
}

// Two values of one property attribute mean the same: numbers compared as numbers, texts with
// their line breaks as the reader normalises them.
bool sameValue(const QString& name, const QString& source, const QString& read)
{
    // The item type of a property collection is a type letter pair, not a value.
    if (name == u"PropertyClass"_s)
        return source.trimmed() == read.trimmed();
    // An attribute name ends in a two-letter type, as ST in "P03ST" or WS in "P01WS". Those two
    // letters choose how the values are compared.
    const QString kind = name.right(2).toUpper();
    if (kind == u"ST"_s || kind == u"ME"_s)
        return NormalizeClassXMLLineBreaks(source) == NormalizeClassXMLLineBreaks(read);
    // A decimal comma in the source counts as a point, so "0,50" and a written "0.5" are the same
    // value.
    if (kind == u"FL"_s)
        return QString(source).replace(u',', u'.').trimmed().toDouble() == read.toDouble();
    if (kind == u"DT"_s || kind == u"TI"_s)
        return source.trimmed() == read.trimmed();
    // All remaining kinds are compared as whole numbers, so "07" equals "7". If either side is no
    // whole number they count as different, which reports a misspelt number.
    bool sourceOk = false;
    bool readOk = false;
    const qint64 a = source.trimmed().toLongLong(&sourceOk);
    const qint64 b = read.trimmed().toLongLong(&readOk);
    return sourceOk && readOk && a == b;
}

// Every element and attribute of the source must read into the object as written: the object
// is written again and both documents are compared element by element (elements by name and
// ident, collection items in order). A misspelt class, an attribute of the wrong ident or type,
// or a value that does not read are reported at their line.
void compareElements(const QString& file, const xmlNode* source, const xmlNode* written)
{
    // The comparison goes one way, from the source to what was written. Properties that the object
    // writes in addition, such as those the source leaves out, cause no error.
    for (const xmlAttr* attribute = source->properties; attribute; attribute = attribute->next) {
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(attribute->name));
        // These three are no property values. The ID serves below to find the matching child
        // element instead.
        if (name == u"ID"_s || name == u"KolvexObjectIdentifier"_s || name == u"CaseSensitiveIdentifier"_s)
            continue;
        const QString value = xmlAttribute(source, reinterpret_cast<const char*>(attribute->name));
        // An attribute missing from the written element is one the object did not take in, so
        // presence is checked before the values are compared.
        if (!xmlHasProp(written, attribute->name))
            raiseAt(file, lineOf(source),
                    u"%1 has no property %2 (the attribute is P, the ident in two digits and the type)"_s.arg(
                        xmlName(source), name));
        const QString read = xmlAttribute(written, reinterpret_cast<const char*>(attribute->name));
        if (!sameValue(name, value, read))
            raiseAt(file, lineOf(source), u"%1 %2=\"%3\" reads as \"%4\""_s.arg(xmlName(source), name, value, read));
    }
    const QList<const xmlNode*> writtenChildren = xmlElements(written);
    // Counts how often each key has come up among the source children, to pair equal ones by their
    // order.
    QHash<QString, qsizetype> seen;
    for (const xmlNode* child : xmlElements(source)) {
        // Elements of this name are passed over together with what they contain; the comparison
        // does not descend into them.
        if (xmlName(child) == u"Item"_s)
            continue;
        // The key joins the name in capitals and the ident, so letter case in the source does not
        // matter. A child named Abc with ID 05 becomes "ABC#05".
        const QString key = QString(xmlName(child).toUpper() + u'#' + xmlAttribute(child, "ID"));
        // The increment returns the old count, starting at 0: the first "ABC#05" looks for
        // occurrence 0 and the second for occurrence 1 among the written children.
        const qsizetype occurrence = seen[key]++;
        qsizetype found = 0;
        const xmlNode* match = nullptr;
        for (const xmlNode* candidate : writtenChildren) {
            // The counter on the right side advances just when the key matches, because && stops
            // at a false left side. It therefore counts matching candidates and not all of them;
            // the order of the two conditions must stay.
            if (QString(xmlName(candidate).toUpper() + u'#' + xmlAttribute(candidate, "ID")) == key &&
                found++ == occurrence) {
                match = candidate;
                break;
            }
        }
        if (!match)
            raiseAt(file, lineOf(child),
                    u"%1 is not read: no class of that name, or no sub-object of that ident"_s.arg(xmlName(child)));
        compareElements(file, child, match);
    }
}

// Loads the class XML source into the object and checks that it reads as written.
TKXmlDocument loadClassXml(const QString& file, TK_Kolvex& object)
{
    // The text is parsed here for line numbers and structure, and given once more as text to the
    // object, which does its own loading. The document then tells where an object's property
    // stands in the source.
    const QString text = readSourceText(file);
    TKXmlDocument document = parseSourceXml(file, text);
    const xmlNode* element = firstElement(document.get());
    if (!element || xmlName(xmlDocGetRootElement(document.get())) != u"KolvexClass"_s)
        raiseAt(file, 1, u"the document must be <KolvexClass> holding one object"_s);
    // The name comes from the class of the object passed in, so a mask file placed among the
    // layouts, for example, is refused before loading. Letter case is ignored.
    const QString expected = ClassXMLElementName(object.ClassType());
    if (xmlName(element).compare(expected, Qt::CaseInsensitive) != 0)
        raiseAt(file, lineOf(element), u"the object must be a %1"_s.arg(expected));
    try {
        // The object keeps no position of a loading error, so one is reported at the line of its
        // element.
        object.LoadFromClassXMLString(text);
    } catch (const std::exception& e) {
        raiseAt(file, lineOf(element), errorText(e));
    }
    // Writing the object right after loading is what makes the comparison possible. A caller that
    // changes the object must do so after this function returns, or the change would show up as a
    // difference.
    const TKXmlDocument written = ParseXmlTextSafely(object.SaveToClassXMLString());
    compareElements(file, element, firstElement(written.get()));
    // Ownership goes to the caller. Checks made later look up lines in this document, so it has to
    // be kept as long as they may report something.
    return document;
}

// The source elements of a class (any letter case), in document order.
void collectElements(const xmlNode* node, const QString& name, QList<const xmlNode*>& found)
{
    // An element is added before its descendants, which gives document order. The node passed in
    // is not tested itself, and the search goes on below a match, so nested elements of the same
    // class are found too.
    for (const xmlNode* child : xmlElements(node)) {
        if (xmlName(child).compare(name, Qt::CaseInsensitive) == 0)
            found.append(child);
        collectElements(child, name, found);
    }
}

QList<const xmlNode*> elementsOf(const xmlDoc* document, const QString& className)
{
    QList<const xmlNode*> found;
    collectElements(xmlDocGetRootElement(document), className, found);
    return found;
}

// The line of the first source element of the class whose attribute has the value; the object's
// line when there is none.
qint32 lineOfElement(const xmlDoc* document, const QString& className, const char* attribute, const QString& value)
{
    // The value is compared as the text that stands in the source. An id written "07" is not found
    // when the caller looks for "7"; the message then names the line of the object, which is less
    // exact but still in the right file.
    for (const xmlNode* element : elementsOf(document, className)) {
        if (xmlAttribute(element, attribute) == value)
            return lineOf(element);
    }
    const xmlNode* first = firstElement(document);
    return first ? lineOf(first) : 1;
}

// ---- The compiler ----

struct TCompiledDictionary {
    // A compiled dictionary with its origin. Configurations check its codes after its file has
    // been closed, and File and CodeLines let them report the fault in the dictionary's own
    // source.
    TKOwned<TKClass_Dictionary> Dictionary;
    QString File;
    QHash<QString, qint32> CodeLines;   // the source line of each code
};

// Compiles one package. The lists of types, generated tables and field dictionaries grow during
// Compile and are not cleared, so an instance serves a single run.
class TPackageCompiler {
public:
    explicit TPackageCompiler(const QString& sourceFolder)
        : FSource(QDir(sourceFolder).absolutePath() + u'/')
    {
    }

    // The folder must end in "/", because Output builds paths by joining texts. A step may use
    // what earlier ones stored, but not what comes later, so the order of the calls is fixed.
    void Compile(const QString& outputFolder)
    {
        FOutput = outputFolder;
        CompileSignTables();
        CompileDictionaries();
        // Needs the dictionaries, which its properties name, and must come before the definitions,
        // which generate a table for each descriptor that is also a configuration's name.
        CompileConfigurations();
        CompileDefinitions();
        // Needs the finished definitions, since the test types are looked up through a field of
        // the sample table.
        CompileSampleSettings();
        CompileMasks();
        CompileMeasurementDescription();
        CompileLayouts();
        // Comes last: both the table fields and the measurement parameters add to the list of
        // dictionaries that is registered here.
        WriteDictionaryRegistration();
    }

    // The object types in the order of LOCTYPES.tsv: descriptor and name.
    const QList<std::pair<QString, QString>>& Types() const { return FTypes; }

private:
    QString Source(const QString& name) const { return FSource + name; }
    QString Output(const QString& name) const { return FOutput + name; }

    // The result is sorted by name, so files are compiled in the same order on each run and the
    // same error comes up first. A folder that does not exist gives an empty list, which makes the
    // sub-folders optional.
    QStringList SourceFiles(const QString& folder, const QString& pattern) const
    {
        QDir dir(FSource + folder);
        QStringList files = dir.entryList({pattern}, QDir::Files, QDir::Name);
        for (QString& file : files)
            file = dir.absoluteFilePath(file);
        return files;
    }

    // <name>.SGA compiled into <name>.SGN.
    void CompileSignTables()
    {
        for (const QString& file : SourceFiles(QString(), u"*.SGA"_s)) {
            const QString name = QFileInfo(file).completeBaseName();
            if (!isDescriptor(name))
                raiseAt(file, 1, u"a sign table is named by 1 to 8 capitals and digits"_s);
            TKOwned<TKClass_SignLib> library = TK_Kolvex::CreateRoot<TKClass_SignLib>();
            // Declared outside the try block so that the handler can put it into the message.
            qint32 line = 0;
            try {
                library->CreateFromASCII(readSourceText(file).split(u'\n'), name, 0, line);
            } catch (const std::exception& e) {
                raiseAt(file, line, errorText(e));
            }
            library->SetLibName(name);
            library->SaveKolvexClassToFile(Output(name + u".SGN"_s));
            // Kept for the dictionaries and tables, which look up signs in it. The library is
            // moved away here, so this must stay the last use of the local pointer.
            FSignLibraries[name] = std::move(library);
        }
    }

    const TKClass_SignLib* SignLibraryOfLanguage(quint16 language) const
    {
        // The keys are in capitals because isDescriptor admits nothing else, so the configured
        // name is raised to capitals before the search. Null means that the package has no such
        // table; whether that is an error is left to the caller.
        const auto it = FSignLibraries.find(KolvexTranslationTypes().GetSignTable(language).toUpper());
        return it == FSignLibraries.end() ? nullptr : it->second.get();
    }

    void CompileDictionaries()
    {
        for (const QString& file : SourceFiles(u"dictionaries"_s, u"*.tsv"_s))
            CompileDictionary(file);
    }

    void CompileDictionary(const QString& file)
    {
        // Works in three stages: the settings, then parameters and types in the dictionary's
        // language, then the codes. Each stage uses what the one before has set.
        const TTableSource source = readTableSource(file, kCodeColumns);
        const QString descriptor = QFileInfo(file).completeBaseName();
        if (!isDescriptor(descriptor))
            raiseAt(file, 1, u"a dictionary file is named by its descriptor: 1 to 8 capitals, digits or \"_\""_s);
        TKOwned<TKClass_Dictionary> dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
        TKClass_DictionaryDescription* description = dictionary->Description();
        description->SetDescriptor(descriptor);
        // The settings that shape the codes come first: the default language decides the
        // definition every code gets.
        QList<const TSourceRow*> params;
        // Parameter and type rows wait here until all settings are read, so they may stand above
        // @LANGUAGE. The pointers lead into source.Settings, which is constant and outlives them.
        QList<const TSourceRow*> types;
        // A single setting given twice keeps its last value, while @PARAM and @TYPE add up. An
        // unknown name is an error, so a typing mistake does not pass unnoticed.
        for (const TSourceRow& row : source.Settings) {
            const QString& key = row.Cell(0);
            if (key == u"NAME"_s)
                description->SetDisplayName(row.Cell(1));
            else if (key == u"OPTIONS"_s)
                description->SetOptions(quint32(numberCell(source, row, 1, 0, 0xFFFFFFFF)));
            else if (key == u"LANGUAGE"_s)
                description->SetLanguageID(quint16(numberCell(source, row, 1, 1, 0xFFFF)));
            else if (key == u"DELIMITERS"_s)
                description->SetDelimiters(row.Cell(1));
            else if (key == u"PARAM"_s)
                params.append(&row);
            else if (key == u"TYPE"_s)
                types.append(&row);
            else
                source.Fail(row, u"unknown setting @%1"_s.arg(key));
        }
        if (description->DisplayName().isEmpty())
            raiseAt(file, 1, u"the dictionary has no @NAME"_s);
        // An @LANGUAGE line with an empty cell ends here too: numberCell returns its default 0 for
        // it without checking the range.
        if (description->LanguageID() == 0)
            raiseAt(file, 1, u"the dictionary has no @LANGUAGE"_s);
        // Runs after the loop, so that the delimiters count wherever their line stands among the
        // settings.
        description->PrepareDelimiters();
        const quint16 language = description->LanguageID();
        for (const TSourceRow* row : params) {
            if (row->Cell(1).isEmpty())
                source.Fail(*row, u"a parameter needs a name"_s);
            auto* param = ObjectAs<TKClass_DictionaryParam>(
                dictionary->Params()->AddClassToCollection(ClassOf<TKClass_DictionaryParam>()));
            param->SetParamName(row->Cell(1));
            // The content is stored in the definition for the dictionary's own language, which is
            // created when it is not there yet.
            param->GetParamDefs()->LanguageParamDefNeeded(language)->SetContent(row->Cell(2));
        }
        // The ids declared by @TYPE. The TYPES cells of the codes are checked against this list
        // below.
        QList<quint32> typeIDs;
        for (const TSourceRow* row : types) {
            const quint32 id = quint32(numberCell(source, *row, 1, 1, 0xFFFFFFFF));
            if (typeIDs.contains(id))
                source.Fail(*row, u"the type %1 is declared twice"_s.arg(id));
            typeIDs.append(id);
            auto* type = ObjectAs<TKClass_DictionaryTypeParam>(
                dictionary->TypeParams()->AddClassToCollection(ClassOf<TKClass_DictionaryTypeParam>()));
            type->SetTypeID(id);
            type->SetTypeName(row->Cell(2));
        }

        // Asked after the options have been set, on which the answer depends.
        const bool sep3 = description->IsSEP3();
        // May be null. That is accepted as long as no code names a sign, so a dictionary of plain
        // texts needs no sign table.
        const TKClass_SignLib* signs = SignLibraryOfLanguage(language);
        QStringList codes;
        QHash<QString, qint32> codeLines;
        for (const TSourceRow& row : source.Rows) {
            const QString code = row.Cell(0);
            if (code.isEmpty() || code.contains(u' '))
                source.Fail(row, u"a code is a text without blanks"_s);
            // The SEP3 parser reads a code of letters and digits as one code; a trailing digit 1
            // to 5 would read as a quantifier.
            static const QRegularExpression sep3Code(u"^[A-Za-z0-9]*[A-Za-z06-9]$"_s);
            // "S0", "S6" and "S1A" pass. "S1" does not, because its last character lies between 1
            // and 5.
            if (sep3 && !sep3Code.match(code).hasMatch())
                source.Fail(row, u"the code \"%1\" of a SEP3 dictionary must be letters and digits, not ending in 1 "
                                 "to 5"_s.arg(code));
            // The comparison respects letter case, so "fS" and "fs" are two codes.
            if (codes.contains(code))
                source.Fail(row, u"the code \"%1\" is defined twice"_s.arg(code));
            codes.append(code);
            // Remembered because a missing code type is found later, when a configuration uses
            // this dictionary for a property.
            codeLines.insert(code, row.Line);
            if (row.Cell(2).isEmpty())
                source.Fail(row, u"the code \"%1\" has no long text"_s.arg(code));
            auto* item = ObjectAs<TKClass_DictionaryCode>(
                dictionary->Codes()->AddClassToCollection(ClassOf<TKClass_DictionaryCode>()));
            item->SetCode(code);
            item->SetCodeDB(row.Cell(1));
            // Long text, norm and sign belong to the definition in one language, while the code
            // itself and its database form belong to the item.
            TKClass_DictionaryCodeDef* definition = item->GetCodeDefs()->LanguageCodeDefNeeded(language);
            definition->SetLong(row.Cell(2));
            definition->SetNorm(row.Cell(3));
            TKClass_DictionaryCodeSign* sign = definition->GetSign();
            sign->SetIntensity(quint8(numberCell(source, row, 4, 0, 15)));
            // Checks both sign columns before either is stored. The number 0, which an empty cell
            // also gives, stands for no sign and is skipped.
            for (const int column : {5, 6}) {
                const qint64 number = numberCell(source, row, column, 0, 0xFFFF);
                if (number == 0)
                    continue;
                if (!signs)
                    source.Fail(row, u"the sign table of language %1 (%2) is not in the package"_s.arg(language).arg(
                                         KolvexTranslationTypes().GetSignTable(language)));
                // The sign table is known to be there at this point, since the check before it
                // raises otherwise.
                if (!signs->GetSignByNumber(qint32(number)))
                    source.Fail(row, u"the sign %1 is not in the sign table %2"_s.arg(number).arg(signs->LibName()));
            }
            sign->SetSign1(quint16(numberCell(source, row, 5, 0, 0xFFFF)));
            sign->SetSign2(quint16(numberCell(source, row, 6, 0, 0xFFFF)));
            // The current colour is passed as the default, so an empty cell leaves the colour of
            // the new sign as it is.
            sign->SetSignColor(colourCell(source, row, 7, sign->SignColor()));
            sign->SetBackColor(colourCell(source, row, 8, sign->BackColor()));
            item->SetSymbolLogGroup(quint8(numberCell(source, row, 9, 0, 15)));
            // A cell "1, 2" gives the ids 1 and 2: parts are trimmed and empty ones skipped. An
            // empty cell gives the code no type, which is accepted here and refused later if a
            // configuration uses the dictionary for a property.
            for (const QString& part : row.Cell(10).split(u',', Qt::SkipEmptyParts)) {
                bool ok = false;
                const quint32 id = part.trimmed().toUInt(&ok);
                if (!ok || !typeIDs.contains(id))
                    source.Fail(row, u"the code type \"%1\" is not declared by @TYPE"_s.arg(part.trimmed()));
                item->GetCodeTypes()->GetTypes()->AddID(id);
            }
        }
        if (codes.isEmpty())
            raiseAt(file, source.HeaderLine, u"the dictionary has no codes"_s);
        // The tree consists of its root alone, named like the dictionary. The codes are not sorted
        // into nodes here.
        TKClass_DictionaryTreeNode* root = dictionary->DictionaryTree()->RootNode();
        root->SetNodeType(dicttn_class);
        root->SetNodeName(description->DisplayName());
        // Called when the last code is in and before the dictionary is saved and searched, so that
        // it covers all of them.
        dictionary->REFRESH_CodesRuntimes();
        dictionary->SaveKolvexClassToFile(Output(descriptor + u".KSD"_s));
        // Moves the dictionary into the map, so nothing below may use the local pointer. The map
        // does not move its entries, and pointers handed out by Dictionary stay valid while more
        // are added.
        FDictionaries[descriptor] = {std::move(dictionary), file, codeLines};
    }

    const TKClass_Dictionary* Dictionary(const QString& descriptor) const
    {
        // Null for an unknown descriptor and for an empty one, since no file gives an empty key.
        // The map remains the owner.
        const auto it = FDictionaries.find(descriptor);
        return it == FDictionaries.end() ? nullptr : it->second.Dictionary.get();
    }

    // <name>.xml holding a ground-description configuration, compiled into <name>.UGL.
    void CompileConfigurations()
    {
        for (const QString& file : SourceFiles(QString(), u"*.xml"_s)) {
            const QString name = QFileInfo(file).completeBaseName();
            if (!isDescriptor(name))
                raiseAt(file, 1, u"a configuration is named by 1 to 8 capitals and digits"_s);
            TKOwned<TKClass_UGL_Conf> configuration = TK_Kolvex::CreateRoot<TKClass_UGL_Conf>();
            TKXmlDocument document = loadClassXml(file, *configuration);
            // This also changes the configuration: style sheet names are replaced by the text of
            // their files. It must therefore follow loadClassXml, which compares the object with
            // its source, and come before the saving.
            CheckConfiguration(file, document.get(), *configuration);
            configuration->SaveConfigurationFile(Output(name + u".UGL"_s));
            // The document is kept with the configuration because CompileSampleSettings reports
            // faults in it after the definitions are complete.
            FConfigurations[name] = {std::move(configuration), file, std::move(document)};
        }
    }

    void CheckConfiguration(const QString& file, const xmlDoc* document, TKClass_UGL_Conf& configuration)
    {
        const TKClass_UGL_Conf_Standards* standards = configuration.GetUGL_Conf_Standards();
        if (standards->Count() == 0)
            raiseAt(file, lineOf(firstElement(document)), u"a configuration needs a standard"_s);
        // The elements come in document order, so the standard at index s is taken to be element
        // s. Should there be fewer elements, the line of the whole object is used.
        const QList<const xmlNode*> standardElements = elementsOf(document, u"UGL_Conf_Standard"_s);
        for (qsizetype s = 0; s < standards->Count(); ++s) {
            TKClass_UGL_Conf_Standard* standard = standards->Standard(s);
            const qint32 standardLine = lineOf(standardElements.value(s, firstElement(document)));
            const QString interbedded = standard->InterbeddedDictionary();
            if (!interbedded.isEmpty() && !Dictionary(interbedded))
                raiseAt(file, standardLine, u"the dictionary %1 is not in the package"_s.arg(interbedded));
            const TKClass_UGL_Conf_Properties* properties = standard->GetUGL_Conf_Properties();
            for (qsizetype p = 0; p < properties->Count(); ++p) {
                const TKClass_UGL_Conf_Property* property = properties->Property(p);
                const QString dictionary = property->Dictionary();
                // The property is found in the source by its id in P01WS, as it has no position of
                // its own.
                const qint32 line = lineOfElement(document, u"UGL_Conf_Property"_s, "P01WS",
                                                  QString::number(property->GUID()));
                if (!dictionary.isEmpty() && !Dictionary(dictionary))
                    raiseAt(file, line, u"the dictionary %1 is not in the package"_s.arg(dictionary));
                // Dereferences the result of the lookup, which is possible because a missing
                // dictionary has already been raised just above.
                if (!dictionary.isEmpty() && !Dictionary(dictionary)->Description()->IsSEP3())
                    raiseAt(file, line,
                            u"the dictionary %1 of a property is read by the SEP3 parser and needs the option 0x10"_s.arg(
                                dictionary));
                // The entry exists after the checks above. A dictionary shared by several
                // properties is examined again for each of them, with the same result.
                if (!dictionary.isEmpty())
                    CheckPropertyCodesTyped(FDictionaries.at(dictionary));
            }
            const TKClass_UGL_Conf_GroundTypes* groundTypes = standard->GetUGL_Conf_GroundTypes();
            for (qsizetype g = 0; g < groundTypes->Count(); ++g) {
                const TKClass_UGL_Conf_PropertyLinks* links = groundTypes->GroundType(g)->GetUGL_Conf_PropertyLinks();
                for (qsizetype l = 0; l < links->Count(); ++l) {
                    // A link holds the id of a property. A null pointer shows that the id leads to
                    // no property, for example after the property was deleted and its links were
                    // left behind.
                    if (!links->Link(l)->UGL_Conf_Property())
                        raiseAt(file,
                                lineOfElement(document, u"UGL_Conf_PropertyLink"_s, "P01WS",
                                              QString::number(links->Link(l)->GUID())),
                                u"the link names no property of the standard"_s);
                }
            }
            // Collects the standard's own sheets and all extended sets, so that one loop reads and
            // tests them in the same way.
            QList<TKClass_UGL_Conf_TransStyleSheets*> sets{standard->GetUGL_Conf_TransStyleSheets()};
            const TKClass_UGL_Conf_ExtendedTransStyleSheets* extended = standard->GetUGL_Conf_ExtendedTransStyleSheets();
            for (qsizetype e = 0; e < extended->Count(); ++e)
                sets.append(extended->Sheets(e));
            for (TKClass_UGL_Conf_TransStyleSheets* set : sets) {
                // Each sheet is tried on a minimal layer of its own kind. The sample needs no
                // data; it is there to make the transformation run once.
                ReadStyleSheet(file, document, *set->GetMainLayerXSL(), u"<MAINLAYER From=\"0.00\" To=\"1.00\" Unit=\"m\"/>"_s);
                ReadStyleSheet(file, document, *set->GetSubLayerXSL(), u"<SUBLAYER/>"_s);
            }
        }
    }

    // The SEP3 parser that checks a property's value refuses a code without a type, so every
    // code the property's field offers must carry one.
    static void CheckPropertyCodesTyped(const TCompiledDictionary& compiled)
    {
        const TKClass_DictionaryCodes* codes = compiled.Dictionary->Codes();
        for (qsizetype c = 0; c < codes->Count(); ++c) {
            const TKClass_DictionaryCode* code = codes->CodeItem(c);
            const TKClass_DictionaryCodeTypes* types = code->GetCodeTypes();
            // A missing type list and an empty one are treated alike. The error is placed in the
            // dictionary's table and not in the configuration, since that is where the type has to
            // be added.
            if (!types || !types->GetTypes() || types->GetTypes()->Count() == 0)
                raiseAt(compiled.File, compiled.CodeLines.value(code->Code(), 1),
                        u"the code \"%1\" of a property's dictionary needs a type (TYPES): the SEP3 parser "
                        "refuses a code without one"_s.arg(code->Code()));
        }
    }

    // A style sheet's content names an .xsl file beside the configuration; the file's text
    // becomes the content once it parses and transforms a layer.
    void ReadStyleSheet(const QString& file, const xmlDoc* document, TKClass_UGL_Conf_TransStyleSheet& sheet,
                        const QString& sampleLayer)
    {
        // At this moment the content is still the file name as written in the source, which is
        // also why the element can be found by its P01ME below.
        const QString name = sheet.Content();
        if (name.isEmpty())
            return;
        static const QRegularExpression plain(u"^[A-Za-z0-9_.-]+\\.xsl$"_s, QRegularExpression::CaseInsensitiveOption);
        // The pattern leaves no room for a folder separator, so the name stays inside the source
        // folder. Since it does allow dots, two in a row, as in "a..xsl", are refused separately.
        if (!plain.match(name).hasMatch() || name.contains(u".."_s))
            raiseAt(file, lineOfElement(document, u"UGL_Conf_TransStyleSheet"_s, "P01ME", name),
                    u"a style sheet names an .xsl file beside the configuration, not \"%1\""_s.arg(name.left(40)));
        const QString sheetFile = Source(name);
        if (!QFileInfo(sheetFile).isFile())
            raiseAt(file, lineOfElement(document, u"UGL_Conf_TransStyleSheet"_s, "P01ME", name),
                    u"the style sheet %1 does not exist"_s.arg(name));
        const QString text = readSourceText(sheetFile);
        // The result is dropped. Parsing first gives a syntax error its exact line, which the
        // transformation would otherwise be the first to meet.
        parseSourceXml(sheetFile, text);
        try {
            // The output is not used; the call is made for the exception it throws when the sheet
            // cannot be compiled or applied.
            TransformXmlSafely(sampleLayer.toUtf8(), text);
        } catch (const EKolvexError& e) {
            raiseAt(sheetFile, lineOfParserError(e.Message()), errorText(e));
        }
        // From here on the object carries the sheet itself, so the package needs no .xsl file. It
        // is set last, after the text has passed both tests.
        sheet.SetContent(text);
    }

    // The object type and its tables from LOCTYPES.tsv, LOCTABTY.tsv and LOCSTRS.tsv.
    void CompileDefinitions()
    {
        FDefinitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        const TTableSource tables = readTableSource(Source(u"LOCTABTY.tsv"_s), kTableColumns);
        const TTableSource fields = readTableSource(Source(u"LOCSTRS.tsv"_s), kFieldColumns);
        // The 1 makes GEN_TABLES optional. A header without it is accepted, and each type then
        // gets all tables of the package.
        const TTableSource types = readTableSource(Source(u"LOCTYPES.tsv"_s), kTypeColumns, 1);
        TKClass_TableStructures* structures = FDefinitions->GetTableStructures();
        QStringList tableNames;
        // Builds a structure for each table in one of two ways: from the configuration with the
        // same name, or from this row together with a system prototype.
        for (const TSourceRow& row : tables.Rows) {
            const QString descriptor = row.Cell(0);
            if (!isDescriptor(descriptor))
                tables.Fail(row, u"\"%1\" is no table descriptor (1 to 8 capitals, digits or \"_\")"_s.arg(descriptor));
            if (tableNames.contains(descriptor))
                tables.Fail(row, u"the table %1 is defined twice"_s.arg(descriptor));
            tableNames.append(descriptor);
            // The checks at the end of the method run on the finished definitions, which know no
            // source lines, so the lines are kept by descriptor.
            FTableLines[descriptor] = row.Line;
            const auto configuration = FConfigurations.find(descriptor);
            // True when all cells behind the descriptor are empty. Cells missing at the end of the
            // row count as empty.
            bool onlyDescriptor = true;
            for (qsizetype c = 1; c < kTableColumns.size(); ++c)
                onlyDescriptor = onlyDescriptor && row.Cell(c).isEmpty();
            // Starts at column 2, so the caption in column 1 may be filled.
            bool onlyCaption = true;
            for (qsizetype c = 2; c < kTableColumns.size(); ++c)
                onlyCaption = onlyCaption && row.Cell(c).isEmpty();
            if (configuration != FConfigurations.end()) {
                // The configuration's layer table: one truth, the configuration; the package
                // gives its caption at most.
                if (!onlyCaption)
                    tables.Fail(row, u"the table %1 takes its structure from its configuration; give only the "
                                     "descriptor and the caption"_s.arg(descriptor));
                const TKOwned<TKClass_TableStructure> layer =
                    configuration->second.Configuration->CreateLayerTableStructure(false);
                if (!layer)
                    tables.Fail(row, u"the system structure LOCDEPTN is missing"_s);
                if (!row.Cell(1).isEmpty())
                    layer->Description()->SetTab_Name(row.Cell(1));
                // Its two appended fields come with the counter 0; the definitions count every
                // field by its position (CheckAllFldCnt).
                layer->FieldDefs()->RenumberFieldCnt();
                // The collection receives a copy, because the layer structure is owned by this
                // pass of the loop and goes away at its end.
                structures->AddClassCopyToCollection(layer.get());
                // Marks the table for AddField, which accepts nothing but display formats for it.
                FGeneratedTables.append(descriptor);
                continue;
            }
            if (onlyDescriptor)
                tables.Fail(row, u"the table %1 has no name, type and language"_s.arg(descriptor));
            auto* structure = ObjectAs<TKClass_TableStructure>(
                structures->AddClassToCollection(ClassOf<TKClass_TableStructure>()));
            TKClass_TableDescription* description = structure->Description();
            description->SetTab_Desc(descriptor);
            if (row.Cell(1).isEmpty())
                tables.Fail(row, u"the table %1 has no name"_s.arg(descriptor));
            description->SetTab_Name(row.Cell(1));
            const quint16 tableType = quint16(numberCell(tables, row, 2, 1, 255));
            description->SetTab_Type(tableType);
            description->SetTab_Opt(quint32(numberCell(tables, row, 3, 0, 0xFFFFFFFF)));
            const quint16 language = quint16(numberCell(tables, row, 4, 1, 0xFFFF));
            description->SetTab_LanguageID(language);
            // A language without a sign table passes. One that names a table needs it in the
            // package, whether or not a field uses a sign.
            const QString signTable = KolvexTranslationTypes().GetSignTable(language);
            if (!signTable.isEmpty() && !FSignLibraries.count(signTable.toUpper()))
                tables.Fail(row, u"the sign table %1 of language %2 is not in the package"_s.arg(signTable).arg(language));
            description->SetTab_InvestigationType(row.Cell(5));
            // Asked once type and options are stored in the description, since the depth kind is
            // read from there.
            const QString prototype = TableTypePrototype(tableType, description->IsDepthNumb());
            if (!prototype.isEmpty()) {
                const TKClass_TableStructure* system = GetSystemStructure(prototype);
                if (!system)
                    tables.Fail(row, u"the system structure %1 is missing"_s.arg(prototype));
                // The prototype's fields go in first, so the package's own fields follow them and
                // are numbered after them. A table type without a prototype starts empty.
                structure->FieldDefs()->AppendFields(system->FieldDefs(), {}, QString());
            }
        }
        if (tableNames.isEmpty())
            raiseAt(tables.File, tables.HeaderLine, u"the package defines no table"_s);

        // Runs after all tables exist, so the field rows may come in any order of tables. Within a
        // table, their order is the order of the fields.
        for (const TSourceRow& row : fields.Rows)
            AddField(fields, row);

        if (types.Rows.isEmpty())
            raiseAt(types.File, types.HeaderLine, u"the package defines no object type"_s);
        // Each type lists its tables (GEN_TABLES, separated by commas); without a list it has
        // every table of the package.
        QStringList used;
        // Also collects in "used" which tables the types take, for the check after the loop.
        for (const TSourceRow& type : types.Rows) {
            const QString descriptor = type.Cell(0);
            const QString name = type.Cell(1);
            if (!isDescriptor(descriptor))
                types.Fail(type, u"\"%1\" is no object type descriptor (1 to 8 capitals, digits or \"_\")"_s.arg(
                                     descriptor));
            if (name.isEmpty())
                types.Fail(type, u"the object type has no name"_s);
            // FTypes holds the types read so far, so each new one is compared with all before it.
            // Descriptor and name must both be unique: the first identifies a type, the second is
            // what the language list shows.
            for (const auto& [known, knownName] : FTypes) {
                if (known == descriptor || knownName == name)
                    types.Fail(type, u"the object type %1 is defined twice"_s.arg(known == descriptor ? descriptor : name));
            }
            QStringList typeTables;
            for (const QString& table : type.Cell(3).split(u',', Qt::SkipEmptyParts)) {
                const QString trimmed = table.trimmed();
                if (!tableNames.contains(trimmed))
                    types.Fail(type, u"the table %1 is not in LOCTABTY.tsv"_s.arg(trimmed));
                if (typeTables.contains(trimmed))
                    types.Fail(type, u"the table %1 is listed twice"_s.arg(trimmed));
                typeTables.append(trimmed);
            }
            // An empty cell, a missing column and a cell with nothing but commas all end here.
            if (typeTables.isEmpty())
                typeTables = tableNames;
            for (const QString& table : typeTables) {
                if (!used.contains(table))
                    used.append(table);
            }
            FTypes.append({descriptor, name});
            FDefinitions->AppendObjectType(
                {descriptor, name, quint32(numberCell(types, type, 2, 0, 0xFFFFFFFF)), typeTables});
        }
        // A table that no type lists would be carried along without use, so it is an error. When
        // one type has no list, all tables are used and this cannot fail.
        for (const QString& table : tableNames) {
            if (!used.contains(table))
                raiseAt(tables.File, FTableLines.value(table), u"no object type of the package has the table %1"_s.arg(table));
        }
        // At least one type exists, as an empty LOCTYPES.tsv was refused above.
        FTypeDescriptor = FTypes.first().first;

        // Before the structure check, which fills a short investigation type up with "?".
        QString table;
        // The check puts the table it objects to into "table". TableDescriptor then turns a table
        // name into the descriptor under which the line was stored.
        if (!FDefinitions->CheckInvTypes(table))
            raiseAt(tables.File, FTableLines.value(TableDescriptor(table), tables.HeaderLine),
                    u"the table %1 needs an investigation type of three characters"_s.arg(TableDescriptor(table)));
        try {
            FDefinitions->CheckObjectTypeStructures();
        } catch (const std::exception& e) {
            const QString text = errorText(e);
            qint32 line = tables.HeaderLine;
            // The message is plain text, so its table is found by looking for the descriptors in
            // it. If several occur, the last one in table order gives the line; if none does, the
            // header line stays.
            for (const QString& table : tableNames) {
                if (text.contains(table))
                    line = FTableLines.value(table, line);
            }
            raiseAt(tables.File, line, text);
        }
        // Finds counters set by hand in FIELD_CNT that leave a gap or repeat a number. Rows with
        // an empty counter take the next position and fit on their own.
        if (!FDefinitions->CheckAllFldCnt(table))
            raiseAt(fields.File, fields.HeaderLine,
                    u"the field counters of %1 are not 1, 2, 3 ... in field order"_s.arg(TableDescriptor(table)));
        TStringList reserved;
        if (FDefinitions->SearchReservedWords(reserved))
            raiseAt(fields.File, fields.HeaderLine, u"reserved field names: %1"_s.arg(reserved.ToQStringList().join(u", "_s)));
        FDefinitions->SaveUpdates(FOutput);
    }

    // A table of one of the package's types.
    const TKClass_TableStructure* TypeTable(const QString& descriptor) const
    {
        // Asks the types in their order and returns the first match. Null means that no type has
        // the table. The definitions keep the ownership.
        for (const auto& [type, name] : FTypes) {
            if (const TKClass_TableStructure* table = FDefinitions->TableStructureByDescriptor(descriptor, type))
                return table;
        }
        return nullptr;
    }

    // The descriptor of the table the checks name by its name (or by its descriptor).
    QString TableDescriptor(const QString& name) const
    {
        const TKClass_TableStructures* structures = FDefinitions->GetTableStructures();
        for (qsizetype i = 0; i < structures->Count(); ++i) {
            const TKClass_TableDescription* description = structures->GetTableStructure(i)->Description();
            if (description->Tab_Name() == name || description->Tab_Desc() == name)
                return description->Tab_Desc();
        }
        // An unknown name is returned unchanged, so it can still be shown in the message; the line
        // lookup then falls back to its default.
        return name;
    }

    // A row of a configuration's layer table gives only the display format (FIELD_FMT) of one of
    // the table's fields, its depths for one; the fields themselves are the configuration's.
    static void SetGeneratedFieldFormat(const TTableSource& fields, const TSourceRow& row, TKClass_FieldDefs& defs)
    {
        const QString table = row.Cell(0);
        const qsizetype format = kFieldColumns.indexOf(u"FIELD_FMT"_s);
        // Begins at 2, since the first two cells say which table and field the format is meant
        // for.
        for (qsizetype c = 2; c < kFieldColumns.size(); ++c) {
            if (c != format && !row.Cell(c).isEmpty())
                fields.Fail(row, u"the table %1 takes its fields from its configuration; give only a field's "
                                 "display format"_s.arg(table));
        }
        TKClass_FieldDef* field = defs.FindFieldDef(row.Cell(1));
        if (!field)
            fields.Fail(row, u"the field %1 is not in the configuration's table %2"_s.arg(row.Cell(1), table));
        // "8.2" passes for a field of type N. "8", "8,2" and an empty cell do not, so a row that
        // gives no format at all is refused as well.
        if (field->Field_TypeC() != u'N' || !QRegularExpression(u"^\\d+\\.\\d+$"_s).match(row.Cell(format)).hasMatch())
            fields.Fail(row, u"the display format of %1 is digits, a point and decimals, as 8.2, of a number field"_s.arg(
                                 row.Cell(1)));
        field->SetField_Fmt(row.Cell(format));
    }

    // The field is added first and checked afterwards on the field object itself. That is
    // acceptable because a failure ends the whole run before the definitions are saved.
    void AddField(const TTableSource& fields, const TSourceRow& row)
    {
        const QString tableDescriptor = row.Cell(0);
        TKClass_TableStructure* structure = FDefinitions->GetTableStructures()->TableStructureByDescriptor(tableDescriptor);
        if (!structure)
            fields.Fail(row, u"the table %1 is not in LOCTABTY.tsv"_s.arg(tableDescriptor));
        TKClass_FieldDefs* defs = structure->FieldDefs();
        const QString name = row.Cell(1);
        // Comes before the duplicate check, since for these tables the field has to exist already.
        if (FGeneratedTables.contains(tableDescriptor)) {
            SetGeneratedFieldFormat(fields, row, *defs);
            return;
        }
        // Fields copied from the prototype count too, so a row cannot redefine one of them.
        if (defs->FindFieldDef(name))
            fields.Fail(row, u"the field %1 is in %2 already"_s.arg(name, tableDescriptor));
        // An empty counter becomes the next position: with three fields already in the table, the
        // new one gets 4. This includes the prototype's fields. A value given by hand is checked
        // later by CheckAllFldCnt.
        const qint64 counter = numberCell(fields, row, 5, 0, 0xFFFF, defs->Count() + 1);
        TKClass_FieldDef* field = defs->AddField(
            name, row.Cell(2), quint8(numberCell(fields, row, 3, 0, 255)), quint8(numberCell(fields, row, 4, 0, 255)),
            quint16(counter), quint32(numberCell(fields, row, 6, 0, 0xFFFFFFFF)), row.Cell(7), row.Cell(8), row.Cell(9),
            row.Cell(10), row.Cell(11), row.Cell(12), ftUnknown);
        if (!field->IsValidFieldName())
            fields.Fail(row, u"\"%1\" is no field name: 1 to 10 capitals, digits or \"_\", a capital first"_s.arg(name));
        if (field->HasReservedName())
            fields.Fail(row, u"the field name %1 is reserved"_s.arg(name));
        try {
            field->CheckBasicProperties();
        } catch (const std::exception& e) {
            fields.Fail(row, errorText(e));
        }
        const QString dictionary = field->Field_Dic();
        if (!dictionary.isEmpty()) {
            if (!Dictionary(dictionary))
                fields.Fail(row, u"the dictionary %1 is not in the package"_s.arg(dictionary));
            // Each dictionary is noted once, in the order of first use.
            // WriteDictionaryRegistration relies on entries here having been found in the package.
            if (!FFieldDictionaries.contains(dictionary))
                FFieldDictionaries.append(dictionary);
        }
    }

    // The sample settings of a configuration name test types of the package's sample table.
    void CompileSampleSettings()
    {
        // Each lookup continues from the one before and gives null if that gave null. A package
        // without a sample table, without the field or without its dictionary is fine as long as
        // no configuration names a sample type.
        const TKClass_TableStructure* samples =
            FDefinitions->TableStructureByType(TKClass_ObjectTypeDefinitions::TypeSamples, false, -1, FTypeDescriptor);
        const TKClass_FieldDef* testType = samples ? samples->FieldDefs()->FindFieldDef(u"TESTTYPE"_s) : nullptr;
        const TKClass_Dictionary* dictionary = testType ? Dictionary(testType->Field_Dic()) : nullptr;
        for (auto& [name, compiled] : FConfigurations) {
            const TKClass_UGL_Conf_Standards* standards = compiled.Configuration->GetUGL_Conf_Standards();
            for (qsizetype s = 0; s < standards->Count(); ++s) {
                const QString types = standards->Standard(s)->GetUGL_Conf_Samples()->SampleTypes();
                // "A, B" is checked as "A" and "B". The line is looked up with the undivided text,
                // because that is what stands in the attribute.
                for (const QString& type : types.split(u',', Qt::SkipEmptyParts)) {
                    if (!dictionary || !dictionary->SEARCH_CODEExists(type.trimmed()))
                        raiseAt(compiled.File, lineOfElement(compiled.Document.get(), u"UGL_Conf_Samples"_s, "P01ST", types),
                                u"the sample type %1 is no code of the TESTTYPE field's dictionary"_s.arg(type.trimmed()));
                }
            }
        }
    }

    // masks/<descriptor>.xml compiled into <descriptor>.KBM, registered by MSKREG.tsv.
    void CompileMasks()
    {
        TKOwned<TKClass_InputMaskRegistration> registration = TK_Kolvex::CreateRoot<TKClass_InputMaskRegistration>();
        // Each mask stays together with its document, which supplies the lines for the field
        // checks. The masks are written after all registration rows have been checked.
        std::map<QString, std::pair<TKOwned<TKClass_Mask>, TKXmlDocument>> masks;
        for (const QString& file : SourceFiles(u"masks"_s, u"*.xml"_s)) {
            const QString descriptor = QFileInfo(file).completeBaseName();
            if (!isDescriptor(descriptor))
                raiseAt(file, 1, u"a mask file is named by its descriptor: 1 to 8 capitals, digits or \"_\""_s);
            TKOwned<TKClass_Mask> mask = TK_Kolvex::CreateRoot<TKClass_Mask>();
            TKXmlDocument document = loadClassXml(file, *mask);
            // The registration finds a mask by its descriptor, while the output file is named
            // after the source file. The two must agree, or the registered mask would have no
            // file.
            if (mask->Descriptor() != descriptor)
                raiseAt(file, lineOf(firstElement(document.get())),
                        u"the mask's descriptor must be its file name %1"_s.arg(descriptor));
            if (mask->Name().isEmpty())
                raiseAt(file, lineOf(firstElement(document.get())), u"the mask has no name"_s);
            masks[descriptor] = {std::move(mask), std::move(document)};
        }
        // This table is read in any case: a package without masks needs it too, with its header
        // row alone.
        const TTableSource source = readTableSource(Source(u"MSKREG.tsv"_s), kMaskColumns);
        QStringList registered;
        for (const TSourceRow& row : source.Rows) {
            const QString descriptor = row.Cell(0);
            const auto mask = masks.find(descriptor);
            if (mask == masks.end())
                source.Fail(row, u"the mask %1 has no file masks/%1.xml"_s.arg(descriptor));
            // The number is checked against the count of mask types before it becomes an
            // enumeration value.
            const TKolvexMaskType type = TKolvexMaskType(numberCell(source, row, 1, 0, KolvexMaskTypeCount - 1));
            // Property 4 of the registration item, which the mask registry reads as the primary mark.
            const bool primary = numberCell(source, row, 2, 0, 1) != 0;
            // The first row of a mask creates its item. Later rows find it again and add no more
            // than a further search descriptor, so type and primary mark must repeat the first
            // row's.
            TKClass_InputMaskRegistrationItem* item = registration->GetRegistrationItemByDescriptor(descriptor);
            if (!item) {
                item = ObjectAs<TKClass_InputMaskRegistrationItem>(registration->GetRegistrationItems()->AddClassToCollection(
                    ClassOf<TKClass_InputMaskRegistrationItem>()));
                item->SetMaskDescriptor(descriptor);
                item->SetMaskName(mask->second.first->Name());
                item->SetMaskType(type);
                item->SetSecondaryMask(primary);
                registered.append(descriptor);
            } else if (item->MaskType() != type || item->SecondaryMask() != primary) {
                source.Fail(row, u"the mask %1 is registered with another type before"_s.arg(descriptor));
            }
            const QString search = row.Cell(3);
            // Built anew for each row, because a mask registered for several structures has to fit
            // all of them.
            TKOwned<TKClass_TableStructure> structure = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
            // An object type is tried before a table, so a descriptor used for both means the
            // type. Its structure is built from the general data; for a table, the table's own
            // structure is copied.
            if (FDefinitions->HasObjectType(search))
                FDefinitions->GeneralDataBuildTableStructure(search, structure.get());
            else if (const TKClass_TableStructure* table = TypeTable(search))
                structure->AssignClass(table);
            else
                source.Fail(row, u"%1 is neither the object type nor one of its tables"_s.arg(search));
            // Done before the search descriptor is added to the registration, with the structure
            // of just this row.
            CheckMaskFields(mask->second.first.get(), mask->second.second.get(), structure.get(), search);
            registration->AddToMaskLists(search, descriptor);
        }
        // A mask file that no row mentions is an error, since the finished registration would not
        // lead to it.
        for (auto& [descriptor, mask] : masks) {
            if (!registered.contains(descriptor))
                raiseAt(Source(u"masks/"_s + descriptor + u".xml"_s), 1,
                        u"the mask %1 is not registered in MSKREG.tsv"_s.arg(descriptor));
            mask.first->SaveKolvexClassToFile(Output(descriptor + u".KBM"_s));
        }
        registration->SaveInputMaskRegistration(FOutput);
    }

    // Every edit item binds to a field of the structure it edits. The binding runs on a copy:
    // it takes the editability of items whose dictionaries are not loaded here, which the
    // stored mask must keep as the source gives it.
    void CheckMaskFields(const TKClass_Mask* mask, const xmlDoc* document, TKClass_TableStructure* structure,
                         const QString& search)
    {
        const QString file = Source(u"masks/"_s + mask->Descriptor() + u".xml"_s);
        // The copy is released at the end of the method together with everything the binding has
        // set in it.
        const TKOwned<TK_Kolvex> copy = mask->CreateCopy();
        const TKClass_MaskPages* pages = ObjectAs<TKClass_Mask>(copy.get())->GetMaskPages();
        for (qsizetype p = 0; p < pages->Count(); ++p) {
            TKClass_MaskPage* page = pages->Page(p);
            // Binds the items to the fields by name. EditFieldDef and MaskPageAvail, read below,
            // are meaningful just after this call.
            page->CreateEditInfo(structure->FieldDefs());
            const TKClass_MaskItems* items = page->GetMaskItems();
            for (qsizetype i = 0; i < items->Count(); ++i) {
                const auto* edit = ObjectAs<TKClass_MaskItem_Edit>(items->Item(i));
                // Items of other classes give null and are passed over, as are those already bound
                // to a field.
                if (!edit || edit->EditFieldDef)
                    continue;
                raiseAt(file, lineOfElement(document, u"MaskItem_Edit"_s, "P05ST", edit->FieldName()),
                        u"the edit item names no field of %1: \"%2\""_s.arg(search, edit->FieldName()));
            }
            if (!page->MaskPageAvail)
                raiseAt(file, lineOfElement(document, u"MaskPage"_s, "P01ST", page->Name()),
                        u"the page %1 has no editable item (P09BY=\"1\")"_s.arg(page->Name()));
        }
    }

    // measurements/INVDEF.xml, the package's measurement description as class XML, compiled into
    // INVDEF.SYS; a package without it has none. Its measuring-point types are those of the
    // package's tables, every data type they name exists, the parameters are well formed with
    // their own ids, and the programs name parameters of their data type.
    void CompileMeasurementDescription()
    {
        // Uses the definitions for the measuring-point types and adds to the field dictionaries,
        // so it belongs between CompileDefinitions and WriteDictionaryRegistration.
        const QString file = Source(u"measurements/INVDEF.xml"_s);
        if (!QFileInfo(file).isFile())
            return;
        TKOwned<TKClass_MeasurementDescription> description = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
        const TKXmlDocument document = loadClassXml(file, *description);
        const xmlDoc* xml = document.get();
        try {
            // The basic data types are checked before the loops below rely on them.
            description->DESCRIPTION_COMPLEX_CheckBasicDataTypeDefs();
        } catch (const std::exception& e) {
            raiseAt(file, lineOf(firstElement(xml)), errorText(e));
        }
        // Gathers the types that the tables carry in INV_TYPE. Tables without one are left out, so
        // an empty code in the description finds no match.
        QStringList invTypes;
        const TKClass_TableStructures* structures = FDefinitions->GetTableStructures();
        for (qsizetype i = 0; i < structures->Count(); ++i) {
            const QString invType = structures->GetTableStructure(i)->Description()->Tab_InvestigationType();
            if (!invType.isEmpty())
                invTypes.append(invType);
        }
        const TKClass_MeasurementInvTypes* types = description->GetInvTypes();
        if (types->Count() == 0)
            raiseAt(file, lineOf(firstElement(xml)), u"the description has no measuring-point type"_s);
        for (qsizetype i = 0; i < types->Count(); ++i) {
            const TKClass_MeasurementInvType* type = types->InvType(i);
            const qint32 line = lineOfElement(xml, u"MeasurementInvType"_s, "P01ST", type->Code());
            if (!invTypes.contains(type->Code()))
                raiseAt(file, line, u"the measuring-point type %1 is no INV_TYPE of the package's tables"_s.arg(type->Code()));
            for (const QString& code : type->GetDataTypes()) {
                if (!description->DATATYPE_COMPLEX_FindDataType(code))
                    raiseAt(file, line, u"the measuring-point type %1 names the unknown data type %2"_s.arg(type->Code(), code));
            }
        }
        // Declared outside the loop over the data types, so a parameter id must be unique in the
        // whole description and not just within its data type.
        QList<quint32> ids;
        // Exactly three characters: "A1B" passes, "1AB" and "AB" do not.
        static const QRegularExpression dataTypeCode(u"^[A-Z][A-Z0-9]{2}$"_s);
        for (const TKClass_MeasurementDataType* type : description->AllDataTypes()) {
            const qint32 line = lineOfElement(xml, u"MeasurementDataType"_s, "P01ST", type->Code());
            if (!dataTypeCode.match(type->Code()).hasMatch())
                raiseAt(file, line, u"\"%1\" is no data type code: three capitals or digits, a capital first"_s.arg(type->Code()));
            // The opposite direction of the check above: there each named data type must exist,
            // here each existing one must be offered by a measuring-point type.
            if (description->FindFirstInvTypeDescriptor(type->Code()).isEmpty())
                raiseAt(file, line, u"no measuring-point type offers the data type %1"_s.arg(type->Code()));
            const TKClass_MeasurementParameterGroups* groups = type->GetMeasurementParameterGroups();
            for (qsizetype g = 0; g < groups->Count(); ++g) {
                const TKClass_MeasurementParameterGroup* group = groups->Group(g);
                const TKClass_FieldDefs* defs = group->GetParamDefs();
                for (qsizetype f = 0; f < defs->Count(); ++f) {
                    const TKClass_FieldDef* field = defs->GetFieldDef(f);
                    // The lookup goes by name through the whole document. If two data types have a
                    // parameter of the same name, the line of the first is shown.
                    const qint32 fieldLine = lineOfElement(xml, u"FieldDef"_s, "P01ST", field->Field_Name());
                    if (!field->IsValidFieldName() || field->HasReservedName())
                        raiseAt(file, fieldLine, u"\"%1\" is no parameter name: 1 to 10 capitals, digits or \"_\", a "
                                                 "capital first, no reserved word"_s.arg(field->Field_Name()));
                    // A parameter states its group although it already lies in one. Both must say
                    // the same.
                    if (field->Field_Grp() != group->Code())
                        raiseAt(file, fieldLine, u"the parameter %1 names the group \"%2\", it lies in %3"_s.arg(
                                                     field->Field_Name(), field->Field_Grp(), group->Code()));
                    // 0 counts as not given. The id is added after the test, so the second of two
                    // equal ones is reported.
                    if (field->Param_ID() == 0 || ids.contains(field->Param_ID()))
                        raiseAt(file, fieldLine, u"the parameter %1 needs an id of its own (P13WL)"_s.arg(field->Field_Name()));
                    ids.append(field->Param_ID());
                    const QString dictionary = field->Field_Dic();
                    if (!dictionary.isEmpty()) {
                        if (!Dictionary(dictionary))
                            raiseAt(file, fieldLine, u"the dictionary %1 is not in the package"_s.arg(dictionary));
                        // A dictionary used by a parameter alone is registered like one used by a
                        // table field.
                        if (!FFieldDictionaries.contains(dictionary))
                            FFieldDictionaries.append(dictionary);
                    }
                }
            }
            const TKClass_MesPrograms* programs = type->GetMesPrograms();
            // Counted for each data type separately. None or one is accepted; two or more are an
            // error.
            qint32 standards = 0;
            for (qsizetype p = 0; p < programs->Count(); ++p) {
                const TKClass_MesProgram* program = programs->Program(p);
                const qint32 programLine = lineOfElement(xml, u"MesProgram"_s, "P01ST", program->Name());
                if (program->Fields().isEmpty())
                    raiseAt(file, programLine, u"the program %1 names no parameter"_s.arg(program->Name()));
                for (const QString& name : program->Fields()) {
                    // The search covers all parameter groups of the data type the program belongs
                    // to, and a parameter of another data type does not count.
                    if (!type->MESPARAM_DATTYPE_FindFieldDef(name))
                        raiseAt(file, programLine, u"the program %1 names %2, no parameter of %3"_s.arg(
                                                       program->Name(), name, type->Code()));
                }
                standards += program->Standard() ? 1 : 0;
            }
            if (standards > 1)
                raiseAt(file, line, u"the data type %1 has more than one standard program"_s.arg(type->Code()));
        }
        description->DESCRIPTION_SaveToFolder(FOutput);
    }

    // LAYOUTS/<name>.xml, a layout as class XML, compiled into LAYOUTS/<name>.KLO.
    void CompileLayouts()
    {
        const QStringList files = SourceFiles(kLayoutFolder, u"*.xml"_s);
        if (files.isEmpty())
            return;
        // The sub-folder is made before the first layout is saved. Without layouts it is not
        // created, which the publishing step below takes into account.
        if (!QDir().mkpath(Output(kLayoutFolder)))
            throw EKolvexError::CreateStr(u"%1 cannot be created"_s.arg(QDir::toNativeSeparators(Output(kLayoutFolder))));
        for (const QString& file : files) {
            const QString name = QFileInfo(file).completeBaseName();
            if (!isDescriptor(name))
                raiseAt(file, 1, u"a layout is named by 1 to 8 capitals and digits"_s);
            TKOwned<TKClass_Graphic> layout = TK_Kolvex::CreateRoot<TKClass_Graphic>();
            TKXmlDocument document = loadClassXml(file, *layout);
            if (layout->Description().isEmpty())
                raiseAt(file, lineOf(firstElement(document.get())), u"a layout needs a description (P03ST)"_s);
            layout->SaveToFile(Output(kLayoutFolder + name + u".KLO"_s));
        }
    }

    // The dictionaries the fields name; those of the configurations are generated entries of
    // the registration that loads the configuration, and only their files travel.
    void WriteDictionaryRegistration()
    {
        TKOwned<TKClass_DictionaryRegistration> registration = TK_Kolvex::CreateRoot<TKClass_DictionaryRegistration>();
        for (const QString& descriptor : FFieldDictionaries) {
            // The lookup cannot give null: a descriptor enters the list after its dictionary has
            // been found in the package.
            const TKClass_DictionaryDescription* description = Dictionary(descriptor)->Description();
            registration->AddRegistrationItem(descriptor, description->DisplayName(), false, description->LanguageID(),
                                              description->Options(), description->Delimiters());
        }
        registration->SaveKolvexClassToFile(Output(TKClass_DictionaryRegistration::FileName()));
        // A dictionary that is neither registered nor named by a configuration would be shipped
        // without use. It is reported instead of being left out.
        for (const auto& [descriptor, compiled] : FDictionaries) {
            if (FFieldDictionaries.contains(descriptor))
                continue;
            bool used = false;
            for (const auto& [name, configuration] : FConfigurations) {
                // The list is filled by the configuration itself, so it covers the dictionaries of
                // its properties and of its standards without repeating that search here.
                QStringList list;
                configuration.Configuration->GetDictionaryList(list);
                used = used || list.contains(descriptor);
            }
            if (!used)
                raiseAt(compiled.File, 1, u"no field and no configuration uses the dictionary %1"_s.arg(descriptor));
        }
    }

    // The document stays beside the object it was loaded from, so that later steps can still find
    // the source line of a setting.
    struct TCompiledConfiguration {
        TKOwned<TKClass_UGL_Conf> Configuration;
        QString File;
        TKXmlDocument Document;
    };

    const QString FSource;
    QString FOutput;
    // Filled before the dictionaries are compiled and unchanged afterwards.
    std::map<QString, TKOwned<TKClass_SignLib>> FSignLibraries;
    std::map<QString, TCompiledDictionary> FDictionaries;
    // The key is also the descriptor of the layer table that CompileDefinitions generates from the
    // configuration.
    std::map<QString, TCompiledConfiguration> FConfigurations;
    TKOwned<TKClass_ObjectTypeDefinitions> FDefinitions;
    QHash<QString, qint32> FTableLines;
    // Tables whose fields come from a configuration. AddField treats their rows differently.
    QStringList FGeneratedTables;
    // Dictionaries that go into the registration, without repetition. It is filled by two steps,
    // the fields and the measurement parameters.
    QStringList FFieldDictionaries;
    QList<std::pair<QString, QString>> FTypes;
    // The first type, whose sample table the configurations name.
    QString FTypeDescriptor;
};

// ---- Reading the package back ----

void readBack(const QString& folder, const QList<std::pair<QString, QString>>& types)
{
    // Puts the file name in front of an error from a loader. These errors concern generated files
    // and therefore carry no source line.
    const auto check = [](const QString& file, const std::function<void()>& load) {
        try {
            load();
        } catch (const std::exception& e) {
            throw EKolvexError::CreateStr(u"%1 does not load: %2"_s.arg(QDir::toNativeSeparators(file), errorText(e)));
        }
    };
    check(folder + u"LTPDEF.SYS"_s, [&] {
        TKOwned<TKClass_ObjectTypeDefinitions> definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        definitions->LoadFromFolder(folder);
        // The equal count together with finding each type proves that the file defines exactly
        // these: one type more changes the count, and a wrong one is not found.
        bool all = definitions->ObjectTypeCount() == types.size();
        QStringList names;
        for (const auto& [type, name] : types) {
            // A document description type is never offered for new objects.
            const TKClass_ObjectType* found = definitions->FindObjectType(type);
            all = all && found && (found->CanCreate() || found->IsDocumentDescription());
            names.append(type);
        }
        if (!all)
            throw EKolvexError::CreateStr(u"it must define %1 alone, offered when objects are created or describing documents"_s.arg(
                names.join(u", "_s)));
    });
    check(folder + TKClass_DictionaryRegistration::FileName(), [&] {
        TK_Kolvex::CreateRoot<TKClass_DictionaryRegistration>()->LoadKolvexClassFromFile(
            folder + TKClass_DictionaryRegistration::FileName(), true);
    });
    check(folder + TKClass_InputMaskRegistration::FileName(),
          [&] { TK_Kolvex::CreateRoot<TKClass_InputMaskRegistration>()->LoadInputMaskRegistration(folder); });
    // The description is optional in the sources, so its absence is no error. If the file is
    // there, it must hold at least one data type.
    if (QFileInfo::exists(folder + MeasurementDescriptionFileName.toString())) {
        check(folder + MeasurementDescriptionFileName.toString(), [&] {
            TKOwned<TKClass_MeasurementDescription> description = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
            description->DESCRIPTION_LoadFromFolder(folder);
            if (description->DataTypeCount() == 0)
                throw EKolvexError::CreateStr(u"it holds no data type"_s);
        });
    }
    const QDir dir(folder);
    // Goes by what is in the folder and not by what the compiler believes it wrote. Files with
    // other suffixes are passed over.
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        const QString file = folder + name;
        const QString suffix = QFileInfo(name).suffix().toUpper();
        if (suffix == u"KSD"_s)
            check(file, [&] { TK_Kolvex::CreateRoot<TKClass_Dictionary>()->LoadKolvexClassFromFile(file, true); });
        else if (suffix == u"KBM"_s)
            check(file, [&] { TK_Kolvex::CreateRoot<TKClass_Mask>()->LoadKolvexClassFromFile(file, true); });
        else if (suffix == u"SGN"_s)
            check(file, [&] { TK_Kolvex::CreateRoot<TKClass_SignLib>()->LoadKolvexClassFromFile(file, true); });
        else if (suffix == u"UGL"_s)
            check(file, [&] { TK_Kolvex::CreateRoot<TKClass_UGL_Conf>()->LoadConfigurationFile(file); });
    }
    const QDir layouts(folder + kLayoutFolder);
    for (const QString& name : layouts.entryList({u"*.KLO"_s}, QDir::Files, QDir::Name)) {
        const QString file = layouts.filePath(name);
        check(file, [&] { TK_Kolvex::CreateRoot<TKClass_Graphic>()->LoadKolvexClassFromFile(file, true); });
    }
}

QByteArray fileBytes(const QString& file)
{
    // A file that cannot be opened gives empty bytes. The caller therefore starts with an empty
    // list when there is no default.lst yet.
    QFile input(file);
    return input.open(QIODevice::ReadOnly) ? input.readAll() : QByteArray();
}

// Replaces the target by the staged file when their bytes differ.
void publish(const QString& staged, const QString& target)
{
    // An unchanged file is not touched, so its time stamp stays and a repeated run shows just the
    // files that really differ.
    const QByteArray bytes = fileBytes(staged);
    if (QFileInfo(target).isFile() && fileBytes(target) == bytes)
        return;
    // QSaveFile writes beside the target and replaces it at commit. If writing fails, the old file
    // is still complete.
    QSaveFile output(target);
    if (!output.open(QIODevice::WriteOnly) || output.write(bytes) != bytes.size() || !output.commit())
        throw EKolvexError::CreateStr(u"%1 cannot be written: %2"_s.arg(QDir::toNativeSeparators(target),
                                                                          output.errorString()));
}

} // namespace
} // namespace ObjectTypePackageCompiler_impl

void RegisterObjectTypePackageSteps(TKStartupSteps& Steps, const QString& ConfigFolder)
{
    // The message texts in English: the fields copied from the prototypes take their long names
    // from them.
    Steps.Register(kstp_Resources, QStringLiteral("string resources"), [] {
        LoadStringResources();
        // Index 1 selects the English texts. The second function of this step sets the index back
        // to 0 after freeing the resources.
        SetUserLanguageIndex(1);
    }, [] {
        FreeStringResources();
        SetUserLanguageIndex(0);
    }, kstr_First);
    RegisterConfigStartupSteps(Steps, ConfigFolder);
    RegisterDictionaryStartupSteps(Steps);
    RegisterProjectsStartupSteps(Steps);
    RegisterGraphicsPrimitivesStartupSteps(Steps);
    Steps.Register(kstp_Classes, QStringLiteral("measurement classes"), &RegisterMeasurementsModelClasses);
    // Last, so that a run registering some of these groups with steps of its own keeps them.
    Steps.Register(kstp_Classes, QStringLiteral("layout classes"), &RegisterObjectTypeLayoutClasses, {}, kstr_Last);
}

void RegisterObjectTypeLayoutClasses()
{
    using namespace Qt::StringLiterals;
    // Reports whether a class is known. Both an exception from the registry and the id 0 mean that
    // it is not.
    const auto registered = [](const QString& name) {
        try {
            return KolvexClassRegistry()->GetKolvexClassGUID(name) != 0;
        } catch (const std::exception&) {
            return false;
        }
    };
    // Each group is represented by one of its classes. If that class is known, the whole group
    // counts as registered and is not registered a second time. Calling the function repeatedly
    // therefore does no harm.
    if (!registered(u"TKClass_ProjectParams"_s))
        RegisterProjectDatabaseClasses();
    if (!registered(u"TKClass_GraphicGroup"_s))
        RegisterGraphicsDocumentClasses();
    if (!registered(u"TKClass_LogLayerQueryGeothermic"_s))
        RegisterQueriesLayerClasses();
    if (!registered(u"TKClass_TableSelection"_s))
        RegisterQueriesObjectClasses();
    if (!registered(u"TKClass_DrawLog"_s))
        RegisterGraphicsLogsClasses();
    if (!registered(u"TKClass_GrainConfCurveAreas"_s))
        RegisterGrainConfigurationClasses();
    if (!registered(u"TKClass_DrawKDChart"_s))
        RegisterGraphicsChartsClasses();
    if (!registered(u"TKClass_ReportCol"_s))
        RegisterReportsGridClasses();
    if (!registered(u"TKClass_ReportLabor"_s))
        RegisterReportsKindsClasses();
    if (!registered(u"TKClass_ReportPlugin"_s))
        RegisterReportsOutputClasses();
    if (!registered(u"TKClass_DrawReport"_s))
        RegisterReportsClasses();
}

void CompileObjectTypePackage(const QString& SourceFolder, const QString& PackageFolder)
{
    using namespace ObjectTypePackageCompiler_impl;
    // absolutePath drops a trailing separator, so "objects/PACK" and "objects/PACK/" give the same
    // package and the same parent, the folder "objects/" that holds default.lst.
    const QString package = QDir(PackageFolder).absolutePath() + u'/';
    const QString parent = QFileInfo(QDir(PackageFolder).absolutePath()).absolutePath() + u'/';
    if (!QDir().mkpath(package))
        throw EKolvexError::CreateStr(u"%1 cannot be created"_s.arg(QDir::toNativeSeparators(package)));
    // Everything is written and read back in a private folder first, outside the objects
    // folder, whose every LTPDEF.SYS the object-type manager lists.
    QTemporaryDir staging;
    // The folder and its contents are removed when this object goes out of scope, on success as
    // well as on an exception.
    if (!staging.isValid())
        throw EKolvexError::CreateStr(u"no temporary folder: %1"_s.arg(staging.errorString()));
    const QString stage = staging.path() + u'/';
    TPackageCompiler compiler(SourceFolder);
    compiler.Compile(stage);
    // Until this call has returned, no file of an existing package has been changed. A failure up
    // to here leaves the published state as it was.
    readBack(stage, compiler.Types());
    // The language's list names the types of every package of the folder: the lines there are
    // kept, the names of this package's types are appended when missing.
    QByteArray lines;
    QStringList listed;
    // Reads the list as it is published now. Empty lines and repeated names are dropped, and each
    // remaining name is written back with "\r\n", whatever line ending it had.
    for (const QByteArray& line : fileBytes(parent + kDefaultList).split('\n')) {
        const QString name = QString::fromUtf8(line).trimmed();
        if (name.isEmpty() || listed.contains(name))
            continue;
        listed.append(name);
        lines += name.toUtf8() + "\r\n";
    }
    // The list of known names needs no update in this loop, because the compiler has already
    // refused two types of the same name.
    for (const auto& [type, name] : compiler.Types()) {
        if (!listed.contains(name))
            lines += name.toUtf8() + "\r\n";
    }
    // Staged like the other files so that publish can compare and replace it.
    QFile list(stage + kDefaultList);
    if (!list.open(QIODevice::WriteOnly) || list.write(lines) < 0)
        throw EKolvexError::CreateStr(u"%1 cannot be written"_s.arg(kDefaultList));
    list.close();

    // Taken after default.lst was staged, so that name is in the list and has to be skipped when
    // the files are copied into the package folder.
    const QStringList written = QDir(stage).entryList(QDir::Files, QDir::Name);
    for (const QString& name : written) {
        if (name != kDefaultList)
            publish(stage + name, package + name);
    }
    // Removes files left from earlier runs, for example a mask whose source was deleted. The
    // package folder belongs to the compiler: a file put there by hand disappears on the next run.
    for (const QString& name : QDir(package).entryList(QDir::Files, QDir::Name)) {
        if (!written.contains(name))
            QFile::remove(package + name);
    }
    // The layouts in their sub-folder, likewise.
    const QDir stagedLayouts(stage + kLayoutFolder);
    const QStringList layouts = stagedLayouts.entryList(QDir::Files, QDir::Name);
    // Created just when there is something to put into it.
    if (!layouts.isEmpty() && !QDir().mkpath(package + kLayoutFolder))
        throw EKolvexError::CreateStr(u"%1 cannot be created"_s.arg(QDir::toNativeSeparators(package + kLayoutFolder)));
    for (const QString& name : layouts)
        publish(stage + kLayoutFolder + name, package + kLayoutFolder + name);
    // Also runs when the package has no layouts any more: the old ones are then removed, while the
    // empty folder remains. If the folder does not exist, the list is empty.
    const QDir publishedLayouts(package + kLayoutFolder);
    for (const QString& name : publishedLayouts.entryList(QDir::Files, QDir::Name)) {
        if (!layouts.contains(name))
            QFile::remove(publishedLayouts.filePath(name));
    }
    // Published last, so a new type name appears in the list when the files of its package are
    // already in place.
    publish(stage + kDefaultList, parent + kDefaultList);
}
