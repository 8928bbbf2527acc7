/*
 * Builds a throwaway installation in a temporary directory and takes it down again, and turns
 * short "code=text" strings into dictionaries, files and back. SetUp creates the registration only
 * once the folder and the program configuration exist, and TearDown frees it before the
 * configuration. WriteDictionaryFile saves what MakeDictionary builds, and CodesOf reads a
 * dictionary back in the same notation, so a test can compare what went in with what came out.
 */
#include "tests/dictionaries/TK_DictionaryRegistration_fixture.h"

#include "config/TK_KolvexConfig.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <gtest/gtest.h>

void DictionaryRegistrationFixture::SetUp()
{
    DictionaryFixture::SetUp();
    ASSERT_TRUE(Dir.isValid());
    ASSERT_TRUE(QDir().mkpath(Root() + QStringLiteral("SYSLIB")));
    CreateProgramConfig(Root());
    // The configuration must point at the temporary folder before a test reads or writes system
    // files through it.
    ASSERT_EQ(DictionarySystemFolder(), SystemFolder());
    ResetRussianGrammatik();
    CreateSystemDictionaryRegistration();
    Registration = SystemDictionaryRegistration();
    ASSERT_TRUE(Registration);
}

void DictionaryRegistrationFixture::TearDown()
{
    FreeSystemDictionaryRegistration();
    Registration = nullptr;
    FreeProgramConfig();
    ResetRussianGrammatik();
    DictionaryFixture::TearDown();
}

QString DictionaryRegistrationFixture::SystemFolder() const
{
    return Root() + QStringLiteral("SYSLIB/");
}

TKOwned<TKClass_Dictionary> DictionaryRegistrationFixture::MakeDictionary(const QString& descriptor,
                                                                          const QStringList& codes)
{
    TKOwned<TKClass_Dictionary> dictionary = NewDictionary(descriptor, 1);
    dictionary->Description()->SetDisplayName(descriptor + QStringLiteral(" dictionary"));
    for (const QString& entry : codes) {
        // The first '=' splits the entry: "S=Sand" gives code S and text Sand, and a further '='
        // stays in the text.
        const qsizetype split = entry.indexOf(u'=');
        AddCode(dictionary->Codes(), entry.left(split), entry.mid(split + 1));
    }
    dictionary->REFRESH_CodesRuntimes();
    return dictionary;
}

void DictionaryRegistrationFixture::WriteDictionaryFile(const QString& folder, const QString& fileName,
                                                        const QString& descriptor, const QStringList& codes)
{
    QDir().mkpath(folder);
    MakeDictionary(descriptor, codes)->SaveKolvexClassToFile(folder + fileName);
}

QStringList DictionaryRegistrationFixture::CodesOf(const TKClass_Dictionary* dictionary)
{
    QStringList codes;
    // A null dictionary gives an empty list, so a failed lookup shows as a mismatch.
    for (qsizetype i = 0; dictionary && i < dictionary->Codes()->Count(); ++i) {
        const TKClass_DictionaryCode* code = dictionary->Codes()->CodeItem(i);
        codes.append(code->Code() + u'=' + code->DefaultLong());
    }
    return codes;
}

QByteArray DictionaryRegistrationFixture::FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
