#pragma once

// STORED FORMAT: the message tables are class streams of these classes (built into the program
// and carried by solution designs). A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QLocale>
#include <QtCore/QString>

#include <functional>

// ---- The user-interface language ----
// UserLanguageIndex, one for the whole process: 0 German, 1 English, 2 Dutch, 3 French,
// 4 Russian, 5 Italian, 7 Turkish, 8 Spanish; 6 is no language. Initially 0.
quint8 UserLanguageIndex();
// Sets the index (the language menu sets it directly); calls the language-changed handler when
// the index changes.
void SetUserLanguageIndex(quint8 index);
// The handler the user interface installs to refresh its texts after a language change (the ui
// layer installs UiContext::LanguageChanged; core does not know the windows). None by default.
using TLanguageChangedHandler = std::function<void()>;
void SetLanguageChangedHandler(TLanguageChangedHandler handler);
// Further handlers of model objects that hold message texts (the built-in table structures).
// They run before the handler above, in the order they were added; the key removes one again.
qint32 AddLanguageChangedHandler(TLanguageChangedHandler handler);
void RemoveLanguageChangedHandler(qint32 key);
// The Windows primary language id of a locale: German 7, English 9, Spanish 10, French 12,
// Italian 16, Dutch 19, Russian 25, Turkish 31; 0 for any other language.
quint16 PrimaryLanguageID(const QLocale& locale);
// "GERMAN" (index 0), "FRENCH" (3), "RUSSIAN" (4), otherwise "ENGLISH".
QString GetUILanguageName();

// One message: its id and one text per language (class id 440).
class TKClass_StringResourceEntry : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_StringResourceEntry, TK_Kolvex)
public:
    static constexpr quint8 PropResourceID = 1;
    static constexpr quint8 PropResourceStringDEU = 2;   // language index 0
    static constexpr quint8 PropResourceStringENG = 3;   // 1
    static constexpr quint8 PropResourceStringHOL = 4;   // 2 (empty in the built-in tables)
    static constexpr quint8 PropResourceStringFRA = 5;   // 3
    static constexpr quint8 PropResourceStringRUS = 6;   // 4
    static constexpr quint8 PropResourceStringITA = 7;   // 5
    static constexpr quint8 PropResourceStringTUR = 8;   // 7 (empty in the built-in tables)
    static constexpr quint8 PropResourceStringSPA = 9;   // 8

    // The ident of the text of a language index; 0 for index 6 and unknown indexes.
    static quint8 LanguageIdent(quint8 languageIndex);

    quint32 ResourceID() const { return GetPVWord32(PropResourceID); }
    void SetResourceID(quint32 value) { SetPVWord32(PropResourceID, value); }
    QString ResourceStringDEU() const { return GetPVString(PropResourceStringDEU); }
    void SetResourceStringDEU(const QString& value) { SetPVString(PropResourceStringDEU, value); }
    QString ResourceStringENG() const { return GetPVString(PropResourceStringENG); }
    void SetResourceStringENG(const QString& value) { SetPVString(PropResourceStringENG, value); }
    QString ResourceStringHOL() const { return GetPVString(PropResourceStringHOL); }
    void SetResourceStringHOL(const QString& value) { SetPVString(PropResourceStringHOL, value); }
    QString ResourceStringFRA() const { return GetPVString(PropResourceStringFRA); }
    void SetResourceStringFRA(const QString& value) { SetPVString(PropResourceStringFRA, value); }
    QString ResourceStringRUS() const { return GetPVString(PropResourceStringRUS); }
    void SetResourceStringRUS(const QString& value) { SetPVString(PropResourceStringRUS, value); }
    QString ResourceStringITA() const { return GetPVString(PropResourceStringITA); }
    void SetResourceStringITA(const QString& value) { SetPVString(PropResourceStringITA, value); }
    QString ResourceStringTUR() const { return GetPVString(PropResourceStringTUR); }
    void SetResourceStringTUR(const QString& value) { SetPVString(PropResourceStringTUR, value); }
    QString ResourceStringSPA() const { return GetPVString(PropResourceStringSPA); }
    void SetResourceStringSPA(const QString& value) { SetPVString(PropResourceStringSPA, value); }

    // The text of UserLanguageIndex; when it is empty the English text, when that is empty too
    // the German text.
    QString GetResourceString() const;
    // The message id as an unsigned 32-bit variant.
    QVariant GetSortValue() const override;

protected:
    TKClass_StringResourceEntry() = default;
    void InitProperties() override;
};

// A collection of messages, always sorted by message id (class id 441).
class TKClass_StringResources : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_StringResources, TK_Kolvex)
public:
    // The entry of the id (binary search), or none.
    TKClass_StringResourceEntry* FindResource(quint32 id) const;
    // The entry's GetResourceString; empty for an unknown id.
    QString GetResource(quint32 id) const;

    // Sets UserLanguageIndex from a Windows primary language id: 7 German (0), 9 English (1),
    // 10 Spanish (8), 12 French (3), 16 Italian (5), 25 Russian (4), 31 Turkish (7); every other
    // id English. These are the ids of the language menu, so a stored choice comes back.
    static void SetUserLanguage(quint16 languageId);
    // SetUserLanguage with the integer "UserLId" of "System\" (ReadSystemRegistryInteger), or
    // with the primary language id of the default locale when there is none.
    static void SetUserLanguageFromRegistry();
    // The name of the current language in the current language (messages 4315 German, 4316
    // English, 4317 French, 4318 Russian, 4575 Italian, 5589 Turkish, 5590 Spanish); empty for
    // 2 and 6.
    QString CurrentLanguage() const;

    // Items sorted ascending by id.
    void AfterInitProperties() override;
    // The item class is TKClass_StringResourceEntry.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_StringResources() = default;
    void InitProperties() override;
};

// ---- The program's messages ----
// The names of the five built-in tables, in loading order, with the message ids each holds.
struct TKMessageTable {
    const char* Name;
    quint32 FirstID;
    quint32 LastID;
};
constexpr TKMessageTable KolvexMessageTables[] = {
    {"K3MSG_SRES", 1000, 3999},
    {"K3MSG2_SRES", 4000, 6999},
    {"K3MSG3_SRES", 7000, 8999},
    {"K3ORI_SRES", 9000, 9999},
    {"KUNITS_SRES", 10000, 11999},
};
// The resource path of a built-in table (":/messages/" + name).
QString MessageTableResourcePath(const char* name);

// Creates the global string resources from the five built-in tables (each a class stream
// without header, loaded into a temporary collection whose items are appended), sorts them,
// sets the language from the default locale and installs GetResMessage as the program's message
// getter (MessageText). A table that cannot be read raises the error of the class stream.
// The message classes must be registered (RegisterStreamClasses) before.
void LoadStringResources();
// Releases them and removes the getter.
void FreeStringResources();
// The global string resources; none before LoadStringResources and after FreeStringResources.
TKClass_StringResources* StringResources();
