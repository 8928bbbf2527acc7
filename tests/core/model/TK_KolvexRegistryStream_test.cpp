/*
 * Exercises saving model objects to, and loading them from, a value in the settings store, by way
 * of the class stream. Each test creates root objects, writes a value under a path, section and
 * value name, and then reads it back through an object or as raw bytes. The store is shared state,
 * so the fixture clears it around each test. Absent data is reported by a false result, while
 * damaged data raises an error.
 */
#include "core/collections/KolvexRegistry.h"
#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"
#include "tests/core/collections/KolvexRegistry_fixture.h"
#include "tests/core/model/TK_Kolvex_fixture.h"

#include <QtCore/QBuffer>

namespace TK_KolvexRegistryStream_test {
namespace {

class RegistryStreamTest : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        // The store is emptied before the test too, so values left by other code cannot satisfy a
        // load. The class registrations follow the base set-up, and both model classes used below
        // need them.
        ResetRegistryStore();
        RegisterModelClass<TKClass_TestBase>(300);
        RegisterModelClass<TKClass_TestDerived>(301);
    }
    void TearDown() override
    {
        ResetRegistryStore();
        ModelFixture::TearDown();
    }
};

const QString kPath = QStringLiteral("ChildWindows\\GRFMAIN\\");

TEST_F(RegistryStreamTest, ObjectRoundTripsThroughTheSettings)
{
    TKOwned<TKClass_TestDerived> saved = TK_Kolvex::CreateRoot<TKClass_TestDerived>();
    saved->SetName(QStringLiteral("Grid view \u00E4"));
    saved->SetLimit(-3);
    saved->SetDepth(12.25);
    saved->SaveKolvexClassToStreamRegistry(kPath, QStringLiteral("Views"), QStringLiteral("Current"));

    // The same object is streamed directly as a reference, which proves that the stored value has
    // no wrapper or extra length field.
    TKolvexStream direct;
    saved->SaveKolvexClassToStream(&direct);
    TKolvexStream stored;
    EXPECT_EQ(ReadSystemRegistryStream(kPath, QStringLiteral("Views"), QStringLiteral("Current"), &stored),
              direct.Size());
    EXPECT_EQ(stored.Bytes(), direct.Bytes()) << "the value is the class stream itself";

    TKOwned<TKClass_TestDerived> loaded = TK_Kolvex::CreateRoot<TKClass_TestDerived>();
    // The section and value name differ in case from those used for saving, so this also pins a
    // lookup that ignores case.
    ASSERT_TRUE(loaded->LoadKolvexClassFromStreamRegistry(kPath, QStringLiteral("views"), QStringLiteral("CURRENT")));
    EXPECT_EQ(loaded->Name(), QStringLiteral("Grid view \u00E4"));
    EXPECT_EQ(loaded->Limit(), -3);
    EXPECT_EQ(loaded->Depth(), 12.25);
}

TEST_F(RegistryStreamTest, MissingOrEmptyValueLeavesTheObjectUnchanged)
{
    TKOwned<TKClass_TestBase> object = TK_Kolvex::CreateRoot<TKClass_TestBase>();
    object->SetName(QStringLiteral("kept"));
    // Three situations give false without an exception: no value at all, a value of zero length,
    // and a value written as a string instead of a stream. The name set above must survive all
    // three.
    EXPECT_FALSE(object->LoadKolvexClassFromStreamRegistry(kPath, QStringLiteral("Views"), QStringLiteral("None")));
    QBuffer empty;
    WriteSystemRegistryStream(kPath, QStringLiteral("Views"), QStringLiteral("Empty"), &empty);
    EXPECT_FALSE(object->LoadKolvexClassFromStreamRegistry(kPath, QStringLiteral("Views"), QStringLiteral("Empty")));
    WriteSystemRegistryString(kPath, QStringLiteral("Views"), QStringLiteral("Text"), QStringLiteral("abc"));
    EXPECT_FALSE(object->LoadKolvexClassFromStreamRegistry(kPath, QStringLiteral("Views"), QStringLiteral("Text")));
    EXPECT_EQ(object->Name(), QStringLiteral("kept"));
}

TEST_F(RegistryStreamTest, DamagedValueRaisesTheStreamError)
{
    QBuffer damaged;
    // The explicit length 4 is needed because the data holds a zero byte, at which the constructor
    // would otherwise stop.
    damaged.setData(QByteArray("\x05\x00\x2C\x01", 4));
    WriteSystemRegistryStream(kPath, QStringLiteral("Views"), QStringLiteral("Bad"), &damaged);
    TKOwned<TKClass_TestBase> object = TK_Kolvex::CreateRoot<TKClass_TestBase>();
    EXPECT_THROW(object->LoadKolvexClassFromStreamRegistry(kPath, QStringLiteral("Views"), QStringLiteral("Bad")),
                 EKolvexError);
}

TEST_F(RegistryStreamTest, StreamsFollowTheActiveKey)
{
    TKOwned<TKClass_TestBase> object = TK_Kolvex::CreateRoot<TKClass_TestBase>();
    object->SetName(QStringLiteral("solution view"));
    // Extending the active key redirects the save. After the key is cleared, the same path,
    // section and name find nothing, and extending it with the same text makes the value visible
    // again.
    ExtendActiveRegistryKey(QStringLiteral("Haldenrup"));
    object->SaveKolvexClassToStreamRegistry(kPath, QStringLiteral("Views"), QStringLiteral("Current"));
    ClearActiveRegistryKey();
    TKOwned<TKClass_TestBase> loaded = TK_Kolvex::CreateRoot<TKClass_TestBase>();
    EXPECT_FALSE(loaded->LoadKolvexClassFromStreamRegistry(kPath, QStringLiteral("Views"), QStringLiteral("Current")));
    ExtendActiveRegistryKey(QStringLiteral("Haldenrup"));
    EXPECT_TRUE(loaded->LoadKolvexClassFromStreamRegistry(kPath, QStringLiteral("Views"), QStringLiteral("Current")));
    EXPECT_EQ(loaded->Name(), QStringLiteral("solution view"));
}

} // namespace
} // namespace TK_KolvexRegistryStream_test
