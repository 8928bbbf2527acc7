#pragma once

#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtCore/QHash>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QIcon>

// The icon theme for the duration of a scope: the theme, its fallback and both search paths are
// set, the global image lists loaded again under them, and at the end everything is put back and
// the lists are loaded once more.
class TIconThemeScope {
public:
    TIconThemeScope(const QString& Theme, const QStringList& SearchPaths, const QString& Fallback)
        : FTheme(QIcon::themeName())
        , FFallback(QIcon::fallbackThemeName())
        , FSearchPaths(QIcon::themeSearchPaths())
        , FFallbackPaths(QIcon::fallbackSearchPaths())
    {
        Apply(Theme, SearchPaths, Fallback, {});
    }
    ~TIconThemeScope() { Apply(FTheme, FSearchPaths, FFallback, FFallbackPaths); }
    TIconThemeScope(const TIconThemeScope&) = delete;
    TIconThemeScope& operator=(const TIconThemeScope&) = delete;

private:
    static void Apply(const QString& Theme, const QStringList& SearchPaths, const QString& Fallback,
                      const QStringList& FallbackPaths)
    {
        QIcon::setThemeSearchPaths(SearchPaths);
        QIcon::setFallbackSearchPaths(FallbackPaths);
        QIcon::setFallbackThemeName(Fallback);
        QIcon::setThemeName(Theme);
        FreeGlobalImageLists();
        LoadGlobalImageLists();
    }

    QString FTheme;
    QString FFallback;
    QStringList FSearchPaths;
    QStringList FFallbackPaths;
};

// The table's row of the list and index; none without.
inline const TKolvexImageIconRow* ImageIconRowOf(const QString& List, int Index)
{
    for (const TKolvexImageIconRow& row : ImageIconRows()) {
        if (row.List == List && row.Index == Index)
            return &row;
    }
    return nullptr;
}

// Every placeholder the loaded lists hand out, by the cache key of its icon and of its pixmap:
// a widget that shows one of them shows a placeholder of that list and index.
inline QHash<qint64, QPair<TKolvexImageListKind, int>> PlaceholderKeys()
{
    QHash<qint64, QPair<TKolvexImageListKind, int>> keys;
    for (int kind = 0; kind < kil_Count; ++kind) {
        const TKolvexImageList* list = GlobalImageList(TKolvexImageListKind(kind));
        if (!list || ImageIconListName(TKolvexImageListKind(kind)).isEmpty())
            continue;
        for (int index = 0; index < list->Count(); ++index) {
            if (!list->IsPlaceholder(index))
                continue;
            keys.insert(list->Icon(index).cacheKey(), {TKolvexImageListKind(kind), index});
            keys.insert(list->Pixmap(index).cacheKey(), {TKolvexImageListKind(kind), index});
        }
    }
    return keys;
}
