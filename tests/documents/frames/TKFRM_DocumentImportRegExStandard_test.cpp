// The editor frame of an import format, driven offscreen as a user edits it.
#include "documents/frames/TKFRM_DocumentImportRegExStandard.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "documents/TK_DocImportDepths.h"
#include "documents/TK_DocumentImportRegExStandards.h"
#include "tests/support/MessagesFixture.h"
#include "tests/ui/forms/IconTheme_fixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TKFRM_DocumentImportRegExStandard_test {
namespace {

class ImportFormatFrameTest : public MessagesFixture {
protected:
    void RegisterClasses() override
    {
        MessagesFixture::RegisterClasses();
        RegisterDocumentImportClasses();
    }
};

TEST_F(ImportFormatFrameTest, EditsTheFormatAndMovesTheDefault)
{
    TKOwned<TKClass_DocumentImportRegExStandards> formats = TK_Kolvex::CreateRoot<TKClass_DocumentImportRegExStandards>();
    TKClass_DocumentImportRegExStandard* first = formats->AddFormat();
    first->SetName(u"old default"_s);
    first->SetIsDefault(true);
    TKClass_DocumentImportRegExStandard* format = formats->AddFormat();
    auto frame = std::make_unique<TKFRM_DocumentImportRegExStandard>(nullptr);
    frame->SetPropertyClassObject(format, nullptr);
    frame->SetupEdits();
    frame->show();
    EXPECT_EQ(frame->lbl_Name->Caption(), MessageText(1087) + u':');
    EXPECT_EQ(frame->spd_Info->toolTip(), MessageText(5588));
    // The button's picture is a row of the icon table, not a numbered cell.
    EXPECT_NE(ImageIconRowOf(u"glyph"_s, frame->spd_Info->Glyph()), nullptr);

    // Typing goes into the format.
    QTest::keyClicks(frame->tbx_Name, u"Core"_s);
    EXPECT_EQ(format->Name(), u"Core"_s);
    frame->mem_RegEx->setPlainText(u"(?<OBJECTNAME>[A-Z0-9]+)_(?<DEPTHFROM>[0-9.]+)_(?<DEPTHTO>[0-9.]+)"_s);
    EXPECT_EQ(format->RegEx(), frame->mem_RegEx->toPlainText());
    QTest::keyClicks(frame->tbx_Example, u"B12_3.50_5.00.jpg"_s);
    EXPECT_EQ(format->Example(), u"B12_3.50_5.00.jpg"_s);

    // Checking moves the default here; unchecking shows the stored flag again.
    frame->cbx_Default->click();
    EXPECT_TRUE(format->IsDefault());
    EXPECT_FALSE(first->IsDefault());
    frame->cbx_Default->click();
    EXPECT_TRUE(frame->cbx_Default->isChecked());
    EXPECT_TRUE(format->IsDefault());

}

} // namespace
} // namespace TKFRM_DocumentImportRegExStandard_test
