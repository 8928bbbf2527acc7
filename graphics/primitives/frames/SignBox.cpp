/*
 * Draws and manages two pickers for signs, symbols, colours and fonts: a combo box and a grid with
 * a name list. Style and table names decide the number of entries, and both controls paint them
 * through the shared DrawCell function instead of storing pictures. In the combo box, a change of
 * style or table refills the items, and user choices end in GDIChanged. In the sign box, FSgnIndex
 * is the current entry; clicks, chosen names and setters change it, then bring the grid selection
 * and the name list into line. Filling and selecting run with signals blocked, so SgnChange stands
 * for a user's choice.
 */
#include "graphics/primitives/frames/SignBox.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexColor.h"
#include "graphics/primitives/DrawCell.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_ColorPalette.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/frames/GraphicsColorDialog.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QStylePainter>

namespace SignBox_impl {
namespace {

constexpr quint16 kMsgIndividually = 3042;
constexpr quint8 kDefaultCharSet = 1;
constexpr quint8 kMacCharSet = 77;
// The character set number is kept beside the item text under this role, because the items are
// sorted by name and their position says nothing about the number.
constexpr int kCharSetRole = Qt::UserRole + 1;

bool colorStyle(TSignStyle style)
{
    return style == sbsColor || style == sbsUniqueColor;
}

// The items of the list drawn by the box.
class TGDIItemDelegate final : public QStyledItemDelegate {
public:
    explicit TGDIItemDelegate(TKolvexGDIComboBox* box)
        : QStyledItemDelegate(box)
        , FBox(box)
    {
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The row is passed on as the item index, so the open list and the closed box share the
        // drawing in DrawItem.
        FBox->DrawItem(*painter, option.rect, index.row(), option.state & QStyle::State_Selected);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Leaves at least 6 pixels beyond the font height, as the cells are drawn pictures and not
        // just text.
        size.setHeight(std::max(size.height(), option.fontMetrics.height() + 6));
        return size;
    }

private:
    TKolvexGDIComboBox* FBox;
};

} // namespace
} // namespace SignBox_impl

// ---- TKolvexGDIComboBox ----

TKolvexGDIComboBox* MakeFrameGDIComboBox(QWidget* parent, const char* name, TSignStyle style, int left, int top,
                                         int width)
{
    auto* box = new TKolvexGDIComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->SetGDIStyle(style);
    box->setGeometry(left, top, width, 22);
    return box;
}

TKolvexGDIComboBox::TKolvexGDIComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setItemDelegate(new SignBox_impl::TGDIItemDelegate(this));
    connect(this, qOverload<int>(&QComboBox::activated), this, &TKolvexGDIComboBox::Activated);
}

// In this mode item 0 is the freely chosen colour and the palette starts at item 1. Each
// conversion between item and palette index must allow for that shift.
bool TKolvexGDIComboBox::CustomColorMode() const
{
    return SignBox_impl::colorStyle(FGDIStyle) && FCustomColorStyle;
}

void TKolvexGDIComboBox::SetGDIStyle(TSignStyle value)
{
    if (value == FGDIStyle)
        return;
    FGDIStyle = value;
    RebuildItems();
}

void TKolvexGDIComboBox::SetCustomColorStyle(bool value)
{
    if (value == FCustomColorStyle)
        return;
    FCustomColorStyle = value;
    // The flag adds an item in the colour styles alone, so other styles keep their items and
    // selection.
    if (SignBox_impl::colorStyle(FGDIStyle))
        RebuildItems();
}

void TKolvexGDIComboBox::SetColTab(const QString& value)
{
    if (value == FColTab)
        return;
    FColTab = value;
    RebuildItems();
}

void TKolvexGDIComboBox::SetCharSetFontName(const QString& value)
{
    // The font name is taken only in the character set style; set the style first, or the name is
    // dropped.
    if (FGDIStyle != sbsCharSet || value == FCharSetFontName)
        return;
    FCharSetFontName = value;
    RebuildItems();
}

// Without a sign registry the standard colours serve for both colour styles, whatever table name
// is set.
const TKClass_ColorPalette* TKolvexGDIComboBox::ColorTable() const
{
    if (const TSGN_SgnReg* registry = SignRegistry())
        return FGDIStyle == sbsUniqueColor ? registry->GetUniqueColorTable(FColTab) : registry->GetColorTable(FColTab);
    return StandardColors();
}

// Refills the list for the current style; the previous selection is not restored, so callers set
// the index, colour or name afterwards.
void TKolvexGDIComboBox::RebuildItems()
{
    using namespace SignBox_impl;
    // Clearing and filling move the current index, which must not reach listeners as a change.
    const QSignalBlocker quiet(this);
    clear();
    switch (FGDIStyle) {
    case sbsFont: {
        QStringList families;
        for (const QString& family : QFontDatabase::families()) {
            if (!families.contains(family))
                families.append(family);
        }
        addItems(families);
        break;
    }
    case sbsCharSet: {
        TStringList sets;
        GetFaceCharSets(FCharSetFontName, sets);
        QList<quint8> listed;
        for (qsizetype i = 0; i < sets.Count(); ++i) {
            // The list carries the character set number in the object pointer's value itself; it
            // is not an address and must not be dereferenced.
            const auto charSet = quint8(reinterpret_cast<quintptr>(sets.Objects(i)));
            // A character set reported several times is listed once, under the first name that
            // came with it.
            if (charSet == kMacCharSet || listed.contains(charSet))
                continue;
            listed.append(charSet);
            const QString name = sets.Strings(i);
            int at = 0;
            // Inserts in name order without regard to case. With Arabic and Greek listed, Baltic
            // stops at position 1; a name equal to a listed one goes after it.
            while (at < count() && itemText(at).compare(name, Qt::CaseInsensitive) <= 0)
                ++at;
            insertItem(at, name, QVariant());
            setItemData(at, charSet, kCharSetRole);
        }
        break;
    }
    case sbsUsrFill:
    case sbsUsrLine:
    case sbsUsrFont:
    case sbsUsrSymb:
    case sbsUsrColor:
    case sbsNone:
        break;
    default: {
        // A negative count is treated as an empty table. In custom colour mode one item remains
        // even then, for the free colour.
        qint32 entries = std::max(0, SignStyleEntryCount(FGDIStyle, ActSignTable, ActSymbTable, FColTab));
        if (CustomColorMode())
            ++entries;
        for (qint32 i = 0; i < entries; ++i)
            addItem(QString::number(i));
        break;
    }
    }
}

void TKolvexGDIComboBox::SelectItem(int index)
{
    if (index != currentIndex())
        setCurrentIndex(index);
}

// Gives the palette or table index, not the item position. In custom colour mode item 4 gives 3,
// and item 0 or no selection gives -1.
qint32 TKolvexGDIComboBox::GDIIndex() const
{
    if (CustomColorMode())
        return currentIndex() <= 0 ? -1 : currentIndex() - 1;
    return currentIndex();
}

void TKolvexGDIComboBox::SetGDIIndex(qint32 value)
{
    FGDIIndex = value;
    // Fonts and character sets are chosen by name or number, so their selection is left alone
    // here.
    if (FGDIStyle == sbsFont || FGDIStyle == sbsCharSet)
        return;
    if (CustomColorMode() && value == -1) {
        SelectItem(0);
        return;
    }
    qint32 position = 0;
    switch (FGDIStyle) {
    case sbsBitMap:
    case sbsLine:
    case sbsVector:
    case sbsSymbol:
    case sbsColor:
    case sbsUniqueColor: {
        const qint32 entries = SignStyleEntryCount(FGDIStyle, ActSignTable, ActSymbTable, FColTab);
        // An index outside the table falls back to the first entry. With 16 colours in custom
        // colour mode, 3 selects item 4 and 20 selects item 1.
        position = value >= 0 && value < entries ? value : 0;
        break;
    }
    default:
        break;
    }
    SelectItem(CustomColorMode() ? position + 1 : position);
}

qint32 TKolvexGDIComboBox::GDIColor() const
{
    if (!SignBox_impl::colorStyle(FGDIStyle))
        return 0;
    const TKClass_ColorPalette* table = ColorTable();
    if (CustomColorMode()) {
        if (currentIndex() <= 0)
            return FCustomColor;
        return table ? table->GetColor(currentIndex() - 1) : 0;
    }
    return table ? table->GetColor(currentIndex()) : 0;
}

// Selects the palette entry with this colour. If the palette lacks it, custom colour mode shows it
// as the free colour in item 0, while plain mode clears the selection.
void TKolvexGDIComboBox::SetGDIColor(qint32 value)
{
    if (!SignBox_impl::colorStyle(FGDIStyle))
        return;
    const TKClass_ColorPalette* table = ColorTable();
    const qint32 position = table ? table->GetColorIndexByColor(value) : -1;
    if (CustomColorMode()) {
        FCustomColor = value;
        SelectItem(position >= 0 ? position + 1 : 0);
        // SelectItem does nothing when item 0 is already current, yet its colour swatch may have
        // changed.
        update();
    } else {
        SelectItem(position);
    }
}

QString TKolvexGDIComboBox::GDIFontName() const
{
    return FGDIStyle == sbsFont ? currentText() : QString();
}

// Compares without regard to case; a font that is not in the list leaves the selection as it is.
void TKolvexGDIComboBox::SetGDIFontName(const QString& value)
{
    if (FGDIStyle != sbsFont || value.compare(currentText(), Qt::CaseInsensitive) == 0)
        return;
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).compare(value, Qt::CaseInsensitive) == 0) {
            SelectItem(i);
            return;
        }
    }
}

// Without a selection or a stored number the default character set is returned.
quint8 TKolvexGDIComboBox::CharSet() const
{
    const QVariant value = currentIndex() >= 0 ? itemData(currentIndex(), SignBox_impl::kCharSetRole) : QVariant();
    return value.isValid() ? quint8(value.toUInt()) : SignBox_impl::kDefaultCharSet;
}

void TKolvexGDIComboBox::SetCharSet(quint8 value)
{
    // An unlisted character set gives -1 from findData, which clears the selection.
    SelectItem(findData(value, SignBox_impl::kCharSetRole));
}

bool TKolvexGDIComboBox::ChooseCustomColor()
{
    qint32 color = FCustomColor;
    if (!ExecuteColorDialog(this, color))
        return false;
    FCustomColor = color;
    update();
    return true;
}

void TKolvexGDIComboBox::Activated(int index)
{
    // The flag is used up here, so that one closing of the list counts for one choice. Stepping
    // onto item 0 with the keys sends the same signal but must not open the colour dialog.
    const bool fromList = FListSelected;
    FListSelected = false;
    if (CustomColorMode() && index == 0 && fromList) {
        // A cancelled dialog keeps the old custom colour, so no change is reported.
        if (!ChooseCustomColor())
            return;
    }
    Q_EMIT GDIChanged();
}

void TKolvexGDIComboBox::hidePopup()
{
    // Qt closes the list before it sends activated, so the flag is set by the time Activated runs.
    FListSelected = true;
    QComboBox::hidePopup();
}

void TKolvexGDIComboBox::keyPressEvent(QKeyEvent* event)
{
    // Clears a flag left by a list that was closed without a choice.
    FListSelected = false;
    // Return on the custom item opens the colour dialog directly, which is how the keyboard
    // reaches it without the list.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && CustomColorMode()
        && currentIndex() == 0) {
        if (ChooseCustomColor())
            Q_EMIT GDIChanged();
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void TKolvexGDIComboBox::DrawItem(QPainter& painter, const QRect& rect, int index, bool selected) const
{
    using namespace SignBox_impl;
    painter.save();
    painter.fillRect(rect, selected ? palette().highlight() : palette().base());
    const QColor textColor = selected ? palette().highlightedText().color() : palette().text().color();
    // Index -1, an empty selection, gets the background and nothing else.
    if (index >= 0 && index < count()) {
        if (CustomColorMode() && index == 0) {
            // The swatch takes the left third and the caption the rest. In a rectangle from 0 with
            // width 90, the swatch covers 1 to 28 and the text runs from 34 to 89.
            const QRect box(rect.left() + 1, rect.top() + 1, rect.width() / 3 - 2, rect.height() - 2);
            painter.fillRect(box, KolvexCxColor(quint32(FCustomColor)));
            painter.setPen(textColor);
            painter.drawText(QRect(box.right() + 1 + 5, rect.top(), rect.right() - box.right() - 5, rect.height()),
                             Qt::AlignLeft | Qt::AlignVCenter, MessageText(kMsgIndividually) + QStringLiteral("..."));
        } else if (FGDIStyle == sbsFont || FGDIStyle == sbsCharSet) {
            QFont face = painter.font();
            // A font's name is shown in that font; bold and italic are switched off so that the
            // faces stay comparable.
            if (FGDIStyle == sbsFont) {
                face.setFamilies({itemText(index)});
                face.setBold(false);
                face.setItalic(false);
            }
            painter.setFont(face);
            painter.setPen(textColor);
            painter.drawText(rect.adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, itemText(index));
        } else {
            TKolvexDC dc(painter);
            // Palette entries sit one item lower in the list when the custom colour leads it,
            // hence the step back.
            DrawCell(dc, FGDIStyle, ActSignTable, ActSymbTable, FColTab, CustomColorMode() ? index - 1 : index, false,
                     rect);
        }
    }
    painter.restore();
}

void TKolvexGDIComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style draws just the frame and the arrow. The current item is painted into the edit
    // field by DrawItem, as in the list but without the highlight.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    DrawItem(painter, field, currentIndex(), false);
}

// ---- TSgnDrawGrid ----

namespace SignBox_impl {
namespace {

class TSgnCellDelegate final : public QStyledItemDelegate {
public:
    explicit TSgnCellDelegate(TSgnDrawGrid* grid)
        : QStyledItemDelegate(grid)
        , FGrid(grid)
    {
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        FGrid->DrawCell(*painter, index.row(), index.column(), option.rect);
        // The base class does not paint here, so the selection has to be drawn as well. The frame
        // is inset by a pixel so that the two-pixel pen stays within the cell.
        if (option.state & QStyle::State_Selected) {
            painter->save();
            painter->setPen(QPen(option.palette.highlight().color(), 2));
            painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
            painter->restore();
        }
    }

private:
    TSgnDrawGrid* FGrid;
};

} // namespace
} // namespace SignBox_impl

TSgnDrawGrid::TSgnDrawGrid(QWidget* parent)
    : TKolvexDrawGrid(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar is permanently shown because SetColumnWidths subtracts its width in any case.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setShowGrid(true);
    setItemDelegate(new SignBox_impl::TSgnCellDelegate(this));
}

// Entries run row by row: with 4 columns, row 2 and column 1 show entry 9. GridCellClicked and
// SelectSgnIndexCell rely on the same order.
void TSgnDrawGrid::DrawCell(QPainter& painter, int Row, int Col, const QRect& rect) const
{
    TKolvexDC dc(painter);
    ::DrawCell(dc, ActSgnStyle, ActSignTab, ActSymbTab, ActColrTab, Col + Row * columnCount(), ActSgnColor, rect);
}

void TSgnDrawGrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // A cell refused by CellClicked does not reach the base class, so the selection stays where it
    // was. The event is accepted to keep it from going on to the parent.
    if (!index.isValid() || (CellClicked && !CellClicked(index.row(), index.column()))) {
        event->accept();
        return;
    }
    TKolvexDrawGrid::mousePressEvent(event);
}

void TSgnDrawGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    TKolvexDrawGrid::mouseDoubleClickEvent(event);
    Q_EMIT CellDoubleClicked();
}

// ---- TSignBox ----

TSignBox::TSignBox(QWidget* parent)
    : TKolvexPanel(parent)
{
    SetPanelStyle(kps_GroupBox);
    SgnLab = new TKolvexLabel(this);
    SgnLab->move(1, 1);
    SgnGridBorder = new TKolvexComponentBorder(this);
    // The grid is a child of the border, so its geometry in resizeEvent is relative to the border
    // and starts at 0, 0.
    SgnGrid = new TSgnDrawGrid(SgnGridBorder);
    SgnLab->setBuddy(SgnGrid);
    SgnGrid->CellClicked = [this](int Row, int Col) { return GridCellClicked(Row, Col); };
    connect(SgnGrid, &TSgnDrawGrid::CellDoubleClicked, this, &TSignBox::SgnDblClick);
    SgnGrid->setColumnCount(FColCnt);
    SgnGrid->setRowCount(FRowCnt + 1);
    // Comes last, as it fills the names from the grid's tables and lays out the border and the
    // grid, which must exist by then.
    SetShowNames(true);
}

int TSignBox::NameListHeight() const
{
    return SgnCBN ? SgnCBN->sizeHint().height() : 0;
}

// SetShowNames calls this directly with a null event to lay the box out again, so the body must
// not read from the event.
void TSignBox::resizeEvent(QResizeEvent* event)
{
    TKolvexPanel::resizeEvent(event);
    const int top = FShowNames ? NameListHeight() : SgnLab->height();
    // The grid gets what the name list or label leaves. With a height of 200 and a list of 24, the
    // border is 166 high and starts at 33.
    const int borderHeight = std::max(0, height() - top - 10);
    SgnGridBorder->setGeometry(1, height() - borderHeight - 1, std::max(0, width() - 3), borderHeight);
    SgnGrid->setGeometry(0, 0, SgnGridBorder->width(), SgnGridBorder->height());
    if (SgnCBN)
        SgnCBN->setGeometry(1, 1, std::max(0, width() - 3), NameListHeight());
    SetRowHeights();
    SetColumnWidths();
}

void TSignBox::SetColumnWidths()
{
    if (FColCnt == 0)
        return;
    // Scroll bar, frame and a grid line per column are taken off. A border of 200 with a bar of 16
    // and 4 columns gives (200 - 16 - 4) / 4 - 1 = 44.
    const int width = (SgnGridBorder->width() - SgnGrid->verticalScrollBar()->sizeHint().width() - 4) / FColCnt - 1;
    for (int c = 0; c < SgnGrid->columnCount(); ++c)
        SgnGrid->setColumnWidth(c, std::max(1, width));
    if (SgnCBN)
        SgnCBN->resize(std::max(0, SgnGridBorder->width() - 1), SgnCBN->height());
}

void TSignBox::SetRowHeights()
{
    if (FRowCnt == 0)
        return;
    // Sizes the rows so that FRowCnt of them fill the visible height: 100 pixels and 4 rows give
    // (100 - 4 - 4) / 4 = 23.
    const int height = (SgnGridBorder->height() - FRowCnt - 4) / FRowCnt;
    for (int r = 0; r < SgnGrid->rowCount(); ++r)
        SgnGrid->setRowHeight(r, std::max(1, height));
}

void TSignBox::SetRowCnt(int value)
{
    if (value == FRowCnt)
        return;
    // Just stored: the row heights follow at the next resize, the grid's row count at the next
    // Rebuild.
    FRowCnt = value;
}

void TSignBox::SetColCnt(int value)
{
    if (value == FColCnt)
        return;
    FColCnt = value;
    SgnGrid->setColumnCount(value);
}

void TSignBox::SetColRowCnt(int NewColCnt, int NewRowCnt)
{
    FColCnt = NewColCnt;
    FRowCnt = NewRowCnt;
    SgnGrid->setColumnCount(NewColCnt);
    SetColumnWidths();
    Rebuild();
}

void TSignBox::SetShowNames(bool value)
{
    if (value == FShowNames)
        return;
    FShowNames = value;
    if (value) {
        SgnCBN = new QComboBox(this);
        SgnCBN->setObjectName(QStringLiteral("SgnCBN"));
        SgnCBN->setGeometry(1, 1, std::max(0, SgnGridBorder->width()), SgnCBN->sizeHint().height());
        SgnCBN->show();
        connect(SgnCBN, qOverload<int>(&QComboBox::activated), this, &TSignBox::NameChosen);
        FillNames();
        ShowName();
    } else {
        delete SgnCBN;
        // The other methods take a null pointer as the sign that there is no name list.
        SgnCBN = nullptr;
    }
    resizeEvent(nullptr);
}

void TSignBox::SetSgnStyle(TSignStyle value)
{
    if (value == FSgnStyle)
        return;
    FSgnStyle = value;
    SgnGrid->ActSgnStyle = value;
    Rebuild();
}

qint32 TSignBox::EntryCount() const
{
    return SignStyleEntryCount(FSgnStyle, SgnGrid->ActSignTab, SgnGrid->ActSymbTab, SgnGrid->ActColrTab);
}

// Styles outside this list have no valid index, so SetSgnIndex ends at 0 for them.
bool TSignBox::IndexValid(qint32 value) const
{
    switch (FSgnStyle) {
    case sbsBitMap:
    case sbsLine:
    case sbsVector:
    case sbsSymbol:
    case sbsColor:
    case sbsUsrFill:
    case sbsUsrLine:
    case sbsUsrFont:
    case sbsUsrSymb:
    case sbsUsrColor:
        return value >= 0 && value < EntryCount();
    default:
        return false;
    }
}

void TSignBox::SetSgnIndex(qint32 value)
{
    if (value == FSgnIndex)
        return;
    // An index that is not valid selects entry 0 instead of keeping the old one.
    FSgnIndex = 0;
    if (IndexValid(value))
        FSgnIndex = value;
    SelectSgnIndexCell();
    ShowName();
}

void TSignBox::SetSgnColor(bool value)
{
    if (value == FSgnColor)
        return;
    FSgnColor = value;
    SgnGrid->ActSgnColor = value;
    SgnGrid->viewport()->update();
}

QString TSignBox::LabCaption() const
{
    return SgnLab->Caption();
}

void TSignBox::SetLabCaption(const QString& value)
{
    SgnLab->SetCaption(value);
}

void TSignBox::SetSignTable(const QString& Value)
{
    SgnGrid->ActSignTab = Value;
    Rebuild();
}

void TSignBox::SetSymbTable(const QString& Value)
{
    SgnGrid->ActSymbTab = Value;
    Rebuild();
}

void TSignBox::SetColrTable(const QString& Value)
{
    SgnGrid->ActColrTab = Value;
    Rebuild();
}

void TSignBox::SetUsrFTab(qint32 Value)
{
    SgnGrid->ActUsrFTab = Value;
    Rebuild();
}

void TSignBox::SetUsrLTab(qint32 Value)
{
    SgnGrid->ActUsrLTab = Value;
    Rebuild();
}

void TSignBox::SetUsrTTab(qint32 Value)
{
    SgnGrid->ActUsrTTab = Value;
    Rebuild();
}

void TSignBox::SetUsrSTab(qint32 Value)
{
    SgnGrid->ActUsrSTab = Value;
    Rebuild();
}

// Brings rows, names and selection up to date after a change of style, table or grid size. With
// the name list shown, the index goes back to 0, so callers set it afterwards.
void TSignBox::Rebuild()
{
    if (FColCnt != 0) {
        const qint32 entries = std::max(0, EntryCount());
        // Rounds up to full rows, but keeps one row more than is visible: 10 entries in 4 columns
        // need 3 rows, and FRowCnt 4 raises that to 5.
        SgnGrid->setRowCount(std::max((entries - 1) / FColCnt + 1, FRowCnt + 1));
    }
    SetRowHeights();
    if (FShowNames) {
        FillNames();
        FSgnIndex = 0;
    }
    SelectSgnIndexCell();
    ShowName();
    SgnGrid->viewport()->update();
}

void TSignBox::FillNames()
{
    if (!SgnCBN)
        return;
    const QSignalBlocker quiet(SgnCBN);
    SgnCBN->clear();
    QStringList names = SignStyleEntryNames(FSgnStyle, SgnGrid->ActSignTab, SgnGrid->ActSymbTab, SgnGrid->ActColrTab);
    // Sorted for reading, so a position in the name list is not an entry index; ShowName and
    // NameChosen go through the text.
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; });
    SgnCBN->addItems(names);
}

void TSignBox::SelectSgnIndexCell()
{
    int row = 0;
    int col = 0;
    if (FSgnIndex > 0 && FColCnt > 0 && IndexValid(FSgnIndex)) {
        // With 4 columns, entry 10 lies in row 2, column 2. Without a valid entry the first cell
        // is selected.
        row = FSgnIndex / FColCnt;
        col = FSgnIndex % FColCnt;
    }
    // Selecting from code must not be reported by the grid as a user's action.
    const QSignalBlocker quiet(SgnGrid);
    if (SgnGrid->rowCount() > 0 && SgnGrid->columnCount() > 0) {
        // Holds the top row back so that the last page stays full: with 5 rows and FRowCnt 4, row
        // 2 is selected but row 1 is scrolled to the top.
        const int top = std::max(0, std::min(row, SgnGrid->rowCount() - FRowCnt));
        SgnGrid->scrollTo(SgnGrid->model()->index(top, 0), QAbstractItemView::PositionAtTop);
        SgnGrid->setCurrentCell(row, col);
    }
}

void TSignBox::ShowName()
{
    if (!FShowNames || !SgnCBN)
        return;
    const QString name =
        SignStyleEntryName(FSgnStyle, SgnGrid->ActSignTab, SgnGrid->ActSymbTab, SgnGrid->ActColrTab, FSgnIndex);
    const int item = SgnCBN->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    const QSignalBlocker quiet(SgnCBN);
    // If the name is not in the list, its first item is shown, or none when the list is empty.
    SgnCBN->setCurrentIndex(item >= 0 ? item : (SgnCBN->count() > 0 ? 0 : -1));
}

void TSignBox::NameChosen(int item)
{
    if (!SgnCBN || item < 0)
        return;
    const qint32 index = SignStyleEntryIndex(FSgnStyle, SgnGrid->ActSignTab, SgnGrid->ActSymbTab,
                                             SgnGrid->ActColrTab, SgnCBN->itemText(item));
    // A name without an entry leads back to entry 0.
    FSgnIndex = index >= 0 ? index : 0;
    SelectSgnIndexCell();
    Q_EMIT SgnChange();
}

bool TSignBox::GridCellClicked(int Row, int Col)
{
    const qint32 entry = Col + Row * FColCnt;
    const qint32 entries = EntryCount();
    // These styles are not checked against the entry count; for them a click on any cell is taken.
    const bool hasEntries = FSgnStyle != sbsNone && FSgnStyle != sbsFont && FSgnStyle != sbsUniqueColor
                            && FSgnStyle != sbsCharSet;
    // Refuses the empty cells behind the last entry. With 10 entries in 4 columns, row 2 and
    // column 2 would be entry 10 and is rejected.
    if (entry < 0 || (hasEntries && entry >= std::max(0, entries)))
        return false;
    FSgnIndex = entry;
    ShowName();
    Q_EMIT SgnChange();
    // True lets the grid go on with the mouse press and select the cell itself, so
    // SelectSgnIndexCell is not needed here.
    return true;
}
