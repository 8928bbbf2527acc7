// The frames of the sample and groundwater columns: opened from the column element's property
// tree, filled from its parameters, edited through their controls, the parameters afterwards and
// the codes posted.
#include "graphics/logs/frames/GraphicsLogsFrames.h"
#include "graphics/logs/frames/KolvexMacroMemo.h"
#include "graphics/logs/frames/TKFRM_GWaterDataSource.h"
#include "graphics/logs/frames/TKFRM_GWaterGraphicOptions.h"
#include "graphics/logs/frames/TKFRM_GWaterText.h"
#include "graphics/logs/frames/TKFRM_SampleDrawType.h"
#include "graphics/logs/frames/TKFRM_SampleGraphicOptions.h"
#include "graphics/logs/frames/TKFRM_SampleSourceOptions.h"
#include "graphics/logs/frames/TKFRM_SampleText.h"
#include "graphics/logs/frames/TKFRM_SampleTextMacro.h"

#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/logs/TK_DrawGWater.h"
#include "graphics/logs/TK_DrawSamples.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/window/frames/FRM_FontBasicOpaque.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableStructure.h"
#include "tests/graphics/logs/frames/LogFrames_fixture.h"
#include "tests/projects/CustomerObject_fixture.h"
#include "tests/graphics/window/frames/FrameRegistration_fixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SampleGWaterFrames_test {
namespace {

// The column element behind the sample frames. A test can point FrameObject at a loaded object so
// that the frames find table fields through it; while the pointer stays null, the frames have to
// cope without one.
class TKClass_SampleFramesTestElement : public TKClass_DrawSamples {
    TK_DECLARE_CLASS(TKClass_SampleFramesTestElement, TKClass_DrawSamples)
public:
    TKClass_LoadedKolvexObject* GetLoadedFrameObject() override { return FrameObject; }
    // A test that sets this must reset it before the loaded object goes out of scope, because the
    // element outlives the test body.
    TKClass_LoadedKolvexObject* FrameObject = nullptr;   // not owned

protected:
    TKClass_SampleFramesTestElement() = default;
};
// Both test classes are registered in the same SetUp, so each has its own id.
constexpr quint16 SampleFramesTestElementClassID = 64319;

// Its counterpart for the groundwater frames. It reports no loaded object in any test, and Scale
// lets a test decide whether the group imposes scale properties, null meaning that there are none.
class TKClass_GWaterFramesTestElement : public TKClass_DrawGWater {
    TK_DECLARE_CLASS(TKClass_GWaterFramesTestElement, TKClass_DrawGWater)
public:
    TKClass_LoadedKolvexObject* GetLoadedFrameObject() override { return nullptr; }
    TKClass_ScaleParams* GetGroupScaleProperties() override { return Scale; }
    TKClass_ScaleParams* Scale = nullptr;   // not owned

protected:
    TKClass_GWaterFramesTestElement() = default;
};
constexpr quint16 GWaterFramesTestElementClassID = 64320;

class SampleGWaterFramesTest : public LogFramesFixture {
protected:
    // The base fixture is set up first, then the two element classes are registered, and after
    // that CreateRoot makes instances of them.
    void SetUp() override
    {
        LogFramesFixture::SetUp();
        RegisterModelClass<TKClass_SampleFramesTestElement>(SampleFramesTestElementClassID);
        RegisterModelClass<TKClass_GWaterFramesTestElement>(GWaterFramesTestElementClassID);
        FSamples = TK_Kolvex::CreateRoot<TKClass_SampleFramesTestElement>();
        FGWater = TK_Kolvex::CreateRoot<TKClass_GWaterFramesTestElement>();
        SampleElement = FSamples.get();
        GWaterElement = FGWater.get();
        // These parameter objects are reached through the elements and are valid only while
        // FSamples and FGWater hold them, which is until TearDown.
        Samples = SampleElement->SampleParams();
        GWater = GWaterElement->GWaterParams();
        ASSERT_NE(Samples, nullptr);
        ASSERT_NE(GWater, nullptr);
    }
    // The order matters: the open frame goes first, then the handler drops its property object and
    // pending events run, all while the elements still exist. Releasing the elements earlier would
    // leave a frame or a queued event with a dangling parameter object.
    void TearDown() override
    {
        delete Frame;
        Frame = nullptr;
        Handler->SetPropertyObject(nullptr);
        ProcessEvents();
        FSamples.reset();
        FGWater.reset();
        LogFramesFixture::TearDown();
    }
    // For steps that may post several codes, such as typing, where each key can post one. At least
    // one code must have arrived and all must be equal: 202, 202 passes for 202, while 202, 203 or
    // an empty list fails. The assertion on the empty list leaves this helper, not the calling
    // test.
    void ExpectOnly(qintptr code)
    {
        const QList<qintptr> codes = TakeCodes();
        ASSERT_FALSE(codes.isEmpty());
        EXPECT_EQ(codes, QList<qintptr>(codes.size(), code));
    }

    TKClass_SampleFramesTestElement* SampleElement = nullptr;
    TKClass_GWaterFramesTestElement* GWaterElement = nullptr;
    TKClass_Samples* Samples = nullptr;
    TKClass_GWater* GWater = nullptr;

private:
    TKOwned<TKClass_SampleFramesTestElement> FSamples;
    TKOwned<TKClass_GWaterFramesTestElement> FGWater;
};

TEST_F(SampleGWaterFramesTest, TheStartRegistersTheColumnFramesAndOpeningWritesNothing)
{
    // The registry is initialised, then the start function adds the log frames, and only then are
    // the frame classes registered; a count of zero ends the test, as the lookups below would have
    // nothing to find.
    InitFrameClassRegistry();
    StartGraphicsLogsFrames();
    ASSERT_GT(RegisterFrameClasses(), 0);
    // The pairs bind the name of a parameter class to the frame that edits it. The names do not
    // always match: TKClass_GWaterTextOptions opens TKFRM_GWaterText, and TKClass_GWaterSource
    // opens TKFRM_GWaterDataSource.
    FrameRegistrationFixture::ExpectFramesRegistered(
        {
            {"TKClass_SampleDrawType", FrameClassOf<TKFRM_SampleDrawType>()},
            {"TKClass_SampleGraphicOptions", FrameClassOf<TKFRM_SampleGraphicOptions>()},
            {"TKClass_SampleText", FrameClassOf<TKFRM_SampleText>()},
            {"TKClass_SampleTextMacro", FrameClassOf<TKFRM_SampleTextMacro>()},
            {"TKClass_GWaterGraphicOptions", FrameClassOf<TKFRM_GWaterGraphicOptions>()},
            {"TKClass_GWaterTextOptions", FrameClassOf<TKFRM_GWaterText>()},
            {"TKClass_SampleSourceOptions", FrameClassOf<TKFRM_SampleSourceOptions>()},
            {"TKClass_GWaterSource", FrameClassOf<TKFRM_GWaterDataSource>()},
        },
        {FrameClassOf<TKFRM_SampleGraphicOptions>(), FrameClassOf<TKFRM_GWaterText>()});

    // The alignment buttons store 1, 2 or 3, so 9 is a value the frame can show but not express. A
    // frame that wrote its displayed choice back on opening would be caught by the comparison
    // below.
    Samples->TextOptions()->SetTextAlignTRC(9);
    Samples->Graphic()->SetSampleTRC(99);
    struct TRow {
        TK3PropertyFrameClass Frame;
        TK_Kolvex* Object;
        TK_Kolvex* Root;
    };
    const TRow rows[] = {
        {FrameClassOf<TKFRM_SampleDrawType>(), Samples->SampleDrawType(), Samples},
        {FrameClassOf<TKFRM_SampleGraphicOptions>(), Samples->GraphicOptions(), Samples},
        {FrameClassOf<TKFRM_SampleText>(), Samples->SampleText(), Samples},
        {FrameClassOf<TKFRM_SampleTextMacro>(), Samples->TextMacro(), Samples},
        {FrameClassOf<TKFRM_GWaterGraphicOptions>(), GWater->GraphicOptions(), GWater},
        {FrameClassOf<TKFRM_GWaterText>(), GWater->TextOptions(), GWater},
        {FrameClassOf<TKFRM_GWaterDataSource>(), GWater->GWaterDataSource(), GWater},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Frame->Name);
        // Comparing the streamed bytes before and after opening covers whatever the object
        // streams, without naming single properties. A control that fires its change handler while
        // it is being filled shows up here or as a posted code.
        const QByteArray before = Stream(*row.Object);
        OpenFrame(row.Frame, row.Object);
        EXPECT_EQ(Stream(*row.Object), before);
        EXPECT_TRUE(TakeCodes().isEmpty());
    }
}

TEST_F(SampleGWaterFramesTest, DrawTypeRebuildsTheNodeForTheForm)
{
    TKClass_SampleDrawType* type = Samples->SampleDrawType();
    // Both values are set before the frame opens, so that the clicks on the table button and on
    // the automatic width are real changes.
    type->SetDrawType(dsmpdt_graphic);
    type->SetAutoXWide(false);
    auto* frame = dynamic_cast<TKFRM_SampleDrawType*>(SelectNode(type, SampleElement));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->RBGraphic->isChecked());
    // Counted before the click, because changing the form replaces the child nodes; the check
    // further down proves that the graphic form had children to replace.
    const int graphicChildren = ChildNodes(type);
    Click(frame->RBTable);
    EXPECT_EQ(type->DrawType(), dsmpdt_table);
    EXPECT_TRUE(Samples->IsTableForm());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{202});
    // The tree now holds the node of the table options and no longer that of the graphic options,
    // so the rebuild has to remove old children as well as add new ones.
    ASSERT_NE(Tree->SearchNodeByData(Samples->Table(), false), nullptr) << "the table options are shown";
    EXPECT_EQ(Tree->SearchNodeByData(Samples->GraphicOptions(), false), nullptr);
    EXPECT_GE(graphicChildren, 1);
    // This click goes to the same frame instance, so rebuilding the children must leave the open
    // frame alive and connected.
    Click(frame->CBAutoX);
    EXPECT_TRUE(type->AutoXWide());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{202});
}

TEST_F(SampleGWaterFramesTest, SymbolBoxInMillimetresAndTheIntervalHeight)
{
    TKClass_SampleGraphic* graphic = Samples->Graphic();
    // The parameters count in tenths of a millimetre and the edits show millimetres with one
    // decimal: 25 appears as 2.5 and 40 as 4.0. In the other direction a typed 3.8 is stored as
    // 38.
    graphic->SetRectangleWidth(25);
    graphic->SetRectangleHeight(40);
    graphic->SetUseIntervallHeight(false);
    auto* frame = dynamic_cast<TKFRM_SampleGraphicOptions*>(SelectNode(Samples->GraphicOptions(), SampleElement));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->EdWidth->Text(), u"2.5"_s);
    EXPECT_EQ(frame->EDHeight->Text(), u"4.0"_s);
    EXPECT_FALSE(frame->RBCenter->isVisibleTo(frame)) << "the symbol position is not offered";
    // Typing the value already shown checks the round trip: 2.5 must come back as exactly 25.
    TypeInto(frame->EdWidth, u"2.5"_s);
    EXPECT_EQ(graphic->RectangleWidth(), 25);
    TypeInto(frame->EDHeight, u"3.8"_s);
    EXPECT_EQ(graphic->RectangleHeight(), 38);
    // Covers the codes of both edits, since nothing has taken them in between.
    ExpectOnly(202);

    // With the interval height in use the symbol's own height has no effect, so its edit is
    // disabled.
    Click(frame->CBIntv);
    EXPECT_TRUE(graphic->UseIntervallHeight());
    EXPECT_FALSE(frame->EDHeight->isEnabled());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{202});
    // Pairs a check box with the getter of the property it switches, so one loop can test all
    // three.
    struct TRow {
        TKolvexCheckBox* Box;
        bool (TKClass_SampleGraphic::*Value)() const;
    };
    for (const TRow& row : {TRow{frame->CBDrawColors, &TKClass_SampleGraphic::DrawColors},
                            TRow{frame->CBDrawTicks, &TKClass_SampleGraphic::DrawTicks},
                            TRow{frame->CBDrawIntervall, &TKClass_SampleGraphic::DrawIntervall}}) {
        SCOPED_TRACE(row.Box->objectName().toStdString());
        // The state before the click is read from the parameters, which keeps the check
        // independent of their defaults.
        const bool before = (graphic->*row.Value)();
        Click(row.Box);
        EXPECT_NE((graphic->*row.Value)(), before);
        EXPECT_EQ(TakeCodes(), QList<qintptr>{201});
    }

    // The number in brackets is the type that gets stored. Choosing 4 raises one exception here,
    // after which both the parameter and the combo box must stand at 0 again.
    Choose(frame->CBL_TRC, u"ÖNORM (österreichisch) [4]"_s);
    ASSERT_EQ(Exceptions.size(), 1);
    Exceptions.clear();
    EXPECT_EQ(graphic->SampleTRC(), 0) << "a type whose libraries fail is not stored";
    EXPECT_EQ(frame->CBL_TRC->currentIndex(), 0);
    // The list taken below holds a single 203, which also proves that the failed choice before it
    // posted nothing.
    Choose(frame->CBL_TRC, u"NEN (nederlands) [2]"_s);
    EXPECT_EQ(graphic->SampleTRC(), 2);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{203});
}

// A loaded object whose sample table has the sign field ART (its first) and the field FARBE: the
// element keeps following the table's sign field while the stored name is empty.
TEST_F(SampleGWaterFramesTest, ChoosingTheTablesDefaultSignFieldStoresAnEmptyName)
{
    TKOwned<TKClass_KolvexObject> object =
        NewCustomerObject(u"BORE"_s, {u"SHORTNAME"_s}, {{u"PROBEN"_s, 9, {u"ART"_s, u"FARBE"_s}}});
    // The number 9 is the one the PROBEN table was created with above.
    TKClass_TableStructure* structure = object->TABLES_FindStructure(9);
    ASSERT_NE(structure, nullptr);
    TKClass_FieldDefs* defs = structure->FieldDefs();
    QString artName;
    QString farbeName;
    // Option bit 2 makes ART the sign field. The long names are collected because the combo box
    // lists fields by those and not by the short names.
    for (qsizetype i = 0; i < defs->Count(); ++i) {
        TKClass_FieldDef* def = defs->GetFieldDef(i);
        if (def->Field_Name() == u"ART"_s) {
            def->SetOptionBit(2, true);
            artName = defs->GetFieldLongName(qint32(i));
        } else if (def->Field_Name() == u"FARBE"_s) {
            farbeName = defs->GetFieldLongName(qint32(i));
        }
    }
    ASSERT_FALSE(artName.isEmpty());
    ASSERT_FALSE(farbeName.isEmpty());
    TKOwned<TKClass_LoadedKolvexObject> loaded = TK_Kolvex::CreateRoot<TKClass_LoadedKolvexObject>();
    // Ownership of the customer object moves into the loaded object, so the local variable must
    // not be used afterwards. The element has to point at the loaded object before the frame
    // opens, since the field list is filled on opening.
    loaded->Initialize(std::move(object), false);
    SampleElement->FrameObject = loaded.get();

    TKClass_SampleGraphic* graphic = Samples->Graphic();
    graphic->SetSymbolField(QString());
    auto* frame = Open<TKFRM_SampleGraphicOptions>(Samples->GraphicOptions());
    EXPECT_EQ(frame->CBFields->currentText(), artName) << "an empty name shows the default sign field";
    EXPECT_GE(frame->CBFields->findText(farbeName), 0);
    EXPECT_TRUE(TakeCodes().isEmpty());

    Choose(frame->CBFields, farbeName);
    EXPECT_EQ(graphic->SymbolField(), farbeName);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{203});
    // Choosing the default field stores an empty name instead of its long name, and it still posts
    // 203 because the stored value changed from FARBE.
    Choose(frame->CBFields, artName);
    EXPECT_EQ(graphic->SymbolField(), QString());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{203});
    // The frame must be gone and the element's pointer cleared before the loaded object is
    // destroyed at the end of this body; TearDown would be too late. Setting Frame to null keeps
    // TearDown from deleting it a second time.
    delete Frame;
    Frame = nullptr;
    SampleElement->FrameObject = nullptr;
}

// StoredFieldName is static and needs neither a frame nor an element, so this test runs without
// the fixture.
TEST(SampleSignFieldTest, TheDefaultSignFieldIsStoredAsAnEmptyName)
{
    // The comparison with the default ignores case, so PROBENART counts as Probenart and is stored
    // empty. With an empty default nothing matches, and the choice is stored as it is.
    const struct {
        QString Choice;
        QString Default;
        QString Stored;
    } rows[] = {
        {u"Probenart"_s, u"Probenart"_s, QString()},
        {u"PROBENART"_s, u"Probenart"_s, QString()},
        {u"Farbe"_s, u"Probenart"_s, u"Farbe"_s},
        {u"Farbe"_s, QString(), u"Farbe"_s},
    };
    for (const auto& row : rows)
        EXPECT_EQ(TKFRM_SampleGraphicOptions::StoredFieldName(row.Choice, row.Default), row.Stored)
            << row.Choice.toStdString();
}

TEST_F(SampleGWaterFramesTest, SampleLabelsAlignmentAndTranslationType)
{
    TKClass_SampleTextOptions* options = Samples->TextOptions();
    // Zero is not one of the stored alignments, so bottom is merely displayed.
    options->SetTextAlignTRC(0);
    options->SetDrawData(false);
    auto* frame = dynamic_cast<TKFRM_SampleText*>(SelectNode(Samples->SampleText(), SampleElement));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->RBBottom->isChecked()) << "values other than 1 and 2 show bottom";
    // Top is clicked first because bottom already appears checked. Coming back to bottom at the
    // end stores 3, not the initial 0.
    Click(frame->RBTop);
    EXPECT_EQ(options->TextAlignTRC(), 1);
    Click(frame->RBCenter);
    EXPECT_EQ(options->TextAlignTRC(), 2);
    Click(frame->RBBottom);
    EXPECT_EQ(options->TextAlignTRC(), 3);
    ExpectOnly(202);
    Click(frame->CBData);
    EXPECT_TRUE(options->DrawData());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{202});
    // Compared with the box itself rather than with a fixed value, so the default of the option
    // does not matter.
    Click(frame->CBOverlapp);
    EXPECT_EQ(options->AllowOverlapping(), frame->CBOverlapp->isChecked());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{201});
    // The same choice raises an exception in the symbol frame; here it is simply stored.
    Choose(frame->CBL_TRC, u"ÖNORM (österreichisch) [4]"_s);
    EXPECT_EQ(options->TextTRC(), 4) << "labels load no libraries";
    EXPECT_TRUE(Exceptions.isEmpty());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{203});
}

TEST_F(SampleGWaterFramesTest, SampleMacroLinesAndTheStandardMacro)
{
    TKClass_SampleTextMacro* macro = Samples->TextMacro();
    macro->SetTextType(dstmt_user);
    // The stored macro separates its lines with a single carriage return, so this text fills two
    // blocks of the memo.
    macro->SetTextMacro(u"$A$\r$B$"_s);
    auto* frame = dynamic_cast<TKFRM_SampleTextMacro*>(SelectNode(macro, SampleElement));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->TextMemo->blockCount(), 2);
    frame->TextMemo->setFocus();
    // The cursor has to be at the end, or the typed line would land inside the existing macro.
    frame->TextMemo->moveCursor(QTextCursor::End);
    QTest::keyClick(frame->TextMemo, Qt::Key_Return);
    // The trailing blank is typed on purpose: the stored macro ends with $C$, without it.
    QTest::keyClicks(frame->TextMemo, u"$C$ "_s);
    EXPECT_EQ(macro->TextMacro(), u"$A$\r$B$\r$C$"_s) << "typed line breaks become single carriage returns";
    ExpectOnly(203);

    // The standard choice overwrites the user's macro with the element's default text. The memo
    // shows that text in the form MemoText gives it, and both the memo and the create button are
    // locked until the user type is chosen again.
    Click(frame->RBDefault);
    EXPECT_EQ(macro->TextType(), dstmt_default);
    EXPECT_EQ(macro->TextMacro(), SampleElement->GetDefaultTextMacro());
    EXPECT_EQ(frame->TextMemo->toPlainText(), KolvexMacroMemo::MemoText(macro->TextMacro()));
    EXPECT_FALSE(frame->TextMemo->isEnabled());
    EXPECT_FALSE(frame->BTCreate->isEnabled());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{203});
    Click(frame->RBUser);
    EXPECT_TRUE(frame->TextMemo->isEnabled());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{203});
}

TEST_F(SampleGWaterFramesTest, GroundwaterSwitchesAndTheirCodes)
{
    TKClass_GWaterGraphicOptions* options = GWater->GraphicOptions();
    EXPECT_EQ(FrameClassRegistry()->FindClass(options, nullptr), FrameClassOf<TKFRM_GWaterGraphicOptions>());
    auto* frame = Open<TKFRM_GWaterGraphicOptions>(options);
    ASSERT_NE(frame, nullptr);
    using O = TKClass_GWaterGraphicOptions;
    // As well as box and getter, a row carries the expected code, because the switches do not all
    // post the same one.
    struct TRow {
        TKolvexCheckBox* Box;
        bool (O::*Value)() const;
        qintptr Code;
    };
    // Drawing to the left and the automatic width post 203; the symbol, tick and colour switches
    // post 201.
    const TRow rows[] = {
        {frame->CBSymbol, &O::DrawSymbol, 201},
        {frame->CBSymDic, &O::SymbolColorFromDictionary, 201},
        {frame->CBTicks, &O::DrawTicks, 201},
        {frame->CBTicksDic, &O::TickColorFromDictionary, 201},
        {frame->cbx_DrawToLeft, &O::DrawToLeft, 203},
        {frame->CBTxtDic, &O::TextColorFromDictionary, 201},
        {frame->CBAutoXWide, &O::AutoXWide, 203},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Box->objectName().toStdString());
        const bool before = (options->*row.Value)();
        Click(row.Box);
        EXPECT_NE((options->*row.Value)(), before);
        EXPECT_EQ(TakeCodes(), QList<qintptr>{row.Code});
    }
}

TEST_F(SampleGWaterFramesTest, GroundwaterLabelsFollowTheDepthAndTheGroupsInclination)
{
    TKClass_GWaterTextOptions* options = GWater->TextOptions();
    // With the depth switched off, the boxes for absolute depth and for the angle start disabled.
    options->SetDrawDepth(false);
    options->SetUseObjectAngle(false);
    options->SetDecimals(2);
    EXPECT_EQ(FrameClassRegistry()->FindClass(options, nullptr), FrameClassOf<TKFRM_GWaterText>());
    auto* frame = Open<TKFRM_GWaterText>(options);
    ASSERT_NE(frame, nullptr);
    // The font is edited by a nested frame, which must work on the font object of these same
    // options and not on one of its own.
    ASSERT_NE(frame->SubFrameFont, nullptr);
    EXPECT_EQ(frame->SubFrameFont->FrameClassType(), FrameClassOf<TKFRM_FontBasicOpaque>());
    EXPECT_EQ(frame->SubFrameFont->GetPropertyClassObject(), options->Schriftart());
    EXPECT_EQ(frame->EdKomma->Text(), u"2"_s);
    EXPECT_FALSE(frame->CBDepthAbs->isEnabled());
    EXPECT_FALSE(frame->CBAngle->isEnabled());

    Click(frame->CBDepth);
    EXPECT_TRUE(options->DrawDepth());
    EXPECT_TRUE(frame->CBDepthAbs->isEnabled());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{202});
    // This click can work only because the depth was switched on before; a disabled box ignores
    // the mouse.
    Click(frame->CBAngle);
    EXPECT_TRUE(options->UseObjectAngle());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{201});
    // The 9 is beyond the edit's upper limit and is stored as 5.
    TypeInto(frame->EdKomma, u"9"_s);
    EXPECT_EQ(options->Decimals(), 5) << "bounded to the edit's range";
    ExpectOnly(202);
    // The click takes the focus away from the edit, which may post once more, so the number of
    // codes is left open. The decimals are read again afterwards to show that leaving the edit
    // does not bring the typed 9 back.
    Click(frame->CBDataExt);
    EXPECT_EQ(options->DrawDataExt(), frame->CBDataExt->isChecked());
    ExpectOnly(202);
    EXPECT_EQ(options->Decimals(), 5) << "leaving the edit keeps the bounded value";

    // The option's own angle is switched off again, so that a checked box below can come only from
    // the group's scale properties.
    options->SetUseObjectAngle(false);
    TKOwned<TKClass_ScaleParams> scale = TK_Kolvex::CreateRoot<TKClass_ScaleParams>();
    scale->SetUseAngleInGraphic(true);
    GWaterElement->Scale = scale.get();
    // The element's Scale was changed behind the frame's back, so the controls have to be set up
    // again. The group's angle then shows as checked and locked, while the stored option stays
    // false and no code is posted.
    frame->SetupEdits();
    EXPECT_TRUE(frame->CBAngle->isChecked());
    EXPECT_FALSE(frame->CBAngle->isEnabled());
    EXPECT_FALSE(options->UseObjectAngle());
    EXPECT_TRUE(TakeCodes().isEmpty());
    // The scale object is local and dies with this body, whereas the frame and the element live on
    // until TearDown.
    GWaterElement->Scale = nullptr;
}

TEST_F(SampleGWaterFramesTest, SampleChoiceFromThePropertyTree)
{
    TKClass_SampleSourceOptions* options = Samples->SampleSourceOptions();
    options->SetProbenartenExl(false);
    // The index is displayed even though its control is disabled, so the stored 3 stays visible
    // outside a multi-object frame.
    options->SetMFrameObjIndex(3);
    auto* frame = dynamic_cast<TKFRM_SampleSourceOptions*>(SelectNode(options, SampleElement));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(TakeCodes().isEmpty());
    EXPECT_TRUE(frame->RBInc->isChecked());
    EXPECT_EQ(frame->CBFields->count(), 0) << "no loaded object, no fields";
    EXPECT_FALSE(frame->Index.Spin->isEnabled()) << "not inside a multi-object frame";
    EXPECT_EQ(frame->Index.Spin->Text(), u"3"_s);
    EXPECT_EQ(frame->EDArten->MaxLength(), 255);

    // The list is stored as typed, comma included. Typing may post more than one code, while the
    // click on the exclusion button below must post exactly one.
    TypeInto(frame->EDArten, u"SP,KP"_s);
    EXPECT_EQ(options->Probenarten(), u"SP,KP"_s);
    ExpectOnly(203);
    Click(frame->RBEx);
    EXPECT_TRUE(options->ProbenartenExl());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{203});
}

TEST_F(SampleGWaterFramesTest, GroundwaterLayerTableKeepsAnUnknownTableAndAutomaticClearsIt)
{
    TKClass_GWaterSource* source = GWater->GWaterDataSource();
    // No loaded object means that this table cannot be found. It is listed in brackets after the
    // automatic entry, which makes two entries, and opening the frame must not discard the stored
    // name.
    source->SetDataSource(u"SV_OLD"_s);
    auto* frame = Open<TKFRM_GWaterDataSource>(source);
    ASSERT_EQ(frame->CBSources->count(), 2);
    EXPECT_EQ(frame->CBSources->itemText(0), u"(Automatic)"_s);
    EXPECT_EQ(frame->CBSources->currentText(), u"[SV_OLD]"_s);
    EXPECT_EQ(frame->LBAuto->Caption(), u"current: no linked object"_s);
    EXPECT_EQ(source->DataSource(), u"SV_OLD"_s);
    EXPECT_TRUE(TakeCodes().isEmpty());

    // Automatic is stored as an empty name. The bracketed entry stays in the list afterwards, so
    // the old table can be chosen again, and the brackets are removed before storing: [SV_OLD]
    // becomes SV_OLD.
    Choose(frame->CBSources, u"(Automatic)"_s);
    EXPECT_EQ(source->DataSource(), QString());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{203});
    Choose(frame->CBSources, u"[SV_OLD]"_s);
    EXPECT_EQ(source->DataSource(), u"SV_OLD"_s) << "the text between the brackets";
    EXPECT_EQ(TakeCodes(), QList<qintptr>{203});
}

} // namespace
} // namespace SampleGWaterFrames_test
