// The template dialog of a new foundation action against the foundation-analysis link itself:
// the shown foundation classes with their types and predefined actions are offered, and the
// chosen action becomes the configuration's template.

#include "exchange/commands/TDlgSelectPendraTemplate.h"

#include "config/ClassIDRegistry.h"
#include "config/TK_KolvexConfig.h"
#include "dictionaries/DictionaryClasses.h"
#include "foundation/FoundationStart.h"
#include "foundation/TK_PendraO_Action.h"
#include "foundation/TK_PendraO_Actions.h"
#include "foundation/TK_Pendra_Config.h"
#include "foundation/TK_Pendra_FoundationClass.h"
#include "foundation/TK_Pendra_FoundationClasses.h"
#include "foundation/TK_Pendra_FoundationType.h"
#include "foundation/TK_Pendra_FoundationTypes.h"
#include "projects/KolvexObjectCalcServices.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QTreeWidgetItemIterator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TDlgSelectPendraTemplate_test {
namespace {

// Builds a foundation configuration with one shown and one hidden class, each with a type and a
// predefined action, and lets the template dialog choose from it. The dialog reaches the data
// through the installed foundation services, so SetUp creates the program configuration, then the
// foundation configuration, and installs the services last. TearDown undoes this in reverse order.
// The choice is read back from the global configuration and not from the dialog.
class PendraTemplateDialogTest : public MessagesFixture {
protected:
    void RegisterClasses() override
    {
        RegisterStreamClasses();
        RegisterDictionaryClasses();
        RegisterFoundationClasses();
    }
    void SetUp() override
    {
        MessagesFixture::SetUp();
        ASSERT_TRUE(Dir.isValid());
        // Creates an empty KOLVEX.INI, so the folder already holds one when CreateProgramConfig
        // receives it.
        QFile ini(Dir.filePath(u"KOLVEX.INI"_s));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.close();
        CreateProgramConfig(Dir.path());
        CreatePendraGlobalConfig();
        TKClass_Pendra_FoundationClasses* classes = PendraGlobalConfig()->Pendra_FoundationClasses();
        for (auto [className, typeName, action, shown] :
             {std::tuple{"Shallow", "Pad", "Pad 2 m", true}, std::tuple{"Deep", "Pile", "Pile 0.6 m", false}}) {
            TKClass_Pendra_FoundationClass* foundationClass = classes->AddFoundationClass();
            foundationClass->SetName(QString::fromLatin1(className));
            // Value 4 carries the shown flag: true for Shallow, false for Deep.
            foundationClass->SetPVBoolean(4, shown);
            TKClass_Pendra_FoundationType* type = foundationClass->FoundationTypes()->AddFoundationType();
            type->SetName(QString::fromLatin1(typeName));
            type->PreDefinedFoundations()->AddAction()->SetName(QString::fromLatin1(action));
        }
        InstallFoundationServices();
    }
    void TearDown() override
    {
        UninstallFoundationServices();
        FreePendraGlobalConfig();
        FreeProgramConfig();
        MessagesFixture::TearDown();
    }
    QTemporaryDir Dir;
};

TEST_F(PendraTemplateDialogTest, TheShownClassesOfferTheirActionsAndTheChosenOneBecomesTheTemplate)
{
    // The dialog is given this pointer below, so a missing service has to stop the test here.
    ASSERT_NE(KolvexFoundationAnalysis(), nullptr);
    TDlgSelectPendraTemplate* dialog = TKolvexSubForm::Create<TDlgSelectPendraTemplate>(nullptr);
    dialog->ObjectTypeDesc = u"K1GRACTN"_s;
    dialog->Analysis = KolvexFoundationAnalysis();
    dialog->BuildTemplateTree();
    QStringList items;
    QTreeWidgetItem* action = nullptr;
    // The iterator visits a parent before its children, so the list gives class, type, action.
    // Deep, Pile and "Pile 0.6 m" would follow if the hidden class were offered.
    for (QTreeWidgetItemIterator it(dialog->TVTemplates); *it; ++it) {
        items.append((*it)->text(0));
        if ((*it)->text(0) == u"Pad 2 m"_s)
            action = *it;
    }
    EXPECT_EQ(items, (QStringList{u"Shallow"_s, u"Pad"_s, u"Pad 2 m"_s})) << "only the shown class";
    EXPECT_FALSE(dialog->ButtonOK->isEnabled());
    // First child of the first class, which is the type Pad. OK must stay disabled for it, as only
    // an action can be a template.
    dialog->TVTemplates->setCurrentItem(dialog->TVTemplates->topLevelItem(0)->child(0));
    EXPECT_FALSE(dialog->ButtonOK->isEnabled()) << "a type is no template";
    ASSERT_NE(action, nullptr);
    dialog->TVTemplates->setCurrentItem(action);
    EXPECT_TRUE(dialog->ButtonOK->isEnabled());
    dialog->ButtonOK->click();
    // Clicking OK has stored the chosen action in the global configuration, where it is found by
    // name.
    EXPECT_EQ(PendraGlobalConfig()->ActionTemplate()->Name(), u"Pad 2 m"_s);
    dialog->Free();
}

} // namespace
} // namespace TDlgSelectPendraTemplate_test
