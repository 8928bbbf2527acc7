#pragma once

#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>


class TStringList;

// What the package commands of the system tree share: a private working folder and the
// hand-over of a package to the user's mail program.

// A new private folder (0700) in the temporary folder, removed with the guard (links not
// followed) unless it is kept. 1709 when it cannot be created.
class TKPrivateFolder {
public:
    explicit TKPrivateFolder(const QString& Base);
    ~TKPrivateFolder();
    TKPrivateFolder(const TKPrivateFolder&) = delete;
    TKPrivateFolder& operator=(const TKPrivateFolder&) = delete;
    // With a trailing delimiter; empty once kept.
    const QString& Path() const { return FPath; }
    void Keep() { FPath.clear(); }

private:
    QString FPath;
};

// Hands a package to the mail program: subject, file and the point the failure message is
// placed at; the result code of the hand-over (0 handed over). SendMailTo by default; tests
// record instead.
using TKPackageMailSender = std::function<qint32(const QString& Subject, const QString& FileName, const QPoint& Point)>;
TKPackageMailSender InstallPackageMailSender(TKPackageMailSender Sender);

// Mails the package in its folder without a recipient. The mail program reads the attachment
// later: once handed over, the package and its folder are removed at the program's end.
void MailPackage(const QString& Subject, const QString& ZipFileName, TKPrivateFolder& Folder, const QPoint& Point);

// Packages with a recipient (none when RecipientAddress is empty), handed over in list order;
// every file lies in the folder. SendMailMAPI by default; tests record instead. Once handed
// over, the folder and its files are removed at the program's end, else with the folder.
using TKPackageListMailSender = std::function<qint32(const QString& Subject, const QString& RecipientAddress,
                                                     const QStringList& FileNames, const QPoint& Point)>;
TKPackageListMailSender InstallPackageListMailSender(TKPackageListMailSender Sender);

void MailPackageList(const QString& Subject, const QString& RecipientAddress, const TStringList& Files,
                     TKPrivateFolder& Folder, const QPoint& Point);
