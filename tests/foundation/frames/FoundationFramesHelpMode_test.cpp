// The pictures of the help: every frame of the link shows sample values in help mode, bound to
// nothing and without any database.
#include "foundation/frames/TKFRM_InputPropertyRef.h"
#include "core/messages/KolvexMessages.h"
#include "foundation/frames/TKFRM_PendraO_Action.h"
#include "foundation/frames/TKFRM_PendraO_Analyse.h"
#include "foundation/frames/TKFRM_PendraO_AnalyseExecute.h"
#include "foundation/frames/TKFRM_PendraO_Analyse_ExeResults.h"
#include "foundation/frames/TKFRM_PendraO_GroundMass.h"
#include "foundation/frames/TKFRM_Pendra_Analyse.h"
#include "foundation/frames/TKFRM_Pendra_Analyse_ExeResultType.h"
#include "foundation/frames/TKFRM_Pendra_Analyse_FD_Type.h"
#include "foundation/frames/TKFRM_Pendra_Analyse_GM_GBehaviour.h"
#include "foundation/frames/TKFRM_Pendra_Analyse_Model.h"
#include "foundation/frames/TKFRM_Pendra_Analyse_Norm.h"
#include "foundation/frames/TKFRM_Pendra_Config.h"
#include "foundation/frames/TKFRM_Pendra_FoundationClass.h"
#include "foundation/frames/TKFRM_Pendra_FoundationType.h"
#include "foundation/frames/TKFRM_Pendra_ParameterTranslation.h"
#include "foundation/frames/TKFRM_Pendra_Unit.h"
#include "foundation/frames/TKFRM_Pendra_UnitSystem.h"
#include "foundation/frames/frm_PendraO_GroundUnit.h"
#include "tests/config/frames/ConfigFrames_fixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/grid/KolvexCxTreeList.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace FoundationFramesHelpMode_test {
namespace {

// The texts a frame shows: its edits, drop-downs, labels and tree nodes.
QStringList Shown(const QWidget& frame)
{
    QStringList texts;
    // findChildren walks the whole subtree, so the edits of nested panels and sub-frames count
    // too, and hidden widgets are read just like visible ones.
    for (const QLineEdit* edit : frame.findChildren<QLineEdit*>())
        texts += edit->text();
    for (const QComboBox* combo : frame.findChildren<QComboBox*>()) {
        // Every entry of a drop-down is taken, not just the current one, so a sample is found even
        // when the frame only offers it without selecting it.
        for (int i = 0; i < combo->count(); ++i)
            texts += combo->itemText(i);
    }
    for (const QTreeWidget* tree : frame.findChildren<QTreeWidget*>()) {
        // The pattern "*" matches any text and MatchRecursive descends below the top level, so
        // nodes at every depth are returned. Only column 0 is read.
        for (const QTreeWidgetItem* item : tree->findItems(u"*"_s, Qt::MatchWildcard | Qt::MatchRecursive))
            texts += item->text(0);
    }
    for (const QLabel* label : frame.findChildren<QLabel*>())
        texts += label->text();
    return texts;
}

// Adds the user-interface context to the configuration fixture. The context sits in an optional so
// that it can start after the base SetUp and end before the base TearDown, instead of following
// the lifetime of the fixture object.
class HelpModeTest : public ConfigFrameTest {
protected:
    void SetUp() override
    {
        ConfigFrameTest::SetUp();
        Ui.emplace();
    }
    void TearDown() override
    {
        Ui.reset();
        ConfigFrameTest::TearDown();
    }
    std::optional<TUiContextScope> Ui;
};

// Builds the frame without a parent, switches it to help mode without attaching an object, and
// reads it. The texts are returned by value, so they outlive the frame, which is destroyed on
// return. Each instantiation has the same signature, which lets one table hold them for different
// frame classes.
template <class Frame>
QStringList HelpTexts()
{
    Frame frame(nullptr);
    frame.SetHelpCtrlClassMode(1);
    return Shown(frame);
}

TEST_F(HelpModeTest, EveryFrameShowsItsSampleValues)
{
    // Each row pairs one expected text with the function that builds and reads its frame. The same
    // sample may stand in several rows, as "Bearing capacity" does, because it is only looked for
    // in the texts of its own row.
    const std::pair<const char*, std::function<QStringList()>> cases[] = {
        {"Run north", &HelpTexts<TKFRM_PendraO_AnalyseExecute>},
        {"Spudcan 1", &HelpTexts<TKFRM_PendraO_Action>},
        {"Bearing capacity", &HelpTexts<TKFRM_PendraO_Analyse>},
        {"Run 1 - Spudcan 1 - Ground model 1", &HelpTexts<TKFRM_PendraO_Analyse_ExeResults>},
        {"Slope north", &HelpTexts<TKFRM_PendraO_GroundMass>},
        {"Clay", &HelpTexts<TKFRM_PendraO_GroundUnit>},
        {"3.0", &HelpTexts<TKFRM_Pendra_Config>},
        {"Bearing capacity", &HelpTexts<TKFRM_Pendra_Analyse>},
        {"drained", &HelpTexts<TKFRM_Pendra_Analyse_GM_GBehaviour>},
        {"Bearing capacity", &HelpTexts<TKFRM_Pendra_Analyse_Model>},
        {"EC7", &HelpTexts<TKFRM_Pendra_Analyse_Norm>},
        {"Bearing capacity", &HelpTexts<TKFRM_Pendra_Analyse_ExeResultType>},
        {"zBot", &HelpTexts<TKFRM_Pendra_ParameterTranslation>},
        {"Shallow foundations", &HelpTexts<TKFRM_Pendra_FoundationClass>},
        {"Metre", &HelpTexts<TKFRM_Pendra_Unit>},
        {"SI", &HelpTexts<TKFRM_Pendra_UnitSystem>},
        {"Par1", &HelpTexts<TKFRM_InputPropertyRef>},
    };
    for (const auto& [sample, texts] : cases) {
        SCOPED_TRACE(sample);
        // The comparison is exact and against whole entries: "SI" is not satisfied by a longer
        // text that merely contains it. A miss does not end the loop, so the remaining frames are
        // still checked.
        EXPECT_TRUE(texts().contains(QString::fromLatin1(sample)));
    }
    // The foundation types' sample is the spudcan's own text.
    EXPECT_TRUE(HelpTexts<TKFRM_Pendra_Analyse_FD_Type>().contains(GetResMessage(4320)));
    // Both frames must show the same message, looked up by its number rather than written out, so
    // the check does not depend on the wording of the text.
    EXPECT_TRUE(HelpTexts<TKFRM_Pendra_FoundationType>().contains(GetResMessage(4320)));
}

} // namespace
} // namespace FoundationFramesHelpMode_test
