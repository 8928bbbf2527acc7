/*
 * Checks how object type definitions find, load, list, copy and delete the dictionaries, input
 * masks and sign libraries they depend on. The fixture builds sample definitions in the global
 * instance and installs recording doubles in place of the registration services and the
 * interaction window. Each test then calls the definitions and reads back what the doubles
 * recorded or which files remain in a temporary folder. Installing a double hands back the
 * previous implementation, which has to be put back before the doubles are destroyed.
 */
#include "config/TK_ObjectTypeDefinitions.h"

#include "config/TK_ObjectType.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/KolvexInteraction.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/config/ObjectTypes_fixture.h"

#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace TK_ObjectTypeDependencies_test {
namespace {

using D = TKClass_TableDescription;

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

// The dictionary registration: the registered dictionaries by descriptor, what was loaded,
// removed and saved.
class TDictionaryDouble : public IKolvexConfigDictionaries {
public:
    QMap<QString, QString> Registered;   // descriptor -> name
    QStringList GroundDictionaries;
    QMap<QString, QStringList> Configurations;
    QStringList Loaded;
    QStringList Removed;
    QStringList RemovedConfigurations;
    QStringList SavedTo;
    // Counts attempts, not successes: it goes up before a forced failure is thrown, so one failed
    // and one good load give 2.
    qint32 LoadCalls = 0;
    bool FailLoading = false;

    bool HasRegistrationItem(const QString& descriptor) const override { return Registered.contains(descriptor); }
    QString RegisteredName(const QString& descriptor) const override { return Registered.value(descriptor); }
    bool IsGroundDescriptionDictionary(const QString& descriptor) const override
    {
        return GroundDictionaries.contains(descriptor);
    }
    void GroundDescriptionDictionaries(const QString& name, QStringList& dictionaries) const override
    {
        // Appends to the caller's list and leaves earlier entries in place; an unknown name adds
        // nothing.
        dictionaries += Configurations.value(name);
    }
    void LoadDictionaryList(const QStringList& dictionaries, TKDODatabase*) override
    {
        ++LoadCalls;
        // The throw comes before the list is recorded, so Loaded holds only the dictionaries of
        // successful calls.
        if (FailLoading)
            throw EKolvexError::CreateStr(Q("Dictionary file missing."));
        Loaded += dictionaries;
    }
    void RemoveGroundDescriptionConfiguration(const QString& name) override { RemovedConfigurations.append(name); }
    void RemoveRegistrationItem(const QString& descriptor) override
    {
        // Records the request even if the descriptor is not registered, which is why UGLDIC can
        // show up in Removed although the fixture does not register it.
        Removed.append(descriptor);
        Registered.remove(descriptor);
    }
    void SaveToFolder(const QString& folder) override { SavedTo.append(folder); }
    void CopyDictionariesByList(const QStringList& dictionaries, TK_Kolvex*, const QString& sourceFolder,
                                TK_Kolvex*, const QString& destinationFolder) override
    {
        // Overwrites instead of appending, so only the last copy is visible; the folders are kept
        // in the order source, destination.
        Copied = dictionaries;
        CopyFolders = {sourceFolder, destinationFolder};
    }
    // Shares SavedTo with SaveToFolder, so a recorded folder does not tell which of the two calls
    // wrote it.
    void SaveRegistrationToFolder(TK_Kolvex*, const QString& folder) override { SavedTo.append(folder); }
    bool GroundDescriptionLayerQueryNames(const QString& name, QStringList& names,
                                          QString& missingFileMessage) const override
    {
        // Starts out as not loaded: the caller gets false and a message naming the file, for
        // example "missing K1GROUND.UGL". Once GroundLoaded is set, one fixed query name replaces
        // the content of the list.
        if (!GroundLoaded) {
            missingFileMessage = u"missing " + name + u".UGL";
            return false;
        }
        names = {Q("Soil type [K1GROUND.SOIL]")};
        return true;
    }
    QStringList Copied;
    QStringList CopyFolders;
    bool GroundLoaded = false;
};

// The mask registration with its mask lists.
class TMaskDouble : public IKolvexInputMaskRegistration, public IKolvexInputMaskRegistrationService {
public:
    QList<QPair<QString, QStringList>> Lists;
    QMap<QString, QString> Names;
    QStringList RemovedItems;
    QStringList SavedTo;

    TKClass_InputMaskRegistrationItems* GetRegistrationItems() const override { return nullptr; }
    void GetObjectTypeMaskList(const QString& objectType, QStringList& masks) const override
    {
        // Matches the type without regard to case and collects from each matching list, whereas
        // RemoveMaskList below compares exactly.
        for (const auto& list : Lists)
            if (list.first.compare(objectType, Qt::CaseInsensitive) == 0)
                masks += list.second;
    }
    qsizetype MaskListCount() const override { return Lists.size(); }
    // The index is used unchecked and has to lie between 0 and MaskListCount() - 1.
    QString MaskListDescriptor(qsizetype index) const override { return Lists[index].first; }
    QStringList MaskListMasks(qsizetype index) const override { return Lists[index].second; }
    void RemoveMaskList(const QString& descriptor) override
    {
        // Walks from the end so that removing an entry does not shift the ones still to be
        // visited; lists that repeat the descriptor all go.
        for (qsizetype i = Lists.size() - 1; i >= 0; --i)
            if (Lists[i].first == descriptor)
                Lists.removeAt(i);
    }
    QString RegisteredMaskName(const QString& mask) const override { return Names.value(mask); }
    void RemoveRegistrationItem(const QString& mask) override
    {
        RemovedItems.append(mask);
        Names.remove(mask);
    }
    void SaveToFolder(const QString& folder) override { SavedTo.append(folder); }

    TKolvexInputMaskRegistrationPtr CreateInputMaskRegistration() override { return nullptr; }
    // The double is both the service and the registration it hands out, so installing the service
    // alone is enough to route mask access here.
    IKolvexInputMaskRegistration* GlobalInputMaskRegistration() override { return this; }
};

class TLibraryDouble : public IKolvexSignLibraries {
public:
    QStringList Signs;
    QStringList Symbols;
    // Gives a sign table for any translation type, such as SIGN0 or SIGN1, while a symbol table
    // exists only for type 1 and is an empty name otherwise.
    QString SignTableName(qint32 translationType) const override { return u"SIGN" + QString::number(translationType); }
    QString SymbolTableName(qint32 translationType) const override
    {
        return translationType == 1 ? QStringLiteral("SYMB1") : QString();
    }
    void LoadSignLibrary(const QString& name) override { Signs.append(name); }
    void LoadSymbolLibrary(const QString& name) override { Symbols.append(name); }
};

class TMeasurementDouble : public IKolvexMeasurementDictionaryUsage {
public:
    void ListOfDatTypesUseDictionary(const QString& dictionary, QStringList& dataTypes) const override
    {
        if (dictionary == u"MESDIC")
            dataTypes.append(Q("Water levels"));
    }
};

// A recording window that also keeps the options of each start.
class TProgressDouble : public TKRecordingInteraction {
public:
    QList<TKDActionOptions> StartOptions;
    // Keeps the options and then forwards to the base class, which goes on recording captions and
    // the usage count. The using declaration below brings back the other Start overloads that this
    // override would hide.
    void Start(const QString& caption, qint32 maxValue, TKDActionOptions options) override
    {
        StartOptions.append(options);
        TKRecordingInteraction::Start(caption, maxValue, options);
    }
    using TKRecordingInteraction::Start;
};

// The sample definitions in the global instance, with dictionaries on the fields: BOHRUNG and
// SONDE share LAYERS (dictionary SHARED), BH_HEAD has OWNDIC, SO_HEAD SONDIC, the class-data
// table BH_SMP names a ground-description configuration.
class DependenciesTest : public ObjectTypesFixture {
protected:
    void SetUp() override
    {
        ObjectTypesFixture::SetUp();
        // The global instance must exist before Defs() is used, and the sample tables must be
        // built before dictionaries can be set on their fields.
        CreateObjectTypeDefinitions();
        BuildSampleDefinitions(Defs());
        SetDictionary("LAYERS", "EXTRA1", "SHARED");
        SetDictionary("BH_HEAD", "EXTRA1", "OWNDIC");
        SetDictionary("BH_HEAD", "EXTRA2", "SHARED");
        SetDictionary("SO_HEAD", "EXTRA1", "SONDIC");
        Table("BH_SMP")->Description()->SetOptionBit(D::OptClassData, true);
        // UGLDIC is reachable only through this configuration and is deliberately absent from
        // Registered, so tests can tell used dictionaries from registered ones.
        FDictionaries.Configurations[Q("BH_SMP")] = {Q("UGLDIC")};
        FDictionaries.Registered = {{Q("SHARED"), Q("Shared codes")}, {Q("OWNDIC"), Q("Own codes")},
                                    {Q("SONDIC"), Q("Sounding codes")}};
        // M_SHARED belongs to both types, so it has to survive the deletion of either one. The
        // last list is keyed by a table, BH_HEAD, instead of a type, and its mask M_HEAD has no
        // registered name.
        FMasks.Lists = {{Q("BOHRUNG"), {Q("M_BH"), Q("M_SHARED")}},
                        {Q("SONDE"), {Q("M_SHARED")}},
                        {Q("BH_HEAD"), {Q("M_HEAD")}}};
        FMasks.Names = {{Q("M_BH"), Q("Borehole form")}, {Q("M_SHARED"), Q("Shared form")}};
        // Each call returns the implementation that was active before; it is kept so that TearDown
        // can restore it.
        FPreviousDictionaries = InstallKolvexConfigDictionaries(&FDictionaries);
        FPreviousMasks = InstallKolvexInputMaskRegistrationService(&FMasks);
        FPreviousLibraries = InstallKolvexSignLibraries(&FLibraries);
        FPreviousInteraction = InstallKolvexInteraction(&FProgress);
    }
    void TearDown() override
    {
        // Restores in the reverse order of SetUp. The globals point at members of this fixture, so
        // they must be reset before the fixture goes away.
        InstallKolvexInteraction(FPreviousInteraction);
        InstallKolvexSignLibraries(FPreviousLibraries);
        InstallKolvexInputMaskRegistrationService(FPreviousMasks);
        InstallKolvexConfigDictionaries(FPreviousDictionaries);
        FreeObjectTypeDefinitions();
        ObjectTypesFixture::TearDown();
    }
    // Valid only between SetUp and TearDown, since it dereferences the global instance that they
    // create and free.
    TKClass_ObjectTypeDefinitions& Defs() { return *ObjectTypeDefinitions(); }
    TKClass_TableStructure* Table(const char* descriptor)
    {
        // The descriptor has to name an existing table, because callers dereference the result
        // directly.
        return Defs().GetTableStructures()->TableStructureByDescriptor(Q(descriptor));
    }
    void SetDictionary(const char* table, const char* field, const char* dictionary)
    {
        TKClass_FieldDefs* fields = Table(table)->FieldDefs();
        TKClass_FieldDef* found = fields->FindFieldDef(Q(field));
        // A missing field is added first as type C with length 20; an existing one just gets its
        // dictionary replaced, so calling this again for the same field changes the name.
        if (!found)
            found = fields->AddField(Q(field), Q("C"), 20, 0);
        found->SetField_Dic(Q(dictionary));
    }
    static void Touch(const QString& path)
    {
        QFile file(path);
        // A failed assertion returns from this helper only, not from the test that called it. The
        // folder must already exist, and the file is closed when the QFile object goes out of
        // scope.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }

    // The test framework builds a new fixture for each test, so all recorded lists and counters
    // start empty.
    TDictionaryDouble FDictionaries;
    TMaskDouble FMasks;
    TLibraryDouble FLibraries;
    TProgressDouble FProgress;
    IKolvexConfigDictionaries* FPreviousDictionaries = nullptr;
    IKolvexInputMaskRegistrationService* FPreviousMasks = nullptr;
    IKolvexSignLibraries* FPreviousLibraries = nullptr;
    IKolvexInteraction* FPreviousInteraction = nullptr;
};

TEST_F(DependenciesTest, DictionaryListsOfTypes)
{
    // Two tables of BOHRUNG use SHARED: twice in a plain list, once in a list that ignores them.
    TStringList plain;
    TStringList configurations;
    // SHARED comes once from LAYERS.EXTRA1 and once from BH_HEAD.EXTRA2, hence the count of 2.
    // UGLDIC comes from the configuration of BH_SMP, whose table name lands in the second list.
    Defs().BuildDictionaryList(Q("BOHRUNG"), plain, &configurations);
    EXPECT_EQ(plain.ToQStringList().count(Q("SHARED")), 2);
    EXPECT_TRUE(plain.ToQStringList().contains(Q("UGLDIC")));
    EXPECT_EQ(configurations.ToQStringList(), QStringList{Q("BH_SMP")});

    TStringList all;
    Defs().GetCompleteDictUGLList(all, nullptr);
    // Over all types each dictionary is expected once and in alphabetical order, although SHARED
    // is used by both BOHRUNG and SONDE.
    EXPECT_EQ(all.ToQStringList(), (QStringList{Q("OWNDIC"), Q("SHARED"), Q("SONDIC"), Q("UGLDIC")}));

    // Fixed additions of some types.
    AddType(Defs(), Q("ABDBVOSK"), {});
    TStringList fixed;
    // The type has no tables, so both entries come from the definitions code itself; the
    // lower-case spelling shows that the lookup ignores case.
    Defs().BuildDictionaryList(Q("abdbvosk"), fixed, nullptr);
    EXPECT_EQ(fixed.ToQStringList(), (QStringList{Q("BL55817"), Q("BL55897")}));

    TStringList types;
    // With true as the last argument the result holds type descriptors; the later call with false
    // expects a readable name instead.
    Defs().ListOfObjectTypesUseDictionary(Q("SHARED"), types, true);
    EXPECT_EQ(types.ToQStringList(), (QStringList{Q("BOHRUNG"), Q("SONDE")}));
    EXPECT_FALSE(Defs().ObjectTypesUseDictionary(Q("NOSUCH")));
    // The fixture puts GROUND on no field. Being reported as a ground description dictionary is
    // what makes it count as used by a layer type.
    FDictionaries.GroundDictionaries = {Q("GROUND")};
    types.Clear();
    Defs().ListOfObjectTypesUseDictionary(Q("GROUND"), types, false);
    EXPECT_EQ(types.ToQStringList(), QStringList{Q("Geotechnical point investigation")});
    EXPECT_TRUE(TKClass_ObjectTypeDefinitions::IsDictionaryOfLayerObjectTypes(Q("GROUND")));
    EXPECT_FALSE(TKClass_ObjectTypeDefinitions::IsDictionaryOfLayerObjectTypes(Q("SHARED")));
}

TEST_F(DependenciesTest, LoadingHappensOnceAndAgainAfterAFailure)
{
    FDictionaries.FailLoading = true;
    // Gives the type a known display name, so the message that adds context to the error can be
    // compared with its exact text.
    Defs().FindObjectType(Q("SONDE"))->SetDisplayName(Q("Sounding"));
    try {
        Defs().LoadObjectTypeDictionaries(nullptr, Q("SONDE"), false);
        FAIL() << "no error";
    } catch (const EKolvexError& e) {
        // The error has to carry both the original cause and the message naming the object type,
        // so all its entries are joined before searching.
        const QString joined = e.Errors().join(u'\n');
        EXPECT_TRUE(joined.contains(Q("Dictionary file missing."))) << joined.toStdString();
        EXPECT_TRUE(joined.contains(FormatMessagePattern(MessageText(2678), {Q("Sounding")}))) << joined.toStdString();
    }
    // The flag must stay false after a failure, otherwise the next call would skip loading and the
    // type would remain without its dictionaries.
    EXPECT_FALSE(Defs().FindObjectType(Q("SONDE"))->DICSIGNLoaded);

    FDictionaries.FailLoading = false;
    Defs().LoadObjectTypeDictionaries(nullptr, Q("sonde"), false);
    Defs().LoadObjectTypeDictionaries(nullptr, Q("SONDE"), false);
    // One failed attempt plus one successful load makes 2; the third call finds the type already
    // loaded and adds nothing. The call in lower case reaches the same type.
    EXPECT_EQ(FDictionaries.LoadCalls, 2);
    EXPECT_EQ(FDictionaries.Loaded, (QStringList{Q("SHARED"), Q("SONDIC")}));
    EXPECT_TRUE(Defs().FindObjectType(Q("SONDE"))->DICSIGNLoaded);
    EXPECT_FALSE(FLibraries.Signs.isEmpty());

    // Unknown types load nothing.
    Defs().LoadObjectTypeDictionaries(nullptr, Q("NOSUCH"), false);
    EXPECT_EQ(FDictionaries.LoadCalls, 2);
}

TEST_F(DependenciesTest, LanguageOneLoadsItsLibrariesAndTheLayerSymbols)
{
    // Sets language 1 on the tables of SONDE, for which the library double answers SIGN1 and
    // SYMB1. SLAYSYMB is not a name the double supplies, so it must come from the loading code.
    for (const char* table : {"SO_HEAD", "LAYERS", "SO_DATA", "SO_HIDDEN"})
        Table(table)->Description()->SetTab_LanguageID(1);
    Defs().LoadObjectTypeDictionaries(nullptr, Q("SONDE"), false);
    EXPECT_TRUE(FLibraries.Signs.contains(Q("SIGN1")));
    EXPECT_TRUE(FLibraries.Symbols.contains(Q("SYMB1")));
    EXPECT_TRUE(FLibraries.Symbols.contains(Q("SLAYSYMB")));
}

TEST_F(DependenciesTest, DependencyTreeAndUsageText)
{
    auto tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    // The tree stays owned by the test; the definitions only fill it through the raw pointer.
    Defs().DisplayDependencies(Q("BOHRUNG"), tree.get());
    const TKClass_KolvexTreeNode* root = tree->RootNode();
    // Stops the test here on a null root, since the next lines dereference it. The three child
    // nodes expected are dictionaries, masks and libraries, in that order.
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->Items()->Count(), 3);
    const TKClass_KolvexTreeNodes* dictionaries = root->Items()->Node(0)->Items();
    ASSERT_EQ(dictionaries->Count(), 2);   // UGLDIC is not registered
    // A node shows the registered name, three spaces and the descriptor in brackets.
    EXPECT_EQ(dictionaries->Node(0)->Text(), Q("Own codes   [OWNDIC]"));
    EXPECT_EQ(dictionaries->Node(1)->Text(), Q("Shared codes   [SHARED]"));
    const TKClass_KolvexTreeNodes* masks = root->Items()->Node(1)->Items();
    ASSERT_EQ(masks->Count(), 2);
    EXPECT_EQ(masks->Node(0)->Text(), Q("Borehole form   [M_BH]"));
    EXPECT_EQ(root->Items()->Node(2)->Text(), MessageText(2556) + u'/' + MessageText(2557));

    QString text;
    TKClass_ObjectTypeDefinitions::GetDictionaryUsageText(Q("SHARED"), text);
    // The heading is built with the registered name, not the descriptor, and is followed by a
    // colon and an empty line.
    EXPECT_TRUE(text.startsWith(FormatMessagePattern(MessageText(4131), {Q("Shared codes")}) + u":\r\n\r\n"));
    EXPECT_TRUE(text.endsWith(Q("\r\n")));
    // Reuses the filled string on purpose: a dictionary without any use has to clear the previous
    // text.
    TKClass_ObjectTypeDefinitions::GetDictionaryUsageText(Q("NOSUCH"), text);
    EXPECT_TRUE(text.isEmpty());

    TMeasurementDouble measurements;
    // Installed only around this one call, because the double is a local object and the global
    // pointer must not outlive it.
    IKolvexMeasurementDictionaryUsage* previous = InstallKolvexMeasurementDictionaryUsage(&measurements);
    TKClass_ObjectTypeDefinitions::GetDictionaryUsageText(Q("MESDIC"), text);
    InstallKolvexMeasurementDictionaryUsage(previous);
    // No object type uses MESDIC, so the text starts directly with the measurement part. As no
    // name is registered for it, the heading shows the descriptor itself.
    EXPECT_TRUE(text.startsWith(Q("\r\n\r\n") + FormatMessagePattern(MessageText(4173), {Q("MESDIC")})));
    EXPECT_TRUE(text.endsWith(Q("Water levels\r\n")));
}

TEST_F(DependenciesTest, DeletingATypeKeepsWhatOthersNeed)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.path() + u'/';
    // Creates files for a shared dictionary, an exclusive one, a shared mask and, as a control,
    // OTHER.KSD, which belongs to no type.
    for (const char* file : {"SHARED.KSD", "SONDIC.KSD", "M_SHARED.KBM", "OTHER.KSD"})
        Touch(path + Q(file));

    // With true, files of dictionaries that no remaining type needs are deleted as well. SHARED is
    // still used by BOHRUNG through LAYERS and BH_HEAD, so only SONDIC qualifies.
    Defs().DeleteObjectType(Q("SONDE"), true, path);
    EXPECT_FALSE(Defs().HasObjectType(Q("SONDE")));
    // SHARED stays registered and on disk; only SONDIC goes.
    EXPECT_EQ(FDictionaries.Removed, QStringList{Q("SONDIC")});
    EXPECT_TRUE(FDictionaries.Registered.contains(Q("SHARED")));
    EXPECT_TRUE(QFile::exists(path + Q("SHARED.KSD")));
    EXPECT_FALSE(QFile::exists(path + Q("SONDIC.KSD")));
    EXPECT_TRUE(QFile::exists(path + Q("OTHER.KSD")));
    // The shared mask stays registered; the SONDE mask list is removed, the others stay.
    EXPECT_TRUE(FMasks.RemovedItems.isEmpty());
    EXPECT_TRUE(QFile::exists(path + Q("M_SHARED.KBM")));
    // Three lists minus the one for SONDE leaves 2. The size is asserted first because the next
    // line indexes the list.
    ASSERT_EQ(FMasks.Lists.size(), 2);
    EXPECT_EQ(FMasks.Lists[0].first, Q("BOHRUNG"));
    EXPECT_EQ(FMasks.SavedTo, QStringList{path});
    EXPECT_EQ(FDictionaries.SavedTo, QStringList{path});
    // The progress window allowed cancel and closed.
    ASSERT_EQ(FProgress.StartOptions.size(), 1);
    EXPECT_TRUE(FProgress.StartOptions[0].testFlag(kdaOpt_AllowCancel));
    EXPECT_EQ(FProgress.Captions, QStringList{MessageText(1983)});
    // A count of zero shows that the start of the progress window was matched by an end.
    EXPECT_EQ(FProgress.UsageCnt, 0);
}

TEST_F(DependenciesTest, DeletingWithoutFilesAndWithConfigurations)
{
    QTemporaryDir folder;
    const QString path = folder.path() + u'/';
    Touch(path + Q("OWNDIC.KSD"));
    Touch(path + Q("BH_SMP.UGL"));
    Touch(path + Q("M_BH.KBM"));

    // With false, dictionary and mask files stay on disk and only their registrations go. The
    // configuration file BH_SMP.UGL is removed all the same, because its table disappears with the
    // type.
    Defs().DeleteObjectType(Q("BOHRUNG"), false, path);
    EXPECT_EQ(FDictionaries.RemovedConfigurations, QStringList{Q("BH_SMP")});
    EXPECT_FALSE(QFile::exists(path + Q("BH_SMP.UGL")));
    // OWNDIC and UGLDIC were used by BOHRUNG alone. SHARED is missing here because SONDE still
    // uses it through LAYERS.
    EXPECT_EQ(FDictionaries.Removed, (QStringList{Q("OWNDIC"), Q("UGLDIC")}));
    EXPECT_TRUE(QFile::exists(path + Q("OWNDIC.KSD")));
    // M_SHARED is still in the mask list of SONDE, so M_BH is the only registration removed.
    EXPECT_EQ(FMasks.RemovedItems, QStringList{Q("M_BH")});
    EXPECT_TRUE(QFile::exists(path + Q("M_BH.KBM")));
    // BH_HEAD is no table any more, so its mask list goes.
    ASSERT_EQ(FMasks.Lists.size(), 1);
    EXPECT_EQ(FMasks.Lists[0].first, Q("SONDE"));
    // Without deletion of dictionary and mask files no progress window is opened.
    EXPECT_TRUE(FProgress.StartOptions.isEmpty());
}

TEST_F(DependenciesTest, NamesWithPathPartsAreRefusedBeforeAnythingChanges)
{
    QTemporaryDir folder;
    const QString path = folder.path() + u'/';
    // Covers a parent folder, a subfolder with either kind of slash, a drive prefix and the bare
    // parent name.
    for (const char* bad : {"../OUTSIDE", "SUB/DIC", "C:DIC", "SUB\\DIC", ".."}) {
        SCOPED_TRACE(bad);
        SetDictionary("SO_HEAD", "EXTRA1", bad);
        // The names are checked before the first change, so type and registrations are intact
        // after the error. That is also what lets the next round of the loop reuse the same type.
        EXPECT_THROW(Defs().DeleteObjectType(Q("SONDE"), true, path), EKolvexError);
        EXPECT_TRUE(Defs().HasObjectType(Q("SONDE")));
        EXPECT_TRUE(FDictionaries.Removed.isEmpty());
    }
}

TEST_F(DependenciesTest, LayerQueryFieldsOfLayerDescriptionTypes)
{
    // K1BORLOG answers from the ground-description configuration; ABDBSEP3 from its table.
    AddTable(Defs(), Q("SEP3LAY"), 2, 0, QString(), 2);
    SetDictionary("SEP3LAY", "EXTRA2", "SEPDIC");
    AddType(Defs(), Q("ABDBSEP3"), {Q("SEP3LAY")});
    // This type has no tables of its own, so its query fields can come only from the ground
    // description registration.
    AddType(Defs(), Q("K1BORLOG"), {});
    Defs().CheckObjectTypeStructures();
    TStringList list;
    // The configuration is not loaded yet. That must produce a notice and no exception, and the
    // fields of ABDBSEP3 must still be delivered.
    Defs().GetLayerQueryFields(list);
    QString table;
    Defs().GetLayerQueryTableDescriptor(Q("ABDBSEP3"), table);
    EXPECT_EQ(table, Q("SEP3LAY"));
    // Only dictionary fields from the third on.
    EXPECT_EQ(list.ToQStringList(),
              QStringList{Table("SEP3LAY")->FieldDefs()->FindFieldDef(Q("EXTRA2"))->Field_LongDisplay() +
                          Q(" [ABDBSEP3.EXTRA2]")});
    ASSERT_EQ(FProgress.Notices.size(), 1);
    EXPECT_EQ(FProgress.Notices[0].Msg, Q("missing K1GROUND.UGL"));

    FDictionaries.GroundLoaded = true;
    list.Clear();
    Defs().GetLayerQueryFields(list);
    EXPECT_TRUE(list.ToQStringList().contains(Q("Soil type [K1GROUND.SOIL]")));
}

TEST_F(DependenciesTest, CopiesForPackages)
{
    QTemporaryDir source;
    QTemporaryDir destination;
    const QString from = source.path() + u'/';
    const QString to = destination.path() + u'/';
    // The destination folder is passed before the source folder here, while the double records
    // source first.
    Defs().CopyObjectTypeDictionaries(Q("BOHRUNG"), nullptr, to, from, nullptr);
    // SHARED appears once although two tables use it, and UGLDIC is included through the
    // configuration of BH_SMP.
    EXPECT_EQ(FDictionaries.Copied, (QStringList{Q("OWNDIC"), Q("SHARED"), Q("UGLDIC")}));
    EXPECT_EQ(FDictionaries.CopyFolders, (QStringList{from, to}));
    EXPECT_EQ(FDictionaries.SavedTo, QStringList{to});

    // Languages 0 and 1: SIGN0, SIGN1 and SYMB1; a missing source is not copied.
    Table("LAYERS")->Description()->SetTab_LanguageID(1);
    Touch(from + Q("SIGN1.SGN"));
    Touch(from + Q("SYMB1.SYM"));
    Defs().CopyObjectTypeSign(Q("BOHRUNG"), from, to);
    EXPECT_TRUE(QFile::exists(to + Q("SIGN1.SGN")));
    EXPECT_TRUE(QFile::exists(to + Q("SYMB1.SYM")));
    EXPECT_FALSE(QFile::exists(to + Q("SIGN0.SGN")));
    EXPECT_EQ(FProgress.Captions, QStringList{MessageText(1978)});
    // Copying does not allow cancel, unlike the deletion of a type with its files.
    EXPECT_FALSE(FProgress.StartOptions[0].testFlag(kdaOpt_AllowCancel));
    EXPECT_EQ(FProgress.UsageCnt, 0);

    SetDictionary("BH_HEAD", "EXTRA1", "../ESCAPE");
    // Cleared so that the list from the first copy cannot be mistaken for a new one; it must still
    // be empty after the error, which shows that the name is refused before copying starts.
    FDictionaries.Copied.clear();
    EXPECT_THROW(Defs().CopyObjectTypeDictionaries(Q("BOHRUNG"), nullptr, to, from, nullptr), EKolvexError);
    EXPECT_TRUE(FDictionaries.Copied.isEmpty());
}

} // namespace
} // namespace TK_ObjectTypeDependencies_test
