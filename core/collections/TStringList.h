#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <exception>
#include <functional>
#include <string>

// The string list of the whole code base: texts in order, each with an associated object
// reference, optional sorting with a duplicate rule, name=value access and the text forms
// (lines, comma text, delimited text). Comparison ignores case unless CaseSensitive is set.
// The list never owns the objects: whoever puts an object in frees it.
class TStringList {
public:
    enum TDuplicates { dupIgnore, dupAccept, dupError };

    TStringList() = default;
    TStringList(const QStringList& lines);  // NOLINT(google-explicit-constructor)

    // Entries.
    qsizetype Count() const { return FItems.size(); }
    bool IsEmpty() const { return FItems.isEmpty(); }
    const QString& Strings(qsizetype index) const;
    const QString& operator[](qsizetype index) const { return Strings(index); }
    void SetStrings(qsizetype index, const QString& text);
    void* Objects(qsizetype index) const;
    void SetObjects(qsizetype index, void* object);

    qsizetype Add(const QString& text) { return AddObject(text, nullptr); }
    qsizetype AddObject(const QString& text, void* object);
    void AddStrings(const TStringList& other);
    void AddStrings(const QStringList& lines);
    void Append(const QString& text) { Add(text); }
    void Insert(qsizetype index, const QString& text) { InsertObject(index, text, nullptr); }
    void InsertObject(qsizetype index, const QString& text, void* object);
    void Delete(qsizetype index);
    void Clear() { FItems.clear(); }
    // Room for that many entries in all, so that long lists are filled without regrowing.
    void Reserve(qsizetype count) { FItems.reserve(count); }
    void Exchange(qsizetype index1, qsizetype index2);
    void Move(qsizetype curIndex, qsizetype newIndex);
    void Assign(const TStringList& other);

    qsizetype IndexOf(const QString& text) const;
    qsizetype IndexOfObject(const void* object) const;
    // Binary search in a sorted list: true when found; index is the match or the insert position.
    bool Find(const QString& text, qsizetype& index) const;

    // Sorting.
    bool Sorted() const { return FSorted; }
    void SetSorted(bool sorted);
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates duplicates) { FDuplicates = duplicates; }
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool caseSensitive);
    void Sort();
    void CustomSort(const std::function<int(const TStringList& list, qsizetype i1, qsizetype i2)>& compare);
    int CompareStrings(const QString& s1, const QString& s2) const;

    // name=value entries (the name is the text before the first separator).
    QChar NameValueSeparator() const { return FNameValueSeparator; }
    void SetNameValueSeparator(QChar separator) { FNameValueSeparator = separator; }
    QString Names(qsizetype index) const;
    QString ValueFromIndex(qsizetype index) const;
    qsizetype IndexOfName(const QString& name) const;
    QString Values(const QString& name) const;
    // An empty value deletes the entry; otherwise it replaces or appends name=value.
    void SetValues(const QString& name, const QString& value);

    // Text forms. Text gives every entry followed by CR LF; setting it splits at CR LF, CR or LF.
    QString Text() const;
    void SetText(const QString& text);
    QChar Delimiter() const { return FDelimiter; }
    void SetDelimiter(QChar delimiter) { FDelimiter = delimiter; }
    QChar QuoteChar() const { return FQuoteChar; }
    void SetQuoteChar(QChar quote) { FQuoteChar = quote; }
    bool StrictDelimiter() const { return FStrictDelimiter; }
    void SetStrictDelimiter(bool strict) { FStrictDelimiter = strict; }
    QString DelimitedText() const;
    void SetDelimitedText(const QString& text);
    QString CommaText() const;
    void SetCommaText(const QString& text);

    // Update brackets; kept for callers that pair them, the list itself has no change events.
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate() { if (FUpdateCount > 0) --FUpdateCount; }
    int UpdateCount() const { return FUpdateCount; }

    QStringList ToQStringList() const;

    bool operator==(const TStringList& other) const;

private:
    struct Entry {
        QString text;
        void* object = nullptr;
    };
    void CheckIndex(qsizetype index) const;
    QString QuotedForDelimited(const QString& text) const;

    QList<Entry> FItems;
    TDuplicates FDuplicates = dupIgnore;
    bool FSorted = false;
    bool FCaseSensitive = false;
    bool FStrictDelimiter = false;
    QChar FNameValueSeparator = u'=';
    QChar FDelimiter = u',';
    QChar FQuoteChar = u'"';
    int FUpdateCount = 0;
};

// The platform's list-index error: an index outside a list.
class EListError : public std::exception {
public:
    explicit EListError(QString message);
    const char* what() const noexcept override { return FWhat.c_str(); }
    const QString& Message() const { return FMessage; }

private:
    QString FMessage;
    std::string FWhat;
};

// Raises the list-index error for an index outside 0..count-1.
[[noreturn]] void RaiseListIndexError(qsizetype index);
