// Feeds arbitrary bytes to the readers of the conversion rule sets. The first byte chooses the
// reader: 0 the ";" code-list lines, 1 and 2 the "§" lines (2 with quoted phrases), 3 an object
// conversion file as it is, 4 the body of a file behind a header of the previous major version
// (1.x). Lines read are written and read again to the same lines, and a few of them replace
// phrases in the text; a file that loads is looked up, saved and loaded again to the same bytes.
// EKolvexError and the stream errors are the only failures a file may raise, and the text mode
// is back afterwards.
#include "config/ClassIDRegistry.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"
#include "fuzz/support/ClassFileFuzz.h"
#include "layers/convert/LayersConvertStart.h"
#include "layers/convert/TK_DictCodeTransformDictionaries.h"
#include "layers/convert/TK_DictCodeTransformDictionary.h"
#include "layers/convert/TK_DictCodeTransformItem.h"
#include "layers/convert/TK_DictCodeTransformItems.h"
#include "layers/convert/TK_DictCodeTransformer.h"
#include "layers/convert/TK_ObjectConversion.h"
#include "layers/convert/TK_ObjectConversions.h"
#include "layers/convert/TK_ObjectConvertConfig.h"
#include "layers/convert/TK_SvzCodeTransformDictionaries.h"
#include "layers/convert/TK_SvzCodeTransformDictionary.h"
#include "layers/convert/TK_SvzCodeTransformItem.h"
#include "layers/convert/TK_SvzCodeTransformItems.h"
#include "layers/convert/TK_SvzCodeTransformer.h"

#include <cstdint>

namespace conversion_rules_fuzz {
namespace {

constexpr const char* kTarget = "conversion rules";
// ReplacePhrase lets each pair grow the text: only a few short pairs on a short text.
constexpr qsizetype kPhrasePairs = 4;
constexpr qsizetype kPhraseOutput = 8;
constexpr qsizetype kPhraseText = 200;

QStringList textsOf(const TStringList& list)
{
    QStringList texts;
    for (qsizetype i = 0; i < list.Count(); ++i)
        texts.append(list.Strings(i));
    return texts;
}

void dictionaryLines(const QString& text)
{
    TStringList input;
    input.SetText(text);
    TKOwned<TKClass_DictCodeTransformer> transformer = TK_Kolvex::CreateRoot<TKClass_DictCodeTransformer>();
    TKClass_DictCodeTransformDictionary* rule = transformer->GetDictCodeTransformDictionaries()->AddRule();
    rule->SetFieldNameInput(QStringLiteral("F"));
    TKClass_DictCodeTransformItems* items = rule->GetDictCodeTransformItems();
    items->AddFromCsv(input);
    if (items->Count() != input.Count())
        ClassFileFuzzFail(kTarget, "a code-list line gave no item");
    TStringList first;
    items->SetToCsv(first);
    TKOwned<TKClass_DictCodeTransformItems> back = TK_Kolvex::CreateRoot<TKClass_DictCodeTransformItems>();
    back->AddFromCsv(first);
    TStringList second;
    back->SetToCsv(second);
    if (textsOf(first) != textsOf(second))
        ClassFileFuzzFail(kTarget, "code-list lines do not read back to the same lines");
    for (qsizetype i = 0; i < items->Count(); ++i) {
        const QString code = items->Item(i)->InputCode();
        transformer->TranformCode(QStringLiteral("F"), code);
        rule->ConvertCodeParts(code);
    }
}

void sectionLines(const QString& text, bool quota)
{
    TStringList input;
    input.SetText(text);
    TKOwned<TKClass_SvzCodeTransformDictionary> table = TK_Kolvex::CreateRoot<TKClass_SvzCodeTransformDictionary>();
    TKClass_SvzCodeTransformItems* items = table->GetSvzCodeTransformItems();
    items->AddFromCsv(input, quota);
    table->BuildAlternatives();
    TStringList first;
    items->SetToCsv(first);
    TKOwned<TKClass_SvzCodeTransformItems> back = TK_Kolvex::CreateRoot<TKClass_SvzCodeTransformItems>();
    back->AddFromCsv(first, quota);
    TStringList second;
    back->SetToCsv(second);
    // A phrase quoted on reading can become its own replacement; read back, that pair is left
    // out as any pair that replaces a text by itself.
    QStringList expected;
    for (const QString& line : textsOf(first)) {
        const QStringList fields = line.split(u'\u00A7');
        if (fields.value(0) != fields.value(1))
            expected.append(line);
    }
    if (expected != textsOf(second))
        ClassFileFuzzFail(kTarget, "section lines do not read back to the same lines");

    TKOwned<TKClass_SvzCodeTransformDictionary> phrases = TK_Kolvex::CreateRoot<TKClass_SvzCodeTransformDictionary>();
    for (qsizetype i = 0; i < items->Count() && phrases->GetSvzCodeTransformItems()->Count() < kPhrasePairs; ++i) {
        const TKClass_SvzCodeTransformItem* item = items->Item(i);
        if (item->OutputCode().size() <= kPhraseOutput)
            phrases->AddCodePair(item->InputCode(), item->OutputCode());
    }
    TStringList log;
    phrases->ReplacePhrase(text.left(kPhraseText), log);
    QString alternative;
    for (qsizetype i = 0; i < items->Count(); ++i) {
        table->ConvertCode(items->Item(i)->InputCode(), alternative);
        table->ConvertCodeParts(items->Item(i)->InputCode());
    }
}

void exercise(TKClass_ObjectConvertConfig& config)
{
    const TKClass_ObjectConversions* conversions = config.GetConversions();
    for (qsizetype i = 0; i < conversions->Count(); ++i) {
        const TKClass_ObjectConversion* conversion = conversions->Conversion(i);
        TStringList types;
        types.SetText(conversion->ObjectTypes());
        for (qsizetype t = 0; t < types.Count(); ++t) {
            const TKClass_ObjectConversion* found = config.GetObjectConversion(types.Strings(t));
            if (!found || found->CollectionIndex() > i)
                ClassFileFuzzFail(kTarget, "a listed object type finds no earlier conversion");
        }
        const TKClass_SvzCodeTransformDictionaries* tables =
            conversion->GetSvzCodeTransformer()->GetTransformDictionaries();
        for (qsizetype d = 0; d < tables->Count(); ++d) {
            const TKClass_SvzCodeTransformDictionary* table = tables->Dictionary(d);
            if (conversion->GetSvzCodeTransformer()->GetDictionary(table->TypeIn(), table->TypeOut(),
                                                                   table->DictionaryName()) == nullptr)
                ClassFileFuzzFail(kTarget, "a table is not found by its types");
        }
    }
}

void run(const QByteArray& bytes)
{
    TKOwned<TKClass_ObjectConvertConfig> config;
    try {
        config = LoadedClassFile<TKClass_ObjectConvertConfig>(bytes);
    } catch (const EKolvexError&) {
        return;
    } catch (const EStreamError&) {
        return;
    }
    exercise(*config);
    const QByteArray first = SavedClassFile(*config);
    TKOwned<TKClass_ObjectConvertConfig> second = LoadedClassFile<TKClass_ObjectConvertConfig>(first);
    if (SavedClassFile(*second) != first)
        ClassFileFuzzFail(kTarget, "a saved file does not load to the same bytes");
}

} // namespace
} // namespace conversion_rules_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitKolvexClassRegistry();
    RegisterStreamClasses();
    RegisterLayersConvertClasses();
    LoadStringResources();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace conversion_rules_fuzz;
    if (size == 0)
        return 0;
    const auto selector = static_cast<quint8>(data[0]);
    if (selector % 5 < 3) {
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
        try {
            if (selector % 5 == 0)
                dictionaryLines(text);
            else
                sectionLines(text, selector % 5 == 2);
        } catch (const std::exception& e) {
            ClassFileFuzzFail(kTarget, typeid(e).name(), e.what());
        }
        return 0;
    }
    const auto header = [](quint8 chosen) {
        if (chosen % 5 == 4)
            return ClassFileHeader(0, QByteArrayLiteral("Kolvex20-ObjectConversion"), 1, chosen / 5);
        return QByteArray();
    };
    return RunClassFileFuzzInput(kTarget, data, size, header, &run);
}
