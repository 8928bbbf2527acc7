#pragma once

#include "dictionaries/TK_Dictionary.h"

#include <QtCore/QString>

struct TTK_ValidInfo;

// ---- The SEP3 parse tree ----
// Strings of a SEP3 or KA4 dictionary are not cut by the dictionaries: they go to the SEP3 parse
// tree, which implements this interface and installs it. While none is installed nothing passes
// as checked (the check is false with ErrorNumber 0) and nothing is translated.
class IKolvexSEP3CodeStrings {
public:
    // The string checked against the dictionary of the descriptor; the first error is described
    // in the validation info (ErrorNumber, ErrorStart, ErrorLength, ErrorNode).
    virtual bool CheckSyntax(const QString& Content, const QString& Descriptor, bool KA4, TTK_ValidInfo& ValidInfo) = 0;
    // The string translated into the text kind and language.
    virtual QString Translate(const QString& Content, const QString& Descriptor, bool KA4, bool AppendBlanks,
                              TWB_WhatText TXWhat, quint16 LanguageID) = 0;

protected:
    ~IKolvexSEP3CodeStrings() = default;
};

// The installed parse tree (not owned), none before it is installed; Install returns the
// previous one.
IKolvexSEP3CodeStrings* KolvexSEP3CodeStrings();
IKolvexSEP3CodeStrings* InstallKolvexSEP3CodeStrings(IKolvexSEP3CodeStrings* CodeStrings);

// ---- What the dictionary registration does with code strings ----

// The translation of a coded text by the loaded dictionary of the descriptor (default language,
// no SEP prefixes); Result is the content unchanged when the dictionary is not loaded. Whether
// it was loaded.
bool RegistrationTranslateContent(const QString& DicDesc, const QString& Content, QString& Result,
                                  TTranslateOptions Options, TWB_WhatText TXWhat);
// The check of a field of several codes against the loaded dictionary of FieldDictionary:
// SEP3 and KA4 dictionaries through the parse tree (LayerFieldData and LayerValidType set),
// others through the field syntax check. ErrorMessage receives message 2803 with the
// descriptor when the class data selected no code, else the message of the error number.
// Valid when the dictionary is not loaded.
bool RegistrationValidateMultiCodes(const QString& FieldData, TTK_ValidInfo& ValidInfo);
