/*
 * Edits one layer condition: a field picked from a list and the codes it must hold. FillEdits
 * offers the fields of the loaded object's type definitions and shows the stored condition;
 * changes in either control are written back at once. For the two dictionary buttons,
 * FieldDictionary works out the dictionary from the stored field. One button adds codes picked in
 * a dialog, the other opens a view of the current codes.
 */
#include "graphics/logs/frames/TKFRM_LogLayerSingleQuery.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "db/project/PJ_Services.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "tables/TK_FieldDef.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexDictionaryQuery.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/frames/KolvexFrameControls.h"

#include <exception>

namespace TKFRM_LogLayerSingleQuery_impl {
namespace {

constexpr quint16 kChangePicture = 203;
constexpr quint16 kLayerQueryTableType = 19;

} // namespace
} // namespace TKFRM_LogLayerSingleQuery_impl

TKFRM_LogLayerSingleQuery::TKFRM_LogLayerSingleQuery(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    using namespace TKFRM_LogLayerSingleQuery_impl;
    LBFields = MakeFrameLabel(FramePanel(), "LBFields", GetResMessageColon(1119), 8, 8);
    CBFields = new TKolvexCBDropDownList(FramePanel());
    CBFields->setObjectName(QStringLiteral("CBFields"));
    CBFields->setGeometry(8, 26, 300, 21);
    SetPropertyTag(CBFields, TKClass_LogLayerSingleQuery::PropQueryField);
    connect(CBFields, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Clearing the list or selecting nothing gives -1, which must not overwrite the stored
        // field.
        if (index < 0)
            return;
        Edit<TKClass_LogLayerSingleQuery>(kChangePicture, [&](TKClass_LogLayerSingleQuery& query) {
            // Only the key in brackets is stored: an entry such as "Name [A.B]" gives "A.B".
            query.SetQueryField(ExtractBracketed(CBFields->currentText(), u'[', u']'));
        });
    });
    LBCodes = MakeFrameLabel(FramePanel(), "LBCodes", GetResMessageColon(4115), 8, 54);
    EDCodes = new TKolvexBtnEdit(FramePanel());
    EDCodes->setObjectName(QStringLiteral("EDCodes"));
    EDCodes->SetBtnType(bt_Dictionar);
    EDCodes->setGeometry(8, 72, 272, 21);
    SetPropertyTag(EDCodes, TKClass_LogLayerSingleQuery::PropQueryDefinition);
    EDCodes->OnBtnClick = [this](QObject*) { EDCodesBtnClick(); };
    // Fires for typed text and for codes added by EDCodesBtnClick, which relies on it to store
    // them.
    connect(EDCodes, &QLineEdit::textChanged, this, [this](const QString& text) {
        Edit<TKClass_LogLayerSingleQuery>(kChangePicture,
                                          [&](TKClass_LogLayerSingleQuery& query) { query.SetQueryDefinition(TrimRightText(text)); });
    });
    Bt_DictWild = new TKolvexSpeedButton(FramePanel());
    Bt_DictWild->setObjectName(QStringLiteral("Bt_DictWild"));
    Bt_DictWild->setGeometry(284, 70, 24, 24);
    Bt_DictWild->SetGlyphs(GlyphI_EditAsDialog);
    Bt_DictWild->setToolTip(MessageText(5932));
    connect(Bt_DictWild, &QToolButton::clicked, this, &TKFRM_LogLayerSingleQuery::Bt_DictWildClick);
    LBSign = MakeFrameLabel(FramePanel(), "LBSign", MessageText(4389) + u'\n' + MessageText(4568), 8, 104);
    // Turned off so that the fixed size below holds and the two messages wrap within it.
    LBSign->SetAutoSize(false);
    LBSign->setWordWrap(true);
    LBSign->setGeometry(8, 104, 300, 44);
    SetDesignSize(316, 152);
}

void TKFRM_LogLayerSingleQuery::FillEdits()
{
    const auto* query = PropertyObjectAs<TKClass_LogLayerSingleQuery>();
    if (!query)
        return;
    CBFields->clear();
    const TKClass_LoadedKolvexObject* loaded = LoadedObject();
    // Without a loaded object or its definitions no fields are offered, but the stored field is
    // still shown by the insertion below.
    if (const TKClass_ObjectTypeDefinitions* definitions = loaded ? loaded->ObjectTypeDefinitions() : nullptr) {
        TStringList fields;
        try {
            definitions->GetLayerQueryFields(fields);
        } catch (const std::exception&) {
            // A type whose configuration cannot be read lists what came before it.
        }
        for (qsizetype i = 0; i < fields.Count(); ++i)
            CBFields->addItem(fields.Strings(i));
    }
    int selected = -1;
    for (int i = 0; i < CBFields->count(); ++i) {
        // Compares the bracketed key, as that is what the object stores; the first match is taken.
        if (ExtractBracketed(CBFields->itemText(i), u'[', u']') == query->QueryField()) {
            selected = i;
            break;
        }
    }
    // A stored field that the definitions do not list is put on top under its bare key, so the
    // user still sees what is set. An empty field leaves nothing selected.
    if (selected < 0 && !query->QueryField().isEmpty()) {
        CBFields->insertItem(0, query->QueryField());
        selected = 0;
    }
    CBFields->setCurrentIndex(selected);
    EDCodes->SetText(query->QueryDefinition());
}

QString TKFRM_LogLayerSingleQuery::FieldDictionary() const
{
    using namespace TKFRM_LogLayerSingleQuery_impl;
    const auto* query = PropertyObjectAs<TKClass_LogLayerSingleQuery>();
    const TKClass_LoadedKolvexObject* loaded = LoadedObject();
    const TKClass_ObjectTypeDefinitions* definitions = loaded ? loaded->ObjectTypeDefinitions() : nullptr;
    if (!query || !definitions)
        return {};
    const QString key = query->QueryField();
    // The first dot splits the key: "A.B" gives type "A" and field "B", and "A.B.C" gives type "A"
    // and field "B.C". A key without a dot has an empty field, so the result is empty.
    const qsizetype dot = key.indexOf(u'.');
    const QString objectType = dot < 0 ? key : key.left(dot);
    const QString field = dot < 0 ? QString() : key.mid(dot + 1);
    const QString table = definitions->TableStructureDescByType(kLayerQueryTableType, false, -1, objectType);
    if (table.isEmpty() || field.isEmpty())
        return {};
    // Required by GetTableField as an argument; its value is not used afterwards.
    qint32 index = -1;
    const TKClass_FieldDef* definition = definitions->GetTableField(table, field, index);
    return definition ? definition->Field_Dic() : QString();
}

void TKFRM_LogLayerSingleQuery::EDCodesBtnClick()
{
    if (FInSetup || !PropertyObjectAs<TKClass_LogLayerSingleQuery>())
        return;
    const QString dictionary = FieldDictionary();
    IKolvexDictionaryEditQuery* search = KolvexDictionaryEditQuery();
    // A field without a dictionary makes the button do nothing, with no message.
    if (dictionary.isEmpty() || !search)
        return;
    const QString current = TrimRightText(EDCodes->Text());
    TKolvexDictEditQuery request;
    request.InpFldType = DictQueryInputMulti;
    // Hands the codes already entered to the dialog.
    request.FieldData = current;
    try {
        // A cancelled dialog or an empty choice leaves the text unchanged.
        if (!search->EDIT_QueryDict(dictionary, request) || request.EditText.isEmpty())
            return;
    } catch (const std::exception& e) {
        HandleApplicationException(this, e);
        return;
    }
    // The choice is appended, not substituted: "10,20" and a pick of "30" give "10,20,30". An
    // empty edit takes the pick without a leading comma.
    EDCodes->SetText(current.isEmpty() ? request.EditText : current + u',' + request.EditText);
}

void TKFRM_LogLayerSingleQuery::Bt_DictWildClick()
{
    if (FInSetup || !PropertyObjectAs<TKClass_LogLayerSingleQuery>())
        return;
    const QString dictionary = FieldDictionary();
    if (dictionary.isEmpty())
        return;
    try {
        // Passes the text as typed and takes nothing back, so neither the edit nor the object
        // changes here.
        KolvexSystemQueries().ShowDlgQueryCode(dictionary, EDCodes->Text());
    } catch (const std::exception& e) {
        HandleApplicationException(this, e);
    }
}
