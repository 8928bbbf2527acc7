/*
 * Builds the XML input files of the analysis program and reads back its message and result files.
 * Writing works on a TKXMLNode tree: the caller adds elements whose attribute values come from a
 * callback, adds parameters and the data set, then saves the tree. Reading goes from file to bytes
 * to a libxml2 document, whose nodes are copied into plain structs of strings. Absent elements and
 * attributes read as empty text or empty lists, while a file that cannot be opened or that exceeds
 * a size or count limit throws EKolvexError.
 */
#include "foundation/PendraExchangeFiles.h"

#include "core/messages/EKolvexError.h"
#include "core/model/TKXMLNode.h"
#include "core/util/DateTimeText.h"
#include "core/util/KolvexXml.h"
#include "core/util/TextUtils.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QUuid>

#include <libxml/tree.h>

#include <array>

namespace PendraExchangeFiles_impl {
namespace {

constexpr quint16 kMsgCannotOpen = 1632;
constexpr quint16 kMsgOverLimit = 15600;

using A = TPendraXMLAttribute;
using E = TPendraXMLElement;

// The element table of the input files: each element's name and its attributes in the order
// the program expects them.
struct TElementSpec {
    E Element;
    const char* Name;
    QList<A> Attributes;
};

// Built once, on first use. Entries are looked up by their element, not by position, but the array
// size must match the number of rows: an unfilled place would hold a null name. Two rows share the
// name AnalysisInputData; one carries a version and an output file name, the other no attributes,
// so the name alone does not identify a row.
const std::array<TElementSpec, 17>& elementTable()
{
    static const std::array<TElementSpec, 17> table{{
        {E::AnalysisInputData, "AnalysisInputData", {A::Version, A::OutputFileName}},
        {E::AnalysisGenerator, "AnalysisGenerator", {A::Name}},
        {E::GroundmassModelGenerators, "GroundmassModelGenerators", {}},
        {E::GroundmassModelGenerator, "GroundmassModelGenerator", {A::UseInObjectIDs, A::Name, A::GUID}},
        {E::GroundUnitGenerator, "GroundUnitGenerator", {}},
        {E::ActionGenerators, "ActionGenerators", {}},
        {E::ActionGenerator, "ActionGenerator", {A::UseInObjectIDs, A::Name, A::GUID}},
        {E::PostProcessingInputData, "PostProcessingInputData", {A::OutputFileName}},
        {E::PostProcessingGenerator, "PostProcessingGenerator", {A::Name}},
        {E::AnalysisResults, "AnalysisResults", {}},
        {E::AnalysisResult, "AnalysisResult", {A::RunDate, A::RunTime, A::KernelVersion, A::KernelName}},
        {E::ResultAnalysisInputData, "AnalysisInputData", {}},
        {E::Analysis, "Analysis", {A::Name, A::Variation, A::TreeName, A::FullName}},
        {E::GroundmassModel, "GroundmassModel", {A::Variation, A::TreeName, A::FullName, A::Name, A::GUID}},
        {E::GroundUnit, "GroundUnit", {}},
        {E::Action, "Action", {A::Variation, A::TreeName, A::FullName, A::Name, A::GUID}},
        {E::DataSet, "DataSet", {}},
    }};
    return table;
}

// The switch has no default, so a compiler can warn about a new attribute without a text; the
// empty string at the end is reached only by a value outside the listed cases.
QString attributeName(A attribute)
{
    switch (attribute) {
    case A::Version:
        return QStringLiteral("version");
    case A::OutputFileName:
        return QStringLiteral("output-filename");
    case A::UseInObjectIDs:
        return QStringLiteral("use-in-object-ids");
    case A::Name:
        return QStringLiteral("name");
    case A::GUID:
        return QStringLiteral("guid");
    case A::RunDate:
        return QStringLiteral("run-date");
    case A::RunTime:
        return QStringLiteral("run-time");
    case A::KernelVersion:
        return QStringLiteral("kernel-version");
    case A::KernelName:
        return QStringLiteral("kernel-name");
    case A::Variation:
        return QStringLiteral("variation");
    case A::TreeName:
        return QStringLiteral("tree-name");
    case A::FullName:
        return QStringLiteral("full-name");
    }
    return QString();
}

QString twoDigits(int value)
{
    // Fills up with zeros on the left and cuts nothing: 7 gives "07", 12 gives "12".
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// ---- Reading

QString nodeName(const xmlNode* node)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(node->name));
}

// Compares the whole name, so a search for "Analysis" does not stop at "AnalysisInputData". A null
// node answers false.
bool isElement(const xmlNode* node, const char* name)
{
    return node && node->type == XML_ELEMENT_NODE && nodeName(node).compare(QLatin1StringView(name), Qt::CaseInsensitive) == 0;
}

// Drops the text and comment nodes between elements. A null node gives an empty list, so callers
// can loop over the children of an element that was not found without testing it first.
QList<const xmlNode*> childElements(const xmlNode* node)
{
    QList<const xmlNode*> children;
    for (const xmlNode* child = node ? node->children : nullptr; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            children.append(child);
    }
    return children;
}

// The first element of the name, depth first from the node itself.
const xmlNode* findFirst(const xmlNode* node, const char* name)
{
    if (!node)
        return nullptr;
    if (isElement(node, name))
        return node;
    // Each child's subtree is searched before the next sibling, so a deep match in an earlier
    // branch wins over a shallower one further on.
    for (const xmlNode* child = node->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        if (const xmlNode* found = findFirst(child, name))
            return found;
    }
    return nullptr;
}

// Looks at direct children only, unlike findFirst, so an element of the same name nested deeper is
// not picked up.
const xmlNode* firstChild(const xmlNode* node, const char* name)
{
    for (const xmlNode* child : childElements(node)) {
        if (isElement(child, name))
            return child;
    }
    return nullptr;
}

QString elementText(const xmlNode* node)
{
    if (!node)
        return QString();
    // libxml2 returns a new string holding the text of the node and its descendants; it belongs to
    // the caller, hence the xmlFree after the copy.
    xmlChar* content = xmlNodeGetContent(node);
    const QString text = QString::fromUtf8(content ? reinterpret_cast<const char*>(content) : "");
    xmlFree(content);
    return text;
}

// The readers use this to tell the two kinds of children apart: an element with attributes is a
// parameter, one without is a group such as a ground unit or an action section.
bool hasAttributes(const xmlNode* node)
{
    return node && node->properties;
}

// The attribute of the name, ignoring letter case; empty when absent.
QString attribute(const xmlNode* node, const char* name)
{
    for (const xmlAttr* attr = node ? node->properties : nullptr; attr; attr = attr->next) {
        if (QString::fromUtf8(reinterpret_cast<const char*>(attr->name)).compare(QLatin1StringView(name), Qt::CaseInsensitive) != 0)
            continue;
        // An attribute's value is a list of child nodes in libxml2; the last argument asks for
        // entity references to be replaced by their text. The result must be freed here as well.
        xmlChar* content = xmlNodeListGetString(node->doc, attr->children, 1);
        const QString value = QString::fromUtf8(content ? reinterpret_cast<const char*>(content) : "");
        xmlFree(content);
        return value;
    }
    return QString();
}

// Counts the entries of one kind and refuses a file that holds more than the limit.
class TLimit {
public:
    TLimit(const QString& source, qsizetype limit)
        : FSource(source)
        , FLimit(limit)
    {
    }
    void Add(qsizetype count = 1)
    {
        FCount += count;
        // The limit itself is still allowed: with a limit of 3 the third entry passes and the
        // fourth throws. The exception ends the whole read, so no partly filled result reaches the
        // caller.
        if (FCount > FLimit)
            throw EKolvexError::CreateResFmt(kMsgOverLimit, {FSource, QString::number(FLimit)});
    }

private:
    QString FSource;
    qsizetype FLimit;
    qsizetype FCount = 0;
};

// Needs a node that is not null. Attributes are kept as "name=value" lines in document order, with
// the name in lower case and the value unchanged; TPendraResultParameter::Value relies on that
// form. GUID and name are also stored apart because the readers sort parameters by them.
TPendraResultParameter readParameter(const xmlNode* node)
{
    TPendraResultParameter parameter;
    for (const xmlAttr* attr = node->properties; attr; attr = attr->next) {
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(attr->name)).toLower();
        xmlChar* content = xmlNodeListGetString(node->doc, attr->children, 1);
        const QString value = QString::fromUtf8(content ? reinterpret_cast<const char*>(content) : "");
        xmlFree(content);
        parameter.Attributes.append(name + u'=' + value);
        if (name == u"guid")
            parameter.GUID = value;
        else if (name == u"name")
            parameter.Name = value;
    }
    return parameter;
}

void readEntries(const xmlNode* root, const char* listName, const char* entryName, QList<TPendraMessageEntry>& entries,
                 TLimit& limit)
{
    // The list may sit at any depth below the root, but its entries must be direct children of it.
    // Without the list nothing is added.
    const xmlNode* list = findFirst(root, listName);
    for (const xmlNode* child : childElements(list)) {
        if (!isElement(child, entryName))
            continue;
        limit.Add();
        TPendraMessageEntry entry;
        entry.Type = elementText(firstChild(child, "type"));
        entry.Category = elementText(firstChild(child, "category"));
        entry.Message = elementText(firstChild(child, "message"));
        entry.ID = elementText(firstChild(child, "ID"));
        entry.AnalysisGUID = elementText(firstChild(child, "analysisGUID"));
        entries.append(entry);
    }
}

// Takes the first Message directly inside the first Messages element; if either is absent the text
// is empty.
QString executeMessage(const xmlNode* root)
{
    return elementText(firstChild(findFirst(root, "Messages"), "Message"));
}

void readObjectHead(const xmlNode* node, TPendraResultObject& object)
{
    // Found is what tells an absent element from one present without attributes, since the texts
    // are empty in both cases.
    object.Found = node != nullptr;
    object.Name = attribute(node, "name");
    object.Variation = attribute(node, "variation");
    object.FullName = attribute(node, "full-name");
    object.TreeName = attribute(node, "tree-name");
    object.GUID = attribute(node, "guid");
}

void readParameters(const xmlNode* node, QList<TPendraResultParameter>& parameters, TLimit& limit)
{
    for (const xmlNode* child : childElements(node)) {
        if (!hasAttributes(child))
            continue;
        TPendraResultParameter parameter = readParameter(child);
        // A parameter without a GUID is left out and does not count towards the limit.
        if (parameter.GUID.isEmpty())
            continue;
        limit.Add();
        parameters.append(parameter);
    }
}

double runDateTime(const QString& dateText, const QString& timeText)
{
    // "2024-03-05" splits into 2024, 3 and 5. A text without exactly three parts, or one that is
    // no valid date, makes the whole result 0, whatever the time says.
    const QStringList date = dateText.trimmed().split(u'-');
    double date_ = 0;
    if (date.size() != 3 || !TryEncodeDate(date[0].toInt(), date[1].toInt(), date[2].toInt(), date_))
        return 0;
    const QStringList time = timeText.trimmed().split(u':');
    double time_ = 0;
    // The seconds may be missing: "14:30" is read as 14:30:00. A missing or invalid time leaves 0,
    // so the date is kept with midnight as its time.
    if (time.size() >= 2 && !TryEncodeTime(time[0].toInt(), time[1].toInt(), time.size() > 2 ? time[2].toInt() : 0, 0, time_))
        time_ = 0;
    return CombineDateAndTime(date_, time_);
}

TKXmlDocument parse(const QByteArray& bytes, const QString& sourceName)
{
    // Checked here as well as in readFile, because the Read...Bytes functions also accept bytes
    // that never came from a file.
    if (bytes.size() > PendraMaxFileSize)
        throw EKolvexError::CreateResFmt(kMsgOverLimit, {sourceName, QString::number(PendraMaxFileSize)});
    return ParseXmlSafely(bytes, sourceName, PendraMaxFileSize);
}

QByteArray readFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EKolvexError::CreateResFmt(kMsgCannotOpen, {fileName});
    // Tested before readAll, so an oversized file is refused without being loaded into memory.
    if (file.size() > PendraMaxFileSize)
        throw EKolvexError::CreateResFmt(kMsgOverLimit, {fileName, QString::number(PendraMaxFileSize)});
    return file.readAll();
}

} // namespace
} // namespace PendraExchangeFiles_impl

// ---------------------------------------------------------------------------------------------
// Writing

TKXMLNode* PendraXMLAddElement(TKXMLNode* parent, TPendraXMLElement element, const TPendraXMLAttributeSource& source)
{
    using namespace PendraExchangeFiles_impl;
    // A null parent gives null, so a chain of calls can go on after an element that was not added.
    if (!parent)
        return nullptr;
    for (const TElementSpec& spec : elementTable()) {
        if (spec.Element != element)
            continue;
        TKXMLNode* node = parent->AddChild(QString::fromLatin1(spec.Name));
        for (A attribute : spec.Attributes) {
            // An attribute for which the source answers nothing is left out, whereas an empty
            // string is written as an empty attribute. An empty source function adds the element
            // without attributes.
            if (const std::optional<QString> value = source ? source(attribute) : std::nullopt)
                node->SetAttribute(attributeName(attribute), *value);
        }
        return node;
    }
    return nullptr;
}

TKXMLNode* PendraXMLAddParameter(TKXMLNode* parent, const QList<QPair<QString, QString>>& attributes)
{
    if (!parent)
        return nullptr;
    // The attributes are set in the order of the list, and the element is added even when the list
    // is empty.
    TKXMLNode* node = parent->AddChild(QStringLiteral("parameter"));
    for (const auto& [name, value] : attributes)
        node->SetAttribute(name, value);
    return node;
}

// Meant for attribute sources: a flag that is not set gives no value, so the attribute is omitted
// rather than written as "no".
std::optional<QString> PendraXMLYes(bool set)
{
    return set ? std::optional<QString>(QStringLiteral("yes")) : std::nullopt;
}

QString PendraXMLGUIDText(const QString& guid)
{
    // QUuid accepts the text with or without braces, and the result has braces and capitals. Text
    // that is no GUID, and the null GUID, come back exactly as given, untrimmed.
    const QUuid uuid(guid.trimmed());
    if (uuid.isNull())
        return guid;
    return uuid.toString(QUuid::WithBraces).toUpper();
}

QString PendraXMLDateText(double dateTime)
{
    using namespace PendraExchangeFiles_impl;
    TDateTimeParts parts;
    // 0 stands for no date, the same value runDateTime gives for an unreadable one, and is written
    // as empty text.
    if (dateTime == 0 || !TryDecodeDateTime(dateTime, parts))
        return QString();
    // The year is filled up to four digits, so 5 March 987 becomes "0987-03-05".
    return QStringLiteral("%1-%2-%3").arg(parts.Year, 4, 10, QLatin1Char('0')).arg(twoDigits(parts.Month), twoDigits(parts.Day));
}

QString PendraXMLTimeText(double dateTime)
{
    using namespace PendraExchangeFiles_impl;
    TDateTimeParts parts;
    // The whole value is tested, not its time part: midnight on a real date gives "00:00:00",
    // while 0 gives empty text.
    if (dateTime == 0 || !TryDecodeDateTime(dateTime, parts))
        return QString();
    return twoDigits(parts.Hour) + u':' + twoDigits(parts.Minute) + u':' + twoDigits(parts.Second);
}

void SavePendraXMLFile(const TKXMLNode& document, const QString& fileName)
{
    using namespace PendraExchangeFiles_impl;
    const QByteArray bytes = document.SaveToBytes(true);
    // QSaveFile writes to a temporary file and replaces the target only on commit. If opening,
    // writing or committing fails, an existing file of that name keeps its old content.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EKolvexError::CreateResFmt(kMsgCannotOpen, {fileName});
}

// ---------------------------------------------------------------------------------------------
// Reading

QString TPendraResultParameter::Value(const QString& name) const
{
    // The equals sign belongs to the prefix, so asking for "value" does not hit the line
    // "valueguid=...". Only the requested name is lowered here, as readParameter has already
    // lowered the stored ones. An absent attribute and an empty one both give empty text.
    const QString prefix = name.toLower() + u'=';
    for (const QString& line : Attributes) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    }
    return QString();
}

TPendraMessageFile ReadPendraMessageBytes(const QByteArray& bytes, const QString& sourceName)
{
    using namespace PendraExchangeFiles_impl;
    // The nodes read below belong to this document, so it has to stay alive until the last text is
    // copied out of them.
    const TKXmlDocument document = parse(bytes, sourceName);
    const xmlNode* root = xmlDocGetRootElement(document.get());
    TPendraMessageFile file;
    // One counter serves the three lists together: were the limit 3, two errors and one warning
    // would pass and one more entry of either kind would throw.
    TLimit limit(sourceName, PendraMaxEntries);
    readEntries(root, "Errors", "Error", file.Errors, limit);
    readEntries(root, "Warnings", "Warning", file.Warnings, limit);
    readEntries(root, "Message", "Message", file.Messages, limit);
    file.ExecuteMessage = executeMessage(root);
    return file;
}

TPendraMessageFile ReadPendraMessageFile(const QString& fileName)
{
    using namespace PendraExchangeFiles_impl;
    return ReadPendraMessageBytes(readFile(fileName), fileName);
}

TPendraResultFile ReadPendraResultBytes(const QByteArray& bytes, const QString& sourceName,
                                        TPendraAnalysisProcessType processType,
                                        const std::function<bool(const QString&)>& isConfiguredAnalysis)
{
    using namespace PendraExchangeFiles_impl;
    const TKXmlDocument document = parse(bytes, sourceName);
    const xmlNode* root = xmlDocGetRootElement(document.get());
    TPendraResultFile file;
    // This counter runs through the whole file: parameters of the analysis, ground model, units
    // and action, data point headers and data point values all draw on the same limit.
    TLimit parameters(sourceName, PendraMaxEntries);
    file.KernelName = attribute(root, "kernel-name");
    file.KernelVersion = attribute(root, "kernel-version");
    file.KernelRun = runDateTime(attribute(root, "run-date"), attribute(root, "run-time"));
    file.ExecuteMessage = executeMessage(root);

    // The analysis and its type.
    const bool post = processType == panltp_postprocessing;
    // The process type picks both the element and, below, the name of the parameter that holds the
    // analysis type; a file of the other kind leaves Analysis.Found false.
    const xmlNode* analysis = findFirst(root, post ? "PostProcessingAnalysis" : "Analysis");
    readObjectHead(analysis, file.Analysis);
    const QString typeName = post ? QStringLiteral("postProcessingType") : QStringLiteral("analysisType");
    for (const xmlNode* child : childElements(analysis)) {
        if (!hasAttributes(child))
            continue;
        TPendraResultParameter parameter = readParameter(child);
        if (file.AnalysisTypeGUID.isEmpty() && parameter.Name.compare(typeName, Qt::CaseInsensitive) == 0) {
            const QString guid = parameter.Value(QStringLiteral("valueGUID"));
            // Only the first type parameter whose valueGUID the caller recognises sets the type.
            // One that is refused, or met when no callback is given, is treated like an ordinary
            // parameter and kept if it has a GUID.
            if (isConfiguredAnalysis && isConfiguredAnalysis(guid)) {
                file.AnalysisTypeGUID = guid;
                file.AnalysisTypeValue = parameter.Value(QStringLiteral("value"));
                // The type's value stands in for a missing analysis name.
                if (file.Analysis.Name.isEmpty())
                    file.Analysis.Name = file.AnalysisTypeValue;
                // The accepted type parameter is not repeated among the analysis parameters.
                continue;
            }
        }
        if (parameter.GUID.isEmpty())
            continue;
        parameters.Add();
        file.Analysis.Parameters.append(parameter);
    }

    // The ground model and its units.
    const xmlNode* groundMass = findFirst(root, "GroundmassModel");
    readObjectHead(groundMass, file.GroundMass);
    for (const xmlNode* child : childElements(groundMass)) {
        // Children with attributes are parameters of the ground model itself; a child without
        // attributes is taken as a ground unit, whatever its element name.
        if (hasAttributes(child)) {
            TPendraResultParameter parameter = readParameter(child);
            if (parameter.GUID.isEmpty())
                continue;
            parameters.Add();
            file.GroundMass.Parameters.append(parameter);
            continue;
        }
        TPendraResultGroundUnit unit;
        for (const xmlNode* unitChild : childElements(child)) {
            if (!hasAttributes(unitChild))
                continue;
            // Counted before the sorting below, so entries that end up ignored use up the limit
            // too.
            parameters.Add();
            TPendraResultParameter parameter = readParameter(unitChild);
            // The three known names are special only without a GUID. A parameter called "zBot"
            // that has a GUID goes to the unit's parameter list, and an unknown name without a
            // GUID is dropped.
            if (parameter.Name.compare(u"zBot", Qt::CaseInsensitive) == 0 && parameter.GUID.isEmpty()) {
                unit.ZBotValue = parameter.Value(QStringLiteral("value"));
                unit.ZBotUnit = parameter.Value(QStringLiteral("unit"));
            } else if (parameter.Name.compare(u"groundType", Qt::CaseInsensitive) == 0 && parameter.GUID.isEmpty()) {
                unit.GroundType = parameter.Value(QStringLiteral("value"));
            } else if (parameter.Name.compare(u"groundBehaviour", Qt::CaseInsensitive) == 0 && parameter.GUID.isEmpty()) {
                unit.GroundBehaviour = parameter.Value(QStringLiteral("value"));
            } else if (!parameter.GUID.isEmpty()) {
                unit.Parameters.append(parameter);
            }
        }
        // Appended even when nothing was read into it, so the position in the list matches the
        // order of the unit elements in the file.
        file.GroundUnits.append(unit);
    }

    // The action and its sections.
    const xmlNode* action = findFirst(root, "Action");
    readObjectHead(action, file.Action);
    for (const xmlNode* child : childElements(action)) {
        if (hasAttributes(child)) {
            TPendraResultParameter parameter = readParameter(child);
            if (parameter.GUID.isEmpty())
                continue;
            parameters.Add();
            file.Action.Parameters.append(parameter);
            continue;
        }
        // A section is kept even if it has no usable parameter, so section indexes follow the
        // order in the file.
        QList<TPendraResultParameter> section;
        readParameters(child, section, parameters);
        file.ActionSections.append(section);
    }

    // The data set: the program spells the separator attribute "seperator", the writer
    // "separator"; both are read.
    const xmlNode* dataSet = findFirst(root, "DataSet");
    const QList<const xmlNode*> seriesNodes = childElements(dataSet);
    // A data set with fewer than two child elements is passed over and leaves DataSet empty.
    if (seriesNodes.size() > 1) {
        TLimit series(sourceName, PendraMaxSeries);
        for (const xmlNode* node : seriesNodes) {
            if (!isElement(node, "parameterSeries"))
                continue;
            series.Add();
            TPendraResultSeries entry;
            entry.Name = attribute(node, "name");
            entry.Unit = attribute(node, "unit");
            entry.IndependentSeries = attribute(node, "independent-parameter-series");
            QString separator = attribute(node, "seperator");
            if (separator.isEmpty())
                separator = attribute(node, "separator");
            // Only the first character of the separator counts: "; " splits at the semicolon, and
            // the blanks left over are trimmed from the values. Without a separator the comma is
            // used.
            const QChar splitAt = separator.isEmpty() ? QChar(u',') : separator.at(0);
            const QString text = elementText(node);
            // The separators are counted first, so an overlong series is refused before its list
            // is built. "1,2,3" has two separators and therefore three values.
            if (text.count(splitAt) + 1 > PendraMaxSeriesValues)
                throw EKolvexError::CreateResFmt(kMsgOverLimit, {sourceName, QString::number(PendraMaxSeriesValues)});
            // Empty parts are kept: "1,,3" gives three values with an empty one in the middle, so
            // later values keep their positions. An empty element gives one empty value.
            for (const QString& part : text.split(splitAt))
                entry.Values.append(part.trimmed());
            file.DataSet.append(entry);
        }
    }

    // The data points.
    const xmlNode* containers = findFirst(root, "DataPointContainers");
    TLimit containerLimit(sourceName, PendraMaxContainers);
    // Counts the points of all containers together, not those of each container.
    TLimit pointLimit(sourceName, PendraMaxDataPoints);
    for (const xmlNode* node : childElements(containers)) {
        if (!isElement(node, "DataPointContainer"))
            continue;
        containerLimit.Add();
        TPendraDataPointContainer container;
        container.HasAttributes = hasAttributes(node);
        // Recorded apart from the headers, because an empty header list can mean an absent
        // DataPointHeaders element or one without usable entries.
        container.HasHeaders = firstChild(node, "DataPointHeaders") != nullptr;
        container.Name = attribute(node, "name");
        container.FullName = attribute(node, "full-name");
        for (const xmlNode* header : childElements(firstChild(node, "DataPointHeaders"))) {
            if (!isElement(header, "DataPointHeader") || !hasAttributes(header))
                continue;
            parameters.Add();
            container.Headers.append({attribute(header, "name"), attribute(header, "type"), attribute(header, "full-name"),
                                      attribute(header, "unit")});
        }
        for (const xmlNode* point : childElements(firstChild(node, "DataPoints"))) {
            if (!isElement(point, "DataPoint"))
                continue;
            pointLimit.Add();
            QList<QPair<QString, QString>> values;
            // Each child element of a point becomes a pair of its name attribute and its text,
            // whatever the element is called; a missing name gives an empty one.
            for (const xmlNode* value : childElements(point)) {
                parameters.Add();
                values.append({attribute(value, "name"), elementText(value)});
            }
            container.Points.append(values);
        }
        file.DataPointContainers.append(container);
    }
    return file;
}

TPendraResultFile ReadPendraResultFile(const QString& fileName, TPendraAnalysisProcessType processType,
                                       const std::function<bool(const QString&)>& isConfiguredAnalysis)
{
    using namespace PendraExchangeFiles_impl;
    return ReadPendraResultBytes(readFile(fileName), fileName, processType, isConfiguredAnalysis);
}

QString PendraResultFileName(const QString& messageFileName, qint32 number)
{
    const QFileInfo info(messageFileName);
    // Only the last suffix is removed: "run.a.xml" with number 2 becomes "run.a_2.xml" in the same
    // folder. For a name such as ".xml" nothing stands before the last dot, so the whole file name
    // serves as the base.
    const QString base = info.completeBaseName().isEmpty() ? info.fileName() : info.completeBaseName();
    return QDir(info.path()).filePath(base + u'_' + QString::number(number) + QStringLiteral(".xml"));
}

// Gathers the series in one pass and writes them afterwards, so that the depth lists come first.
// Series with equal depths share one list: depths "0,1", "0,1" and "0,5" give depth1 and depth2,
// and the three series refer to depth1, depth1 and depth2. Without a registry table or usable
// entries the DataSet element is still added, but empty.
TKXMLNode* PendraXMLDataSet(TKXMLNode* parent, TKClass_KolvexObject& object)
{
    TKXMLNode* dataSet = PendraXMLAddElement(parent, TPendraXMLElement::DataSet, {});
    if (!dataSet)
        return nullptr;
    object.DATASEQ_CheckLoadData();
    struct TSeries {
        QString Name;
        QString Unit;
        QString Values;
        qsizetype Depth = 0;
    };
    QList<TSeries> series;
    QStringList depthLists;
    const TKClass_Table* reg = object.TABLES_FindTableByType(quint16(10));
    for (qsizetype i = 0; reg && i < reg->GetRecordCount(); ++i) {
        const TKClass_Record* entry = reg->GetRecord(i);
        bool numbered = false;
        // A registry row whose second value is not a whole number, or whose number leads to no
        // table, is skipped.
        const qint32 id = entry->GetValue(2).trimmed().toInt(&numbered);
        const TKClass_Table* table = numbered ? object.DATASEQ_GetTable(id) : nullptr;
        if (!table)
            continue;
        const QString description = entry->GetValue(3);
        QStringList depths;
        QStringList values;
        // Depth and value are taken from the same record, so both lists have equal length and the
        // same order.
        for (qsizetype r = 0; r < table->GetRecordCount(); ++r) {
            depths.append(table->GetRecord(r)->GetValue(3));
            values.append(table->GetRecord(r)->GetValue(4));
        }
        const QString depthList = depths.join(u',');
        // Lists are compared as text, so depths written "1.0" and "1.00" count as different lists
        // and each gets its own depth series.
        qsizetype depth = depthLists.indexOf(depthList);
        if (depth < 0) {
            depthLists.append(depthList);
            depth = depthLists.size() - 1;
        }
        // The description is divided at its square brackets into name and unit. The depth index is
        // stored starting from 1, to match the numbering of the depth series written below.
        series.append({StrBeforeTab(description, u'['), ExtractBracketed(description, u'[', u']'), values.join(u','),
                       depth + 1});
    }
    const auto addSeries = [dataSet](const QString& name, const QString& unit, const QString& independent,
                                     const QString& values) {
        TKXMLNode* node = dataSet->AddChild(QStringLiteral("parameterSeries"));
        node->SetAttribute(QStringLiteral("name"), name);
        node->SetAttribute(QStringLiteral("type"), QStringLiteral("float"));
        node->SetAttribute(QStringLiteral("separator"), QStringLiteral(","));
        node->SetAttribute(QStringLiteral("unit"), unit);
        // The depth series pass an empty text here and so carry no reference; the others name the
        // depth series they depend on.
        if (!independent.isEmpty())
            node->SetAttribute(QStringLiteral("independent-parameter-series"), independent);
        node->SetText(values);
    };
    // The number in the name is the list's index plus one. It must stay in step with the Depth
    // stored above, or the series would refer to the wrong depths.
    for (qsizetype i = 0; i < depthLists.size(); ++i)
        addSeries(QStringLiteral("depth") + QString::number(i + 1), QStringLiteral("m"), QString(), depthLists[i]);
    for (const TSeries& entry : series)
        addSeries(entry.Name, entry.Unit, QStringLiteral("depth") + QString::number(entry.Depth), entry.Values);
    return dataSet;
}
