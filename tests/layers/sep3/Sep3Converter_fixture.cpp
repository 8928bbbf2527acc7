#include "tests/layers/sep3/Sep3Converter_fixture.h"

#include "dictionaries/KolvexTreeSep3.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_TableDescription.h"

void Sep3ConverterFixture::SetUp()
{
    DictionaryFixture::SetUp();
    FDictionaries = std::make_unique<TSep3FixtureDictionaries>();
    FDictionaries->Install();
    Tree = TK_Kolvex::CreateRoot<TKolvexTreeSEP3>();
}

void Sep3ConverterFixture::TearDown()
{
    Tree.reset();
    FLayerTable.reset();
    FDictionaries.reset();
    DictionaryFixture::TearDown();
}

std::unique_ptr<TSEP3TreeConverter> Sep3ConverterFixture::NewConverter(bool WithTransformer,
                                                                       TKClass_ObjectConvertOptions* Options,
                                                                       bool WithInterpretation)
{
    return std::make_unique<TSEP3TreeConverter>(Tree.get(), &Statistic, Options,
                                                WithTransformer ? FDictionaries->Transformer.get() : nullptr, WithInterpretation);
}

TKOwned<TKolvexTreeSEP3> Sep3ConverterFixture::Parse(const QString& text, const QString& dictionary)
{
    TKOwned<TKolvexTreeSEP3> tree = TK_Kolvex::CreateRoot<TKolvexTreeSEP3>();
    tree->CreateTreeSEP3(dictionary, text, 0, 0, false);
    return tree;
}

std::unique_ptr<TSEP3TreeConverter> Sep3ConverterFixture::ConverterOn(const QString& text, const QString& descriptor,
                                                                      TKClass_ObjectConvertOptions* Options,
                                                                      bool SubLayer, bool WithInterpretation)
{
    auto converter = NewConverter(true, Options, WithInterpretation);
    converter->SetFieldDictionary(descriptor);
    converter->Splitter().SetUseBrackets(descriptor != QStringLiteral("S3STRAT"));
    converter->Splitter().SetText(text);
    Tree->CreateTreeSEP3(descriptor, text, 2.0, 4.0, SubLayer);
    return converter;
}

QString Sep3ConverterFixture::Written() const
{
    return TSEP3TreeConverter::TreeCopyText(*Tree);
}

TKClass_Record* Sep3ConverterFixture::NewLayerRecord(const QStringList& values)
{
    if (!FLayerTable) {
        FLayerTable = TK_Kolvex::CreateRoot<TKClass_Table>();
        TKClass_TableDescription* description = FLayerTable->GetTableStructure()->Description();
        description->SetTab_Desc(QStringLiteral("SEPSVZ"));
        description->SetTab_Type(2);
        for (const char* name : {"LOCID", "TIEFE_VON", "TIEFE_BIS", "STRAT", "PETRO", "GENESE", "FARBE", "ZUSATZ",
                                 "ERGBEM", "BESCHBG", "BESCHBV", "GRUPPE", "KALK", "BEMERK"})
            FLayerTable->GetFieldDefs()->AddField(QString::fromLatin1(name), QStringLiteral("C"), 254, 0);
    }
    TKClass_Record* record = FLayerTable->AppendRecord();
    for (qsizetype i = 0; i < values.size(); ++i)
        record->SetValue(qint32(i), values.at(i));
    return record;
}

QStringList Sep3ConverterFixture::TextsOf(const TStringList& list)
{
    QStringList texts;
    for (qsizetype i = 0; i < list.Count(); ++i)
        texts.append(list.Strings(i));
    return texts;
}
