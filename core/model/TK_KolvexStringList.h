#pragma once

// Small model classes that let plain text lists and lists of arbitrary model objects take part
// in class streams, class XML, comparison and the collection editor.

#include "core/model/TK_Kolvex.h"

class TStringList;

// A list of texts: one TK_PropertyString child (ident 0) per entry, in list order. Entries of
// the form name=value have the text before the first "=" as name; name and condition look-ups
// ignore case. Class id 236.
class TKClass_StringList : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_StringList, TK_Kolvex)
public:
    // The entry at the index; the list-index error outside the list.
    QString GetString(qsizetype index) const;
    void SetString(qsizetype index, const QString& value);
    QString Items(qsizetype index) const { return GetString(index); }
    void AddString(const QString& value);
    // Inserts at the index (0 to Count(), else the list-index error); -1 appends.
    void AtInsertString(qsizetype index, const QString& value);
    // Deletes the first equal entry; nothing when there is none.
    void DeleteString(const QString& value, bool ignoreCase);
    // The first exactly equal entry; -1 when none.
    qsizetype IndexOfString(const QString& value) const;
    bool HasString(const QString& value, bool ignoreCase) const;

    // All entries, each followed by CR LF.
    QString Text() const;
    // Replaces all entries by the lines of the text.
    void SetText(const QString& text);
    // Appends the entries to the list; with ignoreDuplicates an entry the list already holds
    // (by its own comparison rule) is skipped.
    void GetItems(TStringList& items, bool ignoreDuplicates) const;
    // Replaces all entries by the lines of the list.
    void SetItems(const TStringList& items);
    void AddItems(const TStringList& items);

    // The first entry with "=" whose name equals the name ignoring case; -1 when none.
    qsizetype IndexOfName(const QString& name) const;
    // The text after "name=" of that entry; empty without one.
    QString GetValue(const QString& name) const;
    // A non-empty value replaces that entry by name=value or appends it; an empty value
    // deletes the entry.
    void SetValue(const QString& name, const QString& value);
    QString Values(const QString& name) const { return GetValue(name); }

    // Conditions: entries starting with the condition type (ignoring case); the value is the
    // text after the first "=" (empty without one). Appends the values of the type to the list
    // and returns its line count then.
    qsizetype GetConditionList(const QString& conditionType, TStringList& list) const;
    // True when there is no condition of the type; else whether the value is among theirs
    // (ignoring case).
    bool ConditionOK(const QString& conditionType, const QString& value) const;
    // Appends, in one update of the list, the non-empty names (trailing blanks removed).
    void GetParamList(TStringList& list) const;

    // The entries as values E0, E1 ... of the per-user settings under path and section (the
    // section erased first; empty entries are not written, see WriteSystemRegistryList).
    void REGWriteStrings(const QString& path, const QString& section) const;
    // Replaces all entries by the values E0 to E99, up to the first missing or empty one.
    void REGReadStrings(const QString& path, const QString& section);

    // The property class is TK_PropertyString.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // Lists every entry.
    void ListViewUI_AddClasses(TColl* listViewClasses) override;

protected:
    TKClass_StringList() = default;
    void InitProperties() override;

private:
    TK_PropertyString* Entry(qsizetype index) const;
};

// A collection item holding one text (property 1), which is also its user-visible name.
// Class id 927.
class TKClass_String : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_String, TK_Kolvex)
public:
    static constexpr quint8 PropValue = 1;
    QString Value() const { return GetPVString(PropValue); }
    void SetValue(const QString& value) { SetPVString(PropValue, value); }
    QString UserClassName() const override;

protected:
    TKClass_String() = default;
    void InitProperties() override;
};

// A collection whose items may be of any model class. Offers no clipboard operation. Class
// id 883.
class TKClass_KolvexCollection : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KolvexCollection, TK_Kolvex)
public:
    // Appends one TKClass_String item per line, in order.
    void BuildStringCollection(const TStringList& items);

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_KolvexCollection() = default;
    void InitProperties() override;
};
