/*
 * Shows one layer record at a time in a modal dialog, drawn as a single row of a form, and lets
 * the user step to its neighbours. The paint box has no drawing code of its own: its paint event
 * calls back into the dialog, which draws the empty row first and the layer over it in the same
 * world coordinates. The record number DLGActDS is the state everything turns on: the step buttons
 * change it, ask for a repaint and then recompute which steps are still possible. The object,
 * table name and record number must be set between construction and showing, because the show
 * event already reads them.
 */
#include "layers/editor/DLG_BaseEdit_DIN4022.h"

#include "core/legacy/KL3_DrawRecords.h"
#include "core/messages/MessageText.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/World.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Table.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexServices.h"

#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>

using namespace Qt::StringLiterals;

namespace DLG_BaseEdit_DIN4022_impl {
namespace {

constexpr quint16 kDinMsgCaption = 2658;
constexpr quint16 kDinMsgPrevious = 2285;
constexpr quint16 kDinMsgNext = 2286;
constexpr quint16 kDinMsgToLayer = 2288;
constexpr quint16 kDinMsgClose = 1659;
constexpr quint16 kDinMsgHelp = 2684;
constexpr qint32 kDinHelpTopic = 337;

// The row of the form in world units of 0.1 mm.
constexpr double kDinRowLeft = 300;
constexpr double kDinRowRight = 2000;
constexpr double kDinRowTop = 925;
constexpr double kDinRowBottom = 1300;
// These lines run the full height of the row. The part between 425 and 1400 is divided further by
// kDinDescriptionLines.
constexpr double kDinColumnLines[] = {425, 1400, 1700, 1780, 1860};
struct TDinWorldLine {
    double X1, Y1, X2, Y2;
};
// Three horizontals cut the part from 425 to 1400 into four bands. The verticals at 770 and 1120
// start at 1110 and so split only the lower two bands, and 1260 splits only the last. That gives 1
// + 1 + 3 + 4 = 9 cells, one for each entry of kDinFieldLetters.
constexpr TDinWorldLine kDinDescriptionLines[] = {
    {425, 1020, 1400, 1020}, {425, 1110, 1400, 1110}, {425, 1205, 1400, 1205},
    {770, 1110, 770, 1300},  {1120, 1110, 1120, 1300}, {1260, 1205, 1260, 1300},
};
struct TDinFieldLetter {
    const char* Text;
    double X, Y;
};
// Each letter stands 10 units right of its cell's left line and 9 to 13 units below its upper
// line: "d)" at 780, 1123 belongs to the cell that begins at 770, 1110. Moving a line therefore
// means moving its letters too.
constexpr TDinFieldLetter kDinFieldLetters[] = {
    {"a)", 435, 935},  {"b)", 435, 1029}, {"c)", 435, 1123}, {"d)", 780, 1123}, {"e)", 1130, 1123},
    {"f)", 435, 1216}, {"g)", 780, 1216}, {"h)", 1130, 1216}, {"i)", 1270, 1216},
};
constexpr double kDinLetterHeight = 29.7;
// The mark of a layer that did not fit into the row.
constexpr double kDinOverflowX = 1730;
// Equal to kDinRowBottom, so the mark sits across the lower edge of the row, in the column between
// 1700 and 1780.
constexpr double kDinOverflowY = 1300;
constexpr double kDinOverflowRadius = 10;
constexpr quint32 kDinRed = 0x0000FF;

// Red is in the lowest byte here, so 0x0000FF becomes QColor(255, 0, 0). Qt's own QRgb keeps blue
// in that byte, which is why the number can't be given to QColor directly.
QColor systemColorDin(quint32 color)
{
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

void drawEmptyRowDin(TKolvexDC& dc, const TWO_System& world)
{
    TKolvexDCGuard guard(dc);
    // Width 0 is a cosmetic pen in Qt: one pixel wide at any scale.
    dc.SelectPen(QPen(Qt::black, 0));
    dc.SelectBrush(QBrush(Qt::NoBrush));
    world.Rectangle(dc, kDinRowLeft, kDinRowTop, kDinRowRight, kDinRowBottom);
    for (double x : kDinColumnLines)
        world.Line(dc, x, kDinRowTop, x, kDinRowBottom);
    for (const TDinWorldLine& l : kDinDescriptionLines)
        world.Line(dc, l.X1, l.Y1, l.X2, l.Y2);

    TLogFont logFont;
    InitDefaultLogFont(logFont);
    logFont.lfWeight = 700;
    // The lower limit of 2 keeps a very small scale from rounding the font height down to 0 or 1.
    logFont.lfHeight = qMax(2, world.ConWS(kDinLetterHeight));
    dc.SelectFont(CreateKolvexFont(logFont));
    dc.SetBkMode(kbkm_Transparent);
    dc.SetTextColor(0);
    // Makes the positions in kDinFieldLetters the upper left corner of each text.
    dc.SetTextAlign(ktal_Left | ktal_Top);
    for (const TDinFieldLetter& letter : kDinFieldLetters)
        dc.TextOut(world.ConWX(letter.X), world.ConWY(letter.Y), QString::fromLatin1(letter.Text));
}

} // namespace
} // namespace DLG_BaseEdit_DIN4022_impl

using namespace DLG_BaseEdit_DIN4022_impl;

TDin4022PaintBox::TDin4022PaintBox(QWidget* parent)
    : QWidget(parent)
{
    // Qt then fills the box with the white set below before each paint event, which also wipes the
    // layer drawn last.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void TDin4022PaintBox::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    // Calling an empty std::function would throw, so a box without a handler just stays white.
    if (!OnPaint)
        return;
    QPainter painter(this);
    TKolvexDC dc(painter);
    OnPaint(dc, rect());
}

TDlgDin4022::TDlgDin4022(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(u"DlgDin4022"_s);
    setFixedSize(640, 250);
    Panel1 = new TKolvexPanel(this);
    Panel1->setObjectName(u"Panel1"_s);
    Panel1->SetPanelStyle(kps_Lowered);
    Panel1->setGeometry(8, 8, 624, 190);
    PrevBox1 = new TDin4022PaintBox(Panel1);
    PrevBox1->setObjectName(u"PrevBox1"_s);
    // Two pixels are left free on each side for the panel's frame: 624 - 4 = 620 and 190 - 4 =
    // 186.
    PrevBox1->setGeometry(2, 2, 620, 186);
    // The result of PrevBox1Paint is dropped here; the user learns of an overflow from the red
    // mark alone.
    PrevBox1->OnPaint = [this](TKolvexDC& DC, const QRect& ClientRect) { PrevBox1Paint(DC, ClientRect); };

    const auto button = [this](const char* name, int x, int width) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, 212, width, 27);
        // Keeps Enter on ButtonOK, the default button, after a step button has taken the focus.
        b->setAutoDefault(false);
        return b;
    };
    ButtonPrev = button("ButtonPrev", 8, 100);
    ButtonNext = button("ButtonNext", 112, 100);
    ButtonOK = button("ButtonOK", 300, 104);
    ButtonCancel = button("ButtonCancel", 410, 104);
    ButtonHelp = button("ButtonHelp", 520, 104);
    ButtonOK->setDefault(true);
    connect(ButtonPrev, &QPushButton::clicked, this, &TDlgDin4022::ButtonPrevClick);
    connect(ButtonNext, &QPushButton::clicked, this, &TDlgDin4022::ButtonNextClick);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, &TDlgDin4022::CallHelp);
    FormCreate();
}

void TDlgDin4022::FormCreate()
{
    setWindowTitle(MessageText(kDinMsgCaption));
    ButtonPrev->setText(MessageText(kDinMsgPrevious));
    ButtonNext->setText(MessageText(kDinMsgNext));
    ButtonOK->setText(MessageText(kDinMsgToLayer));
    ButtonCancel->setText(MessageText(kDinMsgClose));
    ButtonHelp->setText(MessageText(kDinMsgHelp));
    ButtonPrev->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    ButtonNext->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
}

void TDlgDin4022::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    // The button states can't be set in the constructor, since the caller fills in the object,
    // table and record only afterwards.
    FormActivate();
}

void TDlgDin4022::FormActivate() { SetDSButtons(); }

// Looks the table up again on each call instead of keeping a pointer. Callers must expect null,
// which counts as zero records for the buttons and as an empty row when painting.
TKClass_Table* TDlgDin4022::LayerTable() const
{
    return KolvexObject && !DLGDesc.isEmpty() ? KolvexObject->TABLES_FindTable(DLGDesc) : nullptr;
}

// With 3 records, record 1 allows only Next, record 2 both and record 3 only Previous. Without a
// table the count is 0, so record 1 allows neither.
void TDlgDin4022::SetDSButtons()
{
    const TKClass_Table* table = LayerTable();
    const qsizetype count = table ? table->GetRecordCount() : 0;
    ButtonPrev->setEnabled(DLGActDS > 1);
    ButtonNext->setEnabled(DLGActDS < count);
}

// Has no range check of its own and relies on SetDSButtons having disabled the button at record 1;
// ButtonNextClick relies on it in the same way at the last record. Hence the call to SetDSButtons
// after each step.
void TDlgDin4022::ButtonPrevClick()
{
    --DLGActDS;
    PrevBox1->update();
    SetDSButtons();
}

void TDlgDin4022::ButtonNextClick()
{
    ++DLGActDS;
    PrevBox1->update();
    SetDSButtons();
}

// For the box of 620 by 186 pixels the row covers 5 to 615 across and 5 to 181 down. That is about
// 0.36 pixels per unit across but 0.47 down, so proportions are not kept.
bool TDlgDin4022::PrevBox1Paint(TKolvexDC& DC, const QRect& ClientRect)
{
    // The row is stretched to the box less 5 pixels on each side.
    const TWO_System world(kDinRowLeft, kDinRowBottom, kDinRowRight, kDinRowTop, ClientRect.left() + 5,
                           ClientRect.top() + ClientRect.height() - 5, ClientRect.left() + ClientRect.width() - 5,
                           ClientRect.top() + 5, false, FitType::UnFit);
    drawEmptyRowDin(DC, world);
    TKClass_Table* table = LayerTable();
    // The empty row is already drawn at this point, so a missing table or a record number out of
    // range leaves just the form and counts as fitting.
    if (!table || DLGActDS < 1 || DLGActDS > table->GetRecordCount() || !table->GetTableStructure())
        return true;
    // DLGActDS counts from 1 and the table from 0.
    const TKClass_Record* layer = table->GetRecord(DLGActDS - 1);
    if (!layer)
        return true;
    double top = 0;
    double bottom = 0;
    KolvexObject->LAYERS_GetLayerBegEnd(table, layer, top, bottom);
    // Holds the samples between the layer's two depths for this one paint; the drawing call gets
    // only a borrowed pointer.
    TKOwned<TKClass_Table> samples = KolvexObject->SAMPLES_CreateSampleList(top, bottom);
    qint32 bisProb = 0;
    qint32 bisBemerk = 0;
    bool complete = false;
    {
        TKolvexDCGuard guard(DC);
        // The bottom depth goes in before the top one, the reverse of the two calls above.
        complete = KolvexObject->DIN4022_DrawLayer(DC, world, *layer, *table->GetTableStructure(), false, bottom, top,
                                                   samples.get(), DLGTrcDrv, 1, 8, 2, bisProb, bisBemerk, false);
    }
    if (!complete) {
        TKolvexDCGuard guard(DC);
        const QColor red = systemColorDin(kDinRed);
        DC.SelectPen(QPen(red, 0));
        DC.SelectBrush(QBrush(red));
        world.Circle(DC, kDinOverflowX, kDinOverflowY, kDinOverflowRadius);
    }
    return complete;
}

void TDlgDin4022::CallHelp() { ShowHelpTopic(kDinHelpTopic); }

bool ShowDin4022Preview(TKClass_KolvexObject* Object, const QString& TabDesc, qint32& Record, quint8& Language)
{
    TDlgDin4022* dialog = TKolvexSubForm::Create<TDlgDin4022>(QApplication::activeWindow());
    dialog->MoveToParentCenter();
    dialog->KolvexObject = Object;
    dialog->DLGActDS = Record;
    dialog->DLGDesc = TabDesc;
    dialog->DLGTrcDrv = Language;
    const bool ok = dialog->ShowModal() == mrOk;
    // After a cancel the caller's record number stays as it was, however far the user stepped.
    if (ok)
        Record = dialog->DLGActDS;
    Language = dialog->DLGTrcDrv;
    // Must stay behind the last read of the dialog's fields.
    dialog->Free();
    return ok;
}
