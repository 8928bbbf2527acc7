#pragma once

#include "core/model/KolvexTranslationTypes.h"
#include "core/model/TK_Kolvex.h"
#include "dictionaries/TK_Dictionary.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QStringList>

class TKClass_DictionaryCode;
class TKClass_DictionaryCodes;

// Two languages with their sign tables, and a sign registry that records what it loads.
class TFakeTranslationTypes : public IKolvexTranslationTypes {
public:
    bool HasTranslationType(quint16 id) const override { return Names.contains(id); }
    QString GetTypeName(quint16 id) const override { return Names.value(id); }
    QString GetSignTable(quint16 id) const override { return SignTables.value(id); }

    QHash<quint16, QString> Names{{1, QStringLiteral("German")}, {2, QStringLiteral("English")}};
    QHash<quint16, QString> SignTables{{1, QStringLiteral("ZOZAVAD")}, {2, QStringLiteral("BS5930")}};
};

class TRecordingSignRegistry : public IKolvexSignRegistry {
public:
    void LoadSignLib(const QString& descriptor, bool ignoreFailure) override
    {
        Loaded.append(descriptor + (ignoreFailure ? QStringLiteral(" (ignore)") : QString()));
    }
    QStringList Loaded;
};

// The classes of the dictionary tests: the program's classes with the dictionary classes and the
// readers of the previous version's dictionaries.
void RegisterDictionaryTestClasses();

// Messages, the classes above, the two services above installed and the run-wide search
// settings at their start.
class DictionaryFixture : public MessagesFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    void RegisterClasses() override;

    // A new dictionary with the descriptor, default language and options.
    static TKOwned<TKClass_Dictionary> NewDictionary(const QString& descriptor = QStringLiteral("BODEN"),
                                                         quint16 languageId = 1, quint32 options = 0);
    // Appends a code with its default long and norm text (not sorted).
    static TKClass_DictionaryCode* AddCode(TKClass_DictionaryCodes* codes, const QString& code,
                                           const QString& defaultLong, const QString& normText = QString());

    TFakeTranslationTypes TranslationTypes;
    TRecordingSignRegistry SignRegistry;
};

// The object written as class stream.
QByteArray StreamBytes(TK_Kolvex& object);
// The object written as class stream and read back into a new object of its class.
TKOwned<TK_Kolvex> StreamRoundTrip(TK_Kolvex& object);
// One object of the previous version read from a committed file of tests/data/legacy; the
// caller owns it.
TKOwned<TKBaseObject> ReadLegacyFixture(const QString& name);
