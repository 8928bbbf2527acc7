/*
 * Turns an export group into lines of text that a test can compare, and supplies a small symbol
 * library and fixed worlds to draw with. One recursive walk writes the lines and the filter by
 * kind works on its result, while sub-group names are read straight from the top level. The
 * library object creates the symbol registry when it is built and frees it when it goes, so it has
 * to stay alive while a chart uses its symbol.
 */
#include "tests/graphics/charts/element/KDChartDrawing_fixture.h"

#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/TK_SymbolLib.h"

namespace KDChartDrawing_fixture {
namespace {

QString pointsText(const TKClass_GrfExpElement& Element)
{
    QStringList points;
    const TKClass_GrfExpBaseInfo* info = Element.GrfExpBaseInfo();
    // The values lie as x, y pairs, point p at 2p and 2p + 1: the values 0, 0, 10, 5 give "0,0
    // 10,5".
    for (qsizetype p = 0; p < info->XYPointsCount(); ++p)
        points << QStringLiteral("%1,%2").arg(Element.PointValue(2 * p)).arg(Element.PointValue(2 * p + 1));
    return points.join(u' ');
}

void collect(const TKClass_GrfExpGroup& Group, QStringList& Items)
{
    // An element that is none of the four classes tested below adds no line, so the list can be
    // shorter than the group.
    for (qsizetype i = 0; i < Group.Elements()->Count(); ++i) {
        TK_Kolvex* item = Group.Elements()->CollectionItemClass(i);
        if (const auto* group = ObjectAs<TKClass_GrfExpGroup>(item)) {
            Items << QStringLiteral("group %1 {").arg(group->GrfExpBaseInfo()->Name());
            // The nested lines go into the same flat list, between the opening and closing line of
            // their group.
            collect(*group, Items);
            Items << QStringLiteral("}");
        } else if (const auto* hatch = ObjectAs<TKClass_GrfExpHatch>(item)) {
            // The mask drops the top byte and the padding keeps six digits, so 0xFF becomes
            // "0000ff".
            Items << QStringLiteral("hatch #%1 %2")
                         .arg(quint32(hatch->DXF_GetColor()) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                         .arg(pointsText(*hatch));
        } else if (const auto* outline = ObjectAs<TKClass_GrfExpOutLine>(item)) {
            Items << QStringLiteral("%1 %2").arg(outline->Closed ? QStringLiteral("closed") : QStringLiteral("open"), pointsText(*outline));
        } else if (const auto* text = ObjectAs<TKClass_GrfExpText>(item)) {
            // Both texts go in with one arg call, so a "%1" or "%2" inside the exported text is
            // not taken for a placeholder.
            Items << QStringLiteral("text %1 %2").arg(text->Text(), pointsText(*text));
        }
    }
}

TKOwned<TKClass_SymbolLib> library(const QString& Name, const QStringList& Lines)
{
    TKOwned<TKClass_SymbolLib> lib = TK_Kolvex::CreateRoot<TKClass_SymbolLib>();
    qint32 line = 0;
    lib->CreateFromASCII(Lines, Name, line);
    lib->SetDescriptor(Name);
    return lib;
}

} // namespace

TTestSymbolLibrary::TTestSymbolLibrary()
{
    // The registry needs a library file in its folder; the test library replaces "TEST".
    library(QStringLiteral("ZOZAVAD"), {QStringLiteral("[#1]"), QStringLiteral("Line=0,0,1,1")})
        ->SaveKolvexClassToFile(FFolder.filePath(QStringLiteral("ZOZAVAD.SYM")));
    // Runs after the save, as the folder must already hold a file. "TEST" gets no file of its own;
    // it is handed to the registry in memory.
    CreateSymbolRegistry(FFolder.path());
    SymbolRegistry()->RefreshSymbolLib(
        QStringLiteral("TEST"),
        library(QStringLiteral("TEST"), {QStringLiteral("[#1]"), QStringLiteral("FullRectangle=0,0,100,100")}));
}

TTestSymbolLibrary::~TTestSymbolLibrary()
{
    // Runs before the member FFolder is destroyed, so the registry is gone by the time its folder
    // is deleted.
    FreeSymbolRegistry();
}

void TTestSymbolLibrary::SetSymbol(TKClass_DataSeqSymbol& Symbol, qint32 Color, qint16 XWide, qint16 YWide)
{
    // The symbol refers to its library by name and index, so it means the square only while the
    // registry made by the constructor exists.
    Symbol.Symbol()->SymbolDefs()->SetSymbTab(QStringLiteral("TEST"));
    Symbol.Symbol()->SymbolDefs()->SetIndex(1);
    Symbol.Symbol()->SignOutLine()->SetBrushSign(1, Color);
    Symbol.Symbol()->SignOutLine()->Sign()->Colors()->SetTransparent(true);
    Symbol.SetXWide(XWide);
    Symbol.SetYWide(YWide);
}

QStringList ExportedItems(const TKClass_GrfExpGroup& Group)
{
    QStringList items;
    collect(Group, items);
    return items;
}

QStringList ExportedItems(const TKClass_GrfExpGroup& Group, const QString& Kind)
{
    QStringList items;
    // The added space makes the kind match as a whole word and drops the "}" lines; the kind
    // "group" gives the opening lines alone.
    for (const QString& item : ExportedItems(Group))
        if (item.startsWith(Kind + u' '))
            items << item;
    return items;
}

QStringList SubGroupNames(const TKClass_GrfExpGroup& Group)
{
    QStringList names;
    // Groups inside a sub-group are not entered, and figures are passed over.
    for (qsizetype i = 0; i < Group.Elements()->Count(); ++i)
        if (const auto* group = ObjectAs<TKClass_GrfExpGroup>(Group.Elements()->CollectionItemClass(i)))
            names << group->GrfExpBaseInfo()->Name();
    return names;
}

TKOwned<TKClass_GrfExpGroup> NewExportGroup()
{
    return TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
}

TWO_System PageWorld()
{
    return TWO_System::CreatePage(2000, 1000);
}

TWO_System UnitChartWorld()
{
    // The page's y values run from 600 to 100 against 0 to 1 in the world, so y = 0 lies at the
    // bottom of the plot area; (0.5, 0.5) falls on (600, 350).
    return TWO_System(0, 0, 1, 1, 100, 600, 1100, 100, false, FitType::UnFit);
}

} // namespace KDChartDrawing_fixture
