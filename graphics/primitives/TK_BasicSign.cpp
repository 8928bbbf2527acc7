// STORED FORMAT: vector signs and drawing commands. A change needs a round-trip test.
#include "graphics/primitives/TK_BasicSign.h"

#include "core/collections/TK_Coll.h"

#include <array>
#include <utility>

namespace TK_BasicSign_impl {
namespace {

// The position in this list is the public index minus 1, so the order must not change. The array
// length comes from DrawCommandKeywordCount: raising that without adding a keyword here still
// compiles and leaves empty strings at the end, which an empty search text would then match.
const std::array<QString, DrawCommandKeywordCount>& keywords()
{
    static const std::array<QString, DrawCommandKeywordCount> list = {
        QStringLiteral("Ellipse"), QStringLiteral("FullEllipse"),  QStringLiteral("Rectangle"),
        QStringLiteral("FullRectangle"), QStringLiteral("Line"),   QStringLiteral("PolyLine"),
        QStringLiteral("FullPolyLine"), QStringLiteral("Arc"),     QStringLiteral("Chord"),
        QStringLiteral("FullChord"), QStringLiteral("Pie"),        QStringLiteral("FullPie"),
        QStringLiteral("Circle"),    QStringLiteral("FullCircle"),
    };
    return list;
}

// The points of an old figure as its type asks for them; false when the record does not hold
// them (a figure of another record class).
bool oldFigurePoints(TSymBase& figure, QList<QPoint>& points)
{
    // The type selects the expected record class and the cast then confirms it, so a figure whose
    // type and record disagree gives false instead of being read through the wrong layout.
    switch (figure.DrawType) {
    case SymEllipse:
    case SymRectangle:
    case SymLine:
    case SymCircle:
        if (const auto* rect = ObjectAs<TSymCiRect>(&figure)) {
            // The two pairs are copied unchanged for the four types. For a circle the second pair
            // is the radius twice, not a corner.
            points = {QPoint(rect->X1, rect->Y1), QPoint(rect->X2, rect->Y2)};
            return true;
        }
        return false;
    case SymPoly:
        if (const auto* poly = ObjectAs<TSymPoly>(&figure)) {
            // A record with a count below 1 holds no points.
            if (poly->PCount > 0)
                points = poly->PPolP;
            // True even with no points: the type and the record agree, the polyline is just empty.
            // The caller ends up with a command without points either way.
            return true;
        }
        return false;
    case SymArc:
    case SymChord:
    case SymPie:
        if (const auto* arc = ObjectAs<TSymArc>(&figure)) {
            points = {QPoint(arc->X1, arc->Y1), QPoint(arc->X2, arc->Y2), QPoint(arc->X3, arc->Y3),
                      QPoint(arc->X4, arc->Y4)};
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace
} // namespace TK_BasicSign_impl

QString DrawCommandKeyword(int index)
{
    // The check comes before the subtraction below, so 0 and negative numbers never turn into a
    // huge unsigned position.
    if (index < 1 || index > DrawCommandKeywordCount)
        return {};
    // The public index counts from 1 and the array from 0: index 1 reads position 0, "Ellipse",
    // and index 14 reads position 13, "FullCircle".
    return TK_BasicSign_impl::keywords()[std::size_t(index - 1)];
}

int DrawCommandKeywordIndex(const QString& text)
{
    const auto& list = TK_BasicSign_impl::keywords();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The whole text has to match, apart from case: "pie" is found at position 10 and gives
        // 11, while "Full" or a keyword with a blank behind it gives 0. Adding 1 keeps 0 free for
        // "not found".
        if (list[i].compare(text, Qt::CaseInsensitive) == 0)
            return int(i) + 1;
    }
    return 0;
}

// ---- TKClass_IntPoint2D ----

void TKClass_IntPoint2D::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyInt32>(), PropX);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropY);
}

// ---- TKClass_IntPoints2D ----

void TKClass_IntPoints2D::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_IntPoint2D>());
}

TKClass_IntPoint2D* TKClass_IntPoints2D::Point(qsizetype Index) const
{
    return ObjectAs<TKClass_IntPoint2D>(CollectionItemClass(Index));
}

TKClass_IntPoint2D* TKClass_IntPoints2D::AddPoint(qint32 X, qint32 Y)
{
    auto* point = ObjectAs<TKClass_IntPoint2D>(AddClassToCollection(ClassOf<TKClass_IntPoint2D>()));
    point->SetX(X);
    point->SetY(Y);
    return point;
}

qint32 TKClass_IntPoints2D::GetX(qsizetype Index) const
{
    const TKClass_IntPoint2D* point = Point(Index);
    // A missing point and a point that really lies at 0 look the same to the caller; use Point or
    // the count where the difference matters.
    return point ? point->X() : 0;
}

qint32 TKClass_IntPoints2D::GetY(qsizetype Index) const
{
    const TKClass_IntPoint2D* point = Point(Index);
    return point ? point->Y() : 0;
}

void TKClass_IntPoints2D::SetX(qsizetype Index, qint32 Value)
{
    if (TKClass_IntPoint2D* point = Point(Index))
        point->SetX(Value);
}

void TKClass_IntPoints2D::SetY(qsizetype Index, qint32 Value)
{
    if (TKClass_IntPoint2D* point = Point(Index))
        point->SetY(Value);
}

void TKClass_IntPoints2D::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // The base class goes first so that the values set below have the last word.
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = tcfb_allbuttons;
    options.CollectionClass = TK_KolvexClass::Of<TKClass_IntPoint2D>();
    options.MinItemCount = 0;
}

// ---- TKClass_BasicDrawCommand ----

void TKClass_BasicDrawCommand::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropCommandType);
    InitKolvexClass(ClassOf<TKClass_IntPoints2D>(), ObjPoints);
}

qsizetype TKClass_BasicDrawCommand::XYPointsCount() const
{
    return Points()->Count() / 2;
}

void TKClass_BasicDrawCommand::RotateLine()
{
    // All four coordinates are read before anything is written, because the swap overwrites the
    // first point while its old values are still needed for the second. The command must hold both
    // points: a missing one reads as 0 and writes to it are dropped.
    const qint32 x1 = X1();
    const qint32 y1 = Y1();
    const qint32 x2 = X2();
    const qint32 y2 = Y2();
    // Only a horizontal line is judged by x; the others are judged by y. For example
    // (80,30)-(20,30) is turned because 80 > 20, and (10,50)-(90,20) becomes (90,20)-(10,50)
    // because 50 > 20. Two equal points are left alone.
    bool turn = false;
    if (y1 == y2)
        turn = x1 > x2;
    else if (x1 == x2)
        turn = y1 > y2;
    else
        turn = y1 > y2;
    if (!turn)
        return;
    // Only the order of the two ends changes, so the line covers the same place. Points after the
    // second are not touched.
    TKClass_IntPoints2D* points = Points();
    points->SetX(0, x2);
    points->SetY(0, y2);
    points->SetX(1, x1);
    points->SetY(1, y1);
}

// ---- TKClass_BasicDrawCommands ----

void TKClass_BasicDrawCommands::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_BasicDrawCommand>());
}

TKClass_BasicDrawCommand* TKClass_BasicDrawCommands::Command(qsizetype Index) const
{
    return ObjectAs<TKClass_BasicDrawCommand>(CollectionItemClass(Index));
}

TKClass_BasicDrawCommand* TKClass_BasicDrawCommands::AddCommand(TSymDrawType CommandType)
{
    auto* command = ObjectAs<TKClass_BasicDrawCommand>(AddClassToCollection(ClassOf<TKClass_BasicDrawCommand>()));
    // The type is set here but the points are left to the caller, who has to add as many as the
    // type needs; until then the coordinate getters return 0.
    command->SetCommandType(CommandType);
    return command;
}

void TKClass_BasicDrawCommands::ConvertFromObject(TKBaseObject* source)
{
    // Emptying comes before the source is checked, so a source of another class still clears the
    // list. TKClass_BasicSign::ConvertFromObject does it the other way round and keeps its content
    // in that case.
    FreeAll();
    const auto* figures = ObjectAs<TColl>(source);
    if (!figures)
        return;
    for (qsizetype i = 0; i < figures->Count(); ++i) {
        auto* figure = ObjectAs<TSymBase>(figures->At(i));
        // An entry that is no drawing figure gets no command at all, so later commands move up and
        // their positions can differ from those in the old list.
        if (!figure)
            continue;
        // The command is added before its points are known, so a figure without usable points
        // still keeps its type and its place in the drawing order.
        TKClass_BasicDrawCommand* command = AddCommand(figure->DrawType);
        QList<QPoint> points;
        if (!TK_BasicSign_impl::oldFigurePoints(*figure, points))
            continue;
        // The const view keeps Qt from detaching, that is copying, the shared point list just to
        // loop over it.
        for (const QPoint& point : std::as_const(points))
            command->Points()->AddPoint(point.x(), point.y());
    }
}

void TKClass_BasicDrawCommands::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_BasicDrawCommand>();
}

// ---- TKClass_BasicDrawCommandsSet ----

void TKClass_BasicDrawCommandsSet::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_BasicDrawCommands>());
}

TKClass_BasicDrawCommands* TKClass_BasicDrawCommandsSet::Commands(qsizetype Index) const
{
    return ObjectAs<TKClass_BasicDrawCommands>(CollectionItemClass(Index));
}

TKClass_BasicDrawCommands* TKClass_BasicDrawCommandsSet::AddCommands()
{
    return ObjectAs<TKClass_BasicDrawCommands>(AddClassToCollection(ClassOf<TKClass_BasicDrawCommands>()));
}

void TKClass_BasicDrawCommandsSet::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_BasicDrawCommands>();
}

// ---- TKClass_IntRectangle ----

void TKClass_IntRectangle::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyInt32>(), PropLeft);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropTop);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropRight);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropBottom);
}

void TKClass_IntRectangle::SetRect(const TKRect& value)
{
    SetPVInt32(PropLeft, value.Left);
    SetPVInt32(PropTop, value.Top);
    SetPVInt32(PropRight, value.Right);
    SetPVInt32(PropBottom, value.Bottom);
}

TKRect TKClass_IntRectangle::Rect() const
{
    // The values are passed by position and share one type, so two swapped entries would compile
    // unnoticed. The order has to stay left, top, right, bottom.
    return TKRect{Left(), Top(), Right(), Bottom()};
}

// ---- TKClass_BasicSign ----

void TKClass_BasicSign::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyWord16>(), PropNumber);
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    // Each default from here on is set only when InitProperty returns true, which leaves a value
    // already held in place. A sign counts as SgnInvalid until a real type is set.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropSignType))
        SetSignType(SgnInvalid);
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropWidth))
        SetWidth(100);
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropHeight))
        SetHeight(100);
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropColor))
        SetColor(0xFFFFFF);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropOldValue);
    InitKolvexClass(ClassOf<TKClass_IntRectangle>(), ObjDrawExt);
    // The two sets are only created here. Their three command lists are added later by
    // PrepareCommandSets, called from AfterInitProperties.
    InitKolvexClass(ClassOf<TKClass_BasicDrawCommandsSet>(), ObjFillDrawCommandsSet);
    InitKolvexClass(ClassOf<TKClass_BasicDrawCommandsSet>(), ObjEmptyDrawCommandsSet);
}

void TKClass_BasicSign::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    // Runs after the base step, when InitProperties has created both sets; PrepareCommandSets uses
    // them without a null check.
    PrepareCommandSets();
}

void TKClass_BasicSign::PrepareCommandSets()
{
    for (TKClass_BasicDrawCommandsSet* set : {FillDrawCommandsSet(), EmptyDrawCommandsSet()}) {
        // Lists are only added at the end, never removed or moved: a set with one list gets two
        // more, and a set with four stays as it is. Calling this again therefore changes nothing.
        while (set->Count() < SectionCount)
            set->AddCommands();
    }
}

TKClass_BasicDrawCommands* TKClass_BasicSign::GetCommands(qsizetype Index, bool Fill) const
{
    // Both sets must exist here; only the list inside the chosen set may be missing.
    return (Fill ? FillDrawCommandsSet() : EmptyDrawCommandsSet())->Commands(Index);
}

bool TKClass_BasicSign::HasCommands() const
{
    for (int section = 0; section < SectionCount; ++section) {
        for (const bool fill : {true, false}) {
            // A set may hold fewer than three lists if PrepareCommandSets has not run since it was
            // emptied, hence the null check. A list that exists but is empty does not count as a
            // drawing.
            const TKClass_BasicDrawCommands* commands = GetCommands(section, fill);
            if (commands && commands->Count() > 0)
                return true;
        }
    }
    return false;
}

void TKClass_BasicSign::ConvertFromObject(TKBaseObject* source)
{
    // The class is checked before the first change, so a source of another class leaves the sign
    // as it was.
    const auto* old = ObjectAs<TSgnDraw>(source);
    if (!old)
        return;
    SetNumber(quint16(old->SgnNumb));
    SetSignName(old->SgnName);
    SetSignType(old->SgnType);
    SetColor(qint32(old->SgnBkCol));
    SetOldValue(qint32(old->SgnVwCol));
    SetWidth(quint16(old->SgnHWide));
    SetHeight(quint16(old->SgnVWide));
    DrawExt()->SetRect(old->DrawExt);
    // PrepareCommandSets only fills up, so without emptying first a fourth or later list from
    // before would survive the conversion.
    FillDrawCommandsSet()->FreeAll();
    EmptyDrawCommandsSet()->FreeAll();
    // Must come before the loop: it creates lists 0 to 2 in both sets, and the loop uses the
    // results of GetCommands without a null check.
    PrepareCommandSets();
    for (int section = 0; section < SectionCount; ++section) {
        // The old sign keeps ownership of its figure lists; get() only lends them for the
        // conversion. The same section number is used on both sides, so the old section 0 lands in
        // list 0.
        GetCommands(section, true)->ConvertFromObject(old->FullDraw[section].get());
        GetCommands(section, false)->ConvertFromObject(old->EmptyDraw[section].get());
    }
}

// ---- TKClass_BasicSigns ----

void TKClass_BasicSigns::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_BasicSign>());
}

TKClass_BasicSign* TKClass_BasicSigns::Sign(qsizetype Index) const
{
    return ObjectAs<TKClass_BasicSign>(CollectionItemClass(Index));
}

TKClass_BasicSign* TKClass_BasicSigns::AddSign()
{
    return ObjectAs<TKClass_BasicSign>(AddClassToCollection(ClassOf<TKClass_BasicSign>()));
}

void TKClass_BasicSigns::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_BasicSign>();
}
