#include "core/model/TK_ClassDescriptor.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

namespace TK_ClassDescriptor_test {
namespace {

QStringList gLog;

class TKDemoBase : public TKBaseObject {
    TK_DECLARE_CLASS(TKDemoBase, TKBaseObject)
public:
    int Value = 7;

protected:
    TKDemoBase() = default;
    ~TKDemoBase() override { gLog.append(QStringLiteral("~TKDemoBase")); }
    void BeforeDestruction() override
    {
        gLog.append(QStringLiteral("base clean-up"));
        TKBaseObject::BeforeDestruction();
    }
};

class TKDemoAbstract : public TKDemoBase {
    TK_DECLARE_CLASS(TKDemoAbstract, TKDemoBase)
public:
    virtual int Kind() const = 0;
};

class TKDemoLeaf : public TKDemoAbstract {
    TK_DECLARE_CLASS(TKDemoLeaf, TKDemoAbstract)
public:
    int Kind() const override { return 3; }

protected:
    TKDemoLeaf() = default;
    void BeforeDestruction() override
    {
        gLog.append(QStringLiteral("leaf clean-up ") + QString::number(Kind()));
        TKDemoAbstract::BeforeDestruction();
    }
};

class TKDemoOther : public TKBaseObject {
    TK_DECLARE_CLASS(TKDemoOther, TKBaseObject)
public:
    explicit TKDemoOther(int) {}
};

// An interface beside the class family, as a second base.
struct IDemoMark {
    virtual ~IDemoMark() = default;
    virtual int Mark() const = 0;
};

class TKDemoMarked : public TKDemoBase, public IDemoMark {
    TK_DECLARE_CLASS(TKDemoMarked, TKDemoBase)
public:
    int Mark() const override { return 5; }

protected:
    TKDemoMarked() = default;
};

// No descriptor of its own: it answers its parent's.
class TKDemoUndeclared : public TKDemoLeaf {
public:
    TKDemoUndeclared() = default;
    int Extra = 11;
};

static_assert(TKDeclaresOwnClass<TKDemoLeaf>);
static_assert(TKDeclaresOwnClass<TKDemoMarked>);
static_assert(!TKDeclaresOwnClass<TKDemoUndeclared>);
static_assert(!TKDeclaresOwnClass<IDemoMark>);

TEST(TK_ClassDescriptor, DescriptorHoldsNameParentAndIdentity)
{
    const TKClass leaf = ClassOf<TKDemoLeaf>();
    EXPECT_EQ(leaf->ClassName(), QStringLiteral("TKDemoLeaf"));
    EXPECT_EQ(leaf->ClassParent(), ClassOf<TKDemoAbstract>());
    EXPECT_EQ(leaf->ClassParent()->ClassParent(), ClassOf<TKDemoBase>());
    EXPECT_EQ(ClassOf<TKBaseObject>()->ClassParent(), nullptr);
    EXPECT_EQ(leaf, &TKDemoLeaf::StaticClass());
    EXPECT_TRUE(leaf->InheritsFrom(leaf));
    EXPECT_TRUE(leaf->InheritsFrom(ClassOf<TKDemoBase>()));
    EXPECT_TRUE(leaf->InheritsFrom(ClassOf<TKBaseObject>()));
    EXPECT_FALSE(ClassOf<TKDemoBase>()->InheritsFrom(leaf));
    EXPECT_FALSE(leaf->InheritsFrom(ClassOf<TKDemoOther>()));
    EXPECT_TRUE(leaf->ClassNameIs(QStringLiteral("tkdemoLEAF")));
    EXPECT_FALSE(leaf->ClassNameIs(QStringLiteral("TKDemoLea")));
}

TEST(TK_ClassDescriptor, AllocatesBareInstancesOfConcreteClassesOnly)
{
    EXPECT_FALSE(ClassOf<TKDemoAbstract>()->CanAllocate());
    EXPECT_EQ(ClassOf<TKDemoAbstract>()->AllocateInstance(), nullptr);
    EXPECT_FALSE(ClassOf<TKDemoOther>()->CanAllocate());  // no default constructor
    ASSERT_TRUE(ClassOf<TKDemoLeaf>()->CanAllocate());

    TKBaseObject* object = ClassOf<TKDemoLeaf>()->AllocateInstance();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->ClassType(), ClassOf<TKDemoLeaf>());
    EXPECT_EQ(object->ClassName(), QStringLiteral("TKDemoLeaf"));
    EXPECT_EQ(object->ClassParent(), ClassOf<TKDemoAbstract>());
    EXPECT_TRUE(object->InheritsFrom(ClassOf<TKDemoBase>()));
    auto* base = ObjectAs<TKDemoBase>(object);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->Value, 7);
    EXPECT_EQ(ObjectAs<TKDemoOther>(object), nullptr);
    EXPECT_EQ(ObjectAs<TKDemoBase>(nullptr), nullptr);
    gLog.clear();
    object->Free();
    EXPECT_EQ(gLog, QStringList({QStringLiteral("leaf clean-up 3"), QStringLiteral("base clean-up"), QStringLiteral("~TKDemoBase")}));
}

TEST(TK_ClassDescriptor, ObjectAsAgreesWithTheCppClassesForEveryKindOfTarget)
{
    TKOwned<TKBaseObject> leaf(ClassOf<TKDemoLeaf>()->AllocateInstance());
    TKOwned<TKBaseObject> marked(ClassOf<TKDemoMarked>()->AllocateInstance());
    TKOwned<TKBaseObject> undeclared(new TKDemoUndeclared());

    // Declared classes, through the descriptors; the pointer is adjusted like a cast.
    EXPECT_EQ(ObjectAs<TKDemoAbstract>(leaf.get()), static_cast<TKDemoAbstract*>(static_cast<TKDemoLeaf*>(leaf.get())));
    EXPECT_EQ(ObjectAs<TKDemoLeaf>(marked.get()), nullptr);
    EXPECT_EQ(ObjectAs<TKDemoMarked>(leaf.get()), nullptr);
    ASSERT_NE(ObjectAs<TKDemoMarked>(marked.get()), nullptr);
    EXPECT_EQ(ObjectAs<TKDemoMarked>(marked.get())->Value, 7);
    EXPECT_EQ(ObjectAs<const TKDemoBase>(marked.get())->Value, 7);
    // An interface and a class without a descriptor of its own go by the C++ classes.
    ASSERT_NE(ObjectAs<IDemoMark>(marked.get()), nullptr);
    EXPECT_EQ(ObjectAs<IDemoMark>(marked.get())->Mark(), 5);
    EXPECT_EQ(ObjectAs<IDemoMark>(leaf.get()), nullptr);
    ASSERT_NE(ObjectAs<TKDemoLeaf>(undeclared.get()), nullptr);
    EXPECT_EQ(ObjectAs<TKDemoLeaf>(undeclared.get())->Kind(), 3);
    ASSERT_NE(ObjectAs<TKDemoUndeclared>(undeclared.get()), nullptr);
    EXPECT_EQ(ObjectAs<TKDemoUndeclared>(undeclared.get())->Extra, 11);
    EXPECT_EQ(ObjectAs<TKDemoUndeclared>(leaf.get()), nullptr);
}

TEST(TK_ClassDescriptor, OwnedPointerAndFreeAndNilReleaseThroughFree)
{
    gLog.clear();
    {
        TKOwned<TKBaseObject> owned(ClassOf<TKDemoLeaf>()->AllocateInstance());
    }
    EXPECT_EQ(gLog.size(), 3);
    EXPECT_EQ(gLog.first(), QStringLiteral("leaf clean-up 3"));

    gLog.clear();
    TKBaseObject* object = ClassOf<TKDemoLeaf>()->AllocateInstance();
    FreeAndNil(object);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(gLog.size(), 3);
    FreeAndNil(object);  // null is accepted
    FreeObject(nullptr);
    EXPECT_EQ(gLog.size(), 3);
}

} // namespace
} // namespace TK_ClassDescriptor_test
