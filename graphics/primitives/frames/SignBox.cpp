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

#include <QtGui/QFontDatabase>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QStylePainter>

namespace SignBox_impl {
namespace {

constexpr quint16 kMsgIndividually = 3042;
constexpr quint8 kDefaultCharSet = 1;
constexpr quint8 kMacCharSet = 77;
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
        FBox->DrawItem(*painter, option.rect, index.row(), option.state & QStyle::State_Selected);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(std::max(size.height(), option.fontMetrics.height() + 6));
        return size;
    }

private:
    TKolvexGDIComboBox* FBox;
};

} // namespace
} // namespace SignBox_impl

// ---- TKolvexGDIComboBox ----

TKolvexGDIComboBox::TKolvexGDIComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setItemDelegate(new SignBox_impl::TGDIItemDelegate(this));
    connect(this, qOverload<int>(&QComboBox::activated), this, &TKolvexGDIComboBox::Activated);
}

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
    if (FGDIStyle != sbsCharSet || value == FCharSetFontName)
        return;
    FCharSetFontName = value;
    RebuildItems();
}

const TKClass_ColorPalette* TKolvexGDIComboBox::ColorTable() const
{
    if (const TSGN_SgnReg* registry = SignRegistry())
        return FGDIStyle == sbsUniqueColor ? registry->GetUniqueColorTable(FColTab) : registry->GetColorTable(FColTab);
    return StandardColors();
}

void TKolvexGDIComboBox::RebuildItems()
{
    using namespace SignBox_impl;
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
            const auto charSet = quint8(reinterpret_cast<quintptr>(sets.Objects(i)));
            if (charSet == kMacCharSet || listed.contains(charSet))
                continue;
            listed.append(charSet);
            const QString name = sets.Strings(i);
            int at = 0;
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

qint32 TKolvexGDIComboBox::GDIIndex() const
{
    if (CustomColorMode())
        return currentIndex() <= 0 ? -1 : currentIndex() - 1;
    return currentIndex();
}

void TKolvexGDIComboBox::SetGDIIndex(qint32 value)
{
    FGDIIndex = value;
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

void TKolvexGDIComboBox::SetGDIColor(qint32 value)
{
    if (!SignBox_impl::colorStyle(FGDIStyle))
        return;
    const TKClass_ColorPalette* table = ColorTable();
    const qint32 position = table ? table->GetColorIndexByColor(value) : -1;
    if (CustomColorMode()) {
        FCustomColor = value;
        SelectItem(position >= 0 ? position + 1 : 0);
        update();
    } else {
        SelectItem(position);
    }
}

QString TKolvexGDIComboBox::GDIFontName() const
{
    return FGDIStyle == sbsFont ? currentText() : QString();
}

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

quint8 TKolvexGDIComboBox::CharSet() const
{
    const QVariant value = currentIndex() >= 0 ? itemData(currentIndex(), SignBox_impl::kCharSetRole) : QVariant();
    return value.isValid() ? quint8(value.toUInt()) : SignBox_impl::kDefaultCharSet;
}

void TKolvexGDIComboBox::SetCharSet(quint8 value)
{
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
    const bool fromList = FListSelected;
    FListSelected = false;
    if (CustomColorMode() && index == 0 && fromList) {
        if (!ChooseCustomColor())
            return;
    }
    Q_EMIT GDIChanged();
}

void TKolvexGDIComboBox::hidePopup()
{
    FListSelected = true;
    QComboBox::hidePopup();
}

void TKolvexGDIComboBox::keyPressEvent(QKeyEvent* event)
{
    FListSelected = false;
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
    if (index >= 0 && index < count()) {
        if (CustomColorMode() && index == 0) {
            const QRect box(rect.left() + 1, rect.top() + 1, rect.width() / 3 - 2, rect.height() - 2);
            painter.fillRect(box, KolvexCxColor(quint32(FCustomColor)));
            painter.setPen(textColor);
            painter.drawText(QRect(box.right() + 1 + 5, rect.top(), rect.right() - box.right() - 5, rect.height()),
                             Qt::AlignLeft | Qt::AlignVCenter, MessageText(kMsgIndividually) + QStringLiteral("..."));
        } else if (FGDIStyle == sbsFont || FGDIStyle == sbsCharSet) {
            QFont face = painter.font();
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
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    DrawItem(painter, field, currentIndex(), false);
}
