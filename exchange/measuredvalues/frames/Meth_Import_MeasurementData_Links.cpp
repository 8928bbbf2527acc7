// The link stages of the measurement-data import wizard: lists of database targets and source
// items, the link grid between them and its buttons. Every decision (validity, automatic
// pairing, link-file lines) is the definition's; the stage shows and edits its link tables.

#include "exchange/measuredvalues/frames/Meth_Import_MeasurementData.h"
#include "exchange/measuredvalues/frames/Meth_Import_MeasurementData_Links.h"

#include "core/collections/TExtIniFile.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "exchange/imports/KolvexImport.h"
#include "exchange/imports/frames/KolvexImportFilePreview.h"
#include "core/util/NumberUtils.h"
#include "db/project/PJ_TC.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/data/TK_KMesImportDataSource.h"
#include "measurements/data/TK_KMesImportMesPointLink.h"
#include "measurements/data/TK_KMesImportParameterLink.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMimeData>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDragMoveEvent>
#include <QtGui/QDropEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Meth_Import_MeasurementData_Links_impl {
namespace {

// Message ids that MessageText turns into captions, prompts and dialog titles. Several serve both
// stages, for example kMsgDataSource and kMsgAuto, so changing one id alters both pages.
constexpr quint16 kMsgMesPoints = 2379;
constexpr quint16 kMsgDataSource = 3141;
constexpr quint16 kMsgLinks = 8879;
constexpr quint16 kMsgAuto = 8880;
constexpr quint16 kMsgNoCorrespondence = 8881;
constexpr quint16 kMsgRemove = 1324;
constexpr quint16 kMsgRemoveAll = 8882;
constexpr quint16 kMsgRemoveInvalid = 8883;
constexpr quint16 kMsgInvalidLinks = 8884;
constexpr quint16 kMsgNoInvalid = 8887;
constexpr quint16 kMsgImport = 2303;
constexpr quint16 kMsgLinksRemoved = 8959;
constexpr quint16 kMsgProceed = 5839;
constexpr quint16 kMsgLinkFileFilter = 8958;
constexpr quint16 kMsgMesPointAssignment = 6509;
constexpr quint16 kMsgParameter = 3050;
constexpr quint16 kMsgFieldName = 3470;
constexpr quint16 kMsgUnit = 7182;
constexpr quint16 kMsgContent = 4716;
constexpr quint16 kMsgFactor = 6461;
constexpr quint16 kMsgChooseDataType = 8891;
constexpr quint16 kMsgParameterLinks = 8888;
constexpr int kGlyphDeleteSelected = 4;
// Limits the records read for a tooltip, not the values shown: empty cells among the first ten are
// dropped and not made up for by later records.
constexpr int kHintValues = 10;
// Characters kept of a tooltip before the dots are added, so the longest hint is 123 characters.
constexpr int kHintLength = 120;
// Section names inside a link file, not captions. Each stage reads its own section, so one file
// can hold the links of both; a renamed constant would no longer find the section in existing
// files.
const QString kMesLinkSection = u"Import measure links"_s;
const QString kParameterLinkSection = u"Import parameter links"_s;
const QString kLinkFileRegKey = u"ImportMeasurementDataLinks"_s;
// One role with two meanings. In the drag lists it holds the text key on column 0; in the link
// grids it holds, on each cell, the record's index in the link table.
constexpr int kKeyRole = Qt::UserRole;

// The search filter: an empty (trimmed) search, or a text holding it without regard to case.
bool Matches(const QString& text, const QString& search)
{
    // The search is trimmed but the text is not: " Temp " finds "Air temperature", and a search of
    // blanks alone keeps every entry.
    const QString trimmed = search.trimmed();
    return trimmed.isEmpty() || text.contains(trimmed, Qt::CaseInsensitive);
}

// Runs a user action and hands anything it throws to the central handler, because an exception
// must not travel out of a slot or event handler into Qt's event loop. HandleCurrentException is
// called inside the catch block, where the exception is still the current one.
template <class F>
void Guarded(QObject* Sender, F&& Handler)
{
    try {
        Handler();
    } catch (...) {
        HandleCurrentException(Sender);
    }
}

QString Colon(quint16 id)
{
    return MessageText(id) + u":"_s;
}

// Deletes from the last record to the first, so that a removal cannot shift the index of a record
// still to be deleted: three records go as 2, 1, 0. On an empty table the signed index starts at
// -1 and the loop does not run.
void ClearTable(TKClass_Table* table)
{
    for (qsizetype i = table->GetRecordCount() - 1; i >= 0; --i)
        table->DeleteRecord(i);
}

// The lines of one section of a link file as name=value texts.
QStringList ReadLinkSection(const QString& fileName, const QString& section)
{
    TStringList lines;
    {
        // The reader lives in a block of its own and is destroyed before the lines are copied out;
        // the list is declared outside because it has to outlast it.
        TExtMemIniFile ini(fileName);
        ini.ReadSectionValues(section, lines);
    }
    QStringList texts;
    for (qsizetype i = 0; i < lines.Count(); ++i)
        texts << lines.Strings(i);
    return texts;
}

// An empty table passes without a question. Otherwise just an explicit Yes counts, and No is the
// default button. Nothing is deleted here, so a file dialog cancelled afterwards still leaves the
// existing links as they were.
bool ConfirmReplacingLinks(const TKClass_Table* table)
{
    return table->GetRecordCount() == 0 ||
           KolvexInteraction().Ask(MessageText(kMsgLinksRemoved) + u"\r\n\r\n"_s + MessageText(kMsgProceed),
                                   MessageText(kMsgImport), {mbYes, mbNo}, mbNo, mtConfirmation) == mrYes;
}

} // namespace
} // namespace Meth_Import_MeasurementData_Links_impl

// ---------------------------------------------------------------------------------------------
// TKolvexImportLinkList

const QString TKolvexImportLinkList::MimeType = u"application/x-kolvex-import-link"_s;

// A flat list that is drag source and drop target at once. mimeData packs the dragged key,
// AcceptedKey unpacks and checks it on the receiving list, and the three event handlers rest on
// that check. The list links nothing itself: a drop is reported through OnDropped.
TKolvexImportLinkList::TKolvexImportLinkList(QWidget* parent)
    : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::LinkAction);
    // New entries are placed by sort order, and a click on the header can change that order.
    // Positions therefore identify nothing, which is why entries are found through their key.
    setSortingEnabled(true);
    sortByColumn(0, Qt::AscendingOrder);
}

// The key can differ from the visible text, for example a code behind a displayed name, so links
// have to be made from the key. A null item gives an empty string.
QString TKolvexImportLinkList::Key(const QTreeWidgetItem* item) const
{
    return item ? item->data(0, Meth_Import_MeasurementData_Links_impl::kKeyRole).toString() : QString();
}

// Compares the whole key with regard to case and returns the first hit in display order. Entries
// hidden by the search or already linked are not in the list at all, so a null result is normal
// and has to be checked.
QTreeWidgetItem* TKolvexImportLinkList::FindKey(const QString& key) const
{
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (Key(topLevelItem(i)) == key)
            return topLevelItem(i);
    return nullptr;
}

// The keys come in the current display order and cover just what the search and the existing links
// leave in the list.
QStringList TKolvexImportLinkList::Keys() const
{
    QStringList keys;
    for (int i = 0; i < topLevelItemCount(); ++i)
        keys << Key(topLevelItem(i));
    return keys;
}

QStringList TKolvexImportLinkList::mimeTypes() const
{
    return {MimeType};
}

// Packs the first item, which is enough under single selection; Qt starts no drag when the result
// is null. The key goes last because AcceptedKey splits at the first two line breaks, so a key may
// contain a line break itself, while the object name may not.
QMimeData* TKolvexImportLinkList::mimeData(const QList<QTreeWidgetItem*>& items) const
{
    if (items.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    // process id, list name and key, each on a line of its own
    data->setData(MimeType, (QString::number(QCoreApplication::applicationPid()) + u'\n' + objectName() + u'\n' +
                             Key(items.first()))
                                .toUtf8());
    return data;
}

// Returns the dragged key, or an empty string for a drag this list must refuse. The process id
// keeps out drags from a second running instance, whose lists bear the same names. The name must
// be the partner's, so a list refuses its own entries and those of the other stage. An entry with
// an empty key cannot be dropped either.
QString TKolvexImportLinkList::AcceptedKey(const QMimeData* data) const
{
    if (!data || !Partner || !data->hasFormat(MimeType))
        return {};
    const QString text = QString::fromUtf8(data->data(MimeType));
    const qsizetype first = text.indexOf(u'\n');
    // Example: in "4711\nFMesPointListDB\nP1" the breaks are at 4 and 20, so the name is the 15
    // characters from 5 and the key starts at 21. With no first break the second is set to -1 too,
    // so one test below covers both malformed cases.
    const qsizetype second = first < 0 ? -1 : text.indexOf(u'\n', first + 1);
    if (second < 0 || text.left(first) != QString::number(QCoreApplication::applicationPid()) ||
        text.mid(first + 1, second - first - 1) != Partner->objectName())
        return {};
    return text.mid(second + 1);
}

// Accepts anywhere over the widget, even where there is no entry. Ignoring the enter event would
// keep Qt from sending the move events, and the entry under the pointer is tested there.
void TKolvexImportLinkList::dragEnterEvent(QDragEnterEvent* event)
{
    if (!AcceptedKey(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TKolvexImportLinkList::dragMoveEvent(QDragMoveEvent* event)
{
    // Only over an entry of this list.
    if (!AcceptedKey(event->mimeData()).isEmpty() && itemAt(event->position().toPoint()))
        event->acceptProposedAction();
    else
        event->ignore();
}

// The base class is not called, so the tree widget moves or inserts no items of its own. The key
// and the entry are checked again here, since the drop position decides which entry is linked.
void TKolvexImportLinkList::dropEvent(QDropEvent* event)
{
    const QString key = AcceptedKey(event->mimeData());
    QTreeWidgetItem* target = itemAt(event->position().toPoint());
    if (key.isEmpty() || !target) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Must stay the last step: the handlers assigned in this code can rebuild both lists, which
    // deletes the entry that target points to.
    if (OnDropped)
        OnDropped(key, target);
}

// ---------------------------------------------------------------------------------------------
// The measurement-point stage

QColor TMeth_Import_MeasurementData::InvalidLinkColor()
{
    // Both stages take the row background and the legend swatch from here, so the legend cannot
    // drift from the rows it explains.
    return QColor(255, 199, 206);
}

// Builds and wires the widgets but fills nothing; the contents come from RefreshMesPointStage.
// PNMesPoints must already have a layout. The group box is the parent of the widgets and so
// deletes them with itself.
void TMeth_Import_MeasurementData::CreateMesPointStage()
{
    using namespace Meth_Import_MeasurementData_Links_impl;
    auto* group = new QGroupBox(MessageText(kMsgMesPointAssignment), PNMesPoints);
    group->setObjectName(u"GBMesPointLinks"_s);
    PNMesPoints->layout()->addWidget(group);
    auto* grid = new QGridLayout(group);

    // The object name is part of the drag protocol, not just a label: AcceptedKey compares it with
    // the name carried in the drag data, so the names of the lists must differ.
    const auto list = [&](const QString& name, quint16 title) {
        auto* view = new TKolvexImportLinkList(group);
        view->setObjectName(name);
        view->setHeaderLabels({MessageText(title)});
        return view;
    };
    FMesPointListDB = list(u"FMesPointListDB"_s, kMsgMesPoints);
    FMesPointListData = list(u"FMesPointListData"_s, kMsgDataSource);
    // Set in both directions, so that either list can be dragged onto the other. A list without a
    // partner refuses every drag.
    FMesPointListDB->Partner = FMesPointListData;
    FMesPointListData->Partner = FMesPointListDB;
    // The key belongs to the list the drag came from, the target to the list that received it; the
    // two handlers therefore take their arguments from opposite sides.
    FMesPointListData->OnDropped = [this](const QString& key, QTreeWidgetItem* target) {
        Guarded(this, [&] { MesPointLink_DragDropDataSource(key, target); });
    };
    FMesPointListDB->OnDropped = [this](const QString& key, QTreeWidgetItem* target) {
        Guarded(this, [&] { MesPointLink_DragDropMesPoints(key, target); });
    };
    EDMesPointDBSearch = new QLineEdit(group);
    EDMesPointDBSearch->setObjectName(u"EDMesPointDBSearch"_s);
    EDMesPointDataSearch = new QLineEdit(group);
    EDMesPointDataSearch->setObjectName(u"EDMesPointDataSearch"_s);

    FMesPointLinks = new QTableWidget(group);
    FMesPointLinks->setObjectName(u"FMesPointLinks"_s);
    FMesPointLinks->setColumnCount(2);
    FMesPointLinks->setSelectionBehavior(QAbstractItemView::SelectRows);
    FMesPointLinks->setSelectionMode(QAbstractItemView::SingleSelection);
    // The grid is a read-only picture of the link table. Changes go to the table first and become
    // visible through a refresh.
    FMesPointLinks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FMesPointLinks->verticalHeader()->hide();
    FMesPointLinks->horizontalHeader()->setStretchLastSection(true);

    const auto button = [&](const QString& name, quint16 caption) {
        auto* result = new QPushButton(MessageText(caption), group);
        result->setObjectName(name);
        return result;
    };
    BTMesPointAuto = button(u"BTMesPointAuto"_s, kMsgAuto);
    BTMesPointDelete = button(u"BTMesPointDelete"_s, kMsgRemove);
    BTMesPointDeleteAll = button(u"BTMesPointDeleteAll"_s, kMsgRemoveAll);
    BTMesPointImport = button(u"BTMesPointImport"_s, kMsgImport);
    BTMesPointDeleteInvalid = new TKolvexSpeedButton(group);
    BTMesPointDeleteInvalid->setObjectName(u"BTMesPointDeleteInvalid"_s);
    // This button gets its click handler through the setup call, which is why it is missing from
    // the connections at the end.
    BTMesPointDeleteInvalid->KolvexSetup(0, 0, 0, 0, kMsgRemoveInvalid, kGlyphDeleteSelected,
                                         [this](QObject*) { Guarded(this, [this] { MesPointLink_DeleteInvalid(); }); });
    auto* swatch = new QLabel(group);
    swatch->setObjectName(u"LBMesPointLegendColor"_s);
    swatch->setFixedSize(16, 16);
    // A label does not paint the window colour of its palette unless it fills its background, so
    // without this the swatch would stay blank.
    swatch->setAutoFillBackground(true);
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, InvalidLinkColor());
    swatch->setPalette(palette);
    LBMesPointLegend = new QLabel(MessageText(kMsgInvalidLinks), group);
    LBMesPointLegend->setObjectName(u"LBMesPointLegend"_s);

    grid->addWidget(new QLabel(Colon(kMsgMesPoints), group), 0, 0);
    grid->addWidget(new QLabel(Colon(kMsgDataSource), group), 0, 1);
    grid->addWidget(new QLabel(Colon(kMsgLinks), group), 0, 2);
    grid->addWidget(EDMesPointDBSearch, 1, 0);
    grid->addWidget(EDMesPointDataSearch, 1, 1);
    grid->addWidget(FMesPointListDB, 2, 0);
    grid->addWidget(FMesPointListData, 2, 1);
    // Starts in the search row and spans two rows, so the grid stands beside both the search boxes
    // and the lists.
    grid->addWidget(FMesPointLinks, 1, 2, 2, 1);
    auto* buttons = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{BTMesPointAuto, BTMesPointDelete, BTMesPointDeleteAll,
                                                           BTMesPointDeleteInvalid, BTMesPointImport})
        buttons->addWidget(widget);
    buttons->addStretch();
    buttons->addWidget(swatch);
    buttons->addWidget(LBMesPointLegend);
    grid->addLayout(buttons, 3, 0, 1, 3);
    // Extra width goes to the column of the link grid.
    grid->setColumnStretch(2, 1);

    // Both lists share one handler, because linking needs the current entry of each and it does
    // not matter which of them was double-clicked.
    connect(FMesPointListDB, &QTreeWidget::itemDoubleClicked, this,
            [this] { Guarded(this, [this] { MesPointLink_OnDblClick(); }); });
    connect(FMesPointListData, &QTreeWidget::itemDoubleClicked, this,
            [this] { Guarded(this, [this] { MesPointLink_OnDblClick(); }); });
    connect(EDMesPointDBSearch, &QLineEdit::textChanged, this, [this] { MesPointLink_DBSearchChange(); });
    connect(EDMesPointDataSearch, &QLineEdit::textChanged, this, [this] { MesPointLink_DataSearchChange(); });
    connect(FMesPointLinks, &QTableWidget::currentCellChanged, this, [this] { MesPointLink_OnFocusedRecordChanged(); });
    connect(BTMesPointAuto, &QPushButton::clicked, this, [this] { Guarded(this, [this] { MesPointLink_Auto(); }); });
    connect(BTMesPointDelete, &QPushButton::clicked, this, [this] { Guarded(this, [this] { MesPointLink_Delete(); }); });
    connect(BTMesPointDeleteAll, &QPushButton::clicked, this,
            [this] { Guarded(this, [this] { MesPointLink_DeleteAll(); }); });
    connect(BTMesPointImport, &QPushButton::clicked, this,
            [this] { Guarded(this, [this] { MesPointLink_ImportClick(); }); });
}

// Rebuilds both lists and the grid from the link definition. The handlers change the definition
// first and then call this, so no widget holds state of its own apart from search texts and
// selection. Linked points and values are left out of the lists and reappear once their link is
// deleted. Clearing the lists destroys their items, so no item pointer may be kept across this
// call.
void TMeth_Import_MeasurementData::RefreshMesPointStage()
{
    using namespace Meth_Import_MeasurementData_Links_impl;
    TKClass_KMesImportMesPointLink* link = FMesImport->GetMesPointLink();
    FMesPointListDB->clear();
    for (const auto& [code, name] : link->MesPoints())
        if (!link->HasMesPointKolvex(code) && Matches(name, EDMesPointDBSearch->text())) {
            // A point without a name is shown by its code. The search looks at the name, while the
            // key is the code in both cases.
            auto* item = new QTreeWidgetItem(FMesPointListDB, {name.isEmpty() ? code : name});
            item->setData(0, kKeyRole, code);
        }
    FMesPointListData->clear();
    for (const QString& value : link->SourceItems())
        if (!link->HasMesPointDataSource(value) && Matches(value, EDMesPointDataSearch->text())) {
            auto* item = new QTreeWidgetItem(FMesPointListData, {value});
            item->setData(0, kKeyRole, value);
        }

    const TKClass_Table* table = link->LinkTable();
    const TKClass_FieldDefs* fields = table->GetFieldDefs();
    FMesPointLinks->setHorizontalHeaderLabels(
        {fields->GetFieldDef(TKClass_KMesImportMesPointLink::ColMesPoint)->Field_LongDisplay(),
         fields->GetFieldDef(TKClass_KMesImportMesPointLink::ColSource)->Field_LongDisplay()});
    // The indices are sorted, not the table, so the table keeps its order and a grid row still
    // knows its record. With the codes "B" in record 0 and "a" in record 1, the rows become 1, 0.
    // The order follows the stored code without regard to case, even where the name is displayed;
    // equal codes keep their table order.
    QList<qsizetype> rows;
    for (qsizetype i = 0; i < table->GetRecordCount(); ++i)
        rows << i;
    std::stable_sort(rows.begin(), rows.end(), [table](qsizetype a, qsizetype b) {
        return table->GetRecord(a)->GetValue(TKClass_KMesImportMesPointLink::ColMesPoint)
                   .compare(table->GetRecord(b)->GetValue(TKClass_KMesImportMesPointLink::ColMesPoint),
                            Qt::CaseInsensitive) < 0;
    });
    FMesPointLinks->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const TKClass_Record* record = table->GetRecord(rows[r]);
        const QString code = record->GetValue(TKClass_KMesImportMesPointLink::ColMesPoint);
        const QString pointName = link->MesPointName(code);
        const QStringList texts{pointName.isEmpty() ? code : pointName,
                                record->GetValue(TKClass_KMesImportMesPointLink::ColSource)};
        const QColor background = MesPointLink_OnCellDrawOptions(rows[r]);
        for (int c = 0; c < 2; ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            // Stores the table index, which need not equal the grid row. It is valid until the
            // table changes, so every deletion has to be followed by a refresh before the index is
            // used again.
            item->setData(kKeyRole, qlonglong(rows[r]));
            if (background.isValid())
                item->setBackground(background);
            FMesPointLinks->setItem(r, c, item);
        }
    }
    // Called directly, because the rebuild need not change the current cell and the buttons would
    // then keep their old state.
    MesPointLink_OnFocusedRecordChanged();
}

// An invalid colour means "leave the default background"; the caller tests for it. Row is an index
// in the link table, not a grid row.
QColor TMeth_Import_MeasurementData::MesPointLink_OnCellDrawOptions(qsizetype Row) const
{
    return FMesImport->GetMesPointLink()->IsValidLink(Row) ? QColor() : InvalidLinkColor();
}

// Translates the current grid row into the record index stored in its first cell. Gives -1 when no
// row is current or the cell has no item yet, which can happen while the grid is being refilled.
qsizetype TMeth_Import_MeasurementData::MesPointLinkFocusedRecord() const
{
    const QTableWidgetItem* item = FMesPointLinks->currentRow() < 0 ? nullptr
                                                                     : FMesPointLinks->item(FMesPointLinks->currentRow(), 0);
    return item ? item->data(Meth_Import_MeasurementData_Links_impl::kKeyRole).toLongLong() : -1;
}

// Removing one link needs a focused record, the other two just need rows. The button for invalid
// links is thus enabled even if all links are valid; its handler then reports that there is
// nothing to remove.
void TMeth_Import_MeasurementData::MesPointLink_OnFocusedRecordChanged()
{
    const bool rows = FMesPointLinks->rowCount() > 0;
    BTMesPointDelete->setEnabled(MesPointLinkFocusedRecord() >= 0);
    BTMesPointDeleteAll->setEnabled(rows);
    BTMesPointDeleteInvalid->setEnabled(rows);
}

// Ignored while the wizard fills its controls (FInSetup) and for the index -1 of a combo box
// without a selection.
void TMeth_Import_MeasurementData::MesPointLink_FieldChange(int Index)
{
    if (FInSetup || Index < 0)
        return;
    TKClass_KMesImportMesPointLink* link = FMesImport->GetMesPointLink();
    const QString field = CBMesPointField->itemText(Index);
    if (field != link->LinkField()) {
        // The field is set before the source items are built, because the setup call receives just
        // the imported table and not the field. Without imported data the new field is stored and
        // the items stay as they are.
        link->SetLinkField(field);
        TKolvexImportFileHelper* helper = FImportFilePreview->ImportHelper();
        if (helper->GetHasImportData())
            link->SetupDataSourceItems(helper->ImportData());
    }
    RefreshMesPointStage();
}

// Applies the same origin check as the list itself but does not ask for an entry under the
// pointer, as dragMoveEvent does.
bool TMeth_Import_MeasurementData::MesPointLink_DragOverDataSource(const QMimeData* Data) const
{
    return !FMesPointListData->AcceptedKey(Data).isEmpty();
}

bool TMeth_Import_MeasurementData::MesPointLink_DragOverMesPoints(const QMimeData* Data) const
{
    return !FMesPointListDB->AcceptedKey(Data).isEmpty();
}

// Turns a drop into the double-click case: the dragged point and the target are made current in
// their lists, then the common handler links them. Target is gone after that call, since the
// refresh clears the list.
void TMeth_Import_MeasurementData::MesPointLink_DragDropDataSource(const QString& MesPoint, QTreeWidgetItem* Target)
{
    if (QTreeWidgetItem* point = FMesPointListDB->FindKey(MesPoint))
        FMesPointListDB->setCurrentItem(point);
    FMesPointListData->setCurrentItem(Target);
    MesPointLink_OnDblClick();
}

void TMeth_Import_MeasurementData::MesPointLink_DragDropMesPoints(const QString& SourceValue, QTreeWidgetItem* Target)
{
    if (QTreeWidgetItem* value = FMesPointListData->FindKey(SourceValue))
        FMesPointListData->setCurrentItem(value);
    FMesPointListDB->setCurrentItem(Target);
    MesPointLink_OnDblClick();
}

// Links the selected entries of the two lists.
void TMeth_Import_MeasurementData::MesPointLink_OnDblClick()
{
    QTreeWidgetItem* point = FMesPointListDB->currentItem();
    QTreeWidgetItem* value = FMesPointListData->currentItem();
    // With an entry selected on one side only, a double click does nothing and gives no message.
    if (!point || !value)
        return;
    // Passes the keys, not the visible texts, as a point may be shown by its name. The refresh
    // below deletes both items, so they must not be used after it.
    FMesImport->GetMesPointLink()->AddLink(FMesPointListDB->Key(point), FMesPointListData->Key(value));
    RefreshMesPointStage();
}

void TMeth_Import_MeasurementData::MesPointLink_Auto()
{
    using namespace Meth_Import_MeasurementData_Links_impl;
    // False means that no pair was found; the user is told and the widgets stay as they are,
    // because there is nothing new to show.
    if (!FMesImport->GetMesPointLink()->AutoLink()) {
        KolvexInteraction().Inform(MessageText(kMsgNoCorrespondence), MessageText(kMsgAuto), mtInformation);
        return;
    }
    RefreshMesPointStage();
}

void TMeth_Import_MeasurementData::MesPointLink_Delete()
{
    // This is a table index, taken from the cell data. The grid row would remove the wrong link
    // whenever the sorted order differs from the table order.
    const qsizetype record = MesPointLinkFocusedRecord();
    if (record < 0)
        return;
    FMesImport->GetMesPointLink()->LinkTable()->DeleteRecord(record);
    RefreshMesPointStage();
}

void TMeth_Import_MeasurementData::MesPointLink_DeleteAll()
{
    Meth_Import_MeasurementData_Links_impl::ClearTable(FMesImport->GetMesPointLink()->LinkTable());
    RefreshMesPointStage();
}

void TMeth_Import_MeasurementData::MesPointLink_DeleteInvalid()
{
    using namespace Meth_Import_MeasurementData_Links_impl;
    // The definition decides what is invalid, by the same object that supplies IsValidLink for the
    // row colours. False means that nothing was removed.
    if (!FMesImport->GetMesPointLink()->DeleteInvalid()) {
        KolvexInteraction().Inform(MessageText(kMsgNoInvalid), MessageText(kMsgRemoveInvalid), mtInformation);
        return;
    }
    RefreshMesPointStage();
}

// Each change of the text rebuilds the whole stage, so the entries selected in either list lose
// their selection.
void TMeth_Import_MeasurementData::MesPointLink_DBSearchChange()
{
    RefreshMesPointStage();
}

void TMeth_Import_MeasurementData::MesPointLink_DataSearchChange()
{
    RefreshMesPointStage();
}

// Asks about existing links, then for the file; leaving either dialog ends the import before
// anything is changed. After the import the link field may follow the file.
void TMeth_Import_MeasurementData::MesPointLink_ImportClick()
{
    using namespace Meth_Import_MeasurementData_Links_impl;
    TKClass_KMesImportMesPointLink* link = FMesImport->GetMesPointLink();
    if (!ConfirmReplacingLinks(link->LinkTable()))
        return;
    QString fileName;
    if (!EFO_OpenFileDialog(MessageText(kMsgLinkFileFilter), fileName, kLinkFileRegKey))
        return;
    const QString firstKey = link->ImportLinks(ReadLinkSection(fileName, kMesLinkSection), false);
    // The key returned by the import is treated as a field name. It is adopted when the combo box
    // offers it and it differs from the current field; an empty or unknown key gives -1 and the
    // field stays.
    const int index = firstKey.isEmpty() ? -1 : CBMesPointField->findText(firstKey);
    if (index >= 0 && firstKey != link->LinkField()) {
        // Set before the combo box moves. Should the index change reach MesPointLink_FieldChange,
        // that method finds the field already equal and does not build the source items a second
        // time.
        link->SetLinkField(firstKey);
        CBMesPointField->setCurrentIndex(index);
        TKolvexImportFileHelper* helper = FImportFilePreview->ImportHelper();
        if (helper->GetHasImportData())
            link->SetupDataSourceItems(helper->ImportData());
    }
    RefreshMesPointStage();
}

// ---------------------------------------------------------------------------------------------
// The parameter stage

QColor TMeth_Import_MeasurementData::ExtraFieldColor()
{
    // Text colour for targets that are not part of the data type and for source columns found in
    // the class layout of the imported table.
    return QColor(0, 0, 255);
}

QColor TMeth_Import_MeasurementData::HiddenColumnColor()
{
    // Text colour for source columns that the preview grid currently hides.
    return QColor(128, 128, 128);
}

// Follows the pattern of the measurement-point stage, with three columns in the target list and a
// link grid whose factor cells react to a click. PNParameters must already have a layout.
void TMeth_Import_MeasurementData::CreateParameterStage()
{
    using namespace Meth_Import_MeasurementData_Links_impl;
    auto* group = new QGroupBox(MessageText(kMsgParameterLinks), PNParameters);
    group->setObjectName(u"GBParameterLinks"_s);
    PNParameters->layout()->addWidget(group);
    auto* grid = new QGridLayout(group);

    FParameterListDB = new TKolvexImportLinkList(group);
    FParameterListDB->setObjectName(u"FParameterListDB"_s);
    FParameterListDB->setColumnCount(3);
    FParameterListDB->setHeaderLabels({MessageText(kMsgParameter), MessageText(kMsgFieldName), MessageText(kMsgUnit)});
    // The last section must give up its stretching so that the first column takes the spare width
    // and the field name and unit keep their 85 pixels.
    FParameterListDB->header()->setStretchLastSection(false);
    FParameterListDB->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    FParameterListDB->setColumnWidth(1, 85);
    FParameterListDB->setColumnWidth(2, 85);
    FParameterListData = new TKolvexImportLinkList(group);
    FParameterListData->setObjectName(u"FParameterListData"_s);
    FParameterListData->setHeaderLabels({MessageText(kMsgDataSource)});
    FParameterListDB->Partner = FParameterListData;
    FParameterListData->Partner = FParameterListDB;
    FParameterListData->OnDropped = [this](const QString& key, QTreeWidgetItem* target) {
        Guarded(this, [&] { ParameterLink_DragDropDataSource(key, target); });
    };
    FParameterListDB->OnDropped = [this](const QString& key, QTreeWidgetItem* target) {
        Guarded(this, [&] { ParameterLink_DragDropParameters(key, target); });
    };
    EDParameterSearch = new QLineEdit(group);
    EDParameterSearch->setObjectName(u"EDParameterSearch"_s);
    EDParameterDataSearch = new QLineEdit(group);
    EDParameterDataSearch->setObjectName(u"EDParameterDataSearch"_s);

    FParameterLinks = new QTableWidget(group);
    FParameterLinks->setObjectName(u"FParameterLinks"_s);
    // The grid columns match the first five columns of the link table one to one. The refresh
    // reads values by the grid's column number and ParameterLink_OnCellClick compares that number
    // with ColFactor, so the two orders must change together.
    FParameterLinks->setColumnCount(5);
    FParameterLinks->setSelectionBehavior(QAbstractItemView::SelectRows);
    FParameterLinks->setSelectionMode(QAbstractItemView::SingleSelection);
    FParameterLinks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FParameterLinks->verticalHeader()->hide();
    FParameterLinks->horizontalHeader()->setStretchLastSection(true);

    const auto button = [&](const QString& name, quint16 caption) {
        auto* result = new QPushButton(MessageText(caption), group);
        result->setObjectName(name);
        return result;
    };
    BTParameterAuto = button(u"BTParameterAuto"_s, kMsgAuto);
    BTParameterDelete = button(u"BTParameterDelete"_s, kMsgRemove);
    BTParameterDeleteAll = button(u"BTParameterDeleteAll"_s, kMsgRemoveAll);
    BTParameterImport = button(u"BTParameterImport"_s, kMsgImport);
    BTParameterDeleteInvalid = new TKolvexSpeedButton(group);
    BTParameterDeleteInvalid->setObjectName(u"BTParameterDeleteInvalid"_s);
    BTParameterDeleteInvalid->KolvexSetup(0, 0, 0, 0, kMsgRemoveInvalid, kGlyphDeleteSelected,
                                          [this](QObject*) { Guarded(this, [this] { ParameterLink_DeleteInvalid(); }); });
    auto* swatch = new QLabel(group);
    swatch->setObjectName(u"LBParameterLegendColor"_s);
    swatch->setFixedSize(16, 16);
    swatch->setAutoFillBackground(true);
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, InvalidLinkColor());
    swatch->setPalette(palette);
    LBParameterLegend = new QLabel(MessageText(kMsgInvalidLinks), group);
    LBParameterLegend->setObjectName(u"LBParameterLegend"_s);

    grid->addWidget(new QLabel(Colon(kMsgParameter), group), 0, 0);
    grid->addWidget(new QLabel(Colon(kMsgDataSource), group), 0, 1);
    grid->addWidget(new QLabel(Colon(kMsgLinks), group), 0, 2);
    grid->addWidget(EDParameterSearch, 1, 0);
    grid->addWidget(EDParameterDataSearch, 1, 1);
    grid->addWidget(FParameterListDB, 2, 0);
    grid->addWidget(FParameterListData, 2, 1);
    grid->addWidget(FParameterLinks, 1, 2, 2, 1);
    auto* buttons = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{BTParameterAuto, BTParameterDelete, BTParameterDeleteAll,
                                                           BTParameterDeleteInvalid, BTParameterImport})
        buttons->addWidget(widget);
    buttons->addStretch();
    buttons->addWidget(swatch);
    buttons->addWidget(LBParameterLegend);
    grid->addLayout(buttons, 3, 0, 1, 3);
    grid->setColumnStretch(2, 1);

    connect(FParameterListDB, &QTreeWidget::itemDoubleClicked, this,
            [this] { Guarded(this, [this] { ParameterLink_OnDblClick(); }); });
    connect(FParameterListData, &QTreeWidget::itemDoubleClicked, this,
            [this] { Guarded(this, [this] { ParameterLink_OnDblClick(); }); });
    connect(EDParameterSearch, &QLineEdit::textChanged, this, [this] { ParameterLink_DBSearchChange(); });
    connect(EDParameterDataSearch, &QLineEdit::textChanged, this, [this] { ParameterLink_DataSearchChange(); });
    connect(FParameterLinks, &QTableWidget::currentCellChanged, this, [this] { ParameterLink_OnFocusedRecordChanged(); });
    // A single click opens the factor dialog; the grid itself allows no editing.
    connect(FParameterLinks, &QTableWidget::cellClicked, this,
            [this](int row, int column) { Guarded(this, [&] { ParameterLink_OnCellClick(row, column); }); });
    connect(BTParameterAuto, &QPushButton::clicked, this, [this] { Guarded(this, [this] { ParameterLink_Auto(); }); });
    connect(BTParameterDelete, &QPushButton::clicked, this,
            [this] { Guarded(this, [this] { ParameterLink_Delete(); }); });
    connect(BTParameterDeleteAll, &QPushButton::clicked, this,
            [this] { Guarded(this, [this] { ParameterLink_DeleteAll(); }); });
    connect(BTParameterImport, &QPushButton::clicked, this,
            [this] { Guarded(this, [this] { ParameterLink_ImportClick(); }); });
}

// Gives null without a database, for an empty descriptor or when the lookup finds nothing, so the
// callers have to cope with a missing data type.
const TKClass_MeasurementDataType* TMeth_Import_MeasurementData::ParameterLink_GetDataType(const QString& Descriptor) const
{
    if (!FDatabase || Descriptor.isEmpty())
        return nullptr;
    return FDatabase->DatabaseINV().DATATYPE_COMPLEX_FindDataType(Descriptor);
}

// Does for parameters what RefreshMesPointStage does for points, but first sets up the target
// fields for the data type chosen in the combo box, as the list is filled from them. Without a
// chosen type the setup receives null.
void TMeth_Import_MeasurementData::RefreshParameterStage()
{
    using namespace Meth_Import_MeasurementData_Links_impl;
    TKClass_KMesImportParameterLink* link = FMesImport->GetParameterLink();
    const TKClass_MeasurementDataType* dataType =
        CBDataType->currentIndex() < 0 ? nullptr : ParameterLink_GetDataType(CBDataType->currentData().toString());
    link->SetupDataTypeFields(dataType, FMesImport->GetDataSource()->GetImportFormat() == kmipfo_ldm);
    // The fields of the sample table join those of the data type, hence after the setup call. They
    // are added when a data type is found, samples are imported and the sample structure has field
    // definitions.
    if (dataType && FImportSamples && FSampleTableStructure && FSampleTableStructure->FieldDefs())
        link->AddSampleTableFields(FSampleTableStructure->FieldDefs());

    FParameterListDB->clear();
    const TKClass_FieldDefs* targets = link->TargetFields();
    for (qsizetype i = 0; i < targets->Count(); ++i) {
        const TKClass_FieldDef* field = targets->GetFieldDef(i);
        if (link->HasDataTypeParameter(field->Field_Name()))
            continue;
        // A hit in either the long or the short name is enough: "temp" keeps a field with the long
        // name "Air temperature" and the short name "T1". The unit is not searched.
        const QString search = EDParameterSearch->text();
        if (!Matches(field->Field_Long(), search) && !Matches(field->Field_Name(), search))
            continue;
        auto* item = new QTreeWidgetItem(FParameterListDB, {field->Field_Long(), field->Field_Name(), field->Field_Unit()});
        item->setData(0, kKeyRole, field->Field_Name());
        // An invalid colour leaves the default text colour. The foreground belongs to a single
        // column, so it is set on all three.
        if (const QColor colour = ParameterLink_CustomDrawDataCellDataType(field->Field_Name()); colour.isValid())
            for (int c = 0; c < 3; ++c)
                item->setForeground(c, colour);
    }
    FParameterListData->clear();
    for (const QString& column : link->SourceItems())
        if (!link->HasParameterDataSource(column) && Matches(column, EDParameterDataSearch->text())) {
            auto* item = new QTreeWidgetItem(FParameterListData, {column});
            item->setData(0, kKeyRole, column);
            item->setToolTip(0, ParameterLink_GetCellHint(column));
            if (const QColor colour = ParameterLink_CustomDrawDataCellSource(column); colour.isValid())
                item->setForeground(0, colour);
        }

    const TKClass_Table* table = link->LinkTable();
    const TKClass_FieldDefs* fields = table->GetFieldDefs();
    QStringList captions;
    for (qint32 c = TKClass_KMesImportParameterLink::ColLong; c <= TKClass_KMesImportParameterLink::ColFactor; ++c)
        captions << fields->GetFieldDef(c)->Field_LongDisplay();
    FParameterLinks->setHorizontalHeaderLabels(captions);
    QList<qsizetype> rows;
    for (qsizetype i = 0; i < table->GetRecordCount(); ++i)
        rows << i;
    // Sorts indices as on the measurement-point stage, here by the long name, so each grid row
    // keeps the index of its record.
    std::stable_sort(rows.begin(), rows.end(), [table](qsizetype a, qsizetype b) {
        return table->GetRecord(a)->GetValue(TKClass_KMesImportParameterLink::ColLong)
                   .compare(table->GetRecord(b)->GetValue(TKClass_KMesImportParameterLink::ColLong),
                            Qt::CaseInsensitive) < 0;
    });
    FParameterLinks->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const TKClass_Record* record = table->GetRecord(rows[r]);
        const QColor background = ParameterLink_OnCellDrawOptions(rows[r]);
        for (int c = 0; c < 5; ++c) {
            auto* item = new QTableWidgetItem(record->GetValue(c));
            item->setData(kKeyRole, qlonglong(rows[r]));
            if (background.isValid())
                item->setBackground(background);
            FParameterLinks->setItem(r, c, item);
        }
    }
    ParameterLink_OnFocusedRecordChanged();
}

// Builds the tooltip of a source column from its first values, so the user can recognise the
// content. Cells of "1.5", empty and "2" in a column "Depth" end in "1.5; 2". Without imported
// data, or for a column the table lacks, the hint is empty.
QString TMeth_Import_MeasurementData::ParameterLink_GetCellHint(const QString& Column) const
{
    using namespace Meth_Import_MeasurementData_Links_impl;
    TKolvexImportFileHelper* helper = FImportFilePreview->ImportHelper();
    if (!helper->GetHasImportData())
        return {};
    const TKClass_Table* data = helper->ImportData();
    const qint32 index = data->GetFieldDefs()->FindFieldIndex(Column);
    if (index < 0)
        return {};
    QStringList values;
    // The type is spelled out because the record count and the constant have different integer
    // types, which std::min would otherwise reject.
    for (qsizetype i = 0; i < std::min<qsizetype>(data->GetRecordCount(), kHintValues); ++i) {
        const QString value = data->GetRecord(i)->GetValue(index);
        if (!value.isEmpty())
            values << value;
    }
    QString hint = Column + u"  "_s + MessageText(kMsgContent) + u": "_s + values.join(u"; "_s);
    if (hint.size() > kHintLength)
        hint = hint.left(kHintLength) + u"..."_s;
    return hint;
}

// The first match wins: a column of the class layout gets the extra colour even if the preview
// hides it too. The cast gives null when the class data is absent or of another type, and the
// check is then skipped.
QColor TMeth_Import_MeasurementData::ParameterLink_CustomDrawDataCellSource(const QString& Column) const
{
    TKolvexImportFileHelper* helper = FImportFilePreview->ImportHelper();
    if (helper->GetHasImportData())
        if (const auto* layout = dynamic_cast<const TKClass_FieldDefs*>(helper->ImportData()->GetTableClassData());
            layout && layout->HasField(Column))
            return ExtraFieldColor();
    // The hidden test applies once the view shows at least one column. Without that condition a
    // view with no visible columns would turn every source column grey.
    if (const TKolvexCxGrid* grid = FImportFilePreview->KolvexCxGrid())
        if (const TKolvexCxTableView* view = grid->KolvexRootLevelView();
            view && view->VisibleFieldColumns().size() > 0 && !view->IsColumnVisible(Column))
            return HiddenColumnColor();
    return {};
}

// The condition covers both parts: a field keeps the default colour when a data type is found and
// contains it. Without a data type all targets are drawn as extra fields.
QColor TMeth_Import_MeasurementData::ParameterLink_CustomDrawDataCellDataType(const QString& FieldName) const
{
    const TKClass_MeasurementDataType* dataType = ParameterLink_GetDataType(FMesImport->GetParameterLink()->DataType());
    return dataType && dataType->FIELDDEFS_DATTYPE_FindFieldDef(FieldName) ? QColor() : ExtraFieldColor();
}

QColor TMeth_Import_MeasurementData::ParameterLink_OnCellDrawOptions(qsizetype Row) const
{
    return FMesImport->GetParameterLink()->IsValidLink(Row) ? QColor() : InvalidLinkColor();
}

qsizetype TMeth_Import_MeasurementData::ParameterLinkFocusedRecord() const
{
    const QTableWidgetItem* item =
        FParameterLinks->currentRow() < 0 ? nullptr : FParameterLinks->item(FParameterLinks->currentRow(), 0);
    return item ? item->data(Meth_Import_MeasurementData_Links_impl::kKeyRole).toLongLong() : -1;
}

void TMeth_Import_MeasurementData::ParameterLink_OnFocusedRecordChanged()
{
    const bool rows = FParameterLinks->rowCount() > 0;
    BTParameterDelete->setEnabled(ParameterLinkFocusedRecord() >= 0);
    BTParameterDeleteAll->setEnabled(rows);
    BTParameterDeleteInvalid->setEnabled(rows);
}

// The new type is stored first, the existing links are checked against it, and the refresh comes
// last so that the rebuilt grid shows the outcome of the check. The check receives null if the
// descriptor cannot be resolved.
void TMeth_Import_MeasurementData::ParameterLink_DataTypeChange(int Index)
{
    if (FInSetup || Index < 0)
        return;
    TKClass_KMesImportParameterLink* link = FMesImport->GetParameterLink();
    link->SetDataType(CBDataType->itemData(Index).toString());
    link->CheckLinks(ParameterLink_GetDataType(link->DataType()));
    RefreshParameterStage();
}

bool TMeth_Import_MeasurementData::ParameterLink_DragOverDataSource(const QMimeData* Data) const
{
    return !FParameterListData->AcceptedKey(Data).isEmpty();
}

bool TMeth_Import_MeasurementData::ParameterLink_DragOverParameters(const QMimeData* Data) const
{
    return !FParameterListDB->AcceptedKey(Data).isEmpty();
}

// Selects both sides and reuses the double-click handler, so dragging and double-clicking create
// links by one path.
void TMeth_Import_MeasurementData::ParameterLink_DragDropDataSource(const QString& FieldName, QTreeWidgetItem* Target)
{
    if (QTreeWidgetItem* field = FParameterListDB->FindKey(FieldName))
        FParameterListDB->setCurrentItem(field);
    FParameterListData->setCurrentItem(Target);
    ParameterLink_OnDblClick();
}

void TMeth_Import_MeasurementData::ParameterLink_DragDropParameters(const QString& Column, QTreeWidgetItem* Target)
{
    if (QTreeWidgetItem* value = FParameterListData->FindKey(Column))
        FParameterListData->setCurrentItem(value);
    FParameterListDB->setCurrentItem(Target);
    ParameterLink_OnDblClick();
}

// Links the selected entries of the two lists.
void TMeth_Import_MeasurementData::ParameterLink_OnDblClick()
{
    QTreeWidgetItem* field = FParameterListDB->currentItem();
    QTreeWidgetItem* column = FParameterListData->currentItem();
    if (!field || !column)
        return;
    TKClass_KMesImportParameterLink* link = FMesImport->GetParameterLink();
    // The link is made from the field definition, not from its name, so the key is resolved among
    // the current targets first. The refresh sets those targets up again, so the pointer must not
    // be used after it.
    const TKClass_FieldDef* target = link->TargetFields()->FindFieldDef(FParameterListDB->Key(field));
    if (!target)
        return;
    link->AddLink(target, FParameterListData->Key(column));
    RefreshParameterStage();
}

// The factor of a numeric parameter of the data type, in the factor column.
void TMeth_Import_MeasurementData::ParameterLink_OnCellClick(int Row, int Column)
{
    using namespace Meth_Import_MeasurementData_Links_impl;
    if (Column != TKClass_KMesImportParameterLink::ColFactor)
        return;
    const QTableWidgetItem* cell = FParameterLinks->item(Row, Column);
    if (!cell)
        return;
    TKClass_KMesImportParameterLink* link = FMesImport->GetParameterLink();
    // The cell carries the table index because the grid is sorted by long name. A missing record
    // leads to a null field below and ends the method.
    TKClass_Record* record = link->LinkTable()->FindRecord(cell->data(kKeyRole).toLongLong());
    const TKClass_MeasurementDataType* dataType = ParameterLink_GetDataType(link->DataType());
    // Looked up by short name in the data type itself, so a target that comes solely from the
    // sample table has no factor to edit.
    const TKClass_FieldDef* field =
        record && dataType ? dataType->FIELDDEFS_DATTYPE_FindFieldDef(record->GetValue(TKClass_KMesImportParameterLink::ColShort))
                           : nullptr;
    if (!field || !field->IsNumeric())
        return;
    bool ok = false;
    // An empty or unreadable factor starts the dialog at 1, which leaves values unchanged.
    double factor = record->GetValue(TKClass_KMesImportParameterLink::ColFactor).toDouble(&ok);
    if (!ok)
        factor = 1;
    // The item rectangle is relative to the viewport, not to the table with its header, so the
    // viewport has to do the mapping. The dialog then opens at the upper right corner of the
    // clicked cell.
    const QPoint corner = FParameterLinks->viewport()->mapToGlobal(FParameterLinks->visualItemRect(cell).topRight());
    if (!InputRealDialog(factor, field->Field_Long(), Colon(kMsgFactor), 0, 0, 4, 1, corner))
        return;
    // Reached after the dialog was confirmed; cancelling leaves the record untouched. The factor
    // is stored as text like the other values, and the refresh then replaces the clicked cell, so
    // the cell pointer ends here.
    record->SetValue(TKClass_KMesImportParameterLink::ColFactor, FloatToStrShort(factor));
    RefreshParameterStage();
}

void TMeth_Import_MeasurementData::ParameterLink_Auto()
{
    using namespace Meth_Import_MeasurementData_Links_impl;
    if (!FMesImport->GetParameterLink()->AutoLink()) {
        KolvexInteraction().Inform(MessageText(kMsgNoCorrespondence), MessageText(kMsgAuto), mtInformation);
        return;
    }
    RefreshParameterStage();
}

void TMeth_Import_MeasurementData::ParameterLink_Delete()
{
    // An index into the link table; the refresh afterwards renews the indices stored in the cells,
    // which the deletion has made stale.
    const qsizetype record = ParameterLinkFocusedRecord();
    if (record < 0)
        return;
    FMesImport->GetParameterLink()->LinkTable()->DeleteRecord(record);
    RefreshParameterStage();
}

// Removes all links without asking, unlike the import, which confirms first.
void TMeth_Import_MeasurementData::ParameterLink_DeleteAll()
{
    Meth_Import_MeasurementData_Links_impl::ClearTable(FMesImport->GetParameterLink()->LinkTable());
    RefreshParameterStage();
}

void TMeth_Import_MeasurementData::ParameterLink_DeleteInvalid()
{
    using namespace Meth_Import_MeasurementData_Links_impl;
    if (!FMesImport->GetParameterLink()->DeleteInvalid()) {
        KolvexInteraction().Inform(MessageText(kMsgNoInvalid), MessageText(kMsgRemoveInvalid), mtInformation);
        return;
    }
    RefreshParameterStage();
}

void TMeth_Import_MeasurementData::ParameterLink_DBSearchChange()
{
    RefreshParameterStage();
}

void TMeth_Import_MeasurementData::ParameterLink_DataSearchChange()
{
    RefreshParameterStage();
}

// The link lines are matched to a data type, so one must be chosen. This is tested before the
// question about existing links, so that nobody agrees to replace links for an import that cannot
// run.
void TMeth_Import_MeasurementData::ParameterLink_ImportClick()
{
    using namespace Meth_Import_MeasurementData_Links_impl;
    TKClass_KMesImportParameterLink* link = FMesImport->GetParameterLink();
    // Two conditions: the combo box must have a selection, and the descriptor stored in the link
    // definition must resolve to a data type.
    const TKClass_MeasurementDataType* dataType =
        CBDataType->currentIndex() < 0 ? nullptr : ParameterLink_GetDataType(link->DataType());
    if (!dataType) {
        KolvexInteraction().Inform(MessageText(kMsgChooseDataType), MessageText(FMethodCaptionID), mtInformation);
        return;
    }
    if (!ConfirmReplacingLinks(link->LinkTable()))
        return;
    QString fileName;
    if (!EFO_OpenFileDialog(MessageText(kMsgLinkFileFilter), fileName, kLinkFileRegKey))
        return;
    link->ImportLinks(dataType, ReadLinkSection(fileName, kParameterLinkSection));
    RefreshParameterStage();
}
