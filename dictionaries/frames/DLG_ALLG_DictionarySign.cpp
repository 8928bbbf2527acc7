/*
 * Runs a modal dialog that edits a fill: one or two signs of a table, their colours and
 * transparency. DictionarySignDialog copies the caller's fill into WorkDP, lets Activate set the
 * controls from it, and copies it back after OK alone. In between the handlers write straight into
 * WorkDP and repaint the preview, which draws from that same record. The picker works with
 * positions while WorkDP holds sign numbers, so the two are converted through WorkDP.SignTab,
 * which has to match the table shown. IFillMod separates colours set by the dialog from colours
 * picked by the user.
 */
#include "dictionaries/frames/DLG_ALLG_DictionarySign.h"

#include "core/legacy/KL3_Signs.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/KolvexTranslationTypes.h"
#include "dictionaries/frames/DictionarySignControls.h"
#include "graphics/primitives/frames/SignBox.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexServices.h"

#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace DLG_ALLG_DictionarySign_impl {
namespace {

constexpr qint32 kHelpTopicFill = 3061;

// The preview of the working fill at its full size.
class TEdSignPreview final : public QWidget {
public:
    // Keeps a reference and not a copy, so a change to the dialog's record needs no more than an
    // update() to become visible.
    TEdSignPreview(const TEdSign& sign, QWidget* parent) : QWidget(parent), FSign(sign)
    {
        setMinimumSize(120, 60);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        PaintDictionaryEdSign(painter, rect(), FSign);
    }

private:
    const TEdSign& FSign;
};

// Raises the flag for the length of a block and puts the previous value back at its end, also when
// an exception leaves the block. Restoring the old value instead of false keeps the flag raised
// for an outer scope when two are nested.
class TFillModScope {
public:
    explicit TFillModScope(bool& flag) : FFlag(flag), FOld(flag) { FFlag = true; }
    ~TFillModScope() { FFlag = FOld; }

private:
    bool& FFlag;
    bool FOld;
};

}   // namespace
}   // namespace DLG_ALLG_DictionarySign_impl

TDlgWbSigParam::TDlgWbSigParam(QWidget* owner) : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("DlgWbSigParam"));
    GBSignatur = new QGroupBox(this);
    SignBox = new TSignBox(GBSignatur);
    SignBox->setObjectName(QStringLiteral("SignBox"));
    SignBox->setMinimumSize(200, 160);
    SignBox->SetColRowCnt(4, 2);
    SignBox->SetSgnStyle(sbsVector);
    PNSignCombi = new QWidget(GBSignatur);
    PNSignCombi->setObjectName(QStringLiteral("PNSignCombi"));
    RBSign1 = new QRadioButton(PNSignCombi);
    RBSign1->setObjectName(QStringLiteral("RBSign1"));
    // The first sign is the starting choice. When Activate hides this row in favour of the table
    // list, the choice stays here and picks go to SignNr1.
    RBSign1->setChecked(true);
    RBSign2 = new QRadioButton(PNSignCombi);
    RBSign2->setObjectName(QStringLiteral("RBSign2"));
    auto* combi = new QHBoxLayout(PNSignCombi);
    combi->setContentsMargins(0, 0, 0, 0);
    combi->addWidget(RBSign1);
    combi->addWidget(RBSign2);
    combi->addStretch();
    PNSignDesc = new QWidget(GBSignatur);
    PNSignDesc->setObjectName(QStringLiteral("PNSignDesc"));
    CBSignTabs = new QComboBox(PNSignDesc);
    CBSignTabs->setObjectName(QStringLiteral("CBSignTabs"));
    auto* desc = new QHBoxLayout(PNSignDesc);
    desc->setContentsMargins(0, 0, 0, 0);
    desc->addWidget(CBSignTabs, 1);
    auto* signLayout = new QVBoxLayout(GBSignatur);
    signLayout->addWidget(PNSignCombi);
    signLayout->addWidget(PNSignDesc);
    signLayout->addWidget(SignBox, 1);

    GBFillColor = new QGroupBox(this);
    auto* colorLabel = new QLabel(GBFillColor);
    colorLabel->setObjectName(QStringLiteral("LBColor"));
    SColorBox = new TKolvexGDIComboBox(GBFillColor);
    SColorBox->setObjectName(QStringLiteral("SColorBox"));
    SColorBox->SetGDIStyle(sbsColor);
    colorLabel->setBuddy(SColorBox);
    SBtnMore = new QPushButton(GBFillColor);
    SBtnMore->setObjectName(QStringLiteral("SBtnMore"));
    // The colour choice is one group; the sign choice ("1." / "2.") is another.
    auto* colorChoice = new QWidget(GBFillColor);
    RBFCSign = new QRadioButton(colorChoice);
    RBFCSign->setObjectName(QStringLiteral("RBFCSign"));
    RBFCBack = new QRadioButton(colorChoice);
    RBFCBack->setObjectName(QStringLiteral("RBFCBack"));
    RBFCDef = new QRadioButton(colorChoice);
    RBFCDef->setObjectName(QStringLiteral("RBFCDef"));
    auto* choice = new QVBoxLayout(colorChoice);
    choice->setContentsMargins(0, 0, 0, 0);
    choice->addWidget(RBFCSign);
    choice->addWidget(RBFCBack);
    choice->addWidget(RBFCDef);
    cbx_Transparent = new QCheckBox(GBFillColor);
    cbx_Transparent->setObjectName(QStringLiteral("cbx_Transparent"));
    auto* colorLayout = new QGridLayout(GBFillColor);
    colorLayout->addWidget(colorLabel, 0, 0);
    colorLayout->addWidget(SColorBox, 0, 1);
    colorLayout->addWidget(SBtnMore, 1, 1);
    colorLayout->addWidget(colorChoice, 2, 0, 1, 2);
    colorLayout->addWidget(cbx_Transparent, 3, 0, 1, 2);

    GBMonitor = new QGroupBox(this);
    // The preview is tied to WorkDP itself, so the record must be changed or assigned in place; it
    // cannot be swapped for another object.
    MonBox = new DLG_ALLG_DictionarySign_impl::TEdSignPreview(WorkDP, GBMonitor);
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

    auto* layout = new QGridLayout(this);
    layout->addWidget(GBSignatur, 0, 0, 2, 1);
    layout->addWidget(GBFillColor, 0, 1);
    layout->addWidget(GBMonitor, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons, 2, 0, 1, 2);

    // The position is turned into a number at the moment of the pick, using the table held in
    // WorkDP at that time.
    connect(SignBox, &TSignBox::SgnChange, this,
            [this] { SignBoxChange(DictionarySignNumber(WorkDP.SignTab, SignBox->SgnIndex())); });
    // Only the low 24 bits are kept as the colour, for example 0xFF102030 becomes 0x102030. This
    // also removes the sign bit of the signed picker value.
    connect(SColorBox, &TKolvexGDIComboBox::GDIChanged, this,
            [this] { ColorBoxChange(quint32(SColorBox->GDIColor()) & 0xFFFFFF); });
    // The radio buttons are connected to clicked, which setChecked does not send. Code that
    // switches a button itself therefore has to call the matching handler too, as Activate does.
    connect(RBSign1, &QRadioButton::clicked, this, [this] { RBSignClick(); });
    connect(RBSign2, &QRadioButton::clicked, this, [this] { RBSignClick(); });
    connect(RBFCSign, &QRadioButton::clicked, this, [this] { RBFCSignClick(); });
    connect(RBFCBack, &QRadioButton::clicked, this, [this] { RBFCBackClick(); });
    connect(RBFCDef, &QRadioButton::clicked, this, [this] { RBFCDefClick(); });
    connect(SBtnMore, &QPushButton::clicked, this, [this] { SBtnMoreClick(); });
    connect(cbx_Transparent, &QCheckBox::clicked, this, [this](bool checked) {
        WorkDP.Transparent = checked;
        MonBox->update();
    });
    // The signal comes from a choice by the user, even when the same entry is chosen again, so
    // picking the current table once more also resets the signs. CBSignTabsChange rethrows a load
    // error, which is reported here because exceptions must not pass through Qt's signal delivery.
    connect(CBSignTabs, &QComboBox::activated, this, [this] {
        try {
            CBSignTabsChange();
        } catch (...) {
            HandleCurrentException(this);
        }
    });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    // Comes last because it sets texts on the widgets created above.
    SetControlResources();
}

void TDlgWbSigParam::SetControlResources()
{
    GBSignatur->setTitle(GetResMessage(1070));
    RBSign1->setText(QStringLiteral("&1."));
    RBSign2->setText(QStringLiteral("&2."));
    GBFillColor->setTitle(GetResMessage(1075));
    // This label has no field of its own and is found by its object name, so the name must stay
    // the same as in the constructor.
    if (auto* label = findChild<QLabel*>(QStringLiteral("LBColor")))
        label->setText(GetResMessage(1024));
    SBtnMore->setText(GetResMessage(1013));
    RBFCSign->setText(GetResMessage(1076));
    RBFCBack->setText(GetResMessage(1009));
    RBFCDef->setText(GetResMessage(1077));
    cbx_Transparent->setText(GetResMessage(1011));
    GBMonitor->setTitle(GetResMessage(1028));
    ButtonOK->setText(GetResMessage(1559));
    ButtonCancel->setText(GetResMessage(1560));
    ButtonHelp->setText(GetResMessage(2684));
}

void TDlgWbSigParam::CallHelp()
{
    ShowHelpTopic(DLG_ALLG_DictionarySign_impl::kHelpTopicFill);
}

void TDlgWbSigParam::Activate()
{
    PNSignCombi->setVisible(!ShowTabs);
    PNSignDesc->setVisible(ShowTabs);
    if (ShowTabs) {
        const QSignalBlocker blocker(CBSignTabs);
        CBSignTabs->clear();
        CBSignTabs->addItems(KolvexSignRegistry().GetSignTables());
        // The match ignores case. A table that is not in the list gives -1, which leaves the list
        // without a selection.
        CBSignTabs->setCurrentIndex(CBSignTabs->findText(WorkDP.SignTab, Qt::MatchFixedString));
        CBSignTabs->setEnabled(AllowSelect);
    }
    // The table goes in before the sign, since the index set by SelectSign refers to this table.
    SignBox->SetSignTable(WorkDP.SignTab);
    SelectSign(WorkDP.SignNr1);
    const quint32 ownColor = KolvexSignRegistry().GetSignColorByNumber(WorkDP.SignTab, WorkDP.SignNr1);
    // The default option is chosen only when it would lose nothing, because its handler overwrites
    // BackC with the sign's own colour and sets SignC to 0. Example: with an own colour of
    // 0x00FF00, a BackC of 0x00FF00 and SignC 0 open as default, while the same BackC with SignC
    // 0x0000FF opens on the background option and keeps both values.
    if (ownColor != WorkDP.BackC || WorkDP.SignC != 0) {
        RBFCBack->setChecked(true);
        RBFCBackClick();
    } else {
        RBFCDef->setChecked(true);
        RBFCDefClick();
    }
    cbx_Transparent->setChecked(WorkDP.Transparent);
    // For an additive first sign this already clears the second sign of the working copy on
    // opening; the caller's fill changes only on OK.
    CheckSign2Enable();
    MonBox->update();
}

void TDlgWbSigParam::CheckSign2Enable()
{
    const TSgnDrawType type = KolvexSignRegistry().GetSignTypeByNumber(WorkDP.SignTab, WorkDP.SignNr1);
    if (type == SgnAddA || type == SgnAddB) {
        WorkDP.SignNr2 = 0;
        // With "2." about to be disabled, the choice moves back to the first sign. The picker has
        // to be set by hand because setChecked does not run RBSignClick.
        if (RBSign2->isChecked()) {
            RBSign1->setChecked(true);
            SelectSign(WorkDP.SignNr1);
        }
        RBSign2->setEnabled(false);
    } else {
        RBSign2->setEnabled(true);
    }
}

void TDlgWbSigParam::SelectSign(qint32 number)
{
    SignBox->SetSgnIndex(DictionarySignIndex(WorkDP.SignTab, number));
}

void TDlgWbSigParam::SignBoxChange(qint32 number)
{
    if (RBSign1->isChecked()) {
        // Numbers up to 65535 survive the cast: 40000 stays 40000, where a signed 16-bit value
        // would turn it into -25536.
        WorkDP.SignNr1 = quint16(number);
        CheckSign2Enable();
        // In default mode the background follows the first sign, so a new first sign brings its
        // own colour. The second sign never affects the colour.
        if (RBFCDef->isChecked()) {
            WorkDP.BackC = KolvexSignRegistry().GetSignColorByNumber(WorkDP.SignTab, WorkDP.SignNr1);
            // Marks the change as the dialog's own, so that ColorBoxChange ignores a notification
            // arriving while the picker is being set.
            const DLG_ALLG_DictionarySign_impl::TFillModScope scope(IFillMod);
            SColorBox->SetGDIColor(qint32(WorkDP.BackC));
        }
    } else {
        WorkDP.SignNr2 = quint16(number);
    }
    MonBox->update();
}

void TDlgWbSigParam::RBSignClick()
{
    SelectSign(RBSign1->isChecked() ? WorkDP.SignNr1 : WorkDP.SignNr2);
}

void TDlgWbSigParam::ColorBoxChange(quint32 color)
{
    if (IFillMod)
        return;
    // The picker serves both colours, and the checked option decides which one is meant. In
    // default mode it is disabled, so the other branch stands for the background option.
    if (RBFCSign->isChecked())
        WorkDP.SignC = color;
    else
        WorkDP.BackC = color;
    MonBox->update();
}

void TDlgWbSigParam::RBFCSignClick()
{
    const DLG_ALLG_DictionarySign_impl::TFillModScope scope(IFillMod);
    // The sign colour is picked without a sign table, whereas the background and default options
    // hand the picker the current table.
    SColorBox->SetColTab(QString());
    SColorBox->SetGDIColor(qint32(WorkDP.SignC));
    SColorBox->setEnabled(true);
    SBtnMore->setEnabled(true);
}

void TDlgWbSigParam::RBFCBackClick()
{
    const DLG_ALLG_DictionarySign_impl::TFillModScope scope(IFillMod);
    SColorBox->SetColTab(WorkDP.SignTab);
    SColorBox->SetGDIColor(qint32(WorkDP.BackC));
    SColorBox->setEnabled(true);
    SBtnMore->setEnabled(true);
}

void TDlgWbSigParam::RBFCDefClick()
{
    const DLG_ALLG_DictionarySign_impl::TFillModScope scope(IFillMod);
    SColorBox->SetColTab(WorkDP.SignTab);
    // This replaces the stored colours and does not just hide them: switching to the background
    // option afterwards starts from the sign's own colour, and the sign colour starts from 0.
    WorkDP.BackC = KolvexSignRegistry().GetSignColorByNumber(WorkDP.SignTab, WorkDP.SignNr1);
    WorkDP.SignC = 0;
    SColorBox->SetGDIColor(qint32(WorkDP.BackC));
    SColorBox->setEnabled(false);
    SBtnMore->setEnabled(false);
    MonBox->update();
}

void TDlgWbSigParam::SBtnMoreClick()
{
    const bool foreground = RBFCSign->isChecked();
    // The colour dialog works on a local copy, so cancelling it leaves WorkDP and the picker
    // untouched.
    quint32 color = foreground ? WorkDP.SignC : WorkDP.BackC;
    if (!ExecuteDictionaryColorDialog(color, this))
        return;
    if (foreground)
        WorkDP.SignC = color;
    else
        WorkDP.BackC = color;
    {
        // WorkDP already holds the colour; the guard keeps the picker update from being handled as
        // a second user choice.
        const DLG_ALLG_DictionarySign_impl::TFillModScope scope(IFillMod);
        SColorBox->SetGDIColor(qint32(color));
    }
    MonBox->update();
    ButtonOK->setFocus();
}

void TDlgWbSigParam::CBSignTabsChange()
{
    const QString previous = WorkDP.SignTab;
    const QString chosen = CBSignTabs->currentText();
    WorkDP.SignTab = chosen;
    try {
        KolvexSignRegistry().LoadSignLib(chosen, false);
    } catch (...) {
        // Puts the old table back in the record and in the list before the error goes on to the
        // caller. The sign numbers and the picker have not been touched yet, so they still belong
        // to that table.
        WorkDP.SignTab = previous;
        const QSignalBlocker blocker(CBSignTabs);
        CBSignTabs->setCurrentIndex(CBSignTabs->findText(previous, Qt::MatchFixedString));
        throw;
    }
    // Numbers of the old table mean nothing in the new one, so both signs are dropped before the
    // first sign of the new table is taken.
    WorkDP.SignNr1 = 0;
    WorkDP.SignNr2 = 0;
    SignBox->SetSignTable(chosen);
    // Position 0 is turned into its sign number, because SelectSign and SignBoxChange both take
    // numbers and not positions.
    const qint32 first = DictionarySignNumber(chosen, 0);
    SelectSign(first);
    // Both options are set before SignBoxChange, which reads them: "1." sends the number to
    // SignNr1, and the default option fetches the matching background colour.
    RBSign1->setChecked(true);
    RBFCDef->setChecked(true);
    SignBoxChange(first);
    // Still needed after SignBoxChange: it gives the picker the new colour table, sets SignC to 0
    // and disables the colour controls.
    RBFCDefClick();
}

void TDlgWbSigParam::ButtonOKClick()
{
    // A second sign is not returned without a first one; number 0 stands for no sign.
    if (WorkDP.SignNr1 == 0)
        WorkDP.SignNr2 = 0;
    SetModalResult(mrOk);
}

bool DictionarySignDialog(TEdSign& Sign, const QPoint& Point, quint16 CaptionID, bool ShowTabs, bool AllowSelect,
                          bool ShowHelp, QWidget* parent)
{
    auto* dialog = TKolvexSubForm::Create<TDlgWbSigParam>(parent);
    dialog->setWindowTitle(GetResMessage(CaptionID));
    // The record and both flags must be set before Activate, which reads them to fill the controls
    // and to choose between the "1." / "2." row and the table list.
    dialog->WorkDP = Sign;
    dialog->ShowTabs = ShowTabs;
    dialog->AllowSelect = AllowSelect;
    dialog->ButtonHelp->setVisible(ShowHelp);
    dialog->Activate();
    // The size is computed after Activate because the visible rows depend on ShowTabs, and the
    // centring that follows needs the final size.
    dialog->adjustSize();
    dialog->MoveToPosition(Point, ewpt_Center);
    // The result is kept in a local and WorkDP is copied out before Free, since the dialog must
    // not be used after that call. Any result other than OK leaves Sign unchanged.
    const bool accepted = dialog->ShowModal() == mrOk;
    if (accepted)
        Sign = dialog->WorkDP;
    dialog->Free();
    return accepted;
}
