// The document manager's first page: a document's information or a folder's contents, the
// folder list's sorting, and showing and saving the selected document.
#include "documents/manager/Meth_ADCManager.h"

#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "db/commands/KDO_DateTimeTexts.h"
#include "db/project/PJ_TC.h"
#include "documents/TADCDocumentTree.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjects.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtCore/QMimeDatabase>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Meth_ADCManager_Info_impl {
namespace {

constexpr int kFolderImage = 129;
constexpr int kIconSize = 32;
constexpr quint16 kMsgSaveUnder = 2923;

// KLO, KGF and KLL documents are treated apart: ShowDocumentInfo gives BTOLE another caption for
// them, BTOLEClick sends them to the graphics window, and BTSaveAsClick ignores them.
bool isGraphicType(const TADCObject& Document)
{
    return Document.IsFileType(QStringLiteral("KLO")) || Document.IsFileType(QStringLiteral("KGF")) ||
           Document.IsFileType(QStringLiteral("KLL"));
}

// The desktop's icon for files of the extension, asked without a file; null when it has none.
QIcon extensionIcon(const QString& Type)
{
    // Only the name is matched, so no file has to exist: the type "PDF" is looked up as "x.pdf".
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(u"x."_s + Type.toLower(), QMimeDatabase::MatchExtension);
    // An unknown extension yields the default type, whose general icon would say nothing about the
    // document, so it counts as no icon.
    if (!mime.isValid() || mime.isDefault())
        return {};
    QIcon icon = QIcon::fromTheme(mime.iconName());
    // A theme may lack the icon for the exact type, so the icon of its broader group is tried
    // next; that one may be null too.
    if (icon.isNull())
        icon = QIcon::fromTheme(mime.genericIconName());
    return icon;
}

// Text that is not a plain whole number, an empty cell included, counts as 0, so such rows sort
// together with sizes of zero.
qint64 integerOf(const QString& Text)
{
    bool ok = false;
    const qint64 value = Text.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

// Gives -1, 0 or 1 using only operator<, so the caller can turn the order round by negating: 3
// against 5 gives -1, 5 against 3 gives 1.
template <class T>
int compareValues(T A, T B)
{
    return A < B ? -1 : (B < A ? 1 : 0);
}

} // namespace
} // namespace Meth_ADCManager_Info_impl

// The result is null for a folder as well as for a node without an entry, so callers test it
// before use.
TADCObject* TADCMan::SelectedDocument() const
{
    const TADCTreeEntry* entry = NodeEntry(DocTreeView->Selected());
    return entry && entry->IsDocument() ? entry->PToADCObject : nullptr;
}

// Brings the whole page in line with the tree's selection; CBPreviewClick calls it too, because a
// document is prepared for the preview only here. The later steps run even when loading fails,
// since the exception is handled on the spot. ShowDocumentInfo and the painting read the selection
// from the tree itself, not from Node.
void TADCMan::DocTreeViewChange(TKolvexTreeNode* Node)
{
    // 1.
    const TADCTreeEntry* entry = NodeEntry(Node);
    TADCObject* document = entry && entry->IsDocument() ? entry->PToADCObject : nullptr;
    if (document && TheDatabase) {
        try {
            TheDatabase->DOCUMENTS_LoadDocumentDescription(*document);
            if (CBPreview->isChecked()) {
                // Prepared data that is merely a TADCInfo is dropped first, so that the
                // preparation below does not start with it in place.
                if (dynamic_cast<const TADCInfo*>(document->ADC_PRDATA.get()))
                    document->UnPrepareData();
                TheDatabase->DOCUMENTS_ADCPrepare(*document, AdcPo_RaiseException);
            }
        } catch (...) {
            HandleCurrentException(this);
        }
    }
    // 2.
    PreviewMonitor->update();
    SetButtonStatus(Node);
    // The old description editor goes before a new one is built, and a new one is built only while
    // the data page is in front.
    FreeDescriptionEditor();
    if (PreviewPage->currentWidget() == TabData)
        BuildDescriptionEditor();
    ShowDocumentInfo(false);
}

// Shows either InfoPanel for a document or LVPanel for a folder, and neither for other selections.
// KeepIcon leaves the icon and the type name as they are; CheckOLEEditing passes true because an
// edit alters the size and date but not the type.
void TADCMan::ShowDocumentInfo(bool KeepIcon)
{
    using namespace Meth_ADCManager_Info_impl;
    TADCObject* document = SelectedDocument();
    if (!document || !TheDatabase) {
        InfoPanel->hide();
        BTExplorerPreview->hide();
        const TADCTreeEntry* entry = NodeEntry(DocTreeView->Selected());
        if (entry && entry->IsFolder()) {
            FillFolderList(DocTreeView->Selected());
            LVPanel->show();
        } else {
            LVPanel->hide();
        }
        return;
    }
    LVPanel->hide();
    const QString realName = TheDatabase->DOCUMENTS_GetADCRealFileName(document->ADC_FILE);
    if (!KeepIcon) {
        const QIcon icon = extensionIcon(document->ADC_TYPE);
        // Without an icon the old pixmap is cleared and the label hidden, so the previous
        // document's icon cannot linger.
        IconImage->setPixmap(icon.isNull() ? QPixmap() : icon.pixmap(kIconSize, kIconSize));
        IconImage->setVisible(!icon.isNull());
        LBInfoType->setText(document->GetDocumentTypeName());
    }
    LBStore->setText(GetResMessage(2894) + u":  "_s + document->GetFileNameString(realName));
    LBAlias->setText(GetResMessage(2052) + u":  "_s + (document->IsUAN() ? u"-"_s : document->ADC_FILE));
    // A negative size means that none could be determined. The text is then a dash for IsNULL or
    // IsADCL documents and message 2893 for the others.
    const qint64 size = document->GetSize(realName);
    QString sizeText = GetResMessage(2892) + u":  "_s;
    // The division drops the remainder and 1 is added, so small files never show 0 KB: 500 bytes
    // show as 1 KB, 1500 bytes as 2 KB.
    if (size >= 0)
        sizeText += QString::number(size) + u" Byte  ("_s + QString::number(size / 1024 + 1) + u" KB)"_s;
    else if (document->IsNULL() || document->IsADCL())
        sizeText += u'-';
    else
        sizeText += GetResMessage(2893);
    if (document->DataZipped())
        sizeText += u" ("_s + GetResMessage(2917) + u')';
    LBSize->setText(sizeText);
    LBDate->setText(GetResMessage(2777) + u":  "_s + document->GetLastDateString(realName));
    const bool shows = document->DoShowWithExplorer();
    BTExplorer->setEnabled(shows);
    BTExplorerPreview->setVisible(shows);
    BTOLE->setText(GetResMessage(isGraphicType(*document) ? 2315 : 2879));
    InfoPanel->show();
}

// Rebuilds the list from the direct children of FolderNode in the tree's order; a null node leaves
// it empty. The texts put into columns 1 to 3 are also what LVCompare sorts by, so a change in
// their format affects the sorting.
void TADCMan::FillFolderList(TKolvexTreeNode* FolderNode)
{
    using namespace Meth_ADCManager_Info_impl;
    const bool busy = KolvexInteraction().BeginBusyCursor();
    // Repainting is held back while the rows are added and must be switched on again at the end,
    // or the list would stay frozen.
    LV->setUpdatesEnabled(false);
    LV->clear();
    TKolvexImageList* images = GlobalImageList(kil_PropertyImages);
    for (int i = 0; FolderNode && i < FolderNode->Count(); ++i) {
        TKolvexTreeNode* child = FolderNode->Item(i);
        auto* entry = static_cast<TADCTreeEntry*>(child->Data());
        if (!entry)
            break;
        auto* item = new QTreeWidgetItem(LV);
        item->setText(0, child->Text());
        // The row carries just the address of the tree's entry, for LVClick to read back. Clearing
        // the list deletes the rows but not the entries.
        item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(entry)));
        // The folder image stands unless the entry turns out to hold a document, which supplies
        // its own index.
        int image = kFolderImage;
        if (entry->IsDocument() && entry->PToADCObject) {
            const TADCObject& document = *entry->PToADCObject;
            const QString realName = TheDatabase ? TheDatabase->DOCUMENTS_GetADCRealFileName(document.ADC_FILE)
                                                 : document.ADC_FILE;
            item->setText(1, document.GetDocumentTypeName());
            item->setText(2, document.GetSizeString(realName));
            item->setText(3, document.GetLastDateString(realName));
            image = document.GetTreeViewImageIndex();
        } else {
            item->setText(1, GetResMessage(2930));
        }
        if (images)
            item->setIcon(0, images->Icon(image));
    }
    LV->setUpdatesEnabled(true);
    KolvexInteraction().EndBusyCursor(busy);
    LVCS[0] = !LVCS[0];
}

// Compares two rows by LVColumnToSort: names and types as text, sizes as numbers, dates as parsed
// times. Sizes 200 and 1000 give -1, where a text comparison would put 1000 first. A true flag in
// LVCS keeps that result, a false one negates it; equal rows give 0 either way.
int TADCMan::LVCompare(const QTreeWidgetItem& A, const QTreeWidgetItem& B) const
{
    using namespace Meth_ADCManager_Info_impl;
    // Keeps the column within the four entries used in LVCS: 7 becomes 3, -1 becomes 0.
    const int column = std::clamp(LVColumnToSort, 0, 3);
    int result = 0;
    switch (column) {
    case 0:
    case 1:
        result = ADCCompareNames(A.text(column), B.text(column));
        break;
    case 2:
        result = compareValues(integerOf(A.text(2)), integerOf(B.text(2)));
        break;
    default:
        result = compareValues(KDO_TextToDateTime(A.text(3)), KDO_TextToDateTime(B.text(3)));
        break;
    }
    return LVCS[size_t(column)] ? result : -result;
}

// Sorts by the clicked column and then flips its flag, so the next click on the same column sorts
// the other way. Each column remembers its own direction.
void TADCMan::LVColumnClick(int Column)
{
    if (Column < 0 || Column > 3)
        return;
    LVColumnToSort = Column;
    QList<QTreeWidgetItem*> items;
    // Taking a row out does not delete it, so the local list is the only holder until the rows are
    // added back. Taking from the front keeps the present order, which the stable sort preserves
    // among equal rows.
    while (LV->topLevelItemCount() > 0)
        items.append(LV->takeTopLevelItem(0));
    std::stable_sort(items.begin(), items.end(),
                     [this](const QTreeWidgetItem* a, const QTreeWidgetItem* b) { return LVCompare(*a, *b) < 0; });
    LV->addTopLevelItems(items);
    LVCS[size_t(Column)] = !LVCS[size_t(Column)];
}

// Both labels are reset before anything else, so a click on empty space or on a writable entry
// clears what an earlier row showed.
void TADCMan::LVClick(QTreeWidgetItem* Item)
{
    SetReadOnlyLabels(false, false);
    if (!Item)
        return;
    const auto* entry = static_cast<const TADCTreeEntry*>(Item->data(0, Qt::UserRole).value<void*>());
    bool inUse = false;
    if (entry && EntryReadOnly(entry, inUse))
        SetReadOnlyLabels(true, inUse);
}

void TADCMan::BTExplorerClick()
{
    if (!CanLeaveDocument())
        return;
    if (TADCObject* document = SelectedDocument(); document && TheDatabase)
        TheDatabase->DOCUMENTS_DisplayDocument(*document);
}

// Graphic documents and IsUAN documents are passed over without a message. Cancelling the file
// dialog ends the method before anything is written, and an exception from the saving skips the
// closing message.
void TADCMan::BTSaveAsClick()
{
    using namespace Meth_ADCManager_Info_impl;
    if (!CanLeaveDocument())
        return;
    TADCObject* document = SelectedDocument();
    if (!document || !TheDatabase || isGraphicType(*document) || document->IsUAN())
        return;
    QString fileName;
    if (!EFO_SaveFileDialog(document->GetFileSaveFilter(), fileName, QString(), false))
        return;
    TheDatabase->DOCUMENTS_SaveAs(*document, fileName);
    MsgBoxFmtResOK(1736, {fileName}, kMsgSaveUnder, mtInformation);
}
