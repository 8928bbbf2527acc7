/*
 * Helpers for tests of drawn elements. Export groups are turned into indented text lines that a
 * test can compare as a whole, and draw options, fills and text elements are prepared with fixed
 * values. Text is calculated and measured on a reference device context created for the single
 * call, so no screen or printer is involved.
 */
#include "tests/graphics/document/DrawElements_fixture.h"

#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/primitives/KolvexRTF.h"
#include "graphics/primitives/KolvexDXFExportOptions.h"
#include "graphics/primitives/TK_BrushStylePalette.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"

namespace {

// Every type without a case of its own, polylines included, is reported as "poly".
QString OutlineKind(TGrfExpOutLineType Type)
{
    switch (Type) {
    case exolt_ellipse:
        return QStringLiteral("ellipse");
    case exolt_circle:
        return QStringLiteral("circle");
    case exolt_arc:
        return QStringLiteral("arc");
    default:
        return QStringLiteral("poly");
    }
}

// Walks the group depth first. A group writes its own line before its items, which get two more
// blanks: a hatch in a group "A" at the top level gives "group A" and then "  hatch". Items of an
// unknown class become "other" instead of being skipped, so the number of lines still matches the
// number of items.
void Collect(const TKClass_GrfExpGroup& Group, const QString& Indent, QStringList& Lines)
{
    for (qsizetype i = 0; i < Group.Elements()->Count(); ++i) {
        TK_Kolvex* item = Group.Elements()->CollectionItemClass(i);
        if (const auto* group = ObjectAs<TKClass_GrfExpGroup>(item)) {
            Lines << Indent + QStringLiteral("group ") + group->GrfExpBaseInfo()->Name();
            Collect(*group, Indent + QStringLiteral("  "), Lines);
        } else if (ObjectAs<TKClass_GrfExpHatch>(item)) {
            Lines << Indent + QStringLiteral("hatch");
        } else if (const auto* outline = ObjectAs<TKClass_GrfExpOutLine>(item)) {
            Lines << Indent + QStringLiteral("outline ") + OutlineKind(outline->OutLineType());
        } else if (const auto* text = ObjectAs<TKClass_GrfExpText>(item)) {
            Lines << Indent + QStringLiteral("text ") + text->Text();
        } else {
            Lines << Indent + QStringLiteral("other");
        }
    }
}

} // namespace

QStringList ExportContents(const TKClass_GrfExpGroup& Group)
{
    QStringList lines;
    Collect(Group, QString(), lines);
    return lines;
}

void SolidFillWithOutline(TKClass_SignOutLine& SignOutLine, qint32 Color)
{
    SignOutLine.SetBrushSign(1, Color);
    // Transparency is switched off so that the fill covers what lies below it.
    SignOutLine.Sign()->Colors()->SetTransparent(false);
    TKClass_Line* line = SignOutLine.OutLine();
    line->SetStyle(1);
    line->SetColor(0);
    line->SetExtendedPen(false);
    line->SetWidth(1);
}

void DrawElementsFixture::TearDown()
{
    // These settings are program-wide and would leak into later tests. They are set to fixed
    // values, not to those found before the test, so a test can change them without saving
    // anything.
    SetUseTextBackground(true);
    SetWhiteToHollow(false);
    InstallDXFExportOptions(nullptr);
    ElementCalculationFixture::TearDown();
}

TKL_DrawOptions DrawElementsFixture::Options(TKL_DestType Destination)
{
    TKL_DrawOptions options;
    // Fills in the defaults first; the destination and the clip rectangle below then replace two
    // of them.
    InitDrawOptions(1, options);
    options.OutDest = Destination;
    // A4 in 1/10 mm: 210 mm by 297 mm.
    options.ClipRect = TKRect{0, 0, 2100, 2970};
    return options;
}

TKClass_DrawText* DrawTextFixture::AddText(const QString& Stored, qint32 X, qint32 Y)
{
    auto* text = AddToDocument<TKClass_DrawText>();
    text->TextParams()->SetText(Stored);
    text->Basic()->SetElementPosition(X, Y, 500, 100);
    // Comes last, after both the text and the position have been set.
    text->SetExtention();
    return text;
}

void DrawTextFixture::Calculate(TKClass_DrawText& Text)
{
    TKolvexReferenceDC reference;
    Text.CalcDraw(reference.DC());
}

QSize DrawTextFixture::Measured(TKClass_Font& Font, const QString& Line)
{
    TKolvexReferenceDC reference;
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    // The font must be selected into the context before measuring and released from the same
    // context afterwards, while that context still exists.
    Font.SelectFont(world, reference.DC(), true, false);
    qint32 width = 0;
    qint32 height = 0;
    Font.GetDCTextExtend(world, reference.DC(), Line, width, height);
    Font.ReleaseFont(reference.DC());
    return QSize(width, height);
}

QString DrawTextFixture::RTFOf(const QString& Plain)
{
    TKolvexRTF rtf;
    rtf.SetPlainText(Plain);
    return rtf.RTFString();
}
