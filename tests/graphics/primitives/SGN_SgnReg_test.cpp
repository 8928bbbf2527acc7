/*
 * Checks a sign registry against small libraries that the fixture compiles from text and saves
 * into a temporary folder. Some tests build a registry of their own on that folder, while others
 * go through InitSignRegistry and the shared SignRegistry(), which graphic signs consult for their
 * default table and colours. The default-table setting and the user language are process-wide
 * inputs, so they are set before the shared registry is created and the language is put back
 * afterwards. The drawing tests compare rendered images or count pixels, using a library handed to
 * the registry in memory.
 */
#include "graphics/primitives/SGN_SgnReg.h"

#include "core/collections/KolvexRegistry.h"
#include "core/legacy/KL3_DrawRecords.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/TK_StringResources.h"
#include "graphics/primitives/TK_BasicSign.h"
#include "graphics/primitives/TK_ColorPalette.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_SignLib.h"
#include "graphics/primitives/TK_TranslationTypes.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"
#include "tests/graphics/primitives/Graphics_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QRegion>

#include <gtest/gtest.h>

namespace SGN_SgnReg_test {
namespace {

using namespace DrawImage_fixture;

// Shared by the writes and by Setting(), so both address the same stored value.
const QString kGraphicsKey = QStringLiteral("ChildWindows\\GRFMAIN");

// Signs with told-apart strokes and colours: numbers 1 to 3 plain signs, 4 an added sign.
const QStringList kTable = {
    QStringLiteral("[Dots#1][TYP1A][80FFFF]"), QStringLiteral("FullRectangle=-1,-1,1,1"),
    QStringLiteral("[Bars#2][TYP1A][C0C0FF]"), QStringLiteral("Line=-5,0,5,0"),
    QStringLiteral("[Posts#3][TYP3B][FFC0C0]"), QStringLiteral("Line=50,0,50,100"),
    QStringLiteral("[Star#4][TYP5A][FFFFFF]"), QStringLiteral("Line=-5,-5,5,5"),
};

// Each sign takes two lines, a header with name, number, type and colour, then its pattern. The
// caller owns the result. CreateFromASCII takes the line counter by reference, so it needs a
// variable here.
TKOwned<TKClass_SignLib> Compiled(const QString& name, const QStringList& lines = kTable)
{
    TKOwned<TKClass_SignLib> library = TK_Kolvex::CreateRoot<TKClass_SignLib>();
    qint32 line = 0;
    library->CreateFromASCII(lines, QString(), 0, line);
    library->SetLibName(name);
    return library;
}

class SignRegistryTest : public GraphicsFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first. The folder must be valid before anything is written,
        // because the saves and the registries under test depend on it.
        GraphicsFixture::SetUp();
        ASSERT_TRUE(Folder.isValid());
        // The trailing slash is needed because file names are appended to this path directly.
        Syslib = Folder.path() + u'/';
        Write(QStringLiteral("ZOZAVAD.SGN"));
        Write(QStringLiteral("Ab.SGN"));
        Write(QStringLiteral("NENNORM.SGN"));
        // The base name has nine characters; the listing leaves it out and loading refuses it,
        // although the file holds a proper library.
        Write(QStringLiteral("LONGNAME9.SGN"));
        // This file has an acceptable name but unusable contents, which separates the rule for
        // listing from the success of loading.
        QFile broken(Syslib + QStringLiteral("BROKEN.SGN"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a library");
        broken.close();
        // Starts each test with an empty setting, so a value stored by an earlier test cannot
        // steer the choice of default library.
        WriteSystemRegistryString(kGraphicsKey, QStringLiteral("UserPalOpt"), QStringLiteral("DefaultSignLIB"),
                                  QString());
        SavedLanguage = UserLanguageIndex();
        CreateTranslationTypes();
    }
    void TearDown() override
    {
        // Runs after every test, including those that never created the shared registry or have
        // already freed it, so FreeSignRegistry is also called with none present.
        SetUserLanguageIndex(SavedLanguage);
        FreeSignRegistry();
        FreeTranslationTypes();
        GraphicsFixture::TearDown();
    }
    // The library is named after the file without its extension: Ab.SGN holds a library called Ab.
    void Write(const QString& fileName)
    {
        Compiled(QFileInfo(fileName).completeBaseName())->SaveKolvexClassToFile(Syslib + fileName);
    }
    // The fallback text tells a value that does not exist from one that is stored but empty.
    static QString Setting()
    {
        return ReadSystemRegistryString(kGraphicsKey, QStringLiteral("UserPalOpt"), QStringLiteral("DefaultSignLIB"),
                                        QStringLiteral("(none)"));
    }
    QTemporaryDir Folder;
    QString Syslib;
    quint8 SavedLanguage = 1;
};

TEST_F(SignRegistryTest, ListsOnlyLibraryNamesSortedIgnoringCase)
{
    // A local registry leaves the shared one unset, so this test depends on neither the setting
    // nor the language.
    TSGN_SgnReg registry(Syslib);
    registry.ReadSignList();
    // BROKEN is in the list although it cannot be loaded, so a listed name is no promise of a
    // usable library.
    EXPECT_EQ(registry.SGN_List(),
              QStringList({QStringLiteral("Ab"), QStringLiteral("BROKEN"), QStringLiteral("NENNORM"),
                           QStringLiteral("ZOZAVAD")}));
    // Only the built-in library is loaded after creation.
    EXPECT_EQ(registry.LoadedCount(), 1);
    EXPECT_TRUE(registry.FindSignLib(QStringLiteral("$tsisytb")));
}

TEST_F(SignRegistryTest, DefaultSignTableRules)
{
    struct TCase {
        const char* Name;
        QString Setting;
        quint8 Language;
        // Expected both as the table in use and as the setting written back. For example, a stored
        // MISSING ends up as ZOZAVAD in both places.
        QString Expected;
    };
    // The setting is tried first, then the library of the language, then ZOZAVAD. A setting of
    // "ab" is kept in that spelling although the file is Ab.SGN, because names match without
    // regard to case. NENNORM is found for language 2 because SetUp wrote that file.
    const TCase cases[] = {
        {"empty setting, Italian has no standard", QString(), 5, QStringLiteral("ZOZAVAD")},
        {"empty setting, English standard not in the folder", QString(), 1, QStringLiteral("ZOZAVAD")},
        {"empty setting, language 2 finds its library", QString(), 2, QStringLiteral("NENNORM")},
        {"setting names a listed library", QStringLiteral("ab"), 1, QStringLiteral("ab")},
        {"setting names a damaged library", QStringLiteral("BROKEN"), 1, QStringLiteral("ZOZAVAD")},
        {"setting names a missing library", QStringLiteral("MISSING"), 1, QStringLiteral("ZOZAVAD")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteSystemRegistryString(kGraphicsKey, QStringLiteral("UserPalOpt"), QStringLiteral("DefaultSignLIB"),
                                  c.Setting);
        // Setting and language must both be in place before InitSignRegistry, which makes its
        // choice while creating the registry.
        SetUserLanguageIndex(c.Language);
        // A damaged or missing library named by the setting must not stop the start; it only leads
        // to the fallback.
        ASSERT_NO_THROW(InitSignRegistry(Syslib));
        ASSERT_TRUE(SignRegistry());
        EXPECT_EQ(SignRegistry()->DefaultSignTable(), c.Expected);
        EXPECT_EQ(Setting(), c.Expected);
        EXPECT_TRUE(SignRegistry()->FindSignLib(c.Expected));
        // ZOZAVAD is loaded even when another library becomes the default.
        EXPECT_TRUE(SignRegistry()->FindSignLib(QStringLiteral("ZOZAVAD")));
        // Freed in each pass so that the next case starts from a new registry and not from the
        // libraries and default of this one.
        FreeSignRegistry();
        EXPECT_EQ(SignRegistry(), nullptr);
    }
}

TEST_F(SignRegistryTest, StartWithoutDefaultLibraryFails)
{
    QFile::remove(Syslib + QStringLiteral("ZOZAVAD.SGN"));
    try {
        InitSignRegistry(Syslib);
        ADD_FAILURE() << "no error without ZOZAVAD.SGN";
    } catch (const EKolvexError& e) {
        EXPECT_TRUE(e.Errors().contains(QStringLiteral("The signature/symbol table ZOZAVAD could not be loaded.")))
            << e.Errors().join(u'|').toStdString();
    }
    // The registry stays, with the built-in library.
    ASSERT_TRUE(SignRegistry());
    EXPECT_TRUE(SignRegistry()->FindSignLib(QStringLiteral("$TSISYTB")));
}

TEST_F(SignRegistryTest, LoadOnceRefreshReplacesAndStoreWrites)
{
    TSGN_SgnReg registry(Syslib);
    registry.LoadSignLib(QStringLiteral("ab"), false);
    // A borrowed pointer: the registry keeps ownership. It is kept to show that the second load
    // leaves the same object in place.
    TKClass_SignLib* loaded = registry.FindSignLib(QStringLiteral("AB"));
    ASSERT_TRUE(loaded);
    // A second load does not read the file again.
    QFile::remove(Syslib + QStringLiteral("Ab.SGN"));
    EXPECT_NO_THROW(registry.LoadSignLib(QStringLiteral("Ab"), false));
    EXPECT_EQ(registry.FindSignLib(QStringLiteral("Ab")), loaded);
    // The built-in library and Ab.
    EXPECT_EQ(registry.LoadedCount(), 2);

    // Differs from the loaded table in name, sign count and sign number, so the checks below can
    // tell which of the two they see.
    TKOwned<TKClass_SignLib> replacement = Compiled(QStringLiteral("OTHER"), {QStringLiteral("[Only#9][TYP1A]"),
                                                                              QStringLiteral("Line=0,0,1,1")});
    // Taken before the move, since the owning pointer no longer holds the library afterwards.
    TKClass_SignLib* fresh = replacement.get();
    registry.RefreshSignLib(QStringLiteral("Ab"), std::move(replacement));
    EXPECT_EQ(registry.FindSignLib(QStringLiteral("ab")), fresh);
    // The library takes the name it is registered under: it was compiled as OTHER and now answers
    // as Ab.
    EXPECT_EQ(fresh->LibName(), QStringLiteral("Ab"));
    EXPECT_EQ(registry.GetSignCount(QStringLiteral("Ab")), 1);
    EXPECT_EQ(registry.LoadedCount(), 2);

    // Lies in the registry's own folder, so it can be loaded back by its bare name. Sign number 9
    // then proves that the replacement was written and not the four-sign table.
    const QString stored = Folder.filePath(QStringLiteral("STORED.SGN"));
    registry.StoreSignLib(QStringLiteral("AB"), stored);
    registry.LoadSignLib(QStringLiteral("STORED"), false);
    EXPECT_EQ(registry.GetSignNumberByIndex(QStringLiteral("STORED"), 0), 9);
    // Nothing is written for a library that is not loaded.
    registry.StoreSignLib(QStringLiteral("NENNORM"), Folder.filePath(QStringLiteral("NOT.SGN")));
    EXPECT_FALSE(QFileInfo::exists(Folder.filePath(QStringLiteral("NOT.SGN"))));

    registry.UnLoadSignLib(QStringLiteral("ab"));
    EXPECT_FALSE(registry.FindSignLib(QStringLiteral("Ab")));
}

TEST_F(SignRegistryTest, FailuresAndRefusedNames)
{
    TSGN_SgnReg registry(Syslib);
    // A missing file: the cause with the registry's detail line.
    try {
        registry.LoadSignLib(QStringLiteral("XYZ"), false);
        ADD_FAILURE() << "no error for a missing library";
    } catch (const EKolvexError& e) {
        // Must hold before last() is called, which needs a list that is not empty. The registry's
        // own line comes at the end, after the cause.
        ASSERT_FALSE(e.Errors().isEmpty());
        EXPECT_EQ(e.Errors().last(), QStringLiteral("The signature/symbol table XYZ could not be loaded."));
    }
    // With true as second argument a failed load is silent; with false it throws. Either way the
    // failure adds no library, so the count stays at the built-in one.
    EXPECT_NO_THROW(registry.LoadSignLib(QStringLiteral("XYZ"), true));
    EXPECT_NO_THROW(registry.LoadSignLib(QStringLiteral("BROKEN"), true));
    EXPECT_EQ(registry.LoadedCount(), 1);
    EXPECT_ANY_THROW(registry.LoadSignLib(QStringLiteral("BROKEN"), false));

    // Names outside the rule are refused without opening a file, even where a file would be found.
    QTemporaryDir inner;
    ASSERT_TRUE(inner.isValid());
    const QString nested = inner.path() + QStringLiteral("/SUB/");
    ASSERT_TRUE(QDir().mkpath(nested));
    // UP.SGN is a valid library one level above the folder of the registry below. Joined to that
    // folder, "../UP" would reach it, so the refusal must come from the name itself.
    Compiled(QStringLiteral("UP"))->SaveKolvexClassToFile(inner.path() + QStringLiteral("/UP.SGN"));
    TSGN_SgnReg below(nested);
    // The names cover path separators of both kinds, a drive prefix, a bare parent reference, nine
    // characters and the empty name.
    for (const QString& name : {QStringLiteral("../UP"), QStringLiteral("a/b"), QStringLiteral("a\\b"),
                                QStringLiteral("C:AB"), QStringLiteral(".."), QStringLiteral("LONGNAME9"),
                                QString()}) {
        SCOPED_TRACE(name.toStdString());
        try {
            below.LoadSignLib(name, false);
            ADD_FAILURE() << "accepted";
        } catch (const EKolvexError& e) {
            EXPECT_EQ(e.KDError(), 1614);
            // The refused name appears unchanged in the message; for the empty name nothing stands
            // between "table" and "could" but the two spaces.
            EXPECT_EQ(e.Message(), QStringLiteral("The signature/symbol table %1 could not be loaded.").arg(name));
        }
        EXPECT_NO_THROW(below.LoadSignLib(name, true));
    }
    EXPECT_EQ(below.LoadedCount(), 1);
}

TEST_F(SignRegistryTest, LookupsOfLoadedUnloadedAndBuiltInLibraries)
{
    TSGN_SgnReg registry(Syslib);
    // Refreshing a name that is not loaded yet adds the library, so no FILL.SGN is needed in the
    // folder.
    registry.RefreshSignLib(QStringLiteral("FILL"), Compiled(QStringLiteral("FILL")));
    const QString fill = QStringLiteral("fill");
    const QString none = QStringLiteral("NONE");
    const TKClass_SignLib* library = registry.FindSignLib(fill);
    ASSERT_TRUE(library);

    EXPECT_EQ(registry.GetSignCount(fill), 4);
    // Indexes start at 0 while the table's numbers start at 1, so index 1 is Bars, number 2.
    EXPECT_EQ(registry.GetSignName(fill, 1), QStringLiteral("Bars"));
    EXPECT_EQ(registry.GetSignIndexByName(fill, QStringLiteral("posts")), 2);
    EXPECT_EQ(registry.GetSignIndexByNumber(fill, 3), 2);
    // An unknown number yields 0, which is also the index of the first sign. The result alone
    // therefore does not tell a hit on Dots from a miss; GetSignTypeByNumber does tell them apart.
    EXPECT_EQ(registry.GetSignIndexByNumber(fill, 77), 0);
    EXPECT_EQ(registry.GetSignNumberByIndex(fill, 3), 4);
    // Four signs have indexes 0 to 3, so 4 is the first one out of range.
    EXPECT_EQ(registry.GetSignNumberByIndex(fill, 4), -1);
    // The header code TYP3B of Posts is reported as Sgn1B, and TYP5A of Star as SgnAddA.
    EXPECT_EQ(registry.GetSignType(fill, 2), Sgn1B);
    EXPECT_EQ(registry.GetSignType(fill, 9), SgnNull);
    EXPECT_EQ(registry.GetSignTypeByNumber(fill, 4), SgnAddA);
    // A number the library lacks is no sign, not the type of the first one.
    EXPECT_EQ(registry.GetSignTypeByNumber(fill, 77), SgnNull);
    EXPECT_EQ(registry.GetColorTable(fill), library->GetColorTable());
    EXPECT_EQ(registry.GetColorCount(fill), 4);
    EXPECT_EQ(registry.GetColorByIndex(fill, 1), library->Signs()->Sign(1)->Color());
    EXPECT_EQ(registry.GetColorIndexByColor(fill, library->Signs()->Sign(2)->Color()), 2);
    EXPECT_EQ(registry.GetColorName(fill, 0), QStringLiteral("Dots"));
    EXPECT_EQ(registry.GetColorIndexByName(fill, QStringLiteral("BARS")), 1);
    // Two signs share white: the distinct colours are fewer.
    EXPECT_EQ(registry.GetUniqueColorCount(fill), library->GetUniqueColorTable()->Count());
    EXPECT_EQ(registry.GetUniqueColorByIndex(fill, 0), library->Signs()->Sign(0)->Color());

    // Not loaded: the neutral answers and the standard colours; nothing is loaded on demand.
    EXPECT_EQ(registry.GetSignCount(none), 0);
    EXPECT_EQ(registry.GetSignName(none, 0), QString());
    EXPECT_EQ(registry.GetSignIndexByName(none, QStringLiteral("Dots")), -1);
    EXPECT_EQ(registry.GetSignIndexByNumber(none, 1), 0);
    EXPECT_EQ(registry.GetSignNumberByIndex(none, 0), -1);
    EXPECT_EQ(registry.GetSignType(none, 0), SgnNull);
    EXPECT_EQ(registry.GetSignTypeByNumber(none, 1), SgnNull);
    ASSERT_TRUE(StandardColors());
    EXPECT_EQ(registry.GetColorTable(none), StandardColors());
    EXPECT_EQ(registry.GetColorCount(none), StandardColors()->Count());
    EXPECT_EQ(registry.GetColorByIndex(none, 2), StandardColors()->GetColor(2));
    EXPECT_EQ(registry.GetUniqueColorTable(none), StandardColors());
    // NENNORM.SGN does exist in the folder, so the count of 0 shows that a lookup does not open
    // it. The two loaded libraries are the built-in one and FILL.
    EXPECT_EQ(registry.GetSignCount(QStringLiteral("NENNORM")), 0);
    EXPECT_EQ(registry.LoadedCount(), 2);

    // The built-in library.
    const QString builtIn = QStringLiteral("$TSISYTB");
    EXPECT_EQ(registry.GetSignCount(builtIn), 1);
    EXPECT_EQ(registry.GetSignName(builtIn, 0), QStringLiteral("Empty"));
    EXPECT_EQ(registry.GetSignNumberByIndex(builtIn, 0), 0);
    EXPECT_EQ(registry.GetSignType(builtIn, 0), SgnNull);
    EXPECT_EQ(registry.GetColorByIndex(builtIn, 0), 0xFFFFFF);
    EXPECT_EQ(registry.FindSignLib(builtIn)->TableKind(), builtIn);
}

// Adds a private registry with FILL loaded from memory. The shared registry stays unset, so
// drawing has to work through the object under test.
class SignRegistryDrawingTest : public SignRegistryTest {
protected:
    void SetUp() override
    {
        SignRegistryTest::SetUp();
        Registry = std::make_unique<TSGN_SgnReg>(Syslib);
        Registry->RefreshSignLib(QStringLiteral("FILL"), Compiled(QStringLiteral("FILL")));
    }
    std::unique_ptr<TSGN_SgnReg> Registry;
};

TEST_F(SignRegistryDrawingTest, SignBitmapOfAnUnloadedLibraryIsBackgroundOnly)
{
    // Two pixels per world unit.
    const TWO_System world(0, 0, 100, 100, 0, 0, 200, 200, false, FitType::UnFit);
    TDrawSign sign;
    sign.MainSign[0] = {1, 1};
    // The number of MainSign entries in use; the first value of an entry is the sign number.
    sign.MainSignC = 1;
    qint32 h = 0;
    qint32 v = 0;
    // Colours carry red in the lowest byte, so 0x0000FF is the red background. The last two
    // arguments receive the bitmap size in pixels.
    const QImage empty = Registry->CreateSignBitmap(world, QStringLiteral("NONE"), sign, 0x0000FF, 0x000000, false,
                                                    true, 100, h, v);
    ASSERT_FALSE(empty.isNull());
    EXPECT_EQ(h, world.ConWS(100));
    EXPECT_EQ(v, world.ConWS(100));
    EXPECT_EQ(empty.size(), QSize(h, v));
    EXPECT_EQ(CountPixels(empty, kRed), h * v) << "the background colour only";

    const QImage drawn = Registry->CreateSignBitmap(world, QStringLiteral("FILL"), sign, 0x0000FF, 0x000000, false,
                                                    true, 100, h, v);
    ASSERT_FALSE(drawn.isNull());
    EXPECT_GT(CountPixels(drawn, kBlack), 0);
    EXPECT_GT(CountPixels(drawn, kRed), 0);
}

TEST_F(SignRegistryDrawingTest, EditedSignPreviewDrawsOnePairOrAnAddedSign)
{
    const QRect box(0, 0, 96, 96);
    // A second number of 0 means that there is no second sign.
    const auto preview = [&](quint16 first, quint16 second) {
        TEdSign edited;
        edited.SignNr1 = first;
        edited.SignNr2 = second;
        edited.SignC = 0x000000;
        edited.BackC = 0x0000FF;
        return Drawn(96, 96, [&](TKolvexDC& dc) { Registry->ShowEdSign(dc, box, 200, QStringLiteral("FILL"), edited); });
    };
    // The expected pictures: the background 8 pixels inside, the pattern over a world of
    // 201 units on the shrunk box.
    const auto expected = [&](const TDrawSign& sign) {
        // The box of 96 pixels loses 8 on each side, leaving 8 to 88, so 201 world units fall on
        // 80 pixels. The brush is the same red as BackC 0x0000FF.
        return Drawn(96, 96, [&](TKolvexDC& dc) {
            dc.SelectBrush(QBrush(QColor(255, 0, 0)));
            dc.Rectangle(8, 8, 88, 88);
            const TWO_System world(0, 0, 201, 201, 8, 8, 88, 88, false, FitType::UnFit);
            Registry->FindSignLib(QStringLiteral("FILL"))
                ->FillWithHatch(&dc, world, QRegion(0, 0, 200, 200), sign, 0x0000FF, 0, false, true, 0, 1, 100,
                                nullptr);
        });
    };
    TDrawSign pair;
    // In a pair both entries carry 3 as their second value, while a sign on its own carries 1.
    pair.MainSign[0] = {1, 3};
    pair.MainSign[1] = {2, 3};
    pair.MainSignC = 2;
    TDrawSign single;
    single.MainSign[0] = {1, 1};
    single.MainSignC = 1;
    TDrawSign added;
    // An added sign is held in its own list. The preview receives 4 like any other first number,
    // so it has to find out from the library that Star belongs here.
    added.AddSign[0] = 4;
    added.AddSignC = 1;

    const QImage shownPair = preview(1, 2);
    EXPECT_EQ(shownPair, expected(pair));
    EXPECT_EQ(preview(1, 0), expected(single));
    // Shows that the second sign really changes the picture; the comparison with the expected pair
    // alone would not reveal that Bars left no mark.
    EXPECT_NE(shownPair, expected(single));
    const QImage shownAdded = preview(4, 0);
    EXPECT_EQ(shownAdded, expected(added));
    // Guards against two equal pictures that both lack the sign.
    EXPECT_GT(CountPixels(shownAdded, kBlack), 0);
    // The frame of 8 pixels stays white.
    EXPECT_EQ(shownPair.pixel(4, 4), kWhite);
    EXPECT_EQ(shownPair.pixel(90, 90), kWhite);
}

TEST_F(SignRegistryTest, NewFillsNameTheDefaultSignTableOfTheirCreation)
{
    TKOwned<TKClass_GraphicSign> before = TK_Kolvex::CreateRoot<TKClass_GraphicSign>();
    EXPECT_EQ(before->SignDefs()->SignTab(), QString()) << "no registry, no table";

    WriteSystemRegistryString(kGraphicsKey, QStringLiteral("UserPalOpt"), QStringLiteral("DefaultSignLIB"),
                              QStringLiteral("Ab"));
    InitSignRegistry(Syslib);
    TKOwned<TKClass_GraphicSign> sign = TK_Kolvex::CreateRoot<TKClass_GraphicSign>();
    EXPECT_EQ(sign->SignDefs()->SignTab(), QStringLiteral("Ab"));
    // Changing the default afterwards must not reach fills that already exist; they hold the name
    // taken at their creation.
    SignRegistry()->SetDefaultSignTable(QStringLiteral("NENNORM"));
    EXPECT_EQ(sign->SignDefs()->SignTab(), QStringLiteral("Ab"));
    // A loaded fill keeps its stored table.
    TKOwned<TK_Kolvex> copy = sign->CreateCopy();
    EXPECT_EQ(ObjectAs<TKClass_GraphicSign>(copy.get())->SignDefs()->SignTab(), QStringLiteral("Ab"));
}

TEST_F(SignRegistryTest, DefaultColorsComeFromTheLibrary)
{
    TKOwned<TKClass_GraphicSign> sign = TK_Kolvex::CreateRoot<TKClass_GraphicSign>();
    sign->SetVectorSign(QStringLiteral("Ab"), 2, 0x123456, 0x654321, 0);
    // Both start at 1, which is neither white nor black, so an output left unwritten would fail
    // the checks.
    quint32 back = 1;
    quint32 signColor = 1;
    sign->GetDefaultColors(back, signColor);
    EXPECT_EQ(back, 0xFFFFFFu) << "without a registry";
    EXPECT_EQ(signColor, 0u);

    InitSignRegistry(Syslib);
    // Loaded explicitly, because the default library picked by InitSignRegistry need not be Ab and
    // the colour is looked up in the table the fill names.
    SignRegistry()->LoadSignLib(QStringLiteral("Ab"), false);
    sign->GetDefaultColors(back, signColor);
    // The fill uses number 2, which is Bars at index 1. The result is the library's colour and not
    // the 0x123456 or 0x654321 given to the fill.
    EXPECT_EQ(back, quint32(SignRegistry()->FindSignLib(QStringLiteral("Ab"))->Signs()->Sign(1)->Color()));
    EXPECT_NE(back, 0xFFFFFFu);
    EXPECT_EQ(signColor, 0u);

    // Once the fill is no longer a vector sign the library has no say, and white comes back
    // although Ab is still loaded.
    sign->SignDefs()->SetSignType(FTGL_Brush);
    sign->GetDefaultColors(back, signColor);
    EXPECT_EQ(back, 0xFFFFFFu);
}

TEST_F(SignRegistryTest, VectorPreviewControlImage)
{
    // DrawVectorPreview takes no registry argument, so FILL has to be in the shared one.
    InitSignRegistry(Syslib);
    SignRegistry()->RefreshSignLib(QStringLiteral("FILL"), Compiled(QStringLiteral("FILL")));
    TKOwned<TKClass_GraphicSign> sign = TK_Kolvex::CreateRoot<TKClass_GraphicSign>();
    // Posts: a vertical line through the middle of each 100-unit cell.
    sign->SetVectorSign(QStringLiteral("FILL"), 3, 0x000000, 0x0000FF, 0);
    const QImage image = Drawn(40, 30, [&](TKolvexDC& dc) { sign->DrawVectorPreview(dc, QRect(10, 5, 20, 20), 100); });
    // Outside the box nothing; inside the red background with a black vertical post.
    EXPECT_EQ(InkBounds(image), QRect(10, 5, 20, 20));
    // Two pixels inside the corner, clear of both the outline and the post, so the background
    // shows.
    EXPECT_EQ(image.pixel(12, 7), kRed);
    // The box is outlined with the current pen (black by default).
    EXPECT_EQ(image.pixel(10, 15), kBlack);
    EXPECT_EQ(image.pixel(29, 15), kBlack);
    QList<int> postColumns;
    // Skips columns 10 and 29, which belong to the outline and would be counted as posts.
    for (int x = 11; x < 29; ++x) {
        if (image.pixel(x, 15) == kBlack)
            postColumns.append(x);
    }
    ASSERT_EQ(postColumns.size(), 1) << "one post";
    // One cell of 100 units covers the 20 pixels of the box, so the line at 50 falls at 10 + 20 *
    // 50 / 100 = 20. One pixel of rounding is allowed.
    EXPECT_NEAR(postColumns.first(), 20, 1) << "in the middle of the cell";
    // Rows 6 and 23 lie just inside the outline rows 5 and 24, so the post has to run the full
    // height.
    EXPECT_EQ(image.pixel(postColumns.first(), 6), kBlack);
    EXPECT_EQ(image.pixel(postColumns.first(), 23), kBlack);
}

} // namespace
} // namespace SGN_SgnReg_test
