#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

#include <functional>
#include <initializer_list>
#include <utility>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QObject;
class QWidget;
class TK3PropertyFrame;
class TK_Kolvex;
class TKClass_IDList;
class TKClass_SVQ_Clausel;
class TKClass_SVQ_LayerQuery;
class TKClass_SVQ_SearchDef;
class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexListView;
class TKolvexSpeedButton;

// Helpers shared by the property frames of the layer-query classes.

// Registers the frame classes of the layer-query classes by name.
void RegisterLayerQueryFrameNames();

// The layer query the object belongs to (the nearest ancestor); none outside a query.
TKClass_SVQ_LayerQuery* OwningLayerQuery(const TK_Kolvex* Object);

// A titled group box of the frames.
TKolvexGroupBox* MakeSVQGroupBox(QWidget* Parent, const char* Name, const QString& Title, int Left, int Top,
                                 int Width, int Height);

// An exclusive group of radio buttons whose ids are the enumeration values they stand for,
// each marked with the ident of the property they edit; Changed receives the value of the
// button the user checks.
QButtonGroup* MakeSVQChoice(QObject* Owner, quint8 Ident,
                            std::initializer_list<std::pair<QAbstractButton*, int>> Buttons,
                            std::function<void(int)> Changed);
// Checks the button of the value (none when no button has it).
void SetSVQChoice(QButtonGroup* Group, int Value);

// A list of definitions: column 0 captioned by the kind listed, column 1 the id; a click on a
// column header sorts by it (name or id) unless the order is fixed.
TKolvexListView* MakeSVQDefinitionList(QWidget* Parent, const char* Name, const QString& KindCaption, int Left,
                                       int Top, int Width, int Height, bool Sortable = true);
// Lists the items of the collection: their name and, as sub-item, the id property.
void FillSVQDefinitionList(TKolvexListView* List, TK_Kolvex* Collection, quint8 IDProperty);

// "name [id]" of every item of the collection (the name and the id property).
QStringList SVQNamedEntries(const TK_Kolvex* Collection, quint8 NameProperty, quint8 IDProperty);
// Fills the combo with the entries and selects the one whose bracketed number is the id (none
// when no entry has it).
void FillSVQEntryCombo(QComboBox* Combo, const QStringList& Entries, qint32 ID);

// Replaces the ids by the comma-separated text (parts trimmed, empty parts dropped). A part
// that is no integer stops the parsing: the ids before it stay and the conversion error's
// message is returned; empty when every part was an id.
QString StoreSVQIDList(TKClass_IDList* List, const QString& Text);

// The name edit of a definition: its right-trimmed text goes into the string property, then
// the tree node's caption is refreshed.
TKolvexEdit* MakeSVQNameEdit(TK3PropertyFrame* Frame, QWidget* Parent, quint8 Ident, int Left, int Top, int Width);
// An edit of comma-separated ids, stored as typed (StoreSVQIDList). When the user leaves it
// with a part that is no integer, the conversion error is shown and the edit shows the ids
// stored.
TKolvexEdit* MakeSVQIDEdit(TK3PropertyFrame* Frame, QWidget* Parent, const char* Name, int Left, int Top, int Width,
                           std::function<TKClass_IDList*()> List);
QString SVQIDListText(const TKClass_IDList* List);

// The three edits of a search definition (codes, quantity grades, certainty markers) with the
// dictionary pick (F2 or the first button) and the code preview (F3 or the second button) of
// the code edit. Every edit writes its trimmed text into the definition the function gives.
struct TKSVQSearchDefEdits {
    TKolvexLabel* LBCodes = nullptr;
    TKolvexEdit* EDCodes = nullptr;
    TKolvexSpeedButton* SBDict = nullptr;
    TKolvexSpeedButton* SBWild = nullptr;
    TKolvexLabel* LBQuant = nullptr;
    TKolvexEdit* EDQuant = nullptr;
    TKolvexLabel* LBFZ = nullptr;
    TKolvexEdit* EDFZ = nullptr;

    void Build(TK3PropertyFrame* Frame, QWidget* Parent, const QString& Prefix, int Top,
               std::function<TKClass_SVQ_SearchDef*()> Definition, std::function<TKClass_SVQ_Clausel*()> Condition);
    // The edits alone, one in each panel (no labels).
    void BuildInPanels(TK3PropertyFrame* Frame, QWidget* CodesPanel, QWidget* QuantPanel, QWidget* FZPanel,
                       std::function<TKClass_SVQ_SearchDef*()> Definition,
                       std::function<TKClass_SVQ_Clausel*()> Condition);
    void Fill(const TKClass_SVQ_SearchDef* Definition);
    void SetEnabled(bool Enabled);
    // The dictionary pick and the code preview on the code edit's text.
    void PickCodes();
    void PreviewCodes();

private:
    void Connect(TK3PropertyFrame* Frame, std::function<TKClass_SVQ_SearchDef*()> Definition,
                 std::function<TKClass_SVQ_Clausel*()> Condition);
    std::function<TKClass_SVQ_Clausel*()> FCondition;
};
