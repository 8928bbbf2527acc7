/*
 * Turns an export group into text lines that tests can compare. AddLines walks the elements in
 * order, writes one line for each kind it knows and calls itself for nested groups with a deeper
 * indent; Values formats the coordinates. Elements of other kinds leave no line.
 */
#include "tests/graphics/primitives/ExportLines_fixture.h"

#include "graphics/primitives/TK_GrfExport.h"

using namespace Qt::StringLiterals;

namespace ExportLines_fixture_impl {
namespace {

// A null pointer gives an empty text, so an entry without points still gets its line.
QString Values(const TKClass_GrfExpPoints* Points, qsizetype Count)
{
    QStringList values;
    for (qsizetype i = 0; Points && i < Count; ++i)
        values << QString::number(Points->Value(i));
    return values.join(u' ');
}

void AddLines(const TKClass_GrfExpGroup& Group, const QString& Indent, QStringList& Lines)
{
    const TKClass_GrfExpElements* elements = Group.Elements();
    for (qsizetype i = 0; elements && i < elements->Count(); ++i) {
        TK_Kolvex* item = elements->CollectionItemClass(i);
        if (const auto* group = dynamic_cast<const TKClass_GrfExpGroup*>(item)) {
            const TKClass_GrfExpBaseInfo* info = group->GrfExpBaseInfo();
            Lines << Indent + u"G "_s + info->Name() + u' ' + Values(info->Points(), 4);
            AddLines(*group, Indent + u"  "_s, Lines);
        } else if (const auto* text = dynamic_cast<const TKClass_GrfExpText*>(item)) {
            Lines << Indent + u"T "_s + text->Text() + u' ' + Values(text->GrfExpBaseInfo()->Points(), 2);
        } else if (const auto* outline = dynamic_cast<const TKClass_GrfExpOutLine*>(item)) {
            const TKClass_GrfExpBaseInfo* info = outline->GrfExpBaseInfo();
            static const char* const kinds[] = {"L", "E", "C", "A"};
            // A circle is three numbers and not a row of x y pairs, so its count is fixed; a
            // polyline of 4 points gives 8 values. The letters depend on the numeric order of the
            // outline types.
            const qsizetype count = outline->OutLineType() == exolt_circle ? 3 : info->XYPointsCount() * 2;
            Lines << Indent + u"O "_s + QLatin1StringView(kinds[outline->OutLineType() & 3]) + u' ' +
                         Values(info->Points(), count);
        } else if (const auto* hatch = dynamic_cast<const TKClass_GrfExpHatch*>(item)) {
            const TKClass_GrfExpBaseInfo* info = hatch->GrfExpBaseInfo();
            Lines << Indent + u"H "_s + Values(info->Points(), info->XYPointsCount() * 2);
        }
    }
}

} // namespace
} // namespace ExportLines_fixture_impl

QStringList ExportLines(const TKClass_GrfExpGroup& Group)
{
    QStringList lines;
    ExportLines_fixture_impl::AddLines(Group, QString(), lines);
    return lines;
}

