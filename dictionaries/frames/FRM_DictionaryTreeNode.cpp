/*
 * Edits one node of a class tree, which is either a code node or a class node. Two edits share the
 * same place for the node's name, and SwitchLayout shows the one that fits the checked radio
 * button. SetPropertyClassObject binds the node, looks up its tree and hands the child nodes to
 * the embedded collection frame; SetupEdits then fills the controls. Typing goes through writeName
 * or the class data handler into the node, and a change of type goes through RBClick.
 */
#include "dictionaries/frames/FRM_DictionaryTreeNode.h"

#include "core/messages/KolvexMessages.h"
#include "dictionaries/DictionaryContent.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryTree.h"
#include "dictionaries/TK_DictionaryTreeNode.h"
#include "dictionaries/TK_DictionaryTreeNodes.h"
#include "dictionaries/frames/DictionaryEditQuery.h"
#include "dictionaries/frames/DictionaryFrameControls.h"
#include "tables/K3_TC.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TKFRM_Collection.h"

TKFRM_DictionaryTreeNode::TKFRM_DictionaryTreeNode(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetAutoClassValid(true);
    SetDesignSize(360, 140);
    QWidget* panel = FramePanel();
    LBType = MakeDictionaryFrameLabel(panel, "LBType", GetResMessageColon(5842), 8, 11);
    RB1 = new TKolvexRadioButton(panel);
    RB1->setObjectName(QStringLiteral("RB1"));
    RB1->setText(GetResMessage(1778));
    RB1->setGeometry(120, 8, 110, 21);
    RB2 = new TKolvexRadioButton(panel);
    RB2->setObjectName(QStringLiteral("RB2"));
    RB2->setText(GetResMessage(5843));
    RB2->setGeometry(240, 8, 110, 21);
    LBCap = MakeDictionaryFrameLabel(panel, "LBCap", GetResMessageColon(1778), 8, 39);
    EDClassNode = MakeDictionaryFrameEdit(panel, "EDClassNode", 120, 36, 230);
    EDCode = new TKolvexDictEdit(panel);
    EDCode->setObjectName(QStringLiteral("EDCode"));
    // Same rectangle as EDClassNode. Both edits exist all the time and only one is visible, so a
    // change of position has to be made to both.
    EDCode->setGeometry(120, 36, 230, 21);
    EDCode->OnQueryDict = [this](QObject* sender, const QString& dict) { return EDCodeQueryDict(sender, dict); };
    LBCData = MakeDictionaryFrameLabel(panel, "LBCData", GetResMessageColon(5848), 8, 67);
    EDClassData = MakeDictionaryFrameEdit(panel, "EDClassData", 120, 64, 230);
    LBSubNodes = MakeDictionaryFrameLabel(panel, "LBSubNodes", GetResMessageColon(5849), 8, 95);
    SetPropertyTag(EDClassNode, TKClass_DictionaryTreeNode::PropNodeName);
    SetPropertyTag(EDCode, TKClass_DictionaryTreeNode::PropNodeName);
    SetPropertyTag(EDClassData, TKClass_DictionaryTreeNode::PropNodeData);

    // The collection frame starts 4 pixels below its label: a label at 95 with a height of 15
    // would put it at 114. Panel and frame are then resized to its lower end, so the design height
    // of 140 is only a starting value.
    CollectionFrame = static_cast<TKFRM_Collection*>(
        MakeSubPropertyFrameOf(FrameClassOf<TKFRM_Collection>(), panel, this, QStringLiteral("CollectionFrame"), 0,
                               LBSubNodes->y() + LBSubNodes->height() + 4));
    FramePanel()->resize(FramePanel()->width(), CollectionFrame->BottomEnd());
    resize(width(), FramePanel()->height());

    // clicked is raised by the user's click but not by setChecked, so filling the buttons in
    // SetupEdits does not run RBClick.
    connect(RB1, &QRadioButton::clicked, this, [this] { RBClick(); });
    connect(RB2, &QRadioButton::clicked, this, [this] { RBClick(); });
    // Shared by both name edits, which differ only in how they trim. The name is stored before
    // RefreshClassName so that the refresh finds the new one.
    auto writeName = [this](const QString& name) {
        auto* node = PropertyObjectAs<TKClass_DictionaryTreeNode>();
        if (InSetup() || !node)
            return;
        node->SetNodeName(name);
        RefreshClassName();
        PropertyChange(kDictionaryFrameChangeName);
    };
    // A class name keeps its leading blanks, a code is stored without blanks at its edges.
    connect(EDClassNode, &QLineEdit::textChanged, this,
            [this, writeName] { writeName(DictionaryFrameTrimRight(EDClassNode->text())); });
    connect(EDCode, &QLineEdit::textChanged, this, [this, writeName] { writeName(EDCode->text().trimmed()); });
    connect(EDClassData, &QLineEdit::textChanged, this, [this] {
        auto* node = PropertyObjectAs<TKClass_DictionaryTreeNode>();
        if (InSetup() || !node)
            return;
        node->SetNodeData(DictionaryFrameTrimRight(EDClassData->text()));
        PropertyChange(kDictionaryFrameChangeValue);
    });
}

void TKFRM_DictionaryTreeNode::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const auto* node = PropertyObjectAs<TKClass_DictionaryTreeNode>();
    DictionaryTree = node ? ObjectAs<TKClass_DictionaryTree>(node->GetParentClass(ClassOf<TKClass_DictionaryTree>()))
                          : nullptr;
    // An unbound frame passes null on, so the collection frame does not stay bound to the children
    // of the previous node.
    CollectionFrame->SetPropertyClassObject(node ? node->GetChildNodes() : nullptr, AParentFrameHandler);
}

void TKFRM_DictionaryTreeNode::SetupEdits()
{
    // The setup scope protects the name. Without it, filling EDCode with the class name "  Sand"
    // would run its handler and store the trimmed "Sand".
    TKFrameSetup setup(this);
    const auto* node = PropertyObjectAs<TKClass_DictionaryTreeNode>();
    if (!node)
        return;
    // Both buttons must be set. Qt refuses to uncheck the checked button of an exclusive group, so
    // for a class node RB1 is released only when RB2 gets checked.
    RB1->setChecked(node->IsCodeNode());
    RB2->setChecked(!node->IsCodeNode());
    EDCode->SetText(node->NodeName());
    EDClassNode->SetText(node->NodeName());
    EDClassData->SetText(node->NodeData());
    const TKClass_Dictionary* dictionary = ObjectAs<TKClass_Dictionary>(EnclosingDictionary(node));
    // A node outside a dictionary gets an empty dictionary name here, and EDCodeQueryDict returns
    // false for it.
    EDCode->SetDict(dictionary ? dictionary->Description()->Descriptor() : QString());
    CollectionFrame->SetupEdits();
    // Comes after the radio buttons are set, because SwitchLayout reads RB1 and not the node.
    SwitchLayout();
}

void TKFRM_DictionaryTreeNode::SwitchLayout()
{
    // The class data belong to class nodes only, so their label and edit are hidden for a code.
    // Hiding changes nothing in the node: the data stay stored and show again when the type is
    // switched back.
    const bool code = RB1->isChecked();
    LBCap->SetCaption(GetResMessageColon(code ? 1778 : 5843));
    LBCap->adjustSize();
    EDCode->setVisible(code);
    EDClassNode->setVisible(!code);
    LBCData->setVisible(!code);
    EDClassData->setVisible(!code);
}

void TKFRM_DictionaryTreeNode::RBClick()
{
    auto* node = PropertyObjectAs<TKClass_DictionaryTreeNode>();
    if (InSetup() || !node)
        return;
    // The type is set before the name is read back, so both edits show the name as the node holds
    // it after the switch. The setup scope keeps that refill from being written to the node again.
    node->SetNodeType(RB1->isChecked() ? dicttn_code : dicttn_class);
    {
        // The other edit shows the name kept.
        TKFrameSetup setup(this);
        EDCode->SetText(node->NodeName());
        EDClassNode->SetText(node->NodeName());
    }
    SwitchLayout();
    // The image is refreshed after the type has been stored, and the change is reported last, when
    // node and controls agree.
    RefreshClassImage();
    PropertyChange(kDictionaryFrameChangeName);
}

bool TKFRM_DictionaryTreeNode::EDCodeQueryDict(QObject* Sender, const QString& Dict)
{
    Q_UNUSED(Sender);
    Q_UNUSED(Dict);
    // The dictionary is found from the node at each call, so the name passed in by the edit is not
    // needed.
    const auto* node = PropertyObjectAs<TKClass_DictionaryTreeNode>();
    const TKClass_Dictionary* dictionary = node ? ObjectAs<TKClass_Dictionary>(EnclosingDictionary(node)) : nullptr;
    if (!dictionary)
        return false;
    // These two only receive results that the call demands; the chosen code arrives through
    // EDCode, whose textChanged handler stores it.
    QString fieldData;
    bool multiChanged = false;
    return EDIT_QueryDict(dictionary, EDCode, TVQC_Single, false, 0, QString(), QString(), {}, fieldData,
                          multiChanged);
}
