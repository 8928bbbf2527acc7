#include "core/model/TK_ClassRegistry.h"

#include "tests/core/model/TK_Kolvex_fixture.h"

namespace TK_ClassRegistry_test {
namespace {

using ClassRegistryTest = ModelFixture;

class TKClass_TestOther : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TestOther, TK_Kolvex)
protected:
    TKClass_TestOther() = default;
};

class TKClass_TestAbstract : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TestAbstract, TK_Kolvex)
public:
    virtual void Kind() = 0;
};

QList<quint16> IdsInOrder()
{
    QList<quint16> ids;
    const TK_ClassRegistryByGUID& byId = KolvexClassRegistry()->RegistryByGUID();
    for (qsizetype i = 0; i < byId.Count(); ++i)
        ids.append(byId.Entry(i)->KolvexClassGUID);
    return ids;
}

TEST_F(ClassRegistryTest, StartRegistersTheRootClassOnly)
{
    ASSERT_NE(KolvexClassRegistry(), nullptr);
    EXPECT_EQ(GetKolvexClass(1).Descriptor(), ClassOf<TK_Kolvex>());
    EXPECT_EQ(GetKolvexClassGUID(QStringLiteral("TK_Kolvex")), 1);
    EXPECT_FALSE(GetKolvexClass(0));
    EXPECT_EQ(IdsInOrder(), QList<quint16>({1}));

    const EKolvexError notFound = CaughtError([] { CreateClassByID(0); });
    EXPECT_EQ(notFound.KDError(), 3208);
    EXPECT_EQ(notFound.Message(), QStringLiteral("Class 0 not found."));
    EXPECT_EQ(CaughtError([] { CreateClassByID(65535); }).Message(), QStringLiteral("Class 65535 not found."));

    TKOwned<TK_Kolvex> root = CreateClassByID(1);
    EXPECT_EQ(root->ClassType(), ClassOf<TK_Kolvex>());
}

TEST_F(ClassRegistryTest, DuplicatesAreRefusedWithoutChangingTheRegistry)
{
    RegisterModelClass<TKClass_TestBase>(300);

    struct Row {
        const char* name;
        TK_KolvexClass cls;
        quint16 id;
        const char* message;
    };
    const Row rows[] = {
        {"root id after start", ClassOf<TKClass_TestOther>(), 1, "A class named TKClass_TestOther already exists."},
        {"known id, new class", ClassOf<TKClass_TestOther>(), 300, "A class named TKClass_TestOther already exists."},
        // The name index would refuse the entry while the id index kept it.
        {"known class, new id", ClassOf<TKClass_TestBase>(), 301, "A class named TKClass_TestBase already exists."},
        {"known class, known id", ClassOf<TKClass_TestBase>(), 300, "A class named TKClass_TestBase already exists."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const EKolvexError error = CaughtError([&] { RegisterModelClass(row.cls, row.id); });
        EXPECT_EQ(error.KDError(), 3209);
        EXPECT_EQ(error.Message(), QLatin1StringView(row.message));
        EXPECT_EQ(IdsInOrder(), QList<quint16>({1, 300}));
        EXPECT_EQ(KolvexClassRegistry()->RegistryByName().Count(), 2);
        EXPECT_EQ(GetKolvexClass(1).Descriptor(), ClassOf<TK_Kolvex>());
        EXPECT_EQ(GetKolvexClass(300).Descriptor(), ClassOf<TKClass_TestBase>());
        EXPECT_FALSE(GetKolvexClass(301));
        EXPECT_EQ(GetKolvexClassGUID(QStringLiteral("TKClass_TestBase")), 300);
        EXPECT_EQ(CaughtError([] { GetKolvexClassGUID(QStringLiteral("TKClass_TestOther")); }).KDError(), 3208);
    }

    // Entries handed over are checked the same way and released when refused.
    const EKolvexError refused = CaughtError(
        [] { KolvexClassRegistry()->AddKolvexClassEntry(new TK_ClassRegistryEntry(ClassOf<TKClass_TestBase>(), 302)); });
    EXPECT_EQ(refused.KDError(), 3209);
    KolvexClassRegistry()->AddKolvexClassEntry(new TK_ClassRegistryEntry(ClassOf<TKClass_TestOther>(), 302));
    EXPECT_EQ(GetKolvexClass(302).Descriptor(), ClassOf<TKClass_TestOther>());

    EXPECT_THROW(RegisterModelClass(ClassOf<TKClass_TestAbstract>(), 400), std::invalid_argument);
    EXPECT_THROW(RegisterModelClass(nullptr, 401), std::invalid_argument);
    EXPECT_EQ(IdsInOrder(), QList<quint16>({1, 300, 302}));
}

TEST_F(ClassRegistryTest, NamesIgnoreCaseAndIdsSortUnsigned)
{
    RegisterModelClass<TKClass_TestBase>(40000);
    RegisterModelClass<TKClass_TestOther>(5);
    RegisterModelClass<TKClass_TestDerived>(32768);
    RegisterModelClass<TKClass_TestProbe>(300);
    EXPECT_EQ(IdsInOrder(), QList<quint16>({1, 5, 300, 32768, 40000}));
    EXPECT_EQ(GetKolvexClass(40000).Descriptor(), ClassOf<TKClass_TestBase>());
    EXPECT_EQ(GetKolvexClass(32768).Descriptor(), ClassOf<TKClass_TestDerived>());
    EXPECT_EQ(GetKolvexClass(5).Descriptor(), ClassOf<TKClass_TestOther>());
    EXPECT_FALSE(GetKolvexClass(32767));

    EXPECT_EQ(GetKolvexClassGUID(QStringLiteral("tkclass_testbase")), 40000);
    EXPECT_EQ(GetKolvexClassGUID(QStringLiteral("TKCLASS_TESTDERIVED")), 32768);
    const EKolvexError unknown = CaughtError([] { GetKolvexClassGUID(QStringLiteral("TKClass_Nowhere")); });
    EXPECT_EQ(unknown.KDError(), 3208);
    EXPECT_EQ(unknown.Message(), QStringLiteral("Class TKClass_Nowhere not found."));

    const TK_ClassRegistryByName& byName = KolvexClassRegistry()->RegistryByName();
    QStringList names;
    for (qsizetype i = 0; i < byName.Count(); ++i)
        names.append(byName.Entry(i)->KolvexClassName);
    EXPECT_EQ(names, QStringList({"TK_Kolvex", "TKClass_TestBase", "TKClass_TestDerived", "TKClass_TestOther",
                                  "TKClass_TestProbe"}));

    TKOwned<TK_Kolvex> made = CreateClassByID(40000);
    auto* base = ObjectAs<TKClass_TestBase>(made.get());
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->Name(), QStringLiteral("Base"));
    TKOwned<TK_Kolvex> probe = CreateClassByID(300);
    EXPECT_EQ(probe->HelpClassID(), 77);  // a root object
}

TEST_F(ClassRegistryTest, ClassInfoReadsATemporaryObject)
{
    RegisterModelClass<TKClass_TestBase>(300);
    QString name = QStringLiteral("stale");
    qint32 image = 5;
    EXPECT_FALSE(GetClassInfoByID(999, name, image));
    EXPECT_EQ(name, QStringLiteral("unknown"));
    EXPECT_EQ(image, -1);

    EXPECT_EQ(GetClassInfoByID(300, name, image).Descriptor(), ClassOf<TKClass_TestBase>());
    EXPECT_EQ(name, QStringLiteral("Base"));
    EXPECT_EQ(image, 12);
    EXPECT_EQ(TKClass_TestBase::FreeRuntimeCalls, 1);  // released again
    EXPECT_EQ(GetClassInfoByID(1, name, image).Descriptor(), ClassOf<TK_Kolvex>());
    EXPECT_TRUE(name.isEmpty());
    EXPECT_EQ(image, -1);
}

TEST_F(ClassRegistryTest, StartAndReleaseOfTheProcessWideRegistry)
{
    RegisterModelClass<TKClass_TestBase>(300);
    InitKolvexClassRegistry();  // a new start releases the previous registry
    EXPECT_FALSE(GetKolvexClass(300));
    EXPECT_EQ(IdsInOrder(), QList<quint16>({1}));

    FreeKolvexClassRegistry();
    EXPECT_EQ(KolvexClassRegistry(), nullptr);
    EXPECT_FALSE(GetKolvexClass(1));
    EXPECT_EQ(CaughtError([] { CreateClassByID(1); }).KDError(), 3208);
    EXPECT_EQ(CaughtError([] { GetKolvexClassGUID(QStringLiteral("TK_Kolvex")); }).KDError(), 3208);
    QString name;
    qint32 image = 0;
    EXPECT_FALSE(GetClassInfoByID(1, name, image));
    EXPECT_EQ(name, QStringLiteral("unknown"));

    // Registering without a registry starts one, with the root class.
    RegisterModelClass<TKClass_TestBase>(300);
    EXPECT_EQ(IdsInOrder(), QList<quint16>({1, 300}));
}

} // namespace
} // namespace TK_ClassRegistry_test
