/*
 * Loads a library by name through its registry and reports a failure to the user in one shared
 * place. Success is judged by finding the library afterwards, not by the load call itself.
 */
#include "graphics/window/frames/FRM_SignLibraries.h"

#include "core/messages/KolvexDialogTypes.h"
#include "core/messages/MessageText.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_SymbolLib.h"
#include "ui/forms/KolvexMsgBox.h"

#include <exception>

namespace FRM_SignLibraries_impl {
namespace {

constexpr quint16 kMsgNotLoaded = 1614;

bool Shown(const QString& Library, bool loaded)
{
    if (!loaded)
        MsgBoxOK(FormatMessagePattern(MessageText(kMsgNotLoaded), {Library}), QString(), mtError);
    return loaded;
}

} // namespace
} // namespace FRM_SignLibraries_impl

bool LoadSignLibraryShown(const QString& Library)
{
    // Stays false without a registry, so that case ends in the same message as a failed load.
    bool loaded = false;
    try {
        if (TSGN_SgnReg* registry = SignRegistry()) {
            registry->LoadSignLib(Library, false);
            loaded = registry->FindSignLib(Library) != nullptr;
        }
    } catch (const std::exception&) {
        // An exception derived from std::exception counts as a failed load and does not reach the
        // calling frame.
        loaded = false;
    }
    return FRM_SignLibraries_impl::Shown(Library, loaded);
}

bool LoadSymbolLibraryShown(const QString& Library)
{
    bool loaded = false;
    try {
        if (TSGN_SymReg* registry = SymbolRegistry()) {
            registry->LoadSymbolLib(Library, false);
            loaded = registry->FindSymbolLib(Library) != nullptr;
        }
    } catch (const std::exception&) {
        loaded = false;
    }
    return FRM_SignLibraries_impl::Shown(Library, loaded);
}
