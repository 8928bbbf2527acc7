/*
 * Edits a translation style's name, macro and translation type, and tells extended styles from the
 * default one. For an extended style all three can be changed; the default style shows a fixed
 * name and macro in disabled edits, and only its translation type is stored. The type list is
 * rebuilt on each SetupEdits and carries the type number as item data, so its sorting has no
 * effect on what is stored. FrameIsValid judges the object's values, which the handlers keep in
 * step with the edits.
 */
#include "layers/editor/TKFRM_UGL_Conf_TransStyleSheets.h"

#include "config/frames/KolvexConfigFrameControls.h"
#include "core/messages/MessageText.h"
#include "dictionaries/TK_UGL_Conf.h"
#include "graphics/primitives/TK_TranslationTypes.h"
#include "layers/editor/UGL_FrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtCore/QRegularExpression>

#include <algorithm>

namespace TKFRM_UGL_Conf_TransStyleSheets_impl {
namespace {

constexpr quint16 kMsgName = 2051;
constexpr quint16 kMsgMacro = 5935;
constexpr quint16 kMsgTranslation = 1128;
constexpr quint16 kMsgAutomatic = 1038;
constexpr quint16 kMsgDefaultStyle = 5887;
constexpr quint16 kMsgMissingEntries = 1035;
constexpr quint16 kMsgInputControl = 1635;
constexpr int kEditLeft = 170;
constexpr int kMaxMacroLength = 8;

} // namespace
} // namespace TKFRM_UGL_Conf_TransStyleSheets_impl

TKFRM_UGL_Conf_TransStyleSheets::TKFRM_UGL_Conf_TransStyleSheets(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_UGL_Conf_TransStyleSheets_impl;
    using S = TKClass_UGL_Conf_TransStyleSheets;
    SetDesignSize(440, 104);
    GroupBox1 = MakeUGLGroupBox(FramePanel(), 440, 104);
    LBName = MakeFrameLabel(GroupBox1, "LBName", ConfigFrameLabelText(kMsgName), 8, 19);
    EDName = MakeFrameEdit(GroupBox1, "EDName", kEditLeft, 16, 250);
    SetPropertyTag(EDName, S::PropName);
    LBMacro = MakeFrameLabel(GroupBox1, "LBMacro", ConfigFrameLabelText(kMsgMacro), 8, 45);
    EDMacro = MakeFrameEdit(GroupBox1, "EDMacro", kEditLeft, 42, 100);
    EDMacro->SetCharCase(ecUpperCase);
    SetUGLInputLimit(EDMacro, kMaxMacroLength);
    SetPropertyTag(EDMacro, S::PropMacroName);
    LBTRC = MakeFrameLabel(GroupBox1, "LBTRC", ConfigFrameLabelText(kMsgTranslation), 8, 71);
    CBL_TRC = new TKolvexCBDropDownList(GroupBox1);
    CBL_TRC->setObjectName(QStringLiteral("CBL_TRC"));
    CBL_TRC->setGeometry(kEditLeft, 68, 250, 21);
    SetPropertyTag(CBL_TRC, S::PropTranslateTRC);

    connect(EDName, &QLineEdit::textChanged, this, [this] {
        auto* style = PropertyObjectAs<TKClass_UGL_Conf_TransStyleSheets>();
        // The IsExtendedStyle test keeps the default style's display name from ever being stored
        // as a real name.
        if (FInSetup || !style || !IsExtendedStyle())
            return;
        style->SetName(EDName->Text());
        RefreshClassName();
        PropertyChange(kUGLFrameChange);
    });
    connect(EDMacro, &QLineEdit::textChanged, this, [this] {
        auto* style = PropertyObjectAs<TKClass_UGL_Conf_TransStyleSheets>();
        if (FInSetup || !style || !IsExtendedStyle())
            return;
        // The macro is trimmed before storing, so an entry of blanks counts as empty in
        // FrameIsValid.
        style->SetMacroName(EDMacro->Text().trimmed());
        PropertyChange(kUGLFrameChange);
    });
    connect(CBL_TRC, &QComboBox::currentIndexChanged, this, [this](int index) {
        auto* style = PropertyObjectAs<TKClass_UGL_Conf_TransStyleSheets>();
        // Index -1 means no selection, for instance after clear(), and has no item data to store.
        if (FInSetup || !style || index < 0)
            return;
        // The type is stored in one byte, so type numbers have to stay within 0 to 255. There is
        // no IsExtendedStyle test here, since the default style's type can be changed too.
        style->SetTranslateTRC(quint8(CBL_TRC->itemData(index).toUInt()));
        PropertyChange(kUGLFrameChange);
    });
}

bool TKFRM_UGL_Conf_TransStyleSheets::IsExtendedStyle() const
{
    const auto* style = PropertyObjectAs<TKClass_UGL_Conf_TransStyleSheets>();
    return style && style->IsExtended();
}

// Must run under the caller's setup guard: clear() and the first addItem change the current index,
// and the handler would otherwise store that as the user's choice.
void TKFRM_UGL_Conf_TransStyleSheets::FillTranslationTypes()
{
    using namespace TKFRM_UGL_Conf_TransStyleSheets_impl;
    // Position i of the list is translation type i.
    QStringList names;
    if (const TKClass_TranslationTypes* types = TranslationTypes())
        types->GetTypeNamesAuto(names);
    else
        names.append(u'(' + MessageText(kMsgAutomatic) + u')');
    struct TEntry {
        QString Name;
        quint32 Number;
    };
    QList<TEntry> entries;
    // A number in square brackets at the end of a name takes precedence over the position. "Name
    // [12]" at position 3 gets 12, while "Name" at position 3 gets 3.
    static const QRegularExpression number(QStringLiteral("\\[(\\d+)\\]$"));
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QRegularExpressionMatch match = number.match(names[i]);
        entries.append({names[i], match.hasMatch() ? match.captured(1).toUInt() : quint32(i)});
    }
    // "(Automatic)" stays first; the standards follow by name.
    std::stable_sort(entries.begin() + std::min<qsizetype>(1, entries.size()), entries.end(),
                     [](const TEntry& a, const TEntry& b) {
                         return QString::localeAwareCompare(a.Name, b.Name) < 0;
                     });
    CBL_TRC->clear();
    for (const TEntry& entry : entries)
        CBL_TRC->addItem(entry.Name, entry.Number);
}

void TKFRM_UGL_Conf_TransStyleSheets::SetupEdits()
{
    using namespace TKFRM_UGL_Conf_TransStyleSheets_impl;
    TKFrameSetup setup(this);
    const auto* style = PropertyObjectAs<TKClass_UGL_Conf_TransStyleSheets>();
    if (!style)
        return;
    const bool extended = style->IsExtended();
    if (extended) {
        EDName->SetText(style->Name());
        SetUGLLimitedText(EDMacro, style->MacroName());
    } else {
        EDName->SetText(MessageText(kMsgDefaultStyle));
        SetUGLLimitedText(EDMacro, QStringLiteral("$GEOLDESC$"));
    }
    EDName->setEnabled(extended);
    EDMacro->setEnabled(extended);
    FillTranslationTypes();
    // The list must be filled before the search. The quint32 cast matches the type of the item
    // data; an unknown number gives -1 and leaves nothing selected.
    CBL_TRC->setCurrentIndex(CBL_TRC->findData(quint32(style->TranslateTRC())));
}

bool TKFRM_UGL_Conf_TransStyleSheets::FrameIsValid(bool ShowErrorMessage)
{
    using namespace TKFRM_UGL_Conf_TransStyleSheets_impl;
    const auto* style = PropertyObjectAs<TKClass_UGL_Conf_TransStyleSheets>();
    // The default style passes at once, since its name and macro cannot be entered here.
    if (!style || !style->IsExtended())
        return true;
    if (!style->Name().isEmpty() && !style->MacroName().isEmpty())
        return true;
    // The flag only decides whether the message appears; the result is false either way.
    if (ShowErrorMessage)
        MsgBoxPosOK(MessageText(kMsgMissingEntries), MessageText(kMsgInputControl), mtError, GetCenterPos());
    return false;
}

void TKFRM_UGL_Conf_TransStyleSheets::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    EDName->SetText(QStringLiteral("Special translation"));
    SetUGLLimitedText(EDMacro, QStringLiteral("SPECTRANS"));
}
