/*
 * Reads a tab-separated help table into linked topic rows and sets up the help topic tree on them.
 * KolvexHelpTopicTable parses the embedded resource once and keeps the result; the root topic
 * passes the table's root row to its base class and then walks its topics to set their visibility
 * from a configuration flag. The parser relies on the order of the lines: a parent stands before
 * its children, and siblings come in ascending position.
 */
#include "help/TK_KolvexHelpRoot.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QList>

namespace TK_KolvexHelpRoot_impl {
namespace {

constexpr int kColumns = 13;

// The value is written on failure too (toInt then gives 0), so only the result tells a real 0 from
// a bad cell.
bool Number(const QByteArray& cell, qint32& value)
{
    bool ok = false;
    value = cell.toInt(&ok);
    return ok;
}

} // namespace
} // namespace TK_KolvexHelpRoot_impl

QString TKolvexHelpTopicRow::ClassName() const
{
    // Parent 0 marks the root, which has a fixed name; another row with Id 42 gives
    // "TK_HLPITEM42".
    if (Parent == 0)
        return QStringLiteral("TK_KolvexHelpRoot");
    return QStringLiteral("TK_HLPITEM%1").arg(Id);
}

bool TKolvexHelpTopicTable::Parse(const QByteArray& Text, QString& Error)
{
    using namespace TK_KolvexHelpRoot_impl;
    FRows.clear();
    QHash<qint32, TKolvexHelpTopicRow*> byId;
    const QList<QByteArray> lines = Text.split('\n');
    bool header = false;
    int number = 0;
    // Ends the parse from wherever it stands: the line number counts from 1 and includes blank and
    // comment lines, and the rows read so far are dropped so that a failed table is empty, not
    // partial.
    const auto fail = [&](const QString& what) {
        Error = QStringLiteral("line %1: %2").arg(number).arg(what);
        FRows.clear();
        return false;
    };
    for (const QByteArray& raw : lines) {
        ++number;
        // Splitting at the line feed leaves the carriage return of a CRLF file on the line, where
        // it would end up in the title text and make a blank line look filled.
        const QByteArray line = raw.endsWith('\r') ? raw.chopped(1) : raw;
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (!header) {
            header = true;
            if (!line.startsWith("id\t"))
                return fail(QStringLiteral("no header"));
            continue;
        }
        // Empty cells count as well, so a row needs its 12 tabs even when the last cells are
        // empty.
        const QList<QByteArray> cells = line.split('\t');
        if (cells.size() != kColumns)
            return fail(QStringLiteral("%1 columns").arg(cells.size()));
        TKolvexHelpTopicRow row;
        qint32 mode = 0;
        // An empty cell is no number, so numeric cells without a meaning must hold 0. The mode is
        // read wide and checked against 0 to 255 before it is narrowed; 256 would otherwise turn
        // into 0. Ids start at 1, which keeps 0 free for "no parent".
        if (!Number(cells[0], row.Id) || !Number(cells[1], row.Parent) || !Number(cells[2], row.Position)
            || !Number(cells[3], row.Title) || !Number(cells[4], row.Context1) || !Number(cells[5], row.Context2)
            || !Number(cells[6], row.Image) || !Number(cells[9], mode) || mode < 0 || mode > 255 || row.Id <= 0)
            return fail(QStringLiteral("a number is wrong"));
        row.Mode = quint8(mode);
        if (cells[7] == "1")
            row.Shown = TKolvexHelpTopicRow::khs_Shown;
        else if (cells[7] == "0")
            row.Shown = TKolvexHelpTopicRow::khs_Hidden;
        else if (cells[7] == "EditUGLConfig")
            row.Shown = TKolvexHelpTopicRow::khs_EditUGLConfig;
        else
            return fail(QStringLiteral("no shown flag"));
        row.Control = QString::fromUtf8(cells[8]);
        row.Panel = QString::fromUtf8(cells[10]);
        if (cells[11] == "listed")
            row.Listed = true;
        else if (cells[11] == "own")
            row.Listed = false;
        else
            return fail(QStringLiteral("no origin"));
        row.TitleText = QString::fromUtf8(cells[12]);
        // Exactly one of the two must be given. Title 0 with an empty text compares true with
        // true, Title 57 with a text compares false with false, and both are refused.
        if ((row.Title == 0) == row.TitleText.isEmpty())
            return fail(QStringLiteral("a title needs either a message id or a text"));
        if (byId.contains(row.Id))
            return fail(QStringLiteral("the help id %1 is used twice").arg(row.Id));
        TKolvexHelpTopicRow* parent = nullptr;
        // The first row must be the root. A later row with parent 0 fails in the lookup below,
        // because no row can have the id 0, so the table has a single root.
        if (FRows.empty()) {
            if (row.Parent != 0)
                return fail(QStringLiteral("the first row is no root"));
        } else {
            parent = byId.value(row.Parent);
            if (!parent)
                return fail(QStringLiteral("the parent %1 comes later or not at all").arg(row.Parent));
            // Positions count from 0 within one parent: after two children the next one must say
            // 2. The root's position is not checked.
            if (row.Position != qint32(parent->Children.size()))
                return fail(QStringLiteral("the position %1 is not the next one").arg(row.Position));
        }
        // The map and the parent must point at the stored row, not at the local one. These
        // pointers stay in use while more rows are appended, so FRows has to be a container whose
        // push_back leaves its elements where they are.
        FRows.push_back(row);
        TKolvexHelpTopicRow* added = &FRows.back();
        byId.insert(added->Id, added);
        if (parent)
            parent->Children.push_back(added);
    }
    if (FRows.empty())
        return fail(QStringLiteral("no rows"));
    return true;
}

const TKolvexHelpTopicRow* TKolvexHelpTopicTable::Row(qint32 Id) const
{
    for (const TKolvexHelpTopicRow& row : FRows) {
        if (row.Id == Id)
            return &row;
    }
    return nullptr;
}

QByteArray KolvexHelpTopicTableText()
{
    // Registers the resource explicitly, which Qt needs when the resource is linked from a static
    // library. The macro must not be used inside a namespace.
    Q_INIT_RESOURCE(help);
    QFile file(QStringLiteral(":/kolvex/help/HelpTopics.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

const TKolvexHelpTopicTable& KolvexHelpTopicTable()
{
    // Parsed on the first call and kept for the run. A failure is only logged and leaves an empty
    // table, which is not tried again; a resource that does not open ends here as "no rows".
    static const TKolvexHelpTopicTable table = [] {
        TKolvexHelpTopicTable parsed;
        QString error;
        if (!parsed.Parse(KolvexHelpTopicTableText(), error))
            qWarning("The help topic table cannot be read: %s", qUtf8Printable(error));
        return parsed;
    }();
    return table;
}

// ---------------------------------------------------------------------------------------------
// TK_KolvexHelpRoot

TK_KolvexHelpRoot::TK_KolvexHelpRoot(bool EditUGLConfig)
    : TK_KolvexHelpRoot(KolvexHelpTopicTable(), EditUGLConfig)
{
}

TK_KolvexHelpRoot::TK_KolvexHelpRoot(const TKolvexHelpTopicTable& Table, bool EditUGLConfig)
    : TK_KolvexHelp(Table.Root())
{
    // Runs in the body because the topics exist only once the base class is constructed.
    ApplyConditions(*this, EditUGLConfig);
}

bool TK_KolvexHelpRoot::ConfiguredEditUGLConfig()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    return system && system->EditUGLConfig();
}

// Changes only the topics whose row carries the khs_EditUGLConfig condition; the others keep the
// visibility they have. The children of a hidden topic are still visited.
void TK_KolvexHelpRoot::ApplyConditions(TK_KolvexHelp& Topic, bool EditUGLConfig)
{
    if (Topic.Row() && Topic.Row()->Shown == TKolvexHelpTopicRow::khs_EditUGLConfig)
        Topic.Visible = EditUGLConfig;
    for (int i = 0; i < Topic.Count(); ++i)
        ApplyConditions(*Topic.At(i), EditUGLConfig);
}
