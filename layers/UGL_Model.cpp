/*
 * Supplies the helpers that the layer-description classes share: dictionary lookup, unit texts,
 * depth comparison and validation results. The depth functions build on one tolerant equality, so
 * searches and validity checks agree on what counts as the same depth. The functions keep no state
 * of their own; loaded dictionaries stay with the system registration.
 */
#include "layers/UGL_Model.h"

#include "core/messages/KolvexMessages.h"
#include "core/util/FloatText.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryRegistration.h"

#include <exception>

using namespace Qt::StringLiterals;

TKClass_Dictionary* UGL_FindDictionary(const QString& Descriptor)
{
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    if (Descriptor.isEmpty() || !registration)
        return nullptr;
    if (TKClass_Dictionary* loaded = registration->FindLoadedDictionary(Descriptor))
        return loaded;
    if (!registration->HasRegistrationItem(Descriptor))
        return nullptr;
    // A failed load ends as null, like an unknown descriptor, so callers need to handle only one
    // case.
    try {
        return registration->LoadDictionary(Descriptor, nullptr);
    } catch (const std::exception&) {
        return nullptr;
    }
}

QString UGL_DescriptionWithoutLineBreaks(const QString& Text)
{
    QString text = Text;
    // CR LF goes first; otherwise each pair would become two blanks.
    text.replace(u"\r\n"_s, u" "_s);
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

QString UGL_LengthUnit(TUnitType UnitType) { return UnitType == tuc_metric ? u"m"_s : u"ft"_s; }
QString UGL_OffsetUnitInch(TUnitType UnitType) { return UnitType == tuc_metric ? u"cm"_s : u"in"_s; }
QString UGL_OffsetUnit(TUnitType UnitType) { return UnitType == tuc_metric ? u"cm"_s : u"ft"_s; }

// Values equal within the tolerance are never less, even when a is slightly smaller.
bool UGL_DepthLess(double a, double b) { return a < b && !SameRealValue(a, b); }
bool UGL_DepthLessOrEqual(double a, double b) { return a < b || SameRealValue(a, b); }

QString UGL_ChangedUserDescriptionMessage()
{
    return GetResMessageFmt(5889, {GetResMessage(5844)}) + u"\r\n\r\n"_s + GetResMessageFmt(5894, {GetResMessage(5893)});
}

// Returns false so that a check can report and leave in one statement.
bool UGL_SetInvalid(TTK_ValidInfo& ValidInfo, TK_Kolvex* Object, const QString& Message)
{
    ValidInfo.IsValid = false;
    ValidInfo.InvalidClass = Object;
    ValidInfo.ErrorMessage = Message;
    return false;
}
