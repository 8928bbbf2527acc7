// The frames of the configurable layer-description generator, driven offscreen over the
// fixture configuration "K1GROUND": the configuration frames, the borehole's standard, the
// layer and sub-layer editor and the ground-type editor with its notebook.
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/collections/TExtIniFile.h"
#include "core/messages/MessageText.h"
#include "core/model/TKXMLNode.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_UGL_Conf.h"
#include "dictionaries/frames/DictionaryEditQuery.h"
#include "graphics/primitives/TK_TranslationTypes.h"
#include "layers/TK_UGL_Borehole.h"
#include "layers/TK_UGL_Description.h"
#include "layers/TK_UGL_GroundType.h"
#include "layers/TK_UGL_GroundTypes.h"
#include "layers/TK_UGL_Layer.h"
#include "layers/TK_UGL_LayerData.h"
#include "layers/TK_UGL_Layers.h"
#include "layers/TK_UGL_Properties.h"
#include "layers/TK_UGL_Property.h"
#include "layers/TK_UGL_Sample.h"
#include "layers/TK_UGL_SubLayer.h"
#include "layers/TK_UGL_SubLayers.h"
#include "layers/editor/LayersEditorStart.h"
#include "layers/editor/TITNOTE.h"
#include "layers/editor/TKFRM_UGL_Borehole.h"
#include "layers/editor/TKFRM_UGL_Conf_GroundType.h"
#include "layers/editor/TKFRM_UGL_Conf_Property.h"
#include "layers/editor/TKFRM_UGL_Conf_PropertyLink.h"
#include "layers/editor/TKFRM_UGL_Conf_Samples.h"
#include "layers/editor/TKFRM_UGL_Conf_Standard.h"
#include "layers/editor/TKFRM_UGL_Conf_TransStyleSheet.h"
#include "layers/editor/TKFRM_UGL_Conf_TransStyleSheets.h"
#include "layers/editor/TKFRM_UGL_GroundType.h"
#include "layers/editor/TKFRM_UGL_Layer.h"
#include "tests/config/frames/ConfigFrames_fixture.h"
#include "tests/layers/UGL_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKE_TreeViewHandlers.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace UGL_Frames_test {
namespace {

// Drives the real property frames against model objects from the fixture and checks three results
// of a user's action: the stored value, the codes the frame reports, and the text shown in the
// frame or the tree. A test usually takes a model object, opens its frame through Open, which
// drains the codes caused by filling the controls, acts on a control and then compares the object
// with Codes(). One frame is held at a time, so opening the next destroys the last one and every
// pointer into it. Modal questions run inside the triggering call, so a dialog driver must be told
// its answer beforehand.
constexpr qintptr kChange = 296;

// Types the path into the save dialog and accepts it.
void AcceptFile(QWidget* dialog, const QString& path)
{
    // The ASSERT macros return only from this helper, not from the test that called it, and that
    // is why it returns void. After a failed check the dialog is simply not accepted here.
    auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(fileDialog, nullptr);
    fileDialog->setDirectory(QFileInfo(path).absolutePath());
    // The two object names belong to the widgets inside Qt's own file dialog. They are found only
    // when Qt draws the dialog itself, not when the platform's native one is used.
    auto* edit = fileDialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
    ASSERT_NE(edit, nullptr);
    // Only the bare file name is typed, because the directory has been set just before. For
    // "/r/xml/layer.xml" the dialog stands in "/r/xml" and the edit gets "layer.xml".
    edit->setText(QFileInfo(path).fileName());
    auto* box = fileDialog->findChild<QDialogButtonBox*>(u"buttonBox"_s);
    ASSERT_NE(box, nullptr);
    // The Save button exists only in a dialog opened for saving. An open dialog would give null
    // here and stop at the next check.
    QPushButton* accept = box->button(QDialogButtonBox::Save);
    ASSERT_NE(accept, nullptr);
    QTest::mouseClick(accept, Qt::LeftButton);
}

// A message as the user reads it: the box wraps long texts.
QString Shown(const QString& text)
{
    // simplified() trims the ends and turns each run of white space, line breaks included, into
    // one blank, so "Keep\nit?" and "Keep it?" compare equal. Both sides of a comparison must go
    // through it, since the expected text may hold line breaks too.
    return text.simplified();
}

// Replaces the memo's text as a user does: select all, type.
void TypeIntoMemo(QPlainTextEdit* memo, const QString& text)
{
    ShowFrameWindow(memo);
    memo->setFocus(Qt::TabFocusReason);
    // The selection makes the first key replace the old text. With an empty text no key is sent,
    // so the memo would keep its content.
    memo->selectAll();
    // Each character is a key event of its own, so one call can lead to several change reports.
    // Callers therefore check that there are codes and what they are, not how many.
    QTest::keyClicks(memo, text);
}

// Feeds the lines to the program-wide configuration through an ini file held in memory, so nothing
// is written to disk. Each line needs its own "\r\n", as in "EditUGLConfig=1\r\n". An empty string
// gives a [System] section without keys. Frames that depend on a setting are opened after this
// call.
void ReadSystemSettings(const QString& lines)
{
    TExtMemIniFile ini;
    ini.SetStringsFromString(u"[System]\r\n"_s + lines);
    ProgramConfig()->ConfigSystem()->ReadFromKolvexIni(ini);
}

// Holds what a frame needs around it: the UI context, the translation types, a handler that
// records reported codes, and a tree in which an object can show its node. Raw pointers handed out
// by its helpers are borrowed. Boreholes last until TearDown, a frame only until the next one is
// opened.
class UGLFramesTest : public UGLFixture {
protected:
    void SetUp() override
    {
        UGLFixture::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so the failure has to
        // be asked for here before its results are used.
        if (HasFatalFailure())
            return;
        Ui = std::make_unique<TUiContextScope>();
        CreateTranslationTypes();
        ASSERT_NE(::TranslationTypes(), nullptr);
        Recorded = std::make_unique<TRecordedFrameHandler>();
        Tree = std::make_unique<TKolvexTreeView>();
        Tree->setHeaderHidden(true);
        TreeHandler.SetTreeView(Tree.get());
        // The first standard of the fixture's configuration, borrowed from it. The name check
        // guards the many tests that count on DIN, its identifier 3 and its first ground type
        // Sand.
        Din = Config()->GetUGL_Conf_Standards()->Standard(0);
        ASSERT_EQ(Din->Name(), u"DIN"_s);
    }
    // Takes things down in the reverse direction of their use. GoogleTest calls it even after a
    // fatal failure in SetUp, so members may still be null here; the smart pointers accept that
    // and the tree is tested.
    void TearDown() override
    {
        // The frame goes first because it is bound to a model object and to the recorded handler,
        // and both are released further down.
        Frame.reset();
        if (Tree)
            Tree->clear();
        // The nodes are already gone at this point, but the tree widget still lives. ShowNode
        // leaves an object with a handler that points to this tree, so the boreholes must be
        // destroyed before the widget is.
        Boreholes.clear();
        Tree.reset();
        Recorded.reset();
        FreeTranslationTypes();
        Ui.reset();
        UGLFixture::TearDown();
    }

    // Gives the object a node of its own at top level, so that renames can be seen.
    void ShowNode(TK_Kolvex* object)
    {
        // The handler comes first, so that the object knows the tree in which its node is to be
        // made.
        object->SetTreeViewUI_Handler(&TreeHandler);
        object->TreeViewUI_AddRootClassNode();
    }
    // Reads the text from the tree node itself and not from the object, so a node that was not
    // refreshed after a rename is noticed. An object without a node yields a readable marker,
    // which makes a comparison fail instead of dereferencing null.
    static QString NodeText(const TK_Kolvex* object)
    {
        const TKolvexTreeNode* node = TKolvexTreeNode::FromHandle(object->TreeNodeUI());
        return node ? node->Text() : u"(no node)"_s;
    }

    // A new frame of the class bound to the object and shown; the codes of the filling dropped.
    template <class F>
    F* Open(TK_Kolvex* object)
    {
        // The cast is unchecked. It holds because the class passed to OpenFrame is the one
        // FrameClassOf gives for F, so the created frame is an F.
        return static_cast<F*>(OpenFrame(FrameClassOf<F>(), object));
    }
    // Creates, binds and shows a frame of any class, which lets the table-driven test pick the
    // class at run time. The fixture keeps ownership and the caller gets a borrowed pointer.
    TK3PropertyFrame* OpenFrame(TK3PropertyFrameClass frameClass, TK_Kolvex* object)
    {
        // The new frame is created before reset() deletes the old one. From here on pointers
        // returned by an earlier call, and those to its controls, are dead.
        Frame.reset(frameClass->Create(nullptr));
        Frame->resize(Frame->FramePanel()->size());
        AttachFrame(Frame.get(), object, Recorded->Handler());
        ShowFrameWindow(Frame.get());
        // Taking the codes also empties the record. What binding and showing reported is kept
        // apart in FillCodes, and a later Codes() returns only what the test's own actions caused.
        FillCodes = Recorded->TakeCodes();
        return Frame.get();
    }
    // Hands over the codes since the last take and empties the record, so a second call straight
    // after it returns an empty list. A test that needs the list twice must store it.
    QList<qintptr> Codes() const { return Recorded->TakeCodes(); }

    // A borehole of standard 3 kept until the end of the test.
    TKClass_UGL_Borehole* Borehole()
    {
        // The fixture stays the owner and the caller gets a plain pointer that is good until
        // TearDown. A test may ask for several boreholes, since adding one leaves the earlier ones
        // alive.
        Boreholes.push_back(NewBorehole());
        return Boreholes.back().get();
    }

    std::unique_ptr<TUiContextScope> Ui;
    std::unique_ptr<TRecordedFrameHandler> Recorded;
    std::unique_ptr<TKolvexTreeView> Tree;
    // Refers to the tree by plain pointer, so it is of use only while Tree exists.
    TKE_ComCtrlTreeViewHandler TreeHandler;
    std::unique_ptr<TK3PropertyFrame> Frame;
    std::vector<TKOwned<TKClass_UGL_Borehole>> Boreholes;
    // The codes reported while the last frame was bound and shown; expected to be empty, because
    // showing a value must not count as editing it.
    QList<qintptr> FillCodes;
    TKClass_UGL_Conf_Standard* Din = nullptr;
};

// ---------------------------------------------------------------------------------------------
// The configuration frames

TEST_F(UGLFramesTest, EveryControlOfTheConfigurationFramesWritesItsProperty)
{
    // Selects which getter reads the value back: string, 16-bit word or byte.
    enum TKind { kString, kWord, kByte };
    using TObject = std::function<TK_Kolvex*(TKClass_UGL_Conf_Standard&)>;
    // Each of these functions finds its object starting from a given standard instead of holding a
    // pointer. The table can thus be built once while every row runs on a configuration of its
    // own.
    const TObject standard = [](TKClass_UGL_Conf_Standard& s) -> TK_Kolvex* { return &s; };
    const TObject sand = [](TKClass_UGL_Conf_Standard& s) -> TK_Kolvex* {
        return s.GetUGL_Conf_GroundTypes()->GroundType(0);
    };
    const TObject grain = [](TKClass_UGL_Conf_Standard& s) -> TK_Kolvex* {
        return s.GetUGL_Conf_Properties()->Property(0);
    };
    const TObject link = [](TKClass_UGL_Conf_Standard& s) -> TK_Kolvex* {
        return s.GetUGL_Conf_GroundTypes()->GroundType(0)->GetUGL_Conf_PropertyLinks()->Link(0);
    };
    const TObject shortStyle = [](TKClass_UGL_Conf_Standard& s) -> TK_Kolvex* {
        return s.GetUGL_Conf_ExtendedTransStyleSheets()->Sheets(0);
    };
    const TObject sheet = [](TKClass_UGL_Conf_Standard& s) -> TK_Kolvex* {
        return s.GetUGL_Conf_ExtendedTransStyleSheets()->Sheets(0)->GetMainLayerXSL();
    };
    const TObject samples = [](TKClass_UGL_Conf_Standard& s) -> TK_Kolvex* { return s.GetUGL_Conf_Samples(); };
    struct TCase {
        TK3PropertyFrameClass Frame;
        TObject Object;
        const char* Control;
        QString Input;   // typed; "click" for a check box; the item's number for a list
        // The number under which the object's generic GetPV getters know the property. Reading by
        // number checks the control and the property numbering together.
        quint8 Ident;
        TKind Kind;
        // Numbers are compared as decimal text, so one column serves all three kinds. A flag reads
        // "0" or "1".
        QString Expected;
        // Set where the property is part of the object's display name, so that its tree node has
        // to change with it.
        bool Renames;
    };
    // The inputs are chosen so that typing differs from storing. "brstintb9" is cut to eight
    // characters and upper-cased to "BRSTINTB". In " uglcolour" the leading blank uses up one of
    // the eight places and is then trimmed, which leaves "UGLCOLO". ",;/+-()xyz" loses its last
    // two characters. The four check boxes start as 1, 1, 1 and 0, so one click gives 0, 0, 0 and
    // 1. The list's "8" is the item's data, not its position.
    const TCase cases[] = {
        {FrameClassOf<TKFRM_UGL_Conf_Standard>(), standard, "EDGUID", u"7"_s, 1, kWord, u"7"_s, true},
        {FrameClassOf<TKFRM_UGL_Conf_Standard>(), standard, "EDName", u"BS 5930  "_s, 2, kString, u"BS 5930"_s, true},
        {FrameClassOf<TKFRM_UGL_Conf_Standard>(), standard, "EDDictionary", u"brstintb9"_s, 5, kString,
         u"BRSTINTB"_s, false},
        {FrameClassOf<TKFRM_UGL_Conf_GroundType>(), sand, "EDGUID", u"4"_s, 1, kWord, u"4"_s, true},
        {FrameClassOf<TKFRM_UGL_Conf_GroundType>(), sand, "EDName", u"Gravel"_s, 2, kString, u"Gravel"_s, true},
        {FrameClassOf<TKFRM_UGL_Conf_GroundType>(), sand, "EDCode", u"G"_s, 3, kString, u"G"_s, false},
        {FrameClassOf<TKFRM_UGL_Conf_GroundType>(), sand, "EDMacro", u" gravel $12$ "_s, 5, kString,
         u"GRAVEL $12$"_s, false},
        {FrameClassOf<TKFRM_UGL_Conf_Property>(), grain, "EDGUID", u"21"_s, 1, kWord, u"21"_s, true},
        {FrameClassOf<TKFRM_UGL_Conf_Property>(), grain, "EDName", u"Consistency"_s, 2, kString, u"Consistency"_s,
         true},
        {FrameClassOf<TKFRM_UGL_Conf_Property>(), grain, "EDDictionary", u" uglcolour"_s, 3, kString, u"UGLCOLO"_s,
         false},
        {FrameClassOf<TKFRM_UGL_Conf_Property>(), grain, "EDDelis", u",;/+-()xyz"_s, 4, kString, u",;/+-()x"_s,
         false},
        {FrameClassOf<TKFRM_UGL_Conf_PropertyLink>(), link, "EDGUID", u"13"_s, 1, kWord, u"13"_s, true},
        {FrameClassOf<TKFRM_UGL_Conf_PropertyLink>(), link, "CBMainVis", u"click"_s, 4, kByte, u"0"_s, false},
        {FrameClassOf<TKFRM_UGL_Conf_PropertyLink>(), link, "CBMainReq", u"click"_s, 2, kByte, u"0"_s, false},
        {FrameClassOf<TKFRM_UGL_Conf_PropertyLink>(), link, "CBSubVis", u"click"_s, 5, kByte, u"0"_s, false},
        {FrameClassOf<TKFRM_UGL_Conf_PropertyLink>(), link, "CBSubReq", u"click"_s, 3, kByte, u"1"_s, false},
        {FrameClassOf<TKFRM_UGL_Conf_TransStyleSheets>(), shortStyle, "EDName", u"Long"_s, 3, kString, u"Long"_s,
         true},
        {FrameClassOf<TKFRM_UGL_Conf_TransStyleSheets>(), shortStyle, "EDMacro", u"longdescription"_s, 4, kString,
         u"LONGDESC"_s, false},
        {FrameClassOf<TKFRM_UGL_Conf_TransStyleSheets>(), shortStyle, "CBL_TRC", u"8"_s, 5, kByte, u"8"_s, false},
        {FrameClassOf<TKFRM_UGL_Conf_TransStyleSheet>(), sheet, "MemoXSL", u"<xsl:stylesheet/>"_s, 1, kString,
         u"<xsl:stylesheet/>"_s, false},
        {FrameClassOf<TKFRM_UGL_Conf_Samples>(), samples, "MemoTypes", u"KP,SP,BK"_s, 1, kString, u"KP,SP,BK"_s,
         false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Frame->Name) + " " + c.Control);
        // A fresh configuration per row keeps one edit from changing the start of the next. It is
        // destroyed at the end of the loop body, so the frame and the node bound to its objects
        // must be gone by then.
        TKOwned<TKClass_UGL_Conf> configuration = MakeConfiguration();
        TKClass_UGL_Conf_Standard* din = configuration->GetUGL_Conf_Standards()->Standard(0);
        TK_Kolvex* object = c.Object(*din);
        // The link's flags start as: visible in both, required in main layers only.
        if (auto* link = ObjectAs<TKClass_UGL_Conf_PropertyLink>(object)) {
            link->SetMainVisible(true);
            link->SetSubVisible(true);
            link->SetMainRequired(true);
            link->SetSubRequired(false);
        }
        ShowNode(object);
        // Taken before the edit. Comparing with UserClassName() alone could not show that the name
        // has changed at all.
        const QString nameBefore = NodeText(object);
        TK3PropertyFrame* frame = OpenFrame(c.Frame, object);
        EXPECT_TRUE(FillCodes.isEmpty()) << "filling the controls writes nothing";
        QWidget* control = frame->findChild<QWidget*>(QString::fromLatin1(c.Control));
        ASSERT_NE(control, nullptr);
        // The click goes 6 pixels from the left at half height, which is on the box itself. The
        // middle of a wide control can lie right of its label, where a check box does not react.
        if (auto* box = qobject_cast<QCheckBox*>(control))
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            combo->setCurrentIndex(combo->findData(c.Input.toUInt()));
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
            TypeIntoMemo(memo, c.Input);
        else
            TypeInto(control, c.Input);
        QString value;
        switch (c.Kind) {
        case kString: value = object->GetPVString(c.Ident); break;
        case kWord: value = QString::number(object->GetPVWord16(c.Ident)); break;
        case kByte: value = QString::number(object->GetPVByte(c.Ident)); break;
        }
        EXPECT_EQ(value, c.Expected);
        // One typed text may report several times, so the number of codes is left open. The list
        // must hold something, and each entry must be the change code; without the first check an
        // empty list would pass the second as 0 == 0.
        const QList<qintptr> codes = Codes();
        EXPECT_FALSE(codes.isEmpty());
        EXPECT_EQ(codes.count(kChange), codes.size()) << "every edit reports the generator's change code";
        if (c.Renames) {
            EXPECT_EQ(NodeText(object), object->UserClassName());
            EXPECT_NE(NodeText(object), nameBefore);
        } else {
            EXPECT_EQ(NodeText(object), nameBefore);
        }
        // The frame and the node go before the row's configuration does, because both refer to an
        // object inside it.
        Frame.reset();
        Tree->clear();
    }
}

TEST_F(UGLFramesTest, ConfigurationFramesShowTheObjectAndTheirCaptions)
{
    auto* frame = Open<TKFRM_UGL_Conf_Standard>(Din);
    EXPECT_EQ(frame->EDGUID->Text(), u"3"_s);
    EXPECT_EQ(frame->EDName->Text(), u"DIN"_s);
    EXPECT_EQ(frame->EDDictionary->Text(), u"UGLINT"_s);
    // The caption carries the display name of the dictionary named in the edit, so this also shows
    // that UGLINT was found and read.
    EXPECT_EQ(frame->LBDict->Caption(), u"Dictionary: (Type of interbedding)"_s);
    EXPECT_EQ(frame->EDGUID->MinValue(), 0);
    EXPECT_EQ(frame->EDGUID->MaxValue(), 100);

    TKClass_UGL_Conf_PropertyLink* link =
        Din->GetUGL_Conf_GroundTypes()->GroundType(0)->GetUGL_Conf_PropertyLinks()->Link(0);
    // Two flags are set against their neighbours before the frame is opened: visible off with
    // required on for main layers, and required on for sub-layers. A control bound to the wrong
    // flag would then show the wrong state.
    link->SetMainVisible(false);
    link->SetSubRequired(true);
    auto* links = Open<TKFRM_UGL_Conf_PropertyLink>(link);
    EXPECT_EQ(links->EDGUID->Text(), u"12"_s);
    EXPECT_TRUE(links->CBMainReq->isChecked());
    EXPECT_FALSE(links->CBMainVis->isChecked());
    EXPECT_TRUE(links->CBSubReq->isChecked());
    EXPECT_EQ(links->CBSubReq->text(), u"Required property (Sub-layer)"_s);

    auto* samples = Open<TKFRM_UGL_Conf_Samples>(Din->GetUGL_Conf_Samples());
    EXPECT_EQ(samples->MemoTypes->toPlainText(), u"KP,SP"_s);
}

TEST_F(UGLFramesTest, HelpModeShowsTheExampleValuesAndWritesNothing)
{
    auto* standard = Open<TKFRM_UGL_Conf_Standard>(Din);
    // Help mode fills the controls with sample texts. The object behind the frame must keep its
    // values, so DIN is still the stored name although the edit shows "BS 5930".
    standard->SetHelpCtrlClassMode(1);
    EXPECT_EQ(standard->EDName->Text(), u"BS 5930"_s);
    EXPECT_EQ(standard->EDDictionary->Text(), u"BRSTINTB"_s);
    EXPECT_EQ(standard->EDGUID->Text(), u"1"_s);
    EXPECT_EQ(Din->Name(), u"DIN"_s);

    TKClass_UGL_Conf_Property* grain = Din->GetUGL_Conf_Properties()->Property(0);
    auto* property = Open<TKFRM_UGL_Conf_Property>(grain);
    property->SetHelpCtrlClassMode(1);
    EXPECT_EQ(property->EDName->Text(), u"Principal Soil Type"_s);
    EXPECT_EQ(property->EDDelis->Text(), u",-()+"_s);
    EXPECT_EQ(grain->Name(), u"Grain"_s);

    auto* type = Open<TKFRM_UGL_Conf_GroundType>(Din->GetUGL_Conf_GroundTypes()->GroundType(0));
    type->SetHelpCtrlClassMode(1);
    EXPECT_EQ(type->EDName->Text(), u"Fine Grained Cohesive Soil"_s);
    EXPECT_EQ(type->EDMacro->Text(), u"$1$"_s);

    // Uses the link of the second ground type, whose flags no test step has touched.
    auto* link = Open<TKFRM_UGL_Conf_PropertyLink>(
        Din->GetUGL_Conf_GroundTypes()->GroundType(1)->GetUGL_Conf_PropertyLinks()->Link(0));
    link->SetHelpCtrlClassMode(1);
    EXPECT_TRUE(link->CBMainVis->isChecked());
    EXPECT_TRUE(link->CBMainReq->isChecked());

    auto* style = Open<TKFRM_UGL_Conf_TransStyleSheets>(Din->GetUGL_Conf_ExtendedTransStyleSheets()->Sheets(0));
    style->SetHelpCtrlClassMode(1);
    EXPECT_EQ(style->EDName->Text(), u"Special translation"_s);
    EXPECT_EQ(style->EDMacro->Text(), u"SPECTRANS"_s);
    EXPECT_EQ(Din->GetUGL_Conf_ExtendedTransStyleSheets()->Sheets(0)->Name(), u"Short"_s);
    EXPECT_TRUE(Codes().isEmpty());
}

TEST_F(UGLFramesTest, TheDefaultTranslationStyleKeepsItsFixedNameAndMacro)
{
    TKClass_UGL_Conf_TransStyleSheets* defaults = Din->GetUGL_Conf_TransStyleSheets();
    auto* frame = Open<TKFRM_UGL_Conf_TransStyleSheets>(defaults);
    // The edit shows a message text in place of the stored name "Default". Were the shown text
    // written back, the last name check below would fail.
    EXPECT_EQ(frame->EDName->Text(), MessageText(5887));
    EXPECT_EQ(frame->EDMacro->Text(), u"$GEOLDESC$"_s);
    EXPECT_FALSE(frame->EDName->isEnabled());
    EXPECT_FALSE(frame->EDMacro->isEnabled());
    EXPECT_EQ(defaults->Name(), u"Default"_s) << "the shown text is not stored";
    // An empty macro makes an extended style invalid, so it is the state that proves the exemption
    // of the default style.
    defaults->SetMacroName(QString());
    // Created before the validity check, so that a message box, if one came, would be recorded
    // instead of waiting for a user.
    TModalDialogDriver driver;
    EXPECT_TRUE(frame->FrameIsValid(true)) << "the default style is always valid";
    EXPECT_TRUE(driver.Records().isEmpty());
}

TEST_F(UGLFramesTest, AnExtendedStyleNeedsANameAndAMacro)
{
    TKClass_UGL_Conf_TransStyleSheets* style = Din->GetUGL_Conf_ExtendedTransStyleSheets()->Sheets(0);
    auto* frame = Open<TKFRM_UGL_Conf_TransStyleSheets>(style);
    EXPECT_TRUE(frame->EDName->isEnabled());
    // "SHORTDESC" has nine characters, one more than typing allows. Filling the control must not
    // cut it, or merely showing the style would change what a later edit stores.
    EXPECT_EQ(frame->EDMacro->Text(), u"SHORTDESC"_s) << "a stored macro longer than the input limit is shown whole";
    EXPECT_EQ(frame->CBL_TRC->currentData().toUInt(), 22u);
    EXPECT_EQ(frame->CBL_TRC->itemData(0).toUInt(), 0u) << "the automatic entry sorts first";
    EXPECT_TRUE(frame->FrameIsValid(true));
    TypeInto(frame->EDMacro, QString());
    EXPECT_EQ(style->MacroName(), QString());
    // With false the check only answers and shows no message, so no driver is needed yet. With
    // true the same state raises an error box, which needs the prepared OK click.
    EXPECT_FALSE(frame->FrameIsValid(false));
    TModalDialogDriver driver;
    driver.ExpectClick(u"OK"_s);
    EXPECT_FALSE(frame->FrameIsValid(true));
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(Shown(driver.Records()[0].Text), Shown(MessageText(1035)));
    EXPECT_EQ(driver.Records()[0].Title, MessageText(1635));
    EXPECT_EQ(driver.Records()[0].Icon, u"error"_s);
}

TEST_F(UGLFramesTest, CreateMakesTheInterbeddingAndThePropertyDictionaries)
{
    // A name for which the fixture has no file, so that the button has something to create.
    Din->SetInterbeddedDictionary(u"UGLNEWIB"_s);
    auto* standard = Open<TKFRM_UGL_Conf_Standard>(Din);
    TModalDialogDriver driver;
    driver.ExpectClick(u"OK"_s);
    standard->BTCreate->click();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    ASSERT_EQ(driver.Records().size(), 1) << "the new file is reported";
    // The name from the edit becomes a .KSD file in the system folder. It is loaded again into a
    // new dictionary, so the checks rest on what was written and not on an object in memory.
    const QString interbedding = SystemFolder() + u"UGLNEWIB.KSD"_s;
    ASSERT_TRUE(QFile::exists(interbedding));
    TKOwned<TKClass_Dictionary> dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
    dictionary->LoadKolvexClassFromFile(interbedding, true);
    EXPECT_EQ(dictionary->Description()->DisplayName(), u"(DIN) "_s + MessageText(5833));

    TKClass_UGL_Conf_Property* remark = Din->GetUGL_Conf_Properties()->Property(1);
    remark->SetDictionary(u"UGLREM"_s);
    remark->SetDelimiters(u",;"_s);
    // This destroys the standard's frame, while the dialog driver lives on and only needs its next
    // answer.
    auto* property = Open<TKFRM_UGL_Conf_Property>(remark);
    driver.ExpectClick(u"OK"_s);
    property->BTCreate->click();
    TKOwned<TKClass_Dictionary> propertyDictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
    propertyDictionary->LoadKolvexClassFromFile(SystemFolder() + u"UGLREM.KSD"_s, true);
    // A property's dictionary takes the property's name and delimiters as its own, whereas the
    // interbedding dictionary is named after the standard, with "(DIN) " in front of a fixed text.
    EXPECT_EQ(propertyDictionary->Description()->DisplayName(), u"Remark"_s);
    EXPECT_EQ(propertyDictionary->Description()->Delimiters(), u",;"_s);
    EXPECT_TRUE(Codes().isEmpty()) << "creating a dictionary changes no property";
}

TEST_F(UGLFramesTest, ADictionaryNameThatIsNoPlainFileNameIsRefused)
{
    // Joined to a folder, this name would lead out of it to the parent. The refusal must name the
    // text and write nothing, and so the parent is searched for X.KSD at the end.
    Din->SetInterbeddedDictionary(u"../X"_s);
    auto* standard = Open<TKFRM_UGL_Conf_Standard>(Din);
    TModalDialogDriver driver;
    driver.ExpectClick(u"OK"_s);
    standard->BTCreate->click();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Icon, u"error"_s);
    EXPECT_TRUE(driver.Records()[0].Text.contains(u"../X"_s)) << driver.Records()[0].Text.toStdString();
    EXPECT_FALSE(QFile::exists(Root() + u"X.KSD"_s));
}

// ---------------------------------------------------------------------------------------------
// The borehole's standard

TEST_F(UGLFramesTest, TheBoreholeListsTheStandardsAndShowsItsOwn)
{
    TKClass_UGL_Borehole* borehole = Borehole();
    auto* frame = Open<TKFRM_UGL_Borehole>(borehole);
    // The list follows the order of the configuration: index 0 is DIN with identifier 3, index 1
    // is EN with identifier 5. Later tests choose the new standard by this index.
    ASSERT_EQ(frame->CB1->count(), 2);
    EXPECT_EQ(frame->CB1->itemText(0), u"DIN"_s);
    EXPECT_EQ(frame->CB1->itemText(1), u"EN"_s);
    EXPECT_EQ(frame->CB1->currentText(), u"DIN"_s);
    EXPECT_EQ(frame->LB1->Caption(), MessageText(3946) + u':');
}

TEST_F(UGLFramesTest, ChangingTheStandardOfABoreholeWithLayersAsksFirst)
{
    struct TCase {
        const char* Name;
        const char* Settings;
        const char* Answer;   // none: no question
        bool SampleOnly;      // a sample and no layers
        quint16 Standard;
        qsizetype Layers;
    };
    // A standard of 3 means the change was refused, 5 that it went through. With two layers, No
    // leaves 3 and 2 layers, Yes gives 5 and 0. With only a sample the layer count is 0 from the
    // start, so the proof lies in the 3 and in the question. With ChangeUGLGUID=1 nothing is asked
    // and both layers stay under standard 5.
    const TCase cases[] = {
        {"No keeps everything", "", "&No", false, 3, 2},
        {"a sample alone asks too", "", "&No", true, 3, 0},
        {"Yes clears the descriptions", "", "&Yes", false, 5, 0},
        {"free identifiers keep the descriptions", "ChangeUGLGUID=1\r\n", nullptr, false, 5, 2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The settings belong to the whole program and not to a borehole, so every row reads its
        // own before its frame is opened.
        ReadSystemSettings(QString::fromLatin1(c.Settings));
        TKClass_UGL_Borehole* borehole = Borehole();
        if (c.SampleOnly) {
            AddSample(*borehole, u"AB1234-7-1"_s, 3.0, 5.0);
        } else {
            AddLayer(*borehole, 1.0, 1);
            AddLayer(*borehole, 2.5, 2);
        }
        ShowNode(borehole);
        auto* frame = Open<TKFRM_UGL_Borehole>(borehole);
        TModalDialogDriver driver;
        // An answer is prepared only where a question is due. A box in the last row would find no
        // expectation and show up in the driver's records.
        if (c.Answer)
            driver.ExpectClick(QString::fromLatin1(c.Answer));
        // The question is asked and answered inside this call, so the model can be checked
        // directly afterwards.
        frame->CB1->setCurrentIndex(1);
        EXPECT_EQ(borehole->StandardId(), c.Standard);
        EXPECT_EQ(borehole->GetLayerData()->GetUGL_Layers()->Count(), c.Layers);
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        if (c.Answer) {
            ASSERT_EQ(driver.Records().size(), 1);
            EXPECT_EQ(Shown(driver.Records()[0].Text), Shown(MessageText(5838) + u' ' + MessageText(5839)));
            EXPECT_EQ(driver.Records()[0].Title, MessageText(1732));
        } else {
            EXPECT_TRUE(driver.Records().isEmpty());
        }
        // After No the list must go back to DIN, and that return may neither ask again nor report
        // a change: one record and no codes. After Yes exactly one change is reported, not one for
        // each layer removed.
        const bool changed = c.Standard == 5;
        EXPECT_EQ(frame->CB1->currentText(), changed ? u"EN"_s : u"DIN"_s);
        EXPECT_EQ(Codes(), changed ? QList<qintptr>{kChange} : QList<qintptr>{});
        EXPECT_EQ(NodeText(borehole), borehole->UserClassName());
        // The boreholes of all rows live until TearDown; only the frame and the node are cleared,
        // so that the next row starts with an empty tree.
        Frame.reset();
        Tree->clear();
    }
}

TEST_F(UGLFramesTest, AnEmptyBoreholeTakesTheNewStandardWithoutAsking)
{
    TKClass_UGL_Borehole* borehole = Borehole();
    auto* frame = Open<TKFRM_UGL_Borehole>(borehole);
    TModalDialogDriver driver;
    frame->CB1->setCurrentIndex(1);
    // With neither layers nor samples there is nothing a change could make invalid, so the new
    // identifier is taken at once.
    EXPECT_EQ(borehole->StandardId(), 5);
    EXPECT_TRUE(driver.Records().isEmpty());
    EXPECT_EQ(Codes(), QList<qintptr>{kChange});
}

// ---------------------------------------------------------------------------------------------
// Layers and sub-layers

TEST_F(UGLFramesTest, AMainLayerShowsItsDepthGroundUnitAndDescription)
{
    TKClass_UGL_Borehole* borehole = Borehole();
    AddLayer(*borehole, 1.0, 1);
    // The second of two layers is opened, so that the depth shown must be its own 2.5 and not the
    // first layer's 1.0.
    TKClass_UGL_Layer* layer = AddLayer(*borehole, 2.5, 2);
    layer->SetGroundUnit(u"Till"_s);
    layer->SetDescriptionText(u"Clay, stiff"_s);
    auto* frame = Open<TKFRM_UGL_Layer>(layer);
    EXPECT_TRUE(frame->IsMainLayer);
    EXPECT_EQ(frame->ParentLayerData, borehole->GetLayerData());
    EXPECT_EQ(frame->EDUK->Value(), 2.5);
    EXPECT_EQ(frame->EDGroundUnit->Text(), u"Till"_s);
    EXPECT_EQ(frame->MDescription->toPlainText(), u"Clay, stiff"_s);
    EXPECT_EQ(frame->EDInter->Text(), u"no"_s);
    EXPECT_EQ(frame->EDInter->MaxLength(), 100);
    EXPECT_EQ(frame->LBm2->Caption(), u"m"_s);
    // The upper depth, the choice of depth kind and the plot options belong to sub-layers. The
    // ground unit is the reverse case and is offered for main layers only.
    EXPECT_FALSE(frame->PNTop->isVisible());
    EXPECT_FALSE(frame->PNDepthKind->isVisible());
    EXPECT_FALSE(frame->PNSubOptions->isVisible());
    EXPECT_TRUE(frame->PNGroundUnit->isVisible());
    // The caption tells how the description came about: message 5887 stands for the automatic one,
    // 5888 for one the user has typed.
    EXPECT_EQ(frame->LBAuto->Caption(), u'(' + MessageText(5887) + u')');

    TypeInto(frame->EDGroundUnit, u"Boulder clay  "_s);
    EXPECT_EQ(layer->GroundUnit(), u"Boulder clay"_s);
    const QList<qintptr> codes = Codes();
    EXPECT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes.count(kChange), codes.size());
}

TEST_F(UGLFramesTest, ADepthOfASampleLayerInCentimetresIsStoredInMetres)
{
    TKClass_UGL_Borehole* borehole = Borehole();
    TKClass_UGL_Sample* sample = AddSample(*borehole, u"AB1234-7-1"_s, 3.0, 5.0);
    TKClass_UGL_Layer* layer = AddSampleLayer(*sample, 0.5, 1);
    TKClass_UGL_Layer* next = AddSampleLayer(*sample, 2.0, 2);
    // The next layer's description is marked as the user's own, and it must still be flagged for
    // calculation when its top moves.
    next->SetUserDescription(true);
    auto* frame = Open<TKFRM_UGL_Layer>(layer);
    // The frame shows centimetres while the layer stores metres: 0.5 is shown as 50, and a typed
    // 150 is stored as 1.5. Since one layer's bottom is the next one's top, the second layer now
    // begins at 1.5.
    EXPECT_EQ(frame->EDUK->Text(), u"50"_s);
    EXPECT_EQ(frame->LBm2->Caption(), u"cm"_s);
    EXPECT_FALSE(frame->PNGroundUnit->isVisible()) << "sample layers have no ground unit";
    TypeInto(frame->EDUK, u"150"_s);
    EXPECT_DOUBLE_EQ(layer->Bottom(), 1.5);
    EXPECT_TRUE(next->MustCalcDescription) << "the next layer's top has changed";
    EXPECT_FALSE(Codes().isEmpty());
}

TEST_F(UGLFramesTest, TypingADescriptionMakesItUserSpecified)
{
    TKClass_UGL_Borehole* borehole = Borehole();
    TKClass_UGL_Layer* layer = AddLayer(*borehole, 1.0, 1);
    layer->SetUserDescription(false);
    // Starts with a calculation pending. Typing must cancel it, or the next calculation would
    // overwrite the user's text.
    layer->MustCalcDescription = true;
    auto* frame = Open<TKFRM_UGL_Layer>(layer);
    // isHidden() asks only whether the button itself was hidden, whatever the state of its
    // parents. The button is offered while the description is automatic and goes once it is the
    // user's.
    EXPECT_FALSE(frame->BTUser->isHidden());
    TypeIntoMemo(frame->MDescription, u"Sand, grey  "_s);
    EXPECT_EQ(layer->DescriptionText(), u"Sand, grey"_s);
    EXPECT_TRUE(layer->UserDescription());
    EXPECT_FALSE(layer->MustCalcDescription);
    EXPECT_TRUE(frame->BTUser->isHidden());
    EXPECT_EQ(frame->LBAuto->Caption(), u'(' + MessageText(5888) + u')');
    EXPECT_FALSE(Codes().isEmpty());
}

TEST_F(UGLFramesTest, ASubLayerSwitchesBetweenOneDepthAndARange)
{
    TKClass_UGL_Borehole* borehole = Borehole();
    TKClass_UGL_Layer* layer = AddLayer(*borehole, 4.0, 1);
    TKClass_UGL_SubLayer* sub = AddSubLayer(*layer);
    sub->GetUGL_Description()->SetInterbeddingCode(u"no"_s);
    // The interbedding code decides how many ground types a description has. It is set first, then
    // the count is brought into line with it, and only then is there a main ground type to set.
    sub->GetUGL_Description()->CheckGroundTypeCount();
    SetGroundType(*sub->GetUGL_Description()->MainGroundType(), 2);
    sub->SetTop(1.0);
    sub->SetHasTop(true);
    sub->SetBottom(1.5);
    sub->SetHasBottom(true);
    sub->SetPlotToGraphic(true);
    sub->SetAtDepth(false);
    auto* frame = Open<TKFRM_UGL_Layer>(sub);
    EXPECT_FALSE(frame->IsMainLayer);
    EXPECT_TRUE(frame->RBFromTo->isChecked());
    EXPECT_TRUE(frame->PNTop->isVisible());
    EXPECT_FALSE(frame->PNGroundUnit->isVisible());
    EXPECT_EQ(frame->EDOK->Value(), 1.0);
    EXPECT_EQ(frame->EDUK->Value(), 1.5);
    EXPECT_EQ(frame->LBFrom->Caption(), MessageText(1149) + u':');

    // Switching from the range 1.0 to 1.5 to a single depth drops the lower end: its flag is
    // cleared and its value becomes 0. Plotting is switched off along with it, and the sub-layer
    // and the frame have to agree on all of this.
    QTest::mouseClick(frame->RBAt, Qt::LeftButton, {}, QPoint(6, frame->RBAt->height() / 2));
    EXPECT_TRUE(sub->AtDepth());
    EXPECT_FALSE(sub->HasBottom());
    EXPECT_EQ(sub->Bottom(), 0);
    EXPECT_FALSE(sub->PlotToGraphic());
    EXPECT_FALSE(frame->CBPlotToGraphic->isChecked());
    EXPECT_TRUE(frame->EDUK->Text().isEmpty());
    EXPECT_FALSE(frame->PNBottom->isVisible());
    EXPECT_EQ(frame->LBFrom->Caption(), MessageText(1584).toLower() + u':');
    EXPECT_EQ(frame->MDescription->toPlainText(), sub->DescriptionText()) << "the description was recalculated";
    EXPECT_FALSE(Codes().isEmpty());

    QTest::mouseClick(frame->RBFromTo, Qt::LeftButton, {}, QPoint(6, frame->RBFromTo->height() / 2));
    EXPECT_FALSE(sub->AtDepth());
    // Going back to a range switches plotting on again without a click on its box.
    EXPECT_TRUE(sub->PlotToGraphic());
    EXPECT_TRUE(frame->CBPlotToGraphic->isChecked());
    EXPECT_TRUE(frame->PNBottom->isVisible());

    // Emptying a depth clears its flag; a value sets it.
    TypeInto(frame->EDOK, QString());
    // Zero alone cannot mean "no depth", because 0 is a valid depth. The flag carries that
    // meaning, and the value is set to 0 beside it.
    EXPECT_FALSE(sub->HasTop());
    EXPECT_EQ(sub->Top(), 0);
    TypeInto(frame->EDUK, u"2"_s);
    EXPECT_TRUE(sub->HasBottom());
    EXPECT_EQ(sub->Bottom(), 2);
    QTest::mouseClick(frame->CBTransparentGraphic, Qt::LeftButton, {},
                      QPoint(6, frame->CBTransparentGraphic->height() / 2));
    EXPECT_TRUE(sub->TransparentGraphic());
    const QList<qintptr> codes = Codes();
    EXPECT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes.count(kChange), codes.size());
}

TEST_F(UGLFramesTest, InterbeddingChangesTheGroundTypesAndAsksBeforeDroppingThem)
{
    TKClass_UGL_Borehole* borehole = Borehole();
    TKClass_UGL_Layer* layer = AddLayer(*borehole, 1.0, 1);
    TKClass_UGL_Description* description = layer->GetUGL_Description();
    auto* frame = Open<TKFRM_UGL_Layer>(layer);

    // "w" is an interbedding code, in contrast to "no". Going from one ground type to two loses
    // nothing, so no question is expected and no driver is set up.
    TypeInto(frame->EDInter, u"w"_s);
    EXPECT_EQ(description->InterbeddingCode(), u"w"_s);
    EXPECT_EQ(description->GroundTypeCount(), 2) << "an interbedded description has two ground types";
    EXPECT_TRUE(frame->FrameIsValid(false));
    EXPECT_FALSE(Codes().isEmpty());

    struct TCase {
        const char* Answer;
        QString Code;
        qsizetype Count;
    };
    // The order matters. No leaves the code at "w" with two ground types, which is the state the
    // Yes round needs to start from; Yes then brings it to "no" with one.
    for (const TCase& c : {TCase{"&No", u"w"_s, 2}, TCase{"&Yes", u"no"_s, 1}}) {
        SCOPED_TRACE(c.Answer);
        TModalDialogDriver driver;
        driver.ExpectClick(QString::fromLatin1(c.Answer));
        TypeInto(frame->EDInter, u"no"_s);
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(Shown(driver.Records()[0].Text), Shown(MessageText(5837) + u' ' + MessageText(5839)));
        EXPECT_EQ(description->InterbeddingCode(), c.Code);
        // After No the typed text must be taken back as well, or the edit would show "no" over a
        // stored "w".
        EXPECT_EQ(frame->EDInter->Text(), c.Code);
        EXPECT_EQ(description->GroundTypeCount(), c.Count);
    }
}

TEST_F(UGLFramesTest, TheInterbeddingEditQueriesTheStandardsDictionary)
{
    const TKClass_Dictionary* queried = nullptr;
    QString shownCodes;
    // Replaces the dictionary search by a function that notes what it was asked and answers "x".
    // It holds references to the two locals above, so it must not stay installed beyond this test.
    SetSearchDictionaryCodeProc([&](const TKClass_Dictionary* dictionary, const QString& codes, const QString&,
                                    const QString&, const QString&, TSIDOptions, QString& result) {
        queried = dictionary;
        shownCodes = codes;
        result = u"x"_s;
        return true;
    });
    TKClass_UGL_Borehole* borehole = Borehole();
    TKClass_UGL_Layer* layer = AddLayer(*borehole, 1.0, 1);
    auto* frame = Open<TKFRM_UGL_Layer>(layer);
    EXPECT_EQ(frame->EDInter->Dict(), u"UGLINT"_s);
    // The chosen codes replace the selected text.
    frame->EDInter->selectAll();
    frame->EDInter->BtnClick();
    // Removed before the next ASSERT, which could leave the test early and keep a function whose
    // captured locals no longer exist.
    SetSearchDictionaryCodeProc({});
    ASSERT_NE(queried, nullptr);
    EXPECT_EQ(queried->Description()->Descriptor(), u"UGLINT"_s);
    EXPECT_EQ(shownCodes, u"no"_s);
    EXPECT_EQ(frame->EDInter->Text(), u"x"_s);
    EXPECT_EQ(layer->GetUGL_Description()->InterbeddingCode(), u"x"_s);
    // The chosen code takes the same way as a typed one: it is stored, and the second ground type
    // is added.
    EXPECT_EQ(layer->GetUGL_Description()->GroundTypeCount(), 2);
    EXPECT_FALSE(Codes().isEmpty());
}

TEST_F(UGLFramesTest, AnInvalidInterbeddingCodeMakesTheLayerInvalid)
{
    TKClass_UGL_Borehole* borehole = Borehole();
    TKClass_UGL_Layer* layer = AddLayer(*borehole, 1.0, 1);
    auto* frame = Open<TKFRM_UGL_Layer>(layer);
    EXPECT_TRUE(frame->FrameIsValid(true));
    // A code the dictionary does not know can still be typed. It is the validity check that
    // refuses it, silently with false and with an error box with true.
    TypeInto(frame->EDInter, u"zz"_s);
    EXPECT_FALSE(frame->FrameIsValid(false));
    TModalDialogDriver driver;
    driver.ExpectClick(u"OK"_s);
    EXPECT_FALSE(frame->FrameIsValid(true));
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(Shown(driver.Records()[0].Text), Shown(MessageText(5864)));
    EXPECT_EQ(driver.Records()[0].Title, MessageText(1635));
}

TEST_F(UGLFramesTest, GenerateAsksBeforeReplacingADescription)
{
    TKClass_UGL_Borehole* borehole = Borehole();
    TKClass_UGL_Layer* layer = AddLayer(*borehole, 1.0, 1);
    // Gives property 12 a value, so that the generated text has something to show: ground type
    // Sand and value S become "Sand S".
    SetValue(*layer->GetUGL_Description()->MainGroundType(), 12, u"S"_s);
    layer->SetDescriptionText(u"Hand-written"_s);
    layer->SetUserDescription(true);
    auto* frame = Open<TKFRM_UGL_Layer>(layer);
    TModalDialogDriver driver;
    driver.ExpectClick(u"&No"_s);
    frame->BTDesc->click();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(Shown(driver.Records()[0].Text), Shown(MessageText(3503)));
    // No is the default button, so pressing Enter by reflex keeps a hand-written text.
    EXPECT_EQ(driver.Records()[0].DefaultButton, u"&No"_s);
    EXPECT_EQ(layer->DescriptionText(), u"Hand-written"_s);

    driver.ExpectClick(u"&Yes"_s);
    frame->BTDesc->click();
    EXPECT_TRUE(layer->DescriptionText().contains(u"Sand S"_s)) << layer->DescriptionText().toStdString();
    EXPECT_FALSE(layer->UserDescription());
    EXPECT_EQ(frame->MDescription->toPlainText(), layer->DescriptionText());
    EXPECT_EQ(frame->LBAuto->Caption(), u'(' + MessageText(5887) + u')');
    // Covers both clicks. The refused one reports nothing and the accepted one reports once.
    EXPECT_EQ(Codes(), QList<qintptr>{kChange});
}

TEST_F(UGLFramesTest, DebugXMLWritesOneFilePerTranslationType)
{
    {
        // Without the setting the button is hidden. The block keeps this pointer from being used
        // after the next frame has replaced this one.
        auto* hidden = Open<TKFRM_UGL_Layer>(AddLayer(*Borehole(), 1.0, 1));
        EXPECT_TRUE(hidden->BTXML->isHidden()) << "only for editors of the generator's configuration";
    }
    // Read before the frame is opened, because the state of the button is checked straight after
    // opening.
    ReadSystemSettings(u"EditUGLConfig=1\r\n"_s);
    TKClass_UGL_Borehole* borehole = Borehole();
    TKClass_UGL_Layer* layer = AddLayer(*borehole, 1.0, 1);
    SetValue(*layer->GetUGL_Description()->MainGroundType(), 12, u"S,gr"_s);
    auto* frame = Open<TKFRM_UGL_Layer>(layer);
    ASSERT_FALSE(frame->BTXML->isHidden());
    const QString folder = Root() + u"xml"_s;
    ASSERT_TRUE(QDir().mkpath(folder));
    // A previous file of the same name is replaced.
    QFile old(folder + u"/layer_0.xml"_s);
    // One of the three target files exists beforehand. If its old content survived in any way, the
    // byte comparison below would differ.
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old content that is longer than nothing");
    old.close();
    TModalDialogDriver driver;
    // The callback works on the file dialog while the click that opened it is still running. The
    // chosen name is only a pattern: "layer.xml" becomes "layer_0.xml", "layer_31.xml" and
    // "layer_22.xml".
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { AcceptFile(dialog, folder + u"/layer.xml"_s); });
    frame->BTXML->click();
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    for (const quint8 type : {quint8(0), quint8(31), quint8(22)}) {
        SCOPED_TRACE(type);
        QFile file(folder + u"/layer_"_s + QString::number(type) + u".xml"_s);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const std::unique_ptr<TKXMLNode> expected = TKXMLNode::CreateDocument();
        // Builds the expected document directly from the layer for the same type and compares
        // bytes, so encoding and layout must match too, not only the content.
        layer->UGLXML(expected.get(), type);
        EXPECT_EQ(bytes, expected->SaveToBytes());
        EXPECT_TRUE(bytes.contains("<MAINLAYER"));
    }
    QFile russian(folder + u"/layer_22.xml"_s);
    ASSERT_TRUE(russian.open(QIODevice::ReadOnly));
    EXPECT_TRUE(russian.readAll().contains(u"серый"_s.toUtf8())) << "type 22 is written in its language, in UTF-8";
    // The name chosen in the dialog is itself never written; together with the count of three
    // files this shows that nothing else is left in the folder.
    EXPECT_FALSE(QFile::exists(folder + u"/layer.xml"_s));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 3) << "no temporary file stays";
}

// ---------------------------------------------------------------------------------------------
// Ground types

class UGLGroundTypeFrameTest : public UGLFramesTest {
protected:
    void SetUp() override
    {
        UGLFramesTest::SetUp();
        // The outer SetUp may have stopped early, and the borehole and the values below need the
        // configuration it prepares.
        if (HasFatalFailure())
            return;
        Hole = Borehole();
        Layer = AddLayer(*Hole, 1.0, 1);
        // Borrowed from the layer's description, as the layer is from the borehole; all three stay
        // valid as long as the fixture keeps the borehole.
        Type = Layer->GetUGL_Description()->MainGroundType();
        SetValue(*Type, 12, u"S"_s);
        SetValue(*Type, 13, u"wet"_s);
    }

    TKClass_UGL_Borehole* Hole = nullptr;
    TKClass_UGL_Layer* Layer = nullptr;
    TKClass_UGL_GroundType* Type = nullptr;
};

TEST_F(UGLGroundTypeFrameTest, TheNotebookEditsTheGroundTypesValues)
{
    ShowNode(Type);
    auto* frame = Open<TKFRM_UGL_GroundType>(Type);
    EXPECT_EQ(frame->ParentBorehole, Hole);
    ASSERT_EQ(frame->CB1->count(), 2);
    EXPECT_EQ(frame->CB1->currentText(), u"Sand"_s);
    ASSERT_NE(frame->EditNote, nullptr);
    EXPECT_EQ(frame->EditNote->EdType, MSGEdUGL);
    EXPECT_EQ(frame->EditNote->TableDescriptor, u"K1GROUND"_s);
    EXPECT_EQ(frame->EditNote->UGLClassData, Type->UGLClassData());
    // The notebook works on the frame's own record and structure through plain pointers. The frame
    // owns them, so they have to live as long as the notebook does.
    EXPECT_EQ(frame->EditNote->AttributeRecord, frame->LayerDataRecord.get());
    EXPECT_EQ(frame->EditNote->SpecialStructure, frame->GroundTypeStructure.get());
    EXPECT_EQ(frame->EditNote->pos(), QPoint(6, 0));
    EXPECT_TRUE(frame->MaskScrollbox->isAncestorOf(frame->EditNote));
    EXPECT_TRUE(frame->EditNote->InEditMode);

    // A field is found by page and name, and the name is the property's number as text: "13" is
    // property 13, the one read back from the ground type below.
    QWidget* remark = frame->EditNote->ControlOfField(0, u"13"_s);
    ASSERT_NE(remark, nullptr);
    TypeInto(remark, u"dry"_s);
    EXPECT_EQ(Type->GroundTypePropertyValue(13), u"dry"_s);
    const QList<qintptr> codes = Codes();
    EXPECT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes.count(kChange), codes.size());
    EXPECT_EQ(NodeText(Type), Type->UserClassName());
    EXPECT_TRUE(frame->FrameIsValid(true));
}

TEST_F(UGLGroundTypeFrameTest, SwitchingTheGroundTypeAsksForLostProperties)
{
    // Property 14 exists for Sand but not for Clay, so the switch would lose "red". Properties 12
    // and 13 are kept and must not be named in the question.
    SetValue(*Type, 14, u"red"_s);
    auto* frame = Open<TKFRM_UGL_GroundType>(Type);
    // The notebook of the first type; a new one may take the freed one's address.
    QPointer<TTitelNote> firstNote = frame->EditNote;
    TModalDialogDriver driver;
    driver.ExpectClick(u"&No"_s);
    frame->CB1->setCurrentIndex(frame->CB1->findText(u"Clay"_s));
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Text.simplified(),
              FormatMessagePattern(MessageText(3961), {u" Colour "_s}).simplified());
    // After No everything is as before: identifier, list entry and value. No code is reported
    // either, so setting the list back does not count as an edit.
    EXPECT_EQ(Type->GroundTypeId(), 1);
    EXPECT_EQ(frame->CB1->currentText(), u"Sand"_s);
    EXPECT_EQ(Type->GroundTypePropertyValue(14), u"red"_s);
    EXPECT_TRUE(Codes().isEmpty());

    driver.ExpectClick(u"&Yes"_s);
    frame->CB1->setCurrentIndex(frame->CB1->findText(u"Clay"_s));
    EXPECT_EQ(Type->GroundTypeId(), 2);
    EXPECT_EQ(Type->GroundTypePropertyValue(14), QString()) << "Clay has no colour";
    EXPECT_EQ(Type->GroundTypePropertyValue(13), u"wet"_s);
    EXPECT_EQ(Type->GroundTypePropertyValue(12), u"S"_s);
    ASSERT_NE(frame->EditNote, nullptr);
    // The first notebook must really be destroyed, not just refilled, because the fields depend on
    // the ground type. The pointer has to be read from the frame again after a switch.
    EXPECT_TRUE(firstNote.isNull()) << "the mask is built for the new type";
    EXPECT_EQ(frame->EditNote->UGLClassData, Type->UGLClassData());
    EXPECT_EQ(Codes(), QList<qintptr>{kChange});
}

TEST_F(UGLGroundTypeFrameTest, ASwitchWithoutLostPropertiesDoesNotAsk)
{
    auto* frame = Open<TKFRM_UGL_GroundType>(Type);
    TModalDialogDriver driver;
    frame->CB1->setCurrentIndex(frame->CB1->findText(u"Clay"_s));
    // Only properties 12 and 13 have values and Clay has both, so nothing is lost and no question
    // is due.
    EXPECT_TRUE(driver.Records().isEmpty());
    EXPECT_EQ(Type->GroundTypeId(), 2);
}

TEST_F(UGLGroundTypeFrameTest, AFrameShownDisabledGetsAReadOnlyNotebook)
{
    auto* frame = Open<TKFRM_UGL_GroundType>(Type);
    frame->SetFrameEditMode(false);
    // The notebook is read from the frame anew after each change of mode and not kept from before.
    // The mode must reach it in both directions.
    ASSERT_NE(frame->EditNote, nullptr);
    EXPECT_FALSE(frame->EditNote->InEditMode);
    frame->SetFrameEditMode(true);
    EXPECT_TRUE(frame->EditNote->InEditMode);
}

// ---------------------------------------------------------------------------------------------
// Registration

TEST_F(UGLFramesTest, TheTableRegistersTheTenFramesForTheirModelClasses)
{
    // The registry is global. It has to exist before the editor adds its table and the frame
    // classes are registered from it.
    InitFrameClassRegistry();
    RegisterLayersEditorFrames();
    RegisterFrameClasses();
    struct TCase {
        TK_KolvexClass Model;
        TK3PropertyFrameClass Frame;
    };
    // Eleven model classes share ten frames, since layers and sub-layers are both edited by
    // TKFRM_UGL_Layer.
    const TCase cases[] = {
        {ClassOf<TKClass_UGL_Conf_Standard>(), FrameClassOf<TKFRM_UGL_Conf_Standard>()},
        {ClassOf<TKClass_UGL_Conf_GroundType>(), FrameClassOf<TKFRM_UGL_Conf_GroundType>()},
        {ClassOf<TKClass_UGL_Conf_Property>(), FrameClassOf<TKFRM_UGL_Conf_Property>()},
        {ClassOf<TKClass_UGL_Conf_PropertyLink>(), FrameClassOf<TKFRM_UGL_Conf_PropertyLink>()},
        {ClassOf<TKClass_UGL_Conf_TransStyleSheets>(), FrameClassOf<TKFRM_UGL_Conf_TransStyleSheets>()},
        {ClassOf<TKClass_UGL_Conf_TransStyleSheet>(), FrameClassOf<TKFRM_UGL_Conf_TransStyleSheet>()},
        {ClassOf<TKClass_UGL_Conf_Samples>(), FrameClassOf<TKFRM_UGL_Conf_Samples>()},
        {ClassOf<TKClass_UGL_Borehole>(), FrameClassOf<TKFRM_UGL_Borehole>()},
        {ClassOf<TKClass_UGL_Layer>(), FrameClassOf<TKFRM_UGL_Layer>()},
        {ClassOf<TKClass_UGL_SubLayer>(), FrameClassOf<TKFRM_UGL_Layer>()},
        {ClassOf<TKClass_UGL_GroundType>(), FrameClassOf<TKFRM_UGL_GroundType>()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Model->ClassName().toStdString());
        TK3PropertyFrameClass found = nullptr;
        // The search runs to the end, so if a model class were registered more than once the last
        // entry would count. A class that is not found leaves null and fails the comparison.
        for (qsizetype i = 0; i < FrameClassRegistry()->Count(); ++i) {
            if (FrameClassRegistry()->At(i).TheType == c.Model)
                found = FrameClassRegistry()->At(i).TheFrame;
        }
        EXPECT_EQ(found, c.Frame);
    }
    // Releases the global registry again. The loop uses EXPECT and not ASSERT, so this line is
    // reached even when a row fails.
    FreeFrameClassRegistry();
}

} // namespace
} // namespace UGL_Frames_test
