#pragma once

#include "graphics/primitives/GDI_KTC.h"   // TSignStyle

#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QString>
#include <QtWidgets/QComboBox>

#include <functional>

class QPainter;
class TKolvexComponentBorder;
class TKolvexLabel;

// The cell grid of a sign box: cell (ACol, ARow) shows entry ACol + ARow x ColumnCount of the
// style through DrawCell.
class TSgnDrawGrid : public TKolvexDrawGrid {
    Q_OBJECT
public:
    explicit TSgnDrawGrid(QWidget* parent = nullptr);

    TSignStyle ActSgnStyle = sbsNone;
    bool ActSgnColor = false;
    QString ActSignTab;
    QString ActSymbTab;
    QString ActColrTab;
    qint32 ActUsrFTab = 0;
    qint32 ActUsrLTab = 0;
    qint32 ActUsrTTab = 0;
    qint32 ActUsrSTab = 0;

    // Asked before a clicked cell is selected; a refused cell stays unselected.
    std::function<bool(int Row, int Col)> CellClicked;
    void DrawCell(QPainter& painter, int Row, int Col, const QRect& rect) const;

Q_SIGNALS:
    void CellDoubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// The sign box: a panel with a caption, an optional sorted list of entry names and a grid of
// drawn cells, showing the entries of one style.
class TSignBox : public TKolvexPanel {
    Q_OBJECT
public:
    explicit TSignBox(QWidget* parent = nullptr);

    TKolvexLabel* SgnLab = nullptr;
    QComboBox* SgnCBN = nullptr;   // only while ShowNames
    TKolvexComponentBorder* SgnGridBorder = nullptr;
    TSgnDrawGrid* SgnGrid = nullptr;

    int RowCnt() const { return FRowCnt; }
    void SetRowCnt(int value);
    int ColCnt() const { return FColCnt; }
    void SetColCnt(int value);
    void SetColRowCnt(int NewColCnt, int NewRowCnt);
    bool ShowNames() const { return FShowNames; }
    void SetShowNames(bool value);
    TSignStyle SgnStyle() const { return FSgnStyle; }
    void SetSgnStyle(TSignStyle value);
    // The selected entry; writing keeps 0 for a position outside the entries (no event).
    qint32 SgnIndex() const { return FSgnIndex; }
    void SetSgnIndex(qint32 value);
    // Vector signs on their own background colour.
    bool SgnColor() const { return FSgnColor; }
    void SetSgnColor(bool value);
    QString LabCaption() const;
    void SetLabCaption(const QString& value);
    void SetSignTable(const QString& Value);
    void SetSymbTable(const QString& Value);
    void SetColrTable(const QString& Value);
    QString GetSignTable() const { return SgnGrid->ActSignTab; }
    QString GetSymbTable() const { return SgnGrid->ActSymbTab; }
    void SetUsrFTab(qint32 Value);
    void SetUsrLTab(qint32 Value);
    void SetUsrTTab(qint32 Value);
    void SetUsrSTab(qint32 Value);
    // The entries of the style; -1 when its list is not available (or it has none).
    qint32 EntryCount() const;

Q_SIGNALS:
    // After the user selected a cell or a name.
    void SgnChange();
    // After a double click on the grid.
    void SgnDblClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Rebuild();
    void SetColumnWidths();
    void SetRowHeights();
    void SelectSgnIndexCell();
    void ShowName();
    void FillNames();
    void NameChosen(int item);
    bool GridCellClicked(int Row, int Col);
    bool IndexValid(qint32 value) const;
    int NameListHeight() const;

    bool FShowNames = false;
    int FRowCnt = 1;
    int FColCnt = 1;
    TSignStyle FSgnStyle = sbsNone;
    qint32 FSgnIndex = 0;
    bool FSgnColor = false;
};

// The drop-down picker of graphic styles: owner-drawn items of one style (brush styles, signs of
// a sign library, symbols of a symbol library, colours of a colour table, pen styles, fonts,
// character sets), each drawn by DrawCell. For colour styles item 0 can be a free colour chosen
// in the colour dialog ("Individually..."). Colours are colour values with red in the low byte.
class TKolvexGDIComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TKolvexGDIComboBox(QWidget* parent = nullptr);

    TSignStyle GDIStyle() const { return FGDIStyle; }
    // Rebuilds the items when it changes.
    void SetGDIStyle(TSignStyle value);
    bool CustomColorStyle() const { return FCustomColorStyle; }
    void SetCustomColorStyle(bool value);
    // The sign library whose colours the colour styles show; empty for the standard colours.
    QString ColTab() const { return FColTab; }
    void SetColTab(const QString& value);
    // sbsColor or sbsUniqueColor with CustomColorStyle.
    bool CustomColorMode() const;
    qint32 CustomColor() const { return FCustomColor; }

    // The palette position of the selected item: in custom colour mode -1 for the free colour.
    qint32 GDIIndex() const;
    void SetGDIIndex(qint32 value);
    // The selected colour (colour styles; 0 for the others). Writing a colour the table lacks
    // selects the free colour in custom colour mode, nothing otherwise.
    qint32 GDIColor() const;
    void SetGDIColor(qint32 value);
    // The shown font (sbsFont); writing selects the first item equal ignoring case.
    QString GDIFontName() const;
    void SetGDIFontName(const QString& value);
    // The face whose character sets sbsCharSet lists ("Arial" at first).
    QString CharSetFontName() const { return FCharSetFontName; }
    void SetCharSetFontName(const QString& value);
    // The character set of the selected item; 1 (default) when none is selected.
    quint8 CharSet() const;
    void SetCharSet(quint8 value);

    // The libraries the sign and symbol styles show; the owner sets them, then the style.
    QString ActSignTable;
    QString ActSymbTable;
    bool ActSgnColor = false;
    qint32 ActUsrFTab = 0;
    qint32 ActUsrLTab = 0;
    qint32 ActUsrTTab = 0;
    qint32 ActUsrSTab = 0;

    // Builds the items of the style again.
    void RebuildItems();
    // One item (the list's delegate and the closed box draw through it).
    void DrawItem(QPainter& painter, const QRect& rect, int index, bool selected) const;
    // Closing the list marks the choice as coming from the list.
    void hidePopup() override;

Q_SIGNALS:
    // The user chose an item (not sent when the colour dialog of the free colour was cancelled
    // after a choice in the list).
    void GDIChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Activated(int index);
    bool ChooseCustomColor();
    const class TKClass_ColorPalette* ColorTable() const;
    void SelectItem(int index);

    TSignStyle FGDIStyle = sbsNone;
    bool FCustomColorStyle = true;
    qint32 FCustomColor = 0;
    QString FColTab;
    qint32 FGDIIndex = 0;
    QString FCharSetFontName = QStringLiteral("Arial");
    bool FListSelected = false;   // the last choice came from the dropped-down list
};

// A GDI combo box of the property frames: named, of the style, at the frames' standard height (22).
TKolvexGDIComboBox* MakeFrameGDIComboBox(QWidget* parent, const char* name, TSignStyle style, int left, int top,
                                         int width);
