/*
 * Supplies a depth column whose answers the test sets, a filled element that draws and exports
 * plain rectangles, and a fixture that places both in a document. The column logs the positions it
 * finds on each CalculatePlace call before it moves them, so a test can follow how a calculation
 * advanced the text from picture to picture. The fixture builds on the geometry fixture's
 * document, so the base SetUp runs first and the base TearDown last. The Add helpers then put
 * columns into a group, or filled elements directly into the document.
 */
#include "tests/graphics/document/ElementCalculation_fixture.h"

#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignLib.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"

#include <algorithm>

// ---- Test column ----

void TKClass_TestColumn::GetSumAndMae(double& Sum_, double& Mae)
{
    // Both results are always computed first and then overridden one by one. Pictures 0 to 2 and 2
    // to 5 give a sum of 5 and a largest thickness of 3; with Sum set to 10 the answer is 10 and
    // 3.
    Sum_ = 0;
    Mae = 0;
    for (const TPicture& picture : Pictures) {
        Sum_ += picture.Bottom - picture.Top;
        Mae = std::max(Mae, picture.Bottom - picture.Top);
    }
    // Zero counts as a set answer, so a test can force a sum of 0; only a negative value keeps the
    // computed one.
    if (Sum >= 0)
        Sum_ = Sum;
    if (Largest >= 0)
        Mae = Largest;
}

bool TKClass_TestColumn::CalculatePlace(TKolvexDC&, const TWO_System&, QString&, double Thickness, qint32 Picture)
{
    // The call is recorded before the failure check and before the text start moves, so the
    // failing picture is logged too and TextBegin is the value the caller passed on, not the new
    // one.
    Places.append(
        TPlace{Picture, Thickness, ScreenRealPictureBegin, ScreenActTextBegin, ScreenActTextEnd, Basic()->BasePY()});
    if (Picture == FailAtPicture)
        return false;
    // The next text starts below this one. With a text start of 10, a picture top of 40 and a
    // TextHeight of 15 the start becomes 55; a following picture with its top at 50 is then pushed
    // down to 55 and leaves 70.
    ScreenActTextBegin = std::max(ScreenActTextBegin, ScreenRealPictureBegin) + TextHeight;
    return true;
}

void TKClass_TestColumn::SetPictures(const QList<double>& Depths)
{
    // Earlier pictures are replaced, not extended. Depths 0, 2, 5 give the pictures 0 to 2 and 2
    // to 5; an empty list or a single depth gives none, because each picture needs two
    // neighbouring depths.
    Pictures.clear();
    for (qsizetype i = 0; i + 1 < Depths.size(); ++i)
        Pictures.append(TPicture{Depths[i], Depths[i + 1]});
}

QList<qint32> TKClass_TestColumn::PlacedPictures() const
{
    // A picture that was placed twice appears twice, and the one at which placing failed is
    // included.
    QList<qint32> numbers;
    for (const TPlace& place : Places)
        numbers.append(place.Picture);
    return numbers;
}

// ---- Filled element ----

void TKClass_TestFilledElement::InitProperties()
{
    // The second argument is the index under which the getters below fetch the object, so 3 and 4
    // must stay in step with Font() and Symbol().
    TKClass_GraphicElementar::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GraphicBasic>(), ObjBasic, 1);
    InitKolvexClass(ClassOf<TKClass_SignOutLine>(), ObjGraphicProperties, 2);
    InitKolvexClass(ClassOf<TKClass_Font>(), 3, 3);
    InitKolvexClass(ClassOf<TKClass_GraphicSymbol>(), 4, 4);
}

TKClass_SignOutLine* TKClass_TestFilledElement::SignOutLine() const
{
    // The flag only hides the fill from callers; the object itself stays in the element.
    return HasFill ? GetObjectAs<TKClass_SignOutLine>(ObjGraphicProperties) : nullptr;
}

TKClass_Line* TKClass_TestFilledElement::OutLine() const
{
    // The fill is fetched directly and not through SignOutLine(), so an element with HasFill off
    // can still offer an outline.
    const auto* fill = GetObjectAs<TKClass_SignOutLine>(ObjGraphicProperties);
    return HasLine && fill ? fill->OutLine() : nullptr;
}

TKClass_Font* TKClass_TestFilledElement::Font() const
{
    return HasFont ? GetObjectAs<TKClass_Font>(3) : nullptr;
}

TKClass_GraphicSymbol* TKClass_TestFilledElement::Symbol() const
{
    return HasSymbol ? GetObjectAs<TKClass_GraphicSymbol>(4) : nullptr;
}

void TKClass_TestFilledElement::DrawObjectContureToDevice(TKolvexDC& DC, const TWO_System& World, TKL_DrawFillOptions)
{
    World.Rectangle(DC, ExtR);
}

void TKClass_TestFilledElement::DrawObjectContureToIO(TKClass_GrfExpGroup& ExportGroup, TKL_DrawFillOptions)
{
    // The outline is dereferenced, so HasLine must be on when an outline is exported.
    ExportGroup.AddRectangle(*OutLine(), Basic()->Layer(), ExtR.Left, ExtR.Top, ExtR.Right, ExtR.Bottom);
}

void TKClass_TestFilledElement::DrawObjectHatchToIO(TKClass_GrfExpGroup& ExportGroup)
{
    // Needs HasFill on, because the sign of the hatch is taken from the fill.
    ExportGroup.AddRectangleHatch(*SignOutLine()->Sign(), Basic()->Layer(), ExtR);
}

void TKClass_TestFilledElement::IntDrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup*, const TKL_DrawOptions& DrawOptions,
                                                const TWO_System& World)
{
    // Counted before the device check, so a call without a device, as in an export, counts as a
    // draw although nothing is painted.
    ++IntDraws;
    LastDrawAsFaks = DrawOptions.DrawAsFaks;
    if (DC)
        DC->FillRect(World.ConWX(ExtR.Left), World.ConWY(ExtR.Top), World.ConWX(ExtR.Right), World.ConWY(ExtR.Bottom),
                     QBrush(Qt::blue));
}

// ---- Fixture ----

void ElementCalculationFixture::RegisterClasses()
{
    ElementGeometryFixture::RegisterClasses();
    RegisterModelClass<TKClass_TestColumn>(TestColumnClassID);
    RegisterModelClass<TKClass_TestFilledElement>(TestFilledElementClassID);
}

void ElementCalculationFixture::SetUp()
{
    // Creates the document that the Add helpers below work on.
    ElementGeometryFixture::SetUp();
    CreateGraphicsPalettes();
    try {
        InitSignRegistry(QString());
    } catch (const std::exception&) {
        // No system folder: the registry keeps its built-in library.
    }
    TKOwned<TKClass_SignLib> library = TK_Kolvex::CreateRoot<TKClass_SignLib>();
    qint32 line = 0;
    // The rectangle runs from -3 to 3 with both ends counted, which makes the dot 7 units wide and
    // high.
    library->CreateFromASCII({QStringLiteral("[Dot#4][TYP1A][00FFFF]"), QStringLiteral("FullRectangle=-3,-3,3,3")},
                             QString(), 0, line);
    // The registry takes over the library; without a registry it is simply released at the end of
    // this method.
    if (SignRegistry())
        SignRegistry()->RefreshSignLib(QStringLiteral("TST"), std::move(library));
}

void ElementCalculationFixture::TearDown()
{
    // Undoes SetUp in reverse order: registry, palettes, then the base with the document.
    FreeSignRegistry();
    FreeGraphicsPalettes();
    ElementGeometryFixture::TearDown();
}

TKClass_TestGroup* ElementCalculationFixture::AddColumnGroup(quint32 Scale)
{
    TKClass_TestGroup* group = AddGroup(*Document->Objects(), 100, 100, 1800, 2700);
    // The automatic settings are switched off so that the given scale and a range start of 0 are
    // what the test calculates with.
    group->ScaleParams()->SetScale(Scale);
    group->ScaleParams()->SetAutoScale(false);
    group->ScaleParams()->SetFitToPage(false);
    group->ScaleParams()->SetAutoRange(false);
    group->ScaleParams()->SetRangeFrom(0);
    return group;
}

TKClass_TestColumn* ElementCalculationFixture::AddColumn(TKClass_TestGroup& Group, qint32 Top, qint32 Height, bool Master)
{
    auto* column = ObjectAs<TKClass_TestColumn>(Group.GroupObjects()->AddClassToCollection(ClassOf<TKClass_TestColumn>()));
    column->Basic()->SetIdent(KLOT_EDinCol);
    column->Basic()->SetLayer(1);
    column->SetElementRectangle(QRect(200, Top, 300, Height));
    column->CalculateScreenRefreshRectangle();
    column->IsMaster = Master;
    // The link has two sides, the column's flag and the group's pointer. A second master in the
    // same group takes over the pointer, while the first column keeps its flag.
    if (Master)
        Group.Master = column;
    return column;
}

TKClass_TestFilledElement* ElementCalculationFixture::AddFilled(qint32 X, qint32 Y, qint32 Width, qint32 Height)
{
    auto* element =
        ObjectAs<TKClass_TestFilledElement>(Document->Objects()->AddClassToCollection(ClassOf<TKClass_TestFilledElement>()));
    // The Has flags keep their defaults, so the element offers a fill and an outline but no font
    // or symbol until the test turns them on.
    element->Basic()->SetIdent(KLOT_Rectangle);
    element->Basic()->SetLayer(1);
    element->SetElementRectangle(QRect(X, Y, Width, Height));
    element->CalculateScreenRefreshRectangle();
    return element;
}
