/*
 * Tests colour palettes: the shared list of 16 standard colours, lookups by name and value,
 * gradients, and the custom colours of the colour dialog. The standard palette is a program-wide
 * object that also serves as the program palette; its names come from the message texts and change
 * with the user language. Gradient palettes are filled from evenly spaced steps between source
 * colours. Language, standard palette, custom colours and stored settings are all shared state, so
 * tests that change them put them back before they end.
 */
#include "graphics/primitives/TK_ColorPalette.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/messages/TK_SolutionDesign.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/KolvexProgramPalette.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "graphics/primitives/TK_NamedColor.h"
#include "graphics/primitives/TK_SegmentDef.h"
#include "tests/graphics/primitives/Graphics_fixture.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

namespace TK_ColorPalette_test {
namespace {

class ColorPaletteTest : public GraphicsFixture {};

TEST_F(ColorPaletteTest, StandardColorsInTheirOrder)
{
    struct Entry {
        qint32 color;
        quint16 message;
    };
    // Red is in the lowest byte, so 0x0000FF is red and 0x800000 is navy. The message numbers
    // follow the list order without gaps, from 4246 for the first colour to 4261 for the last.
    const Entry entries[] = {
        {0x000000, 4246}, {0x000080, 4247}, {0x008000, 4248}, {0x008080, 4249}, {0x800000, 4250}, {0x800080, 4251},
        {0x808000, 4252}, {0x808080, 4253}, {0xC0C0C0, 4254}, {0x0000FF, 4255}, {0x00FF00, 4256}, {0x00FFFF, 4257},
        {0xFF0000, 4258}, {0xFF00FF, 4259}, {0xFFFF00, 4260}, {0xFFFFFF, 4261},
    };
    TKClass_ColorPalette* standard = StandardColors();
    ASSERT_NE(standard, nullptr);
    ASSERT_EQ(standard->Count(), 16);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(standard->GetColor(i), entries[i].color) << i;
        EXPECT_EQ(standard->GetColorName(i), MessageText(entries[i].message)) << i;
        EXPECT_EQ(standard->Entry(i)->SortID, i + 1) << i;
    }
    EXPECT_EQ(standard->GetColorName(4), QStringLiteral("Navy"));
    EXPECT_EQ(standard->GetColorName(9), QStringLiteral("Red"));
    EXPECT_EQ(standard->GetColorName(15), QStringLiteral("White"));
    EXPECT_EQ(KolvexProgramColorPalette(), standard) << "installed as the program palette";
}

TEST_F(ColorPaletteTest, Lookups)
{
    const TKClass_ColorPalette* standard = StandardColors();
    // Names are compared without regard to letter case and in the current language only: the
    // German "Rot" is not found while the names are English. Colours have to match exactly.
    EXPECT_EQ(standard->GetColorIndexByName(QStringLiteral("red")), 9);
    EXPECT_EQ(standard->GetColorIndexByName(QStringLiteral("NAVY")), 4);
    EXPECT_EQ(standard->GetColorIndexByName(QStringLiteral("Rot")), -1);
    EXPECT_EQ(standard->GetColorIndexByColor(0xFF0000), 12);
    EXPECT_EQ(standard->GetColorIndexByColor(0xFF0001), -1);
    // An index outside the list gives 0, which is also black. A caller that must tell the two
    // apart has to check the index itself.
    EXPECT_EQ(standard->GetColor(16), 0);
    EXPECT_EQ(standard->GetColor(-1), 0);
    EXPECT_TRUE(standard->GetColorName(16).isEmpty());
    // The first of equal entries.
    TKOwned<TKClass_ColorPalette> palette = TK_Kolvex::CreateRoot<TKClass_ColorPalette>();
    // A new palette already has its untitled entry at index 0, so these two land at 1 and 2. Both
    // lookups give 1, the first match.
    palette->AddColor(QStringLiteral("Blau"), 0xFF0000);
    palette->AddColor(QStringLiteral("blau"), 0xFF0000);
    EXPECT_EQ(palette->GetColorIndexByName(QStringLiteral("BLAU")), 1);
    EXPECT_EQ(palette->GetColorIndexByColor(0xFF0000), 1);
}

TEST_F(ColorPaletteTest, LanguageChangeRenamesTheStandardColors)
{
    // The texts for both languages come from the resources of this design, so it has to exist
    // before entries can be added.
    CreateSolutionDesign();
    TKClass_StringResources* resources = SolutionDesign()->StringResources();
    const struct {
        quint32 Id;
        const char* German;
        const char* English;
    } messages[] = {{4255, "Rot", "Red"}, {4250, "Marineblau", "Navy"}};
    for (const auto& m : messages) {
        // The cast holds because the collection is asked for an entry of exactly this class.
        auto* entry = static_cast<TKClass_StringResourceEntry*>(
            resources->AddClassToCollection(TK_KolvexClass::Of<TKClass_StringResourceEntry>()));
        entry->SetResourceID(m.Id);
        entry->SetResourceStringDEU(QString::fromLatin1(m.German));
        entry->SetResourceStringENG(QString::fromLatin1(m.English));
    }
    // Sorted once both entries are complete and before the language changes, since the renaming
    // then needs these texts. They were added as 4255 and 4250, so not in the order of their ids.
    resources->SortUp(false);
    const TKClass_ColorPalette* before = StandardColors();
    // Index 0 is German and 1 is English. The change itself renames the entries in place, so
    // pointers to the palette stay valid and colours and count do not change.
    SetUserLanguageIndex(0);
    EXPECT_EQ(StandardColors(), before) << "the same palette, renamed";
    EXPECT_EQ(StandardColors()->GetColorName(9), QStringLiteral("Rot"));
    EXPECT_EQ(StandardColors()->GetColorName(4), QStringLiteral("Marineblau"));
    EXPECT_EQ(StandardColors()->GetColor(9), 0x0000FF);
    EXPECT_EQ(StandardColors()->Count(), 16);
    EXPECT_EQ(StandardColors()->GetColorIndexByName(QStringLiteral("rot")), 9);
    // The main window's palette procedure does the same.
    SetUserLanguageIndex(1);
    EXPECT_EQ(StandardColors()->GetColorName(9), QStringLiteral("Red"));
    SetUserLanguageIndex(0);
    // A wrong name is set on purpose; otherwise the check could not tell whether the procedure
    // below had renamed anything.
    StandardColors()->Entry(9)->SetEntryName(QStringLiteral("changed"));
    InitKolvexStandardPalettes();
    EXPECT_EQ(StandardColors()->GetColorName(9), QStringLiteral("Rot"));
    // Back to English, because other tests here compare names such as "Navy" and the language is
    // not tied to one test.
    SetUserLanguageIndex(1);
}

TEST_F(ColorPaletteTest, FreeingUninstallsTheProgramPalette)
{
    ASSERT_EQ(KolvexProgramColorPalette(), StandardColors());
    // Freeing has to clear the program palette too, or it would still point to the freed object.
    FreeStandardColors();
    EXPECT_EQ(StandardColors(), nullptr);
    EXPECT_EQ(KolvexProgramColorPalette(), nullptr);
    InitStandardColors();   // again from nothing
    EXPECT_EQ(StandardColors()->Count(), 16);
}

TEST_F(ColorPaletteTest, Gradients)
{
    // The position runs from 0 to 1 over the whole list, and values outside are held at the end
    // colours. With three colours there are two sections: 0.75 * 2 = 1.5 is halfway through the
    // second, where green falls and blue rises to 127.5 each, rounded to 0x80. At 0.5 the position
    // is exactly 1, the middle colour itself.
    EXPECT_EQ(GradientColor({0x000000, 0xFFFFFF}, 0.5), 0x808080) << "Round(127.5) = 128";
    EXPECT_EQ(GradientColor({0x000000, 0xFFFFFF}, 1), 0xFFFFFF);
    EXPECT_EQ(GradientColor({0x000000, 0xFFFFFF}, 1.5), 0xFFFFFF);
    EXPECT_EQ(GradientColor({0x000000, 0xFFFFFF}, -0.5), 0x000000);
    EXPECT_EQ(GradientColor({0x0000FF, 0x00FF00, 0xFF0000}, 0.75), 0x808000) << "between the second and the last";
    EXPECT_EQ(GradientColor({0x0000FF, 0x00FF00, 0xFF0000}, 0.5), 0x00FF00);
    // Each byte is worked out alone: 0x10 and 0x30 meet at 0x20, 0x20 stays, and 0x30 and 0x10
    // meet at 0x20 again.
    EXPECT_EQ(InterpolateColor(0x102030, 0x302010, 0.5), 0x202020);
    EXPECT_EQ(InterpolateColor(0x7F000001, 0x00FFFFFF, 0), 0x000001) << "the high byte is dropped";
    // Caught by hand rather than with EXPECT_THROW, because the text of the error is checked as
    // well.
    try {
        GradientColor({0xFF0000}, 0.5);
        FAIL() << "a single colour raises";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), QStringLiteral("internal Error: 5253/310510"));
    }
    EXPECT_THROW(GradientColor({}, 0.5), EKolvexError);
}

TEST_F(ColorPaletteTest, AddGradientColors)
{
    TKOwned<TKClass_ColorPalette> palette = TK_Kolvex::CreateRoot<TKClass_ColorPalette>();
    // The four steps stand at 0, 1/4, 2/4 and 3/4, so the end colour itself is not reached. At 1/4
    // red is 191.25, rounded to 0xBF, and blue is 63.75, rounded to 0x40, which gives 0x4000BF.
    palette->AddGradientColors({0x0000FF, 0xFF0000}, 4);
    ASSERT_EQ(palette->Count(), 4) << "the untitled entry is gone";
    const qint32 colors[] = {0x0000FF, 0x4000BF, 0x800080, 0xBF0040};
    // Each entry is named after its own value, as six hexadecimal digits between "0x" and "h".
    const char* names[] = {"0x0000FFh", "0x4000BFh", "0x800080h", "0xBF0040h"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(palette->GetColor(i), colors[i]) << i;
        EXPECT_EQ(palette->GetColorName(i), QString::fromLatin1(names[i])) << i;
    }
    // A second call replaces the first result, so index 1 now holds the new middle grey and no
    // longer 0x4000BF.
    palette->AddGradientColors({0x000000, 0xFFFFFF}, 2);
    EXPECT_EQ(palette->GetColor(1), 0x808080) << "two colours: the first and the middle";
    EXPECT_THROW(palette->AddGradientColors({0x123456}, 3), EKolvexError);
}

TEST_F(ColorPaletteTest, NewPaletteHasOneUntitledEntry)
{
    TKOwned<TKClass_ColorPalette> palette = TK_Kolvex::CreateRoot<TKClass_ColorPalette>();
    ASSERT_EQ(palette->Count(), 1);
    EXPECT_EQ(palette->GetColorName(0), QStringLiteral("untitled"));
    EXPECT_EQ(palette->GetColor(0), 0);
    EXPECT_EQ(palette->UserClassName(), QStringLiteral("Colors"));
    EXPECT_EQ(palette->ClassImageIndex(), 68);
    // Loaded entries are kept (no untitled one is added) and numbered in list order.
    palette->AddColor(QStringLiteral("Gr\u00FCn"), 0x00FF00);
    // A sort id that does not fit the position; after loading it must be 2, the place in the list.
    palette->Entry(1)->SortID = 9;
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    palette->SaveKolvexClassToStream(&stream);
    stream.seek(0);
    TKOwned<TKClass_ColorPalette> loaded = TK_Kolvex::CreateRoot<TKClass_ColorPalette>();
    loaded->LoadKolvexClassFromStream(&stream);
    // Two entries and not three: the untitled entry a new palette starts with makes way for the
    // loaded ones.
    ASSERT_EQ(loaded->Count(), 2);
    EXPECT_EQ(loaded->GetColorName(0), QStringLiteral("untitled"));
    EXPECT_EQ(loaded->GetColorName(1), QStringLiteral("Gr\u00FCn"));
    EXPECT_EQ(loaded->GetColor(1), 0x00FF00);
    EXPECT_EQ(loaded->Entry(1)->SortID, 2);
}

TEST_F(ColorPaletteTest, CollectionOptions)
{
    TKOwned<TKClass_ColorPalette> alone = TK_Kolvex::CreateRoot<TKClass_ColorPalette>();
    TCollectionOptions options;
    // Set to a value that must not survive, so the 0 expected below proves that the palette writes
    // this option itself.
    options.MaxItemCount = 7;
    alone->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionFrameOption, TCollectionFrameOptions(tcfb_allbuttons));
    EXPECT_EQ(options.CollectionClass, TK_KolvexClass::Of<TKClass_NamedColor>());
    EXPECT_EQ(options.HintRes, 3256);
    EXPECT_EQ(options.PropsMsg, 0);
    EXPECT_EQ(options.MinItemCount, 1);
    EXPECT_EQ(options.MaxItemCount, 0);
    // In a coloured segment definition, two at least.
    TKOwned<TKClass_ColoredSegmentDef> segments = TK_Kolvex::CreateRoot<TKClass_ColoredSegmentDef>();
    // The same options are passed again, so the minimum has to go from 1 to 2. Two is also the
    // least number of colours GradientColor accepts.
    segments->GetSourceColors()->GetCollectionClassInfo(options);
    EXPECT_EQ(options.MinItemCount, 2);
}

TEST_F(ColorPaletteTest, NamedColorNames)
{
    TKOwned<TKClass_NamedColor> color = TK_Kolvex::CreateRoot<TKClass_NamedColor>();
    EXPECT_EQ(color->UserClassName(), QStringLiteral("Color"));
    // An empty name is replaced by "untitled", while a real one becomes the name shown for the
    // colour.
    color->SetUserClassName(QString());
    EXPECT_EQ(color->EntryName(), QStringLiteral("untitled"));
    color->SetUserClassName(QStringLiteral("Ocker"));
    EXPECT_EQ(color->UserClassName(), QStringLiteral("Ocker"));
    EXPECT_EQ(color->HelpClassID(), 3231);
    EXPECT_EQ(color->ClassImageIndex(), 86);
}

TEST_F(ColorPaletteTest, CustomColorsRoundTripThroughTheSettings)
{
    // The custom colours are one shared array of 16, so the test begins from a known state, all
    // white.
    ResetCustomColors();
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(CustomColors()[i], 0xFFFFFF) << i;
    // Each slot gets its own grey, up to 0x0F0F0F in slot 15, so exchanged slots would be noticed.
    for (int i = 0; i < 16; ++i)
        CustomColors()[i] = 0x010101 * i;
    StoreColorDialogColors();
    // The default of -1 is none of the stored colours, so a missing value cannot pass for the
    // right one.
    EXPECT_EQ(ReadSystemRegistryInteger(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("ColorDialogColors"),
                                        QStringLiteral("C15"), -1),
              0x0F0F0F);
    // White again before loading, so the greys checked below can only come from the settings.
    ResetCustomColors();
    LoadColorDialogColors();
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(CustomColors()[i], 0x010101 * i) << i;
    // A gap: reading stops at the first missing value, the rest keep their colours.
    EraseSystemRegistrySection(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("ColorDialogColors"));
    // Writes C0 to C15 without C3. The old section is erased first, or the C3 stored earlier would
    // fill the gap.
    for (int i = 0; i < 16; ++i) {
        if (i != 3)
            WriteSystemRegistryInteger(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("ColorDialogColors"),
                                       QStringLiteral("C%1").arg(i), 0x00FF00);
    }
    ResetCustomColors();
    LoadColorDialogColors();
    EXPECT_EQ(CustomColors()[2], 0x00FF00);
    EXPECT_EQ(CustomColors()[3], 0xFFFFFF);
    EXPECT_EQ(CustomColors()[4], 0xFFFFFF) << "not read after the gap";
    // Both the settings and the array outlast the test, so the section is erased and the colours
    // go back to white.
    EraseSystemRegistrySection(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("ColorDialogColors"));
    ResetCustomColors();
}

} // namespace
} // namespace TK_ColorPalette_test
