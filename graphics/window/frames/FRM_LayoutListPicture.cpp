#include "graphics/window/frames/FRM_LayoutListPicture.h"

#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/document/TK_Picture.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtGui/QPainter>

namespace FRM_LayoutListPicture_impl {
namespace {
constexpr quint16 kMsgName = 2051;
} // namespace
} // namespace FRM_LayoutListPicture_impl

TKLayoutListPicturePreview::TKLayoutListPicturePreview(QWidget* parent)
    : QWidget(parent)
{
}

void TKLayoutListPicturePreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    TKClass_Picture* picture = Entry ? Entry->Picture() : nullptr;
    if (!picture)
        return;
    try {
        picture->PictureDataSource()->PreparePictureClass();
        picture->PictureDrawOptions()->SetKeepAspect(true);
        const TWO_System world = TWO_System::CreatePage(width(), height());
        TKolvexDC dc(painter);
        const TKRect area{0, 0, width(), height()};
        picture->WorldDrawDC(world, dc, area, TKL_DrawOptions());
    } catch (const std::exception&) {
        // A picture that cannot be prepared leaves the box white.
    }
}

TKFRM_LayoutListPicture::TKFRM_LayoutListPicture(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_LayoutListPicture_impl;
    SetDesignSize(320, 230);
    LBName = MakeFrameLabel(FramePanel(), "LBName", MessageText(kMsgName) + u':', 8, 11);
    EDName = MakeFrameEdit(FramePanel(), "EDName", 80, 8, 232);
    PBPreview = new TKLayoutListPicturePreview(FramePanel());
    PBPreview->setObjectName(QStringLiteral("PBPreview"));
    PBPreview->setGeometry(8, 36, 304, 186);
    SetPropertyTag(EDName, TKClass_LayoutListPicture::PropPictureName);
    connect(EDName, &QLineEdit::textChanged, this, [this] {
        TKClass_LayoutListPicture* entry = Entry();
        if (FInSetup || !entry)
            return;
        entry->SetPictureName(TrimRightText(EDName->text()));
        RefreshClassName();
    });
}

TKClass_LayoutListPicture* TKFRM_LayoutListPicture::Entry() const
{
    return PropertyObjectAs<TKClass_LayoutListPicture>();
}

void TKFRM_LayoutListPicture::SetupEdits()
{
    const TKFrameSetup setup(this);
    TKClass_LayoutListPicture* entry = Entry();
    EDName->setText(entry ? entry->PictureName() : QString());
    PBPreview->Entry = entry;
    PBPreview->update();
}
