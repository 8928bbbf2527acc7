/*
 * Tests a measurement unit system: base units, groups of derived units defined by formulas over
 * other symbols, and the conversions computed from them. The groups hold the editable data, while
 * Units() is a sorted run-time list of copies, which FindUnit and GetResult read for derived
 * units. An edit to a group therefore reaches these look-ups only after a rebuild, through
 * BuildUnits, BeforeConnectFrame or a load. The fixture builds one small system per test, which
 * the tests then query, edit, copy or save to temporary files.
 */
#include "config/ClassIDRegistry.h"
#include "config/TK_KUnitSystem.h"
#include "config/TK_KUnitSystem_BaseSIUnit.h"
#include "config/TK_KUnitSystem_BaseSIUnits.h"
#include "config/TK_KUnitSystem_Unit.h"
#include "config/TK_KUnitSystem_Units.h"
#include "config/TK_KUnitSystem_UnitsGroup.h"
#include "config/TK_KUnitSystem_UnitsGroups.h"

#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <array>
#include <utility>

namespace TK_KUnitSystem_test {
namespace {

// A unit system of four base units and two groups: lengths (km, cm) and temperatures (degC,
// mK), the way a stored unit system names them.
class KUnitSystemTest : public MessagesFixture {
protected:
    void RegisterClasses() override { RegisterStreamClasses(); }
    void SetUp() override
    {
        MessagesFixture::SetUp();
        System = TK_Kolvex::CreateRoot<TKClass_KUnitSystem>();
        TKClass_KUnitSystem_BaseSIUnits* base = System->BaseSIUnits();
        base->AddBaseSIUnit(9402, QStringLiteral("m"));
        base->AddBaseSIUnit(9403, QStringLiteral("kg"));
        base->AddBaseSIUnit(9404, QStringLiteral("s"));
        base->AddBaseSIUnit(9406, QStringLiteral("K"));
        // The leading numbers are message ids for the names; 0 means that there is none. A
        // definition expresses one unit in other symbols: 1 km is 1000*m and 1 cm is m/100.
        TKClass_KUnitSystem_UnitsGroup* lengths = System->UnitsGroups()->AddUnitsGroup(9411);
        lengths->Units()->AddUnit(9412, QStringLiteral("km"), QStringLiteral("1000*m"));
        lengths->Units()->AddUnit(9415, QStringLiteral("cm"), QStringLiteral("m/100"));
        TKClass_KUnitSystem_UnitsGroup* temperatures = System->UnitsGroups()->AddUnitsGroup(0);
        // MakeAffine takes the offset first and then the factor, so 20 degC is (20 + 273.15) * 1 =
        // 293.15 K.
        temperatures->Units()->AddUnit(0, QStringLiteral("degC"), QStringLiteral("MakeAffine(273.15,1)*K"));
        temperatures->Units()->AddUnit(0, QStringLiteral("mK"), QStringLiteral("0.001*K"));
        // Until this call the derived units exist only in their groups, and the run-time list does
        // not contain them.
        System->BuildUnits();
    }
    void TearDown() override
    {
        System.reset();
        MessagesFixture::TearDown();
    }

    // Reads the run-time list in index order, so comparing the result with a literal list checks
    // sorting and duplicates as well as content.
    QStringList UnitSymbols(const TKClass_KUnitSystem& system) const
    {
        QStringList symbols;
        for (qsizetype i = 0; i < system.Units()->Count(); ++i)
            symbols.append(system.Units()->Unit(i)->Symbol());
        return symbols;
    }

    TKOwned<TKClass_KUnitSystem> System;
};

TEST_F(KUnitSystemTest, ClassesHaveTheirIdsNamesAndImages)
{
    // The objects come straight from the registry without a parent or a name id, so these are the
    // fallback names. A unit then says "not defined", while a base unit and a group give an empty
    // name.
    const struct {
        quint16 Id;
        TK_KolvexClass Class;
        const char* Name;
        qint32 Image;
    } cases[] = {
        {1141, TK_KolvexClass::Of<TKClass_KUnitSystem>(), "Measurement unit system", 385},
        {1142, TK_KolvexClass::Of<TKClass_KUnitSystem_BaseSIUnit>(), "", 110},
        {1143, TK_KolvexClass::Of<TKClass_KUnitSystem_BaseSIUnits>(), "SI base units", 110},
        {1144, TK_KolvexClass::Of<TKClass_KUnitSystem_Unit>(), "not defined", 110},
        {1145, TK_KolvexClass::Of<TKClass_KUnitSystem_Units>(), "Units", 110},
        {1146, TK_KolvexClass::Of<TKClass_KUnitSystem_UnitsGroup>(), "", 110},
        {1147, TK_KolvexClass::Of<TKClass_KUnitSystem_UnitsGroups>(), "Einheitentypen", 110},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetKolvexClass(c.Id).Descriptor(), c.Class.Descriptor()) << c.Id;
        const TKOwned<TK_Kolvex> object = CreateClassByID(c.Id);
        ASSERT_TRUE(object) << c.Id;
        EXPECT_EQ(object->UserClassName(), QString::fromUtf8(c.Name)) << c.Id;
        EXPECT_EQ(object->ClassImageIndex(), c.Image) << c.Id;
    }
}

TEST_F(KUnitSystemTest, NamesComeFromTheUnitSystemMessages)
{
    // The fixture's ids lead to these names, 9402 to Metre and 9411 to Länge. The unit degC was
    // added with id 0 and has only the fallback.
    EXPECT_EQ(System->BaseSIUnits()->BaseSIUnit(0)->UserClassName(), QStringLiteral("Metre"));
    EXPECT_EQ(System->BaseSIUnits()->BaseSIUnit(3)->UserClassName(), QStringLiteral("Kelvin"));
    const TKClass_KUnitSystem_UnitsGroup* lengths = System->UnitsGroups()->UnitsGroup(0);
    EXPECT_EQ(lengths->UserClassName(), QStringLiteral("Länge"));
    EXPECT_EQ(lengths->Units()->Unit(0)->UserClassName(), QStringLiteral("Kilometer"));
    EXPECT_EQ(lengths->Units()->Unit(1)->UserClassName(), QStringLiteral("Zentimeter"));
    EXPECT_EQ(System->UnitsGroups()->UnitsGroup(1)->Units()->Unit(0)->UserClassName(), QStringLiteral("not defined"));
    TKClass_KUnitSystem_Unit* unit = lengths->Units()->Unit(0);
    unit->SetNameID(70000);   // no message id: no name
    EXPECT_EQ(unit->UserClassName(), QStringLiteral("not defined"));
}

TEST_F(KUnitSystemTest, CollectionOptions)
{
    const struct {
        const TK_Kolvex* Collection;
        TK_KolvexClass ItemClass;
        TCollectionFrameOptions Options;
    } cases[] = {
        {System->BaseSIUnits(), TK_KolvexClass::Of<TKClass_KUnitSystem_BaseSIUnit>(), tcfb_hidebuttons},
        {System->UnitsGroups()->UnitsGroup(0)->Units(), TK_KolvexClass::Of<TKClass_KUnitSystem_Unit>(),
         TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton},
        {System->UnitsGroups(), TK_KolvexClass::Of<TKClass_KUnitSystem_UnitsGroup>(),
         TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton},
    };
    for (const auto& c : cases) {
        TCollectionOptions options;
        // Preset to values other than the expected 0, so that a call which leaves these fields
        // untouched is noticed.
        options.PropsMsg = 99;
        options.MinItemCount = 5;
        c.Collection->GetCollectionClassInfo(options);
        EXPECT_EQ(options.CollectionClass.Descriptor(), c.ItemClass.Descriptor()) << c.Collection->ClassName().toStdString();
        EXPECT_EQ(options.CollectionFrameOption, c.Options) << c.Collection->ClassName().toStdString();
        EXPECT_EQ(options.PropsMsg, 0);
        EXPECT_EQ(options.HintRes, 3256);
        EXPECT_EQ(options.MinItemCount, 0);
    }
}

TEST_F(KUnitSystemTest, SymbolsAreFoundCaseSensitively)
{
    // ExistsSymbol covers base and derived units, ExistsRule only units with a definition, so m
    // passes the first and not the second. The whole symbol has to match, letter case included: k
    // finds neither kg nor km, and an empty text finds nothing.
    const struct {
        const char* Symbol;
        bool Symbol_;
        bool Rule;
    } cases[] = {
        {"m", true, false},   // a base unit: a symbol without a rule
        {"K", true, false},
        {"km", true, true},
        {"degC", true, true},
        {"M", false, false},
        {"Km", false, false},
        {"KM", false, false},
        {"k", false, false},
        {"DEGC", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        const QString symbol = QString::fromUtf8(c.Symbol);
        EXPECT_EQ(System->ExistsSymbol(symbol), c.Symbol_) << c.Symbol;
        EXPECT_EQ(System->ExistsRule(symbol), c.Rule) << c.Symbol;
    }
    // The rule comes back as the text that was entered, not as a computed value.
    EXPECT_EQ(System->GetResult(QStringLiteral("km")), QStringLiteral("1000*m"));
    EXPECT_EQ(System->BaseSIUnits()->FindBaseSIUnit(QStringLiteral("kg")), System->BaseSIUnits()->BaseSIUnit(1));
    EXPECT_FALSE(System->BaseSIUnits()->FindBaseSIUnit(QStringLiteral("KG")));
}

TEST_F(KUnitSystemTest, ConversionFactors)
{
    // The map adds the offset first and multiplies by the factor afterwards. From degC to mK, 20
    // becomes (20 + 273.15) * 1000 = 293150, so the offset stays 273.15 although the target unit
    // is a thousandth of a kelvin. From km to cm the factor is 1000 / (1/100) = 100000.
    const struct {
        const char* Source;
        const char* Destination;
        double Offset;
        double Factor;
    } cases[] = {
        {"km", "m", 0, 1000},
        {"m", "km", 0, 0.001},
        {"km", "cm", 0, 100000},
        {"degC", "K", 273.15, 1},
        {"K", "degC", -273.15, 1},
        {"degC", "mK", 273.15, 1000},
        {"kg*km/s^2", "kg*m/s^2", 0, 1000},
    };
    for (const auto& c : cases) {
        bool found = false;
        TUnitConversionProtocol protocol;
        const TKOwned<TAffineConstant> map = System->GetConversionFactor(
            QString::fromUtf8(c.Source), QString::fromUtf8(c.Destination), found, protocol);
        ASSERT_TRUE(found) << c.Source << " -> " << c.Destination << ": " << protocol.Reason.toStdString();
        ASSERT_TRUE(map);
        EXPECT_EQ(protocol.Code, TUnitConversionResult::Success);
        EXPECT_NEAR(map->Offset(), c.Offset, 1e-9) << c.Source << " -> " << c.Destination;
        // The tolerance scales with the factor, 1e-15 for 0.001 and 1e-7 for 100000; one absolute
        // bound would be too loose for small factors or too tight for large ones.
        EXPECT_NEAR(map->Factor(), c.Factor, 1e-12 * c.Factor) << c.Source << " -> " << c.Destination;
    }
    bool found = false;
    TUnitConversionProtocol protocol;
    const TKOwned<TAffineConstant> degC = System->GetConversionFactor(QStringLiteral("degC"), QStringLiteral("K"), found,
                                                                      protocol);
    EXPECT_DOUBLE_EQ(degC->Transform(20), 293.15);

    // Preset to true so that the check below shows the call resetting it. Both symbols are known
    // here, but dividing m by s leaves m * s^-1 instead of a plain number, and the reason names
    // this rest.
    found = true;
    EXPECT_FALSE(System->GetConversionFactor(QStringLiteral("m"), QStringLiteral("s"), found, protocol));
    EXPECT_FALSE(found);
    EXPECT_EQ(protocol.Code, TUnitConversionResult::FailedConverting);
    EXPECT_TRUE(protocol.Reason.endsWith(QStringLiteral("Rest: 'TProduct(m, TPower(s, -1))'")));

    // Km differs from km in letter case and is unknown, so this fails earlier, while the text is
    // parsed. The hint 1 belongs to a symbol at the very start of the text.
    found = true;
    EXPECT_FALSE(System->GetConversionFactor(QStringLiteral("Km"), QStringLiteral("m"), found, protocol));
    EXPECT_FALSE(found);
    EXPECT_EQ(protocol.Code, TUnitConversionResult::FailedParsing);
    EXPECT_EQ(protocol.PositionHint, 1);
}

TEST_F(KUnitSystemTest, CyclicDefinitionsFailWithoutCrashing)
{
    TKClass_KUnitSystem_Units* units = System->UnitsGroups()->AddUnitsGroup(0)->Units();
    // Putting one rule into the other gives a = 2*(a/2) = a, which is consistent but never leads
    // to a base unit. The conversion has to notice that it is back at a and report the path
    // instead of recursing without end.
    units->AddUnit(0, QStringLiteral("a"), QStringLiteral("2*b"));
    units->AddUnit(0, QStringLiteral("b"), QStringLiteral("a/2"));
    System->BuildUnits();
    bool found = true;
    TUnitConversionProtocol protocol;
    EXPECT_FALSE(System->GetConversionFactor(QStringLiteral("a"), QStringLiteral("m"), found, protocol));
    EXPECT_FALSE(found);
    EXPECT_EQ(protocol.Code, TUnitConversionResult::FailedConverting);
    EXPECT_EQ(protocol.Reason, QStringLiteral("Zyklische Einheitendefinition: 'a -> b -> a'"));
}

TEST_F(KUnitSystemTest, UnitListIsSortedAndRebuiltOnlyOnRequest)
{
    // The order goes by character code across the groups: cm comes from the lengths, degC from the
    // temperatures.
    EXPECT_EQ(UnitSymbols(*System), (QStringList{"cm", "degC", "km", "mK"}));
    for (const char* symbol : {"cm", "degC", "km", "mK"}) {
        const TKClass_KUnitSystem_Unit* unit = System->FindUnit(QString::fromUtf8(symbol));
        ASSERT_TRUE(unit) << symbol;
        EXPECT_EQ(unit->Symbol(), QString::fromUtf8(symbol));
        EXPECT_EQ(unit->ParentKolvex, System->Units()) << "a copy in the run-time list";
    }
    EXPECT_FALSE(System->FindUnit(QStringLiteral("m"))) << "base units are not in the list";

    // An edit reaches the list with the next rebuild, here the one before the editor frame.
    System->UnitsGroups()->UnitsGroup(0)->Units()->AddUnit(0, QStringLiteral("Pa"), QStringLiteral("kg/(m*s^2)"));
    System->UnitsGroups()->UnitsGroup(1)->Units()->Unit(0)->SetDefinition(QStringLiteral("MakeAffine(273,1)*K"));
    // One added unit and one changed definition both stay invisible until the rebuild, which shows
    // that FindUnit and GetResult read the copies and not the groups.
    EXPECT_FALSE(System->FindUnit(QStringLiteral("Pa")));
    EXPECT_EQ(System->GetResult(QStringLiteral("degC")), QStringLiteral("MakeAffine(273.15,1)*K"));
    System->BeforeConnectFrame();
    EXPECT_EQ(UnitSymbols(*System), (QStringList{"Pa", "cm", "degC", "km", "mK"})) << "upper case sorts first";
    ASSERT_TRUE(System->FindUnit(QStringLiteral("Pa")));
    EXPECT_EQ(System->GetResult(QStringLiteral("degC")), QStringLiteral("MakeAffine(273,1)*K"));
}

TEST_F(KUnitSystemTest, SameSymbolInTwoGroupsIsListedTwice)
{
    // The fixture already has a km among the lengths. The rebuild neither merges nor drops equal
    // symbols, and the test leaves open which of the two copies FindUnit returns.
    System->UnitsGroups()->UnitsGroup(1)->Units()->AddUnit(0, QStringLiteral("km"), QStringLiteral("1000*m"));
    System->BuildUnits();
    EXPECT_EQ(UnitSymbols(*System), (QStringList{"cm", "degC", "km", "km", "mK"}));
    const TKClass_KUnitSystem_Unit* unit = System->FindUnit(QStringLiteral("km"));
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->Symbol(), QStringLiteral("km"));
}

TEST_F(KUnitSystemTest, UnitNeedsSymbolAndDefinition)
{
    const struct {
        const char* Symbol;
        const char* Definition;
        bool Valid;
    } cases[] = {
        {"km", "1000*m", true},
        {"km", "", false},
        {"", "1000*m", false},
        {"", "", false},
    };
    TKClass_KUnitSystem_Unit* unit = System->UnitsGroups()->UnitsGroup(0)->Units()->Unit(0);
    // The cases write into the same unit one after another, so the last one leaves it without
    // symbol and definition. The tree check after the loop depends on that: with the valid case at
    // the end, this unit would not be reported.
    for (const auto& c : cases) {
        unit->SetSymbol(QString::fromUtf8(c.Symbol));
        unit->SetDefinition(QString::fromUtf8(c.Definition));
        TTK_ValidInfo info;
        EXPECT_EQ(unit->ClassIsValid(info), c.Valid) << c.Symbol << "/" << c.Definition;
        EXPECT_EQ(info.IsValid, c.Valid);
        EXPECT_EQ(info.ErrorMessage,
                  c.Valid ? QString() : QStringLiteral("One or more input fields do not contain the required entries."));
    }
    // The whole tree checked: the unit without a definition is the one found.
    TTK_ValidInfo info;
    EXPECT_FALSE(System->CheckClassValid(info, true));
    EXPECT_EQ(info.InvalidClass, unit);
}

TEST_F(KUnitSystemTest, ClassStreamRoundTrip)
{
    QTemporaryDir folder(TestTempRoot() + QStringLiteral("/units-XXXXXX"));
    ASSERT_TRUE(folder.isValid());
    const QString fileName = folder.filePath(QStringLiteral("UNITS.SYS"));
    System->SaveKolvexClassToFile(fileName);

    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The header is a zero word, the identifier length, the identifier and version 1.0. Words have
    // their low byte first, so 11 00 is 17, the length of KOLVEX-UNITSYSTEM. The explicit lengths
    // are needed because a zero byte would otherwise end the literal early.
    const QByteArray header = QByteArray("\x00\x00\x11\x00", 4) + "KOLVEX-UNITSYSTEM" + QByteArray("\x01\x00", 2);
    EXPECT_TRUE(bytes.startsWith(header)) << bytes.left(24).toHex().toStdString();

    const TKOwned<TKClass_KUnitSystem> loaded = TK_Kolvex::CreateRoot<TKClass_KUnitSystem>();
    loaded->LoadKolvexClassFromFile(fileName, true);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(System.get()));
    EXPECT_EQ(loaded->BaseSIUnits()->Count(), 4);
    EXPECT_EQ(loaded->UnitsGroups()->UnitsGroup(0)->NameID(), 9411u);
    EXPECT_EQ(UnitSymbols(*loaded), (QStringList{"cm", "degC", "km", "mK"})) << "rebuilt by the load";
    bool found = false;
    TUnitConversionProtocol protocol;
    const TKOwned<TAffineConstant> map = loaded->GetConversionFactor(QStringLiteral("degC"), QStringLiteral("mK"),
                                                                     found, protocol);
    ASSERT_TRUE(found);
    EXPECT_DOUBLE_EQ(map->Transform(20), (20 + 273.15) * 1000);

    // A stream of another kind is refused.
    const QString otherName = folder.filePath(QStringLiteral("OTHER.SYS"));
    QByteArray other = bytes;
    // Offset 4 skips the two leading words. Only the last letter changes, so the stored length of
    // 17 and the remaining bytes still fit, and the refusal can be due to the identifier alone.
    other.replace(4, 17, "KOLVEX-UNITSYSTEX");
    QFile otherFile(otherName);
    ASSERT_TRUE(otherFile.open(QIODevice::WriteOnly));
    otherFile.write(other);
    // Closing writes out buffered data before the load opens the file by its name.
    otherFile.close();
    const TKOwned<TKClass_KUnitSystem> refused = TK_Kolvex::CreateRoot<TKClass_KUnitSystem>();
    // Caught by hand because the error number and the collected messages are examined too, which a
    // plain EXPECT_THROW does not allow.
    try {
        refused->LoadKolvexClassFromFile(otherName, true);
        ADD_FAILURE() << "a stream of another kind was loaded";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.KDError(), 1633) << error.Message().toStdString();
        EXPECT_TRUE(error.Errors().join(u'|').contains(QStringLiteral("Upon checking the file")))
            << error.Errors().join(u'|').toStdString();
    }
    // The refused object still has an empty run-time list, so no units were taken over from the
    // foreign stream.
    EXPECT_EQ(refused->Units()->Count(), 0);
}

TEST_F(KUnitSystemTest, DefinitionsWithWrittenConstantsLoadAndConvert)
{
    // Factors below 0.0001 and above the fixed range, written by the engine into definitions.
    TKClass_KUnitSystem_UnitsGroup* group = System->UnitsGroups()->AddUnitsGroup(0);
    // ToString writes the constant in the engine's own notation, which has to be readable again as
    // part of a definition.
    group->Units()->AddUnit(0, QStringLiteral("tiny"), TConstant::Create(1e-7)->ToString() + QStringLiteral("*m"));
    group->Units()->AddUnit(0, QStringLiteral("huge"), TConstant::Create(1e9)->ToString() + QStringLiteral("*m"));
    QTemporaryDir folder(TestTempRoot() + QStringLiteral("/units-XXXXXX"));
    ASSERT_TRUE(folder.isValid());
    const QString fileName = folder.filePath(QStringLiteral("UNITS.SYS"));
    // System needs no rebuild before saving: the new units are in their group, and the load builds
    // the list of the second object.
    System->SaveKolvexClassToFile(fileName);
    const TKOwned<TKClass_KUnitSystem> loaded = TK_Kolvex::CreateRoot<TKClass_KUnitSystem>();
    loaded->LoadKolvexClassFromFile(fileName, true);
    for (const auto& [unit, factor] : std::array{std::pair{"tiny", 1e-7}, std::pair{"huge", 1e9}}) {
        bool found = false;
        TUnitConversionProtocol protocol;
        const TKOwned<TAffineConstant> map =
            loaded->GetConversionFactor(QString::fromLatin1(unit), QStringLiteral("m"), found, protocol);
        ASSERT_TRUE(found) << unit << ": " << protocol.Reason.toStdString();
        // EXPECT_DOUBLE_EQ allows a difference of four units in the last place, so the written
        // text has to keep practically the full precision of the number.
        EXPECT_DOUBLE_EQ(map->Factor(), factor) << unit;
        EXPECT_EQ(map->Offset(), 0) << unit;
    }
}

TEST_F(KUnitSystemTest, CopyHasItsOwnUnitList)
{
    const TKOwned<TK_Kolvex> copy = System->CreateCopy();
    auto* copied = ObjectAs<TKClass_KUnitSystem>(copy.get());
    ASSERT_TRUE(copied);
    EXPECT_EQ(UnitSymbols(*copied), UnitSymbols(*System));
    // Equal content at different addresses: the copy needs a list and units of its own, otherwise
    // a rebuild or the end of one system would affect the other.
    EXPECT_NE(copied->Units(), System->Units());
    EXPECT_NE(copied->FindUnit(QStringLiteral("km")), System->FindUnit(QStringLiteral("km")));
}

} // namespace
} // namespace TK_KUnitSystem_test
