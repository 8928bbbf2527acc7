#pragma once

#include "tests/support/MessagesFixture.h"

// The program's message tables with the message classes and the classes of the table layer
// registered, so that structures can be streamed and copied.
class TablesFixture : public MessagesFixture {
protected:
    void RegisterClasses() override;
};

// The registrations of TablesFixture, for tests with a fixture of their own.
void RegisterTablesTestClasses();

#include "tables/KolvexTableServices.h"

#include <QtCore/QHash>
#include <QtCore/QString>

// A dictionary that records its last translation request and answers with a fixed text.
class FakeDictionary final : public IKolvexDictionary {
public:
    QString TRANSLATE_Content(const QString& codeText, qint32 languageNumber, qint32 sepWordClass, bool sepCompatible,
                              TTranslateOptions options, TTranslateTextKind textKind) override;
    qint32 PARAMS_GetBreakProzent() override { return BreakProzent; }
    bool UseRecode() override { return Recode; }

    QString Answer;   // the translation; the code text itself when empty
    qint32 BreakProzent = 60;
    bool Recode = false;
    // The last request.
    QString LastCode;
    qint32 LastLanguage = -1;
    qint32 LastWordClass = -1;
    bool LastSEPCompatible = false;
    TTranslateOptions LastOptions;
    TTranslateTextKind LastKind = TTranslateTextKind::UserDef;
    int Calls = 0;
};

// A dictionary registration with dictionaries by descriptor (ignoring case); installed for its
// lifetime.
class FakeDictionaryRegistration final : public IKolvexDictionaryRegistration {
public:
    FakeDictionaryRegistration();
    ~FakeDictionaryRegistration();
    FakeDictionaryRegistration(const FakeDictionaryRegistration&) = delete;
    FakeDictionaryRegistration& operator=(const FakeDictionaryRegistration&) = delete;

    IKolvexDictionary* GetDictionaryByDescriptor(const QString& descriptor) override;
    FakeDictionary& Add(const QString& descriptor);

private:
    QHash<QString, FakeDictionary*> FDictionaries;   // owned
    IKolvexDictionaryRegistration* FPrevious = nullptr;
};
