/*
 * Builds two forms that picture a project conversion: a wizard with four step panels, and the
 * question put when a project fails. The constructors create and lay out the widgets almost
 * without text; the texts come later from the message resources. ShowStep derives the visible
 * panel, the button captions and the enabled buttons from m_Step and from the controls of the
 * current step. No signal of the wizard is connected to it here, so code that changes m_Step or
 * one of those controls has to call ShowStep itself. The dialog has a single state, which
 * SetHelpCtrlClassMode fills with a sample error.
 */
#include "manager/TPrjConvert.h"

#include "core/messages/KolvexMessages.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace TPrjConvert_impl {
namespace {

// The parent owns the new widget and deletes it with itself, so the member pointers of the forms
// are plain observers and must not be deleted. The object name repeats the member name, which lets
// a widget be found by name; it is read as Latin-1, so keep it to plain characters.
template <class T>
T* named(QWidget* parent, const char* name)
{
    auto* widget = new T(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// For labels that hold whole sentences: without word wrap a long message would force the form to
// the width of its text.
QLabel* wrapped(QWidget* parent, const char* name)
{
    auto* label = named<QLabel>(parent, name);
    label->setWordWrap(true);
    return label;
}

QString notSelected()
{
    return u'<' + GetResMessage(2454) + u'>';
}

// The label text itself is the stored choice; there is no separate folder field. Empty text and
// the placeholder both count as no folder, anything else as one.
bool showsFolder(const QLabel* Label)
{
    return !Label->text().isEmpty() && Label->text() != notSelected();
}

} // namespace
} // namespace TPrjConvert_impl

namespace pcimpl = TPrjConvert_impl;

// Creates the widgets in their final parents and sets no state that depends on the step.
// AfterConstruction and SetControlResources use these pointers without a null check, so each
// widget has to exist when the constructor ends.
TPrjConvert::TPrjConvert(QWidget* owner) : TKolvexMethodForm(owner)
{
    using pcimpl::named;
    using pcimpl::wrapped;
    setObjectName(QStringLiteral("PrjConvert"));
    resize(560, 460);
    MethodImage = named<QLabel>(this, "MethodImage");
    // The fixed size keeps the head of the form in place even when AfterConstruction finds no
    // image list and the label stays empty.
    MethodImage->setFixedSize(48, 48);
    TracingCaption = named<QLabel>(this, "TracingCaption");
    LBHelp = wrapped(this, "LBHelp");

    Pan_Step1 = named<QWidget>(this, "Pan_Step1");
    // Radio buttons with the same parent exclude each other in Qt. The three sources share
    // Pan_Step1 and so form one group, separate from the pairs on Pan_Step2 and Pan_Step4; moving
    // one to another parent would break its group.
    RdB_StandardProject = named<QRadioButton>(Pan_Step1, "RdB_StandardProject");
    CmB_Sources = named<QComboBox>(Pan_Step1, "CmB_Sources");
    Lab_StandardProject = wrapped(Pan_Step1, "Lab_StandardProject");
    Lab_StdCount = named<QLabel>(Pan_Step1, "Lab_StdCount");
    RdB_UnregisteredProject = named<QRadioButton>(Pan_Step1, "RdB_UnregisteredProject");
    Btn_DirSelect = named<QPushButton>(Pan_Step1, "Btn_DirSelect");
    Btn_DirSelect->setText(QStringLiteral("..."));
    Lab_DirSelect = named<QLabel>(Pan_Step1, "Lab_DirSelect");
    Lab_UnregisteredProject = wrapped(Pan_Step1, "Lab_UnregisteredProject");
    Lab_UnregCount = named<QLabel>(Pan_Step1, "Lab_UnregCount");
    RdB_DbaseProject = named<QRadioButton>(Pan_Step1, "RdB_DbaseProject");
    Btn_DBSelect = named<QPushButton>(Pan_Step1, "Btn_DBSelect");
    Btn_DBSelect->setText(QStringLiteral("..."));
    Lab_DBSelect = named<QLabel>(Pan_Step1, "Lab_DBSelect");
    Lab_DbaseProject = wrapped(Pan_Step1, "Lab_DbaseProject");
    Lab_DBCount = named<QLabel>(Pan_Step1, "Lab_DBCount");
    // Three columns: radio buttons span columns 0 and 1 with their count in column 2, the "..."
    // buttons sit in column 0, and the explanations start in column 1 so that they appear indented
    // below their radio button.
    auto* step1 = new QGridLayout(Pan_Step1);
    step1->addWidget(RdB_StandardProject, 0, 0, 1, 2);
    step1->addWidget(Lab_StdCount, 0, 2);
    step1->addWidget(CmB_Sources, 1, 1, 1, 2);
    step1->addWidget(Lab_StandardProject, 2, 1, 1, 2);
    step1->addWidget(RdB_UnregisteredProject, 3, 0, 1, 2);
    step1->addWidget(Lab_UnregCount, 3, 2);
    step1->addWidget(Btn_DirSelect, 4, 0);
    step1->addWidget(Lab_DirSelect, 4, 1, 1, 2);
    step1->addWidget(Lab_UnregisteredProject, 5, 1, 1, 2);
    step1->addWidget(RdB_DbaseProject, 6, 0, 1, 2);
    step1->addWidget(Lab_DBCount, 6, 2);
    step1->addWidget(Btn_DBSelect, 7, 0);
    step1->addWidget(Lab_DBSelect, 7, 1, 1, 2);
    step1->addWidget(Lab_DbaseProject, 8, 1, 1, 2);

    Pan_Step2 = named<QWidget>(this, "Pan_Step2");
    RdB_ProjectSelect = named<QRadioButton>(Pan_Step2, "RdB_ProjectSelect");
    RdB_ProjectAll = named<QRadioButton>(Pan_Step2, "RdB_ProjectAll");
    LVw_Projekte = named<QListWidget>(Pan_Step2, "LVw_Projekte");
    auto* step2 = new QVBoxLayout(Pan_Step2);
    step2->addWidget(RdB_ProjectSelect);
    step2->addWidget(RdB_ProjectAll);
    // The stretch factor gives the list the spare height, while the two radio buttons keep their
    // natural size.
    step2->addWidget(LVw_Projekte, 1);

    Pan_Step3 = named<QWidget>(this, "Pan_Step3");
    Lab_ConvertContinue = wrapped(Pan_Step3, "Lab_ConvertContinue");
    CBx_ConvertContinue = named<QCheckBox>(Pan_Step3, "CBx_ConvertContinue");
    Mem_Protokoll = named<QPlainTextEdit>(Pan_Step3, "Mem_Protokoll");
    Mem_Protokoll->setReadOnly(true);
    auto* step3 = new QVBoxLayout(Pan_Step3);
    step3->addWidget(Lab_ConvertContinue);
    step3->addWidget(CBx_ConvertContinue);
    step3->addWidget(Mem_Protokoll, 1);

    Pan_Step4 = named<QWidget>(this, "Pan_Step4");
    RdB_DBTreeDB = named<QRadioButton>(Pan_Step4, "RdB_DBTreeDB");
    CBx_Databases = named<QComboBox>(Pan_Step4, "CBx_Databases");
    Lab_SelectDatabase = wrapped(Pan_Step4, "Lab_SelectDatabase");
    RdB_DBCreateDB = named<QRadioButton>(Pan_Step4, "RdB_DBCreateDB");
    Btn_DBCreate = named<QPushButton>(Pan_Step4, "Btn_DBCreate");
    Btn_DBCreate->setText(QStringLiteral("..."));
    Lab_DBCreate = named<QLabel>(Pan_Step4, "Lab_DBCreate");
    Lab_CreateDatabase = wrapped(Pan_Step4, "Lab_CreateDatabase");
    CBx_Zip = named<QCheckBox>(Pan_Step4, "CBx_Zip");
    Lab_ZipAndDelete = wrapped(Pan_Step4, "Lab_ZipAndDelete");
    // Same indentation as in step 1, but with two columns, since this step has no counts.
    auto* step4 = new QGridLayout(Pan_Step4);
    step4->addWidget(RdB_DBTreeDB, 0, 0, 1, 2);
    step4->addWidget(CBx_Databases, 1, 1);
    step4->addWidget(Lab_SelectDatabase, 2, 1);
    step4->addWidget(RdB_DBCreateDB, 3, 0, 1, 2);
    step4->addWidget(Btn_DBCreate, 4, 0);
    step4->addWidget(Lab_DBCreate, 4, 1);
    step4->addWidget(Lab_CreateDatabase, 5, 1);
    step4->addWidget(CBx_Zip, 6, 0, 1, 2);
    step4->addWidget(Lab_ZipAndDelete, 7, 1);

    Btn_OK = named<QPushButton>(this, "Btn_OK");
    Btn_Back = named<QPushButton>(this, "Btn_Back");
    BtnCancel = named<QPushButton>(this, "BtnCancel");
    ButtonHelp = named<QPushButton>(this, "ButtonHelp");
    // Hidden but still part of the button row; a hidden widget takes no room in a Qt layout.
    ButtonHelp->setVisible(false);

    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    head->addWidget(MethodImage, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->addWidget(TracingCaption);
    texts->addWidget(LBHelp);
    head->addLayout(texts, 1);
    layout->addLayout(head);
    // The four panels lie below each other in one layout with equal stretch. The form looks right
    // only while ShowStep keeps a single panel visible, which then gets the whole height; with two
    // visible they would share it.
    for (QWidget* panel : {Pan_Step1, Pan_Step2, Pan_Step3, Pan_Step4})
        layout->addWidget(panel, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Btn_Back);
    buttons->addWidget(Btn_OK);
    buttons->addWidget(BtnCancel);
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons);
}

// Sets the starting state of the wizard. The base class goes first, and ShowStep comes last
// because it reads the radio buttons, folder labels and step set here.
void TPrjConvert::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    if (const TKolvexImageList* images = GlobalImageList(kil_MethodImagesMasked))
        MethodImage->setPixmap(images->Pixmap(109));
    // One choice per group is preset. If no source were checked, none of the conditions for step 1
    // in ShowStep could hold and Btn_OK would stay disabled.
    RdB_StandardProject->setChecked(true);
    RdB_ProjectSelect->setChecked(true);
    RdB_DBTreeDB->setChecked(true);
    // An explicitly hidden child stays hidden when its parent is shown, so ShowStep can show
    // Pan_Step3 without bringing these two back.
    Lab_ConvertContinue->setVisible(false);
    CBx_ConvertContinue->setVisible(false);
    Lab_DirSelect->setText(pcimpl::notSelected());
    Lab_DBSelect->setText(pcimpl::notSelected());
    Lab_DBCreate->setText(pcimpl::notSelected());
    m_Step = 1;
    ShowStep();
}

// Loads the texts and may run again at any time: it leaves the choices and the folder labels alone
// but empties the three counts. The closing ShowStep is needed because the caption of Btn_OK
// depends on the step and is not set here.
void TPrjConvert::SetControlResources()
{
    setWindowTitle(GetResMessage(7798));
    TracingCaption->setText(GetResMessage(7804));
    LBHelp->setText(GetResMessage(7803));
    RdB_StandardProject->setText(GetResMessage(7954));
    Lab_StandardProject->setText(GetResMessageFmt(7955, {QStringLiteral("/KOLVEXDB/")}));
    RdB_UnregisteredProject->setText(GetResMessage(7998));
    Lab_UnregisteredProject->setText(GetResMessage(7996));
    RdB_DbaseProject->setText(GetResMessage(7956));
    Lab_DbaseProject->setText(GetResMessage(7957));
    Lab_StdCount->clear();
    Lab_UnregCount->clear();
    Lab_DBCount->clear();
    RdB_ProjectSelect->setText(GetResMessage(7961));
    RdB_ProjectAll->setText(GetResMessage(7960));
    Lab_ConvertContinue->setText(GetResMessage(7968));
    RdB_DBTreeDB->setText(GetResMessage(7800));
    Lab_SelectDatabase->setText(GetResMessage(7999));
    RdB_DBCreateDB->setText(GetResMessage(7801));
    Lab_CreateDatabase->setText(GetResMessage(8000));
    CBx_Zip->setText(GetResMessage(7963));
    Lab_ZipAndDelete->setText(GetResMessage(8001));
    Btn_Back->setText(GetResMessage(7959));
    BtnCancel->setText(GetResMessage(1659));
    ButtonHelp->setText(GetResMessage(2684));
    ShowStep();
}

// Takes the mode directly as the step number. It should be 1 to 4: for another value no panel
// matches and all four are hidden.
void TPrjConvert::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    m_Step = HelpCtrlClassMode;
    ShowStep();
}

// Recomputes the whole view from the current state and keeps nothing of its own, so repeated calls
// do no harm.
void TPrjConvert::ShowStep()
{
    // Fixed state of step 4 that fits the preset RdB_DBTreeDB: the database list can be used, the
    // controls for a new database cannot.
    CBx_Databases->setEnabled(true);
    Btn_DBCreate->setEnabled(false);
    Lab_DBCreate->setEnabled(false);
    QWidget* const panels[] = {Pan_Step1, Pan_Step2, Pan_Step3, Pan_Step4};
    // The array counts from 0 and the steps from 1, so m_Step 3 shows panels[2], which is
    // Pan_Step3.
    for (int i = 0; i < 4; ++i)
        panels[i]->setVisible(m_Step == i + 1);
    Btn_OK->setText(GetResMessage(m_Step == 4 ? 6353 : 7958));
    Btn_Back->setEnabled(m_Step != 1);
    switch (m_Step) {
    case 1:
        // Each source needs its own proof that something was chosen. A combo box without a
        // selection has index -1, so an empty CmB_Sources keeps the button disabled for the
        // standard source. The third source also needs entries in LVw_Projekte, although that list
        // is on the panel of step 2.
        Btn_OK->setEnabled(
            (RdB_StandardProject->isChecked() && CmB_Sources->currentIndex() >= 0) ||
            (RdB_UnregisteredProject->isChecked() && pcimpl::showsFolder(Lab_DirSelect)) ||
            (RdB_DbaseProject->isChecked() && pcimpl::showsFolder(Lab_DBSelect) && LVw_Projekte->count() > 0));
        break;
    case 2: {
        bool checked = false;
        // Stops at the first checked project. An empty list leaves the flag false, so the step
        // cannot be left without a choice.
        for (int i = 0; i < LVw_Projekte->count() && !checked; ++i)
            checked = LVw_Projekte->item(i)->checkState() == Qt::Checked;
        Btn_OK->setEnabled(checked);
        break;
    }
    // Steps 3 and 4 have no input that must be complete before going on.
    default:
        Btn_OK->setEnabled(true);
        break;
    }
}

// ---------------------------------------------------------------------------------------------

TDlgPrjConvertContinue::TDlgPrjConvertContinue(QWidget* owner) : TKolvexDlgForm(owner)
{
    using pcimpl::named;
    using pcimpl::wrapped;
    setObjectName(QStringLiteral("DlgPrjConvertContinue"));
    resize(440, 330);
    Lab_ErrorPrj = wrapped(this, "Lab_ErrorPrj");
    Lab_ErrorMessage = wrapped(this, "Lab_ErrorMessage");
    AMemo = named<QPlainTextEdit>(this, "AMemo");
    AMemo->setReadOnly(true);
    Lab_ConvertContinue = wrapped(this, "Lab_ConvertContinue");
    CBx_DeletePrj = named<QCheckBox>(this, "CBx_DeletePrj");
    // Stays hidden; SetHelpCtrlClassMode sets its text but hides it again.
    CBx_DeletePrj->setVisible(false);
    Btn_OK = named<QPushButton>(this, "Btn_OK");
    Btn_Cancel = named<QPushButton>(this, "Btn_Cancel");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Lab_ErrorPrj);
    layout->addWidget(Lab_ErrorMessage);
    layout->addWidget(AMemo, 1);
    layout->addWidget(Lab_ConvertContinue);
    layout->addWidget(CBx_DeletePrj);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Btn_OK);
    buttons->addWidget(Btn_Cancel);
    layout->addLayout(buttons);
    // Passing the dialog as context object ends the connection together with the dialog, so the
    // captured pointer cannot outlive it.
    connect(Btn_OK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(Btn_Cancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

// The mode is not used. Texts and visibility are both set on each call, so the picture does not
// depend on what was shown before.
void TDlgPrjConvertContinue::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    // Sample values stand in for the number and name of a real project; the same sentence fills
    // the heading and the memo.
    const QString failed = GetResMessageFmt(1995, {QStringLiteral("AAAAAA"), QStringLiteral("Project")});
    AMemo->setPlainText(failed);
    Lab_ErrorPrj->setText(failed);
    setWindowTitle(GetResMessage(7798));
    Lab_ErrorMessage->setText(GetResMessage(8002));
    Lab_ConvertContinue->setText(GetResMessage(8003));
    Lab_ConvertContinue->setVisible(true);
    CBx_DeletePrj->setText(GetResMessage(8004));
    CBx_DeletePrj->setVisible(false);
    Btn_Cancel->setText(GetResMessage(1560));
    Btn_OK->setText(GetResMessage(8005));
    Btn_OK->setVisible(true);
}
