#include "ui/frames/KolvexFrameRegistration.h"

#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"
#include "tests/ui/forms/UiMessages_fixture.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TKFRM_Collection.h"
#include "ui/frames/TKFRM_HTTP_ProxyConfig.h"
#include "ui/frames/TKFRM_HintEigenschaften.h"
#include "ui/frames/TKFRM_HintProtokoll.h"
#include "ui/frames/TKFRM_StringResourceEntry.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace KolvexFrameRegistration_test {
namespace {

// Model classes named as keys of the table, standing for the classes of later subsystems.
class TKClass_HTTP_ProxyConfig : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_HTTP_ProxyConfig, TK_Kolvex)
protected:
    TKClass_HTTP_ProxyConfig() = default;
};

class TKClass_FavouredURLs : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_FavouredURLs, TK_Kolvex)
protected:
    TKClass_FavouredURLs() = default;
};

class TKClass_NamedSymbol : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_NamedSymbol, TK_Kolvex)
protected:
    TKClass_NamedSymbol() = default;
};

// The key exists, its frame class does not (no library registered it).
class TKClass_KQQuery : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KQQuery, TK_Kolvex)
protected:
    TKClass_KQQuery() = default;
};

// Registered in the class registry, but spelt otherwise than the table's key.
class TKClass_Graphiclayers : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Graphiclayers, TK_Kolvex)
protected:
    TKClass_Graphiclayers() = default;
};

// Hint and descriptor keys have no class id: the widget libraries name them.
class TKHint_Protokoll : public TK_Kolvex {
    TK_DECLARE_CLASS(TKHint_Protokoll, TK_Kolvex)
protected:
    TKHint_Protokoll() = default;
};

class TKHint_Eigenschaften : public TK_Kolvex {
    TK_DECLARE_CLASS(TKHint_Eigenschaften, TK_Kolvex)
protected:
    TKHint_Eigenschaften() = default;
};

// A frame of a library above the user-interface framework.
class TKFRM_UserClassName : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_UserClassName, TK3PropertyFrame)
public:
    explicit TKFRM_UserClassName(QWidget* owner)
        : TK3PropertyFrame(owner)
    {
    }
};

// An object whose class is no key.
class TKClass_NotInTheTable : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_NotInTheTable, TK_Kolvex)
protected:
    TKClass_NotInTheTable() = default;
};

TEST(KolvexFrameRegistrationTable, HasTheRowsOfEveryKindAndTheNamingRule)
{
    const auto table = KolvexFrameRegistrationTable();
    ASSERT_EQ(table.size(), 654u);
    std::set<std::string> keys;
    std::set<std::string> frames;
    int models = 0;
    int descriptors = 0;
    int hints = 0;
    int namingRule = 0;
    int collections = 0;
    for (const TKolvexFrameRegistrationRow& row : table) {
        const std::string key = row.KeyName;
        const std::string frame = row.FrameName;
        keys.insert(key);
        frames.insert(frame);
        const auto hasPrefix = [&key](const char* prefix) { return key.rfind(prefix, 0) == 0; };
        if (hasPrefix("TKClass_"))
            ++models;
        else if (hasPrefix("TKFrame_"))
            ++descriptors;
        else if (hasPrefix("TKHint_"))
            ++hints;
        const std::string rest = key.substr(key.find('_') + 1);
        if ((hasPrefix("TKClass_") || hasPrefix("TKFrame_")) && frame == "TKFRM_" + rest)
            ++namingRule;
        if (frame == "TKFRM_Collection")
            ++collections;
    }
    EXPECT_EQ(keys.size(), 654u);
    EXPECT_EQ(models, 603);
    EXPECT_EQ(descriptors, 47);
    EXPECT_EQ(hints, 4);
    EXPECT_EQ(namingRule, 392);
    EXPECT_EQ(collections, 128);
    EXPECT_EQ(frames.size(), 453u);
    // The frames of this library.
    const std::pair<const char*, const char*> rows[] = {
        {"TKClass_StringResourceEntry", "TKFRM_StringResourceEntry"},
        {"TKClass_SObjectFrameProperties", "TKFRM_HintEigenschaften"},
        {"TKHint_ElementInfo", "TKFRM_HintElementInfo"},
        {"TKHint_Protokoll", "TKFRM_HintProtokoll"},
        {"TKClass_GoogleConfiguration", "TKFRM_GoogleConfiguration"},
        {"TKClass_MeasurementDataTypeGroup", "TKFRM_NamedCollection"},
        {"TKFrame_DataSeqAngleParam", "TKfrm_DataSeqAngleParam"},
    };
    for (const auto& [key, frame] : rows) {
        bool found = false;
        for (const TKolvexFrameRegistrationRow& row : table)
            found = found || (std::string(row.KeyName) == key && std::string(row.FrameName) == frame);
        EXPECT_TRUE(found) << key;
    }
}

class FrameRegistrationTest : public TKolvexUiMessagesTest {
protected:
    void SetUp() override
    {
        TKolvexUiMessagesTest::SetUp();
        RegisterModelClass<TKClass_HTTP_ProxyConfig>(9301);
        RegisterModelClass<TKClass_FavouredURLs>(9302);
        RegisterModelClass<TKClass_NamedSymbol>(9303);
        RegisterModelClass<TKClass_KQQuery>(9304);
        RegisterModelClass<TKClass_Graphiclayers>(9305);
        RegisterModelClass<TKClass_NotInTheTable>(9306);
        InitFrameClassRegistry();
    }
    void TearDown() override
    {
        FreeFrameClassRegistry();
        TKolvexUiMessagesTest::TearDown();
    }

    template <class T>
    static TK3PropertyFrameClass FrameOf()
    {
        TKOwned<T> object = TK_Kolvex::CreateRoot<T>();
        return FrameClassRegistry()->FindClass(object.get(), nullptr);
    }
};

TEST_F(FrameRegistrationTest, RegistersOnlyRowsWhoseKeyAndFrameExist)
{
    RegisterFrameKeyClass(TK_KolvexClass::Of<TKHint_Protokoll>());
    RegisterFrameKeyClass(TK_KolvexClass::Of<TKHint_Eigenschaften>());
    RegisterFrameClassName(FrameClassOf<TKFRM_UserClassName>());

    const int registered = RegisterFrameClasses();
    EXPECT_EQ(registered, 6);
    EXPECT_EQ(FrameClassRegistry()->Count(), 6);
    EXPECT_TRUE(FrameClassesRegistered());

    EXPECT_EQ(FrameOf<TKClass_StringResourceEntry>(), FrameClassOf<TKFRM_StringResourceEntry>());
    EXPECT_EQ(FrameOf<TKClass_HTTP_ProxyConfig>(), FrameClassOf<TKFRM_HTTP_ProxyConfig>());
    // A collection of the list opens the general collection editor.
    EXPECT_EQ(FrameOf<TKClass_FavouredURLs>(), FrameClassOf<TKFRM_Collection>());
    EXPECT_EQ(FrameOf<TKClass_NamedSymbol>(), FrameClassOf<TKFRM_UserClassName>());
    EXPECT_EQ(FrameOf<TKHint_Protokoll>(), FrameClassOf<TKFRM_HintProtokoll>());
    EXPECT_EQ(FrameOf<TKHint_Eigenschaften>(), FrameClassOf<TKFRM_HintEigenschaften>());
    // No frame class for the key, a key spelt otherwise, a class that is no key.
    EXPECT_EQ(FrameOf<TKClass_KQQuery>(), nullptr);
    EXPECT_EQ(FrameOf<TKClass_Graphiclayers>(), nullptr);
    EXPECT_EQ(FrameOf<TKClass_NotInTheTable>(), nullptr);
}

TEST_F(FrameRegistrationTest, RunsOncePerStartAndNeedsTheRegistry)
{
    ASSERT_GT(RegisterFrameClasses(), 0);
    const qsizetype count = FrameClassRegistry()->Count();
    EXPECT_EQ(RegisterFrameClasses(), 0);
    EXPECT_EQ(FrameClassRegistry()->Count(), count);

    // A new start: the registry and the name index begin empty.
    RegisterFrameKeyClass(TK_KolvexClass::Of<TKHint_Protokoll>());
    InitFrameClassRegistry();
    EXPECT_FALSE(FrameClassesRegistered());
    EXPECT_FALSE(FindFrameKeyClass(QStringLiteral("TKHint_Protokoll")));
    EXPECT_EQ(RegisterFrameClasses(), count);

    FreeFrameClassRegistry();
    EXPECT_EQ(RegisterFrameClasses(), 0);
    EXPECT_FALSE(FrameClassesRegistered());
}

TEST_F(FrameRegistrationTest, NamesAreFoundExactly)
{
    RegisterFrameKeyClass(TK_KolvexClass::Of<TKHint_Protokoll>());
    EXPECT_EQ(FindFrameKeyClass(QStringLiteral("TKHint_Protokoll")), TK_KolvexClass::Of<TKHint_Protokoll>());
    EXPECT_EQ(FindFrameKeyClass(QStringLiteral("TKClass_StringResourceEntry")),
              TK_KolvexClass::Of<TKClass_StringResourceEntry>());
    EXPECT_FALSE(FindFrameKeyClass(QStringLiteral("tkclass_stringresourceentry")));
    EXPECT_FALSE(FindFrameKeyClass(QStringLiteral("TKClass_GraphicLayers")));
    EXPECT_EQ(FindFrameClassByName(QStringLiteral("TKFRM_NamedCollection"))->ClassName(),
              QStringLiteral("TKFRM_NamedCollection"));
    EXPECT_EQ(FindFrameClassByName(QStringLiteral("TKFRM_UserClassName")), nullptr);
}

} // namespace
} // namespace KolvexFrameRegistration_test
