// The link configuration file: round trips of an empty and a full configuration, a file of
// version 2 with 8-bit texts, a file of another kind, a newer and a damaged file, and the
// defaults the configuration finishes after every load.

#include "foundation/TK_Pendra_Config.h"

#include "config/TK_InputPropertiesValues.h"
#include "config/TK_InputProperty.h"
#include "config/TK_InputPropertyValue.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_Stream.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "foundation/PendraLinkIDs.h"
#include "foundation/TK_PendraO_Action.h"
#include "foundation/TK_PendraO_Actions.h"
#include "foundation/TK_PendraO_Analyse.h"
#include "foundation/TK_PendraO_Analyses.h"
#include "foundation/TK_PendraO_ModelNorm.h"
#include "foundation/TK_PendraO_ModelNorms.h"
#include "foundation/TK_Pendra_Analyses.h"
#include "foundation/TK_Pendra_FoundationClass.h"
#include "foundation/TK_Pendra_FoundationClasses.h"
#include "foundation/TK_Pendra_FoundationType.h"
#include "foundation/TK_Pendra_FoundationTypes.h"
#include "foundation/TK_Pendra_UnitConfig.h"
#include "foundation/TK_Pendra_UnitSystem.h"
#include "foundation/TK_Pendra_UnitSystems.h"
#include "tests/foundation/Foundation_fixture.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <gtest/gtest.h>

namespace TK_Pendra_Config_test {
namespace {

// Decodes the literal as UTF-8, so an expected text such as "2.0 Bär" becomes proper Unicode. The
// 8-bit texts of the version 2 file must not go through here; they are built as raw bytes.
QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

// A file that can't be opened marks the test as failed but doesn't stop it: the function returns a
// value, so it can't use ASSERT, and the caller goes on with an empty array.
QByteArray ReadAll(const QString& fileName)
{
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    return file.readAll();
}

// ASSERT_TRUE needs a function returning void and leaves this function alone, so after a failed
// open the calling test still runs on. The file is closed when the function returns, and the
// caller can load it at once.
void WriteAll(const QString& fileName, const QByteArray& bytes)
{
    // QFile creates the file but not its folders, and the tests use subfolders such as "old" and
    // "bad" that may not exist yet.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The identified header of a configuration file of the version.
QByteArray Header(quint8 major, quint8 minor, const QByteArray& identifier = QByteArrayLiteral("KOLVEX-PENDRACONFIG"))
{
    // The layout is a 16-bit zero, the identifier, then one byte each for the major and the minor
    // version. Tests compare it with the start of saved files and also put it before bodies of
    // their own, so it must match what saving a configuration writes.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TSWriter writer(&buffer);
    writer.WriteWord16(0);
    writer.WriteAnsiString(identifier);
    writer.WriteByte(major);
    writer.WriteByte(minor);
    // The writer is destroyed after the return value is set up, so whatever it still holds has to
    // reach the array here.
    writer.Flush();
    return bytes;
}

// A configuration of version 2: 8-bit texts, the version "2.0 Bär" and one unit system
// "München".
QByteArray VersionTwoFile()
{
    QByteArray bytes = Header(2, 0);
    // Append starts writing behind the header. With WriteOnly alone the buffer would start at
    // position 0 and write over it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly | QIODevice::Append);
    TSWriter writer(&buffer);
    // Writes the record that opens an object: a 1, the ident within the parent, the class ID and
    // the number of direct children. No end mark follows, so the reader depends on the count.
    const auto object = [&](quint8 ident, quint16 classId, qint32 children) {
        writer.WriteByte(1);
        writer.WriteByte(ident);
        writer.WriteWord16(classId);
        writer.WriteInt32(children);
    };
    // Writes one text property: type code, ident, then the value's bytes as they are, without any
    // conversion to Unicode.
    const auto text = [&](quint8 ident, const QByteArray& value) {
        writer.WriteByte(TK_PropertyString::TypeCode);
        writer.WriteByte(ident);
        writer.WriteAnsiString(value);
    };
    // The calls follow the tree depth first, and each count must match what comes after it. The
    // configuration has 2 children, the version text and the unit configuration; that one holds 1
    // collection, which holds 1 unit system with 2 texts. Adding a property here means raising the
    // count of its parent.
    object(0, PendraConfigClassID, 2);
    // The escape is the single byte of "ä" in the 8-bit code page. A hex escape takes in all hex
    // digits that follow, which works here because "r" isn't one; a text with a letter from a to f
    // in that place would have to be split.
    text(TKClass_Pendra_Config::PropConfigFileVersion, QByteArray("2.0 B\xE4r"));
    object(TKClass_Pendra_Config::ObjPendra_UnitConfig, PendraUnitConfigClassID, 1);
    object(TKClass_Pendra_UnitConfig::ObjPendraUnitSystems, PendraUnitSystemsClassID, 1);
    object(0, PendraUnitSystemClassID, 2);
    text(TKClass_Pendra_UnitSystem::PropGUID, QByteArray("{S-OLD}"));
    text(TKClass_Pendra_UnitSystem::PropName, QByteArray("M\xFCnchen"));
    writer.Flush();
    return bytes;
}

// Extends the common fixture by the round trip that several tests build on. Tests that expect a
// load to fail call the load methods directly.
class ConfigFileTest : public FoundationTest {
protected:
    // Saves the configuration, loads the file into a new one, saves that again: the loaded
    // object equals the saved one and the second file the first, byte for byte.
    TKOwned<TKClass_Pendra_Config> RoundTrip(TKClass_Pendra_Config& Config)
    {
        // The two files lie in different folders, so the second save leaves the first file alone
        // and both can be compared. The first one also stays for the caller, and some tests read
        // its header afterwards.
        const QString first = Dir.filePath(Q("first/PendraConfig.set"));
        const QString second = Dir.filePath(Q("second/PendraConfig.set"));
        QDir().mkpath(QFileInfo(first).absolutePath());
        QDir().mkpath(QFileInfo(second).absolutePath());
        Config.SaveKolvexClassToFile(first);
        // A newly created object takes its content from the file, so equality with the saved
        // configuration can't come from shared state.
        TKOwned<TKClass_Pendra_Config> loaded = TK_Kolvex::CreateRoot<TKClass_Pendra_Config>();
        loaded->LoadConfigFile(first);
        // Comparing the objects shows that the values came through. The byte comparison after the
        // second save also notices differences in order or layout that an object comparison may
        // pass over.
        EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(&Config));
        loaded->SaveKolvexClassToFile(second);
        EXPECT_EQ(ReadAll(second), ReadAll(first));
        return loaded;
    }
};

TEST_F(ConfigFileTest, AnEmptyConfigurationSurvivesTheFile)
{
    TKOwned<TKClass_Pendra_Config> config = TK_Kolvex::CreateRoot<TKClass_Pendra_Config>();
    TKOwned<TKClass_Pendra_Config> loaded = RoundTrip(*config);
    EXPECT_EQ(loaded->Pendra_Analyses()->Count(), 0);
    // A null and an empty QString compare equal, so this accepts either for a version text that
    // was not set.
    EXPECT_EQ(loaded->ConfigFileVersion(), QString());
    // The file begins with the header of version 3.0.
    const QByteArray bytes = ReadAll(Dir.filePath(Q("first/PendraConfig.set")));
    EXPECT_TRUE(bytes.startsWith(Header(3, 0))) << bytes.left(32).toHex().toStdString();
}

// The round trip proves that the copy equals its source, but two objects lacking the same data
// would be equal too. The fixed counts and values below show that the data was there.
TEST_F(ConfigFileTest, AFullCatalogueSurvivesTheFile)
{
    TKOwned<TKClass_Pendra_Config> config = MakeFullConfiguration();
    TKOwned<TKClass_Pendra_Config> loaded = RoundTrip(*config);
    EXPECT_EQ(loaded->ConfigFileVersion(), Q("3.1"));
    // ASSERT rather than EXPECT, because the next line reads the analysis at index 1 and needs
    // both entries.
    ASSERT_EQ(loaded->Pendra_Analyses()->Count(), 2);
    const TKClass_Pendra_Analyse* summary = loaded->Pendra_Analyses()->Analyse(1);
    EXPECT_EQ(summary->AnalysisProcessType(), panltp_postprocessing);
    // The dependency is kept as the GUID of the other analysis, so it must come back as the same
    // text.
    EXPECT_EQ(summary->DependOnAnalysisGUID(), Q("{A-BEARING}"));
    EXPECT_EQ(loaded->InputProperties()->Count(), 2);
    EXPECT_EQ(loaded->Pendra_UnitConfig()->PendraUnitSystems()->Count(), 3);
}

// The foundation classes with a predefined foundation, its chosen analysis and model norm load
// and save unchanged; so does the action template's class.
TEST_F(ConfigFileTest, PredefinedFoundationsSurviveTheFile)
{
    TKOwned<TKClass_Pendra_Config> config = MakeFullConfiguration();
    TKOwned<TKClass_Pendra_Config> loaded = RoundTrip(*config);
    const TKClass_Pendra_FoundationType* pad = loaded->Pendra_FoundationClasses()->FoundFoundationType(Q("{T-PAD}"));
    // Ends the test before the lines below use the pointer, should the lookup find nothing.
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(pad->HasSections());
    EXPECT_EQ(pad->DrawType(), pendfddt_spudcan);
    ASSERT_EQ(pad->PreDefinedFoundations()->Count(), 1);
    const TKClass_PendraO_Action* ready = pad->PreDefinedFoundations()->Action(0);
    EXPECT_EQ(ready->Name(), Q("Pad 2 x 2"));
    EXPECT_TRUE(ready->IsConfigCustom());
    EXPECT_EQ(ready->UnitSystemGUID(), PendraDefaultUnitSystemGUID);
    // Predefined foundations come back with this flag off, whereas the action template further
    // down has it on.
    EXPECT_FALSE(ready->AnalysesAdded);
    const TKClass_PendraO_ModelNorm* choice = ready->PendraO_Analyses()->Analyse(0)->ModelNorms()->ModelNorm(0);
    EXPECT_EQ(choice->ModelGUID(), Q("{M-BEARING}"));
    EXPECT_EQ(choice->NormGUIDs(), Q("{N-EC7}"));

    // The action template stands apart from the stored data: an action that saves and loads as
    // the predefined ones do.
    TKClass_PendraO_Action* actionTemplate = loaded->ActionTemplate();
    ASSERT_NE(actionTemplate, nullptr);
    EXPECT_TRUE(actionTemplate->AnalysesAdded);
    actionTemplate->SetName(Q("Template"));
    // The buffer is opened for reading over these same bytes, so they are still the first saving
    // when the last check compares them with the second.
    QByteArray bytes = StreamBytes(*actionTemplate);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TKOwned<TKClass_PendraO_Action> again = TK_Kolvex::CreateRoot<TKClass_PendraO_Action>();
    again->LoadKolvexClassFromStream(&buffer);
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(actionTemplate));
    EXPECT_EQ(StreamBytes(*again), bytes);
}

TEST_F(ConfigFileTest, AVersionTwoFileIsReadWithEightBitTextsAndSavedAsVersionThree)
{
    const QString fileName = Dir.filePath(Q("old/PendraConfig.set"));
    WriteAll(fileName, VersionTwoFile());
    TKOwned<TKClass_Pendra_Config> config = TK_Kolvex::CreateRoot<TKClass_Pendra_Config>();
    // The file's header says 2.0, which makes the load read the texts as 8-bit: the one byte E4
    // has to become "ä", and FC in the name of the unit system "ü".
    config->LoadConfigFile(fileName);
    EXPECT_EQ(config->ConfigFileVersion(), Q("2.0 Bär"));
    const TKClass_Pendra_UnitSystems* systems = config->Pendra_UnitConfig()->PendraUnitSystems();
    ASSERT_EQ(systems->Count(), 1);
    EXPECT_EQ(systems->UnitSystem(0)->Name(), Q("München"));
    EXPECT_EQ(systems->UnitSystem(0)->GUID(), Q("{S-OLD}"));
    // The text mode is back to Unicode afterwards.
    EXPECT_EQ(StreamTextMode(), 3);
    // This saves the configuration that came from the old file. The header checked below is
    // therefore that of the new file in "first"; the one in "old" remains at version 2.0. The
    // version text is ordinary data and keeps its "2.0 Bär" although the header moves to 3.0.
    TKOwned<TKClass_Pendra_Config> again = RoundTrip(*config);
    EXPECT_EQ(again->ConfigFileVersion(), Q("2.0 Bär"));
    EXPECT_TRUE(ReadAll(Dir.filePath(Q("first/PendraConfig.set"))).startsWith(Header(3, 0)));
}

TEST_F(ConfigFileTest, AStreamWithoutTheHeaderIsRefusedAsOutdated)
{
    // Four ways to lack the header: no bytes at all, four bytes of something else, a well-formed
    // header with another identifier, and a version 2 file that starts in the middle of its
    // header, as mid(4) drops the 16-bit zero and two bytes more. The third is converted to
    // QByteArray explicitly because the elements of the braced list need one common type.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("PK\x03\x04"), QByteArray(Header(3, 0, "KOLVEX-GRAINCONFIG") + QByteArray(8, '\0')),
                                    VersionTwoFile().mid(4)}) {
        SCOPED_TRACE(bytes.left(24).toHex().toStdString());
        // Each case starts from a full configuration, so the check after the refusal has content
        // that a partial load could have destroyed.
        TKOwned<TKClass_Pendra_Config> config = MakeFullConfiguration();
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        try {
            config->LoadKolvexClassFromStream(&buffer);
            // Reached when the load doesn't throw. The catch takes EKolvexError alone; an
            // exception of another type leaves the test body and is reported as a failure by the
            // test framework.
            FAIL() << "loaded";
        } catch (const EKolvexError& e) {
            EXPECT_EQ(e.KDError(), 4356);
            EXPECT_EQ(e.Message(), Q("The Pendra configuration file is outdated. Please contact your administrator."));
        }
        // Nothing of the configuration was changed.
        EXPECT_EQ(config->ConfigFileVersion(), Q("3.1"));
        EXPECT_TRUE(config->WithOutStreamVersion());
        // Once, the identity is empty; then the header is written again.
        quint16 oldId = 1;
        TSTMIdf identity;
        // The refused load has left the flag on, and it is off after this call, so the flag must
        // be checked first and the two calls can't change places. The old ID starts at 1 so that
        // the 0 proves the call has set it.
        config->GetStmIdf(oldId, identity);
        EXPECT_EQ(oldId, 0);
        EXPECT_TRUE(identity.STM_ID.isEmpty());
        EXPECT_FALSE(config->WithOutStreamVersion());
        config->GetStmIdf(oldId, identity);
        EXPECT_EQ(identity, STMIdf_FoundationAnalysisConfiguration);
    }
}

// Loading by file name must throw for each of these files, leave the object without analyses and
// leave the file untouched.
TEST_F(ConfigFileTest, LoadingReportsFilesThatCannotBeRead)
{
    struct Row {
        const char* Name;
        QByteArray Bytes;
        QString Text;
    };
    // The lambda runs at once and keeps just the bytes; the configuration they came from is gone
    // before the rows are built.
    const QByteArray good = [] {
        TKOwned<TKClass_Pendra_Config> config = MakeFullConfiguration();
        return StreamBytes(*config);
    }();
    // An empty text in a row means that the exception alone is checked, not its message. The newer
    // file swaps the 3.0 header for one of version 4.0 and keeps the body, so the version is the
    // one difference from a good file. The damaged file is the first half of the good one.
    for (const Row& row : {Row{"no header", QByteArray("garbage bytes of another file"), MessageText(4356)},
                           Row{"newer", QByteArray(Header(4, 0) + good.mid(Header(3, 0).size())), QString()},
                           Row{"truncated", good.left(good.size() / 2), QString()}}) {
        SCOPED_TRACE(row.Name);
        const QString fileName = Dir.filePath(Q("bad/PendraConfig.set"));
        // All rows use the same file name. WriteAll replaces the content, which matters for the
        // last row, as it is shorter than the one before it.
        WriteAll(fileName, row.Bytes);
        TKOwned<TKClass_Pendra_Config> config = TK_Kolvex::CreateRoot<TKClass_Pendra_Config>();
        try {
            config->LoadConfigFile(fileName);
            FAIL() << "loaded";
        } catch (const std::exception& e) {
            // The row's text needs to be contained in the message, not equal to it, so the file
            // load may put words of its own around it.
            if (!row.Text.isEmpty())
                EXPECT_TRUE(ExceptionMessage(e).contains(row.Text)) << ExceptionMessage(e).toStdString();
        }
        EXPECT_EQ(config->Pendra_Analyses()->Count(), 0);
        // A default unit system is present after the failed load as well, so callers don't meet an
        // empty GUID here.
        EXPECT_EQ(config->DefaultUnitSystemGUID(), PendraDefaultUnitSystemGUID);
        EXPECT_EQ(ReadAll(fileName), row.Bytes);
    }
}

TEST_F(ConfigFileTest, AMissingFileLeavesTheConfigurationEmpty)
{
    // The ini file is set before the load, because the load is what settles the default unit
    // system.
    RereadIni(Q("[Pendra]\r\nDefaultUnitSystem=Metric\r\n"));
    // Guards the premise: with a file left in that place the test would load it and prove nothing
    // about a missing one.
    ASSERT_FALSE(QFileInfo::exists(ConfigFileName()));
    TKOwned<TKClass_Pendra_Config> config = TK_Kolvex::CreateRoot<TKClass_Pendra_Config>();
    config->LoadConfigFile();
    EXPECT_EQ(config->Pendra_Analyses()->Count(), 0);
    EXPECT_EQ(config->InputProperties()->Count(), 0);
    // No configuration file was read, so this GUID can't have come from one: the name "Metric"
    // gets its GUID without a stored unit system.
    EXPECT_EQ(config->DefaultUnitSystemGUID(), Q("{023F5472-502D-4222-B303-084E59527B23}"));
}

TEST_F(ConfigFileTest, TheDefaultUnitSystemIsNamedInTheMainIniFile)
{
    TKOwned<TKClass_Pendra_Config> full = MakeFullConfiguration();
    QDir().mkpath(QFileInfo(ConfigFileName()).absolutePath());
    // Saved under the name that the load without an argument reads, so each row below finds the
    // same full catalogue and differs in the ini text alone.
    full->SaveKolvexClassToFile(ConfigFileName());
    struct Row {
        const char* Ini;
        QString GUID;
    };
    // The name is matched without regard to case: "imperial" finds {S-IMPERIAL} and "ALL" finds
    // {S-ALL}. A name that no unit system has, such as "Nautical", and an ini file without the
    // entry both end at the built-in default.
    for (const Row& row : {Row{"[Pendra]\r\nDefaultUnitSystem=imperial\r\n", Q("{S-IMPERIAL}")},
                           Row{"[Pendra]\r\nDefaultUnitSystem=ALL\r\n", Q("{S-ALL}")},
                           Row{"[Pendra]\r\nDefaultUnitSystem=Nautical\r\n", PendraDefaultUnitSystemGUID},
                           Row{"", PendraDefaultUnitSystemGUID}}) {
        SCOPED_TRACE(row.Ini);
        RereadIni(Q(row.Ini));
        // A new object for each row, so a GUID found for the row before can't pass for the result
        // of this one.
        TKOwned<TKClass_Pendra_Config> config = TK_Kolvex::CreateRoot<TKClass_Pendra_Config>();
        config->LoadConfigFile();
        EXPECT_EQ(config->DefaultUnitSystemGUID(), row.GUID);
    }
}

TEST_F(ConfigFileTest, BothDictionariesAreDescribedAfterEveryLoad)
{
    TKOwned<TKClass_Pendra_Config> config = MakeFullConfiguration();
    // Both descriptions get wrong values that go into the file. After loading, the fixed
    // descriptor, name and language must have replaced them, which shows that the load sets them
    // and doesn't take them from the file.
    for (TKClass_Dictionary* dictionary : {config->DictionaryGroundType(), config->DictionaryGroundBehaviour()}) {
        dictionary->Description()->SetDescriptor(Q("OTHER"));
        dictionary->Description()->SetDisplayName(Q("Something"));
        dictionary->Description()->SetLanguageID(1);
    }
    const QString fileName = Dir.filePath(Q("PendraConfig.set"));
    config->SaveKolvexClassToFile(fileName);
    TKOwned<TKClass_Pendra_Config> loaded = TK_Kolvex::CreateRoot<TKClass_Pendra_Config>();
    loaded->LoadConfigFile(fileName);
    const TKClass_DictionaryDescription* types = loaded->DictionaryGroundType()->Description();
    EXPECT_EQ(types->Descriptor(), Q("$GEGTYPE"));
    EXPECT_EQ(types->DisplayName(), Q("Ground unit name"));
    EXPECT_EQ(types->LanguageID(), 9);
    const TKClass_DictionaryDescription* behaviours = loaded->DictionaryGroundBehaviour()->Description();
    EXPECT_EQ(behaviours->Descriptor(), Q("$GEGBEHA"));
    // Checked against the message and against the plain text: the first shows which message is
    // used, the second that its wording is the expected one.
    EXPECT_EQ(behaviours->DisplayName(), MessageText(4985));
    EXPECT_EQ(behaviours->DisplayName(), Q("Ground behaviour"));
    EXPECT_EQ(behaviours->LanguageID(), 9);
    // The codes themselves are the file's.
    EXPECT_EQ(loaded->DictionaryGroundBehaviour()->SEARCH_DefaultLong(Q("c"), false), Q("Undrained"));
    EXPECT_EQ(loaded->UserClassName(), Q("Geotechnical calculations"));
}

// A result object's values are shown with the configuration's definitions, read-only; a value
// whose parameter left the configuration is hidden, and no value is added.
TEST_F(ConfigFileTest, ResultValuesArePreparedReadOnly)
{
    TKOwned<TKClass_Pendra_Config> config = MakeFullConfiguration();
    TKOwned<TKClass_InputPropertiesValues> values = TK_Kolvex::CreateRoot<TKClass_InputPropertiesValues>();
    auto* kept = ObjectAs<TKClass_InputPropertyValue>(values->AddClassToCollection(TK_KolvexClass::Of<TKClass_InputPropertyValue>()));
    // Set in lower case and looked up in upper case below, so matching a value to its parameter
    // must not depend on case. Unit systems differ: their GUIDs are compared exactly.
    kept->SetPropertyGUID(Q("{p-depth}"));
    kept->SetInputValue(Q("2.5"));
    auto* gone = ObjectAs<TKClass_InputPropertyValue>(values->AddClassToCollection(TK_KolvexClass::Of<TKClass_InputPropertyValue>()));
    gone->SetPropertyGUID(Q("{P-REMOVED}"));
    config->PrepareResultInputPropertiesValues(values.get());
    // Still the two values put in above. The full configuration has two input properties but just
    // one of these values refers to it, so preparing has neither added the other property nor
    // dropped the unknown value.
    ASSERT_EQ(values->Values().size(), 2);
    TKClass_InputPropertyValue* depth = values->GetPropertyValueByGUID(Q("{P-DEPTH}"));
    TKClass_InputPropertyValue* removed = values->GetPropertyValueByGUID(Q("{P-REMOVED}"));
    ASSERT_TRUE(depth && removed);
    EXPECT_TRUE(depth->Visible());
    EXPECT_TRUE(depth->HasVisibleReference());
    EXPECT_EQ(depth->InputValue(), Q("2.5"));
    EXPECT_FALSE(removed->Visible());
    // The hidden value is covered as well: editing and the two display options are off whether or
    // not the parameter is still known.
    for (const TKClass_InputPropertyValue* value : values->Values()) {
        EXPECT_FALSE(value->AllowEdit);
        EXPECT_FALSE(value->ShowVariations);
        EXPECT_FALSE(value->ShowUseInAnalysisName);
    }
}

} // namespace
} // namespace TK_Pendra_Config_test
