/*
 * Checks how ground-description configurations are saved, loaded, found by name, refused, updated
 * between folders and turned into dictionary entries, table structures and input masks. The tests
 * share one sample configuration, built in memory and mostly written to the temporary system
 * folder, from where the run's configuration list reads it back. That list and the dictionary
 * registration work together: loading configurations generates registration entries, and the
 * registration answers questions about ground descriptions from the list. A recording interaction
 * stands in for the user, so notices can be counted and answers have to be queued before the call
 * that asks. Several tests free the run's global objects halfway, after which pointers taken from
 * them must not be used.
 */
#include "dictionaries/TK_UGL_Conf.h"

#include "config/KolvexConfigServices.h"
#include "config/KolvexStartupSteps.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_Mask.h"
#include "config/TK_MaskItems.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ValidationKinds.h"
#include "core/util/KolvexInteraction.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryRegistrationItem.h"
#include "dictionaries/UGL_REG.h"
#include "tables/K3_TC.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/dictionaries/TK_DictionaryRegistration_fixture.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace TK_UGL_Conf_test {
namespace {

// The run's registration over a temporary system folder, the system table structures, the
// run's configurations and a recording interaction.
class UGLFixture : public DictionaryRegistrationFixture {
protected:
    // The base fixture comes first because the registration and the temporary system folder belong
    // to it. The interaction guard is installed last and removed first in TearDown, which undoes
    // the steps in reverse order.
    void SetUp() override
    {
        DictionaryRegistrationFixture::SetUp();
        CreateSystemStructures();
        CreateUGLConfigs();
        Configs = UGLConfigs();
        FGuard = std::make_unique<TKInteractionGuard>(Interaction);
    }
    // Some tests have already freed the configurations or the system structures when this runs, so
    // both free functions are called a second time there and have to accept that.
    void TearDown() override
    {
        FGuard.reset();
        FreeUGLConfigs();
        FreeSystemStructures();
        DictionaryRegistrationFixture::TearDown();
    }

    // Standard 12 "DIN": interbedding "UGLINT"; properties 7 Colour (UGLCOL, ",-"), 3 Grain
    // (UGLGRAIN), 9 Remark (no dictionary); ground types 1 Sand (links 7, 3 hidden for
    // sub-layers, 9) and 2 Clay (links 5, which has no property, and 7); an extended set
    // "Short" [SHORTDESC]. Standard 1 "EN": property 12 Colour (UGLCOL again).
    static TKOwned<TKClass_UGL_Conf> MakeConfiguration()
    {
        // The returned root owns the whole tree. The pointers handed out by the Add functions are
        // borrowed and end with it, so a caller that keeps such a pointer must keep the TKOwned as
        // well.
        TKOwned<TKClass_UGL_Conf> conf = TK_Kolvex::CreateRoot<TKClass_UGL_Conf>();
        TKClass_UGL_Conf_Standard* din = conf->GetUGL_Conf_Standards()->AddStandard();
        din->SetGUID(12);
        din->SetName(QStringLiteral("DIN"));
        din->SetInterbeddedDictionary(QStringLiteral("UGLINT"));
        // Null delimiters mean that SetDelimiters is not called and the property keeps its
        // default. Grain is made this way, and the file test expects its default to come back as
        // ",-()". An empty dictionary name is set as it is and means that the property has no
        // dictionary.
        auto addProperty = [](TKClass_UGL_Conf_Standard* s, quint16 guid, const char* name, const char* dictionary,
                              const char* delimiters) {
            TKClass_UGL_Conf_Property* p = s->GetUGL_Conf_Properties()->AddProperty();
            p->SetGUID(guid);
            p->SetName(QString::fromUtf8(name));
            p->SetDictionary(QString::fromUtf8(dictionary));
            if (delimiters)
                p->SetDelimiters(QString::fromUtf8(delimiters));
        };
        addProperty(din, 7, "Colour", "UGLCOL", ",-");
        addProperty(din, 3, "Grain", "UGLGRAIN", nullptr);
        addProperty(din, 9, "Remark", "", nullptr);
        TKClass_UGL_Conf_GroundType* sand = din->GetUGL_Conf_GroundTypes()->AddGroundType();
        sand->SetGUID(1);
        sand->SetName(QStringLiteral("Sand"));
        sand->SetCode(QStringLiteral("S"));
        // The order 7, 3, 9 matters: the fields of the ground type's table structure and the rows
        // of its mask are expected in link order, not sorted by GUID.
        for (const quint16 guid : {7, 3, 9}) {
            TKClass_UGL_Conf_PropertyLink* link = sand->GetUGL_Conf_PropertyLinks()->AddLink();
            link->SetGUID(guid);
            // Only link 3 is hidden for sub-layers. Main visibility is not set here, so the tests
            // rely on its default being true.
            link->SetSubVisible(guid != 3);
        }
        TKClass_UGL_Conf_GroundType* clay = din->GetUGL_Conf_GroundTypes()->AddGroundType();
        clay->SetGUID(2);
        clay->SetName(QStringLiteral("Clay"));
        // GUID 5 matches no property of this standard on purpose. The link itself stays in the
        // list, but it must give neither a table field nor a mask row.
        for (const quint16 guid : {5, 7})
            clay->GetUGL_Conf_PropertyLinks()->AddLink()->SetGUID(guid);
        din->GetUGL_Conf_TransStyleSheets()->GetMainLayerXSL()->SetContent(QStringLiteral("<xsl:main/>"));
        din->GetUGL_Conf_TransStyleSheets()->GetSubLayerXSL()->SetContent(QStringLiteral("<xsl:sub/>"));
        TKClass_UGL_Conf_TransStyleSheets* shortSet = din->GetUGL_Conf_ExtendedTransStyleSheets()->AddSheets();
        shortSet->SetName(QStringLiteral("Short"));
        shortSet->SetMacroName(QStringLiteral("SHORTDESC"));
        shortSet->GetMainLayerXSL()->SetContent(QStringLiteral("<xsl:short/>"));
        din->GetUGL_Conf_Samples()->SetSampleTypes(QStringLiteral("P,S"));
        // EN is added second although its GUID is lower, so results listed per standard show that
        // the order of adding counts: DIN's fields come before EN's.
        TKClass_UGL_Conf_Standard* en = conf->GetUGL_Conf_Standards()->AddStandard();
        en->SetGUID(1);
        en->SetName(QStringLiteral("EN"));
        // Property GUID 12 equals the GUID of the DIN standard. The two cannot be confused in a
        // field name because the standard is written first: this one is UGL_0001_0012, while DIN's
        // Colour is UGL_0012_0007.
        addProperty(en, 12, "Colour", "UGLCOL", "-");
        return conf;
    }

    QString ConfigFile(const QString& name = QStringLiteral("K1GROUND.UGL")) const { return SystemFolder() + name; }

    // A failed open ends only this helper, since ASSERT_TRUE returns from the function it stands
    // in, and the calling test goes on with the failure recorded. The bytes are on disk when the
    // helper returns, because the QFile closes itself at the end of its scope.
    static void WriteBytes(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Borrowed from the run, not owned by the fixture. After FreeUGLConfigs it points to nothing
    // valid, and a test then has to clear it or ask UGLConfigs() again.
    TUGLConfigs* Configs = nullptr;
    // Declared before the guard that refers to it, so it would outlive the guard even if TearDown
    // had not reset it.
    TKRecordingInteraction Interaction;

private:
    // Held by pointer so that the guard can be set up in SetUp and taken away in TearDown instead
    // of living as long as the fixture object.
    std::unique_ptr<TKInteractionGuard> FGuard;
};

TEST_F(UGLFixture, FileWithAndWithoutHeader)
{
    MakeConfiguration()->SaveConfigurationFile(ConfigFile());
    const QByteArray bytes = FileBytes(ConfigFile());
    // u16 old class id 0, u16 length, the identity, version 1.1.
    const QByteArray identity("KOLVEX-UGLCONFIG");
    // The header is 2 + 2 + 16 + 2 = 22 bytes: class id, length, the 16 characters of the identity
    // and two version bytes at offsets 20 and 21. The size is asserted first because the lines
    // below index into the array.
    ASSERT_GT(bytes.size(), 22);
    EXPECT_EQ(bytes.mid(0, 2), QByteArray(2, '\0'));
    // Only the low byte of the length is compared. It holds the full value, 16, because the low
    // byte is stored first.
    EXPECT_EQ(quint8(bytes[2]), identity.size());
    EXPECT_EQ(bytes.mid(4, identity.size()), identity);
    EXPECT_EQ(quint8(bytes[20]), 1);
    EXPECT_EQ(quint8(bytes[21]), 1);

    // Shared by both load paths, so a file with a header and one without must give the same
    // content. An ASSERT in here leaves only the lambda, so the test checks the pointer again
    // itself before it uses the object.
    auto checkContent = [](const TKClass_UGL_Conf* conf) {
        ASSERT_NE(conf, nullptr);
        ASSERT_EQ(conf->GetUGL_Conf_Standards()->Count(), 2);
        const TKClass_UGL_Conf_Standard* din = conf->GetUGL_Conf_Standards()->Standard(0);
        EXPECT_EQ(din->UserClassName(), QStringLiteral("[12]  DIN"));
        EXPECT_EQ(din->InterbeddedDictionary(), QStringLiteral("UGLINT"));
        // Property 1 is Grain, for which no delimiters were set, so this shows the default
        // surviving the trip through the file.
        EXPECT_EQ(din->GetUGL_Conf_Properties()->Property(1)->Delimiters(), QStringLiteral(",-()"));
        const TKClass_UGL_Conf_GroundType* sand = din->GetUGL_Conf_GroundTypes()->GroundType(0);
        EXPECT_FALSE(sand->GetUGL_Conf_PropertyLinks()->Link(1)->SubVisible());
        EXPECT_TRUE(sand->GetUGL_Conf_PropertyLinks()->Link(1)->MainVisible());
        EXPECT_EQ(din->GetUGL_Conf_TransStyleSheets()->GetSubLayerXSL()->Content(), QStringLiteral("<xsl:sub/>"));
        EXPECT_EQ(din->GetUGL_Conf_ExtendedTransStyleSheets()->Sheets(0)->MacroName(), QStringLiteral("SHORTDESC"));
        EXPECT_EQ(din->GetUGL_Conf_Samples()->SampleTypes(), QStringLiteral("P,S"));
    };
    ASSERT_TRUE(Configs->CheckLoadUGL(SystemFolder(), QStringLiteral("K1GROUND")));
    // The name was loaded in upper case and is looked up in lower case, so the lookup ignores
    // case.
    checkContent(Configs->FindUGL(QStringLiteral("k1ground")));
    EXPECT_FALSE(Configs->FindUGL(QStringLiteral("K1GROUND"))->WithOutStreamVersion);

    // The same stream without its header, under a lower-case name.
    QFile::remove(ConfigFile());
    // Cutting off the 22 header bytes leaves the bare content. The lower-case file name also
    // checks that the file is found where the file system tells upper from lower case.
    WriteBytes(ConfigFile(QStringLiteral("k1ground.ugl")), bytes.mid(22));
    // The refresh reads the changed file again. The configuration is looked up afresh afterwards
    // instead of through an older pointer, as the refresh may replace the object.
    Configs->RefreshConfigs();
    checkContent(Configs->FindUGL(QStringLiteral("K1GROUND")));
    ASSERT_NE(Configs->FindUGL(QStringLiteral("K1GROUND")), nullptr);
    EXPECT_TRUE(Configs->FindUGL(QStringLiteral("K1GROUND"))->WithOutStreamVersion);
    // Written again, it has its header.
    Configs->FindUGL(QStringLiteral("K1GROUND"))->SaveConfigurationFile(ConfigFile());
    EXPECT_EQ(FileBytes(ConfigFile()).mid(4, identity.size()), identity);
    // Nothing in the test may have been reported to the user: a file without a header counts as
    // valid, not as an error.
    EXPECT_TRUE(Interaction.Notices.isEmpty());
}

TEST_F(UGLFixture, OnlyTheGroundConfigurationIsLoaded)
{
    // The content is a valid configuration, so only its name can be the reason for leaving it out,
    // both when the folder is loaded and when the file is asked for directly.
    MakeConfiguration()->SaveConfigurationFile(ConfigFile(QStringLiteral("OTHER.UGL")));
    Configs->LoadAllUGLConfigs(SystemFolder());
    EXPECT_EQ(Configs->Count(), 0);
    EXPECT_FALSE(Configs->CheckLoadUGL(SystemFolder(), QStringLiteral("OTHER")));
    EXPECT_EQ(Configs->FindUGL(QStringLiteral("OTHER")), nullptr);

    // The same content is accepted under the ground configuration's name, here in lower case and
    // still found as K1GROUND below.
    MakeConfiguration()->SaveConfigurationFile(ConfigFile(QStringLiteral("k1ground.ugl")));
    Configs->LoadAllUGLConfigs(SystemFolder());
    EXPECT_EQ(Configs->Count(), 1);
    // A second load keeps the one item.
    EXPECT_TRUE(Configs->CheckLoadUGL(SystemFolder(), QStringLiteral("K1GROUND")));
    EXPECT_EQ(Configs->Count(), 1);
    Configs->DeleteUGL(QStringLiteral("k1GROUND"));
    EXPECT_EQ(Configs->Count(), 0);
    // A name that is no plain file name names no file.
    EXPECT_EQ(TUGLConfigs::GetUGLFileName(SystemFolder(), QStringLiteral("../K1GROUND")), QString());
    EXPECT_EQ(TUGLConfigs::GetUGLFileName(QStringLiteral("/sys"), QStringLiteral("K1GROUND")),
              QStringLiteral("/sys/K1GROUND.UGL"));
}

// A failed load stays silent and just returns false. The notice appears only when the
// configuration is fetched through FindUGLErrorMessage, and LayerQueryNames hands the same text
// back through its message parameter.
TEST_F(UGLFixture, RefusedConfigurationsReportWhenAsked)
{
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // A root without standards can be written but must be refused on loading. Its bytes also serve
    // for the truncated case: 25 bytes are the 22 of the header and 3 of the content.
    TKOwned<TKClass_UGL_Conf> empty = TK_Kolvex::CreateRoot<TKClass_UGL_Conf>();
    empty->SaveConfigurationFile(ConfigFile());
    const QByteArray noStandard = FileBytes(ConfigFile());
    const Case cases[] = {
        {"no standard", noStandard},
        {"truncated", noStandard.left(25)},
        {"garbage", QByteArray("not a configuration")},
    };
    for (const Case& c : cases) {
        WriteBytes(ConfigFile(), c.bytes);
        // Cleared in each round, because the notice of the previous case would otherwise break the
        // count of exactly one below.
        Interaction.Notices.clear();
        EXPECT_FALSE(Configs->CheckLoadUGL(SystemFolder(), QStringLiteral("K1GROUND"))) << c.what;
        EXPECT_TRUE(Interaction.Notices.isEmpty()) << c.what;
        EXPECT_EQ(Configs->FindUGLErrorMessage(QStringLiteral("K1GROUND")), nullptr);
        ASSERT_EQ(Interaction.Notices.size(), 1) << c.what;
        EXPECT_EQ(Interaction.Notices[0].Msg, GetResMessageFmt(5811, {ConfigFile()}));
        EXPECT_EQ(Interaction.Notices[0].Caption, GetResMessage(2787));
        QStringList names;
        QString message;
        EXPECT_FALSE(Configs->LayerQueryNames(QStringLiteral("K1GROUND"), names, message));
        EXPECT_EQ(message, GetResMessageFmt(5811, {ConfigFile()}));
    }
}

TEST_F(UGLFixture, GeneratedDictionaryEntries)
{
    // UGLGRAIN is registered before the configurations are loaded, so the generator meets a
    // descriptor that already exists and has to leave that entry alone.
    Registration->AddRegistrationItem(QStringLiteral("UGLGRAIN"), QStringLiteral("Grain sizes"), false, 1, 0,
                                      QStringLiteral(","));
    MakeConfiguration()->SaveConfigurationFile(ConfigFile());
    LoadSystemUGLConfigs(SystemFolder());
    struct Expected {
        const char* descriptor;
        const char* name;
        quint32 options;
        const char* delimiters;
    };
    // UGLCOL is named by two properties but gets one entry, made from the first: the name says DIN
    // and the delimiters are ",-", not the "-" of EN's Colour. UGLINT comes from the interbedding
    // dictionary of the standard rather than from a property.
    const Expected expected[] = {
        {"UGLINT", "(DIN) Type of interbedding", 0, "-"},
        {"UGLCOL", "(DIN) Colour", 0x230, ",-"},
    };
    // Three entries: the registered UGLGRAIN and the generated UGLINT and UGLCOL. Remark has no
    // dictionary and adds none.
    ASSERT_EQ(Registration->RegistrationItemCount(), 3);
    for (const Expected& e : expected) {
        const TKClass_DictionaryRegistrationItem* item =
            Registration->GetRegistrationItemByDescriptor(QString::fromLatin1(e.descriptor));
        ASSERT_NE(item, nullptr) << e.descriptor;
        EXPECT_EQ(item->DisplayName(), QString::fromUtf8(e.name));
        EXPECT_EQ(item->Options(), e.options);
        EXPECT_EQ(item->Delimiters(), QString::fromLatin1(e.delimiters));
        EXPECT_EQ(item->LanguageID(), 9);
        EXPECT_TRUE(item->Dic_UGLDict);
        EXPECT_TRUE(Registration->IsGroundDescriptionDictionary(QString::fromLatin1(e.descriptor)));
    }
    // A registered descriptor keeps its own entry.
    EXPECT_EQ(Registration->GetRegistrationItemByDescriptor(QStringLiteral("UGLGRAIN"))->DisplayName(),
              QStringLiteral("Grain sizes"));
    EXPECT_FALSE(Registration->GetRegistrationItemByDescriptor(QStringLiteral("UGLGRAIN"))->Dic_UGLDict);

    // Saving writes no generated entry and generates them again.
    Registration->SaveDictionaryRegistration(false, false, SystemFolder());
    EXPECT_EQ(Registration->RegistrationItemCount(), 3);
    EXPECT_TRUE(Registration->GetRegistrationItemByDescriptor(QStringLiteral("UGLCOL"))->Dic_UGLDict);
    // A second registration reads the written file, so the count shows what was stored and not
    // what the run holds in memory: 1 entry in the file against 3 in the run.
    TKOwned<TKClass_DictionaryRegistration> saved = TK_Kolvex::CreateRoot<TKClass_DictionaryRegistration>();
    saved->LoadKolvexClassFromFile(SystemFolder() + QStringLiteral("DICREG.SYS"), true);
    EXPECT_EQ(saved->RegistrationItemCount(), 1);
    EXPECT_EQ(saved->GetRegistrationItemByDescriptor(QStringLiteral("UGLCOL")), nullptr);

    // The registration answers from the configurations.
    EXPECT_EQ(Registration->FindGroundDescriptionConfiguration(QStringLiteral("k1ground")),
              Configs->FindUGL(QStringLiteral("K1GROUND")));
    QStringList dictionaries;
    Registration->GroundDescriptionDictionaries(QStringLiteral("K1GROUND"), dictionaries);
    // For each standard the interbedding dictionary comes first, then those of its properties in
    // order. Repeats are kept, so UGLCOL appears for DIN and again for EN; Remark is skipped, and
    // so is EN's interbedding, which was not set.
    EXPECT_EQ(dictionaries, (QStringList{"UGLINT", "UGLCOL", "UGLGRAIN", "UGLCOL"}));
    QStringList names;
    QString message;
    EXPECT_TRUE(Registration->GroundDescriptionLayerQueryNames(QStringLiteral("K1GROUND"), names, message));
    EXPECT_TRUE(names.join(u'\n').contains(QStringLiteral("UGL_0012_0007"))) << names.join(u'\n').toStdString();
    // The removal goes through the registration but empties the run's list, so both work on the
    // same configurations.
    Registration->RemoveGroundDescriptionConfiguration(QStringLiteral("K1GROUND"));
    EXPECT_EQ(Configs->Count(), 0);
}

TEST_F(UGLFixture, LayerAndGroundTypeStructures)
{
    const TKOwned<TKClass_UGL_Conf> conf = MakeConfiguration();
    const TKClass_TableStructure* base = GetSystemStructure(QStringLiteral("LOCDEPTN"));
    ASSERT_NE(base, nullptr);
    // The generated fields are appended to those of the base structure. Counting from here keeps
    // the test independent of how many fields the base has.
    const qsizetype baseCount = base->FieldDefs()->Count();

    const TKOwned<TKClass_TableStructure> layer = conf->CreateLayerTableStructure(true);
    ASSERT_NE(layer, nullptr);
    const TKClass_TableDescription* description = layer->Description();
    EXPECT_EQ(description->Tab_Desc(), QStringLiteral("K1GROUND"));
    EXPECT_EQ(description->Tab_Name(), QStringLiteral("K1GROUND"));
    EXPECT_EQ(description->Tab_Opt(), 0x500u);
    EXPECT_EQ(description->Tab_Type(), 2);
    EXPECT_EQ(description->Tab_LanguageID(), 9);
    // The base still has its own descriptor, so the layer structure is a copy and the shared
    // system structure was not renamed.
    EXPECT_EQ(base->Description()->Tab_Desc(), QStringLiteral("LOCDEPTN"));
    struct Field {
        const char* name;
        const char* longName;
        const char* dictionary;
        quint32 options;
    };
    // The first two fields are added in any case, the others one per property. A name holds
    // standard and property GUID padded to four digits, so 12 and 7 give UGL_0012_0007. The option
    // value is 4 with a dictionary and 0 without.
    const Field fields[] = {
        {"GEOLDESC", "", "", 0},
        {"GROUNDUNIT", "", "", 0},
        {"UGL_0012_0007", "DIN - Colour", "UGLCOL", 4},
        {"UGL_0012_0003", "DIN - Grain", "UGLGRAIN", 4},
        {"UGL_0012_0009", "DIN - Remark", "", 0},
        {"UGL_0001_0012", "EN - Colour", "UGLCOL", 4},
    };
    // 2 fixed fields, 3 properties of DIN and 1 of EN make the 6. With false as argument the
    // property fields are left out and only the 2 remain, as checked after the loop.
    ASSERT_EQ(layer->FieldDefs()->Count(), baseCount + 6);
    for (qsizetype i = 0; i < 6; ++i) {
        const TKClass_FieldDef* field = layer->FieldDefs()->GetFieldDef(baseCount + i);
        EXPECT_EQ(field->Field_Name(), QString::fromLatin1(fields[i].name));
        EXPECT_EQ(field->Field_Type(), QStringLiteral("C"));
        EXPECT_EQ(field->Field_Len(), 254);
        if (i >= 2) {
            EXPECT_EQ(field->Field_Long(), QString::fromLatin1(fields[i].longName));
            EXPECT_EQ(field->Field_Dic(), QString::fromLatin1(fields[i].dictionary));
            EXPECT_EQ(field->Field_Opt(), fields[i].options) << fields[i].name;
        }
    }
    EXPECT_EQ(conf->CreateLayerTableStructure(false)->FieldDefs()->Count(), baseCount + 2);

    const TKClass_UGL_Conf_GroundTypes* types = conf->GetUGL_Conf_Standards()->Standard(0)->GetUGL_Conf_GroundTypes();
    // A ground type belongs to one standard, so its fields are named by the bare property GUID,
    // "7" instead of UGL_0012_0007. They follow the links of the ground type, not the property
    // list.
    const TKOwned<TKClass_TableStructure> sand = types->GroundType(0)->GroundTypeTableStructureNeeded();
    ASSERT_EQ(sand->FieldDefs()->Count(), baseCount + 3);
    EXPECT_EQ(sand->Description()->Tab_Desc(), QStringLiteral("K1GROUND"));
    EXPECT_EQ(sand->FieldDefs()->GetFieldDef(baseCount)->Field_Name(), QStringLiteral("7"));
    EXPECT_EQ(sand->FieldDefs()->GetFieldDef(baseCount)->Field_Dic(), QStringLiteral("UGLCOL"));
    EXPECT_EQ(sand->FieldDefs()->GetFieldDef(baseCount)->Field_Opt(), 4u);
    EXPECT_EQ(sand->FieldDefs()->GetFieldDef(baseCount + 2)->Field_Name(), QStringLiteral("9"));
    EXPECT_EQ(sand->FieldDefs()->GetFieldDef(baseCount + 2)->Field_Opt(), 0u);
    // A link without its property gives no field.
    const TKOwned<TKClass_TableStructure> clay = types->GroundType(1)->GroundTypeTableStructureNeeded();
    ASSERT_EQ(clay->FieldDefs()->Count(), baseCount + 1);
    EXPECT_EQ(clay->FieldDefs()->GetFieldDef(baseCount)->Field_Name(), QStringLiteral("7"));

    // Without the base structure there is none.
    FreeSystemStructures();
    // The base structure is gone from here on, so the pointer taken at the start of the test must
    // not be used any more. The configuration is owned by the test and stays valid; it answers
    // with null structures and an empty name list instead of failing.
    EXPECT_EQ(conf->CreateLayerTableStructure(true), nullptr);
    EXPECT_EQ(types->GroundType(0)->GroundTypeTableStructureNeeded(), nullptr);
    TStringList klq;
    conf->GetKLQVarNames(klq);
    EXPECT_EQ(klq.Count(), 0);
}

TEST_F(UGLFixture, InputMasks)
{
    const TKOwned<TKClass_UGL_Conf> conf = MakeConfiguration();
    const TKClass_UGL_Conf_GroundType* sand =
        conf->GetUGL_Conf_Standards()->Standard(0)->GetUGL_Conf_GroundTypes()->GroundType(0);
    struct Case {
        bool subLayer;
        QStringList fields;
        QList<qint16> tops;
        qint16 height;
    };
    // Rows start at 10 and lie 25 apart, and the height is 40 plus 25 per row: 2 rows give 90, 3
    // give 115. For a sub-layer the hidden property 3 leaves no gap, so property 9 moves up from
    // 60 to 35.
    const Case cases[] = {
        {true, {"7", "9"}, {10, 35}, 90},
        {false, {"7", "3", "9"}, {10, 35, 60}, 115},
    };
    for (const Case& c : cases) {
        const TKOwned<TKClass_Mask> mask = sand->MaskNeeded(c.subLayer);
        EXPECT_EQ(mask->Descriptor(), QStringLiteral("$_UGLRT"));
        EXPECT_EQ(mask->Name(), QStringLiteral("Sand"));
        EXPECT_EQ(mask->Flags(), 2u);
        EXPECT_EQ(mask->Width(), 390);
        EXPECT_EQ(mask->Height(), c.height);
        ASSERT_EQ(mask->GetMaskPages()->Count(), 1);
        const TKClass_MaskPage* page = mask->GetMaskPages()->Page(0);
        EXPECT_EQ(page->Name(), QStringLiteral("Properties"));
        const TKClass_MaskItems* items = page->GetMaskItems();
        // Each row takes two items, the label at the even index and its edit field right after it.
        // The loop below relies on this pairing.
        ASSERT_EQ(items->Count(), 2 * c.fields.size());
        for (qsizetype row = 0; row < c.fields.size(); ++row) {
            const auto* label = ObjectAs<TKClass_MaskItem_Label>(items->Item(2 * row));
            const auto* edit = ObjectAs<TKClass_MaskItem_Edit>(items->Item(2 * row + 1));
            ASSERT_NE(label, nullptr);
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(label->Top(), c.tops[row]);
            EXPECT_EQ(label->Left(), 10);
            EXPECT_EQ(label->Width(), 150);
            EXPECT_EQ(edit->Top(), c.tops[row]);
            EXPECT_EQ(edit->Left(), 170);
            EXPECT_EQ(edit->Width(), 200);
            EXPECT_EQ(edit->Height(), 20);
            EXPECT_EQ(edit->FieldName(), c.fields[row]);
            EXPECT_TRUE(edit->Enabled());
            // Property 9 has no dictionary, so its edit field has no validation. The dictionary
            // settings are read only for the fields that are validated by one.
            const bool withDictionary = c.fields[row] != u"9";
            EXPECT_EQ(edit->ValidationType(), withDictionary ? VDictV : VNoV);
            if (withDictionary) {
                EXPECT_EQ(edit->EditValidDictionary()->DictionaryInputType(), TVQC_Multi);
            }
        }
        EXPECT_EQ(ObjectAs<TKClass_MaskItem_Label>(items->Item(0))->Text(), QStringLiteral("Colour"));
    }
    // A link without its property makes no row.
    const TKClass_UGL_Conf_GroundType* clay =
        conf->GetUGL_Conf_Standards()->Standard(0)->GetUGL_Conf_GroundTypes()->GroundType(1);
    // Clay has two links, but the one to GUID 5 finds no property, so one row is left: 40 + 25 =
    // 65.
    EXPECT_EQ(clay->MaskNeeded(false)->Height(), 65);
}

// The first argument selects the kind of dictionary: 2 gives the options 0x230, the same as for
// the generated entry of a property, and 1 gives 0, as for interbedding.
TEST_F(UGLFixture, CreatingDictionaries)
{
    const TKOwned<TKClass_UGL_Conf> conf = MakeConfiguration();
    const QString file = SystemFolder() + QStringLiteral("UGLCOL.KSD");
    EXPECT_TRUE(conf->CreateUGLDictionary(2, QStringLiteral("UGLCOL"), QStringLiteral(",-"), QStringLiteral("Colours")));
    ASSERT_TRUE(QFile::exists(file));
    ASSERT_EQ(Interaction.Notices.size(), 1);
    EXPECT_EQ(Interaction.Notices[0].Msg, GetResMessageFmt(5854, {file}));
    EXPECT_EQ(Interaction.Notices[0].Caption, GetResMessage(5855));
    // There was no file to overwrite, so the user is told about the new one but not asked.
    EXPECT_TRUE(Interaction.Questions.isEmpty());

    // The dictionary is owned by the registration. The pointer is good only until the file is
    // replaced further down, which drops the loaded dictionary.
    const TKClass_Dictionary* loaded = Registration->LoadDictionary(QStringLiteral("UGLCOL"), nullptr);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Description()->Options(), 0x230u);
    EXPECT_EQ(loaded->Description()->Delimiters(), QStringLiteral(",-"));
    EXPECT_EQ(loaded->Description()->LanguageID(), 9);
    // The field of the layer structure finds it through the registration.
    MakeConfiguration()->SaveConfigurationFile(ConfigFile());
    Configs->LoadAllUGLConfigs(SystemFolder());
    // The field name leads to standard 12 and property 7, from there to the descriptor UGLCOL and
    // to the instance that is already loaded. The same pointer is expected, not a second copy.
    // Property 9 has no dictionary and gives null.
    EXPECT_EQ(Configs->FindUGLDictionary(QStringLiteral("UGL_0012_0007")), loaded);
    EXPECT_EQ(Configs->FindUGLDictionary(QStringLiteral("UGL_0012_0009")), nullptr);

    // Over an existing file the user is asked; No keeps the file.
    const QByteArray before = FileBytes(file);
    // The answer has to be queued before the call, since the question is answered while
    // CreateUGLDictionary runs.
    Interaction.QueueAnswer(mrNo);
    // The descriptor is in lower case but meets the existing UGLCOL.KSD, so a different spelling
    // does not get around the question.
    EXPECT_FALSE(conf->CreateUGLDictionary(1, QStringLiteral("uglcol"), QString(), QStringLiteral("Other")));
    ASSERT_EQ(Interaction.Questions.size(), 1);
    EXPECT_EQ(Interaction.Questions[0].Msg, GetResMessageFmt(2996, {file}));
    EXPECT_EQ(Interaction.Questions[0].Caption, GetResMessage(1732));
    EXPECT_EQ(FileBytes(file), before);
    EXPECT_EQ(Registration->FindLoadedDictionary(QStringLiteral("UGLCOL")), loaded);
    // Yes replaces it, and the loaded one goes.
    Interaction.QueueAnswer(mrYes);
    EXPECT_TRUE(conf->CreateUGLDictionary(1, QStringLiteral("UGLCOL"), QString(), QStringLiteral("Interbedding")));
    EXPECT_NE(FileBytes(file), before);
    // The replaced dictionary must leave the registration, or later callers would go on with the
    // old content. From here on the earlier pointer is not followed any more.
    EXPECT_EQ(Registration->FindLoadedDictionary(QStringLiteral("UGLCOL")), nullptr);
    const TKClass_Dictionary* replaced = Registration->LoadDictionary(QStringLiteral("UGLCOL"), nullptr);
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->Description()->Options(), 0u);
    EXPECT_EQ(replaced->Description()->Delimiters(), QString());

    // A descriptor that is no plain file name creates nothing.
    for (const char* bad : {"../UGLX", "sub/UGLX", "C:UGLX", ""}) {
        // The cases are a parent folder, a subfolder, a drive prefix and an empty name. They are
        // refused with an exception rather than a false result, which is kept for the user's No.
        EXPECT_THROW(conf->CreateUGLDictionary(2, QString::fromLatin1(bad), QString(), QString()), EKolvexError)
            << bad;
    }
    EXPECT_FALSE(QFile::exists(Root() + QStringLiteral("UGLX.KSD")));
    // Without a system folder nothing is written anywhere.
    FreeProgramConfig();
    EXPECT_THROW(conf->CreateUGLDictionary(2, QStringLiteral("UGLX"), QString(), QString()), EKolvexError);
    // Made again before the last check, so that it and the tear-down run with a program
    // configuration present.
    CreateProgramConfig(Root());
    EXPECT_FALSE(QFile::exists(SystemFolder() + QStringLiteral("UGLX.KSD")));
}

// Saves the user's translation styles, restores them and checks that a restore replaces the list
// in memory instead of adding to it.
TEST_F(UGLFixture, UserSettingsInTheRegistry)
{
    QTemporaryDir settings;
    // The variable belongs to the whole test process, so its value is kept and put back at the
    // end. In between, the settings go to temporary folders instead of the user's own.
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    MakeConfiguration()->SaveConfigurationFile(ConfigFile());
    Configs->LoadAllUGLConfigs(SystemFolder());
    TKClass_UGL_Conf* conf = Configs->FindUGL(QStringLiteral("K1GROUND"));
    ASSERT_NE(conf, nullptr);
    // An entry is split at its first equals sign, so the name is DIN and the value "SHORTDESC=x".
    // The entry "EN" has no value and comes back as "EN=".
    conf->UserTranslationStyles().Add(QStringLiteral("DIN=SHORTDESC=x"));
    conf->UserTranslationStyles().Add(QStringLiteral("EN"));
    Configs->SaveUserSettings(QStringLiteral("k1ground"));
    // Saving again replaces the section.
    conf->UserTranslationStyles().Clear();
    conf->UserTranslationStyles().Add(QStringLiteral("EN"));
    conf->UserTranslationStyles().Add(QStringLiteral("DIN=SHORTDESC=x"));
    Configs->SaveUserSettings(QStringLiteral("K1GROUND"));
    // Emptied before restoring, so that what is found afterwards can only come from the stored
    // settings.
    conf->UserTranslationStyles().Clear();
    Configs->RestoreUserSettings();
    // The text is brought to one line, without line ends, for the comparison. DIN comes first
    // although EN was added first in the second save, so the order of adding is not kept. Two
    // entries and not four show that the first save was replaced.
    EXPECT_EQ(conf->UserTranslationStyles().Text().split(u'\n', Qt::SkipEmptyParts).join(u'|').remove(u'\r'),
              QStringLiteral("DIN=SHORTDESC=x|EN="));
    // Another settings folder has none.
    QTemporaryDir other;
    qputenv("XDG_CONFIG_HOME", other.path().toLocal8Bit());
    Configs->RestoreUserSettings(QStringLiteral("K1GROUND"));
    EXPECT_EQ(conf->UserTranslationStyles().Count(), 0);
    // An unset variable is read as an empty array, so in that case it is removed again rather than
    // set to an empty value.
    if (previous.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", previous);
}

// The last argument names the object type the update is for. K1SAMPLE changes nothing, while
// K1BORLOG in any case and an empty name both start the copying.
TEST_F(UGLFixture, UpdatingBetweenSystemFolders)
{
    QTemporaryDir source;
    // The slash is part of the string because file names are appended to it directly, as with the
    // system folder.
    const QString from = source.path() + u'/';
    MakeConfiguration()->SaveConfigurationFile(from + QStringLiteral("K1GROUND.UGL"));
    MakeConfiguration()->SaveConfigurationFile(from + QStringLiteral("extra.ugl"));
    WriteBytes(from + QStringLiteral("K1GROUND.TXT"), "text");

    Configs->UpdateConfigs(from, SystemFolder(), true, QStringLiteral("K1SAMPLE"));
    EXPECT_FALSE(QFile::exists(ConfigFile()));
    EXPECT_EQ(Configs->Count(), 0);

    // Files are picked by the extension UGL in either case, so extra.ugl is copied and the text
    // file is not. Refresh is false here, so nothing is loaded even though the file has arrived.
    Configs->UpdateConfigs(from, SystemFolder(), false, QStringLiteral("k1borlog"));
    EXPECT_TRUE(QFile::exists(ConfigFile()));
    EXPECT_TRUE(QFile::exists(ConfigFile(QStringLiteral("extra.ugl"))));
    EXPECT_FALSE(QFile::exists(ConfigFile(QStringLiteral("K1GROUND.TXT"))));
    EXPECT_EQ(Configs->Count(), 0);

    // A newer source is copied again and, with Refresh, loaded; an older one is not.
    TKOwned<TKClass_UGL_Conf> changed = MakeConfiguration();
    changed->GetUGL_Conf_Standards()->Standard(0)->SetName(QStringLiteral("DIN 2"));
    changed->SaveConfigurationFile(from + QStringLiteral("K1GROUND.UGL"));
    // Setting the target back by an hour makes the source clearly newer without waiting, whatever
    // the resolution of the file times.
    ASSERT_TRUE(SetTestFileTime(ConfigFile(), QDateTime::currentDateTime().addSecs(-3600)));
    Configs->UpdateConfigs(from, SystemFolder(), true, QString());
    ASSERT_NE(Configs->FindUGL(QStringLiteral("K1GROUND")), nullptr);
    EXPECT_EQ(Configs->FindUGL(QStringLiteral("K1GROUND"))->GetUGL_Conf_Standards()->Standard(0)->Name(),
              QStringLiteral("DIN 2"));

    ASSERT_TRUE(SetTestFileTime(from + QStringLiteral("K1GROUND.UGL"), QDateTime::currentDateTime().addSecs(-7200)));
    // The target is written anew with the name "DIN" while the source holds "DIN 2" and is two
    // hours old. A wrong copy would therefore change the bytes compared below.
    MakeConfiguration()->SaveConfigurationFile(ConfigFile());
    const QByteArray current = FileBytes(ConfigFile());
    Configs->UpdateConfigs(from, SystemFolder(), false, QString());
    EXPECT_EQ(FileBytes(ConfigFile()), current);
}

// The configuration side of the object-type install: through the registration's hook the
// configurations are updated and reloaded with the user's styles and their generated entries.
TEST_F(UGLFixture, AnInstalledBoreholeLogTypeReloadsTheConfigurationsOfTheRun)
{
    MakeConfiguration()->SaveConfigurationFile(ConfigFile());
    ASSERT_TRUE(SetTestFileTime(ConfigFile(), QDateTime::currentDateTime().addSecs(-3600)));
    LoadSystemUGLConfigs(SystemFolder());
    ASSERT_NE(Configs->FindUGL(QStringLiteral("K1GROUND")), nullptr);
    // The style has to be saved as well as set, because the reload reads the file again and takes
    // the user's styles from the stored settings.
    Configs->FindUGL(QStringLiteral("K1GROUND"))->UserTranslationStyles().Add(QStringLiteral("12=SHORTDESC"));
    Configs->SaveUserSettings(QStringLiteral("K1GROUND"));

    QTemporaryDir package;
    const QString from = package.path() + u'/';
    // The package differs in two ways, one for each effect to be seen: the new name shows that the
    // file was reloaded, and the property with UGLDENS shows that the entries were generated
    // again.
    TKOwned<TKClass_UGL_Conf> changed = MakeConfiguration();
    TKClass_UGL_Conf_Standard* din = changed->GetUGL_Conf_Standards()->Standard(0);
    din->SetName(QStringLiteral("DIN 2"));
    TKClass_UGL_Conf_Property* density = din->GetUGL_Conf_Properties()->AddProperty();
    density->SetGUID(4);
    density->SetName(QStringLiteral("Density"));
    density->SetDictionary(QStringLiteral("UGLDENS"));
    changed->SaveConfigurationFile(from + QStringLiteral("K1GROUND.UGL"));
    // Checked before the update, so that finding the entry afterwards proves that the update made
    // it.
    ASSERT_FALSE(Registration->HasRegistrationItem(QStringLiteral("UGLDENS")));

    IKolvexConfigDictionaries* hook = KolvexConfigDictionaries();
    // The hook is the registration itself seen through the interface of the configuration side, so
    // its calls act on the same objects as the rest of the test.
    ASSERT_EQ(hook, Registration);
    // True tells the caller that the update was done here; false, as at the end of the test, means
    // that no configurations exist to take care of it.
    EXPECT_TRUE(hook->UpdateGroundDescriptionConfigs(from, SystemFolder(), true, QStringLiteral("K1BORLOG")));
    const TKClass_UGL_Conf* reloaded = Configs->FindUGL(QStringLiteral("K1GROUND"));
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->GetUGL_Conf_Standards()->Standard(0)->Name(), QStringLiteral("DIN 2"));
    EXPECT_TRUE(reloaded->UserTranslationStyles().Text().contains(QStringLiteral("12=SHORTDESC")))
        << "the user's style survives the reload";
    EXPECT_TRUE(Registration->HasRegistrationItem(QStringLiteral("UGLDENS"))) << "the new property's dictionary";

    QStringList names;
    hook->GroundDescriptionSpecialFieldNames(QStringLiteral("K1GROUND"), names);
    EXPECT_EQ(names, QStringList{"-}   Short [SHORTDESC]"});

    // Without the configurations the caller has to copy the files itself.
    FreeUGLConfigs();
    // Cleared because the object was freed on the line above; TearDown does not use this pointer
    // but frees through the global function.
    Configs = nullptr;
    EXPECT_FALSE(hook->UpdateGroundDescriptionConfigs(from, SystemFolder(), true, QStringLiteral("K1BORLOG")));
    names.clear();
    hook->GroundDescriptionSpecialFieldNames(QStringLiteral("K1GROUND"), names);
    EXPECT_TRUE(names.isEmpty());
}

TEST_F(UGLFixture, NamesAndTexts)
{
    const TKOwned<TKClass_UGL_Conf> conf = MakeConfiguration();
    TKClass_UGL_Conf_Standard* din = conf->GetUGL_Conf_Standards()->Standard(0);
    QStringList styles;
    din->GetTranslationStyleNames(styles);
    // The standard's own style sheets come first as the default, followed by the extended sets.
    // The special field names and fields below leave the default out and cover the extended set
    // alone.
    EXPECT_EQ(styles, (QStringList{"Default [$GEOLDESC$]", "Short [SHORTDESC]"}));
    QStringList fieldNames;
    conf->AddSpecialTranslationStyleFieldNames(fieldNames);
    EXPECT_EQ(fieldNames, QStringList{"-}   Short [SHORTDESC]"});
    const TKOwned<TKClass_FieldDefs> defs = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    conf->AddSpecialTranslationStyleFields(*defs);
    ASSERT_EQ(defs->Count(), 1);
    // The macro name becomes the field name and the readable name its long text.
    EXPECT_EQ(defs->GetFieldDef(0)->Field_Name(), QStringLiteral("SHORTDESC"));
    EXPECT_EQ(defs->GetFieldDef(0)->Field_Long(), QStringLiteral("Short"));
    EXPECT_EQ(defs->GetFieldDef(0)->Field_Len(), 254);

    const TKClass_UGL_Conf_PropertyLinks* links = din->GetUGL_Conf_GroundTypes()->GroundType(1)->GetUGL_Conf_PropertyLinks();
    // A link without its property can show only its GUID, while the other one adds the name of the
    // property.
    EXPECT_EQ(links->Link(0)->UserClassName(), QStringLiteral("[5]"));
    EXPECT_EQ(links->Link(1)->UserClassName(), QStringLiteral("[7] Colour"));
    TStringList guids;
    links->GetGUIDList(guids);
    EXPECT_EQ(guids.CommaText(), QStringLiteral("5,7"));
    TStringList standards;
    conf->GetUGL_Conf_Standards()->AddItemNames(standards);
    EXPECT_EQ(standards.CommaText(), QStringLiteral("DIN,EN"));
    // The list carries the standards themselves next to their names, so a selected entry leads
    // straight to its object.
    EXPECT_EQ(standards.Objects(1), conf->GetUGL_Conf_Standards()->Standard(1));

    TKClass_UGL_Conf_TransStyleSheets* own = din->GetUGL_Conf_TransStyleSheets();
    TKClass_UGL_Conf_TransStyleSheets* extended = din->GetUGL_Conf_ExtendedTransStyleSheets()->Sheets(0);
    EXPECT_EQ(own->UserClassName(), QStringLiteral("Translation style sheets"));
    EXPECT_EQ(extended->UserClassName(), QStringLiteral("Short"));
    // The name is taken away for one check and put back, because the error description further
    // down prints it as "Short (SHORTDESC)".
    extended->SetName(QString());
    EXPECT_EQ(extended->UserClassName(), QStringLiteral("untitled"));
    extended->SetName(QStringLiteral("Short"));
    EXPECT_EQ(own->GetMainLayerXSL()->UserClassName(), QStringLiteral("Main-layer"));
    EXPECT_EQ(own->GetSubLayerXSL()->UserClassName(), QStringLiteral("Sub-layer"));
    EXPECT_EQ(own->GetSubLayerXSL()->ClassImageIndex(), 44);
    // The standard's own set has neither name nor macro name, so both places in the text stay
    // empty: two spaces and "()". The standard is found from the style sheet upwards through its
    // owners.
    EXPECT_EQ(own->GetMainLayerXSL()->GetErrorDescription(),
              QStringLiteral("\r\n\r\nCoding standard: DIN\r\nStylesheet:  ()\r\n"));
    EXPECT_EQ(extended->GetMainLayerXSL()->GetErrorDescription(),
              QStringLiteral("\r\n\r\nCoding standard: DIN\r\nStylesheet: Short (SHORTDESC)\r\n"));
    EXPECT_EQ(conf->HelpClassID(), 5354);
    EXPECT_EQ(din->HelpClassID(), 5358);
}

// Runs the load and free procedures that the program registers for its start, in a scope of their
// own, instead of calling the functions directly.
TEST_F(UGLFixture, SystemFileStep)
{
    TKStartupStepsScope scope;
    RegisterUGLStartupSteps(scope.Steps());
    const TKSystemFileProcs& procs = scope.Steps().SystemFileSlot(ksfs_GroundDescriptionConfigs);
    ASSERT_TRUE(procs.Load);
    ASSERT_TRUE(procs.Free);
    // SetUp has already made configurations. They are freed so that the load procedure has to
    // create them itself, and the test asks UGLConfigs() from here on because the fixture's
    // pointer is no longer valid.
    FreeUGLConfigs();
    EXPECT_EQ(KolvexGroundDescriptionConfigs(), nullptr);
    MakeConfiguration()->SaveConfigurationFile(ConfigFile());
    procs.Load(SystemFolder());
    ASSERT_NE(UGLConfigs(), nullptr);
    EXPECT_EQ(KolvexGroundDescriptionConfigs(), UGLConfigs());
    EXPECT_NE(UGLConfigs()->FindUGL(QStringLiteral("K1GROUND")), nullptr);
    // Here UGLGRAIN was not registered beforehand, so the load generates it. This shows that the
    // procedure also updates the registration.
    EXPECT_NE(Registration->GetRegistrationItemByDescriptor(QStringLiteral("UGLGRAIN")), nullptr);
    procs.Free();
    EXPECT_EQ(UGLConfigs(), nullptr);
    EXPECT_EQ(KolvexGroundDescriptionConfigs(), nullptr);
    // Without configurations the registration generates nothing.
    Registration->SaveDictionaryRegistration(false, false, SystemFolder());
    // The generated entries are dropped by the save and there are no configurations to make them
    // from, so the count falls to 0.
    EXPECT_EQ(Registration->RegistrationItemCount(), 0);
}

} // namespace
} // namespace TK_UGL_Conf_test
