/*
 * Builds the tree of help topics from linked rows, loads a topic's RTF chapter into a text
 * document, turns the markers in it into help links, and searches titles and chapters.
 * Constructing one topic builds everything below it, and deleting it frees the same. Chapter text
 * comes from the open zip of the installed source, or else from a language folder, and passes
 * through LoadChapter into the caller's document. RTFReplaceKolvexHelpLinks then works on a loaded
 * document, while the full-text walk loads one chapter after another into a scratch document.
 * Visible prunes the walks, and HelpNode decides whether a numeric link target counts as
 * reachable.
 */
#include "help/TK_KolvexHelp.h"

#include "config/TK_KolvexConfig.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/TK_StringResources.h"
#include "core/util/KolvexRtf.h"
#include "help/KolvexHelpChapters.h"
#include "help/TK_KolvexHelpRoot.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtGui/QColor>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

#include <algorithm>

namespace TK_KolvexHelp_impl {
namespace {

// "No help was found for this chapter.", "The file %s could not be opened.", "The help is not
// yet (fully) installed.", the online-update hint and its button "Online update".
constexpr quint16 kMsgNoHelpFound = 3657;
constexpr quint16 kMsgFileNotOpened = 1044;
constexpr quint16 kMsgHelpNotInstalled = 3003;
constexpr quint16 kMsgOnlineUpdateHint = 2421;
constexpr quint16 kMsgOnlineUpdate = 2387;

const QString kLinkMarker = QStringLiteral("#KolvexHelpLink:");
// Has to equal the length of kLinkMarker, as the offsets that cut a marker apart are counted from
// it.
constexpr int kLinkMarkerLength = 16;

// The reference lets the setter and the getter share one pointer, null until a source is
// installed. Only the pointer is kept, so a source has to be uninstalled before it is destroyed.
IKolvexHelpChapterSource*& chapterSource()
{
    static IKolvexHelpChapterSource* source = nullptr;
    return source;
}

QString Message(qint32 id)
{
    // The range test comes before the cast to 16 bits, which would otherwise wrap: 65537 would
    // fetch message 1. Zero, the value for no title, gives an empty text.
    return id > 0 && id <= 0xFFFF ? GetResMessage(quint16(id)) : QString();
}

QTextDocument::FindFlags FindFlagsOf(TKolvexHelpSearchTypes options)
{
    QTextDocument::FindFlags flags;
    if (options & stMatchCase)
        flags |= QTextDocument::FindCaseSensitively;
    if (options & stWholeWord)
        flags |= QTextDocument::FindWholeWords;
    // Qt searches forward by default, so it is the missing option that sets a flag here.
    if (!(options & stSearchDown))
        flags |= QTextDocument::FindBackward;
    return flags;
}

// The not-found text: Verdana 10, an empty line, then the lines.
void ShowNotFound(QTextDocument* document, const QStringList& parts)
{
    document->clear();
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("Verdana")});
    format.setFontPointSize(10);
    QTextCursor cursor(document);
    cursor.setCharFormat(format);
    cursor.setBlockCharFormat(format);
    cursor.insertText(QStringLiteral("\n") + parts.join(QStringLiteral("\n\n")), format);
}

// The language folder of the chapters.
QString LanguageFolderName()
{
    // A language without a folder of its own falls back here, so FRENCH gives ENGLISH/. The zip
    // branch of LoadChapter differs: it tries the user language's own name first.
    const QString language = GetUILanguageName();
    if (language == QLatin1String("GERMAN") || language == QLatin1String("RUSSIAN"))
        return language + u'/';
    return QStringLiteral("ENGLISH/");
}

} // namespace
} // namespace TK_KolvexHelp_impl

void SetKolvexHelpChapterSource(IKolvexHelpChapterSource* Source)
{
    TK_KolvexHelp_impl::chapterSource() = Source;
}

IKolvexHelpChapterSource* KolvexHelpChapterSource()
{
    return TK_KolvexHelp_impl::chapterSource();
}

int KolvexHelpFindText(const QTextDocument* Document, const QString& Text, int Start, int Length,
                       TKolvexHelpSearchTypes Options)
{
    if (!Document || Text.isEmpty() || Length <= 0)
        return -1;
    const QTextDocument::FindFlags flags = TK_KolvexHelp_impl::FindFlagsOf(Options);
    // A backward search starts at the end of the range and runs towards Start.
    const int from = (Options & stSearchDown) ? Start : Start + Length;
    const QTextCursor hit = Document->find(Text, from, flags);
    // A hit has to lie wholly inside the range. With Start 10 and Length 5, a hit from 13 to 17
    // ends behind 15 and gives -1.
    if (hit.isNull() || hit.selectionStart() < Start || hit.selectionEnd() > Start + Length)
        return -1;
    return hit.selectionStart();
}

// ---------------------------------------------------------------------------------------------
// TKolvexHelpHyperTextStorage

void TKolvexHelpHyperTextStorage::Clear()
{
    if (!FDocument)
        return;
    QTextCursor cursor(FDocument);
    for (QTextBlock block = FDocument->begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            // Fragments without the mark are skipped, so web addresses and other anchors stay as
            // they are.
            if (!fragment.isValid() || !format.hasProperty(LinkProperty))
                continue;
            format.clearProperty(LinkProperty);
            format.setAnchor(false);
            format.clearProperty(QTextFormat::AnchorHref);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            // The format is replaced, not merged: a merge only adds or overwrites properties, so
            // the cleared ones would survive it. The rest of the look is kept because the format
            // began as the fragment's own.
            cursor.setCharFormat(format);
        }
    }
}

void TKolvexHelpHyperTextStorage::AddLink(int Start, int Length, const QString& Target)
{
    if (!FDocument || Length <= 0)
        return;
    // Each link carries its start as its number, so that two links side by side stay two.
    QTextCursor cursor(FDocument);
    cursor.setPosition(Start);
    cursor.setPosition(Start + Length, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setAnchor(true);
    format.setAnchorHref(Target);
    // The number serves as an identity, not as a position to read back; Items takes positions from
    // the fragments. Adding 1 gives a link at position 0 the number 1, distinct from the 0 that Qt
    // returns for a property that is not set.
    format.setProperty(LinkProperty, Start + 1);
    cursor.mergeCharFormat(format);
}

// Rebuilds the links from the document, which is their only store. A fragment has one format
// throughout, so a search highlight inside a link splits it: a link at 10 of length 12 with 14 to
// 16 highlighted comes as pieces of 4, 3 and 5 characters, joined again here because they share a
// number and touch.
QList<TKolvexHelpLink> TKolvexHelpHyperTextStorage::Items() const
{
    QList<TKolvexHelpLink> links;
    if (!FDocument)
        return links;
    int lastNumber = -1;
    for (QTextBlock block = FDocument->begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!fragment.isValid() || !format.hasProperty(LinkProperty)) {
                lastNumber = -1;
                continue;
            }
            const int number = format.intProperty(LinkProperty);
            if (number == lastNumber && !links.isEmpty()
                && links.last().Start + links.last().Length == fragment.position()) {
                links.last().Length += fragment.length();
                continue;
            }
            links.append(TKolvexHelpLink{fragment.position(), fragment.length(), format.anchorHref()});
            lastNumber = number;
        }
    }
    return links;
}

// The end is exclusive: a link at 10 of length 12 answers for positions 10 to 21. Each call walks
// the whole document through Items.
QString TKolvexHelpHyperTextStorage::TargetAt(int Position) const
{
    for (const TKolvexHelpLink& link : Items()) {
        if (Position >= link.Start && Position < link.Start + link.Length)
            return link.Target;
    }
    return QString();
}

// ---------------------------------------------------------------------------------------------
// TK_KolvexHelp

TK_KolvexHelp::TK_KolvexHelp(TK_KolvexHelpClass Row)
    : FRow(Row)
{
    // Inside a constructor a virtual call reaches this class's own version, so an override in a
    // derived class does not run here.
    InitHelpItem();
}

TK_KolvexHelp::~TK_KolvexHelp()
{
    FreeAll();
}

// Adding the children constructs topics that run this method in turn, so the rows must not form a
// cycle. The row itself is kept by pointer and has to outlive the topic.
void TK_KolvexHelp::InitHelpItem()
{
    if (!FRow)
        return;
    HelpClassID = FRow->Id;
    HelpClassNameID = FRow->Title;
    ParentNameProducer = FRow->Context1;
    ParentNameProducer2 = FRow->Context2;
    ImageIndex = FRow->Image;
    // A conditional topic is shown once the root has applied its condition.
    Visible = FRow->Shown == TKolvexHelpTopicRow::khs_Shown;
    if (!FRow->Control.isEmpty()) {
        HelpCtrlClass = FRow->Control;
        HelpCtrlClassMode = FRow->Mode;
        HelpCtrlPanel = FRow->Panel;
    }
    for (TK_KolvexHelpClass child : FRow->Children)
        AddKolvexHelpClass(child);
}

QString TK_KolvexHelp::ClassName() const
{
    if (!FRow)
        return QStringLiteral("TK_KolvexHelp");
    return FRow->ClassName();
}

QString TK_KolvexHelp::GetHelpClassName() const
{
    if (HelpClassNameID == 0 && FRow)
        return FRow->TitleText;
    return TK_KolvexHelp_impl::Message(HelpClassNameID);
}

// Gives "Title (A - B)" with both context titles and "Title (A)" with the first alone. The second
// is ignored when the first is 0.
QString TK_KolvexHelp::GetExtendedHelpClassName() const
{
    using TK_KolvexHelp_impl::Message;
    QString name = HelpClassName();
    if (ParentNameProducer == 0)
        return name;
    name += QStringLiteral(" (") + Message(ParentNameProducer);
    if (ParentNameProducer2 != 0)
        name += QStringLiteral(" - ") + Message(ParentNameProducer2);
    return name + u')';
}

// Out-of-range positions are clamped: with three children, 7 appends and -1 puts the item first.
// ParentKolvex is left alone, so the caller has to set it, as AddKolvexHelpClass does.
void TK_KolvexHelp::AtInsert(int Index, TK_KolvexHelp* Item)
{
    if (!Item)
        return;
    const int at = std::clamp(Index, 0, Count());
    FItems.insert(FItems.begin() + at, Item);
}

void TK_KolvexHelp::Insert(TK_KolvexHelp* Item)
{
    AtInsert(Count(), Item);
}

void TK_KolvexHelp::FreeItem(TK_KolvexHelp* Item)
{
    if (!Item)
        return;
    const auto found = std::find(FItems.begin(), FItems.end(), Item);
    // Taken out of the list before the delete, so that no dangling child stays behind for the
    // walks or for FreeAll.
    if (found != FItems.end())
        FItems.erase(found);
    delete Item;
}

void TK_KolvexHelp::FreeAll()
{
    std::vector<TK_KolvexHelp*> items;
    // The list is emptied before the first delete, so the topic never shows children that are
    // already gone.
    items.swap(FItems);
    for (TK_KolvexHelp* item : items)
        delete item;
}

int TK_KolvexHelp::SummaryCount() const
{
    int count = 1;
    for (const TK_KolvexHelp* item : FItems)
        count += item->SummaryCount();
    return count;
}

TK_KolvexHelp* TK_KolvexHelp::AddKolvexHelpClass(TK_KolvexHelpClass KolvexHelpClass)
{
    auto* item = new TK_KolvexHelp(KolvexHelpClass);
    // Set only after the constructor has built the item's whole sub-tree; until then TopTopic
    // called from below ends at the item.
    item->ParentKolvex = this;
    Insert(item);
    return item;
}

TK_KolvexHelp* TK_KolvexHelp::FindHelpClassByID(qint32 AHelpClassID) const
{
    if (HelpClassID == AHelpClassID)
        return const_cast<TK_KolvexHelp*>(this);
    for (const TK_KolvexHelp* item : FItems) {
        if (item->HelpClassID == AHelpClassID)
            return const_cast<TK_KolvexHelp*>(item);
        if (TK_KolvexHelp* found = item->FindHelpClassByID(AHelpClassID))
            return found;
    }
    return nullptr;
}

TK_KolvexHelp* TK_KolvexHelp::TopTopic() const
{
    const TK_KolvexHelp* topic = this;
    while (topic->ParentKolvex)
        topic = topic->ParentKolvex;
    return const_cast<TK_KolvexHelp*>(topic);
}

// RTFReplaceKolvexHelpLinks takes a set HelpNode as the sign that a topic can be reached, so
// handles of an emptied tree view must not remain.
void TK_KolvexHelp::ClearHelpNodes()
{
    HelpNode = nullptr;
    for (TK_KolvexHelp* item : FItems)
        item->ClearHelpNodes();
}

// A hidden topic cuts off everything below it, even children that are visible themselves. The
// child list is walked directly, so the visitor must not add or remove children.
void TK_KolvexHelp::ForEachVisible(const std::function<void(TK_KolvexHelp& Topic)>& Visit)
{
    if (!Visible)
        return;
    Visit(*this);
    for (TK_KolvexHelp* item : FItems)
        item->ForEachVisible(Visit);
}

bool TK_KolvexHelp::TitleContains(const QString& SearchBy) const
{
    if (SearchBy.isEmpty())
        return true;
    const QLocale locale;
    return locale.toUpper(HelpClassName()).contains(locale.toUpper(SearchBy));
}

// ---- Chapters

QString TK_KolvexHelp::ChapterFileName() const
{
    return QStringLiteral("H%1.RTF").arg(HelpClassID, 10, 10, QLatin1Char('0'));
}

// With no configuration or no folder set, the base stays empty and the path is relative, such as
// ENGLISH/.
QString TK_KolvexHelp::GetFinalLanguagePath() const
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    const QString folder = config ? config->LocalRTFFolder : QString();
    const QString base = folder.isEmpty() ? QString() : EFO_IncludeTrailingDelimiter(folder);
    return EFO_FindPathNoCase(base + TK_KolvexHelp_impl::LanguageFolderName());
}

namespace TK_KolvexHelp_impl {
namespace {

// Reads the chapter of the topic; false with the not-found text in the document when it cannot
// be read.
bool LoadChapter(const TK_KolvexHelp& topic, QTextDocument* document)
{
    // Cleared first, so that a failure cannot leave the previous chapter in the document.
    document->clear();
    const QString fileName = topic.ChapterFileName();
    const QString updateHint = GetResMessageFmt(kMsgOnlineUpdateHint, {GetResMessage(kMsgOnlineUpdate)});
    IKolvexHelpChapterSource* source = KolvexHelpChapterSource();
    // An open zip is the sole source: when both of its entries fail, the language folder is not
    // tried.
    if (source && !source->HelpZipName().isEmpty()) {
        const QString language = GetUILanguageName();
        QByteArray content;
        bool read = source->ReadHelpZipEntry(language + u'/' + fileName, content);
        // A language without chapters of its own in the zip (French in the English zip) reads
        // the English ones.
        if (!read && language != QLatin1String("ENGLISH"))
            read = source->ReadHelpZipEntry(QStringLiteral("ENGLISH/") + fileName, content);
        if (read) {
            KolvexRtfChapterToDocument(content, document);
            return true;
        }
        ShowNotFound(document, {GetResMessage(kMsgNoHelpFound), updateHint});
        return false;
    }
    const QString path = EFO_FindPathNoCase(topic.GetFinalLanguagePath() + fileName);
    QFile file(path);
    const QFileInfo info(path);
    if (info.isFile() && info.size() <= KolvexHelpMaxChapterBytes && file.open(QIODevice::ReadOnly)) {
        // Asks for one byte more than the limit, so that a file that grew after the size test is
        // noticed: 33554432 bytes pass, 33554433 do not.
        const QByteArray content = file.read(KolvexHelpMaxChapterBytes + 1);
        if (content.size() <= KolvexHelpMaxChapterBytes) {
            KolvexRtfChapterToDocument(content, document);
            return true;
        }
    }
    ShowNotFound(document, {GetResMessage(kMsgNoHelpFound), GetResMessageFmt(kMsgFileNotOpened, {path}),
                            GetResMessage(kMsgHelpNotInstalled), updateHint});
    return false;
}

} // namespace
} // namespace TK_KolvexHelp_impl

// The result of the load is dropped; a caller sees a failure only as the not-found text in the
// document.
void TK_KolvexHelp::RTFGetDocument(QTextDocument* LMDRE) const
{
    if (LMDRE)
        TK_KolvexHelp_impl::LoadChapter(*this, LMDRE);
}

// The storage has to belong to the same document, as the positions found here are passed to it.
// Call this once per loaded chapter: the first run removes the markers, so a second would clear
// the links and find nothing to rebuild them from.
void TK_KolvexHelp::RTFReplaceKolvexHelpLinks(QTextDocument* LMDRE, TKolvexHelpHyperTextStorage& LMDHTS,
                                              bool ShowBadLinks) const
{
    using namespace TK_KolvexHelp_impl;
    if (!LMDRE)
        return;
    LMDHTS.Clear();
    const auto linkAllowed = [this, ShowBadLinks](const QString& target) {
        if (ShowBadLinks)
            return true;
        bool number = false;
        const qint32 id = target.toInt(&number);
        // A target that is not a whole number, such as a web address, is not looked up in the tree
        // and is accepted.
        if (!number)
            return true;
        const TK_KolvexHelp* topic = TopTopic()->FindHelpClassByID(id);
        return topic && topic->HelpNode;
    };
    QTextCursor found = LMDRE->find(kLinkMarker, 0);
    while (!found.isNull()) {
        const int start = found.selectionStart();
        // Starts behind the marker, since the marker begins with a "#" that would otherwise be
        // taken for the closing one.
        const QTextCursor close = LMDRE->find(QStringLiteral("#"), start + kLinkMarkerLength);
        if (close.isNull()) {
            if (ShowBadLinks)
                throw EKolvexError::CreateStr(QStringLiteral("Bad link !"));
            break;
        }
        QTextCursor marker(LMDRE);
        marker.setPosition(start);
        marker.setPosition(close.selectionEnd(), QTextCursor::KeepAnchor);
        const QString text = marker.selectedText();
        const qsizetype greater = text.indexOf(u'>');
        if (greater < 0 && ShowBadLinks)
            throw EKolvexError::CreateStr(QStringLiteral("Bad link !"));
        // After the marker and its separator, up to the first ">"; the target up to the "#".
        const QString linkText = greater > kLinkMarkerLength + 1
                                     ? text.mid(kLinkMarkerLength + 1, greater - kLinkMarkerLength - 1)
                                     : QString();
        // In "#KolvexHelpLink: Colours>56#" the ">" is at 24 of 28 characters: the link text is
        // the 7 characters from 17, the target the 28 - 24 - 2 = 2 characters from 25, "56".
        // Without a ">" both are empty and the marker just disappears.
        const QString target = greater >= 0 ? text.mid(greater + 1, text.size() - greater - 2) : QString();
        QTextCursor first(LMDRE);
        // A cursor reports the format of the character before it, so start + 1 reads the marker's
        // first character. It is read before the insert replaces that text, and passing it on
        // keeps the new text from taking over the format of a link just in front.
        first.setPosition(start + 1);
        const QTextCharFormat format = first.charFormat();
        marker.insertText(linkText, format);
        if (!linkText.isEmpty() && linkAllowed(target))
            LMDHTS.AddLink(start, int(linkText.size()), target);
        // Every conversion removes its marker: the next one is searched from the start again.
        found = LMDRE->find(kLinkMarker, 0);
    }
}

void TK_KolvexHelp::RTFShowFullTextResults(QTextDocument* LMDRE, const QString& SearchStr,
                                           TKolvexHelpSearchTypes SearchTypes)
{
    if (!LMDRE || SearchStr.isEmpty())
        return;
    QTextCharFormat marked;
    marked.setBackground(QColor(Qt::yellow));
    int from = 0;
    for (;;) {
        const int length = LMDRE->characterCount() - from;
        // The forward option is forced, because the loop only moves from ahead and relies on
        // getting the nearest hit each time.
        const int hit = KolvexHelpFindText(LMDRE, SearchStr, from, length, SearchTypes | stSearchDown);
        if (hit < 0)
            break;
        QTextCursor cursor(LMDRE);
        cursor.setPosition(hit);
        cursor.setPosition(hit + int(SearchStr.size()), QTextCursor::KeepAnchor);
        // Merging changes the background alone, so a help link under the hit keeps its anchor and
        // its number.
        cursor.mergeCharFormat(marked);
        // For a two-character text found at 10 the search goes on from 13. Once from reaches the
        // character count the length is 0, the search returns -1 and the loop ends.
        from = hit + int(SearchStr.size()) + 1;
    }
}

// Overwrites the document with this topic's chapter, so it must not be one that is on display.
bool TK_KolvexHelp::ChapterContains(QTextDocument* LMDRE, const QString& SearchBy,
                                    TKolvexHelpSearchTypes SearchTypes) const
{
    if (!LMDRE)
        return false;
    try {
        // A failed load ends here, since the document then holds the not-found message, whose own
        // words could match.
        if (!TK_KolvexHelp_impl::LoadChapter(*this, LMDRE))
            return false;
        // Any hit in the whole chapter will do, so the search direction does not affect the
        // answer.
        return KolvexHelpFindText(LMDRE, SearchBy, 0, LMDRE->characterCount(), SearchTypes) >= 0;
    } catch (const std::exception&) {
        return false;
    }
}

bool TK_KolvexHelp::FullTextSearch(QTextDocument* LMDRE, TKolvexHelpSearchTypes SearchTypes, const QString& SearchBy,
                                   TKolvexHelpCancelFlag Cancelled, const std::function<void()>& Step,
                                   const std::function<void(TK_KolvexHelp& Topic)>& Result)
{
    return FullTextWalk(LMDRE, SearchTypes, SearchBy, Cancelled, Step, Result);
}

bool TK_KolvexHelp::FullTextWalk(QTextDocument* LMDRE, TKolvexHelpSearchTypes SearchTypes, const QString& SearchBy,
                                 TKolvexHelpCancelFlag Cancelled, const std::function<void()>& Step,
                                 const std::function<void(TK_KolvexHelp& Topic)>& Result)
{
    // Step runs before the flag is read, so a cancel set while it lets events through takes effect
    // before the next chapter is loaded. It also runs for a hidden topic, but not for those below
    // one, which SummaryCount does count.
    if (Step)
        Step();
    if (Cancelled)
        return true;
    // False means only that nothing was cancelled, so the caller goes on with the next sibling.
    if (!Visible)
        return false;
    // The topic is reported before its children are searched, so results arrive in tree order.
    if (ChapterContains(LMDRE, SearchBy, SearchTypes) && Result)
        Result(*this);
    // The children are walked from a copy: a result or a step may not change the tree, but
    // the list stays valid if it did.
    const std::vector<TK_KolvexHelp*> items = FItems;
    for (TK_KolvexHelp* item : items) {
        // A true is handed up through each level at once, which ends the whole walk without
        // visiting further siblings.
        if (item->FullTextWalk(LMDRE, SearchTypes, SearchBy, Cancelled, Step, Result))
            return true;
    }
    return false;
}
