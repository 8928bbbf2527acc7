// The "parameter" element of the analysis exchange XML: how a value writes itself and how it is
// read back.
#include "config/TK_InputPropertyValue.h"

#include "config/TK_InputPropertyString.h"
#include "core/collections/TStringList.h"
#include "core/model/TKXMLNode.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/FloatText.h"
#include "core/util/NumberUtils.h"
#include "tables/KolvexTableServices.h"

#include <libxml/tree.h>

namespace TK_InputPropertyValue_XML_impl {
namespace {

const QString kValue = QStringLiteral("value");
const QString kValues = QStringLiteral("values");
const QString kVariation = QStringLiteral("variation");

} // namespace
} // namespace TK_InputPropertyValue_XML_impl

TKXMLNode* TKClass_InputPropertyValue::PendraXML(TKXMLNode* parentNode) const
{
    using namespace TK_InputPropertyValue_XML_impl;
    if (!parentNode)
        return nullptr;
    TKXMLNode* element = parentNode->AddChild(QStringLiteral("parameter"));
    const TKClass_InputProperty* definition = FPropertyDefinitions.get();
    element->SetAttribute(QStringLiteral("guid"), definition ? definition->PropertyGUID() : PropertyGUID());
    element->SetAttribute(QStringLiteral("name"), definition ? definition->XMLName() : QString());
    if (UseInAnalysisName())
        element->SetAttribute(QStringLiteral("use-in-object-ids"), QStringLiteral("yes"));
    element->SetAttribute(QStringLiteral("auto"), AutomaticValue() ? QStringLiteral("true") : QStringLiteral("false"));
    if (!definition)
        return element;

    const TInputPropertyVariationType variant = VariationType();
    switch (definition->PropertyType()) {
    case iptp_numeric:
        switch (variant) {
        case ipnt_constant:
            element->SetAttribute(kValue, InputValue());
            break;
        case ipnt_list:
            if (InputValueListCount() < 2) {
                element->SetAttribute(kValue, InputValueList());
            } else {
                element->SetAttribute(kVariation, QStringLiteral("values"));
                element->SetAttribute(kValues, InputValueList());
            }
            break;
        case ipnt_increment: {
            const int decimals = UnitDependedDecimals();
            element->SetAttribute(kVariation, QStringLiteral("range"));
            element->SetAttribute(QStringLiteral("min-value"), FloatToTextFixed(IncrementStart(), decimals, u'.'));
            element->SetAttribute(QStringLiteral("max-value"), FloatToTextFixed(IncrementEnd(), decimals, u'.'));
            element->SetAttribute(QStringLiteral("inc-value"), FloatToTextFixed(Increment(), decimals, u'.'));
            break;
        }
        case ipnt_novalue:
            element->SetAttribute(kVariation, QStringLiteral("noValue"));
            break;
        case ipnt_auto:
            element->SetAttribute(kVariation, QStringLiteral("auto"));
            break;
        default:
            break;
        }
        element->SetAttribute(QStringLiteral("type"), QStringLiteral("float"));
        element->SetAttribute(QStringLiteral("unit"), GetCurrentUnitAbbreviation());
        break;
    case iptp_text: {
        const TKClass_InputPropertyString* text = definition->StringDefinitions();
        const TInpPropTp kind = text ? text->PropertyType() : tipt_Simple;
        const bool enumerated = kind == tipt_Enum || kind == tipt_Dict;
        element->SetAttribute(QStringLiteral("type"), enumerated ? QStringLiteral("enum") : QStringLiteral("string"));
        IKolvexDictionary* dictionary = ValueDictionary();
        switch (variant) {
        case ipnt_constant: {
            QString content = InputValue();
            QString code;
            // A text the dictionary has no code for is written as it stands, not dropped.
            if (dictionary && dictionary->FindCodeByLongText(content, code))
                content = code;
            element->SetAttribute(kValue, content);
            break;
        }
        case ipnt_list: {
            const QString content = dictionary ? GetCodesForStringValueList() : InputValueList();
            if (InputValueListCount() < 2) {
                element->SetAttribute(kValue, content);
            } else {
                element->SetAttribute(kVariation, QStringLiteral("values"));
                element->SetAttribute(kValues, content);
            }
            break;
        }
        case ipnt_novalue:
            element->SetAttribute(kVariation, QStringLiteral("noValue"));
            break;
        case ipnt_auto:
            element->SetAttribute(kVariation, QStringLiteral("auto"));
            break;
        default:
            break;
        }
        break;
    }
    case iptp_filename:
        if (!InputValue().isEmpty()) {
            element->SetAttribute(QStringLiteral("type"), QStringLiteral("string"));
            element->SetAttribute(kValue, InputValue());
        } else {
            element->SetAttribute(kVariation, QStringLiteral("noValue"));
        }
        break;
    case iptp_date:
        break;
    }
    return element;
}

void TKClass_InputPropertyValue::ContentFromXMLValue(const TStringList& attributes)
{
    using namespace TK_InputPropertyValue_XML_impl;
    const QString variation = attributes.Values(kVariation);
    auto is = [&variation](const char* name) {
        return variation.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    if (is("noValue")) {
        SetVariationType(ipnt_novalue);
        return;
    }
    if (is("auto")) {
        SetVariationType(ipnt_auto);
        return;
    }
    const bool listRead = is("values");
    if (listRead) {
        QString list = attributes.Values(kValues);
        if (list.isEmpty())
            list = attributes.Values(kValue);
        SetInputValueList(list);
        if (InputValueListCount() == 1) {
            SetInputValue(InputValueList());
            SetVariationType(ipnt_constant);
        } else {
            SetVariationType(ipnt_list);
        }
    } else if (is("range")) {
        SetIncrementStart(StrToRealDef0(attributes.Values(QStringLiteral("min-value"))));
        SetIncrementEnd(StrToRealDef0(attributes.Values(QStringLiteral("max-value"))));
        SetIncrement(StrToRealDef0(attributes.Values(QStringLiteral("inc-value"))));
        SetVariationType(ipnt_increment);
    } else {
        QString content = attributes.Values(kValue);
        if (content.isEmpty())
            content = attributes.Values(kValues);
        SetInputValue(content);
        SetVariationType(ipnt_constant);
    }
    // Dictionary values are held as default long texts: codes are turned back, codes the
    // dictionary does not know stay as read.
    if (IKolvexDictionary* dictionary = ValueDictionary()) {
        QString longText;
        if (dictionary->GetDefaultLongText(InputValue(), longText) && !longText.isEmpty())
            SetInputValue(longText);
        if (listRead && !InputValueList().isEmpty()) {
            TStringList entries;
            SplitValueList(InputValueList(), entries);
            QStringList texts;
            for (qsizetype i = 0; i < entries.Count(); ++i) {
                QString entryText;
                const bool known = dictionary->GetDefaultLongText(entries[i], entryText) && !entryText.isEmpty();
                texts.append(known ? entryText : entries[i]);
            }
            SetInputValueList(texts.join(u','));
        }
    }
}

void TKClass_InputPropertyValue::ContentFromXMLValue(const TKClass_KolvexTreeNode* node)
{
    if (!node)
        return;
    TStringList attributes;
    if (const TStringList* lines = node->Attributes())
        attributes.AddStrings(*lines);
    ContentFromXMLValue(attributes);
}

void TKClass_InputPropertyValue::ContentFromXMLValue(const _xmlNode* element)
{
    if (!element)
        return;
    TStringList attributes;
    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
        xmlChar* content = xmlNodeListGetString(element->doc, attribute->children, 1);
        attributes.Add(QString::fromUtf8(reinterpret_cast<const char*>(attribute->name)) + u'='
                       + QString::fromUtf8(content ? reinterpret_cast<const char*>(content) : ""));
        xmlFree(content);
    }
    ContentFromXMLValue(attributes);
}
