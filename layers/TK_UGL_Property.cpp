// STORED FORMAT: a change here needs a round-trip test.
#include "layers/TK_UGL_Property.h"

#include "core/model/TKXMLNode.h"
#include "core/model/TK_KolvexTree.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_Property.h"
#include "dictionaries/KolvexSep3Markers.h"
#include "dictionaries/KolvexTreeSep3.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeDefs.h"
#include "dictionaries/TK_DictionaryCodeGrammar.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_UGL_Conf.h"
#include "layers/TK_UGL_GroundType.h"
#include "layers/UGL_Model.h"

using namespace Qt::StringLiterals;

namespace TK_UGL_Property_impl {
namespace {

// Stores one property value of a ground type under its id and finds the matching configuration
// through the enclosing ground type. UGLXML writes the value as a PROPERTY element: without a
// dictionary as plain text, otherwise parsed into a tree that TPropertyXMLWriter walks
// recursively. The writer carries a grammar type from code to code, so that endings in two
// languages agree with it. That type comes from the caller or from the first code that has one,
// and the type found in the property itself is returned.
constexpr quint8 kLanguageEndingA = 8;
constexpr quint8 kLanguageRussian = 22;

// The endings of the grammar adaptation by grammar type (index 1 to 4): table A for language 8,
// table B for language 22.
QString endingA(TCWB_GrammatikType type)
{
    // Every type but gcgrat_frau gives "o", so callers have to rule out gcgrat_unknown first.
    return type == gcgrat_frau ? u"a"_s : u"o"_s;
}

QString endingB(TCWB_GrammatikType type)
{
    switch (type) {
    case gcgrat_man:
        return u"ый"_s;
    case gcgrat_frau:
        return u"ая"_s;
    case gcgrat_es:
        return u"ое"_s;
    case gcgrat_mehrzahl:
        return u"ые"_s;
    // Not reached from the writer, as both of its callers check the type beforehand.
    default:
        return QString();
    }
}

bool knownGrammarType(TCWB_GrammatikType type)
{
    return type == gcgrat_man || type == gcgrat_frau || type == gcgrat_es || type == gcgrat_mehrzahl;
}

// Writes the parse tree of one property value, keeping the grammar state of the property.
class TPropertyXMLWriter {
public:
    TPropertyXMLWriter(TKolvexTreeSEP3& Tree, const TKClass_Dictionary& Dictionary, quint8 TranslateTRC,
                       TCWB_GrammatikType Current)
        : FTree(Tree)
        , FDictionary(Dictionary)
        , FTranslateTRC(TranslateTRC)
        , FCurrent(Current)
    {
        const quint16 defaultLanguage =
            Dictionary.Description() ? Dictionary.Description()->LanguageID() : quint16(0);
        // Without a translation language the dictionary's own language selects the code
        // definition. FTranslateTRC itself stays 0 for the calls to the tree and the dictionary.
        FEffectiveLanguage = TranslateTRC != 0 ? TranslateTRC : defaultLanguage;
    }

    // Meaningful only after WriteNode has run. It is the type found in the property, not the one
    // passed in.
    TCWB_GrammatikType Result() const { return FResult; }

    void WriteNode(TKClass_KolvexTreeNode* Node, TKXMLNode* Parent)
    {
        using namespace KolvexSep3Markers;
        const QString text = Node->Text();
        // These two nodes get no element of their own; their children are written straight into
        // the parent.
        if (text == Text(Root) || text == Text(Enumeration)) {
            WriteChildren(Node, Parent);
            return;
        }
        TSEP3_NodeCodeInfo info;
        // The blank marker is ruled out first, so it is never looked up as a code.
        const bool isCode = text != Text(Blank) && FTree.GetNodeCodeInfo(Node, FTranslateTRC, TWB_WhatText::Klartext, info);
        if (isCode) {
            TKXMLNode* content = Parent->AddChild(u"CONTENT"_s);
            if (info.TypOK) {
                TStringList names;
                if (const TKClass_DictionaryCodeTypes* types = info.CodeTypes(); types && types->GetTypes())
                    FDictionary.TYPES_GetTypeList(*types->GetTypes(), names, false);
                // Of several type names only the first is written. The attribute is missing
                // altogether when TypOK is false.
                content->SetAttribute(u"Type"_s, names.Count() > 0 ? names.Strings(0) : u"UNKNOWN"_s);
            }
            content->SetAttribute(u"Code"_s, info.TheCode);
            QString value = info.Klar;
            // AdaptToGrammar also records the grammar type, so for all other languages Result()
            // stays gcgrat_unknown.
            if (FTranslateTRC == kLanguageEndingA || FTranslateTRC == kLanguageRussian)
                value = AdaptToGrammar(info, value);
            content->SetAttribute(u"Value"_s, value);
            // Whatever hangs below a code is nested inside its CONTENT element.
            WriteChildren(Node, content);
            return;
        }
        TKXMLNode* element = nullptr;
        if (text == Text(Transition)) {
            element = Parent->AddChild(u"TRANSITION"_s);
            if (ChildPrecededByPlus(Node)) {
                element->SetAttribute(u"Code"_s, u"+"_s);
                element->SetAttribute(u"Value"_s, PlusText());
            } else {
                element->SetAttribute(u"Code"_s, u"-"_s);
                element->SetAttribute(u"Value"_s,
                                      FDictionary.PARAMS_GetMinusTranslation(FTranslateTRC, TWB_WhatText::Klartext));
            }
        } else if (text == Text(AttributeGroup)) {
            element = Parent->AddChild(u"ATTRIBUTES"_s);
        } else {
            // A marker without a case of its own still gets an element, so the codes below it are
            // not lost.
            element = Parent->AddChild(u"UNKNOWN"_s);
        }
        WriteChildren(Node, element);
    }

private:
    void WriteChildren(TKClass_KolvexTreeNode* Node, TKXMLNode* Parent)
    {
        // Sibling order matters beyond the output: an earlier code can set the grammar type to
        // which later ones are adapted.
        for (TKClass_KolvexTreeNode* child = Node->GetFirstChild(); child; child = child->GetNextSibling())
            WriteNode(child, Parent);
    }

    // The delimiter information keeps 3 for a code that followed "+".
    static bool ChildPrecededByPlus(const TKClass_KolvexTreeNode* Node)
    {
        for (const TKClass_KolvexTreeNode* child = Node->GetFirstChild(); child; child = child->GetNextSibling()) {
            if (child->StateIndex == 3)
                return true;
        }
        return false;
    }

    QString PlusText() const
    {
        QString text = FDictionary.PARAMS_GetPlusTranslation(FTranslateTRC, TWB_WhatText::Klartext);
        // For gcgrat_frau "ий" becomes "ая"; with a masculine or unknown current type the text
        // stays as the dictionary gives it.
        if (FTranslateTRC == kLanguageRussian &&
            (FCurrent == gcgrat_frau || FCurrent == gcgrat_es || FCurrent == gcgrat_mehrzahl))
            text.replace(u"ий"_s, endingB(FCurrent));
        return text;
    }

    QString AdaptToGrammar(const TSEP3_NodeCodeInfo& Info, const QString& Text)
    {
        // If the code, its definition or the grammar is absent, these defaults remain and the text
        // is returned unchanged.
        TCWB_GrammatikType found = gcgrat_unknown;
        bool adapt = false;
        if (Info.CodeFound && Info.DictCode) {
            const TKClass_DictionaryCodeDefs* definitions = Info.DictCode->GetCodeDefs();
            const TKClass_DictionaryCodeDef* definition =
                definitions ? definitions->FindCodeDef(FEffectiveLanguage) : nullptr;
            if (const TKClass_DictionaryCodeGrammar* grammar = definition ? definition->GetGrammar() : nullptr) {
                found = grammar->GetGrammarType();
                adapt = grammar->UseGrammar();
            }
        }
        // The first code with a known type decides the result, but it sets FCurrent only if the
        // caller passed none. Passing gcgrat_man with a first code of gcgrat_frau returns
        // gcgrat_frau, while the endings follow gcgrat_man.
        if (FResult == gcgrat_unknown) {
            FResult = found;
            if (FCurrent == gcgrat_unknown)
                FCurrent = found;
        }
        // The code that has just set FCurrent stops here, since its own type already agrees.
        if (!adapt || !knownGrammarType(FCurrent) || found == FCurrent)
            return Text;
        // This language exchanges the last letter, the other one the last two. With gcgrat_frau
        // current, "красный" is cut to "красн" and becomes "красная". Texts too short for the cut
        // are returned as they are.
        if (FTranslateTRC == kLanguageEndingA)
            return Text.isEmpty() ? Text : Text.left(Text.size() - 1) + endingA(FCurrent);
        return Text.size() < 2 ? Text : Text.left(Text.size() - 2) + endingB(FCurrent);
    }

    // Tree and dictionary are only referenced and must outlive the writer.
    TKolvexTreeSEP3& FTree;
    const TKClass_Dictionary& FDictionary;
    quint8 FTranslateTRC;
    quint16 FEffectiveLanguage = 0;
    // The type that endings are made to agree with; once known, it does not change for the rest of
    // the property.
    TCWB_GrammatikType FCurrent;
    TCWB_GrammatikType FResult = gcgrat_unknown;
};

} // namespace
} // namespace TK_UGL_Property_impl

using namespace TK_UGL_Property_impl;

void TKClass_UGL_Property::InitProperties()
{
    TK_Kolvex::InitProperties();
    // PropertyId() and PropertyValue() fetch these entries by the same classes and indexes, so
    // both places have to change together.
    InitProperty(ClassOf<TK_PropertyWord16>(), PropPropertyId);
    InitProperty(ClassOf<TK_PropertyString>(), PropPropertyValue);
}

quint16 TKClass_UGL_Property::PropertyId() const
{
    const auto* property = GetObjectAs<TK_PropertyWord16>(PropPropertyId);
    // An absent entry reads as id 0.
    return property ? property->Value : quint16(0);
}

QString TKClass_UGL_Property::PropertyValue() const
{
    const auto* property = GetObjectAs<TK_PropertyString>(PropPropertyValue);
    return property ? property->Value : QString();
}

QStringView TKClass_UGL_Property::PropertyValueView() const
{
    const auto* property = GetObjectAs<TK_PropertyString>(PropPropertyValue);
    return property ? QStringView(property->Value) : QStringView();
}

TKClass_UGL_GroundType* TKClass_UGL_Property::GroundType() const
{
    return UGL_Enclosing<TKClass_UGL_GroundType>(this);
}

TKClass_UGL_Conf_PropertyLink* TKClass_UGL_Property::UGL_Conf_PropertyLink() const
{
    const TKClass_UGL_GroundType* groundType = GroundType();
    const TKClass_UGL_Conf_GroundType* configured = groundType ? groundType->UGL_Conf_GroundType() : nullptr;
    const TKClass_UGL_Conf_PropertyLinks* links = configured ? configured->GetUGL_Conf_PropertyLinks() : nullptr;
    // A missing step in the chain above leaves links null, and the loop then does not run. The
    // search is repeated at each call, and the first link with the id wins.
    for (qsizetype i = 0; links && i < links->Count(); ++i) {
        if (TKClass_UGL_Conf_PropertyLink* link = links->Link(i); link && link->GUID() == PropertyId())
            return link;
    }
    return nullptr;
}

TKClass_UGL_Conf_Property* TKClass_UGL_Property::UGL_Conf_Property() const
{
    const TKClass_UGL_Conf_PropertyLink* link = UGL_Conf_PropertyLink();
    return link ? link->UGL_Conf_Property() : nullptr;
}

QString TKClass_UGL_Property::StructureFieldName() const { return QString::number(PropertyId()); }

bool TKClass_UGL_Property::MainRequired() const
{
    const TKClass_UGL_Conf_PropertyLink* link = UGL_Conf_PropertyLink();
    // A property that is not configured for its ground type is thus never required.
    return link && link->MainRequired();
}

bool TKClass_UGL_Property::SubRequired() const
{
    const TKClass_UGL_Conf_PropertyLink* link = UGL_Conf_PropertyLink();
    return link && link->SubRequired();
}

QString TKClass_UGL_Property::PropertyName() const
{
    const TKClass_UGL_Conf_Property* configured = UGL_Conf_Property();
    return configured ? configured->Name() : QString::number(PropertyId());
}

TCWB_GrammatikType TKClass_UGL_Property::UGLXML(TKXMLNode* ParentNode, quint8 TranslateTRC,
                                                TCWB_GrammatikType CurrentGrammatikType) const
{
    const TKClass_UGL_Conf_Property* configured = UGL_Conf_Property();
    if (!configured || !ParentNode)
        return gcgrat_unknown;
    // Added before the value is looked at, so an empty value still leaves a PROPERTY with ID and
    // Name but no content.
    TKXMLNode* element = ParentNode->AddChild(u"PROPERTY"_s);
    element->SetAttribute(u"ID"_s, QString::number(configured->GUID()));
    element->SetAttribute(u"Name"_s, configured->Name());
    const QString value = PropertyValue();
    if (value.isEmpty())
        return gcgrat_unknown;
    const TKClass_Dictionary* dictionary = UGL_FindDictionary(configured->Dictionary());
    // Without a dictionary there is nothing to parse: the text goes out whole, with an empty Code,
    // and has no grammar type.
    if (!dictionary) {
        TKXMLNode* content = element->AddChild(u"CONTENT"_s);
        content->SetAttribute(u"Type"_s, u"Property"_s);
        content->SetAttribute(u"Code"_s, QString());
        content->SetAttribute(u"Value"_s, value);
        return gcgrat_unknown;
    }
    const TKClass_DictionaryDescription* description = dictionary->Description();
    TKOwned<TKolvexTreeSEP3> tree = TK_Kolvex::CreateRoot<TKolvexTreeSEP3>();
    tree->CreateTree(description->Descriptor(), description->IsKA4(), value, 0.0, 0.0, false, 0);
    // Has to run after the tree is built and before the writer starts, which reads the delimiter
    // state to tell "+" from "-" transitions.
    tree->GenerateDelimiterInfo();
    TPropertyXMLWriter writer(*tree, *dictionary, TranslateTRC, CurrentGrammatikType);
    // If parsing gives no root, the PROPERTY element stays without content and the result is
    // gcgrat_unknown.
    if (TKClass_KolvexTreeNode* root = tree->Sep3Root())
        writer.WriteNode(root, element);
    return writer.Result();
}
