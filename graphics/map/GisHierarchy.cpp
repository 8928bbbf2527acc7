/*
 * Keeps the legend's groups in one ordered list and converts that list to line-based text and
 * back. The lookups are linear searches that ignore case, and the editing methods build on them.
 * Adding a layer first takes it out of its present group. Text and Parse are counterparts, so a
 * change to the line layout must be made in both.
 */
#include "graphics/map/GisHierarchy.h"

namespace {

// Tabs separate fields and line ends separate entries, so a raw tab in a group name would give its
// line four fields and Parse would refuse the whole text.
QString plain(QString Text)
{
    Text.replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
    return Text;
}

}   // namespace

GisHierarchyGroup* GisHierarchy::Group(const QString& Name)
{
    for (GisHierarchyGroup& group : FGroups) {
        if (group.Name.compare(Name, Qt::CaseInsensitive) == 0)
            return &group;
    }
    return nullptr;
}

const GisHierarchyGroup* GisHierarchy::Group(const QString& Name) const
{
    // The cast only shares the search; the other overload changes nothing and the result is const
    // again here.
    return const_cast<GisHierarchy*>(this)->Group(Name);
}

GisHierarchyGroup& GisHierarchy::CreateGroup(const QString& Name, const QString& Caption)
{
    // An existing group keeps its caption; the one passed in is ignored.
    if (GisHierarchyGroup* group = Group(Name))
        return *group;
    FGroups.append(GisHierarchyGroup{Name, Caption, {}});
    // The reference points into the list, so a later change to the list of groups can invalidate
    // it.
    return FGroups.last();
}

void GisHierarchy::DeleteGroup(const QString& Name)
{
    FGroups.removeIf([&](const GisHierarchyGroup& group) { return group.Name.compare(Name, Qt::CaseInsensitive) == 0; });
}

void GisHierarchy::MoveGroup(const QString& Name, qsizetype Index)
{
    for (qsizetype i = 0; i < FGroups.size(); ++i) {
        if (FGroups[i].Name.compare(Name, Qt::CaseInsensitive) == 0) {
            // With three groups, position 9 becomes 2 and position -1 becomes 0.
            FGroups.move(i, qBound<qsizetype>(0, Index, FGroups.size() - 1));
            return;
        }
    }
}

void GisHierarchy::AddLayer(const QString& GroupName, const QString& Layer)
{
    // Tested before the removal, so that an unknown group leaves the layer where it was.
    if (!Group(GroupName))
        return;
    DeleteLayer(Layer);
    Group(GroupName)->Layers.append(Layer);
}

void GisHierarchy::DeleteLayer(const QString& Layer)
{
    for (GisHierarchyGroup& group : FGroups)
        group.Layers.removeIf([&](const QString& name) { return name.compare(Layer, Qt::CaseInsensitive) == 0; });
}

QString GisHierarchy::GroupOf(const QString& Layer) const
{
    for (const GisHierarchyGroup& group : FGroups) {
        if (group.Layers.contains(Layer, Qt::CaseInsensitive))
            return group.Name;
    }
    return {};
}

QString GisHierarchy::Text() const
{
    QString text = Header.toString() + u'\n';
    for (const GisHierarchyGroup& group : FGroups) {
        text += u"G\t" + plain(group.Name) + u'\t' + plain(group.Caption) + u'\n';
        for (const QString& layer : group.Layers)
            text += u"L\t" + plain(layer) + u'\n';
    }
    return text;
}

bool GisHierarchy::Parse(const QString& Text)
{
    QStringList lines = Text.split(u'\n');
    for (QString& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    // Text ends with a line feed, so the split yields an empty last entry. Empty lines further up
    // still fail.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.isEmpty() || lines.first() != Header)
        return false;
    // Collected apart from FGroups, so a refused line leaves the present groups untouched.
    QList<GisHierarchyGroup> groups;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(u'\t');
        // An empty caption still counts as a field: "G", tab, "Roads", tab splits into three. A
        // layer line before the first group is refused.
        if (fields.size() == 3 && fields[0] == u"G" && !fields[1].isEmpty())
            groups.append(GisHierarchyGroup{fields[1], fields[2], {}});
        else if (fields.size() == 2 && fields[0] == u"L" && !groups.isEmpty() && !fields[1].isEmpty())
            groups.last().Layers.append(fields[1]);
        else
            return false;
    }
    FGroups = std::move(groups);
    return true;
}
