/*
 * Edits a graphic document's description, comment and stored preview picture. SetupEdits loads all
 * three under a setup guard, and the handlers connected in the constructor write user changes back
 * and post a change code. The description belongs to the graphic, while the comment belongs to its
 * quick-view configuration, which may be absent. ShowThumb switches between picture and hint, both
 * on load and after the button has made a new preview.
 */
#include "graphics/window/frames/FRM_Graphic.h"

#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicQVConfig.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtGui/QPixmap>

namespace FRM_Graphic_impl {
namespace {
constexpr quint16 kMsgDescription = 1724;
constexpr quint16 kMsgComment = 2778;
constexpr quint16 kMsgThumb = 3577;
constexpr quint16 kMsgNoThumb = 3578;
constexpr quint16 kMsgThumbHint = 3604;
constexpr quint16 kMsgCreateThumb = 3581;
constexpr quint16 kCodeComment = 293;
constexpr quint16 kCodeDescription = 295;
} // namespace
} // namespace FRM_Graphic_impl

TKFRM_Graphic::TKFRM_Graphic(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_Graphic_impl;
    SetDesignSize(360, 420);
    GBGraphic = new TKolvexGroupBox(FramePanel());
    GBGraphic->setObjectName(QStringLiteral("GBGraphic"));
    GBGraphic->setGeometry(4, 2, 352, 414);
    LBName = MakeFrameLabel(GBGraphic, "LBName", MessageText(kMsgDescription) + u':', 10, 18);
    EDName = MakeFrameEdit(GBGraphic, "EDName", 10, 36, 330);
    LBComments = MakeFrameLabel(GBGraphic, "LBComments", MessageText(kMsgComment) + u':', 10, 64);
    EDComments = new TKolvexMemo(GBGraphic);
    EDComments->setObjectName(QStringLiteral("EDComments"));
    EDComments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EDComments->setGeometry(10, 82, 330, 80);
    LBThumb = MakeFrameLabel(GBGraphic, "LBThumb", MessageText(kMsgThumb) + u':', 10, 170);
    ThumbImage = new TKolvexImage(GBGraphic);
    ThumbImage->setObjectName(QStringLiteral("ThumbImage"));
    ThumbImage->setGeometry(10, 188, 240, 200);
    ThumbImage->setScaledContents(false);
    ThumbImage->hide();
    LBHint = new TKolvexLabel(GBGraphic);
    LBHint->setObjectName(QStringLiteral("LBHint"));
    LBHint->SetAutoSize(false);
    LBHint->setWordWrap(true);
    // The hint starts at the same point as the picture, (10, 188), so only one of them may be
    // visible at a time.
    LBHint->setGeometry(10, 188, 330, 48);
    LBHint->SetCaption(MessageText(kMsgNoThumb) + u' ' + MessageText(kMsgThumbHint));
    BTThumb = new TKolvexButton(GBGraphic);
    BTThumb->setObjectName(QStringLiteral("BTThumb"));
    BTThumb->setText(MessageText(kMsgCreateThumb));
    BTThumb->setGeometry(10, 384, 200, 25);

    connect(EDName, &QLineEdit::textChanged, this, [this] {
        auto* graphic = PropertyObjectAs<TKClass_Graphic>();
        if (FInSetup || !graphic)
            return;
        // Only the stored text is trimmed. The edit keeps its trailing blank, so a user can type a
        // space before the next word.
        graphic->SetDescription(TrimRightText(EDName->text()));
        RefreshClassName();
        PropertyChange(kCodeDescription);
    });
    connect(EDComments, &QPlainTextEdit::textChanged, this, [this] {
        auto* graphic = PropertyObjectAs<TKClass_Graphic>();
        // A missing graphic and a missing configuration both end as null here, so the check below
        // covers both.
        TKClass_GraphicQVConfig* config = graphic ? graphic->GetQVConfig() : nullptr;
        if (FInSetup || !config)
            return;
        config->SetComments(EDComments->toPlainText());
        PropertyChange(kCodeComment);
    });
    connect(BTThumb, &QPushButton::clicked, this, [this] {
        auto* graphic = PropertyObjectAs<TKClass_Graphic>();
        if (FInSetup || !graphic)
            return;
        // The preview must be made before ShowThumb reads it back from the graphic.
        graphic->QView_MakeStoredThumb();
        ShowThumb(true);
        PropertyChange(kCodeComment);
    });
}

// Both callers pass true only when a graphic is present, so the picture is not shown without a
// source.
void TKFRM_Graphic::ShowThumb(bool Stored)
{
    auto* graphic = PropertyObjectAs<TKClass_Graphic>();
    if (Stored && graphic) {
        const QImage& thumb = graphic->QView_ThumbNeeded();
        ThumbImage->setPixmap(QPixmap::fromImage(thumb));
        // Scaling is off, so a larger preview is cut, not shrunk: 400 x 150 gets a 330 x 150
        // control. The height limit ends the picture at 188 + 190 = 378, above the button at 384.
        // A null image has no useful size, so the control keeps its own.
        if (!thumb.isNull())
            ThumbImage->resize(thumb.size().boundedTo(QSize(330, 190)));
    } else {
        ThumbImage->clear();
    }
    ThumbImage->setVisible(Stored);
    LBHint->setVisible(!Stored);
}

void TKFRM_Graphic::SetupEdits()
{
    // Must stand before the first fill and live to the end of the function: setting the texts
    // emits textChanged, and the handlers ignore it while FInSetup is set.
    TKFrameSetup setup(this);
    auto* graphic = PropertyObjectAs<TKClass_Graphic>();
    const TKClass_GraphicQVConfig* config = graphic ? graphic->GetQVConfig() : nullptr;
    // Without a graphic the fields are emptied, so nothing of a previously shown document remains.
    EDName->setText(graphic ? graphic->Description() : QString());
    EDComments->setPlainText(config ? config->Comments() : QString());
    ShowThumb(graphic && graphic->QView_HasStoredThumbNeeded());
}
