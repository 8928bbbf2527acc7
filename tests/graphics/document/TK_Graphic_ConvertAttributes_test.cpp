// The attribute data of old lines and polylines become the attribute records of the converted
// elements, under the attribute type the element has once converted, and survive saving.
#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_GraphicDocuments.h"
#include "core/legacy/KL3_LocObj.h"
#include "graphics/document/TK_DrawLine.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "tables/TK_Record.h"
#include "tests/graphics/document/TK_Graphic_fixture.h"

#include <gtest/gtest.h>

#include <utility>

namespace TK_Graphic_ConvertAttributes_test {
namespace {

using namespace Qt::StringLiterals;

using TValues = QList<std::pair<qint16, QString>>;

TSVO_Liste* OldRow(const TValues& values)
{
    auto* row = new TSVO_Liste();
    row->Data.reset(new TColl());
    for (const auto& [index, text] : values) {
        auto* entry = new TSVO_ListEntry();
        entry->Idx = index;
        entry->HDat = text;
        row->Data->Insert(entry);
    }
    return row;
}

template <class T>
T* OldElement(TKL_OType kind)
{
    auto* element = new T();
    element->Ident = kind;
    element->XPosAbs = 10;
    element->YPosAbs = 20;
    element->XWide = 100;
    element->YWide = 50;
    return element;
}

TKLO_EPolyline* OldPolyline(qint32 points, quint32 backColor)
{
    auto* polyline = OldElement<TKLO_EPolyline>(KLOT_EPolyLine);
    polyline->DrawParam.FillSign.BackColor = backColor;
    polyline->PP.reset(new TColl());
    for (qint32 i = 0; i < points; ++i) {
        auto* point = new TKLO_EPolyPoint();
        point->X = i * 10;
        point->Y = (i % 2) * 10;
        polyline->PP->Insert(point);
    }
    return polyline;
}

struct TCase {
    const char* What;
    qint32 Type;
    TValues Values;  // field index, text; an index not listed holds an empty text
};

class ConvertAttributesTest : public GraphicFixture {
protected:
    // An old document with one group of: a line with a row of attribute data, a closed polyline
    // with a table of one row, an open polyline with a row, a line with an old object that holds
    // no attribute data, a polyline without attribute data, a row with a negative index.
    static TKOwned<TKL_Coll> OldDocument()
    {
        TKOwned<TKL_Coll> document(new TKL_Coll());
        auto* group = OldElement<TKLO_EGroup>(KLOT_EGroup);
        group->TheObjects.reset(new TKLO_GroupElements());
        auto add = [&](TKLO_EBasis* element) { group->TheObjects->Insert(element); };

        auto* line = OldElement<TKLO_ELine>(KLOT_ELine);
        line->AttrDS.reset(OldRow({{0, u"A-12"_s}, {3, u"Stahl"_s}}));
        add(line);

        TKLO_EPolyline* closed = OldPolyline(3, 0x00FF00);
        auto* table = new TSVO_ListData();
        table->TabData.reset(new TColl());
        table->TabData->Insert(OldRow({{1, u"Leitung"_s}}));
        table->TabData->Insert(OldRow({{1, u"second row"_s}}));
        closed->AttrDS.reset(table);
        add(closed);

        TKLO_EPolyline* open = OldPolyline(3, 0xFFFFFF);
        open->AttrDS.reset(OldRow({{2, u"offen"_s}}));
        add(open);

        auto* other = OldElement<TKLO_ELine>(KLOT_ELine);
        auto* number = new TInt16Obj();
        number->Wert = 21;
        other->AttrDS.reset(number);
        add(other);

        add(OldPolyline(2, 0x00FF00));

        auto* negative = OldElement<TKLO_ELine>(KLOT_ELine);
        negative->AttrDS.reset(OldRow({{-1, u"lost"_s}, {0, u"kept"_s}}));
        add(negative);

        document->Insert(group);
        return document;
    }

    static void Check(const TKClass_Graphic& graphic, const QList<TCase>& cases)
    {
        const auto* group = ObjectAs<TKClass_GraphicGroup>(graphic.GetGraphicObjects()->Element(0));
        ASSERT_NE(group, nullptr);
        const TKClass_GraphicObjects& children = *group->GroupObjects();
        ASSERT_EQ(children.Count(), cases.size());
        for (qsizetype i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(cases[i].What);
            TKClass_GraphicElementar* element = children.Element(i);
            const TKClass_GraphicElementAttributes* attributes = element->Attributes();
            ASSERT_NE(attributes, nullptr);
            EXPECT_EQ(attributes->AttributeType, cases[i].Type);
            EXPECT_EQ(element->ATTRIBUTES_GetType(), cases[i].Type);
            EXPECT_EQ(attributes->IsEmpty(), cases[i].Values.isEmpty());
            for (const auto& [index, text] : cases[i].Values)
                EXPECT_EQ(attributes->AttributeRecord()->GetValue(index), text) << index;
        }
    }
};

TEST_F(ConvertAttributesTest, AttributeDataBecomeTheRecordsAndSurviveSaving)
{
    const QList<TCase> cases = {
        {"line with a row", 2, {{0, u"A-12"_s}, {1, {}}, {3, u"Stahl"_s}}},
        {"closed polyline with a table: its first row", 1, {{1, u"Leitung"_s}}},
        {"open polyline with a row", 2, {{2, u"offen"_s}}},
        {"line with an old object of another kind", 2, {}},
        {"polyline without attribute data", 2, {}},
        {"row with a negative index", 2, {{0, u"kept"_s}}},
    };
    const TKOwned<TKL_Coll> old = OldDocument();
    TKOwned<TKClass_Graphic> converted = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    converted->ConvertFromObject(old.get());
    Check(*converted, cases);

    // Saving checks the attribute type: a record kept under the type of a new (open) polyline
    // would be emptied for the closed one.
    const TKOwned<TKClass_Graphic> loaded = Loaded(Saved(*converted));
    Check(*loaded, cases);
}

} // namespace
} // namespace TK_Graphic_ConvertAttributes_test
