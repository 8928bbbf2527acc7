#include "exchange/commands/ExchangeCommandsPackages.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "ui/forms/KolvexErrorDlg.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <utility>

using namespace Qt::StringLiterals;

namespace ExchangeCommandsPackages_impl {
namespace {

constexpr quint16 kMsgCannotWrite = 1709;

TKPackageMailSender& mailSender()
{
    static TKPackageMailSender sender;
    return sender;
}

bool fileInFolder(const QString& FileName, const QString& Folder)
{
    const QFileInfo file(FileName);
    return !Folder.isEmpty() && QDir::cleanPath(file.absolutePath()) == QDir::cleanPath(QFileInfo(Folder).absoluteFilePath());
}

TKPackageListMailSender& listMailSender()
{
    static TKPackageListMailSender sender;
    return sender;
}

} // namespace
} // namespace ExchangeCommandsPackages_impl

TKPrivateFolder::TKPrivateFolder(const QString& Base)
{
    QTemporaryDir folder(EFO_GetTempPath() + Base + u"-XXXXXX"_s);
    folder.setAutoRemove(false);
    if (!folder.isValid())
        throw EKolvexError::CreateResFmt(ExchangeCommandsPackages_impl::kMsgCannotWrite, {folder.path()});
    FPath = EFO_IncludeTrailingDelimiter(folder.path());
}

TKPrivateFolder::~TKPrivateFolder()
{
    if (!FPath.isEmpty())
        EFO_DeleteFolder(FPath);
}

TKPackageMailSender InstallPackageMailSender(TKPackageMailSender Sender)
{
    return std::exchange(ExchangeCommandsPackages_impl::mailSender(), std::move(Sender));
}

void MailPackage(const QString& Subject, const QString& ZipFileName, TKPrivateFolder& Folder, const QPoint& Point)
{
    const TKPackageMailSender& sender = ExchangeCommandsPackages_impl::mailSender();
    const qint32 result = sender ? sender(Subject, ZipFileName, Point)
                                 : SendMailTo(Subject, QString(), QString(), QString(), QString(), QString(),
                                              ZipFileName, Point);
    if (result == 0 && AddTempFile(ZipFileName) && AddTempFile(Folder.Path()))
        Folder.Keep();
}

TKPackageListMailSender InstallPackageListMailSender(TKPackageListMailSender Sender)
{
    return std::exchange(ExchangeCommandsPackages_impl::listMailSender(), std::move(Sender));
}

void MailPackageList(const QString& Subject, const QString& RecipientAddress, const TStringList& Files,
                     TKPrivateFolder& Folder, const QPoint& Point)
{
    QStringList names;
    for (qint32 i = 0; i < Files.Count(); ++i) {
        // Only the folder's own files are handed over.
        if (!ExchangeCommandsPackages_impl::fileInFolder(Files.Strings(i), Folder.Path()))
            throw EKolvexError::CreateResFmt(ExchangeCommandsPackages_impl::kMsgCannotWrite, {Files.Strings(i)});
        names.append(Files.Strings(i));
    }
    const TKPackageListMailSender& sender = ExchangeCommandsPackages_impl::listMailSender();
    const qint32 result = sender ? sender(Subject, RecipientAddress, names, Point)
                                 : SendMailMAPI(Subject, QString(), QString(), QString(), QString(),
                                                RecipientAddress, Files, Point);
    bool kept = result == 0;
    for (const QString& name : std::as_const(names))
        kept = kept && AddTempFile(name);
    if (kept && AddTempFile(Folder.Path()))
        Folder.Keep();
}
