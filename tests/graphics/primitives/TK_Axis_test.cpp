/*
 * Tests axes and their tick lines: what a new one contains, what survives saving and loading, and
 * which display name it gets. The names are not stored but follow from the objects above and from
 * the ident under which the axis or tick line hangs in its owner. For that, empty owner classes
 * are registered under the real class ids, and the tests build short chains of owners with them.
 */
#include "graphics/primitives/TK_Axis.h"

#include "core/model/TK_ClassRegistry.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "graphics/primitives/TK_Line.h"
#include "tests/graphics/primitives/Graphics_fixture.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

namespace TK_Axis_test {
namespace {

// Produces a model class with nothing but its class registration data, enough to stand above an
// axis and be recognised by its id.
#define KOLVEX_AXIS_OWNER(Name)                                                                                       \
    class Name : public TK_Kolvex {                                                                                   \
        TK_DECLARE_CLASS(Name, TK_Kolvex)                                                                             \
    protected:                                                                                                        \
        Name() = default;                                                                                             \
    };

KOLVEX_AXIS_OWNER(TKAxisStandIn_ValueAxis)
KOLVEX_AXIS_OWNER(TKAxisStandIn_DepthAxis)
KOLVEX_AXIS_OWNER(TKAxisStandIn_DepthScaleGraphic)

class AxisTest : public GraphicsFixture {
protected:
    void RegisterClasses() override
    {
        // The three ids must be registered before a test asks GetKolvexClass for them, so this
        // runs on top of the base fixture's registrations.
        GraphicsFixture::RegisterClasses();
        RegisterModelClass<TKAxisStandIn_ValueAxis>(ValueAxisClassID);
        RegisterModelClass<TKAxisStandIn_DepthAxis>(DepthAxisClassID);
        RegisterModelClass<TKAxisStandIn_DepthScaleGraphic>(DepthScaleGraphicClassID);
    }

    // A new object of the class under the owner (none: free-standing) with the ident.
    template <class T>
    T* Under(TK_Kolvex* owner, quint8 ident)
    {
        // The owner must not be null, as SetObject is called on it. It takes the object over from
        // release(), so the returned pointer is valid only while the owner lives and keeps that
        // ident filled.
        TKOwned<T> object = TK_Kolvex::CreateChild<T>(owner);
        T* result = object.get();
        owner->SetObject(ident, object.release());
        return result;
    }
};

TEST_F(AxisTest, NewAxesAndTickLines)
{
    TKOwned<TKClass_Axis> axis = TK_Kolvex::CreateRoot<TKClass_Axis>();
    ASSERT_NE(axis->GetAxisLine(), nullptr);
    ASSERT_NE(axis->GetMainTick(), nullptr);
    ASSERT_NE(axis->GetHelpTick(), nullptr);
    // Both tick lines are of one class, but the axis sets them up differently: the main one starts
    // at 10, the minor one at 0.
    EXPECT_EQ(axis->GetMainTick()->TickLength(), 10);
    EXPECT_EQ(axis->GetHelpTick()->TickLength(), 0) << "a new minor tick line has no length";
    EXPECT_TRUE(axis->GetMainTick()->AutoLength());
    EXPECT_EQ(axis->GetMainTick()->DefaultLength, 10);
    ASSERT_NE(axis->GetMainTick()->Line(), nullptr);
    // The axis, its tick lines and the axis graphic report changes under one message number, 202.
    EXPECT_EQ(axis->ClassChangeMsg(), 202);
    EXPECT_EQ(axis->GetMainTick()->ClassChangeMsg(), 202);
    EXPECT_EQ(axis->ClassImageIndex(), 87);
    TKOwned<TKClass_AxisGraphic> graphic = TK_Kolvex::CreateRoot<TKClass_AxisGraphic>();
    ASSERT_NE(graphic->GetTopLeft(), nullptr);
    ASSERT_NE(graphic->GetBottomRight(), nullptr);
    // The sort ids fix the order of the two axes: top left before bottom right.
    EXPECT_EQ(graphic->GetTopLeft()->SortID, 1);
    EXPECT_EQ(graphic->GetBottomRight()->SortID, 2);
    EXPECT_EQ(graphic->ClassChangeMsg(), 202);
}

TEST_F(AxisTest, LoadedTickLengthsStay)
{
    TKOwned<TKClass_Axis> axis = TK_Kolvex::CreateRoot<TKClass_Axis>();
    // Both values differ from those of a new axis (0 and true), so defaults applied again during
    // loading would show up below.
    axis->GetHelpTick()->SetTickLength(7);
    axis->GetMainTick()->SetAutoLength(false);
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    axis->SaveKolvexClassToStream(&stream);
    // After saving, the buffer stands at its end; without going back to the start there would be
    // nothing to load.
    stream.seek(0);
    TKOwned<TKClass_Axis> loaded = TK_Kolvex::CreateRoot<TKClass_Axis>();
    loaded->LoadKolvexClassFromStream(&stream);
    EXPECT_EQ(loaded->GetHelpTick()->TickLength(), 7);
    EXPECT_FALSE(loaded->GetMainTick()->AutoLength());
}

TEST_F(AxisTest, NamesByOwner)
{
    struct Case {
        const char* Name;
        quint16 Outer;   // 0: none
        quint16 Inner;   // 0: none
        quint8 Ident;
        const char* Expected;
    };
    // A depth axis anywhere above decides the name, whichever of the two axis kinds is nearer. The
    // ident then picks the side: 1 gives top or left, 2 gives bottom or right. So ident 2 in a
    // value axis inside a depth axis reads "Right axis". Without either kind above, the name is
    // plain "Axis".
    const Case cases[] = {
        {"free-standing", 0, 0, 1, "Axis"},
        {"value axis, first", ValueAxisClassID, 0, 1, "Top axis"},
        {"value axis, second", ValueAxisClassID, 0, 2, "Bottom axis"},
        {"depth axis, first", DepthAxisClassID, 0, 1, "Left axis"},
        {"depth axis, second", DepthAxisClassID, 0, 2, "Right axis"},
        {"depth axis inside a value axis", ValueAxisClassID, DepthAxisClassID, 1, "Left axis"},
        {"value axis inside a depth axis", DepthAxisClassID, ValueAxisClassID, 2, "Right axis"},
        {"other owner", DepthScaleGraphicClassID, 0, 1, "Axis"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The plain root stands for no known owner, so even the free-standing case has an object
        // to hang the axis in.
        TKOwned<TK_Kolvex> root = TK_Kolvex::CreateRoot<TK_Kolvex>();
        TK_Kolvex* owner = root.get();
        // Builds the chain from the outside in. For the depth axis inside a value axis it becomes
        // root, value axis, depth axis, and the new axis goes under the last.
        for (const quint16 id : {c.Outer, c.Inner}) {
            if (!id)
                continue;
            TKOwned<TK_Kolvex> child = TK_Kolvex::CreateChild(GetKolvexClass(id), owner);
            TK_Kolvex* next = child.get();
            // Ident 9 is used for the links, apart from the 1 and 2 under test. The next pointer
            // is taken beforehand, since release() leaves the holder empty.
            owner->SetObject(9, child.release());
            owner = next;
        }
        EXPECT_EQ(Under<TKClass_Axis>(owner, c.Ident)->UserClassName(), QString::fromLatin1(c.Expected));
    }
}

TEST_F(AxisTest, TickLineNamesByOwner)
{
    TKOwned<TKClass_TickLine> alone = TK_Kolvex::CreateRoot<TKClass_TickLine>();
    EXPECT_EQ(alone->UserClassName(), QStringLiteral("Tag line"));
    TKOwned<TK_Kolvex> scale = TK_Kolvex::CreateRoot(GetKolvexClass(DepthScaleGraphicClassID));
    // Ident 4 under a depth-scale graphic marks the main help tags.
    EXPECT_EQ(Under<TKClass_TickLine>(scale.get(), 4)->UserClassName(), QStringLiteral("Main help tags"));
    EXPECT_EQ(Under<TKClass_TickLine>(scale.get(), 5)->UserClassName(), QStringLiteral("Minor help tags"));
    // The axis's own tick lines inside a depth-scale graphic (idents 2 and 3).
    auto* axis = Under<TKClass_Axis>(scale.get(), 1);
    // Even the main tick line of an axis reads as minor here, because its ident within the axis is
    // 2 and not 4.
    EXPECT_EQ(axis->GetMainTick()->UserClassName(), QStringLiteral("Minor help tags"));
    TKOwned<TK_Kolvex> value = TK_Kolvex::CreateRoot(GetKolvexClass(ValueAxisClassID));
    // Ident 4 alone is not enough: without a depth-scale graphic above, the general name stays.
    EXPECT_EQ(Under<TKClass_TickLine>(value.get(), 4)->UserClassName(), QStringLiteral("Tag line"));
}

} // namespace
} // namespace TK_Axis_test
