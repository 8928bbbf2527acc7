// Compiles the text sources of an object type into its package folder:
//   kolvex_gen_objecttype_package <source folder> <package folder>
// (for example resources/objecttypes/K1BORLOG and build/KOLVEX/OBJECTS/ENGLISH/K1BORLOG), with
// "default.lst" naming the type in the package folder's parent. Unchanged files keep their
// time; a faulty source stops with "<file>:<line>: <what is wrong>".
#include "config/KolvexStartupSteps.h"
#include "core/messages/EKolvexError.h"
#include "tools/ObjectTypePackageCompiler.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: kolvex_gen_objecttype_package <source folder> <package folder>\n");
        return 1;
    }
    try {
        // The configuration needs a folder of its own; the compiler reads no installation.
        QTemporaryDir configFolder;
        if (!configFolder.isValid())
            throw EKolvexError::CreateStr(QStringLiteral("no temporary folder"));
        TKStartupStepsScope scope;
        RegisterObjectTypePackageSteps(scope.Steps(), configFolder.path() + u'/');
        scope.Steps().Start(kstp_RootObjects);
        CompileObjectTypePackage(args.at(1), args.at(2));
        scope.Steps().Stop();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gen_objecttype_package: %s\n", qUtf8Printable(GetErrorTextOneLine(e)));
        return 1;
    }
    return 0;
}
