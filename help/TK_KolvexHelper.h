#pragma once

#include "help/KolvexHelpChapters.h"
#include "help/TK_KolvexHelp.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <memory>
#include <vector>

class TKolvexMemoryZip;

// A shown topic: its help id and its plain title at the time.
class TK_KolvexHelpHistoryEntry {
public:
    TK_KolvexHelpHistoryEntry(qint32 AHelpID, const QString& AHelpName) : HelpID(AHelpID), HelpName(AHelpName) {}
    qint32 HelpID = 0;
    QString HelpName;
};

// The history of shown topics: the back-and-forward list (the entries, ActEntry the current
// one) and the linear history of the recently shown topics, oldest first, at most 11.
class TK_KolvexHelpHistory {
public:
    static constexpr int LinearHistoryKept = 10;

    qint32 ActEntry = -1;
    qint32 LastHelpClass = -1;

    int Count() const { return int(FEntries.size()); }
    const TK_KolvexHelpHistoryEntry& At(int Index) const { return *FEntries.at(size_t(Index)); }
    int LinearCount() const { return int(FLinear.size()); }
    const TK_KolvexHelpHistoryEntry& LinearAt(int Index) const { return *FLinear.at(size_t(Index)); }

    // Records a shown topic: the entries after the current one go; the same topic as the last
    // entry adds nothing, else it is appended and becomes current. The linear history keeps its
    // newest 10 and appends the topic.
    void AddEntry(qint32 HelpID, const QString& HelpName);
    // The hint is message 3335 ("Previous them"), followed by ": " and the previous topic's name
    // when there is one to go to.
    bool CanGoPrev(QString& TBHint) const;
    // The previous entry's help id, which becomes current; -1 when there is none.
    qint32 GoPrev();
    // As CanGoPrev with message 3336 ("Next theme") and the next entry.
    bool CanGoNext(QString& TBHint) const;
    qint32 GoNext();

private:
    std::vector<std::unique_ptr<TK_KolvexHelpHistoryEntry>> FEntries;
    std::vector<std::unique_ptr<TK_KolvexHelpHistoryEntry>> FLinear;
};

// The one help manager of a run: the topic tree, the history, and the help zip of the user
// language held in memory, from which the chapters are read while it is open (it is the
// chapter source of the topics while it exists).
class TK_KolvexHelper : public IKolvexHelpChapterSource {
public:
    // The largest help zip read or downloaded.
    static constexpr qint64 MaxHelpZipBytes = qint64(512) * 1024 * 1024;

    TK_KolvexHelper();
    ~TK_KolvexHelper() override;
    TK_KolvexHelper(const TK_KolvexHelper&) = delete;
    TK_KolvexHelper& operator=(const TK_KolvexHelper&) = delete;

    TK_KolvexHelp* HelpRoot() const { return FHelpRoot.get(); }
    TK_KolvexHelpHistory* HelpHistory() const { return FHelpHistory.get(); }
    const QByteArray& HelpZipContent() const { return FHelpZipContent; }

    // IKolvexHelpChapterSource.
    QString HelpZipName() const override { return FHelpZipName; }
    bool ReadHelpZipEntry(const QString& EntryName, QByteArray& Content) override;

    // The help zip of the user language: LocalRTF + "german.zip", "russian.zip" or
    // "english.zip"; empty without a local help folder.
    static QString HelpZipFileName();
    // Opens the zip of the user language unless it is the open one; a missing, unreadable,
    // oversized or damaged file leaves no zip open (and the next call tries again).
    void CheckCurrentHelpZip();
    // Downloads the zip of the user language from the maker's server (base + "Help/8/" + the
    // zip name) and opens it; true when a new zip was downloaded and opened, which then
    // replaces the language folder. False after a refusal (the help authoring folder, no local
    // help folder), a cancelled download or a download that is no zip of the language (the old
    // zip and the folder stay). Transfer errors raise EKolvexError.
    bool UpdateHelp();

    // The file reads of CheckCurrentHelpZip so far.
    int ZipFileReads() const { return FZipFileReads; }

private:
    void CloseZip();

    std::unique_ptr<TK_KolvexHelp> FHelpRoot;
    std::unique_ptr<TK_KolvexHelpHistory> FHelpHistory;
    QByteArray FHelpZipContent;
    QString FHelpZipName;
    std::unique_ptr<TKolvexMemoryZip> FHelpZip;
    int FZipFileReads = 0;
};

// Creates the single manager (nothing when it exists) and installs it as the chapter source.
void CreateGlobalHelper();
// Frees it and uninstalls the chapter source; nothing without one.
void FreeGlobalHelper();
// The manager; none before CreateGlobalHelper and after FreeGlobalHelper.
TK_KolvexHelper* KolvexHelper();
// Whether the local help folder is the help authoring folder, in which no update may run
// ("1 - Produkt Kolvex" + delimiter + "KolvexHelp", "/" and "\" alike, case as it stands).
bool KolvexHelpIsAuthoringFolder(const QString& Folder);
