#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class TK_Kolvex;
class TKFRM_DLG_EditMakro;
class TKolvexTreeView;

// What the property tree shows of an object: the text of its node and those of its children;
// empty when the tree has no node for it.
QString NodeText(TKolvexTreeView* Tree, TK_Kolvex* Object);
QStringList ChildNodeTexts(TKolvexTreeView* Tree, TK_Kolvex* Object);
// The codes posted are at least one, and all of them the code.
void ExpectOnlyCode(const QList<qintptr>& Codes, qintptr Code);
// Answers the macro-field dialog as a user does: the leaf of the name clicked and OK pressed,
// or, without a leaf, Cancel.
void PickMacroLeaf(TKFRM_DLG_EditMakro* Dialog, const char* Leaf);
