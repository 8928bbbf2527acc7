#pragma once

#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/grid/KolvexCxTreeList.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QIcon>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QTreeWidgetItemIterator>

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

// One use of an image index: the list, the index and who uses it.
struct TImageUse {
    TKolvexImageListKind Kind;
    int Index;
    QString User;
};

// The uses whose index lies in its list but has no row or shows its placeholder, one line each;
// an index beyond the list is no picture at all and passes.
inline QStringList UnresolvedImageUses(const QList<TImageUse>& Uses)
{
    QStringList failures;
    for (const TImageUse& use : Uses) {
        const TKolvexImageList* list = GlobalImageList(use.Kind);
        if (!list || use.Index < 0 || use.Index >= list->Count())
            continue;
        const QString where = ImageIconListName(use.Kind) + u' ' + QString::number(use.Index) + QStringLiteral(" (") +
                              use.User + u')';
        if (!ImageIconRowOf(ImageIconListName(use.Kind), use.Index))
            failures.append(QStringLiteral("no row: ") + where);
        else if (list->IsPlaceholder(use.Index))
            failures.append(QStringLiteral("placeholder: ") + where);
    }
    failures.removeDuplicates();
    return failures;
}

// The loaded list the pointer is, the property list when it is none of them.
inline TKolvexImageListKind ImageListKindOf(const TKolvexImageList* List)
{
    for (int kind = 0; kind < kil_Count; ++kind) {
        if (List && GlobalImageList(TKolvexImageListKind(kind)) == List)
            return TKolvexImageListKind(kind);
    }
    return kil_PropertyImages;
}

// The node images of every tree of the program's kinds below the widget (the tree views of the
// class panels and the tree lists), each node by its tree and its text.
inline QList<TImageUse> TreeImageUses(const QWidget& Root)
{
    QList<TImageUse> uses;
    for (QTreeWidget* tree : Root.findChildren<QTreeWidget*>()) {
        const auto* view = qobject_cast<TKolvexTreeView*>(tree);
        const auto* treeList = qobject_cast<TKolvexCxTreeList*>(tree);
        if (!view && !treeList)
            continue;
        const TKolvexImageListKind kind = ImageListKindOf(view ? view->Images() : treeList->Images());
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            int index = -1;
            if (const auto* node = dynamic_cast<const TKolvexTreeNode*>(*it))
                index = node->ImageIndex();
            else if (const auto* listNode = dynamic_cast<const TKolvexCxTreeListNode*>(*it))
                index = listNode->ImageIndex();
            uses.append({kind, index, tree->objectName() + u'/' + (*it)->text(0)});
        }
    }
    return uses;
}

// The glyphs of every tool button of the program's kind below the widget, each by its name.
inline QList<TImageUse> ToolImageUses(const QWidget& Root)
{
    QList<TImageUse> uses;
    for (const TKolvexSpeedButton* button : Root.findChildren<TKolvexSpeedButton*>())
        uses.append({kil_GlyphImagesEnabled, button->Glyph(), QStringLiteral("tool ") + button->objectName()});
    return uses;
}

// The tool buttons below the widget that show no glyph, no hint (a button hidden itself may lack
// one), or whose accessible name is not their hint, one line each.
inline QStringList ToolsWithoutGlyphOrHint(const QWidget& Root)
{
    QStringList failures;
    for (const TKolvexSpeedButton* button : Root.findChildren<TKolvexSpeedButton*>()) {
        const QString name = button->objectName();
        if (button->Glyph() < 0 || button->icon().isNull())
            failures.append(QStringLiteral("no glyph: ") + name);
        if (button->toolTip().isEmpty() && !button->isHidden())
            failures.append(QStringLiteral("no hint: ") + name);
        else if (button->accessibleName() != button->toolTip())
            failures.append(QStringLiteral("accessible name \"") + button->accessibleName() +
                            QStringLiteral("\" is not the hint: ") + name);
    }
    return failures;
}

// Opens every node of the program's trees below the widget as the user does, until none has more
// to show.
inline void ExpandEveryTreeNode(const QWidget& Root)
{
    for (int round = 0; round < 16; ++round) {
        bool opened = false;
        for (QTreeWidget* tree : Root.findChildren<QTreeWidget*>()) {
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                if (!(*it)->isExpanded() && ((*it)->childCount() > 0 ||
                                             (*it)->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator)) {
                    (*it)->setExpanded(true);
                    opened = true;
                }
            }
        }
        QCoreApplication::processEvents();
        if (!opened)
            return;
    }
}
