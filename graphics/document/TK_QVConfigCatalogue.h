#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

// The catalogue of the quick-view settings a layout's author may offer: each library that
// defines setting classes enters them at start under the group of the settings tree they
// belong to. The tree finds the classes through the class registry by name, so the library of
// the tree links none of them.

// The groups of the settings tree, by their ident in the tree.
enum TKQVConfigGroup : quint8 {
    kqvg_Scales = 1,
    kqvg_Texts = 2,
    kqvg_DataSeq = 3,
    kqvg_Reports = 4,
    kqvg_TimeLines = 5,
    kqvg_Selections = 6,
    kqvg_XYChart = 7,
    kqvg_SchoellerChart = 8,
    kqvg_Siteplan = 9,
    kqvg_Layout = 10,
};

// One setting class of a group: its ident among the group's sub-objects and its sort id in the
// tree (0: not shown). With a condition, the sort id is 0 while the condition is false.
struct TKQVConfigCatalogueEntry {
    quint8 GroupIdent = 0;
    QString ClassName;
    qint32 SortID = 0;
    quint8 Ident = 0;
    bool (*Condition)() = nullptr;

    // The sort id with the condition applied.
    qint32 EffectiveSortID() const { return Condition && !Condition() ? 0 : SortID; }
};

// Enters a setting class; a second entry with the same group and ident replaces the first, so
// a repeated start leaves one entry.
void RegisterQVConfigSetting(quint8 GroupIdent, const QString& ClassName, qint32 SortID, quint8 Ident,
                             bool (*Condition)() = nullptr);
// The entries of the group in the order they were entered.
QList<TKQVConfigCatalogueEntry> QVConfigCatalogueEntries(quint8 GroupIdent);
// Empties the catalogue (tests).
void ClearQVConfigCatalogue();
