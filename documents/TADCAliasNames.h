#pragma once

#include <QtCore/QString>

#include <memory>
#include <vector>

// One alias of the archive: a placeholder in stored file names ("$DOCS$") for a folder path.
struct TADCAliasName {
    QString Alias;
    QString Param;  // the folder path
    QString RemoveFolders;
    QString RemoveFoldersD;
    QString RemoveFoldersP;
    QString RemoveFoldersO;
    QString RemoveFoldersM;
};

// The aliases of an archive, in list order (owned).
class TADCAliasNames {
public:
    qsizetype Count() const { return qsizetype(FItems.size()); }
    const TADCAliasName& Items(qsizetype index) const { return *FItems[size_t(index)]; }
    TADCAliasName& Add(const QString& Alias, const QString& Param);
    void Clear() { FItems.clear(); }

    // The first alias whose name equals the given one ignoring case, or none.
    const TADCAliasName* GetAlias(const QString& AnAlias) const;
    bool HasAlias(const QString& AnAlias) const { return GetAlias(AnAlias) != nullptr; }

    // The stored form of a file name: a leading folder of an alias (ignoring case, ending at a
    // path-component boundary) replaced by the alias, the longest folder first.
    QString ToAliasFileName(const QString& FileName) const;
    // The real file name: a leading alias (ignoring case) replaced by its folder.
    QString ToRealFileName(const QString& FileName) const;

private:
    std::vector<std::unique_ptr<TADCAliasName>> FItems;
};
