/*
 * Provides the common ground of the dictionary tests: class registration, fake services, and
 * helpers that make dictionaries and codes or move objects through streams. SetUp and TearDown
 * both reset the run-wide search settings and the old stream state, so a test neither inherits nor
 * leaves behind changes to them. The stream helpers work on in-memory buffers, and the legacy
 * reader loads a file completely before it parses it.
 */
#include "tests/dictionaries/Dictionaries_fixture.h"

#include "config/ClassIDRegistry.h"
#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Stream.h"
#include "dictionaries/DictionaryClasses.h"
#include "dictionaries/DictionaryContent.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryParams.h"
#include "dictionaries/TK_DictionaryTree.h"
#include "dictionaries/TK_DictionaryTypeParams.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>

void DictionaryFixture::SetUp()
{
    MessagesFixture::SetUp();
    InitOldStreamState();
    ResetDictionarySearchSettings();
    InstallKolvexTranslationTypes(&TranslationTypes);
    InstallKolvexSignRegistry(&SignRegistry);
}

void DictionaryFixture::TearDown()
{
    // The two services are members of the fixture, so the global pointers to them must be cleared
    // before the fixture object is destroyed.
    InstallKolvexSignRegistry(nullptr);
    InstallKolvexTranslationTypes(nullptr);
    ResetDictionarySearchSettings();
    InitOldStreamState();
    MessagesFixture::TearDown();
}

void RegisterDictionaryTestClasses()
{
    RegisterStreamClasses();
    RegisterDictionaryClasses();
    RegisterCollStreamClasses();
    RegisterOldDictionaryClasses();
}

void DictionaryFixture::RegisterClasses()
{
    RegisterDictionaryTestClasses();
}

TKOwned<TKClass_Dictionary> DictionaryFixture::NewDictionary(const QString& descriptor, quint16 languageId,
                                                                 quint32 options)
{
    // Sets descriptor, language and options alone; a test that needs delimiters sets them itself
    // on the description.
    TKOwned<TKClass_Dictionary> dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
    TKClass_DictionaryDescription* description = dictionary->Description();
    description->SetDescriptor(descriptor);
    description->SetLanguageID(languageId);
    description->SetOptions(options);
    return dictionary;
}

TKClass_DictionaryCode* DictionaryFixture::AddCode(TKClass_DictionaryCodes* codes, const QString& code,
                                                   const QString& defaultLong, const QString& normText)
{
    // The collection creates the item and keeps it. Callers get a plain pointer and remove a code
    // through FreeCollectionItem.
    auto* item = ObjectAs<TKClass_DictionaryCode>(codes->AddClassToCollection(ClassOf<TKClass_DictionaryCode>()));
    item->SetCode(code);
    item->SetDefaultLong(defaultLong);
    item->SetDefaultNormText(normText);
    return item;
}

QByteArray StreamBytes(TK_Kolvex& object)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    object.SaveKolvexClassToStream(&buffer);
    return bytes;
}

TKOwned<TK_Kolvex> StreamRoundTrip(TK_Kolvex& object)
{
    QByteArray bytes = StreamBytes(object);
    // Created from the runtime class of the source, so a caller may cast the result to that class
    // although the return type is the base.
    TKOwned<TK_Kolvex> loaded = TK_Kolvex::CreateRoot(object.ClassType());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    loaded->LoadKolvexClassFromStream(&buffer);
    return loaded;
}

TKOwned<TKBaseObject> ReadLegacyFixture(const QString& name)
{
    QFile file(TestDataPath(QStringLiteral("legacy/") + name));
    // An unreadable file gives an empty owner, which callers have to check before use.
    if (!file.open(QIODevice::ReadOnly))
        return TKOwned<TKBaseObject>();
    QByteArray bytes = file.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // Must be in place before the reader starts and stays in force until the function returns.
    TStreamTextModeGuard mode(0);
    TSReader reader(&buffer);
    return TKOwned<TKBaseObject>(reader.Get());
}
