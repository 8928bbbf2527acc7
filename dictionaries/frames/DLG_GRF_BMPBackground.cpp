/*
 * Lets the user choose a brush style with a foreground and a background colour and shows the
 * result in a live preview. The dialog's SignIndex, SignColor and BackColor are the working
 * values: the handlers write them and the preview reads them whenever it paints. One colour picker
 * serves both colours, and the radio buttons decide which of the two it shows and changes.
 * BrushFillDialog loads the values, calls Activate to bring the controls in line, and copies the
 * values back only after OK.
 */
#include "dictionaries/frames/DLG_GRF_BMPBackground.h"

#include "core/messages/KolvexMessages.h"
#include "dictionaries/frames/DictionarySignControls.h"
#include "graphics/primitives/frames/SignBox.h"
#include "ui/forms/KolvexServices.h"

#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace DLG_GRF_BMPBackground_impl {
namespace {

constexpr qint32 kHelpTopicFill = 3061;

class TBrushPreview final : public QWidget {
public:
    // Only stores the dialog pointer, which matters because the dialog is still inside its own
    // constructor at this point.
    TBrushPreview(const TDlgRaster* dialog, QWidget* parent) : QWidget(parent), FDialog(dialog)
    {
        setMinimumSize(120, 60);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Takes the values from the dialog at paint time, so a handler that changed one of them
        // needs no more than MonBox->update().
        PaintDictionaryStyleBrush(painter, rect(), FDialog->SignIndex, FDialog->SignColor, FDialog->BackColor);
    }

private:
    // Not owned. The preview is a descendant widget of the dialog and is destroyed along with it.
    const TDlgRaster* FDialog;
};

}   // namespace
}   // namespace DLG_GRF_BMPBackground_impl

TDlgRaster::TDlgRaster(QWidget* owner) : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("DlgRaster"));
    GBSignatur = new QGroupBox(this);
    SignBox = new TSignBox(GBSignatur);
    SignBox->setObjectName(QStringLiteral("SignBox"));
    SignBox->setMinimumSize(160, 200);
    SignBox->SetColRowCnt(3, 4);
    SignBox->SetSgnStyle(sbsBitMap);
    auto* colorLabel = new QLabel(GBSignatur);
    // The label has no member of its own; SetControlResources finds it again by this object name,
    // so the two strings must match.
    colorLabel->setObjectName(QStringLiteral("LBColor"));
    SColorBox = new TKolvexGDIComboBox(GBSignatur);
    SColorBox->setObjectName(QStringLiteral("SColorBox"));
    SColorBox->SetGDIStyle(sbsColor);
    colorLabel->setBuddy(SColorBox);
    RBFCSign = new QRadioButton(GBSignatur);
    RBFCSign->setObjectName(QStringLiteral("RBFCSign"));
    // The picker starts on the foreground colour. Both radio buttons have the same parent, so Qt
    // keeps exactly one of them checked from here on.
    RBFCSign->setChecked(true);
    RBFCBack = new QRadioButton(GBSignatur);
    RBFCBack->setObjectName(QStringLiteral("RBFCBack"));
    SBtnMore = new QPushButton(GBSignatur);
    SBtnMore->setObjectName(QStringLiteral("SBtnMore"));
    auto* signLayout = new QGridLayout(GBSignatur);
    signLayout->addWidget(SignBox, 0, 0, 4, 1);
    signLayout->addWidget(colorLabel, 0, 1);
    signLayout->addWidget(SColorBox, 0, 2);
    signLayout->addWidget(RBFCSign, 1, 1, 1, 2);
    signLayout->addWidget(RBFCBack, 2, 1, 1, 2);
    signLayout->addWidget(SBtnMore, 3, 2);

    GBMonitor = new QGroupBox(this);
    MonBox = new DLG_GRF_BMPBackground_impl::TBrushPreview(this, GBMonitor);
    MonBox->setObjectName(QStringLiteral("MonBox"));
    auto* monitorLayout = new QVBoxLayout(GBMonitor);
    monitorLayout->addWidget(MonBox);

    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonHelp = new QPushButton(this);
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GBSignatur, 1);
    layout->addWidget(GBMonitor);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons);

    connect(SignBox, &TSignBox::SgnChange, this, [this] { SignBoxChange(SignBox->SgnIndex()); });
    connect(SColorBox, &TKolvexGDIComboBox::GDIChanged, this,
            [this] { ColorBoxChange(quint32(SColorBox->GDIColor()) & 0xFFFFFF); });
    connect(RBFCSign, &QRadioButton::clicked, this, [this] { RBFCClick(); });
    connect(RBFCBack, &QRadioButton::clicked, this, [this] { RBFCClick(); });
    connect(SBtnMore, &QPushButton::clicked, this, [this] { SBtnMoreClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    // Comes last because it writes to nearly every control created above.
    SetControlResources();
}

void TDlgRaster::SetControlResources()
{
    setWindowTitle(GetResMessage(1561));
    GBSignatur->setTitle(GetResMessage(1070));
    if (auto* label = findChild<QLabel*>(QStringLiteral("LBColor")))
        label->setText(GetResMessage(1024));
    RBFCSign->setText(GetResMessage(1076));
    RBFCBack->setText(GetResMessage(1009));
    SBtnMore->setText(GetResMessage(1013));
    GBMonitor->setTitle(GetResMessage(1028));
    ButtonOK->setText(GetResMessage(1559));
    ButtonCancel->setText(GetResMessage(1560));
    ButtonHelp->setText(GetResMessage(2684));
}

void TDlgRaster::CallHelp()
{
    ShowHelpTopic(DLG_GRF_BMPBackground_impl::kHelpTopicFill);
}

// Needs the three values to be set beforehand. It has to be called explicitly, as BrushFillDialog
// does, because the constructor leaves the pickers unset.
void TDlgRaster::Activate()
{
    SignBox->SetSgnIndex(SignIndex);
    // Keeps ColorBoxChange from taking a change made here for a choice of the user. That handler
    // is the only place that tests the flag.
    IFillMod = true;
    SColorBox->SetGDIColor(qint32(RBFCSign->isChecked() ? SignColor : BackColor));
    IFillMod = false;
    MonBox->update();
}

void TDlgRaster::SignBoxChange(int index)
{
    // A negative index means no style is chosen; the previous one stays in force.
    if (index < 0)
        return;
    SignIndex = qint16(index);
    MonBox->update();
}

void TDlgRaster::ColorBoxChange(quint32 color)
{
    if (IFillMod)
        return;
    // The checked radio button decides which colour the picker's value goes to.
    if (RBFCSign->isChecked())
        SignColor = color;
    else
        BackColor = color;
    MonBox->update();
}

// The radio buttons have already switched when clicked arrives, so isChecked tells the new choice.
// Neither colour changes here, hence no repaint of the preview.
void TDlgRaster::RBFCClick()
{
    IFillMod = true;
    SColorBox->SetGDIColor(qint32(RBFCSign->isChecked() ? SignColor : BackColor));
    IFillMod = false;
}

void TDlgRaster::SBtnMoreClick()
{
    // Remembered before the colour dialog opens, so its result goes to the same colour it was
    // started with.
    const bool foreground = RBFCSign->isChecked();
    quint32 color = foreground ? SignColor : BackColor;
    if (!ExecuteDictionaryColorDialog(color, this))
        return;
    if (foreground)
        SignColor = color;
    else
        BackColor = color;
    // The new colour is already stored, so the picker only has to follow and must not report back.
    IFillMod = true;
    SColorBox->SetGDIColor(qint32(color));
    IFillMod = false;
    MonBox->update();
    // With the focus on OK, the chosen colour can be confirmed straight from the keyboard.
    ButtonOK->setFocus();
}

bool BrushFillDialog(qint16& BrushStyle, quint32& SignColor, quint32& BackColor, const QPoint& Point,
                     QWidget* parent)
{
    auto* dialog = TKolvexSubForm::Create<TDlgRaster>(parent);
    dialog->SignIndex = BrushStyle;
    dialog->SignColor = SignColor;
    dialog->BackColor = BackColor;
    dialog->Activate();
    // The size has to be settled before MoveToPosition, which centres the dialog using it.
    dialog->adjustSize();
    dialog->MoveToPosition(Point, ewpt_Center);
    const bool accepted = dialog->ShowModal() == mrOk;
    // After a cancel the caller's three variables keep the values they came with.
    if (accepted) {
        BrushStyle = dialog->SignIndex;
        SignColor = dialog->SignColor;
        BackColor = dialog->BackColor;
    }
    dialog->Free();
    return accepted;
}
