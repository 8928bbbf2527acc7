/*
 * Checks how the SpecialFunctions section, and beside it HOMV_WFM and DictionaryEdit, are turned
 * into switches, texts, customer settings and editing rights. Each configuration is built from ini
 * text and asked through its getters. Some answers depend on more than one source: customer
 * settings need their switch, the sample description form needs a file in the system library, and
 * the dictionary list needs the name of the current user, which must be installed before the
 * configuration is created.
 */
#include "config/TK_KolvexConfigSpecialFunctions.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigDictionaryEdit.h"
#include "core/collections/TExtIniFile.h"
#include "tests/config/Config_fixture.h"

namespace TK_KolvexConfigSpecialFunctions_test {
namespace {

class SpecialFunctionsTest : public KolvexConfigTest {
protected:
    TKClass_KolvexConfigSpecialFunctions* Special(const QByteArray& ini)
    {
        return Create(ini)->GetConfigSpecialFunctions();
    }
};

TEST_F(SpecialFunctionsTest, SwitchesAreOnlyOnForTrueOrOne)
{
    using Getter = bool (TKClass_KolvexConfigSpecialFunctions::*)() const;
    // Pairs each ini key with the getter that reports it, so one loop can test them all. Key and
    // getter are not always named alike: "NetworkOrlaKessel" is read by NetworkLKORL() and
    // "SaveXMLTemplateDocumentation" by SaveXMLTemplateDocu(). A new switch needs a row here to be
    // covered.
    const struct {
        const char* Key;
        Getter Get;
    } switches[] = {
        {"NetworkZUD", &TKClass_KolvexConfigSpecialFunctions::NetworkZUD},
        {"NetworkMulpa", &TKClass_KolvexConfigSpecialFunctions::NetworkMulpa},
        {"NetworkVRIM", &TKClass_KolvexConfigSpecialFunctions::NetworkVRIM},
        {"NetworkDULP", &TKClass_KolvexConfigSpecialFunctions::NetworkDULP},
        {"NetworkDOSVB", &TKClass_KolvexConfigSpecialFunctions::NetworkDOSVB},
        {"NetworkFESK", &TKClass_KolvexConfigSpecialFunctions::NetworkFESK},
        {"NetworkHAVD", &TKClass_KolvexConfigSpecialFunctions::NetworkHAVD},
        {"NetworkOrlaKessel", &TKClass_KolvexConfigSpecialFunctions::NetworkLKORL},
        {"NetworkWTHXVN", &TKClass_KolvexConfigSpecialFunctions::NetworkWTHXVN},
        {"NetworkVOSK", &TKClass_KolvexConfigSpecialFunctions::NetworkVOSK},
        {"NetworkCalvores", &TKClass_KolvexConfigSpecialFunctions::NetworkCalvores},
        {"ExceptionLog", &TKClass_KolvexConfigSpecialFunctions::ExceptionLog},
        {"NetworkQZ", &TKClass_KolvexConfigSpecialFunctions::NetworkQZ},
        {"NetworkBRUSK", &TKClass_KolvexConfigSpecialFunctions::NetworkBRUSK},
        {"GoogleScriptEdit", &TKClass_KolvexConfigSpecialFunctions::GoogleScriptEdit},
        {"ImportMobileSDF", &TKClass_KolvexConfigSpecialFunctions::ImportMobileSDF},
        {"ConvertSep2Fumi", &TKClass_KolvexConfigSpecialFunctions::ConvertSep2Fumi},
        {"SaveXMLTemplateDocumentation", &TKClass_KolvexConfigSpecialFunctions::SaveXMLTemplateDocu},
        {"LaborSolution", &TKClass_KolvexConfigSpecialFunctions::LaborSolution},
    };
    // Unlike AutoSave in the database section, these switches are off by default, and a word such
    // as "yes" does not turn them on.
    const struct {
        const char* Value;  // nullptr: absent
        bool On;
    } values[] = {{"true", true}, {"1", true},    {"True", true}, {"false", false}, {"0", false},
                  {"no", false},  {"yes", false}, {"", false},    {nullptr, false}};
    // All switches get the same value in a pass, which tests the rule for values but would not
    // notice two getters reading the same key; the single-key check after the loop covers that for
    // NetworkQZ.
    for (const auto& value : values) {
        QStringList lines;
        if (value.Value) {
            for (const auto& sw : switches)
                lines << QString::fromLatin1(sw.Key) + u'=' + QString::fromLatin1(value.Value);
        }
        TKClass_KolvexConfigSpecialFunctions* special = Special(IniText({{"SpecialFunctions", lines}}));
        for (const auto& sw : switches)
            EXPECT_EQ((special->*sw.Get)(), value.On) << sw.Key << " = " << (value.Value ? value.Value : "<absent>");
    }
    // Each switch is its own key.
    TKClass_KolvexConfigSpecialFunctions* special =
        Special(IniText({{"SpecialFunctions", {QStringLiteral("NetworkQZ=1")}}}));
    // The view compares the characters of the key; comparing two const char* with == would compare
    // addresses.
    for (const auto& sw : switches)
        EXPECT_EQ((special->*sw.Get)(), QByteArrayView(sw.Key) == "NetworkQZ") << sw.Key;
}

TEST_F(SpecialFunctionsTest, CustomerSettingsComeWithTheirSwitches)
{
    // The paths cover the forms a user may write: the root placeholder followed by a backslash, by
    // a slash or by nothing, an absolute path and a bare file name.
    const QStringList settings = {
        QStringLiteral("URL_Dalmocart_Streets=https://maps.example/streets?q=%s"),
        QStringLiteral("URL_Dalmocart_AdressList=https://maps.example/addr"),
        QStringLiteral("XTR_XmlToDS_Streets=$%KOLVEXROOT$\\XSL\\streets.xsl"),
        QStringLiteral("XTR_DSToXML_Streets=$%KOLVEXROOT$XSL/s2.xsl"),
        QStringLiteral("XTR_XmlToDS_Adress=/abs/a.xsl"),
        QStringLiteral("XTR_DSToXML_Adress=a2.xsl"),
        QStringLiteral("GISTK25=$%KOLVEXROOT$/GIS/tk25.shp"),
        QStringLiteral("GISDGK5=$%KOLVEXROOT$/GIS/dgk5.shp"),
        QStringLiteral("GISTK2=/gis/tk2.shp"),
        QStringLiteral("GISTK25FIELD=BLATT"),
        QStringLiteral("GISDGK5FIELD=DGK"),
        QStringLiteral("GISTK2FIELD=NR"),
    };
    // All settings are present but neither NetworkMulpa nor NetworkFESK is, so both groups must
    // stay empty.
    TKClass_KolvexConfigSpecialFunctions* special = Special(IniText({{"SpecialFunctions", settings}}));
    EXPECT_EQ(special->MulpaSettings().URL_Dalmocart_Streets, QString()) << "only read with the switch";
    EXPECT_EQ(special->FeskSettings().GISTK25, QString());

    special = Special(IniText({{"SpecialFunctions", QStringList(settings) << QStringLiteral("NetworkMulpa=1")
                                                                          << QStringLiteral("NetworkFESK=true")}}));
    const TKolvexMulpaSettings& mulpa = special->MulpaSettings();
    // The "%s" is still in the text; the address is handed on unchanged, with its place for the
    // search term left open.
    EXPECT_EQ(mulpa.URL_Dalmocart_Streets, QStringLiteral("https://maps.example/streets?q=%s"));
    EXPECT_EQ(mulpa.URL_Dalmocart_AdressList, QStringLiteral("https://maps.example/addr"));
    // Root() ends with a separator, and the placeholder gives exactly one whether or not another
    // follows it: "$%KOLVEXROOT$\XSL\streets.xsl" becomes Root() + "XSL/streets.xsl", and
    // "$%KOLVEXROOT$XSL/s2.xsl" becomes Root() + "XSL/s2.xsl".
    EXPECT_EQ(mulpa.XTR_XmlToDS_Streets, Root() + QStringLiteral("XSL/streets.xsl"));
    EXPECT_EQ(mulpa.XTR_DSToXML_Streets, Root() + QStringLiteral("XSL/s2.xsl"));
    // Without the placeholder nothing is put in front: the absolute path and the relative "a2.xsl"
    // both stay as written.
    EXPECT_EQ(mulpa.XTR_XmlToDS_Adress, QStringLiteral("/abs/a.xsl"));
    EXPECT_EQ(mulpa.XTR_DSToXML_Adress, QStringLiteral("a2.xsl"));
    const TKolvexFeskSettings& fesk = special->FeskSettings();
    EXPECT_EQ(fesk.GISTK25, Root() + QStringLiteral("GIS/tk25.shp"));
    EXPECT_EQ(fesk.GISDGK5, Root() + QStringLiteral("GIS/dgk5.shp"));
    EXPECT_EQ(fesk.GISTK2, QStringLiteral("/gis/tk2.shp"));
    EXPECT_EQ(fesk.GISTK25FIELD, QStringLiteral("BLATT"));
    EXPECT_EQ(fesk.GISDGK5FIELD, QStringLiteral("DGK"));
    EXPECT_EQ(fesk.GISTK2FIELD, QStringLiteral("NR"));

    special = Special(IniText({{"SpecialFunctions", {QStringLiteral("NetworkMulpa=1")}}}));
    EXPECT_TRUE(special->NetworkMulpa());
    EXPECT_EQ(special->MulpaSettings().URL_Dalmocart_Streets, QString()) << "no keys: empty settings, no error";
    EXPECT_EQ(special->MulpaSettings().XTR_DSToXML_Adress, QString());
}

TEST_F(SpecialFunctionsTest, TextsAndTheWellFieldSection)
{
    TKClass_KolvexConfigSpecialFunctions* special = Special(IniText({
        {"SpecialFunctions",
         {QStringLiteral("MEDROGetHoehe=dbo.GetHeight"), QStringLiteral("MEDROGetGemarkung=dbo.GetDistrict")}},
        {"HOMV_WFM",
         {QStringLiteral("ADOConnection=Provider=X;Password=secret"),
          QStringLiteral("KolvexProjectInfoProcedure=dbo.ProjectInfo")}},
    }));
    EXPECT_EQ(special->MEDROGetHoehe(), QStringLiteral("dbo.GetHeight"));
    EXPECT_EQ(special->MEDROGetGemarkung(), QStringLiteral("dbo.GetDistrict"));
    // The value itself contains "=" and ";". The line is split at its first "=" alone, and the
    // rest, "Provider=X;Password=secret", has to arrive whole.
    EXPECT_EQ(special->HOMV_WFM_ADOConnection(), QStringLiteral("Provider=X;Password=secret"));
    EXPECT_EQ(special->HOMV_WFM_Procedure(), QStringLiteral("dbo.ProjectInfo"));
}

TEST_F(SpecialFunctionsTest, ImportOfExternalDataIsOfferedForFourVariants)
{
    // One switch is enough. The method's name mentions two of the variants, but NetworkFESK and
    // NetworkDOSVB open the import as well.
    for (const char* key : {"NetworkVRIM", "NetworkDULP", "NetworkFESK", "NetworkDOSVB"}) {
        TKClass_KolvexConfigSpecialFunctions* special =
            Special(IniText({{"SpecialFunctions", {QString::fromLatin1(key) + QStringLiteral("=1")}}}));
        EXPECT_TRUE(special->GetShowMethod_VRIMDULPImportExtData()) << key;
    }
    // Other network switches must not open it, so the answer is not simply "some variant is on".
    for (const char* key : {"NetworkZUD", "NetworkHAVD", "NetworkQZ"}) {
        TKClass_KolvexConfigSpecialFunctions* special =
            Special(IniText({{"SpecialFunctions", {QString::fromLatin1(key) + QStringLiteral("=1")}}}));
        EXPECT_FALSE(special->GetShowMethod_VRIMDULPImportExtData()) << key;
    }
}

TEST_F(SpecialFunctionsTest, SampleDescriptionFormInTheSystemLibrary)
{
    // Asked before the file exists; the same empty ini gives true further down, so the file alone
    // makes the difference.
    EXPECT_FALSE(Special(QByteArray())->AllowPenSampleDesription());
    Write(QStringLiteral("SYSLIB/sampledescriptionform.sys"), "x");
    EXPECT_TRUE(Special(QByteArray())->AllowPenSampleDesription()) << "found in any letter case";
    MakeFolder(QStringLiteral("lib2/SampleDescriptionForm.SYS"));
    // SysPath takes the place of the default library: the file in SYSLIB is still there but no
    // longer counts, and lib2 holds just a folder of that name.
    EXPECT_FALSE(Special(IniText({{"System", {QStringLiteral("SysPath=") + Root() + QStringLiteral("lib2")}}}))
                     ->AllowPenSampleDesription())
        << "a folder of that name is no file";

    // Created as a root, the object has no configuration that could tell it the library folder.
    // Reading must cope with that and answer false.
    TKOwned<TKClass_KolvexConfigSpecialFunctions> alone = TK_Kolvex::CreateRoot<TKClass_KolvexConfigSpecialFunctions>();
    TExtMemIniFile empty;
    alone->ReadFromKolvexIni(empty);
    EXPECT_FALSE(alone->AllowPenSampleDesription()) << "without an owning configuration";
}

// ---- Dictionary edit ----

TEST_F(KolvexConfigTest, DictionaryEditKeepsTheDictionariesOfTheUser)
{
    // The lists are built to catch loose matching: blanks and mixed case around the names in
    // K1FARB, an empty list in K1LEER, and "annabel" in K1ANNAS, which a plain text search for
    // "anna" would hit.
    const QByteArray ini = IniText(
        {{"System", {QStringLiteral("SysObjChange=0")}},
         {"DictionaryEdit",
          {QStringLiteral("K1GEOL=anna,bert"), QStringLiteral("K1PROB=carl"), QStringLiteral("K1FARB= Bert , ANNA "),
           QStringLiteral("K1LEER="), QStringLiteral("K1ANNAS=annabel")}}});
    const struct {
        const char* User;
        QStringList Editable;
    } rows[] = {
        {"Anna", {QStringLiteral("K1GEOL"), QStringLiteral("K1FARB")}},
        {"anna", {QStringLiteral("K1GEOL"), QStringLiteral("K1FARB")}},
        {"carl", {QStringLiteral("K1PROB")}},
        {"dora", {}},
        {"", {}},
    };
    for (const auto& row : rows) {
        // Static, so that the lambda below can read it without capturing anything. The value is
        // assigned in a statement of its own because a static is initialised just once and would
        // otherwise keep "Anna" for all rows.
        static const char* user = nullptr;
        user = row.User;
        // Has to come before Create(), as the dictionaries of the user are picked while the
        // configuration is read.
        InstallDictionaryEditUserNameSource([] { return QString::fromLatin1(user); });
        TKClass_KolvexConfig* config = Create(ini);
        EXPECT_EQ(config->GetConfigDictionaryEdit()->Dictionaries().ToQStringList(), row.Editable) << row.User;
        // Asks for the names in lower case, although the section holds them in capitals, and also
        // for those the user may not edit, so a refusal is tested as well as a permission.
        for (const char* desc : {"K1GEOL", "K1PROB", "K1FARB", "K1LEER", "K1ANNAS"}) {
            const bool expected = row.Editable.contains(QString::fromLatin1(desc));
            EXPECT_EQ(config->CanEditDictionary(QString::fromLatin1(desc).toLower()), expected)
                << row.User << " " << desc;
        }
    }
}

TEST_F(KolvexConfigTest, AnUnknownUserIsNamedInNoList)
{
    InstallDictionaryEditUserNameSource([] { return QString(); });
    // Both lists hold an empty entry, between the two commas and as a lone blank. Compared as
    // plain text, an empty user name would match them and gain the right to edit.
    TKClass_KolvexConfig* config =
        Create(IniText({{"System", {QStringLiteral("SysObjChange=0")}},
                        {"DictionaryEdit", {QStringLiteral("K1GEOL=anna,,bert"), QStringLiteral("K1PROB= ")}}}));
    EXPECT_TRUE(config->GetConfigDictionaryEdit()->Dictionaries().IsEmpty());
    // Checked beside the empty list, since the list and the permission are two separate answers
    // that must agree.
    EXPECT_FALSE(config->CanEditDictionary(QStringLiteral("K1GEOL")));
}

} // namespace
} // namespace TK_KolvexConfigSpecialFunctions_test
