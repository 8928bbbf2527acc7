#pragma once

#include "graphics/document/TK_GraphicObjects.h"
#include "tests/graphics/document/ElementCalculation_fixture.h"

#include <QtCore/QStringList>

class TKClass_DrawText;
class TKClass_Font;
class TKClass_GrfExpGroup;
class TKClass_SignOutLine;

// The six alignment words of texts.
namespace DrawTextAlignments {
constexpr quint16 kLeftTop = 0;
constexpr quint16 kRightTop = 2;
constexpr quint16 kCentreTop = 6;
constexpr quint16 kLeftBottom = 8;
constexpr quint16 kRightBottom = 10;
constexpr quint16 kCentreBottom = 14;
constexpr quint16 kAlignments[] = {kLeftTop, kRightTop, kCentreTop, kLeftBottom, kRightBottom, kCentreBottom};
} // namespace DrawTextAlignments

// What an export group holds, one line per item in order, the items of a nested group indented
// by two blanks below it: "group <name>", "hatch", "outline <kind>" (poly, ellipse, circle or
// arc) and "text <text>".
QStringList ExportContents(const TKClass_GrfExpGroup& Group);

// A solid fill of the colour (a colour value, red in the low byte) with a thin black outline.
void SolidFillWithOutline(TKClass_SignOutLine& SignOutLine, qint32 Color);

// The element calculation fixture for the drawn elements: elements added to the stand-in
// document or to a test group, draw options of a destination, and the program-wide drawing
// switches (text background, white-to-hollow, editor options) reset after each test.
class DrawElementsFixture : public ElementCalculationFixture {
protected:
    void TearDown() override;

    template <class T>
    T* AddToDocument()
    {
        return ObjectAs<T>(Document->Objects()->AddClassToCollection(ClassOf<T>()));
    }
    template <class T>
    static T* AddToGroup(TKClass_TestGroup& Group)
    {
        return ObjectAs<T>(Group.GroupObjects()->AddClassToCollection(ClassOf<T>()));
    }
    // The options of layer 1 for the destination, clipped to an A4 page.
    static TKL_DrawOptions Options(TKL_DestType Destination = KLDT_Screen);
};

// With the text element: texts on the stand-in document's page (its 1:1 page world draws one
// pixel per 1/10 mm), calculated on the reference device, and single lines measured the way the
// element measures them.
class DrawTextFixture : public DrawElementsFixture {
protected:
    // A text element with the stored text, placed at (X, Y) with the size 500 × 100.
    TKClass_DrawText* AddText(const QString& Stored, qint32 X = 100, qint32 Y = 100);
    static void Calculate(TKClass_DrawText& Text);
    // Width and height of one line in the font on the reference device (1/10 mm).
    static QSize Measured(TKClass_Font& Font, const QString& Line);
    // The RTF source of a plain text.
    static QString RTFOf(const QString& Plain);
};
