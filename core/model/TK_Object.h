#pragma once

#include "core/model/TK_ClassDescriptor.h"

#include <QtCore/QString>

class TSReader;
class TSWriter;

// The common base of model objects (TK_Kolvex) and typed properties (TK_Property): the children
// of a model object. Ident names a child within its owner (0 for collection items and
// free-standing objects).
class TK_Object : public TKBaseObject {
    TK_DECLARE_CLASS(TK_Object, TKBaseObject)
public:
    quint8 Ident = 0;

    // Writes the child as a record of the class stream (type code, ident, value).
    virtual void StoreItem(TSWriter& writer) = 0;
    // Reads the child's record after its type code.
    virtual void LoadItem(TSReader& reader) = 0;
    // The element name of generic XML: here the class name; properties give "P_" and model
    // objects "C_" followed by their short class name.
    virtual QString GetXMLTagName() const;

protected:
    TK_Object() = default;
    ~TK_Object() override = default;
};

// The class name without the prefix when it starts with it, else the whole name.
QString ClassNameWithoutPrefix(TKClass cls, QLatin1StringView prefix);
