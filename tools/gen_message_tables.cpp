// Builds the five built-in message tables from resources/messages/messages.tsv:
//   kolvex_gen_message_tables <messages.tsv> <output folder>
// writes K3MSG_SRES ... KUNITS_SRES (class streams) into the folder. A table source that breaks
// its rules (a duplicate id, an unknown language ...) ends the build with the line named.
#include "config/ClassIDRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageTableSource.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>

#include <cstdio>

namespace gen_message_tables_impl {
namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "gen_message_tables: %s\n", qUtf8Printable(message));
    return 1;
}

} // namespace
} // namespace gen_message_tables_impl

int main(int argc, char** argv)
{
    using gen_message_tables_impl::fail;
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return fail(QStringLiteral("usage: kolvex_gen_message_tables <messages.tsv> <output folder>"));
    QFile source(args.at(1));
    if (!source.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1 cannot be read").arg(args.at(1)));
    const QString text = QString::fromUtf8(source.readAll());
    try {
        InitKolvexClassRegistry();
        RegisterStreamClasses();
        const QList<QByteArray> tables = BuildMessageTables(ParseMessageTableSource(text));
        QDir().mkpath(args.at(2));
        for (qsizetype i = 0; i < tables.size(); ++i) {
            const QString name = QDir(args.at(2)).filePath(QString::fromLatin1(KolvexMessageTables[i].Name));
            QSaveFile file(name);
            if (!file.open(QIODevice::WriteOnly) || file.write(tables.at(i)) != tables.at(i).size() || !file.commit())
                return fail(QStringLiteral("%1 cannot be written").arg(name));
        }
        FreeKolvexClassRegistry();
    } catch (const std::exception& e) {
        return fail(GetErrorTextOneLine(e));
    }
    return 0;
}
