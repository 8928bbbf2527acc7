#include "core/model/TK_StreamClipboard.h"

#include "core/model/TK_KolvexStream.h"

#include <QtCore/QList>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

namespace TK_StreamClipboard_impl {
namespace {

constexpr quint16 kFirstFormat = 0xC000;

// Registered format names, in the order of their numbers.
QStringList& formatNames()
{
    static QStringList names;
    return names;
}

TKClipboardOpen*& currentOpen()
{
    static TKClipboardOpen* open = nullptr;
    return open;
}

QClipboard* clipboard()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

} // namespace
} // namespace TK_StreamClipboard_impl

quint16 RegisterClipboardFormat(const QString& name)
{
    QStringList& names = TK_StreamClipboard_impl::formatNames();
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<quint16>(TK_StreamClipboard_impl::kFirstFormat + i);
    }
    names.append(name);
    return static_cast<quint16>(TK_StreamClipboard_impl::kFirstFormat + names.size() - 1);
}

QString ClipboardFormatName(quint16 format)
{
    const QStringList& names = TK_StreamClipboard_impl::formatNames();
    const int index = int(format) - TK_StreamClipboard_impl::kFirstFormat;
    return index >= 0 && index < names.size() ? names.at(index) : QString();
}

QString ClipboardMimeTypeForName(const QString& name)
{
    static const QString prefix = QStringLiteral("CFKolvex");
    const QString rest = name.startsWith(prefix, Qt::CaseInsensitive) ? name.mid(prefix.size()) : name;
    return QStringLiteral("application/x-kolvex-") + rest.toLower();
}

QString ClipboardFormatMimeType(quint16 format)
{
    const QString name = ClipboardFormatName(format);
    return name.isEmpty() ? QString() : ClipboardMimeTypeForName(name);
}

bool ClipboardHasFormat(quint16 format)
{
    const QString mime = ClipboardFormatMimeType(format);
    QClipboard* board = TK_StreamClipboard_impl::clipboard();
    if (mime.isEmpty() || !board)
        return false;
    const QMimeData* data = board->mimeData();
    return data && data->hasFormat(mime);
}

// ---------------------------------------------------------------------------------------------

TKClipboardOpen::TKClipboardOpen()
    : FData(new QMimeData)
    , FPrevious(TK_StreamClipboard_impl::currentOpen())
{
    TK_StreamClipboard_impl::currentOpen() = this;
}

TKClipboardOpen::~TKClipboardOpen()
{
    Close();
}

void TKClipboardOpen::Close()
{
    if (!FData)
        return;
    if (TK_StreamClipboard_impl::currentOpen() == this)
        TK_StreamClipboard_impl::currentOpen() = FPrevious;
    QMimeData* data = FData;
    FData = nullptr;
    QClipboard* board = TK_StreamClipboard_impl::clipboard();
    if (board && !data->formats().isEmpty())
        board->setMimeData(data);  // the clipboard takes ownership
    else
        delete data;
}

TKClipboardOpen* TKClipboardOpen::Current()
{
    return TK_StreamClipboard_impl::currentOpen();
}

// ---------------------------------------------------------------------------------------------

void TKolvexStream::CopyToClipboardFormat(quint16 format, bool singleCopy) const
{
    const QString mime = ClipboardFormatMimeType(format);
    if (mime.isEmpty() || size() == 0)
        return;
    if (singleCopy) {
        QClipboard* board = TK_StreamClipboard_impl::clipboard();
        if (!board)
            return;
        auto* data = new QMimeData;
        data->setData(mime, this->data());
        board->setMimeData(data);
        return;
    }
    if (TKClipboardOpen* open = TKClipboardOpen::Current(); open && open->Data())
        open->Data()->setData(mime, this->data());
}

void TKolvexStream::PasteFromClipboardFormat(quint16 format)
{
    if (!ClipboardHasFormat(format))
        return;
    const QByteArray content = TK_StreamClipboard_impl::clipboard()->mimeData()->data(ClipboardFormatMimeType(format));
    Clear();
    buffer() = content;
    seek(0);
}
