#pragma once

#include "core/collections/TStringList.h"
#include "ui/controls/KolvexVisComponents.h"

// The graphic preview of the object data editor: a panel with a paint box and the two text
// lists of the previewed layers, the hints of the drawn layers (HintList) and their
// description texts (FullTextList, the current layer's text begins with ">"). The box paints
// an empty white page until the preview document draws into it.
class TKL_GraphicBox : public TKolvexPanel {
    Q_OBJECT
public:
    explicit TKL_GraphicBox(QWidget* parent = nullptr);

    QWidget* PaintBox() const { return FPaintBox; }
    TStringList HintList;
    TStringList FullTextList;

private:
    QWidget* FPaintBox = nullptr;
};
