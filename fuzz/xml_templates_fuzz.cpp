// Feeds arbitrary bytes to the readers of XML document templates (".kxt") and of the template
// configuration (XMLTemplates.kxc). The first byte chooses reader and header: 0 a template as
// the bytes are, 1 a template with a header of its version (1.0) in front, 2 a configuration as
// the bytes are, 3 a configuration with a header of the current version (3.0), 4 one of the
// previous major version (1.x, 8-bit texts) in front. EKolvexError and the stream errors are the
// only allowed failures, and the text mode is back afterwards. What loads is documented, saved
// and loaded again; a saved file loads to the same bytes.
#include "config/ClassIDRegistry.h"
#include "core/collections/TK_Coll.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TKXMLNode.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "exchange/xml/ExchangeXMLStart.h"
#include "exchange/xml/TK_XML_Document.h"
#include "fuzz/support/ClassFileFuzz.h"

#include <cstdint>
#include <exception>

namespace xml_templates_fuzz {
namespace {

constexpr const char* kTarget = "XML templates";

template <class T>
void roundTrip(const QByteArray& bytes, bool (*check)(T&))
{
    TKOwned<T> loaded;
    try {
        loaded = LoadedClassFile<T>(bytes);
    } catch (const EKolvexError&) {
        return;
    } catch (const EStreamError&) {
        return;
    }
    if (!check(*loaded))
        return;
    const QByteArray first = SavedClassFile(*loaded);
    TKOwned<T> second = LoadedClassFile<T>(first);
    if (SavedClassFile(*second) != first)
        ClassFileFuzzFail(kTarget, "a saved file does not load to the same bytes");
}

bool documentTemplate(TKClass_XML_Document& document)
{
    const std::unique_ptr<TKXMLNode> xml = TKXMLNode::CreateDocument();
    try {
        document.StoreXMLDocumentation(xml.get());
        (void)xml->SaveToBytes();
    } catch (const EKolvexError&) {
        // Tag names of a template need not be XML names; the writer refuses them.
    }
    return true;
}

bool configuration(TKClass_XML_TemplateConfig& config)
{
    const TKClass_XML_Documents* documents = config.XML_Documents();
    for (qsizetype i = 0; documents && i < documents->Count(); ++i) {
        const TKClass_XML_Document* document = documents->Document(i);
        if (document && documents->DocumentByName(document->DisplayName()) == nullptr)
            ClassFileFuzzFail(kTarget, "a template is not found by its name");
    }
    return true;
}

void run(const QByteArray& bytes, quint8 selector)
{
    if (selector % 5 < 2)
        roundTrip<TKClass_XML_Document>(bytes, &documentTemplate);
    else
        roundTrip<TKClass_XML_TemplateConfig>(bytes, &configuration);
}

} // namespace
} // namespace xml_templates_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitStreamClassRegistry();
    RegisterCollStreamClasses();
    InitKolvexClassRegistry();
    RegisterStreamClasses();
    RegisterExchangeXMLClasses();
    LoadStringResources();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace xml_templates_fuzz;
    if (size == 0)
        return 0;
    const auto selector = static_cast<quint8>(data[0]);
    const auto header = [](quint8 choice) {
        switch (choice % 5) {
        case 1:
            return ClassFileHeader(0, QByteArrayLiteral("Kolvex20-KolvexXMLDocumentTemplate"), 1, 0);
        case 3:
            return ClassFileHeader(0, QByteArrayLiteral("Kolvex20-KolvexXMLTemplateConfiguration"), 3, 0);
        case 4:
            return ClassFileHeader(0, QByteArrayLiteral("Kolvex20-KolvexXMLTemplateConfiguration"), 1, choice / 5);
        default:
            return QByteArray();
        }
    };
    return RunClassFileFuzzInput(kTarget, data, size, header,
                                 [selector](const QByteArray& bytes) { run(bytes, selector); });
}
