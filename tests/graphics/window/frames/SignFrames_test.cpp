// The sign and symbol frames: the merged-sign slot rules as tables, and the frames driven
// headless over a small sign library and a symbol library the tests build.
#include "graphics/window/frames/FRM_BasicLineHorz.h"
#include "graphics/window/frames/FRM_MergedSign.h"
#include "graphics/window/frames/FRM_MergedSignSlots.h"
#include "graphics/window/frames/FRM_SignColors.h"
#include "graphics/window/frames/FRM_SimpleRaster.h"
#include "graphics/window/frames/FRM_SimpleSignColors.h"
#include "graphics/window/frames/FRM_SimpleVectorSign.h"
#include "graphics/window/frames/FRM_SingleSymbol.h"
#include "graphics/window/frames/FRM_SymbolSignOutLine.h"
#include "graphics/window/frames/FRM_UserClassName.h"
#include "graphics/window/frames/GraphicsStyleFrames.h"

#include "config/ClassIDRegistry.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_NamedGraphicSign.h"
#include "graphics/primitives/TK_SignLib.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/TK_SymbolLib.h"
#include "graphics/primitives/frames/SignBox.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"
#include "tests/graphics/window/frames/FrameRegistration_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QSlider>

#include <gtest/gtest.h>

namespace SignFrames_test {
namespace {

using namespace KolvexMergedSign;

// Fills the slots from the front; the rest stay zero, and number 0 means an empty slot. The list
// must not be longer than the array, since the index is not checked.
TMainSigns Mains(std::initializer_list<TMainSign> signs)
{
    TMainSigns result{};
    int i = 0;
    for (const TMainSign& sign : signs)
        result[i++] = sign;
    return result;
}

// Storing packs the used slots to the front in their order and derives the qualities from the
// pattern. With 1 as 100%, 2 as 75%, 3 as 50% and 4 as 25%, the shares add up to 100%. One sign
// gets 1; two neighbours get 3 and 3; two signs with a gap get 2 and 4, so {0, 7, 0, 8} becomes 7
// at 75% and 8 at 25%. Three signs get 3, 4, 4 and four get 4 each.
TEST(MergedSignSlotsTest, StoredQualitiesBySlots)
{
    const struct {
        TSlots Slots;
        TMainSigns Stored;
    } rows[] = {
        {{7, 0, 0, 0}, Mains({{7, 1}})},
        {{0, 0, 7, 0}, Mains({{7, 1}})},
        {{7, 8, 0, 0}, Mains({{7, 3}, {8, 3}})},
        {{0, 7, 8, 0}, Mains({{7, 3}, {8, 3}})},
        {{0, 0, 7, 8}, Mains({{7, 3}, {8, 3}})},
        {{7, 0, 8, 0}, Mains({{7, 2}, {8, 4}})},
        {{7, 0, 0, 8}, Mains({{7, 2}, {8, 4}})},
        {{0, 7, 0, 8}, Mains({{7, 2}, {8, 4}})},
        {{7, 8, 9, 0}, Mains({{7, 3}, {8, 4}, {9, 4}})},
        {{7, 0, 8, 9}, Mains({{7, 3}, {8, 4}, {9, 4}})},
        {{7, 8, 9, 10}, Mains({{7, 4}, {8, 4}, {9, 4}, {10, 4}})},
        {{0, 0, 0, 0}, Mains({})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.Slots));
        const TMainSigns stored = StoreMainSlots(row.Slots);
        for (int i = 0; i < SlotCount; ++i) {
            EXPECT_EQ(stored[i].Number, row.Stored[i].Number) << i;
            // An unused entry is known by its number 0 alone; its quality carries no meaning and
            // is not compared.
            if (row.Stored[i].Number != 0) {
                EXPECT_EQ(stored[i].Quality, row.Stored[i].Quality) << i;
            }
        }
    }
}

// The way back from stored signs to slots. Two signs of quality 3 lie side by side, while 2 and 4
// leave slot 2 empty, and so do two signs of quality 1. In the row with qualities 9 and 0 both
// read as 1, which gives the same layout as the row {7, 1}, {8, 1}.
TEST(MergedSignSlotsTest, ReopeningLaysTheSignsIntoTheirSlots)
{
    const struct {
        TMainSigns Stored;
        TSlots Slots;
    } rows[] = {
        {Mains({{7, 1}}), {7, 0, 0, 0}},
        {Mains({{7, 3}, {8, 3}}), {7, 8, 0, 0}},
        {Mains({{7, 2}, {8, 4}}), {7, 0, 8, 0}},
        {Mains({{7, 1}, {8, 1}}), {7, 0, 8, 0}},
        {Mains({{7, 3}, {8, 4}, {9, 4}}), {7, 8, 9, 0}},
        {Mains({{7, 4}, {8, 4}, {9, 4}, {10, 4}}), {7, 8, 9, 10}},
        // A gap in the stored signs does not count.
        {Mains({{7, 2}, {0, 1}, {8, 4}}), {7, 0, 8, 0}},
        // A quality outside 1 to 5 reads as 1.
        {Mains({{7, 9}, {8, 0}}), {7, 0, 8, 0}},
        {Mains({}), {0, 0, 0, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.Slots));
        EXPECT_EQ(LayMainSlots(row.Stored), row.Slots);
        // Storing what was laid out gives the stored qualities back for the rule's own patterns.
    }
    // Only patterns that start in slot 1 and have no gap except that of the 2 and 4 pair survive a
    // round trip. {0, 7, 8, 0} is stored as two signs of quality 3 and would come back as {7, 8,
    // 0, 0}.
    for (const TSlots& slots : {TSlots{7, 8, 0, 0}, TSlots{7, 0, 8, 0}, TSlots{7, 8, 9, 0}, TSlots{7, 8, 9, 10}})
        EXPECT_EQ(LayMainSlots(StoreMainSlots(slots)), slots) << testing::PrintToString(slots);
}

// A caption belongs to a slot, but its quality comes from the packed list, so the used slots take
// the stored signs in turn. For {0, 7, 8, 9}, slot 2 takes the first stored sign and shows 50%,
// slots 3 and 4 show 25%, and the empty slot 1 shows 0%.
TEST(MergedSignSlotsTest, CaptionsAndAcceptedDrawTypes)
{
    // With nothing chosen the first slot still shows 100%, the share a single sign would get.
    EXPECT_EQ(SlotCaptions({0, 0, 0, 0}, Mains({})), (std::array<QString, 4>{"100%", "0%", "0%", "0%"}));
    EXPECT_EQ(SlotCaptions({7, 8, 0, 0}, Mains({{7, 3}, {8, 3}})), (std::array<QString, 4>{"50%", "50%", "0%", "0%"}));
    EXPECT_EQ(SlotCaptions({7, 0, 8, 0}, Mains({{7, 2}, {8, 4}})), (std::array<QString, 4>{"75%", "0%", "25%", "0%"}));
    EXPECT_EQ(SlotCaptions({0, 7, 8, 9}, Mains({{7, 3}, {8, 4}, {9, 4}})),
              (std::array<QString, 4>{"0%", "50%", "25%", "25%"}));
    // 0 and 6 lie just outside the valid range 1 to 5 and read as quality 1, so they give 100%; 5
    // is the valid quality that shows 0%.
    for (quint8 quality = 0; quality <= 6; ++quality) {
        static const char* const texts[] = {"100%", "100%", "75%", "50%", "25%", "0%", "100%"};
        EXPECT_EQ(QualityCaption(quality), QString::fromLatin1(texts[quality])) << int(quality);
    }
    // The blank type SgnNull is accepted in both places, which lets a user empty an extra fill or
    // an overlay. Apart from it, the extra fill takes the three 12 types and the overlay the two
    // Add types, and no type but SgnNull fits both.
    const struct {
        TSgnDrawType Type;
        bool ExtraFill;
        bool Overlay;
    } types[] = {{SgnInvalid, false, false}, {SgnNull, true, true},  {Sgn12a, true, false},  {Sgn12b, true, false},
                 {Sgn12c, true, false},      {Sgn4, false, false},   {Sgn1A, false, false},  {Sgn1B, false, false},
                 {SgnWA, false, false},      {SgnWB, false, false},  {SgnAddA, false, true}, {SgnAddB, false, true}};
    for (const auto& row : types) {
        EXPECT_EQ(AcceptsExtraFill(row.Type), row.ExtraFill) << int(row.Type);
        EXPECT_EQ(AcceptsOverlay(row.Type), row.Overlay) << int(row.Type);
    }
}

// Handed to the base fixture's constructor as a function pointer.
void RegisterSignTestClasses()
{
    RegisterStreamClasses();
    RegisterGraphicsPrimitivesClasses();
}

// The library "MIX": signs 11 to 15 of the draw types 12a, 2 (Sgn4), 5A (overlay), 1B and NULL,
// each with its own background colour; a folder with "ZOZAVAD.SYM" and a broken "BROKEN.SGN"
// and "BROKEN.SYM".
class SignFramesTest : public GraphicsFramesFixture {
protected:
    SignFramesTest() : GraphicsFramesFixture(&RegisterSignTestClasses) {}
    // The files are written before the registries are set up on the folder, so "BROKEN" and
    // "ZOZAVAD" can be offered in the library lists. "MIX" and "SYMS" are put into the registries
    // from memory and have no file there.
    void SetUp() override
    {
        GraphicsFramesFixture::SetUp();
        CreateGraphicsPalettes();
        ASSERT_TRUE(Folder.isValid());
        for (const char* name : {"BROKEN.SGN", "BROKEN.SYM"}) {
            QFile file(Folder.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("not a library");
        }
        TKOwned<TKClass_SymbolLib> zozavad = SymbolLibrary(QStringLiteral("ZOZAVAD"));
        zozavad->SaveKolvexClassToFile(Folder.filePath(QStringLiteral("ZOZAVAD.SYM")));
        // The folder lacks a default sign library, so this may throw. The code after it uses
        // SignRegistry() all the same and adds "MIX" itself.
        try {
            InitSignRegistry(Folder.path());
        } catch (const std::exception&) {
            // No default sign library in the folder: the registry stays.
        }
        TKOwned<TKClass_SignLib> signs = TK_Kolvex::CreateRoot<TKClass_SignLib>();
        qint32 line = 0;
        QStringList table;
        const char* const types[] = {"TYP1A", "TYP2", "TYP5A", "TYP3B", "TYPNULL"};
        for (int i = 0; i < 5; ++i) {
            // Each sign gets a header line with its number, type and six-digit hexadecimal colour.
            // For i = 0 this is [S11#11][TYP1A][000010], for i = 4 it is
            // [S15#15][TYPNULL][000050]. The library index of a sign is therefore its number less
            // 11, which the tests rely on when they choose by index.
            table << QStringLiteral("[S%1#%1][%2][%3]")
                         .arg(11 + i)
                         .arg(QLatin1StringView(types[i]))
                         .arg(0x10 * (i + 1), 6, 16, QChar(u'0'));
            if (i < 4)   // the blank sign draws nothing
                table << QStringLiteral("Line=0,0,2,2");
        }
        signs->CreateFromASCII(table, QString(), 0, line);
        // The registry takes the library over; signs is empty after the move.
        SignRegistry()->RefreshSignLib(QStringLiteral("MIX"), std::move(signs));
        CreateSymbolRegistry(Folder.path());
        SymbolRegistry()->RefreshSymbolLib(QStringLiteral("SYMS"), SymbolLibrary(QStringLiteral("SYMS")));
    }
    void StartFrames() override { RegisterGraphicsStyleFrames(); }
    // The frame goes first, while the registries and palettes it displays still exist; the base
    // fixture is taken down last.
    void TearDown() override
    {
        delete Frame;
        Frame = nullptr;
        FreeSymbolRegistry();
        FreeSignRegistry();
        FreeGraphicsPalettes();
        GraphicsFramesFixture::TearDown();
    }
    // Builds a library with the symbols 1, 5 and 9 at the indexes 0, 1 and 2. The gaps keep index
    // and number apart, so a test notices when one is taken for the other.
    static TKOwned<TKClass_SymbolLib> SymbolLibrary(const QString& Name)
    {
        TKOwned<TKClass_SymbolLib> library = TK_Kolvex::CreateRoot<TKClass_SymbolLib>();
        qint32 line = 0;
        library->CreateFromASCII({"[#1]", "Line=0,0,1,1", "[#5]", "Line=0,0,1,1", "[#9]", "Line=0,0,1,1"}, Name, line);
        library->SetDescriptor(Name);
        return library;
    }
    template <class TFrame>
    TFrame* Open(TK_Kolvex* object)
    {
        // Frame remembers the frame opened last, which TearDown deletes.
        auto* frame = new TFrame(Box);
        Frame = frame;
        frame->show();
        // The object must be set before SetupEdits, which fills the controls from it. The handler
        // passed along collects the change codes that TakeCodes returns.
        frame->SetPropertyClassObject(object, Handler.get());
        frame->SetupEdits();
        return frame;
    }
    // A vector fill of "MIX" with standard colours.
    TKClass_GraphicSign* VectorFill()
    {
        // Keep takes the ownership and gives back a plain pointer, so a test must not delete the
        // fill.
        auto* fill = ObjectAs<TKClass_GraphicSign>(Keep(TK_Kolvex::CreateRoot<TKClass_GraphicSign>()));
        fill->SignDefs()->SetSignType(FTGL_Vector);
        fill->SignDefs()->SetSignTab(QStringLiteral("MIX"));
        fill->Colors()->SetOwnColors(false);
        return fill;
    }
    // The picker's choice of the sign at the library index, as a click on its cell.
    static void Choose(TSignBox* box, int index)
    {
        // The index counts cells row by row from 0. In "MIX", index 3 is sign 14; in bitmap mode
        // index 3 is pattern 3.
        const int columns = box->SgnGrid->columnCount();
        const QModelIndex cell = box->SgnGrid->model()->index(index / columns, index % columns);
        // Scrolling comes before visualRect, because the rectangle is relative to the viewport and
        // a click on a cell outside the visible part would miss.
        box->SgnGrid->scrollTo(cell);
        QTest::mouseClick(box->SgnGrid->viewport(), Qt::LeftButton, {}, box->SgnGrid->visualRect(cell).center());
    }
    static void Click(QAbstractButton* button)
    {
        // The click goes to the left end, where the indicator is. Qt's radio buttons and check
        // boxes react over the indicator and the text, so the centre of a wide button might miss.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2));
    }
    // The item chosen in the dropped-down list (the list reports the choice as activated).
    static void ChooseItem(QComboBox* box, int index)
    {
        box->setFocus(Qt::TabFocusReason);
        box->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, so the signal is sent by hand.
        Q_EMIT box->activated(index);
    }
    // Takes the zero-based index in "MIX", not the sign number: LibraryColour(1) is the colour of
    // sign 12.
    qint32 LibraryColour(int index) const { return SignRegistry()->GetColorByIndex(QStringLiteral("MIX"), index); }

    QTemporaryDir Folder;
    // The open frame, or null before Open has been called.
    TK3PropertyFrame* Frame = nullptr;
};

TEST_F(SignFramesTest, FramesAreRegisteredByName)
{
    // The first list pairs a registered name with the frame expected for it; the second holds
    // frames that are given without such a name.
    FrameRegistrationFixture::ExpectFramesRegistered(
        {
            {"TKClass_MergedSign", FrameClassOf<TKFRM_MergedSign>()},
            {"TKClass_SignColors", FrameClassOf<TKFRM_SignColors>()},
            {"TKClass_SingleSymbol", FrameClassOf<TKFRM_SingleSymbol>()},
            {"TKClass_NamedGraphicSign", FrameClassOf<TKFRM_UserClassName>()},
            {"TKFrame_SymbolSignOutLine", FrameClassOf<TKFRM_SymbolSignOutLine>()},
        },
        {FrameClassOf<TKFRM_SimpleRaster>(), FrameClassOf<TKFRM_SimpleSignColors>()});
}

TEST_F(SignFramesTest, VectorSignsInNeighbouringAndDistantSlots)
{
    TKClass_GraphicSign* fill = VectorFill();
    TKClass_MergedSign* sign = fill->SignDefs();
    auto* frame = Open<TKFRM_MergedSign>(sign);
    EXPECT_TRUE(frame->RBVector->isChecked());
    EXPECT_EQ(frame->CBSignTabs->currentText(), QStringLiteral("MIX"));
    EXPECT_EQ(frame->RBMain[0]->text(), QStringLiteral("100%"));
    // Filling the controls on opening must not report a change.
    EXPECT_TRUE(TakeCodes().isEmpty());

    // Slots 1 and 2: 50% each.
    Choose(frame->TheSignBox, 0);
    // Selects the target slot; the picker's next choice goes there. Selecting a slot changes no
    // data, so the two choices below yield two codes and this click none.
    Click(frame->RBMain[1]);
    Choose(frame->TheSignBox, 1);
    EXPECT_EQ(sign->MainSign(1)->Number(), 11);
    // Alone in slot 1, sign 11 would have quality 1. Adding 12 next to it lowers both to 3, so a
    // choice in one slot also rewrites the share of the other.
    EXPECT_EQ(sign->MainSign(1)->Quality(), 3);
    EXPECT_EQ(sign->MainSign(2)->Number(), 12);
    EXPECT_EQ(sign->MainSign(2)->Quality(), 3);
    EXPECT_EQ(frame->RBMain[0]->text(), QStringLiteral("50%"));
    EXPECT_EQ(frame->RBMain[1]->text(), QStringLiteral("50%"));
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{201, 201}));
    // Standard colours follow the first slot's sign: its library colour and black.
    EXPECT_EQ(fill->Colors()->BackColor(), LibraryColour(0));
    EXPECT_EQ(fill->Colors()->SignColor(), 0);

    // Slot 2 emptied by the blank sign... choose slot 3 instead: moving the second sign apart.
    frame->SetupEdits();
    ASSERT_EQ(frame->VectorEntries()[1], 12);
    // The second sign is removed directly in the object, so SetupEdits must follow for the frame
    // to take slot 2 as empty.
    sign->MainSign(2)->SetNumber(0);
    frame->SetupEdits();
    Click(frame->RBMain[2]);
    Choose(frame->TheSignBox, 1);
    EXPECT_EQ(sign->MainSign(1)->Quality(), 2);
    // The slots are now {11, 0, 12, 0}. Stored signs are packed, so the sign in slot 3 is main
    // sign 2, with quality 4 for its 25%, while sign 11 rises to 75%.
    EXPECT_EQ(sign->MainSign(2)->Number(), 12);
    EXPECT_EQ(sign->MainSign(2)->Quality(), 4);
    EXPECT_EQ(frame->RBMain[0]->text(), QStringLiteral("75%"));
    EXPECT_EQ(frame->RBMain[1]->text(), QStringLiteral("0%"));
    EXPECT_EQ(frame->RBMain[2]->text(), QStringLiteral("25%"));

    // Reopening qualities 2 and 4 shows slots 1 and 3.
    frame->SetupEdits();
    EXPECT_EQ(frame->VectorEntries()[0], 11);
    EXPECT_EQ(frame->VectorEntries()[1], 0);
    EXPECT_EQ(frame->VectorEntries()[2], 12);
    EXPECT_EQ(frame->RBMain[2]->text(), QStringLiteral("25%"));
    TakeCodes();
}

// The share of a sign shows whole: each radio is as wide as its caption "100%" needs, and no
// control of the row covers another or leaves the frame.
TEST_F(SignFramesTest, TheSharesShowWholeBesideTheExtraFill)
{
    TKClass_GraphicSign* fill = VectorFill();
    auto* frame = Open<TKFRM_MergedSign>(fill->SignDefs());
    ASSERT_EQ(frame->RBMain[0]->text(), QStringLiteral("100%"));
    QList<QWidget*> row;
    for (TKolvexRadioButton* radio : frame->RBMain) {
        // Sets the four-character share on each radio, although only the first shows it here, so
        // the width is checked for the longest caption.
        radio->SetCaption(QStringLiteral("100%"));
        EXPECT_GE(radio->width(), radio->sizeHint().width()) << radio->objectName().toStdString();
        row.append(radio);
    }
    row << frame->RBZ << frame->CHZus << frame->ExtraCell;
    // Compares each pair once: j starts behind i, and every control is also checked against the
    // right edge of the panel.
    for (qsizetype i = 0; i < row.size(); ++i) {
        EXPECT_LE(row[i]->geometry().right(), frame->FramePanel()->width()) << row[i]->objectName().toStdString();
        for (qsizetype j = i + 1; j < row.size(); ++j)
            EXPECT_FALSE(row[i]->geometry().intersects(row[j]->geometry()))
                << row[i]->objectName().toStdString() << " and " << row[j]->objectName().toStdString();
    }
    EXPECT_GE(frame->RBZ->width(), frame->RBZ->sizeHint().width());
}

TEST_F(SignFramesTest, ExtraFillAndOverlayTakeOnlyTheirDrawTypes)
{
    TKClass_GraphicSign* fill = VectorFill();
    TKClass_MergedSign* sign = fill->SignDefs();
    auto* frame = Open<TKFRM_MergedSign>(sign);
    Click(frame->RBZ);
    Choose(frame->TheSignBox, 1);   // Sgn4: refused
    // Sign 12 has type Sgn4, which is no extra fill; the number stays 0 and nothing else is taken
    // instead.
    EXPECT_EQ(sign->HelpSign()->Number(), 0);
    Choose(frame->TheSignBox, 0);   // Sgn12a
    EXPECT_EQ(sign->HelpSign()->Number(), 11);
    EXPECT_TRUE(frame->CHZus->isChecked()) << "a new extra fill has quality 1";
    EXPECT_EQ(sign->HelpSign()->Quality(), 1);
    // The box is the quality switch of the extra fill: checked is 1, unchecked is 2.
    Click(frame->CHZus);
    EXPECT_EQ(sign->HelpSign()->Quality(), 2) << "not very";
    Click(frame->RBOverlay[0]);
    Choose(frame->TheSignBox, 0);   // Sgn12a: refused for an overlay
    EXPECT_EQ(sign->GetAddSign(1), 0);
    Choose(frame->TheSignBox, 2);   // SgnAddA
    EXPECT_EQ(sign->GetAddSign(1), 13);
    const QList<qintptr> codes = TakeCodes();
    // Compares with a list of the same length filled with 201, so this checks the kind of the
    // codes and the next line their number.
    EXPECT_EQ(codes, QList<qintptr>(codes.size(), 201));
    // The five are the four choices in the picker and the click on CHZus. The clicks that merely
    // select the extra fill or the overlay send nothing.
    EXPECT_EQ(codes.size(), 5) << "each choice stores, the refused ones too";

    Click(frame->BTReset);
    EXPECT_EQ(sign->HelpSign()->Number(), 0);
    EXPECT_EQ(sign->GetAddSign(1), 0);
    EXPECT_EQ(sign->MainSign(1)->Number(), 0);
    // Reset empties main signs, extra fill and overlays together and reports them as one change.
    EXPECT_EQ(TakeCodes(), QList<qintptr>{201});
}

TEST_F(SignFramesTest, BitmapModeHasOneSlotAndNoLibrary)
{
    TKClass_GraphicSign* fill = VectorFill();
    TKClass_MergedSign* sign = fill->SignDefs();
    auto* frame = Open<TKFRM_MergedSign>(sign);
    // Switching to the bitmap mode stores the new type at once, which accounts for the first of
    // the two codes below; the choice of a pattern gives the second.
    Click(frame->RBRaster);
    EXPECT_EQ(sign->SignType(), FTGL_Brush);
    EXPECT_FALSE(frame->CBSignTabs->isEnabled());
    EXPECT_FALSE(frame->RBMain[1]->isEnabled());
    EXPECT_FALSE(frame->RBZ->isEnabled());
    EXPECT_TRUE(frame->RBMain[0]->isChecked());
    Choose(frame->TheSignBox, 3);
    // Without a library the index in the picker is the pattern number itself, whereas index 3 of
    // "MIX" would give 14.
    EXPECT_EQ(sign->MainSign(1)->Number(), 3);
    EXPECT_EQ(sign->MainSign(2)->Number(), 0);
    EXPECT_EQ(fill->Colors()->BackColor(), 0xFFFFFF) << "white for a bitmap pattern";
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{201, 201}));
}

// A library that cannot be loaded shows 1614 with its name and changes nothing.
TEST_F(SignFramesTest, LibraryThatCannotBeLoaded)
{
    TKClass_GraphicSign* fill = VectorFill();
    TKClass_MergedSign* sign = fill->SignDefs();
    // Gives the fill a sign that would be lost if the failed switch emptied the slots.
    sign->MainSign(1)->SetSign(11, 1);
    auto* frame = Open<TKFRM_MergedSign>(sign);
    // The list offers the library although its content cannot be read; the failure shows only when
    // it is chosen.
    const int broken = frame->CBSignTabs->findText(QStringLiteral("BROKEN"));
    ASSERT_GE(broken, 0);
    TModalDialogDriver driver;
    // Queued before the choice, because the message box is modal and ChooseItem does not return
    // until it is closed.
    driver.ExpectClick(QStringLiteral("OK"));
    ChooseItem(frame->CBSignTabs, broken);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Text, QStringLiteral("The signature/symbol table BROKEN could not be loaded."));
    EXPECT_EQ(sign->SignTab(), QStringLiteral("MIX"));
    EXPECT_EQ(sign->MainSign(1)->Number(), 11);
    // The list goes back to the library still in use, so the display and the object agree.
    EXPECT_EQ(frame->CBSignTabs->currentText(), QStringLiteral("MIX"));
    EXPECT_TRUE(TakeCodes().isEmpty());

    auto* symbol = ObjectAs<TKClass_SingleSymbol>(Keep(TK_Kolvex::CreateRoot<TKClass_SingleSymbol>()));
    symbol->SetSymbTab(QStringLiteral("SYMS"));
    symbol->SetIndex(5);
    auto* symbolFrame = Open<TKFRM_SingleSymbol>(symbol);
    const int brokenSymbols = symbolFrame->CBSymbTabs->findText(QStringLiteral("BROKEN"));
    ASSERT_GE(brokenSymbols, 0);
    // The same driver serves again and its records add up, hence the count of 2 and the index 1
    // below.
    driver.ExpectClick(QStringLiteral("OK"));
    ChooseItem(symbolFrame->CBSymbTabs, brokenSymbols);
    ASSERT_EQ(driver.Records().size(), 2);
    EXPECT_EQ(driver.Records()[1].Text, QStringLiteral("The signature/symbol table BROKEN could not be loaded."));
    EXPECT_EQ(symbol->SymbTab(), QStringLiteral("SYMS"));
    EXPECT_EQ(symbol->Index(), 5);
    EXPECT_EQ(symbolFrame->CBSymbTabs->currentText(), QStringLiteral("SYMS"));
    EXPECT_TRUE(TakeCodes().isEmpty());
}

TEST_F(SignFramesTest, SwitchingTheLibraryEmptiesTheSlots)
{
    TKClass_GraphicSign* fill = VectorFill();
    TKClass_MergedSign* sign = fill->SignDefs();
    // Two main signs and an overlay are set beforehand, so the checks below show that all of them
    // are emptied and not merely absent.
    sign->MainSign(1)->SetSign(11, 3);
    sign->MainSign(2)->SetSign(12, 3);
    sign->SetAddSign(1, 13);
    auto* frame = Open<TKFRM_MergedSign>(sign);
    const int zozavad = frame->CBSignTabs->findText(QStringLiteral("ZOZAVAD"));
    if (zozavad < 0)
        frame->CBSignTabs->addItem(QStringLiteral("ZOZAVAD"));
    // "MIX" is loaded: choosing it again from another selection switches to it.
    TKOwned<TKClass_SignLib> other = TK_Kolvex::CreateRoot<TKClass_SignLib>();
    qint32 line = 0;
    other->CreateFromASCII({QStringLiteral("[S1#1][TYP1A][FF0000]"), QStringLiteral("Line=0,0,2,2")}, QString(), 0, line);
    // The library enters the registry after the frame was opened, so its name is added to the list
    // by hand below.
    SignRegistry()->RefreshSignLib(QStringLiteral("OTHER"), std::move(other));
    frame->CBSignTabs->addItem(QStringLiteral("OTHER"));
    const int index = frame->CBSignTabs->findText(QStringLiteral("OTHER"));
    // Moves the selection off slot 1; otherwise the check that the switch returns to slot 1 would
    // prove nothing.
    Click(frame->RBMain[2]);
    ChooseItem(frame->CBSignTabs, index);
    EXPECT_EQ(sign->SignTab(), QStringLiteral("OTHER"));
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(sign->MainSign(i)->Number(), 0) << i;
    EXPECT_EQ(sign->GetAddSign(1), 0);
    EXPECT_TRUE(frame->RBVector->isChecked());
    EXPECT_TRUE(frame->RBMain[0]->isChecked());
    // Emptying the slots and changing the library count as one change.
    EXPECT_EQ(TakeCodes(), QList<qintptr>{201});
}

// The colours frame; "User-defined" alone marks the document changed (293).
TEST_F(SignFramesTest, SignColours)
{
    TKClass_GraphicSign* fill = VectorFill();
    // Sign 12 has index 1 in "MIX", so the standard background checked below is LibraryColour(1).
    fill->SignDefs()->MainSign(1)->SetSign(12, 1);
    TKClass_SignColors* colors = fill->Colors();
    colors->SetSignPenWidth(2);
    auto* frame = Open<TKFRM_SignColors>(colors);
    EXPECT_TRUE(frame->RBDefault->isChecked());
    EXPECT_FALSE(frame->CBBackColor->isEnabled());
    EXPECT_TRUE(frame->EdWidth->isEnabled()) << "a vector pattern has a line width";
    // The field shows the stored width plus one: 2 appears as "3", and the 5 typed further down is
    // stored as 4.
    EXPECT_EQ(frame->EdWidth->text(), QStringLiteral("3"));
    EXPECT_EQ(frame->CBBackColor->GDIStyle(), sbsUniqueColor);

    Click(frame->RBUser);
    EXPECT_TRUE(colors->OwnColors());
    // The colour boxes can be used only with colours of the fill's own.
    EXPECT_TRUE(frame->CBBackColor->isEnabled());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{293});

    frame->CBForeColor->setFocus(Qt::TabFocusReason);
    // A key press counts as the user's choice; setting the index in code would not report a
    // change.
    QTest::keyClick(frame->CBForeColor, Qt::Key_Down);
    EXPECT_EQ(colors->SignColor(), frame->CBForeColor->GDIColor());
    Click(frame->CBTrans);
    EXPECT_TRUE(colors->Transparent());
    // One code for the colour and one for the transparency; the line width below reports 293
    // instead.
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{201, 201}));
    GraphicsFramesFixture::TypeInto(frame->EdWidth, QStringLiteral("5"));
    EXPECT_EQ(colors->SignPenWidth(), 4);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{293});

    // Both colours are set to values the library does not have, so the return to the standard
    // colours is visible.
    colors->SetBackColor(0x123456);
    colors->SetSignColor(0x654321);
    Click(frame->RBDefault);
    EXPECT_FALSE(colors->OwnColors());
    EXPECT_EQ(colors->BackColor(), LibraryColour(1)) << "the library colour of main sign 1";
    EXPECT_EQ(colors->SignColor(), 0);
    EXPECT_FALSE(frame->CBBackColor->isEnabled());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{201});

    // A bitmap pattern has no line width and the plain colour list.
    fill->SignDefs()->SetSignType(FTGL_Brush);
    // The type was changed in the object behind the frame's back, so the controls must be filled
    // again.
    frame->SetupEdits();
    EXPECT_FALSE(frame->EdWidth->isEnabled());
    EXPECT_EQ(frame->CBBackColor->GDIStyle(), sbsColor);
}

TEST_F(SignFramesTest, SymbolFillAndOutline)
{
    auto* outline = ObjectAs<TKClass_SignOutLine>(Keep(TK_Kolvex::CreateRoot<TKClass_SignOutLine>()));
    auto* frame = Open<TKFRM_SymbolSignOutLine>(outline);
    EXPECT_EQ(frame->SubFrameSign->y(), 5);
    // The three inner frames edit the parts of the one outline object in place, so a change in any
    // of them is at once in the object that the outer frame was given.
    EXPECT_EQ(frame->SubFrameSign->GetPropertyClassObject(), outline->Sign()->SignDefs());
    EXPECT_EQ(frame->SubFrameColors->GetPropertyClassObject(), outline->Sign()->Colors());
    EXPECT_EQ(frame->SubFrameLine->GetPropertyClassObject(), outline->OutLine());
    EXPECT_EQ(frame->LBOutline->Caption(), QStringLiteral("Outline:"));
    EXPECT_GT(frame->SubFrameLine->y(), frame->LBOutline->y());
    Choose(frame->SubFrameSign->TheSignBox, 2);
    EXPECT_EQ(outline->Sign()->SignDefs()->MainSign(1)->Number(), 2);
    Click(frame->SubFrameColors->CBTrans);
    // Compared with the box instead of a fixed value, so the test does not depend on the state the
    // new object starts with.
    EXPECT_EQ(outline->Sign()->Colors()->Transparent(), frame->SubFrameColors->CBTrans->isChecked());
    Click(frame->SubFrameLine->RBPixel);
    EXPECT_FALSE(outline->OutLine()->ExtendedPen());
    // One code from each inner frame: the pattern, the transparency and the line. They arrive at
    // the handler given to the outer frame.
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{201, 201, 201}));
}

TEST_F(SignFramesTest, SingleSymbolAndItsAngle)
{
    auto* symbol = ObjectAs<TKClass_SingleSymbol>(Keep(TK_Kolvex::CreateRoot<TKClass_SingleSymbol>()));
    symbol->SetSymbTab(QStringLiteral("SYMS"));
    symbol->SetIndex(5);
    // Angles are stored in tenths of a degree and shown in whole degrees with the rest cut off:
    // 3599 appears as 359, not 360, and the 45 typed below is stored as 450.
    symbol->SetSymbolAngle(3599);
    auto* frame = Open<TKFRM_SingleSymbol>(symbol);
    EXPECT_EQ(frame->EdAngle->text(), QStringLiteral("359"));
    EXPECT_EQ(frame->TBAngle->value(), 359);
    EXPECT_EQ(frame->TheSignBox->SgnIndex(), 1) << "symbol 5 is the library's second";
    EXPECT_TRUE(frame->CBScaleRotated->isHidden());
    Choose(frame->TheSignBox, 2);
    EXPECT_EQ(symbol->Index(), 9);
    // Choosing a symbol reports 209, while a change of the angle reports 201.
    EXPECT_EQ(TakeCodes(), QList<qintptr>{209});
    GraphicsFramesFixture::TypeInto(frame->EdAngle, QStringLiteral("45"));
    EXPECT_EQ(symbol->SymbolAngle(), 450);
    EXPECT_EQ(frame->TBAngle->value(), 45);
    QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    // Typing may report more than once, so the test asks only that there are codes and that they
    // are all 201.
    EXPECT_EQ(codes, QList<qintptr>(codes.size(), 201));
    // A slider reports a value set in code as well, so no mouse is needed. The text field follows,
    // and that adds no second code.
    frame->TBAngle->setValue(90);
    EXPECT_EQ(symbol->SymbolAngle(), 900);
    EXPECT_EQ(frame->EdAngle->text(), QStringLiteral("90"));
    EXPECT_EQ(TakeCodes(), QList<qintptr>{201});

    // Another library: symbol 1 of it.
    const int zozavad = frame->CBSymbTabs->findText(QStringLiteral("ZOZAVAD"));
    ASSERT_GE(zozavad, 0);
    ChooseItem(frame->CBSymbTabs, zozavad);
    EXPECT_EQ(symbol->SymbTab(), QStringLiteral("ZOZAVAD"));
    // The index is a symbol number of the old library, 9 at this point, so switching starts again
    // at symbol 1 instead of keeping it.
    EXPECT_EQ(symbol->Index(), 1);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{209});
}

TEST_F(SignFramesTest, UserClassNameOfAPaletteSign)
{
    auto* named = Keep(TK_Kolvex::CreateRoot<TKClass_NamedGraphicSign>());
    named->SetUserClassName(QStringLiteral("Sand"));
    auto* frame = Open<TKFRM_UserClassName>(named);
    EXPECT_EQ(frame->EDName->text(), QStringLiteral("Sand"));
    GraphicsFramesFixture::TypeInto(frame->EDName, QStringLiteral("Gravel  "));
    // The blanks at the end of the typed text are not stored.
    EXPECT_EQ(named->UserClassName(), QStringLiteral("Gravel"));
    const QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    // A name change has its own code, 208; how often it is sent during typing is left open.
    EXPECT_EQ(codes, QList<qintptr>(codes.size(), 208));
}

// The one-sign vector pattern: standard colours follow the sign; "User-defined" alone marks
// the document changed (293).
TEST_F(SignFramesTest, SimpleVectorSign)
{
    // This frame is found under its own class name, and the test hands it the whole fill, since it
    // edits the sign and the colours together.
    EXPECT_EQ(FindFrameClassByName(QStringLiteral("TKFRM_SimpleVectorSign")), FrameClassOf<TKFRM_SimpleVectorSign>());
    TKClass_GraphicSign* fill = VectorFill();
    auto* frame = Open<TKFRM_SimpleVectorSign>(fill);
    EXPECT_EQ(frame->CBSignTabs->currentText(), QStringLiteral("MIX"));
    EXPECT_TRUE(frame->CBSignTabs->isEnabled());
    EXPECT_TRUE(frame->RBDefault->isChecked());
    EXPECT_FALSE(frame->CBBackColor->isEnabled());
    EXPECT_EQ(frame->ChangeCode(), 201);
    Choose(frame->TheSignBox, 3);
    // Index 3 of "MIX" is sign 14. With standard colours the background follows it to
    // LibraryColour(3), and both changes are reported as one.
    EXPECT_EQ(fill->SignDefs()->MainSign(1)->Number(), 14);
    EXPECT_EQ(fill->Colors()->BackColor(), LibraryColour(3));
    EXPECT_EQ(fill->Colors()->SignColor(), 0);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{201});

    Click(frame->RBUser);
    EXPECT_TRUE(fill->Colors()->OwnColors());
    EXPECT_TRUE(frame->CBBackColor->isEnabled());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{293});
    // Set to a value the library does not have, so a choice that overwrote the user's colour would
    // be noticed.
    fill->Colors()->SetBackColor(0x123456);
    Choose(frame->TheSignBox, 0);
    EXPECT_EQ(fill->Colors()->BackColor(), 0x123456) << "user-defined colours stay";
    EXPECT_EQ(TakeCodes(), QList<qintptr>{201});
    Click(frame->RBDefault);
    // Going back to the standard colours fetches the colour of the sign chosen meanwhile, sign 11
    // at index 0, and drops the user's value.
    EXPECT_EQ(fill->Colors()->BackColor(), LibraryColour(0));
    EXPECT_EQ(TakeCodes(), QList<qintptr>{201});
}

} // namespace
} // namespace SignFrames_test
