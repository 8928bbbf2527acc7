// STORED FORMAT: the symbol item. A change needs a round-trip test.
#include "graphics/document/TK_DataSeqSymbol.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"

namespace TK_DataSeqSymbol_impl {
namespace {

// Message numbers and a class id, not array positions; UserClassName and ClassImageIndex both test
// for the same parent class id, so caption and icon switch together.
constexpr quint16 kMsgSymbol = 1061;
constexpr quint16 kMsgSymbols = 2557;
constexpr quint16 kRegressionVisualResultClassID = 1134;
constexpr qint16 kDefaultSize = 20;
constexpr qint32 kHelpTopic = 1519;

} // namespace
} // namespace TK_DataSeqSymbol_impl

void TKClass_DataSeqSymbol::InitProperties()
{
    using namespace TK_DataSeqSymbol_impl;
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GraphicSymbol>(), ObjSymbol);
    // Width and height are tested separately, and the default of 20 is written only where
    // InitProperty returns true. In the other case the value is left as it is.
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropXWide))
        SetXWide(kDefaultSize);
    if (InitProperty(ClassOf<TK_PropertyInt16>(), PropYWide))
        SetYWide(kDefaultSize);
}

void TKClass_DataSeqSymbol::InitHelpClassID()
{
    FHelpClassID = TK_DataSeqSymbol_impl::kHelpTopic;
    // The topics go to the parts of the symbol, so they can be set only once ObjSymbol exists.
    // Without a symbol just the element's own topic is assigned.
    if (const TKClass_GraphicSymbol* symbol = Symbol()) {
        if (symbol->SymbolDefs())
            symbol->SymbolDefs()->SetHelpClassID(1523);
        if (symbol->SignOutLine())
            symbol->SignOutLine()->SetHelpClassID(1525);
    }
}

TKClass_GraphicSymbol* TKClass_DataSeqSymbol::Symbol() const
{
    return GetObjectAs<TKClass_GraphicSymbol>(ObjSymbol);
}

QString TKClass_DataSeqSymbol::UserClassName() const
{
    using namespace TK_DataSeqSymbol_impl;
    return MessageText(HasAsParent(kRegressionVisualResultClassID) ? kMsgSymbol : kMsgSymbols);
}

qint32 TKClass_DataSeqSymbol::ClassImageIndex() const
{
    return HasAsParent(TK_DataSeqSymbol_impl::kRegressionVisualResultClassID) ? 350 : 314;
}

void TKClass_DataSeqSymbol::TreeViewUI_CreateChildNodes()
{
    // The order of the two calls is the order in the tree. Each part is tested on its own, so a
    // symbol with only one of them still shows that one.
    const TKClass_GraphicSymbol* symbol = Symbol();
    if (!symbol)
        return;
    if (symbol->SymbolDefs())
        TreeViewUI_AddChildClass(symbol->SymbolDefs());
    if (symbol->SignOutLine())
        TreeViewUI_AddChildNode(symbol->SignOutLine());
}
