// STORED FORMAT: a change here needs a round-trip test.
#include "layers/TK_UGL_Description.h"

#include "core/model/TKXMLNode.h"
#include "core/model/TK_Property.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "layers/TK_UGL_GroundType.h"
#include "layers/TK_UGL_GroundTypes.h"
#include "layers/TK_UGL_LayerData.h"
#include "layers/UGL_Model.h"

using namespace Qt::StringLiterals;

namespace TK_UGL_Description_impl {
namespace {

// Holds a layer's composition as a code plus a list of ground types, brings the two into step on
// request, checks the code against the standard's dictionary and writes both to the layer XML. The
// exact text "no" is the pivot: it is the default, and the comparison with it decides how many
// ground types CheckGroundTypeCount leaves. Setting the code does not touch the list, so
// CheckGroundTypeCount has to follow a change of the code. The class texts are run-time values
// that start out empty.
const QString kNotInterbedded = u"no"_s;

} // namespace
} // namespace TK_UGL_Description_impl

using namespace TK_UGL_Description_impl;

void TKClass_UGL_Description::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The default is written only when InitProperty returns true; otherwise the code is left as it
    // is.
    if (InitProperty(ClassOf<TK_PropertyString>(), PropInterbeddingCode))
        SetInterbeddingCode(kNotInterbedded);
    InitKolvexClass(ClassOf<TKClass_UGL_GroundTypes>(), ObjGroundTypes);
}

void TKClass_UGL_Description::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    ClassIds.clear();
    ClassNames.clear();
    ClassValue.clear();
}

TKClass_UGL_GroundTypes* TKClass_UGL_Description::GetUGL_GroundTypes() const
{
    return GetObjectAs<TKClass_UGL_GroundTypes>(ObjGroundTypes);
}

TKClass_UGL_LayerData* TKClass_UGL_Description::LayerData() const
{
    return UGL_Enclosing<TKClass_UGL_LayerData>(this);
}

// Only the exact text "no" is excluded, so an empty code or "No" counts as interbedded.
bool TKClass_UGL_Description::IsInterbedded() const { return InterbeddingCode() != kNotInterbedded; }

void TKClass_UGL_Description::CheckGroundTypeCount()
{
    TKClass_UGL_GroundTypes* types = GetUGL_GroundTypes();
    if (IsInterbedded()) {
        // Two is a minimum, not a fixed number: a list of four stays at four.
        while (types->Count() < 2)
            types->AddGroundType();
        return;
    }
    if (types->Count() == 0) {
        types->AddGroundType();
        return;
    }
    // Cutting from the end keeps the first ground type, the one MainGroundType returns: of three,
    // index 2 goes first, then index 1.
    while (types->Count() > 1)
        types->AtFree(types->Count() - 1);
}

TKClass_UGL_GroundType* TKClass_UGL_Description::MainGroundType() const { return GetUGL_GroundTypes()->GroundType(0); }

TKClass_Dictionary* TKClass_UGL_Description::GetInterbeddedDictionary() const
{
    const TKClass_UGL_LayerData* layerData = LayerData();
    return layerData ? UGL_FindDictionary(layerData->InterbeddedDictionaryName()) : nullptr;
}

bool TKClass_UGL_Description::HasValidInterbeddedCode() const
{
    const QString code = InterbeddingCode();
    if (code.isEmpty())
        return false;
    const TKClass_Dictionary* dictionary = GetInterbeddedDictionary();
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    // With no dictionary or no registration there is nothing to check against, so a non-empty code
    // passes.
    if (!dictionary || !registration)
        return true;
    QString message;
    return registration->ValidateMultiCode(code, dictionary->Description()->Descriptor(), message);
}

QString TKClass_UGL_Description::AGSLegendNumber() const
{
    // "12.5000" gives "12"; ".5000" gives an empty text, as does a value without a point.
    const qsizetype point = ClassValue.indexOf(u'.');
    if (point < 0)
        return QString();
    QString number = ClassValue.left(point);
    while (!number.isEmpty() && number.back().isSpace())
        number.chop(1);
    return number;
}

void TKClass_UGL_Description::UGLXML(TKXMLNode* ParentNode, quint8 TranslateTRC)
{
    if (!ParentNode)
        return;
    TKXMLNode* element = ParentNode->AddChild(u"INTERBEDDING"_s);
    const QString code = InterbeddingCode();
    element->SetAttribute(u"Code"_s, code);
    // Without a dictionary the element carries the raw Code but no Value attribute.
    if (TKClass_Dictionary* dictionary = GetInterbeddedDictionary())
        element->SetAttribute(u"Value"_s, dictionary->TRANSLATE_Content(code, TranslateTRC, TWB_WhatText::Klartext,
                                                                        TTranslateOptions(), false, 0));
    const TKClass_UGL_GroundTypes* types = GetUGL_GroundTypes();
    for (qsizetype i = 0; i < types->Count(); ++i) {
        if (TKClass_UGL_GroundType* type = types->GroundType(i))
            type->UGLXML(element, TranslateTRC);
    }
}

qsizetype TKClass_UGL_Description::GroundTypeCount() const { return GetUGL_GroundTypes()->Count(); }

IKolvexUGLGroundType* TKClass_UGL_Description::GroundTypeAt(qsizetype Index) const
{
    return GetUGL_GroundTypes()->GroundType(Index);
}
