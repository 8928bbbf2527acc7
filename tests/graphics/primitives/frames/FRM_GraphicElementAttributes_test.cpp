#include "graphics/primitives/frames/FRM_GraphicElementAttributes.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_FrameModelAccess.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "tables/TK_TableStructure.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "ui/forms/KolvexMessageChannel.h"
#include "ui/forms/KolvexRecordMaskDialog.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtTest/QTest>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <memory>

// A graphic element of the document model with a child the frame is bound to.
class TKStandIn_AttributedElement : public TK_Kolvex, public IKolvexGraphicElementAttributesAccess {
    TK_DECLARE_CLASS(TKStandIn_AttributedElement, TK_Kolvex)
public:
    bool ATTRIBUTES_Defined() const override { return Defined; }
    TK_Kolvex* ATTRIBUTES_GraphicAttributes() const override { return Definitions; }
    // Counted so that the click test can show the type is checked once before the record opens.
    void ATTRIBUTES_CheckType() override { ++Checks; }
    // The click test expects the Line structure for 0 and the Polyline structure for 1.
    qint32 ATTRIBUTES_Type() const override { return Type; }
    QString GetObjectTypeDescription() const override { return QStringLiteral("K1BOHR"); }
    TKClass_TableStructure* GetLineAttributes() const override { return Line.get(); }
    TKClass_TableStructure* GetPolylineAttributes() const override { return Polyline.get(); }
    TKClass_Record* GetAttributeRecord() const override { return nullptr; }

    bool Defined = true;
    // Not owned. It points at the fixture's Definitions object, and null stands for an element
    // without definitions.
    TK_Kolvex* Definitions = nullptr;
    int Checks = 0;
    qint32 Type = 0;
    TKOwned<TKClass_TableStructure> Line;
    TKOwned<TKClass_TableStructure> Polyline;

protected:
    TKStandIn_AttributedElement() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        // Creates the child at index 1, the object that Shown() binds the frame to. The base
        // properties are set up first.
        InitKolvexClass(ClassOf<TK_Kolvex>(), 1);
    }
};

namespace FRM_GraphicElementAttributes_test {
namespace {

// Collects the change codes sent by the frame. Messages with another ident, or with a first
// parameter other than 100, are ignored, so unrelated traffic cannot disturb the expected lists.
class TChangeRecorder : public QObject, public IKolvexMessageReceiver {
public:
    void HandleKolvexMessage(quint16 ident, qintptr first, qintptr second) override
    {
        if (ident == Ident && first == 100)
            Codes.append(qint32(second));
    }
    quint16 Ident = 0;
    QList<qint32> Codes;
};

class ElementAttributesFrameTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        TKolvexUiTest::SetUp();
        // The classes have to be registered before CreateRoot builds objects of them further down.
        StartTestMessages([] {
            RegisterMessageClasses();
            RegisterGraphicsPrimitivesClasses();
            RegisterModelClass<TKStandIn_AttributedElement>(64041);
        });
        Recorder.Ident = RegisterKolvexMessage(QStringLiteral("Kolvex-ElementAttributesFrameTest"));
        Handler = std::make_unique<TKolvexFrameHandler>();
        // The handler keeps sending to Recorder, which as a plain member outlives it.
        Handler->SetMsgHandler(&Recorder);
        Handler->SetMsgIdent(Recorder.Ident);
        Element = TK_Kolvex::CreateRoot<TKStandIn_AttributedElement>();
        Definitions = TK_Kolvex::CreateRoot<TK_Kolvex>();
        Element->Line = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
        Element->Polyline = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
        // The hook captures this and is global, so the previous one is kept for TearDown. Answer
        // is read at the time of the call, which lets a test change the outcome between two
        // clicks.
        Previous = InstallEditRecordMaskDialog([this](const QString& caption, const QString&,
                                                      TKClass_TableStructure* structure, TKClass_Record*, bool) {
            Captions.append(caption);
            Structures.append(structure);
            return Answer;
        });
    }
    void TearDown() override
    {
        // Put back first, as the installed lambda refers to this fixture.
        InstallEditRecordMaskDialog(Previous);
        // Pending events are delivered while the handler and the model objects still exist.
        ProcessEvents();
        Handler.reset();
        // Released before Definitions, to which it may hold a plain pointer, and before the
        // message system stops.
        Element.reset();
        Definitions.reset();
        StopTestMessages();
        TKolvexUiTest::TearDown();
    }
    std::unique_ptr<TKFRM_GraphicElementAttributes> Shown()
    {
        auto frame = std::make_unique<TKFRM_GraphicElementAttributes>(nullptr);
        // The frame gets the child, not the element, so it has to look upwards to find the
        // attribute interface.
        frame->SetPropertyClassObject(Element->GetObjectAs<TK_Kolvex>(1), Handler.get());
        frame->SetupEdits();
        frame->show();
        ProcessEvents();
        return frame;
    }

    TChangeRecorder Recorder;
    std::unique_ptr<TKolvexFrameHandler> Handler;
    TKOwned<TKStandIn_AttributedElement> Element;
    TKOwned<TK_Kolvex> Definitions;
    TEditRecordMaskDialogHook Previous;
    QStringList Captions;
    QList<TKClass_TableStructure*> Structures;
    bool Answer = true;
};

TEST_F(ElementAttributesFrameTest, ButtonNeedsAttributeDefinitions)
{
    auto frame = Shown();
    EXPECT_EQ(frame->BTAttr->text(), QStringLiteral("Attribution..."));
    EXPECT_FALSE(frame->BTAttr->isEnabled()) << "no definitions";
    Element->Definitions = Definitions.get();
    Element->Defined = false;
    // The button state is worked out in SetupEdits, so each change to the element needs another
    // call before it can be seen.
    frame->SetupEdits();
    EXPECT_FALSE(frame->BTAttr->isEnabled()) << "the graphic defines no attributes";
    Element->Defined = true;
    frame->SetupEdits();
    EXPECT_TRUE(frame->BTAttr->isEnabled());
}

TEST_F(ElementAttributesFrameTest, ClickOpensTheRecordOfTheElementsKind)
{
    // Set before Shown(), because a disabled button would swallow the click.
    Element->Definitions = Definitions.get();
    auto frame = Shown();
    QTest::mouseClick(frame->BTAttr, Qt::LeftButton);
    ProcessEvents();
    EXPECT_EQ(Element->Checks, 1);
    EXPECT_EQ(Captions, QStringList{QStringLiteral("Attribution...")});
    EXPECT_EQ(Structures, QList<TKClass_TableStructure*>{Element->Line.get()});
    // Exactly one report with code 293 for one accepted dialog.
    EXPECT_EQ(Recorder.Codes, QList<qint32>({293}));

    // Polyline attributes; a cancelled dialog reports nothing.
    Element->Type = 1;
    // The dialog still opens and its structure is recorded, but a false answer must keep the frame
    // from reporting a change.
    Answer = false;
    Recorder.Codes.clear();
    QTest::mouseClick(frame->BTAttr, Qt::LeftButton);
    ProcessEvents();
    EXPECT_EQ(Structures.last(), Element->Polyline.get());
    EXPECT_TRUE(Recorder.Codes.isEmpty());
}

} // namespace
} // namespace FRM_GraphicElementAttributes_test
