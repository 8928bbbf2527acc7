#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <functional>
#include <vector>

class QTextDocument;
struct TKolvexHelpTopicRow;

// The class reference of help topics: the row of the topic table (TK_KolvexHelpRoot.h) that a
// topic is made from. One class serves every row; a topic keeps its row's name.
using TK_KolvexHelpClass = const TKolvexHelpTopicRow*;

// The search options of the help's text searches: forward, not case-sensitive and not limited
// to whole words unless asked.
enum TKolvexHelpSearchType : quint8 {
    stSearchDown = 0x1,
    stMatchCase = 0x2,
    stWholeWord = 0x4,
};
using TKolvexHelpSearchTypes = quint8;

// The help link of a shown chapter: a range of the document and its target text.
struct TKolvexHelpLink {
    int Start = 0;
    int Length = 0;
    QString Target;
    bool operator==(const TKolvexHelpLink&) const = default;
};

// The hypertext storage of a chapter document: its help links, kept as anchors of the document
// (the anchor's href is the target) that carry a mark of their own, so that web addresses and
// other anchors of the chapter are none of them.
class TKolvexHelpHyperTextStorage {
public:
    explicit TKolvexHelpHyperTextStorage(QTextDocument* Document) : FDocument(Document) {}

    // Removes every help link of the document (the text stays).
    void Clear();
    // Makes the range a help link to the target.
    void AddLink(int Start, int Length, const QString& Target);
    // The links in document order.
    QList<TKolvexHelpLink> Items() const;
    // The target of the help link at the document position; empty when there is none.
    QString TargetAt(int Position) const;

    // The char-format property that marks a help link.
    static constexpr int LinkProperty = 0x100000 + 0x48;

private:
    QTextDocument* FDocument;
};

// The cancel flag a full-text search polls (the help window gives it one of its own).
using TKolvexHelpCancelFlag = const bool&;

// One help topic: a node of the help tree with a title from the message tables, optional
// context titles, an image of the 16 x 16 class-image list, a visibility flag, and the frame or
// form class that it documents (by name; the help window finds the class). A topic owns its
// children. The whole tree is built once by creating the root (TK_KolvexHelpRoot), which the
// help manager owns.
//
// Tree views and list views hold references to topics; HelpNode is the node of the current
// help window's tree (none while the topic has not been placed, and always for a hidden topic
// and everything below one).
class TK_KolvexHelp {
public:
    // Create: the defaults (ids 0, no image, hidden, no control, mode 0), then InitHelpItem.
    // With a row, InitHelpItem takes the row's columns and adds the row's children.
    explicit TK_KolvexHelp(TK_KolvexHelpClass Row = nullptr);
    virtual ~TK_KolvexHelp();
    TK_KolvexHelp(const TK_KolvexHelp&) = delete;
    TK_KolvexHelp& operator=(const TK_KolvexHelp&) = delete;

    // Fields.
    qint32 HelpClassID = 0;
    qint32 HelpClassNameID = 0;
    qint32 ParentNameProducer = 0;
    qint32 ParentNameProducer2 = 0;
    qint32 ImageIndex = -1;
    bool Visible = false;
    // The documented frame or form class by its name; empty for none.
    QString HelpCtrlClass;
    quint8 HelpCtrlClassMode = 0;
    QString HelpCtrlPanel;
    TK_KolvexHelp* ParentKolvex = nullptr;
    TKTreeNodeHandle HelpNode = nullptr;

    // The name of the topic's class: "TK_KolvexHelpRoot" for the root, "TK_HLPITEM" and the help
    // id for the other rows, "TK_KolvexHelp" for a topic made without a row.
    QString ClassName() const;
    TK_KolvexHelpClass Row() const { return FRow; }

    QString HelpClassName() const { return GetHelpClassName(); }
    QString ExtendedHelpClassName() const { return GetExtendedHelpClassName(); }

    // Children.
    int Count() const { return int(FItems.size()); }
    TK_KolvexHelp* At(int Index) const { return FItems.at(size_t(Index)); }
    void AtInsert(int Index, TK_KolvexHelp* Item);
    // Appends the item (at Count); the topic owns it from then on.
    virtual void Insert(TK_KolvexHelp* Item);
    // Frees the item (and takes it out of the children when it is one); nothing for none.
    virtual void FreeItem(TK_KolvexHelp* Item);
    void FreeAll();
    // Topics of the sub-tree with this one, hidden topics included.
    int SummaryCount() const;
    // A new topic of the row (which builds its own sub-tree), made a child of this one.
    TK_KolvexHelp* AddKolvexHelpClass(TK_KolvexHelpClass KolvexHelpClass);
    // This topic when the id is its own, else the first match among the children in list order,
    // each compared and then searched; none when there is none.
    TK_KolvexHelp* FindHelpClassByID(qint32 AHelpClassID) const;
    // The topic at the top of the tree this one belongs to.
    TK_KolvexHelp* TopTopic() const;
    // Sets HelpNode of the whole sub-tree to none (before a tree view is filled again).
    void ClearHelpNodes();

    // The walk of the index list and of the full-text search: the topic, then, when it is
    // visible, its children in list order. The visitor sees visible topics only.
    void ForEachVisible(const std::function<void(TK_KolvexHelp& Topic)>& Visit);

    // Whether the title, upper-cased with the locale's rules, holds the text so upper-cased;
    // an empty text matches every title.
    bool TitleContains(const QString& SearchBy) const;

    // ---- Chapters.
    // "H" + the help id padded to ten digits + ".RTF".
    QString ChapterFileName() const;
    // The local help folder with the language folder of the user language ("GERMAN/",
    // "RUSSIAN/", else "ENGLISH/").
    QString GetFinalLanguagePath() const;
    // Loads the topic's chapter into the document, from the open help zip of the chapter source
    // (KolvexHelpChapters.h) when there is one, else from the language folder; the not-found
    // texts in Verdana 10 when it cannot be read. Never raises.
    void RTFGetDocument(QTextDocument* LMDRE) const;
    // Turns the help-link markers ("#KolvexHelpLink:", a separator, the link text, ">", the
    // target, "#") into links of the storage. With ShowBadLinks a marker without ">" or closing
    // "#" raises "Bad link !" (EKolvexError); without, a marker without "#" ends the conversion
    // and one without ">" is removed, and a whole-number target naming a topic that is missing
    // or has no tree node leaves plain text.
    void RTFReplaceKolvexHelpLinks(QTextDocument* LMDRE, TKolvexHelpHyperTextStorage& LMDHTS,
                                   bool ShowBadLinks) const;
    // Marks every hit of the text with a yellow background; the search resumes one character
    // behind the end of a hit.
    static void RTFShowFullTextResults(QTextDocument* LMDRE, const QString& SearchStr,
                                       TKolvexHelpSearchTypes SearchTypes);
    // The chapter loaded into the scratch document holds the text (a hit at the first character
    // counts); false when it does not or when loading or searching fails.
    bool ChapterContains(QTextDocument* LMDRE, const QString& SearchBy, TKolvexHelpSearchTypes SearchTypes) const;
    // The walk of the full-text search: for each topic reached, Step (the caller advances its
    // progress and lets pending events through), then, once Cancelled is set, nothing more;
    // for a visible topic whose chapter holds the text, Result. Children of visible topics only.
    // True when the walk ended because of the cancel flag.
    bool FullTextSearch(QTextDocument* LMDRE, TKolvexHelpSearchTypes SearchTypes, const QString& SearchBy,
                        TKolvexHelpCancelFlag Cancelled, const std::function<void()>& Step,
                        const std::function<void(TK_KolvexHelp& Topic)>& Result);

protected:
    // Virtual operations in slot order (Insert and FreeItem above). InitHelpItem runs at the
    // end of construction, as the base's: it takes the row's columns and adds its children.
    virtual void InitHelpItem();
    virtual QString GetHelpClassName() const;
    virtual QString GetExtendedHelpClassName() const;

private:
    bool FullTextWalk(QTextDocument* LMDRE, TKolvexHelpSearchTypes SearchTypes, const QString& SearchBy,
                      TKolvexHelpCancelFlag Cancelled, const std::function<void()>& Step,
                      const std::function<void(TK_KolvexHelp& Topic)>& Result);

    TK_KolvexHelpClass FRow = nullptr;
    std::vector<TK_KolvexHelp*> FItems;
};

// The position of the first hit of the text in the document from Start within Length
// characters, or -1 (the rich-edit control's FindText).
int KolvexHelpFindText(const QTextDocument* Document, const QString& Text, int Start, int Length,
                       TKolvexHelpSearchTypes Options);
