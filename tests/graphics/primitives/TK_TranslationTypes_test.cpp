/*
 * Checks the table of translation types, its lookups by ID, library name and user language, and
 * the service object that answers through the same data. The fixture creates the process-wide
 * translation types for a test, while sign and symbol registries are set up by the tests that need
 * libraries on disk. Those tests write small library files into a temporary folder and point the
 * registries at it. The services forward to whatever types and registries exist at the moment of
 * the call, so several checks depend on what has been created or freed just before.
 */
#include "graphics/primitives/TK_TranslationTypes.h"

#include "config/KolvexConfigServices.h"
#include "config/KolvexStartupSteps.h"
#include "core/collections/KolvexRegistry.h"
#include "core/legacy/KL3_Signs.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/KolvexTranslationTypes.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/KolvexSignServices.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_SignLib.h"
#include "graphics/primitives/TK_SymbolLib.h"
#include "tests/graphics/primitives/Graphics_fixture.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace TK_TranslationTypes_test {
namespace {

// One expected standard. The strings are UTF-8 literals and go through fromUtf8 before comparison,
// which matters for names such as ÖNORM. An empty Symbols means the standard names no symbol
// library.
struct TRow {
    quint16 ID;
    const char* Name;
    const char* Signs;
    const char* Symbols;
    // tdbopt_Nen belongs to IDs 2 and 9, the same two that get the wide layout in the lookup test.
    TDrawBoreholeOption Option;
};

// The standards as documented for users.
constexpr TRow kRows[] = {
    {1, "DIN (deutsch)", "DIN4023", "SLAYSYMB", tdbopt_Din},
    {2, "NEN (nederlands)", "NENNORM", "", tdbopt_Nen},
    {3, "UIS (deutsch)", "UISNORM", "", tdbopt_Din},
    {4, "ÖNORM (österreichisch)", "OENORM", "OENORM", tdbopt_Din},
    {5, "INT (english)", "INTENG", "", tdbopt_Din},
    {6, "FRE (french)", "INTFRE", "", tdbopt_Din},
    {7, "PL (polish)", "POLISH", "", tdbopt_Din},
    {8, "P (português)", "PORTSGN", "", tdbopt_Din},
    {9, "Geotechnical (english)", "GEOT1ENG", "", tdbopt_Nen},
    {10, "QUARN LIMITED (english)", "QUARNLIM", "", tdbopt_Din},
    {11, "Vasprola (Dep. Geological Survey)", "VASPROLA", "", tdbopt_Din},
    {12, "VOSK (deutsch)", "VOSK_SGN", "VOSK_SYM", tdbopt_Din},
    {13, "KA Boden (deutsch)", "KAB", "", tdbopt_Din},
    {14, "BIS Wendal (deutsch)", "BISWEN", "", tdbopt_Din},
    {15, "Tovena (Dept. of Water Affairs)", "TOVENA", "", tdbopt_Din},
    {16, "Quarn Laboratory Solution (english)", "QUARNLAB", "", tdbopt_Din},
    {17, "USER 1", "USERSGN1", "", tdbopt_Din},
    {18, "USER 2", "USERSGN2", "", tdbopt_Din},
    {19, "USER 3", "USERSGN3", "", tdbopt_Din},
    {20, "USER 4", "USERSGN4", "", tdbopt_Din},
    {21, "VXR (deutsch / italiano)", "VXRSGN", "", tdbopt_Din},
    {22, "RU (russisch)", "RUSIGN", "RUSYMB", tdbopt_Din},
    {23, "Talvik", "TALVSIGN", "", tdbopt_Din},
    {24, "Trelvan", "TRELVAN", "TRELVAN", tdbopt_Din},
    {25, "DIN EN ISO (deutsch)", "DINENISO", "DINENISO", tdbopt_Din},
    {26, "WTH Vennerland-Tulk (deutsch)", "XVN_SGN", "XVN_SYM", tdbopt_Din},
    {27, "Indian standards", "ISSIGN", "", tdbopt_Din},
    {28, "Pelor", "PELOR", "PELOR", tdbopt_Din},
    {29, "Stadt Haldrupe (deutsch)", "HLDSIGN", "", tdbopt_Din},
    {30, "AGS (english)", "AGS", "AGS", tdbopt_Din},
    {31, "Español", "ESPSIGN", "", tdbopt_Din},
    {32, "British Standard QUARN", "BSQUARN", "", tdbopt_Din},
    {33, "US Standard QUARN", "USQUARN", "", tdbopt_Din},
    {34, "Kolve-Import", "KOLVEIMP", "", tdbopt_Din},
    {35, "Water resources", "IWRM", "", tdbopt_Din},
};

// Builds a library with a single sign in memory and hands ownership to the caller; nothing reaches
// the disk until it is saved. The header line gives the sign number 1, and its type is read back
// as Sgn12a in the services test.
TKOwned<TKClass_SignLib> SignLibrary(const QString& name)
{
    TKOwned<TKClass_SignLib> library = TK_Kolvex::CreateRoot<TKClass_SignLib>();
    qint32 line = 0;
    library->CreateFromASCII({QStringLiteral("[A#1][TYP1A][00FF00]"), QStringLiteral("Line=0,0,1,1")}, QString(), 0,
                             line);
    library->SetLibName(name);
    return library;
}

// Symbol counterpart of SignLibrary with one symbol. The library name is set through SetDescriptor
// here, not SetLibName.
TKOwned<TKClass_SymbolLib> SymbolLibrary(const QString& name)
{
    TKOwned<TKClass_SymbolLib> library = TK_Kolvex::CreateRoot<TKClass_SymbolLib>();
    qint32 line = 0;
    library->CreateFromASCII({QStringLiteral("[#1]"), QStringLiteral("Line=0,0,1,1")}, QString(), line);
    library->SetDescriptor(name);
    return library;
}

// Guards the process-wide state these tests change: language, translation types, registries and
// installed services.
class TranslationTypesTest : public GraphicsFixture {
protected:
    void SetUp() override
    {
        GraphicsFixture::SetUp();
        // Taken before a test can change the language, so that TearDown can put it back for the
        // tests that follow.
        SavedLanguage = UserLanguageIndex();
        CreateTranslationTypes();
        // A fatal failure here keeps the test body from running; the bodies dereference
        // TranslationTypes() without a check.
        ASSERT_TRUE(TranslationTypes());
    }
    void TearDown() override
    {
        // The services forward to the registries and the types, so they go first. Some tests have
        // already uninstalled or freed part of this themselves, so these calls must also work when
        // there is nothing left to release.
        UninstallKolvexSignServices();
        FreeSignRegistry();
        FreeSymbolRegistry();
        FreeTranslationTypes();
        SetUserLanguageIndex(SavedLanguage);
        GraphicsFixture::TearDown();
    }
    // A system folder with the two default libraries and NENNORM.SGN.
    QString Folder()
    {
        // EXPECT instead of ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(Dir.isValid());
        // The file names below are appended by plain concatenation, so the slash has to be part of
        // the folder.
        const QString folder = Dir.path() + u'/';
        SignLibrary(QStringLiteral("ZOZAVAD"))->SaveKolvexClassToFile(folder + QStringLiteral("ZOZAVAD.SGN"));
        SignLibrary(QStringLiteral("NENNORM"))->SaveKolvexClassToFile(folder + QStringLiteral("NENNORM.SGN"));
        SymbolLibrary(QStringLiteral("ZOZAVAD"))->SaveKolvexClassToFile(folder + QStringLiteral("ZOZAVAD.SYM"));
        return folder;
    }
    // Deleted with its files when the fixture is destroyed, which is after TearDown has freed the
    // registries.
    QTemporaryDir Dir;
    quint8 SavedLanguage = 1;
};

TEST_F(TranslationTypesTest, TheThirtyFiveStandardsInOrder)
{
    const TKClass_TranslationTypes& types = *TranslationTypes();
    // Fatal on purpose: the loop indexes kRows by position and would run past its end if there
    // were more types than rows.
    ASSERT_EQ(types.Count(), qsizetype(std::size(kRows)));
    for (qsizetype i = 0; i < types.Count(); ++i) {
        const TRow& row = kRows[i];
        SCOPED_TRACE(row.Name);
        const TKClass_TranslationType* item = types.Item(i);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->TranslationID(), row.ID);
        EXPECT_EQ(item->TranslationName(), QString::fromUtf8(row.Name));
        EXPECT_EQ(item->UserClassName(), QString::fromUtf8(row.Name));
        EXPECT_EQ(item->TranslationSignTable(), QString::fromUtf8(row.Signs));
        EXPECT_EQ(item->TranslationSymbTable(), QString::fromUtf8(row.Symbols));
        EXPECT_EQ(item->DrawBoreholeOption(), row.Option);
        // Compares pointers, so the lookup has to return the stored item itself and not an equal
        // copy. Position and ID differ by one: Item(0) has ID 1.
        EXPECT_EQ(types.GetTranslationType(row.ID), item);
    }
}

TEST_F(TranslationTypesTest, LookupsForKnownAndUnknownIds)
{
    const TKClass_TranslationTypes& types = *TranslationTypes();
    QString signs;
    QString symbols;
    // Standard 2 has its own sign table but no symbol table, so just the symbol name falls back to
    // ZOZAVAD.
    types.GetSignSymbTables(2, signs, symbols);
    EXPECT_EQ(signs, QStringLiteral("NENNORM"));
    EXPECT_EQ(symbols, QStringLiteral("ZOZAVAD"));
    // An unknown ID must overwrite both outputs. The signs variable still holds NENNORM from the
    // call before, so a value left untouched would show up here.
    types.GetSignSymbTables(99, signs, symbols);
    EXPECT_EQ(signs, QStringLiteral("ZOZAVAD"));
    EXPECT_EQ(symbols, QStringLiteral("ZOZAVAD"));
    types.GetSignSymbTables(4, signs, symbols);
    EXPECT_EQ(symbols, QStringLiteral("OENORM"));

    struct TLayout {
        quint16 ID;
        qint32 Wide;
        qint32 Merge;
        qint32 Align;
    };
    // IDs 9 and 2 carry tdbopt_Nen and get 200, 2, 1. ID 1 carries tdbopt_Din and gets 100, 1, 3,
    // and the unknown ID 99 gets the same values as ID 1.
    for (const TLayout& c : {TLayout{9, 200, 2, 1}, TLayout{2, 200, 2, 1}, TLayout{1, 100, 1, 3},
                             TLayout{99, 100, 1, 3}}) {
        SCOPED_TRACE(c.ID);
        EXPECT_EQ(types.GetBoreholeLogWide(c.ID), c.Wide);
        EXPECT_EQ(types.GetSignMergeType(c.ID), c.Merge);
        EXPECT_EQ(types.GetBoreholeTextAlign(c.ID), c.Align);
    }
    EXPECT_EQ(types.GetBoreholeOption(99), tdbopt_Din);
    // The getters for a single value give an empty string for an unknown ID; the ZOZAVAD fallback
    // belongs to GetSignSymbTables. ID 0 is unknown too, since the IDs start at 1.
    EXPECT_EQ(types.GetTypeName(99), QString());
    EXPECT_EQ(types.GetSignTable(0), QString());
    EXPECT_EQ(types.GetTranslationType(0), nullptr);
    // The search ignores case and returns the ID, with -1 for no match.
    EXPECT_EQ(types.TryFindSignLibLanguage(QStringLiteral("oenorm")), 4);
    EXPECT_EQ(types.TryFindSymbolLibLanguage(QStringLiteral("oenorm")), 4);
    // NENNORM is a sign table of standard 2 but nobody's symbol table, so the two searches must
    // not share their columns.
    EXPECT_EQ(types.TryFindSymbolLibLanguage(QStringLiteral("NENNORM")), -1);
    // The fallback library belongs to no standard and therefore has no language.
    EXPECT_EQ(types.TryFindSignLibLanguage(QStringLiteral("ZOZAVAD")), -1);
}

TEST_F(TranslationTypesTest, SignTableOfEveryUserLanguage)
{
    // 0 German, 1 English, 2, 3 French, 4 Russian; the others have no standard of their own.
    const char* expected[] = {"DIN4023", "INTENG", "NENNORM", "INTFRE", "RUSIGN", "ZOZAVAD", "ZOZAVAD", "ZOZAVAD",
                              "ZOZAVAD"};
    // The language index is also the position in expected: language 2 must give NENNORM, and 5 to
    // 8 the fallback ZOZAVAD.
    for (quint8 language = 0; language < std::size(expected); ++language) {
        SCOPED_TRACE(language);
        SetUserLanguageIndex(language);
        EXPECT_EQ(TranslationTypes()->GetCurrentUILanguageSignTable(), QString::fromUtf8(expected[language]));
    }
}

TEST_F(TranslationTypesTest, TypeNamesWithTheAutomaticEntry)
{
    // The text of the automatic entry is compared in English, so the language is fixed first.
    SetUserLanguageIndex(1);
    QStringList names;
    TranslationTypes()->GetTypeNamesAuto(names);
    // The 35 standards plus the automatic entry at position 0, which makes the position of a
    // standard equal to its ID.
    ASSERT_EQ(names.size(), 36);
    EXPECT_EQ(names.at(0), QStringLiteral("(Automatic)"));
    EXPECT_EQ(names.at(1), QStringLiteral("DIN (deutsch) [1]"));
    EXPECT_EQ(names.at(35), QStringLiteral("Water resources [35]"));
    QStringList plain;
    TranslationTypes()->GetTypeNames(plain);
    EXPECT_EQ(plain, names.mid(1));
}

TEST_F(TranslationTypesTest, LoadSignSymbTablesLoadsTheNamedLibrariesOnly)
{
    const QString folder = Folder();
    InitSignRegistry(folder);
    CreateSymbolRegistry(folder);
    // Creating the registry may already have loaded something, so the count is compared with this
    // value and not with zero.
    const qsizetype symbolsBefore = SymbolRegistry()->LoadedCount();
    TranslationTypes()->LoadSignSymbTables(2);
    EXPECT_TRUE(SignRegistry()->FindSignLib(QStringLiteral("NENNORM")));
    EXPECT_EQ(SymbolRegistry()->LoadedCount(), symbolsBefore) << "the standard has no symbol library";
    // A standard whose library is missing reports it.
    EXPECT_THROW(TranslationTypes()->LoadSignSymbTables(1), EKolvexError);
}

TEST_F(TranslationTypesTest, InstalledServicesAnswerThroughTheOneObject)
{
    InstallKolvexSignServices();
    IKolvexTranslationTypes& types = KolvexTranslationTypes();
    IKolvexSignRegistry& signs = KolvexSignRegistry();
    IKolvexSignLibraries* libraries = KolvexSignLibraries();
    // One object implements the interfaces. The cast to the interface base makes both sides the
    // same pointer type, so the addresses can be compared.
    ASSERT_EQ(&types, static_cast<IKolvexTranslationTypes*>(&KolvexSignServices()));
    ASSERT_TRUE(libraries);

    EXPECT_TRUE(types.HasTranslationType(35));
    EXPECT_FALSE(types.HasTranslationType(36));
    EXPECT_EQ(types.GetTypeName(2), QStringLiteral("NEN (nederlands)"));
    EXPECT_EQ(types.GetSignTable(22), QStringLiteral("RUSIGN"));
    EXPECT_EQ(types.GetTypeNames().size(), 35);
    EXPECT_EQ(types.GetTypeIds().size(), 35);
    EXPECT_EQ(types.GetTypeIds().last(), 35);
    EXPECT_EQ(types.TryFindSignLibLanguage(QStringLiteral("agS")), 30);
    EXPECT_EQ(libraries->SignTableName(12), QStringLiteral("VOSK_SGN"));
    EXPECT_EQ(libraries->SymbolTableName(12), QStringLiteral("VOSK_SYM"));
    EXPECT_EQ(libraries->SymbolTableName(-1), QString());

    // Before the registries exist: the "not loaded" answers, no failure.
    EXPECT_NO_THROW(signs.LoadSignLib(QStringLiteral("NENNORM"), false));
    // Without a registry the answers are neutral values. Once the registries exist, LoadSignLib
    // for a missing library throws instead, as checked further down.
    EXPECT_EQ(signs.GetSignTypeByNumber(QStringLiteral("NENNORM"), 1), SgnNull);
    EXPECT_EQ(signs.GetSignTables(), QStringList());

    const QString folder = Folder();
    InitSignRegistry(folder);
    CreateSymbolRegistry(folder);
    // Loaded under a lower-case name and then queried in upper case: library names are matched
    // without regard to case.
    signs.LoadSignLib(QStringLiteral("nennorm"), false);
    EXPECT_EQ(signs.GetSignNumbers(QStringLiteral("NENNORM")), QList<qint32>({1}));
    EXPECT_EQ(signs.GetSignTypeByNumber(QStringLiteral("NENNORM"), 1), Sgn12a);
    EXPECT_EQ(signs.GetSignTypeByNumber(QStringLiteral("NENNORM"), 2), SgnNull);
    // Signs are asked for by number but stored by position, so number 1 is Sign(0).
    EXPECT_EQ(signs.GetSignColorByNumber(QStringLiteral("NENNORM"), 1),
              quint32(SignRegistry()->FindSignLib(QStringLiteral("NENNORM"))->Signs()->Sign(0)->Color()));
    // A number the library does not contain gives white, just as the type query above gives
    // SgnNull.
    EXPECT_EQ(signs.GetSignColorByNumber(QStringLiteral("NENNORM"), 2), 0xFFFFFFu);
    EXPECT_EQ(signs.GetSignTables(), QStringList({QStringLiteral("NENNORM"), QStringLiteral("ZOZAVAD")}));
    EXPECT_THROW(signs.LoadSignLib(QStringLiteral("MISSING"), false), EKolvexError);
    EXPECT_THROW(libraries->LoadSymbolLibrary(QStringLiteral("MISSING")), EKolvexError);

    // Files copied in later are listed after the lists are read again.
    SignLibrary(QStringLiteral("AGS"))->SaveKolvexClassToFile(folder + QStringLiteral("AGS.SGN"));
    SymbolLibrary(QStringLiteral("AGS"))->SaveKolvexClassToFile(folder + QStringLiteral("AGS.SYM"));
    // The registries keep the lists they read earlier, so a new file stays unknown until
    // ReadLibraryLists.
    EXPECT_FALSE(SignRegistry()->SGN_List().contains(QStringLiteral("AGS")));
    libraries->ReadLibraryLists();
    EXPECT_TRUE(SignRegistry()->SGN_List().contains(QStringLiteral("AGS")));
    EXPECT_TRUE(SymbolRegistry()->SYM_List().contains(QStringLiteral("AGS")));
    libraries->LoadSymbolLibrary(QStringLiteral("AGS"));
    EXPECT_TRUE(SymbolRegistry()->FindSymbolLib(QStringLiteral("AGS")));

    UninstallKolvexSignServices();
    // Asks the accessor again instead of using the reference taken above. After uninstalling it
    // still returns an object, which knows no types, whereas the library interface becomes null.
    EXPECT_FALSE(KolvexTranslationTypes().HasTranslationType(1));
    EXPECT_EQ(KolvexSignLibraries(), nullptr);
}

TEST_F(TranslationTypesTest, StartStepsCreateAndFreeInOrder)
{
    // SetUp has already created the types. They are freed so that the Create callback of the
    // startup step does the work checked below.
    FreeTranslationTypes();
    TKStartupStepsScope scope;
    TKStartupSteps& steps = scope.Steps();
    RegisterGraphicsPrimitivesStartupSteps(steps);
    const TKRootObjectProcs& types = steps.RootObjectSlot(kros_TranslationTypes);
    ASSERT_TRUE(types.Create && types.Free);
    EXPECT_TRUE(steps.StepNames().contains(QStringLiteral("sign and translation-type services")));
    InstallKolvexSignServices();
    EXPECT_EQ(&KolvexTranslationTypes(), static_cast<IKolvexTranslationTypes*>(&KolvexSignServices()));
    // The services are installed before the types exist and must answer anyway; the same query
    // succeeds right after Create, without installing them again.
    EXPECT_FALSE(KolvexTranslationTypes().HasTranslationType(1)) << "no translation types yet";
    types.Create();
    EXPECT_TRUE(KolvexTranslationTypes().HasTranslationType(1));

    // The registry finds the user language's table through the translation types.
    SetUserLanguageIndex(2);
    // With no library name stored, the default comes from the language: index 2 leads to NENNORM,
    // which Folder() writes. Both settings must be in place before Load reads them.
    WriteSystemRegistryString(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("UserPalOpt"),
                              QStringLiteral("DefaultSignLIB"), QString());
    const TKSystemFileProcs& files = steps.SystemFileSlot(ksfs_GraphicRegistries);
    files.Load(Folder());
    ASSERT_TRUE(SignRegistry());
    EXPECT_EQ(SignRegistry()->DefaultSignTable(), QStringLiteral("NENNORM"));
    // Reverse order of creation: the registries use the translation types, so they are freed
    // first.
    files.Free();
    EXPECT_EQ(SignRegistry(), nullptr);
    types.Free();
    EXPECT_EQ(TranslationTypes(), nullptr);
    EXPECT_FALSE(KolvexTranslationTypes().HasTranslationType(1)) << "the service outlives nothing it forwards to";
}

} // namespace
} // namespace TK_TranslationTypes_test
