#pragma once

#include "tests/graphics/document/ElementGeometry_fixture.h"

#include <QtCore/QList>

#include <ostream>

// Readable rectangles in the failure messages.
inline void PrintTo(const TKRect& r, std::ostream* os)
{
    *os << '(' << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ')';
}

class TKClass_Font;
class TKClass_GraphicSymbol;
class TKClass_SignOutLine;

// A depth column of the tests: settable pictures (top and bottom depth), the answers of
// PrepareCalculation, CalculateBasePX and CalculateBasePY, and CalculatePlace recording every call.
// A placed text starts at the larger of the text start and the picture top and takes TextHeight
// device pixels; the placing fails at FailAtPicture. GetSumAndMae answers Sum and Largest when
// they are set (not negative), else the sum and the largest of the pictures' thicknesses.
class TKClass_TestColumn : public TKClass_TestElement {
    TK_DECLARE_CLASS(TKClass_TestColumn, TKClass_TestElement)
public:
    struct TPicture {
        double Top = 0;
        double Bottom = 0;
    };
    // One CalculatePlace call: the picture number and thickness and the device ys it found.
    struct TPlace {
        qint32 Picture = 0;
        double Thickness = 0;
        qint32 PictureBegin = 0;
        qint32 TextBegin = 0;
        qint32 TextEnd = 0;
        qint32 BasePY = 0;
    };

    bool HasPict() override { return !Pictures.isEmpty(); }
    qint32 PictCount() override { return qint32(Pictures.size()); }
    double PictHG(qint32 Picture) override { return Pictures.value(Picture).Top; }
    double PictLG(qint32 Picture) override { return Pictures.value(Picture).Bottom; }
    void GetSumAndMae(double& Sum, double& Mae) override;
    double GetMaxTiefe() override { return MaxDepth; }
    qint32 CalculateBasePX(const TWO_System&) override { return BasePXAnswer; }
    qint32 CalculateBasePY(const TWO_System&) override { return BasePYAnswer; }
    quint8 PrepareCalculation(const TWO_System&) override
    {
        ++Prepared;
        return PrepareAnswer;
    }
    void ReleaseCalculation() override { ++Released; }
    bool CalculatePlace(TKolvexDC& CalcDC, const TWO_System& World, QString& Text, double Thickness,
                        qint32 Picture) override;
    bool UseAbsoluteTiefenText() override { return AbsoluteDepths; }
    bool UseAngleTiefenText() override { return InclinedDepths; }

    // Pictures from consecutive depths: Depths[0] to Depths[1], Depths[1] to Depths[2] ...
    void SetPictures(const QList<double>& Depths);
    // The picture numbers of the recorded calls, in order.
    QList<qint32> PlacedPictures() const;

    QList<TPicture> Pictures;
    double Sum = -1;
    double Largest = -1;
    double MaxDepth = 0;
    qint32 BasePXAnswer = 0;
    qint32 BasePYAnswer = 0;
    quint8 PrepareAnswer = 0;
    qint32 TextHeight = 0;
    qint32 FailAtPicture = -1;
    bool AbsoluteDepths = false;
    bool InclinedDepths = false;
    QList<TPlace> Places;
    qint32 Prepared = 0;
    qint32 Released = 0;

protected:
    TKClass_TestColumn() = default;
};

// A filled element of the tests: the placement (1), a fill with its outline (2), a font (3) and a
// symbol (4); the Has flags decide which of them the element offers. Its outline is the
// rectangle of ExtR on the device and in the export; IntDrawToDevice counts its calls and fills
// ExtR blue.
class TKClass_TestFilledElement : public TKClass_GraphicElementar {
    TK_DECLARE_CLASS(TKClass_TestFilledElement, TKClass_GraphicElementar)
public:
    TKClass_SignOutLine* SignOutLine() const override;
    TKClass_Line* OutLine() const override;
    TKClass_Font* Font() const override;
    TKClass_GraphicSymbol* Symbol() const override;

    void DrawObjectContureToDevice(TKolvexDC& DC, const TWO_System& World, TKL_DrawFillOptions Options) override;
    void DrawObjectContureToIO(TKClass_GrfExpGroup& ExportGroup, TKL_DrawFillOptions Options) override;
    void DrawObjectHatchToIO(TKClass_GrfExpGroup& ExportGroup) override;
    void IntDrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                         const TWO_System& World) override;
    QString UserClassName() const override { return QStringLiteral("Filled area"); }

    bool HasFill = true;
    bool HasLine = true;
    bool HasFont = false;
    bool HasSymbol = false;
    qint32 IntDraws = 0;
    bool LastDrawAsFaks = false;

protected:
    TKClass_TestFilledElement() = default;
    void InitProperties() override;
};

constexpr quint16 TestColumnClassID = 64103;
constexpr quint16 TestFilledElementClassID = 64104;

// The geometry fixture with the test column and the filled element, the graphics palettes and a
// sign registry holding the library "TST" (sign 4: dots of 7 × 7 units in the sign colour).
class ElementCalculationFixture : public ElementGeometryFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    void RegisterClasses() override;

    // A group of the document at (100, 100) with scale Scale (1:Scale) and a column in it at
    // (200, Top) of the size; the column is the group's master when Master is set.
    TKClass_TestGroup* AddColumnGroup(quint32 Scale);
    static TKClass_TestColumn* AddColumn(TKClass_TestGroup& Group, qint32 Top, qint32 Height, bool Master);
    TKClass_TestFilledElement* AddFilled(qint32 X, qint32 Y, qint32 Width, qint32 Height);
};
