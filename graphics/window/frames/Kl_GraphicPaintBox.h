#pragma once

// A preview of a graphic document: a panel whose paint box draws the document's page fitted
// into it.

#include "graphics/document/KolvexDrawOptions.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QRect>
#include <QtWidgets/QWidget>

class QPainter;
class TKClass_Graphic;

class TKL_GraphicPaintBox : public TKolvexPanel {
    Q_OBJECT
public:
    explicit TKL_GraphicPaintBox(QWidget* parent = nullptr);

    // The document shown; not owned. Setting it repaints.
    TKClass_Graphic* KolvexGraphic() const { return FKolvexGraphic; }
    void SetKolvexGraphic(TKClass_Graphic* Value);
    // Defaults for layer 0, placeholders on screen only, groups not drawn.
    TKL_DrawOptions DrawOpt;
    QWidget* PaintBox() const { return FPaintBox; }
    bool ShowWorldPage() const { return FShowWorldPage; }
    void SetShowWorldPage(bool Value);
    bool TransparentDrawing() const { return FTransparentDrawing; }
    void SetTransparentDrawing(bool Value);

    // The page fitted with its aspect ratio and centred into the client rectangle less 10 pixels
    // on every side; empty without a document or without room.
    QRect FittedPageRect(const QRect& Client) const;
    // The painting of the paint box on a client rectangle.
    void Paint(QPainter& Painter, const QRect& Client);

Q_SIGNALS:
    void DoubleClicked();

private:
    TKClass_Graphic* FKolvexGraphic = nullptr;
    QWidget* FPaintBox = nullptr;
    bool FShowWorldPage = true;
    bool FTransparentDrawing = false;
};
