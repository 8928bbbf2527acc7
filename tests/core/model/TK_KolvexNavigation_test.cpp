/*
 * Builds a small tree of named nodes and checks how objects in it are found from above, reached
 * from below, moved, described and validated. The fixture creates the same seven nodes for each
 * test; Root owns them and the tests work with raw pointers into the tree. Results depend on class
 * derivation as well as position, since a query for A also matches the derived A2, and on the
 * order of siblings. Validation writes the names it visits into a static list, which has to be
 * cleared before a new run is compared.
 */
#include "core/model/TK_Kolvex.h"

#include "core/model/TK_ClassRegistry.h"
#include "tests/core/model/TK_Kolvex_fixture.h"

namespace TK_KolvexNavigation_test {
namespace {

// A named node (string property 1, Int32 option bits 2); invalid when named "bad".
class TKClass_NavNode : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_NavNode, TK_Kolvex)
public:
    QString UserClassName() const override { return GetPVString(1); }
    bool ClassIsValid(TTK_ValidInfo& validInfo) override
    {
        // The name is noted before the verdict, so an invalid node is listed too. Success leaves
        // validInfo as it is; CheckClassValid has to have reset it beforehand.
        Checked.append(UserClassName());
        if (UserClassName() != QStringLiteral("bad"))
            return true;
        validInfo.IsValid = false;
        validInfo.ErrorMessage = QStringLiteral("bad node");
        return false;
    }
    inline static QStringList Checked;

protected:
    TKClass_NavNode() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), 1);
        InitProperty(ClassOf<TK_PropertyInt32>(), 2);
    }
};

class TKClass_NavA : public TKClass_NavNode {
    TK_DECLARE_CLASS(TKClass_NavA, TKClass_NavNode)
protected:
    TKClass_NavA() = default;
};

class TKClass_NavB : public TKClass_NavNode {
    TK_DECLARE_CLASS(TKClass_NavB, TKClass_NavNode)
protected:
    TKClass_NavB() = default;
};

class TKClass_NavA2 : public TKClass_NavA {
    TK_DECLARE_CLASS(TKClass_NavA2, TKClass_NavA)
protected:
    TKClass_NavA2() = default;
};

// Stand-ins for the graphic element (110) and the section scene (221) with its frame info.
class TKClass_NavElement : public TKClass_NavNode {
    TK_DECLARE_CLASS(TKClass_NavElement, TKClass_NavNode)
protected:
    TKClass_NavElement() = default;
};

class TKClass_NavScene : public TKClass_NavNode {
    TK_DECLARE_CLASS(TKClass_NavScene, TKClass_NavNode)
public:
    TK_Kolvex* GetFrameInfoHandler() override { return FrameInfo; }
    TK_Kolvex* FrameInfo = nullptr;  // not owned

protected:
    TKClass_NavScene() = default;
};

class NavigationTest : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        RegisterModelClass<TKClass_NavNode>(600);
        RegisterModelClass<TKClass_NavA>(601);
        RegisterModelClass<TKClass_NavB>(602);
        RegisterModelClass<TKClass_NavA2>(603);
        RegisterModelClass<TKClass_NavElement>(110);
        RegisterModelClass<TKClass_NavScene>(221);
        TKClass_NavNode::Checked.clear();
        // root
        // +- alpha (A, ident 11)
        // |  +- beta (B, ident 13)
        // |     +- gamma (A2, ident 14)
        // +- Beta (B, ident 12)
        // |  +- delta (A)
        // +- epsilon (A)
        Root = TK_Kolvex::CreateRoot<TKClass_NavNode>();
        Root->SetPVString(1, QStringLiteral("root"));
        // The order of these calls fixes the order of siblings under the root (alpha, Beta,
        // epsilon), on which the first and last matches in the tests rest.
        Alpha = Add(Root.get(), ClassOf<TKClass_NavA>(), "alpha", 11);
        Beta = Add(Alpha, ClassOf<TKClass_NavB>(), "beta", 13);
        Gamma = Add(Beta, ClassOf<TKClass_NavA2>(), "gamma", 14);
        BetaUpper = Add(Root.get(), ClassOf<TKClass_NavB>(), "Beta", 12);
        Delta = Add(BetaUpper, ClassOf<TKClass_NavA>(), "delta");
        Epsilon = Add(Root.get(), ClassOf<TKClass_NavA>(), "epsilon");
    }

    // The class must have string property 1, as NavNode and its descendants do. The child joins as
    // a collection item and gets its ident afterwards, which is what makes it reachable by a path
    // of idents.
    static TK_Kolvex* Add(TK_Kolvex* parent, TK_KolvexClass cls, const char* name, quint8 ident = 0)
    {
        TK_Kolvex* child = parent->AddClassToCollection(cls);
        child->SetPVString(1, QString::fromLatin1(name));
        child->Ident = ident;
        return child;
    }

    static QString NameOf(const TK_Kolvex* object) { return object ? object->UserClassName() : QStringLiteral("none"); }

    TKOwned<TK_Kolvex> Root;
    TK_Kolvex* Alpha = nullptr;
    TK_Kolvex* Beta = nullptr;
    TK_Kolvex* Gamma = nullptr;
    TK_Kolvex* BetaUpper = nullptr;
    TK_Kolvex* Delta = nullptr;
    TK_Kolvex* Epsilon = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Finding objects

TEST_F(NavigationTest, FindClassReturnsTheLastMatchWithoutSearchingBelowMatches)
{
    struct Row {
        const char* name;
        std::function<TK_Kolvex*()> find;
        const char* expected;
    };
    // FindClass goes depth first, lets a later match replace an earlier one and skips what lies
    // below a match. From the root for A: alpha matches and its subtree is skipped, Beta does not
    // match, delta does, and epsilon comes last and is returned. For A2, alpha is no match, so the
    // search goes below it and reaches gamma. FindChildClass instead returns the first match among
    // the direct children.
    const Row rows[] = {
        {"last of several", [&] { return Root->FindClass(ClassOf<TKClass_NavA>()); }, "epsilon"},
        {"a match's children are not searched", [&] { return Alpha->FindClass(ClassOf<TKClass_NavA>()); }, "alpha"},
        {"match below a non-match", [&] { return Beta->FindClass(ClassOf<TKClass_NavA>()); }, "gamma"},
        {"descendant class", [&] { return Root->FindClass(ClassOf<TKClass_NavA2>()); }, "gamma"},
        {"second of two", [&] { return Root->FindClass(ClassOf<TKClass_NavB>()); }, "Beta"},
        {"the object itself", [&] { return Root->FindClass(ClassOf<TKClass_NavNode>()); }, "root"},
        {"by class id", [&] { return Root->FindClass(quint16(602)); }, "Beta"},
        {"unregistered id", [&] { return Root->FindClass(quint16(999)); }, "none"},
        {"none", [&] { return Root->FindClass(TK_KolvexClass()); }, "none"},
        {"first direct child", [&] { return Root->FindChildClass(ClassOf<TKClass_NavA>()); }, "alpha"},
        {"direct children only", [&] { return Root->FindChildClass(ClassOf<TKClass_NavA2>()); }, "none"},
        {"direct child by id", [&] { return Alpha->FindChildClass(quint16(602)); }, "beta"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(NameOf(row.find()), QString::fromLatin1(row.expected));
    }

    // A matching child with a matching grandchild: the child.
    TKOwned<TK_Kolvex> holder = TK_Kolvex::CreateRoot<TK_Kolvex>();
    TK_Kolvex* child = Add(holder.get(), ClassOf<TKClass_NavA>(), "child");
    Add(child, ClassOf<TKClass_NavA>(), "grandchild");
    // Had the search gone on below the match, the grandchild would have come later and won.
    EXPECT_EQ(holder->FindClass(ClassOf<TKClass_NavA>()), child);
}

TEST_F(NavigationTest, FindByUserClassNameWithAndWithoutRecursion)
{
    struct Row {
        TK_KolvexClass cls;
        const char* name;
        bool recurse;
        const char* expected;
    };
    // Names are matched without regard to case, but the result is compared exactly, which tells
    // beta and Beta apart. In the recursive search for "beta" the one below alpha is found first
    // and then replaced by the root's own child.
    const Row rows[] = {
        {ClassOf<TKClass_NavA>(), "EPSILON", false, "epsilon"},
        {ClassOf<TKClass_NavA>(), "gamma", false, "none"},
        {ClassOf<TKClass_NavA>(), "GAMMA", true, "gamma"},
        {ClassOf<TKClass_NavB>(), "beta", true, "Beta"},      // the later match replaces the deeper one
        {ClassOf<TKClass_NavB>(), "beta", false, "Beta"},
        {ClassOf<TKClass_NavB>(), "alpha", true, "none"},     // named so, but of another class
        {ClassOf<TKClass_NavNode>(), "delta", true, "delta"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(NameOf(Root->FindChildClassByUserClassName(row.cls, QString::fromLatin1(row.name), row.recurse)),
                  QString::fromLatin1(row.expected));
    }
}

TEST_F(NavigationTest, PathsAndProcessingOrder)
{
    EXPECT_EQ(Root->FindChildClassPath({}), Root.get());
    // Each number is an ident among the direct children of the object reached so far: 11 leads to
    // alpha, 13 to beta, 14 to gamma. A number that is not found there ends the walk with null,
    // and an empty path stays at the start.
    EXPECT_EQ(Root->FindChildClassPath({11, 13, 14}), Gamma);
    EXPECT_EQ(Root->FindChildClassPath({12}), BetaUpper);
    EXPECT_EQ(Root->FindChildClassPath({11, 99, 14}), nullptr);
    EXPECT_EQ(Root->FindChildClassPath({11, 13, 14, 1}), nullptr);   // a property, not a sub-object

    QStringList visited;
    // Unlike FindClass, this goes on below a match: gamma is visited although it lies under alpha.
    // A parent comes before its children, and the starting object is visited too if it matches.
    Root->ProcessClass(ClassOf<TKClass_NavA>(), [&](TK_Kolvex* object) { visited.append(object->UserClassName()); });
    EXPECT_EQ(visited, QStringList({QStringLiteral("alpha"), QStringLiteral("gamma"), QStringLiteral("delta"),
                                    QStringLiteral("epsilon")}));
    visited.clear();
    Alpha->ProcessClass(ClassOf<TKClass_NavNode>(), [&](TK_Kolvex* object) { visited.append(object->UserClassName()); });
    EXPECT_EQ(visited, QStringList({QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("gamma")}));
}

// ---------------------------------------------------------------------------------------------
// Walking up

TEST_F(NavigationTest, ParentWalks)
{
    // The walk starts at the parent and stops at the nearest match, so gamma, itself an A, is not
    // its own result.
    EXPECT_EQ(Gamma->GetParentClass(ClassOf<TKClass_NavA>()), Alpha);
    EXPECT_EQ(Gamma->GetParentClass(ClassOf<TKClass_NavNode>()), Beta);
    EXPECT_EQ(Gamma->GetParentClass(quint16(601)), Alpha);
    EXPECT_EQ(Gamma->GetParentClass(quint16(999)), nullptr);
    EXPECT_EQ(Alpha->GetParentClass(ClassOf<TKClass_NavA>()), nullptr);
    EXPECT_EQ(Root->GetParentClass(ClassOf<TKClass_NavNode>()), nullptr);
    // This one begins with the object itself; beta, being a B, still has to climb to alpha.
    EXPECT_EQ(Gamma->GetParentClassSelf(ClassOf<TKClass_NavA>()), Gamma);
    EXPECT_EQ(Beta->GetParentClassSelf(ClassOf<TKClass_NavA>()), Alpha);
    EXPECT_TRUE(Gamma->HasAsParent(ClassOf<TKClass_NavB>()));
    EXPECT_TRUE(Gamma->HasAsParent(quint16(602)));
    EXPECT_FALSE(Delta->HasAsParent(ClassOf<TKClass_NavA>()));
    EXPECT_FALSE(Delta->HasAsParent(quint16(999)));
    // Compares with one particular object instead of a class; an object does not count as its own
    // parent.
    EXPECT_TRUE(Gamma->HasClassAsParent(Root.get()));
    EXPECT_FALSE(Gamma->HasClassAsParent(Gamma));
    EXPECT_FALSE(Gamma->HasClassAsParent(BetaUpper));
    EXPECT_FALSE(Gamma->HasClassAsParent(nullptr));

    // Gamma is registered as 603, and the id of its base class matches too; the reverse does not
    // hold for alpha.
    EXPECT_TRUE(Gamma->IsClassType(601));
    EXPECT_TRUE(Gamma->IsClassType(603));
    EXPECT_FALSE(Alpha->IsClassType(603));
    EXPECT_FALSE(Alpha->IsClassType(999));

    // Each ancestor, nearest first, searched with FindClass (an ancestor of the class is itself
    // the result).
    EXPECT_EQ(Gamma->FindParentClassChild(ClassOf<TKClass_NavB>()), Beta);
    // The subtree of Beta holds only delta, which is no A2, so the walk climbs to the root, whose
    // search finds gamma under alpha.
    EXPECT_EQ(Delta->FindParentClassChild(ClassOf<TKClass_NavA2>()), Gamma);
    EXPECT_EQ(Delta->FindParentClassChild(quint16(601)), Delta);     // found again from its parent
    EXPECT_EQ(Root->FindParentClassChild(ClassOf<TKClass_NavA>()), nullptr);
}

TEST_F(NavigationTest, ParentGraphicElementar)
{
    EXPECT_EQ(Gamma->GetParentGraphicElementar(), nullptr);
    TK_Kolvex* scene = Add(Root.get(), ClassOf<TKClass_NavScene>(), "scene");
    TK_Kolvex* inScene = Add(scene, ClassOf<TKClass_NavA>(), "in scene");
    // The scene is not itself the result but passes on its frame info, here delta, whose own place
    // in the tree does not matter. An element nearer than the scene wins, as the last check shows.
    static_cast<TKClass_NavScene*>(scene)->FrameInfo = Delta;
    EXPECT_EQ(inScene->GetParentGraphicElementar(), Delta);
    TK_Kolvex* element = Add(scene, ClassOf<TKClass_NavElement>(), "element");
    TK_Kolvex* inElement = Add(element, ClassOf<TKClass_NavA>(), "in element");
    EXPECT_EQ(inElement->GetParentGraphicElementar(), element);
}

// ---------------------------------------------------------------------------------------------
// Structure, option bits, display

TEST_F(NavigationTest, MoveStructureMovesEverythingWithoutFreeing)
{
    TKOwned<TK_Kolvex> destination = TK_Kolvex::CreateRoot<TK_Kolvex>();
    // release() gives up ownership, which Insert has to take over. This first child also makes the
    // moved ones start at index 1, behind what was there.
    destination->Insert(TK_Property::Create<TK_PropertyByte>(7).release());
    // The pointers are noted before the move, since alpha's list is empty afterwards; comparing
    // them shows that the same objects arrive, not copies.
    const QList<TK_Object*> moved(Alpha->begin(), Alpha->end());
    Alpha->MoveStructureTo(destination.get());
    EXPECT_EQ(Alpha->Count(), 0);
    ASSERT_EQ(destination->Count(), 1 + moved.size());
    for (qsizetype i = 0; i < moved.size(); ++i)
        EXPECT_EQ(destination->At(i + 1), moved.at(i));
    EXPECT_EQ(Beta->ParentKolvex, destination.get());
    EXPECT_EQ(Gamma->ParentKolvex, Beta);
    EXPECT_EQ(destination->GetPVString(1), QStringLiteral("alpha"));
}

TEST_F(NavigationTest, OptionBitsAndDescriptions)
{
    struct Row {
        qint32 bit;
        bool value;
        qint32 stored;
    };
    // The rows build on one another, as they share one stored value: bit 3 gives 8, bit 0 makes it
    // 9, clearing bit 3 leaves 1, and bit 31 gives 0x80000001. Bits 32 and -1 are out of range:
    // setting them changes nothing and reading them gives false.
    const Row rows[] = {{3, true, 8}, {0, true, 9}, {3, false, 1}, {31, true, qint32(0x80000001u)}, {32, true, qint32(0x80000001u)}, {-1, true, qint32(0x80000001u)}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.bit);
        Alpha->SetItemOption(2, row.bit, row.value);
        EXPECT_EQ(Alpha->GetPVInt32(2), row.stored);
        EXPECT_EQ(Alpha->GetItemOption(2, row.bit), row.bit >= 0 && row.bit < 32 && row.value);
    }
    Beta->SetItemOption(2, 3, true);
    EXPECT_TRUE(Beta->GetItemOption(2, 3));
    EXPECT_FALSE(Beta->GetItemOption(2, 2));
    EXPECT_FALSE(Beta->GetItemOption(9, 0));   // a missing property holds no bits

    TKOwned<TK_Kolvex> sand = TK_Kolvex::CreateRoot<TKClass_NavNode>();
    sand->SetPVString(1, QStringLiteral("Sand"));
    sand->Insert(TK_Property::Create<TK_PropertyString>(5).release());
    TKOwned<TK_PropertyReal> real = TK_Property::Create<TK_PropertyReal>(6);
    real->Value = 12.7;
    sand->Insert(real.release());
    EXPECT_EQ(sand->UserClassNameWithDesc(5), QStringLiteral("Sand []"));
    sand->SetPVString(5, QStringLiteral("fine"));
    EXPECT_EQ(sand->UserClassNameWithDesc(5), QStringLiteral("Sand [fine]"));
    EXPECT_EQ(sand->UserClassNameWithDesc(6), QStringLiteral("Sand [13]"));
    // An ident without a property is described as 0, whereas an existing empty string gives empty
    // brackets.
    EXPECT_EQ(sand->UserClassNameWithDesc(9), QStringLiteral("Sand [0]"));
}

// ---------------------------------------------------------------------------------------------
// Validation

TEST_F(NavigationTest, CheckClassValidStopsAtTheFirstInvalidObject)
{
    TTK_ValidInfo info;
    // The values left in info show what a check resets: the message is cleared, the warning flag
    // is kept.
    info.ErrorMessage = QStringLiteral("stale");
    info.IsWarning = true;
    EXPECT_TRUE(Root->CheckClassValid(info, true));
    // Set even when everything is valid, so InvalidClass names a culprit only after a false
    // result.
    EXPECT_EQ(info.InvalidClass, Epsilon);   // the last object checked
    EXPECT_EQ(info.ErrorMessage, QString());
    EXPECT_TRUE(info.IsWarning);
    EXPECT_EQ(TK_KolvexNavigation_test::TKClass_NavNode::Checked,
              QStringList({QStringLiteral("root"), QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("gamma"),
                           QStringLiteral("Beta"), QStringLiteral("delta"), QStringLiteral("epsilon")}));

    Gamma->SetPVString(1, QStringLiteral("bad"));
    Delta->SetPVString(1, QStringLiteral("bad"));
    TKClass_NavNode::Checked.clear();
    // Visits root, alpha, beta and gamma and stops there, hence four names; delta, also bad, is
    // not reached.
    EXPECT_FALSE(Root->CheckClassValid(info, true));
    EXPECT_EQ(info.InvalidClass, Gamma);
    EXPECT_FALSE(info.IsValid);
    EXPECT_EQ(info.ErrorMessage, QStringLiteral("bad node"));
    EXPECT_EQ(TKClass_NavNode::Checked.size(), 4);

    // Without recursion the children are not looked at.
    TKClass_NavNode::Checked.clear();
    // Gamma is still bad, so the true result proves that it was skipped. The failure left in info
    // must be reset as well.
    EXPECT_TRUE(Beta->CheckClassValid(info, false));
    EXPECT_EQ(info.InvalidClass, Beta);
    EXPECT_TRUE(info.IsValid);
    EXPECT_EQ(TKClass_NavNode::Checked, QStringList({QStringLiteral("beta")}));
}

} // namespace
} // namespace TK_KolvexNavigation_test
