#pragma once

#include "help/KolvexHelpChapters.h"
#include "help/TK_KolvexHelpRoot.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QByteArray>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <memory>

// A chapter source over entries held in memory, as the help manager's open zip: it records every
// entry asked for.
class TFakeHelpZip : public IKolvexHelpChapterSource {
public:
    QString HelpZipName() const override { return Name; }
    bool ReadHelpZipEntry(const QString& EntryName, QByteArray& Content) override;

    QString Name = QStringLiteral("/help/english.zip");
    QMap<QString, QByteArray> Entries;
    QStringList Asked;
};

// The real message texts and a program configuration whose local help folder is a fresh
// temporary folder (LocalRTF of section Help); the user language is English unless a test sets
// another. The chapter source is uninstalled afterwards.
class HelpTest : public MessagesFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    void RegisterClasses() override;

    // The local help folder with a trailing "/".
    QString LocalRTF() const;
    // Writes a chapter into the language folder (ENGLISH, GERMAN, RUSSIAN); returns its path.
    QString WriteChapter(const QString& language, qint32 helpId, const QByteArray& rtf);
    // Sets the user language: 0 German, 1 English, 3 French, 4 Russian.
    static void SetLanguage(quint8 index);

    QTemporaryDir Dir;
};

// A chapter whose only paragraph is the text.
QByteArray ChapterOf(const QByteArray& text);

// A small topic table: each row "id parent title shown" with the title a message id; positions
// follow from the order.
struct TSmallRow {
    qint32 Id;
    qint32 Parent;
    qint32 Title;
    const char* Shown = "1";
    qint32 Context = 0;
};
QByteArray SmallTableText(std::initializer_list<TSmallRow> rows);
std::unique_ptr<TKolvexHelpTopicTable> SmallTable(std::initializer_list<TSmallRow> rows);
