// The document manager's preview page: the prepared document drawn into the paint box, and the
// picture pixel under the pointer.
#include "documents/manager/Meth_ADCManager.h"

#include "core/messages/KolvexMessages.h"
#include "documents/TADCObject.h"
#include "graphics/primitives/World.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// Mouse tracking is needed for the position display: without it Qt sends move events only while a
// button is held down.
TADCPreviewMonitor::TADCPreviewMonitor(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    setMinimumSize(120, 90);
}

// The widget draws nothing itself: painting and pointer moves are handed to the callbacks, and
// either may be unset.
void TADCPreviewMonitor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (OnPaint)
        OnPaint(painter);
}

void TADCPreviewMonitor::mouseMoveEvent(QMouseEvent* event)
{
    if (OnMouseMove)
        OnMouseMove(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

// Paints the selected document and sets up PreviewWorld, the mapping from box to picture that
// PreviewMonitorMouseMove reads.
void TADCMan::PreviewMonitorPaint(QPainter& Painter)
{
    // The old mapping is dropped on each paint, so after a change of document or box size no
    // position is computed with outdated measures.
    PreviewWorld.reset();
    const QRect area(0, 0, PreviewMonitor->width(), PreviewMonitor->height());
    Painter.fillRect(area, Qt::white);
    const TADCObject* document = SelectedDocument();
    if (CBPreview->isChecked() && document) {
        document->DrawPreview(Painter);
        qint32 width = -1;
        qint32 height = -1;
        if (document->GetImageSize(width, height) && width > 0 && height > 0)
            // Picture x 0..width to the right, y 0 at the top to height at the bottom.
            PreviewWorld = std::make_unique<TWO_System>(0, height, width, 0, 0, area.height(), area.width(), 0, true,
                                                        FitType::Center);
    }
    // Refreshes the label for the box's top left corner, or clears it when there is no mapping,
    // until the pointer next moves.
    PreviewMonitorMouseMove(QPoint(0, 0));
}

// Without a mapping, a document or an image size the label is emptied.
void TADCMan::PreviewMonitorMouseMove(const QPoint& Point)
{
    const TADCObject* document = SelectedDocument();
    qint32 width = -1;
    qint32 height = -1;
    if (!PreviewWorld || !document || !document->GetImageSize(width, height)) {
        LBPosition->clear();
        return;
    }
    // Points beside the picture are held to its edge: at a width of 800, -12.4 becomes 0 and 812
    // becomes 800. The upper end is the width itself, not 799.
    const qint32 x = std::clamp(qint32(std::lround(PreviewWorld->ConXW(Point.x()))), 0, width);
    const qint32 y = std::clamp(qint32(std::lround(PreviewWorld->ConYW(Point.y()))), 0, height);
    LBPosition->setText(GetResMessage(1050) + u": "_s + QString::number(width) + u"  "_s + GetResMessage(1051) +
                        u": "_s + QString::number(height) + u"    "_s + GetResMessage(1256) + u"  X: "_s +
                        QString::number(x) + u"  Y: "_s + QString::number(y));
}

void TADCMan::SetPositionLabelVisible()
{
    LBPosition->setVisible(PreviewPage->currentWidget() == TabPreview && CBPreview->isChecked());
}

// The selection is processed again because ticking the box requires the document to be prepared,
// which DocTreeViewChange does only while it is ticked.
void TADCMan::CBPreviewClick()
{
    SetPositionLabelVisible();
    DocTreeViewChange(DocTreeView->Selected());
}

// The answer is CanLeaveDocument's, the same check that guards the buttons.
bool TADCMan::PreviewPageChanging()
{
    return CanLeaveDocument();
}

// The index is ignored in favour of the current widget, so the order of the pages does not matter
// here.
void TADCMan::PreviewPageChange(int)
{
    if (PreviewPage->currentWidget() == TabPreview)
        PreviewMonitor->update();
    else if (PreviewPage->currentWidget() == TabData)
        BuildDescriptionEditor();
    SetPositionLabelVisible();
}
