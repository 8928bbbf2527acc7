#pragma once

// Joining the layers picked with the section tool when their connection cannot be filled by
// itself: the fills of the first and the last picked layer, and the fill of the connection
// polygon, which takes either of them on a double click or a fill and a colour of the active
// user palette, or is edited in the class editor.

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QPoint>
#include <QtCore/QRect>

#include <functional>

class QGroupBox;
class QLabel;
class QPainter;
class TKClass_Graphic;
class TKClass_SignOutLine;
class TKO_SectionToolItem;
class TKolvexButton;
class QComboBox;
class TSignBox;

// A white preview box less 2 pixels at the right and bottom, painted and double-clicked
// through the dialog.
class TSectionToolSignBox : public QWidget {
public:
    explicit TSectionToolSignBox(QWidget* parent = nullptr);
    std::function<void(QPainter&, const QRect&)> OnPaint;
    std::function<void()> OnDoubleClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class TDlgSectionTool : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlgSectionTool(QWidget* owner = nullptr);

    QGroupBox* GBPalette = nullptr;
    QLabel* LBSign = nullptr;
    TSignBox* SignBox = nullptr;
    QLabel* LBColor = nullptr;
    // The active palette's colours, each with its swatch.
    QComboBox* ColorBox = nullptr;
    TKolvexButton* BTEdit = nullptr;
    TSectionToolSignBox* LeftSign = nullptr;
    TSectionToolSignBox* RightSign = nullptr;
    TSectionToolSignBox* ResSign = nullptr;
    QLabel* LBLeftHint = nullptr;
    QLabel* LBRightHint = nullptr;
    TKolvexButton* ButtonOK = nullptr;
    TKolvexButton* ButtonCancel = nullptr;
    TKolvexButton* ButtonHelp = nullptr;

    // Not owned; set before the dialog shows.
    TKClass_Graphic* Graphic = nullptr;
    TKClass_SignOutLine* ResultSign = nullptr;

    // The first and the last picked layer; none with fewer than one.
    const TKO_SectionToolItem* FirstItem() const;
    const TKO_SectionToolItem* LastItem() const;

    // The box cleared white, a world of 200 by 200 units on the box less 2 pixels at the
    // right and bottom, and the item's fill drawn into (0, 0, 200, 200) by the sign registry.
    static void DrawItemSign(QPainter& Painter, const QRect& Box, const TKO_SectionToolItem* Item);
    // The same box with the outline sign drawn as that rectangle, hatched with its pattern for
    // a vector pattern.
    static void DrawResultSign(QPainter& Painter, const QRect& Box, TKClass_SignOutLine* Sign);

    // The outline sign takes the item's fill: its pattern in the current sign parameters, the
    // vector pattern type and the item's sign table.
    void TakeItemSign(const TKO_SectionToolItem* Item);
    // The palette's selected fill applied as to a polyline.
    void SignBoxChanged();
    // The palette's selected colour as the outline sign's own colour (the background of a
    // vector pattern, the sign colour of a brush pattern).
    void ColorBoxChanged();
    // The outline sign in the class editor at the dialog's centre.
    void EditResultSign();

    // The active palette's fills and colours into the boxes.
    void FillPaletteBoxes();

    void SetControlResources() override;
    void CallHelp() override;

protected:
    void AfterConstruction() override;
};

// True on OK; the caller then adds the connection polygon with the outline sign ResSign.
bool ShowSectionToolDialog(TKClass_Graphic* Graphic, TKClass_SignOutLine* ResSign, const QPoint& Pos);
