#pragma once

// The common part of the cross-section tool windows: the bound section, the small map with its
// mode buttons (pointer, zoom in, zoom out, show all, pan), the page buttons that switch the
// properties tree to another node of the section, and the view kept with the section.

#include "graphics/sections/TK_Section.h"
#include "ui/forms/KolvexBaseForms.h"

class QBoxLayout;
class QToolButton;
class TKolvexSmallMap;

class TTool_CrossSection : public TKolvexDlgForm {
    Q_OBJECT
public:
    // Tool windows open at this size, which is also their minimum.
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;
    // Modes beyond the map's own: draw points, project.
    static constexpr qint32 kModeDrawPoints = 4;
    static constexpr qint32 kModeProject = 5;

    explicit TTool_CrossSection(QWidget* Owner);

    TKClass_Section* CurrentSection() const { return FCurrentSection; }
    // Binds the tool: the stored window rectangle, the tool's own controls, the scroll
    // positions, the map repainted.
    void SetCurrentSection(TKClass_Section* Section);
    // Stores the map view in the section, unbinds and hides.
    void HideTool();
    // Unbinds a tool that is not shown, without touching the section (which may be gone).
    void Unbind() { FCurrentSection = nullptr; }
    // The properties tree selects the section's node of the page (1 objects, 2 line, 3 scales and
    // position, 4 scenes) through the graphics window (code 36).
    void ChangeTool(qint32 Page);

    TKolvexSmallMap* Map() const { return FMap; }
    qint32 ToolMode() const;
    void SetToolMode(qint32 Mode);
    QToolButton* ModeButton(qint32 Mode) const;
    QToolButton* ShowAllButton() const { return FShowAll; }
    void RepaintMap();

protected:
    // The tool's own share of binding, with the in-setup flag set.
    virtual void BindSection() {}
    // Draws the objects at the origin (the map is cleared and the frame drawn).
    virtual void DrawObjects(TKolvexDC& DC, const QPoint& Origin, const QSize& Box) = 0;
    // A click on the map in the pointer, draw or project mode, and the button's release.
    virtual void MapMouseDown(const QPoint& Map, Qt::KeyboardModifiers Modifiers) = 0;
    virtual void MapMouseUp() {}
    virtual void MapRubberBand(const QRect& Map, bool AddToSelection) {}
    virtual void ModeChanged() {}

    // The mode buttons in a row; the page buttons except the tool's own page.
    QBoxLayout* BuildMapButtons(bool WithLineModes);
    QBoxLayout* BuildPageButtons(qint32 OwnPage);
    QToolButton* AddButton(QBoxLayout* Row, const QString& Name, const QString& Hint, const char* Icon);

    void changeEvent(QEvent* Event) override;

    TKClass_Section* FCurrentSection = nullptr;
    TKolvexSmallMap* FMap = nullptr;
    bool FInSetup = false;

private:
    void PaintMap(QPainter& Painter, const QSize& Box, const QPoint& Origin);
    void Zoom(bool In, const QPoint& Map);
    bool Wheel(bool In, const QPoint& ScreenPoint);

    QList<QToolButton*> FModeButtons;
    QToolButton* FShowAll = nullptr;
};

// The section of a tree object: the object itself or its nearest section ancestor; none.
TKClass_Section* SectionOfTreeObject(TK_Kolvex* Object);
