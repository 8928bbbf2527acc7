// The object conversion settings: the configuration file with its header and 8-bit form, the
// standard file, the default configuration and the lookup of a conversion.
#include "config/ClassIDRegistry.h"
#include "config/KolvexStartupSteps.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_Stream.h"
#include "core/util/CodePages.h"
#include "dictionaries/CodeTransformerServices.h"
#include "layers/convert/LayersConvertStart.h"
#include "layers/convert/TK_DictCodeTransformDictionaries.h"
#include "layers/convert/TK_DictCodeTransformDictionary.h"
#include "layers/convert/TK_DictCodeTransformItem.h"
#include "layers/convert/TK_DictCodeTransformItems.h"
#include "layers/convert/TK_DictCodeTransformer.h"
#include "layers/convert/TK_DictCodeTransformers.h"
#include "layers/convert/TK_ObjectConversion.h"
#include "layers/convert/TK_ObjectConversions.h"
#include "layers/convert/TK_ObjectConvertConfig.h"
#include "layers/convert/TK_ObjectConvertOptions.h"
#include "layers/convert/TK_SvzCodeTransformDictionaries.h"
#include "layers/convert/TK_SvzCodeTransformDictionary.h"
#include "layers/convert/TK_SvzCodeTransformItem.h"
#include "layers/convert/TK_SvzCodeTransformItems.h"
#include "layers/convert/TK_SvzCodeTransformer.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/layers/convert/Convert_fixture.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace ObjectConversion_test {
namespace {

// Each test starts with a program configuration that has an empty "System" section and with a
// CONFIG folder that holds no files yet. Tests that need a standard file or a layer table write it
// themselves, so its absence is the starting state.
class ObjectConversionTest : public ConvertTest {
protected:
    void SetUp() override
    {
        // Must come first: the program configuration and the folder are placed in the installation
        // which the base fixture sets up.
        ConvertTest::SetUp();
        // A fatal failure during SetUp makes the test framework leave out the test body, so no
        // test runs without a program configuration.
        ASSERT_NE(Create(IniText({{"System", {}}})), nullptr);
        MakeFolder(QStringLiteral("CONFIG"));
    }

    static QByteArray FileBytes(const QString& path)
    {
        QFile file(path);
        // A file that can't be opened gives an empty array, which then fails the comparison of the
        // caller instead of stopping the test here.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The layer-description table of a new default configuration: a dictionary code transformer
    // stream with two rules, written by the classes.
    QString WriteLayerTableFile(const QString& name)
    {
        TKOwned<TKClass_DictCodeTransformer> table = TK_Kolvex::CreateRoot<TKClass_DictCodeTransformer>();
        TKClass_DictCodeTransformDictionary* code = table->GetDictCodeTransformDictionaries()->AddRule();
        code->SetFieldNameInput(QStringLiteral("CODE"));
        code->SetFieldNameOutput(QStringLiteral("CODE"));
        code->SetTableName(QStringLiteral("S3PETRO"));
        code->SetComment(QStringLiteral("Petrographie"));
        // Input and output are equal here. A "§" line of this kind would be skipped, so the pair
        // shows whether the import of a whole table keeps it.
        code->AddCodePair(QStringLiteral("G"), QStringLiteral("G"));
        code->AddCodePair(QStringLiteral("kiesig"), QStringLiteral("g"));
        // The second output for the same input. After the import the first one, "g", is the result
        // and this one the alternative.
        code->AddCodePair(QStringLiteral("kiesig"), QStringLiteral("g2"));
        TKClass_DictCodeTransformDictionary* klar = table->GetDictCodeTransformDictionaries()->AddRule();
        // Input and output field differ in this rule, so exchanging the two on import would be
        // noticed.
        klar->SetFieldNameInput(QStringLiteral("KLAR"));
        klar->SetFieldNameOutput(QStringLiteral("CODE"));
        klar->SetTableName(QStringLiteral("S3FARBE"));
        klar->AddCodePair(QStringLiteral("'rot'"), QStringLiteral("rt"));
        // The caller chooses the name, which lets the tests vary its letter case and store files
        // that Initialize does not look for.
        const QString path = Path(QStringLiteral("CONFIG/") + name);
        table->SaveKolvexClassToFile(path);
        return path;
    }
    static QStringList RuleTexts(const TKClass_DictCodeTransformer& transformer)
    {
        // One "input>output" text for each rule, in the order of the rules, so that one comparison
        // covers the field names, the count and the order.
        QStringList texts;
        const TKClass_DictCodeTransformDictionaries* rules = transformer.GetDictCodeTransformDictionaries();
        for (qsizetype i = 0; i < rules->Count(); ++i)
            texts.append(rules->Rule(i)->FieldNameInput() + u'>' + rules->Rule(i)->FieldNameOutput());
        return texts;
    }
    static quint16 ErrorOf(const std::function<void()>& call)
    {
        // Runs the call and turns an EKolvexError into its number, with 0 for a call that returns
        // normally. An exception of another type is not caught and fails the test.
        try {
            call();
        } catch (const EKolvexError& e) {
            return e.KDError();
        }
        return 0;
    }
};

// A configuration file of version 1: the header, then the records with 8-bit texts.
QByteArray VersionOneConfiguration(const QByteArray& identifier = QByteArrayLiteral("Kolvex20-ObjectConversion"),
                                   quint8 major = 1)
{
    // The bytes are written one value at a time, not by the saving classes, because those write
    // version 2. Identifier and major version are parameters so that the refusal test can build
    // files that differ in just one of them.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TSWriter w(&buffer);
    // A text property is its type code, its number within the object and the 8-bit string in the
    // system code page. The umlauts below show whether the reader decodes it the same way.
    const auto text = [&w](quint8 ident, const QString& value) {
        w.WriteByte(TK_PropertyString::TypeCode);
        w.WriteByte(ident);
        w.WriteAnsiString(EncodeSystemCodePage(value));
    };
    const auto flag = [&w](quint8 ident, bool value) {
        w.WriteByte(TK_PropertyByte::TypeCode);
        w.WriteByte(ident);
        w.WriteByte(value ? 1 : 0);
    };
    // Starts an object: a 1, its number within the parent, its class id and the count of entries
    // that follow. The count has to match the calls made after it, nested objects counting as one
    // entry. The conversion below has 4: two texts, the options and the layer transformer.
    const auto record = [&w](quint8 ident, quint16 classId, qint32 count) {
        w.WriteByte(1);
        w.WriteByte(ident);
        w.WriteWord16(classId);
        w.WriteInt32(count);
    };
    // The header is a zero word, the identification with its length in front, and the major and
    // minor version; the object tree follows directly.
    w.WriteWord16(0);
    w.WriteAnsiString(identifier);
    w.WriteByte(major);
    w.WriteByte(3);
    record(0, ObjectConvertConfigClassID, 1);
    record(1, ObjectConversionsClassID, 1);
    record(0, ObjectConversionClassID, 4);
    text(1, QStringLiteral("Bohrungen S\u00FCd"));
    text(2, QStringLiteral("BOHRUNG\r\nPEGEL"));
    // Two of the four options are written, each with the opposite of its default. The other two
    // are absent and must come out of the load with their defaults.
    record(3, ObjectConvertOptionsClassID, 2);
    flag(1, true);
    flag(3, false);
    record(5, SvzCodeTransformerClassID, 1);
    record(1, SvzCodeTransformDictionariesClassID, 1);
    record(0, SvzCodeTransformDictionaryClassID, 2);
    text(1, QStringLiteral("KLAR"));
    record(3, SvzCodeTransformItemsClassID, 2);
    // This item and the next have the same input with the outputs "gn" and "ol". Just input and
    // output are written, with no alternatives, so the alternative "ol" has to be worked out from
    // the two items.
    record(0, SvzCodeTransformItemClassID, 2);
    text(1, QStringLiteral("'gr\u00FCn'"));
    text(2, QStringLiteral("gn"));
    record(0, SvzCodeTransformItemClassID, 2);
    text(1, QStringLiteral("'gr\u00FCn'"));
    text(2, QStringLiteral("ol"));
    // Passes on whatever the writer still holds before the bytes of the buffer are taken.
    w.Flush();
    return buffer.data();
}

TEST_F(ObjectConversionTest, ASavedConfigurationCarriesItsHeaderAndLoadsBackWhole)
{
    TKOwned<TKClass_ObjectConvertConfig> config = TK_Kolvex::CreateRoot<TKClass_ObjectConvertConfig>();
    TKClass_ObjectConversion* conversion = config->GetConversions()->AddConversion();
    conversion->SetName(QStringLiteral("SEP1"));
    conversion->SetObjectTypes(QStringLiteral("BOHRUNG\r\nSONDE"));
    // This option and the next are set against their defaults, false and true, so a load that lost
    // them would not compare as identical.
    conversion->GetObjectConvertOptions()->SetCorrectMainRock(true);
    conversion->GetObjectConvertOptions()->SetExtractSublayers(false);
    conversion->AddDefaultMapping();
    TKClass_SvzCodeTransformDictionary* table =
        conversion->GetSvzCodeTransformer()->GetTransformDictionaries()->AddDictionary();
    table->SetTypeIn(QStringLiteral("CODE"));
    // One input with two outputs. BuildAlternatives then notes for each item the output of the
    // other one: Y for the first, X for the second.
    table->AddCodePair(QStringLiteral("in"), QStringLiteral("X"));
    table->AddCodePair(QStringLiteral("in"), QStringLiteral("Y"));
    table->BuildAlternatives();
    conversion->GetDictTransformers()->AddTransformer()->SetDstTabName(QStringLiteral("S3SCHICHT"));
    config->SaveStandard();

    const QString file = Path(QStringLiteral("CONFIG/ABDBSEP3.CNV"));
    EXPECT_EQ(TKClass_ObjectConvertConfig::StandardFileName(), file);
    const QByteArray bytes = FileBytes(file);
    // Two zero bytes, the length 25 (hex 19) in two bytes, the 25 characters, then version 2 and
    // 0: 2 + 2 + 25 + 2 = 31. The length is passed explicitly because the text form of the
    // constructor would stop at the first zero byte.
    const QByteArray header = QByteArray("\0\0\x19\0Kolvex20-ObjectConversion\x02\0", 31);
    EXPECT_EQ(bytes.left(header.size()), header);

    TKOwned<TKClass_ObjectConvertConfig> loaded = TK_Kolvex::CreateRoot<TKClass_ObjectConvertConfig>();
    loaded->LoadStandard();
    // Covers the whole tree of conversions, options, rules and tables, so the checks below need to
    // name just the derived values.
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(config.get()));
    // The alternatives come back with the tables.
    const TKClass_SvzCodeTransformItems* items = loaded->GetConversions()
                                                     ->Conversion(0)
                                                     ->GetSvzCodeTransformer()
                                                     ->GetTransformDictionaries()
                                                     ->Dictionary(0)
                                                     ->GetSvzCodeTransformItems();
    EXPECT_EQ(items->Item(0)->Alternatives(), QStringLiteral("Y"));
    EXPECT_EQ(items->Item(1)->Alternatives(), QStringLiteral("X"));
    // No outer mode was set in this test, and saving and loading must leave the usual mode 3
    // behind.
    EXPECT_EQ(StreamTextMode(), 3);
}

TEST_F(ObjectConversionTest, AVersionOneFileLoadsItsEightBitTextsAndRestoresTheOuterTextMode)
{
    const QString file = Write(QStringLiteral("CONFIG/ABDBSEP3.CNV"), VersionOneConfiguration());
    // The text mode in force outside must not influence how the file is read. Under each of the
    // three modes the 8-bit texts have to decode alike, and the mode has to be back afterwards.
    for (const quint8 outer : {quint8(3), quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(outer));
        // Sets the outer mode for this pass and must stay alive until the mode is checked after
        // the load.
        const TStreamTextModeGuard outerLoad(outer);
        TKOwned<TKClass_ObjectConvertConfig> config = TK_Kolvex::CreateRoot<TKClass_ObjectConvertConfig>();
        config->LoadStandard();
        EXPECT_EQ(StreamTextMode(), outer);
        ASSERT_EQ(config->GetConversions()->Count(), 1);
        const TKClass_ObjectConversion* conversion = config->GetConversions()->Conversion(0);
        EXPECT_EQ(conversion->Name(), QStringLiteral("Bohrungen S\u00FCd"));
        // The types were stored as two lines in capitals; the lower-case name has to match the
        // second of them.
        EXPECT_TRUE(conversion->HasObjectType(QStringLiteral("pegel")));
        const TKClass_ObjectConvertOptions* options = conversion->GetObjectConvertOptions();
        // True comes from the file, as does the false of ExtractForeignEntries two lines below.
        // CorrectMainRock in between is not in the file and is false by default.
        EXPECT_TRUE(options->AllowIncompleteConversion());
        EXPECT_FALSE(options->CorrectMainRock());
        EXPECT_FALSE(options->ExtractForeignEntries());
        EXPECT_TRUE(options->ExtractSublayers()) << "missing in the file: the default";
        const TKClass_SvzCodeTransformDictionary* table =
            conversion->GetSvzCodeTransformer()->GetDictionary(QStringLiteral("klar"), QString(), QString());
        ASSERT_NE(table, nullptr);
        QString alternative;
        // The first item with the input supplies the result, and the output of the later one is
        // handed back through the second parameter.
        EXPECT_EQ(table->ConvertCode(QStringLiteral("'gr\u00FCn'"), alternative), QStringLiteral("gn"));
        EXPECT_EQ(alternative, QStringLiteral("ol"));
    }

    // Saved again it is a file of version 2.0 with the same content.
    TKOwned<TKClass_ObjectConvertConfig> config = TK_Kolvex::CreateRoot<TKClass_ObjectConvertConfig>();
    config->LoadStandard();
    config->SaveStandard();
    // The version follows the zero word, the two length bytes and the 25 characters, so it starts
    // at 2 + 2 + 25 = 29.
    EXPECT_EQ(FileBytes(file).mid(29, 2), QByteArray("\x02\0", 2));
    TKOwned<TKClass_ObjectConvertConfig> again = TK_Kolvex::CreateRoot<TKClass_ObjectConvertConfig>();
    again->LoadStandard();
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(config.get()));
}

TEST_F(ObjectConversionTest, AnotherIdentificationOrANewerVersionIsRefusedWithTheModeKept)
{
    // The wrong identification differs in its last letter and keeps its length. The truncated file
    // has its whole header of 31 bytes and the first record of 8, and ends one byte into the
    // second. The last case promises 25 characters but has 6, and counts as another
    // identification, not as truncated.
    const struct {
        const char* Name;
        QByteArray Bytes;
        quint16 Error;
    } cases[] = {
        {"another identification", VersionOneConfiguration(QByteArrayLiteral("Kolvex20-ObjectConversiom")), 1633},
        {"a newer version", VersionOneConfiguration(QByteArrayLiteral("Kolvex20-ObjectConversion"), 3), 1627},
        {"truncated", VersionOneConfiguration().left(40), 1631},
        {"shorter than the header", QByteArray("\0\0\x19\0Kolvex", 10), 1633},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Write(QStringLiteral("CONFIG/ABDBSEP3.CNV"), c.Bytes);
        // Mode 0 differs from the usual 3, so a failed load that fell back to the usual mode
        // instead of restoring the outer one would be noticed.
        const TStreamTextModeGuard outerLoad(0);
        TKOwned<TKClass_ObjectConvertConfig> config = TK_Kolvex::CreateRoot<TKClass_ObjectConvertConfig>();
        // Content from before the load. It must survive each failure, including the truncated
        // file, where the error comes after reading has begun.
        config->GetConversions()->AddConversion()->SetName(QStringLiteral("kept"));
        EXPECT_EQ(ErrorOf([&] { config->LoadStandard(); }), c.Error);
        EXPECT_EQ(StreamTextMode(), 0);
        ASSERT_EQ(config->GetConversions()->Count(), 1);
        EXPECT_EQ(config->GetConversions()->Conversion(0)->Name(), QStringLiteral("kept"));
    }
}

TEST_F(ObjectConversionTest, WithoutTheStandardFileLoadingFailsAndInitializeBuildsAnEmptyConversion)
{
    TKOwned<TKClass_ObjectConvertConfig> config = TK_Kolvex::CreateRoot<TKClass_ObjectConvertConfig>();
    // Written out instead of using ErrorOf because the message is checked too; it must name the
    // full path of the file.
    try {
        config->LoadStandard();
        ADD_FAILURE() << "loaded";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 1044);
        EXPECT_EQ(e.Message(), GetResMessageFmt(1044, {Path(QStringLiteral("CONFIG/ABDBSEP3.CNV"))}));
    }
    // With neither a standard file nor a layer table present, Initialize does not fail but builds
    // a single unnamed conversion without rules or tables.
    config->Initialize();
    ASSERT_EQ(config->GetConversions()->Count(), 1);
    const TKClass_ObjectConversion* conversion = config->GetConversions()->Conversion(0);
    const TKClass_ObjectConvertOptions* options = conversion->GetObjectConvertOptions();
    // The four options as one list, in the order of the getters above: a new conversion takes over
    // foreign entries and sublayers, but does not accept incomplete conversions or correct the
    // main rock.
    EXPECT_EQ((QList<bool>{options->AllowIncompleteConversion(), options->CorrectMainRock(),
                           options->ExtractForeignEntries(), options->ExtractSublayers()}),
              (QList<bool>{false, false, true, true}));
    EXPECT_EQ(conversion->GetGenCodeTransformer()->GetDictCodeTransformDictionaries()->Count(), 0);
    EXPECT_EQ(conversion->GetSvzCodeTransformer()->GetTransformDictionaries()->Count(), 0);
    EXPECT_EQ(conversion->Name(), QString());
    // Initialize builds the settings in memory only; writing the file is left to SaveStandard.
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("CONFIG/ABDBSEP3.CNV"))));
}

TEST_F(ObjectConversionTest, WithoutAProgramConfigurationNoFileIsReadOrWritten)
{
    // A standard file in the current folder is never taken for the configuration's.
    const QString previous = QDir::currentPath();
    // From here on a bare file name without a folder would find the file written below, which is
    // what the checks have to rule out.
    ASSERT_TRUE(QDir::setCurrent(Path(QStringLiteral("CONFIG"))));
    Write(QStringLiteral("CONFIG/ABDBSEP3.CNV"), VersionOneConfiguration());
    FreeProgramConfig();
    // Without a program configuration there is no folder to build the path from, so the name is
    // empty and not just the file name.
    EXPECT_EQ(TKClass_ObjectConvertConfig::StandardFileName(), QString());
    TKOwned<TKClass_ObjectConvertConfig> config = TK_Kolvex::CreateRoot<TKClass_ObjectConvertConfig>();
    // Loading and saving both fail with the error number that a missing standard file gives.
    EXPECT_EQ(ErrorOf([&] { config->LoadStandard(); }), 1044);
    EXPECT_EQ(ErrorOf([&] { config->SaveStandard(); }), 1044);
    // "BOHRUNG" is a valid name as long as there is a configuration folder. Here it is refused
    // because the folder is unknown.
    EXPECT_EQ(ErrorOf([&] { TKClass_ObjectConvertConfig::ObjectTypeFileName(QStringLiteral("BOHRUNG")); }), 10328);
    config->Initialize();
    EXPECT_EQ(config->GetConversions()->Count(), 1);
    // The file in the current folder has a conversion with a name, so the empty name shows that
    // this one was built and not read.
    EXPECT_EQ(config->GetConversions()->Conversion(0)->Name(), QString());
    // The current folder belongs to the whole process, so later tests would otherwise start inside
    // the folder of this one.
    QDir::setCurrent(previous);
}

TEST_F(ObjectConversionTest, InitializeWithTheLayerTableImportsItAndAppendsTheDefaultMapping)
{
    // The file is found whatever its letter case.
    WriteLayerTableFile(QStringLiteral("svz-sep1-sep3.TRL"));
    TKOwned<TKClass_ObjectConvertConfig> config = TK_Kolvex::CreateRoot<TKClass_ObjectConvertConfig>();
    config->Initialize();
    // The imported tables go into the one default conversion; they do not create conversions of
    // their own.
    ASSERT_EQ(config->GetConversions()->Count(), 1);
    const TKClass_ObjectConversion* conversion = config->GetConversions()->Conversion(0);

    const TKClass_SvzCodeTransformer* layers = conversion->GetSvzCodeTransformer();
    // One table for each of the two rules in the file, in the order of the file.
    ASSERT_EQ(layers->GetTransformDictionaries()->Count(), 2);
    const TKClass_SvzCodeTransformDictionary* code = layers->GetTransformDictionaries()->Dictionary(0);
    // The field names of the rule become the input and output type of the table, its table name
    // becomes the dictionary name, and the comment is taken over unchanged.
    EXPECT_EQ(code->TypeIn(), QStringLiteral("CODE"));
    EXPECT_EQ(code->TypeOut(), QStringLiteral("CODE"));
    EXPECT_EQ(code->DictionaryName(), QStringLiteral("S3PETRO"));
    EXPECT_EQ(code->Comment(), QStringLiteral("Petrographie"));
    TStringList sources;
    TStringList destinations;
    code->GetLists(sources, destinations);
    // The repeated input stays as two entries, and the pair with equal input and output is kept
    // too.
    EXPECT_EQ(TextsOf(sources), QStringList({"G", "kiesig", "kiesig"}));
    EXPECT_EQ(TextsOf(destinations), QStringList({"G", "g", "g2"}));
    QString alternative;
    EXPECT_EQ(code->ConvertCode(QStringLiteral("kiesig"), alternative), QStringLiteral("g"));
    EXPECT_EQ(alternative, QStringLiteral("g2"));
    // The lookup names input type, output type and dictionary together. The quotes belong to the
    // input code and have to be given in the search.
    EXPECT_EQ(layers->GetDictionary(QStringLiteral("KLAR"), QStringLiteral("CODE"), QStringLiteral("S3FARBE"))
                  ->FindTransformItem(QStringLiteral("'rot'"))
                  ->OutputCode(),
              QStringLiteral("rt"));

    const TKClass_DictCodeTransformer* general = conversion->GetGenCodeTransformer();
    // The rules of the default mapping, in order. The layer rules from the file are not among
    // them, since they belong to the layer transformer checked above.
    EXPECT_EQ(RuleTexts(*general),
              QStringList({"BRGTYP>ARFACH",       "ARNUMMER>ARNUM",     "SHORTNAME>AKBEZ",   "LONGNAME>ANAME",
                           "BRGORT>ORTSBEZ",      "KOORDFIN>KFIND",     "KOORDSYS>KSYS",     "HOEHENFIN>HFIND",
                           "HOEHENSYS>HSYS",      "BOHRVERF>BVER",      "BOHRZ_VON>BZEITA",  "BOHRZ_BIS>BZEITE",
                           "AUTOR>AUTOR",         "PROJEKT>PROJEKT",    "BOHRFIRMA>BFIRMA",  "AUFTRAG>AUFGEB",
                           "BEARBEITER>ERFNAME",  "BEARB_DAT>ERFDATUM", "BRGZWECK>BZW",      "BRGART>BART",
                           "DATENSICHERH>VERTR",  "TK25>TK25"}));
    // The rules with code pairs, and AUTOR as an example of one that has neither pairs nor a
    // default. Default is the rule's default content; Pairs lists the codes in their stored order.
    const struct {
        const char* Source;
        QString Default;
        QStringList Pairs;
    } rules[] = {
        {"KOORDFIN", "UN", {"A>M", "L>D", "un>UN", "U>UN"}},
        {"KOORDSYS", "", {"1>GK3", "2>UTM", "3>GEO"}},
        {"HOEHENFIN", "UN", {"A>M", "K>K25", "L>K50", "S>V"}},
        {"HOEHENSYS", "", {"1>NN", "2>SKN", "3>NAP"}},
        {"BOHRVERF", "UN", {"BT>TB", "SS>SA", "TP>PS", "un>UN", "U>UN"}},
        {"BRGZWECK", "UN", {"A>AAO", "B>BRK", "E>ERZ", "F>SWF", "G>ERD", "K>KAV", "M>MOO", "O>OEL", "P>POS",
                            "S>SAL", "T>SKT", "U>UTS", "un>UN"}},
        {"BRGART", "AA", {"NH>AAGH", "NV>AAGV"}},
        {"DATENSICHERH", "V", {"0>F", "1>F", "2>N", "3>N"}},
        {"AUTOR", "", {}},
    };
    for (const auto& r : rules) {
        SCOPED_TRACE(r.Source);
        const QString source = QString::fromLatin1(r.Source);
        const TKClass_DictCodeTransformDictionaries* all = general->GetDictCodeTransformDictionaries();
        const TKClass_DictCodeTransformDictionary* rule = nullptr;
        // Rules are searched by input field, as their position is already covered by the list
        // above, where each input field occurs once.
        for (qsizetype i = 0; i < all->Count(); ++i) {
            if (all->Rule(i)->FieldNameInput() == source)
                rule = all->Rule(i);
        }
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule->TableName(), QStringLiteral("S3STAMM"));
        EXPECT_EQ(rule->DefaultContent(), r.Default);
        QStringList pairs;
        const TKClass_DictCodeTransformItems* items = rule->GetDictCodeTransformItems();
        for (qsizetype i = 0; i < items->Count(); ++i) {
            pairs.append(items->Item(i)->InputCode() + u'>' + items->Item(i)->OutputCode());
            // The default pairs are plain replacements: none writes to an alternative field or
            // uses tags.
            EXPECT_TRUE(items->Item(i)->AlternativeField().isEmpty());
            EXPECT_FALSE(items->Item(i)->UseTags());
        }
        EXPECT_EQ(pairs, r.Pairs);
        // The switches and texts that a rule may have in addition must stay unset in the default
        // mapping.
        EXPECT_FALSE(rule->TargetMustBeEmpty());
        EXPECT_FALSE(rule->AppendToTarget());
        EXPECT_TRUE(rule->Comment().isEmpty());
        EXPECT_TRUE(rule->LinkedAction().isEmpty());
    }
    // "un", "U" and "UN" are three codes.
    EXPECT_EQ(general->TranformCode(QStringLiteral("KOORDFIN"), QStringLiteral("un")), QStringLiteral("UN"));
    // No pair has "UN" as its input, so the code passes through unchanged.
    EXPECT_EQ(general->TranformCode(QStringLiteral("KOORDFIN"), QStringLiteral("UN")), QStringLiteral("UN"));
    // Lower-case "u" matches neither "U" nor "un". It is returned as it came in, not replaced by
    // the default content "UN" of the rule.
    EXPECT_EQ(general->TranformCode(QStringLiteral("KOORDFIN"), QStringLiteral("u")), QStringLiteral("u"));
}

TEST_F(ObjectConversionTest, InitializeLoadsAnExistingStandardFileInsteadOfBuildingOne)
{
    // With this table in place Initialize could build a filled conversion, so the test shows that
    // the standard file takes precedence over it.
    WriteLayerTableFile(QStringLiteral("SVZ-SEP1-SEP3.trl"));
    TKOwned<TKClass_ObjectConvertConfig> saved = TK_Kolvex::CreateRoot<TKClass_ObjectConvertConfig>();
    saved->GetConversions()->AddConversion()->SetName(QStringLiteral("A"));
    // Two conversions, because a configuration built by Initialize has one and could not be
    // mistaken for this file.
    saved->GetConversions()->AddConversion()->SetName(QStringLiteral("B"));
    saved->SaveStandard();
    TKOwned<TKClass_ObjectConvertConfig> config = TK_Kolvex::CreateRoot<TKClass_ObjectConvertConfig>();
    config->Initialize();
    EXPECT_TRUE(config->Compare_ClassIdenticalWith(saved.get()));
}

TEST_F(ObjectConversionTest, ImportingALayerTableKeepsTheTablesThereAndADamagedFileAddsNothing)
{
    const QString file = WriteLayerTableFile(QStringLiteral("table.trl"));
    TKOwned<TKClass_SvzCodeTransformer> transformer = TK_Kolvex::CreateRoot<TKClass_SvzCodeTransformer>();
    // A table from before the import, which must stay in first place.
    transformer->GetTransformDictionaries()->AddDictionary()->SetTypeIn(QStringLiteral("OWN"));
    transformer->ImportDictCodeTransformer(file);
    // The same file once more: its tables are appended again, not merged with those of the same
    // types or put in their place.
    transformer->ImportDictCodeTransformer(file);
    QStringList types;
    for (qsizetype i = 0; i < transformer->GetTransformDictionaries()->Count(); ++i)
        types.append(transformer->GetTransformDictionaries()->Dictionary(i)->TypeIn());
    EXPECT_EQ(types, QStringList({"OWN", "CODE", "KLAR", "CODE", "KLAR"}));

    QByteArray damaged = FileBytes(file);
    // Cuts off the end of the stream, so a good part of the file can still be read before the
    // damage is reached.
    damaged.chop(6);
    const QString broken = Write(QStringLiteral("CONFIG/broken.trl"), damaged);
    // Here it matters that the import fails, not with which number. The same goes for the missing
    // file on the next line.
    EXPECT_NE(ErrorOf([&] { transformer->ImportDictCodeTransformer(broken); }), 0);
    EXPECT_NE(ErrorOf([&] { transformer->ImportDictCodeTransformer(Path(QStringLiteral("CONFIG/none.trl"))); }), 0);
    // One own table and two from each of the two good imports. The tables that could be read from
    // the damaged file must not have been added.
    EXPECT_EQ(transformer->GetTransformDictionaries()->Count(), 5);
}

TEST_F(ObjectConversionTest, TheConversionOfAnObjectTypeIsTheFirstListingItIgnoringCase)
{
    TKOwned<TKClass_ObjectConvertConfig> config = TK_Kolvex::CreateRoot<TKClass_ObjectConvertConfig>();
    TKClass_ObjectConversions* conversions = config->GetConversions();
    // The lists cover the three line ends: both characters, line feed alone and carriage return
    // alone. BOHRUNG is in the first two lists. The third has entries with a blank in front or
    // behind, and an empty line.
    const QString types[] = {QStringLiteral("BOHRUNG\r\nPEGEL"), QStringLiteral("bohrung\nSONDE"),
                             QStringLiteral(" BRUNNEN\rQUELLE \r\n\r\n")};
    for (const QString& list : types)
        conversions->AddConversion()->SetObjectTypes(list);
    // Letter case is ignored, but blanks count: " BRUNNEN" is found in the third list and
    // "BRUNNEN" is not. The empty type matches the empty line of that list. "BOHR" finds nothing,
    // because the whole entry has to match.
    const struct {
        QString Type;
        int Index;   // -1: none
    } cases[] = {{"BOHRUNG", 0}, {"Bohrung", 0}, {"sonde", 1}, {"PEGEL", 0}, {"BRUNNEN", -1}, {" BRUNNEN", 2},
                 {"QUELLE ", 2}, {"QUELLE", -1}, {"", 2}, {"BOHR", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type.toStdString());
        const TKClass_ObjectConversion* expected = c.Index < 0 ? nullptr : conversions->Conversion(c.Index);
        // Compares addresses, so the result must be the conversion inside the configuration and
        // not a copy of it.
        EXPECT_EQ(config->GetObjectConversion(c.Type), expected);
    }
}

TEST_F(ObjectConversionTest, TheFileOfAnObjectTypeMustBeAPlainNameInTheConfigurationFolder)
{
    Write(QStringLiteral("CONFIG/bohrung.cnv"), QByteArray("x"));
    // The file exists in lower case, and its name is returned as it is spelled in the folder.
    EXPECT_EQ(TKClass_ObjectConvertConfig::ObjectTypeFileName(QStringLiteral("BOHRUNG")),
              Path(QStringLiteral("CONFIG/bohrung.cnv")));
    // No such file exists, so the path is put together from the type as given and the ending
    // ".CNV".
    EXPECT_EQ(TKClass_ObjectConvertConfig::ObjectTypeFileName(QStringLiteral("PEGEL")),
              Path(QStringLiteral("CONFIG/PEGEL.CNV")));
    // A link in the folder that leads out of it.
    Write(QStringLiteral("outside.CNV"), QByteArray("x"));
    // The name "LINKED" is harmless as text, so refusing it requires looking at where the file
    // really lies.
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("outside.CNV")), Path(QStringLiteral("CONFIG/LINKED.CNV"))));
    // Empty, separators of both kinds, a drive, the parent folder, a blank at either end, a
    // control character and the link. The blanks are refused, not trimmed away.
    for (const QString& refused :
         {QString(), QStringLiteral("../BOHRUNG"), QStringLiteral("a/b"), QStringLiteral("a\\b"), QStringLiteral("C:x"),
          QStringLiteral(".."), QStringLiteral(" BOHRUNG"), QStringLiteral("BOHRUNG "), QStringLiteral("BOH\tRUNG"),
          QStringLiteral("LINKED")}) {
        SCOPED_TRACE(refused.toStdString());
        try {
            TKClass_ObjectConvertConfig::ObjectTypeFileName(refused);
            ADD_FAILURE() << "accepted";
        } catch (const EKolvexError& e) {
            EXPECT_EQ(e.KDError(), 10328);
            // The message repeats the name just as it was passed, including its blanks.
            EXPECT_EQ(e.Message(), GetResMessageFmt(10328, {refused}));
        }
    }
}

TEST_F(ObjectConversionTest, TheTreeShowsThePartsOfAConversionByTheConversionType)
{
    TKOwned<TKClass_ObjectConvertConfig> config = TK_Kolvex::CreateRoot<TKClass_ObjectConvertConfig>();
    // The type a new configuration starts with; the first case below relies on the same one.
    EXPECT_EQ(config->ConversionType, cotSep3);
    config->GetConversions()->AddConversion()->SetName(QStringLiteral("SEP1"));
    // Shape is the tree as text, with the children of a node in parentheses. Both cases show the
    // same conversion: cotSep3 gives it the options, the general data and the layer data, cotOther
    // the general data and the further tables.
    const struct {
        TObjConvType Type;
        QString Shape;
    } cases[] = {
        {cotSep3, QStringLiteral("Conversion settings(Object conversions(SEP1(Options General data "
                                 "transformation(Data fields) Transform layer data(Data fields))))")},
        {cotOther, QStringLiteral("Conversion settings(Object conversions(SEP1(General data transformation(Data "
                                  "fields) further table conversions)))")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Type));
        config->ConversionType = c.Type;
        // A new recorder for each case, so that the nodes of the first tree are not part of the
        // second.
        RecordingTreeViewHandler view;
        config->SetTreeViewUI_Handler(&view);
        config->TreeViewUI_AddRootClassTree();
        EXPECT_EQ(view.Shape(), c.Shape);
        // Ends the connection while the recorder still exists, because the configuration outlives
        // it and shows its tree through another one in the next pass.
        config->TreeViewUI_ClearConnection();
    }
    // A copy keeps the type; a conversion outside a configuration shows no parts.
    config->ConversionType = cotOther;
    // The type is set to cotOther beforehand, since a copy with the starting value cotSep3 would
    // not show whether it was taken over.
    TKOwned<TK_Kolvex> copy = config->CreateCopy();
    EXPECT_EQ(ObjectAs<TKClass_ObjectConvertConfig>(copy.get())->ConversionType, cotOther);
    TKOwned<TKClass_ObjectConversion> loose = TK_Kolvex::CreateRoot<TKClass_ObjectConversion>();
    loose->SetName(QStringLiteral("alone"));
    RecordingTreeViewHandler view;
    loose->SetTreeViewUI_Handler(&view);
    loose->TreeViewUI_AddRootClassTree();
    // The parts shown depend on the type held by the configuration, so without one just the node
    // with the name remains.
    EXPECT_EQ(view.Shape(), QStringLiteral("alone"));
    loose->TreeViewUI_ClearConnection();
    EXPECT_EQ(config->HelpClassID(), 7178);
}

TEST_F(ObjectConversionTest, TheStartRegistersTheClassesUnderTheirTableIdsAndInstallsThePairService)
{
    // Goes both ways for each class of the list: its name must lead to an id other than 0, and
    // that id must lead back to the same class.
    for (const TK_KolvexClass& cls : LayersConvertModelClasses()) {
        SCOPED_TRACE(cls->ClassName().toStdString());
        const quint16 id = KolvexClassIDOf(cls->ClassName());
        ASSERT_NE(id, 0);
        EXPECT_EQ(GetKolvexClass(id), cls);
    }
    // A class added to the list or taken from it needs this number changed as well.
    EXPECT_EQ(LayersConvertModelClasses().size(), 17);

    TKStartupSteps steps;
    RegisterLayersConvertStartupSteps(steps);
    InitKolvexClassRegistry();
    steps.Start(kstp_Services);
    EXPECT_EQ(GetKolvexClass(ObjectConvertConfigClassID), TK_KolvexClass::Of<TKClass_ObjectConvertConfig>());
    // Fetched after the start, because starting the services installs the one for code pairs. The
    // reference is used up to the stop and no longer.
    IKolvexCodeTransformPairs& pairs = KolvexCodeTransformPairs();
    TKOwned<TKClass_DictCodeTransformDictionary> rule = TK_Kolvex::CreateRoot<TKClass_DictCodeTransformDictionary>();
    TKOwned<TKClass_SvzCodeTransformDictionary> table = TK_Kolvex::CreateRoot<TKClass_SvzCodeTransformDictionary>();
    TKOwned<TKClass_ObjectConvertOptions> other = TK_Kolvex::CreateRoot<TKClass_ObjectConvertOptions>();
    // The service hands out the item list that the rule itself owns, so lines added through it end
    // up in the rule.
    ASSERT_EQ(pairs.CodePairs(rule.get()), rule->GetDictCodeTransformItems());
    ASSERT_EQ(pairs.CodePairs(table.get()), table->GetSvzCodeTransformItems());
    // An object that has no code pairs gives a null pointer, not an error.
    EXPECT_EQ(pairs.CodePairs(other.get()), nullptr);
    // Quoting is asked for in both calls but affects the "§" form alone: the rule keeps a as its
    // input, while the table stores it as 'a'.
    pairs.AddFromCsv(rule->GetDictCodeTransformItems(), LinesOf({QStringLiteral("a;b;F;1")}), true);
    pairs.AddFromCsv(table->GetSvzCodeTransformItems(), LinesOf({QStringLiteral("a§b")}), true);
    TStringList lines;
    pairs.SetToCsv(rule->GetDictCodeTransformItems(), lines);
    EXPECT_EQ(TextsOf(lines), QStringList{"a;b;F;1"});
    // The list still holds the line of the rule, and the export of the table has to replace it.
    pairs.SetToCsv(table->GetSvzCodeTransformItems(), lines);
    EXPECT_EQ(TextsOf(lines), QStringList{"'a'§b§"});
    // For an object without code pairs the export still empties the list, so no lines of an
    // earlier call remain.
    pairs.SetToCsv(other.get(), lines);
    EXPECT_TRUE(lines.IsEmpty());

    steps.Stop();
    // The service is fetched again because stopping has exchanged it. The rule that gave its list
    // before now gives a null pointer.
    EXPECT_EQ(KolvexCodeTransformPairs().CodePairs(rule.get()), nullptr) << "the default service again";
}

} // namespace
} // namespace ObjectConversion_test
