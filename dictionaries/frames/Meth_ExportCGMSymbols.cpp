#include "dictionaries/frames/Meth_ExportCGMSymbols.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/messages/KolvexMessages.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtCore/QDir>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {
constexpr quint16 kMsgCGMCaption = 4182;
constexpr quint16 kMsgCGMHelp = 4183;
constexpr quint16 kMsgCGMDone = 4184;
constexpr qint32 kCGMImage = 125;
}   // namespace

TMeth_ExportCGMSymbols::TMeth_ExportCGMSymbols(QWidget* owner) : TKolvexMethodForm(owner)
{
    setObjectName(QStringLiteral("Meth_ExportCGMSymbols"));
    Image1 = new QLabel(this);
    LBCaption = new QLabel(this);
    LBHelp = new QLabel(this);
    LBHelp->setWordWrap(true);
    ButtonOK = new QPushButton(this);
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);

    auto* layout = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    header->addWidget(Image1, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->addWidget(LBCaption);
    texts->addWidget(LBHelp);
    header->addLayout(texts, 1);
    layout->addLayout(header);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TMeth_ExportCGMSymbols::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    if (const TKolvexImageList* images = GlobalImageList(kil_MethodImagesMasked))
        Image1->setPixmap(images->Pixmap(kCGMImage));
}

void TMeth_ExportCGMSymbols::SetControlResources()
{
    setWindowTitle(GetResMessage(kMsgCGMCaption));
    LBCaption->setText(GetResMessage(kMsgCGMCaption));
    LBHelp->setText(GetResMessage(kMsgCGMHelp));
    ButtonOK->setText(GetResMessage(1651));
    ButtonCancel->setText(GetResMessage(1652));
}

bool TMeth_ExportCGMSymbols::LoadObjToMethod()
{
    auto* node = dynamic_cast<IKolvexSignScriptNode*>(KOMClass());
    TheSym = node && node->SignScriptKind() == TSignScriptKind::Symbol ? node : nullptr;
    return TheSym != nullptr;
}

void TMeth_ExportCGMSymbols::ButtonOKClick()
{
    if (!TheSym)
        return;
    IKolvexSignLibrary* library =
        KolvexSignScriptServices().LoadLibrary(TSignScriptKind::Symbol, TheSym->SignScriptDescriptor());
    if (!library)
        return;
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSystem* system = config ? config->GetConfigSystem() : nullptr;
    const QString folder = system ? system->CGMLibFolder() : QString();
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    library->CreateCGM(folder);
    MsgBoxFmtResOK(kMsgCGMDone, {folder}, kMsgCGMCaption, mtInformation);
    SetModalResult(mrOk);
}
