#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

class TKClass_Font;
class TKClass_Line;

// The export group of the DXF output as far as the line model and the text output hand figures
// to it: a figure in world coordinates, with the line as its line style and a DXF layer number;
// a text line at its reference point, with its font. The export groups of the DXF output
// (TKClass_GrfExpGroup) implement it.
class IKolvexLineExportGroup {
public:
    virtual ~IKolvexLineExportGroup() = default;

    virtual void AddLine(const TKClass_Line& Line, qint32 Layer, double X1, double Y1, double X2, double Y2) = 0;
    virtual void AddCircle(const TKClass_Line& Line, qint32 Layer, double X, double Y, double R) = 0;
    // The arc of the ellipse in the box (X1, Y1)-(X2, Y2), counter-clockwise from the ray through
    // (X3, Y3) to the ray through (X4, Y4).
    virtual void AddArc(const TKClass_Line& Line, qint32 Layer, double X1, double Y1, double X2, double Y2, double X3,
                        double Y3, double X4, double Y4) = 0;
    // One line of text whose alignment point (the font's TextAlign, DXFAttachmentpoint) is
    // (X, Y).
    virtual void AddText(const TKClass_Font& Font, qint32 Layer, double X, double Y, const QString& Text) = 0;
};
