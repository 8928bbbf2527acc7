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
