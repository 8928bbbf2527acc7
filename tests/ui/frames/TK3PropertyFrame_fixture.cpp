/*
 * Builds a small sample model, the property frames that edit it and the fixtures that connect both
 * to a live frame handler. The model sets its defaults in InitProperties and reports bad values
 * through ClassIsValid; the frames tie controls to property numbers in their constructors and
 * refill them from the object in SetupEdits. FrameSampleTest sets up registries, clipboard and
 * frames before it creates the sample, and FrameHandlerTest adds the window, the tree and a
 * recording receiver. Teardown runs the other way, so that objects go before the registries they
 * were made with.
 */
#include "tests/ui/frames/TK3PropertyFrame_fixture.h"

#include "core/collections/TK_Coll.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_Property.h"
#include "core/model/TK_Stream.h"

#include <QtTest/QTest>

// --- Model

void TKClass_FrameSampleParams::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The default 5 is written only when InitProperty answers true.
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropDepth))
        SetPVInt32(PropDepth, 5);
}

// Zero is still valid and -1 is not. On success validInfo stays as the caller passed it, so its
// other fields are worth reading only after a false.
bool TKClass_FrameSampleParams::ClassIsValid(TTK_ValidInfo& validInfo)
{
    if (GetPVInt32(PropDepth) >= 0)
        return true;
    validInfo.IsValid = false;
    validInfo.InvalidClass = this;
    validInfo.ErrorMessage = QStringLiteral("The depth must not be negative.");
    return false;
}

void TKClass_FrameSampleItem::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyString>(), PropName))
        SetPVString(PropName, QStringLiteral("Item"));
}

bool TKClass_FrameSampleItem::ClassIsValid(TTK_ValidInfo& validInfo)
{
    // Only a truly empty name fails; one made of blanks passes here.
    if (!GetPVString(PropName).isEmpty())
        return true;
    validInfo.IsValid = false;
    validInfo.InvalidClass = this;
    validInfo.ErrorMessage = QStringLiteral("The item needs a name.");
    return false;
}

void TKClass_FrameSampleItems::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(TK_KolvexClass::Of<TKClass_FrameSampleItem>());
}

void TKClass_FrameSampleItems::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // Starts from fresh options, so that just the item class and PropsMsg differ from the defaults
    // until a test changes more.
    Options = TCollectionOptions();
    Options.CollectionClass = TK_KolvexClass::Of<TKClass_FrameSampleItem>();
    Options.PropsMsg = 203;
}

// These fields are not properties, so they are copied here by hand; a new test setting has to be
// added to the list or a copy would fall back to its default. A source of another class gives a
// null items and only the base part is taken over.
void TKClass_FrameSampleItems::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    if (auto* items = ObjectAs<TKClass_FrameSampleItems>(const_cast<TK_Kolvex*>(source))) {
        Options = items->Options;
        AllowAdd = items->AllowAdd;
        AllowDelete = items->AllowDelete;
        NewClassCandidates = items->NewClassCandidates;
    }
}

void TKClass_FrameSampleItems::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // Replaces the caller's options as a whole and does not ask the base, so what a test puts into
    // Options is exactly what is reported.
    options = Options;
}

// Offers as many candidates as NewClassCandidates asks for, three at most. The default 2 gives
// Silt and Peat, 0 leaves the list empty, and 5 stops after Loam. The returned text is the prompt
// for the choice.
QString TKClass_FrameSampleItems::ListViewUI_SelectNewClass(TColl* newClasses)
{
    static const char* const names[] = {"Silt", "Peat", "Loam"};
    for (int i = 0; i < NewClassCandidates && i < 3; ++i) {
        TKOwned<TK_Kolvex> candidate = CreateRoot(TK_KolvexClass::Of<TKClass_FrameSampleItem>());
        candidate->SetPVString(TKClass_FrameSampleItem::PropName, QString::fromLatin1(names[i]));
        // The smart pointer gives the candidate up here; otherwise it would be freed at the end of
        // this pass while the list still pointed to it.
        newClasses->Insert(candidate.release());
    }
    return QStringLiteral("Choose the kind of the new item");
}

void TKClass_FrameSample::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyString>(), PropName))
        SetPVString(PropName, QStringLiteral("Sample"));
    // The Boolean is kept in a byte property and goes through the Boolean accessors.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropActive))
        SetPVBoolean(PropActive, false);
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropCount))
        SetPVInt32(PropCount, 1);
    // The sub-objects take the numbers 4 and 5, after the properties 1 to 3. The numbers must stay
    // distinct, as all five are looked up by them.
    InitKolvexClass(TK_KolvexClass::Of<TKClass_FrameSampleParams>(), ObjParams, 1);
    InitKolvexClass(TK_KolvexClass::Of<TKClass_FrameSampleItems>(), ObjItems, 2);
}

// Looks at the sample's own count only. A negative depth in the parameters or an unnamed item does
// not make the sample invalid.
bool TKClass_FrameSample::ClassIsValid(TTK_ValidInfo& validInfo)
{
    if (SampleCount() >= 0)
        return true;
    validInfo.IsValid = false;
    validInfo.InvalidClass = this;
    validInfo.ErrorMessage = QStringLiteral("The count must not be negative.");
    return false;
}

TK_KolvexClass TKClass_FrameSample::GetFrameClass(TK_Kolvex* referenceObject) const
{
    // The descriptor key leads to TKFRM_FrameSampleDialog through RegisterFrames, while the
    // sample's own class leads to TKFRM_FrameSample.
    return UseDescriptorFrame ? TK_KolvexClass::Of<TKFrame_SampleDescriptor>()
                              : TK_Kolvex::GetFrameClass(referenceObject);
}

// --- Frames: the model of a frame. Controls are made on the frame panel and bound to their
// property in one line each; SetupEdits fills them inside a setup guard.

TKFRM_FrameSample::TKFRM_FrameSample(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using S = TKClass_FrameSample;
    SetDesignSize(320, 150);
    EDName = new TKolvexEdit(FramePanel());
    EDName->setGeometry(100, 8, 200, 21);
    // The number after the property is the change code, which arrives as the second message
    // parameter: 208 for the name, 201 for the check box, 202 for the count and 203 for the depth.
    BindString(EDName, S::PropName, 208, kbn_VisibleName);
    CBActive = new TKolvexCheckBox(FramePanel());
    CBActive->setGeometry(100, 34, 200, 21);
    BindBoolean(CBActive, S::PropActive, 201);
    SECount = new TKolvexSpinEdit(FramePanel());
    SECount->setGeometry(100, 60, 80, 21);
    // The range goes below zero so that the control can hold a count that ClassIsValid refuses.
    SECount->SetMinValue(-100);
    SECount->SetMaxValue(1000);
    BindInt32(SECount, S::PropCount, 202);
    // Placed at y 90, below the count edit, which ends at 60 + 21 = 81.
    FRParams = MakeSubPropertyFrameOf(FrameClassOf<TKFRM_FrameSampleParams>(), FramePanel(), this,
                                      QStringLiteral("FRParams"), 0, 90);
    // Tag 0 leaves the sub-frame untagged, so HighlightProperties passes over it and its controls.
    SetTag(FRParams, 0);
    SetAutoClassValid(true);
}

void TKFRM_FrameSample::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    // The base call comes first, so that PropertyObjectAs answers for the new object. The
    // sub-frame is then always given a value, null if there is no sample, or it would go on
    // editing the parameters of the previous one.
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    auto* sample = PropertyObjectAs<TKClass_FrameSample>();
    FRParams->SetPropertyClassObject(sample ? sample->Params() : nullptr, AParentFrameHandler);
}

void TKFRM_FrameSample::SetupEdits()
{
    // While the guard lives, filling the controls neither writes to the object nor posts a change.
    // A sample must have been set before, as it is used unchecked below.
    TKFrameSetup setup(this);
    auto* sample = PropertyObjectAs<TKClass_FrameSample>();
    EDName->SetText(sample->Name());
    CBActive->setChecked(sample->Active());
    SECount->SetIntValue(sample->SampleCount());
    FRParams->SetupEdits();
}

TKFRM_FrameSampleDialog::TKFRM_FrameSampleDialog(QWidget* owner)
    : TKFRM_FrameSample(owner)
{
    // The controls, bindings and sub-frame are inherited; this message number is the only
    // difference.
    SetExecAsDialogMsg(292);
}

TKFRM_FrameSampleParams::TKFRM_FrameSampleParams(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(320, 40);
    SEDepth = new TKolvexSpinEdit(FramePanel());
    SEDepth->setGeometry(100, 8, 80, 21);
    SEDepth->SetMinValue(-100);
    SEDepth->SetMaxValue(1000);
    BindInt32(SEDepth, TKClass_FrameSampleParams::PropDepth, 203);
    SetAutoClassValid(true);
}

void TKFRM_FrameSampleParams::SetupEdits()
{
    TKFrameSetup setup(this);
    // Parameters may be missing when the host frame has no sample; the control then keeps its
    // value.
    if (auto* params = PropertyObjectAs<TKClass_FrameSampleParams>())
        SEDepth->SetIntValue(params->GetPVInt32(TKClass_FrameSampleParams::PropDepth));
}

TKFRM_FrameSampleItem::TKFRM_FrameSampleItem(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(300, 40);
    EDName = new TKolvexEdit(FramePanel());
    EDName->setGeometry(100, 8, 180, 21);
    SetPropertyTag(EDName, TKClass_FrameSampleItem::PropName);
    // The edit is tagged but not bound, so keystrokes do not reach the item. CheckDuplicateName
    // stores the name once editing is finished, and a refused name neither refreshes the class
    // name nor posts 208. The argument true lets several items have an empty name.
    connect(EDName, &QLineEdit::editingFinished, this, [this] {
        if (!InSetup() && CheckDuplicateName(EDName, TKClass_FrameSampleItem::PropName, true)) {
            RefreshClassName();
            PropertyChange(208);
        }
    });
    SetAutoClassValid(true);
}

void TKFRM_FrameSampleItem::SetupEdits()
{
    TKFrameSetup setup(this);
    EDName->SetText(GetPropertyClassObject()->GetPVString(TKClass_FrameSampleItem::PropName));
}

// --- Fixtures

void TRecordingReceiver::HandleKolvexMessage(quint16 ident, qintptr first, qintptr second)
{
    // The sender is read on arrival, since the handler's field may have changed by the time a test
    // looks. Without a handler a null sender is recorded.
    Received.append({ident, first, second, Handler ? Handler->PropertyChangeSender : nullptr});
}

QList<qintptr> TRecordingReceiver::Firsts() const
{
    QList<qintptr> firsts;
    for (const TReceivedMessage& m : Received)
        firsts.append(m.First);
    return firsts;
}

// Fixed English texts let the tests compare whole messages. The placeholders are filled on use:
// 1036 with SAND becomes "The name 'SAND' is already in use."
void RegisterFrameSampleTexts()
{
    struct Text {
        quint16 Id;
        const char* English;
    };
    static const Text texts[] = {
        {1036, "The name '%s' is already in use."},
        {1084, "New"},
        {1635, "Input control"},
        {1717, "Delete"},
        {1732, "Confirmation"},
        {2303, "Import"},
        {2438, "Export"},
        {3059, "Edit properties without immediate graphic update"},
        {3227, "Move selected entry up"},
        {3228, "Move selected entry down"},
        {3230, "Edit without refresh"},
        {3256, "Double-click on an entry to edit properties"},
        {4197, "Add new element"},
        {4198, "Insert new element"},
        {4199, "Duplicate element"},
        {4200, "Delete element"},
        {4244, "No additional elements can be added. The maximum number of %d is reached."},
        {5869, "Replace all '%s' sub-elements from clipboard"},
        {5870, "Add the '%s' element(s) from clipboard"},
        {5871, "Copy '%s' properties"},
        {5872, "Insert '%s' properties from clipboard"},
        {5891, "Add new %s at the end of the list"},
        {5892, "Do you really want to replace all elements with the clipboard contents?"},
        {5902, "Insert new %s here"},
        {5903, "Delete selected %s"},
        {6291, "Warning"},
    };
    for (const Text& t : texts)
        RegisterFallbackMessageText(t.Id, QString::fromUtf8(t.English));
}

void FrameSampleTest::SetUp()
{
    TKolvexUiTest::SetUp();
    RegisterFrameSampleTexts();
    InitStreamClassRegistry();
    InitKolvexClassRegistry();
    RegisterModelClass<TKClass_FrameSample>(9201);
    RegisterModelClass<TKClass_FrameSampleParams>(9202);
    RegisterModelClass<TKClass_FrameSampleItems>(9203);
    RegisterModelClass<TKClass_FrameSampleItem>(9204);
    RegisterModelClipboardFormats();
    // The scope only points to the fixture's clipboard, so TearDown ends it while that member is
    // still alive.
    ClipboardScope = std::make_unique<TKClipboardBackendScope>(&Clipboard);
    InitFrameClassRegistry();
    // Virtual and called from SetUp instead of a constructor, so that a derived fixture's version
    // is reached. The registry has to exist by now.
    RegisterFrames();
    Sample = TK_Kolvex::CreateRoot<TKClass_FrameSample>();
    for (const char* name : {"Sand", "Clay", "Gravel"}) {
        TK_Kolvex* item = Sample->Items()->AddClassToCollection(TK_KolvexClass::Of<TKClass_FrameSampleItem>());
        // Replaces the default name "Item". Tests rely on the order: index 0 is Sand, 1 is Clay
        // and 2 is Gravel.
        item->SetPVString(TKClass_FrameSampleItem::PropName, QString::fromLatin1(name));
    }
}

void FrameSampleTest::TearDown()
{
    // The sample goes first, while its classes are still registered; the rest undoes SetUp
    // backwards.
    Sample.reset();
    FreeFrameClassRegistry();
    ClipboardScope.reset();
    FreeKolvexClassRegistry();
    FreeStreamClassRegistry();
    TKolvexUiTest::TearDown();
}

void FrameSampleTest::RegisterFrames()
{
    TKolvexFrameClasses* registry = FrameClassRegistry();
    registry->RegisterClass(TK_KolvexClass::Of<TKClass_FrameSample>(), FrameClassOf<TKFRM_FrameSample>());
    registry->RegisterClass(TK_KolvexClass::Of<TKClass_FrameSampleParams>(),
                            FrameClassOf<TKFRM_FrameSampleParams>());
    registry->RegisterClass(TK_KolvexClass::Of<TKClass_FrameSampleItem>(), FrameClassOf<TKFRM_FrameSampleItem>());
    registry->RegisterClass(TK_KolvexClass::Of<TKFrame_SampleDescriptor>(),
                            FrameClassOf<TKFRM_FrameSampleDialog>());
}

void FrameHandlerTest::SetUp()
{
    FrameSampleTest::SetUp();
    Window = std::make_unique<QWidget>();
    Window->setGeometry(50, 50, 700, 500);
    Tree = new TKolvexTreeView(Window.get());
    Tree->setGeometry(0, 0, 250, 500);
    Tree->setHeaderHidden(true);
    Border = new TKolvexComponentBorder(Window.get());
    Border->setGeometry(250, 0, 450, 500);
    Box = new TKolvexScrollBox(Border);
    Box->setGeometry(0, 0, 450, 500);
    Window->show();
    // Clicks, focus changes and paints in the tests need a window that is really on screen.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    Handler = std::make_unique<TKolvexFrameHandler>();
    Handler->InitTreeViewLink(Tree, &TreeHandler, Border, Box);
    Ident = RegisterKolvexMessage(QStringLiteral("Kolvex-FrameHandlerTest"));
    Handler->SetMsgHandler(&Receiver);
    Handler->SetMsgIdent(Ident);
    // The receiver needs the way back to the handler to record who sent a change.
    Receiver.Handler = Handler.get();
}

void FrameHandlerTest::TearDown()
{
    // Cleared before the handler goes, so that a message delivered late records a null sender and
    // does not read a freed handler.
    Receiver.Handler = nullptr;
    Handler->SetPropertyObject(nullptr);
    // Tree, Border and Box belong to the window, so the link is undone before the window deletes
    // them.
    Handler->DoneTreeViewLink();
    Handler.reset();
    Window.reset();
    // Delivers what is still queued while the sample and the registries exist.
    ProcessEvents();
    FrameSampleTest::TearDown();
}

// Messages posted by showing the object are already in Receiver on return, so a test that counts
// later ones clears the list first.
void FrameHandlerTest::ShowObject(TK_Kolvex* object)
{
    Handler->SetPropertyObject(object);
    ProcessEvents();
}

TKolvexTreeNode* FrameHandlerTest::NodeOf(const TK_Kolvex* object) const
{
    return TKolvexTreeNode::FromHandle(object->TreeNodeUI());
}

void FrameHandlerTest::ClickNode(const TK_Kolvex* object, Qt::MouseButton button)
{
    TKolvexTreeNode* node = NodeOf(object);
    ASSERT_NE(node, nullptr);
    const QRect rect = Tree->visualItemRect(node);
    // Ten pixels in from the left edge of the item's rectangle and halfway down lies on the node's
    // text.
    QTest::mouseClick(Tree->viewport(), button, Qt::NoModifier, QPoint(rect.left() + 10, rect.center().y()));
}

// Null while no frame is shown; FirstFrameAs passes that on, and also gives null for a frame of
// another type.
TK3PropertyFrame* FrameHandlerTest::FirstFrame() const
{
    const QList<TK3PropertyFrame*> frames = Handler->ActiveFrames();
    return frames.isEmpty() ? nullptr : frames.first();
}
