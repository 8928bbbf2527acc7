/*
 * Links the dictionary frames to the sign registry, the colour dialog and the brush palette.
 * Without a registry both lookups between sign numbers and positions answer 0. Both previews save
 * the painter, draw through a TKolvexDC laid over it and restore it last, after the DC has gone
 * out of scope.
 */
#include "dictionaries/frames/DictionarySignControls.h"

#include "core/legacy/KL3_DrawRecords.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_BrushStylePalette.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/frames/GraphicsColorDialog.h"

#include <QtGui/QPainter>

qint32 DictionarySignIndex(const QString& signTable, qint32 number)
{
    const TSGN_SgnReg* registry = SignRegistry();
    return registry ? registry->GetSignIndexByNumber(signTable, number) : 0;
}

qint32 DictionarySignNumber(const QString& signTable, qint32 index)
{
    const TSGN_SgnReg* registry = SignRegistry();
    if (!registry || index < 0 || index >= registry->GetSignCount(signTable))
        return 0;
    return registry->GetSignNumberByIndex(signTable, index);
}

bool ExecuteDictionaryColorDialog(quint32& color, QWidget* parent)
{
    // The dialog works on a signed copy, so a cancel leaves the caller's colour as it was.
    qint32 value = qint32(color);
    if (!ExecuteColorDialog(parent, value))
        return false;
    color = quint32(value);
    return true;
}

void PaintDictionaryStyleBrush(QPainter& painter, const QRect& box, int styleIndex, quint32 signColor,
                               quint32 backColor)
{
    painter.save();
    painter.fillRect(box, Qt::white);
    const QRect inner = box.adjusted(8, 8, -8, -8);
    // A box 16 pixels wide or high, or less, leaves no valid inner rectangle and stays plain
    // white.
    if (inner.isValid()) {
        TKolvexDC dc(painter);
        const TKClass_BrushStylePalette* palette = StandardBrushStyles();
        // Read beforehand so that ReleaseStyleBrush has colours to put back in the hollow-brush
        // case too.
        quint32 oldBack = dc.BkColor();
        quint32 oldText = dc.TextColor();
        dc.SelectBrush(palette ? palette->CreateStyleBrush(dc, styleIndex, backColor, signColor, oldBack, oldText)
                               : TKClass_BrushStylePalette::CreateHollowBrush());
        // QRect::right() is the last pixel inside: a box from 0 to 99 gives an inner 8 to 91,
        // passed on as the edge 92.
        dc.Rectangle(inner.left(), inner.top(), qint64(inner.right()) + 1, qint64(inner.bottom()) + 1);
        TKClass_BrushStylePalette::ReleaseStyleBrush(dc, oldBack, oldText);
    }
    painter.restore();
}

void PaintDictionaryEdSign(QPainter& painter, const QRect& box, const TEdSign& sign)
{
    painter.save();
    painter.fillRect(box, Qt::white);
    if (const TSGN_SgnReg* registry = SignRegistry()) {
        TKolvexDC dc(painter);
        registry->ShowEdSign(dc, box, 200, sign.SignTab, sign);
    }
    painter.restore();
}
