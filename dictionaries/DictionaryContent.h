#pragma once

// How the content classes of a dictionary reach the dictionary that encloses them. The
// dictionary is the registered class of DictionaryClassID; its sub-objects have fixed idents.
// Content outside a dictionary (a code of a typed input parameter, a free-standing code list)
// finds none and works with the default language 0.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QtGlobal>

class TKClass_DictionaryDescription;
class TKClass_DictionaryCodes;

// The stored class id of the dictionary, and the idents of its five sub-objects.
constexpr quint16 DictionaryClassID = 878;
constexpr quint8 DictionaryObjDescription = 1;
constexpr quint8 DictionaryObjCodes = 2;
constexpr quint8 DictionaryObjParams = 3;
constexpr quint8 DictionaryObjTypeParams = 4;
constexpr quint8 DictionaryObjTree = 5;

// The nearest enclosing dictionary of the object (the object itself not included); none when
// it lies in none or no dictionary class is registered.
TK_Kolvex* EnclosingDictionary(const TK_Kolvex* object);
// The description and the code list of that dictionary; none without one.
TKClass_DictionaryDescription* EnclosingDictionaryDescription(const TK_Kolvex* object);
TKClass_DictionaryCodes* EnclosingDictionaryCodes(const TK_Kolvex* object);
// The default language of the enclosing dictionary (LanguageID of its description); 0 without.
quint16 EnclosingDictionaryLanguageID(const TK_Kolvex* object);

// The collection-editor options the content collections share: all buttons without the work
// button, hint 3256 "Double-click on an entry to edit properties", and the minimum count.
void SetDictionaryCollectionOptions(TCollectionOptions& options, TK_KolvexClass itemClass, quint16 minItemCount);
