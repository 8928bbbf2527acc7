#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

#include <QtCore/QList>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

class TKolvexLabel;
class TKolvexSpinEdit;

// The strip of a coloured segment definition's gradient: its width divided into as many parts
// as there are colours, each round(width / count) pixels wide and filled with its colour, from
// the left; what the parts leave free stays unpainted.
class TKChartSegmentPreview : public QWidget {
    Q_OBJECT
public:
    explicit TKChartSegmentPreview(QWidget* parent);

    void SetColors(const QList<QColor>& Colors);
    const QList<QColor>& Colors() const { return FColors; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QColor> FColors;
};

// The colour classes of a coloured segment definition (TKClass_ColoredSegmentDef): their number
// (203), the source colours of the gradient in the embedded collection editor, and the preview
// of the gradient, renewed on every setup and every change of the number.
class TKFRM_ColoredSegmentDef : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ColoredSegmentDef, TKElementPropertyFrame)
public:
    explicit TKFRM_ColoredSegmentDef(QWidget* owner);

    TKolvexLabel* LBCount = nullptr;
    TKolvexSpinEdit* EDCount = nullptr;
    TKChartSegmentPreview* Preview = nullptr;
    TK3PropertyFrame* CollectionFrame = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    // The gradient computed anew and shown in the preview.
    void RenewPreview();
};
