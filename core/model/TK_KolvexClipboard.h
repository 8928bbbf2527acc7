#pragma once

// Clipboard transfer of model objects. The clipboard holds one object record of the binary
// class stream without identified header (type code 1, ident, class id, child count, children)
// under the registered format "CFKolvexClass", whose data travels as the MIME type
// application/x-kolvex-class. The operations of the objects themselves (CopyToClipboard,
// GetClipboardInfo, CheckBasicClipboardInfo, CheckCollectionClipboardInfo,
// ExecutePasteFromClipboard) are members of TK_Kolvex.

#include "core/model/TK_Kolvex.h"

#include <initializer_list>

// The operations an editor may offer for a selected object (bits 0 to 6 of TClipInsertOptions).
enum TClipInsertOption : quint8 {
    tclpo_CopyClass,
    tclpo_PasteClass,
    tclpo_ReplaceItems,
    tclpo_AddItems,
    tclpo_AddNewElement,
    tclpo_InsertNewElement,
    tclpo_DeleteElement,
};

// A set of TClipInsertOption, bit n for the option of value n.
class TClipInsertOptions {
public:
    constexpr TClipInsertOptions() = default;
    constexpr TClipInsertOptions(std::initializer_list<TClipInsertOption> options)
    {
        for (const TClipInsertOption option : options)
            Include(option);
    }
    constexpr bool Contains(TClipInsertOption option) const { return (FBits & Bit(option)) != 0; }
    constexpr void Include(TClipInsertOption option) { FBits = static_cast<quint8>(FBits | Bit(option)); }
    constexpr void Exclude(TClipInsertOption option) { FBits = static_cast<quint8>(FBits & ~Bit(option)); }
    constexpr bool IsEmpty() const { return FBits == 0; }
    constexpr quint8 Bits() const { return FBits; }
    friend constexpr bool operator==(TClipInsertOptions a, TClipInsertOptions b) { return a.FBits == b.FBits; }

private:
    static constexpr quint8 Bit(TClipInsertOption option) { return static_cast<quint8>(1u << option); }
    quint8 FBits = 0;
};

// What GetClipboardInfo tells an editor about a selected object.
struct TTK_ClipboardInfo {
    // The operations allowed.
    TClipInsertOptions ClipboardInfo;
    // Message id announcing a change of the object.
    quint16 ClassChangeMsg = 0;
    // Message id announcing a change of the items.
    quint16 ItemsChangeMsg = 0;
    // The user-visible name of what is pasted or added.
    QString ItemClassName;
};

// Registers the clipboard formats of the program, "CFKolvexGraph" and "CFKolvexClass", and
// keeps the number of the latter as ModelClipboardFormat. The main window calls it while it is
// created; registering again changes nothing.
void RegisterModelClipboardFormats();
// The registered format of model objects; 0 (no format: nothing is copied, nothing found)
// before RegisterModelClipboardFormats.
quint16 ModelClipboardFormat();

// The registered model class of the object on the clipboard, or none: for data of the model
// format whose first byte is 1, the class registered under the class id after the ident.
// Never raises: any failure gives none.
TK_KolvexClass ClipboardHasModelClass();
// A new root object made from the clipboard's record through the bounded class-stream reader,
// owned by the caller; none when the clipboard holds no data of the model format or the record's
// class id is not registered. Data that does not start with type code 1 raises 1631 "The file
// has an internal error (bad block)."; malformed data raises the reader's EKolvexError (other
// failures of the reader are wrapped, with the line 1631). A failed load frees the half-built
// object.
TKOwned<TK_Kolvex> PasteModelClassFromClipboard();
