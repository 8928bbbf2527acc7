#pragma once

// The layer groups of a map legend (the hierarchy manager of a viewer without a legend
// window): ordered groups, each with a name, a caption and the names of its kit layers in
// order. A layer belongs to at most one group.
//
// Text form (our own; the hierarchy texts of maps of the previous program do not parse):
//   line 1       "KolvexGisHierarchy 1"
//   per group    "G" TAB name TAB caption
//   per layer    "L" TAB layer name      (of the group above)
// Lines end with LF; a TAB, CR or LF inside a name or caption is written as a space.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

struct GisHierarchyGroup {
    QString Name;
    QString Caption;
    QStringList Layers;
};

class GisHierarchy {
public:
    static constexpr QStringView Header = u"KolvexGisHierarchy 1";

    const QList<GisHierarchyGroup>& Groups() const { return FGroups; }
    qsizetype Count() const { return FGroups.size(); }
    void Clear() { FGroups.clear(); }

    // The group of the name (ignoring case), or none.
    GisHierarchyGroup* Group(const QString& Name);
    const GisHierarchyGroup* Group(const QString& Name) const;
    // The group of the name; a new one at the end when missing.
    GisHierarchyGroup& CreateGroup(const QString& Name, const QString& Caption);
    void DeleteGroup(const QString& Name);
    // Moves the group to the position (clamped); nothing for an unknown group.
    void MoveGroup(const QString& Name, qsizetype Index);
    // Puts the layer at the end of the group (leaving the group it was in); nothing for an
    // unknown group.
    void AddLayer(const QString& Group, const QString& Layer);
    // Takes the layer out of its group.
    void DeleteLayer(const QString& Layer);
    // The name of the group that holds the layer; empty for none.
    QString GroupOf(const QString& Layer) const;

    QString Text() const;
    // Replaces the groups by those of the text; false (and nothing changed) for a text that is
    // not of the form above.
    bool Parse(const QString& Text);

private:
    QList<GisHierarchyGroup> FGroups;
};
