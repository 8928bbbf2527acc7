/*
 * Connects the sign script interface to the program's sign and symbol registries. Script text is
 * compiled into a new library held by an owning adapter, and RefreshLibrary moves that library
 * into the matching registry. Lookups go the other way: a registered library comes back wrapped in
 * a borrowing adapter that the services cache by address. Storing, loading and listing are passed
 * on to the registry of the requested kind. The picker wraps a sign box, and signs taken from
 * graphics go through a replaceable hook.
 */
#include "graphics/primitives/frames/GraphicsSignScripts.h"

#include "core/messages/EKolvexError.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_BasicSign.h"
#include "graphics/primitives/TK_BasicSymbols.h"
#include "graphics/primitives/TK_SignLib.h"
#include "graphics/primitives/TK_SymbolLib.h"
#include "graphics/primitives/frames/SignBox.h"

#include <map>
#include <memory>
#include <utility>

namespace GraphicsSignScripts_impl {
namespace {

constexpr quint16 kMsgNoGraphicsLibrary = 10248;
constexpr quint16 kMsgGraphicNotReadable = 10249;

// The hook lives in a function-local static, so it exists from the first call on, whatever the
// order of static initialization. It starts empty.
TKSignFromGraphicHook& signFromGraphicHook()
{
    static TKSignFromGraphicHook installed;
    return installed;
}

// A sign or symbol library seen through the script interface: owned while it is a new build,
// borrowed from its registry otherwise.
class TKLibraryAdapter final : public IKolvexSignLibrary {
public:
    explicit TKLibraryAdapter(TKOwned<TKClass_SignLib> owned)
        : FSigns(owned.get())
        , FOwnedSigns(std::move(owned))
    {
    }
    explicit TKLibraryAdapter(TKOwned<TKClass_SymbolLib> owned)
        : FSymbols(owned.get())
        , FOwnedSymbols(std::move(owned))
    {
    }
    explicit TKLibraryAdapter(TKClass_SignLib* borrowed) : FSigns(borrowed) {}
    explicit TKLibraryAdapter(TKClass_SymbolLib* borrowed) : FSymbols(borrowed) {}

    // One of the two pointers is set in a usable adapter; the symbol side is used without a test
    // when there are no signs. A null library must therefore not be wrapped, which borrowed() sees
    // to.
    qsizetype EntryCount() const override
    {
        return FSigns ? FSigns->Signs()->Count() : FSymbols->Symbols()->Count();
    }
    // Indexes outside the library give -1. With 3 entries, 0 to 2 reach the library, while -1 and
    // 3 do not.
    qint32 NumberByIndex(qsizetype index) const override
    {
        if (index < 0 || index >= EntryCount())
            return -1;
        return FSigns ? FSigns->GetSignNumberByIndex(qint32(index)) : FSymbols->GetSymbolNumberByIndex(qint32(index));
    }
    void CreateCGM(const QString& folder) override
    {
        if (FSymbols)
            FSymbols->CreateCGM(folder);
    }

    // Hands the ownership on; the result is empty for a borrowing adapter or one that holds
    // symbols.
    TKOwned<TKClass_SignLib> TakeSigns() { return std::move(FOwnedSigns); }
    TKOwned<TKClass_SymbolLib> TakeSymbols() { return std::move(FOwnedSymbols); }

private:
    // The raw pointers must stay declared before the owners: members are initialized in this
    // order, so the constructors read owned.get() before the move empties it.
    TKClass_SignLib* FSigns = nullptr;      // not owned unless FOwnedSigns holds it
    TKClass_SymbolLib* FSymbols = nullptr;
    TKOwned<TKClass_SignLib> FOwnedSigns;
    TKOwned<TKClass_SymbolLib> FOwnedSymbols;
};

// For operations that cannot go on without a registry. FindLibrary asks SignRegistry() itself,
// since there a missing registry just means nothing was found.
TSGN_SgnReg& signRegistry()
{
    if (TSGN_SgnReg* registry = SignRegistry())
        return *registry;
    throw EKolvexError::CreateRes(kMsgNoGraphicsLibrary);
}

TSGN_SymReg& symbolRegistry()
{
    if (TSGN_SymReg* registry = SymbolRegistry())
        return *registry;
    throw EKolvexError::CreateRes(kMsgNoGraphicsLibrary);
}

// The sign box behind the script editor's picker; it lives as long as its widget.
class TKSignBoxPicker final : public IKolvexSignBox {
public:
    explicit TKSignBoxPicker(QWidget* parent)
        : FBox(new TSignBox(parent))
    {
        FBox->setObjectName(QStringLiteral("SignBox"));
        FBox->SetColCnt(4);
        // The handler is tested at each double click, so it can be set, replaced or cleared after
        // the connection is made.
        QObject::connect(FBox, &TSignBox::SgnDblClick, FBox, [this] {
            if (FHandler)
                FHandler();
        });
        // The picker frees itself with its widget, so callers must not delete it, nor use the
        // interface once the widget or its parent is gone.
        QObject::connect(FBox, &QObject::destroyed, [this] { delete this; });
    }
    QWidget* Widget() override { return FBox; }
    void ShowLibrary(TSignScriptKind kind, const QString& name) override
    {
        FName = name;
        if (kind == TSignScriptKind::Pattern) {
            FBox->SetSignTable(name);
            FBox->SetSgnStyle(sbsVector);
        } else {
            FBox->SetSymbTable(name);
            FBox->SetSgnStyle(sbsSymbol);
        }
    }
    QString ShownLibrary() const override { return FName; }
    // The box keeps index 0 even when its table is empty, so the entry count decides whether there
    // is an item at all.
    qsizetype ItemIndex() const override { return FBox->EntryCount() > 0 ? FBox->SgnIndex() : -1; }
    void SetItemIndex(qsizetype index) override { FBox->SetSgnIndex(qint32(index)); }
    // SetColRowCnt also rebuilds the grid, while SetRowCnt of the box merely stores the number.
    void SetRowCount(int rows) override { FBox->SetColRowCnt(FBox->ColCnt(), rows); }
    void SetDoubleClickHandler(std::function<void()> handler) override { FHandler = std::move(handler); }

private:
    TSignBox* FBox;
    QString FName;
    std::function<void()> FHandler;
};

class TKGraphicsSignScriptServices final : public IKolvexSignScriptServices {
public:
    // The new library is not registered here. It belongs to the returned adapter until
    // RefreshLibrary takes it out.
    std::unique_ptr<IKolvexSignLibrary> CreateFromASCII(TSignScriptKind kind, const QStringList& lines,
                                                        const QString& descriptor, qint32& LineNumber) override
    {
        if (kind == TSignScriptKind::Pattern) {
            TKOwned<TKClass_SignLib> library = TK_Kolvex::CreateRoot<TKClass_SignLib>();
            library->SetLibName(descriptor);
            library->CreateFromASCII(lines, descriptor, 0, LineNumber);
            return std::make_unique<TKLibraryAdapter>(std::move(library));
        }
        TKOwned<TKClass_SymbolLib> library = TK_Kolvex::CreateRoot<TKClass_SymbolLib>();
        library->SetDescriptor(descriptor);
        library->CreateFromASCII(lines, descriptor, LineNumber);
        return std::make_unique<TKLibraryAdapter>(std::move(library));
    }
    void RefreshLibrary(TSignScriptKind kind, const QString& name, std::unique_ptr<IKolvexSignLibrary> library) override
    {
        // Cached adapters point into the registries without owning anything, so they go before a
        // library is replaced. Pointers handed out earlier by FindLibrary or LoadLibrary, of
        // either kind, are invalid from here on.
        FBorrowed.clear();
        // A null library or another implementation of the interface gives no adapter; the registry
        // then receives an empty owner.
        auto* adapter = dynamic_cast<TKLibraryAdapter*>(library.get());
        if (kind == TSignScriptKind::Pattern) {
            signRegistry().RefreshSignLib(name, adapter ? adapter->TakeSigns() : TKOwned<TKClass_SignLib>());
        } else {
            symbolRegistry().RefreshSymbolLib(name, adapter ? adapter->TakeSymbols() : TKOwned<TKClass_SymbolLib>());
        }
    }
    // The result stays owned by the services; null means that there is no registry or no library
    // of that name.
    IKolvexSignLibrary* FindLibrary(TSignScriptKind kind, const QString& name) override
    {
        if (kind == TSignScriptKind::Pattern) {
            const TSGN_SgnReg* registry = SignRegistry();
            return borrowed(registry ? registry->FindSignLib(name) : nullptr);
        }
        const TSGN_SymReg* registry = SymbolRegistry();
        return borrowed(registry ? registry->FindSymbolLib(name) : nullptr);
    }
    void StoreLibrary(TSignScriptKind kind, const QString& name, const QString& fileName) override
    {
        if (kind == TSignScriptKind::Pattern)
            signRegistry().StoreSignLib(name, fileName);
        else
            symbolRegistry().StoreSymbolLib(name, fileName);
    }
    void ReadLibraryList(TSignScriptKind kind) override
    {
        if (kind == TSignScriptKind::Pattern)
            signRegistry().ReadSignList();
        else
            symbolRegistry().ReadSymbList();
    }
    IKolvexSignLibrary* LoadLibrary(TSignScriptKind kind, const QString& name) override
    {
        if (kind == TSignScriptKind::Pattern)
            signRegistry().LoadSignLib(name, true);
        else
            symbolRegistry().LoadSymbolLib(name, true);
        // The result comes from a lookup after loading, so it is null if the registry does not
        // hold the name.
        return FindLibrary(kind, name);
    }
    IKolvexSignBox* CreateSignBox(QWidget* parent) override { return new TKSignBoxPicker(parent); }
    bool CreateSignFromGraphic(const QString& graphicFile, QStringList& lines) override
    {
        if (const TKSignFromGraphicHook& hook = signFromGraphicHook())
            return hook(graphicFile, lines);
        throw EKolvexError::CreateResFmt(kMsgGraphicNotReadable, {graphicFile});
    }

private:
    // One adapter per registered library, dropped when a library is replaced.
    template <class TLibrary>
    IKolvexSignLibrary* borrowed(TLibrary* library)
    {
        if (!library)
            return nullptr;
        // Keyed by address, so signs and symbols share one map and repeated lookups of a library
        // return the same adapter.
        std::unique_ptr<TKLibraryAdapter>& adapter = FBorrowed[library];
        if (!adapter)
            adapter = std::make_unique<TKLibraryAdapter>(library);
        return adapter.get();
    }

    std::map<const void*, std::unique_ptr<TKLibraryAdapter>> FBorrowed;
};

} // namespace
} // namespace GraphicsSignScripts_impl

IKolvexSignScriptServices& GraphicsSignScriptServices()
{
    static GraphicsSignScripts_impl::TKGraphicsSignScriptServices services;
    return services;
}

TKSignFromGraphicHook InstallSignFromGraphicHook(TKSignFromGraphicHook hook)
{
    // Returns the previous hook so that the caller can put it back. An empty hook makes
    // CreateSignFromGraphic throw again.
    return std::exchange(GraphicsSignScripts_impl::signFromGraphicHook(), std::move(hook));
}

void InstallGraphicsSignScriptServices()
{
    InstallKolvexSignScriptServices(&GraphicsSignScriptServices());
}

void UninstallGraphicsSignScriptServices()
{
    // Other services installed in the meantime are left in place.
    if (&KolvexSignScriptServices() == &GraphicsSignScriptServices())
        InstallKolvexSignScriptServices(nullptr);
}
