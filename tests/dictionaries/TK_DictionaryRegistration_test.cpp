/*
 * Exercises the dictionary registration against real files in a temporary system folder: which
 * entries exist, which dictionaries are loaded for them, and how both are saved, copied, replaced
 * and used for validation. A typical test adds entries, writes dictionary files, loads through the
 * registration and compares code lists. The registration under test is the run's global one, so
 * the free functions and interfaces reach the same object, while separately created roots act as
 * independent readers or copy partners. Hooks that a test installs are global and partly point at
 * its locals, so the test takes them out again itself.
 */
#include "dictionaries/TK_DictionaryRegistration.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/model/KolvexTranslationTypes.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexObjectPath.h"
#include "core/util/KolvexInteraction.h"
#include "dictionaries/DictionaryClasses.h"
#include "dictionaries/DictionaryContent.h"
#include "dictionaries/DictionaryRegistrationServices.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeDefs.h"
#include "dictionaries/TK_DictionaryCodeGraphic.h"
#include "dictionaries/TK_DictionaryCodeSign.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryRegistrationItem.h"
#include "dictionaries/TK_DictionaryRegistrationItems.h"
#include "tests/dictionaries/TK_DictionaryRegistration_fixture.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <gtest/gtest.h>

#include <utility>

namespace TK_DictionaryRegistration_test {
namespace {

using Registration_t = TKClass_DictionaryRegistration;

// Adds one shared catalogue of entries and files to the fixture. WriteSystem is not called from
// SetUp, so a test that does not ask for it starts with an empty registration.
class DictionaryRegistrationTest : public DictionaryRegistrationFixture {
protected:
    // Registered: BODEN (file BODEN.KSD), FS (file "fs.ksd"), DBDIC (database dictionary),
    // $GEGTYPE. Unregistered file: FREE.KSD.
    void WriteSystem()
    {
        Registration->AddRegistrationItem(QStringLiteral("BODEN"), QStringLiteral("Boden"), false, 1, 0, QString());
        // Bit 3 is set in the options of FS, while BODEN has none. The loading test expects
        // AllowCodeChange to be false for the first and true for the second.
        Registration->AddRegistrationItem(QStringLiteral("FS"), QStringLiteral("Feinsand"), false, 1, 1u << 3, QString());
        TKClass_DictionaryRegistrationItem* db =
            Registration->AddRegistrationItem(QStringLiteral("DBDIC"), QStringLiteral("Datenbank"), false, 1, 0, QString());
        db->SetIsDatabaseDictionary(true);
        db->SetDatabaseSource(QStringLiteral("CODES"));
        Registration->AddRegistrationItem(QStringLiteral("$GEGTYPE"), QStringLiteral("Grundtyp"), false, 1, 0, QString());
        // The file calls itself INNER while its entry and file name say BODEN, so a test can tell
        // which descriptor a loaded dictionary ends up with.
        WriteDictionaryFile(SystemFolder(), QStringLiteral("BODEN.KSD"), QStringLiteral("INNER"),
                            {QStringLiteral("S=Sand"), QStringLiteral("T=Ton")});
        // The lower-case file name must still be found for the descriptor FS, which on a
        // case-sensitive file system takes a search of the folder and not a plain open.
        WriteDictionaryFile(SystemFolder(), QStringLiteral("fs.ksd"), QStringLiteral("FS"), {QStringLiteral("fS=Feinsand")});
        WriteDictionaryFile(SystemFolder(), QStringLiteral("FREE.KSD"), QStringLiteral("FREE"), {QStringLiteral("X=Frei")});
    }
    // Joins all messages of an error into one text, so a test can look for a message without
    // knowing at which level it was added.
    static QString ErrorText(const EKolvexError& error) { return error.Errors().join(u'|'); }
};

// The table runs in order on one registration, and its count is the running total of loaded
// dictionaries, not what a single row loads. "boden" keeps the total at 1 because the row before
// it already loaded BODEN, so moving rows changes the expected counts.
TEST_F(DictionaryRegistrationTest, DictionariesLoadLazilyByDescriptor)
{
    WriteSystem();
    struct Case {
        const char* descriptor;
        bool loaded;   // a dictionary is returned
        bool raises;   // a program error with 1745
        qsizetype count;
    };
    const Case cases[] = {
        {"BODEN", true, false, 1},
        {"boden", true, false, 1},       // the same entry and dictionary
        {"Fs", true, false, 2},          // file "fs.ksd"
        {"FREE", true, false, 3},        // unregistered, from the system folder
        {"DBDIC", false, false, 3},      // database dictionary without a database
        {"$GEGTYPE", false, false, 3},   // never from a file, even when registered
        {"$OTHER", false, false, 3},
        {"%IMDNONE", false, true, 3},    // in-memory descriptor without a dictionary: no file either
        {"MISSING", false, true, 3},
        {"../SYSLIB/BODEN", false, true, 3},
        {"SUB\\BODEN", false, true, 3},
        {"C:BODEN", false, true, 3},
        {"", false, true, 3},
    };
    for (const Case& c : cases) {
        const QString descriptor = QString::fromUtf8(c.descriptor);
        SCOPED_TRACE(c.descriptor);
        // Three outcomes are told apart: a dictionary, a null result without an error, and an
        // error. Null without an error belongs to the database dictionary and the "$" descriptors,
        // which are not served from a file here; a descriptor that should have a file but has none
        // raises.
        if (c.raises) {
            try {
                Registration->LoadDictionary(descriptor, nullptr);
                ADD_FAILURE() << "no error";
            } catch (const EKolvexError& e) {
                // The text is searched for inside the joined messages, as the error may carry a
                // cause as well. It must quote the descriptor just as the caller wrote it.
                EXPECT_TRUE(ErrorText(e).contains(
                    QStringLiteral("The necessary dictionary %1 could not be loaded.").arg(descriptor)))
                    << ErrorText(e).toStdString();
            }
        } else {
            const TKClass_Dictionary* dictionary = Registration->LoadDictionary(descriptor, nullptr);
            EXPECT_EQ(dictionary != nullptr, c.loaded);
            if (dictionary) {
                // Both sides are compared as interface pointers, since the address of an interface
                // base can differ from that of the object holding it. The lookup has to return the
                // loaded object itself.
                EXPECT_EQ(Registration->GetDictionaryByDescriptor(descriptor), static_cast<const IKolvexDictionary*>(dictionary));
            }
        }
        // Checked after failures too: a refused or failed load must not leave a half-made
        // dictionary in the registration.
        EXPECT_EQ(Registration->LoadedDictionaryCount(), c.count);
    }
    // The descriptor of the file is replaced, the display name and the code-change bit come from
    // the entry.
    const TKClass_Dictionary* boden = Registration->FindLoadedDictionary(QStringLiteral("BODEN"));
    // An assertion ends the test here, so the lines below do not run on a null pointer.
    ASSERT_TRUE(boden);
    EXPECT_EQ(boden->Description()->Descriptor(), QStringLiteral("BODEN"));
    EXPECT_EQ(boden->Description()->DisplayName(), QStringLiteral("Boden"));
    EXPECT_TRUE(boden->Description()->AllowCodeChange());
    EXPECT_EQ(CodesOf(boden), QStringList({"S=Sand", "T=Ton"}));
    const TKClass_Dictionary* fs = Registration->FindLoadedDictionary(QStringLiteral("FS"));
    ASSERT_TRUE(fs);
    // FS was first requested as "Fs", and the loaded dictionary keeps that spelling although both
    // the entry and the file say FS.
    EXPECT_EQ(fs->Description()->Descriptor(), QStringLiteral("Fs"));
    EXPECT_FALSE(fs->Description()->AllowCodeChange());

    // Loaded dictionaries can be used; registered ones need not be loaded for a file lookup.
    EXPECT_TRUE(Registration->CanUseDictionary(QStringLiteral("boden")));
    EXPECT_FALSE(Registration->CanUseDictionary(QStringLiteral("FREE")));   // unregistered and no in-memory one
    // An entry alone does not make a dictionary usable: DBDIC is registered, but no database has
    // delivered it.
    EXPECT_FALSE(Registration->CanUseDictionary(QStringLiteral("DBDIC")));
    EXPECT_FALSE(Registration->CanUseDictionary(QStringLiteral("MISSING")));

    // Unloading ignores case as well, and the total falls from 3 to 2. The list call then loads
    // BODEN again, while FS is still loaded and adds nothing, which gives 3.
    Registration->UnLoadDictionary(QStringLiteral("bODEN"));
    EXPECT_EQ(Registration->LoadedDictionaryCount(), 2);
    EXPECT_FALSE(Registration->GetDictionaryByDescriptor(QStringLiteral("BODEN")));
    Registration->LoadDictionaryList({QStringLiteral("BODEN"), QStringLiteral("FS")}, nullptr);
    EXPECT_EQ(Registration->LoadedDictionaryCount(), 3);
}

// The file exists and has a fitting name, so the failure can only come from its content. The load
// must then raise and leave the registration as it was.
TEST_F(DictionaryRegistrationTest, UnreadableFileRaisesAndAddsNothing)
{
    QFile file(SystemFolder() + QStringLiteral("BAD.KSD"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no dictionary");
    // Writes are buffered, so the file is closed before the load reads it back.
    file.close();
    try {
        Registration->LoadStreamDictionary(QStringLiteral("BAD"), SystemFolder());
        FAIL() << "no error";
    } catch (const EKolvexError& e) {
        // Messages are listed with the outermost one last, so the text naming the dictionary is at
        // the end and the reason for the failure has a lower index.
        EXPECT_EQ(e.Errors().last(), QStringLiteral("The necessary dictionary BAD could not be loaded."));
        EXPECT_GT(e.Errors().size(), 1);   // the cause stays below it
    }
    EXPECT_EQ(Registration->LoadedDictionaryCount(), 0);
}

TEST_F(DictionaryRegistrationTest, GeneratedEntryTakesItsDelimiters)
{
    // The third argument marks the entry as generated, which shows up as Dic_UGLDict. Saving uses
    // the same mark to leave such entries out of the registration file.
    TKClass_DictionaryRegistrationItem* item =
        Registration->AddRegistrationItem(QStringLiteral("UGLDIC"), QStringLiteral("UGL"), true, 1, 0, QStringLiteral(";"));
    EXPECT_TRUE(item->Dic_UGLDict);
    WriteDictionaryFile(SystemFolder(), QStringLiteral("UGLDIC.KSD"), QStringLiteral("UGLDIC"), {QStringLiteral("A=a")});
    const TKClass_Dictionary* dictionary = Registration->LoadDictionary(QStringLiteral("UGLDIC"), nullptr);
    ASSERT_TRUE(dictionary);
    // The semicolon was given to the entry only, not to the file written above, so loading has to
    // carry it over into the description.
    EXPECT_EQ(dictionary->Description()->Delimiters(), QStringLiteral(";"));
    // Dic_CutChar is a separate set of characters, so taking over the delimiter text has to bring
    // this set up to date as well.
    EXPECT_TRUE(dictionary->Description()->Dic_CutChar.Contains(u';'));
    EXPECT_TRUE(Registration->IsGroundDescriptionDictionary(QStringLiteral("ugldic")));
    // An unknown descriptor answers false and does not raise.
    EXPECT_FALSE(Registration->IsGroundDescriptionDictionary(QStringLiteral("NONE")));
}

TEST_F(DictionaryRegistrationTest, EntriesAreFoundWithoutCase)
{
    // Bit 4 in the options is what makes IsSEP3Dictionary answer true for BODEN. KIES has options
    // 0 and answers false, as does a descriptor without an entry.
    Registration->AddRegistrationItem(QStringLiteral("BODEN"), QStringLiteral("Boden"), false, 1, 1u << 4, QString());
    Registration->AddRegistrationItem(QStringLiteral("KIES"), QStringLiteral("Kies"), false, 2, 0, QString());
    EXPECT_TRUE(Registration->HasRegistrationItem(QStringLiteral("boden")));
    // The display name is "Kies", so a search for "KIES" succeeds only if display names are
    // compared without case too.
    EXPECT_EQ(Registration->GetRegistrationItemByDisplayName(QStringLiteral("KIES"))->Descriptor(), QStringLiteral("KIES"));
    EXPECT_EQ(Registration->GetDictionaryName(QStringLiteral("Kies")), QStringLiteral("Kies"));
    EXPECT_EQ(Registration->GetDictionaryName(QStringLiteral("NONE")), QString());
    EXPECT_TRUE(Registration->IsSEP3Dictionary(QStringLiteral("boden")));
    EXPECT_FALSE(Registration->IsSEP3Dictionary(QStringLiteral("KIES")));
    EXPECT_FALSE(Registration->IsSEP3Dictionary(QStringLiteral("NONE")));
    TStringList list;
    // Each line pairs the text "name [descriptor]" with the entry itself as its object, so a list
    // row leads straight back to the registration item of the same index.
    Registration->GetDictionaryNameDescList(list);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Strings(1), QStringLiteral("Kies [KIES]"));
    EXPECT_EQ(list.Objects(1), Registration->RegistrationItem(1));

    // An update copies the whole entry, run-time members included.
    TKOwned<TKClass_DictionaryRegistrationItem> update = TK_Kolvex::CreateRoot<TKClass_DictionaryRegistrationItem>();
    // The entry to update is matched by descriptor without case, so "kies" reaches KIES. The
    // caller keeps ownership of the update object and uses it again below.
    update->SetDescriptor(QStringLiteral("kies"));
    update->SetDisplayName(QStringLiteral("Kies neu"));
    update->Dic_DatabaseLoadError = QStringLiteral("failed");
    Registration->UpdateObjectRegistrationItem(update.get());
    EXPECT_EQ(Registration->GetDictionaryName(QStringLiteral("KIES")), QStringLiteral("Kies neu"));
    EXPECT_EQ(Registration->DatabaseLoadError(QStringLiteral("KIES")), QStringLiteral("failed"));
    // A descriptor without an entry is ignored: an update does not add OTHER, and the count stays
    // at 2.
    update->SetDescriptor(QStringLiteral("OTHER"));
    Registration->UpdateObjectRegistrationItem(update.get());
    EXPECT_EQ(Registration->RegistrationItemCount(), 2);

    Registration->RemoveRegistrationItemByDescriptor(QStringLiteral("Boden"));
    EXPECT_EQ(Registration->RegistrationItemCount(), 1);
    EXPECT_FALSE(Registration->HasRegistrationItem(QStringLiteral("BODEN")));
}

TEST_F(DictionaryRegistrationTest, InMemoryDictionariesFromLines)
{
    // Each line holds code, long text and norm text, divided by tabs. The first A wins over the
    // second, and B repeats the text of A and so becomes "Sand [B]". The D line shows that blanks
    // around a field are dropped and that two tabs in a row count as one: it yields D, Lehm and L.
    // The C line and the E line give no code with a text and are left out.
    const QStringList lines = {QStringLiteral("A\tSand"), QStringLiteral("B\tSand"), QStringLiteral("A\tKies"),
                               QStringLiteral("C"), QStringLiteral(" D \t\t Lehm \tL"), QStringLiteral("\tE\t")};
    const TKClass_Dictionary* dictionary =
        Registration->CreateInMemDic(QStringLiteral("%IMDTEST"), QStringLiteral("Test"), &lines, 2);
    ASSERT_TRUE(dictionary);
    EXPECT_EQ(CodesOf(dictionary), QStringList({"A=Sand", "B=Sand [B]", "D=Lehm"}));
    EXPECT_EQ(dictionary->SEARCH_CODEGetDefaultNormText(QStringLiteral("D")), QStringLiteral("L"));
    // The longest text is "Sand [B]" with 4 + 1 + 3 = 8 characters, so the length is taken after
    // the suffix has been added.
    EXPECT_EQ(dictionary->MaxLongLen, 8);
    EXPECT_EQ(dictionary->Description()->LanguageID(), 2);
    EXPECT_EQ(dictionary->Description()->DisplayName(), QStringLiteral("Test"));
    EXPECT_TRUE(Registration->CanUseDictionary(QStringLiteral("%imdtest")));

    // A second one of the descriptor replaces it; without lines it is empty.
    Registration->CreateInMemDic(QStringLiteral("%imdTEST"), QStringLiteral("Leer"), nullptr, 1);
    // One dictionary and not two: "%imdTEST" replaced "%IMDTEST" despite the different case. It is
    // looked up again below because the pointer taken earlier belongs to the replaced one.
    EXPECT_EQ(Registration->LoadedDictionaryCount(), 1);
    EXPECT_EQ(CodesOf(Registration->FindLoadedDictionary(QStringLiteral("%IMDTEST"))), QStringList());
    // An unregistered dictionary that is not in memory by its descriptor is not usable.
    Registration->CreateInMemDic(QStringLiteral("PLAIN"), QStringLiteral("Plain"), &lines, 1);
    // Being loaded is not enough here. PLAIN was created in memory, but it has no entry and its
    // descriptor lacks the "%IMD" form that made "%IMDTEST" usable without one.
    EXPECT_FALSE(Registration->CanUseDictionary(QStringLiteral("PLAIN")));
}

// Plays the foundation analysis configuration and owns its two dictionaries. The getters only lend
// pointers, so a test can check afterwards that the registration made copies and left these
// objects unchanged.
class TFakeFoundationAnalysis : public IKolvexFoundationAnalysisDictionaries {
public:
    const TKClass_Dictionary* GroundTypeDictionary() const override { return GroundType.get(); }
    const TKClass_Dictionary* GroundBehaviourDictionary() const override { return GroundBehaviour.get(); }
    TKOwned<TKClass_Dictionary> GroundType;
    TKOwned<TKClass_Dictionary> GroundBehaviour;
};

TEST_F(DictionaryRegistrationTest, FoundationAnalysisDictionariesAreCopiedIn)
{
    Registration->AddRegistrationItem(QStringLiteral("$GEGTYPE"), QStringLiteral("Grundtyp"), false, 1, 0, QString());
    // Without a configuration there are none.
    Registration->PENDRA_PrepareDictionaries();
    EXPECT_FALSE(Registration->GetDictionaryByDescriptor(QStringLiteral("$GEGTYPE")));

    TFakeFoundationAnalysis configuration;
    configuration.GroundType = MakeDictionary(QStringLiteral("GT"), {QStringLiteral("K=Kohaesiv")});
    configuration.GroundBehaviour = MakeDictionary(QStringLiteral("GB"), {QStringLiteral("D=Drainiert")});
    // The configuration is a local object and is installed for this one call only. Since it is
    // taken out before the checks, the registration has to answer them from its own copies.
    InstallKolvexFoundationAnalysisDictionaries(&configuration);
    Registration->PrepareFoundationAnalysisDictionaries();
    InstallKolvexFoundationAnalysisDictionaries(nullptr);

    // LoadDictionary still returns null for a "$" descriptor, even though the dictionary is now
    // held. Such dictionaries are reached through GetDictionaryByDescriptor.
    EXPECT_FALSE(Registration->LoadDictionary(QStringLiteral("$GEGTYPE"), nullptr));
    auto* groundType = dynamic_cast<TKClass_Dictionary*>(Registration->GetDictionaryByDescriptor(QStringLiteral("$gegtype")));
    ASSERT_TRUE(groundType);
    // A different address shows that a copy was stored. The copy carries the "$" descriptor, while
    // its codes are those of the source.
    EXPECT_NE(groundType, configuration.GroundType.get());
    EXPECT_EQ(groundType->Description()->Descriptor(), QStringLiteral("$GEGTYPE"));
    EXPECT_EQ(CodesOf(groundType), QStringList({"K=Kohaesiv"}));
    // $GEGBEHA has no entry in this test, yet it is usable once it has been copied in, so these
    // dictionaries do not depend on being registered.
    EXPECT_TRUE(Registration->CanUseDictionary(QStringLiteral("$GEGBEHA")));
    // The configuration's own dictionaries keep their descriptors.
    EXPECT_EQ(configuration.GroundType->Description()->Descriptor(), QStringLiteral("GT"));
    EXPECT_EQ(Registration->LoadedDictionaryCount(), 2);

    // Prepared again without a configuration: both are gone.
    Registration->PENDRA_PrepareDictionaries();
    // Preparing without a configuration also removes the copies of an earlier run, so the count
    // goes from 2 to 0 and no outdated dictionary stays behind.
    EXPECT_EQ(Registration->LoadedDictionaryCount(), 0);
}

// A ground-description registry that generates one entry per call.
class TRecordingGroundDescriptions : public IKolvexGroundDescriptionConfigs {
public:
    void AddGeneratedDictionaryEntries(TKClass_DictionaryRegistration& registration) override
    {
        // The counter lets a test tell entries that were generated anew from entries that were
        // only held during a save and put back.
        ++Generated;
        registration.AddRegistrationItem(QStringLiteral("UGLNEW"), QStringLiteral("Neu"), true, 1, 0, QString());
    }
    // Knows a single name, compared without case, and answers null for others. The two queries
    // below use it to decide whether a name is known. The pointer is lent; this object keeps the
    // configuration.
    TK_Kolvex* FindConfiguration(const QString& name) const override
    {
        return name.compare(QStringLiteral("K1GROUND"), Qt::CaseInsensitive) == 0 ? Configuration.get() : nullptr;
    }
    void ConfigurationDictionaries(const QString& name, QStringList& dictionaries) const override
    {
        if (FindConfiguration(name))
            dictionaries.append(QStringLiteral("UGLNEW"));
    }
    // Records the name and removes nothing, so a test can see that the request arrived here with
    // the name unchanged.
    void RemoveConfiguration(const QString& name) override { Removed.append(name); }
    bool LayerQueryNames(const QString& name, QStringList& names, QString& missingFileMessage) const override
    {
        // An unknown name fills only the message and returns false; a known one appends to the
        // names and leaves the message alone.
        if (!FindConfiguration(name)) {
            missingFileMessage = QStringLiteral("missing");
            return false;
        }
        names.append(QStringLiteral("SOIL"));
        return true;
    }
    int Generated = 0;
    QStringList Removed;
    TKOwned<TK_Kolvex> Configuration = TK_Kolvex::CreateRoot<TK_Kolvex>();
};

TEST_F(DictionaryRegistrationTest, RegistrationFileRoundTripWithoutGeneratedEntries)
{
    Registration->AddRegistrationItem(QStringLiteral("BODEN"), QStringLiteral("Boden"), false, 1, 5, QStringLiteral(",;"));
    // Generated entries are mixed between the others. The order before saving is BODEN, UGL1,
    // DBDIC, UGL2, and afterwards it is BODEN, DBDIC, UGL1, UGL2, while the file holds just BODEN
    // and DBDIC.
    Registration->AddRegistrationItem(QStringLiteral("UGL1"), QStringLiteral("Generated 1"), true, 1, 0, QString());
    TKClass_DictionaryRegistrationItem* db =
        Registration->AddRegistrationItem(QStringLiteral("DBDIC"), QStringLiteral("Datenbank"), false, 3, 0, QString());
    db->SetIsDatabaseDictionary(true);
    db->SetDatabaseSource(QStringLiteral("CODES"));
    db->SetDatabaseFieldCode(QStringLiteral("C"));
    db->SetDatabaseFieldLong(QStringLiteral("L"));
    db->SetDatabaseFieldNorm(QStringLiteral("N"));
    // These two members are set only to show after the reload that they do not reach the file.
    db->Dic_DatabaseSuccLoad = true;
    db->Dic_DatabaseName = QStringLiteral("MyDB");
    Registration->AddRegistrationItem(QStringLiteral("UGL2"), QStringLiteral("Generated 2"), true, 1, 0, QString());

    Registration->SaveDictionaryRegistration(true, false, SystemFolder());
    // The generated entries are back, in their order, behind the others.
    ASSERT_EQ(Registration->RegistrationItemCount(), 4);
    EXPECT_EQ(Registration->RegistrationItem(2)->Descriptor(), QStringLiteral("UGL1"));
    EXPECT_EQ(Registration->RegistrationItem(3)->Descriptor(), QStringLiteral("UGL2"));
    // The mark has to survive the save. Without it, the next save would write this entry to the
    // file like an ordinary one.
    EXPECT_TRUE(Registration->RegistrationItem(3)->Dic_UGLDict);

    TKOwned<Registration_t> loaded = TK_Kolvex::CreateRoot<Registration_t>();
    // The file is found whatever the case of its name.
    ASSERT_TRUE(QFile::rename(SystemFolder() + QStringLiteral("DICREG.SYS"), SystemFolder() + QStringLiteral("dicreg.sys")));
    loaded->LoadDictionaryRegistration(SystemFolder());
    // Two entries and not four, as the generated ones were left out of the file.
    ASSERT_EQ(loaded->RegistrationItemCount(), 2);
    const TKClass_DictionaryRegistrationItem* boden = loaded->RegistrationItem(0);
    EXPECT_EQ(boden->Descriptor(), QStringLiteral("BODEN"));
    EXPECT_EQ(boden->Options(), 5u);
    EXPECT_EQ(boden->Delimiters(), QStringLiteral(",;"));
    const TKClass_DictionaryRegistrationItem* loadedDb = loaded->RegistrationItem(1);
    EXPECT_TRUE(loadedDb->IsDatabaseDictionary());
    EXPECT_EQ(loadedDb->LanguageID(), 3);
    EXPECT_EQ(QStringList({loadedDb->DatabaseSource(), loadedDb->DatabaseFieldCode(), loadedDb->DatabaseFieldLong(),
                           loadedDb->DatabaseFieldNorm()}),
              QStringList({"CODES", "C", "L", "N"}));
    // Run-time members are not stored.
    EXPECT_FALSE(loadedDb->Dic_DatabaseSuccLoad);
    EXPECT_EQ(loadedDb->Dic_DatabaseName, QString());

    // Saved again into the file of other case: one file, not a second one.
    loaded->SaveToFolder(SystemFolder());
    EXPECT_EQ(QDir(SystemFolder()).entryList({QStringLiteral("*.sys"), QStringLiteral("*.SYS")}, QDir::Files),
              QStringList({"dicreg.sys"}));
}

TEST_F(DictionaryRegistrationTest, GeneratedEntriesAreRegeneratedOrOnlyRefreshed)
{
    TRecordingGroundDescriptions configs;
    // The registry is a local object, so it has to be taken out again before the test ends.
    InstallKolvexGroundDescriptionConfigs(&configs);
    Registration->AddRegistrationItem(QStringLiteral("BODEN"), QStringLiteral("Boden"), false, 1, 0, QString());
    Registration->AddRegistrationItem(QStringLiteral("UGLOLD"), QStringLiteral("Alt"), true, 1, 0, QString());

    // Refresh only: no file, the old generated entry freed and a new one generated.
    Registration->SaveDictionaryRegistration(false, true, SystemFolder());
    EXPECT_FALSE(QFileInfo::exists(SystemFolder() + QStringLiteral("DICREG.SYS")));
    EXPECT_EQ(configs.Generated, 1);
    EXPECT_FALSE(Registration->HasRegistrationItem(QStringLiteral("UGLOLD")));
    EXPECT_TRUE(Registration->HasRegistrationItem(QStringLiteral("UGLNEW")));
    EXPECT_EQ(Registration->RegistrationItemCount(), 2);

    // Holding them writes the file and generates nothing.
    Registration->SaveDictionaryRegistration(true, false, SystemFolder());
    EXPECT_EQ(configs.Generated, 1);
    EXPECT_EQ(Registration->RegistrationItemCount(), 2);
    TKOwned<Registration_t> loaded = TK_Kolvex::CreateRoot<Registration_t>();
    loaded->LoadDictionaryRegistration(SystemFolder());
    EXPECT_EQ(loaded->RegistrationItemCount(), 1);

    // The configuration's answers through the configuration interface.
    IKolvexConfigDictionaries* dictionaries = KolvexConfigDictionaries();
    // The configuration interface is the registration itself seen through one of its bases. The
    // calls below are passed on to the installed registry.
    ASSERT_EQ(dictionaries, static_cast<IKolvexConfigDictionaries*>(Registration));
    EXPECT_EQ(dictionaries->FindGroundDescriptionConfiguration(QStringLiteral("k1ground")), configs.Configuration.get());
    QStringList list;
    dictionaries->GroundDescriptionDictionaries(QStringLiteral("K1GROUND"), list);
    EXPECT_EQ(list, QStringList({"UGLNEW"}));
    QStringList names;
    QString missing;
    // The registry's refusal and its message both have to come through unchanged, as the caller
    // has no other way to learn why the names are missing.
    EXPECT_FALSE(dictionaries->GroundDescriptionLayerQueryNames(QStringLiteral("NONE"), names, missing));
    EXPECT_EQ(missing, QStringLiteral("missing"));
    dictionaries->RemoveGroundDescriptionConfiguration(QStringLiteral("K1GROUND"));
    EXPECT_EQ(configs.Removed, QStringList({"K1GROUND"}));
    InstallKolvexGroundDescriptionConfigs(nullptr);
    // The same interface pointer stays valid without a registry and answers null, so the
    // registration looks at what is installed at the time of the call.
    EXPECT_FALSE(dictionaries->FindGroundDescriptionConfiguration(QStringLiteral("K1GROUND")));
}

TEST_F(DictionaryRegistrationTest, PreviousVersionRegistrationIsConverted)
{
    for (const char* name : {"dicreg_1_0.sys", "dicreg_1_2.sys"}) {
        SCOPED_TRACE(name);
        // QFile::copy does not overwrite, so the file of the previous round has to go first. In
        // the first round there is nothing to remove, which is why the result is not checked.
        QFile::remove(SystemFolder() + QStringLiteral("DICREG.SYS"));
        ASSERT_TRUE(QFile::copy(TestDataPath(QStringLiteral("legacy/") + QString::fromUtf8(name)),
                                SystemFolder() + QStringLiteral("DICREG.SYS")));
        // Loading must replace the entries, not add to them. STALE, and in the second round the
        // entries of the first, have to be gone for the count to be 2.
        Registration->AddRegistrationItem(QStringLiteral("STALE"), QStringLiteral("Stale"), false, 1, 0, QString());
        Registration->LoadDictionaryRegistration(SystemFolder());
        ASSERT_EQ(Registration->RegistrationItemCount(), 2);
        EXPECT_EQ(Registration->RegistrationItem(0)->Descriptor(), QStringLiteral("BODEN"));
        EXPECT_EQ(Registration->RegistrationItem(1)->Descriptor(), QStringLiteral("RUSS"));
        // The Cyrillic name shows that text outside the Latin alphabet survives the conversion of
        // the older formats.
        EXPECT_EQ(Registration->GetDictionaryName(QStringLiteral("RUSS")), QStringLiteral("Грунт"));
    }
    // After the loop the entries are those of the last file, so the database fields are checked
    // for dicreg_1_2.sys only.
    EXPECT_TRUE(Registration->RegistrationItem(1)->IsDatabaseDictionary());
    EXPECT_EQ(Registration->RegistrationItem(1)->DatabaseFieldNorm(), QStringLiteral("NORM"));
}

TEST_F(DictionaryRegistrationTest, StartupLoadsTheRegistrationAndTheCustomerDictionaries)
{
    // No file: an empty registration.
    FreeSystemDictionaryRegistration();
    // The fixture's Registration points at a freed object from here until the loop below sets it
    // again, so the test goes through SystemDictionaryRegistration() in between.
    LoadSystemDictionaryRegistration(SystemFolder());
    ASSERT_TRUE(SystemDictionaryRegistration());
    EXPECT_EQ(SystemDictionaryRegistration()->RegistrationItemCount(), 0);

    SystemDictionaryRegistration()->AddRegistrationItem(QStringLiteral("BODEN"), QStringLiteral("Boden"), false, 1, 0,
                                                        QString());
    SystemDictionaryRegistration()->SaveDictionaryRegistration(true, false, SystemFolder());

    // Settings whose network switch the test turns through On while it is installed.
    struct TSwitch : IKolvexSpecialSettings {
        bool LaborSolution() const override { return false; }
        bool FNetworkFESK() const override { return On; }
        bool On = false;
    } settings;
    // The settings object is a local, so the earlier one is kept and put back as soon as the
    // switch is no longer needed.
    IKolvexSpecialSettings* previous = InstallKolvexSpecialSettings(&settings);
    // The file holds BODEN alone, so with the switch off there is 1 entry, and with it on there
    // are 1 + 2 = 3, the extra ones being WTDGK5 and WTBPKART. Each round frees and loads again
    // because the switch takes effect at start-up.
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        settings.On = on;
        FreeSystemDictionaryRegistration();
        LoadSystemDictionaryRegistration(SystemFolder());
        Registration = SystemDictionaryRegistration();
        EXPECT_EQ(Registration->RegistrationItemCount(), on ? 3 : 1);
        EXPECT_EQ(Registration->GetDictionaryName(QStringLiteral("WTDGK5")), on ? QStringLiteral("(VUZ W-T) DGK 5") : QString());
        EXPECT_EQ(Registration->GetDictionaryName(QStringLiteral("WTBPKART")),
                  on ? QStringLiteral("(VUZ W-T) Bohrpunktkarte") : QString());
    }
    // Registered ones are not added twice.
    Registration->FESK_AddRuntimeDictionaries();
    // The call runs with the switch still on and both entries present, so an unchanged count of 3
    // comes from the check for existing descriptors.
    EXPECT_EQ(Registration->RegistrationItemCount(), 3);
    InstallKolvexSpecialSettings(previous);

    // An unreadable file raises.
    QFile file(SystemFolder() + QStringLiteral("DICREG.SYS"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("garbage");
    file.close();
    // A missing file gives an empty registration, but a damaged one must raise, so that lost
    // entries are not mistaken for a fresh start.
    EXPECT_THROW(LoadSystemDictionaryRegistration(SystemFolder()), EKolvexError);
}

TEST_F(DictionaryRegistrationTest, TheRunsRegistrationIsInstalledWhileItExists)
{
    // One object serves both interfaces. The casts turn its address into that of the matching
    // base, which is what the two global functions return.
    EXPECT_EQ(KolvexDictionaryRegistration(), static_cast<IKolvexDictionaryRegistration*>(Registration));
    EXPECT_EQ(KolvexConfigDictionaries(), static_cast<IKolvexConfigDictionaries*>(Registration));
    Registration->AddRegistrationItem(QStringLiteral("BODEN"), QStringLiteral("Boden"), false, 1, 0, QString());
    EXPECT_TRUE(KolvexConfigHasRegistrationItem(QStringLiteral("boden")));
    EXPECT_EQ(KolvexConfigDictionaries()->RegisteredName(QStringLiteral("BODEN")), QStringLiteral("Boden"));
    EXPECT_EQ(KolvexConfigDictionaries()->DictionaryRegistrationObject(), Registration);
    Registration->CreateInMemDic(QStringLiteral("%IMDA"), QStringLiteral("A"), nullptr, 1);
    // The leading "::" picks the free functions, which other code calls without knowing the
    // registration. They must reach the installed object and ignore case as it does.
    EXPECT_TRUE(::GetDictionaryByDescriptor(QStringLiteral("%imda")));
    EXPECT_TRUE(::CanUseDictionary(QStringLiteral("%IMDA")));

    // A new registration for a definitions holder is a plain, uninstalled catalogue.
    TKOwned<TK_Kolvex> other(KolvexConfigDictionaries()->CreateDictionaryRegistration());
    ASSERT_TRUE(ObjectAs<Registration_t>(other.get()));
    EXPECT_EQ(GetKolvexClass(DictionaryRegistrationClassID), TK_KolvexClass::Of<Registration_t>());
    // Creating another registration must not replace the installed one; otherwise lookups would
    // move to an empty catalogue.
    EXPECT_EQ(KolvexConfigDictionaries(), static_cast<IKolvexConfigDictionaries*>(Registration));

    FreeSystemDictionaryRegistration();
    // The object is gone, so the fixture's pointer is cleared at once and set again only after the
    // new registration exists.
    Registration = nullptr;
    EXPECT_FALSE(KolvexDictionaryRegistration());
    EXPECT_FALSE(KolvexConfigDictionaries());
    // Without a registration the free function answers null, so callers may still ask after it has
    // been freed.
    EXPECT_FALSE(::GetDictionaryByDescriptor(QStringLiteral("%IMDA")));
    // Created again, it starts empty.
    CreateSystemDictionaryRegistration();
    Registration = SystemDictionaryRegistration();
    EXPECT_EQ(Registration->RegistrationItemCount(), 0);
    EXPECT_EQ(Registration->LoadedDictionaryCount(), 0);
}

TEST_F(DictionaryRegistrationTest, SavingWritesTheFileAndTheMapGridCompanion)
{
    Registration->AddRegistrationItem(QStringLiteral("WTDGK5"), QStringLiteral("(VUZ W-T) DGK 5"), false, 1, 0, QString());
    WriteDictionaryFile(SystemFolder(), QStringLiteral("WTDGK5.KSD"), QStringLiteral("WTDGK5"),
                        {QStringLiteral("4500 5700=Blatt A"), QStringLiteral("4600 5700=Blatt B")});
    // The companion holds an older code list.
    WriteDictionaryFile(SystemFolder(), QStringLiteral("WTDGK5R.KSD"), QStringLiteral("WTDGK5R"),
                        {QStringLiteral("OLD=Alt")});
    TKClass_Dictionary* grid = Registration->LoadDictionary(QStringLiteral("WTDGK5"), nullptr);
    ASSERT_TRUE(grid);
    // Only codes that equal their database code go into the companion. Item 0 has "4500 5700" on
    // both sides and is taken; item 1 has "other" against "4600 5700" and is left out. The
    // companion therefore ends with Blatt A alone, and OLD is gone.
    grid->Codes()->CodeItem(0)->SetCodeDB(QStringLiteral("4500 5700"));
    grid->Codes()->CodeItem(1)->SetCodeDB(QStringLiteral("other"));
    const QString target = Root() + QStringLiteral("OUT/");
    QDir().mkpath(target);
    // A single call has to write two files into the empty folder: the dictionary under the
    // spelling of the request, hence wtdgk5.KSD, and the companion under its fixed name
    // WTDGK5R.KSD.
    Registration->SaveDictionary(QStringLiteral("wtdgk5"), target);
    EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral("wtdgk5.KSD")));
    ASSERT_TRUE(QFileInfo::exists(target + QStringLiteral("WTDGK5R.KSD")));
    // A separate registration reads the result, so the check rests on the file and not on a
    // dictionary that is already loaded.
    TKOwned<Registration_t> reader = TK_Kolvex::CreateRoot<Registration_t>();
    const TKClass_Dictionary* companion = reader->LoadStreamDictionary(QStringLiteral("WTDGK5R"), target);
    // The companion's codes are replaced by those whose database code is the code itself,
    // with their texts.
    EXPECT_EQ(CodesOf(companion), QStringList({"4500 5700=Blatt A"}));

    // The grid cell of a point, through the table layer's interface.
    QString cell;
    IKolvexDictionaryRegistration* tables = KolvexDictionaryRegistration();
    // In thousands the point is 4501.0 and 5701.5, which lies in the cell "4500 5700". With 4400.0
    // as the first value no code of the dictionary fits, so the answer is false, just as for an
    // unknown dictionary.
    EXPECT_TRUE(tables->FESK_GetDGK5(QStringLiteral("wtdgk5"), 4501000.0, 5701500.0, cell));
    EXPECT_EQ(cell, QStringLiteral("4500 5700"));
    EXPECT_FALSE(tables->FESK_GetDGK5(QStringLiteral("WTDGK5"), 4400000.0, 5701500.0, cell));
    EXPECT_FALSE(tables->FESK_GetDGK5(QStringLiteral("NONE"), 4501000.0, 5701500.0, cell));

    // Not loaded: nothing.
    Registration->SaveDictionary(QStringLiteral("NONE"), target);
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("NONE.KSD")));
}

TEST_F(DictionaryRegistrationTest, SaveFailuresNameTheDictionaryAndKeepThePreviousFile)
{
    Registration->AddRegistrationItem(QStringLiteral("WTDGK5"), QStringLiteral("(VUZ W-T) DGK 5"), false, 1, 0, QString());
    WriteDictionaryFile(SystemFolder(), QStringLiteral("WTDGK5.KSD"), QStringLiteral("WTDGK5"), {QStringLiteral("A=a")});
    // The grid dictionary itself is good and loads; only the companion next to it cannot be read.
    // The save has to fail because of the second file.
    QFile companionFile(SystemFolder() + QStringLiteral("WTDGK5R.KSD"));
    ASSERT_TRUE(companionFile.open(QIODevice::WriteOnly));
    companionFile.write("unreadable companion");
    companionFile.close();
    ASSERT_TRUE(Registration->LoadDictionary(QStringLiteral("WTDGK5"), nullptr));
    try {
        Registration->SaveDictionary(QStringLiteral("WTDGK5"), SystemFolder());
        FAIL() << "no error";
    } catch (const EKolvexError& e) {
        // The message names the display name from the entry and not the descriptor, unlike the
        // message of a failed load.
        EXPECT_EQ(e.Errors().last(), QStringLiteral("The dictionary '(VUZ W-T) DGK 5' could not be saved."));
    }
    // The file is compared byte by byte, since it cannot be loaded: a failed save must leave it
    // just as it was.
    EXPECT_EQ(FileBytes(SystemFolder() + QStringLiteral("WTDGK5R.KSD")), QByteArray("unreadable companion"));

    // A descriptor that is no plain file name is never written.
    const QStringList lines = {QStringLiteral("A\ta")};
    // An in-memory dictionary accepts this descriptor, so the refusal has to come when saving.
    // Joined to the system folder, "../ESCAPE" would land one level up in Root, which is where the
    // last check looks.
    Registration->CreateInMemDic(QStringLiteral("../ESCAPE"), QStringLiteral("Escape"), &lines, 1);
    EXPECT_THROW(Registration->SaveDictionary(QStringLiteral("../ESCAPE"), SystemFolder()), EKolvexError);
    EXPECT_FALSE(QFileInfo::exists(Root() + QStringLiteral("ESCAPE.KSD")));
}

TEST_F(DictionaryRegistrationTest, CopiesDictionariesBetweenSystemFolders)
{
    const QString source = Root() + QStringLiteral("SOURCE/");
    const QString target = Root() + QStringLiteral("TARGET/");
    // The names tell how the source stands to the target: NEWER and OLDER exist on both sides,
    // MISSING only in the source. The texts "neu", "alt" and "ziel" show later which file is in
    // place.
    WriteDictionaryFile(source, QStringLiteral("NEWER.KSD"), QStringLiteral("NEWER"), {QStringLiteral("N=neu")});
    WriteDictionaryFile(source, QStringLiteral("OLDER.KSD"), QStringLiteral("OLDER"), {QStringLiteral("O=neu")});
    WriteDictionaryFile(source, QStringLiteral("MISSING.KSD"), QStringLiteral("MISSING"), {QStringLiteral("M=neu")});
    WriteDictionaryFile(target, QStringLiteral("NEWER.KSD"), QStringLiteral("NEWER"), {QStringLiteral("N=alt")});
    WriteDictionaryFile(target, QStringLiteral("OLDER.KSD"), QStringLiteral("OLDER"), {QStringLiteral("O=ziel")});
    // All times start from one value and lie whole days apart, so their order depends neither on
    // the speed of the test nor on how finely the file system stores times.
    const QDateTime now = QDateTime::currentDateTime();
    // The target of NEWER is older than its source; the target of OLDER is newer. The paths are
    // QStrings: a pair deduced from "target + ..." would hold a string builder whose operands
    // are gone when the loop runs.
    const std::pair<QString, QDateTime> times[] = {
        {target + QStringLiteral("NEWER.KSD"), now.addDays(-2)},
        {source + QStringLiteral("NEWER.KSD"), now.addDays(-1)},
        {source + QStringLiteral("OLDER.KSD"), now.addDays(-2)},
        {target + QStringLiteral("OLDER.KSD"), now.addDays(-1)},
    };
    // The times are set after all files have been written, as each write would set them anew.
    for (const auto& [path, time] : times)
        ASSERT_TRUE(SetTestFileTime(path, time)) << path.toStdString();

    TKOwned<Registration_t> sourceRegistration = TK_Kolvex::CreateRoot<Registration_t>();
    // Two database entries in the source: DBKEEP names no table, DBNEW names SRC but no fields.
    TKClass_DictionaryRegistrationItem* undefined =
        sourceRegistration->AddRegistrationItem(QStringLiteral("DBKEEP"), QStringLiteral("Quelle"), false, 1, 0, QString());
    undefined->SetIsDatabaseDictionary(true);
    TKClass_DictionaryRegistrationItem* defined =
        sourceRegistration->AddRegistrationItem(QStringLiteral("DBNEW"), QStringLiteral("Quelle 2"), false, 1, 0, QString());
    defined->SetIsDatabaseDictionary(true);
    defined->SetDatabaseSource(QStringLiteral("SRC"));
    sourceRegistration->AddRegistrationItem(QStringLiteral("MISSING"), QStringLiteral("Fehlt"), false, 2, 0, QString());

    TKOwned<Registration_t> targetRegistration = TK_Kolvex::CreateRoot<Registration_t>();
    // In the target both entries have a full set of table and fields, so the result shows which
    // values were kept and which were taken from the source.
    for (const char* name : {"DBKEEP", "DBNEW"}) {
        TKClass_DictionaryRegistrationItem* own = targetRegistration->AddRegistrationItem(
            QString::fromUtf8(name), QStringLiteral("Ziel"), false, 1, 0, QString());
        own->SetIsDatabaseDictionary(true);
        own->SetDatabaseSource(QStringLiteral("OWN"));
        own->SetDatabaseFieldCode(QStringLiteral("OC"));
        own->SetDatabaseFieldLong(QStringLiteral("OL"));
        own->SetDatabaseFieldNorm(QStringLiteral("ON"));
    }

    // While the guard lives, progress calls arrive in this recorder, so the test can check them
    // without a window.
    TKRecordingInteraction interaction;
    TKInteractionGuard guard(interaction);
    // Through the configuration interface, as the object-type commands call it.
    KolvexConfigDictionaries()->CopyDictionariesByList(
        {QStringLiteral("NEWER"), QStringLiteral("OLDER"), QStringLiteral("MISSING"), QStringLiteral("DBKEEP"),
         QStringLiteral("DBNEW")},
        sourceRegistration.get(), source, targetRegistration.get(), target);
    EXPECT_EQ(interaction.Captions, QStringList({"Copy dictionary"}));
    // Each descriptor is announced in the order of the list, database dictionaries and files that
    // are not copied included, under one caption and with one stop at the end.
    EXPECT_EQ(interaction.Texts, QStringList({"NEWER", "OLDER", "MISSING", "DBKEEP", "DBNEW"}));
    EXPECT_EQ(interaction.Stops, 1);

    TKOwned<Registration_t> reader = TK_Kolvex::CreateRoot<Registration_t>();
    // NEWER was older in the target and is replaced, OLDER was newer there and keeps its content,
    // and MISSING is copied because there was nothing to compare it with.
    EXPECT_EQ(CodesOf(reader->LoadStreamDictionary(QStringLiteral("NEWER"), target)), QStringList({"N=neu"}));
    EXPECT_EQ(CodesOf(reader->LoadStreamDictionary(QStringLiteral("OLDER"), target)), QStringList({"O=ziel"}));
    EXPECT_EQ(CodesOf(reader->LoadStreamDictionary(QStringLiteral("MISSING"), target)), QStringList({"M=neu"}));

    // Entries: the missing one added as a copy, the database ones taken over with the target's
    // own table and fields where the source names none.
    EXPECT_EQ(targetRegistration->GetDictionaryName(QStringLiteral("MISSING")), QStringLiteral("Fehlt"));
    EXPECT_EQ(targetRegistration->GetRegistrationItemByDescriptor(QStringLiteral("MISSING"))->LanguageID(), 2);
    // DBKEEP takes its display name from the source, but the source names no table, so the target
    // keeps OWN, OC, OL and ON.
    const TKClass_DictionaryRegistrationItem* kept = targetRegistration->GetRegistrationItemByDescriptor(QStringLiteral("DBKEEP"));
    EXPECT_EQ(kept->DisplayName(), QStringLiteral("Quelle"));
    EXPECT_EQ(QStringList({kept->DatabaseSource(), kept->DatabaseFieldCode(), kept->DatabaseFieldLong(), kept->DatabaseFieldNorm()}),
              QStringList({"OWN", "OC", "OL", "ON"}));
    const TKClass_DictionaryRegistrationItem* replaced =
        targetRegistration->GetRegistrationItemByDescriptor(QStringLiteral("DBNEW"));
    // DBNEW has a table in the source, so that one wins and the code field becomes empty as in the
    // source. The old OC belonged to the table OWN and is not mixed in.
    EXPECT_EQ(replaced->DatabaseSource(), QStringLiteral("SRC"));
    EXPECT_EQ(replaced->DatabaseFieldCode(), QString());
    // The registration is not saved here.
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("DICREG.SYS")));
    // Copying changes the target registration in memory only, so the caller has to save it as a
    // separate step.
    KolvexConfigDictionaries()->SaveRegistrationToFolder(targetRegistration.get(), target);
    EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral("DICREG.SYS")));

    // Without a source registration nothing happens; a bad descriptor is refused.
    Registration->CopyDictionariesByList({QStringLiteral("NEWER")}, nullptr, target, source);
    EXPECT_THROW(targetRegistration->CopyDictionariesByList({QStringLiteral("../NEWER")}, sourceRegistration.get(),
                                                            target, source),
                 EKolvexError);
}

TEST_F(DictionaryRegistrationTest, CodeServicesOfOneCode)
{
    // The codes are given as S, M but kept sorted as M, S, which is why the long texts further
    // down come back as Mess, Sand.
    TKOwned<TKClass_Dictionary> made = MakeDictionary(QStringLiteral("SIGNS"), {QStringLiteral("S=Sand"), QStringLiteral("M=Mess")});
    TKClass_DictionaryCode* sand = made->Codes()->SEARCH_SearchCode(QStringLiteral("S"), false);
    sand->SetTranslateOptionTopDepthOnly(true);
    sand->SetDefaultNormText(QStringLiteral("S-Norm"));
    TKClass_DictionaryCodeSign* sign = sand->GetCodeDefs()->DefaultCodeDef()->GetSign();
    // The default definition gets sign 5 and the one for language 2 gets sign 9, so the drawn
    // number alone tells which definition was used.
    sign->SetSign1(5);
    sign->SetSignColor(0x0000FF);
    TKClass_DictionaryCodeDef* english = sand->GetCodeDefs()->LanguageCodeDefNeeded(2);
    english->SetLong(QStringLiteral("sand"));
    english->GetSign()->SetSign1(9);
    made->Codes()->SEARCH_SearchCode(QStringLiteral("M"), false)->SetSyntaxOptionMeasurementPoint(true);
    // The file carries another descriptor than its name. Loading it as SIGNS replaces that
    // descriptor, and the calls below can use the plain name. No entry is needed, because the file
    // lies in the system folder.
    made->Description()->SetDescriptor(QStringLiteral("%IMDSIGNS"));
    made->SaveKolvexClassToFile(SystemFolder() + QStringLiteral("SIGNS.KSD"));
    ASSERT_TRUE(Registration->LoadDictionary(QStringLiteral("SIGNS"), nullptr));

    bool topOnly = false;
    TDrawSign drawn;
    // Language 0 asks for the default definition, which here is that of language 1. The dictionary
    // name is matched without case.
    const TKClass_DictionaryCodeDef* used =
        Registration->SIGN_CalculateSingleSign(QStringLiteral("S"), QStringLiteral("signs"), topOnly, drawn, 0);
    ASSERT_TRUE(used);
    EXPECT_EQ(used->LanguageID(), 1);
    EXPECT_TRUE(topOnly);
    EXPECT_EQ(drawn.MainSign[0].SIdx, 5);
    EXPECT_EQ(drawn.SignColor, 0x0000FFu);
    used = Registration->SIGN_CalculateSingleSign(QStringLiteral("S"), QStringLiteral("SIGNS"), topOnly, drawn, 2);
    ASSERT_TRUE(used);
    EXPECT_EQ(drawn.MainSign[0].SIdx, 9);
    // Unknown codes, languages, dictionaries and the case of the code.
    struct Case {
        const char* code;
        const char* dictionary;
        quint16 language;
    };
    // Each row has one reason to fail: a code in the wrong case, an empty code, an unknown
    // dictionary, and a language without a definition.
    for (const Case& c : {Case{"s", "SIGNS", 0}, Case{"", "SIGNS", 0}, Case{"S", "NONE", 0}, Case{"S", "SIGNS", 7}}) {
        SCOPED_TRACE(c.code);
        // Both outputs start with values that differ from a reset, so the check shows that a
        // failed call clears the sign and does not leave the one of an earlier call.
        drawn.MainSign[0].SIdx = 3;
        topOnly = true;
        EXPECT_FALSE(Registration->SIGN_CalculateSingleSign(QString::fromUtf8(c.code), QString::fromUtf8(c.dictionary),
                                                            topOnly, drawn, c.language));
        EXPECT_EQ(drawn.MainSign[0].SIdx, 0);
        EXPECT_EQ(topOnly, c.language == 7);   // found, but without a definition of the language
    }

    EXPECT_EQ(Registration->GetDefaultNormText(QStringLiteral("S"), QStringLiteral("SIGNS")), QStringLiteral("S-Norm"));
    EXPECT_EQ(Registration->GetDefaultNormText(QStringLiteral("S"), QStringLiteral("NONE")), QString());
    EXPECT_TRUE(Registration->CODEIsMeasurementPointCode(QStringLiteral("M"), QStringLiteral("SIGNS")));
    EXPECT_FALSE(Registration->CODEIsMeasurementPointCode(QStringLiteral("S"), QStringLiteral("SIGNS")));
    EXPECT_FALSE(Registration->CODEIsWellDesignPoint(QStringLiteral("M"), QStringLiteral("NONE")));

    TStringList longs;
    // The last argument decides what an unknown dictionary gives: true adds one empty line, false
    // adds nothing.
    Registration->GetDefaultLongs(QStringLiteral("NONE"), longs, true);
    EXPECT_EQ(longs.ToQStringList(), QStringList({QString()}));
    longs.Clear();
    Registration->GetDefaultLongs(QStringLiteral("NONE"), longs, false);
    EXPECT_EQ(longs.Count(), 0);
    Registration->GetDefaultLongs(QStringLiteral("SIGNS"), longs, false);
    EXPECT_EQ(longs.ToQStringList(), QStringList({"Mess", "Sand"}));

    // Translation waits for the code strings; without the dictionary the content stays.
    QString result;
    Registration->TRANSLATE_Content(QStringLiteral("NONE"), QStringLiteral("S,T"), result, {}, TTranslateTextKind(0));
    EXPECT_EQ(result, QStringLiteral("S,T"));
}

TEST_F(DictionaryRegistrationTest, SEP3DictionariesArePreparedForConversion)
{
    const QStringList additives = {QStringLiteral("gw=Grundwasser"), QStringLiteral("gwa=angebohrt"), QStringLiteral("x=anders")};
    const QStringList soil = {QStringLiteral("c=c"), QStringLiteral("d=d")};
    for (const QString& descriptor : {QStringLiteral("SGZUSA"), QStringLiteral("LBZUSA")}) {
        const QStringList lines = [&] {
            QStringList result;
            // CreateInMemDic wants a tab where these strings have '=', so "gw=Grundwasser" becomes
            // "gw", a tab and "Grundwasser". The entry is const, hence the copy before replace
            // changes it.
            for (const QString& entry : additives)
                result.append(QString(entry).replace(u'=', u'\t'));
            return result;
        }();
        Registration->CreateInMemDic(descriptor, descriptor, &lines, 1);
    }
    const QStringList soilLines = {QStringLiteral("c\tc"), QStringLiteral("d\td")};
    Registration->CreateInMemDic(QStringLiteral("S3SART"), QStringLiteral("Bodenart"), &soilLines, 1);
    // Works on dictionaries that are already loaded under these descriptors and returns nothing,
    // so they have to be created first and the effect is read from them afterwards.
    Registration->SEP3_PrepareDicsForConv();

    for (const QString& descriptor : {QStringLiteral("SGZUSA"), QStringLiteral("LBZUSA")}) {
        SCOPED_TRACE(descriptor.toStdString());
        const TKClass_Dictionary* dictionary = Registration->FindLoadedDictionary(descriptor);
        // gw and gwa both get group 2 but different graphics, 1 and 11. The code x is not one of
        // those prepared and keeps 0 for both.
        const struct {
            const char* code;
            quint8 group;
            quint16 graphic;
        } expected[] = {{"gw", 2, 1}, {"gwa", 2, 11}, {"x", 0, 0}};
        for (const auto& e : expected) {
            const TKClass_DictionaryCode* code = dictionary->Codes()->SEARCH_SearchCode(QString::fromUtf8(e.code), false);
            ASSERT_TRUE(code);
            EXPECT_EQ(code->SymbolLogGroup(), e.group) << e.code;
            EXPECT_EQ(code->GetCodeDefs()->DefaultCodeDef()->GetGraphic()->GraphicType(), e.graphic) << e.code;
        }
    }
    // The preparation takes the code c out of S3SART and leaves the others, so d alone remains.
    EXPECT_EQ(CodesOf(Registration->FindLoadedDictionary(QStringLiteral("S3SART"))), QStringList({"d=d"}));
}

TEST_F(DictionaryRegistrationTest, ObjectPathsResolveRegisteredDictionaries)
{
    Registration->AddRegistrationItem(QStringLiteral("BODEN"), QStringLiteral("Boden"), false, 1, 0, QString());
    WriteDictionaryFile(SystemFolder(), QStringLiteral("BODEN.KSD"), QStringLiteral("BODEN"), {QStringLiteral("S=Sand")});
    WriteDictionaryFile(SystemFolder(), QStringLiteral("FREE.KSD"), QStringLiteral("FREE"), {QStringLiteral("S=Sand")});

    auto step = TK_Kolvex::CreateRoot<TKClass_KolvexObjectPathItem>();
    step->SetKolvexObjectIdentifier(QStringLiteral("boden"));
    // The step brings the identifier in and takes the state out, so both the returned object and
    // the state have to be checked. Nothing was loaded before, so resolving the path also loads
    // the dictionary.
    TK_Kolvex* found = Registration->ObjectPathFindItem(DictionaryClassID, step.get());
    ASSERT_TRUE(found);
    EXPECT_EQ(found, Registration->FindLoadedDictionary(QStringLiteral("BODEN")));
    EXPECT_EQ(step->PathItemState(), cpts_Successful);

    // An unregistered dictionary is an invalid identifier, even with a file.
    auto unregistered = TK_Kolvex::CreateRoot<TKClass_KolvexObjectPathItem>();
    unregistered->SetKolvexObjectIdentifier(QStringLiteral("FREE"));
    // LoadDictionary would accept FREE because its file lies in the system folder. A path needs an
    // entry, so this one is refused before anything is loaded and the count stays at 1.
    EXPECT_FALSE(Registration->ObjectPathFindItem(DictionaryClassID, unregistered.get()));
    EXPECT_EQ(unregistered->PathItemState(), cpts_InvalidObjectIdentifier);
    EXPECT_EQ(Registration->LoadedDictionaryCount(), 1);

    // Other classes take the default resolution and load nothing.
    auto items = TK_Kolvex::CreateRoot<TKClass_KolvexObjectPathItem>();
    items->SetKolvexObjectIdentifier(QStringLiteral("FREE"));
    EXPECT_NE(Registration->ObjectPathFindItem(DictionaryRegistrationItemClassID, items.get()), found);
    EXPECT_EQ(Registration->LoadedDictionaryCount(), 1);
}

TEST_F(DictionaryRegistrationTest, RussianEndingsComeFromTheMessages)
{
    // The fixture empties the table before each test, so the endings seen below must come from the
    // call that follows.
    EXPECT_EQ(RussianGrammatik().ReplaceEnding, QString());
    PrepareRussianGrammatik();
    EXPECT_EQ(RussianGrammatik().ReplaceEnding, QStringLiteral("ий"));
    // The table is indexed by the kcgrat constants; kcgrat_frau picks the third ending, as the
    // check of "ая" at the end shows.
    const std::array<QString, 5> expected = {QStringLiteral("ый"), QStringLiteral("ый"), QStringLiteral("ая"),
                                             QStringLiteral("ое"), QStringLiteral("ые")};
    EXPECT_EQ(RussianGrammatik().Endings, expected);
    ResetRussianGrammatik();
    EXPECT_EQ(RussianGrammatik().Endings[kcgrat_frau], QString());

    // The start-up steps of the system files fill it together with the registration.
    FreeSystemDictionaryRegistration();
    LoadDictionarySystemFiles();
    // The old registration was freed, so the pointer is fetched again for the checks and for any
    // later use.
    Registration = SystemDictionaryRegistration();
    EXPECT_TRUE(Registration);
    EXPECT_EQ(RussianGrammatik().Endings[kcgrat_frau], QStringLiteral("ая"));
}

// Prepares entries in three states: BODEN held in memory, BROKEN with a file that cannot be read,
// and NEVER with neither a file nor a loaded dictionary. Check runs one validation against them
// and hands back the result and its message.
class DictionaryValidationTest : public DictionaryRegistrationTest {
protected:
    void SetUp() override
    {
        DictionaryRegistrationTest::SetUp();
        // A failed assertion only leaves the base SetUp, not this one. Without this check the
        // lines below could run with a null Registration.
        if (HasFatalFailure())
            return;
        Registration->AddRegistrationItem(QStringLiteral("BODEN"), QStringLiteral("Boden"), false, 1, 0, QString());
        Registration->AddRegistrationItem(QStringLiteral("BROKEN"), QStringLiteral("Kaputt"), false, 1, 0, QString());
        Registration->AddRegistrationItem(QStringLiteral("NEVER"), QStringLiteral("Nie"), false, 1, 0, QString());
        Soil = MakeSoilLike();
        QFile broken(SystemFolder() + QStringLiteral("BROKEN.KSD"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("broken");
    }
    // BODEN with S Sand, T Ton and a class tree whose class SAND holds S and class LEER none.
    TKClass_Dictionary* MakeSoilLike()
    {
        const QStringList lines = {QStringLiteral("S\tSand"), QStringLiteral("T\tTon")};
        // The in-memory dictionary takes the descriptor of an existing entry, so BODEN counts as
        // loaded without a file. The registration owns it.
        TKClass_Dictionary* dictionary = Registration->CreateInMemDic(QStringLiteral("BODEN"), QStringLiteral("Boden"), &lines, 1);
        return dictionary;
    }
    bool Check(TVAL_InpFldType type, const QString& dictionary, const QString& content, QString& message,
               const QString& classData = QString())
    {
        // The message and the layer type start with values that a valid run must overwrite, so a
        // forgotten reset shows up in whichever test calls this. The caller gets an empty message
        // when the content is accepted.
        TTK_ValidInfo info;
        info.FieldDictionary = dictionary;
        info.DictionaryClass = classData;
        info.ErrorMessage = QStringLiteral("stale");
        info.LayerValidType = rt_sep3;
        const bool valid = Registration->ValidateDictionary(type, content, info);
        message = info.ErrorMessage;
        EXPECT_EQ(info.LayerValidType, rt_standard);
        return valid;
    }
    TKClass_Dictionary* Soil = nullptr;
};

TEST_F(DictionaryValidationTest, FieldContentsAgainstTheirDictionaries)
{
    const QString notInList = QStringLiteral("Entry could not be found in the pre-defined list. Please choose an entry from the list");
    struct Case {
        TVAL_InpFldType type;
        const char* dictionary;
        const char* content;
        bool valid;
        QString message;
    };
    // The first group checks codes, where case matters: "S" passes and "s" does not. The second
    // group checks long texts. If the dictionary is not loaded, a code is accepted unchecked, but
    // a long text is refused, as it cannot be turned into a code. Empty content passes in both
    // groups, even without the dictionary.
    const Case cases[] = {
        {TVQC_Single, "BODEN", "S", true, QString()},
        {TVQC_Single, "boden", "T", true, QString()},
        {TVQC_Single, "BODEN", "s", false, QStringLiteral("The entry cannot be found in the dictionary BODEN !")},
        {TVQC_Single, "BODEN", "", true, QString()},
        {TVKK_EditK, "BODEN", "X", false, QStringLiteral("The entry cannot be found in the dictionary BODEN !")},
        {TVQC_Single, "NEVER", "X", true, QString()},       // not loaded: accepted
        {TVQC_Single, "UNKNOWN", "X", true, QString()},
        {TVQK_Single, "BODEN", "Sand", true, QString()},
        {TVQK_SingleNorm, "BODEN", "Ton", true, QString()},
        {TVQK_Single, "BODEN", "Kies", false, notInList},
        {TVQK_Single, "NEVER", "Sand", false, notInList},   // long texts need the dictionary
        {TVQK_Single, "NEVER", "", true, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dictionary) + " " + c.content);
        QString message;
        EXPECT_EQ(Check(c.type, QString::fromUtf8(c.dictionary), QString::fromUtf8(c.content), message), c.valid);
        // Compared for accepted contents too, where the message has to be empty and must not keep
        // the "stale" that Check puts in.
        EXPECT_EQ(message, c.message);
    }

    // The hint the frames install replaces the plain text.
    SetKolvexNotInListHint([] { return QStringLiteral("hint with key"); });
    QString message;
    EXPECT_FALSE(Check(TVQK_Single, QStringLiteral("BODEN"), QStringLiteral("Kies"), message));
    EXPECT_EQ(message, QStringLiteral("hint with key"));
    // The hint is global, so an empty function is set to bring the plain text back for the tests
    // that follow.
    SetKolvexNotInListHint({});
}

TEST_F(DictionaryValidationTest, ClassRestrictionsThatSelectNothing)
{
    const QString emptyClass = QStringLiteral("The number of codes from the dictionary 'BODEN' that can be used for this entry "
                                              "field is limited. The current limitation has resulted in an empty list. "
                                              "Hence you cannot make an entry in this field.");
    QString message;
    // Class data of one element select nothing.
    EXPECT_FALSE(Check(TVQC_Single, QStringLiteral("BODEN"), QStringLiteral("S"), message, QStringLiteral("U\tNONE")));
    EXPECT_EQ(message, emptyClass);
    EXPECT_FALSE(Check(TVQK_Single, QStringLiteral("BODEN"), QStringLiteral("Sand"), message, QStringLiteral("U\tNONE")));
    EXPECT_EQ(message, emptyClass);
}

TEST_F(DictionaryValidationTest, AFailedLoadIsToldOnceAndTheContentAccepted)
{
    TKRecordingInteraction interaction;
    TKInteractionGuard guard(interaction);
    // The load fails and the registration remembers it for this descriptor. The warning is not
    // shown here but by the first validation that needs the dictionary.
    EXPECT_THROW(Registration->LoadDictionary(QStringLiteral("BROKEN"), nullptr), EKolvexError);
    QString message;
    // Content that cannot be checked is accepted without a message in the field. The user is told
    // by a separate warning, which quotes "broken" as the field wrote it.
    EXPECT_TRUE(Check(TVQC_Single, QStringLiteral("broken"), QStringLiteral("X"), message));
    EXPECT_EQ(message, QString());
    ASSERT_EQ(interaction.Notices.size(), 1);
    EXPECT_EQ(interaction.Notices.at(0).Msg, QStringLiteral("The necessary dictionary broken could not be loaded."));
    EXPECT_EQ(interaction.Notices.at(0).DlgType, mtWarning);
    // Later checks of the descriptor stay silent; a never-loaded dictionary tells nothing.
    EXPECT_TRUE(Check(TVQC_Single, QStringLiteral("BROKEN"), QStringLiteral("Y"), message));
    EXPECT_TRUE(Check(TVQC_Single, QStringLiteral("NEVER"), QStringLiteral("Y"), message));
    EXPECT_EQ(interaction.Notices.size(), 1);

    // Once the file is repaired and loaded, contents are checked again.
    WriteDictionaryFile(SystemFolder(), QStringLiteral("BROKEN.KSD"), QStringLiteral("BROKEN"), {QStringLiteral("A=a")});
    // A successful load ends the state of failure. X is now really compared with the codes, of
    // which there is only A, and is refused, with no further warning.
    ASSERT_TRUE(Registration->LoadDictionary(QStringLiteral("BROKEN"), nullptr));
    EXPECT_FALSE(Check(TVQC_Single, QStringLiteral("BROKEN"), QStringLiteral("X"), message));
    EXPECT_EQ(message, QStringLiteral("The entry cannot be found in the dictionary BROKEN !"));
    EXPECT_EQ(interaction.Notices.size(), 1);
}

TEST_F(DictionaryValidationTest, SeveralCodesGoThroughTheCodeStringChecks)
{
    QString message;
    // S is a code of BODEN and Q is not, so one unknown part is enough to refuse the whole string.
    // The wording comes from the code string checks, so the test only asks that there is a
    // message.
    EXPECT_FALSE(Registration->ValidateMultiCode(QStringLiteral("S,Q"), QStringLiteral("BODEN"), message));
    EXPECT_FALSE(message.isEmpty());
}

} // namespace
} // namespace TK_DictionaryRegistration_test
