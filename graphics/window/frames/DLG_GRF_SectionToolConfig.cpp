/*
 * Lets the user choose how the section tool joins layers and keeps the choice in the graphics
 * options and the system registry. EditSectionToolConfig creates the form, copies the options into
 * the controls and runs it modally; OK copies the controls back and writes the registry. A radio
 * button stands for a border value from 1 to 4, one more than its array index, and its toggled
 * signal swaps the picture beside it. That signal must be connected before ShowValues checks a
 * button, because the pictures start hidden.
 */
#include "graphics/window/frames/DLG_GRF_SectionToolConfig.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/MessageText.h"
#include "graphics/window/KL_TC.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexServices.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace DLG_GRF_SectionToolConfig_impl {
namespace {
constexpr quint16 kMsgCaption = 3272;
constexpr quint16 kMsgJoinUsing = 3278;
constexpr quint16 kMsgConnection[4] = {3269, 3279, 3280, 3281};
constexpr quint16 kMsgAutoConnect2 = 3270;
constexpr quint16 kMsgAutoFillSign = 3271;
constexpr quint16 kMsgOK = 1559;
constexpr quint16 kMsgCancel = 1560;
constexpr qint32 kHelpTopic = 7428;
constexpr int kPictureWidth = 120;
constexpr int kPictureHeight = 90;

// Two borehole columns with a layer each, and the polygon that joins the layers: between the
// facing edges (1), between the centre lines (2), from outside edge to outside edge (3) or
// around both columns (4).
class TJoinPicture : public QWidget {
public:
    TJoinPicture(QWidget* parent, int border)
        : QWidget(parent)
        , FBorder(border)
    {
        // The painting uses pixel offsets, so the size is fixed: at 120 by 90 the columns cover x
        // 24 to 37 and x 82 to 95.
        setFixedSize(kPictureWidth, kPictureHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(rect(), Qt::white);
        const int top = 8;
        const int bottom = height() - 8;
        const int w = 14;
        const QRect left(24, top, w, bottom - top);
        const QRect right(width() - 24 - w, top, w, bottom - top);
        // The layer in each column, lower on the right.
        const QRect layerLeft(left.left(), top + 22, w, 22);
        const QRect layerRight(right.left(), top + 34, w, 22);
        // The joined polygon's side on each column.
        int x1 = left.right() + 1;
        int x2 = right.left();
        int grow = 0;
        // QRect::right() is the last pixel inside, hence the + 1 for an edge just behind it. Value
        // 1 joins x 38 to 82, value 2 joins 30 to 88, value 3 joins 24 to 96 and value 4 joins 20
        // to 100.
        switch (FBorder) {
        case 2:
            x1 = left.center().x();
            x2 = right.center().x();
            break;
        case 3:
            x1 = left.left();
            x2 = right.right() + 1;
            break;
        case 4:
            x1 = left.left() - 4;
            x2 = right.right() + 5;
            // Widens the polygon up and down by the same 4 pixels as at the sides: a left layer of
            // y 30 to 51 gets corners at y 26 and 56.
            grow = 4;
            break;
        default:
            break;
        }
        QPainterPath join;
        join.moveTo(x1, layerLeft.top() - grow);
        join.lineTo(x2, layerRight.top() - grow);
        join.lineTo(x2, layerRight.bottom() + 1 + grow);
        join.lineTo(x1, layerLeft.bottom() + 1 + grow);
        join.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 214, 96));
        p.drawPath(join);
        // The columns over the polygon, their layers hatched.
        for (const QRect& column : {left, right}) {
            // The white fill hides the polygon where it runs behind a column, so its outline is
            // drawn again at the end, on top of the columns.
            p.setBrush(Qt::white);
            p.setPen(QPen(Qt::black, 1));
            p.drawRect(column.adjusted(0, 0, -1, -1));
        }
        p.setPen(QPen(Qt::black, 1));
        for (const QRect& layer : {layerLeft, layerRight}) {
            p.setBrush(QBrush(QColor(160, 96, 0), Qt::BDiagPattern));
            p.drawRect(layer.adjusted(0, 0, -1, -1));
        }
        // The polygon's outline, and the centre lines it uses.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(200, 0, 0), 2));
        p.drawPath(join);
        if (FBorder == 2) {
            p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
            p.drawLine(left.center().x(), top, left.center().x(), bottom);
            p.drawLine(right.center().x(), top, right.center().x(), bottom);
        }
    }

private:
    int FBorder;
};
} // namespace
} // namespace DLG_GRF_SectionToolConfig_impl

// Creates the controls only; layout, signals and texts follow in AfterConstruction. The radio
// buttons share the form as parent, which makes them exclusive in Qt.
TDLG_GRF_SectionToolConfig::TDLG_GRF_SectionToolConfig(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("DLG_GRF_SectionToolConfig"));
    LBConnection = new QLabel(this);
    LBConnection->setObjectName(QStringLiteral("LBConnection"));
    for (int i = 0; i < 4; ++i) {
        RBConnection[i] = new TKolvexRadioButton(this);
        RBConnection[i]->setObjectName(QStringLiteral("RBConnection%1").arg(i + 1));
        IMConnection[i] = new DLG_GRF_SectionToolConfig_impl::TJoinPicture(this, i + 1);
        IMConnection[i]->setObjectName(QStringLiteral("IMConnection%1").arg(i + 1));
        IMConnection[i]->hide();
    }
    CHAutoConnect2 = new TKolvexCheckBox(this);
    CHAutoConnect2->setObjectName(QStringLiteral("CHAutoConnect2"));
    CHAutoFillSign = new TKolvexCheckBox(this);
    CHAutoFillSign->setObjectName(QStringLiteral("CHAutoFillSign"));
    ButtonOK = new TKolvexButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonCancel = new TKolvexButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
}

void TDLG_GRF_SectionToolConfig::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    auto* column = new QVBoxLayout(this);
    column->addWidget(LBConnection);
    auto* choice = new QHBoxLayout;
    auto* radios = new QVBoxLayout;
    auto* pictures = new QVBoxLayout;
    for (int i = 0; i < 4; ++i) {
        radios->addWidget(RBConnection[i]);
        pictures->addWidget(IMConnection[i]);
        // Choosing a button takes effect at once, for this run; OK stores it.
        connect(RBConnection[i], &QRadioButton::toggled, this, [this, i](bool checked) {
            // Runs for the button going off as well as the one going on: the first hides its
            // picture, the second shows its own and sets the option, for example 3 for index 2.
            IMConnection[i]->setVisible(checked);
            if (checked)
                GraphicOptions().ConnectionBorderValue = quint8(i + 1);
        });
    }
    radios->addStretch();
    // A hidden widget takes no room in a Qt layout, so the one visible picture sits at the top,
    // whichever button it belongs to.
    pictures->addStretch();
    choice->addLayout(radios, 1);
    choice->addLayout(pictures);
    column->addLayout(choice);
    column->addWidget(CHAutoConnect2);
    column->addWidget(CHAutoFillSign);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    column->addLayout(buttons);
    ButtonOK->setDefault(true);
    ButtonOK->setAutoDefault(false);
    ButtonCancel->setAutoDefault(false);
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        StoreValues();
        SetModalResult(mrOk);
    });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    SetControlResources();
}

void TDLG_GRF_SectionToolConfig::SetControlResources()
{
    using namespace DLG_GRF_SectionToolConfig_impl;
    setWindowTitle(MessageText(kMsgCaption));
    LBConnection->setText(MessageText(kMsgJoinUsing));
    for (int i = 0; i < 4; ++i)
        RBConnection[i]->SetCaption(MessageText(kMsgConnection[i]));
    CHAutoConnect2->SetCaption(MessageText(kMsgAutoConnect2));
    CHAutoFillSign->SetCaption(MessageText(kMsgAutoFillSign));
    ButtonOK->setText(MessageText(kMsgOK));
    ButtonCancel->setText(MessageText(kMsgCancel));
}

void TDLG_GRF_SectionToolConfig::ShowValues()
{
    const TKL_GraphicOptions& o = GraphicOptions();
    const quint8 border = o.ConnectionBorderValue;
    // Checking a button that was off fires its toggled handler, which also writes the option. A
    // value outside 1 to 4 therefore becomes 4 as soon as it is shown: 0 selects index 3, and the
    // handler stores 4.
    RBConnection[border >= 1 && border <= 3 ? border - 1 : 3]->setChecked(true);
    CHAutoConnect2->setChecked(o.AutoConnect2Value);
    CHAutoFillSign->setChecked(o.AutoFillSignValue);
}

// With no button checked the border option keeps its value. The registry gets what the options
// hold after the update, the two flags as 1 or 0.
void TDLG_GRF_SectionToolConfig::StoreValues()
{
    TKL_GraphicOptions& o = GraphicOptions();
    for (int i = 0; i < 4; ++i) {
        if (RBConnection[i]->isChecked())
            o.ConnectionBorderValue = quint8(i + 1);
    }
    o.AutoConnect2Value = CHAutoConnect2->isChecked();
    o.AutoFillSignValue = CHAutoFillSign->isChecked();
    WriteSystemRegistryInteger(kGraphicOptionsKey, kSectionToolSection, QStringLiteral("ConnectionBorder"),
                               o.ConnectionBorderValue);
    WriteSystemRegistryInteger(kGraphicOptionsKey, kSectionToolSection, QStringLiteral("AutoConnect2"),
                               o.AutoConnect2Value ? 1 : 0);
    WriteSystemRegistryInteger(kGraphicOptionsKey, kSectionToolSection, QStringLiteral("AutoFillSign"),
                               o.AutoFillSignValue ? 1 : 0);
}

void TDLG_GRF_SectionToolConfig::CallHelp()
{
    ShowHelpTopic(DLG_GRF_SectionToolConfig_impl::kHelpTopic);
}

bool EditSectionToolConfig(const QPoint& ScreenPos)
{
    // The deleter releases the form through Free() instead of delete, also when an exception
    // leaves the function.
    std::unique_ptr<TDLG_GRF_SectionToolConfig, void (*)(TDLG_GRF_SectionToolConfig*)> dialog(
        TKolvexSubForm::Create<TDLG_GRF_SectionToolConfig>(),
        [](TDLG_GRF_SectionToolConfig* form) { form->Free(); });
    // The order matters: ShowValues makes a picture visible, adjustSize counts it in, and only
    // then is the size right for centring.
    dialog->ShowValues();
    dialog->adjustSize();
    dialog->MoveToPosition(ScreenPos, ewpt_Center);
    return dialog->ShowModal() == mrOk;
}
