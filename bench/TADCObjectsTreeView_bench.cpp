// A document list's folder tree filled into the program's tree view: 10,000 documents in 500
// folders on three levels below the root folder (GenCheckedTree: the count check against the
// documents, then one node per folder and document with its caption, image and entry), against
// filling a plain QStandardItemModel with the same 10,501 captions and parent links, in the same
// iteration. Counter "tree_vs_items"; target at most 3.
#include "bench/BenchApplication.h"
#include "bench/support/BenchSmoke.h"
#include "documents/TADCDocumentTree.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjects.h"
#include "documents/frames/TADCObjectsTreeView.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtGui/QStandardItemModel>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace TADCObjectsTreeView_bench {
namespace {

struct TShape {
    int Top;        // folders below the root folder
    int Middle;     // below each of those
    int Bottom;     // below each of those
    int PerFolder;  // documents in every folder
};

// 10 + 70 + 420 = 500 folders, 20 documents each.
TShape shape()
{
    return BenchSize(TShape{10, 7, 6, 20}, TShape{2, 2, 2, 3});
}

// The list with its stored tree: every folder holds its documents.
std::unique_ptr<TADCObjects> loadedList(const TShape& Shape)
{
    auto list = std::make_unique<TADCObjects>();
    TADCDocumentTree& tree = *list->DocumentTree;
    qint32 id = 0;
    const auto fill = [&](const TADCTreeEntry* folder) {
        for (int d = 0; d < Shape.PerFolder; ++d) {
            auto document = std::make_unique<TADCObject>();
            document->ADC_ID = ++id;
            document->ADC_TYPE = d % 2 ? QStringLiteral("JPG") : QStringLiteral("PDF");
            document->ADC_NAME = QStringLiteral("Core photo %1").arg(id);
            list->AddDocumentTreeEntry(folder, list->Add(std::move(document)));
        }
    };
    const TADCTreeEntry* root = tree.GetRootEntry();
    for (int t = 0; t < Shape.Top; ++t) {
        const TADCTreeEntry* top = tree.AddFolder(root, QStringLiteral("Borehole %1").arg(t));
        fill(top);
        for (int m = 0; m < Shape.Middle; ++m) {
            const TADCTreeEntry* middle = tree.AddFolder(top, QStringLiteral("Campaign %1").arg(m));
            fill(middle);
            for (int b = 0; b < Shape.Bottom; ++b)
                fill(tree.AddFolder(middle, QStringLiteral("Run %1").arg(b)));
        }
    }
    return list;
}

struct TRow {
    QString Caption;
    int Parent;   // index of the parent row, -1 for the top row
};

// The same captions and parent links as plain rows, parents before children.
std::vector<TRow> plainRows(const TADCObjects& List)
{
    std::vector<TRow> rows;
    const TADCDocumentTree& tree = *List.DocumentTree;
    const std::function<void(const TADCTreeEntry*, int)> walk = [&](const TADCTreeEntry* entry, int parent) {
        const TADCObject* document = entry->IsDocument() ? List.FindADCObjectByID(entry->GetIDFromName()) : nullptr;
        rows.push_back({document ? document->ADC_NAME : entry->EntryName, parent});
        const int row = int(rows.size()) - 1;
        TADCSortIDTreeEntries children;
        tree.GetSortedChildEntries(entry->EntryID, children);
        for (const TADCTreeEntry* child : children)
            walk(child, row);
    };
    walk(tree.GetRootEntry(), -1);
    return rows;
}

void BM_FolderTreeAgainstPlainItems(benchmark::State& state)
{
    EnsureBenchApplication("bench_documents_tree");
    const TShape s = shape();
    std::unique_ptr<TADCObjects> list = loadedList(s);
    const std::vector<TRow> rows = plainRows(*list);
    const int folders = s.Top * (1 + s.Middle * (1 + s.Bottom));
    const qsizetype expected = 1 + folders + qsizetype(folders) * s.PerFolder;
    TKolvexTreeView view;
    double filled = 0;
    double plain = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        TKolvexTreeNode* root = GenCheckedTree(*list, 1, view, nullptr, false, nullptr);
        const auto t1 = std::chrono::steady_clock::now();
        QStandardItemModel model;
        std::vector<QStandardItem*> items(rows.size(), nullptr);
        for (size_t i = 0; i < rows.size(); ++i) {
            items[i] = new QStandardItem(rows[i].Caption);
            if (rows[i].Parent < 0)
                model.invisibleRootItem()->appendRow(items[i]);
            else
                items[size_t(rows[i].Parent)]->appendRow(items[i]);
        }
        const auto t2 = std::chrono::steady_clock::now();
        filled += std::chrono::duration<double>(t1 - t0).count();
        plain += std::chrono::duration<double>(t2 - t1).count();

        state.PauseTiming();
        if (!root || qsizetype(view.AllNodes().size()) != expected || qsizetype(rows.size()) != expected)
            state.SkipWithError("nodes missing");
        view.clear();
        state.ResumeTiming();
    }
    state.counters["tree_vs_items"] = filled / plain;
    state.counters["tree_ms"] = 1000.0 * filled / double(state.iterations());
    state.counters["items_ms"] = 1000.0 * plain / double(state.iterations());
    state.counters["rows"] = double(rows.size());
}
BENCHMARK(BM_FolderTreeAgainstPlainItems)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TADCObjectsTreeView_bench
