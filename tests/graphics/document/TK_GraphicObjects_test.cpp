/*
 * Tests the queries and passes that run over a document's element list: iteration with group
 * children, counting and searching, collecting into a second list, mouse hits, drawing and the
 * tree view. Nearly all of them depend on list order: searches by name return the first match,
 * whereas hit tests run from the end and return the topmost element. Groups are the recurring
 * special case, since they hold a collection of their own whose elements some operations enter and
 * others pass over. Test elements record what is done to them, and the tests compare those records
 * and the returned pointers with the elements they added.
 */
#include "graphics/document/TK_GraphicObjects.h"

#include "core/collections/TK_Coll.h"
#include "core/model/TK_KolvexCompare.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/primitives/World.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/graphics/document/ElementGeometry_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace TK_GraphicObjects_test {
namespace {

// Works on the collection of the fixture's document. The helpers turn the different results into
// lists of pointers, so that one comparison checks content, number and order together.
class GraphicObjectsTest : public ElementGeometryFixture {
protected:
    TKClass_GraphicObjects& Objects() { return *Document->Objects(); }

    // An element of the kind with the name on the layer.
    TKClass_TestElement* Add(quint16 Kind, const QString& Name, quint8 Layer = 1)
    {
        TKClass_TestElement* element = AddElement(Objects(), 0, 0, 10, 10, Layer);
        // The kind is set afterwards, so a single test class can stand for texts, lines and
        // rectangles alike.
        element->Basic()->SetIdent(Kind);
        element->Basic()->SetElementName(Name);
        return element;
    }

    static QList<TK_Object*> Items(const TObjPointerColl& Collection)
    {
        QList<TK_Object*> items;
        for (qsizetype i = 0; i < Collection.Count(); ++i)
            items.append(static_cast<TK_Object*>(Collection.At(i)));
        return items;
    }

    // A template because AllElements and GroupElements need not return the same range type;
    // anything usable in a range-based for loop will do.
    template <class Range>
    static QList<TK_Object*> Yielded(const Range& range)
    {
        QList<TK_Object*> items;
        for (TKClass_GraphicElementar* element : range)
            items.append(element);
        return items;
    }
};

TEST_F(GraphicObjectsTest, EmptyCollectionHasNothing)
{
    // Runs through a span of kind numbers, to show that neither call needs the kind to be present.
    for (quint16 kind = 0; kind < 60; ++kind) {
        EXPECT_EQ(Objects().CountByType(kind), 0);
        EXPECT_EQ(Objects().FindByName(kind, QString()), nullptr);
    }
    EXPECT_TRUE(Yielded(Objects().AllElements()).isEmpty());
    EXPECT_TRUE(Yielded(Objects().GroupElements()).isEmpty());
    // Asked with Ctrl, the mode that accepts the whole area of a group, so that null can only mean
    // that there is no group.
    EXPECT_EQ(Objects().GetSelectableGroupByMouse(true, {0, 0}, 10), nullptr);
    EXPECT_EQ(Objects().GetSelectableElementByMouse({0, 0}, 10, false), nullptr);
    EXPECT_EQ(Objects().GetSelectableElementByMouse({0, 0}, 10, true), nullptr);
    TObjPointerColl destination;
    Objects().CollectObjects(destination, QString());
    Objects().CollectGroupObjects(destination, KLOT_EBasis);
    EXPECT_EQ(destination.Count(), 0);
}

TEST_F(GraphicObjectsTest, AllElementsYieldsGroupChildrenAfterTheirGroup)
{
    TKClass_TestElement* a = AddElement(Objects(), 0, 0, 10, 10);
    TKClass_TestGroup* g = AddGroup(Objects(), 0, 0, 100, 100);
    TKClass_TestElement* g1 = AddChild(*g, 0, 0, 10, 10);
    TKClass_TestElement* g2 = AddChild(*g, 0, 0, 10, 10);
    TKClass_TestGroup* h = AddGroup(Objects(), 0, 0, 100, 100);
    TKClass_TestElement* b = AddElement(Objects(), 0, 0, 10, 10);
    EXPECT_EQ(Yielded(Objects().AllElements()), (QList<TK_Object*>{a, g, g1, g2, h, b}));
    EXPECT_EQ(Yielded(Objects().GroupElements()), (QList<TK_Object*>{g, h}));

    // Only one level deep: a group inside a group is yielded, its children are not.
    TKClass_TestGroup* inner =
        ObjectAs<TKClass_TestGroup>(h->GroupObjects()->AddClassToCollection(ClassOf<TKClass_TestGroup>()));
    // This child sits two levels below the collection and is the element that must be absent from
    // the next list.
    AddChild(*inner, 0, 0, 10, 10);
    EXPECT_EQ(Yielded(Objects().AllElements()), (QList<TK_Object*>{a, g, g1, g2, h, inner, b}));

    // Starting with a group, ending with a group.
    TKClass_GraphicObjects* groupsOnly = g->GroupObjects();
    // g1 and g2 leave the collection here; their pointers are not used after this.
    groupsOnly->FreeAll();
    TKClass_TestGroup* first = AddGroup(*groupsOnly, 0, 0, 10, 10);
    TKClass_TestElement* child = AddChild(*first, 0, 0, 1, 1);
    TKClass_TestGroup* last = AddGroup(*groupsOnly, 0, 0, 10, 10);
    EXPECT_EQ(Yielded(groupsOnly->AllElements()), (QList<TK_Object*>{first, child, last}));
    EXPECT_EQ(Yielded(groupsOnly->GroupElements()), (QList<TK_Object*>{first, last}));
}

TEST_F(GraphicObjectsTest, CountsAndFindsByKindNameAndLayer)
{
    // The first two texts differ in case and layer only, and the line shares their name, so a
    // lookup has to combine kind, name and layer to find the right one.
    TKClass_TestElement* text1 = Add(KLOT_EText, QStringLiteral("Title"), 1);
    TKClass_TestElement* text2 = Add(KLOT_EText, QStringLiteral("TITLE"), 2);
    TKClass_TestElement* line = Add(KLOT_ELine, QStringLiteral("Title"), 2);
    // An element without a name still counts for its kind, which makes three texts below.
    Add(KLOT_EText, QString(), 1);
    EXPECT_EQ(Objects().CountByType(KLOT_EText), 3);
    EXPECT_EQ(Objects().CountByType(KLOT_ELine), 1);
    EXPECT_EQ(Objects().CountByType(KLOT_ERectangle), 0);

    struct Case {
        quint16 kind;
        const char* name;
        qint32 layer;   // -1: FindByName
        TKClass_GraphicElementar* want;
    };
    // Names are compared without regard to case. "title" matches both texts: without a layer the
    // first in the list wins, with layer 2 the second one is found. The line named "Title" lies on
    // layer 2, so asking for it on layer 1 gives null.
    const Case cases[] = {
        {KLOT_EText, "title", -1, text1},  {KLOT_EText, "title", 2, text2}, {KLOT_ELine, "TiTlE", -1, line},
        {KLOT_ELine, "Title", 1, nullptr}, {KLOT_ERectangle, "Title", -1, nullptr},
        {KLOT_EText, "Other", -1, nullptr},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        TKClass_GraphicElementar* found = c.layer < 0 ? Objects().FindByName(c.kind, name)
                                                      : Objects().FindByNameAndLayer(c.kind, name, quint8(c.layer));
        EXPECT_EQ(found, c.want) << c.kind << " " << c.name << " " << c.layer;
    }
}

TEST_F(GraphicObjectsTest, CollectObjectsInItsFourForms)
{
    TKClass_TestElement* e1 = Add(KLOT_EText, QStringLiteral("A"), 1);
    TKClass_TestElement* e2 = Add(KLOT_ELine, QStringLiteral("a"), 3);
    TKClass_TestElement* e3 = Add(KLOT_EText, QString(), 3);
    TKClass_TestElement* e4 = Add(KLOT_ERectangle, QString(), 2);
    TKClass_TestElement* e5 = Add(KLOT_EText, QStringLiteral("B"), 1);

    struct Case {
        const char* name;
        std::function<void(TObjPointerColl&)> collect;
        QList<TK_Object*> want;
    };
    // An empty name is a criterion of its own: it selects the elements without a name, e3 and e4,
    // and not all of them. In a layer list, entries that are not numbers are skipped, so "1,3,x"
    // means layers 1 and 3; "x" alone leaves no layer and therefore no element. An empty set of
    // kinds likewise collects nothing.
    const Case cases[] = {
        {"kind and layer", [&](TObjPointerColl& d) { Objects().CollectObjects(d, KLOT_EText, 1); }, {e1, e5}},
        {"kind and other layer", [&](TObjPointerColl& d) { Objects().CollectObjects(d, KLOT_ELine, 1); }, {}},
        {"kinds", [&](TObjPointerColl& d) { Objects().CollectObjects(d, OTypeSet({KLOT_ELine, KLOT_ERectangle})); },
         {e2, e4}},
        {"no kinds", [&](TObjPointerColl& d) { Objects().CollectObjects(d, TKL_OTypeSet()); }, {}},
        {"name", [&](TObjPointerColl& d) { Objects().CollectObjects(d, QStringLiteral("a")); }, {e1, e2}},
        {"empty name", [&](TObjPointerColl& d) { Objects().CollectObjects(d, QString()); }, {e3, e4}},
        {"name and layers",
         [&](TObjPointerColl& d) { Objects().CollectObjects(d, QStringLiteral("A"), QStringLiteral("1,3,x")); },
         {e1, e2}},
        {"empty name and layers",
         [&](TObjPointerColl& d) { Objects().CollectObjects(d, QString(), QStringLiteral("1,3,x")); }, {e3}},
        {"name and no layer", [&](TObjPointerColl& d) { Objects().CollectObjects(d, QString(), QStringLiteral("x")); },
         {}},
    };
    for (const Case& c : cases) {
        // A new destination for each case, so that no result carries over into the next one.
        TObjPointerColl destination;
        c.collect(destination);
        EXPECT_EQ(Items(destination), c.want) << c.name;
    }
    // The destination does not own them: they stay in the collection.
    EXPECT_EQ(Objects().Count(), 5);
}

TEST_F(GraphicObjectsTest, CollectGroupObjectsTakesTheChildrenOfTheKind)
{
    // A text at the top level, of the right kind but outside any group; it must not appear in the
    // result.
    Add(KLOT_EText, QString());
    TKClass_TestGroup* g = AddGroup(Objects(), 0, 0, 100, 100);
    TKClass_TestElement* c1 = AddChild(*g, 0, 0, 1, 1);
    c1->Basic()->SetIdent(KLOT_EText);
    AddChild(*g, 0, 0, 1, 1)->Basic()->SetIdent(KLOT_ELine);
    TKClass_TestGroup* h = AddGroup(Objects(), 0, 0, 100, 100);
    TKClass_TestElement* c2 = AddChild(*h, 0, 0, 1, 1);
    c2->Basic()->SetIdent(KLOT_EText);
    TObjPointerColl destination;
    Objects().CollectGroupObjects(destination, KLOT_EText);
    EXPECT_EQ(Items(destination), (QList<TK_Object*>{c1, c2}));
}

TEST_F(GraphicObjectsTest, GroupHitTestsTheOutlineBandOrWithCtrlTheWhole)
{
    TKClass_TestGroup* group = AddGroup(Objects(), 0, 0, 1000, 1000);
    struct Case {
        bool ctrl;
        QPoint point;
        bool hit;
    };
    // With a tolerance of 10 the band around an edge is half open: for the left edge at 0 it runs
    // from -10 to 9, for the right edge at 1000 it includes 1009 but not 1010. With Ctrl the whole
    // rectangle counts but the tolerance does not, so 0 is a hit and both -5 and 1000 are misses.
    const Case cases[] = {
        {false, {500, 500}, false}, {false, {0, 500}, true},    {false, {-10, 500}, true}, {false, {9, 500}, true},
        {false, {10, 500}, false},  {false, {-11, 500}, false}, {false, {1009, 500}, true},
        {false, {1010, 500}, false}, {false, {500, 995}, true},  {true, {500, 500}, true},
        {true, {0, 0}, true},        {true, {1000, 500}, false}, {true, {-5, 500}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Objects().GetSelectableGroupByMouse(c.ctrl, c.point, 10), c.hit ? group : nullptr)
            << c.ctrl << " " << c.point.x() << "," << c.point.y();
    }
    // Plain elements are not groups; a later overlapping group wins; groups off the work layer
    // are passed over.
    AddElement(Objects(), 0, 0, 1000, 1000);
    TKClass_TestGroup* later = AddGroup(Objects(), 0, 0, 1000, 1000);
    EXPECT_EQ(Objects().GetSelectableGroupByMouse(true, {500, 500}, 10), later);
    // Layer 2 is not the work layer here, so the search goes past the later group and reaches the
    // earlier one underneath.
    later->Basic()->SetLayer(2);
    EXPECT_EQ(Objects().GetSelectableGroupByMouse(true, {500, 500}, 10), group);
}

TEST_F(GraphicObjectsTest, ElementHitTestScansFromTheTop)
{
    TKClass_TestElement* lower = AddElement(Objects(), 0, 0, 100, 100);
    TKClass_TestElement* upper = AddElement(Objects(), 50, 50, 100, 100);
    // The squares overlap from 50 to 100. The point 75, 75 lies in both and goes to the one added
    // last, while 25, 25 lies in the lower one alone. The tolerance is 0, so the extents decide
    // exactly.
    EXPECT_EQ(Objects().GetSelectableElementByMouse({75, 75}, 0, false), upper);
    EXPECT_EQ(Objects().GetSelectableElementByMouse({25, 25}, 0, false), lower);
    EXPECT_EQ(Objects().GetSelectableElementByMouse({500, 500}, 0, false), nullptr);
    upper->Basic()->SetLayer(2);
    EXPECT_EQ(Objects().GetSelectableElementByMouse({75, 75}, 0, false), lower);

    // A group is not hit itself: its top child is.
    TKClass_TestGroup* group = AddGroup(Objects(), 0, 0, 1000, 1000);
    // The group is still empty and covers the point, yet the search falls through to the element
    // below it.
    EXPECT_EQ(Objects().GetSelectableElementByMouse({75, 75}, 0, false), lower);
    TKClass_TestElement* c1 = AddChild(*group, 60, 60, 100, 100);
    TKClass_TestElement* c2 = AddChild(*group, 70, 70, 100, 100);
    EXPECT_EQ(Objects().GetSelectableElementByMouse({75, 75}, 0, false), c2);
    // 65, 65 lies in c1, which starts at 60, but not in c2, which starts at 70. The older plain
    // element covers the point too and loses, because the group comes later in the list.
    EXPECT_EQ(Objects().GetSelectableElementByMouse({65, 65}, 0, false), c1);
}

TEST_F(GraphicObjectsTest, SubElementsAreHitAndDeletedApart)
{
    // A sub-element built by another element lies in the list with that element as its parent.
    TKClass_TestElement* builder = AddElement(Objects(), 500, 500, 10, 10);
    TKClass_TestElement* sub = AddElement(Objects(), 0, 0, 100, 100);
    // The parent link is what makes this a sub-element; otherwise it is an ordinary entry of the
    // list, just like plain.
    sub->ParentKolvex = builder;
    TKClass_TestElement* plain = AddElement(Objects(), 0, 0, 100, 100);
    TKClass_TestGroup* group = AddGroup(Objects(), 0, 0, 100, 100);
    AddChild(*group, 0, 0, 100, 100);

    // The plain element, the group and its child also cover the point and come later, but they are
    // passed over when only sub-elements are wanted.
    EXPECT_EQ(Objects().GetSelectableElementByMouse({50, 50}, 0, true), sub);
    EXPECT_NE(Objects().GetSelectableElementByMouse({50, 50}, 0, false), sub);
    // With OnlySubElements a built group is tested as a plain element.
    TKClass_TestGroup* builtGroup = AddGroup(Objects(), 0, 0, 100, 100);
    builtGroup->ParentKolvex = builder;
    EXPECT_EQ(Objects().GetSelectableElementByMouse({50, 50}, 0, true), builtGroup);

    // Removes both entries that have the builder as parent, the element and the built group. Their
    // pointers are not used from here on; the order of the remaining three is unchanged.
    Objects().DeleteGraphicSubElements();
    EXPECT_EQ(Objects().Count(), 3);
    EXPECT_EQ(Objects().At(0), builder);
    EXPECT_EQ(Objects().At(1), plain);
    EXPECT_EQ(Objects().At(2), group);
}

TEST_F(GraphicObjectsTest, ClearScreenBuffersSparesTheGroupsOwn)
{
    TKClass_TestElement* element = AddElement(Objects(), 0, 0, 10, 10);
    TKClass_TestGroup* group = AddGroup(Objects(), 0, 0, 100, 100);
    TKClass_TestElement* child = AddChild(*group, 0, 0, 10, 10);
    // All three buffers are filled first, since a null pointer afterwards would otherwise not show
    // that anything was cleared.
    element->FillScreenBuffer();
    group->FillScreenBuffer();
    child->FillScreenBuffer();
    Objects().ClearScreenBuffers();
    EXPECT_EQ(element->ScreenBuffer(), nullptr);
    EXPECT_EQ(child->ScreenBuffer(), nullptr);
    EXPECT_NE(group->ScreenBuffer(), nullptr);
}

TEST_F(GraphicObjectsTest, DrawAllSharesOneCopyAndIsNotReentered)
{
    const TWO_System world = TWO_System::CreatePage(100, 100);
    TKClass_TestElement* first = AddElement(Objects(), 0, 0, 10, 10);
    TKClass_TestElement* second = AddElement(Objects(), 0, 0, 10, 10);
    TKL_DrawOptions options;
    InitDrawOptions(3, options);
    // The hook runs while the collection is drawing. It alters the options it is handed and calls
    // DrawAll once more from inside.
    first->OnCheckDraw = [&](TKL_DrawOptions& seen) {
        seen.ActLayer = 7;
        EXPECT_TRUE(Objects().InDrawToDevice());
        Objects().DrawAll(nullptr, nullptr, options, world);
    };
    Objects().DrawAll(nullptr, nullptr, options, world);
    // A single entry shows that the nested call returned without drawing. The change to 7 reaches
    // the second element because all elements of one pass share the same copy of the options,
    // while the caller's own options stay at 3.
    EXPECT_EQ(first->DrawnActLayers, QList<quint8>{3});
    EXPECT_EQ(second->DrawnActLayers, QList<quint8>{7});
    EXPECT_EQ(options.ActLayer, 3);
    EXPECT_FALSE(Objects().InDrawToDevice());

    // A new call starts from the caller's options again.
    first->OnCheckDraw = nullptr;
    Objects().DrawAll(nullptr, nullptr, options, world);
    EXPECT_EQ(second->DrawnActLayers, (QList<quint8>{7, 3}));

    // The guard is released when an element throws.
    first->OnCheckDraw = [](TKL_DrawOptions&) { throw std::runtime_error("drawing failed"); };
    // If the flag stayed set after an exception, every later DrawAll would be taken for a nested
    // call and draw nothing.
    EXPECT_THROW(Objects().DrawAll(nullptr, nullptr, options, world), std::runtime_error);
    EXPECT_FALSE(Objects().InDrawToDevice());

    // Ad-hoc collections have no guard.
    int nested = 0;
    first->OnCheckDraw = [&](TKL_DrawOptions&) {
        // The counter allows exactly one nested call; with no guard in DrawAdHocElements the hook
        // would otherwise call itself without end.
        if (++nested == 1)
            Objects().DrawAdHocElements(nullptr, nullptr, options, world);
    };
    first->DrawnActLayers.clear();
    Objects().DrawAdHocElements(nullptr, nullptr, options, world);
    // One drawing from the outer call and one from the nested call. The list was cleared above
    // because the earlier passes had left entries in it.
    EXPECT_EQ(first->DrawnActLayers.size(), 2);
}

TEST_F(GraphicObjectsTest, TreeShowsElementsOfVisibleLayersAndGroupsWithVisibleChildren)
{
    // Sets the caption, which is what the handler's Shape prints for an element.
    auto named = [](TKClass_TestElement* element, const char* caption) {
        element->Caption = QString::fromLatin1(caption);
        return element;
    };
    named(AddElement(Objects(), 0, 0, 10, 10, 1), "A");
    named(AddElement(Objects(), 0, 0, 10, 10, 3), "Hidden");
    named(AddElement(Objects(), 0, 0, 10, 10, 4), "Section");
    named(AddElement(Objects(), 0, 0, 10, 10, 5), "SitePlan");
    // The group lies on the hidden layer 3 itself but appears because of g1 on layer 2; g2 on
    // layer 3 is left out. H further down has a hidden child only and does not appear.
    TKClass_TestGroup* g = AddGroup(Objects(), 0, 0, 100, 100, 3);
    g->Caption = QStringLiteral("G");
    named(AddChild(*g, 0, 0, 10, 10, 2), "g1");
    named(AddChild(*g, 0, 0, 10, 10, 3), "g2");
    TKClass_TestGroup* h = AddGroup(Objects(), 0, 0, 100, 100, 3);
    h->Caption = QStringLiteral("H");
    named(AddChild(*h, 0, 0, 10, 10, 3), "h1");
    // Its child is on visible layer 1, yet the group is missing from the first tree: layer 4
    // excludes a group together with its children, unlike layer 3 for G.
    TKClass_TestGroup* s = AddGroup(Objects(), 0, 0, 100, 100, 4);
    s->Caption = QStringLiteral("S");
    named(AddChild(*s, 0, 0, 10, 10, 1), "s1");

    RecordingTreeViewHandler handler;
    Objects().SetTreeViewUI_Handler(&handler);
    Objects().TreeViewUI_AddRootClassTree();
    EXPECT_EQ(handler.Shape(), QStringLiteral("Graphic element(A G(g1))"));
    // The handler is a local object and the collection belongs to the fixture, so the connection
    // has to be cut before the test returns. It is also set anew for the second tree below.
    Objects().TreeViewUI_ClearConnection();

    // With compare information every element and every child is shown.
    TKOwned<TK_Kolvex> other = Objects().CreateCopy();
    Objects().Compare_LinkCompareResults(other.get(), ccmpst_SameClass);
    // Drops the nodes of the first tree, so that Shape describes the second one alone.
    handler.Reset();
    Objects().SetTreeViewUI_Handler(&handler);
    Objects().TreeViewUI_AddRootClassTree();
    EXPECT_EQ(handler.Shape(), QStringLiteral("Graphic element(A Hidden Section SitePlan G(g1 g2) H(h1) S(s1))"));
    Objects().TreeViewUI_ClearConnection();
    // Both sides are cleared while both still exist; the copy is destroyed at the end of the test,
    // before the fixture's document.
    Objects().Compare_KolvexCompareClear();
    other->Compare_KolvexCompareClear();
}

} // namespace
} // namespace TK_GraphicObjects_test
