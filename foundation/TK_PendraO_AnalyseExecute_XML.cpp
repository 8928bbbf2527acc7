// The input file of the analysis program that a run writes for one analysis series.
#include "foundation/TK_PendraO_AnalyseExecute.h"

#include "config/TK_InputPropertiesValues.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TKXMLNode.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/util/TextLists.h"
#include "foundation/PendraExchangeFiles.h"
#include "foundation/TK_PendraO_Action.h"
#include "foundation/TK_PendraO_Analyse.h"
#include "foundation/TK_PendraO_Analyse_ExeResult.h"
#include "foundation/TK_PendraO_Analyse_ExeResults.h"
#include "foundation/TK_PendraO_Analyses.h"
#include "foundation/TK_PendraO_GroundMass.h"
#include "foundation/TK_Pendra_Analyse.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"

namespace TK_PendraO_AnalyseExecute_XML_impl {
namespace {

// Stands in for the GUID of an entry that has no configured analysis, so that the GUID list stays
// as long as the name list.
const QString kUnknownGUID = QStringLiteral("unknown GUID");

QStringList splitGUIDs(const QString& text)
{
    TStringList parts;
    AddSeparatedToStrings(text, u',', parts, true, true);
    QStringList list;
    for (qsizetype i = 0; i < parts.Count(); ++i)
        list.append(parts[i]);
    return list;
}

// The analysis-type parameter of the series: one analysis by value, several by values.
void addAnalysisType(TKXMLNode* generator, const QString& name, const QList<TKClass_PendraO_Analyse*>& serie)
{
    // Both lists grow by one in each pass of the loop, so a position in values and the same
    // position in guids belong to the same analysis.
    QStringList values;
    QStringList guids;
    for (const TKClass_PendraO_Analyse* entry : serie) {
        const TKClass_Pendra_Analyse* config = entry->AnalyseConfig();
        // An entry without a configured analysis is still written, under its own name. Leaving it
        // out of one list would shift every later GUID against its name.
        if (!config) {
            values.append(entry->Name());
            guids.append(kUnknownGUID);
            continue;
        }
        // The XML name of the configured analysis goes first; its plain name is the fallback when
        // no XML name is set.
        values.append(config->XMLName().isEmpty() ? config->Name() : config->XMLName());
        guids.append(PendraXMLGUIDText(config->GUID()));
    }
    QList<QPair<QString, QString>> attributes{{QStringLiteral("name"), name}, {QStringLiteral("type"), QStringLiteral("enum")}};
    // A series of one, A, gives value="A" and valueGUID with its GUID. A series of A and B gives
    // variation="values", values="A,B" and valuesGUID with the two GUIDs in the same order.
    if (serie.size() == 1) {
        attributes.append({QStringLiteral("value"), values.value(0)});
        attributes.append({QStringLiteral("valueGUID"), guids.value(0)});
    } else {
        attributes.append({QStringLiteral("variation"), QStringLiteral("values")});
        attributes.append({QStringLiteral("values"), values.join(u',')});
        attributes.append({QStringLiteral("valuesGUID"), guids.join(u',')});
    }
    PendraXMLAddParameter(generator, attributes);
}

} // namespace
} // namespace TK_PendraO_AnalyseExecute_XML_impl

// Writes one of three trees below ParentNode: a stored result, a post-processing input or a plain
// analysis input. The post-processing branch calls this method again on each result run with
// WriteAnalysisResult set. That flag turns postProcessing off, so the nesting ends after one
// level.
void TKClass_PendraO_AnalyseExecute::PendraXML(TKXMLNode* ParentNode, TKClass_PendraO_Analyse* MasterAnalyse,
                                               const QString& OutputFileName, bool WriteAnalysisResult)
{
    using namespace TK_PendraO_AnalyseExecute_XML_impl;
    using A = TPendraXMLAttribute;
    const TKClass_PendraO_Analyses* analyses = PendraO_Analyses();
    if (!ParentNode || !MasterAnalyse || !analyses)
        return;
    // A stored result stands for exactly one analysis. The other trees take the master followed by
    // its prerequisites. Either way the non-null master is the first element, which the call of
    // first() below depends on.
    QList<TKClass_PendraO_Analyse*> serie;
    if (WriteAnalysisResult)
        serie.append(MasterAnalyse);
    else
        analyses->GetAnalysisSerie(MasterAnalyse, serie);
    const TKClass_Pendra_Analyse* masterConfig = serie.first()->AnalyseConfig();
    const bool postProcessing = !WriteAnalysisResult && AnalysisProcessType() == panltp_postprocessing;
    // Answers the attributes that an element asks this run for; nullopt means that the run has no
    // value to give. An empty name or tree name is still returned as a value, whereas an empty
    // output file name becomes nullopt.
    const auto source = [&](A attribute) -> std::optional<QString> {
        switch (attribute) {
        case A::Version:
            return masterConfig ? std::optional<QString>(masterConfig->ExecuteApplicationVersion()) : std::nullopt;
        case A::OutputFileName:
            return OutputFileName.isEmpty() ? std::nullopt : std::optional<QString>(OutputFileName);
        case A::Name:
            return Name();
        case A::Variation:
            return VariationName();
        case A::TreeName:
            return TreeName();
        case A::FullName:
            return FullName();
        case A::RunDate:
            return PendraXMLDateText(KernelRun());
        case A::RunTime:
            return PendraXMLTimeText(KernelRun());
        case A::KernelVersion:
            return KernelVersion();
        case A::KernelName:
            return KernelName();
        default:
            return std::nullopt;
        }
    };
    using E = TPendraXMLElement;
    // WriteAnalysisResult is tested before the process type, here and for the generator below, so
    // a result run is written as a result whatever its own type is.
    TKXMLNode* top = PendraXMLAddElement(ParentNode,
                                         WriteAnalysisResult ? E::ResultAnalysisInputData
                                         : postProcessing    ? E::PostProcessingInputData
                                                             : E::AnalysisInputData,
                                         source);
    TKXMLNode* generator = PendraXMLAddElement(top,
                                               WriteAnalysisResult ? E::Analysis
                                               : postProcessing    ? E::PostProcessingGenerator
                                                                   : E::AnalysisGenerator,
                                               source);
    addAnalysisType(generator, postProcessing ? QStringLiteral("postProcessingType") : QStringLiteral("analysisType"),
                    serie);
    // The entries write themselves in the order of the series, master first, which is also the
    // order of the values in the parameter above.
    for (const TKClass_PendraO_Analyse* entry : serie)
        entry->PendraXML(generator);
    if (const TKClass_InputPropertiesValues* values = InputPropertiesValues())
        values->PendraXML(generator);

    if (postProcessing) {
        // Added before the selection is looked at, so the element is there even when no result run
        // can be loaded.
        TKXMLNode* results = PendraXMLAddElement(top, E::AnalysisResults, {});
        const TKClass_PendraO_Analyse_ExeResults* selected = PostProcExeResults();
        TKClass_DatabaseProject* project = Project();
        for (qsizetype i = 0; project && selected && i < selected->Count(); ++i) {
            const TKClass_PendraO_Analyse_ExeResult* result = selected->Result(i);
            if (!result)
                continue;
            // The result run's object, in any project, with its data sequences.
            const TKOwned<TKClass_KolvexCollection> objects = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
            project->PENDRA_ReadObjects(QStringLiteral("K1GRANLY"), *objects, 0, result->ResultAnalysisGUID(), true);
            // Leads from the first object read, through its class table, to the run stored in it.
            // Each step passes null on, and a selected result whose run can't be reached is
            // skipped without a message. The pointers are used only within this pass, because
            // objects goes out of scope at its end.
            auto* object = objects->Count() > 0 ? ObjectAs<TKClass_KolvexObject>(objects->CollectionItemClass(0)) : nullptr;
            const TKClass_Table* classTable = object ? object->GENDATA_GetKolvexClassTable() : nullptr;
            auto* resultRun =
                classTable ? ObjectAs<TKClass_PendraO_AnalyseExecute>(classTable->GetTableClassData()) : nullptr;
            if (!resultRun)
                continue;
            resultRun->CurrentProject = project;
            TKClass_PendraO_Analyses* resultAnalyses = resultRun->PendraO_Analyses();
            // The field of the stored object tells which analysis of the result run the result
            // belongs to. FindEntry compares the GUID with regard to case.
            TKClass_PendraO_Analyse* entry =
                resultAnalyses ? resultAnalyses->FindEntry(object->GENDATA_GetFieldContent(QStringLiteral("ANTYPEGUID")))
                               : nullptr;
            // Unlike a run that can't be loaded, a run without the expected analysis stops the
            // whole export.
            if (!entry)
                throw EKolvexError::CreateStr(QStringLiteral("Analysis type of considered result analysis object ") +
                                              u'"' + resultRun->TreeName() + u'"' + QStringLiteral(" not found!"));
            // Run date, time and kernel come from the result run here, not from the
            // post-processing run that is being written.
            const auto resultSource = [resultRun](A attribute) -> std::optional<QString> {
                switch (attribute) {
                case A::RunDate:
                    return PendraXMLDateText(resultRun->KernelRun());
                case A::RunTime:
                    return PendraXMLTimeText(resultRun->KernelRun());
                case A::KernelVersion:
                    return resultRun->KernelVersion();
                case A::KernelName:
                    return resultRun->KernelName();
                default:
                    return std::nullopt;
                }
            };
            TKXMLNode* resultNode = PendraXMLAddElement(results, E::AnalysisResult, resultSource);
            // The empty file name leaves the result without an output file attribute, and true
            // limits it to this one analysis with the first ground mass and the first action.
            resultRun->PendraXML(resultNode, entry, QString(), true);
            PendraXMLDataSet(resultNode, *object);
        }
        return;
    }
    // A stored result belongs to one ground mass and one action, so both go directly below top
    // without a generator element. An object that can't be loaded is left out.
    if (WriteAnalysisResult) {
        const TKOwned<TKClass_PendraO_GroundMass> groundMass = TK_Kolvex::CreateRoot<TKClass_PendraO_GroundMass>();
        if (LoadGroundMassByGUID(FirstGroundMassGUID(), *groundMass))
            groundMass->PendraXML(top, false, true);
        const TKOwned<TKClass_PendraO_Action> action = TK_Kolvex::CreateRoot<TKClass_PendraO_Action>();
        if (LoadActionByGUID(FirstActionGUID(), *action))
            action->PendraXML(top, false, true);
        return;
    }
    // The generator element is added even when the GUID list is empty. A GUID whose ground mass
    // can't be loaded is passed over and the rest are still written; the actions below follow the
    // same pattern.
    TKXMLNode* groundMasses = PendraXMLAddElement(top, E::GroundmassModelGenerators, {});
    for (const QString& guid : splitGUIDs(GroundMassGUIDs())) {
        const TKOwned<TKClass_PendraO_GroundMass> groundMass = TK_Kolvex::CreateRoot<TKClass_PendraO_GroundMass>();
        if (LoadGroundMassByGUID(guid, *groundMass))
            groundMass->PendraXML(groundMasses, UseGroundMassInAnalysisName(), false);
    }
    TKXMLNode* actions = PendraXMLAddElement(top, E::ActionGenerators, {});
    for (const QString& guid : splitGUIDs(ActionGUIDs())) {
        const TKOwned<TKClass_PendraO_Action> action = TK_Kolvex::CreateRoot<TKClass_PendraO_Action>();
        if (LoadActionByGUID(guid, *action))
            action->PendraXML(actions, UseActionInAnalysisName(), false);
    }
}

// The document is built completely in memory before it is saved. An exception from PendraXML, such
// as the one for a missing analysis type, therefore leaves before FileName is written.
void TKClass_PendraO_AnalyseExecute::WriteInputFile(const QString& FileName, TKClass_PendraO_Analyse* MasterAnalyse,
                                                    const QString& OutputFileName)
{
    const std::unique_ptr<TKXMLNode> document = TKXMLNode::CreateDocument();
    PendraXML(document.get(), MasterAnalyse, OutputFileName, false);
    SavePendraXMLFile(*document, FileName);
}
