#pragma once

#include "core/model/TK_Kolvex.h"
#include "dictionaries/DictionaryRegistrationServices.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "tests/dictionaries/Dictionaries_fixture.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

class TKClass_DictionaryRegistrationItem;

// A fresh program configuration over a temporary installation whose system folder is
// Root + "SYSLIB/", and the run's dictionary registration created (and freed afterwards), with
// the Russian endings table empty.
class DictionaryRegistrationFixture : public DictionaryFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The system folder with a trailing "/".
    QString SystemFolder() const;
    QString Root() const { return Dir.path() + u'/'; }
    // A dictionary with the codes as "code=long text" (codes sorted), default language 1.
    static TKOwned<TKClass_Dictionary> MakeDictionary(const QString& descriptor, const QStringList& codes);
    // Writes the dictionary into the folder under the file name (name + ".KSD" by default).
    static void WriteDictionaryFile(const QString& folder, const QString& fileName, const QString& descriptor,
                                    const QStringList& codes);
    // The codes of a dictionary as "code=long text".
    static QStringList CodesOf(const TKClass_Dictionary* dictionary);
    static QByteArray FileBytes(const QString& path);

    QTemporaryDir Dir;
    TKClass_DictionaryRegistration* Registration = nullptr;
};
