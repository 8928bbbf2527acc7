// The XML export of 1,000 boreholes of 50 layers each into one zip file, as the export command
// writes each object: the template copy of the object (prepared in memory before the timed
// loop) is transformed, its document written into a stream and the stream added as a deflated
// entry. The baseline writes the same element tree (same names, attributes and values) with
// libxml2's xmlTextWriter into the same kind of archive. Both paths are timed in the same
// iteration; the ratio is "export_vs_textwriter" (target at most 3). The smoke run takes 20
// boreholes.
#include "bench/support/BenchClock.h"
#include "bench/support/BenchSmoke.h"
#include "config/ClassIDRegistry.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_SClasses.h"
#include "dictionaries/DictionaryClasses.h"
#include "exchange/xml/ExchangeXMLStart.h"
#include "exchange/xml/TK_XML_Document.h"
#include "exchange/xml/TK_XML_Node.h"
#include "exchange/xml/TK_XML_TransformItem.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"
#include "queries/layer/QueriesLayerStart.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tests/projects/CustomerObject_fixture.h"
#include "ui/forms/files/KolvexZipUtils.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>

#include <libxml/xmlwriter.h>

#include <benchmark/benchmark.h>

#include <vector>

namespace TMethXMLExport_bench {
namespace {

using namespace Qt::StringLiterals;
using Clock = TBenchThreadClock;

// The type built in start(), the template's descriptor and the objects of prepare() all take this
// one name; they must agree for the template to fit the objects.
const QString kType = u"XMLBOR"_s;
const QString kLayers = u"LAYERS"_s;
constexpr int kLayerCount = 50;

int boreholeCount() { return BenchSize(1000, 20); }

// The static initialiser runs the set-up once per process, so a repeated run of the benchmark does
// not register anything twice. The order matters: classes first, then the system structures and
// the type definitions, to which the benchmark's own type is added last.
void start()
{
    static const bool started = [] {
        RegisterStreamClasses();
        RegisterDictionaryClasses();
        RegisterCollStreamClasses();
        RegisterOldDictionaryClasses();
        RegisterGraphicsPrimitivesClasses();
        RegisterOldLocTypeClasses();
        RegisterKolvexObjectClasses();
        RegisterQueriesLayerClasses();
        RegisterExchangeXMLClasses();
        CreateSystemStructures();
        CreateObjectTypeDefinitions();
        // COLOR is defined here but neither filled by prepare() nor exported by the template; the
        // shift turns the option's bit position into a mask.
        BuildCustomerType(*ObjectTypeDefinitions(), kType, {u"NAME"_s},
                          {{kLayers, 2, {u"PETRO@6"_s, u"COLOR"_s, u"NOTE"_s},
                            1u << TKClass_TableDescription::OptDepthNumb}});
        return true;
    }();
    (void)started;
}

// The template: the borehole's name and one element per layer with its depths, rock and note.
TKOwned<TKClass_XML_TemplateConfig> makeTemplate()
{
    // The caller has to keep the returned config: the document and its nodes are reached through
    // it as plain pointers.
    TKOwned<TKClass_XML_TemplateConfig> config = TK_Kolvex::CreateRoot<TKClass_XML_TemplateConfig>();
    TKClass_XML_Document* document = config->XML_Documents()->AddDocument(u"Boreholes"_s);
    document->SetOTDescriptor(kType);
    TKClass_XML_Node* root = document->RootNode();
    root->SetTagName(u"bml:Borehole"_s);
    root->Attributes()->AddAttribute(u"xmlns:bml"_s, u"http://www.example.org/bml"_s);
    root->XML_Nodes()->AddNode(u"bml:name"_s, Transform_Macro)->TransformItem()->XML_TransformItem_Macro()->SetMacroText(
        u"$NAME$"_s);
    TKClass_XML_Node* layer = root->XML_Nodes()->AddNode(u"bml:layer"_s, Transform_Table);
    layer->TransformItem()->XML_TransformItem_Table()->SetSourceTable(kLayers);
    // With this generator the node is repeated for the records of its source table, which gives
    // one bml:layer per layer, as the baseline's record loop does.
    layer->TransformItem()->XML_TransformItem_Table()->SetGeneratorType(gt_multiplyMyself);
    // The order of the pairs is the order of the child elements. It must stay the same as in
    // tags[] of textWriterBytes, because the two documents are compared byte by byte.
    for (const auto& [tag, field] : {std::pair{u"bml:from"_s, u"DEPTHFROM"_s}, std::pair{u"bml:to"_s, u"DEPTHTO"_s},
                                     std::pair{u"bml:petro"_s, u"PETRO"_s}, std::pair{u"bml:note"_s, u"NOTE"_s}})
        layer->XML_Nodes()->AddNode(tag, Transform_Macro)->TransformItem()->XML_TransformItem_Macro()->SetMacroText(
            u'$' + field + u'$');
    // Done once on the template, before prepare() copies it, so the cost falls outside the timed
    // spans.
    document->PrepareDocument(true, nullptr);
    return config;
}

// One unit of work for either path. Copy owns the document, and the object with the layer records
// is reached through its LocObj(); EntryName is used for both archives, so an entry can be looked
// up under the same name in each.
struct TBorehole {
    TKOwned<TKClass_XML_Document> Copy;
    QString Name;
    QString EntryName;
};

// The template copies with their objects, as the export holds them after loading.
std::vector<TBorehole> prepare(TKClass_XML_Document& Template)
{
    std::vector<TBorehole> boreholes;
    for (int n = 1; n <= boreholeCount(); ++n) {
        TBorehole borehole;
        TKOwned<TK_Kolvex> copy = Template.CreateCopy();
        // The copy arrives as an owner of the base class. Releasing it and casting hands the same
        // object to an owner of the document type; the unchecked cast holds because the source is
        // itself a TKClass_XML_Document.
        borehole.Copy.reset(static_cast<TKClass_XML_Document*>(copy.release()));
        TKClass_KolvexObject* object = borehole.Copy->LocObj();
        // The object gets its type before its head records and NAME are filled and before the
        // layer table is asked for, since that type defines both.
        object->RUNTIME_Initialisation(u"AB1234"_s, n, *ObjectTypeDefinitions(), kType);
        object->GENDATA_PrepareAllHeadRecords();
        borehole.Name = u"B %1"_s.arg(n);
        object->GENDATA_SetFieldContent(u"NAME"_s, borehole.Name, true, false);
        TKClass_Table* table = object->TABLES_TableNeeded(kLayers);
        const TKClass_FieldDefs* fields = table->GetFieldDefs();
        // Layers join without gaps: i = 0 gives layer 1 from 0 to 0.5 with "U,s", i = 1 gives
        // layer 2 from 0.5 to 1 with "S", and i = 49 ends at 25.
        for (int i = 0; i < kLayerCount; ++i) {
            TKClass_Record* record = table->GetTableData()->AppendRecord(qint32(i + 1), false);
            record->SetValue(fields->FindFieldIndex(u"LAYERID"_s), QString::number(i + 1));
            record->SetValue(fields->FindFieldIndex(u"LAYERCNTR"_s), u"0"_s);
            record->SetValue(fields->FindFieldIndex(u"DEPTHFROM"_s), QString::number(i * 0.5));
            record->SetValue(fields->FindFieldIndex(u"DEPTHTO"_s), QString::number((i + 1) * 0.5));
            record->SetValue(fields->FindFieldIndex(u"PETRO"_s), i % 2 ? u"S"_s : u"U,s"_s);
            record->SetValue(fields->FindFieldIndex(u"NOTE"_s), u"layer %1 of %2"_s.arg(i + 1).arg(n));
        }
        // For n = 1 this gives "B 1 (1).XML", the entry that the check after the timed loop reads;
        // a change of the pattern has to be made there too.
        borehole.EntryName = EFO_ValidFileName(borehole.Name, true) + u" ("_s + QString::number(n) + u").XML"_s;
        boreholes.push_back(std::move(borehole));
    }
    return boreholes;
}

// The same tree through xmlTextWriter, its values read from the object's records.
QByteArray textWriterBytes(TKClass_KolvexObject& Object, const QString& Name)
{
    xmlBufferPtr buffer = xmlBufferCreate();
    xmlTextWriterPtr writer = xmlNewTextWriterMemory(buffer, 0);
    // Indentation is part of the compared bytes, so it has to follow the layout that
    // SaveToXMLStream produces.
    xmlTextWriterSetIndent(writer, 1);
    xmlTextWriterSetIndentString(writer, reinterpret_cast<const xmlChar*>("  "));
    xmlTextWriterStartDocument(writer, "1.0", "UTF-8", nullptr);
    xmlTextWriterStartElement(writer, BAD_CAST "bml:Borehole");
    xmlTextWriterWriteAttribute(writer, BAD_CAST "xmlns:bml", BAD_CAST "http://www.example.org/bml");
    xmlTextWriterWriteElement(writer, BAD_CAST "bml:name", BAD_CAST Name.toUtf8().constData());
    TKClass_Table* table = Object.TABLES_TableNeeded(kLayers);
    const TKClass_FieldDefs* fields = table->GetFieldDefs();
    // Looked up once per object instead of once per record; columns[c] and tags[c] belong
    // together, and the first two must remain the depths because the loop formats c < 2 as
    // numbers.
    const qint32 columns[] = {fields->FindFieldIndex(u"DEPTHFROM"_s), fields->FindFieldIndex(u"DEPTHTO"_s),
                              fields->FindFieldIndex(u"PETRO"_s), fields->FindFieldIndex(u"NOTE"_s)};
    const char* tags[] = {"bml:from", "bml:to", "bml:petro", "bml:note"};
    for (qsizetype r = 0; r < table->GetRecordCount(); ++r) {
        const TKClass_Record* record = table->GetRecord(r);
        xmlTextWriterStartElement(writer, BAD_CAST "bml:layer");
        // The depths as the layer table defines them: four decimals.
        for (int c = 0; c < 4; ++c) {
            const QString value =
                c < 2 ? QString::number(record->GetValueReal(columns[c]), 'f', 4) : record->GetValue(columns[c]);
            xmlTextWriterWriteElement(writer, BAD_CAST tags[c], BAD_CAST value.toUtf8().constData());
        }
        xmlTextWriterEndElement(writer);
    }
    // Also closes bml:Borehole, which has no end call of its own.
    xmlTextWriterEndDocument(writer);
    // Freeing the writer flushes what it still holds into the buffer, so this comes before the
    // content is read. The buffer is not the writer's and is freed separately, after QByteArray
    // has copied it.
    xmlFreeTextWriter(writer);
    QByteArray bytes(reinterpret_cast<const char*>(xmlBufferContent(buffer)), xmlBufferLength(buffer));
    xmlBufferFree(buffer);
    return bytes;
}

// The ratio and the shares come from the thread clock's own sums; pausing the state affects only
// the time the library reports.
void BM_XMLExportToZip(benchmark::State& state)
{
    start();
    TKOwned<TKClass_XML_TemplateConfig> config = makeTemplate();
    TKClass_XML_Document& templateDocument = *config->XML_Documents()->Document(0);
    // Declared outside the loop so that the archives outlast it for the final check; the folder is
    // removed when the function returns.
    QTemporaryDir folder;
    double exportSeconds = 0;
    double transformSeconds = 0;
    double writeSeconds = 0;
    double baselineSeconds = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Fresh copies for each iteration, so RunTransformation starts from an untransformed
        // document every time.
        std::vector<TBorehole> boreholes = prepare(templateDocument);
        state.ResumeTiming();
        TKolvexZipWriter zip;
        const auto exportStart = Clock::now();
        zip.Open(folder.filePath(u"export.zip"_s));
        for (TBorehole& borehole : boreholes) {
            // This span and the writing span lie inside the export's span; what they leave over is
            // mainly the archive work.
            const auto transformStart = Clock::now();
            borehole.Copy->RunTransformation();
            transformSeconds += BenchSecondsSince(transformStart);
            const auto writeStart = Clock::now();
            // A new buffer per borehole starts empty, and its data stays valid for AddEntry below.
            QBuffer stream;
            stream.open(QIODevice::WriteOnly);
            borehole.Copy->SaveToXMLStream(&stream);
            writeSeconds += BenchSecondsSince(writeStart);
            bytes += stream.data().size();
            zip.AddEntry(borehole.EntryName, stream.data());
        }
        // Closing counts as export time, as it does for the baseline.
        zip.Close();
        exportSeconds += BenchSecondsSince(exportStart);

        state.PauseTiming();
        // The baseline gets its own set, so it reads records that no transformation has touched.
        std::vector<TBorehole> raw = prepare(templateDocument);
        state.ResumeTiming();
        const auto baselineStart = Clock::now();
        TKolvexZipWriter baseline;
        baseline.Open(folder.filePath(u"baseline.zip"_s));
        for (TBorehole& borehole : raw)
            baseline.AddEntry(borehole.EntryName, textWriterBytes(*borehole.Copy->LocObj(), borehole.Name));
        baseline.Close();
        baselineSeconds += BenchSecondsSince(baselineStart);
        state.PauseTiming();
        // Cleared by hand while the timer is paused; otherwise the destructors would run at the
        // end of the loop body, with the timer on.
        boreholes.clear();
        raw.clear();
        state.ResumeTiming();
    }
    // Both archives hold the same documents.
    QByteArray first;
    QByteArray second;
    QFile exported(folder.filePath(u"export.zip"_s));
    QFile written(folder.filePath(u"baseline.zip"_s));
    if (exported.open(QIODevice::ReadOnly) && written.open(QIODevice::ReadOnly)) {
        const QByteArray a = exported.readAll();
        const QByteArray b = written.readAll();
        const QString entry = u"B 1 (1).XML"_s;
        // The first borehole serves as the sample, since it exists at any run size. The tests stop
        // at the first failure, so second can still be empty when the texts are shown.
        if (!ZipReadEntryFromMemory(a, entry, first) || !ZipReadEntryFromMemory(b, entry, second) || first != second) {
            if (qEnvironmentVariableIsSet("KOLVEX_BENCH_SHOW"))
                qInfo("%s\n----\n%s", first.left(600).constData(), second.left(600).constData());
            // This marks the run as failed but does not return; the counters below are still set.
            state.SkipWithError("the exported document differs from the baseline's");
        }
    } else {
        state.SkipWithError("an archive was not written");
    }
    // A ratio of sums over all iterations, not a mean of ratios: 2 s and 4 s of export against 1 s
    // and 1 s give 3.
    state.counters["export_vs_textwriter"] = baselineSeconds > 0 ? exportSeconds / baselineSeconds : 0;
    state.counters["objects"] = boreholeCount();
    // Where the export's time goes: the transformation and the document's writing, as shares.
    state.counters["transform_share"] = exportSeconds > 0 ? transformSeconds / exportSeconds : 0;
    state.counters["write_share"] = exportSeconds > 0 ? writeSeconds / exportSeconds : 0;
    // The uncompressed size of the exported documents, summed over all iterations as the library
    // expects.
    state.SetBytesProcessed(bytes);
}

// The iteration count is fixed because each pass builds two full sets of boreholes outside the
// timed spans.
BENCHMARK(BM_XMLExportToZip)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3));

} // namespace
} // namespace TMethXMLExport_bench
