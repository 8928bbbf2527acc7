/*
 * Supplies the building blocks that the layer-query frames share: exclusive choices, definition
 * lists, id and name edits, and the three-edit group for a search definition. The edits follow one
 * pattern: a textChanged handler asks for the target object at the moment of the change, gives up
 * if the frame is in setup or the target is null, and otherwise writes at once. Code that fills
 * such controls therefore has to hold a TKFrameSetup, or the filled text is written back as if
 * typed. Targets are passed as functions, so a frame can be bound to another object without
 * reconnecting anything.
 */
#include "queries/frames/FRM_SVQ_Controls.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberParsing.h"
#include "core/util/TextUtils.h"
#include "queries/frames/FRM_SVQ_Calculation.h"
#include "queries/frames/FRM_SVQ_Clausel.h"
#include "queries/frames/FRM_SVQ_ClauselAttributes.h"
#include "queries/frames/FRM_SVQ_ClauselTransition.h"
#include "queries/frames/FRM_SVQ_ClauselTreePos.h"
#include "queries/frames/FRM_SVQ_Folge.h"
#include "queries/frames/FRM_SVQ_FolgeDepth.h"
#include "queries/frames/FRM_SVQ_Geothermic.h"
#include "queries/frames/FRM_SVQ_GroundWater.h"
#include "queries/frames/FRM_SVQ_Layer.h"
#include "queries/frames/FRM_SVQ_LayerSearch.h"
#include "queries/frames/FRM_SVQ_Operation.h"
#include "queries/frames/FRM_SVQ_Paket.h"
#include "queries/frames/FRM_SVQ_PaketGeneral.h"
#include "queries/frames/FRM_SVQ_PaketThickness.h"
#include "queries/frames/FRM_SVQ_ResultParams.h"
#include "queries/frames/FRM_SVQ_Stockwerk.h"
#include "queries/layer/TK_SVQ_Clausel.h"
#include "queries/layer/TK_SVQ_LayerQuery.h"
#include "queries/layer/TK_SVQ_SearchDef.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TK3PropertyFrame.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>

namespace FRM_SVQ_Controls_impl {
namespace {

constexpr int kGlyphDict = 23;
constexpr int kGlyphWild = 24;

// F2 and F3 of a code edit.
class TKCodeKeys : public QObject {
public:
    // The edit is the parent and thus owns the filter. Edits is kept as a bare pointer, so the
    // TKSVQSearchDefEdits it points to must stay at its address while keys can arrive; it must not
    // be copied or moved after it is built.
    TKCodeKeys(QWidget* Edit, TKSVQSearchDefEdits* Edits)
        : QObject(Edit), FEdits(Edits)
    {
        Edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_F2) {
                FEdits->PickCodes();
                // Returning true consumes the key, so neither the edit nor its parents see F2 or
                // F3; other keys pass through unchanged.
                return true;
            }
            if (key == Qt::Key_F3) {
                FEdits->PreviewCodes();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TKSVQSearchDefEdits* FEdits;
};

} // namespace
} // namespace FRM_SVQ_Controls_impl

// The list is explicit: a further frame class of this family is registered here only once it is
// added.
void RegisterLayerQueryFrameNames()
{
    for (TK3PropertyFrameClass frame :
         {FrameClassOf<TKFRM_SVQ_Clausel>(), FrameClassOf<TKFRM_SVQ_ClauselTreePos>(),
          FrameClassOf<TKFRM_SVQ_ClauselTransition>(), FrameClassOf<TKFRM_SVQ_ClauselAttributes>(),
          FrameClassOf<TKFRM_SVQ_Layer>(), FrameClassOf<TKFRM_SVQ_LayerSearch>(), FrameClassOf<TKFRM_SVQ_GroundWater>(),
          FrameClassOf<TKFRM_SVQ_ResultParams>(), FrameClassOf<TKFRM_SVQ_Paket>(),
          FrameClassOf<TKFRM_SVQ_PaketThickness>(), FrameClassOf<TKFRM_SVQ_PaketGeneral>(),
          FrameClassOf<TKFRM_SVQ_Stockwerk>(), FrameClassOf<TKFRM_SVQ_Folge>(), FrameClassOf<TKFRM_SVQ_FolgeDepth>(),
          FrameClassOf<TKFRM_SVQ_Operation>(), FrameClassOf<TKFRM_SVQ_Calculation>(),
          FrameClassOf<TKFRM_SVQ_Geothermic>()})
        RegisterFrameClassName(frame);
}

TKClass_SVQ_LayerQuery* OwningLayerQuery(const TK_Kolvex* Object)
{
    return Object ? dynamic_cast<TKClass_SVQ_LayerQuery*>(
                        Object->GetParentClass(TK_KolvexClass::Of<TKClass_SVQ_LayerQuery>()))
                  : nullptr;
}

TKolvexGroupBox* MakeSVQGroupBox(QWidget* Parent, const char* Name, const QString& Title, int Left, int Top,
                                 int Width, int Height)
{
    auto* box = new TKolvexGroupBox(Parent);
    box->setObjectName(QString::fromLatin1(Name));
    box->setTitle(Title);
    box->setGeometry(Left, Top, Width, Height);
    return box;
}

// The ids are the enumeration values themselves, so checkedId() can be compared with them and the
// handler can cast the id back. Changed also runs when code checks a button, not just the user,
// which is why the callers test FInSetup before they store.
QButtonGroup* MakeSVQChoice(QObject* Owner, quint8 Ident,
                            std::initializer_list<std::pair<QAbstractButton*, int>> Buttons,
                            std::function<void(int)> Changed)
{
    auto* group = new QButtonGroup(Owner);
    group->setExclusive(true);
    for (const auto& [button, value] : Buttons) {
        group->addButton(button, value);
        SetTag(button, Ident);
    }
    // Switching from one button to another toggles both; dropping the unchecked one leaves a
    // single call with the new value.
    QObject::connect(group, &QButtonGroup::idToggled, Owner, [Changed = std::move(Changed)](int id, bool checked) {
        if (checked)
            Changed(id);
    });
    return group;
}

// An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while all
// buttons are cleared and then restored. Clearing emits only unchecked toggles, so Changed does
// not run in that case.
void SetSVQChoice(QButtonGroup* Group, int Value)
{
    if (QAbstractButton* button = Group->button(Value)) {
        button->setChecked(true);
        return;
    }
    // No button of the value: none checked.
    Group->setExclusive(false);
    for (QAbstractButton* button : Group->buttons())
        button->setChecked(false);
    Group->setExclusive(true);
}

TKolvexListView* MakeSVQDefinitionList(QWidget* Parent, const char* Name, const QString& KindCaption, int Left,
                                       int Top, int Width, int Height, bool Sortable)
{
    auto* list = new TKolvexListView(Parent);
    list->setObjectName(QString::fromLatin1(Name));
    list->setRootIsDecorated(false);
    list->setColumnCount(2);
    list->setHeaderLabels({KindCaption, QStringLiteral("ID")});
    list->header()->setSectionsClickable(Sortable);
    list->SetImages(GlobalImageList(kil_PropertyImagesMasked));
    list->setGeometry(Left, Top, Width, Height);
    // Leaves 70 pixels for the id column and whatever else the list draws: a list 344 wide gets a
    // first column of 274.
    list->setColumnWidth(0, Width - 70);
    // A list whose row numbers stand for positions in stored data must be made with Sortable
    // false, or a click on the header would break that match.
    if (Sortable)
        QObject::connect(list->header(), &QHeaderView::sectionClicked, list,
                         [list](int column) { list->ExecuteCompareID(column); });
    return list;
}

void FillSVQDefinitionList(TKolvexListView* List, TK_Kolvex* Collection, quint8 IDProperty)
{
    if (!Collection) {
        List->Clear();
        return;
    }
    Collection->ListViewUI_BuildDesc(List, IDProperty, -1, QString());
}

// A null collection gives an empty list. Items that are not a TK_Kolvex are skipped, so an entry's
// index need not be its index in the collection; the id in brackets is what identifies it, as in
// "Sand [12]".
QStringList SVQNamedEntries(const TK_Kolvex* Collection, quint8 NameProperty, quint8 IDProperty)
{
    QStringList entries;
    for (qsizetype i = 0; Collection && i < Collection->Count(); ++i) {
        if (const auto* item = ObjectAs<TK_Kolvex>(Collection->At(i)))
            entries.append(item->GetPVString(NameProperty) + QStringLiteral(" [") +
                           QString::number(item->GetPVWord16(IDProperty)) + u']');
    }
    return entries;
}

// The first match wins. With the entries "Clay [3]" and "Sand [12]", id 12 selects index 1; id 5
// matches nothing, found stays -1, and setCurrentIndex(-1) leaves the combo without a selection.
void FillSVQEntryCombo(QComboBox* Combo, const QStringList& Entries, qint32 ID)
{
    Combo->clear();
    Combo->addItems(Entries);
    qsizetype found = -1;
    for (qsizetype i = 0; i < Entries.size() && found < 0; ++i) {
        if (BracketedInt(Entries.at(i), u'[', u']') == ID)
            found = i;
    }
    Combo->setCurrentIndex(int(found));
}

// For "4, 7,,x,9" the steps parse "4", then "4,7", skip the empty part and fail at "4,7,x"; the
// list keeps 4 and 7, and 9 is never tried. An empty result also comes back for a null list, so it
// means no error rather than something stored.
QString StoreSVQIDList(TKClass_IDList* List, const QString& Text)
{
    if (!List)
        return {};
    // Each step parses the accepted parts with the next one; a refused step leaves the list
    // at the accepted parts.
    List->SetSeparatedIDs(QString(), u',', false, false);
    QString accepted;
    for (const QString& part : Text.split(u',')) {
        const QString entry = TrimText(part);
        if (entry.isEmpty())
            continue;
        const QString next = accepted.isEmpty() ? entry : accepted + u',' + entry;
        try {
            List->SetSeparatedIDs(next, u',', false, false);
        } catch (const EConvertError& error) {
            return error.Message();
        }
        accepted = next;
    }
    return {};
}

TKolvexEdit* MakeSVQNameEdit(TK3PropertyFrame* Frame, QWidget* Parent, quint8 Ident, int Left, int Top, int Width)
{
    TKolvexEdit* edit = MakeFrameEdit(Parent, "EDName", Left, Top, Width);
    SetTag(edit, Ident);
    QObject::connect(edit, &QLineEdit::textChanged, Frame, [Frame, edit, Ident] {
        TK_Kolvex* object = Frame->GetPropertyClassObject();
        if (Frame->InSetup() || !object)
            return;
        // Only the right end is trimmed, so leading blanks are stored. The name has to be stored
        // before RefreshClassName, which is called to show it.
        object->SetPVString(Ident, TrimRightText(edit->Text()));
        Frame->RefreshClassName();
    });
    return edit;
}

QString SVQIDListText(const TKClass_IDList* List)
{
    return List ? List->GetSeparatedIDs(u',') : QString();
}

TKolvexEdit* MakeSVQIDEdit(TK3PropertyFrame* Frame, QWidget* Parent, const char* Name, int Left, int Top, int Width,
                           std::function<TKClass_IDList*()> List)
{
    TKolvexEdit* edit = MakeFrameEdit(Parent, Name, Left, Top, Width);
    // The returned error is ignored here, because a half-typed part is normal while the user
    // types; the list holds the ids before it in the meantime.
    QObject::connect(edit, &QLineEdit::textChanged, Frame, [Frame, edit, List] {
        TKClass_IDList* list = List();
        if (!Frame->InSetup() && list)
            StoreSVQIDList(list, edit->Text());
    });
    // The error is reported once the user is done typing.
    QObject::connect(edit, &QLineEdit::editingFinished, Frame, [Frame, edit, List] {
        TKClass_IDList* list = List();
        if (Frame->InSetup() || !list)
            return;
        const QString error = StoreSVQIDList(list, edit->Text());
        if (error.isEmpty())
            return;
        KolvexInteraction().Inform(error, Frame->windowTitle(), mtError);
        // Keeps the corrected text from running through the textChanged handler and being stored
        // again.
        TKFrameSetup setup(Frame);
        edit->SetText(SVQIDListText(list));
    });
    return edit;
}

// Prefix keeps the object names apart when one frame holds several groups: "Must" gives
// "MustEDCodes", "OE" gives "OEEDCodes" only if the parts are joined in that order, as name does.
// The rows lie 27 pixels apart, so Top 20 puts the edits at 20, 47 and 74.
void TKSVQSearchDefEdits::Build(TK3PropertyFrame* Frame, QWidget* Parent, const QString& Prefix, int Top,
                                std::function<TKClass_SVQ_SearchDef*()> Definition,
                                std::function<TKClass_SVQ_Clausel*()> Condition)
{
    const QByteArray prefix = Prefix.toLatin1();
    auto name = [&prefix](const char* part) { return QByteArray(prefix + part); };
    // The names are held in local arrays because constData() points into them and must stay valid
    // until the controls are made.
    const QByteArray codesLabel = name("LBCodes"), codes = name("EDCodes"), quantLabel = name("LBQuant"),
                     quant = name("EDQuant"), fzLabel = name("LBFZ"), fz = name("EDFZ"), dict = name("SBDict"),
                     wild = name("SBWild");
    LBCodes = MakeFrameLabel(Parent, codesLabel.constData(), MessageText(4086) + u':', 8, Top + 4);
    EDCodes = MakeFrameEdit(Parent, codes.constData(), 120, Top, 160);
    MakeFrameSpeedButtons(Parent, 284, Top - 1,
                          {{&SBDict, dict.constData(), 1747, FRM_SVQ_Controls_impl::kGlyphDict},
                           {&SBWild, wild.constData(), 5932, FRM_SVQ_Controls_impl::kGlyphWild}});
    LBQuant = MakeFrameLabel(Parent, quantLabel.constData(), MessageText(4087) + u':', 8, Top + 31);
    EDQuant = MakeFrameEdit(Parent, quant.constData(), 120, Top + 27, 160);
    LBFZ = MakeFrameLabel(Parent, fzLabel.constData(), MessageText(4095) + u':', 8, Top + 58);
    EDFZ = MakeFrameEdit(Parent, fz.constData(), 120, Top + 54, 160);
    Connect(Frame, std::move(Definition), std::move(Condition));
}

// The label pointers stay null here. The object names carry no prefix, so they are distinct only
// with one such group in a frame.
void TKSVQSearchDefEdits::BuildInPanels(TK3PropertyFrame* Frame, QWidget* CodesPanel, QWidget* QuantPanel,
                                        QWidget* FZPanel, std::function<TKClass_SVQ_SearchDef*()> Definition,
                                        std::function<TKClass_SVQ_Clausel*()> Condition)
{
    // In a panel 344 wide the edit runs from 8 to 276 and the buttons start at 282.
    EDCodes = MakeFrameEdit(CodesPanel, "EDCodes", 8, 36, CodesPanel->width() - 76);
    MakeFrameSpeedButtons(CodesPanel, CodesPanel->width() - 62, 35,
                          {{&SBDict, "SBDict", 1747, FRM_SVQ_Controls_impl::kGlyphDict},
                           {&SBWild, "SBWild", 5932, FRM_SVQ_Controls_impl::kGlyphWild}});
    EDQuant = MakeFrameEdit(QuantPanel, "EDQuant", 8, 20, QuantPanel->width() - 16);
    EDFZ = MakeFrameEdit(FZPanel, "EDFZ", 8, 20, FZPanel->width() - 16);
    Connect(Frame, std::move(Definition), std::move(Condition));
}

void TKSVQSearchDefEdits::Connect(TK3PropertyFrame* Frame, std::function<TKClass_SVQ_SearchDef*()> Definition,
                                  std::function<TKClass_SVQ_Clausel*()> Condition)
{
    using namespace FRM_SVQ_Controls_impl;
    FCondition = std::move(Condition);
    // Definition is copied into each handler and called per change; write selects the setter, so
    // the three edits share one handler body.
    auto bind = [Frame, Definition](TKolvexEdit* edit, void (TKClass_SVQ_SearchDef::*write)(const QString&)) {
        QObject::connect(edit, &QLineEdit::textChanged, Frame, [Frame, Definition, edit, write] {
            TKClass_SVQ_SearchDef* definition = Definition();
            if (Frame->InSetup() || !definition)
                return;
            (definition->*write)(TrimText(edit->Text()));
        });
    };
    bind(EDCodes, &TKClass_SVQ_SearchDef::SetSingleDef);
    bind(EDQuant, &TKClass_SVQ_SearchDef::SetSingleQuant);
    bind(EDFZ, &TKClass_SVQ_SearchDef::SetSingleFZ);
    new TKCodeKeys(EDCodes, this);
    // The buttons and the keys end in the same two methods, so a change there covers both ways in.
    QObject::connect(SBDict, &QToolButton::clicked, Frame, [this] { PickCodes(); });
    QObject::connect(SBWild, &QToolButton::clicked, Frame, [this] { PreviewCodes(); });
}

// Opens no setup of its own; the caller must hold one. A null definition empties the edits instead
// of keeping the texts of the previous object.
void TKSVQSearchDefEdits::Fill(const TKClass_SVQ_SearchDef* Definition)
{
    EDCodes->SetText(Definition ? Definition->SingleDef() : QString());
    EDQuant->SetText(Definition ? Definition->SingleQuant() : QString());
    EDFZ->SetText(Definition ? Definition->SingleFZ() : QString());
}

void TKSVQSearchDefEdits::SetEnabled(bool Enabled)
{
    for (QWidget* control :
         std::initializer_list<QWidget*>{LBCodes, EDCodes, SBDict, SBWild, LBQuant, EDQuant, LBFZ, EDFZ}) {
        // Null entries occur for groups made by BuildInPanels, which has no labels.
        if (control)
            control->setEnabled(Enabled);
    }
}

void TKSVQSearchDefEdits::PickCodes()
{
    const TKClass_SVQ_Clausel* condition = FCondition ? FCondition() : nullptr;
    if (!condition || !EDCodes->isEnabled())
        return;
    QString text = TrimText(EDCodes->Text());
    // QueryDict receives the trimmed text and may change it; only when it returns true does the
    // text go back to the edit. Outside setup that SetText triggers textChanged, which stores the
    // pick in the definition.
    if (condition->QueryDict(text))
        EDCodes->SetText(text);
}

void TKSVQSearchDefEdits::PreviewCodes()
{
    const TKClass_SVQ_Clausel* condition = FCondition ? FCondition() : nullptr;
    if (!condition || !EDCodes->isEnabled())
        return;
    // The edit's text is passed on for display and nothing is taken back, so the definition stays
    // as it is.
    condition->QueryDictWild(TrimText(EDCodes->Text()));
}
