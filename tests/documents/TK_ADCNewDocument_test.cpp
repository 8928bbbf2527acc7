// The kinds of new document and the template of a new rich-text document.
#include "documents/TK_ADCNewDocument.h"

#include "core/collections/TK_Coll.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStream.h"
#include "tests/support/MessagesFixture.h"

#include <gtest/gtest.h>

namespace TK_ADCNewDocument_test {
namespace {

using namespace Qt::StringLiterals;

// Stands in for the graphic document, which the graphics library registers under 135.
class TKClass_GraphicStandIn : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_GraphicStandIn, TK_Kolvex)
public:
    // The choice test recognises the offered object by this type.
    QString GetDocumentType() const override { return u"KGF"_s; }

protected:
    TKClass_GraphicStandIn() = default;
};

class NewDocumentTest : public MessagesFixture {
protected:
    void RegisterClasses() override
    {
        // The base fixture's classes are registered first, then those under test.
        MessagesFixture::RegisterClasses();
        RegisterNewDocumentClasses();
        // The id has to be 135, since the choice test expects its single offered object to be of
        // the class with that id.
        RegisterModelClass<TKClass_GraphicStandIn>(135);
    }
};

TEST_F(NewDocumentTest, TheRTFTemplateHoldsTheEmptyDocumentAfterEveryReset)
{
    TKOwned<TKClass_ADC_NewRTFTemplate> rtf = TK_Kolvex::CreateRoot<TKClass_ADC_NewRTFTemplate>();
    ASSERT_NE(rtf->RTFTemplateData(), nullptr);
    // The fixed length guards the template text itself: comparing with TemplateText alone would
    // still pass if that constant were changed.
    EXPECT_EQ(rtf->RTFTemplateData()->Bytes().size(), 114);
    EXPECT_EQ(rtf->RTFTemplateData()->Bytes(), TKClass_ADC_NewRTFTemplate::TemplateText);
    EXPECT_TRUE(rtf->RTFTemplateData()->Bytes().startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    EXPECT_EQ(rtf->GetDocumentType(), u"RTF"_s);
    EXPECT_EQ(rtf->UserClassName(), GetResMessage(4638));
    // Changed, then reset: the template again, once.
    rtf->RTFTemplateData()->write("more");
    // The extra bytes written above make a reset that does nothing, or that appends a second
    // template, fail the comparison below.
    rtf->ResetProperties();
    // The data is fetched again instead of using a pointer from before the reset, which may have
    // replaced the object.
    ASSERT_NE(rtf->RTFTemplateData(), nullptr);
    EXPECT_EQ(rtf->RTFTemplateData()->Bytes(), TKClass_ADC_NewRTFTemplate::TemplateText);
    // Created by its class id as a stream would create it.
    TKOwned<TK_Kolvex> byID = CreateClassByID(1004);
    ASSERT_NE(byID, nullptr);
    // The pointer is of the base type, so the virtual call shows which class the id produced.
    EXPECT_EQ(byID->GetDocumentType(), u"RTF"_s);
}

TEST_F(NewDocumentTest, TheNewDocumentChoiceOffersOneGraphic)
{
    TKOwned<TKClass_ADC_NewDocument> kinds = TK_Kolvex::CreateRoot<TKClass_ADC_NewDocument>();
    EXPECT_EQ(kinds->UserClassName(), GetResMessage(1661));
    TKOwned<TColl> offered(new TColl);
    // The call fills the passed collection and returns the title of the choice, here the same
    // message as the class name.
    EXPECT_EQ(kinds->ListViewUI_SelectNewClass(offered.get()), GetResMessage(1661));
    ASSERT_EQ(offered->Count(), 1);
    // The collection is not typed to the model class, so the cast also checks what kind of object
    // was put in.
    auto* graphic = dynamic_cast<TK_Kolvex*>(offered->At(0));
    ASSERT_NE(graphic, nullptr);
    // Looks the id up from the object's class name, which ties the offered object to the
    // registration in the fixture.
    EXPECT_EQ(GetKolvexClassGUID(graphic->ClassName()), 135);
    EXPECT_EQ(graphic->GetDocumentType(), u"KGF"_s);
    TCollectionOptions options;
    kinds->GetCollectionClassInfo(options);
    // This flag marks the collection as one that offers a choice of class for a new entry.
    EXPECT_TRUE(options.CollectionFrameOption.testFlag(tcfb_selectnewclass));
    EXPECT_EQ(options.HintRes, 3256);
}

} // namespace
} // namespace TK_ADCNewDocument_test
