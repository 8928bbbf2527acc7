#pragma once

#include "core/model/KolvexTranslationTypes.h"
#include "core/model/TK_Kolvex.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QStringList>

class TKClass_DictionaryCode;
class TKClass_DictionaryCodes;
class TKClass_DictionaryDescription;
class TKClass_DictionaryParams;
class TKClass_DictionaryTypeParams;
class TKClass_DictionaryTree;

// A dictionary of the tests: the five sub-objects under the idents of the dictionary, registered
// under the dictionary's class id, so that content classes find their enclosing dictionary.
class TKClass_TestDictionary : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TestDictionary, TK_Kolvex)
public:
    TKClass_DictionaryDescription* Description() const;
    TKClass_DictionaryCodes* Codes() const;
    TKClass_DictionaryParams* Params() const;
    TKClass_DictionaryTypeParams* TypeParams() const;
    TKClass_DictionaryTree* Tree() const;

protected:
    TKClass_TestDictionary() = default;
    void InitProperties() override;
};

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

// Messages, the program's classes with the dictionary classes and the test dictionary (878),
// the readers of the previous version's dictionaries, and the two services above installed.
class DictionaryFixture : public MessagesFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    void RegisterClasses() override;

    // A new test dictionary with the descriptor, default language and options.
    static TKOwned<TKClass_TestDictionary> NewDictionary(const QString& descriptor = QStringLiteral("BODEN"),
                                                         quint16 languageId = 1, quint32 options = 0);
    // Appends a code with its default long and norm text (not sorted).
    static TKClass_DictionaryCode* AddCode(TKClass_DictionaryCodes* codes, const QString& code,
                                           const QString& defaultLong, const QString& normText = QString());

    TFakeTranslationTypes TranslationTypes;
    TRecordingSignRegistry SignRegistry;
};

// The object written as class stream and read back into a new object of its class.
TKOwned<TK_Kolvex> StreamRoundTrip(TK_Kolvex& object);
// One object of the previous version read from a committed file of tests/data/legacy; the
// caller owns it.
TKOwned<TKBaseObject> ReadLegacyFixture(const QString& name);
