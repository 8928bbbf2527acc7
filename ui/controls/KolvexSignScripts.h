#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

class QWidget;

// What the fill-pattern and symbol commands need of the graphics primitives (the pattern and
// symbol libraries, their registries and the picker) and of the graphic document model (the
// pattern definition a graphic document holds). The graphics layer implements
// IKolvexSignScriptServices and installs it at start; until then no script can be built, no
// library is found and no graphic document is read (each says so with an error), and the
// picker lists the entry numbers of a shown library only.

// The two kinds of library a script builds: fill patterns (".SGA" scripts, ".SGN" files) and
// symbols (".SYA", ".SYM").
enum class TSignScriptKind { Pattern, Symbol };

// The name the picker shows when there is nothing to show, and the name previews are
// registered under.
inline const QString kSignBoxEmptyLibrary = QStringLiteral("$TSISYTB");
inline const QString kSignPreviewLibrary = QStringLiteral("TEMPSGND");

// A library built from a script; owned by its creator until it goes to a registry.
class IKolvexSignLibrary {
public:
    virtual ~IKolvexSignLibrary() = default;
    virtual qsizetype EntryCount() const = 0;
    // The number of the entry at the index (the picker's order); -1 outside the library.
    virtual qint32 NumberByIndex(qsizetype index) const = 0;
    // Symbol libraries: one CGM file per symbol in the folder, named with the library name,
    // "_", the symbol number and ".cgm". Raises on failure.
    virtual void CreateCGM(const QString& folder) = 0;
};

// The pattern and symbol picker: shows the entries of a registered library.
class IKolvexSignBox {
public:
    virtual ~IKolvexSignBox() = default;
    virtual QWidget* Widget() = 0;
    // The library shown (a registered name, or kSignBoxEmptyLibrary) and its kind.
    virtual void ShowLibrary(TSignScriptKind kind, const QString& name) = 0;
    virtual QString ShownLibrary() const = 0;
    // The selected entry; -1 when none.
    virtual qsizetype ItemIndex() const = 0;
    virtual void SetItemIndex(qsizetype index) = 0;
    virtual void SetRowCount(int rows) = 0;
    // Called when the user double-clicks an entry.
    virtual void SetDoubleClickHandler(std::function<void()> handler) = 0;
};

class IKolvexSignScriptServices {
public:
    virtual ~IKolvexSignScriptServices() = default;

    // Builds a library from script lines under the descriptor. LineNumber counts the lines
    // read, also when building fails, so that a caller can show the faulty line (from 1).
    // A faulty script raises the error.
    virtual std::unique_ptr<IKolvexSignLibrary> CreateFromASCII(TSignScriptKind kind, const QStringList& lines,
                                                                const QString& descriptor, qint32& LineNumber) = 0;
    // The registry of the kind replaces its library of the name and owns the new one.
    virtual void RefreshLibrary(TSignScriptKind kind, const QString& name,
                                std::unique_ptr<IKolvexSignLibrary> library) = 0;
    // The registered library of the name; none when there is none.
    virtual IKolvexSignLibrary* FindLibrary(TSignScriptKind kind, const QString& name) = 0;
    // The registered library written to the file. Raises on failure; the file is replaced
    // only by a complete one.
    virtual void StoreLibrary(TSignScriptKind kind, const QString& name, const QString& fileName) = 0;
    // The registry reads its list of library files again.
    virtual void ReadLibraryList(TSignScriptKind kind) = 0;
    // Loads the library file of the name into the registry unless it is loaded; the library,
    // none when it cannot be found.
    virtual IKolvexSignLibrary* LoadLibrary(TSignScriptKind kind, const QString& name) = 0;
    // The picker, owned by the parent widget.
    virtual IKolvexSignBox* CreateSignBox(QWidget* parent) = 0;
    // Loads the graphic document ("*.KGF") and appends the pattern definition lines it holds;
    // whether it held one. Raises when the file cannot be read.
    virtual bool CreateSignFromGraphic(const QString& graphicFile, QStringList& lines) = 0;
};

// The installed services, or the default ones (see above); never null.
IKolvexSignScriptServices& KolvexSignScriptServices();
// Installs the services (not owned; nullptr restores the default); returns the previous ones.
IKolvexSignScriptServices* InstallKolvexSignScriptServices(IKolvexSignScriptServices* services);
// The picker of the default services: the entry numbers of the library the installed services
// find, as a list.
IKolvexSignBox* CreateDefaultSignBox(QWidget* parent);

// What a fill-pattern or symbol node of the system tree tells the commands: its kind, the
// library's descriptor (the script's name without extension) and the script's path. The
// object manager's nodes implement it.
class IKolvexSignScriptNode {
public:
    virtual TSignScriptKind SignScriptKind() const = 0;
    virtual QString SignScriptDescriptor() const = 0;
    virtual QString SignScriptFileName() const = 0;

protected:
    virtual ~IKolvexSignScriptNode() = default;
};
