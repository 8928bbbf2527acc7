// The parameter-reference frame inside the test configuration: the parameter's labels by its
// type, a reference whose parameter is gone, the automatic-value switches and the check of
// value changes.
#include "foundation/frames/TKFRM_InputPropertyRef.h"

#include "config/TK_InputProperty.h"
#include "config/TK_InputPropertyRef.h"
#include "core/messages/MessageText.h"
#include "foundation/TK_Pendra_Analyse.h"
#include "foundation/TK_Pendra_Analyses.h"
#include "foundation/TK_Pendra_Config.h"
#include "tests/config/frames/ConfigFrames_fixture.h"
#include "tests/foundation/Analyses_fixture.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace TKFRM_InputPropertyRef_test {
namespace {

// Plants four parameters, one for each property type under test, and attaches the frame to a
// reference in analysis {A-1} that starts on the numeric parameter {P-1}.
class PropertyRefFrameTest : public AnalysesTest {
protected:
    void SetUp() override
    {
        AnalysesTest::SetUp();
        Ui.emplace();
        // Description and macro name are derived from each other: the first row yields the
        // parameter PHI with the description "PHI description", which the label test rebuilds in
        // the same way.
        for (auto [guid, macro, type] : {std::tuple{"{P-1}", "PHI", iptp_numeric}, std::tuple{"{P-2}", "SOIL", iptp_text},
                                         std::tuple{"{P-3}", "FILE", iptp_filename}, std::tuple{"{P-4}", "DAY", iptp_date}}) {
            TKClass_InputProperty* parameter = Config().InputProperties()->AddInputProperty();
            parameter->SetPropertyGUID(QString::fromLatin1(guid));
            parameter->SetMacroName(QString::fromLatin1(macro));
            parameter->SetDescription(QString::fromLatin1(macro) + u" description"_s);
            parameter->SetPropertyType(type);
        }
        Ref = Config().Pendra_Analyses()->FindAnalyse(u"{A-1}"_s)->PropertyRefs()->AddRef(u"{P-1}"_s);
        Frame = std::make_unique<TKFRM_InputPropertyRef>(nullptr);
        AttachFrame(Frame.get(), Ref);
    }
    void TearDown() override
    {
        // The frame is bound to Ref and uses the user-interface context, so it is destroyed before
        // the context and before the base fixture is torn down.
        Frame.reset();
        Ui.reset();
        AnalysesTest::TearDown();
    }
    std::optional<TUiContextScope> Ui;
    TKClass_InputPropertyRef* Ref = nullptr;
    std::unique_ptr<TKFRM_InputPropertyRef> Frame;
};

TEST_F(PropertyRefFrameTest, ThePickedParameterShowsItsGUIDDescriptionAndType)
{
    EXPECT_EQ(Frame->CBParameter->currentText(), u"PHI"_s);
    struct Case {
        const char* Macro;
        const char* GUID;
        quint16 Type;
    };
    // PHI comes last because the frame already shows it. Starting with SOIL makes every step a
    // real change, including the way back to {P-1}.
    for (const Case& c : {Case{"SOIL", "{P-2}", 3445}, Case{"FILE", "{P-3}", 6464}, Case{"DAY", "{P-4}", 3446},
                          Case{"PHI", "{P-1}", 3444}}) {
        SCOPED_TRACE(c.Macro);
        // Emitting activated stands for the user's pick, since Qt does not send that signal when
        // the index is set by code. The position is looked up by text, so the test does not depend
        // on the order of the list.
        Frame->CBParameter->activated(Frame->CBParameter->findText(QString::fromLatin1(c.Macro)));
        EXPECT_EQ(Ref->GUID(), QString::fromLatin1(c.GUID));
        EXPECT_EQ(Frame->LBGUID->text(), QString::fromLatin1(c.GUID));
        EXPECT_EQ(Frame->LBDescription->text(), QString::fromLatin1(c.Macro) + u" description"_s);
        EXPECT_EQ(Frame->LBType->text(), MessageText(c.Type));
    }
}

TEST_F(PropertyRefFrameTest, AReferenceToADeletedParameterShowsEmptyLabels)
{
    Ref->SetGUID(u"{P-GONE}"_s);
    // The GUID was changed on the reference itself, behind the frame's back, so the frame has to
    // be filled again. An index of -1 is Qt's value for no selection.
    Frame->SetupEdits();
    EXPECT_EQ(Frame->CBParameter->currentIndex(), -1);
    EXPECT_TRUE(Frame->LBGUID->text().isEmpty());
    EXPECT_TRUE(Frame->LBDescription->text().isEmpty());
    EXPECT_TRUE(Frame->LBType->text().isEmpty());
}

TEST_F(PropertyRefFrameTest, TheAutomaticDefaultNeedsTheAllowanceAndTheSeriesCheckFollowsTheButtons)
{
    // The switch for the default starts disabled, because the new reference does not allow an
    // automatic value yet.
    EXPECT_FALSE(Frame->CBAutomaticDefault->isEnabled());
    Frame->CBAllowAutomatic->click();
    EXPECT_TRUE(Ref->AllowAutomaticValue());
    EXPECT_TRUE(Frame->CBAutomaticDefault->isEnabled());
    Frame->CBAutomaticDefault->click();
    EXPECT_TRUE(Ref->AutomaticValueIsDefault());
    // Leaving edit mode disables the switch although the allowance is still set, so both
    // conditions are needed. Edit mode is turned on again for the radio buttons below.
    Frame->SetFrameEditMode(false);
    EXPECT_FALSE(Frame->CBAutomaticDefault->isEnabled());
    Frame->SetFrameEditMode(true);

    EXPECT_TRUE(Frame->RBNone->isChecked());
    // RBNone is checked at the start and therefore stands last: by then another button is checked,
    // so the click really has to bring the reference back from prrsvch_decrease_equal to
    // prrsvch_none.
    const std::pair<QRadioButton*, TPropRefSeriesValueCheck> buttons[] = {
        {Frame->RBIncrease, prrsvch_increase}, {Frame->RBDecrease, prrsvch_decrease},
        {Frame->RBIncreaseEqual, prrsvch_increase_equal}, {Frame->RBDecreaseEqual, prrsvch_decrease_equal},
        {Frame->RBNone, prrsvch_none}};
    for (auto [button, check] : buttons) {
        button->click();
        EXPECT_EQ(Ref->SeriesValueCheck(), check);
    }
}

} // namespace
} // namespace TKFRM_InputPropertyRef_test
