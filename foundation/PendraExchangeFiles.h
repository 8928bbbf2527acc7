#pragma once

// EXTERNAL FORMAT: the exchange files of the foundation-analysis program: the input file a run
// writes, the message file and the numbered result files the program writes. The element and
// attribute names and their order are fixed by the program; a change needs the golden files of
// the tests.

#include "foundation/TK_Pendra_Analyse.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <optional>

class QByteArray;
class TKXMLNode;

// ---- Writing the input file

// The structural elements of the input files and the attributes they carry.
enum class TPendraXMLElement : quint8 {
    AnalysisInputData,
    AnalysisGenerator,
    GroundmassModelGenerators,
    GroundmassModelGenerator,
    GroundUnitGenerator,
    ActionGenerators,
    ActionGenerator,
    PostProcessingInputData,
    PostProcessingGenerator,
    AnalysisResults,
    AnalysisResult,
    ResultAnalysisInputData,
    Analysis,
    GroundmassModel,
    GroundUnit,
    Action,
    DataSet,
};
enum class TPendraXMLAttribute : quint8 {
    Version,
    OutputFileName,
    UseInObjectIDs,
    Name,
    GUID,
    RunDate,
    RunTime,
    KernelVersion,
    KernelName,
    Variation,
    TreeName,
    FullName,
};
// The value of an attribute of the element being written; none leaves the attribute out.
using TPendraXMLAttributeSource = std::function<std::optional<QString>(TPendraXMLAttribute)>;

// Appends the element with its attributes in the program's order, each as the source gives it.
TKXMLNode* PendraXMLAddElement(TKXMLNode* parent, TPendraXMLElement element, const TPendraXMLAttributeSource& source);
// A "parameter" element with the attributes in the order given.
TKXMLNode* PendraXMLAddParameter(TKXMLNode* parent, const QList<QPair<QString, QString>>& attributes);
// "yes" when set (the attribute use-in-object-ids), else none.
std::optional<QString> PendraXMLYes(bool set);
// A GUID in braces, upper case, 8-4-4-4-12; a text that is no GUID as it stands.
QString PendraXMLGUIDText(const QString& guid);
// The attributes every generator element of the input file carries (whether its object ids
// are used, name, GUID, variation, tree name, full name); none for any other attribute.
template <class TGenerator>
std::optional<QString> PendraXMLGeneratorAttribute(TPendraXMLAttribute attribute, bool useInObjectIDs,
                                                   const TGenerator& generator)
{
    switch (attribute) {
    case TPendraXMLAttribute::UseInObjectIDs:
        return PendraXMLYes(useInObjectIDs);
    case TPendraXMLAttribute::Name:
        return generator.Name();
    case TPendraXMLAttribute::GUID:
        return PendraXMLGUIDText(generator.GUID());
    case TPendraXMLAttribute::Variation:
        return generator.VariationName();
    case TPendraXMLAttribute::TreeName:
        return generator.TreeName();
    case TPendraXMLAttribute::FullName:
        return generator.FullName();
    default:
        return std::nullopt;
    }
}
// A date-time value as "yyyy-mm-dd" and as "hh:nn:ss"; empty for none.
QString PendraXMLDateText(double dateTime);
QString PendraXMLTimeText(double dateTime);
class TKClass_KolvexObject;
// The DataSet of the object's data sequences: one depth series per distinct depth list
// ("depth" + its number, unit "m"), then one series per sequence referring to its depth series.
TKXMLNode* PendraXMLDataSet(TKXMLNode* parent, TKClass_KolvexObject& object);
// Writes the document to the file through a temporary file in its folder that replaces the
// file only when completely written; raises EKolvexError 1632 with the file name otherwise.
void SavePendraXMLFile(const TKXMLNode& document, const QString& fileName);

// ---- Reading the program's files

// The largest file read, and the most entries of one kind a file may hold: messages, parameter
// elements, data series, values of one series, data-point containers and data points. A file
// over a limit is refused with message 15600 naming it.
constexpr qint64 PendraMaxFileSize = qint64(64) * 1024 * 1024;
constexpr qsizetype PendraMaxEntries = 100000;
constexpr qsizetype PendraMaxSeries = 10000;
constexpr qsizetype PendraMaxSeriesValues = 1000000;
constexpr qsizetype PendraMaxContainers = 10000;
constexpr qsizetype PendraMaxDataPoints = 1000000;

struct TPendraMessageEntry {
    QString Type;
    QString Category;
    QString Message;
    QString ID;
    QString AnalysisGUID;
};

// The message file: its error, warning and message entries and the execute message.
struct TPendraMessageFile {
    QList<TPendraMessageEntry> Errors;
    QList<TPendraMessageEntry> Warnings;
    QList<TPendraMessageEntry> Messages;
    QString ExecuteMessage;
};

// A parameter element: its GUID and its attributes as name=value lines, names in lower case.
struct TPendraResultParameter {
    QString GUID;
    QString Name;
    QStringList Attributes;
    // The attribute's value; empty when absent.
    QString Value(const QString& name) const;
};

// The Analysis, GroundmassModel or Action element of a result file.
struct TPendraResultObject {
    bool Found = false;
    QString Name;
    QString Variation;
    QString FullName;
    QString TreeName;
    QString GUID;
    // The parameter elements with a GUID (Analysis: all but the analysis-type parameter).
    QList<TPendraResultParameter> Parameters;
};

struct TPendraResultGroundUnit {
    QString ZBotValue;
    QString ZBotUnit;
    QString GroundType;
    QString GroundBehaviour;
    QList<TPendraResultParameter> Parameters;
};

struct TPendraResultSeries {
    QString Name;
    QString Unit;
    QString IndependentSeries;
    QStringList Values;
};

struct TPendraDataPointHeader {
    QString Name;
    QString Type;
    QString FullName;
    QString Unit;
};

struct TPendraDataPointContainer {
    // The container element has attributes, and a child "DataPointHeaders".
    bool HasAttributes = false;
    bool HasHeaders = false;
    QString Name;
    QString FullName;
    QList<TPendraDataPointHeader> Headers;
    // Per data point its values by header name, in their order.
    QList<QList<QPair<QString, QString>>> Points;
};

// One numbered result file.
struct TPendraResultFile {
    QString KernelName;
    QString KernelVersion;
    // The run's date and time as a date-time value; 0 without a valid date.
    double KernelRun = 0;
    QString ExecuteMessage;
    TPendraResultObject Analysis;
    // The configured analysis the analysis-type parameter names; empty when none does.
    QString AnalysisTypeGUID;
    QString AnalysisTypeValue;
    TPendraResultObject GroundMass;
    QList<TPendraResultGroundUnit> GroundUnits;
    TPendraResultObject Action;
    QList<QList<TPendraResultParameter>> ActionSections;
    // Only when the data set has more than one child.
    QList<TPendraResultSeries> DataSet;
    QList<TPendraDataPointContainer> DataPointContainers;
};

// The readers parse through the hardened reader with PendraMaxFileSize and raise EKolvexError
// for a file that cannot be read, is no well-formed XML or is over a limit. SourceName names the
// file in the errors.
TPendraMessageFile ReadPendraMessageFile(const QString& fileName);
TPendraMessageFile ReadPendraMessageBytes(const QByteArray& bytes, const QString& sourceName);
// IsConfiguredAnalysis tells whether a GUID names an analysis of the configuration.
TPendraResultFile ReadPendraResultFile(const QString& fileName, TPendraAnalysisProcessType processType,
                                       const std::function<bool(const QString&)>& isConfiguredAnalysis);
TPendraResultFile ReadPendraResultBytes(const QByteArray& bytes, const QString& sourceName,
                                        TPendraAnalysisProcessType processType,
                                        const std::function<bool(const QString&)>& isConfiguredAnalysis);
// The numbered result file of the message file: its name without extension, "_", the number
// and ".xml", in its folder.
QString PendraResultFileName(const QString& messageFileName, qint32 number);
