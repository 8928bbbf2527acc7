#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

// One file whose name an import expression matched: the object and the depth range its name
// gives (class id 1257). Run-time members only, not stored.
class TKClass_DocImportDepth : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DocImportDepth, TK_Kolvex)
public:
    QString FileName;   // as listed
    QString ObjectName;
    QString DepthFrom;
    QString DepthTo;

    qint32 ClassImageIndex() const override { return 48; }
    QVariant GetSortValue() const override { return ObjectName; }
    // The document's archive name: the given name (else the object name), "_", from, "_", to.
    QString GetDocumentName(const QString& ADocName) const;
    void CopyMembers(const TKClass_DocImportDepth& Source);

protected:
    TKClass_DocImportDepth() = default;
};

// The files an import expression matched (class id 1258).
class TKClass_DocImportDepths : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DocImportDepths, TK_Kolvex)
public:
    TKClass_DocImportDepth* Item(qsizetype Index) const
    {
        return ObjectAs<TKClass_DocImportDepth>(CollectionItemClass(Index));
    }
    TKClass_DocImportDepth* AddItem();
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // Appends an item per file whose base name (no folder, no extension; "\" and "/" both
    // separate folders) the expression matches, with the texts of the groups OBJECTNAME,
    // DEPTHFROM and DEPTHTO (named in any letter case; a missing group gives an empty text),
    // then sorts by object name. The expression is trimmed and matched without regard to case,
    // under match and depth limits: a file that hits a limit gives no item, and the expression
    // is reported once after all files (EKolvexError 17100). An expression that does not
    // compile gives no items and raises PCRE2's message.
    void ProcessExpression(const QStringList& AFileList, const QString& ARegEx);
    // Empties the destination, then appends a copy of every item whose object name equals the
    // name ignoring case, in collection order.
    void GetCollectionByObjectName(const QString& AObjectName, TKClass_DocImportDepths& ADocImportDepths) const;

protected:
    TKClass_DocImportDepths() = default;
    void InitProperties() override;
};

// The match and depth limits of import expressions.
constexpr quint32 kDocImportMatchLimit = 100000;
constexpr quint32 kDocImportDepthLimit = 1000;
