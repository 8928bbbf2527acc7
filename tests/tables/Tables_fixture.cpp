/*
 * Registers the table layer's streamable classes for tests and supplies fake dictionary services.
 * While a FakeDictionaryRegistration lives it is the installed registration, and lookups by
 * descriptor reach the dictionaries that Add created in it. Registrations must end in reverse
 * order of their creation, because each puts back the one it replaced.
 */
#include "tests/tables/Tables_fixture.h"

#include "core/model/TK_ClassRegistry.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableStructures.h"

void RegisterTablesTestClasses()
{
    RegisterMessageClasses();
    RegisterModelClass<TKClass_FieldDef>(327);
    RegisterModelClass<TKClass_FieldDefs>(328);
    RegisterModelClass<TKClass_TableDescription>(329);
    RegisterModelClass<TKClass_TableStructure>(330);
    RegisterModelClass<TKClass_TableStructures>(820);
    RegisterModelClass<TKClass_SystemStructures>(953);
}

void TablesFixture::RegisterClasses()
{
    RegisterTablesTestClasses();
}

QString FakeDictionary::TRANSLATE_Content(const QString& codeText, qint32 languageNumber, qint32 sepWordClass,
                                          bool sepCompatible, TTranslateOptions options, TTranslateTextKind textKind)
{
    ++Calls;
    LastCode = codeText;
    LastLanguage = languageNumber;
    LastWordClass = sepWordClass;
    LastSEPCompatible = sepCompatible;
    LastOptions = options;
    LastKind = textKind;
    // A test cannot make the fake answer with an empty translation, since an empty Answer returns
    // the code.
    return Answer.isEmpty() ? codeText : Answer;
}

FakeDictionaryRegistration::FakeDictionaryRegistration()
    : FPrevious(InstallKolvexDictionaryRegistration(this))
{
}

FakeDictionaryRegistration::~FakeDictionaryRegistration()
{
    // The previous registration is put back before the dictionaries are deleted, so the installed
    // one holds no dangling pointers.
    InstallKolvexDictionaryRegistration(FPrevious);
    qDeleteAll(FDictionaries);
}

IKolvexDictionary* FakeDictionaryRegistration::GetDictionaryByDescriptor(const QString& descriptor)
{
    return FDictionaries.value(descriptor.toCaseFolded(), nullptr);
}

FakeDictionary& FakeDictionaryRegistration::Add(const QString& descriptor)
{
    // A reference into the hash: a missing key inserts null, which is replaced in place, and "ABC"
    // after "abc" yields the same dictionary.
    FakeDictionary*& slot = FDictionaries[descriptor.toCaseFolded()];
    if (!slot)
        slot = new FakeDictionary();
    return *slot;
}
