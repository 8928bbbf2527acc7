// Building the documents node of an owner over 2,000 documents in 200 folders (the list loaded,
// KOMInsertDocumentsNode: the node inserted, the folder tree checked, one element node per folder
// and document) in the object manager's tree view, against inserting the same 2,201 captions as
// plain items into a QStandardItemModel shown in a QTreeView, in the same iteration. Counter
// "documents_vs_items"; target at most 3.
#include "bench/BenchApplication.h"
#include "documents/TADCDocumentTree.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjects.h"
#include "manager/nodes/TKOMDB_Documents.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TKE_TreeViewHandlers.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTreeView>

#include <benchmark/benchmark.h>

#include <chrono>
#include <malloc.h>

namespace TKOMDB_Documents_bench {
namespace {

// 200 folders with 10 documents each give 200 * (1 + 10) = 2,200 nodes below the documents node.
// With the documents node itself that makes the 2,201 captions of the plain model.
constexpr int kFolders = 200;
constexpr int kPerFolder = 10;

void ensureApplication()
{
    EnsureBenchApplication("bench_kom_documents");
}

class TKOMBenchOwner : public TKOM_Elementar {
    TK_DECLARE_CLASS(TKOMBenchOwner, TKOM_Elementar)
public:
    QString UserClassName() const override { return QStringLiteral("Borehole B1"); }
    bool NodeHasChildren() const override { return true; }

protected:
    TKOMBenchOwner() = default;
};

// The number is padded to three digits, so folder 7 becomes "Folder 007" and the text order of the
// 200 folders equals their numeric order.
QString folderName(int Folder)
{
    return QStringLiteral("Folder %1").arg(Folder, 3, 10, QLatin1Char('0'));
}

QString documentName(int Folder, int Document)
{
    return QStringLiteral("Core photo %1-%2").arg(Folder).arg(Document);
}

// A documents node whose list holds the documents in their folders, as loaded.
TKOwned<TKOMDB_Documents> loadedNode(TKOM_Elementar& Owner)
{
    TKOwned<TKOMDB_Documents> node = TK_Kolvex::CreateChild<TKOMDB_Documents>(&Owner);
    TADCObjects& list = *node->ADCObjects;
    // The tree is dropped and CheckTree called before DocumentTree is dereferenced below. The
    // folders must go into the tree that the list holds after this call.
    list.DocumentTree.reset();
    list.CheckTree(false, nullptr);
    TADCDocumentTree& tree = *list.DocumentTree;
    for (int f = 0; f < kFolders; ++f) {
        const TADCTreeEntry* folder = tree.AddFolder(tree.GetRootEntry(), folderName(f));
        for (int d = 0; d < kPerFolder; ++d) {
            auto document = std::make_unique<TADCObject>();
            // The ids run from 1 to 2,000 without gaps or duplicates: folder 3, document 4 gets 3
            // * 10 + 4 + 1 = 35.
            document->ADC_ID = f * kPerFolder + d + 1;
            document->ADC_TYPE = d % 2 ? QStringLiteral("JPG") : QStringLiteral("PDF");
            document->ADC_NAME = documentName(f, d);
            // The document moves into the list first, and the tree entry is made from what Add
            // returns. The local pointer is empty afterwards.
            list.AddDocumentTreeEntry(folder, list.Add(std::move(document)));
        }
    }
    return node;
}

void BM_DocumentsNodeAgainstPlainItems(benchmark::State& state)
{
    ensureApplication();
    TKolvexTreeView view;
    TKE_ComCtrlTreeViewHandler handler;
    handler.SetTreeView(&view);
    // The owner is declared after the view and the handler, so it is destroyed before them and its
    // nodes never outlive the tree they are shown in.
    TKOwned<TKOMBenchOwner> owner = TK_Kolvex::CreateRoot<TKOMBenchOwner>();
    owner->SetTreeViewUI_Handler(&handler);
    owner->TreeViewUI_AddRootClassNode();
    view.resize(300, 400);
    view.show();

    QStandardItemModel model;
    QTreeView plainView;
    plainView.setModel(&model);
    plainView.resize(300, 400);
    plainView.show();
    // The first show and layout events of both windows are handled here, so they don't fall into
    // the first timed pass.
    QCoreApplication::processEvents();

    // The benchmark's own time covers both sides together, so each side is summed separately from
    // its own clock readings.
    double built = 0;
    double plain = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TKOwned<TKOMDB_Documents> node = loadedNode(*owner);
        // The caption is read before the timed part because the node is moved into
        // KOMInsertDocumentsNode, which leaves this handle empty.
        const QString caption = node->UserClassName();
        state.ResumeTiming();

        const auto t0 = std::chrono::steady_clock::now();
        TKOMDB_Documents* documents = KOMInsertDocumentsNode(*owner, std::move(node), true, nullptr);
        const auto t1 = std::chrono::steady_clock::now();
        auto* top = new QStandardItem(caption);
        // The top item joins the model before it has children, so each later appendRow is a row
        // insertion in a model with a view attached, as it is for the object manager's tree.
        model.invisibleRootItem()->appendRow(top);
        for (int f = 0; f < kFolders; ++f) {
            auto* folder = new QStandardItem(folderName(f));
            top->appendRow(folder);
            for (int d = 0; d < kPerFolder; ++d)
                folder->appendRow(new QStandardItem(documentName(f, d)));
        }
        const auto t2 = std::chrono::steady_clock::now();
        built += std::chrono::duration<double>(t1 - t0).count();
        plain += std::chrono::duration<double>(t2 - t1).count();

        state.PauseTiming();
        // Each folder node counts as 1 plus its documents, which must come to 2,200. A null result
        // from the insertion leaves 0 and is reported as well.
        qsizetype elements = 0;
        if (documents) {
            for (qsizetype i = 0; i < documents->Count(); ++i)
                elements += 1 + documents->CollectionItemClass(i)->Count();
        }
        if (elements != kFolders * (1 + kPerFolder))
            state.SkipWithError("element nodes missing");
        // The node is taken out again so that the next pass inserts into the same empty owner and
        // doesn't measure a growing tree.
        if (documents)
            owner->TreeViewUI_RemoveChildNode(documents);
        model.clear();
        QCoreApplication::processEvents();
        // Free heap pages go back to the system, so a pass doesn't profit from memory that the
        // previous one left behind.
        malloc_trim(0);
        state.ResumeTiming();
    }
    state.counters["documents_vs_items"] = built / plain;
    state.counters["documents_ms"] = 1000.0 * built / double(state.iterations());
    state.counters["items_ms"] = 1000.0 * plain / double(state.iterations());
}
BENCHMARK(BM_DocumentsNodeAgainstPlainItems)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TKOMDB_Documents_bench
