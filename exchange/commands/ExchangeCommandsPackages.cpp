#include "exchange/commands/ExchangeCommandsPackages.h"

#include "core/messages/EKolvexError.h"
#include "ui/forms/KolvexErrorDlg.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/files/KolvexFileUtils.h"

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
