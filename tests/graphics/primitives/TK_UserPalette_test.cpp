/*
 * Checks user palettes from file format to use: saving and loading, reading two older formats,
 * choosing the active palette of a folder, and applying the selected entry to a drawing element.
 * Most tests start from Filled(), a palette whose entries have known names, numbers and colours,
 * and look for those values afterwards. The selected index, the stream text mode, the palette list
 * and the sign and symbol registries are process-wide, so the fixture resets or frees them around
 * a test. Loading a palette also reaches into the registries, because its signs and symbols refer
 * to libraries by name.
 */
#include "graphics/primitives/TK_UserPalette.h"

#include "core/collections/KolvexRegistry.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_Stream.h"
#include "core/util/CodePages.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_ColorPalette.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_FontPalette.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GraphicSignPalette.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_LinePalette.h"
#include "graphics/primitives/TK_NamedColor.h"
#include "graphics/primitives/TK_NamedFont.h"
#include "graphics/primitives/TK_NamedGraphicSign.h"
#include "graphics/primitives/TK_NamedLine.h"
#include "graphics/primitives/TK_NamedSymbol.h"
#include "graphics/primitives/TK_SignLib.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/TK_SymbolLib.h"
#include "graphics/primitives/TK_SymbolPalette.h"
#include "tests/core/legacy/KL3_Old_fixture.h"
#include "tests/graphics/primitives/Graphics_fixture.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace TK_UserPalette_test {
namespace {

// Fixture for the palette tests. It supplies a temporary folder, the known palette and small
// helpers for raw file access.
class UserPaletteTest : public GraphicsFixture {
protected:
    void SetUp() override
    {
        GraphicsFixture::SetUp();
        // Reset here and again in TearDown, so that a test that ends in the middle of a read does
        // not pass its stream state on.
        InitOldStreamState();
        ASSERT_TRUE(Dir.isValid());
        // The selection is shared by all palettes and would otherwise carry over from the test
        // before.
        SetSelectedPaletteIndex(0);
        SetSelectedPaletteStyle(sbsNone);
    }
    void TearDown() override
    {
        FreeUserPalettes();
        FreeSignRegistry();
        FreeSymbolRegistry();
        InitOldStreamState();
        GraphicsFixture::TearDown();
    }
    void RegisterClasses() override
    {
        // Extends the base registration instead of replacing it; the two calls below add further
        // classes.
        GraphicsFixture::RegisterClasses();
        RegisterCollStreamClasses();
        RegisterOldSignClasses();
    }
    // A palette with one entry of each kind besides the "untitled" ones.
    static TKOwned<TKClass_UserPalette> Filled(const QString& name)
    {
        TKOwned<TKClass_UserPalette> palette = TK_Kolvex::CreateRoot<TKClass_UserPalette>();
        palette->SetPaletteName(name);
        // The new sub-palettes start with an "untitled" entry at index 0, so the sign, line, font
        // and symbol added here are found at index 1. The first colour is the sign colour and the
        // second the background, as the fill test expects them.
        palette->SignPalette()->AddEntry(QStringLiteral("Sand"))->GraphicSign()->SetVectorSign(
            QStringLiteral("Ab"), 3, 0x112233, 0x445566, 0);
        // Colours hold red in the lowest byte, so 0x0000FF is red. The colour palette has its own
        // default entries and this one is appended last, not at index 1.
        palette->ColorPalette()->AddColor(QStringLiteral("Rot"), 0x0000FF);
        TKClass_NamedLine* line = palette->LinePalette()->AddEntry(QStringLiteral("Grenze"));
        line->Line()->SetStyle(2);
        line->Line()->SetColor(0x00FF00);
        palette->FontPalette()->AddEntry(QStringLiteral("Titel"))->Font()->SetFontBold(true);
        TKClass_NamedSymbol* symbol = palette->SymbolPalette()->AddEntry(QStringLiteral("Brunnen"));
        // Library SY and index 7 match the symbol file written by the library loading test; the
        // sign above likewise matches Ab and number 3.
        symbol->Symbol()->SymbolDefs()->SetSymbTab(QStringLiteral("SY"));
        symbol->Symbol()->SymbolDefs()->SetIndex(7);
        // The round trip reads this flag back as false, while AssignSignColor, which is not
        // touched here, comes back true.
        palette->SetAssignSymbolOutLine(false);
        return palette;
    }
    QString Path(const QString& name) const { return Dir.filePath(name); }
    // A file that cannot be opened gives an empty array, so callers have to check the size where
    // that matters.
    static QByteArray Bytes(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A failed ASSERT leaves just this helper, not the calling test. The destructor of the file
    // closes it, so the bytes are on disk when the function returns.
    static void Write(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir Dir;
};

TEST_F(UserPaletteTest, FileRoundTripAndHeader)
{
    TKOwned<TKClass_UserPalette> palette = Filled(QStringLiteral("Main"));
    // SaveChanges takes no path; it writes to the file name stored in the palette.
    palette->PaletteFileName = Path(QStringLiteral("MAIN.PAL"));
    palette->SaveChanges();
    const QByteArray bytes = Bytes(palette->PaletteFileName);
    // Fatal, because the checks below index into the header.
    ASSERT_GT(bytes.size(), 20);
    // The first word is little-endian: 1616 is 0x0650, stored as the bytes 50 06.
    EXPECT_EQ(quint8(bytes[0]) | quint8(bytes[1]) << 8, 1616);
    // The 13 characters of the name fill offsets 4 to 16, so the next two bytes start at 17.
    EXPECT_EQ(bytes.mid(4, 13), QByteArrayLiteral("Kolvex-USRPAL"));
    // The length is given explicitly because the literal contains a null byte. GenerationTwoFile
    // writes 2 where a current file has 3.
    EXPECT_EQ(bytes.mid(17, 2), QByteArray("\x03\x00", 2));

    TKOwned<TKClass_UserPalette> again = TK_Kolvex::CreateRoot<TKClass_UserPalette>();
    again->LoadKolvexClassFromFile(palette->PaletteFileName, true);
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(palette.get()));
    EXPECT_EQ(again->SignPalette()->Count(), 2);
    EXPECT_EQ(again->SymbolPalette()->Entry(1)->Symbol()->SymbolDefs()->Index(), 7);
    EXPECT_FALSE(again->AssignSymbolOutLine());
    EXPECT_TRUE(again->AssignSignColor());
    // Loading may switch the text mode for the file at hand; afterwards it must be 3 again for
    // whoever uses a stream next.
    EXPECT_EQ(StreamTextMode(), 3);

    // Sub-palettes are never empty; the names come from the entries.
    TKOwned<TKClass_UserPalette> fresh = TK_Kolvex::CreateRoot<TKClass_UserPalette>();
    EXPECT_EQ(fresh->LinePalette()->Count(), 1);
    EXPECT_EQ(fresh->LinePalette()->Entry(0)->UserClassName(), QStringLiteral("untitled"));
    EXPECT_EQ(fresh->UserClassName(), QStringLiteral("untitled"));
    // Clearing the name does not leave the entry nameless: EntryName falls back to "untitled".
    fresh->FontPalette()->Entry(0)->SetUserClassName(QString());
    EXPECT_EQ(fresh->FontPalette()->Entry(0)->EntryName(), QStringLiteral("untitled"));
}

// A generation-2 palette: the class stream of a palette with its name and a line entry, texts
// in the system code page.
QByteArray GenerationTwoFile()
{
    // Written byte by byte, since SaveKolvexClassToFile produces the current format. The order of
    // the calls below is the file layout.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TSWriter w(&buffer);
    // A text item: marker 2, the identifier, then the string in 8-bit form.
    const auto text = [&w](quint8 ident, const QString& value) {
        w.WriteByte(2);
        w.WriteByte(ident);
        w.WriteAnsiString(EncodeSystemCodePage(value));
    };
    // An object item: marker 1, the identifier, the class ID and the number of items nested
    // directly inside it. The reader relies on that number, so it must match the calls that
    // follow.
    const auto record = [&w](quint8 ident, quint16 classId, qint32 count) {
        w.WriteByte(1);
        w.WriteByte(ident);
        w.WriteWord16(classId);
        w.WriteInt32(count);
    };
    w.WriteWord16(1616);
    w.WriteAnsiString("Kolvex-USRPAL");
    w.WriteByte(2);
    w.WriteByte(0);
    // The palette holds two items, its name and the line palette. The line palette (289) holds one
    // entry (288), and that entry holds one text, its name.
    record(0, 285, 2);
    // The names contain letters outside ASCII, so reading them with the wrong text mode would be
    // noticed.
    text(1, QStringLiteral("Gr\u00FCn"));
    record(4, 289, 1);
    record(0, 288, 1);
    text(1, QStringLiteral("Stra\u00DFe"));
    // The writer may still hold bytes back, so it is flushed before the buffer is copied.
    w.Flush();
    return buffer.data();
}

TEST_F(UserPaletteTest, EightBitGenerationAndFailingReadsRestoreTheTextMode)
{
    const QString file = Path(QStringLiteral("ALT.PAL"));
    const QByteArray bytes = GenerationTwoFile();
    Write(file, bytes);
    TKOwned<TKClass_UserPalette> old = TK_Kolvex::CreateRoot<TKClass_UserPalette>();
    old->LoadKolvexClassFromFile(file, true);
    EXPECT_EQ(old->PaletteName(), QStringLiteral("Gr\u00FCn"));
    // One entry and not two: the entry from the file takes the place of the default "untitled"
    // one.
    ASSERT_EQ(old->LinePalette()->Count(), 1);
    EXPECT_EQ(old->LinePalette()->Entry(0)->EntryName(), QStringLiteral("Stra\u00DFe"));
    EXPECT_EQ(StreamTextMode(), 3);

    // The entry name is the last thing in the file, so dropping four bytes cuts the stream off
    // inside that text.
    Write(file, bytes.left(bytes.size() - 4));
    TKOwned<TKClass_UserPalette> broken = TK_Kolvex::CreateRoot<TKClass_UserPalette>();
    EXPECT_ANY_THROW(broken->LoadKolvexClassFromFile(file, true));
    // The text mode must be restored on the failing path too, or later reads would decode their
    // strings wrongly.
    EXPECT_EQ(StreamTextMode(), 3);
}

TEST_F(UserPaletteTest, PreviousVersionPalettesAreConverted)
{
    const QByteArray old = LegacyFixture(QStringLiteral("usrpal_1_0.pal"));
    // Stops here with a clear failure if the sample file could not be read.
    ASSERT_FALSE(old.isEmpty());
    const QString file = Path(QStringLiteral("OLD.PAL"));
    Write(file, old);
    TKOwned<TKClass_UserPalette> palette = TK_Kolvex::CreateRoot<TKClass_UserPalette>();
    palette->LoadKolvexClassFromFile(file, true);
    EXPECT_EQ(StreamTextMode(), 3);
    EXPECT_EQ(palette->PaletteName(), QStringLiteral("USER"));
    ASSERT_GE(palette->SignPalette()->Count(), 1);
    EXPECT_EQ(palette->SignPalette()->Entry(0)->EntryName(), QStringLiteral("untitled"));
    EXPECT_EQ(palette->LinePalette()->Entry(0)->Line()->Color(), 0x00FF00);
    ASSERT_EQ(palette->SymbolPalette()->Count(), 1);
    EXPECT_EQ(palette->SymbolPalette()->Entry(0)->Symbol()->SymbolDefs()->Index(), 12);
    // Saved and loaded again it stays the same (qualities of 0 become 1 at once).
    const QString saved = Path(QStringLiteral("SAVED.PAL"));
    palette->SaveKolvexClassToFile(saved);
    TKOwned<TKClass_UserPalette> again = TK_Kolvex::CreateRoot<TKClass_UserPalette>();
    again->LoadKolvexClassFromFile(saved, true);
    again->SaveKolvexClassToFile(Path(QStringLiteral("AGAIN.PAL")));
    // Comparing the bytes of two successive saves shows that loading and saving changes nothing
    // more once the palette has been converted.
    EXPECT_EQ(Bytes(Path(QStringLiteral("AGAIN.PAL"))), Bytes(saved));
    EXPECT_EQ(palette->SignPalette()->Entry(0)->GraphicSign()->SignDefs()->MainSign(4)->Quality(), 1);
    // The colour palette is not converted.
    EXPECT_EQ(palette->ColorPalette()->Count(), TK_Kolvex::CreateRoot<TKClass_UserPalette>()->ColorPalette()->Count());
}

TEST_F(UserPaletteTest, LoadingRules)
{
    const QString folder = Dir.path() + u'/';
    // Main and main differ in case alone, which sets up two candidates for the name asked for
    // below.
    Filled(QStringLiteral("Main"))->SaveKolvexClassToFile(folder + QStringLiteral("A.PAL"));
    Filled(QStringLiteral("main"))->SaveKolvexClassToFile(folder + QStringLiteral("B.PAL"));
    Filled(QStringLiteral("Other"))->SaveKolvexClassToFile(folder + QStringLiteral("C.PAL"));
    Write(folder + QStringLiteral("BROKEN.PAL"), "not a palette");

    TGRF_UserPalettesREG registry;
    // MAIN matches both A.PAL and B.PAL because case is ignored, and the later file, B.PAL,
    // becomes the active one.
    registry.LoadPalettes(folder, QStringLiteral("MAIN"));
    ASSERT_EQ(registry.Count(), 3) << "the unreadable one is skipped";
    ASSERT_TRUE(registry.Active());
    EXPECT_EQ(QFileInfo(registry.Active()->PaletteFileName).fileName(), QStringLiteral("B.PAL"));
    TGRF_UserPalettesREG unnamed;
    // When no palette has the wanted name, the first one loaded is active.
    unnamed.LoadPalettes(folder, QStringLiteral("nothing"));
    EXPECT_EQ(QFileInfo(unnamed.Active()->PaletteFileName).fileName(), QStringLiteral("A.PAL"));

    QTemporaryDir empty;
    TGRF_UserPalettesREG none;
    none.LoadPalettes(empty.path(), QString());
    // An empty folder still yields one palette, so there is an active one to work with. It gets a
    // file name in that folder, but no file is created.
    ASSERT_EQ(none.Count(), 1);
    EXPECT_EQ(none.Active()->PaletteFileName, QDir(empty.path()).filePath(QStringLiteral("USER.PAL")));
    EXPECT_FALSE(QFileInfo::exists(none.Active()->PaletteFileName));
}

TEST_F(UserPaletteTest, WithoutAFolderThePaletteLivesInThePerUserFolder)
{
    const QString file = QDir(UserPaletteFolder()).filePath(QStringLiteral("USER.PAL"));
    // A file left by an earlier run would be loaded and spoil the check that nothing has been
    // written yet.
    QFile::remove(file);
    // An empty directory setting is what sends InitUserPalettes to the per-user folder.
    WriteSystemRegistryString(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("UserPalOpt"),
                              QStringLiteral("Directory"), QString());
    InitUserPalettes();
    ASSERT_TRUE(ActiveUserPalette());
    EXPECT_EQ(UserPalettesREG()->Count(), 1);
    EXPECT_EQ(ActiveUserPalette()->PaletteFileName, file);
    EXPECT_NE(QFileInfo(file).absolutePath(), QDir::currentPath());
    EXPECT_FALSE(QFileInfo::exists(file)) << "nothing is written until it is saved";
    ActiveUserPalette()->SetPaletteName(QStringLiteral("Mine"));
    ActiveUserPalette()->SaveChanges();
    // Freed before the second start, so that the name Mine can come from nowhere but the file.
    FreeUserPalettes();
    EXPECT_EQ(ActiveUserPalette(), nullptr);

    InitUserPalettes();
    ASSERT_TRUE(ActiveUserPalette());
    EXPECT_EQ(ActiveUserPalette()->PaletteName(), QStringLiteral("Mine")) << "loaded at the next start";
    FreeUserPalettes();
    // Removed by hand at the end as well as at the start, because a fatal assertion in between
    // skips this line.
    QFile::remove(file);
}

TEST_F(UserPaletteTest, EntriesBySelectionNameAndStyle)
{
    TKOwned<TKClass_UserPalette> palette = Filled(QStringLiteral("Main"));
    // The default "untitled" entry counts too, so one added line makes two.
    EXPECT_EQ(palette->PaletteCount(sbsUsrLine), 2);
    // sbsLine is not one of the user styles and has no palette behind it: the count is 0, not an
    // error. The lookup with sbsBitMap below gives -1 for the same reason.
    EXPECT_EQ(palette->PaletteCount(sbsLine), 0);
    EXPECT_EQ(palette->GetEntryIndexByName(sbsUsrLine, QStringLiteral("Grenze")), 1);
    // Entry names are compared with case, unlike the palette names in LoadPalettes.
    EXPECT_EQ(palette->GetEntryIndexByName(sbsUsrLine, QStringLiteral("grenze")), -1);
    EXPECT_EQ(palette->GetEntryIndexByName(sbsBitMap, QStringLiteral("Grenze")), -1);
    EXPECT_EQ(palette->GetEntryNameByIdx(sbsUsrSymb, 1), QStringLiteral("Brunnen"));
    // The valid symbol indexes are 0 and 1; one past the end gives an empty name.
    EXPECT_EQ(palette->GetEntryNameByIdx(sbsUsrSymb, 2), QString());
    QStringList names;
    palette->GetPaletteEntryNames(sbsUsrFont, names);
    EXPECT_EQ(names, QStringList({QStringLiteral("untitled"), QStringLiteral("Titel")}));

    const qint32 colors = qint32(palette->ColorPalette()->Count());
    // One index serves all sub-palettes, and the Selected functions apply it to their own list.
    // The last colour is the red one that Filled appended.
    SetSelectedPaletteIndex(colors - 1);
    EXPECT_EQ(palette->SelectedColor(), 0x0000FF);
    SetSelectedPaletteIndex(colors);
    // An index out of range gives white for a colour, but a null pointer for a line.
    EXPECT_EQ(palette->SelectedColor(), 0xFFFFFF);
    EXPECT_EQ(palette->SelectedLine(), nullptr);
    // Index 1 picks the entry that Filled added in each of the four lists queried here.
    SetSelectedPaletteIndex(1);
    EXPECT_EQ(palette->SelectedLine()->Color(), 0x00FF00);
    EXPECT_TRUE(palette->SelectedFont()->FontBold());
    EXPECT_EQ(palette->SelectedSymbol()->SymbolDefs()->Index(), 7);
    EXPECT_EQ(palette->SelectedGraphicSign()->SignDefs()->SignTab(), QStringLiteral("Ab"));
}

// Runs the selected fill against symbols and other elements with the colour options on and off.
TEST_F(UserPaletteTest, ApplyingTheSelectedFill)
{
    // One combination of source fill, target type and options, with the expected result. Applied
    // is the return value, DefinitionCopied tells whether the sign definition was taken over, and
    // Back and Sign are the final colours of the target.
    struct TCase {
        const char* Name;
        bool Vector;
        quint16 ObjType;
        bool BackOption;
        bool SignOption;
        bool Applied;
        bool DefinitionCopied;
        qint32 Back;
        qint32 Sign;
    };
    // The old and new colours all differ, so the result shows which side a value came from.
    constexpr qint32 kOldBack = 0x0A0A0A;
    constexpr qint32 kOldSign = 0x0B0B0B;
    constexpr qint32 kBack = 0x445566;
    constexpr qint32 kSign = 0x112233;
    // A vector fill does not replace the definition of a symbol; it can pass on its colours, and
    // with both options off nothing is applied and the result is false. In the other combinations
    // the definition is copied, and the result is true even when no colour is taken.
    const TCase cases[] = {
        {"vector fill to a symbol, sign colour", true, KLOT_Symbol, false, true, true, false, kOldBack, kSign},
        {"vector fill to a symbol, both colours", true, KLOT_Symbol, true, true, true, false, kBack, kSign},
        {"vector fill to a symbol, no colours", true, KLOT_Symbol, false, false, false, false, kOldBack, kOldSign},
        {"vector fill to another element", true, 1, false, false, true, true, kOldBack, kOldSign},
        {"brush fill to a symbol", false, KLOT_Symbol, false, true, true, true, kOldBack, kSign},
        {"brush fill with both colours", false, 1, true, true, true, true, kBack, kSign},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Built anew for each case, because the brush cases change the source entry.
        TKOwned<TKClass_UserPalette> palette = Filled(QStringLiteral("Main"));
        palette->AssignBackColor = c.BackOption;
        palette->SetAssignSignColor(c.SignOption);
        TKClass_GraphicSign* source = palette->SignPalette()->Entry(1)->GraphicSign();
        // Filled supplies a vector sign; the brush cases turn it into brush number 5.
        if (!c.Vector) {
            source->SignDefs()->SetSignType(FTGL_Brush);
            source->SignDefs()->MainSign(1)->SetNumber(5);
        }
        source->Colors()->SetSignPenWidth(3);
        source->Colors()->SetTransparent(true);
        SetSelectedPaletteIndex(1);
        TKOwned<TKClass_GraphicSign> dest = TK_Kolvex::CreateRoot<TKClass_GraphicSign>();
        // Brush number 2 differs from the vector sign and from brush 5, so the definitions can be
        // identical only after a copy.
        dest->SignDefs()->SetSignType(FTGL_Brush);
        dest->SignDefs()->MainSign(1)->SetNumber(2);
        dest->Colors()->SetBackColor(kOldBack);
        dest->Colors()->SetSignColor(kOldSign);
        EXPECT_EQ(palette->SelectedGraphicSignToSign(dest.get(), c.ObjType), c.Applied);
        EXPECT_EQ(dest->SignDefs()->Compare_ClassIdenticalWith(source->SignDefs()), c.DefinitionCopied);
        // The pen width travels with the definition and not with the colours: 3 after a copy,
        // otherwise it stays 0.
        EXPECT_EQ(dest->Colors()->SignPenWidth(), c.DefinitionCopied ? 3 : 0);
        EXPECT_EQ(dest->Colors()->BackColor(), c.Back);
        EXPECT_EQ(dest->Colors()->SignColor(), c.Sign);
        // Transparency follows the background option. The source is transparent in all cases, so
        // the first one, with just the sign colour, must leave the target opaque.
        EXPECT_EQ(dest->Colors()->Transparent(), c.BackOption);
        // Taking over either colour marks the target as having its own colours; with both options
        // off it stays unmarked, even if the definition was copied.
        EXPECT_EQ(dest->Colors()->OwnColors(), c.BackOption || c.SignOption);
    }
    TKOwned<TKClass_UserPalette> palette = Filled(QStringLiteral("Main"));
    // The sign palette has two entries, so index 9 selects nothing and the target is left alone
    // with a result of false.
    SetSelectedPaletteIndex(9);
    TKOwned<TKClass_GraphicSign> dest = TK_Kolvex::CreateRoot<TKClass_GraphicSign>();
    EXPECT_FALSE(palette->SelectedGraphicSignToSign(dest.get(), 1)) << "nothing selected";
}

TEST_F(UserPaletteTest, LoadingAPaletteLoadsItsLibraries)
{
    const QString folder = Dir.path() + u'/';
    {
        TKOwned<TKClass_SignLib> signs = TK_Kolvex::CreateRoot<TKClass_SignLib>();
        qint32 line = 0;
        // Sign number 3 in library Ab is the one the Sand entry of Filled refers to.
        signs->CreateFromASCII({QStringLiteral("[A#3][TYP1A]"), QStringLiteral("Line=0,0,1,1")}, QString(), 0, line);
        signs->SetLibName(QStringLiteral("Ab"));
        signs->SaveKolvexClassToFile(folder + QStringLiteral("Ab.SGN"));
        TKOwned<TKClass_SymbolLib> symbols = TK_Kolvex::CreateRoot<TKClass_SymbolLib>();
        symbols->CreateFromASCII({QStringLiteral("[#7]"), QStringLiteral("Line=0,0,1,1")}, QString(), line);
        symbols->SetDescriptor(QStringLiteral("SY"));
        symbols->SaveKolvexClassToFile(folder + QStringLiteral("SY.SYM"));
    }
    // The unary plus turns the lambdas into plain function pointers. Each lambda has a type of its
    // own, and without a common type the list could not be looped over.
    for (const auto& init : {+[](const QString& f) { InitSignRegistry(f); }, +[](const QString& f) { CreateSymbolRegistry(f); }}) {
        try {
            init(folder);
        } catch (const std::exception&) {
            // No ZOZAVAD here; the registry stays.
        }
    }
    // Both registries must have outlived the exceptions swallowed above, otherwise loading the
    // palette would have nowhere to put its libraries.
    ASSERT_TRUE(SignRegistry() && SymbolRegistry());
    TKOwned<TKClass_UserPalette> palette = Filled(QStringLiteral("Libs"));
    // A library that does not exist is ignored, as is a name outside the library-name rule.
    palette->SignPalette()->AddEntry(QStringLiteral("Gone"))->GraphicSign()->SignDefs()->SetSignTab(
        QStringLiteral("../X"));
    palette->SaveKolvexClassToFile(folder + QStringLiteral("LIBS.PAL"));
    TKOwned<TKClass_UserPalette> loaded = TK_Kolvex::CreateRoot<TKClass_UserPalette>();
    // The entry with the unusable library name must not stop the load; Ab and SY still have to be
    // found afterwards, although the test never loads them itself.
    EXPECT_NO_THROW(loaded->LoadKolvexClassFromFile(folder + QStringLiteral("LIBS.PAL"), true));
    EXPECT_TRUE(SignRegistry()->FindSignLib(QStringLiteral("Ab")));
    EXPECT_TRUE(SymbolRegistry()->FindSymbolLib(QStringLiteral("SY")));
}

} // namespace
} // namespace TK_UserPalette_test
