#pragma once

#include "core/model/TK_ClassDescriptor.h"

#include <QtCore/QString>

#include <cstddef>

// Model objects and properties come from size-class free lists (TK_Object.cpp); builds under
// AddressSanitizer keep the global allocator so that every object stays checked.
#if defined(__SANITIZE_ADDRESS__)
#define KOLVEX_OBJECT_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KOLVEX_OBJECT_POOL 0
#endif
#endif
#ifndef KOLVEX_OBJECT_POOL
#define KOLVEX_OBJECT_POOL 1
#endif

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

#if KOLVEX_OBJECT_POOL
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;
#endif

protected:
    TK_Object() = default;
    ~TK_Object() override = default;
};

// The class name without the prefix when it starts with it, else the whole name.
QString ClassNameWithoutPrefix(TKClass cls, QLatin1StringView prefix);
