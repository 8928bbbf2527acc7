// The legend frames, reached through the frame handler as a user selects the legend's nodes:
// the options of a legend element in a small document with elements of several kinds, the
// entry layout, the labels of an element with its own fields, and a range legend.
#include "graphics/window/frames/FRM_LegendItemStructure.h"
#include "graphics/window/frames/FRM_LegendMacro.h"
#include "graphics/window/frames/FRM_LegendOptions.h"
#include "graphics/window/frames/FRM_RangeLegendItem.h"
#include "graphics/window/frames/GraphicsStyleFrames.h"

#include "config/ClassIDRegistry.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexTree.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/TK_LegendMacros.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_DrawGraphicLegend.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicLegend.h"
#include "graphics/document/TK_LegendItems.h"
#include "graphics/document/frames/GraphicsDocumentFrames.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/window/frames/FRM_SimpleVectorSign.h"
#include "queries/layer/QueriesLayerClassIDs.h"
#include "queries/layer/TK_RangeLegendItem.h"
#include "queries/layer/TK_RangeLegendItems.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"
#include "tests/graphics/window/frames/FrameRegistration_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TKFRM_Collection.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"
#include "ui/grid/KolvexCxTreeList.h"

#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LegendFrames_test {
namespace {

// Class ID for the element below, which exists only for these tests; RegisterLegendTestClasses
// registers it together with the real classes.
constexpr quint16 kLabelElementClassID = 64211;

// A graphic element with legend labels whose macros may use one field of its own.
class TKTest_LabelElement : public TKClass_GraphicElementar {
    TK_DECLARE_CLASS(TKTest_LabelElement, TKClass_GraphicElementar)
public:
    // Slot 2 must match the index under which InitProperties creates the macros object.
    TKClass_LegendMacros* Macros() const { return GetObjectAs<TKClass_LegendMacros>(2); }
    // Called when the macro dialog collects the fields it can offer. It notes who asked and for
    // which property, so the test can check both, and supplies a single field.
    bool BuildParameterTree(TK_Kolvex* Owner, qint32 PropId, TKClass_KolvexTree* Tree, QString&) override
    {
        AskedFor = Owner;
        AskedProperty = PropId;
        // "Long name" is the caption the test looks for in the dialog's list; LOCREGHD.LONGNAME is
        // the name that ends up between dollar signs in the macro.
        Tree->AddNameDescriptorNode(nullptr, u"Long name"_s, u"LOCREGHD.LONGNAME"_s, 110, nullptr);
        return true;
    }
    TK_Kolvex* AskedFor = nullptr;   // run-time
    qint32 AskedProperty = -1;        // run-time

protected:
    TKTest_LabelElement() = default;
    void InitProperties() override
    {
        // The base class sets up its own properties first, then this class adds its two objects:
        // the basic data under ObjBasic and the macros under 2.
        TKClass_GraphicElementar::InitProperties();
        InitKolvexClass(ClassOf<TKClass_GraphicBasic>(), ObjBasic, 1);
        InitKolvexClass(ClassOf<TKClass_LegendMacros>(), 2, 2);
    }
};

// Handed to the fixture's constructor as a function pointer. The collections and the items they
// create both need an entry, so the macro and range classes are registered in pairs.
void RegisterLegendTestClasses()
{
    RegisterStreamClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
    RegisterModelClass<TKClass_LegendMacro>(LegendMacroClassID);
    RegisterModelClass<TKClass_LegendMacros>(LegendMacrosClassID);
    RegisterModelClass<TKClass_RangeLegendItem>(RangeLegendItemClassID);
    RegisterModelClass<TKClass_RangeLegendItems>(RangeLegendItemsClassID);
    RegisterModelClass<TKTest_LabelElement>(kLabelElementClassID);
}

class LegendFramesTest : public GraphicsFramesFixture {
protected:
    LegendFramesTest() : GraphicsFramesFixture(&RegisterLegendTestClasses) {}
    // Registers the frames of the document classes and then those of the style classes, which
    // include the legend frames under test.
    void StartFrames() override
    {
        StartGraphicsDocumentFrames();
        RegisterGraphicsStyleFrames();
    }
    void TearDown() override
    {
        // The handler lets go of the shown object first, pending events are then worked off, and
        // only after that is the document destroyed. In another order a frame or a queued event
        // could still refer to an object that is gone.
        Handler->SetPropertyObject(nullptr);
        ProcessEvents();
        Document.reset();
        GraphicsFramesFixture::TearDown();
    }

    QString NodeText(const TK_Kolvex* Object) const
    {
        const TKolvexTreeNode* node = Tree->SearchNodeByData(Object, false);
        // A visible placeholder makes a failed text comparison tell a missing node from one with
        // an empty caption.
        return node ? node->Text() : u"(no node)"_s;
    }
    // A user's click on the object's node.
    void ClickNode(const TK_Kolvex* Object)
    {
        TKolvexTreeNode* node = Tree->SearchNodeByData(Object, false);
        // A failed ASSERT returns from this helper only; the calling test carries on with the
        // selection unchanged.
        ASSERT_NE(node, nullptr);
        // Scrolling comes before the rectangle is taken, since the click uses the item's position
        // in the viewport at that moment.
        Tree->scrollToItem(node);
        QTest::mouseClick(Tree->viewport(), Qt::LeftButton, {}, Tree->visualItemRect(node).center());
        // Lets the change of selection and frame finish before the caller looks at the result.
        ProcessEvents();
    }
    // A legend element in a document beside elements of the kinds a legend can show, and one it
    // cannot.
    TKClass_DrawGraphicLegend* LegendInDocument()
    {
        // The fixture owns the document until TearDown; the returned legend is a borrowed pointer
        // into it. A second call would destroy the first document and its legend.
        Document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        // Every element is created from the class passed in, which is the legend class throughout.
        // What differs is the kind written to Ident, and that is what decides whether the link
        // dialog offers the element.
        const auto add = [this](TK_KolvexClass Class, TKL_OType Kind, const QString& Name) {
            auto* element = ObjectAs<TKClass_GraphicElementar>(Document->GetGraphicObjects()->AddClassToCollection(Class));
            element->Basic()->SetIdent(quint8(Kind));
            element->Basic()->SetElementName(Name);
            return element;
        };
        auto* legend = ObjectAs<TKClass_DrawGraphicLegend>(
            add(ClassOf<TKClass_DrawGraphicLegend>(), KLOT_Legend, u"Legend"_s));
        add(ClassOf<TKClass_DrawGraphicLegend>(), KLOT_ESondi, u"Values"_s);
        add(ClassOf<TKClass_DrawGraphicLegend>(), KLOT_EKGL, u"Chart"_s);
        add(ClassOf<TKClass_DrawGraphicLegend>(), KLOT_EText, u"Title"_s);
        return legend;
    }
    static void Click(QAbstractButton* Button)
    {
        // Clicks six pixels from the left edge at half height, where the indicator of a radio
        // button or check box sits. The middle of a wide control with a short caption can lie
        // outside the area that reacts.
        QTest::mouseClick(Button, Qt::LeftButton, {}, QPoint(6, Button->height() / 2));
    }

    TKOwned<TKClass_Graphic> Document;
};

TEST_F(LegendFramesTest, FramesAreRegisteredForTheLegendClasses)
{
    using namespace FrameRegistrationFixture;
    // The first list pairs class names with the frames they open. The second names the four legend
    // frames themselves; the collection frame is missing there because it is shared with other
    // classes.
    ExpectFramesRegistered({{"TKClass_LegendOptions", FrameClassOf<TKFRM_LegendOptions>()},
                            {"TKClass_LegendItemStructure", FrameClassOf<TKFRM_LegendItemStructure>()},
                            {"TKClass_LegendMacro", FrameClassOf<TKFRM_LegendMacro>()},
                            {"TKClass_RangeLegendItem", FrameClassOf<TKFRM_RangeLegendItem>()},
                            {"TKClass_LegendMacros", FrameClassOf<TKFRM_Collection>()},
                            {"TKClass_RangeLegendItems", FrameClassOf<TKFRM_Collection>()}},
                           {FrameClassOf<TKFRM_LegendOptions>(), FrameClassOf<TKFRM_LegendItemStructure>(),
                            FrameClassOf<TKFRM_LegendMacro>(), FrameClassOf<TKFRM_RangeLegendItem>()});
}

// ---------------------------------------------------------------------------------------------
// Legend options

TEST_F(LegendFramesTest, OptionsShowTheDefaultsInMillimetresAndStoreTenths)
{
    TKClass_DrawGraphicLegend* legend = LegendInDocument();
    // The options belong to a legend inside a document. The frame is opened with that legend as
    // the root and the options as the object to show.
    TKClass_LegendOptions* options = legend->GetGraphicLegend()->LegendOptions();
    auto* frame = OpenFrame<TKFRM_LegendOptions>(legend, options);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LBLinkTo->text(), GetResMessageColon(3863));
    EXPECT_EQ(frame->EDWideX->text(), u"5.0"_s);
    EXPECT_EQ(frame->EDWideY->text(), u"5.0"_s);
    EXPECT_EQ(frame->EDRandX->text(), u"3.0"_s);
    EXPECT_EQ(frame->EDRandY->text(), u"2.0"_s);
    // With untouched options the middle button is checked. RB1 and RB3 are clicked further down,
    // so both clicks change the value.
    EXPECT_FALSE(frame->RB1->isChecked());
    EXPECT_TRUE(frame->RB2->isChecked());
    EXPECT_FALSE(frame->RB3->isChecked());
    EXPECT_FALSE(frame->CBFixedWidth->isChecked());
    EXPECT_EQ(frame->EDFWidth->text(), u"50.0"_s);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{}) << "filling posts nothing";

    // Each row types a text in millimetres and reads the stored tenths back: "12.3" becomes 123
    // and "0.5" becomes 5. The getter is a plain function pointer returning qint64, which holds
    // the signed and unsigned properties alike.
    const struct {
        const char* Name;
        TKolvexSpinEdit* Edit;
        QString Typed;
        qint64 (*Stored)(const TKClass_LegendOptions&);
        qint64 Expected;
    } rows[] = {
        {"horizontal spacing", frame->EDWideX, u"12.3"_s, [](const TKClass_LegendOptions& o) -> qint64 { return o.ElementSpaceX(); }, 123},
        {"vertical spacing", frame->EDWideY, u"0.5"_s, [](const TKClass_LegendOptions& o) -> qint64 { return o.ElementSpaceY(); }, 5},
        {"horizontal edge", frame->EDRandX, u"499.9"_s, [](const TKClass_LegendOptions& o) -> qint64 { return o.BorderSpaceX(); }, 4999},
        {"vertical edge, beyond the range", frame->EDRandY, u"900"_s, [](const TKClass_LegendOptions& o) -> qint64 { return o.BorderSpaceY(); }, 5000},
        // A fixed width above the signed 16-bit range still fits the unsigned property.
        {"fixed width", frame->EDFWidth, u"4000"_s, [](const TKClass_LegendOptions& o) -> qint64 { return o.FixedWidth(); }, 40000},
    };
    // 499.9 mm is stored as 4999, just inside the range, while 900 is cut to the upper limit of
    // 500.0 mm and stored as 5000.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TypeInto(row.Edit, row.Typed);
        EXPECT_EQ(row.Stored(*options), row.Expected);
        const QList<qintptr> codes = TakeCodes();
        ASSERT_FALSE(codes.isEmpty());
        // The number of notifications depends on how many steps the typing takes, so it is left
        // open: there must be at least one, and each must be 202.
        EXPECT_EQ(codes, QList<qintptr>(codes.size(), 202));
    }

    Click(frame->RB3);
    EXPECT_EQ(options->Align(), 2);
    Click(frame->RB1);
    EXPECT_EQ(options->Align(), 0);
    Click(frame->CBFixedWidth);
    EXPECT_TRUE(options->UseFixedWidth());
    // Unlike typing, a click posts exactly once, so three clicks give three codes.
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{202, 202, 202}));

    // Shown again, the frame fills from what was stored.
    frame = OpenFrame<TKFRM_LegendOptions>(legend, options);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->EDWideX->text(), u"12.3"_s);
    EXPECT_TRUE(frame->RB1->isChecked());
    EXPECT_TRUE(frame->CBFixedWidth->isChecked());
    // 40000 tenths come back as 4000.0, so the value above 32767 also survives the way from the
    // property to the edit.
    EXPECT_EQ(frame->EDFWidth->text(), u"4000.0"_s);
}

TEST_F(LegendFramesTest, OptionsOutsideAnElementOpenNoLinkDialog)
{
    // The options are created as a root of their own, with no element and no document above them,
    // so there is nothing a link could point to.
    auto* options = static_cast<TKClass_LegendOptions*>(Keep(TK_Kolvex::CreateRoot<TKClass_LegendOptions>()));
    options->SetSourceElementName(u"Values"_s);
    auto* frame = OpenFrame<TKFRM_LegendOptions>(options, options);
    ASSERT_NE(frame, nullptr);
    TModalDialogDriver driver(1000);
    // Both ways into the link dialog are tried, typing and the button. Neither may open it, and
    // the edit must return to the stored name.
    TypeInto(frame->EDLinkTo, u"Chart"_s);
    QTest::mouseClick(frame->EDLinkTo->Button(), Qt::LeftButton);
    ProcessEvents();
    EXPECT_TRUE(driver.Records().isEmpty());
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(options->SourceElementName(), u"Values"_s);
    EXPECT_EQ(frame->EDLinkTo->text(), u"Values"_s) << "what was typed is not kept";
    EXPECT_EQ(TakeCodes(), QList<qintptr>{});
}

TEST_F(LegendFramesTest, LinkDialogOffersTheLegendSourcesAndTakesAChangedName)
{
    TKClass_DrawGraphicLegend* legend = LegendInDocument();
    TKClass_LegendOptions* options = legend->GetGraphicLegend()->LegendOptions();
    // A stored name is needed up front, so that the first two rows can confirm it unchanged and
    // the third can replace it.
    options->SetSourceElementName(u"Values"_s);
    auto* frame = OpenFrame<TKFRM_LegendOptions>(legend, options);
    ASSERT_NE(frame, nullptr);
    const struct {
        const char* Name;
        QString Typed;
        QString Stored;
        QList<qintptr> Codes;
    } rows[] = {
        {"unchanged", u"Values"_s, u"Values"_s, {}},
        {"unchanged but for trailing blanks", u"Values   "_s, u"Values"_s, {}},
        {"another element, its trailing blanks removed", u"Chart  "_s, u"Chart"_s, {202}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        QStringList offered;
        QString current;
        QString hint;
        TModalDialogDriver driver;
        // The expectation is registered before the button is clicked, because the click returns
        // only after the dialog has closed. The local variables carry what the dialog showed out
        // to the checks below.
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* box = dialog->findChild<QComboBox*>(u"CBLinkTo"_s);
            ASSERT_NE(box, nullptr);
            for (int i = 0; i < box->count(); ++i)
                offered << box->itemText(i);
            current = box->currentText();
            hint = dialog->findChild<TKolvexLabel*>(u"LBHint"_s)->text();
            // The whole text is selected first, so that the typed name replaces the current one
            // and is not added to it. Return then confirms the dialog.
            box->lineEdit()->selectAll();
            QTest::keyClicks(box->lineEdit(), row.Typed);
            QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        });
        QTest::mouseClick(frame->EDLinkTo->Button(), Qt::LeftButton);
        ProcessEvents();
        ASSERT_EQ(driver.Records().size(), 1);
        // Values was added before Chart, so the offer is sorted by name. The text element "Title"
        // and the legend itself are left out.
        EXPECT_EQ(offered, (QStringList{u"Chart"_s, u"Values"_s}));
        EXPECT_EQ(current, u"Values"_s);
        EXPECT_EQ(hint, GetResMessageColon(3096));
        // The dialog lies over the edit, with the same top left corner, and is 20 pixels narrower
        // than the frame.
        EXPECT_EQ(driver.Records()[0].Geometry.topLeft(), frame->EDLinkTo->mapToGlobal(QPoint(0, 0)));
        EXPECT_EQ(driver.Records()[0].Geometry.width(), frame->width() - 20);
        // Trailing blanks are dropped before the comparison: "Values   " equals the stored name,
        // so nothing is posted, whereas "Chart  " is stored as "Chart" and posts 202 once.
        EXPECT_EQ(options->SourceElementName(), row.Stored);
        EXPECT_EQ(frame->EDLinkTo->text(), row.Stored);
        EXPECT_EQ(TakeCodes(), row.Codes);
        EXPECT_EQ(Window->focusWidget(), Tree) << "the focus went back to the tree";
        // Puts the stored name back for the next row. The frame is opened again so that its edit
        // shows this name, and the pointer is taken anew.
        options->SetSourceElementName(u"Values"_s);
        frame = OpenFrame<TKFRM_LegendOptions>(legend, options);
        ASSERT_NE(frame, nullptr);
    }

    // Typing into the edit opens the dialog as well; cancelled, the edit shows the stored name.
    TModalDialogDriver driver;
    driver.ExpectKey(Qt::Key_Escape);
    // Giving the edit the focus and pressing a key must together open just one dialog. The typed x
    // is not kept.
    frame->EDLinkTo->setFocus();
    QTest::keyClick(frame->EDLinkTo, Qt::Key_X);
    ProcessEvents();
    EXPECT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(frame->EDLinkTo->text(), u"Values"_s);
    EXPECT_EQ(options->SourceElementName(), u"Values"_s);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{});
}

// ---------------------------------------------------------------------------------------------
// Legend entries

TEST_F(LegendFramesTest, EntryTextPositionFollowsTheButtonsAndTheirLabels)
{
    auto* structure = static_cast<TKClass_LegendItemStructure*>(
        Keep(TK_Kolvex::CreateRoot<TKClass_LegendItemStructure>()));
    // 7 lies outside the four stored positions 0 to 3, so none of the buttons is checked at first,
    // and the first click below is sure to change the value.
    structure->SetTextAlign(7);
    auto* frame = OpenFrame<TKFRM_LegendItemStructure>(structure, structure);
    ASSERT_NE(frame, nullptr);
    // The buttons carry no text of their own. Their captions are separate labels, which is why the
    // clicks below go to the labels.
    for (const TKolvexRadioButton* button : {frame->RB_Left, frame->RB_Right, frame->RB_Top, frame->RB_Bottom}) {
        EXPECT_FALSE(button->isChecked()) << button->objectName().toStdString();
        EXPECT_TRUE(button->text().isEmpty());
    }
    EXPECT_EQ(frame->EDWideX->text(), u"10.0"_s);
    EXPECT_EQ(frame->EDWideY->text(), u"5.0"_s);

    // The stored numbers follow the order left, right, top, bottom. Each row picks a position
    // other than the current one, so each click changes the value and posts exactly one 202.
    const struct {
        TKolvexLabel* Label;
        TKolvexRadioButton* Button;
        QString Caption;
        quint8 Stored;
    } rows[] = {
        {frame->LBTop, frame->RB_Top, MessageText(1020), 2},
        {frame->LBLeft, frame->RB_Left, MessageText(1017), 0},
        {frame->LBBottom, frame->RB_Bottom, MessageText(1021), 3},
        {frame->LBRight, frame->RB_Right, MessageText(1019), 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Caption.toStdString());
        EXPECT_EQ(row.Label->text(), row.Caption);
        QTest::mouseClick(row.Label, Qt::LeftButton);
        EXPECT_TRUE(row.Button->isChecked());
        EXPECT_EQ(structure->TextAlign(), row.Stored);
        EXPECT_EQ(TakeCodes(), QList<qintptr>{202});
    }
    // A click on the button itself must act like one on its label. The last row left the position
    // at right, so this is a change again.
    Click(frame->RB_Top);
    EXPECT_EQ(structure->TextAlign(), 2);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{202});

    TypeInto(frame->EDWideY, u"7.5"_s);
    EXPECT_EQ(structure->SymbolHeight(), 75);
    // Zero is raised to the lower limit: 1.0 mm, stored as 10 tenths.
    TypeInto(frame->EDWideX, u"0"_s);
    EXPECT_EQ(structure->SymbolWidth(), 10) << "at least 1 mm";
    const QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes, QList<qintptr>(codes.size(), 202));
}

// ---------------------------------------------------------------------------------------------
// Legend labels

TEST_F(LegendFramesTest, LabelMacroComesFromTheDialogWithTheElementsFields)
{
    auto* element = static_cast<TKTest_LabelElement*>(Keep(TK_Kolvex::CreateRoot<TKTest_LabelElement>()));
    // The macro is added to the element's own collection. The element above it is what lets the
    // dialog find the fields that BuildParameterTree offers.
    auto* macro = ObjectAs<TKClass_LegendMacro>(element->Macros()->AddClassToCollection(ClassOf<TKClass_LegendMacro>()));
    ASSERT_NE(macro, nullptr);
    macro->SetMacro(u"Sand"_s);
    auto* frame = OpenFrame<TKFRM_LegendMacro>(element, macro);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LBLegend->text(), GetResMessageColon(3597));
    EXPECT_EQ(frame->EDLegend->text(), u"Sand"_s);
    // The node's caption starts with the macro's SortID. It is read here once, so the comparisons
    // do not depend on where the numbering begins.
    const QString position = QString::number(macro->SortID);
    EXPECT_EQ(NodeText(macro), position + u": Sand"_s);

    // Cancelled: nothing changes.
    {
        // The inner block ends this driver before the next one is created, so that each sees only
        // its own dialog.
        TModalDialogDriver driver;
        driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
            QTest::mouseClick(qobject_cast<TKFRM_DLG_EditMakro*>(dialog)->ButtonCancel, Qt::LeftButton);
        });
        QTest::mouseClick(frame->EDLegend->Button(), Qt::LeftButton);
        ProcessEvents();
        EXPECT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(macro->Macro(), u"Sand"_s);
        EXPECT_EQ(TakeCodes(), QList<qintptr>{});
    }

    // The field of the element goes in at the end; OK renames the node and posts 203.
    QString caption;
    QRect geometry;
    TModalDialogDriver driver;
    // The steps build the macro from left to right: "Sand" is there already, " of " is typed
    // behind it, and the double click on the field adds $LOCREGHD.LONGNAME$.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
        auto* edit = qobject_cast<TKFRM_DLG_EditMakro*>(dialog);
        ASSERT_NE(edit, nullptr);
        caption = record.Title;
        geometry = record.Geometry;
        EXPECT_TRUE(edit->Makro->isVisible()) << "macro mode";
        TKolvexCxTreeListNode* leaf = edit->ParameterList->FindNode(u"Long name"_s, 0, stst_CaseSensitive);
        ASSERT_NE(leaf, nullptr);
        // The cursor must be moved to the end first, since typed text goes in wherever it stands.
        edit->Makro->moveCursor(QTextCursor::End);
        QTest::keyClicks(edit->Makro, u" of "_s);
        const QRect rect = edit->ParameterList->visualItemRect(leaf);
        QTest::mouseClick(edit->ParameterList->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(edit->ParameterList->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseClick(edit->ButtonOK, Qt::LeftButton);
    });
    // Entering the edit opens the dialog.
    Window->activateWindow();
    // A widget receives the focus only in an active window. Without this wait, setFocus might not
    // open the dialog and the count below would be 0.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    frame->EDLegend->setFocus(Qt::TabFocusReason);
    ProcessEvents();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(caption, MessageText(3597));
    // Centred on the frame as far as the screen allows.
    EXPECT_TRUE(geometry.contains(frame->GetCenterPos()));
    EXPECT_TRUE(frame->screen()->availableGeometry().contains(geometry));
    // The request names the macro itself, not its collection or the element, together with the
    // property being edited.
    EXPECT_EQ(element->AskedFor, macro);
    EXPECT_EQ(element->AskedProperty, TKClass_LegendMacro::PropMacro);
    EXPECT_EQ(macro->Macro(), u"Sand of $LOCREGHD.LONGNAME$"_s);
    EXPECT_EQ(frame->EDLegend->text(), macro->Macro());
    // The caption is shortened for the tree: the first 15 characters, "Sand of $LOCREG", are kept
    // and three dots follow. The macro and the edit keep the full text.
    EXPECT_EQ(NodeText(macro), position + u": Sand of $LOCREG..."_s);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{203});
    EXPECT_EQ(Window->focusWidget(), Tree) << "the focus went back to the tree";
}

// ---------------------------------------------------------------------------------------------
// Range legend

class RangeLegendFrameTest : public LegendFramesTest {
protected:
    // Each test starts with one new range that is already open in its frame. A fatal failure in
    // here makes the test body be skipped, so the tests can use the three pointers without
    // checking them.
    void SetUp() override
    {
        LegendFramesTest::SetUp();
        Items = static_cast<TKClass_RangeLegendItems*>(Keep(TK_Kolvex::CreateRoot<TKClass_RangeLegendItems>()));
        Item = Items->AddLegendItem();
        ASSERT_NE(Item, nullptr);
        Frame = OpenFrame<TKFRM_RangeLegendItem>(Items, Item);
        ASSERT_NE(Frame, nullptr);
    }
    // Items is the root handed to Keep, and Item lives in its collection.
    TKClass_RangeLegendItems* Items = nullptr;
    TKClass_RangeLegendItem* Item = nullptr;
    TKFRM_RangeLegendItem* Frame = nullptr;
};

// Goes through the states of both bounds and compares the node's caption after the changes. The
// steps build on each other: a value typed earlier is still used by later captions.
TEST_F(RangeLegendFrameTest, BoundsRenameTheNodeAtOnceAndPostNothing)
{
    // A new range starts with an inclusive lower and an exclusive upper bound, which the captions
    // show as ">=" and "<".
    EXPECT_TRUE(Frame->RBMinE->isChecked());
    EXPECT_TRUE(Frame->RBMaxNe->isChecked());
    EXPECT_EQ(Frame->LBAnd->text(), MessageText(2402));
    EXPECT_EQ(Frame->SubFrameSign->GetPropertyClassObject(), Item->Sign());
    // The sub-frame for the sign starts two pixels below the panel of the upper bound, and the
    // frame's height ends exactly at its lower edge.
    EXPECT_EQ(Frame->SubFrameSign->y(), Frame->PNMax->y() + Frame->PNMax->height() + 2);
    EXPECT_EQ(Frame->FramePanel()->height(), Frame->SubFrameSign->y() + Frame->SubFrameSign->height());

    TypeInto(Frame->EDMaxValue, u"5"_s);
    EXPECT_EQ(Item->MaxValue(), 5);
    // The two parts are joined by the word from message 2402 with two blanks on either side. With
    // one bound missing, just the other part remains.
    const QString both = u">= 0  "_s + MessageText(2402) + u"  < 5"_s;
    EXPECT_EQ(NodeText(Item), both);
    Click(Frame->RBMaxNo);
    EXPECT_EQ(Item->MaxState(), trltc_no);
    EXPECT_FALSE(Frame->EDMaxValue->isEnabled());
    EXPECT_EQ(NodeText(Item), u">= 0"_s);
    // Switching the upper bound back on needs no typing: the 5 was kept while its edit was
    // disabled, as the caption "<= 5" further down shows.
    Click(Frame->RBMaxE);
    EXPECT_EQ(Item->MaxState(), trltc_Equal);
    EXPECT_TRUE(Frame->EDMaxValue->isEnabled());
    Click(Frame->RBMinNo);
    EXPECT_EQ(Item->MinState(), trltc_no);
    EXPECT_FALSE(Frame->EDMinValue->isEnabled());
    EXPECT_EQ(NodeText(Item), u"<= 5"_s);
    Click(Frame->RBMinNe);
    TypeInto(Frame->EDMinValue, u"-2.25"_s);
    EXPECT_EQ(Item->MinState(), trltc_notEqual);
    // -2.25 has an exact binary representation, so comparing for equality is sound here.
    EXPECT_EQ(Item->MinValue(), -2.25);
    EXPECT_EQ(NodeText(Item), u"> -2.25  "_s + MessageText(2402) + u"  <= 5"_s);
    // The codes are taken once at the end, so none of the clicks and typed values above may have
    // posted anything.
    EXPECT_EQ(TakeCodes(), QList<qintptr>{});
}

TEST_F(RangeLegendFrameTest, LeavingAnInvalidRangeShowsTheMessageAndStays)
{
    // A range is valid with at least one bound and, if it has both, with different values. Equal
    // bounds are refused even when both are inclusive, although 10 itself would fit. A null string
    // means that the edit is left alone, as it is disabled without a bound.
    const struct {
        const char* Name;
        const char* Min;
        QString MinValue;
        const char* Max;
        QString MaxValue;
        bool Valid;
    } rows[] = {
        {"no bound", "RBMinNo", QString(), "RBMaxNo", QString(), false},
        {"equal bounds", "RBMinE", u"10"_s, "RBMaxNe", u"10"_s, false},
        {"equal inclusive bounds", "RBMinE", u"10"_s, "RBMaxE", u"10"_s, false},
        {"only an upper bound", "RBMinNo", QString(), "RBMaxNe", u"10"_s, true},
        {"a range", "RBMinNe", u"10"_s, "RBMaxE", u"50"_s, true},
    };
    // The rows share one item, so values carry over from row to row. Each row therefore sets both
    // radio buttons and types the value of each bound it uses.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        Frame = OpenFrame<TKFRM_RangeLegendItem>(Items, Item);
        ASSERT_NE(Frame, nullptr);
        Click(Frame->findChild<QAbstractButton*>(QString::fromLatin1(row.Min)));
        if (!row.MinValue.isNull())
            TypeInto(Frame->EDMinValue, row.MinValue);
        Click(Frame->findChild<QAbstractButton*>(QString::fromLatin1(row.Max)));
        if (!row.MaxValue.isNull())
            TypeInto(Frame->EDMaxValue, row.MaxValue);
        TModalDialogDriver driver;
        // The OK click is arranged just for the invalid rows. In a valid row the driver expects
        // nothing, and its record must stay empty.
        if (!row.Valid)
            driver.ExpectClick(u"OK"_s);
        // Clicking the list's node tries to leave the frame, and this is what triggers the check
        // of the range.
        ClickNode(Items);
        ASSERT_EQ(driver.Records().size(), row.Valid ? 0 : 1);
        if (!row.Valid) {
            EXPECT_EQ(driver.Records()[0].Text, MessageText(2281));
            EXPECT_EQ(driver.Records()[0].Title, MessageText(2787));
        }
        // After the message the selection is still on the range, whereas a valid range lets it
        // move on to the list. The cast gives both branches a common pointer type.
        EXPECT_EQ(Handler->GetSelectedKolvexClass(), row.Valid ? static_cast<TK_Kolvex*>(Items) : Item);
    }
}

// ---------------------------------------------------------------------------------------------
// The two lists and the help pictures

TEST_F(LegendFramesTest, LabelsAndRangesAreListedInTheCollectionFrame)
{
    auto* element = static_cast<TKTest_LabelElement*>(Keep(TK_Kolvex::CreateRoot<TKTest_LabelElement>()));
    auto* ranges = static_cast<TKClass_RangeLegendItems*>(Keep(TK_Kolvex::CreateRoot<TKClass_RangeLegendItems>()));
    ranges->AddLegendItem();
    // The label list hangs below its element, while the range list is its own root. One starts
    // empty and the other with one item, so adding is tried in both states.
    const struct {
        const char* Name;
        TK_Kolvex* Root;
        TK_Kolvex* List;
        TK_KolvexClass ItemClass;
        qsizetype Before;
    } rows[] = {
        {"legend labels", element, element->Macros(), ClassOf<TKClass_LegendMacro>(), 0},
        {"range legend", ranges, ranges, ClassOf<TKClass_RangeLegendItem>(), 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        auto* frame = OpenFrame<TKFRM_Collection>(row.Root, row.List);
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(row.List->Count(), row.Before);
        QTest::mouseClick(frame->SB_Add, Qt::LeftButton);
        ProcessEvents();
        ASSERT_EQ(row.List->Count(), row.Before + 1);
        // The new item is appended, so its index equals the count before the click.
        TK_Kolvex* added = row.List->CollectionItemClass(row.Before);
        EXPECT_EQ(added->ClassType(), row.ItemClass);
        EXPECT_NE(Tree->SearchNodeByData(added, false), nullptr) << "the new item has its node";
    }
}

// Builds the frames without an object to show and checks the sample texts they fill in when
// switched to help mode.
TEST_F(LegendFramesTest, HelpPicturesShowTheSampleValues)
{
    // Parent of the frames created below; as its children they are destroyed with it when the test
    // ends.
    QWidget host;
    // Creates a frame directly from its class, without the frame handler, and switches it to help
    // mode 1, which fills in the samples.
    const auto make = [&host](TK3PropertyFrameClass Class) {
        TK3PropertyFrame* frame = Class->Create(&host);
        frame->SetHelpCtrlClassMode(1);
        return frame;
    };
    auto* options = static_cast<TKFRM_LegendOptions*>(make(FrameClassOf<TKFRM_LegendOptions>()));
    EXPECT_EQ(options->EDLinkTo->text(), MessageText(1513) + u'1');
    EXPECT_EQ(options->EDWideX->text(), u"5.0"_s);
    // The samples differ from the defaults: the vertical spacing is 2.0 here against 5.0 for new
    // options, and RB3 is checked in place of RB2.
    EXPECT_EQ(options->EDWideY->text(), u"2.0"_s);
    EXPECT_EQ(options->EDRandX->text(), u"3.0"_s);
    EXPECT_EQ(options->EDRandY->text(), u"2.0"_s);
    EXPECT_TRUE(options->RB3->isChecked());
    auto* structure = static_cast<TKFRM_LegendItemStructure*>(make(FrameClassOf<TKFRM_LegendItemStructure>()));
    EXPECT_EQ(structure->EDWideX->text(), u"5.0"_s);
    EXPECT_EQ(structure->EDWideY->text(), u"5.0"_s);
    EXPECT_TRUE(structure->RB_Right->isChecked());
    auto* label = static_cast<TKFRM_LegendMacro*>(make(FrameClassOf<TKFRM_LegendMacro>()));
    EXPECT_EQ(label->EDLegend->text(), u"$LOCREGHD.LONGNAME$"_s);
    auto* range = static_cast<TKFRM_RangeLegendItem*>(make(FrameClassOf<TKFRM_RangeLegendItem>()));
    EXPECT_TRUE(range->RBMinNe->isChecked());
    // The sample bounds appear with two decimals and give a valid range, above 10 up to and
    // including 50.
    EXPECT_EQ(range->EDMinValue->text(), u"10.00"_s);
    EXPECT_TRUE(range->RBMaxE->isChecked());
    EXPECT_EQ(range->EDMaxValue->text(), u"50.00"_s);
    // Filling in samples is not an edit, so nothing may be posted.
    EXPECT_EQ(TakeCodes(), QList<qintptr>{});
}

} // namespace
} // namespace LegendFrames_test
