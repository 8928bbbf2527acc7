/*
 * Tests the drawing commands that make up a sign, and the conversion of old figure lists and old
 * signs into them. A sign owns two sets, one for filled and one for empty drawing, with three
 * command lists in each, and each command holds a type and a list of points. The tests cover
 * keyword lookup, point access beyond the ends, repair of missing lists on loading, and stream
 * round trips. The conversion tests build old objects by hand and compare the resulting types and
 * points, including records whose data do not fit their type.
 */
#include "graphics/primitives/TK_BasicSign.h"

#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_Signs.h"
#include "core/model/TK_KolvexStream.h"
#include "tests/graphics/primitives/Graphics_fixture.h"

#include <gtest/gtest.h>

#include <iterator>
#include <utility>

namespace TK_BasicSign_test {
namespace {

class BasicSignTest : public GraphicsFixture {};

// The points of a command as (x, y) pairs.
QList<QPoint> pointsOf(const TKClass_BasicDrawCommand& command)
{
    // Copies the points into plain values, so that a whole command can be compared in one check,
    // its point count included.
    QList<QPoint> points;
    for (qsizetype i = 0; i < command.Points()->Count(); ++i)
        points.append(QPoint(command.Points()->GetX(i), command.Points()->GetY(i)));
    return points;
}

template <class T>
TKOwned<T> reloaded(TK_Kolvex& object)
{
    // Saves the object to memory and reads it into a new root object. T has to be the class of the
    // object passed in, since the stream is read back as a T.
    TKolvexStream stream;
    object.SaveKolvexClassToStream(&stream);
    auto again = TK_Kolvex::CreateRoot<T>();
    // Writing leaves the position at the end, so it goes back before reading.
    stream.SetPosition(0);
    again->LoadKolvexClassFromStream(&stream);
    return again;
}

TEST_F(BasicSignTest, KeywordIndexIgnoresCaseAndKnowsFourteenKeywords)
{
    // Index 0 means unknown and the keywords count from 1. The text is compared whole apart from
    // letter case: "Line " with a trailing blank is not found.
    const std::pair<const char*, int> cases[] = {
        {"fullcircle", 14}, {"Square", 0},   {"ELLIPSE", 1}, {"PolyLine", 6}, {"fullpie", 12},
        {"", 0},            {"Line ", 0},    {"Arc", 8},     {"Chord", 9},    {"FullRectangle", 4},
    };
    for (const auto& [text, index] : cases)
        EXPECT_EQ(DrawCommandKeywordIndex(QLatin1String(text)), index) << text;
    // Going from index to keyword and back also proves that no two keywords are equal when letter
    // case is ignored; otherwise one of them would come back with another's index.
    for (int i = 1; i <= DrawCommandKeywordCount; ++i)
        EXPECT_EQ(DrawCommandKeywordIndex(DrawCommandKeyword(i)), i);
    EXPECT_TRUE(DrawCommandKeyword(0).isEmpty());
    EXPECT_TRUE(DrawCommandKeyword(15).isEmpty());
}

TEST_F(BasicSignTest, RotateLineNormalisesTheDirection)
{
    // The end with the smaller y comes first, and x decides only when both y are equal. So (2, 9)
    // to (8, 1) is turned round although its x already rises, because 1 is less than 9.
    const struct {
        QPoint From1, From2, To1, To2;
    } cases[] = {
        {{10, 5}, {2, 5}, {2, 5}, {10, 5}},   // horizontal: smaller x first
        {{2, 5}, {10, 5}, {2, 5}, {10, 5}},
        {{3, 9}, {3, 1}, {3, 1}, {3, 9}},     // vertical: smaller y first
        {{3, 1}, {3, 9}, {3, 1}, {3, 9}},
        {{8, 9}, {2, 1}, {2, 1}, {8, 9}},     // oblique: smaller y first
        {{2, 1}, {8, 9}, {2, 1}, {8, 9}},
        {{2, 9}, {8, 1}, {8, 1}, {2, 9}},
        {{4, 4}, {4, 4}, {4, 4}, {4, 4}},
    };
    for (const auto& c : cases) {
        // A new list for each case, so the line holds exactly the two points under test.
        auto commands = TK_Kolvex::CreateRoot<TKClass_BasicDrawCommands>();
        TKClass_BasicDrawCommand* line = commands->AddCommand(SymLine);
        line->Points()->AddPoint(c.From1.x(), c.From1.y());
        line->Points()->AddPoint(c.From2.x(), c.From2.y());
        line->RotateLine();
        EXPECT_EQ(pointsOf(*line), (QList<QPoint>{c.To1, c.To2})) << c.From1.x() << "," << c.From1.y();
    }
}

TEST_F(BasicSignTest, PointAccessorsOutOfRange)
{
    auto commands = TK_Kolvex::CreateRoot<TKClass_BasicDrawCommands>();
    TKClass_BasicDrawCommand* command = commands->AddCommand(SymPoly);
    // A command without points answers 0 for its coordinates instead of failing.
    EXPECT_EQ(command->XYPointsCount(), 0);
    EXPECT_EQ(command->X1(), 0);
    EXPECT_EQ(command->Y4(), 0);
    TKClass_IntPoints2D* points = command->Points();
    for (int i = 1; i <= 5; ++i)
        points->AddPoint(i, 10 * i);
    // Five points make two whole pairs, and the odd one is not counted.
    EXPECT_EQ(command->XYPointsCount(), 2);
    // The named accessors count from 1 and the list from 0: X3 reads the same value as GetX(2).
    EXPECT_EQ(command->X3(), 3);
    EXPECT_EQ(command->Y4(), 40);
    // Reading outside the list gives 0 and writing there is ignored. With five points the valid
    // indexes are 0 to 4, so -1 and 5 test both ends, and only SetX(4, 7) leaves a trace in the
    // list below.
    EXPECT_EQ(points->GetX(-1), 0);
    EXPECT_EQ(points->GetY(5), 0);
    points->SetX(-1, 99);
    points->SetY(5, 99);
    points->SetX(4, 7);
    EXPECT_EQ(pointsOf(*command), (QList<QPoint>{{1, 10}, {2, 20}, {3, 30}, {4, 40}, {7, 50}}));

    TCollectionOptions options;
    points->GetCollectionClassInfo(options);
    EXPECT_TRUE(options.CollectionFrameOption.testFlag(tcfb_allbuttons));
    EXPECT_EQ(options.MinItemCount, 0);
    EXPECT_EQ(options.CollectionClass.Descriptor(), &TKClass_IntPoint2D::StaticClass());
}

TEST_F(BasicSignTest, EverySignHasThreeListsInBothSets)
{
    auto sign = TK_Kolvex::CreateRoot<TKClass_BasicSign>();
    EXPECT_EQ(sign->SignType(), SgnInvalid);
    EXPECT_EQ(sign->Width(), 100);
    EXPECT_EQ(sign->Height(), 100);
    EXPECT_EQ(sign->Color(), 0xFFFFFF);
    for (const bool fill : {true, false}) {
        for (int i = 0; i < 3; ++i) {
            ASSERT_NE(sign->GetCommands(i, fill), nullptr);
            EXPECT_EQ(sign->GetCommands(i, fill)->Count(), 0);
        }
        // List indexes run from 0 to 2 in either set; beyond them the answer is null, which
        // callers have to expect.
        EXPECT_EQ(sign->GetCommands(3, fill), nullptr);
        EXPECT_EQ(sign->GetCommands(-1, fill), nullptr);
    }
    EXPECT_FALSE(sign->HasCommands());
    // One command in any list is enough, here in the last list of the empty set. It also serves as
    // a marker for the reload below.
    sign->GetCommands(2, false)->AddCommand(SymLine);
    EXPECT_TRUE(sign->HasCommands());

    // A stored sign whose sets lost their lists gets them back when it is loaded.
    sign->FillDrawCommandsSet()->FreeAll();
    // With list 0 gone, the list holding the line moves from index 2 to 1. Loading adds the
    // missing list behind the others and does not restore the old places, which is why the line is
    // looked for at index 1 afterwards.
    sign->EmptyDrawCommandsSet()->Commands(0)->FreeMySelf();
    const auto again = reloaded<TKClass_BasicSign>(*sign);
    EXPECT_EQ(again->FillDrawCommandsSet()->Count(), 3);
    EXPECT_EQ(again->EmptyDrawCommandsSet()->Count(), 3);
    EXPECT_EQ(again->GetCommands(1, false)->Count(), 1);
}

TEST_F(BasicSignTest, SignRoundTripKeepsEveryValue)
{
    auto signs = TK_Kolvex::CreateRoot<TKClass_BasicSigns>();
    TKClass_BasicSign* sign = signs->AddSign();
    // 65000 is more than a signed 16-bit number can hold, so it shows that the number is kept
    // unsigned.
    sign->SetNumber(65000);
    sign->SetSignName(QStringLiteral("Kies ö"));
    sign->SetSignType(SgnWB);
    sign->SetWidth(250);
    sign->SetHeight(125);
    sign->SetColor(0x00FFFF);
    sign->SetOldValue(-7);
    sign->DrawExt()->SetRect(TKRect{-3, -2, 30, 40});
    // Commands go into different lists of the two sets, so mixed-up sets or lists would make the
    // comparison fail.
    TKClass_BasicDrawCommand* arc = sign->GetCommands(0, true)->AddCommand(SymArc);
    for (int i = 0; i < 4; ++i)
        arc->Points()->AddPoint(i, -i);
    sign->GetCommands(2, false)->AddCommand(SymCircle)->Points()->AddPoint(5, 5);
    // A second sign with its default values checks that reading stops at the right place after the
    // first.
    signs->AddSign();

    const auto again = reloaded<TKClass_BasicSigns>(*signs);
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(signs.get()));
    ASSERT_EQ(again->Count(), 2);
    EXPECT_EQ(again->Sign(0)->DrawExt()->Rect(), (TKRect{-3, -2, 30, 40}));
    EXPECT_EQ(again->Sign(0)->Number(), 65000);
}

// Old figures, made as the previous version's reader makes them.
TSymBase* ciRect(TSymDrawType type, qint16 x1, qint16 y1, qint16 x2, qint16 y2)
{
    // The draw type is left to the caller and not checked against the record. That allows a SymArc
    // in a record with only two points, as one test needs.
    auto* figure = new TSymCiRect;
    figure->DrawType = type;
    figure->X1 = x1;
    figure->Y1 = y1;
    figure->X2 = x2;
    figure->Y2 = y2;
    return figure;
}

TSymBase* arc(TSymDrawType type)
{
    // The eight coordinates are all different, so a swapped pair would be noticed in the converted
    // points.
    auto* figure = new TSymArc;
    figure->DrawType = type;
    figure->X1 = 1;
    figure->Y1 = 2;
    figure->X2 = 3;
    figure->Y2 = 4;
    figure->X3 = 5;
    figure->Y3 = 6;
    figure->X4 = 7;
    figure->Y4 = 8;
    return figure;
}

TSymBase* poly(qint16 count, const QList<QPoint>& points)
{
    // The count is stored apart from the points, which makes it possible to build figures with a
    // count of 0 or -2.
    auto* figure = new TSymPoly;
    figure->DrawType = SymPoly;
    figure->PCount = count;
    figure->PPolP = points;
    return figure;
}

TEST_F(BasicSignTest, ConvertsOldFigureLists)
{
    TKOwned<TColl> old = NewOldColl();
    old->Insert(ciRect(SymEllipse, 0, 0, 10, 20));
    old->Insert(ciRect(SymLine, -5, 4, 5, 4));
    old->Insert(poly(3, {{0, 0}, {5, -5}, {10, 0}}));
    old->Insert(poly(0, {}));
    old->Insert(poly(-2, {}));
    old->Insert(arc(SymPie));
    old->Insert(ciRect(SymCircle, 3, 3, 2, 2));
    old->Insert(ciRect(SymNull, 1, 1, 1, 1));
    old->Insert(ciRect(SymArc, 1, 1, 1, 1));   // a record that does not hold an arc's points

    auto commands = TK_Kolvex::CreateRoot<TKClass_BasicDrawCommands>();
    // Conversion replaces what the list held: this line must not appear among the nine results.
    commands->AddCommand(SymLine);
    commands->ConvertFromObject(old.get());

    // Each figure gives one command, even when no points can be taken from it. SymNull, counts of
    // 0 or below and the arc in a two-point record keep their type and place but end up without
    // points.
    const struct {
        TSymDrawType Type;
        QList<QPoint> Points;
    } expected[] = {
        {SymEllipse, {{0, 0}, {10, 20}}},
        {SymLine, {{-5, 4}, {5, 4}}},
        {SymPoly, {{0, 0}, {5, -5}, {10, 0}}},
        {SymPoly, {}},
        {SymPoly, {}},
        {SymPie, {{1, 2}, {3, 4}, {5, 6}, {7, 8}}},
        {SymCircle, {{3, 3}, {2, 2}}},
        {SymNull, {}},
        {SymArc, {}},
    };
    // The loop below uses the same index for both lists, so a different count has to stop the test
    // here.
    ASSERT_EQ(commands->Count(), qsizetype(std::size(expected)));
    for (qsizetype i = 0; i < commands->Count(); ++i) {
        EXPECT_EQ(commands->Command(i)->CommandType(), expected[i].Type) << i;
        EXPECT_EQ(pointsOf(*commands->Command(i)), expected[i].Points) << i;
    }

    // Anything but a figure list leaves the list empty.
    auto sign = TK_Kolvex::CreateRoot<TKClass_BasicSign>();
    commands->ConvertFromObject(sign.get());
    EXPECT_EQ(commands->Count(), 0);
    // Fills the list again, so that the null source has something to remove.
    commands->AddCommand(SymLine);
    commands->ConvertFromObject(nullptr);
    EXPECT_EQ(commands->Count(), 0);
}

TEST_F(BasicSignTest, ConvertsAnOldSign)
{
    TKOwned<TSgnDraw> owned(new TSgnDraw);
    TSgnDraw& old = *owned;
    old.SgnNumb = 12;
    old.SgnName = QStringLiteral("Sand");
    old.SgnType = SgnWA;
    old.SgnBkCol = 0x00FFFF;
    old.SgnVwCol = 0x123456;
    old.SgnHWide = 250;
    old.SgnVWide = 125;
    old.DrawExt = TKRect{-1, -2, 30, 40};
    // Variant v gets v + 1 rectangles, so the lists hold 1, 2 and 3 figures and a mixed-up order
    // would show in the counts.
    for (int v = 0; v < TSgnDraw::VariantCount; ++v) {
        old.FullDraw[v] = NewOldColl();
        for (int k = 0; k <= v; ++k)
            old.FullDraw[v]->Insert(ciRect(SymRectangle, 0, 0, qint16(k), qint16(v)));
    }
    // Only the middle variant of the empty drawing gets a list, so the conversion also meets
    // variants for which none was set here.
    old.EmptyDraw[1] = NewOldColl();
    old.EmptyDraw[1]->Insert(ciRect(SymLine, 1, 2, 3, 4));

    auto sign = TK_Kolvex::CreateRoot<TKClass_BasicSign>();
    // Old contents that have to go: this circle sits in a list for which the source has no
    // figures, and must still be gone afterwards.
    sign->GetCommands(0, false)->AddCommand(SymCircle);
    sign->FillDrawCommandsSet()->AddCommands();   // a fourth list goes with the old contents
    sign->ConvertFromObject(&old);

    EXPECT_EQ(sign->Number(), 12);
    EXPECT_EQ(sign->SignName(), QStringLiteral("Sand"));
    EXPECT_EQ(sign->SignType(), SgnWA);
    EXPECT_EQ(sign->Color(), 0x00FFFF);
    // The old second colour is kept as the old value, while the background colour becomes the
    // colour of the sign.
    EXPECT_EQ(sign->OldValue(), 0x123456);
    EXPECT_EQ(sign->Width(), 250);
    EXPECT_EQ(sign->Height(), 125);
    EXPECT_EQ(sign->DrawExt()->Rect(), (TKRect{-1, -2, 30, 40}));
    EXPECT_EQ(sign->FillDrawCommandsSet()->Count(), 3);
    EXPECT_EQ(sign->EmptyDrawCommandsSet()->Count(), 3);
    for (int v = 0; v < 3; ++v)
        EXPECT_EQ(sign->GetCommands(v, true)->Count(), v + 1) << v;
    EXPECT_EQ(sign->GetCommands(0, false)->Count(), 0);
    ASSERT_EQ(sign->GetCommands(1, false)->Count(), 1);
    EXPECT_EQ(pointsOf(*sign->GetCommands(1, false)->Command(0)), (QList<QPoint>{{1, 2}, {3, 4}}));

    // Another kind of source changes nothing.
    auto other = TK_Kolvex::CreateRoot<TKClass_BasicSign>();
    // Unlike a command list, which a foreign source empties, a sign keeps its contents when the
    // source is not an old sign.
    sign->ConvertFromObject(other.get());
    EXPECT_EQ(sign->Number(), 12);
}

} // namespace
} // namespace TK_BasicSign_test
