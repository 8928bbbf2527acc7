/*
 * Implements the program's own widgets on top of Qt: labels, panels, bevels, buttons, trees,
 * lists, a tab control, a memo and menus. Children are placed through dynamic properties stored on
 * them, plus one helper object per parent that watches the parent's events and moves them again.
 * Tree and list rows hold an image index and an object or data pointer, and ask their view for the
 * picture when it is needed. State pictures take another path: a delegate paints them, the tree
 * tests clicks against the same rectangle, and ToggleNodeState changes the state, spreads it to
 * relatives and then signals it.
 */
#include "ui/controls/KolvexVisComponents.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtCore/QEvent>
#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionFrame>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTextEdit>

#include <algorithm>

namespace KolvexVisComponents_impl {
namespace {

// Keys of dynamic properties. Tag, alignment, margins and right distance are stored on the QObject
// itself, so they work for plain Qt widgets and actions as well as for the classes here. Writers
// and readers meet only through these strings.
const char* const TagProperty = "kolvexTag";
const char* const AlignProperty = "kolvexAlign";
const char* const AlignMarginsProperty = "kolvexAlignMargins";
const char* const AnchorRightProperty = "kolvexAnchorRight";

// Arranges the aligned children of a parent on every resize.
class TAlignArranger : public QObject {
public:
    // The arranger is a child of the widget it serves: it is destroyed together with it, and
    // parent() doubles as the pointer to that widget.
    explicit TAlignArranger(QWidget* parent)
        : QObject(parent)
    {
        setObjectName(QStringLiteral("kolvexAlignArranger"));
        parent->installEventFilter(this);
    }

    // Returns the parent's arranger and creates it on first use, so repeated alignment calls do
    // not pile up event filters. It is recognised by its object name, so this literal and the one
    // in the constructor must stay equal.
    static TAlignArranger* For(QWidget* parent)
    {
        if (auto* existing = parent->findChild<TAlignArranger*>(QStringLiteral("kolvexAlignArranger"),
                                                               Qt::FindDirectChildrenOnly))
            return existing;
        return new TAlignArranger(parent);
    }

    // Starts with the parent's contents rectangle and cuts a strip off it for each aligned child;
    // what remains goes to the alClient children. Depends on the children's current sizes, so a
    // top or bottom child needs its height, and a left or right child its width, before this runs.
    void Arrange()
    {
        auto* parent = static_cast<QWidget*>(this->parent());
        QRect free = parent->contentsRect();
        // The outer loop fixes the precedence: top and bottom strips span the full width, left and
        // right ones get the height between them, and the client area comes last because it takes
        // whatever is left.
        const TKolvexAlign order[] = {alTop, alBottom, alLeft, alRight, alClient};
        for (TKolvexAlign align : order) {
            // Within one alignment the order of children() decides: of two alTop children the
            // earlier one lies higher. Qt changes that order when a widget is raised or lowered,
            // which would swap such strips at the next run.
            for (QObject* child : parent->children()) {
                auto* w = qobject_cast<QWidget*>(child);
                // Windows such as dialogs may be children too, but they have screen positions of
                // their own and must not be moved here. A child without the property reads as 0.
                if (!w || w->isWindow() || w->property(AlignProperty).toInt() != align)
                    continue;
                const QMargins m = w->property(AlignMarginsProperty).value<QMargins>();
                QRect r;
                switch (align) {
                case alTop:
                    // Example for a 200 by 100 parent and a child 20 high with margins of 2: r is
                    // x 2, y 2, 196 wide, 20 high. QRect's bottom() is top + height - 1, here 21,
                    // so the free area then starts at 21 + 1 + 2 = 24.
                    r = QRect(free.left() + m.left(), free.top() + m.top(), free.width() - m.left() - m.right(), w->height());
                    free.setTop(r.bottom() + 1 + m.bottom());
                    break;
                case alBottom:
                    // The mirror image of the top case. In the same 200 by 100 parent bottom() is
                    // 99, so the child starts at 99 + 1 - 2 - 20 = 78 and the free area ends at 78
                    // - 1 - 2 = 75.
                    r = QRect(free.left() + m.left(), free.bottom() + 1 - m.bottom() - w->height(),
                              free.width() - m.left() - m.right(), w->height());
                    free.setBottom(r.top() - 1 - m.top());
                    break;
                case alLeft:
                    r = QRect(free.left() + m.left(), free.top() + m.top(), w->width(), free.height() - m.top() - m.bottom());
                    free.setLeft(r.right() + 1 + m.right());
                    break;
                case alRight:
                    r = QRect(free.right() + 1 - m.right() - w->width(), free.top() + m.top(), w->width(),
                              free.height() - m.top() - m.bottom());
                    free.setRight(r.left() - 1 - m.left());
                    break;
                default:
                    // The free area is not reduced here, so several alClient children receive the
                    // same area less their own margins and lie on top of each other.
                    r = free.marginsRemoved(m);
                    break;
                }
                w->setGeometry(r);
            }
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The widget's new size is already in effect when Qt delivers the resize event, so
        // contentsRect() is current here. A layout request is handled as well, because a child may
        // have changed its size without the parent being resized.
        if (watched == parent() && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
            Arrange();
        // False lets the parent handle the event itself too; the arranger only listens.
        return false;
    }
};

// Keeps the distance of anchored children to the right edge of their parent.
class TRightAnchor : public QObject {
public:
    // Has the same ownership as the arranger, but a different object name, because one parent can
    // carry both helpers at once.
    explicit TRightAnchor(QWidget* parent)
        : QObject(parent)
    {
        setObjectName(QStringLiteral("kolvexRightAnchor"));
        parent->installEventFilter(this);
    }

    // One anchor object per parent, found by name as in TAlignArranger::For; it serves all the
    // children of that parent that carry the distance property.
    static TRightAnchor* For(QWidget* parent)
    {
        if (auto* existing = parent->findChild<TRightAnchor*>(QStringLiteral("kolvexRightAnchor"),
                                                             Qt::FindDirectChildrenOnly))
            return existing;
        return new TRightAnchor(parent);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != parent() || event->type() != QEvent::Resize)
            return false;
        auto* parentWidget = static_cast<QWidget*>(parent());
        for (QObject* child : parentWidget->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            // An invalid variant marks a child that was not anchored. Validity is tested rather
            // than the number, because a distance of 0 is a legal value.
            const QVariant distance = w ? w->property(AnchorRightProperty) : QVariant();
            if (distance.isValid())
                w->move(parentWidget->width() - distance.toInt(), w->y());
        }
        return false;
    }
};

QColor ShadowColor(const QPalette& palette)
{
    return palette.color(QPalette::Dark);
}

// Draws a frame one pixel wide and shrinks rect by that pixel on every side, so calling it twice
// with the same rect nests two frames. The bottom colour is drawn last and therefore owns the top
// right and bottom left corners. An empty rect is left as it is.
void Frame3D(QPainter& painter, QRect& rect, const QColor& topColor, const QColor& bottomColor)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    painter.setPen(topColor);
    painter.drawLine(rect.left(), rect.top(), rect.right(), rect.top());
    painter.drawLine(rect.left(), rect.top(), rect.left(), rect.bottom());
    painter.setPen(bottomColor);
    painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
    painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    rect.adjust(1, 1, -1, -1);
}

// Takes the font by value and returns a copy with the spacing in pixels. The spacing is absolute
// and not added to the old one, so applying it again to a font that already has it changes
// nothing.
QFont SpacedFont(QFont font, int tracing)
{
    font.setLetterSpacing(QFont::AbsoluteSpacing, tracing);
    return font;
}

// Measures a text with its tracing. With word wrap the width is limited to maxWidth and the height
// is practically open; without it, or without a positive maxWidth, the text is measured with its
// own line breaks alone.
QSize TextExtentOf(const QString& text, const QFont& font, int tracing, bool wordWrap, int maxWidth)
{
    const QFontMetrics metrics(SpacedFont(font, tracing));
    QSize size;
    if (wordWrap && maxWidth > 0)
        size = metrics.boundingRect(QRect(0, 0, maxWidth, 100000), Qt::TextWordWrap, text).size();
    else
        size = metrics.size(0, text);
    // A positive tracing adds two pixels per character to the measured width, whatever its amount:
    // 10 characters get 20 pixels more.
    if (tracing > 0)
        size.rwidth() += 2 * int(text.size());
    return size;
}

bool StartsWithCaption(const QString& text, const QString& caption, bool complete, bool ignoreCase)
{
    const Qt::CaseSensitivity cs = ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (complete)
        return text.compare(caption, cs) == 0;
    // Each string starts with the empty string, so an empty caption would match the first node
    // found; in prefix mode it matches none. In complete mode an empty caption still finds an
    // empty text.
    return !caption.isEmpty() && text.startsWith(caption, cs);
}

// Casting to void* with dynamic_cast yields the start of the complete object, whichever base class
// the pointer has. Data pointers stored this way can be compared with an address obtained from
// another base; a plain conversion could differ under multiple inheritance.
void* DataAddressOf(TKBaseObject* object)
{
    return object ? dynamic_cast<void*>(object) : nullptr;
}

// The tree's item painter: the state picture before the node's image and text.
class TTreeNodeDelegate : public QStyledItemDelegate {
public:
    // The tree is parent and owner of the delegate. It is also the source of the state images and
    // node states, which the model index alone does not offer.
    explicit TTreeNodeDelegate(TKolvexTreeView* tree)
        : QStyledItemDelegate(tree)
        , FTree(tree)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int stateWidth = StateWidth(index);
        if (stateWidth == 0) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // A state width above 0 already proves that there is a state image list and a node behind
        // the index, so neither is tested again here.
        const auto* node = static_cast<TKolvexTreeNode*>(FTree->itemFromIndex(index));
        const QPixmap state = FTree->StateImages()->Pixmap(node->StateIndex());
        const int top = option.rect.top() + (option.rect.height() - state.height()) / 2;
        painter->drawPixmap(option.rect.left(), top, state);
        QStyleOptionViewItem rest(option);
        // The standard painting gets a rectangle that begins one pixel after the state picture:
        // with pictures 16 wide, image and text move 17 pixels to the right. sizeHint adds the
        // same amount; the two must change together or long captions are cut off.
        rest.rect.setLeft(option.rect.left() + stateWidth + 1);
        QStyledItemDelegate::paint(painter, rest, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const int stateWidth = StateWidth(index);
        if (stateWidth > 0)
            size.rwidth() += stateWidth + 1;
        // The row height is fixed and does not follow the font or the image size.
        size.setHeight(17);
        return size;
    }

    // Returns the width reserved for the state picture, 0 meaning that the row is painted in the
    // standard way. That is the case outside column 0, without a state image list, and for nodes
    // with a negative state index.
    int StateWidth(const QModelIndex& index) const
    {
        if (index.column() != 0 || !FTree->StateImages())
            return 0;
        const auto* node = static_cast<const TKolvexTreeNode*>(FTree->itemFromIndex(index));
        if (!node || node->StateIndex() < 0)
            return 0;
        return FTree->StateImages()->Width();
    }

private:
    TKolvexTreeView* FTree;
};

// Item painter of the tab list box: fills the background itself and leaves text, tab stops and row
// height to the list, so the drawing rules stay in TKolvexTabListBox.
class TTabTextDelegate : public QStyledItemDelegate {
public:
    explicit TTabTextDelegate(TKolvexTabListBox* list)
        : QStyledItemDelegate(list)
        , FList(list)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect, option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
        // The view uses one painter for many rows, and DrawTabText changes its pen and font;
        // without save and restore the colour of a selected row would carry over to the next ones.
        painter->save();
        // Must come before DrawTabText, which looks at the current pen to decide whether to
        // replace it.
        if (selected)
            painter->setPen(option.palette.color(QPalette::HighlightedText));
        FList->DrawTabText(*painter, option.rect, index.row(), option.state & QStyle::State_Enabled);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), FList->MeasureTabItem());
    }

private:
    TKolvexTabListBox* FList;
};

} // namespace
} // namespace KolvexVisComponents_impl

namespace KVC = KolvexVisComponents_impl;

// Reads 0 both for a null object and for one that has no tag, so a tag of 0 cannot be told from a
// missing one.
int GetTag(const QObject* object)
{
    return object ? object->property(KVC::TagProperty).toInt() : 0;
}

void SetTag(QObject* object, int tag)
{
    if (object)
        object->setProperty(KVC::TagProperty, tag);
}

// Stores alignment and margins on the control and arranges its parent at once, so the control's
// size must be set first. Without a parent only the properties are kept; they take effect when an
// arranger of a later parent runs.
void SetAlignMargins(QWidget* control, TKolvexAlign align, int left, int top, int right, int bottom)
{
    if (!control)
        return;
    control->setProperty(KVC::AlignProperty, int(align));
    control->setProperty(KVC::AlignMarginsProperty, QVariant::fromValue(QMargins(left, top, right, bottom)));
    if (QWidget* parent = control->parentWidget())
        KVC::TAlignArranger::For(parent)->Arrange();
}

// Remembers the distance from the control's left edge to the parent's right edge. Example: at x
// 260 in a parent 300 wide the distance is 40, and when the parent grows to 400 the control moves
// to 360. Call it after positioning the control, and again if the control is moved by hand.
void AnchorTopRight(QWidget* control)
{
    QWidget* parent = control ? control->parentWidget() : nullptr;
    if (!parent)
        return;
    control->setProperty(KVC::AnchorRightProperty, parent->width() - control->x());
    KVC::TRightAnchor::For(parent);
}

// ---------------------------------------------------------------------------------------------
// TKolvexLabel

TKolvexLabel::TKolvexLabel(QWidget* parent)
    : QLabel(parent)
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground, true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// The font is rebuilt with the new spacing and the bounds follow, since tracing changes the text
// width. FTracing is kept as well because SetLabelFont and the measuring need it later.
void TKolvexLabel::SetTracing(int tracing)
{
    FTracing = tracing;
    QLabel::setFont(KVC::SpacedFont(font(), tracing));
    AdjustBounds();
}

void TKolvexLabel::SetAutoSize(bool autoSize)
{
    FAutoSize = autoSize;
    AdjustBounds();
}

void TKolvexLabel::SetCaption(const QString& caption)
{
    setText(caption);
    AdjustBounds();
}

// A font passed in brings its own letter spacing, so the label's tracing is applied to it again; a
// direct QLabel::setFont would lose it.
void TKolvexLabel::SetLabelFont(const QFont& font)
{
    QLabel::setFont(KVC::SpacedFont(font, FTracing));
    AdjustBounds();
}

// A negative maxWidth stands for the label's current width. The limit matters only for labels with
// word wrap.
QSize TKolvexLabel::TextExtent(int maxWidth) const
{
    return KVC::TextExtentOf(text(), font(), FTracing, wordWrap(), maxWidth < 0 ? width() : maxWidth);
}

// Fits the label to its text if auto size is on. A right-aligned label keeps its right edge: at x
// 50 and 100 wide, a text of 60 moves it to x 90. Otherwise the left edge stays, and a wrapping
// label also keeps its width, because the line breaks were measured for that width.
void TKolvexLabel::AdjustBounds()
{
    if (!FAutoSize)
        return;
    const QSize extent = TextExtent();
    const int right = x() + width();
    if (alignment() & Qt::AlignRight)
        setGeometry(right - extent.width(), y(), extent.width(), extent.height());
    else
        resize(wordWrap() ? width() : extent.width(), extent.height());
}

// Lets a caller align inputs behind a column of labels: pass the same variable to each label and
// it ends as the largest right end. It is raised but not lowered here, so the caller sets the
// start value. The right end is read after SetCaption, which may have resized the label.
void TKolvexLabel::CaptionCEnd(quint16 ACaption, int& MaxRightEnd)
{
    SetCaption(MessageText(ACaption) + u':');
    if (RightEnd() > MaxRightEnd)
        MaxRightEnd = RightEnd();
}

// Counts as a click when the left button is released inside the label; dragging out before
// releasing cancels it.
void TKolvexLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        // QLabel ignores the release of a plain text label, and Qt would then pass it on to the
        // parent. In a TKolvexCaptionPanel the parent would emit Clicked a second time for one
        // click.
        event->accept();
        Q_EMIT Clicked();
    }
}

// ---------------------------------------------------------------------------------------------
// TKolvexPanel

TKolvexPanel::TKolvexPanel(QWidget* parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
}

// Translates the style into two bevels and a single border that PaintPanel draws from outside to
// inside. These three are reset first, but a colour set by a highlight style remains when the
// style changes later.
void TKolvexPanel::SetPanelStyle(TKolvexPanelStyle style)
{
    FPanelStyle = style;
    FBevelInner = bvNone;
    FBevelOuter = bvNone;
    FSingleBorder = false;
    switch (style) {
    case kps_Raised:
        FBevelOuter = bvRaised;
        break;
    case kps_Lowered:
    case kps_StatusPanel:
        FBevelOuter = bvLowered;
        break;
    case kps_Frame:
        FBevelInner = bvRaised;
        FBevelOuter = bvLowered;
        break;
    case kps_Border:
        FBevelInner = bvLowered;
        FBevelOuter = bvRaised;
        break;
    case kps_HighlightBorder:
        FBevelInner = bvLowered;
        FBevelOuter = bvRaised;
        ForceColor(palette().color(QPalette::Midlight));
        break;
    case kps_HighlightPanel:
        ForceColor(palette().color(QPalette::Midlight));
        break;
    case kps_Single:
        FSingleBorder = true;
        break;
    // Styles without a case here, such as kps_PropertyBox or kps_Component, have no bevels;
    // PaintPanel draws them from FPanelStyle.
    default:
        break;
    }
    update();
}

void TKolvexPanel::SetCaption(const QString& caption)
{
    FCaption = caption;
    update();
}

// Paints the panel into an image of its current size, through the same PaintPanel as on screen.
// The background is filled first because on screen Qt fills it before the paint event. Child
// widgets are not part of the picture.
QImage TKolvexPanel::GetImage()
{
    QImage image(size(), QImage::Format_ARGB32);
    image.fill(Color());
    QPainter painter(&image);
    PaintPanel(painter);
    // The painter must let go of the image before it is returned; its destructor would run only
    // after the return value has been built.
    painter.end();
    return image;
}

// Sets the window colour of the panel's own palette. Auto fill has to be on as well, since Qt does
// not paint a child widget's background from the palette otherwise.
void TKolvexPanel::ForceColor(const QColor& AColor)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, AColor);
    setPalette(p);
    setAutoFillBackground(true);
    FOwnColor = true;
    update();
}

QColor TKolvexPanel::Color() const
{
    return palette().color(QPalette::Window);
}

void TKolvexPanel::AlignMargins(TKolvexAlign AAlign, int Left, int Top, int Right, int Bottom)
{
    SetAlignMargins(this, AAlign, Left, Top, Right, Bottom);
}

void TKolvexPanel::AlignMarginsHeight(TKolvexAlign AAlign, int Left, int Top, int Right, int Bottom, int AHeight)
{
    // The height is set before aligning because the arranger takes it from the widget. For top and
    // bottom alignment it stays in force; for the other alignments the arranger computes the
    // height itself.
    resize(width(), AHeight);
    AlignMargins(AAlign, Left, Top, Right, Bottom);
}

void TKolvexPanel::AlignMarginsHeightColor(TKolvexAlign AAlign, int Left, int Top, int Right, int Bottom, int AHeight,
                                           const QColor& AColor)
{
    AlignMarginsHeight(AAlign, Left, Top, Right, Bottom, AHeight);
    ForceColor(AColor);
}

// Width in the panel's own font, without any tracing.
int TKolvexPanel::TextWidth(const QString& Text) const
{
    return fontMetrics().horizontalAdvance(Text);
}

void TKolvexPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintPanel(painter);
}

// Works from outside to inside: single border, outer bevel, inner bevel, each taking one pixel off
// r, so the caption is centred in what remains. Shared by paintEvent and GetImage, so it must not
// rely on painting to the screen.
void TKolvexPanel::PaintPanel(QPainter& painter)
{
    const QPalette& p = palette();
    const QColor light = p.color(QPalette::Light);
    const QColor shadow = KVC::ShadowColor(p);
    QRect r = rect();
    if (FSingleBorder) {
        painter.setPen(p.color(QPalette::Shadow));
        painter.setBrush(Qt::NoBrush);
        // With a pen, drawRect covers one pixel more to the right and below than its rectangle,
        // hence the reduction by one; without it these two edges would lie outside the panel.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    // A raised bevel has the light colour at the top left and the shadow at the bottom right; a
    // lowered one swaps them.
    if (FBevelOuter != bvNone)
        KVC::Frame3D(painter, r, FBevelOuter == bvRaised ? light : shadow, FBevelOuter == bvRaised ? shadow : light);
    if (FBevelInner != bvNone)
        KVC::Frame3D(painter, r, FBevelInner == bvRaised ? light : shadow, FBevelInner == bvRaised ? shadow : light);
    if (!FCaption.isEmpty()) {
        painter.setPen(p.color(QPalette::WindowText));
        painter.drawText(r, Qt::AlignCenter, FCaption);
    }

    // The style-specific part ignores the reduced r, uses the whole panel again and is painted
    // over what was drawn before.
    const QRect client = rect();
    switch (FPanelStyle) {
    case kps_PropertyBox:
        painter.setPen(shadow);
        painter.setBrush(p.color(QPalette::Button));
        painter.drawRoundedRect(client.adjusted(1, 1, -2, -2), 10, 10);
        painter.drawLine(client.left() + 1, 25, client.right() - 1, 25);
        break;
    case kps_Component: {
        QStyleOptionFrame option;
        option.initFrom(this);
        option.rect = client;
        option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
        option.midLineWidth = 0;
        option.state |= QStyle::State_Sunken;
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
        break;
    }
    case kps_SingleWithoutBottom:
        painter.setPen(shadow);
        painter.drawLine(client.left(), client.bottom(), client.left(), client.top());
        painter.drawLine(client.left(), client.top(), client.right(), client.top());
        painter.drawLine(client.right(), client.top(), client.right(), client.bottom());
        break;
    case kps_SingleLight:
        painter.setPen(QColor(192, 192, 192));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(client.adjusted(0, 0, -1, -1));
        break;
    default:
        break;
    }
}

// The release is not accepted, and the base class ignores it, so Qt passes it on to the parent; a
// surrounding panel can emit its own Clicked for the same click.
void TKolvexPanel::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT Clicked();
}

TKolvexTransparentPanel::TKolvexTransparentPanel(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_NoSystemBackground, true);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

// ---------------------------------------------------------------------------------------------
// TKolvexCaptionPanel

TKolvexCaptionPanel::TKolvexCaptionPanel(QWidget* parent)
    : TKolvexPanel(parent)
{
    // The caption is a child label and not painted by the panel. Its auto size is off because
    // AdjustLabel alone decides its geometry, and its clicks are forwarded so that a click on the
    // text counts as one on the panel.
    FCaptionLabel = new TKolvexLabel(this);
    FCaptionLabel->setObjectName(QStringLiteral("CaptionLabel"));
    FCaptionLabel->SetAutoSize(false);
    connect(FCaptionLabel, &TKolvexLabel::Clicked, this, &TKolvexPanel::Clicked);
    AdjustLabel();
}

void TKolvexCaptionPanel::SetHAlignment(Qt::Alignment alignment)
{
    FHAlignment = alignment;
    AdjustLabel();
}

void TKolvexCaptionPanel::SetVAlignment(Qt::Alignment alignment)
{
    FVAlignment = alignment;
    AdjustLabel();
}

void TKolvexCaptionPanel::SetHTextOffset(int offset)
{
    FHTextOffset = offset;
    AdjustLabel();
}

void TKolvexCaptionPanel::SetVTextOffset(int offset)
{
    FVTextOffset = offset;
    AdjustLabel();
}

int TKolvexCaptionPanel::Tracing() const
{
    return FCaptionLabel->Tracing();
}

void TKolvexCaptionPanel::SetTracing(int tracing)
{
    // The label does not resize itself with auto size off, so the panel has to place it again; the
    // same holds for word wrap, caption and font.
    FCaptionLabel->SetTracing(tracing);
    AdjustLabel();
}

bool TKolvexCaptionPanel::WordWrap() const
{
    return FCaptionLabel->wordWrap();
}

void TKolvexCaptionPanel::SetWordWrap(bool wrap)
{
    FCaptionLabel->setWordWrap(wrap);
    AdjustLabel();
}

QString TKolvexCaptionPanel::Caption() const
{
    return FCaptionLabel->text();
}

// The text is kept in the label and not in the base class's FCaption, so PaintPanel does not draw
// it as well.
void TKolvexCaptionPanel::SetCaption(const QString& caption)
{
    FCaptionLabel->SetCaption(caption);
    AdjustLabel();
}

void TKolvexCaptionPanel::SetCaptionFont(const QFont& font)
{
    // The panel takes the font too, so that TextWidth measures with the font of the caption.
    setFont(font);
    FCaptionLabel->SetLabelFont(font);
    AdjustLabel();
}

// Positions the label so that its text sits as the alignments ask; the label itself stays left and
// top aligned. With a panel 200 wide, an offset of 5 and a text of 80, x becomes 5 for left, (200
// - 80) / 2 = 60 for centred and 200 - 80 - 5 = 115 for right. Offsets do not count for a centred
// direction.
void TKolvexCaptionPanel::AdjustLabel()
{
    const bool hCentred = FHAlignment & Qt::AlignHCenter;
    // The vertical alignment uses the horizontal flags: AlignLeft means top, AlignHCenter middle
    // and AlignRight bottom. A vertical flag such as AlignVCenter matches none of the tests and
    // puts the text at the top offset.
    const bool vCentred = FVAlignment & Qt::AlignHCenter;
    const int labelWidth = width() - (hCentred ? 0 : FHTextOffset);
    const int labelHeight = height() - (vCentred ? 0 : FVTextOffset);
    const QSize text = FCaptionLabel->TextExtent(labelWidth);
    int x = FHTextOffset;
    if (hCentred)
        x = (width() - text.width()) / 2;
    else if (FHAlignment & Qt::AlignRight)
        x = width() - text.width() - FHTextOffset;
    int y = FVTextOffset;
    if (vCentred)
        y = (height() - text.height()) / 2;
    else if (FVAlignment & Qt::AlignRight)
        y = height() - text.height() - FVTextOffset;
    // A text wider than the panel gives the label the text width less 4: 210 in a panel of 200
    // gives 206. The height follows the same rule.
    const int w = text.width() > width() ? text.width() - 4 : labelWidth;
    const int h = text.height() > height() ? text.height() - 4 : labelHeight;
    // A panel narrower or lower than its offset gives a negative size, which is raised to 0.
    FCaptionLabel->setGeometry(x, y, std::max(0, w), std::max(0, h));
}

// Makes the panel as high as its caption needs at the current width: offset 4 and a text of 32
// give 36. Done only for left and top alignment, since the other positions are themselves computed
// from the panel height. The resize also triggers AdjustLabel, which arrives at the same label
// position.
void TKolvexCaptionPanel::AdjustPanelHeight()
{
    if (!(FHAlignment & Qt::AlignLeft) || !(FVAlignment & Qt::AlignLeft))
        return;
    const int labelWidth = width() - FHTextOffset;
    const QSize text = FCaptionLabel->TextExtent(labelWidth);
    FCaptionLabel->setGeometry(FHTextOffset, FVTextOffset, labelWidth, text.height());
    resize(width(), FVTextOffset + text.height());
}

void TKolvexCaptionPanel::resizeEvent(QResizeEvent* event)
{
    TKolvexPanel::resizeEvent(event);
    AdjustLabel();
}

// ---------------------------------------------------------------------------------------------
// TKolvexBevel, TKolvexButton, TKolvexSpeedButton

TKolvexBevel::TKolvexBevel(QWidget* parent)
    : QWidget(parent)
{
}

void TKolvexBevel::SetShape(TBevelShape shape)
{
    FShape = shape;
    update();
}

void TKolvexBevel::SetStyle(TBevelStyle style)
{
    FStyle = style;
    update();
}

// Moves the bevel into a parent and sets place and look in one call. The numbers are left, top,
// width and height, scaled on request.
void TKolvexBevel::PlaceComponent(QWidget* ParentControl, int ALeft, int ATop, int AWidth, int AHeigth,
                                  TBevelShape ShapeType, TBevelStyle ShapeStyle, bool DoScaling)
{
    setParent(ParentControl);
    QRect bounds;
    // The rectangle serves as a carrier for four numbers: setCoords stores width and height
    // unchanged in its right and bottom edges, so that ScaleRectByDPI gets them, and getCoords
    // takes them out again. Using width() or height() on it would give wrong sizes.
    bounds.setCoords(ALeft, ATop, AWidth, AHeigth);
    if (DoScaling)
        ScaleRectByDPI(bounds);
    int left = 0, top = 0, width = 0, height = 0;
    bounds.getCoords(&left, &top, &width, &height);
    setGeometry(left, top, width, height);
    SetShape(ShapeType);
    SetStyle(ShapeStyle);
    // setParent hides a widget, even one that was visible before, so it must be shown again.
    show();
}

// Lines and frames are drawn in a pair of colours, shadow first for a lowered bevel and light
// first for a raised one, which makes them look engraved or embossed. A spacer takes up room but
// draws nothing.
void TKolvexBevel::paintEvent(QPaintEvent*)
{
    if (FShape == bsSpacer)
        return;
    QPainter painter(this);
    const QColor light = palette().color(QPalette::Light);
    const QColor shadow = KVC::ShadowColor(palette());
    const QColor first = FStyle == bsLowered ? shadow : light;
    const QColor second = FStyle == bsLowered ? light : shadow;
    const QRect r = rect();
    switch (FShape) {
    case bsBox: {
        QRect box = r;
        KVC::Frame3D(painter, box, first, second);
        break;
    }
    // Two frames of one colour each, the second shifted by one pixel to the right and down, form a
    // groove or a ridge; bsBox in contrast uses both colours in one frame.
    case bsFrame: {
        QRect outer = r.adjusted(0, 0, -1, -1);
        KVC::Frame3D(painter, outer, first, first);
        QRect inner = r.adjusted(1, 1, 0, 0);
        KVC::Frame3D(painter, inner, second, second);
        break;
    }
    case bsTopLine:
        painter.setPen(first);
        painter.drawLine(0, 0, r.right(), 0);
        painter.setPen(second);
        painter.drawLine(0, 1, r.right(), 1);
        break;
    case bsBottomLine:
        // The two rows at the lower edge of the widget; the widget may therefore be higher than
        // the line, and the space above it stays empty.
        painter.setPen(first);
        painter.drawLine(0, r.bottom() - 1, r.right(), r.bottom() - 1);
        painter.setPen(second);
        painter.drawLine(0, r.bottom(), r.right(), r.bottom());
        break;
    case bsLeftLine:
        painter.setPen(first);
        painter.drawLine(0, 0, 0, r.bottom());
        painter.setPen(second);
        painter.drawLine(1, 0, 1, r.bottom());
        break;
    case bsRightLine:
        painter.setPen(first);
        painter.drawLine(r.right() - 1, 0, r.right() - 1, r.bottom());
        painter.setPen(second);
        painter.drawLine(r.right(), 0, r.right(), r.bottom());
        break;
    default:
        break;
    }
}

// Screen point at the middle of the button's lower edge, where a message or popup can be attached.
QPoint TKolvexButton::GetMessagePos() const
{
    return mapToGlobal(QPoint(width() / 2, height()));
}

TKolvexSpeedButton::TKolvexSpeedButton(QWidget* parent)
    : QToolButton(parent)
{
    setIconSize(QSize(18, 18));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

bool TKolvexSpeedButton::event(QEvent* event)
{
    // The button shows only an icon, so its hint is also made the accessible name; otherwise a
    // screen reader would have no text for it.
    if (event->type() == QEvent::ToolTipChange)
        setAccessibleName(toolTip());
    return QToolButton::event(event);
}

// Takes the normal and the disabled picture from two global lists under the same index. If the
// disabled list is missing, Qt derives that picture from the normal one; if both are missing, the
// icon is empty.
void TKolvexSpeedButton::SetGlyphs(int AGlyph)
{
    FGlyph = AGlyph;
    const TKolvexImageList* enabled = GlobalImageList(kil_GlyphImagesEnabled);
    const TKolvexImageList* disabled = GlobalImageList(kil_GlyphImagesDisabled);
    QIcon icon;
    if (enabled)
        icon.addPixmap(enabled->Pixmap(AGlyph), QIcon::Normal);
    if (disabled)
        icon.addPixmap(disabled->Pixmap(AGlyph), QIcon::Disabled);
    setIcon(icon);
}

// Buttons with the same parent and the same index other than 0 exclude each other; 0 makes a plain
// button that cannot stay pressed. The index is stored before the parent is looked at, and a
// repeated index returns at once, so the button needs its parent before this call.
void TKolvexSpeedButton::SetGroupIndex(int groupIndex)
{
    if (groupIndex == FGroupIndex)
        return;
    // A button belongs to one QButtonGroup at most, so the old group is left before the new one is
    // entered.
    if (QButtonGroup* old = group())
        old->removeButton(this);
    FGroupIndex = groupIndex;
    setCheckable(groupIndex != 0);
    QWidget* parent = parentWidget();
    if (groupIndex == 0 || !parent)
        return;
    const QString name = QStringLiteral("kolvexSpeedButtonGroup%1").arg(groupIndex);
    // The group is found by its name, for example kolvexSpeedButtonGroup2, among the direct
    // children of the parent. The first button creates it; it belongs to the parent, not to the
    // button.
    auto* buttonGroup = parent->findChild<QButtonGroup*>(name, Qt::FindDirectChildrenOnly);
    if (!buttonGroup) {
        buttonGroup = new QButtonGroup(parent);
        buttonGroup->setObjectName(name);
        buttonGroup->setExclusive(true);
    }
    buttonGroup->addButton(this);
}

void TKolvexSpeedButton::KolvexSetup(int ALeft, int ATop, int AGroupIndex, int ATag, quint16 AHint, int AGlyph,
                                     const TKNotifyEvent& ClickEvent)
{
    setGeometry(ALeft, ATop, 24, 24);
    SetGlyphs(AGlyph);
    setToolTip(MessageText(AHint));
    SetTag(this, ATag);
    SetGroupIndex(AGroupIndex);
    if (ClickEvent) {
        // The handler is copied into the connection and receives the button as sender. Calling
        // KolvexSetup again with a handler adds a second connection, and both handlers would then
        // run.
        connect(this, &QToolButton::clicked, this, [this, ClickEvent]() { ClickEvent(this); });
    }
}

// Screen point at the lower right corner, for popups that open below the button.
QPoint TKolvexSpeedButton::PopupPos() const
{
    return mapToGlobal(QPoint(width(), height()));
}

void TKolvexSpeedButton::AlignMargins(TKolvexAlign AAlign, int Left, int Top, int Right, int Bottom)
{
    SetAlignMargins(this, AAlign, Left, Top, Right, Bottom);
}

// Adds one button to a toolbar row and moves the matching position on. Side 0 fills from the left:
// starting at LeftX 4, the buttons stand at 4, 32 and 60, each 24 wide with a gap of 4. Any other
// side fills from the right, where RightX is the left edge of the next button. No click handler is
// set; the caller connects one.
TKolvexSpeedButton* AddToolSpeedButton(QWidget* Owner, int ATop, int AGroupIndex, int ATag, quint16 AHint, int AGlyph,
                                       int& LeftX, int& RightX, int Side)
{
    auto* button = new TKolvexSpeedButton(Owner);
    button->setAutoRaise(true);
    button->KolvexSetup(Side == 0 ? LeftX : RightX, ATop, AGroupIndex, ATag, AHint, AGlyph, {});
    if (Side == 0) {
        LeftX += 28;
    } else {
        // Only after KolvexSetup, because the anchor derives its distance from the position set
        // there.
        AnchorTopRight(button);
        RightX -= 28;
    }
    // A child created after its parent was shown stays hidden until it is shown itself.
    button->show();
    return button;
}

// ---------------------------------------------------------------------------------------------
// TKolvexCheckBox, TKolvexRadioButton

namespace KolvexVisComponents_impl {
namespace {
// Sets three roles to one colour, because styles differ in which of them they use for the text of
// a check box or radio button. FontColor can therefore read any one of them back.
void SetCaptionColour(QWidget* control, const QColor& color)
{
    QPalette p = control->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::ButtonText, color);
    p.setColor(QPalette::Text, color);
    control->setPalette(p);
}
} // namespace
} // namespace KolvexVisComponents_impl

void TKolvexCheckBox::SetFontColor(const QColor& color)
{
    KVC::SetCaptionColour(this, color);
}

QColor TKolvexCheckBox::FontColor() const
{
    return palette().color(QPalette::WindowText);
}

void TKolvexCheckBox::AutoDimension(int ALeft, int ATop, int ATextWidth, const QString& Text)
{
    // The control becomes 30 pixels wider than the text, so a text width of 100 gives 130; the
    // height is kept.
    setGeometry(ALeft, ATop, ATextWidth + 30, height());
    SetCaption(Text);
}

void TKolvexRadioButton::SetFontColor(const QColor& color)
{
    KVC::SetCaptionColour(this, color);
}

QColor TKolvexRadioButton::FontColor() const
{
    return palette().color(QPalette::WindowText);
}

// ---------------------------------------------------------------------------------------------
// TKolvexTreeNode, TKolvexTreeView

TKolvexTreeNode::TKolvexTreeNode()
    : QTreeWidgetItem(NodeType)
{
}

// Stores a plain pointer and drops the object, so that Object() cannot return something that no
// longer belongs to the data.
void TKolvexTreeNode::SetData(void* data)
{
    FData = data;
    FObject = nullptr;
}

// Keeps the object and also its address as data, so a node filled this way can be found by
// SearchNodeByData too. The node does not take ownership of the object.
void TKolvexTreeNode::SetObject(TKBaseObject* object)
{
    FObject = object;
    FData = KVC::DataAddressOf(object);
}

void TKolvexTreeNode::SetImageIndex(int index)
{
    FImageIndex = index;
    // The index is kept in the node and not in one of Qt's item roles, so the view has to be told
    // that the row needs painting.
    emitDataChanged();
}

void TKolvexTreeNode::SetStateIndex(int index)
{
    FStateIndex = index;
    emitDataChanged();
}

TKolvexTreeNode* TKolvexTreeNode::Parent() const
{
    // The cast is unchecked: it relies on nodes having only nodes of this class above and below
    // them. Top-level nodes give null.
    return static_cast<TKolvexTreeNode*>(parent());
}

TKolvexTreeNode* TKolvexTreeNode::Item(int index) const
{
    return static_cast<TKolvexTreeNode*>(child(index));
}

TKolvexTreeView* TKolvexTreeNode::TreeView() const
{
    return qobject_cast<TKolvexTreeView*>(treeWidget());
}

// Supplies the picture on demand from the image list of the tree. The node stores only an index,
// so a new image list in the tree shows after a repaint without touching the nodes. A negative
// index or a missing list leaves it to the base class.
QVariant TKolvexTreeNode::data(int column, int role) const
{
    if (column == 0 && role == Qt::DecorationRole && FImageIndex >= 0) {
        const TKolvexTreeView* tree = TreeView();
        if (tree && tree->Images())
            return tree->Images()->Icon(FImageIndex);
    }
    return QTreeWidgetItem::data(column, role);
}

TKolvexTreeView::TKolvexTreeView(QWidget* parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    // With equal row heights Qt does not measure each row, which speeds up large trees; this fits
    // the fixed height that the delegate reports.
    setUniformRowHeights(true);
    setItemDelegate(new KVC::TTreeNodeDelegate(this));
}

void TKolvexTreeView::SetImages(TKolvexImageList* images)
{
    FImages = images;
    if (images)
        setIconSize(QSize(images->Width(), images->Height()));
    viewport()->update();
}

void TKolvexTreeView::SetStateImages(TKolvexImageList* images)
{
    FStateImages = images;
    // A repaint alone is not enough: the state pictures change the width of the rows, so they have
    // to be measured again.
    scheduleDelayedItemsLayout();
}

// Calls may be nested: only the first one stops painting and only the matching last EndNodesUpdate
// starts it again. An End without a Begin is ignored, so the counter does not fall below 0.
void TKolvexTreeView::BeginNodesUpdate()
{
    if (FNodesUpdate++ == 0)
        setUpdatesEnabled(false);
}

void TKolvexTreeView::EndNodesUpdate()
{
    if (FNodesUpdate > 0 && --FNodesUpdate == 0)
        setUpdatesEnabled(true);
}

// Creates a node from handles and plain values, for callers that do not know the widget class. An
// object takes precedence over data. Without a parent the node goes to the top level; in both
// cases the tree owns it, and the returned handle is valid as long as the node exists.
TKTreeNodeHandle TKolvexTreeView::AddViewNode(TKTreeNodeHandle parent, const QString& caption, qint32 imageIndex,
                                              qint32, qint32 stateIndex, TKBaseObject* object, void* data)
{
    // The selected image is the image itself: the view draws the selection over it.
    auto* node = new TKolvexTreeNode();
    node->SetText(caption);
    node->SetImageIndex(imageIndex);
    node->SetStateIndex(stateIndex);
    if (object)
        node->SetObject(object);
    else
        node->SetData(data);
    if (TKolvexTreeNode* parentNode = TKolvexTreeNode::FromHandle(parent))
        parentNode->addChild(node);
    else
        addTopLevelItem(node);
    return node->Handle();
}

TKolvexTreeNode* TKolvexTreeView::AddChild(TKolvexTreeNode* parent, const QString& text)
{
    auto* node = new TKolvexTreeNode();
    node->SetText(text);
    if (parent)
        parent->addChild(node);
    else
        addTopLevelItem(node);
    return node;
}

QMimeData* TKolvexTreeView::NodeDragData(TKolvexTreeNode* Node) const
{
    return FNodeDragSource && Node ? FNodeDragSource(Node) : nullptr;
}

// With a drag source set, only the first dragged item counts and the source supplies the data; Qt
// starts no drag when the result is null. Without one, Qt's standard data is used.
QMimeData* TKolvexTreeView::mimeData(const QList<QTreeWidgetItem*>& items) const
{
    if (!FNodeDragSource)
        return QTreeWidget::mimeData(items);
    QTreeWidgetItem* item = items.value(0);
    return item && item->type() == TKolvexTreeNode::NodeType ? NodeDragData(static_cast<TKolvexTreeNode*>(item))
                                                              : nullptr;
}

// Returns the current item, which Qt keeps apart from the selection; SetSelected sets the same
// one, and null clears it.
TKolvexTreeNode* TKolvexTreeView::Selected() const
{
    QTreeWidgetItem* item = currentItem();
    return item && item->type() == TKolvexTreeNode::NodeType ? static_cast<TKolvexTreeNode*>(item) : nullptr;
}

void TKolvexTreeView::SetSelected(TKolvexTreeNode* node)
{
    setCurrentItem(node);
    if (node)
        scrollToItem(node);
}

TKolvexTreeNode* TKolvexTreeView::TopNode(int index) const
{
    QTreeWidgetItem* item = topLevelItem(index);
    return item && item->type() == TKolvexTreeNode::NodeType ? static_cast<TKolvexTreeNode*>(item) : nullptr;
}

// Lists the nodes in display order, each before its children, whether expanded or not. Searches
// built on it thus return the topmost match. Items of another type are left out, but their
// children are visited.
QList<TKolvexTreeNode*> TKolvexTreeView::AllNodes() const
{
    QList<TKolvexTreeNode*> result;
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        if (item->type() == TKolvexTreeNode::NodeType)
            result.append(static_cast<TKolvexTreeNode*>(item));
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i));
    };
    for (int i = 0; i < topLevelItemCount(); ++i)
        walk(topLevelItem(i));
    return result;
}

bool TKolvexTreeView::NodeIsObjectClass(const TKolvexTreeNode* Node, TKClass AObjectClass) const
{
    return Node && Node->Object() && AObjectClass && Node->Object()->InheritsFrom(AObjectClass);
}

TKBaseObject* TKolvexTreeView::NodeObjectClass(const TKolvexTreeNode* Node) const
{
    return Node ? Node->Object() : nullptr;
}

TKBaseObject* TKolvexTreeView::SelectedObjectClass(TKClass AObjectClass) const
{
    const TKolvexTreeNode* node = Selected();
    return NodeIsObjectClass(node, AObjectClass) ? node->Object() : nullptr;
}

// Begins with the parent, so the node itself is not tested, and returns the object of the nearest
// ancestor of that class.
TKBaseObject* TKolvexTreeView::GetParentClassNode(const TKolvexTreeNode* Node, TKClass AObjectClass) const
{
    for (const TKolvexTreeNode* n = Node ? Node->Parent() : nullptr; n; n = n->Parent()) {
        if (NodeIsObjectClass(n, AObjectClass))
            return n->Object();
    }
    return nullptr;
}

TKolvexTreeNode* TKolvexTreeView::FindNodeByCaption(const QString& ACaption, bool CompleteCaption, bool IgnoreCase) const
{
    const QList<TKolvexTreeNode*> nodes = AllNodes();
    for (TKolvexTreeNode* node : nodes) {
        if (KVC::StartsWithCaption(node->Text(), ACaption, CompleteCaption, IgnoreCase))
            return node;
    }
    return nullptr;
}

TKolvexTreeNode* TKolvexTreeView::FindChildNodeByCaption(const TKolvexTreeNode* ParentNode, const QString& ACaption,
                                                         bool CompleteCaption) const
{
    if (!ParentNode)
        return nullptr;
    for (int i = 0; i < ParentNode->Count(); ++i) {
        TKolvexTreeNode* child = ParentNode->Item(i);
        if (KVC::StartsWithCaption(child->Text(), ACaption, CompleteCaption, false))
            return child;
    }
    return nullptr;
}

TKolvexTreeNode* TKolvexTreeView::FindSiblingNodeByCaption(const TKolvexTreeNode* Node, const QString& ACaption,
                                                           bool CompleteCaption, bool IgnoreCurrentNode) const
{
    if (!Node)
        return nullptr;
    const TKolvexTreeNode* parent = Node->Parent();
    // Top-level nodes have no parent, so the tree itself supplies their siblings.
    const int count = parent ? parent->Count() : topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        TKolvexTreeNode* sibling = parent ? parent->Item(i) : TopNode(i);
        if (!sibling || (IgnoreCurrentNode && sibling == Node))
            continue;
        if (KVC::StartsWithCaption(sibling->Text(), ACaption, CompleteCaption, false))
            return sibling;
    }
    return nullptr;
}

// Each condition named in SearchOptions must hold; with no condition the first node matches.
// kso_SearchChildsOnly looks at the direct children of ParentNode, or at the top level if that is
// null. Without this option the whole tree is searched and ParentNode has no effect.
TKolvexTreeNode* TKolvexTreeView::SearchNode(TKolvexSearchOptions SearchOptions, const TKolvexTreeNode* ParentNode,
                                             TKClass AObjectClass, const void* AObjectData,
                                             const QString& ASearchString) const
{
    auto matches = [&](const TKolvexTreeNode* node) {
        if ((SearchOptions & kso_ClassData) && node->Data() != AObjectData)
            return false;
        if ((SearchOptions & kso_ClassType) && !NodeIsObjectClass(node, AObjectClass))
            return false;
        if ((SearchOptions & kso_Descriptor) && ExtractBracketed(node->Text(), u'[', u']') != ASearchString)
            return false;
        return true;
    };
    if (SearchOptions & kso_SearchChildsOnly) {
        const int count = ParentNode ? ParentNode->Count() : topLevelItemCount();
        for (int i = 0; i < count; ++i) {
            TKolvexTreeNode* child = ParentNode ? ParentNode->Item(i) : TopNode(i);
            if (child && matches(child))
                return child;
        }
        return nullptr;
    }
    const QList<TKolvexTreeNode*> nodes = AllNodes();
    for (TKolvexTreeNode* node : nodes) {
        if (matches(node))
            return node;
    }
    return nullptr;
}

// Passing null finds the first node without data. For objects stored by SetObject the address of
// the complete object is needed, as DataAddressOf returns it.
TKolvexTreeNode* TKolvexTreeView::SearchNodeByData(const void* AObjectData, bool SelectNode)
{
    TKolvexTreeNode* node = SearchNode(kso_ClassData, nullptr, nullptr, AObjectData, QString());
    if (node && SelectNode)
        SetSelected(node);
    return node;
}

// Joins the captions from the root down to the node, for instance A/B/C with a slash; a null node
// gives an empty text.
QString TKolvexTreeView::GetFullItemName(const TKolvexTreeNode* Node, QChar Separator) const
{
    QStringList parts;
    for (const TKolvexTreeNode* n = Node; n; n = n->Parent())
        parts.prepend(n->Text());
    return parts.join(Separator);
}

// Screen point just behind the node's text at the bottom of its row, or the top left of the
// viewport without a node. Example: left 20, text 60, state picture 16 and icon 16 give 20 + 60 +
// 4 = 84, then 84 + 17 = 101 and 101 + 16 + 4 = 121. The steps follow the order in which the row
// is painted.
QPoint TKolvexTreeView::NodeMethodPosition(const TKolvexTreeNode* Node) const
{
    if (!Node)
        return viewport()->mapToGlobal(QPoint(0, 0));
    const QRect item = visualItemRect(Node);
    int x = item.left() + fontMetrics().horizontalAdvance(Node->Text()) + 4;
    if (FStateImages && Node->StateIndex() >= 0)
        x += FStateImages->Width() + 1;
    if (FImages && Node->ImageIndex() >= 0)
        x += iconSize().width() + 4;
    return viewport()->mapToGlobal(QPoint(x, item.bottom()));
}

// Only leaves stand for parameters, so nodes with children insert nothing. The bracketed part of
// the caption is put between dollar signs at the cursor of the edit, replacing a selection there.
void TKolvexTreeView::AddSelectedMacroParameter(QWidget* EditComponent)
{
    const TKolvexTreeNode* node = Selected();
    if (!node || node->HasChildren() || !EditComponent)
        return;
    const QString macro = u'$' + ExtractBracketed(node->Text(), u'[', u']') + u'$';
    if (auto* line = qobject_cast<QLineEdit*>(EditComponent))
        line->insert(macro);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(EditComponent))
        plain->insertPlainText(macro);
    else if (auto* rich = qobject_cast<QTextEdit*>(EditComponent))
        rich->insertPlainText(macro);
}

int TKolvexTreeView::CheckedCount() const
{
    return GetStateSelectedCount(nullptr);
}

// Counts the checked leaves below the start node, or in the whole tree if it is null. Nodes with
// children are not counted themselves, since their state can be the result of their children. The
// start node is not counted either, so a leaf gives 0; kns_CheckedDisabled does not count.
int TKolvexTreeView::GetStateSelectedCount(const TKolvexTreeNode* AStartNode) const
{
    int count = 0;
    std::function<void(const TKolvexTreeNode*)> walk = [&](const TKolvexTreeNode* node) {
        if (!node->HasChildren()) {
            if (node->StateIndex() == kns_Checked)
                ++count;
            return;
        }
        for (int i = 0; i < node->Count(); ++i)
            walk(node->Item(i));
    };
    if (AStartNode) {
        for (int i = 0; i < AStartNode->Count(); ++i)
            walk(AStartNode->Item(i));
    } else {
        for (int i = 0; i < topLevelItemCount(); ++i) {
            if (const TKolvexTreeNode* top = TopNode(i))
                walk(top);
        }
    }
    return count;
}

// Switches between checked and unchecked. A checked but disabled node can be cleared when
// AllowUncheckDisabled is set, and this step has no way back here, as kns_UncheckedDisabled falls
// into the default branch. Nodes in other states change nothing and send no signal.
void TKolvexTreeView::ToggleNodeState(TKolvexTreeNode* Node)
{
    if (!Node)
        return;
    bool checking = false;
    switch (Node->StateIndex()) {
    case kns_Unchecked:
        Node->SetStateIndex(kns_Checked);
        checking = true;
        break;
    case kns_Checked:
        Node->SetStateIndex(kns_Unchecked);
        break;
    case kns_CheckedDisabled:
        if (!AllowUncheckDisabled)
            return;
        Node->SetStateIndex(kns_UncheckedDisabled);
        break;
    default:
        return;
    }
    if (FAutoTraverse & ktto_TraverseUp)
        TraverseUp(Node, checking);
    if (FAutoTraverse & ktto_TraverseDown)
        TraverseDown(Node, checking);
    // Sent after both traversals, so a handler already sees the final state of all the nodes
    // concerned.
    Q_EMIT OnToggleNodeState(Node);
}

// Changes only descendants in exactly the opposite state; disabled nodes and those without a state
// keep theirs. The recursion still goes through them, so changeable nodes below are reached.
void TKolvexTreeView::TraverseDown(TKolvexTreeNode* node, bool checking)
{
    const int from = checking ? kns_Unchecked : kns_Checked;
    const int to = checking ? kns_Checked : kns_Unchecked;
    for (int i = 0; i < node->Count(); ++i) {
        TKolvexTreeNode* child = node->Item(i);
        if (child->StateIndex() == from)
            child->SetStateIndex(to);
        TraverseDown(child, checking);
    }
}

void TKolvexTreeView::TraverseUp(TKolvexTreeNode* node, bool checking)
{
    for (TKolvexTreeNode* parent = node->Parent(); parent; parent = parent->Parent()) {
        // Checking marks each unchecked ancestor up to the root; an ancestor in another state is
        // skipped without ending the climb.
        if (checking) {
            if (parent->StateIndex() == kns_Unchecked)
                parent->SetStateIndex(kns_Checked);
            continue;
        }
        if (parent->StateIndex() != kns_Checked)
            continue;
        // A parent stays checked while any child is checked; the child the change came from
        // counts too, so a parent that stayed checked keeps its own parent checked.
        bool anyChecked = false;
        // Looks at the direct children alone, from the bottom up. Example: a parent with two
        // checked children stays checked when the first is cleared and is cleared together with
        // the second.
        for (int i = 0; i < parent->Count() && !anyChecked; ++i)
            anyChecked = parent->Item(i)->StateIndex() == kns_Checked;
        if (!anyChecked)
            parent->SetStateIndex(kns_Unchecked);
    }
}

// The clickable area of the state picture in viewport coordinates. It must match the place where
// TTreeNodeDelegate::paint draws the picture. It is empty for nodes without a state picture and
// for rows that are not laid out, for example under a collapsed parent.
QRect TKolvexTreeView::StateIconRect(const TKolvexTreeNode* Node) const
{
    if (!Node || !FStateImages || Node->StateIndex() < 0)
        return {};
    const QRect item = visualItemRect(Node);
    if (!item.isValid())
        return {};
    const int top = item.top() + (item.height() - FStateImages->Height()) / 2;
    return QRect(item.left(), top, FStateImages->Width(), FStateImages->Height());
}

void TKolvexTreeView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && FStateImages) {
        const QPoint at = event->position().toPoint();
        QTreeWidgetItem* item = itemAt(at);
        if (item && item->type() == TKolvexTreeNode::NodeType) {
            auto* node = static_cast<TKolvexTreeNode*>(item);
            if (StateIconRect(node).contains(at)) {
                ToggleNodeState(node);
                // The base class does not see a click on the state picture, so ticking a node does
                // not select it or make it current.
                event->accept();
                return;
            }
        }
    }
    QTreeWidget::mousePressEvent(event);
}

void TKolvexTreeView::keyPressEvent(QKeyEvent* event)
{
    // The space key acts as a click on the state picture of the current node. With a modifier, or
    // in a tree without state pictures, Qt handles the key as usual.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && FStateImages && Selected()) {
        ToggleNodeState(Selected());
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

// ---------------------------------------------------------------------------------------------
// TKolvexListItem, TKolvexListView

TKolvexListItem::TKolvexListItem()
    : QTreeWidgetItem(ItemType)
{
}

// Sub-items count from 0 and lie one column to the right: sub-item 0 is column 1, as column 0
// holds the caption. Outside the range the result is empty.
QString TKolvexListItem::SubItem(int index) const
{
    return index >= 0 && index < FSubItemCount ? text(index + 1) : QString();
}

void TKolvexListItem::SetSubItem(int index, const QString& text)
{
    if (index < 0)
        return;
    setText(index + 1, text);
    // The count follows the highest index written, so writing index 2 into a new item gives a
    // count of 3, with 0 and 1 read as empty.
    FSubItemCount = std::max(FSubItemCount, index + 1);
}

void TKolvexListItem::SetData(void* data)
{
    FData = data;
    FObject = nullptr;
}

void TKolvexListItem::SetObject(TKBaseObject* object)
{
    FObject = object;
    FData = KVC::DataAddressOf(object);
}

void TKolvexListItem::SetImageIndex(int index)
{
    FImageIndex = index;
    emitDataChanged();
}

QVariant TKolvexListItem::data(int column, int role) const
{
    if (column == 0 && role == Qt::DecorationRole && FImageIndex >= 0) {
        const auto* list = qobject_cast<const TKolvexListView*>(treeWidget());
        if (list && list->Images())
            return list->Images()->Icon(FImageIndex);
    }
    return QTreeWidgetItem::data(column, role);
}

TKolvexListView::TKolvexListView(QWidget* parent)
    : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setColumnCount(1);
}

void TKolvexListView::SetImages(TKolvexImageList* images)
{
    FImages = images;
    if (images)
        setIconSize(QSize(images->Width(), images->Height()));
    viewport()->update();
}

// Switching on gives each item an unticked box and so also clears earlier ticks. Switching off
// removes the check state entirely, because Qt draws a box as soon as an item has one, even an
// unticked one.
void TKolvexListView::SetCheckboxes(bool checkboxes)
{
    FCheckboxes = checkboxes;
    for (int i = 0; i < Count(); ++i) {
        TKolvexListItem* item = Item(i);
        if (checkboxes)
            item->setCheckState(0, Qt::Unchecked);
        else
            item->setData(0, Qt::CheckStateRole, QVariant());
    }
}

bool TKolvexListView::MultiSelect() const
{
    return selectionMode() == QAbstractItemView::ExtendedSelection;
}

void TKolvexListView::SetMultiSelect(bool multiSelect)
{
    setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

// Gives null outside the range and for items of another type; the loops below rely on Item(i)
// matching row i.
TKolvexListItem* TKolvexListView::Item(int index) const
{
    QTreeWidgetItem* item = topLevelItem(index);
    return item && item->type() == TKolvexListItem::ItemType ? static_cast<TKolvexListItem*>(item) : nullptr;
}

int TKolvexListView::IndexOf(const TKolvexListItem* item) const
{
    return item ? indexOfTopLevelItem(const_cast<TKolvexListItem*>(item)) : -1;
}

TKolvexListItem* TKolvexListView::AddItem(const QString& caption)
{
    auto* item = new TKolvexListItem();
    item->SetCaption(caption);
    // Items added later need their box as well, since SetCheckboxes only treats the ones already
    // present.
    if (FCheckboxes)
        item->setCheckState(0, Qt::Unchecked);
    addTopLevelItem(item);
    return item;
}

TKListItemHandle TKolvexListView::ItemHandle(int index) const
{
    TKolvexListItem* item = Item(index);
    return item ? item->Handle() : nullptr;
}

int TKolvexListView::ItemHandleIndex(TKListItemHandle item) const
{
    return item ? IndexOf(TKolvexListItem::FromHandle(item)) : -1;
}

TKListItemHandle TKolvexListView::InsertItemHandle(int index)
{
    auto* item = new TKolvexListItem();
    if (FCheckboxes)
        item->setCheckState(0, Qt::Unchecked);
    // An index outside 0 to Count() means the end: with 3 items, both -1 and 7 become 3. The new
    // item is empty; its texts are set through the handle.
    if (index < 0 || index > Count())
        index = Count();
    insertTopLevelItem(index, item);
    return item->Handle();
}

void TKolvexListView::DeleteItemHandle(TKListItemHandle item)
{
    // Deleting a QTreeWidgetItem also takes it out of its view. The handle, and any copy of it,
    // must not be used afterwards.
    delete TKolvexListItem::FromHandle(item);
}

TKListItemHandle TKolvexListView::ItemHandleAt(const QPoint& clientPoint) const
{
    QTreeWidgetItem* item = itemAt(clientPoint);
    return item && item->type() == TKolvexListItem::ItemType ? static_cast<TKolvexListItem*>(item)->Handle()
                                                             : nullptr;
}

void TKolvexListView::BeginItemsUpdate()
{
    if (FItemsUpdate++ == 0)
        setUpdatesEnabled(false);
}

void TKolvexListView::EndItemsUpdate()
{
    if (FItemsUpdate > 0 && --FItemsUpdate == 0)
        setUpdatesEnabled(true);
}

void TKolvexListView::ScrollItemToTop(TKListItemHandle item)
{
    if (item)
        scrollToItem(TKolvexListItem::FromHandle(item), QAbstractItemView::PositionAtTop);
}

QString TKolvexListView::ItemCaption(TKListItemHandle item) const
{
    // This and the following handle functions go straight to the item without a test, so they need
    // the handle of an item that still exists.
    return TKolvexListItem::FromHandle(item)->Caption();
}

void TKolvexListView::SetItemCaption(TKListItemHandle item, const QString& caption)
{
    TKolvexListItem::FromHandle(item)->SetCaption(caption);
}

TKBaseObject* TKolvexListView::ItemData(TKListItemHandle item) const
{
    return TKolvexListItem::FromHandle(item)->Object();
}

void TKolvexListView::SetItemData(TKListItemHandle item, TKBaseObject* data)
{
    TKolvexListItem::FromHandle(item)->SetObject(data);
}

qint32 TKolvexListView::ItemImageIndex(TKListItemHandle item) const
{
    return TKolvexListItem::FromHandle(item)->ImageIndex();
}

void TKolvexListView::SetItemImageIndex(TKListItemHandle item, qint32 imageIndex)
{
    TKolvexListItem::FromHandle(item)->SetImageIndex(imageIndex);
}

bool TKolvexListView::ItemSelected(TKListItemHandle item) const
{
    return TKolvexListItem::FromHandle(item)->isSelected();
}

void TKolvexListView::SetItemSelected(TKListItemHandle item, bool selected)
{
    TKolvexListItem::FromHandle(item)->setSelected(selected);
}

int TKolvexListView::ItemSubItemCount(TKListItemHandle item) const
{
    return TKolvexListItem::FromHandle(item)->SubItemCount();
}

QString TKolvexListView::ItemSubItem(TKListItemHandle item, int index) const
{
    return TKolvexListItem::FromHandle(item)->SubItem(index);
}

void TKolvexListView::AddItemSubItem(TKListItemHandle item, const QString& text)
{
    TKolvexListItem::FromHandle(item)->AddSubItem(text);
}

// Replaces the selection by this one row but does not move the current item, which keyboard
// navigation starts from. A null item leaves the selection as it is, which SelectItemByCaption
// relies on.
void TKolvexListView::SelectItem(TKolvexListItem* item, bool scroll)
{
    if (!item)
        return;
    const QModelIndex index = indexFromItem(item);
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (scroll)
        scrollToItem(item);
}

TKolvexListItem* TKolvexListView::GetFirstSelected() const
{
    const int index = GetFirstSelectedIndex();
    return index < 0 ? nullptr : Item(index);
}

// Goes through the rows from the top, because Qt's own list of selected items has no guaranteed
// row order.
int TKolvexListView::GetFirstSelectedIndex() const
{
    for (int i = 0; i < Count(); ++i) {
        if (topLevelItem(i)->isSelected())
            return i;
    }
    return -1;
}

int TKolvexListView::GetLastSelectedIndex() const
{
    for (int i = Count() - 1; i >= 0; --i) {
        if (topLevelItem(i)->isSelected())
            return i;
    }
    return -1;
}

// Finds the first unselected row behind the last selected one. With rows 1 and 3 of six selected
// the result is 4, and row 2 is passed over. It is -1 if nothing is selected or if the last
// selected row is also the last row.
int TKolvexListView::GetFirstUnSelectedIndex() const
{
    const int last = GetLastSelectedIndex();
    if (last < 0)
        return -1;
    for (int i = last; i < Count(); ++i) {
        if (!topLevelItem(i)->isSelected())
            return i;
    }
    return -1;
}

void TKolvexListView::UnSelectAll()
{
    clearSelection();
    // The current item is separate from the selection; without this step it would remain as the
    // starting point for the keyboard.
    selectionModel()->clearCurrentIndex();
}

TKolvexListItem* TKolvexListView::FindItemByCaption(const QString& ACaption, bool IgnoreCase) const
{
    const Qt::CaseSensitivity cs = IgnoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (int i = 0; i < Count(); ++i) {
        TKolvexListItem* item = Item(i);
        if (item && item->Caption().compare(ACaption, cs) == 0)
            return item;
    }
    return nullptr;
}

bool TKolvexListView::SelectItemByCaption(const QString& ACaption)
{
    TKolvexListItem* item = FindItemByCaption(ACaption, false);
    SelectItem(item, true);
    return item != nullptr;
}

QString TKolvexListView::GetItemDescByCaption(const QString& ACaption, bool IgnoreCase) const
{
    const TKolvexListItem* item = FindItemByCaption(ACaption, IgnoreCase);
    return item ? item->SubItem(0) : QString();
}

// Each entry holds a caption followed by a descriptor in square brackets: the caption goes to
// column 0 and the descriptor to sub-item 0, where SelectedDesc and GetItemDescByCaption look for
// it. The entry's pointer is stored as plain data, so Object() stays null for these items.
void TKolvexListView::AddDescItems(const TStringList& List)
{
    setUpdatesEnabled(false);
    for (qsizetype i = 0; i < List.Count(); ++i) {
        const QString& entry = List.Strings(i);
        TKolvexListItem* item = AddItem(StrBeforeTab(entry, u'['));
        item->SetSubItem(0, ExtractBracketed(entry, u'[', u']'));
        item->SetData(List.Objects(i));
    }
    setUpdatesEnabled(true);
}

TKolvexListItem* TKolvexListView::AddSimpleItem(const QString& ACaption)
{
    return AddItem(ACaption);
}

TKolvexListItem* TKolvexListView::AddObject(const QString& ACaption, TKBaseObject* AObject)
{
    TKolvexListItem* item = AddItem(ACaption);
    item->SetObject(AObject);
    return item;
}

// Compares all sub-items of a row, not just the descriptor in the first, and ignores case; the
// topmost row with a match wins.
TKolvexListItem* TKolvexListView::FindItemByDesc(const QString& ADesc) const
{
    for (int i = 0; i < Count(); ++i) {
        TKolvexListItem* item = Item(i);
        for (int s = 0; item && s < item->SubItemCount(); ++s) {
            if (item->SubItem(s).compare(ADesc, Qt::CaseInsensitive) == 0)
                return item;
        }
    }
    return nullptr;
}

// If the descriptor is not found, the first row is selected, so a list that is not empty has a
// selection afterwards. That fallback does not scroll.
void TKolvexListView::TrySelectItemByDesc(const QString& ADesc)
{
    if (TKolvexListItem* item = FindItemByDesc(ADesc))
        SelectItem(item, true);
    else if (Count() > 0)
        SelectItem(Item(0), false);
}

QString TKolvexListView::SelectedDesc() const
{
    const TKolvexListItem* item = GetFirstSelected();
    return item ? item->SubItem(0) : QString();
}

// ADesc is overwritten even if the result is false; it is then empty.
bool TKolvexListView::SelectedDesc(QString& ADesc) const
{
    ADesc = SelectedDesc();
    return !ADesc.isEmpty();
}

TKolvexListItem* TKolvexListView::FindItemByData(const void* Data, bool SelectItem, bool ScrollToItem)
{
    for (int i = 0; i < Count(); ++i) {
        TKolvexListItem* item = Item(i);
        if (item && item->Data() == Data) {
            if (SelectItem)
                this->SelectItem(item, false);
            if (ScrollToItem)
                scrollToItem(item);
            return item;
        }
    }
    return nullptr;
}

bool TKolvexListView::ItemIsObjectClass(const TKolvexListItem* Item, TKClass AObjectClass) const
{
    return Item && Item->Object() && AObjectClass && Item->Object()->InheritsFrom(AObjectClass);
}

TKBaseObject* TKolvexListView::ItemObjectClass(const TKolvexListItem* Item) const
{
    return Item ? Item->Object() : nullptr;
}

TKBaseObject* TKolvexListView::SelectedObjectClass(TKClass AObjectClass) const
{
    const TKolvexListItem* item = GetFirstSelected();
    return ItemIsObjectClass(item, AObjectClass) ? item->Object() : nullptr;
}

void TKolvexListView::CheckAllItems()
{
    if (!FCheckboxes)
        return;
    for (int i = 0; i < Count(); ++i)
        Item(i)->SetChecked(true);
}

int TKolvexListView::CheckedCount() const
{
    if (!FCheckboxes)
        return 0;
    int count = 0;
    for (int i = 0; i < Count(); ++i) {
        if (Item(i)->Checked())
            ++count;
    }
    return count;
}

// Compares captions by the rules of the locale and other columns as whole numbers, so that 9 comes
// before 10. A text that is no number counts as 0 and thus stands after -5. The result comes from
// comparisons, as a difference of two 64-bit values could overflow.
int TKolvexListView::CompareNameID(const TKolvexListItem* Item1, const TKolvexListItem* Item2, int Column)
{
    if (Column == 0)
        return QString::localeAwareCompare(Item1->Caption(), Item2->Caption());
    bool ok1 = false;
    bool ok2 = false;
    qint64 v1 = Item1->SubItem(Column - 1).toLongLong(&ok1);
    qint64 v2 = Item2->SubItem(Column - 1).toLongLong(&ok2);
    if (!ok1)
        v1 = 0;
    if (!ok2)
        v2 = 0;
    return v1 < v2 ? -1 : (v1 > v2 ? 1 : 0);
}

// The choice remains in force: a later AlphaSort sorts by the same column again.
void TKolvexListView::ExecuteCompareID(int Column)
{
    ColumnToSort = Column;
    FCompareByNameID = true;
    AlphaSort();
}

// Takes the items out, sorts the pointers and puts them back. While they are out the list belongs
// to this function, so nothing may return early in between. Qt drops the selection and the current
// item as rows are removed; a caller that needs them must restore them.
void TKolvexListView::AlphaSort()
{
    QList<TKolvexListItem*> items;
    while (topLevelItemCount() > 0)
        items.append(static_cast<TKolvexListItem*>(takeTopLevelItem(0)));
    if (FCompareByNameID) {
        const int column = ColumnToSort;
        // A stable sort keeps rows with equal keys in their previous order, so sorting by one
        // column and then by another retains the first order within equal values.
        std::stable_sort(items.begin(), items.end(), [column](const TKolvexListItem* a, const TKolvexListItem* b) {
            return CompareNameID(a, b, column) < 0;
        });
    } else {
        std::stable_sort(items.begin(), items.end(), [](const TKolvexListItem* a, const TKolvexListItem* b) {
            return QString::localeAwareCompare(a->Caption(), b->Caption()) < 0;
        });
    }
    for (TKolvexListItem* item : items)
        addTopLevelItem(item);
}

// ---------------------------------------------------------------------------------------------
// TKolvexTabListBox, TKolvexMemo, TKolvexPopupMenu, TKolvexImage

TKolvexTabListBox::TKolvexTabListBox(QWidget* parent)
    : TKolvexListBox(parent)
{
    setItemDelegate(new KVC::TTabTextDelegate(this));
}

void TKolvexTabListBox::SetTabPos(int tabPos)
{
    FTabPos = tabPos;
    viewport()->update();
}

// Row height from the letter A in the current font plus one pixel; the delegate asks for it when
// measuring a row.
int TKolvexTabListBox::MeasureTabItem() const
{
    return fontMetrics().boundingRect(QStringLiteral("A")).height() + 1;
}

void TKolvexTabListBox::DrawTabText(QPainter& painter, const QRect& rect, int index, bool enabled) const
{
    if (index < 0 || index >= count())
        return;
    // A black pen counts as not chosen and is replaced by the button text colour; the colour set
    // for a selected row is kept unless it is black. A disabled list replaces the pen in either
    // case.
    if (painter.pen().color() == QColor(Qt::black) || !enabled)
        painter.setPen(palette().color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    QTextOption option(Qt::AlignLeft | Qt::AlignVCenter);
    // One tab position serves as the distance between all tab stops, in pixels; at 0 Qt's default
    // applies.
    if (FTabPos > 0)
        option.setTabStopDistance(FTabPos);
    painter.setFont(font());
    painter.drawText(QRectF(rect.adjusted(2, 0, 0, 0)), item(index)->text(), option);
}

TKolvexPageControl::TKolvexPageControl(QWidget* parent)
    : QTabWidget(parent)
{
    // The filter sees the events of the tab bar first. Otherwise the bar would change the page
    // itself, before OnChanging could refuse.
    tabBar()->installEventFilter(this);
}

// The one route by which clicks and keys change the page: OnChanging may refuse, and OnChange is
// told afterwards. Selecting the current page succeeds without either call. A direct
// setCurrentIndex bypasses both.
bool TKolvexPageControl::SelectPage(int index)
{
    if (index < 0 || index >= count())
        return false;
    if (index == currentIndex())
        return true;
    if (OnChanging && !OnChanging(index))
        return false;
    setCurrentIndex(index);
    if (OnChange)
        OnChange(this);
    // Read back rather than assumed, since OnChange may itself have moved on to another page.
    return currentIndex() == index;
}

bool TKolvexPageControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != tabBar())
        return QTabWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const int index = tabBar()->tabAt(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && index >= 0 && index != currentIndex()) {
            SelectPage(index);
            // The click is used up even when OnChanging refused; passed on, it would let the tab
            // bar switch the page after all.
            return true;
        }
        break;
    }
    // Turning the wheel over the tabs would change the page unasked, so it is swallowed.
    case QEvent::Wheel: return true;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const int last = count() - 1;
        int index = -1;
        switch (key->key()) {
        case Qt::Key_Left: index = currentIndex() - 1; break;
        case Qt::Key_Right: index = currentIndex() + 1; break;
        case Qt::Key_Home: index = 0; break;
        case Qt::Key_End: index = last; break;
        default: break;
        }
        // Arrow keys at either end are swallowed instead of passed on: left on the first page
        // gives -1, right on the last gives count(), and neither selects a page. Other keys also
        // leave index at -1 and go to the base class.
        if (index >= 0 || key->key() == Qt::Key_Left) {
            if (index >= 0 && index <= last)
                SelectPage(index);
            return true;
        }
        break;
    }
    default: break;
    }
    return QTabWidget::eventFilter(watched, event);
}

// Handles Ctrl+Tab and Ctrl+PageDown, and their counterparts backwards, so that they too go
// through SelectPage. Shift+Tab arrives from Qt as Key_Backtab.
void TKolvexPageControl::keyPressEvent(QKeyEvent* event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    int step = 0;
    if (ctrl && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_PageDown))
        step = 1;
    else if (ctrl && (event->key() == Qt::Key_Backtab || event->key() == Qt::Key_PageUp))
        step = -1;
    if (step == 0 || count() < 2) {
        QTabWidget::keyPressEvent(event);
        return;
    }
    // Adding count() keeps the value from turning negative, as % would keep the sign: from page 0
    // of 3 one step back gives (0 - 1 + 3) % 3 = 2.
    SelectPage((currentIndex() + step + count()) % count());
    event->accept();
}

TKolvexMemo::TKolvexMemo(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
}

// Wanting tabs and changing the focus with them exclude each other, so one setting is the reverse
// of the other.
void TKolvexMemo::SetWantTab(bool wantTab)
{
    FWantTab = wantTab;
    setTabChangesFocus(!wantTab);
}

void TKolvexMemo::InsertText(const QString& AText)
{
    insertPlainText(AText);
}

void TKolvexMemo::keyPressEvent(QKeyEvent* event)
{
    // In this mode the tab keys are only reported through KeyDown and no tab is inserted; what
    // happens is up to the receiver. Other keys are reported first and then go to the editor in
    // any case.
    if (FWantTab && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
        Q_EMIT KeyDown(event);
        event->accept();
        return;
    }
    Q_EMIT KeyDown(event);
    QPlainTextEdit::keyPressEvent(event);
}

bool TKolvexMemo::focusNextPrevChild(bool next)
{
    // Qt tries to move the focus before it calls keyPressEvent. False says that this did not
    // happen, so the tab key reaches keyPressEvent.
    if (FWantTab)
        return false;
    return QPlainTextEdit::focusNextPrevChild(next);
}

// Adds an item to this menu or below AParentItem, whose submenu is created with the first item and
// used again for the next. The ID becomes both tag and object name, for example M12, so a handler
// can identify the item either way.
QAction* TKolvexPopupMenu::AddPopupItem(const QString& ACaption, bool AChecked, bool AEnabled,
                                        const TKNotifyEvent& AOnClickEvent, int AToolbarID, int AImageIndex,
                                        QAction* AParentItem)
{
    QMenu* target = this;
    if (AParentItem) {
        if (!AParentItem->menu()) {
            auto* sub = new QMenu(this);
            AParentItem->setMenu(sub);
        }
        target = AParentItem->menu();
    }
    auto* action = new QAction(ACaption, target);
    action->setObjectName(QStringLiteral("M%1").arg(AToolbarID));
    SetTag(action, AToolbarID);
    action->setEnabled(AEnabled);
    // Only items that start checked are checkable, so the others show no mark and do not toggle.
    // Qt toggles a checked item before it reports the click, so a handler finds isChecked()
    // already cleared.
    action->setCheckable(AChecked);
    action->setChecked(AChecked);
    if (FImages && AImageIndex >= 0)
        action->setIcon(FImages->Icon(AImageIndex));
    if (AOnClickEvent)
        connect(action, &QAction::triggered, action, [action, AOnClickEvent]() { AOnClickEvent(action); });
    target->addAction(action);
    return action;
}

QAction* TKolvexPopupMenu::AddSeparatorLine()
{
    return addSeparator();
}

// The same for an ordinary QMenu with a freely chosen object name. The menu owns the action;
// without a menu nothing is created and null is returned.
QAction* AddPopupMenuItem(QMenu* Menu, const QString& Name, const QString& Caption, const TKNotifyEvent& OnClick)
{
    if (!Menu)
        return nullptr;
    auto* action = new QAction(Caption, Menu);
    action->setObjectName(Name);
    if (OnClick)
        QObject::connect(action, &QAction::triggered, action, [action, OnClick]() { OnClick(action); });
    Menu->addAction(action);
    return action;
}

void TKolvexImage::SetImageFromImageList(const TKolvexImageList* AImageList, int AIndex)
{
    // A missing image list clears the picture instead of leaving the old one.
    setPixmap(AImageList ? AImageList->Pixmap(AIndex) : QPixmap());
}

// Finds a panel by name without regard to case, first among the direct children and then inside
// each child in turn. A panel deep inside the first child is therefore found before one that lies
// higher up in the second. The owner must not be null.
TKolvexPanel* FindKolvexPanel(const QObject* owner, const QString& name)
{
    const QObjectList& children = owner->children();
    for (QObject* child : children) {
        // Siblings may share a name: one that is no panel does not hide a panel after it.
        if (child->objectName().compare(name, Qt::CaseInsensitive) == 0) {
            if (auto* panel = qobject_cast<TKolvexPanel*>(child))
                return panel;
        }
    }
    for (QObject* child : children) {
        if (TKolvexPanel* panel = FindKolvexPanel(child, name))
            return panel;
    }
    return nullptr;
}
