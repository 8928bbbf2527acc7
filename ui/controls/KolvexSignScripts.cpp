/*
 * Holds the replaceable sign script services and the fallback used while none are installed. The
 * fallback's picker is a plain list that asks KolvexSignScriptServices() anew in each ShowLibrary,
 * so a box created early still shows entries once other services can find the library.
 */
#include "ui/controls/KolvexSignScripts.h"

#include "core/messages/EKolvexError.h"

#include <QtWidgets/QListWidget>

namespace {
constexpr quint16 kMsgNoGraphicsLibrary = 10248;
constexpr quint16 kMsgGraphicNotReadable = 10249;

// The picker without the graphics layer: the entry numbers of the shown library as a list.
class TKSignNumberBox final : public IKolvexSignBox {
public:
    // Destroying the parent destroys the list, and the list's destroyed signal deletes the box.
    // Callers therefore must not delete the box themselves.
    explicit TKSignNumberBox(QWidget* parent) : FList(new QListWidget(parent))
    {
        FList->setObjectName(QStringLiteral("SignBox"));
        QObject::connect(FList, &QListWidget::itemDoubleClicked, FList, [this] {
            if (FHandler)
                FHandler();
        });
        // The box lives as long as its widget.
        QObject::connect(FList, &QObject::destroyed, [this] { delete this; });
    }
    QWidget* Widget() override { return FList; }
    void ShowLibrary(TSignScriptKind kind, const QString& name) override
    {
        // The name is kept even when no library is found; ShownLibrary then returns it while the
        // list is empty.
        FName = name;
        FList->clear();
        const IKolvexSignLibrary* library = KolvexSignScriptServices().FindLibrary(kind, name);
        // Rows follow the library's index order, so ItemIndex can serve as an index for
        // NumberByIndex. An entry numbered 7 appears as "#7".
        for (qsizetype i = 0; library && i < library->EntryCount(); ++i)
            FList->addItem(u'#' + QString::number(library->NumberByIndex(i)));
    }
    QString ShownLibrary() const override { return FName; }
    qsizetype ItemIndex() const override { return FList->currentRow(); }
    void SetItemIndex(qsizetype index) override
    {
        // An index outside the list clears the selection: with three entries, 2 selects the last
        // one, while 3 and -1 both give -1.
        FList->setCurrentRow(index >= 0 && index < FList->count() ? int(index) : -1);
    }
    void SetRowCount(int rows) override { FRows = rows; }
    void SetDoubleClickHandler(std::function<void()> handler) override { FHandler = std::move(handler); }

private:
    QListWidget* FList;
    QString FName;
    int FRows = 1;
    std::function<void()> FHandler;
};

class TKDefaultSignScriptServices final : public IKolvexSignScriptServices {
public:
    std::unique_ptr<IKolvexSignLibrary> CreateFromASCII(TSignScriptKind, const QStringList&, const QString&,
                                                        qint32& LineNumber) override
    {
        // Set before the throw, because the caller reads the line number after catching the error.
        LineNumber = 1;
        throw EKolvexError::CreateRes(kMsgNoGraphicsLibrary);
    }
    void RefreshLibrary(TSignScriptKind, const QString&, std::unique_ptr<IKolvexSignLibrary>) override {}
    IKolvexSignLibrary* FindLibrary(TSignScriptKind, const QString&) override { return nullptr; }
    void StoreLibrary(TSignScriptKind, const QString&, const QString&) override
    {
        throw EKolvexError::CreateRes(kMsgNoGraphicsLibrary);
    }
    void ReadLibraryList(TSignScriptKind) override {}
    IKolvexSignLibrary* LoadLibrary(TSignScriptKind, const QString&) override { return nullptr; }
    IKolvexSignBox* CreateSignBox(QWidget* parent) override { return new TKSignNumberBox(parent); }
    bool CreateSignFromGraphic(const QString& graphicFile, QStringList&) override
    {
        throw EKolvexError::CreateResFmt(kMsgGraphicNotReadable, {graphicFile});
    }
};

TKDefaultSignScriptServices& DefaultSignScriptServices()
{
    // Created on first use and kept until the program ends, so returned references stay valid when
    // services are installed and removed.
    static TKDefaultSignScriptServices services;
    return services;
}

IKolvexSignScriptServices* gSignScriptServices = nullptr;
}   // namespace

IKolvexSignScriptServices& KolvexSignScriptServices()
{
    return gSignScriptServices ? *gSignScriptServices : DefaultSignScriptServices();
}

IKolvexSignScriptServices* InstallKolvexSignScriptServices(IKolvexSignScriptServices* services)
{
    IKolvexSignScriptServices* previous = gSignScriptServices;
    gSignScriptServices = services;
    return previous;
}

IKolvexSignBox* CreateDefaultSignBox(QWidget* parent)
{
    return new TKSignNumberBox(parent);
}
