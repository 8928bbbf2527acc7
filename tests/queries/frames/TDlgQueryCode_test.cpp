// The code preview: the codes of a dictionary a search text finds (patterns with "%" and "_"
// with regard to case, INTREE terms over the code tree), and the dialog registered at start as
// the code-preview kind, with its caption, list and column sorting.

#include "queries/frames/TDlgQueryCode.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/util/KolvexInteraction.h"
#include "dictionaries/DictionaryClasses.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryTree.h"
#include "dictionaries/TK_DictionaryTreeNode.h"
#include "dictionaries/TK_DictionaryTreeNodes.h"
#include "queries/frames/QueriesFrames.h"
#include "config/KolvexStartupSteps.h"
#include "tables/KolvexTableServices.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"
#include "tests/support/ModalDialogDriver.h"

#include <QtCore/QCollator>
#include <QtCore/QLocale>
#include <QtCore/QTimer>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TDlgQueryCode_test {
namespace {

void RegisterCodeTestClasses()
{
    RegisterStreamClasses();
    RegisterDictionaryClasses();
}

// The loaded dictionaries of the test by descriptor.
class TTestDictionaries : public IKolvexDictionaryRegistration {
public:
    IKolvexDictionary* GetDictionaryByDescriptor(const QString& descriptor) override
    {
        return descriptor == u"PETRO"_s ? Petro : nullptr;
    }
    TKClass_Dictionary* Petro = nullptr;
};

// PETRO "Petrography": S "Sand", fS "Fine sand", mS "Medium sand", gS "Coarse sand", G "Gravel",
// u "silty"; the tree (when built) holds S with fS and mS below it, and G.
class QueryCodeTest : public GraphicsFramesFixture {
protected:
    QueryCodeTest() : GraphicsFramesFixture(&RegisterCodeTestClasses) {}
    void StartFrames() override
    {
        TKStartupSteps steps;
        RegisterQueriesFramesStartupSteps(steps);
        for (const TKStartupStep* step : steps.Steps())
            step->Start();
    }
    void SetUp() override
    {
        GraphicsFramesFixture::SetUp();
        Petro = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
        Petro->PrepareEmptyDictionary(u"PETRO"_s, u"Petrography"_s, u",()-+"_s, 0, 1);
        for (const auto& [code, text] : {std::pair{u"S"_s, u"Sand"_s}, std::pair{u"fS"_s, u"Fine sand"_s},
                                         std::pair{u"mS"_s, u"Medium sand"_s}, std::pair{u"gS"_s, u"Coarse sand"_s},
                                         std::pair{u"G"_s, u"Gravel"_s}, std::pair{u"u"_s, u"silty"_s}}) {
            auto* item = ObjectAs<TKClass_DictionaryCode>(
                Petro->Codes()->AddClassToCollection(ClassOf<TKClass_DictionaryCode>()));
            item->SetCode(code);
            item->SetDefaultLong(text);
        }
        Petro->REFRESH_CodesRuntimes();
        Dictionaries.Petro = Petro.get();
        FPrevious = InstallKolvexDictionaryRegistration(&Dictionaries);
    }
    void TearDown() override
    {
        InstallKolvexDictionaryRegistration(FPrevious);
        Petro.reset();
        GraphicsFramesFixture::TearDown();
    }
    void BuildTree()
    {
        TKClass_DictionaryTreeNode* root = Petro->DictionaryTree()->RootNode();
        TKClass_DictionaryTreeNode* sands = root->GetChildNodes()->AddNode(dicttn_class, u"Sands"_s);
        TKClass_DictionaryTreeNode* sand = sands->GetChildNodes()->AddNode(dicttn_code, u"S"_s);
        sand->GetChildNodes()->AddNode(dicttn_code, u"fS"_s);
        sand->GetChildNodes()->AddNode(dicttn_code, u"mS"_s);
        root->GetChildNodes()->AddNode(dicttn_code, u"G"_s);
    }
    QString Found(const QString& SearchText) const
    {
        QStringList codes;
        for (const TKClass_DictionaryCode* code : TDlgQueryCode::FoundCodes(*Petro, SearchText))
            codes.append(code->Code());
        return codes.join(u',');
    }
    static QStringList Column(const QTreeWidget& List, int Column)
    {
        QStringList texts;
        for (int i = 0; i < List.topLevelItemCount(); ++i)
            texts.append(List.topLevelItem(i)->text(Column));
        return texts;
    }

    TKOwned<TKClass_Dictionary> Petro;
    TTestDictionaries Dictionaries;

private:
    IKolvexDictionaryRegistration* FPrevious = nullptr;
};

struct TFindCase {
    const char16_t* Search;
    bool Tree;
    const char16_t* Found;
};

TEST_F(QueryCodeTest, TheSearchTextFindsCodesByPatternAndTree)
{
    // Dictionary order is the sorted code order: G, S, fS, gS, mS, u.
    const TFindCase table[] = {
        {u"", false, u""},
        {u"%S", false, u"S,fS,gS,mS"},
        {u"_S", false, u"fS,gS,mS"},
        {u"s", false, u""},                         // with regard to case
        {u"S,%S", false, u"S,S,fS,gS,mS"},          // a code matching two entries comes twice
        {u"INTREE(S)", false, u""},                 // no tree: INTREE terms find nothing
        {u"INTREE(S)", true, u"S,fS,mS"},
        {u"G,INTREE(S)", true, u"G,S,fS,mS"},       // the tree's codes after the patterns
        {u"INTREE(X)", true, u""},
    };
    bool built = false;
    for (const TFindCase& c : table) {
        if (c.Tree && !built) {
            BuildTree();
            built = true;
        }
        if (!c.Tree && built)
            continue;
        EXPECT_EQ(Found(QString::fromUtf16(c.Search)), QString::fromUtf16(c.Found))
            << QString::fromUtf16(c.Search).toStdString() << (c.Tree ? " with tree" : "");
    }
}

TEST_F(QueryCodeTest, TheRegisteredDialogListsTheCodesAndSortsByTheClickedColumn)
{
    ASSERT_TRUE(HasKolvexDialog(kdlg_QueryCode));
    TModalDialogDriver driver;
    QString label;
    QStringList codes;
    QStringList texts;
    QStringList header;
    QStringList byText;
    QStringList byCode;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TDlgQueryCode*>(dialog);
        ASSERT_NE(form, nullptr);
        label = form->LabelCode->text();
        codes = Column(*form->CodeLV, 0);
        texts = Column(*form->CodeLV, 1);
        header = {form->CodeLV->headerItem()->text(0), form->CodeLV->headerItem()->text(1)};
        Q_EMIT form->CodeLV->header()->sectionClicked(1);
        EXPECT_EQ(form->ColumnToSort, 1);
        byText = Column(*form->CodeLV, 0);
        Q_EMIT form->CodeLV->header()->sectionClicked(0);
        byCode = Column(*form->CodeLV, 0);
        QTimer::singleShot(0, dialog, [dialog] { TModalDialogDriver::ClickButton(dialog, u"OK"_s); });
    });
    TKQueryCodeArguments arguments(u"PETRO"_s, u"%S,G"_s);
    EXPECT_EQ(ShowKolvexDialog(kdlg_QueryCode, arguments), mrOk);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, u"Dictionary search: Petrography"_s);
    EXPECT_EQ(label, u"%S,G"_s);
    EXPECT_EQ(header, (QStringList{u"Code"_s, u"Text"_s}));
    EXPECT_EQ(codes, (QStringList{u"G"_s, u"S"_s, u"fS"_s, u"gS"_s, u"mS"_s}));
    EXPECT_EQ(texts, (QStringList{u"Gravel"_s, u"Sand"_s, u"Fine sand"_s, u"Coarse sand"_s, u"Medium sand"_s}));
    // By long text: Coarse, Fine, Gravel, Medium, Sand.
    EXPECT_EQ(byText, (QStringList{u"gS"_s, u"fS"_s, u"G"_s, u"mS"_s, u"S"_s}));
    // By the locale's collation with regard to case.
    QStringList collated = codes;
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseSensitive);
    std::sort(collated.begin(), collated.end(), collator);
    EXPECT_EQ(byCode, collated);

    // A dictionary that is not loaded shows nothing.
    TKQueryCodeArguments unknown(u"NONE"_s, u"%"_s);
    EXPECT_EQ(ShowKolvexDialog(kdlg_QueryCode, unknown), mrNone);
    EXPECT_EQ(driver.Records().size(), 1);
}

} // namespace
} // namespace TDlgQueryCode_test
