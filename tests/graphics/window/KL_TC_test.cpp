/*
 * Checks how the graphics options and the colour dialog's custom colours pass between memory and
 * the system registry. Options and colours are shared by the whole process, so the fixture erases
 * the stored sections and resets both before and after each test. A test typically stores raw
 * entries or changes the options, calls load or save, and compares the other side. A reset between
 * save and load is what proves that a value came from the registry, because loading can leave a
 * current value untouched. One test instead follows the options object as the installed DXF export
 * options through its creation and release.
 */
#include "graphics/window/KL_TC.h"

#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "graphics/primitives/KolvexDXFExportOptions.h"
#include "graphics/primitives/TK_ColorPalette.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QLocale>
#include <QtCore/QVariant>

#include <functional>

namespace KL_TC_test {
namespace {

const QString kGraphic = QStringLiteral("Graphic");
const QString kColors = QStringLiteral("ColorDialogColors");

// Covers the sections of the options and of the colours. A test that stores into a further section
// has to add it here, or its entries survive into the next test.
void eraseAll()
{
    for (const QString& section : {kGraphicOptionsSection, kWMFEMFSection, kSectionToolSection, kColors})
        EraseSystemRegistrySection(kGraphicOptionsKey, section);
}

class GraphicOptionsTest : public MessagesFixture {
protected:
    // Erasing the registry is not enough: loading keeps the current value where an entry is
    // missing or out of bounds, so the values in memory must be put back to their defaults as
    // well.
    void SetUp() override
    {
        MessagesFixture::SetUp();
        eraseAll();
        ResetGraphicOptions();
        ResetCustomColors();
    }
    void TearDown() override
    {
        eraseAll();
        ResetGraphicOptions();
        ResetCustomColors();
        // Undoes the German locale one test sets. It stands here so that it also happens when that
        // test ends early.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        MessagesFixture::TearDown();
    }
    // Picks the registry type from the variant: a string is stored as text, everything else as an
    // integer. This lets a case put text such as "many" under a name that is read as a number.
    static void Store(const QString& section, const QString& name, const QVariant& value)
    {
        if (value.typeId() == QMetaType::QString)
            WriteSystemRegistryString(kGraphicOptionsKey, section, name, value.toString());
        else
            WriteSystemRegistryInteger(kGraphicOptionsKey, section, name, value.toInt());
    }
};

TEST_F(GraphicOptionsTest, DefaultsBeforeAnyRead)
{
    const TKL_GraphicOptions& o = GraphicOptions();
    EXPECT_EQ(o.UndoSteps, 6);
    // Derived from UndoSteps, which holds one more than the count a user sets: 6 - 1 = 5.
    EXPECT_EQ(o.UndoStepCount(), 5);
    EXPECT_EQ(o.UndoMemoryBytes, 5120000);
    // The same limit in units of 1024 bytes: 5120000 / 1024 = 5000. The registry holds this
    // smaller number.
    EXPECT_EQ(o.UndoStepMemory(), 5000);
    EXPECT_EQ(o.MarkerWide(), 3);
    EXPECT_EQ(o.MarkerWide1(), 4);
    EXPECT_EQ(o.LinePrintFaktor(), 1);
    EXPECT_DOUBLE_EQ(o.Scale, 1.0);
    EXPECT_EQ(o.DXFExportScale(), 1);
    EXPECT_EQ(o.DefaultSelectionColor(), 0xC0C0C0u);
    EXPECT_EQ(o.FixedSelectionColor(), 0x50A7FFu);
    EXPECT_EQ(o.PositionPointColor(), 0xFF0000u);
    EXPECT_EQ(o.SectionToolColor(), 0x0000FFu);
    EXPECT_EQ(o.AnchorPointColor(), 0x0000FFu);
    EXPECT_EQ(o.ConnectionBorder(), 1);
    EXPECT_TRUE(o.AutoSignScale());
    EXPECT_TRUE(o.AutoPaperSelect);
    EXPECT_FALSE(o.UseScale);
    EXPECT_TRUE(o.WMFToClipBoard);
    EXPECT_FALSE(o.ShowPositionPoint());
    EXPECT_FALSE(o.ShowAnchorPoint());
    EXPECT_TRUE(o.ShowFrameIcons());
    EXPECT_FALSE(o.QVDisplayEmpty);
    EXPECT_FALSE(o.QVDisplayGroups);
    EXPECT_EQ(o.PropertyAlign, 0);
    EXPECT_TRUE(o.ShowAlignLines());
    EXPECT_TRUE(o.DXFExportBlockStructure());
    EXPECT_FALSE(o.DXFRemoveSolids());
    EXPECT_FALSE(o.AutoFillSign());
    EXPECT_FALSE(o.AutoConnect2());
    // The session's values.
    EXPECT_TRUE(o.UseSnap());
    EXPECT_EQ(o.SnapDistance(), 20);
    EXPECT_FALSE(o.ShowPolygonPoints());
}

TEST_F(GraphicOptionsTest, CreatedOptionsAreTheInstalledExportOptions)
{
    // With no options object the interface must still answer, from its own defaults. Nothing may
    // call GraphicOptions() until the options are created again.
    FreeGraphicOptions();
    EXPECT_EQ(DXFExportOptions().MarkerWide(), 3) << "the interface's defaults without options";
    CreateGraphicOptions();
    // Compares addresses: the installed options are the very same object, so the changes below
    // show up without any step to pass them on.
    EXPECT_EQ(&DXFExportOptions(), &GraphicOptions());
    GraphicOptions().SetMarkerWide(7);
    GraphicOptions().SnapDistanceValue = 50;
    EXPECT_EQ(DXFExportOptions().MarkerWide(), 7);
    EXPECT_EQ(DXFExportOptions().SnapDistance(), 50);
    GraphicOptions().UseSnapValue = false;
    GraphicOptions().ShowPolygonPointsValue = true;
    EXPECT_FALSE(DXFExportOptions().UseSnap());
    EXPECT_TRUE(DXFExportOptions().ShowPolygonPoints()) << "the session's switches through the same interface";
    FreeGraphicOptions();
    EXPECT_NE(&DXFExportOptions(), nullptr);
    // 3 and not the 7 set above, so the released object is no longer consulted.
    EXPECT_EQ(DXFExportOptions().MarkerWide(), 3);
    // Leaves an options object behind for the reset in TearDown and for the tests that follow.
    CreateGraphicOptions();
}

// One stored value and what the options hold after reading it, from the defaults.
struct TStoredCase {
    const char* Section;
    const char* Name;
    QVariant Stored;
    // Fetches the one value a case is about, as a variant, so that numbers, colours and Booleans
    // share a single comparison.
    std::function<QVariant(const TKL_GraphicOptions&)> Held;
    QVariant Expected;
};

TEST_F(GraphicOptionsTest, StoredValuesAreReadWithTheirBounds)
{
    const auto undo = [](const TKL_GraphicOptions& o) { return QVariant(o.UndoSteps); };
    const auto memory = [](const TKL_GraphicOptions& o) { return QVariant(o.UndoMemoryBytes); };
    // Packs two values into one number to check both at once: a width of 20 gives 20 * 100 + 21 =
    // 2021, and the default 3 gives 304.
    const auto marker = [](const TKL_GraphicOptions& o) { return QVariant(o.MarkerWide() * 100 + o.MarkerWide1()); };
    const auto factor = [](const TKL_GraphicOptions& o) { return QVariant(o.LinePrintFaktor()); };
    const auto scale = [](const TKL_GraphicOptions& o) { return QVariant(o.Scale); };
    const auto dxf = [](const TKL_GraphicOptions& o) { return QVariant(o.DXFExportScale()); };
    const auto border = [](const TKL_GraphicOptions& o) { return QVariant(int(o.ConnectionBorder())); };
    const auto useScale = [](const TKL_GraphicOptions& o) { return QVariant(o.UseScale); };
    const auto frameIcons = [](const TKL_GraphicOptions& o) { return QVariant(o.ShowFrameIcons()); };
    const auto autoSign = [](const TKL_GraphicOptions& o) { return QVariant(o.AutoSignScale()); };
    const auto color = [](const TKL_GraphicOptions& o) { return QVariant(o.FixedSelectionColor()); };
    const auto align = [](const TKL_GraphicOptions& o) { return QVariant(o.PropertyAlign); };
    // Most bounds are tested on both sides. The undo count accepts 0 to 20 and is held one higher,
    // so 20 gives 21 while 21 and -1 leave the default 6. The undo memory accepts 100 to 20000 and
    // is held in bytes, so 100 gives 102400. Booleans follow two rules: UseScale is true for 1 but
    // false for 2, whereas ShowFrameIcons and AutoSignScale take any of the non-zero values tried,
    // even -3, as true.
    const TStoredCase cases[] = {
        {"Graphic", "UndoStepCount", 20, undo, 21},
        {"Graphic", "UndoStepCount", 0, undo, 1},
        {"Graphic", "UndoStepCount", 21, undo, 6},
        {"Graphic", "UndoStepCount", -1, undo, 6},
        {"Graphic", "UndoStepCount", QStringLiteral("many"), undo, 6},
        {"Graphic", "UndoStepMemory", 99, memory, 5120000},
        {"Graphic", "UndoStepMemory", 100, memory, 102400},
        {"Graphic", "UndoStepMemory", 20000, memory, 20480000},
        {"Graphic", "UndoStepMemory", 20001, memory, 5120000},
        {"Graphic", "MarkerWide", 20, marker, 2021},
        {"Graphic", "MarkerWide", 2, marker, 304},
        {"Graphic", "LinePrintFaktor", 50, factor, 50},
        {"Graphic", "LinePrintFaktor", 51, factor, 1},
        {"WMFEMF", "Scale", QStringLiteral("2.5"), scale, 2.5},
        {"WMFEMF", "Scale", QStringLiteral("abc"), scale, 1.0},
        {"WMFEMF", "Scale", QStringLiteral("1,5"), scale, 1.0},
        {"WMFEMF", "Scale", QStringLiteral(""), scale, 1.0},
        {"Graphic", "DXFExportScale", 10, dxf, 10},
        {"Graphic", "DXFExportScale", 100, dxf, 100},
        {"Graphic", "DXFExportScale", 5, dxf, 1},
        {"SectionTool", "ConnectionBorder", 4, border, 4},
        {"SectionTool", "ConnectionBorder", 0, border, 1},
        {"SectionTool", "ConnectionBorder", 5, border, 1},
        {"WMFEMF", "UseScale", 1, useScale, true},
        {"WMFEMF", "UseScale", 2, useScale, false},
        {"Graphic", "ShowFrameIcons", 0, frameIcons, false},
        {"Graphic", "ShowFrameIcons", 7, frameIcons, true},
        {"Graphic", "AutoSignScale", 0, autoSign, false},
        {"Graphic", "AutoSignScale", -3, autoSign, true},
        {"Graphic", "FixedSelectionColor", 0x123456, color, 0x123456u},
        {"Graphic", "PropertyAlign", 1, align, 1},
    };
    for (const TStoredCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 = %2").arg(QLatin1String(c.Name), c.Stored.toString()).toStdString());
        // Both steps are needed for each case: a leftover entry would be read again, and a
        // rejected value would show the result of the case before instead of the default.
        eraseAll();
        ResetGraphicOptions();
        Store(QLatin1String(c.Section), QLatin1String(c.Name), c.Stored);
        LoadGraphicOptions();
        EXPECT_EQ(c.Held(GraphicOptions()), c.Expected);
    }
}

TEST_F(GraphicOptionsTest, OutOfBoundsKeepsTheCurrentValueNotTheDefault)
{
    // First brings valid values in that differ from the defaults: 12 is held as 13, and 800 as
    // 819200 bytes. Only then can a rejected entry tell "keeps the current value" from "returns to
    // the default".
    Store(kGraphic, QStringLiteral("UndoStepCount"), 12);
    Store(kGraphic, QStringLiteral("UndoStepMemory"), 800);
    LoadGraphicOptions();
    ASSERT_EQ(GraphicOptions().UndoSteps, 13);
    // Each is one step outside its range, 0 to 20 and 100 to 20000. A fallback to the defaults
    // would give 6 and 5120000 below.
    Store(kGraphic, QStringLiteral("UndoStepCount"), 21);
    Store(kGraphic, QStringLiteral("UndoStepMemory"), 99);
    LoadGraphicOptions();
    EXPECT_EQ(GraphicOptions().UndoSteps, 13);
    EXPECT_EQ(GraphicOptions().UndoMemoryBytes, 800 * 1024);
}

TEST_F(GraphicOptionsTest, BooleansWithAFixedDefaultTakeItOnEveryRead)
{
    TKL_GraphicOptions& o = GraphicOptions();
    // Each value is the opposite of its default and nothing is stored, so after loading the first
    // four must have flipped back while the last two must not have moved.
    o.UseScale = true;
    o.WMFToClipBoard = false;
    o.ShowPositionPointValue = true;
    o.ShowAlignLinesValue = false;
    o.AutoPaperSelect = false;
    o.QVDisplayGroups = true;
    LoadGraphicOptions();
    EXPECT_FALSE(o.UseScale);
    EXPECT_TRUE(o.WMFToClipBoard);
    EXPECT_FALSE(o.ShowPositionPointValue);
    EXPECT_TRUE(o.ShowAlignLinesValue);
    EXPECT_FALSE(o.AutoPaperSelect) << "the other Booleans keep their current values";
    EXPECT_TRUE(o.QVDisplayGroups);
}

TEST_F(GraphicOptionsTest, WrittenOptionsReadBackAndOnlyThePreferencesAreWritten)
{
    TKL_GraphicOptions& o = GraphicOptions();
    // The largest accepted values, in the form they are held. Saving converts them back: 21
    // becomes 20, and 20000 * 1024 bytes become 20000.
    o.UndoSteps = 21;
    o.UndoMemoryBytes = 20000 * 1024;
    o.SetMarkerWide(9);
    o.LinePrintFaktorValue = 12;
    o.Scale = 0.25;
    o.UseScale = true;
    o.WMFToClipBoard = false;
    o.AutoSignScaleValue = false;
    o.AutoPaperSelect = false;
    o.ShowFrameIconsValue = false;
    o.PropertyAlign = 1;
    o.DefaultSelectionColorValue = 0x010203;
    o.AnchorPointColorValue = 0x00FF00;
    o.DXFExportScaleValue = 100;
    o.QVDisplayEmpty = true;
    o.ConnectionBorderValue = 3;
    SaveGraphicOptions();

    EXPECT_EQ(ReadSystemRegistryInteger(kGraphicOptionsKey, kGraphic, QStringLiteral("UndoStepCount"), -1), 20);
    EXPECT_EQ(ReadSystemRegistryInteger(kGraphicOptionsKey, kGraphic, QStringLiteral("UndoStepMemory"), -1), 20000);
    EXPECT_EQ(ReadSystemRegistryString(kGraphicOptionsKey, kWMFEMFSection, QStringLiteral("Scale"), QString()),
              QStringLiteral("0.25"));
    // -7 is returned when an entry is missing, and no option here would store it, so getting it
    // back shows that the name was not written.
    for (const char* name : {"DXFExportScale", "DXFRemoveSolids", "DXFExportBlockStructure", "QVDisplayEmpty",
                             "QVDisplayGroups"})
        EXPECT_EQ(ReadSystemRegistryInteger(kGraphicOptionsKey, kGraphic, QLatin1String(name), -7), -7) << name;
    // ConnectionBorder was changed to 3 above, yet saving must not even create its section.
    EXPECT_FALSE(SystemRegistrySectionExists(kGraphicOptionsKey, kSectionToolSection));

    // Without this reset the checks below would pass on the values still in memory. The reference
    // o is used on afterwards, so the reset has to change the options in place and not replace the
    // object.
    ResetGraphicOptions();
    LoadGraphicOptions();
    EXPECT_EQ(o.UndoSteps, 21);
    EXPECT_EQ(o.UndoMemoryBytes, 20480000);
    // The width of 9 that was read back, plus one.
    EXPECT_EQ(o.MarkerWide1(), 10);
    EXPECT_EQ(o.LinePrintFaktor(), 12);
    EXPECT_DOUBLE_EQ(o.Scale, 0.25);
    EXPECT_TRUE(o.UseScale);
    EXPECT_FALSE(o.WMFToClipBoard);
    EXPECT_FALSE(o.AutoSignScale());
    EXPECT_FALSE(o.AutoPaperSelect);
    EXPECT_FALSE(o.ShowFrameIcons());
    EXPECT_EQ(o.PropertyAlign, 1);
    EXPECT_EQ(o.DefaultSelectionColor(), 0x010203u);
    EXPECT_EQ(o.AnchorPointColor(), 0x00FF00u);
    EXPECT_EQ(o.DXFExportScale(), 1) << "not written";
    EXPECT_EQ(o.ConnectionBorder(), 1) << "not written";
}

TEST_F(GraphicOptionsTest, ScaleIsWrittenAndReadWithADotUnderAGermanLocale)
{
    // German writes a decimal comma, so text made or read with the default locale would be "1,5"
    // and fail the comparison below.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    GraphicOptions().Scale = 1.5;
    SaveGraphicOptions();
    EXPECT_EQ(ReadSystemRegistryString(kGraphicOptionsKey, kWMFEMFSection, QStringLiteral("Scale"), QString()),
              QStringLiteral("1.5"));
    ResetGraphicOptions();
    LoadGraphicOptions();
    EXPECT_DOUBLE_EQ(GraphicOptions().Scale, 1.5);
    // The current scale is 1.5 at this point and becomes 1.0. Unlike the undo values, an
    // unreadable scale does not keep what was there but falls back to 1.0.
    Store(kWMFEMFSection, QStringLiteral("Scale"), QStringLiteral("1,5"));
    LoadGraphicOptions();
    EXPECT_DOUBLE_EQ(GraphicOptions().Scale, 1.0) << "the local decimal comma is no number here";
}

TEST_F(GraphicOptionsTest, CustomColoursWithAGapAndTheirSave)
{
    // Gives each of the 16 places its own colour, so that one left alone can be told from one that
    // was loaded.
    for (int i = 0; i < 16; ++i)
        CustomColors()[i] = 0x100 + i;
    for (int i = 0; i < 4; ++i)
        Store(kColors, QStringLiteral("C%1").arg(i), QString::number(0xABCD00 + i));
    // C4 is left out on purpose. Reading ends at the first missing name, so this 99 must not
    // arrive and place 5 keeps 0x105.
    Store(kColors, QStringLiteral("C5"), QStringLiteral("99"));
    LoadGraphicOptions();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(CustomColors()[i], 0xABCD00 + i) << i;
    for (int i = 4; i < 16; ++i)
        EXPECT_EQ(CustomColors()[i], 0x100 + i) << i << " keeps its colour after the gap at C4";

    // An entry that is no number leaves its colour; the ones after it are read.
    EraseSystemRegistrySection(kGraphicOptionsKey, kColors);
    Store(kColors, QStringLiteral("C0"), QStringLiteral("x"));
    Store(kColors, QStringLiteral("C1"), QStringLiteral("77"));
    LoadColorDialogColors();
    // Still the colour from the first load, as "x" is no number. Unlike a missing name, it does
    // not end the reading, and C1 arrives as 77.
    EXPECT_EQ(CustomColors()[0], 0xABCD00);
    EXPECT_EQ(CustomColors()[1], 77);

    // A name that saving does not write itself. If the section were just overwritten, this entry
    // would remain and the count below would be 17.
    Store(kColors, QStringLiteral("Stale"), QStringLiteral("1"));
    SaveColorDialogColors();
    TStringList lines;
    ReadSystemRegistrySection(kGraphicOptionsKey, kColors, lines);
    EXPECT_EQ(lines.Count(), 16) << "the section is erased first";
    EXPECT_EQ(ReadSystemRegistryString(kGraphicOptionsKey, kColors, QStringLiteral("C1"), QString()),
              QStringLiteral("77"));
    // Place 15 was not loaded from any entry, so saving writes the colours in memory and not
    // merely those read before. The text is decimal: 0x10F becomes "271".
    EXPECT_EQ(ReadSystemRegistryString(kGraphicOptionsKey, kColors, QStringLiteral("C15"), QString()),
              QString::number(0x100 + 15));
}

} // namespace
} // namespace KL_TC_test
