// The undo store of the graphic document: the limits of the editor options, the position, the
// menu caption and the layout bit while a step is written.
#include "graphics/document/TK_Graphic.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexStream.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/primitives/KolvexDXFExportOptions.h"
#include "tests/graphics/document/TK_Graphic_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_Graphic_Undo_test {
namespace {

class UndoOptions : public IKolvexDXFExportOptions {
public:
    qint32 UndoStepCount() const override { return Count; }
    qint32 UndoStepMemory() const override { return MemoryKB; }
    qint32 Count = 5;
    qint32 MemoryKB = 5000;
};

class GraphicUndoTest : public GraphicFixture {
protected:
    void SetUp() override
    {
        GraphicFixture::SetUp();
        InstallDXFExportOptions(&Options);
        Graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        Graphic->GetGraphicLayers()->SetActLayer(1);
    }
    void TearDown() override
    {
        Graphic.reset();
        InstallDXFExportOptions(nullptr);
        GraphicFixture::TearDown();
    }
    // The size of one step of the unchanged document.
    qint64 StepSize()
    {
        Graphic->PrepareBackFunction();
        return Graphic->BackSteps()->Step(0)->TheStream()->Size();
    }

    UndoOptions Options;
    TKOwned<TKClass_Graphic> Graphic;
};

TEST_F(GraphicUndoTest, LimitsOfCountAndMemory)
{
    const qint64 size = StepSize();
    ASSERT_GT(size, 0);
    struct Case {
        qint32 Count;
        qint32 MemoryKB;   // 0: room for three steps
        qint64 DocumentSize;
        bool Reset;        // a first step stored by ResetBackStream
        qint32 Stored;
        qint32 Kept;
    };
    const Case cases[] = {
        {0, 5000, 0, false, 4, 0},             // count 0: never a step
        {0, 5000, 0, true, 4, 1},              // only the first state of the reset
        {5, 5000, 0, false, 3, 3},
        {5, 5000, 0, false, 9, 6},             // the setting plus one
        {1, 5000, 0, true, 4, 2},
        {5, 0, 0, false, 9, 4},                // trimmed by the memory of the steps before
        {5, 100, 200 * 1024, false, 3, 0},     // one step does not fit
        {5, 100, 200 * 1024, true, 3, 1},      // nor with the single first step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Count << " " << c.MemoryKB << " " << c.Stored);
        Options.Count = c.Count;
        Options.MemoryKB = c.MemoryKB ? c.MemoryKB : qint32((3 * size + 1023) / 1024);
        if (c.MemoryKB == 0)
            ASSERT_LT(Options.MemoryKB * 1024, 4 * size) << "steps too small for the memory case";
        Graphic->TheSize = c.DocumentSize;
        Graphic->InitialisizeBackSteps();
        if (c.Reset)
            Graphic->ResetBackStream();
        for (qint32 i = 0; i < c.Stored; ++i)
            Graphic->StoreToBackStream(QString::number(i) + u' ', 1518, true);
        EXPECT_EQ(Graphic->GetBackStepCount(), c.Kept);
        EXPECT_EQ(Graphic->GetActBackStep(), c.Kept);
        EXPECT_EQ(Graphic->GetBackStepMemory(), c.Kept > 0 ? (c.Kept - 1) * size : 0);
        EXPECT_EQ(Graphic->AllowBack(), c.Kept > 1);
        EXPECT_FALSE(Graphic->AllowRecall());
        if (c.Kept > 0 && !(c.Reset && c.Kept == 1)) {
            // The newest step is the last one stored.
            EXPECT_EQ(Graphic->BackSteps()->Step(c.Kept - 1)->StepName,
                      QString::number(c.Stored - 1) + u' ' + MessageText(1518));
        }
    }
}

TEST_F(GraphicUndoTest, PositionCaptionAndRedoSteps)
{
    // Without a store the caption is the message as it stands.
    EXPECT_EQ(Graphic->GetBackStepMenuName(), MessageText(1667));
    EXPECT_FALSE(Graphic->AllowBack());
    EXPECT_EQ(Graphic->GetBackStepMemory(), 0);

    Graphic->PrepareBackFunction();
    EXPECT_EQ(Graphic->GetBackStepCount(), 1);
    EXPECT_EQ(Graphic->GetActBackStep(), 1);
    EXPECT_FALSE(Graphic->AllowBack());
    Graphic->StoreToBackStream(QString(), 1533, false);
    Graphic->StoreToBackStream(QString(), 1535, false);
    EXPECT_TRUE(Graphic->AllowBack());
    const QString caption = MessageText(1667);
    const qsizetype tab = caption.indexOf(u'\t');
    ASSERT_GT(tab, 0) << caption.toStdString();
    EXPECT_EQ(Graphic->GetBackStepMenuName(), caption.left(tab) + u": "_s + MessageText(1535) + caption.mid(tab));

    // The window undoes one step: redo is possible, and a new step drops it.
    Graphic->BackSteps()->ActStep = 2;
    EXPECT_TRUE(Graphic->AllowRecall());
    EXPECT_EQ(Graphic->GetBackStepMenuName(), caption.left(tab) + u": "_s + MessageText(1533) + caption.mid(tab));
    Graphic->StoreToBackStream(QString(), 1536, false);
    EXPECT_EQ(Graphic->GetBackStepCount(), 3);
    EXPECT_EQ(Graphic->BackSteps()->Step(2)->StepName, MessageText(1536));
    EXPECT_FALSE(Graphic->AllowRecall());

    // A pending property change of the selected element names the element.
    auto* element = ObjectAs<TKClass_GraphicElementar>(
        Graphic->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_ProbeElement>()));
    element->Basic()->SetLayer(1);
    element->SetSelectionFlag(true);
    Graphic->K4_SelectionChangedSelectUnknown();
    Graphic->IsChangedGraph = true;
    EXPECT_TRUE(Graphic->BackStepInProps());
    EXPECT_EQ(Graphic->GetBackStepMenuName(),
              caption.left(tab) + u": "_s + element->UserClassName() + u' ' + MessageText(1520) + caption.mid(tab));
    Graphic->BackSteps()->ActStep = 1;
    EXPECT_TRUE(Graphic->AllowBack());

    // Freezing keeps the setting plus two steps.
    Options.Count = 1;
    Graphic->FreezeBackStream();
    EXPECT_EQ(Graphic->GetBackStepCount(), 2);
    EXPECT_EQ(Graphic->GetActBackStep(), 1);

    // A quick layout is never edited.
    Graphic->SetIsQuickLayout(true);
    EXPECT_FALSE(Graphic->AllowBack());
    EXPECT_FALSE(Graphic->AllowRecall());
}

TEST_F(GraphicUndoTest, LayoutBitStaysOnTheDocumentAlsoWhenWritingFails)
{
    Graphic->InitialisizeBackSteps();
    Graphic->SetIsLayout(true);
    Graphic->StoreToBackStream(u"x "_s, 1518, false);
    ASSERT_EQ(Graphic->GetBackStepCount(), 1);
    EXPECT_TRUE(Graphic->GraphicOption(kgo_Layout));
    TKolvexStream* stream = Graphic->BackSteps()->Step(0)->TheStream();
    stream->seek(0);
    TKOwned<TKClass_Graphic> restored = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    restored->LoadKolvexClassFromStream(stream);
    EXPECT_FALSE(restored->GraphicOption(kgo_Layout));

    Graphic->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_ProbeElement>());
    TKClass_ProbeElement::Refuse = true;
    Graphic->StoreToBackStream(u"y "_s, 1518, false);
    TKClass_ProbeElement::Refuse = false;
    EXPECT_EQ(Graphic->GetBackStepCount(), 1);
    EXPECT_TRUE(Graphic->GraphicOption(kgo_Layout));
    EXPECT_TRUE(Graphic->IsLayout());
}

TEST_F(GraphicUndoTest, LargeDocumentsShowTheUndoProgress)
{
    TKRecordingInteraction interaction;
    TKInteractionGuard guard(interaction);
    Options.MemoryKB = 20000;
    Graphic->InitialisizeBackSteps();
    Graphic->TheSize = 1024000;
    Graphic->StoreToBackStream(QString(), 1518, false);
    EXPECT_TRUE(interaction.Captions.isEmpty());
    Graphic->TheSize = 1024001;
    Graphic->StoreToBackStream(QString(), 1518, true);
    EXPECT_TRUE(interaction.Captions.isEmpty());
    Graphic->StoreToBackStream(QString(), 1518, false);
    EXPECT_EQ(interaction.Captions, QStringList{MessageText(1547)});
    EXPECT_EQ(interaction.Texts, QStringList{MessageText(3252)});
    EXPECT_EQ(interaction.Stops, 1);
    EXPECT_EQ(Graphic->GetBackStepCount(), 3);
}

} // namespace
} // namespace TK_Graphic_Undo_test
