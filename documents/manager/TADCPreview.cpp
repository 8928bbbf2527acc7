/*
 * Draws the document of the selected node in a white paint box and keeps that picture in step with
 * the selection. LoadObjToMethod is the centre: it clears the old state, looks up the node,
 * prepares its document and queues a repaint, and HandleObjDataChange runs it again. Painting
 * later reads the same fields, with DocumentMethodActive taking precedence over ADCObject, so a
 * change of that flag needs only a repaint.
 */
#include "documents/manager/TADCPreview.h"

#include "core/messages/KolvexMessages.h"
#include "db/project/PJ_TC.h"
#include "documents/TADCObject.h"
#include "manager/nodes/TKOMDB_Documents.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexServices.h"

#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TADCPreview_impl {
namespace {

constexpr quint16 kMsgPreview = 2280;
constexpr quint16 kMsgEditingActive = 2964;
constexpr qint32 kHelpTopic = 1984;

// The white paint box; painting goes to the preview.
class TPreviewBox : public QWidget {
public:
    using QWidget::QWidget;
    // May be empty, in which case the box paints nothing. The painter passed in lives only for the
    // running paint event, so a handler must not keep it.
    std::function<void(QPainter&)> OnPaint;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (OnPaint)
            OnPaint(painter);
    }
};

} // namespace
} // namespace TADCPreview_impl

TADCPreview::TADCPreview(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    using namespace TADCPreview_impl;
    setObjectName(u"ADCPreview"_s);
    resize(420, 480);
    CaptionPanel = new QLabel(this);
    CaptionPanel->setObjectName(u"CaptionPanel"_s);
    CaptionPanel->setFrameShape(QFrame::Panel);
    CaptionPanel->setFrameShadow(QFrame::Raised);
    // Made without a parent because setWidget below hands the box to the scroll area, which then
    // owns it.
    auto* box = new TPreviewBox;
    box->setObjectName(u"PaintBoxPreview"_s);
    box->setMinimumSize(200, 200);
    box->OnPaint = [this](QPainter& painter) { PaintBoxPreviewPaint(painter); };
    PaintBoxPreview = box;
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(box);
    scroll->setWidgetResizable(true);
    BTExplorerPreview = new QPushButton(this);
    BTExplorerPreview->setObjectName(u"BTExplorerPreview"_s);
    BTExplorerPreview->hide();
    ButtonClose = new QPushButton(this);
    ButtonClose->setObjectName(u"ButtonClose"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CaptionPanel);
    layout->addWidget(scroll, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BTExplorerPreview);
    buttons->addStretch(1);
    buttons->addWidget(ButtonClose);
    layout->addLayout(buttons);
    connect(ButtonClose, &QPushButton::clicked, this, [] { PostMainWindowCommand(kmc_TryCloseMethod, CWT_ADCPreview); });
    connect(BTExplorerPreview, &QPushButton::clicked, this, [this] { BTExplorerPreviewClick(); });
}

void TADCPreview::SetControlResources()
{
    using namespace TADCPreview_impl;
    setWindowTitle(GetResMessage(kMsgPreview));
    CaptionPanel->setText(u"  "_s + GetResMessage(kMsgPreview));
    BTExplorerPreview->setText(GetResMessage(2890));
    ButtonClose->setText(GetResMessage(1659));
}

bool TADCPreview::LoadObjToMethod()
{
    using namespace TADCPreview_impl;
    // Everything is cleared before the first check, so each early return below leaves an empty
    // preview rather than the previous node's document.
    ADCObject = nullptr;
    TheDataBase = nullptr;
    DocumentMethodActive = false;
    BTExplorerPreview->hide();
    CaptionPanel->setText(u"  "_s + GetResMessage(kMsgPreview));
    // The destructor runs on every way out of the method, so no return can forget the repaint;
    // update() only queues it, and the paint sees the final fields.
    struct TRepaint {
        QWidget* Box;
        ~TRepaint() { Box->update(); }
    } repaint{PaintBoxPreview};
    auto* node = ObjectAs<TKOM_Elementar>(KOMClass());
    if (!node || !node->IsDocument())
        return false;
    DocumentMethodActive = KOMADCOpenInDocumentMethod(*node);
    CaptionPanel->setText(u"  "_s + node->UserClassName());
    TheDataBase = node->GetDatabase();
    if (!TheDataBase)
        return false;
    // Success without an ADCObject: the node's data are left alone while a document method holds
    // them, and the box shows the notice text instead.
    if (DocumentMethodActive)
        return true;
    node->CloseADCData();
    ADCObject = node->GetADCObject();
    if (!ADCObject)
        return false;
    try {
        TheDataBase->DOCUMENTS_ADCPrepare(*ADCObject, 0);
    } catch (...) {
        HandleCurrentException(this);
    }
    BTExplorerPreview->setVisible(ADCObject->DoShowWithExplorer());
    return true;
}

void TADCPreview::HandleObjDataChange(TMethodIdent)
{
    LoadObjToMethod();
}

void TADCPreview::RemoveObjFromMethod()
{
    // The node's data are closed only if no document method is active, the same condition under
    // which LoadObjToMethod reaches its own close.
    if (!DocumentMethodActive)
        if (auto* node = ObjectAs<TKOM_Elementar>(KOMClass()))
            node->CloseADCData();
    ADCObject = nullptr;
    TKolvexMethodForm::RemoveObjFromMethod();
}

void TADCPreview::PaintBoxPreviewPaint(QPainter& Painter)
{
    using namespace TADCPreview_impl;
    Painter.fillRect(PaintBoxPreview->rect(), Qt::white);
    if (DocumentMethodActive) {
        Painter.setPen(Qt::black);
        // An 8 pixel margin on each side: a 200 by 200 box leaves 184 by 184 for the wrapped text.
        Painter.drawText(PaintBoxPreview->rect().adjusted(8, 8, -8, -8), Qt::TextWordWrap,
                         GetResMessage(kMsgEditingActive));
        return;
    }
    if (ADCObject)
        ADCObject->DrawPreview(Painter);
}

void TADCPreview::DocumentNowLoadedInDocumentMethod()
{
    // ADCObject may still be set here; the paint handler tests this flag first, so the document is
    // no longer drawn.
    DocumentMethodActive = true;
    PaintBoxPreview->update();
}

void TADCPreview::RefreshPreview()
{
    PaintBoxPreview->update();
}

void TADCPreview::BTExplorerPreviewClick()
{
    if (!ADCObject || !TheDataBase)
        return;
    try {
        TheDataBase->DOCUMENTS_DisplayDocument(*ADCObject);
    } catch (...) {
        HandleCurrentException(this);
    }
}

void TADCPreview::CallHelp()
{
    ShowHelpTopic(TADCPreview_impl::kHelpTopic);
}
