/*
 * Fills a grid with those characters of a fixed set of Unicode ranges that the given font can
 * draw, and lets the user take one. ExecuteCharacterPicker runs the whole sequence: it creates the
 * dialog, fills the grid for the font, places the dialog at the point, shows it modally and reads
 * the current cell. The dialog ends with OK only while the current cell holds a character, so a
 * true result comes with a non-empty string.
 */
#include "ui/frames/KolvexCharacterPicker.h"

#include "core/messages/MessageText.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace KolvexCharacterPicker_impl {
namespace {

constexpr quint16 kMsgCharMap = 5812;
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;

// Both ends are inclusive, as the loop in SetPickerFont runs with <=.
struct TRange {
    char32_t First;
    char32_t Last;
};

// The blocks offered, in this order.
constexpr TRange kRanges[] = {
    {0x00A1, 0x00FF}, {0x0100, 0x017F}, {0x0391, 0x03C9}, {0x2010, 0x2027}, {0x2030, 0x205E},
    {0x2070, 0x209C}, {0x20A0, 0x20BF}, {0x2100, 0x214F}, {0x2150, 0x218B}, {0x2190, 0x21FF},
    {0x2200, 0x22FF}, {0x2300, 0x23FF}, {0x25A0, 0x25FF}, {0x2600, 0x26FF},
};

} // namespace
} // namespace KolvexCharacterPicker_impl

TKolvexCharacterPicker::TKolvexCharacterPicker(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    using namespace KolvexCharacterPicker_impl;
    setObjectName(QStringLiteral("TKolvexCharacterPicker"));
    setWindowTitle(MessageText(kMsgCharMap));
    Grid = new QTableWidget(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setColumnCount(Columns);
    Grid->horizontalHeader()->hide();
    Grid->verticalHeader()->hide();
    Grid->horizontalHeader()->setDefaultSectionSize(26);
    Grid->verticalHeader()->setDefaultSectionSize(26);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    ButtonOK = new TKolvexButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setText(MessageText(kMsgOK));
    ButtonOK->setDefault(true);
    ButtonCancel = new TKolvexButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonCancel->setText(MessageText(kMsgCancel));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Grid);
    layout->addLayout(buttons);
    resize(Columns * 26 + 40, 360);
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        // Without a current character, for example when the font has none of the ranges, OK does
        // nothing and the dialog stays open.
        if (!CurrentCharacter().isEmpty())
            SetModalResult(mrOk);
    });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        // CurrentCharacter reads the current cell, so the clicked one is made current first. The
        // unused cells at the end of the last row have no item and give an empty text, so a double
        // click there does not close the dialog.
        Grid->setCurrentCell(row, column);
        if (!CurrentCharacter().isEmpty())
            SetModalResult(mrOk);
    });
}

void TKolvexCharacterPicker::SetPickerFont(const QFont& font)
{
    using namespace KolvexCharacterPicker_impl;
    // Removes the items of a previous font; the row count is set again below.
    Grid->clear();
    Grid->setFont(font);
    const QFontMetrics metrics(font);
    QStringList characters;
    for (const TRange& range : kRanges) {
        for (char32_t code = range.First; code <= range.Last; ++code) {
            if (QChar::isPrint(code) && metrics.inFontUcs4(uint(code)))
                characters.append(QString::fromUcs4(&code, 1));
        }
    }
    // Rounds up to whole rows: 33 characters give (33 + 15) / 16 = 3 rows, none give 15 / 16 = 0.
    Grid->setRowCount(int((characters.size() + Columns - 1) / Columns));
    for (int i = 0; i < int(characters.size()); ++i) {
        auto* cell = new QTableWidgetItem(characters.at(i));
        cell->setTextAlignment(Qt::AlignCenter);
        // The code point in hexadecimal, padded to four digits: the euro sign shows U+20AC, the
        // inverted exclamation mark U+00A1.
        cell->setToolTip(QStringLiteral("U+%1").arg(characters.at(i).toUcs4().value(0), 4, 16, QChar(u'0')).toUpper());
        Grid->setItem(i / Columns, i % Columns, cell);
    }
    if (Grid->rowCount() > 0)
        Grid->setCurrentCell(0, 0);
}

QString TKolvexCharacterPicker::CurrentCharacter() const
{
    const QTableWidgetItem* cell = Grid->currentItem();
    return cell ? cell->text() : QString();
}

bool ExecuteCharacterPicker(const QFont& AFont, const QPoint& APoint, QString& ACharacter)
{
    // The form is released through Free, not by delete, on each way out of the function.
    std::unique_ptr<TKolvexCharacterPicker, void (*)(TKolvexSubForm*)> picker(
        TKolvexSubForm::Create<TKolvexCharacterPicker>(nullptr), [](TKolvexSubForm* form) { form->Free(); });
    picker->SetPickerFont(AFont);
    picker->MoveToPosition(APoint, ewpt_TopLeft);
    if (picker->ShowModal() != mrOk)
        return false;
    // ACharacter is written only after OK; a cancel leaves the caller's text as it was.
    ACharacter = picker->CurrentCharacter();
    return !ACharacter.isEmpty();
}
