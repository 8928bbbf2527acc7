/*
 * Offers two ways to leave a modal dialog with a calculation: a template picked from a list, or a
 * baseline value from a spin box. Each Execute button stores its operation in SelOp and closes
 * with mrOk, and ShowDataSequenceCalcDialog copies the results out before it frees the dialog.
 * List items show a readable text but carry the real value as user data, so sorting can't break
 * the link between the two.
 */
#include "layers/editor/DLG_BaseEdit_DSCalc.h"

#include "config/KolvexDataseqCalculations.h"
#include "config/TK_KolvexConfig.h"
#include "core/messages/MessageText.h"
#include "measurements/TK_DataseqCalculation.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

using namespace Qt::StringLiterals;

namespace DLG_BaseEdit_DSCalc_impl {
namespace {

constexpr quint16 kCalcMsgCalculating = 3525;
constexpr quint16 kCalcMsgExecute = 3526;
constexpr quint16 kCalcMsgRost = 2647;
constexpr quint16 kCalcMsgBaseline = 2645;
constexpr quint16 kCalcMsgCancel = 1652;
constexpr quint16 kCalcMsgHelp = 2684;
constexpr qint32 kCalcHelpTopic = 4059;
constexpr double kCalcDefaultBaseline = 0.5;

} // namespace
} // namespace DLG_BaseEdit_DSCalc_impl

using namespace DLG_BaseEdit_DSCalc_impl;

// Only the last extension is cut off: "calc/mean.v2.txt" is listed as "mean.v2". A value such as
// ".txt" has no base name and is shown whole, so that its entry is not blank.
QString DSCalcTemplateText(const QString& Template)
{
    const QString name = QFileInfo(Template).completeBaseName();
    return name.isEmpty() ? Template : name;
}

TDlgDSCalc::TDlgDSCalc(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(u"DlgDSCalc"_s);
    setFixedSize(380, 330);
    PNLayout = new TKolvexPanel(this);
    PNLayout->setObjectName(u"PNLayout"_s);
    PNLayout->setGeometry(8, 8, 364, 200);
    LBDSCalc = new QLabel(PNLayout);
    LBDSCalc->setGeometry(8, 4, 348, 20);
    TemplateLV = new QTreeWidget(PNLayout);
    TemplateLV->setObjectName(u"TemplateLV"_s);
    TemplateLV->setGeometry(8, 26, 348, 134);
    TemplateLV->setHeaderHidden(true);
    TemplateLV->setColumnCount(1);
    TemplateLV->setRootIsDecorated(false);
    TemplateLV->header()->setSectionResizeMode(QHeaderView::Stretch);
    BTDSCalc = new QPushButton(PNLayout);
    BTDSCalc->setObjectName(u"BTDSCalc"_s);
    BTDSCalc->setGeometry(266, 166, 90, 27);
    BTDSCalc->setAutoDefault(false);
    PNRost = new TKolvexPanel(this);
    PNRost->setObjectName(u"PNRost"_s);
    PNRost->setGeometry(8, 214, 364, 70);
    LBRost = new QLabel(PNRost);
    LBRost->setGeometry(8, 4, 348, 20);
    LBAbstand = new QLabel(PNRost);
    LBAbstand->setGeometry(8, 36, 90, 20);
    BEd = new QDoubleSpinBox(PNRost);
    BEd->setObjectName(u"BEd"_s);
    BEd->setGeometry(100, 34, 90, 24);
    BEd->setRange(0, 100);
    BEd->setSingleStep(1);
    BEd->setDecimals(1);
    // Set after the range and the decimals, because a spin box clamps and rounds a new value to
    // those in force. The arrows step by 1, so the first step up gives 1.5.
    BEd->setValue(kCalcDefaultBaseline);
    BTRost = new QPushButton(PNRost);
    BTRost->setObjectName(u"BTRost"_s);
    BTRost->setGeometry(266, 34, 90, 27);
    BTRost->setAutoDefault(false);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(u"ButtonCancel"_s);
    ButtonCancel->setGeometry(282, 294, 90, 27);
    ButtonHelp = new QPushButton(this);
    ButtonHelp->setObjectName(u"ButtonHelp"_s);
    ButtonHelp->setGeometry(8, 294, 90, 27);
    ButtonHelp->setAutoDefault(false);
    // The selection signal also covers changes made by keyboard, which a click signal would miss.
    connect(TemplateLV, &QTreeWidget::itemSelectionChanged, this, &TDlgDSCalc::TemplateLVClick);
    connect(BTDSCalc, &QPushButton::clicked, this, &TDlgDSCalc::BTDSCalcClick);
    connect(BTRost, &QPushButton::clicked, this, &TDlgDSCalc::BTRostClick);
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, &TDlgDSCalc::CallHelp);
    // Comes last because it writes to the widgets created above and fills the list.
    FormCreate();
}

void TDlgDSCalc::FormCreate()
{
    setWindowTitle(MessageText(kCalcMsgCalculating));
    LBDSCalc->setText(MessageText(kCalcMsgCalculating) + u':');
    BTDSCalc->setText(MessageText(kCalcMsgExecute));
    LBRost->setText(MessageText(kCalcMsgRost) + u':');
    LBAbstand->setText(MessageText(kCalcMsgBaseline));
    BTRost->setText(MessageText(kCalcMsgExecute));
    ButtonCancel->setText(MessageText(kCalcMsgCancel));
    ButtonHelp->setText(MessageText(kCalcMsgHelp));
    const TKClass_KolvexConfig* config = ProgramConfig();
    // Without a configuration the list stays empty and its Execute button disabled; the baseline
    // part does not depend on it.
    FillTemplates(config ? config->DataseqCalculations.get() : nullptr);
}

// Null is accepted and gives an empty list. Text and value are stored in the items, so later
// clicks don't go back to the calculations.
void TDlgDSCalc::FillTemplates(const IKolvexDataseqCalculations* Calculations)
{
    TemplateLV->clear();
    const qsizetype count = Calculations ? Calculations->CalculationCount() : 0;
    for (qsizetype i = 0; i < count; ++i) {
        const TKClass_DataseqCalculation* calculation = Calculations->CalculationAt(i);
        if (!calculation)
            continue;
        // Creating the item with the tree as parent both adds it and gives it to the tree, which
        // deletes it on clear().
        auto* item = new QTreeWidgetItem(TemplateLV);
        item->setText(0, calculation->DisplayText());
        item->setData(0, Qt::UserRole, calculation->Calculation());
    }
    TemplateLV->sortItems(0, Qt::AscendingOrder);
    // Called directly so that the Execute button matches the refilled list, in which nothing is
    // selected, without depending on a selection signal.
    TemplateLVClick();
}

// Replaces whatever the list held. Two values with the same file name in different folders look
// alike in the list but still return their own full value.
void TDlgDSCalc::FillTemplates(const QStringList& Templates)
{
    TemplateLV->clear();
    for (const QString& value : Templates) {
        auto* item = new QTreeWidgetItem(TemplateLV);
        item->setText(0, DSCalcTemplateText(value));
        item->setData(0, Qt::UserRole, value);
    }
    TemplateLV->sortItems(0, Qt::AscendingOrder);
    TemplateLVClick();
}

void TDlgDSCalc::TemplateLVClick() { BTDSCalc->setEnabled(!TemplateLV->selectedItems().isEmpty()); }

void TDlgDSCalc::BTDSCalcClick()
{
    const QList<QTreeWidgetItem*> selected = TemplateLV->selectedItems();
    // Nothing is stored and the dialog stays open when no template is selected.
    if (selected.isEmpty())
        return;
    // Takes the stored value, not the shown text, which may lack folder and extension.
    SelTemplate = selected.first()->data(0, Qt::UserRole).toString();
    SelOp = dsco_Template;
    SetModalResult(mrOk);
}

// Leaves SelTemplate alone, so the caller's Template comes back empty when the baseline is chosen.
void TDlgDSCalc::BTRostClick()
{
    SelOp = dsco_RostBaseline;
    SetModalResult(mrOk);
}

void TDlgDSCalc::CallHelp() { ShowHelpTopic(kCalcHelpTopic); }

quint8 ShowDataSequenceCalcDialog(QString& Template, bool RostAllowed, double& Baseline)
{
    TDlgDSCalc* dialog = TKolvexSubForm::Create<TDlgDSCalc>(QApplication::activeWindow());
    dialog->MoveToParentCenter();
    // Switching off both controls leaves the template as the only operation that can be chosen.
    dialog->BEd->setEnabled(RostAllowed);
    dialog->BTRost->setEnabled(RostAllowed);
    quint8 operation = dsco_None;
    if (dialog->ShowModal() == mrOk) {
        // Copied for either operation: choosing a template also overwrites the caller's baseline,
        // with 0.5 if the box was not touched. After a cancel neither reference is written.
        Baseline = dialog->BEd->value();
        Template = dialog->SelTemplate;
        operation = dialog->SelOp;
    }
    dialog->Free();
    return operation;
}
