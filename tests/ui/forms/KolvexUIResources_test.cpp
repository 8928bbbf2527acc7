/*
 * Checks the resources that the whole user interface shares: cursors, image lists, bitmaps,
 * transition effects, menu captions, hint texts and the drop target for methods. Much of this is
 * process-wide state behind UiContext::Get(), GlobalImageList and TransitionEffect, and the tests
 * both read and change it. The drop test goes through several stages: a selected tree node is
 * mapped to a method number, a command is posted, and the event loop delivers it to the main
 * window stub.
 */
#include "ui/forms/KolvexUIResources.h"

#include "core/messages/MessageText.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/ui/forms/IconTheme_fixture.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMainWindowStub.h"

#include <QtGui/QAction>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStatusBar>

#include <gtest/gtest.h>

namespace KolvexUIResources_test {
namespace {

class UIResourcesTest : public TKolvexUiTest {};

// A model class for tree-node data.
class TTestNode : public TKBaseObject {
    TK_DECLARE_CLASS(TTestNode, TKBaseObject)
public:
    TTestNode() = default;
    ~TTestNode() override = default;
};

// Takes the edges themselves, unlike the QRect constructor with its width and height. Right and
// bottom belong to the rectangle, so 10 to 101 is 92 wide.
QRect Coords(int l, int t, int r, int b)
{
    QRect rect;
    rect.setCoords(l, t, r, b);
    return rect;
}

TEST_F(UIResourcesTest, ScaleRectByDPIRoundsEachCoordinateHalvesToEven)
{
    struct Row {
        double factor;
        QRect in;
        QRect out;
    };
    // Edges are scaled one by one, not position and size: with 1.25 the left edge 10 becomes 12.5
    // and goes to the even 12, the bottom edge 50 becomes 62.5 and goes to 62, while 101 becomes
    // 126.25 and thus 126.
    const Row rows[] = {
        {1.25, Coords(10, 10, 101, 50), Coords(12, 12, 126, 62)},
        {1.0, Coords(10, 10, 101, 50), Coords(10, 10, 101, 50)},
        {1.5, Coords(1, 3, 5, 7), Coords(2, 4, 8, 10)},   // 1.5 -> 2, 4.5 -> 4, 7.5 -> 8, 10.5 -> 10
        {2.0, Coords(0, -3, 4, 8), Coords(0, -6, 8, 16)},
    };
    for (const Row& row : rows) {
        UiContext::Get().SetDPIFactor(row.factor);
        QRect rect = row.in;
        ScaleRectByDPI(rect);
        EXPECT_EQ(rect, row.out) << "factor " << row.factor;
    }
}

TEST_F(UIResourcesTest, ProgramCursorsAreRegisteredWithTheirHotSpots)
{
    for (int id = 3401; id <= 3439; ++id)
        EXPECT_TRUE(UiContext::Get().HasCursor(id)) << id;
    EXPECT_FALSE(UiContext::Get().HasCursor(3400));
    EXPECT_FALSE(UiContext::Get().HasCursor(3440));
    const QCursor busy = UiContext::Get().Cursor(crKolvexBusy);
    EXPECT_EQ(busy.hotSpot(), QPoint(15, 15));
    EXPECT_EQ(UiContext::Get().Cursor(3401).hotSpot(), QPoint(0, 0));
    // QCursor gives a null pixmap for a standard shape, so this shows that the busy cursor is a
    // drawn one.
    EXPECT_FALSE(busy.pixmap().isNull());
}

TEST_F(UIResourcesTest, BusyCursorIsRestoredOnlyByTheCallThatSetIt)
{
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The result tells whether this call set the cursor and has to be handed to EndBusyCursor.
    // With nested calls the inner one gets false and its end does nothing, so the cursor stays
    // busy until the outer pair closes.
    const bool outer = BeginBusyCursor();
    EXPECT_TRUE(outer);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(UiContext::Get().ScreenCursor(), crKolvexBusy);

    const bool inner = BeginBusyCursor();   // finds the busy cursor set
    EXPECT_FALSE(inner);
    EndBusyCursor(inner);
    EXPECT_EQ(UiContext::Get().ScreenCursor(), crKolvexBusy);
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);

    EndBusyCursor(outer);
    EXPECT_EQ(UiContext::Get().ScreenCursor(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    {
        TKBusyCursor guard;
        EXPECT_EQ(UiContext::Get().ScreenCursor(), crKolvexBusy);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(UIResourcesTest, ImageListsHaveTheirSizesAndTheIndicesCallersUse)
{
    struct Row {
        TKolvexImageListKind kind;
        int width;
        int height;
        int minimumCount;   // the highest index callers use, plus one
    };
    const Row rows[] = {
        {kil_ModuleImages, 64, 64, 1},        {kil_ModuleDisabledImages, 64, 64, 1},
        {kil_MethodImages, 48, 48, 193},      {kil_MethodImagesMasked, 48, 48, 193},
        {kil_PropertyImages, 16, 16, 462},    {kil_PropertyImagesMasked, 16, 16, 462},
        {kil_GlyphImages, 36, 18, 170},       {kil_GlyphImagesEnabled, 18, 18, 170},
        {kil_GlyphImagesDisabled, 18, 18, 170}, {kil_StateImages, 16, 16, 5},
        {kil_StateImagesMasked, 16, 16, 5},   {kil_SmallGlyphImages, 16, 16, 2},
        {kil_GlyphImages18, 18, 18, 2},       {kil_Images32, 32, 32, 1},
    };
    for (const Row& row : rows) {
        const TKolvexImageList* list = GlobalImageList(row.kind);
        ASSERT_NE(list, nullptr) << int(row.kind);
        EXPECT_EQ(list->Width(), row.width) << int(row.kind);
        EXPECT_EQ(list->Height(), row.height) << int(row.kind);
        EXPECT_GE(list->Count(), row.minimumCount) << int(row.kind);
        EXPECT_EQ(list->Image(0).size(), QSize(row.width, row.height)) << int(row.kind);
    }
    // The three glyph resources follow each other: 64 glyphs each.
    EXPECT_EQ(GlobalImageList(kil_GlyphImages)->Count(), 192);
    EXPECT_EQ(GlobalImageList(kil_GlyphImagesEnabled)->Count(), 192);
    // Cutting 2 resources of 64 glyphs into 2 halves each gives 256 images.
    EXPECT_EQ(GlobalImageList(kil_GlyphImages18)->Count(), 256);   // two resources, both halves
}

TEST_F(UIResourcesTest, GlyphHalvesAreTheLeftAndRightPartsOfTheSameGlyph)
{
    // The cells, under a theme that knows no icon.
    TIconThemeScope noTheme(QStringLiteral("none"), {}, QStringLiteral("none"));
    const TKolvexImageList* glyphs = GlobalImageList(kil_GlyphImages);
    const TKolvexImageList* enabled = GlobalImageList(kil_GlyphImagesEnabled);
    const TKolvexImageList* disabled = GlobalImageList(kil_GlyphImagesDisabled);
    for (int index : {int(GlyphI_Plus), int(GlyphI_OK), int(GlyphI_Minus), int(GlyphI_DeleteView)}) {
        const QImage whole = glyphs->Image(index);
        const QImage left = enabled->Image(index);
        const QImage right = disabled->Image(index);
        for (int y = 0; y < 18; ++y) {
            for (int x = 0; x < 18; ++x) {
                const QRgb l = whole.pixel(x, y);
                // The right half starts at column 18 of the 36 wide glyph: x = 5 reads column 23.
                const QRgb r = whole.pixel(18 + x, y);
                // Masked halves: white became transparent, everything else is kept.
                EXPECT_EQ(left.pixel(x, y), (l & 0xFFFFFF) == 0xFFFFFF ? 0u : l) << index;
                // The mask drops the alpha byte, so white is recognised by colour alone. It turns
                // into 0, which is transparent with no colour left, not transparent white.
                EXPECT_EQ(right.pixel(x, y), (r & 0xFFFFFF) == 0xFFFFFF ? 0u : r) << index;
            }
        }
    }
}

TEST_F(UIResourcesTest, MaskedListsMakeWhiteTransparent)
{
    // The scope has to outlive the Image calls below, so that both images come from the stored
    // cells.
    TIconThemeScope noTheme(QStringLiteral("none"), {}, QStringLiteral("none"));
    const QImage plain = GlobalImageList(kil_PropertyImages)->Image(PropI_ProcessTime);
    const QImage masked = GlobalImageList(kil_PropertyImagesMasked)->Image(PropI_ProcessTime);
    int white = 0;
    int ink = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            if ((plain.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) {
                ++white;
                EXPECT_EQ(qAlpha(masked.pixel(x, y)), 0);
                EXPECT_EQ(qAlpha(plain.pixel(x, y)), 255);
            } else {
                ++ink;
                EXPECT_EQ(masked.pixel(x, y), plain.pixel(x, y));
            }
        }
    }
    // Without both white and coloured pixels one branch above would not run, and the test would
    // prove only half of the rule.
    EXPECT_GT(white, 0);
    EXPECT_GT(ink, 0);
}

TEST_F(UIResourcesTest, FreeingTheListsAndEffectsLeavesNone)
{
    EXPECT_NE(TransitionEffect(kte_MethodSwitch), nullptr);
    FreeGlobalImageLists();
    FreeTransitionEffects();
    // The loop relies on the kinds being numbered from 0 up to kil_Count without gaps. A freed
    // list is not rebuilt on request: GlobalImageList then returns null, and callers after the
    // release must expect it.
    for (int kind = 0; kind < kil_Count; ++kind)
        EXPECT_EQ(GlobalImageList(TKolvexImageListKind(kind)), nullptr);
    EXPECT_EQ(TransitionEffect(kte_MethodSwitch), nullptr);
}

TEST_F(UIResourcesTest, TransitionEffectsHaveTheirSettings)
{
    struct Row {
        TKolvexTransition kind;
        TKolvexTransitionKind how;
        TKolvexTransitionDirection direction;
        int duration;
        bool slideOut;
        int smoothBand;
    };
    // SlideOut is set for kte_ManagerHide alone, and a smooth band other than 0 belongs to
    // kte_MethodSwitch alone.
    const Row rows[] = {
        {kte_ManagerShow, ktk_Slide, ktd_Right, 500, false, 0}, {kte_ManagerHide, ktk_Slide, ktd_Left, 500, true, 0},
        {kte_MethodShow, ktk_Blend, ktd_None, 300, false, 0},   {kte_ModalShow, ktk_Blend, ktd_None, 400, false, 0},
        {kte_ModalHide, ktk_Blend, ktd_None, 400, false, 0},    {kte_MethodClose, ktk_Wipe, ktd_In, 300, false, 0},
        {kte_MethodSwitch, ktk_Wipe, ktd_Left, 200, false, 10},
    };
    for (const Row& row : rows) {
        const TKolvexTransitionEffect* effect = TransitionEffect(row.kind);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->Kind, row.how) << int(row.kind);
        EXPECT_EQ(effect->Direction, row.direction) << int(row.kind);
        EXPECT_EQ(effect->Duration, row.duration) << int(row.kind);
        EXPECT_EQ(effect->SlideOut, row.slideOut) << int(row.kind);
        EXPECT_EQ(effect->SmoothBand, row.smoothBand) << int(row.kind);
    }
}

TEST_F(UIResourcesTest, ButtonBitmapsExist)
{
    for (const char* name : {"BTNDICT", "BTN3DOTS", "BTNCALC", "BTNSPINUP", "BTNSPINDOWN", "BTNDOWN"})
        EXPECT_FALSE(ProgramBitmap(QString::fromLatin1(name)).isNull()) << name;
    EXPECT_TRUE(ProgramBitmap(QStringLiteral("NOSUCHBITMAP")).isNull());
}

TEST_F(UIResourcesTest, MenuItemCaptionSplitsTheShortcut)
{
    struct Row {
        const char* text;
        const char* caption;
        const char* shortcut;
    };
    // The mark "|s" separates caption and shortcut. In the last row a blank stands between bar and
    // s, and the final bar has no s behind it, so the whole text stays the caption.
    const Row rows[] = {
        {"Save|sCtrl+S", "Save", "Ctrl+S"},
        {"Save", "Save", ""},
        {"&Print...|sCtrl+Shift+P", "&Print...", "Ctrl+Shift+P"},
        {"Delete|sDel", "Delete", "Del"},
        {"Pipe | stays|", "Pipe | stays|", ""},
    };
    for (const Row& row : rows) {
        QAction item(QStringLiteral("old"));
        // The old shortcut gives the row "Save" its point: a text without a mark must clear it,
        // not leave it.
        item.setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
        SetMenuItemCaption(&item, QString::fromUtf8(row.text));
        EXPECT_EQ(item.text(), QString::fromUtf8(row.caption)) << row.text;
        EXPECT_EQ(item.shortcut().toString(QKeySequence::PortableText), QString::fromUtf8(row.shortcut)) << row.text;
    }
    QAction unchanged(QStringLiteral("Keep"));
    unchanged.setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
    // An empty text is no request to clear: caption and shortcut both stay.
    SetMenuItemCaption(&unchanged, QString());
    EXPECT_EQ(unchanged.text(), QStringLiteral("Keep"));
    EXPECT_EQ(unchanged.shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));

    // Number 9001 gets its text here, and SetMenuItemCaptionRes then splits it in the same way as
    // a text given directly.
    RegisterFallbackMessageText(9001, QStringLiteral("Open|sCtrl+O"));
    QAction byId;
    SetMenuItemCaptionRes(&byId, 9001);
    EXPECT_EQ(byId.text(), QStringLiteral("Open"));
    EXPECT_EQ(byId.shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
}

TEST_F(UIResourcesTest, NotInListHintNamesTheConfiguredLongHelpKey)
{
    const QString first = QStringLiteral("Entry could not be found in the pre-defined list. Please choose an entry "
                                         "from the list");
    EXPECT_EQ(GetNotInListHint(false), first + QStringLiteral("."));
    EXPECT_EQ(GetNotInListHint(true),
              first + QStringLiteral(" or use the shortcut Ctrl+F1 for more information on this data field."));

    struct Row {
        quint16 key;
        const char* name;
    };
    // The function keys run on from 112 for F1, so 123 is F12 and 135 is F24; the letter key has
    // the code of its character.
    const Row rows[] = {{113, "F2"}, {123, "F12"}, {135, "F24"}, {0x41, "A"}, {0x2D, "Ins"}};
    for (const Row& row : rows) {
        // The key is captured by value, because the stored getter may outlive the loop variable.
        UiContext::Get().SetLongHelpShortCutGetter([key = row.key]() { return key; });
        EXPECT_EQ(GetNotInListHint(true), first + QStringLiteral(" or use the shortcut Ctrl+") +
                                              QString::fromLatin1(row.name) +
                                              QStringLiteral(" for more information on this data field."))
            << row.key;
    }
}

TEST_F(UIResourcesTest, VirtualKeyNames)
{
    EXPECT_EQ(VirtualKeyName(112), QStringLiteral("F1"));
    EXPECT_EQ(VirtualKeyName(135), QStringLiteral("F24"));
    EXPECT_EQ(VirtualKeyName(0x30), QStringLiteral("0"));
    EXPECT_EQ(VirtualKeyName(0x5A), QStringLiteral("Z"));
    EXPECT_TRUE(VirtualKeyName(1).isEmpty());      // a mouse button, no key
    EXPECT_TRUE(VirtualKeyName(0xFF).isEmpty());
}

TEST_F(UIResourcesTest, PlaceholderAcceptsOnlyObjectManagerNodesWithADefaultMethod)
{
    TKolvexMainWindowStub* main = MainWindow();
    TTestNode withMethod;
    TTestNode withoutMethod;
    // Only withMethod has a default method, number 81; CWT_Unknown stands for none and makes the
    // placeholder refuse the node.
    main->SetNodeDefaultMethodGetter([&withMethod](TKBaseObject* node) {
        return node == &withMethod ? TMethodIdent(81) : CWT_Unknown;
    });
    TMethodPlaceHolder* placeHolder = main->PlaceHolder();
    ASSERT_NE(placeHolder, nullptr);
    EXPECT_EQ(UiContext::Get().PlaceHolder(), placeHolder);
    EXPECT_EQ(placeHolder->MethodStatusBar()->objectName(), QStringLiteral("MethodStatusBar"));
    EXPECT_TRUE(placeHolder->acceptDrops());

    // Declared after the two nodes, the tree is destroyed before them, so the objects set below
    // outlive it.
    TKolvexTreeView tree;
    TKolvexTreeNode* a = tree.AddChild(nullptr, QStringLiteral("with"));
    a->SetObject(&withMethod);
    TKolvexTreeNode* b = tree.AddChild(nullptr, QStringLiteral("without"));
    b->SetObject(&withoutMethod);
    QLabel otherControl;

    // The decision rests on the selected node: the same tree is refused with b selected and
    // accepted with a. A control that is no tree, or a null source, is refused too.
    tree.SetSelected(b);
    EXPECT_FALSE(placeHolder->CanAcceptDragFrom(&tree));
    EXPECT_FALSE(placeHolder->DropFrom(&tree));
    tree.SetSelected(a);
    EXPECT_FALSE(placeHolder->CanAcceptDragFrom(&otherControl));
    EXPECT_FALSE(placeHolder->CanAcceptDragFrom(nullptr));
    EXPECT_TRUE(placeHolder->CanAcceptDragFrom(&tree));

    // Events left from building the tree are delivered first and the list is then emptied, so that
    // the commands seen later come from the drop.
    ProcessEvents();
    main->ClearCommands();
    EXPECT_TRUE(placeHolder->DropFrom(&tree));
    EXPECT_TRUE(main->Commands().isEmpty());   // posted, not yet delivered
    // The second run of the event loop delivers the posted start; 81 comes from the getter above.
    ProcessEvents();
    ASSERT_FALSE(main->Commands().isEmpty());
    EXPECT_EQ(main->Commands().first(), TKolvexMainWindowStub::TCommand(kmc_StartMethod, 81));
}

} // namespace
} // namespace KolvexUIResources_test
