#include "graphics/window/frames/Dlg_GRF_MakeThumb.h"

#include "core/messages/MessageText.h"
#include "graphics/document/TK_Graphic.h"
#include "core/model/TK_KolvexStream.h"
#include "graphics/document/TK_GraphicQVConfig.h"
#include "graphics/document/TK_Picture.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace Dlg_GRF_MakeThumb_impl {
namespace {
constexpr quint16 kMsgCaption = 3581;
constexpr quint16 kMsgOld = 3602;
constexpr quint16 kMsgNew = 3603;
constexpr quint16 kMsgNoPreview = 3578;
constexpr quint16 kMsgApply = 1750;
constexpr quint16 kMsgCancel = 1652;
} // namespace
} // namespace Dlg_GRF_MakeThumb_impl

TDlg_GRF_MakeThumb::TDlg_GRF_MakeThumb(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("Dlg_GRF_MakeThumb"));
    GBOld = new QGroupBox(this);
    GBOld->setObjectName(QStringLiteral("GBOld"));
    ImOld = new QLabel(GBOld);
    ImOld->setObjectName(QStringLiteral("ImOld"));
    LBHint = new QLabel(GBOld);
    LBHint->setObjectName(QStringLiteral("LBHint"));
    GBNew = new QGroupBox(this);
    GBNew->setObjectName(QStringLiteral("GBNew"));
    ImNew = new QLabel(GBNew);
    ImNew->setObjectName(QStringLiteral("ImNew"));
    ButtonOK = new TKolvexButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonCancel = new TKolvexButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
}

void TDlg_GRF_MakeThumb::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    for (QLabel* image : {ImOld, ImNew}) {
        image->setMinimumSize(240, 200);
        image->setAlignment(Qt::AlignCenter);
    }
    LBHint->setWordWrap(true);
    LBHint->setAlignment(Qt::AlignCenter);
    LBHint->hide();
    auto* oldLayout = new QVBoxLayout(GBOld);
    oldLayout->addWidget(ImOld);
    oldLayout->addWidget(LBHint);
    auto* newLayout = new QVBoxLayout(GBNew);
    newLayout->addWidget(ImNew);
    auto* previews = new QHBoxLayout;
    previews->addWidget(GBOld);
    previews->addWidget(GBNew);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    auto* main = new QVBoxLayout(this);
    main->addLayout(previews);
    main->addLayout(buttons);
    ButtonOK->setDefault(true);
    ButtonOK->setAutoDefault(false);
    ButtonCancel->setAutoDefault(false);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    SetControlResources();
}

void TDlg_GRF_MakeThumb::SetControlResources()
{
    using namespace Dlg_GRF_MakeThumb_impl;
    setWindowTitle(MessageText(kMsgCaption));
    GBOld->setTitle(MessageText(kMsgOld));
    GBNew->setTitle(MessageText(kMsgNew));
    LBHint->setText(MessageText(kMsgNoPreview));
    ButtonOK->setText(MessageText(kMsgApply));
    ButtonCancel->setText(MessageText(kMsgCancel));
}

QImage StoredThumbOf(const TKClass_Graphic& Graphic)
{
    if (!Graphic.QView_HasStoredThumbNeeded())
        return {};
    const TKClass_PictureDataSource* source = Graphic.GetQVConfig()->Thumb()->PictureDataSource();
    const TKolvexStream* data = source ? source->PictureData() : nullptr;
    QImage image;
    if (data)
        image.loadFromData(data->Bytes());
    return image;
}

bool ShowMakeThumbDialog(TKClass_Graphic* Graphic, const QPoint& ScreenPos)
{
    if (!Graphic)
        return false;
    std::unique_ptr<TDlg_GRF_MakeThumb, void (*)(TDlg_GRF_MakeThumb*)> dialog(
        TKolvexSubForm::Create<TDlg_GRF_MakeThumb>(), [](TDlg_GRF_MakeThumb* form) { form->Free(); });
    const QImage stored = StoredThumbOf(*Graphic);
    if (stored.isNull()) {
        dialog->ImOld->hide();
        dialog->LBHint->show();
    } else {
        dialog->ImOld->setPixmap(QPixmap::fromImage(stored));
    }
    const QImage kept = Graphic->ThumbBitmap;
    Graphic->QView_CreateThumb();
    dialog->ImNew->setPixmap(QPixmap::fromImage(Graphic->ThumbBitmap));
    dialog->adjustSize();
    dialog->MoveToPosition(ScreenPos, ewpt_Center);
    if (dialog->ShowModal() == mrOk) {
        Graphic->QView_MakeStoredThumb();
        return true;
    }
    Graphic->QView_ClearThumb();
    if (!kept.isNull())
        Graphic->ThumbBitmap = kept;
    return false;
}
