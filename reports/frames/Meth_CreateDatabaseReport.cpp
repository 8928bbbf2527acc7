#include "reports/frames/Meth_CreateDatabaseReport.h"

#include "config/TK_InputPropertiesValues.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_TC.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "reports/frames/DLG_ShowODTChangeProtocol.h"
#include "reports/output/TK_KolvexOpenDocumentText.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/KolvexMessageChannel.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"
#include "ui/frames/TKolvexClassEditPanel.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace Meth_CreateDatabaseReport_impl {
namespace {

constexpr qint32 kMethodImage = 138;
constexpr qint32 kFileButtonImage = 111;
constexpr qint32 kHelpTopic = 8615;
constexpr quint16 kMsgCaption = 8386;
constexpr int kMethodIconSize = 32;
const QString kOpenKey = u"OpenODT"_s;
const QString kSaveKey = u"SaveODT"_s;

template <class T>
T* named(QWidget* Parent, const char* Name)
{
    auto* widget = new T(Parent);
    widget->setObjectName(QString::fromLatin1(Name));
    return widget;
}

QLabel* boldLabel(QWidget* Parent, const char* Name)
{
    QLabel* label = named<QLabel>(Parent, Name);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace
} // namespace Meth_CreateDatabaseReport_impl

namespace cdrimpl = Meth_CreateDatabaseReport_impl;

TCreateDatabaseReport::TCreateDatabaseReport(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(u"CreateDatabaseReport"_s);
    resize(560, 330);
    MethodIcon = cdrimpl::named<QLabel>(this, "MethodIcon");
    MethodIcon->setFixedSize(cdrimpl::kMethodIconSize, cdrimpl::kMethodIconSize);
    LabCaption = cdrimpl::boldLabel(this, "LabCaption");
    LabHelp = cdrimpl::named<QLabel>(this, "LabHelp");
    LabHelp->setWordWrap(true);
    lbl_Top1 = cdrimpl::boldLabel(this, "lbl_Top1");
    SpeedSelFile1 = cdrimpl::named<QToolButton>(this, "SpeedSelFile1");
    lbl_FileOpen = cdrimpl::named<QLabel>(this, "lbl_FileOpen");
    lbl_Top2 = cdrimpl::boldLabel(this, "lbl_Top2");
    SpeedSelFile2 = cdrimpl::named<QToolButton>(this, "SpeedSelFile2");
    lbl_FileOpen2 = cdrimpl::named<QLabel>(this, "lbl_FileOpen2");
    lbl_Top3 = cdrimpl::boldLabel(this, "lbl_Top3");
    cbx_DoReplace = cdrimpl::named<QCheckBox>(this, "cbx_DoReplace");
    PNParams = cdrimpl::named<TKolvexPanel>(this, "PNParams");
    PNParams->setFixedHeight(0);
    ButtonOK = cdrimpl::named<QPushButton>(this, "ButtonOK");
    ButtonOK->setDefault(true);
    ButtonCancel = cdrimpl::named<QPushButton>(this, "ButtonCancel");
    ButtonHelp = cdrimpl::named<QPushButton>(this, "ButtonHelp");

    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    head->addWidget(MethodIcon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->addWidget(LabCaption);
    texts->addWidget(LabHelp);
    head->addLayout(texts, 1);
    layout->addLayout(head);
    auto* steps = new QGridLayout;
    steps->addWidget(lbl_Top1, 0, 0, 1, 2);
    steps->addWidget(SpeedSelFile1, 1, 0);
    steps->addWidget(lbl_FileOpen, 1, 1);
    steps->addWidget(lbl_Top2, 2, 0, 1, 2);
    steps->addWidget(SpeedSelFile2, 3, 0);
    steps->addWidget(lbl_FileOpen2, 3, 1);
    steps->addWidget(lbl_Top3, 4, 0, 1, 2);
    steps->addWidget(cbx_DoReplace, 5, 0, 1, 2);
    steps->setColumnStretch(1, 1);
    layout->addLayout(steps);
    layout->addWidget(PNParams);
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons);

    const auto guarded = [this](void (TCreateDatabaseReport::*Action)()) {
        return [this, Action] {
            try {
                (this->*Action)();
            } catch (const std::exception& error) {
                ShowExceptionDefault(this, error);
            }
        };
    };
    connect(SpeedSelFile1, &QToolButton::clicked, this, guarded(&TCreateDatabaseReport::SpeedSelFile1Click));
    connect(SpeedSelFile2, &QToolButton::clicked, this, guarded(&TCreateDatabaseReport::SpeedSelFile2Click));
    connect(ButtonOK, &QPushButton::clicked, this, guarded(&TCreateDatabaseReport::ButtonOKClick));
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TCreateDatabaseReport::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    m_InitialFrameHeight = height();
    m_KolvexODT = TK_Kolvex::CreateRoot<TKCLASS_KolvexOpenDocumentText>();
    m_ClassEditPanel = new TKolvexClassEditPanel(PNParams);
    m_ClassEditPanel->setObjectName(u"ClassEditPanel"_s);
    auto* panelLayout = new QVBoxLayout(PNParams);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(m_ClassEditPanel);
    m_ClassEditPanel->SetClassTreeVisible(false);
    m_ClassEditPanel->InitLink(this, KolvexGClassPropertyChangeMessage(), false);
    if (const TKolvexImageList* methods = GlobalImageList(kil_MethodImagesMasked))
        MethodIcon->setPixmap(methods->Pixmap(cdrimpl::kMethodImage));
    if (const TKolvexImageList* images = GlobalImageList(kil_PropertyImagesMasked)) {
        SpeedSelFile1->setIcon(images->Icon(cdrimpl::kFileButtonImage));
        SpeedSelFile2->setIcon(images->Icon(cdrimpl::kFileButtonImage));
    }
    SetControlStatus();
}

void TCreateDatabaseReport::BeforeDestruction()
{
    if (m_ClassEditPanel)
        m_ClassEditPanel->ClearClassConnection();
    if (m_KolvexODT) {
        try {
            m_KolvexODT->CloseDocument();
        } catch (const std::exception&) {
            // A temporary folder that cannot be removed stays for the end of the run.
        }
        m_KolvexODT.reset();
    }
    TKolvexMethodForm::BeforeDestruction();
}

void TCreateDatabaseReport::SetControlResources()
{
    setWindowTitle(GetResMessage(cdrimpl::kMsgCaption));
    LabCaption->setText(GetResMessage(cdrimpl::kMsgCaption));
    LabHelp->setText(GetResMessage(8390));
    ButtonCancel->setText(GetResMessage(1659));
    ButtonHelp->setText(GetResMessage(2684));
    ButtonOK->setText(GetResMessage(1651));
    lbl_Top1->setText(u"1) "_s + GetResMessage(8387) + u':');
    lbl_Top2->setText(u"2) "_s + GetResMessage(8392) + u':');
    lbl_Top3->setText(u"3) "_s + GetResMessage(1367) + u':');
    SpeedSelFile1->setToolTip(GetResMessage(8387));
    SpeedSelFile2->setToolTip(GetResMessage(8392));
    lbl_FileOpen->setText(m_FileName.isEmpty() ? GetResMessage(8389) : m_FileName);
    lbl_FileOpen2->setText(m_FileNameTarget.isEmpty() ? GetResMessage(8389) : m_FileNameTarget);
    cbx_DoReplace->setText(GetResMessage(8399));
}

void TCreateDatabaseReport::SetControlStatus()
{
    ButtonOK->setEnabled(!m_FileName.isEmpty() && !m_FileNameTarget.isEmpty());
}

void TCreateDatabaseReport::CallHelp()
{
    ShowHelpTopic(cdrimpl::kHelpTopic);
}

bool TCreateDatabaseReport::LoadObjToMethod()
{
    const auto* node = ObjectAs<TKOM_Elementar>(KOMClass());
    m_CurrentDatabase = node ? node->GetDatabase() : nullptr;
    return m_CurrentDatabase != nullptr;
}

void TCreateDatabaseReport::SpeedSelFile1Click()
{
    QString fileName = m_FileName;
    if (!EFO_OpenFileDialog(GetResMessage(8388), fileName, cdrimpl::kOpenKey))
        return;
    OpenTemplate(fileName);
}

void TCreateDatabaseReport::OpenTemplate(const QString& FileName)
{
    m_ClassEditPanel->ClearClassConnection();
    m_FileName.clear();
    lbl_FileOpen->setText(GetResMessage(8389));
    SetControlStatus();
    m_KolvexODT->OpenDocument(FileName);
    m_FileName = FileName;
    lbl_FileOpen->setText(FileName);
    m_ClassEditPanel->InitClassConnection(m_KolvexODT->InputPropertiesValues());
    // The tree is hidden: its one node selected shows the value editors.
    m_ClassEditPanel->CheckExpandNode(nullptr);
    ResizeToParameters();
    SetControlStatus();
}

void TCreateDatabaseReport::ResizeToParameters()
{
    const QPoint topLeft = pos();
    int panelHeight = 0;
    if (m_KolvexODT->InputPropertiesValues()->Count() > 0 && m_ClassEditPanel->FrameHandler())
        panelHeight = m_ClassEditPanel->FrameHandler()->InputFramesHeight();
    // The form stays inside the screen; the editors scroll beyond.
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
        panelHeight = qMin(panelHeight, qMax(0, screen->availableGeometry().height() - m_InitialFrameHeight - 40));
    PNParams->setFixedHeight(panelHeight);
    const int wanted = m_InitialFrameHeight + panelHeight;
    // A modal form shows with a fixed border: its fixed height changes with it.
    if (minimumHeight() == maximumHeight())
        setFixedHeight(wanted);
    else
        resize(width(), wanted);
    move(topLeft);
}

void TCreateDatabaseReport::SpeedSelFile2Click()
{
    QString fileName = m_FileNameTarget;
    if (!EFO_SaveFileDialog(GetResMessage(8388), fileName, cdrimpl::kSaveKey, false))
        return;
    m_FileNameTarget = fileName;
    lbl_FileOpen2->setText(fileName);
    SetControlStatus();
}

void TCreateDatabaseReport::ButtonOKClick()
{
    if (m_FileName.isEmpty() || m_FileNameTarget.isEmpty() || !m_KolvexODT->IsOpen())
        return;
    if (!m_KolvexODT->PropertiesValuesFilled()) {
        MsgBoxResOK(8603, cdrimpl::kMsgCaption, mtError);
        return;
    }
    struct TReset {
        TKCLASS_KolvexOpenDocumentText* Report;
        ~TReset() { Report->ResetDocument(); }
    } reset{m_KolvexODT.get()};
    const bool replace = cbx_DoReplace->isChecked();
    KolvexInteraction().SetActionCancelled(false);
    m_KolvexODT->PrepareDocument();
    m_KolvexODT->ProducePropertiesValues();
    const QString databaseName = m_CurrentDatabase ? m_CurrentDatabase->DatabaseName() : QString();
    const QString userName = m_CurrentDatabase ? m_CurrentDatabase->UserName() : QString();
    const QString password = m_CurrentDatabase ? m_CurrentDatabase->Password() : QString();
    m_KolvexODT->ProduceLayouts(databaseName, userName, password, replace);
    const bool cancelled = KolvexInteraction().ActionCancelled();
    m_KolvexODT->ProduceMakros(replace);
    if (!ShowODTChangeProtocol(m_KolvexODT->ODTChangeProtocols(), cancelled) || cancelled)
        return;
    m_KolvexODT->SaveToFile(m_FileNameTarget);
    MsgBoxFmtResOK(1736, {m_FileNameTarget}, cdrimpl::kMsgCaption, mtInformation);
}
