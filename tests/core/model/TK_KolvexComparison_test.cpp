#include "core/model/TK_KolvexCompareResult.h"

#include "core/collections/TStringList.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Property.h"
#include "tests/core/model/TK_Kolvex_fixture.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace TK_KolvexComparison_test {
namespace {

// An item matched by its key (property 1).
class TKClass_CmpKeyItem : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_CmpKeyItem, TK_Kolvex)
public:
    QString Key() const { return GetPVString(1); }
    bool CollectionCompareItemID(QString& id) const override
    {
        id = Key();
        return true;
    }

protected:
    TKClass_CmpKeyItem() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), 1);
        InitProperty(ClassOf<TK_PropertyInt32>(), 2);
        InitProperty(ClassOf<TK_PropertyString>(), 3);
    }
};

// An item matched by its content; it has a sub-object of its own.
class TKClass_CmpPlainItem : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_CmpPlainItem, TK_Kolvex)
protected:
    TKClass_CmpPlainItem() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), 1);
        InitKolvexClass(ClassOf<TK_Kolvex>(), 2);
    }
};

// The same layout as the plain item, another class.
class TKClass_CmpOtherItem : public TKClass_CmpPlainItem {
    TK_DECLARE_CLASS(TKClass_CmpOtherItem, TKClass_CmpPlainItem)
protected:
    TKClass_CmpOtherItem() = default;
};

inline bool OrderMatters = true;

template <class Item>
class TKClass_CmpCollection : public TK_Kolvex {
public:
    void GetCollectionClassInfo(TCollectionOptions& options) const override
    {
        TK_Kolvex::GetCollectionClassInfo(options);
        options.CollectionClass = ClassOf<Item>();
        options.OrderImportant = OrderMatters;
    }

protected:
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), 1);
        LoadClassCollection(ClassOf<Item>());
    }
};

class TKClass_CmpKeyed : public TKClass_CmpCollection<TKClass_CmpKeyItem> {
    TK_DECLARE_CLASS(TKClass_CmpKeyed, TK_Kolvex)
protected:
    TKClass_CmpKeyed() = default;
};

// Items of any class.
class TKClass_CmpUnkeyed : public TKClass_CmpCollection<TK_Kolvex> {
    TK_DECLARE_CLASS(TKClass_CmpUnkeyed, TK_Kolvex)
protected:
    TKClass_CmpUnkeyed() = default;
};

class TKClass_CmpSub : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_CmpSub, TK_Kolvex)
protected:
    TKClass_CmpSub() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyReal>(), 1);
    }
};

// A configuration: a name, a sub-object, a keyed and an unkeyed collection.
class TKClass_CmpConfig : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_CmpConfig, TK_Kolvex)
public:
    TKClass_CmpSub* Sub() const { return GetObjectAs<TKClass_CmpSub>(2); }
    TKClass_CmpKeyed* Keyed() const { return GetObjectAs<TKClass_CmpKeyed>(3); }
    TKClass_CmpUnkeyed* Unkeyed() const { return GetObjectAs<TKClass_CmpUnkeyed>(4); }

protected:
    TKClass_CmpConfig() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), 1);
        InitKolvexClass(ClassOf<TKClass_CmpSub>(), 2);
        InitKolvexClass(ClassOf<TKClass_CmpKeyed>(), 3);
        InitKolvexClass(ClassOf<TKClass_CmpUnkeyed>(), 4);
    }
};

class TKClass_CmpConfig2 : public TKClass_CmpConfig {
    TK_DECLARE_CLASS(TKClass_CmpConfig2, TKClass_CmpConfig)
protected:
    TKClass_CmpConfig2() = default;
};

void AddKeyed(TK_Kolvex& keyed, const char* key, qint32 value)
{
    TK_Kolvex* item = keyed.AddClassToCollection(ClassOf<TKClass_CmpKeyItem>());
    item->SetPVString(1, QString::fromLatin1(key));
    item->SetPVInt32(2, value);
}

TK_Kolvex* AddPlain(TK_Kolvex& unkeyed, const char* text, TK_KolvexClass cls = ClassOf<TKClass_CmpPlainItem>())
{
    TK_Kolvex* item = unkeyed.AddClassToCollection(cls);
    item->SetPVString(1, QString::fromLatin1(text));
    return item;
}

TKOwned<TKClass_CmpConfig> MakeConfig(TK_KolvexClass cls = ClassOf<TKClass_CmpConfig>())
{
    TKOwned<TK_Kolvex> made = TK_Kolvex::CreateRoot(cls);
    TKOwned<TKClass_CmpConfig> config(static_cast<TKClass_CmpConfig*>(made.release()));
    config->SetPVString(1, QStringLiteral("config"));
    config->Sub()->SetPVReal(1, 2.5);
    AddKeyed(*config->Keyed(), "k1", 1);
    AddKeyed(*config->Keyed(), "k2", 2);
    AddKeyed(*config->Keyed(), "k3", 3);
    AddPlain(*config->Unkeyed(), "p1");
    AddPlain(*config->Unkeyed(), "p2");
    return config;
}

const char* StateName(TClassCompareState state)
{
    static const char* const names[] = {"?", "same", "below", "props", "new", "new-child", "missing", "missing-child", "order"};
    return names[state];
}

// The result tree as text: every model object as label:state, children in brackets. Items show
// their property 1.
std::string Describe(const TK_Kolvex& node)
{
    std::string text;
    bool first = true;
    for (TK_Object* child : node) {
        auto* object = dynamic_cast<TK_Kolvex*>(child);
        if (!object)
            continue;
        if (!first)
            text += ' ';
        first = false;
        const QString className = object->ClassName();
        QString label = className.startsWith(QStringLiteral("TKClass_")) ? className.mid(8) : className.mid(3);
        if (object->SortID != 0)
            label = object->GetPVString(1);
        text += label.toStdString() + ':' + StateName(object->Compare_GetCompareState());
        const std::string below = Describe(*object);
        if (!below.empty())
            text += '[' + below + ']';
    }
    return text;
}

void ForEachNode(TK_Kolvex& node, const std::function<void(TK_Kolvex&)>& visit)
{
    for (TK_Object* child : node) {
        if (auto* object = dynamic_cast<TK_Kolvex*>(child)) {
            visit(*object);
            ForEachNode(*object, visit);
        }
    }
}

bool Inside(const TK_Kolvex* object, const TK_Kolvex* root)
{
    for (; object; object = object->ParentKolvex) {
        if (object == root)
            return true;
    }
    return false;
}

// Every result node has a partner result node in the other tree that links back; a link to a
// compared object (placeholders: the object they stand in for) goes to the other side.
void CheckLinks(TK_Kolvex& results, TK_Kolvex& partnerResults, const TK_Kolvex* otherTree, const TK_Kolvex* ownTree)
{
    ForEachNode(results, [&](TK_Kolvex& node) {
        const TK_KolvexCompare* data = node.Compare_CompareInfo();
        ASSERT_NE(data, nullptr) << node.ClassName().toStdString();
        ASSERT_NE(data->FCompareResultClass, nullptr) << node.ClassName().toStdString();
        EXPECT_TRUE(Inside(data->FCompareResultClass, &partnerResults));
        EXPECT_EQ(data->FCompareResultClass->Compare_CompareInfo()->FCompareResultClass, &node);
        if (data->FCompareClass) {
            EXPECT_TRUE(Inside(data->FCompareClass, otherTree)) << node.ClassName().toStdString();
        }
        EXPECT_FALSE(Inside(data->FCompareClass, ownTree));
    });
}

QByteArray Saved(TK_Kolvex& object)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    object.SaveKolvexClassToStream(&buffer);
    return bytes;
}

bool HasCompareData(TK_Kolvex& tree)
{
    bool found = tree.Compare_HasCompareInfo();
    ForEachNode(tree, [&](TK_Kolvex& node) { found = found || node.Compare_HasCompareInfo(); });
    return found;
}

struct Comparison {
    TKOwned<TKClass_KolvexCompareResult> Left = TK_Kolvex::CreateRoot<TKClass_KolvexCompareResult>();
    TKOwned<TKClass_KolvexCompareResult> Right = TK_Kolvex::CreateRoot<TKClass_KolvexCompareResult>();

    Comparison(TK_Kolvex& left, TK_Kolvex& right) { left.Compare_CompareClasses(&right, Left.get(), Right.get()); }
};

const std::string kSameTree =
    "CmpConfig:same[CmpSub:same CmpKeyed:same[k1:same k2:same k3:same] "
    "CmpUnkeyed:same[p1:same[Kolvex:same] p2:same[Kolvex:same]]]";

class ComparisonTest : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        OrderMatters = true;
        RegisterModelClass<TKClass_CmpKeyItem>(9301);
        RegisterModelClass<TKClass_CmpPlainItem>(9302);
        RegisterModelClass<TKClass_CmpOtherItem>(9303);
        RegisterModelClass<TKClass_CmpKeyed>(9304);
        RegisterModelClass<TKClass_CmpUnkeyed>(9305);
        RegisterModelClass<TKClass_CmpSub>(9306);
        RegisterModelClass<TKClass_CmpConfig>(9307);
        RegisterModelClass<TKClass_CmpConfig2>(9308);
        RegisterModelClass<TKClass_KolvexCompareResult>(1169);
    }
    void TearDown() override
    {
        OrderMatters = true;
        ModelFixture::TearDown();
    }
};

// One edit per case: the right-hand tree is changed, or both are.
struct EditCase {
    const char* Name;
    std::function<void(TKClass_CmpConfig& left, TKClass_CmpConfig& right)> Edit;
    std::string LeftStates;
    std::string RightStates;
};

const EditCase kEdits[] = {
    {"identical", [](TKClass_CmpConfig&, TKClass_CmpConfig&) {}, kSameTree, kSameTree},
    {"top property",
     [](TKClass_CmpConfig&, TKClass_CmpConfig& right) { right.SetPVString(1, QStringLiteral("CONFIG")); },
     "CmpConfig:props[CmpSub:same CmpKeyed:same[k1:same k2:same k3:same] "
     "CmpUnkeyed:same[p1:same[Kolvex:same] p2:same[Kolvex:same]]]",
     "CmpConfig:props[CmpSub:same CmpKeyed:same[k1:same k2:same k3:same] "
     "CmpUnkeyed:same[p1:same[Kolvex:same] p2:same[Kolvex:same]]]"},
    {"sub-object",
     [](TKClass_CmpConfig&, TKClass_CmpConfig& right) { right.Sub()->SetPVReal(1, 3.0); },
     "CmpConfig:below[CmpSub:props CmpKeyed:same[k1:same k2:same k3:same] "
     "CmpUnkeyed:same[p1:same[Kolvex:same] p2:same[Kolvex:same]]]",
     "CmpConfig:below[CmpSub:props CmpKeyed:same[k1:same k2:same k3:same] "
     "CmpUnkeyed:same[p1:same[Kolvex:same] p2:same[Kolvex:same]]]"},
    {"item only on the left",
     [](TKClass_CmpConfig& left, TKClass_CmpConfig&) { AddPlain(*left.Unkeyed(), "p0"); },
     "CmpConfig:below[CmpSub:same CmpKeyed:same[k1:same k2:same k3:same] "
     "CmpUnkeyed:below[p1:same[Kolvex:same] p2:same[Kolvex:same] p0:new[Kolvex:new-child]]]",
     "CmpConfig:below[CmpSub:same CmpKeyed:same[k1:same k2:same k3:same] "
     "CmpUnkeyed:below[p1:same[Kolvex:same] p2:same[Kolvex:same] p0:missing[Kolvex:missing-child]]]"},
    {"item only on the right",
     [](TKClass_CmpConfig&, TKClass_CmpConfig& right) { AddKeyed(*right.Keyed(), "k4", 4); },
     "CmpConfig:below[CmpSub:same CmpKeyed:below[k1:same k2:same k3:same k4:missing] "
     "CmpUnkeyed:same[p1:same[Kolvex:same] p2:same[Kolvex:same]]]",
     "CmpConfig:below[CmpSub:same CmpKeyed:below[k1:same k2:same k3:same k4:new] "
     "CmpUnkeyed:same[p1:same[Kolvex:same] p2:same[Kolvex:same]]]"},
    {"keyed item changed",
     [](TKClass_CmpConfig&, TKClass_CmpConfig& right) {
         static_cast<TK_Kolvex*>(right.Keyed()->At(2))->SetPVInt32(2, 20);
     },
     "CmpConfig:below[CmpSub:same CmpKeyed:below[k1:same k2:props k3:same] "
     "CmpUnkeyed:same[p1:same[Kolvex:same] p2:same[Kolvex:same]]]",
     "CmpConfig:below[CmpSub:same CmpKeyed:below[k1:same k2:props k3:same] "
     "CmpUnkeyed:same[p1:same[Kolvex:same] p2:same[Kolvex:same]]]"},
    {"keyed items reordered",
     [](TKClass_CmpConfig&, TKClass_CmpConfig& right) { right.Keyed()->MoveItem(1, 3); },
     "CmpConfig:below[CmpSub:same CmpKeyed:order[k1:same k2:same k3:same] "
     "CmpUnkeyed:same[p1:same[Kolvex:same] p2:same[Kolvex:same]]]",
     "CmpConfig:below[CmpSub:same CmpKeyed:order[k1:same k2:same k3:same] "
     "CmpUnkeyed:same[p1:same[Kolvex:same] p2:same[Kolvex:same]]]"},
    {"unkeyed item of another class",
     [](TKClass_CmpConfig&, TKClass_CmpConfig& right) {
         right.Unkeyed()->FreeCollectionItem(static_cast<TK_Kolvex*>(right.Unkeyed()->At(2)));
         AddPlain(*right.Unkeyed(), "p2", ClassOf<TKClass_CmpOtherItem>());
     },
     "CmpConfig:below[CmpSub:same CmpKeyed:same[k1:same k2:same k3:same] "
     "CmpUnkeyed:below[p1:same[Kolvex:same] p2:new[Kolvex:new-child] p2:missing[Kolvex:missing-child]]]",
     "CmpConfig:below[CmpSub:same CmpKeyed:same[k1:same k2:same k3:same] "
     "CmpUnkeyed:below[p1:same[Kolvex:same] p2:missing[Kolvex:missing-child] p2:new[Kolvex:new-child]]]"},
    {"collection property and item",
     [](TKClass_CmpConfig&, TKClass_CmpConfig& right) {
         right.Keyed()->SetPVString(1, QStringLiteral("renamed"));
         static_cast<TK_Kolvex*>(right.Keyed()->At(1))->SetPVString(3, QStringLiteral("note"));
     },
     "CmpConfig:below[CmpSub:same CmpKeyed:props[k1:props k2:same k3:same] "
     "CmpUnkeyed:same[p1:same[Kolvex:same] p2:same[Kolvex:same]]]",
     "CmpConfig:below[CmpSub:same CmpKeyed:props[k1:props k2:same k3:same] "
     "CmpUnkeyed:same[p1:same[Kolvex:same] p2:same[Kolvex:same]]]"},
};

TEST_F(ComparisonTest, EditsGiveTheirStatesInBothResultTrees)
{
    for (const EditCase& edit : kEdits) {
        SCOPED_TRACE(edit.Name);
        TKOwned<TKClass_CmpConfig> left = MakeConfig();
        TKOwned<TKClass_CmpConfig> right = MakeConfig();
        edit.Edit(*left, *right);
        const QByteArray leftBytes = Saved(*left);
        const QByteArray rightBytes = Saved(*right);

        Comparison result(*left, *right);
        EXPECT_EQ(Describe(*result.Left), edit.LeftStates);
        EXPECT_EQ(Describe(*result.Right), edit.RightStates);
        CheckLinks(*result.Left, *result.Right, right.get(), left.get());
        CheckLinks(*result.Right, *result.Left, left.get(), right.get());
        auto* top = ObjectAs<TK_Kolvex>(result.Left->At(0));
        EXPECT_EQ(top->Compare_CompareInfo()->FCompareClass, right.get());
        EXPECT_EQ(ObjectAs<TK_Kolvex>(result.Right->At(0))->Compare_CompareInfo()->FCompareClass, left.get());

        // The compared trees are unchanged and carry no comparison data.
        EXPECT_EQ(Saved(*left), leftBytes);
        EXPECT_EQ(Saved(*right), rightBytes);
        EXPECT_FALSE(HasCompareData(*left));
        EXPECT_FALSE(HasCompareData(*right));
        // The result nodes mirror the compared objects' content.
        EXPECT_EQ(top->GetPVString(1), left->GetPVString(1));
    }
}

TEST_F(ComparisonTest, ReorderedItemsAreTheSameWhenOrderDoesNotMatter)
{
    OrderMatters = false;
    TKOwned<TKClass_CmpConfig> left = MakeConfig();
    TKOwned<TKClass_CmpConfig> right = MakeConfig();
    right->Unkeyed()->MoveItem(1, 2);
    Comparison result(*left, *right);
    EXPECT_EQ(Describe(*result.Left), kSameTree) << "the change reaches the top";
    EXPECT_EQ(Describe(*result.Right), kSameTree) << "paired items are mirrored in the left-hand order";
}

TEST_F(ComparisonTest, IdentsOrClassesThatDifferPairNothingAtTheTop)
{
    const struct {
        const char* Name;
        TK_KolvexClass RightClass;
        quint8 RightIdent;
    } cases[] = {
        {"ident", ClassOf<TKClass_CmpConfig>(), 5},
        {"class", ClassOf<TKClass_CmpConfig2>(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TKOwned<TKClass_CmpConfig> left = MakeConfig();
        TKOwned<TKClass_CmpConfig> right = MakeConfig(c.RightClass);
        right->Ident = c.RightIdent;
        Comparison result(*left, *right);
        ASSERT_EQ(result.Left->Count(), 2);
        ASSERT_EQ(result.Right->Count(), 2);
        const auto state = [](const TK_Kolvex& container, int index) {
            return static_cast<TK_Kolvex*>(container.At(index))->Compare_GetCompareState();
        };
        EXPECT_EQ(state(*result.Left, 0), ccmpst_NewClass);
        EXPECT_EQ(state(*result.Left, 1), ccmpst_MissingClass);
        EXPECT_EQ(state(*result.Right, 0), ccmpst_MissingClass);
        EXPECT_EQ(state(*result.Right, 1), ccmpst_NewClass);
        EXPECT_EQ(static_cast<TK_Kolvex*>(result.Left->At(1))->ClassType(), right->ClassType());
        EXPECT_EQ(static_cast<TK_Kolvex*>(result.Left->At(1))->Ident, c.RightIdent);
    }
}

// Synchronises every difference of the left result tree (the deepest states first found in
// pre-order), as the comparison dialog does, removing left nodes of synchronised new items.
void SynchronizeAll(TK_Kolvex& leftResult)
{
    for (int round = 0; round < 50; ++round) {
        TK_Kolvex* node = nullptr;
        ForEachNode(leftResult, [&](TK_Kolvex& candidate) {
            const TClassCompareState state = candidate.Compare_GetCompareState();
            if (!node && state != ccmpst_SameClass && state != ccmpst_SameClassChildsDifferent
                && state != ccmpst_NewChildClass && state != ccmpst_MissingChildClass)
                node = &candidate;
        });
        if (!node)
            return;
        const TClassCompareState state = node->Compare_GetCompareState();
        node->Compare_SynchronizeRightClass(node->Compare_CompareInfo()->FCompareResultClass);
        if (state == ccmpst_NewClass)
            node->ParentKolvex->FreeItem(node);
        else
            ASSERT_NE(node->Compare_GetCompareState(), state) << "the synchronisation did nothing";
    }
    FAIL() << "the synchronisation does not end";
}

TEST_F(ComparisonTest, SynchronisingEveryDifferenceLeavesOnlySameStates)
{
    for (const EditCase& edit : kEdits) {
        SCOPED_TRACE(edit.Name);
        TKOwned<TKClass_CmpConfig> left = MakeConfig();
        TKOwned<TKClass_CmpConfig> right = MakeConfig();
        edit.Edit(*left, *right);
        const QByteArray rightBytes = Saved(*right);
        Comparison result(*left, *right);
        SynchronizeAll(*result.Left);
        ForEachNode(*result.Left, [](TK_Kolvex& node) {
            EXPECT_EQ(node.Compare_GetCompareState(), ccmpst_SameClass) << node.ClassName().toStdString();
        });
        ForEachNode(*result.Right, [](TK_Kolvex& node) {
            EXPECT_EQ(node.Compare_GetCompareState(), ccmpst_SameClass) << node.ClassName().toStdString();
        });
        EXPECT_EQ(Saved(*right), rightBytes) << "the right-hand tree is never changed";
        EXPECT_TRUE(left->Compare_ClassIdenticalWith(right.get()));
        CheckLinks(*result.Left, *result.Right, right.get(), left.get());

        Comparison again(*left, *right);
        EXPECT_EQ(Describe(*again.Left), Describe(*again.Right));
        ForEachNode(*again.Left, [](TK_Kolvex& node) { EXPECT_EQ(node.Compare_GetCompareState(), ccmpst_SameClass); });
    }
}

TEST_F(ComparisonTest, SynchronisingNewAndMissingItemsEditsTheLeftCollection)
{
    TKOwned<TKClass_CmpConfig> left = MakeConfig();
    TKOwned<TKClass_CmpConfig> right = MakeConfig();
    AddPlain(*left->Unkeyed(), "only left");
    AddKeyed(*right->Keyed(), "k9", 9);
    Comparison result(*left, *right);
    auto* leftTop = static_cast<TK_Kolvex*>(result.Left->At(0));
    auto* leftKeyed = leftTop->GetObjectAs<TK_Kolvex>(3);
    auto* leftUnkeyed = leftTop->GetObjectAs<TK_Kolvex>(4);

    // A missing item: a copy of the right-hand item joins the left collection.
    auto* missing = static_cast<TK_Kolvex*>(leftKeyed->At(4));
    ASSERT_EQ(missing->Compare_GetCompareState(), ccmpst_MissingClass);
    missing->Compare_SynchronizeRightClass(missing->Compare_CompareInfo()->FCompareResultClass);
    ASSERT_EQ(left->Keyed()->Count(), 5);
    auto* added = static_cast<TK_Kolvex*>(left->Keyed()->At(4));
    EXPECT_EQ(added->GetPVString(1), QStringLiteral("k9"));
    EXPECT_EQ(added->GetPVInt32(2), 9);
    EXPECT_EQ(added->SortID, 5) << "numbered after the collection's property and items";
    EXPECT_EQ(missing->Compare_GetCompareState(), ccmpst_SameClass);
    EXPECT_EQ(missing->Compare_CompareInfo()->FCompareClass, right->Keyed()->At(4));
    EXPECT_EQ(leftKeyed->Compare_GetCompareState(), ccmpst_SameClass) << "propagated upward";

    // A new item: it leaves the left collection, and its placeholder the right result tree.
    auto* fresh = static_cast<TK_Kolvex*>(leftUnkeyed->At(3));
    ASSERT_EQ(fresh->Compare_GetCompareState(), ccmpst_NewClass);
    auto* rightUnkeyed = static_cast<TK_Kolvex*>(result.Right->At(0))->GetObjectAs<TK_Kolvex>(4);
    ASSERT_EQ(rightUnkeyed->Count(), 4);
    fresh->Compare_SynchronizeRightClass(fresh->Compare_CompareInfo()->FCompareResultClass);
    EXPECT_EQ(left->Unkeyed()->Count(), 3);
    EXPECT_EQ(rightUnkeyed->Count(), 3);
    EXPECT_EQ(leftUnkeyed->Compare_GetCompareState(), ccmpst_SameClass);
    EXPECT_EQ(leftTop->Compare_GetCompareState(), ccmpst_SameClass) << "both differences are gone";
    EXPECT_TRUE(left->Compare_ClassIdenticalWith(right.get()));
}

TEST_F(ComparisonTest, SynchronisingAnOrderWithoutLinksChangesNothing)
{
    TKOwned<TKClass_CmpConfig> left = MakeConfig();
    TKOwned<TKClass_CmpConfig> right = MakeConfig();
    right->Keyed()->MoveItem(1, 3);
    Comparison result(*left, *right);
    auto* keyed = static_cast<TK_Kolvex*>(result.Left->At(0))->GetObjectAs<TK_Kolvex>(3);
    ASSERT_EQ(keyed->Compare_GetCompareState(), ccmpst_DifferentItemsOrder);
    EXPECT_TRUE(keyed->Compare_CanShowDifferenceDetails());
    keyed->Compare_SynchronizeRightClass(nullptr);
    keyed->Compare_CompareInfo()->FCompareClass = nullptr;
    keyed->Compare_SynchronizeRightClass(keyed->Compare_CompareInfo()->FCompareResultClass);
    EXPECT_EQ(keyed->Compare_GetCompareState(), ccmpst_DifferentItemsOrder);
    EXPECT_EQ(static_cast<TK_Kolvex*>(left->Keyed()->At(1))->GetPVString(1), QStringLiteral("k1"));
}

TEST_F(ComparisonTest, QueriesOfTheComparisonData)
{
    TKOwned<TKClass_CmpConfig> left = MakeConfig();
    TKOwned<TKClass_CmpConfig> right = MakeConfig();
    static_cast<TK_Kolvex*>(right->Keyed()->At(1))->SetPVInt32(2, 10);
    Comparison result(*left, *right);
    auto* top = static_cast<TK_Kolvex*>(result.Left->At(0));
    auto* keyed = top->GetObjectAs<TK_Kolvex>(3);
    auto* item = static_cast<TK_Kolvex*>(keyed->At(1));
    ASSERT_EQ(item->Compare_GetCompareState(), ccmpst_SameClassPropsDifferent);

    EXPECT_EQ(item->Compare_FindParentClass(ccmpst_SameClassChildsDifferent), keyed);
    EXPECT_EQ(item->Compare_FindParentClass(ccmpst_NewClass), nullptr) << "the container has no data";
    EXPECT_TRUE(item->Compare_CanShowDifferenceDetails());
    EXPECT_FALSE(top->Compare_CanShowDifferenceDetails()) << "only the children differ";
    EXPECT_FALSE(keyed->Compare_CanShowDifferenceDetails()) << "a collection only for its order";
    EXPECT_TRUE(left->Compare_CanShowDifferenceDetails()) << "no comparison data";

    TStringList different;
    EXPECT_TRUE(item->Compare_ClassPropertiesDifferent(item->Compare_CompareInfo()->FCompareClass, different));
    EXPECT_EQ(different.Count(), 2) << "a value differing is listed from both sides";

    top->Compare_KolvexCompareClear();
    EXPECT_FALSE(HasCompareData(*top));
    EXPECT_EQ(item->Compare_GetCompareState(), ccmpst_Unknown);
    EXPECT_TRUE(item->Compare_KolvexCompareNeeded() == item->Compare_KolvexCompareNeeded());
}

TEST_F(ComparisonTest, CollectionItemsMatchByKeyOrByContent)
{
    TKOwned<TKClass_CmpConfig> config = MakeConfig();
    TKOwned<TKClass_CmpConfig> other = MakeConfig();
    static_cast<TK_Kolvex*>(other->Keyed()->At(1))->SetPVInt32(2, 99);
    bool equal = true;
    auto* item = static_cast<TK_Kolvex*>(config->Keyed()->At(1));
    EXPECT_EQ(item->FindCollectionCompareItem(other->Keyed(), equal), other->Keyed()->At(1));
    EXPECT_FALSE(equal) << "matched by key, content differs";
    auto* sameKey = static_cast<TK_Kolvex*>(config->Keyed()->At(2));
    EXPECT_EQ(sameKey->FindCollectionCompareItem(other->Keyed(), equal), other->Keyed()->At(2));
    EXPECT_TRUE(equal);

    // Items already paired are skipped.
    static_cast<TK_Kolvex*>(other->Keyed()->At(2))->Compare_KolvexCompareNeeded();
    EXPECT_EQ(sameKey->FindCollectionCompareItem(other->Keyed(), equal), nullptr);
    EXPECT_FALSE(equal);
    other->Compare_KolvexCompareClear();

    auto* plain = static_cast<TK_Kolvex*>(config->Unkeyed()->At(1));
    EXPECT_EQ(plain->FindCollectionCompareItem(other->Unkeyed(), equal), other->Unkeyed()->At(1));
    EXPECT_TRUE(equal);
    plain->SetPVString(1, QStringLiteral("changed"));
    EXPECT_EQ(plain->FindCollectionCompareItem(other->Unkeyed(), equal), nullptr);
    EXPECT_FALSE(equal);
}

} // namespace
} // namespace TK_KolvexComparison_test
