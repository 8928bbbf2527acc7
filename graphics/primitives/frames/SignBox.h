#pragma once

#include "graphics/primitives/GDI_KTC.h"   // TSignStyle

#include <QtCore/QString>
#include <QtWidgets/QComboBox>

class QPainter;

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

Q_SIGNALS:
    // The user chose an item (not sent when the colour dialog of the free colour was cancelled
    // after a choice in the list).
    void GDIChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hidePopup() override;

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
