#pragma once

#include <QtCore/QtGlobal>

class QWidget;
class TKClass_GraphicElementar;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// The object number of an element inside a multi-object frame, as the data-source frames show
// it: the group "Multi object frame" (2998) with a label ("Object number:" 3374 unless the frame
// names another) and a spin edit of 1 (or the frame's smallest number) to 65000, enabled only
// inside such a frame; the hints name the frame's object at the number.
struct TKMFrameIndexControls {
    TKolvexGroupBox* Group = nullptr;
    TKolvexLabel* Label = nullptr;
    TKolvexSpinEdit* Spin = nullptr;

    // The controls on the parent at (left, top), Width pixels wide.
    void Make(QWidget* Parent, int Left, int Top, int Width = 300, quint16 LabelMessage = 3374, double MinValue = 1);
    // Enabled inside a multi-object frame; the stored number shown (outside one too, disabled).
    void Fill(TKClass_GraphicElementar* Element, quint16 Index);
    // Enabled when the element is part of a multi-object frame.
    void Enable(const TKClass_GraphicElementar* Element);
    void SetEnabled(bool Enabled);
    // The name hint of the frame's object at the number; empty without an element.
    void UpdateHint(TKClass_GraphicElementar* Element, qint32 Index);
    // The spin value rounded to 1 to 65000.
    quint16 Value() const;
};
