/*
 * Lets the user compose a result sign from the signs at both ends of a section tool, from the
 * active user palette, or in the properties dialog. Three preview boxes show the first item, the
 * result and the last item; a double click on an outer box copies its sign into the result, one on
 * the middle box opens the editor. Palette choices go through the palette selection kept outside
 * the dialog and from there into the result. Every change is written straight to ResultSign and
 * followed by a repaint of the middle box. Graphic and ResultSign are set after creation, so the
 * code reads them anew on each use.
 */
#include "graphics/window/frames/DLG_GRF_SectionTool.h"

#include "core/legacy/KL3_ElementKinds.h"
#include "core/messages/MessageText.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/primitives/GDI_KTC.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_ColorPalette.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_UserPalette.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "graphics/primitives/frames/SignBox.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexServices.h"
#include "ui/frames/TKolvexClassEditPanel.h"

#include <QtGui/QIcon>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace DLG_GRF_SectionTool_impl {
namespace {
constexpr quint16 kMsgCaption = 3268;
constexpr quint16 kMsgOK = 1559;
constexpr quint16 kMsgCancel = 1560;
constexpr quint16 kMsgHelp = 2684;
constexpr quint16 kMsgFill = 1561;
constexpr quint16 kMsgColor = 1031;
constexpr quint16 kMsgBackColor = 3161;
constexpr quint16 kMsgEdit = 2427;
constexpr quint16 kMsgDoubleClickHint = 3273;
constexpr qint32 kHelpTopic = 7426;
// Side of the square world in which the previews are drawn; boxWorld and the rectangles passed to
// the draw calls must use the same value for the sign to fill its box.
constexpr qint32 kWorldSize = 200;

// The world of 200 by 200 units on the box less 2 pixels at the right and bottom.
TWO_System boxWorld(const QRect& Box)
{
    // A box of 80 by 80 pixels at 0, 0 gives the device range 0 to 78 in both directions.
    return TWO_System(0, 0, kWorldSize, kWorldSize, Box.left(), Box.top(), Box.left() + Box.width() - 2,
                      Box.top() + Box.height() - 2, false, FitType::Center);
}
} // namespace
} // namespace DLG_GRF_SectionTool_impl

TSectionToolSignBox::TSectionToolSignBox(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(80, 80);
}

// The box has no content of its own: it hands a fresh painter and its full area to OnPaint.
// Without a callback nothing is drawn.
void TSectionToolSignBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (OnPaint)
        OnPaint(painter, rect());
}

void TSectionToolSignBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base class handles the event first, because the callback may open a dialog and return
    // only after that is closed.
    QWidget::mouseDoubleClickEvent(event);
    if (OnDoubleClick)
        OnDoubleClick();
}

TDlgSectionTool::TDlgSectionTool(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("DlgSectionTool"));
    GBPalette = new QGroupBox(this);
    GBPalette->setObjectName(QStringLiteral("GBPalette"));
    LBSign = new QLabel(GBPalette);
    LBSign->setObjectName(QStringLiteral("LBSign"));
    SignBox = new TSignBox(GBPalette);
    SignBox->setObjectName(QStringLiteral("SignBox"));
    LBColor = new QLabel(GBPalette);
    LBColor->setObjectName(QStringLiteral("LBColor"));
    ColorBox = new QComboBox(GBPalette);
    ColorBox->setObjectName(QStringLiteral("ColorBox"));
    BTEdit = new TKolvexButton(this);
    BTEdit->setObjectName(QStringLiteral("BTEdit"));
    LeftSign = new TSectionToolSignBox(this);
    LeftSign->setObjectName(QStringLiteral("LeftSign"));
    RightSign = new TSectionToolSignBox(this);
    RightSign->setObjectName(QStringLiteral("RightSign"));
    ResSign = new TSectionToolSignBox(this);
    ResSign->setObjectName(QStringLiteral("ResSign"));
    LBLeftHint = new QLabel(this);
    LBLeftHint->setObjectName(QStringLiteral("LBLeftHint"));
    LBRightHint = new QLabel(this);
    LBRightHint->setObjectName(QStringLiteral("LBRightHint"));
    ButtonOK = new TKolvexButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonCancel = new TKolvexButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonHelp = new TKolvexButton(this);
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
}

// Builds the layout, then the callbacks, then texts and palette contents. The previews stand in
// the order first item, result, last item, with the edit button below the result.
void TDlgSectionTool::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    auto* column = new QVBoxLayout(this);
    auto* previews = new QGridLayout;
    previews->addWidget(LeftSign, 0, 0);
    previews->addWidget(ResSign, 0, 1);
    previews->addWidget(RightSign, 0, 2);
    previews->addWidget(LBLeftHint, 1, 0);
    previews->addWidget(BTEdit, 1, 1);
    previews->addWidget(LBRightHint, 1, 2);
    LBLeftHint->setWordWrap(true);
    LBRightHint->setWordWrap(true);
    column->addLayout(previews);
    auto* palette = new QGridLayout(GBPalette);
    palette->addWidget(LBSign, 0, 0);
    palette->addWidget(SignBox, 1, 0);
    palette->addWidget(LBColor, 0, 1);
    palette->addWidget(ColorBox, 1, 1, Qt::AlignTop);
    column->addWidget(GBPalette);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonHelp);
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    column->addLayout(buttons);
    ButtonOK->setDefault(true);
    ButtonOK->setAutoDefault(false);
    ButtonCancel->setAutoDefault(false);
    ButtonHelp->setAutoDefault(false);
    BTEdit->setAutoDefault(false);

    SignBox->SetSgnStyle(sbsUsrFill);
    SignBox->SetColRowCnt(3, 2);
    SignBox->setMinimumSize(150, 100);

    // The callbacks look up item and result when they run, not now: Graphic and ResultSign are
    // assigned only after the form has been created. ResSign is the box on screen, ResultSign the
    // sign it shows.
    LeftSign->OnPaint = [this](QPainter& painter, const QRect& box) { DrawItemSign(painter, box, FirstItem()); };
    RightSign->OnPaint = [this](QPainter& painter, const QRect& box) { DrawItemSign(painter, box, LastItem()); };
    ResSign->OnPaint = [this](QPainter& painter, const QRect& box) { DrawResultSign(painter, box, ResultSign); };
    LeftSign->OnDoubleClick = [this] { TakeItemSign(FirstItem()); };
    RightSign->OnDoubleClick = [this] { TakeItemSign(LastItem()); };
    ResSign->OnDoubleClick = [this] { EditResultSign(); };
    connect(SignBox, &TSignBox::SgnChange, this, &TDlgSectionTool::SignBoxChanged);
    // activated is sent only for a choice made by the user, so filling the box in FillPaletteBoxes
    // does not change the colour of the result.
    connect(ColorBox, qOverload<int>(&QComboBox::activated), this, [this] { ColorBoxChanged(); });
    connect(BTEdit, &QPushButton::clicked, this, &TDlgSectionTool::EditResultSign);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    SetControlResources();
    FillPaletteBoxes();
}

// Rebuilds the colour list from the active user palette; without one the list stays empty.
void TDlgSectionTool::FillPaletteBoxes()
{
    ColorBox->clear();
    const TKClass_UserPalette* palette = ActiveUserPalette();
    if (!palette)
        return;
    QStringList names;
    palette->GetPaletteEntryNames(sbsUsrColor, names);
    const TKClass_ColorPalette* colors = palette->ColorPalette();
    // Each name is added in palette order and none is skipped, because ColorBoxChanged uses the
    // row of the box directly as the palette index.
    for (qsizetype i = 0; i < names.size(); ++i) {
        QPixmap swatch(16, 16);
        // Colour values hold red in the low byte.
        const qint32 value = colors->GetColor(qint32(i));
        // For example 0xFF8000 gives red 0, green 128 and blue 255.
        swatch.fill(QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF));
        ColorBox->addItem(QIcon(swatch), names[i]);
    }
}

void TDlgSectionTool::SetControlResources()
{
    using namespace DLG_GRF_SectionTool_impl;
    setWindowTitle(MessageText(kMsgCaption));
    ButtonOK->setText(MessageText(kMsgOK));
    ButtonCancel->setText(MessageText(kMsgCancel));
    ButtonHelp->setText(MessageText(kMsgHelp));
    const TKClass_UserPalette* palette = ActiveUserPalette();
    // Without an active palette the group has an empty title.
    GBPalette->setTitle(palette ? palette->PaletteName() : QString());
    LBSign->setText(MessageText(kMsgFill) + u'/' + MessageText(kMsgColor) + u':');
    LBColor->setText(MessageText(kMsgBackColor) + u':');
    BTEdit->setText(MessageText(kMsgEdit) + QStringLiteral("..."));
    LBLeftHint->setText(MessageText(kMsgDoubleClickHint));
    LBRightHint->setText(MessageText(kMsgDoubleClickHint));
}

void TDlgSectionTool::CallHelp()
{
    ShowHelpTopic(DLG_GRF_SectionTool_impl::kHelpTopic);
}

// Null without a graphic, a section tool or any items; the callers treat null as nothing to draw
// or to take. With a single item this and LastItem return the same one, so both outer boxes show
// the same sign.
const TKO_SectionToolItem* TDlgSectionTool::FirstItem() const
{
    const TKO_SectionTool* tool = Graphic ? Graphic->SectionTool() : nullptr;
    return tool && tool->SectionToolItems().Count() > 0 ? tool->SectionToolItems().Item(0) : nullptr;
}

const TKO_SectionToolItem* TDlgSectionTool::LastItem() const
{
    const TKO_SectionTool* tool = Graphic ? Graphic->SectionTool() : nullptr;
    const qsizetype count = tool ? tool->SectionToolItems().Count() : 0;
    return count > 0 ? tool->SectionToolItems().Item(count - 1) : nullptr;
}

void TDlgSectionTool::DrawItemSign(QPainter& Painter, const QRect& Box, const TKO_SectionToolItem* Item)
{
    using namespace DLG_GRF_SectionTool_impl;
    // The background is painted before the checks, so a box without an item comes out blank white.
    Painter.fillRect(Box, Qt::white);
    const TSGN_SgnReg* registry = SignRegistry();
    if (!Item || !registry)
        return;
    TKolvexDC dc(Painter);
    // The filled rectangle spans the whole world of boxWorld and so covers the box up to its 2
    // pixel margin.
    registry->DINFillRect(&dc, nullptr, boxWorld(Box), 0, QString(), false, TKRect{0, 0, kWorldSize, kWorldSize},
                          Item->SignTab, Item->DINSign, 0, nullptr, nullptr, true, false, false, Item->SignMergeTRC,
                          Item->BreakProz);
}

// Draws the sign as a filled outline rectangle and, for a vector fill, adds the vector preview on
// top. A null Sign leaves the white background.
void TDlgSectionTool::DrawResultSign(QPainter& Painter, const QRect& Box, TKClass_SignOutLine* Sign)
{
    using namespace DLG_GRF_SectionTool_impl;
    Painter.fillRect(Box, Qt::white);
    if (!Sign)
        return;
    const TWO_System world = boxWorld(Box);
    {
        TKolvexDC dc(Painter);
        Sign->DrawRectangle(&dc, nullptr, world, 0, 0, 0, kWorldSize, kWorldSize, true);
        const TKClass_GraphicSign* fill = Sign->Sign();
        if (fill && fill->SignDefs()->SignType() == FTGL_Vector) {
            // The preview wants device pixels, so two opposite world corners are converted.
            // normalized() puts them in order should an axis of the world run against the pixel
            // direction.
            const QRect area(QPoint(world.ConWX(0), world.ConWY(0)), QPoint(world.ConWX(kWorldSize), world.ConWY(kWorldSize)));
            fill->DrawVectorPreview(dc, area.normalized(), kWorldSize);
        }
    }
}

// Overwrites the fill of the result with that of an item; the item itself is not changed. Nothing
// happens if either is missing.
void TDlgSectionTool::TakeItemSign(const TKO_SectionToolItem* Item)
{
    if (!Item || !ResultSign)
        return;
    TDrawSign drawSign;
    // The item's sign reaches the graphic sign in two steps, through a TDrawSign as the
    // intermediate form.
    DINSignToDrawSign(Item->DINSign, 0, drawSign);
    TKClass_GraphicSign* sign = ResultSign->Sign();
    sign->CONV3TO5(drawSign);
    // From here on the result counts as a vector sign: DrawResultSign adds the vector preview, and
    // ColorBoxChanged sets the back colour instead of the sign colour.
    sign->SignDefs()->SetSignType(FTGL_Vector);
    sign->SignDefs()->SetSignTab(Item->SignTab);
    ResSign->update();
}

void TDlgSectionTool::SignBoxChanged()
{
    // Style and index must be set before the palette is asked, as it hands over its currently
    // selected entry. The style says which kind of entry the index refers to, so the two belong
    // together.
    SetSelectedPaletteStyle(sbsUsrFill);
    SetSelectedPaletteIndex(SignBox->SgnIndex());
    if (const TKClass_UserPalette* palette = ActiveUserPalette(); palette && ResultSign)
        palette->SelectedGraphicSignToSign(ResultSign->Sign(), KLOT_PolyLine);
    ResSign->update();
}

// Works like SignBoxChanged, but selects a colour entry and changes only the colours of the
// result, not its pattern.
void TDlgSectionTool::ColorBoxChanged()
{
    SetSelectedPaletteStyle(sbsUsrColor);
    SetSelectedPaletteIndex(ColorBox->currentIndex());
    const TKClass_UserPalette* palette = ActiveUserPalette();
    if (palette && ResultSign) {
        const qint32 color = palette->SelectedColor();
        TKClass_GraphicSign* sign = ResultSign->Sign();
        TKClass_SignColors* colors = sign->Colors();
        // In a vector sign the box sets the colour behind the pattern; in any other type it sets
        // the colour of the sign itself.
        if (sign->SignDefs()->SignType() == FTGL_Vector)
            colors->SetBackColor(color);
        else
            colors->SetSignColor(color);
        colors->SetOwnColors(true);
    }
    ResSign->update();
}

// Reached from the edit button and from a double click on the middle box. The properties dialog
// gets ResultSign itself, and the box is repaired afterwards however that dialog was closed.
void TDlgSectionTool::EditResultSign()
{
    if (!ResultSign)
        return;
    EditPropertiesDialog(ResultSign, QString(), nullptr, GetCenterPos(), ewpt_Center, {}, -1, -1, -1);
    ResSign->update();
}

// ResSign is edited in place while the dialog is open. The return value tells only whether OK
// closed it, so after false ResSign can still hold changes; a caller that wants to drop them has
// to pass a copy.
bool ShowSectionToolDialog(TKClass_Graphic* Graphic, TKClass_SignOutLine* ResSign, const QPoint& Pos)
{
    std::unique_ptr<TDlgSectionTool, void (*)(TDlgSectionTool*)> dialog(TKolvexSubForm::Create<TDlgSectionTool>(),
                                                                        [](TDlgSectionTool* form) { form->Free(); });
    dialog->Graphic = Graphic;
    dialog->ResultSign = ResSign;
    // The size is settled before the move, since centring on Pos depends on it.
    dialog->adjustSize();
    dialog->MoveToPosition(Pos, ewpt_Center);
    return dialog->ShowModal() == mrOk;
}
