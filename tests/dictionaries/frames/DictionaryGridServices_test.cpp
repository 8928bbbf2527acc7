/*
 * Checks how the grid's questions about a dictionary, its default long texts and its SEP3 option,
 * are answered from a loaded dictionary found by descriptor. The fixture builds the dictionary in
 * memory, installs a registration that returns it, then installs the service; the tests ask
 * through the free grid functions. Both installations are global state, so every test has to leave
 * them as TearDown expects.
 */
#include "dictionaries/frames/DictionaryGridServices.h"

#include "dictionaries/DictionaryOptions.h"
#include "core/messages/KolvexMessages.h"
#include "dictionaries/DictionaryRegistrationServices.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryTree.h"
#include "dictionaries/TK_DictionaryTreeNode.h"
#include "dictionaries/TK_DictionaryTreeNodes.h"
#include "tests/dictionaries/Dictionaries_fixture.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/grid/KolvexCxGridServices.h"

#include <gtest/gtest.h>

namespace DictionaryGridServices_test {
namespace {

// A registration that holds one dictionary under the descriptor "SOIL".
class TOneDictionaryRegistration final : public IKolvexDictionaryRegistration {
public:
    // Ignoring case lets "soil" and "SOIL" find the same dictionary; another descriptor such as
    // "OTHER" gives nullptr, the case of an unknown dictionary.
    IKolvexDictionary* GetDictionaryByDescriptor(const QString& descriptor) override
    {
        return descriptor.compare(QStringLiteral("SOIL"), Qt::CaseInsensitive) == 0 ? Dictionary : nullptr;
    }
    IKolvexDictionary* Dictionary = nullptr;   // not owned
};

// Another service that a test installs.
class TOtherGridDictionaries final : public IKolvexGridDictionaries {
public:
    bool IsSEP3(const QString&) override { return true; }
    QStringList GetDefaultLongs(const QString&, const QString&) override { return {QStringLiteral("other")}; }
};

// The soil dictionary G Gravel, S Sand, fS Fine sand, E (no long text) with the class "Coarse"
// (class data "COARSE") holding G and S, registered as "SOIL".
class DictionaryGridServicesTest : public DictionaryFixture {
protected:
    void SetUp() override
    {
        DictionaryFixture::SetUp();
        Soil = NewDictionary(QStringLiteral("SOIL"));
        // Added unsorted, so the sorted lists expected below cannot come from the insertion order.
        for (const auto& [code, text] : QList<QPair<QString, QString>>{
                 {"S", "Sand"}, {"G", "Gravel"}, {"fS", "Fine sand"}, {"E", ""}}) {
            AddCode(Soil->Codes(), code, text);
        }
        Soil->REFRESH_CodesRuntimes();
        TKClass_DictionaryTreeNode* coarse =
            Soil->DictionaryTree()->RootNode()->GetChildNodes()->AddNode(dicttn_class, QStringLiteral("Coarse"));
        coarse->SetNodeData(QStringLiteral("COARSE"));
        coarse->GetChildNodes()->AddNode(dicttn_code, QStringLiteral("S"));
        coarse->GetChildNodes()->AddNode(dicttn_code, QStringLiteral("G"));
        Registration.Dictionary = Soil.get();
        FPrevious = InstallKolvexDictionaryRegistration(&Registration);
        InstallDictionaryGridServices();
    }
    void TearDown() override
    {
        // The service goes before the registration it asks, and the registration before the
        // dictionary it points to without owning it.
        UninstallDictionaryGridServices();
        InstallKolvexDictionaryRegistration(FPrevious);
        Soil.reset();
        DictionaryFixture::TearDown();
    }

    TKOwned<TKClass_Dictionary> Soil;
    TOneDictionaryRegistration Registration;
    IKolvexDictionaryRegistration* FPrevious = nullptr;
};

TEST_F(DictionaryGridServicesTest, TheGridAsksTheLoadedDictionary)
{
    // The default long texts of a class, sorted, with the grid's one empty first entry.
    EXPECT_EQ(KolvexGridDefaultLongs(QStringLiteral("soil"), QStringLiteral("U\tCOARSE"), dicblo_AddEmptyEntry),
              QStringList({"", "Gravel", "Sand"}));
    // All codes; the code without long text gives no second empty entry.
    EXPECT_EQ(KolvexGridDefaultLongs(QStringLiteral("SOIL"), QString(), dicblo_AddEmptyEntry),
              QStringList({"", "Fine sand", "Gravel", "Sand"}));
    EXPECT_EQ(KolvexGridDefaultLongs(QStringLiteral("SOIL"), QString(), 0), QStringList({"Fine sand", "Gravel", "Sand"}));
    // An unknown class gives just the empty entry; it does not fall back to all codes.
    EXPECT_EQ(KolvexGridDefaultLongs(QStringLiteral("SOIL"), QStringLiteral("U\tNONE"), dicblo_AddEmptyEntry),
              QStringList({""}));
    EXPECT_EQ(KolvexGridDefaultLongs(QStringLiteral("OTHER"), QString(), 0), QStringList());

    EXPECT_FALSE(KolvexGridIsSEP3(QStringLiteral("SOIL")));
    // Set on the live dictionary after the service was installed: the answer turns from false to
    // true, so it is read at the time of the question.
    Soil->Description()->SetOptions(DictionaryOptions::SEP3);
    EXPECT_TRUE(KolvexGridIsSEP3(QStringLiteral("soil")));
    EXPECT_FALSE(KolvexGridIsSEP3(QStringLiteral("OTHER")));
}

TEST_F(DictionaryGridServicesTest, UninstallingLeavesOtherServices)
{
    Soil->Description()->SetOptions(DictionaryOptions::SEP3);
    UninstallDictionaryGridServices();
    // Without the service: no SEP3 answer, and the table layer's list of all codes.
    EXPECT_FALSE(KolvexGridIsSEP3(QStringLiteral("SOIL")));
    // The class restriction has no effect here, and an empty text leads the list although the
    // flags are 0.
    EXPECT_EQ(KolvexGridDefaultLongs(QStringLiteral("SOIL"), QStringLiteral("U\tCOARSE"), 0),
              QStringList({"", "Fine sand", "Gravel", "Sand"}));

    TOtherGridDictionaries other;
    InstallKolvexGridDictionaries(&other);
    // Must leave a service alone that is not its own; the answer "other" below shows that it is
    // still installed.
    UninstallDictionaryGridServices();
    EXPECT_EQ(KolvexGridDefaultLongs(QStringLiteral("SOIL"), QString(), 0), QStringList({"other"}));
    // The service is a local object and the uninstall in TearDown would leave it in place, so the
    // pointer has to be cleared before the object goes out of scope.
    InstallKolvexGridDictionaries(nullptr);
}

TEST_F(DictionaryGridServicesTest, TheNotInListHintNamesTheHelpKeyWhileInstalled)
{
    EXPECT_EQ(KolvexNotInListHint(), GetNotInListHint(true));
    EXPECT_NE(KolvexNotInListHint(), GetResMessage(1636));
    UninstallDictionaryGridServices();
    EXPECT_EQ(KolvexNotInListHint(), GetResMessage(1636));
    // Restores the state SetUp left, so TearDown has a service to remove.
    InstallDictionaryGridServices();
}

} // namespace
} // namespace DictionaryGridServices_test
