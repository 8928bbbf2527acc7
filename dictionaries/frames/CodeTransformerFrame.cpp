/*
 * Builds rows of controls bound to properties of one model object, and moves that object's code
 * pairs to and from CSV files. The row helpers bind a control for writing and also record it with
 * its ident in FBound; SetupEdits later walks that list to fill the controls, so a control created
 * without these helpers is not refreshed here. Import and export reach the pairs through the
 * shared pair service and return quietly when it gives none. Import leaves the cancellable steps
 * and the reading of the file ahead of the freeing of the old pairs.
 */
#include "dictionaries/frames/CodeTransformerFrame.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/TextFiles.h"
#include "dictionaries/CodeTransformerServices.h"
#include "dictionaries/frames/DictionaryFrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexMsgBox.h"

#include <algorithm>

namespace CodeTransformerFrame_impl {
namespace {

constexpr int kControlLeft = 160;
constexpr int kControlWidth = 250;
const QString kCsvFilter = QStringLiteral("*.csv|*.csv");

// Each line once (ignoring case), sorted ignoring case, then in descending order.
QStringList layerListLines(const TStringList& lines)
{
    QStringList sorted;
    for (qsizetype i = 0; i < lines.Count(); ++i)
        sorted.append(lines.Strings(i));
    // The sort is stable, so among lines that differ only in case the one that came first in the
    // file stays in front and is the one kept below.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    QStringList unique;
    // Equal lines are now neighbours, so comparing with the last kept line is enough. Example:
    // "b", "A", "B", "a" sorts to "A", "a", "b", "B", is reduced to "A", "b" and returned as "b",
    // "A".
    for (const QString& line : sorted) {
        if (unique.isEmpty() || QString::compare(unique.last(), line, Qt::CaseInsensitive) != 0)
            unique.append(line);
    }
    std::reverse(unique.begin(), unique.end());
    return unique;
}

} // namespace
} // namespace CodeTransformerFrame_impl

TKCodeTransformerFrame::TKCodeTransformerFrame(QWidget* owner)
    : TK3PropertyFrame(owner)
{
}

TKolvexLabel* TKCodeTransformerFrame::AddLabel(const char* Name, quint16 Message, int Top)
{
    return MakeFrameLabel(FramePanel(), Name, GetResMessageColon(Message), 8, Top + 3);
}

TKolvexEdit* TKCodeTransformerFrame::AddEdit(const char* Name, quint8 Ident, quint16 Change,
                                             TKBindNameOption NameOption, int Top)
{
    using namespace CodeTransformerFrame_impl;
    TKolvexEdit* edit = MakeFrameEdit(FramePanel(), Name, kControlLeft, Top, kControlWidth);
    BindString(edit, Ident, Change, NameOption);
    // Binding covers the way from the control to the object; this entry is what lets SetupEdits
    // fill the control from the object.
    FBound.append({edit, Ident});
    return edit;
}

TKolvexMemo* TKCodeTransformerFrame::AddMemo(const char* Name, quint8 Ident, quint16 Change, int Top, int Height)
{
    using namespace CodeTransformerFrame_impl;
    auto* memo = new TKolvexMemo(FramePanel());
    memo->setObjectName(QString::fromLatin1(Name));
    memo->setGeometry(kControlLeft, Top, kControlWidth, Height);
    BindString(memo, Ident, Change);
    FBound.append({memo, Ident});
    return memo;
}

TKolvexCheckBox* TKCodeTransformerFrame::AddCheck(const char* Name, quint16 Message, quint8 Ident, quint16 Change,
                                                  int Top)
{
    using namespace CodeTransformerFrame_impl;
    auto* check = new TKolvexCheckBox(FramePanel());
    check->setObjectName(QString::fromLatin1(Name));
    check->setText(GetResMessage(Message));
    // The box spans the label and the control column: 160 + 250 - 8 = 402 pixels from x = 8, so it
    // ends at 410 like the edits and memos.
    check->setGeometry(8, Top, kControlLeft + kControlWidth - 8, 21);
    BindBoolean(check, Ident, Change);
    FBound.append({check, Ident});
    return check;
}

void TKCodeTransformerFrame::AddImportExport(TKolvexButton*& Import, TKolvexButton*& Export, bool LayerList, int Top)
{
    using namespace CodeTransformerFrame_impl;
    Import = new TKolvexButton(FramePanel());
    Import->setObjectName(QStringLiteral("Btn_Import"));
    Import->setText(QStringLiteral("Import"));
    Import->setGeometry(kControlLeft, Top, 100, 24);
    Export = new TKolvexButton(FramePanel());
    Export->setObjectName(QStringLiteral("Btn_Export"));
    Export->setText(QStringLiteral("Export"));
    Export->setGeometry(kControlLeft + 110, Top, 100, 24);
    // A refused import or export is reported here, not unwound through the button's handler.
    connect(Import, &QPushButton::clicked, this, [this, LayerList] {
        try {
            ImportCodePairs(LayerList);
        } catch (...) {
            HandleCurrentException(this);
        }
    });
    connect(Export, &QPushButton::clicked, this, [this] {
        try {
            ExportCodePairs();
        } catch (...) {
            HandleCurrentException(this);
        }
    });
}

void TKCodeTransformerFrame::SetupEdits()
{
    TKFrameSetup setup(this);
    const TK_Kolvex* object = GetPropertyClassObject();
    // Without an object the controls keep what they show; they are not cleared.
    if (!object)
        return;
    // The control's class decides which property getter is used. A control of a class not tested
    // here would be skipped without a message, so a new kind of row needs its own branch.
    for (const TBound& bound : FBound) {
        if (auto* edit = qobject_cast<TKolvexEdit*>(bound.Control))
            edit->SetText(object->GetPVString(bound.Ident));
        else if (auto* memo = qobject_cast<TKolvexMemo*>(bound.Control))
            memo->setPlainText(object->GetPVString(bound.Ident));
        else if (auto* check = qobject_cast<TKolvexCheckBox*>(bound.Control))
            check->setChecked(object->GetPVBoolean(bound.Ident));
    }
}

void TKCodeTransformerFrame::ExportCodePairs()
{
    using namespace CodeTransformerFrame_impl;
    TK_Kolvex* pairs = KolvexCodeTransformPairs().CodePairs(GetPropertyClassObject());
    if (!pairs)
        return;
    // The lines first: a list that cannot be written as lines is refused before a file is
    // chosen, and nothing is written.
    TStringList lines;
    KolvexCodeTransformPairs().SetToCsv(pairs, lines);
    QString fileName;
    if (!EFO_SaveFileDialog(kCsvFilter, fileName, QString(), false))
        return;
    SaveTextFileUTF8(fileName, lines.Text());
}

void TKCodeTransformerFrame::ImportCodePairs(bool LayerList)
{
    using namespace CodeTransformerFrame_impl;
    TK_Kolvex* transformation = GetPropertyClassObject();
    TK_Kolvex* pairs = KolvexCodeTransformPairs().CodePairs(transformation);
    if (!pairs)
        return;
    QString fileName;
    if (!EFO_OpenFileDialog(kCsvFilter, fileName, QString()))
        return;
    // No is the preselected answer, and any result other than Yes leaves the pairs as they are.
    if (MsgBoxResAsk(9298, 9297, {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    // The file is read before anything is freed: an unreadable file leaves the pairs.
    TStringList lines;
    lines.SetText(LoadTextFile(fileName));
    bool quota = false;
    if (LayerList) {
        const QStringList kept = layerListLines(lines);
        lines.Clear();
        lines.AddStrings(kept);
        // The comparison is case-sensitive, and the flag can become true for layer lists only;
        // other imports pass the file's lines on unsorted and with quota false.
        quota = transformation->GetPVString(CodeTransformerProps::SvzInputFieldName) == QStringLiteral("KLAR");
    }
    // From here the old pairs are gone, and the file's pairs replace them rather than being merged
    // in. Any new step that may cancel the import belongs above this line.
    pairs->FreeAll();
    KolvexCodeTransformPairs().AddFromCsv(pairs, lines, quota);
    RefreshClassNames();
    PostTVChangeMsg();
    // A whole import is reported once, with the general value code 203 and not with the pair code
    // 202.
    PropertyChange(kCodeTransformerChangeValue);
}
